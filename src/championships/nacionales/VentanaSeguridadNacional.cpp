/*
 * Feeds the national regularity standings from two tables: nseguridad1, with one row per ranked
 * licence, and naseguridad, with the prizes behind each one. calcular() runs the calculation, and
 * the inherited window then reads the rows back through columnasFila() and a member's races
 * through filasDetalle(). Both reports start from the listed cells instead of the ranking table,
 * so the column order in columnas(), in the Columna indices and in columnasFila() has to stay the
 * same. The generation decides the sort order, the two extra columns and whether licences and
 * rings can be masked. The race being handled is also left in the shared s.CodigoActual.
 */
#include "championships/nacionales/VentanaSeguridadNacional.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/ValoresInforme.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Columns of the standings, after the position.
enum Columna { LCon = 1, LNac, Socio, Club, Ciento, Clasif, Coef, Vuel, Env, T, LN2, Puntos, Z };

// The position of each heading is its Columna value, with Orden at 0, so LN2 is 11. Puntos (12)
// and Z (13) exist only from 2014; the older list ends at 11, and code that reads those two cells
// must first check the generation.
QList<ui::ListColumn> columnas(bool desde2014) {
    const double licencia = desde2014 ? 1100 : 700;
    QList<ui::ListColumn> c = {{u"Orden"_s, 800},
                               {u"LCon"_s, licencia, Qt::AlignRight},
                               {u"LNac"_s, licencia, Qt::AlignRight},
                               {u"Socio"_s, 2800},
                               {u"Club"_s, 1440},
                               {u"%"_s, desde2014 ? 750.0 : 700.0, Qt::AlignRight},
                               {u"Clasif"_s, desde2014 ? 680.0 : 700.0, Qt::AlignRight},
                               {u"Coef"_s, 1040, Qt::AlignRight},
                               {u"Vuel"_s, 500, Qt::AlignCenter},
                               {u"Env"_s, 700},
                               {u"T"_s, 500, Qt::AlignCenter},
                               {u"LN2"_s, licencia, Qt::AlignRight}};
    if (desde2014) {
        c << ui::ListColumn{u"Puntos"_s, 1100, Qt::AlignRight}
          << ui::ListColumn{u"Z"_s, 500, Qt::AlignCenter};
    }
    return c;
}

// filasDetalle() fills these in order: carreraDetalle() gives the cells up to Fecha, then come
// modalidad, puesto, coefe and, from 2014, puntosv. A heading added here needs its cell there.
QList<ui::ListColumn> columnasDetalle(bool desde2014) {
    QList<ui::ListColumn> c = {{u"codigo"_s, 700},
                               {u"Nombre"_s, 2640},
                               {u"Fecha"_s, 1340},
                               {u"Modal"_s, 1200},
                               {u"Clas"_s, 500, Qt::AlignRight},
                               {u"Coef"_s, 1000, Qt::AlignRight}};
    if (desde2014) {
        c << ui::ListColumn{u"Puntos"_s, 1050, Qt::AlignRight};
    }
    return c;
}

// The sort order is the ranking itself. From 2014 races flown come first: 10 flown with 3 prizes
// beats 9 flown with 5. Before 2014 vuelo does not count, so the member with 5 prizes leads. On
// equal prizes, speed points decide from 2014, and after them the lower coefs wins.
FormaCampeonato formaSeguridad(GeneracionSeguridad g, const QString& nombre) {
    const bool desde2014 = g == GeneracionSeguridad::Desde2014;
    return {
        .nombre = nombre,
        .titulo = u"Nacional de Seguridad"_s,
        .anchoTwips = desde2014 ? 14500.0 : 12000.0,
        .altoTwips = desde2014 ? 9000.0 : 8500.0,
        .columnas = columnas(desde2014),
        // Rows alike on every key keep the order they were written in.
        .consulta = {u"nseguridad1"_s,
                     desde2014 ? u"vuelo desc, clasif desc, puntostv desc, coefs, rowid"_s
                               : u"clasif desc, coefs, rowid"_s},
        .detalle = {.columnas = columnasDetalle(desde2014)},
        // Enter or a character opens a member's races, and closes them again.
        .teclado = {.modo = FormaCampeonato::Teclas::TodoAbreYCierra},
        .marcas = {.licencias = desde2014, .anillas = desde2014},
    };
}

} // namespace

