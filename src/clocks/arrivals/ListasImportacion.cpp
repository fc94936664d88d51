/*
 * Builds the text rows that the import windows list, from the staged coldeta rows of a race.
 * primerasImportacion reduces the rows to one per run of equal licences, sociosImportacion adds
 * the member's name and the club's race conditions from the season, and columnasSocio lays out the
 * cells. palomasImportacion lists the rings of one licence. Nothing is written to either database.
 */
#include "clocks/arrivals/ListasImportacion.h"

#include "clocks/arrivals/LecturaPorClaves.h"
#include "platform/db/Database.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace llegadas {

namespace {

struct Socio {
    QString nombre, club;
};

// The season's members of these licences, in one query per few hundred.
QHash<QString, Socio> socios(db::Database& pal, const QStringList& licencias) {
    QHash<QString, Socio> r;
    leerPorTandas(
        pal, licencias,
        [](const QString& marcas) -> QString {
            return u"select slicencia, snombre, sclub from socios where slicencia in ("_s + marcas +
                   u") order by slicencia"_s;
        },
        [&](db::Reader& rd) {
            // The first member of a licence, as a find gives it.
            r.insert(clave(rd.text(0)), {rd.text(1), rd.text(2)});
        });
    return r;
}

} // namespace

// Tests for Null before formatting, so a missing figure shows as an empty cell and a stored zero
// as "0.00" under that pattern.
QString cifraLista(const QVariant& v, const QString& patron) {
    return v.isNull() ? QString() : vb::Format(db::textOf(v), patron);
}

// Sorts by the licence's number, keeping stored order among equals, and then takes the first row
// of each run. Val gives both "12" and "012" as 12, so such texts can alternate, and each change
// of text starts a new run; a licence may then appear more than once.
QList<PrimeraFila> primerasImportacion(db::Database& informe, const QString& codigo, Racha racha) {
    QList<PrimeraFila> filas;
    db::Reader rd = informe.read(u"select socio, desviacion1, palenv, palreg, distancia, "
                                 "ordenadas, abcisas, huso, club from coldeta where codigo = ? "
                                 "order by rowid"_s,
                                 {codigo});
    while (rd.next()) {
        filas.append({rd.text(0), rd.value(1), rd.value(2), rd.value(3), rd.value(4), rd.value(5),
                      rd.value(6), rd.value(7), rd.value(8)});
    }
    std::stable_sort(filas.begin(), filas.end(), [](const PrimeraFila& a, const PrimeraFila& b) {
        return vb::Val(a.socio) < vb::Val(b.socio);
    });
    // Exacta separates licences that differ in letter case or trailing blanks, while Clave joins
    // them: "A1" and "a1 " are two runs under the first and one under the second.
    const auto misma = [racha](const QString& a, const QString& b) {
        return racha == Racha::Exacta ? a == b : clave(a) == clave(b);
    };
    QList<PrimeraFila> primeras;
    for (PrimeraFila& f : filas) {
        if (primeras.isEmpty() || !misma(primeras.back().socio, f.socio)) {
            primeras.append(std::move(f));
        }
    }
    return primeras;
}

// The order of the list is the order of the cells, and sociosImportacion appends the club after
// the last one. A cell added here moves that club cell along.
QStringList columnasSocio(const PrimeraFila& f, const QString& licencia, const QString& nombre,
                          const QString& palenv, const QString& cesta, const QString& remar) {
    // Decimals are cut, not rounded, so 512345.9 shows as 512345; a Null distance gives an empty
    // cell rather than 0.
    const QString distancia =
        f.distancia.isNull() ? QString() : vb::CStr(vb::Fix(db::numberOf(f.distancia)));
    return {licencia,
            nombre,
            db::textOf(f.desviacion),
            palenv,
            db::textOf(f.palreg),
            distancia,
            cesta,
            remar,
            cifraLista(f.ordenadas, u"0.00"_s),
            cifraLista(f.abcisas, u"0.00"_s),
            db::textOf(f.huso)};
}

QList<LineaSocio> sociosImportacion(db::Database& informe, db::Database& pal,
                                    const QString& codigo) {
    // One line per member: the first of the rows that follow one another with his licence.
    const QList<PrimeraFila> primeras = primerasImportacion(informe, codigo, Racha::Clave);
    QStringList licencias;
    for (const PrimeraFila& f : primeras) {
        licencias << f.socio;
    }
    // Members are fetched together for all the lines, which avoids a query per line.
    const QHash<QString, Socio> miembros = socios(pal, licencias);
    QHash<QString, std::pair<QString, QString>> condiciones;
    db::Reader pc = pal.read(
        u"select pcclub, pctice, pcrema from palclub where pcccodigo = ? order by pcclub"_s,
        {codigo});
    while (pc.next()) {
        // A club with several rows for the race keeps the first one read.
        if (!condiciones.contains(clave(pc.text(0)))) {
            condiciones.insert(clave(pc.text(0)), {pc.text(1), pc.text(2)});
        }
    }

    QList<LineaSocio> lineas;
    for (const PrimeraFila& f : primeras) {
        // A licence without a member gives an empty Socio, so its line is still listed, with blank
        // name and conditions.
        const Socio socio = miembros.value(clave(f.socio));
        // An empty club skips the lookup; otherwise a palclub row with a blank club would lend its
        // conditions to members who have none.
        const auto pc = socio.club.isEmpty() ? std::pair<QString, QString>()
                                             : condiciones.value(clave(socio.club));
        lineas.append(
            {f.socio,
             columnasSocio(f, f.socio, socio.nombre, db::textOf(f.palenv), pc.first, pc.second)
                 << db::textOf(f.club)});
    }
    return lineas;
}

// The code is upper-cased here, while sociosImportacion uses it as given. The licence goes into
// the query unchanged, so it should be the text as staged, which is what the first value of each
// LineaSocio carries.
QList<QStringList> palomasImportacion(db::Database& informe, const QString& codigo,
                                      const QString& licencia) {
    QList<QStringList> lineas;
    db::Reader rd = informe.read(u"select pais, anilla, comprobacion, dia, desid, macom, Norva, "
                                 "tireal, velocidad, rosor, carre from coldeta where codigo = ? "
                                 "and socio = ? order by rowid"_s,
                                 {codigo.toUpper(), licencia});
    int n = 0;
    while (rd.next()) {
        // The running number takes the first cell, so each column read lands one cell further on:
        // column 0, pais, is cell 1. Numbering starts at 1 for each call and follows stored order.
        lineas.append({QString::number(++n), rd.text(0).trimmed(), rd.text(1), rd.text(2),
                       rd.text(3), rd.text(4), rd.text(5), rd.text(6),
                       cifraLista(rd.value(7), u"0.00"_s), cifraLista(rd.value(8), u"0.0000"_s),
                       rd.text(9), rd.text(10)});
    }
    return lineas;
}

} // namespace llegadas
