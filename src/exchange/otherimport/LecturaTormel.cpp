/*
 * Turns three race file layouts into one LecturaTormel whose values are all texts. The two
 * workbook readers fetch cells through Hoja, while the table reader takes its fields through campo
 * and looks up each licence in the member table. Each reader fixes its row total first, reports 0
 * done, then reports again after each row. A header value that is never assigned stays nullopt,
 * which differs from assigning an empty text. The pigeon rows travel to and from the list by
 * position, so the column functions must agree.
 */
#include "exchange/otherimport/LecturaTormel.h"

#include "exchange/common/Regional.h"
#include "exchange/otherimport/Celdas.h"
#include "platform/db/Database.h"
#include "platform/dbase/Table.h"
#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace otherimport {

// This order must match the captions in columnasPalomas and the positions in deColumnas; a column
// moved in one place alone would put values under the wrong heading.
QStringList PalomaTormel::columnas() const {
    return {orden, licencia, socio,     club,   pais,      anilla,   chip,  enceste,
            hora,  dia,      distancia, tiempo, velocidad, ordenada, abcisa};
}

// Values fill the struct in the order its members are declared, so reordering the declaration
// breaks this too. A short list gives empty texts for the missing columns, and extra ones are
// ignored.
PalomaTormel PalomaTormel::deColumnas(const QStringList& c) {
    const auto at = [&](int i) { return i < c.size() ? c[i] : QString(); };
    return {at(0), at(1), at(2),  at(3),  at(4),  at(5),  at(6), at(7),
            at(8), at(9), at(10), at(11), at(12), at(13), at(14)};
}

QStringList columnasPalomas() {
    return {u"O"_s,      u"Lic"_s,   u"Socio"_s, u"Club"_s,     u"Ini"_s,
            u"Anilla"_s, u"Chip"_s,  u"Enc"_s,   u"Hora"_s,     u"Dia"_s,
            u"Dist"_s,   u"TReal"_s, u"Veloc"_s, u"Ordenada"_s, u"Abscisa"_s};
}

QString coma(const QString& numero, bool haciaComa) {
    return intercambio::coma(numero, haciaComa);
}

namespace {

// The cells of one sheet, with the file and sheet named in every message.
class Hoja {
public:
    Hoja(const sheet::Workbook& libro, const QString& nombre)
        : libro_(libro), hoja_(libro.sheet(nombre)) {}

    sheet::Value valor(const QString& celda) const { return hoja_.value(celda); }
    // Builds the cell's address from its parts: row 12 and column "AA" read "AA12".
    sheet::Value valor(int fila, const QString& columna) const {
        return hoja_.value(columna + QString::number(fila));
    }
    QString texto(const QString& celda) const { return valor(celda).toText(); }
    QString texto(int fila, const QString& columna) const { return valor(fila, columna).toText(); }

    // A number cell; nullopt when empty. A cell that holds no number stops
    // the reading.
    std::optional<double> numero(const QString& celda) const {
        const sheet::Value v = valor(celda);
        if (v.isEmpty())
            return std::nullopt;
        const std::optional<double> n = v.toNumber();
        if (!n)
            throw sheet::SheetError(
                sheet::SheetError::Kind::BadValue,
                u"La celda %1 de la hoja '%2' de '%3' no tiene un número: '%4'."_s.arg(
                    celda, hoja_.name(), QDir::toNativeSeparators(libro_.path()), v.toText()));
        return n;
    }
    // Goes through the address form so that an error names the cell.
    std::optional<double> numero(int fila, const QString& columna) const {
        return numero(columna + QString::number(fila));
    }

    // "As a number with these decimals, written as a number": by the pattern,
    // read back, then in the program's form (1234.56789 gives "1234,5679").
    QString comoNumero(int fila, const QString& columna, const QString& patron) const {
        // An empty cell gives empty text, not zero.
        const std::optional<double> n = numero(fila, columna);
        return n ? vb::CStr(flight::guardado(*n, patron)) : QString();
    }

private:
    // Both are references, so the workbook must outlive this object.
    const sheet::Workbook& libro_;
    const sheet::Sheet& hoja_;
};

// A clock part of one character gets its leading zero.
QString dosCifras(const QString& parte) {
    // "7" becomes "07"; an empty part stays empty and longer ones are left alone.
    return parte.size() == 1 ? u'0' + parte : parte;
}

} // namespace

namespace {

void avanzar(const AvanceTormel& avance, int hecho, int total) {
    // The readers' default argument is an empty function, and calling one would throw
    // std::bad_function_call.
    if (avance)
        avance(hecho, total);
}

} // namespace

