#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QGroupBox;
class QToolBar;
class QWidget;

namespace listas {

// One numbered action of a window's toolbar: its digit is its place (1, 2, ...).
struct AccionLista {
    QString clave = {};       // the button's key and objectName ("so1")
    QString tooltip = {};     // "Consultar un Club"
    QString leyenda = {};     // its line in the key legend ("1 Consultar")
    bool deTemporada = false; // enabled only while the working season is open
    bool conFilas = false;    // disabled at opening when the list has no rows
    bool conTecla = true;     // Ctrl and its digit fire it (while it is enabled)
    QString texto = {};       // the button's caption when it is not the legend's line
};

// The numbered toolbar of a window: one button per action, Ctrl and the
// action's digit firing it while the button is enabled, and the key legend
// (a frame of the actions' lines) shown while Ctrl is held anywhere in the
// window. The window places barra() and leyenda() in its layout.
class BarraNumerada : public QObject {
    Q_OBJECT
public:
    // `ejecutar(digito, porTecla)` runs the action of that digit, from a click
    // (porTecla false) or from Ctrl and the digit (true). The legend shows the
    // actions' non-empty lines, in a frame named `nombreLeyenda`.
    BarraNumerada(QWidget* ventana, const QList<AccionLista>& acciones,
                  std::function<void(int, bool)> ejecutar,
                  const QString& nombreLeyenda = QStringLiteral("Frame2"));

    QToolBar* barra() const { return barra_; }
    QGroupBox* leyenda() const { return leyenda_; }
    // The action of `digito` (1-based), or nullptr.
    QAction* accion(int digito) const;
    int cantidad() const { return static_cast<int>(acciones_.size()); }
    void habilitarTodas(bool si);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* ventana_;
    QToolBar* barra_;
    QGroupBox* leyenda_;
    QList<QAction*> acciones_;
};

} // namespace listas
