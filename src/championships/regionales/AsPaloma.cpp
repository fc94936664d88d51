/*
 * Ranks single pigeons over a season's prized results. A button and a region are first turned into
 * an AsPalomaRegional, the value that tells the engine what to read, how to score and where to
 * write. The detail pass empties a work table in campre and fills it with one scored row per
 * result read from pal. The totals pass adds those rows up per ring, so it must run second and
 * with the same AsPalomaRegional, whose two table names tie the passes together. The title and
 * order functions work on texts alone and touch no database.
 */
#include "championships/regionales/AsPaloma.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/PuntosPuesto.h"
#include "championships/comun/TextosAtados.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Starts with " and ", so it can only be appended to a condition that already has text.
const QString kAdultas = u" and adujov = 'A'"_s;

} // namespace

// The comparison is exact and case-sensitive: "Command44" matches, "command44" does not.
bool botonColombodromo(const QString& boton) {
    static const QStringList botones{u"Command44"_s, u"Command45"_s, u"Command46"_s, u"Command47"_s,
                                     u"Command50"_s};
    return botones.contains(boton);
}

// Builds the run's settings from the defaults in AsPalomaRegional, changing only what the button
// and region need. Two filters come out of it: condicion goes into the query on coldeta, while
// escritas is checked later against the class of the race itself. A result must pass both to be
// written.
AsPalomaRegional asPalomaRegional(const QString& boton, ReglaRegion regla,
                                  const OpcionesAsPaloma& o) {
    AsPalomaRegional c;
    if (regla == ReglaRegion::Brezalia) {
        c.brezalia = true;
        const QString velocidad = o.velocidad ? u"V"_s : u"M"_s;
        if (boton == u"Command17"_s) {
            // With uvmf "S" both classes are read, whatever velocidad says; otherwise just the
            // chosen one.
            c.condicion =
                o.uvmf == u"S"_s ? clases({u"V", u"M"}) : clases({o.velocidad ? u"V" : u"M"});
            // Only uvmf "N" narrows the race classes to the chosen one; any other value, the empty
            // one included, admits races of both classes.
            c.escritas = o.uvmf == u"N"_s ? QStringList{velocidad} : QStringList{u"V"_s, u"M"_s};
        } else if (boton == u"Command18"_s) {
            c.condicion = clases({u"F", u"G"}) + kAdultas;
            c.escritas = {u"F"_s, u"G"_s};
        } else if (boton == u"Command36"_s) {
            // The birds of the year, one class at a time.
            c.condicion =
                u"substr(adujov, 1, 1) = 'P' and "_s + clases({o.velocidad ? u"V" : u"M"});
            c.escritas = {velocidad};
        } else {
            c.seleccion = false;
        }
        // Returns before the region's table names and the common button table below, so a Brezalia
        // run keeps the default work tables.
        return c;
    }
    if (regla == ReglaRegion::Kor) {
        // Kor changes only the tables and the numbering; there is no return here, so its
        // conditions come from the common button table below.
        c.numerar = true;
        if (boton == u"Command17"_s) {
            c.detalle = u"craspalvelmf"_s;
        } else if (boton == u"Command36"_s) {
            // Command18 is missing from this chain on purpose of the defaults: it stays on
            // craspalfondo.
            c.detalle = u"craspaljoven"_s;
        } else if (boton != u"Command18"_s) {
            c.detalle = u"craspalotros"_s;
        }
        // Derived after the detail name is settled: craspalvelmf gives craspalvelmf1, and the
        // untouched craspalfondo gives craspalfondo1 again.
        c.totales = c.detalle + u'1';
    }
    if (boton == u"Command17"_s || boton == u"Command50"_s) {
        c.condicion = clases({u"V", u"M"}) + kAdultas;
        c.escritas = {u"V"_s, u"M"_s};
    } else if (boton == u"Command18"_s) {
        // unir is tested first, so fondo matters only when the two classes are kept apart. With
        // unir false and fondo true the query takes class F; with both false, class G.
        c.condicion = (o.unir    ? clases({u"F", u"G"})
                       : o.fondo ? clases({u"F"})
                                 : clases({u"G"})) +
                      kAdultas;
        c.escritas = {u"F"_s, u"G"_s};
    } else if (boton == u"Command36"_s) {
        // escritas stays empty here, so a young bird's result is written whatever the class of its
        // race, even when the race is not found in the season.
        c.condicion = u"adujov = 'J'"_s;
    } else if (boton == u"Command19"_s || boton == u"Command47"_s) {
        // Every result.
    } else if (boton == u"Command44"_s) {
        c.condicion = clases({u"V"}) + kAdultas;
    } else if (boton == u"Command45"_s) {
        c.condicion = clases({u"M"}) + kAdultas;
    } else if (boton == u"Command46"_s) {
        c.condicion = clases({u"F", u"G"}) + kAdultas;
    } else {
        // An unknown button still gets valid table names: the detail pass empties its table and
        // writes nothing.
        c.seleccion = false;
    }
    return c;
}

