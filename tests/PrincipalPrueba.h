#pragma once

#include "Ventanas.h"
#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "core/ProgramState.h"

#include <QFile>
#include <QString>

#include <memory>

namespace ventanas_test {

// The main window over the program folder `carpeta`, loaded, with every window
// registered in `catalogo` and the background picture a screen wider than 800
// pixels shows.
inline std::unique_ptr<app::DOREdodavi>
principalCargada(ProgramState& state, app::CatalogoVentanas& catalogo, const QString& carpeta) {
    QFile fondo(carpeta + QStringLiteral("/Pal1024.bmp"));
    fondo.open(QIODevice::WriteOnly);
    registrarVentanas(catalogo);
    auto principal = std::make_unique<app::DOREdodavi>(state, catalogo);
    principal->cargar();
    return principal;
}

} // namespace ventanas_test
