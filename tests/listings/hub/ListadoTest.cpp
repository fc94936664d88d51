/*
 * Drives the hub of listings, whose tabs hold lists of entries that open other windows or a
 * criteria panel in the hub itself. Selecting an entry updates a label; pressing Enter or calling
 * actuar with true, the double-click route, acts on it, and the two routes can differ. What the
 * lists offer depends on the kind of installation in the program state, so that is set before the
 * window opens. Windows and messages are announced to the test doubles before the action that
 * causes them, and report titles are collected by a small presenter.
 */
#include "listings/hub/Listado.h"

#include "core/ProgramState.h"
#include "core/VentanaPendiente.h"
#include "platform/report/Presenter.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using listados::Listado;
using testenv::findControl;

namespace {

class Hub : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        // Read when the window is built, so a test that wants another kind of installation has to
        // change it and open the window again.
        state().TipoInstalacion = core::Instalacion::Federacion;
        // The doubled quote is SQL escaping: the stored code is 8'A, which the lookup test
        // searches for.
        state().dbPal.execute(
            u"insert into concurso (cocodigo, conombre, copalomas) values ('7', 'VUELTA', 5), "
            u"('8''A', 'RARA', 5)"_s);
        state().dbPal.execute(u"insert into club (ccodigo, cnombre) values ('0001', 'CLUB UNO')"_s);
    }
    void TearDown() override {
        // Destroying the window also gives back the menu entries it disabled, and it has to happen
        // while the state it works on is still alive.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    Listado& abrir() {
        w_ = std::make_unique<Listado>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    // Searches the window currently held in w_. Pointers obtained this way die with that window,
    // so they have to be fetched again after w_ is reset or replaced.
    template <class T> T* c(const QString& n) { return findControl<T>(w_.get(), n); }
    QStringList textos(const QString& lista) {
        QStringList r;
        auto* l = c<QListWidget>(lista);
        for (int i = 0; i < l->count(); ++i) {
            r << l->item(i)->text();
        }
        return r;
    }
    void intro(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    std::unique_ptr<Listado> w_;
};

TEST_F(Hub, TabsEntriesAndTheMainWindowsExit) {
    auto& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Listados Generales"_s);
    // Both entries stay disabled for as long as the hub exists; they are checked again once w_ has
    // been reset.
    EXPECT_FALSE(state().menus.isEnabled(u"boton15"_s));
    EXPECT_FALSE(state().menus.isEnabled(u"m1salir"_s));
    EXPECT_EQ(textos(u"List1"_s).size(), 7);
    c<QListWidget>(u"List1"_s)->setCurrentRow(6);
    EXPECT_EQ(c<QLabel>(u"Label1"_s)->text(), u"Listado Coord UTM Huso 30"_s);
    EXPECT_EQ(textos(u"List2"_s), (QStringList{u"Datos de Concursos"_s, u"Listados de Concursos"_s,
                                               u"Clasificación General por Club"_s,
                                               u"Clasificación por Designación"_s}));
    c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(1);
    EXPECT_EQ(w.windowTitle(), u"Listados de Concursos"_s);
    // Every entry reads whole at the window's opening size.
    QApplication::processEvents();
    for (const QString& n : {u"List1"_s, u"List2"_s}) {
        auto* l = c<QListWidget>(n);
        EXPECT_LE(l->sizeHintForColumn(0), l->viewport()->width()) << n.toStdString();
    }
    EXPECT_EQ(c<QListWidget>(u"List2"_s)->currentRow(), 0);
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"Datos de Concursos"_s);
    c<QListWidget>(u"List2"_s)->setCurrentRow(1);
    // The label has wording of its own: the entry reads "Listados de Concursos", the label
    // "Listado de Concursos".
    EXPECT_EQ(c<QLabel>(u"Label2"_s)->text(), u"Listado de Concursos"_s);
    windows().expectWindow(u"Lisdesig"_s);
    c<QListWidget>(u"List2"_s)->setCurrentRow(3);
    intro(c<QListWidget>(u"List2"_s));
    // Goes back and forth between the tabs because List3 must not be filled again on each visit; a
    // second filling would double its 9 entries.
    for (int i = 0; i < 2; ++i) {
        c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(2);
        c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(0);
    }
    c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(2);
    EXPECT_EQ(textos(u"List3"_s).size(), 9); // never twice
    // An entry of a window not built yet opens its stand-in, which names the
    // entry as the user reads it, not the window.
    windows().setMaker([](const QString& nombre, QWidget* padre) -> QWidget* {
        return new core::VentanaPendiente(nombre, padre);
    });
    windows().expectWindow(u"ListDist"_s, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Distancia al Palomar"_s);
        EXPECT_EQ(w->findChild<QLabel*>(u"Mensaje"_s)->text(),
                  u"\"Distancia al Palomar\" todavía no está disponible en esta versión."_s);
    });
    c<QListWidget>(u"List3"_s)->setCurrentRow(7);
    intro(c<QListWidget>(u"List3"_s));
    w_.reset();
    EXPECT_TRUE(state().menus.isEnabled(u"boton15"_s));
    EXPECT_TRUE(state().menus.isEnabled(u"m1salir"_s));

    // A club with this clock setting gets a different choice: List2 grows from 4 entries to 5,
    // while List3 shrinks from 9 to 2.
    state().TipoInstalacion = core::Instalacion::Club;
    state().RelojDeroruActivo = u"Si"_s;
    abrir();
    EXPECT_EQ(textos(u"List2"_s).size(), 5);
    c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(2);
    EXPECT_EQ(textos(u"List3"_s),
              (QStringList{u"Nº de Palomas Volada por Socio"_s, u"Distancia al Palomar"_s}));
}

