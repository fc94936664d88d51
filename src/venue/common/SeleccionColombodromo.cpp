/*
 * Works out what a venue window shows for the race code typed in it. seleccionarConcurso looks for
 * owner messages, then for the race, and llenarDesdeConcurso fills the frame from the race's row
 * and its club conditions. A failed check adds a message and is remembered, but the filling goes
 * on, so one entry can bring several messages. The failure is settled at the end, when Text3 is
 * emptied, because steps before that still need the code.
 */
#include "venue/common/SeleccionColombodromo.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/entry/SeleccionConcurso.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

using entrada::Mensaje;

Mensaje sinTitulo(const QString& texto, bool pitido = false) {
    return {texto, ui::Icon::None, {}, pitido};
}

// Null, empty and blanks count alike. A stored zero does not, which is why the coordinates are
// also compared with 0.
bool vacio(const db::Recordset& rs, const QString& campo) {
    const QVariant v = rs.value(campo);
    return v.isNull() || v.toString().trimmed().isEmpty();
}

// Takes a date, a serial number or a text. Null or unreadable values give an invalid QDate, which
// the callers test for.
QDate fecha(const QVariant& v) {
    if (v.isNull()) {
        return {};
    }
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        return v.toDate();
    }
    if (vb::holdsNumber(v)) {
        return vb::fromSerial(v.toDouble()).date();
    }
    const QString t = v.toString().trimmed();
    return vb::IsDate(t) ? vb::DateValue(t) : QDate();
}

// An unknown or missing letter gives an empty text, which siHay turns into a box left unset.
QString claseCampeonato(const QString& mcampto) {
    static const QHash<QString, QString> palabras{{u"E"_s, u"Entrenamiento"_s},
                                                  {u"V"_s, u"Velocidad"_s},
                                                  {u"M"_s, u"Medio Fondo"_s},
                                                  {u"F"_s, u"Fondo"_s},
                                                  {u"G"_s, u"Gran Fondo"_s}};
    return palabras.value(mcampto.toUpper());
}

QString claseCarrera(const QString& conasofe, Ventana v) {
    const QString letra = conasofe.toUpper();
    // Only the Mega window names "I" here; for Deroru it goes to the shared table like the other
    // letters.
    if (v == Ventana::Mega && letra == u"I"_s) {
        return u"InterClub"_s;
    }
    return entrada::palabraClase(letra);
}

QString edad(const QString& coadujov) {
    static const QHash<QString, QString> palabras{{u"A"_s, u"Adultas"_s}, {u"J"_s, u"Jovenes"_s}};
    return palabras.value(coadujov.toUpper());
}

// An unset box differs from an empty one: with Text27 unset, seleccionarConcurso falls back on the
// class the window already had.
std::optional<QString> siHay(const QString& texto) {
    return texto.isEmpty() ? std::nullopt : std::optional<QString>(texto);
}

