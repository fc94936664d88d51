/*
 * Reads a Tauris clock file block by block and replaces the staging table with its pigeons.
 * leerTauris finds the member of each block, works out the distance once and makes a row from each
 * pigeon line, all in memory. ComenzarTauris empties and fills the table only when the whole file
 * has been read, so a file refused at some line leaves the earlier rows in place. Bad lines travel
 * as LineaNoValida with their number and end up as the message of the result.
 */
#include "clocks/importacion/LecturaTauris.h"

#include "clocks/arrivals/VueloImportacion.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "clocks/importacion/LecturaTipesDos.h"
#include "clocks/tipes/ArchivoTipes.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/TiempoVuelo.h"

#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace importacion {

namespace {

// What the pigeons of one block share. An unset distance means it could not be worked out, and the
// coordinates and zone are then empty too.
struct Bloque {
    QString clave;                   // the member's licence, or the clock number as the file has it
    std::optional<double> distancia; // metres, to two decimals
    QString ordenadas, abcisas, huso;
};

// The member of a block's clock number in the club.
Bloque leerSocio(db::Database& pal, const QString& numero, const QString& club,
                 const llegadas::ContextoCarrera& c, bool confutm) {
    Bloque b;
    // The file's number stands in as the key until a member is found, so the pigeons of an unknown
    // clock still get rows.
    b.clave = numero;
    // Passing through a number drops leading zeros, so "007" is sought as "7".
    const QString reloj = QString::number(static_cast<qint64>(vb::Fix(vb::Val(numero))));
    // The order settles which member is taken when several share a clock number: the first
    // licence.
    db::Reader r = pal.read(u"select slicencia, sordenada, sabcisa, shuso, sordenadl, sabcisl "
                            "from socios where slicenreloj = ? and sclub = ? order by slicencia"_s,
                            {reloj, club});
    if (!r.next()) {
        return b;
    }
    b.clave = r.text(0);
    // `confutm` picks one pair of columns for both coordinates, so the two systems are never
    // mixed.
    const QVariant o = r.value(confutm ? 1 : 4);
    const QVariant a = r.value(confutm ? 2 : 5);
    const auto vacio = [](const QVariant& v) {
        return v.isNull() || v.toString().trimmed().isEmpty();
    };
    // Without the loft or the release point the block has no distance.
    if (vacio(o) || vacio(a) || !c.ordenada || !c.abcisa) {
        return b;
    }
    const double on = db::numberOf(o);
    const double an = db::numberOf(a);
    // Straight-line distance on a plane, so the loft and the release point must be in the same
    // system. Differences of 3000 and 4000 give 5000.00.
    b.distancia =
        vb::Round(std::sqrt(std::pow(on - *c.ordenada, 2) + std::pow(an - *c.abcisa, 2)), 2);
    b.ordenadas = vb::Format(on, u"0.00"_s);
    b.abcisas = vb::Format(an, u"0.00"_s);
    b.huso = confutm ? r.text(3) : QString();
    return b;
}

[[noreturn]] void fallo(int n, const QString& que) {
    throw relojes::LineaNoValida{n, que};
}

// The ring of a pigeon line: its year and number fields, digits only.
QString anillaTauris(const QString& t, int n) {
    // Positions count from 1, as in VB. The number field runs from 18 to 29, hence the minimum
    // length of 29 below. With "24" in 16-17 and "     0123456" in 18-29 the ring is "24-0123456".
    const QString ano = vb::Mid(t, 16, 2).trimmed();
    const QString numero = vb::Mid(t, 18, 12).trimmed();
    if (t.size() < 29) {
        fallo(n, relojes::motivoCorta(29));
    }
    if (!relojes::soloCifras(ano) || !relojes::soloCifras(numero)) {
        fallo(n, relojes::motivoAnilla(vb::Mid(t, 16, 14)));
    }
    return ano + u'-' + numero;
}

} // namespace

