#pragma once

// The designation listing of one race: per member, how many of the member's
// prized pigeons carry the national designation and each of the two social
// ones, beside the member's prized count, pigeons sent and prized percentage;
// and its print through the staging table desig of Informe.mdb.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace designacion {

// The race as the window's four boxes show it: name, date "dd/mm/yyyy",
// kind and age class, each in capitals; all empty when no race has the code.
struct CarreraDesignacion {
    bool hallada = false;
    QString nombre, fecha, clase, edad;
};
CarreraDesignacion leerCarrera(db::Database& pal, const QString& codigo);

// The kind and age class names of the listing ("N" Nacional, "A" Adultas, ...);
// any other letter stays as it is.
QString nombreClase(const QString& conasofe);
QString nombreEdad(const QString& coadujov);

bool hayConcursos(db::Database& pal);

// The three marks as the configuration holds them; a mark without a value
// (null) matches no row.
struct Marcas {
    QVariant nacional; // confdesE
    QVariant social1;  // confdes1
    QVariant social2;  // confdes2
};
Marcas leerMarcas(const db::Recordset& rsConfig);

// A row's mark counts when it holds exactly the setting's text (letter case
// counts); a mark without a value counts nowhere, and an empty setting
// matches the empty marks.
bool cuentaMarca(const QVariant& valor, const QVariant& marca);

struct FilaDesignacion {
    int orden = 0;
    QString licencia;
    QString nombre;
    int nacional = 0, social1 = 0, social2 = 0;
    int clasificadas = 0;
    qint64 enviadas = 0;
    // The percentage as listed ("42,86"); empty when the member sent none,
    // and then no value is stored for it.
    QString porcentaje;
    std::optional<double> ciento;

    // The list's nine columns, "Orden" first.
    QStringList columnas() const;
};

// The prized rows (veinte "S") of the race, one row per member in licence
// order; the member's name from socios (empty when no member has the licence).
std::vector<FilaDesignacion> listarDesignacion(db::Database& pal, const QString& codigo,
                                               const Marcas& marcas);

// What every staging row carries of the race and the installation.
struct CabeceraDesignacion {
    QString fede;    // confnosist
    QString ncodigo; // race name
    QString fecha, categ, adujov;
};

// Empties desig and writes one row per list row, whole or not at all.
void escribirDesig(db::Database& informe, const CabeceraDesignacion& c,
                   const std::vector<FilaDesignacion>& filas);

} // namespace designacion
