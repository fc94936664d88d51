/*
 * Turns the prize results of two or three seasons into a detail table, one row per counted result,
 * and then into a totals table, one row per ring. A rules object, built for the national or the
 * regional championship, steers both steps: it picks the tables, the results selected, the race
 * classes that count and the way the season is written. The detail step reads each season's
 * database and writes to the championship's one; the totals step then reads that detail, so the
 * detail must come first and with the same rules. The two calcular functions run the steps in that
 * order inside one transaction.
 */
#include "championships/nacionales/Prestigio.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/SinFilas.h"
#include "championships/comun/TextosAtados.h"
#include "championships/comun/Totales.h"
#include "championships/comun/ValoresInforme.h"
#include "championships/nacionales/CalculoNacional.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Race codes are compared in this form on both sides, when the pigeon counts are stored and when
// they are looked up, so outer blanks and letter case do not split a race.
QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

// The Fondo button depends on the number of seasons: Command8 for two, Command9 for three. The
// same button therefore means the other variant when the count changes, and a name that does not
// match is taken as Gran Fondo.
bool fondo(int temporadas, const QString& boton) {
    return boton == (temporadas == 2 ? u"Command8"_s : u"Command9"_s);
}

} // namespace

// A count other than 3 gets the two-season tables. The column names go straight into the SQL text,
// so their differing spellings must stay as the tables have them.
TablasPrestigio tablasPrestigio(int temporadas) {
    if (temporadas == 3) {
        return {u"naprest3"_s, u"nprest13"_s, u"modalida"_s, u"puntos"_s};
    }
    return {u"naprest2"_s, u"nprest12"_s, u"modalidad"_s, u"punto"_s};
}

TablasPrestigio tablasPrestigioRegional(int temporadas) {
    if (temporadas == 3) {
        return {u"crprest3"_s, u"crprest31"_s, u"modalidad"_s, u"puntos"_s};
    }
    return {u"crprest2"_s, u"crprest21"_s, u"modalidad"_s, u"punto"_s};
}

ReglasPrestigio reglasPrestigioRegional(int temporadas, int ano, const QString& clase,
                                        const QVariant& zczs) {
    ReglasPrestigio r;
    r.temporadas = temporadas;
    r.ano = ano;
    r.velocidad = true;
    // The selection looks at the result's own class and the next list at the race's class. A
    // result marked "F" in a race of class "C" passes both and counts, while a result marked "C"
    // is not even read.
    r.seleccion = {u"F"_s, u"G"_s};
    r.clases = {u"F"_s, u"G"_s, u"C"_s};
    r.claseLetra = true;
    r.anoTecleado = true;
    r.regional = true;
    r.clase = clase.trimmed();
    r.zczs = zczs;
    return r;
}

ReglasPrestigio reglasPrestigio(GeneracionPrestigio g, int temporadas, int ano,
                                const QString& boton) {
    ReglasPrestigio r;
    r.temporadas = temporadas;
    r.ano = ano;
    const QString letra = fondo(temporadas, boton) ? u"F"_s : u"G"_s;
    if (g == GeneracionPrestigio::Desde2014) {
        r.velocidad = true;
        r.seleccion = {letra};
        r.clases = {letra};
        // With two seasons the race's trimmed class must equal the letter, so a race stored as
        // "Fondo" does not count for "F"; with three its first letter is taken and it does.
        r.claseLetra = temporadas == 3;
        r.anoTecleado = temporadas == 3;
        return r;
    }
    // Here results of both classes are read whatever the button, and the race's class alone
    // decides which of them count.
    r.seleccion = {u"F"_s, u"G"_s};
    if (temporadas == 3) {
        r.claseLetra = false;
        r.modalidadComoEsta = true;
        r.anoTecleado = true;
        // These are compared with the whole class: a race stored as "Fondo" counts for a working
        // season of 2008, and from 2009 a race must be stored as just "F" or "G".
        r.clases = ano >= 2009 ? QStringList{letra} : QStringList{u"Fondo"_s, u"Gran Fondo"_s};
    } else {
        r.claseLetra = true;
        r.clases = ano >= 2010 ? QStringList{letra} : QStringList{u"F"_s, u"G"_s};
    }
    return r;
}

