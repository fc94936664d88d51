/*
 * Builds the import window and carries a chosen file from the list through preview to storage.
 * elegirEntrada recognises the entry, empties what the file before left, records the new file in
 * previa_ and shows its rows, and some kinds are imported there without waiting for "Grabar".
 * Command4_Click later works from previa_ and not from the list's current entry, so moving the
 * selection does not change what is stored. peticion joins that file to the switches as they stand
 * at that moment. Rows sit either in ListView1 or in ListaConcurso, and mostrarFilasConcurso
 * decides which is on view.
 */
#include "exchange/clubimport/IdatosTir.h"

#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/importacion/VentanaFichero.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/fs/PathResolver.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace clubimport {

namespace {

using importacion::Cen, importacion::Der, importacion::Izq;

// The list's columns of each kind, widths in twips.
QList<ui::ListColumn> columnasDe(Clase c) {
    // Rows are added by position, without column names, so the order here has to match the order
    // in which each kind's preview gives its values. Kinds that are not previewed in a table fall
    // to the empty default, and elegirEntrada does not ask for their columns.
    switch (c) {
    case Clase::Socios:
        return {{u"N\u00ba"_s, 400, Izq}, {u"licconc"_s, 1200, Der},  {u"Licreg"_s, 1200, Der},
                {u"LicNac"_s, 1200, Der}, {u"socio"_s, 4050.01, Izq}, {u"Club"_s, 550.15, Der},
                {u"DNI"_s, 1200, Der},    {u"FeNac"_s, 1100, Der},    {u"Sexo"_s, 500.01, Cen},
                {u"Catg"_s, 500, Cen},    {u"Ord"_s, 1050, Der},      {u"Abscisa"_s, 1000, Der},
                {u"Huso"_s, 400, Cen},    {u"Ta"_s, 500, Cen},        {u"L2"_s, 1200, Der}};
    case Clase::Tanden:
        return {{u"N\u00ba"_s, 400, Izq}, {u"Lconc"_s, 1200, Der}, {u"Nombre"_s, 4050, Izq},
                {u"Club"_s, 550, Der},    {u"Ta"_s, 500, Cen},     {u"Notanden"_s, 4050, Izq},
                {u"LGrab"_s, 1200, Der},  {u"Lcon2"_s, 1200, Der}};
    case Clase::Palomas:
        return {{u"N\u00ba"_s, 500.5995, Izq},      {u"Anilla"_s, 1000.0631, Izq},
                {u"Licen"_s, 1110.1576, Izq},       {u"Socio"_s, 3440.1263, Izq},
                {u"Club"_s, 600.378, Izq},          {u"Sexo"_s, 1000.0631, Der},
                {u"Color\u00ba"_s, 2000.3782, Izq}, {u"Pais"_s, 700.1576, Izq},
                {u"Chip"_s, 1200.0947, Izq},        {u"Licreg"_s, 1110.1576, Der},
                {u"Licnac"_s, 1110.1576, Der},      {u"Socio2"_s, 1110.1576, Der},
                {u"Dni"_s, 1200.9066, Cen}};
    case Clase::PalomasCsv:
        return {{u"Club\u00ba"_s, 500.5995, Izq},   {u"Licencia"_s, 1000.0631, Izq},
                {u"Anilla"_s, 1110.1576, Izq},      {u"Socio"_s, 3440.1263, Izq},
                {u"Club"_s, 600.378, Izq},          {u"Sexo"_s, 1000.0631, Der},
                {u"Color\u00ba"_s, 2000.3782, Izq}, {u"Pais"_s, 700.1576, Izq},
                {u"Chip"_s, 1200.0947, Izq}};
    case Clase::Concurso:
        return {
            {u"Anilla"_s, 1100.8, Izq},  {u"Licconc"_s, 1100.15, Der}, {u"Nombre"_s, 3800.01, Izq},
            {u"Club"_s, 550.1, Der},     {u"Hora"_s, 1200.8, Cen},     {u"Di"_s, 400.15, Cen},
            {u"Rossor"_s, 1100.8, Izq},  {u"Dev"_s, 600.01, Cen},      {u"Distancia"_s, 900.8, Cen},
            {u"TReal"_s, 1050.15, Cen},  {u"Veloc"_s, 1000.01, Cen},   {u"licreg"_s, 1050.56, Cen},
            {u"licnac"_s, 1050.56, Cen}, {u"Dni"_s, 1200.01, Izq}};
    case Clase::PlanVuelo:
        return {{u"Codigo"_s, 1020.9607, Izq},
                {u"Nombre"_s, 3500, Izq},
                {u"Provincia"_s, 2400.0633, Izq},
                {u"Enceste"_s, 1050.0633, Cen},
                {u"Suelta"_s, 1050.0633, Cen},
                {u"NRS"_s, 500.9449, Cen},
                {u"A/J"_s, 500, Cen},
                {u"Campto"_s, 500.9449, Cen},
                {u"Ordenada"_s, 1180.9135, Der},
                {u"Abscisa"_s, 1169.5749, Der},
                {u"Huso"_s, 450.1418, Cen},
                {u"Dias"_s, 600.9449, Cen},
                {u"Amanecer"_s, 700.9449, Cen},
                {u"Atercecer"_s, 700.9449, Cen},
                {u"%"_s, 700.9449, Cen}};
    case Clase::Registro:
        return {{u"N\u00ba"_s, 500.1576, Izq},       {u"Licen"_s, 1100.1576, Der},
                {u"Nombre"_s, 3400.1893, Izq},       {u"Club"_s, 700.0317, Cen},
                {u"RegistroClub"_s, 1700.0317, Izq}, {u"Categ"_s, 800.0316, Cen},
                {u"Sexo"_s, 800.0316, Cen},          {u"Poblacion"_s, 2200.0316, Izq},
                {u"Ordenada"_s, 1200.1733, Der},     {u"Abscisa"_s, 1100.1733, Izq},
                {u"Huso"_s, 400.1733, Cen},          {u"RegistroSocio"_s, 1700.1733, Izq}};
    default:
        return {};
    }
}

} // namespace

