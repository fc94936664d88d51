#pragma once

#include "app/Activacion.h"
#include "app/SecuenciaCarga.h"
#include "core/NombresVentanas.h"

#include <QHash>
#include <QMainWindow>
#include <functional>

class ProgramState;
class QAction;
class QMenu;
class QToolBar;

namespace app {

class BarraEstado;
class CatalogoVentanas;

// The main window: menus and toolbar that open every other window, the
// caption and the status bar. Its load sequence runs when it is created; its
// activation runs at start and after each window opened from it closes.
class DOREdodavi : public QMainWindow, public MarcoPrincipal {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::DOREdodavi;
    DOREdodavi(ProgramState& state, const CatalogoVentanas& ventanas, QWidget* parent = nullptr);
    ~DOREdodavi() override;

    // The load sequence, as at the window's load.
    void cargar();
    // One activation; nothing when one is already running. False when the
    // program is to end (third wrong password).
    bool activar();

    // The menu item or toolbar button of that key (nullptr when none).
    QAction* accion(const QString& key) const { return acciones_.value(key); }
    // Runs what the item or button does, as a click would (nothing when disabled).
    void pulsar(const QString& key);

    BarraEstado* barra() const { return barra_; }

    // MarcoPrincipal
    QSize pantalla() const override;
    void ponerResolucion(const QString& text) override;
    void ponerFondo(const QString& picturePath) override;
    void ponerTitulo(const QString& caption) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The size the window opens at: the one the user left it at, or, the
    // first time, as wide as its menus and toolbar buttons need.
    QSize tamanoInicial() const;
    void guardarTamano();
    void construirMenus();
    void construirBarra();
    QAction* nueva(const QString& key, const QString& caption, QObject* owner);
    QMenu* submenu(QMenu* parent, const QString& key, const QString& caption);
    void separador(QMenu* menu, const QString& key);
    void ejecutar(const QString& key);

    void abrirSinFallo(const QString& nombre, const std::function<void()>& abrir);
    void abrirModal(const QString& nombre);
    void abrirNoModal(const QString& nombre);
    void salirConPregunta();
    void salirConCopia();
    void campeonatos();
    void conversor();
    void ayuda();

    ProgramState& state_;
    const CatalogoVentanas& ventanas_;
    Activacion activacion_;
    BarraEstado* barra_;
    class Fondo;
    Fondo* fondo_;
    QToolBar* Toolbar1;
    QHash<QString, QAction*> acciones_;
    bool cerrando_ = false;
};

} // namespace app
