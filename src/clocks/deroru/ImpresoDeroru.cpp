/*
 * Checks a race, cuts printout lines into fields and inserts the pigeons a season lacks, handing
 * each result back as a plain struct. Messages are returned for the caller to show, since no
 * dialog is opened here. The rows that leerImpreso yields are the ones grabarImpreso takes, and
 * grabarImpreso asks socioImpreso for the owner of each pigeon not yet in paloma. Nothing is kept
 * between calls, and grabarImpreso alone writes to the database.
 */
#include "clocks/deroru/ImpresoDeroru.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace relojes::deroru {

namespace {

// Null, empty and all-blank fields count alike, so numero never asks for the number of a field
// without one.
bool vacio(const db::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Takes a real date, or a number read as a date serial. Null and anything else give an invalid
// QDate, which concursoImpreso reports as a missing date.
QDate fecha(const db::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    if (v.isNull()) {
        return {};
    }
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        return v.toDate();
    }
    return vb::holdsNumber(v) ? vb::fromSerial(v.toDouble()).date() : QDate();
}

// A number field as text; empty when it holds none.
QString numero(const db::Recordset& rs, const QString& campo) {
    return vacio(rs, campo) ? QString() : vb::CStr(rs.number(campo));
}

entrada::Mensaje sinTitulo(const QString& texto, bool pitido = false) {
    return {texto, ui::Icon::None, QString(), pitido};
}

} // namespace

// Trimming first keeps leading blanks from using up the four places: " ab1" gives "AB1 " and
// "abcde" gives "ABCD".
QString codigoImpreso(const QString& texto) {
    return texto.trimmed().toUpper().left(4).leftJustified(4, u' ');
}

// An unknown race returns at once, but the later checks only set falla and go on, so one call
// gathers every problem and still fills the boxes it can. aceptado is true only when none of them
// failed.
ConcursoImpreso concursoImpreso(db::Database& pal, const QString& codigo, bool utm,
                                const QString& text5) {
    ConcursoImpreso c;
    // Set before the query so the text survives both an unknown race and a conasofe other than N,
    // F or S.
    c.Text5 = text5;
    // Codes are kept trimmed: a short code is found as typed, not as filled.
    db::Recordset rs =
        pal.openRecordset(u"select * from concurso where cocodigo = ? or cocodigo = ? "
                          u"order by cocodigo"_s,
                          {codigo, codigo.trimmed()});
    if (rs.eof()) {
        c.mensajes << sinTitulo(u"ATENCIÓN:El Concurso de codigo Nª "_s + codigo + u" no existe"_s,
                                true);
        return c;
    }
    c.hallado = true;
    bool falla = false;
    c.Text3 = rs.text(u"conombre"_s);
    c.Text4 = rs.text(u"cosuelta"_s);
    const QString clase = rs.text(u"conasofe"_s);
    if (clase == u"N"_s) {
        c.Text5 = u"Nacional"_s;
    } else if (clase == u"F"_s) {
        c.Text5 = u"Federativo"_s;
    } else if (clase == u"S"_s) {
        c.Text5 = u"Social"_s;
    }
    if (utm) {
        if (vacio(rs, u"cohuso"_s) || vacio(rs, u"coabcisa"_s) || vacio(rs, u"coordenada"_s)) {
            c.mensajes << sinTitulo(u"Ordenada , Abcisa o Huso inexistente"_s);
            falla = true;
        } else {
            // The boxes are filled before the zero and zone checks, so the user sees the refused
            // values beside the message.
            c.Text6 = numero(rs, u"coordenada"_s);
            c.Text7 = numero(rs, u"coabcisa"_s);
            c.Text8 = rs.text(u"cohuso"_s);
            if (rs.number(u"coordenada"_s) == 0 || rs.number(u"coabcisa"_s) == 0 ||
                vb::Val(c.Text8) != 30) {
                c.mensajes << sinTitulo(u"Ordenada , Abcisa  o Huso <> 30 "_s);
                falla = true;
            }
        }
    } else if (vacio(rs, u"coordenadl"_s) || vacio(rs, u"coabcisl"_s)) {
        c.mensajes << sinTitulo(u"Ordenada y/o Abcisa inexistente"_s);
        falla = true;
    } else {
        c.Text6 = numero(rs, u"coordenadl"_s);
        c.Text7 = numero(rs, u"coabcisl"_s);
        if (rs.number(u"coordenadl"_s) == 0 || rs.number(u"coabcisl"_s) == 0) {
            c.mensajes << sinTitulo(u"Ordenada y/o Abcisa inexistente"_s);
            falla = true;
        }
    }
    c.Text13 = numero(rs, u"codias"_s);
    c.Text14 = rs.text(u"coamanecer"_s);
    c.Text15 = rs.text(u"coatardecer"_s);
    if (c.Text4 == u"__:__"_s) {
        c.mensajes << entrada::aviso(u"No hay Hora de Suelta"_s);
        falla = true;
    }
    if (const QDate f = fecha(rs, u"cofecha"_s); !f.isValid()) {
        c.mensajes << entrada::aviso(u"Fecha Inexistente"_s);
        falla = true;
    } else {
        c.Text9 = f.toString(u"dd/MM/yyyy"_s);
    }
    c.aceptado = !falla;
    return c;
}

