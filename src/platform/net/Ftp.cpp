/*
 * Uploads one local file over FTP, reading it whole into memory and storing it under a temporary
 * name that the server then changes to the real one. subirFtp hands transferir to aparte, and
 * libcurl's callbacks update a shared Sesion, queueing each step with the reply known at that
 * moment. The caller's notice is not called from those callbacks: pasar empties the queue and
 * calls it. The mutex guards the queue and the last reply, while the per-try flags belong to the
 * transfer's side and are reset before each try.
 */
#include "platform/net/Ftp.h"

#include "platform/net/Aparte.h"
#include "platform/net/Curl.h"
#include "platform/net/FtpComun.h"

#include <QFile>

#include <curl/curl.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace net {

namespace {

using Reloj = std::chrono::steady_clock;

constexpr char16_t kSufijoTemporal[] = u".subiendo";

// One upload as the library's callbacks see it, in the transfer's thread;
// the steps wait in `cola` for the window's thread.
struct Sesion {
    // Filled before the transfer starts and left unchanged, so a new try sends the same bytes from
    // the beginning.
    QByteArray datos;
    qsizetype enviados = 0;

    std::mutex m;
    std::vector<std::pair<EstadoFtp, QString>> cola;
    QString ultima;  // the server's last reply line
    QString final;   // its reply once the file was sent
    QString rechazo; // its last refusal (4xx, 5xx)

    // Per try.
    bool abierto = false, conectado = false, peticion = false, enviado = false, respondido = false,
         despedida = false, tlsPedido = false;
    bool cifrado = false;

    // Stores a copy of the reply with the step, since `ultima` may have moved on by the time the
    // queue is read.
    void avisar(EstadoFtp e) {
        std::lock_guard l(m);
        cola.emplace_back(e, ultima);
    }
    // The queue and `ultima` are kept, so the steps of a failed try still reach the caller.
    // `rechazo` is cleared so that an old refusal cannot explain a later failure.
    void nuevoIntento() {
        enviados = 0;
        abierto = conectado = peticion = enviado = respondido = despedida = tlsPedido = false;
        cifrado = false;
        final.clear();
        rechazo.clear();
    }
};

// The last line of what the server said, without its line end.
QString ultimaLinea(const char* datos, size_t n) {
    // A reply of several lines can arrive in one block: "220-Hola", "220 Listo" gives "220 Listo".
    // Text with nothing but blanks gives an empty string.
    const QStringList lineas =
        QString::fromUtf8(datos, static_cast<qsizetype>(n)).split(u'\n', Qt::SkipEmptyParts);
    for (auto i = lineas.crbegin(); i != lineas.crend(); ++i) {
        const QString l = i->trimmed();
        if (!l.isEmpty()) {
            return l;
        }
    }
    return {};
}

// Follows the session through libcurl's debug stream: incoming lines are the server's replies,
// outgoing ones the commands. Returns 0, as libcurl requires.
int depurar(CURL*, curl_infotype tipo, char* datos, size_t n, void* p) {
    auto* s = static_cast<Sesion*>(p);
    if (tipo == CURLINFO_HEADER_IN) {
        const QString linea = ultimaLinea(datos, n);
        {
            // The lock ends with this inner block because avisar takes the same mutex, which is
            // not recursive; holding it further down would block the thread on itself.
            std::lock_guard l(s->m);
            s->ultima = linea;
            // Refusals are kept apart because later replies, such as the 221 to QUIT, overwrite
            // `ultima`.
            if (linea.startsWith(u'4') || linea.startsWith(u'5')) {
                s->rechazo = linea;
            }
        }
        if (!s->conectado) {
            s->conectado = true;
            s->avisar(EstadoFtp::Conectado);
        } else if (s->enviado && !s->respondido) {
            // Just the first reply after the last byte counts as the file's own, say a 226. The
            // replies to the rename and to QUIT come later and do not replace `final`.
            s->respondido = true;
            s->final = linea;
            s->avisar(EstadoFtp::RecibiendoRespuesta);
            s->avisar(EstadoFtp::RespuestaRecibida);
        }
        // 234 is the server's acceptance of AUTH; it counts once that command has been seen going
        // out.
        if (s->tlsPedido && linea.startsWith(u"234"_s)) {
            s->cifrado = true;
        }
    } else if (tipo == CURLINFO_HEADER_OUT) {
        // Only the command's word is looked at: the PASS line is never kept.
        const QByteArray orden = QByteArray(datos, static_cast<qsizetype>(std::min<size_t>(n, 4)));
        if (!s->peticion) {
            s->peticion = true;
            s->avisar(EstadoFtp::Peticion);
        }
        if (orden.compare("AUTH", Qt::CaseInsensitive) == 0) {
            s->tlsPedido = true;
        } else if (orden.compare("QUIT", Qt::CaseInsensitive) == 0 && !s->despedida) {
            s->despedida = true;
            s->avisar(EstadoFtp::Desconectando);
        }
    }
    return 0;
}

size_t leer(char* destino, size_t tam, size_t n, void* p) {
    auto* s = static_cast<Sesion*>(p);
    // With 40000 bytes and room for 16384 per call, the calls give 16384, 16384 and 7232; the
    // third reports PeticionEnviada. A further call gives 0, which is the end of the data for
    // libcurl. An empty file reports it on its first call.
    const qsizetype quedan = s->datos.size() - s->enviados;
    const qsizetype cuantos = std::min(quedan, static_cast<qsizetype>(tam * n));
    std::copy_n(s->datos.constData() + s->enviados, cuantos, destino);
    s->enviados += cuantos;
    if (s->enviados == s->datos.size() && !s->enviado) {
        s->enviado = true;
        s->avisar(EstadoFtp::PeticionEnviada);
    }
    return static_cast<size_t>(cuantos);
}

curl_socket_t abrirSocket(void* p, curlsocktype, curl_sockaddr* direccion) {
    auto* s = static_cast<Sesion*>(p);
    // Passive FTP opens a second socket for the data, and libcurl may try several addresses; the
    // flag keeps these from reporting the steps again.
    if (!s->abierto) {
        s->abierto = true;
        s->avisar(EstadoFtp::Resuelto);
        s->avisar(EstadoFtp::Conectando);
    }
    return ::socket(direccion->family, direccion->socktype, direccion->protocol);
}

// Tells whether a failure came before the server's first reply. A timeout or a broken line after
// that reply is final, so a session that had begun is not repeated.
bool sinConexion(CURLcode e, const Sesion& s) {
    switch (e) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return true;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
        return !s.conectado;
    default:
        return false;
    }
}

