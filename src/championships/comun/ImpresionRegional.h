#pragma once

// The prints of the regional championships: the staging table camptos of
// Campre.mdb refilled from the computed rows, whole or not at all, before
// every print, then a template of the regional folder the menu set.

#include "championships/comun/ImpresionNacional.h"

namespace campeonatos {

// camptos of Campre.mdb (not the season's settings table of that name), or
// another table of it that a template reads.
void escribirCamptosRegional(db::Database& campre, const QList<FilaInforme>& filas,
                             const QString& tabla = QStringLiteral("camptos"));
// The same for `total` rows of camptos each made as it is written.
void escribirCamptosRegional(db::Database& campre, qint64 total,
                             const std::function<FilaInforme(qint64)>& fila);

// Stages the rows in `tabla` of the open Campre.mdb (dbCampre) and prints
// `plantilla` from the regional folder (RutaInformesRegionales). A missing
// template says "Actualice los Reportes " with the rows staged; a table that
// cannot be filled is said and nothing prints. False when the rows could not
// be staged or the report failed.
bool imprimirRegional(ProgramState& s, const QString& plantilla, const QList<FilaInforme>& filas,
                      report::Presenter& presentador,
                      const QString& tabla = QStringLiteral("camptos"));

} // namespace campeonatos
