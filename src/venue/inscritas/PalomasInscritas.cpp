/*
 * Reads one race from the season and shapes it three ways: the race's own data, one line per
 * member and one line per pigeon; it also writes the report table for the print. All entries come
 * from coldeta through filasDe, and members, clubs and conditions are joined in memory by a key
 * that ignores case and trailing blanks. The print takes the members from listarSocios and reads
 * their pigeons again. It empties the report table and fills it inside one transaction.
 */
#include "venue/inscritas/PalomasInscritas.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace inscritas {

namespace {

// A key as the engine compares it: letter case and trailing blanks aside.
QString clave(const QString& t) {
    // "AB1  " and "ab1" give the same key, but leading blanks count, so callers that may have them
    // trim first.
    return vb::RTrim(t).toCaseFolded();
}

// Numbers in program notation; a missing value empty.
QString formato(const QVariant& v, const QString& patron) {
    return v.isNull() ? QString() : vb::Format(db::numberOf(v), patron);
}

// Pads with blanks on the right or cuts to the width: "AB" at 4 becomes "AB" and two blanks, and
// "ABCDE" at 4 becomes "ABCD".
QString fijo(const QString& v, int ancho) {
    return vb::LSet(v, ancho);
}

// `clase` is the word from palabraClase, not the stored letter; of those words "Nacional" alone
// begins with N. The case counts in both tests.
bool marcaR(const QString& clase, const QString& licencia) {
    return clase.startsWith(u'N') && licencia.startsWith(u'R');
}

struct Miembro {
    QString nombre, club, licnac;
};
QHash<QString, Miembro> miembros(db::Database& pal) {
    QHash<QString, Miembro> m;
    for (db::Reader r = pal.read(u"select slicencia, snombre, sclub, licnac from socios"_s);
         r.next();) {
        // The query sets no order, so of two members with the same key the one read first stays.
        if (const QString k = clave(r.text(0)); !m.contains(k)) {
            m.insert(k, {r.text(1), r.text(2), r.text(3)});
        }
    }
    return m;
}

// A row of the race as the lists and the print read it.
struct Fila {
    QString socio, pais, anilla, comprobacion, dia, desid, macom, norva, veinte, rosor, apertura;
    // Kept as variants so that a missing value can be told from a zero: formato prints nothing for
    // the first and "0.00" style digits for the second.
    QVariant tireal, velocidad, coeficiente, distancia, desviacion1, palenv, palreg;
};
// The position of each name is the index used in leerFila, texts at 0 to 10 and values at 11 to
// 17. A new column must be added here, there and in Fila at the same place.
constexpr char16_t kColumnas[] =
    u"socio, pais, anilla, comprobacion, dia, desid, macom, Norva, veinte, rosor, apertura, "
    u"tireal, velocidad, coeficiente, distancia, desviacion1, palenv, palreg";
Fila leerFila(const db::Reader& r) {
    return {r.text(0),   r.text(1),   r.text(2),   r.text(3),   r.text(4),   r.text(5),
            r.text(6),   r.text(7),   r.text(8),   r.text(9),   r.text(10),  r.value(11),
            r.value(12), r.value(13), r.value(14), r.value(15), r.value(16), r.value(17)};
}
// `donde` and `orden` are joined to the SQL as they are, so `orden` has to begin with a blank and
// the data belongs in `params`, one for each "?".
std::vector<Fila> filasDe(db::Database& pal, const QString& donde, const QString& orden,
                          const db::Params& params) {
    std::vector<Fila> f;
    for (db::Reader r = pal.read(u"select "_s + QString::fromUtf16(kColumnas) +
                                     u" from coldeta where "_s + donde + orden,
                                 params);
         r.next();) {
        f.push_back(leerFila(r));
    }
    return f;
}

} // namespace

QString palabraClase(const QString& conasofe) {
    static const QHash<QString, QString> n{{u"N"_s, u"Nacional"_s},    {u"S"_s, u"Social"_s},
                                           {u"F"_s, u"Federativo"_s},  {u"R"_s, u"Rayon"_s},
                                           {u"P"_s, u"Pichon"_s},      {u"A"_s, u"Regional"_s},
                                           {u"E"_s, u"Esposiciones"_s}};
    // A letter not in the table, a small one included, gives an empty word, and the tests on
    // "Nacional" and "Social" are then false.
    return n.value(conasofe);
}

