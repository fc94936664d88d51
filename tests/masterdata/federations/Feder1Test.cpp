/*
 * Exercises the federation list as a user would: sorting, searching, adding, deleting, changing a
 * code and opening the record window. Each test starts from three rows and opens the list with
 * abrir(), which also tracks it so that record windows can find it. Actions go through numbered
 * toolbar entries, and results are checked in the list, in the table and in the recorded window
 * openings. Expected messages and windows must be registered before the action that causes them,
 * and TearDown verifies that none is left over.
 */
#include "masterdata/federations/Feder1.h"
#include "core/NombresVentanas.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using federaciones::Feder1;
using testenv::findControl;

namespace {

class ListaFederaciones : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // The rows are chosen so that the possible orders differ: inserted 2, 10, 1; by name 10,
        // 1, 2; by numeric code 1, 2, 10; by code as text 1, 10, 2. The lower case "alfa" also
        // sorts first only if case is ignored.
        fed(u"2"_s, u"Zeta Sur"_s, u"912345678"_s, u" Calle Mayor "_s);
        fed(u"10"_s, u"alfa"_s, {}, {});
        fed(u"1"_s, u"Media Sur"_s, {}, {});
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
        windows().closeAll();
    }
    db::Database& pal() { return state().dbPal; }
    void fed(const QString& c, const QString& n, const QString& tel, const QString& calle) {
        // Each federation gets 1200 rings, so that column is the same in every row.
        pal().execute(u"insert into federaciones (ccodigo, cnombre, ctelefono, ccalle, anillas) "
                      u"values (?, ?, ?, ?, 1200)"_s,
                      {c, n, tel, calle});
    }
    // The list as the menu opens it, tracked so its record window finds it.
    std::unique_ptr<Feder1> abrir() {
        // The caller owns the list, so it is destroyed when the test body ends, before TearDown
        // runs.
        auto w = std::make_unique<Feder1>(state());
        windows().track(w.get());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static QStringList claves(Feder1& w) {
        QStringList r;
        for (int i = 0; i < w.lista()->rowCount(); ++i) {
            r << ui::ListView::key(w.lista()->row(i));
        }
        return r;
    }
    static QString seleccionada(Feder1& w) {
        return w.lista()->selectedRow() ? ui::ListView::key(w.lista()->selectedRow()) : QString();
    }
    static void seleccionar(Feder1& w, const QString& clave) {
        w.lista()->selectRow(w.lista()->rowByKey(clave));
    }
    // Runs the whole search through the controls: action 5, the text, then the button. Whether it
    // looks at codes or names depends on the order the list is in at that moment.
    static void buscar(Feder1& w, const QString& texto) {
        w.accion(5)->trigger();
        findControl<QLineEdit>(&w, u"Text1"_s)->setText(texto);
        findControl<QPushButton>(&w, u"Command1"_s)->click();
    }
    QString nombre(const QString& codigo) {
        auto rs =
            pal().openRecordset(u"select cnombre from federaciones where ccodigo = ?"_s, {codigo});
        // The marker keeps a missing row apart from a row whose name is empty.
        return rs.eof() ? u"<sin fila>"_s : rs.text(u"cnombre"_s);
    }
};

