#include "core/NombresVentanas.h"
#include "masterdata/zones/AZona.h"
#include "masterdata/zones/czona.h"
#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "tests/support/Controls.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class Zonas : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().dbComuzona = db::Database::create(datos() + u"comuzona.mdb"_s);
        db().execute(u"create table zona (codigo text(1), nombre text(50))"_s);
        state().AnoTrabajo = u"26"_s;
        state().AnoActual = u"26"_s;
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& db() { return state().dbComuzona; }
    void zona(const QString& c, const QString& n) {
        db().execute(u"insert into zona (codigo, nombre) values (?, ?)"_s, {c, n});
    }
    QStringList tabla() {
        QStringList r;
        auto rs = db().openRecordset(u"select * from zona order by codigo"_s);
        for (; !rs.eof(); rs.moveNext()) {
            r << rs.text(u"codigo"_s) + u'=' + rs.text(u"nombre"_s);
        }
        return r;
    }
    static QStringList habilitados(zonas::VentanaZonas& v) {
        QStringList r;
        for (int n = 1; n <= 6; ++n) {
            if (v.boton(n)->isEnabled()) {
                r << v.boton(n)->objectName();
            }
        }
        return r;
    }
    static QLineEdit* caja(QWidget& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    static void escribir(QWidget& w, const QString& codigo, const QString& nombre) {
        caja(w, u"Text1"_s)->setText(codigo);
        caja(w, u"Text2"_s)->setText(nombre);
    }
    static QString seleccionada(zonas::VentanaZonas& v) {
        return v.lista()->selectedRow() ? ui::ListView::key(v.lista()->selectedRow()) : QString();
    }
    // The club code search dialog, answered with `texto` (nothing accepted when empty).
    void buscaC(const QString& texto) {
        windows().expectWindow(QString(core::ventanas::BuscaC), [texto](QWidget* d) {
            if (!texto.isEmpty()) {
                findControl<QLineEdit>(d, u"Text1"_s)->setText(texto);
                findControl<QPushButton>(d, u"Command1"_s)->click();
            }
        });
    }
};

TEST_F(Zonas, EmptyTableOffersOnlyAddAndExitAndTheFirstZoneIsStoredInCapitals) {
    zonas::czona w(state());
    w.show();
    EXPECT_EQ(w.windowTitle(), u"Zona"_s);
    EXPECT_EQ(w.lista()->rowCount(), 0);
    EXPECT_EQ(habilitados(w), (QStringList{u"b2"_s, u"b6"_s}));
    w.boton(2)->trigger();
    EXPECT_EQ(habilitados(w), QStringList{u"b1"_s});
    escribir(w, u"a"_s, u"Norte"_s);
    w.boton(1)->trigger();
    EXPECT_EQ(tabla(), QStringList{u"A=Norte"_s});
    EXPECT_EQ(seleccionada(w), u"A"_s);
    // "Aceptar" stored the zone and ended the entry.
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
    EXPECT_EQ(habilitados(w).size(), 6);
    EXPECT_EQ(caja(w, u"Text1"_s)->maxLength(), 1);
}

TEST_F(Zonas, EntryBoxesTakeWhatTheirColumnsHold) {
    db().execute(u"drop table zona"_s);
    db().execute(u"create table zona (codigo text(1), nombre text(20))"_s);
    zonas::czona w(state());
    w.show();
    w.boton(2)->trigger();
    QTest::keyClicks(caja(w, u"Text1"_s), u"ab"_s);
    QTest::keyClicks(caja(w, u"Text2"_s), QString(30, u'n'));
    EXPECT_EQ(caja(w, u"Text1"_s)->text(), u"a"_s);
    EXPECT_EQ(caja(w, u"Text2"_s)->text(), QString(20, u'n'));
    w.boton(1)->trigger();
    EXPECT_EQ(tabla(), QStringList{u"A="_s + QString(20, u'n')});
}

