#pragma once

#include <QHash>
#include <QString>

namespace serial {

// Where the installation's settings put each port: the device that stands
// for COMn ("/dev/ttyUSB0", "COM5"). The settings live with the program, so
// the platform only asks through this interface.
class PortSettings {
public:
    virtual ~PortSettings() = default;
    // The device set for port `number`; empty text when none is set.
    virtual QString deviceFor(int number) const = 0;
};

// Settings held in memory: none by default, or the ones given.
class FixedPortSettings final : public PortSettings {
public:
    FixedPortSettings() = default;
    explicit FixedPortSettings(QHash<int, QString> devices) : devices_(std::move(devices)) {}

    void set(int number, const QString& device) { devices_.insert(number, device); }
    QString deviceFor(int number) const override { return devices_.value(number).trimmed(); }

private:
    QHash<int, QString> devices_;
};

} // namespace serial
