#pragma once

// What closing the race data window does to its race.

#include <QString>

class ProgramState;

namespace entrada {

// Classifies the race whose code stands in the race code box, with the
// window's championship class; a code that names no race classifies nothing.
// Either way ConcursoReloj takes the code. Returns the error to show when the
// classification failed; empty otherwise.
QString clasificarAlCerrar(ProgramState& state, const QString& codigo, const QString& mcampto);

} // namespace entrada
