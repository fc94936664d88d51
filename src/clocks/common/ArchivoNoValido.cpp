#include "clocks/common/ArchivoNoValido.h"

#include "platform/text/TextFile.h"

using namespace Qt::StringLiterals;

namespace relojes {

QString textoArchivoNoValido(const QString& archivo, int linea, const QString& motivo) {
    return u"No se ha leído el archivo %1: línea %2: %3"_s.arg(archivo).arg(linea).arg(motivo);
}

void comprobarTexto(const QStringList& lineas) {
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        QStringView linea = lineas[i];
        if (i + 1 == lineas.size() && linea.endsWith(u'\x1a')) {
            linea.chop(1); // the end-of-file mark of old programs
        }
        for (const QChar c : linea) {
            if (c.unicode() < 0x20 && c != u'\t') {
                throw LineaNoValida{static_cast<int>(i) + 1,
                                    u"no es un archivo de texto de un solo byte"_s};
            }
        }
    }
}

QStringList leerLineasDeTexto(const QString& rutaLocal) {
    const QStringList lineas = text::readLines(rutaLocal);
    try {
        comprobarTexto(lineas);
    } catch (const LineaNoValida& e) {
        throw text::FileError(
            rutaLocal, u"No es un archivo de texto de un solo byte (línea %1)"_s.arg(e.linea));
    }
    return lineas;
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
