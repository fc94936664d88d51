/*
 * Builds the Tipes tab and reads a member's clock file into its pigeon list. Preparing the tab
 * takes the member's club into ClubReloj, which is the key for the registry lookups that follow.
 * The registry row gives region, ta, club and route; the A/C choice decides whether that route or
 * "A:" is used. Reading fetches the row afresh, passes it to leerArchivoTipes and shows the rows,
 * the count or the reason for stopping.
 */
#include "clocks/existencias/PLReloj.h"

#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace existencias {

using relojes::fila;
using relojes::PestanaReloj;

namespace {

// A box that shows what the set-ups write there.
QLineEdit* mostrada(QWidget* padre, const QString& nombre, int twips = 0) {
    QLineEdit* e = ui::lineEdit(padre, nombre, 0);
    // Read-only stops typing but not setText, so the handlers can still fill the box.
    e->setReadOnly(true);
    if (twips > 0) {
        e->setFixedWidth(ui::twipsToPixels(twips));
    }
    return e;
}

} // namespace

// The Tipes tab: the member files the Tipes program leaves.

QWidget* PLReloj::construirTipes() {
    PestanaReloj p(forma({.titulo = {u"Label13"_s, &Label13, u"Leer el Reloj Tipes Licencia nº:"_s},
                          .lineas = {{u"Label14"_s, &Label14}},
                          .lista = {u"ListView1"_s, &ListView1},
                          .lectura = {u"ProgressBar1"_s, &ProgressBar1},
                          .grabacion = {u"ProgressBar2"_s, &ProgressBar2},
                          .leer = {u"Command1"_s, &Command1, u"&Leer Archivo"_s},
                          .grabar = {u"Command5"_s, &Command5, u"&Grabar Palomas"_s},
                          .leidas = {u"Label25"_s, &Label25, kLeidas + u"0"_s},
                          .grabadas = {u"Label26"_s, &Label26, kGrabadas + u"0"_s}}));
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
    Text10 = ui::lineEdit(f, u"Text10"_s, 4);
    Text10->setFixedWidth(ui::twipsToPixels(700));
    Text11 = mostrada(f, u"Text11"_s);
    auto* club = new QHBoxLayout;
    club->addWidget(ui::label(f, u"Club :"_s));
    club->addWidget(Text10);
    club->addWidget(Text11, 1);
    v->addLayout(club);

    Option5 = ui::radioButton(f, u"A"_s, u"Option5"_s);
    Option6 = ui::radioButton(f, u"C"_s, u"Option6"_s);
    // C is the starting choice, so the registry's own route is used unless the user picks A.
    Option6->setChecked(true);
    QGroupBox* unidad = ui::groupBox(f, u"Unidad A/C"_s, u"Frame2"_s);
    auto* hu = new QHBoxLayout(unidad);
    hu->addWidget(Option5);
    hu->addWidget(Option6);
    Text16 = mostrada(f, u"Text16"_s, 600);
    Text17 = mostrada(f, u"Text17"_s, 500);
    Text18 = mostrada(f, u"Text18"_s, 500);
    Text19 = mostrada(f, u"Text19"_s);
    QGridLayout* g = relojes::bajoTitulos(
        f, {{u"REGION"_s, Text16}, {u"TA"_s, Text17}, {u"CLUB"_s, Text18}, {u"RUTA"_s, Text19}});
    auto* h = new QHBoxLayout;
    h->addWidget(unidad);
    h->addLayout(g, 1);
    v->addLayout(h);

    terminar(p, Tipes, u"Ord"_s);
    // The count stays hidden until LeerArchivoTipes has a figure to put in it.
    Label25->hide();
    return f;
}

void PLReloj::PrepararLecturaTipes() {
    Label13->setText(u"LEER RELOJ TIPES CON LICENCIA : "_s + socio.licencia);
    Label14->setText(nombreSocio_);
    buscarSocioPestana();
    Text10->setText(socio.club);
    Text11->setText(socio.nombreClub);
    ClubReloj = socio.club;
    if (ClubReloj.isEmpty()) {
        return;
    }
    // With A chosen the route is fixed and no row is looked up here. The other three boxes stay
    // blank until a reading fills them.
    if (!Option6->isChecked()) {
        Text16->clear();
        Text17->clear();
        Text18->clear();
        Text19->setText(u"A:"_s);
        return;
    }
    ponerRegistroTipes(true);
}