TEST_F(ListaFederaciones, ListsByNameOrByNumericCodeWithTheirColumnsAndPanel) {
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Federaciones Año :2026"_s);
    EXPECT_FALSE(state().menus.isEnabled(u"m1fed"_s));
    EXPECT_EQ(claves(*w), (QStringList{u"10"_s, u"1"_s, u"2"_s})); // no configuration: by name
    QTreeWidgetItem* zeta = w->lista()->rowByKey(u"2"_s);
    EXPECT_EQ(zeta->text(1), u"ZETA SUR"_s);
    // In name order the telephone has a leading blank; in code order, checked below, it has none.
    EXPECT_EQ(zeta->text(2), u" 912345678"_s);
    EXPECT_EQ(zeta->text(4), u"1200 "_s);
    // Giving the option button the focus is enough to reorder the list; no click is needed.
    findControl<QRadioButton>(w.get(), u"Option1"_s)->setFocus();
    EXPECT_EQ(claves(*w), (QStringList{u"1"_s, u"2"_s, u"10"_s}));
    // Looked up again instead of using zeta, since reordering may have rebuilt the rows.
    EXPECT_EQ(w->lista()->rowByKey(u"2"_s)->text(2), u"912345678"_s);
    seleccionar(*w, u"2"_s);
    w->lista()->setFocus();
    QTest::mouseClick(w->lista()->viewport(), Qt::LeftButton, {},
                      w->lista()->visualItemRect(w->lista()->rowByKey(u"2"_s)).center());
    // The street was stored as " Calle Mayor ", so the panel trims the blanks on both sides.
    EXPECT_EQ(w->valorPanel(u"Calle , Nº"_s)->text(), u"Calle Mayor"_s);
    EXPECT_EQ(w->valorPanel(u"Telefono"_s)->text(), u"912345678"_s);
    // Leaving through action 9 restores what opening took away: the menu entry is enabled again.
    w->accion(9)->trigger();
    EXPECT_EQ(status().text(), u"Federación Colombófila Kordiana"_s);
    EXPECT_TRUE(state().menus.isEnabled(u"m1fed"_s));
}

