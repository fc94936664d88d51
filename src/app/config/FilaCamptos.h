#pragma once

#include "core/Instalacion.h"
#include "platform/db/Recordset.h"

#include <QString>

// The season's championship settings row (table camptos) as the championship
// settings window shows and stores it.
namespace config {

// How the window looks for an installation and its region code.
struct VistaCamptos {
    bool nacionalEditable = true; // national frame and its boxes
    QString titulo;               // "Campeonatos Nac. y Reg." or "Campeonatos Regionales"
    QString tituloNacional;       // "Nac.Peninsular" or "Nac.Insular"
    bool socialVisible = false;   // the social title switch: club installations only
    bool seguridad = false;       // region Kor: regularity boxes and the special count
};

VistaCamptos vistaCamptos(core::Instalacion tipoInstalacion, const QString& codRegion,
                          const QString& tcampto);

// The boxes and switches of the window, as texts typed and states.
struct DatosCamptos {
    QString nv, nm, nf, ngf, np, npa, nr; // national counts
    QString rv, rm, rf, rgf, rp, rpa;     // regional counts
    QString rpe, csega, nvuelos;          // region Kor only
    QString csp;                          // members that score in the club championship
    bool quitar = false, unir = false, uvmf = false;
    bool regsoc = false; // "Cambiar Campto Regional por Social en los Listados "
    bool qlic = false, qani = false;
    bool puntos = false; // "Puntos,Coef.", else "P Velocidad1º"
};

// What the window shows while the table has no row.
DatosCamptos camptosIniciales();

// The row's values: counts as stored (empty for no value), csp "0" when empty,
// the Kor boxes trimmed in region Kor and "0" elsewhere, the social switch in a
// club installation only. False, and `d` untouched, when there is no row.
bool leerCamptos(const db::Recordset& rs, const VistaCamptos& vista, DatosCamptos& d);

// Stores the values in the current row (a new row when there is none). Outside
// region Kor the Kor counts are stored as "0"; the social switch as "0" where
// it is not offered.
void guardarCamptos(db::Recordset& rs, const VistaCamptos& vista, const DatosCamptos& d);

} // namespace config
