#include "championships/nacionales/CalculoNacional.h"

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/Totales.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <map>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

QString claseDe(const ConcursoTemporada* c, bool letra) {
    const QString t = c ? c->mcampto.trimmed() : QString();
    return letra ? t.left(1) : t;
}

struct Club {
    QString zona, nombre;
};

// Clubs by code: their zone and their name as the season shows it.
QHash<QString, Club> leerClubes(db::Database& pal, int ano) {
    QHash<QString, Club> clubes;
    db::Reader c = pal.read(u"select ccodigo, czona, cnombre, cnombrea from club"_s);
    while (c.next()) {
        const QString k = clave(c.text(0));
        if (!clubes.contains(k)) {
            clubes.insert(k, {c.text(1), ano >= 2004 ? c.text(3).trimmed() : c.text(2).mid(17)});
        }
    }
    return clubes;
}

} // namespace

QString nombreTotales(const QString& standen, const QString& snombre, const QString& snotanden) {
    if (standen.trimmed().toUpper() == u"SI"_s && !snotanden.trimmed().isEmpty()) {
        return snotanden.toUpper();
    }
    return snombre.toUpper();
}

ResultadoNacional hacerDetalle(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                               const ProgresoNacional& progreso) {
    ResultadoNacional res;
    campna.execute(u"delete from "_s + r.detalle);
    // The mark's column is the championship's own, never a user's value.
    const QString marcas =
        u" from coldeta where veinte = 'S' and adujov = ? and nasofe = 'N' and "_s + r.marca +
        u" = ? and "_s + flight::condicionLlegada();
    const db::Params valores{r.edad, r.valorMarca};
    qint64 total = 0;
    if (progreso) {
        db::Reader n = pal.read(u"select count(*)"_s + marcas, valores);
        total = n.next() ? static_cast<qint64>(n.number(0)) : 0;
    }
    db::Reader sel = pal.read(u"select socio, Club, codigo, provi, coeficiente, velocidad, "
                              u"Distancia, anilla, desid"_s +
                                  marcas + u" order by socio, codigo"_s,
                              valores);
    const DatosTemporada d = leerDatosTemporada(pal);
    std::optional<VelocidadesReferencia> refs;
    if (r.velocidad) {
        refs.emplace(pal);
    }
    QString alta = u"insert into "_s + r.detalle +
                   u" (licencia, club, codigo, modalidad, distancia, "_s + r.columnaPuntos +
                   u", coef, puesto, anilla, tanden, ano"_s;
    QString valoresAlta = u"?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?"_s;
    if (r.veinte) {
        alta += u", veinte"_s;
        valoresAlta += r.veinteOrdinal ? u", ?"_s : u", 1"_s;
    }
    if (r.velocidad) {
        alta += u", puntosv, "_s + r.columnaVelocidad + u", zinf, velo1"_s;
        valoresAlta += u", ?, ?, ?, ?"_s;
    } else if (r.velocidadDesignadas) {
        alta += u", "_s + r.columnaVelocidad;
        valoresAlta += u", ?"_s;
    }
    alta += u") values ("_s + valoresAlta + u')';

    bool primero = true;
    QString licencia, club, tanden, claveGrupoSocio;
    QString carrera;       // the race of the member being read
    QString carreraUnaVez; // the member's first race of r.claseUnaVez
    qint32 ordinal = 0;    // results of the member in the race so far
    double designadas = 0; // their speeds with desid "D"
    const SocioTemporada* socio = nullptr;
    ClavesNacionales claves(r.velocidad.value_or(TablaGrupos::Estandar), r.ano, r.zczs);
    while (sel.next()) {
        ++res.seleccionados;
        const QString lic = sel.text(0).trimmed();
        const bool otroSocio = primero || lic != licencia;
        if (otroSocio) {
            primero = false;
            carreraUnaVez.clear();
            licencia = lic;
            club = sel.text(1);
            socio = d.socio(licencia);
            tanden.clear();
            if (socio) {
                if (r.clubDelSocio) {
                    club = socio->grupos.sclub;
                }
                tanden = socio->standen;
            }
            // The zone of the club the detail rows carry.
            claves.socio(socio, socio ? d.zona(club) : QString());
        }
        const QString codigo = sel.text(2).trimmed();
        const ConcursoTemporada* concurso = d.concurso(codigo);
        const QString clase = claseDe(concurso, r.claseLetra);
        const double velocidad = sel.number(5);
        if (otroSocio || codigo != carrera) {
            carrera = codigo;
            ordinal = 0;
            designadas = 0;
            if (!r.claseUnaVez.isEmpty() && clase == r.claseUnaVez && carreraUnaVez.isEmpty()) {
                carreraUnaVez = codigo;
            }
        }
        ++ordinal;
        if (sel.text(8) == u"D"_s) {
            designadas += velocidad;
        }
        PuntosVelocidad pv;
        if (r.velocidad) {
            claveGrupoSocio = claves.clave(concurso);
        }
        const QString edad = concurso ? concurso->coadujov.trimmed().left(1) : QString();
        bool cuenta = (concurso || !r.concursoRequerido) &&
                      (r.todasLasClases || r.clases.contains(clase) ||
                       (!edad.isEmpty() && r.edadesConcurso.contains(edad)));
        if (cuenta && !r.claseUnaVez.isEmpty() && clase == r.claseUnaVez) {
            cuenta = codigo == carreraUnaVez;
        }
        if (cuenta) {
            if (refs) {
                pv = refs->puntos(codigo, claveGrupoSocio, velocidad);
            }
            // A race the season does not hold gives year 0.
            const QVariant ano = !concurso                     ? QVariant(0)
                                 : concurso->cofecha.isValid() ? QVariant(concurso->cofecha.year())
                                                               : QVariant();
            db::Params p{licencia,
                         club,
                         codigo,
                         clase,
                         sel.number(6),
                         r.coefCuatroDecimales ? redondearDecimales(sel.number(4), 4)
                                               : sel.number(4),
                         vb::CLng(sel.number(3)),
                         sel.text(7),
                         tanden,
                         ano};
            if (r.veinte && r.veinteOrdinal) {
                p << ordinal;
            }
            const double columnaVelocidad =
                r.velocidadDesignadas ? designadas : redondearDecimales(velocidad, 4);
            if (r.velocidad) {
                p << pv.puntos << columnaVelocidad << claveGrupoSocio << pv.velo1;
            } else if (r.velocidadDesignadas) {
                p << columnaVelocidad;
            }
            campna.execute(alta, p);
            ++res.detalle;
        }
        if (progreso) {
            progreso(res.seleccionados, total);
        }
    }
    if (refs) {
        res.sinReferencia = refs->sinReferencia();
    }
    res.ultimoSector = claves.ultimoSector();
    return res;
}

