/*
 * Checks the writers that turn member and pigeon records into fixed-column or semicolon files. The
 * fixture's socio() and paloma() store rows, peticion() builds the request, and a writer called
 * with pal() and entorno returns a FicheroCenso: the path, the lines with the caption at index 0,
 * the values it had to cut, and a refusal text when it will not write. One test puts the lines on
 * disk through TextFileWriter to check the bytes. Cells are checked by column with col(), whole
 * lines by reading and rewriting them in releer().
 */
#include "exchange/export/CensoFicheros.h"

#include "exchange/formatos/Censo.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/export/CensoFixture.h"

#include <QFile>
#include <functional>

using namespace Qt::StringLiterals;
using namespace exportar;

namespace {

// Each caption is as wide as its column, so positions can be counted here: Licen 10 and Nombre 30
// put Club at column 41. Captions end at 446 and one blank makes 447, while data lines run on to
// 475.
const QString kCabeceraSocios =
    u"Licen-----Nombre------------------------ClubDni-------AntiguedadDomicilio-------------------"
    u"--Poblacion---------------------Provincia------CpostOrdenada--Abcisa----HuTelefono-Telefono1"
    u"Telefono2Fax------Correoelect---------LRTNtanden-----------------------CeLitan-----TaCategori"
    u"N\u00barelojtLireg-----LiNac-----Reloj----------M1234Sexo--MiVersioFnac------Licc2-----Nombre"
    u"----Apellido1-----------Apellido2-----------CSGnGrGsLZNFNGRFRGSFSGRegistro------- "_s;

// Not aligned with the data: twelve one-character fields (Ta, Mi, N1 to N5, R1 to R5) carry
// two-character captions. Fields and separators take 394 columns in a data line, so the caption
// comes to 394 + 12 = 406.
const QString kCabeceraCsv =
    u"Licen-----;Nombre--------------;Apellido1-----------;Apellido2-----------;Club;Dni-------;"
    u"FAlta-----;Domicilio---------------------;Poblacion---------------------;Provincia------;"
    u"Cpost;Ordenada--;Abcisa----;Hu;Telefono-;LRT;Ntanden-----------------------;Litan-----;Ta;"
    u"Categori;N\u00barelojt;Lireg-----;LiNac-----;Reloj----------;Sexo--;Mi;Fnac------;"
    u"Licc2-----;L;N1;N2;N3;N4;N5;R1;R2;R3;R4;R5;Z;Registro-------"_s;

// Column c (1-based) of a line, w wide.
QString col(const QString& l, int c, int w) {
    // mid() gives back fewer characters when the line ends early, so a line that is too short
    // fails the comparison instead of reading past its end.
    return l.mid(c - 1, w);
}

// Fixture for the tests that need stored members or pigeons; the tests of the dispatch table and
// of the bare formats do without it.
class CensoFicheros : public CensoTest {
protected:
    // These values show up in the expected texts: "2024" as the 24 of the file names, "1.2" in the
    // version column, the comma in coordinates and the hyphen in dates.
    EntornoCenso entorno{
        .confano = u"2024"_s, .version = u"1.2"_s, .megaActivo = true, .regional = {u',', u'-'}};

