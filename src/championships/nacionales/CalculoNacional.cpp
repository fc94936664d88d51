/*
 * Computes a national championship from a rule set. The detail pass walks the season's prized
 * results by member and race and writes one row for each that counts; the totals pass then adds
 * those rows up per member. calcularNacional runs both in one transaction on campna, over one
 * reading of the season's data. Table names, optional columns and counting conditions come from
 * the rules, so the insert statement and the values bound to it are built from the same switches
 * and must change together. cerrarDetalle also closes the ace-pigeon detail.
 */
#include "championships/nacionales/CalculoNacional.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/TextosAtados.h"
#include "championships/comun/Totales.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <deque>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// With letra "Medio Fondo" becomes "M"; without it the trimmed text stays whole. A race the season
// does not hold has the empty class.
QString claseDe(const ConcursoTemporada* c, bool letra) {
    const QString t = c ? c->mcampto.trimmed() : QString();
    return letra ? t.left(1) : t;
}

} // namespace

ResultadoNacional hacerDetalle(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                               const DatosTemporada& d, const ProgresoNacional& progreso) {
    ResultadoNacional res;
    campna.execute(u"delete from "_s + r.detalle);
    // The mark's column is the championship's own, never a user's value.
    const QString marcas =
        u" from coldeta where veinte = 'S' and adujov = ? and nasofe = 'N' and "_s + r.marca +
        u" = ? and "_s + flight::condicionLlegada();
    // In the order of the question marks in marcas: first adujov, then the mark's column.
    const db::Params valores{r.edad, r.valorMarca};
    // The selected rows are read whole before they are walked: their number
    // is the progress's total, without counting them in a pass of their own.
    struct Seleccionada {
        QString socio, club, codigo, anilla, desid;
        double provi, coeficiente, velocidad, distancia;
    };
    // In blocks: a season's results are many, and a block never moves.
    std::deque<Seleccionada> seleccion;
    {
        // The loop below notices a new member or race only by comparing with the previous row, so
        // its counters and its first race of a class depend on this order.
        db::Reader sel = pal.read(u"select socio, Club, codigo, provi, coeficiente, velocidad, "
                                  u"Distancia, anilla, desid"_s +
                                      marcas + u" order by socio, codigo"_s,
                                  valores);
        while (sel.next()) {
            // Filled by position: the struct holds its five texts first, so columns 7 and 8
            // (anilla, desid) come ahead of the numbers in columns 3 to 6.
            seleccion.push_back({sel.text(0), sel.text(1), sel.text(2), sel.text(7), sel.text(8),
                                 sel.number(3), sel.number(4), sel.number(5), sel.number(6)});
        }
    }
    const qint64 total = static_cast<qint64>(seleccion.size());
    std::optional<VelocidadesReferencia> refs;
    if (r.velocidad) {
        refs.emplace(pal);
    }
    // The column list and the value list grow side by side. The literal 1 gives each row one point
    // and takes no binding, so the eleven fixed columns need ten bound values, indexes 0 to 9, and
    // Resto is 10.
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
    db::Writer escritor = campna.writer(alta);
    // A member's rows share his texts and a race's rows its own: each is
    // bound only when it changes.
    enum { Licencia, Club, Codigo, Clase, Distancia, Coef, Puesto, Anilla, Tanden, Ano, Resto };
    TextosAtados atados(escritor);

    // Makes the first row open a member even when its licence is empty and so equals the initial
    // licencia.
    bool primero = true;
    QString licencia, club, tanden, claveGrupoSocio;
    QString carrera;       // the race of the member being read
    QString carreraUnaVez; // the member's first race of r.claseUnaVez
    qint32 ordinal = 0;    // results of the member in the race so far
    double designadas = 0; // their speeds with desid "D"
    const SocioTemporada* socio = nullptr;
    // Without speed points the standard table only serves to build the object, which cerrarDetalle
    // needs; no key is asked of it.
    ClavesNacionales claves(r.velocidad.value_or(TablaGrupos::Estandar), r.ano, r.zczs);
    for (const Seleccionada& sel : seleccion) {
        ++res.seleccionados;
        const QString lic = sel.socio.trimmed();
        const bool otroSocio = primero || lic != licencia;
        // What is settled here holds for all the member's rows: the club is that of his first
        // result unless the rules take the member's own. It must be settled before claves.socio,
        // which gets that club's zone. An unknown member keeps the result's club and an empty
        // tandem mark.
        if (otroSocio) {
            primero = false;
            carreraUnaVez.clear();
            licencia = lic;
            club = sel.club;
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
        const QString codigo = sel.codigo.trimmed();
        const ConcursoTemporada* concurso = d.concurso(codigo);
        const QString clase = claseDe(concurso, r.claseLetra);
        const double velocidad = sel.velocidad;
        // The member is tested too, since one member's last race can be the next one's first; by
        // code alone his ordinal and speeds would run on.
        if (otroSocio || codigo != carrera) {
            carrera = codigo;
            ordinal = 0;
            designadas = 0;
            // Keeps the first race of this class in code order. With races 03 and 07 both of the
            // class, 03 stays and the test further down drops the rows of 07.
            if (!r.claseUnaVez.isEmpty() && clase == r.claseUnaVez && carreraUnaVez.isEmpty()) {
                carreraUnaVez = codigo;
            }
        }
        ++ordinal;
        // A running sum, so each row carries the speeds up to itself: 1200 with "D", 1100 without
        // and 1000 with "D" give 1200, 1200 and 2200.
        if (sel.desid == u"D"_s) {
            designadas += velocidad;
        }
        PuntosVelocidad pv;
        if (r.velocidad) {
            claveGrupoSocio = claves.clave(concurso);
        }
        const QString edad = concurso ? concurso->coadujov.trimmed().left(1) : QString();
        // A race can count by its age letter even when its class is not listed. A missing race has
        // neither class nor age letter, so where the rules allow it at all, it needs
        // todasLasClases or an empty entry in the class list.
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
            atados.atar(Licencia, licencia);
            atados.atar(Club, club);
            atados.atar(Codigo, codigo);
            atados.atar(Clase, clase);
            escritor.bind(Distancia, sel.distancia);
            escritor.bind(Coef, r.coefCuatroDecimales ? redondearDecimales(sel.coeficiente, 4)
                                                      : sel.coeficiente);
            escritor.bind(Puesto, vb::CLng(sel.provi));
            atados.atar(Anilla, sel.anilla);
            atados.atar(Tanden, tanden);
            escritor.bind(Ano, ano);
            // From here the index must follow the same branches, in the same order, as the column
            // list above: puntosv is 11 when the ordinal is bound and 10 when it is not.
            int i = Resto;
            if (r.veinte && r.veinteOrdinal) {
                escritor.bind(i++, ordinal);
            }
            // With velocidadDesignadas the column takes the unrounded running sum, also when speed
            // points are scored; otherwise it takes the row's own speed to four decimals.
            const double columnaVelocidad =
                r.velocidadDesignadas ? designadas : redondearDecimales(velocidad, 4);
            if (r.velocidad) {
                escritor.bind(i++, pv.puntos);
                escritor.bind(i++, columnaVelocidad);
                atados.atar(i++, claveGrupoSocio);
                escritor.bind(i++, pv.velo1);
            } else if (r.velocidadDesignadas) {
                escritor.bind(i++, columnaVelocidad);
            }
            escritor.run();
            ++res.detalle;
        }
        // Called for each selected row, counted or not, so the last call reports the full total.
        if (progreso) {
            progreso(res.seleccionados, total);
        }
    }
    return cerrarDetalle(res, refs, claves);
}

