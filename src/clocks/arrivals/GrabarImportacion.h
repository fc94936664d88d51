#pragma once

// Storing the staged arrivals of a race into the season: every staged row of
// the race becomes the member's row of that ring in coldeta, added when the
// race has none and rewritten with what the reading supplied when it has
// one. Both arrival import windows store through here. All rows are stored
// in one transaction or none is. Storing does not classify: the race list
// does, as for any other race.

#include "clocks/arrivals/CarreraImportacion.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace llegadas {

struct ResultadoGrabarImportadas {
    bool error = false; // nothing stored; mensaje says why
    QString mensaje;
    int grabadas = 0;      // rows stored, new and rewritten alike
    QStringList sinSocio;  // "licence ring" of the staged rows left out
    QString texto() const; // "Palomas Grabadas : N"
    // The closing notice when rows were left out; empty otherwise.
    QString aviso() const;
};

struct OpcionesGrabarImportadas {
    bool encestar = false;         // the race is still to be basketed: apertura " "
    std::optional<QString> zczs;   // the configuration's zczs; none when it has no value
    std::function<void(int)> paso; // called after each row with the rows stored so far
    // Benzing Live: a staged check text beginning "Not" is the export's word
    // for no arrival, and a row without arrival stores no flight time or speed.
    bool live = false;
};

// A staged figure in the program's notation ("301000,00") as the season's
// number; Null and blanks give Null. False for a text that is no number.
bool cifraImportada(const QVariant& v, QVariant& salida);

// How many rows of race `codigo` are staged.
int contarImportadas(db::Database& informe, const QString& codigo);

ResultadoGrabarImportadas GrabarLlegadasImportadas(db::Database& informe, db::Database& pal,
                                                   const ContextoCarrera& c,
                                                   const OpcionesGrabarImportadas& o = {});

} // namespace llegadas
