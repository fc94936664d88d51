/*
 * Stores pigeons listed by a clock into the paloma table and checks both the table and the counts,
 * refusals and owner questions that come back. The storing tests start from the same season: two
 * clubs, two members and one pigeon, with member 1234 looked up into a shared context. They pass
 * listed rows, a source, that context and a callback that answers for rings of other members, then
 * read the table back. The pigeon present at the start is part of the row counts, so a total of 2
 * means one new pigeon.
 */
#include "clocks/existencias/Existencias.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using existencias::ContextoGrabacion;
using existencias::FilaExistencia;
using existencias::Origen;

namespace {

// Member 1234 (PEREZ, clock licence 008) of club 0015; member 99 of club 0002
// holds ring 11-47815, with parents and a birth date.
class GrabarPalomasRelojTest : public testenv::ProgramTest {
protected:
    // The season is opened first because state().dbPal is used from then on; buscarSocio comes
    // last since it reads the rows inserted here.
    void SetUp() override {
        abrirTemporada(state(), datos());
        db::Database& pal = state().dbPal;
        pal.execute(u"insert into club (ccodigo, cnombre) values ('0015', 'LA PAZ')"_s);
        pal.execute(u"insert into club (ccodigo, cnombre) values ('0002', 'EL VUELO')"_s);
        pal.execute(u"insert into socios (slicencia, snombre, sclub, slicenreloj) "
                    "values ('1234', 'Perez', '0015', '008')"_s);
        // The empty slicenreloj is the case buscarSocio reports as licence 0.
        pal.execute(u"insert into socios (slicencia, snombre, sclub, slicenreloj) "
                    "values ('99', 'Gomez', '0002', '')"_s);
        // The ring is in its reduced form, the one that 11-0047815 and 11/047815 come down to.
        // Parents, remark and birth date have no place in a clock row, so they show whether a
        // change of owner keeps them.
        pal.execute(u"insert into paloma (psocio, pclub, psexo, pcolor, ppadre, pmadre, pobserv, "
                    "panilla, psnombre, pfechanac, pais, chip) values ('99', '0002', 'Macho', "
                    "'Rodado', '10-1', '10-2', 'campeona', '11-47815', 'Gomez', '01/02/11', "
                    "'ESP', 'AB12')"_s);
        c.socio = existencias::buscarSocio(pal, u"1234"_s);
    }

    // The fields follow the column order of the select in palomas, which fills them by position;
    // change both together.
    struct Paloma {
        QString psocio, pclub, psexo, pcolor, ppadre, pobserv, pfechanac, psnombre, pais, chip;
    };
    // Returns a list so that a test can tell a missing ring from one stored twice.
    QList<Paloma> palomas(const QString& anilla) {
        db::Reader r = state().dbPal.read(
            u"select psocio, pclub, psexo, pcolor, ppadre, pobserv, pfechanac, psnombre, pais, "
            "chip from paloma where panilla = ?"_s,
            {anilla});
        QList<Paloma> l;
        while (r.next()) {
            l << Paloma{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4),
                        r.text(5), r.text(6), r.text(7), r.text(8), r.text(9)};
        }
        return l;
    }
    int total() {
        db::Reader r = state().dbPal.read(u"select count(*) from paloma"_s);
        r.next();
        return r.value(0).toInt();
    }

    ContextoGrabacion c;
};

TEST_F(GrabarPalomasRelojTest, MemberAndClubAreFoundAndLabelled) {
    EXPECT_EQ(c.socio.club, u"0015"_s);
    EXPECT_EQ(c.socio.nombreClub, u"LA PAZ"_s);
    EXPECT_EQ(c.socio.licenciaReloj, u"008"_s);
    EXPECT_EQ(existencias::buscarSocio(state().dbPal, u"99"_s).licenciaReloj, u"0"_s);
    // An unknown member is no error: the licence is 0 as for member 99, but the club is empty.
    const auto nadie = existencias::buscarSocio(state().dbPal, u"777"_s);
    EXPECT_TRUE(nadie.club.isEmpty());
    EXPECT_EQ(nadie.licenciaReloj, u"0"_s);
    EXPECT_EQ(existencias::lineaSocio(u"1234"_s, u"PEREZ"_s), u"Socio : 1234  PEREZ"_s);
    EXPECT_EQ(existencias::lineaClub(u"0015"_s, u"LA PAZ"_s), u"Club  : 0015  LA PAZ"_s);
}

