/*
 * Runs the young-pigeon championship for both generations on npichon1, the totals, and napichon,
 * the counted results. The two windows differ in columns, ranking and ticks, so cells are read
 * through indexes picked by the generation. One method, filasResultados, serves both the listing
 * staged by listado and the revision report, with a flag for what differs. The reports take the
 * totals from the listed cells, so a calculation has to have filled the list first.
 */
#include "championships/nacionales/VentanaJovenes.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/ValoresInforme.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Columns of the standings from 2014, after the position; up to 2013 there
// are no speed points nor zone, and the coefficient comes after the points.
enum Columna14 { LCon = 1, LNac, Socio, Club, Puntos, PVeloc, T, LN2, Coef, Z };
// Goes on from the first four columns of Columna14, which both layouts share. Only index 6 changes
// meaning, PVeloc there and ACoef here; 5, 7 and 8 hold the points, T and LN2 in both.
enum ColumnaAnterior { APuntos = 5, ACoef, AT, ALN2 };

// Builds the form from g because the base class needs it before generacion is set. The totals
// table is the same for both generations; the order is puntostv or puntos from high to low, then
// the smaller coef, so 15 points with 2.5 rank ahead of 15 with 2.9.
FormaCampeonato formaJovenes(const ProgramState& s, GeneracionJovenes g, const QString& nombre) {
    const bool desde2014 = g == GeneracionJovenes::Desde2014;
    FormaCampeonato f{
        .nombre = nombre,
        .titulo = desde2014 ? tituloJovenes(s.BotonPulsado) : u"Nacional de Palomas Jovenes"_s,
        .detalle = {.hay = false},
        // Enter moves on everywhere, the standings included.
        .teclado = {.modo = FormaCampeonato::Teclas::Ninguna, .enterSiguiente = true},
    };
    if (desde2014) {
        f.columnas = {{u"Orden"_s, 799},
                      {u"LCon"_s, 1100, Qt::AlignRight},
                      {u"LNac"_s, 1100, Qt::AlignRight},
                      {u"Socio"_s, 2761},
                      {u"Club"_s, 1440},
                      {u"Puntos"_s, 721, Qt::AlignRight},
                      {u"PVeloc"_s, 1051, Qt::AlignRight},
                      {u"T"_s, 500, Qt::AlignCenter},
                      {u"LN2"_s, 1100, Qt::AlignRight},
                      {u"Coef"_s, 850, Qt::AlignRight},
                      {u"Z"_s, 500, Qt::AlignCenter}};
        f.consulta = {u"npichon1"_s, u"puntostv desc,coef"_s};
        f.anchoTwips = 12500;
        f.altoTwips = 9500;
        f.marcas.nombreLicencias = u"Check1"_s;
        f.marcas.nombreAnillas = u"Check2"_s;
        f.marcas.textoAnillas = u"Ocultar Anilla"_s;
    } else {
        f.columnas = {{u"Orden"_s, 799},
                      {u"LCon"_s, 700, Qt::AlignRight},
                      {u"LNac"_s, 700, Qt::AlignRight},
                      {u"Socio"_s, 2761},
                      {u"Club"_s, 1440},
                      {u"Puntos"_s, 740, Qt::AlignRight},
                      {u"Coeficiente"_s, 1040, Qt::AlignRight},
                      {u"T"_s, 500, Qt::AlignCenter},
                      {u"LN2"_s, 700, Qt::AlignRight}};
        f.consulta = {u"npichon1"_s, u"puntos desc,coef"_s};
        f.anchoTwips = 10200;
        f.altoTwips = 8500;
        f.marcas.licencias = false;
        f.marcas.anillas = false;
    }
    return f;
}

} // namespace

