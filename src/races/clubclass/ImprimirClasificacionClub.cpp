/*
 * Turns the texts shown in the window's list into clasifg staging rows and prints them through a
 * report template. cadaFilaImpresionClub reads the list cells by position and hands each finished
 * row to a callback; filasImpresionClub collects those rows, while escribirImpresionClub passes
 * them straight to the writer. imprimirClasificacionClub chooses the template from the
 * configuration, then stages and prints.
 */
#include "races/clubclass/ImprimirClasificacionClub.h"

#include "core/ProgramState.h"
#include "platform/db/FieldReader.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/DatosVentana.h"

using namespace Qt::StringLiterals;
using clasificacion::ColumnasClasifg;

namespace clasifclub {

namespace {

// QStringList::value gives an empty string past the end, so a row shorter than its layout yields
// blank fields instead of an invalid access.
QString col(const QStringList& f, int i) {
    return f.value(i);
}

// The race data every row carries: the club classification keeps the whole title.
ColumnasClasifg datosCarreraClub(const clasifgeneral::ValoresImpresion& v) {
    // Starts from the shared race columns and replaces the value of titulo in place, leaving the
    // other columns and their order alone.
    ColumnasClasifg carrera = clasifgeneral::datosCarreraImpresion(v);
    for (auto& [nombre, valor] : carrera) {
        if (nombre == u"titulo") {
            valor = clasifgeneral::tituloImpresion(v);
        }
    }
    return carrera;
}

// Each row without the race data, handed on as it is made.
void cadaFilaImpresionClub(const ImpresionClub& i,
                           const std::function<void(const ColumnasClasifg& propias)>& fila) {
    const clasifgeneral::ValoresImpresion& v = i.v;
    const bool zona = i.lista == ListaClub::Zona;
    const bool nr = i.nacionalRegional;
    // Any caption other than exactly "Puntos" counts as coefficients.
    const QString pcoef = v.ultimaColumna == u"Puntos" ? u"P"_s : u"C"_s;
    const QString nclub = zona ? u"Zona de Influencia "_s + i.zona : i.Text12;
    // The zone listing adds the club's name before the time; the other
    // kinds' layouts have two marks where the national one has one.
    const int x = (nr ? 0 : 1) + (zona ? 1 : 0);
    for (const QStringList& f : v.filas) {
        // The national layouts of the two listings hold cells 5 and 6 in opposite order, so this
        // index and the one for puntos below must change together.
        const QString marca = nr ? col(f, zona ? 5 : 6) : QString();
        ColumnasClasifg c{{u"anilla"_s, clasifgeneral::anillaImpresa(col(f, 3), v.asterisco)},
                          {u"pais"_s, col(f, 2)},
                          {u"orsoc"_s, col(f, 4)},
                          {u"d"_s, marca},
                          {u"socio"_s, col(f, nr ? 7 : 8)},
                          {u"club"_s, zona ? col(f, 8 + (nr ? 0 : 1)) : i.wclub},
                          {u"comprob"_s, col(f, 8 + x)},
                          {u"dia"_s, col(f, 9 + x)},
                          {u"distancia"_s, col(f, 10 + x)},
                          {u"velocidad"_s, col(f, 11 + x)},
                          {u"coef"_s, col(f, 12 + x)}};
        if (nr) {
            c += {{u"puntos"_s, col(f, zona ? 6 : 5)}};
        } else {
            c += {{u"s"_s, col(f, 6)}, {u"s1"_s, col(f, 7)}};
        }
        c += {{u"nasofe"_s, i.Label18.left(1)}, {u"nclub"_s, nclub}, {u"pcoef"_s, pcoef}};
        fila(c);
    }
}

} // namespace

std::vector<ColumnasClasifg> filasImpresionClub(const ImpresionClub& i) {
    std::vector<ColumnasClasifg> filas;
    const ColumnasClasifg carrera = datosCarreraClub(i.v);
    cadaFilaImpresionClub(
        i, [&](const ColumnasClasifg& propias) { filas.push_back(carrera + propias); });
    return filas;
}

void escribirImpresionClub(clasificacion::EscritorClasifg& w, const ImpresionClub& i) {
    // Built once before the loop, so every row is written with the same race data.
    const ColumnasClasifg carrera = datosCarreraClub(i.v);
    cadaFilaImpresionClub(i, [&](const ColumnasClasifg& propias) { w.escribir(carrera, propias); });
}

std::optional<clasifgeneral::PlantillaClasifg>
plantillaImpresionClub(const QString& confpapel, bool confclubfed, const QString& codRegion) {
    const QString club = u"clasifgenclub.rpt"_s;
    // The family names are compared exactly, case included; the caller trims the configured text
    // first.
    if (confpapel == u"TipesC") {
        return clasifgeneral::PlantillaClasifg{
            u"Kor"_s, confclubfed ? u"clasifgeng.rpt"_s : club, {}};
    }
    if (confpapel == u"DeroruC") {
        return clasifgeneral::PlantillaClasifg{
            u"Kor"_s, confclubfed ? u"clasifgenT.rpt"_s : club, {}};
    }
    if (confpapel == u"General") {
        return clasifgeneral::PlantillaClasifg{
            codRegion, confclubfed ? u"clasifgen.rpt"_s : club, {}};
    }
    return std::nullopt;
}

void imprimirClasificacionClub(ProgramState& s, const ImpresionClub& i,
                               report::Presenter& presenter) {
    const clasifgeneral::Configuracion conf = clasifgeneral::leerConfiguracion(s);
    std::optional<clasifgeneral::PlantillaClasifg> plantilla = plantillaImpresionClub(
        vb::Trim(db::textOrEmpty(s.rsConfig, u"confpapel"_s)), conf.confclubfed, s.CodRegion);
    if (plantilla) {
        // The score heading follows the list's last caption, so it agrees with pcoef in the rows.
        plantilla->tituloPuntos = i.v.ultimaColumna;
    }
    clasifgeneral::imprimirClasifg(
        s, [&i](clasificacion::EscritorClasifg& w) { escribirImpresionClub(w, i); }, plantilla,
        presenter);
    // Without a dialog service the message is skipped.
    if (!plantilla && s.services.dialogs) {
        // Staged all the same, but a click that prints nothing says why.
        s.services.dialogs->aviso(kSinListado);
    }
}

} // namespace clasifclub
