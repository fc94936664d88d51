/*
 * Gives the national window frame what is particular to the adults championship: its columns, its
 * calculation, the texts of each row and the rows of both prints. calcular fills the tables,
 * columnasFila turns each totals row into texts, and the prints later read those texts back by
 * their Columna position instead of querying the totals again. The headings, the enum and
 * columnasFila must therefore keep one order. The two window classes at the end differ in
 * generation and in when they start the calculation.
 */
#include "championships/nacionales/VentanaAdultas.h"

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

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Columns of the standings, after the position.
enum Columna { LCon = 1, LNac, Socio, Club, Puntos, Coef, Km, Marca, T, LN2, PVeloc, Z };

// Headings in the order of Columna, with the position at 0. columnasFila returns its texts from
// LCon on, so its first text belongs to heading 1 and its tenth, ln2, to heading 10.
QList<ui::ListColumn> columnas(bool desde2014) {
    QList<ui::ListColumn> c = {{u"Orden"_s, 1235},
                               {u"LCon"_s, 1941, Qt::AlignRight},
                               {u"LNac"_s, 1941, Qt::AlignRight},
                               {u"Socio"_s, 5362},
                               {u"Club"_s, 2540},
                               {u"Puntos"_s, 953, Qt::AlignRight},
                               {u"Coef"_s, 1482, Qt::AlignRight},
                               {u"Km"_s, 1853, Qt::AlignRight},
                               {u"*"_s, 441, Qt::AlignCenter},
                               {u"T"_s, 882, Qt::AlignCenter},
                               {u"LN2"_s, 1941, Qt::AlignRight}};
    // Added at the end so the earlier positions are the same in both generations. PVeloc and Z
    // exist only here, so c[PVeloc] may be read only under desde2014().
    if (desde2014) {
        c << ui::ListColumn{u"PVeloc"_s, 1853, Qt::AlignRight}
          << ui::ListColumn{u"Z"_s, 883, Qt::AlignCenter};
    }
    return c;
}

// Must match filasDetalle: the code, name and date come from carreraDetalle, and the rest are
// appended there in this order.
QList<ui::ListColumn> columnasDetalle(bool desde2014) {
    QList<ui::ListColumn> c = {{u"codigo"_s, 1235},
                               {u"Nombre"_s, 4657},
                               {u"Fecha"_s, 1764},
                               {u"Moda"_s, 2470},
                               {u"Ptos"_s, 882, Qt::AlignRight},
                               {u"Coef"_s, 1764, Qt::AlignRight},
                               {u"Km"_s, 1675, Qt::AlignRight},
                               {u"puesto"_s, 1764, Qt::AlignRight}};
    if (desde2014) {
        c << ui::ListColumn{u"PVeloc"_s, 1588, Qt::AlignRight};
    }
    return c;
}

int anoDe(const ProgramState& s) {
    return anoCampeonato(s);
}

// The title is settled from the state when the window is built. The ranking puts the most points
// first and, between equals, the lower coefficient.
FormaCampeonato formaAdultas(const ProgramState& s, GeneracionAdultas g, const QString& nombre) {
    const bool desde2014 = g == GeneracionAdultas::Desde2014;
    return {
        .nombre = nombre,
        .titulo = tituloAdultas(anoDe(s), s.campeonato.TipoCampeonato, s.BotonPulsado),
        .anchoTwips = desde2014 ? 13900.0 : 11500.0,
        .columnas = columnas(desde2014),
        .consulta = {u"nadulta1"_s, desde2014 ? u"Puntostv desc,coef"_s : u"Puntos desc,coef"_s},
        .detalle = {.columnas = columnasDetalle(desde2014)},
    };
}

} // namespace

// The base is built before generacion is set, so its arguments have to use the parameter g and not
// the member.
VentanaAdultas::VentanaAdultas(ProgramState& state, GeneracionAdultas g, const QString& nombre,
                               QWidget* parent)
    : VentanaNacional(state, formaAdultas(state, g, nombre), g == GeneracionAdultas::Desde2014,
                      {.plantilla = u"adultas.rpt"_s,
                       .plantillaRevision = u"adultasr.rpt"_s,
                       .textoRevision = u"&Revision"_s,
                       .nombreRevision = u"Command11"_s,
                       .zonaRecortada = true},
                      parent),
      generacion(g) {}

