#pragma once

// FTP upload over libcurl: passive mode, port 21 unless the server names
// another ("host:2121"), the user name and password handed to the library as
// options (never in an address), TLS whenever the server offers it with its
// certificate checked, a time limit to connect and one for the whole upload,
// and a connection that could not be made tried twice more. The file is sent
// under a name of its own in the same folder ("<name>.subiendo") and renamed
// over the live one (RNFR/RNTO) only once it has arrived whole, so a
// transfer cut short leaves the previous file as it was. The transfer runs
// beside the window's thread, which keeps painting and firing its timers
// while it waits; the steps are reported back in that thread as they happen.
//
// No message, state or error of this layer ever holds the password.

#include <QString>

#include <functional>

namespace net {

// The steps of an upload, numbered as the venue windows log them.
enum class EstadoFtp {
    Ninguno = 0,
    Resolviendo = 1,
    Resuelto = 2,
    Conectando = 3,
    Conectado = 4,
    Peticion = 5,
    PeticionEnviada = 6,
    RecibiendoRespuesta = 7,
    RespuestaRecibida = 8,
    Desconectando = 9,
    Desconectado = 10,
    Error = 11,
    Completado = 12,
};

struct SubidaFtp {
    QString servidor = {}; // host name, optionally ":port"
    QString usuario = {};
    QString contrasena = {};
    QString local = {};  // the file sent, byte for byte
    QString remoto = {}; // its path on the server, from the login folder ("/": from the root)
    int segundosConexion = 15;
    int segundosTotal = 120; // every try included
    int reintentos = 2;      // more tries of a connection that could not be made
    // A file of the certificates trusted in place of the system's; empty: the system's.
    QString autoridades = {};
};

struct ResultadoFtp {
    bool correcto = false;
    // The server's last reply line, or, when none came, why the upload failed
    // (in Spanish).
    QString respuesta;
    bool cifrado = false; // the session went over TLS
    bool ocupado = false; // asked while another upload of the window waits
};

// Each step as it happens, with the server's last reply line so far.
using AvisoFtp = std::function<void(EstadoFtp estado, const QString& respuesta)>;

// The upload. It ends on Error or Completado after Desconectado, except when
// refused for another upload under way (nothing reported).
ResultadoFtp subirFtp(const SubidaFtp& subida, const AvisoFtp& aviso = {});

} // namespace net
