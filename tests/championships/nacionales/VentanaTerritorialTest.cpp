/*
 * Checks the championship by territorial teams, where the results of a team's members are added up
 * and staged for a summary and a revision print. CNTerri14 loads the team in its constructor and
 * computes from a timer once shown; CNTerri does both in its constructor. The team must be in
 * eterritorial before a window is built, and the staging table is shared, so each print replaces
 * the rows of the one before.
 */
#include "championships/nacionales/VentanaTerritorial.h"
#include "platform/db/Reader.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

class VentanaTerritorialTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana();
        state().dbConfig.execute(u"insert into config values ('2016', 'Federación')"_s);
        // Opened after the insert, so that the recordset already holds the season.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().CodRegion = u"Zir"_s;
        // Rows the last print left.
        state().campeonato.dbCampna.execute(u"insert into camptonac (socio) values ('viejo')"_s);
    }
    // Adds members in the order given, which the tests use to tell a sorted team from one in table
    // order. The national licence starts with T here, unlike the N that the later window shows, so
    // the prefix tells which source a window used.
    void equipo(const QStringList& licencias) {
        for (const QString& l : licencias) {
            state().dbPal.execute(
                u"insert into eterritorial (licencia, socio, licnac) values (?, ?, ?)"_s,
                {l, QString(u"Socio "_s + l), QString(u"T"_s + l)});
        }
    }
    // Copies the two report templates and selects the folder that the prints read from; any name
    // other than Nacionales14 selects Nacionales. QFile::copy does not overwrite, so a second call
    // for the same folder in one test would fail the assertion.
    void plantillas(const QString& carpeta) {
        const QString destino = programFolder() + u"/reportes/Comun/"_s + carpeta;
        QDir().mkpath(destino);
        for (const QString& n : {u"cnterri.rpt"_s, u"cnterrir.rpt"_s}) {
            ASSERT_TRUE(QFile::copy(testenv::sourceDir() + u"/resources/reportes/Comun/"_s +
                                        carpeta + u'/' + n,
                                    destino + u'/' + n));
        }
        state().campeonato.RutaInformesNacionales = carpeta == u"Nacionales14"_s
                                                        ? report::Folder::Nacionales14
                                                        : report::Folder::Nacionales;
    }
    static QString texto(QWidget* w, const QString& nombre) {
        return findControl<QLineEdit>(w, nombre)->text();
    }
    static QPushButton* boton(QWidget* w, const QString& nombre) {
        return findControl<QPushButton>(w, nombre);
    }
};