ResultadoNacional cerrarDetalle(ResultadoNacional res,
                                const std::optional<VelocidadesReferencia>& refs,
                                const ClavesNacionales& claves) {
    // Without speed points there are no references, and sinReferencia stays as it came in.
    if (refs) {
        res.sinReferencia = refs->sinReferencia();
    }
    res.ultimoSector = claves.ultimoSector();
    return res;
}

qint64 hacerTotales(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                    const DatosTemporada& d) {
    // The totals description keeps only a pointer to these members, so they must live until the
    // shared hacerTotales returns.
    const Miembros m = leerMiembros(pal, r.ano);
    Totales t;
    t.detalle = r.detalle;
    t.totales = r.totales;
    t.agrupar = AgruparTotales::PorTexto;
    t.primeras = {u"licencia"_s, u"club"_s, u"ano"_s, u"tanden"_s};
    // Any one of the three rules is enough to round the summed coefficient to four decimals; with
    // none, -1 is passed in place of a number of decimals.
    const bool coef4 =
        r.coefCuatroDecimales || r.totalesRedondeados || r.coefTotalesCuatroDecimales;
    t.sumas = {Suma{r.columnaPuntos, u"puntos"_s}, Suma{u"coef"_s, u"coef"_s, coef4 ? 4 : -1}};
    if (r.distanciaTotales) {
        t.sumas << Suma{u"distancia"_s, u"distancia"_s};
    }
    // Asked for under the same rule that makes the detail insert name puntosv; without it that
    // column is never filled here.
    if (r.velocidad) {
        t.sumas << Suma{u"puntosv"_s, u"puntostv"_s, r.totalesRedondeados ? 2 : -1};
    }
    t.zona = ZonaTotales::ClubComoEsta;
    t.soloConZona = r.soloConZona;
    t.miembros = &m;
    return campeonatos::hacerTotales(campna, t, d);
}

ResultadoNacional calcularNacional(db::Database& pal, db::Database& campna, const ReglasNacional& r,
                                   const ProgresoNacional& progreso) {
    db::Transaction t(campna);
    // The season's members, clubs and races, read once for both passes.
    const DatosTemporada d = leerDatosTemporada(pal);
    ResultadoNacional res = hacerDetalle(pal, campna, r, d, progreso);
    // Reads the detail rows just written through the same connection, so it runs after
    // hacerDetalle and before the commit.
    res.totales = hacerTotales(pal, campna, r, d);
    t.commit();
    return res;
}

} // namespace campeonatos
