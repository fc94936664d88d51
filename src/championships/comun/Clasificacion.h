#pragma once

// The standings list every national championship window shows: the rows of
// its totals table in its order, each under its holder (the member, or the
// tandem he races as), positions without gaps, and no row for a member
// without a national licence. A window gives its table, order and columns.

#include "platform/Fwd.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace campeonatos {

struct SocioCampeonato {
    QString licnac, sclub, snombre, standen, snotanden, liccon2;
};

// Members and club names of a season, read once for a listing.
struct Miembros {
    QHash<QString, SocioCampeonato> socios; // by licence, trimmed and in capitals
    QHash<QString, QString> clubes;         // club name by code, trimmed and in capitals
    const SocioCampeonato* socio(const QString& licencia) const;
    QString club(const QString& codigo) const; // empty when not a club
};

// The club's name by season: the short name trimmed from 2004, the full
// name from its 18th character before.
Miembros leerMiembros(db::Database& pal, int ano);

// The name a totals row shows: the tandem's name when the member races as
// one (standen "SI" in any case) and has it, else his own; in capitals.
QString nombreTotales(const QString& standen, const QString& snombre, const QString& snotanden);
QString nombreTitular(const SocioCampeonato& s);

// The holder of a totals row as the list shows it.
struct Titular {
    bool socio = false; // the licence is a member's
    QString lnac;       // national licence; " " when not a member
    QString nombre;     // name (the tandem's when he races as one); " " when not a member
    QString ln2;        // the partner's national licence: " " none, "*" one without it
    QString codigoClub; // the member's club, or the totals row's own
    QString club;       // the club's name
    bool listado() const { return !lnac.isEmpty(); }
};
Titular titular(const Miembros& m, const QString& licencia, const QString& clubFila);

// What a window lists: its totals table (in Campna.mdb), the order of its
// ranking, and the column holding each row's zone.
struct ConsultaClasificacion {
    QString tabla; // "nadulta1"
    QString orden; // "Puntostv desc,coef"
    QString licencia = QStringLiteral("licencia");
    QString club = QStringLiteral("club");
    QString zona = QStringLiteral("zona");
    // Rows of a member without a national licence are left out; a
    // championship of rings lists every row.
    bool soloConLicencia = true;
    // Positions over every row of the ranking, listed or not (a member
    // without national licence leaves a gap), instead of over the listed.
    bool huecos = false;
    // The order while one zone is listed; empty: the ranking's order.
    QString ordenZona = {};
};

struct FilaClasificacion {
    QString clave;        // the position, also the row's first column
    QStringList columnas; // the position first
    QString licencia;     // the totals row's licence, trimmed
};

// A window's columns after the position for one totals row.
using ColumnasFila = std::function<QStringList(const db::Reader& fila, const Titular& t)>;

// The zone a combo entry filters on: none for "- Todas", else its first character.
QString zonaFiltro(const QString& entrada);

// The listed rows: the totals rows (those of `zona` when given) in the
// table's order, positions 1, 2, 3... over the rows listed; a member
// without a national licence is left out unless the query lists them all.
QList<FilaClasificacion> clasificar(db::Database& campna, const ConsultaClasificacion& c,
                                    const QString& zona, const Miembros& m,
                                    const ColumnasFila& columnas);

// The first row, from the top, one of whose columns after the position
// begins with `texto` as a whole word (letter case aside); -1 when none.
int buscarPalabra(const QList<QStringList>& filas, const QString& texto);
// Whether one of a row's columns after the position so begins.
bool muestraPalabra(const QStringList& fila, const QString& texto);

} // namespace campeonatos
