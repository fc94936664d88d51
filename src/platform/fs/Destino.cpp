/*
 * Turns the folder box and a document's name into one path, keeping the program's drive and
 * backslash forms. lugarDocumento settles which part is folder and which is file, and joins them
 * through destino. carpetaPorCrear then tells whether that folder is still to be made.
 */
#include "platform/fs/Destino.h"

#include "platform/fs/Files.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace fs {

QString destino(const QString& carpeta, const QString& nombre) {
    if (carpeta.isEmpty() || carpeta.endsWith(u'\\') || carpeta.endsWith(u'/'))
        return carpeta + nombre;
    const bool unidad = carpeta.size() == 2 && carpeta[1] == u':' && carpeta[0].isLetter();
    return unidad ? QString(carpeta + nombre) : QString(carpeta + u'\\' + nombre);
}

LugarDocumento lugarDocumento(const QString& tecleado, const QString& nombre) {
    QString carpeta = tecleado.trimmed();
    if (carpeta.isEmpty() || carpeta == u"A:\\"_s) {
        carpeta = u"A:"_s;
    }
    LugarDocumento l{carpeta, nombre, {}};
    // The cut falls on the last separator or the drive's colon, and is -1 when there is none, so
    // mid(0) takes the whole text. "C:\listas\socios.txt" cuts at 9: the folder keeps its closing
    // "\", and destino adds no second one.
    const qsizetype corte =
        std::max({carpeta.lastIndexOf(u'\\'), carpeta.lastIndexOf(u'/'),
                  carpeta.size() >= 2 && carpeta[1] == u':' ? qsizetype(1) : qsizetype(-1)});
    const QString ultima = carpeta.mid(corte + 1);
    // The extension must begin with a letter, so "v1.2" stays a folder, as do ".." and ".config",
    // which begin with a dot.
    static const QRegularExpression archivo(u"^[^.].*\\.[A-Za-z][A-Za-z0-9]{0,3}$"_s);
    if (archivo.match(ultima).hasMatch()) {
        l.carpeta = carpeta.left(corte + 1);
        l.nombre = ultima;
    }
    l.ruta = destino(l.carpeta, l.nombre);
    return l;
}

bool carpetaPorCrear(const Files& files, const QString& carpeta) {
    if (carpeta.isEmpty() || files.folderExists(carpeta)) {
        return false;
    }
    // A drive without a folder here is said by the writing itself.
    const QString aqui = files.resolve(carpeta);
    return !aqui.isEmpty() && QDir::cleanPath(aqui) != files.paths().driveRoot(carpeta);
}

QString archivoGrabado(const Files& files, const QString& nombre, const QString& carpeta) {
    return u"EL Archivo "_s + nombre + u" ha sido Grabado en "_s + files.shownFolder(carpeta);
}

QString nombreSeguro(const QString& parte) {
    QString s = parte;
    for (QChar& c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || u"\\/:*?\"<>|"_s.contains(c))
            c = u'_';
    }
    return s;
}

} // namespace fs
