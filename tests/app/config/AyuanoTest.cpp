#include "app/config/Ayuano.h"
#include "core/ProgramState.h"
#include "tests/app/config/ConfigFixture.h"
#include "tests/support/Controls.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class AyuanoTest : public config_test::ConfigTest {
protected:
    // The configuration window's box as the picker finds it.
    AyuanoTest() {
        configuracion.setObjectName(u"Configuración"_s);
        Text3 = new QLineEdit(u"2026"_s, &configuracion);
        Text3->setObjectName(u"Text3"_s);
        windows().track(&configuracion);
        configuracion.show();
    }

    QWidget configuracion;
    QLineEdit* Text3;
};

TEST_F(AyuanoTest, WithoutSeasonFilesSaysSoAndSalirCloses) {
    QFile::remove(datos() + u"Pal26.mdb"_s);
    dialogs().expectMessage(u"No existen Ficheros"_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    config::Ayuano picker(state());
    testenv::expectUniqueControlNames(&picker);
    EXPECT_EQ(picker.windowTitle(), u"Año"_s);
    auto* lista = findControl<QListWidget>(&picker, u"List1"_s);
    EXPECT_EQ(lista->count(), 0);
    mostrar(&picker);
    pulsar(findControl<QPushButton>(&picker, u"Command1"_s));
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(Text3->text(), u"2026"_s);
}

TEST_F(AyuanoTest, ChoosesOnlyWhileTheConfigurationIsInEditMode) {
    crearTemporada(u"Pal24.mdb"_s);
    crearTemporada(u"palxx.mdb"_s); // any name of the pattern gives an entry
    config::Ayuano picker(state());
    mostrar(&picker);
    auto* lista = findControl<QListWidget>(&picker, u"List1"_s);
    ASSERT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->item(0)->text(), u"2024"_s);
    EXPECT_EQ(lista->currentRow(), 2);

    state().Modificar = false;
    lista->setCurrentRow(0);
    QTest::keyClick(lista, Qt::Key_Return);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                       lista->visualItemRect(lista->item(0)).center());
    EXPECT_TRUE(picker.isVisible());
    EXPECT_EQ(Text3->text(), u"2026"_s);

    state().Modificar = true;
    QTest::keyClick(lista, Qt::Key_Down); // other keys only move
    EXPECT_TRUE(picker.isVisible());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                       lista->visualItemRect(lista->item(0)).center());
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(Text3->text(), u"2024"_s);
}

} // namespace
