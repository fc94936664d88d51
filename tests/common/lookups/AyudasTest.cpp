#include "common/lookups/Ayudas.h"
#include "core/NombresVentanas.h"
#include "platform/ui/ListView.h"
#include "tests/common/lookups/Llamador.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class Ayudas : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
    }
    void TearDown() override { dialogs().verifyDrained(); }
    db::Database& pal() { return state().dbPal; }
    static void abrirBusqueda(QWidget& ayuda, const QString& boton) {
        QApplication::setActiveWindow(&ayuda);
        findControl<QAction>(&ayuda, boton)->trigger();
    }
    static void elegirFila(lookups::ListaAyuda& ayuda, int fila) {
        auto* lista = ayuda.lista();
        lista->selectRow(lista->row(fila));
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Return);
    }
    // The configuration row's order choices (code order when `porCodigo`).
    void configurar(bool porCodigo) {
        pal().execute(u"create table config (confcoclu yesno, confcosoc yesno, confcocon yesno, "
                      u"confutm yesno)"_s);
        pal().execute(u"insert into config values (?, ?, ?, ?)"_s,
                      {porCodigo, porCodigo, porCodigo, true});
        state().rsConfig = pal().openRecordset(u"select * from config"_s);
    }
    static QStringList claves(const lookups::ListaAyuda& ayuda) {
        QStringList r;
        for (int i = 0; i < ayuda.lista()->rowCount(); ++i) {
            r << ui::ListView::key(ayuda.lista()->row(i));
        }
        return r;
    }
    static void teclaEnLista(lookups::ListaAyuda& ayuda, Qt::Key tecla,
                             Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QApplication::setActiveWindow(&ayuda);
        ayuda.lista()->setFocus();
        QTest::keyClick(ayuda.lista(), tecla, mods);
    }
    void llamar(Llamador& l, const QString& caja) {
        windows().track(&l.w);
        l.w.findChild<QLineEdit*>(caja)->setFocus();
        state().FormOrigen = l.w.objectName();
    }
};

TEST_F(Ayudas, ClubPickIsWrittenIntoTheCallersBoxAndTheFlagLowered) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('2', 'Dos'), ('10', 'Diez')"_s);
    Llamador socios(QString(core::ventanas::Socios), {u"Text2"_s});
    llamar(socios, u"Text2"_s);
    state().AyudaClub = true;
    lookups::AyuClub1 ayuda(state());
    ayuda.show();
    ASSERT_EQ(ayuda.lista()->rowCount(), 2);
    elegirFila(ayuda, 1); // name order: Diez, Dos
    EXPECT_EQ(socios.texto(u"Text2"_s), u"2"_s);
    EXPECT_EQ(ayuda.result(), QDialog::Accepted);
    EXPECT_FALSE(state().AyudaClub);
}

TEST_F(Ayudas, ClubPickForTheListingsHubLandsInTheBoxOfTheF1) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('7', 'Siete')"_s);
    Llamador listado(QString(core::ventanas::Listado), {u"Text3"_s, u"Text5"_s});
    llamar(listado, u"Text5"_s);
    lookups::AyuClub1 ayuda(state());
    ayuda.show();
    elegirFila(ayuda, 0);
    EXPECT_EQ(listado.texto(u"Text5"_s), u"7"_s);
    EXPECT_EQ(listado.texto(u"Text3"_s), QString());
}

TEST_F(Ayudas, PickForAWindowThatIsNotOpenWritesNothingAndStaysOpen) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('7', 'Siete')"_s);
    state().FormOrigen = QString(core::ventanas::Socios); // stale: no such window open
    lookups::AyuClub1 ayuda(state());
    ayuda.show();
    elegirFila(ayuda, 0);
    EXPECT_TRUE(ayuda.isVisible());
}

