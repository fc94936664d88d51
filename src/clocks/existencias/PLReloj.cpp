/*
 * Lists the pigeons read from a clock on one tab per source and stores them as the current
 * member's. Entering a tab looks the member up again and fills its labels; a read button then
 * hands its rows to listar(), which keeps the view and filas_ in step; GrabarPalomasReloj() stores
 * filas_ for that tab. The Pestana value ties all this together, as it indexes the tab strip, the
 * pages, filas_ and partes_. servirSocio() has to supply the member before a tab is entered.
 */
#include "clocks/existencias/PLReloj.h"

#include "app/config/FilaPuertos.h"
#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/bricon/LanzadorBricon.h"
#include "clocks/deroru/SerieDeroru.h"
#include "clocks/window/PestanaReloj.h"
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

#include <QComboBox>
#include <QFile>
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

using relojes::fila;
using relojes::FormaPestana;
using relojes::PestanaReloj;

namespace {

QLabel* imagen(QWidget* padre, const QString& nombre) {
    QLabel* l = ui::label(padre, QString(), nombre);
    l->setPixmap(core::iconoAccion(u"Leer Reloj"_s).pixmap(48, 48));
    return l;
}

} // namespace

FormaPestana PLReloj::forma(FormaPestana f) {
    f.barrasEnFila = false;
    f.barrasOcultas = true;
    return f;
}

PLReloj::PLReloj(ProgramState& state, QWidget* parent)
    : PLReloj(state, config::sondaPuertos(state.settings()),
              std::make_unique<vendor::BenzingSinReloj>(), std::make_unique<vendor::MegaSinReloj>(),
              parent) {}

// construir() has to run before conectar(), which dereferences the buttons and boxes it creates.
// The window owns both libraries from here on, and the readings borrow them by reference.
PLReloj::PLReloj(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda,
                 std::unique_ptr<vendor::BenzingLibrary> benzing,
                 std::unique_ptr<vendor::MegaLibrary> mega, QWidget* parent)
    : relojes::VentanaRelojes(state, std::move(sonda), parent), benzing_(std::move(benzing)),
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

// Only the licence goes into socio here. The club, its name and the clock licence stay unset until
// a tab is entered and buscarSocioPestana() looks them up by this key.
void PLReloj::servirSocio(const QString& clave, const QString& nombre,
                          std::function<void()> listarPalomas) {
    socio.licencia = clave;
    nombreSocio_ = nombre;
    listp_ = std::move(listarPalomas);
}

// ---- Construction

void PLReloj::construir() {
    const auto imagenes = [](QWidget* f, QVBoxLayout* v) {
        v->addSpacing(20);
        v->addLayout(
            fila({imagen(f, u"Image2"_s), imagen(f, u"Image3"_s), imagen(f, u"Image4"_s)}));
    };
    // Titles and pages must both follow the order of Pestana, because TabStrip1_Click() uses the
    // tab's index unchanged as page number and as case label. Inserting a tab means changing the
    // enum, both lists and the size of filas_ and partes_.
    ponerPestanas({u"Inicio"_s, u"&Tipes"_s, u"&Benzing"_s, u"&Deroru"_s, u"&Mega"_s, u"B&ricon"_s,
                   u"Tipes&Com"_s},
                  {introduccion({}, imagenes), construirTipes(), construirBenzing(),
                   construirDeroru(), construirMega(), construirBricon(), construirTipesCom()});
    Label1 = ponerPie(u"Label1"_s, nullptr, nullptr, u"Relojes Automaticos"_s);
    // A combo box has a line edit only when it is editable, hence the test. Two characters are
    // enough for a port number such as 12.
    if (QLineEdit* e = Combo2->lineEdit()) {
        e->setMaxLength(2);
    }
    Image1->setPixmap(core::iconoAccion(u"Leer Reloj"_s).pixmap(48, 48));
    Image1->hide();

    // The timer is made once and lent by reference to each Deroru serial line, so it has to exist
    // before AbrirPuertoDeroru() runs.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(relojes::deroru::kIntervaloMs);
}

