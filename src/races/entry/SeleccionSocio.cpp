/*
 * Resolves a typed licence to the member whose loft and club count, fills the member frame and
 * measures the distance to the release point. seleccionarSocio works with two rows: tecleado,
 * found by the typed licence, gives the clock and the groups, while actual, which becomes the
 * tandem partner's row when there is one, gives the loft, the club and the key for stored entries.
 * Comprobar insists on the club's conditions and, with UTM, on a loft; Encestar goes on without
 * them. The race must be selected first, because its code, kind and release point come in through
 * EntradaSocio.
 */
#include "races/entry/SeleccionSocio.h"

#include "common/coordinates/Grados.h"
#include "platform/db/Database.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/GruposSocio.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace entrada {

// Straight line on a flat grid: differences of 3000 and 4000 give 5000. Degrees would give a
// meaningless result.
double distancia(double o1, double a1, double o2, double a2) {
    return std::sqrt((a1 - a2) * (a1 - a2) + (o1 - o2) * (o1 - o2));
}

// Going through a 64-bit integer keeps all the digits; QString::number on a double defaults to six
// significant digits and would show 1234567 as 1.23457e+06. A distance of 1234.9 gives 1234.
QString metrosEnteros(double d) {
    return QString::number(static_cast<qint64>(vb::Fix(d)));
}

