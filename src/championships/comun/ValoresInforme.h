#pragma once

// Values the national championship prints stage: hidden licences and rings,
// a race's prize count, and the one form of a ring a championship counts.

#include <QDate>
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

// The other hidings of the championship prints, each with the print that
// stages it:
enum class Mascara {
    // Second licence of the regional standings: "********", a blank or "0"
    // (no partner) kept.
    SegundaLicencia,
    // Licence of the regional revision listing: "********", whatever it is.
    LicenciaRevision,
    // Second licence of the revision: "******" when there is one.
    SegundaLicenciaRevision,
    // A licence losing its last four characters to "****" (a ten-character
    // licence keeps its first six); an empty one stays.
    CuatroUltimas,
    // A ring as its first three characters (year and dash) + "******".
    AnillaAno,
    // A ring whose number loses its last three digits to "***":
    // 21-1234567 gives 21-1234***, 07-86 gives 07-***; two characters or
    // fewer stay whole.
    NumeroAnilla,
};
QString mascara(Mascara m, const QString& valor, bool ocultar);

// 30cien: the race's prize count, palc x percentage / 100 rounded with halves
// to even, computed wide (a federation race passes 32767 pigeons x percentage).
qint32 treintaCien(double palc, double porcentaje);

// A ring as the championships count it: trimmed, and a number written with
// leading zeros after the year (14-076) without them (14-76), taken from the
// seven characters after the dash (14-00012345 gives 14-1234).
QString anillaCampeonato(const QString& anilla);

// A number as a list shows it (Spanish decimal comma), read back.
double numero(const QString& texto);
// A count a print stages as a whole number (never cut to 16 bits).
qint64 entero(double v);
// A race date as the prints show it ("dd/mm/yy"); empty without one.
QString fecha(const QDate& d);

} // namespace campeonatos
