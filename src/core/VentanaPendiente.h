#pragma once

#include <QDialog>

namespace core {

// Stands for a window that is not built yet: it names the window, says so and
// does nothing else.
class VentanaPendiente : public QDialog {
    Q_OBJECT
public:
    explicit VentanaPendiente(const QString& nombre, QWidget* parent = nullptr);

    static QString aviso(const QString& nombre);
    // What it says when opened from a menu entry or a list: that entry, in
    // the user's words ("Etiquetas de Club"), instead of the window's name.
    void nombrarEntrada(const QString& entrada);
    static QString avisoEntrada(const QString& entrada);
};

} // namespace core
