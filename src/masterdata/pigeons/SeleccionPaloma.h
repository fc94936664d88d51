#pragma once

#include <QString>
#include <optional>

class ProgramState;

// What the pigeon list shows of its selected pigeon, its ring search among the
// race rows, and its pedigree. Nothing here writes.
namespace pigeons {

// The detail labels: the club's name and "Otro Propietario :" with the tandem
// partner's name (empty when there is none). Opens rsPalomaElegida on the
// pigeon; a ring no longer in the census gives empty labels.
struct Detalle {
    QString club;
    QString otroPropietario;
};
Detalle detallePaloma(ProgramState& s, const QString& anilla);

// The season's race rows of a ring not found in the list (rsColdeta3): none,
// or the member of the first one in ring order with the member's club code.
struct EnConcursos {
    bool volado = false;
    QString nombre, club;
};
EnConcursos buscarEnConcursos(ProgramState& s, const QString& anilla);

// The pedigree as the census holds it: the pigeon's own fields, its parents and
// the parents' parents (empty where a parent is not in the census).
struct Genealogia {
    QString anilla, pais, fechaNac, color, sexo, padre, madre;
    QString abueloPaterno, abuelaPaterna, abueloMaterno, abuelaMaterna;
    QString socio; // the owner licence, for the flights report
};
Genealogia genealogia(ProgramState& s, const QString& anilla);

} // namespace pigeons
