#pragma once

#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// Drives one conversion window offscreen: typed keys, Tab and clicks go through
// the real focus changes, and every message is answered from the script.
template <class Ventana> class VentanaTest : public testenv::ProgramTest {
protected:
    VentanaTest() { state().services.dialogs = &dialogs; }
    ~VentanaTest() override { dialogs.verifyDrained(); }

    void abrir() {
        ventana = std::make_unique<Ventana>(state());
        ventana->show();
        QApplication::setActiveWindow(ventana.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
        asentar();
    }

    // Lets queued focus moves and messages run.
    static void asentar() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
    }

    QLineEdit* caja(const char* nombre) {
        auto* c = ventana->template findChild<QLineEdit*>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    QPushButton* boton(const char* nombre) {
        auto* b = ventana->template findChild<QPushButton*>(QString::fromLatin1(nombre));
        EXPECT_NE(b, nullptr) << nombre;
        return b;
    }
    static QWidget* foco() { return QApplication::focusWidget(); }

    // Types over the whole text of the focused box.
    static void teclear(const QString& texto) {
        QWidget* w = foco();
        ASSERT_NE(w, nullptr);
        if (auto* c = qobject_cast<QLineEdit*>(w)) {
            c->selectAll();
            if (texto.isEmpty()) {
                c->del();
            }
        }
        QTest::keyClicks(w, texto);
    }
    static void tecla(Qt::Key k) {
        QWidget* w = foco();
        ASSERT_NE(w, nullptr);
        QTest::keyClick(w, k);
        asentar();
    }
    // Types one box's text and moves on with Enter, as users do.
    static void entrada(const QString& texto) {
        teclear(texto);
        tecla(Qt::Key_Return);
    }
    void pulsar(QPushButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        asentar();
    }

    ui::ScriptedDialogs dialogs{
        [](const QString& problema) { ADD_FAILURE() << problema.toStdString(); }};
    std::unique_ptr<Ventana> ventana;
};
