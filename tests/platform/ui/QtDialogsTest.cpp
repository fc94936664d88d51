#include "platform/ui/QtDialogs.h"
#include "platform/ui/FormBehaviour.h"
#include "platform/ui/Translations.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ui::Answer;
using ui::Buttons;

namespace {

// Works the dialog that will be shown next, once it is on screen.
void whenShown(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

QStringList captions(QWidget* box) {
    QStringList out;
    for (auto* b : box->findChildren<QPushButton*>()) {
        out << b->text();
    }
    out.sort();
    return out;
}

TEST(QtDialogs, MessageBoxesShowSpanishButtonsAndReturnThePressedOne) {
    struct Case {
        Buttons buttons;
        QString press;
        QStringList captions;
        Answer answer;
    };
    const Case cases[] = {
        {Buttons::Ok, u"Aceptar"_s, {u"Aceptar"_s}, Answer::Ok},
        {Buttons::OkCancel, u"Cancelar"_s, {u"Aceptar"_s, u"Cancelar"_s}, Answer::Cancel},
        {Buttons::YesNo, u"Sí"_s, {u"No"_s, u"Sí"_s}, Answer::Yes},
        {Buttons::YesNoCancel, u"No"_s, {u"Cancelar"_s, u"No"_s, u"Sí"_s}, Answer::No},
    };
    ui::QtDialogs dialogs;
    for (const auto& c : cases) {
        QStringList shown;
        QString title;
        QString text;
        whenShown([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            shown = captions(box);
            title = box->windowTitle();
            text = box->text();
            for (auto* b : box->findChildren<QPushButton*>()) {
                if (b->text() == c.press) {
                    b->click();
                }
            }
        });
        EXPECT_EQ(dialogs.message(u"¿Deseas Empezar?"_s, c.buttons, ui::Icon::Question, u"Aviso"_s),
                  c.answer);
        EXPECT_EQ(shown, c.captions);
        EXPECT_EQ(title, u"Aviso"_s);
        EXPECT_EQ(text, u"¿Deseas Empezar?"_s);
    }
}

TEST(QtDialogs, EnterOnAQuestionThatDeletesAnswersNo) {
    ui::QtDialogs dialogs;
    auto pressEnter = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); };
    // An ordinary question keeps its first button as the default.
    whenShown(pressEnter);
    EXPECT_EQ(dialogs.message(u"¿Deseas Empezar?"_s, Buttons::YesNo), Answer::Yes);
    QStringList shown;
    whenShown([&](QWidget* box) {
        shown = captions(box);
        pressEnter(box);
    });
    EXPECT_EQ(dialogs.destructive(u"¿Desea Borrar el Socio?"_s, ui::Icon::None, u"Atención"_s),
              Answer::No);
    EXPECT_EQ(shown, (QStringList{u"No"_s, u"Sí"_s}));
    whenShown([](QWidget* box) {
        for (auto* b : box->findChildren<QPushButton*>()) {
            if (b->text() == u"Sí"_s) {
                b->click();
            }
        }
    });
    EXPECT_EQ(dialogs.destructive(u"¿Desea Borrar el Socio?"_s), Answer::Yes);
}

TEST(QtDialogs, AShortMessageLeavesRoomForItsWholeTitle) {
    ui::QtDialogs dialogs;
    // An untitled box shows the program's name in its title bar.
    for (const QString& title : {u"Atención"_s, QString()}) {
        int width = 0;
        whenShown([&](QWidget* w) {
            width = w->width();
            w->findChild<QPushButton*>()->click();
        });
        dialogs.message(u"Ok"_s, Buttons::Ok, ui::Icon::None, title);
        EXPECT_GE(width, ui::titleBarWidth(title)) << title.toStdString();
    }
    int width = 0;
    whenShown([&](QWidget* w) {
        width = w->width();
        static_cast<QDialog*>(w)->reject();
    });
    dialogs.input(u"Clave"_s, u"Introduzca la Clave del Programa"_s);
    EXPECT_GE(width, ui::titleBarWidth(u"Introduzca la Clave del Programa"_s));
}