VentanaJovenes::VentanaJovenes(ProgramState& state, GeneracionJovenes g, const QString& nombre,
                               QWidget* parent)
    : VentanaNacional(state, formaJovenes(state, g, nombre), g == GeneracionJovenes::Desde2014,
                      {.plantilla = u"cnjovenes.rpt"_s, .plantillaRevision = u"cnjovenesr.rpt"_s},
                      parent),
      generacion(g) {
    // The season beside the zone.
    QHBoxLayout* filtros = filaFiltros();
    // The season goes right after the zone label: with the label at index 0 the text enters at 1
    // and the items behind it shift by one.
    filtros->insertWidget(filtros->indexOf(etiquetaZona()) + 1,
                          ui::label(this, db::textOrEmpty(s.rsConfig, u"confano"_s), u"Label2"_s));
}

void VentanaJovenes::RecalcularCampeonato() {
    // Results without a reference go unreported here.
    calcularNacionalEnBase(
        [&](const ProgresoNacional& avance) {
            // Built when the calculation runs, so season, button and zczs come from the state at
            // that moment.
            ReglasNacional r = reglasJovenes(generacion, anoCampeonato(s), s.BotonPulsado);
            r.zczs = zczsCampeonato(s);
            return calcularNacional(s.dbPal, s.campeonato.dbCampna, r, avance);
        },
        desde2014(), false);
}

// The cells follow Columna14 or ColumnaAnterior less one, as the position is put in front:
// licencia at 0 becomes LCon, 1. The coefficient is rounded to four decimals here and the reports
// read this text, so 3.14159 is printed as 3.1416.
QStringList VentanaJovenes::columnasFila(const db::Reader& r, const Titular& t) {
    const QString licencia = r.text(u"licencia"_s).trimmed();
    recordarClub(licencia, t.codigoClub);
    const QString coef = vb::Format(r.number(u"Coef"_s), u"0.0000"_s);
    if (desde2014()) {
        return {licencia,
                t.lnac,
                t.nombre,
                t.club,
                vb::CStr(r.number(u"puntos"_s)),
                vb::Format(r.number(u"puntostv"_s), u"0.00"_s),
                r.text(u"tanden"_s),
                t.ln2,
                coef,
                r.text(u"zona"_s)};
    }
    return {licencia, t.lnac.trimmed(),    t.nombre, t.club, vb::CStr(r.number(u"puntos"_s)),
            coef,     r.text(u"tanden"_s), t.ln2};
}

// Gives one row per counted result of the listed licences. With revision true the row carries the
// club code, the coefficient total, the shown zone and a ring that can be masked; with false it
// carries the listed club, a zero total and the ring as stored.
QList<FilaInforme> VentanaJovenes::filasResultados(bool revision) {
    // Up to 2013 the window has no ticks: nothing is hidden.
    const bool ocultar = desde2014() && ocultarLicencias();
    const bool anillas = desde2014() && ocultarAnillas();
    // Puntos and APuntos are both 5, and LN2 and ALN2 both 8; the coefficient is what moves, from
    // 6 to 9. int{} gives the two enums one type for the conditional.
    const int cPuntos = desde2014() ? int{Puntos} : int{APuntos};
    const int cCoef = desde2014() ? int{Coef} : int{ACoef};
    const int cLN2 = desde2014() ? int{LN2} : int{ALN2};
    const DatosTemporada& d = datos();
    return filasPorResultado(
        u"select licencia, codigo, modalidad, coef, anilla, puesto, puntosv, sumavelo, zinf, "
        u"velo1 from napichon order by licencia, codigo, puesto"_s,
        [&](const ResultadoFila& x) {
            const QStringList& c = x.fila.columnas;
            // v leaves the licence out: 0 codigo, 1 modalidad, 2 coef, 3 anilla, 4 puesto, 5
            // puntosv, 6 sumavelo, 7 zinf, 8 velo1, in the order of the select.
            const QVariantList& v = x.v;
            s.CodigoActual = x.codigo;
            // The listing stages the national licence, the totals' points and
            // no zone shown.
            ResultadoRevision r{
                .socio = c[Socio],
                .club = revision ? x.club : c[Club],
                .nclub = c[Club].trimmed(),
                .orden = x.fila.clave.toInt(),
                .puntost = entero(numero(c[cPuntos])),
                .coeft = revision ? numero(c[cCoef]) : 0.0,
                .columnaCoef = u"Coef"_s,
                .coef = v[2].toDouble(),
                .anilla = revision ? QVariant(mascaraAnilla(v[3].toString(), anillas)) : v[3],
                .puesto = v[4],
                .zona = d.zona(x.club).trimmed(),
                .codigo = x.codigo,
                .modalidad = v[1],
                .conZonaMostrada = revision};
            // r is completed from the race before filaRevision turns it into the row.
            carreraRevision(r, x.concurso, desde2014());
            FilaInforme fila = filaRevision(x.cabecera, r);
            if (revision) {
                fila.append({u"lsocio"_s, mascaraLicencia(c[desde2014() ? LCon : LNac], ocultar)});
                fila.append({u"lsociot"_s, mascaraLicenciaTandem(c[cLN2], ocultar)});
                // puntosti is the licence's total, the same on each of its rows, while puntosi
                // belongs to this one result.
                if (desde2014()) {
                    fila.append({u"puntosti"_s, numero(c[PVeloc])});
                    fila.append({u"puntosi"_s, v[5]});
                    fila.append({u"porcentaje"_s, vb::Round(x.cociento)});
                    fila.append({u"velocidad"_s, v[6]});
                    fila.append({u"zinf"_s, v[7]});
                    fila.append({u"velo1"_s, v[8]});
                }
            } else {
                fila.append({u"lsocio"_s, c[LNac]});
            }
            return fila;
        });
}

