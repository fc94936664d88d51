#include "app/Activacion.h"
#include "platform/db/FieldReader.h"

#include "app/ClaveInicio.h"
#include "app/SecuenciaCarga.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "core/Temporada.h"
#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StatusText.h"
#include "platform/vb/Clock.h"

using namespace Qt::StringLiterals;

namespace app {

namespace {

// An empty text, as opposed to a field without any value.
bool textoVacio(const db::Recordset& rs, const QString& name) {
    const QVariant v = db::fieldOrEmpty(rs, name);
    return v.isValid() && v.toString().isEmpty();
}

} // namespace

Activacion::Activacion(ProgramState& state, MarcoPrincipal& marco, AccionesActivacion acciones)
    : state_(state), marco_(marco), acciones_(std::move(acciones)) {}

bool Activacion::ejecutar() {
    if (enCurso_) {
        repetir_ = true;
        return true;
    }
    enCurso_ = true;
    struct Fin {
        bool& flag;
        ~Fin() { flag = false; }
    } fin{enCurso_};
    do {
        repetir_ = false;
        if (!unaVez()) {
            return false;
        }
    } while (repetir_);
    return true;
}

bool Activacion::unaVez() {
    if (cargaHecha_) {
        cargaHecha_ = false;
    } else {
        ejecutarSecuenciaCarga(state_, marco_);
    }
    state_.UsuarioWeb = state_.settings().text(Setting::UsuarioWeb);
    state_.ClaveWeb = state_.settings().text(Setting::ClaveWeb);

    bool calendario = core::temporadaAbierta(state_);
    if (calendario) {
        ajustarTemporadaActual();
    }
    if (!pedirClave()) {
        if (acciones_.cerrarPrincipal) {
            acciones_.cerrarPrincipal();
        }
        return false;
    }
    ofrecerTemporada();
    ofrecerConfiguracion();
    return true;
}

void Activacion::ajustarTemporadaActual() {
    ProgramState& st = state_;
    core::MenuSwitches& menus = st.menus;
    if (esInstalacionFederacion(st)) {
        menus.setEnabled({u"cam"_s, u"m1fed"_s}, true);
    } else {
        menus.setEnabled(u"m1fed"_s, false);
    }
    if (core::existeTemporada(st, st.AnoActual)) {
        menus.setEnabled(u"boton7"_s, true);
        const bool datos = (st.rsConcurso.isOpen() && st.rsConcurso.hasRows()) ||
                           (st.rsPalclub.isOpen() && st.rsPalclub.hasRows());
        menus.setEnabled({u"boton5"_s, u"m5datos"_s}, datos);
    } else {
        menus.setEnabled({u"boton5"_s, u"m5datos"_s}, false);
    }
    menus.setEnabled(u"boton13"_s, true);
    st.services.status->show(u"Programa para la Gestion de Palomas Mensajeras; Menú Principal"_s);

    st.Contador = st.rsConfig.isOpen() ? st.rsConfig.recordCount() : 0;
    st.NombreSistema = u"Federación Colombófila Kordiana"_s;
    st.AnoCompleto = st.services.clock->today().toString(u"yyyy"_s);
    st.ClaveAcceso.clear();
    if (!st.dbConfig.isOpen()) {
        return;
    }
    try {
        if (st.Contador.toLongLong() == 0) {
            // The load sequence normally adds this row already.
            st.rsConfig.addNew();
            st.rsConfig.setValue(u"confclave"_s, QString());
            st.rsConfig.setValue(u"confano"_s, st.AnoCompleto);
            st.rsConfig.setValue(u"confnosist"_s, st.NombreSistema);
            st.rsConfig.setValue(u"tcampto"_s, u" "_s);
            st.rsConfig.setValue(u"comunidad"_s, u" "_s);
            st.rsConfig.update();
            st.rsConfig.setBookmark(st.rsConfig.lastModified());
            return;
        }
        st.ClaveAcceso = db::textOrEmpty(st.rsConfig, u"confclave"_s);
        st.rsConfig = st.dbConfig.openRecordset(u"select * from config"_s);
        // "Otras" stands for the regions without rules of their own: "Zir".
        const QString comunidad = db::textOrEmpty(st.rsConfig, u"comunidad"_s);
        st.CodComunidad = core::codigoComunidad(comunidad);
        st.CodRegion = core::codigoRegion(comunidad);
        st.AnoCompleto = db::textOrEmpty(st.rsConfig, u"confano"_s);
        st.NombreSistema = db::textOrEmpty(st.rsConfig, u"confnosist"_s);
    } catch (const db::Error& e) {
        st.services.dialogs->aviso(u"No se puede leer la configuración: "_s +
                                   core::textoErrorBase(e));
    }
}

bool Activacion::pedirClave() {
    ProgramState& st = state_;
    if (ClaveValidada != 0) {
        return true;
    }
    const bool calendario = core::temporadaAbierta(st);
    const QString guardada =
        calendario ? st.ClaveAcceso : db::textOrEmpty(st.rsConfig, u"confclave"_s);
    if (guardada.isEmpty()) {
        return true;
    }
    for (int intento = 0; intento < 3; ++intento) {
        st.ClaveTecleada =
            st.services.dialogs->input(u"Introduzca la Clave"_s, {}, {}, true).toUpper();
        const bool bien = claveCoincide(guardada, st.ClaveTecleada);
        if (bien && !esHashClave(guardada)) {
            // An older database kept it in clear: from now on only its hash.
            try {
                guardarClave(st, st.ClaveTecleada);
            } catch (const db::Error&) {
                // The password was right; the hash is stored at a later start.
            }
        }
        // The typed password stays in memory no longer than the check needs.
        st.ClaveTecleada.clear();
        if (bien) {
            ClaveValidada = 1;
            return true;
        }
        st.services.dialogs->message(u"CLAVE INCORRECTA"_s, ui::Buttons::Ok);
    }
    return false;
}

void Activacion::ofrecerTemporada() {
    ProgramState& st = state_;
    const QDate today = st.services.clock->today();
    if (core::existeTemporada(st, today.toString(u"yy"_s))) {
        return;
    }
    const ui::Answer a = st.services.dialogs->message(
        u"El Año "_s + today.toString(u"yyyy"_s) + u" No Existe , Deseas crearlo ahora"_s,
        ui::Buttons::YesNo, ui::Icon::None, u"Aviso"_s);
    if (a == ui::Answer::Yes && acciones_.mostrarCierreAno) {
        acciones_.mostrarCierreAno();
    }
}

void Activacion::ofrecerConfiguracion() {
    ProgramState& st = state_;
    const db::Recordset& rs = st.rsConfig;
    if (!textoVacio(rs, u"comunidad"_s) && !textoVacio(rs, u"tcampto"_s) &&
        !textoVacio(rs, u"confnosist"_s)) {
        return;
    }
    const ui::Answer a = st.services.dialogs->message(
        u"La Configuracion No esta Completa,Deseas actualizarla Ahora"_s, ui::Buttons::YesNo,
        ui::Icon::None, u"Aviso"_s);
    if (a == ui::Answer::Yes && acciones_.mostrarConfiguracion) {
        acciones_.mostrarConfiguracion();
    }
}

} // namespace app
