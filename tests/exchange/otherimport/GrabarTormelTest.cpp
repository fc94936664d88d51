/*
 * Checks what GrabarConcursoImportado writes for an imported race: its header in concurso, its
 * clubs in palclub and its pigeons in coldeta. The tests start from a season database holding
 * member 501 and a complete race built by concurso() and paloma(), change the part under test,
 * store it and read the tables back as SQL. The character passed last is the separator of the
 * basketing date that gets stored. Refusals arrive as a Rechazo exception, after which neither
 * concurso nor coldeta may hold a row.
 */
#include "exchange/otherimport/GrabarTormel.h"

#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "tests/support/Temporada.h"

#include <QDate>

using namespace Qt::StringLiterals;
using otherimport::ConcursoImportado;
using otherimport::PalomaTormel;

namespace {

// The licence decides whether a member is found and the ring identifies the row, so callers must
// give both. The other values are text as an import delivers it, with either decimal sign:
// distancia '250123,45' and tiempo '150.25' are expected to be stored as 250123.45 and 150.25.
PalomaTormel paloma(const QString& licencia, const QString& anilla,
                    const QString& hora = u"10:01:02"_s,
                    const QString& velocidad = u"1234,5679"_s) {
    PalomaTormel p;
    p.orden = u"1"_s;
    p.licencia = licencia;
    p.socio = u"NOMBRE"_s;
    p.club = u"0012"_s;
    p.pais = u"E"_s;
    p.anilla = anilla;
    p.chip = u"CH"_s;
    p.enceste = u"3"_s;
    p.hora = hora;
    p.dia = u"1"_s;
    p.distancia = u"250123,45"_s;
    p.tiempo = u"150.25"_s;
    p.velocidad = velocidad;
    p.ordenada = u" "_s;
    p.abcisa = u" "_s;
    return p;
}

class GrabarTormelTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // shuso is 29 here because a pigeon without a member gets 30: with the same number in both
        // places a test could not tell a found member from the fallback. The licences R501 and
        // N501 and the two coordinates serve the same purpose.
        pal().execute(u"insert into socios (slicencia, snombre, sclub, sordenada, sabcisa, shuso, "
                      "licreg, licnac) values ('501', 'LUIS', '0012', 4412345.5, 512345.25, '29', "
                      "'R501', 'N501')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    ConcursoImportado concurso() {
        ConcursoImportado c;
        // The blanks around the code are deliberate: the tests expect it to be stored as 'C09', in
        // concurso and in coldeta alike.
        c.codigo = u" C09 "_s;
        c.nombre = u"ZAFRA"_s;
        c.fecha = u"01/03/2024"_s;
        c.suelta = u"07:45"_s;
        c.dias = u"2"_s;
        c.amanecer = u"07:00"_s;
        c.atardecer = u"21:00"_s;
        c.ordenada = u"4400000,5"_s;
        c.abcisa = u"500000"_s;
        return c;
    }
    // Gives the first column of the first row, or an invalid QVariant when the query has no rows,
    // which toLongLong turns into 0.
    QVariant uno(const QString& sql) {
        db::Reader r = pal().read(sql);
        return r.next() ? r.value(0) : QVariant();
    }
    qlonglong cuantos(const QString& tabla) {
        return uno(u"select count(*) from "_s + tabla).toLongLong();
    }
};

