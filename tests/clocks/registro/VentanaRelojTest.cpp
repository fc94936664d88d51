/*
 * Works the four registry windows as a user would, through keys, toolbar actions and buttons, and
 * checks the rows that end up in the registry tables. kVentanas holds what differs between the
 * windows, and many tests run the same steps over all its entries. abrir builds the window for a
 * registry, teclear fills in an entry and stores it, fila puts a row in the table directly and
 * tabla reads the rows back. Expected messages, file dialogs and child windows have to be queued
 * before the action that raises them; TearDown checks that none is left.
 */
#include "clocks/registro/VentanaReloj.h"
#include "common/lookups/AyudaClubSimple.h"
#include "common/lookups/ListaAyuda.h"
#include "core/NombresVentanas.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "tests/clocks/registro/Reloj.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace registro;
using testenv::findControl;

namespace {

// What a secretary meets in each registry window.
struct Ventana {
    // Selects the window class in abrir and, through tablaRegistro, the table that is checked.
    Registro r;
    // The toolbar actions are named by prefijo and their number from 1 to 6, as in "bt3".
    QString caption, estado, prefijo;
    QStringList cabeceras;
    // The toolbar and Ctrl+3 ask before deleting in words of their own; only for Tipes are the two
    // the same.
    QString preguntaBarra, preguntaTecla;
    // Whether Ctrl+5 and Ctrl+6 still act in a past season. The toolbar's search and exit do so in
    // every window.
    bool teclasEnPasada;
    // The lookup window that F1 opens from the code box.
    QString ayuda;
    QString guardado; // the folder typed as "C:\c" is stored so
};

// Tipes and Mega store "C:\c" with a backslash added, Benzing stores it as typed, and Deroru
// stores the path of the chosen Palomas.mdb.
const Ventana kVentanas[] = {
    {Registro::Tipes,
     u"Tipe"_s,
     u"Mantenimiento de Relojes Tipes"_s,
     u"bt"_s,
     {u"Club"_s, u"Nombre"_s, u"Re"_s, u"TA"_s, u"Cl"_s, u"Ruta"_s},
     u"Deseas Borrar el Club "_s,
     u"Deseas Borrar el Club "_s,
     true,
     QString(core::ventanas::Ayuclub),
     u"C:\\c\\"_s},
    {Registro::Benzing,
     u"Mantenimiento Reloj Para Colombodromo"_s,
     u"Mantenimiento de Relojes Bencinc"_s,
     u"bb"_s,
     {u"Club"_s, u"Nombre"_s, u"Ruta"_s},
     u"Deseas Borrar el Registro "_s,
     u"¿Deseas Borrar el Registro?"_s,
     false,
     QString(core::ventanas::Ayuclub),
     u"C:\\c"_s},
    {Registro::Mega,
     u"Mantenimiento Reloj Mega"_s,
     u"Mantenimiento de Relojes Mega"_s,
     u"bb"_s,
     {u"Club"_s, u"Nombre"_s, u"Ruta"_s},
     u"Deseas Borrar el Registro "_s,
     u"¿Deseas Borrar el Registro?"_s,
     false,
     QString(core::ventanas::Ayuclub),
     u"C:\\c\\"_s},
    {Registro::Deroru,
     u"Mantenimiento de los Relojes Deroru"_s,
     u"Mantenimiento de Relojes Deroru"_s,
     u"bb"_s,
     {u"Club"_s, u"Nombre"_s, u"Ruta BD Ferlan"_s},
     u"Deseas Borrar el Registro "_s,
     u"¿Deseas Borrar el Registro?"_s,
     false,
     QString(core::ventanas::AyuClub1),
     u"C:\\c\\Palomas.mdb"_s},
};

class RegistroVentanas : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        abrirReloj(state(), datos());
        pal().execute(u"insert into club (ccodigo, cnombre) values ('0001', 'CLUB UNO'), "
                      u"('0002', 'CLUB DOS'), ('0027', 'VENUE TIPES')"_s);
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
        // Windows are closed only after both checks, so that closing them cannot disturb what is
        // checked.
        windows().closeAll();
    }
    db::Database& reloj() { return state().dbReloj; }
    db::Database& pal() { return state().dbPal; }

    std::unique_ptr<VentanaReloj> abrir(Registro r) {
        std::unique_ptr<VentanaReloj> w;
        switch (r) {
        case Registro::Tipes:
            w = std::make_unique<RTipe>(state());
            break;
        case Registro::Benzing:
            w = std::make_unique<RBenci>(state());
            break;
        case Registro::Mega:
            w = std::make_unique<RMega>(state());
            break;
        case Registro::Deroru:
            w = std::make_unique<rderoru>(state());
            break;
        }
        // Tracked before it is shown, so that the window is known to the test's window list from
        // the start.
        windows().track(w.get());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    static QLineEdit* caja(VentanaReloj& w, const QString& nombre) {
        return findControl<QLineEdit>(&w, nombre);
    }
    // The codes in the order the list shows them, which need not be the order of the table.
    static QStringList claves(VentanaReloj& w) {
        QStringList r;
        for (int i = 0; i < w.lista()->rowCount(); ++i) {
            r << ui::ListView::key(w.lista()->row(i));
        }
        return r;
    }
    static QString seleccionada(VentanaReloj& w) {
        return w.lista()->selectedRow() ? ui::ListView::key(w.lista()->selectedRow()) : QString();
    }
    // The key goes to the widget that has the focus, as it would from a keyboard, so the shortcuts
    // are tried from the boxes as well as from the list.
    static void ctrl(VentanaReloj& w, Qt::Key k) {
        QWidget* f = w.focusWidget() ? w.focusWidget() : w.lista();
        QTest::keyClick(f, k, Qt::ControlModifier);
    }
    // Types an entry as a secretary does: the code, Enter, each box, Enter;
    // the folder or path box is left by Enter (Tipes, Mega) or the entry
    // taken by "Aceptar" (Benzing; Deroru after "Buscar Ruta").
    void teclear(VentanaReloj& w, Registro r, const QString& codigo, const QString& carpeta,
                 const QStringList& otros = {}, const std::function<void()>& alGuardar = {}) {
        QLineEdit* t1 = caja(w, u"Text1"_s);
        t1->setFocus();
        QTest::keyClicks(t1, codigo);
        QTest::keyClick(t1, Qt::Key_Return);
        const FormaVentana& f = formaVentana(r);
        // The last box is the folder or path and is handled below. Tipes has three boxes before
        // it; in the other windows the loop does not run and Enter on the code leads straight to
        // Text6.
        for (int i = 0; i + 1 < f.cajas.size(); ++i) {
            EXPECT_EQ(w.focusWidget()->objectName(), f.cajas[i].nombre);
            // value(i) gives an empty text past the end of otros, so a caller that passes none
            // leaves these boxes empty.
            QTest::keyClicks(w.focusWidget(), otros.value(i));
            QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        }
        QLineEdit* t6 = caja(w, u"Text6"_s);
        EXPECT_EQ(w.focusWidget(), t6);
        // This window takes its path from the file dialog, so the file is queued first and the
        // button clicked after it.
        if (f.soloPalomas) {
            dialogs().expectOpenFile(u"Abrir"_s, carpeta);
            findControl<QPushButton>(&w, u"Command1"_s)->click();
        } else {
            QTest::keyClicks(t6, carpeta);
        }
        // Runs when everything is typed and just before the store, the last moment at which a
        // caller can announce the warning that the store will raise.
        if (alGuardar) {
            alGuardar();
        }
        // In these windows leaving Text6 is what stores the entry; in the others it is the button.
        if (f.guardaAlSalir) {
            QTest::keyClick(t6, Qt::Key_Return);
        } else {
            findControl<QPushButton>(&w, u"Command2"_s)->click();
        }
    }
    // Gives "code=path" for each row in stored order; the path is the last of the registry's
    // fields, so one form serves all four tables.
    QStringList tabla(Registro r) {
        const TablaRegistro& t = tablaRegistro(r);
        QStringList out;
        for (db::Reader rs = reloj().read(u"select * from "_s + t.tabla); rs.next();) {
            out << rs.text(t.codigo) + u'=' + rs.text(t.campos.last());
        }
        return out;
    }
    // Writes past the window and its folder rule: "z" stays "z" even in a table where the window
    // would add a backslash. Only the table and column names go into the SQL text, the values are
    // bound.
    void fila(Registro r, const QString& codigo, const QString& carpeta) {
        const TablaRegistro& t = tablaRegistro(r);
        reloj().execute(
            u"insert into %1 (%2, %3) values (?, ?)"_s.arg(t.tabla, t.codigo, t.campos.last()),
            {codigo, carpeta});
    }
};

