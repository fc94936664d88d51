#include "common/lookups/Ayudas.h"
#include "common/lookups/NombresVentanas.h"
#include "platform/ui/ListView.h"
#include "tests/common/lookups/Temporada.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// A window that asks for a lookup: its name and its code boxes.
struct Llamador {
    QWidget w;
    Llamador(const QString& nombre, const QStringList& cajas) {
        w.setObjectName(nombre);
        auto* v = new QVBoxLayout(&w);
        for (const QString& c : cajas) {
            auto* e = new QLineEdit(&w);
            e->setObjectName(c);
            v->addWidget(e);
        }
        w.show();
    }
    QString texto(const QString& caja) { return w.findChild<QLineEdit*>(caja)->text(); }
};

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
    void llamar(Llamador& l, const QString& caja) {
        windows().track(&l.w);
        l.w.findChild<QLineEdit*>(caja)->setFocus();
        state().FormOrigen = l.w.objectName();
    }
};

TEST_F(Ayudas, ClubPickIsWrittenIntoTheCallersBoxAndTheFlagLowered) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('2', 'Dos'), ('10', 'Diez')"_s);
    Llamador socios(QString(ventanas::Socios), {u"Text2"_s});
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
    Llamador listado(QString(ventanas::Listado), {u"Text3"_s, u"Text5"_s});
    llamar(listado, u"Text5"_s);
    lookups::AyuClub1 ayuda(state());
    ayuda.show();
    elegirFila(ayuda, 0);
    EXPECT_EQ(listado.texto(u"Text5"_s), u"7"_s);
    EXPECT_EQ(listado.texto(u"Text3"_s), QString());
}

TEST_F(Ayudas, PickForAWindowThatIsNotOpenWritesNothingAndStaysOpen) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('7', 'Siete')"_s);
    state().FormOrigen = QString(ventanas::Socios); // stale: no such window open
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
    Llamador palomas(QString(ventanas::palomas), {u"Text1"_s, u"Text2"_s});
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
    for (const auto& [nombre, esperado] : {std::pair{QString(ventanas::MclasF), u"C1"_s},
                                           std::pair{QString(ventanas::RColUni), u" C1 "_s}}) {
        Llamador llamador(nombre, {u"Text1"_s, u"Text3"_s});
        const QString caja = nombre == QString(ventanas::MclasF) ? u"Text1"_s : u"Text3"_s;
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
    t->setText(u"12052019"_s);
    findControl<QPushButton>(&ayuda, u"Command1"_s)->click();
    EXPECT_EQ(ui::ListView::key(ayuda.lista()->selectedRow()), u"B"_s);
    abrirBusqueda(ayuda, u"so9"_s);
    t->setText(u"1/5/19"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s);
    findControl<QPushButton>(&ayuda, u"Command1"_s)->click();
}

} // namespace
