/*
 * Exports pigeons in three text layouts and checks the file name, the choice and order of lines,
 * and the exact columns. The fixed-width form has a caption and data lines; the semicolon form and
 * the national census also close with a line of five asterisks. Tests store members and pigeons,
 * call an export and read the returned FicheroCenso, whose lineas and ruta hold the result, or
 * rechazo the reason when nothing is selected. Many values belong to the pigeon's owner, so a
 * missing owner is tested in each layout.
 */
#include "exchange/export/CensoFicheros.h"

#include "exchange/formatos/Censo.h"
#include "tests/exchange/export/CensoFixture.h"

using namespace Qt::StringLiterals;
using namespace exportar;

namespace {

// Each caption is padded with dashes to its field's width, so this line doubles as a map of the
// columns: the ring takes 1 to 12, the owner's licence 13 to 22, the name 23 to 52. Changing a
// width moves every later position used in these tests.
const QString kCabecera =
    u"Anilla------Socio-----Nombre------------------------ClubSexo--Color----------Padre-------"
    u"Madre-------FechaNacPaiChip-----------VersioLireg-----linac-----Soci2-----Dni-------L"_s;
// The last caption is 4 wide, but data lines run on to 120: the year starts at column 83 and is
// followed by 34 blanks.
const QString kCabeceraCsv =
    u"Anilla------;Pai;Licencia--;Club;S;Color----------;NSocio------------------------;A\u00f1o-"_s;

// Counts columns from 1, as a record layout does, while mid counts from 0: col(l, 13, 10) reads
// characters 12 to 21.
QString col(const QString& l, int c, int w) {
    return l.mid(c - 1, w);
}

class CensoPalomas : public CensoTest {
protected:
    // The version is longer than its six-column field on purpose; the lines must show it cut to
    // "1.2.34".
    EntornoCenso entorno{.confano = u"2024"_s,
                         .version = u"1.2.3456789"_s,
                         .megaActivo = true,
                         .regional = {u',', u'-'}};

