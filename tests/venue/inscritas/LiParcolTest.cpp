#include "venue/inscritas/LiParcol.h"

#include "common/lookups/Ayudas.h"
#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;
using inscritas::LiParcol;

namespace {

class Impresos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { vistos.append(d); }
    void print(const report::Document&) override {}
    QList<report::Document> vistos;
};

const QString kNombreLargo = u"Maximiliano Fernandez de la Torre X"_s; // 35 characters

// Race N01 (national, UTM, adults, dated) with members 100 (three pigeons,
// no national licence, club C1), 200 (one pigeon, club C9 without a club
// row) and R300 (two pigeons, no member); S01 (social, Lambert, young) with
// one pigeon of 100; D01 of kind "D", undated, with one pigeon of R300.
class Inscritas : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.reports = &impresos_;
        state().CodRegion = u"Zir"_s;
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confnosist text(50), confano text(4))"_s);
        state().dbConfig.execute(u"insert into config values (' Federación Ustrava ', '2011')"_s);
        leerConfig();
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"N01"_s},
                                 {u"conombre"_s, u"Vuelta"_s},
                                 {u"cofecha"_s, QDate(2026, 5, 3)},
                                 {u"cosuelta"_s, u"07:00"_s},
                                 {u"coordenada"_s, 1000},
                                 {u"coabcisa"_s, 2000},
                                 {u"cohuso"_s, u"30"_s},
                                 {u"conasofe"_s, u"N"_s},
                                 {u"coadujov"_s, u"A"_s},
                                 {u"copalomas"_s, 6}});
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"S01"_s},
                                 {u"cofecha"_s, QDate(2026, 6, 1)},
                                 {u"coordenada"_s, 0},
                                 {u"coordenadl"_s, 500},
                                 {u"coabcisa"_s, 0},
                                 {u"coabcisl"_s, 600},
                                 {u"conasofe"_s, u"S"_s},
                                 {u"coadujov"_s, u"a"_s}});
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"D01"_s}, {u"conasofe"_s, u"D"_s}});
        pal().execute(u"insert into socios (slicencia, snombre, sclub, licnac) values "
                      u"('100', ?, 'C1', ''), ('200', 'Luis Gil', 'C9', 'NAC2')"_s,
                      {kNombreLargo});
        pal().execute(u"insert into club (ccodigo, cnombrea) values ('C1', ' Club Uno ')"_s);
        pal().execute(u"insert into palclub (pcccodigo, pcclub, pctice, pcrema) values "
                      u"('N01', 'C1', '10:00', '5')"_s);
        // Member 100's rings stored out of ring order; the last one stored has "B2".
        paloma(u"N01", u"100", u"21-5", u"10:00:00", u"1",
               {{u"distancia"_s, 123456.78},
                {u"palenv"_s, 3},
                {u"palreg"_s, 2},
                {u"pais"_s, u"ES "_s},
                {u"tireal"_s, 335},
                {u"velocidad"_s, 1234.5},
                {u"coeficiente"_s, 0.25},
                {u"apertura"_s, u"A1"_s}});
        paloma(u"N01", u"100", u" 21-123 ", u"", u"1", {{u"distancia"_s, 9.0}});
        paloma(u"N01", u"100", u"21-2", u"abc", u"", {{u"apertura"_s, u"B2"_s}});
        paloma(u"N01", u"200", u"21-9", u"11:00:00", u"2", {});
        paloma(u"N01", u"R300", u"21-7", u"12:00:00", u"1", {});
        paloma(u"N01", u"R300", u"21-6", u"12:30:00", u"1", {});
        paloma(u"S01", u"100", u"21-5", u"10:00:00", u"1",
               {{u"macom"_s, u"X"_s}, {u"Norva"_s, u"Y"_s}});
        paloma(u"D01", u"R300", u"21-7", u"12:00:00", u"1", {});
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    void leerConfig() {
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    void paloma(const char16_t* carrera, const char16_t* socio, const char16_t* anilla,
                const char16_t* hora, const char16_t* dia, QVariantMap mas) {
        mas.insert(u"codigo"_s, QString::fromUtf16(carrera));
        mas.insert(u"socio"_s, QString::fromUtf16(socio));
        mas.insert(u"anilla"_s, QString::fromUtf16(anilla));
        mas.insert(u"comprobacion"_s, QString::fromUtf16(hora));
        mas.insert(u"dia"_s, QString::fromUtf16(dia));
        insertar(u"coldeta"_s, mas);
    }
    LiParcol& abrir() {
        w_ = std::make_unique<LiParcol>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    QLineEdit* caja(int n) { return w_->caja(n); }
    // Types a race code and leaves the box with Enter: the member list gets the focus.
    void elegir(const QString& codigo) {
        caja(1)->setFocus();
        caja(1)->setText(codigo);
        QTest::keyClick(caja(1), Qt::Key_Return);
    }
    static QStringList filas(const ui::ListView* l) {
        QStringList r;
        for (int i = 0; i < l->rowCount(); ++i) {
            QStringList c;
            for (int k = 0; k < l->columnCount(); ++k) {
                c << l->row(i)->text(k);
            }
            r << c.join(u'|');
        }
        return r;
    }
    QAction* imprimir() { return w_->findChild<QAction*>(u"mb4"_s); }
    void conInforme() {
        crearInforme(datos() + u"Informe.mdb"_s);
        copiarPlantillas(programFolder(), {u"Comun/datosconcc.rpt"_s});
    }
    QStringList staged(const QString& columna) {
        QStringList r;
        for (auto rs = state().dbInforme.openRecordset(u"select * from datosconc order by rowid"_s);
             !rs.eof(); rs.moveNext()) {
            r << (rs.value(columna).isNull() ? u"<null>"_s : rs.value(columna).toString());
        }
        return r;
    }
    void imprimirAhora() {
        ASSERT_TRUE(imprimir());
        ASSERT_TRUE(imprimir()->isEnabled());
        imprimir()->trigger();
    }
    Impresos impresos_;
    std::unique_ptr<LiParcol> w_;
};

TEST_F(Inscritas, RaceBoxesFollowTheRaceLookedUp) {
    auto& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Palomas Incritas en el Colombodromo "_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"Label15"_s)->text(), u" Federación Ustrava "_s);
    ASSERT_TRUE(imprimir());
    EXPECT_FALSE(imprimir()->isEnabled());

    elegir(u"n01"_s);
    EXPECT_EQ(caja(1)->text(), u"N01"_s);
    EXPECT_EQ(w.focusWidget(), w.socios());
    EXPECT_TRUE(imprimir()->isEnabled());
    const struct {
        int caja;
        QString n01, s01, d01;
    } casos[] = {
        {2, u"Vuelta"_s, {}, {}},
        {3, {}, {}, {}},
        {4, u"03/05/2026"_s, u"01/06/2026"_s, {}},
        {6, u"1000"_s, u"500"_s, {}},
        {7, u"2000"_s, u"600"_s, {}},
        // Huso only with UTM: nothing stays from the race before.
        {8, u"30"_s, {}, {}},
        // Kind "D" is no kind word: the box is empty, not the race before's.
        {12, u"Nacional"_s, u"Social"_s, {}},
        // "Adulto" only for exactly "A".
        {13, u"Adulto"_s, u"Jovenes"_s, u"Jovenes"_s},
        {14, {}, {}, {}},
        {16, u"6"_s, {}, {}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(caja(c.caja)->text(), c.n01) << "N01 Text" << c.caja;
    }
    elegir(u"S01"_s);
    for (const auto& c : casos) {
        EXPECT_EQ(caja(c.caja)->text(), c.s01) << "S01 Text" << c.caja;
    }
    elegir(u"d01"_s);
    for (const auto& c : casos) {
        EXPECT_EQ(caja(c.caja)->text(), c.d01) << "D01 Text" << c.caja;
    }
    // Neither national nor social: no mark on R300.
    ASSERT_EQ(w.socios()->rowCount(), 1);
    EXPECT_EQ(w.socios()->row(0)->text(9), u" "_s);

    // An unknown code: said, the box emptied and focused, the boxes as they were.
    dialogs()
        .expectMessage(u"Concurso Inexistente"_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    elegir(u"ZZ"_s);
    QApplication::processEvents();
    EXPECT_EQ(caja(1)->text(), QString());
    EXPECT_EQ(w.focusWidget(), caja(1));
    EXPECT_EQ(caja(13)->text(), u"Jovenes"_s);
}

TEST_F(Inscritas, RaceBoxKeysLookupAndClosing) {
    abrir();
    windows().expectWindow(u"AConcurso1"_s, [](QWidget* d) {
        auto* lista = static_cast<lookups::AConcurso1*>(d)->lista();
        lista->selectRow(lista->rowByKey(u"S01"_s));
        lista->setFocus();
        QTest::keyClick(lista, Qt::Key_Return);
    });
    QTest::keyClick(caja(1), Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, u"LiParcol"_s);
    EXPECT_EQ(caja(1)->text(), u"S01"_s);
    // Esc in the race box closes; Ctrl+S closes from anywhere.
    QTest::keyClick(caja(1), Qt::Key_Escape);
    EXPECT_FALSE(w_->isVisible());
    abrir();
    elegir(u"N01"_s);
    QTest::keyClick(w_->socios(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w_->isVisible());

    // A season without races: every key in the box says so.
    pal().execute(u"delete from concurso"_s);
    abrir();
    caja(1)->setFocus();
    dialogs().expectMessage(u"No Hay Concursos "_s).title(u"Aviso"_s).icon(ui::Icon::Information);
    QTest::keyClick(caja(1), Qt::Key_F1);
    dialogs().expectMessage(u"No Hay Concursos "_s);
    QTest::keyClick(caja(1), Qt::Key_A);
    EXPECT_EQ(caja(1)->text(), QString());
}

TEST_F(Inscritas, MemberAndPigeonLists) {
    auto& w = abrir();
    elegir(u"N01"_s);
    const QStringList socios = filas(w.socios());
    ASSERT_EQ(socios.size(), 3);
    // Licencia, Nombre, Desv, Palenv, PalReg, Dista, TCesca, HRM, Club, *, P, AR.
    EXPECT_EQ(socios[0], u"100|"_s + kNombreLargo + u"||3|2|123456|10:00|5|C1| |3|B2"_s);
    // No club conditions for club C9; no member R300; AR a blank when none.
    EXPECT_EQ(socios[1], u"200|Luis Gil|||||||C9| |1| "_s);
    EXPECT_EQ(socios[2], u"R300||||||||| * |2| "_s.replace(u" * "_s, u"*"_s));

    // Nº, Pais, Anilla, Hora, Dia, N, S, S, T.Real, Veloc, Coef, Cla, *, A: stored order.
    const QStringList palomas = filas(w.palomas());
    ASSERT_EQ(palomas.size(), 3);
    EXPECT_EQ(palomas[0], u"1|ES|21-5|10:00:00|1||||335,00|1234,5000|0,2500|| | "_s);
    EXPECT_EQ(palomas[1], u"2|| 21-123 ||1|||||||||*| "_s.replace(u"|||||||||"_s, u"||||||||"_s));
    EXPECT_EQ(palomas[2].section(u'|', 12), u"*| "_s);

    // Up on the first member and Down on the last keep that member's pigeons.
    QTest::keyClick(w.socios(), Qt::Key_Up);
    EXPECT_EQ(w.palomas()->rowCount(), 3);
    QTest::keyClick(w.socios(), Qt::Key_Down);
    EXPECT_EQ(w.palomas()->rowCount(), 1);
    QTest::keyClick(w.socios(), Qt::Key_Down);
    QTest::keyClick(w.socios(), Qt::Key_Down);
    ASSERT_EQ(w.palomas()->rowCount(), 2);
    // National, licence R, season 2011: "A".
    EXPECT_EQ(w.palomas()->row(0)->text(13), u"*"_s);
    EXPECT_EQ(w.palomas()->row(0)->text(2), u"21-7"_s);

    // Season 2010: no "A"; Esc in the pigeon list rebuilds both from the first member.
    state().dbConfig.execute(u"update config set confano = '2010'"_s);
    leerConfig();
    w.palomas()->setFocus();
    QTest::keyClick(w.palomas(), Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.socios());
    EXPECT_EQ(w.palomas()->rowCount(), 3);
    QTest::keyClick(w.socios(), Qt::Key_End);
    EXPECT_EQ(w.palomas()->row(0)->text(13), u" "_s);
}

TEST_F(Inscritas, StagingMemberByMemberRingByRing) {
    conInforme();
    abrir();
    elegir(u"n01"_s);
    imprimirAhora();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(staged(u"cconcurso"_s), QStringList(6, u"N01"_s));
    EXPECT_EQ(staged(u"orden"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"1"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(staged(u"palenv"_s),
              (QStringList{u"3  "_s, u"3  "_s, u"3  "_s, u"1  "_s, u"2  "_s, u"2  "_s}));
    EXPECT_EQ(staged(u"Anilla"_s),
              (QStringList{u"21-123      "_s, u"21-2        "_s, u"21-5        "_s,
                           u"21-9        "_s, u"21-6        "_s, u"21-7        "_s}));
    EXPECT_EQ(staged(u"a\u00f1o"_s), QStringList(6, u"21"_s));
    // National: licnac, or a blank without one.
    EXPECT_EQ(staged(u"lsocio"_s),
              (QStringList{u" "_s, u" "_s, u" "_s, u"NAC2"_s, u" "_s, u" "_s}));
    EXPECT_EQ(staged(u"socio"_s).first(), kNombreLargo.left(30));
    EXPECT_EQ(staged(u"socio"_s).at(4), QString(30, u' '));
    EXPECT_EQ(staged(u"club"_s), (QStringList{u"Club Uno"_s, u"Club Uno"_s, u"Club Uno"_s,
                                              QString(), QString(), QString()}));
    EXPECT_EQ(staged(u"tcesta"_s).first(), u"10:00"_s);
    EXPECT_EQ(staged(u"Hrm"_s).first(), u"5    "_s);
    EXPECT_EQ(staged(u"distancia"_s).first(), u"123456    "_s);
    // No time: the day blank; "abc" is no time either.
    EXPECT_EQ(staged(u"hora"_s).mid(0, 4),
              (QStringList{u"        "_s, u"abc     "_s, u"10:00:00"_s, u"11:00:00"_s}));
    EXPECT_EQ(staged(u"dia"_s).mid(0, 4), (QStringList{u"  "_s, u"  "_s, u"1 "_s, u"2 "_s}));
    EXPECT_EQ(staged(u"treal"_s).at(2), u"335,00    "_s);
    EXPECT_EQ(staged(u"velocidad"_s).at(2), u"1234,5000 "_s);
    EXPECT_EQ(staged(u"desigs"_s), QStringList(6, u" "_s));
    EXPECT_EQ(staged(u"fecha"_s), QStringList(6, u"03/05/26"_s));
    EXPECT_EQ(staged(u"provincia"_s), QStringList(6, u" "_s));
    EXPECT_EQ(staged(u"fede"_s), QStringList(6, u"Federación Ustrava"_s));
    EXPECT_EQ(staged(u"npal"_s), QStringList(6, u"6"_s));
    EXPECT_EQ(staged(u"nasofe"_s), QStringList(6, u"NACIONAL"_s));
    EXPECT_EQ(staged(u"adujov"_s), QStringList(6, u"ADULTO"_s));
    EXPECT_EQ(staged(u"huso"_s), QStringList(6, u"30"_s));
    // The walk leaves the last member selected.
    EXPECT_EQ(w_->socios()->selectedRow(), w_->socios()->row(2));

    // Social: the marks and the licence; the basket listing: no time, no day.
    state().ListaDesdeConcurso = u"Si"_s;
    elegir(u"S01"_s);
    imprimirAhora();
    EXPECT_EQ(staged(u"desigs"_s), QStringList{u"X"_s});
    EXPECT_EQ(staged(u"desigsN"_s), QStringList{u"Y"_s});
    EXPECT_EQ(staged(u"lsocio"_s), QStringList{u"100       "_s});
    EXPECT_EQ(staged(u"hora"_s), QStringList{QString(8, u' ')});
    EXPECT_EQ(staged(u"dia"_s), QStringList{u"  "_s});

    // An undated race stages no date.
    elegir(u"D01"_s);
    imprimirAhora();
    EXPECT_EQ(staged(u"fecha"_s), QStringList{u"<null>"_s});
    EXPECT_EQ(staged(u"lsocio"_s), QStringList{u"R300      "_s});
}

TEST_F(Inscritas, PrintTheReport) {
    conInforme();
    abrir();
    elegir(u"N01"_s);
    // Ctrl+I prints like the button.
    QTest::keyClick(w_->socios(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    const report::Document& d = impresos_.vistos[0];
    EXPECT_EQ(d.templateName, u"datosconcc.rpt"_s);
    EXPECT_EQ(d.windowTitle, u"Informe generado: - datosconcc"_s);
    ASSERT_FALSE(d.pages.isEmpty());
    const int a = d.pages[0].rowContaining(kNombreLargo.left(30));
    const int b = d.pages[0].rowContaining(u"Luis Gil"_s);
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);

    // A race without pigeons: said, the staging table as it was.
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"V01"_s}, {u"conasofe"_s, u"N"_s}});
    elegir(u"V01"_s);
    dialogs().expectMessage(u"No hay palomas inscritas en este concurso"_s).title(u"Aviso"_s);
    imprimirAhora();
    EXPECT_EQ(staged(u"orden"_s).size(), 6);
    EXPECT_EQ(impresos_.vistos.size(), 1);

    // A missing template.
    QFile::remove(programFolder() + u"/reportes/Comun/datosconcc.rpt"_s);
    elegir(u"N01"_s);
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    imprimirAhora();
    EXPECT_EQ(impresos_.vistos.size(), 1);
}

} // namespace
