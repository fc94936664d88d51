#pragma once

// Sending one member's pigeons of one club to the installation's Tipes clock
// program. What the transfer window reads (the club, its row of the clock
// registry, the member, his pigeons), the rules of its boxes and checks, the
// TipesDos transfer file that takes the place of the member's Tipes file,
// and the ring-to-chip store that keeps the chips of the file it replaces.
// Nothing here knows a widget: the window hands the values of its boxes.

#include "platform/Fwd.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace relojes {

// The club as the club box finds it: the name from club, the file parts and
// folder from its row of reltipe (none: `registro` false, all empty).
struct ClubTraspaso {
    bool existe = false;
    QString nombre; // cnombre in capitals
    bool registro = false;
    QString region, ta, club, rutat; // as the registry holds them
};
ClubTraspaso leerClubTraspaso(db::Database& pal, db::Database& reloj, const QString& clu);

// The member of a licence in a club, as the member boxes show him.
struct SocioTraspaso {
    bool existe = false;
    QString nombre, poblacion, codpostal, provincia; // in capitals
    QString licenciaReloj;                           // slicenreloj in capitals
    QString ltipe;                                   // slicenreloj as stored
    QString numeroReloj;                             // snreloj in capitals, "00000000" for none
};
SocioTraspaso leerSocioTraspaso(db::Database& pal, const QString& licencia, const QString& clu);

// The boxes "Comenzar" reads, as they stand.
struct CajasTraspaso {
    QString region, ta, club, ruta; // Text9 .. Text12
    QString nombreClub;             // Text4
    QString licenciaReloj;          // Text8
    QString numeroReloj;            // Text13
    QString poblacion;              // Text5
};

// Whether "Comenzar" goes on once the member is shown: TipesDos needs the
// ta, club, route, clock licence, clock number and town (not the region),
// TipesCom the clock number, clock licence and town. The checks that follow
// take a box of blanks for an empty one.
bool comenzarPosible(bool tipesDos, const CajasTraspaso& c);

// The checks of "Comenzar", every one run in order: the messages of those
// that fail (none: it goes on). A box or value of blanks fails as empty. In TipesDos the club's
// data also fail without the file's name (`tfic`), which only its registry row gives.
QStringList fallosTraspaso(bool tipesDos, const CajasTraspaso& c, const QString& ltipe,
                           const QString& zlicencia, const QString& tfic);

// The refusal of a clock licence the TipesDos file's name cannot hold (it
// stands in the extension and in columns 9 to 11 of line 2): empty when it
// fits.
QString licenciaNoCabe(const QString& ltipe, const QString& zlicencia, const QString& nombre);

// One pigeon of the member in the club, in ring order.
struct PalomaTraspaso {
    QString anilla, pais, sexo; // panilla, pais, psexo as stored
};
QList<PalomaTraspaso> palomasTraspaso(db::Database& pal, const QString& zlicencia,
                                      const QString& clu);

// The member file's name in the club's folder: "0", region, ta and club
// trimmed, ".", the clock licence trimmed (301, 07, 12, 055: 03010712.055).
QString nombreTraspaso(const QString& region, const QString& ta, const QString& club,
                       const QString& ltipe);

// The ring-to-chip store: rings in the program's form and the chip the
// member's Tipes file gave each, first row of a ring first.
class Chips {
public:
    void anadir(const QString& anilla, const QString& chip);
    // The chip for the file's chip column: 8 characters, "FFFFFFFF" when the
    // store has no chip for the ring.
    QString columna(const QString& anilla) const;

private:
    QHash<QString, QString> chips_;
};

// What the transfer file carries besides the pigeons.
struct ArchivoTraspaso {
    QString nombreArchivo; // the file's name (nombreTraspaso)
    QString nombre, poblacion, codpostal, provincia, numeroReloj;
    bool ponerPais = true;    // "Poner Pais"
    bool mantenerChip = true; // "Mantener los Chip"
};

// The transfer file's lines: the 35 header lines, then a line per pigeon.
QStringList lineasTraspaso(const ArchivoTraspaso& a, const QList<PalomaTraspaso>& palomas,
                           const Chips& chips);

// The store, Chip.mdb in the program folder (`rutaPrograma`).
QString rutaBaseChip(const QString& rutaPrograma);
// Makes the store with its empty table when the file is missing.
void crearBaseChip(const QString& ruta);

// The pairs of a member's Tipes file: its pigeon lines from line 3 on (a
// blank first character), the ring of columns 1 to 15 without its country
// and in the program's form, the chip of columns 17 to 24. A ring that
// cannot lose its country, has no digit or passes 10 characters keeps no
// chip.
struct FilaChip {
    QString anilla, chip;
};
QList<FilaChip> chipsDeArchivo(const QStringList& lineas);

// The pair of one line of a member's Tipes file; none for a line that is no
// pigeon line or whose ring keeps no chip.
std::optional<FilaChip> chipDeLinea(const QString& linea);

// Empties the store and fills it from the member's file at `ruta` (as the
// program writes paths) in one transaction, and gives what it holds then
// for the rings of `palomas`. A
// missing file, or one under three lines, leaves it empty. text::FileError
// when the file is there but does not read whole through the text reader
// (no text, or cut inside its last line), is empty, or holds from its third
// line on a line that begins with a blank and has no ring of a clock in its
// columns 1 to 15 (another kind of file: a race file); the error names the
// line, and the store is then untouched.
Chips cargarChips(db::Database& chip, const fs::Files& files, const QString& ruta,
                  const QList<PalomaTraspaso>& palomas);

// Writes the transfer file at `ruta` (as the program writes paths) whole
// or not at all: text::FileError, naming the file, leaves the old one. The
// notes of the lines written with the nearest letters
// (text::changedLineNotes).
QStringList escribirTraspaso(const fs::Files& files, const QString& ruta,
                             const QStringList& lineas);

inline const QString kDeseasEmpezar = QStringLiteral("¿Deseas Empezar?");
inline const QString kNoHayPalomas = QStringLiteral("No Hay Palomas que mandar");

} // namespace relojes
