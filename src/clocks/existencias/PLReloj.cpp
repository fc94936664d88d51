#include "clocks/existencias/PLReloj.h"

#include "app/config/FilaPuertos.h"
#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/bricon/LanzadorBricon.h"
#include "clocks/deroru/SerieDeroru.h"
#include "core/Iconos.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/serial/PortProbe.h"
#include "platform/sys/ProcessLauncher.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Numbers.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

namespace existencias {

namespace {

QLabel* cabecera(QWidget* padre, const QString& texto, const QString& nombre) {
    QLabel* l = ui::label(padre, texto, nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

ui::ListView* nuevaLista(QWidget* padre, const QString& nombre, const QString& primera,
                         bool conChip = true) {
    auto* l = new ui::ListView(padre);
    l->setObjectName(nombre);
    QList<ui::ListColumn> c{{primera, 700},
                            {u"Pais"_s, 700},
                            {u"Anilla"_s, 1600},
                            {u"Sexo"_s, 1000},
                            {u"Color"_s, 1400}};
    if (conChip) {
        c.append({u"Chip"_s, 1400});
    }
    l->setColumns(c);
    return l;
}

QProgressBar* barra(QWidget* padre, const QString& nombre) {
    auto* b = new QProgressBar(padre);
    b->setObjectName(nombre);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(false);
    b->setMaximumHeight(12);
    b->hide();
    return b;
}

QPushButton* boton(QWidget* padre, const QString& texto, const QString& nombre) {
    QPushButton* b = ui::button(padre, texto, nombre);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* mostrada(QWidget* padre, const QString& nombre, int twips = 0) {
    QLineEdit* e = ui::lineEdit(padre, nombre, 0);
    e->setReadOnly(true);
    if (twips > 0) {
        e->setFixedWidth(ui::twipsToPixels(twips));
    }
    return e;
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

QLabel* imagen(QWidget* padre, const QString& nombre) {
    QLabel* l = ui::label(padre, QString(), nombre);
    l->setPixmap(core::iconoAccion(u"Leer Reloj"_s).pixmap(48, 48));
    return l;
}

const QString kLeidas = u"Palomas Leidas : "_s;
const QString kGrabadas = u"Palomas Grabadas : "_s;

} // namespace

PLReloj::PLReloj(ProgramState& state, QWidget* parent)
    : PLReloj(state, config::sondaPuertos(state.settings()),
              std::make_unique<vendor::BenzingSinReloj>(), std::make_unique<vendor::MegaSinReloj>(),
              parent) {}

PLReloj::PLReloj(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
                 std::unique_ptr<vendor::BenzingLibrary> benzing,
                 std::unique_ptr<vendor::MegaLibrary> mega, QWidget* parent)
    : QDialog(parent), s(state), sonda_(std::move(sonda)), benzing_(std::move(benzing)),
      mega_(std::move(mega)) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Importar Palomas  de los Relojes Automaticos"_s);
    construir();
    conectar();
    ui::FormBehaviour::install(this);
    move(0, 0);
    resize(ui::twipsToPixels(10900), ui::twipsToPixels(7200));
    ListarPuertos();
}

PLReloj::~PLReloj() = default;

void PLReloj::servirSocio(const QString& clave, const QString& nombre,
                          std::function<void()> listarPalomas) {
    socio.licencia = clave;
    nombreSocio_ = nombre;
    listp_ = std::move(listarPalomas);
}

// ---- Construction

void PLReloj::construir() {
    auto* v = new QVBoxLayout(this);
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(u"TabStrip1"_s);
    TabStrip1->setExpanding(false);
    for (const QString& t : {u"Inicio"_s, u"&Tipes"_s, u"&Benzing"_s, u"&Deroru"_s, u"&Mega"_s,
                             u"B&ricon"_s, u"Tipes&Com"_s}) {
        TabStrip1->addTab(t);
    }
    v->addWidget(TabStrip1);

    marcos_ = new QStackedWidget(this);
    marcos_->setObjectName(u"Frame1"_s);
    int i = 0;
    for (QWidget* f :
         {construirIntroduccion(), construirTipes(), construirBenzing(), construirDeroru(),
          construirMega(), construirBricon(), construirTipesCom()}) {
        f->setObjectName(u"Frame1_"_s + QString::number(i++));
        marcos_->addWidget(f);
    }
    v->addWidget(marcos_, 1);

    Label1 = ui::label(this, u"Puertos COM"_s, u"Label1"_s);
    Combo2 = ui::comboBox(this, u"Combo2"_s, true);
    Combo2->setFixedWidth(ui::twipsToPixels(1000));
    if (QLineEdit* e = Combo2->lineEdit()) {
        e->setMaxLength(2);
    }
    Image1 = imagen(this, u"Image1"_s);
    Image1->hide();
    Command3 = boton(this, u"&Salir"_s, u"Command3"_s);
    auto* abajo = fila({Label1, Combo2, Image1}, true);
    abajo->addWidget(Command3);
    v->addLayout(abajo);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage(u"Relojes Automaticos"_s);
    v->addWidget(StatusBar1);
    ui::statusPerTab(TabStrip1, StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(relojes::deroru::kIntervaloMs);
}

QWidget* PLReloj::construirIntroduccion() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    v->addWidget(cabecera(f, u"LECTURA AUTOMATICA DE LOS RELOJES"_s, u"Label8"_s));
    v->addSpacing(20);
    for (const QString& t :
         {u"- ESTA APLICACIÓN LEE LAS PALOMAS CONTENIDAS EN LOS RELOJES ARRIBA SEÑALADOS"_s,
          u"- PARA OPERAR , PULSE EL RELOJ QUE VAYAMOS A LEER Y PULSE LEER RELOJ"_s,
          u"- UNA VEZ OBTENIDAS LAS PALOMAS Y SI ESTAMOS CONFORME LAS GRABAMOS "_s}) {
        QLabel* l = ui::label(f, t);
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addSpacing(20);
    v->addLayout(fila({imagen(f, u"Image2"_s), imagen(f, u"Image3"_s), imagen(f, u"Image4"_s)}));
    v->addStretch(1);
    return f;
}

QWidget* PLReloj::construirTipes() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label13 = cabecera(f, u"Leer el Reloj Tipes Licencia nº:"_s, u"Label13"_s);
    Label14 = ui::label(f, QString(), u"Label14"_s);
    v->addWidget(Label13);
    v->addWidget(Label14);
    Text10 = ui::lineEdit(f, u"Text10"_s, 4);
    Text10->setFixedWidth(ui::twipsToPixels(700));
    Text11 = mostrada(f, u"Text11"_s);
    auto* club = new QHBoxLayout;
    club->addWidget(ui::label(f, u"Club :"_s));
    club->addWidget(Text10);
    club->addWidget(Text11, 1);
    v->addLayout(club);

    Option5 = ui::radioButton(f, u"A"_s, u"Option5"_s);
    Option6 = ui::radioButton(f, u"C"_s, u"Option6"_s);
    Option6->setChecked(true);
    QGroupBox* unidad = ui::groupBox(f, u"Unidad A/C"_s, u"Frame2"_s);
    auto* hu = new QHBoxLayout(unidad);
    hu->addWidget(Option5);
    hu->addWidget(Option6);
    auto* g = new QGridLayout;
    Text16 = mostrada(f, u"Text16"_s, 600);
    Text17 = mostrada(f, u"Text17"_s, 500);
    Text18 = mostrada(f, u"Text18"_s, 500);
    Text19 = mostrada(f, u"Text19"_s);
    g->addWidget(ui::label(f, u"REGION"_s), 0, 0);
    g->addWidget(ui::label(f, u"TA"_s), 0, 1);
    g->addWidget(ui::label(f, u"CLUB"_s), 0, 2);
    g->addWidget(ui::label(f, u"RUTA"_s), 0, 3);
    g->addWidget(Text16, 1, 0);
    g->addWidget(Text17, 1, 1);
    g->addWidget(Text18, 1, 2);
    g->addWidget(Text19, 1, 3);
    g->setColumnStretch(3, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(unidad);
    h->addLayout(g, 1);
    v->addLayout(h);

    ListView1 = nuevaLista(f, u"ListView1"_s, u"Ord"_s);
    v->addWidget(ListView1, 1);
    ProgressBar1 = barra(f, u"ProgressBar1"_s);
    ProgressBar2 = barra(f, u"ProgressBar2"_s);
    v->addWidget(ProgressBar1);
    v->addWidget(ProgressBar2);
    Command1 = boton(f, u"&Leer Archivo"_s, u"Command1"_s);
    Command5 = boton(f, u"&Grabar Palomas"_s, u"Command5"_s);
    Label25 = ui::label(f, kLeidas + u"0"_s, u"Label25"_s);
    Label26 = ui::label(f, kGrabadas + u"0"_s, u"Label26"_s);
    Label25->hide();
    Label26->hide();
    v->addLayout(fila({Command1, Command5, Label25, Label26}));
    return f;
}

QWidget* PLReloj::construirBenzing() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    v->addWidget(cabecera(f, u"LECTURA DEL RELOJ BENZING"_s, u"Label2"_s));
    Label27 = ui::label(f, QString(), u"Label27"_s);
    Label28 = ui::label(f, QString(), u"Label28"_s);
    Label5 = ui::label(f, QString(), u"Label5"_s);
    for (QLabel* l : {Label27, Label28, Label5}) {
        v->addWidget(l);
    }
    ListView2 = nuevaLista(f, u"ListView2"_s, u"Orden"_s);
    v->addWidget(ListView2, 1);
    ProgressBar5 = barra(f, u"ProgressBar5"_s);
    ProgressBar6 = barra(f, u"ProgressBar6"_s);
    v->addWidget(ProgressBar5);
    v->addWidget(ProgressBar6);
    Command2 = boton(f, u"Leer Reloj"_s, u"Command2"_s);
    Command4 = boton(f, u"Grabar Palomas"_s, u"Command4"_s);
    Label33 = ui::label(f, QString(), u"Label33"_s);
    Label34 = ui::label(f, QString(), u"Label34"_s);
    Label34->hide();
    v->addLayout(fila({Command2, Command4, Label33, Label34}));
    return f;
}

QWidget* PLReloj::construirDeroru() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    v->addWidget(cabecera(f, u"LECTURA DEL RELOJ DERORU"_s, u"Label6"_s));
    Label30 = ui::label(f, QString(), u"Label30"_s);
    Label31 = ui::label(f, QString(), u"Label31"_s);
    v->addWidget(Label30);
    v->addWidget(Label31);
    ListView3 = nuevaLista(f, u"ListView3"_s, u"Orden"_s, false);
    Frame5 = ui::groupBox(f, u"Reloj Deroru"_s, u"Frame5"_s);
    auto* vf = new QVBoxLayout(Frame5);
    Etiq_estado = ui::label(Frame5, u"CERRADO"_s, u"Etiq_estado"_s);
    Etiq_estado->setStyleSheet(u"color: red;"_s);
    Texto_Recibido = new QTextEdit(Frame5);
    Texto_Recibido->setObjectName(u"Texto_Recibido"_s);
    Texto_Recibido->setReadOnly(true);
    vf->addWidget(Etiq_estado);
    vf->addWidget(Texto_Recibido);
    Frame5->hide();
    auto* h = new QHBoxLayout;
    h->addWidget(ListView3, 2);
    h->addWidget(Frame5, 1);
    v->addLayout(h, 1);
    ProgressBar3 = barra(f, u"ProgressBar3"_s);
    ProgressBar4 = barra(f, u"ProgressBar4"_s);
    v->addWidget(ProgressBar3);
    v->addWidget(ProgressBar4);
    Command8 = boton(f, u"&Leer Reloj"_s, u"Command8"_s);
    Command9 = boton(f, u"&Grabar Palomas"_s, u"Command9"_s);
    Label7 = ui::label(f, QString(), u"Label7"_s);
    Label11 = ui::label(f, QString(), u"Label11"_s);
    Label11->hide();
    v->addLayout(fila({Command8, Command9, Label7, Label11}));
    return f;
}

QWidget* PLReloj::construirMega() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    v->addWidget(cabecera(f, u"LECTURA DEL RELOJ MEGA"_s, u"Label12"_s));
    auto* g = new QGridLayout;
    Label9 = ui::label(f, QString(), u"Label9"_s);
    Label29 = ui::label(f, QString(), u"Label29"_s);
    Label10 = ui::label(f, QString(), u"Label10"_s);
    Label15 = ui::label(f, QString(), u"Label15"_s);
    g->addWidget(ui::label(f, u"Socio :"_s), 0, 0);
    g->addWidget(Label9, 0, 1);
    g->addWidget(Label29, 0, 2);
    g->addWidget(ui::label(f, u"Licencia Reloj :"_s), 1, 0);
    g->addWidget(Label10, 1, 1);
    g->addWidget(Label15, 2, 0, 1, 3);
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    Caja1 = ui::lineEdit(f, u"Caja1"_s, 0);
    Caja1->setReadOnly(true);
    Caja1->hide();
    v->addWidget(Caja1);
    ListView4 = nuevaLista(f, u"ListView4"_s, u"Nº"_s);
    v->addWidget(ListView4, 1);
    ProgressBar9 = barra(f, u"ProgressBar9"_s);
    v->addWidget(ProgressBar9);
    Command6 = boton(f, u"Leer Reloj"_s, u"Command6"_s);
    Command7 = boton(f, u"Grabar Palomas"_s, u"Command7"_s);
    Label35 = ui::label(f, QString(), u"Label35"_s);
    Label36 = ui::label(f, QString(), u"Label36"_s);
    Label35->hide();
    Label36->hide();
    v->addLayout(fila({Command6, Command7, Label35, Label36}));
    return f;
}

QWidget* PLReloj::construirBricon() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    v->addWidget(cabecera(f, u"LECTURA DEL RELOJ BRICON"_s, u"Label16"_s));
    Label32 = ui::label(f, QString(), u"Label32"_s);
    Label37 = ui::label(f, QString(), u"Label37"_s);
    Label38 = ui::label(f, QString(), u"Label38"_s);
    auto* socioFila = fila({ui::label(f, u"Socio :"_s), Label32, Label37});
    v->addLayout(socioFila);
    v->addWidget(Label38);
    QGroupBox* datos = ui::groupBox(f, u"Datos del Reloj"_s, u"Frame7"_s);
    auto* vd = new QVBoxLayout(datos);
    Label44 = ui::label(datos, QString(), u"Label44"_s);
    Label45 = ui::label(datos, QString(), u"Label45"_s);
    Label46 = ui::label(datos, QString(), u"Label46"_s);
    for (QLabel* l : {Label44, Label45, Label46}) {
        vd->addWidget(l);
    }
    v->addWidget(datos);
    ListView5 = nuevaLista(f, u"ListView5"_s, u"Orden"_s);
    v->addWidget(ListView5, 1);
    ProgressBar10 = barra(f, u"ProgressBar10"_s);
    v->addWidget(ProgressBar10);
    Command10 = boton(f, u"Leer Reloj"_s, u"Command10"_s);
    Command11 = boton(f, u"Grabar"_s, u"Command11"_s);
    Label39 = ui::label(f, QString(), u"Label39"_s);
    Label41 = ui::label(f, QString(), u"Label41"_s);
    Label41->hide();
    v->addLayout(fila({Command10, Command11, Label39, Label41}));
    return f;
}

QWidget* PLReloj::construirTipesCom() {
    auto* f = new QWidget;
    auto* v = new QVBoxLayout(f);
    Label47 = cabecera(f, u"Lectura de Relojes Tipes con el Programa  TIPESCom"_s, u"Label47"_s);
    Label48 = ui::label(f, u"Socio :"_s, u"Label48"_s);
    Label49 = ui::label(f, u"Club :"_s, u"Label49"_s);
    Label52 = ui::label(f, QString(), u"Label52"_s);
    for (QLabel* l : {Label47, Label48, Label49, Label52}) {
        v->addWidget(l);
    }
    ListView6 = nuevaLista(f, u"ListView6"_s, u"Ord"_s);
    v->addWidget(ListView6, 1);
    ProgressBar11 = barra(f, u"ProgressBar11"_s);
    ProgressBar12 = barra(f, u"ProgressBar12"_s);
    v->addWidget(ProgressBar11);
    v->addWidget(ProgressBar12);
    Command12 = boton(f, u"Leer Reloj"_s, u"Command12"_s);
    Command13 = boton(f, u"Grabar Palomas"_s, u"Command13"_s);
    Label50 = ui::label(f, u"Palomas Leidas"_s, u"Label50"_s);
    Label51 = ui::label(f, u"Palomas Grabadas"_s, u"Label51"_s);
    Label51->hide();
    v->addLayout(fila({Command12, Command13, Label50, Label51}));
    return f;
}

void PLReloj::conectar() {
    for (QPushButton* b : {Command5, Command4, Command9, Command7, Command11, Command13}) {
        b->setEnabled(false);
    }
    ui::Dialogs* d = s.services.dialogs;
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this, d](int n) { ui::guard(d, [&] { TabStrip1_Click(n); }); });
    connect(Combo2, &QComboBox::activated, this,
            [this, d](int i) { ui::guard(d, [&] { Combo2_Click(Combo2->itemText(i)); }); });
    ui::onClicked(Option5, d, [this] { Text19->setText(u"A:"_s); });
    ui::onClicked(Option6, d, [this] { ponerRegistroTipes(true); });
    connect(Text10, &QLineEdit::editingFinished, this,
            [this, d] { ui::guard(d, [&] { Text10_LostFocus(); }); });
    ui::onClicked(Command1, d, [this] {
        Label26->hide();
        LeerArchivoTipes();
    });
    ui::onClicked(Command2, d, [this] { LeerBenzing(); });
    ui::onClicked(Command6, d, [this] { LeerMega(); });
    ui::onClicked(Command8, d, [this] { AbrirPuertoDeroru(); });
    ui::onClicked(Command10, d, [this] { LeerRelojRS485(); });
    ui::onClicked(Command12, d, [this] { LeerTipesCom(); });
    ui::onClicked(Command5, d, [this] { GrabarPalomasReloj(Tipes); });
    ui::onClicked(Command4, d, [this] { GrabarPalomasReloj(Benzing); });
    ui::onClicked(Command9, d, [this] { GrabarPalomasReloj(Deroru); });
    ui::onClicked(Command7, d, [this] { GrabarPalomasReloj(Mega); });
    ui::onClicked(Command11, d, [this] { GrabarPalomasReloj(Bricon); });
    ui::onClicked(Command13, d, [this] { GrabarPalomasReloj(TipesCom); });
    ui::onClicked(Command3, d, [this] { salir(); });
}

