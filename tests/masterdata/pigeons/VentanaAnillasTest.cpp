#include "masterdata/pigeons/VentanaAnillas.h"
#include "masterdata/pigeons/Qcero.h"
#include "platform/ui/ListView.h"
#include "tests/masterdata/pigeons/Censo.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class VentanaAnillasTest : public CensoTest {
protected:
    template <class V> std::unique_ptr<V> abrir(const QString& clave) {
        state().ClaveSeleccionada = clave;
        auto w = std::make_unique<V>(state());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static void teclear(QWidget* w, const QString& caja, const QString& texto) {
        auto* e = findControl<QLineEdit>(w, caja);
        e->setFocus();
        QTest::keyClicks(e, texto);
    }
    static QStringList filas(pigeons::VentanaAnillas& w) {
        QStringList r;
        for (int i = 0; i < w.lista()->rowCount(); ++i) {
            r << w.lista()->row(i)->text(0) + u'|' + w.lista()->row(i)->text(1) + u'|' +
                     w.lista()->row(i)->text(2);
        }
        return r;
    }
};

TEST_F(VentanaAnillasTest, MemberRangesAreTypedOneAfterAnotherAndTotalledAtEachSave) {
    socio(u"5"_s, u"Ana"_s, u"C1"_s);
    auto w = abrir<pigeons::AnillaS>(u"5"_s);
    EXPECT_EQ(w->windowTitle(), u"Anillas de Socio 5"_s);
    w->boton(2)->trigger();
    teclear(w.get(), u"Text2"_s, u"24/0001001"_s);
    teclear(w.get(), u"Text3"_s, u"240001100"_s);
    QTest::keyClick(findControl<QLineEdit>(w.get(), u"Text3"_s), Qt::Key_Return);
    EXPECT_EQ(filas(*w), QStringList{u"24-0001001|24-0001100|100"_s});
    EXPECT_EQ(valores(u"select anillas from socios"_s), QStringList{u"100"_s});
    EXPECT_TRUE(findControl<QLineEdit>(w.get(), u"Text2"_s)->hasFocus());
    EXPECT_EQ(findControl<QLineEdit>(w.get(), u"Text2"_s)->text(), QString());

    // A number too long, or an empty box, stores nothing.
    teclear(w.get(), u"Text2"_s, u"24-070815099"_s);
    teclear(w.get(), u"Text3"_s, u"24-1"_s);
    dialogs().expectMessage(u"Anilla Incorrecta"_s).title(u"Aviso"_s);
    QTest::keyClick(findControl<QLineEdit>(w.get(), u"Text3"_s), Qt::Key_Tab);
    // A To before its From, or rings a range already holds, are refused and
    // stay typed to be mended.
    findControl<QLineEdit>(w.get(), u"Text2"_s)->setText(u"24-50"_s);
    dialogs()
        .expectMessage(u"La Anilla Hasta (24-1) es anterior a la Anilla Desde (24-50)"_s)
        .title(u"Aviso"_s);
    QTest::keyClick(findControl<QLineEdit>(w.get(), u"Text3"_s), Qt::Key_Tab);
    EXPECT_EQ(filas(*w).size(), 1);
    EXPECT_EQ(findControl<QLineEdit>(w.get(), u"Text2"_s)->text(), u"24-50"_s);
    findControl<QLineEdit>(w.get(), u"Text3"_s)->setText(u" 24-0001001"_s);
    dialogs()
        .expectMessage(u"Las Anillas de 24-50 a 24-0001001 estan ya en el rango "
                       u"24-0001001 a 24-0001100 del Socio 5"_s)
        .title(u"Aviso"_s);
    QTest::keyClick(findControl<QLineEdit>(w.get(), u"Text3"_s), Qt::Key_Tab);
    EXPECT_TRUE(findControl<QLineEdit>(w.get(), u"Text3"_s)->hasFocus());
    findControl<QLineEdit>(w.get(), u"Text3"_s)->setText(u"24-60"_s);
    QTest::keyClick(findControl<QLineEdit>(w.get(), u"Text3"_s), Qt::Key_Tab);
    w->boton(1)->trigger();
    EXPECT_EQ(filas(*w).size(), 2);

    // Modify the first; delete the second.
    w->lista()->selectRow(w->lista()->row(0));
    w->boton(4)->trigger();
    auto* hasta = findControl<QLineEdit>(w.get(), u"Text3"_s);
    hasta->setFocus();
    hasta->setText(u"24-0001010"_s);
    QTest::keyClick(hasta, Qt::Key_Return);
    w->lista()->selectRow(w->lista()->row(1));
    dialogs().expectMessage(u"¿Deseas Borrar el Registro"_s, ui::Answer::Yes).title(u"Pregunta"_s);
    w->boton(3)->trigger();
    EXPECT_EQ(filas(*w), QStringList{u"24-0001001|24-0001010|10"_s});
    EXPECT_EQ(valores(u"select anillas from socios"_s), QStringList{u"10"_s});
    w->boton(6)->trigger();
    EXPECT_EQ(valores(u"select anillas from socios"_s), QStringList{u"10"_s});
}

