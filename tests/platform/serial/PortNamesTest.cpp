#include "platform/serial/PortNames.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PortNames, NameIsComAndTheNumberWithoutBlank) {
    EXPECT_EQ(serial::portName(1), u"COM1"_s);
    EXPECT_EQ(serial::portName(16), u"COM16"_s);
}

TEST(PortNames, NumberOfAPortNameWithinOneToSixteen) {
    const struct {
        QString name;
        int number;
    } cases[] = {
        {u"COM1"_s, 1},   {u"COM16"_s, 16}, {u"com3"_s, 3},  {u"COM 4"_s, 4},
        {u" COM7 "_s, 7}, {u"COM0"_s, 0},   {u"COM17"_s, 0}, {u"COM"_s, 0},
        {u"LPT1"_s, 0},   {u"COM1A"_s, 0},  {u""_s, 0},      {u"/dev/ttyS0"_s, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(serial::portNumber(c.name), c.number) << c.name.toStdString();
    }
}