// Everything handed to the base is worked out from g, because the member generacion is set only
// after the base constructor has finished.
VentanaSeguridadNacional::VentanaSeguridadNacional(ProgramState& state, GeneracionSeguridad g,
                                                   const QString& nombre, QWidget* parent)
    : VentanaNacional(state, formaSeguridad(g, nombre), g == GeneracionSeguridad::Desde2014,
                      {.plantilla = u"cnseguridad.rpt"_s,
                       .plantillaRevision = u"cnseguridadr.rpt"_s,
                       .nombreRevision = u"Command11"_s,
                       .soloConFilas = true,
                       .zonaRecortada = true},
                      parent),
      generacion(g) {
    // Enter acts on the control that has it: on the zone filter and the
    // ticks it does nothing, never moves the focus nor presses a button.
    QList<QWidget*> campos = {filtroZona()};
    // findChildren() sees only the tick boxes that exist at this moment. One created later would
    // have neither keepEnter() nor this filter.
    for (QCheckBox* c : findChildren<QCheckBox*>()) {
        campos.append(c);
    }
    for (QWidget* c : campos) {
        ui::FormBehaviour::keepEnter(c);
        c->installEventFilter(this);
    }
}

// Hands the shared runner a function that does the calculation and returns its result; the runner
// supplies the progress callback.
void VentanaSeguridadNacional::calcular() {
    calcularNacionalEnBase(
        [&](const ProgresoNacional& avance) {
            // Filled again on each run, so the year and zczs are those of the program state at
            // that moment.
            ReglasNseguridad r;
            r.generacion = generacion;
            r.ano = anoCampeonato(s);
            r.zczs = zczsCampeonato(s);
            return calcularNseguridad(s.dbPal, s.campeonato.dbCampna, r, avance);
        },
        desde2014());
}

// The argument is ignored: the print rows are emptied whether or not the run listed something. The
// database may not be open, for instance after a failed start, and then there is nothing to empty.
void VentanaSeguridadNacional::listado(bool) {
    // A listing leaves no print's rows behind.
    if (s.campeonato.dbCampna.isOpen()) {
        // A failure here is shown and goes no further, so it does not undo the listing it follows.
        try {
            escribirCamptonac(s.campeonato.dbCampna, {});
        } catch (const db::Error& e) {
            mostrarError(e.description());
        }
    }
}

// Cells must follow Columna from LCon on; the position is not included. The reports take their
// figures from these texts, so rounding done here reaches the print: a coefs of 0.123456 is listed
// as 0.1235 and printed from that.
QStringList VentanaSeguridadNacional::columnasFila(const db::Reader& r, const Titular& t) {
    const QString licencia = r.text(u"licencia"_s).trimmed();
    recordarClub(licencia, t.codigoClub);
    QStringList c = {licencia, t.socio ? t.lnac.trimmed() : t.lnac, t.nombre.trimmed(), t.club,
                     vb::Format(r.number(u"porcentaje"_s), u"0.00"_s), r.text(u"clasif"_s),
                     vb::Format(r.number(u"coefs"_s), u"0.0000"_s), r.text(u"vuelo"_s),
                     r.text(u"enviada"_s), r.text(u"tanden"_s),
                     // A partner without national licence shows nothing here.
                     t.ln2 == u"*"_s ? QString() : t.ln2};
    // Added last so that they land on indices 12 and 13.
    if (desde2014()) {
        c << vb::Format(r.number(u"puntostv"_s), u"0.00"_s) << r.text(u"zona"_s);
    }
    return c;
}

// Races go by code. From 2014 several prizes in one race go by speed points, so 95 is listed
// before 80; before 2014 they keep the order they were written in. puntosv is read in both
// generations, so the table needs that column even where it is not shown.
QList<QStringList> VentanaSeguridadNacional::filasDetalle(const FilaClasificacion& fila) {
    QList<QStringList> filas;
    db::Reader r = s.campeonato.dbCampna.read(
        u"select codigo, modalidad, puesto, coefe, puntosv from naseguridad where licencia = ? "
        u"order by codigo"_s +
            (desde2014() ? u", puntosv desc, rowid"_s : u", rowid"_s),
        {fila.licencia});
    while (r.next()) {
        // Set before the race is looked up. After the loop the shared state keeps the code of the
        // last race listed.
        s.CodigoActual = r.text(0);
        QStringList f = carreraDetalle(r.text(0));
        f << r.text(1) << r.text(2) << vb::Format(r.number(3), u"0.0000"_s);
        if (desde2014()) {
            f << vb::Format(r.number(4), u"0.00"_s);
        }
        filas.append(f);
    }
    return filas;
}

// The keys are the report's field names and do not match the headings: "puntos" carries the Clasif
// count, while the speed points travel as "puntosti". The licence printed is LCon from 2014 and
// LNac before, and it can be masked only from 2014.
FilaInforme VentanaSeguridadNacional::filaCampeonato(const FilaClasificacion& f,
                                                     const CabeceraInforme& cab) {
    const bool ocultar = desde2014() && ocultarLicencias();
    const QStringList& c = f.columnas;
    FilaInforme fila = {{u"titulo"_s, cab.titulo},
                        {u"a\u00f1o"_s, cab.ano},
                        {u"fede"_s, cab.fede},
                        {u"lsocio"_s, mascaraLicencia(c[desde2014() ? LCon : LNac], ocultar)},
                        {u"socio"_s, c[Socio]},
                        {u"club"_s, c[Club]},
                        {u"nclub"_s, c[Club]},
                        {u"puntos"_s, entero(numero(c[Clasif]))},
                        {u"coef"_s, numero(c[Coef])},
                        {u"orden"_s, f.clave.toInt()},
                        {u"vuelo"_s, entero(numero(c[Vuel]))},
                        {u"ciento"_s, numero(c[Ciento])},
                        {u"enviada"_s, entero(numero(c[Env]))},
                        {u"lsociot"_s, mascaraLicenciaTandem(c[LN2], ocultar)},
                        {u"tzona"_s, cab.zona}};
    // The older rows have no cell 12 to read.
    if (desde2014()) {
        fila.append({u"puntosti"_s, numero(c[Puntos])});
    }
    return fila;
}