// Builds the five common columns and adds the chip column for sources that have one, so Deroru
// lists five columns and the other tabs six. listar() makes the same distinction when it fills the
// cells, and the two must agree.
void PLReloj::terminar(PestanaReloj& p, Pestana n, const QString& primera,
                       const PestanaReloj::Crear& junto) {
    QList<ui::ListColumn> c{{primera, 700},
                            {u"Pais"_s, 700},
                            {u"Anilla"_s, 1600},
                            {u"Sexo"_s, 1000},
                            {u"Color"_s, 1400}};
    // The Deroru stock has no chips.
    if (n != Deroru) {
        c.append({u"Chip"_s, 1400});
    }
    // listar() and GrabarPalomasReloj() reach the tab's list, store button and count through this
    // entry, so a tab that skips terminar() cannot be used by them. The stored count stays hidden
    // until a store has succeeded.
    partes_[n] = p.terminar(c, {}, junto);
    partes_[n].grabadas->hide();
}

QWidget* PLReloj::construirBenzing() {
    // Each entry pairs an object name with the address of the member pointer that receives the
    // widget. The PestanaReloj itself is local and only its frame leaves the method.
    PestanaReloj p(forma(
        {.titulo = {u"Label2"_s, nullptr, u"LECTURA DEL RELOJ BENZING"_s},
         .lineas = {{u"Label27"_s, &Label27}, {u"Label28"_s, &Label28}, {u"Label5"_s, &Label5}},
         .lista = {u"ListView2"_s, &ListView2},
         .lectura = {u"ProgressBar5"_s, &ProgressBar5},
         .grabacion = {u"ProgressBar6"_s, &ProgressBar6},
         .leer = {u"Command2"_s, &Command2, u"Leer Reloj"_s},
         .grabar = {u"Command4"_s, &Command4, u"Grabar Palomas"_s},
         .leidas = {u"Label33"_s, &Label33},
         .grabadas = {u"Label34"_s, &Label34}}));
    terminar(p, Benzing, u"Orden"_s);
    return p.marco;
}

// Has no reading bar, unlike Benzing; Caja1 shows the licence and name the clock answered instead,
// and is visible only during a reading.
QWidget* PLReloj::construirMega() {
    PestanaReloj p(forma({.titulo = {u"Label12"_s, nullptr, u"LECTURA DEL RELOJ MEGA"_s},
                          .lista = {u"ListView4"_s, &ListView4},
                          .grabacion = {u"ProgressBar9"_s, &ProgressBar9},
                          .leer = {u"Command6"_s, &Command6, u"Leer Reloj"_s},
                          .grabar = {u"Command7"_s, &Command7, u"Grabar Palomas"_s},
                          .leidas = {u"Label35"_s, &Label35},
                          .grabadas = {u"Label36"_s, &Label36}}));
    QWidget* f = p.marco;
    QVBoxLayout* v = p.capa;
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
    // The third column takes the spare width, so the captions and the licences beside them stay
    // close together.
    g->setColumnStretch(2, 1);
    v->addLayout(g);
    Caja1 = ui::lineEdit(f, u"Caja1"_s, 0);
    Caja1->setReadOnly(true);
    Caja1->hide();
    v->addWidget(Caja1);
    terminar(p, Mega, u"Nº"_s);
    // LeerMega() shows this count once a reading has been listed.
    Label35->hide();
    return f;
}

QWidget* PLReloj::construirTipesCom() {
    PestanaReloj p(forma({.titulo = {u"Label47"_s, &Label47,
                                     u"Lectura de Relojes Tipes con el Programa  TIPESCom"_s},
                          .lineas = {{u"Label48"_s, &Label48, u"Socio :"_s},
                                     {u"Label49"_s, &Label49, u"Club :"_s},
                                     {u"Label52"_s, &Label52}},
                          .lista = {u"ListView6"_s, &ListView6},
                          .lectura = {u"ProgressBar11"_s, &ProgressBar11},
                          .grabacion = {u"ProgressBar12"_s, &ProgressBar12},
                          .leer = {u"Command12"_s, &Command12, u"Leer Reloj"_s},
                          .grabar = {u"Command13"_s, &Command13, u"Grabar Palomas"_s},
                          .leidas = {u"Label50"_s, &Label50, u"Palomas Leidas"_s},
                          .grabadas = {u"Label51"_s, &Label51, u"Palomas Grabadas"_s}}));
    terminar(p, TipesCom, u"Ord"_s);
    return p.marco;
}