// ---- Tabs and their preparations

void PLReloj::elegirPestana(Pestana p) {
    TabStrip1->setCurrentIndex(p);
}

void PLReloj::TabStrip1_Click(int n) {
    marcos_->setCurrentIndex(n);
    Image1->setVisible(n == Tipes || n == TipesCom);
    switch (n) {
    case Tipes:
        Label26->hide();
        PrepararLecturaTipes();
        break;
    case Benzing:
        Label5->clear();
        PrepararLecturaBenzing();
        break;
    case Deroru:
        PrepararLecturaDeroru();
        break;
    case Mega:
        PrepararLecturaMega();
        break;
    case Bricon:
        PrepararLecturaBricon();
        break;
    case TipesCom:
        Command12->setEnabled(false);
        Label52->clear();
        PrepararLecturaTipesCom();
        break;
    default:
        break;
    }
}

void PLReloj::buscarSocioPestana() {
    const QString clave = socio.licencia;
    socio = buscarSocio(s.dbPal, clave);
}

void PLReloj::PrepararLecturaTipes() {
    Label13->setText(u"LEER RELOJ TIPES CON LICENCIA : "_s + socio.licencia);
    Label14->setText(nombreSocio_);
    buscarSocioPestana();
    Text10->setText(socio.club);
    Text11->setText(socio.nombreClub);
    ClubReloj = socio.club;
    if (ClubReloj.isEmpty()) {
        return;
    }
    if (!Option6->isChecked()) {
        Text16->clear();
        Text17->clear();
        Text18->clear();
        Text19->setText(u"A:"_s);
        return;
    }
    ponerRegistroTipes(true);
}