TEST_F(Zonas, EnterInTheNameStoresAndTheEntryStaysOpenForTheNext) {
    zona(u"A"_s, u"Norte"_s);
    zonas::czona w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(findControl<QLabel>(&w, u"LabelCodigo"_s)->buddy(), caja(w, u"Text1"_s));
    EXPECT_EQ(findControl<QLabel>(&w, u"LabelNombre"_s)->buddy(), caja(w, u"Text2"_s));
    w.boton(2)->trigger();
    // A code in use is said as the code box is left, and again on storing.
    QTest::keyClicks(caja(w, u"Text1"_s), u"a"_s);
    dialogs().expectMessage(u"Zona Existente "_s);
    QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Return);
    EXPECT_TRUE(caja(w, u"Text1"_s)->hasFocus());
    caja(w, u"Text2"_s)->setText(u"Otra"_s);
    dialogs().expectMessage(u"Zona Existente "_s);
    QTest::keyClick(caja(w, u"Text2"_s), Qt::Key_Return);
    EXPECT_EQ(tabla(), QStringList{u"A=Norte"_s});
    // Two zones, one after the other, each stored by Enter in its name.
    for (const auto& [codigo, nombre] : {std::pair{u"b"_s, u"Sur"_s}, {u"c"_s, u"Este"_s}}) {
        caja(w, u"Text1"_s)->setFocus();
        caja(w, u"Text1"_s)->selectAll();
        QTest::keyClicks(caja(w, u"Text1"_s), codigo);
        QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Return);
        ASSERT_TRUE(caja(w, u"Text2"_s)->hasFocus());
        QTest::keyClicks(caja(w, u"Text2"_s), nombre);
        QTest::keyClick(caja(w, u"Text2"_s), Qt::Key_Return);
        EXPECT_TRUE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
        EXPECT_TRUE(caja(w, u"Text1"_s)->text().isEmpty());
    }
    EXPECT_EQ(tabla(), (QStringList{u"A=Norte"_s, u"B=Sur"_s, u"C=Este"_s}));
}

TEST_F(Zonas, WithoutTheZonesDatabaseOnlyExitIsOffered) {
    state().dbComuzona.close();
    zonas::czona w(state());
    w.show();
    EXPECT_EQ(habilitados(w), QStringList{u"b6"_s});
    QTest::keyClick(w.lista(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
}

// However the name box is left, what was typed is stored: added, the entry
// waits for the next zone in the code box; modified, it closes on the list.
TEST_F(Zonas, LeavingTheNameBoxByTabOrAClickStoresTheZone) {
    const std::pair<const char*, std::function<void(zonas::czona&)>> salidas[] = {
        {"Tab", [](zonas::czona& w) { QTest::keyClick(caja(w, u"Text2"_s), Qt::Key_Tab); }},
        {"Shift+Tab",
         [](zonas::czona& w) {
             QTest::keyClick(caja(w, u"Text2"_s), Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"a click on the list",
         [](zonas::czona& w) { QTest::mouseClick(w.lista()->viewport(), Qt::LeftButton); }},
    };
    for (const auto& [como, salir] : salidas) {
        SCOPED_TRACE(como);
        db().execute(u"delete from zona"_s);
        zona(u"A"_s, u"Norte"_s);
        zonas::czona w(state());
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        w.boton(2)->trigger();
        QTest::keyClicks(caja(w, u"Text1"_s), u"b"_s);
        QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Tab);
        ASSERT_TRUE(caja(w, u"Text2"_s)->hasFocus());
        QTest::keyClicks(caja(w, u"Text2"_s), u"Sur"_s);
        salir(w);
        if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty())
            w.grab().save(png +
                          u"/czona-%1.png"_s.arg(QString::fromLatin1(como).replace(u' ', u'_')));
        EXPECT_EQ(tabla(), (QStringList{u"A=Norte"_s, u"B=Sur"_s}));
        EXPECT_TRUE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
        EXPECT_TRUE(caja(w, u"Text1"_s)->hasFocus());
        EXPECT_TRUE(caja(w, u"Text1"_s)->text().isEmpty());

        // An empty entry left stores nothing.
        QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Tab);
        ASSERT_TRUE(caja(w, u"Text2"_s)->hasFocus());
        salir(w);
        EXPECT_EQ(tabla().size(), 2);

        // A zone being modified is stored as its name is left.
        QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Escape);
        w.lista()->selectRow(w.lista()->row(1));
        w.boton(4)->trigger();
        QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Tab);
        ASSERT_TRUE(caja(w, u"Text2"_s)->hasFocus());
        caja(w, u"Text2"_s)->setText(u"Sureste"_s);
        salir(w);
        EXPECT_EQ(tabla(), (QStringList{u"A=Norte"_s, u"B=Sureste"_s}));
        EXPECT_FALSE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
    }
}

