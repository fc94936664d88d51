/*
 * Drives the distance listing window through its real widgets against a small season database,
 * then compares the boxes, the list rows and the report table with worked values. The same window
 * works in two modes, set by confutm: on UTM it measures lofts on a flat grid, off UTM it works in
 * degrees. The release point comes either from a stored race (Option1) or from typed boxes
 * (Option2), and an option has to be chosen before a calculation does anything. The fixture opens
 * the season first, and each test opens the window after its own changes to the data.
 */
#include "listings/distances/ListDist.h"

#include "common/coordinates/UtmAGeograficas.h"
#include "core/ProgramState.h"
#include "listings/distances/DistanciasSocios.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Numbers.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// Race C1 "Madrid" at 700/900 in zone 30, 40 30 36 N and 3 41 15 W; club 1
// (UNO, zone A) and club 3 without members; members by licence 2 (no club
// found, no northing), 9 (zone 31, no degrees) and 10 (zone 30, 40 30 36 and
// -3 -41 -15).
class Distancias : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.reports = &impresos_;
        state().CodRegion = u"Zir"_s;
        // The season has to be open before the inserts below, which go through state().dbPal.
        abrirTemporada(state(), datos());
        prepararInforme(programFolder(), datos());
        trabajar(true);
        pal().execute(u"insert into concurso (cocodigo, conombre, coordenada, coabcisa, cohuso, "
                      u"latcg, latcm, latcs, latcns, longcg, loncm, loncs, loncew) values "
                      u"('C1', 'Madrid', 700, 900, '30', '40', '30', '36', 'N', '3', '41', '15', "
                      u"'W')"_s);
        pal().execute(u"insert into club (ccodigo, cnombre, cnombrea, czona) values "
                      u"('1', 'Club Uno', 'UNO', 'A'), ('3', 'Club Tres', 'TRES', 'B')"_s);
        // Licences are text and go in as 10, 9, 2. The lists are expected as 2, 9, 10, an order
        // that neither insertion nor text sorting would give (text puts 10 first).
        pal().execute(
            u"insert into socios (slicencia, snombre, sclub, sordenada, sabcisa, shuso, latg, "
            u"latm, lats, longg, lonm, lons) values "
            u"('10', ' ana ', '1', 400, 500, '30', '40', '30', '36', '-3', '-41', '-15'), "
            u"('9', 'bea', '1', 401.5, 500, '31', null, null, null, null, null, null), "
            u"('2', 'cid', '9', 0, 500, null, '', '', '', '', '', '')"_s);
        // Opened after the club rows exist, in code order, so entry 1 of Combo1 is club 1 and
        // entry 2 is club 3. Tests pick clubs by those positions.
        state().rsClub = pal().openRecordset(u"select * from club order by ccodigo"_s);
    }
    void TearDown() override {
        // The window goes first because it works on the fixture's state and doubles. The drained
        // checks then fail the test if an announced message or window never came.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // confutm: true, false or never set.
    void trabajar(const QVariant& utm) {
        campeonato_test::configurar(state(), datos(), campeonato_test::kKordia);
        state().dbConfig.execute(u"update config set confutm = ?"_s, {utm});
        // The recordset is opened again after the update so that rsConfig holds the new value.
        // Tests also call this with the window already open, and the next lookup or calculation
        // follows the new mode: for race C1, Text3 goes from 700,00 to 40,51.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    db::Database& pal() { return state().dbPal; }
    distancias::ListDist& abrir() {
        w_ = std::make_unique<distancias::ListDist>(state());
        w_->show();
        // Boxes take focus and react to keys, so the window is made the active one before a test
        // types into it.
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(w_.get(), n); }
    QString texto(const QString& n) { return caja(n)->text(); }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(w_.get(), n); }
    ui::ListView* lista() { return findControl<ui::ListView>(w_.get(), u"ListView1"_s); }
    void opcion(const QString& n) { findControl<QRadioButton>(w_.get(), n)->click(); }
    // Types into a box and leaves it with Enter.
    void teclear(const QString& n, const QString& t) {
        caja(n)->setFocus();
        caja(n)->setText(t);
        QTest::keyClick(caja(n), Qt::Key_Return);
    }
    QStringList boxes(std::initializer_list<const char16_t*> nombres) {
        QStringList r;
        for (const char16_t* n : nombres) {
            r << texto(QString::fromUtf16(n));
        }
        return r;
    }
    // A row number past the end gives an empty list, so a missing row shows up as a failed
    // comparison and not as an access out of range.
    QStringList fila(int i) { return lista()->rowTexts().value(i); }
    // Reads one column of the report table, one entry per printed row. A database null comes back
    // as the text "<null>".
    QStringList socio(const QString& campo) {
        return columnaInforme(state().dbInforme, u"socio"_s, campo);
    }
    InformesVistos impresos_;
    std::unique_ptr<distancias::ListDist> w_;
};

