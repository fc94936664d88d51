#include "clocks/window/LReloja1.h"

#include "app/config/FilaPuertos.h"
#include "clocks/benzing/LecturaBenzing.h"
#include "clocks/bricon/LecturaBricon.h"
#include "clocks/deroru/LecturaDeroru.h"
#include "clocks/mega/LecturaMega.h"
#include "clocks/tipes/LecturaTipes.h"
#include "clocks/topigeon/LecturaTopigeon.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/serial/PortProbe.h"
#include "platform/sys/ProcessLauncher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/ui/WindowOpener.h"
#include "platform/vb/Numbers.h"
#include "platform/vendor/ProgramaProveedor.h"
#include "races/entry/EnlaceReloj.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

constexpr int kPestanas = 8;

QLabel* cabecera(QWidget* padre, const QString& texto, const QString& nombre) {
    QLabel* l = ui::label(padre, texto, nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

ui::ListView* lista(QWidget* padre, const QString& nombre, const QList<ui::ListColumn>& columnas) {
    auto* l = new ui::ListView(padre);
    l->setObjectName(nombre);
    l->setColumns(columnas);
    return l;
}

QProgressBar* barra(QWidget* padre, const QString& nombre) {
    auto* b = new QProgressBar(padre);
    b->setObjectName(nombre);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    b->setMaximumHeight(12);
    return b;
}

QLineEdit* caja(QWidget* padre, const QString& nombre, int largo, int anchoTwips) {
    QLineEdit* c = ui::lineEdit(padre, nombre, largo);
    c->setFixedWidth(ui::twipsToPixels(anchoTwips));
    return c;
}

// A box that shows what the set-ups and checks write there.
QLineEdit* mostrada(QWidget* padre, const QString& nombre, int anchoTwips = 0) {
    QLineEdit* c = ui::shownBox(padre, nombre);
    if (anchoTwips > 0) {
        c->setFixedWidth(ui::twipsToPixels(anchoTwips));
    }
    return c;
}

QPushButton* boton(QWidget* padre, const QString& texto, const QString& nombre) {
    QPushButton* b = ui::button(padre, texto, nombre);
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* fila(std::initializer_list<QWidget*> ws, bool estirar = true) {
    auto* h = new QHBoxLayout;
    for (QWidget* w : ws) {
        h->addWidget(w);
    }
    if (estirar) {
        h->addStretch(1);
    }
    return h;
}

QGroupBox* grupo(QWidget* padre, const QString& titulo, const QString& nombre,
                 std::initializer_list<QWidget*> ws, bool vertical = false) {
    QGroupBox* g = ui::groupBox(padre, titulo, nombre);
    QBoxLayout* l = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(g))
                             : static_cast<QBoxLayout*>(new QHBoxLayout(g));
    for (QWidget* w : ws) {
        w->setParent(g);
        l->addWidget(w);
    }
    return g;
}

} // namespace

LReloja1::LReloja1(ProgramState& state, QWidget* parent)
    : LReloja1(state, dynamic_cast<entrada::EnlaceReloj*>(parent),
               config::sondaPuertos(state.settings()), std::make_unique<vendor::BenzingSinReloj>(),
               parent) {}

LReloja1::LReloja1(ProgramState& state, entrada::EnlaceReloj* datos,
                   std::unique_ptr<serial::PortProbe> sonda,
                   std::unique_ptr<vendor::BenzingLibrary> benzing, QWidget* parent)
    : QDialog(parent), s(state), datos_(datos), sonda_(std::move(sonda)),
      benzing_(std::move(benzing)) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Lectura de los Relojes Automaticos"_s);
    construir();
    conectar();
    ui::FormBehaviour::install(this);
    // Boxes that only record their name, or empty themselves, on entry.
    for (QLineEdit* c : {Text5, Text6, Text10, Text22, Text31}) {
        ui::FormBehaviour::keepCaret(c);
    }
    cargar();
}

LReloja1::~LReloja1() = default;

// ---- Construction

void LReloja1::construir() {
    auto* v = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(u"TabStrip1"_s);
    TabStrip1->setExpanding(false);
    for (const QString& t : {u"Inicio"_s, u"&Tipes"_s, u"&Benzing"_s, u"&Deroru"_s, u"&Mega "_s,
                             u"Bricon"_s, u"Tipes&Con"_s, u"T&opigeon"_s}) {
        TabStrip1->addTab(t);
    }
    v->addWidget(TabStrip1);

    marcos_ = new QStackedWidget(this);
    marcos_->setObjectName(u"Frame1"_s);
    for (QWidget* f :
         {construirIntroduccion(), construirTipes(), construirBenzing(), construirDeroru(),
          construirMega(), construirBricon(), construirTipesCom(), construirTopigeon()}) {
        Frame1 << f;
        marcos_->addWidget(f);
    }
    for (int i = 0; i < Frame1.size(); ++i) {
        Frame1[i]->setObjectName(u"Frame1_"_s + QString::number(i));
    }
    v->addWidget(marcos_, 1);

    auto* abajo = new QHBoxLayout;
    Label77 = ui::label(this, u"Puertos COM"_s, u"Label77"_s);
    Combo2 = ui::comboBox(this, u"Combo2"_s, true);
    // The list's text shows the stored port even when it is not present;
    // only a port of the list can be chosen.
    if (QLineEdit* e = Combo2->lineEdit()) {
        e->setReadOnly(true);
    }
    Combo2->setFixedWidth(ui::twipsToPixels(1000));
    Frame10 = ui::groupBox(this, u"Unidad de Origen"_s, u"Frame10"_s);
    Combo3 = ui::comboBox(Frame10, u"Combo3"_s, true);
    Combo3->addItems(
        {u"A:"_s, u"C:"_s, u"E:"_s, u"F:"_s, u"G:"_s, u"H:"_s, u"I:"_s, u"J:"_s, u"K:"_s});
    Combo3->setEditText(u"C:"_s);
    (new QHBoxLayout(Frame10))->addWidget(Combo3);
    Image1 = ui::label(this, QString(), u"Image1"_s);
    Command14 = boton(this, QString(), u"Command14"_s);
    Command3 = boton(this, u"&Salir"_s, u"Command3"_s);
    abajo->addWidget(Label77);
    abajo->addWidget(Combo2);
    abajo->addWidget(Frame10);
    abajo->addWidget(Image1);
    abajo->addStretch(1);
    abajo->addWidget(Command14);
    abajo->addWidget(Command3);
    v->addLayout(abajo);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->setSizeGripEnabled(false);
    v->addWidget(StatusBar1);
    ui::statusPerTab(TabStrip1, StatusBar1);
}

QWidget* LReloja1::construirIntroduccion() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    v->addWidget(cabecera(f, u"LECTURA AUTOMATICA DE LOS RELOJES"_s, u"Label8"_s));
    v->addSpacing(20);
    for (const QString& t :
         {u"- ESTA APLICACIÓN LEE LAS PALOMAS CONTENIDAS EN LOS RELOJES ARRIBA SEÑALADOS"_s,
          u"- PARA OPERAR , PULSE EL RELOJ QUE VAYAMOS A LEER Y PULSE LEER RELOJ"_s,
          u"- UNA VEZ OBTENIDAS LAS PALOMAS Y SI ESTAMOS CONFORME LAS GRABAMOS "_s,
          u"- PARA LOS RELOJES TIPES PRIMERO HAY QUE LEER EL RELOJ CON SU PROGRAMA"_s}) {
        QLabel* l = ui::label(f, t);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addStretch(1);
    return f;
}

