/*
 * Holds the statements of the staging table over a database it only refers to, so that database
 * must outlive the object. anadir inserts without looking: a caller that wants one row per race,
 * member and ring asks existe first, with the same three texts.
 */
#include "clocks/arrivals/TablaImportacion.h"

#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace llegadas {

TablaImportacion::TablaImportacion(db::Database& informe) : db_(informe) {
    // The index covers the three columns existe compares, so that a lookup before each insert need
    // not scan the table.
    db_.ensureIndex(u"coldeta"_s, {u"codigo"_s, u"socio"_s, u"anilla"_s});
}

void TablaImportacion::vaciar() {
    db_.execute(u"delete from coldeta"_s);
}

bool TablaImportacion::existe(const QString& codigo, const QString& socio, const QString& anilla) {
    return db_.exists(u"select codigo from coldeta where codigo = ? and socio = ? and anilla = ?"_s,
                      {codigo, socio, anilla});
}

void TablaImportacion::anadir(const FilaImportacion& f) {
    // An empty optional becomes an invalid QVariant; a 0, which palenv has by default, is passed
    // on as a value.
    const auto opcional = [](const auto& v) { return v ? QVariant(*v) : QVariant(); };
    db_.execute(
        u"insert into coldeta (codigo, socio, anilla, comprobacion, dia, club, distancia, "
        "macom, palenv, palreg, nreloj, rosor, carre, ordenadas, abcisas, huso, tireal, "
        "velocidad, pais, desid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
        "?, ?, ?)"_s,
        {f.codigo,
         f.socio,
         f.anilla,
         f.comprobacion,
         f.dia,
         f.club,
         opcional(f.distancia),
         opcional(f.macom),
         opcional(f.palenv),
         f.palreg,
         f.nreloj,
         f.rosor,
         f.carre,
         f.ordenadas,
         f.abcisas,
         f.huso,
         f.tireal,
         f.velocidad,
         opcional(f.pais),
         opcional(f.desid)});
}

} // namespace llegadas