    // The code goes in as typed, since its letter case reaches the file name. The venue letter and
    // the choice of pigeons keep their defaults unless a test sets them.
    PeticionFichero peticion(const QString& codigo, QStringList marcadas = {}) {
        PeticionFichero p;
        p.codigo = codigo;
        p.destino = datos();
        p.marcadas = std::move(marcadas);
        return p;
    }
    // Every data line read back through the codec gives the values written.
    static void releer(const text::RecordLayout& l, const QStringList& lineas, bool csv) {
        // The options must match those the lines were written with: the same marks as entorno and,
        // for CSV, no separator after the last field. Otherwise the rewritten line would differ
        // though the values agree.
        text::WriteOptions o;
        o.regional = {u',', u'-'};
        if (csv) {
            o.style = text::RecordStyle::Csv;
            o.separatorAfterLast = false;
        }
        const text::RecordWriter w(l, o);
        text::ReadOptions leer;
        leer.style = o.style;
        const text::RecordReader r(l, leer);
        // Starts at 1 because index 0 is the caption, which is no record. The number passed to
        // read() counts lines from 1, caption included.
        for (qsizetype i = 1; i < lineas.size(); ++i)
            EXPECT_EQ(w.line(r.read(lineas[i], i + 1)), lineas[i]) << i;
    }
};

// The choices have a precedence: csv wins over the rest, then excel, and the rfce and codigo flags
// decide between the plain text files.
TEST(CensoDespacho, TheExportButtonRunsOneWriterByTheTable) {
    using M = ModoCenso;
    using E = Escritor;
    // With csv, the first row gives CensoPalomasCsv though excel and rfce are ticked too. With
    // excel, rfce turns members and tandems to LicenciasExcel, whatever codigo says. With neither,
    // a missing codigo leaves Ninguno, except for pigeons without rfce; tandems give the same
    // writer with rfce or without.
    const struct {
        M modo;
        bool csv, excel, rfce, codigo;
        E escritor;
    } casos[] = {
        {M::Palomas, true, true, true, false, E::CensoPalomasCsv},
        {M::Socios, true, true, false, false, E::SociosCsv},
        {M::Tanden, true, false, false, true, E::SociosCsv},
        {M::Palomas, false, true, false, false, E::CensoExcel},
        {M::Socios, false, true, true, false, E::LicenciasExcel},
        {M::Tanden, false, true, true, true, E::LicenciasExcel},
        {M::Socios, false, true, false, true, E::SociosExcel},
        {M::Palomas, false, false, true, false, E::Ninguno},
        {M::Palomas, false, false, false, false, E::CensoPalomas},
        {M::Socios, false, false, false, false, E::Ninguno},
        {M::Tanden, false, false, false, false, E::Ninguno},
        {M::Palomas, false, false, true, true, E::CensoRfce},
        {M::Palomas, false, false, false, true, E::CensoPalomas},
        {M::Socios, false, false, true, true, E::SociosRfce},
        {M::Socios, false, false, false, true, E::Socios},
        {M::Tanden, false, false, true, true, E::Tanden},
        {M::Tanden, false, false, false, true, E::Tanden},
    };
    for (const auto& c : casos) {
        const OpcionesExportar o{c.modo, c.csv, c.excel, c.rfce, c.codigo};
        EXPECT_EQ(escritorCenso(o), c.escritor)
            << int(c.modo) << c.csv << c.excel << c.rfce << c.codigo;
    }
    // Of the writers listed here, those for plain text files close with an end notice; the CSV and
    // Excel ones below, and Ninguno, do not.
    for (E e : {E::Socios, E::SociosRfce, E::Tanden, E::CensoPalomas, E::CensoRfce})
        EXPECT_TRUE(cierraConFin(e));
    for (E e : {E::Ninguno, E::SociosCsv, E::CensoPalomasCsv, E::SociosExcel, E::CensoExcel})
        EXPECT_FALSE(cierraConFin(e));
}

// Caption and data lines of one layout differ in length, so each is pinned separately.
TEST(CensoFormatos, CaptionsAndRecordsHaveTheirLengths) {
    const text::RecordWriter socios(formatos::ficheroSocios());
    EXPECT_EQ(socios.captionLine(), kCabeceraSocios);
    EXPECT_EQ(kCabeceraSocios.size(), 447);
    const text::Record vacio(formatos::ficheroSocios());
    // An empty record must give blanks alone: no field may fill in a zero or a default of its own.
    EXPECT_EQ(socios.line(vacio), QString(475, u' '));
    text::WriteOptions csv;
    csv.style = text::RecordStyle::Csv;
    csv.separatorAfterLast = false;
    const text::RecordWriter sociosCsv(formatos::ficheroSociosCsv(), csv);
    EXPECT_EQ(sociosCsv.captionLine(), kCabeceraCsv);
    EXPECT_EQ(kCabeceraCsv.size(), 406);
    const QString l = sociosCsv.line(text::Record(formatos::ficheroSociosCsv()));
    EXPECT_EQ(l.size(), 450);
    // Positions are 1-based, as in col(). An empty CSV record still pads its fields, so separators
    // sit at fixed columns: a licence of 10 puts the first at 11, a name of 20 the next at 11 + 20
    // + 1 = 32.
    QList<int> separadores;
    for (int i = 0; i < l.size(); ++i)
        if (l[i] == u';')
            separadores << i + 1;
    EXPECT_EQ(separadores,
              (QList<int>{11,  32,  53,  74,  79,  90,  101, 132, 163, 179, 185, 196, 207, 210,
                          220, 224, 255, 266, 268, 277, 286, 297, 308, 324, 331, 333, 344, 355,
                          357, 359, 361, 363, 365, 367, 369, 371, 373, 375, 377, 379}));
    const text::RecordWriter tanden(formatos::ficheroTanden());
    EXPECT_EQ(tanden.captionLine(),
              u"LconcLiregLinacNombre------------------------ClubTaNotanden-------------------"
              u"---LGrabLcon2Versio"_s);
    // The captions cover 97 columns; the other 13 of the 110 have none.
    EXPECT_EQ(tanden.line(text::Record(formatos::ficheroTanden())).size(), 110);
    const text::RecordWriter rfce(formatos::ficheroSociosRfce());
    EXPECT_EQ(rfce.captionLine(),
              u"FedLicen-----Nombre------------------------ClubDni-------Sexo--FechaNac--Categori"
              u"Ordenada--Abscisa---HuDomicilio---------------------Poblacion------------------"
              u"---Provincia------CpostZI"_s);
    // Here the captions stop at column 185, with the ZI pair at 184.
    EXPECT_EQ(rfce.line(text::Record(formatos::ficheroSociosRfce())).size(), 450);
}

// Lines follow the order of the ticked list, not that of the stored members. Ticks are trimmed
// before the search, so " 10 " finds member 10.
TEST_F(CensoFicheros, TheMemberCensusWritesTheTickedMembersColumnByColumn) {
    socio(u"10"_s, u"0001"_s,
          {{u"snombre"_s, u"Bartolomé Fernández de la Vega y Sotomayor"_s.left(35)},
           {u"sordenada"_s, 4512345.678},
           {u"sabcisa"_s, 1234.5},
           {u"fnac"_s, u"03/04/1970"_s},
           {u"correo"_s, u"S"_s},
           {u"cosms"_s, u"N"_s},
           {u"licreg"_s, u"R123456789"_s},
           {u"slitanden"_s, u"11"_s},
           {u"liccon2"_s, u"99"_s},
           {u"standen"_s, u"Si"_s},
           {u"zonas"_s, u"N"_s},
           {u"sdomicilio"_s, u"  Calle Mayor 1 "_s}});
    socio(u"11"_s, u"0001"_s, {{u"licreg"_s, u"R11"_s}});
    socio(u"12"_s, u"0001"_s);
    socio(u"20"_s, u"0002"_s, {{u"licreg"_s, u"0123456789"_s}});

    // Rows of another club, of no member, and unticked ones write nothing.
    FicheroCenso x = exportarSocios(
        pal(), entorno, peticion(u"0001"_s, {u"11"_s, u"20"_s, u" 10 "_s, u"77"_s}), false);
    EXPECT_EQ(x.ruta, datos() + u"SOCIOS240001.TIR"_s);
    // The caption, then member 11, then member 10: 20 belongs to club 0002, 77 does not exist and
    // 12 is not ticked.
    ASSERT_EQ(x.lineas.size(), 3);
    EXPECT_EQ(x.lineas[0], kCabeceraSocios);
    const QString& l = x.lineas[2];
    EXPECT_EQ(l.size(), 475);
    EXPECT_EQ(col(l, 1, 10), u"10        "_s);
    // The stored name has 35 characters and the column 30, so the cut falls right after "Vega".
    EXPECT_EQ(col(l, 11, 30), u"Bartolomé Fernández de la Vega"_s);
    EXPECT_EQ(col(l, 41, 4), u"0001"_s);
    EXPECT_EQ(col(l, 65, 30).trimmed(), u"Calle Mayor 1"_s);
    // Checked apart from the trimmed text above, since trimming would hide a leading blank left in
    // the column.
    EXPECT_EQ(col(l, 65, 1), u"C"_s);
    // Two decimals, rounded: 4512345.678 becomes "4512345,68", which fills the ten columns
    // exactly. 1234.5 becomes "1234,50" and is padded on the right.
    EXPECT_EQ(col(l, 145, 10), u"4512345,68"_s);
    EXPECT_EQ(col(l, 155, 10), u"1234,50   "_s);
    // Without the venue letter the tandem partner's licence goes in as stored, although member 11
    // has a regional licence, "R11".
    EXPECT_EQ(col(l, 258, 10), u"11        "_s);
    EXPECT_EQ(col(l, 334, 6), u"1.2   "_s);
    EXPECT_EQ(col(l, 340, 10), u"03-04-1970"_s);
    EXPECT_EQ(col(l, 410, 2), u"SN"_s);
    // Two one-character fields side by side: the club's letter X and the member's zonas flag N.
    EXPECT_EQ(col(l, 418, 2), u"XN"_s);
    EXPECT_EQ(col(l, 447, 29), QString(29, u' '));
    releer(formatos::ficheroSocios(), x.lineas, false);

    // Mega off: the notice flags are blank.
    EntornoCenso sinMega = entorno;
    sinMega.megaActivo = false;
    x = exportarSocios(pal(), sinMega, peticion(u"0001"_s, {u"10"_s}), false);
    EXPECT_EQ(col(x.lineas[1], 410, 2), u"  "_s);

    // No ticked row: the caption alone.
    x = exportarSocios(pal(), entorno, peticion(u"0001"_s), false);
    EXPECT_EQ(x.lineas, QStringList{kCabeceraSocios});
    // No member in the selection: nothing to write.
    x = exportarSocios(pal(), entorno, peticion(u"0003"_s, {u"10"_s}), false);
    // A refusal carries no lines at all, not even the caption; that sets it apart from a selection
    // with members but no ticks, which still gives a file.
    EXPECT_EQ(x.rechazo, u"No Hay Socios que mandar"_s);
    EXPECT_TRUE(x.lineas.isEmpty());

    // "t" as typed: every member, the name keeps the small letter.
    x = exportarSocios(pal(), entorno, peticion(u"t"_s, {u"20"_s, u"10"_s}), false);
    EXPECT_EQ(x.ruta, datos() + u"SOCIOS24t.TIR"_s);
    ASSERT_EQ(x.lineas.size(), 3);
    // Ticked first, written first, though 10 sorts before 20.
    EXPECT_EQ(col(x.lineas[1], 1, 10), u"20        "_s);
}

// A member's number one digit too wide for its column is cut to it in every
// census file and named in the closing words, once and only when he is in
// the file.
TEST_F(CensoFicheros, ANumberTooWideIsCutAndNamed) {
    socio(u"10"_s, u"0001"_s);
    // Two decimals make this "123456789,50", twelve characters for a column of ten, so
    // "123456789," is what remains.
    socio(u"11"_s, u"0001"_s, {{u"sordenada"_s, 123456789.5}});
    socio(u"12"_s, u"0001"_s);
    const QString nombrado =
        u"Recortado en socio 11, campo sordenada: \"123456789,50\" escrito \"123456789,\""_s;
    // Member 11 is in the club but not ticked, so his wide number must not be reported.
    EXPECT_EQ(
        exportarSocios(pal(), entorno, peticion(u"0001"_s, {u"12"_s, u"10"_s}), false).recortes,
        QStringList());
    // Both writers must report the cut in the same words, and once, even though member 12 is
    // written as well in the first case.
    const struct {
        const char* que;
        std::function<FicheroCenso()> escribir;
    } casos[] = {
        {"members",
         [&] {
             return exportarSocios(pal(), entorno, peticion(u"0001"_s, {u"12"_s, u"11"_s}), false);
         }},
        {"register",
         [&] {
             return exportarRegistro(pal(), entorno,
                                     PeticionRegistro{u"0001"_s, datos(), u"R"_s, {u"11"_s}});
         }},
    };
    for (const auto& c : casos) {
        const FicheroCenso x = c.escribir();
        EXPECT_TRUE(x.rechazo.isEmpty()) << c.que;
        EXPECT_EQ(x.recortes, QStringList{nombrado}) << c.que;
        // Together these two lines prove where the cut falls: the comma is still in the file, the
        // 5 after it is not.
        EXPECT_TRUE(x.lineas.join(u'\n').contains(u"123456789,"_s)) << c.que;
        EXPECT_FALSE(x.lineas.join(u'\n').contains(u"123456789,5"_s)) << c.que;
    }
}

// With letraSede on, licence columns hold the club's letter followed by the regional licence.
// Tandem licences are first looked up as members, and the regional licence of the member found is
// written.
TEST_F(CensoFicheros, TheVenueLetterGoesBeforeTheRegionalLicences) {
    socio(u"1"_s, u"0001"_s,
          {{u"licreg"_s, u"R1"_s}, {u"slitanden"_s, u"2"_s}, {u"liccon2"_s, u"3"_s}});
    // Member 2 is not ticked below, yet "XR2" appears in the lines of 1 and 4: the lookup reaches
    // members who are not in the file.
    socio(u"2"_s, u"0001"_s, {{u"licreg"_s, u"R2"_s}});
    socio(u"3"_s, u"0002"_s, {{u"licreg"_s, u""_s}});
    socio(u"4"_s, u"0001"_s, {{u"slitanden"_s, u"88"_s}, {u"liccon2"_s, u"2"_s}});
    socio(u"5"_s, u"0002"_s, {{u"licreg"_s, u"0123456789"_s}});
    PeticionFichero p = peticion(u"T"_s, {u"1"_s, u"3"_s, u"4"_s, u"5"_s});
    p.letraSede = true;
    const FicheroCenso x = exportarSocios(pal(), entorno, p, false);
    ASSERT_EQ(x.lineas.size(), 5);
    const struct {
        int linea;
        const char16_t *c1, *c21, *c37, *c46;
    } casos[] = {
        {1, u"XR1       ", u"XR2       ", u"X         ", u"X"},
        // A letterless club: a blank, then the licence.
        {2, u"          ", u"          ", u"          ", u" "},
        // A tandem licence naming no member blanks its own column only.
        {3, u"X         ", u"          ", u"XR2       ", u"X"},
        {4, u" 012345678", u"          ", u"          ", u" "},
    };
    for (const auto& c : casos) {
        const QString& l = x.lineas[c.linea];
        EXPECT_EQ(col(l, 1, 10), QString::fromUtf16(c.c1)) << c.linea;
        EXPECT_EQ(col(l, 258, 10), QString::fromUtf16(c.c21)) << c.linea;
        EXPECT_EQ(col(l, 350, 10), QString::fromUtf16(c.c37)) << c.linea;
        EXPECT_EQ(col(l, 418, 1), QString::fromUtf16(c.c46)) << c.linea;
    }
    // The member's own licences stay.
    EXPECT_EQ(col(x.lineas[1], 286, 10), u"R1        "_s);
    // The CSV gives fields 1, 18, 28 the same and field 29 the letter.
    const FicheroCenso csv = exportarSocios(pal(), entorno, p, true);
    // Index 3 is member 4, the third one ticked. The list counts from 0, so field 18 is f[17].
    const QStringList f = csv.lineas[3].split(u';');
    EXPECT_EQ(f[0], u"X         "_s);
    EXPECT_EQ(f[17], u"          "_s);
    EXPECT_EQ(f[27], u"XR2       "_s);
    EXPECT_EQ(f[28], u"X"_s);
}

// The CSV keeps one character of flags and groups: "Si" becomes "S", "No" becomes "N" and group
// "12" becomes "1". An unfilled date mask comes out as blanks.
TEST_F(CensoFicheros, TheMemberCsvCutsFlagsAndGroupsAndKeepsItsSeparators) {
    socio(u"1"_s, u"0001"_s,
          {{u"standen"_s, u"Si"_s},
           {u"grupon"_s, u"12"_s},
           {u"sdomicilio"_s, u"Calle 3; 2º"_s},
           {u"spoblacion"_s, u"Vila;real"_s},
           {u"nombre"_s, u"Ana"_s},
           {u"minusvalia"_s, u"No"_s},
           {u"fnac"_s, u"__/__/____"_s}});
    // Plain ASCII texts, turned and trimmed as the accented ones.
    socio(u"2"_s, u"0001"_s,
          {{u"sdomicilio"_s, u"  Calle 4;\r\n5 "_s}, {u"spoblacion"_s, u"Vila;real "_s}});
    const FicheroCenso x =
        exportarSocios(pal(), entorno, peticion(u"0001"_s, {u"1"_s, u"2"_s}), true);
    EXPECT_EQ(x.ruta, datos() + u"SOCIOS240001.csv"_s);
    ASSERT_EQ(x.lineas.size(), 3);
    // The semicolon turns into a comma, and the carriage return and line feed into one blank each,
    // hence two blanks before the 5. The outer blanks go.
    EXPECT_EQ(col(x.lineas[2], 102, 30), u"Calle 4,  5"_s.leftJustified(30));
    EXPECT_EQ(col(x.lineas[2], 133, 30), u"Vila;real"_s.leftJustified(30));
    EXPECT_EQ(x.lineas[0], kCabeceraCsv);
    const QString& l = x.lineas[1];
    EXPECT_EQ(l.size(), 450);
    // Each of these columns lies one past a separator: 266 for this one, 357 for the group, 331
    // and 333 for the two after the town.
    EXPECT_EQ(col(l, 267, 1), u"S"_s);
    EXPECT_EQ(col(l, 358, 1), u"1"_s);
    EXPECT_EQ(col(l, 102, 30).trimmed(), u"Calle 3, 2º"_s);
    // Only the address has its ";" turned: the fields keep their columns.
    EXPECT_EQ(col(l, 133, 30).trimmed(), u"Vila;real"_s);
    EXPECT_EQ(col(l, 332, 1), u"N"_s);
    EXPECT_EQ(col(l, 334, 10), QString(10, u' '));
    EXPECT_EQ(col(l, 12, 20).trimmed(), u"Ana"_s);
    // The last field ends at 394; the remaining 56 columns up to 450 stay blank.
    EXPECT_EQ(col(l, 395, 56), QString(56, u' '));
    // The town's own ";" has to survive the round trip along with the separators.
    releer(formatos::ficheroSociosCsv(), x.lineas, true);
}

// No ticks are given here: the tandem file takes all members of the club. Unlike the census, it
// keeps a leading blank in the name and writes "Si" in full.
TEST_F(CensoFicheros, TheTandemFileWritesValuesAsStoredInFiveCharacterLicences) {
    socio(u"123456"_s, u"0001"_s,
          {{u"snombre"_s, u" Ana Ruiz"_s},
           {u"licreg"_s, u"R-7777"_s},
           {u"standen"_s, u"Si"_s},
           {u"slitanden"_s, u"123456"_s},
           {u"liccon2"_s, u"9"_s}});
    socio(u"9"_s, u"0001"_s);
    socio(u"8"_s, u"0002"_s);
    FicheroCenso x = exportarTanden(pal(), entorno, peticion(u"0001"_s));
    EXPECT_EQ(x.ruta, datos() + u"Tanden240001.TIR"_s);
    ASSERT_EQ(x.lineas.size(), 3);
    EXPECT_EQ(x.lineas[0].size(), 97);
    const QString& l = x.lineas[1];
    EXPECT_EQ(l.size(), 110);
    // Two licences side by side, five characters each: "123456" is cut to "12345" and "R-7777" to
    // "R-777"; the blank five that follow belong to the national licence.
    EXPECT_EQ(col(l, 1, 15), u"12345R-777     "_s);
    EXPECT_EQ(col(l, 16, 30).trimmed(), u"Ana Ruiz"_s);
    EXPECT_EQ(col(l, 16, 1), u" "_s);
    EXPECT_EQ(col(l, 50, 2), u"Si"_s);
    // The tandem licence cut to "12345", then the second one, "9", padded to five.
    EXPECT_EQ(col(l, 82, 10), u"123459    "_s);
    EXPECT_EQ(col(l, 92, 6), u"1.2   "_s);
    EXPECT_EQ(col(x.lineas[2], 92, 6), u"1.2   "_s);

    // The name loses its leading blank before releer() compares the lines character by character.
    pal().execute(u"update socios set snombre = 'Ana Ruiz' where slicencia = '123456'"_s);
    x = exportarTanden(pal(), entorno, peticion(u"t"_s));
    EXPECT_EQ(x.ruta, datos() + u"Tanden24t.TIR"_s);
    // "t" selects every club: the caption and the three members stored so far.
    EXPECT_EQ(x.lineas.size(), 4);
    releer(formatos::ficheroTanden(), x.lineas, false);
    x = exportarTanden(pal(), entorno, peticion(u"0003"_s));
    EXPECT_EQ(x.rechazo, u"No Hay Socios que mandar"_s);

    // Two licences alike in their first five characters would read as one.
    socio(u"123457"_s, u"0001"_s);
    // 123456 and 123457 both cut to "12345", so the whole file is refused, and the refusal names
    // both licences so that the user can find them.
    x = exportarTanden(pal(), entorno, peticion(u"0001"_s));
    EXPECT_TRUE(x.lineas.isEmpty());
    EXPECT_TRUE(x.rechazo.contains(u"123456"_s)) << x.rechazo.toStdString();
    EXPECT_TRUE(x.rechazo.contains(u"123457"_s)) << x.rechazo.toStdString();
}

// The code given heads the lines and the file name but selects nothing: members of clubs 0002 and
// 0009 both come out under "0123".
TEST_F(CensoFicheros, TheFederationMemberFileLeadsEveryLineWithTheFederationsCode) {
    socio(u"2"_s, u"0002"_s,
          {{u"licnac"_s, u" N-2 "_s},
           {u"fnac"_s, u"01/12/1981"_s},
           {u"sordenada"_s, 10.0},
           {u"grupon"_s, u"12"_s}});
    socio(u"1"_s, u"0009"_s);
    const FicheroCenso x = exportarSociosRfce(pal(), entorno, peticion(u"0123"_s));
    EXPECT_EQ(x.ruta, datos() + u"SOCIOS240123.TIR"_s);
    ASSERT_EQ(x.lineas.size(), 3);
    EXPECT_EQ(x.lineas[0].size(), 185);
    // By licence text: a member of a club that does not exist first.
    EXPECT_EQ(col(x.lineas[1], 1, 3), u"012"_s);
    EXPECT_EQ(col(x.lineas[1], 44, 4), u"    "_s);
    const QString& l = x.lineas[2];
    EXPECT_EQ(l.size(), 450);
    // The licence column takes the national licence, trimmed, not the member's own "2".
    EXPECT_EQ(col(l, 4, 10), u"N-2       "_s);
    EXPECT_EQ(col(l, 44, 4), u"07  "_s);
    EXPECT_EQ(col(l, 64, 10), u"01-12-1981"_s);
    EXPECT_EQ(col(l, 82, 10), u"10,00     "_s);
    // The group keeps both digits here, where the member CSV has room for one.
    EXPECT_EQ(col(l, 184, 2), u"12"_s);
    releer(formatos::ficheroSociosRfce(), x.lineas, false);
}

// Lines are measured in characters and files in bytes; the two agree because cp1252 gives each of
// these letters a single byte.
TEST_F(CensoFicheros, TheFileHoldsTheLinesInCp1252WithCrLf) {
    socio(u"1"_s, u"0001"_s, {{u"snombre"_s, u"Peña"_s}});
    const FicheroCenso x = exportarSocios(pal(), entorno, peticion(u"0001"_s, {u"1"_s}), false);
    text::TextFileWriter f(x.ruta);
    for (const QString& l : x.lineas)
        f.writeLine(l);
    // Closed before the file is opened again, so that everything written is on disk when it is
    // read.
    f.close();
    QFile file(x.ruta);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    // Caption and data line, each with its two-byte ending: 926 bytes, with nothing before or
    // after.
    EXPECT_EQ(b.size(), 447 + 2 + 475 + 2);
    EXPECT_EQ(b.mid(447, 2), QByteArray("\r\n"));
    EXPECT_TRUE(b.endsWith("\r\n"));
    // "º" of the caption and "ñ" of the name take one byte each.
    EXPECT_EQ(static_cast<unsigned char>(b.at(278)), 0xBA);
    // The data line starts at byte 449, after the caption and its ending, and the name follows ten
    // bytes of licence. The literal is split because "a" is a hex digit and would otherwise be
    // taken into the \xf1 escape.
    EXPECT_EQ(b.mid(449 + 10, 4), QByteArray("Pe\xf1"
                                             "a"));
    EXPECT_EQ(text::readLines(x.ruta), x.lineas);
}

} // namespace