// The widgets come first, then the connections, then the load. listarOrigen writes to Label1,
// List1, ListView1 and Text1 and may raise a notice, so it has to run after all of them exist.
IdatosTir::IdatosTir(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar datos desde fichero"_s);

    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);

    auto* izquierda = new QVBoxLayout;
    arriba->addLayout(izquierda);
    const importacion::ListaFicheros ficheros =
        importacion::listaFicheros(this, izquierda, QString(), 5, 2800);
    Label1 = ficheros.Label1;
    List1 = ficheros.List1;
    QLabel* Label2 = ui::label(this, u"Origen de los Datos"_s, u"Label2"_s);
    Combo1 = ui::comboBox(this, u"Combo1"_s);
    Combo1->addItems({u"A:"_s, u"D:"_s, u"E:"_s, u"F:"_s, u"G:"_s, u"H:"_s, u"I:"_s, u"C:"_s});
    Label2->setBuddy(Combo1);
    izquierda->addWidget(Label2);
    izquierda->addWidget(Combo1);
    izquierda->addStretch(1);

    auto* medio = new QVBoxLayout;
    arriba->addLayout(medio);
    Label11 = ui::label(this, QString(), u"Label11"_s);
    Check1 = importacion::casillaComa(this, s);
    Check2 = ui::checkBox(this, u"Importar Prescinto"_s, u"Check2"_s);
    Check3 = ui::checkBox(this, u"Cambiar LicConc por Licreg con Letra"_s, u"Check3"_s);
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, Check1, Check2, Check3}) {
        medio->addWidget(w);
        ui::keepRoom(w);
    }
    // Hidden until mostrarClub finds a club whose type begins with "C". peticion relies on this
    // explicit hide to ignore the tick.
    Check3->hide();
    Frame5 = ui::groupBox(this, u"Version"_s, u"Frame5"_s);
    {
        auto* l = new QHBoxLayout(Frame5);
        Text10 = ui::shownBox(Frame5, u"Text10"_s);
        l->addWidget(Text10);
    }
    // Disabling the group disables Text10 inside it as well, so the box only displays. Code can
    // still set its text.
    Frame5->setEnabled(false);
    medio->addWidget(Frame5);
    medio->addWidget(marcoPalomas());

    // The race header.
    Frame6 = ui::groupBox(this, u"Concurso"_s, u"Frame6"_s);
    {
        auto* g = new QGridLayout(Frame6);
        const auto caja = [this](const char16_t* nombre) {
            return ui::shownBox(Frame6, QString::fromUtf16(nombre));
        };
        Text11 = caja(u"Text11");
        Text12 = caja(u"Text12");
        Text13 = caja(u"Text13");
        g->addWidget(Text11, 0, 0);
        g->addWidget(Text12, 0, 1, 1, 3);
        g->addWidget(Text13, 0, 4);
        g->addWidget(ui::label(Frame6,
                               u"Enceste                 Suelta                 Nasofe           "
                               u"Adujov            Club"_s,
                               u"Label7"_s),
                     1, 0, 1, 5);
        // The array holds the addresses of the member pointers, so the loop both creates each box
        // and stores it in its member. With i = 2 it creates "Text16", assigns it to Text16 and
        // puts it in row 2, column 2. The two arrays must keep the same order.
        QLineEdit** fila2[] = {&Text14, &Text15, &Text16, &Text17, &Text18};
        const char16_t* n2[] = {u"Text14", u"Text15", u"Text16", u"Text17", u"Text18"};
        for (int i = 0; i < 5; ++i) {
            *fila2[i] = caja(n2[i]);
            g->addWidget(*fila2[i], 2, i);
        }
        g->addWidget(ui::label(Frame6,
                               u"H Suelta              C Censo        Ordenada                 "
                               u"Abscisa                 Huso"_s,
                               u"Label9"_s),
                     3, 0, 1, 5);
        QLineEdit** fila3[] = {&Text19, &Text20, &Text21, &Text22, &Text23};
        const char16_t* n3[] = {u"Text19", u"Text20", u"Text21", u"Text22", u"Text23"};
        for (int i = 0; i < 5; ++i) {
            *fila3[i] = caja(n3[i]);
            g->addWidget(*fila3[i], 4, i);
        }
        g->addWidget(ui::label(Frame6, u"Dia de Conc"_s, u"Label10"_s), 5, 0);
        Text24 = caja(u"Text24");
        g->addWidget(Text24, 5, 1);
    }
    arriba->addWidget(Frame6, 1);
    ui::keepRoom(Frame6);
    Frame6->hide();

    // The member file's options, shown by "Grabar" on an older one.
    Frame1 = ui::groupBox(this, u"Opcion"_s, u"Frame1"_s);
    {
        auto* l = new QVBoxLayout(Frame1);
        Option1 = ui::radioButton(Frame1, u"Solo Coordenadas"_s, u"Option1"_s);
        Option2 = ui::radioButton(Frame1, u"Todos los Datos"_s, u"Option2"_s);
        Option3 = ui::radioButton(Frame1, u"Tanden"_s, u"Option3"_s);
        for (QRadioButton* o : {Option1, Option2, Option3})
            l->addWidget(o);
        // The choice "Aceptar" takes if the user changes nothing: Command5_Click then runs
        // ImportarSociosAntiguo.
        Option2->setChecked(true);
        auto* b = new QHBoxLayout;
        Command5 = ui::button(Frame1, u"Aceptar"_s, u"Command5"_s);
        Command6 = ui::button(Frame1, u"Cancelar"_s, u"Command6"_s);
        b->addWidget(Command5);
        b->addWidget(Command6);
        l->addLayout(b);
    }
    medio->addWidget(Frame1);
    medio->addStretch(1);
    ui::keepRoom(Frame1);
    Frame1->hide();

    Frame4 = ui::groupBox(this, QString(), u"Frame4"_s);
    {
        auto* l = new QVBoxLayout(Frame4);
        ListView1 = new ui::ListView(Frame4);
        ListView1->setObjectName(u"ListView1"_s);
        l->addWidget(ListView1);
        // A race file's rows, read from the file as they are shown: a
        // season's file holds a million.
        ListaConcurso = new ui::ModelListView(Frame4);
        ListaConcurso->setObjectName(u"ListaConcurso"_s);
        ListaConcurso->hide();
        l->addWidget(ListaConcurso);
    }
    raiz->addWidget(Frame4, 1);

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    const importacion::PieImportacion p = importacion::pieImportacion(this, pie, s);
    Text1 = p.Text1;
    ProgressBar1 = p.ProgressBar1;
    Command4 = p.Command4;
    Command2 = p.Command2;
    // vaciarPrevia writes to the import's counters and to Label8 for every file it clears, so they
    // must be built before an entry can be chosen.
    construirFrame3();

    ui::Dialogs* d = s.services.dialogs;
    // In a QDialog an auto-default button answers Enter, which here has to choose the entry in the
    // list. The loop reaches only buttons that already exist, so it stays below the code that
    // creates them.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command4, d, [this] { Command4_Click(); });
    ui::onClicked(Command5, d, [this] { Command5_Click(); });
    ui::onClicked(Command6, d, [this] {
        Frame1->hide();
        List1->setFocus();
    });
    // activated fires only on a choice by the user, and also when the same drive is picked again,
    // so the dialog can be reopened without changing drive. Setting the index from code does not
    // trigger it.
    connect(Combo1, &QComboBox::activated, this,
            [this, d] { ui::guard(d, [this] { Combo1_Click(); }); });
    importacion::alElegirFichero(
        s, List1, Text1, [this](bool dobleClic) { dobleClic ? List1_DblClick() : List1_Enter(); });
    // A single click previews nothing. It only removes the status text, which belonged to the file
    // handled before.
    connect(List1, &QListWidget::itemClicked, this, [this] {
        Text1->clear();
        Text1->hide();
    });

    const QList<QWidget*> orden{List1,   Combo1,   Check1,   Check2,    Check3,   Option1, Option2,
                                Option3, Command5, Command6, ListView1, Command4, Command2};
    // Each call links one pair, so the focus order is the order of the list above. A new control
    // needs its place there.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    ui::FormBehaviour::install(this);

    // The load.
    ProgressBar1->hide();
    Text1->hide();
    listarOrigen();
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(10500));
}

