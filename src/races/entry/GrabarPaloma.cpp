/*
 * Turns the entry line and the member frame into one row of coldeta and reports the outcome in a
 * Grabacion. GrabarPaloma picks insert or update from the flags in st, reads the numeric boxes,
 * gathers columns and values in step, then runs a single statement. An early return leaves the
 * table untouched, but st.apertura and st.ani are already set by then. An update finds its row
 * through the codigoCargado, socioCargado and anillaCargada held in st, so they must be filled
 * before wmodif is set. After an insert, lineaNueva builds the matching list line.
 */
#include "races/entry/GrabarPaloma.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/vb/Numbers.h"
#include "races/entry/LineaEntrada.h"
#include "races/flight/TiempoVuelo.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace entrada {

// Cells are told apart only by position, so their order must not change alone. While basketing,
// any time, day or speed left in the line is replaced by blanks and zeros, the same values the
// insert stores.
LineaPaloma lineaNueva(const LineaEntrada& l, Modo modo) {
    LineaPaloma n;
    n.tag = l.orden;
    const bool cesto = modo == Modo::Encestar;
    n.celdas = {l.orden,
                l.pais,
                l.anilla,
                l.rosor,
                l.cesta,
                cesto ? QString() : l.hora,
                cesto ? QString() : l.dia,
                QString(),
                l.macom,
                l.norva,
                cesto ? u"0,00"_s : l.tireal,
                cesto ? u"0,0000"_s : l.velocidad};
    return n;
}

namespace {

// A box's number in the user's notation; an empty box takes `vacio`.
bool leer(const QString& texto, double vacio, const QString& caja, QVariant& valor, Grabacion& g) {
    // Returns false only for text that is no number; g then carries the refusal and valor stays
    // unset. A box missing from etiquetas is named by its own object name in the message.
    if (texto.trimmed().isEmpty()) {
        valor = vacio;
        return true;
    }
    bool ok = false;
    const double v = vb::parseSpanishNumber(texto, &ok);
    if (!ok) {
        g.fin = Grabacion::Fin::Rechazada;
        g.caja = caja;
        static const QHash<QString, QString> etiquetas{
            {u"Text12_0"_s, u"Desviación 1º"_s}, {u"Text12_1"_s, u"Desviación 2º"_s},
            {u"Text12_2"_s, u"Pal/Env"_s},       {u"Text14"_s, u"Pal/Seg"_s},
            {u"Text26"_s, u"T. Real"_s},         {u"Text27"_s, u"Velocidad"_s},
            {u"Text17"_s, u"Ordenada"_s},        {u"Text13"_s, u"Abscisa"_s}};
        g.mensaje = u"No es un número: "_s + etiquetas.value(caja, caja);
        return false;
    }
    valor = v;
    return true;
}

} // namespace

