/*
 * Loads and saves three 16-bit settings at the start of usb.ini, stored little-endian at offsets
 * 0, 2 and 4. The opcion functions turn a stored value into the index of its option. Reading and
 * saving share kBytesAjustes, so the layout must change in both together.
 */
#include "clocks/bricon/AjustesBricon.h"

#include "platform/fs/WholeFile.h"

#include <QFile>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

constexpr int kBytesAjustes = 6;

// 0, the value left by an absent file, selects the first option; a value not in the list gives -1.
int opcion(int valor, const int (&valores)[3]) {
    if (valor == 0) {
        return 0;
    }
    for (int i = 0; i < 3; ++i) {
        if (valores[i] == valor) {
            return i;
        }
    }
    return -1;
}

bool fallo(QString* error, const QString& por) {
    if (error) {
        *error = por;
    }
    return false;
}

} // namespace

QString rutaAjustesBricon(const QString& carpetaPrograma) {
    return carpetaPrograma + u"/usb.ini"_s;
}

bool leerAjustesBricon(const QString& ruta, AjustesBricon& ajustes, QString* error) {
    // Reset first, so an absent file succeeds with the default values.
    ajustes = {};
    QFile f(ruta);
    if (!f.exists()) {
        return true;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        return fallo(error, f.errorString());
    }
    QByteArray b = f.read(kBytesAjustes);
    // A short file is padded with zeros: with 4 bytes, Delay reads as 0.
    b.append(QByteArray(kBytesAjustes - b.size(), '\0'));
    ajustes.Puerto = qFromLittleEndian<qint16>(b.constData());
    ajustes.Timing = qFromLittleEndian<qint16>(b.constData() + 2);
    ajustes.Delay = qFromLittleEndian<qint16>(b.constData() + 4);
    return true;
}

bool grabarAjustesBricon(const QString& ruta, const AjustesBricon& ajustes, QString* error) {
    QByteArray resto;
    {
        QFile f(ruta);
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly)) {
                return fallo(error, f.errorString());
            }
            // Whatever follows the first 6 bytes is carried over unchanged. The block closes the
            // file before it is replaced.
            resto = f.readAll().mid(kBytesAjustes);
        }
    }
    QByteArray b(kBytesAjustes, '\0');
    qToLittleEndian<qint16>(ajustes.Puerto, b.data());
    qToLittleEndian<qint16>(ajustes.Timing, b.data() + 2);
    qToLittleEndian<qint16>(ajustes.Delay, b.data() + 4);
    // Written whole beside the file and put in its place: a failure leaves
    // the earlier settings as they were.
    QString why;
    if (!fs::writeWhole(ruta, b + resto, &why)) {
        return fallo(error, why);
    }
    return true;
}

int opcionPuerto(int valor) {
    if (valor == 0) {
        return 0;
    }
    // Ports count from 1 and options from 0, so port 3 is option 2.
    return valor >= 1 && valor <= kOpcionesPuerto ? valor - 1 : -1;
}

int opcionTiming(int valor) {
    return opcion(valor, kValoresTiming);
}

int opcionDelay(int valor) {
    return opcion(valor, kValoresDelay);
}

} // namespace relojes