// A message of many paragraphs scrolls inside a box that lies on the screen,
// its buttons too; a short one stays a plain box.
TEST(QtDialogs, ALongMessageScrollsInsideTheScreen) {
    ui::QtDialogs dialogs;
    QStringList parrafos;
    for (int i = 1; i <= 300; ++i) {
        parrafos << u"Concurso %1: el archivo está bloqueado por otro programa."_s.arg(i);
    }
    for (const QString& texto : {parrafos.join(u'\n'), u"Corto"_s}) {
        QRect caja, boton, pantalla;
        bool desplaza = false;
        whenShown([&](QWidget* w) {
            caja = w->frameGeometry();
            QPushButton* b = w->findChild<QPushButton*>();
            boton = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            pantalla = w->screen()->availableGeometry();
            desplaza = w->findChild<QScrollArea*>() != nullptr;
            b->click();
        });
        EXPECT_EQ(dialogs.message(texto, Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s),
                  Answer::Ok);
        EXPECT_EQ(desplaza, texto.size() > 100);
        EXPECT_LE(caja.height(), pantalla.height());
        EXPECT_LE(caja.width(), pantalla.width());
        EXPECT_TRUE(pantalla.contains(boton)) << boton.y() << " " << pantalla.height();
    }
}

// Enter presses the default button: Yes, or No where the question asks so.
TEST(QtDialogs, EnterAnswersWithTheDefaultButton) {
    ui::QtDialogs dialogs;
    for (const auto& [buttons, answer] :
         {std::pair{Buttons::YesNo, Answer::Yes}, std::pair{Buttons::YesNoDefaultNo, Answer::No}}) {
        QStringList shown;
        whenShown([&shown](QWidget* w) {
            shown = captions(w);
            QTest::keyClick(w, Qt::Key_Return);
        });
        EXPECT_EQ(dialogs.message(u"¿Reemplazar?"_s, buttons, ui::Icon::Question), answer);
        EXPECT_EQ(shown, (QStringList{u"No"_s, u"Sí"_s}));
    }
}

TEST(QtDialogs, AMaskedInputBoxHidesTheTextAndCancelGivesEmptyText) {
    ui::QtDialogs dialogs;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    whenShown([&](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(input, nullptr);
        auto* edit = input->findChild<QLineEdit*>();
        echo = edit->echoMode();
        edit->setText(u"clave"_s);
        input->accept();
    });
    EXPECT_EQ(dialogs.input(u"Introduzca la Clave"_s, {}, {}, true), u"clave"_s);
    EXPECT_EQ(echo, QLineEdit::Password);

    whenShown([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(dialogs.input(u"Introduzca la Clave"_s, {}, u"valor"_s), QString());
}

TEST(QtDialogsTest, TheStandardFileChooserSpeaksSpanish) {
    ASSERT_TRUE(ui::installSpanishQtTranslations())
        << "Qt's Spanish translations are not installed (scripts/install-deps)";
    QStringList textos;
    whenShown([&textos](QWidget* dialog) {
        for (auto* l : dialog->findChildren<QLabel*>()) {
            textos << l->text();
        }
        for (auto* b : dialog->findChildren<QPushButton*>()) {
            textos << b->text();
        }
        dialog->close();
    });
    ui::QtDialogs().openFile(u"Stamm.mdb"_s, u"Bases (*.mdb)|*.mdb"_s);
    for (const QString& t : {u"Ver en:"_s, u"&Nombre de fichero:"_s, u"&Abrir"_s, u"Cancelar"_s}) {
        EXPECT_TRUE(textos.contains(t))
            << t.toStdString() << " in " << textos.join(u" | "_s).toStdString();
    }
}

} // namespace