// The club's Tipes registry row into the boxes; false when it has none.
void PLReloj::ponerRegistroTipes(bool mostrarRuta) {
    if (ClubReloj.isEmpty()) {
        return;
    }
    const std::optional<RegistroTipes> r = registroTipes(s.dbReloj, ClubReloj);
    if (!r) {
        return;
    }
    Text16->setText(r->region);
    Text17->setText(r->ta);
    Text18->setText(r->club);
    if (mostrarRuta) {
        const QString ruta = r->rutat.trimmed();
        Text19->setText(Option6->isChecked() && !ruta.isEmpty() ? ruta : u"A:"_s);
    }
}

void PLReloj::Text10_LostFocus() {
    if (ClubReloj.isEmpty()) {
        return;
    }
    // The member's club is what is looked up, whatever was typed.
    const SocioExistencias so = buscarSocio(s.dbPal, socio.licencia);
    if (so.nombreClub.isEmpty() &&
        !s.dbPal.exists(u"select ccodigo from club where ccodigo = ?"_s, {ClubReloj})) {
        s.services.dialogs->message(u"Club Inexistente"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"aviso"_s);
        Text10->clear();
        Text10->setFocus();
        return;
    }
    Text11->setText(so.nombreClub);
    if (!registroTipes(s.dbReloj, ClubReloj)) {
        aviso(u"No hay condiciones Grabadas"_s);
        Text10->clear();
        Text10->setFocus();
        return;
    }
    ponerRegistroTipes(true);
}

