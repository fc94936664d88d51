/*
 * Runs the federation-side lists of member coordinates, registry numbers, tandem pairs and pigeons
 * against a small test season and checks what each store writes to the tables. A test writes a
 * fixed-width file at `ruta`, under the caption that `clase` selects, lists it, stores the list
 * and reads the columns back. Three of the member tests also open the same file as a preview,
 * compare its first row with the list and store from it after the members are set back. The pigeon
 * fixture builds on the member one, so its tests start from the same clubs plus one ring already
 * held.
 */
#include <QString>

#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

#include "exchange/clubimport/ImportarClub.h"
#include "exchange/fedimport/ListadoPalomas.h"
#include "exchange/fedimport/ListadosSocios.h"
#include "exchange/formatos/LecturaCenso.h"

#include "platform/db/Database.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using namespace fedimport;
using ficherosprueba::enColumnas;

namespace {

constexpr auto Federacion = core::Instalacion::Federacion;

// A federation season with a normal club 0034 (short name NORTE), a one-loft
// venue 0012 and a normal club "77" whose code the files pad with blanks.
class ListadosTest : public testenv::ProgramTest {
protected:
    // The club kinds decide the results: a licence under 0034 or 77 loses its leading letter, one
    // under 0012 keeps it. Club 0099 is not inserted, so lines that name it show what happens with
    // a club the season lacks.
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into club (ccodigo, ntipo, cnombrea) values "
                      u"('0034', 'Normal', 'NORTE'), ('0012', 'Colombodromo', 'PISTA'), "
                      u"('77', 'Normal', 'SUR')"_s);
        // Only a default: tests of other files set `ruta`, `clase` or both before they call
        // fichero().
        ruta = datos() + u"SOCIOS260034.TIR"_s;
    }
    db::Database& pal() { return state().dbPal; }
    // Replaces the whole member table, so each call starts afresh. The filler values VIEJO, T, L2,
    // LT and TANDEN tell a column left alone from one overwritten with an empty text. The
    // coordinates are not filled and read as null.
    void socios(std::initializer_list<QString> licencias) {
        pal().execute(u"delete from socios"_s);
        for (const QString& l : licencias)
            pal().execute(u"insert into socios (slicencia, sclub, registro, standen, liccon2, "
                          u"slitanden, snotanden) values (?, '0034', 'VIEJO', 'T', 'L2', 'LT', "
                          u"'TANDEN')"_s,
                          {l});
    }
    QString campo(const QString& licencia, const QString& c) {
        db::Reader r =
            pal().read(u"select %1 from socios where slicencia = ?"_s.arg(c), {licencia});
        return r.next() ? (r.value(0).isNull() ? u"<null>"_s : r.text(0)) : u"<none>"_s;
    }
    // Gives -1 when no member has the licence. A null reads as 0 here, so a check for null has to
    // go through campo().
    double numero(const QString& licencia, const QString& c) {
        db::Reader r =
            pal().read(u"select %1 from socios where slicencia = ?"_s.arg(c), {licencia});
        return r.next() ? r.value(0).toDouble() : -1;
    }
    // The same three results as campo(), sought by the ring as it is stored, so a test must ask
    // for the formed ring, such as 24-987, and not for the one listed.
    QString paloma(const QString& anilla, const QString& c) {
        db::Reader r = pal().read(u"select %1 from paloma where panilla = ?"_s.arg(c), {anilla});
        return r.next() ? (r.value(0).isNull() ? u"<null>"_s : r.text(0)) : u"<none>"_s;
    }
    // A count gives one row even for an empty table, so the result of next() needs no check.
    qint64 palomas() {
        db::Reader r = pal().read(u"select count(*) from paloma"_s);
        r.next();
        return r.value(0).toLongLong();
    }
    // The caption of the kind of `ruta`'s file; a free one of dashes for the older layouts.
    void fichero(const QStringList& lineas) {
        // `clase` must fit the records that follow, because the caption is taken from it. The
        // caption is not counted as a row: the first record is row 1 in the lists and in the
        // notices.
        const QString c = formatos::cabeceraDe(clase);
        ficherosprueba::escribir(ruta, QStringList{c.isEmpty() ? QString(40, u'-') : c} + lineas);
    }
    // A member line: licence and club, then the columns given.
    static QString socio(const QString& licencia, const QString& club,
                         std::initializer_list<std::pair<int, QString>> mas = {}) {
        // The line is 475 characters wide, so columns a test leaves out read as blanks and not as
        // a line cut short.
        QString l = enColumnas({{1, licencia}, {11, u"PEREZ"_s}, {41, club}}, 475);
        // Columns count from 1 and string positions from 0, hence c - 1. Each text overwrites as
        // many characters as it has, so the later columns stay in place: "4398761.25" at column
        // 145 fills 145 to 154 and ends just before the next field at 155.
        for (const auto& [c, t] : mas)
            l.replace(c - 1, t.size(), t);
        return l;
    }
    QString ruta;
    formatos::ClaseCenso clase = formatos::ClaseCenso::Socios;
};

