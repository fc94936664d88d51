#pragma once

// The import of a race file of five-character codes, which carries no
// baskets: its race line, club conditions and pigeon rows are added where
// the season lacks them; a stored race or club condition stays as it is and
// a stored pigeon row takes only a rosor it lacks. The whole file is read
// and checked first, then written in one transaction, or nothing is.

#include <QString>

namespace db {
class Database;
}

namespace fedimport {

struct OpcionesSinCesta {
    QString nasofe; // "Nasofe": the race kind, its first character in capitals
    QString separadorFecha = QStringLiteral("/");
};

class ImportarConcursoSinCesta {
public:
    // The refusal naming the file (and the line and field), or empty when
    // stored. Raises db::Error; nothing is stored then.
    static QString run(db::Database& pal, const QString& ruta, const OpcionesSinCesta& opciones);
};

} // namespace fedimport