void PLReloj::PrepararLecturaBenzing() {
    buscarSocioPestana();
    Label27->setText(lineaSocio(socio.licencia, nombreSocio_));
    Label28->setText(lineaClub(socio.club, socio.nombreClub));
    LicenciaRelojPal = socio.licenciaReloj;
}

void PLReloj::PrepararLecturaDeroru() {
    buscarSocioPestana();
    Label30->setText(lineaSocio(socio.licencia, nombreSocio_));
    Label31->setText(lineaClub(socio.club, socio.nombreClub));
}

void PLReloj::PrepararLecturaMega() {
    buscarSocioPestana();
    Label9->setText(socio.licencia);
    Label29->setText(nombreSocio_);
    Label10->setText(socio.licenciaReloj);
    Label15->setText(lineaClub(socio.club, socio.nombreClub));
}

void PLReloj::PrepararLecturaBricon() {
    for (QLabel* l : {Label44, Label45, Label46}) {
        l->clear();
    }
    buscarSocioPestana();
    Label32->setText(socio.licencia);
    Label37->setText(nombreSocio_);
    Label38->setText(lineaClub(socio.club, socio.nombreClub));
}

void PLReloj::PrepararLecturaTipesCom() {
    buscarSocioPestana();
    Label48->setText(lineaSocio(socio.licencia, nombreSocio_));
    LicenciaRelojPal = socio.licenciaReloj;
    Label49->setText(lineaClub(socio.club, socio.nombreClub));
    Command12->setEnabled(true);
}