// The ring each source stores for a listed ring, and what becomes of a new
// pigeon's colour, chip and sex.
TEST_F(GrabarPalomasRelojTest, EachSourceStoresItsRingColourChipAndSex) {
    // Benzing, Deroru and Bricon rings are reduced, so 15-  417 becomes 15-417 and 14/047815
    // becomes 14-47815. Tipes, Mega and TipesCom keep the zeros, and TipesCom loses the blanks
    // around its values. Benzing gives sex as a code, 1 for Hembra and 2 for Macho, and 0 for no
    // colour. The colour X of the Deroru and Mega rows is dropped, as is Deroru's chip C4.
    const struct {
        Origen origen;
        FilaExistencia fila;
        QString anilla, sexo, color, chip;
    } casos[] = {
        {Origen::Tipes,
         {u"ESP"_s, u"12-0047815"_s, u"Hembra"_s, u" "_s, u"C1"_s},
         u"12-0047815"_s,
         u"Hembra"_s,
         u""_s,
         u"C1"_s},
        {Origen::Benzing,
         {u"ESP"_s, u"13-0047815"_s, u"1"_s, u"0"_s, u"C2"_s},
         u"13-47815"_s,
         u"Hembra"_s,
         u""_s,
         u"C2"_s},
        {Origen::Benzing,
         {u"ESP"_s, u"14/047815"_s, u"2"_s, u"AZUL"_s, u"C3"_s},
         u"14-47815"_s,
         u"Macho"_s,
         u"AZUL"_s,
         u"C3"_s},
        {Origen::Deroru,
         {u"Esp"_s, u"15-  417"_s, u"Macho"_s, u"X"_s, u"C4"_s},
         u"15-417"_s,
         u"Macho"_s,
         u""_s,
         u""_s},
        {Origen::Mega,
         {u"ESP"_s, u"16-00417"_s, u"Macho"_s, u"X"_s, u"C5"_s},
         u"16-00417"_s,
         u"Macho"_s,
         u""_s,
         u"C5"_s},
        {Origen::Bricon,
         {u"Esp"_s, u"17-0000417"_s, u"Hembra"_s, u" "_s, u""_s},
         u"17-417"_s,
         u"Hembra"_s,
         u""_s,
         u""_s},
        {Origen::TipesCom,
         {u" ESP "_s, u" 18-0478 "_s, u" Macho "_s, u" PINTO "_s, u" E1 "_s},
         u"18-0478"_s,
         u"Macho"_s,
         u"PINTO"_s,
         u"E1"_s},
    };
    // The cases share one database, so each has a ring year of its own and none meets a pigeon
    // stored by an earlier one.
    for (const auto& k : casos) {
        SCOPED_TRACE(k.anilla.toStdString());
        const auto r = existencias::grabarPalomasReloj(state().dbPal, {k.fila}, k.origen, c, {});
        EXPECT_TRUE(r.grabado);
        EXPECT_EQ(r.contadas, 1);
        const auto p = palomas(k.anilla);
        // Ends the test on an empty list, where p[0] would read past the end.
        ASSERT_EQ(p.size(), 1);
        EXPECT_EQ(p[0].psocio, u"1234"_s);
        EXPECT_EQ(p[0].pclub, u"0015"_s);
        EXPECT_EQ(p[0].psexo, k.sexo);
        EXPECT_EQ(p[0].pcolor, k.color);
        EXPECT_EQ(p[0].chip, k.chip);
        EXPECT_EQ(p[0].psnombre, u"Perez"_s); // the owner's name, not the club's
        EXPECT_EQ(p[0].pais.trimmed(), k.fila.pais.trimmed());
    }
}

// A ring another member holds: listed and asked once; Yes moves it and keeps
// what the clock does not know; No leaves it with its owner.
TEST_F(GrabarPalomasRelojTest, RingOfAnotherMemberIsAskedAndKeepsItsHistory) {
    // The first two spellings reduce to 11-47815, held by member 99; the third becomes the new
    // ring 11-1.
    const QList<FilaExistencia> filas{
        {u"ESP"_s, u"11-0047815"_s, u"Hembra"_s, u" "_s, u""_s},
        {u"ESP"_s, u"11/047815"_s, u"Hembra"_s, u" "_s, u""_s}, // the same ring again
        {u"ESP"_s, u"11-0000001"_s, u"Macho"_s, u" "_s, u""_s},
    };
    QList<QStringList> preguntas;
    auto no = [&](const QStringList& a) {
        preguntas << a;
        return false;
    };
    auto r = existencias::grabarPalomasReloj(state().dbPal, filas, Origen::Bricon, c, no);
    // Two listed rows lead to one question with one ring, so duplicates are merged before asking.
    EXPECT_EQ(preguntas, QList<QStringList>{{u"11-47815"_s}});
    EXPECT_EQ(r.ajenasOmitidas, QStringList{u"11-47815"_s});
    EXPECT_EQ(palomas(u"11-47815"_s)[0].psocio, u"99"_s);
    EXPECT_EQ(palomas(u"11-1"_s).size(), 1);
    EXPECT_EQ(r.contadas, 1);

    preguntas.clear();
    auto si = [&](const QStringList& a) {
        preguntas << a;
        return true;
    };
    // The first run left 11-1 with member 1234, yet it counts again here: two rows for 11-47815
    // and one for 11-1 make 3.
    r = existencias::grabarPalomasReloj(state().dbPal, filas, Origen::Bricon, c, si);
    EXPECT_EQ(preguntas.size(), 1);
    const auto p = palomas(u"11-47815"_s);
    ASSERT_EQ(p.size(), 1); // moved, never doubled
    EXPECT_EQ(p[0].psocio, u"1234"_s);
    EXPECT_EQ(p[0].pclub, u"0015"_s);
    EXPECT_EQ(p[0].psexo, u"Hembra"_s);
    EXPECT_EQ(p[0].ppadre, u"10-1"_s);
    EXPECT_EQ(p[0].pobserv, u"campeona"_s);
    EXPECT_EQ(p[0].pfechanac, u"01/02/11"_s);
    EXPECT_EQ(p[0].pcolor, u"Rodado"_s); // the clock gave none
    // An empty chip from the clock does not wipe the one on record.
    EXPECT_EQ(p[0].chip, u"AB12"_s);
    EXPECT_EQ(r.contadas, 3); // a ring listed twice counts twice
    EXPECT_EQ(total(), 2);
}

