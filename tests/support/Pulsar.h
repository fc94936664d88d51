#pragma once

// A button pressed as a person presses it on a shown, active window: a click
// of the mouse, Tab to it and Space, or its shortcut (Alt and the underlined
// letter of its caption).

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

namespace testenv {

enum class Pulsacion { Raton, TabEspacio, Atajo };

inline constexpr Pulsacion kPulsaciones[] = {Pulsacion::Raton, Pulsacion::TabEspacio,
                                             Pulsacion::Atajo};

// The name of a test case of `ventana` pressed `como`.
inline std::string nombreCaso(const char* ventana, Pulsacion como) {
    static const char* const formas[] = {"Raton", "TabEspacio", "Atajo"};
    return std::string(ventana) + "_" + formas[static_cast<int>(como)];
}

// The bound of a wait that ends with its event: reached only when the event
// never comes, however busy the machine.
inline constexpr int kEsperaMaxima = 60000;

// Presses `boton` the way `como` says and waits for its click. Tab starts
// where the focus stands and goes on until it reaches the button; each
// control passed is entered and left on the way, as the keyboard does.
inline void pulsar(QAbstractButton* boton, Pulsacion como) {
    QWidget* ventana = boton->window();
    QApplication::setActiveWindow(ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana, kEsperaMaxima));
    ASSERT_TRUE(boton->isVisible() && boton->isEnabled()) << boton->objectName().toStdString();
    // The window's own handlers run before the spy hears the click.
    QSignalSpy pulsado(boton, &QAbstractButton::clicked);
    switch (como) {
    case Pulsacion::Raton:
        QTest::mouseClick(boton, Qt::LeftButton);
        break;
    case Pulsacion::TabEspacio: {
        // A window has fewer controls than this; more is a tab order that
        // never reaches the button.
        constexpr int kMasDeUnaVuelta = 64;
        for (int i = 0; i < kMasDeUnaVuelta && QApplication::focusWidget() != boton; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ventana,
                            Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), boton) << "Tab never reaches the button";
        QTest::keyClick(boton, Qt::Key_Space);
        break;
    }
    case Pulsacion::Atajo: {
        const QKeySequence atajo = QKeySequence::mnemonic(boton->text());
        ASSERT_FALSE(atajo.isEmpty()) << "the button has no shortcut";
        QWidget* donde = QApplication::focusWidget() ? QApplication::focusWidget() : ventana;
        QTest::keyClick(donde, atajo[0].key(), atajo[0].keyboardModifiers());
        break;
    }
    }
    // A shortcut presses the button for a moment before it clicks.
    if (pulsado.isEmpty()) {
        ASSERT_TRUE(pulsado.wait(kEsperaMaxima)) << "the button is never clicked";
    }
    QCoreApplication::processEvents();
}

} // namespace testenv
