#include "exchange/export/Salida.h"

#include "exchange/export/ExportarConcurso.h"
#include "platform/fs/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

QString nativa(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

} // namespace

SalidaFichero::SalidaFichero(const fs::Files& files, const QString& destino,
                             const QString& rutaPrograma)
    : files_(files) {
    // A name of its own beside the destination, so that the last rename
    // stays inside one folder and never meets another export's file.
    const QString nombre =
        u"~tirsel-"_s + QUuid::createUuid().toString(QUuid::Id128).left(12) + u".tmp"_s;
    // A drive's folder inside the program folder is made here, as for any
    // other file the program writes there.
    temporal_ = files.forWriting(rutaDestino(destino, rutaPrograma, nombre));
    const QString carpeta =
        QDir::cleanPath(files.resolve(rutaDestino(destino, rutaPrograma, QString())));
    if (temporal_.isEmpty())
        throw ErrorCarpeta(nativa(destino), u"La unidad no tiene carpeta en este equipo"_s);
    if (!QFileInfo(QFileInfo(temporal_).absolutePath()).isDir())
        throw ErrorCarpeta(nativa(carpeta), u"La carpeta no existe"_s);
    try {
        w_ = std::make_unique<text::TextFileWriter>(temporal_);
    } catch (const text::FileError& e) {
        throw ErrorCarpeta(nativa(carpeta), e.problem());
    }
}

SalidaFichero::~SalidaFichero() {
    w_.reset();
    if (!hecho_ && !temporal_.isEmpty())
        QFile::remove(temporal_);
}

void SalidaFichero::linea(const QString& l) {
    try {
        w_->writeLine(l);
    } catch (const text::FileError& e) {
        throw ErrorCarpeta(nativa(QFileInfo(temporal_).absolutePath()), e.problem());
    }
}

void SalidaFichero::terminar(const QString& ruta) {
    const QString final = files_.resolve(ruta);
    try {
        w_->close();
    } catch (const text::FileError& e) {
        throw text::FileError(nativa(final.isEmpty() ? ruta : final), e.problem());
    }
    std::error_code ec;
    // Replaces a file of the name in one step, as the system allows.
    std::filesystem::rename(std::filesystem::path(temporal_.toStdU16String()),
                            std::filesystem::path(final.toStdU16String()), ec);
    if (ec)
        throw text::FileError(nativa(final), u"No se puede escribir el archivo"_s);
    hecho_ = true;
}

bool sinDisco(const fs::Files& files, const QString& destino, const QString& rutaPrograma) {
    // A drive's folder inside the program folder is made on first use; one
    // elsewhere that is not there (or cannot be made) holds no disc.
    if (files.forWriting(rutaDestino(destino, rutaPrograma, u"x"_s)).isEmpty())
        return true;
    const bool unidad =
        destino.size() >= 2 && destino[0].isLetter() && destino[1] == u':' && destino != u"C:"_s;
    return unidad && !QFileInfo(files.resolve(destino.left(2) + u"\\x"_s)).absoluteDir().exists();
}

QString mensajeFichero(const text::FileError& e) {
    const QString forma = dynamic_cast<const ErrorCarpeta*>(&e)
                              ? u"No se ha podido grabar el archivo en %1: %2"_s
                              : u"No se ha podido grabar el archivo %1: %2"_s;
    return forma.arg(nativa(e.path()), e.problem());
}

} // namespace exportar
