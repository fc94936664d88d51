/*
 * Fills championship tables from the prized rows of coldeta and lays out a standings list as text.
 * The CampeonatoTemprano championships share one engine: a set of rules names the tables, filters
 * and count column, one pass writes a detail row per member and race, and hacerTotales makes the
 * totals. The young pigeons' championship takes the same path with its own scoring by count, speed
 * or place. Both calculations replace detail and totals inside one transaction on campre and
 * depend on rows sorted by member and race. The document functions touch no database.
 */
#include "championships/regionales/Tempranos.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ListadoTexto.h"
#include "championships/comun/PuntosPuesto.h"
#include "championships/comun/Totales.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace campeonatos {

// The values meet the fields of ReglasTemprano by position. The detail table and its count column
// (punto, clasif or puntos) must agree with the insert statements in detalleTemprano, which spell
// them out again.
ReglasTemprano reglasTemprano(CampeonatoTemprano c) {
    switch (c) {
    case CampeonatoTemprano::Fondo:
        return {u"crfondo"_s, u"crfondo1"_s, u"puntos desc, coef"_s, u"puntos"_s, u"A"_s, true,
                true,         u"punto"_s,    u"punto desc, coef"_s};
    case CampeonatoTemprano::Kordiano:
        return {u"rayon"_s,  u"rayon1"_s, u"ciento desc, coef"_s, u"ciento"_s, u"F"_s, false, false,
                u"clasif"_s, u"codigo"_s};
    case CampeonatoTemprano::Absoluto:
        break;
    }
    return {u"cabsolutoa"_s,
            u"cabsolutoa1"_s,
            u"puntos desc, coef"_s,
            u"puntos"_s,
            u"A"_s,
            false,
            true,
            u"puntos"_s,
            u"puntos desc, coef"_s};
}

