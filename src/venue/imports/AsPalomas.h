#pragma once

// The venue's ace-pigeon ranking: every pigeon of the venue club placed over
// the season's Derby races, with its count of races placed and its mean
// speed, ordered by that count or by team; and the aspalob staging rows its
// print reads.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class ProgramState;
namespace report {
class Presenter;
}

namespace venue {

inline constexpr int kCarrerasAsPalomas = 9;

enum class OrdenAsPalomas {
    Total,  // races placed, then mean speed, both descending
    Equipo, // team name in the database's text order, then mean speed descending
};

struct FilaAsPalomas {
    QString equipo; // the owner's name; " " when the owner is not a club member
    QString anilla;
    QString pais;
    std::array<QString, kCarrerasAsPalomas> puestos; // a place as text, or "-"
    int total = 0;                                   // races with a place
    double media = 0;                                // mean speed, two decimals
    QString totalTexto() const { return QString::number(total); }
    QString mediaTexto() const; // "0.00" in the program's form
};

struct ClasificacionAsPalomas {
    bool sinRegistros = false; // no Derby race or no Derby row of the club
    QString club;              // as entered, trimmed
    QString nombreClub;        // empty when no club has the code
    // The heading of each race column: whole kilometres and "K", or " ".
    std::array<QString, kCarrerasAsPalomas> titulos;
    QStringList carrerasFuera; // Derby races past the ninth, by code
    QList<FilaAsPalomas> filas;
};

// Ranks the club's pigeons (those of owner `filtro`, trimmed, when
// `filtrar`) over the season's Derby races in `pal`, in `orden`. Reads the
// races, the club's Derby rows, its members and its pigeons once each.
ClasificacionAsPalomas clasificarAsPalomas(db::Database& pal, const QString& club,
                                           const QString& filtro, bool filtrar,
                                           OrdenAsPalomas orden);

// The notice naming the Derby races past the ninth; empty when there are none.
QString avisoCarrerasFuera(const ClasificacionAsPalomas& c);

// Empties aspalob of `informe` and writes one row per listed pigeon in the
// list's order; `puet9` "-" for the ranking's rows, left empty for the print's.
// Whole or nothing: throws, the table as before, when a row cannot be written.
void llenarAspalob(db::Database& informe, const ClasificacionAsPalomas& c, const QString& ano,
                   bool conPuet9);

// The ranking's staging rows written into aspalob of Informe.mdb (`puet9`
// "-"), or the print's (`puet9` empty) and aspalob.rpt run to `presenter`,
// headed by the club and the eight race headings. False, shown once, when the
// table could not be filled (it keeps what it held) or the report failed.
bool grabarAsPalomas(ProgramState& s, const ClasificacionAsPalomas& c, const QString& ano,
                     report::Presenter& presenter);
bool imprimirAsPalomas(ProgramState& s, const ClasificacionAsPalomas& c, const QString& ano,
                       report::Presenter& presenter);

} // namespace venue
