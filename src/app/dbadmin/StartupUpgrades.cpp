#include "app/dbadmin/StartupUpgrades.h"

#include "app/dbadmin/ChampionshipUpgrade.h"
#include "app/dbadmin/ConfigUpgrade.h"
#include "app/dbadmin/ReportAndClockUpgrade.h"
#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/SchemaProbes.h"
#include "app/dbadmin/SeasonUpgrade.h"
#include "app/dbadmin/YearClose.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

void runStartupUpgrades(ProgramState& state) {
    loadPassStamps(state);
    CrearTablasReloj(state);
    CrearTablaFactura(state);
    if (!AplicarPlantillaConfig(state)) {
        ActualizarConfig(state);
    }
    for (const QString& season : unfinishedYearCloses(state)) {
        const QString text = u"El Cierre del Año que crea "_s + season +
                             u" no terminó. Vuelva a hacer el Cierre del Año para terminarlo."_s;
        reportOnce(state, text, text, ui::Icon::Exclamation, u"Aviso"_s);
    }
    ActualizarTemporadas(state);
    ActualizarInforme(state);
    ActualizarCampna(state);
    ActualizarCampre(state);
    CompletarConfig(state);
    // The column lookup's handle is let go, so no database file stays open
    // behind the windows (a later copy or replacement of the file would
    // otherwise meet it).
    state.probe.dbCampos.close();
    savePassStamps(state);
    // The configuration holds the password hash; the settings file, the web
    // clock account.
    fs::restrictToOwner(state.files().resolve(state.RutaDatos + u"Config.mdb"_s));
    fs::restrictToOwner(state.settings().iniPath());
}

} // namespace dbadmin
