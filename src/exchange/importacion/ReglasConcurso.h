#pragma once

// What the imports of a race file share: the race line's and the club
// conditions' columns, the window's date boxes, the licence and ring a
// pigeon row is sought and stored by, and the race code a member's zone
// gives.

#include "core/Instalacion.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/RecordLayout.h"

#include <QDate>
#include <QString>

#include <initializer_list>
#include <map>
#include <optional>

namespace importacion {

using formatos::codigoCorto;
using formatos::faltaDeLectura;
using formatos::nativo;
using formatos::rechazoFichero;
using formatos::textoEnceste;
using formatos::textoSuelta;

// A field of a platform layout where that layout places it.
text::Field campoDe(const text::RecordLayout& l, const char16_t* nombre);
// The named fields of a platform layout, each where that layout places it.
text::RecordLayout columnasDe(const text::RecordLayout& l,
                              std::initializer_list<const char16_t*> nombres);

// The named fields of a layout's pigeon rows as the race imports read them:
// the licence in capitals, the clock time (a blank one "  :  :  " tells no
// arrival) and the opening flags as they stand.
text::RecordLayout columnasFila(const text::RecordLayout& l,
                                std::initializer_list<const char16_t*> nombres);

// Why a race file whose race lines are of more than one race is refused:
// "trae más de un concurso (1 y 2)", the first line's code and the first
// other; empty when every line is of the first's race (letter case and
// trailing blanks aside).
QString masDeUnConcurso(const formatos::LecturaConcurso& l);

// The columns of the race line the imports take; the dates come from the
// window's boxes.
text::RecordLayout lineaConcurso();
text::RecordLayout lineaPalclub();
text::RecordLayout lineaCesta();
// The pigeon row's columns the race imports store, in either layout.
text::RecordLayout filaPaloma(bool nuevas);

// The release and basketing date boxes read by the race file's rules
// (formatos::textoSuelta, formatos::textoEnceste): the release
// date and the basketing date as stored (the release's when empty), or why
// a box is no date ("\"32/05/2024\" de la caja \"Suelta\" no es una fecha").
QString leerFechas(const QString& suelta, const QString& enceste, QChar sep, QDate& fecha,
                   QString& textoEnceste);
// A box's first character, blanks around it aside.
QString primera(const QString& caja);

// The race days box ("Dia C"), the one reading of it: `dias` takes its
// number, a blank box 0 (as the race stores it), or the refusal says why it
// is no number ("\"2a\" de la caja \"Dia C\" no es un número").
QString leerDias(const QString& caja, double& dias);
// The days the arrival rule gives a race of the box's `dias`: a blank or 0
// box is a race of one day.
double diasDeLlegada(double dias);

// The licence a pigeon row is sought and stored by: at a federation a
// lettered licence of a normal club gives its number (A-00987 and A00987
// give 987); a licence that is a number gives its value in every club
// (0004711 gives 4711); any other licence stays as text, trimmed and in
// capitals. "0" is no member.
QString licenciaDeFila(const QString& leida, core::Instalacion instalacion,
                       const QString& tipoClub);

// The licence a member file's line adds its member under when the season
// lacks him: at a federation a normal club's licence gives its number
// (A-00987 and A00987 give 987), any other stays as written, trimmed and in
// capitals. None when the line names no member one can be stored under: a
// blank licence, or a normal club's whose number is 0 ("X", "30A0B1", "000"),
// under which every such line, whoever it is for, would be one member "0".
std::optional<QString> licenciaDeAlta(const QString& escrita, core::Instalacion instalacion,
                                      const QString& tipoClub);
// "Línea 7: la licencia "X" no da número de socio, no se guarda": a line
// licenciaDeAlta gives no member for.
QString sinLicenciaDeAlta(qsizetype linea, const QString& escrita);

// The licences a row's member is sought by, in order: as the file writes it
// (trimmed, in capitals), then licenciaDeFila's form of it when that differs
// and is not "0" (A-12, then 12). The licence licenciaDeAlta adds a member
// under is always one of them, so a line read again finds the member it added.
QStringList licenciasDeBusqueda(const QString& escrita, core::Instalacion instalacion,
                                const QString& tipoClub);

// "<campo> holds the licence given", blanks around either aside, as the index
// on `campo` serves it: the engine's comparison leaves trailing blanks aside
// and a licence stored with leading ones sorts before every digit and letter,
// so only those few are trimmed to be compared. Its two parameters are the
// licence, trimmed, twice.
QString igualLicencia(const QString& campo);
// Its second part alone: `campo` holds the licence given (its parameter)
// with blanks before it.
QString blancosDelante(const QString& campo);
db::Params valoresLicencia(const QString& licencia);

// A northing and easting; a coordinate blank or no number is none.
struct Punto {
    std::optional<double> norte, este;
};

// A member as a race row finds it: its licence as stored (trimmed), club,
// zone, licences, stored loft, its row in `socios` and its name as stored.
struct SocioFila {
    QString licencia, club, zona, licreg, licnac;
    Punto palomar;
    qint64 fila = 0;
    QString nombre = {};
};
// The member of a row's licence: sought by licenciasDeBusqueda in turn, each
// as stored, then with the stored licence's blanks aside (igualLicencia);
// with `club`, only that club's. Every member import and race import finds
// its members through it.
std::optional<SocioFila> socioDeFila(db::Database& pal, const QString& escrita,
                                     core::Instalacion instalacion, const QString& tipoClub,
                                     const QString* club = nullptr);
// socioDeFila for the lines of one file: each lookup's statement read once
// and run again for every line. Whether the season holds a licence stored
// with blanks before it is asked once, at the first licence not found as
// stored: a season without one is not sought again for it. A member added
// while it is used (a member file's new one) is stored without blanks before
// his licence, and so found as stored. For one line alone (`unaLinea`) the
// licence is sought with blanks before it without asking first.
class SociosDeFilas {
public:
    explicit SociosDeFilas(db::Database& pal, bool unaLinea = false)
        : pal_(pal), conBlancos_(unaLinea ? std::optional(true) : std::nullopt) {}
    std::optional<SocioFila> operator()(const QString& escrita, core::Instalacion instalacion,
                                        const QString& tipoClub, const QString* club = nullptr);

private:
    std::optional<SocioFila> deLicencia(const QString& licencia, const QString* club);

