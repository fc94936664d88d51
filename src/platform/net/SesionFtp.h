#pragma once

// One FTP session over libcurl, kept open from its log-in until it is closed
// or released: the server's current folder, moving between folders, folders
// made and removed, files listed, sent, fetched, renamed and deleted. It
// shares the upload's ways (FtpComun.h): passive mode, port 21 unless given,
// the log-in as options, TLS whenever the server offers it with its
// certificate checked. Each operation runs beside the window's thread, which
// keeps painting while it waits; none ever reports the password.

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace net {

// An entry of a folder's listing, with the server's own word on whether it
// is a folder.
struct EntradaFtp {
    QString nombre;
    bool carpeta = false;
    qint64 tamano = 0; // bytes
    QDateTime fecha;   // last change, as the server gives it (UTC)
};

class SesionFtp {
public:
    // How files travel: 0 the library's default, 1 ASCII, 2 binary.
    enum Tipo { PorDefecto = 0, Ascii = 1, Binario = 2 };

    SesionFtp();
    ~SesionFtp();
    SesionFtp(const SesionFtp&) = delete;
    SesionFtp& operator=(const SesionFtp&) = delete;

    // A file of the certificates trusted in place of the system's (tests).
    void setAutoridades(const QString& archivo);

    // Connects and logs in; false with `error()` when it could not.
    bool conectar(const QString& servidor, const QString& usuario, const QString& clave);
    bool conectada() const;
    void cerrar();

    // The server's current folder; empty when it could not be asked.
    QString directorio();
    bool cambiarDirectorio(const QString& ruta);
    bool crearDirectorio(const QString& nombre);
    bool eliminarDirectorio(const QString& nombre);
    bool eliminarArchivo(const QString& nombre);
    bool renombrar(const QString& nombre, const QString& nuevo);
    // `remoto` in the current folder, or from the root when it starts with "/".
    bool subir(const QString& local, const QString& remoto, int tipo = PorDefecto);
    // The local file is written whole or not at all; with `fallarSiExiste` an
    // existing one is left as it is and the fetch fails.
    bool bajar(const QString& remoto, const QString& local, bool fallarSiExiste,
               int tipo = PorDefecto);
    // The current folder's entries; none when it could not be listed.
    std::optional<QList<EntradaFtp>> listar();

    // Why the last operation failed, in Spanish or in the server's words.
    QString error() const;

    struct Datos;

private:
    std::unique_ptr<Datos> d_;
};

} // namespace net
