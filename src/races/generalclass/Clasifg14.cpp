/*
 * Shows the general classification of one race in a dialog, lists it, prints it and exports it to
 * workbooks. The constructor builds the widgets and loads the race's header; the listing itself
 * starts later, from a short timer or from the Command6 button. Each run first refreshes the
 * summary boxes through ResumenConcurso and then fills the main list through ListarClasificacion,
 * which reads figures the summary left in resumen_. Printing and exporting take their values from
 * the widgets, so they give what the window shows. Clasifg14 and Clasifg are the same window built
 * for two generations, which differ in columns, buttons and start.
 */
#include "races/generalclass/Clasifg14.h"

#include "common/impresion/PresentadorVentana.h"
#include "common/lookups/Protocolo.h"
#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "platform/db/Error.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/WorkbookFiles.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/ImprimirClasificacion.h"
#include "races/generalclass/LibroClasificacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace clasifgeneral {

void buscarAnillaEnLista(ProgramState& s, ui::ListView* lista, QWidget* parent) {
    buscarEnLista(s, lookups::TipoBusqueda::Anilla, lista, parent);
}

// The search term comes back in s.TextoBuscado when pedirBusqueda returns true. A negative column
// leaves the search to findRow over the subitems; otherwise the whole text of that column must
// match, ignoring case.
void buscarEnLista(ProgramState& s, lookups::TipoBusqueda tipo, ui::ListView* lista,
                   QWidget* parent, int columna) {
    if (lookups::pedirBusqueda(s, tipo, parent)) {
        // Remembered before searching, so that a search without result can return to it.
        QTreeWidgetItem* antes = lista->selectedRow();
        if (!antes && lista->rowCount() > 0) {
            antes = lista->row(0); // nothing selected: from the top
        }
        QTreeWidgetItem* destino = nullptr;
        if (columna < 0) {
            destino = lista->findRow(s.TextoBuscado, ui::ListView::FindIn::SubItems);
        } else {
            // Begins at the first row, not at the selection, so repeating a search in an unchanged
            // list finds the same row again.
            for (int i = 0; i < lista->rowCount() && !destino; ++i) {
                if (lista->row(i)->text(columna).compare(s.TextoBuscado, Qt::CaseInsensitive) ==
                    0) {
                    destino = lista->row(i);
                }
            }
        }
        if (!destino) {
            s.services.dialogs->message(u"No se ha encontrado"_s, ui::Buttons::Ok,
                                        ui::Icon::Information);
            // Still null when the list is empty, and then nothing is selected below.
            destino = antes;
        } else {
            // Drops the old selection, so the found row does not merely join it.
            lista->clearSelection();
        }
        if (destino) {
            lista->selectRow(destino);
            lista->setFocus();
            QKeyEvent derecha(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            // sendEvent delivers at once and does not take ownership, so the event can live on the
            // stack.
            QApplication::sendEvent(lista, &derecha);
        }
    }
    // Also reached when the search was cancelled, so the list has the focus in either case.
    lista->setFocus();
}

std::vector<QStringList> textosFilas(const ui::ListView* l) {
    const QList<QStringList> filas = l->rowTexts();
    return {filas.begin(), filas.end()};
}

namespace {

// Looks for a line edit first and a label second, by object name. A name that neither has gives an
// empty text and no error, so renaming a control silently empties what is read from it.
QString textoControl(const QWidget& ventana, const QString& nombre) {
    if (auto* e = ventana.findChild<QLineEdit*>(nombre)) {
        return e->text();
    }
    if (auto* l = ventana.findChild<QLabel*>(nombre)) {
        return l->text();
    }
    return {};
}

} // namespace

CabeceraMostrada cabeceraMostrada(const QWidget& ventana) {
    using C = CabeceraMostrada;
    // Pairs each object name with the field that receives its text. A field added to
    // CabeceraMostrada needs a line here too, or it stays empty in prints and workbooks.
    const std::pair<QLatin1String, QString C::*> campos[] = {
        {"Label2"_L1, &C::Label2},   {"Label13"_L1, &C::Label13}, {"Label15"_L1, &C::Label15},
        {"Label16"_L1, &C::Label16}, {"Text1"_L1, &C::Text1},     {"Text2"_L1, &C::Text2},
        {"Text3"_L1, &C::Text3},     {"Text4"_L1, &C::Text4},     {"Text5"_L1, &C::Text5},
        {"Text6"_L1, &C::Text6},     {"Text7"_L1, &C::Text7},     {"Text8"_L1, &C::Text8},
        {"Text9"_L1, &C::Text9},     {"Text10"_L1, &C::Text10},   {"Text11"_L1, &C::Text11},
        {"Text13"_L1, &C::Text13}};
    C c;
    for (const auto& [nombre, campo] : campos) {
        c.*campo = textoControl(ventana, nombre);
    }
    return c;
}

// The widths are the design's, but a column never cuts its caption or the
// texts of its first rows (the widest of a classification come first: the
// places and points only grow shorter further down).
void ajustarColumnas(ui::ListView* l) {
    const QFontMetrics fm = l->fontMetrics();
    // At most 200 rows are measured, which keeps the cost bounded for a large race.
    const int filas = std::min(l->rowCount(), 200);
    int total = 0;
    int ancha = -1;
    int minimoAncha = 0;
    for (int c = 0; c < l->columnCount(); ++c) {
        // Starts from what the caption needs, so a list without rows still shows its captions
        // whole.
        int minimo = l->header()->sectionSizeHint(c);
        for (int i = 0; i < filas; ++i) {
            // The 12 pixels leave room around the text.
            minimo = std::max(minimo, fm.horizontalAdvance(l->row(i)->text(c)) + 12);
        }
        // Columns only grow in this loop; a width above the minimum stays as it is.
        if (l->columnWidth(c) < minimo) {
            l->setColumnWidth(c, minimo);
        }
        // The first of several equally wide columns is kept. Its minimum is stored with it, as the
        // limit for the shrinking below.
        if (ancha < 0 || l->columnWidth(c) > l->columnWidth(ancha)) {
            ancha = c;
            minimoAncha = minimo;
        }
        total += l->columnWidth(c);
    }
    // The design's widths were made for a list without frame or scroll bar:
    // the widest column (the names) of a shown list gives up what would push
    // the last ones out of view, as far as its own texts allow.
    const int disponible =
        l->maximumViewportSize().width() - l->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // If the columns take 1000 pixels, 900 are available and the widest has 300 with a minimum of
    // 250, it would need to drop to 200 but stops at 250. A list not yet on screen, as when the
    // constructor fills the clubs, skips this step and only has its columns widened.
    if (l->isVisible() && ancha >= 0 && total > disponible) {
        l->setColumnWidth(ancha,
                          std::max(minimoAncha, l->columnWidth(ancha) - (total - disponible)));
    }
}

namespace {

// Captions, widths and alignments are matched by position. Both arrays hold 15 entries, so
// columnasNacionalRegional must not return more than that, and a column put in the middle has to
// be put at the same place in all three.
QList<ui::ListColumn> capaNacionalRegional() {
    const QStringList t = columnasNacionalRegional();
    const double anchos[] = {500.5985, 450.5985, 600.8111,  1200.1891, 650.8111,
                             547.5434, 300.4725, 3600.063,  1500.6615, 1100.0631,
                             400.252,  950.0631, 1099.2757, 800.9371,  1000.9371};
    const Qt::Alignment al[] = {Qt::AlignLeft,  Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignLeft,
                                Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft,
                                Qt::AlignLeft,  Qt::AlignLeft,    Qt::AlignRight,   Qt::AlignRight,
                                Qt::AlignRight, Qt::AlignRight,   Qt::AlignRight};
    QList<ui::ListColumn> c;
    for (int i = 0; i < t.size(); ++i) {
        c.append({t[i], anchos[i], al[i]});
    }
    return c;
}

// The same matching by position, here with 16 entries: there is one more narrow column before the
// wide one.
QList<ui::ListColumn> capaOtras() {
    const QStringList t = columnasOtras();
    const double anchos[] = {550.5985, 450.5985,  550.8111, 1200.1891, 650.8111,  550.5434,
                             298.7717, 298.7717,  3400.063, 1500.6615, 1100.0631, 400.252,
                             950.0631, 1099.2757, 850.9371, 850.9371};
    const Qt::Alignment al[] = {
        Qt::AlignLeft,  Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignLeft,
        Qt::AlignLeft,  Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
        Qt::AlignLeft,  Qt::AlignLeft,    Qt::AlignHCenter, Qt::AlignRight,
        Qt::AlignRight, Qt::AlignRight,   Qt::AlignRight,   Qt::AlignRight};
    QList<ui::ListColumn> c;
    for (int i = 0; i < t.size(); ++i) {
        c.append({t[i], anchos[i], al[i]});
    }
    return c;
}

// Only the last caption depends on the year: "Coef" up to 2013 and "Puntosv" from 2014.
// ImprimirClasificacion hands that caption on as ultimaColumna, so a change here reaches the print
// as well.
QList<ui::ListColumn> capaAntigua(int ano) {
    return {{u"Nº"_s, 500.5985, Qt::AlignLeft},
            {u"Pais"_s, 550.8111, Qt::AlignLeft},
            {u"Anilla"_s, 1200.1891, Qt::AlignLeft},
            {u"O/C"_s, 599.8111, Qt::AlignLeft},
            {u"N"_s, 300.4725, Qt::AlignHCenter},
            {u"S"_s, 298.7717, Qt::AlignHCenter},
            {u"S"_s, 298.7717, Qt::AlignHCenter},
            {u"Socio"_s, 4600.063, Qt::AlignLeft},
            {u"Club"_s, 1500.6615, Qt::AlignLeft},
            {u"Hora"_s, 900.0631, Qt::AlignHCenter},
            {u"Dia"_s, 400.252, Qt::AlignRight},
            {u"Distancia"_s, 950.0631, Qt::AlignRight},
            {u"Mts/Min"_s, 1099.2757, Qt::AlignRight},
            {ano <= 2013 ? u"Coef"_s : u"Puntosv"_s, 1000.9371, Qt::AlignRight}};
}

} // namespace

VentanaClasificacion::VentanaClasificacion(ProgramState& state, Generacion g, QWidget* parent)
    : QDialog(parent), s(state), g_(g) {
    setWindowTitle(u"Clasificación General"_s);
    ui::showStatusWhenActive(this, s.services.status, [] { return u"Clasificación General"_s; });
    // cargar writes into the widgets and into the list that construir creates, so the order is
    // fixed.
    construir();
    cargar();
}

// Creates the same widgets for both generations and hides those the old one does not use, so the
// other methods can reach every pointer without testing for null. The object names matter:
// textoControl and cabeceraMostrada find the boxes and labels by them.
void VentanaClasificacion::construir() {
    auto* v = new QVBoxLayout(this);
    auto* cabecera = new QHBoxLayout;
    Label1 = ui::label(this, {}, u"Label1"_s);
    Label2 = ui::label(this, u"CONCURSO"_s, u"Label2"_s);
    Label15 = ui::label(this, u"TIPO"_s, u"Label15"_s);
    QFont grande = Label1->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.3);
    for (QLabel* l : {Label1, Label2, Label15}) {
        l->setFont(grande);
    }
    cabecera->addWidget(Label1, 2);
    cabecera->addWidget(Label2, 2, Qt::AlignHCenter);
    cabecera->addWidget(Label15, 1, Qt::AlignRight);
    v->addLayout(cabecera);

    auto* medio = new QHBoxLayout;
    auto* resumen = new QGridLayout;
    ui::addCaptionedBoxes(resumen, this, 0,
                          {{u"Fecha :"_s, u"Text1"_s, &Text1},
                           {u"Modalidad :"_s, u"Text2"_s, &Text2},
                           {u"Palomar mas Cercano :"_s, u"Text3"_s, &Text3},
                           {u"Club Participantes :"_s, u"Text4"_s, &Text4},
                           {u"Palomas Encestadas"_s, u"Text5"_s, &Text5},
                           {u"Socios Participantes :"_s, u"Text13"_s, &Text13}});
    ui::addCaptionedBoxes(resumen, this, 2,
                          {{u"Codigo :"_s, u"Text6"_s, &Text6},
                           {u"H. Suelta :"_s, u"Text7"_s, &Text7},
                           {u"Ordenada :"_s, u"Text8"_s, &Text8},
                           {u"Abscisa  :"_s, u"Text9"_s, &Text9},
                           {u"Huso :"_s, u"Text10"_s, &Text10}});
    auto* porcentaje = new QHBoxLayout;
    Label13 = ui::label(this, {}, u"Label13"_s);
    Text11 = ui::shownBox(this, u"Text11"_s);
    Text11->setMaximumWidth(ui::twipsToPixels(900));
    Label16 = ui::label(this, {}, u"Label16"_s);
    Label18 = ui::label(this, {}, u"Label18"_s);
    porcentaje->addWidget(Label13);
    porcentaje->addWidget(new QLabel(u"%  = "_s, this));
    porcentaje->addWidget(Text11);
    porcentaje->addSpacing(12);
    porcentaje->addWidget(Label16);
    porcentaje->addSpacing(12);
    porcentaje->addWidget(Label18);
    porcentaje->addStretch(1);
    resumen->addLayout(porcentaje, 5, 2, 1, 2);
    Label17 = ui::label(this, {}, u"Label17"_s);
    resumen->addWidget(Label17, 6, 2, 1, 2);
    medio->addLayout(resumen, 3);

    auto* clubes = new QVBoxLayout;
    Label20 = ui::label(this, u"Club Participantes"_s, u"Label20"_s);
    ListView2 = new ui::ListView(this);
    ListView2->setObjectName(u"ListView2"_s);
    if (g_ == Generacion::Actual) {
        ListView2->setColumns({{u"Codigo"_s, 700, Qt::AlignLeft},
                               {u"Club"_s, 1700, Qt::AlignLeft},
                               {u"Soc"_s, 500, Qt::AlignRight},
                               {u"Pal"_s, 700, Qt::AlignRight}});
    } else {
        ListView2->setColumns({{u"Codigo"_s, 500, Qt::AlignLeft},
                               {u"Club"_s, 1440, Qt::AlignLeft},
                               {u"Soc"_s, 500, Qt::AlignRight},
                               {u"Pal"_s, 700, Qt::AlignRight}});
    }
    // Lets filtrar see the keys pressed in the club list.
    ListView2->installEventFilter(this);
    ListView2->setMaximumHeight(ui::twipsToPixels(3000));
    clubes->addWidget(Label20);
    clubes->addWidget(ListView2);
    medio->addLayout(clubes, 2);
    v->addLayout(medio);

    Frame1 = ui::groupBox(this,
                          g_ == Generacion::Actual
                              ? u"Confecionando la  Clasificacion, Espere por Favor"_s
                              : u"Haciendo Clasificacion"_s,
                          u"Frame1"_s);
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    (new QVBoxLayout(Frame1))->addWidget(ProgressBar1);
    // Stays hidden until ListarClasificacion shows it for the length of a run.
    Frame1->hide();
    v->addWidget(Frame1);

    Frame3 = ui::groupBox(this, u"Resumen Zona de Influencia"_s, u"Frame3"_s);
    auto* zona = new QHBoxLayout(Frame3);
    ListView3 = new ui::ListView(Frame3);
    ListView3->setObjectName(u"ListView3"_s);
    ListView3->setColumns({{u"Zona"_s, 1000, Qt::AlignLeft},
                           {u"Nº Socios"_s, 2000, Qt::AlignLeft},
                           {u"*"_s, 400, Qt::AlignLeft}});
    ListView3->setMaximumWidth(ui::twipsToPixels(4000));
    Command8 = ui::button(Frame3, u"Cancelar"_s, u"Command8"_s);
    Command8->setAutoDefault(false);
    zona->addWidget(ListView3);
    zona->addWidget(Command8, 0, Qt::AlignTop);
    zona->addStretch(1);
    Frame3->setMaximumHeight(ui::twipsToPixels(3000));
    Frame3->hide();
    v->addWidget(Frame3);

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    v->addWidget(ListView1, 1);

    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(u"ProgressBar2"_s);
    ProgressBar2->hide();
    v->addWidget(ProgressBar2);

    auto* botones = new QHBoxLayout;
    Command2 = ui::button(this, u"&Imprimir"_s, u"Command2"_s);
    Command3 = ui::button(this, u"&Buscar"_s, u"Command3"_s);
    Command5 = ui::button(this, u"Exportar a Excel"_s, u"Command5"_s);
    Command6 = ui::button(this, u"Comenzar"_s, u"Command6"_s);
    Command7 = ui::button(this, u"Reumen Zona de Influencia"_s, u"Command7"_s);
    Command1 = ui::button(this, u"&Salir"_s, u"Command1"_s);
    Asterisco =
        ui::checkBox(this, g_ == Generacion::Actual ? u"Ocultar Anillas"_s : u"Poner * en anilla"_s,
                     u"Asterisco"_s);
    Puntos1 = ui::checkBox(this, u"Poner Puntos"_s, u"Puntos1"_s);
    // In a dialog, Enter presses an auto-default button; switching that off keeps Enter in a list
    // from printing or closing the window.
    for (QPushButton* b : {Command2, Command3, Command5, Command6, Command7, Command1}) {
        b->setAutoDefault(false);
    }
    botones->addWidget(Command2);
    botones->addWidget(Command3);
    botones->addWidget(Command5);
    botones->addWidget(Command7);
    botones->addSpacing(12);
    botones->addWidget(Asterisco);
    botones->addWidget(Puntos1);
    botones->addWidget(Command6);
    botones->addStretch(1);
    botones->addWidget(Command1);
    v->addLayout(botones);

    // Enabled by ListarClasificacion once the list has rows.
    Command7->setEnabled(false);
    if (g_ == Generacion::Antigua) {
        for (QWidget* w : {static_cast<QWidget*>(Command5), static_cast<QWidget*>(Command6),
                           static_cast<QWidget*>(Command7), static_cast<QWidget*>(Puntos1),
                           static_cast<QWidget*>(Label17)}) {
            w->hide();
        }
    }

    ui::Dialogs* d = s.services.dialogs;
    ui::onClicked(Command1, d, [this] { reject(); });
    ui::onClicked(Command3, d, [this] { BuscarAnilla(); });
    ui::onClicked(Command6, d, [this] { Command6_Click(); });
    ui::onClicked(Command2, d, [this] { ImprimirClasificacion(); });
    auto* exportar = new QMenu(Command5);
    exportar->setObjectName(u"mnuExportar"_s);
    QAction* hoja = exportar->addAction(u"&Clasificación General"_s);
    hoja->setObjectName(u"mnuHojaClasificacion"_s);
    QAction* libro = exportar->addAction(u"&Libro nuevo con tiempos de vuelo"_s);
    libro->setObjectName(u"mnuLibroNuevo"_s);
    // With a menu set, a click opens the menu. The export therefore hangs on the two actions, and
    // each needs its own guard because onClicked is not involved.
    Command5->setMenu(exportar);
    connect(hoja, &QAction::triggered, this,
            [this, d] { ui::guard(d, [this] { ExportarPlantillaExcel(); }); });
    connect(libro, &QAction::triggered, this,
            [this, d] { ui::guard(d, [this] { ExportarClasificacionExcel(); }); });
    ui::onClicked(Command7, d, [this] { Command7_Click(); });
    ui::onClicked(Command8, d, [this] { Command8_Click(); });

    Timer1 = new QTimer(this);
    // Fires repeatedly until it is stopped. The delay lets the constructor finish and the event
    // loop start before the long reading begins.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &VentanaClasificacion::Timer1_Timer);
    setGeometry(ui::twipsToPixels(100), ui::twipsToPixels(100),
                ui::twipsToPixels(g_ == Generacion::Actual ? 15100 : 14500),
                ui::twipsToPixels(g_ == Generacion::Actual ? 9590 : 8500));
}

