#pragma once

#include "platform/db/Recordset.h"

#include <QDialog>
#include <QString>
#include <functional>

class ProgramState;
class QHBoxLayout;
class QPushButton;
namespace ui {
class ChangeWatch;
}

namespace listas {

// How a record window is opened: to consult a row, to modify it, or to add
// the row of a new code.
enum class Modo { Consulta, Modificar, Alta };

// The record window of a maintenance list: one row, in the mode and with the
// key the list hands it (abrir). It loads the row, locks every box in consult
// mode, owns "Aceptar", "Cancelar" and "Salir", asks before leaving with
// unsaved typing, stores through the area's logic and signals the store, so
// the list refills and selects again. A database error is shown once.
//
// A window builds its boxes in its constructor, with `botonera()` for the
// three buttons, and gives its own rules in cargar, validar and guardar.
class VentanaRegistro : public QDialog {
    Q_OBJECT
public:
    // Sets the mode and the key (the new code in add mode), loads the row and,
    // in consult mode, locks every box. Called once, before the window shows.
    // False when the row could not be loaded: the error was shown and the
    // window is not to be shown half-filled.
    bool abrir(Modo modo, const QString& clave);

    Modo modo() const { return modo_; }
    bool consulta() const { return modo_ == Modo::Consulta; }
    bool alta() const { return modo_ == Modo::Alta; }
    // The row's code as the list gave it.
    const QString& clave() const { return clave_; }
    // Something was typed, chosen or ticked since the row was loaded.
    bool hayCambios() const;

signals:
    // The row was stored: the list refills and selects its row again.
    void guardado();
    // The list is to refill without a store (a window's own way out that asks it).
    void refrescar();

protected:
    // `nombre`: the window's name; `estado`: its status bar text.
    VentanaRegistro(ProgramState& state, const QString& nombre, const QString& estado,
                    QWidget* parent);

    // Fills the boxes: the row of clave() (Consulta, Modificar) or the new code
    // and the initial values (Alta). An error is shown and the window does not open.
    virtual void cargar() = 0;
    // The message that refuses the store, or empty when the boxes can be stored.
    virtual QString validar() { return {}; }
    // Stores the boxes through the area's logic; a db::Error leaves nothing
    // stored and the window open.
    virtual void guardar() = 0;
    // The row cargar showed, kept open until the store: guardar edits this very
    // row, so a change another copy of the program made to it after it was
    // shown is refused (the database's 3197, shown with the typing kept)
    // instead of being overwritten. Not kept in add mode.
    void conservarFila(db::Recordset fila) { fila_ = std::move(fila); }
    // The kept row, or nullptr when none was kept (add mode, or not found).
    db::Recordset* filaCargada() { return fila_.isOpen() ? &fila_ : nullptr; }

    // Consult mode: every box read-only, every choice disabled. A window with
    // more to lock adds it after calling this.
    virtual void bloquear();

    // "Aceptar" (Command1), "Cancelar" (Command2) and "Salir" (Command3), in a row.
    QHBoxLayout* botonera();
    // Shows or hides "Aceptar" and "Cancelar"; they never show in consult mode.
    void mostrarAceptar(bool si);
    // Validates, stores, signals guardado and closes; in consult mode nothing.
    void aceptar();
    // The typing so far is given up (a window's own "Cancelar" that stays open):
    // leaving no longer asks.
    void olvidarCambios();
    // Every way out without storing ("Cancelar", "Salir", Escape, Ctrl+S, the
    // close box) comes here: asks first when something was typed.
    void reject() override;

    void keyPressEvent(QKeyEvent* e) override;
    // The window's boxes' keys and focus changes are user actions: eventFilter
    // runs filtrar under the guard. A window filters through filtrar and ends
    // with the base's.
    bool eventFilter(QObject* o, QEvent* e) override;
    virtual bool filtrar(QObject* o, QEvent* e);

    // Runs a user action of the window under the guard (ui::guard): an error
    // is shown once and the window keeps its typing. True when it ran to its end.
    bool proteger(const std::function<void()>& accion);

    ProgramState& s;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

private:
    Modo modo_ = Modo::Consulta;
    QString clave_;
    ui::ChangeWatch* cambios_ = nullptr;
    db::Recordset fila_;
    bool guardando_ = false;
};

} // namespace listas
