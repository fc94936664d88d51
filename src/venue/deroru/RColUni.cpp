/*
 * Builds the Deroru window on the shared one and reads the clock over the serial port, once by
 * button or again on each pass of the continuous reading. Both ways go through AbrirPuertoDeroru,
 * which opens the chosen port and starts a read whose result comes later by signal. When the reply
 * is complete, terminado lists its rows for a single reading, or hands it to the live cycle while
 * the continuous reading is active. A port that does not open, or a clock that does not answer,
 * ends the pass after its message.
 */
#include "venue/deroru/RColUni.h"

#include "app/config/FilaPuertos.h"
#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/deroru/ListadoDeroru.h"
#include "clocks/deroru/SerieDeroru.h"
#include "core/ProgramState.h"
#include "platform/text/Cp1252.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Numbers.h"
#include "venue/avisos/EnvioCorreo.h"
#include "venue/common/LecturaContinua.h"
#include "venue/deroru/TramasDeroru.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

constexpr Ventana kVentana = Ventana::Deroru;

// The list as "Leer Reloj" lays it out.
const QList<ui::ListColumn> kColumnasLectura = {{u"O"_s, 500.0316},
                                                {u"Pais"_s, 500.0316},
                                                {u"Anilla"_s, 1049.9528},
                                                {u"Hora"_s, 1000.0631, Qt::AlignHCenter},
                                                {u"Dia"_s, 500.0316, Qt::AlignHCenter},
                                                {u"Carrera"_s, 500.0316, Qt::AlignHCenter},
                                                {u"Chip"_s, 1400.3151, Qt::AlignHCenter},
                                                {u"Licencia"_s, 700.5176, Qt::AlignRight},
                                                {u"Socio"_s, 3150.4253}};

const QString kAbierto = u"Abierto"_s;

// Pads a single character only: "7" becomes "07", while "12" and an empty box stay as they are.
QString conCero(const QString& t) {
    return t.size() == 1 ? u"0"_s + t : t;
}

} // namespace

RColUni::RColUni(ProgramState& state, QWidget* parent)
    : RColUni(state, config::sondaPuertos(state.settings()), parent) {}

RColUni::RColUni(ProgramState& state, std::unique_ptr<serial::PortProbe> sonda, QWidget* parent)
    : VentanaColombodromo(state, kVentana, std::move(sonda), parent) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Lectura Reloj Deroru Colombodromo"_s);

    QHBoxLayout* reloj = filaReloj();
    reloj->addWidget(ui::label(Frame1, u"Dia de Suelta del Reloj"_s));
    fechare = new ui::MaskedEdit(u"##.##"_s, Frame1);
    fechare->setObjectName(u"fechare"_s);
    fechare->setFixedWidth(ui::twipsToPixels(800));
    reloj->addWidget(fechare);
    Text24 = ui::lineEdit(Frame1, u"Text24"_s, 2);
    Text25 = ui::lineEdit(Frame1, u"Text25"_s, 2);
    int n = 1;
    for (QLineEdit* c : {Text23, Text24, Text25}) {
        reloj->addWidget(ui::label(Frame1, n == 1 ? u"Concurso Nº 1"_s : QString::number(n)));
        c->setFixedWidth(ui::twipsToPixels(450));
        reloj->addWidget(c);
        ++n;
    }
    // The port list closes the row, so the date and the three race boxes have to be in it by now.
    ponerPuerto();

    Frame7 = ui::groupBox(this, u"Selecion"_s, u"Frame7"_s);
    auto* v7 = new QVBoxLayout(Frame7);
    Option4 = ui::radioButton(Frame7, u"Concurso"_s, u"Option4"_s);
    Option3 = ui::radioButton(Frame7, u"Entrenamiento"_s, u"Option3"_s);
    v7->addWidget(Option4);
    v7->addWidget(Option3);
    // Index 1 is the second place in the right column, under whatever the shared window put first.
    columnaDerecha()->insertWidget(1, Frame7);

    ListView1->setColumns(kColumnasLectura);
    Frame5 = ui::groupBox(this, u"Reloj Deroru"_s, u"Frame5"_s);
    auto* v5 = new QVBoxLayout(Frame5);
    Texto_Recibido = new QPlainTextEdit(Frame5);
    Texto_Recibido->setObjectName(u"Texto_Recibido"_s);
    Texto_Recibido->setReadOnly(true);
    Etiq_estado = ui::label(Frame5, u"CERRADO"_s, u"Etiq_estado"_s);
    v5->addWidget(Texto_Recibido);
    v5->addWidget(Etiq_estado);
    ponerSobreLista(Frame5);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    Timer1->setInterval(relojes::deroru::kIntervaloMs);
    // Asked anew at each call: serie_ is null until the first reading, so it is tested before
    // enCurso.
    continua_->ocupadaSi([this] { return serie_ && serie_->enCurso(); });

    setTabOrder(Text1, Text3);
    setTabOrder(Text3, fechare);
    setTabOrder(fechare, Text23);
    setTabOrder(Text23, Text24);
    setTabOrder(Text24, Text25);
    setTabOrder(Text25, Combo2);
    for (QWidget* w : std::initializer_list<QWidget*>{fechare, Text24, Text25}) {
        w->installEventFilter(this);
    }
    auto* dl = s.services.dialogs;
    ui::onClicked(Command2, dl, [this] { GrabarLlegadasReloj(); });
    ui::onClicked(Command1, dl, [this] { leerReloj(); });
    ui::onClicked(Command4, dl, [this] { LeerContinuo(); });
    connect(continua_, &LecturaContinua::pase, this,
            [this, dl] { ui::guard(dl, [&] { AbrirPuertoDeroru(true); }); });
    // Stays last: it loads the window, and from this constructor's body virtual calls already
    // reach this class's overrides, such as alElegirConcurso, which use fechare, Option3 and
    // Option4.
    iniciar();
}