// Each prize becomes one print row that repeats its member's totals. The row function receives the
// prize together with the member's listed row, so position and totals agree with the standings on
// screen.
QList<FilaInforme> VentanaSeguridadNacional::filasRevision() {
    const bool ocultar = desde2014() && ocultarLicencias();
    const bool anillas = desde2014() && ocultarAnillas();
    const DatosTemporada& d = datos();
    // Every prized pigeon, by licence in race-code order. A race no longer in
    // the season reads as empty texts and 0.
    return filasPorResultado(
        u"select licencia, codigo, modalidad, coefe, anilla, puesto, puntosv, velocidad, zinf, "
        u"velo1 from naseguridad order by licencia, codigo, rowid"_s,
        [&](const ResultadoFila& x) {
            // c holds the member's listed cells. v holds the query's values without licencia, so
            // its indices run one behind the select: v[0] is codigo, v[1] modalidad, v[2] coefe,
            // and so on up to v[8], velo1.
            const QStringList& c = x.fila.columnas;
            const QVariantList& v = x.v;
            s.CodigoActual = x.codigo;
            const QString anilla = v[3].toString();
            // puntost and coeft are the member's totals, taken from the list; coef and puesto
            // belong to this single prize. Here club is the code and nclub the text of the Club
            // column.
            ResultadoRevision r{.socio = c[Socio],
                                .club = x.club,
                                .nclub = c[Club],
                                .orden = x.fila.clave.toInt(),
                                .puntost = entero(numero(c[Clasif])),
                                .coeft = numero(c[Coef]),
                                .columnaCoef = u"Coef"_s,
                                .coef = v[2].toDouble(),
                                .anilla = desde2014() ? mascaraAnilla(anilla, anillas) : anilla,
                                .puesto = v[4],
                                .zona = d.zona(x.club).trimmed(),
                                .codigo = x.codigo,
                                .modalidad = v[1]};
            // The race data has to be in r before filaRevision() turns r into the print row.
            carreraRevision(r, x.concurso, desde2014());
            FilaInforme fila = filaRevision(x.cabecera, r);
            fila.append({{u"lsocio"_s, mascaraLicencia(c[desde2014() ? LCon : LNac], ocultar)},
                         {u"lsociot"_s, mascaraLicenciaTandem(c[LN2], ocultar)},
                         {u"vuelo"_s, entero(numero(c[Vuel]))},
                         {u"ciento"_s, numero(c[Ciento])},
                         {u"enviada"_s, entero(numero(c[Env]))}});
            // These fields are added only from 2014. puntosti is the member's total of speed
            // points and puntosi those of this prize; porcentaje goes out as a whole number, while
            // ciento keeps the two decimals of the list.
            if (desde2014()) {
                fila.append({u"puntosti"_s, numero(c[Puntos])});
                fila.append({u"puntosi"_s, v[5]});
                fila.append({u"porcentaje"_s, vb::CLng(x.cociento)});
                fila.append({u"velocidad"_s, v[6]});
                fila.append({u"zinf"_s, v[7]});
                fila.append({u"velo1"_s, v[8]});
            }
            return fila;
        });
}

// Returning true consumes the key, so neither the control nor the window sees it. Both the main
// Enter and the keypad one are caught; other keys, such as Space on a tick, go on to the inherited
// filter.
bool VentanaSeguridadNacional::filtrar(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((o == filtroZona() || qobject_cast<QCheckBox*>(o)) &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            return true;
        }
    }
    return VentanaCampeonato::filtrar(o, e);
}

// The run is put off until the window is shown, so its progress can be seen.
Cnseguridad14::Cnseguridad14(ProgramState& state, QWidget* parent)
    : VentanaSeguridadNacional(state, GeneracionSeguridad::Desde2014, Nombre, parent) {
    calcularAlMostrar([this] { calcular(); });
}

// Calculating inside the constructor works here because the base classes are complete by now, and
// virtual calls such as columnasFila() reach the regularity versions. From a base constructor
// further up they would not.
Cnseguridad::Cnseguridad(ProgramState& state, QWidget* parent)
    : VentanaSeguridadNacional(state, GeneracionSeguridad::Anterior, Nombre, parent) {
    calcular();
}

} // namespace campeonatos
