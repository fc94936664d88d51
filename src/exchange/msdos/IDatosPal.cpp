/*
 * Shows which known dBASE tables lie on drive A: and imports the one chosen into the season's
 * database. The constructor builds the window and then calls listar, which fills the list with the
 * kinds of table found and keeps each file's real name in its entry. Choosing an entry leads to
 * List1_DblClick, which turns the entry back into its ClaseDbf and calls that kind's run function.
 * Two callbacks move the counters and the bar while it runs, and the result decides which notices
 * follow.
 */
#include "exchange/msdos/IDatosPal.h"

#include "core/ProgramState.h"
#include "exchange/msdos/PasarDbf.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace msdos {

namespace {

constexpr auto kUnidad = u"A:";

} // namespace

IDatosPal::IDatosPal(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Imp.  Datos Generales  de Msdos"_s);

    auto* raiz = new QHBoxLayout(this);
    auto* izquierda = new QVBoxLayout;
    raiz->addLayout(izquierda);
    Label6 = ui::label(this, u"Ficheros en  C"_s, u"Label6"_s);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    List1->setMinimumWidth(ui::twipsToPixels(2400));
    Label6->setBuddy(List1);
    izquierda->addWidget(Label6);
    izquierda->addWidget(List1, 1);

    auto* derecha = new QVBoxLayout;
    raiz->addLayout(derecha, 1);
    Text1 = ui::shownBox(this, u"Text1"_s);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(u'0') * 12 + 14);
    derecha->addWidget(Text1);
    QGroupBox* Frame1 = ui::groupBox(this, QString(), u"Frame1"_s);
    {
        auto* g = new QGridLayout(Frame1);
        ui::addCaptionedBoxes(g, Frame1, 0,
                              {{u"Registros en Diskette :"_s, u"Text3"_s, &Text3},
                               {u"Registros Pasados :"_s, u"Text5"_s, &Text5}});
        // Text3 and Text5 are filled in by addCaptionedBoxes above, so this loop cannot come
        // before it.
        for (QLineEdit* t : {Text3, Text5})
            t->setFixedWidth(t->fontMetrics().horizontalAdvance(u'0') * 8 + 14);
        ProgressBar1 = new QProgressBar(Frame1);
        ProgressBar1->setObjectName(u"ProgressBar1"_s);
        g->addWidget(ProgressBar1, 2, 0, 1, 2);
        ui::keepRoom(ProgressBar1);
        ProgressBar1->hide();
    }
    derecha->addWidget(Frame1);
    derecha->addStretch(1);
    auto* pie = new QHBoxLayout;
    derecha->addLayout(pie);
    pie->addStretch(1);
    Command1 = ui::button(this, u"&Salir"_s, u"Command1"_s);
    // Without this, Enter pressed in the list could also press this button, as a QDialog does with
    // its auto-default buttons, and close the window.
    Command1->setAutoDefault(false);
    pie->addWidget(Command1);

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { reject(); });
    setTabOrder(List1, Command1);
    ui::FormBehaviour::install(this);
    // Enter on an entry acts as a double-click does.
    ui::onChosen(List1, d, [this](bool) { List1_DblClick(); });
    resize(ui::twipsToPixels(7000), ui::twipsToPixels(4200));

    // This comes last because listar uses the list, the label and the bar built above.
    listar();
}

void IDatosPal::listar() {
    ProgressBar1->hide();
    // The notice comes before the drive is looked at, so the diskette can be put in first.
    s.services.dialogs->aviso(u"Introduzca el Diskett en la Unidad A"_s);
    Label6->setText(u"Ficheros en A"_s);
    const fs::Files& f = s.files();
    const QString unidad = QString::fromUtf16(kUnidad);
    if (!f.folderExists(unidad)) {
        s.services.dialogs->aviso(u"No existen Ficheros"_s);
        return;
    }
    {
        ui::Ocupado ocupado;
        for (const QString& nombre : f.list(unidad, u"Col*.dbf"_s)) {
            // The pattern also lets through names that are no known table, such as Colxyz.dbf;
            // those have no ClaseDbf and are left out.
            if (const ClaseDbf* c = claseDeFichero(nombre)) {
                auto* i = new QListWidgetItem(c->texto, List1);
                // The entry shows the kind's text, so the name as the disk has it is kept beside
                // it to build the path later.
                i->setData(Qt::UserRole, nombre);
            }
        }
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
}

void IDatosPal::List1_DblClick() {
    const QListWidgetItem* i = List1->currentItem();
    const ClaseDbf* c = i ? claseDeTexto(i->text()) : nullptr;
    if (!c)
        return;
    const QString ruta =
        s.files().resolve(QString::fromUtf16(kUnidad) + i->data(Qt::UserRole).toString());
    // The kind is told by comparing function pointers; clubs get their own wording and show the
    // first record's code.
    const bool club = c->run == &PasarClubesDbf::run;
    Text1->clear();
    Text3->clear();
    Text5->clear();

    ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    OpcionesDbf o;
    o.leido = [&](int filas, const QString& codigo) {
        Text3->setText(QString::number(filas));
        if (club)
            Text1->setText(codigo);
        // A range of 0 to 0 would turn the bar into Qt's endless busy display, so an empty table
        // gets 0 to 1.
        ProgressBar1->setRange(0, std::max(filas, 1));
        ProgressBar1->setValue(0);
    };
    o.pasado = [&](int pasados) {
        // This counts rows added, not records read: with 200 records of which 150 are already
        // stored, the bar ends at 50.
        ProgressBar1->setValue(pasados);
        if (c->run == &PasarDatosConcursoDbf::run)
            Text5->setText(QString::number(pasados));
    };
    ui::Dialogs* d = s.services.dialogs;
    ResultadoDbf r;
    try {
        r = c->run(s.dbPal, ruta, o);
    } catch (const db::Error& e) {
        // Nothing of the file was stored.
        Text3->clear();
        Text5->clear();
        d->message(db::errorText(e), ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    if (r.malas) {
        d->aviso(club ? u"El Fichero en malas Codiciones"_s : u"Fichero en malas Codiciones"_s);
        // The reader's own words say which record or header failed.
        d->aviso(r.rechazo);
        Text3->clear();
        return;
    }
    // A refusal without `malas` means the file was not found, so only its own text is shown.
    if (!r.rechazo.isEmpty()) {
        Text3->clear();
        d->aviso(r.rechazo);
        return;
    }
    // An empty table ends without a notice; Text3 keeps the 0 that `leido` wrote.
    if (r.filas == 0)
        return;
    Text5->setText(QString::number(r.pasados));
    d->aviso(u"Pasados "_s + QString::number(r.pasados) + c->palabra);
    if (!r.avisos.isEmpty())
        d->aviso(r.aviso(ruta));
    Text3->clear();
    Text5->clear();
    List1->setFocus();
}

} // namespace msdos
