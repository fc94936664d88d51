/*
 * Wires a port directory to the settings' device names and the system's device list.
 */
#include "core/PuertosInstalacion.h"

#include "core/InstallSettings.h"

PuertosInstalacion::PuertosInstalacion(const InstallSettings& settings)
    : ajustes_(settings), directorio_(ajustes_, sistema_) {}

QString PuertosInstalacion::Ajustes::deviceFor(int number) const {
    return settings_.serialDevice(number);
}
