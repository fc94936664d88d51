#pragma once

// The Bricon serial reader's settings: the port, the wait before the first
// request and the pause unit, kept in "usb.ini" in the program folder as
// three 16-bit little-endian integers at the file's start. Bytes after them
// belong to no one here and are kept as they are.

#include <QString>

namespace relojes {

struct AjustesBricon {
    qint16 Puerto = 0; // serial port number, 1 to 7 from the options
    qint16 Timing = 0; // ticks waited before the first request: 10, 15, 25
    qint16 Delay = 0;  // the pause unit, in ticks: 1, 3, 5
};

// Where the settings live: the program folder's "usb.ini".
QString rutaAjustesBricon(const QString& carpetaPrograma);

// The settings a file holds: a missing file, or bytes missing at its end,
// give 0. False, with the reason, when the file is there and cannot be read
// (the settings are then all 0).
bool leerAjustesBricon(const QString& ruta, AjustesBricon& ajustes, QString* error = nullptr);

// Writes the settings over the file's first six bytes, keeping the rest;
// creates the file when it is missing. False, with the reason, on failure.
bool grabarAjustesBricon(const QString& ruta, const AjustesBricon& ajustes,
                         QString* error = nullptr);

// The options of each group and the value each stores.
constexpr int kOpcionesPuerto = 7;             // COM1 to COM7: 1 to 7
constexpr int kValoresTiming[] = {10, 15, 25}; // "Fast", "Medium", "Slow"
constexpr int kValoresDelay[] = {1, 3, 5};     // "Fast", "Medium", "Slow"

// The option a stored value selects (0-based), or -1 for none: 0 selects the
// first option of each group; a value of no option selects none and is used
// as it is.
int opcionPuerto(int valor);
int opcionTiming(int valor);
int opcionDelay(int valor);

} // namespace relojes
