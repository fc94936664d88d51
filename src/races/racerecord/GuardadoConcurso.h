#pragma once

#include "platform/Fwd.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The race record's save: the boxes' texts checked, mapped to the race row's
// columns and stored, with the day shift of the race's pigeons when the
// release date moves, all in one transaction.
namespace fichaconcurso {

// The texts of the record window's boxes, as typed.
struct CajasConcurso {
    QString codigo, nombre, provincia, sector, enceste, fecha;
    QString ordenada, abcisa, huso;                                    // UTM working
    QString latcg, latcm, latcs, latcns, longcg, loncm, loncs, loncew; // geographic
    QString dias, amanecer, atardecer, suelta, tipo, ciento, observaciones, modalidad;
    QString clasificadas, clubes, grabadas, socios, palomas;
    QString censo, coef, nasofe, adujov, campto, edi;
};

struct OpcionesGuardado {
    bool alta = false; // add a row; otherwise rewrite the race `codigo`
    bool utm = true;
    int confano = 0;
    QChar separador = u'/';
};

// The empty date mask with the separator.
QString mascaraFecha(QChar separador);
// The date a box shows ("dd/mm/yyyy" with the separator); nothing for the
// empty mask or a text that is no calendar date.
std::optional<QDate> fechaDeCaja(const QString& texto, QChar separador);

// The letter a kind, age or class list item stores: "Re..." gives "A",
// "InterN..." gives "M", any other item its first letter in capitals.
QString letraLista(const QString& item);

// The most days a race can last: an arrival's day is kept in two digits.
inline constexpr int kDiasMaximos = 99;

// Why the "Dias" box cannot be stored (empty when it can): not a whole number,
// or more days than an arrival's day can say. An empty box is stored empty.
QString rechazoDias(const QString& dias);

// Why the boxes cannot be stored (empty when they can): an empty or impossible
// release date, an impossible basketing date, the days (rechazoDias).
QString rechazoConcurso(const CajasConcurso& c, const OpcionesGuardado& o);
// The notices that only warn: a sunrise or sunset left empty.
QStringList avisosConcurso(const CajasConcurso& c);

// The pigeon rows' days shift: `diferencia` is the new release date minus the
// reference one, in days.
QString preguntaDesplazamiento(qint64 diferencia);
// Why the shift cannot be made (an arrival day would fall below 1), or empty.
QString rechazoDesplazamiento(db::Database& pal, const QString& codigo, qint64 diferencia);

// Stores the race: adds it or rewrites the row of `c.codigo`, with `fecha` as
// its release date, after shifting the arrival days of its pigeon rows by
// `desplazamiento` days (0: none). One transaction; raises db::Error with
// nothing stored when a value does not fit its column. `fila`, when given, is
// the race's row as it was read to be shown: it is the one edited, so a change
// made to it since by another copy is refused (3197); a race deleted since
// gives 3167 and is not added back.
void guardarConcurso(db::Database& pal, const CajasConcurso& c, const OpcionesGuardado& o,
                     const QDate& fecha, qint64 desplazamiento, db::Recordset* fila = nullptr);

} // namespace fichaconcurso
