#pragma once

// The group distance listing: each member of the clubs of one zone with his
// loft's straight-line distance to a release point, stored in the season's
// listgrupo and written as "listgrupo" + group + season + ".txt".

#include "listings/participation/Participacion.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace listados {

// A loft's coordinates as stored and its distance in whole kilometres: the
// straight line to the release point (x, y) rounded half away to metres,
// then down to kilometres. A loft with a 0 coordinate has none: 0, 0, 0.
struct DistanciaLoft {
    double ordenada = 0;
    double abcisa = 0;
    qint64 km = 0;
};
DistanciaLoft distanciaLoft(double x, double y, double sabcisa, double sordenada);

// The group as it is compared and named: the text in capitals.
QString grupoNormalizado(const QString& tecleado);
// Whether a typed group can name the file: one letter or digit.
bool grupoValido(const QString& tecleado);

// Empties listgrupo and writes a row per member whose club's zone is the
// group (capitals aside), whole or not at all; members of unknown clubs are
// left out. `avance` hears the count after each member. Returns the count.
int calcularDistanciasGrupo(db::Database& pal, const QString& grupo, double x, double y,
                            const std::function<void(int, int)>& avance = {});

// The columns of a group row.
enum ColumnaGrupo { gLicencia = 0, gNombre, gClub, gOrdenada, gAbcisa, gHuso, gDistancia };

// listgrupo's rows of the group by distance, farthest first, with the
// member's name and the club's short name.
std::vector<Fila> listarGrupo(db::Database& pal, const QString& grupo);

// "listgrupo" + the group in capitals + the season's two digits + ".txt".
QString nombreDocumentoGrupo(const QString& grupo, const QString& confano);
QStringList documentoGrupo(const QString& propietario, const QString& titulo, const QString& grupo,
                           const QString& concurso, const std::vector<Fila>& filas);

} // namespace listados
