#include "clocks/common/ArchivoNoValido.h"

#include "platform/text/TextFile.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace relojes {

QString textoArchivoNoValido(const QString& archivo, int linea, const QString& motivo) {
    return u"No se ha leído el archivo %1: línea %2: %3"_s.arg(archivo).arg(linea).arg(motivo);
}

namespace {

const QString kNoEsTexto = u"no es un archivo de texto"_s;

[[noreturn]] void noEsTexto(const text::NotTextError& e) {
    throw LineaNoValida{static_cast<int>(std::max<qsizetype>(e.line(), 1)), kNoEsTexto};
}

} // namespace

void comprobarTexto(const QStringList& lineas) {
    if (const qsizetype linea = text::firstControlLine(lineas)) {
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

QStringList lineasDeArchivo(const QString& rutaLocal) {
    try {
        return text::readLines(rutaLocal);
    } catch (const text::NotTextError& e) {
        noEsTexto(e);
    }
}

namespace {

[[noreturn]] void noEsArchivoDeTexto(const QString& rutaLocal, const text::NotTextError& e) {
    throw text::FileError(
        rutaLocal, u"No es un archivo de texto (línea %1)"_s.arg(std::max<qsizetype>(e.line(), 1)));
}

} // namespace

QStringList leerLineasDeTexto(const QString& rutaLocal) {
    try {
        return text::readLines(rutaLocal);
    } catch (const text::NotTextError& e) {
        noEsArchivoDeTexto(rutaLocal, e);
    }
}

std::unique_ptr<const text::TextIndex> indiceDeTexto(const QString& rutaLocal) {
    try {
        return std::make_unique<const text::TextIndex>(rutaLocal);
    } catch (const text::NotTextError& e) {
        noEsArchivoDeTexto(rutaLocal, e);
    }
}

bool soloCifras(const QString& texto) {
    if (texto.isEmpty()) {
        return false;
    }
    for (const QChar c : texto) {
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
