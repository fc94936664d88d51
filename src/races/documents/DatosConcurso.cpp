/*
 * Reads one race from the season database pal, turns it into the texts of the window's boxes and
 * lists, and stages the two prints in tables of the report database informe. The lists join in
 * memory: members, clubs and club conditions are hashed under clave(), then the race's coldeta
 * rows are walked once and each looks up its partners. The prints start from an ImpresoDatos
 * filled by the caller but fetch the pigeons from coldeta again, grouped by member. Everything
 * they need from pal is read before the transaction on informe opens, and its commit comes after
 * the last row.
 */
#include "races/documents/DatosConcurso.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/entry/PalomasSocio.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace documentos {

namespace {

// A key as the engine finds it: letter case and trailing blanks aside.
QString clave(const QString& t) {
    // Leading blanks survive, so callers that want them ignored trim first. The result serves for
    // comparing and hashing and is never shown: "ab12 " and "AB12" both become "ab12".
    return vb::RTrim(t).toCaseFolded();
}

// Trims both ends and puts the code in capitals, so " ab1 " becomes "AB1". The queries that wrap
// their column in upper(rtrim()) depend on the parameter having this form.
QString codigoCarrera(const QString& codigo) {
    return vb::UCase(vb::Trim(codigo));
}

// The match is exact: a small letter or a padded one finds nothing and gives an empty name.
QString nombreDe(const QHash<QString, QString>& tabla, const QString& letra) {
    return tabla.value(letra);
}

// Numbers as the lists show them: a missing value empty.
QString formato(const QVariant& v, const QString& patron) {
    // Null and zero stay apart: with "0.00" a stored 0 shows as "0.00", a null as nothing.
    return v.isNull() ? QString() : vb::Format(db::numberOf(v), patron);
}

} // namespace

// The prints compare the race kind with the words "Nacional" and "Social" as spelled here, so a
// changed spelling must be changed in those comparisons too.
QString nombreClaseDatos(const QString& letra) {
    static const QHash<QString, QString> n{
        {u"N"_s, u"Nacional"_s},     {u"S"_s, u"Social"_s},     {u"F"_s, u"Federativo"_s},
        {u"R"_s, u"Rayon"_s},        {u"P"_s, u"Pichon"_s},     {u"A"_s, u"Regional"_s},
        {u"E"_s, u"Esposiciones"_s}, {u"I"_s, u"Interclubs"_s}, {u"M"_s, u"Internacional"_s}};
    return nombreDe(n, letra);
}

// The same letter means different things in the three tables: "P" is Pichon as a kind but P.Año as
// an age, so they can't be merged.
QString nombreEdadDatos(const QString& letra) {
    static const QHash<QString, QString> n{
        {u"A"_s, u"Adulto"_s}, {u"P"_s, u"P.A\u00f1o"_s}, {u"J"_s, u"Jovenes"_s}};
    return nombreDe(n, letra);
}

QString nombreModalidadDatos(const QString& mcampto) {
    static const QHash<QString, QString> n{{u"V"_s, u"Velocidad"_s}, {u"M"_s, u"Medio Fondo"_s},
                                           {u"F"_s, u"Fondo"_s},     {u"G"_s, u"Gran Fondo"_s},
                                           {u"J"_s, u"Jovenes"_s},   {u"P"_s, u"P.A\u00f1o"_s}};
    return nombreDe(n, mcampto);
}

// Fetches one row at most; its mere presence is the answer.
bool hayConcursosDatos(db::Database& pal) {
    db::Reader r = pal.read(u"select top 1 cocodigo from concurso"_s);
    return r.next();
}

