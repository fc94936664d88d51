#pragma once

// The club installation's imports of the census files its federation sends:
// the member census file (and its older layout, whole or its coordinates),
// the tandem file, the club file and the pigeon census (fixed columns or
// CSV). Each reads the file once, checks its stamp and every value, and then
// stores it in one transaction, or stores nothing.

#include "exchange/clubimport/ImportarClub.h"
#include "exchange/importacion/Resultado.h"

#include <QString>
#include <QStringList>

namespace db {
class Database;
}

namespace clubimport {

// What an import is run with: the window's switches and the installation's.
struct OpcionesCenso {
    QString nombre;     // the list entry: the file's name
    bool coma = false;  // "Sustituir Punto por Coma"
    bool letra = false; // a one-loft venue's file with "Cambiar LicConc por Licreg con Letra"
    int confano = 0;    // the season
    QString version;    // VersionPrograma
    bool mega = false;  // RelojMegaActivo "Si"
    QString separador = QStringLiteral("/"); // SeparadorFecha
};

// The refusal (shown once, title "Aviso"; nothing stored), the lines passed
// over, and the rows stored: members added or changed, clubs added, pigeons
// imported.
struct ResultadoCenso : importacion::ResultadoSocios {
    qint64 registros = 0; // the records the file holds (its lines less the caption)
    QString sello;        // the stamp of the first record
};

inline constexpr char16_t kDiskett[] = u"Introduzca el Diskett en la Unidad A";
inline constexpr char16_t kVersionDistinta[] = u"La Version es distinta , Actualice el Programa";
inline constexpr char16_t kProcesoTerminado[] = u"Proceso Terminado";

// The member census file: every member added or changed by its licence.
ResultadoCenso importarSocios(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                              const Progreso& p = {});
// The older member census file (five-character licences, stamp at 314).
ResultadoCenso importarSociosAntiguo(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                                     const Progreso& p = {});
// Its loft coordinates, zone and clock number into the members stored.
ResultadoCenso importarCoordenadasSocios(db::Database& pal, const QString& ruta,
                                         const OpcionesCenso& o, const Progreso& p = {});
// The tandem file's pairs into the members stored.
ResultadoCenso importarTanden(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                              const Progreso& p = {});
// The club file: the clubs the season lacks.
ResultadoCenso importarClubes(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                              const Progreso& p = {});
// The pigeon census (its CSV form by the name's ".csv"): the rings the season lacks.
ResultadoCenso importarPalomas(db::Database& pal, const QString& ruta, const OpcionesCenso& o,
                               const Progreso& p = {});

// "<n> Palomas Importadas"
QString palomasImportadas(qint64 n);

} // namespace clubimport
