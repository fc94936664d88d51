/*
 * Turns the concurso table into ready-to-show rows and decides which columns they have.
 * disposicion picks the layout and llenarConcursos fills it; both test region and installation
 * kind the same way, so a change to one needs the same change in the other. The fill counts the
 * totals, builds the rows from an open reader, stores the totals once that reader is closed and
 * reopens rsConcurso last. The cell templates take a Recordset or a Reader, so both give a race
 * the same text.
 */
#include "races/racelist/FilasConcurso.h"

#include "common/coordinates/Grados.h"
#include "core/ProgramState.h"
#include "core/Temporada.h"
#include "platform/db/DeferredKeys.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Vb.h"
#include "races/racelist/TotalesConcurso.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace listaconcursos {

namespace {

bool nulo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

// Right-aligned in as many places as the pattern has; Null gives an empty cell.
QString arroba(const QVariant& v, int ancho) {
    if (nulo(v)) {
        return {};
    }
    // The list's widths, each pattern read once.
    static const vb::CompiledFormat anchos[] = {
        vb::CompiledFormat(u"@"_s), vb::CompiledFormat(u"@@"_s), vb::CompiledFormat(u"@@@"_s)};
    return ancho >= 1 && ancho <= 3 ? anchos[ancho - 1](v) : vb::Format(v, QString(ancho, u'@'));
}

// The substitute comes back as given while a real value is aligned: with width 3 and substitute
// "0", Null gives "0" but 12 gives " 12". A stored 0 counts as a value.
QString textoONulo(const QVariant& v, const QString& siVacio, int ancho) {
    // A number is never an empty text: only other values are made one to see.
    const bool numero = v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int ||
                        v.typeId() == QMetaType::Double;
    return nulo(v) || (!numero && v.toString().isEmpty()) ? siVacio : arroba(v, ancho);
}

enum class Partes { Faltan, NoConvierten, Leidas };

// Degrees, minutes and seconds of the release point and its hemisphere
// letter: a part that is Null is missing; a part that is no number ("4x")
// or a letter without a value does not convert, and leaves its cell empty.
template <class Fila>
Partes partes(const Fila& rs, std::initializer_list<QString> campos, const QString& hemisferio,
              double (&r)[3]) {
    // The first Null ends the reading, so Faltan wins over an earlier part that did not convert:
    // "4x" followed by Null is Faltan. r is then filled in part and may be used after Leidas
    // alone. It has room for three fields, which campos must not exceed.
    int i = 0;
    bool convierten = true;
    for (const QString& c : campos) {
        const QVariant v = rs.value(c);
        if (nulo(v)) {
            return Partes::Faltan;
        }
        const QString t = v.toString().trimmed();
        bool ok = vb::holdsNumber(v) || vb::IsNumeric(t);
        if (!ok) {
            vb::parseFileNumber(t, &ok);
        }
        convierten = convierten && ok;
        r[i++] = vb::Val(v.toString());
    }
    if (!convierten || rs.text(hemisferio).trimmed().isEmpty()) {
        return Partes::NoConvierten;
    }
    return Partes::Leidas;
}

// A coordinate's cell from its degree, minute and second fields and its
// hemisphere: with a part missing "0" in code order (else blank), with a
// part or the hemisphere that does not read an empty cell, else `celda` of
// the parts and the hemisphere.
template <class Fila>
QString celdaCoordenada(const Fila& rs, std::initializer_list<QString> campos,
                        const QString& hemisferio, Orden orden,
                        const std::function<QString(const double*, const QString&)>& celda) {
    double p[3];
    switch (partes(rs, campos, hemisferio, p)) {
    case Partes::Faltan:
        return orden == Orden::Codigo ? u"0"_s : QString();
    case Partes::NoConvierten:
        return {};
    case Partes::Leidas:
        break;
    }
    return celda(p, rs.text(hemisferio));
}

QString entero(const QVariant& v) {
    return nulo(v) ? QString() : QString::number(v.toLongLong());
}

void avisarTotales(const ProgramState& s, const QString& descripcion) {
    if (s.services.dialogs) {
        s.services.dialogs->message(u"No se han podido guardar los totales de los Concursos: "_s +
                                        descripcion,
                                    ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
    }
}

} // namespace

template <class Fila> QString celdaUtm(const Fila& rs, const QString& campo, Orden orden) {
    const QVariant v = rs.value(campo);
    if (nulo(v)) {
        return u"0"_s;
    }
    static const vb::CompiledFormat dosDecimales(u"0.00"_s);
    return orden == Orden::Codigo ? dosDecimales(v) : arroba(vb::CStr(v.toDouble()), 9);
}

template <class Fila> QString celdaLatitud(const Fila& rs, Orden orden) {
    // The names must stand in the order degree, minute, second, because partes fills the array by
    // position.
    return celdaCoordenada(rs, {u"latcg"_s, u"latcm"_s, u"latcs"_s}, u"latcns"_s, orden,
                           [orden](const double* p, const QString& hemisferio) {
                               const QString t = coords::DmsADecimal(p[0], p[1], p[2], hemisferio);
                               return orden == Orden::Codigo ? t : t + u' ';
                           });
}

template <class Fila> QString celdaLongitud(const Fila& rs, Orden orden) {
    return celdaCoordenada(rs, {u"longcg"_s, u"loncm"_s, u"loncs"_s}, u"loncew"_s, orden,
                           [](const double* p, const QString& hemisferio) {
                               return vb::CStr(coords::DmsADecimalE(p[0], p[1], p[2], hemisferio));
                           });
}

template <class Fila> QString celdaHuso(const Fila& rs) {
    return textoONulo(rs.value(u"cohuso"_s), u"00"_s, 2);
}

// The templates are defined here and not in the header, so other units can link just the row types
// instantiated below; a new row type needs its own four lines.
template QString celdaUtm(const db::Recordset&, const QString&, Orden);
template QString celdaUtm(const db::Reader&, const QString&, Orden);
template QString celdaLatitud(const db::Recordset&, Orden);
template QString celdaLatitud(const db::Reader&, Orden);
template QString celdaLongitud(const db::Recordset&, Orden);
template QString celdaLongitud(const db::Reader&, Orden);
template QString celdaHuso(const db::Recordset&);
template QString celdaHuso(const db::Reader&);

// The region alone gives set A, federation or not. B and C need a federation as well, so an
// installation in Kordia that is not one gets D.
Disposicion disposicion(bool federacion, const QString& comunidad) {
    QList<Columna> c{
        {u"Codigo"_s, 1100.9607, Qt::AlignLeft},   {u"Nombre"_s, 2800.0633, Qt::AlignLeft},
        {u"Fecha"_s, 1350.0633, Qt::AlignHCenter}, {u"NRS"_s, 600.9449, Qt::AlignHCenter},
        {u"A/J"_s, 600.9449, Qt::AlignHCenter},    {u"Ordenada"_s, 1180.9135, Qt::AlignRight},
        {u"Abscisa"_s, 1169.5749, Qt::AlignRight}, {u"Huso"_s, 450.1418, Qt::AlignHCenter},
        {u"Pal"_s, 700.1576, Qt::AlignRight},      {u"Socios"_s, 500.0316, Qt::AlignRight},
    };
    Juego j = Juego::D;
    if (comunidad == u"Brezalia") {
        j = Juego::A;
    } else if (federacion && comunidad == u"Kordia") {
        j = Juego::B;
    } else if (federacion && comunidad == u"Dalmira Alta") {
        j = Juego::C;
    }
    c << Columna{u"%"_s, j == Juego::D ? 500.0316 : 600.0316, Qt::AlignHCenter};
    if (j == Juego::A) {
        c << Columna{u"Coef"_s, 650.1576, Qt::AlignRight};
    } else if (j == Juego::B) {
        c << Columna{u"Edit"_s, 650.1576, Qt::AlignHCenter};
    }
    const bool ancho = j == Juego::A || j == Juego::B;
    return {j, c, ancho ? 11800.0 : 11040.0, ancho ? 11895.0 : (j == Juego::C ? 11055.0 : 11095.0)};
}

Contexto contexto(const ProgramState& s) {
    Contexto c;
    c.federacion = esInstalacionFederacion(s);
    c.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    const QVariant u = db::fieldOrEmpty(s.rsConfig, u"confutm"_s);
    c.utm = !u.isValid() || u.toBool();
    c.guardar = !(s.AnoTrabajo < s.AnoActual);
    return c;
}

QList<FilaConcurso> llenarConcursos(ProgramState& s, Orden orden, const Contexto& c) {
    const QString por = orden == Orden::Codigo ? u" order by cocodigo"_s : u" order by cofecha"_s;
    const bool coef = c.comunidad == u"Brezalia";
    const bool edi = !coef && c.federacion && c.comunidad == u"Kordia";
    // The list reads once forward only the columns it shows; rsConcurso is
    // reopened on every race once their totals are stored.
    QString columnas = u"rowid as rid, cocodigo, conombre, cofecha, conasofe, coadujov, cociento"_s;
    // One group of coordinate fields is selected, and the row loop must call the cell functions of
    // that same group. The rowid stays first in the list because it is read below by position 0.
    columnas += c.utm ? u", coordenada, coabcisa, cohuso"_s
                      : u", latcg, latcm, latcs, latcns, longcg, loncm, loncs, loncew"_s;
    columnas += coef ? u", coef"_s : edi ? u", edi"_s : QString();
    QList<FilaConcurso> filas;
    std::vector<std::pair<qint64, Totales>> totalesFilas;
    static const vb::CompiledFormat diaMesAno(u"dd/mm/yy"_s);
    {
        db::Reader rs = s.dbPal.read(u"select "_s + columnas + u" from concurso"_s + por);
        // This call already moves to the first row, hence the do loop below. An empty table still
        // leaves rsConcurso open, but touches neither indexes nor totals.
        if (!rs.next()) {
            s.rsConcurso = s.dbPal.openRecordset(u"select * from concurso"_s + por);
            return filas;
        }
        indicesTotales(s.dbPal);
        // With false coldeta is not read and palomasGrabadas stays 0. The writer below takes the
        // same false and leaves copalreales alone; true there with false here would overwrite it
        // with zeros.
        const TotalesTemporada resumen(s.dbPal, false);
        do {
            const QVariant codigo = rs.value(u"cocodigo"_s);
            // Looked up by the code as stored, not by the trimmed one shown, because the grouped
            // codes are kept as stored too.
            const Totales totales = resumen.de(codigo);
            FilaConcurso f;
            f.columnas.reserve(12);
            f.clave = vb::UCase(vb::Trim(rs.text(u"cocodigo"_s)));
            const QVariant fecha = rs.value(u"cofecha"_s);
            f.columnas << f.clave << vb::UCase(vb::Trim(rs.text(u"conombre"_s)))
                       << (nulo(fecha) ? QString() : diaMesAno(fecha)) << rs.text(u"conasofe"_s)
                       << arroba(rs.value(u"coadujov"_s), 1);
            if (c.utm) {
                f.columnas << celdaUtm(rs, u"coordenada"_s, orden)
                           << celdaUtm(rs, u"coabcisa"_s, orden) << celdaHuso(rs);
            } else {
                // The empty cell stands in the zone's column; without it the cells that follow
                // would move one column to the left.
                f.columnas << celdaLatitud(rs, orden) << celdaLongitud(rs, orden) << QString();
            }
            // A Null sum leaves the Pal cell empty but puts "0" under Socios. A race without
            // palclub rows has zeros, not Null, so its Pal cell reads "0".
            f.columnas << entero(totales.palomas) << textoONulo(totales.socios, u"0"_s, 3)
                       << arroba(rs.value(u"cociento"_s), 2);
            if (coef) {
                f.columnas << textoONulo(rs.value(u"coef"_s), u"1"_s, 2);
            } else if (edi) {
                f.columnas << textoONulo(rs.value(u"edi"_s), u"Si"_s, 2);
            }
            // The totals wait here until the reader has closed with its block, so no race is
            // updated while the query over the same table is still being read.
            totalesFilas.emplace_back(static_cast<qint64>(rs.number(0)), totales);
            filas << std::move(f);
        } while (rs.next());
    }
    // A past season stores nothing. When a race cannot be stored none is;
    // the list still shows the totals counted.
    if (c.guardar) {
        // An error jumps over the commit, so t ends with nothing kept. The catch then lets the
        // function go on to the reopening below.
        try {
            db::Transaction t(s.dbPal);
            EscrituraTotales w(s.dbPal, false);
            for (const auto& [clave, totales] : totalesFilas) {
                w.guardar(clave, totales);
            }
            t.commit();
        } catch (const db::Error& e) {
            avisarTotales(s, e.description());
        }
    }
    // Kept open for the windows that look a race up in it: its keys are
    // read when it is first used.
    const db::DeferredKeys diferidas;
    s.rsConcurso = s.dbPal.openRecordset(u"select * from concurso"_s + por);
    return filas;
}

bool recontarConcursos(ProgramState& s, bool conGrabadas) {
    try {
        // The database argument selects the overload that writes all races or none and throws on
        // failure; here that failure becomes a message and false.
        recontarConcursos(s.dbPal, conGrabadas);
        return true;
    } catch (const db::Error& e) {
        avisarTotales(s, e.description());
        return false;
    }
}

// The result has the dd/mm/yy form of the list's date column. Length and the presence of a slash
// alone tell the forms apart; digits are not checked.
QString textoBusquedaFecha(const QString& patron) {
    const QString p = vb::Trim(patron);
    const bool barra = p.contains(u'/');
    if (p.size() == 10 && barra) {
        return p.left(6) + p.mid(8, 2);
    }
    if (p.size() == 8 && barra) {
        return p;
    }
    if (p.size() == 8) {
        // "05042024" skips the century at positions 4 and 5 and gives "05/04/24". The slash case
        // has to come first, as it has the same length.
        return p.left(2) + u'/' + p.mid(2, 2) + u'/' + p.mid(6, 2);
    }
    if (p.size() == 6 && !barra) {
        return p.left(2) + u'/' + p.mid(2, 2) + u'/' + p.mid(4, 2);
    }
    return {};
}

} // namespace listaconcursos