QWidget* LReloja1::construirTipes() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label13 = cabecera(f, QString(), u"Label13"_s);
    Label14 = ui::label(f, QString(), u"Label14"_s);
    v->addWidget(Label13);
    v->addWidget(Label14);

    auto* g = new QGridLayout;
    Text10 = caja(f, u"Text10"_s, 4, 700);
    Text11 = mostrada(f, u"Text11"_s);
    Text7 = mostrada(f, u"Text7"_s, 1200);
    Text14 = mostrada(f, u"Text14"_s, 1000);
    Text15 = mostrada(f, u"Text15"_s);
    g->addWidget(ui::label(f, u"Club :"_s), 0, 0);
    g->addLayout(fila({Text10, Text11, Text7}, false), 0, 1);
    g->addWidget(ui::label(f, u"Concurso :"_s), 1, 0);
    g->addLayout(fila({Text14, Text15}, false), 1, 1);
    v->addLayout(g);

    Option5 = ui::radioButton(f, u"A"_s, u"Option5"_s);
    Option6 = ui::radioButton(f, u"C"_s, u"Option6"_s);
    QGroupBox* unidad = grupo(f, u"Unidad A/C"_s, u"Frame2"_s, {Option5, Option6});
    Text9 = caja(f, u"Text9"_s, 0, 400);
    QGroupBox* nconc = grupo(f, u"Nº Conc"_s, u"Frame3"_s, {Text9});
    Text12 = caja(f, u"Text12"_s, 2, 400);
    Text13 = caja(f, u"Text13"_s, 2, 400);
    Text21 = caja(f, u"Text21"_s, 2, 400);
    QGroupBox* codigos = grupo(f, u"Codigo Reloj Tipes"_s, u"Frame4"_s, {Text12, Text13, Text21});
    Option7 = ui::radioButton(f, u"Todas"_s, u"Option7"_s);
    Option8 = ui::radioButton(f, u"Llegadas"_s, u"Option8"_s);
    QGroupBox* cuales = grupo(f, QString(), u"Frame11"_s, {Option7, Option8});
    v->addLayout(fila({unidad, nconc, codigos, cuales}));

    auto* g2 = new QGridLayout;
    Text16 = mostrada(f, u"Text16"_s, 500);
    Text17 = mostrada(f, u"Text17"_s, 400);
    Text18 = mostrada(f, u"Text18"_s, 400);
    Text19 = mostrada(f, u"Text19"_s);
    g2->addWidget(ui::label(f, u"REGION"_s), 0, 0);
    g2->addWidget(ui::label(f, u"TA"_s), 0, 1);
    g2->addWidget(ui::label(f, u"CLUB"_s), 0, 2);
    g2->addWidget(ui::label(f, u"RUTA"_s), 0, 3);
    g2->addWidget(Text16, 1, 0);
    g2->addWidget(Text17, 1, 1);
    g2->addWidget(Text18, 1, 2);
    g2->addWidget(Text19, 1, 3);
    g2->setColumnStretch(3, 1);
    v->addLayout(g2);
    Check1 = ui::checkBox(f, u"Importar Pais de la Anilla"_s, u"Check1"_s);
    Check3 = ui::checkBox(f, u"Coger Desig"_s, u"Check3"_s);
    v->addLayout(fila({Check1, Check3}));

    ListView1 = lista(f, u"ListView1"_s,
                      {{u"Ord"_s, 500},
                       {u"Anilla"_s, 1390},
                       {u"Comprob"_s, 1420, Qt::AlignHCenter},
                       {u"Dia"_s, 500, Qt::AlignHCenter},
                       {u"S"_s, 500, Qt::AlignHCenter},
                       {u"S"_s, 500, Qt::AlignHCenter},
                       {u"Sx"_s, 500, Qt::AlignHCenter},
                       {u"Observaciones"_s, 1280},
                       {u"Rosor"_s, 1400}});
    v->addWidget(ListView1, 1);
    ProgressBar1 = barra(f, u"ProgressBar1"_s);
    ProgressBar2 = barra(f, u"ProgressBar2"_s);
    v->addLayout(fila({ProgressBar1, ProgressBar2}, false));
    Command1 = boton(f, u"&Leer Reloj"_s, u"Command1"_s);
    Command5 = boton(f, u"&Grabar Palomas"_s, u"Command5"_s);
    Label25 = ui::label(f, QString(), u"Label25"_s);
    Label26 = ui::label(f, u"Palomas Grabadas : 0"_s, u"Label26"_s);
    v->addLayout(fila({Command1, Command5, Label25, Label26}));
    return f;
}

QWidget* LReloja1::construirBenzing() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label2 = cabecera(f, u"LECTURA DEL RELOJ BENZING"_s, u"Label2"_s);
    Label27 = ui::label(f, QString(), u"Label27"_s);
    Label28 = ui::label(f, QString(), u"Label28"_s);
    Label29 = ui::label(f, QString(), u"Label29"_s);
    for (QLabel* l : {Label2, Label27, Label28, Label29}) {
        v->addWidget(l);
    }
    Option9 = ui::radioButton(f, u"Reloj"_s, u"Option9"_s);
    Option10 = ui::radioButton(f, u"Archivo Benz"_s, u"Option10"_s);
    Option15 = ui::radioButton(f, u"Arc Live"_s, u"Option15"_s);
    Option4 = ui::radioButton(f, {}, u"Option4"_s);
    Option4->hide(); // no action of its own
    Frame6 =
        grupo(f, u"Origen de los Datos"_s, u"Frame6"_s, {Option9, Option10, Option15, Option4});
    Option13 = ui::radioButton(f, u"Todas"_s, u"Option13"_s);
    Option14 = ui::radioButton(f, u"Llegadas"_s, u"Option14"_s);
    QGroupBox* cuales = grupo(f, QString(), u"Frame15"_s, {Option13, Option14});
    Option3 = ui::radioButton(f, u"CSV"_s, u"Option3"_s);
    Option16 = ui::radioButton(f, u"D00"_s, u"Option16"_s);
    Option17 = ui::radioButton(f, u"PDF"_s, u"Option17"_s);
    Frame16 = grupo(f, u"Tipo de Archivo a Leer"_s, u"Frame16"_s, {Option3, Option16, Option17});
    ui::keepRoom(Frame16);
    v->addLayout(fila({Frame6, cuales, Frame16}));

    Label5 = ui::label(f, u"Concurso Nº  1: "_s, u"Label5"_s);
    Text2 = caja(f, u"Text2"_s, 2, 400);
    Label6 = ui::label(f, u"2"_s, u"Label6"_s);
    Text1 = caja(f, u"Text1"_s, 2, 400);
    Label45 = ui::label(f, u"3"_s, u"Label45"_s);
    Text20 = caja(f, u"Text20"_s, 2, 400);
    Label45->hide();
    Text20->hide();
    Check2 = ui::checkBox(f, u"Designacion Reg"_s, u"Check2"_s);
    v->addLayout(fila({Label5, Text2, Label6, Text1, Label45, Text20, Check2}));

    Label37 = ui::label(f, u"Socio"_s, u"Label37"_s);
    Label80 = ui::label(f, u"Carrera"_s, u"Label80"_s);
    Label82 = ui::label(f, u"F Enceste"_s, u"Label82"_s);
    Frame17 = grupo(f, u"Datos del Reloj/Archivo"_s, u"Frame17"_s, {Label37, Label80, Label82});
    v->addWidget(Frame17);

    ListView2 = lista(f, u"ListView2"_s,
                      {{u"Orden"_s, 500},
                       {u"Pais"_s, 700},
                       {u"Anilla"_s, 1340},
                       {u"Comprobacion"_s, 1240, Qt::AlignHCenter},
                       {u"Dia"_s, 500},
                       {u"Car"_s, 500},
                       {u"Sx"_s, 500},
                       {u"Observ"_s, 1000},
                       {u"Rosor"_s, 1690}});
    v->addWidget(ListView2, 1);
    ProgressBar5 = barra(f, u"ProgressBar5"_s);
    ProgressBar6 = barra(f, u"ProgressBar6"_s);
    v->addLayout(fila({ProgressBar5, ProgressBar6}, false));
    Command2 = boton(f, u"Leer Reloj"_s, u"Command2"_s);
    Command4 = boton(f, u"Grabar Palomas"_s, u"Command4"_s);
    Label33 = ui::label(f, u"Palomas Leidas"_s, u"Label33"_s);
    Label34 = ui::label(f, u"Palomas Grabadas"_s, u"Label34"_s);
    v->addLayout(fila({Command2, Command4, Label33, Label34}));
    return f;
}

