#include "championships/comun/Contexto.h"

#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/fs/Files.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// The file of that name in the data folder, whatever its letter case.
QString enDatos(ProgramState& s, const QString& nombre) {
    const QStringList hallados = s.files().list(s.RutaDatos, nombre);
    return hallados.isEmpty() ? QString() : s.files().resolve(s.RutaDatos + hallados.first());
}

bool abrir(ProgramState& s, const QString& nombre, db::Database& slot) {
    slot.close();
    const QString ruta = enDatos(s, nombre);
    if (ruta.isEmpty()) {
        return false;
    }
    slot = core::abrirBaseDeTrabajo(s, ruta, false);
    return true;
}

} // namespace

bool abrirCampna(ProgramState& s) {
    return abrir(s, u"Campna.mdb"_s, s.campeonato.dbCampna);
}

bool abrirCampre(ProgramState& s) {
    return abrir(s, u"Campre.mdb"_s, s.campeonato.dbCampre);
}

QString rutaTemporada(ProgramState& s, int ano) {
    const int yy = ((ano % 100) + 100) % 100;
    return enDatos(s, u"Pal%1.mdb"_s.arg(yy, 2, 10, QChar(u'0')));
}

db::Database abrirTemporada(ProgramState& s, int ano) {
    const QString ruta = rutaTemporada(s, ano);
    if (ruta.isEmpty()) {
        return {};
    }
    return core::abrirBaseDeTrabajo(s, ruta, false);
}

int anoCampeonato(const ProgramState& s) {
    return static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s)));
}

} // namespace campeonatos