TEST_F(Hub, TheBasketListOpensOnEnterOnly) {
    auto& w = abrir();
    c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(2);
    auto* lista = c<QListWidget>(u"List3"_s);
    lista->setCurrentRow(5);
    ASSERT_EQ(lista->currentItem()->text(), u"Palomas que envia cada Socio"_s);
    // The double-click route must do nothing for this entry, so no window is announced before it.
    // Enter on the same entry then opens the window.
    w.actuar(lista, true);
    windows().verifyDrained();
    windows().expectWindow(QString(core::ventanas::Lidaconf), [](QWidget*) {});
    intro(lista);
}

TEST_F(Hub, TheSeasonListWindowsOpenFromOtherListings) {
    auto& w = abrir();
    c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(2);
    auto* lista = c<QListWidget>(u"List3"_s);
    const struct {
        int fila;
        QLatin1String ventana;
    } casos[] = {
        {1, core::ventanas::Svuelan}, {3, core::ventanas::cvuelan}, {4, core::ventanas::Lpvuelan}};
    for (const auto& caso : casos) {
        lista->setCurrentRow(caso.fila);
        windows().expectWindow(QString(caso.ventana), [](QWidget*) {});
        w.actuar(lista, true);
        windows().expectWindow(QString(caso.ventana), [](QWidget*) {});
        intro(lista);
        // Checked inside the loop so that a window that failed to open is reported for its own
        // entry and not at the end of the test.
        windows().verifyDrained();
    }
}

TEST_F(Hub, CriteriaPanelLooksUpRaceAndClubAndOpensTheClubList) {
    auto& w = abrir();
    c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(1);
    auto* lista = c<QListWidget>(u"List2"_s);
    lista->setCurrentRow(2);
    w.actuar(lista, true);
    auto* marco = c<QGroupBox>(u"Frame4"_s);
    EXPECT_TRUE(marco->isVisible());
    // Command7 is blocked while the criteria panel is open and comes back when Command2 closes it.
    EXPECT_FALSE(c<QPushButton>(u"Command7"_s)->isEnabled());
    auto* t1 = c<QLineEdit>(u"Text1"_s);
    EXPECT_EQ(w.focusWidget(), t1);

    t1->setText(u"9"_s);
    intro(t1);
    EXPECT_EQ(c<QLineEdit>(u"Text2"_s)->text(), u"Concurso Inexistente"_s);
    // An unknown code keeps the focus in the race box so it can be corrected. A known one, such as
    // 7, passes it on to the club box.
    EXPECT_EQ(w.focusWidget(), t1);
    // Enter must look the code up as data. Pasted unescaped into the SQL text, the quote would end
    // the string early and the race would not be found.
    t1->setText(u"8'A"_s); // a quote is part of the code
    intro(t1);
    EXPECT_EQ(c<QLineEdit>(u"Text2"_s)->text(), u"RARA"_s);
    t1->setText(u"7"_s);
    intro(t1);
    EXPECT_EQ(c<QLineEdit>(u"Text2"_s)->text(), u"VUELTA"_s);
    auto* t3 = c<QLineEdit>(u"Text3"_s);
    EXPECT_EQ(w.focusWidget(), t3);
    t3->setText(u"0009"_s);
    intro(t3);
    EXPECT_EQ(c<QLineEdit>(u"Text4"_s)->text(), u"Club Inexistente"_s);
    t3->setText(u"0001"_s);
    intro(t3);
    EXPECT_EQ(c<QLineEdit>(u"Text4"_s)->text(), u"CLUB UNO"_s);

    // F1 opens the lookups from each box.
    windows().expectWindow(u"AyuClub1"_s);
    t3->setFocus();
    QTest::keyClick(t3, Qt::Key_F1);
    // The state records which box asked for the lookup. This is checked before F1 is pressed in
    // the other box.
    EXPECT_EQ(state().BotonPulsado, u"Text3"_s);
    windows().expectWindow(u"AConcurso1"_s);
    t1->setFocus();
    QTest::keyClick(t1, Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, u"Listado"_s);

    // "&Aceptar" hands both boxes to the club classification.
    windows().expectWindow(u"lisclaclub"_s, [](QWidget* v) {
        EXPECT_EQ(findControl<QLabel>(v, u"Label2"_s)->text(), u"VUELTA"_s);
    });
    c<QPushButton>(u"Command1"_s)->click();
    EXPECT_TRUE(marco->isVisible()); // the panel stays
    c<QPushButton>(u"Command2"_s)->click();
    EXPECT_FALSE(marco->isVisible());
    EXPECT_TRUE(c<QPushButton>(u"Command7"_s)->isEnabled());

    // Enter on the entry keeps the race box; a double-click empties it.
    lista->setFocus();
    lista->setCurrentRow(2);
    // The panel was closed with 7 in the race box. Opening it again with Enter must find that code
    // still there.
    intro(lista);
    EXPECT_EQ(t1->text(), u"7"_s);
}

