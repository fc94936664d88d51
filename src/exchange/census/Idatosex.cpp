/*
 * Lets the user pick a member by licence, read a census printout and store its pigeons as his.
 * Focus drives the first half: entering the licence box resets the form, and leaving it looks the
 * member up and offers the read button. Reading fills the list and swaps that button for the store
 * button, which hands the same lines to census::GrabarCensoPRN. The list, the member and the path
 * in `arch` must therefore belong together until the store has run.
 */
#include "exchange/census/Idatosex.h"

#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "exchange/importacion/Resultado.h"
#include "exchange/importacion/VentanaFichero.h"
#include "exchange/otherimport/Fichero.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using otherimport::avisar;

namespace census {

namespace {

// The widths of the member's licence and name in socios and paloma.
constexpr int kAnchoLicencia = 10;
// Text3 is limited to this width and the name found is cut to it, so the name handed to the store
// is no longer than its field.
constexpr int kAnchoNombre = 50;

void negrita(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

// Both kinds of failure end as a message to the user and nullopt, so a caller only has to stop.
// Lines set aside for a control character are told as well, but the census with the remaining
// lines is still returned.
std::optional<Censo> leerImpreso(ProgramState& s, const QString& ruta, CuentaTexto cuenta) {
    otherimport::Ocupado ocupado;
    try {
        Censo c = LeerCensoTexto(ruta, cuenta);
        if (!c.apartadas.isEmpty())
            avisar(s, importacion::textoAvisos(c.apartadas));
        return c;
    } catch (const otherimport::Rechazo& e) {
        avisar(s, e.mensaje());
    } catch (const text::FileError& e) {
        avisar(s, u"No se puede leer el fichero %1: %2"_s.arg(e.path(), e.problem()));
    }
    return std::nullopt;
}

Idatosex::Idatosex(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar Censo desde PRN"_s);
    auto* raiz = new QVBoxLayout(this);

    auto* socio = new QGridLayout;
    raiz->addLayout(socio);
    Text2 = ui::lineEdit(this, u"Text2"_s);
    Text2->setMaxLength(kAnchoLicencia);
    negrita(Text2);
    Text3 = ui::lineEdit(this, u"Text3"_s);
    Text3->setMaxLength(kAnchoNombre);
    QLabel* Label3 = ui::label(this, u"Licencia"_s, u"Label3"_s);
    QLabel* Label4 = ui::label(this, u"Socio"_s, u"Label4"_s);
    Label3->setBuddy(Text2);
    Label4->setBuddy(Text3);
    socio->addWidget(Label3, 0, 0);
    socio->addWidget(Label4, 0, 1);
    socio->addWidget(Text2, 1, 0);
    socio->addWidget(Text3, 1, 1);
    socio->setColumnStretch(0, 1);
    socio->setColumnStretch(1, 4);

    auto* Line1 = new QFrame(this);
    Line1->setObjectName(u"Line1"_s);
    Line1->setFrameShape(QFrame::HLine);
    raiz->addWidget(Line1);

    auto* cuenta = new QHBoxLayout;
    raiz->addLayout(cuenta);
    Text4 = ui::lineEdit(this, u"Text4"_s);
    negrita(Text4);
    Text5 = ui::shownBox(this, u"Text5"_s);
    const int ancho = Text4->fontMetrics().horizontalAdvance(u"000000"_s) + 16;
    Text4->setFixedWidth(ancho);
    Text5->setFixedWidth(ancho);
    QLabel* Label2 = ui::label(this, u"N\u00ba Palomas :"_s, u"Label2"_s);
    QLabel* Label5 = ui::label(this, u"Tanden :"_s, u"Label5"_s);
    Label2->setBuddy(Text4);
    Label5->setBuddy(Text5);
    cuenta->addWidget(Label2);
    cuenta->addWidget(Text4);
    cuenta->addSpacing(24);
    cuenta->addWidget(Label5);
    cuenta->addWidget(Text5);
    cuenta->addStretch(1);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"orden"_s, 700, Qt::AlignLeft},
                           {u"pais"_s, 700, Qt::AlignLeft},
                           {u"anilla"_s, 1600, Qt::AlignLeft},
                           {u"sexo"_s, 700, Qt::AlignLeft},
                           {u"color"_s, 2200, Qt::AlignLeft}});
    raiz->addWidget(ListView1, 1);

    auto* estado = new QHBoxLayout;
    raiz->addLayout(estado);
    const importacion::BarraEstado barra = importacion::barraEstado(this, estado);
    ProgressBar1 = barra.ProgressBar1;
    Text1 = barra.Text1;

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    Command1 = ui::button(this, u"&Leer Txt"_s, u"Command1"_s);
    Command3 = ui::button(this, u"&Grabar"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    pie->addWidget(Command1);
    pie->addWidget(Command3);
    pie->addStretch(1);
    pie->addWidget(Command2);
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command3}) {
        ui::keepRoom(w);
        w->hide();
    }

    const QList<QWidget*> orden{Text2,     Text3,    Text4, Command2, Command1,
                                ListView1, Command3, Text1, Text5};
    // Chains each widget to the one before it; setTabOrder takes pairs, so the order of the list
    // is the order of the Tab key.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    ui::Dialogs* d = s.services.dialogs;
    // Push buttons in a QDialog are auto-default, and Enter in a text box would press one of them.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command3, d, [this] { GrabarCensoPRN(); });
    ui::onClicked(Command2, d, [this] { reject(); });
    ui::FormBehaviour::install(this);
    lookups::conectarAyuda(s, lookups::Ayuda::Socio, Text2);
    Text2->installEventFilter(this);
    Text4->installEventFilter(this);

    resize(ui::twipsToPixels(9000), ui::twipsToPixels(7800));
    // Puts the form in its starting state directly, without waiting for a focus event.
    Text2_GotFocus();
    Text2->setFocus();
}