TEST_F(Ayudas, ClubCodeSearchDoesNotTakeALongerCode) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('123', 'A'), ('12', 'B')"_s);
    state().FormOrigen = u"Club1"_s;
    pal().execute(u"delete from club where ccodigo = '12'"_s);
    lookups::AyuClub1 ayuda(state());
    ayuda.show();
    ASSERT_TRUE(findControl<QRadioButton>(&ayuda, u"Option2"_s) != nullptr);
    findControl<QRadioButton>(&ayuda, u"Option1"_s)->setFocus(); // code order
    abrirBusqueda(ayuda, u"so9"_s);
    auto* t = findControl<QLineEdit>(&ayuda, u"Text1"_s);
    EXPECT_EQ(t->text(), u"00000"_s);
    t->setText(u"12"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    findControl<QPushButton>(&ayuda, u"Command1"_s)->click();
    EXPECT_EQ(ui::ListView::key(ayuda.lista()->selectedRow()), u"123"_s);
}

TEST_F(Ayudas, MemberPickGoesToThePigeonRecordWindow) {
    pal().execute(u"insert into socios (slicencia, snombre) values ('55', 'Ana')"_s);
    Llamador palomas(QString(core::ventanas::palomas), {u"Text1"_s, u"Text2"_s});
    llamar(palomas, u"Text2"_s);
    state().AyudaSocio = true;
    lookups::ASocio1 ayuda(state());
    ayuda.show();
    EXPECT_FALSE(state().menus.isEnabled(u"m1salir"_s));
    elegirFila(ayuda, 0);
    EXPECT_EQ(palomas.texto(u"Text2"_s), u"55"_s);
    EXPECT_FALSE(state().AyudaSocio);
    EXPECT_TRUE(state().menus.isEnabled(u"m1salir"_s));
}

TEST_F(Ayudas, RaceCodeIsWrittenTrimmedOrWholeAsTheCallerWants) {
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha) values (' C1 ', 'x', ?)"_s,
                  {QDate(2019, 5, 12)});
    for (const auto& [nombre, esperado] :
         {std::pair{QString(core::ventanas::MclasF), u"C1"_s},
          std::pair{QString(core::ventanas::RColUni), u" C1 "_s}}) {
        Llamador llamador(nombre, {u"Text1"_s, u"Text3"_s});
        const QString caja = nombre == QString(core::ventanas::MclasF) ? u"Text1"_s : u"Text3"_s;
        llamar(llamador, caja);
        lookups::AConcurso1 ayuda(state());
        ayuda.show();
        findControl<QRadioButton>(&ayuda, u"Option2"_s)->setFocus(); // date order keeps blanks
        elegirFila(ayuda, 0);
        EXPECT_EQ(llamador.texto(caja), esperado) << nombre.toStdString();
    }
}

TEST_F(Ayudas, RaceDateSearchFindsTheRaceOfThatDay) {
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha) values "
                  u"('A', 'x', ?), ('B', 'y', ?)"_s,
                  {QDate(2019, 4, 1), QDate(2019, 5, 12)});
    state().FormOrigen = u"Nadie"_s;
    lookups::AConcurso1 ayuda(state());
    ayuda.show();
    findControl<QRadioButton>(&ayuda, u"Option2"_s)->setFocus();
    abrirBusqueda(ayuda, u"so9"_s);
    auto* t = findControl<QLineEdit>(&ayuda, u"Text1"_s);
    EXPECT_EQ(t->text(), u"  /  /    "_s);
    for (const QString& tecleado : {u"12/05/2019"_s, u"12/05/19"_s, u"12052019"_s, u"120519"_s}) {
        ayuda.lista()->selectRow(ayuda.lista()->row(0));
        abrirBusqueda(ayuda, u"so9"_s);
        t->setText(tecleado);
        findControl<QPushButton>(&ayuda, u"Command1"_s)->click();
        EXPECT_EQ(ui::ListView::key(ayuda.lista()->selectedRow()), u"B"_s)
            << tecleado.toStdString();
        EXPECT_EQ(state().TextoBuscado, u"12/05/19"_s);
        EXPECT_FALSE(findControl<QWidget>(&ayuda, u"Frame1"_s)->isVisible());
    }
    abrirBusqueda(ayuda, u"so9"_s);
    t->setText(u"1/5/19"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s);
    findControl<QPushButton>(&ayuda, u"Command1"_s)->click();
}

