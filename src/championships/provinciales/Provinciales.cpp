/*
 * Computes the zone championships into the work tables of campna and reads them back as champions
 * and print rows. A caller first computes an entry with calcularProvincial or, for prestige,
 * calcularPrestigioProvincial; campeonesZona then picks the leaders from the totals, and
 * filasImpresionProvincial returns to the detail for the champions listed. These steps keep no
 * results in memory here: they meet only in the tables, so another computation writing the same
 * tables changes what later steps read. The table of entries supplies the table and column names
 * that tie them together.
 */
#include "championships/provinciales/Provinciales.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "championships/nacionales/CalculoNacional.h"
#include "championships/nacionales/SeguridadNacional.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

using P = Provincial;
using V = VistaProvincial;

// entradaProvincial indexes this list by the enum's value, so the rows must stand in the enum's
// order: CopaRey is value 10 and must be the eleventh row. Fondo and VelocidadMFondo share
// nadultas and nadulta1, so computing one replaces the figures of the other; list and print an
// entry before computing its sibling.
const QList<EntradaProvincial> kEntradas = {
    {P::Fondo, u"Campto de Fondo"_s, u"nadultas"_s, u"nadulta1"_s, u"licencia"_s, u"Puntos"_s,
     u"coef"_s, V::Puntos},
    {P::GranFondo, u"Campto de Gran Fondo"_s, u"nadultasgf"_s, u"nadulta1gf"_s, u"licencia"_s,
     u"Puntos"_s, u"coef"_s, V::Puntos},
    {P::Jovenes, u"Campto de Jovenes"_s, u"napichon"_s, u"npichon1"_s, u"licencia"_s, u"Puntos"_s,
     u"coef"_s, V::Puntos},
    {P::Seguridad, u"Campto de Seguridad"_s, u"naseguridad"_s, u"nseguridad1"_s, u"licencia"_s,
     u"clasif"_s, u"coefs"_s, V::Seguridad},
    {P::AsFondo, u"Campto As P. Fondo"_s, u"aspalfon"_s, u"aspalfo1"_s, u"anilla"_s, u"Puntos"_s,
     u"coef"_s, V::Anilla},
    {P::AsGranFondo, u"Campto As P G. Fondo"_s, u"aspalfongf"_s, u"aspalfo1gf"_s, u"anilla"_s,
     u"Puntos"_s, u"coef"_s, V::Anilla},
    {P::Prestigio2Fondo, u"Campto Prestigio F. 2 Años"_s, u"naprest2"_s, u"nprest12"_s, u"anilla"_s,
     u"Punto"_s, u"coef"_s, V::Anilla},
    {P::Prestigio3Fondo, u"Campto Prestigio F. 3 Años"_s, u"naprest3"_s, u"nprest13"_s, u"anilla"_s,
     u"Puntos"_s, u"coef"_s, V::Anilla},
    {P::Prestigio2GFondo, u"Campto Prestigio GF 2 Años"_s, u"naprestgf2"_s, u"nprestgf12"_s,
     u"anilla"_s, u"Punto"_s, u"coef"_s, V::Anilla},
    {P::Prestigio3GFondo, u"Campto Prestigio GF 3 Años"_s, u"naprestgf3"_s, u"nprestgf13"_s,
     u"anilla"_s, u"Puntos"_s, u"coef"_s, V::Anilla},
    {P::CopaRey, u"Campto Copa S.M.Rey/P de  Asturia"_s, u"narey"_s, u"nrey1"_s, u"licencia"_s,
     u"Puntos"_s, u"coef"_s, V::Puntos},
    {P::VelocidadMFondo, u"Campto Velocidad/MFondo"_s, u"nadultas"_s, u"nadulta1"_s, u"licencia"_s,
     u"Puntos"_s, u"coef"_s, V::Puntos},
};

double redondeado(double v, int decimales) {
    return redondearDecimales(v, decimales);
}

