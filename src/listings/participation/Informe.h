#pragma once

// Every race of every season kept on the installation in which one pigeon
// finished within the prizes, of the kinds ticked in the pigeon list's
// pedigree, printed with the pedigree through Pedigri.rpt.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace listados {

class Informe : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Informe;
    // Scans the seasons for the ring of ClaveSeleccionada and lists its flights.
    explicit Informe(ProgramState& state, QWidget* parent = nullptr);

    ui::ListView* lista() const { return ListView1; }
    void ImprimirPedigri();

private:
    void BuscarVuelosPaloma();
    void ListarVuelos();
    void salir();

    ProgramState& s;
    QLabel* Label1 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Command3 = nullptr; // "&Imprimir"
    QPushButton* Command2 = nullptr; // "&Salir"
};

} // namespace listados
