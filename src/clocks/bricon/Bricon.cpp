/*
 * Runs the dialog that reads a Bricon clock through a serial port and adds its arrivals to the
 * clock window that opened it. The port and pace options are loaded from the settings file on
 * opening and saved again at each click. During a reading LectorBricon calls back with status and
 * log text; when it returns, the log is turned into rows and terminar closes the dialog. registro_
 * holds the log for both the box and the file, and CancelarLectura is the flag through which
 * Cancelar and done stop a running reading.
 */
#include "clocks/bricon/Bricon.h"

#include "clocks/bricon/ArchivoBricon.h"
#include "clocks/bricon/LecturaBricon.h"
#include "clocks/bricon/ProtocoloBricon.h"
#include "clocks/window/LReloja1.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/serial/PortNames.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"

#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Appends the buttons to `opciones` in the order of `textos`, so a button's place in the list is
// the option index that elegir and elegida work with.
QGroupBox* grupo(QWidget* padre, const QString& titulo, const QString& nombre,
                 const QString& opcion, const QStringList& textos, QList<QRadioButton*>& opciones) {
    QGroupBox* g = ui::groupBox(padre, titulo, nombre);
    auto* v = new QVBoxLayout(g);
    for (int i = 0; i < textos.size(); ++i) {
        QRadioButton* o = ui::radioButton(g, textos[i], opcion + u'_' + QString::number(i));
        v->addWidget(o);
        opciones << o;
    }
    v->addStretch(1);
    return g;
}

// An index of -1 selects nothing, which is how a stored value that matches no option stays visible
// as "none chosen".
void elegir(const QList<QRadioButton*>& opciones, int indice) {
    if (indice >= 0 && indice < opciones.size()) {
        opciones[indice]->setChecked(true);
    }
}

int elegida(const QList<QRadioButton*>& opciones) {
    for (int i = 0; i < opciones.size(); ++i) {
        if (opciones[i]->isChecked()) {
            return i;
        }
    }
    return -1;
}

} // namespace

// reloj_ is null when the parent is not an LReloja1, so each later use of the clock window tests
// it first.
Bricon::Bricon(ProgramState& state, QWidget* parent)
    : QDialog(parent), s(state), reloj_(qobject_cast<LReloja1*>(parent)),
      puertos_(state.settings()) {
    setObjectName(QString(Nombre));
    setWindowTitle(u"Lectura Reloj Bricon USB Driver Win98/ME/XP"_s);
    construir();
    ui::FormBehaviour::install(this);

    Label2->setText(u"Reloj : "_s + s.reloj.MarcaReloj);
    Label3->setText(s.reloj.ModeloReloj == u"S"_s ? u"Modelo: Speedy"_s : u"Modelo: Little"_s);
    // Nothing gives the place a value.
    Label4->setText(u"Lugar : "_s);
    Command3->setEnabled(!registro_.isEmpty());
    const QString ruta = rutaAjustesBricon(s.files().paths().baseFolder());
    QString error;
    if (!leerAjustesBricon(ruta, ajustes_, &error)) {
        avisoAjustes(u"No se puede leer "_s + QDir::toNativeSeparators(ruta) + u": "_s + error);
    }
    // Has to follow the read, because it selects the options from ajustes_ and then saves them.
    AplicarAjustesBricon();
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Label1->clear();
}

Bricon::~Bricon() = default;

void Bricon::construir() {
    auto* v = new QVBoxLayout(this);
    Label2 = ui::label(this, QString(), u"Label2"_s);
    Label3 = ui::label(this, QString(), u"Label3"_s);
    Label4 = ui::label(this, QString(), u"Label4"_s);
    auto* arriba = new QHBoxLayout;
    arriba->setSpacing(ui::twipsToPixels(400));
    for (QLabel* l : {Label2, Label3, Label4}) {
        arriba->addWidget(l);
    }
    arriba->addStretch(1);
    v->addLayout(arriba);

    QStringList com;
    for (int n = 1; n <= kOpcionesPuerto; ++n) {
        com << serial::portName(n);
    }
    // The order must match kValoresTiming and kValoresDelay, as the button's index is used
    // directly to pick the value: "Medium" is index 1, stored as 15 for Timing and 3 for Delay.
    const QStringList ritmos{u"Fast"_s, u"Medium"_s, u"Slow"_s};
    Frame1 = grupo(this, u"Puertos"_s, u"Frame1"_s, u"Option1"_s, com, Option1);
    Frame2 = grupo(this, u"Timing"_s, u"Frame2"_s, u"Option2"_s, ritmos, Option2);
    Frame3 = grupo(this, u"Delay"_s, u"Frame3"_s, u"Option3"_s, ritmos, Option3);
    auto* medio = new QHBoxLayout;
    auto* opciones = new QVBoxLayout;
    opciones->addWidget(Frame1);
    opciones->addWidget(Frame2);
    opciones->addWidget(Frame3);
    opciones->addStretch(1);
    medio->addLayout(opciones);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(u"Text1"_s);
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont letra(u"Courier New"_s);
    letra.setStyleHint(QFont::Monospace);
    Text1->setFont(letra);
    medio->addWidget(Text1, 1);
    v->addLayout(medio, 1);

    // A record's text is long: the status line cuts it rather than widen the window.
    Label1 = ui::elidedLabel(this, u"Label1"_s);
    v->addWidget(Label1);

    auto* botones = new QHBoxLayout;
    Command1 = ui::button(this, u"Leer Reloj"_s, u"Command1"_s);
    Command2 = ui::button(this, u"Cancelar"_s, u"Command2"_s);
    Command3 = ui::button(this, u"Formar Archivo"_s, u"Command3"_s);
    botones->addStretch(1);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        // In a QDialog, Enter presses an auto-default button; switching this off keeps Enter from
        // starting or cancelling a reading by accident.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    v->addLayout(botones);

    ui::Dialogs* dl = s.services.dialogs;
    ui::onClicked(Command1, dl, [this] { LeerRelojBriconUSB(); });
    ui::onClicked(Command2, dl, [this] { Cancelar(); });
    ui::onClicked(Command3, dl, [this] { FormarArchivoBricon(); });
    for (const QList<QRadioButton*>* grupo : {&Option1, &Option2, &Option3}) {
        for (QRadioButton* o : *grupo) {
            ui::onClicked(o, dl, [this] { GrabarAjustesBricon(); });
        }
    }
    resize(ui::twipsToPixels(9600), ui::twipsToPixels(6600));
}

