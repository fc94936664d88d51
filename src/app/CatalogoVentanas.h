#pragma once

#include <QHash>
#include <QString>
#include <functional>

class ProgramState;
class QWidget;

namespace app {

// The windows the main window opens, by their names. The program registers
// each window once it exists; a name with no window yet gets a small window
// that names it and says it is not there yet.
class CatalogoVentanas {
public:
    using Fabrica = std::function<QWidget*(ProgramState& state, QWidget* parent)>;

    // Knows this area's own windows: the about box and the password change.
    CatalogoVentanas();

    void registrar(const QString& nombre, Fabrica fabrica);
    bool tiene(const QString& nombre) const { return fabricas_.contains(nombre); }
    // A new window `nombre` (a stand-in when none is registered); never null.
    QWidget* crear(const QString& nombre, ProgramState& state, QWidget* parent) const;

private:
    QHash<QString, Fabrica> fabricas_;
};

} // namespace app