QWidget* LReloja1::construirDeroru() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label1 = cabecera(f, u"LECTURA DEL RELOJ DERORU"_s, u"Label1"_s);
    Label30 = ui::label(f, QString(), u"Label30"_s);
    Label31 = ui::label(f, QString(), u"Label31"_s);
    Label32 = ui::label(f, QString(), u"Label32"_s);
    for (QLabel* l : {Label1, Label30, Label31, Label32}) {
        v->addWidget(l);
    }
    Option11 = ui::radioButton(f, u"Reloj"_s, u"Option11"_s);
    Option12 = ui::radioButton(f, u"Archivos"_s, u"Option12"_s);
    Frame7 = grupo(f, u"Origen de los Datos"_s, u"Frame7"_s, {Option11, Option12});
    Label4 = ui::label(f, u"Puerto COM"_s, u"Label4"_s);
    Combo_Porto = ui::comboBox(f, u"Combo_Porto"_s, true);
    for (int i = 1; i <= 9; ++i) {
        Combo_Porto->addItem(QString::number(i));
    }
    if (QLineEdit* e = Combo_Porto->lineEdit()) {
        e->setReadOnly(true);
    }
    Combo_Porto->setEditText(u"1"_s);
    Combo_Porto->setFixedWidth(ui::twipsToPixels(800));
    Label3 = ui::label(f, u"Dia de suelta en reloj"_s, u"Label3"_s);
    suelta = caja(f, u"suelta"_s, 5, 800);
    Text5 = caja(f, u"Text5"_s, 3, 600);
    Frame8 = grupo(f, u"C Club en Reloj"_s, u"Frame8"_s, {Text5});
    ui::keepRoom(Frame8);
    Frame8->hide();
    v->addLayout(fila({Frame7, Label4, Combo_Porto, Label3, suelta, Frame8}));

    Label40 = ui::label(f, u"Concurso Nº 1 :"_s, u"Label40"_s);
    Text3 = caja(f, u"Text3"_s, 2, 400);
    Label41 = ui::label(f, u"2"_s, u"Label41"_s);
    Text4 = caja(f, u"Text4"_s, 2, 400);
    Label44 = ui::label(f, u"3"_s, u"Label44"_s);
    Text8 = caja(f, u"Text8"_s, 2, 400);
    Texto_Recibido = new QTextEdit(f);
    Texto_Recibido->setObjectName(u"Texto_Recibido"_s);
    Texto_Recibido->setReadOnly(true);
    Texto_Recibido->setFixedHeight(ui::twipsToPixels(500));
    Etiq_estado = ui::label(f, u"CERRADO"_s, u"Etiq_estado"_s);
    Frame5 = grupo(f, u"Reloj Deroru"_s, u"Frame5"_s, {Texto_Recibido, Etiq_estado});
    ui::keepRoom(Frame5);
    v->addLayout(fila({Label40, Text3, Label41, Text4, Label44, Text8, Frame5}));

    ListView3 = lista(f, u"ListView3"_s,
                      {{u"Orden"_s, 500},
                       {u"Pais"_s, 500},
                       {u"Anilla"_s, 1400},
                       {u"Hora"_s, 1000, Qt::AlignHCenter},
                       {u"Dia"_s, 500},
                       {u"Carr"_s, 500, Qt::AlignRight},
                       {u"Observ"_s, 1076},
                       {u"Rosor"_s, 1400}});
    v->addWidget(ListView3, 1);
    ProgressBar3 = barra(f, u"ProgressBar3"_s);
    ProgressBar4 = barra(f, u"ProgressBar4"_s);
    ui::keepRoom(ProgressBar3);
    ui::keepRoom(ProgressBar4);
    v->addLayout(fila({ProgressBar3, ProgressBar4}, false));
    Command8 = boton(f, u"&Leer Reloj"_s, u"Command8"_s);
    Command9 = boton(f, u"&Grabar Palomas"_s, u"Command9"_s);
    Label7 = ui::label(f, u"Palomas Leidas :"_s, u"Label7"_s);
    Label11 = ui::label(f, u"Palomas Grabadas :"_s, u"Label11"_s);
    v->addLayout(fila({Command8, Command9, Label7, Label11}));
    Timer1 = new QTimer(f);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(50);
    return f;
}

QWidget* LReloja1::construirMega() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label57 = cabecera(f, u"LECTURA DE RELOJES MEGA"_s, u"Label57"_s);
    Label51 = ui::label(f, QString(), u"Label51"_s);
    Label52 = ui::label(f, QString(), u"Label52"_s);
    Label53 = ui::label(f, QString(), u"Label53"_s);
    for (QLabel* l : {Label57, Label51, Label52, Label53}) {
        v->addWidget(l);
    }
    Option2 = ui::radioButton(f, u"Reloj"_s, u"Option2"_s);
    Option1 = ui::radioButton(f, u"Archivo"_s, u"Option1"_s);
    Frame12 = grupo(f, QString(), u"Frame12"_s, {Option2, Option1});
    Label9 = ui::label(f, u"Concurso Nº :"_s, u"Label9"_s);
    Text6 = caja(f, u"Text6"_s, 2, 400);
    v->addLayout(fila({Frame12, Label9, Text6}));
    Label58 = ui::label(f, QString(), u"Label58"_s);
    Label59 = ui::label(f, QString(), u"Label59"_s);
    Label60 = ui::label(f, QString(), u"Label60"_s);
    Label65 = ui::label(f, QString(), u"Label65"_s);
    Frame13 = grupo(f, u"Datos del Reloj"_s, u"Frame13"_s, {Label58, Label59, Label60, Label65});
    v->addWidget(Frame13);
    Label66 = ui::label(f, QString(), u"Label66"_s);
    Label61 = ui::elidedLabel(f, u"Label61"_s);
    Label50 = ui::elidedLabel(f, u"Label50"_s);
    Label50->setText(u"Ruta :"_s);
    v->addWidget(Label66);
    v->addWidget(Label61);
    v->addWidget(Label50);
    ListView4 = lista(f, u"ListView4"_s,
                      {{u"Nº"_s, 500},
                       {u"Pais"_s, 700},
                       {u"Anilla"_s, 1440},
                       {u"Chip"_s, 1500},
                       {u"Hora"_s, 1000},
                       {u"Dia"_s, 500},
                       {u"Car"_s, 500},
                       {u"Observ"_s, 1840}});
    v->addWidget(ListView4, 1);
    // The library reading's failures: shown once there is one.
    Caja = new QTextEdit(f);
    Caja->setObjectName(u"Caja"_s);
    Caja->setReadOnly(true);
    Caja->setMaximumHeight(ui::twipsToPixels(900));
    Caja->hide();
    v->addWidget(Caja);
    ProgressBar8 = barra(f, u"ProgressBar8"_s);
    ProgressBar9 = barra(f, u"ProgressBar9"_s);
    v->addLayout(fila({ProgressBar8, ProgressBar9}, false));
    Command6 = boton(f, u"Leer Reloj"_s, u"Command6"_s);
    Command7 = boton(f, u"Grabar Palomas"_s, u"Command7"_s);
    Label35 = ui::label(f, u"Palomas Leidas"_s, u"Label35"_s);
    Label36 = ui::label(f, u"Palomas Grabadas"_s, u"Label36"_s);
    v->addLayout(fila({Command6, Command7, Label35, Label36}));
    return f;
}