ResultadoFtp transferir(const SubidaFtp& sub, Sesion& s) {
    iniciarCurl();
    ResultadoFtp r;
    const auto [host, puerto] = ftp::servidorYPuerto(sub.servidor);
    // The file goes under a name of its own beside the live one, which it
    // replaces only once it is whole: a transfer cut short leaves the
    // previous file in place.
    const qsizetype barra = sub.remoto.lastIndexOf(u'/') + 1;
    // For "/web/datos.json" `barra` is 5: the folder is "/web/", the name "datos.json" and the
    // temporary one "datos.json.subiendo". Without a slash `barra` is 0 and the folder is empty.
    const QString nombre = sub.remoto.mid(barra);
    const QString temporal = nombre + QString::fromUtf16(kSufijoTemporal);
    const QByteArray url = ftp::direccion(host, puerto, sub.remoto.left(barra) + temporal);
    // The rename uses bare names because libcurl, by default, changes into the file's folder
    // before storing it and runs these commands there afterwards.
    const QByteArray rnfr = "RNFR " + temporal.toUtf8();
    const QByteArray rnto = "RNTO " + nombre.toUtf8();
    curl_slist* renombre = curl_slist_append(nullptr, rnfr.constData());
    renombre = curl_slist_append(renombre, rnto.constData());
    // libcurl does not copy this list, so it has to outlive the handle of each try.
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> libera(renombre,
                                                                             curl_slist_free_all);
    const QByteArray usuario = sub.usuario.toUtf8();
    const QByteArray clave = sub.contrasena.toUtf8();
    const QByteArray autoridades = QFile::encodeName(sub.autoridades);
    // Taken once, outside the loop, so that the total limit covers all the tries together.
    const auto inicio = Reloj::now();
    const auto total = std::chrono::seconds(std::max(1, sub.segundosTotal));
    const long conexionMs = 1000L * std::max(1, sub.segundosConexion);

    for (int intento = 0;; ++intento) {
        s.nuevoIntento();
        s.avisar(EstadoFtp::Resolviendo);
        const auto pasado =
            std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - inicio);
        // At least 1, because libcurl reads 0 as no limit. With 120 seconds in total and 110
        // spent, 10000 ms are left, which also lowers a connection limit of 15000 to 10000.
        const long quedanMs = static_cast<long>(
            std::max<std::chrono::milliseconds::rep>(1, (total - pasado).count()));
        CURL* c = curl_easy_init();
        if (!c) {
            r.respuesta = u"no se pudo preparar la conexión"_s;
            s.avisar(EstadoFtp::Desconectado);
            return r;
        }
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        ftp::opcionesSesion(c, usuario, clave, autoridades);
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(s.datos.size()));
        curl_easy_setopt(c, CURLOPT_READFUNCTION, leer);
        curl_easy_setopt(c, CURLOPT_READDATA, &s);
        curl_easy_setopt(c, CURLOPT_POSTQUOTE, renombre);
        // The connection closes, with its QUIT, inside the transfer.
        curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, std::min(conexionMs, quedanMs));
        curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT,
                         static_cast<long>(std::max(1, sub.segundosConexion)));
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, quedanMs);
        curl_easy_setopt(c, CURLOPT_OPENSOCKETFUNCTION, abrirSocket);
        curl_easy_setopt(c, CURLOPT_OPENSOCKETDATA, &s);
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, depurar);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &s);
        // libcurl calls depurar only in verbose mode; without it no reply would be recorded and
        // `conectado` would stay false, which would make a late timeout look like a failed
        // connection.
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);

        const CURLcode e = curl_easy_perform(c);
        QString respuesta;
        {
            std::lock_guard l(s.m);
            respuesta = s.final.isEmpty() ? s.ultima : s.final;
        }
        // With `reintentos` at 2, tries 0 and 1 may be followed by another, which makes three at
        // most, and none starts once the total time is spent.
        const bool otraVez = e != CURLE_OK && sinConexion(e, s) && intento < sub.reintentos &&
                             Reloj::now() - inicio < total;
        const QString motivo =
            e == CURLE_OK ? QString() : ftp::porQueFallo(e, s.rechazo, sub.segundosTotal);
        curl_easy_cleanup(c);
        if (otraVez) {
            continue;
        }
        s.avisar(EstadoFtp::Desconectado);
        r.correcto = e == CURLE_OK;
        r.respuesta = r.correcto ? respuesta : motivo;
        r.cifrado = s.cifrado;
        return r;
    }
}

} // namespace

