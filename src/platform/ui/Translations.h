#pragma once

namespace ui {

// Loads Qt's own Spanish translations (the standard dialogs' and buttons'
// captions: "Abrir", "Cancelar", "Nombre de archivo"...) into the running
// application. False when the translation files are not installed: the
// standard dialogs then stay in English.
bool installSpanishQtTranslations();

} // namespace ui
