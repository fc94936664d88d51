/*
 * Drives the clock import window as a user would, from typing club and race to storing the
 * arrivals in coldeta. The fixture first lays down a club, two members, three basketed pigeons and
 * one CSV file of arrivals; the test then types into the window's boxes, reads the file into the
 * staging table and stores the result. The steps build on each other: the reading button stays
 * disabled until club and race are accepted, the storing button until a reading has finished.
 */
#include "clocks/importacion/reloBL.h"

#include "platform/ui/ListView.h"
#include "tests/clocks/arrivals/ImportacionFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using importacion::reloBL;
using testenv::findControl;

namespace {

class ReloBL : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        configurar(u"Otra"_s);
        // The day after the arrivals written in the CSV below.
        clock().set(QDateTime(QDate(2026, 5, 31), QTime(10, 0)));
        carpeta_ = programFolder() + u"/live/"_s;
        QDir().mkpath(carpeta_);
        relojTipes(u"C:\\"_s);
        // The registry names the folder from the program folder.
        insertar(u"relbenci"_s, {{u"bclub"_s, u"0001"_s}, {u"rutab"_s, u"live\\"_s}},
                 &state().dbReloj);
        socio(u"35"_s, u"035"_s, u"V"_s, 301000, 2000);
        socio(u"120"_s, u"120"_s, u"V"_s, 5000, 6000);
        // Member 120 goes in first on purpose: the window must list 35 before 120, which neither
        // insertion order nor text order would give.
        for (const auto& [socio, anilla] :
             {std::pair{u"120"_s, u"19-1"_s}, std::pair{u"35"_s, u"19-2"_s},
              std::pair{u"35"_s, u"19-3"_s}}) {
            // No comprobacion is given, so it stays null until the arrivals are stored; the test's
            // queries rely on that.
            insertar(u"coldeta"_s, {{u"codigo"_s, u"N1"_s},
                                    {u"socio"_s, socio},
                                    {u"anilla"_s, anilla},
                                    {u"distancia"_s, 600432.4},
                                    {u"cesta"_s, u"2"_s}});
        }
        QFile f(carpeta_ + u"e_0035_a.csv"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList lineas{QStringList(20, u"c"_s).join(u',')};
        // Row 2, for example, carries year 19, number 2 and the time 09:12:30, to match ring 19-2
        // in coldeta. The time field keeps a quote mark and a space before the date.
        for (int i = 1; i <= 3; ++i) {
            QStringList v{QString::number(i),
                          u"ESP"_s,
                          u"19"_s,
                          {},
                          QString::number(i),
                          {},
                          {},
                          {},
                          {},
                          u"\" 30.05.2026 09:1"_s + QString::number(i) + u":30\""_s};
            while (v.size() < 22) {
                v << u"x"_s;
            }
            lineas << v.join(u',');
        }
        f.write(lineas.join(u"\r\n"_s).toLatin1() + "\r\n");
    }
    void TearDown() override {
        // The window goes first, so a dialog or window opened while it is destroyed is still
        // caught by the two checks.
        w_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    // Replaces the box's text and presses Return on whatever then has the focus. The window must
    // be active, or there may be no focus widget to receive the key.
    void teclear(const QString& caja, const QString& texto) {
        c(caja)->setFocus();
        QCoreApplication::processEvents();
        c(caja)->selectAll();
        QTest::keyClicks(c(caja), texto);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // Keys in row order, so comparing them checks the sorting too.
    static QStringList claves(ui::ListView* l) {
        QStringList r;
        for (int i = 0; i < l->rowCount(); ++i) {
            r << ui::ListView::key(l->row(i));
        }
        return r;
    }
    QString carpeta_;
    std::unique_ptr<reloBL> w_;
};

TEST_F(ReloBL, ClubRaceReadingAndStore) {
    w_ = std::make_unique<reloBL>(state());
    w_->show();
    QApplication::setActiveWindow(w_.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(w_->windowTitle(), u"Importar Concursos Reloj Tipes"_s);
    auto* comenzar = c<QPushButton>(u"Command1"_s);
    auto* grabar = c<QPushButton>(u"Command3"_s);
    EXPECT_FALSE(comenzar->isEnabled());
    EXPECT_FALSE(grabar->isEnabled());

    teclear(u"Text2"_s, u"0001"_s);
    EXPECT_EQ(c(u"Text7"_s)->text(), u"Club Uno"_s);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"live\\"_s);

    // Expected messages are queued before the action that raises them, since the dialog is
    // answered while the typing is still running.
    dialogs().expectMessage(u" Concurso Inexistente "_s).title(u"Aviso"_s);
    teclear(u"Text3"_s, u"ZZ"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), QString());

    // Lower case on purpose: "n1" must find race N1.
    teclear(u"Text3"_s, u"n1"_s);
    EXPECT_EQ(c(u"Text8"_s)->text(), u"Carrera N1"_s);
    EXPECT_EQ(claves(c<ui::ListView>(u"ListView3"_s)), (QStringList{u"e_0035_a.csv"_s}));
    ASSERT_TRUE(comenzar->isEnabled());

    comenzar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text10"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_EQ(claves(c<ui::ListView>(u"ListView1"_s)), (QStringList{u"35"_s, u"120"_s}));
    EXPECT_EQ(claves(c<ui::ListView>(u"ListView2"_s)), (QStringList{u"1"_s, u"2"_s}));
    ASSERT_TRUE(grabar->isEnabled());

    // A second reading doubles nothing.
    comenzar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(filas(u"anilla"_s).size(), 3);

    // Answering No must leave the arrivals unstored and the button enabled for another try.
    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::No);
    grabar->click();
    EXPECT_TRUE(grabar->isEnabled());
    EXPECT_TRUE(pal().exists(u"select anilla from coldeta where comprobacion is null"_s));

    dialogs().expectMessage(u"¿Deseas Grabar las Paloma?"_s, ui::Answer::Yes);
    grabar->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text9"_s)->text(), u"Palomas Grabadas : 3"_s);
    EXPECT_FALSE(grabar->isEnabled());
    EXPECT_FALSE(pal().exists(u"select anilla from coldeta where comprobacion is null"_s));
}

} // namespace
