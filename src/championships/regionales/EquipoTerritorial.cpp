/*
 * Holds the SQL for the eterritorial table and the member lookup behind it. Rows are identified by
 * rowid: a caller turns a listed licence into one with filaDeLicencia and passes it on to rewrite
 * or delete the row, with 0 standing for no row. filaDeLicencia compares the licence exactly,
 * while the SQL lookups ignore trailing blanks.
 */
#include "championships/regionales/EquipoTerritorial.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/vb/Numbers.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace campeonatos {

QList<MiembroTerritorial> leerEquipoTerritorial(db::Database& pal) {
    QList<MiembroTerritorial> filas;
    // The stable sort below keeps this rowid order among licences of equal number.
    db::Reader r = pal.read(u"select licencia, socio, club, rowid from eterritorial "
                            u"order by rowid"_s);
    while (r.next()) {
        filas.append({r.text(0), r.text(1), r.text(2), r.value(3).toLongLong()});
    }
    // The licence's leading number, as the list has always shown them.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const MiembroTerritorial& a, const MiembroTerritorial& b) {
                         // Compared as numbers, "9" comes before "10"; compared as text it would
                         // come after.
                         return vb::Val(a.licencia) < vb::Val(b.licencia);
                     });
    return filas;
}

qint64 filaDeLicencia(db::Database& pal, const QString& licencia) {
    for (const MiembroTerritorial& m : leerEquipoTerritorial(pal)) {
        if (m.licencia == licencia) {
            return m.fila;
        }
    }
    return 0;
}

bool licenciaEnEquipo(db::Database& pal, const QString& licencia, qint64 salvo) {
    db::Reader r =
        pal.read(u"select 1 from eterritorial where rtrim(licencia) = rtrim(?) and rowid <> ?"_s,
                 {licencia, salvo});
    return r.next();
}

SocioTerritorial socioTerritorial(db::Database& pal, const QString& licencia) {
    // The left join keeps a member whose club code matches no club. An inner join would drop him,
    // and he would be reported as not existing.
    db::Reader r = pal.read(u"select s.snombre, c.cnombrea from socios s left join club c "
                            u"on rtrim(c.ccodigo) = rtrim(s.sclub) "
                            u"where rtrim(s.slicencia) = rtrim(?)"_s,
                            {licencia});
    if (!r.next()) {
        return {};
    }
    return {true, r.text(0), r.text(1)};
}

void guardarMiembroTerritorial(db::Database& pal, qint64 fila, const MiembroTerritorial& m) {
    if (fila == 0) {
        pal.execute(u"insert into eterritorial (licencia, socio, club) values (?, ?, ?)"_s,
                    {m.licencia, m.socio, m.club});
    } else if (pal.execute(
                   u"update eterritorial set licencia = ?, socio = ?, club = ? where rowid = ?"_s,
                   {m.licencia, m.socio, m.club, fila}) == 0) {
        // No row changed means the rowid is gone; the caller learns of it only through this error.
        throw db::recordDeleted();
    }
}

void borrarMiembroTerritorial(db::Database& pal, qint64 fila) {
    pal.execute(u"delete from eterritorial where rowid = ?"_s, {fila});
}

} // namespace campeonatos