QWidget* LReloja1::construirBricon() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label43 = cabecera(f, u"LECTURA DEL RELOJ  BRICON"_s, u"Label43"_s);
    Label54 = ui::label(f, QString(), u"Label54"_s);
    Label55 = ui::label(f, QString(), u"Label55"_s);
    Label56 = ui::label(f, QString(), u"Label56"_s);
    for (QLabel* l : {Label43, Label54, Label55, Label56}) {
        v->addWidget(l);
    }
    Option20 = ui::radioButton(f, u"Reloj"_s, u"Option20"_s);
    Option19 = ui::radioButton(f, u"Archivos"_s, u"Option19"_s);
    Option18 = ui::radioButton(f, u"Archivo Bricon Excel"_s, u"Option18"_s);
    Frame9 = grupo(f, u"Origen de los Datos"_s, u"Frame9"_s, {Option20, Option19, Option18});
    Label12 = ui::label(f, QString(), u"Label12"_s);
    Label42 = ui::label(f, QString(), u"Label42"_s);
    v->addLayout(fila({Frame9, Label12, Label42}));
    Text22 = caja(f, u"Text22"_s, 1, 300);
    Text24 = caja(f, u"Text24"_s, 0, 400);
    Text25 = caja(f, u"Text25"_s, 0, 400);
    Text24->hide();
    Text25->hide();
    List1 = new QListWidget(f);
    List1->setObjectName(u"List1"_s);
    List1->hide();
    Label62 = ui::label(f, u"Nombre"_s, u"Label62"_s);
    Label63 = ui::label(f, u"Version"_s, u"Label63"_s);
    Label64 = ui::label(f, u"Licencia -Socio"_s, u"Label64"_s);
    Frame18 = grupo(f, u"Datos Reloj"_s, u"Frame18"_s, {Label62, Label63, Label64});
    v->addLayout(fila({ui::label(f, u"Conc Nº"_s), Text22, Text24, Text25, Frame18}));
    ListView5 = lista(f, u"ListView5"_s,
                      {{u"O"_s, 300},
                       {u"Pais"_s, 500, Qt::AlignHCenter},
                       {u"Anilla"_s, 1440},
                       {u"Chip"_s, 1100},
                       {u"Hora"_s, 1000, Qt::AlignHCenter},
                       {u"dia"_s, 1200, Qt::AlignHCenter},
                       {u"conc"_s, 700},
                       {u"Observ"_s, 1800}});
    v->addWidget(ListView5, 1);
    ProgressBar7 = barra(f, u"ProgressBar7"_s);
    ProgressBar10 = barra(f, u"ProgressBar10"_s);
    v->addLayout(fila({ProgressBar7, ProgressBar10}, false));
    Command10 = boton(f, u"Leer Reloj"_s, u"Command10"_s);
    Command11 = boton(f, u"Grabar"_s, u"Command11"_s);
    Label48 = ui::label(f, u"Palomas Leidas"_s, u"Label48"_s);
    Label49 = ui::label(f, u"Palomas Grabadas"_s, u"Label49"_s);
    v->addLayout(fila({Command10, Command11, Label48, Label49}));
    return f;
}

QWidget* LReloja1::construirTipesCom() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label67 = cabecera(f, u"Lectura Relojes Tipes con el programa TipesCom"_s, u"Label67"_s);
    Label68 = ui::label(f, QString(), u"Label68"_s);
    Label69 = ui::label(f, QString(), u"Label69"_s);
    Label70 = ui::label(f, QString(), u"Label70"_s);
    Label71 = ui::label(f, u"Reloj :"_s, u"Label71"_s);
    for (QLabel* l : {Label67, Label68, Label69, Label70, Label71}) {
        v->addWidget(l);
    }
    Text23 = caja(f, u"Text23"_s, 0, 400);
    Text26 = caja(f, u"Text26"_s, 0, 400);
    Text27 = caja(f, u"Text27"_s, 0, 400);
    Text28 = caja(f, u"Text28"_s, 0, 1000);
    v->addLayout(fila({ui::label(f, u"Concurso nº 1"_s), Text23, ui::label(f, u"2"_s), Text26,
                       ui::label(f, u"3"_s), Text27, ui::label(f, u"Modelo"_s), Text28}));
    ListView6 = lista(f, u"ListView6"_s,
                      {{u"O"_s, 500},
                       {u"Anilla"_s, 1440},
                       {u"Comprobacion"_s, 1000, Qt::AlignHCenter},
                       {u"Dia"_s, 500, Qt::AlignRight},
                       {u"S"_s, 300, Qt::AlignHCenter},
                       {u"S"_s, 300, Qt::AlignHCenter},
                       {u"Sx"_s, 350},
                       {u"Carrera"_s, 700},
                       {u"Chip"_s, 1490},
                       {u"Observ"_s, 1400}});
    v->addWidget(ListView6, 1);
    ProgressBar11 = barra(f, u"ProgressBar11"_s);
    ProgressBar12 = barra(f, u"ProgressBar12"_s);
    v->addLayout(fila({ProgressBar11, ProgressBar12}, false));
    Command12 = boton(f, u"Leer Reloj"_s, u"Command12"_s);
    Command13 = boton(f, u"Grabar"_s, u"Command13"_s);
    Label75 = ui::label(f, u"Palomas Leidas"_s, u"Label75"_s);
    Label76 = ui::label(f, QString(), u"Label76"_s);
    v->addLayout(fila({Command12, Command13, Label75, Label76}));
    return f;
}

