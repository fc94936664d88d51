#pragma once

#include <QString>

class QWidget;

// The keyboard habits of the pigeon windows beyond the shared form behaviour.
namespace pigeons {

// No button of the window takes Enter as its default.
void sinBotonPorDefecto(QWidget* ventana);
// Enter anywhere in `ventana` (lists and buttons too) moves the focus on, as Tab does.
void tomarEnter(QWidget* ventana);

} // namespace pigeons
