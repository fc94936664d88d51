#pragma once

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/serial/PortProbe.h"

#include <QString>
#include <memory>
#include <optional>

class InstallSettings;

// The installation's clock port: the one row of table puertos (Puertos.mdb).
namespace config {

// The table in port order; a row with port 1 is added when it has none.
db::Recordset abrirPuertos(db::Database& dbPuertos);

// The stored port, 0 when the row holds none.
int puertoGuardado(const db::Recordset& rs);

// The port as the combo shows it, "COM3", and as the list offers it, "COM 3".
QString textoPuerto(int numero);
QString entradaPuerto(int numero);

// The port a combo text names: the number from its fourth character on
// ("COM3", "COM 3"), 1 for an empty text; nothing when that is not a port
// from 1 to 16.
std::optional<int> puertoDeTexto(const QString& texto);

void guardarPuerto(db::Recordset& rs, int numero);

// The probe of the computer's ports: the device of each COMn is the one that
// tirsel.ini sets for it, or the n-th serial device the system reports.
std::unique_ptr<serial::PortProbe> sondaPuertos(const InstallSettings& settings);

} // namespace config
