#pragma once

#include "core/NombresVentanas.h"
#include "platform/db/Recordset.h"

#include <QDialog>
#include <QPointer>
#include <QString>

class ProgramState;
class QGroupBox;
class QLineEdit;

namespace ui {
class ChangeWatch;
class ListView;
} // namespace ui
namespace listas {
class BarraNumerada;
}

namespace condicionesclub {

class BotoneraClubes;

// The conditions of each club taking part in one race (the race list's
// selected race, in ClaveSeleccionada): members, pigeons, time in the basket
// and clock running time. Edits only in the calendar season; closing stores
// the race's totals and refills the race list.
class palclub : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::palclub;
    explicit palclub(ProgramState& state, QWidget* parent = nullptr);

    // The action of button `digito` (1 to 6), from a click or from Ctrl and
    // the digit.
    void ejecutar(int digito, bool porTecla);
    ui::ListView* lista() const { return ListView1; }
    QLineEdit* caja(int n) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    void ListarPalclub();
    void EditarPalclub();
    void anular();
    bool grabar();
    bool temporadaActual() const;
    QWidget* alSalir(QObject* o);
    // What eventFilter does with an event of this window, under the guard.
    bool filtrar(QObject* o, QEvent* e);

    ProgramState& s;
    QString codigo_;
    QString anterior_;   // the club of the row being modified
    db::Recordset fila_; // that row as it was read into the boxes
    int posicion_ = 0;   // its list position
    bool comprobando_ = false;
    // The box the focus goes back to after a refusal; while set, the boxes
    // the focus passes through on the way are neither checked nor entered.
    QPointer<QWidget> retener_;
    bool cerrado_ = false;
    ui::ChangeWatch* tecleado_ = nullptr; // typing in the entry frame not yet stored
    listas::BarraNumerada* barra_ = nullptr;
    BotoneraClubes* botonera_ = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr, *Text6 = nullptr;
};

} // namespace condicionesclub