void VentanaAdultas::calcular() {
    calcularNacionalEnBase(
        [&](const ProgresoNacional& avance) {
            // The rules are built inside the callback, so each run takes the season and the
            // championship type from the state as it is then.
            ReglasNacional r =
                reglasAdultas(generacion, anoDe(s), s.campeonato.TipoCampeonato, s.BotonPulsado);
            // Set on the finished rules, before calcularNacional receives them.
            r.zczs = zczsCampeonato(s);
            return calcularNacional(s.dbPal, s.campeonato.dbCampna, r, avance);
        },
        desde2014());
}

QStringList VentanaAdultas::columnasFila(const db::Reader& r, const Titular& t) {
    const QString licencia = r.text(u"licencia"_s).trimmed();
    // The row shows t.club and not the club's code, so the code is remembered by licence for later
    // use.
    recordarClub(licencia, t.codigoClub);
    // The distance is stored in metres. The mark tests the unrounded kilometres: 1800000 m shows
    // 1800.000 without it, while 1799999.8 m also shows 1800.000 but is marked.
    const double km = r.number(u"distancia"_s) / 1000.0;
    QStringList c = {licencia,
                     t.lnac,
                     t.nombre,
                     t.club,
                     vb::CStr(r.number(u"puntos"_s)),
                     vb::Format(r.number(u"coef"_s), u"0.0000"_s),
                     vb::Format(km, u"0.000"_s),
                     km < 1800 ? u"*"_s : u" "_s,
                     r.text(u"tanden"_s),
                     t.ln2};
    if (desde2014()) {
        c << vb::Format(r.number(u"puntostv"_s), u"0.00"_s) << r.text(u"zona"_s);
    }
    return c;
}

QList<QStringList> VentanaAdultas::filasDetalle(const FilaClasificacion& fila) {
    QList<QStringList> filas;
    // Read from the detail table, not from the totals; several pigeons of one race stand together,
    // the best place first.
    db::Reader r = s.campeonato.dbCampna.read(
        u"select codigo, modalidad, puntos, coef, distancia, puesto, puntosv from nadultas "
        u"where licencia = ? order by codigo, puesto"_s,
        {fila.licencia});
    while (r.next()) {
        QStringList f = carreraDetalle(r.text(0));
        f << r.text(1) << vb::CStr(r.number(2)) << vb::Format(r.number(3), u"0.0000"_s)
          << vb::Format(r.number(4) / 1000.0, u"0.000"_s) << vb::CStr(r.number(5));
        // puntosv is selected in both generations but shown only where columnasDetalle has its
        // heading.
        if (desde2014()) {
            f << vb::Format(r.number(6), u"0.00"_s);
        }
        filas.append(f);
    }
    return filas;
}

// Works from the texts of the list, so the print carries what the user sees: a coefficient goes
// out with the four decimals shown, not with the precision stored.
FilaInforme VentanaAdultas::filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) {
    const bool ocultar = ocultarLicencias();
    const QStringList& c = f.columnas;
    // The licence printed depends on the generation: the LCon column from 2014, the LNac column
    // before. ocultar is handed to the mask here and for the tandem licence.
    FilaInforme fila = {{u"lsocio"_s, mascaraLicencia(c[desde2014() ? LCon : LNac], ocultar)},
                        {u"lsociot"_s, mascaraLicenciaTandem(c[LN2], ocultar)},
                        {u"socio"_s, c[Socio]},
                        {u"club"_s, c[Club]},
                        {u"titulo"_s, cab.titulo},
                        {u"a\u00f1o"_s, cab.ano},
                        {u"fede"_s, cab.fede},
                        {u"nclub"_s, c[Club]},
                        {u"puntos"_s, entero(numero(c[Puntos]))},
                        {u"coef"_s, numero(c[Coef])},
                        {u"orden"_s, f.clave.toInt()},
                        {u"tzona"_s, cab.zona}};
    if (desde2014()) {
        fila.append({u"puntosti"_s, numero(c[PVeloc])});
    }
    return fila;
}

