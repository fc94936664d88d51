/*
 * Turns a clock's reading list into inserts and updates on the coldeta table and gathers what the
 * closing notice has to tell. GrabarLlegadasReloj works in stages: it checks the basketing date
 * and the numeric boxes, builds one Fila per ring in memory, measures the texts against their
 * columns, and only then writes, in a single transaction. The order matters, because a refusal in
 * an early stage returns before any row is written. The profile functions at the end only fill in
 * switches of PerfilReloj; the behaviour behind those switches is in the store itself.
 */
#include "clocks/common/GrabarLlegadasReloj.h"

#include "clocks/arrivals/VueloImportacion.h"
#include "clocks/common/DiaCarrera.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "races/entry/PalomasSocio.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

using Perfil = PerfilReloj;

// One row to write: its columns and values, and whether it is new.
struct Fila {
    QString anilla;
    QString socio; // the member whose row it is
    bool nueva = true;
    bool tiempoNoPositivo = false;
    QStringList columnas;
    db::Params valores;
    // Keeps columnas and valores in step: the value at index i belongs to the column at index i,
    // and both SQL statements are built on that pairing. A column set twice on one row would
    // appear twice in its statement, so the conditional blocks that call this must not overlap.
    void set(const QString& c, const QVariant& v) {
        columnas << c;
        valores << v;
    }
    // A later row of the same ring over this one: its values win, the
    // columns it does not write keep this one's.
    void sobre(const Fila& luego) {
        // Columns are matched by name. If this row holds rosor "A1" and the later one sets rosor
        // "B2", j is found and the value replaced; a column only the later row has is appended.
        // The member nueva is left alone: a repeat is built with it false, yet the ring must still
        // be inserted when the race did not hold it.
        for (qsizetype i = 0; i < luego.columnas.size(); ++i) {
            if (const qsizetype j = columnas.indexOf(luego.columnas[i]); j >= 0) {
                valores[j] = luego.valores[i];
            } else {
                set(luego.columnas[i], luego.valores[i]);
            }
        }
        // Follows the last reading, as tireal and velocidad do, so the notice describes the
        // figures that are really written.
        tiempoNoPositivo = luego.tiempoNoPositivo;
    }
};

// %1 is the ring, %2 the column and %3 the refused value. It serves both a box that is not a
// number and a text too long for its column.
const QString kNoCabe =
    u"No se ha grabado ninguna paloma. Anilla %1: el campo %2 no admite \"%3\""_s;

// A box of the race data window as a number; an empty box takes `vacio`.
bool numero(const QString& texto, double vacio, double& valor) {
    // A box of blanks counts as empty and succeeds with `vacio`, which is 10 for palreg and 0 for
    // the other boxes.
    if (texto.trimmed().isEmpty()) {
        valor = vacio;
        return true;
    }
    bool ok = false;
    // `valor` is assigned even when the text does not parse, so it means something only if the
    // function returned true.
    valor = vb::parseSpanishNumber(texto, &ok);
    return ok;
}

// A race number as the Bricon store reads it: the number at the text's start.
double numeroCarrera(const QString& texto) {
    return vb::Val(texto.trimmed());
}

// A whole number is written without decimals or exponent, so 3.0 gives "3". The 1e15 bound keeps
// the cast within qint64 and within what a double holds exactly; fractions and larger values get
// QString::number's default six significant digits.
QString textoNumero(double v) {
    return v == std::floor(v) && std::abs(v) < 1e15 ? QString::number(static_cast<qint64>(v))
                                                    : QString::number(v);
}

// Race code, member and ring together identify a row. The update in the store uses the same three
// columns, so the row found here is the row rewritten there; change one condition and the other
// has to follow.
bool existe(db::Database& pal, const QString& codigo, const QString& socio, const QString& anilla) {
    return pal.exists(u"select anilla from coldeta where codigo = ? and socio = ? and anilla = ?"_s,
                      {codigo, socio, anilla});
}

} // namespace

