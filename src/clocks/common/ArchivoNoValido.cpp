/*
 * Gives the clock file readers their lines and refuses content that does not look like a clock's
 * text file. Files on disk go through an index that serves one line at a time, while content
 * already in memory is decoded and split. One shared routine applies the limits to indexed files,
 * and its callers decide which exception a refusal becomes: a line and motive for readers of
 * records, or a file error for plain text. The digit test and the motives at the end are shared
 * wording and checks.
 */
#include "clocks/common/ArchivoNoValido.h"

#include "platform/text/TextFile.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace relojes {

QString textoArchivoNoValido(const QString& archivo, int linea, const QString& motivo) {
    return u"No se ha leído el archivo %1: línea %2: %3"_s.arg(archivo).arg(linea).arg(motivo);
}

namespace {

const QString kNoEsTexto = u"no es un archivo de texto"_s;

[[noreturn]] void noEsTexto(const text::NotTextError& e) {
    // A reported line below 1 is raised to 1, because lines are counted from 1 in messages.
    throw LineaNoValida{static_cast<int>(std::max<qsizetype>(e.line(), 1)), kNoEsTexto};
}

} // namespace

Lineas::Lineas(std::shared_ptr<const text::TextIndex> indice)
    : indice_(std::move(indice)), n_(indice_->size()) {}

QString Lineas::operator[](qsizetype i) const {
    if (!indice_) {
        return lineas_[i];
    }
    // Asking again for the same line costs no file access. The cache changes even on a const
    // object, so two threads must not read one Lineas at once.
    if (i != ultima_) {
        textoUltima_ = indice_->line(i);
        ultima_ = i;
    }
    return textoUltima_;
}

void comprobarTexto(const Lineas& lineas) {
    if (lineas.indexadas()) {
        return; // the index has refused a file that is no text
    }
    // A result of 0 means that no line was refused, since real lines start at 1.
    if (const qsizetype linea = text::firstControlLine(lineas.retenidas())) {
        throw LineaNoValida{static_cast<int>(linea), kNoEsTexto};
    }
}

QString textoDe(const QByteArray& contenido) {
    try {
        return text::decodeContent(contenido, QString());
    } catch (const text::NotTextError& e) {
        noEsTexto(e);
    }
}

QStringList lineasDe(const QByteArray& contenido) {
    return text::splitLines(textoDe(contenido));
}

namespace {

const QString kDemasiadasLineas = motivoDemasiadasLineas();
const QString kLineaLarga = motivoLineaLarga();

// The index of a file whose lines a clock's file may have; throws what
// `refusa` makes of the line refused and its reason.
template <class Refusa>
std::shared_ptr<const text::TextIndex> indice(const QString& rutaLocal, Refusa refusa) {
    // `refusa` must throw. If it returned from a catch, `i` would still be null when its size is
    // asked below. A file that cannot be read is not caught here and reaches the caller as it is.
    std::shared_ptr<const text::TextIndex> i;
    try {
        i = std::make_shared<const text::TextIndex>(rutaLocal);
    } catch (const text::LineTooLongError& e) {
        refusa(e.line(), kLineaLarga);
    } catch (const text::NotTextError& e) {
        refusa(std::max<qsizetype>(e.line(), 1), kNoEsTexto);
    }
    if (i->size() > kMaxLineasReloj) {
        refusa(kMaxLineasReloj + 1, kDemasiadasLineas);
    }
    return i;
}

[[noreturn]] void lineaNoValida(qsizetype linea, const QString& motivo) {
    throw LineaNoValida{static_cast<int>(linea), motivo};
}

} // namespace

Lineas lineasDeArchivo(const QString& rutaLocal) {
    return Lineas(indice(rutaLocal, lineaNoValida));
}

std::shared_ptr<const text::TextIndex> indiceDeTexto(const QString& rutaLocal) {
    return indice(rutaLocal, [&](qsizetype linea, const QString& motivo) {
        // The cause is recognised by comparing the motive's text, so the three motives must stay
        // different from one another.
        const QString que = motivo == kNoEsTexto ? u"No es un archivo de texto"_s
                            : motivo == kLineaLarga
                                ? u"Tiene una línea más larga que cualquier registro de un reloj"_s
                                : u"Tiene más líneas que las de ningún reloj"_s;
        throw text::FileError(rutaLocal, u"%1 (línea %2)"_s.arg(que).arg(linea));
    });
}

Lineas leerLineasDeTexto(const QString& rutaLocal) {
    return Lineas(indiceDeTexto(rutaLocal));
}

QString textoDeArchivoReloj(const QString& rutaLocal) {
    // The size is checked before the index is built, so an oversized file is refused without being
    // walked.
    if (QFileInfo(rutaLocal).size() > kMaxBytesTextoReloj) {
        throw text::FileError(rutaLocal, u"Es mayor que el archivo de cualquier reloj"_s);
    }
    const std::shared_ptr<const text::TextIndex> i = indiceDeTexto(rutaLocal);
    QString texto;
    for (qsizetype n = 0; n < i->size(); ++n) {
        if (n > 0) {
            texto += u'\n';
        }
        texto += i->line(n);
    }
    // The final line break is added only if the file had one, so "a", break, "b" does not gain an
    // ending.
    if (!i->isEmpty() && i->lastLineEnded()) {
        texto += u'\n';
    }
    return texto;
}

QString motivoLineaLarga() {
    return u"la línea es más larga que cualquier registro de un reloj"_s;
}

QString motivoDemasiadasLineas() {
    return u"el archivo tiene más líneas que las de ningún reloj"_s;
}

bool soloCifras(const QString& texto) {
    // Without this test an empty text would pass, as the loop would find nothing to reject.
    if (texto.isEmpty()) {
        return false;
    }
    for (const QChar c : texto) {
        // The explicit range admits only ASCII digits, where QChar::isDigit would also accept
        // those of other scripts.
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

QString motivoCorta(int columnas) {
    return u"la línea no llega a la columna %1"_s.arg(columnas);
}

QString motivoHora(const QString& valor) {
    return u"hora de llegada no válida (\"%1\")"_s.arg(valor);
}

QString motivoAnilla(const QString& valor) {
    return u"anilla no válida (\"%1\")"_s.arg(valor);
}

} // namespace relojes
