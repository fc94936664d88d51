#include "races/entry/PalomasSocio.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace entrada {

void prepararIndices(db::Database& pal) {
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"socio"_s});
    pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
}

db::Recordset abrirPalomasSocio(db::Database& pal, const ContextoLista& c) {
    const QString orden = c.orden == Orden::Introduccion ? u"Ord, anilla"_s : u"velocidad desc"_s;
    return pal.openRecordset(u"select * from coldeta where codigo = ? and socio = ? order by "_s +
                                 orden,
                             {c.codigo.trimmed(), c.socio});
}

QString horaLista(const QString& comprobacion) {
    if (comprobacion.mid(2, 1) == u":"_s) {
        return comprobacion;
    }
    return vb::Format(comprobacion, u"@@:@@:@@"_s);
}

namespace {

QString designacion(const db::Recordset& rs, const ContextoLista& c) {
    const bool brezalia = c.comunidad == u"Brezalia"_s;
    if (c.clase == u"Nacional"_s) {
        return rs.text(u"desid"_s);
    }
    if (c.clase == u"Regional"_s) {
        return rs.text(brezalia ? u"desigc"_s : u"desid"_s);
    }
    return {};
}

} // namespace

QList<LineaPaloma> lineasPalomas(db::Recordset& rs, const ContextoLista& c) {
    QList<LineaPaloma> lineas;
    const bool social = c.clase == u"Social"_s;
    for (; !rs.eof(); rs.moveNext()) {
        LineaPaloma l;
        l.tag = rs.text(u"Ord"_s);
        const QString cesta = rs.text(u"cesta"_s);
        l.celdas = {l.tag,
                    rs.text(u"pais"_s),
                    rs.text(u"anilla"_s),
                    rs.text(u"rosor"_s),
                    cesta.trimmed().isEmpty() ? u"0"_s : cesta,
                    horaLista(rs.text(u"comprobacion"_s)),
                    rs.text(u"dia"_s),
                    designacion(rs, c),
                    social ? rs.text(u"macom"_s) : QString(),
                    social ? rs.text(u"Norva"_s) : QString(),
                    vb::Format(rs.number(u"tireal"_s), u"0.00"_s),
                    vb::Format(rs.number(u"velocidad"_s), u"0.0000"_s)};
        lineas << l;
    }
    return lineas;
}

QList<LineaPaloma> palsoc(ProgramState& state, const ContextoLista& c) {
    state.rsColdetaSocio = abrirPalomasSocio(state.dbPal, c);
    QList<LineaPaloma> lineas = lineasPalomas(state.rsColdetaSocio, c);
    if (!lineas.isEmpty()) {
        state.rsColdetaSocio.moveFirst();
    }
    return lineas;
}

} // namespace entrada