// Each list that is not empty gives one line, in a fixed order.
QString ResultadoGrabacion::aviso() const {
    QStringList partes;
    if (!sinNumero.isEmpty()) {
        partes << u"Anillas sin número, no grabadas: "_s + sinNumero.join(u", "_s);
    }
    if (!sinSocio.isEmpty()) {
        partes << u"Palomas sin licencia de socio, no grabadas (%1): "_s.arg(sinSocio.size()) +
                      sinSocio.join(u", "_s);
    }
    if (!ilegibles.isEmpty()) {
        partes << u"Palomas con hora o fecha que no se lee, no grabadas: "_s +
                      ilegibles.join(u", "_s);
    }
    if (!repetidas.isEmpty()) {
        partes
            << u"Anillas leídas más de una vez, grabadas una sola vez con su última lectura: "_s +
                   repetidas.join(u", "_s);
    }
    if (!tiemposNegativos.isEmpty()) {
        partes << u"Palomas llegadas antes de la suelta, grabadas con tiempo y velocidad "
                  u"negativos: "_s +
                      tiemposNegativos.join(u", "_s);
    }
    if (!tiemposNoPositivos.isEmpty()) {
        partes << u"Palomas con tiempo de vuelo cero o negativo (velocidad 0): "_s +
                      tiemposNoPositivos.join(u", "_s);
    }
    return partes.join(u'\n');
}

