/*
 * Reads a pigeon into a Ficha, looks up what a licence brings to it, and stores a Ficha as a new
 * or changed row. Reading leaves s.rsPaloma open on the pigeon's row, and saving can edit such an
 * already open row instead of looking the ring up again. The names of partner and club are looked
 * up for showing; saving writes only their licence and code.
 */
#include "masterdata/pigeons/FichaPaloma.h"

#include "core/ProgramState.h"
#include "masterdata/pigeons/BorrarPalomas.h"
#include "masterdata/pigeons/Propietarios.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

std::optional<QString> nombreClub(db::Database& pal, const QString& codigo) {
    auto rs = pal.openRecordset(u"select cnombre from club where ccodigo = ?"_s, {codigo});
    if (rs.eof()) {
        return std::nullopt;
    }
    return rs.text(u"cnombre"_s);
}

QString nombreSocio(db::Database& pal, const QString& licencia) {
    auto rs = pal.openRecordset(u"select snombre from socios where slicencia = ?"_s, {licencia});
    return rs.eof() ? QString() : rs.text(u"snombre"_s);
}

} // namespace

std::optional<Ficha> leerFicha(ProgramState& s, const QString& anilla, int confano) {
    s.rsPaloma = s.dbPal.openRecordset(u"select * from paloma where panilla = ?"_s, {anilla});
    db::Recordset& rs = s.rsPaloma;
    if (rs.eof()) {
        return std::nullopt;
    }
    Ficha f;
    f.anilla = rs.text(u"panilla"_s);
    // With confano 2006 a nine-character ring gives "ESP" whatever the row holds, and a
    // ten-character one gives the stored country. Saving writes f.pais, so a country replaced here
    // reaches the row too.
    f.pais = confano > 2005 && f.anilla.trimmed().size() < 10 ? u"ESP"_s : rs.text(u"pais"_s);
    f.socio = rs.text(u"psocio"_s);
    f.nombre = rs.text(u"psnombre"_s);
    const auto so = leerSocio(s.dbPal, f.socio.trimmed());
    // The partner comes from the member's own record, not from the pigeon's psocio2, so it follows
    // the member's present tandem state.
    if (so && so->tanden()) {
        f.socio2 = so->liccon2.trimmed();
        f.nombreSocio2 = nombreSocio(s.dbPal, f.socio2);
    }
    // A name stored with the pigeon wins; the member's name only fills an empty one.
    if (f.nombre.isEmpty() && so) {
        f.nombre = so->nombreMostrado();
    }
    f.club = rs.text(u"pclub"_s);
    f.nombreClub = nombreClub(s.dbPal, f.club).value_or(QString());
    f.padre = rs.text(u"ppadre"_s);
    f.madre = rs.text(u"pmadre"_s);
    f.fechaNac = rs.text(u"pfechanac"_s);
    f.observ = rs.text(u"pobserv"_s);
    f.sexo = rs.text(u"psexo"_s);
    f.color = rs.text(u"pcolor"_s);
    return f;
}

std::optional<Propiedad> propiedadDeLicencia(db::Database& pal, const QString& licencia) {
    const auto so = leerSocio(pal, licencia.trimmed());
    if (!so) {
        return std::nullopt;
    }
    Propiedad p;
    p.tanden = so->tanden();
    p.nombre = so->nombreMostrado();
    if (p.tanden) {
        p.socio2 = so->liccon2.trimmed();
        p.nombreSocio2 = nombreSocio(pal, p.socio2);
    }
    p.club = so->sclub;
    // Kept optional, unlike in leerFicha, so that a code without a club can be told from a club
    // with an empty name.
    p.nombreClub = nombreClub(pal, p.club);
    return p;
}

void guardarFicha(db::Database& pal, const QString& anterior, const Ficha& f, db::Recordset* fila) {
    db::Transaction t(pal);
    auto rs = !anterior.isEmpty() && fila
                  ? *fila
                  : pal.openRecordset(u"select * from paloma where panilla = ?"_s, {anterior});
    // An empty `anterior` means a new pigeon, and `fila` is then ignored. The chip is set only
    // here; changing a pigeon leaves its chip alone.
    if (anterior.isEmpty()) {
        rs.addNew();
        rs.setValue(u"chip"_s, QString());
    } else {
        if (rs.eof()) {
            throw db::recordDeleted(); // by another copy: never added back
        }
        rs.edit();
    }
    rs.setValue(u"panilla"_s, f.anilla);
    rs.setValue(u"psocio"_s, f.socio);
    rs.setValue(u"pclub"_s, f.club);
    rs.setValue(u"psnombre"_s, f.nombre);
    rs.setValue(u"ppadre"_s, f.padre);
    rs.setValue(u"pmadre"_s, f.madre);
    rs.setValue(u"pfechanac"_s, f.fechaNac);
    rs.setValue(u"pobserv"_s, f.observ);
    rs.setValue(u"psexo"_s, f.sexo);
    rs.setValue(u"pcolor"_s, f.color);
    rs.setValue(u"pais"_s, f.pais);
    rs.setValue(u"psocio2"_s, f.socio2);
    rs.update();
    // Trimmed on both sides: a ring that differs only in outer blanks does not touch the race
    // rows.
    if (!anterior.isEmpty() && f.anilla.trimmed() != anterior.trimmed()) {
        // A new ring: the pigeon keeps its race rows and designations.
        anillaEnConcursos(pal, anterior, f.anilla, f.pais);
    }
    t.commit();
}

} // namespace pigeons
