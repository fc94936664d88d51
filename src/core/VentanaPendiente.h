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
};

} // namespace core
