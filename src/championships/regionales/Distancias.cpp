/*
 * Computes the regional championships by distance class and prepares their revision. A
 * championship is first described as data (tables, reading condition, accepted classes, scoring
 * variant); the hacerDetalle functions then walk the prized results, sorted by member and race,
 * into one row per member and race and mark races, and the hacerTotales functions add those rows
 * up per member. Detail must come before totals, as the totals read the table just written, and
 * the calcular functions keep the two in one transaction. prepararRevision later reads the stored
 * detail again to list the pigeons behind it.
 */
#include "championships/regionales/Distancias.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/PeorVuelo.h"
#include "championships/comun/PuntosPuesto.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace campeonatos {

// Builds a condition on the first letter of the class, ignoring leading spaces: V and M give
// substr(ltrim(mcampto), 1, 1) in ('V', 'M'). The letters go into the SQL text as they are, so
// pass literals and not input.
QString clases(std::initializer_list<const char16_t*> letras) {
    QStringList l;
    for (const char16_t* c : letras) {
        l << u'\'' + QString::fromUtf16(c) + u'\'';
    }
    return u"substr(ltrim(mcampto), 1, 1) in ("_s + l.join(u", "_s) + u')';
}

namespace {

const QString kAdultas = u"adujov = 'A'"_s;

// Joins with "and" but adds no parentheses, so a condition containing "or" must bring its own.
QString y(const QString& a, const QString& b) {
    return a + u" and "_s + b;
}

} // namespace

// The branches fill one description, which hacerDetalle and hacerTotalesRegionales then obey. Two
// filters apply: condicion limits what is read from coldeta, and aceptadas, unless todas is set,
// what is written, judged by the class in the season's race list.
CampeonatoRegional campeonatoRegional(const QString& boton, ReglaRegion regla,
                                      const AjustesRegionales& a) {
    const bool kor = regla == ReglaRegion::Kor;
    CampeonatoRegional c;
    c.numerar = kor;
    c.porLicencia = kor;
    if (boton == u"Command11"_s) {
        c.aceptadas = a.uvmf ? QStringList{u"V"_s, u"M"_s} : QStringList{u"V"_s};
        c.condicion = kor      ? clases({u"V", u"M"})
                      : a.uvmf ? y(clases({u"V", u"M"}), kAdultas)
                               : y(clases({u"V"}), kAdultas);
        c.vueloContado = true;
    } else if (boton == u"Command38"_s) {
        // Kordia reads the prized Medio Fondo results like the others.
        c.aceptadas = {u"M"_s};
        c.condicion = kor ? clases({u"M"}) : y(clases({u"M"}), kAdultas);
    } else if (boton == u"Command12"_s) {
        // The stored classes follow casillaUnir. Outside Kordia the reading follows unir instead,
        // so Gran Fondo results need both settings on.
        c.aceptadas = a.casillaUnir ? QStringList{u"F"_s, u"G"_s} : QStringList{u"F"_s};
        if (kor) {
            c.detalle = u"crfondo"_s;
            c.totales = u"crfondo1"_s;
            c.condicion = a.casillaUnir ? clases({u"F", u"G"}) : clases({u"F"});
        } else {
            c.condicion = a.unir ? y(clases({u"F", u"G"}), kAdultas) : y(clases({u"F"}), kAdultas);
        }
        // Lets the worst-race drop use the configured count; without it hacerDetalle passes 0.
        c.vueloContado = true;
    } else if (boton == u"Command14"_s) {
        c.aceptadas = {u"G"_s};
        if (kor) {
            c.detalle = u"crfondo"_s;
            c.totales = u"crfondo1"_s;
            c.condicion = clases({u"G"});
        } else {
            // With unir on too: the adults' Gran Fondo results.
            c.condicion = y(clases({u"G"}), kAdultas);
        }
    } else if (boton == u"Command13"_s) {
        c.todas = true;
        // The race's age mark replaces its distance class, both as the stored modalidad and in the
        // key that picks the reference speed.
        c.claseEdad = true;
        if (kor) {
            c.detalle = u"crjovenes"_s;
            c.totales = u"crjovenes1"_s;
            c.condicion = u"adujov = 'J'"_s;
        } else {
            c.condicion = y(clases({u"J"}), u"adujov = 'J'"_s);
        }
    } else if (boton == u"Command19"_s) {
        c.todas = true;
        c.vueloContado = true;
        if (kor) {
            c.detalle = u"crFemenino"_s;
            c.totales = u"crFemenino1"_s;
            c.condicion = u"sexo = 'M'"_s;
            c.filtroTotales = u"sexo = 'M'"_s;
        }
    } else if (boton == u"Command30"_s) {
        // With no condition and todas set, the prized results of the scope are read and accepted
        // whatever their class.
        c.todas = true;
        c.vueloContado = true;
        if (kor) {
            c.detalle = u"crabsoluto"_s;
            c.totales = u"crabsoluto1"_s;
            c.porLicencia = false;
        }
    } else if (boton == u"Command35"_s) {
        c.todas = true;
        c.soloJuvenil = true;
        c.vueloContado = true;
        if (kor) {
            c.detalle = u"crjuvenil"_s;
            c.totales = u"crjuvenil1"_s;
            c.condicion = u"categ in ('J', 'I')"_s;
            c.porLicencia = false;
        }
    } else if (kor && boton == u"Command40"_s) {
        c.aceptadas = {u"V"_s};
        c.condicion = clases({u"V"});
    } else if (kor && boton == u"Command41"_s) {
        c.aceptadas = {u"M"_s};
        c.condicion = clases({u"M"});
    } else if (kor && boton == u"Command42"_s) {
        c.aceptadas = {u"F"_s, u"G"_s};
        c.condicion = clases({u"F", u"G"});
    } else if (kor && boton == u"Command49"_s) {
        c.aceptadas = {u"V"_s, u"M"_s};
        c.condicion = clases({u"V", u"M"});
    } else if (kor && boton == u"Command43"_s) {
        c.todas = true;
    } else {
        // The venue buttons outside Kordia and any unknown name read nothing.
        c.seleccion = false;
    }
    // Brezalia's speed scoring is decided apart from the classes: Command11 and Command38 score
    // the place alone, Command12 and Command14 weigh it with the race's coefficient, and other
    // buttons get Nada.
    if (regla == ReglaRegion::Brezalia) {
        c.brezalia = boton == u"Command11"_s || boton == u"Command38"_s ? VelocidadBrezalia::Puestos
                     : boton == u"Command12"_s || boton == u"Command14"_s ? VelocidadBrezalia::Fondo
                                                                          : VelocidadBrezalia::Nada;
    }
    return c;
}

