/*
 * Drives the window that reads a Benzing clock and writes its records to a text file, with a
 * simulator in the clock's place. A window test scripts the clock's answers in a file, loads them
 * into the simulator, hands that to the window and presses its buttons: Command2 reads into the
 * list, Command3 writes what was read. Expected messages are queued before the press that raises
 * them, and TearDown checks that none is left. The written file is also read back through the
 * program's own reader, so both sides must agree on its name and columns.
 */
#include "clocks/benzing/RABencing.h"

#include "clocks/benzing/ArchivoBenzing.h"
#include "clocks/benzing/CarrerasBenzing.h"
#include "core/ProgramState.h"
#include "platform/fs/Files.h"
#include "platform/serial/PortProbe.h"
#include "platform/text/TextFile.h"
#include "platform/ui/ListView.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/vendor/Benzing.h"
#include "tests/clocks/benzing/RegistrosBenzing.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using pruebas_benzing::campo;
using relojes::RABencing;

namespace {

// Answers from a fixed list, so the ports the window offers depend on the test and not on the
// machine.
class Puertos final : public serial::PortProbe {
public:
    explicit Puertos(QList<int> presentes) : presentes_(std::move(presentes)) {}
    bool isPresent(int n) const override { return presentes_.contains(n); }

private:
    QList<int> presentes_;
};

// A system record: clock 004711, holder, club, basketing and opening stamps,
// licence.
QByteArray sistema(const QByteArray& nombre = "GARCIA LOPEZ JUA", const QByteArray& club = "00123",
                   const QByteArray& enceste = "090512080000",
                   const QByteArray& licencia = "000123") {
    // The widths add up to 116. The stamps are YYMMDDHHMMSS: the default basketing 090512080000
    // shows in the window as 12/05/2009.
    return campo("004711", 6) + campo(nombre, 25) + campo(club, 5) + campo({}, 6) +
           campo(enceste, 12) + campo({}, 12) + campo("090513091500", 12) + campo(licencia, 6) +
           campo({}, 32);
}

// An evaluation record: mark, ring year, field 4, race, stamp, field 8
// ("enst") and field 10 ("Rosor").
QByteArray evaluacion(const QByteArray& pais, const QByteArray& ano, const QByteArray& numero,
                      const QByteArray& carrera = "01", const QByteArray& sello = "260510101530-",
                      const QByteArray& enst = "E01", const QByteArray& rosor = "CHIP0001") {
    // The widths add up to 106, the length the record of 0xFF is built with further down. The
    // stamp is YYMMDDHHMMSS and one more character, so 090512143005- reads as 12/05/2009 at
    // 14:30:05; thirteen dashes mean no stamp.
    return campo(pais, 1) + campo(ano, 2) + campo({}, 4) + campo(numero, 7) + campo("M", 1) +
           campo(carrera, 2) + campo(sello, 13) + campo(enst, 3) + campo({}, 49) + campo(rosor, 8) +
           campo({}, 16);
}

// Writes the simulator's script, one answer per line with its fields split by |: the port, the
// system status and record, then the evaluations in list order. A failed open returns from this
// function alone; the caller carries on.
void escribir(const QString& ruta, int puerto, int estadoSistema, const QByteArray& registro,
              const QList<pruebas_benzing::Respuesta>& evaluaciones) {
    QByteArray texto = "puerto|" + QByteArray::number(puerto) + "|\nsistema|" +
                       QByteArray::number(estadoSistema) + "|" + registro + "\n";
    for (const auto& r : evaluaciones) {
        texto += "evaluacion|" + QByteArray::number(r.estado) + "|" + r.registro + "\n";
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

class VentanaRABencing : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().RutaPrograma = programFolder();
    }
    void TearDown() override {
        // The window is destroyed before the check, so a message raised while it closes is counted
        // too.
        w_.reset();
        dialogs().verifyDrained();
    }
    // The window over a clock on port 1 (ports 1 and 3 present).
    RABencing& abrir(int estadoSistema, const QList<pruebas_benzing::Respuesta>& evaluaciones,
                     const QByteArray& registro = sistema(), QList<int> puertos = {1, 3}) {
        const QString ruta = programFolder() + u"/reloj.txt"_s;
        escribir(ruta, 1, estadoSistema, registro, evaluaciones);
        auto sim = std::make_unique<vendor::SimuladorBenzing>();
        EXPECT_TRUE(sim->cargar(ruta));
        // Taken before the move: the window gets the ownership, and sim_ is a bare pointer that
        // may be used only while that window lives.
        sim_ = sim.get();
        w_ = std::make_unique<RABencing>(state(), std::make_unique<Puertos>(puertos),
                                         std::move(sim));
        w_->show();
        // Qt gives the focus to a widget of the active window, and the keyboard test follows that
        // focus from box to box.
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    void fecha(const QString& texto) {
        // Starts from a blank mask with the cursor at its beginning, so digits alone fill it:
        // 12052009 gives 12/05/2009. The mask supplies the slashes.
        w_->encest->setFocus();
        w_->encest->clearToBlank();
        w_->encest->setCursorPosition(0);
        QTest::keyClicks(w_->encest, texto);
    }
    // value() gives an empty list past the last row, so a test has to ASSERT the row count before
    // it indexes into a row.
    QStringList fila(int i) const { return w_->ListView1->rowTexts().value(i); }
    QString rutaArchivo(const QString& carpeta, const QString& nombre) const {
        return programFolder() + u"/Bencing/"_s + carpeta + u"/"_s + nombre;
    }

    std::unique_ptr<RABencing> w_;
    vendor::SimuladorBenzing* sim_ = nullptr;
};

TEST_F(VentanaRABencing, OpensWithPortOneOfferedOnlyWhereThePortExists) {
    RABencing& w = abrir(0, {});
    EXPECT_EQ(w.windowTitle(), u"Crear Archivo desde Bencing"_s);
    EXPECT_EQ(w.encest->text(), u"__/__/____"_s);
    EXPECT_EQ(w.Combo2->currentText(), u"1"_s);
    EXPECT_FALSE(w.Frame1->isVisible());
    EXPECT_FALSE(w.Command3->isEnabled());

    w_.reset();
    RABencing& sin1 = abrir(0, {}, sistema(), {2, 5});
    EXPECT_EQ(sin1.Combo2->currentText(), QString());
    EXPECT_EQ(sin1.Combo2->count(), 2);
    EXPECT_EQ(sin1.Combo2->itemText(0), u"2"_s);
    EXPECT_EQ(sin1.Combo2->itemText(1), u"5"_s);
    // Nothing typed in the port box names no port: the library is not called.
    dialogs().expectMessage(u"El Puerto no está Habilitado "_s).title(u"Aviso"_s);
    sin1.Command2->click();
    EXPECT_TRUE(sim_->llamadas().isEmpty());
}

TEST_F(VentanaRABencing, PortNotEnabledAndTimeOutStopTheReadingWithTheirMessages) {
    const struct {
        int estado;
        QString mensaje;
    } casos[] = {{149, u"El Puerto no está Habilitado "_s},
                 {153, u"Tiempo de Espera Agotado, mirar la conexion "_s}};
    for (const auto& c : casos) {
        // A good record waits behind the failing status, so an empty list shows that the reading
        // stopped at the system call and not for want of records. The call log below confirms it.
        RABencing& w = abrir(c.estado, {{0, evaluacion("<", "09", "1234567")}});
        dialogs().expectMessage(c.mensaje).title(u"Aviso"_s);
        w.Command2->click();
        EXPECT_FALSE(w.Frame1->isVisible()) << c.estado;
        EXPECT_FALSE(w.Command3->isEnabled()) << c.estado;
        EXPECT_EQ(w.ListView1->rowCount(), 0) << c.estado;
        EXPECT_EQ(sim_->llamadas(), QStringList{u"get_system_data 1"_s}) << c.estado;
        w_.reset();
    }
}

TEST_F(VentanaRABencing, TheHeaderAndEveryRecordAreListedAsTheClockGivesThem) {
    // Leading colons are filler: ::12345 with year 09 lists as 09-12345. The marks <, 2 and 9 give
    // Esp, BEL and a blank. The eighth column is S for the stamped first record and N for the
    // third, which has no stamp.
    RABencing& w =
        abrir(0, {{0, evaluacion("<", "09", "::12345", "02", "090512143005-", "E07", "ROS00042")},
                  {0, evaluacion("2", "09", "1234567")},
                  {0, evaluacion("9", "08", "::::777", "03", "-------------")}});
    fecha(u"12052009"_s);
    w.Command2->click();
    EXPECT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.Frame1->title(), u"Nº de Reloj : 004711"_s);
    // The licence 000123 loses its leading zeros while the club 00123 keeps them; the file's name
    // is built from both in these forms.
    EXPECT_EQ(w.Text1->text(), u"123"_s);
    EXPECT_EQ(w.Text2->text(), u"GARCIA LOPEZ JUA"_s);
    EXPECT_EQ(w.Text3->text(), u"00123"_s);
    EXPECT_EQ(w.Text4->text(), u"12/05/2009"_s);
    EXPECT_EQ(w.Text5->text(), u"13/05/2009"_s);
    EXPECT_EQ(w.enceste(), u"12/05/2009"_s);
    ASSERT_EQ(w.ListView1->rowCount(), 3);
    EXPECT_EQ(fila(0), (QStringList{u"1"_s, u"Esp"_s, u"09-12345"_s, u"ROS00042"_s, u"14:30:05"_s,
                                    u"12/05/2009"_s, u"02"_s, u"S"_s, u"E07"_s}));
    EXPECT_EQ(fila(1)[1], u"BEL"_s);
    EXPECT_EQ(fila(1)[2], u"09-1234567"_s);
    // No stamp: no date nor time; a mark of no known country is blank.
    EXPECT_EQ(fila(2), (QStringList{u"3"_s, u" "_s, u"08-777"_s, u"CHIP0001"_s, u" "_s, u" "_s,
                                    u"03"_s, u"N"_s, u"E01"_s}));
    EXPECT_TRUE(w.Command3->isEnabled());
}

TEST_F(VentanaRABencing, AFirstCallThatEndsTheReadingGivesOneRowByItsOwnRule) {
    // One record: read by the loop; the next call's end status 1 has no message.
    {
        RABencing& w = abrir(0, {{0, evaluacion(";", "26", "::55555")}});
        w.Command2->click();
        ASSERT_EQ(w.ListView1->rowCount(), 1);
        EXPECT_EQ(fila(0)[1], u"POR"_s);
        EXPECT_EQ(fila(0)[7], u"S"_s);
        w_.reset();
    }
    // A first call answering 151 with a record of 0xFF: one row of the mark
    // itself and no date or time, then the clock's message.
    RABencing& w = abrir(0, {{151, QByteArray(106, '\xff')}});
    dialogs()
        .expectMessage(u"Sin respuesta del reloj!\r\nPor favor mire la conexion"_s)
        .title(u"Error"_s);
    w.Command2->click();
    ASSERT_EQ(w.ListView1->rowCount(), 1);
    const QStringList f = fila(0);
    EXPECT_EQ(f[0], u"1"_s);
    // Byte 0xFF taken as Latin-1 is U+00FF. The mark is shown raw here, whereas a record read with
    // status 0 gets a blank for an unknown mark.
    EXPECT_EQ(f[1], u"\xff"_s);
    EXPECT_EQ(f[4], u" "_s);
    EXPECT_EQ(f[5], u" "_s);
    EXPECT_EQ(f[7], u"N"_s);
    // The row counts as a reading, so writing is enabled although the clock answered with an
    // error. A failing system call leaves the button off.
    EXPECT_TRUE(w.Command3->isEnabled());
}

TEST_F(VentanaRABencing, EveryRecordIsListedPastTheProgressBarsEnd) {
    QList<pruebas_benzing::Respuesta> muchas;
    for (int i = 1; i <= 310; ++i) {
        // The number is filled to seven places with colons: 310 becomes ::::310 and lists as
        // 26-310.
        muchas.append({0, evaluacion("<", "26", QByteArray::number(i).rightJustified(7, ':'))});
    }
    RABencing& w = abrir(0, muchas);
    w.Command2->click();
    ASSERT_EQ(w.ListView1->rowCount(), 310);
    EXPECT_EQ(fila(309)[0], u"310"_s);
    EXPECT_EQ(fila(309)[2], u"26-310"_s);
    EXPECT_LE(w.ProgressBar1->value(), 300);
}

TEST_F(VentanaRABencing, TheFileIsTheOneTheBenzingTabFindsAndReadsWhole) {
    RABencing& w =
        abrir(0, {{0, evaluacion("<", "09", "::12345", "02", "090512143005-", "E07", "ROS00042")},
                  {0, evaluacion("<", "09", "::::123", "02", "090512150000-")}});
    fecha(u"12052009"_s);
    w.Command2->click();
    dialogs().expectMessage(u"Archivo C00123123.Txt creado"_s).title(u"Aviso"_s);
    w.Command3->click();
    // Writing leaves the last row selected, row 1 of two.
    EXPECT_EQ(w.ListView1->selectedRow(), w.ListView1->row(1));

    const QString esperada = rutaArchivo(u"12052009"_s, u"00123123.Txt"_s);
    ASSERT_TRUE(QFile::exists(esperada));
    // The race's club is 0123; the clock keeps it in five characters.
    const QString buscada = state().files().resolve(
        relojes::rutaArchivoBenzing(state().RutaPrograma, u"12/05/09"_s, u"0123"_s, u"123"_s));
    // The search uses a two-digit year and a four-character club, and must still land on the
    // folder 12052009 and the file named with the five-character club.
    EXPECT_EQ(buscada, esperada);
    // Both records carry race 02, the one asked for, so both come back.
    const relojes::LecturaArchivoBenzing l =
        relojes::leerArchivoBenzing(buscada, state().dbPal, {u"02"_s}, u"12/05/09"_s);
    EXPECT_EQ(l.licencia.trimmed(), u"123"_s);
    EXPECT_EQ(l.nombre, u"GARCIA LOPEZ JUA"_s);
    ASSERT_EQ(l.filas.size(), 2);
    EXPECT_EQ(l.filas[0].anilla, u"09-12345"_s);
    EXPECT_EQ(l.filas[0].comprobacion, u"14:30:05"_s);
    EXPECT_EQ(l.filas[0].rosor, u"ROS00042"_s);
    EXPECT_EQ(l.filas[1].anilla, u"09-123"_s);

    QFile f(esperada);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QStringList lineas = text::splitLines(QString::fromLatin1(bytes));
    ASSERT_EQ(lineas.size(), 3);
    // Licence 10, name 30, club 5 and two dates of 10 make 65.
    EXPECT_EQ(lineas[0].size(), 65);
    EXPECT_EQ(lineas[0], u"123       "_s + u"GARCIA LOPEZ JUA"_s.leftJustified(30) + u"00123"_s +
                             u"12/05/2009"_s + u"13/05/2009"_s);
    // P, then order 3, country 3, ring 10, code 12, time 10, date 10, race 2, S or N 1 and enst 3:
    // 55 characters. Nothing separates the fields, so changing one width shifts the columns after
    // it.
    EXPECT_EQ(lineas[1], u"P1  Esp09-12345  ROS00042    14:30:05  12/05/200902SE07"_s);
    EXPECT_EQ(lineas[1].size(), 55);
}

TEST_F(VentanaRABencing, TheRowLinesHoldTheirColumnsWithBlanksWhereTheRowHasNothing) {
    const relojes::CajasArchivoBenzing c{u"123"_s, u"GARCIA LOPEZ JUA"_s, u"00123"_s,
                                         u"12/05/2009"_s, u"13/05/2009"_s};
    relojes::FilaCarreraBenzing vacia{u"12"_s, u" "_s,  u"26-1234567"_s, u"CHIP0001"_s, u" "_s,
                                      u" "_s,  u"04"_s, u"N"_s,          u"E01"_s};
    relojes::FilaCarreraBenzing mil{u"1234"_s,     u"Esp"_s,      u"26-1"_s,
                                    u"CHIP0002"_s, u"10:00:00"_s, u"10/05/2026"_s,
                                    u"04"_s,       u"S"_s,        u"E01"_s};
    const QStringList l = relojes::lineasArchivoBenzing(c, {vacia, mil});
    // The 4 blanks complete the 12 places of the code after CHIP0001; the 20 are the missing time
    // and date, which start at offset 29.
    EXPECT_EQ(l[1], u"P12    26-1234567CHIP0001"_s + QString(4 + 20, u' ') + u"04NE01"_s);
    EXPECT_EQ(l[1].mid(29, 20), QString(20, u' '));
    // The order has three places: 1234 is cut to 123, so the line keeps its 55 characters and the
    // later columns stay put.
    EXPECT_EQ(l[2].mid(1, 3), u"123"_s);
    EXPECT_EQ(l[2].size(), 55);
}

TEST_F(VentanaRABencing, TheDateOfTheReadingNamesTheFolderAndASecondPressReplacesTheFile) {
    RABencing& w = abrir(0, {{0, evaluacion("<", "09", "::12345")}});
    // The button is off until a reading is made; forcing it on reaches the handler's own check.
    w.Command3->setEnabled(true);
    // Before any reading there is nothing to write.
    w.Command3->click();
    EXPECT_FALSE(QDir(programFolder() + u"/Bencing"_s).exists());

    fecha(u"12052009"_s);
    w.Command2->click();
    fecha(u"01012010"_s); // typed after the reading: not the file's date
    dialogs().expectMessage(u"Archivo C00123123.Txt creado"_s);
    w.Command3->click();
    const QString ruta = rutaArchivo(u"12052009"_s, u"00123123.Txt"_s);
    ASSERT_TRUE(QFile::exists(ruta));
    EXPECT_FALSE(QDir(programFolder() + u"/Bencing/01012010"_s).exists());

    {
        // The extra line tells replacing from appending: after the second press two lines must
        // remain, the heading and one row. The block closes the file first, so the added bytes are
        // on disk before the press.
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("basura\r\n");
    }
    dialogs().expectMessage(u"Archivo C00123123.Txt creado"_s);
    w.Command3->click();
    EXPECT_EQ(text::readLines(ruta).size(), 2);
}

TEST_F(VentanaRABencing, NoWholeReleaseDateAtTheReadingWritesNothing) {
    RABencing& w = abrir(0, {{0, evaluacion("<", "09", "::12345")}});
    // Leaves the year blank. The reading goes ahead without a message and the date is refused at
    // the writing, even though the clock's own basketing date is whole.
    fecha(u"1205"_s);
    w.Command2->click();
    dialogs().expectMessage(u"La Fecha de la Suelta no es correcta"_s);
    w.Command3->click();
    EXPECT_FALSE(QDir(programFolder() + u"/Bencing"_s).exists());
}

TEST_F(VentanaRABencing, TheKeyboardAloneReadsTheClock) {
    RABencing& w = abrir(0, {{0, evaluacion("<", "09", "::12345")}});
    fecha(u"12052009"_s);
    QTest::keyClick(w.encest, Qt::Key_Return);
    QCoreApplication::processEvents();
    QWidget* foco = QApplication::focusWidget();
    // The focus may be on the combo box itself or on a child such as its line edit. Either will
    // do, and the next key goes to whichever has it.
    ASSERT_TRUE(foco == w.Combo2 || w.Combo2->isAncestorOf(foco));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.Command2);
    // Space presses a focused button in Qt; the two Returns before it only moved the focus on.
    QTest::keyClick(w.Command2, Qt::Key_Space);
    EXPECT_EQ(w.ListView1->rowCount(), 1);
    EXPECT_EQ(w.enceste(), u"12/05/2009"_s);
}

} // namespace
