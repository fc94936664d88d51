#pragma once

// Choosing the race of the race data window: the code typed in the race code
// box is looked up, the race boxes filled, the mode decided from today and the
// race's basketing date, and in "Comprobar" the race checked for what the
// arrival computation needs.

#include "platform/Fwd.h"
#include "races/entry/EstadoDatosConcur.h"
#include "races/entry/Mensaje.h"

#include <QDate>
#include <QString>
#include <optional>

namespace entrada {

struct EntradaConcurso {
    QString texto;     // the race code box as typed
    int ano = 0;       // confano as a number
    bool utm = true;   // confutm
    QString confsalto; // the configured UTM zone
    QDate hoy;
    Modo modoActual = Modo::Comprobar; // the option selected before
};

// The race boxes, by the window's names.
struct CajasConcurso {
    QString Text1;                              // the code, upper case
    QString nombre;                             // Text2(0)
    QString suelta;                             // Text2(1)
    QString ordenada, abcisa, huso;             // Text2(2) .. Text2(4)
    QString dias, amanecer, atardecer, fsuelta; // Text2(5) .. Text2(8)
    QString clase;                              // Text8
    QString edad;                               // Text37
    QString censo;                              // Text16
    QString enceste;                            // Text29
    std::optional<QString> sector;              // Text39, written only from 2022
};

struct ContextoConcurso {
    QString HoraSuelta, DiasConcurso, HoraAmanecer, HoraAtardecer;
};

struct SeleccionConcurso {
    enum class Fin { Nada, Exito, Fallo };
    Fin fin = Fin::Nada;
    CajasConcurso cajas; // on failure the window empties them (not Text37, Text39)
    QString codigoActual;
    std::optional<bool> queHacerVisible; // unset: as it was
    std::optional<Modo> modo;            // unset: as it was
    bool husoVisible = true;
    // Set only when the race was found, also when a check failed.
    std::optional<QString> mcampto, cocenso, wordcon, wabccon;
    std::optional<ContextoConcurso> contexto;
    Mensajes mensajes;
};

// Whether the season has a race at all.
bool hayConcursos(db::Database& pal);

// What opening the race data window reads: the lookup indexes, made once,
// and whether the season has a race. No table is read whole: every later
// lookup is a bound query on an index.
bool prepararApertura(db::Database& pal);

// Nothing happens for an empty box, or one of blanks only.
SeleccionConcurso seleccionarConcurso(db::Database& pal, const EntradaConcurso& e);

// The words of the race kind and age class letters ("" for letters without one).
QString palabraClase(const QString& conasofe);
QString palabraEdad(const QString& coadujov);

// A race's basketing date from its stored text; none when empty or the mask.
std::optional<QDate> fechaEnceste(const QString& coenceste);

} // namespace entrada
