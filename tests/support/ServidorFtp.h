#pragma once

// A loopback FTP server for the upload tests (tests/support/servidor_ftp.py
// over pyftpdlib): one user with its own folder, plain or TLS only, ended
// with the object; `cortaEn` bytes drops every upload's data connection there.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace pruebas {

class ServidorFtp {
public:
    ServidorFtp(const QString& usuario, const QString& clave, bool tls = false, int cortaEn = 0);
    ~ServidorFtp();
    ServidorFtp(const ServidorFtp&) = delete;
    ServidorFtp& operator=(const ServidorFtp&) = delete;

    // "127.0.0.1:<port>"
    QString servidor() const;
    // The user's folder on the server.
    QString carpeta() const { return carpeta_.path(); }
    // The certificate a TLS server presents (empty for a plain one).
    QString certificado() const;

private:
    QTemporaryDir carpeta_, claves_;
    QProcess proceso_;
    int puerto_ = 0;
    bool tls_ = false;
};

} // namespace pruebas