TEST_F(Distancias, ARaceFillsItsBoxesInTheWorkingsCoordinates) {
    abrir();
    EXPECT_EQ(findControl<QComboBox>(w_.get(), u"Combo1"_s)->itemText(1), u"1 Club Uno"_s);
    // Neither option: neither calculation does anything.
    boton(u"Command2"_s)->click();
    boton(u"Command4"_s)->click();
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(boton(u"Command3"_s)->isEnabled());

    opcion(u"Option1"_s);
    // The leading blank is deliberate: " C1" still has to find race C1.
    teclear(u"Text1"_s, u" C1"_s);
    EXPECT_EQ(boxes({u"Text2", u"Text3", u"Text4", u"Text5"}),
              (QStringList{u"Madrid"_s, u"700,00"_s, u"900,00"_s, u"30"_s}));
    // The expected degrees come from the same converter the program has, so this checks which box
    // receives which part, not the accuracy of the conversion.
    const coords::PosicionGms p = coords::UtmAGeograficas(700, 900);
    EXPECT_EQ(
        boxes({u"Text10", u"Text11", u"Text12", u"Text16", u"Text13", u"Text14", u"Text15",
               u"Text17"}),
        (QStringList{p.latitud.grados, p.latitud.minutos, p.latitud.segundos, u"N"_s,
                     p.longitud.grados, p.longitud.minutos, p.longitud.segundos, p.letraLongitud}));
    EXPECT_FALSE(findControl<QWidget>(w_.get(), u"Frame5"_s)->isEnabled());

    // A code no race has leaves no earlier race's point behind.
    dialogs().expectMessage(u"Concurso Inexistente"_s).title(u"Aviso"_s);
    teclear(u"Text1"_s, u"C9"_s);
    EXPECT_EQ(boxes({u"Text2", u"Text3", u"Text10", u"Text16", u"Text17"}),
              (QStringList{QString(), QString(), QString(), u"N"_s, u"W"_s}));

    trabajar(false);
    teclear(u"Text1"_s, u"C1"_s);
    // Off UTM the boxes hold decimal degrees: 40 + 30/60 + 36/3600 = 40.51 and 3 + 41/60 + 15/3600
    // = 3.6875. The longitude is still positive here although the letter is W; the sign is put on
    // when Text17 is left with Enter.
    EXPECT_EQ(boxes({u"Text3", u"Text4", u"Text5", u"Text10", u"Text11", u"Text12", u"Text16",
                     u"Text13", u"Text17"}),
              (QStringList{u"40,51"_s, u"3,6875"_s, QString(), u"40"_s, u"30"_s, u"36"_s, u"N"_s,
                           u"3"_s, u"W"_s}));

    trabajar(QVariant());
    // Cleared beforehand so that an empty box afterwards proves the lookup wrote nothing there.
    // With confutm null the race's name is still shown.
    caja(u"Text3"_s)->clear();
    teclear(u"Text1"_s, u"C1"_s);
    EXPECT_EQ(texto(u"Text2"_s), u"Madrid"_s);
    EXPECT_EQ(texto(u"Text3"_s), QString());
}

