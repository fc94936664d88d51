#pragma once

// The list actions of the race data window over the member's rows of a race:
// delete a pigeon, find a ring among the lines, and load a line to modify.

#include "platform/Fwd.h"
#include "races/entry/PalomasSocio.h"

#include <QString>
#include <optional>

namespace entrada {

struct Borrado {
    bool borrada = false; // the row was there and is gone
    QString error;        // why the deletion failed; empty when it did not
};

// Deletes the row of this race, member and ring (values bound).
Borrado borrarPaloma(db::Database& pal, const QString& codigo, const QString& socio,
                     const QString& anilla);

// The line whose "Anilla" is exactly the ring, or -1.
int buscarAnilla(const QList<LineaPaloma>& lineas, const QString& anilla);

// Whether the member has rows in the race, or (with a ring) a row of that ring:
// the modify key needs the first, the modify button the second.
bool hayFilas(db::Database& pal, const QString& codigo, const QString& socio,
              const std::optional<QString>& anilla = std::nullopt);

// The entry boxes filled from a line loaded for modification.
struct LineaEntrada {
    QString orden;     // Text40
    QString pais;      // Text15
    QString anilla;    // Text21
    QString rosor;     // Text25
    QString cesta;     // Text24
    QString hora;      // Text22
    QString dia;       // Text23
    QString desigc;    // Text38
    QString macom;     // Text6
    QString norva;     // Text7
    QString tireal;    // Text26
    QString velocidad; // Text27
};
LineaEntrada entradaDeLinea(const LineaPaloma& l);

} // namespace entrada
