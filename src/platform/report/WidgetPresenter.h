#pragma once

#include "platform/report/Presenter.h"

class QWidget;

namespace ui {
class Dialogs;
}

namespace report {

// The program's presenter: the preview opens maximised and stays open beside
// the window that printed (as the old preview did); printing goes to the
// default printer without asking.
class WidgetPresenter final : public Presenter {
public:
    explicit WidgetPresenter(ui::Dialogs& dialogs, QWidget* parent = nullptr)
        : dialogs_(dialogs), parent_(parent) {}

    void preview(const Document& document) override;
    void print(const Document& document) override;

private:
    ui::Dialogs& dialogs_;
    QWidget* parent_;
};

} // namespace report
