/*
 * Checks how address labels are laid out on a sheet and how two windows, for clubs and for
 * members, choose what goes on them. The layout tests turn nine typed texts into measurements with
 * medidasHoja and then into pages with documentoEtiquetas, without window or database. The window
 * tests build a season and a label database, press the buttons as a user would, and read the
 * result from the tables and from the documents Impresos has collected. Impresos has to be in the
 * state's services before a window prints.
 */
#include "listings/labels/Etiquetas.h"
#include "listings/labels/VentanaEtiquetas.h"

#include "platform/report/Presenter.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using listados::Etiqueta;
using listados::TextosHoja;
using testenv::findControl;

namespace {

// Takes the place of the real presenter. Previews and prints go into the same list, so a test can
// count and read documents but not tell the two calls apart.
class Impresos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { documentos.append(d); }
    void print(const report::Document& d) override { documentos.append(d); }
    QList<report::Document> documentos;
};

// Filled by position, in the order of the window's boxes: margen is Text1, porFila Text8 and filas
// Text9, as escribir() shows. The fixed texts include the left margin of 5 and the horizontal
// pitch of 70 that the position checks build on.
TextosHoja hoja(const QString& margen, const QString& porFila, const QString& filas) {
    return {margen, u"5"_s, u"70"_s, u"40"_s, u"A4"_s, u"36"_s, u"70"_s, porFila, filas};
}

// Numbers start at 1, and of a label's four lines only the name begins with N, which nombres()
// relies on to pick the name rows.
QList<Etiqueta> etiquetas(int n) {
    QList<Etiqueta> r;
    for (int i = 1; i <= n; ++i) {
        r << Etiqueta{u"N%1"_s.arg(i), u"C%1"_s.arg(i), u"4200%1  SORIA"_s.arg(i), u"P%1"_s.arg(i)};
    }
    return r;
}

// A refused layout is reported with its error but does not stop the test: the caller gets a
// default document, so check its page count before indexing.
report::Document documento(const TextosHoja& t, int n) {
    QString error;
    const auto m = listados::medidasHoja(t, &error);
    EXPECT_TRUE(m) << error.toStdString();
    return m ? listados::documentoEtiquetas(*m, etiquetas(n), u"E"_s) : report::Document{};
}

// The names on each page, as they stand on their rows.
QList<QStringList> nombres(const report::Document& d) {
    QList<QStringList> r;
    for (const report::Page& p : d.pages) {
        QStringList filas;
        for (const QString& f : p.textRows()) {
            if (f.startsWith(u'N')) {
                filas << f;
            }
        }
        // Added even when the page held no names, so a blank page at the end shows up as an extra
        // empty list.
        r << filas;
    }
    return r;
}