TEST_F(RegistroVentanas, EachWindowOpensWithItsCaptionColumnsToolbarAndLegend) {
    for (const Ventana& v : kVentanas) {
        SCOPED_TRACE(v.caption.toStdString());
        fila(v.r, u"0002"_s, u"x"_s);
        auto w = abrir(v.r);
        EXPECT_EQ(w->windowTitle(), v.caption);
        EXPECT_EQ(status().text(), v.estado);
        QStringList cab;
        for (int c = 0; c < w->lista()->columnCount(); ++c) {
            cab << w->lista()->headerItem()->text(c);
        }
        EXPECT_EQ(cab, v.cabeceras);
        // The row holds only the code 0002; the name is looked up in the club table.
        EXPECT_EQ(w->lista()->row(0)->text(1), u"CLUB DOS"_s);
        for (int n = 1; n <= 6; ++n) {
            EXPECT_EQ(w->accion(n)->objectName(), v.prefijo + QString::number(n));
            EXPECT_TRUE(w->accion(n)->isEnabled());
        }
        EXPECT_FALSE(w->marcoEntrada()->isVisible());
        auto* leyenda = findControl<QGroupBox>(w.get(), u"Frame1"_s);
        // Pressed and released apart, because the legend is visible only while Ctrl is held down.
        QTest::keyPress(w->lista(), Qt::Key_Control);
        EXPECT_TRUE(leyenda->isVisible());
        QTest::keyRelease(w->lista(), Qt::Key_Control);
        EXPECT_FALSE(leyenda->isVisible());
    }
}