// Under a normal club the licence is sought without leading zeros or prefix: 0047, a47 and A-47
// all list and store as 47. Under the venue 0012, and under 0099, which has no row, B47 and A47
// stay whole, and the unknown club shows a single blank as its name.
TEST_F(ListadosTest, CoordinatesListAndSeekTheLicenceByItsNumberOrItsText) {
    struct Caso {
        QString licencia, club;
        QString listada, nombreClub;
        QString socio; // the member whose loft is stored, or empty
    };
    const Caso casos[] = {
        {u"0047"_s, u"0034"_s, u"47"_s, u"NORTE"_s, u"47"_s},
        {u"a47"_s, u"0034"_s, u"47"_s, u"NORTE"_s, u"47"_s},
        {u"A-47"_s, u"0034"_s, u"47"_s, u"NORTE"_s, u"47"_s},
        {u"B47"_s, u"0012"_s, u"B47"_s, u"PISTA"_s, u"B47"_s},
        {u"A47"_s, u"0099"_s, u"A47"_s, u" "_s, u"A47"_s},
    };
    // Stored from the list, then from the preview, which reads each record again.
    for (const bool previa : {false, true})
        for (const Caso& k : casos) {
            socios({u"0047"_s, u"B47"_s, u"A47"_s, u"47"_s});
            // Known starting values for each member, which the loop at the end expects unchanged
            // in those the line does not name.
            pal().execute(u"update socios set sordenada = 1, sabcisa = 2, shuso = '29'"_s);
            fichero({socio(k.licencia, k.club,
                           {{145, u"4398761.25"_s}, {155, u" 512345.5"_s}, {165, u"30"_s}})});
            const ListadoCoordenadas l = verCoordenadasSocios(pal(), ruta, Federacion);
            ASSERT_FALSE(l.error);
            ASSERT_EQ(l.filas.size(), 1);
            const FilaCoordenadasSocio& f = l.filas[0];
            // Column 0 is the row number, so the licence is at 1, the club's name at 3 and the
            // coordinates with their zone at 4 to 6.
            EXPECT_EQ(f.columnas(false).value(1), k.listada) << k.licencia.toStdString();
            EXPECT_EQ(f.columnas(false).value(3), k.nombreClub);
            // Ticked, the list shows a comma; the value stored is the same.
            EXPECT_EQ(f.columnas(true).mid(4, 3),
                      (QStringList{u"4398761,25"_s, u" 512345,5 "_s, u"30"_s}));
            // The padding of the file survives in the list: " 512345.5" has 9 characters in a
            // field of 10, from 155 to 164, and so shows one more blank at its end.
            EXPECT_EQ(f.columnas(false).mid(4, 3),
                      (QStringList{u"4398761.25"_s, u" 512345.5 "_s, u"30"_s}));
            // Opened with the comma ticked, so the store from this preview also shows that the
            // comma on display does not change the number written.
            const PreviaCoordenadas p = abrirCoordenadasSocios(pal(), ruta, Federacion, true);
            ASSERT_TRUE(p.filas);
            EXPECT_EQ(p.filas->leerFila(0), f.columnas(true));
            const ResultadoGrabar r = previa ? grabarCoordenadasSocios(pal(), *p.filas, Federacion)
                                             : grabarCoordenadasSocios(pal(), l.filas);
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
            EXPECT_EQ(r.grabados, k.socio.isEmpty() ? 0 : 1) << previa;
            // Looks at all four members, not only the one expected, to catch a line that writes to
            // more than one of them.
            for (const QString& s : {u"0047"_s, u"B47"_s, u"A47"_s, u"47"_s}) {
                const bool grabado = s == k.socio;
                EXPECT_EQ(numero(s, u"sordenada"_s), grabado ? 4398761.25 : 1)
                    << k.licencia.toStdString() << " " << s.toStdString();
                EXPECT_EQ(numero(s, u"sabcisa"_s), grabado ? 512345.5 : 2);
                EXPECT_EQ(campo(s, u"shuso"_s), grabado ? u"30"_s : u"29"_s);
            }
        }
}

