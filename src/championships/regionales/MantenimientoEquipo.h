#pragma once

#include <QDialog>
#include <functional>

class ProgramState;
class QAction;
class QGroupBox;
class QLineEdit;
class QTreeWidgetItem;

namespace ui {
class ListView;
}
namespace listas {
class BarraNumerada;
}

namespace campeonatos {

// The single window that keeps a team table of the season: the vertical
// toolbar "1 Aceptar" to " 6 Salir" (Ctrl and a digit act whatever the
// buttons show; only the season holds them back), the list of the table's
// rows, a record frame below it hidden while browsing, and the status text
// while it is up. Closing the frame, adding, deleting and modifying need the
// calendar season; searching and leaving do not.
class MantenimientoEquipo : public QDialog {
    Q_OBJECT
public:
    QAction* boton(int n) const;
    ui::ListView* lista() const { return ListView1; }

protected:
    MantenimientoEquipo(ProgramState& state, QWidget* parent, const QString& nombre,
                        const QString& titulo);
    ~MantenimientoEquipo() override;

    // The buttons on opening: a table without rows leaves "2 Grabar" and
    // " 6 Salir"; a past season's table "5 Buscar" and " 6 Salir".
    void habilitarAlAbrir(bool hayFilas);
    bool abierta() const;
    void habilitar(std::initializer_list<int> botones, bool si);
    void avisoError(const QString& texto);

    // "3 Anular": asks `pregunta` (No by default), `borrarFila` deletes the
    // selected row's table row, then the row standing in its place is selected.
    void borrarSeleccionada(const QString& pregunta,
                            const std::function<void(QTreeWidgetItem*)>& borrarFila);
    // "5 Buscar": the club search; the first row whose column `columna` is
    // the text sought is selected, else "Club no Encontrada".
    void buscarClub(int columna);

    // "2 Grabar": a new row; the frame then shows empty boxes.
    void empezarNueva();
    // "4 Modificar": the selected row, remembered for the refill (none: no
    // row is selected and nothing happens); by a click the other buttons go
    // off until the frame closes.
    QTreeWidgetItem* empezarEdicion(bool porTecla);
    // After a refill while modifying, the remembered position selected again.
    void seleccionarPosicion();

    // The record frame (Frame2) under the list, hidden while browsing: its
    // boxes Text1, Text2, ... side by side, each with its share of the width
    // (0: its own width).
    QList<QLineEdit*> crearFrame(std::initializer_list<int> partes);
    // The window laid out: the toolbar down the left, beside it `encima` over
    // the list over the record frame; 2000 twips from the screen's corner,
    // `ancho` by `alto` twips.
    void colocar(const QList<QWidget*>& encima, double ancho, double alto);
    // The record frame hidden: every button on again, the focus in the list.
    void ocultarFrame();

    // "1 Aceptar": what was typed stored, then the record frame hidden.
    virtual void cerrarFrame() = 0;
    // "2 Grabar": the record frame shown with its boxes empty, the focus in
    // the first.
    virtual void empezarAlta();
    virtual void empezarModificacion(bool porTecla) = 0;
    virtual void borrar() = 0;

    void keyPressEvent(QKeyEvent* e) override;

    ProgramState& s;
    listas::BarraNumerada* barra_ = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    qint64 filaModificada_ = 0; // the row a modification rewrites
    int posicion_ = -1;         // the list position chosen for modification

private:
    void accion(int n, bool porTecla);

    QList<QLineEdit*> cajasFrame_;
};

} // namespace campeonatos
