/*
 * Runs a race form through its checks and through guardarConcurso, then reads the stored row back
 * from the season database. The fixture supplies one valid set of boxes, which each test uses as
 * it is or spoils field by field. Within a test the steps build on each other: modifications act
 * on the row saved before them, so their order matters.
 */
#include "races/racerecord/GuardadoConcurso.h"
#include "platform/db/Error.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;

namespace {

using fichaconcurso::CajasConcurso;
using fichaconcurso::OpcionesGuardado;

class GuardadoConcurso : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // Boxes that pass the checks as they stand. Underscores are a masked box left blank, and coef
    // and sector keep whatever CajasConcurso gives them, so a test that needs them empty clears
    // them itself. The code carries a trailing space, although fila() looks for '7'.
    CajasConcurso cajas() {
        CajasConcurso c;
        c.codigo = u"7 "_s;
        c.nombre = u"sur"_s;
        c.fecha = u"10/05/2026"_s;
        c.enceste = u"__/__/____"_s;
        c.ordenada = u"4500000,5"_s;
        c.abcisa = u"400000"_s;
        c.huso = u"30"_s;
        c.dias = u"2"_s;
        c.amanecer = u"06:30"_s;
        c.atardecer = u"21:00"_s;
        c.suelta = u"__:__"_s;
        c.ciento = u"100"_s;
        c.clasificadas = c.clubes = c.grabadas = c.socios = c.palomas = u"0"_s;
        c.censo = u"Si"_s;
        c.nasofe = u"Nacional"_s;
        c.adujov = u"Adultas"_s;
        c.campto = u"Velocidad"_s;
        c.edi = u"Si"_s;
        return c;
    }
    // The first flag is true for a new race and false for a modification; the year selects which
    // season's rules the save follows.
    OpcionesGuardado alta(int ano = 2026) { return {true, true, ano, u'/'}; }
    db::Recordset fila() {
        return pal().openRecordset(u"select * from concurso where cocodigo = '7'"_s);
    }
};

TEST_F(GuardadoConcurso, MapsTheBoxesToTheRaceRow) {
    // The letter is not always the initial: InterNacional gives M, which keeps it apart from
    // Nacional (N) and InterClub (I), and lower-case pichón still gives P.
    struct Caso {
        const char16_t* item;
        const char16_t* letra;
    } casos[] = {{u"Regional", u"A"}, {u"InterNacional", u"M"}, {u"InterClub", u"I"},
                 {u"pichón", u"P"},   {u"Nacional", u"N"},      {u"Rayon", u"R"}};
    for (const auto& c : casos) {
        EXPECT_EQ(fichaconcurso::letraLista(QString::fromUtf16(c.item)),
                  QString::fromUtf16(c.letra));
    }
    auto c = cajas();
    c.coef.clear();
    c.sector.clear();
    fichaconcurso::guardarConcurso(pal(), c, alta(2022), QDate(2026, 5, 10), 0);
    auto rs = fila();
    EXPECT_EQ(rs.text(u"conombre"_s), u"SUR"_s);
    EXPECT_EQ(rs.value(u"coef"_s), QVariant(1.0));
    EXPECT_EQ(rs.text(u"nsector"_s), u"1"_s);
    EXPECT_EQ(rs.text(u"coenceste"_s), u"__/__/____"_s);
    EXPECT_EQ(rs.value(u"coordenada"_s), QVariant(4500000.5));
    EXPECT_EQ(rs.text(u"conasofe"_s), u"N"_s);
    EXPECT_EQ(rs.text(u"coadujov"_s), u"A"_s);
    EXPECT_EQ(rs.text(u"cosuelta"_s), u"__:__"_s);
    EXPECT_EQ(rs.value(u"cofecha"_s).toDate(), QDate(2026, 5, 10));
    // Modify: one UTM box empty stores 0 and 0; a 2021 season leaves the
    // sector alone and a 2008 one the basketing date.
    pal().execute(u"update concurso set nsector = '4', coenceste = null"_s);
    c.abcisa.clear();
    c.enceste = u"02/05/2026"_s;
    // The sector box is still empty, which the 2022 save stored as 1, so the 4 planted by the
    // update survives only if a 2021 save skips that column.
    fichaconcurso::guardarConcurso(pal(), c, {false, true, 2021, u'/'}, QDate(2026, 5, 10), 0);
    rs = fila();
    EXPECT_EQ(rs.value(u"coordenada"_s), QVariant(0.0));
    EXPECT_EQ(rs.value(u"coabcisa"_s), QVariant(0.0));
    EXPECT_EQ(rs.text(u"nsector"_s), u"4"_s);
    EXPECT_EQ(rs.text(u"coenceste"_s), u"02/05/2026"_s);
    // Differs from the stored date, so a 2008 save that wrote the column would show.
    c.enceste = u"03/05/2026"_s;
    fichaconcurso::guardarConcurso(pal(), c, {false, true, 2008, u'/'}, QDate(2026, 5, 10), 0);
    EXPECT_EQ(fila().text(u"coenceste"_s), u"02/05/2026"_s);
    EXPECT_EQ(pal().openRecordset(u"select count(*) as n from concurso"_s).number(u"n"_s), 1);
}

