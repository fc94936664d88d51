#pragma once

// The automatic classification run: for every ticked race of the race list,
// the race header and the report rows of its arrivals, fastest first, written
// into clasifg of Informe.mdb. Emptying clasifg and writing the run's rows is
// one transaction: a failure leaves the table as it was. What each race needs
// of its rows (prize counts per member, the fastest speed per group) is worked
// out once per race in memory, and the members and clubs once per run.

#include "platform/Fwd.h"
#include "races/classification/GenerarClasifg.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class ProgramState;

namespace clasificacion {

// What the run takes from the configuration and the championship settings.
struct AjustesClasifg {
    int ano = 0;       // confano as a number
    bool utm = true;   // confutm: UTM release points, else Lambert
    QString zczs;      // where a member's zone comes from
    QString comunidad; // the region's name
    QString fede;      // confnosist, the installation owner
    QString asterisco; // qani: "S" hides the rings' last digits
};
AjustesClasifg ajustesClasifg(const ProgramState& s);

// One row of the race list: its code, its name and its tick.
struct FilaListaClasifg {
    QString codigo;
    QString nombre;
    bool marcada = false;
};

// What the progress frame shows at each step of the run.
struct AvanceClasifg {
    int fila = -1;                     // the list row being walked, which becomes selected
    QString marco;                     // the frame's caption
    int filas = 0, filasMax = 0;       // list rows walked, of the list's rows + 1
    int llegadas = 0, llegadasMax = 0; // the race's arrivals read; 0 max: no race yet
    bool terminado = false;            // the walk is over: the frame hides
};
using ProgresoClasifg = std::function<void(const AvanceClasifg&)>;

struct ResultadoClasifg {
    QString error; // empty when clasifg holds the run's rows
    qint32 filas = 0;
    // Per race, the arrivals of the first row form left out for having no
    // arrival day (they still count towards the classified count).
    struct SinDia {
        QString codigo;
        qint32 filas = 0;
    };
    std::vector<SinDia> sinDia;
    QString codigo;    // the last list row walked
    qint32 sector = 0; // the sector of the last race reported (0: none)
    bool ok() const { return error.isEmpty(); }
    // The closing notice, empty when no row was left out.
    QString aviso() const;
};

// The header of race `codigo` from its race row and all its rows: `wcodig`
// always; the summary, the race values and the coordinates only when the race
// has rows (else `c` keeps what it held); the club name (empty without rows)
// and the title always. Returns whether the race has rows.
bool CabeceraClasifg(db::Database& pal, const QString& codigo, const AjustesClasifg& a,
                     CabeceraCarrera& c);

// Empties clasifg and writes the rows of every ticked race of `lista`, walking
// it from its first row down.
ResultadoClasifg GenerarClasifg(db::Database& pal, db::Database& informe,
                                const std::vector<FilaListaClasifg>& lista, const AjustesClasifg& a,
                                const ProgresoClasifg& progreso = {});

// Appends the rows of race `codigo` to clasifg (nothing is emptied), on a
// header `c` computed before and the race's sector `sector`.
ResultadoClasifg GenerarClasifgConcurso(db::Database& pal, db::Database& informe,
                                        const CabeceraCarrera& c, const QString& codigo,
                                        qint32 sector, const AjustesClasifg& a);

// The run on the working season and the program's Informe.mdb; its error, or
// its closing notice, is shown. ClaveSeleccionada, NSectorConcurso and
// CocienteConcurso are left as the run leaves them.
ResultadoClasifg GenerarClasifg(ProgramState& s, const std::vector<FilaListaClasifg>& lista,
                                const ProgresoClasifg& progreso = {});
// The same for the ticked races' codes alone.
ResultadoClasifg GenerarClasifg(ProgramState& s, const QStringList& codigos);

} // namespace clasificacion