TEST_F(ListaFederaciones, SearchesByWholeCodeAndByAnyPartOfTheName) {
    fed(u"120"_s, u"Otra"_s, {}, {});
    auto w = abrir();
    findControl<QRadioButton>(w.get(), u"Option1"_s)->setFocus();
    seleccionar(*w, u"10"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    // A code must match as a whole, so the search fails and the selection stays on 10.
    buscar(*w, u"12"_s); // 120 is not 12
    EXPECT_EQ(seleccionada(*w), u"10"_s);
    findControl<QPushButton>(w.get(), u"Command2"_s)->click();
    buscar(*w, u"120"_s);
    EXPECT_EQ(seleccionada(*w), u"120"_s);

    findControl<QRadioButton>(w.get(), u"Option2"_s)->setFocus();
    // By name the rows are alfa, Media Sur, Otra, Zeta Sur. The search ignores case and starts
    // from the top, so it stops at Media Sur, code 1, although 120 was selected.
    buscar(*w, u"sur"_s); // the first in name order that holds it
    EXPECT_EQ(seleccionada(*w), u"1"_s);
    EXPECT_EQ(state().TextoBuscado, u"Media Sur"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s);
    // Quotes are ordinary characters to look for. No name contains this text, so the search
    // reports nothing found and the selection does not move.
    buscar(*w, u"' or ''='"_s);
    EXPECT_EQ(seleccionada(*w), u"1"_s);
}

TEST_F(ListaFederaciones, EmptyTableAndPastSeasonOfferOnlyWhatTheyAllow) {
    struct Caso {
        bool vacia;
        QString ano;
        QStringList habilitados;
        QList<Qt::Key> ignoradas; // Ctrl and these digits do nothing
    };
    // The order of the cases matters, because the second one empties the table. A past season with
    // rows blocks adding, deleting, modifying and changing codes; the current season without rows
    // leaves just so3 and so18.
    const Caso casos[] = {
        {false,
         u"25"_s,
         {u"so1"_s, u"so9"_s, u"so12"_s, u"so14"_s, u"so18"_s},
         {Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_8}},
        // The rows are gone from here on.
        {true, u"26"_s, {u"so3"_s, u"so18"_s}, {Qt::Key_1, Qt::Key_4, Qt::Key_5, Qt::Key_8}},
    };
    for (const Caso& c : casos) {
        if (c.vacia) {
            pal().execute(u"delete from federaciones"_s);
        }
        // Set before the list is built, so the list opens already in that season.
        state().AnoTrabajo = c.ano;
        auto w = abrir();
        QStringList on;
        // Names are collected in action order, so the expected lists must follow that order too.
        for (int n = 1; n <= 9; ++n) {
            if (w->accion(n)->isEnabled()) {
                on << w->accion(n)->objectName();
            }
        }
        EXPECT_EQ(on, c.habilitados) << c.ano.toStdString();
        for (Qt::Key k : c.ignoradas) {
            // No window or message is registered, so a shortcut that got past its disabled action
            // would show up as unexpected.
            QTest::keyClick(w->lista(), k, Qt::ControlModifier); // nothing opens or asks
        }
        for (const QString& frame : {u"Frame1"_s, u"Frame4"_s, u"Frame5"_s}) {
            EXPECT_FALSE(findControl<QWidget>(w.get(), frame)->isVisible()) << frame.toStdString();
        }
        EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Federaciones Año :20"_s + c.ano);
    }
}

TEST_F(ListaFederaciones, RecordWindowOpensInEachModeAndItsSaveRefillsTheList) {
    auto w = abrir();
    seleccionar(*w, u"2"_s);
    // Consult from the toolbar: modal, every box locked, nothing to store.
    windows().expectWindow(QString(core::ventanas::Feder), [this](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), u"Mantenimiento de Federaciones-Consulta"_s);
        EXPECT_TRUE(state().Consulta.toBool());
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text1"_s)->text(), u"2"_s);
        findControl<QLineEdit>(f, u"Text2"_s)->setFocus();
        EXPECT_TRUE(findControl<QLineEdit>(f, u"Text2"_s)->isReadOnly());
        EXPECT_FALSE(findControl<QPushButton>(f, u"Command1"_s)->isVisible());
        // The button is hidden, but click() still reaches it; the name check after the window
        // closes confirms that nothing was stored.
        findControl<QPushButton>(f, u"Command1"_s)->click();
    });
    w->accion(1)->trigger();
    EXPECT_EQ(nombre(u"2"_s), u"Zeta Sur"_s);
    EXPECT_FALSE(state().Consulta.toBool());
    // Modify from the toolbar: its save shows at once in the list.
    windows().expectWindow(QString(core::ventanas::Feder), [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), u"Mantenimiento de Federaciones-Modificar"_s);
        findControl<QLineEdit>(f, u"Text2"_s)->setFocus();
        findControl<QLineEdit>(f, u"Text2"_s)->setText(u"zeta norte"_s);
        findControl<QPushButton>(f, u"Command1"_s)->click();
    });
    w->accion(4)->trigger();
    EXPECT_EQ(nombre(u"2"_s), u"ZETA NORTE"_s);
    // The list shows the new name without being reopened, so saving has refilled it.
    EXPECT_EQ(w->lista()->rowByKey(u"2"_s)->text(1), u"ZETA NORTE"_s);

    // Ctrl+4 does not wait for the record window.
    seleccionar(*w, u"10"_s);
    windows().expectWindow(QString(core::ventanas::Feder), [](QWidget* f) {
        EXPECT_EQ(f->windowTitle(), u"Mantenimiento de Federaciones-Modificar"_s);
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text1"_s)->text(), u"10"_s);
    });
    QTest::keyClick(w->lista(), Qt::Key_4, Qt::ControlModifier);
    // The three openings are consult, modify and Ctrl+4, in that order. The count is asserted
    // because the next lines index into the list.
    ASSERT_EQ(windows().openings().size(), 3);
    EXPECT_TRUE(windows().openings()[1].modal);
    EXPECT_FALSE(windows().openings()[2].modal);
    // A window that is not modal stays open after the key press returns, so the test has to fetch
    // it and close it.
    QWidget* registro = windows().openWindow(QString(core::ventanas::Feder));
    ASSERT_NE(registro, nullptr);
    registro->close();
}

