/*
 * Shows and prints the national cup from two tables: nrey1 holds the totals per licence that make
 * up the standings, and narey the counted pigeons printed by the revision report. The calculation
 * runs through the base class, and columnasFila turns a totals record into the cells of a row; the
 * reports then read those cells rather than the totals again. What a cell means depends on the
 * generation, so both report methods choose their indexes by it.
 */
#include "championships/nacionales/VentanaCopa.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/ValoresInforme.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Columns of the standings, after the position. From 2014 the sixth is the
// speed points and the coefficient and zone follow; before, the sixth is the
// coefficient.
enum Columna { Licencia = 1, LNac, Socio, Club, Puntos, Sexta, T, LN2, Coef, Z };

// The order has to match columnasFila. Both layouts agree in every index up to 8 except the sixth:
// from 2014 it holds PuntosV and the coefficient moves to 9; before that it holds the coefficient
// and the row ends at LN2.
QList<ui::ListColumn> columnas(bool desde2014) {
    if (desde2014) {
        return {{u"Orden"_s, 601},
                {u"Licencia"_s, 1100, Qt::AlignRight},
                {u"LNac"_s, 1101, Qt::AlignRight},
                {u"Socio"_s, 2850},
                {u"Club"_s, 1440},
                {u"Puntos"_s, 740, Qt::AlignRight},
                {u"PuntosV"_s, 1040, Qt::AlignRight},
                {u"T"_s, 500, Qt::AlignCenter},
                {u"LN2"_s, 1100, Qt::AlignRight},
                {u"Coef"_s, 1100, Qt::AlignRight},
                {u"Z"_s, 500, Qt::AlignCenter}};
    }
    return {{u"Orden"_s, 601},
            {u"Licencia"_s, 700, Qt::AlignRight},
            {u"LNac"_s, 800, Qt::AlignRight},
            {u"Socio"_s, 2740},
            {u"Club"_s, 1440},
            {u"Puntos"_s, 740, Qt::AlignRight},
            {u"Coeficiente"_s, 1040, Qt::AlignRight},
            {u"T"_s, 500, Qt::AlignCenter},
            {u"LN2"_s, 700, Qt::AlignRight}};
}

// Called for the base class's argument, before generacion has a value, so it works from g. Points
// rank from high to low and equal points go to the smaller coef: with 20 points each, 5.2 is
// placed before 5.9.
FormaCampeonato formaCopa(const ProgramState& s, GeneracionCopa g, const QString& nombre) {
    const bool desde2014 = g == GeneracionCopa::Desde2014;
    return {
        .nombre = nombre,
        .titulo = tituloCopa(anoCampeonato(s), s.BotonPulsado),
        .anchoTwips = desde2014 ? 13200.0 : 10300.0,
        .altoTwips = desde2014 ? 8700.0 : 8000.0,
        .columnas = columnas(desde2014),
        // Every licence of the totals is listed, with a national licence or not.
        .consulta = {.tabla = u"nrey1"_s,
                     .orden = desde2014 ? u"puntostv desc,coef"_s : u"puntos desc,coef"_s,
                     .soloConLicencia = false},
        .detalle = {.hay = false},
        .marcas = {.licencias = desde2014, .anillas = desde2014},
    };
}

} // namespace

VentanaCopa::VentanaCopa(ProgramState& state, GeneracionCopa g, const QString& nombre,
                         QWidget* parent)
    : VentanaNacional(state, formaCopa(state, g, nombre), g == GeneracionCopa::Desde2014,
                      {.plantilla = u"cnrey.rpt"_s, .plantillaRevision = u"cnreyr.rpt"_s}, parent),
      generacion(g) {}

void VentanaCopa::calcular() {
    calcularNacionalEnBase(
        [&](const ProgresoNacional& avance) {
            // The rules are built inside the calculation, so they take the season and the zczs
            // value the state holds when it runs.
            ReglasNacional r = reglasCopa(generacion, anoCampeonato(s));
            r.zczs = zczsCampeonato(s);
            return calcularNacional(s.dbPal, s.campeonato.dbCampna, r, avance);
        },
        desde2014() && anoCampeonato(s) >= 2022);
}

// Index 0 here is the licence, which becomes column 1 once the position is put in front. The older
// generation keeps the coefficient as vb::CStr writes it; the newer one rounds it to four
// decimals, so 2.71828 is listed and printed as 2.7183.
QStringList VentanaCopa::columnasFila(const db::Reader& r, const Titular& t) {
    const QString licencia = r.text(u"licencia"_s).trimmed();
    recordarClub(licencia, t.codigoClub);
    QStringList c = {licencia,
                     t.lnac,
                     t.nombre,
                     t.club,
                     vb::CStr(r.number(u"puntos"_s)),
                     desde2014() ? vb::Format(r.number(u"puntostv"_s), u"0.00"_s)
                                 : vb::CStr(r.number(u"coef"_s)),
                     r.text(u"tanden"_s),
                     t.ln2};
    if (desde2014()) {
        c << vb::Format(r.number(u"coef"_s), u"0.0000"_s) << r.text(u"zona"_s);
    }
    return c;
}