std::optional<ConcursoDatos> concursoDatos(db::Database& pal, const QString& codigo) {
    // The column is folded in the query and the parameter by codigoCarrera, so both sides meet in
    // capitals without trailing blanks.
    db::Recordset rs =
        pal.openRecordset(u"select top 1 * from concurso where upper(rtrim(cocodigo)) = ?"_s,
                          {codigoCarrera(codigo)});
    if (rs.eof()) {
        return std::nullopt;
    }
    // Reads from the row the recordset stands on, so it may be used only after the eof test above.
    auto t = [&rs](const char16_t* campo) { return rs.text(QString::fromUtf16(campo)); };
    // A coordenada above zero selects that column together with cohuso; otherwise coordenadl is
    // shown and huso stays empty. The abscissa makes its own choice by testing coabcisa.
    const bool utm = rs.number(u"coordenada"_s) > 0;
    ConcursoDatos c{.nombre = t(u"conombre"),
                    .provincia = t(u"coprovincia"),
                    .fecha = t(u"cofecha"),
                    .suelta = t(u"cosuelta"),
                    .enceste = t(u"coenceste"),
                    .ordenada = utm ? t(u"coordenada") : t(u"coordenadl"),
                    .abscisa = rs.number(u"coabcisa"_s) > 0 ? t(u"coabcisa") : t(u"coabcisl"),
                    .huso = utm ? t(u"cohuso") : QString(),
                    .dias = t(u"codias"),
                    .amanecer = t(u"coamanecer"),
                    .atardecer = t(u"coatardecer"),
                    .clase = nombreClaseDatos(t(u"conasofe")),
                    .edad = nombreEdadDatos(t(u"coadujov")),
                    .modalidad = nombreModalidadDatos(t(u"mcampto"))};
    c.sector = flight::numeroSector(vb::Trim(t(u"nsector")));
    return c;
}

// ---- The member list

