/*
 * Deletes and looks up one member's coldeta rows in one race, with the code trimmed before it is
 * bound, and works on the list lines already in memory to find a ring or refill the entry boxes.
 */
#include "races/entry/AccionesLista.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"

using namespace Qt::StringLiterals;

namespace entrada {

Borrado borrarPaloma(db::Database& pal, const QString& codigo, const QString& socio,
                     const QString& anilla) {
    Borrado b;
    try {
        // No matching row leaves borrada false with an empty error, so the caller can tell it from
        // a failure.
        b.borrada = pal.execute(u"delete from coldeta where codigo = ? and socio = ? and "
                                u"anilla = ?"_s,
                                {codigo.trimmed(), socio, anilla}) > 0;
    } catch (const db::Error& e) {
        b.error = e.description();
    }
    return b;
}

int buscarAnilla(const QList<LineaPaloma>& lineas, const QString& anilla) {
    for (int i = 0; i < lineas.size(); ++i) {
        if (lineas[i].celdas[2] == anilla) {
            return i;
        }
    }
    return -1;
}

bool hayFilas(db::Database& pal, const QString& codigo, const QString& socio,
              const std::optional<QString>& anilla) {
    QString sql = u"select codigo from coldeta where codigo = ? and socio = ?"_s;
    db::Params params{codigo.trimmed(), socio};
    if (anilla) {
        sql += u" and anilla = ?"_s;
        params << *anilla;
    }
    return !pal.openRecordset(sql, params).eof();
}

LineaEntrada entradaDeLinea(const LineaPaloma& l) {
    const auto& c = l.celdas;
    // Cell 0 is not read: orden takes the line's tag, and cells 1 to 11 follow the field order of
    // LineaEntrada.
    return {l.tag, c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], c[10], c[11]};
}

} // namespace entrada
