/*
 * Refills a staging table of Campre.mdb from ready rows and prints a template over it. Both
 * writers hand over to escribirPreparacion with the file's name for its messages; the row-by-row
 * one always fills camptos. The print gathers database, folder, region and error texts in one
 * Informe and passes the filling as a callback.
 */
#include "championships/comun/ImpresionRegional.h"

#include "common/impresion/ImprimirInforme.h"
#include "core/ProgramState.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

void escribirCamptosRegional(db::Database& campre, const QList<FilaInforme>& filas,
                             const QString& tabla) {
    escribirPreparacion(campre, u"Campre.mdb"_s, tabla, filas);
}

void escribirCamptosRegional(db::Database& campre, qint64 total,
                             const std::function<FilaInforme(qint64)>& fila) {
    escribirPreparacion(campre, u"Campre.mdb"_s, u"camptos"_s, total, fila);
}

bool imprimirRegional(ProgramState& s, const QString& plantilla, const QList<FilaInforme>& filas,
                      report::Presenter& presentador, const QString& tabla) {
    impresion::Informe informe;
    informe.region = s.CodRegion;
    informe.plantilla = plantilla;
    informe.datos = &s.campeonato.dbCampre;
    informe.carpeta = s.campeonato.RutaInformesRegionales;
    informe.errorPreparar = u"No se ha podido preparar el campeonato para imprimir: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el campeonato: "_s;
    // The callback holds filas and tabla by reference, so it may only run before this call
    // returns.
    return impresion::imprimirInforme(
        s, informe, [&](db::Database& campre) { escribirCamptosRegional(campre, filas, tabla); },
        presentador);
}

} // namespace campeonatos
