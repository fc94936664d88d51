#pragma once

#include <QString>
#include <QStringList>

namespace listas {

// The rows of a list read as they are shown: only what finds a row is held.
class FilasLeidas {
public:
    virtual ~FilasLeidas() = default;
    virtual int cuantas() const = 0;
    // The columns of row `i` (from 0), its key first; empty when it cannot be read.
    virtual QStringList fila(int i) const = 0;
    // The first row whose key is `clave`, letter case aside; -1 when none.
    virtual int buscar(const QString& clave) const = 0;
    // Leaves row `i` out (its record was deleted).
    virtual void quitar(int i) = 0;
};

} // namespace listas
