#pragma once

// The races of one category of a typed season with the members of each
// zone of influence that entered them, a zone of fewer than 10 marked;
// written as "NSocioZInfconc" and printed through lidaconft.rpt.

#include "core/NombresVentanas.h"
#include "listings/participation/VentanaEnvios.h"

namespace listados {

class CvuelanZ : public VentanaEnvios {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::CvuelanZ;
    explicit CvuelanZ(ProgramState& state, QWidget* parent = nullptr);

protected:
    void leer(db::Database& pal, CategoriaEnvio c) override;
    void listar() override;
    void llenarDetalle() override;
    QString nombreDocumento() const override;
    QStringList documento() const override;
    void escribirEnceste(db::Database& informe) const override;

private:
    std::vector<ConcursoZonas> concursos_;
};

} // namespace listados
