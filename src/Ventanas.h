#pragma once

namespace app {
class CatalogoVentanas;
}

// Puts every window that is built into the catalogue, under the name the
// menus and the other windows open it by. Windows not listed here show a
// stand-in that names them.
void registrarVentanas(app::CatalogoVentanas& catalogo);
