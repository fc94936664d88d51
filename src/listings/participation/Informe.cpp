/*
 * Shows the flights of the pigeon chosen in the program state and prints them with its pedigree.
 * The constructor does all the work: it builds the window, has the season files searched into the
 * report database and then fills the list from that database. Printing takes its flights from the
 * list on screen and not from a new search. The report database stays open while the window is in
 * use, and salir closes it.
 */
#include "listings/participation/Informe.h"

#include "common/impresion/ImprimirInforme.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "listings/participation/VentanaTemporada.h"
#include "listings/participation/Vuelos.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace listados {

Informe::Informe(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(QString(Nombre));
    const QString anilla = s.ClaveSeleccionada.toString();
    setWindowTitle(u"Vuelos Realizados por la Paloma Nº : "_s + anilla);
    auto* v = new QVBoxLayout(this);
    Label1 = ui::label(this, u"Anilla Nº "_s + s.AnillaElegida + u" "_s + anilla, u"Label1"_s);
    QFont negrita = Label1->font();
    negrita.setBold(true);
    Label1->setFont(negrita);
    v->addWidget(Label1);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setColumns({{u"Cod"_s, 1572},
                           {u"Vuelo"_s, 6808},
                           {u"Fecha"_s, 1766, Qt::AlignHCenter},
                           {u"Palc"_s, 1235, Qt::AlignRight},
                           {u"%"_s, 1235, Qt::AlignRight},
                           {u"Ord"_s, 1235, Qt::AlignRight},
                           {u"KM"_s, 1235, Qt::AlignRight},
                           {u"Coef"_s, 1764, Qt::AlignRight},
                           {u"Socios"_s, 1588}});
    // Every column in sight: the race names give way first.
    ListView1->setColumnsFitWidth(true);
    v->addWidget(ListView1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar1->hide();
    v->addWidget(ProgressBar1);
    auto* botones = new QHBoxLayout;
    Command3 = ui::button(this, u"&Imprimir"_s, u"Command3"_s);
    Command2 = ui::button(this, u"&Salir"_s, u"Command2"_s);
    botones->addWidget(Command3);
    botones->addStretch(1);
    botones->addWidget(Command2);
    v->addLayout(botones);
    ui::onClicked(Command3, s.services.dialogs, [this] { ImprimirPedigri(); });
    ui::onClicked(Command2, s.services.dialogs, [this] { salir(); });
    ui::FormBehaviour::install(this);
    resize(ui::twipsToPixels(11500), ui::twipsToPixels(7600));

    // Search and listing are guarded apart, so an error in the search does not keep ListarVuelos
    // from running; that second step also hides the progress bar and settles whether printing is
    // enabled.
    ui::guard(s.services.dialogs, [this] { BuscarVuelosPaloma(); });
    ui::guard(s.services.dialogs, [this] { ListarVuelos(); });
}

// Gathers the full paths of the files named Pal*.mdb in the data folder and hands them over as
// candidate seasons. Those that could not be read come back in descartadas and are named in one
// warning at the end, while the flights of the others stand.
void Informe::BuscarVuelosPaloma() {
    const QString carpeta = s.RutaPrograma + u"/Datos"_s;
    QStringList temporadas;
    for (const QString& n : s.files().list(carpeta, u"Pal*.mdb"_s)) {
        temporadas << s.files().resolve(carpeta + u'/' + n);
    }
    ProgressBar1->show();
    const BusquedaVuelos b = buscarVuelosPaloma(
        core::abrirInforme(s), temporadas, s.ClaveSeleccionada.toString(),
        filtroClases(s.genealogia), s.genealogia.PedSocio,
        [this](int hechas, int total) { ui::advance(ProgressBar1, hechas, total); });
    if (!b.descartadas.isEmpty()) {
        s.services.dialogs->aviso(u"No se han podido leer como temporadas: "_s +
                                  b.descartadas.join(u", "_s));
    }
}

void Informe::ListarVuelos() {
    ListView1->clearRows();
    // The database may not be open if the search failed early; the list then stays empty and
    // printing disabled.
    if (s.dbInforme.isOpen()) {
        VentanaTemporada::poner(ListView1, listarVuelos(s.dbInforme));
    }
    Command3->setEnabled(ListView1->rowCount() > 0);
    ProgressBar1->hide();
}

void Informe::ImprimirPedigri() {
    if (ListView1->rowCount() == 0) {
        return;
    }
    // The rows are rebuilt as Fila with their key and the first kColumnasVuelo texts, the shape
    // escribirPedigri takes.
    std::vector<Fila> vuelos;
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        const QTreeWidgetItem* r = ListView1->row(i);
        vuelos.push_back({ui::ListView::key(r), VentanaTemporada::textos(r, kColumnasVuelo)});
    }
    impresion::Informe informe;
    informe.region = s.CodRegion;
    informe.plantilla = u"Pedigri.rpt"_s;
    informe.errorPreparar = u"No se ha podido preparar el pedigri para imprimir: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el pedigri: "_s;
    // The presenter and the flights are locals used by reference during the call, so both must
    // outlive imprimirInforme.
    const impresion::PresentadorVentana presentador(s, this);
    impresion::imprimirInforme(
        s, informe,
        [&](db::Database& dbInforme) { escribirPedigri(dbInforme, s.genealogia, vuelos); },
        *presentador);
}

void Informe::salir() {
    // The report database is closed and the origin window's name recorded before close(), so
    // whoever resumes finds both already settled.
    s.dbInforme.close();
    s.FormOrigen = objectName();
    close();
}

} // namespace listados