// A bad line does not fail the store: ok() stays true, the line gives a notice and the others are
// written. Row 1 has no value at column 145, row 2 has 12X at column 155, and rows 3 and 4 both
// belong to member 49.
TEST_F(ListadosTest, ACoordinateThatIsNoNumberIsListedNamedAndNotStored) {
    socios({u"47"_s, u"48"_s, u"49"_s});
    fichero({socio(u"47"_s, u"0034"_s, {{155, u"512345"_s}}),
             socio(u"48"_s, u"0034"_s, {{145, u"4398761,5"_s}, {155, u"12X"_s}}),
             socio(u"49"_s, u"0034"_s, {{145, u"4398761,5"_s}, {155, u"512345"_s}}),
             socio(u"49"_s, u"0034"_s, {{145, u"4398762"_s}, {155, u"512346"_s}})});
    const ListadoCoordenadas l = verCoordenadasSocios(pal(), ruta, Federacion);
    ASSERT_EQ(l.filas.size(), 4);
    const ResultadoGrabar r = grabarCoordenadasSocios(pal(), l.filas);
    ASSERT_TRUE(r.ok());
    // The later line of a member stays.
    EXPECT_EQ(r.grabados, 2);
    // `grabados` counted the lines written, not the members: rows 3 and 4 make 2, though only the
    // values of row 4 remain in member 49.
    EXPECT_EQ(numero(u"49"_s, u"sordenada"_s), 4398762);
    // The value 512345 in row 1 was a good number, yet it is not stored either: a line goes in
    // with both coordinates or not at all.
    EXPECT_EQ(campo(u"47"_s, u"sabcisa"_s), u"<null>"_s);
    EXPECT_EQ(r.avisos.size(), 2);
    EXPECT_TRUE(r.avisos.value(0).startsWith(u"Fila 1, licencia 47"_s));
    EXPECT_TRUE(r.avisos.value(1).startsWith(u"Fila 2, licencia 48"_s));
}

// The last of two lines for one member wins, an empty number overwrites the old one, and a licence
// without a member is passed over without failing the store.
TEST_F(ListadosTest, RegistryNumbersGoToTheMembersByTheTrimmedLicence) {
    ruta = datos() + u"Registro260034.TIR"_s;
    clase = formatos::ClaseCenso::Registro;
    socios({u"47"_s, u"48"_s, u"50"_s});
    // The registry layout is 190 wide, with the number at column 126. The licence field has 10
    // characters, which "   47     " fills exactly with blanks on both sides.
    const auto linea = [](const QString& licencia, const QString& registro) {
        return enColumnas({{1, licencia}, {11, u"PEREZ"_s}, {41, u"12"_s}, {126, registro}}, 190);
    };
    fichero({linea(u"   47     "_s, u" R-1"_s), linea(u"48"_s, QString()), linea(u"50"_s, u"R-2"_s),
             linea(u"50"_s, u"R-3"_s), linea(u"99"_s, u"R-9"_s)});
    const ListadoRegistros l = verFicheroRegistros(ruta);
    ASSERT_EQ(l.filas.size(), 5);
    const QStringList c = l.filas[0].columnas();
    // The row number and the eleven cells of the record. The licence comes out trimmed, while the
    // name and the club keep their padding to 30 and 4 characters.
    ASSERT_EQ(c.size(), 12);
    EXPECT_EQ(c[0], u"1"_s);
    EXPECT_EQ(c[1], u"47"_s);
    EXPECT_EQ(c[2], u"PEREZ" + QString(25, u' '));
    EXPECT_EQ(c[3], u"12  "_s);
    const PreviaRegistros p = abrirFicheroRegistros(ruta);
    ASSERT_TRUE(p.filas);
    EXPECT_EQ(p.filas->leerFila(0), c);
    // Stored from the list, then from the preview, which reads each record again.
    for (const bool previa : {false, true}) {
        // Sets the numbers back to VIEJO, so the pass from the preview cannot succeed on what the
        // pass from the list left behind.
        socios({u"47"_s, u"48"_s, u"50"_s});
        const ResultadoGrabar r =
            previa ? fedimport::grabarRegistros(pal(), *p.filas) : grabarRegistros(pal(), l.filas);
        ASSERT_TRUE(r.ok());
        // Four lines find their member: 47, 48 and 50 twice. The fifth names 99, who is not in the
        // table, and is not counted.
        EXPECT_EQ(r.grabados, 4) << previa;
        EXPECT_EQ(campo(u"47"_s, u"registro"_s), u"R-1"_s);
        // The line of 48 has a blank number, and that blank replaces VIEJO; it is not taken as
        // "leave as it is".
        EXPECT_EQ(campo(u"48"_s, u"registro"_s), QString());
        EXPECT_EQ(campo(u"50"_s, u"registro"_s), u"R-3"_s);
    }
    // No member: nothing counted.
    fichero({linea(u"99"_s, u"R-9"_s)});
    EXPECT_EQ(grabarRegistros(pal(), verFicheroRegistros(ruta).filas).grabados, 0);
    // An empty file and a missing one list nothing and are named.
    ficherosprueba::escribir(ruta, {});
    const ListadoRegistros vacio = verFicheroRegistros(ruta);
    ASSERT_TRUE(vacio.error);
    EXPECT_TRUE(vacio.error->mensaje.contains(u"Registro260034.TIR"_s));
    EXPECT_TRUE(vacio.filas.isEmpty());
    const ListadoRegistros falta = verFicheroRegistros(datos() + u"NoEsta.TIR"_s);
    ASSERT_TRUE(falta.error);
    EXPECT_TRUE(falta.error->mensaje.contains(u"NoEsta.TIR"_s));
}

