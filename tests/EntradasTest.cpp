/*
 * Drives six entry windows as a user would, by mouse and keyboard, and checks in the database what
 * each entry stored. The fixture fills a fresh season, loads the main window and keeps one entry
 * window open at a time. The single test walks a table of cases; for each it sets the selected
 * race and the toolbar prefix, opens the window, then runs four entries through button 2 and
 * button 1. The helpers find buttons through `ventana_` and `prefijo_`, so both must be set before
 * `clic` or `aceptar` is called.
 */
#include "Ventanas.h"
#include "app/CatalogoVentanas.h"
#include "app/DOREdodavi.h"
#include "core/NombresVentanas.h"
#include "core/ProgramState.h"
#include "platform/db/Reader.h"
#include "tests/PrincipalPrueba.h"
#include "tests/app/startup/StartupFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The windows whose numbered toolbar keeps an entry frame under the list:
// "2 Grabar" opens it for a new row, "1 Aceptar" (a click or Ctrl+1) ends it,
// storing first what was typed.
class Entradas : public startup_test::StartupTest {
protected:
    void SetUp() override {
        instalar(u"2026"_s, {u"26"_s});
        db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
        // The clubs, members and race inserted here are the codes the test's cases type or select,
        // so a change here must be matched there.
        pal.execute(u"insert into club (ccodigo, cnombre) values ('0012', 'NORTE'), "
                    u"('0013', 'SUR')"_s);
        pal.execute(u"insert into socios (slicencia, snombre, sclub) values ('77', 'ANA', "
                    u"'0012'), ('78', 'LUIS', '0013')"_s);
        pal.execute(u"insert into concurso (cocodigo, conombre) values ('R1', 'UNO')"_s);
        pal.close();
        principal_ = ventanas_test::principalCargada(state(), catalogo_, programFolder());
        principal_->show();
        state().AnoActual = state().AnoTrabajo;
    }
    // The window goes before the main window it was created with; a Qt parent deletes its
    // children, which would leave `ventana_` owning a deleted window.
    void TearDown() override {
        ventana_.reset();
        principal_.reset();
    }

    // The new window is built before `reset` deletes the previous one, and the returned pointer
    // lasts until the next call. The wait matters because `foco()` is null while no window of the
    // program is active.
    QWidget* abrir(const QString& nombre) {
        ventana_.reset(catalogo_.crear(nombre, state(), principal_.get()));
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana_.get()));
        return ventana_.get();
    }
    QAction* accion(const QString& clave) { return ventana_->findChild<QAction*>(clave); }
    // The toolbar button of `clave`, clicked with the mouse.
    void clic(const QString& clave) {
        QAction* a = accion(clave);
        ASSERT_NE(a, nullptr) << clave.toStdString();
        // Qt ignores a click on a disabled button, so without this check the failure would show up
        // only later, in the frame or the count.
        ASSERT_TRUE(a->isEnabled()) << clave.toStdString();
        QWidget* boton = nullptr;
        for (QToolBar* t : ventana_->findChildren<QToolBar*>()) {
            // `widgetForAction` gives null for a toolbar that lacks the action, so the first
            // toolbar with a button for it wins.
            boton = boton ? boton : t->widgetForAction(a);
        }
        ASSERT_NE(boton, nullptr) << clave.toStdString();
        QTest::mouseClick(boton, Qt::LeftButton);
    }
    // With the prefix "bt", button 2 is "bt2".
    QString clave(int n) const { return prefijo_ + QString::number(n); }
    static QWidget* foco() { return QApplication::focusWidget(); }
    // "Aceptar": a click on the toolbar, or Ctrl+1 where the focus stands.
    void aceptar(bool porTecla) {
        if (porTecla) {
            QTest::keyClick(foco(), Qt::Key_1, Qt::ControlModifier);
        } else {
            clic(clave(1));
        }
    }
    int filas(db::Database& base, const QString& sql) {
        db::Reader r = base.read(sql);
        return r.next() ? r.value(0).toInt() : -1;
    }

    app::CatalogoVentanas catalogo_;
    std::unique_ptr<app::DOREdodavi> principal_;
    std::unique_ptr<QWidget> ventana_;
    QString prefijo_; // the toolbar's keys: prefijo_ and the button's number
};

