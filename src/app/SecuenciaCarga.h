#pragma once

#include <QSize>
#include <QString>

class ProgramState;

namespace app {

// What the load sequence writes into the main window. The window implements
// it; tests use a recording one.
class MarcoPrincipal {
public:
    virtual ~MarcoPrincipal() = default;
    // The screen in pixels.
    virtual QSize pantalla() const = 0;
    virtual void ponerResolucion(const QString& text) = 0;
    virtual void ponerFondo(const QString& picturePath) = 0;
    virtual void ponerTitulo(const QString& caption) = 0;
};

// The main window's load sequence, run at load and again by every activation:
// screen resolution, paths and calendar year, the schema work on every
// database, installation settings, version, background picture, date
// separator, lookup flags, the configuration row and the working season, the
// shared databases and start-up recordsets, and the caption.
void ejecutarSecuenciaCarga(ProgramState& state, MarcoPrincipal& marco);

} // namespace app
