#pragma once

#include <QString>

class ProgramState;

namespace socios {

// What the member windows read of the installation and the configuration row.
struct Ajustes {
    int ano = 0;                // confano as a number
    bool utm = false;           // confutm: UTM working, else geographic
    QString nombre;             // Nombre: "S" writes surnames first
    QString salto;              // confsalto: the default UTM zone
    QString comunidad;          // comunidad
    bool federacion = false;    // a federation's installation
    bool ordenLicencia = false; // confcosoc: the member list opens in licence order
};
Ajustes ajustes(const ProgramState& s);

// A member's full name (`snombre`) from his given name and two surnames,
// each trimmed, one blank between them: the surnames first when the
// configuration's Nombre is "S", else the given name first.
QString nombreCompleto(const QString& ordenNombre, const QString& nombre, const QString& apellido1,
                       const QString& apellido2);

} // namespace socios
