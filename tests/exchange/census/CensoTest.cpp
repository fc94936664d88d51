#include "exchange/census/Censo.h"
#include "exchange/formatos/LecturaCenso.h"

#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using census::Censo;
using census::FilaCenso;
using libros::Celdas;

namespace {

// A census sheet: the header and `lineas` pigeon lines from row 26, each
// {B, C, D, E, F, G}.
Celdas hojaCenso(const QVariant& f24, const QList<QVariantList>& lineas) {
    Celdas c{{u"J16"_s, 2024.0},      {u"D17"_s, u" Ana Ruiz "_s},   {u"I17"_s, u"123X"_s},
             {u"K17"_s, u" 4711 "_s}, {u"E21"_s, u"Mayor"_s},        {u"K21"_s, 5.0},
             {u"D22"_s, u"Cuenca"_s}, {u"F23"_s, u"28001 Madrid"_s}, {u"K23"_s, u"01/03/2024"_s}};
    if (f24.isValid())
        c.append({u"F24"_s, f24});
    for (int i = 0; i < lineas.size(); ++i) {
        const QString r = QString::number(26 + i);
        const QStringList cols{u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s};
        for (int k = 0; k < cols.size() && k < lineas[i].size(); ++k) {
            if (lineas[i][k].isValid() && !lineas[i][k].toString().isEmpty())
                c.append({cols[k] + r, lineas[i][k]});
        }
    }
    return c;
}

QVariantList linea(int b, const QVariant& numero, const QString& sexo = u"M"_s) {
    return {double(b), u"España"_s, numero, 2024.0, sexo, u"Azul"_s};
}

class CensoNacionalTest : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    sheet::Workbook libro(const Celdas& c, const QString& hoja = u"censo"_s) {
        libros::escribirLibro(datos() + u"censo.xlsx"_s, c, hoja);
        return sheet::Workbook::open(datos() + u"censo.xlsx"_s);
    }
    Censo leer(const Celdas& c, bool anoAnilla = true) {
        return census::LeerCensoExcel(libro(c), anoAnilla);
    }
    void socio(const QString& lic, const QString& nombre = u"ANA"_s,
               const QString& club = u"0012"_s) {
        pal().execute(u"insert into socios (slicencia, snombre, sclub) values (?, ?, ?)"_s,
                      {lic, nombre, club});
    }
    QString campo(const QString& tabla, const QString& clave, const QString& valor,
                  const QString& c) {
        db::Reader r = pal().read(u"select * from %1 where %2 = ?"_s.arg(tabla, clave), {valor});
        return r.next() ? r.text(c) : u"(ninguno)"_s;
    }
    int cuantas() {
        db::Reader r = pal().read(u"select count(*) from paloma"_s);
        return r.next() ? r.value(0).toInt() : -1;
    }
    QString texto(const QStringList& lineas) {
        const QString ruta = datos() + u"censo.PRN"_s;
        text::TextFileWriter w(ruta);
        for (const QString& l : lineas)
            w.writeLine(l);
        w.close();
        return ruta;
    }
};

// The header cells land where the window shows them.
TEST_F(CensoNacionalTest, WorkbookHeaderIsReadTrimmedWithTheStreetAndPostcodeRules) {
    Celdas c = hojaCenso(3.0, {linea(1, 81507.0), linea(2, 81508.0), linea(3, 81509.0)});
    const Censo l = leer(c);
    EXPECT_EQ(l.ano, u"2024"_s);
    EXPECT_EQ(l.titular1, u"Ana Ruiz"_s);
    EXPECT_EQ(l.licencia1, u"4711"_s);
    EXPECT_EQ(l.calle, u"Mayor  Nº 5"_s);
    EXPECT_EQ(l.codigoPostal, u"28001"_s);
    EXPECT_EQ(l.palomas, u"3"_s);
    EXPECT_EQ(l.fecha, u"01/03/2024"_s);
    ASSERT_EQ(l.filas.size(), 3);
    EXPECT_EQ(l.filas[0].columnas(),
              (QStringList{u"ESP "_s, u"2024 "_s, u"81507 "_s, u"MACHO "_s, u"Azul "_s}));
    // An empty K21 keeps the separator.
    c.removeIf([](const auto& p) { return p.first == u"K21"_s; });
    EXPECT_EQ(leer(c).calle, u"Mayor  Nº "_s);
}

