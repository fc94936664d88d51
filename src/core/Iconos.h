#pragma once

#include <QIcon>
#include <QString>

// The pictures of the toolbars, from the icon set compiled into the program
// (resources/icons), so they look the same on every desktop.
namespace core {

// The picture of a toolbar action: by the main window's button key ("bot1",
// "boton15") or by the action's caption ("Consultar", "2 Alta", "Grabar uno
// nuevo": the whole caption, then its first word, digits aside). An empty
// icon when the table names none. A disabled button shows it greyed.
QIcon iconoAccion(const QString& claveOTexto);

// The program's own icon (title bar, task bar).
QIcon iconoPrograma();

} // namespace core
