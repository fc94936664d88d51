#pragma once

// The rings of a second race listed with whether the first race has them
// too, and under which member. Only reads.

#include "core/NombresVentanas.h"
#include "platform/ui/WidgetsFwd.h"

#include <QDialog>

class ProgramState;

namespace utilities {

class QuitaPR : public QDialog {
    Q_OBJECT
public:
    static constexpr QLatin1String Nombre = core::ventanas::QuitaPR;
    explicit QuitaPR(ProgramState& state, QWidget* parent = nullptr);

    // "Ver": the comparison.
    void Command1_Click();

private:
    bool eventFilter(QObject* o, QEvent* e) override;
    void buscar(QLineEdit* codigo, QLineEdit* nombre, bool& hallado);
    void abrirAyuda(QLineEdit* caja);

    ProgramState& s;
    bool primero_ = false; // the race box holds a race found
    bool segundo_ = false;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr,
              *Text5 = nullptr;
    ui::ListView* ListView1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr;
};

} // namespace utilities
