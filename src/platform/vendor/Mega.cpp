#include "platform/vendor/Mega.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace vendor {

quint8 SimuladorMega::openMega(const QByteArray& puerto, quint8 cero, const QByteArray& archivo) {
    llamadas_ << u"openMega %1 %2 %3"_s.arg(QString::fromLatin1(puerto))
                     .arg(cero)
                     .arg(QString::fromLatin1(archivo));
    abierto_ = puerto.trimmed() == puerto_ && (cero == 1 || !archivo.isEmpty());
    archivo_ = abierto_ ? archivo : QByteArray();
    return abierto_ ? 1 : 0;
}

quint8 SimuladorMega::readMega(qint16 carrera, qint16 uno) {
    llamadas_ << u"readMega %1 %2"_s.arg(carrera).arg(uno);
    if (!abierto_ || !carreras_.contains(carrera)) {
        return 0;
    }
    const QString destino = carpeta_ + u'/' + QString::fromLatin1(archivo_);
    QFile::remove(destino);
    return QFile::copy(carreras_.value(carrera), destino) ? 1 : 0;
}

quint8 SimuladorMega::closeMega() {
    llamadas_ << u"closeMega"_s;
    abierto_ = false;
    return 1;
}

QByteArray SimuladorMega::getMegaStockOwnerData() {
    llamadas_ << u"getMegaStockOwnerData"_s;
    return abierto_ ? dueno_.leftJustified(49, '\0', true) : QByteArray(49, '\0');
}

quint8 SimuladorMega::getMegaStockData(qint16 indice, QByteArray& registro) {
    llamadas_ << u"getMegaStockData %1"_s.arg(indice);
    if (!abierto_ || indice < 0 || indice >= stock_.size()) {
        registro = QByteArray(19, '\0');
        return 0;
    }
    registro = stock_.at(indice).leftJustified(19, '\0', true);
    return 1;
}

} // namespace vendor