// ---- Ports

void PLReloj::ListarPuertos() {
    Combo2->clear();
    for (int n : sonda_->presentPorts()) {
        Combo2->addItem(QString::number(n));
    }
    ui::guard(
        s.services.dialogs,
        [&] {
            s.rsPuertos = config::abrirPuertos(s.dbPuertos);
            const int puerto = config::puertoGuardado(s.rsPuertos);
            Combo2->setEditText(puerto > 0 ? QString::number(puerto) : QString());
        },
        u"No se pueden leer los puertos: "_s);
}

void PLReloj::Combo2_Click(const QString& texto) {
    const int puerto = texto.trimmed().isEmpty() ? 1 : static_cast<int>(vb::Val(texto));
    config::guardarPuerto(s.rsPuertos, puerto);
}

// ---- Lists

ui::ListView* PLReloj::lista(Pestana p) const {
    switch (p) {
    case Tipes:
        return ListView1;
    case Benzing:
        return ListView2;
    case Deroru:
        return ListView3;
    case Mega:
        return ListView4;
    case Bricon:
        return ListView5;
    default:
        return ListView6;
    }
}

QPushButton* PLReloj::botonGrabar(Pestana p) const {
    switch (p) {
    case Tipes:
        return Command5;
    case Benzing:
        return Command4;
    case Deroru:
        return Command9;
    case Mega:
        return Command7;
    case Bricon:
        return Command11;
    default:
        return Command13;
    }
}

