#pragma once

// The live cycle of a venue window's continuous reading: at the end of every
// pass the window hands it what the pass read (the Deroru clock's whole
// reply, or the Mega venue arrivals file), the race frame as it stands and
// the publication settings copied when "Leer Continuo" started. The cycle
// keeps the arrivals in the venue file, sends the owners' notices and writes
// the results page; the window lists the rows it gives back. Both venue
// windows reach it through this one call.

#include "venue/avisos/AvisosLlegada.h"
#include "venue/common/BaseColombodromo.h"
#include "venue/common/VueloColombodromo.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ProgramState;

namespace colombodromo {

// The race frame of a venue window as a reading reads it.
struct MarcoLectura {
    QString codigo;             // the race chosen (Text3)
    QString Txt_lugar;          // release place
    QString Txt_fecha;          // release date "dd/mm/yyyy"
    QString Txt_hora;           // release time
    QString Txt_Distancia;      // whole metres
    QString Label10;            // the race kind's name ("Nacional", ...)
    bool entrenamiento = false; // "Entrenamiento", else "Concurso"
    QString fechare;            // the clock's release day, "dd.mm"
    QStringList carreras;       // the clock's race numbers (Text23, Text24, Text25)
    HorasReloj horas;           // the boxes of the flight
    bool enceste = true;        // "Enceste", else "Comprobacion" (the page's layout)
};

// One pass as the window hands it over.
struct PaseEnVivo {
    Ventana ventana = Ventana::Deroru;
    QByteArray respuesta; // Deroru: the clock's whole reply, ACK to EOT
    QString archivo;      // Mega: the venue arrivals file (aleer)
    MarcoLectura marco;
    AjustesWeb ajustes;   // as read when the continuous reading started
    Cartero cartero;      // the window's mail sender, for the owners' notices
    bool enceste = false; // Mega: the basketing list to publish ("Subir Enceste")
    // The window's notice caption as the pass goes (Label33), and its bar
    // (its maximum first, when known).
    std::function<void(const QString&)> aviso;
    std::function<void(int valor, int maximo)> avance;
    // The arrivals list's column headers, as the page copies them.
    QStringList columnas;
    // A line of the state list "Ventana de Estado", as it happens.
    std::function<void(const QString&)> AgregarLineaEstado;
};

// A line of the arrivals list in the live layout: the order number, then
// "Pais", "Anilla", "Hora", "Dia", "Velocidad", " " and "Socio".
struct FilaEnVivo {
    QString orden;
    QStringList columnas;
};

struct ResultadoCiclo {
    // What the list shows at the end: empty once an upload was made.
    QList<FilaEnVivo> filas;
    ResultadoAvisos avisos;   // the owners' notices of the pass
    QString leidas;           // the count the window shows at the end (Label17); empty: none
    QString Label33;          // Mega: the wait before the next pass
    bool vaciarLugar = false; // a national race: the release place is emptied
    QString pagina;           // the page written (resolved path); empty: none
    bool subida = false;      // an upload was made: the notice frame "Aviso" again
    bool subidaCorrecta = false;
    // The state list "Ventana de Estado" stays shown: the Mega window's upload,
    // or something that failed (each told in a line of its own).
    bool mostrarEstado = false;
    QStringList estado; // the lines added to the state list
};

ResultadoCiclo CicloLlegadasOnline(ProgramState& s, const PaseEnVivo& pase);

// The Mega window's basketing list: the pigeons of the venue arrivals file
// listed and published as a page.
ResultadoCiclo SubirEnceste(ProgramState& s, const PaseEnVivo& pase);

} // namespace colombodromo
