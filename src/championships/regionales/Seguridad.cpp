/*
 * Walks the prized rows of coldeta for one championship form, turns each member's race into a row
 * of crseguridad and then has those rows summed into crseguridad1. The form and category decide
 * three things that must agree: the SQL selection, its parameters and the scoring branch of the
 * walk. The selection sorts by member and race, so one open race is enough: a change of member or
 * code closes it, and closing works out the percentage and writes the row. Deleting, writing,
 * totals and ranking share one transaction on campre.
 */
#include "championships/regionales/Seguridad.h"

#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/PuntosPuesto.h"
#include "championships/comun/Totales.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace campeonatos {

// With several options on, the highest number wins, as the tests run from option4 down. option1
// with joined championships falls through to Ninguna, whose selection picks no rows.
CategoriaSeguridad categoriaElegida(bool option1, bool option2, bool option3, bool option4,
                                    bool uvmfSeparados) {
    if (option4) {
        return CategoriaSeguridad::FondoDesignadas;
    }
    if (option3) {
        return CategoriaSeguridad::Fondo;
    }
    if (option2) {
        return uvmfSeparados ? CategoriaSeguridad::Velocidad : CategoriaSeguridad::VelocidadMedio;
    }
    if (option1 && uvmfSeparados) {
        return CategoriaSeguridad::MedioFondo;
    }
    return CategoriaSeguridad::Ninguna;
}

// An empty answer means the run may go ahead. The tests are written as !(x > 0) so that a NaN is
// turned away along with 0 and negatives; a csega of 0 would make cerrarCarrera divide by 0.
QString comprobarAjustes(const AjustesSeguridad& a) {
    if (a.forma != FormaSeguridad::Estandar || !a.kor) {
        return {};
    }
    // Both divide: the race percentage and the season's mean.
    if (!(a.csega > 0)) {
        return u"El ajuste csega del campeonato debe ser un n\u00famero mayor que 0"_s;
    }
    if (!(a.nvuelos > 0)) {
        return u"El ajuste nvuelos del campeonato debe ser un n\u00famero mayor que 0"_s;
    }
    return {};
}

