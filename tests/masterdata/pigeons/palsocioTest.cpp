#include "masterdata/pigeons/palsocio.h"
#include "platform/ui/ListView.h"
#include "tests/masterdata/pigeons/Censo.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class PalsocioTest : public CensoTest {
protected:
    std::unique_ptr<pigeons::palsocio> abrir(const QString& clave) {
        state().ClaveSeleccionada = clave;
        auto w = std::make_unique<pigeons::palsocio>(state());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
};

TEST_F(PalsocioTest, ARunOfNewPigeonsProposesTheNextRingAfterEachOne) {
    socio(u"1"_s, u"Ana"_s, u"C1"_s);
    paloma(u"04-13"_s, u"9"_s); // another member's ring
    auto w = abrir(u"1"_s);
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"0 Palomas"_s);
    findControl<QPushButton>(w.get(), u"Command1"_s)->click();
    auto* anilla = findControl<QLineEdit>(w.get(), u"Text1"_s);
    auto* sexo = findControl<QComboBox>(w.get(), u"Combo1"_s);
    ASSERT_TRUE(anilla->hasFocus());
    QTest::keyClicks(anilla, u"04/012"_s);
    QTest::keyClick(anilla, Qt::Key_Tab);
    EXPECT_EQ(anilla->text(), u"04-12"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // country
    sexo->setEditText(u"h"_s);
    QTest::keyClick(sexo, Qt::Key_Tab); // stores the line
    EXPECT_EQ(campo(u"04-12"_s, u"psexo"_s), u"Hembra"_s);
    EXPECT_EQ(campo(u"04-12"_s, u"pfechanac"_s), u"__/__/__"_s);
    EXPECT_EQ(campo(u"04-12"_s, u"pclub"_s), u"C1"_s);
    EXPECT_EQ(anilla->text(), u"04-13"_s);
    EXPECT_EQ(sexo->currentText(), u"Macho"_s);
    // 04-13 belongs to another member: refused all the same.
    dialogs().expectMessage(u"Anilla Existente,Cambiela"_s).icon(ui::Icon::Information);
    QTest::keyClick(anilla, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"1 Palomas"_s);
    QTest::keyClick(anilla, Qt::Key_Escape);
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command8"_s)->isEnabled());
}

TEST_F(PalsocioTest, PastSeasonOnlyBrowses) {
    paloma(u"04-1"_s, u"1"_s);
    state().AnoTrabajo = u"25"_s;
    auto w = abrir(u"1"_s);
    for (const char16_t* b : {u"Command1", u"Command2", u"Command3", u"Command6", u"Command7"}) {
        EXPECT_FALSE(findControl<QPushButton>(w.get(), QString::fromUtf16(b))->isEnabled());
    }
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command5"_s)->isEnabled());
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command8"_s)->isEnabled());
}

} // namespace