// The prefix is dropped from all three licences of a row, the member's, the second and the
// tandem's, by the kind of the club in that row. Under 0034, A47, B-12 and C13 become 47, 12 and
// 13; under 0012 they stay whole, dash included.
TEST_F(ListadosTest, TandemLicencesLoseTheirPrefixByTheRowsClubKind) {
    struct Caso {
        QString licencia, club, segunda, tanden, ta;
        QString nombreClub, socio, liccon2, slitanden, standen;
    };
    const Caso casos[] = {
        {u"A47"_s, u"0034"_s, u"B-12"_s, u"C13"_s, u"S"_s, u"NORTE"_s, u"47"_s, u"12"_s, u"13"_s,
         u"S"_s},
        {u"A-47"_s, u"0012"_s, u"B-12"_s, u"C13"_s, u"S"_s, u"PISTA"_s, u"A-47"_s, u"B-12"_s,
         u"C13"_s, u"S"_s},
        {u"47"_s, u"0034"_s, QString(), QString(), QString(), u"NORTE"_s, u"47"_s, QString(),
         QString(), QString()},
        {u"A47"_s, u"77  "_s, u"B12"_s, QString(), u"N"_s, u"SUR"_s, u"47"_s, u"12"_s, QString(),
         u"N"_s},
        {u"A47"_s, u"0099"_s, u"B12"_s, QString(), u"N"_s, u" "_s, u"A47"_s, u"B12"_s, QString(),
         u"N"_s},
    };
    // Stored from the list, then from the preview, which reads each record again.
    for (const bool previa : {false, true})
        for (const Caso& k : casos) {
            // The stripped and the unstripped spellings are all members, so each case finds a row
            // whichever way the licence is formed, and the check on `k.socio` shows which was
            // meant.
            socios({u"47"_s, u"A-47"_s, u"A47"_s});
            fichero({socio(k.licencia, k.club,
                           {{226, u"LOS DOS"_s}, {258, k.tanden}, {268, k.ta}, {350, k.segunda}})});
            const ListadoTanden l = verTanden(pal(), ruta);
            ASSERT_EQ(l.filas.size(), 1);
            const QStringList c = l.filas[0].columnas();
            ASSERT_EQ(c.size(), 9);
            EXPECT_EQ(c[4], k.nombreClub) << k.licencia.toStdString() << k.club.toStdString();
            // The club is listed with its padding, "77  ", although its name SUR was found through
            // the stored code "77".
            EXPECT_EQ(c[3], k.club.leftJustified(4));
            const PreviaTanden p = abrirTanden(pal(), ruta);
            ASSERT_TRUE(p.filas);
            EXPECT_EQ(p.filas->leerFila(0), c);
            const ResultadoGrabar r = previa ? grabarTanden(pal(), *p.filas, Federacion)
                                             : grabarTanden(pal(), l.filas, Federacion);
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(r.grabados, 1) << previa;
            EXPECT_EQ(campo(k.socio, u"liccon2"_s), k.liccon2) << k.licencia.toStdString();
            EXPECT_EQ(campo(k.socio, u"slitanden"_s), k.slitanden);
            // Where the file's columns are blank, the seeded L2, LT and T have to give way to
            // empty texts.
            EXPECT_EQ(campo(k.socio, u"standen"_s), k.standen);
            EXPECT_EQ(campo(k.socio, u"snotanden"_s), u"LOS DOS"_s);
        }
}

