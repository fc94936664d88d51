#pragma once

// The member list window's rows: the members of a club (or of the whole
// season) with their licences, coordinates, groups and pigeon counts, or the
// clubs of a federation with their licence counts by class; and the member
// listing staged into socio of Informe.mdb.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace listados {

// The order of the member rows: by licence number, by name within the club,
// or (every member of the season) by club and then name.
enum class OrdenSocios { Licencia, Nombre, ClubNombre };

// One row of the list: its key and its cells, the key's cell first.
struct FilaSocios {
    QString clave;
    QStringList columnas;
    qint64 socios = 0; // club rows: the club's members
};

// The cells of a member row by their place in the list.
enum ColumnaSocio {
    cLicencia = 0,
    cLicReg,
    cLicNac,
    cNombre,
    cCategoria,
    cDni,
    cAbscisa,
    cOrdenada,
    cHuso,
    cSexo,
    cFechaNacimiento,
    cAntiguedad,
    cPalomas,
    cS1,
    cS2,
    cS3,
    cS4,
    cS5,
    cRegistro,
    kColumnasSocio
};

// The cells of a club row.
enum ColumnaClub {
    cCodigo = 0,
    cFederacion,
    cNombreClub,
    cAdultas,
    cJuvenil,
    cInfantil,
    cTotal,
    cAnillas,
    cRegistroClub,
    kColumnasClub
};

// L.Reg: the number `licreg` starts with, written plain ("007" is "7", a
// letter first "0"); one blank when it is blank; empty when it has no value.
QString licenciaRegional(const QVariant& licreg);
// Abscisa and Ordenada: the number as text, cut or padded to ten characters,
// then to two decimals (4387654.329 is "4387654,32": cut, not rounded); ten
// blanks when it has no value.
QString coordenada(const QVariant& valor);

// The members of `club` (every member when empty), one row each, in `orden`.
// A cell whose field cannot be read is left empty and the row still listed;
// `ano` is the calendar year the seniority counts to.
std::vector<FilaSocios> filasSocios(db::Database& pal, const QString& club, OrdenSocios orden,
                                    int ano);
// The clubs of federation `federacion` (every club when empty), by code, with
// their members' licences counted by class.
std::vector<FilaSocios> filasClubes(db::Database& pal, const QString& federacion);

// The national count of a club's "Total Licencia" cell: the number before " - ".
int totalNacional(const QString& celda);

// Empties socio, as every fill of the list does.
void vaciarSocio(db::Database& informe);

// The registry number of the club with code `club`; empty when it has none
// or no club has that code.
QString registroClub(db::Database& pal, const QString& club);

// What every row of the member listing carries beside the member's cells.
struct CabeceraListadoSocios {
    QString fede;  // confnosist
    QString club;  // the name handed by the opener
    QString nclub; // registroClub
};

// Empties socio and writes one row per member row, in their order, whole or
// not at all.
void escribirListadoSocios(db::Database& informe, const CabeceraListadoSocios& c,
                           const std::vector<FilaSocios>& filas);

// Empties socio and writes the federation's club listing, one row per club
// row in their order, whole or not at all: the counts as the list shows them
// ("3 - 2"), `federacion` the federation's name, `fede` the owner's.
void escribirClubesFederacion(db::Database& informe, const QString& fede, const QString& federacion,
                              const std::vector<FilaSocios>& filas);

} // namespace listados
