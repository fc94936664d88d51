#pragma once

// The pigeons each member sent to the races of one category of a typed
// season, and the members of each zone of influence in those races: the
// lists, the documents "socclubconc" and "NSocioZInfconc", and the staging
// rows of enceste for lidaconft.rpt.

#include "listings/participation/Participacion.h"
#include "platform/Fwd.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace listados {

// "Regional/Federativo" counts the rows of kind "A", "Nacional" those of
// kind "N"; a row of kind "F" counts under neither.
enum class CategoriaEnvio { Regional, Nacional };
QString letraCategoria(CategoriaEnvio c);
QString tituloEnvios(CategoriaEnvio c);
// The category as the print's heading names it.
QString federacionEnvios(CategoriaEnvio c);

// The columns of a member row and of one of his races.
enum ColumnaEnvio { eLicencia = 0, eNombre, eClub, eNombreClub, eConcursos, ePalomas };
enum ColumnaConcursoSocio { ecCodigo = 0, ecNombre, ecClase, ecPalomas };

struct SocioEnvios {
    Fila socio;
    std::vector<Fila> concursos;
};

// The race's short number in the member's list: the 5th character of the
// code for "Nacional", the 4th and 5th for "Regional/Federativo".
QString numeroCorto(const QString& codigo, CategoriaEnvio c);

// Every member with rows of the category in the season `pal`, by licence,
// read in one query: his first row's licence and club, his name and the
// club's short name (a blank when unknown), his races by code with the
// short numbers and his pigeons in each; each race with its name and kind
// (blanks when unknown).
std::vector<SocioEnvios> enviosSocios(db::Database& pal, CategoriaEnvio c);

QStringList documentoEnvios(const QString& propietario, const QString& temporada,
                            const std::vector<SocioEnvios>& socios);
QString nombreDocumentoEnvios(const QString& temporada);

// ---- Per zone of influence

enum ColumnaZona { zZona = 0, zSocios, zMarca };
struct ConcursoZonas {
    Fila concurso; // code, name
    std::vector<Fila> zonas;
};

// The season's races whose kind is the category, by code, each with the
// zones of its members (trimmed grupon, rows without one making one zone
// shown empty) and the distinct licences of each, "*" below 10 members. A
// race without a row of the category's kind has no zones. One query reads
// the rows of every such race.
std::vector<ConcursoZonas> zonasConcursos(db::Database& pal, CategoriaEnvio c);

QStringList documentoZonas(const QString& propietario, const QString& temporada,
                           const std::vector<ConcursoZonas>& concursos, const QDate& hoy);
QString nombreDocumentoZonas(const QString& temporada);

// Empties enceste and writes one row per listed member (or race), whole or
// not at all.
void escribirEncesteSocios(db::Database& informe, CategoriaEnvio c, const QString& temporada,
                           const std::vector<SocioEnvios>& socios);
void escribirEncesteZonas(db::Database& informe, CategoriaEnvio c, const QString& temporada,
                          const std::vector<ConcursoZonas>& concursos);

} // namespace listados
