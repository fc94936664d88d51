/*
 * Exercises the choice of a race by its typed code against a test database. A test inserts rows
 * with concurso, runs the selection through elegir and reads back the outcome, notices, boxes,
 * mode and timing context. Today's date is an argument of the selection, so the results do not
 * depend on the system clock. The basketing and release dates decide the mode, and the mode
 * decides which checks run and how the ordinate is written.
 */
#include "races/entry/SeleccionConcurso.h"
#include "tests/races/flight/CarreraFixture.h"

#include "platform/vb/Dates.h"

using namespace Qt::StringLiterals;
using entrada::Modo;
using Fin = entrada::SeleccionConcurso::Fin;

namespace {

// Today is 10/05/2026.
class EligeConcurso : public CarreraTest {
protected:
    // The defaults describe a race that can be selected without notices. Its basketing date is
    // text and equals today, while its release date is a VB serial for the day after, so an
    // unchanged row leads to basketing.
    void concurso(const QString& codigo, const QVariantMap& cambios = {}) {
        QVariantMap v{{u"cocodigo"_s, codigo},
                      {u"conombre"_s, QString(u"Carrera "_s + codigo)},
                      {u"cofecha"_s, vb::toSerial(QDate(2026, 5, 11))},
                      {u"coenceste"_s, u"10/05/2026"_s},
                      {u"cosuelta"_s, u"07:30"_s},
                      {u"coamanecer"_s, u"06:30"_s},
                      {u"coatardecer"_s, u"21:00"_s},
                      {u"codias"_s, 2},
                      {u"coordenada"_s, 4000000},
                      {u"coabcisa"_s, 500000},
                      {u"cohuso"_s, u"30"_s},
                      {u"conasofe"_s, u"A"_s},
                      {u"coadujov"_s, u"P"_s},
                      {u"mcampto"_s, u"V"_s},
                      {u"coconcens"_s, u"Si"_s}};
        // Inserting an existing key replaces its value, so cambios overrides the defaults, even
        // with a null QVariant.
        for (auto it = cambios.begin(); it != cambios.end(); ++it) {
            v.insert(it.key(), it.value());
        }
        insertar(u"concurso"_s, v);
    }
    // The mode passed in is Comprobar, so a result of Encestar proves that the selection set the
    // mode itself.
    entrada::EntradaConcurso entrada(const QString& texto, int ano = 2021, bool utm = true) {
        return {texto, ano, utm, u"30"_s, QDate(2026, 5, 10), Modo::Comprobar};
    }
    entrada::SeleccionConcurso elegir(const QString& texto, int ano = 2021, bool utm = true) {
        return entrada::seleccionarConcurso(pal(), entrada(texto, ano, utm));
    }
};

TEST_F(EligeConcurso, AnEmptyBoxDoesNothing) {
    for (const QString& t : {u""_s, u"   "_s}) {
        const auto s = elegir(t);
        EXPECT_EQ(s.fin, Fin::Nada);
        EXPECT_TRUE(s.mensajes.isEmpty());
    }
}

TEST_F(EligeConcurso, ALowerCaseCodeIsFoundAndShownUpperCased) {
    concurso(u"C2"_s);
    const auto s = elegir(u"c2"_s);
    ASSERT_EQ(s.fin, Fin::Exito);
    EXPECT_EQ(s.cajas.Text1, u"C2"_s);
    EXPECT_EQ(s.codigoActual, u"C2"_s);
    EXPECT_EQ(s.cajas.clase, u"Regional"_s);
    EXPECT_EQ(s.cajas.edad, u"PAño"_s);
    EXPECT_EQ(s.cajas.fsuelta, u"11/05/26"_s);
    EXPECT_EQ(s.cajas.enceste, u"10/05/26"_s);
    EXPECT_EQ(s.cajas.censo, u"Si"_s);
    EXPECT_EQ(*s.mcampto, u"V"_s);
    // Basketing date today: basketing, coordinates with two decimals.
    EXPECT_EQ(s.modo, Modo::Encestar);
    EXPECT_EQ(s.cajas.ordenada, u"4000000,00"_s);
    EXPECT_EQ(s.contexto->HoraSuelta, u"07:30"_s);
    EXPECT_EQ(s.contexto->DiasConcurso, u"2"_s);
}

TEST_F(EligeConcurso, AnUnknownCodeBeepsAndFails) {
    const auto s = elegir(u"9999"_s);
    EXPECT_EQ(s.fin, Fin::Fallo);
    ASSERT_EQ(s.mensajes.size(), 1);
    EXPECT_EQ(s.mensajes[0].texto, u"ATENCIÓN:El Concurso de codigo Nª 9999 no existe"_s);
    EXPECT_TRUE(s.mensajes[0].pitido);
    // The typed code is kept although no race was found; the timing context is not filled.
    EXPECT_EQ(s.codigoActual, u"9999"_s);
    EXPECT_FALSE(s.contexto.has_value());
}

TEST_F(EligeConcurso, ClockCheckFromTheDayAfterBasketingWithItsChecks) {
    // Basketing on 9 May against today's 10 May gives clock checking. OK passes, and the next
    // three rows each miss one requirement: the zone passed in, a non-zero ordinate, a release
    // time (the bare mask counts as none). Z29H misses two but keeps the default basketing date,
    // so those checks do not apply to it.
    concurso(u"OK"_s, {{u"coenceste"_s, u"09/05/2026"_s}});
    concurso(u"Z29"_s, {{u"coenceste"_s, u"09/05/2026"_s}, {u"cohuso"_s, u"29"_s}});
    concurso(u"N0"_s, {{u"coenceste"_s, u"09/05/2026"_s}, {u"coordenada"_s, 0}});
    concurso(u"SH"_s, {{u"coenceste"_s, u"09/05/2026"_s}, {u"cosuelta"_s, u"__:__"_s}});
    concurso(u"Z29H"_s, {{u"cohuso"_s, u"29"_s}, {u"cosuelta"_s, u"__:__"_s}});

    auto s = elegir(u"OK"_s);
    EXPECT_EQ(s.modo, Modo::Comprobar);
    EXPECT_EQ(s.fin, Fin::Exito);
    EXPECT_EQ(s.cajas.ordenada, u"4000000"_s);
    EXPECT_EQ(*s.wordcon, u"4000000"_s);

    const QString huso = u"Ordenada , Abcisa  o Huso <> 30"_s;
    for (const QString& c : {u"Z29"_s, u"N0"_s}) {
        s = elegir(c);
        EXPECT_EQ(s.fin, Fin::Fallo) << c.toStdString();
        ASSERT_EQ(s.mensajes.size(), 1);
        EXPECT_EQ(s.mensajes[0], entrada::aviso(huso));
        EXPECT_TRUE(s.contexto.has_value()); // the timing context is set all the same
    }
    s = elegir(u"SH"_s);
    EXPECT_EQ(s.fin, Fin::Fallo);
    EXPECT_EQ(s.mensajes, entrada::Mensajes{entrada::aviso(u"No hay Hora de Suelta"_s)});
    // Basketing checks nothing.
    s = elegir(u"Z29H"_s);
    EXPECT_EQ(s.modo, Modo::Encestar);
    EXPECT_EQ(s.fin, Fin::Exito);
    EXPECT_EQ(s.contexto->HoraSuelta, u"__:__"_s);
}

TEST_F(EligeConcurso, WithoutBasketingDateTheReleaseDayDecides) {
    // An untouched date mask and an empty string both mean no basketing date. HOY is released
    // today, so its clocks are checked; MAN keeps the default release on 11 May and is still
    // basketing.
    concurso(u"HOY"_s,
             {{u"coenceste"_s, u"__/__/____"_s}, {u"cofecha"_s, vb::toSerial(QDate(2026, 5, 10))}});
    concurso(u"MAN"_s, {{u"coenceste"_s, u""_s}});
    EXPECT_EQ(elegir(u"HOY"_s).modo, Modo::Comprobar);
    EXPECT_EQ(elegir(u"MAN"_s).modo, Modo::Encestar);
}

TEST_F(EligeConcurso, NoReleaseDateFails) {
    // The basketing date is still filled in, yet it does not stand in for the release date.
    concurso(u"SF"_s, {{u"cofecha"_s, QVariant()}});
    const auto s = elegir(u"SF"_s);
    EXPECT_EQ(s.fin, Fin::Fallo);
    EXPECT_EQ(s.mensajes, entrada::Mensajes{entrada::aviso(u"F Suelta Inexistente"_s)});
}

TEST_F(EligeConcurso, SectorBoxFrom2022) {
    concurso(u"S"_s);
    // S names no sector and gets 1 in 2022. In 2021 the box holds no value at all, which differs
    // from an empty text.
    concurso(u"S3"_s, {{u"nsector"_s, u"3"_s}});
    EXPECT_FALSE(elegir(u"S"_s, 2021).cajas.sector.has_value());
    EXPECT_EQ(*elegir(u"S"_s, 2022).cajas.sector, u"1"_s);
    EXPECT_EQ(*elegir(u"S3"_s, 2022).cajas.sector, u"3"_s);
}

TEST_F(EligeConcurso, GeographicWorkingShowsDecimalDegrees) {
    // Degrees, minutes and seconds become one number with a decimal comma: 37 + 30/60 + 0/3600 =
    // 37,5, negative when latcns is S. GV has no minutes and no hemisphere and shows 0 rather than
    // a partial value.
    concurso(u"GN"_s, {{u"latcg"_s, u"37"_s},
                       {u"latcm"_s, u"30"_s},
                       {u"latcs"_s, u"0"_s},
                       {u"latcns"_s, u"N"_s},
                       {u"coordenadl"_s, 3000},
                       {u"coabcisl"_s, 4000}});
    concurso(u"GS"_s, {{u"latcg"_s, u"37"_s},
                       {u"latcm"_s, u"30"_s},
                       {u"latcs"_s, u"0"_s},
                       {u"latcns"_s, u"S"_s}});
    concurso(u"GV"_s, {{u"latcg"_s, u"37"_s}, {u"latcs"_s, u"0"_s}});
    auto s = elegir(u"GN"_s, 2021, false);
    EXPECT_EQ(s.cajas.ordenada, u"37,5"_s);
    EXPECT_FALSE(s.husoVisible);
    EXPECT_EQ(*s.wordcon, u"3000"_s); // the Lambert grid, also while basketing
    EXPECT_EQ(elegir(u"GS"_s, 2021, false).cajas.ordenada, u"-37,5"_s);
    EXPECT_EQ(elegir(u"GV"_s, 2021, false).cajas.ordenada, u"0"_s);
}

} // namespace
