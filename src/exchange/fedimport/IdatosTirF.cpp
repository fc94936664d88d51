/*
 * Builds the import dialog, lets the user choose a file and an entry of it, previews the entry and
 * starts the procedure that the selected option calls for. The class that nombreFichero finds in
 * the entry's name decides which frames and columns appear, and a double click usually prepares
 * more than a plain choice. Procedures run through correr, or through listar when their rows can
 * be stored later. listado_ remembers which listing is on screen and tells Command4_Click what to
 * store. Since columnas resets it, columns have to be set before listar is called.
 */
#include "exchange/fedimport/IdatosTirF.h"

#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/importacion/VentanaFichero.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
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
using namespace importacion;

namespace fedimport {

namespace {

// The list's columns of each listing, widths in twips.
const QList<ui::ListColumn>& columnasSocios() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const QList<ui::ListColumn> c{
        {u"N\u00ba"_s, 300, Izq}, {u"licconc"_s, 1100, Der}, {u"Licreg"_s, 1100, Der},
        {u"LicNac"_s, 1100, Der}, {u"Socio"_s, 4050, Izq},   {u"Club"_s, 550, Der},
        {u"DNI"_s, 1200, Der},    {u"FeNac"_s, 1100, Der},   {u"Sexo"_s, 500, Cen},
        {u"Catg"_s, 500, Cen},    {u"Ord"_s, 1050, Der},     {u"Abscisa"_s, 1000, Der},
        {u"Huso"_s, 400, Cen},    {u"Ta"_s, 500, Cen},       {u"L2"_s, 1100, Der},
        {u"Z"_s, 350, Der}};
    return c;
}

// The same sixteen columns in the same order as columnasSocios, except that the last one is "*"
// instead of "Z"; the licence columns are slightly wider.
const QList<ui::ListColumn>& columnasCoordSocio() {
    static const QList<ui::ListColumn> c{
        {u"N\u00ba"_s, 300, Izq}, {u"licconc"_s, 1200, Der}, {u"Licreg"_s, 1200, Der},
        {u"LicNac"_s, 1200, Der}, {u"socio"_s, 4050, Izq},   {u"Club"_s, 550, Der},
        {u"DNI"_s, 1200, Der},    {u"FeNac"_s, 1100, Der},   {u"Sexo"_s, 500, Cen},
        {u"Catg"_s, 500, Cen},    {u"Ord"_s, 1050, Der},     {u"Abscisa"_s, 1000, Der},
        {u"Huso"_s, 400, Cen},    {u"Ta"_s, 500, Cen},       {u"L2"_s, 1200, Cen},
        {u"*"_s, 300, Cen}};
    return c;
}

const QList<ui::ListColumn>& columnasConcurso() {
    static const QList<ui::ListColumn> c{
        {u"licConc"_s, 1101, Izq},  {u"LicReg"_s, 1100, Der}, {u"Socio"_s, 3350, Izq},
        {u"Club"_s, 550, Der},      {u"Anilla"_s, 1100, Der}, {u"Hora"_s, 1201, Cen},
        {u"Di"_s, 400, Cen},        {u"Rossor"_s, 1101, Izq}, {u"Dev"_s, 600, Cen},
        {u"Distancia"_s, 901, Cen}, {u"TReal"_s, 1000, Cen},  {u"ZI"_s, 500, Cen},
        {u"Ap"_s, 401, Cen},        {u"ME"_s, 501, Cen},      {u"C"_s, 500, Izq},
        {u"G"_s, 500, Cen},         {u"R"_s, 300, Cen},       {u"CS"_s, 550, Cen},
        {u"LN"_s, 1050, Der},       {u"ZN"_s, 300, Cen}};
    return c;
}

// The comparison of a member file in region Kor.
const QList<ui::ListColumn>& columnasComparacion() {
    static const QList<ui::ListColumn> c{
        {u"licreg"_s, 799, Izq},  {u"Licnac"_s, 700, Der},   {u"socio"_s, 3540, Izq},
        {u"Club"_s, 700, Der},    {u"liregFed"_s, 799, Izq}, {u"LicnacF"_s, 700, Der},
        {u"socioF"_s, 3540, Izq}, {u"Clubf"_s, 2001, Izq},   {u"*"_s, 2001, Cen}};
    return c;
}

// An option of a group cleared: the group's buttons stand unselected.
void desmarcar(QRadioButton* opcion) {
    QButtonGroup* g = opcion->group();
    // Qt ignores setChecked(false) on the selected button of an exclusive group, so exclusivity is
    // lifted for the change. Without this the option would simply stay selected.
    if (g)
        g->setExclusive(false);
    opcion->setChecked(false);
    // Put back at once, or the next click would leave two options of the group selected.
    if (g)
        g->setExclusive(true);
}

// An explicit group provides checkedButton(), the buttonToggled signal and the exclusivity switch
// that desmarcar needs. The group belongs to padre and is deleted with it.
QButtonGroup* grupo(QObject* padre, std::initializer_list<QRadioButton*> opciones) {
    auto* g = new QButtonGroup(padre);
    for (QRadioButton* o : opciones)
        g->addButton(o);
    return g;
}

} // namespace