// Reads the configuration and the race's header, then decides how the window starts: with nothing
// to list, with the timer, or waiting for the Command6 button. It does not fill the main list.
void VentanaClasificacion::cargar() {
    conf_ = leerConfiguracion(s);
    const bool actual = g_ == Generacion::Actual;
    if (actual) {
        Asterisco->setChecked(conf_.Qani == u"S");
    }
    // The busy cursor is given back however the reading ends.
    struct CursorOcupado {
        CursorOcupado() { QApplication::setOverrideCursor(Qt::BusyCursor); }
        ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
    } const cursor;
    // Kept for the whole life of the window: the summary, the listing and the flight times are
    // read by this code, even if the shared selection changes later.
    wcodig = s.ClaveSeleccionada.toString();
    Command5->setVisible(actual && conf_.eexcel == u"S");
    if (actual) {
        // These go into the shared program state, not into the window, and only the current
        // generation sets them.
        s.CodComunidad = core::codigoComunidad(conf_.comunidad);
        s.CodRegion = core::codigoRegion(conf_.comunidad);
    }
    // A race that cannot be read: the window says so and does not open.
    cabecera_ = leerCabecera(s.dbPal, wcodig);
    for (const FilaClub& f : clubesCarrera(s.dbPal, wcodig)) {
        ListView2->addRow(f.codigo, {f.codigo, f.nombre, f.socios, f.palomas});
    }
    ajustarColumnas(ListView2);
    // The class from conasofe settles nr_, which in turn picks the columns, the visible buttons
    // and whether the listing starts by itself.
    clase_ = claseCarrera(cabecera_.conasofe);
    nr_ = esNacionalRegional(clase_);
    Puntos1->setVisible(actual && !nr_);
    Command6->setVisible(actual && !nr_);
    Label1->setText(vb::Trim(conf_.confnosist));
    Label2->setText(vb::Trim(vb::UCase(cabecera_.conombre)));
    // Without this setting the label keeps its caption "TIPO".
    if (conf_.conftipo) {
        Label15->setText(vb::Trim(vb::UCase(cabecera_.cotipo)));
    }
    ListView1->clearRows();
    ListView1->setColumns(actual ? (nr_ ? capaNacionalRegional() : capaOtras())
                                 : capaAntigua(conf_.ano));
    // A first answer from the header; each listing replaces it with what it really read.
    seleccionConFilas_ = cabecera_.filas > 0;
    if (!cabecera_.existe) {
        // No such race (the race list always passes one of its own): nothing to list.
        Timer1->stop();
    } else if (cabecera_.copalomas == 0) {
        s.services.dialogs->message(u" El Numero de Palomas enviadas es 0"_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
        Timer1->stop();
    } else if (!actual || nr_) {
        // The old generation and the national and regional classes list by themselves. For the
        // others the timer stays off and Command6 starts the run, which leaves time to tick
        // Puntos1 first.
        Timer1->start();
    }
    // The main list is still empty here. The current generation therefore goes by the rows of the
    // race, while the old one starts with these buttons disabled.
    botonesPorFilas(actual ? cabecera_.filas > 0 : ListView1->rowCount() > 0);
}

bool VentanaClasificacion::temporizadorActivo() const {
    return Timer1->isActive();
}

QString VentanaClasificacion::textoCaja(const QString& nombre) const {
    return textoControl(*this, nombre);
}

void VentanaClasificacion::botonesPorFilas(bool filas) {
    Command2->setEnabled(filas);
    Command3->setEnabled(filas);
    // Without the setting the export button is left alone; cargar has already hidden it.
    if (conf_.eexcel == u"S") {
        Command5->setEnabled(filas);
    }
}

void VentanaClasificacion::Timer1_Timer() {
    // The run takes no input and yields to nothing, so a tick that comes
    // meanwhile (a nested loop of a message box) is not served.
    if (ejecutando_) {
        return;
    }
    ejecutando_ = true;
    if (!ui::guard(s.services.dialogs, [this] {
            // The summary comes first because the listing takes wnasofe, wpalomas and wciento from
            // resumen_.
            ResumenConcurso();
            ListarClasificacion(g_ == Generacion::Antigua
                                    ? Variante::Antigua
                                    : varianteApertura(conf_.comunidad, conf_.ano));
        })) {
        // A successful listing stops the timer itself. After an error it would still be running
        // and would repeat the failed run, with its message, every 10 milliseconds.
        Timer1->stop();
        Frame1->hide();
    }
    // guard has reported any error by now, so this line is reached after a failure too and a later
    // run is not blocked.
    ejecutando_ = false;
    botonesPorFilas(g_ == Generacion::Actual ? cabecera_.filas > 0 : ListView1->rowCount() > 0);
}

void VentanaClasificacion::Command6_Click() {
    if (ejecutando_) {
        return;
    }
    ejecutando_ = true;
    // The same sequence as the timer's run, but the variant comes from varianteComenzar and the
    // year alone. The timer needs no stopping after an error, since it is not what started this
    // run.
    if (!ui::guard(s.services.dialogs, [this] {
            ResumenConcurso();
            ListarClasificacion(varianteComenzar(conf_.ano));
        })) {
        Frame1->hide();
    }
    ejecutando_ = false;
    botonesPorFilas(ListView1->rowCount() > 0);
}

void VentanaClasificacion::ImprimirClasificacion() {
    ValoresImpresion v;
    v.generacion = g_;
    v.fede = conf_.confnosist;
    // Fills only the CabeceraMostrada part of the values; the remaining fields are set one by one
    // around it.
    static_cast<CabeceraMostrada&>(v) = cabeceraMostrada(*this);
    if (!conf_.conftipo) {
        v.Label15.clear(); // the caption "TIPO" stands for no type: none is printed
    }
    v.nombclub = nombclub;
    v.asterisco = Asterisco->isChecked();
    v.confclubfed = conf_.confclubfed;
    v.ano = conf_.ano;
    v.ultimaColumna = ListView1->headerItem()->text(ListView1->columnCount() - 1);
    v.filas = textosFilas(ListView1);
    // Without a listing the clubs go to the print instead. Their first column is replaced by the
    // row's key, which cargar set to the club's code.
    if (v.filas.empty()) {
        v.clubes = textosFilas(ListView2);
        for (int i = 0; i < ListView2->rowCount(); ++i) {
            v.clubes[static_cast<size_t>(i)][0] = ui::ListView::key(ListView2->row(i));
        }
    }
    clasifgeneral::imprimirClasificacion(s, v, *impresion::PresentadorVentana(s, this));
    // The list printed is left on its last row.
    ui::ListView* impresa = v.filas.empty() && g_ == Generacion::Actual ? ListView2 : ListView1;
    impresa->selectLastRow();
}

// Takes a copy of what the window shows at this moment, so the exports work from texts and not
// from the database. Without a clock service, hoy keeps its default value.
ValoresLibro VentanaClasificacion::valoresLibro() const {
    ValoresLibro v;
    static_cast<CabeceraMostrada&>(v) = cabeceraMostrada(*this);
    v.Label1 = Label1->text();
    v.Label18 = Label18->text();
    v.nacionalRegional = nr_;
    v.filas = textosFilas(ListView1);
    if (s.services.clock) {
        v.hoy = s.services.clock->today();
    }
    return v;
}

namespace {

QString carpetaDocumentos() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

void VentanaClasificacion::ExportarPlantillaExcel() {
    const ValoresLibro v = valoresLibro();
    const QString ruta =
        sheet::chooseWorkbookPath(*s.services.dialogs, u"Exportar a Excel"_s,
                                  nombreHojaClasificacion(Text6->text()), carpetaDocumentos());
    // An empty path means that no file was chosen, and nothing is written.
    if (ruta.isEmpty()) {
        return;
    }
    try {
        sheet::WorkbookWriter libro;
        escribirHojaClasificacion(libro, v);
        libro.save(ruta);
    } catch (const sheet::SheetError& e) {
        s.services.dialogs->message(e.message(), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    // Leaves the list on its last row, as printing does.
    if (ListView1->rowCount() > 0) {
        ListView1->clearSelection();
        ListView1->selectRow(ListView1->row(ListView1->rowCount() - 1));
    }
    // Without a process service the workbook is saved but not opened.
    if (s.services.processes) {
        sheet::openForUser(*s.services.processes, *s.services.dialogs, ruta);
    }
}

void VentanaClasificacion::ExportarClasificacionExcel() {
    const ValoresLibro v = valoresLibro();
    const QString ruta =
        sheet::chooseWorkbookPath(*s.services.dialogs, u"Exportar a Excel"_s,
                                  nombreLibroNuevo(Text6->text()), carpetaDocumentos());
    if (ruta.isEmpty()) {
        return;
    }
    // One step more than there are rows, so the bar is not yet full when the last row is counted.
    ProgressBar2->setMaximum(static_cast<int>(v.filas.size()) + 1);
    ProgressBar2->setValue(0);
    ProgressBar2->show();
    // The export runs without returning to the event loop, so the bar is painted here by hand.
    ProgressBar2->repaint();
    try {
        // Read inside the try, before the workbook is begun, so a database error hides the bar
        // again and leaves no file behind.
        const auto tiempos = tiemposVuelo(s.dbPal, wcodig);
        sheet::WorkbookWriter libro;
        escribirLibroNuevo(libro, v, tiempos, [this](int n) { ProgressBar2->setValue(n); });
        libro.save(ruta);
    } catch (const sheet::SheetError& e) {
        ProgressBar2->hide();
        s.services.dialogs->message(e.message(), ui::Buttons::Ok, ui::Icon::Critical);
        return;
    } catch (const std::exception& e) {
        ProgressBar2->hide();
        ui::showError(s.services.dialogs, db::errorText(e));
        return;
    }
    ProgressBar2->hide();
    s.services.dialogs->message(u"El Archivo ha sido guardado en "_s +
                                    QDir::toNativeSeparators(ruta),
                                ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
}

bool VentanaClasificacion::zonaVisible() const {
    // isHidden tells whether the frame itself was hidden. isVisible would also say no while the
    // window around it is not shown.
    return !Frame3->isHidden();
}

void VentanaClasificacion::Command7_Click() {
    const QString kind = Label16->text();
    // The kind is the text the summary left in Label16; when ofreceResumenZona refuses it, the
    // click does nothing and the frame stays as it was.
    if (!ofreceResumenZona(kind)) {
        return;
    }
    Frame3->show();
    ListView3->clearRows();
    // Under the button's guard: the frame shows the zones it could read.
    const auto filas = resumenZonaInfluencia(s.dbPal, Text6->text(), kind);
    for (const FilaZona& f : filas) {
        ListView3->addRow(f.zona, {f.zona, f.socios, f.marca});
    }
    ListView3->setFocus();
}

void VentanaClasificacion::Command8_Click() {
    Frame3->hide();
    ListView1->setFocus();
}

void VentanaClasificacion::BuscarAnilla() {
    buscarAnillaEnLista(s, ListView1, this);
}

// Fills the boxes from the race as stored now and keeps the result in resumen_ for the listing. It
// goes by seleccionConFilas_, which comes from cargar or from the previous listing, so it has to
// run before the next listing changes it.
void VentanaClasificacion::ResumenConcurso() {
    if (!seleccionConFilas_) {
        // Nothing to recompute from: the boxes keep the last run's values.
        if (Text4->text() != u"1") {
            nombclub.clear();
        }
        return;
    }
    const Resumen r = resumirConcurso(leerResumen(s.dbPal, wcodig), wcodig, conf_.confutm,
                                      s.campeonato.NSectorConcurso, g_);
    resumen_ = r;
    Text1->setText(r.Text1);
    Text2->setText(r.Text2);
    Text3->setText(r.Text3);
    Text4->setText(r.Text4);
    Text5->setText(r.Text5);
    Text13->setText(r.Text13);
    Text6->setText(r.Text6);
    Text7->setText(r.Text7);
    Label13->setText(r.Label13);
    Text11->setText(r.Text11);
    // Label16 and Label18 are optional in the result; when one is not given, the label keeps its
    // earlier text.
    if (r.Label16) {
        Label16->setText(*r.Label16);
    }
    if (r.Label18) {
        Label18->setText(*r.Label18);
    }
    if (g_ == Generacion::Actual) {
        Label17->setText(r.Label17);
    }
    Text8->setText(r.Text8);
    Text9->setText(r.Text9);
    Text10->setText(r.Text10);
    if (r.nombclub) {
        nombclub = *r.nombclub;
    }
    // Puts the name in force into the kept summary, also when this run gave none and the earlier
    // one still holds.
    resumen_.nombclub = nombclub;
}

// Reads the race, has listarClasificacion work out the places, and puts the finished rows into the
// list. Both starts call it after ResumenConcurso and with ejecutando_ set.
void VentanaClasificacion::ListarClasificacion(Variante v) {
    // ResumenConcurso has just written Label17, so this text has to be set after it.
    if (v == Variante::Sectores && conf_.ano > 2021) {
        Label17->setText(u"Nº de Sector = "_s + QString::number(s.campeonato.NSectorConcurso));
    }
    // The window and its progress are painted before the race is read: a
    // large race takes seconds to read, list and show.
    Frame1->show();
    // A range of 0 to 0 makes the bar show activity without a percentage, as the number of rows is
    // not known yet.
    ProgressBar1->setRange(0, 0);
    // Leaves out the user's input, so no click can start something else halfway. Timer ticks can
    // still arrive, which is what ejecutando_ is for.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const DatosCarrera d = leerCarrera(s.dbPal, wcodig);
    // Decides whether the next ResumenConcurso recomputes or keeps the boxes. For a race read as
    // empty, the list also keeps the rows it had.
    seleccionConFilas_ = !d.filas.empty();
    if (!d.filas.empty()) {
        // The listing, then the rows put into the list.
        const int n = static_cast<int>(d.filas.size());
        // The two passes share the bar: with 300 rows the range is 0 to 601, the listing takes the
        // first 300 and placing the rows goes on from 301 to 600.
        ProgressBar1->setRange(0, 2 * n + 1);
        ProgressBar1->setValue(0);
        ListView1->clearRows();
        repaint();
        EntradaListado e;
        e.variante = v;
        e.clase = clase_;
        e.wnasofe = resumen_.wnasofe;
        e.wpalomas = resumen_.wpalomas;
        e.wciento = resumen_.wciento;
        e.ano = conf_.ano;
        e.comunidad = conf_.comunidad;
        e.zczs = conf_.zczs;
        e.ponerPuntos = Puntos1->isChecked();
        e.sector = s.campeonato.NSectorConcurso;
        if (v == Variante::Brezalia) {
            // Before 2022 nothing sets the shared sector for this window: the
            // race's own sector holds, 1 when it has none.
            if (conf_.ano < 2022) {
                e.sector = flight::numeroSector(d.nsector);
            }
            // A race without a coefficient counts with 1, which leaves a product unchanged.
            e.coef = d.coef.isNull() || !d.coef.isValid() ? 1.0 : d.coef.toDouble();
        }
        // Repaints about a hundred times a pass: 2500 rows give a step of 25. Below 100 rows the
        // division gives 0, and the minimum of 1 keeps the remainder below from dividing by zero.
        const int paso = std::max(1, static_cast<int>(d.filas.size()) / 100);
        const Listado l = listarClasificacion(e, d, [this, paso](int i) {
            if (i % paso == 0) {
                ProgressBar1->setValue(i);
                ProgressBar1->repaint();
            }
        });
        // The summary was built before this distance was known, so the listing adds it afterwards.
        resumen_.wdistancia = l.wdistancia;
        // The list is not painted while rows and widths change. Updates have to be switched on
        // again afterwards, or it would stay blank.
        ListView1->setUpdatesEnabled(false);
        QList<ui::ListView::NewRow> filas;
        filas.reserve(static_cast<qsizetype>(l.filas.size()));
        int puestas = 0;
        for (const FilaListada& f : l.filas) {
            filas.append({QString::number(f.lugar), f.columnas});
            if (++puestas % paso == 0) {
                ProgressBar1->setValue(n + puestas);
                ProgressBar1->repaint();
            }
        }
        // Added in one call instead of row by row, with the place as each row's key.
        ListView1->addRows(filas);
        ajustarColumnas(ListView1);
        ListView1->setUpdatesEnabled(true);
    }
    Frame1->hide();
    // Also ends the automatic start when there was nothing to list; otherwise the next tick would
    // read the race again.
    Timer1->stop();
    if (g_ == Generacion::Actual) {
        if (ListView1->rowCount() > 0) {
            Command7->setEnabled(true);
        } else if (v == Variante::Brezalia) {
            Command7->setEnabled(false);
        }
    }
}

bool VentanaClasificacion::eventFilter(QObject* o, QEvent* e) {
    // Keys, clicks and boxes left are the user's actions: under the guard.
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool VentanaClasificacion::filtrar(QObject* o, QEvent* e) {
    // Unhandled, Escape would reach the dialog and close it. Here it only returns to the main
    // list, and true marks the key as used up.
    if (o == ListView2 && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        ListView1->setFocus();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

Clasifg14::Clasifg14(ProgramState& state, QWidget* parent)
    : VentanaClasificacion(state, Generacion::Actual, parent) {
    // The object name is set after the base constructor has built and loaded the window, so
    // nothing in there can rely on it.
    setObjectName(QString(Nombre));
}

Clasifg::Clasifg(ProgramState& state, QWidget* parent)
    : VentanaClasificacion(state, Generacion::Antigua, parent) {
    setObjectName(QString(Nombre));
}

} // namespace clasifgeneral