// Steps 6 to 13: the race's own boxes, its release point, distance, club
// conditions and dates. Returns whether a check failed.
bool llenarDesdeConcurso(db::Database& pal, const db::Recordset& rs, const QString& codigo,
                         const EntradaSeleccion& e, MarcoConcurso& m) {
    // No check below returns early; each one only raises this flag.
    bool fallo = false;
    m.Txt_lugar = rs.text(u"conombre"_s);
    m.Txt_hora = rs.text(u"cosuelta"_s);
    m.mcampto = rs.text(u"mcampto"_s).trimmed();
    m.Text27 = siHay(claseCampeonato(rs.text(u"mcampto"_s).trimmed()));
    m.Label10 = siHay(claseCarrera(rs.text(u"conasofe"_s).trimmed(), e.ventana));
    m.Label11 = siHay(edad(rs.text(u"coadujov"_s).trimmed()));

    // The window's release point is the starting value. Only a UTM race with all three fields
    // present replaces it, so otherwise the distance is measured from the window's point.
    QString ordenada = e.ordenadaSuelta, abcisa = e.abcisaSuelta;
    if (e.utm) {
        if (vacio(rs, u"coordenada"_s) || vacio(rs, u"coabcisa"_s) || vacio(rs, u"cohuso"_s)) {
            m.mensajes << sinTitulo(u"Ordenada , Abcisa o Huso inexistente"_s);
            fallo = true;
        } else {
            // The distance is later computed from these two-decimal texts, so it agrees with what
            // the boxes show.
            ordenada = vb::Format(rs.number(u"coordenada"_s), u"0.00"_s);
            abcisa = vb::Format(rs.number(u"coabcisa"_s), u"0.00"_s);
            m.Text20 = ordenada;
            m.Text21 = abcisa;
            m.Text22 = rs.text(u"cohuso"_s);
            bool esNumero = false;
            const double huso = vb::parseSpanishNumber(m.Text22->trimmed(), &esNumero);
            // The boxes are already filled at this point: a zone of "31" stays visible in Text22
            // while the message is added and the selection fails.
            if (rs.number(u"coordenada"_s) == 0 || rs.number(u"coabcisa"_s) == 0 || !esNumero ||
                huso != 30) {
                m.mensajes << sinTitulo(u"Ordenada , Abcisa  o Huso <> 30 "_s);
                fallo = true;
            }
        }
    } else if (vacio(rs, u"coordenadl"_s) || vacio(rs, u"coabcisl"_s) ||
               rs.number(u"coordenadl"_s) == 0 || rs.number(u"coabcisl"_s) == 0) {
        m.mensajes << sinTitulo(u"Ordenada y/o Abcisa inexistente"_s);
        fallo = true;
    }

    m.Text11 = rs.text(u"codias"_s);
    m.Text12 = rs.text(u"coamanecer"_s);
    m.Text13 = rs.text(u"coatardecer"_s);
    m.Txt_Distancia = distanciaMetros(e.ordenadaClub, e.abcisaClub, ordenada, abcisa);

    // If a race has several rows, the first by pcclub gives the conditions.
    const db::Recordset club =
        pal.openRecordset(u"select top 1 pcnsocio, pcpaloma, pctice, pcrema from palclub "
                          u"where upper(trim(pcccodigo)) = ? order by pcccodigo, pcclub"_s,
                          {codigo});
    if (club.eof()) {
        m.mensajes << sinTitulo(u"ATENCIÓN:Palomas/Club no existe"_s, true);
        fallo = true;
    } else {
        m.Text14 = club.text(u"pcnsocio"_s);
        m.Text15 = club.text(u"pcpaloma"_s);
        m.Text16 = club.text(u"pctice"_s);
        m.Text17 = club.text(u"pcrema"_s);
    }

    // The unfilled time mask counts as no release time.
    if (m.Txt_hora->trimmed() == u"__:__"_s) {
        m.mensajes << entrada::aviso(u"No hay Hora de Suelta"_s);
        fallo = true;
    }

    const QDate suelta = fecha(rs.value(u"cofecha"_s));
    if (!suelta.isValid()) {
        m.mensajes << entrada::aviso(u"F Suelta Inexistente"_s);
        fallo = true;
    } else {
        m.Txt_fecha = vb::Format(suelta, u"dd/mm/yyyy"_s);
        if (e.ventana == Ventana::Deroru) {
            // Only Deroru needs the clock's form of the day: 7 May gives "07.05".
            m.fechare = vb::Format(suelta, u"dd.mm"_s, u'.');
        }
        // Set only for a valid date; otherwise the caller uses the date the window passed in.
        m.fenc = suelta;
    }

    // The basketing date is taken for seasons from 2009 on. A value that is no date is shown as
    // stored.
    if (e.ano > 2008 && !vacio(rs, u"coenceste"_s)) {
        const QDate enceste = fecha(rs.value(u"coenceste"_s));
        m.Text8 =
            enceste.isValid() ? vb::Format(enceste, u"dd/mm/yyyy"_s) : rs.text(u"coenceste"_s);
    }
    return fallo;
}

} // namespace