TEST_F(Distancias, WestSignsPositivePartsOnceAndAnEmptyHemisphereIsSouth) {
    trabajar(false);
    abrir();
    opcion(u"Option1"_s);
    caja(u"Text13"_s)->setText(u"3"_s);
    caja(u"Text14"_s)->setText(u"41"_s);
    caja(u"Text15"_s)->setText(u"15"_s);
    // The second pass meets parts that are already negative. Flipping the sign each time would
    // bring 3 back, so -3 after both passes shows the sign is applied once, and that a small w
    // counts as W.
    for (int vez = 0; vez < 2; ++vez) {
        teclear(u"Text17"_s, vez == 0 ? u"w"_s : u"W"_s);
        EXPECT_EQ(boxes({u"Text13", u"Text14", u"Text15"}),
                  (QStringList{u"-3"_s, u"-41"_s, u"-15"_s}));
    }
    // E leaves the parts as they are: -3 and -15 keep their sign and 0 stays "0".
    caja(u"Text14"_s)->setText(u"0"_s);
    teclear(u"Text17"_s, u"E"_s);
    EXPECT_EQ(boxes({u"Text13", u"Text14", u"Text15"}), (QStringList{u"-3"_s, u"0"_s, u"-15"_s}));

    opcion(u"Option2"_s);
    EXPECT_FALSE(findControl<QWidget>(w_.get(), u"Frame8"_s)->isEnabled());
    for (const auto& [n, t] : {std::pair{u"Text18", u"40"},
                               {u"Text19", u"30"},
                               {u"Text20", u"36"},
                               {u"Text21", u"3"},
                               {u"Text22", u"41"},
                               {u"Text23", u"15"}}) {
        caja(QString::fromUtf16(n))->setText(QString::fromUtf16(t));
    }
    // Text24 is still empty here, and an empty hemisphere counts as south, hence -40,51. Setting
    // the boxes by code converts nothing; leaving Text25 with Enter does.
    teclear(u"Text25"_s, u"W"_s);
    EXPECT_EQ(boxes({u"Text6", u"Text7", u"Text21"}),
              (QStringList{u"-40,51"_s, u"-3,6875"_s, u"-3"_s}));
    caja(u"Text24"_s)->setText(u"N"_s);
    caja(u"Text20"_s)->setText(u"x"_s);
    dialogs().expectMessage(u"El valor de Segundos de la Ordenada no es un número"_s);
    teclear(u"Text25"_s, u"W"_s);
    // A refused part stops the conversion before the result is written, so the value from the
    // earlier pass is still there.
    EXPECT_EQ(texto(u"Text6"_s), u"-40,51"_s);
}

TEST_F(Distancias, CalcularMeasuresUtmLoftsByLicenceValue) {
    abrir();
    opcion(u"Option1"_s);
    teclear(u"Text1"_s, u"C1"_s);
    // Counts licence 9, whose loft is in zone 31 while the race is in zone 30. Its distance is
    // still measured.
    dialogs().expectMessage(u"Palomares en otro huso que el de la suelta: 1. Se han medido como "
                            u"si fueran del mismo huso."_s);
    boton(u"Command2"_s)->click();
    ASSERT_EQ(lista()->rowCount(), 3);
    // A loft without a northing is listed with distance 0, and is not measured from 0/500. A club
    // code with no club row gives a single blank for both name and zone.
    EXPECT_EQ(fila(0),
              (QStringList{u"2"_s, u"CID"_s, u" "_s, u" "_s, u"0"_s, u"500"_s, QString(), u"0"_s}));
    // From 700/900 to 401.5/500 the differences are 298.5 and 400, and the root of 249102.25 is
    // 499.1014. Licence 10, with 300 and 400, comes to exactly 500.
    EXPECT_EQ(fila(1), (QStringList{u"9"_s, u"BEA"_s, u"UNO"_s, u"A"_s, u"401,5"_s, u"500"_s,
                                    u"31"_s, u"499,101442594589"_s}));
    EXPECT_EQ(fila(2), (QStringList{u"10"_s, u"ANA"_s, u"UNO"_s, u"A"_s, u"400"_s, u"500"_s,
                                    u"30"_s, u"500"_s}));
    EXPECT_TRUE(boton(u"Command3"_s)->isEnabled());

    // A box that holds no number is refused by its name; the list stays.
    caja(u"Text4"_s)->setText(u"9OO"_s);
    dialogs().expectMessage(u"El valor de Abscisa no es un número"_s);
    boton(u"Command2"_s)->click();
    EXPECT_EQ(lista()->rowCount(), 3);

    // A club without members lists none and prints nothing.
    caja(u"Text4"_s)->setText(u"900,00"_s);
    findControl<QComboBox>(w_.get(), u"Combo1"_s)->setCurrentIndex(2);
    boton(u"Command2"_s)->click();
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(boton(u"Command3"_s)->isEnabled());
}

