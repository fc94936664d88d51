/*
 * Drives a standings window over a few rows written to real database tables, then checks the list,
 * its buttons, the zone filter, the search and the detail frame. Prueba supplies the columns, the
 * query and the row texts, while the base window does the listing and decides when the buttons
 * act. The rows sit in nadulta1 from the start, but they are listed after MostrarClasificacion or
 * a successful calcularYListar. The last test builds five of the program's own windows instead,
 * and watches a menu button's style as they close.
 */
#include "championships/comun/VentanaCampeonato.h"
#include "championships/nacionales/VentanaAsPaloma.h"
#include "championships/nacionales/VentanaLargaDistancia.h"
#include "championships/nacionales/VentanaPrestigio.h"
#include "championships/regionales/VentanaTemprana.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/vb/Format.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using testenv::findControl;

namespace {

// A standings window as a championship gives it: columns, totals, details.
class Prueba : public VentanaCampeonato {
public:
    // The order "Puntostv desc,coef" settles ties by the lower coefficient: 1001 and 1002 both
    // have 1900 points, and 1002 comes first with 0.2 against 0.3.
    Prueba(ProgramState& s)
        : VentanaCampeonato(s,
                            {.nombre = u"CADULTAS14"_s,
                             .titulo = u"Nacional de Fondo"_s,
                             .columnas = {{u"Orden"_s},
                                          {u"LCon"_s},
                                          {u"LNac"_s},
                                          {u"Socio"_s},
                                          {u"Club"_s},
                                          {u"PVeloc"_s},
                                          {u"LN2"_s}},
                             .consulta = {u"nadulta1"_s, u"Puntostv desc,coef"_s},
                             .detalle = {.columnas = {{u"codigo"_s}, {u"PVeloc"_s}}}},
                            nullptr) {
        Command3 = agregarBoton(u"&Campeonato"_s, u"Command3"_s);
    }
    using VentanaCampeonato::calcularYListar;
    QPushButton* Command3 = nullptr;
    int listados = 0; // listings, each of which stages its print rows

protected:
    // Counts the call instead of staging print rows, so a test can tell that a run which did not
    // succeed staged nothing more.
    void listado(bool) override { ++listados; }
    // Returns six values for seven columns. The window puts the place in front, so the licence
    // lands in column 1 and ln2 in column 6.
    QStringList columnasFila(const db::Reader& r, const Titular& t) override {
        return {r.text(u"licencia"_s).trimmed(),
                t.lnac,
                t.nombre,
                t.club,
                vb::Format(r.number(u"puntostv"_s), u"0.00"_s),
                t.ln2};
    }
    // The licence of the selected row is bound to the query. An empty result is a normal case: the
    // window then keeps the detail rows it had.
    QList<QStringList> filasDetalle(const FilaClasificacion& f) override {
        QList<QStringList> filas;
        db::Reader r = s.campeonato.dbCampna.read(
            u"select codigo, puntosv from nadultas where licencia = ? order by codigo"_s,
            {f.licencia});
        while (r.next()) {
            filas.append({r.text(0), vb::Format(r.number(1), u"0.00"_s)});
        }
        return filas;
    }
};

class VentanaCampeonatoTest : public testenv::ProgramTest {
protected:
    // The order matters: the tables, the zones and the working year are in place before the window
    // is built, because its combo and title show them as soon as it opens.
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        // 1005 has 1800 points in the table but is not among the three rows the tests expect, so
        // 1003 takes third place. Places count listed rows, not table rows.
        state().campeonato.dbCampna.execute(
            u"insert into nadulta1 (licencia, club, zona, puntostv, coef) values "
            u"('1001', '0001', '1', 1900, 0.3), ('1005', '0001', '1', 1800, 0.1), "
            u"('1002', '0002', '2', 1900, 0.2), ('1003', '0002', '2', 1000, 0.1)"_s);
        state().campeonato.dbCampna.execute(
            u"insert into nadultas (licencia, codigo, puntosv) values ('1002', 'N01', 960), "
            u"('1002', 'N02', 940)"_s);
        state().dbComuzona = db::Database::create(datos() + u"comuzona.mdb"_s);
        state().dbComuzona.execute(u"create table zona (codigo text(1), nombre text(30))"_s);
        // Zone 3 has no row in nadulta1, which gives the filter an empty result to show.
        state().dbComuzona.execute(
            u"insert into zona values ('1', 'Zona Norte'), ('2', 'Zona Sur'), ('3', 'Islas')"_s);
        state().rsZona = state().dbComuzona.openRecordset(u"select * from zona order by codigo"_s);
        state().AnoTrabajo = u"26"_s;
        ventana = std::make_unique<Prueba>(state());
        ventana->show();
    }
    // The window holds a reference to the program state, so it is destroyed here, while that state
    // still exists.
    void TearDown() override { ventana.reset(); }
    QStringList columna(int c) {
        QStringList r;
        for (const QStringList& f : ventana->lista()->rowTexts()) {
            r << f.value(c);
        }
        return r;
    }
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // the signal is emitted by hand to make the window filter.
    void zona(int indice) {
        auto* combo = findControl<QComboBox>(ventana.get(), u"Combo1"_s);
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }
    std::unique_ptr<Prueba> ventana;
};

