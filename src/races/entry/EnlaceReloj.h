#pragma once

// What the clock reading window reads of the race data window under it, and
// what it asks of it. The race data window gives it; the clock window's tests
// fake it. Nothing else of the race data window is reached from the clock
// window.

#include "races/entry/EstadoDatosConcur.h"
#include "races/entry/GrabarPaloma.h"

#include <QString>

namespace entrada {

// The race data window's boxes that the clock window reads, as they stand.
struct CajasReloj {
    QString Text1;               // race code
    QString Text2_0;             // race name
    QString Text3;               // the member's licence
    QString Text4;               // the member's name
    QString Text2_1;             // release time "hh:mm"
    QString Text2_5;             // days of the race
    QString Text2_6;             // sunrise "hh:mm"
    QString Text2_7;             // sunset "hh:mm"
    QString Text2_8;             // race date "dd/mm/YY"
    QString Text19;              // the loft's distance in whole metres
    QString Text8;               // race kind word ("Nacional", "Regional"...)
    QString Text5;               // the member's club
    QString Text20;              // the member's clock licence
    QString Text28;              // the member's clock make
    QString Text32;              // the member's clock model
    QString Text37;              // age class name ("Adulta", "Joven", "PAño")
    Modo modo = Modo::Comprobar; // "Encestar" or "Comprobar"
};

class EnlaceReloj {
public:
    virtual ~EnlaceReloj() = default;

    virtual CajasReloj cajasReloj() const = 0;
    // The race and member frames as a store reads them.
    virtual MarcoSocio marcoSocio() const = 0;
    // Writes the member's pigeons sent (Text12(2)).
    virtual void ponerPalenv(const QString& palenv) = 0;
    // Lists the member's pigeons of the race again.
    virtual void palsoc() = 0;
    // As palsoc, and gives back the list actions the clock window took.
    virtual void habilitarTrasLectura() = 0;
};

} // namespace entrada