QList<FilaDatos> sociosConcurso(db::Database& pal, const EntradaSociosDatos& e) {
    entrada::prepararIndices(pal);
    const QString codigo = codigoCarrera(e.codigo);
    QList<FilaDatos> lista;
    // Without a code there is no race to look for, and the reads below are skipped.
    if (codigo.isEmpty()) {
        return lista;
    }
    struct Miembro {
        QString nombre, reloj, nreloj;
        flight::SocioGrupos grupos;
    };
    QHash<QString, Miembro> miembros;
    // The four leading columns fix the positions read here; adding one also moves the group
    // columns in the row handed to leerSocioGrupos.
    for (db::Reader r = pal.read(u"select slicencia, snombre, reloj, snreloj, "_s +
                                 flight::columnasSocioGrupos() + u" from socios"_s);
         r.next();) {
        // The first row of a repeated licence wins and later ones are ignored.
        if (const QString k = clave(r.text(0)); !miembros.contains(k)) {
            miembros.insert(
                k, Miembro{r.text(1), vb::Trim(r.text(2)), r.text(3), flight::leerSocioGrupos(r)});
        }
    }
    QHash<QString, QString> zonas;
    for (db::Reader r = pal.read(u"select ccodigo, czona from club"_s); r.next();) {
        if (const QString k = clave(vb::Trim(r.text(0))); !zonas.contains(k)) {
            zonas.insert(k, r.text(1));
        }
    }
    // Each club's pctice and pcrema for this race, which end up in columns 6 and 7 of the member
    // line.
    QHash<QString, std::pair<QString, QString>> condiciones;
    for (db::Reader r = pal.read(
             u"select pcclub, pctice, pcrema from palclub where upper(rtrim(pcccodigo)) = ?"_s,
             {codigo});
         r.next();) {
        if (const QString k = clave(vb::Trim(r.text(0))); !condiciones.contains(k)) {
            condiciones.insert(k, {r.text(1), r.text(2)});
        }
    }
    const QString letra = vb::UCase(vb::Left(e.clase, 1));
    const bool nacional = letra == u"N"_s;
    // Decides where the zone after the group comes from: the club's czona when zczs is empty or
    // "N", the member's own zonas for any other value.
    const bool zonaClub = e.zczs.isEmpty() || e.zczs == u"N"_s;

    QString sql = u"select socio, mcampto, desviacion1, palenv, palreg, distancia, apertura "
                  u"from coldeta where codigo = ?"_s;
    db::Params params{codigo};
    // The filter tests the club stored in the pigeon row, while the club shown on the line is the
    // member's sclub from socios.
    if (e.club) {
        sql += u" and club = ?"_s;
        params << vb::Trim(*e.club);
    }
    // The loop below recognises a member by adjacent rows, so the sort by socio is essential. The
    // rowid settles which row comes first and therefore supplies the line's deviation, counts and
    // distance.
    sql += u" order by socio, rowid"_s;
    int cuenta = 0;
    QString anterior;
    // Completes the newest line with what is known only once its member's rows have ended: the row
    // count and the last opening. With three rows for A and then one for B, A's column 10 gets "3"
    // when B's row arrives. On an empty list it does nothing, which covers the first member.
    auto cerrar = [&](const QString& apertura) {
        if (!lista.isEmpty()) {
            QStringList& c = lista.last().columnas;
            c[10] = QString::number(cuenta);
            c[11] = apertura.isEmpty() ? u" "_s : apertura;
        }
    };
    QString ultimaApertura;
    for (db::Reader r = pal.read(sql, params); r.next();) {
        const QString licencia = r.text(0);
        // Licences that differ in letter case or trailing blanks count as the same member when
        // their rows are adjacent.
        if (!lista.isEmpty() && clave(licencia) == anterior) {
            ++cuenta;
            // Each further row overwrites the opening, even with an empty one, so the last row's
            // value is what gets shown.
            ultimaApertura = r.text(6);
            continue;
        }
        // Must come before the counters are reset and the new line is appended, because it writes
        // the old counters into the last line.
        cerrar(ultimaApertura);
        anterior = clave(licencia);
        cuenta = 1;
        ultimaApertura = r.text(6);
        QString clase = r.text(1);
        // The group lookup treats P and J as V. The changed letter goes no further than that
        // lookup.
        if (clase == u"P"_s || clase == u"J"_s) {
            clase = u"V"_s;
        }
        // The star needs both a national race and a licence that starts with R in either case.
        const QString marca =
            nacional && vb::UCase(vb::Left(licencia, 1)) == u"R"_s ? u"*"_s : u" "_s;
        QString nombre, club, reloj, nreloj, grupo;
        // A licence missing from socios still gets its line, with name, club, clocks and group
        // empty.
        if (const auto m = miembros.constFind(clave(licencia)); m != miembros.cend()) {
            nombre = m->nombre;
            club = m->grupos.sclub;
            reloj = m->reloj;
            nreloj = m->nreloj;
            QString zona;
            // The zone stays empty when the member's club has no row in the club table, whichever
            // source zonaClub chose.
            if (const auto z = zonas.constFind(clave(vb::Trim(club))); z != zonas.cend()) {
                zona = zonaClub ? *z : m->grupos.zonas;
            }
            const auto campo = flight::campoGrupoListado(
                flight::ReglaListado::DatosConcurso,
                {.letra = letra, .ano = e.ano, .mcampto = clase, .sector = e.sector});
            // Group and zone are joined without a separator: group "2" and zone "B" give "2B".
            // When no group column applies, the zone stands alone.
            grupo =
                (campo ? vb::Trim(m->grupos.sets[campo->conjunto][campo->familia]) : QString()) +
                zona;
        }
        // Decimals are cut, not rounded: 312456.9 shows as "312456". A null distance shows empty.
        const QVariant d = r.value(5);
        const auto pc = condiciones.value(clave(vb::Trim(club)));
        // The order is the list's column order. The two empty strings are columns 10 and 11, which
        // cerrar fills by index, so inserting a column before them means changing those indexes.
        lista << FilaDatos{
            licencia,
            {licencia, nombre, r.text(2), r.text(3), r.text(4),
             d.isNull() ? QString()
                        : QString::number(static_cast<qint64>(vb::Fix(db::numberOf(d)))),
             pc.first, pc.second, club, marca, QString(), QString(), reloj, nreloj, grupo}};
    }
    // No further row closes the last member, so it is done here; with no rows at all the call has
    // no effect.
    cerrar(ultimaApertura);
    return lista;
}

