#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace db {
class Database;
}

// The zones of influence (table zona of comuzona.mdb): one-character codes,
// kept in upper case and unique.
namespace zonas {

struct Zona {
    QString codigo;
    QString nombre;
};

QList<Zona> leerZonas(db::Database& comuzona);

enum class Guardado { Guardada, Existente, SinCodigo };

// Adds a zone (`anterior` empty) or changes the zone `anterior`. The code is
// upper-cased and tested against the table as it stands now: another zone
// with that code refuses the save ("Zona Existente ").
Guardado guardarZona(db::Database& comuzona, const QString& anterior, const QString& codigo,
                     const QString& nombre);

// True when another zone than `anterior` (empty when adding) has `codigo`.
bool codigoOcupado(db::Database& comuzona, const QString& anterior, const QString& codigo);

// Deletes the zone; clubs and members keep its code.
void borrarZona(db::Database& comuzona, const QString& codigo);

} // namespace zonas
