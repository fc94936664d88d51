#include "platform/report/WidgetPresenter.h"

#include "platform/report/PreviewWindow.h"
#include "platform/report/PrintedDocument.h"
#include "platform/report/ReportError.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// Pages of a preview or a print: the progress dialog's text.
QString pageText(qsizetype page, qsizetype pages) {
    return u"Preparando la página "_s + QString::number(page) + u" de "_s + QString::number(pages);
}

} // namespace

WidgetPresenter::WidgetPresenter(ui::Dialogs& dialogs, QWidget* parent)
    : dialogs_(dialogs), parent_(parent) {}

WidgetPresenter::~WidgetPresenter() = default;

void WidgetPresenter::preview(const Document& document) {
    auto* window = new PreviewWindow(document, dialogs_, parent_, [this](qsizetype p, qsizetype n) {
        showProgress(pageText(p, n), p, n);
    });
    window->setAttribute(Qt::WA_DeleteOnClose);
    progress_.reset();
    window->showMaximized();
}

void WidgetPresenter::print(const Document& document) {
    // Without a printer QPrinter quietly writes nowhere; say so instead.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        throw ReportError(ReportError::Kind::Output, u"No hay ninguna impresora instalada"_s);
    }
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, document);
    printDocument(printer, document,
                  [this](qsizetype p, qsizetype n) { showProgress(pageText(p, n), p, n); });
    progress_.reset();
}

void WidgetPresenter::working(qint64 rows) {
    showProgress(u"Preparando el informe: "_s + QString::number(rows) + u" líneas leídas"_s, 0, 0);
}

void WidgetPresenter::finished() {
    progress_.reset();
}

void WidgetPresenter::showProgress(const QString& text, qint64 value, qint64 maximum) {
    if (!progress_) {
        // Shown only when the work lasts: a small print never flashes it.
        progress_ = std::make_unique<QProgressDialog>(parent_);
        progress_->setObjectName(u"ProgresoInforme"_s);
        progress_->setWindowTitle(u"Informe"_s);
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setCancelButton(nullptr);
        progress_->setMinimumDuration(400);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        sinceRepaint_.start();
    }
    progress_->setLabelText(text);
    progress_->setRange(0, int(maximum));
    progress_->setValue(int(value));
    // Let it appear and paint now and then, without taking the user's keys
    // or clicks in the middle of the work.
    if (sinceRepaint_.elapsed() >= 100) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceRepaint_.restart();
    }
}

} // namespace report
