/*
 * Calls the pigeon operations directly, with no window, and reads their effect back from the
 * census table paloma and the race table coldeta. The two tables are linked by ring, so a ring
 * change has to move both or neither, and the last two tests break such writes part way to prove
 * it. Deletion is different: it removes pigeons and leaves their race rows, which later lookups
 * still find.
 */
#include "masterdata/pigeons/BorrarPalomas.h"
#include "masterdata/pigeons/ListaPalomas.h"
#include "masterdata/pigeons/PalomasSocio.h"
#include "masterdata/pigeons/QuitarCeros.h"
#include "masterdata/pigeons/SeleccionPaloma.h"
#include "platform/db/Error.h"
#include "tests/masterdata/pigeons/Censo.h"

#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace pigeons;

namespace {

class OperacionesPalomasTest : public CensoTest {};

TEST_F(OperacionesPalomasTest, DetailShowsTheClubAndOnlyAPairWrittenSi) {
    // The club name is stored with blanks around it and expected without them.
    club(u"C1"_s, u" Club Uno "_s);
    socio(u"1"_s, u"Ana"_s, u"C1"_s, u"Si"_s, u"2"_s);
    socio(u"2"_s, u"Luis"_s, u"C1"_s);
    socio(u"3"_s, u"Eva"_s, u"C1"_s, u"SI"_s, u"2"_s);
    paloma(u"26-1"_s, u"1"_s, u"C1"_s);
    paloma(u"26-2"_s, u"3"_s, u"C1"_s);
    paloma(u"26-3"_s, u"1"_s, u"ZZ"_s);
    // The first case has everything a partner needs: a known club, a pair flag spelled exactly
    // "Si" and a partner who is a member. The second fails on the flag, the third on the club, and
    // the last has no pigeon at all.
    struct Caso {
        QString anilla, club, otro;
    } casos[] = {
        {u"26-1"_s, u"Club Uno"_s, u"Otro Propietario :Luis"_s},
        {u"26-2"_s, u"Club Uno"_s, QString()}, // "SI" is no pair here
        {u"26-3"_s, QString(), QString()},     // no club: no partner either
        {u"26-9"_s, QString(), QString()},     // gone from the census
    };
    for (const Caso& c : casos) {
        const Detalle d = detallePaloma(state(), c.anilla);
        EXPECT_EQ(d.club, c.club) << c.anilla.toStdString();
        EXPECT_EQ(d.otroPropietario, c.otro) << c.anilla.toStdString();
    }
}

TEST_F(OperacionesPalomasTest, RaceRowsNameTheMemberOfTheFirstRow) {
    socio(u"7"_s, u"Pepe"_s, u"C3"_s);
    concurso(u"1"_s, u"26-5"_s, u"7"_s);
    // The two race rows disagree about the owner. The answer follows the row with code 1, so
    // member 7 is named, and licence 8, which has no member, plays no part.
    concurso(u"2"_s, u"26-5"_s, u"8"_s);
    const EnConcursos e = buscarEnConcursos(state(), u"26-5"_s);
    EXPECT_TRUE(e.volado);
    EXPECT_EQ(e.nombre, u"Pepe"_s);
    EXPECT_EQ(e.club, u"C3"_s);
    EXPECT_FALSE(buscarEnConcursos(state(), u"26-6"_s).volado);
}

TEST_F(OperacionesPalomasTest, PedigreeLooksParentsUpInTheWholeCensus) {
    // The chain is followed by ring: 26-1 names 25-1 as father, and the row of 25-1 supplies 24-1
    // and 24-2 as grandparents. Mother 25-2 is named but has no row, which ends her side there.
    pal().execute(u"insert into paloma (panilla, psocio, pais, pfechanac, pcolor, psexo, ppadre, "
                  u"pmadre) values ('26-1', '5', 'ESP', '01/02/26', 'Rojo', 'Macho', '25-1', "
                  u"'25-2'), ('25-1', '5', 'ESP', '', '', '', '24-1', '24-2')"_s);
    const Genealogia g = genealogia(state(), u"26-1"_s);
    EXPECT_EQ(g.fechaNac, u"01/02/26"_s);
    EXPECT_EQ(g.padre, u"25-1"_s);
    EXPECT_EQ(g.abueloPaterno, u"24-1"_s);
    EXPECT_EQ(g.abuelaPaterna, u"24-2"_s);
    EXPECT_EQ(g.abueloMaterno, QString()); // the mother is not in the census
    EXPECT_EQ(g.socio, u"5"_s);
}

TEST_F(OperacionesPalomasTest, BulkDeletionTakesTheWholeCensusAndLeavesRaceRows) {
    // Blanks around stored values must not hide a pigeon: " 5 " counts for member "5", giving 2,
    // and "C1 " further down counts for club "C1".
    paloma(u"26-1"_s, u" 5 "_s, u"C1"_s);
    paloma(u"26-2"_s, u"5"_s, u"C2"_s);
    paloma(u"26-3"_s, u"6"_s, u"C1 "_s);
    concurso(u"1"_s, u"26-1"_s, u"5"_s);
    EXPECT_EQ(contarBorrado(pal(), Criterio::Socio, u"5"_s), 2);
    EXPECT_EQ(borrarTodas(pal(), Criterio::Socio, u"5"_s), 2);
    EXPECT_EQ(valores(u"select panilla from paloma"_s), QStringList{u"26-3"_s});
    EXPECT_EQ(borrarTodas(pal(), Criterio::Club, u"C1"_s), 1);
    paloma(u"26-4"_s, u"6"_s);
    EXPECT_EQ(borrarTodas(pal(), Criterio::Todas, {}), 1);
    // The race row outlives its pigeon, so tieneConcursos is still true for 26-1, while
    // borrarPaloma returns false for a ring the census no longer has.
    EXPECT_EQ(valores(u"select anilla from coldeta"_s), QStringList{u"26-1"_s});
    EXPECT_TRUE(tieneConcursos(pal(), u"26-1"_s));
    EXPECT_FALSE(borrarPaloma(pal(), u"26-1"_s));
}

TEST_F(OperacionesPalomasTest, RingChangeMovesRaceRowsAndIsWholeOrNothing) {
    paloma(u"26-1"_s, u"5"_s);
    // Two pigeons share ring 26-1. The change moves one of them, owner 5's, but takes both race
    // rows, even the one of licence 9, because race rows are matched by ring alone.
    paloma(u"26-1"_s, u"6"_s);
    concurso(u"1"_s, u"26-1"_s, u"5"_s);
    concurso(u"2"_s, u"26-1"_s, u"9"_s);
    cambiarAnilla(pal(), u"26-1"_s, u"26-10"_s, u"BEL"_s);
    EXPECT_EQ(valores(u"select anilla & '/' & pais from coldeta order by codigo"_s),
              (QStringList{u"26-10/BEL"_s, u"26-10/BEL"_s}));
    EXPECT_EQ(valores(u"select panilla & '/' & psocio from paloma order by panilla"_s),
              (QStringList{u"26-1/6"_s, u"26-10/5"_s}));

    // A ring longer than its columns is refused: both tables stay as they were.
    const QString larga(16, u'9');
    EXPECT_THROW(cambiarAnilla(pal(), u"26-10"_s, larga, u"ESP"_s), db::Error);
    EXPECT_EQ(valores(u"select anilla from coldeta"_s), (QStringList{u"26-10"_s, u"26-10"_s}));
    EXPECT_EQ(valores(u"select panilla from paloma order by panilla"_s),
              (QStringList{u"26-1"_s, u"26-10"_s}));
}

TEST_F(OperacionesPalomasTest, AWriteStoppedHalfWayLeavesTheCensusAndRacesAsTheyWere) {
    socio(u"123"_s, u"Ana"_s, u"C1"_s);
    // The padded ring and licence and the wrong club give quitarCeros and llenarLista something to
    // change. With tidy data, an unchanged census would prove nothing.
    paloma(u"26-007"_s, u"00123"_s, u"XX"_s);
    paloma(u"26-008"_s, u"00123"_s, u"XX"_s);
    concurso(u"1"_s, u"26-007"_s, u"00123"_s);
    concurso(u"2"_s, u"26-9"_s, u"123"_s); // a race row whose pigeon is gone
    // Both tables are read into one list, so a single comparison notices a leftover change in
    // either.
    const auto estado = [this] {
        return valores(u"select panilla & '|' & psocio & '|' & pclub from paloma"_s) +
               valores(u"select codigo & '|' & anilla & '|' & socio from coldeta"_s);
    };
    const QStringList antes = estado();
    const auto corte = [] { throw std::runtime_error("corte"); };
    const struct {
        const char* nombre;
        std::function<void()> hacer;
    } casos[] = {
        // Stopped in the race rows, after the census rings were rewritten.
        {"quitarCeros",
         [&] {
             quitarCeros(pal(), [&](int pase, qint64, qint64) {
                 if (pase == 2) {
                     corte();
                 }
             });
         }},
        // Stopped after the first pigeon's owner was mended.
        {"llenarLista",
         [&] {
             llenarLista(state(), Filtro::Todas, {}, 2026, true, {{}, [&](qint64) { corte(); }});
         }},
        // The race rows move to the new ring, then the pigeon is missing.
        {"cambiarPalomaSocio",
         [&] { cambiarPalomaSocio(pal(), u"123"_s, u"26-9"_s, u"26-5"_s, u"ESP"_s, u"Hembra"_s); }},
    };
    // The data is not seeded again between cases. Each one relies on the case before it having put
    // everything back, and all are compared with the same starting picture.
    for (const auto& c : casos) {
        // Any exception type will do: two cases start from the runtime_error thrown by corte, and
        // the third raises an error of its own.
        EXPECT_ANY_THROW(c.hacer()) << c.nombre;
        EXPECT_EQ(estado(), antes) << c.nombre;
    }
}

} // namespace
