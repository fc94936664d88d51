/*
 * Cuts a comma-separated text into values and turns each run of 22 of them into a list row.
 * leerCsvLive draws its records from ValoresCsv::tomar, which refills from valoresLinea a line at
 * a time, so a record may span lines and a line may hold several records. comprobarRegistroCsv
 * looks at a record before its columns are used, since the arrival is cut at fixed characters. A
 * wrong form ends the reading with an exception; a well-formed date that is not valid only leaves
 * its pigeon out, counted in sinFecha.
 */
#include "clocks/benzing/CsvLive.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "platform/text/TextFile.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

bool blanco(QChar c) {
    return c == u' ' || c == u'\t';
}

// The values of one line.
void valoresLinea(const QString& linea, QStringList& valores) {
    const qsizetype n = linea.size();
    qsizetype i = 0;
    while (true) {
        // Blanks before a quoted value are no part of it; an unquoted value
        // keeps them, as its columns count from its first character.
        qsizetype inicio = i;
        while (inicio < n && blanco(linea[inicio])) {
            ++inicio;
        }
        QString valor;
        if (inicio < n && linea[inicio] == u'"') {
            i = inicio;
            const qsizetype cierre = linea.indexOf(u'"', i + 1);
            const qsizetype fin = cierre < 0 ? n : cierre;
            valor = linea.mid(i + 1, fin - i - 1);
            // From the closing quote on, everything up to the comma is skipped, so a comma inside
            // the quotes never ends the value.
            i = fin;
            while (i < n && linea[i] != u',') {
                ++i;
            }
        } else {
            const qsizetype coma = linea.indexOf(u',', i);
            const qsizetype fin = coma < 0 ? n : coma;
            valor = linea.mid(i, fin - i);
            i = fin;
        }
        valores << valor;
        // Tested before the comma is stepped over, so a line ending in a comma gives one more,
        // empty value: "7," gives "7" and "".
        if (i >= n) {
            return;
        }
        ++i; // the comma
    }
}

} // namespace

// A pigeon record read where its values should stand: an order number, a
// ring of digits, and an arrival that is none ("Not..." or no time) or a
// date "dd.mm.yyyy" and a time "hh:mm:ss" at their characters.
void comprobarRegistroCsv(const QStringList& v, int n) {
    // Columns 0 to 9 are read here without a size test, so the record must be one that tomar
    // filled completely.
    if (!soloCifras(v[0].trimmed())) {
        throw LineaNoValida{n, u"número de orden no válido (\"%1\")"_s.arg(v[0])};
    }
    if (!soloCifras(v[2].trimmed()) || !soloCifras(v[4].trimmed())) {
        throw LineaNoValida{n, motivoAnilla(v[2] + u',' + v[3] + u',' + v[4])};
    }
    const QString& llegada = v[9];
    // In " 12.05.2026 14:03:27" the date is the ten characters from 1 and the time starts at 12. A
    // pigeon without arrival leaves here, as its text has no date to look at.
    if (llegada.startsWith(u"Not"_s) || flight::sinLlegada(llegada.mid(12, 10))) {
        return;
    }
    const QString fecha = llegada.mid(1, 10);
    // mid gives fewer characters when the text ends early, so the length is tested before fecha[2]
    // and fecha[5] are read. Only the form counts here: "31.02.2026" passes and is left to the
    // caller's isValid test.
    const bool formaFecha = fecha.size() == 10 && fecha[2] == u'.' && fecha[5] == u'.' &&
                            soloCifras(fecha.left(2)) && soloCifras(fecha.mid(3, 2)) &&
                            soloCifras(fecha.mid(6));
    if (!formaFecha || !flight::horaLlegadaValida(llegada.mid(12, 10))) {
        throw LineaNoValida{n, motivoHora(llegada)};
    }
}