TEST_F(VentanaCampeonatoTest, ButtonsActOnlyWhileRowsAreListedAndZonesFilter) {
    auto* buscar = findControl<QPushButton>(ventana.get(), u"Command1"_s);
    EXPECT_FALSE(buscar->isEnabled());
    EXPECT_FALSE(ventana->Command3->isEnabled());
    EXPECT_EQ(ventana->windowTitle(), u"Campeonatos Nacionales A\u00f1o : 2026"_s);
    auto* combo = findControl<QComboBox>(ventana.get(), u"Combo1"_s);
    // One entry for all zones and three from the zone table, so here a combo index equals the
    // zone's code.
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), u"- Todas"_s);
    EXPECT_EQ(combo->itemText(2), u"2 Zona Sur"_s);

    ventana->MostrarClasificacion();
    EXPECT_EQ(columna(0), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(columna(1), (QStringList{u"1002"_s, u"1001"_s, u"1003"_s}));
    EXPECT_EQ(columna(6), (QStringList{u" "_s, u" "_s, u"*"_s}));
    EXPECT_TRUE(buscar->isEnabled());
    EXPECT_TRUE(ventana->Command3->isEnabled());

    zona(2);
    EXPECT_EQ(ventana->zonaMostrada(), u"Zona 2 Zona Sur"_s);
    EXPECT_EQ(columna(1), (QStringList{u"1002"_s, u"1003"_s}));
    // Places are numbered again within the zone: 1003 is third overall and second in zone 2.
    EXPECT_EQ(columna(0), (QStringList{u"1"_s, u"2"_s}));
    zona(3);
    EXPECT_EQ(ventana->lista()->rowCount(), 0);
    EXPECT_FALSE(buscar->isEnabled());
    EXPECT_FALSE(ventana->Command3->isEnabled());
    // Going back to all zones brings the three rows and the buttons back without another run.
    zona(0);
    EXPECT_EQ(ventana->lista()->rowCount(), 3);
    EXPECT_TRUE(ventana->Command3->isEnabled());
}

TEST_F(VentanaCampeonatoTest, SearchSelectsTheFirstRowShowingTheWholeWord) {
    ventana->MostrarClasificacion();
    auto buscar = [&](const QString& licencia) {
        testenv::buscarCon(windows(), ventana.get(), u"BuscarL"_s, licencia);
    };
    auto seleccion = [&] {
        return ventana->lista()->indexOfTopLevelItem(ventana->lista()->selectedRow());
    };
    buscar(u"N1003"_s);
    EXPECT_EQ(seleccion(), 2);
    // The message is announced before the search, because the box opens inside that call.
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    // "N10" begins the national licence of the listed rows but is none of them whole, so nothing
    // matches and the earlier selection stays on row 2.
    buscar(u"N10"_s);
    EXPECT_EQ(seleccion(), 2);
}

TEST_F(VentanaCampeonatoTest, DetailsShowTheRowsOfTheSelectedLicenceAndEscapeClosesThem) {
    ventana->MostrarClasificacion();
    // No row has been selected by hand, yet the details are those of 1002, the first row listed.
    findControl<QPushButton>(ventana.get(), u"Command10"_s)->click();
    auto* marco = findControl<QGroupBox>(ventana.get(), u"Frame2"_s);
    EXPECT_TRUE(marco->isVisible());
    EXPECT_EQ(marco->title(), u"Licencia N\u00ba : 1002   N1002"_s);
    EXPECT_EQ(ventana->detalle()->rowTexts(),
              (QList<QStringList>{{u"N01"_s, u"960,00"_s}, {u"N02"_s, u"940,00"_s}}));
    // A licence without detail rows keeps what the detail showed.
    ventana->lista()->clearSelection();
    ventana->lista()->selectRow(ventana->lista()->row(1));
    ventana->abrirDetalle();
    // 1001 has no rows in nadultas: the title moves on to it while the two rows of 1002 remain
    // below.
    EXPECT_EQ(marco->title(), u"Licencia N\u00ba : 1001   N1001"_s);
    EXPECT_EQ(ventana->detalle()->rowCount(), 2);
    // Escape must be used up by the detail frame; if it went on to the window, that could close
    // too.
    QTest::keyClick(ventana->detalle(), Qt::Key_Escape);
    EXPECT_FALSE(marco->isVisible());
    EXPECT_TRUE(ventana->isVisible());
}