    db::Database& pal_;
    // By the form of the licence sought and whether a club is given.
    std::optional<db::Reader> lectores_[2][2];
    std::optional<bool> conBlancos_;
};

// The licences a race row stores: the row's own (trimmed), the member's
// where the row leaves one blank or its layout has none.
struct LicenciasFila {
    QString licreg, licnac;
};
LicenciasFila licenciasDeFila(const text::Record& f, const LicenciasFila& delSocio);
inline LicenciasFila licenciasDeFila(const text::Record& f, const SocioFila& socio) {
    return licenciasDeFila(f, LicenciasFila{socio.licreg, socio.licnac});
}

// "<campo> in (?, ...)" over every stored form of a ring (anillas::FormasDeAnilla),
// and those forms as its values.
QString enFormas(const QString& campo, const QStringList& formas);
db::Params valoresFormas(const QStringList& formas);
// Whether the census holds the ring in one of its stored forms.
bool anillaEnCenso(db::Database& pal, const QString& anilla);
// anillaEnCenso for the lines of one file: its statement, by the number of
// the ring's forms, read once and run again for every line.
class AnillasEnCenso {
public:
    explicit AnillasEnCenso(db::Database& pal) : pal_(pal) {}
    bool operator()(const QString& anilla);

private:
    db::Database& pal_;
    std::map<qsizetype, db::Reader> lectores_;
};

// The kind of the clubs a file's rows name, each looked up once: a club not
// in `club` has none.
class TiposClub {
public:
    explicit TiposClub(db::Database& pal) : pal_(pal) {}
    const QString& operator()(const QString& club);

private:
    db::Database& pal_;
    std::map<QString, QString> tipos_;
};

// The ring a file's line gives, brought once to the ring normal form
// (anillas::AnillaEntera: 22 22, 22- 17 and 22/0017 give 22-22 and 22-17)
// before any lookup; a blank ring is empty. A ring the rule cannot read
// whole ("22 - 27" would give 22-0) is never stored as another one: it is
// a text::RecordError naming the line and field. A ring that does not
// begin with its year's two digits (a foreign one) is kept as written.
QString anillaDeFichero(const QString& leida, qsizetype linea, const QString& campo);

// A stored ring in the form anillaDeFichero gives (24-042 and 24 42 give
// 24-42), so that one stored with zeros or blanks is found as the pigeon a
// file names; a ring that form cannot read whole stays as stored, trimmed.
QString anillaGuardada(const QString& guardada);

// The ring a race file's pigeon row of `linea` is sought and stored by: by
// anillaDeFichero, but in the newer rows a ring whose country `pais` keeps
// its rings as written (anillas::PaisConservaAnilla) as read.
QString anillaDeFila(const QString& leida, const QString& pais, bool filasNuevas, qsizetype linea);
// The pigeon rows of `l` read by `registro`, each row's "anilla" rewritten
// so as the row is read and before any lookup: text::RecordError for a ring
// that does not read.
formatos::FilasFichero filasFichero(const formatos::LecturaConcurso& l,
                                    const text::RecordLayout& registro, bool filasNuevas);

// The arrival a race row gives, by the one arrival rule: no clock time
// (flight::sinLlegada) is no arrival, nor a day past the race's `dias` (0: no
// limit; a blank day counts as 0). An arrival keeps the time, the day, a
// blank one too, and the flight time and speed as given; no arrival empties
// the time and the day and gives 0 flight time and speed.
struct LlegadaFichero {
    QString comprobacion, dia;
    QVariant tireal = 0.0, velocidad = 0.0;
};
LlegadaFichero llegadaFila(const QString& hora, const QString& dia, const QVariant& tireal,
                           const QVariant& velocidad, double dias);
// The same for a race file's row, whose time and day are stored trimmed.
LlegadaFichero llegadaFichero(const QString& hora, const QString& dia, const QVariant& tireal,
                              const QVariant& velocidad, double dias);

// A race file's pigeon row with its arrival, as every import that stores
// it writes it into `coldeta`, by name: the race code, member, club and ring
// as the import found them, the arrival by the arrival rule, the distance
// (none: the stored one stays), the clock, deviations and counts as the row
// reads them (the counts whole numbers), the race kind and age class given,
// the loft (none: the stored one stays) and the licences of licenciasDeFila.
struct FilaLlegada {
    QString codigo, socio, club, anilla, nasofe, adujov;
    LlegadaFichero llegada;
    std::optional<double> distancia;
    QVariant ordenadas, abcisas;
    LicenciasFila licencias;
};
// The columns, always in this order, and the row's values in it.
const QStringList& columnasLlegada();
db::Params valoresLlegada(const text::Record& f, const FilaLlegada& v);
// "<columna> = ?" for each column, a distance or loft the row leaves out
// keeping the stored one.
QStringList asignacionesLlegada();

// A club condition the older race files give, added unless its race and
// club are stored; a count blank or past the line's end is 0.
void anadirPalclub(db::Database& pal, const text::Record& p);

// The columns a race file's pigeon row gives every import that adds it, up
// to `Norva`, and their values: the race code and ring as the import forms
// them, the arrival by the rule above, the rest as the row reads.
QString columnasFilaAnadida();
db::Params valoresFilaAnadida(const text::Record& f, const QString& codigo, const QString& anilla,
                              const LlegadaFichero& llegada);

// The age class admits the ring: "A" every ring, "J" those of the year
// before the season (two digits), "P" the season's; any other class none.
bool admiteEdad(const QString& edad, const QString& anilla, int temporada);

// A loft's distance from the release point in whole metres, from their
// northings and eastings.
double distanciaSuelta(double norteSuelta, double esteSuelta, double norte, double este);

// A coordinate as a file's line or a stored row holds it: none when null,
// blank or no number.
std::optional<double> coordenada(const QVariant& valor);
// A coordinate of a race file's line: none when its field is blank.
std::optional<double> coordenadaDe(const text::Record& r, const QString& campo);

// The release point of a race line; a blank coordinate is none.
using PuntoSuelta = Punto;
PuntoSuelta puntoSuelta(const text::Record& concurso);

// A pigeon row's distance: the file's, else the release's to the loft, the
// row's own or, where the import takes it, the member's stored `palomar`.
// None when the file gives none and a coordinate of the release or of the
// loft is none: one read as 0 would make a distance up.
std::optional<double> distanciaDeFila(const text::Record& fila, const PuntoSuelta& suelta);
std::optional<double> distanciaDeFila(const text::Record& fila, const PuntoSuelta& suelta,
                                      const Punto& palomar);

// A basketed pigeon's row, with no arrival yet: its clock, deviations,
// count sent, marks and ring country as the file's row `f` reads them,
// `palreg` 10, the licences of licenciasDeFila, and the values given.
struct FilaEncestada {
    QString codigo, anilla, club, nasofe, adujov, rosor;
    const SocioFila& socio;
    double ordenadas = 0, abcisas = 0;
};
void anadirEncestada(db::Database& pal, const text::Record& f, const FilaEncestada& e);

// The race code a member's zone gives with "Importar segun Zona del Socio":
// for a national race "N", the zone and the code from its third character
// (NA0012, zone C: NC0012); for any other the zone and the code from its
// second (F0012, zone 2: 20012). An empty zone keeps the code.
QString codigoSegunZona(const QString& codigo, const QString& clase, const QString& zona);

} // namespace importacion
