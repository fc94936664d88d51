/*
 * Looks up a race by its typed code and gathers in one result what the window has to show: box
 * texts, messages, mode and release point. seleccionarConcurso queries twice, first with the
 * trimmed code as typed, then with its upper-case form against trimmed stored codes. The first
 * lookup settles visibility, the sector and a provisional mode; the second fills the remaining
 * boxes and decides the mode again. Once the race is found, a failed check adds a message and sets
 * a flag instead of returning, so one call can report several problems.
 */
#include "races/entry/SeleccionConcurso.h"

#include "common/coordinates/Grados.h"
#include "platform/db/Database.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/entry/PalomasSocio.h"

using namespace Qt::StringLiterals;

namespace entrada {

// The match is exact, so a lower-case or padded letter finds no word.
QString palabraClase(const QString& l) {
    static const QHash<QString, QString> palabras{
        {u"N"_s, u"Nacional"_s},  {u"F"_s, u"Federativo"_s}, {u"S"_s, u"Social"_s},
        {u"P"_s, u"Pichon"_s},    {u"A"_s, u"Regional"_s},   {u"R"_s, u"Rayon"_s},
        {u"E"_s, u"Exposicion"_s}};
    return palabras.value(l);
}

QString palabraEdad(const QString& l) {
    static const QHash<QString, QString> palabras{
        {u"A"_s, u"Adulta"_s}, {u"J"_s, u"Joven"_s}, {u"P"_s, u"PAño"_s}};
    return palabras.value(l);
}

// The underscore test rejects a partly filled mask such as 12/__/21 before IsDate is asked about
// it.
std::optional<QDate> fechaEnceste(const QString& t) {
    const QString s = t.trimmed();
    if (s.isEmpty() || s.contains(u'_') || !vb::IsDate(s)) {
        return std::nullopt;
    }
    return vb::DateValue(s);
}

namespace {

QString fechaCorta(const QDate& d) {
    return vb::Format(d, u"dd/mm/yy"_s);
}

// A basketing date: "Comprobar" the day after it. Without one, the release
// date decides: "Comprobar" from the release day on.
Modo decidirModo(const QDate& hoy, const std::optional<QDate>& enceste, const QDate& suelta) {
    // With basketing on 10 May, the 10th still gives Encestar and the 11th gives Comprobar. With
    // only a release date of 10 May, the 10th itself already gives Comprobar. With neither date
    // the answer is Comprobar.
    if (enceste) {
        return hoy > *enceste ? Modo::Comprobar : Modo::Encestar;
    }
    if (suelta.isValid()) {
        return hoy >= suelta ? Modo::Comprobar : Modo::Encestar;
    }
    return Modo::Comprobar;
}

// The column may arrive as a date, a date with time or a serial number; the time of day is
// dropped. Null or another kind of value gives an invalid QDate, which callers test with isValid.
QDate fechaSuelta(const db::Recordset& rs) {
    const QVariant v = rs.value(u"cofecha"_s);
    if (v.isNull()) {
        return {};
    }
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        return v.toDate();
    }
    return vb::holdsNumber(v) ? vb::fromSerial(v.toDouble()).date() : QDate();
}

// Null and blank text count as empty but a stored 0 does not, which lets the checks below report
// missing and zero values separately.
bool vacio(const db::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    return v.isNull() || v.toString().trimmed().isEmpty();
}

QString dmsLatitud(const db::Recordset& rs) {
    // A single missing part turns the whole latitude into 0, since a partial angle would give a
    // plausible but wrong position. The longitude below follows the same rule.
    if (vacio(rs, u"latcg"_s) || vacio(rs, u"latcm"_s) || vacio(rs, u"latcs"_s)) {
        return u"0"_s;
    }
    return coords::DmsADecimal(rs.number(u"latcg"_s), rs.number(u"latcm"_s), rs.number(u"latcs"_s),
                               rs.text(u"latcns"_s));
}

QString dmsLongitud(const db::Recordset& rs) {
    if (vacio(rs, u"longcg"_s) || vacio(rs, u"loncm"_s) || vacio(rs, u"loncs"_s)) {
        return u"0"_s;
    }
    return vb::CStr(coords::DmsADecimalE(rs.number(u"longcg"_s), rs.number(u"loncm"_s),
                                         rs.number(u"loncs"_s), rs.text(u"loncew"_s)));
}

} // namespace

