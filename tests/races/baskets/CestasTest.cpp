/*
 * Drives the two basket windows, pcesta and Lidaconf, with simulated keys, clicks and actions,
 * then checks what the user would see and what the tables hold. The Cestas fixture points the
 * shared state at recording doubles for dialogs, windows, status and reports; ListaCestas adds a
 * filled race on top. An expected dialog or window has to be queued before the key or action that
 * raises it, and tear-down checks that none is left over. Printed lists are checked through the
 * staged rows of table enceste and through the documents handed to Impresos.
 */
#include "races/baskets/CestasDatos.h"
#include "races/baskets/Lidaconf.h"
#include "races/baskets/pcesta.h"

#include "platform/report/Presenter.h"
#include "platform/ui/ListView.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/Controls.h"
#include "tests/support/Informe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// Goes to whatever widget holds the focus, as a real key would, so a window must be shown and
// active first. Events are processed afterwards so that a focus change or list reload queued by
// the key is done before the next check.
void tecla(int k, Qt::KeyboardModifiers m = {}) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
    QCoreApplication::processEvents();
}
// Types into the focused box without leaving it, so nothing that waits for Return or Tab has run
// yet when this returns.
void teclas(const QString& t) {
    QTest::keyClicks(QApplication::focusWidget(), t);
}

// Stands in for the report output: a previewed document is kept for the test to look at, a printed
// one is dropped, so the size of vistos counts previews alone.
class Impresos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { vistos.append(d); }
    void print(const report::Document&) override {}
    QList<report::Document> vistos;
};