// The national computation of prizes per member (adults of one set of
// classes, young birds of any class) kept per zone.
ReglasNacional reglasSocio(Provincial c, int ano) {
    ReglasNacional r;
    r.ano = ano;
    r.claseLetra = false;
    r.clubDelSocio = false;
    r.distanciaTotales = false;
    r.coefTotalesCuatroDecimales = true;
    r.concursoRequerido = true;
    r.soloConZona = true;
    const EntradaProvincial& e = entradaProvincial(c);
    r.detalle = e.detalle;
    r.totales = e.totales;
    // The three adult entries differ only in their classes, and what is not set here stays at the
    // defaults of ReglasNacional. The default branch is meant for Jovenes alone, the one other
    // entry that calcularProvincial sends here.
    switch (c) {
    case P::Fondo:
        r.clases = {u"F"_s};
        break;
    case P::GranFondo:
        r.clases = {u"G"_s};
        break;
    case P::VelocidadMFondo:
        r.clases = {u"V"_s, u"M"_s};
        break;
    default: // the young birds
        r.edad = u"J"_s;
        r.marca = u"desip"_s;
        r.valorMarca = u"P"_s;
        r.todasLasClases = true;
        r.veinte = true;
        r.coefCuatroDecimales = true;
        break;
    }
    return r;
}

// The year of the race itself, not of the season asked for; 0 when the race has no valid date.
int anoDe(const ConcursoTemporada& k) {
    return k.cofecha.isValid() ? k.cofecha.year() : 0;
}

// Single pigeons by their ring as stored, trimmed (no common form: a ring
// with and without its leading zeros is two pigeons), in the national adult
// races of one class.
void asPaloma(db::Database& pal, db::Database& campna, const DatosTemporada& d,
              const EntradaProvincial& e, const QString& clase) {
    // Only the F tables carry the country. The flag decides the column list, the bound values and
    // the columns carried to the totals, and these must change together: the insert takes eight
    // values with the country and seven without.
    const bool conPais = clase == u"F"_s;
    campna.execute(u"delete from "_s + e.detalle);
    const QString alta =
        u"insert into "_s + e.detalle +
        (conPais ? u" (anilla, pais, licencia, club, codigo, modalidad, coef, puesto) "
                   u"values (?, ?, ?, ?, ?, ?, ?, ?)"_s
                 : u" (anilla, licencia, club, codigo, modalidad, coef, puesto) "
                   u"values (?, ?, ?, ?, ?, ?, ?)"_s);
    {
        db::Reader r =
            pal.read(u"select anilla, pais, socio, Club, coeficiente, codigo, provi from coldeta "
                     u"where veinte = 'S' and nasofe = 'N' and adujov = 'A' and "_s +
                     flight::condicionLlegada() + u" order by trim(anilla), codigo, rowid"_s);
        QString anilla, pais;
        // Needed because an empty ring on the first row would equal the still empty `anilla`, and
        // its country would not be taken.
        bool primero = true;
        while (r.next()) {
            const QString a = r.text(0).trimmed();
            if (primero || a != anilla) {
                primero = false;
                anilla = a;
                // Taken from the ring's first row, before the race is checked, so it can come from
                // a race of another class that gets no row itself. Later rows of the ring do not
                // change it.
                pais = r.text(1).trimmed();
            }
            const ConcursoTemporada* k = d.concurso(r.text(5));
            // A result whose race is not in the season, or is of another class, is passed over;
            // the class is not part of the query because it belongs to the race and not to the
            // result.
            if (!k || k->mcampto.trimmed() != clase) {
                continue;
            }
            db::Params p{anilla};
            if (conPais) {
                p << pais;
            }
            // The coefficient is rounded before it is stored, so the totals add rounded figures:
            // three results of 0.33333 are kept as 0.3333 and add up to 0.9999, where the
            // unrounded sum would round to 1.0000.
            p << r.text(2).trimmed() << r.value(3) << r.text(5).trimmed() << k->mcampto
              << redondeado(r.number(4), 4) << vb::CLng(r.number(6));
            campna.execute(alta, p);
        }
    }
    Totales t;
    t.detalle = e.detalle;
    t.clave = u"anilla"_s;
    t.totales = e.totales;
    t.primeras = conPais ? QStringList{u"anilla"_s, u"pais"_s, u"licencia"_s, u"club"_s}
                         : QStringList{u"anilla"_s, u"licencia"_s, u"club"_s};
    t.sumas = {Suma{u"coef"_s, u"coef"_s, 4}};
    // The detail rows have no points column to add up, so the totals' points are filled through
    // the flights setting instead of through a sum.
    t.vuelos = u"puntos"_s;
    t.zona = ZonaTotales::Club;
    t.soloConZona = true;
    hacerTotales(campna, t, d);
}

