/*
 * Turns the rows of a basketing worksheet into list rows for one race. The header is read first
 * and the race date settled before the loop, because each row's flight day is counted from that
 * date. Both layouts then share one loop and differ in their columns, first row and end test. The
 * licence text left in the result is what the ownership check takes as its first argument; that
 * check does not look at the rows.
 */
#include "clocks/bricon/LibroBricon.h"

#include "clocks/common/DiaCarrera.h"
#include "common/anillas/Anillas.h"
#include "platform/sheet/Workbook.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

const QString kHoja = u"BasketinglistEN"_s;

struct Columnas {
    QString orden, chip, anilla, carrera, llegada;
    int primera;
};

// "21-" and the digits of the ring number from the 7th character on.
QString anillaLibro(const QString& texto) {
    // Characters 4 and 5 form the prefix, and the digits stop at the first other character:
    // "ES-21-123456 M" gives "21-123456".
    QString a = texto.mid(3, 2) + u'-';
    for (const QChar c : texto.mid(6)) {
        if (c < u'0' || c > u'9') {
            break;
        }
        a += c;
    }
    return a;
}

} // namespace

QString fechaConcursoLibro(const QString& text2_8) {
    const QDate d = fechaConcurso(text2_8);
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : text2_8;
}

LibroBricon leerLibroBricon(const sheet::Workbook& libro, bool ustrava, const QString& text2_8) {
    const sheet::Sheet& hoja = libro.sheet(kHoja);
    const auto celda = [&](const QString& columna, int fila) {
        return hoja.value(columna + QString::number(fila)).toText();
    };
    LibroBricon l;
    if (ustrava) {
        l.nombre = u"Socio :"_s + hoja.value(u"M8"_s).toText().trimmed();
        l.licenciaLibro = hoja.value(u"M18"_s).toText().trimmed();
        l.licencia = u"Licencia "_s + l.licenciaLibro;
        l.sinVersion = true;
    } else {
        l.licenciaLibro = anillas::ValorNumerico(hoja.value(u"AL8"_s).toText());
        l.nombre = u"Socio "_s + hoja.value(u"L7"_s).toText().trimmed();
        l.licencia = u"Licencia "_s + l.licenciaLibro;
    }
    l.fechaConcurso = fechaConcursoLibro(text2_8);
    const QDate concurso = fechaConcurso(l.fechaConcurso);

    const Columnas c = ustrava ? Columnas{u"H"_s, u"I"_s, u"O"_s, u"V"_s, u"AI"_s, 28}
                               : Columnas{u"E"_s, u"H"_s, u"N"_s, u"U"_s, u"AG"_s, 34};
    for (int fila = c.primera;; ++fila) {
        QString orden = celda(c.orden, fila);
        const QString chip = celda(c.chip, fila);
        const QString anilla = celda(c.anilla, fila);
        const QString carrera = celda(c.carrera, fila);
        const QString llegada = celda(c.llegada, fila);
        if (ustrava ? carrera.isEmpty() || anilla.isEmpty() : orden.isEmpty()) {
            break;
        }
        if (ustrava) {
            orden = orden.trimmed();
        }
        QString dia, hora;
        if (!llegada.left(10).trimmed().isEmpty()) {
            const QDate d = fechaConcurso(llegada.left(10));
            // An invalid race date is reported only once a row carries an arrival date. Either
            // failure drops the rows gathered so far, but the header fields stay in the result
            // beside the problem.
            if (!d.isValid() || !concurso.isValid()) {
                l.problema = {concurso.isValid() ? ProblemaBricon::Tipo::Registro
                                                 : ProblemaBricon::Tipo::FechaConcurso,
                              fila,
                              {}};
                l.fechaIlegible = llegada;
                l.filas.clear();
                return l;
            }
            // With a race date of 10/05/2024, an arrival on the 10th is day 1, on the 11th day 2,
            // and on the 9th 0, which is blanked below. The time begins after the ten date
            // characters and one separator.
            dia = QString::number(concurso.daysTo(d) + 1);
            hora = llegada.mid(11, 8);
        }
        // Day and time are blanked together. A day without a time is blanked in the Ustrava layout
        // only; the general one keeps it.
        if (dia == u"0"_s || dia.isEmpty() || (ustrava && hora.isEmpty())) {
            dia.clear();
            hora.clear();
        }
        FilaBricon f;
        f.orden = orden;
        f.pais = anilla.left(2).toUpper();
        f.anilla = anillaLibro(anilla) + u' ';
        f.chip = chip + u' ';
        f.hora = hora;
        f.dia = dia;
        f.conc = carrera;
        l.filas << f;
    }
    return l;
}

bool libroDelSocio(const QString& licenciaLibro, const QString& text3, const QString& text20) {
    // The test for 0 comes first, since two licences that both read as 0 would otherwise count as
    // the same one.
    const QString n = anillas::ValorNumerico(licenciaLibro);
    return n != u"0"_s &&
           (n == anillas::ValorNumerico(text3) || n == anillas::ValorNumerico(text20));
}

} // namespace relojes
