/*
 * Makes one GET request and returns its status and body, or the reason it failed in Spanish. get
 * checks the address first, then hands transferir to aparte, and transferir collects the body
 * through escribir and sorts libcurl's result into a Fin value. A reply with an HTTP error status
 * still counts as received; problema is where it becomes a failure text.
 */
#include "platform/net/Http.h"

#include "platform/net/Aparte.h"
#include "platform/net/Curl.h"

#include <QUrl>

#include <curl/curl.h>

using namespace Qt::StringLiterals;

namespace net {

namespace {

// A reply larger than this is no reply of any service the program asks.
constexpr qsizetype kCuerpoMaximo = 64 * 1024 * 1024;

size_t escribir(char* datos, size_t tam, size_t n, void* destino) {
    auto* cuerpo = static_cast<QByteArray*>(destino);
    const size_t bytes = tam * n;
    // Checked before appending, so the body never grows past the limit; exactly 64 MiB still fits.
    // Returning fewer bytes than were given makes libcurl stop with CURLE_WRITE_ERROR, which
    // transferir reports as a reply that is too large.
    if (cuerpo->size() + static_cast<qsizetype>(bytes) > kCuerpoMaximo) {
        return 0; // ends the transfer with a write error
    }
    cuerpo->append(datos, static_cast<qsizetype>(bytes));
    return bytes;
}

bool esLoopback(const QString& host) {
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (host == u"::1"_s) {
        return true;
    }
    const QStringList partes = host.split(u'.');
    if (partes.size() != 4 || partes[0] != u"127"_s) {
        return false;
    }
    for (const QString& p : partes) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255) {
            return false;
        }
    }
    return true;
}

RespuestaHttp transferir(const QByteArray& direccion, int segundos) {
    iniciarCurl();

    RespuestaHttp r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.error = u"no se pudo preparar la conexión"_s;
        return r;
    }
    curl_easy_setopt(c, CURLOPT_URL, direccion.constData());
    curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is returned as its own status, because following it would reach an address that
    // get has not checked.
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // This limit covers the whole transfer, connection included. libcurl takes 0 as no limit here.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(segundos));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(segundos));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, escribir);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.cuerpo);

    const CURLcode e = curl_easy_perform(c);
    long estado = 0;
    // Read before the cleanup, which destroys the handle. It stays 0 when no HTTP reply arrived.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &estado);
    curl_easy_cleanup(c);

    r.estado = static_cast<int>(estado);
    switch (e) {
    case CURLE_OK:
        r.fin = RespuestaHttp::Fin::Recibida;
        break;
    case CURLE_OPERATION_TIMEDOUT:
        r.fin = RespuestaHttp::Fin::TiempoAgotado;
        r.error = u"el servidor no ha respondido en %1 segundos"_s.arg(segundos);
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        r.fin = RespuestaHttp::Fin::SinConexion;
        r.error = u"no se pudo conectar con el servidor"_s;
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        r.fin = RespuestaHttp::Fin::Certificado;
        r.error = u"el certificado del servidor no es válido"_s;
        break;
    case CURLE_WRITE_ERROR:
        r.fin = RespuestaHttp::Fin::Fallo;
        r.error = u"la respuesta del servidor es demasiado grande"_s;
        break;
    default:
        r.fin = RespuestaHttp::Fin::Fallo;
        r.error = falloConexion(e);
        break;
    }
    return r;
}

} // namespace

QString RespuestaHttp::problema() const {
    // The transfer's failure goes first, since `estado` says nothing useful without a complete
    // reply. An empty text means there was no problem.
    if (fin != Fin::Recibida) {
        return error;
    }
    if (!correcta()) {
        return u"el servidor respondió con el estado HTTP %1"_s.arg(estado);
    }
    return {};
}

QString sinConsulta(const QString& direccion) {
    const QUrl u(direccion);
    return u.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

RespuestaHttp get(const QString& direccion, int segundos) {
    // Strict parsing rejects a malformed address instead of repairing it. Plain http is admitted
    // for this machine alone, and any other scheme ends as NoAdmitida before a connection is
    // tried.
    const QUrl u(direccion, QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    if (!u.isValid() || u.host().isEmpty() ||
        !(esquema == u"https"_s || (esquema == u"http"_s && esLoopback(u.host())))) {
        RespuestaHttp r;
        r.fin = RespuestaHttp::Fin::NoAdmitida;
        r.error = u"la dirección no es una dirección https válida"_s;
        return r;
    }
    const QByteArray enviada = u.toEncoded();
    // One flag for all the calls of get, apart from the one uploads use. When aparte refuses, the
    // transfer has not run and `r` holds just what is set here.
    static bool enCurso = false;
    RespuestaHttp r;
    if (!aparte(enCurso, [&] { r = transferir(enviada, segundos); })) {
        r.fin = RespuestaHttp::Fin::Ocupada;
        r.error = u"ya hay una petición en curso"_s;
    }
    return r;
}

} // namespace net