// The King's cup: the results designated for it ("R") of the national adult
// races, every one of a Fondo race and those of the member's first Gran
// Fondo race only (by race code). Before 2010 the classes are the words.
void copaRey(db::Database& pal, db::Database& campna, const DatosTemporada& d, int ano) {
    const Miembros m = leerMiembros(pal, ano);
    const QString fondo = ano >= 2010 ? u"F"_s : u"Fondo"_s;
    const QString granFondo = ano >= 2010 ? u"G"_s : u"Gran Fondo"_s;
    campna.execute(u"delete from narey"_s);
    {
        const QString alta =
            u"insert into narey (licencia, club, codigo, modalidad, distancia, punto, coef, "
            u"veinte, sumaveloc, ano, anilla, puesto) values (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"_s;
        db::Reader r =
            pal.read(u"select socio, Club, codigo, coeficiente, provi, anilla, distancia, "
                     u"velocidad, desid from coldeta where veinte = 'S' and nasofe = 'N' and "
                     u"adujov = 'A' and desir = 'R' and "_s +
                     flight::condicionLlegada() + u" order by socio, codigo, rowid"_s);
        // Three nested loops share this one reader: the member, his race and the results of that
        // race. Each inner loop stops on the first row that is not its own and leaves it for the
        // outer ones, which works only while the query sorts by member and then by race code.
        bool hay = r.next();
        while (hay) {
            const QString licencia = r.text(0).trimmed();
            // The club of the member's first row is written on all his rows, even where a later
            // result carries another one.
            const QVariant club = r.value(1);
            int granFondos = 0;
            while (hay && r.text(0).trimmed() == licencia) {
                const QString codigo = r.text(2);
                const ConcursoTemporada* k = d.concurso(codigo);
                const QString clase = k ? k->mcampto.trimmed() : QString();
                // Counted once per race, as the loop below uses up all its rows. With races 03
                // (Gran Fondo), 05 (Fondo) and 09 (Gran Fondo), the counter is 1 at 03 and 05 and
                // 2 at 09, so 03 and 05 count and 09 does not.
                if (clase == granFondo) {
                    ++granFondos;
                }
                // The test for the race also guards the use of `*k` below; results of a race the
                // season lacks are read past without a row.
                const bool cuenta =
                    k && (clase == fondo || (clase == granFondo && granFondos == 1));
                qint32 premiadas = 0;
                double velocidad = 0;
                // Runs for races that do not count as well, since this is the loop that moves the
                // reader on; skipping it would leave the outer loops on the same row for ever.
                for (; hay && r.text(0).trimmed() == licencia && r.text(2) == codigo;
                     hay = r.next()) {
                    // Both figures run up within the race and are stored as they stand at each
                    // row: the third designated result is written with 3. Only results marked D
                    // add their speed, so a row can repeat the sum of the one before.
                    ++premiadas;
                    if (r.text(8) == u"D"_s) {
                        velocidad += r.number(7);
                    }
                    if (cuenta) {
                        campna.execute(alta, {licencia, club, codigo, clase, r.number(6),
                                              r.number(3), premiadas, velocidad, anoDe(*k),
                                              r.value(5), vb::CLng(r.number(4))});
                    }
                }
            }
        }
    }
    campna.execute(u"delete from nrey1"_s);
    const QString alta = u"insert into nrey1 (licencia, club, puntos, ano, Coef, socio, nclub, "
                         u"zona) values (?, ?, ?, ?, ?, ?, ?, ?)"_s;
    // Reads back the rows inserted above within the same open transaction. Sorting by licence puts
    // a member's rows together, and rowid keeps them in race order, so the club and year of his
    // total are those of his first counted race.
    db::Reader r = campna.read(
        u"select licencia, club, ano, punto, coef from narey order by licencia, rowid"_s);
    bool hay = r.next();
    while (hay) {
        const QString licencia = r.text(0);
        const QVariant club = r.value(1);
        const QVariant ano = r.value(2);
        double puntos = 0, coef = 0;
        for (; hay && r.text(0) == licencia; hay = r.next()) {
            // Each detail row carries one point, so the points are the number of counted results.
            // The coefficients are stored unrounded here and only their sum is rounded.
            puntos += r.number(3);
            coef += r.number(4);
        }
        // A licence without a member still gets its total, with an empty name. A club without a
        // zone does too, with an empty zone, unlike the totals that ask for zoned clubs only.
        const SocioCampeonato* s = m.socio(licencia);
        campna.execute(alta, {licencia, club, puntos, ano, redondeado(coef, 4),
                              s ? nombreTotales(s->standen, s->snombre, s->snotanden) : QString(),
                              m.club(club.toString()), d.zona(club.toString()).trimmed()});
    }
}

} // namespace

