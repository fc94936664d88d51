/*
 * Walks the lines of an exchange file against a format and gives either the records of each
 * section or one refusal text. A path goes first through leerTexto, which turns a failed read into
 * a refusal; the lines then go to a Recorrido, made for a list held in memory or for a file's
 * index. Its leer judges the file as a whole, then takes the sections in order with one line
 * position that datos moves forward, and ends with the end line and the blank tail. The walk
 * catches record errors itself, while leerLinea and leerRegistros let them out to their caller.
 */
#include "exchange/formatos/Secciones.h"

#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Format.h"

#include <QDir>

#include <algorithm>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace formatos {

// The test holds its own copy of `inicio`, so a format can keep it after the caller's string is
// gone. Letter case counts.
PruebaLinea empiezaPor(const QString& inicio) {
    return [inicio](const QString& linea) { return linea.startsWith(inicio); };
}

QString nativo(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

QString rechazoFichero(const QString& ruta) {
    return u"No se ha importado nada del fichero %1: "_s.arg(nativo(ruta));
}

QString noEsDeClase(const QString& ruta, const QString& clase) {
    // Both values go in one arg call: in chained calls a "%2" inside the path would be taken for a
    // place to fill.
    return u"El fichero %1 no es un fichero de %2"_s.arg(nativo(ruta), clase);
}

QString ficheroVacio(const QString& ruta) {
    return u"El fichero %1 est\u00e1 vac\u00edo"_s.arg(nativo(ruta));
}

QString lineasCortas(qsizetype n) {
    if (n == 0)
        return {};
    // A short line may have lost more than its trailing blanks: the words
    // say only what is known, and the number is grouped as the counts beside it.
    return n == 1 ? u"; 1 l\u00ednea m\u00e1s corta que su registro"_s
                  : u"; %1 l\u00edneas m\u00e1s cortas que su registro"_s.arg(
                        vb::Format(double(n), u"#,##0"_s));
}

bool lineaCorta(const QString& linea, const text::RecordLayout& registro, bool csv) {
    // A CSV record is its cells: the blanks its writer fills the line with
    // are no part of it.
    if (csv)
        return text::RecordReader::csvFields(registro, linea) < registro.size();
    // The layout's own length wins when it has one, else the width of its fields. With a length of
    // 80, a line of 79 characters is short and one of 80 or more is not.
    const int largo =
        registro.recordLength() > 0 ? registro.recordLength() : registro.recordWidth();
    return linea.size() < largo;
}

QString faltaDeLectura(const text::RecordError& e) {
    QString m = e.message();
    // The reader's message is worded as a sentence, and here it follows the colon of
    // rechazoFichero. The test keeps m[0] from reaching into an empty string.
    if (!m.isEmpty())
        m[0] = m[0].toLower();
    return m;
}

bool lineaFinFecha(const QString& linea) {
    if (!linea.startsWith(u'*'))
        return false;
    // The year in four figures, or in two as the race-code rewrite writes it.
    const QString fecha = linea.mid(1, 10).trimmed();
    // "*05/03/2024" leaves ten characters and "*05/03/24" eight; any other size is no end line,
    // whatever the parser would make of it. What stands after the eleventh column is not looked
    // at.
    return (fecha.size() == 10 || fecha.size() == 8) &&
           text::RecordReader::parseDate(fecha, u"dd/mm/yyyy"_s).isValid();
}

QString columna(const QString& linea, const text::RecordLayout& l, const QString& nombre,
                QStringView lector) {
    const qsizetype i = l.indexOf(nombre);
    // Q_ASSERT does nothing in a release build, so the name must be one the layout holds.
    Q_ASSERT(i >= 0);
    return text::RecordReader::columnText(linea, l, i, lector);
}

namespace {

// The record of a line's text; `otra` gives the line as the other encoding
// reads it, asked only when a field does not read.
template <class Otra>
text::Record leerConOtra(const text::RecordReader& lector, const QString& texto, qsizetype numero,
                         Otra otra) {
    try {
        return lector.read(texto, numero);
    } catch (const text::RecordError& e) {
        // The inner read only answers whether the other encoding would give a record. That record
        // is dropped: the other reading adds words to a refusal and never supplies data.
        const QString nota = text::readInNote(otra(), [&](const QString& t) {
            try {
                lector.read(t, numero);
                return true;
            } catch (const text::RecordError&) {
                return false;
            }
        });
        // With no note the bare throw passes on the error as it was caught; otherwise the new one
        // keeps its line and field and only lengthens the problem.
        if (nota.isEmpty())
            throw;
        throw text::RecordError(e.lineNumber(), e.fieldName(), e.problem() + nota);
    }
}

} // namespace

text::Record leerLinea(const text::RecordReader& lector, const Linea& l) {
    return leerConOtra(lector, l.texto, l.numero, [&] { return l.otra; });
}

text::Record leerLinea(const text::RecordReader& lector, const text::TextIndex& texto,
                       qsizetype numero) {
    return leerConOtra(lector, texto.line(numero - 1), numero,
                       [&] { return texto.otherReading(numero - 1); });
}

QList<text::Record> leerRegistros(const QList<Linea>& lineas, const text::RecordLayout& registro) {
    // One reader serves all the lines. The first line that does not read leaves the loop by its
    // exception, so the caller gets every record or none.
    const text::RecordReader lector(registro);
    QList<text::Record> r;
    r.reserve(lineas.size());
    for (const Linea& l : lineas)
        r << leerLinea(lector, l);
    return r;
}

QString ficheroIlegible(const QString& ruta, const text::FileError& e) {
    return u"No se puede leer el fichero %1: %2"_s.arg(nativo(ruta), e.problem());
}

QString leerTexto(const QString& ruta, Texto& texto, text::TextOptions opciones) {
    try {
        // `texto` is written only after the read has succeeded; on a refusal it keeps what it
        // held.
        text::TextLines t = text::readText(ruta, opciones);
        texto.lineas = std::move(t.lines);
        texto.terminada = t.lastLineEnded;
    } catch (const text::FileError& e) {
        return ficheroIlegible(ruta, e);
    }
    return {};
}

Lectura leerSecciones(const QString& ruta, const Formato& f) {
    Texto t;
    if (QString error = leerTexto(ruta, t, {.pageBreaks = f.saltosPagina}); !error.isEmpty()) {
        // This refusal has no sections at all, whereas one from the walk has as many as the
        // format. Callers must ask ok() before they index `secciones`.
        Lectura r;
        r.rechazo = std::move(error);
        return r;
    }
    return leerSecciones(ruta, t, f);
}

namespace {

bool enBlanco(const QString& l) {
    // all_of holds for no characters, so an empty line is blank as well.
    return std::all_of(l.cbegin(), l.cend(), [](QChar c) { return c.isSpace(); });
}

QString fuera(qsizetype numero, const QString& linea) {
    if (enBlanco(linea))
        return u"la l\u00ednea %1 est\u00e1 en blanco"_s.arg(numero);
    return u"la l\u00ednea %1 no es de la secci\u00f3n en que est\u00e1"_s.arg(numero);
}

// Walks the lines of a text held whole (QStringList) or of a file's index
// (text::TextIndex), whose texts are then left out of what it gives.
template <class Lineas> class Recorrido {
    static constexpr bool kTextos = std::is_same_v<Lineas, QStringList>;

public:
    Recorrido(const QString& ruta, const Lineas& l, bool terminada, const Formato& f)
        : ruta_(ruta), l_(l), f_(f), terminada_(terminada) {}

    Lectura leer() {
        if constexpr (kTextos)
            r_.lineas = l_;
        // Sized before any section is read, so that entry k answers section k of the format even
        // when an optional section is missing and its `presente` stays false.
        r_.secciones.resize(f_.secciones.size());
        const qsizetype n = l_.size();
        // A text of no lines counts as blank too, which is what makes l_[0] and l_[n - 1] valid
        // further down.
        if (restoEnBlanco(0))
            return rechazo(ficheroVacio(ruta_), false);
        const bool cabeceraPropia = !f_.secciones.isEmpty() && f_.secciones.first().cabecera;
        const QString primera = l_[0];
        // Tested before the cut last line, so a file of another kind is refused as such even when
        // it is also cut. This text names the file already, hence no head.
        if ((f_.esDeClase && !f_.esDeClase(primera)) ||
            (cabeceraPropia && !f_.secciones.first().cabecera(primera)))
            return rechazo(noEsDeClase(ruta_, f_.clase), false);
        // A last line without its line end may have lost characters, so it refuses the file unless
        // it is blank.
        if (!terminada_ && !enBlanco(l_[n - 1]))
            return rechazo(u"la l\u00ednea %1 est\u00e1 cortada: es la \u00faltima y no termina "
                           u"en un fin de l\u00ednea"_s.arg(n));
        qsizetype i = f_.esDeClase && !cabeceraPropia ? 1 : 0;
        for (qsizetype k = 0; k < f_.secciones.size(); ++k) {
            const Seccion& s = f_.secciones[k];
            SeccionLeida& leida = r_.secciones[k];
            if (s.cabecera) {
                // The order of these cases matters. A missing optional section leaves i where it
                // is, so the next section tests the same line. restoEnBlanco comes before the last
                // case because that one reads l_[i], which needs a line there.
                if (i < n && s.cabecera(l_[i])) {
                    leida.cabecera = i + 1;
                    ++i;
                } else if (s.opcional) {
                    continue;
                } else if (restoEnBlanco(i)) {
                    return rechazo(sinFin());
                } else {
                    return rechazo(
                        enBlanco(l_[i])
                            ? fuera(i + 1, l_[i])
                            : u"la l\u00ednea %1 no es la cabecera de la secci\u00f3n que sigue"_s
                                  .arg(i + 1));
                }
            }
            leida.presente = true;
            if (!datos(k, i))
                return r_;
        }
        if (f_.fin) {
            // Tells a file that ran out from one with a stray line, and guarantees that l_[i]
            // exists for the next test.
            if (restoEnBlanco(i))
                return rechazo(sinFin());
            if (!esFin(l_[i]))
                return rechazo(fuera(i + 1, l_[i]));
            // One step gives both the number and the next position: an end line at index 41 sets
            // fin to 42, and the walk goes on at index 42.
            r_.fin = ++i;
        }
        // Only blank lines may be left. In a format without an end line, a line that no section
        // took is refused here.
        for (; i < n; ++i) {
            if (enBlanco(l_[i]))
                continue;
            return rechazo(f_.fin ? u"la l\u00ednea %1 sigue a la l\u00ednea final"_s.arg(i + 1)
                                  : fuera(i + 1, l_[i]));
        }
        return r_;
    }

private:
    // References, not copies: path, lines and format must outlive the walk. The leerSecciones
    // overloads build the object and call leer in one expression, which keeps to this.
    const QString& ruta_;
    const Lineas& l_;
    const Formato& f_;
    bool terminada_;
    Lectura r_;

    Lectura rechazo(const QString& porque, bool conCabeza = true) {
        // Starts from a new result, so the records read before the failure are dropped and a
        // refusal never carries half a file. r_ is replaced too, because datos reports through it;
        // references into r_.secciones must not be used after this call.
        Lectura r;
        r.rechazo = conCabeza ? rechazoFichero(ruta_) + porque : porque;
        if constexpr (kTextos)
            r.lineas = l_;
        r.secciones.resize(f_.secciones.size());
        r_ = r;
        return r;
    }

    // No line from `i` on but blank ones: the file ends there.
    bool restoEnBlanco(qsizetype i) const {
        // A position at or past the end gives true without a turn of the loop, so this also serves
        // as the test for the end of the lines.
        for (qsizetype k = i; k < l_.size(); ++k) {
            if (!enBlanco(l_[k]))
                return false;
        }
        return true;
    }

    // The file's last line that is not blank.
    QString sinFin() const {
        qsizetype n = l_.size();
        while (n > 1 && enBlanco(l_[n - 1]))
            --n;
        return u"el fichero termina en la l\u00ednea %1 sin la l\u00ednea final"_s.arg(n);
    }

    bool esFin(const QString& l) const { return f_.esFin ? f_.esFin(l) : lineaFinFecha(l); }

    // A line where a section without a test of its data lines ends: a later
    // section's caption or the end line.
    bool cierra(qsizetype k, const QString& l) const {
        // Every later section is tried, not just the next one, since optional sections in between
        // may be missing.
        for (qsizetype j = k + 1; j < f_.secciones.size(); ++j) {
            if (f_.secciones[j].cabecera && f_.secciones[j].cabecera(l))
                return true;
        }
        return f_.fin && esFin(l);
    }

    // The data lines of section k from line i; false with the refusal set.
    bool datos(qsizetype k, qsizetype& i) {
        const Seccion& s = f_.secciones[k];
        SeccionLeida& leida = r_.secciones[k];
        const text::RecordReader lector(
            s.registro, {s.csv ? text::RecordStyle::Csv : text::RecordStyle::Fixed});
        for (; i < l_.size(); ++i) {
            const QString& l = l_[i];
            if (enBlanco(l)) {
                // Where blanks are not allowed the section merely ends here with i on the blank
                // line, and what follows judges it: blank lines up to the end of the file pass in
                // a format without an end line, one before a required caption is refused.
                if (s.blancos)
                    continue;
                break;
            }
            if (s.dato ? !s.dato(l) : cierra(k, l))
                break;
            if (lineaCorta(l, s.registro, s.csv))
                r_.cortas << i + 1;
            if constexpr (kTextos)
                leida.lineas << Linea{i + 1, l};
            else
                leida.numeros.add(i + 1);
            // Lines that are only kept have still been numbered and checked for length above.
            if (!s.leer)
                continue;
            try {
                leida.registros << lector.read(l, i + 1);
            } catch (const text::RecordError& e) {
                rechazo(faltaDeLectura(e));
                return false;
            }
        }
        return true;
    }
};

} // namespace

Lectura leerSecciones(const QString& ruta, const Texto& texto, const Formato& f) {
    return Recorrido<QStringList>(ruta, texto.lineas, texto.terminada, f).leer();
}

Lectura leerSecciones(const QString& ruta, const text::TextIndex& texto, const Formato& f) {
    return Recorrido<text::TextIndex>(ruta, texto, texto.lastLineEnded(), f).leer();
}

} // namespace formatos
