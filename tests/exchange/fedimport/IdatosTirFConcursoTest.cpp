/*
 * Drives the race import through its window: a test writes a one-race file, chooses and previews
 * it with `ver`, presses the button with `aceptar`, then reads the season's tables and the
 * window's boxes. Message boxes are answered from a queue, so an expected one must be queued
 * before the press that raises it, and TearDown checks that the queue is used up. The stored rows
 * depend on the member, club and rings SetUp puts into the season, which match the defaults of the
 * file builders. After a refusal the tests look for empty tables and no closing preview.
 */
#include "exchange/fedimport/IdatosTirF.h"

#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "platform/db/Database.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;
using fedimport::IdatosTirF;
using testenv::findControl;
using namespace ficherosprueba;

namespace {

// The window with its closing preview noted.
class Ventana : public IdatosTirF {
public:
    using IdatosTirF::IdatosTirF;
    // Set to 0 after `ver`, so that what is counted later belongs to the press of the button
    // alone.
    int previsualizaciones = 0;
    // The base is not called, so the window's own body of this method does not run here.
    void VerFicheroConcurso() override { ++previsualizaciones; }
};

// The race import as the secretary starts it: the file chosen, previewed,
// "Comprobacion Sin  Enc." and "Aceptar".
class IdatosTirFConcursoTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        auto& pal = state().dbPal;
        pal.execute(u"create table configimp (confcoma bit, ZcZs text(1), letral text(1), "
                    u"comunidad text(50))"_s);
        pal.execute(u"insert into configimp values (0, 'N', 'N', 'Zir')"_s);
        // Opened over the row just inserted, so table, row and recordset must keep this order, all
        // ahead of the window, which is given the state when it is built.
        state().rsConfig = pal.openRecordset(u"select * from configimp"_s);
        state().TipoInstalacion = core::Instalacion::Federacion;
        state().SeparadorFecha = u"/"_s;
        state().AnoTrabajo = u"24"_s;
        pal.execute(u"insert into club (ccodigo, ntipo) values ('0034', 'Normal')"_s);
        // The default licence and club of LineaD; a row of another licence is left out by the
        // import.
        pal.execute(u"insert into socios (slicencia, sclub) values ('735', '0034')"_s);
        // The preview ticks "Control Censo" for a regional race.
        pal.execute(u"insert into paloma (panilla) values ('24-1'), ('22-735')"_s);
        w_ = std::make_unique<Ventana>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, so the check on the dialogs comes after everything it does, its
        // closing included.
        w_.reset();
        dialogs().verifyDrained();
    }
    // Text boxes need no template argument; other controls name their type. The search starts at
    // the window, so this works only between SetUp and TearDown.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // The club's file (club 0034 in the name's characters 12 to 15), chosen
    // and previewed by a double-click.
    void ver(const FicheroCarrera& f) {
        // The path is the same at each call, so a test that loops previews its next file under the
        // same name in the same window.
        const QString ruta = datos() + nombre;
        escribir(ruta, lineasFichero(f));
        // Queued before the click, because click() runs the button's handler before it returns.
        dialogs().expectOpenFile(u"Abrir"_s, ruta);
        c<QPushButton>(u"Command7"_s)->click();
        auto* l = c<QListWidget>(u"List1"_s);
        // The file is taken to be the first in the list, and the point to click comes from the
        // item's place on the screen, so the window has to be shown.
        const QRect r = l->visualItemRect(l->item(0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QCoreApplication::processEvents();
        // Chosen last, once the events of the double-click are done, so these options stand
        // whatever the preview set.
        c<QRadioButton>(u"Option13"_s)->setChecked(true);
        c<QRadioButton>(u"Option7"_s)->setChecked(true);
    }
    // The import has run by the time click() returns; processEvents then delivers what it left
    // posted.
    void aceptar() {
        c<QPushButton>(u"Command5"_s)->click();
        QCoreApplication::processEvents();
    }
    // count(*) yields a row even for an empty table, so the result of next() needs no check.
    // `tabla` is joined into the statement as it stands.
    qint64 cuenta(const QString& tabla) {
        db::Reader r = state().dbPal.read(u"select count(*) from "_s + tabla);
        r.next();
        return static_cast<qint64>(r.number(0));
    }
    const QString nombre = u"AConc0008040034.TIR"_s;
    std::unique_ptr<Ventana> w_;
};

TEST_F(IdatosTirFConcursoTest, ComprobacionSinEncImportsTheRaceAndListsTheFileAgain) {
    // The club's line announces 2 pigeons and the file holds one row: the import stores both as
    // they are and does not refuse the difference.
    ver({.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)},
         .filas = {lineaD({.anilla = u"24-0000001"_s})},
         .cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"S1"_s)}});
    EXPECT_EQ(c(u"Text2"_s)->text(), u"A12"_s);
    EXPECT_EQ(c(u"Text12"_s)->text(), u"0034"_s);
    w_->previsualizaciones = 0;
    aceptar();
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
    EXPECT_EQ(cuenta(u"palclub"_s), 1);
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    EXPECT_EQ(cuenta(u"cesta"_s), 1);
    EXPECT_TRUE(c(u"Text1"_s)->isVisible());
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(c<QProgressBar>(u"ProgressBar1"_s)->isVisible());
    EXPECT_EQ(w_->previsualizaciones, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(c(u"Text16"_s)->text().isEmpty());
}