const QList<EntradaProvincial>& entradasProvinciales() {
    return kEntradas;
}

const EntradaProvincial& entradaProvincial(Provincial c) {
    return kEntradas[static_cast<qsizetype>(c)];
}

void calcularProvincial(db::Database& pal, db::Database& campna, Provincial c, int ano) {
    // The entries in this first switch leave before the transaction below is opened: the national
    // computations do their own writing from start to finish. Only the two single-pigeon entries
    // and the King's cup go on to the second switch, so a new entry needs a place in one of them
    // or it is computed as the cup.
    switch (c) {
    case P::Fondo:
    case P::GranFondo:
    case P::Jovenes:
    case P::VelocidadMFondo:
        calcularNacional(pal, campna, reglasSocio(c, ano));
        return;
    case P::Prestigio2Fondo:
    case P::Prestigio3Fondo:
    case P::Prestigio2GFondo:
    case P::Prestigio3GFondo:
        // These need a database per season, which this signature cannot supply; callers must send
        // them to calcularPrestigioProvincial.
        throw std::logic_error("the prestige entries read several seasons");
    case P::Seguridad:
        // Its detail and totals in one transaction of their own.
        calcularNseguridad(
            pal, campna,
            {.generacion = GeneracionSeguridad::Anterior, .ano = ano, .provincial = true});
        return;
    default:
        break;
    }
    const DatosTemporada d = leerDatosTemporada(pal);
    db::Transaction t(campna);
    switch (c) {
    case P::AsFondo:
        asPaloma(pal, campna, d, entradaProvincial(c), u"F"_s);
        break;
    case P::AsGranFondo:
        asPaloma(pal, campna, d, entradaProvincial(c), u"G"_s);
        break;
    default: // the King's cup
        copaRey(pal, campna, d, ano);
        break;
    }
    // Reached only when both tables have been refilled; an exception on the way leaves the
    // function without committing.
    t.commit();
}