TEST_F(VentanaTerritorialTest, FromTwentyFourteenTheTeamIsComputedOnceTheWindowIsUp) {
    equipo({u"1002"_s, u"1001"_s, u"1003"_s});
    plantillas(u"Nacionales14"_s);
    auto w = std::make_unique<CNTerri14>(state());
    // Loaded: the team by licence, figures "0", the staged rows gone.
    EXPECT_FALSE(w->calculado());
    // The team was added as 1002, 1001, 1003, so finding 1001 first shows that the window sorts by
    // licence. The suffix of each control name is the member's place in that order.
    EXPECT_EQ(texto(w.get(), u"Text1_0"_s), u"1001"_s);
    EXPECT_EQ(texto(w.get(), u"Text5_0"_s), u"N1001"_s);
    EXPECT_EQ(texto(w.get(), u"Text3_0"_s), u"0"_s);
    EXPECT_FALSE(boton(w.get(), u"Command2"_s)->isEnabled());
    EXPECT_TRUE(staged(u"socio"_s).isEmpty());
    w->show();
    QTRY_VERIFY(w->calculado());
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame2"_s)->isVisible());
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label9"_s)->text(), u"Campeonato por Territoriales"_s);
    // 1002: three results; N01 of 2016 keys gruponF (23), best arrival 1250.
    EXPECT_EQ(texto(w.get(), u"Text3_1"_s), u"3"_s);
    EXPECT_EQ(texto(w.get(), u"Text6_1"_s), u"2840,40"_s);
    EXPECT_EQ(texto(w.get(), u"Text4_1"_s), u"0,5083"_s);
    // Three spaces in front of three characters make the six; this figure does not get the four
    // decimals of 0,5083.
    EXPECT_EQ(texto(w.get(), u"Text4_0"_s), u"   0,2"_s); // 0.1 + 0.1 padded to six
    // The team's total: 2 results of 1001, 3 of 1002 and 1 of 1003.
    EXPECT_EQ(texto(w.get(), u"Text11"_s), u"6"_s);
    EXPECT_EQ(texto(w.get(), u"Text22"_s), u"0,7500"_s);
    EXPECT_TRUE(boton(w.get(), u"Command7"_s)->isEnabled());
    // Five staged rows, the last two empty.
    EXPECT_EQ(staged(u"socio"_s),
              (QStringList{u"Socio 1001"_s, u"Socio 1002"_s, u"Socio 1003"_s, u""_s, u""_s}));
    // A place without a member has an empty name but a zero in its figures.
    EXPECT_EQ(staged(u"puntos"_s).last(), u"0"_s);

    // The revision stages its rows; the summary after it stages the five again.
    boton(w.get(), u"Command7"_s)->click();
    // One row per result, so as many as the team's total.
    EXPECT_EQ(staged(u"codigo"_s).size(), 6);
    boton(w.get(), u"Command2"_s)->click();
    // The six rows of the revision are gone; the summary does not add to them.
    EXPECT_EQ(staged(u"socio"_s).size(), 5);
    EXPECT_EQ(grabadora.docs.size(), 2u);

    // "Equipo" opens the team's window; nothing is computed again.
    windows().expectWindow(u"Epterrit"_s);
    boton(w.get(), u"Command6"_s)->click();
    windows().verifyDrained();
    EXPECT_EQ(texto(w.get(), u"Text11"_s), u"6"_s);
}

TEST_F(VentanaTerritorialTest, BeforeTwentyFourteenTheTableOrderAndOneRowPerMember) {
    equipo({u"1002"_s, u"1001"_s, u"1003"_s});
    // Never shown, yet computed on the next line, because this constructor does the whole work.
    CNTerri w(state());
    EXPECT_TRUE(w.calculado());
    // The first member added comes first, with the T licence from the team's own table; the later
    // window starts with 1001 and N1001.
    EXPECT_EQ(texto(&w, u"Text1_0"_s), u"1002"_s);
    EXPECT_EQ(texto(&w, u"Text5_0"_s), u"T1002"_s);
    EXPECT_EQ(texto(&w, u"Text3_0"_s), u"3"_s);
    EXPECT_EQ(texto(&w, u"Text11"_s), u"6"_s);
    // Three members, three rows: this window does not fill up to five.
    EXPECT_EQ(staged(u"socio"_s).size(), 3);
}

TEST_F(VentanaTerritorialTest, ATeamThatCountsNothingLeavesThePrintsDisabled) {
    // This licence has no results in the season, so the computation runs and adds up to nothing.
    equipo({u"7777"_s});
    CNTerri14 w(state());
    w.show();
    QTRY_VERIFY(w.calculado());
    EXPECT_EQ(texto(&w, u"Text11"_s), u"0"_s);
    EXPECT_FALSE(boton(&w, u"Command2"_s)->isEnabled());
    EXPECT_FALSE(boton(&w, u"Command7"_s)->isEnabled());

    // A season without race results is not computed at all.
    state().dbPal.execute(u"delete from coldeta"_s);
    CNTerri14 w2(state());
    w2.show();
    // The flag turns true here as well: it says that the timer has done its turn, not that there
    // are figures. With no results, not even the empty rows of a team are staged.
    QTRY_VERIFY(w2.calculado());
    EXPECT_TRUE(staged(u"socio"_s).isEmpty());
}

} // namespace
