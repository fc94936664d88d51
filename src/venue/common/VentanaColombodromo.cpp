/*
 * Builds and runs the base of the two venue windows, Deroru and Mega: one set of widgets, with the
 * extra boxes of the Mega window made where ventana_ asks for them. The constructor lays out the
 * widgets; iniciar() then connects them and loads the venue database, the box lengths and the
 * ports. Leaving the club or race box starts a lookup outside the class, and its result is written
 * back into the boxes. Those boxes then serve as the data for live passes and for saving arrivals,
 * so they have to be filled before either is run.
 */
#include "venue/common/VentanaColombodromo.h"

#include "app/config/FilaPuertos.h"
#include "clocks/deroru/ListadoDeroru.h"
#include "common/lookups/Protocolo.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/serial/PortProbe.h"
#include "platform/ui/ChangeWatch.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Numbers.h"
#include "races/entry/SeleccionConcurso.h"
#include "venue/avisos/EnvioCorreo.h"
#include "venue/common/ClubColombodromo.h"
#include "venue/common/GrabarColombodromo.h"
#include "venue/common/LecturaContinua.h"

#include <QApplication>
#include <QComboBox>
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
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// Makes a box that shows a value but takes no typing and no focus, so Tab and clicks pass over it.
// The width comes in twips and is fixed; a caller that wants the box to stretch has to lift the
// maximum again afterwards.
QLineEdit* mostrada(QWidget* padre, const QString& nombre, int ancho) {
    QLineEdit* c = ui::lineEdit(padre, nombre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setFixedWidth(ui::twipsToPixels(ancho));
    return c;
}

// Boxes the user types in, each after its caption, down a grid.
void editables(QGridLayout* g, QWidget* padre,
               std::initializer_list<std::pair<QString, QLineEdit*>> cajas) {
    // Rows are counted from 0, so the grid handed in must have its first rows free.
    int fila = 0;
    for (const auto& [caption, caja] : cajas) {
        g->addWidget(ui::label(padre, caption), fila, 0);
        g->addWidget(caja, fila, 1);
        ++fila;
    }
}

} // namespace

// Builds widgets and nothing more of its own: no signal is connected and no venue table opened by
// this class until iniciar() is called.
VentanaColombodromo::VentanaColombodromo(ProgramState& state, Ventana ventana,
                                         std::unique_ptr<serial::PortProbe> sonda, QWidget* parent)
    : QDialog(parent), s(state), ventana_(ventana), sonda_(std::move(sonda)) {
    construir();
}

// Defined in this file, where PortProbe.h is included, because destroying the unique_ptr needs the
// complete type.
VentanaColombodromo::~VentanaColombodromo() = default;

