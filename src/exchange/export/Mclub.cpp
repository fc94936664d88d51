/*
 * Checks a club code and writes the matching club data to a file in the chosen destination.
 * Leaving Text1 validates the code and enables Command1, which a click or Enter then fires through
 * two separate handlers. Both handlers end in ExportarClubes, which asks for confirmation, builds
 * all the lines in memory and then writes them. The boxes themselves hold the request, so their
 * text is read again when the export starts. Refusals and failures return false, and the handlers
 * then stop where they are.
 */
#include "exchange/export/Mclub.h"

#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "exchange/export/ClubFichero.h"
#include "exchange/export/ExportarConcurso.h"
#include "platform/db/FieldReader.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Strings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace exportar {

Mclub::Mclub(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Exportar Club"_s);
    auto* v = new QVBoxLayout(this);

    Frame1 = new QGroupBox(u"&Codigo del  Club"_s, this);
    Frame1->setObjectName(u"Frame1"_s);
    auto* g = new QGridLayout(Frame1);
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 4);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(u'W') * 4 + 12);
    Text2 = ui::shownBox(Frame1, u"Text2"_s);
    g->addWidget(Text1, 0, 0);
    g->addWidget(Text2, 0, 1);
    g->addWidget(
        ui::label(Frame1, u"Si Codigo Club  es T ; Se Graba,Todos los Club"_s, u"Label1"_s), 1, 0,
        1, 2);
    g->setColumnStretch(1, 1);
    v->addWidget(Frame1);

    auto* fila = new QHBoxLayout;
    Check1 = ui::checkBox(this, u"RFCE"_s, u"Check1"_s);
    Combo1 = ui::comboBox(this, u"Combo1"_s, true);
    for (const char16_t* u :
         {u"A:", u"D:", u"E:", u"F:", u"G:", u"H:", u"I:", u"J:", u"K:", u"C:\\"})
        Combo1->addItem(QString::fromUtf16(u));
    Combo1->setCurrentText(u"A:"_s);
    Combo1->setMinimumWidth(Combo1->fontMetrics().horizontalAdvance(u'W') * 16);
    QLabel* l2 = ui::label(this, u"Grabar en"_s, u"Label2"_s);
    l2->setBuddy(Combo1);
    fila->addWidget(Check1);
    fila->addStretch(1);
    fila->addWidget(l2);
    fila->addWidget(Combo1, 1);
    v->addLayout(fila);

    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setFixedHeight(List1->fontMetrics().height() * 4);
    v->addWidget(List1);

    auto* abajo = new QHBoxLayout;
    Label3 = ui::label(this, QString(), u"Label3"_s);
    Text3 = ui::shownBox(this, u"Text3"_s);
    Text3->setFocusPolicy(Qt::NoFocus);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->setTextVisible(false);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(ProgressBar1)})
        ui::keepRoom(w);
    Command1 = ui::button(this, u"&Aceptar"_s, u"Command1"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    abajo->addWidget(Label3);
    abajo->addWidget(Text3);
    abajo->addWidget(ProgressBar1, 1);
    // A QDialog makes its push buttons auto-default, so Enter in Text1 or Combo1 could press one
    // of them. Turning that off leaves Enter to the event filter on Command1.
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        abajo->addWidget(b);
    }
    v->addLayout(abajo);

    setTabOrder(Text1, Check1);
    setTabOrder(Check1, Combo1);
    setTabOrder(Combo1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, List1);

    Text3->hide();
    ProgressBar1->hide();
    // Stays disabled until Text1_LostFocus accepts a code.
    Command1->setEnabled(false);

    ui::Dialogs* d = s.services.dialogs;
    ui::FormBehaviour::install(this);
    lookups::conectarAyuda(s, lookups::Ayuda::Club, Text1);
    // Entering the code box wipes the name and the results of the previous run, but keeps the
    // typed code. Leaving it runs the lookup.
    ui::onOwnFocus(
        Text1, d,
        [this] {
            Text2->clear();
            List1->clear();
            Text3->hide();
            ProgressBar1->hide();
        },
        [this] { Text1_LostFocus(); });
    Command1->installEventFilter(this);
    ui::onClicked(Check1, d, [this] { Check1_Click(); });
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command2, d, [this] { Command2_Click(); });
    ui::showStatusWhenActive(this, s.services.status,
                             [] { return u"Escribir el Codigo del Concurso    F1 : Ayuda"_s; });
    resize(ui::twipsToPixels(9000), ui::twipsToPixels(4200));
    Text1->setFocus();
}

