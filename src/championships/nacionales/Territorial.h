#pragma once

// The national territorial team championship: the installation's team
// (eterritorial, up to five members) scored member by member from the
// designated prized results of national races over 200 km: a count, the
// coefficients summed and, from 2014, speed points against the best arrival
// of the member's group in each race. Its prints stage the team's summary
// or every designated prized national result of each member.

#include "championships/comun/ImpresionNacional.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace campeonatos {

struct DatosTemporada;
class VelocidadesReferencia;

inline constexpr int kPuestosTerritorial = 5;
inline constexpr QStringView kTituloTerritorial = u"Campeonato por Territoriales";

enum class GeneracionTerritorial {
    Desde2014, // team in licence order, national licence from the members, speed points
    Anterior,  // team in the table's order with its own national licence, no points
};

// One member of the team with his figures.
struct PuestoEquipo {
    QString licencia, nombre, licnac;
    qint32 punt = 0;  // results counted
    double punti = 0; // speed points (from 2014)
    double coeft = 0; // coefficients summed, unrounded
};

struct EquipoNacional {
    QList<PuestoEquipo> puestos; // at most five
    QStringList sobrantes;       // licences of the rows past the fifth
    qint32 puntt = 0;
    double puntti = 0, coeftt = 0;
};

// The team as the generation reads it, figures at 0.
EquipoNacional leerEquipoNacional(db::Database& pal, GeneracionTerritorial g);

// The figures of one member: his prized national results (licence trimmed on
// both sides) with desid "D" and a distance over 200000 m each count and add
// their coefficient; from 2014 also their speed points against the best
// arrival of his group in the race (the key of the races' class or sector
// after the zone zczs picks; a result without a reference scores 0 and still
// counts). An empty licence counts nothing.
void calcularSocioTerritorial(db::Database& pal, const DatosTemporada& d,
                              VelocidadesReferencia& refs, GeneracionTerritorial g, int ano,
                              const QVariant& zczs, PuestoEquipo& p);

// Every member in turn, adding up the team's totals; `antes` is told each
// member's position before he is computed.
void calcularEquipoTerritorial(db::Database& pal, GeneracionTerritorial g, int ano,
                               const QVariant& zczs, EquipoNacional& e,
                               const std::function<void(int)>& antes = {});

// The coefficient as its box shows it: the number's text, padded on the left
// to six characters.
QString textoCoefTerritorial(double coef);
// A member's coefficient box: "0" while nothing of his counted (the boxes
// keep the opening's "0"), else textoCoefTerritorial.
QString coefPuesto(const PuestoEquipo& p);

// The notice for the rows that do not fit in the five places.
QString avisoSobrantes(const QStringList& licencias);

// The summary print's rows: from 2014 one per place, empty ones with "0"
// figures; before, one per member.
QList<FilaInforme> filasResumenTerritorial(const EquipoNacional& e, GeneracionTerritorial g,
                                           const QString& titulo, const QString& ano,
                                           const QString& fede);

// The revision's rows: per member in place order, every designated prized
// result of a national race (whatever its distance), with the race, and
// from 2014 its points against the race's winner.
QList<FilaInforme> filasRevisionTerritorial(db::Database& pal, const EquipoNacional& e,
                                            GeneracionTerritorial g, const QString& titulo,
                                            const QString& ano, const QString& fede);

} // namespace campeonatos