void PLReloj::listar(Pestana p, const QList<FilaExistencia>& filas, bool anadir,
                     const QList<int>& ordenes) {
    ui::ListView* l = lista(p);
    if (!anadir) {
        l->clearRows();
        filas_[p].clear();
    }
    QList<ui::ListView::NewRow> nuevas;
    for (qsizetype i = 0; i < filas.size(); ++i) {
        const int orden = i < ordenes.size() ? ordenes[i] : static_cast<int>(i + 1);
        nuevas.append({QString::number(orden), filas[i].columnas(orden, p != Deroru)});
    }
    l->addRows(nuevas);
    filas_[p] << filas;
    l->fitColumnsToContents();
    if (l->rowCount() > 0) {
        l->setFocus();
        botonGrabar(p)->setEnabled(true);
    }
}

void PLReloj::aviso(const QString& texto) const {
    s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
}

void PLReloj::estado(const QString& texto) const {
    StatusBar1->showMessage(texto);
}

// ---- Tipes

void PLReloj::LeerArchivoTipes() {
    const std::optional<RegistroTipes> reg = registroTipes(s.dbReloj, ClubReloj);
    if (!reg) {
        aviso(u"No hay condiciones Grabadas"_s);
        return;
    }
    Text16->setText(reg->region);
    Text17->setText(reg->ta);
    Text18->setText(reg->club);
    const bool unidadC = Option6->isChecked();
    Text19->setText(unidadC && !reg->rutat.trimmed().isEmpty() ? reg->rutat.trimmed() : u"A:"_s);
    estado(u"Leyendo Reloj Tipes"_s);
    const LecturaTipes l = leerArchivoTipes(s.files(), *reg, unidadC, socio.licenciaReloj);
    if (l.fin == LecturaTipes::Fin::NoPasado) {
        aviso(l.mensaje);
        Command1->setEnabled(false);
        Command3->setFocus();
        return;
    }
    if (l.fin == LecturaTipes::Fin::NoSeLee) {
        aviso(l.mensaje);
        return;
    }
    ProgressBar1->setMaximum(l.lineas + 1);
    ProgressBar1->setValue(l.leidas);
    listar(Tipes, l.filas, false);
    Label25->setText(kLeidas + QString::number(l.leidas));
    Label25->show();
    estado(u"Palomas leidas : "_s + QString::number(l.leidas));
    ProgressBar1->hide();
    if (l.fin == LecturaTipes::Fin::OtroSocio) {
        aviso(l.mensaje);
        return;
    }
    ListView1->setFocus();
}

// ---- TipesCom