// The rows are built by hand, so the failure comes from the database and not from reading a file.
// Row 1 is good and goes first; row 2 breaks the store.
TEST_F(ListadosTest, AStoreThatTheDatabaseRefusesStoresNothingAndNamesTheRow) {
    socios({u"47"_s, u"48"_s});
    ruta = datos() + u"Registro260034.TIR"_s;
    // A registry number longer than its column: the second row.
    QList<FilaRegistro> filas(2);
    for (qsizetype i = 0; i < 2; ++i) {
        filas[i].numero = i + 1;
        // Cell 0 is the licence and cell 10 the registry number. The row number is kept apart in
        // `numero`, which counts from 1 and is what the error names.
        filas[i].celdas = QStringList(11, QString());
        filas[i].celdas[0] = QString::number(47 + i);
    }
    filas[0].celdas[10] = u"R-1"_s;
    filas[1].celdas[10] = QString(20, u'9');
    const ResultadoGrabar r = grabarRegistros(pal(), filas);
    ASSERT_FALSE(r.ok());
    EXPECT_TRUE(r.error.startsWith(u"Fila 2: "_s)) << r.error.toStdString();
    EXPECT_EQ(r.grabados, 0);
    // Row 1 was valid on its own, but the failure of row 2 undoes it: a store goes in whole or not
    // at all, and the count says 0.
    EXPECT_EQ(campo(u"47"_s, u"registro"_s), u"VIEJO"_s);
}

// ---- Pigeons

class ListadoPalomasTest : public ListadosTest {
protected:
    // The base runs first, because it opens the season the insert needs. Ring 24-555 is held by
    // 4455 in club 0034; the tests use it to see how a ring already stored is marked and left
    // alone.
    void SetUp() override {
        ListadosTest::SetUp();
        ruta = datos() + u"PALOMAS260034.TIR"_s;
        clase = formatos::ClaseCenso::Palomas;
        pal().execute(u"insert into paloma (panilla, psocio, pclub) values ('24-555', '4455', "
                      u"'0034')"_s);
    }
    // A census line by the census file's columns.
    static QString censo(const QString& anilla, const QString& licencia,
                         std::initializer_list<std::pair<int, QString>> mas = {}) {
        // A sound line with a default for each field the tests look at; `mas` overwrites single
        // columns, in the same way as in socio().
        QString l = enColumnas({{1, anilla},
                                {13, licencia},
                                {23, u"PEREZ"_s},
                                {53, u"0034"_s},
                                {57, u"1"_s},
                                {63, u"ROJO"_s},
                                {110, u"es"_s}},
                               176);
        for (const auto& [c, t] : mas)
            l.replace(c - 1, t.size(), t);
        return l;
    }
    // An empty club keeps the club each line names. The year is the season the young birds are
    // measured against.
    ListadoPalomas listar(bool pichones, const QString& club = QString()) {
        return verPalomasCambioClub(pal(), {ruta, club}, pichones, u"2024"_s);
    }
    // Joins the row number to the ring, as in "7:24-988", so a test sees that rows left out do not
    // renumber the ones that stay.
    static QStringList anillas(const ListadoPalomas& l) {
        QStringList r;
        for (const FilaPaloma& f : l.filas)
            r << f.columnas()[0] + u':' + f.anilla;
        return r;
    }
};

