/*
 * Turns the CSV exports of a folder into rows of the staging table, and lists the stored rows of
 * one member. Each export is first checked and converted in memory, with the basketing and member
 * data looked up in the database. Its rows are then added in a transaction of their own. A refused
 * export is recorded with its reason and the loop goes on to the next name, so one bad file does
 * not cost the others. The listing works only from what is already stored.
 */
#include "clocks/importacion/LecturaBenzingLive.h"

#include "clocks/arrivals/VueloImportacion.h"
#include "clocks/benzing/ArchivoLive.h"
#include "clocks/benzing/CsvLive.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "clocks/importacion/TablaVacia.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/entry/PalomasSocio.h"

#include <QDate>
#include <QFile>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

// Only ASCII digits count; QChar::isDigit would also accept those of other scripts.
bool esCifra(QChar c) {
    return c >= u'0' && c <= u'9';
}

// "dd.mm.yyyy" read by position, whatever the machine's locale.
QDate fechaLlegada(const QString& texto) {
    // Every failure gives an invalid QDate, which the caller must test. "07.05.2024" becomes 7 May
    // 2024, while "31.02.2024" passes the checks on form and is refused by QDate itself.
    if (texto.size() != 10 || texto[2] != u'.' || texto[5] != u'.') {
        return {};
    }
    // The digits are tested one by one because toInt would let "+1" or " 1" through.
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!esCifra(texto[i])) {
            return {};
        }
    }
    return QDate(texto.mid(6, 4).toInt(), texto.mid(3, 2).toInt(), texto.mid(0, 2).toInt());
}

// A missing coordinate stays an empty text and does not become "0.00", so it can be told from a
// real zero.
QString cifraTexto(const QVariant& v) {
    if (v.isNull() || db::textOf(v).trimmed().isEmpty()) {
        return {};
    }
    return vb::Format(db::numberOf(v), u"0.00"_s);
}

} // namespace

bool esExportacionLive(const QString& nombre) {
    // The cut is at the first dot and case matters: "a_b_c.csv" passes, but "a_b_c.x.csv" leaves
    // "x.csv" and "a_b_c.CSV" leaves "CSV", so both are refused. More than two underscores also
    // pass.
    const qsizetype punto = nombre.indexOf(u'.');
    return punto >= 0 && nombre.mid(punto + 1) == u"csv" && nombre.count(u'_') >= 2;
}

BusquedaLive busquedaLive(const QString& prefijo, const QString& patron) {
    const QString ruta = prefijo.trimmed() + patron;
    // The cut falls just after the last separator; with none, lastIndexOf gives -1 and the cut is
    // 0. The prefix "C:\live\e" with "*.csv" gives the folder "C:\live\" and the pattern "e*.csv".
    qsizetype corte = std::max(ruta.lastIndexOf(u'\\'), ruta.lastIndexOf(u'/')) + 1;
    if (corte == 0 && ruta.size() > 1 && ruta[1] == u':') {
        corte = 2; // a bare drive: "C:*.csv"
    }
    return {ruta.left(corte), ruta.mid(corte)};
}

// These names need not match the ones LeerBenzingLive reads, which seeks "*.*" and filters with
// esExportacionLive.
QStringList ListarArchivosBenzingLive(const fs::Files& files, const QString& prefijo) {
    const BusquedaLive b = busquedaLive(prefijo, u"*.csv"_s);
    QStringList r;
    for (const QString& nombre : files.list(b.carpeta, b.patron)) {
        if (nombre.startsWith(u'e')) {
            r << nombre;
        }
    }
    return r;
}