namespace {

// Each census file tells the records it walks against their total, from the
// first on: the bar moves from the start of the pass and ends full. Three
// members of club 0001 and one of 0002; three pigeons of 0001 (one of the
// season) and one of 0002.
TEST_F(CensoFicheros, EveryFileTellsItsRecordsFromTheFirstToTheirTotal) {
    for (const QString& l : {u"10"_s, u"11"_s, u"12"_s})
        socio(l, u"0001"_s);
    socio(u"20"_s, u"0002"_s);
    paloma(u"20-1"_s, u"10"_s, u"0001"_s);
    paloma(u"21-2"_s, u"11"_s, u"0001"_s);
    paloma(u"24-3"_s, u"12"_s, u"0001"_s);
    paloma(u"22-4"_s, u"20"_s, u"0002"_s);
    using Escribir = std::function<FicheroCenso(const AvanceLista&)>;
    // Of the three pigeons of club 0001, 24-3 is of the season and drops out, which leaves a total
    // of 2.
    PeticionFichero adultas = peticion(u"0001"_s);
    adultas.palomas = SeleccionPalomas::Adultas;
    // The blank entry stands for a row that is no member. It still counts, so the total is 3, not
    // 2.
    const PeticionRegistro registro{u"0001"_s, datos(), u"R"_s, {u"10"_s, u" "_s, u"12"_s}};
    // Totals count what is walked, not what is written: the first case reports 2 although 77 names
    // no member. The code "KOR" narrows nothing in the federation files, nor does an empty code
    // for pigeons, so those reach 4.
    const struct {
        const char* que;
        Escribir escribir;
        qint64 total;
    } casos[] = {
        // The ticked rows, found or not.
        {"socios",
         [&](const AvanceLista& a) {
             return exportarSocios(pal(), entorno, peticion(u"0001"_s, {u"10"_s, u"77"_s}), false,
                                   a);
         },
         2},
        {"socios csv",
         [&](const AvanceLista& a) {
             return exportarSocios(pal(), entorno, peticion(u"T"_s, {u"10"_s, u"11"_s, u"20"_s}),
                                   true, a);
         },
         3},
        // The selection's records.
        {"tanden",
         [&](const AvanceLista& a) { return exportarTanden(pal(), entorno, peticion(u"T"_s), a); },
         4},
        {"federacion",
         [&](const AvanceLista& a) {
             return exportarSociosRfce(pal(), entorno, peticion(u"KOR"_s), a);
         },
         4},
        {"palomas",
         [&](const AvanceLista& a) {
             return exportarCensoPalomas(pal(), entorno, adultas, false, a);
         },
         2},
        {"palomas csv",
         [&](const AvanceLista& a) {
             return exportarCensoPalomas(pal(), entorno, peticion(QString()), true, a);
         },
         4},
        {"nacional",
         [&](const AvanceLista& a) {
             return exportarCensoRfce(pal(), entorno, peticion(u"KOR"_s), a);
         },
         4},
        // The list's rows, headings and blanks too.
        {"registro",
         [&](const AvanceLista& a) { return exportarRegistro(pal(), entorno, registro, a); }, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QList<std::pair<qint64, qint64>> avance;
        // Called while the writer runs; the pairs are kept in the order they arrive, so a skipped,
        // repeated or late report shows in the comparison.
        const FicheroCenso x = c.escribir([&](qint64 hechos, qint64 total) {
            avance.append({hechos, total});
        });
        EXPECT_TRUE(x.rechazo.isEmpty());
        // For a total of 3 the reports must be (1,3), (2,3), (3,3): no opening call with 0 and no
        // extra one at the end.
        QList<std::pair<qint64, qint64>> esperado;
        for (qint64 i = 1; i <= c.total; ++i)
            esperado.append({i, c.total});
        EXPECT_EQ(avance, esperado);
        // Nobody listening: the same file.
        EXPECT_EQ(c.escribir({}).lineas, x.lineas);
    }
}

} // namespace
