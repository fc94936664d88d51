#include "masterdata/clubs/ClubDatos.h"

#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace clubs {

bool existeClub(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select ccodigo from club where ccodigo = ?"_s, {codigo}).eof();
}

void cambiarCodigoClub(db::Database& pal, const QString& anterior, const QString& nuevo) {
    static const std::pair<const char16_t*, const char16_t*> tablas[] = {
        {u"socios", u"sclub"}, {u"paloma", u"pclub"}, {u"palclub", u"pcclub"},
        {u"coldeta", u"club"}, {u"cesta", u"club"},   {u"aniclub", u"club"},
        {u"anisoci", u"club"}, {u"club", u"ccodigo"},
    };
    pal.begin();
    try {
        for (const auto& [tabla, campo] : tablas) {
            const QString t = QString::fromUtf16(tabla);
            const QString c = QString::fromUtf16(campo);
            if (!pal.hasTable(t)) {
                continue; // an older season without that table holds no code to move
            }
            pal.execute(u"update "_s + t + u" set "_s + c + u" = ? where "_s + c + u" = ?"_s,
                        {nuevo, anterior});
        }
        pal.commit();
    } catch (...) {
        pal.rollback();
        throw;
    }
}

bool tieneSocios(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select slicencia from socios where sclub = ?"_s, {codigo}).eof();
}

Borrado borrarClub(db::Database& pal, const QString& codigo) {
    if (tieneSocios(pal, codigo)) {
        return Borrado::TieneSocios;
    }
    return pal.execute(u"delete from club where ccodigo = ?"_s, {codigo}) > 0 ? Borrado::Borrado
                                                                              : Borrado::NoExiste;
}

QString calcul(const QString& nif) {
    static const QString letras = u"TRWAGMYFPDXBNJZSQVHLCKE"_s;
    if (nif.size() != 8) {
        return nif;
    }
    for (const QChar c : nif) {
        if (c < u'0' || c > u'9') {
            return nif; // a foreigner's number: no letter can be computed
        }
    }
    return nif + u'-' + letras[nif.toLongLong() % 23];
}

} // namespace clubs