// The opening window is tested before the button, so the same button can give different titles.
// From Camptos14, Command19 gives "As Paloma ", then ambito, then " Absoluta"; from Camptos10 it
// has no title of its own and ends in "Label3".
QString tituloAsPaloma(const QString& origen, const QString& boton, const QString& ambito) {
    if (origen == u"RColmega"_s) {
        return u"As Paloma"_s;
    }
    const QString regional = u"As Paloma "_s + ambito;
    if (origen == u"Camptos10"_s) {
        if (boton == u"Command17"_s) {
            return u"As Paloma Reg de Velocidad"_s;
        }
        if (boton == u"Command18"_s) {
            return u"As Pal Reg Fondo/GFondo"_s;
        }
    } else if (origen == u"Camptos14"_s) {
        static const QHash<QString, QString> titulos{
            {u"Command17"_s, u" de Veloc/M.Fondo"_s},
            {u"Command18"_s, u" de Fondo - G.Fondo"_s},
            {u"Command36"_s, u" de Palomas Jovenes"_s},
            {u"Command19"_s, u" Absoluta"_s},
        };
        if (titulos.contains(boton)) {
            return regional + titulos.value(boton);
        }
        static const QHash<QString, QString> colombodromo{
            {u"Command44"_s, u"As Paloma de Velocidad"_s},
            {u"Command45"_s, u"As Paloma de Medio Fondo"_s},
            {u"Command46"_s, u"As Paloma de Fondo-Gran Fondo"_s},
            {u"Command47"_s, u"As Paloma Absoluta"_s},
            {u"Command50"_s, u"As Paloma de Velocidad/M.Fondo"_s},
        };
        if (colombodromo.contains(boton)) {
            return colombodromo.value(boton);
        }
    }
    return u"Label3"_s;
}

// uvmf "S" wins over velocidad, the same precedence asPalomaRegional uses for the condition, so
// the title matches the classes read.
QString tituloBrezalia(const QString& boton, const OpcionesAsPaloma& o) {
    if (boton == u"Command17"_s) {
        return o.uvmf == u"S"_s ? u"As Paloma Reg de Velocidad /M.Fondo"_s
               : o.velocidad    ? u"As Paloma Reg de Velocidad"_s
                                : u"As Paloma Reg de M.Fondo"_s;
    }
    if (boton == u"Command18"_s) {
        return u"As Paloma Reg de Fondo - G.Fondo"_s;
    }
    return {};
}