IdatosTirF::IdatosTirF(ProgramState& state, QWidget* parent) : QDialog(parent), s(state) {
    setObjectName(Nombre);
    setWindowTitle(u"Importar Datos desde Tirsel"_s);

    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);

    // The file, its source and the switches of the imports.
    auto* izquierda = new QVBoxLayout;
    arriba->addLayout(izquierda);
    List1 = importacion::listaFicheros(this, izquierda, u"Ficheros"_s, 3, 3000).List1;
    izquierda->addWidget(ui::label(this, u"Origen de los Datos"_s, u"Label2"_s));
    Command7 = ui::button(this, u"Buscar Ficheros"_s, u"Command7"_s);
    izquierda->addWidget(Command7);
    Check1 = importacion::casillaComa(this, s);
    Check2 = ui::checkBox(this, u"Poner Letra Colombodromo"_s, u"Check2"_s);
    Check3 = ui::checkBox(this, u"Control Censo"_s, u"Check3"_s);
    Check4 = ui::checkBox(this, u"Importar segun Zona del Socio"_s, u"Check4"_s);
    Command10 = ui::button(this, u"Poner lic Reg"_s, u"Command10"_s);
    Label11 = ui::label(this, QString(), u"Label11"_s);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Check1, Check2, Check3, Check4, Command10, Label11}) {
        izquierda->addWidget(w);
        ui::keepRoom(w);
    }
    izquierda->addStretch(1);

    // Creates the frames, options and groups used from here on, so it has to run before the layout
    // and the connections below.
    construirMarcos();
    // The race header beside the switches; the option frames in a row under
    // them, so that the whole fits a 1024 x 768 screen.
    arriba->addWidget(Frame2, 1);
    auto* marcos = new QHBoxLayout;
    raiz->addLayout(marcos);
    marcos->addWidget(Frame1);
    marcos->addWidget(Frame3);
    marcos->addWidget(Frame7);
    auto* pequenos = new QVBoxLayout;
    pequenos->addWidget(Frame6);
    pequenos->addWidget(Frame8);
    marcos->addLayout(pequenos);
    marcos->addStretch(1);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Frame1, Frame2, Frame3, Frame6, Frame7, Frame8}) {
        ui::keepRoom(w);
        // The frames start hidden; the functions that react to the chosen entry or option show the
        // ones needed.
        w->hide();
    }

    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    raiz->addWidget(ListView1, 1);
    ListaFilas = new ui::ModelListView(this);
    ListaFilas->setObjectName(u"ListaFilas"_s);
    ListaFilas->hide();
    raiz->addWidget(ListaFilas, 1);

    auto* pie = new QHBoxLayout;
    raiz->addLayout(pie);
    Label3 = ui::label(this, u"Palomas"_s, u"Label3"_s);
    Label7 = ui::label(this, u"Palomas Rep"_s, u"Label7"_s);
    Label10 = ui::label(this, u"Palomas Encestadas 0"_s, u"Label10"_s);
    for (QLabel* l : {Label3, Label7, Label10}) {
        pie->addWidget(l);
        ui::keepRoom(l);
        l->hide();
    }
    const importacion::PieImportacion p = importacion::pieImportacion(this, pie, s);
    Text1 = p.Text1;
    ProgressBar1 = p.ProgressBar1;
    ProgressBar1->hide();
    Command4 = p.Command4;
    Command2 = p.Command2;

    // These wait for an entry that needs them: Check2 for a member file whose club type begins
    // with C, Check3 and Check4 for a race, Command10 for members or a double-clicked pigeon
    // entry.
    Check2->hide();
    Check3->hide();
    Check4->hide();
    Command10->hide();

    ui::Dialogs* d = s.services.dialogs;
    // Buttons in a QDialog are autoDefault, so Enter in a text box could press one of them. The
    // search finds existing children only, which is why it comes after the last button is created.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    ui::onClicked(Command7, d, [this] { Command7_Click(); });
    ui::onClicked(Command1, d, [this] { Command1_Click(); });
    ui::onClicked(Command3, d, [this] { Command3_Click(); });
    ui::onClicked(Command5, d, [this] { Command5_Click(); });
    ui::onClicked(Command6, d, [this] { Command6_Click(); });
    ui::onClicked(Command4, d, [this] { Command4_Click(); });
    ui::onClicked(Command10, d, [this] { correr(&IdatosTirF::VerPalomasLicReg); });
    ui::onClicked(Command8, d, [this] { correr(&IdatosTirF::VerPalomasCambioClub); });
    ui::onClicked(Command9, d, [this] {
        Text7->clear();
        Frame3->hide();
    });
    // activated fires for a choice by the user and not for setCurrentText, so ponerCabecera and
    // vaciarConcurso can fill the box without Combo2_Click changing Check4.
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    importacion::alElegirFichero(
        s, List1, Text1, [this](bool dobleClic) { dobleClic ? List1_DblClick() : List1_Enter(); });

    // Selecting an option, by a click or from code, has its effect.
    const auto alElegir = [this](QButtonGroup* g, QRadioButton* o, std::function<void()> f) {
        // buttonToggled also fires for setChecked from code, which clicked does not. It fires for
        // the button being released too, hence the test of marcado: going from Option12 to
        // Option13 emits twice, and just the Option13 effect runs. Selecting an option that is
        // already selected emits nothing.
        connect(g, &QButtonGroup::buttonToggled, this, [o, f](QAbstractButton* b, bool marcado) {
            if (b == o && marcado)
                f();
        });
    };
    // Choosing this file type also settles the race option, so Command5_Click finds both of its
    // answers given.
    alElegir(GrupoArchivo, Option12, [this] {
        Option6->setChecked(true);
        Frame7->hide();
    });
    // This file type needs one more answer, with or without basketing, and Frame7 asks for it. Its
    // two options are shortcuts that select Option7 or Option19 in GrupoConcurso.
    alElegir(GrupoArchivo, Option13, [this] { Frame7->show(); });
    QButtonGroup* tipo = Option20->group();
    alElegir(tipo, Option20, [this] { Option7->setChecked(true); });
    alElegir(tipo, Option21, [this] { Option19->setChecked(true); });
    alElegir(GrupoConcurso, Option5, [this] {
        Frame6->show();
        Text16->setFocus();
    });

    const QList<QWidget*> orden{List1,     Command7,  Check1,     Check2,   Check3,  Check4,
                                Command10, Frame2,    Frame1,     Frame3,   Frame7,  Frame6,
                                Frame8,    ListView1, ListaFilas, Command4, Command2};
    // setTabOrder links one pair at a time, so the pairs must follow each other: seventeen widgets
    // give sixteen calls, the first from List1 to Command7.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);

    ui::FormBehaviour::install(this);

    // The load.
    Combo2->setCurrentText(QString());
    List1->clear();
    // With 1440 twips to the inch, 15000 by 10500 twips come to 1000 by 700 pixels at 96 dpi,
    // which stays within a 1024 x 768 screen.
    resize(ui::twipsToPixels(15000), ui::twipsToPixels(10500));
}

