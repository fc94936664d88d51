#pragma once

// The national adults championships: which race classes each one counts,
// its title, and the rules of the two generations of the computation (from
// 2014 with speed points in the adults' groups; before, points only).

#include "championships/nacionales/CalculoNacional.h"

#include <QString>
#include <QStringList>

namespace campeonatos {

inline constexpr QStringView kTituloAdultas = u"CAMPEONATO DE ADULTAS";

// The classes counted by season, championship type ("P" peninsular, any
// other insular) and the menu button that opened the window:
//   before 2010 "F" and "G" whatever the button; 2010 "Command1" "F", any
//   other "G"; from 2011 peninsular Command1 "F", Command4 "G", Command34
//   "V" and "M"; insular Command1 "M", Command4 "F", Command34 "V"; another
//   button none.
QStringList clasesAdultas(int ano, const QString& tipo, const QString& boton);

// The window's title by the same choice; "CAMPEONATO DE ADULTAS" where the
// choice names none.
QString tituloAdultas(int ano, const QString& tipo, const QString& boton);

enum class GeneracionAdultas {
    Desde2014, // class letter, member's club, speed points in the adults' groups
    Anterior,  // whole class, first result's club, points only
};

ReglasNacional reglasAdultas(GeneracionAdultas g, int ano, const QString& tipo,
                             const QString& boton);

} // namespace campeonatos
