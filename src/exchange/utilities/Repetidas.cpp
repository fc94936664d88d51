#include "exchange/utilities/Repetidas.h"

#include "platform/db/Database.h"

#include <map>

using namespace Qt::StringLiterals;

namespace utilities {

QList<FilaRepetida> palomasRepetidas(db::Database& pal, const QString& primero,
                                     const QString& segundo) {
    std::map<QString, QString, db::Database::CollatedLess> socios;
    for (db::Reader rs = pal.read(u"select anilla, socio from coldeta where codigo = ? "
                                  u"order by rowid"_s,
                                  {primero});
         rs.next();) {
        socios.emplace(rs.text(0), rs.text(1));
    }
    QList<FilaRepetida> filas;
    for (db::Reader rs =
             pal.read(u"select anilla from coldeta where codigo = ? order by rowid"_s, {segundo});
         rs.next();) {
        const QString anilla = rs.text(0);
        const auto s = socios.find(anilla);
        if (s == socios.end()) {
            filas.append({u" "_s, u" "_s, u" "_s, u" "_s});
        } else {
            filas.append({anilla, s->second, anilla, u"*"_s});
        }
    }
    return filas;
}

QString lineaRepetidas(qsizetype filas) {
    return QString::number(filas) + u"Palomas Repetidas"_s;
}

} // namespace utilities