// The closing words name the lines shorter than their record, a club's
// conditions or a pigeon row an editor cut; a file of whole lines says
// nothing of them. Counts the club's line does not reach are 0.
TEST_F(IdatosTirFConcursoTest, TheClosingWordsCountTheTrimmedLines) {
    const QString p = lineaP(u"0034"_s, u"  1"_s, u"   2"_s);
    const QString d = lineaD({.anilla = u"24-0000001"_s});
    // `cortas` is the number of cut lines and `cuentas` the stored members and pigeons. A pigeon
    // row is 252 long, so 200 loses only the fields at columns 225 and 251. In the club's line the
    // counts end at column 19: a cut at 24 keeps them, a cut at 12 loses both.
    const struct {
        const char* que;
        QString p, d;
        qsizetype cortas;
        QString cuentas;
    } casos[] = {
        {"whole lines", p, d, 0, u"1|2"_s},
        {"a pigeon row cut", p, d.left(200), 1, u"1|2"_s},
        {"both cut", p.left(24), d.left(200), 2, u"1|2"_s},
        {"the club's ends after its code", p.left(12), d, 1, u"0|0"_s},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.que);
        // Each case imports race A12 with the same ring, so the rows of the case before must go
        // for the counts to be its own. No case has a basket, so `cesta` needs no clearing.
        for (const char* t : {"coldeta", "palclub", "concurso"})
            state().dbPal.execute(u"delete from "_s + QLatin1String(t));
        ver({.palclub = {caso.p}, .filas = {caso.d}});
        aceptar();
        EXPECT_EQ(cuenta(u"coldeta"_s), 1);
        db::Reader r = state().dbPal.read(u"select pcnsocio || '|' || pcpaloma from palclub"_s);
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.text(0), caso.cuentas);
        EXPECT_EQ(c(u"Text1"_s)->text(),
                  u"Proceso Terminado"_s + formatos::lineasCortas(caso.cortas));
    }
}

// A row whose member the season lacks is left out and said once at the end,
// with what was stored.
TEST_F(IdatosTirFConcursoTest, ARowLeftOutIsNamedInOneClosingNotice) {
    ver({.filas = {lineaD({.anilla = u"24-0000001"_s}),
                   lineaD({.licencia = u"B-12"_s, .anilla = u"24-0000002"_s})}});
    // Rings are shown and stored without their leading zeros: 24-0000002 of the file reads 24-2
    // here.
    dialogs().expectMessage(u"Filas de palomas grabadas: 1; sin grabar: 1\n"
                            u"Sin grabar porque su socio no est\u00e1 en la temporada: 1\n\n"
                            u"Licencia B-12, anilla 24-2: su socio no est\u00e1 en la "
                            u"temporada"_s);
    aceptar();
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
}

