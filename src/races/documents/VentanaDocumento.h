#pragma once

#include "common/listas/BarraNumerada.h"
#include "races/documents/TeclasSocios.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <initializer_list>
#include <optional>

class ProgramState;
class QGridLayout;
class QKeyEvent;
class QLineEdit;
class QVBoxLayout;

namespace ui {
class ListView;
struct ListColumn;
} // namespace ui

namespace documentos {

// A window that shows one race member by member, with the selected
// member's pigeons, and prints its documents from there: the vertical
// numbered toolbar (its legend Frame2) beside a column holding the race's
// frame ("&Concurso", Frame4: the code in Text1, the name and province
// beside it, the other values in shown boxes by number), the members
// (Frame1, ListView1) and the pigeons (ListView2). It changes nothing in
// the season. The race data sheet (`Lidacon`), the basketing forms
// (`Listenc`) and the venue's entered pigeons are such windows.
class VentanaDocumento : public QDialog {
    Q_OBJECT
public:
    ui::ListView* socios() const { return ListView1; }
    ui::ListView* palomas() const { return ListView2; }
    // The race's boxes by their number, nullptr for a number the window has not.
    QLineEdit* caja(int n) const { return cajas_.value(n); }

protected:
    VentanaDocumento(ProgramState& state, QWidget* parent, const QString& nombre,
                     const QString& titulo);

    // The parts, made in this order by the window's constructor. The
    // toolbar, each of `acciones` running `ejecutar`, and last "S Salir"
    // (`claveSalir`, running `salir`); the column beside it.
    QVBoxLayout* crearBarra(QList<listas::AccionLista> acciones, const QString& claveSalir);
    // The race's frame: the boxes `numeros` shown, Text1 typed (at most 8
    // letters) when `codigoEscrito` or shown; the code, name (Text2) and
    // province (Text3) along its first row. The window lays the other
    // boxes on the grid and adds the frame (its parent) to its column.
    QGridLayout* crearConcurso(std::initializer_list<int> numeros, bool codigoEscrito);
    // The members' columns of a race read: licence, name (`anchoNombre`
    // twips wide), deviation, pigeons sent and clocked, distance, time in
    // the basket, clock running time, club, mark, prizes and the arrival
    // rule.
    static QList<ui::ListColumn> columnasLectura(double anchoNombre);
    void crearSocios(QVBoxLayout* columna, const QList<ui::ListColumn>& columnas, bool marcables);
    void crearPalomas(QVBoxLayout* columna, const QList<ui::ListColumn>& columnas);
    // The pigeons follow the selected member however the selection moved
    // (not while the member list fills); a double click on a member goes to
    // his pigeons.
    void seguirSocio(const std::function<void()>& listarPalomas);
    // The window's focus and keys over its toolbar and lists: `partes` gives
    // the rest (the box checked when left, the keys, what follows).
    void seguirTeclas(TeclasSocios::Partes partes);

    // What the toolbar's action `numero` does, "S Salir" aside.
    virtual void ejecutar(int numero) = 0;
    // "S Salir": the window closes.
    virtual void salir() { reject(); }

    // The keys of the race code box: F1 the race lookup, Escape closes,
    // Enter goes to the members; with no race (`hayConcursos`) any key but
    // Ctrl, Shift and Alt says "No Hay Concursos ". True: the key is taken.
    bool teclaConcurso(const QKeyEvent* k, const std::function<bool()>& hayConcursos);

    // The race's values in the fields every print of the race shares.
    template <class Impreso> void ponerConcurso(Impreso& v) const;
    QString texto(int n) const; // the race's box `n`

    ProgramState& s;
    bool llenando_ = false; // the member list is being filled: no pigeon list yet
    listas::BarraNumerada* barra_ = nullptr;
    QHash<int, QLineEdit*> cajas_;
    QLineEdit* Text1 = nullptr;
    ui::ListView *ListView1 = nullptr, *ListView2 = nullptr;
};

template <class Impreso> void VentanaDocumento::ponerConcurso(Impreso& v) const {
    v.codigo = texto(1);
    v.nombre = texto(2);
    v.provincia = texto(3);
    v.fecha = texto(4);
    v.ordenada = texto(6);
    v.abscisa = texto(7);
    v.huso = texto(8);
    v.dias = texto(9);
    v.amanecer = texto(10);
    v.atardecer = texto(11);
    v.clase = texto(12);
    v.edad = texto(13);
}

} // namespace documentos
