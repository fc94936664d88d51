/*
 * Imports the pigeon files of a club's members into the paloma table and checks both the lines
 * reported and the rows left. archivo() writes a member file to the folder behind drive A:,
 * correr() runs the import with a profile, and palomas() dumps the whole table in ring order. Two
 * rings of another club are held from SetUp on, so they stand in the dumps beside whatever a run
 * added. A file finds its member by clock licence and club together.
 */
#include "clocks/tipes/ImportarPalomasTipes.h"

#include "platform/db/Database.h"
#include "platform/text/TextFile.h"
#include "tests/clocks/tipes/TraspasoFixture.h"

#include <QDir>

using namespace Qt::StringLiterals;
using relojes::PartesTipes;
using relojes::PerfilImportacion;

namespace {

// A pigeon line: a blank, the ring in columns 2 to 15, the sex in 16, and
// for the copies a mark at character 47 once the leading blanks are gone.
QString lp(const QString& anilla, const QString& sexo = u"M"_s, const QString& marca = {}) {
    // The blank and the ring fill 15 characters, which puts the sex in column 16. leftJustified()
    // does not cut, so a ring of more than 14 characters would push the sex to the right.
    QString l = QString(u' ' + anilla).leftJustified(15, u' ') + sexo.leftJustified(1, u' ');
    if (!marca.isEmpty()) {
        // The 47 characters include the leading blank, so the mark is the 48th character as
        // written and the 47th once that blank is gone.
        l = l.leftJustified(47, u'0') + marca; // no blank before it: character 47 as it stands
    }
    return l;
}

// Clubs 0001 (301 07 12) and 0002; clock licence 055 a member's in both
// clubs, 077 a member's of 0001 whose rings the season holds, 088 a member's
// of 0002 only.
class ImportacionTipes : public TraspasoTest {
protected:
    void SetUp() override {
        TraspasoTest::SetUp();
        // Licence 055 is member 100 in club 0001 and member 150 in club 0002, so a lookup by
        // licence alone could pick the wrong one. The runs are for 0001 and must store 100.
        socio(u"100"_s, u"0001"_s, u"055"_s);
        socio(u"150"_s, u"0002"_s, u"055"_s);
        socio(u"200"_s, u"0001"_s, u"077"_s);
        socio(u"300"_s, u"0002"_s, u"088"_s);
        TraspasoTest::paloma(u"19-70"_s, u"999"_s, u"0002"_s, u"ESP"_s, u"Hembra"_s);
        TraspasoTest::paloma(u"19-71"_s, u"999"_s, u"0002"_s, u"ESP"_s, u"Hembra"_s);
    }
    void archivo(const QString& nombre, const QString& licencia, const QStringList& lineas) {
        // Two header lines precede the pigeons. The second says 03010712 whatever the file is
        // called, so a file of another club differs by its name alone.
        text::writeLines(disco() + nombre,
                         QStringList{u"GCC1.00"_s, u"03010712"_s + licencia + u"JUAN"_s} + lineas);
    }
    // Region 301 widened to four digits, then 07 and 12, give the file name 03010712; the
    // extension is the clock licence.
    relojes::ResultadoImportacion correr(const PerfilImportacion& p = relojes::perfilTipes(),
                                         const QString& carpeta = u"A:"_s,
                                         const PartesTipes& partes = {u"301"_s, u"07"_s, u"12"_s}) {
        return relojes::run(pal(), state().files(), carpeta, partes, u"0001"_s, p);
    }
    // Every pigeon row: ring, club, member, sex, name.
    QStringList palomas() {
        QStringList filas;
        db::Reader r = pal().read(
            u"select panilla, pclub, psocio, psexo, psnombre from paloma order by panilla"_s);
        while (r.next()) {
            filas.append(
                QStringList{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4)}.join(u'|'));
        }
        return filas;
    }
};

// The files are written from 088 down to 055, yet the lines come out by name. File 077 counts 0
// because its two rings are already held. Licence 088 has no member in club 0001, so its line
// carries no count and 19-1 is not added.
TEST_F(ImportacionTipes, EveryFileOfTheClubListsOneLineInNameOrder) {
    archivo(u"03010712.088"_s, u"088"_s, {lp(u"19-1"_s)});
    archivo(u"03010712.077"_s, u"077"_s, {lp(u"19-70"_s), lp(u"19-71"_s)});
    archivo(u"03010712.055"_s, u"055"_s, {lp(u"19-5"_s, u"H"_s), lp(u"19-6"_s)});
    archivo(u"03010799.055"_s, u"055"_s, {lp(u"19-9"_s)}); // another club's
    const auto r = correr();
    EXPECT_EQ(r.lineas, (QStringList{u"03010712.055  2 Pal."_s, u"03010712.077  0 Pal."_s,
                                     u"03010712.088  S.S.L.T."_s}));
    EXPECT_TRUE(r.aviso.isEmpty());
    EXPECT_EQ(palomas(), (QStringList{u"19-5|0001|100|Hembra|Juan Pérez"_s,
                                      u"19-6|0001|100|Macho|Juan Pérez"_s,
                                      u"19-70|0002|999|Hembra|"_s, u"19-71|0002|999|Hembra|"_s}))
        << "held rings unchanged, the other club's licence matches nobody";
}