// Creates the widgets from the outside in, since each box needs its frame as parent. The frames
// over the list come after the list, and the live reader and the mailer come last because they
// take Timer2, Frame17, lststatus and lblprogress as they are built. Pointers in mega are filled
// for the Mega window alone, which is why other methods test them before use.
void VentanaColombodromo::construir() {
    auto* raiz = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    raiz->addLayout(arriba);

    Frame1 = ui::groupBox(this, u"Datos del Club y  Concurso"_s, u"Frame1"_s);
    auto* g1 = new QGridLayout(Frame1);
    g1->setVerticalSpacing(2);
    auto* club = new QHBoxLayout;
    club->addWidget(ui::label(Frame1, u"Club"_s));
    Text1 = ui::lineEdit(Frame1, u"Text1"_s, 4);
    Text1->setFixedWidth(ui::twipsToPixels(700));
    club->addWidget(Text1);
    Text2 = mostrada(Frame1, u"Text2"_s, 2000);
    // mostrada() fixed both the minimum and the maximum width. Lifting the maximum keeps 2000
    // twips as the least width and lets the stretch factor below widen the box for a long club
    // name.
    Text2->setMaximumWidth(QWIDGETSIZE_MAX);
    club->addWidget(Text2, 1);
    Label14 = ui::label(Frame1, u"Tipo"_s, u"Label14"_s);
    Label14->setMinimumWidth(ui::twipsToPixels(1300));
    club->addWidget(Label14);
    club->addWidget(ui::label(Frame1, u"Reloj                   Nº Reloj"_s));
    Text18 = mostrada(Frame1, u"Text18"_s, 1000);
    Text19 = mostrada(Frame1, u"Text19"_s, 900);
    club->addWidget(Text18);
    club->addWidget(Text19);
    g1->addLayout(club, 0, 0, 1, 2);

    Frame3 = ui::groupBox(Frame1, u"Coordenadas"_s, u"Frame3"_s);
    auto* g3 = new QGridLayout(Frame3);
    ui::addCaptionedBoxes(g3, Frame3, 0,
                          {{u"Ordenada"_s, u"Text5"_s, &Text5},
                           {u"Abscisa"_s, u"Text6"_s, &Text6},
                           {u"Huso"_s, u"Text7"_s, &Text7}});
    Text5->setFixedWidth(ui::twipsToPixels(1050));
    Text6->setFixedWidth(ui::twipsToPixels(1050));
    Text7->setFixedWidth(ui::twipsToPixels(400));
    g1->addWidget(Frame3, 1, 0, Qt::AlignTop);

    Frame2 = ui::groupBox(Frame1, u"Concurso"_s, u"Frame2"_s);
    auto* g2 = new QGridLayout(Frame2);
    g2->setVerticalSpacing(2);
    g2->setHorizontalSpacing(4);
    g2->addWidget(ui::label(Frame2, u"Codigo"_s), 0, 0);
    Text3 = ui::lineEdit(Frame2, u"Text3"_s, 6);
    Text3->setFixedWidth(ui::twipsToPixels(900));
    g2->addWidget(Text3, 0, 1);
    Txt_lugar = mostrada(Frame2, u"Txt_lugar"_s, 2000);
    Txt_lugar->setMaximumWidth(QWIDGETSIZE_MAX);
    g2->addWidget(Txt_lugar, 0, 2, 1, 5);
    Label10 = ui::label(Frame2, u"Categ"_s, u"Label10"_s);
    Label11 = ui::label(Frame2, u"AdulJov"_s, u"Label11"_s);
    g2->addWidget(Label10, 0, 7);
    g2->addWidget(Label11, 0, 8);

    Text8 = mostrada(Frame2, u"Text8"_s, 1000);
    Txt_fecha = mostrada(Frame2, u"Txt_fecha"_s, 1000);
    Txt_hora = mostrada(Frame2, u"Txt_hora"_s, 700);
    Txt_Distancia = mostrada(Frame2, u"Txt_Distancia"_s, 800);
    // Caption and box take two columns per pair: captions fall in columns 0, 2, 4 and 6, boxes in
    // 1, 3, 5 and 7. After the loop col is 8, where the "Metros" caption goes, right after the
    // distance.
    int col = 0;
    for (auto [caption, box] :
         {std::pair{u"Enceste"_s, Text8}, std::pair{u"Suelta"_s, Txt_fecha},
          std::pair{u"H Suelta"_s, Txt_hora}, std::pair{u"Distancia"_s, Txt_Distancia}}) {
        g2->addWidget(ui::label(Frame2, caption), 1, col);
        g2->addWidget(box, 1, col + 1);
        col += 2;
    }
    g2->addWidget(ui::label(Frame2, u"Metros"_s), 1, col);

    g2->addWidget(ui::label(Frame2, u" Dias   Amanecer     Atardecer"_s), 2, 0, 1, 2);
    auto* dias = new QHBoxLayout;
    Text11 = mostrada(Frame2, u"Text11"_s, 400);
    Text12 = mostrada(Frame2, u"Text12"_s, 700);
    Text13 = mostrada(Frame2, u"Text13"_s, 700);
    for (QLineEdit* c : {Text11, Text12, Text13}) {
        dias->addWidget(c);
    }
    g2->addLayout(dias, 2, 2, 1, 2);
    g2->addWidget(ui::label(Frame2, u"Suelta"_s), 2, 4);
    auto* punto = new QHBoxLayout;
    Text20 = mostrada(Frame2, u"Text20"_s, 1100);
    Text21 = mostrada(Frame2, u"Text21"_s, 1100);
    Text22 = mostrada(Frame2, u"Text22"_s, 400);
    for (QLineEdit* c : {Text20, Text21, Text22}) {
        punto->addWidget(c);
    }
    g2->addLayout(punto, 2, 5, 1, 3);
    Text27 = mostrada(Frame2, u"Text27"_s, 1200);
    // Columns 7 and 8 of row 3 are the ones Frame4 leaves free, as it spans columns 0 to 6 of the
    // same row.
    g2->addWidget(Text27, 3, 7, 1, 2, Qt::AlignBottom);

    Frame4 = ui::groupBox(Frame2, u"Socios      Palomas     TiCe       ReMarcha"_s, u"Frame4"_s);
    auto* h4 = new QHBoxLayout(Frame4);
    h4->setContentsMargins(4, 0, 4, 2);
    Text14 = mostrada(Frame4, u"Text14"_s, 600);
    Text15 = mostrada(Frame4, u"Text15"_s, 700);
    Text16 = mostrada(Frame4, u"Text16"_s, 600);
    Text17 = mostrada(Frame4, u"Text17"_s, 600);
    for (QLineEdit* c : {Text14, Text15, Text16, Text17}) {
        h4->addWidget(c);
    }
    g2->addWidget(Frame4, 3, 0, 1, 7);
    g2->setRowStretch(4, 1);
    g1->addWidget(Frame2, 1, 1);
    g1->setColumnStretch(1, 1);

    // The clock row is left empty here. ponerPuerto() puts Combo2 into it, so it can be called no
    // earlier than the end of construir().
    filaReloj_ = new QHBoxLayout;
    Text23 = ui::lineEdit(Frame1, u"Text23"_s, 2);
    Text23->setFixedWidth(ui::twipsToPixels(450));
    // Combo2 has to be editable: ListarPuertos() writes the saved port with setEditText(), which
    // also shows a port that is not in the list of those present.
    Combo2 = ui::comboBox(Frame1, u"Combo2"_s, true);
    Combo2->setEditText(u"1"_s);
    Combo2->setMinimumWidth(ui::twipsToPixels(800));
    g1->addLayout(filaReloj_, 2, 0, 1, 2);
    arriba->addWidget(Frame1, 1);

    derecha_ = new QVBoxLayout;
    Frame6 = ui::groupBox(this, u"Que Hacer"_s, u"Frame6"_s);
    auto* v6 = new QVBoxLayout(Frame6);
    Option1 = ui::radioButton(Frame6, u"Enceste"_s, u"Option1"_s);
    Option2 = ui::radioButton(Frame6, u"Comprobacion"_s, u"Option2"_s);
    v6->addWidget(Option1);
    v6->addWidget(Option2);
    derecha_->addWidget(Frame6);
    Frame10 = ui::groupBox(this, u"Llegadas Online"_s, u"Frame10"_s);
    online_ = new QVBoxLayout(Frame10);
    Command4 = ui::button(Frame10, u"Leer Continuo"_s, u"Command4"_s);
    Command8 = ui::button(Frame10, u"Configuracion"_s, u"Command8"_s);
    Command13 = ui::button(Frame10, u"Estado del Envio"_s, u"Command13"_s);
    for (QPushButton* b : {Command4, Command8, Command13}) {
        online_->addWidget(b);
    }
    Command3 = ui::button(this, u"Salir"_s, u"Command3"_s);
    derecha_->addWidget(Frame10);
    derecha_->addStretch(1);
    derecha_->addWidget(Command3);
    arriba->addLayout(derecha_);

    // The reading row and the list, with the frames that are shown over them.
    zona_ = new QGridLayout;
    auto* filaLectura = new QWidget(this);
    auto* lectura = new QGridLayout(filaLectura);
    lectura->setContentsMargins(0, 0, 0, 0);
    Command1 = ui::button(this, u"Leer Reloj"_s, u"Command1"_s);
    Label17 = ui::label(this, u"Palomas Leidas"_s, u"Label17"_s);
    Label18 = ui::label(this, u"Palomas Grabadas"_s, u"Label18"_s);
    Command2 = ui::button(this, u"Grabar "_s, u"Command2"_s);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(u"ProgressBar1"_s);
    ProgressBar2 = new QProgressBar(this);
    ProgressBar2->setObjectName(u"ProgressBar2"_s);
    lectura->addWidget(Command1, 0, 0);
    lectura->addWidget(Label17, 0, 1);
    lectura->addWidget(Label18, 0, 2);
    lectura->addWidget(Command2, 0, 3);
    lectura->addWidget(ProgressBar1, 1, 0, 1, 2);
    lectura->addWidget(ProgressBar2, 1, 2, 1, 2);
    lectura->setColumnStretch(1, 1);
    lectura->setColumnStretch(2, 1);
    // Row 0 of zona_ holds the reading controls and row 1 the list. ponerSobreLista() relies on
    // these two rows when it lays a frame over both.
    zona_->addWidget(filaLectura, 0, 0);
    ListView1 = new ui::ListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setMinimumHeight(ui::twipsToPixels(4200));
    zona_->addWidget(ListView1, 1, 0);
    zona_->setRowStretch(1, 1);

    Frame11 = ui::groupBox(this, u"Aviso"_s, u"Frame11"_s);
    Label33 = ui::label(Frame11, u"Espere , por Favor "_s, u"Label33"_s);
    (new QVBoxLayout(Frame11))->addWidget(Label33);
    Frame12 = ui::groupBox(this, u"Ventana de Estado"_s, u"Frame12"_s);
    List1 = new QListWidget(Frame12);
    List1->setObjectName(u"List1"_s);
    (new QVBoxLayout(Frame12))->addWidget(List1);
    Frame17 = ui::groupBox(this, u"Envio del Correo"_s, u"Frame17"_s);
    auto* v17 = new QVBoxLayout(Frame17);
    lststatus = new QListWidget(Frame17);
    lststatus->setObjectName(u"lststatus"_s);
    lblprogress = ui::label(Frame17, u"Progreso"_s, u"lblprogress"_s);
    v17->addWidget(lststatus);
    v17->addWidget(lblprogress);
    Frame8 = ui::groupBox(this, u"Parametros para Subir Archivo a la Pag Web"_s, u"Frame8"_s);
    construirAjustes(Frame8);
    Frame18 = ui::groupBox(this, u"Estado de los mensajes enviados a los Socios de este vuelo"_s,
                           u"Frame18"_s);
    construirMensajes(Frame18);
    // All five frames share the same cells, so more than one may be visible at once. That is why a
    // show() of one of them in this class is followed by raise(), which decides the frame seen on
    // top.
    for (QGroupBox* f : {Frame11, Frame12, Frame17, Frame8, Frame18}) {
        ponerSobreLista(f);
    }
    raiz->addLayout(zona_, 1);

    // The timer must exist before the live reader, which receives it by reference. As a child of
    // the window it is deleted with it.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(u"Timer2"_s);
    continua_ = new LecturaContinua(s, *Timer2, this);
    sendmail1 = new EnvioCorreo(ventana_, this, Frame17, lststatus, lblprogress);
}

// Columns of the list during live reading, built once and shared by later calls. mostrarCiclo()
// writes the order first and then the columns of each FilaEnVivo, so those must hold the other
// seven values in this sequence: a column added or moved here has to be added or moved there too.
const QList<ui::ListColumn>& VentanaColombodromo::columnasEnVivo() {
    static const QList<ui::ListColumn> columnas = {{u"Orden"_s, 500.0316},
                                                   {u"Pais"_s, 500.0316},
                                                   {u"Anilla"_s, 1049.9528},
                                                   {u"Hora"_s, 1000.0631, Qt::AlignHCenter},
                                                   {u"Dia"_s, 500.0316, Qt::AlignHCenter},
                                                   {u"Velocidad"_s, 1160.9528, Qt::AlignRight},
                                                   {u" "_s, 100.9528, Qt::AlignHCenter},
                                                   {u"Socio"_s, 4500.772}};
    return columnas;
}

