#pragma once

// The per-member regional championships of the seasons before 2014: the
// Fondo championship (designated prized pigeons of the regional adult Fondo
// and Gran Fondo races), the Kordiano championship (every prized pigeon of
// the federation races) and the absolute championship (designated prized
// pigeons of every regional race), one walk with three sets of rules; and
// the regional young-bird championship by points or speed points. Each
// computation writes its per-race rows and its totals in Campre.mdb, whole
// or not at all.

#include "platform/Fwd.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace campeonatos {

struct DatosTemporada;

enum class CampeonatoTemprano { Fondo, Kordiano, Absoluto };

struct ReglasTemprano {
    QString detalle;      // per-race table: crfondo, rayon, cabsolutoa
    QString totales;      // totals table: crfondo1, rayon1, cabsolutoa1
    QString orden;        // the ranking's order by list
    QString puntos;       // the totals column the ranking shows as points
    QString nasofe;       // the race kind of the results read
    bool adultas;         // adult results of adult Fondo / Gran Fondo races only
    bool designadas;      // only designated pigeons score (else every prized one)
    QString punto;        // per-race column of the scoring pigeons' count
    QString ordenDetalle; // order of one member's per-race rows
};
ReglasTemprano reglasTemprano(CampeonatoTemprano c);

// Empties and refills the per-race table and then the totals, in one
// transaction. A member's club is the code of his first result read; a race
// missing from the season gives an empty modality and year 0.
void calcularTemprano(db::Database& pal, db::Database& campre, CampeonatoTemprano c,
                      const DatosTemporada& temporada);

// The fixed-column text document of an early championship.
struct DocumentoTemprano {
    QString nombre;           // "crfondo", "Kordiano", "cabskor"
    int ancho = 91;           // width of the rules and blank lines
    QString cabecera;         // the columns' header line
    bool anoEnTitulo = false; // the heading line repeats the season after two blanks
    bool pdf = false;         // the PDF copy is offered
};
DocumentoTemprano documentoTemprano(CampeonatoTemprano c);

// The file name: the name, the season's two digits and ".txt".
QString nombreDocumento(const DocumentoTemprano& d, const QString& confano);

// One listed row: position, licence, name, club, points and coefficient as
// the list shows them.
struct FilaDocumento {
    QString orden, licencia, socio, club, puntos, coef;
};

// The document's lines: the owner and the heading centred, the rules, the
// header and one line per row. A licence or points longer than their column
// widen the line instead of being cut.
QStringList lineasDocumento(const DocumentoTemprano& d, const QString& propietario,
                            const QString& titulo, const QString& confano,
                            const QList<FilaDocumento>& filas);

// The regional young-bird championship.
struct EntradaJovenes {
    QString clase;          // ClaseConcursoRegional: "A" regional races, "S" social
    QString tipoPuntuacion; // "P" points, "V" speed points, empty: neither
    bool brezalia = false;  // comunidad exactly "Brezalia": designated results by place
};

// Rows read so far of the selection, and its size.
using ProgresoJovenes = std::function<void(qint64 hechos, qint64 total)>;

// cajovenes and cajovenes1, in one transaction. Every installation scores
// the member's designated young birds (desip "P"); Brezalia reads only the
// results its fanciers designated and scores speed by place.
void calcularJovenes(db::Database& pal, db::Database& campre, const EntradaJovenes& e,
                     const DatosTemporada& temporada, const ProgresoJovenes& progreso = {});

} // namespace campeonatos