TEST_F(ListaFederaciones, AddFrameRefusesACodeInUseThenAddsThroughTheRecordWindow) {
    auto w = abrir();
    w->accion(2)->trigger();
    auto* alta = findControl<QLineEdit>(w.get(), u"Text2"_s);
    EXPECT_EQ(alta->maxLength(), 3);
    alta->setText(u"10"_s);
    dialogs().expectMessage(u"Federacion Existente"_s).title(u"Aviso"_s);
    // No record window is expected yet: a code in use has to stop at the message. The add box
    // stays usable, so the next code is entered without starting the action again.
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    alta->setText(u"7"_s);
    windows().expectWindow(QString(core::ventanas::Feder), [](QWidget* f) {
        EXPECT_EQ(findControl<QLineEdit>(f, u"Text1"_s)->text(), u"7"_s);
        findControl<QLineEdit>(f, u"Text2"_s)->setFocus();
        findControl<QLineEdit>(f, u"Text2"_s)->setText(u"nueva"_s);
        findControl<QPushButton>(f, u"Command1"_s)->click();
    });
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    EXPECT_EQ(nombre(u"7"_s), u"NUEVA"_s);
    EXPECT_NE(w->lista()->rowByKey(u"7"_s), nullptr);
}

TEST_F(ListaFederaciones, DeletionTakesOnlyTheFederationsOwnRow) {
    // Club 5 belongs to federation 1, which is deleted below; its cfede must still be '1' at the
    // end.
    pal().execute(u"insert into club (ccodigo, cfede) values ('5', '1')"_s);
    auto w = abrir();
    findControl<QRadioButton>(w.get(), u"Option1"_s)->setFocus(); // 1, 2, 10
    struct Caso {
        QString clave;
        ui::Answer respuesta;
        QString queda; // the row selected afterwards
    };
    // The cases build on each other, starting from 1, 2, 10. Answering No keeps 10 selected.
    // Deleting 10, the last row, moves the selection up to 2. Deleting 1, the first row, leaves
    // nothing selected although 2 is still listed.
    for (const Caso& c :
         {Caso{u"10"_s, ui::Answer::No, u"10"_s}, Caso{u"10"_s, ui::Answer::Yes, u"2"_s},
          Caso{u"1"_s, ui::Answer::Yes, QString()}}) {
        seleccionar(*w, c.clave);
        dialogs()
            .expectMessage(u"¿Desea Borrar la Federacion?"_s, c.respuesta)
            .title(u"Atención"_s)
            .buttons(ui::Buttons::YesNo);
        w->accion(3)->trigger();
        EXPECT_EQ(seleccionada(*w), c.queda) << c.clave.toStdString();
    }
    EXPECT_EQ(claves(*w), QStringList{u"2"_s});
    EXPECT_EQ(nombre(u"1"_s), u"<sin fila>"_s);
    auto rs = pal().openRecordset(u"select cfede from club"_s);
    EXPECT_EQ(rs.text(u"cfede"_s), u"1"_s);
}

TEST_F(ListaFederaciones, CodeChangeMovesTheRowButNotItsClubs) {
    pal().execute(u"insert into club (ccodigo, cfede) values ('5', '2'), ('6', '2')"_s);
    auto w = abrir();
    findControl<QRadioButton>(w.get(), u"Option1"_s)->setFocus();
    seleccionar(*w, u"2"_s);
    // Column 3 counts the clubs that refer to the federation: clubs 5 and 6 make 2.
    EXPECT_EQ(w->lista()->rowByKey(u"2"_s)->text(3), u"2"_s);
    w->accion(8)->trigger();
    auto* nuevo = findControl<QLineEdit>(w.get(), u"Text4"_s);
    nuevo->setText(u"10"_s);
    dialogs().expectMessage(u"Federacion Existente"_s).title(u"Aviso"_s);
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    // 3 is free, so this time the question comes instead of the refusal; the frame is still open
    // after the first attempt.
    nuevo->setText(u"3"_s);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::Yes);
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    EXPECT_EQ(claves(*w), (QStringList{u"1"_s, u"3"_s, u"10"_s}));
    // The clubs still hold '2' in cfede, so the federation that is now 3 counts none.
    EXPECT_EQ(w->lista()->rowByKey(u"3"_s)->text(3), u"0"_s);
    // Code 2 stood second in 1, 2, 10, and 3 stands second in 1, 3, 10.
    EXPECT_EQ(seleccionada(*w), u"3"_s); // the same position as before
}

} // namespace