// Prepares a pass: copies the captions now shown, empties the list and hands the pass its three
// ways of reporting back. The captions are read from the header, so the columns must already be
// those the pass is meant to see. The lambdas hold this window, so p must not be used after the
// window is gone.
void VentanaColombodromo::empezarPase(PaseEnVivo& p) {
    for (int i = 0; i < ListView1->columnCount(); ++i) {
        p.columnas << ListView1->headerItem()->text(i);
    }
    ListView1->clearRows();
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The pass runs inside pasar() without a return to the event loop in this class, so the empty
    // list and the bar are painted at once instead of waiting for it.
    repaint();
    // A maximum of 0 or less keeps the range set before. The value is capped because QProgressBar
    // ignores one outside its range: with a maximum of 10, a value of 12 would leave the bar where
    // it was, while the cap shows 10.
    p.avance = [this](int valor, int maximo) {
        if (maximo > 0) {
            ProgressBar1->setRange(0, maximo);
        }
        ProgressBar1->setValue(std::min(valor, ProgressBar1->maximum()));
    };
    p.AgregarLineaEstado = [this](const QString& t) { AgregarLineaEstado(t); };
    p.aviso = [this](const QString& t) {
        // Painted straight away for the same reason as the list above: a plain setText() would
        // wait until the pass is over.
        Label33->setText(t);
        Label33->repaint();
    };
}

void VentanaColombodromo::AgregarLineaEstado(const QString& texto) {
    Frame12->show();
    Frame12->raise();
    List1->addItem(texto);
    // Making the new line current scrolls it into view. With three lines in the list, the last is
    // row 2.
    List1->setCurrentRow(List1->count() - 1);
}

// Runs one live pass from start to end. p comes in with what the caller put in it and gets its
// race frame, its mailer and its callbacks here. The frame is read first because mostrarCiclo()
// may empty Txt_lugar at the end. The notices of the pass are handed to the mailer before the rows
// are shown.
void VentanaColombodromo::pasar(PaseEnVivo& p) {
    p.marco = marcoLectura();
    p.cartero = sendmail1->cartero();
    empezarPase(p);
    const ResultadoCiclo r = continua_->ciclo(p);
    sendmail1->terminar(r.avisos);
    mostrarCiclo(r);
}

// Switches the window to live reading before the first pass. The live columns have to be set here,
// as empezarPase() copies whatever captions it finds. The settings button is turned off, so its
// frame cannot be opened over the reading, and the notice frame stays up: mostrarCiclo() has no
// step that hides it.
void VentanaColombodromo::mostrarLecturaContinua() {
    ListView1->clearRows();
    Command8->setEnabled(false);
    s.BotonPulsado = Command4->objectName();
    ListView1->setColumns(columnasEnVivo());
    repaint();
    Frame11->show();
    Frame11->raise();
}

// Shows the result of a pass in place of the one before. Empty fields of the result mean different
// things: no rows leaves the list blank, no leidas text gives way to a count, and no Label33 text
// leaves the notice as it stands.
void VentanaColombodromo::mostrarCiclo(const ResultadoCiclo& r) {
    ListView1->clearRows();
    QList<ui::ListView::NewRow> filas;
    filas.reserve(r.filas.size());
    for (const FilaEnVivo& f : r.filas) {
        // The order serves twice, as the key of the row and as the text of its first column.
        filas.append({f.orden, QStringList{f.orden} + f.columnas});
    }
    ListView1->addRows(filas);
    if (r.vaciarLugar) {
        Txt_lugar->clear();
    }
    ProgressBar1->hide();
    // A text from the cycle wins. Without one the caption is made from the number of rows, so five
    // rows give the text for five pigeons read.
    Label17->setText(r.leidas.isEmpty()
                         ? relojes::deroru::textoLeidas(static_cast<int>(r.filas.size()))
                         : r.leidas);
    Label17->show();
    if (!r.Label33.isEmpty()) {
        Label33->setText(r.Label33);
    }
    if (r.subida) {
        Frame11->show();
        Frame11->raise();
    }
    // What failed stays in sight until a pass goes through.
    if (!r.mostrarEstado) {
        Frame12->hide();
    }
    // With no rows the focus and both buttons stay as they were. With rows the list is taken over
    // by the live arrivals, and reading the clock by hand and saving are switched off.
    if (!r.filas.isEmpty()) {
        ListView1->setFocus();
        Command2->setEnabled(false);
        Command1->setEnabled(false);
    }
}

// Lays a frame over the reading row and the list, starting at row 0 and spanning two rows, and
// leaves it hidden. The filled background matters: a group box does not paint one by default, and
// the list would show through.
void VentanaColombodromo::ponerSobreLista(QGroupBox* marco) {
    zona_->addWidget(marco, 0, 0, 2, 1);
    marco->setAutoFillBackground(true);
    marco->hide();
}

// Places the port box in the clock row. It belongs after construir(), which makes both the row and
// Combo2, and should be called once, since each call adds another caption and another stretch.
void VentanaColombodromo::ponerPuerto() {
    filaReloj_->addWidget(ui::label(Frame1, u"Puerto COM"_s));
    filaReloj_->addWidget(Combo2);
    filaReloj_->addStretch(1);
}

