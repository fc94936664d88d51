/*
 * Covers the side panel of one race and the commands that delete a race, change its code or delete
 * some of its pigeons. A race is spread over four season tables and, where a venue file exists,
 * the table `pderoru` in a second database. Deleting or renaming must therefore reach both
 * databases or leave both unchanged. The venue database is passed as a pointer, null when there is
 * no such file, and abrirCmega() opens it and tells whether it was found.
 */
#include "platform/db/Error.h"
#include "races/racelist/BorradoConcurso.h"
#include "races/racelist/ComandosConcurso.h"
#include "races/racelist/PanelConcurso.h"
#include "tests/support/Temporada.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace {

class PanelBorrado : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // The statement has to name its result `n`, the column read here.
    qint64 cuenta(db::Database& d, const QString& sql) {
        return static_cast<qint64>(d.openRecordset(sql).number(u"n"_s));
    }
    // Puts one row in each of the four tables, so filas() gives 4 for a race left whole and 0 for
    // one that is gone.
    void carrera(const QString& codigo) {
        pal().execute(u"insert into concurso (cocodigo) values (?)"_s, {codigo});
        pal().execute(u"insert into palclub (pcccodigo, pcclub) values (?, '0001')"_s, {codigo});
        pal().execute(u"insert into coldeta (codigo, anilla) values (?, 'x')"_s, {codigo});
        pal().execute(u"insert into cesta (codigo, club) values (?, '0001')"_s, {codigo});
    }
    // Rows of race `codigo` left in the season's four tables.
    qint64 filas(const QString& codigo) {
        qint64 n = 0;
        for (const auto& [t, c] : {std::pair{u"concurso"_s, u"cocodigo"_s},
                                   {u"palclub"_s, u"pcccodigo"_s},
                                   {u"coldeta"_s, u"codigo"_s},
                                   {u"cesta"_s, u"codigo"_s}}) {
            // Table and column names cannot be bound as parameters, so they are joined into the
            // statement; the code is bound.
            n += static_cast<qint64>(pal()
                                         .openRecordset(u"select count(*) as n from "_s + t +
                                                            u" where "_s + c + u" = ?"_s,
                                                        {codigo})
                                         .number(u"n"_s));
        }
        return n;
    }
    // Creates the venue file with one row for each of the races "ab7" and "8". It is closed before
    // returning, so that abrirCmega() can open the file itself; the callers ignore the closed
    // handle they get back.
    db::Database venue(const QString& nombre) {
        auto v = db::Database::create(datos() + nombre);
        v.execute(u"create table pderoru (codigo text(8), anilla text(15))"_s);
        v.execute(u"insert into pderoru values ('ab7', 'a'), ('8', 'b')"_s);
        v.close();
        return v;
    }
};

TEST_F(PanelBorrado, PanelDecodesTheRaceAndFollowsTheSeason) {
    pal().execute(u"insert into concurso (cocodigo, conombre, conasofe, coadujov, comodalidad, "
                  u"mcampto, nsector, coenceste, codias, cociento) values ('7', ' SUR ', 'E', "
                  u"'P', 'Gran Fondo  ', null, '0', '01/05/2026', 2, 100)"_s);
    auto p = listaconcursos::panelConcurso(state(), u"7"_s, 2022, false);
    ASSERT_TRUE(p);
    // Outer blanks are removed from the stored name, as they are from the modality below.
    EXPECT_EQ(p->textos[u"Label18"_s], u"SUR"_s);
    EXPECT_EQ(p->textos[u"Label27"_s], QString()); // kind "E" has no caption
    EXPECT_EQ(p->textos[u"Label28"_s], u"PAño"_s);
    EXPECT_EQ(p->textos[u"Label46"_s], u"Gran Fondo"_s);
    EXPECT_EQ(p->textos[u"Label48"_s], QString());
    // In 2022 the sector is switched on, but a sector of '0' still leaves its text empty.
    EXPECT_EQ(p->textos[u"Label52"_s], QString());
    EXPECT_EQ(p->textos[u"Label30"_s], u"01/05/2026"_s);
    EXPECT_EQ(p->textos[u"Label32"_s], u"2"_s);
    EXPECT_TRUE(p->conSector);
    // The last argument changes just the spelling here: "Paño" with it, "PAño" without it, for the
    // same stored 'P'.
    EXPECT_EQ(listaconcursos::panelConcurso(state(), u"7"_s, 2022, true)->textos[u"Label28"_s],
              u"Paño"_s);
    pal().execute(u"update concurso set conasofe = 'N', nsector = '3'"_s);
    p = listaconcursos::panelConcurso(state(), u"7"_s, 2021, false);
    EXPECT_EQ(p->textos[u"Label27"_s], u"Nacional"_s);
    // For 2021 the sector is off, and a stored '3' is not shown either.
    EXPECT_FALSE(p->conSector);
    EXPECT_EQ(p->textos[u"Label52"_s], QString());
    // For 2008 the basketing date stays empty although the race has one stored.
    EXPECT_EQ(listaconcursos::panelConcurso(state(), u"7"_s, 2008, false)->textos[u"Label30"_s],
              QString());
    // An unknown code gives a result that tests false, so it has to be checked before it is
    // dereferenced.
    EXPECT_FALSE(listaconcursos::panelConcurso(state(), u"8"_s, 2022, false));
}

