#pragma once

// Small workbooks written by the tests: a sheet's cells by address.

#include "platform/sheet/CellAddress.h"
#include "platform/sheet/WorkbookWriter.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace libros {

using Celdas = QList<QPair<QString, QVariant>>;

inline void escribirLibro(const QString& ruta, const Celdas& celdas,
                          const QString& hoja = QStringLiteral("Hoja1")) {
    sheet::WorkbookWriter libro;
    sheet::SheetWriter& h = libro.addSheet(hoja);
    for (const auto& [celda, valor] : celdas)
        h.setValue(sheet::cellAt(celda), valor);
    libro.save(ruta);
}

} // namespace libros