// Where the reading ends, over the count and the ring numbers.
TEST_F(CensoNacionalTest, WorkbookLinesEndAtTheCountOfNumberedLines) {
    QList<QVariantList> cuatro{linea(1, 1.0), linea(2, 2.0), linea(3, 3.0), linea(4, 4.0)};
    struct Caso {
        const char* nombre;
        QVariant f24;
        QList<QVariantList> lineas;
        int filas;
        QString palomas;
    };
    QList<QVariantList> hueco{linea(1, 1.0), linea(2, QString()), linea(3, 3.0), linea(4, 4.0)};
    const QList<Caso> casos{
        {"F24 3 lists 3", 3.0, cuatro, 3, u"3"_s},
        {"F24 empty reads row 26", QVariant(), cuatro, 1, u"0"_s},
        {"F24 2 over four lines", 2.0, cuatro, 2, u"2"_s},
        {"an empty ring reads one more", 3.0, hueco, 4, u"3"_s},
        {"F24 10 over three lines", 10.0, cuatro.mid(0, 3), 3, u"10"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const Censo l = leer(hojaCenso(k.f24, k.lineas));
        EXPECT_EQ(l.filas.size(), k.filas);
        EXPECT_EQ(l.palomas, k.palomas);
    }
    // A word in B of line 5 of 10 ends with the four before it.
    QList<QVariantList> diez;
    for (int i = 1; i <= 10; ++i)
        diez.append(linea(i, double(100 + i)));
    diez[4][0] = u"cinco"_s;
    EXPECT_EQ(leer(hojaCenso(10.0, diez)).filas.size(), 4);
}

// Sex, country and the order option.
TEST_F(CensoNacionalTest, WorkbookCellsOfALineAreListedByTheirRules) {
    struct Caso {
        QString sexo, esperado;
    };
    for (const Caso& k : QList<Caso>{{u"M"_s, u"MACHO"_s},
                                     {u"m"_s, u"HEMBRA"_s},
                                     {u"MACHO"_s, u"HEMBRA"_s},
                                     {u"H"_s, u"HEMBRA"_s},
                                     {QString(), u"HEMBRA"_s}}) {
        SCOPED_TRACE(k.sexo.toStdString());
        EXPECT_EQ(leer(hojaCenso(1.0, {linea(1, 7.0, k.sexo)})).filas.value(0).sexo, k.esperado);
    }
    QVariantList pt = linea(1, 7.0);
    pt[1] = u"pt"_s;
    EXPECT_EQ(leer(hojaCenso(1.0, {pt})).filas.value(0).pais, u"PT"_s);
    const FilaCenso swap = leer(hojaCenso(1.0, {linea(1, 81507.0)}), false).filas.value(0);
    EXPECT_EQ(swap.ano, u"81507"_s);
    EXPECT_EQ(swap.anilla, u"2024"_s);
}

// A file that cannot be a census is refused by name.
TEST_F(CensoNacionalTest, WorkbookWithoutCensusOrCountIsRefused) {
    EXPECT_THROW(leer(hojaCenso(u"muchas"_s, {linea(1, 1.0)})), otherimport::Rechazo);
    EXPECT_THROW(leer(hojaCenso(-1.0, {linea(1, 1.0)})), otherimport::Rechazo);
    EXPECT_ANY_THROW(census::LeerCensoExcel(libro(hojaCenso(1.0, {}), u"Hoja1"_s), true));
}

// The second layout: year in D, number in E, the country whole.
TEST_F(CensoNacionalTest, BookLayoutTakesYearFromDAndKeepsTheCountry) {
    QVariantList l{1.0, u"España"_s, 24.0, 81507.0, u"M"_s, u"Gris"_s};
    const Censo c = census::LeerCensoLibro(libro(hojaCenso(1.0, {l}), u"Censo"_s));
    ASSERT_EQ(c.filas.size(), 1);
    EXPECT_EQ(c.filas[0].pais, u"España"_s);
    EXPECT_EQ(c.filas[0].ano, u"24"_s);
    EXPECT_EQ(c.filas[0].anilla, u"81507"_s);
}

TEST_F(CensoNacionalTest, LicenceStoreAddsOnlyNewRingsForTheK17Member) {
    QList<QVariantList> l{{1.0, u"ESP"_s, 2024.0, 1.0, u"M"_s, u"Gris"_s},
                          {2.0, u"ESP"_s, 24.0, 2.0, u"H"_s, u"Azul"_s}};
    const sheet::Workbook b = libro(hojaCenso(2.0, l), u"Hoja2"_s);
    EXPECT_EQ(census::GrabarCensoLicencias(pal(), b), 0); // no member 4711
    socio(u"04711"_s, u"ANA"_s, u"0012"_s);
    pal().execute(u"insert into paloma (panilla, psocio, pcolor) values ('24-2', '9', 'Rojo')"_s);
    EXPECT_EQ(census::GrabarCensoLicencias(pal(), b), 1);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-1"_s, u"psnombre"_s), u"ANA"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-1"_s, u"psocio"_s), u"4711"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-2"_s, u"pcolor"_s), u"Rojo"_s);
}