TEST_F(Distancias, GeographicWorkingListsPositionsWithoutDistance) {
    trabajar(false);
    abrir();
    opcion(u"Option1"_s);
    // The club can also be typed: the code is taken from the front of the text, and the extra
    // blanks do no harm. Club 1 leaves licences 9 and 10, so two rows.
    findControl<QComboBox>(w_.get(), u"Combo1"_s)->setEditText(u"1   UNO"_s);
    boton(u"Command2"_s)->click();
    ASSERT_EQ(lista()->rowCount(), 2);
    // Null degrees are listed as zeros. With Option1 the positions carry six decimals; with
    // Option2, further down, the same loft reads 40,51.
    EXPECT_EQ(fila(0).mid(4), (QStringList{u"0,000000"_s, u"0,000000"_s, u" "_s, u"0"_s}));
    EXPECT_EQ(fila(1).mid(4), (QStringList{u"40,510000"_s, u"-3,687500"_s, u" "_s, u"0"_s}));

    opcion(u"Option2"_s);
    for (const auto& [n, t] : {std::pair{u"Text18", u"40"},
                               {u"Text19", u"30"},
                               {u"Text20", u"36"},
                               {u"Text21", u"3"},
                               {u"Text22", u"41"},
                               {u"Text23", u"15"},
                               {u"Text24", u"N"},
                               {u"Text25", u"E"}}) {
        caja(QString::fromUtf16(n))->setText(QString::fromUtf16(t));
    }
    boton(u"Command2"_s)->click();
    // Command2 converts the typed degrees itself, without Text25 having been left with Enter. N
    // and E keep both values positive.
    EXPECT_EQ(boxes({u"Text6", u"Text7"}), (QStringList{u"40,51"_s, u"3,6875"_s}));
    EXPECT_EQ(fila(1).mid(4), (QStringList{u"40,51"_s, u"-3,6875"_s, u" "_s, u"0"_s}));

    // The second calculation measures the decimal degrees as a UTM grid.
    boton(u"Command4"_s)->click();
    EXPECT_EQ(
        fila(1).mid(4),
        (QStringList{u"400"_s, u"500"_s, u"30"_s,
                     vb::CStr(std::sqrt(std::pow(40.51 - 400, 2) + std::pow(3.6875 - 500, 2)))}));
}

TEST_F(Distancias, TheSecondCalculationsRaceModeGivesGreatCircleMetres) {
    // One degree along a meridian gives 111319.49 m, and half a circle 20037508.34 m, which is pi
    // times a radius of 6378137 m. Equal points must give exactly 0, where rounding in a
    // trigonometric formula could leave a remainder.
    EXPECT_NEAR(distancias::distanciaGranCirculo(40, 0, 41, 0), 111319.49, 0.01);
    EXPECT_EQ(distancias::distanciaGranCirculo(40.51, -3.6875, 40.51, -3.6875), 0);
    EXPECT_NEAR(distancias::distanciaGranCirculo(0, 0, 0, 180), 20037508.34, 0.01);
    pal().execute(u"update socios set latg = '41' where slicencia = '2'"_s);
    trabajar(false);
    abrir();
    opcion(u"Option1"_s);
    teclear(u"Text1"_s, u"C1"_s);
    // The race lookup leaves the longitude parts positive. Leaving Text17 with W makes them
    // negative, so the race stands at -3.6875 and coincides with the loft of licence 10.
    teclear(u"Text17"_s, u"W"_s);
    boton(u"Command4"_s)->click();
    // From the race's own point: 41 degrees north under it, none without degrees.
    EXPECT_EQ(fila(0).mid(4),
              (QStringList{u"41,000000"_s, u"0,000000"_s, u" "_s,
                           vb::CStr(distancias::distanciaGranCirculo(40.51, -3.6875, 41, 0))}));
    // The two zeros have different causes: licence 9 has no degrees to measure from, while licence
    // 10 lies on the race's own point.
    EXPECT_EQ(fila(1).value(7), u"0"_s);
    EXPECT_EQ(fila(2).value(7), u"0"_s);
}

