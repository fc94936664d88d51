#include "platform/fs/Destino.h"

using namespace Qt::StringLiterals;

namespace fs {

QString destino(const QString& carpeta, const QString& nombre) {
    if (carpeta.isEmpty() || carpeta.endsWith(u'\\') || carpeta.endsWith(u'/'))
        return carpeta + nombre;
    const bool unidad = carpeta.size() == 2 && carpeta[1] == u':' && carpeta[0].isLetter();
    return unidad ? QString(carpeta + nombre) : QString(carpeta + u'\\' + nombre);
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
