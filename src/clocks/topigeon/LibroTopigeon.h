#pragma once

// The vendor's two workbooks of a race: the basketing workbook (title
// "Basketing_...") and the final workbook with the clocked times (title
// "Final_..."). The member's rows, those whose column B holds his clock
// licence, become rows of the Topigeon list.

#include "clocks/topigeon/ServicioTopigeon.h"

#include <QList>
#include <QString>

namespace topigeon {

// The message when the file's title is not of the kind chosen ("Enceste"
// the basketing workbook, else the final one); empty when it is.
QString comprobarTipoLibro(const QString& titulo, bool enceste);

struct LecturaLibro {
    QList<FilaTopigeon> filas;
    QString error; // the file that could not be read, or the row, named
};

// `ruta` the file, `titulo` its name without the folder (the sheet is named
// as the title up to its first "."), `licencia` the member's clock licence.
LecturaLibro leerLibroTopigeon(const QString& ruta, const QString& titulo, bool enceste,
                               const QString& licencia);

} // namespace topigeon
