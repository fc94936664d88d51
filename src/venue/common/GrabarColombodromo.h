#pragma once

// Storing a venue reading into its race: the clock stores' one store in its
// venue profile, each listed row its owner's by the licence the reader took
// from the census. The store classifies nothing.

#include "clocks/common/GrabarLlegadasReloj.h"
#include "platform/Fwd.h"
#include "venue/common/BaseColombodromo.h"
#include "venue/common/VueloColombodromo.h"

namespace colombodromo {

// The race frame as the store reads it.
struct MarcoGrabacion {
    QString codigo;        // the race chosen; empty: none
    QString club;          // Text1
    QString Txt_fecha;     // release date
    QString Txt_Distancia; // whole metres
    QString Text5, Text6;  // the venue loft, "0,00"
    QString Text7;         // zone
    QString Text8;         // basketing date
    QString Text18;        // clock make
    QString Text19;        // clock number
    QString Text27;        // race class ("Entrenamiento", "Velocidad", ...)
    HorasReloj horas;
    bool enceste = true;               // "Enceste", else "Comprobacion"
    Ventana ventana = Ventana::Deroru; // the Mega window's rows carry no chip
};

inline const QString kSinConcurso = QStringLiteral("No hay Concurso");

// Rejected with kSinConcurso when no race is chosen; otherwise one
// transaction, whole or nothing. `avance` gets the rows written so far.
relojes::ResultadoGrabacion GrabarLlegadasReloj(db::Database& pal,
                                                const QList<relojes::LlegadaReloj>& filas,
                                                const MarcoGrabacion& m,
                                                const std::function<void(int)>& avance = {});

} // namespace colombodromo
