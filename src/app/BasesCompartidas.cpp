#include "app/BasesCompartidas.h"

#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/DeferredKeys.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// Runs one sub-step; a database that exists but cannot be opened, or lacks a
// table the step reads, is reported and the start goes on without it.
void paso(ProgramState& state, const QString& file, const std::function<void()>& work) {
    try {
        work();
    } catch (const db::Error& e) {
        state.services.dialogs->aviso(u"No se puede abrir la Base de Datos "_s + file + u": "_s +
                                      core::textoErrorBase(e));
    }
}

// Opens `file` of Datos into `slot` and runs `recordsets`; when the file is
// missing shows `missing` and leaves the slots as they were. True when the
// file was there.
bool abrirCompartida(ProgramState& state, const QString& file, db::Database& slot,
                     const QString& missing, const std::function<void(db::Database&)>& recordsets) {
    const QString path = state.RutaPrograma + u"/Datos/"_s + file;
    if (!state.files().fileExists(path)) {
        state.services.dialogs->aviso(missing);
        return false;
    }
    paso(state, file, [&] {
        db::Database opened;
        try {
            opened = core::abrirBaseDeTrabajo(state, state.files().resolve(path), false);
        } catch (const db::Error& e) {
            if (!core::baseInservible(e)) {
                throw;
            }
            core::avisarUnaVez(state, e);
            return;
        }
        slot = opened;
        const db::SharedRead lectura(slot);
        recordsets(slot);
    });
    return true;
}

void vaciar(db::Database& db, db::Recordset& rs, const QString& table) {
    if (!rs.hasRows()) {
        return;
    }
    // One statement in one transaction: a season without races can still hold
    // many rows of an earlier import.
    db::Transaction t(db);
    db.execute(u"DELETE FROM "_s + table);
    t.commit();
    rs.requery();
}

void parametrosCampeonato(db::Recordset& rs) {
    if (!rs.eof()) {
        rs.moveFirst();
        const QVariant rpe = rs.value(u"rpe"_s);
        if (!rpe.isValid() || rpe.toString().isEmpty()) {
            rs.edit();
            rs.setValue(u"rpe"_s, u"3"_s);
            rs.update();
        }
        return;
    }
    rs.addNew();
    const std::pair<const char16_t*, const char16_t*> textos[] = {
        {u"nv", u"5"},   {u"nm", u"5"},  {u"nf", u"5"},   {u"ngf", u"3"}, {u"np", u"5"},
        {u"npa", u"5"},  {u"nr", u"3"},  {u"rv", u"10"},  {u"rm", u"10"}, {u"rf", u"10"},
        {u"rgf", u"10"}, {u"rp", u"10"}, {u"rpa", u"10"}, {u"rpe", u"3"},
    };
    for (const auto& [column, value] : textos) {
        rs.setValue(QString::fromUtf16(column), QString::fromUtf16(value));
    }
    rs.setValue(u"quitar"_s, false);
    rs.setValue(u"unir"_s, false);
    rs.setValue(u"uvmf"_s, u"S"_s);
    rs.setValue(u"c13"_s, u"N"_s);
    rs.setValue(u"c14"_s, u"S"_s);
    rs.update();
}

// What the opening writes into the season: in a season without races the race
// rows left behind go, and the championship parameters get their row
// (`indices`: and the season its order indexes, when not made before its
// rows were read).
void escriturasDeApertura(ProgramState& state, const QString& file, bool indices) {
    paso(state, file, [&] {
        db::Database& db = state.dbPal;
        if (indices) {
            core::indicesDeOrden(db);
        }
        if (!state.rsConcurso.hasRows()) {
            vaciar(db, state.rsColdeta, u"coldeta"_s);
            vaciar(db, state.rsPalclub, u"Palclub"_s);
        }
        parametrosCampeonato(state.rsCamptos);
    });
}

// `federacionesCompartidas`: this run has just opened rsFederaciones on
// Federaciones.mdb, so it holds nothing of an earlier season.
void cerrarTemporada(ProgramState& state, int ano, bool federacionesCompartidas) {
    for (db::Recordset* rs :
         {&state.rsClub, &state.rsSocios, &state.rsConcurso, &state.rsPalclub, &state.rsPaloma,
          &state.rsColdeta, &state.rsEtiquetas, &state.rsCamptos, &state.rsLicencia}) {
        rs->close();
    }
    if (ano > 2017 && !federacionesCompartidas) {
        state.rsFederaciones.close();
    }
    state.dbPal.close();
}

// The recordsets the start-up keeps open on the working season.
void abrirRecordsets(ProgramState& state, int ano) {
    db::Database& db = state.dbPal;
    // Reopened after every window: the big tables' keys are read when a
    // window first walks or searches them, not each time.
    const db::DeferredKeys diferidas;
    const db::SharedRead lectura(db);
    core::reabrirRecordsets(state);
    state.rsEtiquetas = db.openRecordset(u"select * from etiquetas"_s);
    state.rsCamptos = db.openRecordset(u"select * from camptos"_s);
    if (ano > 2017) {
        // From 2018 the federations live in the season database.
        state.rsFederaciones = db.openRecordset(u"select * from Federaciones order by ccodigo"_s);
    }
    if (ano > 2015) {
        state.rsLicencia = db.openRecordset(u"select * from licencia"_s);
    }
}