// Walks the results in ring order and scores each by one of two routes. Brezalia scores from the
// row and its race alone; elsewhere a group key is built from member and race, and the speed is
// set against that group's reference. A missing member or race does not stop the run: the row gets
// empty texts in its place, unless the class filter drops it.
ResultadoAsPaloma hacerDetalleAsPaloma(db::Database& pal, db::Database& campre,
                                       const AsPalomaRegional& c, const EntradaRegional& e,
                                       const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    // Runs before the seleccion test, so a button that reads nothing also clears the rows of an
    // earlier run.
    campre.execute(u"delete from "_s + c.detalle);
    ResultadoAsPaloma res;
    if (!c.seleccion) {
        tr.commit();
        return res;
    }
    const QString ambito = e.clase.trimmed();
    // The region's name is a bound value, trimmed here to match trim(nasofe). The further
    // condition is joined in as SQL text, so it must come from fixed texts such as those of
    // asPalomaRegional.
    QString sql = u"select anilla, pais, socio, codigo, coeficiente, provi, velocidad from coldeta "
                  u"where veinte = 'S' and trim(nasofe) = ? and "_s +
                  flight::condicionLlegada();
    if (!c.condicion.isEmpty()) {
        sql += u" and "_s + c.condicion;
    }
    // The caches below compare each row only with the one before, so they depend on equal rings
    // being consecutive. The race code then fixes the order inside a ring, which also decides
    // which key is the previous one.
    sql += u" order by trim(anilla), codigo"_s;
    db::Reader r = pal.read(sql, {ambito});

    VelocidadesReferencia referencias(pal, columnaClaveRegional(ambito));
    // Ten columns but nine marks: quitado is written as a fixed empty text.
    const QString insertar =
        u"insert into "_s + c.detalle +
        u" (pais, anilla, licencia, club, codigo, modalidad, coef, puntosv, puesto, quitado) "
        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, '')"_s;
    db::Writer escritor = campre.writer(insertar);
    // The rows come by ring, so a ring's results share its texts.
    enum { Pais, Anilla, Licencia, Club, Codigo, Modalidad, Textos };
    TextosAtados atados(escritor);
    QString anterior; // a class that picks no group keeps the previous key
    // A ring's results come together: its form and its member are found once.
    std::optional<QString> leida, licenciaLeida;
    QString anilla;
    const SocioTemporada* socio = nullptr;
    EntradaClave ec; // the member's part made once, the race's set per row
    while (r.next()) {
        // The optional tells "no row read yet" from an empty ring, so a first row with an empty
        // ring is still converted.
        if (const QString a = r.text(0); !leida || a != *leida) {
            anilla = anillaCampeonato(a);
            leida = a;
        }
        const QString licencia = r.text(2).trimmed();
        // The member is looked up again only when the licence changes. Both socio and ec belong to
        // this licence and must be refreshed together; Brezalia leaves ec unfilled because its
        // scoring uses no group key.
        if (!licenciaLeida || licencia != *licenciaLeida) {
            socio = temporada.socio(licencia);
            licenciaLeida = licencia;
            if (!c.brezalia) {
                ec = entradaRegional(temporada, socio, QString(), QString(), e.ano, e.zczs, ambito);
            }
        }
        const QString codigo = r.text(3).trimmed();
        const ConcursoTemporada* concurso = temporada.concurso(codigo);
        const QString modalidad = concurso == nullptr ? QString() : concurso->mcampto;
        const QString claseCarrera = modalidad.trimmed();
        // Skipped after the ring and licence caches are updated but before anterior changes, so a
        // dropped race never becomes the source of a previous key.
        if (!c.escritas.isEmpty() && !c.escritas.contains(claseCarrera)) {
            continue;
        }
        const double velocidad = r.value(6).toDouble();
        const double provi = r.value(5).toDouble();
        double puntos = 0;
        if (c.brezalia) {
            // In V and M races the bird's own speed is the score: 1234.567 becomes 1234.57. In F
            // and G races the points come from the place and the race's figures. A result of
            // another class keeps 0.
            if (claseCarrera == u"V"_s || claseCarrera == u"M"_s) {
                puntos = redondearDecimales(velocidad, 2);
            } else if (concurso != nullptr && (claseCarrera == u"F"_s || claseCarrera == u"G"_s)) {
                puntos =
                    puntosPuesto(coeficienteConcurso(concurso->coef),
                                 puestosPremiados(concurso->copalomas, concurso->cociento), provi);
            }
        } else {
            // ec is shared by all rows of a licence, so both race fields are set on every row,
            // also to empty for a missing race; otherwise the last race's values would slip into
            // this key.
            ec.mcampto = modalidad;
            ec.nsector = concurso == nullptr ? QString() : concurso->nsector;
            const QString clave = claveResultado(TablaGrupos::Regional, ec, anterior);
            anterior = clave;
            const PuntosVelocidad pv = referencias.puntos(codigo, clave, velocidad);
            puntos = pv.puntos;
            res.sinReferencia += pv.sinReferencia ? 1 : 0;
        }
        // The cast drops decimals, so 12.9 is stored as 12, and the clamp holds the place within
        // 32 bits: 3000000000 is stored as 2147483647. The scoring above uses the unclamped provi.
        const qint64 puesto =
            std::clamp<qint64>(static_cast<qint64>(provi), std::numeric_limits<qint32>::min(),
                               std::numeric_limits<qint32>::max());
        // The enum values are the positions of the first six marks, Pais 0 to Modalidad 5, so
        // Textos is 6. Coefficient, points and place take 6, 7 and 8. A change in the insert's
        // column order must be made here too.
        atados.atar(Pais, r.text(1).trimmed());
        atados.atar(Anilla, anilla);
        atados.atar(Licencia, licencia);
        atados.atar(Club, socio == nullptr ? QString() : socio->grupos.sclub);
        atados.atar(Codigo, codigo);
        atados.atar(Modalidad, modalidad);
        escritor.bind(Textos, redondearDecimales(r.value(4).toDouble(), 4));
        escritor.bind(Textos + 1, puntos);
        escritor.bind(Textos + 2, puesto);
        escritor.run();
        ++res.filas;
    }
    tr.commit();
    return res;
}

