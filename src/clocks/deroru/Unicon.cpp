/*
 * Dialog that reads a Deroru clock directly, shows its records and writes the reply to a file.
 * LeerReloj opens the port chosen in Combo2 and starts the exchange; from there the work is driven
 * by the signals of SerieDeroru, which end in terminado or in the no-answer message. Command1 and
 * Command2 carry the state: reading is blocked while an exchange runs and while records are on
 * show, and clearing is possible only with records on show. The port stays open between readings
 * and closes with the dialog.
 */
#include "clocks/deroru/Unicon.h"

#include "app/config/FilaPuertos.h"
#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/deroru/ArchivoDeroru.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "clocks/deroru/SerieDeroru.h"
#include "clocks/window/VentanaRelojes.h"
#include "core/ProgramState.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

QPlainTextEdit* caja(QWidget* padre, const QString& nombre) {
    auto* t = new QPlainTextEdit(padre);
    t->setObjectName(nombre);
    t->setReadOnly(true);
    // The records are fixed-width: their columns line up.
    t->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Each record stays on one line, and a longer one scrolls sideways.
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    return t;
}

} // namespace

Unicon::Unicon(ProgramState& state, QWidget* parent)
    : Unicon(state, config::sondaPuertos(state.settings()), parent) {}

Unicon::Unicon(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda, QWidget* parent)
    : QDialog(parent), s(state), sonda_(std::move(sonda)) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Reloj Deroru"_s);
    // The widgets must exist before the calls below, which fill Combo2, set buttons and write the
    // status label. No port is opened here, so the dialog starts as closed with nothing to clear.
    construir();
    ui::FormBehaviour::install(this);
    Command2->setEnabled(false);
    ListarPuertos();
    estadoPuerto(false);
}

Unicon::~Unicon() = default;

void Unicon::construir() {
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // SerieDeroru sets this interval again and connects the timeout when it is created; until the
    // first reading the timer does not run.
    Timer1->setInterval(deroru::kIntervaloMs);

    Frame1 = ui::groupBox(this, u"Selecionar el Puerto"_s, u"Frame1"_s);
    Label1 = ui::label(Frame1, u"Puerto COM:"_s, u"Label1"_s);
    Combo2 = ui::comboBox(Frame1, u"Combo2"_s, true);
    ui::limitTo(Combo2, 2);
    Combo2->setMinimumContentsLength(4);
    Etiq_Estado = ui::label(Frame1, QString(), u"Etiq_Estado"_s);
    // Width is reserved while the label is still empty, so a change of status text does not shift
    // the row.
    Etiq_Estado->setMinimumWidth(Etiq_Estado->fontMetrics().horizontalAdvance(u"CERRADO"_s) * 2);
    auto* h1 = new QHBoxLayout(Frame1);
    h1->addWidget(Label1);
    h1->addWidget(Combo2);
    h1->addSpacing(16);
    h1->addWidget(Etiq_Estado);
    h1->addStretch(1);

    Frame2 = ui::groupBox(this, u"Texto recibido"_s, u"Frame2"_s);
    Texto_Recibido = caja(Frame2, u"Texto_Recibido"_s);
    Texto_Recibido->setFixedHeight(Texto_Recibido->fontMetrics().lineSpacing() * 3 + 12);
    (new QVBoxLayout(Frame2))->addWidget(Texto_Recibido);

    Frame3 = ui::groupBox(this, u"Transmitir"_s, u"Frame3"_s);
    Label3 = ui::label(Frame3, u"Resultado del intento de envío:"_s, u"Label3"_s);
    Texto_Mensajes = ui::shownBox(Frame3, u"Texto_Mensajes"_s);
    // Room for its one report, whole.
    Texto_Mensajes->setMinimumWidth(
        Texto_Mensajes->fontMetrics().horizontalAdvance(u"Se envió texto"_s) * 3 / 2);
    auto* h3 = new QHBoxLayout(Frame3);
    h3->addWidget(Label3);
    h3->addWidget(Texto_Mensajes, 1);

    Text1 = caja(this, u"Text1"_s);
    // A header record is 62 characters; room for it whole.
    Text1->setMinimumSize(Text1->fontMetrics().horizontalAdvance(QString(66, u'0')),
                          Text1->fontMetrics().lineSpacing() * 16);

    Command1 = ui::button(this, u"Leer Reloj"_s, u"Command1"_s);
    Command2 = ui::button(this, u"Borrar Lectura"_s, u"Command2"_s);
    Command6 = ui::button(this, u"Salir"_s, u"Command6"_s);
    auto* botones = new QHBoxLayout;
    botones->addWidget(Command1);
    botones->addWidget(Command2);
    botones->addStretch(1);
    botones->addWidget(Command6);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(Frame1);
    arriba->addWidget(Frame3, 1);
    auto* v = new QVBoxLayout(this);
    v->addLayout(arriba);
    v->addWidget(Frame2);
    v->addWidget(Text1, 1);
    v->addLayout(botones);

    ui::Dialogs* dl = s.services.dialogs;
    // The activated signal comes only from a choice by the user, so filling the list from code
    // does not store a port.
    connect(Combo2, &QComboBox::activated, this,
            [this, dl](int i) { ui::guard(dl, [&] { Combo2_Click(Combo2->itemText(i)); }); });
    ui::onClicked(Command1, dl, [this] { LeerReloj(); });
    ui::onClicked(Command2, dl, [this] { BorrarLectura(); });
    ui::onClicked(Command6, dl, [this] { close(); });
}

