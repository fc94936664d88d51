/*
 * Runs the Python FTP server as a child process for the life of the object. The constructor
 * returns only once the child has printed its port, so the address can be used at once; otherwise
 * it throws.
 */
#include "tests/support/ServidorFtp.h"

#include "tests/support/TestEnv.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pruebas {

ServidorFtp::ServidorFtp(const QString& usuario, const QString& clave, bool tls, int cortaEn)
    : tls_(tls) {
    QStringList args{testenv::sourceDir() + u"/tests/support/servidor_ftp.py"_s,
                     u"--carpeta"_s,
                     carpeta_.path(),
                     u"--usuario"_s,
                     usuario,
                     u"--clave"_s,
                     clave};
    if (tls) {
        args << u"--tls"_s << claves_.path();
    }
    if (cortaEn > 0) {
        args << u"--corta"_s << QString::number(cortaEn);
    }
    proceso_.setProcessChannelMode(QProcess::SeparateChannels);
    // The system's interpreter, where the install script puts pyftpdlib.
    proceso_.start(u"/usr/bin/python3"_s, args);
    if (!proceso_.waitForStarted(10000)) {
        throw std::runtime_error("python3 did not start");
    }
    // Waits for a whole line, so a half-written port is never parsed; the 20 seconds start afresh
    // with each piece of output.
    while (!proceso_.canReadLine()) {
        if (!proceso_.waitForReadyRead(20000)) {
            throw std::runtime_error("the FTP server gave no port: " +
                                     proceso_.readAllStandardError().toStdString());
        }
    }
    // Text that is not a number gives 0, which the check below turns into a throw.
    puerto_ = proceso_.readLine().trimmed().toInt();
    if (puerto_ <= 0) {
        throw std::runtime_error("the FTP server gave no port");
    }
}

ServidorFtp::~ServidorFtp() {
    proceso_.kill();
    // Lets the child end before the temporary folders it was given are removed with the members.
    proceso_.waitForFinished(5000);
}

QString ServidorFtp::servidor() const {
    return u"127.0.0.1:"_s + QString::number(puerto_);
}

QString ServidorFtp::certificado() const {
    return tls_ ? claves_.path() + u"/cert.pem"_s : QString();
}

} // namespace pruebas
