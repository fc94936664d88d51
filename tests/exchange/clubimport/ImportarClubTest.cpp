/*
 * Checks how the club import previews its files and how it stores registration numbers. The tests
 * write small files under the test data folder, pass the path to a preview function, and compare
 * the rows, the notices, the stamp and the flag that offers saving. The previews need no database;
 * the registration tests also open a season, save into it and read the members back. The row
 * builders put each value at a 1-based column, so a reader that looks one column off gives a wrong
 * cell.
 */
#include "exchange/clubimport/ImportarClub.h"

#include "exchange/common/Regional.h"
#include "exchange/formatos/LecturaCenso.h"
#include "platform/db/Reader.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Temporada.h"

#include <QFileInfo>

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace clubimport;
using ficherosprueba::enColumnas;
using ficherosprueba::escribir;

namespace {

// Five characters, while the stamp field of the rows below is six wide, 128 to 133 in a pigeon
// row. The blank that fills the field has to be dropped before a stamp read from a file can equal
// this value.
const QString kVersion = u"3.1.7"_s;

class ImportarClubTest : public testenv::ProgramTest {
protected:
    // A plain join of two strings, so datos() has to end in a separator for the file to land
    // inside the folder.
    QString ruta(const QString& nombre) { return datos() + nombre; }
    // Gives the path back after writing, so a test can build a file and read it in one expression.
    // Calling it again with the same name puts new contents behind the same path.
    QString fichero(const QString& nombre, const QStringList& lineas) {
        escribir(ruta(nombre), lineas);
        return ruta(nombre);
    }
    static QString cabecera(formatos::ClaseCenso c) { return formatos::cabeceraDe(c); }
    // Takes one column down all the rows, which checks the values and the order of the rows in a
    // single comparison. A row too short for the column gives an empty string, not an access out
    // of range.
    static QStringList textos(const Vista& v, int columna) {
        QStringList r;
        for (const Fila& f : v.filas)
            r << f.columnas.value(columna);
        return r;
    }
};

TEST(ClubImportComa, SeparadorSegunLaCasilla) {
    struct Caso {
        bool marcada;
        QString entra, sale;
    };
    // With the box ticked the first point alone turns into a comma, so "1.234.5" gives "1,234.5".
    // Unticked goes the other way, "12,50" to "12.50". Text that is already in the wanted form, or
    // has no separator, comes back unchanged.
    const Caso casos[] = {{true, u"12.50"_s, u"12,50"_s},  {true, u"1.234.5"_s, u"1,234.5"_s},
                          {true, u"12,50"_s, u"12,50"_s},  {false, u"12,50"_s, u"12.50"_s},
                          {false, u"12.50"_s, u"12.50"_s}, {true, u"125"_s, u"125"_s},
                          {false, u"125"_s, u"125"_s}};
    for (const Caso& c : casos)
        EXPECT_EQ(intercambio::coma(c.entra, c.marcada), c.sale) << c.entra.toStdString();
}

// The same name can choose differently by gesture: PALOMAS23T.TXT is refused on a double click but
// listed on Enter. claseGrabar is not told the gesture and can differ from the listed class:
// REGISTRO23T.BAK lists as Ninguna and still gives Registro for saving.
TEST(ClubImportClase, NombresEnElOrdenDeLaTabla) {
    struct Caso {
        QString nombre;
        bool dobleClic;
        Clase clase;
        bool enSeguida, noValido;
        QString club;
        Clase grabar;
    };
    // The club is cut from the name by position, whatever characters stand there. From offset 9,
    // PALOMAS23T.TIR gives "T.TI" and palomas230012.TIR gives "0012"; SOCIOS23T.TIR is cut from
    // offset 8 and also gives "T.TI". The Club, Registro and PlanVuelo cases expect no club.
    const Caso casos[] = {
        {u"PALOMAS23T.TIR"_s, true, Clase::Palomas, true, false, u"T.TI"_s, Clase::Palomas},
        {u"PALOMAS23T.TIR"_s, false, Clase::Palomas, false, false, u"T.TI"_s, Clase::Palomas},
        {u"PALOMAS23T.TXT"_s, true, Clase::Ninguna, false, true, {}, Clase::Palomas},
        {u"PALOMAS23T.TXT"_s, false, Clase::Palomas, false, false, u"T.TX"_s, Clase::Palomas},
        {u"palomas230012.TIR"_s, false, Clase::Palomas, false, false, u"0012"_s, Clase::Palomas},
        {u"CENSOS23T.csv"_s, true, Clase::PalomasCsv, true, false, u".csv"_s, Clase::Palomas},
        {u"CENSOS23T.csv"_s, false, Clase::PalomasCsv, false, false, u".csv"_s, Clase::Palomas},
        {u"AClubT.TIR"_s, true, Clase::Club, true, false, {}, Clase::Ninguna},
        {u"AClubT.tir"_s, false, Clase::Club, true, false, {}, Clase::Ninguna},
        {u"AClubT.BAK"_s, true, Clase::Ninguna, false, false, {}, Clase::Ninguna},
        {u"SOCIOS23T.TIR"_s, true, Clase::Socios, false, false, u"T.TI"_s, Clase::Socios},
        {u"Tanden23T.TIR"_s, true, Clase::Tanden, false, false, u"T.TI"_s, Clase::Tanden},
        {u"Registro23T.TIR"_s, true, Clase::Registro, false, false, {}, Clase::Registro},
        {u"REGISTRO23T.TIR"_s, false, Clase::Registro, false, false, {}, Clase::Registro},
        {u"REGISTRO23T.BAK"_s, true, Clase::Ninguna, false, false, {}, Clase::Registro},
        {u"VCONCTodo2025.Tir"_s, true, Clase::PlanVuelo, false, false, {}, Clase::PlanVuelo},
        {u"ACONC2600150015.TIR"_s, true, Clase::Concurso, false, false, u"0015"_s, Clase::Concurso},
        {u"Palclub.Tir"_s, true, Clase::PalClub, false, false, {}, Clase::PalClub},
        {u"DATCONC.TIR"_s, false, Clase::DatConc, false, false, {}, Clase::DatConc},
        {u"NOTAS.TIR"_s, true, Clase::Ninguna, false, false, {}, Clase::Ninguna},
    };
    for (const Caso& c : casos) {
        // Several names come twice in the table, so the trace needs the gesture as well to tell
        // which case failed.
        SCOPED_TRACE(c.nombre.toStdString() + (c.dobleClic ? " doble clic" : " Enter"));
        const Eleccion e = elegir(c.nombre, c.dobleClic);
        EXPECT_EQ(e.clase, c.clase);
        EXPECT_EQ(e.enSeguida, c.enSeguida);
        EXPECT_EQ(e.noValido, c.noValido);
        EXPECT_EQ(e.club, c.club);
        EXPECT_EQ(claseGrabar(c.nombre), c.grabar);
    }
}

// Leaving out the licences leaves their fields blank, which lets a test see what the preview shows
// in their place. The other values are the same in every row, so rows differ by ring, country and
// stamp.
QString paloma(const QString& anilla, const QString& pais, const QString& sello,
               const QString& licreg = {}, const QString& licnac = {}) {
    return enColumnas({{1, anilla},
                       {13, u"1234"_s},
                       {23, u"PEREZ"_s},
                       {53, u"0012"_s},
                       {57, u"MACHO"_s},
                       {63, u"AZUL"_s},
                       {110, pais},
                       {113, u"CHIP1"_s},
                       {128, sello},
                       {134, licreg},
                       {144, licnac}},
                      176);
}

TEST_F(ImportarClubTest, PalomasEnOrdenConPaisYLicencias) {
    int ultimo = 0, total = 0;
    const Vista v = verPalomas(
        fichero(u"PALOMAS23T.TIR"_s,
                {cabecera(formatos::ClaseCenso::Palomas),
                 paloma(u"ESP-1"_s, u"es"_s, kVersion, u"R1"_s, u"N1"_s),
                 paloma(u"ESP-2"_s, u"Sp"_s, kVersion), paloma(u"ESP-3"_s, u"E "_s, kVersion),
                 paloma(u"ESP-4"_s, u"pt"_s, kVersion)}),
        kVersion, [&](qsizetype h, qsizetype t) {
            ultimo = int(h);
            total = int(t);
        });
    ASSERT_EQ(v.filas.size(), 4);
    EXPECT_EQ(textos(v, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    // Three country codes, "es", "Sp" and "E ", come out as ESP, while "pt" is merely put in
    // capitals.
    EXPECT_EQ(textos(v, 7), (QStringList{u"ESP"_s, u"ESP"_s, u"ESP"_s, u"PT"_s}));
    // A blank licence at 134 is replaced by the value from column 13, here "1234", and a blank one
    // at 144 by a single space. The first row has both and keeps them.
    EXPECT_EQ(textos(v, 9), (QStringList{u"R1"_s, u"1234"_s, u"1234"_s, u"1234"_s}));
    EXPECT_EQ(textos(v, 10), (QStringList{u"N1"_s, u" "_s, u" "_s, u" "_s}));
    EXPECT_EQ(v.filas[0].columnas.mid(1, 5),
              (QStringList{u"ESP-1"_s, u"1234"_s, u"PEREZ"_s, u"0012"_s, u"MACHO"_s}));
    EXPECT_EQ(v.sello, kVersion);
    EXPECT_TRUE(v.grabar);
    EXPECT_TRUE(v.avisos.isEmpty());
    // Progress counts lines and not pigeons: the caption and four rows make 5, and the last report
    // reaches the total.
    EXPECT_EQ(ultimo, 5);
    EXPECT_EQ(total, 5);
}

// The stamp of the last row decides. The middle row matches the program, but the last one says
// 3.0.9, so saving is not offered. The three rows stay listed beside the notice.
TEST_F(ImportarClubTest, PalomasConOtroSelloEnLaUltimaGuardanLasFilas) {
    const Vista v = verPalomas(
        fichero(u"PALOMAS23T.TIR"_s,
                {cabecera(formatos::ClaseCenso::Palomas), paloma(u"A"_s, u"ES"_s, u"3.0.0"_s),
                 paloma(u"B"_s, u"ES"_s, kVersion), paloma(u"C"_s, u"ES"_s, u"3.0.9"_s)}),
        kVersion);
    EXPECT_EQ(v.filas.size(), 3);
    EXPECT_EQ(v.sello, u"3.0.9"_s);
    EXPECT_FALSE(v.grabar);
    EXPECT_EQ(v.avisos, QStringList{QString::fromUtf16(kPalomasIncompatible)});
}

// A path with no file and a file with no lines end alike: no rows, no offer to save, and one
// notice with the name of the file in it.
TEST_F(ImportarClubTest, FicherosQueNoSePuedenLeerOVacios) {
    const QString vacio = fichero(u"PALOMAS23T.TIR"_s, {});
    for (const QString& r : {ruta(u"NOESTA.TIR"_s), vacio}) {
        const Vista v = verPalomas(r, kVersion);
        EXPECT_TRUE(v.filas.isEmpty());
        EXPECT_FALSE(v.grabar);
        // This has to stop the test on failure, since the next line indexes the first notice.
        ASSERT_EQ(v.avisos.size(), 1);
        EXPECT_TRUE(v.avisos[0].contains(QFileInfo(r).fileName())) << v.avisos[0].toStdString();
    }
    const Vista r = verRegistros(vacio);
    EXPECT_FALSE(r.grabar);
    EXPECT_TRUE(r.avisos[0].startsWith(QString::fromUtf16(kVacio)));
}

// The column of the stamp is a parameter because the earlier layout has it at 314, twenty places
// further left. At 334 it fills 334 to 339 and ends right before the date at 340.
QString socio(const QString& licencia, const QString& sello, int columna = 334) {
    return enColumnas({{1, licencia},
                       {11, u"GARCIA"_s},
                       {41, u"0012"_s},
                       {145, u"4612345.50"_s},
                       {155, u"512345,25"_s},
                       {165, u"30"_s},
                       {326, u"M"_s},
                       {columna, sello},
                       {340, u"01/02/1970"_s}},
                      475);
}

// A file with nothing but its caption has no stamp to compare and earns two notices, the empty one
// before the incompatible one. The lists are compared whole, so that order is part of the rule.
TEST_F(ImportarClubTest, SociosSoloCabeceraYSelloCorto) {
    const Vista vacio = verSocios(fichero(u"SOCIOS23T.TIR"_s, {u"licconc"_s}), kVersion);
    EXPECT_TRUE(vacio.filas.isEmpty());
    EXPECT_FALSE(vacio.grabar);
    EXPECT_EQ(vacio.avisos,
              (QStringList{QString::fromUtf16(kVacio), QString::fromUtf16(kSociosIncompatible)}));

    // A five-character version is written with a blank after it.
    const Vista v = verSocios(fichero(u"SOCIOS23T.TIR"_s, {cabecera(formatos::ClaseCenso::Socios),
                                                           socio(u" 77"_s, kVersion + u' ')}),
                              kVersion);
    ASSERT_EQ(v.filas.size(), 1);
    EXPECT_TRUE(v.grabar);
    EXPECT_FALSE(v.antigua);
    EXPECT_TRUE(v.avisos.isEmpty());
    EXPECT_EQ(v.sello, kVersion);
    const QStringList& f = v.filas[0].columnas;
    EXPECT_EQ(f.value(1), u"77"_s);
    // Coordinates keep their decimal sign and their field width of ten: "4612345.50" fills it, and
    // "512345,25" carries one blank. The licence is trimmed, from " 77" to "77".
    EXPECT_EQ(f.value(10), u"4612345.50"_s);
    EXPECT_EQ(f.value(11), u"512345,25 "_s); // as written
    EXPECT_EQ(f.value(7), u"01/02/1970"_s);
    EXPECT_EQ(f.size(), 15);
}

// A stamp found at 314 marks the earlier layout. Saving is still offered and no notice is given,
// so a caller has to look at antigua to know which layout it holds.
TEST_F(ImportarClubTest, SociosDelFormatoAnteriorOfrecenGrabar) {
    const Vista v = verSocios(
        fichero(u"SOCIOS23T.TIR"_s, {u"licconc"_s, socio(u"77"_s, kVersion, 314)}), kVersion);
    EXPECT_TRUE(v.antigua);
    EXPECT_TRUE(v.grabar);
    EXPECT_TRUE(v.avisos.isEmpty());
}

TEST_F(ImportarClubTest, TandenPorSusColumnas) {
    const Vista v = verTanden(fichero(u"Tanden23T.TIR"_s, {cabecera(formatos::ClaseCenso::Tanden),
                                                           enColumnas({{1, u"123"_s},
                                                                       {16, u"LOPEZ"_s},
                                                                       {46, u"0012"_s},
                                                                       {50, u"T1"_s},
                                                                       {52, u"PAREJA"_s},
                                                                       {82, u"456"_s},
                                                                       {92, kVersion}},
                                                                      110)}),
                              kVersion);
    ASSERT_EQ(v.filas.size(), 1);
    // The list number comes first, then the six fields without their padding. The stamp is not
    // among the columns, and the eighth cell stays empty.
    EXPECT_EQ(v.filas[0].columnas, (QStringList{u"1"_s, u"123"_s, u"LOPEZ"_s, u"0012"_s, u"T1"_s,
                                                u"PAREJA"_s, u"456"_s, QString()}));
    EXPECT_TRUE(v.grabar);
}

TEST_F(ImportarClubTest, CensoCsvPorSusCampos) {
    const Vista v = verPalomasCsv(
        fichero(u"CENSOS23T.csv"_s,
                {cabecera(formatos::ClaseCenso::PalomasCsv),
                 u"ESP-9 ;es ;1234;0012;M;AZUL;PEREZ;2023"_s.leftJustified(120), u"*****"_s}));
    ASSERT_EQ(v.filas.size(), 1);
    // The fields are reordered for the list: the ring is first in the file and third in the row,
    // and the country moves from second to eighth, with "es " shown as ESP. The line of asterisks
    // makes no row.
    EXPECT_EQ(v.filas[0].columnas,
              (QStringList{u"1"_s, u"1234"_s, u"ESP-9"_s, u"PEREZ"_s, u"0012"_s, u"M"_s, u"AZUL"_s,
                           u"ESP"_s, QString()}));
    EXPECT_TRUE(v.grabar);
}

// A race file's pigeon row: the ring at 23, the time from 35 and the later
// fields `k` columns left in the earlier layout.
QString filaCarrera(const QString& anilla, int k) {
    // With k at 3 the time has eight characters, 35 to 42, and the next field starts at 43. With k
    // at 0 it has eleven, 35 to 45, and the next starts at 46.
    return enColumnas({{1, u" D"_s},
                       {9, u"lic1"_s},
                       {19, u"0015"_s},
                       {23, anilla},
                       {35, k ? u"10:11:12"_s : u"10:11:12,34"_s},
                       {46 - k, u"1"_s},
                       {49 - k, u"+001"_s},
                       {57 - k, u"0123456"_s},
                       {64 - k, u"01:02:03"_s},
                       {72 - k, u"1234,5678"_s},
                       {116 - k, u"ROSSOR"_s},
                       {126 - k, u"RUIZ"_s},
                       {166 - k, u"REG1"_s},
                       {176 - k, u"NAC1"_s},
                       {239 - k, u"DNI1"_s}},
                      260);
}

TEST_F(ImportarClubTest, ConcursoEnAmbosFormatosOrdenadoPorAnilla) {
    for (const QString& marca : {u"Comprobacio"_s, u"Hora"_s}) {
        SCOPED_TRACE(marca.toStdString());
        // The mark in the pigeon caption tells the reader which layout follows, so k has to agree
        // with it; otherwise the fields after the time would be read three places off.
        const int k = marca == u"Comprobacio"_s ? 0 : 3;
        ficherosprueba::Carrera c;
        c.marcaFilas = marca;
        QStringList l = ficherosprueba::lineasCarrera(c);
        // The rings go in out of order, each at the index filasCarrera gives for the lines so far,
        // so a sorted list can't be the file's own order.
        for (const QString& a : {u"E5"_s, u"E3"_s, u"E1"_s, u"E4"_s, u"E2"_s})
            l.insert(ficherosprueba::filasCarrera(l), filaCarrera(a, k));
        const VistaConcurso v =
            verConcurso(fichero(u"ACONC2600150015.TIR"_s, l), u"ACONC2600150015.TIR"_s);
        EXPECT_EQ(v.dcomp, marca);
        QStringList anillas;
        // Rings keep their field width of twelve, 23 to 34, so the expected ones are padded to
        // match.
        for (const char* a : {"E1", "E2", "E3", "E4", "E5"})
            anillas << QString::fromLatin1(a).leftJustified(12);
        EXPECT_EQ(textos(v, 0), anillas);
        const QStringList& f = v.filas[0].columnas;
        EXPECT_EQ(f.value(1), u"LIC1"_s);
        EXPECT_EQ(f.value(2), u"RUIZ"_s);
        EXPECT_EQ(f.value(4), k ? u"10:11:12"_s : u"10:11:12,34"_s);
        EXPECT_EQ(f.value(5), u"1"_s);
        EXPECT_EQ(f.value(7), u"+001"_s);
        EXPECT_EQ(f.value(10), u"1234,5678"_s);
        EXPECT_EQ(f.value(13), u"DNI1"_s);
        ASSERT_TRUE(v.cabecera);
        EXPECT_EQ(v.cabecera->codigo, u"T26001"_s);
        EXPECT_EQ(v.cabecera->club, u"0015"_s);
        EXPECT_EQ(v.cabecera->version, u"3.1.7"_s);
        EXPECT_TRUE(v.grabar);
    }
}

// A race with a blank code is read without a notice but can't be saved. A file without a pigeon
// caption gives no rows and one notice that names it.
TEST_F(ImportarClubTest, ConcursoSinCodigoOSinLineaD) {
    ficherosprueba::Carrera c;
    c.codigo = u"      "_s;
    const VistaConcurso v = verConcurso(
        fichero(u"ACONC26001.TIR"_s, ficherosprueba::lineasCarrera(c)), u"ACONC26001.TIR"_s);
    EXPECT_FALSE(v.grabar);
    EXPECT_TRUE(v.avisos.isEmpty());

    const VistaConcurso sin =
        verConcurso(fichero(u"ACONC26002.TIR"_s, {u"*C"_s, u" C123"_s}), u"ACONC26002.TIR"_s);
    EXPECT_TRUE(sin.filas.isEmpty());
    EXPECT_FALSE(sin.grabar);
    ASSERT_EQ(sin.avisos.size(), 1);
    EXPECT_TRUE(sin.avisos[0].contains(u"ACONC26002.TIR"_s));
}

// The window's list reads each row from the file as it shows it: the same
// rows in ring order as the rows listed at once, and a file cut short under
// the list leaves its rows blank instead of failing.
TEST_F(ImportarClubTest, LasFilasDeUnConcursoSeLeenDelFicheroAlMostrarlas) {
    QStringList l = ficherosprueba::lineasCarrera({});
    for (const QString& a : {u"E3"_s, u"E1"_s, u"E2"_s})
        l.insert(ficherosprueba::filasCarrera(l), filaCarrera(a, 0));
    const QString r = fichero(u"ACONC2600150015.TIR"_s, l);
    // verConcurso fills filas at once and serves as the reference, cell by cell. abrirConcurso
    // leaves filas empty and gives a model over the same file.
    const VistaConcurso todas = verConcurso(r, u"ACONC2600150015.TIR"_s);
    const VistaConcurso v = abrirConcurso(r, u"ACONC2600150015.TIR"_s);
    EXPECT_TRUE(v.filas.isEmpty());
    ASSERT_TRUE(v.modelo);
    const formatos::FilasConcurso& m = *v.modelo;
    ASSERT_EQ(m.rowCount(), 3);
    ASSERT_EQ(m.columnCount(), formatos::FilasConcurso::kColumnas);
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < m.columnCount(); ++c)
            EXPECT_EQ(m.data(m.index(i, c)).toString(), todas.filas[i].columnas.value(c))
                << i << ' ' << c;
    }
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), u"E1"_s.leftJustified(12));

    // A file bigger than what is read at once, cut after it was listed.
    QStringList grande = ficherosprueba::lineasCarrera({});
    for (int i = 0; i < 5000; ++i)
        grande.insert(ficherosprueba::filasCarrera(grande),
                      filaCarrera(u"E%1"_s.arg(i, 4, 10, QChar(u'0')), 0));
    const QString rg = fichero(u"ACONC2600250015.TIR"_s, grande);
    const VistaConcurso g = abrirConcurso(rg, u"ACONC2600250015.TIR"_s);
    ASSERT_TRUE(g.modelo);
    ASSERT_EQ(g.modelo->rowCount(), 5000);
    QFile f(rg);
    // The cut comes after the 5000 rows were counted. Ten bytes can't hold the first row any more,
    // so both fila and data have to cope with a read that fails.
    ASSERT_TRUE(f.resize(10));
    EXPECT_TRUE(g.modelo->fila(0).isEmpty());
    EXPECT_TRUE(g.modelo->data(g.modelo->index(0, 1)).toString().isEmpty());
}