ResultadoGrabacion GrabarLlegadasReloj(db::Database& pal, const QList<LlegadaReloj>& filas,
                                       const ContextoGrabacion& c, const PerfilReloj& p,
                                       const std::function<void(int)>& avance) {
    ResultadoGrabacion r;
    const entrada::MarcoSocio& m = c.marco;
    // Whole dates, day, month and year, whatever separator either is written with.
    if (p.comprobarEnceste && !mismaFecha(p.encesteLectura, m.enceste)) {
        r.fin = ResultadoGrabacion::Fin::FechaEnceste;
        r.mensaje = u" La Fecha de enceste no coincide "_s;
        return r;
    }
    // An empty list is a success with nothing counted, since `fin` starts as Grabada. This return
    // has to stay ahead of filas.first(), which needs at least one row.
    if (filas.isEmpty()) {
        return r;
    }

    // A bad box concerns the whole list and no ring in particular, so its refusal names the first
    // one.
    const QString primera = filas.first().anilla.trimmed();
    // Writes the refusal into the shared `r` and returns a copy of it, so a caller can leave the
    // store with `return rechazo(...)`.
    const auto rechazo = [&](const QString& anilla, const QString& campo, const QString& valor) {
        r.fin = ResultadoGrabacion::Fin::Rechazada;
        // The three-argument form of arg() replaces the markers in one pass, so a refused value
        // that itself contains "%1" is shown as typed.
        r.mensaje = kNoCabe.arg(anilla, campo, valor);
        r.grabadas = 0;
        r.sinNumero.clear();
        r.ilegibles.clear();
        r.repetidas.clear();
        r.tiemposNoPositivos.clear();
        r.tiemposNegativos.clear();
        return r;
    };
    // The boxes are the same for every row: read them once.
    double desv1 = 0, desv2 = 0, palreg = 0, ordenadas = 0, abcisas = 0, palenv = 0;
    // The references tie each box to the variable it fills, so the loop parses straight into desv1
    // and the rest. `campo` is the column name in coldeta, which is what the refusal shows.
    const struct {
        const QString& texto;
        double vacio;
        double& valor;
        const char16_t* campo;
    } cajas[] = {{m.desviacion1, 0, desv1, u"desviacion1"},
                 {m.desviacion2, 0, desv2, u"desviacion2"},
                 {m.palreg, 10, palreg, u"palreg"},
                 {m.ordenada, 0, ordenadas, u"ordenadas"},
                 {m.abcisa, 0, abcisas, u"abcisas"}};
    for (const auto& caja : cajas) {
        if (!numero(caja.texto, caja.vacio, caja.valor)) {
            return rechazo(primera, QString::fromUtf16(caja.campo), caja.texto);
        }
    }
    // Read only for the profile that stores it: unreadable text in this box does not stop the
    // other makes.
    if (p.palenv == Perfil::Palenv::Caja && !numero(m.palenv, 0, palenv)) {
        return rechazo(primera, u"palenv"_s, m.palenv);
    }

    const QString codigo = m.codigo.trimmed();
    const QString socio = m.socio.trimmed();
    const bool encestar = c.modo == entrada::Modo::Encestar;
    // With gruposDesde2014 set, season 2013 gives false and 2014 gives true; without it the season
    // does not count. A venue list never writes the groups of the frame's member, because its rows
    // belong to different owners.
    const bool grupos = !p.colombodromo && (!p.gruposDesde2014 || c.temporada > 2013);
    const flight::MinutosConcurso minutos = flight::prepararHorasConcurso(c.horario);
    // When p.designacion is set, desigc is written even if this is empty, so storing again without
    // the mark replaces a "D" the row had.
    const QString desig = p.designacion && m.comunidad == u"Brezalia"_s &&
                                  !m.clase.startsWith(u'N') && p.designacionMarcada
                              ? u"D"_s
                              : QString();
    // The size of the list as read, before rows are skipped or merged: 20 rows with 2 left out
    // still store 20 in palenv under Filas.
    const int n = static_cast<int>(filas.size());

    QList<Fila> escribir;
    QString enCurso = primera; // the ring the message of a failure names
    // Every step that reads or writes the file is inside: a busy or damaged
    // file ends the store with its message, never past it.
    try {
        entrada::prepararIndices(pal);
        // Holds positions in `escribir`, which stay right while rows are appended; pointers to its
        // elements could be left dangling when the list grows.
        QHash<QString, qsizetype> vistas; // rings of this list already placed, by their row
        struct Licencias {
            QString licreg, licnac;
        };
        QHash<QString, Licencias> socios; // venue: the owners looked up, by licence
        for (const LlegadaReloj& l : filas) {
            QString socioFila = socio;
            Licencias licencias;
            if (p.colombodromo) {
                socioFila = l.licencia.trimmed();
                // A venue row is stored under its own licence instead of the frame's member, so
                // without a licence there is nothing to file it under.
                if (socioFila.isEmpty()) {
                    r.sinSocio << l.anilla.trimmed();
                    continue;
                }
                auto s = socios.constFind(socioFila);
                if (s == socios.cend()) {
                    Licencias nuevas;
                    db::Reader rs = pal.read(
                        u"select licreg, licnac from socios where slicencia = ?"_s, {socioFila});
                    // A licence missing from socios leaves both values empty and the pigeon is
                    // still stored. The empty pair is kept in the hash too, so the query runs once
                    // per licence whether or not it finds an owner.
                    if (rs.next()) {
                        nuevas = {rs.value(0).toString(), rs.value(1).toString()};
                    }
                    s = socios.insert(socioFila, nuevas);
                }
                licencias = *s;
            }
            // The filter comes before the ring is read, so a row of another race whose ring has no
            // number does not turn up in the notice.
            if (p.filtrarCarreras) {
                const double carrera = numeroCarrera(l.carrera);
                if (carrera == 0 || !p.carreras.contains(carrera)) {
                    continue;
                }
            }
            const anillas::AnillaReloj a = anillas::AnillaDeReloj(l.anilla, p.anilla, m.comunidad);
            if (!a.conNumero) {
                r.sinNumero << l.anilla.trimmed();
                continue;
            }
            // No arrival is not an error: the row is still stored, with an empty comprobacion and
            // with time and speed 0.
            const bool llega = !flight::sinLlegada(l.hora);
            // A time that is no arrival and no time either: the ring's row keeps
            // what it held.
            if (llega && !flight::horaLlegadaValida(l.hora)) {
                r.ilegibles << l.anilla.trimmed();
                continue;
            }
            Fila f;
            f.anilla = a.anilla;
            f.socio = socioFila;
            enCurso = a.anilla;
            // The line break keeps the two parts from running together: member "12" with ring "3"
            // differs from member "1" with ring "23". Trimming and case folding make "ab 7 " and
            // "AB 7" the same ring.
            const QString clave = socioFila + u'\n' + a.anilla.trimmed().toCaseFolded();
            const auto vista = vistas.constFind(clave);
            // A ring already seen counts as not new without asking the database, so the values
            // meant only for new rows are not set a second time. Whether it ends as an insert or
            // an update is decided by the first Fila, into which this one is merged.
            f.nueva = vista == vistas.cend() && !existe(pal, codigo, socioFila, a.anilla);

            double tireal = 0, velocidad = 0;
            // The venue works out the flight in either mode, the other makes only while clocking.
            // In the remaining cases both figures stay 0, and since they are always written, an
            // updated row loses the ones it had.
            if (llega && p.colombodromo) {
                const flight::Vuelo v = llegadas::CalcularTiempoVueloImportacion(
                    minutos, l.hora, l.dia, m.distancia, flight::TiempoNegativo::ConVelocidad);
                // A negative time is stored with its negative speed and listed at once, one time
                // per ring; it is not flagged as a zero flight.
                if (v.tiempo < 0) {
                    if (!r.tiemposNegativos.contains(a.anilla)) {
                        r.tiemposNegativos << a.anilla;
                    }
                } else if (v.tiempoNoPositivo) {
                    f.tiempoNoPositivo = true;
                }
                tireal = v.tiempoGuardado;
                velocidad = v.velocidadGuardada;
            } else if (llega && !encestar) {
                const flight::Vuelo v = flight::calcularTiempoVuelo(
                    minutos, l.hora, flight::LecturaLlegada::SegundosDosCifras, l.dia, 0,
                    m.distancia);
                // Time and speed stay at 0 here and the ring is only flagged. Its list is filled
                // after the loop, once a later reading of the same ring has had its chance to
                // replace this one.
                if (v.tiempoNoPositivo) {
                    f.tiempoNoPositivo = true;
                } else {
                    tireal = v.tiempoGuardado;
                    velocidad = v.velocidadGuardada;
                }
            }

            // With paisDeAnilla set and importarPais not, the country is written empty; the listed
            // column is not used as a fallback.
            f.set(u"pais"_s, p.paisDeAnilla ? (p.importarPais ? a.pais : QString()) : l.pais);
            f.set(u"anilla"_s, a.anilla);
            f.set(u"comprobacion"_s, llega ? l.hora : QString());
            f.set(u"dia"_s, p.colombodromo && l.dia.size() > 2 ? u" "_s : l.dia);
            f.set(u"codigo"_s, codigo);
            f.set(u"socio"_s, socioFila);
            if (p.colombodromo) {
                f.set(u"licreg"_s, licencias.licreg);
                f.set(u"licnac"_s, licencias.licnac);
            } else if (p.licreg) {
                f.set(u"licreg"_s, m.licreg.trimmed());
            }
            f.set(u"fecha"_s, m.fsuelta.trimmed());
            if (grupos) {
                f.set(u"grupon"_s, QString(m.zona.trimmed() + m.gn.trimmed()));
                f.set(u"grupor"_s, QString(m.zona.trimmed() + m.gr.trimmed()));
                f.set(u"grupos"_s, QString(m.zona.trimmed() + m.gs.trimmed()));
                // Only a new row gets basket "0", so one already assigned in the race survives a
                // second reading.
                if (f.nueva) {
                    f.set(u"cesta"_s, u"0"_s);
                }
            }
            if (p.colombodromo) {
                if (f.nueva) {
                    f.set(u"cesta"_s, u"0"_s);
                    f.set(u"macom"_s, QString());
                    f.set(u"Norva"_s, QString());
                }
                f.set(u"enceste"_s, m.enceste);
                f.set(u"reloj"_s, c.reloj.trimmed());
                f.set(u"numero"_s, c.numeroReloj.trimmed());
            }
            f.set(u"club"_s, m.club.trimmed());
            // Fix drops the fraction towards zero, so 345678.9 is stored as 345678. The flight
            // calculation above was given the distance before this cut.
            f.set(u"distancia"_s, vb::Fix(m.distancia));
            f.set(u"nreloj"_s, u"1"_s);
            f.set(u"desviacion1"_s, desv1);
            f.set(u"desviacion2"_s, desv2);
            // Under NuevasOEncestar, a row found while clocking gets no rosor column at all, and
            // the update leaves its chip untouched. Writing an empty value instead would erase it.
            if (p.rosor == Perfil::Rosor::VaciaOBlanco) {
                f.set(u"rosor"_s, f.nueva ? QString() : u" "_s);
            } else if (p.rosor == Perfil::Rosor::Siempre || f.nueva || encestar) {
                f.set(u"rosor"_s, l.chip);
            }
            switch (p.palenv) {
            case Perfil::Palenv::Filas:
                f.set(u"palenv"_s, n);
                break;
            case Perfil::Palenv::Cesto:
                f.set(u"palenv"_s, p.cesto);
                break;
            case Perfil::Palenv::Caja:
                f.set(u"palenv"_s, palenv);
                break;
            case Perfil::Palenv::FilasNuevasCero:
                f.set(u"palenv"_s, f.nueva ? 0 : n);
                break;
            }
            f.set(u"palreg"_s, palreg);
            f.set(u"ordenadas"_s, ordenadas);
            f.set(u"abcisas"_s, abcisas);
            f.set(u"huso"_s, m.huso);
            f.set(u"mcampto"_s, c.mcampto);
            f.set(u"lectura"_s, u"E"_s);
            switch (p.carrera) {
            case Perfil::Carrera::Columna:
                f.set(u"carrera"_s, l.carrera);
                break;
            case Perfil::Carrera::TerceraYCuarta:
                // mid() counts from 0 and does not fail on short text: "0003" gives "03", "007"
                // gives "7" and "12" gives an empty string.
                f.set(u"carrera"_s, l.carrera.trimmed().mid(2, 2));
                break;
            case Perfil::Carrera::NoSeEscribe:
                break;
            case Perfil::Carrera::Valor:
                f.set(u"carrera"_s, textoNumero(numeroCarrera(l.carrera)));
                break;
            }
            QString apertura = encestar ? QString() : u"Si"_s;
            if (p.apertura == Perfil::Apertura::NuevasConNo && encestar && f.nueva) {
                apertura = u"No"_s;
            }
            f.set(u"apertura"_s, apertura);
            if (p.designacion) {
                f.set(u"desigc"_s, desig);
            }
            f.set(u"velocidad"_s, velocidad);
            f.set(u"tireal"_s, tireal);
            // A ring listed again is one pigeon: one row, written once, counted once.
            if (vista != vistas.cend()) {
                escribir[*vista].sobre(f);
                if (!r.repetidas.contains(a.anilla)) {
                    r.repetidas << a.anilla;
                }
            } else {
                // The size is taken before the append, so it is the position the new row is about
                // to occupy.
                vistas.insert(clave, escribir.size());
                escribir << f;
            }
        }
        // Reads the merged rows, not the readings: a ring listed first with a zero time and then
        // with a good one is not reported.
        for (const Fila& f : escribir) {
            if (f.tiempoNoPositivo) {
                r.tiemposNoPositivos << f.anilla;
            }
        }

        // A value its column cannot take stops the store before anything is written.
        const db::TableDef coldeta = pal.tableDef(u"coldeta"_s);
        // Only strings bound for text columns are measured, and a length equal to the column's
        // size still fits. The check covers every row before the transaction opens, so one value
        // too long in the last row stops the first from being written as well.
        for (const Fila& f : escribir) {
            for (qsizetype i = 0; i < f.columnas.size(); ++i) {
                const db::Field& campo = coldeta.field(f.columnas[i]);
                const QVariant& v = f.valores[i];
                if (campo.type == db::FieldType::Text && v.typeId() == QMetaType::QString &&
                    v.toString().size() > campo.size) {
                    return rechazo(f.anilla, campo.name, v.toString());
                }
            }
        }

        // The transaction lives inside the try block, so an exception destroys it uncommitted
        // before the catch builds its message.
        db::Transaction t(pal);
        for (const Fila& f : escribir) {
            enCurso = f.anilla;
            if (f.nueva) {
                // One placeholder per column, with the values bound in the same order. The names
                // joined into the statement are the literals given to set(), never text from the
                // reading.
                const QStringList marcas(f.columnas.size(), u"?"_s);
                pal.execute(u"insert into coldeta ("_s + f.columnas.join(u',') + u") values ("_s +
                                marcas.join(u',') + u")"_s,
                            f.valores);
            } else {
                QStringList asignaciones;
                for (const QString& col : f.columnas) {
                    asignaciones << col + u" = ?"_s;
                }
                // A copy, because the three key values must follow the assignments in the order of
                // the placeholders, and f.valores has to keep matching f.columnas.
                db::Params valores = f.valores;
                valores << codigo << f.socio << f.anilla;
                pal.execute(u"update coldeta set "_s + asignaciones.join(u", "_s) +
                                u" where codigo = ? and socio = ? and anilla = ?"_s,
                            valores);
            }
            // Counts merged rows, so a ring listed three times adds one. The progress call comes
            // before the commit: a number it shows is written but not yet final.
            ++r.grabadas;
            if (avance) {
                avance(r.grabadas);
            }
        }
        t.commit();
    } catch (const std::exception& e) {
        // The whole result is reset, dropping the count and lists gathered so far. `avance` runs
        // inside the try as well, so a standard exception thrown by it ends the store the same
        // way.
        r = {};
        r.fin = ResultadoGrabacion::Fin::Error;
        r.mensaje =
            u"No se ha grabado ninguna paloma. Anilla %1: %2"_s.arg(enCurso, db::errorText(e));
    }
    return r;
}

