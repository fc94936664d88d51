/*
 * Drives the ace-pigeon window for both generations: the standings are read from aspalfo1 and a
 * ring's races from aspalfon. columnasFila turns a totals record into text cells, and the detail
 * caption and both reports read those cells back instead of the totals. It also records the ring's
 * club code, which filasRevision looks up later, so the standings must be listed before that
 * report is built. The generation fixed at construction decides the columns, the ranking and which
 * cells may be read.
 */
#include "championships/nacionales/VentanaAsPaloma.h"

#include "championships/comun/Contexto.h"
#include "championships/comun/ValoresInforme.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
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

// Columns of the standings, after the position.
enum Columna { Anilla = 1, Pais, Socio, Club, Clasif, Coef, Km, Puntos, Z };

// The cells of columnasFila and the Columna values follow this order. Puntos and Z go last so that
// the other columns keep their index in both generations: Km is 7 in either, while 8 and 9 exist
// just from 2014.
QList<ui::ListColumn> columnas(bool desde2014) {
    QList<ui::ListColumn> c = {{u"Orden"_s, 600},
                               {u"Anilla"_s, 1199},
                               {u"Pais"_s, 700, Qt::AlignCenter},
                               {u"Socio"_s, 3300},
                               {u"Club"_s, 1440},
                               {u"Clasif"_s, 700, Qt::AlignRight},
                               {u"Coef"_s, 841, Qt::AlignRight},
                               {u"Km"_s, 840, Qt::AlignRight}};
    if (desde2014) {
        c << ui::ListColumn{u"Puntos"_s, 950, Qt::AlignRight}
          << ui::ListColumn{u"Z"_s, 500, Qt::AlignCenter};
    }
    return c;
}

const QList<ui::ListColumn> kColumnasDetalle = {{u"Codigo"_s, 700},
                                                {u"Nombre"_s, 3000},
                                                {u"Fecha"_s, 1000},
                                                {u"Modalidad"_s, 1440},
                                                {u"Puesto"_s, 700, Qt::AlignRight},
                                                {u"Coef"_s, 1000, Qt::AlignRight}};

// Runs before the base class is constructed, when the generacion member has no value yet; hence
// the generation comes as a parameter. Both orders put the higher points first and break ties by
// the smaller coef: with 12 points each, 3.1 ranks ahead of 3.4.
FormaCampeonato formaAsPaloma(const ProgramState& s, GeneracionAsPaloma g, const QString& nombre) {
    const bool desde2014 = g == GeneracionAsPaloma::Desde2014;
    return {
        .nombre = nombre,
        .titulo =
            campeonatoAsPaloma(g, anoCampeonato(s), s.campeonato.TipoCampeonato, s.BotonPulsado)
                .titulo,
        .anchoTwips = desde2014 ? 11400.0 : 9700.0,
        .altoTwips = desde2014 ? 9000.0 : 8500.0,
        .columnas = columnas(desde2014),
        .consulta = {.tabla = u"aspalfo1"_s,
                     .orden = desde2014 ? u"puntostv desc,coef"_s : u"puntos desc,coef"_s,
                     .soloConLicencia = false},
        .clave = FormaCampeonato::porAnilla(),
        .detalle = {.columnas = kColumnasDetalle},
        // Only the newer championship report hides rings.
        .marcas = {.licencias = false, .anillas = desde2014},
    };
}

// Club codes are compared in this form on both sides of the lookup in filasRevision: " ab1" and
// "AB1 " both become "AB1".
QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

} // namespace

VentanaAsPaloma::VentanaAsPaloma(ProgramState& state, GeneracionAsPaloma g, const QString& nombre,
                                 QWidget* parent)
    : VentanaNacional(state, formaAsPaloma(state, g, nombre), g == GeneracionAsPaloma::Desde2014,
                      {.plantilla = u"cnaspalfo.rpt"_s,
                       .plantillaRevision = u"cnaspalfor.rpt"_s,
                       .nombreRevision = u"Command11"_s},
                      parent),
      generacion(g) {}

void VentanaAsPaloma::calcular() {
    ReglasAsPaloma r =
        reglasAsPaloma(generacion, anoCampeonato(s), s.campeonato.TipoCampeonato, s.BotonPulsado);
    r.zczs = zczsCampeonato(s);
    // The lambda holds r by reference, so it has to finish before this method returns. In the
    // newer window the last argument turns true with the season 2022: 2021 gives false, 2022 true.
    // In the older window it is false.
    calcularNacionalEnBase(
        [&](const ProgresoNacional& avance) {
            return calcularAsPaloma(s.dbPal, s.campeonato.dbCampna, r, avance);
        },
        desde2014() && r.ano >= 2022);
}

// The position is put ahead of these cells, so index 0 here is column 1, Anilla. Numbers are kept
// as shown and the reports use that text: a coef of 1.23456 prints as 1.2346, and a distancia of
// 456789 as 457.
QStringList VentanaAsPaloma::columnasFila(const db::Reader& r, const Titular& t) {
    const QString anilla = r.text(u"anilla"_s);
    // The cells hold t.club and not the code, so the code is kept under the trimmed ring, the same
    // key filasRevision passes to clubDe.
    recordarClub(anilla.trimmed(), t.codigoClub);
    QStringList c = {anilla,
                     r.text(u"pais"_s),
                     t.nombre,
                     t.club,
                     vb::CStr(r.number(u"puntos"_s)),
                     vb::Format(r.number(u"coef"_s), u"0.0000"_s),
                     vb::CStr(vb::Round(r.number(u"distancia"_s) / 1000.0))};
    if (desde2014()) {
        c << vb::Format(r.number(u"puntostv"_s), u"0.00"_s) << r.text(u"zona"_s);
    }
    return c;
}

