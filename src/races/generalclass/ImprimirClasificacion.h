#pragma once

// Printing a classification: the rows of the report staging table clasifg
// made from what the window shows (pure functions), the template for the
// list, and the print itself (the table filled in one transaction, then the
// report). The club classification prints through the same pieces.

#include "races/classification/GenerarClasifg.h"
#include "races/generalclass/CabeceraMostrada.h"
#include "races/generalclass/ResumenConcurso.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class ProgramState;
namespace report {
class Presenter;
}

namespace clasifgeneral {

// The ring as the classification reports print it: trimmed, and with
// ocultar its last three characters "***" when more than five remain.
QString anillaImpresa(const QString& anilla, bool ocultar);

// What a classification window shows, as its print reads it.
struct ValoresImpresion : CabeceraMostrada {
    Generacion generacion = Generacion::Actual;
    QString fede; // confnosist
    QString nombclub;
    bool asterisco = false;
    bool confclubfed = false;
    int ano = 0;
    QString ultimaColumna;           // caption of the list's last column
    std::vector<QStringList> filas;  // the classification list, by its columns
    std::vector<QStringList> clubes; // the club list: code, name, members, pigeons
};

// Race name, code and date, three blanks apart.
QString tituloImpresion(const ValoresImpresion& v);

// The race data every row carries.
clasificacion::ColumnasClasifg datosCarreraImpresion(const ValoresImpresion& v);

// One staging row per list row; with an empty list (Clasifg14) one per club
// of the club list, the basketing summary.
std::vector<clasificacion::ColumnasClasifg> filasImpresion(const ValoresImpresion& v);
// The same rows, each without the race data (datosCarreraImpresion) and
// handed on as it is made, none of them held.
void cadaFilaImpresion(
    const ValoresImpresion& v,
    const std::function<void(const clasificacion::ColumnasClasifg& propias)>& fila);
// The rows written to clasifg as they are made, the race data set once.
void escribirImpresion(clasificacion::EscritorClasifg& w, const ValoresImpresion& v);

// The template, by the list, the race kind's name and confclubfed.
QString plantillaImpresion(const ValoresImpresion& v);

// The name of the formula text that heads a report's score column.
inline constexpr QLatin1String FormulaTituloPuntos{"TituloPuntos"};

// The template a classification print runs: its region folder and file,
// and the heading of the score column (the formula TituloPuntos).
struct PlantillaClasifg {
    QString region;
    QString archivo;
    QString tituloPuntos;
};

// Fills clasifg in Informe.mdb (emptied first, whole or not at all) and,
// given a template, runs it to the presenter. A failure is told in a
// message box: a missing template as "Actualice los Reportes ".
void imprimirClasifg(ProgramState& s,
                     const std::function<void(clasificacion::EscritorClasifg&)>& llenar,
                     const std::optional<PlantillaClasifg>& plantilla,
                     report::Presenter& presenter);

// The window's rows by filasImpresion, then its template.
void imprimirClasificacion(ProgramState& s, const ValoresImpresion& v,
                           report::Presenter& presenter);

} // namespace clasifgeneral
