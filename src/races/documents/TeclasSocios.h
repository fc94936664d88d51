#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QDialog;
class QKeyEvent;
class QLineEdit;

namespace listas {
class BarraNumerada;
}
namespace ui {
class Dialogs;
class ListView;
} // namespace ui

namespace documentos {

// The focus and keys of a race document window: a member list over the
// selected member's pigeons, a box checked when it is left, and the Ctrl keys
// of its legend. Made a child of the window, it filters the application's
// events for that window, each under the guard.
class TeclasSocios : public QObject {
public:
    struct Partes {
        QDialog* ventana = nullptr;
        ui::Dialogs* dialogs = nullptr;
        listas::BarraNumerada* barra = nullptr;
        ui::ListView* socios = nullptr;
        ui::ListView* palomas = nullptr;
        // Left by its own window's focus: `comprobar` false takes the focus
        // back into it once the focus has settled where it was going.
        QLineEdit* comprobada = nullptr;
        std::function<bool()> comprobar;
        // Entered by its own window's focus.
        std::function<void()> alEntrarEnSocios;
        // Ctrl with each key triggers the toolbar's action of that number
        // when it is enabled; Ctrl+S closes the window.
        std::vector<std::pair<int, int>> teclas;
        // Enter in the pigeon list.
        std::function<void()> trasPalomas;
        // The window's own keys, before the lists': whether the key was taken,
        // nothing when the key is not the window's.
        std::function<std::optional<bool>(QObject*, QKeyEvent*)> propias = {};
    };

    explicit TeclasSocios(Partes partes);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool filtrar(QObject* o, QEvent* e);

    Partes p_;
    QPointer<QWidget> retener_; // the box the focus goes back to after a refusal
};

} // namespace documentos
