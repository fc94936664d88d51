#pragma once

// Starting a clock maker's program (the Mega program, the TipesCom program)
// by the Windows path the program keeps for it.

#include <QString>

namespace fs {
class PathResolver;
}
namespace sys {
class ProcessLauncher;
}

namespace vendor {

enum class Arranque {
    Iniciado,
    NoEncontrado, // an empty path, or no program there
    Fallido,      // there, but it did not start
};

// Starts the program at `ruta` ("C:\MegaPPT\MegaPPT.exe") without waiting for it.
Arranque iniciarPrograma(sys::ProcessLauncher& procesos, const fs::PathResolver& rutas,
                         const QString& ruta);

} // namespace vendor