namespace {

QString claveTexto(const QString& t) {
    return t.trimmed().toUpper();
}

QString primeraLetra(const QString& t) {
    return t.trimmed().left(1);
}

double dosDecimales(double v) {
    return redondearDecimales(v, 2);
}

// A sent count as the rows hold it: empty, Null or 0 is none.
double enviadasFila(const QVariant& palenv) {
    const QString t = palenv.toString().trimmed();
    return t.isEmpty() ? 0.0 : palenv.toDouble();
}

// The prized rows of a form (the race's class bound as the one parameter,
// but in the long-distance form).
QString condicion(const AjustesSeguridad& a) {
    // Fondo has no ? for the class and the other two forms have one; calcularSeguridad passes none
    // or one parameter to match, so both places change together.
    const QString premiadas = u"veinte = 'S' and "_s + flight::condicionLlegada() + u" and "_s;
    const QString mcampto = u"trim(mcampto)"_s;
    switch (a.forma) {
    case FormaSeguridad::Estandar:
        return premiadas + u"trim(nasofe) = ?"_s;
    case FormaSeguridad::Fondo:
        return premiadas + u"nasofe = 'R'"_s;
    case FormaSeguridad::Categoria:
        break;
    }
    QString c;
    switch (a.categoria) {
    case CategoriaSeguridad::Velocidad:
        c = mcampto + u" = 'V'"_s;
        break;
    case CategoriaSeguridad::VelocidadMedio:
        c = mcampto + u" in ('V', 'M')"_s;
        break;
    case CategoriaSeguridad::MedioFondo:
        c = u"adujov = 'A' and "_s + mcampto + u" = 'M'"_s;
        break;
    case CategoriaSeguridad::Fondo:
        c = u"adujov = 'A' and "_s + mcampto + u" in ('F', 'G')"_s;
        break;
    case CategoriaSeguridad::FondoDesignadas:
        c = u"adujov = 'A' and "_s + mcampto + u" in ('F', 'G') and desigc = 'D'"_s;
        break;
    case CategoriaSeguridad::Ninguna:
        // A condition no row meets: a run without a category still empties the table and rebuilds
        // the totals.
        c = u"1 = 0"_s;
        break;
    }
    return premiadas + u"trim(nasofe) = ? and "_s + c;
}

// The selection of a form, a member's races together, fastest first within
// a race where the form says so.
QString seleccion(const AjustesSeguridad& a) {
    // The columns stand where the walk reads them; one the form never reads
    // is a Null, so the sort of every prized row of the season does not carry
    // it.
    const bool fondo = a.forma == FormaSeguridad::Fondo;
    const bool categoria = a.forma == FormaSeguridad::Categoria;
    const auto si = [](bool lee, const QString& columna) { return lee ? columna : u"null"_s; };
    // The walk reads these by position: 0 socio, 1 codigo, 2 club, 3 desid, 4 desigc, 5 adujov, 6
    // coeficiente, 7 velocidad, 8 distancia, 9 provi, 10 palreg, 11 palenv. An unused column
    // becomes null instead of being dropped, or the numbers after it would shift.
    const QString campos = u"select socio, codigo, "_s + si(fondo, u"club"_s) + u", "_s +
                           si(fondo, u"desid"_s) + u", "_s + si(categoria, u"desigc"_s) + u", "_s +
                           si(categoria, u"adujov"_s) + u", coeficiente, velocidad, distancia, "_s +
                           si(categoria, u"provi"_s) + u", palreg, palenv from coldeta where "_s;
    switch (a.forma) {
    case FormaSeguridad::Estandar:
        return campos + condicion(a) + u" order by socio, codigo, rowid"_s;
    case FormaSeguridad::Fondo:
        return campos + condicion(a) +
               u" order by socio, codigo, velocidad desc, comprobacion, rowid"_s;
    case FormaSeguridad::Categoria:
        break;
    }
    // Fastest first is what lets the counter r in the walk give points to the member's best
    // pigeons and stop at the limit.
    return campos + condicion(a) + u" order by socio, codigo, velocidad desc, rowid"_s;
}

// Rows per member and race (trimmed, in capitals), read in one grouped pass.
QHash<QString, qint64> filasPorCarrera(db::Database& pal, const QString& condicion) {
    QHash<QString, qint64> n;
    db::Reader r = pal.read(u"select codigo, socio, count(*) from coldeta where "_s + condicion +
                            u" group by codigo, socio"_s);
    while (r.next()) {
        // += and not =: groups that differ just in spaces or capitals share one key here, so 3
        // rows under "a1" and 2 under "A1 " give 5. The separator keeps code and licence apart: 1
        // with 23 and 12 with 3 stay two keys.
        n[claveTexto(r.text(0)) + u'\x1f' + claveTexto(r.text(1))] += r.value(2).toLongLong();
    }
    return n;
}

// One row of crseguridad in the making. calcularSeguridad keeps two of them: m holds the member's
// fixed texts, and f starts as a copy of it at each race, which also sets the sums back to 0.
struct FilaSeguridad {
    QString licencia, club, codigo, modalidad, tanden, lic2;
    double distancia = 0, porcentaje = 0, coefE = 0, coefS = 0, puntosv = 0;
    qint64 clasif = 0, puntos = 0, enviadas = 0;
    QVariant seguridad;
    int ano = 0;
};

} // namespace

