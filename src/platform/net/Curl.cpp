/*
 * Prepares libcurl for the process and puts into Spanish the transfer failures that the FTP and
 * HTTP code leave to it.
 */
#include "platform/net/Curl.h"

#include <curl/curl.h>

#include <mutex>

using namespace Qt::StringLiterals;

namespace net {

void iniciarCurl() {
    // The flag makes concurrent first callers wait until the initialisation has finished, so none
    // of them starts on a half-prepared library.
    static std::once_flag inicio;
    std::call_once(inicio, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString falloConexion(int codigo) {
    switch (static_cast<CURLcode>(codigo)) {
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return u"la conexión con el servidor se ha cortado"_s;
    case CURLE_SSL_CONNECT_ERROR:
        return u"no se pudo establecer la conexión cifrada con el servidor"_s;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return u"la dirección del servidor no es válida"_s;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_FTP_WEIRD_PASV_REPLY:
    case CURLE_FTP_WEIRD_227_FORMAT:
        return u"el servidor ha respondido de forma inesperada"_s;
    default:
        // The number keeps an unlisted failure traceable: code 67 ends in "(código 67)".
        return u"la comunicación con el servidor ha fallado (código %1)"_s.arg(codigo);
    }
}

} // namespace net
