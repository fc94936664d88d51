#pragma once

#include "platform/ui/WidgetsFwd.h"

#include <QStatusBar>

namespace vb {
class Clock;
}

namespace app {

// The main window's status bar StatusBar1: the message panel "texto", the
// date panel "dia", the time panel "hora" and "Resolucion". A click on any
// panel turns "dia" between date and time.
class BarraEstado : public QStatusBar {
    Q_OBJECT
public:
    BarraEstado(const vb::Clock& clock, QWidget* parent = nullptr);

    void ponerTexto(const QString& text);
    void ponerResolucion(const QString& text);
    QString panel(const QString& key) const;
    // What a click on the panel `key` does.
    void pulsar(const QString& key);
    bool diaMuestraFecha() const { return diaFecha_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* nuevoPanel(const QString& key);
    void refrescar();

    const vb::Clock& clock_;
    QLabel* texto_;
    QLabel* dia_;
    QLabel* hora_;
    QLabel* resolucion_;
    QTimer* reloj_;
    bool CambioDia = false;
    bool diaFecha_ = true; // a date panel until a click says otherwise
};

} // namespace app
