#pragma once

// The national long-distance championship: per race of its list (largad),
// the race's fastest prized national adult result counts when it flew more
// than 665000 metres; the counted results rank by their coefficient.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace campeonatos {

inline constexpr QStringView kTituloLargaDistancia = u"CAMPEONATO  DE LARGA DISTANCIA";

// The race list rebuilt from the season: every national race of modality
// "Gran Fondo", in code order. Whole or not at all; returns the races.
qint64 prepararVuelos(db::Database& pal, db::Database& campna);

// A race added by hand: code and name in capitals, no modality.
void agregarVuelo(db::Database& campna, const QString& codigo, const QString& nombre);

// Removes one row of the list with that code (the first); false when none.
bool borrarVuelo(db::Database& campna, const QString& codigo);

// A race's fastest prized national adult result, when it flew more than
// 665000 metres: the one result a race can give the long-distance standings.
struct GanadorLargo {
    QString codigo;   // the race code, trimmed
    QString licencia; // trimmed
    QString club;     // as stored
    QString pais;     // the ring's country, trimmed
    QString anilla;   // as stored
    double coef = 0;  // through "0.0000"
    double distancia = 0;
    double velocidad = 0;
    qint32 puesto = 0;
};

// The season's long-race winners in race code order; only a race's fastest
// result is looked at, however far a slower one flew.
QList<GanadorLargo> ganadoresLargos(db::Database& pal);

// Empties and refills nalagdist and nlargdist1 from the season and the
// race list, in one transaction. Returns the rows counted; `avance` hears
// the totals pass, row by row, with the rows done and to do.
qint64 calcularLargaDistancia(db::Database& pal, db::Database& campna, int ano,
                              const std::function<void(qint64 hecho, qint64 total)>& avance = {});

// One row of the standings as listed, printed and written.
struct FilaLargaDistancia {
    QString anilla;    // "ESP " before a ring of up to 10 characters
    QString nombre;    // the member's display name as stored
    QString club;      // the name of the member's club
    QString distancia; // whole metres, the fraction dropped
    QString coef;      // "0.0000"
    QString codigo;
};

// nlargdist1 in coefficient order (equal ones as stored).
QList<FilaLargaDistancia> filasLargaDistancia(db::Database& pal, db::Database& campna, int ano);

// The text listing: the head of ten lines, then one 78-character line per
// row numbered from 1.
QStringList listadoLargaDistancia(const QString& fede, const QString& ano,
                                  const QList<FilaLargaDistancia>& filas);

} // namespace campeonatos
