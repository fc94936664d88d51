#include "championships/comun/ListadoTexto.h"

#include "core/ProgramState.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace campeonatos {

QString centrar(const QString& texto, int ancho) {
    const double k = vb::Round((ancho - texto.size()) / 2.0);
    return QString(std::max(0, static_cast<int>(k)), u' ') + texto;
}

QString raya(int ancho) {
    return QString(ancho, u'-');
}

QString columnaTexto(const QString& texto, int ancho, Alineacion a) {
    const QString t = texto.left(ancho);
    return a == Alineacion::Izquierda ? t.leftJustified(ancho) : t.rightJustified(ancho);
}

QString columnaNumero(const QString& texto, int ancho, Alineacion a) {
    return a == Alineacion::Izquierda ? texto.leftJustified(ancho) : texto.rightJustified(ancho);
}

RutaListado rutaListado(const QString& carpetaTecleada, const QString& nombre,
                        const QString& nombrePdf) {
    QString carpeta = carpetaTecleada.trimmed();
    if (carpeta.isEmpty() || carpeta == u"A:\\"_s) {
        carpeta = u"A:"_s;
    }
    while (carpeta.size() > 1 && (carpeta.endsWith(u'\\') || carpeta.endsWith(u'/')) &&
           !carpeta.endsWith(u":\\"_s)) {
        carpeta.chop(1);
    }
    RutaListado r;
    r.carpeta = carpeta;
    r.nombre = nombre;
    r.archivo = fs::destino(carpeta, nombre);
    const qsizetype punto = nombre.lastIndexOf(u'.');
    r.pdf = fs::destino(carpeta, nombrePdf.isEmpty()
                                     ? (punto > 0 ? nombre.left(punto) : nombre) + u".pdf"_s
                                     : nombrePdf);
    return r;
}

void escribirListado(ProgramState& s, const RutaListado& ruta, const QStringList& lineas) {
    const QString carpeta = s.files().resolve(ruta.carpeta);
    QString error;
    if (!s.files().folderExists(ruta.carpeta) && !s.files().createFolder(ruta.carpeta, &error)) {
        throw text::FileError(carpeta, error);
    }
    text::writeLines(s.files().resolve(ruta.archivo), lineas);
}

} // namespace campeonatos