bool ValoresCsv::tomar(qsizetype n, QStringList& valores) {
    valores.clear();
    while (valores.size() < n) {
        // Values left over from a line are served first; a new line is read only once they are
        // used up, which lets one record start in the middle of a line.
        if (tomados_ == pendientes_.size()) {
            pendientes_.clear();
            tomados_ = 0;
            while (pendientes_.isEmpty() && siguiente_ < lineas_.size()) {
                const QString linea = lineas_[siguiente_++];
                if (!linea.trimmed().isEmpty()) {
                    valoresLinea(linea, pendientes_);
                    // siguiente_ has already moved past the line read, so it equals that line's
                    // number counted from 1.
                    lineaPendientes_ = static_cast<int>(siguiente_);
                }
            }
            if (pendientes_.isEmpty()) {
                return false;
            }
        }
        if (valores.isEmpty()) {
            linea_ = lineaPendientes_;
        }
        valores << pendientes_[tomados_++];
    }
    return true;
}

LecturaLive leerCsvLive(const Lineas& lineas, const QDate& concurso,
                        const std::function<void(int)>& avance) {
    LecturaLive l;
    ValoresCsv valores(lineas);
    QStringList v;
    // The second call clears v, so the heading's values are dropped and v holds the first pigeon.
    if (!valores.tomar(kValoresCabeceraCsv, v) || !valores.tomar(kValoresRegistroCsv, v)) {
        l.error = u"El archivo es más corto que su cabecera y una paloma"_s;
        return l;
    }
    int contador = 1;
    bool fin = false;
    do {
        const int n = valores.linea();
        l.titular = v[10].trimmed() + u" "_s + v[11].trimmed();
        const QString& orden = v[0];
        if (orden.isEmpty()) {
            // The export ends here; what follows is no part of it.
            fin = true;
            break;
        }
        comprobarRegistroCsv(v, n);
        if (orden == u"0"_s) {
            // In a do-while, continue goes to the condition, so the next record is still taken.
            continue;
        }
        FilaBenzing f;
        f.orden = orden;
        f.pais = v[1];
        f.anilla = anillaLive(v[1], ConjuntoPaises::Primero, v[2], v[3], v[4]);
        const QString& llegada = v[9];
        f.comprobacion = llegada.mid(12, 10);
        if (llegada.startsWith(u"Not"_s) || flight::sinLlegada(f.comprobacion)) {
            f.comprobacion = u" "_s;
            f.dia = u" "_s;
        } else {
            // The date goes on with slashes: "12.05.2026" becomes "12/05/2026". mid returns a new
            // string, so the record itself keeps its dots.
            const QDate fecha = fechaConcurso(llegada.mid(1, 10).replace(u'.', u'/'));
            if (!fecha.isValid()) {
                ++l.sinFecha;
                // contador stays as it is too: it numbers the rows listed, not the records read.
                continue;
            }
            f.dia = QString::number(diaCarrera(concurso, fecha));
        }
        f.carrera = u"01"_s;
        // Whatever is not exactly "H" becomes "M", an empty value included.
        f.sx = v[6] == u"H"_s ? u"H"_s : u"M"_s;
        f.observ = v[21].trimmed();
        f.rosor = v[5].trimmed();
        l.filas << f;
        if (avance) {
            avance(progresoBenzing(contador, n, static_cast<int>(valores.lineas())));
        }
        ++contador;
    } while (valores.tomar(kValoresRegistroCsv, v));
    // At a clean end tomar leaves v empty. Values still in it are the start of a record with fewer
    // than 22, and linea() tells where that one begins.
    if (!fin && !v.isEmpty()) {
        throw LineaNoValida{valores.linea(), u"el último registro está incompleto"_s};
    }
    return l;
}

LecturaLive leerCsvLive(const QByteArray& contenido, const QDate& concurso,
                        const std::function<void(int)>& avance) {
    return leerCsvLive(lineasDe(contenido), concurso, avance);
}

} // namespace relojes
