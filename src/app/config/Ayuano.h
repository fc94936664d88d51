#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include <QDialog>

class ProgramState;
class QListWidgetItem;

namespace config {

// "Año" (window Ayuaño): the seasons whose database is in Datos; the one
// chosen goes into the configuration window's working season box while that
// window is in edit mode.
class Ayuano : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Ayuano;
    explicit Ayuano(ProgramState& state, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* watched, QEvent* event);

private:
    void elegir(QListWidgetItem* entrada);

    ProgramState& state_;
    QListWidget* List1;
    QPushButton* Command1;
};

} // namespace config