// ---- Services of the imports

QString IdatosTir::coma(const QString& numero) const {
    return intercambio::coma(numero, Check1->isChecked());
}

void IdatosTir::ArchivoAbrir() {
    // The drive entry only says where the dialog starts.
    const QString ruta =
        s.services.dialogs->openFile(u"Abrir"_s, u"Todos los archivos (*.Tir)|*.Tir"_s,
                                     s.files().resolve(Combo1->currentText()));
    if (ruta.isEmpty())
        return;
    // The path goes to both RutaFichero and FicheroImportar, while TituloFichero holds the title
    // that Combo1_Click shows in the list.
    s.RutaFichero = ruta;
    s.TituloFichero = fs::fileTitle(ruta);
    s.FicheroImportar = ruta;
}

// The file part comes from previa_, fixed when the entry was previewed, but the switches are read
// now. A box ticked between the preview and "Grabar" therefore counts for the import.
Peticion IdatosTir::peticion() const {
    Peticion p;
    p.ruta = previa_.ruta;
    p.entrada = previa_.entrada;
    p.origen = Combo1->currentText();
    p.coma = Check1->isChecked();
    p.prescinto = Check2->isChecked();
    // isHidden tells only whether the box itself was hidden, whereas isVisible would also be false
    // while the window is not on screen. A tick left from an earlier club is ignored once the box
    // is hidden.
    p.letra = !Check3->isHidden() && Check3->isChecked();
    p.dcomp = previa_.dcomp;
    return p;
}