// The club's Tipes registry row into the boxes; false when it has none.
void PLReloj::ponerRegistroTipes(bool mostrarRuta) {
    if (ClubReloj.isEmpty()) {
        return;
    }
    // A club without a row leaves the boxes untouched and the caller is not told. A caller that
    // must warn asks registroTipes itself first, as Text10_LostFocus does.
    const std::optional<RegistroTipes> r = registroTipes(s.dbReloj, ClubReloj);
    if (!r) {
        return;
    }
    Text16->setText(r->region);
    Text17->setText(r->ta);
    Text18->setText(r->club);
    if (mostrarRuta) {
        // A route of blanks counts as none: three spaces trim to an empty text and the box shows
        // "A:".
        const QString ruta = r->rutat.trimmed();
        Text19->setText(Option6->isChecked() && !ruta.isEmpty() ? ruta : u"A:"_s);
    }
}

void PLReloj::Text10_LostFocus() {
    if (ClubReloj.isEmpty()) {
        return;
    }
    // The member's club is what is looked up, whatever was typed.
    const SocioExistencias so = buscarSocio(s.dbPal, socio.licencia);
    // The club is refused only when both sources fail: the member's data gives no club name and
    // the club table lacks the code. Either one is enough to go on.
    if (so.nombreClub.isEmpty() &&
        !s.dbPal.exists(u"select ccodigo from club where ccodigo = ?"_s, {ClubReloj})) {
        s.services.dialogs->message(u"Club Inexistente"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        // Emptying the box does not change ClubReloj, so leaving the box again repeats the same
        // check.
        Text10->clear();
        Text10->setFocus();
        return;
    }
    Text11->setText(so.nombreClub);
    if (!registroTipes(s.dbReloj, ClubReloj)) {
        aviso(u"No hay condiciones Grabadas"_s);
        Text10->clear();
        Text10->setFocus();
        return;
    }
    ponerRegistroTipes(true);
}

void PLReloj::LeerArchivoTipes() {
    // The row is read again instead of being taken from the boxes, because with A chosen they were
    // cleared.
    const std::optional<RegistroTipes> reg = registroTipes(s.dbReloj, ClubReloj);
    if (!reg) {
        aviso(u"No hay condiciones Grabadas"_s);
        return;
    }
    Text16->setText(reg->region);
    Text17->setText(reg->ta);
    Text18->setText(reg->club);
    const bool unidadC = Option6->isChecked();
    Text19->setText(unidadC && !reg->rutat.trimmed().isEmpty() ? reg->rutat.trimmed() : u"A:"_s);
    estado(u"Leyendo Reloj Tipes"_s);
    const LecturaTipes l = leerArchivoTipes(s.files(), *reg, unidadC, socio.licenciaReloj);
    if (l.fin == LecturaTipes::Fin::NoPasado) {
        aviso(l.mensaje);
        // Here the read button is switched off and the focus moves on. After NoSeLee it stays
        // enabled, so the reading can be tried again.
        Command1->setEnabled(false);
        Command3->setFocus();
        return;
    }
    if (l.fin == LecturaTipes::Fin::NoSeLee) {
        aviso(l.mensaje);
        return;
    }
    // The maximum goes first because QProgressBar ignores a value outside its range. The extra 1
    // matters when lineas is 0: a range from 0 to 0 would be drawn as a busy bar.
    ProgressBar1->setMaximum(l.lineas + 1);
    ProgressBar1->setValue(l.leidas);
    listar(Tipes, l.filas, false);
    Label25->setText(kLeidas + QString::number(l.leidas));
    Label25->show();
    estado(u"Palomas leidas : "_s + QString::number(l.leidas));
    ProgressBar1->hide();
    // The rows and the count are already on screen when this notice appears, so the user sees what
    // was read before the other member's data stopped it.
    if (l.fin == LecturaTipes::Fin::OtroSocio) {
        aviso(l.mensaje);
        return;
    }
    ListView1->setFocus();
}

} // namespace existencias
