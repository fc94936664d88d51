#include "races/clubclass/lisclaclub.h"

#include "platform/ui/ListView.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;
using clasifclub::lisclaclub;
using testenv::findControl;

namespace {

class VentanaClub : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), confnosist text(50), "
                                 u"conftipo yesno, confutm yesno)"_s);
        configurar(u"2014"_s);
        pal().execute(u"update concurso set conombre = 'Vuelta', cotipo = 'Velocidad', "
                      u"copalomas = 20, coclubreales = 2, cofecha = '2014-05-04', "
                      u"cociento = 25"_s);
        insertar(u"club"_s,
                 {{u"ccodigo"_s, u"0001"_s}, {u"cnombre"_s, u"CLUB UNO"_s}, {u"czona"_s, u"3"_s}});
        insertar(u"palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pcpaloma"_s, 10},
                                {u"pcnsocio"_s, 2}});
        insertar(u"socios"_s,
                 {{u"slicencia"_s, u"1"_s}, {u"snombre"_s, u"ana"_s}, {u"grupon"_s, u"B"_s}});
        for (int i = 0; i < 4; ++i) {
            fila({{u"anilla"_s, u"26-10%1"_s.arg(i)},
                  {u"socio"_s, u"1"_s},
                  {u"club"_s, u"0001"_s},
                  {u"comprobacion"_s, u"10:00:0%1"_s.arg(i)},
                  {u"dia"_s, u"1"_s},
                  {u"velocidad"_s, 1400 - 10 * i},
                  {u"distancia"_s, 150000},
                  {u"nasofe"_s, u"N"_s},
                  {u"grupon"_s, u"3B"_s}});
        }
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    void configurar(const QString& ano) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(
            u"insert into config values (?, 'Federación Ustrava', true, true)"_s, {ano});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    lisclaclub& abrir(const QString& codigo = u"C1"_s, const QString& club = u"0001"_s) {
        w_ = std::make_unique<lisclaclub>(state(), codigo, club);
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    QString texto(const QString& n) { return findControl<QLineEdit>(w_.get(), n)->text(); }
    QPushButton* boton(const QString& n) { return findControl<QPushButton>(w_.get(), n); }
    QString ultimaColumna() {
        auto* l = w_->lista();
        return l->headerItem()->text(l->columnCount() - 1);
    }
    std::unique_ptr<lisclaclub> w_;
};

TEST_F(VentanaClub, LoadsHeaderAndListFromItsTick) {
    auto& w = abrir();
    EXPECT_TRUE(w.temporizadorActivo());
    EXPECT_TRUE(findControl<QGroupBox>(&w, u"Frame3"_s)->isVisible());
    EXPECT_EQ(w.lista()->columnCount(), 13);
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"OG"_s);
    EXPECT_EQ(ultimaColumna(), u"Puntos"_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label2"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(findControl<QLabel>(&w, u"Label15"_s)->text(), u"VELOCIDAD"_s);
    w.Timer1_Timer();
    EXPECT_FALSE(w.temporizadorActivo());
    EXPECT_EQ(findControl<QLabel>(&w, u"Label18"_s)->text(), u"Nacional"_s);
    EXPECT_EQ(texto(u"Text5"_s), u"10"_s);
    EXPECT_EQ(texto(u"Text11"_s), u"3"_s); // 30 % of 10
    EXPECT_EQ(texto(u"Text12"_s), u"CLUB UNO"_s);
    EXPECT_EQ(w.lista()->rowCount(), 3);
    EXPECT_EQ(w.lista()->row(0)->text(12), u"1000,00"_s);

    // "Coef": the columns again and the coefficients.
    findControl<QRadioButton>(&w, u"Option2"_s)->click();
    EXPECT_EQ(ultimaColumna(), u"Coef"_s);
    EXPECT_EQ(w.lista()->row(0)->text(12), u"0,6667"_s); // 1000 / (150000 * 10 / 1000)
    EXPECT_EQ(w.lista()->rowCount(), 3);
}

TEST_F(VentanaClub, SeasonTwoThousandThirteenAndOtherKinds) {
    configurar(u"2013"_s);
    pal().execute(u"update coldeta set nasofe = 'S'"_s);
    auto& w = abrir();
    EXPECT_FALSE(findControl<QGroupBox>(&w, u"Frame3"_s)->isVisible());
    EXPECT_EQ(w.lista()->columnCount(), 14); // by the first arrival's kind
    EXPECT_EQ(w.lista()->headerItem()->text(0), u"NG"_s);
    EXPECT_EQ(ultimaColumna(), u"Coef"_s);
}

TEST_F(VentanaClub, NoPigeonsNoArrivalsNoRace) {
    pal().execute(u"update concurso set copalomas = 0"_s);
    dialogs().expectMessage(u" El Numero de Palomas enviadas es 0"_s).title(u"Aviso"_s);
    auto& w = abrir();
    EXPECT_FALSE(w.temporizadorActivo());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_FALSE(boton(u"Command3"_s)->isEnabled());
    EXPECT_EQ(texto(u"Text1"_s), QString());

    // No clocked row: the race's kind chooses the layout, nothing to search.
    pal().execute(u"update concurso set copalomas = 20, conasofe = 'S'"_s);
    pal().execute(u"update coldeta set comprobacion = ''"_s);
    abrir();
    EXPECT_FALSE(boton(u"Command3"_s)->isEnabled());
    EXPECT_EQ(w_->lista()->columnCount(), 14);
    w_->Timer1_Timer();
    EXPECT_EQ(w_->lista()->rowCount(), 0);

    // A code that names no race: empty header, no list, both buttons off.
    abrir(u"NADA"_s, {});
    EXPECT_FALSE(w_->temporizadorActivo());
    EXPECT_FALSE(boton(u"Command2"_s)->isEnabled());
    EXPECT_EQ(findControl<QLabel>(w_.get(), u"Label2"_s)->text(), QString());
}

TEST_F(VentanaClub, RingSearch) {
    auto& w = abrir();
    w.Timer1_Timer();
    auto buscar = [&](const QString& anilla) {
        windows().expectWindow(u"BuscaA"_s, [anilla](QWidget* d) {
            findControl<QLineEdit>(d, u"Text1"_s)->setText(anilla);
            findControl<QPushButton>(d, u"Command1"_s)->click();
        });
        boton(u"Command3"_s)->click();
    };
    buscar(u"26-101"_s);
    EXPECT_EQ(w.lista()->indexOfTopLevelItem(w.lista()->selectedRow()), 1);
    dialogs().expectMessage(u"No se ha encontrado"_s);
    buscar(u"26-999"_s);
    EXPECT_EQ(w.lista()->indexOfTopLevelItem(w.lista()->selectedRow()), 1);
}

} // namespace