// The callback holds the window's pointer, so it must not be kept or called after the window is
// gone.
Progreso IdatosTir::progreso() {
    return [this](qsizetype hecho, qsizetype total) { ui::advance(ProgressBar1, hecho, total); };
}

QString IdatosTir::entrada() const {
    return importacion::entradaElegida(List1);
}

void IdatosTir::anadirEntrada(const QString& nombre, const QString& ruta) {
    // Passing List1 to the constructor appends the item and gives the list its ownership, so
    // nothing here deletes it. The path travels in UserRole because the text is just the name
    // shown.
    auto* i = new QListWidgetItem(nombre, List1);
    i->setData(Qt::UserRole, ruta);
}

// Without a current item the path is empty. An entry "SOCIOS23T.TIR" that carries no path, with
// "A:" in Combo1, gives "A:/SOCIOS23T.TIR".
QString IdatosTir::rutaEntrada() const {
    const QListWidgetItem* i = List1->currentItem();
    if (!i)
        return {};
    const QString ruta = i->data(Qt::UserRole).toString();
    // An entry without its path is a name in the source's folder.
    return ruta.isEmpty() ? Combo1->currentText() + u'/' + i->text() : ruta;
}

void IdatosTir::avisar(const QStringList& avisos) {
    for (const QString& a : avisos)
        s.services.dialogs->aviso(a);
}