void calcularPrestigioProvincial(const QList<TemporadaPrestigio>& temporadas, db::Database& pal,
                                 db::Database& campna, Provincial c, int ano) {
    // Expects one of the four prestige entries. Prestigio3GFondo, for example, gives `tres` true
    // and `fondo` false, and so three seasons of class G in naprestgf3 and nprestgf13.
    const bool tres = c == P::Prestigio3Fondo || c == P::Prestigio3GFondo;
    const bool fondo = c == P::Prestigio2Fondo || c == P::Prestigio3Fondo;
    const EntradaProvincial& e = entradaProvincial(c);
    ReglasPrestigio r;
    r.temporadas = tres ? 3 : 2;
    r.ano = ano;
    r.clases = {fondo ? u"F"_s : u"G"_s};
    r.modalidadComoEsta = true;
    r.anoTecleado = true;
    // The two-year and three-year tables name their columns differently: modalidad and punto
    // against modalida and puntos. The points name must match the entry's own, which campeonesZona
    // sorts by, and filasImpresionProvincial makes the same choice for the modality.
    r.tablas = TablasPrestigio{e.detalle, e.totales, tres ? u"modalida"_s : u"modalidad"_s,
                               tres ? u"puntos"_s : u"punto"_s};
    r.edad = u"A"_s;
    r.anillaNormal = false;
    r.pais = fondo;
    r.soloConZona = true;
    // Zones are looked up in the working season, whichever season a prize was won in.
    r.clubes = &pal;
    QStringList anos;
    // Keeps the order of the seasons as passed, which is the order the caption receives them in.
    for (const TemporadaPrestigio& t : temporadas) {
        anos << t.ano;
    }
    calcularPrestigio(temporadas, campna, r, captionPrestigio(anos));
}

void calcularSeguridadPalreg(db::Database& pal, db::Database& campna) {
    const DatosTemporada d = leerDatosTemporada(pal);
    db::Transaction t(campna);
    campna.execute(u"delete from naseguridad"_s);
    {
        const QString alta =
            u"insert into naseguridad (licencia, club, codigo, modalidad, distancia, Clasif, "
            u"seguridad, Porcentaje, CoefE, CoefS, puntos, ano, puesto, anilla) "
            u"values (?, ?, ?, ?, ?, 1, ?, ?, 0, ?, 0, ?, ?, ?)"_s;
        // There is no condition on age here, so adult and young results both count, unlike in the
        // single-pigeon and King's cup queries.
        db::Reader r =
            pal.read(u"select socio, Club, codigo, coeficiente, provi, anilla, distancia, palreg "
                     u"from coldeta where veinte = 'S' and nasofe = 'N' and "_s +
                     flight::condicionLlegada() + u" order by socio, codigo, rowid"_s);
        QString licencia;
        QVariant club;
        bool primero = true;
        while (r.next()) {
            const QString lic = r.text(0).trimmed();
            // A new licence fixes the club for all the member's rows, from his first result, even
            // when that result's race is then passed over.
            if (primero || lic != licencia) {
                primero = false;
                licencia = lic;
                club = r.value(1);
            }
            const ConcursoTemporada* k = d.concurso(r.text(2));
            if (!k) {
                continue;
            }
            const QString clase = k->mcampto.trimmed();
            // Each prize is worth an equal share of 100: 20 in a class G race and 10 in any other.
            // A member with two prizes in a G race and one in an F race adds up to 50.
            const double cupo = clase == u"G"_s ? 5 : 10;
            campna.execute(alta, {licencia, club, r.value(2), clase, std::trunc(r.number(6)),
                                  r.number(7), 100.0 / cupo, r.number(3), anoDe(*k),
                                  vb::CLng(r.number(4)), r.value(5)});
        }
    }
    Totales tot;
    tot.detalle = u"naseguridad"_s;
    tot.totales = u"nseguridad1"_s;
    tot.primeras = {u"licencia"_s, u"club"_s, u"ano"_s};
    // Clasif is 1 on every detail row, so its sum is the number of prized results.
    tot.sumas = {Suma{u"CoefS"_s, u"coefs"_s, 4}, Suma{u"seguridad"_s, u"seguridad"_s},
                 Suma{u"Porcentaje"_s, u"porcentaje"_s, 2}, Suma{u"Clasif"_s, u"clasif"_s}};
    tot.vuelos = u"vuelo"_s;
    tot.zona = ZonaTotales::Club;
    tot.soloConZona = true;
    hacerTotales(campna, tot, d);
    t.commit();
}