namespace {

struct Carrera {
    QString codigo;
    double distancia = 0, coef = 0, velocidades = 0;
    qint64 puntos = 0, premiadas = 0;
};

// Reads the sorted rows once with three nested loops: member, race, row. They share hay and one
// reader, and just the innermost loop advances, so an outer loop finds the first row of the next
// group ready when it resumes. The transaction is the caller's.
void detalleTemprano(db::Database& pal, db::Database& campre, CampeonatoTemprano c,
                     const ReglasTemprano& r, const DatosTemporada& temporada) {
    campre.execute(u"delete from "_s + r.detalle);
    QString sql = u"select socio, club, codigo, desid, coeficiente, velocidad, distancia "
                  u"from coldeta where veinte = 'S' and nasofe = ? and "_s +
                  flight::condicionLlegada();
    if (r.adultas) {
        sql += u" and adujov = 'A'"_s;
    }
    // Sorted on trimmed values because the loops compare trimmed values. Sorted on the raw text, "
    // 12" and "12" could lie apart and give the same race two rows.
    sql += u" order by trim(socio), trim(codigo), rowid"_s;

    QString insertar;
    switch (c) {
    case CampeonatoTemprano::Fondo:
        insertar = u"insert into crfondo (licencia, club, codigo, modalidad, distancia, punto, "
                   u"coef, veinte, quitado, sumavelo, ano) values (?, ?, ?, ?, ?, ?, ?, ?, "
                   u"'False', ?, ?)"_s;
        break;
    case CampeonatoTemprano::Kordiano:
        insertar = u"insert into rayon (licencia, club, codigo, modalidad, distancia, clasif, "
                   u"coef) values (?, ?, ?, ?, ?, ?, ?)"_s;
        break;
    case CampeonatoTemprano::Absoluto:
        insertar = u"insert into cabsolutoa (licencia, club, codigo, modalidad, distancia, "
                   u"puntos, coef, quitado, ano) values (?, ?, ?, ?, ?, ?, ?, 0, ?)"_s;
        break;
    }

    db::Reader f = pal.read(sql, {r.nasofe});
    bool hay = f.next();
    while (hay) {
        const QString licencia = f.text(0).trimmed();
        const QVariant club = f.value(1);
        while (hay && f.text(0).trimmed() == licencia) {
            Carrera k;
            k.codigo = f.text(2).trimmed();
            while (hay && f.text(0).trimmed() == licencia && f.text(2).trimmed() == k.codigo) {
                ++k.premiadas;
                // With 5 prized rows of which 3 have desid "D", a championship with designadas
                // gets puntos 3 and premiadas 5, and coef and velocidades add up the same 3.
                // Without designadas puntos is 5 as well.
                if (!r.designadas || f.text(3) == u"D"_s) {
                    ++k.puntos;
                    k.coef += f.number(4);
                    k.velocidades += f.number(5);
                }
                k.distancia = f.number(6);
                hay = f.next();
            }
            const ConcursoTemporada* concurso = temporada.concurso(k.codigo);
            const QString modalidad = concurso ? concurso->comodalidad : QString();
            const int ano = concurso && concurso->cofecha.isValid() ? concurso->cofecha.year() : 0;
            // The race's rows are already read at this point, so continue skips the insert without
            // holding up the walk.
            if (k.puntos == 0) {
                continue;
            }
            // The row filter looked at the pigeon's age; this looks at the race, which must have
            // coadujov "A" and be long distance. A race without a season entry is dropped here,
            // while championships without adultas keep it with an empty modalidad and year 0.
            if (r.adultas && (!concurso || concurso->coadujov != u"A"_s ||
                              (modalidad != u"Fondo"_s && modalidad != u"Gran Fondo"_s))) {
                continue;
            }
            switch (c) {
            case CampeonatoTemprano::Fondo:
                campre.execute(insertar, {licencia, club, k.codigo, modalidad, k.distancia,
                                          k.puntos, k.coef, k.premiadas, k.velocidades, ano});
                break;
            case CampeonatoTemprano::Kordiano:
                campre.execute(
                    insertar, {licencia, club, k.codigo, modalidad, k.distancia, k.puntos, k.coef});
                break;
            case CampeonatoTemprano::Absoluto:
                campre.execute(insertar, {licencia, club, k.codigo, modalidad, k.distancia,
                                          k.puntos, k.coef, ano});
                break;
            }
        }
    }
}

} // namespace

void calcularTemprano(db::Database& pal, db::Database& campre, CampeonatoTemprano c,
                      const DatosTemporada& temporada) {
    const ReglasTemprano r = reglasTemprano(c);
    // Opened before detalleTemprano empties the table and committed after the totals, so that
    // detail and totals change together.
    db::Transaction tr(campre);
    detalleTemprano(pal, campre, c, r, temporada);
    Totales t;
    t.detalle = r.detalle;
    t.totales = r.totales;
    if (c == CampeonatoTemprano::Kordiano) {
        t.sumas = {Suma{u"clasif"_s, u"ciento"_s}, Suma{u"coef"_s, u"coef"_s}};
    } else {
        t.primeras = {u"club"_s, u"ano"_s};
        // The first name is the detail column, the second the totals column: Fondo sums punto into
        // puntos.
        t.sumas = {Suma{r.punto, u"puntos"_s}, Suma{u"coef"_s, u"coef"_s}};
    }
    t.zona = ZonaTotales::Ninguna;
    t.columnaZona.clear();
    hacerTotales(campre, t, temporada);
    tr.commit();
}

// Gives the name, width and heading of each list. The heading is fixed text, so a column changed
// in lineasDocumento does not move it; the width serves the centred lines, the rules and the
// blanks.
DocumentoTemprano documentoTemprano(CampeonatoTemprano c) {
    switch (c) {
    case CampeonatoTemprano::Fondo:
        return {u"crfondo"_s, 91,
                u"  Ord              Socio                         Club              Puntos"
                u"          Coef."_s,
                false, true};
    case CampeonatoTemprano::Kordiano:
        return {u"Kordiano"_s, 95,
                u"  Ord Licencia     Socio                         Club              Clasif"
                u"          Coef."_s,
                true, false};
    case CampeonatoTemprano::Absoluto:
        break;
    }
    return {u"cabskor"_s, 91,
            u"  Ord Licencia     Socio                         Club              Puntos"
            u"          Coef."_s,
            false, true};
}