// ---- The pigeon list

namespace {

// The clause begins with a blank because it is appended straight to a where condition. Callers
// pass their own entry order; the arrival order is common to them, with rowid last so that ties
// keep a fixed order.
QString ordenDe(Orden orden, const QString& introduccion) {
    return orden == Orden::Introduccion ? introduccion : u" order by velocidad desc, dia, rowid"_s;
}

} // namespace

PalomasDatos palomasConcurso(db::Database& pal, const EntradaPalomasDatos& e) {
    PalomasDatos p;
    const QString letra = vb::UCase(vb::Left(e.clase, 1));
    const bool nacional = letra == u"N"_s;
    // Depends on season, race kind and licence but not on the pigeon, so every row of the list
    // carries the same mark.
    const bool marcaA =
        e.ano > 2010 && nacional && vb::UCase(vb::Left(vb::Trim(e.licencia), 1)) == u"R"_s;
    // Val takes the leading number of the box; an empty box counts as 0, and then any row with a
    // positive day is past the end.
    const double dias = vb::Val(e.dias);
    for (db::Reader r = pal.read(
             u"select Ord, pais, anilla, comprobacion, dia, desigc, desid, macom, Norva, tireal, "
             u"velocidad, coeficiente, veinte, rosor, cesta from coldeta "
             u"where codigo = ? and socio = ?"_s +
                 ordenDe(e.orden, u" order by carrera, rowid"_s),
             {codigoCarrera(e.codigo), vb::Trim(e.licencia)});
         r.next();) {
        const QString ord = r.text(0);
        // A blank Ord counts as 1; otherwise its leading number is used without decimals. The
        // result is both the row's key and its first column.
        const QString numero =
            vb::Trim(ord).isEmpty() ? u"1"_s : QString::number(static_cast<qint64>(vb::Val(ord)));
        const QString dia = r.text(4);
        // With "2" in the days box, a row of day 3 is counted and a row of day 2 is not. Rows
        // without a day are left out of the count, and counted rows still appear in the list.
        if (!vb::Trim(dia).isEmpty() && vb::Val(dia) > dias) {
            ++p.fuera;
        }
        const QString cesta = r.text(14);
        // Two columns depend on the race: the designation is desigc for Brezalia outside national
        // races and desid elsewhere, and the coefficient is filled only for seasons before 2014.
        p.filas << FilaDatos{
            numero,
            {numero, vb::Trim(r.text(1)), r.text(2), r.text(3), dia.isEmpty() ? u" "_s : dia,
             !nacional && e.brezalia ? r.text(5) : r.text(6), r.text(7), r.text(8),
             formato(r.value(9), u"0.00"_s), formato(r.value(10), u"0.0000"_s),
             e.ano < 2014 ? formato(r.value(11), u"0.0000"_s) : u" "_s, r.text(12),
             flight::sinLlegada(r.text(3)) ? u"*"_s : u" "_s, marcaA ? u"*"_s : u" "_s, r.text(13),
             cesta.isEmpty() ? u" "_s : cesta}};
    }
    return p;
}

// ---- Prints

QString marcaLectura(const QString& macom, const QString& norva) {
    // The result has five characters in every case, so the marks line up in print. "1" and "2"
    // give "1 , 2", "1" alone is padded with four blanks, and "2" alone stands in fourth place.
    // Longer marks are cut.
    const QString m = vb::Trim(macom);
    const QString n = vb::Trim(norva);
    QString r;
    if (!m.isEmpty() && !n.isEmpty()) {
        r = m + u" , "_s + n;
    } else if (!m.isEmpty()) {
        r = m;
    } else if (!n.isEmpty()) {
        r = u"   "_s + n;
    }
    return vb::LSet(r, 5);
}