// ---- Settings

void Bricon::AplicarAjustesBricon() {
    // Opens the gate in GrabarAjustesBricon, which does nothing until the settings have been read.
    // Otherwise the initial zeros could overwrite the stored values.
    AjustesCargados = true;
    elegir(Option1, opcionPuerto(ajustes_.Puerto));
    elegir(Option2, opcionTiming(ajustes_.Timing));
    elegir(Option3, opcionDelay(ajustes_.Delay));
    // Each option selected saves the settings, as its click does.
    if (elegida(Option1) >= 0 || elegida(Option2) >= 0 || elegida(Option3) >= 0) {
        // setChecked emits no clicked signal, so elegir saves nothing by itself and this single
        // call covers the three groups.
        GrabarAjustesBricon();
    }
}

void Bricon::GrabarAjustesBricon() {
    if (!AjustesCargados) {
        return;
    }
    // A group with no option selected keeps the value it was read with.
    if (const int i = elegida(Option1); i >= 0) {
        // Ports count from 1 and options from 0, so the third button stores 3. The other two
        // groups look their value up by index, and a stored Timing of 20, which matches no option,
        // is written back as 20.
        ajustes_.Puerto = static_cast<qint16>(i + 1);
    }
    if (const int i = elegida(Option2); i >= 0) {
        ajustes_.Timing = static_cast<qint16>(kValoresTiming[i]);
    }
    if (const int i = elegida(Option3); i >= 0) {
        ajustes_.Delay = static_cast<qint16>(kValoresDelay[i]);
    }
    const QString ruta = rutaAjustesBricon(s.files().paths().baseFolder());
    QString error;
    if (!grabarAjustesBricon(ruta, ajustes_, &error)) {
        avisoAjustes(u"No se pueden guardar los ajustes en "_s + QDir::toNativeSeparators(ruta) +
                     u": "_s + error);
    }
}

// Failures to read and to save share one flag, so the user is told once per dialog and not again
// at each option clicked.
void Bricon::avisoAjustes(const QString& texto) {
    if (!avisadoAjustes_ && s.services.dialogs) {
        avisadoAjustes_ = true;
        s.services.dialogs->aviso(texto);
    }
}

// ---- The reading

// The box shows the log's lines; the break after the last is the next
// line's to add.
void Bricon::ponerRegistro(const QString& texto) {
    registro_ = texto;
    // Only the copy for the box loses its last break and has its CR LF changed; registro_ keeps
    // the text as received, since lineasRegistro splits it at CR LF for the file.
    QString visto = texto;
    if (visto.endsWith(u"\r\n"_s)) {
        visto.chop(2);
    }
    Text1->setPlainText(visto.replace(u"\r\n"_s, u"\n"_s));
}