QString tituloRegional(const QString& boton, ReglaRegion regla, const QString& ambito,
                       const AjustesRegionales& a) {
    QString t = u"CAMPEONATO REGIONAL  DE VELOCIDAD - MEDIO FONDO"_s;
    const QString campeonato = u"CAMPEONATO "_s + ambito;
    if (boton == u"Command11"_s) {
        t = campeonato + (a.uvmf ? u" DE VELOCIDAD-MEDIO FONDO "_s : u" DE VELOCIDAD "_s);
    } else if (boton == u"Command12"_s) {
        t = campeonato + (a.casillaUnir ? u" DE FONDO-G.FONDO"_s : u" DE FONDO"_s);
    } else if (boton == u"Command14"_s) {
        t = campeonato + u" DE GRAN FONDO"_s;
    } else if (boton == u"Command13"_s) {
        t = campeonato + u" JOVENES"_s;
    } else if (boton == u"Command19"_s) {
        t = campeonato + u" FEMENINO"_s;
    } else if (boton == u"Command30"_s) {
        t = campeonato + u" ABSOLUTO "_s;
    } else if (boton == u"Command35"_s) {
        t = u"CAMPTO "_s + ambito + u" INFANTIL-JUVENIL "_s;
    } else if (boton == u"Command40"_s) {
        t = u"CAMPEONATO DE VELOCIDAD "_s;
    } else if (boton == u"Command49"_s) {
        t = u"CAMPEONATO DE VELOCIDAD-MEDIO FONDO "_s;
    } else if (boton == u"Command41"_s) {
        t = u"CAMPEONATO DE MEDIO FONDO "_s;
    } else if (boton == u"Command42"_s) {
        t = u"CAMPEONATO DE FONDO - GRAN FONDO "_s;
    } else if (boton == u"Command43"_s) {
        t = u"MEJOR COLOMBOFILO "_s;
    }
    // Brezalia starts over with its own titles; the one built above is dropped.
    if (regla != ReglaRegion::Brezalia) {
        return t;
    }
    if (boton == u"Command11"_s) {
        return a.uvmf ? u"CAMPEONATO REGIONAL DE VELOCIDAD-MEDIO FONDO"_s
                      : u"CAMPEONATO REGIONAL DE VELOCIDAD"_s;
    }
    if (boton == u"Command38"_s) {
        return a.uvmf ? u"CAMPEONATO REGIONAL DE VELOCIDAD-MEDIO FONDO"_s
                      : u"CAMPEONATO REGIONAL DE MEDIO FONDO"_s;
    }
    if (boton == u"Command12"_s || boton == u"Command14"_s) {
        return campeonato + (a.casillaUnir             ? u" DE FONDO-G.FONDO"_s
                             : boton == u"Command12"_s ? u" DE FONDO"_s
                                                       : u" DE GRAN FONDO"_s);
    }
    return u"CAMPEONATO REGIONAL DE VELOCIDAD.MEDIO FONDO"_s;
}

QString cuentaInicial(const QString& boton) {
    return boton == u"Command14"_s ? u"6"_s : u"10"_s;
}