Impreso leerImpreso(const relojes::Lineas& lineas) {
    constexpr int kCabecera = 16;
    Impreso r;
    for (qsizetype i = kCabecera; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        // Only a truly empty line ends the reading. A line of blanks has no "-", so it goes to
        // saltadas and the loop continues.
        if (l.isEmpty()) {
            break;
        }
        // Skipped lines use up their number too: the ordinal follows the position in the printout,
        // with the 17th line as 1.
        const int n = static_cast<int>(i - kCabecera + 1);
        const qsizetype d = QString::number(n).size();
        // Columns counted from 1: the ring field runs from 7 + d to p + 4.
        const qsizetype p = l.indexOf(u'-') + 1;
        const qsizetype q = l.indexOf(u':') + 1;
        const qsizetype inicio = 7 + d;
        const qsizetype largo = p + 4 - inicio + 1;
        // p or q is 0 when its mark is missing. q must be at least 3 because the time starts two
        // columns before the colon, and largo above 8 leaves at least one character for the ring
        // number. The size tests cover the last columns read, p + 7 for the member and q + 6 for
        // the day.
        if (p == 0 || q < 3 || largo <= 8 || l.size() < p + 7 || l.size() < q + 6) {
            r.saltadas << n;
            continue;
        }
        const QString campo = l.mid(inicio - 1, largo);
        FilaImpresa f;
        f.orden = QString::number(n);
        f.pais = campo.left(3).trimmed();
        f.anilla = QString(campo.right(2) + u'-' + campo.mid(3, largo - 8)).trimmed();
        f.soc = l.mid(p + 4, 3).trimmed();
        f.hora = l.mid(q - 3, 8).trimmed();
        f.dia = l.mid(q + 5, 1).trimmed();
        r.filas << f;
    }
    return r;
}

SocioImpreso socioImpreso(db::Database& pal, const QString& soc) {
    SocioImpreso s;
    db::Recordset rs = pal.openRecordset(
        u"select slicencia, sclub, snombre from socios where slicenreloj = ? order by slicencia"_s,
        {soc});
    if (rs.eof()) {
        return s;
    }
    s.licencia = rs.text(u"slicencia"_s);
    s.club = rs.text(u"sclub"_s);
    s.nombre = rs.text(u"snombre"_s);
    // The first member is returned even when several share the number, so a caller that needs a
    // sure owner must test coincidencias for exactly 1.
    s.coincidencias = static_cast<int>(rs.recordCount());
    db::Recordset club =
        pal.openRecordset(u"select cnombre from club where ccodigo = ?"_s, {s.club.trimmed()});
    if (!club.eof()) {
        s.nombreClub = club.text(u"cnombre"_s);
    }
    return s;
}

// avance counts the rows handled in this call, not their index: with eight rows and desde 5 it
// gets 1, 2, 3. Rows skipped or refused count as well, and a negative desde starts at 0.
AltaImpreso grabarImpreso(db::Database& pal, const QList<FilaImpresa>& filas, qsizetype desde,
                          const std::function<void(int)>& avance) {
    AltaImpreso r;
    db::Transaction t(pal);
    int hechas = 0;
    for (qsizetype i = std::max<qsizetype>(desde, 0); i < filas.size(); ++i) {
        const FilaImpresa& f = filas[i];
        // The search runs inside the same transaction as the inserts, so a ring printed twice is
        // added once: the second row finds the first.
        if (!pal.exists(u"select panilla from paloma where panilla = ? and pais = ?"_s,
                        {f.anilla, f.pais})) {
            const SocioImpreso s = socioImpreso(pal, f.soc);
            if (s.coincidencias != 1) {
                r.sinSocio << f.orden + u"  "_s + f.pais + u" "_s + f.anilla + u"  N. Socio "_s +
                                  f.soc;
            } else {
                // What the printout doesn't give is stored as empty strings and a blank date mask,
                // not as null.
                pal.execute(u"insert into paloma (pais, panilla, psocio, pclub, psnombre, "
                            u"pfechanac, ppadre, pmadre, pobserv, psexo, pcolor) "
                            u"values (?, ?, ?, ?, ?, '__/__/__', '', '', '', '', '')"_s,
                            {f.pais, f.anilla, s.licencia, s.club, s.nombre.trimmed()});
                ++r.anadidas;
            }
        }
        if (avance) {
            avance(++hechas);
        }
    }
    t.commit();
    return r;
}

QString avisoSinSocio(const QStringList& sinSocio) {
    if (sinSocio.isEmpty()) {
        return {};
    }
    return u"Palomas no añadidas: su número de socio del reloj no es de ningún socio, o lo es "
           u"de varios:\n"_s +
           sinSocio.join(u'\n');
}

} // namespace relojes::deroru