QWidget* LReloja1::construirTopigeon() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label84 = cabecera(f, u"LECTURA DEL RELOJ TOPIGEON"_s, u"Label84"_s);
    Label85 = ui::label(f, QString(), u"Label85"_s);
    v->addWidget(Label84);
    v->addWidget(Label85);
    Option21 = ui::radioButton(f, u"Archivo"_s, u"Option21"_s);
    Option22 = ui::radioButton(f, u"Api"_s, u"Option22"_s);
    Frame20 = grupo(f, u"Origen de los Datos"_s, u"Frame20"_s, {Option21, Option22});
    Option24 = ui::radioButton(f, u"Xls"_s, u"Option24"_s);
    Option23 = ui::radioButton(f, u"Xlsx"_s, u"Option23"_s);
    Frame21 = grupo(f, QString(), u"Frame21"_s, {Option24, Option23});
    Option25 = ui::radioButton(f, u"Enceste"_s, u"Option25"_s);
    Option26 = ui::radioButton(f, u"Comprobacion"_s, u"Option26"_s);
    Frame22 = grupo(f, QString(), u"Frame22"_s, {Option25, Option26});
    Combo1 = ui::comboBox(f, u"Combo1"_s);
    Combo1->setMinimumWidth(ui::twipsToPixels(2000));
    Combo1->hide();
    v->addLayout(fila({Frame20, Frame21, Frame22, Combo1}));

    auto* g = new QGridLayout;
    Text29 = caja(f, u"Text29"_s, 4, 700);
    Text29->setText(u"Año"_s);
    Text31 = caja(f, u"Text31"_s, 0, 1000);
    Text32 = caja(f, u"Text32"_s, 0, 1500);
    Text33 = caja(f, u"Text33"_s, 0, 2600);
    Text33->setEchoMode(QLineEdit::Password);
    // One asterisk per character, whatever the style's own mask.
    Text33->setStyleSheet(u"lineedit-password-character: 42"_s);
    Text34 = caja(f, u"Text34"_s, 0, 1500);
    Text30 = mostrada(f, u"Text30"_s);
    g->addWidget(ui::label(f, u"Nº Concurso"_s), 0, 0);
    g->addLayout(fila({Text31, Text29}), 0, 1);
    g->addWidget(ui::label(f, u"Usuario"_s), 1, 0);
    g->addLayout(fila({Text32, ui::label(f, u"Clave"_s), Text33, ui::label(f, u"Club"_s), Text34}),
                 1, 1);
    g->addWidget(ui::label(f, u"P.de Solicitud"_s), 2, 0);
    g->addWidget(Text30, 2, 1);
    g->setColumnStretch(1, 1);
    v->addLayout(g);
    ListView7 = lista(f, u"ListView7"_s,
                      {{u"Orden"_s, 600},
                       {u"Anilla"_s, 1500},
                       {u"Chip"_s, 1300, Qt::AlignHCenter},
                       {u"Hora"_s, 1200, Qt::AlignHCenter},
                       {u"Dia"_s, 1100, Qt::AlignHCenter},
                       {u"Carrera"_s, 1000, Qt::AlignHCenter},
                       {u"Observ"_s, 1500}});
    v->addWidget(ListView7, 1);
    Command15 = boton(f, u"M Peticion al Servidor"_s, u"Command15"_s);
    Command16 = boton(f, u"Grabar Palomas"_s, u"Command16"_s);
    Label87 = ui::label(f, u"Palomas Leidas"_s, u"Label87"_s);
    Label88 = ui::label(f, u"Palomas Grabadas"_s, u"Label88"_s);
    v->addLayout(fila({Command15, Command16, Label87, Label88}));
    return f;
}

void LReloja1::conectar() {
    ui::Dialogs* dl = s.services.dialogs;
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0) {
            ui::guard(s.services.dialogs, [&] { TabStrip1_Click(i); });
        }
    });
    // A tab chosen by the keyboard (its access key, the arrows) is chosen too.
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0 && i + 1 != static_cast<int>(pestana_)) {
            ui::guard(s.services.dialogs, [&] { TabStrip1_Click(i); });
        }
    });
    ui::onClicked(Command3, dl, [this] { Command3_Click(); });
    ui::onClicked(Command14, dl, [this] { Command14_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this](int i) {
        ui::guard(s.services.dialogs, [&] { Combo2_Click(Combo2->itemText(i)); });
    });
    connect(Combo_Porto, &QComboBox::activated, this,
            [this](int i) { CommPort = Combo_Porto->itemText(i).toInt(); });

    // Tipes.
    ui::onClicked(Command1, dl, [this] {
        Label26->hide();
        LeerArchivoTipes(*this);
    });
    ui::onClicked(Command5, dl, [this] { GrabarLlegadasTipes(*this); });
    ui::onClicked(Option5, dl, [this] { Text19->setText(u"A:"_s); });
    ui::onClicked(Option6, dl, [this] { Option6_Click(); });
    // Benzing.
    ui::onClicked(Command2, dl, [this] { Command2_Click(); });
    ui::onClicked(Command4, dl, [this] { GrabarLlegadasBenzing(*this); });
    ui::onClicked(Option9, dl, [this] { Option9_Click(); });
    ui::onClicked(Option10, dl, [this] { Option10_Click(); });
    ui::onClicked(Option15, dl, [this] { Option15_Click(); });
    // Deroru.
    ui::onClicked(Command8, dl, [this] {
        if (Option11->isChecked()) {
            AbrirPuertoDeroru(*this);
        } else if (!Text5->text().isEmpty()) {
            LeerArchivoDeroru(*this);
        }
    });
    ui::onClicked(Command9, dl, [this] { GrabarLlegadasDeroru(*this); });
    ui::onClicked(Option11, dl, [this] { Option11_Click(); });
    ui::onClicked(Option12, dl, [this] { Option12_Click(); });
    // Mega.
    ui::onClicked(Command6, dl, [this] { LeerRelojMega(*this); });
    ui::onClicked(Command7, dl, [this] { GrabarLlegadasMega(*this); });
    ui::onClicked(Option1, dl, [this] { Option1_Click(); });
    // Bricon.
    ui::onClicked(Command10, dl, [this] { Command10_Click(); });
    ui::onClicked(Command11, dl, [this] { GrabarLlegadasBricon(*this); });
    ui::onClicked(Option18, dl, [this] { Command10->setText(u"Leer Archivo Excel"_s); });
    ui::onClicked(Option19, dl, [this] { Option19_Click(); });
    ui::onClicked(Option20, dl, [this] { Option20_Click(); });
    // TipesCom.
    ui::onClicked(Command12, dl, [this] { LeerBaseTipesCom(*this); });
    ui::onClicked(Command13, dl, [this] { GrabarLlegadasTipesCom(*this); });
    // Topigeon.
    ui::onClicked(Command15, dl, [this] { Command15_Click(); });
    ui::onClicked(Command16, dl, [this] { GrabarLlegadasTopigeon(*this); });
    ui::onClicked(Option21, dl, [this] { Option21_Click(); });
    ui::onClicked(Option22, dl, [this] { Option22_Click(); });
    ui::onClicked(Option25, dl, [this] { peticionTopigeon(); });
    ui::onClicked(Option26, dl, [this] { peticionTopigeon(); });

    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1, Text2, Text20, Text3, Text4, Text5, Text6, Text22, Text23, Text26, Text27,
             Text9, Text10, Text12, Text13, Text21, Text31, Command2, Command8}) {
        w->installEventFilter(this);
    }
}

// ---- Load

void LReloja1::cargar() {
    const QList<QPushButton*> apagados{Command1,  Command5,  Command4,  Command8,
                                       Command9,  Command6,  Command7,  Command10,
                                       Command11, Command12, Command13, Command16};
    for (QPushButton* b : apagados) {
        b->setEnabled(false);
    }
    Command14->hide();
    Image1->hide();
    Frame10->hide();
    Frame16->hide();
    Option6->setChecked(true);
    Option9->setChecked(true);
    Option13->setChecked(true);
    Option11->setChecked(true);
    Option2->setChecked(true);
    Option19->setChecked(true);
    Option21->setChecked(true);
    Option24->setChecked(true);
    // The web service and the newer workbooks are not offered.
    Option22->setEnabled(false);
    Option23->setEnabled(false);
    Label26->hide();
    Label25->hide();
    // The clock dialogue and the progress show while they run.
    Frame5->hide();
    ProgressBar3->hide();
    ProgressBar4->hide();

    setGeometry(0, 0, ui::twipsToPixels(10950), ui::twipsToPixels(8600));
    marcos_->setCurrentIndex(0);
    TabStrip1->setCurrentIndex(0);
    ListarPuertos();
}

// ---- Tabs

void LReloja1::elegirPestana(Pestana p) {
    const int i = static_cast<int>(p) - 1;
    const QSignalBlocker b(TabStrip1);
    TabStrip1->setCurrentIndex(i);
    TabStrip1_Click(i);
}

