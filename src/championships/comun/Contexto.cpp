/*
 * Finds the work databases by name in the data folder, opens them into the state's slots or as
 * read-only handles for the caller, and turns configuration values into the settings of the
 * regional championships. A database that is not found gives false or a closed handle, not an
 * exception. The regional part runs in three steps: leerContextoRegional gathers the values,
 * contextoRegional decides from them without touching the state, and aplicarContextoRegional
 * stores the outcome.
 */
#include "championships/comun/Contexto.h"

#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "core/ReglasConfiguracion.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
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
    // Closed before the search, so a name that is not found leaves no earlier database open in the
    // slot.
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
    // The second remainder keeps a negative year within 0 to 99: -1 gives -1, then 99, then 99.
    // 2005 gives 5, padded to "05", so years a century apart name the same file.
    const int yy = ((ano % 100) + 100) % 100;
    return enDatos(s, u"Pal%1.mdb"_s.arg(yy, 2, 10, QChar(u'0')));
}

bool hayTemporada(ProgramState& s, const QString& ano) {
    bool cifras = ano.size() == 4;
    for (const QChar c : ano) {
        cifras = cifras && c.isDigit();
    }
    return cifras && !rutaTemporada(s, ano.toInt()).isEmpty();
}

db::Database abrirTemporada(ProgramState& s, int ano) {
    const QString ruta = rutaTemporada(s, ano);
    if (ruta.isEmpty()) {
        return {};
    }
    // Read, never written: a past season stays as its year left it.
    return core::abrirBaseDeTrabajo(s, ruta, false, db::Database::Mode::ReadOnly);
}

// A season without a file still takes its place as a closed database, so the indexes of the result
// match those of anos.
std::vector<db::Database> abrirTemporadas(ProgramState& s, const QStringList& anos) {
    std::vector<db::Database> bases;
    bases.reserve(static_cast<size_t>(anos.size()));
    for (const QString& a : anos) {
        bases.push_back(abrirTemporada(s, a.toInt()));
    }
    return bases;
}

int anoCampeonato(const ProgramState& s) {
    return static_cast<int>(vb::Val(db::textOrEmpty(s.rsConfig, u"confano"_s)));
}

QVariant zczsCampeonato(const ProgramState& s) {
    return db::fieldOrEmpty(s.rsConfig, u"zczs"_s);
}

ReglaRegion reglaRegion(const QVariant& comunidad) {
    const QString c = comunidad.isNull() ? QString() : comunidad.toString();
    if (c.left(3) == u"Kor"_s) {
        return ReglaRegion::Kor;
    }
    if (c == u"Brezalia"_s) {
        return ReglaRegion::Brezalia;
    }
    return ReglaRegion::Otras;
}

ContextoRegional contextoRegional(const QVariant& comunidad, const QVariant& crcs,
                                  core::Instalacion instalacion,
                                  const std::optional<QVariant>& regsoc) {
    ContextoRegional c;
    if (crcs.isNull() || crcs.toString() == u"N"_s) {
        c.claseConcursoRegional = u"A"_s;
    } else if (crcs.toString() == u"S"_s) {
        c.claseConcursoRegional = u"S"_s;
    }
    if (regsoc) {
        // At a club " 1 " gives SOCIAL and "2" gives REGIONAL; at any other installation the value
        // is not even read.
        const bool social =
            instalacion == core::Instalacion::Club && vb::Val(db::textOf(*regsoc).trimmed()) == 1.0;
        c.ambitoCampeonato = social ? u"SOCIAL"_s : u"REGIONAL"_s;
    }
    c.codRegion = core::codigoRegion(comunidad.isNull() ? QString() : comunidad.toString());
    c.regla = reglaRegion(comunidad);
    return c;
}

ContextoRegional leerContextoRegional(ProgramState& s) {
    const QVariant comunidad = db::fieldOrEmpty(s.rsConfig, u"comunidad"_s);
    const QVariant crcs = db::fieldOrEmpty(s.rsConfig, u"crcs"_s);
    // Stays unset when dbPal is closed or camptos has no row; a row whose value is Null still
    // counts as a row.
    std::optional<QVariant> regsoc;
    if (s.dbPal.isOpen()) {
        db::Reader r = s.dbPal.read(u"select Regsoc from camptos"_s);
        if (r.next()) {
            regsoc = r.value(0);
        }
    }
    return contextoRegional(comunidad, crcs, s.TipoInstalacion, regsoc);
}

void aplicarContextoRegional(ProgramState& s, const ContextoRegional& c) {
    // An unset option keeps what the state already holds, while the report folder and the region
    // code are overwritten every time.
    if (c.claseConcursoRegional) {
        s.campeonato.ClaseConcursoRegional = *c.claseConcursoRegional;
    }
    if (c.ambitoCampeonato) {
        s.campeonato.AmbitoCampeonato = *c.ambitoCampeonato;
    }
    s.campeonato.RutaInformesRegionales = c.carpeta;
    s.CodRegion = c.codRegion;
}

} // namespace campeonatos
