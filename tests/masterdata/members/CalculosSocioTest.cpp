/*
 * Checks three calculations on members: the tax number letter, the age at a given moment and the
 * category that goes with an age. Each test runs a table of inputs through a free function and
 * prints the input when a row fails. The age test passes in a fixed clock, so its results do not
 * depend on the day it runs.
 */
#include "masterdata/members/CalculosSocio.h"
#include "platform/vb/Clock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using socios::ReglaCategoria;

TEST(CalculosSocio, NifLetterIncludingUnreadableTextsAndDecimals) {
    // The letter follows from the number modulo 23: 45 leaves 22, which gives E, and 46 leaves 0,
    // which gives T. Texts that are empty or no number get T as well, the letter of 0.
    const std::pair<QString, QString> casos[] = {
        {u"40000000"_s, u"40000000X"_s},
        {u"0"_s, u"0T"_s},
        {u"45"_s, u"45E"_s},
        {u"46"_s, u"46T"_s},
        {u"12A4"_s, u"12A4T"_s},
        {u""_s, u"T"_s},
        {u"22,6"_s, u"22,6K"_s},
        {u"22,5"_s, u"22,5E"_s},
    };
    for (const auto& [n, nif] : casos) {
        EXPECT_EQ(socios::calcular(n), nif) << n.toStdString();
    }
}

TEST(CalculosSocio, AgeOnTheProgramClock) {
    vb::FixedClock reloj(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
    // With the clock at 10/05/2026, an unfilled date counts as 0 and an impossible or half-filled
    // one as -1; ten blanks give either, depending on diezBlancos. A future year goes negative:
    // 2026 - 2030 = -4.
    const struct {
        QVariant fecha;
        bool diezBlancos;
        int edad;
    } casos[] = {
        {u"10/05/2008"_s, false, 18}, // birthday today
        {u"11/05/2008"_s, false, 17}, {u"__/__/____"_s, false, 0},    {QVariant(), false, 0},
        {QString(10, u' '), true, 0}, {QString(10, u' '), false, -1}, {u"12/__/____"_s, false, -1},
        {u"31/02/2000"_s, false, -1}, {u"01/01/2030"_s, false, -4},   {u"10/05/2026"_s, false, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(socios::Calcular_Edad(c.fecha, reloj, c.diezBlancos), c.edad)
            << c.fecha.toString().toStdString();
    }
    // 29 February is reached on 1 March in a year without it.
    reloj.set(QDateTime(QDate(2026, 2, 28), QTime(12, 0)));
    EXPECT_EQ(socios::Calcular_Edad(u"29/02/2008"_s, reloj), 17);
    reloj.set(QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
    EXPECT_EQ(socios::Calcular_Edad(u"29/02/2008"_s, reloj), 18);
}

TEST(CalculosSocio, CategoryLinesByCaller) {
    const struct {
        int edad;
        const char16_t *fecha, *combo;
    } casos[] = {
        {0, u"Adulto", u"Adulto"},    {1, u"Infantil", u"Infantil"}, {8, u"Infantil", u"Infantil"},
        {9, u"Infantil", u"Juvenil"}, {13, u"Infantil", u"Juvenil"}, {14, u"Juvenil", u"Juvenil"},
        {17, u"Juvenil", u"Juvenil"}, {18, u"Adulto", u"Adulto"},    {-1, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        const auto f = socios::categoriaPorEdad(c.edad, ReglaCategoria::FechaNacimiento);
        const auto k = socios::categoriaPorEdad(c.edad, ReglaCategoria::Categoria);
        const auto a = socios::categoriaPorEdad(c.edad, ReglaCategoria::Actualizacion);
        EXPECT_EQ(f.has_value(), c.fecha != nullptr) << c.edad;
        // Age -1 yields no category, so the optionals are read just for the rows that expect a
        // text.
        if (c.fecha) {
            EXPECT_EQ(*f, QString::fromUtf16(c.fecha)) << c.edad;
            EXPECT_EQ(*a, QString::fromUtf16(c.fecha)) << c.edad;
            EXPECT_EQ(*k, QString::fromUtf16(c.combo)) << c.edad;
        }
    }
}
