#pragma once

// A member's clock stock: the pigeons a clock (or a clock maker's program)
// holds for him, listed one row per pigeon in the same layout whatever the
// source, and stored as the member's pigeons of the season. Every reader
// gives rows of this layout; one store serves every source, each source's
// differences being a row of the variants' table.

#include "common/anillas/Anillas.h"
#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace existencias {

// One listed pigeon: the list's columns after the running number.
struct FilaExistencia {
    QString pais;
    QString anilla; // as the source gives it
    QString sexo;   // "Macho", "Hembra"; Benzing lists the clock's code
    QString color;
    QString chip;

    // The list's columns, the running number first; without the chip for a
    // list that has no such column.
    QStringList columnas(int orden, bool conChip = true) const;
    bool operator==(const FilaExistencia&) const = default;
};

// The member the window serves and his club, as the tabs show them.
struct SocioExistencias {
    QString licencia;      // the key the pigeon list handed over
    QString slicencia;     // the member's own licence (the key for a single member)
    QString club;          // sclub
    QString nombreClub;    // cnombre
    QString licenciaReloj; // slicenreloj trimmed, "0" when he has none
    QString nombreDueno;   // the owner name a pigeon of his shows
};

// Reads the member of `licencia` and his club (values bound). A member or a
// club not found leaves its values empty (the clock licence "0").
SocioExistencias buscarSocio(db::Database& pal, const QString& licencia);

// Whether the member of a clock licence and club, as a clock names him, is
// `socio` (the first member found with both).
bool esSocioDelReloj(db::Database& pal, const SocioExistencias& socio, const QString& licencia,
                     const QString& club);

// "Socio : 1234  PEREZ" and "Club  : 0015  LA PAZ".
QString lineaSocio(const QString& licencia, const QString& nombre);
QString lineaClub(const QString& club, const QString& nombre);

// Two clock licences as the clocks compare them: by value when both are
// numbers (007 is 7), else as texts without blanks around them.
bool mismaLicencia(const QString& a, const QString& b);

// The sources of a stock, one per tab.
enum class Origen { Tipes, Benzing, Deroru, Mega, Bricon, TipesCom };

// How one source's store differs from the others.
struct Variante {
    anillas::FormaAnillaReloj anilla;
    bool comparaLicencia = false; // the clock holder's licence against the member's
    bool colorCeroVacio = false;  // a colour "0" is no colour
    bool sexoNumerico = false;    // a sex code 1 is "Hembra", another number "Macho"
    bool conColor = true;         // the list's colour is stored
    bool conChip = true;          // the list's chip is stored
    bool cuentaSoloNuevas = false;
    bool refrescaLista = false; // the member's pigeon list is refilled after
    bool cierraVentana = false;
};

const Variante& variante(Origen o);

// What a store is given besides the rows.
struct ContextoGrabacion {
    SocioExistencias socio;
    // Benzing: the licence the clock holder's record gave.
    QString licenciaClock;
};

struct ResultadoGrabacion {
    bool grabado = false;       // false: nothing was written
    int contadas = 0;           // "Palomas Grabadas : " count
    QStringList ilegibles;      // rings the ring rule cannot read: left out
    QStringList ajenas;         // rings another member holds
    QStringList ajenasOmitidas; // ... left out, on the answer No
    QString rechazo;            // a value too long for its column: nothing written
};

// The rings of rows that another member holds, in list order, once each.
QStringList anillasAjenas(db::Database& pal, const QStringList& anillas, const QString& licencia);

// The ring a row stores under a variant; empty when the rule cannot read it
// or it does not fit the ring's column.
QString anillaGrabada(const FilaExistencia& f, const Variante& v);

// Stores every row as a pigeon of the member, in one transaction: a ring the
// season does not hold becomes a new pigeon, one it holds passes to the
// member with the listed values (parents, remarks and birth date stay, and
// the colour and chip when the row brings none). Rings another member holds
// are named to `moverAjenas` first; on false they are left out. A value
// longer than its column (licence, club, owner name, or a row's colour,
// chip, sex or country) refuses the whole store, named in `rechazo`. Raises
// db::Error when the season cannot be written: nothing is then stored.
ResultadoGrabacion grabarPalomasReloj(db::Database& pal, const QList<FilaExistencia>& filas,
                                      Origen origen, const ContextoGrabacion& c,
                                      const std::function<bool(const QStringList&)>& moverAjenas);

} // namespace existencias
