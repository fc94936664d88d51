#pragma once

// The regularity championships: how many of a member's pigeons reach the
// prize list of each race, as one row per member and race in crseguridad of
// Campre.mdb, then one totals row per member in crseguridad1. One engine in
// three forms: the regional standard (every prized pigeon of the regional
// races, speed points against the group's fastest; Kordia caps the scoring
// pigeons and numbers the standings), Brezalia's by race category (the
// member's first pigeons score their speed or their place) and the
// long-distance championship before 2009 (designated pigeons of the races of
// kind "R").

#include "platform/Fwd.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace campeonatos {

struct DatosTemporada;

enum class FormaSeguridad { Estandar, Categoria, Fondo };

// Brezalia's race categories, one per run.
enum class CategoriaSeguridad {
    Ninguna,
    Velocidad,       // "Reg Velocidad" (speed and middle distance apart)
    VelocidadMedio,  // "Reg Velocidad/M.Fondo" (joined)
    MedioFondo,      // "Reg Medio Fondo" (apart)
    Fondo,           // "Reg Fondo/GFondo (Todas)"
    FondoDesignadas, // "Reg Fondo/GFondo (Designadas)"
};

// The category the window's options ask for: the long-distance group wins
// over the other one; "Reg Medio Fondo" counts only while the championships
// are apart (uvmf "N").
CategoriaSeguridad categoriaElegida(bool option1, bool option2, bool option3, bool option4,
                                    bool uvmfSeparados);

struct AjustesSeguridad {
    FormaSeguridad forma = FormaSeguridad::Estandar;
    QString clase = QStringLiteral("A"); // ClaseConcursoRegional
    int ano = 0;                         // confano
    QVariant zczs;                       // "N" or Null: the club's zone, else the member's own
    // Kordia: at most csega scoring pigeons per race, percentages of csega,
    // totals over nvuelos flights, positions stored.
    bool kor = false;
    double csega = 0;
    double nvuelos = 0;
    // Categoria: the category and its scoring pigeons per race.
    CategoriaSeguridad categoria = CategoriaSeguridad::Ninguna;
    int rv = 10, rm = 10, rf = 10;
};

// Why a run cannot be made (Kordia without csega or nvuelos), or empty.
QString comprobarAjustes(const AjustesSeguridad& a);

// hecho of total per-race rows written; called before the first with hecho 0.
using ProgresoSeguridad = std::function<void(qint64 hecho, qint64 total)>;

struct ResultadoSeguridad {
    qint64 filas = 0;         // per-race rows written
    qint64 sinReferencia = 0; // results scored without a group's fastest
};

// Empties and refills crseguridad and crseguridad1 (and the positions in
// Kordia), in one transaction. Throws db::Error; the tables stay as they were.
ResultadoSeguridad calcularSeguridad(db::Database& pal, db::Database& campre,
                                     const AjustesSeguridad& a, const DatosTemporada& temporada,
                                     const ProgresoSeguridad& progreso = {});

} // namespace campeonatos
