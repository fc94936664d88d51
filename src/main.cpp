#include "app/PlaceholderMainWindow.h"
#include "app/ProgramFolder.h"
#include "app/ProgramState.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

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
    Services services;
    services.clock = &clock;
    ProgramState state(folder, services);

    PlaceholderMainWindow window(state);
    window.show();
    return QApplication::exec();
}