namespace {

QString primera(const QString& t) {
    return t.trimmed().left(1);
}

double dosDecimales(double v) {
    return redondearDecimales(v, 2);
}

struct Fila {
    QString licencia, club, codigo, modalidad, sexo, tanden, categ, lic2;
    double distancia = 0, puntosv = 0, velo1 = 0, coef = 0;
    double puntos = 0; // a count, but Brezalia's Fondo by place sets a value
    int ano = 0;
};

// The member's values every row of his carries; a result of no member gets
// empty texts and sex "H".
Fila filaSocio(const QString& licencia, const SocioTemporada* socio) {
    Fila m;
    m.licencia = licencia;
    m.sexo = u"H"_s;
    if (socio != nullptr) {
        m.club = socio->grupos.sclub;
        const QString sexo = primera(socio->sexo);
        if (!sexo.isEmpty()) {
            m.sexo = sexo;
        }
        m.tanden = primera(socio->standen);
        m.categ = primera(socio->scategoria);
        // lic2 is kept for members whose tanden letter is not N; a missing letter counts as not N.
        m.lic2 = m.tanden == u"N"_s ? QString() : socio->liccon2.trimmed();
    }
    return m;
}

// Speed scoring in Brezalia reached by "Enpezar": by place among the race's
// N prized places (its pigeons times its percentage), not by speed.
void puntuarBrezalia(VelocidadBrezalia v, const ConcursoTemporada* concurso, double provi,
                     Fila& f) {
    // Nada leaves the row at its starting values, so an accepted race is stored with zero points.
    if (v == VelocidadBrezalia::Nada) {
        return;
    }
    const double n =
        concurso != nullptr ? puestosPremiados(concurso->copalomas, concurso->cociento) : 0;
    if (v == VelocidadBrezalia::Fondo) {
        const double c = coeficienteConcurso(concurso != nullptr ? concurso->coef : QVariant());
        // With 20 prized places, coefficient 2 and third place, velo1 becomes 40 and puntos 40 - 2
        // * 2 + 1 = 37. puntos is assigned, not added, so a later pigeon of the race replaces it.
        // velo1 takes the place of the reference speed; if it is 0, the race is not stored.
        f.velo1 = dosDecimales(n * c);
        f.puntos = dosDecimales(f.velo1 - c * (provi - 1)) + 1;
    } else {
        f.puntos += 1;
    }
    // The places from this one to the last prized: third of 20 adds 18. Unlike puntos in Fondo,
    // this adds up over the pigeons.
    f.puntosv += n - provi + 1;
    f.coef = 0;
}

// The totals of a per-race table: first-row fields, the sums over the rows
// not dropped, every row's flight counted.
Totales totalesRegionales(const QString& detalle, const QString& totales) {
    Totales t;
    t.detalle = detalle;
    t.totales = totales;
    t.primeras = {u"club"_s, u"ano"_s, u"sexo"_s, u"categ"_s, u"tanden"_s, u"lic2"_s};
    t.sumas = {Suma{u"puntos"_s, u"Puntos"_s}, Suma{u"puntosv"_s, u"puntosv"_s},
               Suma{u"coef"_s, u"Coef"_s}};
    t.vuelos = u"vuelos"_s;
    t.contadas = FilasContadas::SinQuitar;
    return t;
}

// The results a run reads: the prized results of the scope (bound first)
// that meet the championship's further condition.
QString seleccionDetalle(const QString& condicion) {
    // The scope is the first bound parameter; condicion is pasted after it, so a placeholder in it
    // would need its value bound second.
    QString sql = u" from coldeta where veinte = 'S' and trim(nasofe) = ? and "_s +
                  flight::condicionLlegada();
    if (!condicion.isEmpty()) {
        sql += u" and "_s + condicion;
    }
    return sql;
}

// The progress of a walk over the results of `desde`: counted first when
// someone is told.
class Avance {
public:
    Avance(db::Database& pal, const QString& desde, const db::Params& p,
           std::function<void(qint64, qint64)> aviso)
        : aviso_(std::move(aviso)) {
        // Counting costs a second query, so it is made just when a listener exists. It must use
        // the same text and parameters as the walk, or the total would not match the rows
        // reported.
        if (aviso_) {
            db::Reader n = pal.read(u"select count(*)"_s + desde, p);
            total_ = n.next() ? n.value(0).toLongLong() : 0;
        }
    }
    void fila() {
        if (aviso_) {
            aviso_(++hecho_, total_);
        }
    }

private:
    std::function<void(qint64, qint64)> aviso_;
    qint64 total_ = 0, hecho_ = 0;
};

} // namespace