// An empty member file is named in the list, not passed over in silence.
TEST_F(ImportacionTipes, AnEmptyFileHasItsLine) {
    archivo(u"03010712.055"_s, u"055"_s, {lp(u"19-5"_s)});
    // Opening for writing and closing leaves a file of zero bytes, without even the header lines
    // that archivo() writes.
    QFile vacio(disco() + u"03010712.077"_s);
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    vacio.close();
    EXPECT_EQ(correr().lineas, (QStringList{u"03010712.055  1 Pal."_s, u"03010712.077  Vacío"_s}));
}

// A folder that cannot be listed gives the Tipes profile the line "0 Ficheros" and the copies no
// line. With the Tipes profile, a folder that can be listed but holds no file of the club gives an
// empty list instead.
TEST_F(ImportacionTipes, AFolderThatCannotBeListedAndOneWithoutFiles) {
    const QString falta = disco() + u"no-existe/"_s;
    EXPECT_EQ(correr(relojes::perfilTipes(), falta).lineas, QStringList{u"0 Ficheros"_s});
    EXPECT_TRUE(correr(relojes::perfilCopia(), falta).lineas.isEmpty());
    EXPECT_TRUE(correr().lineas.isEmpty()) << "no file of the club: no line";
    EXPECT_TRUE(palomas().size() == 2);
}

TEST_F(ImportacionTipes, PigeonLinesRingsAndSexes) {
    // Of these nine lines four add a pigeon: 19-4, 19-5, 19-6 and 08-60. X19-7 lacks the leading
    // blank and is ignored uncounted; the empty ring, BEL and 19 are the three without a number;
    // the last line repeats 19-4. H gives Hembra, while blank, M and X give Macho.
    archivo(u"03010712.055"_s, u"055"_s,
            {lp(u"BEL19-004"_s, u"H"_s), lp(u"19/005"_s, u" "_s), lp(u"19006"_s, u"M"_s),
             u"X19-7"_s, lp(u"08-060"_s, u"X"_s), lp(u""_s), lp(u"BEL"_s), lp(u"19"_s),
             lp(u"19-004"_s)});
    // The first two lines begin with a blank and are still no pigeons.
    text::writeLines(disco() + u"03010712.055"_s,
                     QStringList{u" 19-100"_s, u" 3010712055JUAN"_s} +
                         text::readLines(disco() + u"03010712.055"_s).mid(2));
    const auto r = correr();
    EXPECT_EQ(r.lineas, QStringList{u"03010712.055  4 Pal."_s});
    // 19-100 is missing although its line looks like a pigeon: the two header lines are skipped by
    // position, not by their content.
    EXPECT_EQ(
        palomas(),
        (QStringList{u"08-60|0001|100|Macho|Juan Pérez"_s, u"19-4|0001|100|Hembra|Juan Pérez"_s,
                     u"19-5|0001|100|Macho|Juan Pérez"_s, u"19-6|0001|100|Macho|Juan Pérez"_s,
                     u"19-70|0002|999|Hembra|"_s, u"19-71|0002|999|Hembra|"_s}));
    EXPECT_EQ(r.aviso, u"03010712.055: 3 anillas sin numero pasadas por alto"_s);
}

TEST_F(ImportacionTipes, ARingTwiceInAFileAndAcrossFilesIsOneRow) {
    // The second file needs a member of club 0001 with licence 066, or none of its pigeons would
    // be stored.
    socio(u"210"_s, u"0001"_s, u"066"_s);
    // 19-005 is 19-5 again. The first line stands, so the sex stays Hembra and the file counts 1.
    // In the next file 19-5 is already held and just 19-8 is added.
    archivo(u"03010712.055"_s, u"055"_s, {lp(u"19-5"_s, u"H"_s), lp(u"19-005"_s)});
    archivo(u"03010712.066"_s, u"066"_s, {lp(u"19-5"_s), lp(u"19-8"_s)});
    EXPECT_EQ(correr().lineas, (QStringList{u"03010712.055  1 Pal."_s, u"03010712.066  1 Pal."_s}));
    EXPECT_EQ(palomas().first(), u"19-5|0001|100|Hembra|Juan Pérez"_s);
}