void abrirTemporada(ProgramState& state, int ano, bool federacionesCompartidas) {
    const QString path = core::rutaTemporada(state, state.AnoTrabajo);
    if (state.files().folderExists(path)) {
        state.services.dialogs->aviso(
            u"No se puede abrir la temporada: '%1' es una carpeta y no una base de datos."_s.arg(
                state.files().resolve(path)));
        cerrarTemporada(state, ano, federacionesCompartidas);
        return;
    }
    if (!state.files().fileExists(path)) {
        // No season to work on: nothing may stay open on an earlier one, or
        // windows would write there. A closed handle refuses every use. The
        // activation offers the calendar year's; nothing to say here.
        cerrarTemporada(state, ano, federacionesCompartidas);
        return;
    }
    const QString file = u"Pal"_s + state.AnoTrabajo + u".mdb"_s;
    bool abierta = false;
    paso(state, file, [&] {
        try {
            state.dbPal = core::abrirBaseDeTrabajo(state, state.files().resolve(path), false);
            abierta = true;
        } catch (const db::Error& e) {
            if (!core::baseInservible(e)) {
                throw;
            }
            // Nothing is read from or written to a file that is not a season.
            core::avisarUnaVez(state, e);
            cerrarTemporada(state, ano, federacionesCompartidas);
        }
    });
    if (!abierta) {
        return;
    }
    // The file is checked whole before the opening writes to it: a large one
    // in the background, its changes refused meanwhile and those writes made
    // once it has passed; a damaged one is closed again.
    bool sana = false;
    paso(state, file, [&] {
        sana = core::comprobarTemporada(
            state, state.dbPal,
            [&state, file, ruta = state.dbPal.path()] {
                // Still the season it checked (no other opened since).
                if (state.dbPal.isOpen() && state.dbPal.path() == ruta) {
                    escriturasDeApertura(state, file, true);
                }
            },
            [&state, ano, federacionesCompartidas, ruta = state.dbPal.path()] {
                if (state.dbPal.isOpen() && state.dbPal.path() == ruta) {
                    cerrarTemporada(state, ano, federacionesCompartidas);
                }
            });
    });
    if (!state.dbPal.isOpen()) {
        return;
    }
    if (sana) {
        // Present already in a season this program made or closed; an older
        // season gets them at its first opening, before its rows are read.
        // Looked for under one lock of the file.
        const db::SharedRead lectura(state.dbPal);
        core::indicesDeOrden(state.dbPal);
    }
    paso(state, file, [&] {
        try {
            abrirRecordsets(state, ano);
        } catch (const db::Error& e) {
            if (!core::baseInservible(e)) {
                throw;
            }
            // Damage met before the check got there.
            core::avisarUnaVez(state, e);
            cerrarTemporada(state, ano, federacionesCompartidas);
        }
    });
    if (sana && state.dbPal.isOpen()) {
        escriturasDeApertura(state, file, false);
    }
}

} // namespace

void abrirBasesCompartidas(ProgramState& state) {
    const QVariant confano = core::confanoActual(state);
    const int ano = core::valorAno(confano);
    const QString anoGuardado = confano.isValid() ? confano.toString().trimmed() : QString();
    if (!anoGuardado.isEmpty() && (anoGuardado.size() != 4 || ano < 1000)) {
        // Its two digits would name a season file that is not there.
        state.services.dialogs->aviso(
            u"El año de trabajo de la configuración (Config.mdb, tabla config, campo confano) "
            u"no es un año: '%1'. No se abre ninguna temporada."_s.arg(anoGuardado));
    }
    abrirCompartida(state, u"Puertos.mdb"_s, state.dbPuertos,
                    u"La Base de Datos Puerto.mdb,No Existe"_s, [&](db::Database& db) {
                        state.rsPuertos =
                            db.openRecordset(u"select * from puertos order by puerto"_s);
                    });
    abrirCompartida(state, u"comuzona.mdb"_s, state.dbComuzona,
                    u"La Base de Datos Comuzona.mdb,No Existe"_s, [&](db::Database& db) {
                        state.rsZona = db.openRecordset(u"select * from zona order by codigo"_s);
                    });
    const bool federaciones =
        abrirCompartida(state, u"Federaciones.mdb"_s, state.dbFederaciones,
                        u"La Base de Datos Federaciones.mdb,No Existe"_s, [&](db::Database& db) {
                            state.rsFederaciones =
                                db.openRecordset(u"select * from Federaciones order by ccodigo"_s);
                        });
    abrirCompartida(
        state, u"reloj.mdb"_s, state.dbReloj, u"La Base de Datos Reloj.mdb,No Existe"_s,
        [&](db::Database& db) {
            state.rsRelbenci = db.openRecordset(u"select * from relbenci order by bclub"_s);
            state.rsReltipe = db.openRecordset(u"select * from reltipe order by tclub"_s);
            state.rsRelmega = db.openRecordset(u"select * from relmega order by mclub"_s);
            state.rsRderoru = db.openRecordset(u"select * from rderoru order by club"_s);
            state.rsRtipec = db.openRecordset(u"select * from rtipec order by club"_s);
        });
    abrirTemporada(state, ano, federaciones);
}

} // namespace app
