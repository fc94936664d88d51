#pragma once

#include <QObject>

class QWidget;

namespace ui {

class Dialogs;

// Whether the user typed, chose or ticked anything in a window since the
// last reset(), or filled a box through an F1 lookup (FormBehaviour): what
// filling the controls from code does is no change. Every
// way out of a window that would lose typing asks through discardAsked().
class ChangeWatch : public QObject {
    Q_OBJECT
public:
    // Watches the text boxes, combo boxes and check/option buttons `window`
    // holds now, and its lookups when FormBehaviour is installed on it;
    // watch() again after adding controls.
    explicit ChangeWatch(QWidget* window);

    void watch();
    bool changed() const { return changed_; }
    void reset() { changed_ = false; }
    // True when nothing changed, or when the user agrees to leave without
    // storing ("¿Desea salir sin guardar los cambios?", Sí/No); then the
    // changes are forgotten.
    bool mayDiscard(Dialogs& dialogs);

private:
    void mark() { changed_ = true; }

    QWidget* window_;
    bool changed_ = false;
};

} // namespace ui
