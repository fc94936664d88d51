#pragma once

#include "masterdata/members/Ajustes.h"
#include "platform/Fwd.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class ProgramState;

// The member record window's data, apart from its widgets: the boxes by their
// designer names ("Text3", "Text1(2)", "FNac", "Combo1"; option buttons and
// the check box as "1" or empty), the controls hidden, the sectors frame's
// caption. The load, the save, the UTM conversion and the field rules work on
// it; the window copies it to and from its widgets.
namespace socios {

struct Ficha {
    QHash<QString, QString> t;
    QSet<QString> ocultos;
    QString frame8;

    QString operator()(const QString& control) const { return t.value(control); }
    QString& operator[](const QString& control) { return t[control]; }
    bool visible(const QString& control) const { return !ocultos.contains(control); }
    void mostrar(const QString& control, bool si);
};

// How a column shows in its box.
enum class Muestra { Tal, Mayusculas, Recortado, DosDecimales, Fecha, Opcion, Censo };
// What a Null column does to its box: keep the default, empty it, or take `nulo`.
enum class SiNulo { Conserva, Vacia, Valor };
// How a box is stored.
enum class Guarda {
    Tal,
    Mayusculas,
    MayusculasRecortado,
    Recortado,
    NumeroInicial, // the leading number of the text
    SinCero,       // empty when the text begins with "0"
    Opcion,        // the control's letter when ticked
    Aparte,        // written by the save's own steps
    Nunca,
};

// One line of the control-to-field map: it drives both the load and the save.
struct CampoFicha {
    QString control;
    QString columna;
    Muestra muestra;
    SiNulo siNulo;
    QString nulo;    // the text a Null gives (SiNulo::Valor) or the option's letter
    QString defecto; // the box's text before the load, and in new mode
    int desde = 0;   // loaded only when confano is above this year (0: always)
    Guarda guarda;
    int guardaDesde = 0; // stored only when confano is above this year
};
const QList<CampoFicha>& mapaFicha();

// The sector grid: rows "Nac.", "Reg.", "Soc."; columns S1 to S5.
struct CeldaZona {
    QString control, columna;
};
const QList<QList<CeldaZona>>& rejillaZonas();

// The window's boxes as its design and load step leave them (`sep` is the
// date separator of the masked date boxes).
Ficha fichaInicial(QChar sep);

// CargarSocio: fills the boxes from the member's row (`rs` on it; no row is
// read as Null columns) in consult and modify mode, or puts the typed licence
// alone in new mode. Each step stands alone: a box whose column is Null or
// missing keeps its default or is emptied as the map says.
void cargarSocio(Ficha& f, db::Database& pal, const db::Recordset& rs, const Ajustes& a,
                 bool modificar, const QString& clave, QChar sep);

// A message of the save or of a field rule.
struct Mensaje {
    QString texto;
    bool informacion = true; // the information icon
    QString titulo = QStringLiteral("Aviso");
};

struct Reaccion {
    QList<Mensaje> mensajes;
    bool pitido = false;
    bool volver = false;           // the focus goes back into (or stays in) the box
    QString foco;                  // a box to move the focus to
    std::optional<QString> estado; // status bar text
};

// The checks before a save: the name ("Debes rellenar el Nombre y los
// Apellidos del Socio"), a coordinate that is not a number in UTM working, a
// partner with the member's own licence, a recorded member without a loft.
// A refusal comes with its message and the box to go back to.
Reaccion validarSocio(db::Database& pal, const Ficha& f, const Ajustes& a);

// The save ("Aceptar") of boxes that passed validarSocio: the member row and
// the partner rows in one transaction; a refused write (a value too long for
// its column) raises db::Error and stores nothing. `parejaCargada` is the
// partner licence the row had when loaded (empty for none): a partner left or
// changed is released. `fila`, when given, is the member's row as it was read
// to be shown: it is the one edited, so a change made to it since by another
// copy is refused (3197) and a row deleted since gives 3167. A modified
// member keeps its licence: the licence change carries a new one.
void guardarSocio(db::Database& pal, const Ficha& f, const Ajustes& a, bool modificar,
                  const QString& clave, const QString& parejaCargada,
                  db::Recordset* fila = nullptr);

// UtmAGeograficas: the loft's UTM boxes (northing Text1(3), easting Text1(4))
// converted to degrees, minutes and seconds in the geographic boxes, always in
// zone 30. Boxes that are not numbers change nothing.
void UtmAGeograficas(Ficha& f);

// The field rules, run as boxes get and lose the focus. `puedeSalir` is the
// check before the focus may leave (false: the focus stays, with a message).
bool puedeSalir(const Ficha& f, const QString& control, Reaccion& r);
Reaccion alSalir(Ficha& f, const QString& control, ProgramState& s);

// The club code's F1: FormOrigen and AyudaClub for the club lookup.
void prepararAyudaClub(ProgramState& s);

} // namespace socios