// The default values of PerfilReloj are this make's store. The other profiles set only what
// differs, so a changed default reaches each of them that does not set that member.
PerfilReloj perfilDeroru() {
    return {};
}

PerfilReloj perfilTipes(bool importarPais) {
    PerfilReloj p;
    p.anilla = anillas::FormaAnillaReloj::Tipes;
    p.paisDeAnilla = true;
    p.importarPais = importarPais;
    p.gruposDesde2014 = true;
    p.licreg = true;
    p.carrera = PerfilReloj::Carrera::TerceraYCuarta;
    return p;
}

// Starts from perfilTipes, so a change there applies here too; only the race number differs,
// stored whole instead of as two characters.
PerfilReloj perfilTipesCom(bool importarPais) {
    PerfilReloj p = perfilTipes(importarPais);
    p.carrera = PerfilReloj::Carrera::Columna;
    return p;
}

// `designacion` makes desigc part of every row, while `designacionMarcada` only helps decide
// between "D" and empty.
PerfilReloj perfilBenzing(bool designacionMarcada) {
    PerfilReloj p;
    p.anilla = anillas::FormaAnillaReloj::RegionBenzing;
    p.licreg = true;
    p.designacion = true;
    p.designacionMarcada = designacionMarcada;
    return p;
}

// licreg stays false because the venue branch of the store writes each owner's own licences.
PerfilReloj perfilColombodromo() {
    PerfilReloj p;
    p.colombodromo = true;
    p.carrera = PerfilReloj::Carrera::NoSeEscribe;
    return p;
}

