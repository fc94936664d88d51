/*
 * Reads one member's rows of one race from coldeta and turns each row into a display line. palsoc
 * joins the two halves: leerPalomasSocio runs the bound query, and lineasPalomas drains the reader
 * in a single pass, shaping cells with horaLista and designacion. The halves are tied by column
 * position alone, so the select list and the Columna values have to change together.
 */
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

// The race code is trimmed here but the member is bound as given. Only the order clause varies in
// the text, and it is picked from two fixed strings.
db::Reader leerPalomasSocio(db::Database& pal, const ContextoLista& c) {
    // Read once forward, only the columns the list shows, in the order
    // lineasPalomas reads them.
    return pal.read(
        u"select Ord, pais, anilla, rosor, cesta, comprobacion, dia, desid, desigc, "
        u"macom, Norva, tireal, velocidad from coldeta where codigo = ? and socio = ?"_s +
            (c.orden == Orden::Introduccion ? u" order by Ord, anilla"_s
                                            : u" order by velocidad desc"_s),
        {c.codigo.trimmed(), c.socio});
}

QString horaLista(const QString& comprobacion) {
    if (comprobacion.mid(2, 1) == u":"_s) {
        return comprobacion;
    }
    return vb::Format(comprobacion, u"@@:@@:@@"_s);
}

namespace {

// The columns of leerPalomasSocio.
enum Columna {
    // Positions count from 0 in the order of the select list; a column added in one place only
    // would shift the cells after it.
    kOrd,
    kPais,
    kAnilla,
    kRosor,
    kCesta,
    kComprobacion,
    kDia,
    kDesid,
    kDesigc,
    kMacom,
    kNorva,
    kTireal,
    kVelocidad
};

// Regional shows desigc in Brezalia and desid elsewhere, Nacional shows desid in every region, and
// other race kinds leave the cell empty.
QString designacion(const db::Reader& rs, const ContextoLista& c) {
    const bool brezalia = c.comunidad == u"Brezalia"_s;
    if (c.clase == u"Nacional"_s) {
        return rs.text(kDesid);
    }
    if (c.clase == u"Regional"_s) {
        return rs.text(brezalia ? kDesigc : kDesid);
    }
    return {};
}

} // namespace

QList<LineaPaloma> lineasPalomas(db::Reader& rs, const ContextoLista& c) {
    QList<LineaPaloma> lineas;
    const bool social = c.clase == u"Social"_s;
    while (rs.next()) {
        LineaPaloma l;
        l.tag = rs.text(kOrd);
        const QString cesta = rs.text(kCesta);
        // A blank basket shows as 0. Outside Social races the macom and Norva cells are left empty
        // rather than omitted, so the two numbers after them keep their places.
        l.celdas = {l.tag,
                    rs.text(kPais),
                    rs.text(kAnilla),
                    rs.text(kRosor),
                    cesta.trimmed().isEmpty() ? u"0"_s : cesta,
                    horaLista(rs.text(kComprobacion)),
                    rs.text(kDia),
                    designacion(rs, c),
                    social ? rs.text(kMacom) : QString(),
                    social ? rs.text(kNorva) : QString(),
                    vb::Format(rs.number(kTireal), u"0.00"_s),
                    vb::Format(rs.number(kVelocidad), u"0.0000"_s)};
        lineas << std::move(l);
    }
    return lineas;
}

QList<LineaPaloma> palsoc(ProgramState& state, const ContextoLista& c) {
    db::Reader rs = leerPalomasSocio(state.dbPal, c);
    return lineasPalomas(rs, c);
}

} // namespace entrada
