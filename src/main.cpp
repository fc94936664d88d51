#include "app/PlaceholderMainWindow.h"
#include "app/ProgramFolder.h"
#include "app/ProgramState.h"
#include "platform/sys/QProcessLauncher.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtWindowOpener.h"
#include "platform/ui/StatusText.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QStatusBar>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Tirsel"_s);
    QApplication::setOrganizationName(u"Tirsel"_s);
    QApplication::setApplicationVersion(QStringLiteral(TIRSEL_VERSION));
    // One locale for the whole program, whatever the machine says.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    const QString folder = app::resolveProgramFolder(
        QApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));

    vb::SystemClock clock;
    ui::QtDialogs dialogs;
    ui::QtWindowOpener windows;
    sys::QProcessLauncher processes;
    ui::StatusText status;
    Services services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.windows = &windows;
    services.processes = &processes;
    services.status = &status;
    ProgramState state(folder, services);

    PlaceholderMainWindow window(state);
    status.setPanel([&window](const QString& text) { window.statusBar()->showMessage(text); });
    windows.track(&window);
    window.show();
    const int code = QApplication::exec();
    windows.closeAll();
    status.setPanel({});
    return code;
}