TEST_F(GrabarPalomasRelojTest, BenzingCountsOnlyNewPigeons) {
    const QList<FilaExistencia> filas{
        {u"ESP"_s, u"20-0000001"_s, u"0"_s, u"0"_s, u""_s},
        {u"ESP"_s, u"20-0000002"_s, u"1"_s, u"0"_s, u""_s},
    };
    EXPECT_EQ(
        existencias::grabarPalomasReloj(state().dbPal, filas, Origen::Benzing, c, {}).contadas, 2);
    // Both rings are now stored for the same member and count 0, whereas a Bricon run counts known
    // rings again.
    EXPECT_EQ(
        existencias::grabarPalomasReloj(state().dbPal, filas, Origen::Benzing, c, {}).contadas, 0);
    EXPECT_EQ(total(), 3);
}

// Rings the normalising rule cannot read are named and left out; the others
// are stored.
TEST_F(GrabarPalomasRelojTest, UnreadableRingsAreNamedAndLeftOut) {
    // The first lacks a number, the second a separator, and the third has letters for digits; the
    // last reduces to 21-9.
    const QList<FilaExistencia> filas{
        {u"ESP"_s, u"11-"_s, u"Macho"_s, u" "_s, u""_s},
        {u"ESP"_s, u"1"_s, u"Macho"_s, u" "_s, u""_s},
        {u"ESP"_s, u"11-ABC"_s, u"Macho"_s, u" "_s, u""_s},
        {u"ESP"_s, u"21-0000009"_s, u"Macho"_s, u" "_s, u""_s},
    };
    const auto r = existencias::grabarPalomasReloj(state().dbPal, filas, Origen::Deroru, c, {});
    EXPECT_EQ(r.ilegibles, (QStringList{u"11-"_s, u"1"_s, u"11-ABC"_s}));
    EXPECT_EQ(r.contadas, 1);
    EXPECT_EQ(total(), 2);
    // A listed ring longer than the ring's column is not cut into another one.
    const auto largo = existencias::grabarPalomasReloj(
        state().dbPal, {{u"ESP"_s, u"21-12345678901234"_s, u"Macho"_s, u" "_s, u""_s}},
        Origen::Tipes, c, {});
    // Tipes rings are not reduced, so all 17 characters meet the length limit, and the ring is
    // reported among the unreadable ones.
    EXPECT_EQ(largo.ilegibles, QStringList{u"21-12345678901234"_s});
}

