#pragma once

#include "platform/Fwd.h"

#include <QList>
#include <QString>
#include <QStringList>

class ProgramState;

// The rows of the race list and what decides their columns.
namespace listaconcursos {

// The list's column sets: A and B have a twelfth column (coefficient, editable
// mark), C and D stop at the percentage (D's narrower).
enum class Juego { A, B, C, D };

struct Columna {
    QString titulo;
    double ancho; // twips
    Qt::Alignment alineacion;
};

struct Disposicion {
    Juego juego;
    QList<Columna> columnas;
    double anchoLista, anchoPanel; // twips
};

// By installation kind and region (compared whole, letter case included); a
// federation of a region the table does not name gets set D, whose columns
// the fill writes.
Disposicion disposicion(bool federacion, const QString& comunidad);

// What the fill needs of the configuration and the season.
struct Contexto {
    bool federacion = false;
    QString comunidad;
    bool utm = true;
    // A past season (working season before the calendar one) is shown with
    // its totals counted but stores nothing.
    bool guardar = true;
};
Contexto contexto(const ProgramState& s);

struct FilaConcurso {
    QString clave;        // the code, trimmed, in capitals (also column 1)
    QStringList columnas; // column 1 onwards; those the region does not show are absent
};

enum class Orden { Codigo, Fecha };

// Builds one row per race in the order (code as text, or release date),
// storing each race's consocios, copalomas and coclubreales from its palclub
// rows in one transaction (unless the season is past), and reopens
// rsConcurso on every race in that order. An empty season gives no rows and
// writes nothing. When a race cannot be stored, none is: the failure is shown
// once and the rows are built all the same.
QList<FilaConcurso> llenarConcursos(ProgramState& s, Orden orden, const Contexto& c);

// The cells of a race's release point, the current row of rs (a recordset
// or a reader on concurso), as the race
// lists show them. UTM: the northing or easting with two decimals in code
// order, its text in nine places in date order, "0" without a value; the
// zone in two places, "00" when it is empty. Geographic: the latitude and
// longitude in decimal degrees (the longitude positive in both
// hemispheres), "0" in code order and empty in date order when a degree,
// minute or second has no value.
template <class Fila> QString celdaUtm(const Fila& rs, const QString& campo, Orden orden);
template <class Fila> QString celdaHuso(const Fila& rs);
template <class Fila> QString celdaLatitud(const Fila& rs, Orden orden);
template <class Fila> QString celdaLongitud(const Fila& rs, Orden orden);

// The season's recount (recontarConcursos on dbPal); a failure stores nothing
// and is shown once. False then: the fill that follows is given guardar false,
// rather than meet the same failure and show it again.
bool recontarConcursos(ProgramState& s, bool conGrabadas = true);

// The search text of a date pattern: day/month/two-digit year from the four
// patterns (dd/mm/yyyy, dd/mm/yy, ddmmyyyy, ddmmyy); empty for any other form.
QString textoBusquedaFecha(const QString& patron);

} // namespace listaconcursos