// Creates the frames and their contents and leaves their placing to the constructor. Each set of
// options gets its own group, so a choice in one set does not release the option selected in
// another.
void IdatosTirF::construirMarcos() {
    Frame1 = ui::groupBox(this, u"Opcion"_s, u"Frame1"_s);
    {
        auto* g = new QGridLayout(Frame1);
        Option2 = ui::radioButton(Frame1, u"Todos los Socios"_s, u"Option2"_s);
        Option1 = ui::radioButton(Frame1, u"Coordenadas"_s, u"Option1"_s);
        Option3 = ui::radioButton(Frame1, u"Act Club y FNac,Sexo,Minusv "_s, u"Option3"_s);
        Option4 = ui::radioButton(Frame1, u"Reloj y numero"_s, u"Option4"_s);
        Option8 = ui::radioButton(Frame1, u"Tanden"_s, u"Option8"_s);
        Option10 = ui::radioButton(Frame1, u"Datos Personales"_s, u"Option10"_s);
        Option16 = ui::radioButton(Frame1, u"Zona"_s, u"Option16"_s);
        grupo(this, {Option2, Option1, Option3, Option4, Option8, Option10, Option16});
        int n = 0;
        // Two options to a row: the first has n = 0 and goes to row 0, column 0, the seventh has n
        // = 6 and goes to row 3, column 0. That leaves row 4 free for the buttons; an eighth
        // option would still fit, a ninth would collide with them.
        for (QRadioButton* o : {Option2, Option1, Option3, Option4, Option8, Option10, Option16})
            g->addWidget(o, n / 2, n % 2), ++n;
        Command1 = ui::button(Frame1, u"Aceptar"_s, u"Command1"_s);
        Command3 = ui::button(Frame1, u"Cancelar"_s, u"Command3"_s);
        g->addWidget(Command1, 4, 0);
        g->addWidget(Command3, 4, 1);
        // With an option selected from the start, pressing "Aceptar" straight away takes the
        // ImportarSocios entry of Command1_Click.
        Option2->setChecked(true);
    }

    Frame2 = ui::groupBox(this, u"Categoria del Concurso"_s, u"Frame2"_s);
    construirCabecera(Frame2);

    Frame7 = ui::groupBox(this, u"Tipo de lmportacion"_s, u"Frame7"_s);
    {
        auto* v = new QVBoxLayout(Frame7);
        Option20 = ui::radioButton(Frame7, u"Sin Enceste"_s, u"Option20"_s);
        Option21 = ui::radioButton(Frame7, u"Con enceste"_s, u"Option21"_s);
        // Neither option is selected here, because selecting one changes the race option through
        // the connections made in the constructor.
        grupo(this, {Option20, Option21});
        v->addWidget(Option20);
        v->addWidget(Option21);
    }
    Frame6 = ui::groupBox(this, u"Codigo 2\u00ba Concurso"_s, u"Frame6"_s);
    {
        auto* v = new QVBoxLayout(Frame6);
        Text16 = ui::lineEdit(Frame6, u"Text16"_s, 6);
        v->addWidget(Text16);
    }
    Frame3 = ui::groupBox(this, u"Modificar Club en Palomas"_s, u"Frame3"_s);
    {
        auto* g = new QGridLayout(Frame3);
        Option17 = ui::radioButton(Frame3, u"Todas"_s, u"Option17"_s);
        Option18 = ui::radioButton(Frame3, u"Pichones A\u00f1o"_s, u"Option18"_s);
        grupo(this, {Option17, Option18});
        Option17->setChecked(true);
        Text7 = ui::lineEdit(Frame3, u"Text7"_s, 4);
        QLabel* club = ui::label(Frame3, u" Club"_s);
        club->setBuddy(Text7);
        Command8 = ui::button(Frame3, u"Aceptar"_s, u"Command8"_s);
        Command9 = ui::button(Frame3, u"Cancelar"_s, u"Command9"_s);
        g->addWidget(Option17, 0, 0);
        g->addWidget(Option18, 0, 1);
        g->addWidget(club, 1, 0);
        g->addWidget(Text7, 1, 1);
        g->addWidget(Command8, 2, 0);
        g->addWidget(Command9, 2, 1);
    }
    Frame8 = ui::groupBox(this, u"Formato Anilla"_s, u"Frame8"_s);
    {
        auto* v = new QVBoxLayout(Frame8);
        Option23 = ui::radioButton(Frame8, u"A\u00f1o-Anilla"_s, u"Option23"_s);
        Option24 = ui::radioButton(Frame8, u"Anilla-A\u00f1o"_s, u"Option24"_s);
        grupo(this, {Option23, Option24});
        Option23->setChecked(true);
        v->addWidget(Option23);
        v->addWidget(Option24);
    }
}