LecturaTauris leerTauris(const relojes::Lineas& lineas, const QString& titulo, db::Database& pal,
                         const llegadas::ContextoCarrera& c, const QString& club, bool confutm,
                         const std::function<void(const QString&)>& avance) {
    const auto leida = [&avance](const QString& linea) {
        if (avance) {
            avance(linea);
        }
    };
    LecturaTauris l;
    // The file name decides how the pigeon lines are read: only one starting with a capital "A"
    // has its arrival fields used.
    const bool deLlegadas = titulo.startsWith(u'A');
    const flight::MinutosConcurso horas = llegadas::PrepararHorasImportacion(c);
    QHash<QString, qsizetype> vistas; // member and ring: its row
    // The file is refused unless it is text and begins with a member block.
    if (lineas.isEmpty()) {
        fallo(1, u"el archivo está vacío"_s);
    }
    relojes::comprobarTexto(lineas);
    qsizetype i = 0;
    // A single leading "0" line is optional and is stepped over.
    if (i < lineas.size() && lineas[i].startsWith(u'0')) {
        ++i;
    }
    if (i >= lineas.size() || !lineas[i].startsWith(u'1')) {
        fallo(static_cast<int>(i) + 1, u"no es la cabecera de un bloque de socio"_s);
    }
    // A block is a "1" line, the member's line and any number of "3" lines. The reading ends at
    // the first line after a block that does not start another.
    while (i < lineas.size() && lineas[i].startsWith(u'1')) {
        leida(lineas[i]);
        const int palenv = static_cast<int>(vb::Val(vb::Mid(lineas[i], 8, 3)));
        ++i;
        if (i >= lineas.size()) {
            fallo(static_cast<int>(i), u"falta la linea del socio"_s);
        }
        const Bloque b = leerSocio(pal, vb::Mid(lineas[i], 5, 3), club, c, confutm);
        ++i;
        int palomas = 0;
        for (; i < lineas.size() && lineas[i].startsWith(u'3'); ++i) {
            const QString& t = lineas[i];
            leida(t);
            const int n = static_cast<int>(i) + 1;
            llegadas::FilaImportacion f;
            f.codigo = c.codigo;
            f.socio = b.clave;
            f.anilla = anillaTauris(t, n);
            f.club = club;
            f.palenv = palenv;
            f.palreg = 10;
            f.ordenadas = b.ordenadas;
            f.abcisas = b.abcisas;
            f.huso = b.huso;
            // The row stores whole metres, but the flight time below uses the two decimals:
            // 5000.37 is stored as 5000 and calculated as 5000.37.
            if (b.distancia) {
                f.distancia = vb::Round(*b.distancia);
            }
            flight::Vuelo v;
            // Any other mark, or a file that is not of arrivals, leaves `v` at its defaults.
            if (deLlegadas && vb::Mid(t, 33, 1) == u"1") {
                f.comprobacion = relojes::horaTipes(vb::Mid(t, 38, 6));
                if (!flight::horaLlegadaValida(f.comprobacion)) {
                    fallo(n, relojes::motivoHora(vb::Mid(t, 38, 6)));
                }
                const QString d = vb::Mid(t, 34, 2), m = vb::Mid(t, 36, 2);
                if (!c.suelta.isValid()) {
                    fallo(n, u"el concurso no tiene fecha de suelta"_s);
                }
                // The line has only day and month, so the release date is passed along to complete
                // them. Fields that are not digits become an invalid date, left for the `dia < 1`
                // test to refuse.
                const QDate fecha = relojes::soloCifras(d) && relojes::soloCifras(m)
                                        ? relojes::fechaDeDiaMes(c.suelta, d.toInt(), m.toInt())
                                        : QDate();
                const int dia = relojes::diaCarrera(c.suelta, fecha);
                if (dia < 1) {
                    fallo(n, u"fecha de llegada no válida (\"%1\")"_s.arg(d + m));
                }
                f.dia = QString::number(dia);
                // Without a distance the arrival is still kept with its time and day; only the
                // flight is not calculated.
                if (b.distancia) {
                    v = llegadas::CalcularTiempoVueloImportacion(horas, f.comprobacion, f.dia,
                                                                 *b.distancia);
                }
            } else {
                // In an arrivals file a pigeon without arrival gets one blank, in other files an
                // empty text, so the two cases differ in the row.
                f.dia = deLlegadas ? u" "_s : QString();
            }
            f.tireal = vb::Format(v.tiempoGuardado, u"0.00"_s);
            f.velocidad = vb::Format(v.velocidadGuardada, u"0.0000"_s);
            // A ring repeated for the member: the later line wins.
            const QString k = f.socio.toCaseFolded() + u'|' + f.anilla.toCaseFolded();
            // The new row takes the place of the old one, so the order of first appearance is
            // kept. The key includes the member, so the same ring under another member is a
            // separate row.
            if (const auto e = vistas.constFind(k); e != vistas.cend()) {
                l.filas[*e] = f;
            } else {
                vistas.insert(k, l.filas.size());
                l.filas << f;
            }
            // Counts lines, not rows: three lines with one ring repeated give two rows and "3
            // Palomas Leidas".
            ++palomas;
        }
        l.lineas << u"Licencia "_s + b.clave + u"  "_s + QString::number(palomas) +
                        u" Palomas Leidas"_s;
    }
    return l;
}

ResultadoTauris ComenzarTauris(ProgramState& s, const llegadas::ContextoCarrera& c,
                               const QString& club, const QString& ruta,
                               const std::function<void(const QString&)>& avance) {
    ResultadoTauris r;
    const QString titulo = QFileInfo(ruta).fileName();
    try {
        const LecturaTauris l = leerTauris(relojes::lineasDeArchivo(ruta), titulo, s.dbPal, c, club,
                                           leerAjustes(s).confutm, avance);
        db::Database& informe = core::abrirInforme(s);
        // Opened before the table is emptied, so that the emptying and the new rows are committed
        // together or not at all.
        db::Transaction t(informe);
        llegadas::TablaImportacion tabla(informe);
        tabla.vaciar();
        for (const llegadas::FilaImportacion& f : l.filas) {
            tabla.anadir(f);
        }
        t.commit();
        // Filled only after the commit, so a result that was stopped carries no block lines.
        r.lineas = l.lineas;
    } catch (const relojes::LineaNoValida& f) {
        r.detenida = true;
        r.mensaje = relojes::textoArchivoNoValido(titulo, f.linea, f.motivo);
    } catch (const text::FileError& e) {
        r.detenida = true;
        r.mensaje = u"No se ha leído el archivo %1: %2"_s.arg(titulo, e.problem());
    } catch (const std::exception& e) {
        // Takes the remaining standard exceptions, database errors among them. It must stay last,
        // since an earlier handler for the base type would hide the more specific ones.
        r.detenida = true;
        r.mensaje = u"No se ha leído el archivo %1: %2"_s.arg(titulo, db::errorText(e));
    }
    return r;
}

} // namespace importacion
