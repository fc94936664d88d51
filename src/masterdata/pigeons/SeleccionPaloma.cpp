/*
 * Looks up what belongs to one ring: the club and second owner of its pigeon, the member behind
 * its race rows, and its parents and grandparents. Each function runs its own queries and returns
 * a plain struct whose fields stay empty where a row is missing. detallePaloma and
 * buscarEnConcursos also replace recordsets held in ProgramState, which remain there after the
 * call.
 */
#include "masterdata/pigeons/SeleccionPaloma.h"

#include "core/ProgramState.h"

using namespace Qt::StringLiterals;

namespace pigeons {

Detalle detallePaloma(ProgramState& s, const QString& anilla) {
    Detalle d;
    s.rsPalomaElegida =
        s.dbPal.openRecordset(u"select * from paloma where panilla = ?"_s, {anilla.trimmed()});
    if (s.rsPalomaElegida.eof()) {
        return d;
    }
    auto club = s.dbPal.openRecordset(u"select cnombre from club where ccodigo = ?"_s,
                                      {s.rsPalomaElegida.text(u"pclub"_s).trimmed()});
    if (club.eof()) {
        return d; // without its club no other owner is shown either
    }
    d.club = club.text(u"cnombre"_s).trimmed();
    // The partner is reached in two steps: liccon2 of the owner's row holds another licence, which
    // is looked up in the same table for its name.
    auto dueno = s.dbPal.openRecordset(u"select standen, liccon2 from socios where slicencia = ?"_s,
                                       {s.rsPalomaElegida.text(u"psocio"_s)});
    // Only "Si" as written marks the pair here.
    if (!dueno.eof() && dueno.text(u"standen"_s) == u"Si"_s) {
        auto otro = s.dbPal.openRecordset(u"select snombre from socios where slicencia = ?"_s,
                                          {dueno.text(u"liccon2"_s)});
        if (!otro.eof()) {
            d.otroPropietario = u"Otro Propietario :"_s + otro.text(u"snombre"_s);
        }
    }
    return d;
}

EnConcursos buscarEnConcursos(ProgramState& s, const QString& anilla) {
    EnConcursos r;
    s.rsColdeta3 = s.dbPal.openRecordset(
        u"select * from coldeta where anilla = ? order by anilla"_s, {anilla});
    if (s.rsColdeta3.eof()) {
        return r;
    }
    // Set before the member is looked up, so a ring with race rows counts as flown even when its
    // licence matches no member.
    r.volado = true;
    auto so = s.dbPal.openRecordset(u"select snombre, sclub from socios where slicencia = ?"_s,
                                    {s.rsColdeta3.text(u"socio"_s)});
    if (!so.eof()) {
        r.nombre = so.text(u"snombre"_s);
        r.club = so.text(u"sclub"_s);
    }
    return r;
}

Genealogia genealogia(ProgramState& s, const QString& anilla) {
    Genealogia g;
    g.anilla = anilla;
    auto fila = [&](const QString& a) {
        return s.dbPal.openRecordset(u"select * from paloma where panilla = ?"_s, {a});
    };
    auto rs = fila(anilla);
    if (!rs.eof()) {
        g.pais = rs.text(u"pais"_s);
        g.fechaNac = rs.text(u"pfechanac"_s);
        g.color = rs.text(u"pcolor"_s);
        g.sexo = rs.text(u"psexo"_s);
        g.padre = rs.text(u"ppadre"_s);
        g.madre = rs.text(u"pmadre"_s);
        g.socio = rs.text(u"psocio"_s);
    }
    // Fills the two grandparents through the references. An empty parent is not looked up, as the
    // query could otherwise match a row with an empty ring.
    auto padres = [&](const QString& a, QString& abuelo, QString& abuela) {
        if (a.isEmpty()) {
            return;
        }
        auto p = fila(a);
        if (!p.eof()) {
            abuelo = p.text(u"ppadre"_s);
            abuela = p.text(u"pmadre"_s);
        }
    };
    // If the father is A, and the row of A has father B and mother C, then B becomes abueloPaterno
    // and C abuelaPaterna.
    padres(g.padre, g.abueloPaterno, g.abuelaPaterna);
    padres(g.madre, g.abueloMaterno, g.abuelaMaterna);
    return g;
}

} // namespace pigeons