// The sheet has no caption row: pigeons start in row 1, and the race's own data stands further
// right in that same row. ciento and palomas are not assigned and clubes stays empty.
LecturaTormel leerConcursoExcel(const sheet::Workbook& libro, const AvanceTormel& avance) {
    const Hoja h(libro, u"Hoja1"_s);
    LecturaTormel l;
    CabeceraTormel& c = l.cabecera;
    c.codigo = h.texto(u"V1"_s);
    c.nombre = h.texto(u"W1"_s);
    // An empty text is still a value, so this clears the date box, where nullopt would leave it as
    // it was.
    c.fecha = QString();
    c.suelta = h.texto(u"Z1"_s);
    c.dias = u"2"_s;
    c.amanecer = u"07:00"_s;
    c.atardecer = u"21:00"_s;
    c.ordenada = u"0"_s;
    c.abcisa = u"0"_s;
    int total = 0;
    // The first empty cell in column A ends the list: with A1 to A3 filled and A4 empty, total is
    // 3. With A1 empty it is 0 and no pigeon is read.
    while (!h.valor(total + 1, u"A"_s).isEmpty())
        ++total;
    avanzar(avance, 0, total);
    for (int i = 1; i <= total; ++i) {
        PalomaTormel p;
        p.orden = QString::number(i);
        p.licencia = h.texto(i, u"A"_s);
        p.socio = h.texto(i, u"B"_s);
        p.club = h.texto(i, u"D"_s);
        p.pais = h.texto(i, u"AA"_s);
        const QString e = h.texto(i, u"E"_s);
        // The first two characters are split off: "ES12345" gives "ES-12345". An empty cell gives
        // just "-".
        p.anilla = e.left(2) + u'-' + e.mid(2);
        p.chip = h.texto(i, u"I"_s);
        p.enceste = h.texto(i, u"F"_s);
        p.hora = h.texto(i, u"K"_s);
        p.dia = h.texto(i, u"J"_s);
        p.distancia = h.texto(i, u"X"_s);
        p.tiempo = h.texto(i, u"O"_s);
        // A cell here that holds text instead of a number throws, which abandons the whole reading
        // and not just this row.
        p.velocidad = h.comoNumero(i, u"P"_s, u"0.0000"_s);
        p.ordenada = u" "_s;
        p.abcisa = u" "_s;
        l.palomas.append(p);
        avanzar(avance, i, total);
    }
    return l;
}

LecturaTormel leerConcursoHojas(const sheet::Workbook& libro, const QString& hoja,
                                const AvanceTormel& avance) {
    const QString nombre = hoja.trimmed().isEmpty() ? u"Hoja1"_s : hoja.trimmed();
    const Hoja h(libro, nombre);
    LecturaTormel l;
    CabeceraTormel& c = l.cabecera;
    c.codigo = h.texto(u"U3"_s);
    c.nombre = h.texto(u"C5"_s);
    // Passes the cell's value, not its text, to textoFecha.
    c.fecha = textoFecha(h.valor(u"C6"_s));
    // Hour and minute come from separate cells: 7 and 5 give "07:05". With both empty the result
    // is ":".
    c.suelta = dosCifras(h.texto(u"M6"_s)) + u':' + dosCifras(h.texto(u"N6"_s));
    c.dias = u"2"_s;
    c.amanecer = u"07:00"_s;
    c.atardecer = u"21:00"_s;
    c.ordenada = h.texto(u"U8"_s);
    c.abcisa = h.texto(u"U7"_s);
    // A half goes to the even neighbour.
    c.ciento = vb::CStr(vb::Round(h.numero(u"C9"_s).value_or(0)));
    c.palomas = h.texto(u"C8"_s);

    // The cells follow the order of ClubTormel's members, not that of the columns. Four entries
    // are added even when their rows are blank.
    for (int r = 3; r <= 6; ++r)
        l.clubes.append(
            {h.texto(r, u"X"_s), h.texto(r, u"W"_s), h.texto(r, u"Z"_s), h.texto(r, u"Y"_s)});

    // The pigeon rows end before the first row from 11 whose day is empty;
    // row 11 is read all the same.
    int fin = 11;
    while (!h.valor(fin, u"E"_s).isEmpty())
        ++fin;
    // Unlike comoNumero, an empty cell here gives "0".
    const auto coordenada = [&](int r, const QString& columna) {
        const std::optional<double> n = h.numero(r, columna);
        return n ? vb::Format(*n, u"0.00"_s) : u"0"_s;
    };
    // Matches the loop below: fin 14 means rows 11, 12 and 13, so 3. With row 11 empty fin stays
    // 11 and the difference is 0, but that row is still read, so the total is 1.
    const int total = std::max(fin - 11, 1);
    avanzar(avance, 0, total);
    // r is the sheet row and k the running number, which serves as both orden and progress. The
    // first test lets row 11 through even when fin is 11.
    for (int r = 11, k = 1; r == 11 || r < fin; ++r, ++k) {
        // pais and chip are not read from this layout and stay empty.
        PalomaTormel p;
        p.orden = QString::number(k);
        QString lic = h.texto(r, u"T"_s);
        // Only the part before the first slash is kept: "1234/2" gives "1234". If nothing remains,
        // the licence becomes a single blank.
        if (const qsizetype barra = lic.indexOf(u'/'); barra >= 0)
            lic = lic.left(barra);
        p.licencia = lic.isEmpty() ? u" "_s : lic;
        p.socio = h.texto(r, u"B"_s);
        p.club = h.texto(r, u"S"_s);
        p.anilla = h.texto(r, u"D"_s) + u'-' + h.texto(r, u"C"_s);
        p.enceste = h.texto(r, u"I"_s);
        p.hora = dosCifras(h.texto(r, u"F"_s)) + u':' + dosCifras(h.texto(r, u"G"_s)) + u':' +
                 dosCifras(h.texto(r, u"H"_s));
        p.dia = h.texto(r, u"E"_s);
        p.distancia = h.texto(r, u"O"_s);
        p.tiempo = h.comoNumero(r, u"N"_s, u"0.00"_s);
        p.velocidad = h.comoNumero(r, u"P"_s, u"0.0000"_s);
        p.ordenada = coordenada(r, u"V"_s);
        p.abcisa = coordenada(r, u"U"_s);
        l.palomas.append(p);
        avanzar(avance, k, total);
    }
    return l;
}

