#pragma once

// The regional federation's batch import of the files clubs send by mail:
// the mail folder listed one kind at a time, the test that a race may still
// be changed, and the importers each ticked file goes to by the first letter
// of its name. Every importer reads its file whole first and stores it in
// one transaction, or stores nothing and says why; a census file's line
// whose value cannot be read or stored is left out alone and named.

#include "core/Instalacion.h"
#include "exchange/common/FilasOmitidas.h"
#include "exchange/importacion/Resultado.h"

#include <QString>
#include <QStringList>

namespace db {
class Database;
}
namespace fs {
class Files;
}

namespace fedbatch {

using importacion::AvanceImportacion;

// What the importers take from the installation and the season.
struct OpcionesLote {
    core::Instalacion instalacion = core::Instalacion::Federacion;
    QString comunidad;                            // the installation's region
    QString temporada;                            // the working season's two digits
    QString separadorFecha = QStringLiteral("/"); // of the basketing dates stored
    QString ordenNombre{}; // the configuration's Nombre: "S" writes the surnames first
};

// What an importer did with one file: the rows it stored and the lines it
// left out, or why it stored nothing (naming the file).
struct ResultadoLote {
    QString rechazo;
    qint64 grabadas = 0;
    qint64 omitidas = 0;
    // The census lines left out, each named with why.
    text::AvisosLineas avisos{};
    // A race file's pigeon rows: those stored and each one left out.
    intercambio::FilasOmitidas filas{};
    // The lines read without their trailing blanks.
    qsizetype cortas = 0;
    bool ok() const { return rechazo.isEmpty(); }
};

// The five listings of the window, each a pattern and the first letters
// it keeps.
enum class Listado { CensoCsv, Concursos, SociosCsv, Socios, CensoPalomas };

struct ListaCorreo {
    QString carpeta;     // the mail folder as this machine finds it
    QStringList nombres; // the files listed, in name order
    QString aviso;       // why nothing could be listed, naming the folder
};

// The files of the mail folder `rutacorreo` (trimmed) that match the
// listing's pattern, letter case aside, and begin with one of its letters
// as written: no folders, no hidden files. An empty `rutacorreo` or a
// folder not there lists nothing and says so.
ListaCorreo listarCorreo(const fs::Files& files, const QString& rutacorreo, Listado listado);

// The race code a race file's name carries: its characters 6 to 11, trimmed.
QString codigoDeNombre(const QString& nombre);

// Whether a race file of race `codigo` (its race line's) is imported: its
// race not in the season, or one whose `edi` is none or "Si"; "No" and "NO"
// say the race is closed to changes; any other value only keeps the file out.
enum class Editable { Importar, NoGrabado, NoEditable };
Editable pruebaEditable(db::Database& pal, const QString& codigo);

// One ticked entry of the batch: the lines it logs and whether it stays
// ticked (a race the test keeps out is unticked). A race file whose race
// line is of another season than the working one is not stored, and logged
// with why. A database error is logged as the file's failure; nothing of the
// file is stored then.
struct PasoLote {
    QStringList registro;
    bool marcado = true;
};
PasoLote importarEntrada(db::Database& pal, const OpcionesLote& o, const QString& carpeta,
                         const QString& nombre, const AvanceImportacion& avance = {});

// The importers, each given the file's path. A census line with a value
// that does not read or does not fit its column is left out, named with its
// line, field and why, and the other lines are stored. Raise db::Error;
// nothing of the file is stored then.

// A club's basketing file: the race the season lacks, the club conditions
// it lacks and a row for each basketed pigeon of a known member, in the
// census, with its chip and of the race's age, under the race of the
// member's zone; rows already stored are left as they are.
ResultadoLote ImportarEncesteAnilla12(db::Database& pal, const OpcionesLote& o, const QString& ruta,
                                      const AvanceImportacion& avance = {});
// A club's result file: its club conditions added or rewritten, its
// pigeons' arrivals over the rows its basketing stored (a race whose code
// begins with "T" gains rows too) and the baskets the race lacks.
ResultadoLote ImportarLlegadasAnilla12(db::Database& pal, const OpcionesLote& o,
                                       const QString& ruta, const AvanceImportacion& avance = {});
// A club's member census CSV file: each member added, or the stored member
// of its licence rewritten with what the file carries.
ResultadoLote ImportarSociosCsv(db::Database& pal, const OpcionesLote& o, const QString& ruta,
                                const AvanceImportacion& avance = {});
// A club's pigeon census CSV file, or its fixed-column pigeon census file:
// each ring the season lacks added; a stored ring is left as it is.
ResultadoLote ImportarPalomasCsv(db::Database& pal, const QString& ruta,
                                 const AvanceImportacion& avance = {});
ResultadoLote ImportarPalomasTir(db::Database& pal, const QString& ruta,
                                 const AvanceImportacion& avance = {});
// A club file: each club the season lacks added, its registry number from
// the season 2021 on; a stored club is left as it is.
ResultadoLote ImportarClubes(db::Database& pal, const QString& ruta, int ano,
                             const AvanceImportacion& avance = {});

} // namespace fedbatch