// A value longer than its column refuses the whole store before anything is
// written or asked, naming the field and the value: cut short, a licence or
// club could name another member.
TEST_F(GrabarPalomasRelojTest, AValueLongerThanItsColumnStoresNothing) {
    // One character over the limit of 25, as the 11-digit licence and the 51-letter name are one
    // over theirs.
    const QString largo25 = QString(26, u'C');
    // An empty licencia, club or nombre keeps the value of the shared context, so each case has
    // exactly one value too long. Messages about a pigeon name its ring reduced, 22-0000001 as
    // 22-1.
    const struct {
        QString campo;
        FilaExistencia fila;
        QString licencia, club, nombre;
        QString mensaje;
    } casos[] = {
        {u"color"_s,
         {u"ESP"_s, u"22-0000001"_s, u"Macho"_s, largo25, u""_s},
         {},
         {},
         {},
         u"el color \""_s + largo25 + u"\" de la anilla 22-1 tiene más de 25 caracteres."_s},
        {u"chip"_s,
         {u"ESP"_s, u"22-0000001"_s, u"Macho"_s, u""_s, largo25},
         {},
         {},
         {},
         u"el chip \""_s + largo25 + u"\" de la anilla 22-1 tiene más de 25 caracteres."_s},
        {u"sexo"_s,
         {u"ESP"_s, u"22-0000001"_s, u"Macho grande"_s, u""_s, u""_s},
         {},
         {},
         {},
         u"el sexo \"Macho grande\" de la anilla 22-1 tiene más de 10 caracteres."_s},
        {u"pais"_s,
         {u"ESPA"_s, u"22-0000001"_s, u"Macho"_s, u""_s, u""_s},
         {},
         {},
         {},
         u"el país \"ESPA\" de la anilla 22-1 tiene más de 3 caracteres."_s},
        {u"licencia"_s,
         {u"ESP"_s, u"22-0000001"_s, u"Macho"_s, u""_s, u""_s},
         u"12345678901"_s,
         {},
         {},
         u"la licencia \"12345678901\" tiene más de 10 caracteres."_s},
        {u"club"_s,
         {u"ESP"_s, u"22-0000001"_s, u"Macho"_s, u""_s, u""_s},
         {},
         u"00150"_s,
         {},
         u"el club \"00150\" tiene más de 4 caracteres."_s},
        {u"nombre"_s,
         {u"ESP"_s, u"22-0000001"_s, u"Macho"_s, u""_s, u""_s},
         {},
         {},
         QString(51, u'N'),
         u"el nombre \""_s + QString(51, u'N') + u"\" tiene más de 50 caracteres."_s},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.campo.toStdString());
        // A fresh copy for each case, or one overlong licence would carry over into the next.
        ContextoGrabacion ck = c;
        if (!k.licencia.isEmpty()) {
            ck.socio.licencia = k.licencia;
        }
        if (!k.club.isEmpty()) {
            ck.socio.club = k.club;
        }
        if (!k.nombre.isEmpty()) {
            ck.socio.nombreDueno = k.nombre;
        }
        // The other member's ring would be asked about: the refusal comes first.
        int preguntas = 0;
        // The first row alone would raise a question and the overlong value comes after it or in
        // the member data, so everything has to be checked before any row is acted on.
        const auto r = existencias::grabarPalomasReloj(
            state().dbPal, {{u"ESP"_s, u"11-0047815"_s, u"Macho"_s, u""_s, u""_s}, k.fila},
            Origen::Bricon, ck, [&preguntas](const QStringList&) {
                ++preguntas;
                return true;
            });
        EXPECT_FALSE(r.grabado);
        EXPECT_EQ(r.rechazo, u"No se ha grabado ninguna paloma: "_s + k.mensaje);
        EXPECT_EQ(preguntas, 0);
        EXPECT_EQ(total(), 1);
        // Taking over this ring would leave the total at 1, so its owner is checked as well.
        EXPECT_EQ(palomas(u"11-47815"_s)[0].psocio, u"99"_s);
    }
}

// A failure midway stores nothing.
TEST_F(GrabarPalomasRelojTest, AFailureStoresNothing) {
    // The trigger compares with 22-3, the reduced form of 22-0000003, so 22-1 is accepted and the
    // second row fails. In SQLite abort undoes just the failing statement; an insert made before
    // it has to be undone by the run itself.
    testenv::otraCopia(state().dbPal.path(),
                       "create trigger no_mas before insert on paloma "
                       "when new.panilla = '22-3' begin select raise(abort, 'lleno'); end");
    const QList<FilaExistencia> filas{
        {u"ESP"_s, u"22-0000001"_s, u"Macho"_s, u" "_s, u""_s},
        {u"ESP"_s, u"22-0000003"_s, u"Macho"_s, u" "_s, u""_s},
    };
    EXPECT_THROW(existencias::grabarPalomasReloj(state().dbPal, filas, Origen::Bricon, c, {}),
                 db::Error);
    EXPECT_EQ(total(), 1);
}

// Digits compare as numbers and outer blanks are ignored, so " 7" equals 007; licences with
// letters compare without regard to case. A 0 is no wildcard and does not match 000123.
TEST(MismaLicencia, ComparesNumbersByValue) {
    EXPECT_TRUE(existencias::mismaLicencia(u"000123"_s, u"123"_s));
    EXPECT_TRUE(existencias::mismaLicencia(u" 7"_s, u"007"_s));
    EXPECT_FALSE(existencias::mismaLicencia(u"000123"_s, u"0"_s));
    EXPECT_TRUE(existencias::mismaLicencia(u"ab1"_s, u"AB1 "_s));
    EXPECT_FALSE(existencias::mismaLicencia(u"57"_s, u"58"_s));
}

} // namespace
