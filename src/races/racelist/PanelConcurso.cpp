/*
 * Gathers the texts of one race for the details panel. panelConcurso reopens rsConcurso5 on the
 * code, turns the fields into text and files each under the name of its label, passing letter
 * codes through small tables in decodificar. The season year decides whether two of the lines can
 * have content. Each successful call sets the same keys, with an empty text where there is nothing
 * to show, so texts of the race shown before can be overwritten.
 */
#include "races/racelist/PanelConcurso.h"

#include "core/ProgramState.h"
#include "platform/vb/Vb.h"

using namespace Qt::StringLiterals;

namespace listaconcursos {

namespace {

QString texto(const QVariant& v) {
    if (!v.isValid() || v.isNull()) {
        return {};
    }
    if (vb::holdsNumber(v)) {
        return vb::CStr(v.toDouble());
    }
    return v.toString();
}

QString decodificar(const QString& letra,
                    std::initializer_list<std::pair<const char16_t*, const char16_t*>> tabla) {
    // Compared whole, case and blanks included: "n" or "N " is not "N" and gives an empty text, as
    // does an unlisted letter.
    for (const auto& [c, t] : tabla) {
        if (letra == QStringView(c)) {
            return QString::fromUtf16(t);
        }
    }
    return {};
}

} // namespace

std::optional<Panel> panelConcurso(ProgramState& s, const QString& codigo, int confano,
                                   bool flecha) {
    s.rsConcurso5 = s.dbPal.openRecordset(u"select * from concurso where cocodigo = ?"_s, {codigo});
    const db::Recordset& rs = s.rsConcurso5;
    if (rs.eof()) {
        return std::nullopt;
    }
    // t keeps the blanks of the field and r trims them; the letter codes below are looked up from
    // t.
    auto t = [&rs](const char16_t* campo) { return texto(rs.value(QString::fromUtf16(campo))); };
    auto r = [&t](const char16_t* campo) { return vb::Trim(t(campo)); };
    Panel p;
    QMap<QString, QString>& x = p.textos;
    x[u"Label18"_s] = r(u"conombre");
    x[u"Label19"_s] = r(u"coprovincia");
    x[u"Label21"_s] = r(u"cosuelta");
    x[u"Label23"_s] = r(u"coconcens");
    x[u"Label25"_s] = t(u"cotipo");
    x[u"Label27"_s] = decodificar(t(u"conasofe"), {{u"N", u"Nacional"},
                                                   {u"A", u"Regional"},
                                                   {u"R", u"Rayon"},
                                                   {u"D", u"Derby"},
                                                   {u"F", u"Federativo"},
                                                   {u"P", u"Pichon"},
                                                   {u"S", u"Social"},
                                                   {u"I", u"Interclub"},
                                                   {u"M", u"Internacional"}});
    x[u"Label28"_s] = decodificar(
        t(u"coadujov"), {{u"A", u"Adultas"}, {u"J", u"Joven"}, {u"P", flecha ? u"Paño" : u"PAño"}});
    // 2008 leaves this empty; 2009 is the first season that can fill it.
    x[u"Label30"_s] = confano > 2008 ? t(u"coenceste") : QString();
    x[u"Label32"_s] = t(u"codias");
    x[u"Label34"_s] = r(u"coamanecer");
    x[u"Label36"_s] = t(u"coatardecer");
    x[u"Label38"_s] = t(u"cociento");
    x[u"Label42"_s] = r(u"coclubreales");
    x[u"Label43"_s] = r(u"copalreales");
    x[u"Label44"_s] = r(u"copalclasf");
    // Leading blanks are dropped and one letter is taken, so " MF" is looked up as "M" and reads
    // "Medio Fondo"; mcampto below is compared whole.
    x[u"Label46"_s] = decodificar(
        vb::LTrim(t(u"comodalidad")).left(1),
        {{u"V", u"Velocidad"}, {u"M", u"Medio Fondo"}, {u"F", u"Fondo"}, {u"G", u"Gran Fondo"}});
    x[u"Label48"_s] = decodificar(t(u"mcampto"), {{u"E", u"Entrenamiento"},
                                                  {u"V", u"Velocidad"},
                                                  {u"M", u"Medio Fondo"},
                                                  {u"F", u"Fondo"},
                                                  {u"G", u"Gran Fondo"},
                                                  {u"P", u"Palomas Año"},
                                                  {u"J", u"Jovenes"},
                                                  {u"C", u"CEspecial"}});
    p.conSector = confano > 2021;
    const QString sector = t(u"nsector");
    // A sector of "0" counts as none: from 2022 on conSector is true, but the text is empty.
    x[u"Label52"_s] = p.conSector && sector != u"0" ? sector : QString();
    return p;
}

} // namespace listaconcursos
