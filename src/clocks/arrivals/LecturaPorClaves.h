#pragma once

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace llegadas {

// A key as the database compares texts: letter case and trailing blanks aside.
QString clave(const QString& t);

// The rows of `consulta` for these keys, a few hundred keys per query:
// `consulta` is given the marks of one batch ("?,?,?") for its "in (...)",
// the batch its parameters; each row read goes to `fila`.
void leerPorTandas(db::Database& base, const QStringList& claves,
                   const std::function<QString(const QString& marcas)>& consulta,
                   const std::function<void(db::Reader& fila)>& fila);

} // namespace llegadas
