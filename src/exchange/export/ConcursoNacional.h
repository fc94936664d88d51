#pragma once

// The national race exports of the window MclasFE: the national race file,
// the preview of the race and its pigeons, the national classification
// workbook filled from that preview and the national race summary file. And
// the fancier race file of the window Mconsoc. Each writer builds its lines
// from the season and the window's values into a Salida as they are made
// (or, without one, into the result's lines); the windows show the rest.

#include "exchange/export/ExportarConcurso.h"
#include "platform/Fwd.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace exportar {

// The boxes of MclasFE.
struct ValoresNacional {
    QString codigo;     // Text1, upper-cased by its check
    QString codfed;     // Combo2: the installation's federation code
    QString federacion; // Text5: its name
    QString destino;    // Combo1
};

// A race of the race box: its name, kind and sector count.
struct CarreraNacional {
    QString nombre;
    QString conasofe;
    int nsector = 1; // 1 for an empty nsector or one that is no whole number
};
std::optional<CarreraNacional> carreraNacional(db::Database& pal, const QString& codigo);

// The preview (CargarConcursoNacional): the race row (15 columns, tag its
// code as listed) and one row per pigeon row of the race (14 columns, tag
// the member's national licence), by member, carrera and Ord as text.
struct VistaNacional {
    std::vector<FilaVista> concurso;
    std::vector<FilaVista> palomas;
    // "Socio con mas de 10 Palomas" (5 in class "G"), or empty.
    QString aviso;
};
VistaNacional cargarConcursoNacional(db::Database& pal, const Entorno& e, const QString& codigo,
                                     const Progreso& p = {});

// The national race file ("AConc" ... ".Txt", GrabarConcursoNacional).
Exportacion exportarConcursoNacional(db::Database& pal, const Entorno& e, const ValoresNacional& v,
                                     const Progreso& p = {}, Salida* salida = nullptr);
// The national race summary file ("Nac" ... ".Txt", GrabarResumenNacional).
Exportacion exportarResumenNacional(db::Database& pal, const Entorno& e, const ValoresNacional& v,
                                    const Progreso& p = {}, Salida* salida = nullptr);

// A number's text with the decimal mark the box asks: `excel` clear, the
// first "," becomes "." when there is no "."; ticked, the other way round.
QString coma(const QString& numero, bool excel);

// The national classification workbook's layout, in Plantillas.
inline constexpr char16_t kLibroNacional[] = u"Clasificaciones Nacionales";

struct DatosLibroNacional {
    QString federacion; // the configuration's federacion
    QString confano;
    QString codigo; // the race box as it stands
    QString codfed; // the federation code box
    QDate hoy;
};
// The heading cells from the race row and from row 15 one row per pigeon
// row, a blank row between members, then "*" and today's date; false (and
// nothing written) without a race row.
bool llenarLibroNacional(sheet::SheetWriter& hoja, const DatosLibroNacional& d,
                         const VistaNacional& vista);

// The boxes of Mconsoc and its state.
struct ValoresSocio {
    QString codigo;  // Text1
    QString socio;   // Text4: a licence, or "T" every member
    QString club;    // Text5 as it stands
    QString lics;    // the licence last typed, trimmed
    QString clus;    // the club whose conditions go in the race line
    QString destino; // Combo1
};
// The fancier race file ("Conc" ... ".Pal", GrabarConcursoSocio).
// sinConcurso when the race is gone: "No Hay Fichero", no file.
Exportacion exportarConcursoSocio(db::Database& pal, const Entorno& e, const ValoresSocio& v,
                                  const Progreso& p = {}, Salida* salida = nullptr);

} // namespace exportar