void PLReloj::LeerTipesCom() {
    const QString rutat = db::textOrEmpty(s.rsConfig, u"rutat"_s);
    const LecturaTipesCom l = leerTipesCom(s.files(), rutat, LicenciaRelojPal);
    if (l.fin != LecturaTipesCom::Fin::Leida) {
        if (l.fin == LecturaTipesCom::Fin::NoSeLee) {
            s.services.dialogs->message(l.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        } else {
            aviso(l.mensaje);
        }
        Command12->setEnabled(false);
        Command13->setEnabled(false);
        return;
    }
    ProgressBar11->setMaximum(static_cast<int>(l.filas.size()) + 1);
    listar(TipesCom, l.filas, true);
    const QString n = QString::number(l.filas.size());
    Label50->setText(kLeidas + n);
    Label50->show();
    estado(u"Palomas leidas : "_s + n);
    Command13->setEnabled(true);
    Command12->setEnabled(false);
    ProgressBar11->hide();
    ListView6->setFocus();
}

// ---- Benzing

void PLReloj::LeerBenzing() {
    QString texto = Combo2->currentText();
    texto.remove(u' ');
    const int puerto = static_cast<int>(vb::Val(texto));
    ProgressBar5->setMaximum(300);
    ProgressBar5->setValue(0);
    const LecturaBenzing l = leerBenzing(*benzing_, puerto, [this](int n) {
        ProgressBar5->setValue(std::min(n, ProgressBar5->maximum()));
    });
    if (l.puertoNoHabilitado) {
        aviso(kPuertoNoHabilitado);
        return;
    }
    bsocio = l.bsocio;
    nbsocio = l.nbsocio;
    Label5->setText(titularBenzing(l));
    ProgressBar5->show();
    listar(Benzing, l.filas, true, l.ordenes);
    Label33->setText(kLeidas + QString::number(l.filas.size()));
    ProgressBar5->hide();
}

// ---- Mega

void PLReloj::LeerMega() {
    aviso(u"Ponga el Reloj en Cominicacion PC"_s);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    Caja1->show();
    Caja1->clear();
    const LecturaMega l = leerMega(*mega_, Combo2->currentText().trimmed(), Label10->text());
    Caja1->setText(l.licencia + u" nameM: "_s + l.nombre);
    QApplication::restoreOverrideCursor();
    if (!l.error.isEmpty()) {
        Caja1->clear();
        Caja1->hide();
        aviso(l.error);
        return;
    }
    if (l.otroSocio) {
        aviso(kNoCoincideSocio);
    }
    listar(Mega, l.filas, true);
    Caja1->clear();
    Caja1->hide();
    Label35->setText(kLeidas + QString::number(l.filas.size()));
    Label35->show();
}

// ---- Deroru

void PLReloj::AbrirPuertoDeroru() {
    const int puerto = static_cast<int>(vb::Val(Combo2->currentText()));
    Etiq_estado->setText(u"CERRADO"_s);
    Etiq_estado->setStyleSheet(u"color: red;"_s);
    Frame5->show();
    cerrarPuertoDeroru();
    auto* d = new relojes::deroru::SerieDeroru(s.settings(), *s.services.clock, *Timer1,
                                               relojes::deroru::kExistencias, this);
    serieDeroru_ = d;
    if (!d->abrir(puerto)) {
        cerrarPuertoDeroru();
        aviso(u" Puerto Inexistente, Reviselo "_s);
        Frame5->hide();
        return;
    }
    Etiq_estado->setText(u"Abierto"_s);
    Etiq_estado->setStyleSheet(u"color: green;"_s);
    Texto_Recibido->clear();
    ui::Dialogs* dl = s.services.dialogs;
    connect(d, &relojes::deroru::SerieDeroru::recibido, this, [this](const QByteArray& t) {
        Texto_Recibido->insertPlainText(QString::fromLatin1(t));
    });
    connect(d, &relojes::deroru::SerieDeroru::terminado, this,
            [this, dl](const QByteArray& r) { ui::guard(dl, [&] { LeerStockDeroru(r); }); });
    connect(d, &relojes::deroru::SerieDeroru::sinRespuesta, this, [this, dl] {
        ui::guard(dl, [&] {
            cerrarPuertoDeroru();
            Frame5->hide();
            relojes::MensajeErrorReloj(*s.services.dialogs, relojes::kSinRespuestaReloj);
        });
    });
    d->empezar();
}

void PLReloj::cerrarPuertoDeroru() {
    if (serieDeroru_) {
        // The port closes with its line.
        auto* d = static_cast<relojes::deroru::SerieDeroru*>(serieDeroru_);
        d->parar();
        d->disconnect(this);
        d->deleteLater();
        serieDeroru_ = nullptr;
        Etiq_estado->setText(u"CERRADO"_s);
        Etiq_estado->setStyleSheet(u"color: red;"_s);
    }
}

void PLReloj::LeerStockDeroru(const QByteArray& respuesta) {
    cerrarPuertoDeroru();
    ListView3->clearRows();
    filas_[Deroru].clear();
    const StockDeroru st = leerStockDeroru(respuesta);
    if (!st.valido || !esSocioDelReloj(s.dbPal, socio, st.licencia, st.club)) {
        aviso(kSocioNoCoincide);
        reject();
        return;
    }
    listar(Deroru, st.filas, false);
    Label7->setText(kLeidas + QString::number(st.filas.size()));
    Frame5->hide();
}

// ---- Bricon

void PLReloj::LeerRelojRS485() {
    const QString bat = s.files().resolve(relojes::kLoteBricon);
    // The race clock window writes the batch; a machine that never ran it
    // gets one for this window's port.
    if (!QFile::exists(bat)) {
        const std::optional<int> puerto = relojes::puertoBricon(Combo2->currentText());
        if (!puerto) {
            aviso(u"El puerto \""_s + Combo2->currentText().trimmed() +
                  u"\" no es un puerto del 1 al 16."_s);
            Combo2->setFocus();
            return;
        }
        if (const auto error = relojes::crearBriconBat(s.files(), *puerto)) {
            s.services.dialogs->message(
                u"No se puede escribir el archivo '%1': %2"_s.arg(bat, *error), ui::Buttons::Ok,
                ui::Icon::Critical, u"Aviso"_s);
            return;
        }
    }
    const relojes::Orden orden = relojes::ordenLoteBricon(bat);
    if (!s.services.processes ||
        !s.services.processes->run(orden.programa, orden.argumentos, s.RutaPrograma)) {
        aviso(u"No se puede iniciar el lector de los relojes Bricon: "_s + bat);
        return;
    }
    if (!s.files().folderExists(relojes::kCarpetaClockup)) {
        return; // the reader wrote nothing
    }
    const QString hoy = relojes::kCarpetaClockup + u'\\' +
                        relojes::subcarpetaBricon(s.services.clock->now().date());
    const QString ruta = s.services.dialogs->openFile(
        u"Abrir"_s, u"Todos los archivos (*.clk)|*.clk"_s, s.files().resolve(hoy));
    if (!ruta.isEmpty()) {
        LeerArchivoBinarioBricon(ruta);
    }
}

void PLReloj::LeerArchivoBinarioBricon(const QString& ruta) {
    ListView5->clearRows();
    filas_[Bricon].clear();
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        s.services.dialogs->message(
            u"No se puede leer el archivo '%1': %2"_s.arg(ruta, f.errorString()), ui::Buttons::Ok,
            ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    const ArchivoBricon a = leerArchivoBricon(f.readAll());
    Label44->setText(a.firma);
    Label45->setText(a.numero);
    Label46->setText(a.detalle);
    listar(Bricon, a.filas, false);
    Label39->setText(kLeidas + QString::number(a.filas.size()));
}

// ---- Store

void PLReloj::GrabarPalomasReloj(Pestana p) {
    const Origen origen = static_cast<Origen>(p - 1);
    const Variante& v = variante(origen);
    ui::ListView* l = lista(p);
    if (v.comparaLicencia && !mismaLicencia(bsocio, LicenciaRelojPal)) {
        aviso(kLicenciaBenzingDistinta);
    }
    if (s.services.dialogs->message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo,
                                    ui::Icon::None, u"Aviso"_s) != ui::Answer::Yes) {
        l->setFocus();
        return;
    }
    QLabel* resultado = p == Tipes     ? Label26
                        : p == Benzing ? Label34
                        : p == Deroru  ? Label11
                        : p == Mega    ? Label36
                        : p == Bricon  ? Label41
                                       : Label51;
    ContextoGrabacion c;
    c.socio = socio;
    if (p == Tipes) {
        c.socio.club = Text10->text().trimmed();
    }
    ResultadoGrabacion r;
    try {
        r = grabarPalomasReloj(s.dbPal, filas_[p], origen, c, [this](const QStringList& ajenas) {
            return s.services.dialogs->message(u"Estas anillas son de otro socio:\n"_s +
                                                   ajenas.join(u", "_s) +
                                                   u"\n¿Pasarlas a este socio?"_s,
                                               ui::Buttons::YesNoDefaultNo, ui::Icon::Question,
                                               u"Aviso"_s) == ui::Answer::Yes;
        });
    } catch (const db::Error& e) {
        s.services.dialogs->message(u"No se han grabado las palomas: "_s + e.description(),
                                    ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        l->setFocus();
        return;
    }
    if (!r.rechazo.isEmpty()) {
        // Nothing is stored: the reading stays listed.
        aviso(r.rechazo);
        l->setFocus();
        return;
    }
    if (!r.ilegibles.isEmpty()) {
        aviso(u"Anillas que no se pueden leer, no grabadas: "_s + r.ilegibles.join(u", "_s));
    }
    resultado->setText(kGrabadas + QString::number(r.contadas));
    resultado->show();
    botonGrabar(p)->setEnabled(false);
    if (l->rowCount() > 0) {
        l->selectRow(l->row(0));
    }
    l->setFocus();
    if (v.refrescaLista && listp_) {
        listp_();
    }
    if (v.cierraVentana) {
        accept();
    }
}

void PLReloj::salir() {
    if (listp_) {
        listp_();
    }
    accept();
}

} // namespace existencias
