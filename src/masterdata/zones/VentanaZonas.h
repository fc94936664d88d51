#pragma once

#include <QDialog>

class ProgramState;
class QAction;
class QGroupBox;
class QToolBar;
class QTreeWidgetItem;
class QVBoxLayout;

namespace ui {
class ListView;
}
namespace listas {
class BarraNumerada;
}

namespace zonas {

// What the zones window and the zone lookup share: the list of every zone
// (code and name), the toolbar b1 to b6 with its key legend shown while Ctrl
// is held, the search by code through the club code search dialog, and the
// way out. Ctrl and a digit of the main row does what its button does, and
// only while that button is enabled.
class VentanaZonas : public QDialog {
    Q_OBJECT
public:
    ui::ListView* lista() const { return ListView1; }
    // Toolbar button `n` (1 to 6).
    QAction* boton(int n) const;

protected:
    VentanaZonas(ProgramState& state, const QString& nombre, QWidget* parent);

    // Reopens rsZona on every zone in code order; closed when the zones
    // database or its table is missing.
    void reabrir();
    bool hayZonas() const;
    // Refills the list from rsZona and selects the row with that code (the
    // first row when none is given or found).
    void llenar(const QString& seleccion = {});
    // The working season is the calendar season.
    bool temporadaAbierta() const;
    void habilitar(std::initializer_list<int> botones, bool si);

    void buscar();
    void salir();
    // Button `n` clicked, or Ctrl and its digit (`porTecla`).
    virtual void accion(int n, bool porTecla) = 0;

    void keyPressEvent(QKeyEvent* e) override;

    ProgramState& s;
    QVBoxLayout* cuerpo = nullptr;

private:
    listas::BarraNumerada* barra_ = nullptr;
    ui::ListView* ListView1 = nullptr;
};

} // namespace zonas
