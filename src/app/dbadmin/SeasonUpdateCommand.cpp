#include "app/dbadmin/SeasonUpdateCommand.h"

#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/SeasonUpgrade.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/ui/Dialogs.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

QString seasonFile(ProgramState& state, const QString& nn) {
    if (nn.isEmpty()) {
        return {};
    }
    const QStringList found = state.files().list(state.RutaDatos, u"Pal"_s + nn + u".mdb"_s);
    return found.isEmpty() ? QString() : found.first();
}

void firstDatabase(ProgramState& state, const QString& file) {
    SchemaPass pass(state, file);
    if (pass.tableGuard(u"aniclub"_s)) {
        pass.addWhenMissing(u"aniclub"_s, u"club"_s,
                            u"ALTER TABLE aniclub ADD COLUMN club text(4) "_s);
        pass.addWhenMissing(u"aniclub"_s, u"cantidad"_s,
                            u"ALTER TABLE aniclub ADD COLUMN cantidad long "_s);
        pass.addWhenMissing(u"aniclub"_s, u"adesde"_s,
                            u"ALTER TABLE aniclub ADD COLUMN adesde text(10) "_s);
        pass.addWhenMissing(u"aniclub"_s, u"ahasta"_s,
                            u"ALTER TABLE aniclub ADD COLUMN ahasta text(10) "_s);
    }
    if (pass.tableGuard(u"anisoci"_s)) {
        pass.addOrWiden(u"anisoci"_s, u"socio"_s, 5,
                        u"ALTER TABLE anisoci alter COLUMN socio text(10) "_s,
                        u"ALTER TABLE anisoci ADD COLUMN socio text(10) "_s);
        pass.addWhenMissing(u"anisoci"_s, u"cantidad"_s,
                            u"ALTER TABLE anisoci ADD COLUMN cantidad long "_s);
        pass.addWhenMissing(u"anisoci"_s, u"adesde"_s,
                            u"ALTER TABLE anisoci ADD COLUMN adesde text(10) "_s);
        pass.addWhenMissing(u"anisoci"_s, u"ahasta"_s,
                            u"ALTER TABLE anisoci ADD COLUMN ahasta text(10) "_s);
    }
    if (pass.tableGuard(u"camptos"_s)) {
        for (const auto& [column, width] :
             {std::pair{u"uvmf", 1}, std::pair{u"nvuelos", 2}, std::pair{u"csega", 2},
              std::pair{u"npa", 2}, std::pair{u"rpa", 2}, std::pair{u"c13", 1},
              std::pair{u"c14", 1}}) {
            const QString name = QString::fromUtf16(column);
            pass.addWhenMissing(
                u"camptos"_s, name,
                u"ALTER TABLE camptos ADD COLUMN %1 text(%2) "_s.arg(name).arg(width));
        }
    }
    if (pass.tableGuard(u"club"_s)) {
        pass.addWhenMissing(u"club"_s, u"letral"_s,
                            u"ALTER TABLE club ADD COLUMN letral text(1) "_s);
    }
}

void grupos(ProgramState& state, const QString& file) {
    if (file.isEmpty()) {
        return;
    }
    SchemaPass pass(state, file);
    for (const char16_t* column : {u"grupon", u"grupor", u"grupos"}) {
        const QString name = QString::fromUtf16(column);
        pass.addOrWiden(u"coldeta"_s, name, 2,
                        u"ALTER TABLE coldeta alter COLUMN %1 text(3) "_s.arg(name),
                        u"ALTER TABLE coldeta ADD COLUMN %1 text(3) "_s.arg(name));
    }
}

} // namespace

void ActualizarBasesDatos(ProgramState& state) {
    const QStringList all = state.files().list(state.RutaDatos, u"Pal*.mdb"_s);
    if (!all.isEmpty()) {
        firstDatabase(state, all.first());
    }
    const QString nn = anoActual(state);
    grupos(state, seasonFile(state, temporadaAnterior(nn, 1)));
    if (const QString actual = seasonFile(state, nn); !actual.isEmpty()) {
        SchemaPass pass(state, actual);
        pass.addWhenMissing(u"camptos"_s, u"uvmf"_s,
                            u"ALTER TABLE camptos ADD COLUMN uvmf text(1) "_s);
    }
    grupos(state, seasonFile(state, temporadaAnterior(nn, 2)));
    grupos(state, seasonFile(state, temporadaAnterior(nn, 3)));
    // The column lookup lets go of the last season it read, as every pass does.
    state.probe.dbCampos.close();
    state.services.dialogs->aviso(u"Las Bases de Datos han sido Actualizada"_s);
}

} // namespace dbadmin
