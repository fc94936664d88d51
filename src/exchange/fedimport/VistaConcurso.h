#pragma once

// The preview of a race file in the federation's import window: every
// pigeon row of its "*D" section checked against the season (is the
// licence a member of the row's club or of another, is the pigeon stored
// for the race as the basketing import would store it, is it in the
// census), whether the file brings arrivals, and the most pigeons one
// member has in a row of lines. Nothing is written.

#include "core/Instalacion.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ImportarDatos.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Database;
}

namespace fedimport {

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

// "Palomas maximas por Socio  ", the count and "  Palomas ".
QString textoMaximo(qint64 maximo);

} // namespace fedimport