QList<CampeonZona> campeonesZona(db::Database& pal, db::Database& campna, Provincial c, int ano) {
    const EntradaProvincial& e = entradaProvincial(c);
    // Licence and zone are always columns 0 and 1, and the entry's own begin at 2. The reads by
    // number below depend on the order built here: for a ring, 2 is the ring, 3 the points and 4
    // the coefficient sum.
    QStringList columnas{u"licencia"_s, u"zona"_s};
    switch (e.vista) {
    case V::Puntos:
        columnas << e.puntos << e.coef;
        break;
    case V::Seguridad:
        columnas << u"clasif"_s << u"porcentaje"_s << u"vuelo"_s << u"coefs"_s << u"enviada"_s;
        break;
    case V::Anilla:
        columnas << u"anilla"_s << e.puntos << e.coef;
        break;
    }
    const Miembros m = leerMiembros(pal, ano);
    QList<CampeonZona> filas;
    // The order alone decides the champion. With 12 points and 0.8, 12 and 0.5, and 10 and 0.1 in
    // one zone, the second comes first: more points win, then the smaller sum, and rowid settles a
    // full tie by order of writing.
    db::Reader r =
        campna.read(u"select "_s + columnas.join(u", "_s) + u" from "_s + e.totales +
                    u" order by zona, "_s + e.puntos + u" desc, "_s + e.coef + u", rowid"_s);
    bool hay = r.next();
    while (hay) {
        const QString zona = r.text(1);
        const QString licencia = r.text(0).trimmed();
        if (const SocioCampeonato* s = m.socio(licencia)) {
            CampeonZona f;
            f.licencia = licencia;
            // The tandem's name is used only when the member is marked SI and that name is not
            // empty; otherwise he appears under his own.
            f.nombre = s->standen.trimmed().toUpper() == u"SI"_s && !s->snotanden.isEmpty()
                           ? s->snotanden
                           : s->snombre;
            // The club comes from the member's record but the zone from the totals row, so the two
            // can differ when his results were flown under another club.
            f.club = m.club(s->sclub);
            f.zona = zona;
            const auto cuatro = [&](int i) { return vb::Format(r.number(i), u"0.0000"_s); };
            switch (e.vista) {
            case V::Puntos:
                f.valores = {r.text(2), cuatro(3)};
                break;
            case V::Seguridad:
                f.valores = {r.text(2), vb::Format(r.number(3), u"0.00"_s), r.text(4), cuatro(5),
                             r.text(6)};
                break;
            case V::Anilla:
                f.valores = {r.text(2).trimmed(), r.text(3), cuatro(4)};
                break;
            }
            filas << f;
        }
        // Passes over the rest of the zone, whether or not its first row gave a champion: the
        // runner-up never takes the place of a licence that is not found.
        while (hay && r.text(1) == zona) {
            hay = r.next();
        }
    }
    return filas;
}