void PLReloj::conectar() {
    // Nothing can be stored before a reading, so the store buttons start disabled; listar()
    // enables a tab's button when its list has rows.
    for (QPushButton* b : {Command5, Command4, Command9, Command7, Command11, Command13}) {
        b->setEnabled(false);
    }
    ui::Dialogs* d = s.services.dialogs;
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this, d](int n) { ui::guard(d, [&] { TabStrip1_Click(n); }); });
    ui::onClicked(Option5, d, [this] { Text19->setText(u"A:"_s); });
    ui::onClicked(Option6, d, [this] { ponerRegistroTipes(true); });
    connect(Text10, &QLineEdit::editingFinished, this,
            [this, d] { ui::guard(d, [&] { Text10_LostFocus(); }); });
    // Label26 is hidden first so that nothing from an earlier file stays in view while the next
    // one is read.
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
    // Preparation runs through the tab bar's currentChanged signal. Qt emits it only when the
    // index really changes, so choosing the tab that is already current prepares nothing again.
    TabStrip1->setCurrentIndex(p);
}

// Shows the page and prepares its reading on every entry, so the member's data is looked up anew
// each time. The introduction falls to the default case and needs no member.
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
        // The read button is off while the member is looked up, and PrepararLecturaTipesCom()
        // turns it on as its last step. If the lookup throws, the button therefore stays disabled.
        Command12->setEnabled(false);
        Label52->clear();
        PrepararLecturaTipesCom();
        break;
    default:
        break;
    }
}

// Replaces the whole of socio with the result of a lookup by licence. Anything else written into
// socio is lost at the next tab entry, which is why GrabarPalomasReloj() makes its changes on a
// copy.
void PLReloj::buscarSocioPestana() {
    const QString clave = socio.licencia;
    socio = buscarSocio(s.dbPal, clave);
}

void PLReloj::PrepararLecturaBenzing() {
    buscarSocioPestana();
    Label27->setText(lineaSocio(socio.licencia, nombreSocio_));
    Label28->setText(lineaClub(socio.club, socio.nombreClub));
    // Kept for the store, which compares it with the holder read from the clock.
    LicenciaRelojPal = socio.licenciaReloj;
}

// Label10 is more than display: LeerMega() takes the member's clock licence from its text, so it
// must hold the bare licence without a caption.
void PLReloj::PrepararLecturaMega() {
    buscarSocioPestana();
    Label9->setText(socio.licencia);
    Label29->setText(nombreSocio_);
    Label10->setText(socio.licenciaReloj);
    Label15->setText(lineaClub(socio.club, socio.nombreClub));
}

void PLReloj::PrepararLecturaTipesCom() {
    buscarSocioPestana();
    Label48->setText(lineaSocio(socio.licencia, nombreSocio_));
    // LeerTipesCom() passes this licence to the reading, so it has to be set before the read
    // button is enabled.
    LicenciaRelojPal = socio.licenciaReloj;
    Label49->setText(lineaClub(socio.club, socio.nombreClub));
    Command12->setEnabled(true);
}

// ---- Lists

