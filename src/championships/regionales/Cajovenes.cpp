/*
 * Shows the regional championship of young pigeons on the shared championship window. formaJovenes
 * describes the title, columns, query and options, and the base class does the listing, calling
 * back columnasFila for the cells of a row. The scoring mode TipoPuntuacion runs through it all:
 * it picks the heading, the order and the figure listed. Both prints start from the listed rows;
 * the revision also reads the counted races from the work database and needs the club codes
 * remembered while listing.
 */
#include "championships/regionales/Cajovenes.h"

#include "championships/comun/ImpresionRegional.h"
#include "championships/comun/ValoresInforme.h"
#include "championships/regionales/Tempranos.h"
#include "common/impresion/PresentadorVentana.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/ui/Guard.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Starts at 1 because cell 0 holds the order. columnasFila returns eight cells beginning with the
// licence, which land at indexes 1 to 8.
enum Columna { Licencia = 1, Socio, Club, Puntos, Coef, Vuelos, T, Lic2 };

// True for exactly "P"; every other mode, the empty one included, lists and sorts by speed points.
bool porPuntos(const ProgramState& s) {
    return s.campeonato.TipoPuntuacion == u"P"_s;
}

// The form is built once, in the constructor, so heading and sort order are fixed by the mode at
// that moment. columnasFila reads the mode again for each row, so the mode must stay the same
// while the window is open or figures and heading would no longer agree.
FormaCampeonato formaJovenes(const ProgramState& s) {
    const bool v = s.campeonato.TipoPuntuacion == u"V"_s;
    return {
        .nombre = Cajovenes::Nombre,
        .titulo = u"campeonato regional de palomas jovenes "_s.toUpper() +
                  db::textOrEmpty(s.rsConfig, u"confano"_s),
        .caption = u"Campeonatos Regionales"_s,
        .anchoTwips = 12200,
        .altoTwips = 8500,
        .columnas = {{u"Orden"_s, 600.378},
                     {u"Licencia"_s, 1100.9371, Qt::AlignRight},
                     {u"Socio"_s, 3640.2522},
                     {u"Club"_s, 1440.0002},
                     v ? ui::ListColumn{u"PVeloc"_s, 1040.3151, Qt::AlignRight}
                       : ui::ListColumn{u"Puntos"_s, 540.2836, Qt::AlignCenter},
                     {u"Coef."_s, 1040.3151, Qt::AlignRight},
                     {u"Vuelos"_s, 500.0316, Qt::AlignCenter},
                     {u"T"_s, 450.1418, Qt::AlignCenter},
                     {u"Lic2"_s, 1500, Qt::AlignRight}},
        // An empty mode reads as speed points, in speed order, under "Puntos".
        .consulta = {.tabla = u"cajovenes1"_s,
                     .orden = porPuntos(s) ? u"puntos desc,coef"_s : u"puntosv desc"_s,
                     .zona = u"zonap"_s,
                     .soloConLicencia = false},
        .regional = true,
        .zona = {.marco = u"Selecionar Provincia"_s},
        .detalle = {.hay = false},
        .teclado = {.modo = FormaCampeonato::Teclas::Ninguna, .enterSiguiente = true},
        .marcas = {.anillas = false, .nombreLicencias = u"Check1"_s},
    };
}

} // namespace

// The form is passed to the base constructor and so is built before any member of this class
// exists; that is why formaJovenes is a free function taking the state. The computation is only
// registered here and waits until the window is shown.
Cajovenes::Cajovenes(ProgramState& state, QWidget* parent)
    : VentanaCampeonato(state, formaJovenes(state), parent) {
    Command3 = agregarBoton(u"&Imprimir"_s, u"Command3"_s, [this] { ImprimirCampeonato(); });
    Command4 = agregarBoton(u"Revision"_s, u"Command4"_s, [this] { RevisionCampeonato(); });
    calcularAlMostrar([this] { calcular(); });
}

// calculado_ is set first, so it stays true even when the run fails. The work is handed over as a
// function, which receives the progress callback and passes it on to calcularJovenes.
void Cajovenes::calcular() {
    calculado_ = true;
    calcularEnBase(true, [this](const std::function<void(qint64, qint64)>& avance) {
        // The region flag needs the setting comunidad to be exactly "Brezalia"; other casing or
        // added spaces make it false.
        const EntradaJovenes e{s.campeonato.ClaseConcursoRegional, s.campeonato.TipoPuntuacion,
                               db::textOrEmpty(s.rsConfig, u"comunidad"_s) == u"Brezalia"_s};
        calcularJovenes(s.dbPal, s.campeonato.dbCampre, e, datos(), avance);
    });
}

// Makes the cells of one row and, on the way, remembers the member's club code, which the list
// does not show but filasRevision needs. A licence with no member in the season still gets a row,
// with an empty name.
QStringList Cajovenes::columnasFila(const db::Reader& r, const Titular& t) {
    const QString licencia = r.text(u"licencia"_s).trimmed();
    // Stored in upper case, the form filasRevision uses for its lookup; a licence written with
    // other casing still finds its club.
    clubSocio_.insert(licencia.toUpper(), t.codigoClub);
    const SocioTemporada* socio = datos().socio(licencia);
    const QString tanden = r.text(u"tanden"_s);
    return {licencia,
            socio ? socio->snombre : QString(),
            t.club,
            porPuntos(s) ? vb::CStr(r.number(u"puntos"_s))
                         : vb::Format(r.number(u"puntosv"_s), u"0.00"_s),
            vb::Format(r.number(u"coef"_s), u"0.0000"_s),
            vb::CStr(r.number(u"Vuelos"_s)),
            tanden,
            tanden == u"N"_s ? u" "_s : r.text(u"lic2"_s).trimmed()};
}

