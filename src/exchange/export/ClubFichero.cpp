/*
 * Turns the club table, or one club of it, into the lines of a text file headed by a caption line.
 * The typed code is first brought to a four-character form that decides both the query and the
 * file's name, and the lines are handed back together with the path.
 */
#include "exchange/export/ClubFichero.h"

#include "exchange/export/Recortes.h"
#include "exchange/formatos/Censo.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// The export's code: upper case, trimmed, cut or filled to four characters.
QString codigoClub(const QString& typed) {
    // "ab" gives "AB" and two blanks, "abcde" gives "ABCD".
    return vb::UCase(vb::Trim(typed)).leftJustified(4, u' ', true);
}

bool todos(const QString& codigo) {
    return QString(codigo).remove(u' ') == u"T";
}

} // namespace

bool buscarClub(db::Database& pal, const QString& codigo, QString* nombre) {
    db::Reader rd =
        pal.read(u"select cnombre from club where ccodigo = ? order by ccodigo"_s, {codigo});
    if (!rd.next())
        return false;
    if (nombre)
        *nombre = rd.text(0);
    return true;
}

QString rutaClubes(const QString& destino, const QString& codigo) {
    const QString c = codigoClub(codigo);
    const QString medio = todos(c) ? u"T"_s : QString(c).remove(u' ');
    return fs::destino(destino, u"AClub"_s + fs::nombreSeguro(medio) + u".Tir"_s);
}

FicheroCenso exportarClubes(db::Database& pal, const EntornoCenso& e, const PeticionClubes& p) {
    FicheroCenso x;
    const QString codigo = codigoClub(p.codigo);
    db::Params valores;
    QString sql = u"select * from club order by ccodigo"_s;
    if (!todos(codigo)) {
        sql = u"select * from club where ccodigo = ? order by ccodigo"_s;
        valores = {codigo};
    }
    const text::RecordLayout& l = formatos::ficheroClubes();
    Recortes recortes;
    const text::RecordWriter w(l, recortes.en({.regional = e.regional}));
    // A confano of "2021" carries cregistro, "2020" leaves its column unset.
    const bool conRegistro = vb::Val(e.confano) > 2020;
    QStringList lineas{w.captionLine()};
    db::Reader rd = pal.read(sql, valores);
    while (rd.next()) {
        text::Record r(l);
        for (qsizetype i = 0; i < l.size(); ++i) {
            const QString& campo = l.field(i).name;
            // A layout field the table lacks stays unset.
            if (!rd.hasField(campo))
                continue;
            QVariant v = rd.value(campo);
            if (campo == u"cregistro") {
                if (!conRegistro)
                    continue;
            } else if (v.typeId() == QMetaType::QString) {
                v = vb::Trim(v.toString());
            }
            r.set(i, v);
        }
        // Set after the loop, so nothing copied by name replaces it.
        r.set(u"codigo"_s, vb::Trim(rd.text(p.rfce ? u"ccodfed"_s : u"ccodigo"_s)));
        try {
            lineas << w.line(r);
        } catch (const text::RecordError& err) {
            // size() counts the lines done, caption included: with two clubs written it is 3 and
            // the failing line is 4.
            throw text::RecordError(lineas.size() + 1, err.fieldName(), err.problem());
        }
        recortes.anotar(x.recortes,
                        [&]() -> QString { return u"club "_s + vb::Trim(rd.text(u"ccodigo"_s)); });
    }
    // The caption alone means no club was found; `lineas` and `ruta` stay empty.
    if (lineas.size() == 1) {
        x.rechazo = QString::fromUtf16(kSinClubes);
        return x;
    }
    x.registros = lineas.size() - 1;
    x.lineas = std::move(lineas);
    x.ruta = rutaClubes(p.destino, p.codigo);
    return x;
}

} // namespace exportar