// A new race takes the boxes, the day before as basketing date in the
// program's date form, and the import's fixed values.
TEST_F(GrabarTormelTest, NewRaceTakesTheBoxesAndTheDayBeforeAsBasketing) {
    ConcursoImportado c = concurso();
    c.palomas = {paloma(u"501"_s, u"24-123"_s)};
    // The result counts the pigeon rows taken, one here. The '-' must come back inside coenceste,
    // while cofecha is stored as a date and does not depend on it.
    EXPECT_EQ(otherimport::GrabarConcursoImportado(pal(), c, u'-'), 1);

    db::Reader r = pal().read(u"select * from concurso"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"cocodigo"_s), u"C09"_s);
    EXPECT_EQ(r.text(u"conombre"_s), u"ZAFRA"_s);
    EXPECT_EQ(r.value(u"cofecha"_s).toDateTime().date(), QDate(2024, 3, 1));
    // 2024 is a leap year.
    EXPECT_EQ(r.text(u"coenceste"_s), u"29-02-2024"_s);
    EXPECT_EQ(r.value(u"codias"_s).toDouble(), 2.0);
    EXPECT_EQ(r.value(u"coordenada"_s).toDouble(), 4400000.5);
    EXPECT_EQ(r.value(u"coabcisa"_s).toDouble(), 500000.0);
    EXPECT_EQ(r.text(u"cosuelta"_s), u"07:45"_s);
    EXPECT_EQ(r.text(u"cohuso"_s), u"30"_s);
    EXPECT_EQ(r.value(u"coordenadl"_s).toDouble(), 0.0);
    EXPECT_EQ(r.text(u"coconcens"_s), u"No"_s);
    EXPECT_EQ(r.value(u"cociento"_s).toInt(), 30);
    EXPECT_EQ(r.text(u"coprovincia"_s), QString());
    EXPECT_FALSE(r.next());
    // concurso() lists no clubs, so a plain race must leave palclub untouched.
    EXPECT_EQ(cuantos(u"palclub"_s), 0);
}

// An existing race, found whatever blanks its stored code has, is updated
// and keeps its census flag; the joint workbook's clubs are stored.
TEST_F(GrabarTormelTest, ExistingRaceIsUpdatedKeepingItsCensusFlagAndClubsAreStored) {
    // The stored code has a leading blank and the imported one has blanks on both sides, so a
    // plain comparison would miss the row and insert a second one. coprovincia, coordenadl and
    // cociento start with values other than the import's fixed ones to make their reset visible.
    // coconcens and coef must survive the update.
    pal().execute(u"insert into concurso (cocodigo, conombre, coconcens, coprovincia, coordenadl, "
                  "cociento, coef) values (' C09', 'VIEJO', 'Si', 'BADAJOZ', 12, 80, 1.5)"_s);
    // An earlier row for club 0012, with figures that differ from the import's. It has to be
    // replaced and not joined by another, which is why exactly two rows are expected at the end.
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcpaloma, pcnsocio, pctice, pcrema) "
                  "values ('C09', '0012', 1, 1, '00:10', '00:20')"_s);
    ConcursoImportado c = concurso();
    c.ondravel = true;
    // The third value of a club ends in pcnsocio and the fourth in pcpaloma, so club 0012 must
    // come back with 7 and 40.
    c.clubes = {{u"0012"_s, u"NORTE"_s, u"7"_s, u"40"_s}, {u"0034"_s, u"SUR"_s, u"3"_s, u"9"_s}};
    // With no pigeons the count is 0 even though the race and its clubs are stored, so a 0 alone
    // does not mean that nothing was written.
    ASSERT_EQ(otherimport::GrabarConcursoImportado(pal(), c, u'/'), 0);

    EXPECT_EQ(cuantos(u"concurso"_s), 1);
    db::Reader r = pal().read(u"select * from concurso"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"cocodigo"_s), u"C09"_s);
    EXPECT_EQ(r.text(u"conombre"_s), u"ZAFRA"_s);
    EXPECT_EQ(r.text(u"coconcens"_s), u"Si"_s);
    EXPECT_EQ(r.text(u"coprovincia"_s), QString());
    EXPECT_EQ(r.value(u"coordenadl"_s).toDouble(), 0.0);
    EXPECT_EQ(r.value(u"cociento"_s).toInt(), 30);
    EXPECT_EQ(r.value(u"coef"_s).toDouble(), 1.5);
    EXPECT_EQ(r.text(u"coenceste"_s), u"29/02/2024"_s);

    db::Reader p = pal().read(u"select * from palclub order by pcclub"_s);
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.text(u"pcclub"_s), u"0012"_s);
    EXPECT_EQ(p.value(u"pcnsocio"_s).toInt(), 7);
    EXPECT_EQ(p.value(u"pcpaloma"_s).toInt(), 40);
    // These two times do not come from the club's data: they are fixed values, and they also
    // overwrite the '00:10' and '00:20' of the earlier row.
    EXPECT_EQ(p.text(u"pctice"_s), u"12:00"_s);
    EXPECT_EQ(p.text(u"pcrema"_s), u"99:00"_s);
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.text(u"pcclub"_s), u"0034"_s);
    EXPECT_FALSE(p.next());
}