qint64 hacerTotales(db::Database& pal, db::Database& campna, const ReglasNacional& r) {
    campna.execute(u"delete from "_s + r.totales);
    struct Suma {
        QString licencia, club, tanden;
        QVariant ano;
        double puntos = 0, coef = 0, distancia = 0, puntosv = 0;
    };
    // By licence; a licence's first row is its first in the table.
    std::map<QString, Suma> sumas;
    db::Reader det =
        campna.read(u"select licencia, club, ano, tanden, "_s + r.columnaPuntos + u", coef, "_s +
                    (r.distanciaTotales ? u"distancia"_s : u"0"_s) + u", "_s +
                    (r.velocidad ? u"puntosv"_s : u"0"_s) + u" from "_s + r.detalle);
    while (det.next()) {
        const QString lic = det.text(0);
        auto it = sumas.find(lic);
        if (it == sumas.end()) {
            Suma s;
            s.licencia = lic;
            s.club = det.text(1);
            s.ano = det.value(2);
            s.tanden = det.text(3);
            it = sumas.emplace(lic, s).first;
        }
        it->second.puntos += det.number(4);
        it->second.coef += det.number(5);
        it->second.distancia += det.number(6);
        it->second.puntosv += det.number(7);
    }
    if (sumas.empty()) {
        return 0;
    }
    const DatosTemporada d = leerDatosTemporada(pal);
    const QHash<QString, Club> clubes = leerClubes(pal, r.ano);
    QString alta = u"insert into "_s + r.totales +
                   u" (licencia, club, zona, puntos, ano, coef, tanden, socio, nclub"_s;
    QString valoresAlta = u"?, ?, ?, ?, ?, ?, ?, ?, ?"_s;
    if (r.distanciaTotales) {
        alta += u", distancia"_s;
        valoresAlta += u", ?"_s;
    }
    if (r.velocidad) {
        alta += u", puntostv"_s;
        valoresAlta += u", ?"_s;
    }
    alta += u") values ("_s + valoresAlta + u')';
    qint64 escritas = 0;
    for (const auto& [lic, s] : sumas) {
        const SocioTemporada* socio = d.socio(lic);
        const auto club = clubes.constFind(clave(s.club));
        const bool hayClub = club != clubes.constEnd();
        if (r.soloConZona && (!hayClub || club->zona.trimmed().isEmpty())) {
            continue;
        }
        db::Params p{s.licencia,
                     s.club,
                     hayClub ? club->zona : QString(),
                     s.puntos,
                     s.ano,
                     r.coefCuatroDecimales || r.totalesRedondeados || r.coefTotalesCuatroDecimales
                         ? redondearDecimales(s.coef, 4)
                         : s.coef,
                     s.tanden,
                     socio ? nombreTotales(socio->standen, socio->snombre, socio->snotanden)
                           : QString(),
                     hayClub ? club->nombre : QString()};
        if (r.distanciaTotales) {
            p << s.distancia;
        }
        if (r.velocidad) {
            p << (r.totalesRedondeados ? redondearDecimales(s.puntosv, 2) : s.puntosv);
        }
        campna.execute(alta, p);
        ++escritas;
    }
    return escritas;
}

ResultadoNacional calcularNacional(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                                   const ProgresoNacional& progreso) {
    db::Transaction t(campna);
    ResultadoNacional res = hacerDetalle(pal, campna, r, progreso);
    res.totales = hacerTotales(pal, campna, r);
    t.commit();
    return res;
}

} // namespace campeonatos
