#pragma once

// Values the national championship prints stage: hidden licences and rings,
// a race's prize count, and the one form of a ring a championship counts.

#include <QString>

namespace campeonatos {

// A licence hidden by "Ocultar Licencias".
inline constexpr QStringView kLicenciaOculta = u"*******";

// lsocio: the licence, or "*******" when hidden.
QString mascaraLicencia(const QString& licencia, bool ocultar);
// lsociot: the partner's licence; hidden, a single blank (no partner) stays.
QString mascaraLicenciaTandem(const QString& licencia, bool ocultar);
// A ring hidden by "Ocultar Anillas": trimmed; from six characters on its
// last three become "***", a shorter one stays as it is.
QString mascaraAnilla(const QString& anilla, bool ocultar);

// 30cien: the race's prize count, palc x percentage / 100 rounded with halves
// to even, computed wide (a federation race passes 32767 pigeons x percentage).
qint32 treintaCien(double palc, double porcentaje);

// A ring as the championships count it: trimmed, and a number written with
// leading zeros after the year (14-076) without them (14-76).
QString anillaCampeonato(const QString& anilla);

} // namespace campeonatos