// ---- The source

void IdatosTir::listarOrigen() {
    ListView1->clearRows();
    const QString origen = Combo1->currentText();
    Label1->setText(u"Ficheros en "_s + origen.left(1));
    List1->clear();
    const fs::Files& f = s.files();
    // The label and the empty list are already in place when the folder turns out to be absent, so
    // the window shows the new source with no files left from another.
    if (!f.folderExists(origen)) {
        s.services.dialogs->aviso(QString::fromUtf16(kNoExisten));
        return;
    }
    for (const QString& nombre : f.list(origen, u"*.TIR"_s))
        anadirEntrada(nombre, origen + u'/' + nombre);
    // Row 0 is selected only when there is one, and selecting it does not preview it. The status
    // text is cleared afterwards.
    if (List1->count() > 0) {
        List1->setCurrentRow(0);
        Text1->clear();
        Text1->hide();
    }
}

void IdatosTir::Combo1_Click() {
    // The setting can only tick the box. When it is off, a tick the user made stays.
    if (db::fieldOrEmpty(s.rsConfig, u"confcoma"_s).toBool())
        Check1->setChecked(true);
    // Unlike listarOrigen, this does not list the drive's folder: the list is emptied and ends
    // with the single entry added below.
    List1->clear();
    Label1->setText(u"Ficheros en "_s + Combo1->currentText().left(1));
    ArchivoAbrir();
    // The entry keeps the dialog's whole path, whatever the drive: that file
    // is the one previewed and stored.
    anadirEntrada(s.TituloFichero, s.RutaFichero);
    List1->setCurrentRow(0);
}

// ---- The choice of a file

void IdatosTir::List1_DblClick() {
    elegirEntrada(true);
}

void IdatosTir::List1_Enter() {
    elegirEntrada(false);
}

void IdatosTir::mostrarClub(const QString& codigo) {
    QString ntipo;
    // The code is bound as a parameter. When no club has it, ntipo stays empty, which clears
    // Label11 and hides Check3.
    db::Reader club = s.dbPal.read(u"select ntipo from club where ccodigo = ?"_s, {codigo});
    if (club.next())
        ntipo = club.text(u"ntipo"_s).trimmed();
    Label11->setText(ntipo);
    const bool sede = ntipo.startsWith(u'C');
    Check3->setVisible(sede);
    // The tick is set again from the configuration for each file of such a club, so a change made
    // by hand lasts only until the next file is chosen.
    if (sede)
        Check3->setChecked(db::textOrEmpty(s.rsConfig, u"letral"_s) == u"S"_s);
}

// Must run before the rows are shown. The columns are also kept in columnas_, because
// mostrarFilasConcurso gives the same set to ListaConcurso later. Ending with no model brings
// ListView1 back on view.
void IdatosTir::columnas(const QList<ui::ListColumn>& cols) {
    ListView1->clearRows();
    ListView1->setColumns(cols);
    columnas_ = cols;
    mostrarFilasConcurso({});
}

void IdatosTir::mostrarFilasConcurso(std::shared_ptr<formatos::FilasConcurso> filas) {
    // A Qt view does not own its model, so filasConcurso_ keeps it alive. The view is given the
    // new model first, and only then does the move release the old one, which would otherwise be
    // destroyed while still attached. filas.get() also has to be read before the move empties
    // filas.
    ListaConcurso->setModel(filas.get());
    filasConcurso_ = std::move(filas);
    // The two visibility calls are opposites, so exactly one of the lists is shown, even when the
    // model has no rows.
    ListaConcurso->setVisible(filasConcurso_ != nullptr);
    ListView1->setVisible(filasConcurso_ == nullptr);
    if (!filasConcurso_)
        return;
    importacion::ponerFilas(*ListaConcurso, *filasConcurso_, columnas_);
}