TEST_F(Distancias, ThePrintNamesThePointTheListWasCalculatedFor) {
    pal().execute(u"update socios set sordenada = 4123456.78 where slicencia = '2'"_s);
    state().dbInforme = db::Database::open(datos() + u"Informe.mdb"_s);
    // A row left over from an earlier print. It must be gone afterwards, so the columns below have
    // exactly three entries.
    state().dbInforme.execute(u"insert into socio (licen, socio) values ('old', 'Otro')"_s);
    abrir();
    opcion(u"Option1"_s);
    teclear(u"Text1"_s, u"C1"_s);
    // Licence 2 now has a northing but still no zone, and the count stays at 1: a missing zone is
    // not taken for a different one.
    dialogs().expectMessage(u"Palomares en otro huso que el de la suelta: 1. Se han medido como "
                            u"si fueran del mismo huso."_s);
    boton(u"Command2"_s)->click();
    // The option and the typed name change after the calculation. The print must still say Madrid,
    // because it describes the list as it was calculated.
    opcion(u"Option2"_s);
    caja(u"Text9"_s)->setText(u"Otro sitio"_s);
    boton(u"Command3"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(impresos_.vistos[0].windowTitle, u"Informe generado: - distsocio"_s);
    EXPECT_EQ(socio(u"licreg"_s), (QStringList{u"2"_s, u"9"_s, u"10"_s}));
    EXPECT_EQ(socio(u"fede"_s), QStringList(3, u"Lugar de Suelta :Madrid"_s));
    // The northing 4123456.78 is cut to 4123456,7 and not rounded, which would give ,8.
    EXPECT_EQ(socio(u"ordenada"_s), (QStringList{u"4123456,7"_s, u"401,5"_s, u"400"_s}));
    EXPECT_EQ(socio(u"dist"_s).value(1), u"499,101442594589"_s);
    EXPECT_EQ(socio(u"club"_s), (QStringList{u" "_s, u"UNO"_s, u"UNO"_s}));
    EXPECT_EQ(socio(u"ordenadac"_s), QStringList(3, u"700,00"_s));
    EXPECT_EQ(socio(u"husoc"_s), QStringList(3, u"30"_s));
    EXPECT_EQ(socio(u"licen"_s), QStringList(3, u"<null>"_s));
    EXPECT_EQ(lista()->selectedRow(), lista()->row(2));

    // Off UTM the zone printed is "0"; a typed point's name, trimmed.
    trabajar(false);
    caja(u"Text9"_s)->setText(u"  Ávila  "_s);
    for (const char16_t* n : {u"Text18", u"Text19", u"Text20", u"Text21", u"Text22", u"Text23"}) {
        caja(QString::fromUtf16(n))->setText(u"1"_s);
    }
    // A zone typed here must not reach the report while the program works off UTM.
    caja(u"Text8"_s)->setText(u"30"_s);
    boton(u"Command2"_s)->click();
    boton(u"Command3"_s)->click();
    EXPECT_EQ(socio(u"fede"_s), QStringList(3, u"Lugar de Suelta :Ávila"_s));
    EXPECT_EQ(socio(u"husoc"_s), QStringList(3, u"0"_s));
    EXPECT_EQ(socio(u"dist"_s), QStringList(3, u"0"_s));
}

TEST_F(Distancias, ASeasonWithoutRacesSaysSoAtEveryKey) {
    pal().execute(u"delete from concurso"_s);
    abrir();
    opcion(u"Option1"_s);
    dialogs().expectMessage(u"No Hay Concursos "_s).title(u"Aviso"_s);
    // The key is answered with the message and swallowed, so the box stays empty.
    QTest::keyClick(caja(u"Text1"_s), Qt::Key_A);
    EXPECT_EQ(texto(u"Text1"_s), QString());
}

} // namespace
