#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/nacionales/VentanaTemporadas.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

// The regional long-distance prestige championship over two or three
// seasons: the user confirms or types the seasons and accepts; the adult
// Fondo and Gran Fondo prizes of every season are scored and added up per
// ring into Campre.mdb, and the ranking is listed by province on the
// standings frame, with each ring's races and the print of the ranking.
// The working season stays the program's season throughout.
class VentanaPrestigioRegional : public VentanaTemporadas {
    Q_OBJECT
public:
    QList<FilaInforme> filasCampeonato();
    void ImprimirCampeonato();

protected:
    VentanaPrestigioRegional(ProgramState& state, int temporadas, const QString& nombre,
                             QWidget* parent);

    QList<FilaClasificacion> listar(const QString& zona) override;
    QString claseCarreras() const override { return claseRegional(); }
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    ResultadoPrestigio calcularTemporadas(const QList<TemporadaPrestigio>& temporadas,
                                          const ProgresoPrestigio& avance) override;
    bool puedeCalcular() const override;
    void faltaAno() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool velocidad() const; // the speed layout (TipoPuntuacion "V")
    QList<FilaInforme> informeDe(const QList<FilaClasificacion>& filas);

    QList<FilaInforme> informe_; // the staged rows of the list as it stands
    QPushButton* Command3 = nullptr;
};

// Two seasons.
class Crpres2 : public VentanaPrestigioRegional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Crpres2;
    explicit Crpres2(ProgramState& state, QWidget* parent = nullptr);
};

// Three seasons; it names the championship's scope from the season's
// settings itself.
class Crpres3 : public VentanaPrestigioRegional {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Crpres3;
    explicit Crpres3(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
