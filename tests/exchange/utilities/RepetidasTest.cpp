/*
 * Matches the pigeons of a second race by ring against those of a first race, once through the
 * list function alone and then through the window that shows its rows. The fixture seeds three
 * races into the season its base opens, and a helper flattens each result row into one string so
 * that whole lists compare at once. In the window, a code left with Enter brings up the race's
 * name, and a button then fills the list and the count line. Expected messages and windows are
 * registered before the key or click that raises them.
 */
#include "exchange/utilities/Repetidas.h"
#include "exchange/utilities/QuitaPR.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/utilities/Utilidades.h"

using namespace Qt::StringLiterals;

namespace {

// Races R1 (rings 26-1 of A1 and again of B2, 26-2 of A1), R2 (26-1, 26-2
// and 26-1 again), R3 (26-7, 26-8, 26-9: none in R1).
class Repetidas : public utilidades_test::Utilidades {
protected:
    // The base has to run first, because it opens the season that pal() writes to.
    void SetUp() override {
        Utilidades::SetUp();
        pal().execute(u"insert into concurso (cocodigo, conombre) values ('R1', 'UNO'), "
                      u"('R2', 'DOS'), ('R3', 'TRES')"_s);
        // Ring 26-1 stands in R1 under A1 and then B2, so an expected A1 shows that the earlier
        // row supplies the member.
        pal().execute(u"insert into coldeta (codigo, anilla, socio) values "
                      u"('R1', '26-1', 'A1'), ('R1', '26-1', 'B2'), ('R1', '26-2', 'A1'), "
                      u"('R2', '26-1', 'X'), ('R2', '26-2', 'X'), ('R2', '26-1', 'Y'), "
                      u"('R3', '26-7', 'X'), ('R3', '26-8', 'X'), ('R3', '26-9', 'X')"_s);
    }
    // Field order is ring, member, conc2, rep; a row of blanks therefore reads " | | | ".
    static QStringList lineas(const QList<utilities::FilaRepetida>& f) {
        QStringList r;
        for (const utilities::FilaRepetida& x : f) {
            r.append(x.anilla + u'|' + x.socio + u'|' + x.conc2 + u'|' + x.rep);
        }
        return r;
    }
};

TEST_F(Repetidas, CadaFilaDelSegundoConcursoDiceSiElPrimeroTieneSuAnilla) {
    struct Caso {
        const char16_t* primero;
        const char16_t* segundo;
        QStringList esperado;
    };
    // A ring the first race lacks still gives a row, with one blank in each field, so R3 against
    // R1 yields three of these and not an empty list.
    const QString blanca = u" | | | "_s;
    // R2 against itself names X on both 26-1 lines, although its third row belongs to Y.
    const Caso casos[] = {
        // All repeated, a ring twice in the second race gives two lines, the
        // first race's first row of a ring names the member.
        {u"R1", u"R2", {u"26-1|A1|26-1|*"_s, u"26-2|A1|26-2|*"_s, u"26-1|A1|26-1|*"_s}},
        {u"R1", u"R3", {blanca, blanca, blanca}},
        {u"R2", u"R2", {u"26-1|X|26-1|*"_s, u"26-2|X|26-2|*"_s, u"26-1|X|26-1|*"_s}},
        // Codes as the database compares them.
        {u"r1", u"r2 ", {u"26-1|A1|26-1|*"_s, u"26-2|A1|26-2|*"_s, u"26-1|A1|26-1|*"_s}},
        {u"R1", u"R9", {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString::fromUtf16(k.segundo).toStdString());
        EXPECT_EQ(lineas(utilities::palomasRepetidas(pal(), QString::fromUtf16(k.primero),
                                                     QString::fromUtf16(k.segundo))),
                  k.esperado);
    }
    EXPECT_EQ(utilities::lineaRepetidas(3), u"3Palomas Repetidas"_s);
}

TEST_F(Repetidas, VerListaLasFilasYOtroVerLasReemplaza) {
    abrir<utilities::QuitaPR>();
    EXPECT_EQ(ventana_->windowTitle(), u"Palomas Repetidas en dos concursos"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_EQ(c(u"Text1"_s)->maxLength(), 8);
    teclear(u"Text1"_s, u"r1"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"UNO"_s);
    teclear(u"Text3"_s, u"R3"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"TRES"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    auto* lista = c<ui::ListView>(u"ListView1"_s);
    pulsar(u"Command1"_s);
    // None of the rings of R3 is in R1, yet its three pigeons are listed and counted.
    EXPECT_EQ(lista->rowCount(), 3);
    EXPECT_EQ(lista->rowTexts()[0], (QStringList{u" "_s, u" "_s, u" "_s, u" "_s}));
    EXPECT_EQ(c(u"Text5"_s)->text(), u"3Palomas Repetidas"_s);
    // A second press must replace the rows; adding to them would give 6.
    pulsar(u"Command1"_s);
    EXPECT_EQ(lista->rowCount(), 3);
}

TEST_F(Repetidas, UnConcursoInexistenteVuelveASuCajaYVerPideDosConcursos) {
    abrir<utilities::QuitaPR>();
    teclear(u"Text1"_s, u"R1"_s);
    dialogs().expectMessage(u" Concurso Inexistente "_s).title(u"Aviso"_s);
    teclear(u"Text3"_s, u"R9"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text3"_s)->text(), u""_s);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text3"_s));
    EXPECT_EQ(status().text(), u"Poner Codigo del Concurso  F1 : Ayuda Concursos"_s);
    // Blanks count as typed for the button, but name no race.
    QTest::keyClicks(c(u"Text3"_s), u"  "_s);
    QTest::keyClick(c(u"Text3"_s), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    // The two blanks enable the button, but the press is refused and the list stays at 0 rows.
    dialogs().expectMessage(u"Debes de RRellenar los dos Concursos"_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(c<ui::ListView>(u"ListView1"_s)->rowCount(), 0);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"0Palomas Repetidas"_s);
    // Entering the first box starts over.
    c(u"Text1"_s)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text1"_s)->text(), u""_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u""_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u""_s);
    // The reset clears both codes and the count line, while the name found earlier stays.
    EXPECT_EQ(c(u"Text2"_s)->text(), u"UNO"_s);
}

TEST_F(Repetidas, LaAyudaDeConcursosSeAbreDesdeCadaCaja) {
    abrir<utilities::QuitaPR>();
    windows().expectWindow(u"AConcurso1"_s);
    c(u"Text3"_s)->setFocus();
    QTest::keyClicks(c(u"Text3"_s), u"R2"_s);
    QTest::keyClick(c(u"Text3"_s), Qt::Key_F1);
    // F1 records in the shared state which form and which box asked for help, and the R2 already
    // typed is dropped.
    EXPECT_EQ(state().FormOrigen, u"QuitaPR"_s);
    EXPECT_EQ(state().BotonPulsado, u"Text3"_s);
    EXPECT_TRUE(state().AyudaConcurso);
    EXPECT_EQ(c(u"Text3"_s)->text(), u""_s);
}

} // namespace
