#pragma once

#include "masterdata/pigeons/Propietarios.h"

#include <QList>
#include <QString>
#include <optional>

class ProgramState;
namespace db {
class Database;
}

// One member's pigeons: the quick entry of the member's pigeons window and
// the census listing with its report.
namespace pigeons {

// The member a key names: the member of that licence, else the tandem pair
// member whose recording licence it is.
std::optional<Socio> socioDeClave(db::Database& pal, const QString& clave);

struct FilaSocio {
    QString anilla, pais, sexo;
};
// The key's pigeons by ring (rsPaloma3): ring, country in capitals, sex (a
// number reads "Hembra" for 1 and "Macho" otherwise).
QList<FilaSocio> palomasDeSocio(ProgramState& s, const QString& clave);

// "M"/"m" and "H"/"h" as the words; anything else as typed.
QString sexoEscrito(const QString& sexo);

// Adds a pigeon of the key's member: owner licence the key (the member's own
// licence when the key is blank), the pair's name and partner for a tandem
// member, the member's club, the empty birth date "__/__/__".
void altaPalomaSocio(db::Database& pal, const QString& clave, const QString& anilla,
                     const QString& pais, const QString& sexo);

// Changes the pigeon of ring `anterior`: owner fields again from the key's
// member, ring, country and sex; a changed ring takes its race rows along, all
// in one transaction.
void cambiarPalomaSocio(db::Database& pal, const QString& clave, const QString& anterior,
                        const QString& anilla, const QString& pais, const QString& sexo);

// ---- The census listing.

struct FilaCenso {
    QString pais, anilla, sexo, color;
};
// The key's pigeons (every pigeon when the key is empty) for the listing, in
// its own cursor: one member's by ring year and ring number, all by ring.
QList<FilaCenso> palomasCenso(db::Database& pal, const QString& clave, QString* clubPrimera);

// The sex letter of the listing: "H" for the number 1, "M" for another
// number, else the first character as stored.
QString letraSexo(const QString& psexo);

struct CabeceraCenso {
    QString licencia1, nombre1, licencia2, nombre2;
};

// A census form's street: the address after its first "/" (a farm's name
// before it), else the whole address.
QString calleCenso(const QString& sdomicilio);
// A holder's licence on the national form (licnac) or the regional one
// (licreg); empty without a holder.
QString licenciaCenso(const std::optional<Socio>& socio, bool nacional);

// The page of the n-th row (1-based): pages of 64 rows.
int paginaCenso(int n);

// Empties `censo` of the report database and fills it with one row per listed
// pigeon, in one transaction; `nacional` picks the national or regional
// licences. `confano` is the season's year.
void llenarCenso(db::Database& informe, db::Database& pal, const CabeceraCenso& cab,
                 const QString& clubPrimera, const QList<FilaCenso>& filas, bool nacional,
                 int confano);

} // namespace pigeons