// Prints the licence of the totals from 2014, masked when the tick is set, and the national
// licence before. ocultar stays false in the older window, because its form has no ticks.
FilaInforme VentanaCopa::filaCampeonato(const FilaClasificacion& f, const CabeceraInforme& cab) {
    const bool ocultar = desde2014() && ocultarLicencias();
    const QStringList& c = f.columnas;
    FilaInforme fila = {
        {u"lsocio"_s, desde2014() ? mascaraLicencia(c[Licencia], ocultar) : c[LNac]},
        {u"lsociot"_s, mascaraLicenciaTandem(c[LN2], ocultar)},
        {u"socio"_s, c[Socio]},
        {u"club"_s, c[Club]},
        {u"nclub"_s, c[Club]},
        {u"titulo"_s, cab.titulo},
        {u"a\u00f1o"_s, cab.ano},
        {u"fede"_s, cab.fede},
        {u"orden"_s, f.clave.toInt()},
        {u"tzona"_s, cab.zona}};
    // Before 2014 the sixth cell is the coefficient and there is no cell 9 for Coef, so the two
    // branches cannot share their indexes.
    if (desde2014()) {
        fila.append({u"puntosti"_s, numero(c[Sexta])});
        fila.append({u"coef"_s, numero(c[Coef])});
    } else {
        fila.append({u"puntos"_s, entero(numero(c[Puntos]))});
        fila.append({u"coef"_s, numero(c[Sexta])});
    }
    return fila;
}

// filasPorResultado hands the lambda a counted pigeon together with its listed row. The ticks are
// read once beforehand, so all rows of one report are masked alike.
QList<FilaInforme> VentanaCopa::filasRevision() {
    const bool ocultar = desde2014() && ocultarLicencias();
    const bool anillas = desde2014() && ocultarAnillas();
    const DatosTemporada& d = datos();
    // Every counted pigeon, by licence in race-code order.
    return filasPorResultado(
        u"select licencia, codigo, modalidad, coef, puntosv, anilla, puesto, sumaveloc, zinf, "
        u"velo1 from narey order by licencia, codigo, veinte"_s,
        [&](const ResultadoFila& x) {
            const QStringList& c = x.fila.columnas;
            // The licence is not among these values: v[0] is codigo, v[1] modalidad, v[2] coef,
            // v[3] puntosv, v[4] anilla, v[5] puesto, v[6] sumaveloc, v[7] zinf and v[8] velo1. A
            // change to the select shifts them.
            const QVariantList& v = x.v;
            ResultadoRevision r{
                .socio = c[Socio],
                .club = x.club,
                .nclub = c[Club].trimmed(),
                .orden = x.fila.clave.toInt(),
                .puntost = entero(numero(c[Puntos])),
                .coeft = numero(c[desde2014() ? Coef : Sexta]),
                .coef = v[2].toDouble(),
                .anilla = desde2014() ? QVariant(mascaraAnilla(v[4].toString(), anillas)) : v[4],
                .puesto = v[5],
                .zona = desde2014() ? c[Z] : d.zona(x.club).trimmed(),
                .codigo = x.codigo,
                .modalidad = v[1]};
            // r is completed from the race before filaRevision turns it into the row.
            carreraRevision(r, x.concurso, desde2014());
            FilaInforme fila = filaRevision(x.cabecera, r);
            fila.append(
                {{u"lsocio"_s, desde2014() ? mascaraLicencia(c[Licencia], ocultar) : c[LNac]},
                 {u"lsociot"_s, mascaraLicenciaTandem(c[LN2], ocultar)}});
            if (desde2014()) {
                fila.append({u"puntosti"_s, numero(c[Sexta])});
                fila.append({u"puntosi"_s, v[3]});
                fila.append({u"velo1"_s, v[8]});
                fila.append({u"velocidad"_s, v[6]});
                fila.append({u"zinf"_s, v[7]});
                fila.append({u"porcentaje"_s, entero(x.cociento)});
            }
            return fila;
        });
}

Csmrey14::Csmrey14(ProgramState& state, QWidget* parent)
    : VentanaCopa(state, GeneracionCopa::Desde2014, Nombre, parent) {
    calcularAlMostrar([this] { calcular(); });
}

// The calculation may start here because the VentanaCopa part is complete and its overrides are
// already the ones called.
Csmrey::Csmrey(ProgramState& state, QWidget* parent)
    : VentanaCopa(state, GeneracionCopa::Anterior, Nombre, parent) {
    calcular();
}

} // namespace campeonatos
