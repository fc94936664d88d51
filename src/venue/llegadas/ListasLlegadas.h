#pragma once

// The venue arrivals window's two lists over the staging table: one line per
// run of staged rows of one licence of the race, and the staged rows of the
// member a line names. They change nothing.

#include "clocks/arrivals/ListasImportacion.h"
#include "platform/Fwd.h"

#include <QByteArray>
#include <QHash>

namespace colombodromo {

// ListView1: the staged rows of race `codigo` with their licences in numeric
// order, one line per run of rows of the very same licence text: Licencia,
// Nombre, Desv, Palenv, PalReg, Dista, TCesca, HRM, Ordenada, Abcisa, Huso.
// A licence no member of club `club` holds reads "*" and the licence, with
// no name and no conditions; Palenv counts every staged row of the licence,
// of any race. The tag is the first column.
QList<llegadas::LineaSocio> ListarSociosConcurso(db::Database& informe, db::Database& pal,
                                                 const QString& codigo, const QString& club);

// The licence of a member line's tag: blanks aside, without a leading "*".
QString licenciaDeEtiqueta(const QString& etiqueta);

// ListView2: the staged rows of race `codigo` of the member line tagged
// `etiqueta`, in stored order, numbered from 1.
QList<QStringList> ListarPalomasSocio(db::Database& informe, const QString& codigo,
                                      const QString& etiqueta);

// The staged rows of each licence, of any race, by db::collation::key: one
// grouped count.
QHash<QByteArray, int> palomasEnviadas(db::Database& informe);

} // namespace colombodromo