PerfilReloj perfilColombodromoMega() {
    PerfilReloj p = perfilColombodromo();
    p.palenv = PerfilReloj::Palenv::FilasNuevasCero;
    p.rosor = PerfilReloj::Rosor::VaciaOBlanco;
    return p;
}

// Turning on comprobarEnceste makes the date compulsory: an empty or unreadable encesteLectura
// matches no date, and the store ends as FechaEnceste without writing.
PerfilReloj perfilMega(int cesto, const QString& encesteLectura) {
    PerfilReloj p;
    p.palenv = PerfilReloj::Palenv::Cesto;
    p.cesto = cesto;
    p.rosor = PerfilReloj::Rosor::NuevasOEncestar;
    p.carrera = PerfilReloj::Carrera::NoSeEscribe;
    p.apertura = PerfilReloj::Apertura::NuevasConNo;
    p.comprobarEnceste = true;
    p.encesteLectura = encesteLectura;
    return p;
}

// The filter stays on even if no number is left once the zeros are dropped. Each row is then
// skipped, and the store ends as Grabada with 0 rings.
PerfilReloj perfilBricon(const QList<double>& carreras) {
    PerfilReloj p;
    p.palenv = PerfilReloj::Palenv::Caja;
    p.carrera = PerfilReloj::Carrera::Valor;
    p.filtrarCarreras = true;
    for (const double c : carreras) {
        if (c != 0) {
            p.carreras << c;
        }
    }
    return p;
}

} // namespace relojes
