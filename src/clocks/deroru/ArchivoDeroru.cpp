/*
 * Cuts a clock's reply into records, decodes them and writes them one per line to a file named
 * after the first record. The name is settled first, then the folder, then the file, and a step
 * that fails returns with the reason in mensaje and grabado still false.
 */
#include "clocks/deroru/ArchivoDeroru.h"

#include "clocks/deroru/ListadoDeroru.h"
#include "clocks/deroru/ProtocoloDeroru.h"
#include "platform/fs/Files.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace relojes::deroru {

ArchivoEscrito grabarArchivo(const fs::Files& files, const QString& carpeta,
                             const QByteArray& respuesta) {
    ArchivoEscrito r;
    QStringList lineas;
    for (const QByteArray& registro : cortarRegistros(respuesta)) {
        lineas << text::decodeCp1252(registro);
    }
    // value(0) gives an empty string when there are no records, so an empty reply goes through the
    // name check instead of reading outside the list.
    const QString primero = lineas.value(0);
    const std::optional<QString> nombre = nombreArchivoEscrito(primero);
    if (!nombre) {
        r.mensaje = u"La lectura no se ha grabado: el reloj no da un club y una licencia "
                    u"que puedan nombrar el archivo"_s;
        return r;
    }
    QString error;
    if (!files.createFolder(carpeta, &error)) {
        r.mensaje = u"No se ha podido grabar la lectura. "_s + error;
        return r;
    }
    const QString dir = files.resolve(carpeta);
    // The clock's earlier file, whatever the case of its name, is the one replaced.
    const QString hallado = fs::findEntry(dir, *nombre);
    // Set before writing, so a failed write still tells the caller which file was meant.
    r.ruta = QDir(dir).filePath(hallado.isEmpty() ? *nombre : hallado);
    try {
        text::writeLines(r.ruta, lineas);
    } catch (const text::FileError& e) {
        r.mensaje = text::notWrittenMessage(r.ruta, e.problem());
        return r;
    }
    r.grabado = true;
    // The club as the clock keeps it, the licence trimmed.
    r.mensaje = u"Archivo "_s + primero.mid(0, 3) + primero.mid(4, 6).trimmed() + u".Txt creado"_s;
    return r;
}

} // namespace relojes::deroru
