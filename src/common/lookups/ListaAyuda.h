#pragma once

#include "common/lookups/Llamadores.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <optional>

class ProgramState;
class QAction;
class QToolBar;
class QTreeWidgetItem;

namespace ui {
struct ListColumn;
} // namespace ui
namespace listas {
class BarraNumerada;
}

namespace lookups {

// The lookup lists' common window: the list, two order options, the search
// frame, the key legend shown while Ctrl is held, and a toolbar of which only
// "Buscar" and "Salir" act. A pick writes the row's key into the box that the
// caller table names for the window in FormOrigen, and only while that window
// is open; then the lookup closes. Closing, by any way, lowers the lookup
// flags, so a stale flag never serves another window later.
class ListaAyuda : public QDialog {
    Q_OBJECT
public:
    struct Fila {
        QString clave;
        QStringList columnas; // after the key column
    };

    ListaAyuda(ProgramState& state, const QString& nombre, QWidget* parent);

    // Fills the list in the chosen order (true: the first option).
    void llenar();
    ui::ListView* lista() const { return ListView1; }

protected:
    struct Forma {
        QString titulo;           // Label1
        QString caption;          // window caption
        QString opcion1, opcion2; // order options
        QList<ui::ListColumn> columnas;
        // Toolbar buttons in order, key and tool tip; buscar and salir act.
        QList<std::pair<QString, QString>> botones;
        QString buscar, salir;      // keys of the two buttons that act
        bool escCierra = true;      // Escape in the list closes
        bool buscarSinFilas = true; // "Buscar" opens the search with an empty query too
        bool ocultarOrden = true;   // the order frame hides while the search frame shows
        bool seleccionaFila = true; // a fill selects its first row
    };
    void construir(const Forma& forma, bool primeraOpcion);

    bool porPrimera() const;
    virtual QList<Fila> filas(bool primera) = 0;
    virtual std::optional<Destino> destino(const QString& formOrigen, const QString& caja) = 0;
    // The search box's text when it gets the focus.
    virtual QString mascaraBusqueda(bool primera) const = 0;
    // The row a search finds, or nullptr; may refill the list.
    virtual QTreeWidgetItem* buscar(bool primera, const QString& texto) = 0;
    virtual void alCerrar() {}
    // "Salir" and Ctrl+9, before the window closes.
    virtual void alSalir() {}
    // Watches the keys of `w` and its children before they do (the window's
    // key preview); for controls added after the frame was built.
    void vigilarTeclas(QWidget* w);

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);
    void done(int r) override;

    ProgramState& s;

private:
    void elegir();
    void abrirBusqueda();
    void aceptarBusqueda();
    void cerrarBusqueda();
    void cambiarOrden(QRadioButton* opcion);
    void salir();
    bool teclaPrevia(QKeyEvent* k);

    QString cajaOrigen_;
    QLabel* Label1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    listas::BarraNumerada* barra_ = nullptr;
    bool hayFilas_ = false;
    bool escCierra_ = true;
    bool buscarSinFilas_ = true;
    bool ocultarOrden_ = true;
    bool seleccionaFila_ = true;
};

} // namespace lookups