namespace {

// The three figures stay as variants so that a null can still be told from zero when they are
// formatted.
struct Paloma {
    QString ord, anilla, rosor, comprobacion, dia, desid, macom, norva;
    QVariant velocidad, coeficiente, tireal;
};

// The race's pigeon rows in one read, by member, each member's in the order
// asked.
QHash<QString, QList<Paloma>> palomasPorSocio(db::Database& pal, const QString& codigo,
                                              const QString& orden) {
    entrada::prepararIndices(pal);
    QHash<QString, QList<Paloma>> porSocio;
    for (db::Reader r =
             pal.read(u"select socio, Ord, anilla, rosor, comprobacion, dia, desid, macom, Norva, "
                      u"velocidad, coeficiente, tireal from coldeta where codigo = ?"_s +
                          orden,
                      {codigoCarrera(codigo)});
         r.next();) {
        // Appending keeps the order of the query, so a sort over the whole race also holds inside
        // each member's list.
        porSocio[clave(vb::Trim(r.text(0)))]
            << Paloma{r.text(1), r.text(2), r.text(3),  r.text(4),   r.text(5),  r.text(6),
                      r.text(7), r.text(8), r.value(9), r.value(10), r.value(11)};
    }
    return porSocio;
}

struct Miembro {
    QString licnac;
};

QHash<QString, QString> licenciasNacionales(db::Database& pal) {
    QHash<QString, QString> m;
    for (db::Reader r = pal.read(u"select slicencia, licnac from socios"_s); r.next();) {
        if (const QString k = clave(r.text(0)); !m.contains(k)) {
            m.insert(k, r.text(1));
        }
    }
    return m;
}

// campo goes into the statement as text, since a column name can't be bound; it must be a column
// name fixed in the code, as both callers pass.
QHash<QString, QString> clubes(db::Database& pal, const QString& campo) {
    QHash<QString, QString> m;
    for (db::Reader r = pal.read(u"select ccodigo, "_s + campo + u" from club"_s); r.next();) {
        if (const QString k = clave(vb::Trim(r.text(0))); !m.contains(k)) {
            m.insert(k, r.text(1));
        }
    }
    return m;
}

// A QVariantMap gives keys and values in the same ascending key order, which is what pairs each
// column with its value. The brackets let names such as año through.
void insertar(db::Database& informe, const QString& tabla, const QVariantMap& fila) {
    QStringList marcas(fila.size(), u"?"_s);
    QStringList columnas;
    for (const QString& k : fila.keys()) {
        columnas << u'[' + k + u']';
    }
    informe.execute(u"insert into "_s + tabla + u" ("_s + columnas.join(u',') + u") values ("_s +
                        marcas.join(u',') + u')',
                    fila.values());
}

// The licence a print shows: the national one (or a blank) in a national race.
QString licenciaImpresa(const ImpresoDatos& v, const QHash<QString, QString>& licnac,
                        const QString& licencia) {
    // The test is on the full kind name from the box, not its letter. Other kinds get the club
    // licence padded or cut to ten characters.
    if (v.clase == u"Nacional"_s) {
        const QString n = licnac.value(clave(licencia));
        return n.isEmpty() ? u" "_s : n;
    }
    return vb::LSet(licencia, 10);
}

// A null becomes a field of blanks of the full width; 12.5 with "0.0000" and width 10 becomes
// "12.5000" and three blanks.
QString fijo(const QVariant& v, const QString& patron, int ancho) {
    return vb::LSet(formato(v, patron), ancho);
}

} // namespace

