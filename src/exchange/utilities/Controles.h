#pragma once

// What the race maintenance windows lay out alike: a code box as wide as its
// characters, the hidden progress bar, the row of buttons at the foot, the
// tab order, the hint in the main window's status panel.

#include "platform/ui/WidgetsFwd.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class ProgramState;
class QBoxLayout;
class QWidget;

namespace utilities {

// Race codes hold 8 characters.
inline constexpr int anchoConcurso = 8;

// A box taking `ancho` characters, as wide as they need.
QLineEdit* cajaCodigo(QWidget* padre, const QString& nombre, int ancho);

// A progress bar that keeps its room while hidden, added to `capa`.
QProgressBar* barraOculta(QWidget* padre, QBoxLayout* capa);

// The buttons at the right of a row added to `capa`, Enter pressing only the
// one with the focus.
void pieBotones(QBoxLayout* capa, const QList<QPushButton*>& botones);

// "&Aceptar" (Command1) and "&Salir" (Command2) as pieBotones lays them.
std::pair<QPushButton*, QPushButton*> aceptarSalir(QWidget* padre, QBoxLayout* capa);

// Tab passes the controls in this order.
void ordenTabulacion(const QList<QWidget*>& orden);

// The hint of the main window's status panel.
void pista(ProgramState& s, const QString& texto);

// The race lookup (AConcurso1) over `ventana`, modally; "No Hay Concursos "
// instead when the season holds no race. `antes` runs just before it shows.
void ayudaConcurso(ProgramState& s, QWidget* ventana, const std::function<void()>& antes = {});

} // namespace utilities
