#pragma once

// What every FTP session of this layer shares over libcurl: the server's
// name and port, the addresses, the log-in handed as options (never in an
// address), TLS whenever the server offers it with its certificate checked,
// and the words of a failure.

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <utility>

namespace net::ftp {

// "host" or "host:port"; port 21 unless given.
std::pair<QString, int> servidorYPuerto(const QString& servidor);

// The address of `remoto` on the server: from the login folder, or from the
// root when it starts with "/".
QByteArray direccion(const QString& host, int puerto, const QString& remoto);

// The options of every transfer: FTP only, the log-in, TLS when offered with
// the certificate checked (against `autoridades` when given), no signals.
// The texts must outlive the transfer.
void opcionesSesion(CURL* c, const QByteArray& usuario, const QByteArray& clave,
                    const QByteArray& autoridades);

// Why a transfer failed, in Spanish: the server's refusal (`rechazo`, its last
// 4xx or 5xx reply) when it said no, else what failed.
QString porQueFallo(CURLcode e, const QString& rechazo, int segundos);

} // namespace net::ftp
