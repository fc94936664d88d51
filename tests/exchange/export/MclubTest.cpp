/*
 * Drives the club export window through its own controls: a code is typed into Text1, a
 * destination put in Combo1 and Command1 pressed, and then the written file, List1 and the text
 * boxes are read back. The fixture fills state() with services, settings and a config record
 * before abrir() builds the window on it. Each test names the messages it expects, with their
 * answers, ahead of the click or key that raises them. The tests tell apart a mouse click and
 * Enter on the button, which warn and leave the focus differently.
 */
#include "exchange/export/Mclub.h"

#include "core/InstallSettings.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/export/CensoFixture.h"
#include "tests/support/Controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using exportar::Mclub;
using testenv::findControl;

namespace {

class VentanaClub : public CensoTest {
protected:
    // The base set-up runs first because the lines after it fill the state() it provides. All of
    // this has to be in place before abrir(), which hands state() to the window.
    void SetUp() override {
        CensoTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4))"_s);
        state().dbConfig.execute(u"insert into config values ('2024')"_s);
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().SeparadorDecimal = u","_s;
        state().SeparadorFecha = u"/"_s;
        // Made here because the export does not create a missing folder: a destination below this
        // one, "no/hay/", is refused in a later test.
        QDir().mkpath(salida());
    }
    QString salida() const { return programFolder() + u"/salida/"_s; }

    // The caller owns the window; track() is given a bare pointer to it. The window is made active
    // because Qt gives the keyboard focus, which hasFocus() checks, to a widget of the active
    // window.
    std::unique_ptr<Mclub> abrir() {
        auto w = std::make_unique<Mclub>(state());
        w->show();
        QApplication::setActiveWindow(w.get());
        windows().track(w.get());
        caja(*w, u"Text1"_s)->setFocus();
        return w;
    }
    static QLineEdit* caja(Mclub& w, const QString& n) { return findControl<QLineEdit>(&w, n); }
    static QPushButton* boton(Mclub& w, const QString& n) {
        return findControl<QPushButton>(&w, n);
    }
    static QListWidget* lista(Mclub& w) { return findControl<QListWidget>(&w, u"List1"_s); }
    // Selecting the old text first makes the typed code replace it instead of being added to it.
    // Return then enters the code, which is what fills Text2 and enables Command1.
    static void teclear(Mclub& w, const QString& codigo) {
        QLineEdit* t = caja(w, u"Text1"_s);
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, codigo);
        QTest::keyClick(t, Qt::Key_Return);
    }
    // Sets the edit text directly, so a test can use a folder that is not among the combo's
    // entries.
    static void destino(Mclub& w, const QString& d) {
        findControl<QComboBox>(&w, u"Combo1"_s)->setEditText(d);
    }
};

