/*
 * Builds the texts and visibility of the detail panel for one member. detalleSocio stores the
 * trimmed licence as the selected key, opens that member's row in the shared program state, and
 * then fills the panel in small steps, each run through paso. Fila wraps the open row and throws
 * SinFila when there is none, which paso swallows, so one failed step does not stop the next. The
 * year and the coordinate mode from the settings decide which columns are shown and how.
 */
#include "masterdata/members/DetalleSocio.h"

#include "common/coordinates/Grados.h"
#include "core/ProgramState.h"
#include "masterdata/members/Ajustes.h"
#include "platform/db/Error.h"
#include "platform/vb/Vb.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace socios {

namespace {

// Thrown by Fila::valor when there is no current row; it carries no data because paso just drops
// it.
struct SinFila {};

// Holds a reference, not a copy: the recordset must outlive it, and assigning a new one to
// s.rsSocioDetalle would change what it reads.
class Fila {
public:
    explicit Fila(db::Recordset& rs) : rs_(rs) {}
    bool existe() const { return rs_.isOpen() && !rs_.eof() && !rs_.bof(); }
    QVariant valor(const QString& c) const {
        if (!existe()) {
            throw SinFila{};
        }
        return rs_.value(c);
    }
    // Blanks count as content here: a column holding two spaces is not empty, although recortado
    // would give an empty text for it.
    bool vacio(const QString& c) const {
        const QVariant v = valor(c);
        return v.isNull() || !v.isValid() || v.toString().isEmpty();
    }
    QString texto(const QString& c) const {
        const QVariant v = valor(c);
        return v.isNull() || !v.isValid() ? QString() : v.toString();
    }
    QString recortado(const QString& c) const { return texto(c).trimmed(); }

private:
    db::Recordset& rs_;
};

// A step that fails (no row, a part that is not a number) is skipped.
void paso(const std::function<void()>& f) {
    // Whatever a step stored before it failed stays in the panel. Values that belong together are
    // therefore worked out first and stored afterwards. Exceptions of other types pass through to
    // the caller.
    try {
        f();
    } catch (const SinFila&) {
    } catch (const db::Error&) {
    } catch (const vb::Error&) {
    }
}

// Turns a failed parse into an exception, so that a bad part makes paso drop the coordinates
// instead of showing them as 0.
double numero(const QString& t) {
    bool ok = false;
    const double d = vb::parseSpanishNumber(t, &ok);
    if (!ok) {
        throw vb::Error(13);
    }
    return d;
}

// With the values 1, empty, 2, empty, empty the result is the title, a colon and "1 ;  ; 2 ;  ; ":
// empty places are kept so that a value's position tells its column. If all are empty just the
// title and colon remain.
QString grupo(const Fila& f, const QString& titulo, const QStringList& campos) {
    bool todosVacios = true;
    QStringList partes;
    for (const QString& c : campos) {
        todosVacios = todosVacios && f.vacio(c);
        partes << f.texto(c);
    }
    return todosVacios ? QString(titulo + u':') : QString(titulo + u": "_s + partes.join(u" ; "_s));
}

} // namespace

