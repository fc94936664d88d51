/*
 * Reads and writes the zone table, holding no state of its own. guardarZona normalises the code
 * and asks codigoOcupado before it inserts or updates, so callers learn of an empty or taken code
 * from the result. Database errors are not caught here and reach the caller.
 */
#include "masterdata/zones/ZonaDatos.h"

#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace zonas {

QList<Zona> leerZonas(db::Database& comuzona) {
    QList<Zona> r;
    auto rs = comuzona.openRecordset(u"select * from zona order by codigo"_s);
    for (; !rs.eof(); rs.moveNext()) {
        r << Zona{rs.text(u"codigo"_s), rs.text(u"nombre"_s)};
    }
    return r;
}

// With anterior "A", a typed " a " becomes "A" and is free because it is the zone's own code,
// while "b" is looked up as "B". An empty code counts as free here; guardarZona rejects it
// separately.
bool codigoOcupado(db::Database& comuzona, const QString& anterior, const QString& codigo) {
    const QString c = codigo.trimmed().toUpper();
    // Keeping its own code is no clash when modifying.
    if (c.isEmpty() || (!anterior.isEmpty() && c.compare(anterior, Qt::CaseInsensitive) == 0)) {
        return false;
    }
    return !comuzona.openRecordset(u"select codigo from zona where codigo = ?"_s, {c}).eof();
}

Guardado guardarZona(db::Database& comuzona, const QString& anterior, const QString& codigo,
                     const QString& nombre) {
    const QString c = codigo.trimmed().toUpper();
    if (c.isEmpty()) {
        return Guardado::SinCodigo;
    }
    const bool alta = anterior.isEmpty();
    if (codigoOcupado(comuzona, anterior, c)) {
        return Guardado::Existente;
    }
    if (alta) {
        comuzona.execute(u"insert into zona (codigo, nombre) values (?, ?)"_s, {c, nombre});
    } else {
        // The row is found by its old code, so the code itself can change in the same statement as
        // the name.
        comuzona.execute(u"update zona set codigo = ?, nombre = ? where codigo = ?"_s,
                         {c, nombre, anterior});
    }
    return Guardado::Guardada;
}

// The code is matched as given, without trimming or upper-casing, so callers pass the key taken
// from the list.
void borrarZona(db::Database& comuzona, const QString& codigo) {
    comuzona.execute(u"delete from zona where codigo = ?"_s, {codigo});
}

} // namespace zonas