// Puts the captioned boxes in a grid on top, and below them the race options beside the file type,
// the coordinate switch and the buttons. Only the groups that other methods need later are kept in
// members.
void IdatosTirF::construirCabecera(QGroupBox* marco) {
    auto* v = new QVBoxLayout(marco);
    auto* cajas = new QGridLayout;
    v->addLayout(cajas);
    // Each box under its caption, as wide as the race line's column it takes.
    const auto caja = [&](QLineEdit*& box, const QString& nombre, int ancho) {
        box = ui::lineEdit(marco, nombre, ancho);
        // Room for about half a W per character, with at least two characters counted, plus 12
        // pixels. If a W is 10 pixels wide, a box of 6 gets 60 / 2 + 12 = 42 pixels and a box of 1
        // gets 20 / 2 + 12 = 22.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u'W') * std::max(ancho, 2) / 2 +
                             12);
        return box;
    };
    // The caption goes in row fila and the widget in the row below, so callers advance by two: 0,
    // 2, 4. ancho is a span of columns here, whereas in caja it is a number of characters.
    const auto poner = [&](int fila, int columna, const QString& titulo, QWidget* w,
                           int ancho = 1) {
        QLabel* l = ui::label(marco, titulo);
        l->setBuddy(w);
        cajas->addWidget(l, fila, columna, 1, ancho);
        cajas->addWidget(w, fila + 1, columna, 1, ancho);
        return l;
    };
    poner(0, 0, u"Codigo Conc"_s, caja(Text2, u"Text2"_s, 6));
    // Placed without a caption, directly in the widget row beside the code. It spans columns 1 to
    // 3, so the next captioned box starts at column 4.
    cajas->addWidget(caja(Text3, u"Text3"_s, 30), 1, 1, 1, 3);
    poner(0, 4, u"Enceste"_s, caja(Text8, u"Text8"_s, 10));
    poner(0, 5, u"Suelta"_s, caja(Text4, u"Text4"_s, 10));
    Combo2 = ui::comboBox(marco, u"Combo2"_s, true);
    Combo2->addItems({u"N"_s, u"A"_s, u"S"_s, u"I"_s});
    ui::limitTo(Combo2, 1);
    poner(2, 0, u"Nasofe"_s, Combo2);
    poner(2, 1, u"A/J"_s, caja(Text5, u"Text5"_s, 1));
    poner(2, 2, u"HSuelta"_s, caja(Text6, u"Text6"_s, 5));
    poner(2, 3, u"Club"_s, caja(Text12, u"Text12"_s, 4));
    poner(2, 4, u"C Censo "_s, caja(Text14, u"Text14"_s, 2));
    poner(2, 5, u"Dia C"_s, caja(Text15, u"Text15"_s, 2));
    poner(4, 0, u"Ordenada"_s, caja(Text9, u"Text9"_s, 10));
    // The span of two covers columns 1 and 2, which is why the next box is at column 3.
    poner(4, 1, u"Abcisa"_s, caja(Text10, u"Text10"_s, 10), 2);
    poner(4, 3, u"Huso"_s, caja(Text11, u"Text11"_s, 2));
    // This caption is kept because ponerCabecera and vaciarConcurso write it again.
    Label9 = poner(4, 4, u"Version :"_s, caja(Text13, u"Text13"_s, 6));
    Label9->setObjectName(u"Label9"_s);

    auto* abajo = new QHBoxLayout;
    v->addLayout(abajo);
    auto* opciones = new QGridLayout;
    abajo->addLayout(opciones, 1);
    Option7 = ui::radioButton(marco, u"Comprobacion Sin  Enc."_s, u"Option7"_s);
    Option6 = ui::radioButton(marco, u"Enceste"_s, u"Option6"_s);
    Option5 = ui::radioButton(marco, u"Ver Palomas Rep"_s, u"Option5"_s);
    Option9 = ui::radioButton(marco, u"Datos Generales del Concurso"_s, u"Option9"_s);
    Option11 = ui::radioButton(marco, u"Coordenadas Concurso"_s, u"Option11"_s);
    Option19 = ui::radioButton(marco, u"Comprobacion con Enc."_s, u"Option19"_s);
    Option22 = ui::radioButton(marco, u"Coord del Socio"_s, u"Option22"_s);
    // No option is selected at first. Command5_Click relies on checkedButton() being null to tell
    // that nothing was chosen, and vaciarConcurso brings the group back to that state.
    GrupoConcurso = grupo(this, {Option7, Option6, Option5, Option9, Option11, Option19, Option22});
    int n = 0;
    for (QRadioButton* o : {Option7, Option6, Option5, Option9, Option11, Option19, Option22})
        opciones->addWidget(o, n / 2, n % 2), ++n;

    auto* lado = new QVBoxLayout;
    abajo->addLayout(lado);
    Frame4 = ui::groupBox(marco, u"Selecionar Archivo de"_s, u"Frame4"_s);
    {
        auto* h = new QHBoxLayout(Frame4);
        Option12 = ui::radioButton(Frame4, u"Enceste"_s, u"Option12"_s);
        Option13 = ui::radioButton(Frame4, u"LLegadas"_s, u"Option13"_s);
        GrupoArchivo = grupo(this, {Option12, Option13});
        h->addWidget(Option12);
        h->addWidget(Option13);
    }
    Frame5 = ui::groupBox(marco, u"Cambiar Coord"_s, u"Frame5"_s);
    {
        auto* h = new QHBoxLayout(Frame5);
        Option14 = ui::radioButton(Frame5, u"Si"_s, u"Option14"_s);
        Option15 = ui::radioButton(Frame5, u"No"_s, u"Option15"_s);
        grupo(this, {Option14, Option15});
        Option15->setChecked(true);
        h->addWidget(Option14);
        h->addWidget(Option15);
    }
    lado->addWidget(Frame4);
    lado->addWidget(Frame5);
    auto* botones = new QHBoxLayout;
    Command5 = ui::button(marco, u"Aceptar"_s, u"Command5"_s);
    Command6 = ui::button(marco, u"Cancelar"_s, u"Command6"_s);
    botones->addWidget(Command5);
    botones->addWidget(Command6);
    lado->addLayout(botones);
}

