#include "platform/ui/TextMask.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ui::TextMask;

namespace {

TEST(TextMask, BlankShowsThePromptInEveryDigitPlace) {
    struct Case {
        QString mask;
        QString blank;
    };
    const Case cases[] = {
        {u"##/##/####"_s, u"__/__/____"_s}, {u"##/##/##"_s, u"__/__/__"_s},
        {u"99-9999999"_s, u"__-_______"_s}, {u"__:__"_s, u"__:__"_s},
        {u"##:##"_s, u"__:__"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextMask(c.mask).blank(), c.blank) << c.mask.toStdString();
    }
}

TEST(TextMask, AnyTextIsBroughtToTheMasksShape) {
    const TextMask date(u"##/##/####"_s);
    struct Case {
        QString in;
        QString out;
    };
    const Case cases[] = {
        {u""_s, u"__/__/____"_s},
        {u"25/03/1970"_s, u"25/03/1970"_s},
        {u"12/__/____"_s, u"12/__/____"_s},
        {u"25-03-1970"_s, u"25/03/1970"_s}, // same length: digits stay in place
        {u"2503"_s, u"25/03/____"_s},       // otherwise digits fill the places in order
        {u"ab/cd/efgh"_s, u"__/__/____"_s},
        {u"25/03/1970 más"_s, u"25/03/1970"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(date.conform(c.in), c.out) << c.in.toStdString();
    }
    EXPECT_TRUE(date.isBlank(u"__/__/____"_s));
    EXPECT_FALSE(date.isBlank(u"1_/__/____"_s));
}

TEST(TextMask, TypingFillsDigitPlacesAndJumpsOverLiterals) {
    const TextMask date(u"##/##/####"_s);
    auto e = date.type(date.blank(), 0, u'1');
    ASSERT_TRUE(e);
    e = date.type(e->text, e->cursor, u'2');
    ASSERT_TRUE(e);
    EXPECT_EQ(e->text, u"12/__/____"_s);
    EXPECT_EQ(e->cursor, 3); // past the "/"
    EXPECT_FALSE(date.type(e->text, e->cursor, u'x'));
    EXPECT_FALSE(date.type(u"12/34/5678"_s, 10, u'9')); // no place left
    // Typing over a literal lands in the next digit place.
    EXPECT_EQ(date.type(u"12/__/____"_s, 2, u'3')->text, u"12/3_/____"_s);
}

TEST(TextMask, ErasingPutsThePromptBack) {
    const TextMask date(u"##/##/####"_s);
    const auto back = date.backspace(u"12/34/____"_s, 3); // just after the "/"
    EXPECT_EQ(back.text, u"1_/34/____"_s);
    EXPECT_EQ(back.cursor, 1);
    EXPECT_EQ(date.erase(u"12/34/____"_s, 2).text, u"12/_4/____"_s);
    EXPECT_EQ(date.clear(u"12/34/5678"_s, 1, 7).text, u"1_/__/_678"_s);
    EXPECT_EQ(date.backspace(u"12/34/____"_s, 0).text, u"12/34/____"_s);
    EXPECT_EQ(date.insert(date.blank(), 0, u"7/3/24"_s).text, u"73/24/____"_s);
}

} // namespace