TEST_F(RegistroVentanas, GrabarAddsEntriesOneAfterAnotherAndModificarChangesTheSameRow) {
    for (const Ventana& v : kVentanas) {
        SCOPED_TRACE(v.caption.toStdString());
        // A row that is already there shows that the new one is added after it and that the later
        // change leaves it alone.
        fila(v.r, u"0009"_s, u"z"_s);
        auto w = abrir(v.r);
        w->accion(2)->trigger();
        EXPECT_TRUE(w->marcoEntrada()->isVisible());
        // The action that opened the frame stays disabled until the frame is closed, while the
        // first one remains available; Ctrl+1 below closes the frame and enables the other again.
        EXPECT_FALSE(w->accion(2)->isEnabled());
        EXPECT_TRUE(w->accion(1)->isEnabled());
        teclear(*w, v.r, u"0001"_s, v.r == Registro::Deroru ? u"C:\\c\\Palomas.mdb"_s : u"C:\\c"_s,
                {u"1"_s, u"2"_s, u"3"_s});
        EXPECT_EQ(tabla(v.r), (QStringList{u"0009=z"_s, u"0001="_s + v.guardado}));
        // The frame stays open for the next club, its boxes empty.
        EXPECT_TRUE(w->marcoEntrada()->isVisible());
        EXPECT_EQ(w->focusWidget(), caja(*w, u"Text1"_s));
        EXPECT_EQ(caja(*w, u"Text1"_s)->text(), QString());
        EXPECT_EQ(caja(*w, u"Text6"_s)->text(), QString());
        EXPECT_TRUE(claves(*w).contains(u"0001"_s));
        ctrl(*w, Qt::Key_1);
        EXPECT_FALSE(w->marcoEntrada()->isVisible());
        EXPECT_TRUE(w->accion(2)->isEnabled());

        // A change: the same row, the frame closed, the row's place selected again.
        w->lista()->selectRow(w->lista()->rowByKey(u"0001"_s));
        // Kept as a position and not as a row pointer, so the check below holds whether or not the
        // store rebuilds the rows.
        const int sitio = w->lista()->indexOfTopLevelItem(w->lista()->selectedRow());
        ctrl(*w, Qt::Key_4);
        EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u"0001"_s);
        EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"CLUB UNO"_s);
        EXPECT_EQ(caja(*w, u"Text6"_s)->text(), v.guardado);
        // The code is left as it was: an entry's own code must not be refused as one that exists.
        QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Return);
        // Three Enters pass over the boxes that only Tipes has before the folder.
        if (v.r == Registro::Tipes) {
            for (int i = 0; i < 3; ++i) {
                QTest::keyClick(w->focusWidget(), Qt::Key_Return);
            }
        }
        QLineEdit* t6 = caja(*w, u"Text6"_s);
        if (v.r == Registro::Deroru) {
            dialogs().expectOpenFile(u"Abrir"_s, u"/datos/ferlan/palomas.mdb"_s);
            findControl<QPushButton>(w.get(), u"Command1"_s)->click();
        } else {
            // Replaces the folder that was loaded, where typed keys would add to it. It ends in a
            // backslash already, so the same text is expected with and without the folder rule.
            t6->setText(u"D:\\d\\"_s);
        }
        if (v.r == Registro::Tipes || v.r == Registro::Mega) {
            QTest::keyClick(t6, Qt::Key_Return);
        } else {
            findControl<QPushButton>(w.get(), u"Command2"_s)->click();
        }
        const QString nueva =
            v.r == Registro::Deroru ? u"/datos/ferlan/palomas.mdb"_s : u"D:\\d\\"_s;
        EXPECT_EQ(tabla(v.r), (QStringList{u"0009=z"_s, u"0001="_s + nueva}));
        EXPECT_FALSE(w->marcoEntrada()->isVisible());
        EXPECT_EQ(w->lista()->indexOfTopLevelItem(w->lista()->selectedRow()), sitio);
        w->close();
    }
}