struct CasoOrden {
    std::function<std::unique_ptr<lookups::ListaAyuda>(ProgramState&)> abrir;
    QStringList primera, segunda; // keys in the first and the second order
    bool seleccionaPrimera;       // the fill selects the first row (the races' does not)
};

TEST_F(Ayudas, AnOrderOptionTakingTheFocusRefillsTheListInItsOrder) {
    configurar(false); // every lookup opens in its second order
    pal().execute(u"insert into club (ccodigo, cnombre) values ('10', 'Alfa'), ('2', 'Zeta')"_s);
    pal().execute(u"insert into socios (slicencia, snombre) values ('10', 'Ana'), ('9', 'Zoe')"_s);
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha) values "
                  u"('A', 'x', ?), ('B', 'y', ?)"_s,
                  {QDate(2019, 6, 1), QDate(2019, 5, 1)});
    const CasoOrden casos[] = {
        {[](ProgramState& s) { return std::make_unique<lookups::AyuClub1>(s); },
         {u"2"_s, u"10"_s},
         {u"10"_s, u"2"_s},
         true},
        {[](ProgramState& s) { return std::make_unique<lookups::ASocio1>(s); },
         {u"9"_s, u"10"_s},
         {u"10"_s, u"9"_s},
         true},
        {[](ProgramState& s) { return std::make_unique<lookups::AConcurso1>(s); },
         {u"A"_s, u"B"_s},
         {u"B"_s, u"A"_s},
         false},
    };
    for (const CasoOrden& c : casos) {
        auto ayuda = c.abrir(state());
        ayuda->show();
        QApplication::setActiveWindow(ayuda.get());
        SCOPED_TRACE(ayuda->objectName().toStdString());
        EXPECT_EQ(claves(*ayuda), c.segunda);
        findControl<QRadioButton>(ayuda.get(), u"Option1"_s)->setFocus();
        EXPECT_TRUE(findControl<QRadioButton>(ayuda.get(), u"Option1"_s)->isChecked());
        EXPECT_EQ(claves(*ayuda), c.primera);
        if (c.seleccionaPrimera) {
            EXPECT_EQ(ayuda->lista()->selectedRow(), ayuda->lista()->row(0));
        }
        EXPECT_TRUE(ayuda->lista()->hasFocus());
        findControl<QRadioButton>(ayuda.get(), u"Option2"_s)->setFocus();
        EXPECT_EQ(claves(*ayuda), c.segunda);
    }
}

