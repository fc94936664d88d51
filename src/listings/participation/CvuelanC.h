#pragma once

// The members who sent pigeons to the races of one category of a typed
// season, with their races and pigeons per race; written as "socclubconc"
// and printed through lidaconft.rpt.

#include "core/NombresVentanas.h"
#include "listings/participation/VentanaEnvios.h"

namespace listados {

class CvuelanC : public VentanaEnvios {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CvuelanC;
    explicit CvuelanC(ProgramState& state, QWidget* parent = nullptr);

    void Buscar();

protected:
    void leer(db::Database& pal, CategoriaEnvio c) override;
    void listar() override;
    void llenarDetalle() override;
    QString nombreDocumento() const override;
    QStringList documento() const override;
    void escribirEnceste(db::Database& informe) const override;

private:
    std::vector<SocioEnvios> socios_;
};

} // namespace listados