// Builds the settings frame: web server on the left, mail on the right, each with its own
// Modificar, accept and Salir buttons. Both blocks end disabled. Their enabled state doubles as
// the mark that a block is being edited, which salirBloque() and reject() read before asking about
// changes.
void VentanaColombodromo::construirAjustes(QWidget* padre) {
    auto* h = new QHBoxLayout(padre);
    h->setContentsMargins(4, 2, 4, 2);

    auto* web = new QVBoxLayout;
    Frame9 = ui::groupBox(padre, u"Servidor"_s, u"Frame9"_s);
    auto* g9 = new QGridLayout(Frame9);
    g9->setVerticalSpacing(1);
    g9->setContentsMargins(4, 2, 4, 2);
    const auto caja = [&](const QString& nombre) { return ui::lineEdit(Frame9, nombre); };
    Txt_Encabezado = caja(u"Txt_Encabezado"_s);
    Txt_Servidor = caja(u"Txt_Servidor"_s);
    Txt_Usuario = caja(u"Txt_Usuario"_s);
    Txt_Pass = caja(u"Txt_Pass"_s);
    Txt_web = caja(u"Txt_web"_s);
    txtCurrentFTPDirectory = caja(u"txtCurrentFTPDirectory"_s);
    Txt_lectura = caja(u"Txt_lectura"_s);
    Txt_ip = caja(u"Txt_ip"_s);
    Txt_ref = caja(u"Txt_ref"_s);
    Text4 = caja(u"Text4"_s);
    Text9 = ui::lineEdit(Frame9, u"Text9"_s, 3);
    Text10 = ui::lineEdit(Frame9, u"Text10"_s, 3);
    Text9->setFixedWidth(ui::twipsToPixels(600));
    Text10->setFixedWidth(ui::twipsToPixels(600));
    Command5 = ui::button(Frame9, u"..."_s, u"Command5"_s);
    QList<std::pair<QString, QWidget*>> filas{{u"Encabezado"_s, Txt_Encabezado},
                                              {u"Servidor :"_s, Txt_Servidor},
                                              {u" Usuario :"_s, Txt_Usuario},
                                              {u"Contraseña :"_s, Txt_Pass},
                                              {u"Ruta Archivo"_s, Txt_web},
                                              {u"Rta  Servidor :"_s, txtCurrentFTPDirectory},
                                              {u"T. Lectura en segundo del Reloj"_s, Txt_lectura},
                                              {u"IP :"_s, Txt_ip},
                                              {u"Refrescar en segundo"_s, Txt_ref},
                                              {u"Nombre Logo"_s, Text4}};
    if (ventana_ == Ventana::Mega) {
        mega.Txt_leer = caja(u"Txt_leer"_s);
        mega.Command15 = ui::button(Frame9, u"..."_s, u"Command15"_s);
        // Index 6 puts this row after "Rta  Servidor :", which is index 5. The position is tied to
        // the fixed cell of Command15 further down, so a row added above it has to move both.
        filas.insert(6, {u"Archivo a Leer"_s, mega.Txt_leer});
    }
    int fila = 0;
    for (const auto& [caption, w] : filas) {
        g9->addWidget(ui::label(Frame9, caption), fila, 0);
        // A box with a file button spans one column and leaves column 2 to it. The others run over
        // columns 1 and 2.
        const bool conBoton = w == Txt_web || (mega.Txt_leer && w == mega.Txt_leer);
        g9->addWidget(w, fila, 1, 1, conBoton ? 1 : 2);
        ++fila;
    }
    // Row 4 is that of Txt_web, the fifth entry of filas. Nothing links the two but the number, so
    // a change in the order of the rows has to be made here as well.
    g9->addWidget(Command5, 4, 2);
    if (mega.Command15) {
        g9->addWidget(mega.Command15, 6, 2);
    }
    auto* logo = new QHBoxLayout;
    logo->addWidget(ui::label(Frame9, u"Alto"_s));
    logo->addWidget(Text9);
    logo->addWidget(ui::label(Frame9, u"Ancho"_s));
    logo->addWidget(Text10);
    logo->addStretch(1);
    // After the loop fila is the number of rows placed, 10 for Deroru and 11 for Mega, and so the
    // first free one.
    g9->addLayout(logo, fila, 1, 1, 2);
    if (ventana_ == Ventana::Mega) {
        mega.Combo3 = ui::comboBox(Frame9, u"Combo3"_s, true);
        mega.Combo3->addItem(u"Derby"_s);
        // fila is raised in this statement and used as it stands in the next, which keeps caption
        // and box on the same row: 12 in the Mega window, under the logo sizes in row 11.
        g9->addWidget(ui::label(Frame9, u"Software del Reloj"_s), ++fila, 0);
        g9->addWidget(mega.Combo3, fila, 1, 1, 2);
    }
    g9->setColumnStretch(1, 1);
    Txt_Pass->setEchoMode(QLineEdit::Password);
    web->addWidget(Frame9);
    auto* bw = new QHBoxLayout;
    Command6 = ui::button(padre, u"Modificar"_s, u"Command6"_s);
    Command9 = ui::button(padre, u"Aceotar"_s, u"Command9"_s);
    Command10 = ui::button(padre, u"Salir"_s, u"Command10"_s);
    for (QPushButton* b : {Command6, Command9, Command10}) {
        bw->addWidget(b);
    }
    web->addLayout(bw);
    h->addLayout(web, 1);

    auto* correo = new QVBoxLayout;
    const bool esMega = ventana_ == Ventana::Mega;
    Frame13 =
        ui::groupBox(padre,
                     esMega ? u"Parametros para mandar Correo Electronicos a los Socios o SMS"_s
                            : u"Parametros para mandar Correo Electronicos a los Socios"_s,
                     u"Frame13"_s);
    auto* v13 = new QVBoxLayout(Frame13);
    auto* mandar = new QHBoxLayout;
    mandar->addWidget(ui::label(Frame13, u"Mandar Correo "_s));
    Combo1 = ui::comboBox(Frame13, u"Combo1"_s);
    Combo1->addItems({u"Si"_s, u"No"_s});
    mandar->addWidget(Combo1);
    if (esMega) {
        mandar->addWidget(ui::label(Frame13, u"Nº de Mensaje a Enviar por Socio"_s));
        mega.Text24 = ui::lineEdit(Frame13, u"Text24"_s);
        mega.Text24->setFixedWidth(ui::twipsToPixels(500));
        mandar->addWidget(mega.Text24);
    }
    mandar->addStretch(1);
    v13->addLayout(mandar);
    auto* parametros =
        ui::groupBox(Frame13, esMega ? u"Parametros Para Email"_s : u"Parametros"_s, u"Frame14"_s);
    auto* vp = new QVBoxLayout(parametros);
    vp->setContentsMargins(4, 0, 4, 2);
    vp->setSpacing(1);
    v13->setContentsMargins(4, 0, 4, 2);
    v13->setSpacing(1);
    auto* servidor = ui::groupBox(parametros, u"Datos del Servidor"_s, u"Frame15"_s);
    auto* gs = new QGridLayout(servidor);
    gs->setVerticalSpacing(1);
    gs->setContentsMargins(4, 0, 4, 2);
    TxtServer = ui::lineEdit(servidor, u"TxtServer"_s);
    TxtUserName = ui::lineEdit(servidor, u"TxtUserName"_s);
    txtPassword = ui::lineEdit(servidor, u"txtPassword"_s);
    txtPassword->setEchoMode(QLineEdit::Password);
    editables(gs, servidor,
              {{u"Servidor SMTP"_s, TxtServer},
               {u"Usuario"_s, TxtUserName},
               {u"Contraseña"_s, txtPassword}});
    vp->addWidget(servidor);
    auto* datos = ui::groupBox(parametros, u"Datos a enviar"_s, u"Frame16"_s);
    auto* gd = new QGridLayout(datos);
    gd->setVerticalSpacing(1);
    gd->setContentsMargins(4, 0, 4, 2);
    Txtfrom = ui::lineEdit(datos, u"Txtfrom"_s);
    Txtsubject = ui::lineEdit(datos, u"Txtsubject"_s);
    Txtede = ui::lineEdit(datos, u"Txtede"_s);
    editables(gd, datos, {{u"Remitente"_s, Txtfrom}, {u"Asunto"_s, Txtsubject}, {u"De"_s, Txtede}});
    vp->addWidget(datos);
    if (esMega) {
        // The e-mail and the SMS accounts, one page each: side by side they
        // would leave their boxes too narrow.
        auto* cuentas = new QTabWidget(Frame13);
        cuentas->setObjectName(u"TabCuentas"_s);
        // The tab carries this caption in the Mega window, so the group box drops its own to avoid
        // showing it twice.
        parametros->setTitle(QString());
        cuentas->addTab(parametros, u"Parametros Para Email"_s);
        auto* sms = ui::groupBox(cuentas, QString(), u"Frame19"_s);
        auto* gsms = new QGridLayout(sms);
        gsms->setVerticalSpacing(1);
        gsms->setContentsMargins(4, 0, 4, 2);
        mega.Text25 = ui::lineEdit(sms, u"Text25"_s);
        mega.Text26 = ui::lineEdit(sms, u"Text26"_s);
        mega.Text28 = ui::lineEdit(sms, u"Text28"_s);
        mega.Text28->setEchoMode(QLineEdit::Password);
        mega.Text29 = ui::lineEdit(sms, u"Text29"_s);
        editables(gsms, sms,
                  {{u"Servidor SMTP"_s, mega.Text25},
                   {u"Usuario"_s, mega.Text26},
                   {u"Contraseña"_s, mega.Text28},
                   {u"De"_s, mega.Text29}});
        // The four boxes fill rows 0 to 3. The empty row 4 takes the spare height and keeps them
        // together at the top of the page.
        gsms->setRowStretch(4, 1);
        cuentas->addTab(sms, u"Parametros para SMS"_s);
        v13->addWidget(cuentas);
    } else {
        v13->addWidget(parametros);
    }
    correo->addWidget(Frame13);
    auto* bc = new QHBoxLayout;
    Command7 = ui::button(padre, u"Modificar"_s, u"Command7"_s);
    Command11 = ui::button(padre, u"Aceptar"_s, u"Command11"_s);
    Command12 = ui::button(padre, u"Salir"_s, u"Command12"_s);
    for (QPushButton* b : {Command7, Command11, Command12}) {
        bc->addWidget(b);
    }
    correo->addLayout(bc);
    h->addLayout(correo);
    // Disabling a frame disables the boxes in it, so the settings can be read but not changed
    // until modificarWeb() or modificarCorreo() enables their block.
    Frame9->setEnabled(false);
    Frame13->setEnabled(false);
}

