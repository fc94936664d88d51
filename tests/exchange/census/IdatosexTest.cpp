#include "exchange/census/Idatosex.h"

#include "common/lookups/ListaAyuda.h"
#include "core/NombresVentanas.h"
#include "platform/db/Database.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/census/ImpresoCenso.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

class VentanaIdatosex : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.windows = &windows();
        pal().execute(u"insert into socios (slicencia, snombre, sclub) values "
                      u"('4711', '  ANA MU\u00d1OZ ', '0012'), ('4712', 'LUIS', '0013')"_s);
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    db::Database& pal() { return state().dbPal; }
    void abrir() {
        w_ = std::make_unique<census::Idatosex>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    bool visible(const QString& boton) { return c<QPushButton>(boton)->isVisible(); }
    // The licence typed into Text2 and left with Enter, as a secretary does.
    void licencia(const QString& texto) {
        c(u"Text2"_s)->setFocus();
        QCoreApplication::processEvents();
        QTest::keyClicks(c(u"Text2"_s), texto);
        QTest::keyClick(c(u"Text2"_s), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The printout chosen in the dialog and read.
    void leer(const QList<impreso::Paloma>& palomas, const QString& licencia2 = {}) {
        impreso::escribir(datos() + u"censo.prn"_s, palomas, u"4711"_s, licencia2);
        dialogs().expectOpenFile(u"Abrir"_s, datos() + u"censo.prn"_s);
        ASSERT_TRUE(visible(u"Command1"_s));
        c<QPushButton>(u"Command1"_s)->click();
        QCoreApplication::processEvents();
    }
    void grabar() {
        ASSERT_TRUE(visible(u"Command3"_s));
        c<QPushButton>(u"Command3"_s)->click();
        QCoreApplication::processEvents();
    }
    int palomas(const QString& donde = u"1 = 1"_s) {
        db::Reader r = pal().read(u"select count(*) from paloma where "_s + donde);
        return r.next() ? r.value(0).toInt() : -1;
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    std::unique_ptr<census::Idatosex> w_;
};

// Twenty pigeons of 2021, the 517 to 536, each with a colour of its own.
QList<impreso::Paloma> veinte() {
    QList<impreso::Paloma> p;
    for (int i = 0; i < 20; ++i)
        p.append({u"ESP"_s, u"    %1"_s.arg(517 + i), u"21"_s, i % 2 ? u"H"_s : u"M"_s,
                  u"Pizarra \u00d1 %1"_s.arg(i)});
    return p;
}

TEST_F(VentanaIdatosex, OpensOnTheLicenceWithNothingToReadOrStore) {
    abrir();
    EXPECT_EQ(w_->windowTitle(), u"Importar Censo desde PRN"_s);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text2"_s));
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"0"_s);
    EXPECT_FALSE(visible(u"Command1"_s));
    EXPECT_FALSE(visible(u"Command3"_s));
    EXPECT_EQ(c(u"Text2"_s)->maxLength(), 10);
    EXPECT_EQ(c(u"Text3"_s)->maxLength(), 50);
    EXPECT_TRUE(testenv::controlNameProblems(w_.get()).isEmpty());

    // Leaving the count with no member found offers no reading.
    c(u"Text4"_s)->setFocus();
    QTest::keyClicks(c(u"Text4"_s), u"12"_s);
    QTest::keyClick(c(u"Text4"_s), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(visible(u"Command1"_s));

    // An unknown licence empties the name and keeps the focus.
    licencia(u"999"_s);
    EXPECT_TRUE(c(u"Text3"_s)->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text2"_s));
    EXPECT_FALSE(visible(u"Command1"_s));
}

// The printout of twenty pigeons, five of them in the season already: the
// fifteen others are added to the member typed with blanks around his
// licence, and a second store adds none.
TEST_F(VentanaIdatosex, APrintoutAddsTheRingsTheSeasonLacksOnce) {
    for (int i = 0; i < 5; ++i)
        pal().execute(u"insert into paloma (panilla, pais, psocio) values (?, 'ESP', '4712')"_s,
                      {u"21-%1"_s.arg(517 + i * 4)});
    abrir();
    licencia(u" 4711 "_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"ANA MU\u00d1OZ"_s);
    EXPECT_TRUE(visible(u"Command1"_s));
    leer(veinte(), u"4712"_s);
    ASSERT_EQ(lista()->rowCount(), 20);
    EXPECT_EQ(lista()->row(0)->text(2), u"21-517"_s);
    EXPECT_EQ(lista()->row(1)->text(4), u"Pizarra \u00d1 1"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"20"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Si"_s);
    EXPECT_FALSE(visible(u"Command1"_s));
    grabar();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(visible(u"Command3"_s));
    EXPECT_EQ(palomas(u"psocio = '4711'"_s), 15);
    EXPECT_EQ(palomas(u"psocio = '4712'"_s), 5) << "a stored ring stays with its member";

    db::Reader r = pal().read(u"select * from paloma where panilla = '21-518'"_s);
    ASSERT_TRUE(r.next());
    const QList<std::pair<const char*, QString>> campos{
        {"pais", u"ESP"_s},           {"psexo", u"Hembra"_s}, {"pcolor", u"Pizarra \u00d1 1"_s},
        {"psocio", u"4711"_s},        {"pclub", u"0012"_s},   {"psnombre", u"ANA MU\u00d1OZ"_s},
        {"pfechanac", u"__/__/__"_s}, {"ppadre", QString()},  {"pobserv", QString()}};
    for (const auto& [campo, valor] : campos)
        EXPECT_EQ(r.text(QString::fromLatin1(campo)), valor) << campo;
    r = pal().read(u"select psexo from paloma where panilla = '21-519'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"Macho"_s);

    // Storing again goes through the licence and a new reading.
    licencia(u"4711"_s);
    leer(veinte());
    EXPECT_EQ(c(u"Text5"_s)->text(), u"No"_s);
    grabar();
    EXPECT_EQ(palomas(), 20);
}

// Sexes other than a capital M, a ring under another country, a ring twice,
// a line without a number and one without its year.
TEST_F(VentanaIdatosex, LinesAreStoredByTheirRingAlone) {
    pal().execute(u"insert into paloma (panilla, pais, psocio) values ('21-900', 'POR', '4712')"_s);
    abrir();
    licencia(u"4711"_s);
    leer({{u"ESP"_s, u"900"_s, u"21"_s, u"M"_s, u"A"_s},
          {u"ESP"_s, u"901"_s, u"21"_s, u" "_s, u"B"_s},
          {u"ESP"_s, u"902"_s, u"21"_s, u"m"_s, u"C"_s},
          {u"ESP"_s, u"901"_s, u"21"_s, u"M"_s, u"D"_s},
          {u"ESP"_s, QString(), u"21"_s, u"M"_s, u"E"_s},
          {u"ESP"_s, u"90002"_s, u"  "_s, u"M"_s, u"F"_s}});
    EXPECT_EQ(lista()->rowCount(), 6) << "the lines without a number or a year are listed";
    grabar();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado; sin anilla, no se han grabado las "
                                     u"l\u00edneas 21 y 22 de censo.prn"_s);
    EXPECT_EQ(palomas(), 3);
    EXPECT_EQ(palomas(u"panilla like '%90002'"_s), 0) << "no ring is made without its year";
    const QList<std::pair<QString, QString>> esperadas{
        {u"21-900"_s, u"POR"_s}, {u"21-901"_s, u"Hembra B"_s}, {u"21-902"_s, u"Hembra C"_s}};
    for (const auto& [anilla, valor] : esperadas) {
        db::Reader r =
            pal().read(u"select pais, psexo, pcolor from paloma where panilla = ?"_s, {anilla});
        ASSERT_TRUE(r.next()) << anilla.toStdString();
        EXPECT_EQ(anilla == u"21-900"_s ? r.text(0) : r.text(1) + u' ' + r.text(2), valor);
    }
}

// An empty pigeon line holds no field: it is listed with the ring "-" and
// no country or sex letter, and stored as no pigeon.
TEST_F(VentanaIdatosex, AnEmptyPigeonLineIsListedWithTheRingDash) {
    abrir();
    licencia(u"4711"_s);
    const QString ruta = datos() + u"censo.prn"_s;
    impreso::escribir(ruta, {{u"ESP"_s, u"517"_s, u"21"_s, u"M"_s, u"A"_s},
                             {u"ESP"_s, u"518"_s, u"21"_s, u"M"_s, u"B"_s}});
    QStringList lineas = text::readText(ruta).lines;
    ASSERT_EQ(lineas.size(), 18);
    lineas[17].clear();
    text::writeLines(ruta, lineas);
    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    c<QPushButton>(u"Command1"_s)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(lista()->rowCount(), 2);
    EXPECT_EQ(lista()->row(0)->text(2), u"21-517"_s);
    EXPECT_EQ(lista()->row(1)->text(1), QString());
    EXPECT_EQ(lista()->row(1)->text(2), u"-"_s);
    EXPECT_EQ(lista()->row(1)->text(3), QString());
    grabar();
    EXPECT_EQ(palomas(), 1);
}

TEST_F(VentanaIdatosex, ACancelledFirstDialogSaysSoAndAFileThatIsNoCensusListsNothing) {
    abrir();
    licencia(u"4711"_s);
    dialogs().expectOpenFile(u"Abrir"_s, QString());
    dialogs().expectMessage(u" No se ha selecionado ningun archivo"_s).title(u"Aviso"_s);
    c<QPushButton>(u"Command1"_s)->click();
    EXPECT_EQ(lista()->rowCount(), 0);

    text::TextFileWriter f(datos() + u"corto.txt"_s);
    f.writeLine(u"hola"_s);
    f.close();
    dialogs().expectOpenFile(u"Abrir"_s, datos() + u"corto.txt"_s);
    dialogs().expectMessage(u"El fichero corto.txt termina antes de la l\u00ednea 16: no es un "
                            u"censo."_s);
    c<QPushButton>(u"Command1"_s)->click();
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(visible(u"Command3"_s));
    EXPECT_EQ(palomas(), 0);
}

TEST_F(VentanaIdatosex, F1InTheLicenceOpensTheMemberLookupAndThePickLandsThere) {
    abrir();
    windows().expectWindow(QString(core::ventanas::ASocio1), [](QWidget* w) {
        auto* l = static_cast<lookups::ListaAyuda*>(w)->lista();
        l->selectRow(l->findRow(u"4712"_s, ui::ListView::FindIn::Text));
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
    });
    c(u"Text2"_s)->setFocus();
    QTest::keyClick(c(u"Text2"_s), Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, QString(census::Idatosex::Nombre));
    EXPECT_EQ(c(u"Text2"_s)->text(), u"4712"_s);
    // Back in the window, Enter leaves the box with the pick.
    QApplication::setActiveWindow(w_.get());
    c(u"Text2"_s)->setFocus();
    QTest::keyClick(c(u"Text2"_s), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text3"_s)->text(), u"LUIS"_s);
    EXPECT_TRUE(visible(u"Command1"_s));
}

} // namespace
