/*
 * Looks a typed code up among the clubs and decides whether the window may use the club found. The
 * outcome is in `fin`, with the messages to show beside it. A club refused for its type or clock
 * still carries the name and type that were read.
 */
#include "venue/common/ClubColombodromo.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// A missing coordinate stays an empty box instead of turning into a zero.
QString dosDecimales(const QVariant& v) {
    return v.isNull() || v.toString().trimmed().isEmpty() ? QString() : vb::Format(v, u"0.00"_s);
}

} // namespace

ClubColombodromo elegirClub(db::Database& pal, const QString& texto, const QString& inicialReloj) {
    ClubColombodromo c;
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty()) {
        return c;
    }
    // Both sides are trimmed and put in upper case, so " t1 " finds "T1".
    const db::Recordset rs = pal.openRecordset(
        u"select top 1 * from club where upper(trim(ccodigo)) = ? order by ccodigo"_s,
        {codigo.toUpper()});
    if (rs.eof()) {
        c.fin = ClubColombodromo::Fin::NoExiste;
        c.mensajes << entrada::Mensaje{u"ATENCIÓN:El club de codigo Nª "_s + codigo +
                                           u" no existe"_s,
                                       ui::Icon::None,
                                       {},
                                       true};
        return c;
    }
    c.nombre = rs.text(u"cnombre"_s);
    c.tipo = rs.text(u"ntipo"_s);
    // A club without a type counts as "Normal", and so is refused below.
    if (c.tipo.trimmed().isEmpty()) {
        c.tipo = u"Normal"_s;
    }
    const bool venue = c.tipo.compare(u"Colombodromo"_s, Qt::CaseInsensitive) == 0;
    if (venue) {
        c.ordenada = dosDecimales(rs.value(u"cordenada"_s));
        c.abcisa = dosDecimales(rs.value(u"abcisa"_s));
        c.huso = rs.text(u"huso"_s);
        c.reloj = rs.text(u"reloj"_s);
        c.nreloj = rs.text(u"nreloj"_s);
    }
    // For other types c.reloj was never filled, so the type is tested first; the letter's case
    // does not matter.
    if (!venue || !c.reloj.startsWith(inicialReloj, Qt::CaseInsensitive)) {
        c.fin = ClubColombodromo::Fin::NoValido;
        c.mensajes << entrada::aviso(u"Club no valido para este Reloj"_s);
        return c;
    }
    c.fin = ClubColombodromo::Fin::Aceptado;
    return c;
}

} // namespace colombodromo