void LReloja1::TabStrip1_Click(int indice) {
    if (indice < 0 || indice >= kPestanas) {
        return;
    }
    Command14->hide();
    pestana_ = static_cast<Pestana>(indice + 1);
    {
        const QSignalBlocker b(TabStrip1);
        TabStrip1->setCurrentIndex(indice);
    }
    marcos_->setCurrentIndex(indice);
    Image1->setVisible(pestana_ == Pestana::Tipes);
    switch (pestana_) {
    case Pestana::Tipes:
        Frame10->hide();
        Label26->hide();
        PrepararLecturaTipes();
        break;
    case Pestana::Benzing:
        Text2->clear();
        Text1->clear();
        Command2->setEnabled(false);
        switch (designacionRegional(comunidad(), cajas().Text8)) {
        case VistaDesignacion::Habilitada:
            Check2->show();
            Check2->setEnabled(true);
            break;
        case VistaDesignacion::Deshabilitada:
            Check2->show();
            Check2->setEnabled(false);
            break;
        case VistaDesignacion::Oculta:
            Check2->hide();
            break;
        }
        PrepararLecturaBenzing();
        break;
    case Pestana::Deroru:
        Text3->clear();
        Text4->clear();
        // The port list stays hidden from now on; the readers still take
        // their port from it.
        Label77->setText(QString());
        Combo2->hide();
        PrepararLecturaDeroru();
        break;
    case Pestana::Mega:
        Command14->setText(u"Leer Reloj con MegaPPT"_s);
        Command14->show();
        PrepararLecturaMega();
        break;
    case Pestana::Bricon:
        Label42->clear();
        PrepararLecturaBricon();
        break;
    case Pestana::TipesCom:
        Text23->clear();
        Text26->clear();
        Text27->clear();
        Command14->setText(u"Acceso Directo a Tipescom"_s);
        Command14->show();
        PrepararLecturaTipesCom(*this);
        break;
    case Pestana::Topigeon:
        Text29->setText(confano());
        if (cajas().modo == entrada::Modo::Encestar) {
            Option25->setChecked(true);
        } else {
            Option26->setChecked(true);
        }
        peticionTopigeon();
        Text31->setFocus();
        PrepararLecturaTopigeon();
        break;
    case Pestana::Introduccion:
        break;
    }
}

void LReloja1::PrepararLecturaTipes() {
    const ProgramState::LecturaReloj& r = s.reloj;
    Label13->setText(u"LEER RELOJ TIPES CON LICENCIA : "_s + r.LicenciaReloj);
    Label14->setText(r.NombreSocioReloj);
    Text10->setText(r.ClubReloj);
    Text14->setText(r.ConcursoReloj);
    Text15->setText(r.NombreConcursoReloj);
    if (!r.ClubReloj.isEmpty()) {
        if (const ClubReloj c = club(); c.existe) {
            Text11->setText(c.cnombre);
        }
        if (r.ClubReloj == u"0002"_s) {
            Text7->setText(cajas().Text28);
        } else {
            Text7->clear();
        }
        if (Option6->isChecked()) {
            if (const auto t = leerReltipe(s.dbReloj, r.ClubReloj)) {
                Text16->setText(t->region);
                Text17->setText(t->ta);
                Text18->setText(t->club);
                Text19->setText(rutaTipesPreparada(true, t->rutat));
            }
        } else if (Option5->isChecked()) {
            Text16->clear();
            Text17->clear();
            Text18->clear();
            Text19->setText(u"A:"_s);
        }
    }
    if (ListView1->rowCount() > 0) {
        ListView1->setFocus();
    } else if (r.ClaseConcursoReloj != u"N"_s) {
        Text9->setEnabled(true);
        Text9->setFocus();
    } else {
        Text12->setFocus();
    }
}

void LReloja1::PrepararLecturaBenzing() {
    Label27->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label28->setText(lineaClub(club().cnombre));
    Label29->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    if (tercerConcursoBenzing(cajas().Text8)) {
        Text20->show();
        Label45->show();
    }
    Text2->setFocus();
}

void LReloja1::PrepararLecturaDeroru() {
    Label30->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label31->setText(lineaClub(club().cnombre));
    Label32->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    Text4->show();
    Label41->hide();
    // The race date "dd/mm/YY" as the clock's "dd.mm".
    const QString fecha = cajas().Text2_8.trimmed();
    suelta->setText(fecha.size() >= 5 ? fecha.left(2) + u"."_s + fecha.mid(3, 2) : QString());
    Combo_Porto->setEditText(Combo2->currentText());
    suelta->setFocus();
    suelta->selectAll();
}

void LReloja1::PrepararLecturaMega() {
    Command7->setEnabled(false);
    Command6->setEnabled(false);
    Label51->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label52->setText(lineaClub(club().cnombre));
    Label53->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    Label59->clear();
    Label60->clear();
    Label61->clear();
    // The clock licence goes into the file label only: the member's licence
    // stays the context's, for the other tabs and the stores.
    wlicreloj = licenciaMega(cajas().Text20);
    if (const auto e = etiquetaArchivoMega(cajas().modo, Option1->isChecked(),
                                           s.reloj.ConcursoReloj, wlicreloj, Text6->text())) {
        Label61->setText(*e);
    }
    if (const auto ruta = leerRutaMega(s.dbReloj, s.reloj.ClubReloj)) {
        Label50->setText(rutaMega(*ruta, s.reloj.ConcursoReloj));
    }
    Text6->setFocus();
}

void LReloja1::PrepararLecturaBricon() {
    Label54->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Label55->setText(lineaClub(club().cnombre));
    Label56->setText(lineaConcurso(s.reloj.NombreConcursoReloj));
    Label12->setText(s.reloj.MarcaReloj);
    Label42->setText(modeloBricon(s.reloj.MarcaReloj, s.reloj.ModeloReloj));
    Text22->setFocus();
}

void LReloja1::PrepararLecturaTopigeon() {
    ListView7->show();
    Label85->setText(lineaSocio(s.reloj.NombreSocioReloj));
    Text32->clear();
    Text33->clear();
    Text34->clear();
    Text32->setText(s.UsuarioWeb);
    Text33->setText(s.ClaveWeb);
    if (const ClubReloj c = club(); c.existe) {
        Text34->setText(c.nclubtop);
    }
    if (!cuentaCompleta(Text32->text(), Text33->text(), Text34->text())) {
        s.services.dialogs->aviso(u"El socio no tiene Autorizacion"_s);
    } else if (!Option21->isChecked()) {
        ListaCarrerasTopigeon(*this);
    }
}

// ---- Buttons and options

void LReloja1::Command2_Click() {
    if (Option9->isChecked()) {
        // A port text that is no number names no port: nothing is asked of
        // the library.
        const std::optional<int> puerto = puertoDeLista(Combo2->currentText());
        if (!puerto) {
            s.services.dialogs->aviso(u"El Puerto no está Habilitado "_s);
            return;
        }
        const vendor::RespuestaBenzing r = benzing_->get_system_data(*puerto);
        if (r.estado == vendor::kBenzingPuertoNoHabilitado) {
            s.services.dialogs->aviso(u"El Puerto no está Habilitado "_s);
            return;
        }
        registroBenzing = r.registro;
        ExtraerSocioReloj(*this);
        LeerRelojBenzing(*this);
    } else if (Option10->isChecked()) {
        LeerArchivoBenzing(*this);
    } else if (Option15->isChecked()) {
        if (Option3->isChecked() || Option16->isChecked() || Option17->isChecked()) {
            LeerArchivoBenzingLive(*this);
        } else {
            s.services.dialogs->aviso(u"Selecione un Archivo del Bencing Live"_s);
        }
    }
}