ImpresionProvincial impresionProvincial(Provincial c) {
    // Every entry has its case and there is no default; the King's cup leaves the switch and takes
    // the last return.
    switch (c) {
    case P::Fondo:
        return {u"adultasr.rpt"_s, u" Campto Nacional de Fondo"_s};
    case P::GranFondo:
        return {u"adultasr.rpt"_s, u" Campto Nacional de Gran Fondo"_s};
    case P::Jovenes:
        return {u"cnjovenesr.rpt"_s, u" Campto Nacional de Palomas Jovenes"_s};
    case P::VelocidadMFondo:
        return {u"adultasr.rpt"_s, u" Campto Nacional de Velocidad/MFondo"_s};
    case P::Seguridad:
        return {u"cnseguridadr.rpt"_s, u"Campto Nac. de Seguridad"_s};
    case P::AsFondo:
        return {u"cnaspalfor.rpt"_s, u"Campto Nac. As Paloma de Fondo"_s};
    case P::AsGranFondo:
        return {u"cnaspalfor.rpt"_s, u"Campto Nac. As Paloma de Gran Fondo"_s};
    case P::Prestigio2Fondo:
        return {u"cnprestr.rpt"_s, u"Prestigio Nac Fondo de 2 A\u00f1os"_s};
    case P::Prestigio2GFondo:
        return {u"cnprestr.rpt"_s, u"Prestigio Nac Gran Fondo de 2 A\u00f1os"_s};
    case P::Prestigio3Fondo:
        return {u"cnprestr.rpt"_s, u"Prestigio Nac Fondo de 3 A\u00f1os"_s};
    case P::Prestigio3GFondo:
        return {u"cnprestr.rpt"_s, u"Prestigio Nac Gran Fondo de 3 A\u00f1os"_s};
    case P::CopaRey:
        break;
    }
    return {u"cnreyr.rpt"_s, u"Campto Nacional de S.M.R/P.de Asturia"_s};
}

