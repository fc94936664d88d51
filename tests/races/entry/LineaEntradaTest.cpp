/*
 * Covers the rules for a single entry line, from typed text to hand-over. Plain functions
 * normalise the time, propose and check the day, set designation marks and decide which box
 * triggers the calculation when left. The ChequeoAnilla tests need the fixture's database for ring
 * lookups in race and census, and its program state for prepararTraspaso, which fills the clock
 * fields there.
 */
#include "races/entry/LineaEntrada.h"
#include "races/entry/Traspaso.h"
#include "tests/races/flight/CarreraFixture.h"

#include "core/ProgramState.h"

using namespace Qt::StringLiterals;
using entrada::CajaLinea;
using entrada::Modo;

namespace {

// Digits without colons are split in pairs and a short last part is padded, so 09304 becomes
// 09:30:04. A time with colons is kept as typed, even without seconds. An invalid one returns
// empty text.
TEST(LineaEntrada, ArrivalTimeForm) {
    struct {
        QString tecleado, texto;
        bool valida;
    } const casos[] = {
        {u"093042"_s, u"09:30:42"_s, true}, {u"09304"_s, u"09:30:04"_s, true},
        {u"09:30"_s, u"09:30"_s, true},     {u"09:30:42"_s, u"09:30:42"_s, true},
        {u"25:00:00"_s, u""_s, false},      {u"  :  :  "_s, u""_s, false},
        {u"abc"_s, u""_s, false},
    };
    for (const auto& c : casos) {
        const auto h = entrada::formaHora(c.tecleado);
        EXPECT_EQ(h.valida, c.valida) << c.tecleado.toStdString();
        EXPECT_EQ(h.texto, c.texto) << c.tecleado.toStdString();
    }
    // An empty box has a flag of its own, so a caller can tell it from a wrong time.
    EXPECT_TRUE(entrada::formaHora(u""_s).vacia);
}

// The arrival is compared with the second argument. Earlier than 07:30 in a two-day race proposes
// day 2; exactly 07:30 still counts as day 1. An early time in a one-day race fits no day and
// gives empty text.
TEST(LineaEntrada, DayProposalAndCheck) {
    EXPECT_EQ(entrada::diaPropuesto(u"06:10:00"_s, u"07:30"_s, 2), u"2"_s);
    EXPECT_EQ(entrada::diaPropuesto(u"07:30:00"_s, u"07:30"_s, 2), u"1"_s);
    EXPECT_EQ(entrada::diaPropuesto(u"09:00:00"_s, u"07:30"_s, 3), u"1"_s);
    EXPECT_EQ(entrada::diaPropuesto(u"06:10:00"_s, u"07:30"_s, 1), u""_s);
    // Valid days run from 1 to the number of days inclusive. The count is written 2.0 or 1.0
    // because all tuples in the braced list must have one type.
    for (const auto& [dia, dias, ok] : {std::tuple{u"1"_s, 2.0, true},
                                        {u"2"_s, 2.0, true},
                                        {u"3"_s, 2.0, false},
                                        {u"0"_s, 2.0, false},
                                        {u""_s, 2.0, false},
                                        {u"x"_s, 2.0, false},
                                        {u"1"_s, 1.0, true}}) {
        EXPECT_EQ(entrada::diaValido(dia, dias), ok) << dia.toStdString();
    }
}

TEST(LineaEntrada, DesignationMarksAndCountry) {
    // Any typed text is replaced by the mark in the second argument; an empty box stays empty.
    EXPECT_EQ(entrada::marcaDesignacion(u"x"_s, u"S"_s), u"S"_s);
    EXPECT_EQ(entrada::marcaDesignacion(u"x"_s, u""_s), u""_s);
    EXPECT_EQ(entrada::marcaDesignacion(u""_s, u"S"_s), u""_s);
    EXPECT_EQ(entrada::paisInicial(u"  "_s), u"ESP"_s);
    EXPECT_EQ(entrada::paisInicial(u"POR"_s), u"POR"_s);
    EXPECT_FALSE(entrada::designacionSocialVisible(u"Nacional"_s));
    EXPECT_FALSE(entrada::designacionSocialVisible(u"Federativo"_s));
    EXPECT_TRUE(entrada::designacionSocialVisible(u"Social"_s));
}

// The calculation belongs to the last box the race needs: Hora for one day, Dia for two, Regional
// for a regional race in Brezalia, Social2 for a social one. Basketing does not compute.
TEST(LineaEntrada, WhichBoxComputesAndStores) {
    struct {
        CajaLinea caja;
        entrada::ContextoCalculo c;
        bool calcula;
    } const casos[] = {
        {CajaLinea::Hora, {Modo::Comprobar, 1, u"Nacional"_s, u"1"_s, u""_s}, true},
        {CajaLinea::Hora, {Modo::Comprobar, 1, u"Federativo"_s, u"2"_s, u""_s}, false},
        {CajaLinea::Hora, {Modo::Comprobar, 2, u"Nacional"_s, u"1"_s, u""_s}, false},
        {CajaLinea::Hora, {Modo::Comprobar, 1, u"Social"_s, u"1"_s, u""_s}, false},
        {CajaLinea::Hora, {Modo::Encestar, 1, u"Nacional"_s, u"1"_s, u""_s}, false},
        {CajaLinea::Dia, {Modo::Comprobar, 2, u"Federativo"_s, u"1"_s, u""_s}, true},
        {CajaLinea::Dia, {Modo::Comprobar, 2, u"Nacional"_s, u"2"_s, u""_s}, false},
        {CajaLinea::Dia, {Modo::Comprobar, 1, u"Nacional"_s, u"1"_s, u""_s}, false},
        {CajaLinea::Regional, {Modo::Comprobar, 2, u"Regional"_s, u"1"_s, u"Brezalia"_s}, true},
        {CajaLinea::Regional, {Modo::Comprobar, 2, u"Regional"_s, u"1"_s, u"Otra"_s}, false},
        {CajaLinea::Social2, {Modo::Comprobar, 2, u"Social"_s, u"3"_s, u""_s}, true},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        // The index identifies the failing row, as the table has no names.
        EXPECT_EQ(entrada::calculaAlSalir(casos[i].caja, casos[i].c), casos[i].calcula) << i;
    }
}

// Adds nothing to the base; the separate name groups the tests that need the database.
class ChequeoAnilla : public CarreraTest {};

TEST_F(ChequeoAnilla, DuplicateOverTheWholeRaceAndCensusOfTheWholeRing) {
    fila({{u"socio"_s, u"200"_s}, {u"anilla"_s, u"21-45678"_s}});
    // Found whatever the member, and with blanks around the race code.
    EXPECT_TRUE(entrada::anillaEnConcurso(pal(), u" C1 "_s, u"21-45678"_s));
    // 21-4567 is only the beginning of the stored ring, so a prefix or shortened comparison would
    // fail here.
    EXPECT_FALSE(entrada::anillaEnConcurso(pal(), u"C1"_s, u"21-4567"_s));
    // Rings compare as codes do: letter case and trailing blanks aside.
    fila({{u"socio"_s, u"200"_s}, {u"anilla"_s, u"ES-21-777"_s}});
    EXPECT_TRUE(entrada::anillaEnConcurso(pal(), u"C1"_s, u"es-21-777  "_s));
    EXPECT_FALSE(entrada::anillaEnConcurso(pal(), u"C2"_s, u"ES-21-777"_s));
    insertar(u"Paloma"_s, {{u"panilla"_s, u"21-123456789"_s}, {u"psocio"_s, u"100"_s}});
    // The owner counts as well as the whole ring: the same ring under member 101 is not a match.
    EXPECT_TRUE(entrada::anillaCensada(pal(), u"21-123456789"_s, u"100"_s));
    EXPECT_FALSE(entrada::anillaCensada(pal(), u"21-1234567"_s, u"100"_s));
    EXPECT_FALSE(entrada::anillaCensada(pal(), u"21-123456789"_s, u"101"_s));
    // The clock readers' census mark: the ring under any owner.
    EXPECT_TRUE(entrada::anillaEnCenso(pal(), u"21-123456789"_s));
    EXPECT_FALSE(entrada::anillaEnCenso(pal(), u"21-1234567"_s));
    // The flag is compared with its letter case, unlike the rings: Si selects the second argument,
    // SI the third.
    EXPECT_EQ(entrada::duenoCenso(u"Si"_s, u"T"_s, u"100"_s), u"T"_s);
    EXPECT_EQ(entrada::duenoCenso(u"SI"_s, u"T"_s, u"100"_s), u"100"_s);
}

// The blanks around most values must be gone in the program state, and the race class is cut to
// its first letter, so Rayon arrives as R.
TEST_F(ChequeoAnilla, HandOverSetsTheElevenValuesTrimmed) {
    entrada::prepararTraspaso(state(), {u" 100 "_s, u" Ana "_s, u" C1 "_s, u" Madrid "_s,
                                        u" 0001 "_s, u"Rayon"_s, u"11/05/26"_s, u" 5000 "_s,
                                        u" Bricon "_s, u" S "_s, u"V"_s});
    const ProgramState& s = state();
    EXPECT_EQ(
        (QStringList{s.reloj.LicenciaReloj, s.reloj.NombreSocioReloj, s.reloj.ConcursoReloj,
                     s.reloj.NombreConcursoReloj, s.reloj.ClubReloj, s.reloj.ClaseConcursoReloj,
                     s.reloj.FechaConcursoReloj, s.reloj.DistanciaReloj, s.reloj.MarcaReloj,
                     s.reloj.ModeloReloj, s.reloj.CampeonatoReloj}),
        (QStringList{u"100"_s, u"Ana"_s, u"C1"_s, u"Madrid"_s, u"0001"_s, u"R"_s, u"11/05/26"_s,
                     u"5000"_s, u"Bricon"_s, u"S"_s, u"V"_s}));
}

} // namespace