void LReloja1::Command10_Click() {
    if (Option19->isChecked() || Option20->isChecked()) {
        if (Label42->text() == u"Speedy"_s && Label12->text() == u"BRICON"_s) {
            if (s.services.windows) {
                s.services.windows->showModal(
                    s.services.windows->create(QString(core::ventanas::Bricon), this));
            }
            return;
        }
    }
    if (Option19->isChecked()) {
        Label48->setText(u"Palomas Leidas : "_s + QString::number(ListView5->rowCount()));
        if (ArchivoAbrirB() && !dfichero.isEmpty()) {
            LeerArchivoBinarioBricon(*this);
        }
    } else if (Option18->isChecked()) {
        if (!ArchivoAbrirE()) {
            return;
        }
        List1->addItem(TituloFichero);
        List1->setCurrentRow(0);
        LeerExcelBricon(*this, comunidad() == u"Ustrava"_s);
    } else if (Option20->isChecked()) {
        LeerRelojRS485(*this);
    }
}

void LReloja1::Command14_Click() {
    const bool mega = pestana_ == Pestana::Mega;
    QString programa;
    if (mega) {
        programa = u"C:\\MegaPPT\\MegaPPT.exe"_s;
    } else {
        const QString club = cajas().Text5;
        programa = leerRutaTipesCom(s.dbReloj, club).value_or(QString()).trimmed();
        if (programa.isEmpty()) {
            s.services.dialogs->aviso(u"No hay ruta del programa TipesCom grabada para el club "_s +
                                      club.trimmed() + u" (tabla rtipec de Reloj.mdb)"_s);
            return;
        }
    }
    const QString nombre = mega ? u"MegaPPT"_s : u"TipesCom"_s;
    switch (vendor::iniciarPrograma(*s.services.processes, s.files().paths(), programa)) {
    case vendor::Arranque::Iniciado:
        break;
    case vendor::Arranque::NoEncontrado:
        s.services.dialogs->aviso(u"No se encuentra el programa "_s + nombre + u": "_s + programa);
        break;
    case vendor::Arranque::Fallido:
        s.services.dialogs->aviso(u"No se ha podido iniciar el programa "_s + nombre + u": "_s +
                                  programa);
        break;
    }
}

void LReloja1::Command15_Click() {
    ListView7->clearRows();
    if (!cuentaCompleta(Text32->text(), Text33->text(), Text34->text())) {
        s.services.dialogs->aviso(u"El socio no tiene Autorizacion"_s);
        return;
    }
    if (Option22->isChecked()) {
        PeticionTopigeon(*this);
    } else if (Option24->isChecked()) {
        LeerExcelTopigeon(*this);
    } else {
        s.services.dialogs->aviso(u"Esta Opcion no esta Operativa"_s);
    }
}

void LReloja1::Command3_Click() {
    if (datos_) {
        datos_->habilitarTrasLectura();
    }
    accept();
}

void LReloja1::terminarGrabacion() {
    if (datos_) {
        datos_->palsoc();
    }
    accept();
}

void LReloja1::Option1_Click() {
    Label61->setText(u"Archivo : C"_s + s.reloj.ConcursoReloj + wlicreloj + Text6->text());
}

void LReloja1::Option6_Click() {
    const QString clubReloj = s.reloj.ClubReloj;
    if (clubReloj.isEmpty()) {
        return;
    }
    if (const auto t = leerReltipe(s.dbReloj, clubReloj)) {
        Text16->setText(t->region);
        Text17->setText(t->ta);
        Text18->setText(t->club);
        Text19->setText(rutaTipesPreparada(true, t->rutat));
    }
}

void LReloja1::Option9_Click() {
    Command2->setText(u"Leer Reloj"_s);
    Text2->setReadOnly(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text20, Label6, Label45}) {
        w->show();
    }
    devolverFocoBenzing();
    Frame10->hide();
    Frame16->hide();
}

void LReloja1::Option10_Click() {
    Option9_Click();
    Command2->setText(u"Leer Archivo"_s);
    Frame10->show();
}

void LReloja1::Option15_Click() {
    Command2->setText(u"L Reloj Live"_s);
    Frame10->show();
    if (Option15->isChecked()) {
        Text2->setText(u"01"_s);
        Text2->setReadOnly(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text20, Label6, Label45}) {
            w->hide();
        }
        repaint();
        Command2->setEnabled(true);
    }
    Frame16->show();
    Frame10->show();
}

void LReloja1::Option11_Click() {
    Command8->setText(u"Leer Reloj"_s);
    if (Option11->isChecked()) {
        Frame8->hide();
    }
    devolverFocoDeroru();
}

void LReloja1::Option12_Click() {
    Command8->setText(u"Leer Archivo"_s);
    if (Option12->isChecked()) {
        Frame8->show();
        if (Text5->text().isEmpty()) {
            Text5->setFocus();
        }
    }
}

void LReloja1::Option19_Click() {
    Command10->setText(u"Leer Archivo"_s);
    Command10->setEnabled(!Text22->text().isEmpty());
}

void LReloja1::Option20_Click() {
    Command10->setText(u"Leer Reloj"_s);
    Command10->setEnabled(!Text22->text().isEmpty());
}

void LReloja1::Option21_Click() {
    Frame21->show();
    Text31->setEnabled(false);
    Command15->setEnabled(true);
    Command16->setEnabled(false);
    Combo1->hide();
}

void LReloja1::Option22_Click() {
    if (!Option22->isChecked()) {
        return;
    }
    // The service needs the race number typed and shows its races to choose from.
    Text31->setEnabled(true);
    Combo1->show();
    ListaCarrerasTopigeon(*this);
}

void LReloja1::peticionTopigeon() {
    CajasPeticionTopigeon p;
    p.direccion = s.settings().text(Setting::DireccionWeb);
    p.enceste = Option25->isChecked();
    p.concurso = Text31->text();
    p.ano = confano();
    p.usuario = Text32->text();
    p.clave = Text33->text();
    p.club = Text34->text();
    Text30->setText(textoPeticion(p));
    ListView7->clearRows();
}

void LReloja1::devolverFocoBenzing() {
    if (wcontrol == u"Text2"_s) {
        Text2->setFocus();
    } else if (wcontrol == u"Text1"_s) {
        Text1->setFocus();
    } else if (wcontrol == u"Command2"_s) {
        Command2->setFocus();
    }
}

void LReloja1::devolverFocoDeroru() {
    if (wcontrol == u"Text3"_s) {
        Text3->setFocus();
    } else if (wcontrol == u"Text4"_s) {
        Text4->setFocus();
    } else if (wcontrol == u"Command8"_s) {
        Command8->setFocus();
    }
}

// ---- Entry boxes

void LReloja1::keyPressEvent(QKeyEvent* e) {
    // Esc leaves as the close box does: nothing of the race data window runs.
    QDialog::keyPressEvent(e);
}

bool LReloja1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::FocusOut) {
        return QDialog::eventFilter(o, e);
    }
    return ui::guardEvent(s.services.dialogs, e, [&] { return filtrar(o, e); });
}

bool LReloja1::filtrar(QObject* o, QEvent* e) {
    if (!ui::isOwnFocusChange(e)) {
        return false;
    }
    if (e->type() == QEvent::FocusIn) {
        entra(o);
    } else {
        sale(o);
    }
    return false;
}