// Turns metres into class 700, 600 or 500, or 0 under 500000. The tests run from high to low and a
// later match wins, so a shared limit falls to the lower class: 600000 gives 500 and, outside a G
// race, 700000 gives 600. In a G race class 700 starts above 665000: 680000 gives 700 there and
// 600 elsewhere.
int claseDistancia(double metros, const QString& claseCarrera) {
    const bool granFondo = claseCarrera.trimmed() == u"G"_s;
    int clase = 0;
    if (metros >= 700000 || (granFondo && metros >= 665000)) {
        clase = 700;
    }
    if (metros >= 600000 && metros <= (granFondo ? 665000 : 700000)) {
        clase = 600;
    }
    if (metros >= 500000 && metros <= 600000) {
        clase = 500;
    }
    return clase;
}

namespace {

const QString kFondo = u"crfondo"_s;
const QString kFondoTotales = u"crfondo1"_s;

// A member's class-700 races in the order the best comes first, and the
// order the totals count his races in: by speed points, under points
// scoring by points and then the lower coefficient.
QString ordenFondo(const EntradaRegional& e) {
    return e.tipoPuntuacion == u"V"_s ? u"puntosv desc"_s : u"puntos desc, coef"_s;
}

// The member's best class-700 race marked "Q"; his other rows unmarked.
void marcarClase700(db::Database& campre, const QString& tabla, const EntradaRegional& e) {
    // Row numbers are collected first and updated after the reader is gone, so the table does not
    // change while it is being read.
    QList<qint64> marcadas;
    {
        // distancia holds the class here, not metres, because hacerDetalle stored it so. The
        // largest class sorts first, so a member's first row tells whether he has a 700 race, and
        // among several the scoring order puts the best in front: classes 700, 700, 500 mark one
        // row, classes 600, 500 none.
        db::Reader r =
            campre.read(u"select rowid, licencia, distancia from "_s + tabla +
                        u" order by licencia, distancia desc, "_s + ordenFondo(e) + u", rowid"_s);
        QString licencia;
        // The flag makes the first row open a member even when its licence is empty and so equals
        // the starting value.
        bool primera = true;
        while (r.next()) {
            const QString l = r.text(1).trimmed();
            if (primera || l != licencia) {
                primera = false;
                licencia = l;
                if (r.number(2) == 700) {
                    marcadas.append(r.value(0).toLongLong());
                }
            }
        }
    }
    for (qint64 fila : marcadas) {
        campre.execute(u"update "_s + tabla + u" set quitado = 'Q' where rowid = ?"_s, {fila});
    }
}

} // namespace

