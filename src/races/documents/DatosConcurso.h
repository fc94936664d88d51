#pragma once

#include "platform/Fwd.h"
#include "races/documents/EncesteDatos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The race data window's race, its member and pigeon lists, and its two
// prints: the race data sheet (datosconc) and the members' reading sheet of
// basketed and returned pigeons (enceste). Each list is one read; each print
// empties its table and fills it in one transaction.
namespace documentos {

// ---- The race

// "N" Nacional, "S" Social, "F" Federativo, "R" Rayon, "P" Pichon, "A"
// Regional, "E" Esposiciones, "I" Interclubs, "M" Internacional; empty for
// any other letter.
QString nombreClaseDatos(const QString& letra);
// "A" Adulto, "P" P.Año, "J" Jovenes; empty for any other letter.
QString nombreEdadDatos(const QString& letra);
// "V" Velocidad, "M" Medio Fondo, "F" Fondo, "G" Gran Fondo, "J" Jovenes,
// "P" P.Año; empty for any other letter.
QString nombreModalidadDatos(const QString& mcampto);

// The race's boxes as the window shows them, and its sector.
struct ConcursoDatos {
    QString nombre, provincia, fecha, suelta, enceste, ordenada, abscisa, huso, dias, amanecer,
        atardecer, clase, edad, modalidad;
    int sector = 1; // an empty sector counts as 1
};
// The race whose code is `codigo` (letter case and trailing blanks aside);
// nothing when there is none.
std::optional<ConcursoDatos> concursoDatos(db::Database& pal, const QString& codigo);
// Whether the season has any race.
bool hayConcursosDatos(db::Database& pal);

// ---- The member list

struct EntradaSociosDatos {
    QString codigo = {};
    QString clase = {}; // the race kind box
    int sector = 1;
    std::optional<QString> club = {}; // only that club's rows (an empty one lists nothing)
    int ano = 0;                      // the season
    QString zczs = {};                // the configuration's zczs
};
struct FilaDatos {
    QString clave;
    QStringList columnas;
};
// One line per member with rows in the race, in licence order, with the
// member list's 15 columns.
QList<FilaDatos> sociosConcurso(db::Database& pal, const EntradaSociosDatos& e);

// ---- The pigeon list

struct EntradaPalomasDatos {
    QString codigo, licencia;
    QString clase; // the race kind box
    QString dias;  // the days box
    Orden orden = Orden::Llegada;
    int ano = 0;
    bool brezalia = false; // the configuration region is "Brezalia"
};
struct PalomasDatos {
    QList<FilaDatos> filas; // the pigeon list's 16 columns
    int fuera = 0;          // rows whose day is past the race's days
};
// Entry order: carrera, then the rows as stored; arrival order: the fastest
// first, then the day, then as stored.
PalomasDatos palomasConcurso(db::Database& pal, const EntradaPalomasDatos& e);

// ---- Prints

// A member line as the prints take it: the member list's columns.
struct SocioDatos {
    QString licencia, nombre, desv, dista, tcesta, hrm, club, p, reloj, nreloj;
    bool marcado = false;
};
struct ImpresoDatos {
    QString codigo = {}, nombre = {}, provincia = {}, fecha = {}, ordenada = {}, abscisa = {},
            huso = {}, dias = {}, amanecer = {}, atardecer = {}, clase = {}, edad = {},
            modalidad = {}, enceste = {}; // the race boxes as shown
    Orden orden = Orden::Llegada;
    QList<SocioDatos> socios = {};
};

// Every member line (ticked or not) into datosconc, one row per pigeon.
void escribirDatosConcurso(db::Database& informe, db::Database& pal, const ImpresoDatos& v);
// The ticked members' pigeons into enceste under the reading sheet's title.
void escribirEncestesLectura(db::Database& informe, db::Database& pal, const ImpresoDatos& v);

inline constexpr char16_t kPlantillaDatosConc[] = u"datosconc.rpt";
inline constexpr char16_t kPlantillaLectura[] = u"encestesReg.rpt";
inline constexpr char16_t kTituloLectura[] = u"Listado de Palomas Encestada/Regresadas";

// The designation mark of the reading sheet from macom (m) and Norva (n).
QString marcaLectura(const QString& macom, const QString& norva);

} // namespace documentos