ResultadoSeguridad calcularSeguridad(db::Database& pal, db::Database& campre,
                                     const AjustesSeguridad& a, const DatosTemporada& temporada,
                                     const ProgresoSeguridad& progreso) {
    ResultadoSeguridad res;
    const QString ambito = a.clase.trimmed();
    const bool fondo = a.forma == FormaSeguridad::Fondo;
    // The mean percentage divides by the races of the regional kind (a race
    // without a row counting 0), in Kordia by its flights; no race: 0.
    double divisor = a.kor ? a.nvuelos : 0.0;
    if (!fondo && !a.kor) {
        db::Reader r =
            pal.read(u"select count(*) from concurso where trim(conasofe) = ?"_s, {ambito});
        divisor = r.next() ? r.number(0) : 0.0;
    }
    if (!(divisor > 0)) {
        // An infinite divisor turns a finite sum into a mean of 0, where a divisor of 0 would give
        // infinity or NaN.
        divisor = std::numeric_limits<double>::infinity();
    }
    VelocidadesReferencia referencias(pal, columnaClaveRegional(ambito));

    // The prized rows are walked as they are read; only the progress needs
    // their number beforehand.
    const db::Params parametros = fondo ? db::Params{} : db::Params{ambito};
    qint64 total = 0;
    if (progreso) {
        db::Reader r =
            pal.read(u"select count(*) from coldeta where "_s + condicion(a), parametros);
        total = r.next() ? static_cast<qint64>(r.number(0)) : 0;
    }

    // The sent count when a race's last row has none: the member's rows in
    // the race (standard), or his designated ones (categories). Read whole at
    // the first race that needs it; a season whose rows all carry it never
    // reads it.
    std::optional<QHash<QString, qint64>> enviadasCarrera;
    const auto filasEnviadas = [&](const QString& codigo, const QString& licencia) -> qint64 {
        // The optional marks the table as read even when it comes out empty, so the count runs at
        // most once. In the Fondo form it stays empty and the answer is 0; that form's percentage
        // ignores the sent count and its column is written Null.
        if (!enviadasCarrera) {
            enviadasCarrera.emplace();
            if (a.forma == FormaSeguridad::Estandar) {
                enviadasCarrera = filasPorCarrera(pal, u"1 = 1"_s);
            } else if (a.forma == FormaSeguridad::Categoria) {
                enviadasCarrera = filasPorCarrera(pal, u"desigc = 'D'"_s);
            }
        }
        return enviadasCarrera->value(claveTexto(codigo) + u'\x1f' + claveTexto(licencia));
    };

    db::Transaction tr(campre);
    campre.execute(u"delete from crseguridad"_s);
    const QString insertar =
        u"insert into crseguridad (licencia, club, codigo, modalidad, distancia, Clasif, "
        u"seguridad, Porcentaje, enviadas, CoefE, CoefS, puntos, ano, tanden, lic2, puntosv) "
        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    db::Writer escritor = campre.writer(insertar);
    const auto escribir = [&](const FilaSeguridad& f) {
        const auto opcional = [](bool escrito, const QVariant& v) {
            return escrito ? v : QVariant();
        };
        // The order follows the column list of insertar. Null stands where the form has no such
        // figure: Fondo leaves out enviadas, tanden, lic2 and puntosv, the other forms CoefE.
        escritor.bindAll({f.licencia, f.club, f.codigo, f.modalidad, f.distancia, f.clasif,
                          f.seguridad, f.porcentaje, opcional(!fondo, f.enviadas),
                          opcional(fondo, f.coefE), f.coefS, f.puntos, f.ano,
                          opcional(!fondo, f.tanden), opcional(!fondo, f.lic2),
                          opcional(!fondo, f.puntosv)});
        escritor.run();
        ++res.filas;
        if (progreso) {
            progreso(res.filas, total);
        }
    };
    if (progreso && total > 0) {
        progreso(0, total);
    }

    const bool velocidadCategoria = a.categoria == CategoriaSeguridad::Velocidad ||
                                    a.categoria == CategoriaSeguridad::VelocidadMedio ||
                                    a.categoria == CategoriaSeguridad::MedioFondo;
    const int limiteVelocidad = a.categoria == CategoriaSeguridad::MedioFondo ? a.rm : a.rv;

    QString anterior; // the previous race's group: a class that picks none keeps it
    // The member and race being walked, and what their rows add up to.
    QString licencia, codigo;
    const SocioTemporada* socio = nullptr;
    FilaSeguridad m, f;
    bool enCarrera = false;
    QString claseRaza;
    double referencia = 0, coefCarrera = 1.0;
    qint32 premiados = 0;
    qint64 contadas = 0;
    int r = 1;
    QVariant palenv; // the race's last row's

    const auto empezarSocio = [&](const QString& s, const db::Reader& fila) {
        licencia = s;
        socio = temporada.socio(licencia);
        m = FilaSeguridad();
        m.licencia = licencia;
        m.club = u""_s; // a licence of no member: empty texts
        m.tanden = u""_s;
        if (fondo) {
            m.club = fila.text(2); // the first row's, for every race
        } else if (socio != nullptr) {
            m.club = socio->grupos.sclub;
            m.tanden = socio->standen.left(1);
        }
        // tanden is "S" only when socio was found, so the pointer is not null when it is read.
        m.lic2 = m.tanden == u"S"_s ? socio->liccon2 : u" "_s;
    };
    const auto empezarCarrera = [&](const QString& k) {
        codigo = k;
        const ConcursoTemporada* concurso = temporada.concurso(codigo);
        f = m;
        f.codigo = codigo;
        f.ano = concurso != nullptr && concurso->cofecha.isValid() ? concurso->cofecha.year() : 0;
        const QString claseCarrera = concurso == nullptr ? QString() : concurso->mcampto;
        f.modalidad = a.forma == FormaSeguridad::Estandar
                          ? primeraLetra(claseCarrera)
                          : (concurso == nullptr ? QString() : concurso->comodalidad);
        referencia = 0;
        if (a.forma == FormaSeguridad::Estandar) {
            const EntradaClave ec = entradaRegional(
                temporada, socio, claseCarrera, concurso == nullptr ? QString() : concurso->nsector,
                a.ano, a.zczs, ambito);
            const QString clave = claveResultado(TablaGrupos::Regional, ec, anterior);
            anterior = clave;
            referencia = referencias.referencia(codigo, clave);
        }
        claseRaza = claseCarrera.trimmed();
        premiados =
            concurso == nullptr ? 0 : puestosPremiados(concurso->copalomas, concurso->cociento);
        coefCarrera = concurso == nullptr ? 1.0 : coeficienteConcurso(concurso->coef);
        contadas = 0;
        r = 1;
        enCarrera = true;
    };
    // Finishes the open race with f, codigo, licencia and palenv as its last row left them, so it
    // must run before empezarSocio or empezarCarrera overwrites them. With no race open it returns
    // at once, as at the first row or after an empty selection.
    const auto cerrarCarrera = [&] {
        if (!enCarrera) {
            return;
        }
        enCarrera = false;
        const double propia = enviadasFila(palenv);
        const double enviadas =
            propia > 0 ? propia : static_cast<double>(filasEnviadas(codigo, licencia));
        f.clasif = contadas;
        f.enviadas = static_cast<qint64>(enviadas);
        if (fondo) {
            f.porcentaje = static_cast<double>(contadas) * 100.0 / 10.0;
        } else if (a.forma == FormaSeguridad::Estandar && a.kor) {
            // contadas is not capped by csega, so this may pass 100: with csega 5, 4 prized rows
            // give 80 and 6 give 120.
            f.porcentaje = 100.0 * static_cast<double>(contadas) / a.csega;
        } else {
            // Nothing sent (no palenv, no row to count): 0.
            f.porcentaje =
                enviadas > 0 ? dosDecimales(100.0 * static_cast<double>(contadas) / enviadas) : 0.0;
        }
        if (contadas > 0) {
            escribir(f);
        }
    };

    db::Reader p = pal.read(seleccion(a), parametros);
    while (p.next()) {
        const QString s = p.text(0).trimmed();
        const QString k = p.text(1);
        // The flag covers the first row, when licencia is still empty: a blank socio would
        // otherwise match it and be taken for an open race.
        if (!enCarrera || s != licencia) {
            cerrarCarrera();
            empezarSocio(s, p);
            empezarCarrera(k);
        } else if (k != codigo) {
            cerrarCarrera();
            empezarCarrera(k);
        }
        const double coeficiente = p.number(6);
        f.coefS += coeficiente;
        switch (a.forma) {
        case FormaSeguridad::Estandar: {
            ++contadas;
            // With csega 3 and 5 prized rows, puntos stops at 3, clasif still reaches 5 and
            // puntosv ends at 0.
            if (!a.kor || static_cast<double>(contadas) <= a.csega) {
                f.puntos += 1;
                const PuntosVelocidad pv = puntosVelocidad(p.number(7), referencia);
                if (pv.sinReferencia) {
                    ++res.sinReferencia;
                }
                f.puntosv += pv.puntos;
            } else {
                // Beyond csega the race's speed points go back to 0.
                f.puntosv = 0;
            }
            break;
        }
        case FormaSeguridad::Fondo:
            ++contadas;
            if (p.text(3) == u"D"_s) {
                f.puntos += 1;
                f.coefE += coeficiente;
            }
            break;
        case FormaSeguridad::Categoria: {
            f.puntos += 1;
            const QString edad = p.text(5).trimmed();
            bool cuenta = false;
            // The selection already filtered by the row's own mcampto; this looks at the class the
            // season gives the race. A race without a season entry has an empty claseRaza, so just
            // a "J" pigeon can count there, and only in the two categories that include speed.
            switch (a.categoria) {
            case CategoriaSeguridad::Velocidad:
                cuenta = claseRaza == u"V"_s || edad == u"J"_s;
                break;
            case CategoriaSeguridad::VelocidadMedio:
                cuenta = claseRaza == u"V"_s || claseRaza == u"M"_s || edad == u"J"_s;
                break;
            case CategoriaSeguridad::MedioFondo:
                cuenta = claseRaza == u"M"_s;
                break;
            case CategoriaSeguridad::Fondo:
            case CategoriaSeguridad::FondoDesignadas:
                cuenta = claseRaza == u"F"_s || claseRaza == u"G"_s;
                break;
            case CategoriaSeguridad::Ninguna:
                break;
            }
            if (!cuenta) {
                // This leaves the form's switch, not the row: coefS and puntos have already taken
                // it, and its distance, palreg and palenv are still stored below.
                break;
            }
            ++contadas;
            if (velocidadCategoria) {
                // r starts at 1 and moves after a pigeon scores, so with a limit of 10 the first
                // ten counted pigeons add their speed and the 11th adds nothing.
                if (r <= limiteVelocidad) {
                    f.puntosv += dosDecimales(p.number(7));
                    ++r;
                }
            } else if (r <= a.rf &&
                       (a.categoria == CategoriaSeguridad::Fondo || p.text(4) == u"D"_s)) {
                f.puntosv += puntosPuesto(coefCarrera, premiados, p.number(9));
                f.puntos += 1;
                ++r;
            }
            break;
        }
        }
        // Overwritten at each row, so the race keeps its last row's values. palenv must change
        // down here, after the closing above has used the previous race's.
        f.distancia = p.number(8);
        f.seguridad = p.value(10);
        palenv = p.value(11);
    }
    cerrarCarrera();

    Totales t;
    t.detalle = u"crseguridad"_s;
    t.totales = u"crseguridad1"_s;
    if (a.forma == FormaSeguridad::Fondo) {
        t.primeras = {u"licencia"_s, u"club"_s, u"ano"_s};
        t.sumas = {Suma{u"Clasif"_s, u"clasif"_s}, Suma{u"puntos"_s, u"puntos"_s},
                   Suma{u"CoefS"_s, u"Coefs"_s, 4}, Suma{u"Porcentaje"_s, u"porcentaje"_s, 2},
                   Suma{u"seguridad"_s, u"seguridad"_s}};
        t.columnaZona.clear();
    } else {
        t.primeras = {u"licencia"_s, u"club"_s, u"ano"_s, u"tanden"_s, u"lic2"_s};
        // Percentages of 50 and 30 in a season of 4 races give a mean of 20, though the member has
        // just two rows.
        t.sumas = {Suma{u"Clasif"_s, u"clasif"_s}, Suma{u"CoefS"_s, u"Coefs"_s, 4},
                   Suma{u"seguridad"_s, u"seguridad"_s}, Suma{u"puntosv"_s, u"puntosv"_s},
                   Suma{u"Porcentaje"_s, u"porcentaje"_s, 2, divisor, true}};
        t.zona = a.forma == FormaSeguridad::Categoria ? ZonaTotales::Ninguna : ZonaTotales::Socio;
    }
    // Needs the rows just written, so it comes after the last race is closed; the ranking below
    // needs these totals in turn.
    hacerTotales(campre, t, temporada);
    if (a.forma == FormaSeguridad::Estandar && a.kor) {
        numerarPuestos(campre, u"crseguridad1"_s, u"clasif desc, puntosv desc, Coefs"_s);
    }
    tr.commit();
    return res;
}

} // namespace campeonatos