TEST_F(RegistroVentanas, EmptyAndExistingCodesAndFoldersTooLongForTheirFieldAreRefused) {
    struct Caso {
        Registro r;
        QString codigo, carpeta, aviso;
    };
    // Each case meets a table with the single row AB12, so "ab12" and "Ab12" collide with it in
    // spite of their case. For Tipes a folder of 50 characters becomes 51 with the backslash and
    // is refused; 49 would make exactly 50 and fit.
    const Caso casos[] = {
        {Registro::Tipes, u"ab12"_s, u"C:\\x"_s, u"Club Existente"_s},
        {Registro::Mega, u"AB12"_s, u"C:\\x"_s, u"Club Existente"_s},
        {Registro::Benzing, {}, u"C:\\x"_s, u"Codigo Incorrecto"_s},
        {Registro::Tipes, u"0005"_s, QString(50, u'x'),
         u"La ruta no cabe en el registro con la barra \\ que se le añade al final: escríbala "
         u"con 49 caracteres como mucho."_s},
        {Registro::Deroru, u"Ab12"_s, u"/p/Palomas.mdb"_s, u"Club Existente"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aviso.toStdString());
        fila(c.r, u"AB12"_s, u"antes"_s);
        auto w = abrir(c.r);
        w->accion(2)->trigger();
        teclear(*w, c.r, c.codigo, c.carpeta, {},
                [&] { dialogs().expectMessage(c.aviso).title(u"Aviso"_s); });
        // The row that was there keeps its path too: a code that exists is refused, not
        // overwritten.
        EXPECT_EQ(tabla(c.r), (QStringList{u"AB12=antes"_s}));
        // The typing stays to be put right.
        EXPECT_TRUE(w->marcoEntrada()->isVisible());
        EXPECT_EQ(caja(*w, u"Text1"_s)->text(), c.codigo);
        // Closing now asks; "No" keeps the window.
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
        // A disabled action ignores trigger, and then the question would never be asked.
        w->accion(6)->setEnabled(true);
        w->accion(6)->trigger();
        EXPECT_TRUE(w->isVisible());
        dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
        // close asks the same question as the exit action, so the answer is queued again, this
        // time to let the window go.
        w->close();
        EXPECT_FALSE(w->isVisible());
        // Tipes comes up twice in the cases; without this its second turn would begin with two
        // AB12 rows.
        reloj().execute(u"delete from "_s + tablaRegistro(c.r).tabla);
    }
}