QList<ui::ListColumn> IdatosTirF::columnasPalomas(bool estrecha) {
    // Four columns take this width, Licen, Licreg, Licnac and Socio2, so the narrow form saves 4 x
    // 500 = 2000 twips.
    const int lic = estrecha ? 700 : 1200;
    return {{u"N\u00ba"_s, 501, Izq},
            {u"Anilla"_s, 1000, Izq},
            {u"Licen"_s, double(lic), Izq},
            {u"Socio"_s, 3440, Izq},
            {u"Club"_s, 600, Izq},
            {u"Sexo"_s, 1000, Der},
            {u"Color\u00ba"_s, 2400, Izq},
            {u"Pais"_s, 700, Izq},
            {u"Chip"_s, 1500, Izq},
            {u"Licreg"_s, double(lic), Der},
            {u"Licnac"_s, double(lic), Der},
            {u"Socio2"_s, double(lic), Der},
            {u"P"_s, 300, Cen},
            {u"SoRe"_s, 1000, Izq}};
}

// ---- Services of the procedures

QString IdatosTirF::coma(const QString& numero) const {
    // The box is read at each call, so changing it affects only the numbers converted afterwards.
    return intercambio::coma(numero, Check1->isChecked());
}

// Leaves the choice in the shared program state, the full path in dfichero and FicheroImportar and
// the bare name in sfichero and TituloImportar: /datos/a.txt gives a.txt as the name. A cancelled
// dialog changes none of them, and the last choice is where the next dialog starts.
void IdatosTirF::ArchivoAbrir() {
    const QString ruta = s.services.dialogs->openFile(u"Abrir"_s, u"Todos los archivos (*.*)|*.*"_s,
                                                      ultimaEleccion_);
    if (ruta.isEmpty())
        return;
    ultimaEleccion_ = ruta;
    auto& f = s.importarFederacion;
    f.dfichero = ruta;
    f.sfichero = QFileInfo(ruta).fileName();
    s.FicheroImportar = f.dfichero;
    f.TituloImportar = f.sfichero;
}

void IdatosTirF::correr(void (IdatosTirF::*procedimiento)()) {
    // Being a local, it is destroyed when the procedure returns and also when it throws, so the
    // busy state cannot outlast the run.
    ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    (this->*procedimiento)();
}

void IdatosTirF::listar(Listado listado, void (IdatosTirF::*procedimiento)()) {
    // Set before the run, so the procedure already sees its own listing. A procedure that calls
    // columnas would put it back to Ninguno.
    listado_ = listado;
    correr(procedimiento);
}

// Changing the columns discards the rows, the race coordinates and the listing kind together, so
// that Command4_Click does not take an emptied list for one that can be stored.
void IdatosTirF::columnas(const QList<ui::ListColumn>& cols) {
    vaciarFilas();
    coordenadasConcurso_.clear();
    ListView1->setColumns(cols);
    // Lifts any width limit left from an earlier listing; this is Qt's value for no limit.
    ListView1->setMaximumWidth(QWIDGETSIZE_MAX);
    columnas_ = cols;
    listado_ = Listado::Ninguno;
}

