/*
 * Holds the rules and the database work behind saving a race, apart from any widget. The texts
 * arrive in a CajasConcurso and the mode, year and coordinate system in an OpcionesGuardado.
 * Refusals come back as a message, with an empty text meaning accepted, and warnings as a list
 * that doesn't block. guardarConcurso writes without repeating those checks, so rechazoConcurso,
 * and rechazoDesplazamiento when days move, must have passed before it.
 */
#include "races/racerecord/GuardadoConcurso.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Vb.h"

using namespace Qt::StringLiterals;

namespace fichaconcurso {

namespace {

const QString horaVacia = u"__:__"_s;

// The day column is handled as text, so the result of the subtraction is cut to a whole number:
// 2.0 is written as "2".
QString textoDia(double dia) {
    return QString::number(static_cast<qint64>(dia));
}

// A number box left empty stores no value.
QVariant numeroONulo(const QString& texto) {
    return texto.trimmed().isEmpty() ? QVariant() : QVariant(texto);
}

} // namespace

// With '/' this is "__/__/____". It serves both to recognise an empty date box and as the value
// stored for a missing basketing date, so changing it would affect rows already saved.
QString mascaraFecha(QChar separador) {
    return u"__"_s + separador + u"__"_s + separador + u"____"_s;
}

// Accepts only a full day-month-year text of ten characters with the given separator in places 2
// and 5. "05/04/2024" is 5 April; "5/4/2024" is too short, and "31/02/2024" has the right form but
// isn't a real date.
std::optional<QDate> fechaDeCaja(const QString& texto, QChar separador) {
    const QString t = texto.trimmed();
    if (t.size() != 10 || t.contains(u'_') || t[2] != separador || t[5] != separador) {
        return std::nullopt;
    }
    bool a = false, b = false, c = false;
    const QDate d(t.mid(6, 4).toInt(&c), t.mid(3, 2).toInt(&b), t.left(2).toInt(&a));
    if (!a || !b || !c || !d.isValid()) {
        return std::nullopt;
    }
    return d;
}

QString letraLista(const QString& item) {
    if (item.startsWith(u"Re")) {
        return u"A"_s;
    }
    if (item.startsWith(u"InterN")) {
        return u"M"_s;
    }
    return vb::UCase(item.left(1));
}

QString rechazoDias(const QString& dias) {
    const QString t = dias.trimmed();
    // Empty is allowed and is later stored as no value.
    if (t.isEmpty()) {
        return {};
    }
    bool numero = false;
    const int n = t.toInt(&numero);
    // toInt takes whole numbers only, so "2.5" and "dos" are refused like a negative number.
    if (!numero || n < 0) {
        return u"Dias incorrectos: escriba el numero de Dias del Concurso"_s;
    }
    if (n > kDiasMaximos) {
        return u"Un Concurso dura como maximo %1 Dias"_s.arg(kDiasMaximos);
    }
    return {};
}

// Returns the first reason found, so the user sees one problem at a time. Callers may open the
// result of fechaDeCaja for the release date once this returns empty.
QString rechazoConcurso(const CajasConcurso& c, const OpcionesGuardado& o) {
    if (const QString r = rechazoDias(c.dias); !r.isEmpty()) {
        return r;
    }
    if (c.fecha.trimmed().isEmpty() || c.fecha == mascaraFecha(o.separador)) {
        return u"Fecha de suelta inexistente"_s;
    }
    if (!fechaDeCaja(c.fecha, o.separador)) {
        return u"Fecha de suelta incorrecta"_s;
    }
    // The basketing date may stay blank, but once something is typed it must be a real date. Up to
    // 2008 it is neither checked here nor stored.
    if (o.confano > 2008 && c.enceste != mascaraFecha(o.separador) &&
        !c.enceste.trimmed().isEmpty() && !fechaDeCaja(c.enceste, o.separador)) {
        return u"Fecha de enceste incorrecta"_s;
    }
    return {};
}

QStringList avisosConcurso(const CajasConcurso& c) {
    QStringList a;
    if (c.amanecer == horaVacia) {
        a << u"Amanecer inexistente"_s;
    }
    if (c.atardecer == horaVacia) {
        a << u"Atardecer inexistente"_s;
    }
    return a;
}

QString preguntaDesplazamiento(qint64 diferencia) {
    // The sign is turned round for the user: a release moved earlier gives a negative difference
    // and adds days to the arrivals, a later one takes them away. -2 reads as "Sumaran 2".
    return u"Se ha modificado el Dia de Suelta y se "_s +
           (diferencia < 0 ? u"Sumaran "_s : u"Restaran "_s) +
           QString::number(diferencia < 0 ? -diferencia : diferencia) +
           u" Dia a las Palomas Grabadas , Desea Continuar"_s;
}

QString rechazoDesplazamiento(db::Database& pal, const QString& codigo, qint64 diferencia) {
    auto rs = pal.openRecordset(u"select dia from coldeta where codigo = ?"_s, {codigo});
    for (; !rs.eof(); rs.moveNext()) {
        const QString dia = vb::Trim(rs.text(u"dia"_s));
        // Day 1 is the lowest allowed after the shift. An arrival on day 2 can move by 1 but not
        // by 2, which would give 0. Rows without a day are passed over, as they are when the shift
        // is stored.
        if (!dia.isEmpty() && vb::Val(dia) - static_cast<double>(diferencia) < 1) {
            return u"No se puede cambiar la Fecha de Suelta: quedarian Palomas Grabadas "
                   u"con un Dia anterior al de la Suelta"_s;
        }
    }
    return {};
}

// Moves the arrival days and writes the race in one transaction, so the new date and the days
// counted from it are committed together. The date stored is fecha, not the text in c.fecha,
// because the caller may have kept the earlier one.
void guardarConcurso(db::Database& pal, const CajasConcurso& c, const OpcionesGuardado& o,
                     const QDate& fecha, qint64 desplazamiento, db::Recordset* fila) {
    const QString codigo = vb::Trim(c.codigo);
    db::Transaction t(pal);
    {
        if (desplazamiento != 0) {
            auto cd = pal.openRecordset(u"select * from coldeta where codigo = ? order by anilla"_s,
                                        {codigo});
            for (; !cd.eof(); cd.moveNext()) {
                const QString dia = vb::Trim(cd.text(u"dia"_s));
                // A row without a day must stay empty: Val would read it as 0, and the shift would
                // give it a day it never had.
                if (dia.isEmpty()) {
                    continue;
                }
                cd.edit();
                cd.setValue(u"dia"_s, textoDia(vb::Val(dia) - static_cast<double>(desplazamiento)));
                cd.update();
            }
        }
        // An edit uses the row loaded with the window when there is one; otherwise the race is
        // looked up by its code.
        auto rs = !o.alta && fila
                      ? *fila
                      : pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        if (o.alta) {
            rs.addNew();
        } else if (rs.eof()) {
            throw db::recordDeleted(); // by another copy: never added back without its pigeons
        } else {
            rs.edit();
        }
        // Empty number boxes end in two ways below: percentage, classified and recorded pigeons go
        // through Val and become 0, while days, clubs, members and pigeons become null.
        auto set = [&rs](const char16_t* campo, const QVariant& v) {
            rs.setValue(QString::fromUtf16(campo), v);
        };
        set(u"cocodigo", codigo);
        set(u"conombre", vb::UCase(c.nombre));
        set(u"coprovincia", vb::UCase(c.provincia));
        if (o.confano > 2021) {
            set(u"nsector", c.sector.isEmpty() ? u"1"_s : c.sector);
        }
        // An unreadable or blank text is stored as the blank mask, so the column holds either a
        // date or that mask.
        if (o.confano > 2008) {
            const auto enceste = fechaDeCaja(c.enceste, o.separador);
            set(u"coenceste", enceste ? vb::Format(*enceste, u"dd/mm/yyyy"_s, o.separador)
                                      : mascaraFecha(o.separador));
        }
        set(u"cofecha", fecha);
        if (o.utm) {
            // The coordinates count only as a pair: if one is empty, both are stored as 0.
            const bool ambas = !c.ordenada.isEmpty() && !c.abcisa.isEmpty();
            set(u"coordenada", ambas ? vb::Format(c.ordenada, u"0.00"_s) : u"0"_s);
            set(u"coabcisa", ambas ? vb::Format(c.abcisa, u"0.00"_s) : u"0"_s);
            set(u"cohuso", c.huso);
        } else {
            set(u"latcg", c.latcg);
            set(u"latcm", c.latcm);
            set(u"latcs", c.latcs);
            set(u"latcns", c.latcns);
            set(u"loncew", c.loncew);
            set(u"longcg", c.longcg);
            set(u"loncm", c.loncm);
            set(u"loncs", c.loncs);
        }
        set(u"codias", numeroONulo(c.dias));
        set(u"coamanecer", c.amanecer);
        set(u"coatardecer", c.atardecer);
        set(u"cosuelta", c.suelta);
        set(u"cotipo", c.tipo);
        set(u"cociento", vb::Val(c.ciento));
        set(u"coobservaciones", c.observaciones);
        set(u"comodalidad", c.modalidad);
        set(u"copalclasf", vb::Val(c.clasificadas));
        set(u"coclubreales", numeroONulo(c.clubes));
        set(u"copalreales", vb::Val(c.grabadas));
        set(u"consocios", numeroONulo(c.socios));
        set(u"copalomas", numeroONulo(c.palomas));
        set(u"coconcens", c.censo);
        set(u"coef", c.coef.isEmpty() ? u"1"_s : c.coef);
        set(u"conasofe", letraLista(c.nasofe));
        set(u"coadujov", vb::UCase(c.adujov.left(1)));
        set(u"mcampto", vb::UCase(c.campto.left(1)));
        set(u"edi", c.edi.left(2));
        rs.update();
    }
    // The inner block has ended, so the recordsets opened in it are destroyed before the commit.
    t.commit();
}

} // namespace fichaconcurso
