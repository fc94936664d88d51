#include "masterdata/pigeons/listpalo.h"
#include "masterdata/pigeons/palsocio.h"
#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/masterdata/pigeons/Censo.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class Impresos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { vistos.append(d); }
    void print(const report::Document&) override {}
    QList<report::Document> vistos;
};

class ListpaloTest : public CensoTest {
protected:
    void SetUp() override {
        CensoTest::SetUp();
        state().services.reports = &impresos_;
        state().CodRegion = u"Zir"_s;
        state().FormOrigen = QString(core::ventanas::palsocio);
        club(u"C1"_s, u"Club Uno"_s);
        pal().execute(u"insert into socios (slicencia, snombre, licnac, licreg, sdni, sdomicilio, "
                      u"spoblacion, standen, liccon2) values ('1', 'Ana', 'N1', 'R1', 'D1', "
                      u"'C/ Mayor 5', 'Soria', 'Si', '2 '), ('2', 'Luis', 'N2', 'R2', 'D2', '', "
                      u"'', 'Si', '1'), ('3', 'Eva', 'N3', 'R3', 'D3', '', '', 'No', '')"_s);
        paloma(u"21-105"_s, u"1"_s, u"C1"_s, u"ESP"_s, u"1"_s);
        paloma(u"19-7"_s, u"1"_s, u"C1"_s, u"ESP"_s, u"Macho"_s);
        paloma(u"21-3"_s, u"1"_s, u"C1"_s, u"ESP"_s, u"Hembra"_s);
        paloma(u"20-9"_s, u"3"_s, u"C1"_s);
    }
    std::unique_ptr<pigeons::listpalo> abrir(const QString& clave) {
        state().ClaveSeleccionada = clave;
        auto w = std::make_unique<pigeons::listpalo>(state());
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    void conInforme() {
        crearInforme(datos() + u"Informe.mdb"_s);
        copiarPlantillas(programFolder(), {u"Comun/Rfcensou.rpt"_s, u"Comun/RfcensoRu.rpt"_s});
    }
    static QStringList filas(const pigeons::listpalo& w) {
        QStringList r;
        for (int i = 0; i < w.lista()->rowCount(); ++i) {
            QStringList c;
            for (int k = 0; k < 4; ++k) {
                c << w.lista()->row(i)->text(k);
            }
            r << c.join(u'|');
        }
        return r;
    }
    QStringList censo(const QString& columna) {
        QStringList r;
        for (auto rs = state().dbInforme.openRecordset(u"select * from censo order by ordenp"_s);
             !rs.eof(); rs.moveNext()) {
            r << rs.text(columna);
        }
        return r;
    }
    Impresos impresos_;
};

TEST_F(ListpaloTest, OpensFromTheMembersPigeonsWithThePairInItsHeader) {
    state().ClaveSeleccionada = u"1"_s;
    pigeons::palsocio origen(state());
    windows().setMaker([this](const QString& nombre, QWidget* parent) -> QWidget* {
        return nombre == u"listpalo"_s ? new pigeons::listpalo(state(), parent) : nullptr;
    });
    windows().expectWindow(u"listpalo"_s, [this](QWidget* w) {
        EXPECT_EQ(state().FormOrigen, u"palsocio"_s);
        EXPECT_EQ(w->windowTitle(), u"Palomas del Socio : Ana"_s);
        EXPECT_EQ(findControl<QLabel>(w, u"Label3"_s)->text(), u"1"_s);
        EXPECT_EQ(findControl<QLabel>(w, u"Label4"_s)->text(), u"Ana"_s);
        EXPECT_EQ(findControl<QLabel>(w, u"Label6"_s)->text(), u"2 "_s);
        EXPECT_EQ(findControl<QLabel>(w, u"Label7"_s)->text(), u"Luis"_s);
        EXPECT_FALSE(findControl<QLabel>(w, u"Label5"_s)->isHidden());
        // By ring year, then ring number; the sex as its letter.
        EXPECT_EQ(
            filas(*static_cast<pigeons::listpalo*>(w)),
            (QStringList{u"ESP|19-7|M|Azul"_s, u"ESP|21-3|H|Azul"_s, u"ESP|21-105|H|Azul"_s}));
        EXPECT_TRUE(findControl<QGroupBox>(w, u"Frame1"_s)->isHidden());
    });
    findControl<QPushButton>(&origen, u"Command8"_s)->click();
}

TEST_F(ListpaloTest, AMemberWithoutPairOrPigeonsAndEveryPigeonOfTheSeason) {
    auto sola = abrir(u"3"_s);
    EXPECT_TRUE(findControl<QLabel>(sola.get(), u"Label5"_s)->isHidden());
    EXPECT_EQ(findControl<QLabel>(sola.get(), u"Label6"_s)->text(), QString());
    EXPECT_EQ(filas(*sola), QStringList{u"ESP|20-9||Azul"_s});

    auto ninguna = abrir(u"2"_s);
    EXPECT_EQ(ninguna->lista()->rowCount(), 0);
    EXPECT_FALSE(findControl<QPushButton>(ninguna.get(), u"Command1"_s)->isEnabled());
    EXPECT_FALSE(findControl<QPushButton>(ninguna.get(), u"Command3"_s)->isEnabled());

    auto todas = abrir({});
    EXPECT_EQ(todas->windowTitle(), u"Palomas del Socio : Todos los Socios"_s);
    QStringList anillas;
    for (int i = 0; i < todas->lista()->rowCount(); ++i) {
        anillas << todas->lista()->row(i)->text(1);
    }
    EXPECT_EQ(anillas, (QStringList{u"19-7"_s, u"20-9"_s, u"21-105"_s, u"21-3"_s}));
}

TEST_F(ListpaloTest, SearchFindsARingOrSaysSo) {
    auto w = abrir(u"1"_s);
    auto buscar = [&](const QString& anilla) {
        testenv::buscarCon(windows(), w.get(), u"BuscaA"_s, anilla);
    };
    buscar(u"21-0003"_s);
    EXPECT_EQ(w->lista()->selectedRow()->text(1), u"21-3"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    buscar(u"22-1"_s);
    EXPECT_EQ(w->lista()->selectedRow()->text(1), u"21-3"_s);
    EXPECT_EQ(w->focusWidget(), w->lista());
}

TEST_F(ListpaloTest, EachPrintRefillsTheCensusWithTheChosenLicencesAndTemplate) {
    conInforme();
    auto w = abrir(u"1"_s);
    auto imprimir = [&](const QString& modelo) {
        findControl<QPushButton>(w.get(), u"Command3"_s)->click();
        EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isHidden());
        findControl<QRadioButton>(w.get(), modelo)->click();
        findControl<QPushButton>(w.get(), u"Command4"_s)->click();
        EXPECT_TRUE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isHidden());
    };
    imprimir(u"Option4"_s);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(impresos_.vistos[0].templateName, u"RfcensoRu.rpt"_s);
    EXPECT_EQ(impresos_.vistos[0].windowTitle, u"Informe generado: - RfcensoRu"_s);
    EXPECT_GE(impresos_.vistos[0].pages[0].rowContaining(u"Licencias regionales"_s), 0);
    EXPECT_EQ(censo(u"lsocio1"_s), QStringList(3, u"R1"_s));
    EXPECT_EQ(censo(u"lsocio2"_s), QStringList(3, u"R2"_s));
    EXPECT_EQ(censo(u"numero"_s), (QStringList{u"7"_s, u"3"_s, u"105"_s}));
    EXPECT_EQ(w->lista()->selectedRow(), w->lista()->row(2));

    imprimir(u"Option3"_s);
    ASSERT_EQ(impresos_.vistos.size(), 2);
    EXPECT_EQ(impresos_.vistos[1].templateName, u"Rfcensou.rpt"_s);
    EXPECT_EQ(censo(u"lsocio1"_s), QStringList(3, u"N1"_s));
    EXPECT_EQ(censo(u"fecha"_s), QStringList(3, u"En Soria a 31 de Diciembre de 2025"_s));
    EXPECT_EQ(impresos_.vistos[1].pages[0].rowContaining(u"Club: Club Uno | Hoja 1"_s), 2);
}

TEST_F(ListpaloTest, AMissingTemplateAsksForTheReportsToBeUpdated) {
    conInforme();
    QFile::remove(programFolder() + u"/reportes/Comun/RfcensoRu.rpt"_s);
    auto w = abrir(u"1"_s);
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    findControl<QRadioButton>(w.get(), u"Option4"_s)->click();
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    EXPECT_TRUE(impresos_.vistos.isEmpty());
    EXPECT_EQ(censo(u"lsocio1"_s).size(), 3); // the rows stay for the next print
}

} // namespace
