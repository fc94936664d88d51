#pragma once

#include "platform/serial/DeviceList.h"
#include "platform/serial/PortDirectory.h"
#include "platform/serial/PortSettings.h"

class InstallSettings;

// The serial ports of this installation: the device of each COMn is the one
// tirsel.ini sets for it ("Puertos/COMn"), or the n-th serial device the
// system reports. Serves the port lists and opens ports by number.
class PuertosInstalacion final : public serial::PortProbe {
public:
    explicit PuertosInstalacion(const InstallSettings& settings);
    PuertosInstalacion(const PuertosInstalacion&) = delete;
    PuertosInstalacion& operator=(const PuertosInstalacion&) = delete;

    const serial::PortDirectory& directorio() const { return directorio_; }
    bool isPresent(int number) const override { return directorio_.isPresent(number); }
    QList<int> presentPorts() const override { return directorio_.presentPorts(); }

private:
    class Ajustes final : public serial::PortSettings {
    public:
        explicit Ajustes(const InstallSettings& settings) : settings_(settings) {}
        QString deviceFor(int number) const override;

    private:
        const InstallSettings& settings_;
    };

    Ajustes ajustes_;
    serial::SystemDeviceList sistema_;
    serial::PortDirectory directorio_;
};