namespace {

bool vacio(const db::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Box texts carry a decimal comma, so the Spanish reading is tried first. Val is the fallback for
// text it rejects, and gives 0 when no number leads the text.
double numeroCaja(const QString& t) {
    bool ok = false;
    const double v = vb::parseSpanishNumber(t, &ok);
    return ok ? v : vb::Val(t);
}

// Only null takes the substitute; a stored empty text stays empty.
QString textoO(const db::Recordset& rs, const QString& campo, const QString& otro) {
    return rs.value(campo).isNull() ? otro : rs.text(campo);
}

db::Recordset socioDe(db::Database& pal, const QString& licencia) {
    return pal.openRecordset(u"select * from socios where Trim(slicencia) = ?"_s,
                             {licencia.trimmed()});
}

} // namespace

SeleccionSocio seleccionarSocio(db::Database& pal, const EntradaSocio& e) {
    SeleccionSocio s;
    if (e.texto.isEmpty()) {
        return s;
    }
    const QString licencia = e.texto.trimmed();
    // A box of blanks ends like an empty one: fin stays Nada, with no message and no query.
    if (licencia.isEmpty()) {
        return s;
    }
    CajasSocio& c = s.cajas;
    c.Text3 = e.texto;
    // Shared by an unknown typed licence and an unknown tandem partner. It marks s through the
    // reference and returns a copy, so boxes already filled travel along and cajasHalladas tells
    // the window that they do not count.
    const auto noExiste = [&s] {
        s.mensajes << Mensaje{u"ATENCIÓN:El socio no existe"_s, ui::Icon::None, QString(), true};
        s.vaciarLicencia = s.focoLicencia = true;
        s.cajasHalladas = false;
        s.fin = SeleccionSocio::Fin::Fallo;
        return s;
    };
    db::Recordset tecleado = socioDe(pal, licencia);
    if (tecleado.eof()) {
        return noExiste();
    }
    // Taken from the typed member before any switch to the partner; the context later pairs it
    // with the partner's SocioActual.
    const QString licReloj = tecleado.text(u"slicenreloj"_s);
    c.Text30 = tecleado.text(u"licreg"_s).trimmed();
    c.Text31 = tecleado.text(u"licnac"_s).trimmed();
    c.Text20 = licReloj;

    const flight::SocioGrupos grupos = flight::leerSocioGrupos(tecleado);
    flight::EntradaGrupos eg;
    eg.ano = e.ano;
    eg.mcampto = e.mcampto;
    eg.nsector = e.sector;
    // Only a pointer is stored, so grupos must stay alive until CalcularGruposSocio has returned.
    eg.socio = &grupos;
    const flight::Grupos g = flight::CalcularGruposSocio(flight::ReglaGrupos::DatosConcur, eg);
    c.Text34 = g.n;
    c.Text35 = g.r;
    c.Text36 = g.s;

    // This is a warning only; the selection goes on and can still end in Exito.
    if (e.clase.startsWith(u'N') && c.Text31.isEmpty()) {
        s.mensajes << aviso(u"No tiene Licencia Nacional"_s);
    }
    c.Text28 = tecleado.text(u"reloj"_s);
    c.Text32 = tecleado.text(u"modelo"_s);

    db::Recordset actual = tecleado;
    // SI sends the rest of the work to the member whose licence is in slitanden: loft, distance,
    // club and stored entries are then the partner's.
    if (tecleado.text(u"standen"_s).toUpper() == u"SI"_s) {
        const QString tandem = tecleado.text(u"slitanden"_s);
        actual = socioDe(pal, tandem);
        if (actual.eof()) {
            // Drops the licence warning about the typed member, so that the not-found message
            // stands alone.
            s.mensajes.clear();
            return noExiste();
        }
        c.Text3 = tandem;
        // In this region Text30 and Text31 switch to the partner's licences; in others they remain
        // those of the typed member.
        if (e.codRegion == u"Kor"_s) {
            c.Text30 = actual.text(u"licreg"_s).trimmed();
            c.Text31 = actual.text(u"licnac"_s).trimmed();
        }
        // The tandem's own name, kept in the typed member's row, comes before the partner's name.
        const QString nombre = tecleado.text(u"snotanden"_s).trimmed();
        c.Text4 = nombre.isEmpty() ? actual.text(u"snombre"_s) : nombre;
    } else {
        c.Text4 = tecleado.text(u"snombre"_s);
    }

    if (e.utm) {
        c.Text17 = vb::Format(actual.number(u"sordenada"_s), u"0.00"_s);
        c.Text13 = vb::Format(actual.number(u"sabcisa"_s), u"0.00"_s);
        // Without UTM a missing latg or latm leaves both coordinate boxes empty and does not fail,
        // because the distance below uses other columns.
        c.Text18 = actual.text(u"shuso"_s);
    } else if (!vacio(actual, u"latg"_s) && !vacio(actual, u"latm"_s)) {
        c.Text17 = coords::DmsADecimal(actual.number(u"latg"_s), actual.number(u"latm"_s),
                                       actual.number(u"lats"_s), actual.text(u"latns"_s));
        c.Text13 =
            vb::CStr(coords::DmsADecimalE(actual.number(u"longg"_s), actual.number(u"lonm"_s),
                                          actual.number(u"lons"_s), actual.text(u"lonew"_s)));
    }

    if (e.modo == Modo::Comprobar && e.utm) {
        const bool falta = vacio(actual, u"sordenada"_s) || vacio(actual, u"sabcisa"_s) ||
                           vacio(actual, u"shuso"_s);
        // No distance can be measured from a missing or zero loft, so clocking stops here. The
        // test looks at the member's own loft even if the club's is used further down. The licence
        // stays in its box and only gets the focus.
        if (falta || actual.number(u"sordenada"_s) == 0 || actual.number(u"sabcisa"_s) == 0) {
            s.mensajes << Mensaje{u"Ordenada o Abcisa o Huso Inexistente "_s, ui::Icon::None,
                                  QString(), false};
            s.focoLicencia = true;
            s.fin = SeleccionSocio::Fin::Fallo;
            return s;
        }
        c.Text17 = vb::CStr(actual.number(u"sordenada"_s));
        c.Text13 = vb::CStr(actual.number(u"sabcisa"_s));
        c.Text18 = actual.text(u"shuso"_s);
    }

    const QString sclub = actual.text(u"sclub"_s);
    c.Text5 = sclub;
    db::Recordset club = pal.openRecordset(u"select * from club where ccodigo = ?"_s, {sclub});
    // A club that is missing or has no type leaves Label40 and the zone empty, and the zone
    // warning is not raised.
    const bool conTipo = !club.eof() && !vacio(club, u"ntipo"_s);
    if (conTipo) {
        c.Label40 = club.text(u"ntipo"_s);
        // With zczs empty or N the zone is the club's; with another value it is the member's own
        // zonas. An empty zone warns and moves the focus, but does not fail the selection.
        const QString zona = (e.zczs.isEmpty() || e.zczs == u"N"_s)
                                 ? club.text(u"czona"_s).trimmed()
                                 : actual.text(u"zonas"_s);
        c.Text33 = zona;
        if (zona.trimmed().isEmpty()) {
            s.mensajes << aviso(u"No existe la Zona y debes ponerla en Club"_s);
            s.focoLicencia = true;
        }
    }

    ContextoSocio ctx;
    ctx.SocioActual = actual.text(u"slicencia"_s).trimmed();
    ctx.LicenciaRelojSocio = licReloj;
    const QString codigoClub = sclub.trimmed();

    // A venue's members fly from the venue's loft; a member of a club that is
    // missing or has no type from its own.
    const bool lofVenue = conTipo && c.Label40 != u"Normal"_s;
    // Without UTM both modes measure between the grid points in sordenadl, sabcisl and the race's
    // wordcon, wabccon. The boxes cannot serve here, since they hold angles.
    if (!e.utm) {
        s.wordsoc = vb::CStr(actual.number(u"sordenadl"_s));
        s.wabcsoc = vb::CStr(actual.number(u"sabcisl"_s));
        s.wordcon = e.wordcon;
        s.wabccon = e.wabccon;
        ctx.DistanciaSocio = distancia(numeroCaja(s.wordcon), numeroCaja(s.wabccon),
                                       numeroCaja(s.wordsoc), numeroCaja(s.wabcsoc));
    } else if (e.modo == Modo::Comprobar) {
        s.wordsoc =
            vb::CStr(lofVenue ? club.number(u"cordenada"_s) : actual.number(u"sordenada"_s));
        s.wabcsoc = vb::CStr(lofVenue ? club.number(u"abcisa"_s) : actual.number(u"sabcisa"_s));
        s.wordcon = e.wordcon;
        s.wabccon = e.wabccon;
        ctx.DistanciaSocio = distancia(numeroCaja(s.wordcon), numeroCaja(s.wabccon),
                                       numeroCaja(s.wordsoc), numeroCaja(s.wabcsoc));
    } else {
        const QString cero = u"0,00"_s;
        // Encestar measures from the box texts, and the member's are rounded to two decimals, so
        // the result can differ slightly from Comprobar. The comparison is with the text that a
        // zero coordinate is formatted to. If one of the four is zero the distance stays 0 and
        // Text19 shows 0.
        if (c.Text13 != cero && c.Text17 != cero && e.abcisaConcurso != cero &&
            e.ordenadaConcurso != cero) {
            s.wordcon = e.ordenadaConcurso;
            s.wordsoc = c.Text17;
            s.wabccon = e.abcisaConcurso;
            s.wabcsoc = c.Text13;
            ctx.DistanciaSocio = distancia(numeroCaja(s.wordcon), numeroCaja(s.wabccon),
                                           numeroCaja(s.wordsoc), numeroCaja(s.wabcsoc));
        } else {
            s.wordcon = e.wordcon;
            s.wabccon = e.wabccon;
        }
    }
    c.Text19 = metrosEnteros(ctx.DistanciaSocio);

    // Missing conditions are only noted at this point, so that the stored values below still reach
    // the boxes before the call ends in Fallo.
    bool sinCondiciones = false;
    if (e.modo == Modo::Comprobar) {
        db::Recordset pc =
            pal.openRecordset(u"select * from Palclub where pcclub = ? and pcccodigo = ?"_s,
                              {codigoClub, e.codigo.trimmed()});
        if (pc.eof()) {
            s.mensajes << Mensaje{u"ATENCIÓN:No Existe Pal/Club para ese Club "_s + codigoClub +
                                      u" no existe"_s,
                                  ui::Icon::None, QString(), true};
            s.vaciarLicencia = s.focoLicencia = true;
            sinCondiciones = true;
        } else {
            c.Text9 = pc.text(u"pctice"_s);
            c.Text10 = pc.text(u"pcrema"_s);
            ctx.ValorPctice = c.Text9;
            ctx.ValorPcrema = c.Text10;
        }
    }

    db::Recordset fila = pal.openRecordset(
        u"select nreloj, desviacion1, desviacion2, palenv, palreg from coldeta where codigo = ? "
        u"and socio = ?"_s,
        {e.codigo.trimmed(), ctx.SocioActual});
    // The first row returned speaks for all the member's pigeons in the race. A null palreg reads
    // as 10, whereas a member with no row yet gets 0 there and 1 as nreloj.
    if (!fila.eof()) {
        c.Text11 = fila.text(u"nreloj"_s);
        c.Text12_0 = textoO(fila, u"desviacion1"_s, u"0"_s);
        c.Text12_1 = textoO(fila, u"desviacion2"_s, u"0"_s);
        c.Text12_2 = textoO(fila, u"palenv"_s, u"0"_s);
        c.Text14 = textoO(fila, u"palreg"_s, u"10"_s);
    } else {
        c.Text11 = u"1"_s;
        c.Text12_0 = c.Text12_1 = c.Text12_2 = c.Text14 = u"0"_s;
    }
    // Without his club's conditions the member cannot be clocked: another
    // club's T.Cesta and T.Re.Mar would be used in their place.
    if (sinCondiciones) {
        s.fin = SeleccionSocio::Fin::Fallo;
        return s;
    }
    s.contexto = ctx;
    s.fin = SeleccionSocio::Fin::Exito;
    return s;
}

} // namespace entrada