void IdatosTirF::mostrarError(const ErrorLectura& e) {
    s.services.dialogs->message(e.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
}

QString IdatosTirF::zcZs() const {
    return db::textOrEmpty(s.rsConfig, u"ZcZs"_s);
}

QString IdatosTirF::entrada() const {
    return importacion::entradaElegida(List1);
}

// ---- Buttons

void IdatosTirF::Command7_Click() {
    // The clearing comes before the file dialog, so it also takes place when the user cancels
    // there.
    for (QLineEdit* t : {Text2, Text3, Text4, Text5, Text6, Text8, Text9, Text10, Text11, Text12})
        t->clear();
    Combo2->setCurrentText(QString());
    Frame2->hide();
    Label3->setText(QString());
    vaciarFilas();
    listado_ = Listado::Ninguno;
    List1->clear();
    ArchivoAbrir();
    // The title was set by ArchivoAbrir just above; after a cancelled dialog it is still the one
    // chosen before.
    List1->addItem(s.importarFederacion.TituloImportar);
    List1->setCurrentRow(0);
}

void IdatosTirF::Command1_Click() {
    // Ties an option to its procedure. A listado other than Ninguno marks a procedure whose rows
    // Command4_Click can store afterwards.
    struct Opcion {
        QRadioButton* boton;
        void (IdatosTirF::*procedimiento)();
        Listado listado;
    };
    const Opcion opciones[] = {
        {Option1, &IdatosTirF::VerCoordenadasSocios, Listado::Coordenadas},
        {Option2, &IdatosTirF::ImportarSocios, Listado::Ninguno},
        {Option3, &IdatosTirF::ActualizarClubFNacSexo, Listado::Ninguno},
        {Option4, &IdatosTirF::ActualizarRelojNumero, Listado::Ninguno},
        {Option8, &IdatosTirF::VerTanden, Listado::Tanden},
        {Option16, &IdatosTirF::ActualizarZonas, Listado::Ninguno},
    };
    for (const Opcion& o : opciones) {
        // The options share an exclusive group, so at most one entry of the table gets past this
        // test and the loop ends with it.
        if (!o.boton->isChecked())
            continue;
        // Read by its columns, a CSV line would make garbage members.
        const NombreFichero n = nombreFichero(s.importarFederacion.wfich);
        if (n.clase == Clase::Socios && n.csv()) {
            s.services.dialogs->message(noEsDeColumnas(n.nombre), ui::Buttons::Ok,
                                        ui::Icon::Exclamation, u"Aviso"_s);
            return;
        }
        // Both are answers left by the procedure, so those of an earlier run must go first: an old
        // refusal would keep the frame open, and an old closing text would be added to the new
        // message.
        rehusado_ = false;
        cierre_.clear();
        if (o.listado != Listado::Ninguno)
            listar(o.listado, o.procedimiento);
        else
            correr(o.procedimiento);
        // After a refusal the frame stays open and Command2 stays disabled, so the user can pick
        // another option or cancel.
        if (rehusado_)
            return;
        Text1->setText(u"Proceso Terminado"_s + cierre_);
        Text1->show();
        // Ends the wait begun by esperarOpciones; until this is enabled, reject keeps the dialog
        // open.
        Command2->setEnabled(true);
        Frame1->hide();
        return;
    }
}

// The other way out of esperarOpciones: it enables Command2, which lets the dialog close again,
// and returns to the file list without importing.
void IdatosTirF::Command3_Click() {
    Command2->setEnabled(true);
    Frame1->hide();
    Command10->hide();
    List1->setFocus();
}

// Makes all its checks before starting an import, and each failed check returns with nothing run.
// Option22 is dealt with first because it needs neither the file type nor the season check.
void IdatosTirF::Command5_Click() {
    if (Option22->isChecked()) {
        // The columns come first, since columnas sets listado_ to Ninguno and listar then sets the
        // kind that Command4_Click will look for.
        columnas(columnasCoordSocio());
        listar(Listado::CoordenadasConcurso, &IdatosTirF::LeerCoordenadasSociosConcurso);
        return;
    }
    if (!Option12->isChecked() && !Option13->isChecked()) {
        s.services.dialogs->aviso(u"Seleciona una Opcion"_s);
        Command6->setFocus();
        return;
    }
    // This can happen with a file type already chosen: selecting Option13 only shows Frame7, and
    // GrupoConcurso stays empty until an option there or in Frame7 is selected.
    if (!GrupoConcurso->checkedButton()) {
        s.services.dialogs->aviso(u"Selecciona qu\u00e9 importar del concurso"_s);
        Option7->setFocus();
        return;
    }
    // The pigeon rows are read by the layout of the chosen file's own caption.
    const LecturaFilas filas = leerMarcaFilas(s.importarFederacion.dfichero);
    if (filas.error) {
        mostrarError(*filas.error);
        return;
    }
    s.importarFederacion.dcomp = filas.marca;
    // Exactly this mark leads to the procedures ending in Anilla12; any other mark, an empty one
    // included, leads to those ending in Anilla10.
    const bool nueva = filas.marca == u"Comprobacio"_s;
    // The options as they stand at the press: a procedure that previews the
    // file again and selects another starts nothing more in this press.
    const bool sinEnceste = Option7->isChecked(), enceste = Option6->isChecked(),
               generales = Option9->isChecked(), coordenadas = Option11->isChecked(),
               llegadas = Option19->isChecked();
    // A race file of another season never reaches the working one's races.
    if (sinEnceste || enceste || generales || coordenadas || llegadas) {
        const auto& f = s.importarFederacion;
        // The header is read again from the file because the boxes filled by ponerCabecera do not
        // hold its year.
        const LecturaCabecera l = leerCabecera(f.dfichero, f.wfich, u"*C"_s);
        if (l.error) {
            mostrarError(*l.error);
            return;
        }
        if (l.cabecera) {
            // An empty answer means there is nothing to object to; otherwise the answer is itself
            // the warning to show.
            if (const QString otro = otraTemporada(f.dfichero, l.cabecera->ano, s.AnoTrabajo);
                !otro.isEmpty()) {
                s.services.dialogs->aviso(otro);
                return;
            }
        }
    }
    // The five flags come from one exclusive group, so at most one of the following procedures
    // runs in a press. With Option5 selected none of them does.
    if (sinEnceste)
        correr(nueva ? &IdatosTirF::ImportarConcursoAnilla12
                     : &IdatosTirF::ImportarConcursoAnilla10);
    if (enceste)
        correr(nueva ? &IdatosTirF::ImportarEncesteAnilla12 : &IdatosTirF::ImportarEncesteAnilla10);
    if (generales)
        correr(&IdatosTirF::ImportarDatosGeneralesConcurso);
    if (coordenadas)
        correr(&IdatosTirF::ImportarCoordenadasConcurso);
    if (llegadas)
        correr(nueva ? &IdatosTirF::ImportarLlegadasAnilla12
                     : &IdatosTirF::ImportarLlegadasAnilla10);
}

void IdatosTirF::Command6_Click() {
    Frame2->hide();
    Frame7->hide();
    Check3->hide();
}

void IdatosTirF::Command4_Click() {
    auto& f = s.importarFederacion;
    f.wfich = entrada();
    const NombreFichero n = nombreFichero(f.wfich);
    // Copied once, so a procedure that changes listado_ while storing does not alter the tests
    // that follow.
    const Listado listado = listado_;
    if (listado == Listado::Coordenadas || listado == Listado::CoordenadasConcurso)
        correr(&IdatosTirF::GrabarCoordenadasSocios);
    if (listado == Listado::Tanden)
        correr(&IdatosTirF::GrabarTanden);
    // A pigeon listing of a member file's entry is stored too.
    if (listado == Listado::Palomas || n.clase == Clase::Palomas)
        correr(&IdatosTirF::GrabarPalomas);
    if (listado == Listado::Registros || n.clase == Clase::Registro)
        correr(&IdatosTirF::GrabarRegistros);
}

// Reached only by the user's own choice in the box. The check follows the ZcZs setting even when
// the category hides Check4.
void IdatosTirF::Combo2_Click() {
    Check4->setVisible(Combo2->currentText().startsWith(u'A'));
    Check4->setChecked(zcZs() == u"S"_s);
}

// QDialog sends both Escape and the window's close button through here, so this one override
// covers them. Command2 being disabled is the only sign of the wait: esperarOpciones sets it,
// Command1_Click and Command3_Click end it.
void IdatosTirF::reject() {
    // While the member options wait, only their "Aceptar" or "Cancelar" leaves.
    if (!Command2->isEnabled())
        return;
    QDialog::reject();
}

// ---- The file's entry

void IdatosTirF::vistaSocios() {
    auto& f = s.importarFederacion;
    // Taken from the entry's name and kept in the shared state, and it has to be set before the
    // query below uses it.
    s.ClubActual = clubDeSocios(f.wfich);
    // A database error is shown once by the double-click's guard.
    QString ntipo;
    db::Reader club = s.dbPal.read(u"select ntipo from club where ccodigo = ?"_s, {s.ClubActual});
    // With no row for the club, ntipo stays empty, so the label is blank and Check2 is hidden.
    if (club.next())
        ntipo = club.text(u"ntipo"_s);
    Label11->setText(ntipo.trimmed());
    const bool colombodromo = ntipo.startsWith(u'C');
    Check2->setVisible(colombodromo);
    if (colombodromo)
        Check2->setChecked(db::textOrEmpty(s.rsConfig, u"letral"_s) == u"S"_s);
    Text1->clear();
    Label10->hide();
    Command10->show();
    esperarOpciones();
    // Has to precede the CSV check, which reads the file by the number of columns set here,
    // sixteen.
    columnas(columnasSocios());
    // Only a CSV entry is read at this point; one laid out in columns is read when an option is
    // accepted. Command1_Click in turn refuses its import options for a CSV entry.
    if (nombreFichero(f.wfich).csv())
        ComprobarFicheroSocio();
}

// elegirEntrada asks for the narrow form on a plain choice and the wide one on a double click.
// Only the wide form offers Command10 and the ring format.
void IdatosTirF::vistaPalomas(bool estrecha) {
    Text1->clear();
    if (!estrecha) {
        Command10->show();
        Frame8->show();
    }
    columnas(columnasPalomas(estrecha));
    Label3->setText(u"Palomas : "_s);
    // elegirEntrada hides this label for every entry, so it has to be shown again here.
    Label3->show();
    Frame3->show();
    Text7->setFocus();
}

void IdatosTirF::ponerCabecera(const CabeceraConcurso& c, bool entera) {
    Text2->setText(c.codigo);
    Text3->setText(c.nombre);
    Text8->setText(c.enceste);
    Text4->setText(c.fecha);
    Text9->setText(c.ordenada);
    Text10->setText(c.abcisa);
    Text11->setText(c.huso);
    Text6->setText(c.suelta);
    Combo2->setCurrentText(c.nasofe);
    Text5->setText(c.adujov);
    Text13->setText(c.version);
    Text12->setText(c.club);
    // cabeceraConcurso passes false, which leaves these two boxes as they were; the full preview
    // by vistaConcurso fills them.
    if (entera) {
        Text15->setText(c.dias);
        Text14->setText(c.concens);
    }
    for (QLineEdit* t : {Text2, Text3, Text12})
        t->setCursorPosition(0);
    Label9->setText(u"Version:"_s);
}

// A race code beginning "T" selects the options, each with its effect.
void IdatosTirF::seleccionarConcursoT(std::initializer_list<QRadioButton*> opciones) {
    // The code is read from the box, so ponerCabecera must have filled it first.
    if (!Text2->text().startsWith(u'T'))
        return;
    // Selected in the order given, through the same connections as a click: with {Option13,
    // Option7} the first shows Frame7 and the second settles the race option.
    for (QRadioButton* o : opciones)
        o->setChecked(true);
}

// Brings the race part back to having no race, both in the widgets and in the state that
// Command4_Click and Command5_Click read. Used before a full preview and after a header that could
// not be read.
void IdatosTirF::vaciarConcurso() {
    for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Frame6, Frame7, Check3, Check4})
        w->hide();
    for (QLineEdit* t : {Text2, Text3, Text4, Text5, Text6, Text8, Text9, Text10, Text11, Text12,
                         Text13, Text14, Text15, Text16})
        t->clear();
    Combo2->setCurrentText(QString());
    Label9->setText(u"Version :"_s);
    for (QCheckBox* c : {Check3, Check4})
        c->setChecked(false);
    for (QButtonGroup* g : {GrupoConcurso, GrupoArchivo}) {
        // checkedButton() is null when nothing is selected; the cast then gives null too and the
        // group is left as it is.
        if (auto* o = qobject_cast<QRadioButton*>(g->checkedButton()))
            desmarcar(o);
    }
    Label10->hide();
    vaciarFilas();
    listado_ = Listado::Ninguno;
    coordenadasConcurso_.clear();
    Command4->setEnabled(false);
    s.importarFederacion.dcomp.clear();
}