TEST_F(Ayudas, OpeningInCodeOrderStoresEveryClubsCountsAsShown) {
    pal().execute(u"insert into club (ccodigo, cnombre, csocio, anillas) values "
                  u"('2', 'Dos', 9, 9), ('10', 'Diez', 9, 9)"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('1', '2'), ('2', '2')"_s);
    pal().execute(u"insert into aniclub (club, cantidad) values ('2', 100), ('2', 50)"_s);
    configurar(true);
    lookups::AyuClub1 ayuda(state());
    ASSERT_EQ(claves(ayuda), (QStringList{u"2"_s, u"10"_s}));
    EXPECT_EQ(ayuda.lista()->row(0)->text(5), u"150"_s);
    EXPECT_EQ(ayuda.lista()->row(0)->text(7), u"2"_s);
    EXPECT_EQ(ayuda.lista()->row(1)->text(7), u"0"_s);
    auto rs = pal().openRecordset(u"select ccodigo, csocio, anillas from club order by cnombre"_s);
    EXPECT_EQ(rs.number(u"csocio"_s), 0); // Diez: counts rewritten even when nothing counts
    EXPECT_EQ(rs.number(u"anillas"_s), 0);
    rs.moveNext();
    EXPECT_EQ(rs.number(u"csocio"_s), 2);
    EXPECT_EQ(rs.number(u"anillas"_s), 150);
}

TEST_F(Ayudas, TheClubChoiceNarrowsTheMemberListFromTwoClubsOn) {
    pal().execute(u"insert into socios (slicencia, snombre, sclub) values "
                  u"('1', 'Ana', '01'), ('2', 'Bea', '02')"_s);
    auto abrir = [this] {
        state().rsClub = pal().openRecordset(u"select * from club order by ccodigo"_s);
        auto a = std::make_unique<lookups::ASocio1>(state());
        a->show();
        QApplication::setActiveWindow(a.get());
        return a;
    };
    auto elegirClub = [](lookups::ASocio1& a, int i) {
        auto* combo = findControl<QComboBox>(&a, u"Combo1"_s);
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    };
    {
        auto a = abrir(); // no clubs: no club choice, every member
        EXPECT_FALSE(findControl<QWidget>(a.get(), u"Frame4"_s)->isVisible());
        EXPECT_EQ(a->lista()->rowCount(), 2);
    }
    pal().execute(u"insert into club (ccodigo, cnombre) values ('01', 'Uno')"_s);
    {
        auto a = abrir(); // one club: choosing it still lists every member
        EXPECT_TRUE(findControl<QWidget>(a.get(), u"Frame4"_s)->isVisible());
        EXPECT_EQ(findControl<QComboBox>(a.get(), u"Combo1"_s)->count(), 2);
        elegirClub(*a, 1);
        EXPECT_EQ(a->lista()->rowCount(), 2);
    }
    pal().execute(u"insert into club (ccodigo, cnombre) values ('02', 'Dos'), ('03', 'Tres')"_s);
    auto a = abrir();
    auto* combo = findControl<QComboBox>(a.get(), u"Combo1"_s);
    ASSERT_EQ(combo->itemText(2), u"02  Dos"_s);
    elegirClub(*a, 2);
    EXPECT_EQ(claves(*a), QStringList{u"2"_s});
    EXPECT_TRUE(a->lista()->hasFocus());
    elegirClub(*a, 3); // a club without members: the list stays, picks do nothing
    EXPECT_EQ(claves(*a), QStringList{u"2"_s});
    teclaEnLista(*a, Qt::Key_5, Qt::ControlModifier);
    EXPECT_FALSE(findControl<QWidget>(a.get(), u"Frame1"_s)->isVisible());
    state().FormOrigen = QString(core::ventanas::Listado);
    Llamador listado(QString(core::ventanas::Listado), {u"Text5"_s});
    windows().track(&listado.w);
    teclaEnLista(*a, Qt::Key_Return);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(listado.texto(u"Text5"_s), QString());
    abrirBusqueda(*a, u"soc9"_s); // "Buscar" opens the search all the same
    EXPECT_TRUE(findControl<QWidget>(a.get(), u"Frame1"_s)->isVisible());
}

TEST_F(Ayudas, MemberSearchesMissWhatTheListDoesNotHold) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('01', 'Uno'), ('02', 'Dos')"_s);
    pal().execute(u"insert into socios (slicencia, snombre, sclub) values "
                  u"('1', 'Ana', '01'), ('2', 'Bea', '02')"_s);
    configurar(false); // name order
    state().rsClub = pal().openRecordset(u"select * from club order by ccodigo"_s);
    lookups::ASocio1 ayuda(state());
    ayuda.show();
    auto* combo = findControl<QComboBox>(&ayuda, u"Combo1"_s);
    combo->setCurrentIndex(2); // "02  Dos"
    emit combo->activated(2);
    auto* t = findControl<QLineEdit>(&ayuda, u"Text1"_s);
    auto* aceptar = findControl<QPushButton>(&ayuda, u"Command1"_s);
    abrirBusqueda(ayuda, u"soc9"_s);
    EXPECT_EQ(t->text(), QString(50, u' '));
    t->setText(u"ana"_s); // a member of the other club
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    aceptar->click();
    EXPECT_TRUE(findControl<QWidget>(&ayuda, u"Frame1"_s)->isVisible());
    t->setText(u"  be"_s);
    aceptar->click();
    EXPECT_EQ(ui::ListView::key(ayuda.lista()->selectedRow()), u"2"_s);
    EXPECT_EQ(state().TextoBuscado, u"Bea"_s);
    EXPECT_FALSE(findControl<QWidget>(&ayuda, u"Frame1"_s)->isVisible());

    findControl<QRadioButton>(&ayuda, u"Option1"_s)->setFocus(); // licence order
    abrirBusqueda(ayuda, u"soc9"_s);
    t->setText(QString(10, u' ') + u"2"_s); // typed after the box's blanks
    dialogs().expectMessage(u"No se ha encontrado"_s);
    aceptar->click();
    EXPECT_EQ(ui::ListView::key(ayuda.lista()->selectedRow()), u"2"_s);
}