// A young bird is a ring whose part before the dash is the season's year: for 2024, 24-987 and
// 24-988 qualify, while 987-24 does not, its year being at the end.
TEST_F(ListadoPalomasTest, TheCensusListsAllOrTheSeasonsYoungBirdsWithTheirLineNumbers) {
    pal().execute(u"insert into paloma (panilla, psocio, pclub) values ('23-555', '4455', "
                  u"'0034')"_s);
    fichero({censo(u"24-987"_s, u"a47"_s), censo(u"23-0987"_s, u"47"_s),
             censo(u"987-24"_s, u"47"_s), censo(QString(), u"47"_s), censo(u"23-555"_s, u"47"_s),
             censo(u"05-1"_s, u"47"_s), censo(u"24-988"_s, u"47"_s, {{110, u"pt"_s}})});
    const ListadoPalomas todas = listar(false);
    ASSERT_FALSE(todas.error);
    EXPECT_EQ(anillas(todas), (QStringList{u"1:24-987"_s, u"2:23-0987"_s, u"3:987-24"_s, u"4:"_s,
                                           u"5:23-555"_s, u"6:05-1"_s, u"7:24-988"_s}));
    // Only 23-555 is both in the file and in the season.
    EXPECT_EQ(todas.repetidas, 1);
    const QStringList primera = todas.filas[0].columnas();
    // Licence and country come out in capitals, es turned into ESP. With no regional licence in
    // the line, the member's licence A47 takes its place, and the licences still missing show a
    // single blank.
    EXPECT_EQ(primera,
              (QStringList{u"1"_s, u"24-987"_s, u"A47"_s, u"PEREZ"_s, u"0034"_s, u"1"_s, u"ROJO"_s,
                           u"ESP"_s, QString(), u"A47"_s, u" "_s, u" "_s, u" "_s, u" "_s}));
    EXPECT_EQ(todas.filas[6].pais, u"PT"_s);
    // A line without a ring: a row without one.
    EXPECT_EQ(todas.filas[3].columnas().mid(1, 2), (QStringList{QString(), u"47"_s}));
    EXPECT_EQ(todas.filas[3].licnac, u" "_s);
    // The ring the season holds: marked, its owner shown, counted also
    // when the young birds leave it out.
    EXPECT_EQ(todas.filas[4].columnas().mid(12), (QStringList{u"*"_s, u"4455"_s}));
    const ListadoPalomas pichones = listar(true);
    EXPECT_EQ(anillas(pichones), (QStringList{u"1:24-987"_s, u"7:24-988"_s}));
    EXPECT_EQ(pichones.repetidas, 1);
    // Season 2005 takes 05 as 5.
    EXPECT_EQ(anillas(verPalomasCambioClub(pal(), {ruta, QString()}, true, u"2005"_s)),
              QStringList{u"6:05-1"_s});
}

// The club box 0012 overrides both 0034 and 0099, while an empty box keeps 0099. The regional,
// national and second licences at columns 134, 144 and 154 are put in capitals.
TEST_F(ListadoPalomasTest, TheClubBoxReplacesEveryClubAndTheLicencesFillIn) {
    fichero({censo(u"24-987"_s, u"47"_s, {{134, u"r12"_s}, {144, u"n13"_s}, {154, u"s14"_s}}),
             censo(u"24-988"_s, u"47"_s, {{53, u"0099"_s}})});
    const ListadoPalomas l = listar(false, u"0012"_s);
    ASSERT_EQ(l.filas.size(), 2);
    for (const FilaPaloma& f : l.filas)
        EXPECT_EQ(f.club, u"0012"_s);
    EXPECT_EQ(l.filas[0].columnas().mid(9, 3), (QStringList{u"R12"_s, u"N13"_s, u"S14"_s}));
    EXPECT_EQ(listar(false).filas[1].club, u"0099"_s);
    // An empty file lists nothing and is named.
    ficherosprueba::escribir(ruta, {});
    const ListadoPalomas vacio = listar(false);
    ASSERT_TRUE(vacio.error);
    EXPECT_TRUE(vacio.error->mensaje.contains(u"PALOMAS260034.TIR"_s));
    EXPECT_TRUE(vacio.filas.isEmpty());
}