QList<FilaInforme> filasImpresionProvincial(db::Database& pal, db::Database& campna, Provincial c,
                                            const QList<QStringList>& listado,
                                            const DatosImpresion& datos) {
    const EntradaProvincial& e = entradaProvincial(c);
    const ImpresionProvincial imp = impresionProvincial(c);
    // Compares enum values, so the four prestige entries must stay next to each other in the enum,
    // with these two at the ends.
    const bool prestigio = c >= P::Prestigio2Fondo && c <= P::Prestigio3GFondo;
    const bool tres = c == P::Prestigio3Fondo || c == P::Prestigio3GFondo;
    const bool paloma = e.vista == V::Anilla;
    const bool seguridad = c == P::Seguridad;
    const bool copa = c == P::CopaRey;
    const bool socios = !paloma && !seguridad && !copa; // adults and young birds
    const DatosTemporada d = leerDatosTemporada(pal);
    const Miembros m = leerMiembros(pal, static_cast<int>(vb::Val(datos.ano)));
    // The clubs' short names and zones, as the prints show them.
    QHash<QString, QString> cortos;
    {
        db::Reader r = pal.read(u"select ccodigo, cnombrea from club"_s);
        while (r.next()) {
            const QString k = r.text(0).trimmed().toUpper();
            // The first club row wins when a code is repeated. Keys are trimmed and in upper case,
            // and the lookup below has to prepare the member's club code in the same way.
            if (!cortos.contains(k)) {
                cortos.insert(k, r.text(1).trimmed());
            }
        }
    }
    const QString modalidad = tres ? u"modalida"_s : u"modalidad"_s;
    // Both lists begin with code, place, coefficient, modality and ring, so columns 0 to 4 are
    // read alike for every entry. Columns 5 to 8 exist for prestige only and may be read only
    // under that flag.
    const QString columnas =
        prestigio
            ? u"codigo, puesto, coef, "_s + modalidad + u", anilla, ano, cnombre, fecha, palc"_s
            : u"codigo, puesto, "_s + (seguridad ? u"coefe"_s : u"coef"_s) +
                  u", modalidad, anilla"_s;
    // A single pigeon's races are found by its ring, not by the licence, since one member may have
    // several pigeons in the detail.
    const QString donde = paloma ? u" where trim(anilla) = ?"_s : u" where licencia = ?"_s;
    const QString sql =
        u"select "_s + columnas + u" from "_s + e.detalle + donde + u" order by codigo, rowid"_s;
    QList<FilaInforme> filas;
    qint32 orden = 0;
    for (const QStringList& fila : listado) {
        ++orden;
        const QString clave = fila.value(0).trimmed();
        const SocioCampeonato* socio = m.socio(clave);
        const QString sclub = socio ? socio->sclub : QString();
        const QString zonaClub = d.zona(sclub).trimmed();
        const QString corto = cortos.value(sclub.trimmed().toUpper());
        // The listed figures: points and coefficient sum, or the regularity's.
        const int colPuntos = paloma ? 5 : 4;
        // A list row holds key, name, club and zone in 0 to 3 and then the values of
        // campeonesZona. A ring in 4 moves points and coefficient to 5 and 6; the regularity has
        // its prized count in 4, percentage in 5, flights in 6, coefficient sum in 7 and sent in
        // 8.
        const int colCoef = paloma ? 6 : seguridad ? 7 : 5;
        db::Reader r = campna.read(sql, {paloma ? fila.value(4).trimmed() : clave});
        while (r.next()) {
            const QString codigo = r.text(0);
            // Prestige rows bring their own race name, date and pigeon count, because their races
            // belong to several seasons and the same code in the working season may be another
            // race. For other entries a race that is not found gives a count of 0 and empty texts.
            const ConcursoTemporada* k = prestigio ? nullptr : d.concurso(codigo);
            const double palc = prestigio ? r.number(8) : (k ? k->copalomas : 0);
            FilaInforme f;
            if (!paloma) {
                f.append({u"lsocio"_s, clave});
            }
            f.append({u"socio"_s, fila.value(1)});
            f.append({u"club"_s, prestigio || paloma ? fila.value(2) : sclub});
            if (!paloma) {
                f.append({u"puntos"_s, 1});
            }
            f.append({u"Coef"_s, vb::Format(r.number(2), u"0.0000"_s)});
            f.append({u"titulo"_s, copa ? imp.titulo.trimmed() : imp.titulo});
            f.append({u"a\u00f1o"_s, datos.ano});
            f.append({u"fede"_s, datos.fede});
            f.append({u"anilla"_s, prestigio || paloma ? fila.value(4) : r.text(4)});
            f.append({u"puesto"_s, r.value(1)});
            f.append({u"zona"_s, socios || copa ? fila.value(3) : zonaClub});
            // The club's name is the listed one for members, the one looked up by season for the
            // cup, and the short one for regularity, single pigeons and three-year prestige.
            // Two-year prestige rows get no such field.
            if (socios) {
                f.append({u"nclub"_s, fila.value(2)});
            } else if (copa) {
                f.append({u"nclub"_s, m.club(sclub)});
            } else if (!(prestigio && !tres)) {
                f.append({u"nclub"_s, corto});
            }
            f.append({u"codigo"_s, codigo});
            f.append({u"modalidad"_s, r.value(3)});
            f.append({u"30cien"_s, treintaCien(palc, 30.0)});
            f.append({u"palc"_s, entero(palc)});
            if (prestigio) {
                f.append({u"ncodigo"_s, r.text(6)});
                f.append({u"fecconc"_s, fecha(r.value(7).toDate())});
                f.append({u"a\u00f1op"_s, r.value(5)});
                // Only as many years as the entry covers are shown, so a third box left filled
                // does not appear in a two-year title.
                f.append({u"prestigio"_s,
                          QString(u"A\u00f1os : "_s + datos.anos.mid(0, tres ? 3 : 2).join(u'-'))});
            } else {
                f.append({u"ncodigo"_s, k ? k->conombre : QString()});
                f.append({u"fecconc"_s, k ? fecha(k->cofecha) : QString()});
            }
            // The champion's totals are repeated on each of his race rows, taken from the list as
            // shown and not added up again from the detail.
            f.append({u"puntost"_s, entero(numero(fila.value(colPuntos)))});
            f.append({u"coeft"_s, numero(fila.value(colCoef))});
            f.append({u"orden"_s, orden});
            if (socios) {
                f.append({u"nsocio"_s, k ? entero(k->consocios) : 0});
            }
            if (seguridad) {
                f.append({u"ciento"_s, fila.value(5)});
                f.append({u"vuelo"_s, entero(numero(fila.value(6)))});
                f.append({u"enviada"_s, entero(numero(fila.value(8)))});
            }
            filas.append(f);
        }
    }
    return filas;
}

} // namespace campeonatos