// Builds the list of owner messages that listp() fills. The rows come from filasMensajes() with
// their columns ready made, so this order of columns has to match theirs.
void VentanaColombodromo::construirMensajes(QWidget* padre) {
    auto* v = new QVBoxLayout(padre);
    ListView2 = new ui::ListView(padre);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setColumns({{u"Anilla"_s, 1500},
                           {u"Licencia"_s, 1200},
                           {u"Socio"_s, 3000},
                           {u"CEnv"_s, 2500},
                           {u"Enviado"_s, 800},
                           {u"Estado"_s, 3000}});
    v->addWidget(ListView2, 1);
    Command14 = ui::button(padre, u"Salir"_s, u"Command14"_s);
    v->addWidget(Command14, 0, Qt::AlignRight);
}

// Joins widgets to methods. It runs once, from iniciar(): a second call would connect the buttons
// again and run each action twice.
void VentanaColombodromo::conectar() {
    ui::FormBehaviour::install(this);
    lookups::conectarAyuda(s, lookups::Ayuda::Club, Text1);
    cambiosWeb_ = new ui::ChangeWatch(Frame9);
    cambiosCorreo_ = new ui::ChangeWatch(Frame13);
    // These are the boxes eventFilter() does something for when they gain or lose the focus. A box
    // that is to get a hint or a cleanup has to be added here as well as there, since without the
    // filter its events are not seen.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Text1, Text3, Text23, Txt_Encabezado, Txt_Servidor, Txt_Usuario, Txt_Pass, Txt_web,
             txtCurrentFTPDirectory, Txt_lectura, TxtServer}) {
        w->installEventFilter(this);
    }
    auto* dl = s.services.dialogs;
    // activated is sent for a choice by the user and not for changes made by code, so
    // ListarPuertos() can empty and refill the box without disturbing puerto_.
    connect(Combo2, &QComboBox::activated, this,
            [this](int i) { puerto_ = static_cast<int>(vb::Val(Combo2->itemText(i))); });
    // Goes through the reject() of this class, so the button gets the same question about unsaved
    // settings and the same stop of the live reading as the Escape key.
    ui::onClicked(Command3, dl, [this] { reject(); });
    ui::onClicked(Command8, dl, [this] { Configuracion(); });
    ui::onClicked(Command6, dl, [this] { modificarWeb(); });
    ui::onClicked(Command7, dl, [this] { modificarCorreo(); });
    ui::onClicked(Command9, dl, [this] { guardarWeb(); });
    ui::onClicked(Command11, dl, [this] { guardarCorreo(); });
    ui::onClicked(Command10, dl, [this] { salirBloque(Frame9, cambiosWeb_); });
    ui::onClicked(Command12, dl, [this] { salirBloque(Frame13, cambiosCorreo_); });
    // The last argument tells elegirArchivo() to work out the server path too, which concerns the
    // file to upload and not the one to read.
    ui::onClicked(Command5, dl,
                  [this] { elegirArchivo(Txt_web, u" Seleccione el archivo a subir"_s, true); });
    if (mega.Command15) {
        ui::onClicked(mega.Command15, dl, [this] {
            elegirArchivo(mega.Txt_leer, u" Seleccione el archivo a leer"_s, false);
        });
    }
    ui::onClicked(Command13, dl, [this] { listp(); });
    ui::onClicked(Command14, dl, [this] { Frame18->hide(); });
}

// Second half of the start, to be called once after construction. Signals are connected before
// cargar() fills the boxes, and the focus is given to the club code last, when the box is ready
// for typing.
void VentanaColombodromo::iniciar() {
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // In a QDialog, push buttons are auto-default, so Enter in a text box would press one of
        // them. Turning that off leaves Enter to the boxes.
        b->setAutoDefault(false);
    }
    // Buttons that have no work yet. Command13 waits for a race with messages, set in
    // ponerMarco(), and Command9 for the web block to be opened for editing.
    for (QPushButton* b : {Command1, Command4, Command2, Command13, Command9}) {
        b->setEnabled(false);
    }
    conectar();
    ui::guard(s.services.dialogs, [this] { cargar(); });
    Text1->setFocus();
}

// Loads what the window needs from the databases. abrirBase() comes early because base_ decides
// how the online part looks and whether the venue tables may be asked for their widths. alCargar()
// is last, so it finds the ports listed and the option chosen.
void VentanaColombodromo::cargar() {
    s.rsCamptos = s.dbPal.openRecordset(u"select * from camptos"_s);
    base_ = abrirBase(s, ventana_);
    // Without its venue file the Deroru window shows no online part; the
    // Mega window shows it with nothing in it usable.
    if (ventana_ == Ventana::Mega) {
        Frame10->setEnabled(base_);
    } else {
        Frame10->setVisible(base_);
    }
    if (base_) {
        // Box lengths follow the widths of the table columns, so that typed text fits the field it
        // is saved in. They can be asked for only while the venue file is open.
        const db::TextWidths web(s.dbColombodromo, u"rcderoru"_s);
        const db::TextWidths correo(s.dbColombodromo, u"cderoru"_s);
        const std::pair<QLineEdit*, QString> anchos[] = {{Txt_Encabezado, u"encabezado"_s},
                                                         {Txt_Servidor, u"servidor"_s},
                                                         {Txt_Usuario, u"usuario"_s},
                                                         {Txt_web, u"rasubir"_s},
                                                         {txtCurrentFTPDirectory, u"raremoto"_s},
                                                         {Txt_lectura, u"tlectura"_s},
                                                         {Txt_ip, u"ipse"_s},
                                                         {Txt_ref, u"refresco"_s},
                                                         {Text4, u"logo"_s},
                                                         {Text9, u"alogo"_s},
                                                         {Text10, u"anlogo"_s},
                                                         {mega.Txt_leer, u"aleer"_s}};
        for (const auto& [caja, campo] : anchos) {
            // The first test skips the Mega boxes, which do not exist in the Deroru window. A
            // width of 0 sets no limit: as a maximum length it would stop all typing.
            if (caja && web(campo) > 0) {
                caja->setMaxLength(web(campo));
            }
        }
        for (const auto& [caja, campo] :
             {std::pair{TxtServer, u"server"_s}, std::pair{TxtUserName, u"usuario"_s},
              std::pair{Txtfrom, u"de"_s}, std::pair{Txtsubject, u"asunto"_s},
              std::pair{Txtede, u"ede"_s}, std::pair{mega.Text24, u"nenviar"_s},
              std::pair{mega.Text25, u"serversms"_s}, std::pair{mega.Text26, u"usuariosms"_s},
              std::pair{mega.Text29, u"desms"_s}}) {
            if (caja && correo(campo) > 0) {
                caja->setMaxLength(correo(campo));
            }
        }
        if (mega.Combo3 && web(u"version"_s) > 0) {
            mega.Combo3->lineEdit()->setMaxLength(web(u"version"_s));
        }
    }
    ListarPuertos();
    // Enceste is the starting state. ponerMarco() compares against it and reports a change of
    // option only when a race asks for the other one.
    Option1->setChecked(true);
    alCargar();
}

// Fills the port box and settles puerto_. The ports found on the machine make up the list, while
// the saved one goes into the text of the box, even if it is not among them.
void VentanaColombodromo::ListarPuertos() {
    Combo2->clear();
    for (int n : sonda_->presentPorts()) {
        Combo2->addItem(QString::number(n));
    }
    // Set before anything that can stop short, so that puerto_ holds a usable number also when the
    // port database is closed or its reading fails.
    puerto_ = 1;
    if (!s.dbPuertos.isOpen()) {
        return;
    }
    ui::guard(
        s.services.dialogs,
        [&] {
            // An empty table gets port 1, as the port window gives it.
            s.rsPuertos = config::abrirPuertos(s.dbPuertos);
            // A saved port of 4 shows "4" and sets puerto_ to 4. A saved 0 leaves the box blank,
            // yet puerto_ still becomes 1.
            const int puerto = config::puertoGuardado(s.rsPuertos);
            Combo2->setEditText(puerto > 0 ? QString::number(puerto) : QString());
            puerto_ = puerto > 0 ? puerto : 1;
        },
        u"No se pueden leer los puertos: "_s);
}

void VentanaColombodromo::estado(const QString& texto) {
    // The status bar is optional among the services, so its absence is passed over without a word.
    if (s.services.status) {
        s.services.status->show(texto);
    }
}