// When a line has a regional licence, as R47 here, it replaces the member's own; otherwise 00047
// serves as both. A club box of blanks gives an empty club, not the 0034 of the file.
TEST_F(ListadoPalomasTest, TheOlderLayoutListsUnderTheRegionalLicence) {
    const auto antigua = [](const QString& anilla, const QString& pais, const QString& regional) {
        return enColumnas({{1, anilla},
                           {13, u"00047"_s},
                           {18, u"PEREZ"_s},
                           {48, u"0034"_s},
                           {52, u"Macho"_s},
                           {59, u"ROJO"_s},
                           {105, pais},
                           {118, u"CHIP12345"_s},
                           {129, regional},
                           {134, u"N1"_s}},
                          150);
    };
    clase = formatos::ClaseCenso::PalomasAntiguo;
    fichero({antigua(u"24-987"_s, u"ES"_s, QString()), antigua(u"24-988"_s, u"sp"_s, u"R47"_s),
             antigua(u"24-555"_s, u"e"_s, QString()), antigua(u"24-555"_s, u"esp"_s, QString()),
             antigua(u"24-989"_s, u"pt"_s, QString())});
    const ListadoPalomas l = verPalomasLicReg(pal(), {ruta, u"   "_s});
    ASSERT_EQ(l.filas.size(), 5);
    EXPECT_EQ(
        l.filas[0].columnas(),
        (QStringList{u"1"_s, u"24-987"_s, u"00047"_s, u"PEREZ"_s, QString(), u"Macho"_s, u"ROJO"_s,
                     u"ESP"_s, u"CHIP12345"_s, u"00047"_s, u"N1"_s, u" "_s, u" "_s, u" "_s}));
    EXPECT_EQ(l.filas[1].licencia, u"R47"_s);
    EXPECT_EQ(l.filas[1].licreg, u"R47"_s);
    QStringList paises;
    for (const FilaPaloma& f : l.filas)
        paises << f.pais;
    // ES, sp, e and esp all mean ESP; any other code here, pt, is only put in capitals.
    EXPECT_EQ(paises, (QStringList{u"ESP"_s, u"ESP"_s, u"ESP"_s, u"ESP"_s, u"PT"_s}));
    // Counts lines, not rings: 24-555 is held once and listed twice.
    EXPECT_EQ(l.repetidas, 2);
    EXPECT_EQ(l.filas[2].columnas().mid(12), (QStringList{u"*"_s, u"4455"_s}));
    EXPECT_EQ(l.filas[3].columnas().mid(12), (QStringList{u"*"_s, u"4455"_s}));
    // Stored under the regional licence.
    socios({u"R47"_s});
    const ResultadoGrabar r = grabarPalomas(pal(), l.filas, {});
    ASSERT_TRUE(r.ok());
    // R47 is the only member, so the four lines listed under 00047 are not stored.
    EXPECT_EQ(r.grabados, 1);
    EXPECT_EQ(paloma(u"24-988"_s, u"psocio"_s), u"R47"_s);
    EXPECT_EQ(paloma(u"24-988"_s, u"pclub"_s), QString());
}