// One report row per listed row, taken from the cells and not from the tables. Both licences pass
// through the same mask, governed by the window's licence check box, so hiding applies to the
// pair.
QList<FilaInforme> Cajovenes::filasCampeonato() const {
    const bool ocultar = ocultarLicencias();
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    QList<FilaInforme> filas;
    // this-> is needed: the local list filas hides the base method of the same name.
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        filas.append({{u"lsocio"_s, mascara(Mascara::CuatroUltimas, c[Licencia], ocultar)},
                      {u"socio"_s, c[Socio]},
                      {u"club"_s, c[Club]},
                      {u"puntosv"_s, c[Puntos]},
                      {u"Coef"_s, c[Coef]},
                      {u"tanden"_s, c[T]},
                      {u"lsocio2"_s, mascara(Mascara::CuatroUltimas, c[Lic2], ocultar)},
                      {u"titulo"_s, u"Campto Regional de Palomas Jovenes"_s},
                      {u"a\u00f1o"_s, ano},
                      {u"fede"_s, fede}});
    }
    return filas;
}

// Joins each listed row with its counted races and gives one report row per race. A licence with
// three races gives three rows that repeat the same position, name and totals; one without races
// gives none. The licence is written here in full, without the mask filasCampeonato applies.
QList<FilaInforme> Cajovenes::filasRevision() {
    const QString ano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    const QString fede = db::textOrEmpty(s.rsConfig, u"confnosist"_s);
    const QString titulo = forma.titulo.trimmed();
    const DatosTemporada& d = datos();
    // Every counted race at once, by licence in race-code order.
    const QHash<QString, QList<QVariantList>> carreras =
        filasPorClave(s.campeonato.dbCampre,
                      u"select licencia, codigo, modalidad, puntos, coef, puntosv from cajovenes "
                      u"order by licencia, codigo, rowid"_s);
    QList<FilaInforme> filas;
    // The outer loop keeps the order of the standings, and the query's order by keeps the races of
    // a licence in code order.
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& c = f.columnas;
        // Filled by columnasFila, so the rows must have been listed in this window first; an
        // unknown licence gives an empty code.
        const QString codigoClub = clubSocio_.value(f.licencia.toUpper());
        // The licence is the key and is not repeated among the values: v[0] is codigo, v[1]
        // modalidad, v[2] puntos, v[3] coef and v[4] puntosv.
        for (const QVariantList& v : carreras.value(f.licencia.toUpper())) {
            const QString codigo = v[0].toString();
            // Changes the program's shared state on each pass, so after the loop it holds the code
            // of the last race handled.
            s.CodigoActual = codigo;
            // A race not found in the season is still reported, with an empty name and date and
            // with 0 for the figures taken from it.
            const ConcursoTemporada* k = d.concurso(codigo);
            const double palc = k ? k->copalomas : 0;
            filas.append(
                {{u"lsocio"_s, c[Licencia]},
                 {u"socio"_s, c[Socio]},
                 {u"club"_s, codigoClub},
                 {u"nclub"_s, c[Club]},
                 {u"orden"_s, f.clave.toInt()},
                 {u"puntosv"_s, c[Puntos]}, // camptos.puntosv is text: as listed
                 {u"coeft"_s, vb::parseSpanishNumber(c[Coef])},
                 {u"tipo"_s, s.campeonato.TipoPuntuacion},
                 {u"codigo"_s, codigo},
                 {u"ncodigo"_s, k ? k->conombre : QString()},
                 {u"fecconc"_s, k ? fecha(k->cofecha) : QString()},
                 {u"palc"_s, static_cast<qint64>(vb::Round(palc))},
                 {u"30cien"_s, treintaCien(palc, k ? k->cociento : 0)},
                 {u"modalidad"_s, v[1]},
                 {u"puntos"_s, vb::CStr(v[2].toDouble())},
                 {u"Coef"_s, vb::Format(v[3].toDouble(), u"0.0000"_s)},
                 {u"puntosc"_s, v[4].isNull() ? QString() : vb::Format(v[4].toDouble(), u"0.00"_s)},
                 {u"titulo"_s, titulo},
                 {u"a\u00f1o"_s, ano},
                 {u"fede"_s, fede}});
        }
    }
    return filas;
}

void Cajovenes::imprimir(const QString& plantilla, const QList<FilaInforme>& filas) {
    imprimirRegional(s, plantilla, filas, *impresion::PresentadorVentana(s, this));
}

void Cajovenes::ImprimirCampeonato() {
    imprimir(u"crjovenes.rpt"_s, filasCampeonato());
}

// The rows are built first because reading them can fail; the selection then stays where it was
// and nothing is printed.
void Cajovenes::RevisionCampeonato() {
    try {
        const QList<FilaInforme> filas = filasRevision();
        ui::ListView* l = lista();
        // Guards the index below: with an empty list it would be 0 - 1 = -1.
        if (l->rowCount() > 0) {
            // The selection ends on the last row, as the revision walks the list.
            l->selectRow(l->row(l->rowCount() - 1));
        }
        imprimir(u"crvelmfr.rpt"_s, filas);
    } catch (const db::Error& e) {
        mostrarError(e.description());
    }
}

} // namespace campeonatos