void hacerDetalle(db::Database& pal, db::Database& campre, const CampeonatoRegional& c,
                  const EntradaRegional& e, const AjustesRegionales& a,
                  const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    // The old rows go even when the championship reads nothing, so a button without a selection
    // leaves an empty table and not the races of the previous run.
    campre.execute(u"delete from "_s + c.detalle);
    if (!c.seleccion) {
        tr.commit();
        return;
    }
    const QString desde = seleccionDetalle(c.condicion);
    const QString ambito = e.clase.trimmed();
    Avance avance(pal, desde, {ambito}, e.avance);
    // A race's rows in place order: Brezalia's Fondo keeps the last one's value.
    db::Reader r = pal.read(u"select socio, codigo, nasofe, desid, coeficiente, velocidad, "
                            u"distancia, desigc, provi"_s +
                                desde + u" order by socio, codigo, provi, rowid"_s,
                            {ambito});

    VelocidadesReferencia referencias(pal, columnaClaveRegional(e.clase));
    const bool velocidad = e.tipoPuntuacion == u"V"_s;
    const QString insertar =
        u"insert into "_s + c.detalle +
        u" (licencia, club, codigo, modalidad, distancia, puntosv, puntos, coef, sexo, tanden, "
        u"categ, ano, lic2, velo1) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;

    QString anterior; // the group of the previous race: a class that picks none keeps it
    bool hay = r.next();
    bool filas = hay;
    while (hay) {
        const QString licencia = r.text(0).trimmed();
        const SocioTemporada* socio = temporada.socio(licencia);
        const Fila m = filaSocio(licencia, socio);
        const bool juvenil = m.categ == u"J"_s || m.categ == u"I"_s;
        while (hay && r.text(0).trimmed() == licencia) {
            Fila f = m;
            f.codigo = r.text(1).trimmed();
            const ConcursoTemporada* concurso = temporada.concurso(f.codigo);
            // Two class texts exist side by side: claseCarrera feeds the group key and may be the
            // age mark, while clase stays the distance class used for accepting the race.
            const QString claseCarrera =
                concurso == nullptr ? QString()
                                    : (c.claseEdad ? concurso->coadujov : concurso->mcampto);
            const QString clase = concurso == nullptr ? QString() : concurso->mcampto.trimmed();
            f.modalidad = (c.claseEdad ? claseCarrera : clase);
            if (f.modalidad.trimmed().isEmpty()) {
                f.modalidad = u" "_s;
            }
            f.ano =
                concurso != nullptr && concurso->cofecha.isValid() ? concurso->cofecha.year() : 0;
            const EntradaClave ec = entradaRegional(
                temporada, socio, claseCarrera, concurso == nullptr ? QString() : concurso->nsector,
                e.ano, e.zczs, ambito);
            const QString clave = claveResultado(TablaGrupos::Regional, ec, anterior);
            anterior = clave;
            // Looked up under points scoring as well, because a race without a reference is not
            // stored in either mode.
            f.velo1 = referencias.referencia(f.codigo, clave);
            // Points need the race itself to belong to the scope in the season's list; a race that
            // does not can still be stored, with zeros.
            const bool puntua = concurso != nullptr && concurso->conasofe.trimmed() == ambito;
            while (hay && r.text(0).trimmed() == licencia && r.text(1).trimmed() == f.codigo) {
                f.distancia = c.distancias ? claseDistancia(r.value(6).toDouble(), clase)
                                           : r.value(6).toDouble();
                const bool designada = puntua && r.text(3).trimmed() == u"D"_s;
                // Brezalia's speed runs leave the usual scoring altogether, even for Nada, and
                // test desigc instead of desid.
                if (puntua && velocidad && c.brezalia != VelocidadBrezalia::No) {
                    if (f.velo1 > 0 && r.text(7).trimmed() == u"D"_s) {
                        puntuarBrezalia(c.brezalia, concurso, r.value(8).toDouble(), f);
                    }
                } else if (designada && !velocidad) {
                    // Under points scoring a designated pigeon is worth 1 point: two with
                    // coefficients 3.2 and 4.1 give 2 points and a sum of 7.3.
                    f.puntos += 1;
                    f.coef += r.value(4).toDouble();
                } else if (designada && f.velo1 > 0 && c.puntuaVelocidad) {
                    // Speed points are measured against the group's reference, so nothing is added
                    // without one. With puntuaVelocidad off the row keeps zeros in all three sums.
                    f.puntosv += puntosVelocidad(r.value(5).toDouble(), f.velo1).puntos;
                    f.coef += r.value(4).toDouble();
                    f.puntos += 1;
                }
                avance.fila();
                hay = r.next();
            }
            // The pigeons of a refused race have been walked by now, which the cursor and the
            // progress need; refusal just drops the insert. aceptadas is matched against the whole
            // trimmed class, not its first letter.
            const bool aceptada =
                (c.todas || c.aceptadas.contains(clase)) && (!c.soloJuvenil || juvenil);
            if (aceptada && f.velo1 > 0) {
                campre.execute(insertar, {f.licencia, f.club, f.codigo, f.modalidad, f.distancia,
                                          f.puntosv, f.puntos, f.coef, f.sexo, f.tanden, f.categ,
                                          f.ano, f.lic2, f.velo1});
            }
        }
    }
    // Marking needs the finished table and takes one of two forms: the class-700 mark for the
    // distance championship, the worst-race drop for the rest. An empty walk skips both.
    if (filas && c.distancias) {
        marcarClase700(campre, c.detalle, e);
    } else if (filas) {
        marcarPeorVuelo(campre, c.detalle,
                        PeorVuelo{a.quitar, a.casillaQuitar, c.vueloContado ? a.cuenta : 0,
                                  SinQuitar::NadaMarcado});
    }
    tr.commit();
}

void hacerTotalesRegionales(db::Database& campre, const CampeonatoRegional& c,
                            const EntradaRegional& e, const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    Totales t = totalesRegionales(c.detalle, c.totales);
    t.filtro = c.filtroTotales;
    t.porClave = c.porLicencia;
    if (c.distancias) {
        // Rows marked Q come ahead of a member's other races, then the scoring order decides which
        // of them rank as his best.
        t.ordenFilas = u"quitado desc, "_s + ordenFondo(e);
        t.contadas = FilasContadas::Mejores;
    }
    t.zona = ZonaTotales::Socio;
    hacerTotales(campre, t, temporada);
    // Positions can be given once the totals are complete. Speed ties go to fewer flights, point
    // ties to the lower coefficient and then fewer flights, the same order in which
    // clasificarRegional reads the table.
    if (c.numerar) {
        numerarPuestos(campre, c.totales,
                       e.tipoPuntuacion == u"V"_s ? u"puntosv desc, vuelos"_s
                                                  : u"Puntos desc, Coef, vuelos"_s);
    }
    tr.commit();
}

void calcularRegional(db::Database& pal, db::Database& campre, const CampeonatoRegional& c,
                      const EntradaRegional& e, const AjustesRegionales& a,
                      const DatosTemporada& temporada) {
    // Covers detail and totals together: a failure between them must not leave new race rows
    // beside old totals.
    db::Transaction tr(campre);
    hacerDetalle(pal, campre, c, e, a, temporada);
    hacerTotalesRegionales(campre, c, e, temporada);
    tr.commit();
}

