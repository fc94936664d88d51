/*
 * Reads the club and the race named on an import window into plain value records. leerClub joins
 * the season's club row with its reltipe row from the clock database, and leerConcurso turns one
 * concurso row into the texts for the boxes plus the ContextoCarrera that later steps work from.
 * Both return a record with existe false when the code is not found, leaving the other fields at
 * their defaults. The local helpers turn loosely typed column values into dates, optional numbers
 * and display words.
 */
#include "clocks/arrivals/CarreraImportacion.h"

#include "platform/db/Database.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/entry/SeleccionConcurso.h"

using namespace Qt::StringLiterals;

namespace llegadas {

namespace {

// Accepts a real date or a number read as a date serial, whose time of day is dropped. Null and
// other values give an invalid QDate, which leerConcurso treats as a race without a date.
QDate fechaDe(const QVariant& v) {
    if (v.isNull()) {
        return {};
    }
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate) {
        return v.toDate();
    }
    return vb::holdsNumber(v) ? vb::fromSerial(v.toDouble()).date() : QDate();
}

// Keeps a missing figure apart from zero: Null and blank text give no value, while a stored 0
// remains 0.
std::optional<double> numeroDe(const QVariant& v) {
    if (v.isNull() || v.toString().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return db::numberOf(v);
}

// The lookup is exact, so a lower-case "s" or an unknown letter gives an empty text.
QString palabraClase(const QString& l) {
    static const QHash<QString, QString> palabras{{u"S"_s, u"Social"_s},
                                                  {u"N"_s, u"Nacional"_s},
                                                  {u"F"_s, u"Federativo/Rayon"_s},
                                                  {u"A"_s, u"Regional"_s},
                                                  {u"P"_s, u"Pichones"_s}};
    return palabras.value(l);
}

QString palabraEdad(const QString& l) {
    static const QHash<QString, QString> palabras{
        {u"A"_s, u"Adultas"_s}, {u"J"_s, u"Jovenes"_s}, {u"P"_s, u"PAño"_s}};
    return palabras.value(l);
}

} // namespace

std::optional<CondicionesTipes> filaReltipe(db::Database& reloj, const QString& codigo) {
    db::Reader r = reloj.read(
        u"select Region, Ta, Club, rutat from reltipe where tclub = ? order by tclub"_s, {codigo});
    if (!r.next()) {
        return std::nullopt;
    }
    return CondicionesTipes{r.text(0), r.text(1), r.text(2), r.text(3)};
}

// Checks the state of the clock database and the code first, because filaReltipe queries at once
// and leaves both checks to its caller.
std::optional<CondicionesTipes> condicionesTipes(db::Database& reloj, const QString& codigo) {
    if (!reloj.isOpen() || codigo.isEmpty()) {
        return std::nullopt;
    }
    return filaReltipe(reloj, codigo);
}

FichaClub leerClub(db::Database& pal, db::Database& reloj, const QString& codigo) {
    FichaClub f;
    db::Reader r = pal.read(u"select cnombre from club where ccodigo = ?"_s, {codigo});
    if (!r.next()) {
        return f;
    }
    f.existe = true;
    f.nombre = r.text(0);
    f.tipes = condicionesTipes(reloj, codigo);
    return f;
}

FichaConcurso leerConcurso(db::Database& pal, const QString& codigo, const QString& club,
                           bool confutm, const QDate& hoy) {
    FichaConcurso f;
    db::Recordset rs = pal.openRecordset(
        u"select * from concurso where cocodigo = ? order by cocodigo"_s, {codigo});
    if (rs.eof()) {
        return f;
    }
    f.existe = true;
    ContextoCarrera& c = f.contexto;
    f.nombre = rs.text(u"conombre"_s);
    c.codigo = codigo;
    c.clase = rs.text(u"conasofe"_s);
    c.social = c.clase == u"S";
    c.edad = rs.text(u"coadujov"_s);
    c.campeonato = rs.text(u"mcampto"_s);
    f.clase = palabraClase(c.clase);
    f.edad = palabraEdad(c.edad);

    c.suelta = fechaDe(rs.value(u"cofecha"_s));
    f.fecha = c.suelta.isValid() ? vb::Format(c.suelta, u"dd/mm/yyyy"_s) : QString();
    // A race without a basketing date is read as a basketing, as the window opens.
    const QString enceste = rs.text(u"coenceste"_s);
    // Checking starts on the basketing day itself: with basketing on 10 May, hoy 9 May gives false
    // and 10 May gives true. When fechaEnceste yields no date the result is false.
    const std::optional<QDate> diaEnceste = entrada::fechaEnceste(enceste);
    f.comprobacion = diaEnceste && hoy >= *diaEnceste;
    f.enceste = enceste;
    // Strictly later than today: a release on 12 May reads "Encestar" on the 11th and "Apertura"
    // on the 12th. A race without a date gets "Apertura".
    f.apertura = c.suelta.isValid() && c.suelta > hoy ? u"Encestar"_s : u"Apertura"_s;

    c.hora = rs.text(u"cosuelta"_s);
    // Fix cuts towards zero, so 2.7 counts as 2 days here, while the box further down shows the
    // stored text.
    c.dias = vb::Fix(db::numberOf(rs.value(u"codias"_s)));
    c.amanecer = rs.text(u"coamanecer"_s);
    c.atardecer = rs.text(u"coatardecer"_s);
    f.hora = c.hora;
    f.ordenada = rs.text(u"coordenada"_s);
    f.abcisa = rs.text(u"coabcisa"_s);
    f.huso = rs.text(u"cohuso"_s);
    f.dias = rs.text(u"codias"_s);
    f.amanecer = c.amanecer;
    f.atardecer = c.atardecer;
    // Both coordinates must come from the same system, so the two lines test confutm alike; a
    // blank one stays without value instead of becoming 0.
    c.ordenada = numeroDe(rs.value(confutm ? u"coordenada"_s : u"coordenadl"_s));
    c.abcisa = numeroDe(rs.value(confutm ? u"coabcisa"_s : u"coabcisl"_s));

    f.conCondiciones = pal.exists(
        u"select pcccodigo from palclub where pcccodigo = ? and pcclub = ?"_s, {c.codigo, club});
    return f;
}

} // namespace llegadas
