#include "championships/regionales/Distancias.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/PeorVuelo.h"
#include "championships/comun/Totales.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

QString clases(std::initializer_list<const char16_t*> letras) {
    QStringList l;
    for (const char16_t* c : letras) {
        l << u'\'' + QString::fromUtf16(c) + u'\'';
    }
    return u"substr(ltrim(mcampto), 1, 1) in ("_s + l.join(u", "_s) + u')';
}

namespace {

const QString kAdultas = u"adujov = 'A'"_s;

QString y(const QString& a, const QString& b) {
    return a + u" and "_s + b;
}

} // namespace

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
        c.aceptadas = a.casillaUnir ? QStringList{u"F"_s, u"G"_s} : QStringList{u"F"_s};
        if (kor) {
            c.detalle = u"crfondo"_s;
            c.totales = u"crfondo1"_s;
            c.condicion = a.casillaUnir ? clases({u"F", u"G"}) : clases({u"F"});
        } else {
            c.condicion = a.unir ? y(clases({u"F", u"G"}), kAdultas) : y(clases({u"F"}), kAdultas);
        }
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

struct Fila {
    QString licencia, club, codigo, modalidad, sexo, tanden, categ, lic2;
    double distancia = 0, puntosv = 0, velo1 = 0, coef = 0;
    qint64 puntos = 0;
    int ano = 0;
};

} // namespace

void hacerDetalle(db::Database& pal, db::Database& campre, const CampeonatoRegional& c,
                  const EntradaRegional& e, const AjustesRegionales& a,
                  const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    campre.execute(u"delete from "_s + c.detalle);
    if (!c.seleccion) {
        tr.commit();
        return;
    }
    QString sql = u"select socio, codigo, nasofe, desid, coeficiente, velocidad, distancia "
                  u"from coldeta where veinte = 'S' and trim(nasofe) = ?"_s;
    if (!c.condicion.isEmpty()) {
        sql += u" and "_s + c.condicion;
    }
    sql += u" order by socio, codigo"_s;
    const QString ambito = e.clase.trimmed();
    db::Reader r = pal.read(sql, {ambito});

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
        // A result of no member: empty texts, no group.
        Fila m;
        m.licencia = licencia;
        if (socio != nullptr) {
            m.club = socio->grupos.sclub;
            const QString sexo = primera(socio->sexo);
            m.sexo = sexo.isEmpty() ? u"H"_s : sexo;
            m.tanden = primera(socio->standen);
            m.categ = primera(socio->scategoria);
            m.lic2 = m.tanden == u"N"_s ? QString() : socio->liccon2.trimmed();
        } else {
            m.sexo = u"H"_s;
        }
        const bool juvenil = m.categ == u"J"_s || m.categ == u"I"_s;
        while (hay && r.text(0).trimmed() == licencia) {
            Fila f = m;
            f.codigo = r.text(1).trimmed();
            const ConcursoTemporada* concurso = temporada.concurso(f.codigo);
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
            f.velo1 = referencias.referencia(f.codigo, clave);
            const bool puntua = concurso != nullptr && concurso->conasofe.trimmed() == ambito;
            while (hay && r.text(0).trimmed() == licencia && r.text(1).trimmed() == f.codigo) {
                f.distancia = r.value(6).toDouble();
                if (puntua && r.text(3).trimmed() == u"D"_s) {
                    if (!velocidad) {
                        f.puntos += 1;
                        f.coef += r.value(4).toDouble();
                    } else if (f.velo1 > 0) {
                        f.puntosv += puntosVelocidad(r.value(5).toDouble(), f.velo1).puntos;
                        f.coef += r.value(4).toDouble();
                        f.puntos += 1;
                    }
                }
                hay = r.next();
            }
            const bool aceptada =
                (c.todas || c.aceptadas.contains(clase)) && (!c.soloJuvenil || juvenil);
            if (aceptada && f.velo1 > 0) {
                campre.execute(insertar, {f.licencia, f.club, f.codigo, f.modalidad, f.distancia,
                                          f.puntosv, f.puntos, f.coef, f.sexo, f.tanden, f.categ,
                                          f.ano, f.lic2, f.velo1});
            }
        }
    }
    if (filas) {
        marcarPeorVuelo(campre, c.detalle,
                        PeorVuelo{a.quitar, a.casillaQuitar, c.vueloContado ? a.cuenta : 0,
                                  SinQuitar::NadaMarcado});
    }
    tr.commit();
}

void hacerTotalesRegionales(db::Database& campre, const CampeonatoRegional& c,
                            const EntradaRegional& e, const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    Totales t;
    t.detalle = c.detalle;
    t.totales = c.totales;
    t.filtro = c.filtroTotales;
    t.porClave = c.porLicencia;
    t.primeras = {u"club"_s, u"ano"_s, u"sexo"_s, u"categ"_s, u"tanden"_s, u"lic2"_s};
    t.sumas = {Suma{u"puntos"_s, u"Puntos"_s}, Suma{u"puntosv"_s, u"puntosv"_s},
               Suma{u"coef"_s, u"Coef"_s}};
    t.vuelos = u"vuelos"_s;
    t.contadas = FilasContadas::SinQuitar;
    t.zona = ZonaTotales::Socio;
    hacerTotales(campre, t, temporada);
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
    db::Transaction tr(campre);
    hacerDetalle(pal, campre, c, e, a, temporada);
    hacerTotalesRegionales(campre, c, e, temporada);
    tr.commit();
}

qint64 actualizarCategorias(db::Database& pal) {
    db::Transaction tr(pal);
    const qint64 n =
        pal.execute(u"update coldeta set sexo = (select substr(ltrim(s.sexo), 1, 1) from socios s "
                    u"where s.slicencia = coldeta.socio), categ = (select coalesce(substr(ltrim("
                    u"s.scategoria), 1, 1), '') from socios s where s.slicencia = coldeta.socio) "
                    u"where exists (select 1 from socios s where s.slicencia = coldeta.socio)"_s);
    tr.commit();
    return n;
}

} // namespace campeonatos
