#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Ring numbers: the two-digit year, a dash and the number without leading
// zeros (24-307). These rules are shared by every window that takes a ring.
namespace anillas {

// The number a text begins with, in plain digits without leading zeros.
// Blanks are skipped wherever they stand; reading stops at the first other
// character; no digit gives "0".
QString ValorNumerico(const QString& s);

// A ring box's text as typed (24-007, 24/007, 24007, 24 007) in normal form;
// blanks around it are left aside (a blank before the year would otherwise
// be taken as part of it), and an empty text comes back empty.
QString NormalizarAnilla(const QString& t);

// A ring as a file writes it in normal form, when NormalizarAnilla reads it
// whole: the year, one separator ("-", "/", a blank or none) with blanks
// around it, and a number of digits and blanks, every digit kept ("22 22",
// "22- 17", " 22/012" give 22-22, 22-17, 22-12). None for a ring the rule
// would cut ("22 - 27" would give 22-0, "22-12A" 22-12) or one of no number.
// An empty text comes back empty.
std::optional<QString> AnillaEntera(const QString& escrita);

// The same rules as the race entry line applies them: the number part keeps
// a leading sign, and a doubled dash after the year collapses (21--123 gives
// 21-123).
QString NormalizarAnillaEntrada(const QString& t);

// A stored ring (trimmed) without the leading zeros of its number. Rings of
// another shape (a digit in third place, a number part longer than seven
// characters or holding other characters after its zeros) come back
// unchanged, so no character of a ring is ever lost.
QString QuitarCerosAnilla(const QString& r);

// The ring a race row gives (24-42) and every form with the zeros of its
// number that AnillaEntera brings to it (24-042 ... 24-00000042): a table
// written by an older import or by hand may hold the same ring so. Any
// other ring is its only form.
QStringList FormasDeAnilla(const QString& anilla);

// Rings of these countries stay as read in the newer pigeon rows of the race
// files: a country beginning "SK", "Ck", "TR", "DE", "PL" or "S", letter case
// as written.
bool PaisConservaAnilla(const QString& pais);

// The ring that follows r in the same year (24-307 gives 24-308).
QString SiguienteAnilla(const QString& r);

// A ring of a one-digit year (9-480) with the year's leading zero (09-480);
// any other text comes back unchanged.
QString AnoDosCifras(const QString& anilla);

// How a clock store forms the ring it stores from the ring a reading lists.
enum class FormaAnillaReloj {
    // A leading three-letter country is set apart; the rest takes the rule of
    // NormalizarAnilla (BEL19-0004711, 19/0004711, 19 0004711: 19-4711).
    Tipes,
    // The year, "-" and the number from the fourth character on without
    // leading zeros; the third character is dropped whatever it is.
    NumeroReloj,
    // As NumeroReloj where the region's name begins with "Dal"; elsewhere the
    // characters from the fourth on are kept as they are (19-0084210).
    RegionBenzing,
    // The Bricon readers' key: the first three characters as they stand, then
    // the number of the rest without leading zeros (19-0004711: 19-4711).
    LectorBricon,
    // Topigeon: the web service's ring behind its three-letter country
    // (ESP19-0045678), the workbook's behind the country and one more
    // character (ESP 19-45678), each then as NumeroReloj (19-45678).
    TopigeonServicio,
    TopigeonLibro,
    // The ring as the reading lists it, blanks around it aside (a clock
    // stock whose reader already gives the stored form).
    Listada,
};

struct AnillaReloj {
    QString anilla;
    QString pais;          // Tipes: the country set apart, else empty
    bool conNumero = true; // false: the number part begins with no digit
};

// `comunidad` is the installation's region name (RegionBenzing only).
AnillaReloj AnillaDeReloj(const QString& texto, FormaAnillaReloj forma,
                          const QString& comunidad = {});

// A pigeon number of a Tipes venue's database in ring form. A leading
// three-letter country is dropped; a number with "-" or "/" after its year
// gives the year, "-" and the number without leading zeros (12/0345678,
// ESP12/0345678, 12-0345678: 12-345678); one with neither is the number as it
// stands behind the two-digit year of `hoy` (345678: 26-345678, ESP345678:
// 26-ESP345678). `conNumero` is false when no digit follows the year (12-).
AnillaReloj AnillaTipesColombodromo(const QString& numero, const QDate& hoy);

} // namespace anillas