struct CasoTeclas {
    std::function<std::unique_ptr<lookups::ListaAyuda>(ProgramState&)> abrir;
    bool escapeCierra;
    QString estadoAlSalir; // the status text after Ctrl+9 (the member lookup's own)
};

TEST_F(Ayudas, EscapeAndCtrlNineCloseTheLookupsAsEachOneSays) {
    const CasoTeclas casos[] = {
        {[](ProgramState& s) { return std::make_unique<lookups::AyuClub1>(s); }, true, {}},
        {[](ProgramState& s) { return std::make_unique<lookups::ASocio1>(s); }, true,
         u"Federación Colombófila Kordiana"_s},
        {[](ProgramState& s) { return std::make_unique<lookups::AConcurso1>(s); }, false, {}},
    };
    for (const CasoTeclas& c : casos) {
        status().show(QString());
        auto ayuda = c.abrir(state());
        ayuda->show();
        SCOPED_TRACE(ayuda->objectName().toStdString());
        teclaEnLista(*ayuda, Qt::Key_Escape);
        EXPECT_EQ(ayuda->isVisible(), !c.escapeCierra);
        EXPECT_TRUE(state().menus.isEnabled(u"m1socio"_s));
        ayuda->show();
        teclaEnLista(*ayuda, Qt::Key_9, Qt::ControlModifier);
        EXPECT_FALSE(ayuda->isVisible());
        EXPECT_EQ(status().text(), c.estadoAlSalir);
    }
}

TEST_F(Ayudas, AnEmptyClubTableGivesNoSearchAndNoPick) {
    Llamador socios(QString(core::ventanas::Socios), {u"Text2"_s});
    llamar(socios, u"Text2"_s);
    lookups::AyuClub1 ayuda(state());
    ayuda.show();
    EXPECT_EQ(ayuda.lista()->rowCount(), 0);
    abrirBusqueda(ayuda, u"so9"_s);
    EXPECT_FALSE(findControl<QWidget>(&ayuda, u"Frame1"_s)->isVisible());
    teclaEnLista(ayuda, Qt::Key_Return);
    EXPECT_TRUE(ayuda.isVisible());
}

TEST_F(Ayudas, TheSearchBoxKeepsItsTextWhileAMessageHasTheFocus) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('7', 'Siete')"_s);
    configurar(true);
    lookups::AyuClub1 ayuda(state());
    ayuda.show();
    abrirBusqueda(ayuda, u"so9"_s);
    auto* t = findControl<QLineEdit>(&ayuda, u"Text1"_s);
    t->setText(u"77"_s);
    QFocusEvent dentro(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(t, &dentro);
    EXPECT_EQ(t->text(), u"77"_s);
}

TEST_F(Ayudas, ARaceCodeTypedInLowerCaseFindsTheRace) {
    pal().execute(u"insert into concurso (cocodigo, conombre, cofecha) values "
                  u"('A1', 'x', ?), ('B2', 'y', ?)"_s,
                  {QDate(2019, 4, 1), QDate(2019, 5, 12)});
    configurar(true);
    lookups::AConcurso1 ayuda(state());
    ayuda.show();
    abrirBusqueda(ayuda, u"so9"_s);
    auto* t = findControl<QLineEdit>(&ayuda, u"Text1"_s);
    EXPECT_EQ(t->text(), QString(6, u' '));
    t->setText(u" b2 "_s);
    findControl<QPushButton>(&ayuda, u"Command1"_s)->click();
    EXPECT_EQ(ui::ListView::key(ayuda.lista()->selectedRow()), u"B2"_s);
}

} // namespace