// Empties the old race, reads the header, sets the columns and lets VerFicheroConcurso read the
// rows. The header comes before the rows so that the boxes and options are already set when that
// procedure runs.
void IdatosTirF::vistaConcurso() {
    auto& f = s.importarFederacion;
    const NombreFichero n = nombreFichero(f.wfich);
    // Nothing of the race file previewed before stays, whatever this one is.
    vaciarConcurso();
    LecturaCabecera l;
    if (n.tir() || n.txt()) {
        // The two kinds of entry mark their header line differently, *C for a tir() name and *F
        // for a txt() one. Any other name is read no header and l.cabecera stays empty.
        l = leerCabecera(f.dfichero, f.wfich, n.tir() ? u"*C"_s : u"*F"_s);
        if (l.error) {
            // vaciarConcurso has already hidden Frame2, so after the message no race is left to
            // accept.
            mostrarError(*l.error);
            return;
        }
    }
    Frame2->show();
    desmarcar(Option22);
    columnas(columnasConcurso());
    const bool censo =
        l.cabecera && (l.cabecera->nasofe.startsWith(u'N') || l.cabecera->nasofe.startsWith(u'A'));
    if (n.tir()) {
        Text1->clear();
        Check3->show();
        Check4->setVisible(zcZs() == u"S"_s);
        // The setting decides the check in either case. It decides the visibility only when there
        // is no header, because a header shows Check4 further down.
        Check4->setChecked(zcZs() == u"S"_s);
        if (l.cabecera) {
            ponerCabecera(*l.cabecera, true);
            Check3->show();
            Check4->show();
            // Draws the filled boxes now. An ordinary update would wait for the event loop, which
            // does not run again until the reading below has finished.
            repaint();
            Check3->setChecked(censo);
            seleccionarConcursoT({Option13, Option7});
        }
        correr(&IdatosTirF::VerFicheroConcurso);
    } else if (n.txt()) {
        Text1->clear();
        if (l.cabecera) {
            ponerCabecera(*l.cabecera, true);
            // Here Check4 depends on the category alone and keeps the unchecked state given by
            // vaciarConcurso.
            Check4->setVisible(l.cabecera->nasofe.startsWith(u'A'));
            Check3->setChecked(censo);
            seleccionarConcursoT({Option13, Option7});
        }
        Check3->show();
        correr(&IdatosTirF::VerFicheroConcurso);
    }
}