// Sends Enter on Command1 to Command1_Enter instead of the click handler. Returning true consumes
// the key, so the button does not see it; other keys, such as Space, pass on and click as usual.
bool Mclub::eventFilter(QObject* o, QEvent* e) {
    if (o == Command1 && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ui::guard(s.services.dialogs, [this] { Command1_Enter(); });
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// An empty box changes nothing, not even the state of Command1. Otherwise the code is put in upper
// case first, so "t" becomes "T" and selects all clubs without a lookup, while an unknown code is
// erased and disables Command1.
void Mclub::Text1_LostFocus() {
    if (Text1->text().isEmpty())
        return;
    const QString codigo = vb::UCase(Text1->text());
    Text1->setText(codigo);
    if (codigo == u"T") {
        Text2->setText(u"Todos los Club"_s);
        Command1->setEnabled(true);
        return;
    }
    QString nombre;
    if (!buscarClub(s.dbPal, codigo, &nombre)) {
        s.services.dialogs->aviso(u" Club Inexistente "_s);
        Text1->clear();
        Text2->clear();
        Text1->setFocus();
        Command1->setEnabled(false);
        return;
    }
    Text2->setText(nombre);
    Command1->setEnabled(true);
}

void Mclub::Check1_Click() {
    Frame1->setTitle(Check1->isChecked() ? u" Exportar Club a la RFCE"_s : u" Exportar Club "_s);
}

// After a successful export the button is disabled, so a second run has to pass through
// Text1_LostFocus again.
void Mclub::Command1_Click() {
    ui::Dialogs* d = s.services.dialogs;
    if (Combo1->currentText() == u"A:")
        d->aviso(u"Ponga un Disco en la Unidad A"_s);
    List1->clear();
    ProgressBar1->show();
    if (!ExportarClubes())
        return;
    Command1->setEnabled(false);
}

// Differs from the click in checking for an empty code before anything is shown. On success it
// hides the bar and moves the focus to Command2, leaving Command1 enabled.
void Mclub::Command1_Enter() {
    ui::Dialogs* d = s.services.dialogs;
    if (Text1->text().isEmpty()) {
        d->aviso(u"Codigo Inexistente"_s);
        Text1->setFocus();
        return;
    }
    List1->clear();
    ProgressBar1->show();
    d->aviso(u"Ponga un Disco en la Unidad A"_s);
    if (!ExportarClubes())
        return;
    ProgressBar1->hide();
    Command2->setFocus();
}

bool Mclub::ExportarClubes() {
    ui::Dialogs* d = s.services.dialogs;
    if (d->message(u"¿Desea Comenzar Ahora?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes)
        return false;
    // A code accepted and then erased exports nothing.
    if (Text1->text().isEmpty()) {
        d->aviso(u"Codigo Inexistente"_s);
        Text1->setFocus();
        return false;
    }
    EntornoCenso e;
    e.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    e.regional = intercambio::regional(s);
    const PeticionClubes p{
        .codigo = Text1->text(), .destino = Combo1->currentText(), .rfce = Check1->isChecked()};
    // Trims and ignores case, so "T", "t" and " T " all mean every club. The "Club" label is shown
    // just for a single code.
    const bool uno = QString(vb::Trim(p.codigo)).compare(u"T"_s, Qt::CaseInsensitive) != 0;
    if (uno) {
        Label3->setText(u"Club"_s);
        // The export runs in this same call, so the event loop cannot draw the label meanwhile.
        // Painting it now makes it visible during the work.
        Label3->repaint();
    }
    FicheroCenso x;
    QString fallo;
    // A RecordError is caught inside the guard so that it gets its own message below. The result
    // is thus split in two: leido is false when the guard stopped some other failure, and fallo is
    // filled when a record could not be prepared.
    const bool leido = ui::guard(d, [&] {
        try {
            x = exportarClubes(s.dbPal, e, p);
        } catch (const text::RecordError& r) {
            fallo = r.message();
        }
    });
    Label3->clear();
    Label3->repaint();
    if (!leido)
        return false;
    if (!fallo.isEmpty()) {
        d->message(u"No se ha podido preparar el fichero: "_s + fallo, ui::Buttons::Ok,
                   ui::Icon::Critical, u"Aviso"_s);
        return false;
    }
    // A refusal is not an exception: the export returned normally with a reason not to write. It
    // has to be tested before x.ruta and x.lineas are used.
    if (!x.rechazo.isEmpty()) {
        d->aviso(x.rechazo);
        Text1->setFocus();
        return false;
    }
    ProgressBar1->setMaximum(static_cast<int>(x.registros));
    // Writing starts once all the lines exist, so an error in preparing a record cannot leave a
    // partial file.
    try {
        escribir(s, x.ruta, x.lineas);
    } catch (const text::FileError& f) {
        // Tests the start of the path, so "A:\CLUBES" also counts as drive A. Other destinations
        // report the path and the problem.
        if (p.destino.startsWith(u"A:"))
            d->aviso(u"Unidad A sin Disco"_s);
        else
            d->message(text::notWrittenMessage(f.path(), f.problem()), ui::Buttons::Ok,
                       ui::Icon::Critical, u"Aviso"_s);
        Text1->setFocus();
        return false;
    }
    // The bar does not advance record by record: with 120 records its maximum is set to 120 before
    // writing and its value jumps to 120 afterwards.
    ProgressBar1->setValue(static_cast<int>(x.registros));
    List1->addItems(x.recortes);
    // The count is fixed because a run makes one call to escribir, with one path, whether it
    // exports one club or all of them.
    List1->addItem(u"1 Archivos copiados"_s);
    Text3->setText(u"Proceso Terminado"_s);
    Text3->show();
    return true;
}

// The status service may be null, hence the test. accept() closes the window with the Accepted
// result whether or not anything was exported.
void Mclub::Command2_Click() {
    if (s.services.status)
        s.services.status->show(u"Mandar Concurso a la unidad A"_s);
    accept();
}

} // namespace exportar