ResultadoFtp subirFtp(const SubidaFtp& subida, const AvisoFtp& aviso) {
    Sesion s;
    QFile f(subida.local);
    if (!f.open(QIODevice::ReadOnly)) {
        ResultadoFtp r;
        r.respuesta = u"no se pudo leer el archivo %1"_s.arg(subida.local);
        if (aviso) {
            aviso(EstadoFtp::Error, r.respuesta);
        }
        return r;
    }
    s.datos = f.readAll();
    f.close();

    // The queue is swapped out under the lock and the notices go after it is released, so a slow
    // notice does not hold up the transfer's callbacks.
    const auto pasar = [&] {
        std::vector<std::pair<EstadoFtp, QString>> pasos;
        {
            std::lock_guard l(s.m);
            pasos.swap(s.cola);
        }
        if (aviso) {
            for (const auto& [estado, respuesta] : pasos) {
                aviso(estado, respuesta);
            }
        }
    };
    // Shared by every call of this function, so an upload asked from within a notice is refused
    // with `ocupado`.
    static bool enCurso = false;
    ResultadoFtp r;
    if (!aparte(
            enCurso, [&] { r = transferir(subida, s); }, pasar)) {
        r.ocupado = true;
        r.respuesta = u"ya hay una subida en curso"_s;
        return r;
    }
    if (aviso) {
        aviso(r.correcto ? EstadoFtp::Completado : EstadoFtp::Error, r.respuesta);
    }
    return r;
}

} // namespace net