// The club file is imported and the registry file listed as soon as previewed.
void IdatosTirF::empezarEnSeguida(Clase clase) {
    Text1->clear();
    correr(clase == Clase::Club ? &IdatosTirF::ImportarClubes : &IdatosTirF::VerFicheroRegistros);
}

// A member file waits for its option: only "Aceptar" or "Cancelar" leave.
void IdatosTirF::esperarOpciones() {
    Frame1->show();
    // This is what holds the dialog open, as reject tests it. Whatever path ends the wait has to
    // enable it again.
    Command2->setEnabled(false);
    Command3->setFocus();
}

void IdatosTirF::List1_DblClick() {
    elegirEntrada(true);
}

void IdatosTirF::List1_Enter() {
    elegirEntrada(false);
}

// The common path of a plain choice and a double click. The entry's name is stored in wfich before
// the switch because the functions called there read it from the shared state.
void IdatosTirF::elegirEntrada(bool dobleClic) {
    auto& f = s.importarFederacion;
    Label3->hide();
    if (dobleClic)
        Frame8->hide();
    f.wfich = entrada();
    const NombreFichero n = nombreFichero(f.wfich);
    switch (n.clase) {
    case Clase::Socios:
        // A double click sets up the member preview with its club data, whereas a plain choice
        // only prepares the options or the comparison columns.
        if (dobleClic)
            vistaSocios();
        else
            esperarSocios();
        break;
    case Clase::Palomas:
        vistaPalomas(!dobleClic);
        break;
    case Clase::Concurso:
        if (dobleClic)
            vistaConcurso();
        else
            cabeceraConcurso(n);
        break;
    case Clase::Club:
    case Clase::Registro:
        empezarEnSeguida(n.clase);
        break;
    case Clase::Ninguna:
        break;
    }
    if (dobleClic && n.hoja())
        Text1->clear();
}

void IdatosTirF::esperarSocios() {
    Text1->clear();
    Label10->hide();
    vaciarFilas();
    listado_ = Listado::Ninguno;
    // Region Kor gets the comparison columns and can close the dialog at once; the others must
    // first answer the options of Frame1.
    if (s.CodRegion != u"Kor"_s) {
        esperarOpciones();
    } else {
        columnas(columnasComparacion());
    }
}

// The light form of vistaConcurso: it fills the boxes from the header but reads no rows and sets
// no columns. Names without aconc() are ignored, and a name that is not tir() just brings up the
// frame.
void IdatosTirF::cabeceraConcurso(const NombreFichero& n) {
    if (!n.aconc())
        return;
    auto& f = s.importarFederacion;
    LecturaCabecera l;
    if (n.tir()) {
        l = leerCabecera(f.dfichero, f.wfich, u"*C"_s);
        if (l.error) {
            // After a failed read the boxes would still show the race chosen before, so they are
            // emptied ahead of the message.
            vaciarConcurso();
            mostrarError(*l.error);
            return;
        }
    }
    Frame2->show();
    if (n.tir()) {
        Text1->clear();
        if (l.cabecera) {
            ponerCabecera(*l.cabecera, false);
            seleccionarConcursoT({Option9});
        }
    }
}

// Lists a CSV member file after asking, using the columns already set. A refusal leaves the list
// empty, and nothing is written to the database here.
void IdatosTirF::ComprobarFicheroSocio() {
    vaciarFilas();
    if (s.services.dialogs->message(u"El Archivo leido no es del Socio,desea leerlo aun"_s,
                                    ui::Buttons::YesNo, ui::Icon::Question,
                                    u"Atencion"_s) != ui::Answer::Yes)
        return;
    // vistaSocios calls this method directly and not through correr, so it sets the busy state
    // itself, and only once the question has been answered.
    ui::Ocupado ocupado(Qt::BusyCursor, ProgressBar1);
    const LecturaCsv l = abrirSociosCsv(s.importarFederacion.dfichero, int(columnas_.size()));
    if (l.error) {
        mostrarError(*l.error);
        return;
    }
    mostrarFilas(l.filas);
    // The lines the list leaves out are named in the status box, and the
    // lines shorter than their record counted.
    QStringList estado = l.avisos.lineas();
    // The first two characters of this text are dropped because the join below supplies the
    // separators: two notices and one count of short lines give three parts with "; " between
    // them.
    if (l.cortas > 0)
        estado << formatos::lineasCortas(l.cortas).mid(2);
    // With nothing to report, the status box stays as vistaSocios cleared it.
    if (!estado.isEmpty()) {
        Text1->setText(estado.join(u"; "_s));
        Text1->show();
    }
}

} // namespace fedimport
