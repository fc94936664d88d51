#pragma once

// What the venue import windows list from the vendor's venue database before
// anything is stored: its fanciers as would-be members of the venue club and
// its pigeons with their rings and owners. Each listing gives the rows of
// ListView1 after their number (the window numbers them from 1); the stores
// read them back from the list by caption (GrabarColombodromo.h). The vendor
// database is only read; the season only for the club and its members.

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace venue {

// A row of ListView1 after its number: the column texts in the list's order,
// its tick (a ticked row is left out by the stores) and the venue club it was
// listed for, fixed then, whose letter its licences take when stored.
struct FilaColombodromo {
    QStringList columnas;
    bool marcada = false;
    QString club{};
    bool operator==(const FilaColombodromo&) const = default;
};

// The captions after "Nº": the fancier rows ("Lic" .. "Direcion") and the
// pigeon rows ("Anilla" .. "Color", the Benzing window's with "Pais").
QStringList cabecerasSocios();
QStringList cabecerasPalomas(bool conPais);

// A listing's rows; `mensaje` says why nothing was listed (then no rows).
struct Listado {
    QList<FilaColombodromo> filas;
    QString mensaje;
};

// Progress of a listing or a store: the rows done of all.
using AvanceColombodromo = std::function<void(qint64 hecho, qint64 total)>;

// "Introduzca el Diskett en la Unidad A" when the drive box reads exactly
// "A:", else empty: a reminder before listing, not a check.
QString avisoDisquete(const QString& unidad);

// The ring's two-digit year from the year box: the text itself when it has
// two characters, else its third and fourth ("2019" and "19" give 19, "019"
// gives 9, "9" and "" nothing), blanks trimmed.
QString digitosAno(const QString& ano);

// ---- Tipes (tables Zuechter and Tauben)

// Every fancier in `id` order: its id and name as read, the club code
// (trimmed), the club's coordinates ("0,00"; "0" for a club not in the
// season), zone "30" and its address as read.
Listado listarSociosTipes(db::Database& externa, db::Database& pal, const QString& club,
                          const AvanceColombodromo& avance = {});

// Every pigeon in `nummer` order, cells trimmed: the ring (the two-digit
// year, "-" and the number when `ano` is not empty), the owner (the club's
// member under the venue licence, else the vendor's fancier number and name),
// the club kept from the club box, chip and colour.
Listado listarPalomasTipes(db::Database& externa, db::Database& pal, const QString& club,
                           const QString& cclubt, const QString& ano,
                           const AvanceColombodromo& avance = {});

// ---- Benzing (tables fancier, pigeon and lands, one season of several)

// The season id of the season box: the text before its first two blanks,
// a whole number; none when it does not start so.
std::optional<int> temporadaBenzing(const QString& combo2);
// What a listing says when the season box gives no season.
QString sinTemporada(const QString& combo2);

// The season's fanciers in `id` order, as the Tipes fancier rows without
// address; ticked when the name is empty or begins with "new".
Listado listarSociosBenzing(db::Database& externa, db::Database& pal, const QString& combo2,
                            const QString& club, const AvanceColombodromo& avance = {});

// The season's pigeons in `id` order, ticked without chip. `ListarPalomas`
// (`ponerAno` false) adds the fancier's country; `ListarPalomasAnilla`
// (`ponerAno` true) leaves it empty and puts the year digits of `ano` and
// "-" before a ring without "-" that reads as a number.
Listado listarPalomasBenzing(db::Database& externa, db::Database& pal, const QString& combo2,
                             const QString& club, const QString& cclubt, bool ponerAno,
                             const QString& ano, const AvanceColombodromo& avance = {});

} // namespace venue
