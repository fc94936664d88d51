#pragma once

#include "platform/report/Presenter.h"

#include <QElapsedTimer>
#include <memory>

class QProgressDialog;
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
    explicit WidgetPresenter(ui::Dialogs& dialogs, QWidget* parent = nullptr);

    ~WidgetPresenter() override;

    void preview(const Document& document) override;
    void print(const Document& document) override;
    // A big print shows a progress dialog: rows read while the report is
    // laid out, then the pages as the preview or the printer draws them.
    void working(qint64 rows) override;
    void finished() override;

private:
    void showProgress(const QString& text, qint64 value, qint64 maximum);

    ui::Dialogs& dialogs_;
    QWidget* parent_;
    std::unique_ptr<QProgressDialog> progress_;
    QElapsedTimer sinceRepaint_;
};

} // namespace report
