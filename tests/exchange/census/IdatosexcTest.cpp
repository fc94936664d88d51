#include "exchange/census/Idatosexc.h"

#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "platform/ui/StatusText.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class VentanaIdatosexc : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().SeparadorFecha = u"/"_s;
        state().dbPal.execute(
            u"insert into socios (slicencia, snombre, sclub, licreg, licnac, reloj) values "
            "('4711', 'ANA', '0012', 'R-1', 'N-1', 'Unikon'), ('4712', 'LUIS', '0012', 'R-2', "
            "'N-2', 'tipes')"_s);
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    void abrir() {
        w_ = std::make_unique<census::Idatosexc>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    void pulsar(const QString& nombre) {
        c<QPushButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    void opcion(const QString& nombre) {
        c<QRadioButton>(nombre)->click();
        QCoreApplication::processEvents();
    }
    // The workbook chosen and read from the keyboard.
    void leer(const libros::Celdas& celdas) {
        libros::escribirLibro(datos() + u"censo.xlsx"_s, celdas, u"CENSO"_s);
        dialogs().expectOpenFile(u"Abrir"_s, datos() + u"censo.xlsx"_s);
        pulsar(u"Command4"_s);
        QListWidget* l = c<QListWidget>(u"List1"_s);
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_TRUE(c<QPushButton>(u"Command1"_s)->isVisible());
        pulsar(u"Command1"_s);
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    std::unique_ptr<census::Idatosexc> w_;
};

libros::Celdas censo(const QString& k17, const QString& k18 = {}) {
    libros::Celdas c{{u"J16"_s, 2024.0},  {u"D17"_s, u"ANA"_s}, {u"K17"_s, k17},
                     {u"F24"_s, 2.0},     {u"B26"_s, 1.0},      {u"C26"_s, u"España"_s},
                     {u"D26"_s, 81507.0}, {u"E26"_s, 2024.0},   {u"F26"_s, u"M"_s},
                     {u"B27"_s, 2.0},     {u"D27"_s, 81508.0},  {u"E27"_s, 24.0}};
    if (!k18.isEmpty())
        c += libros::Celdas{{u"D18"_s, u"LUIS"_s}, {u"K18"_s, k18}};
    return c;
}

TEST_F(VentanaIdatosexc, OpensReadsFindsTheHolderAndStores) {
    abrir();
    EXPECT_EQ(w_->windowTitle(), u"Importar Censo desde Excel"_s);
    EXPECT_EQ(status().text(), u"Importa Censo desde Hoja de Calculo de la Federación    "_s);
    EXPECT_TRUE(c<QRadioButton>(u"Option6"_s)->isChecked());
    EXPECT_TRUE(c<QRadioButton>(u"Option4"_s)->isChecked());
    EXPECT_FALSE(c<QGroupBox>(u"Frame2"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command5"_s)->isVisible());
    EXPECT_TRUE(testenv::controlNameProblems(w_.get()).isEmpty());

    // Before any reading an order option only changes the option.
    opcion(u"Option5"_s);
    opcion(u"Option4"_s);

    leer(censo(u" 4711 "_s));
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"4711"_s);
    ASSERT_EQ(lista()->rowCount(), 2);
    EXPECT_TRUE(c<QGroupBox>(u"Frame2"_s)->isEnabled());

    // No licence kind yet: the store asks for it.
    c<QPushButton>(u"Command3"_s)->setEnabled(true);
    dialogs().expectMessage(u"Selecione el Tipo de Licencia que tiene la Hoja de Calculo"_s);
    pulsar(u"Command3"_s);

    opcion(u"Option1"_s);
    EXPECT_EQ(c(u"Text14"_s)->text(), u"4711"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_TRUE(c<QPushButton>(u"Command5"_s)->isVisible()); // a "U" clock

    // The other order re-reads the workbook and empties the holders' boxes.
    opcion(u"Option5"_s);
    EXPECT_TRUE(c(u"Text14"_s)->text().isEmpty());
    EXPECT_EQ(lista()->row(0)->text(2).trimmed(), u"81507"_s);
    opcion(u"Option4"_s);

    opcion(u"Option1"_s);
    pulsar(u"Command3"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Censo Grabado; 2 Palomas"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    db::Reader r = state().dbPal.read(u"select count(*) from paloma where psocio = '4711'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toInt(), 2);

    // "Buscar" empties the census and disables the store.
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    pulsar(u"Command4"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());

    pulsar(u"Command2"_s);
    EXPECT_EQ(status().text(), u"Eliga la Opción de Importar"_s);
}

// The holder lookup over the licence kinds.
TEST_F(VentanaIdatosexc, HoldersAreFoundByTheLicenceKind) {
    struct Caso {
        const char* nombre;
        QString opcion, k17, k18, mensaje, text14, text15;
        bool grabar;
    };
    const QString conc = u"No existen Socio Grabado con esta Licencia de Concurso"_s;
    const QString nac =
        u"No existen Socio con las licencias de Concursos asociadas a esta Licencia Nacional"_s;
    const QList<Caso> casos{
        {"competition, blanks around", u"Option1"_s, u" 4711 "_s, {}, {}, u"4711"_s, {}, true},
        {"regional, two holders", u"Option2"_s, u"R-1"_s, u"R-2"_s, {}, u"4711"_s, u"4712"_s, true},
        {"national second missing", u"Option3"_s, u"N-1"_s, u"N-9"_s, nac, u"4711"_s, {}, true},
        {"national T",
         u"Option3"_s,
         u"T"_s,
         {},
         u"Ponga la Licencia de Concurso en las licencias , Por Favor"_s,
         {},
         {},
         false},
        {"not a member", u"Option1"_s, u"999"_s, {}, conc, {}, {}, false},
    };
    abrir();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        leer(censo(k.k17, k.k18));
        if (!k.mensaje.isEmpty())
            dialogs().expectMessage(k.mensaje);
        opcion(k.opcion);
        EXPECT_EQ(c(u"Text14"_s)->text(), k.text14);
        EXPECT_EQ(c(u"Text15"_s)->text(), k.text15);
        EXPECT_EQ(c<QPushButton>(u"Command3"_s)->isEnabled(), k.grabar);
        dialogs().verifyDrained();
    }
    // An empty list leaves the store disabled.
    leer(censo(u"4711"_s));
    lista()->clearRows();
    opcion(u"Option1"_s);
    EXPECT_EQ(c(u"Text14"_s)->text(), u"4711"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
}

// Another member's ring is named in one question; No keeps it theirs.
TEST_F(VentanaIdatosexc, AnotherMembersRingIsAskedAboutAndKeptOnNo) {
    state().dbPal.execute(u"insert into paloma (panilla, psocio) values ('24-81508', '4712')"_s);
    abrir();
    leer(censo(u"4711"_s));
    opcion(u"Option1"_s);
    dialogs().expectMessage(
        u"Estas anillas son de otro socio: 24-81508. ¿Desea pasarlas a este socio?"_s,
        ui::Answer::No);
    pulsar(u"Command3"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Censo Grabado; 1 Palomas"_s);
    db::Reader r = state().dbPal.read(u"select psocio from paloma where panilla = '24-81508'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"4712"_s);
}

} // namespace