// Race C1 and race C2; clubs 0001 UNO and 0002 DOS; baskets of club 0001 in
// both races.
class Cestas : public CarreraTest {
protected:
    // The base set-up runs first because the lines after it use its database and state. The
    // service pointers must be in place before a window is built on that state.
    void SetUp() override {
        CarreraTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().services.reports = &impresos_;
        insertar(u"concurso"_s, {{u"cocodigo"_s, u"C2"_s}});
        pal().execute(u"insert into club (ccodigo, cnombre) values ('0001', 'UNO'), "
                      u"('0002', 'DOS')"_s);
        // The race that pcesta works on; baskets stored under C2 must stay out of its list.
        state().ClaveSeleccionada = u"C1"_s;
    }
    // Destroys the windows first, while the state and the doubles they work with still exist. The
    // drained checks come last, so they also cover whatever happened up to the end of the windows.
    void TearDown() override {
        p_.reset();
        l_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Stores a basket directly, past the window's own checks. Seals 2 to 4 are fixed; p1 can be
    // chosen because the list is ordered by it.
    void cesta(const QString& codigo, const QString& club, const QString& n,
               const QString& p1 = u"A"_s) {
        pal().execute(u"insert into cesta (codigo, club, ncesta, p1, p2, p3, p4) values "
                      u"(?, ?, ?, ?, 'B', 'C', 'D')"_s,
                      {codigo, club, n, p1});
    }
    // Gives the stored baskets of one race as "club|ncesta|p1|p2|p3|p4", in club and basket order
    // whatever order the window shows, so a whole table state fits in one comparison.
    QStringList cestasDe(const QString& codigo) {
        QStringList r;
        for (auto rs = pal().openRecordset(
                 u"select * from cesta where codigo = ? order by club, ncesta"_s, {codigo});
             !rs.eof(); rs.moveNext()) {
            QStringList c;
            for (const char16_t* f : {u"club", u"ncesta", u"p1", u"p2", u"p3", u"p4"}) {
                c << rs.text(QString::fromUtf16(f));
            }
            r << c.join(u'|');
        }
        return r;
    }
    // Activating the window is what makes QApplication::focusWidget() point into it, which the key
    // helpers depend on. The assignment builds the new window before it destroys the old one, so a
    // test that opens twice resets p_ in between.
    cestas::pcesta& abrirP() {
        p_ = std::make_unique<cestas::pcesta>(state());
        p_->show();
        QApplication::setActiveWindow(p_.get());
        QCoreApplication::processEvents();
        return *p_;
    }
    bool activa(const QString& clave) { return findControl<QAction>(p_.get(), clave)->isEnabled(); }
    std::unique_ptr<cestas::pcesta> p_;
    std::unique_ptr<cestas::Lidaconf> l_;
    Impresos impresos_;
};

TEST_F(Cestas, ARaceWithoutBasketsAndASeasonWithoutAny) {
    abrirP();
    EXPECT_EQ(p_->lista()->rowCount(), 0);
    for (const char16_t* b : {u"b1", u"b3", u"b4", u"b5"}) {
        EXPECT_FALSE(activa(QString::fromUtf16(b))) << QString::fromUtf16(b).toStdString();
    }
    EXPECT_TRUE(activa(u"b2"_s));
    p_.reset();
    // The basket belongs to C2, so the list of C1 is still empty when the window opens again. b1
    // comes on all the same, while b3 to b5 stay off for want of a row in C1.
    cesta(u"C2"_s, u"0001"_s, u"1"_s);
    abrirP();
    EXPECT_TRUE(activa(u"b1"_s));
    for (const char16_t* b : {u"b3", u"b4", u"b5"}) {
        EXPECT_FALSE(activa(QString::fromUtf16(b)));
    }
    EXPECT_EQ(status().text(), u"Mantenimiento de Prescinto ,Cesta"_s);
    // Closing the window must hand the status line back to the race screen's text; the text
    // checked before it belongs to the open window.
    p_->close();
    EXPECT_EQ(status().text(), u"Mantenimiento de Concursos"_s);
}

TEST_F(Cestas, APastSeasonOnlyListsSearchesAndCloses) {
    cesta(u"C1"_s, u"0001"_s, u"1"_s);
    // Set before the window is built, so that it already opens on the past season.
    state().AnoTrabajo = u"25"_s;
    abrirP();
    EXPECT_EQ(p_->lista()->rowCount(), 1);
    for (const char16_t* b : {u"b1", u"b2", u"b3", u"b4"}) {
        EXPECT_FALSE(activa(QString::fromUtf16(b)));
    }
    EXPECT_TRUE(activa(u"b5"_s));
    // With a row selected, a key that does nothing is refused because of the season and not for
    // lack of a basket to act on. Ctrl+2 to Ctrl+4 are tried as well as the actions, since a
    // disabled button alone would not prove that the shortcuts are closed.
    p_->lista()->selectRow(p_->lista()->row(0));
    for (int k : {Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
        QTest::keyClick(p_->lista(), static_cast<Qt::Key>(k), Qt::ControlModifier);
    }
    EXPECT_FALSE(findControl<QWidget>(p_.get(), u"Frame2"_s)->isVisible());
    EXPECT_EQ(cestasDe(u"C1"_s).size(), 1);
}

TEST_F(Cestas, BasketsTypedOneAfterAnotherEmptySealsAndDuplicates) {
    cesta(u"C1"_s, u"0001"_s, u"1"_s);
    abrirP();
    // Ctrl+2 opens the entry row and puts the focus in the club box.
    tecla(Qt::Key_2, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), p_->caja(1));
    // Club with blanks around it, seals 1 to 4 left empty.
    teclas(u"0002"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(p_->caja(2)->text(), u"DOS"_s);
    teclas(u"7"_s);
    // The boxes are not visited in number order: from basket box 3 the focus goes to 4, 5, 7 and
    // then 6, because box 7 holds the third seal and box 6 the fourth. Four Returns therefore end
    // in box 6.
    for (int i = 0; i < 4; ++i) {
        tecla(Qt::Key_Return);
    }
    ASSERT_EQ(QApplication::focusWidget(), p_->caja(6));
    // Return in the last box stores the basket. Seals left empty are not all stored alike: the
    // first two become "0", the last two stay empty, which gives "0002|7|0|0||".
    tecla(Qt::Key_Return);
    EXPECT_EQ(cestasDe(u"C1"_s), (QStringList{u"0001|1|A|B|C|D"_s, u"0002|7|0|0||"_s}));
    // The row is empty again for the next basket, the focus in the club box.
    EXPECT_EQ(QApplication::focusWidget(), p_->caja(1));
    for (int n = 1; n <= 7; ++n) {
        EXPECT_TRUE(p_->caja(n)->text().isEmpty()) << n;
    }
    EXPECT_EQ(p_->lista()->rowCount(), 2);
    EXPECT_EQ(p_->lista()->row(0)->text(6), u" "_s); // blank seal 4 shows as one blank

    // The same club and basket again: refused, back to the basket box; a
    // second basket of the club is stored.
    teclas(u"0001"_s);
    tecla(Qt::Key_Tab);
    teclas(u"1"_s);
    // Tab comes before the typing, so S0 to S3 land in boxes 4, 5, 7 and 6, that is in seals 1 to
    // 4.
    for (int i = 0; i < 4; ++i) {
        tecla(Qt::Key_Tab);
        teclas(u"S"_s + QString::number(i));
    }
    dialogs().expectMessage(u"Club Existente "_s).title(u"Aviso"_s);
    // Tab out of the last box stores just as Return does, so the duplicate check runs here too.
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p_->caja(3));
    EXPECT_EQ(cestasDe(u"C1"_s).size(), 2);
    // The refusal kept the club and the seals in their boxes, so changing the basket number is
    // enough. The new row sorts second, between 0001|1 and 0002|7.
    p_->caja(3)->setText(u"2"_s);
    p_->caja(6)->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(cestasDe(u"C1"_s).at(1), u"0001|2|S0|S1|S2|S3"_s);

    // An empty club is refused as an unknown one; Escape in the club box with
    // typing asks, and nothing is stored.
    p_->caja(3)->setText(u"9"_s);
    p_->caja(6)->setFocus();
    dialogs().expectMessage(u"No Existe el Club"_s).title(u"Aviso"_s);
    tecla(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), p_->caja(1));
    // The boxes still hold the refused basket 9 along with this club, so there is unsaved typing
    // for Escape to ask about. Yes closes the row and leaves the three baskets stored before.
    teclas(u"0002"_s);
    dialogs().expectMessage(u"\u00bfDesea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(findControl<QWidget>(p_.get(), u"Frame2"_s)->isVisible());
    EXPECT_EQ(cestasDe(u"C1"_s).size(), 3);
}

TEST_F(Cestas, ChangingDeletingAndSearchingActOnThisRaceOnly) {
    cesta(u"C1"_s, u"0001"_s, u"1"_s, u"9"_s);
    cesta(u"C1"_s, u"0002"_s, u"1"_s, u"10"_s);
    cesta(u"C2"_s, u"0001"_s, u"1"_s);
    abrirP();
    // Seals order the list as text: "10" before "9".
    ASSERT_EQ(p_->lista()->rowCount(), 2);
    EXPECT_EQ(p_->lista()->row(0)->text(0), u"0002"_s);
    // Row 1 is club 0001: its seal "9" sorts after the "10" of club 0002, although its club code
    // is lower.
    p_->lista()->selectRow(p_->lista()->row(1));
    p_->ejecutar(4, false);
    EXPECT_EQ(p_->caja(1)->text(), u"0001"_s);
    EXPECT_EQ(p_->caja(4)->text(), u"9"_s);
    // Box 7 is the third seal, and the blanks around the X are to be trimmed before it is stored.
    // The other seals must come back as they were loaded.
    p_->caja(7)->setText(u"  X "_s);
    p_->caja(6)->setFocus();
    tecla(Qt::Key_Return);
    EXPECT_EQ(cestasDe(u"C1"_s).at(0), u"0001|1|9|B|X|D"_s);
    EXPECT_FALSE(findControl<QWidget>(p_.get(), u"Frame2"_s)->isVisible());

    p_->lista()->selectRow(p_->lista()->rowByKey(u"0001"_s));
    dialogs().expectMessage(u"Deseas Borrar la Cesta "_s, ui::Answer::No).title(u"Aviso"_s);
    p_->ejecutar(3, false);
    EXPECT_EQ(cestasDe(u"C1"_s).size(), 2);
    // The basket is not selected again, so the No before must have left the selection where it
    // was.
    dialogs().expectMessage(u"Deseas Borrar la Cesta "_s, ui::Answer::Yes);
    p_->ejecutar(3, false);
    EXPECT_EQ(cestasDe(u"C1"_s), QStringList{u"0002|1|10|B|C|D"_s});
    // C2 has a basket with the same club and number as the one deleted; it survives only if the
    // deletion also goes by race.
    EXPECT_EQ(cestasDe(u"C2"_s), QStringList{u"0001|1|A|B|C|D"_s});

    // The callback plays the user in the search window: it accepts the search with club 0009,
    // which has no basket here, and the caller reads both values back from the state.
    windows().expectWindow(QString(core::ventanas::BuscaC), [this](QWidget*) {
        state().BusquedaAceptada = true;
        state().TextoBuscado = u"0009"_s;
    });
    dialogs().expectMessage(u"Club no Encontrada"_s);
    // Item pointers are compared, not texts, so a list that was rebuilt with equal rows would not
    // pass for an untouched one.
    QTreeWidgetItem* antes = p_->lista()->selectedRow();
    p_->ejecutar(5, false);
    EXPECT_EQ(p_->lista()->selectedRow(), antes);
    EXPECT_EQ(p_->focusWidget(), p_->lista());
}

// These are plain functions and need no fixture. A letter without a name gives an empty string
// instead of an error, as D does for the kind and X for the age.
TEST(NombresCesta, KindAndAgeLettersAndThePrintedRing) {
    EXPECT_EQ(cestas::nombreClase(u"N"_s), u"Nacional"_s);
    EXPECT_EQ(cestas::nombreClase(u"T"_s), u"INacional"_s);
    EXPECT_EQ(cestas::nombreClase(u"D"_s), QString());
    EXPECT_EQ(cestas::nombreEdad(u"P"_s), u"P.A\u00f1o"_s);
    EXPECT_EQ(cestas::nombreEdad(u"X"_s), QString());
    // The printed ring is cut to 10 characters and then filled to 12 with blanks: "10-12345678"
    // loses its last 8 and gets two blanks, while "26-0012" has 7 characters and gets five.
    EXPECT_EQ(cestas::anillaImpresa(u"10-1234567"_s), u"10-1234567  "_s);
    EXPECT_EQ(cestas::anillaImpresa(u"10-12345678"_s), u"10-1234567  "_s);
    EXPECT_EQ(cestas::anillaImpresa(u"26-0012"_s), u"26-0012     "_s);
}

// The basket list window over club 0001 (baskets 1, 10 and 2; basket 1 with
// three pigeons, seals of basket 1 only) and club 0002 (two pigeons without a
// basket and one with an empty-text basket).
class ListaCestas : public Cestas {
protected:
    // Builds on the base fixture, which already holds C2, both clubs and the service doubles. The
    // race data is put both in the table and in the state.
    void SetUp() override {
        Cestas::SetUp();
        pal().execute(u"update concurso set conombre = 'Vuelta', coprovincia = 'Soria', "
                      u"coenceste = '02/05/2026', cofecha = '03/05/2026' "
                      u"where cocodigo = 'C1'"_s);
        pal().execute(u"insert into socios (slicencia, snombre) values ('11', 'Ana Ruiz'), "
                      u"('12', 'Luis Gil')"_s);
        // Member 99 is not in socios, so its name cannot be found. A null pointer stands for a
        // null basket and u"" for an empty text, which the window treats differently. The rings
        // are out of order so that sorting shows.
        const struct {
            const char16_t *club, *cesta, *socio, *anilla;
        } filas[] = {
            {u"0001", u"1", u"11", u"26-0000003"},    {u"0001", u"1", u"12", u"26-0000001"},
            {u"0001", u"1", u"11", u"10-12345678"},   {u"0001", u"10", u"99", u"26-0000004"},
            {u"0001", u"2", u"11", u"26-0000005"},    {u"0002", nullptr, u"12", u"26-0000006"},
            {u"0002", nullptr, u"12", u"26-0000007"}, {u"0002", u"", u"12", u"26-0000008"},
        };
        for (const auto& f : filas) {
            // The country is stored in lower case with blanks around it, and the window is
            // expected to show it as "E".
            fila({{u"club"_s, QString::fromUtf16(f.club)},
                  {u"cesta"_s, f.cesta ? QVariant(QString::fromUtf16(f.cesta)) : QVariant()},
                  {u"socio"_s, QString::fromUtf16(f.socio)},
                  {u"anilla"_s, QString::fromUtf16(f.anilla)},
                  {u"pais"_s, u" e "_s}});
        }
        // Seal 1 has 12 characters, two more than the printed list takes, and seal 3 is empty;
        // both cases are checked again in the staged rows.
        pal().execute(u"insert into cesta (codigo, club, ncesta, p1, p2, p3, p4) values "
                      u"('C1', '0001', '1', '123456789012', 'B', '', 'D')"_s);
        state().ConcNombre = u"Vuelta"_s;
        state().ConcProvincia = u"Soria"_s;
        state().ConcEnceste = u"02/05/2026"_s;
        state().ConcFecha = u"03/05/2026"_s;
        state().ConcSuelta = u"07:00:00"_s;
        state().ConcClaseLista = u"N"_s;
        state().ConcEdad = u"A"_s;
        crearInforme(datos() + u"Informe.mdb"_s);
        // Printing needs the templates in the program folder; the test about a missing one removes
        // it again after this copy.
        copiarPlantillas(programFolder(), {u"Comun/listcesta.rpt"_s, u"Comun/actasuelta.rpt"_s});
    }
    cestas::Lidaconf& abrirL(QWidget* padre = nullptr) {
        l_ = std::make_unique<cestas::Lidaconf>(state(), padre);
        l_->show();
        QApplication::setActiveWindow(l_.get());
        QCoreApplication::processEvents();
        return *l_;
    }
    // Opened as from the race list on C1: its boxes filled and locked.
    cestas::Lidaconf& abrirC1() {
        auto& w = abrirL();
        w.caja(1)->setText(u"C1"_s);
        QTest::keyClick(w.caja(1), Qt::Key_Return);
        QCoreApplication::processEvents();
        return w;
    }
    // Turns the shown rows into one string per row, so that an empty cell appears as two bars
    // together.
    static QStringList filas(ui::ListView* l) {
        QStringList r;
        for (const QStringList& t : l->rowTexts()) {
            r << t.join(u'|');
        }
        return r;
    }
    // Reads one column of the staged report rows. There is no order clause because the tests check
    // the order in which the rows were staged. A null is spelled "<null>" so that it cannot be
    // taken for an empty text.
    QStringList enceste(const QString& columna) {
        QStringList r;
        for (auto rs = state().dbInforme.openRecordset(u"select * from enceste"_s); !rs.eof();
             rs.moveNext()) {
            r << (rs.value(columna).isNull() ? u"<null>"_s : rs.value(columna).toString());
        }
        return r;
    }
    // Triggers a menu action of the open window. Qt ignores trigger() on a disabled action, so a
    // result also proves that the action was enabled.
    void accion(const QString& clave) { findControl<QAction>(l_.get(), clave)->trigger(); }
};

TEST_F(ListaCestas, ClubsBasketsAndPigeonsOfTheTypedRace) {
    auto& w = abrirL();
    EXPECT_EQ(w.windowTitle(), u"Datos de Caoncurso"_s);
    EXPECT_TRUE(w.caja(1)->text().isEmpty());
    EXPECT_EQ(w.clubes()->rowCount(), 0);
    // The race picker opens and closes without a choice, so the box stays empty and the code can
    // be typed by hand afterwards.
    windows().expectWindow(QString(core::ventanas::AConcurso1), [](QWidget*) {});
    QTest::keyClick(w.caja(1), Qt::Key_F1);
    // Makes the list window active again after the picker, so that focus checks further down refer
    // to it.
    QApplication::setActiveWindow(&w);
    QCoreApplication::processEvents();
    w.caja(1)->setFocus();
    QTest::keyClicks(w.caja(1), u"C1"_s);
    QTest::keyClick(w.caja(1), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.caja(1)->isReadOnly());
    EXPECT_EQ(w.caja(2)->text(), u"Vuelta"_s);
    EXPECT_EQ(w.caja(12)->text(), u"Nacional"_s);
    EXPECT_EQ(w.caja(13)->text(), u"Adultas"_s);
    // The club rows compared next end in members, pigeons and baskets: club 0002 has member 12
    // alone, three pigeons and two baskets, "0" and the empty one, hence 1|3|2.
    ASSERT_EQ(w.focusWidget(), w.clubes());
    // Null baskets become "0" in the open season; the empty-text one stays.
    EXPECT_EQ(filas(w.clubes()), (QStringList{u"0001|UNO|3|5|3"_s, u"0002|DOS|1|3|2"_s}));
    // Opening the race writes to the table as well: the null basket is now a stored "0", not just
    // shown as one.
    EXPECT_EQ(deAnilla(u"26-0000006"_s, u"cesta"_s), QVariant(u"0"_s));
    EXPECT_EQ(deAnilla(u"26-0000008"_s, u"cesta"_s), QVariant(u""_s));
    // Baskets as text: 1, 10, 2; pigeons of the first in ring order.
    EXPECT_EQ(filas(w.cestas()),
              (QStringList{u"1|3|123456789012|B||D"_s, u"10|1||||"_s, u"2|1||||"_s}));
    EXPECT_EQ(filas(w.palomas()),
              (QStringList{u"1|E|10-12345678|Ana Ruiz|"_s, u"2|E|26-0000001|Luis Gil|"_s,
                           u"3|E|26-0000003|Ana Ruiz|"_s}));
    // Down on the last club lists the same club again.
    QTest::keyClick(w.clubes(), Qt::Key_Down);
    EXPECT_EQ(filas(w.cestas()), (QStringList{u"|1||||"_s, u"0|2||||"_s}));
    QTest::keyClick(w.clubes(), Qt::Key_Down);
    // There is no third club, so the selection stays on the second. Its first basket is the
    // empty-text one, which holds a single pigeon.
    EXPECT_EQ(w.clubes()->selectedRow(), w.clubes()->row(1));
    EXPECT_EQ(filas(w.cestas()), (QStringList{u"|1||||"_s, u"0|2||||"_s}));
    EXPECT_EQ(w.palomas()->rowCount(), 1);
}

TEST_F(ListaCestas, APastSeasonShowsNullBasketsAsZeroAndWritesNothing) {
    state().AnoTrabajo = u"25"_s;
    // D is a kind without a name, so its box must be left empty, while age letter P does have one.
    pal().execute(u"update concurso set conasofe = 'D', coadujov = 'P'"_s);
    auto& w = abrirC1();
    EXPECT_EQ(w.caja(12)->text(), QString());
    EXPECT_EQ(w.caja(13)->text(), u"P.A\u00f1o"_s);
    EXPECT_EQ(filas(w.clubes()).at(1), u"0002|DOS|1|3|2"_s);
    w.clubes()->setFocus();
    tecla(Qt::Key_Down);
    EXPECT_EQ(filas(w.cestas()), (QStringList{u"|1||||"_s, u"0|2||||"_s}));
    // The list showed "0" for this pigeon, yet the table still holds the null: a past season is
    // converted for display and not written.
    EXPECT_TRUE(deAnilla(u"26-0000006"_s, u"cesta"_s).isNull());
}

TEST_F(ListaCestas, SealsAreStoredOnEnterInTheLastBoxOnly) {
    auto& w = abrirC1();
    w.cestas()->setFocus();
    w.cestas()->selectRow(w.cestas()->row(1)); // basket 10, no cesta row
    // Opens the seal boxes for the selected basket. Boxes 18 to 21 hold seals 1 to 4 and box 16
    // the basket number.
    findControl<QPushButton>(&w, u"Command3"_s)->click();
    ASSERT_EQ(QApplication::focusWidget(), w.caja(18));
    EXPECT_EQ(w.caja(16)->text(), u"10"_s);
    teclas(u" S1 "_s);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    tecla(Qt::Key_Tab);
    teclas(u"S4"_s);
    ASSERT_EQ(QApplication::focusWidget(), w.caja(21));
    // Cancelar from the last box stores nothing.
    findControl<QPushButton>(&w, u"Command4"_s)->click();
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame3"_s)->isVisible());
    EXPECT_EQ(cestasDe(u"C1"_s).size(), 1);
    // The same basket again, this time confirmed. Boxes 19 and 20 are skipped and must be stored
    // empty, and since basket 10 had no row in cesta, one has to be added.
    w.cestas()->selectRow(w.cestas()->row(1));
    findControl<QPushButton>(&w, u"Command3"_s)->click();
    teclas(u" S1 "_s);
    w.caja(21)->setFocus();
    teclas(u"S4"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(cestasDe(u"C1"_s),
              (QStringList{u"0001|1|123456789012|B||D"_s, u"0001|10|S1|||S4"_s}));
    EXPECT_EQ(filas(w.cestas()).at(1), u"10|1|S1|||S4"_s);
    EXPECT_FALSE(findControl<QWidget>(&w, u"Frame3"_s)->isVisible());
    // Leaving with seals typed asks.
    findControl<QPushButton>(&w, u"Command3"_s)->click();
    teclas(u"X"_s);
    dialogs().expectMessage(u"\u00bfDesea salir sin guardar los cambios?"_s, ui::Answer::No);
    w.close();
    EXPECT_TRUE(w.isVisible());
    // Cancelling drops the typed seal, so nothing is pending when the fixture destroys the window.
    findControl<QPushButton>(&w, u"Command4"_s)->click();
}

TEST_F(ListaCestas, TheBasketListStagesEveryClubsPigeonsBasketByBasket) {
    auto& w = abrirC1();
    // The date is removed from the race row and from the box alike, so that the staged fecha must
    // be null in all eight rows.
    pal().execute(u"update concurso set coenceste = null"_s);
    w.caja(4)->clear(); // no basketing date
    accion(u"mb4"_s);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    // Clubs come in order, and within them baskets in text order. The last three rows are club
    // 0002: its empty-text basket is staged as "0" too, although the window lists it apart.
    EXPECT_EQ(enceste(u"cesta"_s),
              (QStringList{u"1"_s, u"1"_s, u"1"_s, u"10"_s, u"2"_s, u"0"_s, u"0"_s, u"0"_s}));
    // palenv repeats the pigeon count of the basket on each of its rows: three times 3 for basket
    // 1, then 1 for baskets 10 and 2.
    EXPECT_EQ(enceste(u"palenv"_s).mid(0, 5),
              (QStringList{u"3"_s, u"3"_s, u"3"_s, u"1"_s, u"1"_s}));
    // Seals are staged 10 characters wide: "123456789012" is cut to "1234567890", and basket 10,
    // without a cesta row, gets ten blanks.
    EXPECT_EQ(enceste(u"presc1"_s).mid(0, 4), (QStringList(3, u"1234567890"_s) << u"          "_s));
    EXPECT_EQ(enceste(u"presc3"_s).at(0), u"          "_s);
    EXPECT_EQ(enceste(u"anilla"_s).mid(0, 3),
              (QStringList{u"10-1234567  "_s, u"26-0000001  "_s, u"26-0000003  "_s}));
    // Row 3 is the pigeon of the unknown member 99: the name is 30 blanks while the licence is
    // kept. A known name is filled to the same width, "Ana Ruiz" with 22 blanks.
    EXPECT_EQ(enceste(u"socio"_s).at(3), QString(30, u' '));
    EXPECT_EQ(enceste(u"lsocio"_s).at(3), u"99"_s);
    EXPECT_EQ(enceste(u"socio"_s).at(0), u"Ana Ruiz"_s + QString(22, u' '));
    EXPECT_EQ(enceste(u"fecha"_s), QStringList(8, u"<null>"_s));
    EXPECT_EQ(enceste(u"tcesta"_s).at(0), u"3  "_s);
    EXPECT_EQ(enceste(u"nsocio"_s).at(0), u"3"_s);
    EXPECT_EQ(enceste(u"lclub"_s).at(7), u"0002"_s);
    EXPECT_EQ(enceste(u"nasofe"_s).at(0), u"Nacional"_s);
    // Staging goes through the clubs in the list and leaves the last one selected.
    EXPECT_EQ(w.clubes()->selectedRow(), w.clubes()->row(1));
    EXPECT_FALSE(w.progreso()->isVisible());
    const report::Document& d = impresos_.vistos[0];
    EXPECT_EQ(d.templateName, u"listcesta.rpt"_s);
    EXPECT_GE(d.pages[0].rowContaining(u"Cesta 1 \u00b7 3 palomas"_s), 0);
    EXPECT_GE(d.pages[0].rowContaining(u"Ana Ruiz"_s), 0);
}

TEST_F(ListaCestas, TheCertificateReplacesTheListAndCoversUntickedClubs) {
    auto& w = abrirC1();
    // With no club ticked both reports must still come out, the certificate with a row for each of
    // the two clubs.
    for (int i = 0; i < w.clubes()->rowCount(); ++i) {
        ui::ListView::setChecked(w.clubes()->row(i), false);
    }
    w.caja(5)->setText(u"07:00:00"_s); // a release time typed longer than its five
    // The list runs first to fill enceste with eight rows; the certificate must clear them, as two
    // rows are expected at the end.
    accion(u"mb4"_s);
    accion(u"mb6"_s);
    ASSERT_EQ(impresos_.vistos.size(), 2);
    EXPECT_EQ(enceste(u"lclub"_s), (QStringList{u"0001"_s, u"0002"_s}));
    EXPECT_EQ(enceste(u"desig"_s), QStringList(2, u"07:00"_s));
    // In the certificate cesta is the number of baskets of the club, not a basket's name: 3 for
    // club 0001 and 2 for 0002.
    EXPECT_EQ(enceste(u"cesta"_s), (QStringList{u"3"_s, u"2"_s}));
    EXPECT_EQ(enceste(u"tcesta"_s), (QStringList{u"3  "_s, u"2  "_s}));
    // This report carries the race date, 03/05/2026, and not the basketing date of the day before.
    EXPECT_EQ(enceste(u"fecha"_s), QStringList(2, u"03/05/2026"_s));
    EXPECT_EQ(enceste(u"provincia"_s), QStringList(2, u"Soria"_s));
    EXPECT_EQ(enceste(u"npal"_s), (QStringList{u"5"_s, u"3"_s}));
    EXPECT_EQ(impresos_.vistos[1].templateName, u"actasuelta.rpt"_s);
    EXPECT_GE(impresos_.vistos[1].pages[0].rowContaining(u"Totales (2 clubes)"_s), 0);
}

TEST_F(ListaCestas, OneClubFillsTheBarToTwoAndNoClubPrintsNothing) {
    pal().execute(u"delete from coldeta where club = '0002'"_s);
    auto& w = abrirC1();
    accion(u"mb6"_s);
    // With a single club the bar still gets a maximum of 2 and stops at 1, so it does not end
    // full.
    EXPECT_EQ(w.progreso()->maximum(), 2);
    EXPECT_EQ(w.progreso()->value(), 1);
    l_.reset();
    pal().execute(u"delete from coldeta"_s);
    abrirC1();
    dialogs().expectMessage(u"No Existen Palomas Encestadas"_s).title(u"Aviso"_s);
    accion(u"mb4"_s);
    // The one document is the certificate printed before; the race without pigeons added none.
    EXPECT_EQ(impresos_.vistos.size(), 1);
}

TEST_F(ListaCestas, AMissingTemplateAsksForTheReports) {
    // Removed after set-up copied it and before the window opens. The message must take the place
    // of the preview.
    QFile::remove(programFolder() + u"/reportes/Comun/listcesta.rpt"_s);
    abrirC1();
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    accion(u"mb4"_s);
    EXPECT_TRUE(impresos_.vistos.isEmpty());
}

} // namespace
