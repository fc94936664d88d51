#pragma once

#include "platform/ui/WidgetsFwd.h"
#include "races/clubconditions/BotoneraClubes.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <utility>

class ProgramState;
class QGridLayout;
class QTreeWidgetItem;

namespace ui {
class ChangeWatch;
struct ListColumn;
class ListView;
} // namespace ui

namespace condicionesclub {

// A window keeping one race's rows club by club (the race list's selected
// race, in ClaveSeleccionada): the numbered buttons (BotoneraClubes), the
// list, and under it the entry frame (Frame2) hidden while no row is typed,
// its club box (Text1, F1 the club lookup) and the club's name (Text2, shown
// only). One filter for the whole application sees each event of the
// window's boxes once, under the guard. Esc, "Salir" and the close box ask
// before a typed row is lost; closing refills the race list. The baskets
// (`cestas::pcesta`) and the club conditions (`palclub`) are such windows.
class VentanaClubes : public QDialog {
    Q_OBJECT
public:
    // The action of button `digito` (1 to 6), from a click or from Ctrl and
    // the digit.
    void ejecutar(int digito, bool porTecla);
    ui::ListView* lista() const { return ListView1; }
    // The entry's boxes by their number (Text1, Text2, ...).
    QLineEdit* caja(int n) const;

protected:
    // The window `nombre` over the race `codigo`, titled `titulo`, showing
    // `estado` in the status line while it is active.
    VentanaClubes(ProgramState& state, QWidget* parent, const QString& nombre,
                  const QString& titulo, const QString& estado, const QString& codigo);

    // The parts, made in this order by the window's constructor: the
    // buttons, the list over its columns, the entry frame with the club and
    // name boxes (the grid the window adds its boxes to), each box under its
    // caption along the grid, and last what acts on them (`partes`: what
    // the window's buttons do on its rows).
    listas::BarraNumerada* crearBarra(bool vertical);
    void crearLista(const QList<ui::ListColumn>& columnas);
    QGridLayout* crearEntrada();
    void ponerCajas(QGridLayout* grid,
                    std::initializer_list<std::pair<const char16_t*, QLineEdit*>> cajas);
    void terminar(BotoneraClubes::Partes partes);

    // The list refilled with `filas` (each its club and columns); none, the
    // buttons on a row go off and it is false.
    template <class Fila> bool llenarLista(const QList<Fila>& filas);
    // While modifying, the row at the position kept selected again.
    void seleccionarPosicion();
    // `fila` taken off the list, the one standing in its place selected.
    void quitarFila(QTreeWidgetItem* fila);

    // Whether the rows may change now.
    virtual bool deTemporada() const = 0;
    // What the window does with an event of its own after the shared
    // handling: Ctrl and a digit and Escape in the club box taken by the
    // buttons, focus changes on their way back to a refused box passed by,
    // the club box entered selected and the club lookup ready. True: the
    // event is taken.
    virtual bool filtrar(QObject* o, QEvent* e) = 0;
    // On closing, before the race list is refilled (an error is shown once).
    virtual void alCerrar() {}

    // Back into `caja` once the focus has settled where it was going; while
    // it is on its way, the boxes it passes through are neither checked nor
    // entered (retenido()).
    void volverA(QWidget* caja);
    bool retenido() const { return !retener_.isNull(); }

    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

    ProgramState& s;
    const QString codigo_;
    int posicion_ = 0;                    // the list position of the row being modified
    ui::ChangeWatch* tecleado_ = nullptr; // typing in the entry frame not yet stored
    listas::BarraNumerada* barra_ = nullptr;
    BotoneraClubes* botonera_ = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;

private:
    bool filtrarEvento(QObject* o, QEvent* e);
    void vaciarLista();
    void agregarFila(const QString& club, const QStringList& columnas);

    const QString nombre_;
    QPointer<QWidget> retener_;
    bool cerrado_ = false;
};

template <class Fila> bool VentanaClubes::llenarLista(const QList<Fila>& filas) {
    if (filas.isEmpty()) {
        botonera_->alListar(false);
        vaciarLista();
        return false;
    }
    vaciarLista();
    for (const Fila& f : filas) {
        agregarFila(f.club, f.columnas);
    }
    return true;
}

} // namespace condicionesclub
