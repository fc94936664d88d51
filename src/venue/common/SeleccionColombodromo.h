#pragma once

// The race of a venue window: the code typed in its race code box looked up
// among the season's races, and the race frame filled from the race, its
// release point, its first club conditions and the venue loft. One selection
// for both venue windows; the reader, the flight time, the store and the live
// cycle take the race from the frame it leaves. A failed check stops none
// after it: the messages come in the order of the checks and the race code box
// is emptied at the end, with no race chosen.

#include "platform/Fwd.h"
#include "races/entry/Mensaje.h"
#include "venue/common/BaseColombodromo.h"

#include <QDate>
#include <QString>
#include <optional>

namespace colombodromo {

struct EntradaSeleccion {
    QString texto; // the race code box as typed
    Ventana ventana = Ventana::Deroru;
    bool ayudaConcurso = false; // the race lookup was opened from the box
    QString club;               // the club code box (the Mega folder's registry row)
    bool utm = true;            // confutm
    int ano = 0;                // confano as a number
    // The boxes as they stand: the venue loft (Text5, Text6), the release
    // point (Text20, Text21) and the class (Text27).
    QString ordenadaClub, abcisaClub, ordenadaSuelta, abcisaSuelta, clase;
    QDate hoy;
    std::optional<QDate> fenc; // the release date of the last selection that read one
};

// The race frame. An unset box keeps what it showed.
struct MarcoConcurso {
    enum class Fin { Nada, Cerrar, Elegido, Fallo };
    Fin fin = Fin::Nada;
    std::optional<QString> Text3, Txt_lugar, Txt_hora, Txt_fecha, fechare, Text8, Text11, Text12,
        Text13, Text14, Text15, Text16, Text17, Text20, Text21, Text22, Txt_Distancia, Text27,
        Label10, Label11, Label13;
    std::optional<QString> mcampto;
    std::optional<QDate> fenc;
    // The race chosen (CodigoActual): empty after a failed selection.
    std::optional<QString> codigoActual;
    std::optional<bool> enceste;        // "Enceste", else "Comprobacion"
    std::optional<bool> entrenamiento;  // "Entrenamiento", else "Concurso" (Deroru window)
    std::optional<bool> estadoEnvio;    // "Estado del Envio" enabled
    std::optional<bool> borrarConcurso; // "Borrar Concurso" enabled (Mega window)
    // The code the race's owner messages are read by ("Estado del Envio").
    QString codigoMensajes;
    entrada::Mensajes mensajes;
};

// `venue` is the window's venue database, null when its file is missing;
// `reloj` the clock registry (Mega window).
MarcoConcurso seleccionarConcurso(db::Database& pal, db::Database* venue, db::Database* reloj,
                                  const EntradaSeleccion& e);

// The venue's distance to a release point from the "0,00" texts shown: the
// whole metres, or empty when a box holds no number.
QString distanciaMetros(const QString& ordenadaClub, const QString& abcisaClub,
                        const QString& ordenadaSuelta, const QString& abcisaSuelta);

// Whether the race has owner-message rows in the venue file.
bool hayMensajes(db::Database& venue, const QString& codigo);

} // namespace colombodromo