QString cuentaBrezalia(const QString& boton) {
    static const QHash<QString, QString> campos{{u"Command11"_s, u"rv"_s},
                                                {u"Command38"_s, u"rm"_s},
                                                {u"Command12"_s, u"rf"_s},
                                                {u"Command14"_s, u"rgf"_s},
                                                {u"Command13"_s, u"rpa"_s}};
    return campos.value(boton);
}

namespace {

struct SeleccionBrezalia {
    QString condicion;
    QStringList aceptadas;
    bool designadas = false; // only designated pigeons earn their speed
    bool porPuesto = false;  // Fondo and Gran Fondo: points by place
};

// Gives no value when the button has no championship here, and hacerDetalleBrezalia then leaves
// crvelor empty.
std::optional<SeleccionBrezalia> seleccionBrezalia(const Brezalia& b, const AjustesRegionales& a) {
    SeleccionBrezalia s;
    if (b.boton == u"Command11"_s) {
        s.aceptadas = a.uvmf ? QStringList{u"V"_s, u"M"_s} : QStringList{u"V"_s};
        // The query itself keeps designated pigeons here, so the position i in
        // hacerDetalleBrezalia counts those alone; for the Fondo buttons it counts all the prized
        // ones.
        s.condicion =
            y(y(kAdultas, u"desigc = 'D'"_s), a.uvmf ? clases({u"V", u"M"}) : clases({u"V"}));
        s.designadas = true;
    } else if (b.boton == u"Command38"_s) {
        s.aceptadas = {u"M"_s};
        s.condicion = y(u"desigc = 'D'"_s, clases({u"M"}));
        s.designadas = true;
    } else if (b.boton == u"Command12"_s) {
        s.aceptadas = a.casillaUnir ? QStringList{u"F"_s, u"G"_s} : QStringList{u"F"_s};
        s.condicion = a.casillaUnir ? clases({u"F", u"G"}) : clases({u"F"});
        s.porPuesto = true;
    } else if (b.boton == u"Command14"_s) {
        s.aceptadas = {u"G"_s};
        s.condicion = clases({u"G"});
        s.porPuesto = true;
    } else if (b.boton == u"Command13"_s) {
        // opcion1 picks the class here, V or M; for the Fondo buttons the same flag instead lets
        // pigeons without designation score.
        s.aceptadas = {b.opcion1 ? u"V"_s : u"M"_s};
        s.condicion = y(u"adujov = 'P'"_s, b.opcion1 ? clases({u"V"}) : clases({u"M"}));
    } else {
        return std::nullopt;
    }
    return s;
}

} // namespace

