/*
 * Drives the import window from the keyboard and its buttons: a race code is typed, a printout is
 * opened into the list, and the pigeons missing from the season are added from the selected row
 * on. The fixture keeps its own handle on the 2026 season, because the main test puts an empty
 * 2025 season in the program state to show which one is written. Dialogs are scripted beforehand,
 * and the clock service decides which season the window looks for.
 */
#include "clocks/deroru/Idatose.h"

#include "app/schema/Catalogue.h"
#include "core/Temporada.h"
#include "platform/db/Recordset.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using relojes::Idatose;

namespace {

QString lineaImpresa(int n, const QString& anillo, const QString& soc) {
    const QString orden = QString::number(n);
    return orden.rightJustified(6 + orden.size()) + anillo + soc + u"  14:30:152  512.3"_s;
}

class ImportarImpreso : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        state().RutaPrograma = programFolder();
        // The calendar year's season, 2026.
        abrirTemporada(state(), datos());
        // Kept apart from the state so that the races and pigeons of 2026 can still be reached
        // after a test replaces dbPal.
        calendario_ = state().dbPal;
        // AB12 lies in zone 30 and can be accepted; H31 lies in zone 31 and must be turned down.
        calendario_.execute(
            u"insert into concurso (cocodigo, conombre, cosuelta, cofecha, conasofe, coordenada, "
            u"coabcisa, cohuso, codias) values ('AB12', 'Soria', '07:30', ?, 'F', 4600000, "
            u"540000, '30', 1), ('H31', 'Teruel', '08:00', ?, 'S', 4500000, 600000, '31', 1)"_s,
            {QDate(2026, 5, 2), QDate(2026, 5, 9)});
        calendario_.execute(u"insert into club (ccodigo, cnombre) values ('0001', 'Club Uno')"_s);
        // The printout knows members by slicenreloj, here 017, while the pigeon table stores the
        // licence, 200.
        calendario_.execute(u"insert into socios (slicencia, sclub, snombre, slicenreloj) "
                            u"values ('200', '0001', 'Ana Ruiz', '017')"_s);
        // This pigeon has another owner, so an import that overwrote existing pigeons would show
        // in the final table.
        calendario_.execute(u"insert into paloma (pais, panilla, psocio, psnombre) values "
                            u"('ESP', '23-0123456', '999', 'Quien Era')"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), confutm yesno)"_s);
        state().dbConfig.execute(u"insert into config values ('2026', true)"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    void TearDown() override {
        // The window goes first, so that a dialog raised while it closes is still checked, and
        // while the state it refers to is alive.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    Idatose& abrir() {
        w_ = std::make_unique<Idatose>(state());
        w_->show();
        // Focus checks need an active window, so it is activated and the pending events are run
        // before the test goes on.
        QApplication::setActiveWindow(w_.get());
        w_->activateWindow();
        QCoreApplication::processEvents();
        return *w_;
    }
    void teclear(QLineEdit* caja, const QString& texto) {
        caja->setFocus(Qt::TabFocusReason);
        // Selecting the old text makes the typed keys replace it; Return then sets off the
        // window's check of the box.
        caja->selectAll();
        QTest::keyClicks(caja, texto);
        QTest::keyClick(caja, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    void pulsar(QPushButton* b) {
        // A failed assertion here leaves this helper only, and the calling test carries on.
        ASSERT_TRUE(b->isVisible());
        b->click();
        QCoreApplication::processEvents();
    }
    QStringList palomas(db::Database& pal) {
        QStringList r;
        db::Recordset rs = pal.openRecordset(
            u"select pais, panilla, psocio, psnombre from paloma order by panilla, pais"_s);
        for (; !rs.eof(); rs.moveNext()) {
            r << rs.text(u"pais"_s) + u' ' + rs.text(u"panilla"_s) + u' ' + rs.text(u"psocio"_s) +
                     u' ' + rs.text(u"psnombre"_s);
        }
        return r;
    }

    db::Database calendario_;
    std::unique_ptr<Idatose> w_;
};

// The working season is last year's: the window reads the race from, and
// adds the pigeons to, this year's season, from the selected row on.
TEST_F(ImportarImpreso, APrintoutAddsTheMissingPigeonsToTheCalendarYearsSeason) {
    schema::Catalogue cat;
    QString error;
    ASSERT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/Pal.json"_s, cat, error));
    // An empty season with the full tables: a pigeon written to the wrong season would land here
    // without an error and be caught at the end.
    state().dbPal = db::Database::create(datos() + u"Pal25.mdb"_s);
    ASSERT_TRUE(schema::createTables(state().dbPal, cat, error));
    state().AnoTrabajo = u"25"_s;

    QStringList impreso;
    for (int i = 1; i <= 16; ++i) {
        // Sixteen title lines precede the pigeons. Each holds a dash and a colon, the marks of a
        // pigeon line, so only their position keeps them out of the list.
        impreso << u"Concurso Soria - hoja 1 - 10:00"_s;
    }
    impreso << lineaImpresa(1, u"ESP0000009-2023"_s, u"017"_s) // before the selected row
            << lineaImpresa(2, u"ESP0123456-2023"_s, u"017"_s) // there already
            << lineaImpresa(3, u"POR0123456-2023"_s, u"017"_s) // another country
            << lineaImpresa(4, u"ESP0000001-2023"_s, u"099"_s) // no member
            << lineaImpresa(5, u"ESP0000002-2023"_s, u"017"_s) << u""_s
            << lineaImpresa(7, u"ESP0000003-2023"_s, u"017"_s);
    const QString ruta = datos() + u"clasif.txt"_s;
    text::writeLines(ruta, impreso);

    Idatose& w = abrir();
    EXPECT_EQ(w.windowTitle(), u"Importar Concurso del Unicon"_s);
    EXPECT_FALSE(w.Command1->isVisible());
    EXPECT_FALSE(w.Command3->isVisible());

    dialogs().expectMessage(u"Ordenada , Abcisa  o Huso <> 30 "_s);
    // A refused race empties the box and keeps the focus there, and the button that opens a
    // printout stays hidden.
    teclear(w.Text2, u"h31"_s);
    EXPECT_TRUE(w.Text2->text().isEmpty());
    EXPECT_TRUE(w.Text2->hasFocus());
    EXPECT_FALSE(w.Command1->isVisible());

    // The box keeps the five characters in capitals, but the lookup uses the first four, AB12.
    teclear(w.Text2, u"ab123"_s);
    EXPECT_EQ(w.Text2->text(), u"AB123"_s);
    EXPECT_EQ(w.Text3->text(), u"Soria"_s);
    EXPECT_EQ(w.Text5->text(), u"Federativo"_s);
    EXPECT_EQ(w.Text9->text(), u"02/05/2026"_s);
    ASSERT_TRUE(w.Command1->isVisible());

    // An empty path plays a cancelled file dialog. The open button has to survive it, since it is
    // pressed again below.
    dialogs().expectOpenFile(u"Abrir"_s, {});
    dialogs().expectMessage(u" No se ha selecionado ningun archivo"_s).title(u"Aviso"_s);
    pulsar(w.Command1);
    EXPECT_EQ(w.ListView1->rowCount(), 0);

    dialogs().expectOpenFile(u"Abrir"_s, ruta);
    pulsar(w.Command1);
    ASSERT_EQ(w.ListView1->rowCount(), 5);
    EXPECT_EQ(w.ListView1->rowTexts()[2],
              (QStringList{u"3"_s, u"POR"_s, u"23-0123456"_s, u"14:30:15"_s, u"2"_s, u"017"_s}));
    EXPECT_TRUE(w.ListView1->hasFocus());
    EXPECT_EQ(w.Text16->text(), u"Ana Ruiz"_s);
    EXPECT_EQ(w.Text17->text(), u"Club Uno"_s);
    EXPECT_FALSE(w.Command1->isVisible());
    EXPECT_TRUE(w.Command3->isVisible());

    // The arrows show each row's member as the selection moves.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(w.ListView1, Qt::Key_Down);
    }
    EXPECT_EQ(w.Text16->text(), u""_s); // row 4: no member has clock number 099
    // Three steps down and two up leave row 2 selected. Adding starts there, which keeps ring
    // 23-0000009 of row 1 out of the season.
    QTest::keyClick(w.ListView1, Qt::Key_Up);
    QTest::keyClick(w.ListView1, Qt::Key_Up);
    EXPECT_EQ(w.Text16->text(), u"Ana Ruiz"_s);

    dialogs().expectMessage(
        u"Palomas no añadidas: su número de socio del reloj no es de ningún socio, o lo es de "
        u"varios:\n4  ESP 23-0000001  N. Socio 099"_s);
    pulsar(w.Command3);
    EXPECT_EQ(w.Text1->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(w.Text1->isVisible());
    EXPECT_FALSE(w.Command3->isVisible());
    // Country and ring together identify a pigeon: the POR ring is added beside the ESP one with
    // the same number, whose owner 999 stays.
    EXPECT_EQ(palomas(calendario_),
              (QStringList{u"ESP 23-0000002 200 Ana Ruiz"_s, u"ESP 23-0123456 999 Quien Era"_s,
                           u"POR 23-0123456 200 Ana Ruiz"_s}));
    EXPECT_TRUE(palomas(state().dbPal).isEmpty());

    pulsar(w.Command2);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ImportarImpreso, WithoutTheCalendarYearsSeasonTheWindowSaysSoAndCloses) {
    // The fixture opened the 2026 season and no file for 2027 exists, so moving the clock to
    // January 2027 is enough to cause the failure.
    clock().set(QDateTime(QDate(2027, 1, 3), QTime(9, 0)));
    const QString ruta = state().files().resolve(core::rutaTemporada(state(), u"27"_s));
    dialogs()
        .expectMessage(u"No existe la temporada de 2027: "_s + QDir::toNativeSeparators(ruta))
        .title(u"Aviso"_s);
    Idatose& w = abrir();
    // Closing may need the event loop, so the test waits for the window to disappear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 30000));
}

} // namespace
