/*
 * Lays out fixed-width text lines, works out where a listing and its PDF go, and writes the lines
 * there. A caller builds its lines with the padding functions, takes a RutaListado from the typed
 * folder, and passes both to escribirListado.
 */
#include "championships/comun/ListadoTexto.h"

#include "common/impresion/Documento.h"
#include "core/ProgramState.h"
#include "platform/fs/Destino.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

QString centrar(const QString& texto, int ancho) {
    // A text longer than the width gives a negative half, held at 0, so it comes out whole with no
    // blanks before it.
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
    // A path typed as a file's names that file, in its folder.
    const fs::LugarDocumento l = fs::lugarDocumento(carpetaTecleada, nombre);
    QString carpeta = l.carpeta;
    // Every trailing separator goes, so "C:\listas\\" ends as "C:\listas", while "C:\" and a lone
    // "/" stay.
    while (carpeta.size() > 1 && (carpeta.endsWith(u'\\') || carpeta.endsWith(u'/')) &&
           !carpeta.endsWith(u":\\"_s)) {
        carpeta.chop(1);
    }
    RutaListado r;
    r.carpeta = carpeta;
    r.nombre = l.nombre;
    r.archivo = fs::destino(carpeta, l.nombre);
    const qsizetype punto = l.nombre.lastIndexOf(u'.');
    // The extension is cut at the last dot: "socios.txt" gives "socios.pdf" and "a.b.txt" gives
    // "a.b.pdf". A name without a dot, or with its only dot in front, just gains ".pdf".
    r.pdf = fs::destino(carpeta, nombrePdf.isEmpty()
                                     ? (punto > 0 ? l.nombre.left(punto) : l.nombre) + u".pdf"_s
                                     : nombrePdf);
    return r;
}

QStringList escribirListado(ProgramState& s, const RutaListado& ruta, const QStringList& lineas) {
    return impresion::grabarDocumento(s.files(), ruta.carpeta, ruta.archivo, lineas);
}

} // namespace campeonatos
