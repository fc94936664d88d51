#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace pigeons {

// One member's pigeons, typed one after another on an entry line (ring,
// country, sex) with the next ring proposed after each one, changed, deleted
// and searched; the member is the key the member list hands over (its
// licence, or the pair's recording licence). Changes only in the calendar season.
class palsocio : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::palsocio;

    explicit palsocio(ProgramState& state, QWidget* parent = nullptr);

    // Refills the list from the key's pigeons (the clock stock import calls it).
    void listp();

    ui::ListView* lista() const { return ListView1; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool temporadaActual() const;
    // The member's name as the member list shows it, for the clock stock window.
    QString nombreSocio() const;
    void navegar();
    void grabar();
    void entrarAnilla();
    bool validarAnilla();
    void guardarLinea();
    void EditarPalomaSocio();
    void anular();
    void BuscarAnilla();
    void cancelar();
    void terminarEntrada();

    ProgramState& s;
    QString clave_;
    bool modif_ = false;
    int graba_ = 0;
    int p_ = 0;
    QString anillaFila_;
    QLabel* Label1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr;
};

} // namespace pigeons