QList<FilaInforme> VentanaJovenes::filasListado() {
    return filasResultados(false);
}

QList<FilaInforme> VentanaJovenes::filasRevision() {
    return filasResultados(true);
}

FilaInforme VentanaJovenes::filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) {
    const bool ocultar = desde2014() && ocultarLicencias();
    const QStringList& c = f.columnas;
    FilaInforme fila = {{u"orden"_s, f.clave.toInt()}, {u"socio"_s, c[Socio]},
                        {u"club"_s, c[Club]},          {u"nclub"_s, c[Club]},
                        {u"titulo"_s, cab.titulo},     {u"a\u00f1o"_s, cab.ano},
                        {u"fede"_s, cab.fede},         {u"tzona"_s, cab.zona}};
    // The older rows end at index 8, so c[Coef], index 9, may be read just in the first branch;
    // the other takes the coefficient from 6.
    if (desde2014()) {
        fila.append({u"lsocio"_s, mascaraLicencia(c[LCon], ocultar)});
        fila.append({u"puntos"_s, entero(numero(c[Puntos]))});
        fila.append({u"Coef"_s, numero(c[Coef])});
        fila.append({u"puntosti"_s, numero(c[PVeloc])});
        fila.append({u"lsociot"_s, mascaraLicenciaTandem(c[LN2], ocultar)});
    } else {
        fila.append({u"lsocio"_s, c[LNac]});
        fila.append({u"puntos"_s, entero(numero(c[APuntos]))});
        fila.append({u"Coef"_s, numero(c[ACoef])});
        fila.append({u"lsociot"_s, c[ALN2]});
    }
    return fila;
}

// The flag is ignored: either value stages the same rows. With the database closed the method
// returns without a message; a database error while staging is shown and does not leave the
// method.
void VentanaJovenes::listado(bool) {
    if (!s.campeonato.dbCampna.isOpen()) {
        return;
    }
    // Every listing stages the listed members' counted results; none, none.
    try {
        escribirCamptonac(s.campeonato.dbCampna, filasListado(), avanceBarra());
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

Cnjovenes14::Cnjovenes14(ProgramState& state, QWidget* parent)
    : VentanaJovenes(state, GeneracionJovenes::Desde2014, Nombre, parent) {
    calcularAlMostrar([this] { RecalcularCampeonato(); });
}

// The VentanaJovenes part is finished when this body runs, so the calculation can rely on
// generacion and on the overrides.
Cnjovenes::Cnjovenes(ProgramState& state, QWidget* parent)
    : VentanaJovenes(state, GeneracionJovenes::Anterior, Nombre, parent) {
    RecalcularCampeonato();
}

} // namespace campeonatos
