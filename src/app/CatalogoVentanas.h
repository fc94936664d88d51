#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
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
    // The window class `Ventana`, built as Ventana(state, parent): one line
    // per window where the program puts its windows together (main.cpp).
    template <class Ventana> void registrar(const QString& nombre) {
        registrar(nombre, [](ProgramState& state, QWidget* parent) -> QWidget* {
            return new Ventana(state, parent);
        });
    }
    // The same under the class's own name (its static `Nombre`).
    template <class Ventana> void registrar() { registrar<Ventana>(QString(Ventana::Nombre)); }
    bool tiene(const QString& nombre) const { return fabricas_.contains(nombre); }
    // The registered names, in name order.
    QStringList nombres() const;
    // A new window `nombre` (a stand-in when none is registered); never null.
    QWidget* crear(const QString& nombre, ProgramState& state, QWidget* parent) const;

private:
    QHash<QString, Fabrica> fabricas_;
};

} // namespace app