TEST_F(VentanaAnillasTest, PastSeasonOnlyListsAndAnOwnerWithoutRangesKeepsItsTotal) {
    pal().execute(u"insert into federaciones (ccodigo, anillas) values ('F1', 40)"_s);
    pal().execute(u"insert into anifed (codigof, desde, hasta, cantidad) values "
                  u"('F1', '24-1', '24-20', '-39'), ('F1', '24-1', '24-100', '100')"_s);
    state().AnoTrabajo = u"25"_s;
    auto w = abrir<pigeons::AnillaF>(u"F1"_s);
    QStringList habilitados;
    for (int n = 1; n <= 6; ++n) {
        if (w->boton(n)->isEnabled()) {
            habilitados << w->boton(n)->objectName();
        }
    }
    EXPECT_EQ(habilitados, (QStringList{u"a1"_s, u"a5"_s, u"a6"_s}));
    w->close();
    EXPECT_EQ(valores(u"select anillas from federaciones"_s), QStringList{u"61"_s});

    club(u"C1"_s, u"Uno"_s);
    pal().execute(u"update club set anillas = 9"_s);
    state().AnoTrabajo = u"26"_s;
    auto c = abrir<pigeons::AnillaC>(u"C1"_s);
    EXPECT_EQ(c->boton(3)->objectName(), u"ac3"_s);
    c->close();
    EXPECT_EQ(valores(u"select anillas from club"_s), QStringList{u"9"_s});
}

TEST_F(VentanaAnillasTest, ClubWindowsCtrl3AsksBeforeDeleting) {
    club(u"C1"_s, u"Uno"_s);
    pal().execute(u"insert into aniclub (club, adesde, ahasta, cantidad) values "
                  u"('C1', '24-1', '24-5', 5)"_s);
    auto c = abrir<pigeons::AnillaC>(u"C1"_s);
    c->lista()->selectRow(c->lista()->row(0));
    c->lista()->setFocus();
    dialogs().expectMessage(u"¿Deseas Borrar el Registro?"_s, ui::Answer::No);
    QTest::keyClick(c->lista(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(c->lista()->rowCount(), 1);
}

TEST_F(VentanaAnillasTest, LeadingZeroWindowRunsOnYesListsTakenRingsAndNoChangesNothing) {
    paloma(u"24-007"_s, u"00123"_s);
    paloma(u"24-07"_s, u"5"_s);
    pigeons::Qcero w(state());
    w.show();
    findControl<QPushButton>(&w, u"Command2"_s)->click();
    EXPECT_EQ(valores(u"select panilla from paloma order by psocio"_s),
              (QStringList{u"24-007"_s, u"24-07"_s}));
    dialogs().expectMessage(u"Estas anillas se han dejado como estaban porque otra paloma ya "
                            u"tiene su anilla sin ceros: 24-07"_s);
    findControl<QPushButton>(&w, u"Command1"_s)->click();
    EXPECT_EQ(ordenados(valores(u"select panilla & '|' & psocio from paloma"_s)),
              ordenados({u"24-7|123"_s, u"24-07|5"_s}));
    EXPECT_FALSE(findControl<QGroupBox>(&w, u"Frame1"_s)->isHidden());
}

} // namespace