TEST_F(RegistroVentanas, AnularAndCtrl3AskTheirQuestionsAndDeleteTheSelectedRow) {
    for (const Ventana& v : kVentanas) {
        SCOPED_TRACE(v.caption.toStdString());
        for (const QString& c : {u"0001"_s, u"0002"_s, u"0003"_s}) {
            fila(v.r, c, c);
        }
        auto w = abrir(v.r);
        w->lista()->selectRow(w->lista()->rowByKey(u"0002"_s));
        // The answer No must leave all three rows, which also shows that the deletion waits for
        // the answer.
        dialogs().expectMessage(v.preguntaBarra, ui::Answer::No).title(u"Aviso"_s);
        w->accion(3)->trigger();
        EXPECT_EQ(tabla(v.r).size(), 3);
        dialogs().expectMessage(v.preguntaTecla, ui::Answer::Yes);
        ctrl(*w, Qt::Key_3);
        EXPECT_EQ(tabla(v.r), (QStringList{u"0001=0001"_s, u"0003=0003"_s}));
        EXPECT_EQ(claves(*w), (QStringList{u"0001"_s, u"0003"_s}));
        // After the deletion the row that followed 0002 is selected, so the next question below is
        // about 0003.
        EXPECT_EQ(seleccionada(*w), u"0003"_s);
        // Enter on the question keeps the row.
        dialogs().expectMessage(v.preguntaBarra).byEnter();
        w->accion(3)->trigger();
        EXPECT_EQ(tabla(v.r).size(), 2);
        reloj().execute(u"delete from "_s + tablaRegistro(v.r).tabla);
    }
}

TEST_F(RegistroVentanas, BuscarFindsAWholeCodeAndSaysWhenItIsNotListed) {
    fila(Registro::Mega, u"0012"_s, u"a"_s);
    fila(Registro::Mega, u"AB1"_s, u"b"_s);
    fila(Registro::Mega, u"0001"_s, u"c"_s);
    auto w = abrir(Registro::Mega);
    // The handler works the search window while trigger is still running; when buscar returns, the
    // search is over and its result can be checked.
    auto buscar = [&](const QString& texto) {
        windows().expectWindow(QString(core::ventanas::BuscaC), [texto](QWidget* b) {
            auto* t = findControl<QLineEdit>(b, u"Text1"_s);
            EXPECT_EQ(t->text(), u"0000"_s);
            t->setText(texto);
            findControl<QPushButton>(b, u"Command1"_s)->click();
        });
        w->accion(5)->trigger();
    };
    // The case of the letters does not matter: "ab1" finds AB1.
    buscar(u"ab1"_s);
    EXPECT_EQ(seleccionada(*w), u"AB1"_s);
    buscar(u"0000"_s); // the mask: nothing searched, nothing said
    EXPECT_EQ(seleccionada(*w), u"AB1"_s);
    dialogs().expectMessage(u"Club no Encontrada"_s).icon(ui::Icon::Information);
    // "001" is a part of both "0012" and "0001" but equals neither, so nothing is found and the
    // selection stays where it was.
    buscar(u"001"_s);
    EXPECT_EQ(seleccionada(*w), u"AB1"_s);
    EXPECT_TRUE(w->accion(2)->isEnabled());
}

TEST_F(RegistroVentanas, F1PutsTheChosenClubInTheCodeBoxAndTheNextStoreAdds) {
    for (const Ventana& v : kVentanas) {
        SCOPED_TRACE(v.caption.toStdString());
        fila(v.r, u"0002"_s, u"dos"_s);
        auto w = abrir(v.r);
        // Even from a change of 0002 the lookup starts a new row.
        w->lista()->selectRow(w->lista()->row(0));
        // The change fills the boxes with the row 0002 and its folder "dos"; the lookup then has
        // to turn this change into an addition.
        w->accion(4)->trigger();
        windows().expectWindow(v.ayuda, [&](QWidget* a) {
            // The two lookups have unrelated lists: one is chosen by position, where 0001 comes
            // first, the other by key. The cast relies on v.ayuda naming the class that the window
            // really opens.
            if (v.ayuda == QString(core::ventanas::Ayuclub)) {
                auto* ayuda = static_cast<lookups::Ayuclub*>(a);
                ayuda->lista()->setCurrentRow(0); // 0001
                QTest::keyClick(ayuda->lista(), Qt::Key_Return);
            } else {
                auto* ayuda = static_cast<lookups::ListaAyuda*>(a);
                ayuda->lista()->selectRow(ayuda->lista()->rowByKey(u"0001"_s));
                QApplication::setActiveWindow(a);
                ayuda->lista()->setFocus();
                QTest::keyClick(ayuda->lista(), Qt::Key_Return);
            }
        });
        QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_F1);
        EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u"0001"_s);
        EXPECT_EQ(caja(*w, u"Text6"_s)->text(), v.r == Registro::Mega ? u"dos"_s : u"dos"_s);
        QApplication::setActiveWindow(w.get());
        QLineEdit* t6 = caja(*w, u"Text6"_s);
        if (v.r == Registro::Deroru) {
            dialogs().expectOpenFile(u"Abrir"_s, u"/f/Palomas.mdb"_s);
            findControl<QPushButton>(w.get(), u"Command1"_s)->click();
        } else {
            t6->setFocus();
            t6->setText(u"uno"_s);
        }
        if (v.r == Registro::Tipes || v.r == Registro::Mega) {
            // Moving the focus to the list is enough to store: these windows act on leaving the
            // box, with or without Enter.
            w->lista()->setFocus();
        } else {
            findControl<QPushButton>(w.get(), u"Command2"_s)->click();
        }
        QStringList t = tabla(v.r);
        // Two rows prove an addition; had the change gone on, 0002 would have been renamed and one
        // row would remain.
        ASSERT_EQ(t.size(), 2);
        EXPECT_EQ(t[0], u"0002=dos"_s);
        // Only the code is compared, because the path differs by window: Benzing keeps "uno" as
        // typed, and Deroru stores the chosen /f/Palomas.mdb.
        EXPECT_TRUE(t[1].startsWith(u"0001="_s)) << t[1].toStdString();
        w->close();
        reloj().execute(u"delete from "_s + tablaRegistro(v.r).tabla);
    }
}

