#include "platform/serial/DeviceList.h"

#include <QSerialPortInfo>

namespace serial {

QList<SerialDevice> SystemDeviceList::devices() const {
    QList<SerialDevice> out;
    const auto ports = QSerialPortInfo::availablePorts();
    out.reserve(ports.size());
    for (const QSerialPortInfo& info : ports) {
        out.append({info.portName(), info.systemLocation()});
    }
    return out;
}

} // namespace serial