QString nombreDocumento(const DocumentoTemprano& d, const QString& confano) {
    // Takes the third and fourth characters of the year: crfondo with 2005 gives crfondo05.txt. A
    // two-character year would leave the number out.
    return d.nombre + confano.mid(2, 2) + u".txt"_s;
}

QStringList lineasDocumento(const DocumentoTemprano& d, const QString& propietario,
                            const QString& titulo, const QString& confano,
                            const QList<FilaDocumento>& filas) {
    const QString blanca(d.ancho, u' ');
    const QString cabeza = d.anoEnTitulo ? titulo + u"  "_s + confano : titulo;
    QStringList l = {centrar(propietario, d.ancho),
                     raya(d.ancho),
                     blanca,
                     blanca,
                     centrar(cabeza, d.ancho),
                     raya(d.ancho),
                     blanca,
                     blanca,
                     d.cabecera,
                     raya(d.ancho)};
    for (const FilaDocumento& f : filas) {
        // coef is cut and not rounded: "12.34567" prints as 12.345, and a shorter text stays as it
        // is.
        l << u"  "_s + columnaTexto(f.orden, 3) + u"  "_s +
                 columnaNumero(f.licencia, 5, Alineacion::Izquierda) + u"  "_s +
                 columnaTexto(f.socio, 30) + u"   "_s + columnaTexto(f.club, 12) +
                 QString(11, u' ') + columnaNumero(f.puntos, 2) + QString(11, u' ') +
                 f.coef.left(6);
    }
    return l;
}