TEST_F(RegistroVentanas, InAPastSeasonOnlyTheLegendSearchAndExitActAndTheKeysAsEachWindowSays) {
    // Set before any window is built, as each window is expected to open with its actions already
    // limited to the season.
    state().AnoTrabajo = u"25"_s;
    for (const Ventana& v : kVentanas) {
        SCOPED_TRACE(v.caption.toStdString());
        fila(v.r, u"0001"_s, u"x"_s);
        auto w = abrir(v.r);
        QStringList on;
        for (int n = 1; n <= 6; ++n) {
            if (w->accion(n)->isEnabled()) {
                on << w->accion(n)->objectName();
            }
        }
        EXPECT_EQ(on, (QStringList{v.prefijo + u'5', v.prefijo + u'6'}));
        w->lista()->setFocus();
        for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
            ctrl(*w, k); // nothing opens, asks or is stored
        }
        EXPECT_FALSE(w->marcoEntrada()->isVisible());
        // No lookup is announced here, so F1 on the list must not open one.
        QTest::keyClick(w->lista(), Qt::Key_F1);
        // The search window is expected from Ctrl+5 only where the keys act in a past season.
        // Ctrl+6 then closes that window, while the others stay open.
        if (v.teclasEnPasada) {
            windows().expectWindow(QString(core::ventanas::BuscaC));
        }
        ctrl(*w, Qt::Key_5);
        ctrl(*w, Qt::Key_6);
        EXPECT_EQ(w->isVisible(), !v.teclasEnPasada);
        // The toolbar's search and exit act in any season.
        windows().expectWindow(QString(core::ventanas::BuscaC));
        w->accion(5)->trigger();
        w->accion(6)->trigger();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(tabla(v.r), (QStringList{u"0001=x"_s}));
    }
}

TEST_F(RegistroVentanas, BenzingTipeShowsClub0027AndIsStoredAsTyped) {
    auto w = abrir(Registro::Benzing);
    w->accion(2)->trigger();
    QLineEdit* t1 = caja(*w, u"Text1"_s);
    QTest::keyClicks(t1, u"tipe"_s);
    // Leaving the code box looks up the club name, with Tab just as with Enter.
    QTest::keyClick(t1, Qt::Key_Tab);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"VENUE TIPES"_s);
    // "Buscar Ruta": the chosen file fills the path box; only "Aceptar" stores it.
    dialogs().expectOpenFile(u"Abrir"_s, u"/venue/Tipes.mdb"_s);
    findControl<QPushButton>(w.get(), u"Command1"_s)->click();
    EXPECT_EQ(caja(*w, u"Text6"_s)->text(), u"/venue/Tipes.mdb"_s);
    EXPECT_TRUE(tabla(Registro::Benzing).isEmpty());
    // An empty path stands for a cancelled dialog, after which the box has to keep the file chosen
    // before.
    dialogs().expectOpenFile(u"Abrir"_s, {});
    findControl<QPushButton>(w.get(), u"Command1"_s)->click();
    EXPECT_EQ(caja(*w, u"Text6"_s)->text(), u"/venue/Tipes.mdb"_s);
    findControl<QPushButton>(w.get(), u"Command2"_s)->click();
    EXPECT_EQ(tabla(Registro::Benzing), (QStringList{u"tipe=/venue/Tipes.mdb"_s}));
    // The list looks for a club with the row's own code and finds none, so the name stays empty
    // although the box beside the code showed club 0027.
    EXPECT_EQ(w->lista()->rowByKey(u"tipe"_s)->text(1), QString());
}

