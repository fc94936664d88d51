#include "platform/ui/TrabajoLargo.h"

#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Counts the paint events a widget gets.
class Pintadas : public QObject {
public:
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++n;
        }
        return false;
    }
};

// A pass on the windows' thread: its steps let the windows paint (not at
// every step), while clicks, keys and closing wait for nothing: they are
// dropped until the pass ends.
TEST(TrabajoLargo, PaintsAtABoundedRateAndDropsInputUntilItEnds) {
    QWidget ventana;
    auto* boton = new QPushButton(u"Uno"_s, &ventana);
    int clics = 0;
    QObject::connect(boton, &QPushButton::clicked, [&] { ++clics; });
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    Pintadas pintadas;
    boton->installEventFilter(&pintadas);
    {
        ui::TrabajoLargo trabajo;
        EXPECT_TRUE(ui::TrabajoLargo::enCurso());
        boton->update();
        trabajo.pintar(); // the first step always paints
        EXPECT_EQ(pintadas.n, 1);
        boton->update();
        trabajo.pintar(); // too soon after the last
        EXPECT_EQ(pintadas.n, 1);
        QThread::msleep(60);
        trabajo.pintar();
        EXPECT_EQ(pintadas.n, 2);

        QTest::mouseClick(boton, Qt::LeftButton);
        QTest::keyClick(boton, Qt::Key_Space);
        EXPECT_EQ(clics, 0);
        ventana.close();
        EXPECT_TRUE(ventana.isVisible());
    }
    EXPECT_FALSE(ui::TrabajoLargo::enCurso());
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(clics, 1);
    ventana.close();
    EXPECT_FALSE(ventana.isVisible());
}

// A message the pass opens meanwhile (an error it says) takes its clicks.
TEST(TrabajoLargo, AMessageOpenedMeanwhileTakesItsInput) {
    ui::TrabajoLargo trabajo;
    QDialog mensaje;
    auto* aceptar = new QPushButton(u"Aceptar"_s, &mensaje);
    QObject::connect(aceptar, &QPushButton::clicked, &mensaje, &QDialog::accept);
    mensaje.setModal(true);
    mensaje.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mensaje));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    EXPECT_EQ(mensaje.result(), QDialog::Accepted);
    EXPECT_FALSE(mensaje.isVisible());
}

} // namespace
