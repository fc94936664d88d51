/*
 * Turns what a classification window shows into staging rows and chooses the template that prints
 * them. The race data is built once and joined to each row's own columns, which cadaFilaImpresion
 * makes and hands to a callback: filasImpresion collects the joined rows, escribirImpresion passes
 * both parts to the writer. For a print, imprimirClasificacion picks the template and
 * imprimirClasifg hands it to the report code together with the filling. Row making and template
 * choice both test the generation, the empty list and the race kind, so a change to one needs the
 * other.
 */
#include "races/generalclass/ImprimirClasificacion.h"

#include "common/impresion/ImprimirInforme.h"
#include "core/ProgramState.h"
#include "platform/vb/Strings.h"

using namespace Qt::StringLiterals;

namespace clasifgeneral {

using clasificacion::ColumnasClasifg;

// A ring under six characters comes back whole even with ocultar, since the first three characters
// are kept and three more are needed to cover. "24-123456" gives "24-", then the 9 - 6 = 3
// characters "123", then the stars: "24-123***". "24-123" gives "24-***".
QString anillaImpresa(const QString& anilla, bool ocultar) {
    const QString a = vb::Trim(anilla);
    if (!ocultar || a.size() - 3 < 3) {
        return a;
    }
    return a.left(3) + a.mid(3, a.size() - 6) + u"***"_s;
}

QString tituloImpresion(const ValoresImpresion& v) {
    return vb::Trim(v.Label2) + u"   "_s + v.Text6 + u"   "_s + v.Text1;
}

namespace {

// The kind is compared whole after trimming, so another name that begins with "N" or "R" does not
// count, unlike the tests on the first letter.
bool esNacionalRegional(const ValoresImpresion& v) {
    const QString k = vb::Trim(v.Label16);
    return k == u"Nacional" || k == u"Regional";
}

// QStringList::value gives an empty string for a position past the end, so a short row prints
// blanks instead of failing.
QString col(const QStringList& f, int i) {
    return f.value(i);
}

} // namespace

// The title is cut to 50 characters for Generacion::Actual only; Antigua gets it whole. The kind
// goes in as its first letter, "N" for "Nacional".
ColumnasClasifg datosCarreraImpresion(const ValoresImpresion& v) {
    const QString titulo = tituloImpresion(v);
    return {
        {u"fede"_s, v.fede},
        {u"conc"_s, vb::Trim(v.Label2)},
        {u"tipo"_s, vb::Trim(v.Label15)},
        {u"fecha"_s, v.Text1},
        {u"modalidad"_s, v.Text2},
        {u"cercano"_s, vb::Trim(v.Text3)},
        {u"clubpar"_s, vb::Trim(v.Text4)},
        {u"Pal"_s, vb::Trim(v.Text5)},
        {u"socp"_s, v.Text13},
        {u"ciento"_s, vb::Trim(v.Label13)},
        {u"codigo"_s, vb::Trim(v.Text6)},
        {u"hsuelta"_s, vb::Trim(v.Text7)},
        {u"ordenada"_s, vb::Trim(v.Text8)},
        {u"abcisa"_s, vb::Trim(v.Text9)},
        {u"huso"_s, vb::Trim(v.Text10)},
        {u"ciento1"_s, vb::Trim(v.Text11)},
        {u"tclasi"_s, v.Label16.left(1)},
        {u"titulo"_s, v.generacion == Generacion::Actual ? titulo.left(50) : titulo},
    };
}

// Each branch reads a list of another shape, so its positions hold for that generation and layout
// alone and must move with the list's columns. fila is called once per row, in list order, and not
// at all for an Antigua list without rows.
void cadaFilaImpresion(const ValoresImpresion& v,
                       const std::function<void(const ColumnasClasifg& propias)>& fila) {
    const QString letra = v.Label16.left(1);
    if (v.generacion == Generacion::Antigua) {
        const bool puntos = letra == u"N" && v.ano > 2013;
        for (const QStringList& f : v.filas) {
            ColumnasClasifg c{{u"anilla"_s, anillaImpresa(col(f, 2), v.asterisco)},
                              {u"pais"_s, col(f, 1)},
                              {u"orsoc"_s, col(f, 3)},
                              {u"d"_s, col(f, 4)}};
            if (puntos) {
                c += {{u"puntos"_s, col(f, 5)}};
            } else {
                c += {{u"s"_s, col(f, 5)}, {u"s1"_s, col(f, 6)}};
            }
            c += {
                {u"socio"_s, col(f, 7)}, {u"club"_s, col(f, 8)},       {u"comprob"_s, col(f, 9)},
                {u"dia"_s, col(f, 10)},  {u"distancia"_s, col(f, 11)}, {u"velocidad"_s, col(f, 12)},
                {u"coef"_s, col(f, 13)}, {u"nasofe"_s, letra},         {u"nclub"_s, v.nombclub}};
            fila(c);
        }
        return;
    }
    // The clubs reuse the columns of a pigeon's row: coef carries the members, puntosv the
    // pigeons, and "Enceste" stands in place of a member's name.
    if (v.filas.empty()) {
        for (const QStringList& k : v.clubes) {
            const ColumnasClasifg c{{u"club"_s, vb::Trim(col(k, 0))},
                                    {u"nclub"_s, col(k, 1)},
                                    {u"coef"_s, col(k, 2)},
                                    {u"puntosv"_s, col(k, 3)},
                                    {u"socio"_s, u"Enceste"_s}};
            fila(c);
        }
        return;
    }
    const bool a = esNacionalRegional(v);
    // Layout B has the two marks after "Z": the columns from "Socio" on sit one further.
    const int x = a ? 0 : 1;
    for (const QStringList& f : v.filas) {
        QString velocidad = col(f, 12 + x);
        QString puntosv = col(f, 13 + x);
        // Negative values are replaced in the national and regional layout only: a speed of "-5"
        // becomes a blank, a score of "-5" becomes "0". The test is on the first character, so no
        // number is parsed.
        if (a) {
            if (velocidad.startsWith(u'-')) {
                velocidad = u" "_s;
            }
            if (puntosv.startsWith(u'-')) {
                puntosv = u"0"_s;
            }
        }
        ColumnasClasifg c{{u"anilla"_s, anillaImpresa(col(f, 3), v.asterisco)},
                          {u"pais"_s, col(f, 2)},
                          {u"orsoc"_s, col(f, 4)},
                          {u"d"_s, a ? col(f, 6) : QString()},
                          {u"socio"_s, col(f, 7 + x)},
                          {u"club"_s, col(f, 8 + x)},
                          {u"comprob"_s, vb::Trim(col(f, 9 + x))},
                          {u"dia"_s, col(f, 10 + x)},
                          {u"distancia"_s, col(f, 11 + x)},
                          {u"velocidad"_s, velocidad},
                          {u"puntosv"_s, puntosv},
                          {u"coef"_s, col(f, 14 + x)}};
        // The column puntos takes list position 5 here, while the score itself went to puntosv
        // above; the other kinds fill s and s1 with their two marks.
        if (a) {
            c += {{u"puntos"_s, col(f, 5)}};
        } else {
            c += {{u"s"_s, col(f, 6)}, {u"s1"_s, col(f, 7)}};
        }
        c += {{u"nasofe"_s, letra}, {u"nclub"_s, v.nombclub}, {u"pcoef"_s, u"P"_s}};
        fila(c);
    }
}

std::vector<ColumnasClasifg> filasImpresion(const ValoresImpresion& v) {
    std::vector<ColumnasClasifg> filas;
    const ColumnasClasifg carrera = datosCarreraImpresion(v);
    cadaFilaImpresion(v,
                      [&](const ColumnasClasifg& propias) { filas.push_back(carrera + propias); });
    return filas;
}

void escribirImpresion(clasificacion::EscritorClasifg& w, const ValoresImpresion& v) {
    const ColumnasClasifg carrera = datosCarreraImpresion(v);
    cadaFilaImpresion(v, [&](const ColumnasClasifg& propias) { w.escribir(carrera, propias); });
}

QString plantillaImpresion(const ValoresImpresion& v) {
    const bool nr = esNacionalRegional(v);
    if (v.generacion == Generacion::Antigua) {
        if (nr) {
            return u"clasifgeNR.rpt"_s;
        }
        return v.confclubfed ? u"clasifgen.rpt"_s : u"clasifgenclub.rpt"_s;
    }
    // Tested before the race kind, because an empty list makes cadaFilaImpresion hand over club
    // rows whatever the kind is. An Antigua list has already returned above and keeps its usual
    // template even when empty.
    if (v.filas.empty()) {
        return u"clasifenc.rpt"_s;
    }
    if (nr) {
        return v.confclubfed ? u"clasifgeNR14.rpt"_s : u"clasifge14.rpt"_s;
    }
    return v.confclubfed ? u"clasifgen14.rpt"_s : u"clasifgenclub14.rpt"_s;
}

void imprimirClasifg(ProgramState& s,
                     const std::function<void(clasificacion::EscritorClasifg&)>& llenar,
                     const std::optional<PlantillaClasifg>& plantilla,
                     report::Presenter& presenter) {
    impresion::Informe informe;
    if (plantilla) {
        informe.region = plantilla->region;
        informe.plantilla = plantilla->archivo;
        informe.formulas = {{QString(FormulaTituloPuntos), plantilla->tituloPuntos}};
    }
    informe.errorPreparar = u"No se ha podido preparar la clasificación para imprimir: "_s;
    informe.errorImprimir = u"No se ha podido imprimir la clasificación: "_s;
    // llenar is captured by reference and may be a temporary of the caller, so the filling has to
    // run before this call returns.
    impresion::imprimirInforme(
        s, informe,
        [&llenar](db::Database& dbInforme) {
            clasificacion::EscritorClasifg w(dbInforme, true);
            llenar(w);
            // The writer is ended here, after the last row of llenar, so a filler only writes
            // rows.
            w.terminar();
        },
        presenter);
}

void imprimirClasificacion(ProgramState& s, const ValoresImpresion& v,
                           report::Presenter& presenter) {
    // The score heading is the caption of the list's last column, so the report names it as the
    // window does.
    imprimirClasifg(
        s, [&v](clasificacion::EscritorClasifg& w) { escribirImpresion(w, v); },
        PlantillaClasifg{s.CodRegion, plantillaImpresion(v), v.ultimaColumna}, presenter);
}

} // namespace clasifgeneral