void hacerDetalleBrezalia(db::Database& pal, db::Database& campre, const Brezalia& b,
                          const EntradaRegional& e, const AjustesRegionales& a,
                          const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    campre.execute(u"delete from crvelor"_s);
    const std::optional<SeleccionBrezalia> sel = seleccionBrezalia(b, a);
    if (!sel) {
        tr.commit();
        return;
    }
    const QString ambito = e.clase.trimmed();
    // Fastest first within a race, because the loop scores just the first b.cuenta pigeons by
    // position.
    db::Reader r = pal.read(
        u"select socio, codigo, velocidad, distancia, desigc, provi, coeficiente from coldeta "
        u"where veinte = 'S' and trim(nasofe) = ? and "_s +
            flight::condicionLlegada() + u" and "_s + sel->condicion +
            u" order by socio, codigo, velocidad desc"_s,
        {ambito});
    VelocidadesReferencia referencias(pal, columnaClaveRegional(e.clase));
    // Outside Brezalia or under points scoring the rows are still written, with no points and the
    // reference speed in velo1.
    const bool puntua = e.tipoPuntuacion == u"V"_s && b.regla == ReglaRegion::Brezalia;
    const QString insertar =
        u"insert into crvelor (licencia, club, codigo, modalidad, distancia, puntosv, puntos, "
        u"coef, sexo, tanden, categ, ano, lic2, velo1) "
        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;

    bool hay = r.next();
    const bool filas = hay;
    while (hay) {
        const QString licencia = r.text(0).trimmed();
        const SocioTemporada* socio = temporada.socio(licencia);
        // A result of no member has no group, so no reference.
        const Fila m = filaSocio(licencia, socio);
        QString clave;
        // The key is taken once per member, from an entry without race class or sector, so all his
        // races share one group.
        if (socio != nullptr) {
            clave = claveResultado(TablaGrupos::Brezalia,
                                   entradaRegional(temporada, socio, {}, {}, e.ano, e.zczs, ambito),
                                   {});
        }
        while (hay && r.text(0).trimmed() == licencia) {
            Fila f = m;
            f.codigo = r.text(1).trimmed();
            const ConcursoTemporada* concurso = temporada.concurso(f.codigo);
            // Not constant: scoring by place replaces it below, and its final value decides
            // whether the race is stored.
            double referencia = socio != nullptr ? referencias.referencia(f.codigo, clave) : 0;
            int i = 0;
            while (hay && r.text(0).trimmed() == licencia && r.text(1).trimmed() == f.codigo) {
                ++i;
                f.distancia = r.value(3).toDouble();
                const bool designada = r.text(4).trimmed() == u"D"_s;
                // With cuenta 2 and four pigeons, the two fastest are tried and the others just
                // read past. A pigeon lacking the needed designation still uses up one of those
                // two positions.
                if (puntua && referencia > 0 && i <= b.cuenta) {
                    if (sel->porPuesto) {
                        const double c =
                            coeficienteConcurso(concurso ? concurso->coef : QVariant());
                        const qint32 premiados =
                            concurso ? puestosPremiados(concurso->copalomas, concurso->cociento)
                                     : 0;
                        // The race's top score is the reference from here on.
                        referencia = c * premiados;
                        // The reference is now c * premiados, for example 1.5 * 20 = 30. If it is
                        // 0, the test above stops the remaining pigeons and the race is not
                        // stored. With opcion1 on, designation does not matter.
                        if (b.opcion1 || designada) {
                            f.puntosv += puntosPuesto(c, premiados, r.value(5).toDouble());
                            f.coef = 0;
                            f.puntos += 1;
                        }
                    } else if (!sel->designadas || designada) {
                        // Here the speed itself is the score: it is rounded to two decimals and
                        // added up, with no comparison against the reference.
                        f.puntosv += dosDecimales(r.value(2).toDouble());
                        f.coef += r.value(6).toDouble();
                        f.puntos += 1;
                    }
                }
                hay = r.next();
            }
            const QString clase = concurso ? concurso->mcampto.trimmed() : QString();
            // aceptadas never holds an empty text, and a missing race gives one, so concurso can
            // be used below without a null check.
            if (referencia > 0 && sel->aceptadas.contains(clase)) {
                f.ano = concurso->cofecha.isValid() ? concurso->cofecha.year() : 0;
                // Under points scoring the speed points stay empty.
                const QVariant puntosv =
                    e.tipoPuntuacion == u"P"_s ? QVariant() : QVariant(f.puntosv);
                campre.execute(insertar,
                               {f.licencia, f.club, f.codigo, clase, f.distancia, puntosv, f.puntos,
                                f.coef, f.sexo, f.tanden, f.categ, f.ano, f.lic2, referencia});
            }
        }
    }
    if (filas) {
        // The configured count applies to these two buttons; the others pass 0.
        const bool contado = b.boton == u"Command11"_s || b.boton == u"Command12"_s;
        marcarPeorVuelo(
            campre, u"crvelor"_s,
            PeorVuelo{a.quitar, a.casillaQuitar, contado ? a.cuenta : 0, SinQuitar::NadaMarcado});
    }
    tr.commit();
}

void hacerTotalesBrezalia(db::Database& campre, const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    // Same sums as the other regional totals, but the zone source is Club instead of Socio and no
    // positions are stored.
    Totales t = totalesRegionales(u"crvelor"_s, u"crvelo1"_s);
    t.porClave = true;
    t.zona = ZonaTotales::Club;
    hacerTotales(campre, t, temporada);
    tr.commit();
}

void calcularBrezalia(db::Database& pal, db::Database& campre, const Brezalia& b,
                      const EntradaRegional& e, const AjustesRegionales& a,
                      const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    hacerDetalleBrezalia(pal, campre, b, e, a, temporada);
    hacerTotalesBrezalia(campre, temporada);
    tr.commit();
}

CampeonatoRegional campeonatoFondo(const FondoGranFondo& f) {
    CampeonatoRegional c;
    c.detalle = kFondo;
    c.totales = kFondoTotales;
    // In other regions hacerDetalle then empties the table and reads nothing.
    c.seleccion = f.regla == ReglaRegion::Kor;
    // The floor of 500000 means claseDistancia cannot return 0 for these rows; a lower limit here
    // would let class 0 into the table.
    c.condicion = u"distancia >= 500000 and substr(mcampto, 1, 1) in ('F', 'G')"_s;
    c.aceptadas = f.unir ? QStringList{u"F"_s, u"G"_s} : QStringList{u"M"_s, u"F"_s};
    c.numerar = true;
    c.distancias = true;
    c.puntuaVelocidad = f.kordia;
    return c;
}

RevisionRegional revisionRegional(const QString& boton, ReglaRegion regla, int ano,
                                  const CampeonatoRegional& c, bool quitar) {
    RevisionRegional r;
    r.tabla = regla == ReglaRegion::Kor ? c.detalle : u"crvelor"_s;
    r.quitar = quitar;
    r.designadas = boton == u"Command11"_s || boton == u"Command12"_s || boton == u"Command19"_s ||
                   boton == u"Command30"_s;
    if (!r.designadas) {
        // The condition 0 is false for any row, so a championship without a selection lists
        // nothing.
        r.seleccion = c.seleccion ? c.condicion : u"0"_s;
    }
    // Classes depend on the season: up to 2009 F and G for any button, in 2010 a single class,
    // later two buttons with their own lists. When the list is empty, prepararRevision lets all
    // classes through.
    if (ano <= 2009) {
        r.clases = {u"F"_s, u"G"_s};
    } else if (ano == 2010) {
        r.clases = {boton == u"Command12"_s ? u"F"_s : u"G"_s};
    } else if (boton == u"Command11"_s) {
        r.clases = {u"V"_s, u"M"_s};
    } else if (boton == u"Command12"_s) {
        r.clases = {u"F"_s, u"G"_s, u"M"_s};
    }
    return r;
}