ExportacionLive CargarArchivoBenzingLive(const relojes::Lineas& lineas, db::Database& pal,
                                         const llegadas::ContextoCarrera& c, const QString& club) {
    // The export's records after its heading, walked in the file; false
    // when the records end, `cortado` then telling one was cut short.
    QStringList v;
    bool cortado = false;
    const auto registros = [&](relojes::ValoresCsv& valores) {
        if (valores.tomar(relojes::kValoresRegistroCsv, v)) {
            return true;
        }
        cortado = !v.isEmpty();
        return false;
    };
    // The whole export is checked before anything of it is staged.
    try {
        relojes::ValoresCsv valores(lineas);
        // The heading must be taken before the first record, and the short-circuit keeps that
        // order. A first record that is cut short also ends here, with this message and not the
        // one for `cortado`.
        if (!valores.tomar(relojes::kValoresCabeceraCsv, v) || !registros(valores)) {
            throw FalloLive{u"es más corto que su cabecera y una paloma"_s};
        }
        // The test comes at the end because the first record is already in `v`.
        do {
            // A record with an empty first value goes unchecked. The second walk skips the same
            // records, so unchecked values never reach a row.
            if (!v[0].isEmpty()) {
                relojes::comprobarRegistroCsv(v, valores.linea());
            }
        } while (registros(valores));
    } catch (const relojes::LineaNoValida& e) {
        // Turned into FalloLive so that LeerBenzingLive has a single type to catch for a refused
        // export.
        throw FalloLive{u"línea %1: %2"_s.arg(e.linea).arg(e.motivo)};
    }
    if (cortado) {
        throw FalloLive{u"su último registro está incompleto"_s};
    }
    entrada::prepararIndices(pal);
    const flight::MinutosConcurso horas = llegadas::PrepararHorasImportacion(c);
    ExportacionLive e;
    int n = 0;
    // The first walker has reached the end, so the second walk needs a new one. The heading is
    // taken again only to step over it; the first walk has proved it is there.
    relojes::ValoresCsv valores(lineas);
    valores.tomar(relojes::kValoresCabeceraCsv, v);
    while (registros(valores)) {
        // Counted before the skips, so the number in an error message is the record's place in the
        // export, not the count of rows made.
        ++n;
        if (v[0].isEmpty()) {
            continue;
        }
        // The ring must come out in the form coldeta holds, since the query below compares the two
        // for equality.
        const QString anilla =
            relojes::anillaLive(v[1], relojes::ConjuntoPaises::Primero, v[2], v[3], v[4]);
        db::Reader cesta = pal.read(u"select socio, distancia, rosor, palenv, desid from coldeta "
                                    "where codigo = ? and anilla = ?"_s,
                                    {c.codigo, anilla});
        if (!cesta.next()) {
            continue; // not basketed in this race
        }
        llegadas::FilaImportacion f;
        f.codigo = c.codigo;
        f.socio = cesta.text(0);
        f.anilla = anilla;
        f.pais = v[1];
        f.club = club;
        const QVariant distancia = cesta.value(1);
        // An empty distance leaves the field unset; only the flight calculation below replaces it
        // with 0.
        if (!distancia.isNull() && !db::textOf(distancia).trimmed().isEmpty()) {
            f.distancia = db::numberOf(distancia);
        }
        f.rosor = cesta.text(2);
        f.palenv = static_cast<int>(db::numberOf(cesta.value(3)));
        f.desid = cesta.text(4);

        const QString& llegada = v[9];
        if (llegada.startsWith(u"Not"_s)) {
            // Listed as the export says (as much as the column holds); stored
            // as no arrival.
            f.comprobacion = llegada.left(11);
        } else {
            // The release date is asked for only when there is an arrival to place, so an export
            // with nothing but "Not..." records can be read without one.
            if (!c.suelta.isValid()) {
                throw FalloLive{u"el concurso no tiene fecha de suelta"_s};
            }
            // The field is cut by position, skipping characters 0 and 11. "X07.05.2024 14:03:22.1"
            // gives "07.05.2024" here and "14:03:22.1" for the time below.
            const QDate fecha = fechaLlegada(llegada.mid(1, 10));
            if (!fecha.isValid()) {
                throw FalloLive{u"el registro "_s + QString::number(n) +
                                u" tiene una fecha de llegada no válida ("_s + llegada + u")"_s};
            }
            f.comprobacion = llegada.mid(12, 10);
            f.dia = QString::number(relojes::diaCarrera(c.suelta, fecha));
        }

        db::Reader socio = pal.read(
            u"select sordenada, sabcisa, shuso from socios where slicencia = ?"_s, {f.socio});
        // A licence missing from socios is no error: the row is kept with empty coordinates and
        // zone.
        if (socio.next()) {
            f.ordenadas = cifraTexto(socio.value(0));
            f.abcisas = cifraTexto(socio.value(1));
            f.huso = socio.text(2);
        }

        // An empty day marks a pigeon without arrival, whose time and speed stay unset.
        if (!f.dia.isEmpty()) {
            const flight::Vuelo vuelo = llegadas::CalcularTiempoVueloImportacion(
                horas, f.comprobacion, f.dia, f.distancia.value_or(0));
            // The row is kept all the same; the pigeon is only noted for the closing notice.
            if (vuelo.tiempoNoPositivo) {
                e.sinVuelo << f.socio.trimmed() + u' ' + f.anilla;
            }
            f.tireal = vb::Format(vuelo.tiempoGuardado, u"0.00"_s);
            f.velocidad = vb::Format(vuelo.velocidadGuardada, u"0.0000"_s);
        }
        e.filas << f;
    }
    return e;
}

QString ResultadoBenzingLive::aviso() const {
    QStringList partes;
    QStringList fallidos;
    for (const ArchivoLeidoLive& a : archivos) {
        if (!a.leido) {
            fallidos << a.nombre + u": "_s + a.motivo;
        }
    }
    if (!fallidos.isEmpty()) {
        partes << u"No se ha leído ninguna paloma de estos archivos:\n"_s + fallidos.join(u'\n');
    }
    if (!sinVuelo.isEmpty()) {
        partes << u"Palomas con tiempo de vuelo nulo (tiempo y velocidad 0): "_s +
                      sinVuelo.join(u", "_s);
    }
    return partes.join(u"\n\n"_s);
}