void PLReloj::listar(Pestana p, const QList<FilaExistencia>& filas, bool anadir,
                     const QList<int>& ordenes) {
    // Puts the rows of a reading in the tab's view and in filas_ together. With anadir they follow
    // the rows already there; without it both are emptied first, since clearing just one would
    // make the store differ from what is shown.
    ui::ListView* l = partes_[p].lista;
    if (!anadir) {
        l->clearRows();
        filas_[p].clear();
    }
    QList<ui::ListView::NewRow> nuevas;
    for (qsizetype i = 0; i < filas.size(); ++i) {
        // A row takes its order from ordenes when there is one at its position, otherwise its
        // position counted from 1. With three rows and ordenes holding only 7, the orders are 7, 2
        // and 3.
        const int orden = i < ordenes.size() ? ordenes[i] : static_cast<int>(i + 1);
        // The flag asks for the chip cell and matches the column that terminar() leaves out for
        // Deroru.
        nuevas.append({QString::number(orden), filas[i].columnas(orden, p != Deroru)});
    }
    l->addRows(nuevas);
    // The store reads these rows and not the cells of the view.
    filas_[p] << filas;
    l->fitColumnsToContents();
    // The count covers the whole list, so rows kept from an earlier appended reading also enable
    // the store button.
    if (l->rowCount() > 0) {
        l->setFocus();
        partes_[p].grabar->setEnabled(true);
    }
}

void PLReloj::aviso(const QString& texto) const {
    s.services.dialogs->message(texto, ui::Buttons::Ok, ui::Icon::Information, u"Aviso"_s);
}

void PLReloj::estado(const QString& texto) const {
    StatusBar1->showMessage(texto);
}

// ---- Tipes

// ---- TipesCom

