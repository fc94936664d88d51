#pragma once

// Address labels on label sheets: the sheet's layout kept in Etiquetas.mdb,
// the labels drawn as a document, the clubs' labels and the members' chosen
// by role and club.

#include "platform/Fwd.h"
#include "platform/report/PageModel.h"

#include <QString>
#include <array>
#include <optional>

namespace listados {

// The layout's nine columns in the order of their boxes (Text1 to Text9).
struct CampoHoja {
    QString columna, leyenda;
    enum class Tipo { Decimal, Texto, Entero } tipo;
};
const std::array<CampoHoja, 9>& camposHoja();

// The nine boxes' texts.
using TextosHoja = std::array<QString, 9>;

// The layout's first row as its boxes show it (a decimal in the Spanish
// form, "12,5"); nullopt when the table is empty.
std::optional<TextosHoja> leerHoja(db::Database& etiquetas);

// Why the column of a box cannot take its text ("\"Marqen Sup\" no es un
// número"), or empty.
QString rechazoHoja(const TextosHoja& textos);

// Stores the texts into the first row (adding it to an empty table). The
// caller has refused what rechazoHoja refuses.
void guardarHoja(db::Database& etiquetas, const TextosHoja& textos);

// The working values of a print, in twips.
struct Medidas {
    double margenSup = 0, margenLat = 0, pasoHoriz = 0, pasoVert = 0;
    int porFila = 1, filasPagina = 0;
};
// The layout read for printing, or why it cannot print (*error).
std::optional<Medidas> medidasHoja(const TextosHoja& textos, QString* error);

// One label: four lines.
using Etiqueta = std::array<QString, 4>;

// Every club of the season in code order: name, street, postcode and town,
// province.
QList<Etiqueta> etiquetasClubes(db::Database& pal);
// The rows of `etiquetas` in name order.
QList<Etiqueta> etiquetasSocios(db::Database& pal);

// The labels on A4 pages in Courier New 10 points, `medidas` placing them.
report::Document documentoEtiquetas(const Medidas& medidas, const QList<Etiqueta>& etiquetas,
                                    const QString& titulo);

// The roles ticked for a member label run.
struct Roles {
    bool presidentes = false, comite = false, asambleistas = false, junta = false, todos = false;
};
// Whether the season has members.
bool hayMiembros(db::Database& pal);
// Empties `etiquetas` and fills it in one transaction: for each ticked box in
// the order presidents, assembly, board, sports committee, every member, the
// members it selects (of club `club` when given) by name; a member two boxes
// select comes twice. Returns the rows added.
int llenarEtiquetas(db::Database& pal, const Roles& roles, const QString& club);

} // namespace listados