// Puts a preview on screen. Ready-made rows go to ListView1, while a model goes to ListaConcurso
// and takes its place. Focus moves only to a list that has rows, and "Grabar" follows what the
// preview allows.
void IdatosTir::mostrar(const Vista& v, bool ordenar) {
    Q_UNUSED(ordenar);
    QList<ui::ListView::NewRow> filas;
    filas.reserve(v.filas.size());
    for (const Fila& f : v.filas)
        filas.append({f.clave, f.columnas});
    ListView1->addRows(filas);
    if (!v.filas.isEmpty())
        ListView1->setFocus();
    // The rows read from the file as the list shows them.
    if (v.modelo) {
        mostrarFilasConcurso(v.modelo);
        if (v.modelo->rowCount() > 0)
            ListaConcurso->setFocus();
    }
    Command4->setEnabled(v.grabar);
}

// elegirEntrada calls this before it reads the new file, so a refusal cannot leave older rows
// beside the new name. previa_ is not touched here; the caller replaces it.
void IdatosTir::vaciarPrevia() {
    Frame6->hide();
    for (QLineEdit* t : {Text10, Text11, Text12, Text13, Text14, Text15, Text16, Text17, Text18,
                         Text19, Text20, Text21, Text22, Text23, Text24})
        t->clear();
    // The counters go back to "0", while the header boxes above become blank.
    for (QLineEdit* t : {Text4, Text5, Text6, Text7, Text8, Text9})
        t->setText(u"0"_s);
    Label8->setText(u"Concepto"_s);
    ListView1->clearRows();
    mostrarFilasConcurso({});
    Text1->clear();
    Text1->hide();
    Command4->setEnabled(false);
    dcomp.clear();
}

// Needs FicheroImportar and previa_.entrada already set, as elegirEntrada does.
void IdatosTir::VerFicheroConcurso() {
    const VistaConcurso v =
        abrirConcurso(s.files().resolve(s.FicheroImportar), previa_.entrada, progreso());
    // A refused file shows no race.
    if (!v.cabecera && (!v.modelo || v.modelo->rowCount() == 0))
        Frame6->hide();
    if (v.cabecera) {
        const Cabecera& c = *v.cabecera;
        // Pairs each box with its header value. Text13 gets none here and stays as vaciarPrevia
        // left it, and Text10 takes the version.
        const std::pair<QLineEdit*, QString> cajas[] = {
            {Text11, c.codigo},  {Text12, c.nombre},   {Text14, c.enceste}, {Text15, c.fecha},
            {Text16, c.nasofe},  {Text17, c.adujov},   {Text18, c.club},    {Text19, c.suelta},
            {Text20, c.concens}, {Text21, c.ordenada}, {Text22, c.abcisa},  {Text23, c.huso},
            {Text24, c.dias},    {Text10, c.version}};
        for (const auto& [caja, valor] : cajas) {
            caja->setText(valor);
            // With the cursor at the start, a value wider than its box shows its beginning and not
            // its end.
            caja->setCursorPosition(0);
        }
    }
    dcomp = v.dcomp;
    // Command4_Click chooses between the two race imports by this word, and peticion hands it on.
    previa_.dcomp = v.dcomp;
    // mostrar sets "Grabar" from v.grabar alone, so the stricter test on the race code has to come
    // after it.
    mostrar(v, true);
    // Without a race code the file cannot be stored, whatever its rows.
    Command4->setEnabled(v.grabar && !Text11->text().isEmpty());
    avisar(v.avisos);
}

