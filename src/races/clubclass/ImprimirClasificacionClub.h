#pragma once

// Printing the club classification window: one clasifg staging row per list
// row, read by the layout the list holds (the club list's two layouts or the
// zone listing's two), and the template chosen by the paper family
// (confpapel) and the club or federation switch (confclubfed).

#include "races/generalclass/ImprimirClasificacion.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class ProgramState;
namespace report {
class Presenter;
}

namespace clasifclub {

// Which listing the window's list holds.
enum class ListaClub { Club, Zona };

struct ImpresionClub {
    // The header boxes and labels, the rows, Asterisco and the score column's caption.
    clasifgeneral::ValoresImpresion v;
    ListaClub lista = ListaClub::Club;
    bool nacionalRegional = true; // the layout the list was filled in
    QString wclub;                // the club code as typed (empty: the whole race)
    QString Label18;              // the race kind's name
    QString Text12;               // the club's name
    QString zona;                 // the group code of a zone listing
};

// The staging rows. pcoef is "C" whenever the score column holds
// coefficients; the zone listing's club name goes into club.
std::vector<clasificacion::ColumnasClasifg> filasImpresionClub(const ImpresionClub& i);
// The rows written to clasifg as they are made, the race data set once.
void escribirImpresionClub(clasificacion::EscritorClasifg& w, const ImpresionClub& i);

// "TipesC" and "DeroruC" print from the folder of region Kor, "General" from
// the region's own; any other family prints nothing.
std::optional<clasifgeneral::PlantillaClasifg>
plantillaImpresionClub(const QString& confpapel, bool confclubfed, const QString& codRegion);

// What a print says when the configuration names no family it prints by.
inline const QString kSinListado = QStringLiteral(
    "No se imprime: elija el Listado (General, TipesC o DeroruC) en la Configuración");

// Fills clasifg and prints by the configuration's family; with no family it
// prints nothing, says so (kSinListado).
void imprimirClasificacionClub(ProgramState& s, const ImpresionClub& i,
                               report::Presenter& presenter);

} // namespace clasifclub
