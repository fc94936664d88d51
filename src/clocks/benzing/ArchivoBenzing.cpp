/*
 * Turns a Benzing reading file into rows for the tab, in two passes over the same lines. The first
 * pass checks the layout and throws LineaNoValida at the first bad line; the second cuts the
 * fields out by column and relies on what was checked. A bad line therefore stops the reading
 * before any row is built or any progress is reported. Both passes end the pigeons at the first
 * empty line.
 */
#include "clocks/benzing/ArchivoBenzing.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "platform/text/TextFile.h"
#include "races/entry/LineaEntrada.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Columns counted from 1, as the file's layout gives them.
QString columnas(const QString& linea, int desde, int hasta) {
    // Both ends are included: columns 8 to 17 become mid(7, 10). A range that runs past the end of
    // the line gives a shorter text, or none.
    return linea.mid(desde - 1, hasta - desde + 1);
}

// The ring form of the file: year, "-", number, digits each.
bool anillaBenzing(const QString& anilla) {
    const qsizetype guion = anilla.indexOf(u'-');
    // The split is at the first dash, so a second one, as in 17-123-4, falls into the number part
    // and fails the digit test there.
    return guion > 0 && soloCifras(anilla.left(guion)) && soloCifras(anilla.mid(guion + 1));
}

// The header must give the holder's licence, a pigeon line its ring, its
// time (or none) and its race at their columns.
void comprobarLineas(const Lineas& lineas) {
    // Tested before anything else because the header is taken with first() below.
    if (lineas.isEmpty()) {
        throw LineaNoValida{1, u"el archivo está vacío"_s};
    }
    comprobarTexto(lineas);
    if (!soloCifras(columnas(lineas.first(), 1, 10).trimmed())) {
        throw LineaNoValida{1, u"la cabecera no empieza por la licencia del titular"_s};
    }
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& linea = lineas[i];
        const int n = static_cast<int>(i) + 1;
        if (linea.isEmpty()) {
            // The pigeons end here: nothing but blank lines may follow.
            for (qsizetype j = i + 1; j < lineas.size(); ++j) {
                // A line that is only the character 1A, the DOS end-of-file mark, counts as blank.
                // When other text follows, the error names the empty line, not the text after it.
                if (!lineas[j].trimmed().isEmpty() && lineas[j] != u"\x1a"_s) {
                    throw LineaNoValida{n, u"línea vacía entre las palomas"_s};
                }
            }
            return;
        }
        // Column 51 is the last one read, so this length guarantees that every cut below is
        // complete.
        if (linea.size() < 51) {
            throw LineaNoValida{n, motivoCorta(51)};
        }
        if (!anillaBenzing(columnas(linea, 8, 17).trimmed())) {
            throw LineaNoValida{n, motivoAnilla(columnas(linea, 8, 17))};
        }
        // Blank means the pigeon has not arrived, so only a time that is present is tested.
        const QString hora = columnas(linea, 30, 37).trimmed();
        if (!hora.isEmpty() && !flight::horaLlegadaValida(hora)) {
            throw LineaNoValida{n, motivoHora(columnas(linea, 30, 37))};
        }
        if (!soloCifras(columnas(linea, 50, 51))) {
            throw LineaNoValida{
                n, u"número de carrera no válido (\"%1\")"_s.arg(columnas(linea, 50, 51))};
        }
    }
}

} // namespace

QString rutaArchivoBenzing(const QString& rutaPrograma, const QString& fechaConcurso,
                           const QString& club, const QString& licenciaReloj) {
    const QDate fecha = relojes::fechaConcurso(fechaConcurso);
    const QString carpeta = fecha.isValid() ? fecha.toString(u"ddMMyyyy"_s) : QString();
    // The 0 before the club is part of the file name: club 12 and clock licence 345 give
    // 012345.txt.
    return rutaPrograma + u"\\Bencing\\"_s + carpeta + u"\\0"_s + club.trimmed() +
           licenciaReloj.trimmed() + u".txt"_s;
}

LecturaArchivoBenzing leerLineasBenzing(const Lineas& lineas, db::Database& pal,
                                        const QStringList& carreras, const QString& fechaConcurso,
                                        const std::function<void(int)>& avance) {
    comprobarLineas(lineas);
    LecturaArchivoBenzing l;
    const QString& cabecera = lineas.first();
    l.licencia = columnas(cabecera, 1, 10);
    l.nombre = columnas(cabecera, 11, 40).trimmed();

    QStringList elegidas;
    for (const QString& c : carreras) {
        if (!c.isEmpty()) {
            elegidas << c;
        }
    }
    const QDate concurso = relojes::fechaConcurso(fechaConcurso);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& linea = lineas[i];
        if (linea.isEmpty()) {
            break;
        }
        const QString carrera = columnas(linea, 50, 51);
        // Compared as text, not as a number: a box holding 1 does not pick the pigeons of race 01.
        if (!elegidas.contains(carrera)) {
            continue;
        }
        FilaBenzing f;
        // Numbered by listed rows, so pigeons of other races leave no gap.
        f.orden = QString::number(l.filas.size() + 1);
        f.pais = columnas(linea, 5, 7);
        f.anilla = columnas(linea, 8, 17).trimmed();
        f.comprobacion = columnas(linea, 30, 37).trimmed();
        if (f.comprobacion.isEmpty()) {
            f.dia = u" "_s;
        } else {
            // An arrival whose date is no date gets day 0, as the clock's own
            // records without a date.
            const QDate llegada = relojes::fechaConcurso(columnas(linea, 40, 49));
            f.dia = llegada.isValid() ? QString::number(diaCarrera(concurso, llegada)) : u"0"_s;
        }
        f.carrera = carrera;
        // Two blanks stand for a ring found in the census, NC for one that is not.
        f.observ = entrada::anillaEnCenso(pal, f.anilla) ? u"  "_s : u"NC"_s;
        f.rosor = columnas(linea, 18, 29).trimmed();
        l.filas << f;
        if (avance) {
            // The position counts the file's lines, skipped pigeons included, so the value can
            // jump between two listed rows.
            avance(progresoBenzing(static_cast<int>(l.filas.size()), i + 1, lineas.size()));
        }
    }
    return l;
}

LecturaArchivoBenzing leerArchivoBenzing(const QString& rutaLocal, db::Database& pal,
                                         const QStringList& carreras, const QString& fechaConcurso,
                                         const std::function<void(int)>& avance) {
    return leerLineasBenzing(lineasDeArchivo(rutaLocal), pal, carreras, fechaConcurso, avance);
}

} // namespace relojes
