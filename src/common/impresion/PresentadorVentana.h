#pragma once

// Where a window's prints go: the program's report presenter when it has one,
// else a preview opened beside the window.

#include <memory>

class ProgramState;
class QWidget;
namespace report {
class Presenter;
class WidgetPresenter;
} // namespace report

namespace impresion {

class PresentadorVentana {
public:
    PresentadorVentana(ProgramState& s, QWidget* ventana);
    ~PresentadorVentana();
    PresentadorVentana(const PresentadorVentana&) = delete;
    PresentadorVentana& operator=(const PresentadorVentana&) = delete;

    report::Presenter& operator*() const { return *presentador_; }

private:
    std::unique_ptr<report::WidgetPresenter> propio_;
    report::Presenter* presentador_ = nullptr;
};

} // namespace impresion