void escribirDatosConcurso(db::Database& informe, db::Database& pal, const ImpresoDatos& v) {
    const QHash<QString, QString> licnac = licenciasNacionales(pal);
    const QHash<QString, QString> abreviados = clubes(pal, u"cnombrea"_s);
    const QHash<QString, QList<Paloma>> palomas =
        palomasPorSocio(pal, v.codigo, ordenDe(v.orden, u" order by carrera, rowid"_s));
    const bool social = v.clase == u"Social"_s;
    QString fecha;
    // A blank or unreadable date leaves fecha empty, and the column is then left out of the insert
    // altogether.
    if (!vb::Trim(v.fecha).isEmpty() && vb::IsDate(v.fecha)) {
        fecha = vb::Format(vb::CDate(v.fecha), u"dd/mm/yy"_s);
    }
    // A coordinate at full precision is staged with the decimals its column holds.
    const db::TableDef datosconc = informe.tableDef(u"datosconc"_s);
    const QString ordenada = vb::CStrEnAncho(v.ordenada, datosconc.field(u"ordenada"_s).size);
    const QString abscisa = vb::CStrEnAncho(v.abscisa, datosconc.field(u"abscisa"_s).size);
    // The delete belongs to the same transaction as the inserts, so a failure halfway keeps the
    // previous contents.
    db::Transaction t(informe);
    informe.execute(u"delete from datosconc"_s);
    for (const SocioDatos& s : v.socios) {
        const QString licencia = vb::Trim(s.licencia);
        // A member without rows in the race adds nothing to the sheet, as there is one row per
        // pigeon.
        const QList<Paloma> filas = palomas.value(clave(licencia));
        if (filas.isEmpty()) {
            continue;
        }
        // Holds the race's and member's values, common to all his rows. The pigeon loop overwrites
        // its own keys in this same map, setting every one of them on each turn so that nothing
        // carries over from the pigeon before.
        QVariantMap fila{{u"adujov"_s, vb::UCase(v.edad)},
                         {u"nasofe"_s, vb::UCase(v.clase)},
                         {u"cconcurso"_s, vb::UCase(v.codigo)},
                         {u"concurso"_s, v.nombre},
                         {u"ordenada"_s, ordenada},
                         {u"abscisa"_s, abscisa},
                         {u"huso"_s, v.huso},
                         {u"amanecer"_s, v.amanecer},
                         {u"atardecer"_s, v.atardecer},
                         {u"dias"_s, v.dias},
                         {u"tcesta"_s, vb::LSet(s.tcesta, 5)},
                         {u"Hrm"_s, vb::LSet(s.hrm, 5)},
                         {u"desv"_s, s.desv},
                         {u"palenv"_s, vb::LSet(s.p, 3)},
                         {u"distancia"_s, vb::LSet(s.dista, 10)},
                         {u"lsocio"_s, licenciaImpresa(v, licnac, licencia)},
                         {u"socio"_s, vb::LSet(s.nombre, 30)},
                         {u"provincia"_s, v.provincia.isEmpty() ? u" "_s : v.provincia},
                         {u"club"_s, abreviados.value(clave(vb::Trim(s.club)))}};
        if (!fecha.isEmpty()) {
            fila.insert(u"fecha"_s, fecha);
        }
        // Numbering starts at the first row's Ord and then counts up without looking at the
        // others: a first Ord of "5" gives 5, 6, 7. A blank one starts at 1.
        const QString primero = vb::Trim(filas.first().ord);
        qint64 orden = primero.isEmpty() ? 1 : static_cast<qint64>(vb::Val(primero));
        for (const Paloma& p : filas) {
            const bool llegada = !flight::sinLlegada(p.comprobacion);
            // A longer ring stays whole: the column holds it.
            fila.insert(u"Anilla"_s, p.anilla.size() >= 12 ? p.anilla : vb::LSet(p.anilla, 12));
            fila.insert(u"a\u00f1o"_s, vb::LSet(vb::Left(p.anilla, 2), 2));
            fila.insert(u"rosor"_s, vb::LSet(p.rosor, 15));
            fila.insert(u"orden"_s, orden++);
            // Without an arrival the time is eleven blanks and the day a single one, whatever the
            // row holds.
            fila.insert(u"hora"_s, vb::LSet(llegada ? vb::Trim(p.comprobacion) : QString(), 11));
            fila.insert(u"dia"_s, llegada ? vb::LSet(p.dia, 2) : u" "_s);
            fila.insert(u"desid"_s, vb::LSet(p.desid, 1));
            // Both designation marks are printed for social races alone; other kinds get a blank.
            fila.insert(u"desigs"_s, social ? vb::LSet(p.macom, 1) : u" "_s);
            fila.insert(u"desigsN"_s, social ? vb::LSet(p.norva, 1) : u" "_s);
            fila.insert(u"velocidad"_s, fijo(p.velocidad, u"0.0000"_s, 10));
            fila.insert(u"coef"_s, fijo(p.coeficiente, u"0.0000"_s, 10));
            fila.insert(u"treal"_s, fijo(p.tireal, u"0.00"_s, 10));
            insertar(informe, u"datosconc"_s, fila);
        }
    }
    t.commit();
}

