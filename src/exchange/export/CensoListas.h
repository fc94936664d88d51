#pragma once

// The census export's preview lists: the pigeons of a club or of every club
// by age class, the members of a club, a zone or every club, and the
// national federation's lists, as rows of the window's list. Each fill reads
// its row set in one query and the owners or clubs it names once, into a
// hash.

#include "platform/db/Value.h"
#include "platform/text/TextosComunes.h"
#include "platform/text/TextosFila.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Database;
}

namespace exportar {

// The window's mode, from the utilities hub's choice.
enum class ModoCenso { Palomas, Socios, Tanden };
ModoCenso modoCenso(const QString& opcionElegida);

struct FilaCenso {
    QString clave; // the row's tag
    text::TextosFila columnas;
    bool marcada = false;
};

// "T" stands for every club.
bool esTodos(const QString& codigo);

// Ring year: the number of the ring's first two characters, 0 when they are
// no digits. Season year: characters 3 and 4 of confano.
int anoAnilla(const QString& anilla);
int anoTemporada(const QString& confano);

enum class Edad { Todas, Adultas, Pichones };

struct PeticionPalomas {
    QString codigo; // the code box
    Edad edad = Edad::Todas;
    int ano = 0;         // the season year
    bool marcar = false; // the select-all box
};

// Hears the records read of the row set's total, from 1 up to all of them.
using AvanceLista = std::function<void(qint64 leidos, qint64 total)>;

// The records `sql` reads: the total a pass's progress is told against.
qint64 registrosDe(db::Database& pal, const QString& sql, const db::Params& valores = {});

// Tells each record a pass walks against the pass's total, from 1; nothing
// without a listener.
class Avance {
public:
    Avance(const AvanceLista& oyente, qint64 total) : oyente_(oyente), total_(total) {}
    // The pass over the records of `sql`, counted only when heard.
    static Avance de(db::Database& pal, const QString& sql, const db::Params& valores,
                     const AvanceLista& oyente);
    void operator()() {
        if (oyente_)
            oyente_(++hechos_, total_);
    }

private:
    const AvanceLista& oyente_;
    qint64 total_;
    qint64 hechos_ = 0;
};

using text::TextosComunes;

// The window's pigeon list (listp): "T" or an empty code every pigeon, else
// the club's of the age class, in ring order.
std::vector<FilaCenso> filasPalomas(db::Database& pal, const PeticionPalomas& p,
                                    const AvanceLista& avance = {});
// The national federation's (listpf): every club's pigeons of the age class,
// every row marked.
std::vector<FilaCenso> filasPalomasFederacion(db::Database& pal, const PeticionPalomas& p,
                                              const AvanceLista& avance = {});

struct PeticionSocios {
    QString codigo;          // a club code, "T", or a zone code
    bool porZona = false;    // "Exportar Provincia"
    bool antiguedad = false; // "Ordenar por Antiguedad"
    QString altasCompletas;  // the window's flag before the fill
    bool porLicencia = true; // "Todas" chosen
    bool marcar = false;     // the select-all box
    qsizetype grupos = 0;    // clubs (zones with porZona) the season has
};

struct ListaCenso {
    std::vector<FilaCenso> filas;
    // The list is emptied even when no row was found (a season of one club).
    bool vaciar = false;
    // "S" when every listed member has a registration date, "N" when not.
    QString altasCompletas;
};

// The member list of a club, a zone or every club (lists, listZ). The
// seniority order is taken only when the flag says every member listed last
// had a registration date; else the same members come in licence order.
ListaCenso filasSocios(db::Database& pal, const PeticionSocios& p, const AvanceLista& avance = {});
// The national federation's member list (listsf): a header row for each run
// of one club's members, a row for each member whose licence is a number,
// every member row marked.
std::vector<FilaCenso> filasSociosFederacion(db::Database& pal, const PeticionSocios& p,
                                             const AvanceLista& avance = {});

inline constexpr char16_t kMascaraAlta[] = u"__/__/____";
inline constexpr char16_t kCabeceraClub[] = u"Socios del Club";

} // namespace exportar
