#pragma once

#include <QString>

class QWidget;

// The keyboard habits of the pigeon windows beyond the shared form behaviour.
namespace pigeons {

// The key legend shown while Ctrl is held anywhere in `ventana`, hidden at
// any key release.
void seguirLeyenda(QWidget* ventana, QWidget* leyenda);
// No button of the window takes Enter as its default.
void sinBotonPorDefecto(QWidget* ventana);
// Enter anywhere in `ventana` (lists and buttons too) moves the focus on, as Tab does.
void tomarEnter(QWidget* ventana);

} // namespace pigeons
