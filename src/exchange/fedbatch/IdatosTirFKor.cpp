/*
 * Builds the batch import window and runs the batch from it. A listing button calls listar, which
 * fills ListView1 with ticked file names and keeps their folder in aruta_. Command7_Click then
 * walks the rows and gives each ticked one to importarEntrada with that folder, the options from
 * opciones and a progress callback. The lines that come back go to List1, and a row loses its tick
 * when its step says so. A listing has to come before a run, because both the rows and the folder
 * come from it.
 */
#include "exchange/fedbatch/IdatosTirFKor.h"

#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TrabajoLargo.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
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
#include <climits>

using namespace Qt::StringLiterals;

namespace fedbatch {

IdatosTirFKor::IdatosTirFKor(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar Datos desde Tirsel Kordia"_s);

    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba, 1);

    // The listing buttons down the left.
    auto* botones = new QVBoxLayout;
    arriba->addLayout(botones);
    Command4 = ui::button(this, u"Socio  Csv"_s, u"Command4"_s);
    Command5 = ui::button(this, u"Socios"_s, u"Command5"_s);
    Command1 = ui::button(this, u"Censo Csv"_s, u"Command1"_s);
    Command6 = ui::button(this, u"Censo Palomas"_s, u"Command6"_s);
    Command11 = ui::button(this, u"Concursos"_s, u"Command11"_s);
    Command3 = ui::button(this, u"Concurso Csv"_s, u"Command3"_s);
    for (QPushButton* b : {Command4, Command5, Command1, Command6, Command11, Command3})
        botones->addWidget(b);
    botones->addSpacing(12);
    Check1 = ui::checkBox(this, u"Sustituir Punto p por Coma"_s, u"Check1"_s);
    Check4 = ui::checkBox(this, u"Inportar segun Zona del Socio"_s, u"Check4"_s);
    // Both boxes are ticked and disabled, so the user cannot change them, and coma reads Check1 as
    // ticked.
    for (QCheckBox* c : {Check1, Check4}) {
        c->setChecked(true);
        c->setEnabled(false);
        botones->addWidget(c);
    }
    botones->addStretch(1);

    // The files, and the log beside them.
    auto* ficheros = new QVBoxLayout;
    arriba->addLayout(ficheros, 3);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Cidigo"_s, 3600}});
    ListView1->setCheckBoxes(true);
    Label1 = ui::label(this, u"Ficheros"_s, u"Label1"_s);
    Label1->setBuddy(ListView1);
    ficheros->addWidget(Label1);
    ficheros->addWidget(ListView1, 1);

    auto* informe = new QVBoxLayout;
    arriba->addLayout(informe, 3);
    List1 = new QListWidget(this);
    List1->setObjectName(u"List1"_s);
    // Each line of the report (a file stored or left out, a reason, a count)
    // reads whole.
    ui::wrapLines(List1);
    Label2 = ui::label(this, u"Informe de la Grabacion"_s, u"Label2"_s);
    Label2->setBuddy(List1);
    informe->addWidget(Label2);
    informe->addWidget(List1, 1);
    // Their room is kept before they are hidden, so the file list does not change width when a run
    // shows the log.
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, List1}) {
        ui::keepRoom(w);
        w->hide();
    }

    // The file being imported with its progress, the closing message and
    // the buttons.
    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    Frame1 = ui::groupBox(this, u"Archivo"_s, u"Frame1"_s);
    {
        auto* v = new QVBoxLayout(Frame1);
        ProgressBar1 = new QProgressBar(Frame1);
        ProgressBar1->setObjectName(u"ProgressBar1"_s);
        v->addWidget(ProgressBar1);
        // The bar is hidden on its own as well as with its frame, so showing Frame1 does not by
        // itself bring it up; Command7_Click hands it to ui::Ocupado.
        ui::keepRoom(ProgressBar1);
        ProgressBar1->hide();
    }
    pie->addWidget(Frame1, 2);
    ui::keepRoom(Frame1);
    Frame1->hide();
    Text1 = ui::shownBox(this, u"Text1"_s);
    pie->addWidget(Text1, 1);
    Command7 = ui::button(this, u"Comenzar"_s, u"Command7"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    pie->addWidget(Command7);
    pie->addWidget(Command2);
    Command7->setEnabled(false);

    ui::Dialogs* d = s.services.dialogs;
    // In a QDialog push buttons are auto-default, and Enter would press one. The loop must stay
    // after the last button is made, as findChildren finds just those that exist by then.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command1, d, [this] { listar(Listado::CensoCsv); });
    ui::onClicked(Command11, d, [this] { listar(Listado::Concursos); });
    ui::onClicked(Command4, d, [this] { listar(Listado::SociosCsv); });
    ui::onClicked(Command5, d, [this] { listar(Listado::Socios); });
    ui::onClicked(Command6, d, [this] { listar(Listado::CensoPalomas); });
    ui::onClicked(Command7, d, [this] { Command7_Click(); });
    ui::onClicked(Command2, d, [this] { reject(); });

    const QList<QWidget*> orden{Command4, Command5,  Command1, Command6, Command11,
                                Command3, ListView1, List1,    Command7, Command2};
    // Each call links one widget to the one before it, so the calls must run in list order: ten
    // widgets, nine links.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    ui::FormBehaviour::install(this);

    List1->clear();
    // A twip is 1/1440 inch, so this is about 8.3 by 5.6 inches.
    resize(ui::twipsToPixels(12000), ui::twipsToPixels(8000));
}

