#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QToolBar;
class QWidget;
namespace ui {
class Dialogs;
}

namespace listas {

// One entry of a window's numbered toolbar: an action, or a separator
// (`separador`, named by `clave`). Its number is its place among the entries
// (1, 2, ...), separators included.
struct AccionLista {
    QString clave = {};        // the button's key and objectName ("so1")
    QString tooltip = {};      // "Consultar un Club"
    QString leyenda = {};      // its line in the key legend ("1 Consultar")
    bool deTemporada = false;  // enabled only while the working season is open
    bool conFilas = false;     // disabled at opening when the list has no rows
    bool conTecla = true;      // Ctrl and a digit fire it
    int digito = 0;            // that digit (1 to 9); 0: the entry's number
    bool teclaSiempre = false; // the key acts whatever the button's state: the
                               // action checks its own conditions
    QString texto = {};        // the button's caption, after the legend's number, when it
                               // is not the legend's own ("1 Aceptar" shows "1 Consultar")
    bool separador = false;    // not an action: a separator in the toolbar
};

// How a numbered toolbar is laid out.
struct FormaBarra {
    QString nombreLeyenda = QStringLiteral("Frame2"); // objectName of the legend's frame
    bool vertical = false;                            // the toolbar runs down the window's side
    bool leyendaVertical = false;  // the legend lists the lines one under another
    bool leyendaIzquierda = false; // under a horizontal toolbar at its left, not its right
};

// The numbered toolbar of a window: one button per action, each with its
// picture (core::iconoAccion), its number and its caption, Ctrl and the
// action's digit firing it (while the button is enabled, unless the action
// says otherwise), and the key legend (a frame of the actions' lines) shown
// while Ctrl is held anywhere in the window. Without separators among the
// entries a separator stands between every two buttons. The window places
// barra() in its layout; the legend is no part of any layout: it floats over
// the window, within it, so holding Ctrl never resizes the window.
class BarraNumerada : public QObject {
    Q_OBJECT
public:
    // `ejecutar(numero, porTecla)` runs the entry of that number, from a click
    // (porTecla false) or from Ctrl and its digit (true), under the guard of
    // user actions (ui::guard): an error it throws is shown through `dialogs`
    // and the window stays as it was. The legend shows the actions' non-empty
    // lines.
    BarraNumerada(QWidget* ventana, ui::Dialogs* dialogs, const QList<AccionLista>& acciones,
                  std::function<void(int, bool)> ejecutar, const FormaBarra& forma = {});

    // What the window does after an action stopped by an error (gives its
    // buttons back, say); nothing by default.
    void trasError(std::function<void()> f) { trasError_ = std::move(f); }

    // What a button shows: the legend's number (its first word when that is
    // digits or one letter) and the caption; the picture of the caption.
    static QString textoBoton(const AccionLista& a);
    static QIcon iconoBoton(const AccionLista& a);

    QToolBar* barra() const { return barra_; }
    QGroupBox* leyenda() const { return leyenda_; }
    // The entry of `numero` (1-based; a separator's QAction for a separator), or nullptr.
    QAction* accion(int numero) const;
    // The entry named `clave`, or nullptr.
    QAction* accion(const QString& clave) const;
    // The legend's line of the action named `clave` (objectName "Leyenda" + clave), or nullptr.
    QLabel* lineaLeyenda(const QString& clave) const;
    // The number of the entry named `clave`, 0 when none.
    int numero(const QString& clave) const;
    int cantidad() const { return static_cast<int>(acciones_.size()); }
    // Every action (separators aside) enabled or disabled.
    void habilitarTodas(bool si);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void mostrarLeyenda();
    void colocarLineas();
    void correr(int numero, bool porTecla);

    QWidget* ventana_;
    QToolBar* barra_;
    QGroupBox* leyenda_;
    QList<QAction*> acciones_;
    QList<QLabel*> lineas_;
    bool izquierda_;
    ui::Dialogs* dialogs_;
    std::function<void(int, bool)> ejecutar_;
    std::function<void()> trasError_;
};

} // namespace listas