void PLReloj::LeerTipesCom() {
    // The folder comes from the program's configuration record; a null field is read as empty
    // text.
    const QString rutat = db::textOrEmpty(s.rsConfig, u"rutat"_s);
    const LecturaTipesCom l = leerTipesCom(s.files(), rutat, LicenciaRelojPal);
    // Any ending other than Leida lists nothing. A file that cannot be read is shown as a critical
    // error, the other endings as plain notices with the reading's own message.
    if (l.fin != LecturaTipesCom::Fin::Leida) {
        if (l.fin == LecturaTipesCom::Fin::NoSeLee) {
            s.services.dialogs->message(l.mensaje, ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        } else {
            aviso(l.mensaje);
        }
        // Both buttons go off after a failure; entering the tab again looks the member up and
        // enables reading.
        Command12->setEnabled(false);
        Command13->setEnabled(false);
        return;
    }
    // One more than the rows, so 40 pigeons give 41 and an empty reading gives 1. A maximum of 0
    // would turn a Qt progress bar into a busy indicator.
    ProgressBar11->setMaximum(static_cast<int>(l.filas.size()) + 1);
    listar(TipesCom, l.filas, true);
    const QString n = QString::number(l.filas.size());
    Label50->setText(kLeidas + n);
    Label50->show();
    estado(u"Palomas leidas : "_s + n);
    Command13->setEnabled(true);
    // Rows are appended here, so a second press would list the same pigeons twice; the button
    // stays off until the tab is entered again.
    Command12->setEnabled(false);
    ProgressBar11->hide();
    ListView6->setFocus();
}

// ---- Benzing

void PLReloj::LeerBenzing() {
    // Spaces are dropped before the number is taken, so "4 " gives port 4. Text that does not
    // begin with a number gives 0.
    QString texto = Combo2->currentText();
    texto.remove(u' ');
    const int puerto = static_cast<int>(vb::Val(texto));
    ProgressBar5->setMaximum(300);
    ProgressBar5->setValue(0);
    const LecturaBenzing l = leerBenzing(*benzing_, puerto, [this](int n) {
        // QProgressBar ignores a value above its maximum, so the step is capped: step 340 shows as
        // 300 instead of leaving the bar where it was.
        ProgressBar5->setValue(std::min(n, ProgressBar5->maximum()));
    });
    // Returns before any state changes, so the previous list and its holder still belong together.
    if (l.puertoNoHabilitado) {
        aviso(kPuertoNoHabilitado);
        return;
    }
    // The holder is kept because GrabarPalomasReloj() compares it with the member's clock licence,
    // possibly long after the reading.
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
    // The message is shown before the clock is contacted, so the user can switch it to PC
    // communication first.
    aviso(u"Ponga el Reloj en Cominicacion PC"_s);
    LecturaMega l;
    {
        // The block limits the busy cursor to the reading itself; it ends before the messages
        // below, which wait for the user.
        const relojes::PunteroOcupado ocupado(Qt::BusyCursor);
        Caja1->show();
        Caja1->clear();
        // The port goes to this library as the trimmed text of the combo box, not as a number as
        // for Benzing.
        l = leerMega(*mega_, Combo2->currentText().trimmed(), Label10->text());
        Caja1->setText(l.licencia + u" nameM: "_s + l.nombre);
    }
    if (!l.error.isEmpty()) {
        Caja1->clear();
        Caja1->hide();
        aviso(l.error);
        return;
    }
    // Another member's clock only brings a warning; its rows are listed all the same and the user
    // decides whether to store them.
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

// ---- Bricon

// ---- Store

void PLReloj::GrabarPalomasReloj(Pestana p) {
    // The introduction has no source, so sources count from 0 while tabs count from 1: Tipes (1)
    // becomes 0 and TipesCom (6) becomes 5. Origen must keep the tab order, and Introduccion must
    // not be passed, as it would give -1.
    const Origen origen = static_cast<Origen>(p - 1);
    const Variante& v = variante(origen);
    ui::ListView* l = partes_[p].lista;
    // A different licence is announced but does not stop the store; the question that follows lets
    // the user turn back.
    if (v.comparaLicencia && !mismaLicencia(bsocio, LicenciaRelojPal)) {
        aviso(kLicenciaBenzingDistinta);
    }
    if (s.services.dialogs->message(u"¿Deseas Grabar las Paloma?"_s, ui::Buttons::YesNo,
                                    ui::Icon::None, u"Aviso"_s) != ui::Answer::Yes) {
        l->setFocus();
        return;
    }
    ContextoGrabacion c;
    c.socio = socio;
    // For Tipes the club is the one typed in Text10, not the one in the member's record. It goes
    // into the copy, so socio stays as looked up.
    if (p == Tipes) {
        c.socio.club = Text10->text().trimmed();
    }
    ResultadoGrabacion r;
    try {
        // The callback runs in the middle of the store, when rings belonging to other members turn
        // up. It returns true only for Yes, and No is the default button, so a hasty Enter does
        // not move pigeons between members.
        r = grabarPalomasReloj(s.dbPal, filas_[p], origen, c, [this](const QStringList& ajenas) {
            return s.services.dialogs->message(u"Estas anillas son de otro socio:\n"_s +
                                                   ajenas.join(u", "_s) +
                                                   u"\n¿Pasarlas a este socio?"_s,
                                               ui::Buttons::YesNoDefaultNo, ui::Icon::Question,
                                               u"Aviso"_s) == ui::Answer::Yes;
        });
    } catch (const db::Error& e) {
        // The rows and the store button stay as they were, so the user can try again without
        // reading the clock anew.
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
    // Unreadable rings are named to the user but do not undo the rest, so the method goes on to
    // show the count.
    if (!r.ilegibles.isEmpty()) {
        aviso(u"Anillas que no se pueden leer, no grabadas: "_s + r.ilegibles.join(u", "_s));
    }
    partes_[p].grabadas->setText(kGrabadas + QString::number(r.contadas));
    partes_[p].grabadas->show();
    // The same rows cannot be stored twice in a row; a new reading that lists rows enables the
    // button again.
    partes_[p].grabar->setEnabled(false);
    if (l->rowCount() > 0) {
        l->selectRow(l->row(0));
    }
    l->setFocus();
    if (v.refrescaLista && listp_) {
        listp_();
    }
    // Closing comes last, after the count, the list and the caller's refresh are done.
    if (v.cierraVentana) {
        accept();
    }
}

void PLReloj::salir() {
    // The callback is empty until servirSocio() supplies one, and calling an empty std::function
    // throws.
    if (listp_) {
        listp_();
    }
    accept();
}

} // namespace existencias
