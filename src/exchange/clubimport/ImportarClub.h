#pragma once

// The club installation's import of the files its federation sends: the kind
// a file's name tells, the path of the chosen file, and the rows each kind's
// preview lists, read before anything is written; and the loft registry's
// save of the members' register numbers.

#include "exchange/formatos/FilasConcurso.h"
#include "exchange/importacion/ImportarDatos.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace db {
class Database;
}
namespace text {
class TextIndex;
}

namespace clubimport {

enum class Clase {
    Ninguna,
    Socios,     // "Socios": the member census file
    Tanden,     // "Tanden": the tandem file
    PalomasCsv, // the pigeon census in its CSV form (".csv")
    Palomas,    // "PALOMAS" or "CENSO": the pigeon census file
    Concurso,   // "ACONC", "ECONC" or "RCONC": the race exchange file
    PlanVuelo,  // "VCONC": the flight plan
    Club,       // "ACLUB" with ".TIR": the club file
    Registro,   // "Regis" with ".TIR": the loft registry file
    PalClub,    // "Palclub.Tir": a race's club conditions
    DatConc,    // "DatConc.Tir": a race's pigeon rows
};

// What a double-click (or Enter) on an entry does.
struct Eleccion {
    Clase clase = Clase::Ninguna;
    // The club code the name carries (empty for kinds without one).
    QString club;
    // The caption of the preview's frame; empty leaves it as it is.
    QString marco;
    // The import follows the preview at once.
    bool enSeguida = false;
    // "Archivo no Valido , use archivos Tir": nothing is previewed.
    bool noValido = false;
};

// The kinds tested in their order, prefixes letter case aside, extensions as
// written; the double-click imports a pigeon census and a club file at once,
// Enter only previews.
Eleccion elegir(const QString& nombre, bool dobleClic);

// The kind "Grabar" imports the entry as: the same prefixes ("Regis" in any
// letter case), without the extension tests.
Clase claseGrabar(const QString& nombre);

inline constexpr char16_t kNoExisten[] = u"No existen Ficheros";
inline constexpr char16_t kNoValido[] = u"Archivo no Valido , use archivos Tir";
using importacion::kVacio;
inline constexpr char16_t kPalomasIncompatible[] =
    u"El Fichero es incompatible con la del Programa,Actualizalo";
inline constexpr char16_t kSociosIncompatible[] =
    u"El Archivo es incompatible con la del Programa,Actualizalo";

// The previews of race files show a member's name in its first 30 characters.
inline constexpr int kAnchoNombre = 30;

struct Fila {
    QString clave;
    QStringList columnas; // the row's text first
};

// What a preview read: the rows, the stamp (`Text10`), the layout word of a
// race file, whether "Grabar" is offered, and the messages to show, in order.
struct Vista {
    QList<Fila> filas;
    // Instead of `filas`, the rows read from the file as the list shows them.
    std::shared_ptr<formatos::FilasConcurso> modelo;
    QString sello;
    QString dcomp;
    bool grabar = false;
    QStringList avisos;
    // A member file of the older layout (its stamp at 314).
    bool antigua = false;
    // The lines read, for the progress bar.
    qsizetype lineas = 0;
    // The records read shorter than their record (formatos::lineasCortas).
    qsizetype cortas = 0;
};

// The race header from a race file's second line, each value trimmed.
struct Cabecera {
    QString codigo, nombre, enceste, fecha, nasofe, adujov, club, suelta, concens, ordenada, abcisa,
        huso, dias, version;
};

// The flight plan's season and the race header: read from the same lines
// the preview lists, so the file is read once.
struct VistaConcurso : Vista {
    std::optional<Cabecera> cabecera;
};

using Progreso = std::function<void(qsizetype hecho, qsizetype total)>;

// The census previews: abrir... lists the rows in `modelo`, read from the
// file as they are shown (`filas` stays empty); ver... lists every row in
// `filas`.
Vista abrirPalomas(const QString& ruta, const QString& version);
Vista verPalomas(const QString& ruta, const QString& version, const Progreso& p = {});
Vista abrirPalomasCsv(const QString& ruta);
Vista verPalomasCsv(const QString& ruta, const Progreso& p = {});
Vista abrirSocios(const QString& ruta, const QString& version);
Vista verSocios(const QString& ruta, const QString& version, const Progreso& p = {});
Vista abrirTanden(const QString& ruta, const QString& version);
Vista verTanden(const QString& ruta, const QString& version, const Progreso& p = {});
// `nombre` is the entry: the header's club is its characters 12 to 15.
// The rows are listed in `modelo`, read from the file as they are shown;
// `filas` stays empty.
VistaConcurso abrirConcurso(const QString& ruta, const QString& nombre, const Progreso& p = {});
// The same with every row listed in `filas` at once, for a file of a race.
VistaConcurso verConcurso(const QString& ruta, const QString& nombre, const Progreso& p = {});
// `coma` turns a coordinate as "Sustituir Punto por Coma" asks (ticked), or
// is empty (unticked: as written). `separador` is the installation's date
// separator. `sello` receives the season year of the second line.
// The rows are listed in `modelo`, read from the file as they are shown;
// `filas` stays empty.
Vista abrirPlanVuelo(const QString& ruta, const QString& separador,
                     const std::function<QString(const QString&)>& coma);
// The same with every row listed in `filas`.
Vista verPlanVuelo(const QString& ruta, const QString& separador,
                   const std::function<QString(const QString&)>& coma, const Progreso& p = {});
// The loft registry's rows listed in `modelo`, read from the file as they
// are shown; `filas` stays empty.
Vista abrirRegistros(const QString& ruta);
// The same with every row listed in `filas`.
Vista verRegistros(const QString& ruta, const Progreso& p = {});

// The licence and register of each registry row, in list order.
struct Registro {
    QString licencia, registro;
};
QList<Registro> registrosDeFilas(const QList<QStringList>& filas);

// Writes each row's register into the member of its licence, in one
// transaction: the count of rows that found their member, told to `p` as
// each member is written against the rows and one. A database error stores
// nothing; its message names the licence being written.
struct Grabacion {
    int socios = 0;
    QString error;
};
Grabacion grabarRegistros(db::Database& pal, const QList<Registro>& registros,
                          const Progreso& p = {});
// The same for the rows of the registry's list, each read from the file as
// it is written.
Grabacion grabarRegistros(db::Database& pal, const formatos::FilasConcurso& filas,
                          const Progreso& p = {});

inline constexpr char16_t kPreguntaRegistros[] = u"\u00bfDeseas Grabar los Registros a los Socios?";

} // namespace clubimport