// Shows the messages one after another in the order they were gathered. The beep comes before its
// box, because the box holds up the loop until it is answered.
void VentanaColombodromo::mostrar(const entrada::Mensajes& mensajes) {
    for (const entrada::Mensaje& m : mensajes) {
        if (m.pitido) {
            QApplication::beep();
        }
        s.services.dialogs->message(m.texto, ui::Buttons::Ok, m.icono, m.titulo);
    }
}

// Handles two kinds of events for the boxes named in conectar(): key presses in the race code box,
// and focus changes. For a key the result says whether it is used up here. A focus change is acted
// on and then still passed on, since the box itself needs it for its cursor and selection.
bool VentanaColombodromo::eventFilter(QObject* o, QEvent* e) {
    const bool entra = e->type() == QEvent::FocusIn;
    const bool sale = e->type() == QEvent::FocusOut;
    if (o == Text3 && e->type() == QEvent::KeyPress) {
        return ui::guardEvent(s.services.dialogs, e, [&] {
            const auto* k = static_cast<QKeyEvent*>(e);
            // With no races on file, any key in the box brings the notice. F1 is then swallowed,
            // as there is nothing to look up, while other keys still reach the box.
            if (!entrada::hayConcursos(s.dbPal)) {
                s.services.dialogs->aviso(u"No Hay Concursos "_s);
                return k->key() == Qt::Key_F1;
            }
            // Plain F1 alone opens the lookup; with Shift or Ctrl it goes on as an ordinary key.
            // The box is emptied first, so the lookup starts from a blank code.
            if (k->key() == Qt::Key_F1 && k->modifiers() == Qt::NoModifier) {
                Text3->clear();
                lookups::abrirAyuda(s, lookups::Ayuda::Concurso, Text3);
                return true;
            }
            return false;
        });
    }
    // Other events, and focus changes that isOwnFocusChange() does not accept, skip the work
    // below. Without this a club or race could be looked up again though the user had not left the
    // box.
    if ((!entra && !sale) || !ui::isOwnFocusChange(e)) {
        return QDialog::eventFilter(o, e);
    }
    ui::guardEvent(s.services.dialogs, e, [&] {
        if (o == Text1) {
            if (entra) {
                estado(u"Codigo del Club   F1 : Ayuda de Club"_s);
                // Cleared on entry, so that a true flag on leaving can only have been set since.
                // elegirClub() reads it to tell a jump to the lookup from a finished code. The
                // race box does the same with AyudaConcurso.
                s.AyudaClub = false;
            } else {
                elegirClub();
            }
        } else if (o == Text3) {
            if (entra) {
                s.AyudaConcurso = false;
                estado(u"Poner Codigo del Concurso  F1 : Ayuda Concursos"_s);
            } else {
                elegirConcurso();
            }
        } else if (entra) {
            const std::pair<QObject*, QString> pistas[] = {
                {Txt_Encabezado, u"Encabezado de la Pagina para la web"_s},
                {Txt_Servidor, u"Ej :ftp.colombodromo.es"_s},
                {Txt_Usuario, u"Usuario"_s},
                {Txt_Pass, u"Contraseña"_s},
                {Txt_web, u"Ruta y nombre del Fichero html para guardar y enviar al servidor "_s},
                {txtCurrentFTPDirectory, u"Ruta del destino del Archivo a subir en el servidor"_s},
                {Txt_lectura, u"Tiempo de Lecura del Reloj en Segundo"_s}};
            for (const auto& [caja, pista] : pistas) {
                if (o == caja) {
                    estado(pista);
                }
            }
        } else if (o == Txt_Servidor || o == Txt_Usuario || o == Txt_Pass) {
            auto* caja = static_cast<QLineEdit*>(o);
            // Blanks around a server, user or password are dropped on leaving the box, before they
            // can be saved as part of it.
            caja->setText(caja->text().trimmed());
        } else if (o == TxtServer && ventana_ == Ventana::Deroru) {
            TxtServer->setText(servidorSmtp(TxtServer->text()));
        }
        return false;
    });
    return QDialog::eventFilter(o, e);
}

// Empties what belongs to a club, its code included, and puts the type label back to the caption
// construir() gave it.
void VentanaColombodromo::vaciarClub() {
    for (QLineEdit* c : {Text1, Text2, Text5, Text6, Text7, Text18, Text19}) {
        c->clear();
    }
    Label14->setText(u"Tipo"_s);
}

// Checks the code on leaving the club box and shows what was found. The work is done by the free
// function of the same name, and each outcome decides which boxes are filled or emptied.
void VentanaColombodromo::elegirClub() {
    if (ventana_ == Ventana::Deroru) {
        estado(u"Mantenimiento de Socios"_s);
    }
    // The lookup has taken the focus and the code is not final yet, so checking it now could
    // report a club that the user is still choosing.
    if (s.AyudaClub) {
        return;
    }
    // The qualified name is needed: without it the compiler would find this member function and
    // not the free one. The letter tells it the type of club the window works with, "M" for Mega
    // and "U" for Deroru.
    const ClubColombodromo c = colombodromo::elegirClub(
        s.dbPal, Text1->text(), ventana_ == Ventana::Mega ? u"M"_s : u"U"_s);
    switch (c.fin) {
    case ClubColombodromo::Fin::Nada:
        return;
    case ClubColombodromo::Fin::NoExiste:
        mostrar(c.mensajes);
        Text2->clear();
        Text1->clear();
        // This runs while the focus is on its way to another box, and that move would undo a
        // setFocus() made now. The zero timer asks for it once the event loop has finished the
        // change.
        QTimer::singleShot(0, Text1, qOverload<>(&QWidget::setFocus));
        return;
    case ClubColombodromo::Fin::NoValido:
        // Name and type are put in before the message, so that the user sees which club is being
        // refused. After the answer everything is emptied again.
        Text2->setText(c.nombre);
        Label14->setText(c.tipo);
        mostrar(c.mensajes);
        vaciarClub();
        QTimer::singleShot(0, Text1, qOverload<>(&QWidget::setFocus));
        return;
    case ClubColombodromo::Fin::Aceptado:
        Text2->setText(c.nombre);
        Label14->setText(c.tipo);
        Text5->setText(c.ordenada);
        Text6->setText(c.abcisa);
        Text7->setText(c.huso);
        Text18->setText(c.reloj);
        Text19->setText(c.nreloj);
        return;
    }
}

// Copies boxes, settings and today's date into one structure, so the selection works without
// touching a widget. Its answer comes back as a frame, which ponerMarco() applies.
void VentanaColombodromo::elegirConcurso() {
    EntradaSeleccion e;
    e.texto = Text3->text();
    e.ventana = ventana_;
    e.ayudaConcurso = s.AyudaConcurso;
    e.club = Text1->text();
    e.utm = db::fieldOrEmpty(s.rsConfig, u"confutm"_s).toBool();
    // Val() reads the number at the start of the text, so an empty setting gives year 0.
    e.ano = static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s)));
    e.ordenadaClub = Text5->text();
    e.abcisaClub = Text6->text();
    e.ordenadaSuelta = Text20->text();
    e.abcisaSuelta = Text21->text();
    e.clase = Text27->text();
    e.hoy = s.services.clock->today();
    // The release date last read is kept across calls. A selection that reads none gets the
    // earlier one, and ponerMarco() replaces it when a new one comes.
    e.fenc = fenc_;
    // The clock registry is handed over only in the Mega window and only if it is open. Like the
    // venue database below, it is null otherwise, and a null pointer stands for a file that cannot
    // be used.
    db::Database* reloj = ventana_ == Ventana::Mega && s.dbReloj.isOpen() ? &s.dbReloj : nullptr;
    const MarcoConcurso m =
        seleccionarConcurso(s.dbPal, base_ ? &s.dbColombodromo : nullptr, reloj, e);
    ponerMarco(m);
}

