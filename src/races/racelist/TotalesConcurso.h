#pragma once

#include "platform/Fwd.h"
#include "platform/db/Writer.h"

#include <QString>
#include <QVariant>
#include <map>

// The totals of a race from its per-club conditions (palclub) and its pigeon
// rows (coldeta), read for the whole season in one grouped pass per table.
namespace listaconcursos {

struct Totales {
    QVariant socios;  // sum of pcnsocio; Null when any row's value is Null
    QVariant palomas; // sum of pcpaloma; Null when any row's value is Null
    qint64 clubes = 0;
    qint64 palomasGrabadas = 0; // coldeta rows of the race, arrived or not
};

// Orders codes as the engine compares them: letter case and trailing blanks
// do not count.
struct MenorCodigo {
    bool operator()(const QString& a, const QString& b) const;
};

class TotalesTemporada {
public:
    // Reads palclub (and coldeta when `conGrabadas`) grouped by race code.
    TotalesTemporada(db::Database& pal, bool conGrabadas);
    // It keeps its place among its own rows: not copied.
    TotalesTemporada(const TotalesTemporada&) = delete;
    TotalesTemporada& operator=(const TotalesTemporada&) = delete;
    // A race without rows, or with a Null code, gets zeros.
    Totales de(const QVariant& codigo) const;

private:
    std::map<QString, Totales, MenorCodigo> porCodigo_;
    mutable std::map<QString, Totales, MenorCodigo>::const_iterator siguiente_ = porCodigo_.end();
};

// Stores consocios, copalomas and coclubreales (and copalreales when asked)
// into the current row of `rs`, a recordset on concurso.
void guardarTotales(db::Recordset& rs, const Totales& t, bool conGrabadas);

// Stores races' consocios, copalomas and coclubreales (and copalreales when
// asked) by their rowid in concurso, race after race through one statement.
class EscrituraTotales {
public:
    EscrituraTotales(db::Database& pal, bool conGrabadas);
    void guardar(qint64 clave, const Totales& t);

private:
    db::Writer w_;
    bool conGrabadas_;
};

// The totals of every race of the season stored in one transaction:
// consocios, copalomas, coclubreales and, when `conGrabadas`, copalreales.
// Returns the races written. Raises db::Error with nothing stored when any
// race cannot be.
int recontarConcursos(db::Database& pal, bool conGrabadas = true);

// Stores consocios, copalomas and coclubreales of the race `codigo` from its
// palclub rows, and copalreales from its coldeta rows when `conGrabadas`.
void guardarTotalesConcurso(db::Database& pal, const QString& codigo, bool conGrabadas = false);

// The index the grouped passes read by; best effort on a read-only file.
void indicesTotales(db::Database& pal);

} // namespace listaconcursos