Grabacion GrabarPaloma(db::Database& pal, const LineaEntrada& l, const MarcoSocio& m, Modo modo,
                       EstadoDatosConcur& st) {
    Grabacion g;
    const bool comprobar = modo == Modo::Comprobar;
    // wmodif wins over wencont: a modification goes on to the update whatever wencont says, and an
    // insert needs both flags off.
    const bool anadir = !st.wmodif && !st.wencont;
    st.apertura = comprobar ? u"Si"_s : u"No"_s;
    st.ani = l.anilla;
    if (!st.wmodif && !anadir) {
        return g; // a ring the race holds, typed while adding
    }
    // A blank ring is an error only when arrivals are entered; while basketing it ends quietly as
    // Fin::Nada.
    if (l.anilla.trimmed().isEmpty()) {
        if (comprobar) {
            g.fin = Grabacion::Fin::Rechazada;
            g.caja = u"Text15"_s;
            g.mensaje = u"Anilla o Comprobacion Incorrectos"_s;
        }
        return g;
    }
    const QString codigo = m.codigo.trimmed();
    // wencont tells what was found when the ring was typed, so the table is asked again just
    // before the insert. A modification skips this, since its own row would match.
    if (anadir && anillaEnConcurso(pal, codigo, l.anilla)) {
        return g; // never two rows of one ring in a race
    }

    QVariant desv1, desv2, palenv, palreg, tireal, velocidad, ordenadas, abcisas;
    // The chain stops at the first bad box, so g names just that one. A blank palreg counts as 10,
    // the other three as 0.
    if (!leer(m.desviacion1, 0, u"Text12_0"_s, desv1, g) ||
        !leer(m.desviacion2, 0, u"Text12_1"_s, desv2, g) ||
        !leer(m.palenv, 0, u"Text12_2"_s, palenv, g) ||
        !leer(m.palreg, 10, u"Text14"_s, palreg, g)) {
        return g;
    }
    const bool llega = !flight::sinLlegada(l.hora);
    // Adding while basketing has no flight to store. A rewrite while basketing does read the time
    // and speed boxes, provided the line has an arrival.
    const bool calcula = comprobar || st.wmodif;
    if (calcula && llega) {
        if (!leer(l.tireal, 0, u"Text26"_s, tireal, g) ||
            !leer(l.velocidad, 0, u"Text27"_s, velocidad, g)) {
            return g;
        }
    } else {
        // The boxes are not read on this path, so bad text in them cannot refuse the row.
        tireal = velocidad = 0.0;
    }
    if (comprobar) {
        if (!leer(m.ordenada, 0, u"Text17"_s, ordenadas, g) ||
            !leer(m.abcisa, 0, u"Text13"_s, abcisas, g)) {
            return g;
        }
    } else {
        ordenadas = abcisas = 0.0;
    }

    const bool region = m.comunidad == u"Brezalia"_s && m.clase == u"Regional"_s;
    QStringList cols;
    db::Params vals;
    // Names and values grow together because the statement binds by position; adding to one list
    // alone would shift every later value into the wrong column.
    const auto set = [&](const QString& c, const QVariant& v) {
        cols << c;
        vals << v;
    };
    // A rewrite while basketing leaves Ord, fecha and mcampto out of the statement, so the row
    // keeps what it had, and it passes on st.lectura instead of "M".
    if (!(st.wmodif && !comprobar)) {
        set(u"Ord"_s, l.orden);
    }
    set(u"anilla"_s, l.anilla);
    set(u"rosor"_s, l.rosor);
    // Such a row starts with blank time and day and distance 0. Any other store takes the member's
    // distance cut to whole units by Fix, so 412345.8 becomes 412345.
    const bool basketAdd = !comprobar && !st.wmodif;
    set(u"comprobacion"_s, basketAdd || !llega ? QString() : l.hora);
    set(u"dia"_s, basketAdd || !llega ? QString() : l.dia);
    set(u"velocidad"_s, velocidad);
    set(u"tireal"_s, tireal);
    set(u"codigo"_s, codigo);
    set(u"socio"_s, m.socio);
    set(u"licreg"_s, m.licreg.trimmed());
    if (comprobar) {
        set(u"fecha"_s, m.fsuelta);
    }
    set(u"grupon"_s, QString(m.zona.trimmed() + m.gn.trimmed()));
    set(u"grupor"_s, QString(m.zona.trimmed() + m.gr.trimmed()));
    set(u"grupos"_s, QString(m.zona.trimmed() + m.gs.trimmed()));
    set(u"club"_s, m.club);
    set(u"distancia"_s, basketAdd ? 0.0 : vb::Fix(m.distancia));
    set(u"nreloj"_s, m.nreloj);
    set(u"cesta"_s, l.cesta);
    set(u"desviacion1"_s, desv1);
    set(u"desviacion2"_s, desv2);
    set(u"macom"_s, l.macom);
    set(u"Norva"_s, l.norva);
    set(u"palenv"_s, palenv);
    set(u"palreg"_s, palreg);
    set(u"pais"_s, l.pais);
    set(u"ordenadas"_s, ordenadas);
    set(u"abcisas"_s, abcisas);
    set(u"huso"_s, m.huso);
    if (comprobar) {
        set(u"mcampto"_s, st.mcampto);
    }
    set(u"apertura"_s, st.apertura);
    set(u"enceste"_s, m.enceste);
    set(u"lectura"_s, st.wmodif && !comprobar ? st.lectura : u"M"_s);
    // Three outcomes: the regional case stores the line's mark, other stores blank the column, and
    // an insert in Comprobar does not name it, leaving it to the table's default.
    if (region) {
        set(u"desigc"_s, l.desigc);
    } else if (!(comprobar && anadir)) {
        set(u"desigc"_s, QString());
    }

    try {
        if (anadir) {
            // One placeholder per column; only the fixed column names are joined into the SQL
            // text, the values are bound.
            QStringList marcas(cols.size(), u"?"_s);
            pal.execute(u"insert into coldeta ("_s + cols.join(u',') + u") values ("_s +
                            marcas.join(u',') + u")"_s,
                        vals);
            g.fin = Grabacion::Fin::Anadida;
            g.linea = lineaNueva(l, modo);
        } else {
            QStringList asignaciones;
            for (const QString& c : cols) {
                asignaciones << c + u" = ?"_s;
            }
            // The key values go last because the where clause follows the assignments. They are
            // the values as loaded, not as edited: changing ring A to B must still search for A,
            // while the new ring travels in the assignments.
            vals << st.codigoCargado.trimmed() << st.socioCargado << st.anillaCargada;
            const qint64 n = pal.execute(u"update coldeta set "_s + asignaciones.join(u", "_s) +
                                             u" where codigo = ? and socio = ? and anilla = ?"_s,
                                         vals);
            // No row carries the loaded race, member and ring any more, so the user is told
            // instead of a new row being inserted.
            if (n == 0) {
                g.fin = Grabacion::Fin::Perdida;
                g.mensaje = u"La paloma ya no está grabada en el concurso"_s;
            } else {
                g.fin = Grabacion::Fin::Modificada;
            }
        }
    } catch (const db::Error& e) {
        // A database failure in the insert or update becomes a result with the error's
        // description, and does not reach the caller as an exception.
        g.fin = Grabacion::Fin::Error;
        g.mensaje = e.description();
    }
    return g;
}

} // namespace entrada
