/*
 * Drives the relojTC window through its real controls, against a small vendor's database written
 * to disk for each test and the season that ImportacionTest sets up. SetUp builds the tables, then
 * a test may alter them through `venue` before `abrir` opens the same file read-only and shows the
 * window behind a tracked opener. From there `concurso` and `codigos` type into the boxes and
 * leave them, and a click starts the reading or the storing. Results are read back from the
 * controls, from the staged rows and from the season's coldeta table. An expected message has to
 * be queued before the step that raises it.
 */
#include "venue/llegadas/relojTC.h"

#include "platform/ui/ListView.h"
#include "tests/clocks/arrivals/ImportacionFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using colombodromo::relojTC;
using testenv::findControl;

namespace {

// The venue club 0001 ("Colombodromo", 80 km north and 60 km west of the
// release point of N1 and S1) and club 0002 ("Normal"); the vendor's
// database with two races of each vendor and one Tipes training.
class VentanaRelojTC : public ImportacionTest {
protected:
    // The services are put into the state before any window exists, so that whatever `abrir`
    // builds meets the test's dialogs, window list and clock.
    void SetUp() override {
        ImportacionTest::SetUp();
        configurar(u"Otra"_s);
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.clock = &clock();
        // Noon of the day on which N1 is released and the pigeons below are timed (10:00), so the
        // results do not hang on the real date.
        clock().set(QDateTime(QDate(2026, 5, 30), QTime(12, 0)));
        pal().execute(u"update club set ntipo = 'Colombodromo', cordenada = 81000, "
                      "abcisa = -58000, huso = '30', letral = 'V' where ccodigo = '0001'"_s);
        insertar(
            u"club"_s,
            {{u"ccodigo"_s, u"0002"_s}, {u"cnombre"_s, u"Club Dos"_s}, {u"ntipo"_s, u"Normal"_s}});
        // The path is kept beside the open handle because `abrir` opens the file a second time for
        // the window, while `venue` stays writable for the tests.
        ruta = datos() + u"Venue.mdb"_s;
        venue = db::Database::create(ruta);
        venue.execute(u"create table reiseplan (ID text(5), ort text(20), auflass text(10))"_s);
        venue.execute(u"create table straining (strainingid text(5), Info text(20), "
                      "datum text(10))"_s);
        venue.execute(u"create table race_training (id text(5), name text(20))"_s);
        // Race 12 goes in before race 3 on purpose. Both insertion order and text order would list
        // 12 first, so the expected "3, 12" can only come from ordering the codes as numbers.
        venue.execute(u"insert into reiseplan values ('12', 'Gran Premio', '08:00'), "
                      "('3', 'Soria', '07:30')"_s);
        venue.execute(u"insert into straining values ('2', 'Prueba', '01/05/2026')"_s);
        venue.execute(u"insert into race_training values ('12', 'Gran Premio'), ('3', 'Soria')"_s);
        venue.execute(u"create table flugdaten (taubennr text(20), konstatiert text(20), "
                      "flugid text(5))"_s);
        venue.execute(u"create table tauben (nummer text(20), zuechterid text(10), "
                      "Ering text(20))"_s);
        // Twelve pigeons of one fancier, '7', all in flight '4'. Typing 4 as the first code
        // therefore reads 12 rows for a single member, and typing 5 reads none.
        for (int i = 1; i <= 12; ++i) {
            venue.execute(u"insert into tauben values (?, '7', ?)"_s,
                          {QString::number(i), QString(u"T"_s + QString::number(i))});
            venue.execute(u"insert into flugdaten values (?, '30/05/2026 10:00:00', '4')"_s,
                          {QString::number(i)});
        }
    }
    // The window goes before its opener, and both before the checks, so a message raised while
    // closing is still caught by them.
    void TearDown() override {
        w_.reset();
        abridor_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // Opened from the venue import window of the button, its club box
    // holding `club` and the vendor's database open.
    relojTC& abrir(const QString& boton, const QString& club = u"0001"_s) {
        // The window receives nothing but the state, so the button, the database and the tracked
        // opener with its club box must all be in place before it is built.
        state().BotonPulsado = boton;
        state().colombodromo.dbExterna = db::Database::open(ruta, db::Database::Mode::ReadOnly);
        abridor_ = std::make_unique<QDialog>();
        // The opener's name follows the vendor that the button stands for; a different name would
        // leave the window without the opener it takes the club from.
        abridor_->setObjectName(colombodromo::modoRelojTC(boton) == colombodromo::ModoRelojTC::Tipes
                                    ? QString(core::ventanas::IdatosColT)
                                    : QString(core::ventanas::IdatosColB));
        (new QLineEdit(abridor_.get()))->setObjectName(u"Text2"_s);
        abridor_->findChild<QLineEdit*>(u"Text2"_s)->setText(club);
        abridor_->show();
        windows().track(abridor_.get());
        // Without this the new window would be built while the old one still lived, since
        // make_unique runs before the pointer lets go of what it held.
        w_.reset();
        w_ = std::make_unique<relojTC>(state(), nullptr);
        w_->show();
        // Qt gives keyboard focus only within the active window, and the tests rely on focus
        // moving.
        QApplication::setActiveWindow(w_.get());
        // The reference, like any control pointer taken from this window, is good only until the
        // next `abrir` or TearDown.
        return *w_;
    }
    template <class T> T* control(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    QLineEdit* caja(const QString& nombre) { return control<QLineEdit>(nombre); }
    QStringList carreras() {
        QStringList r;
        auto* c = control<QComboBox>(u"Combo1"_s);
        for (int i = 0; i < c->count(); ++i) {
            r << c->itemText(i);
        }
        return r;
    }
    // Types the race code and leaves the box.
    void concurso(const QString& codigo) {
        // The focus comes first because setting the text in code does not count as editing: the
        // race is looked up when Tab takes the focus out of the box.
        caja(u"Text3"_s)->setFocus();
        caja(u"Text3"_s)->setText(codigo);
        QTest::keyClick(caja(u"Text3"_s), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Types the three codes and leaves "Cod 3".
    void codigos(const QString& a, const QString& b, const QString& c) {
        // The first two codes are set without focus; only leaving the third is played as a key.
        caja(u"Text5"_s)->setText(a);
        caja(u"Text6"_s)->setText(b);
        caja(u"Text14"_s)->setFocus();
        caja(u"Text14"_s)->setText(c);
        QTest::keyClick(caja(u"Text14"_s), Qt::Key_Tab);
    }
    QPushButton* comenzar() { return control<QPushButton>(u"Command1"_s); }
    QString ruta;
    db::Database venue;
    std::unique_ptr<QDialog> abridor_;
    // Declared after the opener, so it is also destroyed first if TearDown does not run.
    std::unique_ptr<relojTC> w_;
};

// Tipes lists the races of reiseplan with their hour, Benzing those of race_training by code and
// name only. The button's name is matched without regard to case, as "command7" shows.
TEST_F(VentanaRelojTC, TheHubsButtonChoosesTheVendor) {
    const struct {
        QString boton;
        QStringList concursos;
        bool tipes;
    } casos[] = {
        {u"Command7"_s, {u"3  Soria   07:30"_s, u"12  Gran Premio   08:00"_s}, true},
        {u"command7"_s, {u"3  Soria   07:30"_s, u"12  Gran Premio   08:00"_s}, true},
        {u"Command32"_s, {u"3  Soria"_s, u"12  Gran Premio"_s}, false},
    };
    for (const auto& c : casos) {
        auto& w = abrir(c.boton);
        EXPECT_EQ(w.windowTitle(), u"Importar Concursos Reloj Tipes Colombodromo"_s);
        EXPECT_EQ(carreras(), c.concursos) << c.boton.toStdString();
        EXPECT_EQ(control<QComboBox>(u"Combo1"_s)->currentText(), c.concursos.first());
        EXPECT_TRUE(control<QRadioButton>(u"Option1"_s)->isChecked());
        EXPECT_EQ(control<QRadioButton>(u"Option2"_s)->isEnabled(), c.tipes);
        EXPECT_EQ(caja(u"Text5"_s)->isEnabled(), c.tipes);
        EXPECT_EQ(caja(u"Text5"_s)->text(), u"0"_s);
        EXPECT_EQ(caja(u"Text14"_s)->maxLength(), 3);
        EXPECT_FALSE(comenzar()->isEnabled());
        EXPECT_FALSE(control<QPushButton>(u"Command3"_s)->isEnabled());
        // Choosing the second option replaces the races with the trainings instead of adding to
        // them.
        if (c.tipes) {
            control<QRadioButton>(u"Option2"_s)->setChecked(true);
            EXPECT_EQ(carreras(), QStringList{u"2  Prueba  01/05/2026"_s});
        }
    }
    // A vendor's table without rows gives an empty list and no message, as none is expected here.
    venue.execute(u"delete from race_training"_s);
    abrir(u"Command32"_s);
    EXPECT_EQ(carreras(), QStringList());
}

// Opens the window four times: with a venue club, a normal club, no club and an unknown one.
TEST_F(VentanaRelojTC, TheOpenersClubAndItsVenue) {
    auto& w = abrir(u"Command7"_s);
    EXPECT_EQ(caja(u"Text2"_s)->text(), u"0001"_s);
    EXPECT_EQ(caja(u"Text2"_s)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(caja(u"Text7"_s)->text(), u"Club Uno"_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"V"_s);
    EXPECT_TRUE(control<QGroupBox>(u"Frame1"_s)->isVisible());
    EXPECT_EQ(control<QLabel>(u"Label5"_s)->text(), u"81000,00"_s);
    EXPECT_EQ(control<QLabel>(u"Label6"_s)->text(), u"-58000,00"_s);
    EXPECT_EQ(control<QLabel>(u"Label7"_s)->text(), u"30"_s);
    concurso(u"n1"_s);
    EXPECT_EQ(caja(u"Text3"_s)->text(), u"N1"_s);
    EXPECT_EQ(caja(u"Text8"_s)->text(), u"Carrera N1"_s);
    EXPECT_EQ(control<QLabel>(u"Label8"_s)->text(), u"Nacional"_s);
    EXPECT_EQ(control<QLabel>(u"Label9"_s)->text(), u"Adultas"_s);
    EXPECT_EQ(control<QLabel>(u"Label12"_s)->text(), u"Enceste : 29/05/2026"_s);
    EXPECT_EQ(control<QLabel>(u"Label13"_s)->text(), u"Suelta: 30/05/26"_s);
    EXPECT_EQ(control<QLabel>(u"Label14"_s)->text(), u"Hora : 07:30"_s);
    // The club lies 80000 m north and 60000 m west of the release point, so the distance is the
    // root of 80000² + 60000², exactly 100000. For a club that is not a venue the label stays
    // hidden.
    EXPECT_TRUE(control<QLabel>(u"Label11"_s)->isVisible());
    EXPECT_EQ(control<QLabel>(u"Label11"_s)->text(), u"100000"_s);
    ASSERT_TRUE(w.contexto().carrera);
    EXPECT_EQ(w.contexto().carrera->cticesta, u"10:00"_s);
    EXPECT_EQ(w.contexto().carrera->chorema, u"48:00"_s);

    // This destroys the first window, so `w` must not be used from here on; the checks go through
    // `w_`.
    abrir(u"Command7"_s, u"0002"_s);
    EXPECT_FALSE(control<QGroupBox>(u"Frame1"_s)->isVisible());
    concurso(u"N1"_s);
    EXPECT_FALSE(control<QLabel>(u"Label11"_s)->isVisible());
    ASSERT_TRUE(w_->contexto().carrera);
    EXPECT_TRUE(w_->contexto().carrera->cticesta.isEmpty());

    abrir(u"Command7"_s, {});
    EXPECT_TRUE(caja(u"Text2"_s)->text().isEmpty());
    EXPECT_FALSE(control<QGroupBox>(u"Frame1"_s)->isVisible());

    // Queued before `abrir`, because the message comes up while the window is opening.
    dialogs().expectMessage(u"Club Inexistente"_s).title(u"aviso"_s).icon(ui::Icon::Information);
    abrir(u"Command7"_s, u"0077"_s);
    EXPECT_TRUE(caja(u"Text2"_s)->text().isEmpty());
    EXPECT_TRUE(caja(u"Text7"_s)->text().isEmpty());
    // The boxes are emptied, yet the context still holds the code the opener gave.
    EXPECT_EQ(w_->contexto().club.codigo, u"0077"_s);
}

// The codes are judged as text, not by value: "0", "0", "00" lets the reading on, while three
// plain "0", as the boxes stand at opening, does not. No race is needed for that.
TEST_F(VentanaRelojTC, AnUnknownRaceEmptiesItsBoxesAndTheCodesEnableTheReading) {
    auto& w = abrir(u"Command7"_s);
    codigos(u"0"_s, u"0"_s, u"00"_s);
    EXPECT_TRUE(comenzar()->isEnabled());
    codigos(u"0"_s, u"0"_s, u"0"_s);
    EXPECT_FALSE(comenzar()->isEnabled());

    dialogs()
        .expectMessage(u" Concurso Inexistente "_s)
        .title(u"Aviso"_s)
        .icon(ui::Icon::Information);
    concurso(u"x9"_s);
    for (const QString& n : {u"Text3"_s, u"Text8"_s, u"Text5"_s, u"Text6"_s, u"Text14"_s}) {
        EXPECT_TRUE(caja(n)->text().isEmpty()) << n.toStdString();
    }
    // The focus returns to the race box, although Tab had moved it on.
    EXPECT_EQ(w.focusWidget(), caja(u"Text3"_s));
    EXPECT_FALSE(w.contexto().carrera);
}

// A Benzing race is read whole: a race found and a vendor race chosen let
// the reading on; an unknown race after it stops it.
TEST_F(VentanaRelojTC, BenzingReadsOnceARaceIsFound) {
    abrir(u"Command32"_s);
    EXPECT_FALSE(comenzar()->isEnabled());
    concurso(u"S1"_s);
    EXPECT_TRUE(comenzar()->isEnabled());
    EXPECT_EQ(control<QLabel>(u"Label8"_s)->text(), u"Social"_s);
    dialogs().expectMessage(u" Concurso Inexistente "_s);
    concurso(u"Z1"_s);
    EXPECT_FALSE(comenzar()->isEnabled());
    EXPECT_EQ(control<QLabel>(u"Label8"_s)->text(), u"Social"_s); // kept as it was
}

// Each reading replaces the whole staging table, not just its own race: the row of OTRA is gone
// after N1 is read.
TEST_F(VentanaRelojTC, ComenzarCountsTheRowsItStagesAndEmptiesTheTable) {
    staged({{u"codigo"_s, u"OTRA"_s}, {u"anilla"_s, u"26-1"_s}});
    abrir(u"Command7"_s);
    concurso(u"N1"_s);
    codigos(u"4"_s, u"0"_s, u"0"_s);
    ASSERT_TRUE(comenzar()->isEnabled());
    QTest::mouseClick(comenzar(), Qt::LeftButton);
    EXPECT_EQ(caja(u"Text9"_s)->text(), u"12 Palomas"_s);
    EXPECT_EQ(caja(u"Text10"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_EQ(filas(u"distinct codigo"_s), QStringList{u"N1"_s});
    EXPECT_TRUE(control<QPushButton>(u"Command2"_s)->isEnabled());
    EXPECT_TRUE(control<QPushButton>(u"Command3"_s)->isEnabled());

    // No pigeon flew in flight 5. The reading still succeeds, so the 12 rows of the first one are
    // removed and nothing takes their place.
    codigos(u"5"_s, u"0"_s, u"0"_s);
    QTest::mouseClick(comenzar(), Qt::LeftButton);
    EXPECT_EQ(caja(u"Text9"_s)->text(), u"0 Palomas"_s);
    EXPECT_EQ(filas(u"codigo"_s), QStringList());
}

// Co&menzar lists the members staged with the first one's pigeons and
// enables Grabar; Grabar stores the race's rows, the fancier's bare number
// under the venue letter, and is disabled after.
TEST_F(VentanaRelojTC, ComenzarListsTheMembersAndGrabarStoresThem) {
    abrir(u"Command7"_s);
    // A code typed with blanks and in small letters.
    concurso(u" n1 "_s);
    codigos(u"4"_s, u"0"_s, u"0"_s);
    QTest::mouseClick(comenzar(), Qt::LeftButton);
    auto* socios = control<ui::ListView>(u"ListView1"_s);
    auto* palomas = control<ui::ListView>(u"ListView2"_s);
    ASSERT_EQ(socios->rowCount(), 1);
    // The star marks a member staged under a bare number, without the venue's letter.
    EXPECT_EQ(socios->row(0)->text(0), u"*7"_s);
    EXPECT_EQ(socios->row(0)->text(3), u"12"_s);
    EXPECT_EQ(palomas->rowCount(), 12);
    EXPECT_EQ(palomas->row(0)->text(0), u"1"_s);
    EXPECT_EQ(QApplication::focusWidget(), socios);

    auto* grabar = control<QPushButton>(u"Command3"_s);
    ASSERT_TRUE(grabar->isEnabled());
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    QTest::mouseClick(grabar, Qt::LeftButton);
    EXPECT_EQ(caja(u"Text9"_s)->text(), u"Palomas Grabadas : 12"_s);
    EXPECT_FALSE(grabar->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), socios);
    QStringList guardadas;
    // Grouping by all the stored values folds equal rows into one. A single line ending in 12
    // proves that the twelve pigeons were stored alike, with 7 turned into V7 by the club's letter
    // V; the earlier 12 is palenv.
    db::Reader rd = pal().read(u"select socio, palenv, nasofe, adujov, lectura, count(*) from "
                               "coldeta where codigo = 'N1' group by socio, palenv, nasofe, "
                               "adujov, lectura"_s);
    while (rd.next()) {
        guardadas << u"%1|%2|%3|%4|%5|%6"_s.arg(rd.text(0), rd.text(1), rd.text(2), rd.text(3),
                                                rd.text(4), rd.text(5));
    }
    EXPECT_EQ(guardadas, QStringList{u"V7|12|N|A|E|12"_s});
}

// The counterpart of a reading that finds no rows: when the reading itself fails, the rows staged
// before it survive.
TEST_F(VentanaRelojTC, AFailedReadingSaysSoAndKeepsTheStaging) {
    staged({{u"codigo"_s, u"OTRA"_s}, {u"anilla"_s, u"26-1"_s}});
    // Only the pigeons' table is dropped. The race list comes from reiseplan, so the window still
    // opens normally and the failure waits for the click.
    venue.execute(u"drop table flugdaten"_s);
    abrir(u"Command7"_s);
    concurso(u"N1"_s);
    codigos(u"4"_s, u"0"_s, u"0"_s);
    dialogs()
        .expectMessage(u"No se ha le\u00eddo la base del colomb\u00f3dromo '"_s +
                       state().colombodromo.dbExterna.path() +
                       u"': El motor de base de datos no encuentra la tabla o consulta de "
                       u"entrada 'flugdaten'. Aseg\u00farese de que existe y que su nombre "
                       u"est\u00e1 escrito correctamente."_s)
        .icon(ui::Icon::Critical);
    QTest::mouseClick(comenzar(), Qt::LeftButton);
    EXPECT_TRUE(caja(u"Text9"_s)->text().isEmpty());
    EXPECT_TRUE(control<QPushButton>(u"Command2"_s)->isEnabled());
    EXPECT_EQ(filas(u"codigo"_s), QStringList{u"OTRA"_s});
}

} // namespace
