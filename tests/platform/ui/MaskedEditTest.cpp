#include "platform/ui/MaskedEdit.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MaskedEdit, TypedTextKeepsThePromptWhereNothingWasTyped) {
    struct Case {
        QString mask;
        QString typed;
        QString text;
    };
    const Case cases[] = {
        {u"##/##/####"_s, u"12"_s, u"12/__/____"_s},
        {u"##/##/##"_s, u"0103"_s, u"01/03/__"_s},
        {u"99-9999999"_s, u"26123"_s, u"26-123____"_s},
        {u"__:__"_s, u"9"_s, u"9_:__"_s},
        {u"##/##/####"_s, u"1a2"_s, u"12/__/____"_s}, // letters are refused
        {u"##/##/####"_s, u"250319701"_s, u"25/03/1970"_s},
    };
    for (const auto& c : cases) {
        ui::MaskedEdit box(c.mask);
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.text) << c.mask.toStdString() << " " << c.typed.toStdString();
        // The text is the box's own, whatever type the caller holds it by.
        EXPECT_EQ(static_cast<QLineEdit&>(box).text(), c.text);
    }
}

TEST(MaskedEdit, StartsBlankAndTakesTextFromCodeInTheMasksShape) {
    ui::MaskedEdit box(u"##/##/####"_s);
    EXPECT_EQ(box.text(), u"__/__/____"_s);
    EXPECT_TRUE(box.isBlank());
    box.setText(u"25/03/1970"_s);
    EXPECT_EQ(box.text(), u"25/03/1970"_s);
    EXPECT_FALSE(box.isBlank());
    box.setText(QString());
    EXPECT_EQ(box.text(), u"__/__/____"_s);
    box.clear();
    EXPECT_EQ(box.text(), u"__/__/____"_s);
}

TEST(MaskedEdit, BackspaceAndDeleteEmptyDigitPlaces) {
    ui::MaskedEdit box(u"##:##"_s);
    QTest::keyClicks(&box, u"1230"_s);
    ASSERT_EQ(box.text(), u"12:30"_s);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), u"12:3_"_s);
    box.setCursorPosition(0);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), u"_2:3_"_s);
}

TEST(MaskedEdit, TypingOverASelectionReplacesIt) {
    ui::MaskedEdit box(u"##/##/####"_s);
    box.setText(u"25/03/1970"_s);
    box.selectAll();
    QSignalSpy edited(&box, &QLineEdit::textEdited);
    QTest::keyClicks(&box, u"3"_s);
    EXPECT_EQ(box.text(), u"3_/__/____"_s);
    EXPECT_EQ(edited.count(), 1);
}

TEST(MaskedEdit, WithoutAMaskItIsAPlainBox) {
    ui::MaskedEdit box;
    QTest::keyClicks(&box, u"Ab 1"_s);
    EXPECT_EQ(box.text(), u"Ab 1"_s);
}

} // namespace