TEST(Etiquetas, RowsAcrossAndPages) {
    struct Caso {
        const char* nombre;
        QString porFila, filas;
        int n;
        QList<QStringList> esperado;
    };
    // Rows a page are rounded, and a half goes to the even neighbour: 7.5 becomes 8, so the ninth
    // label opens page two, while 6,5 becomes 6 and the seventh does. Point and comma both serve
    // as decimal sign. In the exact fill, 2 x 2 places take the 4 labels.
    const Caso casos[] = {
        {"three across, four labels", u"3"_s, u"10"_s, 4, {{u"N1 | N2 | N3"_s, u"N4"_s}}},
        {"two across, odd count", u"2"_s, u"10"_s, 3, {{u"N1 | N2"_s, u"N3"_s}}},
        {"one across past a page", u"1"_s, u"2"_s, 3, {{u"N1"_s, u"N2"_s}, {u"N3"_s}}},
        {"exact fill, no blank page", u"2"_s, u"2"_s, 4, {{u"N1 | N2"_s, u"N3 | N4"_s}}},
        {"7.5 rows a page are 8",
         u"1"_s,
         u"7.5"_s,
         9,
         {{u"N1"_s, u"N2"_s, u"N3"_s, u"N4"_s, u"N5"_s, u"N6"_s, u"N7"_s, u"N8"_s}, {u"N9"_s}}},
        {"6.5 rows a page are 6",
         u"1"_s,
         u"6,5"_s,
         7,
         {{u"N1"_s, u"N2"_s, u"N3"_s, u"N4"_s, u"N5"_s, u"N6"_s}, {u"N7"_s}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(nombres(documento(hoja(u"10"_s, c.porFila, c.filas), c.n)), c.esperado);
    }
}

TEST(Etiquetas, WhereTheLinesStand) {
    // Two across: a line first, then the four lines 12 points apart, the
    // second label one pitch to the right; the next page starts at the margin.
    const report::Document d = documento(hoja(u"12,5"_s, u"2"_s, u"1"_s), 4);
    ASSERT_EQ(d.pages.size(), 2);
    EXPECT_EQ(d.fontFamily, u"Courier New"_s);
    const auto& t = d.pages[0].texts;
    // Two labels of four lines each, stored line by line across the row: 0 and 1 are the names, 4
    // and 5 the towns, 6 and 7 the last lines.
    ASSERT_EQ(t.size(), 8);
    // The 12 points in millimetres: 240 twentieths of a point, 56.7 to the millimetre, about 4.23.
    const double linea = 240 / 56.7;
    EXPECT_NEAR(t[0].y, 12.5 + linea, 1e-9); // "12,5" is 12.5 mm
    EXPECT_NEAR(t[0].x, 5, 1e-9);
    EXPECT_NEAR(t[1].x, 75, 1e-9);
    EXPECT_EQ(t[4].text, u"42001  SORIA"_s);
    EXPECT_NEAR(t[6].y, 12.5 + 4 * linea, 1e-9);
    EXPECT_NEAR(d.pages[1].texts[0].y, t[0].y, 1e-9);
    EXPECT_EQ(t[0].size, 10);
    // Three across: the first line at the row's top; a long name is not cut.
    const report::Document tres = documento(hoja(u"12.5"_s, u"3"_s, u"9"_s), 1);
    EXPECT_NEAR(tres.pages[0].texts[0].y, 12.5, 1e-9);
    EXPECT_GE(tres.pages[0].texts[0].width, 70);
}

TEST(Etiquetas, ALayoutThatCannotPrintSaysSo) {
    // A fraction, zero, one more than the largest count used above, and an empty box: none will do
    // as the number of labels across.
    for (const QString& porFila : {u"2.5"_s, u"0"_s, u"4"_s, QString()}) {
        QString error;
        EXPECT_FALSE(listados::medidasHoja(hoja(u"10"_s, porFila, u"9"_s), &error))
            << porFila.toStdString();
        EXPECT_TRUE(error.contains(u"Num Horizontal"_s)) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(listados::medidasHoja(hoja(u"diez"_s, u"1"_s, u"9"_s), &error));
    EXPECT_EQ(error, u"No se pueden imprimir las etiquetas: \"Marqen Sup\" no es un número."_s);
}

// The layout windows over Etiquetas.mdb, a season with clubs and members.
class EtiquetasVentanas : public testenv::ProgramTest {
protected:
    // Clubs go in with 0002 before 0001 and members with ZOE before ANA, so sorted output cannot
    // be mistaken for insertion order. The stipo columns hold role letters: P and J for ZOE, A for
    // ANA, P and D for EVA.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.reports = &impresos_;
        et_ = campeonato_test::crearBase(u"Etiquetas.json"_s, datos() + u"Etiquetas.mdb"_s);
        pal().execute(u"insert into club (ccodigo, cnombre, ccalle, ccodpostal, cpoblacion, "
                      u"cprovincia) values ('0002', 'DOS', 'Sol 2', '42002', 'Agreda', 'SORIA'), "
                      u"('0001', 'UNO', 'Sol 1', '42001', 'Soria', 'SORIA')"_s);
        pal().execute(
            u"insert into socios (slicencia, snombre, sclub, stipo1, stipo2, stipo3, stipo4, "
            u"sdomicilio, spoblacion, scodpostal, sprovincia) values "
            u"('1', 'ZOE', '0001', 'P', 'J', '', '', 'Mayor 1', 'Soria', '42001', 'SORIA'), "
            u"('2', 'ANA', '0001', '', '', 'A', '', '', '', '', ''), "
            u"('3', 'EVA', '0002', 'P', '', '', 'D', 'Sol 3', 'Agreda', '42002', 'SORIA')"_s);
    }
    void TearDown() override { dialogs().verifyDrained(); }
    db::Database& pal() { return state().dbPal; }
    QStringList filaGuardada() {
        QStringList r;
        // Ordering by rowid keeps this on the first row stored, even after a test adds another;
        // camposHoja() gives the columns in box order.
        auto rs = et_.openRecordset(u"select * from etiqclub order by rowid"_s);
        for (const auto& c : listados::camposHoja()) {
            r << rs.text(c.columna);
        }
        return r;
    }
    static QLineEdit* caja(QWidget* w, int i) {
        return findControl<QLineEdit>(w, u"Text%1"_s.arg(i));
    }
    static void escribir(QWidget* w, const TextosHoja& t) {
        for (int i = 0; i < 9; ++i) {
            caja(w, i + 1)->setText(t[size_t(i)]);
        }
    }
    static QPushButton* boton(QWidget* w, const QString& n) {
        return findControl<QPushButton>(w, n);
    }
    QStringList nombresEtiquetas() {
        QStringList r;
        for (auto rs = pal().openRecordset(u"select nombre from etiquetas"_s); !rs.eof();
             rs.moveNext()) {
            r << rs.text(u"nombre"_s);
        }
        return r;
    }
    Impresos impresos_;
    db::Database et_;
};

TEST_F(EtiquetasVentanas, TheLayoutIsKeptInOneWindowAndShownInTheOther) {
    {
        listados::Etiqclub w(state());
        EXPECT_EQ(caja(&w, 1)->text(), QString());
        EXPECT_FALSE(boton(&w, u"Command4"_s)->isEnabled());
        boton(&w, u"Command3"_s)->click();
        EXPECT_TRUE(boton(&w, u"Command4"_s)->isEnabled());
        escribir(&w, hoja(u"12,5"_s, u"2"_s, u"8"_s));
        // A box its column cannot take is refused, naming it.
        caja(&w, 9)->setText(u"ocho"_s);
        // Announced before the click, because the message appears while click() is still running.
        dialogs().expectMessage(u"No se puede guardar: \"Num Vertical\" no es un número."_s);
        boton(&w, u"Command4"_s)->click();
        // One bad box stops the whole save: the other eight were valid, yet no row was written.
        EXPECT_EQ(et_.openRecordset(u"select count(*) as n from etiqclub"_s).text(u"n"_s), u"0"_s);
        caja(&w, 9)->setText(u"8"_s);
        boton(&w, u"Command4"_s)->click();
        EXPECT_FALSE(boton(&w, u"Command4"_s)->isEnabled());
    }
    EXPECT_EQ(filaGuardada(), (QStringList{u"12,5"_s, u"5"_s, u"70"_s, u"40"_s, u"A4"_s, u"36"_s,
                                           u"70"_s, u"2"_s, u"8"_s}));
    et_.execute(u"insert into etiqclub (margsup, numhoriz, numvert) values (99, 1, 1)"_s);
    listados::Etiqsocio w(state());
    EXPECT_EQ(caja(&w, 1)->text(), u"12,5"_s); // the first row, as stored
    // Change, print, cancel: the row and the boxes as stored.
    boton(&w, u"Command3"_s)->click();
    caja(&w, 1)->setText(u"30"_s);
    listados::Etiqclub club(state());
    boton(&club, u"Command3"_s)->click();
    caja(&club, 1)->setText(u"30"_s);
    caja(&club, 8)->setText(u"1"_s);
    // Prints the boxes as typed, without saving: the margin is 30 on the page while the row still
    // holds 12,5. One label across also starts with a blank line, hence 30 plus one line.
    boton(&club, u"Command5"_s)->click();
    ASSERT_EQ(impresos_.documentos.size(), 1);
    // Clubs in code order, the typed (unsaved) layout.
    EXPECT_EQ(impresos_.documentos[0].pages[0].textRows().value(0).section(u'|', 0, 0).trimmed(),
              u"UNO"_s);
    EXPECT_NEAR(impresos_.documentos[0].pages[0].texts[0].y, 30 + 240 / 56.7, 1e-9);
    boton(&club, u"Command1"_s)->click();
    EXPECT_EQ(caja(&club, 1)->text(), u"12,5"_s);
    EXPECT_EQ(filaGuardada().value(0), u"12,5"_s);
    // Leaving with typing while editing asks.
    boton(&club, u"Command3"_s)->click();
    caja(&club, 2)->setText(u"9"_s);
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::No);
    QTest::keyClick(caja(&club, 2), Qt::Key_Escape);
    EXPECT_EQ(filaGuardada().value(1), u"5"_s);
}

TEST_F(EtiquetasVentanas, MembersByRoleAndClub) {
    et_.execute(u"insert into etiqclub (margsup, marglat, extrhoriz, extrvert, tampag, altoetiq, "
                u"anchoetiq, numhoriz, numvert) values (10, 5, 70, 40, 'A4', 36, 70, 1, 8)"_s);
    listados::Etiqsocio w(state());
    // isVisible() is true only inside a shown window, and focus moves only in an active one, so
    // both steps come before the checks on Label15 and the club box.
    w.show();
    QApplication::setActiveWindow(&w);
    auto* t10 = findControl<QLineEdit>(&w, u"Text10"_s);
    auto check = [&](int i) { return findControl<QCheckBox>(&w, u"Check%1"_s.arg(i)); };
    // Nothing ticked: nothing to print, the table emptied.
    pal().execute(u"insert into etiquetas (nombre) values ('VIEJA')"_s);
    boton(&w, u"Command5"_s)->click();
    dialogs().expectMessage(u"No hay Opcion Selecionada"_s).title(u"Aviso"_s);
    boton(&w, u"Command7"_s)->click();
    EXPECT_TRUE(nombresEtiquetas().isEmpty());
    EXPECT_TRUE(boton(&w, u"Command7"_s)->isEnabled());
    EXPECT_TRUE(impresos_.documentos.isEmpty());

    // President and board member with both boxes: two labels.
    check(1)->setChecked(true);
    check(4)->setChecked(true);
    boton(&w, u"Command7"_s)->click();
    // ZOE has P and J and matches both boxes, so she comes twice. EVA matches through P alone, as
    // her D is not among the ticked roles, and ANA's A matches neither.
    EXPECT_EQ(nombresEtiquetas(), (QStringList{u"EVA"_s, u"ZOE"_s, u"ZOE"_s}));
    ASSERT_EQ(impresos_.documentos.size(), 1);
    EXPECT_FALSE(findControl<QLabel>(&w, u"Label15"_s)->isVisible());

    // A club restricts every box, "Todos los Socios" too.
    boton(&w, u"Command8"_s)->click();
    t10->setFocus();
    t10->setText(u"0001"_s);
    // Leaving Text10 is the step that has the window look the club up and fill Text11.
    boton(&w, u"Command5"_s)->setFocus();
    EXPECT_EQ(findControl<QLineEdit>(&w, u"Text11"_s)->text(), u"UNO"_s);
    boton(&w, u"Command5"_s)->click();
    EXPECT_EQ(check(5)->text(), u"Todos los Socios del Club 0001"_s);
    check(1)->setChecked(false);
    check(4)->setChecked(false);
    check(5)->setChecked(true);
    boton(&w, u"Command7"_s)->click();
    // Sorted by name, with EVA of 0002 left out. ANA now gets a label although neither role box
    // chose her, since this box does not look at roles.
    EXPECT_EQ(nombresEtiquetas(), (QStringList{u"ANA"_s, u"ZOE"_s}));

    // Blanks name no club.
    t10->setFocus();
    t10->setText(u"   "_s);
    dialogs().expectMessage(u" Club Inexistente "_s).title(u"Aviso"_s);
    check(5)->setFocus();
    EXPECT_EQ(t10->text(), QString());
}

TEST_F(EtiquetasVentanas, ASeasonWithoutMembersSaysSo) {
    pal().execute(u"delete from socios"_s);
    listados::Etiqsocio w(state());
    boton(&w, u"Command5"_s)->click();
    findControl<QCheckBox>(&w, u"Check5"_s)->setChecked(true);
    // The same message as with nothing ticked: a choice that yields no labels is treated like no
    // choice.
    dialogs().expectMessage(u"No hay Opcion Selecionada"_s);
    boton(&w, u"Command7"_s)->click();
    EXPECT_TRUE(boton(&w, u"Command7"_s)->isEnabled());
    EXPECT_FALSE(findControl<QLabel>(&w, u"Label15"_s)->isVisible());
}

} // namespace
