#pragma once

#include <QList>
#include <QString>

namespace serial {

// A serial device as the system reports it.
struct SerialDevice {
    QString name;     // "ttyUSB0", "COM3"
    QString location; // what opens it: "/dev/ttyUSB0", "\\\\.\\COM3"
};

// The serial devices the system has now.
class DeviceList {
public:
    virtual ~DeviceList() = default;
    virtual QList<SerialDevice> devices() const = 0;
};

// The system's list, through Qt's serial port enumeration.
class SystemDeviceList final : public DeviceList {
public:
    QList<SerialDevice> devices() const override;
};

// A fixed list, for tests and for a machine described by hand.
class FixedDeviceList final : public DeviceList {
public:
    explicit FixedDeviceList(QList<SerialDevice> devices = {}) : devices_(std::move(devices)) {}
    QList<SerialDevice> devices() const override { return devices_; }

private:
    QList<SerialDevice> devices_;
};

} // namespace serial