TEST_F(Hub, NoRacesAnyKeyInTheRaceBoxTells) {
    state().dbPal.execute(u"delete from concurso"_s);
    auto& w = abrir();
    auto* lista = c<QListWidget>(u"List2"_s);
    c<QTabWidget>(u"TabStrip1"_s)->setCurrentIndex(1);
    lista->setCurrentRow(2);
    w.actuar(lista, true);
    dialogs().expectMessage(u"No Hay Concursos "_s).title(u"Aviso"_s);
    // F1 opens the race lookup when there are races. Without any, this key too is answered with
    // the message.
    QTest::keyClick(c<QLineEdit>(u"Text1"_s), Qt::Key_F1);
}

// Keeps the title of each report, whether previewed or printed, in the order they arrive. It does
// not tell the two apart.
class Impresos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { vistos.append(d.windowTitle); }
    void print(const report::Document& d) override { vistos.append(d.windowTitle); }
    QStringList vistos;
};

TEST_F(Hub, CensusFormsOfAMembersPigeons) {
    Impresos impresos;
    state().services.reports = &impresos;
    // The forms need a report database to fill and their template files in the program folder, so
    // both are put in place before the window opens.
    crearInforme(datos() + u"Informe.mdb"_s);
    copiarPlantillas(programFolder(), {u"Comun/Rfcensou.rpt"_s, u"Comun/RfcensoRu.rpt"_s});
    state().dbPal.execute(
        u"insert into socios (slicencia, snombre) values ('77', 'ANA'), ('88', 'EVA')"_s);
    state().dbPal.execute(
        u"insert into paloma (panilla, psocio, pclub) values ('19-1', '77', '0001')"_s);
    auto& w = abrir();
    auto* lista = c<QListWidget>(u"List1"_s);
    lista->setCurrentRow(2);
    w.actuar(lista, true);
    auto* t5 = c<QLineEdit>(u"Text5"_s);
    auto* marco = c<QGroupBox>(u"Frame6"_s);
    auto* aceptar = c<QPushButton>(u"Command3"_s);
    // Blanks name nobody; a member without pigeons shows nothing either.
    for (const QString& licencia : {u"   "_s, u"88"_s}) {
        t5->setText(licencia);
        aceptar->click();
        EXPECT_FALSE(marco->isVisible()) << licencia.toStdString();
    }
    // A licence not found empties the name box: nobody else's name goes on.
    EXPECT_EQ(c<QLineEdit>(u"Text6"_s)->text(), u"EVA"_s);
    t5->setText(u"99"_s);
    aceptar->click();
    EXPECT_EQ(c<QLineEdit>(u"Text6"_s)->text(), QString());
    // The chosen name in the shared state has to be emptied along with the box, or EVA would be
    // carried over to licence 99.
    EXPECT_EQ(state().NombreElegido, QString());

    t5->setText(u"77"_s);
    aceptar->click();
    EXPECT_EQ(state().ClaveSeleccionada, u"77"_s);
    ASSERT_TRUE(marco->isVisible());
    EXPECT_TRUE(c<QRadioButton>(u"Option1"_s)->isChecked());
    // Command4 prints the form of the marked option: Option1, marked from the start, gives
    // Rfcensou and Option2 gives RfcensoRu.
    c<QPushButton>(u"Command4"_s)->click();
    c<QRadioButton>(u"Option2"_s)->setChecked(true);
    c<QPushButton>(u"Command4"_s)->click();
    EXPECT_EQ(impresos.vistos,
              (QStringList{u"Informe generado: - Rfcensou"_s, u"Informe generado: - RfcensoRu"_s}));
    EXPECT_TRUE(marco->isVisible()); // stays for another print
    c<QPushButton>(u"Command5"_s)->click();
    EXPECT_FALSE(marco->isVisible());
    // The state holds a plain pointer to a local object. It is cleared before that object goes out
    // of scope, because TearDown destroys the window only after this body has ended.
    state().services.reports = nullptr;
}

} // namespace