// The date at 64 is fixed and has dashes, while the one at 74 is a parameter, so a test can see
// which of the two the preview rewrites.
QString carreraPlan(const QString& codigo, const QString& suelta, const QString& ordenada) {
    return enColumnas({{1, u" C"_s},
                       {3, codigo},
                       {9, u"GRAN PREMIO"_s},
                       {39, u"SORIA"_s},
                       {64, u"11-05-2025"_s},
                       {74, suelta},
                       {84, ordenada},
                       {94, u"512345"_s},
                       {128, u"N"_s},
                       {129, u"A"_s},
                       {137, u"2025"_s}},
                      151);
}

TEST_F(ImportarClubTest, PlanDeVueloFechaCoordenadasYAno) {
    const QString r =
        fichero(u"VCONCTodo2025.Tir"_s,
                {u"*Cabecera"_s, carreraPlan(u"V1"_s, u"12.05.2025"_s, u"4612345.5"_s),
                 carreraPlan(u"V2"_s, u"13/05/2025"_s, u"4612345"_s), u"*19/12/2025"_s});
    const Vista v = verPlanVuelo(r, u"/"_s, {});
    ASSERT_EQ(v.filas.size(), 2);
    // The stamp of a plan is the year at 137. The date from 74 takes the given separator and the
    // one from 64 stays as written. The ordinate keeps ten characters: one blank after
    // "4612345.5", three after "4612345".
    EXPECT_EQ(v.sello, u"2025"_s);
    EXPECT_EQ(textos(v, 4), (QStringList{u"12/05/2025"_s, u"13/05/2025"_s}));
    EXPECT_EQ(textos(v, 3), (QStringList{u"11-05-2025"_s, u"11-05-2025"_s}));
    EXPECT_EQ(textos(v, 8), (QStringList{u"4612345.5 "_s, u"4612345   "_s}));
    EXPECT_EQ(textos(v, 7), (QStringList{QString(), QString()}));
    EXPECT_TRUE(v.grabar);

    // The callback changes the decimal sign and the cell keeps its width. The empty callback in
    // the call above stands for no conversion.
    const Vista c =
        verPlanVuelo(r, u"/"_s, [](const QString& t) { return intercambio::coma(t, true); });
    EXPECT_EQ(textos(c, 8), (QStringList{u"4612345,5 "_s, u"4612345   "_s}));

    // The caption and the dated end line hold no race between them, so saving is not offered.
    const Vista solo =
        verPlanVuelo(fichero(u"VCONCZ2025.Tir"_s, {u"*Cabecera"_s, u"*19/12/2025"_s}), u"/"_s, {});
    EXPECT_TRUE(solo.filas.isEmpty());
    EXPECT_FALSE(solo.grabar);
}