TEST_F(IdatosTirFConcursoTest, ANationalRaceWithoutBasketingAsksFirst) {
    // Nothing is in `coldeta` for the race, which is what brings up the question. Answering No
    // still stores the race's line, but neither its pigeon rows nor its baskets.
    ver({.concursos = {lineaC({.nasofe = u"N"_s})},
         .filas = {lineaD({})},
         .cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"S1"_s)}});
    EXPECT_EQ(c<QComboBox>(u"Combo2"_s)->currentText(), u"N"_s);
    dialogs()
        .expectMessage(u"\u00bfConcurso sin Enceste Importado,Desea Importarlo?"_s, ui::Answer::No)
        .title(u"Atenci\u00f3n"_s);
    aceptar();
    EXPECT_EQ(c<QLabel>(u"Label10"_s)->text(), u"Palomas Encestada : 0"_s);
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
    EXPECT_EQ(cuenta(u"coldeta"_s), 0);
    EXPECT_EQ(cuenta(u"cesta"_s), 0);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
}

// Both national paths store the file's rows: over the club's basketing, or
// after Yes to the question.
TEST_F(IdatosTirFConcursoTest, ANationalRaceStoresItsRowsWithOrWithoutBasketing) {
    auto& pal = state().dbPal;
    for (bool conEnceste : {true, false}) {
        // Only the pigeon rows are cleared, so the second round imports a race that `concurso`
        // already holds from the first.
        pal.execute(u"delete from coldeta"_s);
        // The basketed pigeon has member '1'. Finding 735 and an arrival on ring 24-1 afterwards,
        // with one row in all, shows that the file's row took its place and was not added beside
        // it.
        if (conEnceste)
            pal.execute(u"insert into coldeta (codigo, socio, club, anilla) values ('A12', '1', "
                        u"'0034', '24-1')"_s);
        ver({.concursos = {lineaC({.nasofe = u"N"_s})},
             .filas = {lineaD({.anilla = u"24-0000001"_s, .hora = u"10:00:00"_s, .dia = u"1"_s})}});
        if (!conEnceste)
            dialogs()
                .expectMessage(u"\u00bfConcurso sin Enceste Importado,Desea Importarlo?"_s,
                               ui::Answer::Yes)
                .title(u"Atenci\u00f3n"_s);
        aceptar();
        // The label tells what was basketed before the import: it stays at 0 in the second round
        // although a row is then stored.
        EXPECT_EQ(c<QLabel>(u"Label10"_s)->text(),
                  conEnceste ? u"Palomas Encestada : 1"_s : u"Palomas Encestada : 0"_s);
        db::Reader r = pal.read(u"select socio, comprobacion from coldeta where anilla = '24-1'"_s);
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.text(0), u"735"_s);
        EXPECT_EQ(r.text(1), u"10:00:00"_s);
        EXPECT_EQ(cuenta(u"coldeta"_s), 1);
        EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    }
}

TEST_F(IdatosTirFConcursoTest, ARefusedFileSaysWhyAndStoresNothing) {
    ver({.filas = {lineaD({})}});
    // Typed after the preview, over the file's valid date: the import goes by the box and not by
    // the file.
    c(u"Text4"_s)->setText(u"32/05/2024"_s);
    w_->previsualizaciones = 0;
    c(u"Text1"_s)->clear();
    dialogs()
        .expectMessage(u"No se ha importado nada del fichero "_s +
                       QDir::toNativeSeparators(datos() + nombre) +
                       u": \"32/05/2024\" de la caja \"Suelta\" no es una fecha"_s)
        .title(u"Aviso"_s);
    aceptar();
    // Counts are not negative, so a sum of 0 means that each table is empty.
    EXPECT_EQ(cuenta(u"concurso"_s) + cuenta(u"coldeta"_s), 0);
    EXPECT_TRUE(c(u"Text1"_s)->text().isEmpty());
    EXPECT_EQ(w_->previsualizaciones, 0);
    // The typing stays for a second try.
    EXPECT_EQ(c(u"Text4"_s)->text(), u"32/05/2024"_s);
    // Only the box is corrected; the file is not chosen again, so the refusal must have kept the
    // choice and the options.
    c(u"Text4"_s)->setText(u"12/05/2024"_s);
    aceptar();
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
}

