#include "app/dbadmin/SeasonUpgrade.h"

#include "app/dbadmin/ColumnSteps.h"
#include "app/dbadmin/SchemaPass.h"
#include "app/dbadmin/SchemaProbes.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/vb/Clock.h"

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

QList<db::Field> licenciaFields() {
    QList<db::Field> f;
    for (const char16_t* name : {u"lnaca", u"lnacj", u"lnaci", u"lrega", u"lregj", u"lregi",
                                 u"seguro", u"cuota", u"cuotar"}) {
        f << doubleField(QString::fromUtf16(name));
    }
    return f;
}

// Ring numbers such as "24-0708150" need 15 characters, so desde and hasta
// are created at the width the widening gives older tables.
QList<db::Field> anifedFields() {
    return {textField(u"codigof"_s, 5), textField(u"club"_s, 4), textField(u"desde"_s, 15),
            textField(u"hasta"_s, 15), textField(u"cantidad"_s, 6)};
}

QList<db::Field> federacionesFields() {
    return {textField(u"ccodigo"_s, 5),     textField(u"cnombre"_s, 70),
            textField(u"ctelefono"_s, 10),  textField(u"ccalle"_s, 50),
            textField(u"ccodpostal"_s, 5),  textField(u"cprovincia"_s, 30),
            textField(u"ccorreo"_s, 50),    textField(u"czona"_s, 2),
            textField(u"cpoblacion"_s, 50), textField(u"ccampto"_s, 1)};
}

QList<db::Field> cestaFields() {
    return {textField(u"codigo"_s, 6), textField(u"club"_s, 4), textField(u"ncesta"_s, 3),
            textField(u"p1"_s, 15),    textField(u"p2"_s, 15),  textField(u"p3"_s, 15),
            textField(u"p4"_s, 15)};
}

// The season database's file name as the Datos folder lists it, or empty text.
QString seasonFile(ProgramState& state, const QString& nn) {
    if (nn.isEmpty()) {
        return {};
    }
    const QStringList found = state.files().list(state.RutaDatos, u"Pal"_s + nn + u".mdb"_s);
    return found.isEmpty() ? QString() : found.first();
}

} // namespace

QString anoActual(const ProgramState& state) {
    const int year = state.services.clock->today().year();
    return u"%1"_s.arg(year % 100, 2, 10, QChar(u'0'));
}

QString temporadaAnterior(const QString& ano, int years) {
    const int n = ano.toInt() - years;
    return n < 0 ? QString() : u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

void AplicarPlantillaTemporada(ProgramState& state) {
    fs::Files& files = state.files();
    const QStringList found = files.list(state.RutaPrograma, u"Palxxx.mdb"_s);
    if (found.isEmpty()) {
        return;
    }
    const QString plantilla = state.RutaPrograma + u'/' + found.first();
    const QString destino = state.RutaDatos + u"Pal"_s + anoActual(state) + u".mdb"_s;
    // A failed or refused template is kept, so the next start can try again
    // once the cause is mended.
    if (!files.fileExists(destino) &&
        !placeTemplate(state, found.first(), destino, {u"club"_s, u"socios"_s})) {
        return;
    }
    files.removeFile(plantilla);
}

void ActualizarTemporadaActual(ProgramState& state, const QString& nn) {
    const QString file = seasonFile(state, nn);
    if (file.isEmpty()) {
        return;
    }
    SchemaPass pass(state, file);
    if (pass.unchangedSinceLastRun(u"temporada"_s)) {
        return;
    }
    runSteps(pass, season::kClub);
    runSteps(pass, season::kCamptos);
    runSteps(pass, season::kSocios);
    runSteps(pass, season::kRaces);
    runSteps(pass, season::kPalomasYAnillas);
    pass.createWhenMissing(u"anifed"_s, anifedFields());
    runSteps(pass, season::kAnifed);
    runSteps(pass, season::kEquipos);
    pass.createWhenMissing(u"licencia"_s, licenciaFields());
    runSteps(pass, season::kLicencia);
    // The licence price window stores the ring price in panilla: a table made
    // above gets the ring columns the season before gets, or the window could
    // not store its row.
    runSteps(pass, season::kAnteriorLicencia);
    pass.createWhenMissing(u"federaciones"_s, federacionesFields());
    runSteps(pass, season::kFederaciones);
}

void ActualizarTemporadaAnterior(ProgramState& state, const QString& nn) {
    const QString file = seasonFile(state, nn);
    if (file.isEmpty()) {
        return;
    }
    SchemaPass pass(state, file);
    if (pass.unchangedSinceLastRun(u"temporada-anterior"_s)) {
        return;
    }
    runSteps(pass, season::kAnterior);
    pass.createWhenMissing(u"licencia"_s, licenciaFields());
    runSteps(pass, season::kAnteriorLicencia);
    // A basket table made here has the old race code width; widening it in the
    // same start keeps it in step with the season's race codes.
    pass.createWhenMissing(u"cesta"_s, cestaFields());
    pass.widenWhenAtOldWidth(u"cesta"_s, u"codigo"_s, u"codigo"_s, 6,
                             u"ALTER TABLE cesta alter COLUMN codigo text(8) "_s, NameTest::Exact);
    pass.createWhenMissing(u"federaciones"_s, federacionesFields());
}

void ActualizarTemporadaAnteAnterior(ProgramState& state, const QString& nn) {
    const QString file = seasonFile(state, nn);
    if (file.isEmpty()) {
        return;
    }
    SchemaPass pass(state, file);
    if (pass.unchangedSinceLastRun(u"temporada-anteanterior"_s)) {
        return;
    }
    pass.createWhenMissing(u"licencia"_s, licenciaFields());
    pass.createWhenMissing(u"cesta"_s, cestaFields());
    pass.createWhenMissing(u"federaciones"_s, federacionesFields());
}

void ActualizarTemporadas(ProgramState& state) {
    AplicarPlantillaTemporada(state);
    const QString nn = anoActual(state);
    ActualizarTemporadaActual(state, nn);
    ActualizarTemporadaAnterior(state, temporadaAnterior(nn, 1));
    ActualizarTemporadaAnteAnterior(state, temporadaAnterior(nn, 2));
}

} // namespace dbadmin