// Applies a selection to the window in a fixed order: button and message code, boxes, kept values,
// option, hook, and the messages last. The hook and the user reading a message therefore both find
// the new race already in place.
void VentanaColombodromo::ponerMarco(const MarcoConcurso& m) {
    // Nothing was selected and no button is to change. A frame with Fin::Nada that does set a
    // button still goes on.
    if (m.fin == MarcoConcurso::Fin::Nada && !m.estadoEnvio && !m.borrarConcurso) {
        return;
    }
    // Kept for listp(), which may be called much later, when the race code box no longer holds
    // this text.
    codigoMensajes_ = m.codigoMensajes;
    // A frame that says nothing about the button turns it off, unlike the boxes, which keep their
    // content when unset.
    Command13->setEnabled(m.estadoEnvio.value_or(false));
    if (m.fin == MarcoConcurso::Fin::Cerrar) {
        // The call comes from a focus event of a box in this window, so closing waits until that
        // event is done. The steps are those at the end of reject(), without its question about
        // the settings. With this as context the timer call is dropped if the window is deleted
        // first.
        QTimer::singleShot(0, this, [this] {
            continua_->parar();
            alCerrar();
            done(QDialog::Rejected);
        });
        return;
    }
    // Boxes shown before the messages, as the steps fill them.
    const std::pair<QLineEdit*, const std::optional<QString>*> cajas[] = {
        {Text3, &m.Text3},       {Txt_lugar, &m.Txt_lugar},
        {Txt_hora, &m.Txt_hora}, {Txt_fecha, &m.Txt_fecha},
        {Text8, &m.Text8},       {Text11, &m.Text11},
        {Text12, &m.Text12},     {Text13, &m.Text13},
        {Text14, &m.Text14},     {Text15, &m.Text15},
        {Text16, &m.Text16},     {Text17, &m.Text17},
        {Text20, &m.Text20},     {Text21, &m.Text21},
        {Text22, &m.Text22},     {Txt_Distancia, &m.Txt_Distancia},
        {Text27, &m.Text27}};
    // The first star reaches the optional and asks whether it is set, the second its text. An
    // unset value leaves the box alone, while a set but empty one clears it.
    for (const auto& [caja, valor] : cajas) {
        if (*valor) {
            caja->setText(**valor);
        }
    }
    if (m.Label10) {
        Label10->setText(*m.Label10);
    }
    if (m.Label11) {
        Label11->setText(*m.Label11);
    }
    if (m.mcampto) {
        mcampto_ = *m.mcampto;
    }
    if (m.fenc) {
        fenc_ = m.fenc;
    }
    // An empty code is a value here and wipes the race chosen before. GrabarLlegadasReloj() then
    // refuses to save until another race is selected.
    if (m.codigoActual) {
        s.CodigoActual = *m.codigoActual;
    }
    // The hook for the option runs on a real change only. If the race asks for Comprobacion while
    // Enceste is marked, Option2 is checked and the hook called; if Comprobacion is already
    // marked, nothing happens.
    if (m.enceste && Option1->isChecked() != *m.enceste) {
        (*m.enceste ? Option1 : Option2)->setChecked(true);
        alElegirOpcion();
    }
    // The frame is passed whole because entrenamiento and borrarConcurso are not applied here and
    // concern one kind of window each.
    alElegirConcurso(m);
    mostrar(m.mensajes);
    if (m.fin == MarcoConcurso::Fin::Fallo) {
        // Emptied after the messages, so the code that failed is not taken away while its message
        // is read. The focus is asked for later, as in elegirClub().
        Text3->clear();
        QTimer::singleShot(0, Text3, qOverload<>(&QWidget::setFocus));
    }
}

// Shows the messages sent for the race. The title uses the code in the box, but the rows are read
// by codigoMensajes_, which may differ from it. Without a venue file the frame opens with an empty
// list.
void VentanaColombodromo::listp() {
    Frame18->setTitle(u"Estado de los Mesajes enviados en el vuelo "_s + Text3->text().trimmed());
    Frame18->show();
    Frame18->raise();
    ListView2->clearRows();
    if (!base_) {
        return;
    }
    QList<ui::ListView::NewRow> filas;
    for (const FilaMensaje& f : filasMensajes(s.dbColombodromo, codigoMensajes_)) {
        filas.append({f.anilla, f.columnas});
    }
    ListView2->addRows(filas);
    // An empty list has no row 0 to select.
    if (ListView2->rowCount() > 0) {
        ListView2->selectRow(ListView2->row(0));
    }
}