RColUni::~RColUni() = default;

// Acts when the focus leaves a box and still passes the event on to the shared filter, whose
// answer is the one returned. Leaving the date applies the training rule: with Option3 checked the
// three race boxes are disabled, otherwise enabled.
bool RColUni::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && ui::isOwnFocusChange(e)) {
        if (o == fechare) {
            for (QLineEdit* c : {Text23, Text24, Text25}) {
                c->setEnabled(!Option3->isChecked());
            }
        } else if (o == Text23 || o == Text24 || o == Text25) {
            ui::guardEvent(s.services.dialogs, e, [&] {
                salirNumero(o == Text23 ? 1 : o == Text24 ? 2 : 3);
                return false;
            });
        }
    }
    return VentanaColombodromo::eventFilter(o, e);
}

// A value missing from the selection leaves its control as it stands. Checking one radio button
// unchecks the other, since both sit in Frame7.
void RColUni::alElegirConcurso(const MarcoConcurso& m) {
    if (m.fechare) {
        fechare->setText(*m.fechare);
    }
    if (m.entrenamiento) {
        (*m.entrenamiento ? Option3 : Option4)->setChecked(true);
    }
}

void RColUni::alCerrar() {
    // No serial object exists if nothing was read in this window.
    if (serie_) {
        serie_->cerrar();
    }
}

// The shared values come first, then this window's own replace or complete them; carreras keeps
// the order of the boxes, first to third.
MarcoLectura RColUni::marcoLectura() const {
    MarcoLectura m = VentanaColombodromo::marcoLectura();
    m.codigo = Text3->text();
    m.entrenamiento = Option3->isChecked();
    m.fechare = fechare->text();
    m.carreras = {Text23->text(), Text24->text(), Text25->text()};
    return m;
}

// Runs as a race box loses the focus, and sets both reading buttons together. With Text23 empty
// and "3" in Text24, leaving the second box enables them and shows "03"; with both empty it
// disables them.
void RColUni::salirNumero(int caja) {
    const auto lectura = [this](bool on) {
        Command1->setEnabled(on);
        Command4->setEnabled(on);
    };
    if (caja == 1) {
        lectura(!Text23->text().isEmpty());
        Text23->setText(conCero(Text23->text()));
    } else if (caja == 2) {
        const bool alguna = !Text23->text().isEmpty() || !Text24->text().isEmpty();
        lectura(alguna);
        if (alguna) {
            Text24->setText(conCero(Text24->text()));
        }
    } else {
        lectura(true);
        Text25->setText(conCero(Text25->text()));
    }
}

bool RColUni::continua() const {
    return continua_->activa();
}

// Created on first use and then kept, so the signals are connected just once and a reply is not
// handled twice. The window is its parent and deletes it. Timer1 is passed by reference and must
// exist before the first call.
relojes::deroru::SerieDeroru& RColUni::serie() {
    if (!serie_) {
        serie_ = new relojes::deroru::SerieDeroru(s.settings(), *s.services.clock, *Timer1,
                                                  relojes::deroru::kCarreras, this);
        ui::Dialogs* dl = s.services.dialogs;
        connect(serie_, &relojes::deroru::SerieDeroru::recibido, this, [this](const QByteArray& t) {
            // textCursor gives a copy, so text is added at the end without moving the user's own
            // cursor or selection.
            QTextCursor c = Texto_Recibido->textCursor();
            c.movePosition(QTextCursor::End);
            c.insertText(text::decodeCp1252(t));
        });
        connect(serie_, &relojes::deroru::SerieDeroru::terminado, this,
                [this, dl](const QByteArray& r) { ui::guard(dl, [&] { terminado(r); }); });
        connect(serie_, &relojes::deroru::SerieDeroru::sinRespuesta, this,
                [this, dl] { ui::guard(dl, [&] { sinRespuesta(); }); });
    }
    return *serie_;
}

