#pragma once

// The census workbooks: the pigeon census, the members and the licences of
// the census window's list, and the loft registry of the loft-register
// window. Each starts from a sheet layout of ours in the program folder's
// "Plantillas" (its rows 1 to 4 and widths), takes the list's marked rows by
// their tags and is saved as a new workbook where the user says, then left
// open for the user (impresion::escribirLibro). Each tells the records it
// reads, its table's and then the list's rows, against their total, from
// the first (`avance`).

#include "exchange/export/CensoListas.h"
#include "platform/Fwd.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace exportar {

// The layouts, by the name of the workbook each stands for.
inline constexpr char16_t kLibroPalomas[] = u"Palomas Federacion";
inline constexpr char16_t kLibroSocios[] = u"ExcSocios";
inline constexpr char16_t kLibroLicencias[] = u"Licencias Federacion";
inline constexpr char16_t kLibroRegistro[] = u"REGISTRO DE PALOMAR";

// What the workbooks take from the window and the configuration.
struct DatosLibro {
    QString federacion;     // configuration's federacion
    QString confano;        // configuration's confano
    QString codigo;         // the code box as typed
    QString nombre;         // the name box beside it
    QString registroClub;   // the club's loft registration shown (loft registry)
    bool provincia = false; // "Exportar Provincia" chosen (member workbook)
    QDate hoy;
    QString hoyTexto; // today in the user's short date form (loft registry)
};

// Rows 1 and 2, then from row 5 one row per marked list row found (tags as
// each workbook reads them), then "*" and today's date. The sheet is the
// layout's; cells not named keep what the layout put there.
void llenarLibroPalomas(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                        const std::vector<FilaCenso>& filas, const AvanceLista& avance = {});
void llenarLibroSocios(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                       const std::vector<FilaCenso>& filas, const AvanceLista& avance = {});
// Club header rows (a tag beginning with "S") are written marked or not.
void llenarLibroLicencias(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                          const std::vector<FilaCenso>& filas, const AvanceLista& avance = {});
// A1 to C4, then from row 6 one row per list row (headings and blank rows as
// well), member values from the member's row by the row's key.
void llenarLibroRegistro(db::Database& pal, sheet::SheetWriter& hoja, const DatosLibro& d,
                         const std::vector<FilaCenso>& filas, const AvanceLista& avance = {});

} // namespace exportar