TEST_F(Entradas, AceptarEndsAnEmptyEntryAndStoresATypedOneFirst) {
    struct Caso {
        QString ventana, prefijo;
        // Two rows to type, each its boxes' texts from the first box on,
        // passed with Tab; the focus stays in the last box typed.
        QList<QStringList> entradas;
        // Queries the table anew at each call, so the test can compare the count before and after
        // an entry.
        std::function<int()> guardadas;
    };
    ProgramState& s = state();
    const QList<Caso> casos{
        {QString(core::ventanas::czona),
         u"b"_s,
         {{u"z"_s, u"Zeta"_s}, {u"y"_s, u"Ye"_s}},
         [&] {
             // Counts just the two codes typed, whatever other zones the table holds.
             return filas(s.dbComuzona, u"select count(*) from zona where codigo in ('Z', 'Y')"_s);
         }},
        {QString(core::ventanas::palclub),
         u"b"_s,
         {{u"0012"_s, u"5"_s}, {u"0013"_s, u"6"_s}},
         [&] { return filas(s.dbPal, u"select count(*) from palclub where pcccodigo = 'R1'"_s); }},
        {QString(core::ventanas::pcesta),
         u"b"_s,
         {{u"0012"_s, u"1"_s}, {u"0013"_s, u"2"_s}},
         [&] { return filas(s.dbPal, u"select count(*) from cesta where codigo = 'R1'"_s); }},
        {QString(core::ventanas::RTipe),
         u"bt"_s,
         {{u"0012"_s, u"1"_s}, {u"0013"_s, u"2"_s}},
         [&] { return filas(s.dbReloj, u"select count(*) from reltipe"_s); }},
        {QString(core::ventanas::crclubb),
         u"b"_s,
         {{u"0012"_s}, {u"0013"_s}},
         [&] { return filas(s.dbPal, u"select count(*) from crclub"_s); }},
        {QString(core::ventanas::Epterrit),
         u"b"_s,
         {{u"77"_s}, {u"78"_s}},
         [&] { return filas(s.dbPal, u"select count(*) from eterritorial"_s); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana.toStdString());
        // Set before the window is opened; the palclub and pcesta cases count their rows under
        // this race code.
        s.ClaveSeleccionada = u"R1"_s;
        prefijo_ = c.prefijo;
        QWidget* w = abrir(c.ventana);
        auto* marco = w->findChild<QWidget*>(u"Frame2"_s);
        ASSERT_NE(marco, nullptr);
        // An empty entry ended by a click and by Ctrl+1, then a typed one each way.
        int guardadas = c.guardadas();
        for (int i = 0; i < 4; ++i) {
            // Rounds 0 and 1 are empty and 2 and 3 typed, while odd rounds use the key: i = 3 is a
            // typed entry ended by Ctrl+1.
            const bool tecleada = i >= 2, porTecla = i % 2 == 1;
            SCOPED_TRACE(std::string(tecleada ? "a typed entry" : "an empty entry") +
                         (porTecla ? ", Ctrl+1" : ", clicked"));
            clic(clave(2));
            ASSERT_TRUE(marco->isVisible());
            if (tecleada) {
                // Rounds 2 and 3 take entries 0 and 1, whose codes differ, so each should add a
                // row of its own.
                const QStringList& textos = c.entradas[i - 2];
                for (qsizetype k = 0; k < textos.size(); ++k) {
                    if (k > 0) {
                        QTest::keyClick(foco(), Qt::Key_Tab);
                    }
                    ASSERT_TRUE(qobject_cast<QLineEdit*>(foco()));
                    QTest::keyClicks(foco(), textos[k]);
                }
                // Only a typed entry raises the expected count; after an empty one it must stay as
                // it was.
                ++guardadas;
            }
            aceptar(porTecla);
            EXPECT_FALSE(marco->isVisible());
            // The next round starts with button 2, which `clic` requires to be enabled.
            EXPECT_TRUE(accion(clave(2))->isEnabled());
            EXPECT_TRUE(accion(clave(6))->isEnabled());
            EXPECT_EQ(c.guardadas(), guardadas);
        }
        dialogs().verifyDrained();
    }
}

} // namespace