void escribirEncestesLectura(db::Database& informe, db::Database& pal, const ImpresoDatos& v) {
    const QHash<QString, QString> licnac = licenciasNacionales(pal);
    const QHash<QString, QString> nombres = clubes(pal, u"cnombre"_s);
    const QHash<QString, QList<Paloma>> palomas =
        palomasPorSocio(pal, v.codigo, ordenDe(v.orden, u" order by anilla, rowid"_s));
    const bool social = v.clase == u"Social"_s;
    db::Transaction t(informe);
    informe.execute(u"delete from enceste"_s);
    for (const SocioDatos& s : v.socios) {
        // Unlike the race data sheet, this one takes ticked members only.
        if (!s.marcado) {
            continue;
        }
        const QString licencia = vb::Trim(s.licencia);
        QVariantMap fila{{u"federacion"_s, QString::fromUtf16(kTituloLectura)},
                         {u"nasofe"_s, vb::UCase(v.clase)},
                         {u"cconcurso"_s, vb::UCase(v.codigo)},
                         {u"concurso"_s, v.nombre},
                         {u"modalidad"_s, vb::Trim(v.modalidad)},
                         {u"palenv"_s, static_cast<qint64>(vb::Val(s.p))},
                         {u"distancia"_s, vb::Trim(vb::LSet(s.dista, 10))},
                         {u"lsocio"_s, licenciaImpresa(v, licnac, licencia)},
                         {u"socio"_s, vb::LSet(s.nombre, 30)},
                         {u"provincia"_s, v.provincia.isEmpty() ? u" "_s : v.provincia},
                         {u"club"_s, nombres.value(clave(vb::Trim(s.club)))},
                         {u"reloj"_s, vb::Trim(s.reloj)},
                         {u"nreloj"_s, vb::Trim(s.nreloj)},
                         {u"enceste"_s, v.enceste}};
        // Numbering restarts at 1 for each member and ignores the stored Ord.
        qint64 orden = 0;
        for (const Paloma& p : palomas.value(clave(licencia))) {
            // Cut at fixed places below: "14:05:33" gives "14", "05" and "33". Without an arrival
            // c is empty, so the three parts and the day come out blank.
            const QString c =
                flight::sinLlegada(p.comprobacion) ? QString() : vb::LSet(p.comprobacion, 8);
            // The ring is split in two: "23-1234567" prints "1234567" from its fourth character
            // on, and "23" as the year.
            fila.insert(u"Anilla"_s, vb::LSet(vb::Mid(p.anilla, 4, 8), 12));
            fila.insert(u"a\u00f1o"_s, vb::LSet(vb::Left(p.anilla, 2), 2));
            fila.insert(u"rosor"_s, vb::LSet(p.rosor, 15));
            fila.insert(u"orden"_s, ++orden);
            fila.insert(u"hora"_s, vb::LSet(vb::Mid(c, 1, 2), 2));
            fila.insert(u"min"_s, vb::LSet(vb::Mid(c, 4, 2), 2));
            fila.insert(u"seg"_s, vb::LSet(vb::Mid(c, 7, 2), 2));
            fila.insert(u"dia"_s, c.isEmpty() ? u" "_s : vb::LSet(p.dia, 2));
            fila.insert(u"desig"_s,
                        social ? marcaLectura(p.macom, p.norva) : vb::LSet(QString(), 5));
            insertar(informe, u"enceste"_s, fila);
        }
    }
    t.commit();
}

} // namespace documentos
