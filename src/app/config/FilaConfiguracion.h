#pragma once

#include "platform/db/Recordset.h"

#include <QString>

// The configuration row as the configuration window shows and stores it.
namespace config {

struct DatosConfiguracion {
    QString confnosist; // owner's name
    QString confano;    // working season
    QString pais;       // ring country
    QString confsalto;  // UTM zone
    QString confpapel;  // club listing layout
    QString confdes1, confdes2;
    QString confdesE;
    QString federacion;
    QString comunidad; // region
    QString tcampto;   // championship type
    QString codfed;    // federation code
    QString rutacorreo;
    QString rutat; // TipesCom database; shown only with TipesCom

    bool confutm = true; // UTM, else geographic
    // Yes/No switches.
    bool confclubfed = false, conftipo = false, conflistad = false, confcoma = false,
         conflanbert = false;
    // "S"/"N" switches.
    bool adesig = false, pdesigs = false, crcs = false, eexcel = false, letral = false,
         zczs = false;
    // List orders, one column per option.
    bool confcoclu = false, confnoclu = false, confcosoc = false, confnosoc = false,
         confcocon = false, confnocon = false;
    bool apellidosPrimero = true; // Nombre "S"
    bool tipesDos = true;         // TipesDos, else TipesCom
};

// The row's values for the window. Texts of columns without a value read
// empty; the region, type and layout are trimmed. The TipesDos option stands
// when tipedos is "S" or an empty text; the surname-first option when Nombre
// is "S" or an empty text.
DatosConfiguracion leerConfiguracion(const db::Recordset& rs);

// Stores the window's values in the current row (a new row when there is
// none): region, type, layout, codes and paths trimmed, the federation in
// upper case, the type by the region's rule, "D" as the special designation,
// "30" for an empty zone, a single blank as the path with TipesDos. `d` is
// left as stored, so the window can show what was kept. On a refusal of the
// database the row is left as it was and the error raised.
void guardarConfiguracion(db::Recordset& rs, DatosConfiguracion& d);

// Stores the TipesCom database path alone, as it is typed.
void guardarRutaStamm(db::Recordset& rs, const QString& ruta);

} // namespace config