TEST_F(ImportacionTipes, AFileWithARefusedRowAddsNoneOfItsPigeonsAndIsNamed) {
    // Six characters hold 19-1, 19-3, 19-8 and the two held rings, but not the ten of 19-1234567.
    pal().execute(u"alter table paloma alter column panilla text(6)"_s);
    socio(u"210"_s, u"0001"_s, u"066"_s);
    archivo(u"03010712.055"_s, u"055"_s, {lp(u"19-1"_s), lp(u"19-1234567"_s), lp(u"19-3"_s)});
    archivo(u"03010712.066"_s, u"066"_s, {lp(u"19-8"_s)});
    // 19-1 stands before the refused ring and 19-3 after it, and neither remains: a file goes in
    // whole or not at all. The file after it is still imported.
    const auto r = correr();
    EXPECT_EQ(r.lineas, (QStringList{u"03010712.055  0 Pal."_s, u"03010712.066  1 Pal."_s}));
    EXPECT_TRUE(r.aviso.startsWith(u"03010712.055: no se ha importado ninguna paloma: "_s))
        << r.aviso.toStdString();
    EXPECT_EQ(palomas().size(), 3) << "19-8 and the two held";
}

// The copies: a fixed header of 35 lines, the marked lines up to the last
// but one, rings without the prefix cut, sexes in capitals, no " Pal.".
TEST_F(ImportacionTipes, TheCopiesTakeOnlyTheMarkedLinesAfterTheHeader) {
    QStringList cabecera;
    // These 33 lines and the two from archivo() make the 35 of the header. They are marked and
    // well formed, so one read by mistake would turn up as an 18- ring.
    for (int i = 3; i <= 35; ++i) {
        cabecera.append(lp(u"18-"_s + QString::number(i), u"H"_s, u"*"_s));
    }
    // 2 + 33 + 1 lines make 36: a header and a last line with no pigeon between them.
    archivo(u"03010712.077"_s, u"077"_s, cabecera.mid(0, 33) + QStringList{u"fin"_s});
    ASSERT_EQ(text::readLines(disco() + u"03010712.077"_s).size(), 36);
    archivo(u"03010712.055"_s, u"055"_s,
            cabecera + QStringList{u"   "_s + lp(u"19-36"_s, u"H"_s, u"*"_s),
                                   lp(u"19-37"_s, u"M"_s, u"!"_s), lp(u"19-38"_s),
                                   lp(u"19-39"_s, u"H"_s, u"*"_s), lp(u"19-40"_s, u"H"_s, u"*"_s)});
    const auto r = correr(relojes::perfilCopia());
    EXPECT_EQ(r.lineas, QStringList{u"03010712.055  3"_s}) << "the 36-line file passed over";
    // Blanks before the ring move its sex out of column 16.
    EXPECT_EQ(palomas().mid(0, 3), (QStringList{u"19-36|0001|100|MACHO|Juan Pérez"_s,
                                                u"19-37|0001|100|MACHO|Juan Pérez"_s,
                                                u"19-39|0001|100|HEMBRA|Juan Pérez"_s}));
    EXPECT_EQ(palomas().size(), 5);
}

// anillaImportada() takes a whole pigeon line and returns the normalised ring, or an empty text
// when it finds no number. The line with the BEL prefix is the one where the two profiles part.
TEST_F(ImportacionTipes, TheProfilesDifferOnlyInTheirValues) {
    struct Caso {
        QString linea;
        QString tipes, copia;
    } casos[] = {
        {lp(u"BEL19-004"_s), u"19-4"_s, u""_s}, // no cut: no number after "BE"
        {lp(u"19-004"_s), u"19-4"_s, u"19-4"_s},
        {lp(u"19004"_s), u"19-4"_s, u"19-4"_s},
        {lp(u"19/004"_s), u"19-4"_s, u"19-4"_s},
        {lp(u"08-060"_s), u"08-60"_s, u"08-60"_s},
        {lp(u""_s), u""_s, u""_s},
        {lp(u"19"_s), u""_s, u""_s},
        {lp(u"BEL"_s), u""_s, u""_s},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(relojes::anillaImportada(c.linea, relojes::perfilTipes()), c.tipes)
            << c.linea.toStdString();
        EXPECT_EQ(relojes::anillaImportada(c.linea, relojes::perfilCopia()), c.copia)
            << c.linea.toStdString();
    }
}

} // namespace
