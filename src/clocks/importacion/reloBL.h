#pragma once

// The import of a club race's arrivals from the Benzing Live exports of its
// members: the club box takes the club's export folder, the race box the
// race, "Co&menzar" stages every export of the folder and the member and
// pigeon lists show what was staged; "Grabar" stores it into the race.

#include "clocks/importacion/VentanaImportacion.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace importacion {

class reloBL : public VentanaImportacion {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::reloBL;

    explicit reloBL(ProgramState& state, QWidget* parent = nullptr);

    void ListarArchivosBenzingLive();
    // The staged pigeons of the member selected, fastest first.
    void ListarPalomas() override;
    // "Co&menzar".
    void Comenzar() override;

protected:
    QWidget* alSalir(QObject* o) override;
    bool opcionesGrabar(int grabar, llegadas::OpcionesGrabarImportadas& o) override;

private:
    void construir();
    void salirClub();
    QWidget* salirConcurso();

    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLineEdit* Text1 = nullptr;
    ui::ListView* ListView3 = nullptr;
};

} // namespace importacion
