/*
 * Builds and drives one import dialog that serves three windows, told apart by the
 * FormaImportarPalomas they pass. Leaving the club box runs Text2_LostFocus, which checks the code
 * and fills partes_; the unit buttons set the folder in Text1; Command1_Click then hands partes_,
 * the folder and the profile to run and lists the result. In the Tipes form the start button stays
 * hidden until a club has been accepted, so partes_ is filled before the first run.
 */
#include "clocks/tipes/Ipaltipe.h"

#include "clocks/arrivals/CarreraImportacion.h"
#include "clocks/window/PestanaReloj.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

using namespace Qt::StringLiterals;

namespace relojes {

// The subclasses pass forma as a temporary, so a copy is kept in forma_ for the handlers that run
// later. The same flag that shapes the window picks the import profile.
ImportarPalomas::ImportarPalomas(ProgramState& state, const FormaImportarPalomas& forma,
                                 QWidget* parent)
    : QDialog(parent), s(state), forma_(forma),
      perfil_(forma.copia ? perfilCopia() : perfilTipes()) {
    setObjectName(forma.nombre);
    setWindowTitle(forma.titulo);
    auto* v = new QVBoxLayout(this);

    auto* arriba = new QHBoxLayout;
    auto* unidad = ui::groupBox(this, u"&Unidad (A/C)"_s, u"Frame1"_s);
    auto* u = new QVBoxLayout(unidad);
    Option1 = ui::radioButton(unidad, u"Unidad &A"_s, u"Option1"_s);
    Option2 = ui::radioButton(unidad, u"Unidad &C"_s, u"Option2"_s);
    // The click handlers are connected further down, so this does not run Option2_Click and sets
    // no folder.
    Option2->setChecked(true);
    u->addWidget(Option1);
    u->addWidget(Option2);
    arriba->addWidget(unidad);

    auto* clubMarco = ui::groupBox(this, u"C&lub"_s, u"Frame2"_s);
    auto* c = new QHBoxLayout(clubMarco);
    Text2 = ui::lineEdit(clubMarco, u"Text2"_s, 4);
    Text2->setFixedWidth(Text2->fontMetrics().horizontalAdvance(u'W') * 4 + 12);
    Text3 = ui::lineEdit(clubMarco, u"Text3"_s);
    c->addWidget(Text2);
    c->addWidget(Text3, 1);
    arriba->addWidget(clubMarco, 1);
    v->addLayout(arriba);

    Text1 = ui::lineEdit(this, u"Text1"_s);
    if (forma.copia) {
        u->addWidget(ui::label(unidad, u"Ruta"_s, u"Label4"_s));
        // Adding Text1 to this group's layout makes the group its parent in place of the dialog.
        // In the Tipes form it goes into Frame3 instead, and so is hidden and shown with it.
        u->addWidget(Text1);
    } else {
        Frame3 = ui::groupBox(this, u"Condiciones Reloj"_s, u"Frame3"_s);
        auto* g = new QGridLayout(Frame3);
        Text4 = ui::lineEdit(Frame3, u"Text4"_s, 3);
        Text5 = ui::lineEdit(Frame3, u"Text5"_s, 2);
        Text6 = ui::lineEdit(Frame3, u"Text6"_s, 2);
        const QList<std::pair<QString, QLineEdit*>> cajas{
            {u"Region"_s, Text4}, {u"Ta"_s, Text5}, {u"Club"_s, Text6}, {u"Ruta"_s, Text1}};
        for (int i = 0; i < cajas.size(); ++i) {
            g->addWidget(ui::label(Frame3, cajas[i].first, u"Label"_s + QString::number(i + 1)), 0,
                         i);
            g->addWidget(cajas[i].second, 1, i);
        }
        for (QLineEdit* c : {Text4, Text5, Text6}) {
            // Sized from the box's own maximum length, which keeps width and limit in step: the
            // first box has room for three letters W, the others for two, plus a margin of 12
            // pixels.
            c->setFixedWidth(c->fontMetrics().horizontalAdvance(u'W') * c->maxLength() + 12);
        }
        g->setColumnStretch(3, 1);
        v->addWidget(Frame3);
        Frame3->hide();
    }

    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    v->addWidget(List1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ui::keepRoom(ProgressBar1);
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);

    auto* pie = new QHBoxLayout;
    Command1 = ui::button(this, u"C&omenzar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    pie->addStretch(1);
    for (QPushButton* b : {Command1, Command2}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text
        // box would then press one of them.
        b->setAutoDefault(false);
        pie->addWidget(b);
    }
    v->addLayout(pie);
    // The copies can start at once; the Tipes form gets the button from Text2_LostFocus.
    Command1->setVisible(forma.copia);

    ui::Dialogs* d = s.services.dialogs;
    ui::FormBehaviour::install(this);
    lookups::conectarAyuda(s, forma.ayudaSimple ? lookups::Ayuda::ClubSimple : lookups::Ayuda::Club,
                           Text2);
    Text2->installEventFilter(this);
    ui::onClicked(Option1, d, [this] { Option1_Click(); });
    ui::onClicked(Option2, d, [this] { Option2_Click(); });
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] { accept(); });
    resize(ui::twipsToPixels(7000), ui::twipsToPixels(6000));
    Text2->setFocus();
}

// Qt does not support exceptions leaving an event handler, so the database work of Text2_LostFocus
// goes through ui::guard. The event is still passed to the base class, so the line edit gets its
// own focus handling.
bool ImportarPalomas::eventFilter(QObject* o, QEvent* e) {
    if (o == Text2 && e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        ui::guard(s.services.dialogs, [this] { Text2_LostFocus(); });
    }
    return QDialog::eventFilter(o, e);
}