QString VentanaAsPaloma::textoDetalle(const QStringList& c) const {
    return c.value(Pais) + u' ' + c.value(Anilla) + u"   "_s + c.value(Socio);
}

// The ring is trimmed because columnasFila keeps it as read, and it is bound as a parameter. From
// 2014, several results of one race list the highest puntosv first.
QList<QStringList> VentanaAsPaloma::filasDetalle(const FilaClasificacion& fila) {
    QList<QStringList> filas;
    db::Reader r = s.campeonato.dbCampna.read(
        u"select codigo, modalidad, puesto, coef from aspalfon where anilla = ? order by "_s +
            (desde2014() ? u"codigo, puntosv desc"_s : u"codigo"_s),
        {fila.columnas.value(Anilla).trimmed()});
    while (r.next()) {
        filas.append(carreraDetalle(r.text(0))
                     << r.text(1) << vb::CStr(r.number(2)) << vb::Format(r.number(3), u"0.0000"_s));
    }
    return filas;
}

FilaInforme VentanaAsPaloma::filaCampeonato(const FilaClasificacion& f,
                                            const CabeceraInforme& cab) {
    const bool ocultar = desde2014() && ocultarAnillas();
    const QStringList& c = f.columnas;
    FilaInforme fila = {{u"anilla"_s, mascaraAnilla(c[Anilla], ocultar)},
                        {u"socio"_s, c[Socio]},
                        {u"club"_s, c[Club]},
                        {u"titulo"_s, cab.titulo},
                        {u"a\u00f1o"_s, cab.ano},
                        {u"fede"_s, cab.fede},
                        {u"clasif"_s, entero(numero(c[Clasif]))},
                        {u"coef"_s, numero(c[Coef])},
                        {u"orden"_s, f.clave.toInt()},
                        {u"km"_s, c[Km]},
                        {u"tzona"_s, cab.zona}};
    // Rows of the older generation end at Km, index 7; reading c[Puntos] there would run past the
    // list.
    if (desde2014()) {
        fila.append({u"puntosti"_s, numero(c[Puntos])});
    }
    return fila;
}

// Walks the listed rings in standings order and gives one row per race: 3 rings with 4 races each
// make 12 rows, and a ring without races adds none.
QList<FilaInforme> VentanaAsPaloma::filasRevision() {
    const CabeceraInforme cab = cabecera();
    const DatosTemporada& d = datos();
    // The short names of the clubs, by code.
    QHash<QString, QString> nombres;
    db::Reader c = s.dbPal.read(u"select ccodigo, cnombrea from club"_s);
    while (c.next()) {
        const QString k = clave(c.text(0));
        // When two records share a normalised code, the first one read keeps its name.
        if (!nombres.contains(k)) {
            nombres.insert(k, c.text(1).trimmed());
        }
    }
    // Every counted race at once, by ring in race-code order.
    const QHash<QString, QList<QVariantList>> carreras = filasPorClave(
        s.campeonato.dbCampna,
        u"select anilla, codigo, puesto, distancia, coef, modalidad, puntosv from aspalfon "
        u"order by anilla, codigo, rowid"_s,
        false);
    QList<FilaInforme> filas;
    for (const FilaClasificacion& f : this->filas()) {
        const QStringList& col = f.columnas;
        const QString anilla = col[Anilla].trimmed();
        const QString club = clubDe(anilla);
        for (const QVariantList& v : carreras.value(anilla)) {
            // The ring is the map's key and is not in v, so the indexes start at codigo: 1 puesto,
            // 2 distancia, 3 coef, 4 modalidad, 5 puntosv.
            const QString codigo = v[0].toString();
            const ConcursoTemporada* k = d.concurso(codigo);
            ResultadoRevision r{.socio = col[Socio],
                                .club = col[Club],
                                .nclub = nombres.value(clave(club)),
                                .orden = f.clave.toInt(),
                                .puntost = entero(numero(col[Clasif])),
                                .coeft = numero(col[Coef]),
                                .coef = v[3].toDouble(),
                                .anilla = anilla,
                                .puesto = v[1],
                                .zona = d.zona(club).trimmed(),
                                .codigo = codigo,
                                .modalidad = v[4],
                                .punto = false};
            // Completes r from the race first, because filaRevision builds the row from r and
            // porcentaje is read from it below.
            carreraRevision(r, k, true);
            FilaInforme fila = filaRevision(cab, r);
            fila.append({{u"km"_s, entero(numero(col[Km]))},
                         {u"distanciat"_s, vb::Round(v[2].toDouble() / 1000.0)},
                         {u"porcentaje"_s, entero(r.porcentaje)}});
            if (desde2014()) {
                fila.append({u"puntosti"_s, numero(col[Puntos])});
                fila.append({u"puntosi"_s, v[5]});
            }
            filas.append(fila);
        }
    }
    return filas;
}

Cnaspalf14::Cnaspalf14(ProgramState& state, QWidget* parent)
    : VentanaAsPaloma(state, GeneracionAsPaloma::Desde2014, Nombre, parent) {
    calcularAlMostrar([this] { calcular(); });
}

// Calculating in this body works because VentanaAsPaloma is already constructed, so virtual calls
// reach its overrides.
Cnaspalf::Cnaspalf(ProgramState& state, QWidget* parent)
    : VentanaAsPaloma(state, GeneracionAsPaloma::Anterior, Nombre, parent) {
    salirDevuelveColor();
    calcular();
}

} // namespace campeonatos