TEST_F(RegistroVentanas, DeroruTakesOnlyPalomasMdbAndLeavesTheMegaReadersAlone) {
    fila(Registro::Mega, u"0001"_s, u"M:\\"_s);
    // Opened before the Deroru window exists, so that the checks at the end can tell whether the
    // window replaced or closed this shared cursor.
    state().rsRelmega = reloj().openRecordset(u"select * from relmega order by mclub"_s);
    auto w = abrir(Registro::Deroru);
    auto* buscarRuta = findControl<QPushButton>(w.get(), u"Command1"_s);
    auto* aceptar = findControl<QPushButton>(w.get(), u"Command2"_s);
    w->accion(2)->trigger();
    // The button for the file stays hidden until a code has been entered, and "Aceptar" until a
    // file has been asked for.
    EXPECT_FALSE(buscarRuta->isVisible());
    QTest::keyClicks(caja(*w, u"Text1"_s), u"0002"_s);
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_Return);
    EXPECT_TRUE(buscarRuta->isVisible());
    EXPECT_FALSE(aceptar->isVisible());
    struct Caso {
        QString elegido, caja;
        bool aviso;
    };
    // The file name is accepted as Palomas.mdb or palomas.mdb and not in other cases, so
    // PALOMAS.MDB is refused. The cases share one window: each refusal follows an accepted file,
    // and the empty box shows that the earlier path was cleared.
    const Caso casos[] = {
        {u"/f/Palomas.mdb"_s, u"/f/Palomas.mdb"_s, false},
        {u"/f/PALOMAS.MDB"_s, {}, true},
        {u"/f/palomas.mdb"_s, u"/f/palomas.mdb"_s, false},
        {u"/f/Otra.mdb"_s, {}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elegido.toStdString());
        dialogs().expectOpenFile(u"Abrir"_s, c.elegido);
        if (c.aviso) {
            dialogs().expectMessage(u"La BD no es correcta"_s).title(u"Aviso"_s);
        }
        buscarRuta->click();
        EXPECT_EQ(caja(*w, u"Text6"_s)->text(), c.caja);
        // The button appears after a refused file as well, which is why the click below has an
        // empty path to deal with.
        EXPECT_TRUE(aceptar->isVisible());
    }
    // After a refused file "Aceptar" stores nothing and goes away.
    aceptar->click();
    EXPECT_FALSE(aceptar->isVisible());
    EXPECT_TRUE(tabla(Registro::Deroru).isEmpty());
    // A cancelled dialog changes nothing.
    dialogs().expectOpenFile(u"Abrir"_s, {});
    buscarRuta->click();
    EXPECT_FALSE(aceptar->isVisible());
    // A path typed by hand after a choice is stored as typed.
    dialogs().expectOpenFile(u"Abrir"_s, u"/f/Palomas.mdb"_s);
    buscarRuta->click();
    // Set directly in the box, the path does not go through the file check, and its leading blank
    // reaches the table.
    caja(*w, u"Text6"_s)->setText(u" D:\\Ferlan\\Palomas.mdb"_s);
    aceptar->click();
    EXPECT_EQ(tabla(Registro::Deroru), (QStringList{u"0002= D:\\Ferlan\\Palomas.mdb"_s}));
    // The Mega readers' cursor still reads relmega.
    ASSERT_FALSE(state().rsRelmega.eof());
    EXPECT_EQ(state().rsRelmega.text(u"mclub"_s), u"0001"_s);
    EXPECT_TRUE(ajustesClub(reloj(), Registro::Mega, u"0001"_s).text(u"rutam"_s) == u"M:\\"_s);
}

TEST_F(RegistroVentanas, WithoutTheRegistryDatabaseTheWindowDoesNotOpen) {
    reloj().close();
    // The constructor itself reports the closed database with an exception, so there is never a
    // window without its list.
    EXPECT_THROW(RTipe w(state()), db::Error);
}

} // namespace