QString tituloPrestigio(int temporadas, int ano, const QString& boton) {
    const QString n = QString::number(temporadas);
    // Before 2010 both variants share one title, so the button has no say in it.
    if (ano < 2010) {
        return u"Prestigio Nacional de "_s + n + u" A\u00f1os"_s;
    }
    return (fondo(temporadas, boton) ? u"Prestigio Nac. de Fondo de "_s
                                     : u"Prestigio Nac. de Gran Fondo de "_s) +
           n + u" A\u00f1os"_s;
}

QString captionPrestigio(const QStringList& anos) {
    return u"A\u00f1os : "_s + anos.join(anos.size() == 2 ? u"-"_s : u" - "_s);
}

// The entries hold pointers into the vector, which needs at least as many databases as there are
// years and must not grow or be reassigned while the list is in use.
QList<TemporadaPrestigio> temporadasPrestigio(const QStringList& anos,
                                              std::vector<db::Database>& bases) {
    QList<TemporadaPrestigio> ts;
    for (qsizetype i = 0; i < anos.size(); ++i) {
        ts.append({anos[i], &bases[static_cast<size_t>(i)]});
    }
    return ts;
}

// Reads each season ring by ring, gives each result its group key, and writes the ones that count
// through one prepared insert. It opens no transaction itself; the calcular functions hold it, so
// that a failure halfway does not leave an emptied or partial table.
ResultadoPrestigio hacerDetallePrestigio(const QList<TemporadaPrestigio>& temporadas,
                                         db::Database& campna, const ReglasPrestigio& r,
                                         const ProgresoPrestigio& progreso) {
    // Tables named in the rules win over the regional choice, and that over the national one.
    const TablasPrestigio t = r.tablas     ? *r.tablas
                              : r.regional ? tablasPrestigioRegional(r.temporadas)
                                           : tablasPrestigio(r.temporadas);
    ResultadoPrestigio res;
    campna.execute(u"delete from "_s + t.detalle);
    // The three forms share their first twelve columns and differ after them: name, points and a
    // fixed 1 for the regional one, pigeons and points for the national one with speed points,
    // pigeons alone without.
    const QString alta = u"insert into "_s + t.detalle +
                         u" (pais, anilla, codigo, club, licencia, distancia, coef, ano, "_s +
                         t.modalidad +
                         (r.regional ? u", fecha, puesto, cnombre, snombre, puntosv, punto) values "
                                       u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"_s
                          : r.velocidad ? u", fecha, puesto, cnombre, palc, puntosv) values "
                                          u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s
                                        : u", fecha, puesto, cnombre, palc) values "
                                          u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    // One statement for every row; a ring's texts are bound only when they
    // change, as its results come one after another.
    db::Writer escritor = campna.writer(alta);
    // Positions in the insert, counted from 0 in the order of its columns, so a column added or
    // moved there must be moved here too. Resto is 12, the first position whose meaning depends on
    // the form.
    enum {
        Pais,
        Anilla,
        Codigo,
        Club,
        Licencia,
        Distancia,
        Coef,
        Ano,
        Modalidad,
        Fecha,
        Puesto,
        Cnombre,
        Resto
    };
    TextosAtados atados(escritor);
    // The run's values: a ring in normal form keeps its first result's
    // country, licence and club for all its results; a ring written
    // otherwise reads them from each result. A run's values are kept once,
    // each row names its run.
    struct Run {
        QString pais, anilla, licencia, club, zona, nombre;
        // Taken from the season's own data, as the race of a row is, so both lists are emptied at
        // the start of each season. Null when the licence has no member there.
        const SocioTemporada* socio = nullptr;
    };
    struct Fila {
        // An index and not a pointer, because the list of runs may move in memory as it grows.
        size_t run = 0;
        QString codigo, claveGrupo;
        const ConcursoTemporada* concurso = nullptr;
        double velocidad = 0, distancia = 0, coeficiente = 0, provi = 0;
    };
    std::vector<Run> runs;
    std::vector<Fila> filas;
    // One object serves all the seasons, so the sector it reports at the end is that of the last
    // race it was asked about, whatever the season.
    ClavesNacionales claves(TablaGrupos::Estandar, r.ano, r.zczs);
    for (int n = 0; n < temporadas.size(); ++n) {
        db::Database& pal = *temporadas[n].pal;
        const DatosTemporada d = leerDatosTemporada(pal);
        QHash<QString, qint64> palc;
        if (!r.regional) {
            db::Reader p =
                pal.read(u"select pcccodigo, sum(pcpaloma) from palclub group by pcccodigo"_s);
            while (p.next()) {
                // Added and not assigned, since codes that the query groups apart can become one
                // here: 120 pigeons under "ab1" and 30 under "AB1 " make 150 for "AB1".
                palc[clave(p.text(0))] += static_cast<qint64>(p.number(1));
            }
        }
        // Filled in just the cases where the insert has a points column; the two conditions must
        // stay in step. A new one is made for each season, so references do not carry over.
        std::optional<VelocidadesReferencia> refs;
        if (r.regional) {
            refs.emplace(pal, columnaClaveRegional(r.clase)); // the stored keys, every season
        } else if (r.velocidad) {
            refs.emplace(pal);
        }
        // A later season's national keys are stamped before any of its rows
        // is measured, so its rows are kept until then (both lists keep their
        // room from one season to the next); otherwise each row is measured
        // as it is read and only its run is kept.
        const bool guardar = !r.regional && r.velocidad && n > 0;
        runs.clear();
        filas.clear();
        // The regional season as its two-digit number, the same for each row.
        const QVariant anoRegional =
            r.regional ? QVariant(static_cast<int>(vb::Val(temporadas[n].ano.mid(2, 2))))
                       : QVariant();
        // What a race gives each of its rows, worked out at its first.
        struct Carrera {
            bool cuenta = false;
            // A value left unset here is written as Null, as happens with the date of a race
            // without a valid one.
            QVariant ano, modalidad, fecha, nombre;
        };
        QHash<const ConcursoTemporada*, Carrera> carreras;
        qint64 hecho = 0;
        qint64 total = 0;
        // Counts the row as done before any test, so the progress reaches its total even when rows
        // are turned away. A row turned away asks for no points, and so does not add to the prizes
        // without a reference by that road.
        const auto medir = [&](const Run& run, const Fila& f) {
            ++hecho;
            if (progreso) {
                progreso(n, hecho, total);
            }
            if (!f.concurso) {
                return; // a race the season does not hold counts nowhere
            }
            // In the first season a result whose licence has no member still counts, with an empty
            // name.
            if (r.regional && n > 0 && !run.socio) {
                return; // a later season counts its own members only
            }
            auto carrera = carreras.constFind(f.concurso);
            if (carrera == carreras.cend()) {
                const QString comoEsta = f.concurso->mcampto;
                // " Gran Fondo" becomes "G" by letter and "Gran Fondo" whole; the trim comes
                // first, or a leading blank would be taken as the letter.
                const QString clase =
                    r.claseLetra ? comoEsta.trimmed().left(1) : comoEsta.trimmed();
                Carrera k;
                k.cuenta = r.clases.contains(clase);
                // The regional two-digit season goes first, then the typed year, then the year of
                // the race's date; with none of them the season stays Null.
                if (r.regional) {
                    k.ano = anoRegional;
                } else if (r.anoTecleado) {
                    k.ano = temporadas[n].ano;
                } else if (f.concurso->cofecha.isValid()) {
                    k.ano = f.concurso->cofecha.year();
                }
                k.modalidad = r.modalidadComoEsta ? comoEsta : clase;
                if (f.concurso->cofecha.isValid()) {
                    k.fecha = f.concurso->cofecha;
                }
                k.nombre = f.concurso->conombre;
                // Races that do not count are kept too, so their class is examined once. The
                // insert may rearrange the table, which is why the iterator it returns is used
                // from here on.
                carrera = carreras.insert(f.concurso, k);
            }
            if (!carrera->cuenta) {
                return;
            }
            atados.atar(Pais, r.pais ? run.pais : QString());
            atados.atar(Anilla, run.anilla);
            atados.atar(Codigo, f.codigo);
            atados.atar(Club, run.club);
            atados.atar(Licencia, run.licencia);
            escritor.bind(Distancia, f.distancia);
            // Rounded before it is stored, so the totals add the rounded figures: 12.34567 goes in
            // as 12.3457.
            escritor.bind(Coef, redondearDecimales(f.coeficiente, 4));
            escritor.bind(Ano, carrera->ano);
            escritor.bind(Modalidad, carrera->modalidad);
            escritor.bind(Fecha, carrera->fecha);
            escritor.bind(Puesto, vb::CLng(f.provi));
            escritor.bind(Cnombre, carrera->nombre);
            // The first free position takes the member's name or the pigeon count, and the next
            // one the points, when there are any.
            int i = Resto;
            if (r.regional) {
                atados.atar(i++, run.nombre);
            } else {
                // A race without rows in palclub gets 0.
                escritor.bind(i++, palc.value(clave(f.codigo)));
            }
            if (refs) {
                escritor.bind(i, refs->puntos(f.codigo, f.claveGrupo, f.velocidad).puntos);
            }
            escritor.run();
            ++res.detalle;
        };
        {
            // National: the national results (of one age when `edad` says);
            // regional: the adults of the regional race kind. The results'
            // own class is chosen by its first character, letter case
            // counting, in the select so that only those rows are sorted.
            const QString edad = r.regional ? u"A"_s : r.edad;
            // The values must follow the order of the question marks in the condition below: race
            // kind, age if asked for, then the class letters.
            db::Params p{r.regional ? r.clase : u"N"_s};
            if (!edad.isEmpty()) {
                p << edad;
            }
            QString seleccion;
            if (!r.seleccion.isEmpty()) {
                QStringList marcas;
                // One mark per letter: "F" and "G" give "in (?, ?)". An empty selection leaves the
                // condition out, as an empty list would match nothing.
                for (const QString& s : r.seleccion) {
                    marcas << u"?"_s;
                    p << s;
                }
                seleccion = u" and substr(mcampto, 1, 1) in ("_s + marcas.join(u", "_s) + u')';
            }
            const QString donde = u" from coldeta where veinte = 'S' and nasofe = ? and "_s +
                                  flight::condicionLlegada() +
                                  (edad.isEmpty() ? QString() : u" and adujov = ?"_s) + seleccion;
            // The extra count is made just when someone listens. A season whose rows are kept
            // needs none: its total is the size of the list, and its progress starts once the
            // reading is over.
            if (progreso && !guardar) {
                // The bar's length before the rows come.
                db::Reader c = pal.read(u"select count(*)"_s + donde, p);
                total = c.next() ? static_cast<qint64>(c.number(0)) : 0;
            }
            // The order by trimmed ring is what makes a ring's results consecutive; the run
            // detection below looks no further back than the previous run.
            db::Reader c = pal.read(u"select anilla, pais, socio, club, codigo, velocidad, "
                                    u"distancia, coeficiente, provi"_s +
                                        donde + u" order by trim(anilla), codigo"_s,
                                    p);
            while (c.next()) {
                const QString anilla = c.text(0);
                const QString recortada = anilla.trimmed();
                // The ring as read is compared with the ring as the run holds it. When the normal
                // form differs from the trimmed text the two never match, so each such result
                // starts a run of its own; with anillaNormal off both sides are trimmed text and
                // the results share one.
                if (runs.empty() || recortada != runs.back().anilla) {
                    if (!guardar) {
                        // Rows measured at once need no earlier run, so the list holds a single
                        // one and the index below is 0.
                        runs.clear();
                    }
                    Run& run = runs.emplace_back();
                    run.pais = c.text(1).trimmed();
                    run.anilla = r.anillaNormal ? anillaCampeonato(anilla) : recortada;
                    run.licencia = c.text(2).trimmed();
                    run.club = c.text(3);
                    run.zona = d.zona(run.club);
                    run.socio = d.socio(run.licencia);
                    if (r.regional && run.socio) {
                        run.nombre = run.socio->snombre.trimmed();
                    }
                    // The national key is later asked for with the race alone, so the member and
                    // zone must be set here, before the run's first row.
                    claves.socio(run.socio, run.zona); // the zone of the result's club
                }
                const Run& run = runs.back();
                Fila f;
                f.run = runs.size() - 1;
                f.codigo = c.text(4).trimmed();
                f.velocidad = c.number(5);
                f.distancia = c.number(6);
                f.coeficiente = c.number(7);
                f.provi = c.number(8);
                // May be null. The row still goes on, so that it is counted in the progress, and
                // is dropped when measured.
                f.concurso = d.concurso(f.codigo);
                if (r.regional) {
                    // The zone of the result's club, or the member's own.
                    EntradaClave e = entradaRegional(
                        d, run.socio, f.concurso ? f.concurso->mcampto : QString(),
                        f.concurso ? f.concurso->nsector : QString(), r.ano, r.zczs, r.clase);
                    e.czona = run.zona;
                    f.claveGrupo = claveResultado(TablaGrupos::Regional, e, QString());
                } else if (r.velocidad) {
                    f.claveGrupo = claves.clave(f.concurso);
                }
                if (guardar) {
                    filas.push_back(std::move(f));
                } else {
                    medir(run, f);
                }
            }
        }
        if (guardar) {
            // Every kept row is stamped, also those that the second loop turns away for their
            // class or for lack of a race.
            for (const Fila& f : filas) {
                refs->sellar(f.codigo, runs[f.run].licencia, f.claveGrupo);
            }
            total = static_cast<qint64>(filas.size());
            for (const Fila& f : filas) {
                medir(runs[f.run], f);
            }
        }
        if (refs) {
            res.sinReferencia += refs->sinReferencia();
        }
    }
    res.ultimoSector = claves.ultimoSector();
    return res;
}

// Describes the totals to hacerTotales, which does the grouping over the detail table already
// filled. The rules must name the same tables as in the detail step, and the caller holds the
// transaction.
qint64 hacerTotalesPrestigio(const QList<TemporadaPrestigio>& temporadas, db::Database& campna,
                             const ReglasPrestigio& r, const QString& caption) {
    const TablasPrestigio tp = r.tablas.value_or(tablasPrestigio(r.temporadas));
    // Without seasons there is no first one to take members and clubs from, so the table is just
    // emptied.
    if (temporadas.isEmpty()) {
        campna.execute(u"delete from "_s + tp.totales);
        return 0;
    }
    // The first season's members and clubs name the rings' holders.
    db::Database& primera = r.clubes ? *r.clubes : *temporadas.first().pal;
    const DatosTemporada d = leerDatosTemporada(primera);
    const Miembros m = leerMiembros(primera, r.ano);
    Totales t;
    t.detalle = tp.detalle;
    t.totales = tp.totales;
    t.clave = u"anilla"_s;
    t.agrupar = AgruparTotales::SeguidasExacta;
    // Within a ring its earliest row first (three seasons: by season).
    if (r.temporadas == 3) {
        t.ordenFilas = u"ano"_s;
    }
    t.primeras = {u"pais"_s, u"anilla"_s, u"licencia"_s, u"club"_s};
    t.vuelos = tp.cuenta;
    t.sumas = {Suma{u"coef"_s, u"coef"_s, 4}};
    t.fijas = {{u"a\u00f1o1"_s, caption.trimmed()}};
    if (r.velocidad) {
        t.sumas << Suma{u"puntosv"_s, u"puntostv"_s, 2};
        // After 2019 only rings with prizes in every season, each season's
        // count written; before, the counts are 0. Two seasons: a row not of
        // the first season is of the other.
        if (r.ano > 2019) {
            t.columnaCuenta = u"ano"_s;
            for (const TemporadaPrestigio& s : temporadas) {
                // Values and target columns pair up by position: with the seasons 2021 and 2020,
                // a1 gets the rows of 2021 and a2 those of 2020. The list of seasons must
                // therefore be as long as the rules say.
                t.valoresCuenta << vb::Val(s.ano);
            }
            t.todasLasCuentas = true;
            t.cuentaResto = r.temporadas == 2 && temporadas.size() == 2;
        }
        for (int i = 0; i < r.temporadas; ++i) {
            const QString columna = u"a"_s + QString::number(i + 1);
            if (r.ano > 2019) {
                t.destinosCuenta << columna;
            } else {
                t.fijas.append({columna, 0});
            }
        }
    }
    t.zona = ZonaTotales::ClubComoEsta;
    t.soloConZona = r.soloConZona;
    t.miembros = &m;
    return hacerTotales(campna, t, d);
}

// Fills the regional totals from the detail and, if asked, numbers them, in one transaction, so
// the table is not left filled but unnumbered.
qint64 hacerTotalesPrestigioRegional(const QList<TemporadaPrestigio>& temporadas,
                                     db::Database& campre, const ReglasPrestigio& r,
                                     const DatosTemporada& trabajo, bool numerar) {
    const TablasPrestigio tp = tablasPrestigioRegional(r.temporadas);
    Totales t;
    t.detalle = tp.detalle;
    t.clave = u"anilla"_s;
    t.totales = tp.totales;
    t.primeras = {u"pais"_s, u"anilla"_s, u"licencia"_s, u"club"_s};
    t.sumas = {Suma{u"coef"_s, u"coef"_s, 4},
               Suma{u"puntosv"_s, u"puntosv"_s, r.temporadas == 3 ? -1 : 2}};
    t.vuelos = tp.cuenta;
    t.zona = ZonaTotales::Socio;
    t.ordenFilas = u"ano desc"_s;
    // The rows come latest season first, so the flag decides whose name stays: unset, that of the
    // first row, the latest season; set, that of the oldest.
    t.copias = {r.temporadas == 3 ? Totales::Copia{u"snombre"_s, u"snombre"_s, true}
                                  : Totales::Copia{u"snombre"_s, u"snombre1"_s, false}};
    t.columnaCuenta = u"ano"_s;
    for (int i = 0; i < temporadas.size(); ++i) {
        t.valoresCuenta << vb::Val(temporadas[i].ano.mid(2, 2));
        t.destinosCuenta << u"A"_s + QString::number(i + 1);
    }
    // The counts per season are written for any working season; from 2020 on they also decide
    // which rings stay.
    t.todasLasCuentas = r.ano > 2019;
    db::Transaction tr(campre);
    hacerTotales(campre, t, trabajo);
    if (numerar) {
        // Numbered after the table is full, by prizes and then by points: 5 prizes with 10 points
        // go ahead of 4 prizes with 90.
        numerarPuestos(campre, t.totales, tp.cuenta + u" desc, puntosv desc"_s);
    }
    qint64 n = 0;
    {
        db::Reader c = campre.read(u"select count(*) from "_s + t.totales);
        if (c.next()) {
            n = static_cast<qint64>(c.number(0));
        }
    }
    tr.commit();
    return n;
}

ResultadoPrestigio calcularPrestigioRegional(const QList<TemporadaPrestigio>& temporadas,
                                             db::Database& campre, const ReglasPrestigio& r,
                                             const DatosTemporada& trabajo, bool numerar,
                                             const ProgresoPrestigio& progreso) {
    // Opened before the detail table is emptied, so a failure in either step also brings back the
    // previous detail.
    db::Transaction tr(campre);
    ResultadoPrestigio res = hacerDetallePrestigio(temporadas, campre, r, progreso);
    res.totales = hacerTotalesPrestigioRegional(temporadas, campre, r, trabajo, numerar);
    tr.commit();
    return res;
}

ResultadoPrestigio calcularPrestigio(const QList<TemporadaPrestigio>& temporadas,
                                     db::Database& campna, const ReglasPrestigio& r,
                                     const QString& caption, const ProgresoPrestigio& progreso) {
    db::Transaction tr(campna);
    ResultadoPrestigio res = hacerDetallePrestigio(temporadas, campna, r, progreso);
    res.totales = hacerTotalesPrestigio(temporadas, campna, r, caption);
    tr.commit();
    return res;
}

QString motivoSinAnillas(const ResultadoPrestigio& r, const QStringList& anos) {
    // Tested first, because a run without detail has no totals either and would otherwise get the
    // second reason.
    if (r.detalle == 0) {
        return u"ningún resultado de los años "_s + listaAnos(anos) + u" ha puntuado"_s;
    }
    if (r.totales == 0) {
        return u"ninguna anilla tiene premios en cada uno de los años "_s + listaAnos(anos);
    }
    return {};
}

} // namespace campeonatos
