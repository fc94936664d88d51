#pragma once

// The clock reading window's rules over explicit values: the lines and labels
// its tab set-ups write, the race-number boxes' two-digit form, the expected
// Mega file, the web clock service's request text, the ports, the choosers'
// filters, its flight-time pair and its own lookups of the club and of the
// clock registry. No widgets: the window feeds them what its boxes hold.

#include "clocks/common/GrabarLlegadasReloj.h"
#include "platform/Fwd.h"
#include "races/entry/EnlaceReloj.h"
#include "races/flight/TiempoVuelo.h"

#include <QList>
#include <QString>
#include <optional>

namespace serial {
class PortProbe;
}

namespace relojes {

// The tabs in the order of the tab strip (frame n - 1 shows tab n).
enum class Pestana { Introduccion = 1, Tipes, Benzing, Deroru, Mega, Bricon, TipesCom, Topigeon };

// "Socio : ", "Club  : " and "Concurso : " lines of the tabs' heads.
QString lineaSocio(const QString& nombre);
QString lineaClub(const QString& cnombre);
QString lineaConcurso(const QString& nombre);

// A race number of one character gets a "0" in front ("7": "07"); an empty
// text and one of two or more characters stay as they are.
QString dosCifras(const QString& texto);

// ---- The window's own lookups (every value bound).

struct ClubReloj {
    bool existe = false;
    QString cnombre;
    QString nclubtop; // the club's number at the web clock service
};
ClubReloj leerClub(db::Database& pal, const QString& ccodigo);

// The club's identification in the Tipes program (table reltipe).
struct CodigosTipes {
    QString region, ta, club, rutat;
};
std::optional<CodigosTipes> leerReltipe(db::Database& reloj, const QString& tclub);

// The folder of the club's Mega reading files (relmega.rutam).
std::optional<QString> leerRutaMega(db::Database& reloj, const QString& mclub);

// The path of the club's TipesCom program (rtipec.rutatc).
std::optional<QString> leerRutaTipesCom(db::Database& reloj, const QString& club);

// ---- Tipes.

// The route box of the Tipes tab from the club's settings: unit "C" shows the
// folder, or "A" when the club has none; unit "A" shows "A:".
QString rutaTipesPreparada(bool unidadC, const QString& rutat);
// The same when the club box is left: no folder gives "A:" under either unit.
QString rutaTipesComprobada(bool unidadC, const QString& rutat);

// ---- Benzing.

enum class VistaDesignacion { Habilitada, Deshabilitada, Oculta };
// "Designacion Reg": only in a "Brezalia" installation, on for a race that is
// not national (the first letter of the race kind word).
VistaDesignacion designacionRegional(const QString& comunidad, const QString& clase);
// The third race box shows for a national race or a young birds' one ("N", "P").
bool tercerConcursoBenzing(const QString& clase);

// ---- Mega.

// The member's clock licence in five digits, as the Mega files name it.
QString licenciaMega(const QString& text20);
// The file label the Mega set-up writes: "Archivo : E..." while basketing,
// "Archivo : C..." for the source "Archivo", else nothing (the label blank).
std::optional<QString> etiquetaArchivoMega(entrada::Modo modo, bool fuenteArchivo,
                                           const QString& concurso, const QString& wlicreloj,
                                           const QString& text6);
// The expected reading file when the race box is left: letter, race code,
// licence, race number (already in two-digit form) and ".Txt".
QString archivoMegaEsperado(entrada::Modo modo, const QString& concurso, const QString& wlicreloj,
                            const QString& text6);
// The folder label: "Ruta : " with the club's folder, the race code and "\".
QString rutaMega(const QString& rutam, const QString& concurso);

// ---- Bricon.

// The model label: "Speedy" for a Bricon clock of model "S", "Little" for any
// other model of it, nothing for another make (make and model in any case).
QString modeloBricon(const QString& marca, const QString& modelo);

// ---- Topigeon.

struct CajasPeticionTopigeon {
    QString direccion; // the service's endpoint (tirsel.ini)
    bool enceste = false;
    QString concurso, ano, usuario, clave, club;
};
// The request as the window shows it: every part trimmed, the key as one
// asterisk per character.
QString textoPeticion(const CajasPeticionTopigeon& p);
// One asterisk per character of the trimmed key.
QString claveOculta(const QString& clave);
// The account is complete when user, key and club number are all filled.
bool cuentaCompleta(const QString& usuario, const QString& clave, const QString& club);

// ---- Ports and choosers.

// The ports 1 to 16 present, as the port list offers them ("1", "3", "12").
QStringList puertosPresentes(const serial::PortProbe& sonda);
// The port the list's text names: a whole number from 1 on; none otherwise.
std::optional<int> puertoDeLista(const QString& texto);

enum class TipoArchivoLive { Ninguno, Csv, D00, Pdf };
// The Benzing Live chooser's filter; empty for no kind chosen.
QString filtroLive(TipoArchivoLive tipo);
// The Topigeon workbook chooser's filter by the kind chosen; empty for none.
QString filtroTopigeon(bool xlsx, bool xls);
inline const QString filtroTodos = QStringLiteral("Todos los archivos (*.*)|*.*");
// The notice of a reading file that is not there, naming where it was looked
// for (`ruta` as the machine writes it), or that none was chosen.
QString archivoNoEncontrado(const QString& ruta);

// ---- Flight time and speed of a stored arrival.

// The race's times from the race data window's boxes.
flight::HorarioConcurso PrepararHorasReloj(const entrada::CajasReloj& c);

// One pigeon's flight time (minutes) and speed (metres per minute): the
// arrival read by position with the seconds from characters 7-8, the night
// neutralised, no deviation correction; an arrival that is no time or not
// after midnight has not arrived.
flight::Vuelo CalcularTiempoVueloReloj(const entrada::CajasReloj& c, const QString& lcomprob,
                                       const QString& ldia);

// What a make's store needs of the race data window.
ContextoGrabacion contextoGrabacion(const entrada::EnlaceReloj& datos, const QString& mcampto,
                                    int temporada);

} // namespace relojes
