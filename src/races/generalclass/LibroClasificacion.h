#pragma once

// The classification as a workbook: the classification sheet a federation
// hands out ("Hoja1": the race header above, the table from row 15, an end
// mark with the date), and a new workbook that splits ring, arrival time and
// designation order into their parts and adds each pigeon's flight time.
// Numbers of the list go in as numbers with the list's decimals.

#include "platform/Fwd.h"
#include "races/generalclass/CabeceraMostrada.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace sheet {
class WorkbookWriter;
}

namespace clasifgeneral {

// What the classification window shows, as the workbooks read it.
struct ValoresLibro : CabeceraMostrada {
    QString Label1, Label18;
    bool nacionalRegional = false; // the list's layout
    std::vector<QStringList> filas;
    QDate hoy; // the end mark's date
};

// The classification sheet, "Hoja1".
void escribirHojaClasificacion(sheet::WorkbookWriter& libro, const ValoresLibro& v);

// Flight times (tireal) of a race's rows by ring, the first row in speed order.
QHash<QString, QVariant> tiemposVuelo(db::Database& pal, const QString& codigo);

// The new workbook, one sheet named after the race code; progreso(n) after row n.
void escribirLibroNuevo(sheet::WorkbookWriter& libro, const ValoresLibro& v,
                        const QHash<QString, QVariant>& tiempos,
                        const std::function<void(int)>& progreso = {});

// The names the save dialog proposes.
QString nombreHojaClasificacion(const QString& codigo);
QString nombreLibroNuevo(const QString& codigo);

} // namespace clasifgeneral
