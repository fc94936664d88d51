#pragma once

// Handing the chosen race and member over to the clock reading window.

#include <QString>

class ProgramState;

namespace entrada {

// The boxes the clock-reading context is taken from.
struct CajasTraspaso {
    QString Text3;   // licence
    QString Text4;   // member name
    QString Text1;   // race code
    QString Text2_0; // race name
    QString Text5;   // club
    QString Text8;   // race kind word
    QString Text2_8; // release date
    QString Text19;  // distance
    QString Text28;  // clock make
    QString Text32;  // clock model
    QString mcampto; // the race's class (window state)
};

// Sets the eleven values of the clock-reading context, each trimmed.
void prepararTraspaso(ProgramState& state, const CajasTraspaso& c);

} // namespace entrada
