/*
 * Drives the race list window as a user would: it picks a kind and a zone, presses the accept
 * button, then reads the title and the rows back as text. The fixture first fills the zone and
 * race tables, then builds and shows the window over the same program state the tests use. Nothing
 * is listed until the button is pressed, so a test sets its controls first and calls aceptar()
 * before it reads rows.
 */
#include "listings/races/Lisconc.h"

#include "core/ProgramState.h"
#include "platform/ui/ListView.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using namespace campeonato_test;
using testenv::findControl;

namespace {

// National races 41, 42 and 5; a regional race R1 of young birds; zones 4 and 5.
class PlanVuelo : public testenv::ProgramTest {
protected:
    // The zones go in before the window is built, because the combo is read as soon as it is
    // shown: "Todas" plus two zones makes its count of 3. Zones and races are inserted out of
    // order, so the order seen on screen cannot come from the inserts.
    void SetUp() override {
        abrirTemporada(state(), datos());
        configurar(state(), datos(), kKordia);
        state().dbComuzona = crearBase(u"comuzona.json"_s, datos() + u"comuzona.mdb"_s);
        state().dbComuzona.execute(
            u"insert into zona (codigo, nombre) values ('5', 'SORIA'), ('4', 'SEVILLA')"_s);
        state().dbPal.execute(
            u"insert into concurso (cocodigo, conombre, coprovincia, cofecha, coordenada, "
            u"coabcisa, cohuso, conasofe, coadujov) values "
            u"('5', 'CINCO', 'SORIA', '2026-05-02', 123.4, 123.456, '30', 'N', 'A'), "
            u"('42', 'CUARENTA', 'SEVILLA', '2026-05-01', 1, 2, '30', 'N', 'P'), "
            u"('41', 'CUARENTAYUNO', 'SEVILLA', '2026-04-01', 1, 2, '30', 'N', ''), "
            u"('R1', 'REGIONAL', 'TERUEL', '2026-06-01', 0, 0, '30', 'A', 'J')"_s);
        w_ = std::make_unique<listados::Lisconc>(state());
        w_->show();
    }
    template <class T> T* c(const QString& n) { return findControl<T>(w_.get(), n); }
    QString titulo() { return c<QLabel>(u"Label2"_s)->text(); }
    QList<QStringList> filas() { return c<ui::ListView>(u"ListView1"_s)->rowTexts(); }
    // The first column of each row, in list order. value(0) gives an empty string for a row
    // without columns instead of failing.
    QStringList codigos() {
        QStringList r;
        for (const QStringList& f : filas()) {
            r << f.value(0);
        }
        return r;
    }
    void aceptar() { c<QPushButton>(u"Command1"_s)->click(); }
    std::unique_ptr<listados::Lisconc> w_;
};

TEST_F(PlanVuelo, EveryRaceOfTheKindOrThoseOfTheProvince) {
    auto* combo = c<QComboBox>(u"Combo1"_s);
    EXPECT_EQ(titulo(), u"Provincias : - Todas"_s);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(1), u"4 SEVILLA"_s);
    EXPECT_TRUE(filas().isEmpty());
    EXPECT_FALSE(c<QPushButton>(u"Command2"_s)->isEnabled());

    aceptar();
    EXPECT_EQ(titulo(), u"Plan de Vuelo Nacional de la Provincia de - Todas"_s);
    // Codes sort as text, so "5" comes after "42".
    EXPECT_EQ(codigos(), (QStringList{u"41"_s, u"42"_s, u"5"_s}));
    EXPECT_EQ(filas().value(2),
              (QStringList{u"5"_s, u"CINCO"_s, u"SORIA"_s, u"02/05/2026"_s, u"123,40"_s,
                           u"123,46"_s, u"30"_s, u"Nacional ; Adulto"_s}));
    // Race 41 has an empty category, and the separator stays with nothing after it.
    EXPECT_EQ(filas().value(0).value(7), u"Nacional ; "_s);

    // A typed zone counts by its first character, whatever its name.
    combo->setEditText(u"41 OTRA"_s);
    aceptar();
    // The first character, 4, selects SEVILLA: 41 and 42 stay and 5, of SORIA, drops out.
    EXPECT_EQ(codigos(), (QStringList{u"41"_s, u"42"_s}));

    c<QRadioButton>(u"Option2"_s)->setChecked(true);
    combo->setCurrentIndex(0);
    aceptar();
    EXPECT_EQ(titulo(), u"Plan de Vuelo Regional de la Provincia de - Todas"_s);
    ASSERT_EQ(filas().size(), 1);
    EXPECT_EQ(filas().value(0).value(7), u"Regional ; Joven"_s);

    // A kind without races lists none under its title.
    c<QRadioButton>(u"Option3"_s)->setChecked(true);
    aceptar();
    EXPECT_EQ(titulo(), u"Plan de Vuelo Social de la Provincia de - Todas"_s);
    EXPECT_TRUE(filas().isEmpty());
}

TEST_F(PlanVuelo, OutsideKordiaNeverFills) {
    // The setting changes after the window was built for Kordia, so it has to be looked at when
    // the button is pressed. The opening title shows that the press did nothing.
    configurar(state(), datos(), kBrezalia);
    aceptar();
    EXPECT_EQ(titulo(), u"Provincias : - Todas"_s);
    EXPECT_TRUE(filas().isEmpty());
}

// The blanks around the titles are compared exactly, so trimming a header breaks this test.
TEST_F(PlanVuelo, HeadersKeepTheirBlanks) {
    auto* l = c<ui::ListView>(u"ListView1"_s);
    QStringList h;
    for (int i = 0; i < l->columnCount(); ++i) {
        h << l->headerItem()->text(i);
    }
    EXPECT_EQ(h,
              (QStringList{u"  Codigo"_s, u"Nombre"_s, u"Provincia"_s, u"Fecha       "_s,
                           u"Ordenada ( Y )  "_s, u"Abcisa ( X )    "_s, u"Huso"_s, u"Observ"_s}));
}

} // namespace
