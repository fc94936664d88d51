/*
 * Goes through the chosen members in one transaction, rewriting each row and noting the licences
 * that lose their letter. Clubs, held licences and pigeon counts are loaded into hashes first, so
 * the loop needs no query per member; the last two are kept in step as licences move. Rows that
 * name a moved licence are changed only after the loop, by moverTodas, so until then the loop
 * translates old licences through `movidas`. The commit comes last.
 */
#include "masterdata/members/ActualizarSocios.h"

#include "masterdata/members/Ajustes.h"
#include "masterdata/members/CalculosSocio.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace socios {

namespace {

// What the loop needs of a club. A code not found gives both fields empty: the licence then keeps
// its letter and a missing zone stays blank.
struct Club {
    QString tipo, zona;
};

// Codes and licences compare as the database does: letter case aside.
QString clave(const QString& t) {
    // Blanks at both ends go too: " a305" and "A305" give the same key.
    return vb::UCase(t.trimmed());
}

bool nulo(const QVariant& v) {
    return v.isNull() || !v.isValid();
}

// "12B" gives "12", "02" gives "2", and text that begins with no number gives "0".
QString numeroTexto(const QString& t) {
    return vb::CStr(vb::Val(t));
}

// A sector field: `base` when it has no value or is "0" (or, for the fields
// that say so, empty text), else the number it begins with.
QString sector(const QVariant& v, const QString& base, bool vacioFalta) {
    // Without `vacioFalta` an empty text is read as a number and gives "0"; null and "0" still
    // take `base`.
    const QString t = v.toString();
    if (nulo(v) || t == u"0"_s || (vacioFalta && t.isEmpty())) {
        return base;
    }
    return numeroTexto(t);
}

// Only a club type beginning with N qualifies, and a numeric licence is left alone. "A305" and
// "A-305" both become "305", while "AB12" loses one letter and becomes "B12". "A" alone becomes
// empty, which the caller refuses.
QString nuevaLicencia(const QString& lic, bool federacion, const QString& tipoClub) {
    if (!federacion || !tipoClub.startsWith(u'N') || vb::IsNumeric(lic)) {
        return lic;
    }
    return vb::Mid(lic, 2, 1) == u"-"_s ? vb::Mid(lic, 3) : vb::Mid(lic, 2);
}

// A licence that loses its letter, and what its pigeons take with it.
struct Movimiento {
    // `pareja` is the partner's licence as stored before the moves, or empty outside a tandem; the
    // last step of moverTodas renames it when the partner moves too.
    QString anterior, nueva, nombre, licreg, licnac, pareja;
};

// The rows that name the moved licences take the new ones: one statement per
// table over a temporary table of the moves, the same comparisons as the
// licence change (an owner as stored, a partner's licence without blanks).
void moverTodas(db::Database& pal, const QList<Movimiento>& movs) {
    if (movs.isEmpty()) {
        return;
    }
    const QString tabla = u"tirsel_licencias_movidas"_s;
    db::TableDef def = pal.createTableDef(tabla);
    for (const QString& c :
         {u"anterior"_s, u"nueva"_s, u"nombre"_s, u"licreg"_s, u"licnac"_s, u"pareja"_s}) {
        def.appendField(c, db::FieldType::Text, 255);
    }
    pal.createTemporaryTable(def);
    try {
        for (const Movimiento& m : movs) {
            pal.execute(u"insert into tirsel_licencias_movidas (anterior, nueva, nombre, licreg, "
                        u"licnac, pareja) values (?, ?, ?, ?, ?, ?)"_s,
                        {m.anterior, m.nueva, m.nombre, m.licreg, m.licnac, m.pareja});
        }
        // Subqueries rather than a join: a join may skip rows whose text
        // differs only in trailing blanks, which the comparison counts equal.
        const auto mover = [&pal](const QString& tabla, const QStringList& columnas,
                                  const QString& clave) {
            QStringList sets;
            for (const QString& c : columnas) {
                // Each entry is "column=field of the move": "socio=nueva" for coldeta becomes
                // socio = (select m.nueva ... where m.anterior = coldeta.socio).
                const QStringList par = c.split(u'=');
                sets
                    << u"%1 = (select m.%2 from tirsel_licencias_movidas m where m.anterior = %3)"_s
                           .arg(par.first(), par.last(), clave);
            }
            // The where clause is essential: for a row whose licence did not move the subquery
            // finds nothing, and the column would be set to null.
            pal.execute(u"update %1 set %2 where %3 in (select anterior from "
                        u"tirsel_licencias_movidas)"_s.arg(tabla, sets.join(u", "_s), clave));
        };
        // All owners are replaced in a single statement. With the moves A5 to 5 and BA5 to A5, the
        // pigeons of BA5 stop at A5 and are not carried on to 5.
        mover(u"paloma"_s,
              {u"psocio=nueva"_s, u"psnombre=nombre"_s, u"plicreg=licreg"_s, u"plicnac=licnac"_s,
               u"psocio2=pareja"_s},
              u"paloma.psocio"_s);
        mover(u"coldeta"_s, {u"socio=nueva"_s}, u"coldeta.socio"_s);
        mover(u"anisoci"_s, {u"socio=nueva"_s}, u"anisoci.socio"_s);
        // The pair keeps naming each other.
        mover(u"socios"_s, {u"liccon2=nueva"_s}, u"trim(socios.liccon2)"_s);
        // The loop writes slitanden just for members that move; this reaches the others, including
        // partners outside the query.
        mover(u"socios"_s, {u"slitanden=nueva"_s}, u"trim(socios.slitanden)"_s);
        // Has to follow the first step, which writes the partner's old licence into psocio2.
        mover(u"paloma"_s, {u"psocio2=nueva"_s}, u"trim(paloma.psocio2)"_s);
    } catch (...) {
        // The temporary table goes on failure too, and the error is passed on so that the caller
        // never reaches its commit.
        pal.dropTemporaryTable(tabla);
        throw;
    }
    pal.dropTemporaryTable(tabla);
}

} // namespace