ResultadoBenzingLive LeerBenzingLive(const fs::Files& files, db::Database& pal,
                                     llegadas::TablaImportacion& tabla,
                                     const llegadas::ContextoCarrera& c,
                                     const OpcionesBenzingLive& o,
                                     const std::function<void(const QString&)>& avance) {
    ResultadoBenzingLive r;
    // The pattern is joined to the prefix, so a box ending in "e" seeks "e*.*" and limits the
    // reading to those names.
    const BusquedaLive b = busquedaLive(o.carpeta, u"*.*"_s);
    const QString carpeta = files.resolve(b.carpeta);
    for (const QString& nombre : files.list(b.carpeta, b.patron)) {
        if (!esExportacionLive(nombre)) {
            continue;
        }
        if (avance) {
            avance(nombre);
        }
        ArchivoLeidoLive a;
        a.nombre = nombre;
        ExportacionLive e;
        try {
            relojes::Lineas lineas;
            // The inner try turns failures to open or index the file into FalloLive, so they are
            // recorded like a refused content. Other exceptions, including any from the
            // conversion, leave this function.
            try {
                // Walked through its index, never held whole.
                lineas = relojes::lineasDeArchivo(carpeta + u'/' + nombre);
            } catch (const relojes::LineaNoValida& f) {
                throw FalloLive{u"línea %1: %2"_s.arg(f.linea).arg(f.motivo)};
            } catch (const text::FileError& f) {
                throw FalloLive{f.problem()};
            }
            e = CargarArchivoBenzingLive(lineas, pal, c, o.club);
        } catch (const FalloLive& f) {
            a.leido = false;
            a.motivo = f.motivo;
            r.archivos << a;
            continue;
        }
        try {
            db::Transaction t(tabla.db());
            for (const llegadas::FilaImportacion& f : e.filas) {
                tabla.anadir(f);
            }
            t.commit();
            // Set only after the commit, so a file whose rows were rejected reports 0 rows and
            // adds no pigeons to the notice.
            a.filas = static_cast<int>(e.filas.size());
            r.sinVuelo << e.sinVuelo;
        } catch (const db::Error& ex) {
            a.leido = false;
            a.motivo = u"fila rechazada: "_s + db::errorText(ex);
        }
        r.archivos << a;
    }
    return r;
}

QList<QStringList> ListarPalomasLlegadas(db::Database& informe, const QString& codigo,
                                         const QString& licencia) {
    struct Fila {
        double velocidad;
        QStringList v;
    };
    QList<Fila> filas;
    db::Reader rd = informe.read(u"select pais, anilla, comprobacion, dia, macom, Norva, tireal, "
                                 "velocidad, rosor, codigo from coldeta where codigo = ? "
                                 "and socio = ? order by rowid"_s,
                                 {codigo.trimmed().toUpper(), licencia.trimmed()});
    const auto numero = [](const QVariant& v, const QString& patron) {
        return v.isNull() ? QString() : vb::Format(db::textOf(v), patron);
    };
    while (rd.next()) {
        // The sort key is the number, not the text: compared as texts, "900" would come before
        // "1200".
        filas.append({vb::Val(rd.text(7)),
                      {rd.text(0), rd.text(1), rd.text(2), rd.text(3), rd.text(4), rd.text(5),
                       numero(rd.value(6), u"0.00"_s), numero(rd.value(7), u"0.0000"_s), rd.text(8),
                       rd.text(9)}});
    }
    // The stable sort keeps rows of equal speed in the rowid order of the query, so the numbering
    // is the same each time.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Fila& a, const Fila& b) { return a.velocidad > b.velocidad; });
    QList<QStringList> lineas;
    for (const Fila& f : filas) {
        const int n = static_cast<int>(lineas.size()) + 1;
        const QStringList& v = f.v;
        // Each line has 12 columns and the "D" mark is the sixth, between dia and macom. Whoever
        // shows the list depends on these positions.
        lineas.append({QString::number(n), v[0], v[1], v[2], v[3], n < 6 ? u"D"_s : QString(), v[4],
                       v[5], v[6], v[7], v[8], v[9]});
    }
    return lineas;
}

ResultadoBenzingLive ComenzarBenzingLive(ProgramState& s, const llegadas::ContextoCarrera& c,
                                         const OpcionesBenzingLive& o,
                                         const std::function<void(const QString&)>& avance) {
    return leerEnTablaVacia<ResultadoBenzingLive>(
        s, [&](llegadas::TablaImportacion& tabla, ResultadoBenzingLive& r) {
            // This replaces the whole result, so `detenida` and `mensaje` return to their defaults
            // once the reading has run. Refused files show only in `archivos`.
            r = LeerBenzingLive(s.files(), s.dbPal, tabla, c, o, avance);
        });
}

} // namespace importacion