// The work tables are shared by the menu's championships: after a refused or
// failed run they may hold another one's rows, so nothing is listed nor
// staged, the zone filter lists nothing, until a run computes again.
TEST_F(VentanaCampeonatoTest, ARefusedOrFailedRunListsAndStagesNothing) {
    auto* buscar = findControl<QPushButton>(ventana.get(), u"Command1"_s);
    const struct {
        const char* caso;
        std::function<bool()> calculo;
    } casos[] = {
        {"refused", [] { return false; }},
        {"failed",
         [this]() -> bool {
             // The message is expected because calcularYListar catches the database error, shows
             // its text and returns false. The exception does not reach the test.
             dialogs().expectMessage(u"No se pudo"_s);
             throw db::Error(3218, u"No se pudo"_s);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A good run comes first in each case, so there are rows and enabled buttons for the
        // unsuccessful run to take away.
        EXPECT_TRUE(ventana->calcularYListar([] { return true; }));
        ASSERT_EQ(ventana->lista()->rowCount(), 3);
        const int listados = ventana->listados;

        EXPECT_FALSE(ventana->calcularYListar(c.calculo));
        EXPECT_EQ(ventana->lista()->rowCount(), 0);
        EXPECT_TRUE(ventana->filas().isEmpty());
        EXPECT_FALSE(buscar->isEnabled() || ventana->Command3->isEnabled());
        // nadulta1 still holds its rows at this point, so a filter that simply queried the table
        // again would list them.
        zona(2);
        EXPECT_EQ(ventana->lista()->rowCount(), 0);
        zona(0);
        EXPECT_EQ(ventana->lista()->rowCount(), 0);
        EXPECT_EQ(ventana->listados, listados);
    }
    EXPECT_TRUE(ventana->calcularYListar([] { return true; }));
    EXPECT_EQ(columna(1), (QStringList{u"1002"_s, u"1001"_s, u"1003"_s}));
    EXPECT_TRUE(ventana->Command3->isEnabled());
}

// The menu before 2009 colours its adults button when pressed; these windows
// give it its colour back as they close ("&Salir", or any close for
// CABSKOR), and only while that menu is open.
TEST_F(VentanaCampeonatoTest, TheMenusAdultsButtonGetsItsColourBack) {
    QDialog menu;
    // The closing windows look for the menu by its object names, so a plain dialog called Camptos
    // with a button called Command1 is enough.
    menu.setObjectName(u"Camptos"_s);
    auto* adultas = new QPushButton(u"Campto de &Adultas"_s, &menu);
    adultas->setObjectName(u"Command1"_s);
    const QString color = u"background-color: rgb(128, 64, 0)"_s;
    const struct {
        const char* nombre;
        std::function<QDialog*()> crear;
        bool cualquierCierre;
        bool calculaAlAbrir; // and finds nothing to list, which it says
    } casos[] = {
        {"Cnaspalf", [this] { return new Cnaspalf(state()); }, false, true},
        {"Cnlargad", [this] { return new Cnlargad(state()); }, false, false},
        {"Cnpres2", [this] { return new Cnpres2(state()); }, false, false},
        {"Cnpres3", [this] { return new Cnpres3(state()); }, false, false},
        {"CABSKOR", [this] { return new CABSKOR(state()); }, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case builds its window three times, and Cnaspalf computes on every opening, so
        // three messages are queued for it.
        for (int i = 0; c.calculaAlAbrir && i < 3; ++i) {
            dialogs().expectMessage(
                u"No hay nada que listar: ningún resultado de los concursos nacionales ha puntuado."_s);
        }
        menu.show();
        // The close box.
        adultas->setStyleSheet(color);
        // The pointer keeps the window alive after it closes, which lets the test ask for its
        // visibility later.
        std::unique_ptr<QDialog> w(c.crear());
        w->show();
        w->close();
        // An empty style sheet means the colour was given back. By the close box this happens for
        // CABSKOR alone; the other four leave the brown in place.
        EXPECT_EQ(adultas->styleSheet().isEmpty(), c.cualquierCierre);
        // "&Salir".
        adultas->setStyleSheet(color);
        w.reset(c.crear());
        w->show();
        findControl<QPushButton>(w.get(), u"Command2"_s)->click();
        EXPECT_TRUE(adultas->styleSheet().isEmpty());
        EXPECT_FALSE(w->isVisible());
        // The menu closed: nothing to give back.
        menu.hide();
        adultas->setStyleSheet(color);
        w.reset(c.crear());
        w->show();
        findControl<QPushButton>(w.get(), u"Command2"_s)->click();
        // The hidden menu still exists and has the same names, so it is its visibility that
        // decides: the colour set just before must survive.
        EXPECT_EQ(adultas->styleSheet(), color);
    }
}

} // namespace