// The pigeon rows: the member's licences and loft, or "30", 0 and nothing
// without one; a ring listed twice keeps the later row; a pigeon that never
// arrived keeps no time nor speed.
TEST_F(GrabarTormelTest, PigeonRowsTakeTheMemberOrItsAbsenceAndTheLaterOfARingListedTwice) {
    ConcursoImportado c = concurso();
    // Four rows with three different rings. Ring 24-123 comes first with member 501 and last with
    // the unknown 999, so the stored row shows which one won in every column taken from the
    // member. Ring 24-8 has the hour 00:00:00, which marks a pigeon that never arrived, and a
    // speed of 88 that must not be kept.
    c.palomas = {paloma(u"501"_s, u"24-123"_s), paloma(u"999"_s, u"24-7"_s),
                 paloma(u"501"_s, u"24-8"_s, u"00:00:00"_s, u"88"_s),
                 paloma(u"999"_s, u"24-123"_s, u"12:00:00"_s)};
    // The result counts the rows taken from the import, repeated ring included, so it is 4 while
    // coldeta ends with 3.
    ASSERT_EQ(otherimport::GrabarConcursoImportado(pal(), c, u'/'), 4);
    EXPECT_EQ(cuantos(u"coldeta"_s), 3);

    // anilla is text and sorts character by character: 24-123 comes before 24-7 and 24-8. The
    // checks below follow that order.
    db::Reader r = pal().read(u"select * from coldeta order by anilla"_s);
    ASSERT_TRUE(r.next());
    // The ring listed twice: the later row, its member absent.
    EXPECT_EQ(r.text(u"anilla"_s), u"24-123"_s);
    EXPECT_EQ(r.text(u"codigo"_s), u"C09"_s);
    EXPECT_EQ(r.text(u"socio"_s), u"999"_s);
    EXPECT_EQ(r.text(u"comprobacion"_s), u"12:00:00"_s);
    EXPECT_EQ(r.text(u"huso"_s), u"30"_s);
    EXPECT_EQ(r.value(u"ordenadas"_s).toDouble(), 0.0);
    EXPECT_EQ(r.value(u"abcisas"_s).toDouble(), 0.0);
    EXPECT_EQ(r.text(u"licreg"_s), QString());
    EXPECT_EQ(r.text(u"licnac"_s), QString());
    EXPECT_EQ(r.value(u"distancia"_s).toDouble(), 250123.45);
    EXPECT_EQ(r.value(u"tireal"_s).toDouble(), 150.25);
    EXPECT_EQ(r.value(u"velocidad"_s).toDouble(), 1234.5679);
    EXPECT_EQ(r.text(u"nreloj"_s), u"1"_s);
    EXPECT_EQ(r.value(u"palenv"_s).toInt(), 10);
    EXPECT_EQ(r.text(u"pais"_s), u"E"_s);
    // The names differ between the two sides: chip is stored in rosor and enceste in orsoc.
    EXPECT_EQ(r.text(u"rosor"_s), u"CH"_s);
    EXPECT_EQ(r.value(u"orsoc"_s).toInt(), 3);
    EXPECT_EQ(r.text(u"club"_s), u"0012"_s);

    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"anilla"_s), u"24-7"_s);
    ASSERT_TRUE(r.next());
    // Member found; never arrived.
    EXPECT_EQ(r.text(u"anilla"_s), u"24-8"_s);
    EXPECT_EQ(r.text(u"huso"_s), u"29"_s);
    EXPECT_EQ(r.value(u"ordenadas"_s).toDouble(), 4412345.5);
    EXPECT_EQ(r.value(u"abcisas"_s).toDouble(), 512345.25);
    EXPECT_EQ(r.text(u"licreg"_s), u"R501"_s);
    EXPECT_EQ(r.text(u"licnac"_s), u"N501"_s);
    // The import did give this pigeon a day, a time flown and a speed. The zero hour overrides
    // them all: the texts become empty and the numbers 0.
    EXPECT_EQ(r.text(u"comprobacion"_s), QString());
    EXPECT_EQ(r.text(u"dia"_s), QString());
    EXPECT_EQ(r.value(u"tireal"_s).toDouble(), 0.0);
    EXPECT_EQ(r.value(u"velocidad"_s).toDouble(), 0.0);
}

