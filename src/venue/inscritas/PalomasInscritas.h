#pragma once

// The pigeons inscribed in one race of the season: the race's boxes, one line
// per member with rows in the race, the member's pigeons, and the print that
// stages the whole race in datosconc of Informe.mdb.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace inscritas {

// The race kind word of a conasofe letter ("N" Nacional ... "E"
// Esposiciones); empty for any other letter.
QString palabraClase(const QString& conasofe);

bool hayConcursos(db::Database& pal);

// The race's boxes as the window shows them.
struct CarreraInscrita {
    QString nombre, fecha, suelta, ordenada, abscisa;
    std::optional<QString> huso; // only with UTM coordinates
    QString dias, amanecer, atardecer, clase, edad, palomas;
};
// The race whose code is `codigo` (already in capitals); nothing when none.
std::optional<CarreraInscrita> leerCarrera(db::Database& pal, const QString& codigo);

// A member line: the licence (its key) and the list's twelve columns
// Licencia, Nombre, Desv, Palenv, PalReg, Dista, TCesca, HRM, Club, *, P, AR.
struct SocioInscrito {
    QString licencia;
    QStringList columnas;
    QString nombre() const { return columnas.value(1); }
    QString desv() const { return columnas.value(2); }
    QString dista() const { return columnas.value(5); }
    QString tcesta() const { return columnas.value(6); }
    QString hrm() const { return columnas.value(7); }
    QString club() const { return columnas.value(8); }
    QString p() const { return columnas.value(10); }
};
// `clase` is the kind box: a licence beginning with "R" is marked in a race
// whose kind begins with "N".
std::vector<SocioInscrito> listarSocios(db::Database& pal, const QString& codigo,
                                        const QString& clase);

// The member's pigeons in stored order, each with the list's fourteen columns
// Nº, Pais, Anilla, Hora, Dia, N, S, S, T.Real, Veloc, Coef, Cla, *, A.
std::vector<QStringList> listarPalomas(db::Database& pal, const QString& codigo,
                                       const QString& licencia, const QString& clase, int ano);

// The race boxes and the installation as the print stages them.
struct ImpresoInscritas {
    QString codigo = {}, nombre = {}, provincia = {}, fecha = {}, ordenada = {}, abscisa = {},
            huso = {}, dias = {}, amanecer = {}, atardecer = {}, clase = {}, edad = {},
            palomas = {};
    QString fede = {};     // confnosist
    bool sinHoras = false; // the race list's basket listing: no time, no day
    std::vector<SocioInscrito> socios = {};
};
using Progreso = std::function<void(int hecho, int total)>;
// Empties datosconc and writes one row per inscribed pigeon, member by
// member in list order and ring by ring; whole or not at all.
void escribirInscritas(db::Database& informe, db::Database& pal, const ImpresoInscritas& v,
                       const Progreso& progreso = {});

inline constexpr char16_t kPlantillaInscritas[] = u"datosconcc.rpt";

} // namespace inscritas
