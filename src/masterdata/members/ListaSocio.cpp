/*
 * Turns the list window's choices into queries over socios and the results into display rows.
 * sqlLista decides filter and order in one place, so the visible list, the licences the actions
 * walk and the bulk update agree on the members. Several functions leave their result open in a
 * recordset of ProgramState, which the windows go on reading. The club filter depends on the row
 * count of rsClub, so abrirClubes has to run before a list query.
 */
#include "masterdata/members/ListaSocio.h"

#include "common/lookups/ListaSocios.h"
#include "core/ProgramState.h"
#include "platform/vb/Vb.h"

using namespace Qt::StringLiterals;

namespace socios {

namespace {

// val() sorts the licence text as a number, so "9" comes before "10". The leading blank lets the
// clause be appended straight after the table name or the where.
const QString kOrdenLicencia = u" order by val(slicencia)"_s;
const QString kOrdenNombre = u" order by snombre"_s;

// A closed rsClub counts as no clubs, which sends sqlLista down its unfiltered branch.
qint64 clubes(ProgramState& s) {
    return s.rsClub.isOpen() ? s.rsClub.recordCount() : 0;
}

QString celda(const db::Recordset& rs, const QString& campo) {
    return rs.text(campo);
}

} // namespace

Sql sqlLista(ProgramState& s, const ConsultaLista& c) {
    Sql q;
    if (clubes(s) > 1) {
        q.orden = c.porLicencia ? kOrdenLicencia : kOrdenNombre;
        if (c.combo != u"Todos"_s) {
            q.where = c.relleno == Relleno::listc ? u"trim(sclub) = ?"_s : u"sclub = ?"_s;
            // The code is cut back out of the filter entry: "12   Centro" gives "12  " and then
            // "12". It holds for codes of up to four characters.
            q.valores = {c.combo.left(4).trimmed()};
        }
    } else {
        // With one club or none the combo and porLicencia are ignored and the fill alone fixes the
        // order.
        q.orden = c.relleno == Relleno::listc ? kOrdenLicencia : kOrdenNombre;
    }
    return q;
}

static QString seleccion(const Sql& q) {
    return u"select * from socios"_s + (q.where.isEmpty() ? QString() : u" where "_s + q.where) +
           q.orden;
}

ListaSocios llenarLista(ProgramState& s, const ConsultaLista& c) {
    ListaSocios r;
    const Sql q = sqlLista(s, c);
    if (clubes(s) > 1) {
        r.titulo = c.combo == u"Todos"_s ? u"Mantenimiento de Socios "_s : u"Club : "_s + c.combo;
    }
    // The rewrite comes before the recordset is opened, so the rows read below carry the new
    // categories.
    if (c.relleno == Relleno::listn) {
        lookups::reescribirCategorias(s.dbPal, q.where, q.valores);
    }
    s.rsSocios = s.dbPal.openRecordset(seleccion(q), q.valores);
    r.total = s.rsSocios.recordCount();
    r.anchoNombre = r.total > 20 ? 4600.0633 : 4460.0633;
    const QHash<QString, QString> cortos = nombresCortosClubes(s.dbPal);
    db::Recordset& rs = s.rsSocios;
    // The walk moves the shared rsSocios itself and leaves it past its last row, still open.
    for (; !rs.eof(); rs.moveNext()) {
        FilaSocio f;
        f.clave = rs.text(u"slicencia"_s).trimmed();
        const QVariant censo = rs.value(u"scenso"_s);
        // The order here must match the column headings set in Socio1::llenar. A club code without
        // a club row gives an empty cell.
        f.columnas = {f.clave,
                      vb::UCase(rs.text(u"snombre"_s)).trimmed(),
                      cortos.value(rs.text(u"sclub"_s).trimmed()),
                      celda(rs, u"sdni"_s),
                      celda(rs, u"stelefono"_s),
                      celda(rs, u"scategoria"_s),
                      censo.isNull() ? u"0"_s : censo.toString(),
                      QString::number(qint64(rs.number(u"spaloma"_s)))};
        r.filas << f;
    }
    return r;
}

QStringList licenciasLista(ProgramState& s, const ConsultaLista& c) {
    const Sql q = sqlLista(s, c);
    QStringList r;
    // A local recordset, so walking the licences does not move rsSocios.
    auto rs = s.dbPal.openRecordset(u"select slicencia from socios"_s +
                                        (q.where.isEmpty() ? QString() : u" where "_s + q.where) +
                                        q.orden,
                                    q.valores);
    for (; !rs.eof(); rs.moveNext()) {
        r << rs.text(u"slicencia"_s).trimmed();
    }
    return r;
}

void abrirClubes(ProgramState& s) {
    s.rsClub = s.dbPal.openRecordset(u"select * from club order by ccodigo"_s);
}

void abrirAnillasSocio(ProgramState& s, const QString& licencia) {
    s.rsAnisoci = s.dbPal.openRecordset(u"select * from anisoci where socio = ?"_s, {licencia});
}

QHash<QString, QString> nombresCortosClubes(db::Database& pal) {
    QHash<QString, QString> r;
    auto rs = pal.openRecordset(u"select ccodigo, cnombrea from club order by ccodigo"_s);
    for (; !rs.eof(); rs.moveNext()) {
        const QString codigo = rs.text(u"ccodigo"_s).trimmed();
        // Codes that differ only in outer blanks share one key; without this test a later club
        // would replace the first.
        if (!r.contains(codigo)) {
            r.insert(codigo, rs.text(u"cnombrea"_s).trimmed());
        }
    }
    return r;
}

QStringList entradasFiltro(db::Database& pal) {
    QStringList r;
    auto rs = pal.openRecordset(u"select ccodigo, cnombre from club order by ccodigo"_s);
    if (rs.eof()) {
        return r;
    }
    r << u"Todos"_s;
    for (; !rs.eof(); rs.moveNext()) {
        r << rs.text(u"ccodigo"_s).trimmed() + u"   "_s + rs.text(u"cnombre"_s).trimmed();
    }
    return r;
}

bool licenciaExiste(db::Database& pal, const QString& licencia) {
    return !pal.openRecordset(u"select slicencia from socios where trim(slicencia) = ?"_s,
                              {licencia.trimmed()})
                .eof();
}

QString licenciaPorNacional(ProgramState& s, const QString& texto) {
    const QString buscado = texto.trimmed();
    // Plain text order, unlike the list: "10" comes before "9". That decides which member is taken
    // when several share a national licence.
    s.rsSocioDetalle = s.dbPal.openRecordset(u"select * from socios order by slicencia"_s);
    if (!s.rsSocioDetalle.eof() && s.rsSocioDetalle.findFirst(u"licnac = ?"_s, {buscado})) {
        return s.rsSocioDetalle.text(u"slicencia"_s).trimmed();
    }
    return buscado;
}

std::optional<QString> nombrePorPatron(ProgramState& s, const QString& texto) {
    abrirTodos(s, false);
    if (s.rsSocios.eof() ||
        !s.rsSocios.findFirst(u"snombre like ?"_s, {QString(texto.trimmed() + u'*')})) {
        return std::nullopt;
    }
    return s.rsSocios.text(u"snombre"_s);
}

void abrirTodos(ProgramState& s, bool porLicencia) {
    s.rsSocios = s.dbPal.openRecordset(u"select * from socios"_s +
                                       (porLicencia ? kOrdenLicencia : kOrdenNombre));
}

} // namespace socios

namespace socios {
QString licenciaPalomas(db::Database& pal, const QString& licencia) {
    auto rs = pal.openRecordset(u"select standen, slitanden from socios where slicencia = ?"_s,
                                {licencia});
    // Both conditions count: a pair licence recorded while standen is not "Si" is ignored.
    if (!rs.eof() && rs.text(u"standen"_s) == u"Si"_s &&
        !rs.text(u"slitanden"_s).trimmed().isEmpty()) {
        return rs.text(u"slitanden"_s).trimmed();
    }
    return licencia;
}
} // namespace socios
