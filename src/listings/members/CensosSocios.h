#pragma once

// The census prints of the member list: the census and loft register
// summaries (one line per listed member, into resumencenso) and the census
// register forms (one line per pigeon of every listed member, into censo).

#include "listings/members/ListaSocios.h"
#include "platform/Fwd.h"

#include <QString>
#include <functional>
#include <vector>

namespace listados {

// The national federation's name on the national forms.
inline constexpr char16_t kFederacionNacional[] = u"REAL FEDERACION COLOMBOFILA ESPA\u00d1OLA";

// The pigeons a summary credits to a member: the list's "Pal" number, halved
// (halves to the even number) when the member races in a tandem ("Si").
int palomasResumen(const QString& pal, const QString& standen);

struct ResumenCenso {
    bool nacional = true;  // national licences and federation, else regional
    bool registro = false; // the loft's register number, else its town
    QString federacion;    // the configuration's federation name (regional model)
    QString club;          // the name handed by the opener
};

// Empties resumencenso and writes one line per member row (ticked or not), in
// their order, whole or not at all. The members' tandem flag and loft are read
// for every row in one query.
void escribirResumenCenso(db::Database& informe, db::Database& pal, const ResumenCenso& r,
                          const std::vector<FilaSocios>& filas);

// The page of a member's n-th census line: 64 lines a page, the seventh
// taking every line from 385 on.
int paginaRegistro(int linea);

struct Censos {
    bool nacional = true;  // national licences of member and partner, else regional
    bool pichones = false; // only the season's rings, dated on the season
    int confano = 0;       // the working season
};

// Called after each member row with the rows done and the rows in all.
using AvanceCensos = std::function<void(qint64 hechos, qint64 total)>;

// Empties censo and writes the census register form of every member row whose
// "Pal" is neither 0 nor empty: one line per pigeon under the member's own
// licence, in ring order, whole or not at all.
void escribirCensos(db::Database& informe, db::Database& pal, const Censos& c,
                    const std::vector<FilaSocios>& filas, const AvanceCensos& avance = {});

} // namespace listados
