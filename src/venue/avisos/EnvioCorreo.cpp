/*
 * Joins the mail sender to the venue window's frame: the sender's signals become lines in the
 * status list, progress text and the last outcome. For each live pass, cartero() supplies the
 * callbacks pasoAvisos works with, and terminar() then restores the window from that step's
 * result.
 */
#include "venue/avisos/EnvioCorreo.h"

#include "platform/net/Correo.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace colombodromo {

// The widgets belong to the window and are only pointed to here; the sender is a child of this
// object and is deleted with it.
EnvioCorreo::EnvioCorreo(Ventana v, QWidget* ventana, QGroupBox* Frame17, QListWidget* lststatus,
                         QLabel* lblprogress)
    : QObject(ventana), v_(v), ventana_(ventana), Frame17_(Frame17), lststatus_(lststatus),
      lblprogress_(lblprogress), correo_(new net::EnvioCorreo(this)) {
    Frame17_->setTitle(u"Envio del Correo"_s);
    lblprogress_->setText(u"Progreso"_s);
    connect(correo_, &net::EnvioCorreo::progreso, this,
            [this](int p) { lblprogress_->setText(QString::number(p) + u"% completado"_s); });
    connect(correo_, &net::EnvioCorreo::estado, this, &EnvioCorreo::linea);
    connect(correo_, &net::EnvioCorreo::enviado, this, [this] {
        efallo_ = u"Enviado Correctamente"_s;
        lblprogress_->clear();
    });
    connect(correo_, &net::EnvioCorreo::sinConfirmacion, this, [this] {
        efallo_ = u"Enviado, sin confirmación del servidor"_s;
        lblprogress_->clear();
    });
    connect(correo_, &net::EnvioCorreo::fallo, this, [this](const QString& por) {
        efallo_ = u"Fallo:"_s + por;
        lblprogress_->clear();
        ventana_->unsetCursor();
    });
}

EnvioCorreo::~EnvioCorreo() = default;

void EnvioCorreo::linea(const QString& texto) {
    lststatus_->addItem(texto);
    QListWidgetItem* ultima = lststatus_->item(lststatus_->count() - 1);
    // Making the new line current and scrolling to it keeps the latest reply in view; the
    // selection is then cleared so that it is not highlighted.
    lststatus_->setCurrentItem(ultima);
    lststatus_->scrollToItem(ultima);
    lststatus_->clearSelection();
}

void EnvioCorreo::MostrarEnvioCorreo() {
    Frame17_->show();
    Frame17_->raise();
    // Painted at once rather than left to the event loop, so the frame is visible before the
    // sending starts.
    ventana_->repaint();
    lststatus_->clear();
    ventana_->setCursor(Qt::WaitCursor);
}

// The callbacks hold this object and the address of its set of refused accounts, so the Cartero
// must not outlive it. In the Deroru window antesDeEnviar stays empty, which pasoAvisos tests for
// before calling.
Cartero EnvioCorreo::cartero() {
    Cartero c;
    c.enviar = [this](const net::Correo& m) { return correo_->enviar(m); };
    if (v_ == Ventana::Mega) {
        c.antesDeEnviar = [this] { MostrarEnvioCorreo(); };
    }
    c.estado = [this](const QString& t) { linea(t); };
    c.cuentasRechazadas = &cuentasRechazadas_;
    return c;
}

void EnvioCorreo::terminar(const ResultadoAvisos& r) {
    // activos is also true when no row was pending or a setting was missing, so the frame is
    // hidden in those cases too.
    if (r.activos) {
        Frame17_->hide();
        ventana_->unsetCursor();
        ventana_->repaint();
    }
}

} // namespace colombodromo
