#include "platform/report/PreviewWindow.h"
#include "platform/report/WidgetPresenter.h"
#include "platform/ui/Dialogs.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers the save chooser with a fixed path and records the messages.
class SaveDialogs final : public ui::Dialogs {
public:
    ui::Answer message(const QString& text, ui::Buttons, ui::Icon, const QString& title) override {
        messages << title + u": "_s + text;
        return ui::Answer::Ok;
    }
    QString input(const QString&, const QString&, const QString&, bool) override {
        ADD_FAILURE() << "input box";
        return {};
    }
    QString openFile(const QString&, const QString&, const QString&) override {
        ADD_FAILURE() << "open chooser";
        return {};
    }
    QString saveFile(const QString&, const QString& filter, const QString& folder,
                     const QString& defaultName) override {
        filters << filter;
        folders << folder;
        names << defaultName;
        if (behind) {
            // The chooser closing hands the focus to the window under the preview.
            behind->activateWindow();
        }
        return savePath;
    }
    QString savePath;
    QWidget* behind = nullptr;
    QStringList messages, filters, folders, names;
};

report::Document threePages() {
    report::Document doc;
    doc.templateName = u"clasifgen14.rpt"_s;
    doc.windowTitle = u"Informe generado: - "_s;
    for (int p = 1; p <= 3; ++p) {
        doc.pages.append(
            report::Page{{report::TextItem{10, 10, 100, 5, u"Página de prueba %1"_s.arg(p)}}, {}});
    }
    return doc;
}

class PreviewWindowTest : public testenv::ProgramTest {
protected:
    SaveDialogs dialogs_;
};

TEST_F(PreviewWindowTest, ShowsEveryPageUnderThePrintsTitle) {
    report::PreviewWindow window(threePages(), dialogs_);
    EXPECT_EQ(window.windowTitle(), u"Informe generado: - "_s);
    EXPECT_EQ(window.pageCount(), 3);
    window.showPage(3);
    EXPECT_EQ(window.currentPage(), 3);
    window.showPage(9);
    EXPECT_EQ(window.currentPage(), 3);
    window.showPage(0);
    EXPECT_EQ(window.currentPage(), 1);
}

TEST_F(PreviewWindowTest, ReportsEachPageAsItFirstDrawsIt) {
    QList<std::pair<qsizetype, qsizetype>> pages;
    report::PreviewWindow window(threePages(), dialogs_, nullptr, [&](qsizetype p, qsizetype n) {
        pages.append({p, n});
    });
    EXPECT_EQ(pages, (QList<std::pair<qsizetype, qsizetype>>{{1, 3}, {2, 3}, {3, 3}}));
    // A later redraw (the window shown, zoomed) is silent: the progress is gone by then.
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(pages.size(), 3);

    // The program's presenter keeps its progress dialog only while it works.
    const auto progressDialogs = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            n += w->objectName() == u"ProgresoInforme"_s;
        }
        return n;
    };
    report::WidgetPresenter presenter(dialogs_);
    presenter.working(1000);
    presenter.working(2000);
    EXPECT_EQ(progressDialogs(), 1);
    presenter.finished();
    EXPECT_EQ(progressDialogs(), 0);
}

TEST_F(PreviewWindowTest, SavesThePagesAsPdfWhereTheUserSays) {
    dialogs_.savePath = programFolder() + u"/copia.pdf"_s;
    report::PreviewWindow window(threePages(), dialogs_);
    window.saveAsPdf();
    EXPECT_EQ(dialogs_.filters, QStringList{u"PDF (*.pdf)|*.pdf"_s});
    EXPECT_EQ(dialogs_.names, QStringList{u"clasifgen14.pdf"_s});
    // Among the user's documents, not in the program's folder.
    EXPECT_EQ(dialogs_.folders,
              QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    EXPECT_FALSE(dialogs_.folders.value(0).isEmpty());
    EXPECT_EQ(dialogs_.messages,
              QStringList{u"Aviso: EL Archivo "_s + dialogs_.savePath + u" ha sido Grabado"_s});
    QFile pdf(dialogs_.savePath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(PreviewWindowTest, CancelledSaveWritesNothing) {
    report::PreviewWindow window(threePages(), dialogs_);
    window.saveAsPdf();
    EXPECT_TRUE(dialogs_.messages.isEmpty());
}

// Saved or not, the preview is in front of the window it was printed from.
TEST_F(PreviewWindowTest, ThePreviewStaysInFrontAfterSaving) {
    QWidget owner;
    owner.show();
    report::PreviewWindow window(threePages(), dialogs_, &owner);
    window.show();
    window.activateWindow();
    dialogs_.behind = &owner;
    for (const QString& path : QStringList{QString(), programFolder() + u"/copia.pdf"_s}) {
        dialogs_.savePath = path;
        window.saveAsPdf();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &window) << path.toStdString();
    }
}

TEST_F(PreviewWindowTest, PresenterOpensTheWindowMaximisedAndLeavesItOpen) {
    report::WidgetPresenter presenter(dialogs_);
    presenter.preview(threePages());
    QPointer<report::PreviewWindow> window;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* p = qobject_cast<report::PreviewWindow*>(w); p && p->isVisible()) {
            window = p;
        }
    }
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->pageCount(), 3);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

} // namespace
