/*
 * Writes the text files of a reading line by line and reports the outcome as a value rather than
 * an exception. Both public writers build a backslashed path and hand it to escribir, which
 * resolves it, creates the folder and only then opens the file.
 */
#include "clocks/bricon/ArchivoBricon.h"

#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

EscrituraBricon escribir(const fs::Files& files, const QString& carpeta, const QString& archivo,
                         const QStringList& lineas) {
    EscrituraBricon e;
    const QString local = files.resolve(archivo);
    if (local.isEmpty()) {
        e.ruta = archivo;
        e.error = u"La unidad no está disponible"_s;
        return e;
    }
    e.ruta = QDir::toNativeSeparators(local);
    QString por;
    if (!files.createFolder(carpeta, &por)) {
        e.error = por;
        return e;
    }
    try {
        text::TextFileWriter w(local);
        for (const QString& l : lineas) {
            w.writeLine(l);
        }
        // Closing inside the try means a FileError raised here is reported too; escrito turns true
        // only after it.
        w.close();
    } catch (const text::FileError& f) {
        e.error = f.problem();
        return e;
    }
    e.escrito = true;
    return e;
}

} // namespace

QString rutaRegistroBricon(const QString& concurso, const QString& licencia) {
    return u"C:\\Bricon\\"_s + fs::nombreDentro(concurso.trimmed()) + u'\\' +
           fs::nombreDentro(licencia);
}

QStringList lineasRegistro(const QString& registro) {
    return registro.split(u"\r\n"_s);
}

EscrituraBricon formarArchivoBricon(const fs::Files& files, const QString& concurso,
                                    const QString& licencia, const QString& registro) {
    // The default result has escrito false and error empty, which lets the caller tell "nothing to
    // write" from a failure.
    if (registro.isEmpty()) {
        return {};
    }
    const QString archivo = rutaRegistroBricon(concurso, licencia);
    // The folder is what precedes the last backslash: "C:\Bricon\R1\123" gives "C:\Bricon\R1".
    return escribir(files, archivo.left(archivo.lastIndexOf(u'\\')), archivo,
                    lineasRegistro(registro));
}

EscrituraBricon escribirArchivoBri(const fs::Files& files, const QString& licencia,
                                   const QStringList& lineas) {
    // A relative path is the program folder's.
    return escribir(files, u"Bricon"_s, u"Bricon\\"_s + fs::nombreDentro(licencia) + u".Bri"_s,
                    lineas);
}

} // namespace relojes
