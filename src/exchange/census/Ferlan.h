#pragma once

// A loft's census written into the Ferlan program's pigeon database: the
// ring key that program keeps, the review of the census against its
// pigeons and members, and the plan of the store, every check made before
// anything is written.

#include "exchange/census/Censo.h"
#include "platform/vendor/Ferlan.h"

#include <QList>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace census {

// The key of a census line in the Ferlan program: the country's first
// three, "-", the number in seven digits, "-", the year in four ("20" before
// a year of two): ESP-0081507-2024. `numero` empty: a line without number.
struct ClaveFerlan {
    QString pais, numero, ano, anilla, sexo;
};
ClaveFerlan claveFerlan(const FilaCenso& f);

// The path of the Ferlan database registered for a club in the Deroru
// clock registry (rderoru of Reloj.mdb), trimmed; empty when the club has no
// row or its path is empty.
QString rutaFerlan(db::Database& reloj, const QString& club);

// One line of the review: "O", "Pais", "Anilla", "Año", "Socio", "Nombre",
// "Rep".
struct LineaRevision {
    int orden = 0;
    QString pais, numero, ano, socio, nombre, marca;
    QStringList columnas() const; // each value followed by one blank
};

struct Revision {
    bool socioExiste = false; // the member code is in [Maestro de Socios]
    QString club;             // his club there
    QList<LineaRevision> lineas;
    bool marcada = false; // a line is marked "*" or "Re*"
};

// The census against the Ferlan database (`ferlan`, opened read-only):
// each line with the code that keeps it there, "Re*" when another member
// keeps it, or, while the database has no pigeon at all, the member's clock
// code with "*" when `socio` is not that code. No lines for a code that is
// not in [Maestro de Socios].
Revision RevisarCensoFerlan(db::Database& ferlan, db::Database& pal, const QList<FilaCenso>& filas,
                            const QString& licencia1, const QString& socio);

// What the store will write, every check made: `rechazo` a message when it
// must not run; `palomasSocio` how many pigeons the member keeps there now,
// `suyas` the census keys among them.
struct PlanFerlan {
    QString rechazo;
    int palomasSocio = 0;
    QStringList suyas;
    QList<vendor::PalomaFerlan> filas;
};
PlanFerlan planFerlan(db::Database& ferlan, db::Database& pal, const QList<FilaCenso>& filas,
                      const QString& licencia1, const QString& socio);

QString soloLecturaFerlan(const QString& ruta);

} // namespace census