bool hayConcursos(db::Database& pal) {
    return pal.read(u"select top 1 cocodigo from concurso"_s).next();
}

std::optional<CarreraInscrita> leerCarrera(db::Database& pal, const QString& codigo) {
    db::Recordset rs =
        pal.openRecordset(u"select top 1 * from concurso where cocodigo = ?"_s, {codigo});
    if (rs.eof()) {
        return std::nullopt;
    }
    auto t = [&rs](const char16_t* campo) { return rs.text(QString::fromUtf16(campo)); };
    // A `coordenada` above zero selects that field and also the zone; otherwise `coordenadl` is
    // taken and the zone stays unset. The abscissa is chosen by its own value further down, so the
    // two choices do not depend on each other.
    const bool utm = rs.number(u"coordenada"_s) > 0;
    const QVariant fecha = rs.value(u"cofecha"_s);
    // Just "A" counts as adult; any other value, an empty one too, reads "Jovenes". A date that is
    // null stays empty and is not formatted.
    CarreraInscrita c{.nombre = t(u"conombre"),
                      .fecha = fecha.isNull() ? QString() : vb::Format(fecha, u"dd/mm/yyyy"_s),
                      .suelta = t(u"cosuelta"),
                      .ordenada = utm ? t(u"coordenada") : t(u"coordenadl"),
                      .abscisa = rs.number(u"coabcisa"_s) > 0 ? t(u"coabcisa") : t(u"coabcisl"),
                      .huso = utm ? std::optional<QString>(t(u"cohuso")) : std::nullopt,
                      .dias = t(u"codias"),
                      .amanecer = t(u"coamanecer"),
                      .atardecer = t(u"coatardecer"),
                      .clase = palabraClase(t(u"conasofe")),
                      .edad = t(u"coadujov") == u"A"_s ? u"Adulto"_s : u"Jovenes"_s,
                      .palomas = t(u"copalomas")};
    return c;
}

// Groups the rows of the race by member in one pass. It relies on the query's order by socio,
// which brings a member's rows together, and on rowid within it, which fixes which row is first
// and which is last.
std::vector<SocioInscrito> listarSocios(db::Database& pal, const QString& codigo,
                                        const QString& clase) {
    const std::vector<Fila> filas =
        filasDe(pal, u"codigo = ?"_s, u" order by socio, rowid"_s, {codigo});
    std::vector<SocioInscrito> r;
    if (filas.empty()) {
        return r;
    }
    const QHash<QString, Miembro> socios = miembros(pal);
    QHash<QString, std::pair<QString, QString>> condiciones;
    for (db::Reader c = pal.read(
             u"select pcclub, pctice, pcrema from palclub where pcccodigo = ? order by rowid"_s,
             {codigo});
         c.next();) {
        // The first row of a club, by rowid, gives its two texts; a club with no row gives two
        // empty ones.
        if (const QString k = clave(c.text(0)); !condiciones.contains(k)) {
            condiciones.insert(k, {c.text(1), c.text(2)});
        }
    }
    // For socios A1, A1, B2 the first turn takes i = 0 and fin = 2, giving a count of 2; the next
    // starts at 2 and ends at 3, a count of 1. The inner loop takes at least the row it starts on,
    // so `i` moves on each turn.
    for (size_t i = 0; i < filas.size();) {
        const Fila& primera = filas[i];
        size_t fin = i;
        while (fin < filas.size() && clave(filas[fin].socio) == clave(primera.socio)) {
            ++fin;
        }
        const QString licencia = primera.socio;
        // A licence missing from socios gives an empty name and club, and the line is still
        // listed.
        const Miembro m = socios.value(clave(licencia));
        const auto cond = condiciones.value(clave(m.club));
        // `apertura` is taken from the member's last row, the other race values from the first.
        const QString apertura = filas[fin - 1].apertura;
        // Decimals are dropped, not rounded: 512345.8 shows as 512345. A missing distance stays
        // empty and does not turn into 0.
        const QString dista =
            primera.distancia.isNull()
                ? QString()
                : QString::number(static_cast<qint64>(vb::Fix(db::numberOf(primera.distancia))));
        r.push_back({licencia,
                     {licencia, m.nombre, db::textOf(primera.desviacion1),
                      db::textOf(primera.palenv), db::textOf(primera.palreg), dista, cond.first,
                      cond.second, m.club, marcaR(clase, licencia) ? u"*"_s : u" "_s,
                      QString::number(fin - i), apertura.isEmpty() ? u" "_s : apertura}});
        i = fin;
    }
    return r;
}