// Only raises the flag and resets the window; the reading ends when lector.leer next asks for it.
// Control then returns to LeerRelojBriconUSB, where a cancelled reading still goes through the
// listing and terminar, so arrivals already in its result are added.
void Bricon::Cancelar() {
    CancelarLectura = true;
    Label1->clear();
    ponerRegistro(QString());
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

// Leaves the window as Cancelar does but without raising the flag. It serves readings that failed
// or were interrupted, after which the dialog stays open for another try.
void Bricon::reposo() {
    Label1->clear();
    ponerRegistro(QString());
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void Bricon::LeerRelojBriconUSB() {
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    // Cleared before the reader starts asking for it, or an earlier cancellation would end the new
    // reading at once.
    CancelarLectura = false;
    leyendo_ = true;
    ponerRegistro(QString());

    LectorBricon::Avisos avisos;
    avisos.estado = [this](const QString& t) { Label1->setText(t); };
    avisos.registro = [this](const QString& t, bool todo) {
        if (todo) {
            ponerRegistro(t);
        } else {
            registro_ += t;
            // appendPlainText starts a new line by itself, so the CR LF is removed to avoid blank
            // lines in the box; registro_ has already received the text with it.
            Text1->appendPlainText(QString(t).remove(u"\r\n"_s));
            Text1->ensureCursorVisible();
        }
    };
    avisos.datosReloj = [this](const QString& n, const QString& v, const QString& l) {
        if (reloj_) {
            MostrarDatosRelojBricon(*reloj_, n, v, l);
            // repaint draws at once instead of waiting for the event loop, so the clock's data
            // show while the reading is still going on.
            reloj_->repaint();
        }
        repaint();
    };
    LectorBricon lector(puertos_.directorio(), limites_);
    // The dialog can be destroyed while leer runs. After it returns, yo is the only way to know,
    // and no member may be touched until it has been tested.
    const QPointer<Bricon> yo(this);
    const LecturaBricon l = lector.leer(
        ajustes_, LectorBricon::Modo::Lista, [this] { return CancelarLectura; }, avisos);
    if (!yo) {
        return;
    }
    leyendo_ = false;
    ui::Dialogs* dl = s.services.dialogs;
    const QString puerto = serial::portName(ajustes_.Puerto);
    // The three failures reset the window and explain themselves, and an interruption resets it
    // silently; all four return with the dialog open. Complete and cancelled readings go on to the
    // listing below.
    switch (l.fin) {
    case LecturaBricon::Fin::PuertoCerrado:
        reposo();
        dl->aviso(u"No se puede abrir el puerto "_s + puerto + u".\n"_s + l.error);
        return;
    case LecturaBricon::Fin::Silencio:
        reposo();
        dl->aviso(u"El reloj no responde. Compruebe que está encendido y conectado al puerto "_s +
                  puerto + u"."_s);
        return;
    case LecturaBricon::Fin::Parada:
        reposo();
        dl->aviso(u"El reloj ha dejado de enviar a mitad de una respuesta. Compruebe la conexión y "
                  u"vuelva a leer el reloj."_s);
        return;
    case LecturaBricon::Fin::Interrumpida:
        reposo();
        return;
    case LecturaBricon::Fin::Completa:
    case LecturaBricon::Fin::Cancelada:
        break;
    }

    int ilegibles = 0;
    if (!l.registro.isEmpty() && reloj_) {
        // An exception while looking up the member's rings or listing the rows is shown here and
        // goes no further, so terminar still runs and the clock window gets its button back.
        // ilegibles is set last and stays 0 in that case.
        try {
            const ListaBricon lista = filasBricon(l.registro, s.reloj.FechaConcursoReloj,
                                                  anillasSocio(s.dbPal, s.reloj.LicenciaReloj));
            AnadirFilasBricon(*reloj_, lista.filas);
            ilegibles = lista.ilegibles;
        } catch (const std::exception& e) {
            ui::showError(dl, db::errorText(e));
        }
    }
    terminar(ilegibles);
}

void Bricon::terminar(int ilegibles) {
    Label1->clear();
    Command1->setEnabled(true);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    if (reloj_) {
        // Counts every row in the list, not just those of this reading, so rows from before also
        // enable the button.
        if (reloj_->ListView5->rowCount() > 0) {
            reloj_->Command11->setEnabled(true);
            repaint();
        }
        // Whatever the reading came to, the user can leave the clock window.
        reloj_->Command3->setEnabled(true);
    }
    if (ilegibles > 0) {
        s.services.dialogs->aviso((
            ilegibles == 1 ? u"Una llegada no se ha listado: su fecha o su hora no se puede leer."_s
                           : QString::number(ilegibles) +
                                 u" llegadas no se han listado: su fecha o su hora no se puede "
                                 u"leer."_s));
    }
    // Comes after the notice, so the message appears while the dialog is still open. leyendo_ is
    // already false by now, and done therefore raises no cancellation.
    accept();
}

// Closing the window or pressing Escape also ends up here, through reject. Raising the flag makes
// a running leer stop instead of reading on for a dialog that is closed.
void Bricon::done(int r) {
    if (leyendo_) {
        CancelarLectura = true;
    }
    QDialog::done(r);
}

// ---- The reading log's file

void Bricon::FormarArchivoBricon() {
    // With an empty log the result is neither written nor in error, and neither message below
    // appears.
    const EscrituraBricon e =
        formarArchivoBricon(s.files(), s.reloj.ConcursoReloj, s.reloj.LicenciaReloj, registro_);
    if (e.escrito) {
        s.services.dialogs->message(u"Archivo creado"_s, ui::Buttons::Ok, ui::Icon::Information,
                                    u"Aviso"_s);
    } else if (!e.error.isEmpty()) {
        s.services.dialogs->aviso(u"No se puede crear el archivo "_s + e.ruta + u": "_s + e.error);
    }
}

} // namespace relojes