// Saves the arrivals shown in the list to the race in s.CodigoActual. The rows are taken from the
// list itself, so what is stored is what the user sees, together with the race and club data in
// the boxes. It needs a chosen race and a yes from the user.
void VentanaColombodromo::GrabarLlegadasReloj() {
    ui::Dialogs* d = s.services.dialogs;
    if (s.CodigoActual.trimmed().isEmpty()) {
        d->message(kSinConcurso, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    // Set up after the first check, so from here on each way out gives the focus to the list: a
    // no, a failed save and a good one.
    auto foco = qScopeGuard([this] { ListView1->setFocus(); });
    if (d->message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo, ui::Icon::Question,
                   u"Aviso"_s) != ui::Answer::Yes) {
        return;
    }
    const bool mega = ventana_ == Ventana::Mega;
    QList<relojes::LlegadaReloj> filas;
    // Values are picked by column number: 1 to 4 are the same for both windows, but column 6 is
    // the licence in Mega and the chip in Deroru, which has its licence in column 7. A change to
    // the columns of the reading list has to be carried over here.
    for (int i = 0; i < ListView1->rowCount(); ++i) {
        const QTreeWidgetItem* f = ListView1->row(i);
        relojes::LlegadaReloj l;
        l.pais = f->text(1);
        l.anilla = f->text(2);
        l.hora = f->text(3);
        l.dia = f->text(4);
        if (mega) {
            l.licencia = f->text(6);
        } else {
            l.chip = f->text(6);
            l.licencia = f->text(7);
        }
        filas << l;
    }
    MarcoGrabacion m;
    m.codigo = s.CodigoActual;
    m.club = Text1->text();
    m.Txt_fecha = Txt_fecha->text();
    m.Txt_Distancia = Txt_Distancia->text();
    m.Text5 = Text5->text();
    m.Text6 = Text6->text();
    m.Text7 = Text7->text();
    m.Text8 = Text8->text();
    m.Text18 = Text18->text();
    m.Text19 = Text19->text();
    m.Text27 = Text27->text();
    // The release hour comes first, then the days, dawn and dusk boxes. marcoLectura() fills its
    // horas in the same order.
    m.horas = {Txt_hora->text(), Text11->text(), Text12->text(), Text13->text()};
    m.enceste = Option1->isChecked();
    m.ventana = ventana_;
    // One step more than there are rows: three rows give a range of 0 to 4. With an empty list it
    // is 0 to 1, since Qt would turn 0 to 0 into a busy bar with no value.
    ProgressBar2->setRange(0, static_cast<int>(filas.size()) + 1);
    ProgressBar2->setValue(0);
    ProgressBar2->show();
    // Qualified because this method has the same name and would otherwise be the one found. The
    // callback moves the bar as the rows are stored.
    const relojes::ResultadoGrabacion r = colombodromo::GrabarLlegadasReloj(
        s.dbPal, filas, m, [this](int n) { ProgressBar2->setValue(n); });
    ProgressBar2->setValue(static_cast<int>(filas.size()));
    // The Mega window leaves its bar at the last row.
    ProgressBar2->setVisible(mega);
    // On any result but Grabada the method ends here, with the list and the save button as they
    // were, so the user can try again.
    if (r.fin != relojes::ResultadoGrabacion::Fin::Grabada) {
        d->message(r.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return;
    }
    Label18->setText(u"Palomas Grabadas: "_s + QString::number(r.grabadas));
    // The rows are stored now, so the button is turned off to keep them from being saved a second
    // time.
    Command2->setEnabled(false);
    if (ListView1->rowCount() > 0) {
        ListView1->selectRow(ListView1->row(0));
    }
    if (const QString aviso = r.aviso(); !aviso.isEmpty()) {
        d->aviso(aviso);
    }
}

// Copies the race as the boxes show it, for use by a live pass. The texts are copies, so boxes
// changed during the pass do not alter it. The code is the trimmed text of the box, while saving
// goes by s.CodigoActual.
MarcoLectura VentanaColombodromo::marcoLectura() const {
    MarcoLectura m;
    m.codigo = Text3->text().trimmed();
    m.Txt_lugar = Txt_lugar->text();
    m.Txt_fecha = Txt_fecha->text();
    m.Txt_hora = Txt_hora->text();
    m.Txt_Distancia = Txt_Distancia->text();
    m.Label10 = Label10->text();
    m.horas = {Txt_hora->text(), Text11->text(), Text12->text(), Text13->text()};
    m.enceste = Option1->isChecked();
    return m;
}

// Opens the settings for reading. Both blocks are filled from what is stored each time, so text
// given up on an earlier visit does not come back. Command8 stays off while the frame is open and
// salirBloque() turns it on again.
void VentanaColombodromo::Configuracion() {
    Frame8->show();
    Frame8->raise();
    Command6->setEnabled(true);
    Command8->setEnabled(false);
    Command6->setFocus();
    Command7->setEnabled(true);
    Command11->setEnabled(false);
    CargarConfigWeb();
    CargarConfigCorreo();
}

AjustesWeb VentanaColombodromo::ajustesWeb() {
    return leerWeb(s.dbColombodromo, s.settings(), ventana_);
}

// Pairs each web box with its field in a. Loading and saving both walk this one list, so a box
// added here takes part in both. The pointers lead into a, which must outlive the list. The clock
// software is reached through the line edit of Combo3, as it can be typed as well as chosen.
QList<std::pair<QLineEdit*, QString*>> VentanaColombodromo::cajasWeb(AjustesWeb& a) {
    QList<std::pair<QLineEdit*, QString*>> cajas{{Txt_Encabezado, &a.encabezado},
                                                 {Txt_web, &a.rasubir},
                                                 {Txt_Servidor, &a.servidor},
                                                 {Txt_Pass, &a.contrasena},
                                                 {Txt_Usuario, &a.usuario},
                                                 {txtCurrentFTPDirectory, &a.raremoto},
                                                 {Txt_lectura, &a.tlectura},
                                                 {Txt_ip, &a.ipse},
                                                 {Txt_ref, &a.refresco},
                                                 {Text4, &a.logo},
                                                 {Text9, &a.alogo},
                                                 {Text10, &a.anlogo}};
    if (mega.Txt_leer) {
        cajas.append({mega.Txt_leer, &a.aleer});
        cajas.append({mega.Combo3->lineEdit(), &a.version});
    }
    return cajas;
}

// Same pairing for the mail block. Combo1 is left out because it is a choice and has no line edit,
// so its loader and its saver each deal with it apart.
QList<std::pair<QLineEdit*, QString*>> VentanaColombodromo::cajasCorreo(AjustesCorreo& a) {
    QList<std::pair<QLineEdit*, QString*>> cajas{{TxtServer, &a.server},  {TxtUserName, &a.usuario},
                                                 {txtPassword, &a.pass},  {Txtfrom, &a.de},
                                                 {Txtsubject, &a.asunto}, {Txtede, &a.ede}};
    if (mega.Text24) {
        cajas.append({{mega.Text24, &a.nenviar},
                      {mega.Text25, &a.serversms},
                      {mega.Text26, &a.usuariosms},
                      {mega.Text28, &a.passsms},
                      {mega.Text29, &a.desms}});
    }
    return cajas;
}

void VentanaColombodromo::CargarConfigWeb() {
    AjustesWeb a = ajustesWeb();
    for (const auto& [caja, valor] : cajasWeb(a)) {
        caja->setText(*valor);
    }
    // Filling the boxes counts as no change by the user. The watch is reset after the last one, or
    // leaving the block would ask about text nobody typed.
    cambiosWeb_->reset();
}

void VentanaColombodromo::CargarConfigCorreo() {
    AjustesCorreo a = leerCorreo(s.dbColombodromo, s.settings(), ventana_);
    for (const auto& [caja, valor] : cajasCorreo(a)) {
        caja->setText(*valor);
    }
    // The comparison ignores case, so a stored "SI" finds "Si". A text that matches neither entry
    // gives -1, which leaves the box with no choice shown.
    Combo1->setCurrentIndex(Combo1->findText(a.enviar, Qt::MatchFixedString));
    cambiosCorreo_->reset();
}

// Opens the web block for editing. It is enabled before the focus is set, because a disabled box
// cannot take it, and the stored values are read again so that editing starts from them.
void VentanaColombodromo::modificarWeb() {
    Frame9->setEnabled(true);
    CargarConfigWeb();
    Txt_Encabezado->setFocus();
    Command6->setEnabled(false);
    Command9->setEnabled(true);
}

// Same steps for the mail block, which can be open for editing independently of the web one.
void VentanaColombodromo::modificarCorreo() {
    Frame13->setEnabled(true);
    CargarConfigCorreo();
    TxtServer->setFocus();
    Command7->setEnabled(false);
    Command11->setEnabled(true);
}

void VentanaColombodromo::guardarWeb() {
    // Starts blank and takes what the boxes hold. In the Deroru window aleer and version have no
    // box and stay as constructed.
    AjustesWeb a;
    for (const auto& [caja, valor] : cajasWeb(a)) {
        *valor = caja->text();
    }
    colombodromo::guardarWeb(s.dbColombodromo, s.settings(), ventana_, a);
    // Reset once the store call has returned, so from here on leaving the block has nothing to ask
    // about.
    cambiosWeb_->reset();
    Command6->setEnabled(true);
    Command9->setEnabled(false);
    // The button just pressed is disabled now, so the focus is moved to the way out.
    Command10->setFocus();
}

void VentanaColombodromo::guardarCorreo() {
    AjustesCorreo a;
    for (const auto& [caja, valor] : cajasCorreo(a)) {
        *valor = caja->text();
    }
    // The one mail value that cajasCorreo() does not cover. With no entry chosen the text is
    // empty.
    a.enviar = Combo1->currentText();
    colombodromo::guardarCorreo(s.dbColombodromo, s.settings(), ventana_, a);
    cambiosCorreo_->reset();
    Command7->setEnabled(true);
    Command11->setEnabled(false);
    Command10->setFocus();
}

// Leaves a settings block and closes the frame. A disabled block was not being edited and closes
// without a question. If the user prefers to keep the changes the result is false and the frame
// stays as it was.
bool VentanaColombodromo::salirBloque(QGroupBox* bloque, ui::ChangeWatch* cambios) {
    if (bloque->isEnabled() && !cambios->mayDiscard(*s.services.dialogs)) {
        return false;
    }
    bloque->setEnabled(false);
    Frame8->hide();
    Command8->setEnabled(true);
    return true;
}

// Lets the user pick a file for a box. A dialog closed without a choice gives an empty path, which
// clears the box. With remota set, the server path is worked out from the server box and the
// chosen file, so the server should be filled in first.
void VentanaColombodromo::elegirArchivo(QLineEdit* caja, const QString& titulo, bool remota) {
    const QString ruta = s.services.dialogs->openFile(titulo, u"Todos los archivos (*.*)|*.*"_s);
    if (ruta.isEmpty()) {
        caja->clear();
        return;
    }
    caja->setText(ruta);
    if (remota) {
        txtCurrentFTPDirectory->setText(rutaRemota(Txt_Servidor->text(), ruta));
    }
}

// The common way out for Salir, Escape and the title bar, which QDialog sends here. The questions
// come before anything is stopped, so a user who decides to stay keeps the live reading running.
// Afterwards the reading is stopped before alCerrar() runs and the dialog closes.
void VentanaColombodromo::reject() {
    // Typing in either settings block is asked about before it is lost.
    if (Frame8->isVisible()) {
        // Both blocks may be open for editing at once, so each is asked about in turn. The first
        // refusal keeps the window open.
        for (auto [bloque, cambios] :
             {std::pair{Frame9, cambiosWeb_}, std::pair{Frame13, cambiosCorreo_}}) {
            if (bloque->isEnabled() && !cambios->mayDiscard(*s.services.dialogs)) {
                return;
            }
        }
    }
    continua_->parar();
    alCerrar();
    QDialog::reject();
}

} // namespace colombodromo
