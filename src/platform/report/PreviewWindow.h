#pragma once

#include "platform/report/PageModel.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPrinter;
class QPrintPreviewWidget;
class QLabel;

namespace ui {
class Dialogs;
}

namespace report {

// The report's preview: its pages as they will print, with buttons to print
// them, save them as a PDF file, move between pages and zoom. Titled with the
// window title the print passed.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // `page` hears each page as the preview first draws it (1-based, with the
    // number of pages); later redraws are silent.
    PreviewWindow(Document document, ui::Dialogs& dialogs, QWidget* parent = nullptr,
                  std::function<void(qsizetype, qsizetype)> page = {});
    ~PreviewWindow() override;

    const Document& document() const { return document_; }
    int pageCount() const;
    int currentPage() const;

    void printPages();    // "Imprimir": the print dialog, then the printer
    void saveAsPdf();     // "Guardar PDF": asks for the file, then writes it
    void showPage(int n); // 1-based

private:
    void updatePageLabel();

    Document document_;
    ui::Dialogs& dialogs_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    std::function<void(qsizetype, qsizetype)> page_;
};

} // namespace report
