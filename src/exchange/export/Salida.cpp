#include "exchange/export/Salida.h"

#include "exchange/export/ExportarConcurso.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

QString nativa(const QString& ruta) {
    return QDir::toNativeSeparators(ruta);
}

constexpr char16_t kSinCarpeta[] = u"la unidad no tiene carpeta en este equipo";

} // namespace

SalidaFichero::SalidaFichero(const fs::Files& files, const QString& destino,
                             const QString& rutaPrograma)
    : files_(files), destino_(destino), rutaPrograma_(rutaPrograma) {}

SalidaFichero::~SalidaFichero() = default;

void SalidaFichero::abrir(const QString& local) {
    try {
        w_ = std::make_unique<text::TextFileWriter>(local);
    } catch (const text::FileError& e) {
        throw text::FileError(nativa(local), e.problem());
    }
}

QString SalidaFichero::paraEscribir(const QString& ruta) const {
    // A drive's folder inside the program folder is made here, as for any
    // other file the program writes there.
    const QString local = files_.forWriting(ruta);
    if (local.isEmpty())
        throw text::FileError(nativa(ruta), QString::fromUtf16(kSinCarpeta));
    return local;
}

void SalidaFichero::linea(const QString& l) {
    // A file that failed before it was named takes no more lines: it is
    // refused, named, once its name is known.
    if (!sinFichero_.isEmpty())
        return;
    try {
        if (!w_) {
            // A writer that names its file only with its last line writes
            // until then under a name that stands for any, beside it, so
            // that the last rename stays inside one folder.
            const QString provisional =
                files_.forWriting(rutaDestino(destino_, rutaPrograma_, u"exportacion"_s));
            if (provisional.isEmpty())
                throw text::FileError(nativa(destino_), QString::fromUtf16(kSinCarpeta));
            abrir(provisional);
        }
        w_->writeLine(l);
    } catch (const text::FileError& e) {
        if (!final_.isEmpty())
            throw text::FileError(nativa(final_), e.problem());
        w_.reset();
        sinFichero_ = e.problem();
    }
}

void SalidaFichero::rehusar(const QString& local) const {
    if (!sinFichero_.isEmpty())
        throw text::FileError(nativa(local), sinFichero_);
}

void SalidaFichero::nombrar(const QString& ruta) {
    final_ = paraEscribir(ruta);
    rehusar(final_);
    // Known before its first line: the file is made under its own name,
    // so that a folder that takes no file names the file it was to hold.
    if (!w_)
        abrir(final_);
}

void SalidaFichero::terminar(const QString& ruta) {
    const QString final = paraEscribir(ruta);
    rehusar(final);
    if (!w_)
        abrir(final);
    try {
        w_->closeAs(final);
    } catch (const text::FileError& e) {
        throw text::FileError(nativa(final), e.problem());
    }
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
    return text::notWrittenMessage(e.path(), e.problem());
}

void avisarRecortes(ui::Dialogs& d, const QStringList& recortes) {
    if (recortes.isEmpty())
        return;
    d.aviso(text::changedValuesText(recortes));
}

} // namespace exportar
