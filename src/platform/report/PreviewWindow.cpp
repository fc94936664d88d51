#include "platform/report/PreviewWindow.h"

#include "platform/report/PdfOutput.h"
#include "platform/report/PrintedDocument.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace report {

PreviewWindow::PreviewWindow(Document document, ui::Dialogs& dialogs, QWidget* parent,
                             std::function<void(qsizetype, qsizetype)> page)
    : QDialog(parent), document_(std::move(document)), dialogs_(dialogs),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), page_(std::move(page)) {
    setObjectName(u"PreviewWindow"_s);
    setWindowTitle(document_.windowTitle);
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    preparePrinter(*printer_, document_);

    auto* bar = new QToolBar(this);
    bar->setObjectName(u"Toolbar1"_s);
    auto add = [&](const QString& name, const QString& text, auto slot) {
        QAction* a = bar->addAction(text, this, slot);
        a->setObjectName(name);
        return a;
    };
    add(u"Imprimir"_s, u"&Imprimir"_s, [this] { printPages(); });
    add(u"GuardarPdf"_s, u"&Guardar PDF"_s, [this] { saveAsPdf(); });
    bar->addSeparator();
    add(u"Primera"_s, u"|<"_s, [this] { showPage(1); });
    add(u"Anterior"_s, u"<"_s, [this] { showPage(currentPage() - 1); });
    pageLabel_ = new QLabel(bar);
    pageLabel_->setObjectName(u"Pagina"_s);
    bar->addWidget(pageLabel_);
    add(u"Siguiente"_s, u">"_s, [this] { showPage(currentPage() + 1); });
    add(u"Ultima"_s, u">|"_s, [this] { showPage(pageCount()); });
    bar->addSeparator();
    add(u"Ampliar"_s, u"+"_s, [this] { view_->zoomIn(); });
    add(u"Reducir"_s, u"-"_s, [this] { view_->zoomOut(); });
    add(u"AjustarAncho"_s, u"Ancho de página"_s, [this] { view_->fitToWidth(); });
    add(u"PaginaEntera"_s, u"Página entera"_s, [this] { view_->fitInView(); });
    bar->addSeparator();
    add(u"Salir"_s, u"&Salir"_s, [this] { close(); });

    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName(u"Vista"_s);
    connect(view_, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { printDocument(*printer, document_, page_); });
    connect(view_, &QPrintPreviewWidget::previewChanged, this, [this] { updatePageLabel(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(view_, 1);
    view_->fitToWidth();
    view_->updatePreview();
    page_ = {};
    updatePageLabel();
}

PreviewWindow::~PreviewWindow() = default;

int PreviewWindow::pageCount() const {
    return view_->pageCount();
}
int PreviewWindow::currentPage() const {
    return view_->currentPage();
}

void PreviewWindow::showPage(int n) {
    view_->setCurrentPage(qBound(1, n, qMax(1, pageCount())));
    updatePageLabel();
}

void PreviewWindow::updatePageLabel() {
    pageLabel_->setText(u"  Página "_s + QString::number(currentPage()) + u" de "_s +
                        QString::number(pageCount()) + u"  "_s);
}

void PreviewWindow::printPages() {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document_);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        printDocument(printer, document_);
    }
}

void PreviewWindow::saveAsPdf() {
    // The file dialog and the notice hand the focus back to the window under
    // the preview: the preview comes back in front whatever was chosen.
    const auto front = qScopeGuard([this] {
        raise();
        activateWindow();
    });
    // Offered among the user's own documents, never in the program's folder.
    const QString path =
        dialogs_.saveFile(u"Guardar informe"_s, u"PDF (*.pdf)|*.pdf"_s,
                          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                          document_.templateName.section(u'.', 0, 0) + u".pdf"_s);
    if (path.isEmpty()) {
        return;
    }
    try {
        writePdf(document_, path);
        dialogs_.aviso(u"EL Archivo "_s + path + u" ha sido Grabado"_s);
    } catch (const ReportError& e) {
        dialogs_.message(e.message(), ui::Buttons::Ok, ui::Icon::Exclamation, u"Atención"_s);
    }
}

} // namespace report