void RColUni::leerReloj() {
    Command8->setEnabled(false);
    // The continuous reading leaves the list under the live columns, so a single reading puts its
    // own back before any row arrives.
    ListView1->setColumns(kColumnasLectura);
    // Paints at once, before the port is opened, instead of waiting for the event loop.
    repaint();
    AbrirPuertoDeroru(false);
}

// Shared by the button (false) and the continuous reading's passes (true). On success it returns
// with the read under way, and terminado or sinRespuesta finishes the work; on failure it ends the
// pass itself.
void RColUni::AbrirPuertoDeroru(bool continua) {
    puerto_ = static_cast<int>(vb::Val(Combo2->currentText()));
    Frame5->show();
    Frame5->raise();
    // A port chosen since the last reading is opened in place of the open one.
    const bool abierto = serie().abrir(puerto_);
    Etiq_estado->setText(abierto ? kAbierto : u"CERRADO"_s);
    Etiq_estado->setStyleSheet(abierto ? u"color: #00FF00;"_s : QString());
    if (!abierto) {
        Frame5->hide();
        if (continua) {
            Frame11->hide();
        }
        // The pass ends once the message is answered: no tick meanwhile
        // piles another message on it.
        auto fin = qScopeGuard([this, continua] {
            if (continua) {
                continua_->finPase();
            }
        });
        s.services.dialogs->message(u" El Puerto no Existe o no está Aierto "_s, ui::Buttons::Ok,
                                    ui::Icon::Information, u"Aviso"_s);
        return;
    }
    Texto_Recibido->clear();
    // Done only once the port is open, so a failed opening leaves the listed rows in place. A
    // single reading empties the list later, in ProcesarTramasDeroru.
    if (continua) {
        Frame11->hide();
        ListView1->clearRows();
    }
    // serie_ is set by now, because the call to serie() above created it if needed.
    serie_->empezar();
}

void RColUni::sinRespuesta() {
    Frame5->hide();
    // The guard runs when the function is left, so the pass ends after the message is answered,
    // even if showing it throws. It also runs after a single reading.
    auto fin = qScopeGuard([this] { continua_->finPase(); });
    relojes::MensajeErrorReloj(*s.services.dialogs, relojes::kSinRespuestaReloj);
}

void RColUni::terminado(const QByteArray& respuesta) {
    Frame5->hide();
    // Stored in the program's state before the two ways part, so it is set for both.
    s.reloj.FechaConcursoReloj = Txt_fecha->text();
    // Decided when the reply arrives, not when the read began.
    if (!continua_->activa()) {
        ProcesarTramasDeroru(respuesta);
        return;
    }
    PaseEnVivo p;
    p.ventana = kVentana;
    p.respuesta = respuesta;
    pasar(p);
}

void RColUni::ProcesarTramasDeroru(const QByteArray& respuesta) {
    ListView1->clearRows();
    // A long reply is read whole: the bar goes as far as its records.
    ProgressBar1->setRange(
        0, std::max<int>(1, static_cast<int>(relojes::deroru::cortarRegistros(respuesta).size())));
    // The top of the range is at least 1, because a QProgressBar with 0 and 0 shows a busy
    // indicator; an empty reply thus gives a plain empty bar.
    ProgressBar1->setValue(0);
    ProgressBar1->show();
    // The qualified name picks the free function; unqualified, the lookup would stop at this
    // member of the same name.
    const LecturaDeroru l = colombodromo::ProcesarTramasDeroru(
        s.dbPal, respuesta, marcoLectura(), [this](int n) { ProgressBar1->setValue(n); });
    if (l.vaciarLugar) {
        Txt_lugar->clear();
    }
    QList<ui::ListView::NewRow> filas;
    filas.reserve(l.filas.size());
    for (const FilaDeroru& f : l.filas) {
        filas.append({f.orden, f.columnas()});
    }
    ListView1->addRows(filas);
    ProgressBar1->hide();
    Label17->setText(relojes::deroru::textoLeidas(static_cast<int>(l.filas.size())));
    Label17->show();
    // With rows listed, storing becomes possible and Command1 goes off, so another single reading
    // cannot replace them. Without rows the buttons keep their state, and Command8 stays off as
    // leerReloj left it.
    if (!l.filas.isEmpty()) {
        ListView1->setFocus();
        Command2->setEnabled(true);
        Command1->setEnabled(false);
        Command8->setEnabled(true);
    }
}

void RColUni::LeerContinuo() {
    const AjustesWeb a = ajustesWeb();
    // empezar answers with the reason it did not start, or an empty text once it has. A refusal is
    // shown and the list and its columns stay untouched.
    if (const QString no = continua_->empezar(a); !no.isEmpty()) {
        s.services.dialogs->message(no, ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
        return;
    }
    mostrarLecturaContinua();
}

} // namespace colombodromo
