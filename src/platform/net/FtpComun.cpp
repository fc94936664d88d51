/*
 * Turns server settings and remote paths into FTP addresses, sets the options an FTP handle needs
 * and picks the words for a failed transfer. The host and port from servidorYPuerto feed
 * direccion. After a failure, porQueFallo prefers the server's own refusal and leaves unlisted
 * codes to falloConexion.
 */
#include "platform/net/FtpComun.h"

#include "platform/net/Curl.h"

#include <QByteArrayList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace net::ftp {

std::pair<QString, int> servidorYPuerto(const QString& servidor) {
    const QString t = servidor.trimmed();
    const qsizetype dos = t.lastIndexOf(u':');
    // "host:2121" gives "host" and 2121. A port that is not a number from 1 to 65535 leaves the
    // whole text as the host, with port 21.
    if (dos > 0) {
        bool ok = false;
        const int puerto = t.mid(dos + 1).toInt(&ok);
        if (ok && puerto > 0 && puerto < 65536) {
            return {t.left(dos), puerto};
        }
    }
    return {t, 21};
}

QByteArray direccion(const QString& host, int puerto, const QString& remoto) {
    QByteArray d = "ftp://" + QUrl::toAce(host) + ':' + QByteArray::number(puerto) + '/';
    QString camino = remoto;
    if (camino.startsWith(u'/')) {
        d += "%2F"; // from the server's root, not the login folder
        camino.remove(0, 1);
    }
    QByteArrayList partes;
    // Each part is encoded by itself so the slashes between them stay separators: "/web/a b.txt"
    // becomes "%2Fweb/a%20b.txt". A "#" or "?" in a name is encoded too and does not cut the path.
    for (const QString& parte : camino.split(u'/')) {
        partes << QUrl::toPercentEncoding(parte);
    }
    return d + partes.join('/');
}

void opcionesSesion(CURL* c, const QByteArray& usuario, const QByteArray& clave,
                    const QByteArray& autoridades) {
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!autoridades.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, autoridades.constData());
    }
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process when
    // transfers run in their own thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
}

QString porQueFallo(CURLcode e, const QString& rechazo, int segundos) {
    switch (e) {
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_UPLOAD_FAILED:
    case CURLE_FTP_COULDNT_USE_REST:
    case CURLE_QUOTE_ERROR:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_REMOTE_DISK_FULL:
        if (!rechazo.isEmpty()) {
            return rechazo; // the server's own words
        }
        // Without a recorded refusal the general wording is used, with the code's number.
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return u"no se pudo conectar con el servidor"_s;
    case CURLE_OPERATION_TIMEDOUT:
        return u"el servidor no ha respondido en %1 segundos"_s.arg(segundos);
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
        return u"el certificado del servidor no es válido"_s;
    default:
        break;
    }
    return falloConexion(e);
}

} // namespace net::ftp
