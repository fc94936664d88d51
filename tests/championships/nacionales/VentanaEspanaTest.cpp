#include "championships/nacionales/VentanaEspana.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/Controls.h"
#include "tests/support/VentanaCampeonato.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;
using campeonato_test::Grabadora;
using testenv::findControl;

namespace {

class VentanaEspanaTest : public campeonato_test::VentanaNacionalTest {
protected:
    void SetUp() override {
        prepararVentana(u"confmsdos text(50)"_s);
        state().dbConfig.execute(u"insert into config values ('2008', 'FEDERACION12', ?)"_s,
                                 {kListados});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().AnoTrabajo = u"08"_s;
        // A licence of no member scores in N02.
        state().dbPal.execute(u"insert into coldeta (codigo, socio, club, anilla, comprobacion, "
                              u"velocidad, coeficiente, distancia, veinte, nasofe, adujov, desid) "
                              u"values ('N02', '9999', '0002', '26-9', '11:30:00', 1000, 0.3, "
                              u"300000, 'S', 'N', 'A', 'D')"_s);
    }
    std::unique_ptr<CEspana> abrir() {
        auto w = std::make_unique<CEspana>(state());
        w->setWindowTitle(u"Campeonatos Nacionales A\u00f1o : 20"_s + state().AnoTrabajo);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }
};

TEST_F(VentanaEspanaTest, TheOpeningRanksEveryLicenceAndStagesTheRanking) {
    auto w = abrir();
    EXPECT_EQ(findControl<QLabel>(w.get(), u"Label1"_s)->text(), u"CAMPEONATO  DE ESPA\u00d1A"_s);
    // No zones and no masks here.
    EXPECT_EQ(w->findChild<QComboBox*>(u"Combo1"_s), nullptr);
    EXPECT_FALSE(findControl<QGroupBox>(w.get(), u"Frame1"_s)->isVisible());
    // Three points for 1002, two for 1001; on one point the smaller
    // coefficient first: the tandem 1003 under its own name as stored, 1005
    // and 9999 (no member, listed all the same). 1004's pigeon never arrived.
    const QList<QStringList> filas = w->lista()->rowTexts();
    ASSERT_EQ(filas.size(), 5);
    EXPECT_EQ(filas[0],
              (QStringList{u"1"_s, u"1002"_s, u"Benito Dos"_s, u"SUR"_s, u"3"_s, u"0,5083"_s}));
    QStringList orden, nombres;
    for (const QStringList& f : filas) {
        orden << f[1];
        nombres << f[2];
    }
    EXPECT_EQ(orden, (QStringList{u"1002"_s, u"1001"_s, u"1003"_s, u"1005"_s, u"9999"_s}));
    EXPECT_EQ(nombres[2], u"PAREJA TRES"_s);
    EXPECT_EQ(filas[4], (QStringList{u"5"_s, u"9999"_s, u""_s, u""_s, u"1"_s, u"0,3"_s}));
    for (const QString& b : {u"Command1"_s, u"Command10"_s, u"Command6"_s, u"Command3"_s}) {
        EXPECT_TRUE(findControl<QPushButton>(w.get(), b)->isEnabled()) << b.toStdString();
    }

    // The ranking is staged as it is listed.
    EXPECT_EQ(staged(u"lsocio"_s), orden);
    EXPECT_EQ(staged(u"puntos"_s).value(0), u"3"_s);
    EXPECT_EQ(staged(u"Coef"_s).value(0), u"0,5083"_s);
    EXPECT_EQ(staged(u"titulo"_s).value(0), u"CAMPEONATO  DE ESPA\u00d1A"_s);
    EXPECT_EQ(staged(u"a\u00f1o"_s).value(0), u"2008"_s);
    EXPECT_EQ(staged(u"socio"_s).value(5), u""_s);

    // A character typed opens the member's races; Esc there closes them.
    w->lista()->setFocus();
    QTest::keyClick(w->lista(), Qt::Key_X);
    auto* frame2 = findControl<QGroupBox>(w.get(), u"Frame2"_s);
    EXPECT_TRUE(frame2->isVisible());
    EXPECT_EQ(frame2->title(), u"Licencia N\u00ba : 1002   Benito Dos"_s);
    const QList<QStringList> carreras = w->detalle()->rowTexts();
    ASSERT_EQ(carreras.size(), 2);
    EXPECT_EQ(carreras[0], (QStringList{u"N01"_s, u"Nacional Uno"_s, u"02/05/26"_s, u""_s, u"2"_s,
                                        u"0,4583"_s}));
    EXPECT_EQ(state().CodigoActual, u"N02"_s);
    QTest::keyClick(w->detalle(), Qt::Key_Escape);
    EXPECT_FALSE(frame2->isVisible());
    EXPECT_TRUE(w->isVisible());

    // Printing takes the template of the reportes folder itself.
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    EXPECT_TRUE(grabadora.docs.empty());
    QDir().mkpath(programFolder() + u"/reportes"_s);
    ASSERT_TRUE(QFile::copy(testenv::sourceDir() + u"/resources/reportes/cnespa\u00f1a.rpt"_s,
                            programFolder() + u"/reportes/cnespa\u00f1a.rpt"_s));
    findControl<QPushButton>(w.get(), u"Command3"_s)->click();
    ASSERT_EQ(grabadora.docs.size(), 1u);
    EXPECT_GE(grabadora.docs[0].pages.value(0).rowContaining(u"PAREJA TRES"_s), 0);
}

TEST_F(VentanaEspanaTest, TheDocumentGoesIntoTheFolderTypedWithItsHeadAndRows) {
    auto w = abrir();
    findControl<QPushButton>(w.get(), u"Command6"_s)->click();
    auto* frame1 = findControl<QGroupBox>(w.get(), u"Frame1"_s);
    auto* text1 = findControl<QLineEdit>(w.get(), u"Text1"_s);
    EXPECT_TRUE(frame1->isVisible());
    // The box takes the configured folder when it gets the focus.
    QTRY_COMPARE(text1->text(), kListados);
    EXPECT_EQ(text1->selectedText(), text1->text());

    // The folder does not exist: made only when the user says so; "No"
    // writes nothing and leaves the panel up with what was typed.
    const QString pregunta = u"La carpeta C:\\listados no existe. \u00bfDesea crearla?"_s;
    dialogs()
        .expectMessage(pregunta, ui::Answer::No)
        .title(u"Pregunta"_s)
        .buttons(ui::Buttons::YesNo);
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    EXPECT_TRUE(frame1->isVisible());
    EXPECT_FALSE(QFileInfo::exists(listados()));
    EXPECT_EQ(text1->text(), kListados);

    dialogs().expectMessage(pregunta, ui::Answer::Yes);
    dialogs()
        .expectMessage(u"EL Archivo cespa\u00f1a08.txt ha sido Grabado en "_s + enListados())
        .title(u"Aviso"_s);
    dialogs().expectMessage(u"Quiere sacar el PDF"_s, ui::Answer::No);
    w->lista()->selectRow(w->lista()->row(3));
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    EXPECT_FALSE(frame1->isVisible());
    EXPECT_EQ(w->lista()->indexOfTopLevelItem(w->lista()->selectedRow()), 0);
    EXPECT_TRUE(state().textoPdf.FicheroTextoPdf.isEmpty());

    QFile f(listados() + u"/cespa\u00f1a08.txt"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    ASSERT_EQ(lineas.size(), 16); // ten of head, five rows, nothing after the last end
    EXPECT_EQ(lineas[0], QByteArray(40, ' ') + "FEDERACION12\r");
    EXPECT_EQ(lineas[4], QByteArray(32, ' ') + "CAMPEONATO  DE ESPA\xd1"
                                               "A 2008\r");
    EXPECT_EQ(lineas[10].mid(70, 2), " 3");
    EXPECT_EQ(lineas[10].mid(14, 10), "Benito Dos");
    EXPECT_EQ(lineas[14].mid(7, 5), "9999 ");

    // A path typed as a file's is that file, in the folder it names: no
    // folder of the file's name, and no question for a folder that exists.
    findControl<QPushButton>(w.get(), u"Command6"_s)->click();
    QTRY_COMPARE(text1->text(), kListados);
    text1->setText(u"C:\\listados\\socios.txt"_s);
    dialogs().expectMessage(u"EL Archivo socios.txt ha sido Grabado en "_s + enListados());
    dialogs().expectMessage(u"Quiere sacar el PDF"_s, ui::Answer::No);
    findControl<QPushButton>(w.get(), u"Command4"_s)->click();
    const QFileInfo socios(listados() + u"/socios.txt"_s);
    EXPECT_TRUE(socios.isFile());
    EXPECT_EQ(socios.size(), f.size());

    // "&No" closes the panel and writes nothing.
    QFile::remove(f.fileName());
    findControl<QPushButton>(w.get(), u"Command6"_s)->click();
    findControl<QPushButton>(w.get(), u"Command5"_s)->click();
    EXPECT_FALSE(frame1->isVisible());
    EXPECT_FALSE(QFile::exists(f.fileName()));
}

TEST_F(VentanaEspanaTest, ASeasonWithoutDesignatedPrizesListsNothingAndSaysWhy) {
    state().dbPal.execute(u"update coldeta set desid = ''"_s);
    dialogs().expectMessage(
        u"No hay nada que listar: ningún resultado de los concursos nacionales ha puntuado."_s);
    auto w = abrir();
    EXPECT_EQ(w->lista()->rowCount(), 0);
    for (const QString& b : {u"Command1"_s, u"Command10"_s, u"Command6"_s, u"Command3"_s}) {
        EXPECT_FALSE(findControl<QPushButton>(w.get(), b)->isEnabled()) << b.toStdString();
    }
    EXPECT_TRUE(findControl<QPushButton>(w.get(), u"Command2"_s)->isEnabled());
    EXPECT_TRUE(staged(u"lsocio"_s).isEmpty());
}

} // namespace