    // Runs one export with the fixture's surroundings and the test's own folder as destination.
    // Tests that change entorno must do so before calling it.
    FicheroCenso exportar(const QString& codigo, SeleccionPalomas s, bool csv,
                          bool letraSede = false) {
        PeticionFichero p;
        p.codigo = codigo;
        p.destino = datos();
        p.palomas = s;
        p.letraSede = letraSede;
        return exportarCensoPalomas(pal(), entorno, p, csv);
    }
    // The rings of the data lines.
    static QStringList anillas(const FicheroCenso& x, bool csv) {
        QStringList r;
        // Skips the caption and, in the CSV form, the closing asterisks too. A refused export has
        // no lines, so the loop does not run and the list comes back empty. The ring fills the
        // first 12 characters in both forms.
        for (qsizetype i = 1; i < x.lineas.size() - (csv ? 1 : 0); ++i)
            r << x.lineas[i].left(12).trimmed();
        return r;
    }
};

TEST(CensoPalomasFormatos, CaptionsAndQuestions) {
    const text::RecordWriter w(formatos::ficheroPalomas());
    EXPECT_EQ(w.captionLine(), kCabecera);
    EXPECT_EQ(kCabecera.size(), 174);
    // An empty record is two characters longer than the caption line: 176 against 174.
    EXPECT_EQ(w.line(text::Record(formatos::ficheroPalomas())), QString(176, u' '));
    text::WriteOptions o;
    o.style = text::RecordStyle::Csv;
    // Without a separator after the last field the caption ends at 86 characters; one more would
    // break the comparison.
    o.separatorAfterLast = false;
    const text::RecordWriter csv(formatos::ficheroPalomasCsv(), o);
    EXPECT_EQ(csv.captionLine(), kCabeceraCsv);
    EXPECT_EQ(kCabeceraCsv.size(), 86);

    EXPECT_EQ(preguntaPalomas(SeleccionPalomas::Todas, false),
              u"\u00bfDeseas Empezar a Exportar : Todas las Palomas ?"_s);
    EXPECT_EQ(preguntaPalomas(SeleccionPalomas::Adultas, false),
              u"\u00bfDeseas Empezar a Exportar : Solo laks Palomas Adultas ?"_s);
    EXPECT_EQ(preguntaPalomas(SeleccionPalomas::Adultas, true),
              u"\u00bfDeseas Empezar a Exportar : Solo las Palomas Adultas ?"_s);
    EXPECT_EQ(preguntaPalomas(SeleccionPalomas::Pichones, true),
              u"\u00bfDeseas Empezar a Exportar : Solo los Pichones del A\u00f1o ?"_s);
}

TEST_F(CensoPalomas, NamesAndSelectionFollowTheCodeAndTheRingYear) {
    socio(u"5"_s, u"0012"_s);
    // One ring per age case for season 24: 23 is adult, 24 is of the year, and letters count as
    // adult. 98 is greater than 24, so it falls in neither group and appears only under Todas.
    paloma(u"23-517"_s, u"5"_s, u"0012"_s);
    paloma(u"24-517"_s, u"5"_s, u"0012"_s);
    paloma(u"98-517"_s, u"5"_s, u"0012"_s);
    paloma(u"AB-517"_s, u"5"_s, u"0012"_s);
    paloma(u"22-1"_s, u"5"_s, u"0002"_s);
    using S = SeleccionPalomas;
    // The name joins the season's two digits, the code, and "A" or "P" for a partial selection:
    // 24, 0012 and Adultas give PALOMAS240012A.TIR. In the TIR form "t" works as "T" and takes
    // every club; in the CSV form an empty code does that and adds nothing to the name.
    const struct {
        QString codigo;
        S s;
        bool csv;
        QString nombre;
        QStringList anillas;
    } casos[] = {
        {u"0012"_s, S::Adultas, false, u"PALOMAS240012A.TIR"_s, {u"23-517"_s, u"AB-517"_s}},
        {u"0012"_s, S::Pichones, false, u"PALOMAS240012P.TIR"_s, {u"24-517"_s}},
        {u"t"_s,
         S::Todas,
         false,
         u"PALOMAS24T.TIR"_s,
         {u"23-517"_s, u"24-517"_s, u"98-517"_s, u"AB-517"_s, u"22-1"_s}},
        {u"T"_s, S::Adultas, false, u"PALOMAS24TA.TIR"_s, {u"23-517"_s, u"AB-517"_s, u"22-1"_s}},
        {u"0012"_s, S::Pichones, true, u"CENSOS240012P.csv"_s, {u"24-517"_s}},
        {u"0012"_s, S::Adultas, true, u"CENSOS240012A.csv"_s, {u"23-517"_s, u"AB-517"_s}},
        {QString(),
         S::Todas,
         true,
         u"CENSOS24.csv"_s,
         {u"23-517"_s, u"24-517"_s, u"98-517"_s, u"AB-517"_s, u"22-1"_s}},
    };
    for (const auto& c : casos) {
        const FicheroCenso x = exportar(c.codigo, c.s, c.csv);
        EXPECT_EQ(x.ruta, datos() + c.nombre) << c.nombre.toStdString();
        QStringList a = anillas(x, c.csv);
        // Both lists are sorted because only the choice of rings matters here; the order has its
        // own test below.
        a.sort();
        QStringList b = c.anillas;
        b.sort();
        EXPECT_EQ(a, b) << c.nombre.toStdString();
    }
    // "T" is a club code in the CSV.
    FicheroCenso x = exportar(u"T"_s, S::Todas, true);
    EXPECT_EQ(x.rechazo, u"No Hay Palomas que mandar"_s);
    EXPECT_TRUE(x.lineas.isEmpty());
    EXPECT_EQ(exportar(u"0099"_s, S::Todas, false).rechazo, u"No Hay Palomas que mandar"_s);
    // Once a pigeon is stored under a club really called "T", the same request succeeds and lists
    // that pigeon alone.
    paloma(u"24-9"_s, u"5"_s, u"T"_s);
    x = exportar(u"T"_s, S::Todas, true);
    EXPECT_EQ(anillas(x, true), QStringList{u"24-9"_s});
    EXPECT_EQ(x.ruta, datos() + u"CENSOS24T.csv"_s);
}

TEST_F(CensoPalomas, OwnersAreOrderedAndTheCsvAllGoesDownward) {
    socio(u"1"_s, u"0001"_s);
    socio(u"3"_s, u"0001"_s);
    socio(u"2"_s, u"0001"_s);
    // Rings are stored so that ring order and owner order differ: owners 1, 2 and 3 hold 24-2,
    // 24-3 and 24-1.
    paloma(u"24-1"_s, u"3"_s, u"0001"_s);
    paloma(u"24-2"_s, u"1"_s, u"0001"_s);
    paloma(u"24-3"_s, u"2"_s, u"0001"_s);
    const QStringList arriba{u"24-2"_s, u"24-3"_s, u"24-1"_s};
    const QStringList abajo{u"24-1"_s, u"24-3"_s, u"24-2"_s};
    EXPECT_EQ(anillas(exportar(u"0001"_s, SeleccionPalomas::Todas, false), false), arriba);
    EXPECT_EQ(anillas(exportar(u"0001"_s, SeleccionPalomas::Pichones, true), true), arriba);
    // Only the CSV with Todas turns the order round; the CSV with Pichones above still goes
    // upward.
    EXPECT_EQ(anillas(exportar(u"0001"_s, SeleccionPalomas::Todas, true), true), abajo);
}

TEST_F(CensoPalomas, PigeonLinesTakeTheOwnersDataWhereTheirOwnIsMissing) {
    insertar(u"club"_s, {{u"ccodigo"_s, u"0003"_s}, {u"letral"_s, u"C"_s}});
    socio(u"10"_s, u"0003"_s,
          {{u"snombre"_s, u" Ana Ruiz "_s},
           {u"licreg"_s, u"708"_s},
           {u"licnac"_s, u" N10 "_s},
           {u"sdni"_s, u" 123X "_s}});
    socio(u"11"_s, u"0003"_s,
          {{u"snombre"_s, u"Luis"_s},
           {u"standen"_s, u"Si"_s},
           {u"snotanden"_s, u"Hermanos Luis"_s},
           {u"liccon2"_s, u" 10 "_s},
           {u"licreg"_s, u"709"_s}});
    // The sex may be stored as a number or a text. 1 gives Hembra, and 2 and 0 give Macho. A text
    // passes to the TIR unchanged, so "H" stays "H", while the CSV takes its first letter. An
    // empty one stays blank.
    const struct {
        QString anilla, socio;
        QVariant sexo;
        QString nombre, sexoTir, sexoCsv;
    } casos[] = {
        {u"24-123456789012"_s, u"10"_s, 1, QString(), u"Hembra"_s, u"H"_s},
        {u"24-2"_s, u"10"_s, 2, u"Veloz"_s, u"Macho"_s, u"M"_s},
        {u"24-3"_s, u"10"_s, 0, u"  "_s, u"Macho"_s, u"M"_s},
        {u"24-4"_s, u"10"_s, u"H"_s, QString(), u"H"_s, u"H"_s},
        {u"24-5"_s, u"10"_s, u"Hembra"_s, QString(), u"Hembra"_s, u"H"_s},
        {u"24-6"_s, u"11"_s, u"Macho"_s, QString(), u"Macho"_s, u"M"_s},
        {u"24-7"_s, u"99"_s, QString(), QString(), QString(), QString()},
    };
    // The ring of the first case and the father's ring are 15 characters long, to show both cut to
    // their 12 columns.
    for (const auto& c : casos)
        paloma(c.anilla, c.socio, u"0003"_s,
               {{u"psexo"_s, c.sexo},
                {u"psnombre"_s, c.nombre},
                {u"pcolor"_s, u"Azul"_s},
                {u"ppadre"_s, u"23-999999999999"_s}});
    // Gives 24-2 its own licences and second member, so its line can be told from 24-1, which has
    // the same owner but must borrow these values.
    pal().execute(u"update paloma set plicreg = 'P1', plicnac = ' PN ', psocio2 = ' 77 ' "
                  u"where panilla = '24-2'"_s);

    FicheroCenso x = exportar(u"0003"_s, SeleccionPalomas::Todas, false);
    // The caption and seven pigeons: this form has no closing line.
    ASSERT_EQ(x.lineas.size(), 8);
    EXPECT_EQ(x.lineas[0], kCabecera);
    QHash<QString, QString> por;
    for (qsizetype i = 1; i < x.lineas.size(); ++i) {
        EXPECT_EQ(x.lineas[i].size(), 176);
        EXPECT_EQ(x.lineas[i].right(2), u"  "_s);
        // Keyed by the first four characters, so the rings in casos must differ by the fourth:
        // 24-123456789012 is found as "24-1".
        por.insert(x.lineas[i].left(4), x.lineas[i]);
    }
    const QString l1 = por[u"24-1"_s];
    EXPECT_EQ(col(l1, 1, 12), u"24-123456789"_s);
    EXPECT_EQ(col(l1, 78, 12), u"23-999999999"_s);
    EXPECT_EQ(col(l1, 23, 30).trimmed(), u"Ana Ruiz"_s);
    EXPECT_EQ(col(l1, 128, 6), u"1.2.34"_s);
    EXPECT_EQ(col(l1, 134, 10), u"708       "_s);
    EXPECT_EQ(col(l1, 144, 10), u"N10       "_s);
    EXPECT_EQ(col(l1, 154, 10), QString(10, u' '));
    EXPECT_EQ(col(l1, 164, 10), u"123X      "_s);
    // The letter comes from letral of club 0003, which this test inserts itself.
    EXPECT_EQ(col(l1, 174, 1), u"C"_s);
    const QString l2 = por[u"24-2"_s];
    EXPECT_EQ(col(l2, 23, 30).trimmed(), u"Veloz"_s);
    EXPECT_EQ(col(l2, 134, 10), u"P1        "_s);
    EXPECT_EQ(col(l2, 144, 10), u"PN        "_s);
    EXPECT_EQ(col(l2, 154, 10), u"77        "_s);
    // A stored name of blanks counts as no name, so the owner's is used.
    EXPECT_EQ(col(por[u"24-3"_s], 23, 30).trimmed(), u"Ana Ruiz"_s);
    const QString l6 = por[u"24-6"_s];
    // For a tandem the name is the tandem's, not the owner's "Luis", and column 154 takes its
    // second member from liccon2, trimmed.
    EXPECT_EQ(col(l6, 23, 30).trimmed(), u"Hermanos Luis"_s);
    EXPECT_EQ(col(l6, 154, 10), u"10        "_s);
    EXPECT_EQ(col(por[u"24-7"_s], 23, 30), QString(30, u' '));
    // Covers columns 134 to 173 at once: both licences, the second member and the document, 10
    // each, are blank when the owner is not found.
    EXPECT_EQ(col(por[u"24-7"_s], 134, 40), QString(40, u' '));
    for (const auto& c : casos)
        EXPECT_EQ(col(por[c.anilla.left(4)], 57, 6).trimmed(), c.sexoTir) << c.anilla.toStdString();

    // The venue letter before the regional licences; a second member not
    // found blanks only its own column.
    x = exportar(u"0003"_s, SeleccionPalomas::Todas, false, true);
    por.clear();
    for (qsizetype i = 1; i < x.lineas.size(); ++i)
        por.insert(x.lineas[i].left(4), x.lineas[i]);
    // With letraSede the owner column holds the club's letter and the regional licence, C and 708,
    // instead of the plain member licence.
    EXPECT_EQ(col(por[u"24-1"_s], 13, 10), u"C708      "_s);
    EXPECT_EQ(col(por[u"24-1"_s], 154, 10), QString(10, u' '));
    EXPECT_EQ(col(por[u"24-1"_s], 174, 1), u"C"_s);
    // The pigeon's own regional licence still comes before the owner's 708 when the letter is
    // added.
    EXPECT_EQ(col(por[u"24-2"_s], 13, 10), u"CP1       "_s);
    // Second member 77 is not stored, so there is no regional licence to show; without the letter
    // the same field printed 77 as it was.
    EXPECT_EQ(col(por[u"24-2"_s], 154, 10), QString(10, u' '));
    EXPECT_EQ(col(por[u"24-6"_s], 13, 10), u"C709      "_s);
    // Second member 10 is looked up too, and appears by the regional licence 708 with the letter.
    EXPECT_EQ(col(por[u"24-6"_s], 154, 10), u"C708      "_s);

    // The CSV form.
    x = exportar(u"0003"_s, SeleccionPalomas::Pichones, true);
    // All seven rings are of year 24, so Pichones keeps them all; the caption and the closing line
    // make nine.
    ASSERT_EQ(x.lineas.size(), 9);
    EXPECT_EQ(x.lineas[0], kCabeceraCsv);
    EXPECT_EQ(x.lineas.last(), u"*****"_s);
    QHash<QString, QStringList> csv;
    for (qsizetype i = 1; i + 1 < x.lineas.size(); ++i) {
        EXPECT_EQ(x.lineas[i].size(), 120);
        csv.insert(x.lineas[i].left(4), x.lineas[i].split(u';'));
    }
    // The fields up to the name keep their fixed width, separators apart, and the year field takes
    // the rest of the 120 characters: 4 digits and 34 blanks.
    EXPECT_EQ(csv[u"24-1"_s].mid(0, 8),
              (QStringList{u"24-123456789"_s, u"E  "_s, u"10        "_s, u"0003"_s, u"H"_s,
                           u"Azul           "_s, u"Ana Ruiz"_s + QString(22, u' '),
                           u"2024"_s + QString(120 - 86, u' ')}));
    for (const auto& c : casos)
        EXPECT_EQ(csv[c.anilla.left(4)][4].trimmed(), c.sexoCsv) << c.anilla.toStdString();
    const QStringList& nadie = csv[u"24-7"_s];
    EXPECT_EQ(nadie[2], QString(10, u' '));
    // The club comes from the owner, not from the pigeon's own 0003, so here it is empty and not
    // even padded. The line still measures 120, the blanks moving to its end, which is why only
    // the first four characters of the year field are compared.
    EXPECT_EQ(nadie[3], QString());
    EXPECT_EQ(nadie[6], QString(30, u' '));
    EXPECT_EQ(nadie[7].left(4), u"2024"_s);
}

TEST_F(CensoPalomas, TheNationalCensusTakesEveryClubInTheCommaForm) {
    socio(u"10"_s, u"0002"_s,
          {{u"snombre"_s, u"Ana"_s},
           {u"licnac"_s, u" 4455 "_s},
           {u"sabcisa"_s, 345678.5},
           {u"sordenada"_s, 4398761.25},
           {u"standen"_s, u"Si"_s},
           {u"snotanden"_s, u" Peña Ana "_s}});
    // Club 0009 has no row in the club table, and this member has no sordenada, so its pigeon
    // tests both gaps in one line.
    socio(u"11"_s, u"0009"_s, {{u"sabcisa"_s, 12.345}});
    paloma(u"23-517"_s, u"10"_s, u"0002"_s, {{u"psexo"_s, u"1"_s}, {u"pcolor"_s, u"Rodado"_s}});
    paloma(u"24-517"_s, u"11"_s, u"0001"_s, {{u"psexo"_s, u"2"_s}});
    paloma(u"98-517"_s, u"99"_s, u"0001"_s, {{u"psexo"_s, u"Hembra"_s}});
    paloma(u"AB-517"_s, u"99"_s, u"0001"_s);
    PeticionFichero p;
    p.codigo = u"07"_s;
    p.destino = datos();
    p.palomas = SeleccionPalomas::Todas;
    FicheroCenso x = exportarCensoRfce(pal(), entorno, p);
    // The code is fitted to three characters in the name as in the lines: "07" gains a blank
    // before the dot, and "0123" further down is cut to "012".
    EXPECT_EQ(x.ruta, datos() + u"CENSOS2407 .TXT"_s);
    // Four pigeons of two clubs between the caption and the closing line: the code 07 labels the
    // file but does not filter it.
    ASSERT_EQ(x.lineas.size(), 6);
    EXPECT_EQ(x.lineas[0], u"XNrLicenciaNombreSocio-----------------------------InicNr-Anilla-----"
                           u"AoClb-Colorp----XCoordx-,--Coordy-,--"_s);
    EXPECT_EQ(x.lineas.last(), u"*****"_s);
    for (qsizetype i = 1; i < 5; ++i)
        EXPECT_EQ(x.lineas[i].size(), 170);
    const QString& a = x.lineas[1];
    EXPECT_EQ(col(a, 1, 3), u"07 "_s);
    EXPECT_EQ(col(a, 4, 8), u"4455    "_s);
    EXPECT_EQ(col(a, 12, 40).trimmed(), u"Peña Ana"_s);
    EXPECT_EQ(col(a, 52, 4), u"E   "_s);
    EXPECT_EQ(col(a, 56, 12), u"23-517      "_s);
    EXPECT_EQ(col(a, 68, 2), u"23"_s);
    // The federation code of the owner's club, 0002. The second pigeon is stored under club 0001,
    // which has a code, yet shows blanks because its owner's club is not found.
    EXPECT_EQ(col(a, 70, 4), u"07  "_s);
    EXPECT_EQ(col(a, 74, 10), u"Rodado    "_s);
    EXPECT_EQ(col(a, 84, 1), u"H"_s);
    // The whole part is left-aligned in seven columns, then come the comma and two decimals:
    // 345678.5 gives "345678 ,50", and 12.345 gives "12     ,35".
    EXPECT_EQ(col(a, 85, 10), u"345678 ,50"_s);
    EXPECT_EQ(col(a, 95, 10), u"4398761,25"_s);
    const QString& b = x.lineas[2];
    EXPECT_EQ(col(b, 84, 1), u"M"_s);
    EXPECT_EQ(col(b, 70, 4), u"    "_s);
    EXPECT_EQ(col(b, 85, 10), u"12     ,35"_s);
    // A missing coordinate keeps the comma with blanks around it, so it cannot be read as zero.
    EXPECT_EQ(col(b, 95, 10), u"       ,  "_s);
    // No owner: blank licence, name and club, coordinates of no value.
    const QString& c = x.lineas[3];
    // Columns 4 to 51: 8 of licence and 40 of name.
    EXPECT_EQ(col(c, 4, 48), QString(48, u' '));
    EXPECT_EQ(col(c, 85, 20), u"       ,         ,  "_s);

    p.codigo = u"0123"_s;
    p.palomas = SeleccionPalomas::Adultas;
    x = exportarCensoRfce(pal(), entorno, p);
    EXPECT_EQ(x.ruta, datos() + u"CENSOS24012A.TXT"_s);
    // Here the ring sits at column 56, so the anillas helper, which reads the start of the line,
    // does not serve.
    const auto rfce = [](const FicheroCenso& f) {
        QStringList r;
        for (qsizetype i = 1; i + 1 < f.lineas.size(); ++i)
            r << col(f.lineas[i], 56, 12).trimmed();
        return r;
    };
    EXPECT_EQ(rfce(x), (QStringList{u"23-517"_s, u"AB-517"_s}));
    EXPECT_EQ(col(x.lineas[1], 1, 3), u"012"_s);
    p.palomas = SeleccionPalomas::Pichones;
    EXPECT_EQ(rfce(exportarCensoRfce(pal(), entorno, p)), QStringList{u"24-517"_s});
    // The mark is a comma whatever the regional settings say.
    entorno.regional = {u'.', u'/'};
    p.palomas = SeleccionPalomas::Todas;
    EXPECT_EQ(col(exportarCensoRfce(pal(), entorno, p).lineas[1], 85, 10), u"345678 ,50"_s);
}

} // namespace