void ImportarPalomas::Option1_Click() {
    Text1->setText(u"A:"_s);
    if (!forma_.copia) {
        // Back to the club box, so that leaving it checks the code again; Text2_LostFocus keeps
        // "A:" while Option2 is not the chosen unit.
        Text2->setFocus();
    }
}

void ImportarPalomas::Option2_Click() {
    if (forma_.copia) {
        Text1->setText(db::textOrEmpty(s.rsConfig, u"confruta"_s));
        return;
    }
    Text1->clear();
    // An empty club part means that no conditions have been taken yet, so there is no row to look
    // up again.
    if (!partes_.club.isEmpty()) {
        const std::optional<llegadas::CondicionesTipes> f =
            llegadas::filaReltipe(s.dbReloj, Text2->text());
        if (!f) {
            mostrarPartes({}, {}, {});
        } else {
            mostrarPartes(f->region, f->ta, f->club);
            // A row without a path falls back to the floppy drive.
            Text1->setText(f->ruta.isEmpty() ? u"A:"_s : f->ruta);
        }
    }
    Text2->setFocus();
}

void ImportarPalomas::mostrarPartes(const QString& region, const QString& ta, const QString& club) {
    // Text4, Text5 and Text6 are created together, and not at all in the copies, so testing one of
    // them covers the three.
    if (Text4) {
        Text4->setText(region);
        Text5->setText(ta);
        Text6->setText(club);
    }
}

// Checks the club code and fills partes_ for the run. The copies need a row in club, whereas the
// Tipes form goes by the conditions row that filaReltipe finds. An empty code returns at once and
// leaves the window as it was.
void ImportarPalomas::Text2_LostFocus() {
    const QString codigo = Text2->text();
    if (codigo.isEmpty()) {
        return;
    }
    const auto rechazar = [this](const QString& texto) {
        s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Information, u"aviso"_s);
        // Clearing the code before the focus returns lets the user leave the box again: the next
        // focus loss meets an empty code and shows no second message.
        Text2->clear();
        Text3->clear();
        Text2->setFocus();
    };
    // Older seasons' club tables may hold the Tipes parts; ours has none.
    const db::Recordset k =
        s.dbPal.openRecordset(u"select * from club where ccodigo = ? order by ccodigo"_s, {codigo});
    const bool hayClub = !k.eof();
    if (forma_.copia) {
        if (!hayClub) {
            rechazar(u"Club Inexistente"_s);
            return;
        }
        Text3->setText(db::textOrEmpty(k, u"cnombre"_s));
        partes_ = {db::textOrEmpty(k, u"cregion"_s), db::textOrEmpty(k, u"cta"_s),
                   db::textOrEmpty(k, u"cclub"_s)};
        return;
    }
    const std::optional<llegadas::CondicionesTipes> f = llegadas::filaReltipe(s.dbReloj, codigo);
    if (!f) {
        rechazar(u"Condiciones Inexistente"_s);
        return;
    }
    // The frame and the start button appear together with the accepted conditions; Command1_Click
    // hides the button again after a run, so another import needs the club box to be left once
    // more.
    Frame3->show();
    partes_ = {f->region, f->ta, f->club};
    Text3->setText(db::textOrEmpty(k, u"cnombre"_s));
    mostrarPartes(partes_.region, partes_.ta, partes_.club);
    Text1->setText(Option2->isChecked() ? f->ruta.toUpper() : u"A:"_s);
    Command1->show();
}

void ImportarPalomas::Command1_Click() {
    const QString carpeta = Text1->text().toUpper();
    ResultadoImportacion r;
    {
        // The block limits the life of the busy pointer: it ends before the results are listed and
        // before the notice waits for the user.
        std::optional<PunteroOcupado> ocupado;
        if (perfil_.progreso) {
            ocupado.emplace(Qt::BusyCursor);
            ProgressBar1->setValue(0);
            ProgressBar1->show();
        } else {
            // Without a progress bar, the exit button is taken away for the length of the run and
            // comes back after it.
            Command2->hide();
        }
        const auto avance = [this](int valor, int maximo) {
            // The maximum goes first because QProgressBar ignores a value outside its range, and a
            // file may have a larger maximum than the one before it.
            ProgressBar1->setMaximum(maximo);
            ProgressBar1->setValue(valor);
        };
        r = run(s.dbPal, s.files(), carpeta, partes_, Text2->text(), perfil_, avance);
        ProgressBar1->hide();
        Command2->show();
    }
    // Lines are added to those of earlier runs; the list is not cleared.
    List1->addItems(r.lineas);
    if (!forma_.copia) {
        List1->setFocus();
        if (List1->count() > 0) {
            List1->setCurrentRow(0);
        }
        Command1->hide();
    }
    if (!r.aviso.isEmpty()) {
        s.services.dialogs->aviso(r.aviso);
    }
}

Ipaltipe::Ipaltipe(ProgramState& state, QWidget* parent)
    : ImportarPalomas(state, {Nombre, u"Importar Palomas del Tipes"_s}, parent) {}

IpalUnik::IpalUnik(ProgramState& state, QWidget* parent)
    : ImportarPalomas(state, {Nombre, u"Importar Palomas del Deroru"_s, true}, parent) {}

// The first true makes the window a copy, the second selects the simple club lookup for Text2.
Ipalbenc::Ipalbenc(ProgramState& state, QWidget* parent)
    : ImportarPalomas(state, {Nombre, u"Importar Palomas del Benzing"_s, true, true}, parent) {}

} // namespace relojes
