#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest-spi.h>

using namespace Qt::StringLiterals;
using ui::Answer;
using ui::Buttons;
using ui::DialogKind;
using ui::Icon;

namespace {

// Scripted dialogs that keep their complaints for the test to read.
struct Script {
    QStringList problems;
    ui::ScriptedDialogs dialogs{[this](const QString& p) { problems << p; }};
};

TEST(ScriptedDialogs, AnswersAYesNoQuestionFromTheScriptAndRecordsIt) {
    Script s;
    s.dialogs.expectMessage(u"¿Deseas Empezar?"_s, Answer::Yes)
        .title(u"Aviso"_s)
        .buttons(Buttons::YesNo)
        .icon(Icon::Question);

    EXPECT_EQ(s.dialogs.message(u"¿Deseas Empezar?"_s, Buttons::YesNo, Icon::Question, u"Aviso"_s),
              Answer::Yes);

    EXPECT_TRUE(s.problems.isEmpty()) << s.problems.join(u'\n').toStdString();
    ASSERT_EQ(s.dialogs.records().size(), 1);
    const auto& r = s.dialogs.records().first();
    EXPECT_EQ(r.kind, DialogKind::Message);
    EXPECT_EQ(r.title, u"Aviso"_s);
    EXPECT_EQ(r.text, u"¿Deseas Empezar?"_s);
    EXPECT_EQ(r.buttons, Buttons::YesNo);
    EXPECT_EQ(r.icon, Icon::Question);
    EXPECT_EQ(s.dialogs.pending(), 0);
}

TEST(ScriptedDialogs, EnterPressesTheDefaultButtonWhichIsNoWhenTheQuestionDeletes) {
    Script s;
    s.dialogs.expectMessage(u"¿Deseas Empezar?"_s).byEnter();
    s.dialogs.expectMessage(u"¿Desea Borrar el Club?"_s).byEnter().buttons(Buttons::YesNo);
    s.dialogs.expectMessage(u"¿Desea Borrar el Club?"_s, Answer::Yes);
    EXPECT_EQ(s.dialogs.message(u"¿Deseas Empezar?"_s, Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(s.dialogs.destructive(u"¿Desea Borrar el Club?"_s), Answer::No);
    EXPECT_EQ(s.dialogs.destructive(u"¿Desea Borrar el Club?"_s), Answer::Yes);
    EXPECT_TRUE(s.problems.isEmpty()) << s.problems.join(u'\n').toStdString();
    ASSERT_EQ(s.dialogs.records().size(), 3);
    EXPECT_EQ(s.dialogs.records()[0].defaultAnswer, Answer::Yes);
    EXPECT_EQ(s.dialogs.records()[1].defaultAnswer, Answer::No);
}

TEST(ScriptedDialogs, AnUnexpectedBoxIsReportedAndAnsweredHarmlessly) {
    struct Case {
        Buttons buttons;
        Answer harmless;
    };
    const Case cases[] = {
        {Buttons::Ok, Answer::Ok},
        {Buttons::OkCancel, Answer::Cancel},
        {Buttons::YesNo, Answer::No},
        {Buttons::YesNoCancel, Answer::Cancel},
    };
    for (const auto& c : cases) {
        Script s;
        EXPECT_EQ(s.dialogs.message(u"Proceso Terminado"_s, c.buttons), c.harmless);
        ASSERT_EQ(s.problems.size(), 1);
        EXPECT_TRUE(s.problems.first().contains(u"unexpected message box \"Proceso Terminado\""_s))
            << s.problems.first().toStdString();
        EXPECT_EQ(s.dialogs.shownTexts(), QStringList{u"Proceso Terminado"_s});
    }
}

TEST(ScriptedDialogs, ADifferentTextOrTitleIsReportedWhileTheScriptGoesOn) {
    Script s;
    s.dialogs.expectMessage(u"Fin del Proceso"_s, Answer::Ok).title(u"Aviso"_s);
    s.dialogs.expectMessage(u"¿Borrar?"_s, Answer::Yes);

    EXPECT_EQ(s.dialogs.message(u"Fin del proceso"_s, Buttons::Ok, Icon::None, u"Atención"_s),
              Answer::Ok);
    ASSERT_EQ(s.problems.size(), 1);
    EXPECT_TRUE(s.problems.first().contains(u"expected text \"Fin del Proceso\""_s));
    EXPECT_TRUE(s.problems.first().contains(u"expected title \"Aviso\""_s));
    // The next dialog still meets its own expectation.
    EXPECT_EQ(s.dialogs.message(u"¿Borrar?"_s, Buttons::YesNo), Answer::Yes);
    EXPECT_EQ(s.problems.size(), 1);
}

TEST(ScriptedDialogs, AScriptedAnswerTheBoxDoesNotOfferIsRefused) {
    Script s;
    s.dialogs.expectMessage(u"¿Deseas Salir de la Aplicación"_s, Answer::Cancel);
    EXPECT_EQ(s.dialogs.message(u"¿Deseas Salir de la Aplicación"_s, Buttons::YesNo), Answer::No);
    ASSERT_EQ(s.problems.size(), 1);
    EXPECT_TRUE(s.problems.first().contains(u"not one of the box's buttons"_s));
}

TEST(ScriptedDialogs, InputBoxesAndFileChoosersAnswerFromTheScript) {
    Script s;
    s.dialogs.expectInput(u"Introduzca la Clave"_s, u"secreta"_s).title(u"Clave"_s);
    s.dialogs.expectOpenFile(u"Abrir"_s, u"/tmp/a.txt"_s);
    s.dialogs.expectSaveFile(u"Guardar"_s, QString());

    EXPECT_EQ(s.dialogs.input(u"Introduzca la Clave"_s, u"Clave"_s, {}, true), u"secreta"_s);
    EXPECT_EQ(s.dialogs.openFile(u"Abrir"_s, u"Texto (*.txt)|*.txt"_s), u"/tmp/a.txt"_s);
    EXPECT_EQ(s.dialogs.saveFile(u"Guardar"_s, u"Texto (*.txt)|*.txt"_s), QString());

    EXPECT_TRUE(s.problems.isEmpty()) << s.problems.join(u'\n').toStdString();
    ASSERT_EQ(s.dialogs.records().size(), 3);
    EXPECT_TRUE(s.dialogs.records()[0].masked);
    EXPECT_EQ(s.dialogs.records()[1].filter, u"Texto (*.txt)|*.txt"_s);
    EXPECT_EQ(s.dialogs.records()[2].kind, DialogKind::SaveFile);
}

TEST(ScriptedDialogs, AnInputBoxWhereAMessageWasScriptedGetsNoAnswer) {
    Script s;
    s.dialogs.expectMessage(u"Introduzca la Clave"_s, Answer::Ok);
    EXPECT_EQ(s.dialogs.input(u"Introduzca la Clave"_s), QString());
    ASSERT_EQ(s.problems.size(), 1);
    EXPECT_TRUE(s.problems.first().contains(u"expected a message box"_s));
}

TEST(ScriptedDialogs, ExpectedDialogsThatNeverCameAreReported) {
    Script s;
    s.dialogs.expectMessage(u"CLAVE INCORRECTA"_s);
    s.dialogs.verifyDrained();
    ASSERT_EQ(s.problems.size(), 1);
    EXPECT_TRUE(s.problems.first().contains(u"never shown"_s));
    EXPECT_EQ(s.dialogs.pending(), 0);
}

class ProgramDialogs : public testenv::ProgramTest {};

TEST_F(ProgramDialogs, TheProgramStateAsksThroughTheScript) {
    dialogs().expectMessage(u"¿Deseas Empezar?"_s, Answer::No);
    EXPECT_EQ(state().services.dialogs->message(u"¿Deseas Empezar?"_s, Buttons::YesNo), Answer::No);
}

TEST_F(ProgramDialogs, AnUnexpectedDialogFailsTheTestAtOnce) {
    EXPECT_NONFATAL_FAILURE(state().services.dialogs->message(u"Proceso Terminado"_s),
                            "unexpected message box \"Proceso Terminado\"");
}

} // namespace