TEST_F(Zonas, EscapeInTheCodeBoxEndsTheEntryWithoutStoringIt) {
    zonas::czona w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    w.boton(2)->trigger();
    ASSERT_TRUE(caja(w, u"Text1"_s)->hasFocus());
    escribir(w, u"b"_s, u"Sur"_s);
    QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Escape);
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
    EXPECT_TRUE(tabla().isEmpty());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(Zonas, CodeInUseIsRefusedAtSaveTimeWhenAddingAndWhenModifying) {
    zona(u"A"_s, u"Norte"_s);
    zona(u"B"_s, u"Sur"_s);
    zonas::czona w(state());
    w.show();
    QApplication::setActiveWindow(&w);
    zona(u"C"_s, u"Este"_s); // added elsewhere after the window opened
    w.boton(2)->trigger();
    escribir(w, u"c"_s, u"Otra"_s);
    dialogs().expectMessage(u"Zona Existente "_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    w.boton(1)->trigger();
    EXPECT_TRUE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
    EXPECT_TRUE(caja(w, u"Text1"_s)->hasFocus());

    QTest::keyClick(caja(w, u"Text1"_s), Qt::Key_Escape);
    w.lista()->selectRow(w.lista()->rowByKey(u"B"_s));
    w.boton(4)->trigger();
    EXPECT_EQ(caja(w, u"Text1"_s)->text(), u"B"_s);
    EXPECT_EQ(caja(w, u"Text2"_s)->text(), u"Sur"_s);
    escribir(w, u"a"_s, u"Sur"_s);
    dialogs().expectMessage(u"Zona Existente "_s).title(u"Aviso"_s);
    w.boton(1)->trigger();
    escribir(w, u"B"_s, u"Sur Oeste"_s); // its own code is no clash
    w.boton(1)->trigger();
    w.boton(4)->trigger();
    escribir(w, u"d"_s, u"Sur Oeste"_s);
    w.boton(1)->trigger();
    EXPECT_EQ(tabla(), (QStringList{u"A=Norte"_s, u"C=Este"_s, u"D=Sur Oeste"_s}));
    EXPECT_EQ(seleccionada(w), u"D"_s);
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
}

TEST_F(Zonas, DeletionAsksFirstAndTheNextRowTakesTheDeletedOnesPlace) {
    zona(u"A"_s, u"Norte"_s);
    zona(u"B"_s, u"Sur"_s);
    zona(u"C"_s, u"Este"_s);
    zonas::czona w(state());
    w.show();
    struct Caso {
        bool tecla;
        QString pregunta;
        ui::Answer respuesta;
        QStringList queda;
    };
    const Caso casos[] = {
        {false,
         u"Deseas Borrar la zona "_s,
         ui::Answer::No,
         {u"A=Norte"_s, u"B=Sur"_s, u"C=Este"_s}},
        {true, u"Deseas Borrar la Zona "_s, ui::Answer::Yes, {u"A=Norte"_s, u"C=Este"_s}},
    };
    for (const Caso& c : casos) {
        w.lista()->selectRow(w.lista()->rowByKey(u"B"_s));
        dialogs()
            .expectMessage(c.pregunta, c.respuesta)
            .title(u"Aviso"_s)
            .buttons(ui::Buttons::YesNo);
        if (c.tecla) {
            QTest::keyClick(w.lista(), Qt::Key_3, Qt::ControlModifier);
        } else {
            w.boton(3)->trigger();
        }
        EXPECT_EQ(tabla(), c.queda);
    }
    EXPECT_EQ(seleccionada(w), u"C"_s);
    EXPECT_EQ(w.lista()->rowCount(), 2);
}

TEST_F(Zonas, PastSeasonOnlySearchesAndLeaves) {
    zona(u"A"_s, u"Norte"_s);
    zona(u"B"_s, u"Sur"_s);
    state().AnoTrabajo = u"25"_s;
    zonas::czona w(state());
    w.show();
    for (int n = 1; n <= 4; ++n) {
        w.boton(n)->trigger();
        QTest::keyClick(w.lista(), static_cast<Qt::Key>(Qt::Key_0 + n), Qt::ControlModifier);
    }
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame2"_s)->isVisible());
    EXPECT_EQ(tabla().size(), 2);
    buscaC(u"B"_s);
    w.boton(5)->trigger();
    EXPECT_EQ(seleccionada(w), u"B"_s);
    EXPECT_EQ(habilitados(w), (QStringList{u"b5"_s, u"b6"_s}));
}

TEST_F(Zonas, SearchSelectsTheZoneOrKeepsTheRowAndSaysSo) {
    zona(u"A"_s, u"Norte"_s);
    zona(u"B"_s, u"Sur"_s);
    zonas::czona w(state());
    w.show();
    state().ModoEdicion = true;
    buscaC(u"B"_s);
    QTest::keyClick(w.lista(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(seleccionada(w), u"B"_s);
    EXPECT_FALSE(state().ModoEdicion);
    buscaC(u"X"_s);
    dialogs().expectMessage(u"Zona no Encontrada"_s).icon(ui::Icon::Information);
    w.boton(5)->trigger();
    EXPECT_EQ(seleccionada(w), u"B"_s);
    buscaC({}); // cancelled
    w.boton(5)->trigger();
    EXPECT_EQ(seleccionada(w), u"B"_s);
    EXPECT_EQ(habilitados(w).size(), 6);
}

// The club record window as the lookup sees it: its name and its zone box.
struct ClubFalso {
    QWidget w;
    QLineEdit* Text5;
    explicit ClubFalso(const QString& nombre) {
        w.setObjectName(nombre);
        auto* v = new QVBoxLayout(&w);
        Text5 = new QLineEdit(u"x"_s, &w);
        Text5->setObjectName(u"Text5"_s);
        v->addWidget(Text5);
        w.show();
    }
};

TEST_F(Zonas, LookupWritesThePickedCodeIntoTheClubRecordWindowOnly) {
    zona(u"A"_s, u"Norte"_s);
    zona(u"B"_s, u"Sur"_s);
    for (const QString& llamador : {QString(core::ventanas::Club), u"Club1"_s}) {
        ClubFalso club(llamador);
        windows().track(&club.w);
        state().FormOrigen = llamador;
        zonas::AZona ayuda(state());
        ayuda.show();
        EXPECT_EQ(ayuda.windowTitle(), u"Ayuda Zona"_s);
        EXPECT_EQ(habilitados(ayuda), (QStringList{u"b5"_s, u"b6"_s}));
        ayuda.lista()->selectRow(ayuda.lista()->row(1));
        QTest::keyClick(ayuda.lista(), Qt::Key_Return);
        const bool sirve = llamador == QString(core::ventanas::Club);
        EXPECT_EQ(club.Text5->text(), sirve ? u"B"_s : u"x"_s) << llamador.toStdString();
        EXPECT_EQ(ayuda.isVisible(), !sirve) << llamador.toStdString();
    }
}

TEST_F(Zonas, LookupLeftWithSalirWritesNothing) {
    zona(u"A"_s, u"Norte"_s);
    ClubFalso club(QString(core::ventanas::Club));
    windows().track(&club.w);
    state().FormOrigen = QString(core::ventanas::Club);
    zonas::AZona ayuda(state());
    ayuda.show();
    buscaC(u"A"_s);
    ayuda.boton(5)->trigger(); // the search enables the first four too, which still do nothing
    EXPECT_EQ(habilitados(ayuda).size(), 6);
    ayuda.boton(2)->trigger();
    QTest::keyClick(ayuda.lista(), Qt::Key_6, Qt::ControlModifier);
    EXPECT_FALSE(ayuda.isVisible());
    EXPECT_EQ(club.Text5->text(), u"x"_s);
    EXPECT_EQ(status().text(), u"Mantenimiento de Zona"_s);
    EXPECT_EQ(tabla(), QStringList{u"A=Norte"_s});
}

} // namespace
