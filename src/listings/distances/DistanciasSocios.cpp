/*
 * Measures how far each member's loft lies from a release point and stages the result for
 * printing. The point comes from a race or from typed boxes, and the helpers here turn either into
 * numbers. Calculation makes one pass over socios and picks a straight line on the UTM grid, a
 * great circle or a plain 0, according to the working mode and the calculation asked for. Each row
 * carries eight text columns in a fixed order, and the print step picks them by index, so both
 * must change together.
 */
#include "listings/distances/DistanciasSocios.h"

#include "common/coordinates/Grados.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QHash>
#include <cmath>

using namespace Qt::StringLiterals;

namespace distancias {

namespace {

// A degree, minute or second as the season stores it, as text: the Spanish
// form, else its leading number; empty or Null reads 0.
double numeroGuardado(const QVariant& v) {
    // Never fails, unlike numeroCaja: "12,5" reads 12.5, while a text that is no number as a
    // whole, such as "12x", falls back to its leading 12.
    const QString t = db::textOf(v).trimmed();
    if (t.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const double d = vb::parseSpanishNumber(t, &ok);
    return ok ? d : vb::Val(t);
}

struct Club {
    QString nombre, zona;
};

// Each club's short name and zone by its trimmed code, the first in code order.
QHash<QString, Club> clubes(db::Database& pal) {
    QHash<QString, Club> r;
    db::Reader rd = pal.read(u"select ccodigo, cnombrea, czona from club order by ccodigo"_s);
    while (rd.next()) {
        const QString k = rd.text(0).trimmed();
        if (!r.contains(k)) {
            r.insert(k, {rd.text(1).trimmed(), rd.text(2)});
        }
    }
    return r;
}

// The loft's latitude and longitude in decimal degrees, the signs those of
// the stored parts; 0 and 0 when a part is Null or all six are empty.
struct Posicion {
    double latitud = 0, longitud = 0;
    // Tells a loft that really sits at 0, 0 from one without coordinates; calcular measures the
    // first and gives the second a distance of "0".
    bool hay = false;
};

// One Null among the six parts discards the position, but an empty text counts as 0 as long as
// another part is filled. Parts 40, 30, 36 give 40 + 0.5 + 0.01 = 40.51. The parts are simply
// added, so each must carry its own sign: -3, -30, 0 give -3.5.
Posicion posicionPalomar(const db::Reader& rd) {
    // The order matters: indexes 0 to 2 build the latitude and 3 to 5 the longitude.
    static const char16_t* const campos[] = {u"latg", u"latm", u"lats", u"longg", u"lonm", u"lons"};
    QVariant v[6];
    bool alguno = false;
    for (int i = 0; i < 6; ++i) {
        v[i] = rd.value(QString::fromUtf16(campos[i]));
        if (v[i].isNull()) {
            return {};
        }
        alguno = alguno || !v[i].toString().isEmpty();
    }
    if (!alguno) {
        return {};
    }
    Posicion p;
    p.latitud = numeroGuardado(v[0]) + numeroGuardado(v[1]) / 60 + numeroGuardado(v[2]) / 3600;
    p.longitud = numeroGuardado(v[3]) + numeroGuardado(v[4]) / 60 + numeroGuardado(v[5]) / 3600;
    p.hay = true;
    return p;
}

} // namespace

// A missing setting is a state of its own, not the same as false: buscarConcurso then fills in the
// race name and no coordinates.
Trabajo trabajoDe(const QVariant& confutm) {
    if (!confutm.isValid() || confutm.isNull()) {
        return Trabajo::SinDefinir;
    }
    return confutm.toBool() ? Trabajo::Utm : Trabajo::Geograficas;
}

// No value comes back for a blank box, for text that is no number and for an infinite result, so
// the caller can tell a typed 0 from nothing usable.
std::optional<double> numeroCaja(const QString& texto) {
    if (texto.trimmed().isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double d = vb::parseSpanishNumber(texto.trimmed(), &ok);
    if (!ok || !std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

// Filled by position: degrees, minutes, seconds and letter of the latitude, then the same four of
// the longitude, the order buscarConcurso also uses for the stored parts.
CajasGms cajasDe(const coords::PosicionGms& p) {
    return {p.latitud.grados,  p.latitud.minutos,  p.latitud.segundos,  p.letraLatitud,
            p.longitud.grados, p.longitud.minutos, p.longitud.segundos, p.letraLongitud};
}

// No value means that no race has the code. Otherwise the meaning of ordenada and abcisa depends
// on the working mode: grid coordinates in UTM, decimal latitude and longitude in geographic
// working.
std::optional<CajasConcurso> buscarConcurso(db::Database& pal, const QString& codigo, Trabajo t) {
    db::Recordset rs = pal.openRecordset(
        u"select * from concurso where cocodigo = ? order by val(cocodigo)"_s, {codigo.trimmed()});
    if (rs.eof()) {
        return std::nullopt;
    }
    CajasConcurso c;
    c.nombre = rs.text(u"conombre"_s);
    if (t == Trabajo::Utm) {
        c.ordenada = vb::Format(rs.number(u"coordenada"_s), u"0.00"_s);
        c.abcisa = vb::Format(rs.number(u"coabcisa"_s), u"0.00"_s);
        c.huso = rs.text(u"cohuso"_s);
        // Converted from the boxes as they now read, two decimals.
        c.geograficas = cajasDe(coords::UtmAGeograficas(vb::parseSpanishNumber(c.ordenada),
                                                        vb::parseSpanishNumber(c.abcisa)));
    } else if (t == Trabajo::Geograficas) {
        CajasGms g{rs.text(u"latcg"_s),  rs.text(u"latcm"_s),  rs.text(u"latcs"_s),
                   rs.text(u"latcns"_s), rs.text(u"longcg"_s), rs.text(u"loncm"_s),
                   rs.text(u"loncs"_s),  rs.text(u"loncew"_s)};
        // The boxes in g keep the stored texts as they are, while the decimals are worked out from
        // the numbers read from the same columns, with the hemisphere letter passed along.
        c.ordenada = coords::DmsADecimal(numeroGuardado(rs.value(u"latcg"_s)),
                                         numeroGuardado(rs.value(u"latcm"_s)),
                                         numeroGuardado(rs.value(u"latcs"_s)), g.latNS);
        c.abcisa = vb::CStr(coords::DmsADecimalE(numeroGuardado(rs.value(u"longcg"_s)),
                                                 numeroGuardado(rs.value(u"loncm"_s)),
                                                 numeroGuardado(rs.value(u"loncs"_s)), g.lonEW));
        c.geograficas = g;
    }
    return c;
}

// Changes the texts in place. With "W", the parts "3", "41", "0" become "-3", "-41", "0": every
// positive part is signed because the parts are later added one by one. Zero, blank and already
// negative parts stay, so a second call changes nothing.
void signoOeste(const QString& letra, QString& grados, QString& minutos, QString& segundos) {
    if (letra != u"W" && letra != u"w") {
        return;
    }
    for (QString* parte : {&grados, &minutos, &segundos}) {
        const std::optional<double> v = numeroCaja(*parte);
        if (v && *v > 0) {
            parte->prepend(u'-');
        }
    }
}

// Takes decimal degrees and returns metres on a sphere. Two points one degree apart on the same
// meridian give 6378137 / 57.29577951, about 111319.49.
double distanciaGranCirculo(double latitud1, double longitud1, double latitud2, double longitud2) {
    constexpr double grado = 57.29577951;
    const double f1 = latitud1 / grado, l1 = longitud1 / grado;
    const double f2 = latitud2 / grado, l2 = longitud2 / grado;
    // Rounding can push this cosine slightly above 1 when both points coincide; the max with 0
    // below then keeps the square root from yielding NaN.
    const double x = std::cos(f2) * std::cos(f1) * std::cos(l2 - l1) + std::sin(f2) * std::sin(f1);
    // The angle whose cosine is x, also past a quarter of the globe and for
    // a point measured to itself.
    const double angulo = std::atan2(std::sqrt(std::max(0.0, 1 - x * x)), x);
    return angulo * 6378.137 * 1000;
}

Resultado calcular(db::Database& pal, const Peticion& p) {
    Resultado r;
    // An entry starting with "-" stands for all clubs; otherwise its first four characters are the
    // club code looked up. Sorting by val puts licence 9 before 10, which a text sort would not.
    const bool todos = p.combo.startsWith(u'-');
    db::Reader rd =
        todos ? pal.read(u"select * from socios order by val(slicencia)"_s)
              : pal.read(u"select * from socios where sclub = ? order by val(slicencia)"_s,
                         {p.combo.left(4)});
    // Read once before the walk, so a member's club costs a hash lookup instead of a query.
    const QHash<QString, Club> porCodigo = clubes(pal);
    const bool utm = p.trabajo == Trabajo::Utm;
    // Four outcomes follow. The first calculation gives a straight line in UTM working and "0" in
    // geographic working; the second gives a great circle for a race and a straight line for a
    // typed point.
    const bool segundo = p.calculo == Calculo::Segundo;
    // A straight line on the UTM grid: "Calcular" in UTM working, the
    // second calculation with a typed point in either working.
    const bool rectaUtm = segundo ? !p.concurso : utm;
    while (rd.next()) {
        r.socios = true;
        Fila f;
        f.clave = rd.text(u"slicencia"_s).trimmed();
        const auto club = porCodigo.constFind(rd.text(u"sclub"_s).trimmed());
        const bool hallado = club != porCodigo.cend();
        // An unknown club still adds two blank columns, because leaving them out would shift the
        // coordinates and the distance that follow.
        f.columnas << f.clave << rd.text(u"snombre"_s).toUpper().trimmed()
                   << (hallado ? club->nombre : u" "_s) << (hallado ? club->zona : u" "_s);
        const double ordenada = rd.number(u"sordenada"_s);
        const double abcisa = rd.number(u"sabcisa"_s);
        const QString huso = rd.text(u"shuso"_s).trimmed();
        // The second calculation for a race in UTM working lists the grid coordinates here,
        // although its distance below comes from the loft's degrees.
        if (rectaUtm || (segundo && utm)) {
            f.columnas << vb::CStr(ordenada) << vb::CStr(abcisa) << huso;
        } else {
            const Posicion pos = posicionPalomar(rd);
            if (p.concurso) {
                f.columnas << vb::Format(pos.latitud, u"0.000000"_s)
                           << vb::Format(pos.longitud, u"0.000000"_s);
            } else {
                f.columnas << vb::CStr(pos.latitud) << vb::CStr(pos.longitud);
            }
            // Degrees have no huso; the blank keeps the distance at index 7.
            f.columnas << u" "_s;
        }
        if (rectaUtm) {
            double distancia = 0;
            // A loft needs both coordinates above 0 to be measured, otherwise its distance stays 0
            // and it is not counted in otrosHusos. Differences of 300 and 400 give 500. A
            // differing huso only raises the count, and a blank one on either side is not taken as
            // different.
            if (ordenada > 0 && abcisa > 0) {
                distancia =
                    std::sqrt(std::pow(p.ordenada - ordenada, 2) + std::pow(p.abcisa - abcisa, 2));
                if (!p.husoSuelta.isEmpty() && !huso.isEmpty() && huso != p.husoSuelta) {
                    ++r.otrosHusos;
                }
            }
            f.columnas << vb::CStr(distancia);
        } else if (segundo) {
            // The great circle from the race's degrees; a loft without them has none.
            const Posicion pos = posicionPalomar(rd);
            f.columnas << (pos.hay ? vb::CStr(distanciaGranCirculo(p.latitud, p.longitud,
                                                                   pos.latitud, pos.longitud))
                                   : u"0"_s);
        } else {
            f.columnas << u"0"_s;
        }
        r.filas.push_back(std::move(f));
    }
    return r;
}

void escribirDistancias(db::Database& informe, const SueltaImpresa& suelta,
                        const std::vector<Fila>& filas) {
    // Emptying and refilling go together: the old rows are replaced for good only at the commit.
    db::Transaction t(informe);
    informe.execute(u"delete from socio"_s);
    const QString fede = u"Lugar de Suelta :"_s + suelta.nombre.trimmed();
    const QString husoc = suelta.utm ? suelta.huso : u"0"_s;
    for (const Fila& f : filas) {
        const QStringList& c = f.columnas;
        // Index 3, the zone, is not printed. Coordinates are cut, not rounded, to nine characters:
        // "-3,7037901" becomes "-3,703790". QStringList::value gives empty text for an index past
        // the end, so a short row would print blanks.
        informe.execute(u"insert into socio (fede, licreg, socio, club, ordenada, abcisa, huso, "
                        u"dist, ordenadac, abcisac, husoc) "
                        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                        {fede, f.clave, c.value(1), c.value(2), c.value(4).left(9),
                         c.value(5).left(9), c.value(6), c.value(7), suelta.ordenada, suelta.abcisa,
                         husoc});
    }
    t.commit();
}

} // namespace distancias