Panel detalleSocio(ProgramState& s, const QString& licencia, Refresco r) {
    Panel p;
    const Ajustes a = ajustes(s);
    const bool click = r == Refresco::Click;
    auto& t = p.textos;
    if (click) {
        p.frame9 = a.utm ? u"Coordenadas UTM"_s : u"Coordenadas Geograficas"_s;
    }
    const QString lic = licencia.trimmed();
    s.ClaveSeleccionada = lic;
    // This runs outside paso, so a database error while opening the member's row reaches the
    // caller instead of being skipped.
    s.rsSocioDetalle = s.dbPal.openRecordset(u"select * from socios where slicencia = ?"_s, {lic});
    const Fila f(s.rsSocioDetalle);

    // Zone: the club's zone and the member's own.
    if (!click || f.existe()) {
        paso([&] {
            auto club = s.dbPal.openRecordset(
                u"select czona from club where ccodigo = ? order by ccodigo"_s,
                {f.texto(u"sclub"_s)});
            const QString zonaSocio = u"ZSocio: "_s + f.recortado(u"ZonaS"_s);
            if (!club.eof()) {
                t[u"Label54"_s] = u"ZClub : "_s + club.text(u"czona"_s).trimmed();
                // On a click up to 2014 Label58 gets no entry at all when the club exists; the
                // arrows set it whatever the year.
                if (!click || a.ano > 2014) {
                    t[u"Label58"_s] = zonaSocio;
                }
            } else {
                t[u"Label54"_s] = u"ZClub :"_s;
                t[u"Label58"_s] =
                    click ? zonaSocio : (r == Refresco::Abajo ? u"ZSosio:"_s : u"ZSocio:"_s);
            }
        });
    }
    paso([&] {
        // Up to 2020 the plain caption needs no column, so it is set even when the member has no
        // row.
        if (a.ano <= 2020) {
            t[u"Label60"_s] = u"Registro"_s;
        } else {
            t[u"Label60"_s] = f.recortado(u"registro"_s).isEmpty()
                                  ? u"Registro :"_s
                                  : u"Registro: "_s + f.recortado(u"registro"_s);
        }
    });
    paso([&] { t[u"Label18"_s] = f.recortado(u"sdomicilio"_s); });
    paso([&] { t[u"Label19"_s] = f.recortado(u"scodpostal"_s) + u' ' + f.texto(u"spoblacion"_s); });
    paso([&] { t[u"Label20"_s] = f.recortado(u"sprovincia"_s); });
    paso([&] {
        if (a.utm) {
            const auto dos = [&](const QString& c) {
                return f.vacio(c) ? QString() : vb::Format(f.valor(c).toDouble(), u"0.00"_s);
            };
            // Both numbers are read before either label is set, so a failed read cannot leave a
            // new northing beside an old easting.
            const QString y = dos(u"sordenada"_s);
            const QString x = dos(u"sabcisa"_s);
            t[u"Label24"_s] = y;
            t[u"Label25"_s] = x;
            t[u"Label26"_s] = f.texto(u"shuso"_s);
            return;
        }
        // The hiding comes before the parsing on purpose of order: it holds even when numero
        // throws below and the two coordinate labels get no entry.
        p.visibles[u"Label23"_s] = false;
        p.visibles[u"Label26"_s] = false;
        // With an arrow, a missing degree or minute of latitude blanks both labels. A click goes
        // on to numero, and a part that does not parse then leaves the captions as they were.
        if (!click && (f.vacio(u"latg"_s) || f.vacio(u"latm"_s))) {
            t[u"Label24"_s] = QString();
            t[u"Label25"_s] = QString();
            return;
        }
        const QString lat =
            coords::DmsADecimal(numero(f.texto(u"latg"_s)), numero(f.texto(u"latm"_s)),
                                numero(f.texto(u"lats"_s)), f.texto(u"latns"_s));
        const double lon =
            coords::DmsADecimalE(numero(f.texto(u"longg"_s)), numero(f.texto(u"lonm"_s)),
                                 numero(f.texto(u"lons"_s)), f.texto(u"lonew"_s));
        t[u"Label24"_s] = lat;
        t[u"Label25"_s] = vb::CStr(lon);
    });
    paso([&] {
        t[u"Label30"_s] = f.texto(u"stelefon1"_s);
        t[u"Label31"_s] = f.texto(u"stelefon2"_s);
        t[u"Label32"_s] = f.texto(u"sfax"_s);
    });
    // Needs no row, so the licence is shown even for a member that was not found.
    t[u"Label36"_s] = lic;
    paso([&] {
        if (a.ano <= 2013) {
            t[u"Label55"_s] = t[u"Label56"_s] = t[u"Label57"_s] = QString();
            return;
        }
        t[u"Label55"_s] =
            grupo(f, u"S Influencia Nac"_s,
                  {u"grupon"_s, u"gruponF"_s, u"gruponGF"_s, u"grupons4"_s, u"grupons5"_s});
        t[u"Label56"_s] =
            grupo(f, u"S Influencia Reg"_s,
                  {u"grupor"_s, u"gruporF"_s, u"gruporGF"_s, u"grupors4"_s, u"grupors5"_s});
        t[u"Label57"_s] =
            grupo(f, u"S Influencia Soc"_s,
                  {u"grupos"_s, u"gruposF"_s, u"gruposGF"_s, u"gruposs4"_s, u"gruposs5"_s});
    });
    paso([&] {
        if (a.ano > 2008) {
            t[u"Label34"_s] = f.recortado(u"licreg"_s);
            t[u"Label38"_s] = f.texto(u"licnac"_s);
        }
    });
    paso([&] {
        t[u"Label43"_s] = f.texto(u"slicenreloj"_s);
        t[u"Label44"_s] = f.texto(u"reloj"_s);
        t[u"Label45"_s] = f.texto(u"snreloj"_s);
        t[u"Label46"_s] = f.texto(u"standen"_s);
    });
    paso([&] {
        if (click) {
            t[u"Label53"_s] = f.texto(u"santiguedad"_s);
        } else {
            t[u"Label53"_s] =
                f.vacio(u"santiguedad"_s) ? u"__/__/____"_s : f.recortado(u"santiguedad"_s);
        }
    });
    paso([&] {
        const QString pareja = f.texto(u"liccon2"_s);
        // Without a partner rsSocioTanden is not reopened and keeps whatever it held before.
        if (pareja.isEmpty()) {
            p.visibles[u"Label51"_s] = false;
            t[u"Label52"_s] = QString();
            return;
        }
        s.rsSocioTanden = s.dbPal.openRecordset(
            u"select * from socios where slicencia = ? order by slicencia"_s, {pareja});
        // A partner licence without a member row is treated like no partner: empty text and hidden
        // caption.
        const bool hay = !s.rsSocioTanden.eof();
        t[u"Label52"_s] = hay ? s.rsSocioTanden.text(u"licnac"_s) : QString();
        p.visibles[u"Label51"_s] = hay;
    });
    paso([&] {
        t[u"Label49"_s] = f.texto(u"standen"_s) == u"Si"_s ? f.texto(u"liccon2"_s) : QString();
    });
    paso([&] { t[u"Label48"_s] = f.recortado(u"scoelect"_s); });
    paso([&] { t[u"Label50"_s] = f.texto(u"fnac"_s); });
    return p;
}

} // namespace socios
