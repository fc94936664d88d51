#pragma once

// The venue import windows' flow apart from their widgets: what differs
// between the Tipes and the Benzing window, the source chosen, the venue
// club tested against the season's clubs and the clock registry, and the
// vendor's venue database opened read-only into the venue group of
// ProgramState, where the venue listings and the venue arrivals window find
// it.

#include "platform/Fwd.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <optional>

class InstallSettings;
class ProgramState;

namespace venue {

enum class Proveedor { Tipes, Benzing };

// What tells the two windows apart; everything else they share.
struct FormaImportacion {
    Proveedor proveedor;
    QLatin1String nombre;  // the window's registered name
    QString titulo;        // the caption
    QString marcoClub;     // Frame1's caption
    QStringList fuentes;   // List1 at opening
    int largoClub;         // characters of Text2; 0 without limit
    bool clubAlSalir;      // the club is tested when its box loses the focus
                           // (and "Aceptar" waits for one); else by "Aceptar"
    bool contrasena;       // the password box, the season box, the year
                           // options and the ranking
    bool marcoSigueFuente; // Frame3's caption follows "Socios"/"Palomas"
    bool anoActual;        // the year box gets the current year
    bool marcoAnoQueda;    // the year frame stays after its listing
    bool clubParaTodas;    // the club frame comes for any entry, file names too
};
const FormaImportacion& formaImportacion(Proveedor p);

// The source entry last chosen (`wfich`), letter case aside; a file name of
// a drive is none of them.
enum class Fuente { Socios, Palomas, Llegadas, AsPalomas, Otra };
Fuente fuenteDe(const QString& wfich);

inline constexpr char16_t kClubInexistente[] = u"Club Inexistente";
inline constexpr char16_t kClubInexistenteTipes[] = u"Club Inexistente ";
inline constexpr char16_t kSinRegistro[] = u"Club sin Rtua ni contraseña puesta en Reloj";
inline constexpr char16_t kSinAno[] = u"¿Deseas Grabar las Anillas sin el Año?";
inline constexpr char16_t kNoAbre[] = u"No se puede abrir la base de datos del colombódromo. ";
inline constexpr char16_t kSinBase[] =
    u"No hay abierta ninguna base de datos del colombódromo: el registro del reloj no tiene "
    u"la fila TIPE.";

// Whether the season has a club of that code (trimmed).
bool existeClub(db::Database& pal, const QString& codigo);

// The clock registry's row of `codigo` in relbenci (letter case aside, "tipe"
// finds "TIPE"): the venue database's path and the password its column still
// holds. None when Reloj.mdb is not open or has no such row.
struct FilaRelbenci {
    QString rutab;
    QString contrasena;
};
std::optional<FilaRelbenci> filaRelbenci(db::Database& reloj, const QString& codigo);

// The Benzing password box at opening: the installation's default venue
// password, empty until one is set.
QString claveBenzingPorDefecto(const InstallSettings& ini);
// A club's password: one its registry column still holds (an older one),
// trimmed, else the installation's secret for that club.
QString claveBenzing(const InstallSettings& ini, const QString& club, const FilaRelbenci& fila);

// Opens the venue database `ruta` (as the program writes paths: drive
// letters, "\" separators, any letter case) read-only into the venue group.
// Empty on success; else the message naming the file, the group's database
// left as it was. The Access reader takes no password, so none is asked for.
QString abrirBaseExterna(ProgramState& s, const QString& ruta);

// The Tipes window's double-click: the registry's "tipe" row opened. Nothing
// happens without the row (the database already open stays). `ruta` gets
// the row's path once it opened; the message of a failure, else empty.
QString abrirTipesRegistro(ProgramState& s, QString& ruta);
// Enter in the Tipes source list: Datos\Data.mdb of the program folder.
QString abrirTipesDatos(ProgramState& s);

// A Benzing club's database: the club tested, its registry row found and its
// database opened. `mensaje` says why not (then nothing else changed).
struct BaseClub {
    enum class Falta { Nada, Club, Registro, Base };
    Falta falta = Falta::Nada;
    QString mensaje;
    QString ruta, contrasena;
    bool ok() const { return falta == Falta::Nada; }
};
BaseClub abrirBaseClub(ProgramState& s, const QString& texto);

// The seasons of the Benzing database open in the venue group, in the
// numeric order of their ids: the id, two blanks, the first 20 characters of
// the name.
QStringList temporadasBenzing(db::Database& externa);

// A Benzing club accepted when its box is left: nothing for an empty box;
// refused with the message of abrirBaseClub; else the database open and its
// seasons.
struct ClubAceptado {
    enum class Fin { Nada, Rechazado, Aceptado };
    Fin fin = Fin::Nada;
    BaseClub base;
    QStringList temporadas;
};
ClubAceptado aceptarClubBenzing(ProgramState& s, const QString& texto);

// The files of a drive other than C: that "*.TIR" matches, in name order;
// none when the drive has no folder here or it cannot be read.
std::optional<QStringList> ficherosUnidad(ProgramState& s, const QString& unidad);

} // namespace venue
