#include "Ventanas.h"
#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "app/ProgramFolder.h"
#include "app/dbadmin/SchemaPass.h"
#include "core/Iconos.h"
#include "core/ProgramState.h"
#include "platform/sys/QProcessLauncher.h"
#include "platform/ui/Application.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtWindowOpener.h"
#include "platform/ui/StatusText.h"
#include "platform/ui/Translations.h"
#include "platform/vb/Clock.h"

#include <QLocale>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    ui::Application app(argc, argv);
    QApplication::setApplicationName(u"Tirsel"_s);
    QApplication::setWindowIcon(core::iconoPrograma());
    QApplication::setOrganizationName(u"Tirsel"_s);
    QApplication::setApplicationVersion(QStringLiteral(TIRSEL_VERSION));
    // One locale for the whole program, whatever the machine says.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The standard dialogs (file chooser, colour and font pickers) in Spanish.
    ui::installSpanishQtTranslations();

    const QString folder = app::resolveProgramFolder(
        QApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    // A save the last run was killed in leaves nothing behind.
    app::removeCutShortWrites(folder);

    vb::SystemClock clock;
    ui::QtDialogs dialogs;
    ui::QtWindowOpener windows;
    // The last net under the windows' guards: an error that gets past them is
    // shown, written to the log in the per-user folder, and the program goes on.
    app.setDialogs(&dialogs);
    app.setLogFile(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                   u"/tirsel.log"_s);
    windows.setDialogs(&dialogs);
    sys::QProcessLauncher processes;
    ui::StatusText status;
    Services services;
    services.clock = &clock;
    services.dialogs = &dialogs;
    services.windows = &windows;
    services.processes = &processes;
    services.status = &status;
    ProgramState state(folder, services);
    // A start on database files no one has changed since the last run does
    // not open them for the start-up's upgrades.
    dbadmin::keepPassStampsIn(
        state, QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/pasadas.txt"_s);
    // The arguments as one text: a listing named there is turned into a PDF
    // when the PDF window opens.
    state.textoPdf.LineaComandos = QApplication::arguments().mid(1).join(u' ');

    app::CatalogoVentanas ventanas;
    registrarVentanas(ventanas);

    // Windows open windows of other areas by name through the same catalogue.
    windows.setMaker([&](const QString& nombre, QWidget* parent) {
        return ventanas.crear(nombre, state, parent);
    });

    // The main window registers its own status panel and tracks itself.
    app::DOREdodavi window(state, ventanas);
    window.cargar();
    window.show();
    // The first activation once the event loop runs, so a third wrong
    // password can close the window and end the program.
    QTimer::singleShot(0, &window, [&window] { window.activar(); });
    const int code = QApplication::exec();
    app.setDialogs(nullptr);
    windows.closeAll();
    status.setPanel({});
    return code;
}
