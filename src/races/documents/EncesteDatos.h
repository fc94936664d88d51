#pragma once

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <optional>

// The race-day paper of one race from its pigeon rows: the CN1 basketing
// form (with or without the clock-check times), the CN3 clock list, one
// member's basketing list and the basket list. The CN1 window lists the
// race's members and pigeons through here; each print empties enceste of
// Informe.mdb and fills it with its rows in one transaction.
namespace documentos {

// ---- What the window shows of the race

// "V" Velocidad, "M" Medio Fondo, "F" Fondo, "G" Gran Fondo, "E"
// Entrenamiento; empty for any other letter.
QString nombreModalidad(const QString& mcampto);
// "N" Nacional, "S" Social, "F" Federativo, "R" Rayon, "P" Pichon, "A"
// Regional, "E" Esposicion; empty for any other letter.
QString nombreClaseCn1(const QString& letra);
// "Adulto" for "A", "Jovenes" for anything else.
QString nombreEdadCn1(const QString& letra);
// The region whose templates the prints take: the configuration region's
// code when it is "Kor" or "Dal", else "Zir".
QString regionImpresos(const QString& comunidad);

// ---- The member and pigeon lists

// A member of the race: licence as the pigeon rows give it (trimmed), name
// and club from socios (empty when not there), the member's pigeon rows in
// the whole race and the whole metres of the first row's distance.
struct SocioEnceste {
    QString licencia, nombre, club, palenv, distancia;
};
struct SociosEnceste {
    QList<SocioEnceste> socios;
    int palomas = 0; // the pigeon rows listed
};
// The race's members in licence order; with a club, only the rows of that
// club (trimmed; an empty one lists nothing), the counts of every club all
// the same.
SociosEnceste sociosEnceste(db::Database& pal, const QString& codigo,
                            const std::optional<QString>& club = std::nullopt);

enum class Orden { Introduccion, Llegada }; // stored order, or the fastest first

struct PalomaEnceste {
    QString pais, anilla, rosor, comprobacion, dia;
};
// One member's pigeon rows of the race.
QList<PalomaEnceste> palomasEnceste(db::Database& pal, const QString& codigo,
                                    const QString& licencia, Orden orden);

// ---- Prints

// A member of the window's list as the prints take it.
struct SocioImpreso {
    QString licencia, nombre, club, distancia;
    bool marcado = false;
};

// The window's boxes and choices the prints read.
struct ImpresoCn1 {
    QString codigo, nombre, provincia, enceste, modalidad, clase; // the race boxes as shown
    bool nacional = true;      // "Nacional" chosen, not "Regional"
    bool comprobacion = false; // the form with the clock-check times
    Orden orden = Orden::Introduccion;
    QList<SocioImpreso> socios = {}; // the member list in its order
};

// The kind letter of the race kind box: its first character in capitals.
QString letraClase(const ImpresoCn1& v);

// Empty enceste and fill it with one row per pigeon of each ticked member
// (CN1 form), per member listed (CN3 clock list), per pigeon of one member
// (that member's basketing list) or per pigeon of each ticked member in
// stored order (basket list). Each reads the race's pigeon rows, the members
// and the clubs once. `federacion` heads the forms, `propietario` the
// member's list.
void escribirCn1(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                 const QString& federacion);
void escribirCn3(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                 const QString& federacion);
void escribirEncestesMio(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                         const QString& licencia, const QString& propietario);
void escribirListaCestasCn1(db::Database& informe, db::Database& pal, const ImpresoCn1& v,
                            const QString& federacion);

// The template of each print.
QString plantillaCn1(const ImpresoCn1& v);
QString plantillaCn3(const ImpresoCn1& v);
inline constexpr char16_t kPlantillaMio[] = u"encestesMio.rpt";
inline constexpr char16_t kPlantillaCestas[] = u"listcesta.rpt";

// A basket as the CN1 form stores it: the number its first three characters
// begin with, 0 when they begin with none.
double cestaCn1(const QString& cesta);

} // namespace documentos
