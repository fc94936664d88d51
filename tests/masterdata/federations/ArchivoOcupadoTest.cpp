#include "tests/support/ArchivoOcupado.h"
#include "core/NombresVentanas.h"
#include "masterdata/federations/Feder.h"
#include "masterdata/federations/Feder1.h"
#include "platform/db/FileErrors.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using testenv::findControl;

// The window kit over a season file another copy of the program holds busy:
// the user is told once, naming the file, and the window keeps what was typed.
namespace {

class TemporadaOcupada : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into federaciones (ccodigo, cnombre, ctelefono) "
                              u"values ('3', 'FED SUR', '91'), ('5', 'FED NORTE', null)"_s);
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
        windows().closeAll();
    }
    QString temporada() { return datos() + u"Pal26.mdb"_s; }
    QString telefono(const QString& codigo) {
        auto rs = state().dbPal.openRecordset(
            u"select ctelefono from federaciones where ccodigo = ?"_s, {codigo});
        return rs.eof() ? u"<sin fila>"_s : rs.text(u"ctelefono"_s);
    }
    void ocupado(bool escribiendo) {
        dialogs()
            .expectMessage(escribiendo ? db::lockedText(temporada(), u"federaciones"_s, true)
                                       : db::lockedText(temporada(), {}, false))
            .title(u"Aviso"_s)
            .icon(ui::Icon::Critical);
    }
};

// "Aceptar" while the file is busy: said once, the window stays with the
// typing, nothing is stored; once the file is free the same "Aceptar" stores.
TEST_F(TemporadaOcupada, ARecordStoredIntoABusyFileKeepsItsTypingUntilTheFileIsFree) {
    federaciones::Feder w(state());
    ASSERT_TRUE(w.abrir(listas::Modo::Modificar, u"3"_s));
    w.show();
    QApplication::setActiveWindow(&w);
    auto* tel = findControl<QLineEdit>(&w, u"Text6"_s);
    tel->setFocus();
    QTest::keyClicks(tel, u"2"_s);
    auto* aceptar = findControl<QPushButton>(&w, u"Command1"_s);
    ASSERT_TRUE(aceptar->isVisible());
    {
        testenv::ArchivoOcupado otra(temporada());
        ocupado(true);
        aceptar->setFocus();
        QTest::keyClick(aceptar, Qt::Key_Space);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(tel->text(), u"912"_s);
        EXPECT_TRUE(w.hayCambios());
    }
    EXPECT_EQ(telefono(u"3"_s), u"91"_s);
    QTest::keyClick(aceptar, Qt::Key_Space);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(telefono(u"3"_s), u"912"_s);
}

// A record window whose row cannot be read says so and does not open; the
// list stays, with its toolbar, and opens the row once the file is free.
TEST_F(TemporadaOcupada, ARecordThatCannotBeReadDoesNotOpenHalfFilled) {
    federaciones::Feder1 lista(state());
    windows().track(&lista);
    lista.show();
    QApplication::setActiveWindow(&lista);
    lista.lista()->setFocus();
    lista.lista()->selectRow(lista.lista()->rowByKey(u"3"_s));
    {
        testenv::ArchivoOcupado otra(temporada(), true);
        ocupado(false);
        QTest::keyClick(lista.lista(), Qt::Key_Return);
        EXPECT_TRUE(windows().openings().isEmpty());
        EXPECT_TRUE(lista.isVisible());
        EXPECT_TRUE(lista.accion(4)->isEnabled());
    }
    QString nombre;
    windows().expectWindow(QString(core::ventanas::Feder), [&](QWidget* f) {
        nombre = findControl<QLineEdit>(f, u"Text2"_s)->text();
    });
    QTest::keyClick(lista.lista(), Qt::Key_Return);
    EXPECT_EQ(nombre, u"FED SUR"_s);
}

// A window whose building fails is named in the message and never shown.
TEST_F(TemporadaOcupada, AWindowThatFailsToBuildIsNotOpened) {
    windows().setMaker([this](const QString&, QWidget*) -> QWidget* {
        state().dbPal.openRecordset(u"select * from federaciones"_s);
        return new QWidget;
    });
    testenv::ArchivoOcupado otra(temporada(), true);
    dialogs()
        .expectMessage(u"No se puede abrir la ventana Feder1: "_s +
                       db::lockedText(temporada(), {}, false))
        .title(u"Aviso"_s);
    EXPECT_EQ(windows().create(QString(core::ventanas::Feder1), nullptr), nullptr);
}

} // namespace