TEST_F(GuardadoConcurso, RefusesWhatCannotBeStoredAndStoresNothingOfIt) {
    auto c = cajas();
    c.fecha = u"__/__/____"_s;
    // A blank mask and a date missing from the calendar get different refusals; an empty string
    // means nothing bars the save.
    EXPECT_EQ(fichaconcurso::rechazoConcurso(c, alta()), u"Fecha de suelta inexistente"_s);
    c.fecha = u"31/02/2026"_s;
    EXPECT_EQ(fichaconcurso::rechazoConcurso(c, alta()), u"Fecha de suelta incorrecta"_s);
    c = cajas();
    EXPECT_EQ(fichaconcurso::rechazoConcurso(c, alta()), QString());
    c.dias = u"1915"_s; // typed past the box's own check
    EXPECT_EQ(fichaconcurso::rechazoConcurso(c, alta()), u"Un Concurso dura como maximo 99 Dias"_s);
    c = cajas();
    c.amanecer = c.atardecer = u"__:__"_s;
    EXPECT_EQ(fichaconcurso::avisosConcurso(c),
              (QStringList{u"Amanecer inexistente"_s, u"Atardecer inexistente"_s}));
    c.clubes = u"muchos"_s; // a long column cannot take it
    EXPECT_THROW(fichaconcurso::guardarConcurso(pal(), c, alta(), QDate(2026, 5, 10), 0),
                 db::Error);
    EXPECT_TRUE(fila().eof());
}

TEST_F(GuardadoConcurso, DayShiftMovesArrivalsAndIsRefusedBelowDayOne) {
    fichaconcurso::guardarConcurso(pal(), cajas(), alta(), QDate(2026, 5, 10), 0);
    pal().execute(u"insert into coldeta (codigo, anilla, dia) values "
                  u"('7', 'a', '3'), ('7', 'b', '1'), ('7', 'c', ' '), ('8', 'd', '1')"_s);
    EXPECT_EQ(fichaconcurso::preguntaDesplazamiento(2),
              u"Se ha modificado el Dia de Suelta y se Restaran 2 Dia a las Palomas Grabadas , "
              u"Desea Continuar"_s);
    EXPECT_EQ(fichaconcurso::preguntaDesplazamiento(-1),
              u"Se ha modificado el Dia de Suelta y se Sumaran 1 Dia a las Palomas Grabadas , "
              u"Desea Continuar"_s);
    // The shift is the new release date minus the old one, and arrival days move the opposite way.
    // Ring b on day 1 would become 1 - 1 = 0, so a shift of 1 is refused, while -1 takes it to 2.
    EXPECT_FALSE(fichaconcurso::rechazoDesplazamiento(pal(), u"7"_s, 1).isEmpty());
    EXPECT_TRUE(fichaconcurso::rechazoDesplazamiento(pal(), u"7"_s, -1).isEmpty());
    fichaconcurso::guardarConcurso(pal(), cajas(), {false, true, 2026, u'/'}, QDate(2026, 5, 9),
                                   -1);
    auto rs = pal().openRecordset(u"select anilla, dia from coldeta order by anilla"_s);
    QStringList dias;
    for (; !rs.eof(); rs.moveNext()) {
        dias << rs.text(u"dia"_s);
    }
    // In ring order: 3 - (-1) = 4, 1 - (-1) = 2, the blank day stays blank, and ring d keeps its 1
    // because it belongs to race 8.
    EXPECT_EQ(dias, (QStringList{u"4"_s, u"2"_s, u" "_s, u"1"_s}));
    EXPECT_EQ(fila().value(u"cofecha"_s).toDate(), QDate(2026, 5, 9));
}

} // namespace