// A race's file of more rows than its check keeps is read again as it is
// stored: a line changed on the disk in between is refused by the window as
// its own refusal, naming the line, with nothing stored.
TEST_F(IdatosTirFConcursoTest, ARaceFileChangedOnTheDiskDuringItsStoreIsRefusedNamingTheLine) {
    FicheroCarrera f;
    // One row more than the check keeps, so that the store has to read the file again. The test
    // changes index 4999, so kGuardadas must be at least 4999.
    const QList<LineaD> filas = anillasSeguidas(formatos::FilasFichero::kGuardadas + 1);
    for (const LineaD& d : filas)
        f.filas << lineaD(d);
    ver(f);
    const QString ruta = datos() + nombre;
    // Row 5000 stands on line 5004, after the race's line and the captions.
    LineaD mala = filas[4999];
    // Four characters like the "  -2" it replaces, because cambiarEnDisco needs lines of equal
    // length. The message quotes the value without its blanks.
    mala.desviacion1 = u"  xx"_s;
    bool cambiado = false;
    auto* barra = c<QProgressBar>(u"ProgressBar1"_s);
    // Runs inside the import, at the first progress above 0. A value of 0 leaves the flag alone,
    // and the flag lets the change happen once: a second call would no longer find the old line
    // and would throw.
    QObject::connect(barra, &QProgressBar::valueChanged, barra, [&](int valor) {
        if (valor > 0 && !std::exchange(cambiado, true))
            cambiarEnDisco(ruta, f.filas[4999], lineaD(mala));
    });
    w_->previsualizaciones = 0;
    c(u"Text1"_s)->clear();
    dialogs()
        .expectMessage(formatos::rechazoFichero(ruta) +
                       u"l\u00ednea 5004, campo desviacion1: \"xx\" no es un n\u00famero"_s)
        .title(u"Aviso"_s);
    aceptar();
    // Shows that the file was really changed during the import, without which the checks below
    // would prove nothing.
    ASSERT_TRUE(cambiado);
    // The 4999 good rows ahead of the changed line must not stay behind either.
    EXPECT_EQ(cuenta(u"concurso"_s) + cuenta(u"palclub"_s) + cuenta(u"coldeta"_s) +
                  cuenta(u"cesta"_s),
              0);
    EXPECT_TRUE(c(u"Text1"_s)->text().isEmpty());
    EXPECT_EQ(w_->previsualizaciones, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(IdatosTirFConcursoTest, ASeasonHeldBusyStoresNothingAndTheSamePressStoresItLater) {
    ver({.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)}, .filas = {lineaD({})}});
    // A mark that differs from what the preview filled in, to show that the refusal does not
    // refill the boxes.
    c(u"Text3"_s)->setText(u"TECLEADO"_s);
    w_->previsualizaciones = 0;
    // The press is handed over as a callback, to be made while the season's database is held.
    testenv::rechazoPorOcupado(dialogs(), state().dbPal.path(), [this] { aceptar(); });
    EXPECT_EQ(cuenta(u"concurso"_s) + cuenta(u"palclub"_s) + cuenta(u"coldeta"_s), 0);
    EXPECT_EQ(w_->previsualizaciones, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"TECLEADO"_s);
    // Same window and same typing, with no new `ver`: the choice of file has outlived the refusal,
    // and the closing preview comes only now.
    aceptar();
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    EXPECT_EQ(w_->previsualizaciones, 1);
}

} // namespace
