#include "app/SecuenciaCarga.h"

#include "app/BasesCompartidas.h"
#include "app/Titulo.h"
#include "app/dbadmin/StartupUpgrades.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// The configuration row: rsConfig on its first row in confano order, with a
// row added when the table has none. False when there is no configuration
// database to read.
bool leerConfiguracion(ProgramState& state, const QDate& today) {
    const QString path = state.RutaPrograma + u"/Datos/Config.mdb"_s;
    if (!state.dbConfig.isOpen()) {
        if (!state.files().fileExists(path)) {
            state.services.dialogs->aviso(u"La Base de Datos Config.mdb,No Existe"_s);
            return false;
        }
        state.dbConfig = db::Database::open(state.files().resolve(path));
    }
    const QString query = u"select * from config order by confano"_s;
    state.rsConfig = state.dbConfig.openRecordset(query);
    if (state.rsConfig.eof()) {
        state.AnoTrabajo = today.toString(u"yy"_s);
        state.AnoCompleto = today.toString(u"yyyy"_s);
        state.rsConfig.addNew();
        state.rsConfig.setValue(u"confclave"_s, state.ClaveAcceso);
        state.rsConfig.setValue(u"confano"_s, state.AnoCompleto);
        state.rsConfig.setValue(u"confnosist"_s, state.NombreSistema);
        state.rsConfig.setValue(u"tcampto"_s, u" "_s);
        state.rsConfig.setValue(u"comunidad"_s, u" "_s);
        state.rsConfig.update();
        state.rsConfig = state.dbConfig.openRecordset(query);
    } else {
        state.AnoTrabajo = core::anoTrabajoDe(state.rsConfig.value(u"confano"_s), today);
    }
    return true;
}

} // namespace

void ejecutarSecuenciaCarga(ProgramState& state, MarcoPrincipal& marco) {
    const QSize screen = marco.pantalla();
    marco.ponerResolucion(QString::number(screen.width()) + u" X "_s +
                          QString::number(screen.height()));

    const QDate today = state.services.clock->today();
    state.AnoCompleto = today.toString(u"yyyy"_s);
    state.AnoActual = today.toString(u"yy"_s);
    state.RutaProgramaBarra = state.RutaPrograma + u'/';
    state.RutaDatos = state.RutaPrograma + u"/Datos/"_s;

    // Every pass and every shared database looks for its file in Datos: the
    // folder is read once unless something changes in it meanwhile.
    const fs::SameListings mismaCarpeta;
    dbadmin::runStartupUpgrades(state);

    InstallSettings& settings = state.settings();
    if (const QString problema = settings.readProblemToTell(); !problema.isEmpty()) {
        state.services.dialogs->aviso(
            settings.unread(Setting::TipoInstalacion)
                ? problema + u" No se ha podido leer el tipo de instalación: se usa Club."_s
                : problema);
    }
    state.RelojDeroruActivo = settings.isSi(Setting::RelojDeroruActivo) ? u"Si"_s : u"No"_s;
    state.RelojMegaActivo = settings.isSi(Setting::RelojMegaActivo) ? u"Si"_s : u"No"_s;
    bool tipoConocido = true;
    state.TipoInstalacion = settings.installationKind(&tipoConocido);
    if (!tipoConocido && !settings.unread(Setting::TipoInstalacion)) {
        state.services.dialogs->aviso(u"El tipo de instalación \""_s +
                                      settings.text(Setting::TipoInstalacion) +
                                      u"\" de tirsel.ini no es Club ni Federación: se usa Club."_s);
    }

    state.VersionPrograma = core::versionPrograma();
    const QString decimal = settings.text(Setting::SeparadorDecimal).trimmed();
    state.SeparadorDecimal = decimal == u"."_s ? decimal : u","_s;
    if (decimal != state.SeparadorDecimal) {
        state.services.dialogs->aviso(u"El separador decimal \""_s + decimal +
                                      u"\" de tirsel.ini no es \",\" ni \".\": se usa \",\"."_s);
    }

    if (screen.width() != 800) {
        const QString picture = state.RutaPrograma + u"/Pal1024.bmp"_s;
        if (state.files().fileExists(picture)) {
            marco.ponerFondo(state.files().resolve(picture));
        } else {
            state.services.dialogs->aviso(u"El Archivo Pal1024.bmp no existe "_s);
        }
    }

    state.SeparadorFecha = vb::Format(today, u"Short Date"_s).mid(2, 1);

    state.AyudaClub = false;
    state.AyudaSocio = false;
    state.AyudaConcurso = false;
    state.AyudaSocioDatos = false;

    bool hayConfiguracion = false;
    try {
        hayConfiguracion = leerConfiguracion(state, today);
    } catch (const db::Error& e) {
        state.services.dialogs->aviso(u"No se puede leer la configuración: "_s +
                                      core::textoErrorBase(e));
    }
    if (!hayConfiguracion) {
        // Without a configuration row the season is the calendar year.
        state.AnoTrabajo = state.AnoActual;
    }

    abrirBasesCompartidas(state);
    marco.ponerTitulo(construirTitulo(state));
}

} // namespace app
