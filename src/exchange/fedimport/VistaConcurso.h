#pragma once

// The preview of a race file in the federation's import window: every
// pigeon row of its "*D" section checked against the season (is the
// licence a member of the row's club or of another, is the pigeon stored
// for the race as the basketing import would store it, is it in the
// census), whether the file brings arrivals, and the most pigeons one
// member has in a row of lines. Nothing is written.

#include "core/Instalacion.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/importacion/ImportarDatos.h"

#include <QList>
#include <QString>
#include <QStringList>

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
};

VistaConcurso verFicheroConcurso(db::Database& pal, const OpcionesVista& o,
                                 const AvanceImportacion& avance = {});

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
};

struct CoordenadasSocios {
    std::optional<ErrorLectura> error; // nothing is listed then
    QList<FilaCoordenadas> filas;
    qint64 marcadas = 0; // the pigeon rows whose member's northing differs
};

CoordenadasSocios leerCoordenadasSocios(db::Database& pal, const QString& ruta, bool filasNuevas,
                                        core::Instalacion instalacion);

// The ticked members' lofts: "licconc", "Club", "Ord", "Abscisa" and "Huso"
// of each row stored into the member of that licence and club, in one
// transaction. Raises db::Error; nothing is stored then.
struct CoordenadaSocio {
    QString licencia, club, ordenada, abcisa, huso;
};
void grabarCoordenadasSocios(db::Database& pal, const QList<CoordenadaSocio>& socios);

// "Palomas maximas por Socio  ", the count and "  Palomas ".
QString textoMaximo(qint64 maximo);

} // namespace fedimport
