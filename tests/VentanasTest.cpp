#include "Ventanas.h"
#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "core/ProgramState.h"
#include "tests/app/startup/StartupFixture.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QPointer>
#include <QToolBar>
#include <QWidget>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class Ventanas : public startup_test::StartupTest {};

// Each window the program registers opens on an installed season with rows in
// it, asks nothing it was not asked, and names every control once (tests and
// the lookups reach controls by name).
TEST_F(Ventanas, EveryRegisteredWindowOpensWithItsControlsNamedOnce) {
    instalar(u"2026"_s, {u"26"_s});
    db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
    pal.execute(u"insert into club (ccodigo, cnombre) values ('0001', 'CLUB UNO')"_s);
    pal.execute(
        u"insert into socios (slicencia, snombre, sclub) values ('1234567', 'SOCIO', '0001')"_s);
    pal.execute(u"insert into concurso (cocodigo) values ('C1')"_s);
    pal.close();

    app::CatalogoVentanas catalogo;
    registrarVentanas(catalogo);
    app::DOREdodavi principal(state(), catalogo);
    principal.cargar();
    principal.show();
    principal.activar();

    const QStringList nombres = catalogo.nombres();
    ASSERT_FALSE(nombres.isEmpty());
    for (const QString& nombre : nombres) {
        SCOPED_TRACE(nombre.toStdString());
        state().FormOrigen = u"Club"_s; // the lookups need a caller
        QPointer<QWidget> w = catalogo.crear(nombre, state(), &principal);
        ASSERT_TRUE(w);
        w->show();
        testenv::expectUniqueControlNames(w);
        delete w;
    }
}

// The main window and the maintenance lists show a picture on every button
// of their toolbar, drawn from the icon set compiled into the program.
TEST_F(Ventanas, ToolbarButtonsShowTheirPictures) {
    instalar(u"2026"_s, {u"26"_s});
    app::CatalogoVentanas catalogo;
    registrarVentanas(catalogo);
    app::DOREdodavi principal(state(), catalogo);
    principal.cargar();
    EXPECT_FALSE(principal.windowIcon().isNull());
    std::vector<std::unique_ptr<QWidget>> listas;
    for (const QString& nombre : {u"Club1"_s, u"Feder1"_s, u"czona"_s}) {
        listas.emplace_back(catalogo.crear(nombre, state(), &principal));
    }
    std::vector<QWidget*> ventanas{&principal};
    for (const auto& l : listas) {
        ventanas.push_back(l.get());
    }
    for (QWidget* w : ventanas) {
        auto* barra = w->findChild<QToolBar*>(u"Toolbar1"_s);
        ASSERT_NE(barra, nullptr) << w->objectName().toStdString();
        for (QAction* a : barra->actions()) {
            if (!a->isSeparator()) {
                EXPECT_FALSE(a->icon().isNull())
                    << w->objectName().toStdString() << " " << a->objectName().toStdString();
            }
        }
    }
}

} // namespace