// AnillaAno turns the parts round and keeps two digits of the year, so 987-24 and 987-2024 both
// give 24-987; AnoAnilla stores the ring as listed. Sex 1 is Hembra, while 2, 0 and Macho give
// Macho.
TEST_F(ListadoPalomasTest, TheStoreFormsRingSexAndLicencesAndAddsOnlyNewRingsOfMembers) {
    struct Caso {
        QString anilla;
        FormaAnilla forma;
        QString sexo, licencia, club, socio2;
        // What is stored: the ring, or empty for none.
        QString guardada, psexo, psocio, psocio2;
    };
    const auto aa = FormaAnilla::AnillaAno, ya = FormaAnilla::AnoAnilla;
    const Caso casos[] = {
        {u"987-24"_s, aa, u"1"_s, u"4567"_s, u"0034"_s, u" "_s, u"24-987"_s, u"Hembra"_s, u"4567"_s,
         QString()},
        {u"987-2024"_s, aa, u"2"_s, u"0004567"_s, u"0034"_s, u"b12"_s, u"24-987"_s, u"Macho"_s,
         u"4567"_s, u"12"_s},
        {u"987-24"_s, ya, u"0"_s, u"B4567"_s, u"0034"_s, QString(), u"987-24"_s, u"Macho"_s,
         u"4567"_s, QString()},
        {u"24-0987"_s, ya, u"Macho"_s, u"b-4567"_s, u"0034"_s, QString(), u"24-0987"_s, u"Macho"_s,
         u"4567"_s, QString()},
        {u"24-987"_s, ya, u"1"_s, u"B-4567"_s, u"0012"_s, QString(), u"24-987"_s, u"Hembra"_s,
         u"B-4567"_s, QString()},
        // A club the season lacks has no kind: the licence as listed.
        {u"24-987"_s, ya, u"1"_s, u"B-4567"_s, u"0099"_s, QString(), u"24-987"_s, u"Hembra"_s,
         u"B-4567"_s, QString()},
        // The owner is no member.
        {u"24-987"_s, ya, u"1"_s, u"9999"_s, u"0034"_s, QString(), QString(), QString(), QString(),
         QString()},
        // Held under another owner and club: left as it is.
        {u"24-555"_s, ya, u"1"_s, u"4567"_s, u"0012"_s, QString(), QString(), QString(), QString(),
         QString()},
    };
    for (const Caso& k : casos) {
        socios({u"4567"_s, u"B-4567"_s});
        // Several cases form the same ring 24-987. Left over from one case, it would count as
        // already held in the next and nothing would be stored.
        pal().execute(u"delete from paloma where panilla <> '24-555'"_s);
        FilaPaloma f;
        f.numero = 1;
        f.anilla = k.anilla;
        f.licencia = k.licencia;
        // The regional licence starts equal to the member's, so `plicreg` has to come out formed
        // in the same way as `psocio`.
        f.licreg = k.licencia;
        f.licnac = u" "_s;
        f.socio2 = k.socio2;
        f.club = k.club;
        f.sexo = k.sexo;
        f.socio = u"PEREZ"_s;
        f.pais = u"ESP"_s;
        const ResultadoGrabar r =
            grabarPalomas(pal(), {f}, {.forma = k.forma, .separadorFecha = u"-"_s});
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const std::string caso =
            QString(k.anilla + u' ' + k.licencia + u' ' + k.club).toStdString();
        EXPECT_EQ(r.grabados, k.guardada.isEmpty() ? 0 : 1) << caso;
        if (k.guardada.isEmpty())
            continue;
        EXPECT_EQ(paloma(k.guardada, u"psexo"_s), k.psexo) << caso;
        EXPECT_EQ(paloma(k.guardada, u"psocio"_s), k.psocio) << caso;
        EXPECT_EQ(paloma(k.guardada, u"plicreg"_s), k.psocio) << caso;
        EXPECT_EQ(paloma(k.guardada, u"psocio2"_s), k.psocio2) << caso;
        EXPECT_EQ(paloma(k.guardada, u"plicnac"_s), QString()) << caso;
        EXPECT_EQ(paloma(k.guardada, u"pclub"_s), k.club) << caso;
        // With no birth date given, the store writes a mask of blanks joined by the separator from
        // the options.
        EXPECT_EQ(paloma(k.guardada, u"pfechanac"_s), u"__-__-__"_s) << caso;
        EXPECT_EQ(paloma(k.guardada, u"ppadre"_s), QString()) << caso;
    }
    EXPECT_EQ(paloma(u"24-555"_s, u"pclub"_s), u"0034"_s);
    EXPECT_EQ(paloma(u"24-555"_s, u"psocio"_s), u"4455"_s);
}

// Of five lines two are stored: 987-24 under 47, the first to list it, and 988-24 under 48, since
// 99 is no member and does not take up the ring.
TEST_F(ListadoPalomasTest, ARingTwiceStoresTheFirstAndOneWithoutADashIsNamed) {
    socios({u"47"_s, u"48"_s});
    // A ring first listed under one who is no member is stored under the
    // member who lists it next.
    const std::pair<QString, QString> lineas[] = {{u"987-24"_s, u"47"_s},
                                                  {u"987-24"_s, u"48"_s},
                                                  {u"98724"_s, u"47"_s},
                                                  {u"988-24"_s, u"99"_s},
                                                  {u"988-24"_s, u"48"_s}};
    QList<FilaPaloma> filas;
    for (const auto& [anilla, licencia] : lineas) {
        FilaPaloma& f = filas.emplace_back();
        // The row is already in the list when its size is read, so the numbers run from 1.
        f.numero = filas.size();
        f.anilla = anilla;
        f.licencia = licencia;
        f.club = u"0034"_s;
    }
    const ResultadoGrabar r = grabarPalomas(pal(), filas, {.forma = FormaAnilla::AnillaAno});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.grabados, 2);
    EXPECT_EQ(paloma(u"24-987"_s, u"psocio"_s), u"47"_s);
    EXPECT_EQ(paloma(u"24-988"_s, u"psocio"_s), u"48"_s);
    // Only the ring without a dash earns a notice; the repeated ring and the owner who is no
    // member are passed over in silence.
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].startsWith(u"Fila 3, anilla 98724"_s)) << r.avisos[0].toStdString();
    // The two new rings and 24-555 from SetUp.
    EXPECT_EQ(palomas(), 3);
}

} // namespace
