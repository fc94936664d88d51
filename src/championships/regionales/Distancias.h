#pragma once

// The regional championships by distance class, age and category: which
// championship a menu button asks for in each region (selection, accepted
// races, work tables, drop count, title and count box), the per-race rows of
// one run and their totals and positions. One engine; the button and the
// region are values of it.

#include "championships/comun/Contexto.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>

namespace db {
class Database;
}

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

// The category refresh: sexo and categ of every result from its member's
// sexo and scategoria (first letters), one transaction; results of no
// member are left as they are. Returns the rows changed.
qint64 actualizarCategorias(db::Database& pal);

} // namespace campeonatos