TEST_F(PanelBorrado, DeletionTakesEveryRowOfTheRaceAndItsVenueRowsInAnyLetterCase) {
    // The empty name is the pass without a venue file; the other two differ in letter case alone
    // and must both be found.
    for (const QString& nombre : {u""_s, u"Cmega.mdb"_s, u"CMEGA.MDB"_s}) {
        SCOPED_TRACE(nombre.toStdString());
        carrera(u"ab7"_s);
        carrera(u"8"_s);
        if (!nombre.isEmpty()) {
            venue(nombre);
        }
        // Drops any venue database still open, so that the answer of abrirCmega() comes from the
        // files of this pass.
        state().dbColombodromo.close();
        const bool hay = listaconcursos::abrirCmega(state());
        EXPECT_EQ(hay, !nombre.isEmpty());
        // The rows were stored under "ab7"; the question and the deletion use "AB7" and must still
        // match them.
        EXPECT_TRUE(listaconcursos::tienePalomasGrabadas(pal(), u"AB7"_s));
        listaconcursos::borrarConcurso(pal(), hay ? &state().dbColombodromo : nullptr, u"AB7"_s);
        EXPECT_EQ(filas(u"ab7"_s), 0);
        EXPECT_EQ(filas(u"8"_s), 4);
        if (hay) {
            // Of the two venue rows, the one of race "8" stays.
            EXPECT_EQ(cuenta(state().dbColombodromo, u"select count(*) as n from pderoru"_s), 1);
            state().dbColombodromo.close();
            QFile::remove(datos() + nombre);
        }
        // The next pass inserts race "8" again, and rows left over here would spoil its count of
        // 4.
        listaconcursos::borrarConcurso(pal(), nullptr, u"8"_s);
    }
}

TEST_F(PanelBorrado, AFailingStepLeavesEveryTableAsItWas) {
    carrera(u"7"_s);
    // A venue file without the venue table: its statement fails last.
    auto v = db::Database::create(datos() + u"Cmega.mdb"_s);
    // The season rows are deleted before the venue statement fails, so finding four rows
    // afterwards shows that those deletions were undone.
    EXPECT_THROW(listaconcursos::borrarConcurso(pal(), &v, u"7"_s), db::Error);
    EXPECT_EQ(filas(u"7"_s), 4);
}

TEST_F(PanelBorrado, CodeChangeRewritesTheRaceEverywhereOrNowhere) {
    carrera(u"12"_s);
    carrera(u"8"_s);
    venue(u"CMEGA.MDB"_s);
    ASSERT_TRUE(listaconcursos::abrirCmega(state()));
    // venue() has no row for race "12", so one is added for the change to act on.
    state().dbColombodromo.execute(u"insert into pderoru values ('12', 'c')"_s);
    listaconcursos::cambiarCodigoConcurso(pal(), &state().dbColombodromo, u"12"_s, u"X7"_s);
    EXPECT_EQ(filas(u"12"_s), 0);
    EXPECT_EQ(filas(u"X7"_s), 4);
    EXPECT_EQ(filas(u"8"_s), 4);
    EXPECT_EQ(
        cuenta(state().dbColombodromo, u"select count(*) as n from pderoru where codigo = 'X7'"_s),
        1);
    // A venue file without the venue table fails last: nothing moves.
    auto v = db::Database::create(datos() + u"otro.mdb"_s);
    // The season tables would already have moved to "9" when the venue statement fails. Both codes
    // are counted, so a half-done change would show on either side.
    EXPECT_THROW(listaconcursos::cambiarCodigoConcurso(pal(), &v, u"X7"_s, u"9"_s), db::Error);
    EXPECT_EQ(filas(u"X7"_s), 4);
    EXPECT_EQ(filas(u"9"_s), 0);
}

TEST_F(PanelBorrado, PigeonDeletionListsEachClubAndMemberOnce) {
    pal().execute(u"insert into coldeta (codigo, club, socio, anilla) values "
                  u"('7', '0002', 'B', '1'), ('7', '0001', 'A', '2'), ('7', '0001', 'C', '3'), "
                  u"('7', '0001', 'A', '4'), ('8', '0003', 'D', '5')"_s);
    using listaconcursos::BorrarPor;
    // Clubs come sorted and without repeats, and club 0003 is absent because its pigeon belongs to
    // race 8.
    EXPECT_EQ(listaconcursos::valoresBorrado(pal(), u"7"_s, BorrarPor::Club),
              (QStringList{u"0001"_s, u"0002"_s}));
    // Members follow their club first: A and C of club 0001 come before B of club 0002. A has two
    // pigeons but is listed once.
    EXPECT_EQ(listaconcursos::valoresBorrado(pal(), u"7"_s, BorrarPor::Socio),
              (QStringList{u"A"_s, u"C"_s, u"B"_s}));
    // An empty value matches no member, but by club it stands for the whole race and counts its
    // four pigeons.
    EXPECT_EQ(listaconcursos::palomasABorrar(pal(), u"7"_s, BorrarPor::Socio, u""_s), 0);
    EXPECT_EQ(listaconcursos::palomasABorrar(pal(), u"7"_s, BorrarPor::Club, u""_s), 4);
    EXPECT_EQ(listaconcursos::borrarPalomas(pal(), u"7"_s, BorrarPor::Socio, u"A"_s), 2);
    EXPECT_EQ(cuenta(pal(), u"select count(*) as n from coldeta"_s), 3);
}

} // namespace