// The printout: fixed columns, the count of either window, short lines.
TEST_F(CensoNacionalTest, TextFileIsReadByLineAndColumn) {
    const auto pon = [](QString& l, int desde, const QString& v) {
        if (l.size() < desde - 1 + v.size())
            l = l.leftJustified(desde - 1 + v.size(), u' ');
        l.replace(desde - 1, v.size(), v);
    };
    QStringList ls(16);
    pon(ls[7], 15, u"ANA RUIZ"_s);
    pon(ls[7], 157, u"  4711"_s);
    pon(ls[11], 20, u"Mayor 5"_s);
    pon(ls[13], 180, u"01/03/2024"_s);
    pon(ls[14], 61, u"3"_s);
    const auto paloma = [&](const QString& num, const QString& sexo, const QString& color) {
        QString l;
        pon(l, 23, u"ESP"_s);
        pon(l, 40, num);
        pon(l, 58, u"21"_s);
        pon(l, 79, sexo);
        pon(l, 93, color);
        return l;
    };
    ls << paloma(u"    517"_s, u"m"_s, u"AZUL"_s)
       << paloma(u"0000517"_s, u"H"_s, u"ROJO MUY OSCURO XX"_s) << paloma(u"8"_s, u" "_s, u"GRIS"_s)
       << paloma(u"9"_s, u"M"_s, u"X"_s);
    Censo c = census::LeerCensoTexto(texto(ls));
    EXPECT_EQ(c.titular1, u"ANA RUIZ"_s);
    EXPECT_EQ(c.licencia1, u"4711"_s);
    EXPECT_EQ(c.calle, u"Mayor 5"_s);
    EXPECT_EQ(c.fecha, u"01/03/2024"_s);
    EXPECT_TRUE(c.ano.isEmpty());
    EXPECT_EQ(c.palomas, u"3"_s);
    ASSERT_EQ(c.filas.size(), 3);
    EXPECT_EQ(c.filas[0].ano, u"21"_s);
    EXPECT_EQ(c.filas[0].anilla, u"517"_s);
    EXPECT_EQ(c.filas[1].anilla, u"0000517"_s);
    EXPECT_EQ(c.filas[1].color, u"ROJO MUY OSCURO X"_s);
    for (const FilaCenso& f : c.filas)
        EXPECT_EQ(f.sexo, u"HEMBRA"_s);
    // 12 in columns 61-62: both windows' counts.
    pon(ls[14], 61, u"12"_s);
    while (ls.size() < 28)
        ls << paloma(u"1"_s, u"M"_s, u"A"_s);
    EXPECT_EQ(census::LeerCensoTexto(texto(ls)).palomas, u"12"_s);
    const Censo prn = census::LeerCensoTexto(texto(ls), census::CuentaTexto::CensoPRN);
    EXPECT_EQ(prn.palomas, u"12"_s);
    EXPECT_EQ(prn.filas.value(0).sexo, u"m"_s);
    pon(ls[14], 61, u" 0"_s);
    EXPECT_TRUE(census::LeerCensoTexto(texto(ls)).filas.isEmpty());
    // Ten lines, or a count of words, or more pigeons than lines: refused.
    EXPECT_THROW(census::LeerCensoTexto(texto(ls.mid(0, 10))), otherimport::Rechazo);
    pon(ls[14], 61, u"xx"_s);
    EXPECT_THROW(census::LeerCensoTexto(texto(ls)), otherimport::Rechazo);
    pon(ls[14], 61, u"99"_s);
    EXPECT_THROW(census::LeerCensoTexto(texto(ls)), otherimport::Rechazo);
    // An exchange file of another kind is no census.
    const QString socios =
        texto({formatos::cabeceraDe(formatos::ClaseCenso::Socios), QString(475, u'x')});
    try {
        census::LeerCensoTexto(socios);
        ADD_FAILURE() << "a member file read as a census";
    } catch (const otherimport::Rechazo& e) {
        EXPECT_TRUE(e.mensaje().endsWith(u"no es un fichero de censo"_s))
            << e.mensaje().toStdString();
    }
}

