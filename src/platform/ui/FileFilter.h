#pragma once

#include <QString>

namespace ui {

// Turns the program's file filter, pairs of caption and patterns separated by
// "|" ("Texto (*.txt)|*.txt|Todos (*.*)|*.*"), into Qt's form
// ("Texto (*.txt *.TXT);;Todos (*)"). Files from the other platform often carry
// upper-case extensions, so each pattern also comes in lower and upper case
// (for file dialogs that match letter case).
QString qtFileFilter(const QString& programFilter);

} // namespace ui
