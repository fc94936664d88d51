#pragma once

// The rings of a second race that stand in a first one too: one line per row
// of the second race, with the first race's member of the ring when it has
// it. Only reads. No widgets: the window QuitaPR is a thin face over this.

#include <QList>
#include <QString>

namespace db {
class Database;
}

namespace utilities {

// A list line: the ring, the first race's member, the ring again and "*";
// four single blanks for a ring the first race lacks.
struct FilaRepetida {
    QString anilla, socio, conc2, rep;
};

// The lines of every row of `segundo` in the order the database gives them;
// the first race's rows read once, the first of each ring kept, rings
// compared as the database compares them.
QList<FilaRepetida> palomasRepetidas(db::Database& pal, const QString& primero,
                                     const QString& segundo);

// The count line: "3Palomas Repetidas".
QString lineaRepetidas(qsizetype filas);

} // namespace utilities
