#include "clocks/mega/RelojMega.h"

#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/vendor/Mega.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// The race number as the library takes it: a whole number of 16 bits.
std::optional<qint16> carreraReloj(const QString& text6) {
    bool ok = false;
    const int n = text6.trimmed().toInt(&ok);
    if (!ok || n < -32768 || n > 32767) {
        return std::nullopt;
    }
    return static_cast<qint16>(n);
}

} // namespace

LecturaRelojMega leerRelojMega(vendor::MegaLibrary& mega, const fs::Files& files, db::Database& pal,
                               const PeticionMega& p, const std::function<void(int, int)>& avance) {
    LecturaRelojMega r;
    const QString nombre = nombreCarreraMega(p.text1, p.text20, p.text6);
    const QString enPrograma = p.rutaPrograma + u"\\"_s + nombre;
    const QString carpetaMega = p.rutaPrograma + u"\\Mega\\"_s;
    const QString carpetaCarrera = carpetaMega + fs::nombreDentro(p.text1.trimmed()) + u"\\"_s;

    // Leaves the program folder without the clock's file, unless a failure
    // part way wants it kept for a look.
    const auto terminar = [&] {
        if (!r.fallo && files.fileExists(enPrograma)) {
            files.removeFile(enPrograma);
        }
        return r;
    };

    try {
        const std::optional<qint16> carrera = carreraReloj(p.text6);
        if (!carrera) {
            r.fallo = FalloMega{13, u"No coinciden los tipos: el número de concurso \""_s +
                                        p.text6 + u"\" no es un número"_s};
            return r;
        }
        if (mega.openMega(p.puerto.toLatin1(), 0, nombre.toLatin1()) == 0) {
            r.mensajes << kSinComunicacionMega;
            return terminar();
        }
        if (mega.readMega(*carrera, 1) == 0) {
            // The port is let go all the same.
            mega.closeMega();
            r.mensajes << kSinComunicacionMega;
            return terminar();
        }
        mega.closeMega();
        QString error;
        if (!files.folderExists(carpetaMega) && !files.createFolder(carpetaMega, &error)) {
            r.fallo = FalloMega{75, u"Error de acceso a la ruta o el archivo: "_s + error};
            return r;
        }
        if (!files.fileExists(enPrograma)) {
            r.mensajes << u"Error al generar el archivo con los datos de la carrera"_s;
            mega.closeMega();
            return terminar();
        }
        if (!(files.folderExists(carpetaCarrera) || files.createFolder(carpetaCarrera)) ||
            !files.copyFile(enPrograma, carpetaCarrera + nombre)) {
            r.mensajes << u"Copia de "_s + nombre + u" incorrecta"_s;
        }
        r.carrera =
            leerArchivoCarreraMega(files.resolve(enPrograma), pal, p.text20, p.fsuel, avance);
        if (r.carrera->fin != CarreraMega::Fin::Leida) {
            r.mensajes << r.carrera->mensaje();
        }
        r.fallo = r.carrera->fallo;
    } catch (const db::Error& e) {
        r.fallo = FalloMega{e.number(), e.description()};
    } catch (const std::exception& e) {
        r.fallo = FalloMega{5, QString::fromUtf8(e.what())};
    }
    return terminar();
}

} // namespace relojes
