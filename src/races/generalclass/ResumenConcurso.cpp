/*
 * Gathers one race's stored data and turns it into the texts and figures of a summary. leerResumen
 * does the database reading and fills a DatosResumen; resumirConcurso then works from that
 * structure and its other arguments, without a database. The small functions between them put a
 * mean distance, a kind code or an age code into words. Where a result is optional, no value is a
 * different answer from an empty text, and the code keeps the two apart up to the end.
 */
#include "races/generalclass/ResumenConcurso.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/ReglasListado.h"

using namespace Qt::StringLiterals;

namespace clasifgeneral {

// A code without a race row leaves hayCarrera false and the variants invalid. The distances are
// read even then, because they come from coldeta and not from concurso.
DatosResumen leerResumen(db::Database& pal, const QString& codigo) {
    DatosResumen d;
    {
        db::Recordset rc =
            pal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
        if (!rc.eof()) {
            d.hayCarrera = true;
            for (auto [campo, valor] : {std::pair{u"conasofe", &d.conasofe},
                                        {u"copalomas", &d.copalomas},
                                        {u"coadujov", &d.coadujov},
                                        {u"cofecha", &d.cofecha},
                                        {u"coclubreales", &d.coclubreales},
                                        {u"consocios", &d.consocios},
                                        {u"cociento", &d.cociento},
                                        {u"cosuelta", &d.cosuelta},
                                        {u"coordenada", &d.coordenada},
                                        {u"coabcisa", &d.coabcisa},
                                        {u"cohuso", &d.cohuso},
                                        {u"coordenadl", &d.coordenadl},
                                        {u"coabcisl", &d.coabcisl},
                                        {u"conombre", &d.conombre},
                                        {u"cotipo", &d.cotipo}}) {
                *valor = rc.value(QString::fromUtf16(campo));
            }
        }
    }
    const CondicionCarrera cc = condicionCarrera(pal, codigo);
    db::Recordset rs = pal.openRecordset(
        u"select distancia, club from coldeta where "_s + cc.sql + u" order by socio"_s, cc.params);
    d.distancias.reserve(static_cast<size_t>(rs.recordCount()));
    QString primerClub;
    // A flag of its own is needed because an empty club in the first row would look the same in
    // primerClub as a race without rows.
    bool hayPrimera = false;
    for (; !rs.eof(); rs.moveNext()) {
        if (!hayPrimera) {
            hayPrimera = true;
            primerClub = rs.text(u"club"_s);
        }
        d.distancias.push_back(rs.number(u"distancia"_s));
    }
    if (hayPrimera) {
        db::Recordset c =
            pal.openRecordset(u"select cnombre from club where ccodigo = ?"_s, {primerClub});
        // A club code without a row in club leaves nombrePrimerClub with no value, not with an
        // empty name.
        if (!c.eof()) {
            d.nombrePrimerClub = c.text(u"cnombre"_s);
        }
    }
    return d;
}

// Each limit belongs to the band above it: 299999 gives Velocidad, 300000 gives Medio Fondo. The
// padding comes from LSet or from blanks typed in the literal, so a changed name must keep the
// width of twelve.
QString modalidadResumen(double media) {
    if (media < 10000) {
        return vb::Space(12);
    }
    if (media < 300000) {
        return vb::LSet(u"Velocidad"_s, 12);
    }
    if (media < 500000) {
        return u"Medio Fondo "_s;
    }
    if (media < 700000) {
        return vb::LSet(u"Fondo"_s, 12);
    }
    return u"Gran Fondo  "_s;
}

namespace {

QString entero(const QVariant& v) {
    if (v.isNull() || !v.isValid()) {
        return {};
    }
    return QString::number(static_cast<qint64>(vb::Round(v.toDouble())));
}

std::optional<QString> nombreClase(const QString& k, Generacion g) {
    static const std::pair<const char16_t*, const char16_t*> nombres[] = {
        {u"N", u"Nacional"}, {u"S", u"Social"}, {u"F", u"Federativo"}, {u"R", u"Rayon"},
        {u"A", u"Regional"}, {u"P", u"Pichon"}, {u"E", u"Exposicion"}, {u"I", u"Inter Club"}};
    for (const auto& [clave, nombre] : nombres) {
        if (k == QStringView(clave)) {
            if (g == Generacion::Antigua && k == u"I") {
                return std::nullopt;
            }
            return QString::fromUtf16(nombre);
        }
    }
    return std::nullopt;
}

// The order of the tests matters: for Antigua an empty code or "P" ends at Jovenes before the
// later tests are reached. For Actual an unlisted code gives no value.
std::optional<QString> nombreEdad(const QString& a, Generacion g) {
    if (a == u"A") {
        return u"Adultas"_s;
    }
    if (g == Generacion::Antigua) {
        return u"Jovenes"_s;
    }
    if (a == u"J") {
        return u"Jovenes"_s;
    }
    if (a == u"P") {
        return u"P.Año"_s;
    }
    return std::nullopt;
}

} // namespace

Resumen resumirConcurso(const DatosResumen& d, const QString& wcodig, bool confutm, qint32 sector,
                        Generacion g) {
    Resumen r;
    double suma = 0;
    qint64 cercana = 0;
    for (double x : d.distancias) {
        suma += x;
        // Zero in cercana means none found yet, and distances of zero or less are passed over. The
        // kept value is cut to whole metres: with 0, 1500.8 and 1500.2 the first is skipped, the
        // second stores 1500 and the third is not below it.
        if (x > 0 && (cercana == 0 || x < static_cast<double>(cercana))) {
            cercana = static_cast<qint64>(vb::Fix(x));
        }
    }
    r.wdistancia = suma;
    r.Text2 = vb::Space(12);
    // Without rows the twelve blanks stay and the division by zero is avoided. Rows with a zero
    // distance do count in the mean: 0 and 400000 give 200000, which is Velocidad.
    if (!d.distancias.empty()) {
        r.Text2 = modalidadResumen(vb::Round(suma / static_cast<double>(d.distancias.size())));
    }
    r.Text3 = QString::number(cercana);
    r.wnasofe = d.conasofe.toString();
    r.wpalomas = d.copalomas.toDouble();
    r.wadujov = d.coadujov.toString();
    const bool cien = r.wnasofe == u"N" || r.wnasofe == u"F" || r.wnasofe == u"R";
    // The three fixed kinds ignore cociento. With 250 pigeons and kind "N", Antigua gives 250 * 30
    // / 100 = 75 and Actual gives 250.
    r.wciento = cien ? (g == Generacion::Antigua ? 30.0 : 100.0) : d.cociento.toDouble();
    r.wpalcl = r.wpalomas * r.wciento / 100.0;

    r.Text1 = textoValor(d.cofecha);
    r.Text4 = entero(d.coclubreales);
    r.Text5 = textoValor(d.copalomas);
    r.Text13 = entero(d.consocios);
    r.Text6 = wcodig;
    r.Text7 = textoValor(d.cosuelta);
    r.Label13 = textoValor(r.wciento);
    r.Text11 = QString::number(static_cast<qint64>(vb::Round(r.wpalcl)));
    r.Label16 = nombreClase(r.wnasofe, g);
    r.Label18 = nombreEdad(r.wadujov, g);
    if (g == Generacion::Actual) {
        r.Label17 = u"Nº Sector = "_s + QString::number(sector);
    }
    if (confutm) {
        r.Text8 = vb::Format(d.coordenada, u"0.00"_s);
        r.Text9 = vb::Format(d.coabcisa, u"0.00"_s);
        r.Text10 = textoValor(d.cohuso);
    } else {
        r.Text8 = textoValor(d.coordenadl);
        r.Text9 = textoValor(d.coabcisl);
        r.Text10 = u"0"_s;
    }
    // Text4 is the rounded club count as text, so a null count is empty and does not match. The
    // other branch stores an empty name as a value, which clears the old one; no value would have
    // kept it.
    if (r.Text4 == u"1") {
        r.nombclub = d.nombrePrimerClub; // none: left as it was
    } else {
        r.nombclub = QString();
    }
    return r;
}

} // namespace clasifgeneral