// Takes an entry from its name to its preview. An entry that is refused or of no kind returns
// before vaciarPrevia, so the file previewed earlier stays on view and "Grabar" still acts on it.
void IdatosTir::elegirEntrada(bool dobleClic) {
    const QString nombre = entrada();
    const Eleccion e = elegir(nombre, dobleClic);
    Text1->clear();
    Text1->hide();
    if (e.noValido) {
        s.services.dialogs->aviso(QString::fromUtf16(kNoValido));
        List1->setFocus();
        return;
    }
    if (e.clase == Clase::Ninguna)
        return;
    vaciarPrevia();
    const QString ruta = rutaEntrada();
    // The path is checked before any reading. A non-empty answer is the reason shown to the user,
    // and by then the earlier preview has already been cleared.
    if (const QString por = s.files().paths().whyUnresolved(ruta); !por.isEmpty()) {
        // "Grabar" has no file to act on.
        previa_ = {};
        s.services.dialogs->aviso(por);
        List1->setFocus();
        return;
    }
    s.RutaFichero = ruta;
    s.FicheroImportar = ruta;
    // Set before the switch because ImportarPalomas and ImportarClubes may run inside it and take
    // their file from here through peticion. The last three values start blank, and the branches
    // fill in those that apply.
    previa_ = {e.clase, nombre, ruta, QString(), false, 0};
    Command4->setEnabled(false);
    // The kinds named here call mostrarClub even without a club code, so the club type and the
    // letter box are worked out again for them. Other kinds without a code leave both as they
    // were.
    if (!e.club.isEmpty() || e.clase == Clase::Socios || e.clase == Clase::Tanden ||
        e.clase == Clase::Palomas || e.clase == Clase::PalomasCsv || e.clase == Clase::Concurso)
        mostrarClub(e.club);
    if (!e.marco.isEmpty())
        Frame4->setTitle(e.marco);
    const QString fichero = s.files().resolve(ruta);
    const QString version = s.VersionPrograma;
    // Lives until the method returns, so it also covers an import started from within the switch.
    ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    switch (e.clase) {
    case Clase::Socios:
    case Clase::Tanden: {
        columnas(columnasDe(e.clase));
        const Vista v = e.clase == Clase::Socios ? abrirSocios(fichero, version)
                                                 : abrirTanden(fichero, version);
        Text10->setText(v.sello);
        // Remembered for "Grabar", which offers the choices of Frame1 for an older file.
        previa_.antigua = v.antigua;
        mostrar(v, false);
        avisar(v.avisos);
        break;
    }
    case Clase::Palomas:
    case Clase::PalomasCsv: {
        columnas(columnasDe(e.clase));
        const Vista v =
            e.clase == Clase::Palomas ? abrirPalomas(fichero, version) : abrirPalomasCsv(fichero);
        if (e.clase == Clase::Palomas)
            Text10->setText(v.sello);
        mostrar(v, false);
        avisar(v.avisos);
        // An import that follows the preview at once starts only if the preview raised no notice.
        // Otherwise the rows stay on view and the user decides.
        if (e.enSeguida && v.avisos.isEmpty()) {
            Text1->clear();
            ImportarPalomas(peticion());
        }
        break;
    }
    case Clase::Concurso:
        // Shown before the file is read; VerFicheroConcurso hides it again when there is neither a
        // header nor any row.
        Frame6->show();
        columnas(columnasDe(e.clase));
        VerFicheroConcurso();
        break;
    case Clase::PlanVuelo: {
        Frame5->setTitle(u"A\u00f1o"_s);
        columnas(columnasDe(e.clase));
        std::function<QString(const QString&)> c;
        // c stays an empty function unless the box is ticked, so the preview gets a conversion
        // only when one was asked for.
        if (Check1->isChecked())
            c = [this](const QString& t) { return coma(t); };
        const Vista v = abrirPlanVuelo(fichero, s.SeparadorFecha, c);
        if (!v.sello.isEmpty())
            Text10->setText(v.sello);
        mostrar(v, false);
        avisar(v.avisos);
        Text1->setText(u"Proceso Terminado"_s + formatos::lineasCortas(v.cortas));
        Text1->show();
        break;
    }
    // This kind has no preview: choosing the entry imports it, without "Grabar".
    case Clase::Club:
        ImportarClubes(peticion());
        break;
    case Clase::Registro: {
        columnas(columnasDe(e.clase));
        const Vista v = abrirRegistros(fichero);
        previa_.cortas = v.cortas;
        mostrar(v, false);
        avisar(v.avisos);
        Text1->setText(u"Proceso Terminado"_s + formatos::lineasCortas(v.cortas));
        Text1->show();
        break;
    }
    // Nothing is listed for these two. Choosing the entry only enables "Grabar", which runs the
    // import.
    case Clase::PalClub:
    case Clase::DatConc:
        Command4->setEnabled(true);
        break;
    case Clase::Ninguna:
        break;
    }
}