bool Idatosex::eventFilter(QObject* o, QEvent* e) {
    if (o != Text2 && o != Text4)
        return QDialog::eventFilter(o, e);
    return ui::guardEvent(s.services.dialogs, e, [&] {
        // Returning false here and at the end lets the box handle the event itself too; a line
        // edit needs its focus events for the cursor and selection.
        if (!ui::isOwnFocusChange(e))
            return false;
        if (e->type() == QEvent::FocusIn) {
            if (o == Text2) {
                Text2_GotFocus();
            } else {
                // Each entry puts the count back to 0 and selects it, so typing replaces it. The
                // number of lines stored comes from `filas_`, not from this box.
                Text4->setText(u"0"_s);
                Text4->selectAll();
            }
        } else if (e->type() == QEvent::FocusOut) {
            if (o == Text2)
                Text2_LostFocus();
            else if (!Text4->text().isEmpty() && socio_)
                // Only a member found from the licence receives pigeons.
                Command1->show();
        }
        return false;
    });
}

// Drops the list and the member together, so lines read for one licence cannot be stored under the
// next one typed. Going back to the licence box after a reading means reading the file again.
void Idatosex::Text2_GotFocus() {
    Text1->hide();
    ProgressBar1->hide();
    ListView1->clearRows();
    filas_.clear();
    Text3->clear();
    Text4->setText(u"0"_s);
    Command1->hide();
    Command3->hide();
    socio_.reset();
}

// An empty licence is left alone, so the user can move on without a member; `socio_` stays empty
// and neither reading by way of Text4 nor storing is offered. An unknown licence sends him back to
// the box.
void Idatosex::Text2_LostFocus() {
    if (Text2->text().isEmpty())
        return;
    socio_ = socioCenso(s.dbPal, Text2->text());
    if (!socio_) {
        Text3->clear();
        Text2->setFocus();
        return;
    }
    Text3->setText(socio_->nombre.trimmed().left(kAnchoNombre));
    // Shows a long name from its beginning; setText leaves the cursor at the end.
    Text3->setCursorPosition(0);
    sclub = socio_->club;
    Command1->show();
}

void Idatosex::ArchivoAbrir() {
    otherimport::FicheroElegido f{sfichero, {}};
    f.elegir(s, u"Todos los archivos (*.*)|*.*"_s);
    sfichero = f.ruta;
}

void Idatosex::Command1_Click() {
    ArchivoAbrir();
    // `arch` keeps the path of the list on show: the store and its closing note name lines of this
    // file.
    arch = sfichero;
    if (arch.isEmpty()) {
        s.services.dialogs->aviso(u" No se ha selecionado ningun archivo"_s);
        return;
    }
    LeerCensoPRN();
}

void Idatosex::LeerCensoPRN() {
    const std::optional<Censo> c = leerImpreso(s, arch, CuentaTexto::CensoPRN);
    // A file that does not read leaves no list of an earlier one.
    ListView1->clearRows();
    filas_.clear();
    Command3->hide();
    if (!c)
        return;
    licen1 = c->licencia1;
    licen2 = c->licencia2;
    // Tandem needs both holders' licences; with one of them empty it is "No".
    tanden = !licen1.isEmpty() && !licen2.isEmpty() ? u"Si"_s : u"No"_s;
    // The lines actually listed, which can be fewer than the printout's own count when some were
    // set aside.
    paloma = static_cast<int>(c->filas.size());
    filas_ = c->filas;
    QList<ui::ListView::NewRow> filas;
    for (const FilaCenso& f : filas_) {
        const QString orden = QString::number(f.orden);
        filas.append({orden, {orden, f.pais, anillaListada(f), f.sexo, f.color}});
    }
    ListView1->addRows(filas);
    Text4->setText(QString::number(paloma));
    Text5->setText(tanden);
    Command3->show();
    // One reading per pass: the button comes back when the licence is looked up again or Text4
    // loses the focus.
    Command1->hide();
    ListView1->setFocus();
}

void Idatosex::GrabarCensoPRN() {
    if (filas_.isEmpty() || !socio_) {
        ListView1->setFocus();
        return;
    }
    // Declared outside the block because the closing note needs it after `ocupado` has gone out of
    // scope.
    std::optional<census::CensoGrabado> grabado;
    {
        otherimport::Ocupado ocupado;
        ProgressBar1->setRange(0, static_cast<int>(filas_.size()));
        ProgressBar1->setValue(0);
        ProgressBar1->show();
        try {
            // The `census::` is needed: inside the class the bare name finds this method, which
            // takes no arguments. The bar jumps from 0 to full, as the store is one call that
            // reports no steps.
            grabado =
                census::GrabarCensoPRN(s.dbPal, filas_, arch, Text2->text(), Text3->text(), sclub);
            ProgressBar1->setValue(static_cast<int>(filas_.size()));
        } catch (const otherimport::Rechazo& e) {
            ProgressBar1->hide();
            avisar(s, e.mensaje());
            // The list and the store button stay as they were, so the user can try again after the
            // message.
            return;
        } catch (...) {
            // Other errors, such as db::Error, are not handled here; the bar is hidden and they
            // pass on to the caller.
            ProgressBar1->hide();
            throw;
        }
    }
    Text1->setText(u"Proceso Terminado"_s +
                   lineasSinAnilla(*grabado, filas_, arch, census::Origen::Impreso));
    Text1->show();
    if (ListView1->rowCount() > 0)
        ListView1->selectRow(ListView1->row(0));
    Command1->hide();
    // With the button gone the same list is not stored a second time without another reading.
    Command3->hide();
    ListView1->setFocus();
}

} // namespace census
