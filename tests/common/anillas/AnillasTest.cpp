#include "common/anillas/Anillas.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Caso {
    QString entrada;
    QString esperado;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << '"' << c.entrada.toStdString() << '"';
}

class ValorNumericoTest : public ::testing::TestWithParam<Caso> {};
TEST_P(ValorNumericoTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(anillas::ValorNumerico(GetParam().entrada), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, ValorNumericoTest,
    ::testing::Values(Caso{u"00307"_s, u"307"_s}, Caso{u" 12"_s, u"12"_s}, Caso{u"12A3"_s, u"12"_s},
                      Caso{u""_s, u"0"_s}, Caso{u"1 2"_s, u"12"_s}, Caso{u"000"_s, u"0"_s},
                      Caso{u"-5"_s, u"0"_s},
                      Caso{u"123456789012345678901"_s, u"123456789012345678901"_s}));

class NormalizarAnillaTest : public ::testing::TestWithParam<Caso> {};
TEST_P(NormalizarAnillaTest, BringsTypedRingsToNormalForm) {
    EXPECT_EQ(anillas::NormalizarAnilla(GetParam().entrada), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, NormalizarAnillaTest,
    ::testing::Values(Caso{u"24-007"_s, u"24-7"_s}, Caso{u"24/007"_s, u"24-7"_s},
                      Caso{u"24007"_s, u"24-7"_s}, Caso{u"24 007"_s, u"24-7"_s},
                      Caso{u"24-7"_s, u"24-7"_s}, Caso{u"24-"_s, u"24-0"_s},
                      Caso{u"24-12A"_s, u"24-12"_s}, Caso{u"24/12-3"_s, u"24-12"_s},
                      Caso{u""_s, u""_s}, Caso{u"AB123"_s, u"AB-123"_s},
                      Caso{u"24-307"_s, u"24-307"_s}, Caso{u" 26-1234567"_s, u"26-1234567"_s},
                      Caso{u" 26/0012 "_s, u"26-12"_s}, Caso{u"   "_s, u""_s}));

// A file's ring in normal form when the rule reads every digit of it; "-"
// marks a ring it would cut, refused.
TEST(AnillaEntera, TakesARingTheRuleReadsWholeAndNoOther) {
    const struct {
        QString escrita, normal;
    } casos[] = {
        {u"22-22"_s, u"22-22"_s},   {u"22 22"_s, u"22-22"_s},
        {u"22- 17"_s, u"22-17"_s},  {u" 22-12"_s, u"22-12"_s},
        {u"22/0012"_s, u"22-12"_s}, {u"2217"_s, u"22-17"_s},
        {u"22 -17"_s, u"-"_s},      {u"22-0000042"_s, u"22-42"_s},
        {u"22-1 2"_s, u"22-12"_s},  {u""_s, u""_s},
        {u"22 - 27"_s, u"-"_s},     {u"22-12A"_s, u"-"_s},
        {u"22/12-3"_s, u"-"_s},     {u"22-"_s, u"-"_s},
        {u"2"_s, u"-"_s},           {u"DE-04-1234"_s, u"-"_s},
        {u"22--17"_s, u"-"_s},      {u"E-1234"_s, u"-"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(anillas::AnillaEntera(c.escrita).value_or(u"-"_s), c.normal)
            << c.escrita.toStdString();
}

class NormalizarAnillaEntradaTest : public ::testing::TestWithParam<Caso> {};
TEST_P(NormalizarAnillaEntradaTest, BringsRingsOfTheRaceEntryToNormalForm) {
    EXPECT_EQ(anillas::NormalizarAnillaEntrada(GetParam().entrada), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(
    Casos, NormalizarAnillaEntradaTest,
    ::testing::Values(Caso{u"21/0045678"_s, u"21-45678"_s}, Caso{u"21-0045678"_s, u"21-45678"_s},
                      Caso{u"210045678"_s, u"21-45678"_s}, Caso{u"21 45678"_s, u"21-45678"_s},
                      Caso{u"21--123"_s, u"21-123"_s}, Caso{u"21--0"_s, u"21-0"_s},
                      Caso{u"abc"_s, u"ab-0"_s}, Caso{u""_s, u""_s},
                      Caso{u" 21-0045678"_s, u"21-45678"_s}));

class QuitarCerosAnillaTest : public ::testing::TestWithParam<Caso> {};
TEST_P(QuitarCerosAnillaTest, StripsLeadingZerosOfStoredRings) {
    EXPECT_EQ(anillas::QuitarCerosAnilla(GetParam().entrada), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Casos, QuitarCerosAnillaTest,
                         ::testing::Values(Caso{u"24-007"_s, u"24-7"_s},
                                           Caso{u"24/007"_s, u"24-7"_s}, Caso{u"24-7"_s, u"24-7"_s},
                                           Caso{u"24/7"_s, u"24/7"_s}, Caso{u"24-00"_s, u"24-0"_s},
                                           Caso{u"24-01-23"_s, u"24-01-23"_s},
                                           Caso{u"24-307"_s, u"24-307"_s},
                                           // shapes the rule would cut: left whole
                                           Caso{u"240070"_s, u"240070"_s},
                                           Caso{u"24-00000001"_s, u"24-00000001"_s},
                                           Caso{u"24-0012X"_s, u"24-0012X"_s}));

class AnoDosCifrasTest : public ::testing::TestWithParam<Caso> {};
TEST_P(AnoDosCifrasTest, GivesAOneDigitYearItsZero) {
    EXPECT_EQ(anillas::AnoDosCifras(GetParam().entrada), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Casos, AnoDosCifrasTest,
                         ::testing::Values(Caso{u"8-306"_s, u"08-306"_s},
                                           Caso{u"08-306"_s, u"08-306"_s},
                                           Caso{u"-306"_s, u"-306"_s}, Caso{u"8306"_s, u"8306"_s},
                                           Caso{u"8-3-6"_s, u"08-3-6"_s}, Caso{u""_s, u""_s}));

class SiguienteAnillaTest : public ::testing::TestWithParam<Caso> {};
TEST_P(SiguienteAnillaTest, ProposesTheNextRingOfTheYear) {
    EXPECT_EQ(anillas::SiguienteAnilla(GetParam().entrada), GetParam().esperado);
}
INSTANTIATE_TEST_SUITE_P(Casos, SiguienteAnillaTest,
                         ::testing::Values(Caso{u"24-307"_s, u"24-308"_s},
                                           Caso{u"24-099"_s, u"24-100"_s},
                                           Caso{u"24-9"_s, u"24-10"_s}, Caso{u"24-"_s, u"24-1"_s},
                                           Caso{u"24-9999999"_s, u"24-10000000"_s}));

} // namespace

namespace {

using anillas::FormaAnillaReloj;

TEST(AnillaDeReloj, EachStoreFormsItsRing) {
    struct Caso {
        const char16_t* texto;
        FormaAnillaReloj forma;
        const char16_t* comunidad;
        const char16_t* anilla;
        const char16_t* pais;
        bool conNumero;
    } const casos[] = {
        {u"19/0004711", FormaAnillaReloj::Tipes, u"", u"19-4711", u"", true},
        {u"19 0004711", FormaAnillaReloj::Tipes, u"", u"19-4711", u"", true},
        {u"19-0004711", FormaAnillaReloj::Tipes, u"", u"19-4711", u"", true},
        {u"190004711", FormaAnillaReloj::Tipes, u"", u"19-4711", u"", true},
        {u" BEL19-0004711 ", FormaAnillaReloj::Tipes, u"", u"19-4711", u"BEL", true},
        {u"19-0000000", FormaAnillaReloj::Tipes, u"", u"19-0", u"", true},
        {u"19-ABC", FormaAnillaReloj::Tipes, u"", u"19-0", u"", false},
        {u"", FormaAnillaReloj::Tipes, u"", u"-0", u"", false},
        {u"19/0004711", FormaAnillaReloj::NumeroReloj, u"", u"19-4711", u"", true},
        {u"19 0004711", FormaAnillaReloj::NumeroReloj, u"", u"19-4711", u"", true},
        {u"19-0084210", FormaAnillaReloj::NumeroReloj, u"", u"19-84210", u"", true},
        {u"11-", FormaAnillaReloj::NumeroReloj, u"", u"11-0", u"", false},
        {u"19-    ", FormaAnillaReloj::NumeroReloj, u"", u"19-0", u"", false},
        {u"19-0084210", FormaAnillaReloj::RegionBenzing, u"Dalmacia", u"19-84210", u"", true},
        {u"19-0084210", FormaAnillaReloj::RegionBenzing, u"Brezalia", u"19-0084210", u"", true},
        {u"19/0084210", FormaAnillaReloj::RegionBenzing, u"dalmacia", u"19-0084210", u"", true},
        {u"19-", FormaAnillaReloj::RegionBenzing, u"Brezalia", u"19-", u"", false},
        // The Bricon key keeps its first three characters whatever they are.
        {u"19-0004711", FormaAnillaReloj::LectorBricon, u"", u"19-4711", u"", true},
        {u"19/0004711 ", FormaAnillaReloj::LectorBricon, u"", u"19/4711", u"", true},
        {u"ES 21 0520", FormaAnillaReloj::LectorBricon, u"", u"ES 210520", u"", true},
        {u"19-   ", FormaAnillaReloj::LectorBricon, u"", u"19-0", u"", false},
        {u"ESP19-45678", FormaAnillaReloj::TopigeonServicio, u"", u"19-45678", u"", true},
        {u"ESP19-0045678", FormaAnillaReloj::TopigeonServicio, u"", u"19-45678", u"", true},
        {u"ESP19-", FormaAnillaReloj::TopigeonServicio, u"", u"19-0", u"", false},
        {u"ESP 19-45678", FormaAnillaReloj::TopigeonLibro, u"", u"19-45678", u"", true},
        {u"ESP 19-0045678", FormaAnillaReloj::TopigeonLibro, u"", u"19-45678", u"", true},
        {u"ESP", FormaAnillaReloj::TopigeonLibro, u"", u"-0", u"", false},
    };
    for (const Caso& c : casos) {
        const anillas::AnillaReloj r = anillas::AnillaDeReloj(QString::fromUtf16(c.texto), c.forma,
                                                              QString::fromUtf16(c.comunidad));
        const std::string caso = QString::fromUtf16(c.texto).toStdString();
        EXPECT_EQ(r.anilla, QString::fromUtf16(c.anilla)) << caso;
        EXPECT_EQ(r.pais, QString::fromUtf16(c.pais)) << caso;
        EXPECT_EQ(r.conNumero, c.conNumero) << caso;
    }
}

// A Tipes venue's pigeon numbers, the year of a bare number from the day given.
TEST(AnillaDeReloj, TipesVenueNumbersTakeTheirYearOrTodays) {
    const QDate hoy(2026, 3, 1);
    const struct {
        const char16_t *numero, *anilla;
        bool conNumero;
    } casos[] = {
        {u"12/0345678", u"12-345678", true},
        {u"ESP12/0345678", u"12-345678", true},
        {u"12-0345678", u"12-345678", true},
        {u" 345678 ", u"26-345678", true},
        {u"0345678", u"26-0345678", true},
        {u"ESP345678", u"26-ESP345678", true},
        {u"12-", u"12-0", false},
        {u"ESP12/", u"12-0", false},
    };
    for (const auto& c : casos) {
        const anillas::AnillaReloj r =
            anillas::AnillaTipesColombodromo(QString::fromUtf16(c.numero), hoy);
        EXPECT_EQ(r.anilla, QString::fromUtf16(c.anilla))
            << QString::fromUtf16(c.numero).toStdString();
        EXPECT_EQ(r.conNumero, c.conNumero) << QString::fromUtf16(c.numero).toStdString();
    }
    EXPECT_EQ(anillas::AnillaTipesColombodromo(u"345678"_s, QDate(2009, 1, 1)).anilla,
              u"09-345678"_s);
}

} // namespace

namespace {

// Every stored form the file rule brings to a ring, and no other.
TEST(FormasDeAnilla, TheFormsOfARingAreTheOnesTheRuleBringsToIt) {
    const QStringList formas = anillas::FormasDeAnilla(u" 22-735 "_s);
    EXPECT_EQ(formas, (QStringList{u"22-735"_s, u"22-0735"_s, u"22-00735"_s, u"22-000735"_s,
                                   u"22-0000735"_s, u"22-00000735"_s}));
    for (const QString& f : formas)
        EXPECT_EQ(anillas::AnillaEntera(f), u"22-735"_s) << f.toStdString();
    EXPECT_EQ(anillas::FormasDeAnilla(u"22-12345678"_s), QStringList{u"22-12345678"_s});
    for (const auto* sola : {u"22-0735", u"22-7A5", u"DE-", u"2273", u"", u"22/735"})
        EXPECT_EQ(anillas::FormasDeAnilla(QString::fromUtf16(sola)),
                  QStringList{QString::fromUtf16(sola)})
            << QString::fromUtf16(sola).toStdString();
}

TEST(PaisConservaAnilla, SomeCountriesKeepTheirRingAsRead) {
    for (const auto* p : {u"SK", u"SKA", u"Ck", u"TR", u"DE", u"PL", u"PLN", u"S", u"SUI"})
        EXPECT_TRUE(anillas::PaisConservaAnilla(QString::fromUtf16(p)))
            << QString::fromUtf16(p).toStdString();
    for (const auto* p : {u"ESP", u"CK", u"sk", u"pl", u"", u"BEL", u" PL"})
        EXPECT_FALSE(anillas::PaisConservaAnilla(QString::fromUtf16(p)))
            << QString::fromUtf16(p).toStdString();
}

} // namespace