// ---- "Grabar"

void IdatosTir::Command4_Click() {
    const Peticion p = peticion();
    // The kind is worked out again from the entry's name and is not taken from previa_.clase.
    switch (claseGrabar(previa_.entrada)) {
    case Clase::Socios:
        Frame4->setTitle(u"Fichero de Socios"_s);
        // The import stops here and Command5_Click resumes it once an option is accepted. With
        // confano at 2014 the options appear; at 2015 a file not marked older is imported
        // directly. A value that is not a number reads as 0 and so shows the options.
        if (previa_.antigua || db::fieldOrEmpty(s.rsConfig, u"confano"_s).toInt() <= 2014) {
            Frame1->show();
            Command5->setFocus();
            return;
        }
        ImportarSocios(p);
        break;
    case Clase::Tanden:
        Frame4->setTitle(u"Fichero de Socios"_s);
        // With confano at 2014 or below this button imports no pairs.
        if (db::fieldOrEmpty(s.rsConfig, u"confano"_s).toInt() > 2014)
            ImportarTanden(p);
        break;
    case Clase::Palomas:
        ImportarPalomas(p);
        break;
    case Clase::Concurso:
        // This exact word selects the import for the other ring layout; any other value, including
        // none, takes ImportarConcursoAnilla10.
        if (previa_.dcomp == u"Comprobacio"_s)
            ImportarConcursoAnilla12(p);
        else
            ImportarConcursoAnilla10(p);
        break;
    case Clase::PlanVuelo:
        ImportarPlanVuelo(p);
        break;
    case Clase::Registro:
        GrabarRegistros();
        break;
    case Clase::PalClub:
        ImportarPalClub(p);
        break;
    case Clase::DatConc:
        ImportarDatConc(p);
        break;
    default:
        break;
    }
}

void IdatosTir::Command5_Click() {
    // The request is built again at "Aceptar", so switches changed while the options were on view
    // are respected.
    const Peticion p = peticion();
    Frame1->hide();
    if (Option1->isChecked())
        ImportarCoordenadas(p);
    else if (Option2->isChecked())
        ImportarSociosAntiguo(p);
    else if (Option3->isChecked())
        ImportarTanden(p);
}

// Stores the registry rows on view after a confirmation. The local shared pointer keeps the model
// alive to the end, even if the window's own pointer is replaced meanwhile.
void IdatosTir::GrabarRegistros() {
    Text1->clear();
    // The rows listed are read from the file again as they are written.
    const std::shared_ptr<formatos::FilasConcurso> filas = filasConcurso_;
    // Without rows there is no question and no write. This also guarantees that the last row
    // selected at the end exists.
    if (!filas || filas->rowCount() == 0)
        return;
    if (s.services.dialogs->message(QString::fromUtf16(kPreguntaRegistros), ui::Buttons::YesNo,
                                    ui::Icon::Question, u"Aviso"_s) != ui::Answer::Yes)
        return;
    // Declared outside the block so that the busy state ends before the error or the result is
    // shown.
    Grabacion g;
    {
        ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
        g = grabarRegistros(s.dbPal, *filas, progreso());
    }
    // After an error "Grabar" stays enabled and the same rows can be tried again. After a success
    // it is disabled, so they are not stored twice by a second click.
    if (!g.error.isEmpty()) {
        s.services.dialogs->message(g.error, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    // Three members stored give "3 Socios", followed by the note on short lines counted when the
    // file was previewed.
    Text1->setText(QString::number(g.socios) + u" Socios"_s +
                   formatos::lineasCortas(previa_.cortas));
    Text1->show();
    Command4->setEnabled(false);
    ListaConcurso->setCurrentIndex(filas->index(filas->rowCount() - 1, 0));
    ListaConcurso->setFocus();
}

} // namespace clubimport
