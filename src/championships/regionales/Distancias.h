#pragma once

// The regional championships by distance class, age and category: which
// championship a menu button asks for in each region (selection, accepted
// races, work tables, drop count, title and count box), the per-race rows of
// one run and their totals and positions. One engine; the button and the
// region are values of it.

#include "championships/comun/Contexto.h"
#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>

namespace campeonatos {

struct DatosTemporada;

// The season's settings and the window's boxes a run reads.
struct AjustesRegionales {
    bool uvmf = false;          // setting uvmf "S": Velocidad and Medio Fondo joined
    bool unir = false;          // setting unir: Fondo and Gran Fondo joined
    bool casillaUnir = true;    // the window's "Unir Fondo -Gran Fondo" box
    bool quitar = false;        // setting "Quitar el Peor Vuelo"
    bool casillaQuitar = false; // the window's box of the same name
    int cuenta = 10;            // the count box
};

// Speed scoring in Brezalia through the usual rows ("Enpezar"): designated
// pigeons (desigc) score by place among the race's prized places; Velocidad
// and Medio Fondo count them, Fondo and Gran Fondo also take the reference
// and points from the race's coefficient; the other championships score
// nothing. No: any other region.
enum class VelocidadBrezalia { No, Puestos, Fondo, Nada };

struct CampeonatoRegional {
    QString detalle = QStringLiteral("crvelor"); // per-race table
    QString totales = QStringLiteral("crvelo1"); // totals table
    bool seleccion = true;     // false: no results are read, the table stays empty
    QString condicion;         // the further condition on coldeta, or empty
    QStringList aceptadas;     // race classes accepted; empty with todas
    bool todas = false;        // every race accepted
    bool soloJuvenil = false;  // only members of category "J" or "I"
    bool claseEdad = false;    // the race's class is its age class coadujov
    bool vueloContado = false; // the drop pass takes the count box (else t 0)
    QString filtroTotales;     // per-race rows the totals read, or every one
    bool porLicencia = true;   // totals read by licence; false: as added
    bool numerar = false;      // positions stored (Kordia)
    VelocidadBrezalia brezalia = VelocidadBrezalia::No;
    // By distance class (Fondo - Gran Fondo): the row's distancia is the
    // class; the member's best class-700 race is marked "Q" instead of the
    // drop pass, and the totals count his four best races and that one.
    bool distancias = false;
    bool puntuaVelocidad = true; // speed scoring scores
};

// The selections' condition: the first letter of a result's class (mcampto,
// leading blanks aside) is one of `letras`.
QString clases(std::initializer_list<const char16_t*> letras);

// What `boton` (the menu button's name, compared exactly) computes in the
// region. A name outside the table gives an empty championship.
CampeonatoRegional campeonatoRegional(const QString& boton, ReglaRegion regla,
                                      const AjustesRegionales& a);

// The title on opening ("CAMPEONATO ..."), from the designer's text.
QString tituloRegional(const QString& boton, ReglaRegion regla, const QString& ambito,
                       const AjustesRegionales& a);

// The count box on opening: "6" for "Command14", "10" for any other button.
QString cuentaInicial(const QString& boton);

// What one run reads besides the championship.
struct EntradaRegional {
    QString clase;          // ClaseConcursoRegional: "A" regional races, else social
    QString tipoPuntuacion; // "V" speed points, anything else points
    int ano = 0;            // confano
    QVariant zczs;          // "N" or Null: the club's zone, else the member's own
    // The run's progress over the results it reads: hecho from 1 to total.
    std::function<void(qint64 hecho, qint64 total)> avance{};
};

// Empties the per-race table and writes one row per member and accepted race
// with a reference speed, then marks the dropped flights. One transaction.
void hacerDetalle(db::Database& pal, db::Database& campre, const CampeonatoRegional& c,
                  const EntradaRegional& e, const AjustesRegionales& a,
                  const DatosTemporada& temporada);

// The totals of the per-race rows, and in Kordia the positions: by speed
// points and flights, under points scoring by points, coefficient and flights.
void hacerTotalesRegionales(db::Database& campre, const CampeonatoRegional& c,
                            const EntradaRegional& e, const DatosTemporada& temporada);

// The per-race rows and the totals as one transaction: a failure leaves both
// tables as they were.
void calcularRegional(db::Database& pal, db::Database& campre, const CampeonatoRegional& c,
                      const EntradaRegional& e, const AjustesRegionales& a,
                      const DatosTemporada& temporada);

// The Brezalia path: for "Command11", "Command38", "Command12", "Command14"
// and "Command13" the member's first `cuenta` results of each race in speed
// order, scored (speed scoring in Brezalia only) by their own speed or, in
// Fondo and Gran Fondo, by place; keyed by the club's zone and the member's
// group; always into crvelor and crvelo1, zone from the club, no positions.
// `opcion1`: Fondo's "Todas las Palomas" (else designated pigeons only), the
// young birds' Velocidad (else Medio Fondo).
struct Brezalia {
    QString boton;
    ReglaRegion regla = ReglaRegion::Brezalia;
    bool opcion1 = true;
    int cuenta = 0; // the button's count setting (cuentaBrezalia)
};
// The settings field of a button's count ("rv", "rm", "rf", "rgf", "rpa");
// empty for a button the path does not compute.
QString cuentaBrezalia(const QString& boton);
void hacerDetalleBrezalia(db::Database& pal, db::Database& campre, const Brezalia& b,
                          const EntradaRegional& e, const AjustesRegionales& a,
                          const DatosTemporada& temporada);
void hacerTotalesBrezalia(db::Database& campre, const DatosTemporada& temporada);
// Both as one transaction.
void calcularBrezalia(db::Database& pal, db::Database& campre, const Brezalia& b,
                      const EntradaRegional& e, const AjustesRegionales& a,
                      const DatosTemporada& temporada);

// The Fondo - Gran Fondo championship by distance class of the Kordia
// region's federation (its own window): the prized long-distance results
// (500000 m and over, classes F and G) scored per member and race like the
// usual rows, each row with the member's distance class in the race, and
// the member's best class-700 race marked "Q". Always into crfondo and
// crfondo1, positions stored.

// The class of a distance in metres: 700, 600 or 500, 0 below 500000 m.
// Gran Fondo races ("G") reach class 700 from 665000 m on.
int claseDistancia(double metros, const QString& claseCarrera);

struct FondoGranFondo {
    ReglaRegion regla = ReglaRegion::Kor; // outside Kordia the table stays empty
    bool kordia = true;                   // comunidad exactly "Kordia": else speed scoring scores 0
    bool unir = false;                    // the window's Unir box: Gran Fondo races take rows
};
// The championship; the usual rows, totals and positions compute it.
CampeonatoRegional campeonatoFondo(const FondoGranFondo& f);

// The revision table crvelo the revision listing reads: one row per
// designated prized result of the championship's classes with what the
// championship gave the member in that race.
struct RevisionRegional {
    QString tabla = QStringLiteral("crvelor"); // the championship's per-race table
    // The results read: the designated prized regional results, or (false)
    // the ones the per-race rows read (`seleccion`), of which the designated.
    bool designadas = true;
    QString seleccion;   // the per-race rows' further condition, or empty
    QStringList clases;  // the race classes that give rows; empty: every class
    bool quitar = false; // the season's "Quitar el Peor Vuelo": the marks copied
};
// For CAvelmf: by button, region and season.
RevisionRegional revisionRegional(const QString& boton, ReglaRegion regla, int ano,
                                  const CampeonatoRegional& c, bool quitar);
// For the Fondo - Gran Fondo window.
RevisionRegional revisionFondo(bool quitar);
// Empties crvelo and fills it, in one transaction.
void prepararRevision(db::Database& pal, db::Database& campre, const RevisionRegional& r,
                      const EntradaRegional& e, const DatosTemporada& temporada);

// The category refresh: sexo and categ of every result from its member's
// sexo and scategoria (first letters), one transaction; results of no
// member are left as they are. Returns the rows changed.
qint64 actualizarCategorias(db::Database& pal);

} // namespace campeonatos