QString IdatosTirFKor::coma(const QString& num) const {
    return intercambio::coma(num, Check1->isChecked());
}

// Built once at the start of a run, so the whole batch works with the same installation, region,
// name order and season.
OpcionesLote IdatosTirFKor::opciones() const {
    OpcionesLote o;
    o.instalacion = s.TipoInstalacion;
    o.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    o.ordenNombre = db::textOrEmpty(s.rsConfig, u"Nombre"_s);
    o.temporada = s.AnoTrabajo;
    // With no separator configured, the "/" that OpcionesLote starts with stays.
    if (!s.SeparadorFecha.isEmpty())
        o.separadorFecha = s.SeparadorFecha;
    return o;
}

// Rows, closing text and log are cleared before the folder is read, so a listing that fails leaves
// an empty list and not the previous one.
void IdatosTirFKor::listar(Listado listado) {
    ListView1->clearRows();
    Text1->clear();
    List1->clear();
    const ListaCorreo l =
        listarCorreo(s.files(), db::textOrEmpty(s.rsConfig, u"rutacorreo"_s), listado);
    // Taken before the notice is tested: listarCorreo leaves the folder empty when it fails, so
    // aruta_ does not keep pointing at an earlier listing's folder.
    aruta_ = l.carpeta;
    ProgressBar1->hide();
    if (!l.aviso.isEmpty()) {
        s.services.dialogs->message(l.aviso, ui::Buttons::Ok, ui::Icon::Exclamation);
        return;
    }
    for (const QString& n : l.nombres) {
        // The file name is the row's key as well as its text; Command7_Click reads the key back to
        // find the file.
        QTreeWidgetItem* fila = ListView1->addRow(n, {n});
        ui::ListView::setChecked(fila, true);
    }
    // A folder without matching files gives no notice and ends here with an empty list.
    if (ListView1->rowCount() > 0) {
        ListView1->setCurrentItem(ListView1->row(0));
        ListView1->setFocus();
        Command7->setEnabled(true);
    }
}

// Takes the rows in listing order, one file at a time. A file an importer refuses is told in the
// log and the loop goes on. An imported file keeps its tick, so a second run without a new listing
// imports it again.
void IdatosTirFKor::Command7_Click() {
    Label2->show();
    List1->clear();
    List1->show();
    Frame1->show();
    Text1->clear();
    {
        // The block ends the life of both objects before the closing text is set.
        ui::TrabajoLargo trabajo;
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        trabajo.pintar();
        const OpcionesLote o = opciones();
        const AvanceImportacion avance = [this, &trabajo](qint64 valor, qint64 maximo) {
            // The importers count in qint64 and the bar in int, so the maximum is held between 1
            // and INT_MAX and the value capped at it. A maximum of 0 would turn the bar into a
            // busy indicator; here 0 becomes 1, and 5 of 3 shows as 3.
            const int m = static_cast<int>(std::clamp<qint64>(maximo, 1, INT_MAX));
            ProgressBar1->setMaximum(m);
            ProgressBar1->setValue(static_cast<int>(std::min<qint64>(valor, m)));
            trabajo.pintar();
        };
        for (int i = 0; i < ListView1->rowCount(); ++i) {
            QTreeWidgetItem* fila = ListView1->row(i);
            // The selection also passes over unticked rows, which are then skipped without a log
            // line.
            ListView1->selectRow(fila);
            if (!ui::ListView::isChecked(fila))
                continue;
            const QString nombre = ui::ListView::key(fila);
            Frame1->setTitle(nombre);
            ProgressBar1->setValue(0);
            // Painted now, because the import holds this handler until the file is done.
            trabajo.pintar();
            const PasoLote paso = importarEntrada(s.dbPal, o, aruta_, nombre, avance);
            // The step can just take a tick away; a true marcado leaves the row as it is.
            if (!paso.marcado)
                ui::ListView::setChecked(fila, false);
            List1->addItems(paso.registro);
            List1->scrollToBottom();
            trabajo.pintar();
        }
    }
    // Shown at the end of the run whatever became of each file; the outcomes are in List1.
    Text1->setText(u"Proceso Terminado"_s);
    Frame1->setTitle(u"Archivo"_s);
    Frame1->hide();
}

} // namespace fedbatch