void Unicon::ListarPuertos() {
    relojes::listarPuertos(s, Combo2, *sonda_);
}

void Unicon::Combo2_Click(const QString& texto) {
    // An empty entry is stored as port 1; otherwise the number in the text counts, so "4" stores
    // 4.
    config::guardarPuerto(s.rsPuertos, texto.isEmpty() ? 1 : static_cast<int>(vb::Val(texto)));
}

void Unicon::estadoPuerto(bool abierto) {
    Etiq_Estado->setText(abierto ? u"Abierto"_s : u"CERRADO"_s);
    Etiq_Estado->setStyleSheet(abierto ? u"color: green;"_s : u"color: red;"_s);
}

// The serial object is made at the first reading and kept for later ones, so its signals are
// connected just once; connecting on each call would show and write a reply several times. The
// dialog is its QObject parent and deletes it.
bool Unicon::ConfigurarPuerto(int numero) {
    if (!serie_) {
        auto* d = new deroru::SerieDeroru(s.settings(), *s.services.clock, *Timer1,
                                          deroru::kCarreras, this);
        ui::Dialogs* dl = s.services.dialogs;
        connect(d, &deroru::SerieDeroru::recibido, this, [this](const QByteArray& t) {
            // Only what the last read brought.
            Texto_Recibido->setPlainText(text::decodeCp1252(t));
        });
        connect(d, &deroru::SerieDeroru::enviado, this,
                [this] { Texto_Mensajes->setText(u"Se envió texto"_s); });
        connect(d, &deroru::SerieDeroru::terminado, this,
                [this, dl](const QByteArray& r) { ui::guard(dl, [&] { terminado(r); }); });
        // LeerReloj disabled the button, and on a silent clock neither terminado nor BorrarLectura
        // runs to bring it back, so it is enabled here, before the message.
        connect(d, &deroru::SerieDeroru::sinRespuesta, this, [this, dl] {
            ui::guard(dl, [&] {
                Command1->setEnabled(true);
                relojes::MensajeErrorReloj(*dl, relojes::kSinRespuestaReloj);
            });
        });
        serie_ = d;
    }
    // A port picked since the last reading: the open one closes first.
    const bool abierto = serie_->abrir(numero);
    estadoPuerto(abierto);
    return abierto;
}

void Unicon::LeerReloj() {
    // The port is opened before anything else changes: on failure the button stays enabled and
    // another port can be tried.
    if (!ConfigurarPuerto(static_cast<int>(vb::Val(Combo2->currentText())))) {
        s.services.dialogs->aviso(u" El Puerto no Existe o no está Abierto "_s);
        return;
    }
    Texto_Recibido->clear();
    // A second click during the exchange would call empezar() again and empty the reply collected
    // so far.
    Command1->setEnabled(false);
    serie_->empezar();
}

// Runs once the clock has sent its EOT. The file is made from the raw reply and not from the text
// on show, so decoding for the screen does not alter it.
void Unicon::terminado(const QByteArray& respuesta) {
    MostrarLecturaDeroru(respuesta);
    GrabarArchivoDeroru(respuesta);
}

void Unicon::MostrarLecturaDeroru(const QByteArray& respuesta) {
    Text1->clear();
    // A reply that cannot be cut into records gives an empty list: the box stays empty and the
    // reading counts as having brought nothing.
    for (const QByteArray& registro : deroru::cortarRegistros(respuesta)) {
        Text1->appendPlainText(text::decodeCp1252(registro));
        // The loop does not return to the event loop, so each record is painted at once instead of
        // all at the end.
        Text1->repaint();
    }
    const bool hay = !Text1->toPlainText().isEmpty();
    // Exactly one of the two buttons ends up enabled, and the focus goes to that one, since a
    // disabled button cannot take it.
    Command2->setEnabled(hay);
    // A reading that brought nothing leaves nothing to clear: it may be read again.
    Command1->setEnabled(!hay);
    (hay ? Command2 : Command1)->setFocus();
}

void Unicon::GrabarArchivoDeroru(const QByteArray& respuesta) {
    const deroru::ArchivoEscrito a =
        deroru::grabarArchivo(s.files(), s.RutaPrograma + u"\\Deroru"_s, respuesta);
    // The notice is shown after every finished reading, an empty one included; its text comes from
    // the writing step.
    s.services.dialogs->aviso(a.mensaje);
}

// Clears the screen only: the file already written stays, and so does the open port. Command1 is
// enabled before it is given the focus, which it could not take while disabled.
void Unicon::BorrarLectura() {
    Text1->clear();
    Texto_Recibido->clear();
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command1->setFocus();
    repaint();
}

// Accepting, rejecting and closing the dialog all pass through here, so the port is released
// whichever way it ends. Closing also stops a reading under way, and its partial reply is neither
// shown nor written. With no reading tried yet there is no serial object and nothing to close.
void Unicon::done(int r) {
    if (serie_) {
        serie_->cerrar();
        estadoPuerto(false);
    }
    QDialog::done(r);
}

} // namespace relojes
