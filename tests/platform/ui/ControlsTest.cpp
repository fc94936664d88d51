#include "tests/support/Controls.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <gtest/gtest-spi.h>

using namespace Qt::StringLiterals;

namespace {

template <class T> T* add(QWidget* window, const QString& name) {
    auto* w = new T(window);
    w->setObjectName(name);
    window->layout()->addWidget(w);
    return w;
}

// A window whose every control is named once: combos, spin boxes, lists and
// toolbar buttons bring parts of their own that must not count.
struct Window : QWidget {
    Window() {
        setObjectName(u"Socios"_s);
        new QVBoxLayout(this);
        auto* bar = add<QToolBar>(this, u"Toolbar1"_s);
        bar->addAction(u"1 Consultar"_s)->setObjectName(u"Consultar"_s);
        bar->addSeparator();
        bar->addAction(u"9 Salir"_s)->setObjectName(u"Salir"_s);
        add<QLineEdit>(this, u"Text1"_s);
        add<QComboBox>(this, u"Combo1"_s)->setEditable(true);
        add<QSpinBox>(this, u"Spin1"_s);
        add<QTreeWidget>(this, u"ListView1"_s);
        add<QCheckBox>(this, u"Check1"_s);
        add<QPushButton>(this, u"Command1"_s);
        add<QLabel>(this, QString()); // labels are not controls to drive
    }
};

TEST(ControlNames, AWindowWhoseControlsAreNamedOnceHasNoProblems) {
    Window w;
    EXPECT_EQ(testenv::controlNameProblems(&w), QStringList());
    testenv::expectUniqueControlNames(&w);
}

TEST(ControlNames, UnnamedAndRepeatedControlsAreReported) {
    Window w;
    add<QLineEdit>(&w, u"Text1"_s);
    add<QPushButton>(&w, QString());
    w.findChild<QToolBar*>()->addAction(u"2 Alta"_s);
    const QStringList problems = testenv::controlNameProblems(&w);
    EXPECT_EQ(problems, (QStringList{u"name used more than once: Text1"_s,
                                     u"control without a name (QPushButton)"_s,
                                     u"action without a name (QAction)"_s}));

    Window once;
    add<QLineEdit>(&once, u"Text1"_s);
    EXPECT_NONFATAL_FAILURE(testenv::expectUniqueControlNames(&once),
                            "window Socios: name used more than once: Text1");
}

TEST(ControlNames, FindControlGivesTheNamedControlOrFailsNamingIt) {
    Window w;
    EXPECT_EQ(testenv::findControl<QLineEdit>(&w, u"Text1"_s)->objectName(), u"Text1"_s);
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                testenv::findControl<QLineEdit>(&w, u"Command1"_s);
            } catch (const testenv::MissingControl&) {
            }
        },
        "window Socios has no QLineEdit named Command1");
}

} // namespace

// A pass's bar follows its lines in hundredths from the first line on, and is
// painted only when the share it shows changes.
TEST(ProgressBar, FollowsTheLinesPaintingOncePerHundredth) {
    QProgressBar barra;
    barra.show();
    struct Pintadas : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pintadas;
    barra.installEventFilter(&pintadas);
    const qint64 total = 20000;
    QList<int> vistos;
    for (qint64 linea = 1; linea <= total; ++linea) {
        ui::advance(&barra, linea, total);
        if (linea == 200 || linea == 10000 || linea == total)
            vistos << barra.value();
    }
    EXPECT_EQ(vistos, (QList<int>{1, 50, 100}));
    EXPECT_EQ(barra.maximum(), 100);
    EXPECT_LE(pintadas.n, 101);
    ui::advance(&barra, 0, 0); // an empty pass ends full
    EXPECT_EQ(barra.value(), 100);
}

// A value laid in any room reads whole: it runs onto as many lines as that
// room needs, inside a word wider than the room too (an address of mail),
// and its window keeps the width it was given.
TEST(WrappedLabel, ReadsWholeInAnyRoomAndKeepsItsWindowsWidth) {
    for (const QString& texto :
         {u"CALLE DE LA VIRGEN DE LA MONTAÑA DEL MAR NÚMERO CIENTO UNO"_s,
          u"maximiliano.wenceslao.dominguez@colombofila.example"_s, QString()}) {
        for (int ancho : {120, 250, 700}) {
            SCOPED_TRACE(texto.toStdString() + " " + std::to_string(ancho));
            QWidget ventana;
            auto* capa = new QVBoxLayout(&ventana);
            ui::WrappedLabel* valor = ui::wrappedLabel(&ventana, u"Valor"_s);
            valor->setText(texto);
            capa->addWidget(valor);
            capa->addStretch();
            ventana.resize(ancho, 40);
            ventana.show();
            QTRY_COMPARE(valor->height(), valor->heightForWidth(valor->width()));
            EXPECT_EQ(ventana.width(), ancho);
            const QFontMetrics fm(valor->font());
            const int lineas = valor->height() / fm.height();
            EXPECT_GE(lineas, 1);
            // Its lines hold the whole text (a line break drops at most its blank).
            EXPECT_GE(lineas * valor->contentsRect().width(),
                      fm.horizontalAdvance(texto) - lineas * fm.horizontalAdvance(u' '));
        }
    }
}
