/*
 * Reads a Deroru clock's stock over a serial line without blocking the window. AbrirPuertoDeroru()
 * opens the line and returns; the line's signals later show the received text, deliver the
 * complete answer to LeerStockDeroru() or report silence. At most one line exists at a time, held
 * in serieDeroru_ and released by cerrarPuertoDeroru(), because every line uses the same Timer1.
 */
#include "clocks/existencias/PLReloj.h"

#include "clocks/benzing/MensajeErrorReloj.h"
#include "clocks/deroru/SerieDeroru.h"
#include "core/ProgramState.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Numbers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace existencias {

using relojes::fila;
using relojes::PestanaReloj;

// The Deroru tab: the clock's stock through its serial line.

QWidget* PLReloj::construirDeroru() {
    PestanaReloj p(forma({.titulo = {u"Label6"_s, nullptr, u"LECTURA DEL RELOJ DERORU"_s},
                          .lineas = {{u"Label30"_s, &Label30}, {u"Label31"_s, &Label31}},
                          .lista = {u"ListView3"_s, &ListView3},
                          .lectura = {u"ProgressBar3"_s, &ProgressBar3},
                          .grabacion = {u"ProgressBar4"_s, &ProgressBar4},
                          .leer = {u"Command8"_s, &Command8, u"&Leer Reloj"_s},
                          .grabar = {u"Command9"_s, &Command9, u"&Grabar Palomas"_s},
                          .leidas = {u"Label7"_s, &Label7},
                          .grabadas = {u"Label11"_s, &Label11}}));
    // The clock's dialogue beside the list while it is read.
    const auto dialogo = [this](QWidget* f) {
        Frame5 = ui::groupBox(f, u"Reloj Deroru"_s, u"Frame5"_s);
        auto* vf = new QVBoxLayout(Frame5);
        Etiq_estado = ui::label(Frame5, u"CERRADO"_s, u"Etiq_estado"_s);
        Etiq_estado->setStyleSheet(u"color: red;"_s);
        Texto_Recibido = new QTextEdit(Frame5);
        Texto_Recibido->setObjectName(u"Texto_Recibido"_s);
        Texto_Recibido->setReadOnly(true);
        vf->addWidget(Etiq_estado);
        vf->addWidget(Texto_Recibido);
        // The frame is visible only while the clock is being read; AbrirPuertoDeroru() shows it
        // and each way a reading ends hides it or closes the window.
        Frame5->hide();
        return Frame5;
    };
    terminar(p, Deroru, u"Orden"_s, dialogo);
    return p.marco;
}

void PLReloj::PrepararLecturaDeroru() {
    // The member found here is the one LeerStockDeroru() checks the clock's holder against.
    buscarSocioPestana();
    Label30->setText(lineaSocio(socio.licencia, nombreSocio_));
    Label31->setText(lineaClub(socio.club, socio.nombreClub));
}

void PLReloj::AbrirPuertoDeroru() {
    const int puerto = static_cast<int>(vb::Val(Combo2->currentText()));
    Etiq_estado->setText(u"CERRADO"_s);
    Etiq_estado->setStyleSheet(u"color: red;"_s);
    Frame5->show();
    // A reading still running is ended first; otherwise two lines would share Timer1 and the
    // pointer to the older one would be lost.
    cerrarPuertoDeroru();
    auto* d = new relojes::deroru::SerieDeroru(s.settings(), *s.services.clock, *Timer1,
                                               relojes::deroru::kExistencias, this);
    // Stored before the port is opened, so that cerrarPuertoDeroru() can also release a line that
    // failed to open.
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
        // Latin-1 turns each byte into one character, so no byte of the answer is rejected as
        // badly encoded.
        Texto_Recibido->insertPlainText(QString::fromLatin1(t));
    });
    connect(d, &relojes::deroru::SerieDeroru::terminado, this,
            [this, dl](const QByteArray& r) { ui::guard(dl, [&] { LeerStockDeroru(r); }); });
    connect(d, &relojes::deroru::SerieDeroru::sinRespuesta, this, [this, dl] {
        ui::guard(dl, [&] {
            // The line is closed before the message appears, because a modal message keeps
            // processing events and the line could otherwise go on signalling behind it.
            cerrarPuertoDeroru();
            Frame5->hide();
            relojes::MensajeErrorReloj(*s.services.dialogs, relojes::kSinRespuestaReloj);
        });
    });
    // Started only after the signals are connected, so that none can be missed.
    d->empezar();
}

// Does nothing when no line is open, so it can be called at any point. The object is often
// released from inside one of its own signals, so deleteLater() is needed: a plain delete would
// destroy it while it is still emitting.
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
    // An invalid answer is caught first, so its licence and club are never looked up. Unlike Mega,
    // where another member's clock only brings a warning, a mismatch here closes the window with
    // nothing listed.
    if (!st.valido || !esSocioDelReloj(s.dbPal, socio, st.licencia, st.club)) {
        aviso(kSocioNoCoincide);
        reject();
        return;
    }
    listar(Deroru, st.filas, false);
    Label7->setText(kLeidas + QString::number(st.filas.size()));
    Frame5->hide();
}

} // namespace existencias