// filasPorResultado calls the function below for a detail row together with its listed licence,
// and the function joins the two: totals and names come from the list's texts, the race's figures
// from the query.
QList<FilaInforme> VentanaAdultas::filasRevision() {
    const bool ocultar = ocultarLicencias();
    const bool anillas = ocultarAnillas();
    const DatosTemporada& d = datos();
    // Every counted race, by licence in race-code order.
    return filasPorResultado(
        u"select licencia, codigo, modalidad, coef, puntosv, anilla, puesto, sumaveloc, zinf, "
        u"velo1 from nadultas order by licencia, codigo, puesto"_s,
        [&](const ResultadoFila& x) {
            const QStringList& c = x.fila.columnas;
            // The values start at codigo, one place after the select's own count: v[1] is
            // modalidad, v[2] coef, v[3] puntosv and v[8] velo1. A column put in the middle of the
            // select moves the ones after it.
            const QVariantList& v = x.v;
            // puntost and coeft are the licence's totals and repeat on each of its rows; coef
            // belongs to this result alone. The zone is looked up by the club's code in x.club,
            // since c[Club] is the text shown.
            ResultadoRevision r{.socio = c[Socio],
                                .club = x.club,
                                .nclub = c[Club],
                                .orden = x.fila.clave.toInt(),
                                .puntost = entero(numero(c[Puntos])),
                                .coeft = numero(c[Coef]),
                                .coef = v[2].toDouble(),
                                .anilla = mascaraAnilla(v[4].toString(), anillas),
                                .puesto = v[5],
                                .zona = d.zona(x.club).trimmed(),
                                .codigo = x.codigo,
                                .modalidad = v[1]};
            carreraRevision(r, x.concurso, desde2014());
            FilaInforme fila = filaRevision(x.cabecera, r);
            // The national licence in both generations, unlike filaCampeonato. A race that is not
            // found prints 0 as nsocio.
            fila.append({{u"lsocio"_s, mascaraLicencia(c[LNac], ocultar)},
                         {u"lsociot"_s, mascaraLicenciaTandem(c[LN2], ocultar)},
                         {u"nsocio"_s, x.concurso ? entero(x.concurso->consocios) : 0}});
            if (desde2014()) {
                // Formatted and read back, so the report gets the same two decimals the detail
                // list shows.
                fila.append({u"puntosi"_s, numero(vb::Format(v[3].toDouble(), u"0.00"_s))});
                fila.append({u"puntosti"_s, numero(c[PVeloc])});
                fila.append({u"tcien"_s, vb::CStr(x.cociento)});
                fila.append({u"velocidad"_s, v[6]});
                fila.append({u"zinf"_s, v[7]});
                fila.append({u"velo1"_s, v[8]});
            }
            return fila;
        });
}

CADULTAS14::CADULTAS14(ProgramState& state, QWidget* parent)
    : VentanaAdultas(state, GeneracionAdultas::Desde2014, Nombre, parent) {
    // Only registers the calculation, so the constructor returns before any of it has run.
    calcularAlMostrar([this] { calcular(); });
}

CADULTAS::CADULTAS(ProgramState& state, QWidget* parent)
    : VentanaAdultas(state, GeneracionAdultas::Anterior, Nombre, parent) {
    // Made before calcular runs, so the filter row is complete by the time the list is filled.
    Check1 = ui::checkBox(this, u"Poner Km en Documentos"_s, u"Check1"_s);
    filaFiltros()->addWidget(Check1);
    // Called from this constructor because the overrides it relies on, such as columnasFila, take
    // effect only once VentanaAdultas has been built; from the frame's own constructor they would
    // not be reached.
    calcular();
}

} // namespace campeonatos
