#pragma once

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"
#include <QDialog>

class ProgramState;

namespace lookups {

// The simple club lookup of the clock registry windows and the Benzing pigeon
// import: one line per club, "code  name". The choice goes into the club box
// of the window that opened the lookup (FormOrigen) while that window's target
// flag is raised; every target flag is lowered when the window closes, by any
// way, so a flag left raised never writes into another window later.
class Ayuclub : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::Ayuclub;
    explicit Ayuclub(ProgramState& state, QWidget* parent = nullptr);

    QListWidget* lista() const { return List1; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // What eventFilter does, under the guard.
    bool filtrar(QObject* o, QEvent* e);
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void llenar(bool porCodigo, bool alAbrir);
    void buscar();
    // `conEnter`: the choice was asked for with Enter in the list.
    void elegir(bool conEnter);

    ProgramState& s;
    bool hayClubes_ = false;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};

} // namespace lookups