void LReloja1::entra(QObject* o) {
    if (o == Text2 || o == Text1 || o == Text20 || o == Text3 || o == Text4 || o == Text23 ||
        o == Text26 || o == Text27 || o == Command2 || o == Command8) {
        wcontrol = o->objectName();
    } else if (o == Text6) {
        Text6->clear();
        Command6->setEnabled(false);
        Command7->setEnabled(false);
        ListView4->clearRows();
    } else if (o == Text22) {
        Text22->clear();
        Command10->setEnabled(false);
    } else if (o == Text9) {
        Text9->setText(u"1"_s);
        Text9->selectAll();
    } else if (o == Text12) {
        if (Text9->text() == u"1"_s) {
            Text12->clear();
        }
    } else if (o == Text31) {
        ListView7->clearRows();
    }
}

void LReloja1::sale(QObject* o) {
    auto tipes = [this](QLineEdit* c, const QString& n) {
        if (Text9->text() == n && !c->text().isEmpty()) {
            c->setText(dosCifras(c->text()));
            Command1->setEnabled(true);
        }
    };
    if (o == Text2) {
        if (!Text2->text().isEmpty()) {
            Command2->setEnabled(true);
            Text2->setText(dosCifras(Text2->text()));
        } else {
            Command2->setEnabled(false);
        }
    } else if (o == Text1 || o == Text20) {
        auto* c = static_cast<QLineEdit*>(o);
        if (!c->text().isEmpty()) {
            Command2->setEnabled(true);
            c->setText(dosCifras(c->text()));
        }
    } else if (o == Text3) {
        Command8->setEnabled(!Text3->text().isEmpty());
        Text3->setText(dosCifras(Text3->text()));
    } else if (o == Text4) {
        if (!Text3->text().isEmpty() || !Text4->text().isEmpty()) {
            Command8->setEnabled(true);
            Text4->setText(dosCifras(Text4->text()));
        } else {
            Command8->setEnabled(false);
        }
    } else if (o == Text5) {
        Text3->setFocus();
        devolverFocoDeroru();
        Text5->selectAll();
    } else if (o == Text6) {
        salirText6();
    } else if (o == Text22) {
        Command10->setEnabled(!Text22->text().isEmpty());
    } else if (o == Text31) {
        if (Option22->isChecked() && !Text31->text().isEmpty()) {
            if (cuentaCompleta(Text32->text(), Text33->text(), Text34->text())) {
                peticionTopigeon();
            } else {
                s.services.dialogs->aviso(u"El socio no tiene Autorizacion"_s);
            }
            Command15->setEnabled(cuentaCompleta(Text32->text(), Text33->text(), Text34->text()) &&
                                  !Text31->text().isEmpty());
        }
    } else if (o == Text9) {
        Text13->show();
        Text21->show();
        QTimer::singleShot(0, Text12, [this] { Text12->setFocus(); });
    } else if (o == Text12) {
        tipes(Text12, u"1"_s);
    } else if (o == Text13) {
        tipes(Text13, u"2"_s);
    } else if (o == Text21) {
        tipes(Text21, u"3"_s);
    } else if (o == Text10) {
        salirClub();
    }
}

void LReloja1::salirClub() {
    const QString clubReloj = s.reloj.ClubReloj;
    if (clubReloj.isEmpty()) {
        return;
    }
    const ClubReloj c = club();
    if (!c.existe) {
        s.services.dialogs->message(u"Club Inexistente"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        Text10->clear();
        Text10->setFocus();
        return;
    }
    Text11->setText(c.cnombre);
    const auto t = leerReltipe(s.dbReloj, clubReloj);
    if (!t) {
        s.services.dialogs->aviso(u"No hay condiciones Grabadas"_s);
        Text10->clear();
        Text10->setFocus();
        return;
    }
    Text16->setText(t->region);
    Text17->setText(t->ta);
    Text18->setText(t->club);
    Text19->setText(rutaTipesComprobada(Option6->isChecked(), t->rutat));
}

void LReloja1::salirText6() {
    Text6->setText(dosCifras(Text6->text()));
    Label61->setText(
        archivoMegaEsperado(cajas().modo, s.reloj.ConcursoReloj, wlicreloj, Text6->text()));
    // The name shows before anything else happens.
    Label61->repaint();
    Command6->setEnabled(!Text6->text().isEmpty());
}

// ---- Ports and choosers

void LReloja1::ListarPuertos() {
    Combo2->clear();
    Combo2->addItems(puertosPresentes(*sonda_));
    ui::guard(
        s.services.dialogs,
        [&] {
            // An empty table gets port 1, as the port window gives it.
            s.rsPuertos = config::abrirPuertos(s.dbPuertos);
            const int puerto = config::puertoGuardado(s.rsPuertos);
            Combo2->setEditText(puerto > 0 ? QString::number(puerto) : QString());
        },
        u"No se pueden leer los puertos: "_s);
}

void LReloja1::Combo2_Click(const QString& texto) {
    const int puerto = texto.isEmpty() ? 1 : static_cast<int>(vb::Val(texto));
    config::guardarPuerto(s.rsPuertos, puerto);
}

bool LReloja1::abrirArchivo(const QString& filtro) {
    if (!filtro.isEmpty()) {
        filtroAnterior_ = filtro;
    }
    const QString ruta = s.services.dialogs->openFile(u"Abrir"_s, filtroAnterior_);
    if (ruta.isEmpty()) {
        return false;
    }
    dfichero = ruta;
    sfichero = QFileInfo(ruta).fileName();
    return true;
}

bool LReloja1::ArchivoAbrir() {
    return abrirArchivo(filtroTodos);
}

bool LReloja1::ArchivoAbrirL() {
    TipoArchivoLive t = TipoArchivoLive::Ninguno;
    if (Option3->isChecked()) {
        t = TipoArchivoLive::Csv;
    } else if (Option16->isChecked()) {
        t = TipoArchivoLive::D00;
    } else if (Option17->isChecked()) {
        t = TipoArchivoLive::Pdf;
    }
    return abrirArchivo(filtroLive(t));
}

bool LReloja1::ArchivoAbrirX() {
    return abrirArchivo(filtroTopigeon(Option23->isChecked(), Option24->isChecked()));
}

bool LReloja1::ArchivoAbrirB() {
    return abrirArchivo(u"Todos los archivos (*.D09)|*.D09"_s);
}

bool LReloja1::ArchivoAbrirE() {
    if (!abrirArchivo(u"Todos los archivos (*.XLS)|*.XLS"_s)) {
        return false;
    }
    TituloFichero = sfichero;
    return true;
}

// ---- Values

QString LReloja1::comunidad() const {
    return db::textOrEmpty(s.rsConfig, u"comunidad"_s);
}

QString LReloja1::confano() const {
    return db::textOrEmpty(s.rsConfig, u"confano"_s);
}

ClubReloj LReloja1::club() const {
    return leerClub(s.dbPal, s.reloj.ClubReloj);
}

entrada::CajasReloj LReloja1::cajas() const {
    return datos_ ? datos_->cajasReloj() : entrada::CajasReloj{};
}

flight::Vuelo LReloja1::CalcularTiempoVueloReloj(const QString& lcomprob,
                                                 const QString& ldia) const {
    return relojes::CalcularTiempoVueloReloj(cajas(), lcomprob, ldia);
}

ContextoGrabacion LReloja1::contextoGrabacion() const {
    ContextoGrabacion c;
    if (datos_) {
        c = relojes::contextoGrabacion(*datos_, s.reloj.CampeonatoReloj,
                                       static_cast<int>(vb::Val(confano())));
    }
    return c;
}

} // namespace relojes
