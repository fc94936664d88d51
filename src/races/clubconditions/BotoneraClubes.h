#pragma once

#include "common/listas/BarraNumerada.h"

#include <QList>
#include <QObject>
#include <functional>

class ProgramState;
class QDialog;
class QKeyEvent;
class QLineEdit;

namespace ui {
class ChangeWatch;
class ListView;
} // namespace ui

namespace condicionesclub {

// The six numbered buttons of a window keeping one race's rows club by club:
// "1 Aceptar", "2 Grabar", "3 Anular", "4 Modificar", "5 Buscar", " 6 Salir".
QList<listas::AccionLista> accionesClubes();

// What those buttons do over the window's list and entry frame, and when
// each may act: the changes only in the season the rows may change in, the
// ones on a row only with rows listed. Made a child of the window once its
// controls exist.
class BotoneraClubes : public QObject {
public:
    struct Partes {
        QDialog* ventana = nullptr;
        ProgramState* s = nullptr;
        listas::BarraNumerada* barra = nullptr;
        ui::ListView* lista = nullptr;
        QWidget* entrada = nullptr; // the entry frame, hidden while no row is typed
        QLineEdit* club = nullptr;  // its club box, entered first
        ui::ChangeWatch* tecleado = nullptr;
        std::function<bool()> deTemporada = {}; // given by VentanaClubes
        std::function<void()> anular;           // the selected row
        std::function<void()> modificar;        // the selected row into the entry
        // Stores the row typed; false, the entry left to mend, when refused.
        std::function<bool()> grabar;
        // After the entry frame is opened for a new row, before its club box
        // is entered.
        std::function<void()> alta = {};
        // Wherever a modification under way is left for good.
        std::function<void()> dejarEdicion = {};
        // After "Aceptar" closed the entry frame.
        std::function<void()> trasAceptar = {};
    };

    explicit BotoneraClubes(Partes partes);

    // The action of button `digito` (1 to 6), from a click or from Ctrl and
    // the digit.
    void ejecutar(int digito, bool porTecla);
    // The buttons at opening, `hay` telling whether there are rows.
    void alAbrir(bool hay);
    // The buttons on a row, off when the list was filled with none.
    void alListar(bool hayFilas);
    // After a row was stored: a modification's entry closes, the list taking
    // the focus; after a new row "Aceptar" can close the entry.
    void guardado();
    // Ctrl and a digit act whatever the buttons' state, within their season;
    // Escape in the club box closes the entry without storing it, asking
    // before typing is lost. True when the key was taken.
    bool tecla(QObject* o, const QKeyEvent* k);
    // True when nothing typed in the entry frame is lost, or the user agrees
    // to lose it.
    bool dejarEntrada() const;

private:
    void botones(int desde, int hasta, bool on);
    // The entry frame closed, the buttons back.
    void cerrarEntrada();
    void buscar();

    Partes p_;
};

} // namespace condicionesclub