ResultadoActualizacion actualizarSocios(db::Database& pal, const QString& where,
                                        const QList<QVariant>& valores,
                                        const OpcionesActualizacion& op, const vb::Clock& reloj,
                                        const std::function<void(int)>& avance) {
    ResultadoActualizacion res;
    const QString mascara = mascaraVacia();
    db::Transaction t(pal);
    QHash<QString, Club> clubes;
    for (auto rs = pal.openRecordset(u"select ccodigo, ntipo, czona from club order by ccodigo"_s);
         !rs.eof(); rs.moveNext()) {
        const QString k = clave(rs.text(u"ccodigo"_s));
        // When two codes share a key the first in code order is kept.
        if (!clubes.contains(k)) {
            clubes.insert(k, {rs.text(u"ntipo"_s), rs.text(u"czona"_s).trimmed()});
        }
    }
    QSet<QString> tenidas;
    for (auto rs = pal.openRecordset(u"select slicencia from socios"_s); !rs.eof(); rs.moveNext()) {
        // Every member's licence is loaded, not just those of the query, so a clash with a member
        // outside it is noticed.
        tenidas.insert(clave(rs.text(u"slicencia"_s)));
    }
    // One grouped count of the pigeons by owner.
    QHash<QString, qint64> palomas;
    for (auto rs = pal.openRecordset(
             u"select trim(psocio) as l, count(*) as n from paloma group by trim(psocio)"_s);
         !rs.eof(); rs.moveNext()) {
        // The query groups by trimmed text; groups that still differ in letter case are added
        // together here.
        palomas[clave(rs.text(u"l"_s))] += qint64(rs.number(u"n"_s));
    }

    // The licences moved so far, and a stored licence as it stands once
    // the moves before it are carried to the rows that name it.
    QList<Movimiento> movs;
    QHash<QString, QString> movidas;
    const auto actual = [&movidas](const QString& v) {
        const auto it = movidas.constFind(clave(v));
        return it == movidas.cend() ? v : *it;
    };

    // `where` becomes part of the SQL text, and its parameters take `valores` in order.
    auto rs = pal.openRecordset(
        u"select * from socios"_s + (where.isEmpty() ? QString() : u" where "_s + where), valores);
    for (; !rs.eof(); rs.moveNext()) {
        const QString lic = rs.text(u"slicencia"_s).trimmed();
        const QString codigo = rs.text(u"sclub"_s).trimmed();
        const Club club = clubes.value(clave(codigo));
        QString nueva = nuevaLicencia(lic, op.federacion, club.tipo);
        QString recorded = actual(rs.text(u"slitanden"_s));
        if (nueva != lic) {
            // An empty or held result is refused. Setting `nueva` back to `lic` makes the rest of
            // the loop treat the member as not moved.
            if (nueva.trimmed().isEmpty() || tenidas.contains(clave(nueva))) {
                res.noCambiadas << lic + u" -> "_s + nueva;
                nueva = lic;
            } else {
                const bool tanden = rs.text(u"standen"_s) == u"Si"_s;
                movs.append({lic, nueva, rs.text(u"snombre"_s).trimmed(),
                             rs.text(u"licreg"_s).trimmed(), rs.text(u"licnac"_s).trimmed(),
                             tanden ? rs.text(u"liccon2"_s).trimmed() : QString()});
                movidas.insert(clave(lic), nueva);
                // The old licence becomes free at once, so a later member may take it: after A5
                // moves to 5, BA5 can become A5.
                tenidas.remove(clave(lic));
                tenidas.insert(clave(nueva));
                // The right side of += is evaluated first, so the old entry is already gone when
                // the new one is looked up. The census below then finds the pigeons under the new
                // licence.
                palomas[clave(nueva)] += palomas.take(clave(lic));
                // `recorded` was translated before this move entered `movidas`, so a member whose
                // slitanden names itself is handled here.
                if (recorded.trimmed() == lic) {
                    recorded = nueva;
                }
            }
        }
        rs.edit();
        if (nueva != lic) {
            rs.setValue(u"slicencia"_s, nueva);
            rs.setValue(u"slitanden"_s, recorded);
        }
        // Sectors.
        const bool desde2022 = op.ano > 2021;
        for (const QString& nivel : {u"n"_s, u"r"_s, u"s"_s}) {
            const QString base = u"grupo"_s + nivel;
            const bool social = nivel == u"s"_s;
            // Before 2022, grupon "3" with gruponF null and gruponGF "0" gives "3" in all three.
            // From 2022 the first field is always "1" and is the base for the other two, which
            // keep a value of their own such as "2".
            const QString s1 = desde2022 ? u"1"_s : sector(rs.value(base), u"1"_s, social);
            rs.setValue(base, s1);
            rs.setValue(base + u'F', sector(rs.value(base + u'F'), s1, false));
            rs.setValue(base + u"GF"_s, sector(rs.value(base + u"GF"_s), s1, social));
        }
        rs.setValue(u"sclub"_s, codigo);
        const QVariant zona = rs.value(u"ZonaS"_s);
        // A zone of the member's own is kept; the club's zone fills a blank one only.
        if (nulo(zona) || zona.toString().trimmed().isEmpty()) {
            rs.setValue(u"ZonaS"_s, club.zona);
        }
        if (op.ano > 2016) {
            const std::pair<const char16_t*, const char16_t*> loft[] = {
                {u"callep", u"sdomicilio"},
                {u"poblap", u"spoblacion"},
                {u"codpostp", u"scodpostal"},
                {u"provinp", u"sprovincia"}};
            // Each loft field is filled separately from the matching address field, and only when
            // null or empty; text made of blanks counts as filled.
            for (const auto& [l, p] : loft) {
                const QVariant v = rs.value(QString::fromUtf16(l));
                if (nulo(v) || v.toString().isEmpty()) {
                    rs.setValue(QString::fromUtf16(l), rs.value(QString::fromUtf16(p)));
                }
            }
        }
        if (nulo(rs.value(u"liccon2"_s))) {
            rs.setValue(u"liccon2"_s, QString());
        }
        const QVariant nombre = rs.value(u"nombre"_s);
        const QVariant apellidos = rs.value(u"apellidos"_s);
        // With neither a given name nor a first surname, snombre stays as it is.
        if (!nombre.toString().isEmpty() || !apellidos.toString().isEmpty()) {
            const QString completo = socios::nombreCompleto(
                op.nombre, nombre.toString(), apellidos.toString(), rs.text(u"apellidos2"_s));
            // The name's column holds 50 characters.
            rs.setValue(u"snombre"_s, completo.left(50));
        }
        const QVariant alta = rs.value(u"santiguedad"_s);
        if (nulo(alta) || alta.toString().trimmed().isEmpty()) {
            rs.setValue(u"santiguedad"_s, mascara);
        }
        QVariant fnac = rs.value(u"fnac"_s);
        // "05.03.1990" becomes "05/03/1990". The local value changes with the column because the
        // age below is worked out from it.
        if (!nulo(fnac) && vb::Mid(fnac.toString(), 3, 1) == u"."_s) {
            fnac = fnac.toString().replace(u'.', u'/');
            rs.setValue(u"fnac"_s, fnac);
        }
        // No birth date means "Adulto". Otherwise the age decides, and when the rule returns no
        // category the stored one stays.
        if (nulo(fnac) || fnac.toString().trimmed().isEmpty() || fnac.toString() == mascara) {
            rs.setValue(u"fnac"_s, mascara);
            rs.setValue(u"scategoria"_s, u"Adulto"_s);
        } else if (const auto cat = categoriaPorEdad(Calcular_Edad(fnac, reloj, true),
                                                     ReglaCategoria::Actualizacion)) {
            rs.setValue(u"scategoria"_s, *cat);
        }
        const QVariant tanden = rs.value(u"standen"_s);
        if (nulo(tanden) || tanden.toString() == u"  "_s) {
            rs.setValue(u"standen"_s, u"No"_s);
        }
        for (const QString& c : {u"stipo1"_s, u"stipo2"_s, u"stipo3"_s, u"stipo4"_s}) {
            if (nulo(rs.value(c))) {
                rs.setValue(c, QString());
            }
        }
        // standen is read again because it may just have been set to "No". A tandem is counted
        // under the licence in slitanden. If that partner moves later in the loop, both slitanden
        // and the count still carry the old licence here, so they match either way.
        const QString censo =
            rs.value(u"standen"_s).toString() == u"Si"_s ? recorded.trimmed() : nueva;
        const qint64 n = palomas.value(clave(censo));
        rs.setValue(u"scenso"_s, n > 0 ? u"Si"_s : u"No"_s);
        rs.setValue(u"spaloma"_s, n);
        rs.update();
        ++res.socios;
        // An empty std::function would throw if called. The number passed starts at 1 and reports
        // rows written but not yet committed.
        if (avance) {
            avance(res.socios);
        }
    }
    // Runs before the commit, so the members and the rows that name them change together or not at
    // all.
    moverTodas(pal, movs);
    t.commit();
    return res;
}

} // namespace socios
