#pragma once

// The preview of a race file in the federation's import window: every
// pigeon row of its "*D" section checked against the season (is the
// licence a member of the row's club or of another, is the pigeon stored
// for the race as the basketing import would store it, is it in the
// census), whether the file brings arrivals, and the most pigeons one
// member has in a row of lines. Nothing is written.

#include "core/Instalacion.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ListadosSocios.h"
#include "exchange/importacion/ImportarDatos.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace db {
class Database;
}

namespace fedimport {

using importacion::ErrorLectura;

// What the window says at the preview.
struct OpcionesVista {
    QString ruta;
    QString codigo;            // "Codigo Conc"
    QString nasofe;            // the race kind box
    bool controlCenso = false; // "Control Censo"
    bool segunZona = false;    // "Importar segun Zona del Socio"
    core::Instalacion instalacion = core::Instalacion::Federacion;
};

struct FilaVista {
    QString clave;        // the licence as the file writes it
    QStringList columnas; // the twenty columns, the licence first
};

struct VistaConcurso {
    std::optional<ErrorLectura> error; // nothing is listed then
    QString marca;                     // the "*D" caption from column 35: "Comprobacio", new rows
    bool llegadas = false;             // a row with an arrival or a day
    qint64 maximo = 0;                 // the longest run of one licence
    QList<FilaVista> filas;
    qsizetype cortas = 0; // the lines shorter than their record
};

VistaConcurso verFicheroConcurso(db::Database& pal, const OpcionesVista& o,
                                 const AvanceImportacion& avance = {});

// The loft a race file gives a member, as "Grabar" stores it: a
// coordinate that is blank or no number is none and is never stored.
struct CoordenadaSocio {
    QString licencia, club;
    std::optional<double> ordenada, abcisa;
    QString huso;
};

// The members of a race file's pigeon rows, each once from the first row of
// its run of lines, with the loft the file gives ("Ord" and "Abscisa" with
// two decimals) beside the member the season holds under the licence in the
// row's club; a member whose stored northing differs from the file's is
// marked "*" and ticked. A licence with no member in the club shows no
// member and is never marked, nor is a coordinate that is no number.
struct FilaCoordenadas {
    QString clave;
    QStringList columnas; // the sixteen columns, the member's number first
    bool marcada = false;
    CoordenadaSocio coordenada;
};

struct CoordenadasSocios {
    std::optional<ErrorLectura> error; // nothing is listed then
    QList<FilaCoordenadas> filas;
    qint64 marcadas = 0;  // the pigeon rows whose member's northing differs
    qsizetype cortas = 0; // the lines shorter than their record
};

// `coma`, when given, is the window's decimal mark ("Sustituir Punto por
// Coma" ticked): each coordinate's text goes through it before it is read.
// `avance` is told the pigeon rows read against all of them, from the first.
CoordenadasSocios leerCoordenadasSocios(db::Database& pal, const QString& ruta, bool filasNuevas,
                                        core::Instalacion instalacion,
                                        const std::function<QString(const QString&)>& coma = {},
                                        const AvanceImportacion& avance = {});

// The lofts into the members of each licence and club, in one transaction:
// northing, easting and a zone that is not blank. A loft whose northing or
// easting is none is not stored and is named; a licence with no member in
// its club is passed over. Counts the members stored; a database error
// leaves every member as it was.
ResultadoGrabar grabarCoordenadasSocios(db::Database& pal, const QList<CoordenadaSocio>& socios,
                                        const AvanceImportacion& avance = {});

// "Palomas maximas por Socio  ", the count and "  Palomas ".
QString textoMaximo(qint64 maximo);

} // namespace fedimport