QString registro(const QString& licencia, const QString& reg) {
    return enColumnas({{1, licencia},
                       {11, u"GARCIA"_s},
                       {41, u"0012"_s},
                       {45, u"RC-1"_s},
                       {104, u"4612345.50"_s},
                       {126, reg}},
                      190);
}

class ClubImportRegistro : public ImportarClubTest {
protected:
    // The three members start with the registration VIEJO, so one that saving leaves alone can be
    // told from one it rewrites or clears.
    void SetUp() override {
        abrirTemporada(state(), datos());
        for (const char* l : {"123", "200", "300"})
            state().dbPal.execute(u"insert into socios (slicencia, snombre, registro) values "
                                  u"(?, 'X', 'VIEJO')"_s,
                                  {QString::fromLatin1(l)});
    }
    // The "?" stands for no such member and keeps that apart from a member whose registration was
    // cleared.
    QString registroDe(const QString& licencia) {
        db::Reader r =
            state().dbPal.read(u"select registro from socios where slicencia = ?"_s, {licencia});
        return r.next() ? r.text(u"registro"_s) : u"?"_s;
    }
};

// Of the two lines for 123 the later one, R-2, wins. The blank registration of 200 clears the
// stored one, and 300 is not in the file and keeps VIEJO.
TEST_F(ClubImportRegistro, VistaYGrabacion) {
    const Vista v = verRegistros(
        fichero(u"Registro23T.TIR"_s,
                {cabecera(formatos::ClaseCenso::Registro), registro(u" 123 "_s, u"R-1"_s),
                 registro(u"999"_s, u"R-9"_s), registro(u"200"_s, u""_s),
                 registro(u"888"_s, u"R-8"_s), registro(u"123"_s, u"R-2"_s)}));
    ASSERT_EQ(v.filas.size(), 5);
    EXPECT_EQ(textos(v, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    EXPECT_EQ(v.filas[0].columnas.value(1), u"123"_s);
    EXPECT_EQ(v.filas[0].columnas.value(2), u"GARCIA"_s.leftJustified(30));
    EXPECT_EQ(v.filas[0].columnas.value(11), u"R-1"_s.leftJustified(15));
    EXPECT_TRUE(v.grabar);

    QList<QStringList> filas;
    for (const Fila& f : v.filas)
        filas << f.columnas;
    // The listed rows, then the preview's, read again from the file's records.
    const Vista previa = abrirRegistros(datos() + u"Registro23T.TIR"_s);
    ASSERT_TRUE(previa.modelo);
    for (const bool dePrevia : {false, true}) {
        // Puts the old value back before each pass; without it the second pass could succeed on
        // what the first one wrote.
        state().dbPal.execute(u"update socios set registro = 'VIEJO'"_s);
        const Grabacion g = dePrevia ? grabarRegistros(state().dbPal, *previa.modelo)
                                     : grabarRegistros(state().dbPal, registrosDeFilas(filas));
        EXPECT_TRUE(g.error.isEmpty());
        EXPECT_EQ(g.socios, 3) << dePrevia; // both lines of 123 count; 999 and 888 are nobody's
        EXPECT_EQ(registroDe(u"123"_s), u"R-2"_s);
        EXPECT_EQ(registroDe(u"200"_s), QString());
        EXPECT_EQ(registroDe(u"300"_s), u"VIEJO"_s);
    }
}

// Member 123 is updated before the trigger stops the update of 300. The error names 300, the count
// is 0 and 123 is back at VIEJO, so the whole list is stored or none of it.
TEST_F(ClubImportRegistro, UnaTemporadaQueNoSePuedeEscribirNoGuardaNada) {
    testenv::otraCopia(state().dbPal.path(),
                       "create trigger bloqueo before update on socios when old.slicencia = '300' "
                       "begin select raise(abort, 'bloqueado'); end");
    const Grabacion g =
        grabarRegistros(state().dbPal, {{u"123"_s, u"R-1"_s}, {u"300"_s, u"R-3"_s}});
    EXPECT_TRUE(g.error.contains(u"300"_s)) << g.error.toStdString();
    EXPECT_EQ(g.socios, 0);
    EXPECT_EQ(registroDe(u"123"_s), u"VIEJO"_s);
}

} // namespace