// The file the census lines came from, as the stores name it.
const QString kCenso = u"/censos/CENSO.PRN"_s;

QList<FilaCenso> filas(int n, const QString& ano = u"2024"_s) {
    QList<FilaCenso> f;
    for (int i = 1; i <= n; ++i)
        f.append({i, u"ESP"_s, ano, QString::number(81500 + i), u"MACHO"_s, u"Azul"_s});
    return f;
}

TEST_F(CensoNacionalTest, StoreWritesTheHoldersAndThePigeonsOfTheFirst) {
    socio(u"4711"_s, u"ANA"_s, u"0012"_s);
    socio(u"4712"_s, u"LUIS"_s, u"0034"_s);
    // Ten lines, two without ring number: eight stored; 2024 and 24 give the
    // same ring, and a number with zeros or blanks its normal form.
    QList<FilaCenso> f = filas(10);
    f[3].anilla.clear();
    f[6].anilla = u" "_s;
    f[1].ano = u"24"_s;
    f[2].anilla = u"0081503"_s;
    f[4].anilla = u"815 05"_s;
    const census::CensoGrabado g =
        census::GrabarCenso(pal(), f, kCenso, u" 4711 "_s, QString(), u"/"_s, false);
    EXPECT_EQ(g.palomas, 8);
    EXPECT_EQ(g.sinAnilla, QList<int>({3, 6}));
    for (const char* anilla : {"24-81503", "24-81505"})
        EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, QString::fromLatin1(anilla), u"psocio"_s),
                  u"4711"_s);
    EXPECT_EQ(cuantas(), 8);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81502"_s, u"psnombre"_s), u"ANA"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81501"_s, u"pfechanac"_s), u"__/__/__"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81501"_s, u"pclub"_s), u"0012"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"4711"_s, u"standen"_s), u"No"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"4711"_s, u"slitanden"_s), u"4711"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"4711"_s, u"scenso"_s), u"Si"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"4711"_s, u"liccon2"_s), u""_s);

    // A rerun with two holders rewrites the same rows, keeping chip and parents.
    pal().execute(u"update paloma set chip = 'C1', ppadre = '23-1', pfechanac = '01/02/24' "
                  "where panilla = '24-81501'"_s);
    EXPECT_EQ(census::GrabarCenso(pal(), f, kCenso, u"4711"_s, u"4712"_s, u"-"_s, false).palomas,
              8);
    EXPECT_EQ(cuantas(), 8);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81501"_s, u"chip"_s), u"C1"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81501"_s, u"ppadre"_s), u"23-1"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81501"_s, u"pfechanac"_s), u"01/02/24"_s);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81501"_s, u"psocio2"_s), u"4712"_s);
    for (const QString& lic : {u"4711"_s, u"4712"_s}) {
        EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, lic, u"standen"_s), u"Si"_s);
        EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, lic, u"slitanden"_s), u"4711"_s);
    }
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"4711"_s, u"liccon2"_s), u"4712"_s);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"4712"_s, u"liccon2"_s), u"4711"_s);
}

