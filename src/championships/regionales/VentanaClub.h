#pragma once

// What the two club championship windows (from 2018 and the club teams
// before) show alike: the title, the standings' columns and the progress of
// a computation.

#include "championships/regionales/ClubRegional.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace ui {
class ListView;
}

namespace campeonatos {

// "Campeonato Regional por Club Año : " and the season, centred and bold.
QLabel* tituloClub(QWidget* ventana, const QString& confano);

// "Orden", "Club", "Nombre", "Pt", "Puntosv  ", "Coef" and, from 2018,
// "Vuelos".
void columnasClasificacionClub(ui::ListView* lista, bool vuelos);

// The computation's rows on the bar, shown from the first row read.
ProgresoClub progresoClub(QProgressBar* barra);

} // namespace campeonatos
