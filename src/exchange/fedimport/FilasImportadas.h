#pragma once

// The rows an import writes: read and checked whole first, then written in
// one transaction, a text too long for its column refusing the file by its
// line.

#include "exchange/fedimport/ImportarSocios.h"

#include <QVariantList>

#include <functional>
#include <optional>

namespace text {
class RecordError;
}

namespace fedimport {

// One row to write: its columns and values, and the line they came from.
struct Fila {
    qsizetype linea = 0;
    QString clave;
    QStringList campos;
    QVariantList valores;
    void poner(const QString& campo, const QVariant& valor) {
        campos.append(campo);
        valores.append(valor);
    }
};

// Adds the row to `tabla`, or changes the row `rowid`; a too long text is a
// text::RecordError naming the row's line. Returns the row's rowid.
qint64 escribirFila(db::Database& pal, const QString& tabla, const Fila& f,
                    std::optional<qint64> rowid);

// Runs `escribir` in one transaction: a text::RecordError rolls it back and
// leaves the refusal naming the file and line in `r`, with nothing counted.
void enTransaccion(db::Database& pal, const QString& ruta, ResultadoSocios& r,
                   const std::function<void()>& escribir);

} // namespace fedimport