std::vector<QStringList> listarPalomas(db::Database& pal, const QString& codigo,
                                       const QString& licencia, const QString& clase, int ano) {
    std::vector<QStringList> r;
    // Worked out once, since it depends on the member and the year and not on the pigeon. 2011 is
    // the first year that can set it.
    const bool a = ano > 2010 && marcaR(clase, licencia);
    int n = 0;
    for (const Fila& f : filasDe(pal, u"codigo = ? and socio = ?"_s, u" order by rowid"_s,
                                 {codigo, vb::Trim(licencia)})) {
        // The cells must stay in the order of the window's pigeon columns. The last but one
        // carries "*" when the arrival time is not a valid one, and the last repeats the member's
        // mark on every pigeon.
        r.push_back({QString::number(++n), vb::Trim(f.pais), f.anilla, f.comprobacion,
                     f.dia.isEmpty() ? u" "_s : f.dia, f.desid, f.macom, f.norva,
                     formato(f.tireal, u"0.00"_s), formato(f.velocidad, u"0.0000"_s),
                     formato(f.coeficiente, u"0.0000"_s), f.veinte,
                     flight::horaLlegadaValida(f.comprobacion) ? u" "_s : u"*"_s,
                     a ? u"*"_s : u" "_s});
    }
    return r;
}

