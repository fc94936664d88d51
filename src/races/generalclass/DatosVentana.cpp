/*
 * Gathers what a classification window needs before and beside its listing: settings from
 * recordsets already open in the program state, and the race's header, clubs and zone counts
 * queried by race code. Small rules on the year, the community and the label text pick the listing
 * variant and whether a zone summary exists. Nothing is kept between calls, so each query function
 * reads the database again.
 */
#include "races/generalclass/DatosVentana.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace clasifgeneral {

namespace {

// An invalid or null value counts as no; otherwise QVariant decides, so a text reads false when
// empty, "0" or "false".
bool siNo(const db::Recordset& rs, const QString& campo) {
    const QVariant v = db::fieldOrEmpty(rs, campo);
    return v.isValid() && !v.isNull() && v.toBool();
}

} // namespace

Configuracion leerConfiguracion(const ProgramState& s) {
    Configuracion c;
    const db::Recordset& rs = s.rsConfig;
    c.confnosist = db::textOrEmpty(rs, u"confnosist"_s);
    c.conftipo = siNo(rs, u"conftipo"_s);
    c.confutm = siNo(rs, u"confutm"_s);
    c.eexcel = db::textOrEmpty(rs, u"eexcel"_s);
    c.zczs = db::textOrEmpty(rs, u"zczs"_s);
    c.comunidad = db::textOrEmpty(rs, u"comunidad"_s);
    // Val takes the leading number, so blank text gives 0, a year that falls under
    // Variante::General in the choices below.
    c.ano = static_cast<int>(vb::Val(db::textOrEmpty(rs, u"confano"_s)));
    c.confclubfed = siNo(rs, u"confclubfed"_s);
    c.Qani = db::textOrEmpty(s.rsCamptos, u"Qani"_s);
    return c;
}

std::vector<FilaClub> clubesCarrera(db::Database& pal, const QString& codigo) {
    QHash<QString, QString> nombres;
    for (db::Recordset rs =
             pal.openRecordset(u"select ccodigo, cnombrea from club order by ccodigo"_s);
         !rs.eof(); rs.moveNext()) {
        const QString k = claveCodigo(rs.text(u"ccodigo"_s));
        // Codes that share a key after claveCodigo keep the first name in ccodigo order.
        if (!nombres.contains(k)) {
            nombres.insert(k, vb::Trim(rs.text(u"cnombrea"_s)));
        }
    }
    std::vector<FilaClub> filas;
    for (db::Recordset rs =
             pal.openRecordset(u"select * from palclub where pcccodigo = ?"_s, {codigo});
         !rs.eof(); rs.moveNext()) {
        FilaClub f;
        f.codigo = rs.text(u"pcclub"_s);
        const auto n = nombres.constFind(claveCodigo(f.codigo));
        // A club code with no match in the club table still gets its row, with a single space as
        // name.
        f.nombre = n == nombres.cend() ? u" "_s : *n;
        f.socios = vb::Trim(textoValor(rs.value(u"pcnsocio"_s)));
        f.palomas = textoValor(rs.value(u"pcpaloma"_s));
        filas.push_back(f);
    }
    return filas;
}

CabeceraCarrera leerCabecera(db::Database& pal, const QString& codigo) {
    CabeceraCarrera c;
    db::Recordset rs = pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    if (!rs.eof()) {
        c.existe = true;
        c.conombre = rs.text(u"conombre"_s);
        c.cotipo = rs.text(u"cotipo"_s);
        c.conasofe = rs.value(u"conasofe"_s);
        c.copalomas = rs.number(u"copalomas"_s);
    }
    db::Recordset n =
        pal.openRecordset(u"select count(*) as n from coldeta where codigo = ?"_s, {codigo});
    // An aggregate without grouping returns one row even when nothing matches, so no eof check is
    // needed; the count is filled in even if the race has no header row.
    c.filas = n.value(u"n"_s).toInt();
    return c;
}

// The community is tested first and outranks the year: Brezalia in 2023 gives Brezalia, elsewhere
// 2022 gives Sectores and 2021 General.
Variante varianteApertura(const QString& comunidad, int ano) {
    if (comunidad == u"Brezalia") {
        return Variante::Brezalia;
    }
    return ano >= 2022 ? Variante::Sectores : Variante::General;
}

// Same year boundary as varianteApertura, but the community plays no part.
Variante varianteComenzar(int ano) {
    return ano > 2021 ? Variante::Sectores : Variante::General;
}

bool ofreceResumenZona(const QString& label16) {
    return label16.startsWith(u'N') || label16.startsWith(u'R');
}

std::vector<FilaZona> resumenZonaInfluencia(db::Database& pal, const QString& codigo,
                                            const QString& label16) {
    std::vector<FilaZona> filas;
    if (!ofreceResumenZona(label16)) {
        return filas;
    }
    const bool nacional = label16.startsWith(u'N');
    // A column name cannot be a bound parameter, so it is joined into the SQL; it can only be one
    // of these two literals.
    const QString campo = nacional ? u"grupon"_s : u"grupor"_s;
    // Regional rows without a group join zone "1": members 5 (null), 5 ("1") and 7 ("1") make one
    // zone of 2. National ones form a zone with an empty name.
    const QString sinValor = nacional ? QString() : u"1"_s;
    db::Recordset rs = pal.openRecordset(
        u"select socio, "_s + campo + u" as grupo from coldeta where codigo = ? order by "_s +
            campo + u", socio"_s,
        {codigo});
    // Groups in the order the rows come, each member once (licences compared as stored).
    QList<QString> orden;
    // The hash has no order of its own, so orden remembers when each zone first appeared.
    QHash<QString, QSet<QString>> socios;
    for (; !rs.eof(); rs.moveNext()) {
        const QVariant g = rs.value(u"grupo"_s);
        QString zona = vb::Trim(g.toString());
        if (g.isNull() || zona.isEmpty()) {
            zona = sinValor;
        }
        auto it = socios.find(zona);
        if (it == socios.end()) {
            orden << zona;
            it = socios.insert(zona, {});
        }
        it->insert(rs.text(u"socio"_s));
    }
    for (const QString& z : orden) {
        const qsizetype n = socios.value(z).size();
        // Zones with fewer than nine distinct members get the asterisk: 8 is marked, 9 is not.
        filas.push_back({z, QString::number(n), n < 9 ? u"*"_s : u" "_s});
    }
    return filas;
}

} // namespace clasifgeneral