// Straight-line distance between loft and release point, cut down to whole metres: differences of
// 3000 and 4000 give "5000", and 1 and 1 give "1". If any of the four texts is not a number the
// result is empty, not "0".
QString distanciaMetros(const QString& ordenadaClub, const QString& abcisaClub,
                        const QString& ordenadaSuelta, const QString& abcisaSuelta) {
    bool ok[4] = {};
    const double y0 = vb::parseSpanishNumber(ordenadaClub, &ok[0]);
    const double x0 = vb::parseSpanishNumber(abcisaClub, &ok[1]);
    const double y1 = vb::parseSpanishNumber(ordenadaSuelta, &ok[2]);
    const double x1 = vb::parseSpanishNumber(abcisaSuelta, &ok[3]);
    if (!ok[0] || !ok[1] || !ok[2] || !ok[3]) {
        return {};
    }
    const double d = std::sqrt((y1 - y0) * (y1 - y0) + (x1 - x0) * (x1 - x0));
    return QString::number(static_cast<qint64>(std::floor(d)));
}

// One row is enough for the answer. The code is compared as given, so the caller trims it and puts
// it in upper case first.
bool hayMensajes(db::Database& venue, const QString& codigo) {
    return !venue.openRecordset(u"select top 1 anilla from pderoru where codigo = ?"_s, {codigo})
                .eof();
}

MarcoConcurso seleccionarConcurso(db::Database& pal, db::Database* venue, db::Database* reloj,
                                  const EntradaSeleccion& e) {
    MarcoConcurso m;
    const bool mega = e.ventana == Ventana::Mega;
    if (e.texto.isEmpty()) {
        if (mega) {
            m.borrarConcurso = false;
        }
        return m;
    }
    // Step 2: the owner messages, before the race is looked up.
    m.codigoMensajes = e.texto.trimmed().toUpper();
    // Without a venue database the query is skipped and the answer is false.
    m.estadoEnvio = venue && hayMensajes(*venue, m.codigoMensajes);

    // Step 3: both windows look the race up by the whole trimmed entry.
    m.Text3 = mega ? e.texto.trimmed().toUpper() : e.texto.toUpper();
    const QString codigo = m.Text3->trimmed();
    bool fallo = false;
    if (codigo.isEmpty()) {
        // An entry of blanks closes the selection unless race help is on; with help it goes on
        // without a race and without a failure.
        if (!e.ayudaConcurso) {
            m.fin = MarcoConcurso::Fin::Cerrar;
            return m;
        }
    } else {
        const db::Recordset rs = pal.openRecordset(
            u"select top 1 * from concurso where upper(trim(cocodigo)) = ? order by cocodigo"_s,
            {codigo});
        if (rs.eof()) {
            // Deroru shows the code padded to five places, so "A1" is followed by three blanks.
            const QString mostrado = mega ? codigo : codigo.leftJustified(5);
            m.mensajes << sinTitulo(
                u"ATENCIÓN:El Concurso de codigo Nª "_s + mostrado + u" no existe"_s, true);
            fallo = true;
        } else {
            fallo = llenarDesdeConcurso(pal, rs, codigo, e, m);
        }
        // A failed race leaves no current code, even when its row was found.
        m.codigoActual = fallo ? QString() : codigo;
    }

    // Step 15: basketing before the release day, clocking from it on.
    const std::optional<QDate> fenc = m.fenc ? m.fenc : e.fenc;
    // With a release on the 10th, the 9th still means basketing and the 10th clocking. Without any
    // date it is clocking.
    m.enceste = fenc && *fenc > e.hoy;
    if (!mega) {
        m.entrenamiento = m.Text27.value_or(e.clase).startsWith(u'E', Qt::CaseInsensitive);
    } else if (reloj) {
        const db::Recordset r = reloj->openRecordset(
            u"select top 1 rutam from relmega where mclub = ? order by mclub"_s, {e.club});
        if (!r.eof()) {
            // Built while Text3 still holds the code: a rutam of "C:\M\" and "A1" give "Ruta :
            // C:\M\A1\".
            m.Label13 = u"Ruta : "_s + r.text(u"rutam"_s) + *m.Text3 + u'\\';
        }
    }
    if (fallo) {
        m.Text3 = QString();
        m.fin = MarcoConcurso::Fin::Fallo;
    } else if (!codigo.isEmpty()) {
        m.fin = MarcoConcurso::Fin::Elegido;
    }
    if (mega) {
        // Has to follow the emptying above, so that a failed selection gives false here.
        m.borrarConcurso = !m.Text3->isEmpty();
    }
    return m;
}

} // namespace colombodromo