// Writes one row per pigeon, repeating the race and member data in each. Members follow the order
// of `v.socios`, and their pigeons go by ring.
void escribirInscritas(db::Database& informe, db::Database& pal, const ImpresoInscritas& v,
                       const Progreso& progreso) {
    const QString codigo = vb::UCase(v.codigo);
    // The race's rows, read once and handed out per member.
    QHash<QString, std::vector<Fila>> porSocio;
    for (Fila& f : filasDe(pal, u"codigo = ?"_s, u" order by socio, anilla, rowid"_s, {codigo})) {
        // Rows arrive sorted by ring within a member, and push_back keeps that order, which later
        // becomes the printed number.
        porSocio[clave(vb::Trim(f.socio))].push_back(std::move(f));
    }
    const QHash<QString, Miembro> socios = miembros(pal);
    QHash<QString, QString> abreviados;
    for (db::Reader r = pal.read(u"select ccodigo, cnombrea from club"_s); r.next();) {
        if (const QString k = clave(r.text(0)); !abreviados.contains(k)) {
            abreviados.insert(k, vb::Trim(r.text(1)));
        }
    }
    const bool nacional = v.clase == u"Nacional"_s;
    const bool social = v.clase == u"Social"_s;
    QString fecha;
    // The date is tested before CDate, which cannot convert text that is no date; `fecha` then
    // stays empty and its column is left out of the insert.
    if (!vb::Trim(v.fecha).isEmpty() && vb::IsDate(v.fecha)) {
        fecha = vb::Format(vb::CDate(v.fecha), u"dd/mm/yy"_s);
    }
    // Opened before the delete, so that emptying the table and filling it belong to the same
    // transaction; the commit comes after the last insert.
    db::Transaction t(informe);
    informe.execute(u"delete from datosconc"_s);
    int hecho = 0;
    const int total = static_cast<int>(v.socios.size());
    for (const SocioInscrito& s : v.socios) {
        if (progreso) {
            // Reported before the member is written: with 50 members the calls run from 0 to 49 of
            // 50. Those skipped below are counted too.
            progreso(hecho++, total);
        }
        const QString licencia = vb::Trim(s.licencia);
        const auto filas = porSocio.constFind(clave(licencia));
        // A member of the list whose rows are not found in the race writes nothing, so the report
        // may hold fewer members than `v.socios`.
        if (filas == porSocio.cend()) {
            continue;
        }
        QString lsocio = fijo(s.licencia, 10);
        // In a national race the national licence replaces the venue one, and a single blank
        // stands where the member has none.
        if (nacional) {
            const QString n = socios.value(clave(licencia)).licnac;
            lsocio = n.isEmpty() ? u" "_s : n;
        }
        // QVariantMap sorts by key, and keys() and values() come out in that same order. This is
        // what lets the column names and the bound values be built apart and still match.
        QVariantMap fila{{u"cconcurso"_s, codigo},
                         {u"concurso"_s, v.nombre},
                         {u"nasofe"_s, vb::UCase(v.clase)},
                         {u"adujov"_s, vb::UCase(v.edad)},
                         {u"ordenada"_s, v.ordenada},
                         {u"abscisa"_s, v.abscisa},
                         {u"huso"_s, v.huso},
                         {u"amanecer"_s, v.amanecer},
                         {u"atardecer"_s, v.atardecer},
                         {u"dias"_s, v.dias},
                         {u"npal"_s, v.palomas},
                         {u"provincia"_s, v.provincia.isEmpty() ? u" "_s : v.provincia},
                         {u"fede"_s, vb::Trim(v.fede)},
                         {u"socio"_s, fijo(s.nombre(), 30)},
                         {u"lsocio"_s, lsocio},
                         {u"club"_s, abreviados.value(clave(vb::Trim(s.club())))},
                         {u"desv"_s, s.desv()},
                         {u"palenv"_s, fijo(s.p(), 3)},
                         {u"distancia"_s, fijo(s.dista(), 10)},
                         {u"tcesta"_s, fijo(s.tcesta(), 5)},
                         {u"Hrm"_s, fijo(s.hrm(), 5)}};
        if (!fecha.isEmpty()) {
            fila.insert(u"fecha"_s, fecha);
        }
        QStringList columnas;
        for (const QString& k : fila.keys()) {
            columnas << u'[' + k + u']';
        }
        // These twelve change with each pigeon and are added after the sorted ones; the values in
        // the loop must be added in exactly this order.
        columnas << u"[Anilla]"_s << u"[a\u00f1o]"_s << u"[rosor]"_s << u"[orden]"_s << u"[hora]"_s
                 << u"[dia]"_s << u"[desid]"_s << u"[desigs]"_s << u"[desigsN]"_s << u"[treal]"_s
                 << u"[velocidad]"_s << u"[coef]"_s;
        // The placeholders are counted from the columns, 33 without the date and 34 with it, so
        // the statement serves all pigeons of the member.
        const QString sql = u"insert into datosconc ("_s + columnas.join(u',') + u") values ("_s +
                            QStringList(columnas.size(), u"?"_s).join(u',') + u')';
        // Starts again for each member, so a member's first pigeon is number 1.
        qint64 orden = 0;
        for (const Fila& p : *filas) {
            const QString anilla = vb::Trim(p.anilla);
            // The day is printed just for a pigeon with a valid arrival time, and is blanked along
            // with the hour when the print goes without hours.
            const bool llegada =
                !flight::sinLlegada(p.comprobacion) && flight::horaLlegadaValida(p.comprobacion);
            QVariantList valores = fila.values();
            // The year column is the first two characters of the ring: "19-12345" gives "19". The
            // two marks after `desid` carry their values in a social race and a blank in the
            // others.
            valores << fijo(anilla, 12) << fijo(vb::Left(anilla, 2), 2) << fijo(p.rosor, 15)
                    << ++orden << fijo(v.sinHoras ? QString() : p.comprobacion, 8)
                    << fijo(llegada && !v.sinHoras ? p.dia : QString(), 2) << fijo(p.desid, 1)
                    << (social ? fijo(p.macom, 1) : u" "_s) << (social ? fijo(p.norva, 1) : u" "_s)
                    << fijo(formato(p.tireal, u"0.00"_s), 10)
                    << fijo(formato(p.velocidad, u"0.0000"_s), 10)
                    << fijo(formato(p.coeficiente, u"0.0000"_s), 10);
            informe.execute(sql, valores);
        }
    }
    t.commit();
}

} // namespace inscritas
