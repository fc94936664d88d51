#pragma once

#include "championships/comun/ImpresionNacional.h"
#include "championships/nacionales/VentanaTemporadas.h"
#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

namespace campeonatos {

class PanelListado;

// The national prestige championship over two or three seasons: the user
// confirms or types the seasons and accepts; the prizes of every season are
// collected and added up per ring, and the ranking is listed by zone on the
// standings frame, printed as standings ("&Campeonato") or as every counted
// prize ("Revision"), and before 2014 also written as a text listing
// ("&Documento").
class VentanaPrestigio : public VentanaTemporadas {
    Q_OBJECT
public:
    QList<FilaInforme> filasCampeonato();
    QList<FilaInforme> filasRevision();
    void ImprimirCampeonato();
    void RevisionCampeonato();

    // The text listing of the list as it stands (windows before 2014).
    QStringList lineasDocumento();
    void GrabarDocumento();

protected:
    VentanaPrestigio(ProgramState& state, GeneracionPrestigio g, int temporadas,
                     const QString& nombre, QWidget* parent);

    QStringList columnasFila(const db::Reader& fila, const Titular& t) override;
    QList<QStringList> filasDetalle(const FilaClasificacion& fila) override;
    Miembros miembros() override;
    ResultadoPrestigio calcularTemporadas(const QList<TemporadaPrestigio>& temporadas,
                                          const ProgresoPrestigio& avance) override;
    void calculado(const QStringList& anos, const ResultadoPrestigio& res) override;
    void faltaAno() override;
    void anoEnfocado(int i) override;

    const GeneracionPrestigio generacion;

private:
    bool desde2014() const { return generacion == GeneracionPrestigio::Desde2014; }
    void imprimir(const QString& plantilla, const QList<FilaInforme>& filas,
                  const AvanceFilas& avance = {});

    int primera_ = 0; // the first season of the last run: its members name the holders
    QPushButton* Command3 = nullptr;
    QPushButton* Command12 = nullptr;
    QPushButton* Command4 = nullptr;
    PanelListado* Frame1 = nullptr;
};

// Two seasons from 2014: speed points, opened by the Fondo (Command8) or
// Gran Fondo (Command31) button.
class Cnpres142 : public VentanaPrestigio {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnpres142;
    explicit Cnpres142(ProgramState& state, QWidget* parent = nullptr);
};

// Two seasons before 2014: prizes counted, and the text listing.
class Cnpres2 : public VentanaPrestigio {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnpres2;
    explicit Cnpres2(ProgramState& state, QWidget* parent = nullptr);
};

// Three seasons from 2014 (Command9, Command32).
class Cnpres143 : public VentanaPrestigio {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnpres143;
    explicit Cnpres143(ProgramState& state, QWidget* parent = nullptr);
};

// Three seasons before 2014: the second and third years proposed as their
// boxes get the focus.
class Cnpres3 : public VentanaPrestigio {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Cnpres3;
    explicit Cnpres3(ProgramState& state, QWidget* parent = nullptr);
};

} // namespace campeonatos
