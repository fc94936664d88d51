#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "app/ProgramFolder.h"
#include "app/ProgramState.h"
#include "app/config/ConfCamptos.h"
#include "app/config/Configuracion.h"
#include "app/config/PLicenc.h"
#include "app/config/puertos.h"
#include "app/dbadmin/CierreAno.h"
#include "app/dbadmin/Copseg.h"
#include "common/coordinates/GeoLamb.h"
#include "common/coordinates/lamutm.h"
#include "masterdata/clubs/Club1.h"
#include "masterdata/federations/Feder1.h"
#include "masterdata/zones/AZona.h"
#include "masterdata/zones/czona.h"
#include "platform/sys/QProcessLauncher.h"
#include "platform/ui/QtDialogs.h"
#include "platform/ui/QtWindowOpener.h"
#include "platform/ui/StatusText.h"
#include "platform/vb/Clock.h"

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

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

    // Windows the menus reach that are built, one line each under the name the
    // menus open it by: ventanas.registrar<Clase>(u"Nombre"_s). The rest show a stand-in.
    app::CatalogoVentanas ventanas;
    ventanas.registrar<config::Configuracion>(u"Configuración"_s);
    ventanas.registrar<config::puertos>(u"puertos"_s);
    ventanas.registrar<config::ConfCamptos>(u"ConfCamptos"_s);
    ventanas.registrar<config::PLicenc>(u"PLicenc"_s);
    ventanas.registrar<coords::GeoLamb>(u"GeoLamb"_s);
    ventanas.registrar<coords::lamutm>(u"lamutm"_s);
    ventanas.registrar<clubs::Club1>(u"Club1"_s);
    ventanas.registrar<federaciones::Feder1>(u"Feder1"_s);
    ventanas.registrar<zonas::czona>(u"czona"_s);
    ventanas.registrar<zonas::AZona>(u"AZona"_s);

    ventanas.registrar<dbadmin::Copseg>(u"Copseg"_s);
    ventanas.registrar<dbadmin::CierreAno>(u"Cierreaño"_s);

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
    windows.closeAll();
    status.setPanel({});
    return code;
}