// Reads the rows the detail pass left and makes one total per ring. Three rows with 95.5, 90 and
// 88 speed points give puntos 3 and puntosv 273.5: in the totals puntos is a count, not a score.
void hacerTotalesAsPaloma(db::Database& campre, const AsPalomaRegional& c,
                          const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    Totales t;
    t.detalle = c.detalle;
    t.clave = u"anilla"_s;
    t.totales = c.totales;
    t.primeras = {u"pais"_s, u"anilla"_s, u"licencia"_s, u"club"_s};
    t.sumas = {Suma{u"coef"_s, u"coef"_s, 4}, Suma{u"puntosv"_s, u"puntosv"_s, 2}};
    t.vuelos = u"puntos"_s;
    t.zona = ZonaTotales::Socio;
    hacerTotales(campre, t, temporada);
    // Numbering needs the finished totals, and stays inside the transaction so that totals without
    // positions are not committed. A ring with 3 results and 250 points comes before one with 2
    // results and 290.
    if (c.numerar) {
        numerarPuestos(campre, c.totales, u"puntos desc, puntosv desc"_s);
    }
    tr.commit();
}

// Each pass opens its own transaction inside this one, so the joint result relies on
// db::Transaction allowing that nesting. The counts returned come from the detail pass.
ResultadoAsPaloma calcularAsPalomaRegional(db::Database& pal, db::Database& campre,
                                           const AsPalomaRegional& c, const EntradaRegional& e,
                                           const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    const ResultadoAsPaloma r = hacerDetalleAsPaloma(pal, campre, c, e, temporada);
    hacerTotalesAsPaloma(campre, c, temporada);
    tr.commit();
    return r;
}

// More results come first in both modes. Ties are then split by higher speed points for "V", or by
// lower coefficient for any other value, an empty one included; rowid makes the order of full ties
// repeatable.
QString ordenAsPaloma(const QString& tipoPuntuacion) {
    return tipoPuntuacion == u"V"_s ? u"puntos desc, puntosv desc, rowid"_s
                                    : u"puntos desc, coef, rowid"_s;
}

} // namespace campeonatos