// tipoPuntuacion "V" scores by speed, or by place when brezalia is set; another value counts
// pigeons. An empty class or a season without matching rows still empties cajovenes and rebuilds
// its totals.
void calcularJovenes(db::Database& pal, db::Database& campre, const EntradaJovenes& e,
                     const DatosTemporada& temporada, const ProgresoJovenes& progreso) {
    db::Transaction tr(campre);
    campre.execute(u"delete from cajovenes"_s);
    const QString clase = e.clase.trimmed();
    const bool puntosV = e.tipoPuntuacion == u"V"_s;
    const bool modoP = e.tipoPuntuacion == u"P"_s;
    // The group key lies in another column of coldeta depending on the class. The name goes
    // straight into the SQL, so it must stay one of these fixed texts.
    const QString columnaGrupo = clase == u"A"_s ? u"grupor"_s : u"grupos"_s;

    qint64 total = 0;
    QString donde = u" from coldeta where veinte = 'S' and nasofe = ? and adujov = 'J' and "_s +
                    flight::condicionLlegada();
    if (e.brezalia) {
        donde += u" and desigc = 'D'"_s;
    }
    if (!clase.isEmpty()) {
        db::Reader n = pal.read(u"select count(*)"_s + donde, {clase});
        if (n.next()) {
            total = static_cast<qint64>(n.number(0));
        }
    }
    if (total > 0) {
        VelocidadesReferencia referencias(pal, columnaClaveRegional(clase));
        const QString insertar =
            u"insert into cajovenes (licencia, club, codigo, modalidad, distancia, puntosv, "
            u"puntos, coef, veinte, tanden, lic2, ano) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
            u"?)"_s;
        db::Reader f = pal.read(u"select socio, codigo, desip, coeficiente, velocidad, distancia, "
                                u"provi, "_s +
                                    columnaGrupo + donde +
                                    u" order by trim(socio), trim(codigo), velocidad desc, rowid"_s,
                                {clase});
        qint64 leidas = 0;
        bool hay = f.next();
        while (hay) {
            const QString licencia = f.text(0).trimmed();
            const SocioTemporada* socio = temporada.socio(licencia);
            const QString club = socio ? socio->grupos.sclub : QString();
            const QString tanden = socio ? socio->standen.left(1) : QString();
            const QString lic2 = tanden == u"S"_s ? socio->liccon2 : u" "_s;
            while (hay && f.text(0).trimmed() == licencia) {
                const QString codigo = f.text(1);
                const QString grupo = f.text(7).trimmed();
                const ConcursoTemporada* concurso = temporada.concurso(codigo);
                double mejor = 0;
                // Looked up once per race, with the group of its first row. Without a group mejor
                // stays 0, and the race then scores nothing in this mode.
                if (puntosV && !e.brezalia && !grupo.isEmpty()) {
                    mejor = referencias.referencia(codigo, grupo);
                }
                const qint32 premiados =
                    concurso ? puestosPremiados(concurso->copalomas, concurso->cociento) : 0;
                qint64 puntos = 0, veinte = 0;
                double puntosv = 0, coef = 0, distancia = 0;
                while (hay && f.text(0).trimmed() == licencia &&
                       f.text(1).trimmed() == codigo.trimmed()) {
                    // Rows without "P" in desip add to veinte and move the walk on, but score
                    // nothing. With 4 rows of which 2 carry it, counting gives puntos 2 and veinte
                    // 4.
                    if (f.text(2) == u"P"_s) {
                        if (!puntosV) {
                            ++puntos;
                            coef += f.number(3);
                        } else if (e.brezalia) {
                            // The place in provi scores here, with a fixed coefficient of 1 in
                            // place of the race's own, and coef is held at 0.
                            puntosv += puntosPuesto(1.0, premiados, f.number(6));
                            coef = 0;
                            ++puntos;
                        } else if (mejor > 0) {
                            puntosv += puntosVelocidad(f.number(4), mejor).puntos;
                            coef += f.number(3);
                            ++puntos;
                        }
                    }
                    ++veinte;
                    distancia = f.number(5);
                    hay = f.next();
                    if (progreso) {
                        progreso(++leidas, total);
                    }
                }
                if (puntos > 0 || puntosv > 0) {
                    const QString modalidad = concurso ? concurso->comodalidad : QString();
                    const int ano =
                        concurso && concurso->cofecha.isValid() ? concurso->cofecha.year() : 0;
                    // puntosv is Null in mode P and a number, perhaps 0, in the others. Rounding
                    // coef to four decimals keeps the binary remainders of the sum out of the
                    // table.
                    campre.execute(insertar,
                                   {licencia, club, codigo, modalidad, distancia,
                                    modoP ? QVariant() : QVariant(puntosv), puntos,
                                    redondearDecimales(coef, 4), veinte, tanden, lic2, ano});
                }
            }
        }
    }
    Totales t;
    t.detalle = u"cajovenes"_s;
    t.totales = u"cajovenes1"_s;
    t.primeras = {u"club"_s, u"ano"_s, u"tanden"_s, u"lic2"_s};
    t.sumas = {Suma{u"puntos"_s, u"puntos"_s}, Suma{u"puntosv"_s, u"puntosv"_s},
               Suma{u"coef"_s, u"coef"_s, 4}};
    t.vuelos = u"Vuelos"_s;
    t.zona = ZonaTotales::Club;
    t.columnaZona = u"zonap"_s;
    // Runs even when total is 0, so old totals do not outlive the emptied detail. The update below
    // changes the rows made here, so it has to follow.
    hacerTotales(campre, t, temporada);
    // Each mode keeps one of the two sums.
    campre.execute(modoP ? u"update cajovenes1 set puntosv = 0"_s
                         : u"update cajovenes1 set puntos = 0"_s);
    tr.commit();
}

} // namespace campeonatos
