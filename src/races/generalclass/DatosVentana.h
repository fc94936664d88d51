#pragma once

// What the general classification windows read besides the race's rows: the
// configuration values they use, the clubs of the race, the race's header
// and which listing a run takes.

#include "platform/Fwd.h"
#include "races/generalclass/ListarClasificacion.h"

#include <QString>
#include <QVariant>
#include <vector>

class ProgramState;

namespace clasifgeneral {

struct Configuracion {
    QString confnosist;
    bool conftipo = false;
    bool confutm = false;
    QString eexcel;
    QString zczs;
    QString comunidad;
    int ano = 0;
    bool confclubfed = false;
    QString Qani; // of the championship settings
};

Configuracion leerConfiguracion(const ProgramState& s);

struct FilaClub {
    QString codigo, nombre, socios, palomas;
};

// One row per palclub row of the race: the club's short name (a blank when
// no club has that code), its members and pigeons in the race.
std::vector<FilaClub> clubesCarrera(db::Database& pal, const QString& codigo);

struct CabeceraCarrera {
    bool existe = false;
    QString conombre, cotipo;
    QVariant conasofe;
    double copalomas = 0;
    int filas = 0; // the race's rows in coldeta (the code as stored)
};

CabeceraCarrera leerCabecera(db::Database& pal, const QString& codigo);

// The listing of the opening run and of "Comenzar".
Variante varianteApertura(const QString& comunidad, int ano);
Variante varianteComenzar(int ano);

// The zone-of-influence summary of a race: for each zone group (grupon for
// a kind whose name begins with "N", grupor for "R"), how many members have
// pigeons basketed, "*" when fewer than 9. Rows without a group value count
// together under "" ("N") or "1" ("R"). Not offered for other kinds.
struct FilaZona {
    QString zona, socios, marca;
};
bool ofreceResumenZona(const QString& label16);
std::vector<FilaZona> resumenZonaInfluencia(db::Database& pal, const QString& codigo,
                                            const QString& label16);

} // namespace clasifgeneral