RevisionRegional revisionFondo(bool quitar) {
    RevisionRegional r;
    r.tabla = kFondo;
    r.clases = {u"F"_s, u"G"_s, u"M"_s};
    r.quitar = quitar;
    return r;
}

void prepararRevision(db::Database& pal, db::Database& campre, const RevisionRegional& r,
                      const EntradaRegional& e, const DatosTemporada& temporada) {
    // What the championship gave each member in each race.
    struct Dado {
        double puntos = 0, coef = 0;
        QString quitado;
    };
    // Loaded into memory first: the walk below looks values up by member and race, and this reader
    // is finished before crvelo is rewritten.
    QHash<QString, Dado> dados;
    {
        db::Reader c = campre.read(u"select licencia, codigo, puntos, coef, quitado from "_s +
                                   r.tabla + u" order by licencia"_s);
        while (c.next()) {
            // The separator keeps keys apart: licence 12 with race 3 and licence 1 with race 23
            // would otherwise both read 123. If a pair repeats, the last row read stays.
            dados.insert(c.text(0).trimmed() + u'\x1f' + c.text(1).trimmed(),
                         {c.number(2), c.number(3), c.text(4)});
        }
    }
    db::Transaction tr(campre);
    campre.execute(u"delete from crvelo"_s);
    QString sql;
    db::Params p;
    if (r.designadas) {
        // This form has its scope fixed to A in the text and binds nothing; the other form binds
        // the scope, so p must follow the same choice.
        sql = u" from coldeta where veinte = 'S' and nasofe = 'A' and desid = 'D' and "_s +
              flight::condicionLlegada();
    } else {
        sql = seleccionDetalle(r.seleccion);
        p = {e.clase.trimmed()};
    }
    Avance avance(pal, sql, p, e.avance);
    db::Reader f = pal.read(u"select socio, club, codigo, desid, anilla, distancia"_s + sql +
                                u" order by socio, codigo, rowid"_s,
                            p);
    const QString insertar =
        u"insert into crvelo (licencia, club, codigo, modalidad, distancia, puntosc, coefc, "
        u"anilla, ano, ccien, quitado) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    QString licencia;
    QVariant club;
    bool primera = true;
    while (f.next()) {
        // Reported before any row is skipped, so the count can reach the total.
        avance.fila();
        const QString socio = f.text(0).trimmed();
        if (primera || socio != licencia) {
            // The member's first row gives the club of every row of his.
            primera = false;
            licencia = socio;
            club = f.value(1);
        }
        if (f.text(3).trimmed() != u"D"_s) {
            continue;
        }
        const QString codigo = f.text(2).trimmed();
        const ConcursoTemporada* k = temporada.concurso(codigo);
        const QString clase = k == nullptr ? QString() : k->mcampto.trimmed();
        if (!r.clases.isEmpty() && !r.clases.contains(clase)) {
            continue;
        }
        // A race missing from the detail table gives zeros and an empty mark, and the pigeon is
        // still listed. Two designated pigeons in one race both carry the member's full race
        // values, so adding these rows up would count them twice.
        const Dado d = dados.value(licencia + u'\x1f' + codigo);
        campre.execute(insertar,
                       {licencia, club, codigo, clase, f.value(5).toDouble(), d.puntos, d.coef,
                        f.value(4), k != nullptr && k->cofecha.isValid() ? k->cofecha.year() : 0,
                        k == nullptr ? 0 : treintaCien(k->copalomas, k->cociento),
                        r.quitar ? d.quitado : QString()});
    }
    tr.commit();
}

// Copies the first letter of the member's sex and category into his results. A missing category
// becomes an empty text while a missing sex stays Null; results whose socio matches no member keep
// what they had. The licences are compared untrimmed, unlike in the walks above.
qint64 actualizarCategorias(db::Database& pal) {
    db::Transaction tr(pal);
    const qint64 n =
        // One join: a lookup of the member per row, not one per column and one
        // more to know it is there.
        pal.execute(u"update coldeta set sexo = substr(ltrim(s.sexo), 1, 1), categ = "
                    u"coalesce(substr(ltrim(s.scategoria), 1, 1), '') from socios as s "
                    u"where s.slicencia = coldeta.socio"_s);
    tr.commit();
    return n;
}

} // namespace campeonatos
