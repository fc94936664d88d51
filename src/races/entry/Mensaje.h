#pragma once

// A message the race data window shows for its logic, in the order given.

#include "platform/ui/Dialogs.h"

#include <QList>
#include <QString>

namespace entrada {

struct Mensaje {
    QString texto;
    ui::Icon icono = ui::Icon::None;
    QString titulo;      // empty: the program's own title
    bool pitido = false; // a beep before the box
    bool operator==(const Mensaje&) const = default;
};

inline Mensaje aviso(const QString& texto) {
    return {texto, ui::Icon::Information, QStringLiteral("Aviso"), false};
}

using Mensajes = QList<Mensaje>;

} // namespace entrada
