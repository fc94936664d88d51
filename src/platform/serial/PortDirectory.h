#pragma once

#include "platform/serial/DeviceList.h"
#include "platform/serial/PortProbe.h"
#include "platform/serial/PortSettings.h"

#include <QString>

namespace serial {

// Which device is port COMn, and whether it is there.
// - A device set in the settings for COMn is that port; it is present when the
//   system lists it or the device file exists (a pseudo-terminal, a link under
//   /dev/serial/by-id).
// - Otherwise, where the system names its devices COMn itself, COMn is the
//   device of that name; elsewhere it is the n-th device the system lists, in
//   the order of their locations (ttyS0, ttyS1 ... ttyS10, ttyUSB0).
class PortDirectory final : public PortProbe {
public:
    PortDirectory(const PortSettings& settings, const DeviceList& devices)
        : settings_(settings), devices_(devices) {}

    // What opens port `number` (a location or a device path); empty when no
    // device stands for it.
    QString device(int number) const;
    // The same by the name the data stores ("COM3"); empty for another text.
    QString device(const QString& portName) const;

    bool isPresent(int number) const override;
    QList<int> presentPorts() const override;

private:
    struct Resolved {
        QString device;
        bool present = false;
    };
    Resolved resolve(int number, const QList<SerialDevice>& listed) const;

    const PortSettings& settings_;
    const DeviceList& devices_;
};

} // namespace serial