TEST_F(CensoNacionalTest, StoreRefusesWholeOrLeavesOtherMembersRings) {
    socio(u"4711"_s);
    EXPECT_THROW(census::GrabarCenso(pal(), filas(2), kCenso, u"999"_s, {}, u"/"_s, false),
                 otherimport::Rechazo);
    QList<FilaCenso> f = filas(3);
    f[2].color = QString(26, u'A');
    EXPECT_THROW(census::GrabarCenso(pal(), f, kCenso, u"4711"_s, {}, u"/"_s, false),
                 otherimport::Rechazo);
    const struct {
        QString ano, anilla, porque;
    } malas[] = {
        {u"202"_s, u"81502"_s, u"el A\u00f1o \"202\" no tiene dos ni cuatro cifras."_s},
        {u"2024"_s, u"815-02"_s, u"la Anilla \"815-02\" no se lee entera como n\u00famero."_s},
        {u"24"_s, u"8150A"_s, u"la Anilla \"8150A\" no se lee entera como n\u00famero."_s},
    };
    for (const auto& m : malas) {
        f = filas(3);
        f[1].ano = m.ano;
        f[1].anilla = m.anilla;
        try {
            census::GrabarCenso(pal(), f, kCenso, u"4711"_s, {}, u"/"_s, false);
            ADD_FAILURE() << "stored " << m.anilla.toStdString();
        } catch (const otherimport::Rechazo& e) {
            EXPECT_EQ(e.mensaje(),
                      u"No se puede formar la anilla de el Orden 2 del fichero CENSO.PRN: "_s +
                          m.porque);
        }
    }
    EXPECT_EQ(cuantas(), 0);
    EXPECT_EQ(campo(u"socios"_s, u"slicencia"_s, u"4711"_s, u"scenso"_s), u""_s);

    pal().execute(u"insert into paloma (panilla, psocio) values ('24-81502', '555')"_s);
    EXPECT_EQ(census::anillasDeOtros(pal(), filas(3), u"4711"_s), QStringList{u"24-81502"_s});
    EXPECT_EQ(census::GrabarCenso(pal(), filas(3), kCenso, u"4711"_s, {}, u"/"_s, false).palomas,
              2);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81502"_s, u"psocio"_s), u"555"_s);
    EXPECT_EQ(census::GrabarCenso(pal(), filas(3), kCenso, u"4711"_s, {}, u"/"_s, true).palomas, 3);
    EXPECT_EQ(campo(u"paloma"_s, u"panilla"_s, u"24-81502"_s, u"psocio"_s), u"4711"_s);
}

// The lines left out for want of a ring are told by the file's lines, the
// first ten of many and how many more: a printout's by its pigeon's running
// number, a workbook's by its row.
TEST(CensoSinAnilla, NamesTheLinesLeftOut) {
    using census::Origen;
    const QList<FilaCenso> lista = filas(1713);
    struct Caso {
        Origen origen;
        QList<int> fuera;
        QString nota;
    } casos[] = {
        {Origen::Impreso, {}, QString()},
        {Origen::Libro, {}, QString()},
        {Origen::Impreso,
         {1712},
         u"; sin anilla, no se ha grabado la l\u00ednea 1729 de CENSO.PRN"_s},
        {Origen::Libro, {2}, u"; sin anilla, no se ha grabado la l\u00ednea 28 de CENSO.PRN"_s},
        {Origen::Impreso,
         {0, 1, 4},
         u"; sin anilla, no se han grabado las l\u00edneas 17, 18 y 21 de CENSO.PRN"_s},
        {Origen::Libro,
         {0, 1, 4},
         u"; sin anilla, no se han grabado las l\u00edneas 26, 27 y 30 de CENSO.PRN"_s},
        {Origen::Impreso,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         u"; sin anilla, no se han grabado las l\u00edneas 17, 18, 19, 20, 21, 22, 23, 24, 25, 26 "
         u"y 2 m\u00e1s de CENSO.PRN"_s},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(census::lineasSinAnilla({0, c.fuera}, lista, kCenso, c.origen), c.nota)
            << c.nota.toStdString();
}

} // namespace