bool hayConcursos(db::Database& pal) {
    // One column of one row is enough, because only the presence of a race matters.
    return !pal.openRecordset(u"select top 1 cocodigo from concurso"_s).eof();
}

bool prepararApertura(db::Database& pal) {
    prepararIndices(pal);
    return hayConcursos(pal);
}

SeleccionConcurso seleccionarConcurso(db::Database& pal, const EntradaConcurso& e) {
    SeleccionConcurso s;
    const QString codigo = e.texto.trimmed();
    if (codigo.isEmpty()) {
        return s;
    }
    CajasConcurso& c = s.cajas;
    // The option already selected survives only when neither lookup finds the race.
    Modo modo = e.modoActual;

    db::Recordset exacta = pal.openRecordset(
        u"select * from concurso where cocodigo = ? order by cocodigo"_s, {codigo});
    if (exacta.eof()) {
        s.queHacerVisible = false;
    } else {
        s.queHacerVisible = true;
        // An empty stored sector becomes 1. For seasons up to 2021 the optional stays unset, which
        // is different from holding an empty text.
        if (e.ano > 2021) {
            const QString n = exacta.text(u"nsector"_s);
            c.sector = n.isEmpty() ? u"1"_s : n;
        }
        const auto enc = fechaEnceste(exacta.text(u"coenceste"_s));
        if (enc) {
            c.enceste = fechaCorta(*enc);
        }
        modo = decidirModo(e.hoy, enc, fechaSuelta(exacta));
    }

    // The box keeps any blanks around the code while codigoActual loses them: " ab1 " gives " AB1
    // " in Text1 and "AB1" in codigoActual.
    c.Text1 = e.texto.toUpper();
    s.codigoActual = c.Text1.trimmed();

    db::Recordset rs = pal.openRecordset(
        u"select * from concurso where Trim(cocodigo) = ? order by cocodigo"_s, {s.codigoActual});
    if (rs.eof()) {
        // This exit comes before the release point, mcampto, cocenso and contexto are set, so they
        // stay unset; the mode is still handed back.
        s.mensajes << Mensaje{u"ATENCIÓN:El Concurso de codigo Nª "_s + s.codigoActual +
                                  u" no existe"_s,
                              ui::Icon::None, QString(), true};
        s.fin = SeleccionConcurso::Fin::Fallo;
        s.modo = modo;
        return s;
    }

    bool falla = false;
    c.nombre = rs.text(u"conombre"_s);
    c.suelta = rs.text(u"cosuelta"_s);
    s.mcampto = rs.text(u"mcampto"_s);
    s.cocenso = rs.text(u"coconcens"_s);
    c.censo = *s.cocenso;
    c.clase = palabraClase(rs.text(u"conasofe"_s));
    c.edad = palabraEdad(rs.text(u"coadujov"_s));
    const auto enc = fechaEnceste(rs.text(u"coenceste"_s));
    if (e.ano > 2008 && enc) {
        c.enceste = fechaCorta(*enc);
    }
    const QDate suelta = fechaSuelta(rs);
    // Replaces the mode from the first lookup. Up to season 2008 the basketing date is withheld,
    // so the release date alone decides: in season 2008, a release today gives Comprobar whatever
    // coenceste holds.
    modo = decidirModo(e.hoy, e.ano > 2008 ? enc : std::nullopt, suelta);
    s.modo = modo;

    // The UTM texts get two decimals here; a race that passes the coordinate checks in Comprobar
    // has them replaced by the full numbers further down. Without UTM the boxes show values
    // converted from degrees, minutes and seconds, and the zone box is hidden.
    if (e.utm) {
        c.ordenada = vb::Format(rs.number(u"coordenada"_s), u"0.00"_s);
        c.abcisa = vb::Format(rs.number(u"coabcisa"_s), u"0.00"_s);
        c.huso = rs.text(u"cohuso"_s);
    } else {
        c.ordenada = dmsLatitud(rs);
        c.abcisa = dmsLongitud(rs);
        s.husoVisible = false;
    }

    // A missing release date also skips the Comprobar checks below, so their messages do not
    // appear beside this one.
    if (!suelta.isValid()) {
        s.mensajes << aviso(u"F Suelta Inexistente"_s);
        falla = true;
    } else {
        c.fsuelta = fechaCorta(suelta);
        c.dias = rs.text(u"codias"_s);
        c.amanecer = rs.text(u"coamanecer"_s);
        c.atardecer = rs.text(u"coatardecer"_s);
    }

    if (!falla && modo == Modo::Comprobar) {
        if (e.utm) {
            const bool falta =
                vacio(rs, u"coordenada"_s) || vacio(rs, u"coabcisa"_s) || vacio(rs, u"cohuso"_s);
            const auto planos = [&] {
                c.ordenada = vb::CStr(rs.number(u"coordenada"_s));
                c.abcisa = vb::CStr(rs.number(u"coabcisa"_s));
                c.huso = rs.text(u"cohuso"_s);
            };
            if (falta) {
                s.mensajes << Mensaje{u"Ordenada , Abcisa o Huso inexistente"_s, ui::Icon::None,
                                      QString(), false};
                falla = true;
            } else {
                planos();
            }
            // Covers values that are present but unusable: a zero coordinate or a zone other than
            // the configured one. Empty fields are excluded because falta has already reported
            // them. Both messages can still appear together, for example with coordenada empty and
            // coabcisa 0.
            const bool cero =
                (!vacio(rs, u"coordenada"_s) && rs.number(u"coordenada"_s) == 0) ||
                (!vacio(rs, u"coabcisa"_s) && rs.number(u"coabcisa"_s) == 0) ||
                (!vacio(rs, u"cohuso"_s) && rs.text(u"cohuso"_s) != e.confsalto.trimmed());
            if (cero) {
                s.mensajes << aviso(u"Ordenada , Abcisa  o Huso <> "_s + e.confsalto);
                falla = true;
            } else if (!falta) {
                planos();
            }
        }
        // The bare mask means no release time was entered. The test applies with or without UTM
        // and adds to any coordinate message.
        if (rs.text(u"cosuelta"_s) == u"__:__"_s) {
            s.mensajes << aviso(u"No hay Hora de Suelta"_s);
            falla = true;
        }
    }
    // The release point of the member's distance; geographic working measures
    // on the Lambert grid in both modes.
    if (!e.utm) {
        s.wordcon = vb::CStr(rs.number(u"coordenadl"_s));
        s.wabccon = vb::CStr(rs.number(u"coabcisl"_s));
    } else if (modo == Modo::Comprobar) {
        // In Encestar with UTM both stay unset; seleccionarSocio then measures from the texts of
        // the race's coordinate boxes.
        s.wordcon = vb::CStr(rs.number(u"coordenada"_s));
        s.wabccon = vb::CStr(rs.number(u"coabcisa"_s));
    }

    // Days, dawn and dusk are read from the row rather than from the boxes, which are left empty
    // when the release date is missing.
    s.contexto = ContextoConcurso{c.suelta, rs.text(u"codias"_s), rs.text(u"coamanecer"_s),
                                  rs.text(u"coatardecer"_s)};
    s.fin = falla ? SeleccionConcurso::Fin::Fallo : SeleccionConcurso::Fin::Exito;
    return s;
}

} // namespace entrada