TEST_F(VentanaClub, AClickExportsEveryClubAndDisablesTheButton) {
    auto w = abrir();
    EXPECT_EQ(w->windowTitle(), u"Exportar Club"_s);
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());
    EXPECT_EQ(findControl<QComboBox>(w.get(), u"Combo1"_s)->count(), 10);
    teclear(*w, u"t"_s);
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), u"T"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Todos los Club"_s);
    ASSERT_TRUE(boton(*w, u"Command1"_s)->isEnabled());
    destino(*w, salida());
    dialogs().expectMessage(u"¿Desea Comenzar Ahora?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    boton(*w, u"Command1"_s)->click();
    const QStringList lineas = text::readLines(salida() + u"AClubT.Tir"_s);
    // One line stands ahead of the clubs: three lines here for two clubs, two lines in the
    // one-club export below.
    ASSERT_EQ(lineas.size(), 3);
    EXPECT_EQ(lineas[1].left(4), u"0001"_s);
    ASSERT_EQ(lista(*w)->count(), 1);
    EXPECT_EQ(lista(*w)->item(0)->text(), u"1 Archivos copiados"_s);
    EXPECT_EQ(caja(*w, u"Text3"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(caja(*w, u"Text3"_s)->isVisible());
    // After an export by click the button is off, so the code must be typed again before the next
    // one.
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());

    // Answered No: nothing written.
    QFile::remove(salida() + u"AClubT.Tir"_s);
    teclear(*w, u"T"_s);
    dialogs().expectMessage(u"¿Desea Comenzar Ahora?"_s, ui::Answer::No);
    boton(*w, u"Command1"_s)->click();
    EXPECT_FALSE(QFile::exists(salida() + u"AClubT.Tir"_s));
}

TEST_F(VentanaClub, EnterOnTheButtonWarnsOfTheDiskAndKeepsTheButton) {
    auto w = abrir();
    QPushButton* aceptar = boton(*w, u"Command1"_s);
    // Enabled by hand: no code has been entered, so the window itself would keep it off, and a
    // disabled button takes no Enter.
    aceptar->setEnabled(true);
    dialogs().expectMessage(u"Codigo Inexistente"_s).title(u"Aviso"_s);
    aceptar->setFocus();
    QTest::keyClick(aceptar, Qt::Key_Return);
    // With no code the warning ends the attempt and the focus goes back to the code box.
    EXPECT_TRUE(caja(*w, u"Text1"_s)->hasFocus());

    teclear(*w, u"0002"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"El Pinar"_s);
    destino(*w, salida());
    // Enter asks for the disk first and for the start second, even though the destination is a
    // plain folder. The click in the first test raised no disk message for the same folder.
    dialogs().expectMessage(u"Ponga un Disco en la Unidad A"_s);
    dialogs().expectMessage(u"¿Desea Comenzar Ahora?"_s, ui::Answer::Yes);
    aceptar->setFocus();
    QTest::keyClick(aceptar, Qt::Key_Return);
    EXPECT_EQ(text::readLines(salida() + u"AClub0002.Tir"_s).size(), 2);
    EXPECT_EQ(lista(*w)->item(0)->text(), u"1 Archivos copiados"_s);
    // Here the button stays enabled, unlike after a click, and the focus moves on to Command2.
    EXPECT_TRUE(aceptar->isEnabled());
    EXPECT_TRUE(boton(*w, u"Command2"_s)->hasFocus());

    // After a one-club export another club's code is still found.
    teclear(*w, u"0001"_s);
    EXPECT_EQ(caja(*w, u"Text2"_s)->text(), u"Los Arcos"_s);
}

TEST_F(VentanaClub, RefusedCodesAndUnwritablePlacesWriteNothing) {
    auto w = abrir();
    dialogs().expectMessage(u" Club Inexistente "_s).title(u"Aviso"_s);
    // The leading blank counts: " 001" is four characters long but matches no club, so the box is
    // emptied and the button stays off.
    teclear(*w, u" 001"_s);
    EXPECT_EQ(caja(*w, u"Text1"_s)->text(), QString());
    EXPECT_FALSE(boton(*w, u"Command1"_s)->isEnabled());

    teclear(*w, u"T"_s);
    // Drive A: a disk that is not in (its folder is not the program's to make).
    state().settings().setText(Setting::UnidadA, programFolder() + u"-SinDisco"_s);
    destino(*w, u"A:"_s);
    dialogs().expectMessage(u"Ponga un Disco en la Unidad A"_s);
    dialogs().expectMessage(u"¿Desea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"Unidad A sin Disco"_s).title(u"Aviso"_s);
    boton(*w, u"Command1"_s)->click();
    EXPECT_EQ(lista(*w)->count(), 0);
    EXPECT_FALSE(caja(*w, u"Text3"_s)->isVisible());

    // No code is typed between these attempts: a failed export leaves the button enabled, and
    // click() on a disabled one would do nothing.
    destino(*w, salida() + u"no/hay/"_s);
    // The message shows the path with the platform's own separators, so the expected text has to
    // be converted too.
    const QString ruta = QDir::toNativeSeparators(salida() + u"no/hay/AClubT.Tir"_s);
    dialogs().expectMessage(u"¿Desea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No se ha podido grabar el archivo "_s + ruta +
                            u": la carpeta no existe"_s);
    boton(*w, u"Command1"_s)->click();
    EXPECT_EQ(lista(*w)->count(), 0);

    // The club table emptied meanwhile: nothing to send.
    pal().execute(u"delete from club"_s);
    destino(*w, salida());
    dialogs().expectMessage(u"¿Desea Comenzar Ahora?"_s, ui::Answer::Yes);
    dialogs().expectMessage(u"No Hay Clubes que mandar"_s);
    boton(*w, u"Command1"_s)->click();
    // Covers all the attempts above: none of them left a file behind, not even an empty one.
    EXPECT_TRUE(QDir(salida()).isEmpty());
    EXPECT_EQ(lista(*w)->count(), 0);
}

TEST_F(VentanaClub, OnAFullDiskTheEarlierFileStaysAndTheFileIsNamed) {
    auto w = abrir();
    destino(*w, salida());
    const QString archivo = salida() + u"AClubT.Tir"_s;
    // Types the code on each call because a successful export turns the button off. An empty aviso
    // means that no message is expected after the question.
    const auto exportar = [&](const QString& aviso) {
        teclear(*w, u"T"_s);
        dialogs().expectMessage(u"¿Desea Comenzar Ahora?"_s, ui::Answer::Yes);
        if (!aviso.isEmpty())
            dialogs().expectMessage(aviso);
        boton(*w, u"Command1"_s)->click();
    };
    // This first export puts a file in place, so that the second, run with the disk full, has an
    // earlier one to preserve.
    exportar(QString());
    testenv::enDiscoLleno(dialogs(), archivo, [&] {
        exportar(text::notWrittenMessage(archivo, u"no queda espacio en el disco"_s));
    });
}

TEST_F(VentanaClub, TheFederationTickRenamesTheFrameAndF1OpensTheLookup) {
    auto w = abrir();
    // The first click ticks the box and the second unticks it, so the title is checked both ways.
    findControl<QCheckBox>(w.get(), u"Check1"_s)->click();
    EXPECT_EQ(findControl<QGroupBox>(w.get(), u"Frame1"_s)->title(), u" Exportar Club a la RFCE"_s);
    findControl<QCheckBox>(w.get(), u"Check1"_s)->click();
    EXPECT_EQ(findControl<QGroupBox>(w.get(), u"Frame1"_s)->title(), u" Exportar Club "_s);
    windows().expectWindow(QString(core::ventanas::AyuClub1));
    // F1 opens the lookup window and leaves this window's name in FormOrigen.
    QTest::keyClick(caja(*w, u"Text1"_s), Qt::Key_F1);
    EXPECT_EQ(state().FormOrigen, QString(Mclub::Nombre));
    boton(*w, u"Command2"_s)->click();
    EXPECT_EQ(status().text(), u"Mandar Concurso a la unidad A"_s);
}

} // namespace
