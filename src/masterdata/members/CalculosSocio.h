#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vb {
class Clock;
}

namespace socios {

// The DNI number followed directly by its NIF control letter ("40000000" gives
// "40000000X"); a text that is not a number gets "T".
QString calcular(const QString& numero);

// Age in completed years on the program clock's date: 0 for no date (Null,
// the empty mask "__/__/____" and, with `diezBlancos`, ten blanks), -1 for a
// value that is not a date; a birth date in the future gives a negative age.
// A birthday today counts as reached; 29 February is reached on 1 March.
qint16 Calcular_Edad(const QVariant& fecha, const vb::Clock& reloj, bool diezBlancos = false);

// Who applies the category rule: each caller draws its own lines.
enum class ReglaCategoria {
    FechaNacimiento, // the record window, leaving the birth date
    Categoria,       // the record window, leaving the category combo
    Actualizacion,   // the list window's bulk update
};

// "Infantil", "Juvenil" or "Adulto" for an age; nothing for a negative age
// (the category stays as it was).
std::optional<QString> categoriaPorEdad(int edad, ReglaCategoria regla);

// The empty date of the member windows' masked date boxes ("__/__/____" with "/").
QString mascaraVacia(QChar separador = u'/');

} // namespace socios