// An empty code stores nothing; a value that does not fit is refused by
// name, and nothing of the race is stored.
TEST_F(GrabarTormelTest, AnEmptyCodeOrAValueThatDoesNotFitStoresNothing) {
    ConcursoImportado c = concurso();
    c.palomas = {paloma(u"501"_s, u"24-123"_s)};
    // Blanks alone count as an empty code. This case ends with a false result and no exception,
    // unlike the refusals below.
    c.codigo = u"   "_s;
    EXPECT_FALSE(otherimport::GrabarConcursoImportado(pal(), c, u'/'));

    // Each case spoils one field of a race that is otherwise good, and mensaje is the part of the
    // refusal that must appear. The lengths are one past the limit: 51 characters for a name of
    // 50, and 16 for the ring. '1.234,5' fails because it mixes a point and a comma, whereas
    // '1234,5679' is accepted in the other tests.
    const struct {
        const char* caso;
        std::function<void(ConcursoImportado&)> cambio;
        const char* mensaje;
    } casos[] = {
        {"fecha", [](ConcursoImportado& k) { k.fecha = u"31/02/2024"_s; },
         "No se ha grabado nada: en la cabecera del concurso, caja Fecha el valor '31/02/2024' "
         "no es una fecha para el campo cofecha de concurso."},
        {"nombre", [](ConcursoImportado& k) { k.nombre = QString(51, u'N'); },
         "pasa de 50 caracteres para el campo conombre"},
        {"velocidad", [](ConcursoImportado& k) { k.palomas[0].velocidad = u"1.234,5"_s; },
         "en la fila 1 de las palomas, Veloc el valor '1.234,5' no es un número"},
        {"anilla", [](ConcursoImportado& k) { k.palomas[0].anilla = QString(16, u'9'); },
         "para el campo anilla de coldeta"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        // A fresh race for each case, so that one case's spoiled field cannot cause the next one's
        // refusal.
        ConcursoImportado mal = concurso();
        mal.palomas = {paloma(u"501"_s, u"24-123"_s)};
        k.cambio(mal);
        try {
            otherimport::GrabarConcursoImportado(pal(), mal, u'/');
            // Reached when nothing was thrown. It records the failure and goes on, so the table
            // counts below are still checked.
            ADD_FAILURE() << "stored";
        } catch (const otherimport::Rechazo& e) {
            EXPECT_TRUE(e.mensaje().contains(QString::fromUtf8(k.mensaje)))
                << e.mensaje().toStdString();
        }
        // The last two cases fail on a pigeon, not on the header, so an empty concurso also proves
        // that no header stays behind without its pigeons.
        EXPECT_EQ(cuantos(u"concurso"_s), 0);
        EXPECT_EQ(cuantos(u"coldeta"_s), 0);
    }
}

} // namespace