namespace {

// A field of the table as text, blanks around it off; Null (or a field the
// table lacks) gives empty text.
QString campo(const dbase::Table& t, int fila, const QString& nombre) {
    const QVariant v = t.value(fila, nombre);
    // The form follows the type the value carries, not the field's name. An invalid value falls to
    // the default branch, where toString gives empty text.
    switch (v.typeId()) {
    case QMetaType::Double:
        return vb::CStr(v.toDouble());
    case QMetaType::QDate:
        return vb::Format(v.toDate(), u"dd/mm/yyyy"_s);
    case QMetaType::Bool:
        return v.toBool() ? u"Verdadero"_s : u"Falso"_s;
    default:
        return v.toString().trimmed();
    }
}

} // namespace

LecturaTormel leerConcursoDBF(const dbase::Table& t, db::Database& pal,
                              const AvanceTormel& avance) {
    LecturaTormel l;
    // The header comes from the first record, so an empty table leaves every header box
    // unassigned.
    if (t.rowCount() > 0) {
        CabeceraTormel& c = l.cabecera;
        c.codigo = campo(t, 0, u"hinumero"_s);
        c.nombre = campo(t, 0, u"hiciudad"_s);
        c.suelta = campo(t, 0, u"hihora_sue"_s);
        c.fecha = campo(t, 0, u"hifecha"_s);
        // Read without campo because the two times are cut by position, and trimming leading
        // blanks would shift them. "07:0021:00" gives "07:00" and "21:00".
        const QString sol = t.value(0, u"hipalsol"_s).toString();
        c.dias = u"2"_s;
        c.amanecer = sol.left(5);
        c.atardecer = sol.mid(5, 5);
    }
    avanzar(avance, 0, t.rowCount());
    for (int k = 0; k < t.rowCount(); ++k) {
        PalomaTormel p;
        p.orden = QString::number(k + 1);
        p.licencia = campo(t, k, u"hisocio"_s);
        // One query for each pigeon. A licence with no member leaves socio and club empty, and the
        // pigeon is listed all the same.
        db::Reader socio =
            pal.read(u"select snombre, sclub from socios where slicencia = ?"_s, {p.licencia});
        if (socio.next()) {
            p.socio = socio.text(u"snombre"_s);
            p.club = socio.text(u"sclub"_s);
        }
        p.pais = campo(t, k, u"hitipoen"_s);
        p.anilla = campo(t, k, u"hianilla"_s);
        p.chip = campo(t, k, u"hirossor"_s);
        p.enceste = campo(t, k, u"hiorddes"_s);
        p.hora = campo(t, k, u"hihora"_s);
        p.dia = campo(t, k, u"hidia"_s);
        p.distancia = campo(t, k, u"hikm"_s);
        // campo alone would give empty text for a missing value; here that case becomes a single
        // blank, while a field holding only blanks still gives empty text.
        p.tiempo = t.value(k, u"hihorareal"_s).isValid() ? campo(t, k, u"hihorareal"_s) : u" "_s;
        p.velocidad = campo(t, k, u"hivel"_s);
        p.ordenada = u" "_s;
        p.abcisa = u" "_s;
        l.palomas.append(p);
        avanzar(avance, k + 1, t.rowCount());
    }
    return l;
}

int anchoListaTormel(qsizetype filas, bool tabla) {
    // For a workbook 22 rows give 14435 and 23 give 14680; for the table 23 rows still give 14435.
    return filas < (tabla ? 24 : 23) ? 14435 : 14680;
}

} // namespace otherimport
