#include "tests/exchange/export/ExportarFixture.h"

#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"

#include <QFile>

#include <algorithm>

using namespace Qt::StringLiterals;
using exportar::Exportacion;

namespace {

TEST_F(ExportarTest, FileNamesFollowTheInstallationTheRegionAndTheBoxes) {
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"R2"_s}});
    entrada(u"A75"_s, u"12"_s, u"24-1"_s,
            {{u"codigo"_s, u"R2"_s}, {u"comprobacion"_s, u"00:00:00"_s}});
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"R123"_s}});
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"ABCDEFG"_s}});
    const struct {
        core::Instalacion instalacion;
        const char16_t *region, *codigo, *club, *nombre;
    } casos[] = {
        {core::Instalacion::Federacion, u"Dal", u"R1", u"12", u"AConcR1    12  .Tir"},
        {core::Instalacion::Club, u"Dal", u"R1", u"12", u"AconcR1    12  .Tir"},
        // In Kor the file says whether its rows carry arrivals.
        {core::Instalacion::Federacion, u"Kor", u"R1", u"12", u"RConcR1    12  .Tir"},
        {core::Instalacion::Club, u"Kor", u"R1", u"12", u"RConcR1    12  .Tir"},
        {core::Instalacion::Federacion, u"Kor", u"R2", u"12", u"EConcR2    12  .Tir"},
        {core::Instalacion::Club, u"Kor", u"r2", u"12", u"EConcR2    12  .Tir"},
        {core::Instalacion::Federacion, u"Dal", u"T", u"Todo", u"AConcTODOS TODO.Tir"},
        {core::Instalacion::Federacion, u"Dal", u"R123", u"0012", u"AConcR123  0012.Tir"},
        {core::Instalacion::Federacion, u"Dal", u"ABCDEFG", u"12", u"AConcABCDEF12  .Tir"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nombre).toStdString());
        e.instalacion = c.instalacion;
        e.codRegion = QString::fromUtf16(c.region);
        v.codigo = QString::fromUtf16(c.codigo);
        v.club = QString::fromUtf16(c.club);
        const Exportacion x = tir();
        EXPECT_EQ(x.nombre, QString::fromUtf16(c.nombre));
        EXPECT_EQ(x.ruta, datos() + x.nombre);
        QString csv = x.nombre;
        csv.replace(u".Tir"_s, u".csv"_s);
        EXPECT_EQ(exportar::exportarConcursoCsv(pal(), e, v, vista()).nombre, csv);
    }
    // The short-code file: "AConc" whatever the installation and the region.
    e.codRegion = u"Kor"_s;
    v.codigo = u"t"_s;
    v.club = u"Todo"_s;
    EXPECT_EQ(corto().nombre, u"AConcT    TODO.Tir"_s);
    v.codigo = u"ABCDEFG"_s;
    v.club = u"12"_s;
    EXPECT_EQ(corto().nombre, u"AConcABCDE12  .Tir"_s);

    // "C:" is the program folder, "C:\" the root of drive C.
    EXPECT_EQ(exportar::rutaDestino(u"C:"_s, programFolder(), u"F.Tir"_s),
              programFolder() + u"\\F.Tir"_s);
    EXPECT_EQ(state().files().resolve(exportar::rutaDestino(u"C:"_s, programFolder(), u"F.Tir"_s)),
              programFolder() + u"/F.Tir"_s);
    EXPECT_EQ(exportar::rutaDestino(u"C:\\"_s, programFolder(), u"F.Tir"_s), u"C:\\F.Tir"_s);
    EXPECT_EQ(exportar::rutaDestino(u"A:"_s, programFolder(), u"F.Tir"_s), u"A:F.Tir"_s);
}

TEST_F(ExportarTest, ACodeOfNoRaceWritesNothingInEveryWriter) {
    for (const char16_t* codigo : {u"R9", u""}) {
        v.codigo = QString::fromUtf16(codigo);
        for (const Exportacion& x :
             {tir(), corto(), exportar::exportarConcursoCsv(pal(), e, v, {})}) {
            EXPECT_TRUE(x.sinConcurso);
            EXPECT_TRUE(x.lineas.isEmpty());
            EXPECT_TRUE(x.mensajes.isEmpty());
        }
    }
    pal().execute(u"delete from concurso"_s);
    v.codigo = u"T"_s;
    EXPECT_TRUE(tir().sinConcurso);
}

TEST_F(ExportarTest, OneRaceIsWrittenColumnByColumn) {
    const Exportacion x = tir();
    ASSERT_FALSE(x.sinConcurso);
    EXPECT_EQ(x.mensajes, (QStringList{u"Cuncurso Grabado"_s, u"AConcR1    12  .Tir"_s}));
    EXPECT_EQ(x.escritos, 1);
    const QStringList c = seccion(x.lineas, u"*C"_s), p = seccion(x.lineas, u"*P"_s),
                      d = seccion(x.lineas, u"*D"_s), t = seccion(x.lineas, u"*T"_s);
    ASSERT_EQ(c.size(), 2);
    ASSERT_EQ(p.size(), 3);
    ASSERT_EQ(d.size(), 4);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(x.lineas.size(), 13);
    // Captions 147, 29, 252, 75; lines 154, 30, 252, 82; the end line 82.
    EXPECT_EQ(c[0].size(), 147);
    EXPECT_EQ(p[0].size(), 29);
    EXPECT_EQ(d[0].size(), 252);
    EXPECT_EQ(t[0].size(), 75);
    for (const auto& [lineas, ancho] : {std::pair{c, 154}, {p, 30}, {d, 252}, {t, 82}})
        for (qsizetype i = 1; i < lineas.size(); ++i)
            EXPECT_EQ(lineas[i].size(), ancho) << lineas[i].toStdString();
    EXPECT_EQ(x.lineas.last(), u"*10/05/2026"_s.leftJustified(82));

    EXPECT_EQ(c[1], u" CR1    VUELTA                        SORIA                    05/06/2024"
                    u"05/06/20244612345,50512345,25 302 06:3021:4507:15S 25 NA 3.1.7 20241  2Dal"_s
                        .leftJustified(154));
    EXPECT_EQ(p[1], u" PR1    12  3  30  01:0000:30 "_s);
    EXPECT_EQ(p[2], u" PR1    0034                  "_s);

    // The member's row: his data, the entry's groups where both have them.
    const QString a = d[1];
    EXPECT_EQ(cols(a, 1, 34), u" DR1    A75       12  24-0000001  "_s);
    EXPECT_EQ(cols(a, 35, 48), u"09:10:11   1  "_s);
    EXPECT_EQ(cols(a, 57, 80), u"250123 115,50  1234,5678"_s);
    EXPECT_EQ(cols(a, 91, 125), u"E  4600000,13500000,00 30RS1       "_s);
    EXPECT_EQ(cols(a, 126, 165), u"PEPE PEREZ"_s.leftJustified(40));
    EXPECT_EQ(cols(a, 166, 186), u"KR-0000075N75        "_s);
    EXPECT_EQ(cols(a, 187, 216), u"TIPES          998877         "_s);
    EXPECT_EQ(cols(a, 217, 224), u"__/__/__"_s);
    EXPECT_EQ(cols(a, 228, 252), u"7  8    4  1234567Z  X3 S"_s);
    // Outside Brezalia no designation: column 251 blank, the career in 252.
    EXPECT_EQ(a[250], u' ');
    EXPECT_EQ(a[251], u'S');

    // A member with no zone nor groups: blanks in 228-235 and 250, the rest in place.
    const QString b = d[2];
    EXPECT_EQ(cols(b, 9, 18), u"B20       "_s);
    EXPECT_EQ(cols(b, 228, 235), QString(8, u' '));
    EXPECT_EQ(cols(b, 249, 252), u"    "_s);

    // A licence of no member: the member's columns blank, the entry's own written.
    const QString z = d[3];
    EXPECT_EQ(cols(z, 3, 8), u"R1    "_s);
    for (const auto& [desde, hasta] :
         {std::pair{9, 18}, {94, 115}, {126, 185}, {187, 216}, {228, 235}, {239, 248}, {250, 250}})
        EXPECT_EQ(cols(z, desde, hasta).trimmed(), QString()) << desde;
    EXPECT_EQ(cols(z, 116, 125), u"SOLO      "_s);
    EXPECT_EQ(cols(z, 19, 34), u"12  24-0000003  "_s);
    EXPECT_EQ(z[248], u'X'); // the club's venue letter

    // Baskets of one race in the database's order.
    EXPECT_EQ(t[1], u" TR1    12  2  S-1"_s.leftJustified(82));
    EXPECT_EQ(t[2], QString(u" TR1    00341"_s.leftJustified(60) + u"S-4"_s.leftJustified(22)));
}

TEST_F(ExportarTest, RaceFieldsTakeTheirMarksAndRules) {
    const auto linea = [this] { return seccion(tir().lineas, u"*C"_s).value(1); };
    // The date separator "." leaves "/" in the basketing date only.
    e.regional = {u'.', u'.'};
    EXPECT_EQ(cols(linea(), 64, 83), u"05/06/202405.06.2024"_s);
    EXPECT_EQ(cols(linea(), 84, 93), u"4612345.50"_s);
    // The unfilled mask stays; a Null coefficient is "1", 1.25 its text cut to 3.
    e.regional = {u',', u'/'};
    pal().execute(u"update concurso set coenceste = '__/__/____', coef = 1.25"_s);
    EXPECT_EQ(cols(linea(), 64, 73), u"__/__/____"_s);
    EXPECT_EQ(cols(linea(), 141, 143), u"1,2"_s);
    pal().execute(u"update concurso set coef = null, coprovincia = null, coordenada = null"_s);
    EXPECT_EQ(cols(linea(), 141, 143), u"1  "_s);
    EXPECT_EQ(cols(linea(), 39, 63), QString(25, u' '));
    EXPECT_EQ(cols(linea(), 84, 93), QString(10, u' '));
    // The region's first three letters at 145.
    e.comunidad = u"Kordia"_s;
    EXPECT_EQ(cols(linea(), 145, 147), u"Kor"_s);
    // A code of 7 characters keeps its first 6.
    pal().execute(u"update concurso set cocodigo = 'R1XXXXX'"_s);
    v.codigo = u"R1XXXXX"_s;
    EXPECT_EQ(cols(linea(), 3, 8), u"R1XXXX"_s);
}

TEST_F(ExportarTest, TheFileIsCp1252WithCrLfAndReplacesItsNamesake) {
    const Exportacion x = tir();
    QFile viejo(datos() + x.nombre);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
    viejo.close();
    exportar::escribir(state(), x);
    QFile f(datos() + x.nombre);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 13);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.mid(136 + 2 - 2, 4), QByteArray("A\xf1oc"));
    EXPECT_EQ(text::readLines(datos() + x.nombre), x.lineas);

    // A folder that cannot hold the file: the error names it and nothing is left.
    Exportacion fuera = x;
    fuera.ruta = datos() + u"no/existe/"_s + x.nombre;
    try {
        exportar::escribir(state(), fuera);
        ADD_FAILURE() << "written";
    } catch (const text::FileError& err) {
        EXPECT_TRUE(err.path().contains(u"no/existe"_s));
    }
    EXPECT_FALSE(QFile::exists(datos() + u"no/existe/"_s + x.nombre));
}

// A number wider than its column is cut as a text is, and the closing
// messages name it with its row, whole and as written; in either column set.
TEST_F(ExportarTest, ANumberTooWideForItsColumnIsCutAndNamed) {
    pal().execute(u"update palclub set pcnsocio = 1234 where pcclub = '12'"_s);
    pal().execute(u"update coldeta set distancia = 123456789 where anilla = '24-0000001'"_s);
    for (const bool hasta2013 : {false, true}) {
        SCOPED_TRACE(hasta2013 ? "up to 2013" : "from 2014");
        e.confano = hasta2013 ? u"2013"_s : u"2024"_s;
        const Exportacion x = hasta2013 ? corto() : tir();
        const QStringList p = seccion(x.lineas, u"*P"_s);
        ASSERT_GE(p.size(), 2);
        EXPECT_TRUE(p[1].contains(u"12  123"_s) || p[1].contains(u"12123"_s)) << p[1].toStdString();
        EXPECT_TRUE(x.mensajes.contains(
            u"Recortado en concurso R1, club 12, campo pcnsocio: \"1234\" escrito \"123\""_s))
            << x.mensajes.join(u'|').toStdString();
        const QString distancia =
            u"Recortado en concurso R1, licencia A75, anilla 24-0000001, campo distancia: "
            u"\"123456789\" escrito \""_s;
        const QStringList dichas = x.mensajes.filter(distancia);
        ASSERT_EQ(dichas.size(), 1) << x.mensajes.join(u'|').toStdString();
        const QString escrito = dichas[0].mid(distancia.size()).chopped(1);
        EXPECT_TRUE(u"123456789"_s.startsWith(escrito) && escrito.size() < 9)
            << escrito.toStdString();
        // The file is there all the same, under its name.
        EXPECT_EQ(x.escritos, 1);
    }
}

TEST_F(ExportarTest, OptionsLeaveRowsOutButNeverChangeALine) {
    // The venue letter with the regional licence, in both licence columns.
    v.letra = true;
    const QStringList d = seccion(tir().lineas, u"*D"_s);
    EXPECT_EQ(cols(d[1], 9, 18), u"XKR-000007"_s);
    EXPECT_EQ(cols(d[1], 166, 175), u"XKR-000007"_s);
    EXPECT_EQ(cols(d[3], 9, 18), u"X         "_s); // no member: the letter alone
    EXPECT_EQ(cols(d[3], 166, 175), u"X         "_s);
    EXPECT_EQ(cols(d[2], 9, 18), u"KB20      "_s); // a club without a letter
    v.letra = false;

    // Designated pigeons only, in Brezalia: a lower-case "d" is left out.
    e.comunidad = u"Brezalia"_s;
    v.designadas = true;
    const QStringList des = seccion(tir().lineas, u"*D"_s);
    ASSERT_EQ(des.size(), 2);
    EXPECT_EQ(des[1][250], u'D');
    v.designadas = false;
    e.comunidad = u"Dalmia"_s;

    // The club filter compares trimmed codes in every section.
    v.porClub = true;
    v.club = u"12  "_s;
    Exportacion x = tir();
    EXPECT_EQ(seccion(x.lineas, u"*P"_s).size(), 2);
    EXPECT_EQ(seccion(x.lineas, u"*D"_s).size(), 3);
    EXPECT_EQ(seccion(x.lineas, u"*T"_s).size(), 2);
    // At "Todo": the races in full, the other sections their caption lines alone,
    // and the file is still counted and named.
    v.codigo = u"T"_s;
    v.club = u"Todo"_s;
    x = tir();
    EXPECT_EQ(seccion(x.lineas, u"*C"_s).size(), 2);
    for (const QString& m : {u"*P"_s, u"*D"_s, u"*T"_s})
        EXPECT_EQ(seccion(x.lineas, m).size(), 1);
    EXPECT_EQ(x.escritos, 1);
    EXPECT_TRUE(x.mensajes.contains(u"AConcTODOS TODO.Tir"_s));
}

TEST_F(ExportarTest, EveryRaceAndEmptySections) {
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"A0"_s}, {u"conombre"_s, u"PRIMERA"_s}});
    insertar(u"cesta"_s, {{u"codigo"_s, u"A0"_s}, {u"club"_s, u"12"_s}, {u"ncesta"_s, u"3"_s}});
    v.codigo = u"T"_s;
    v.club = u"Todo"_s;
    const Exportacion todas = tir();
    const QStringList c = seccion(todas.lineas, u"*C"_s);
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(cols(c[1], 3, 8), u"A0    "_s);
    // Baskets of every race by basket number.
    const QStringList t = seccion(todas.lineas, u"*T"_s);
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(cols(t[1], 3, 15), u"R1    0034   "_s.left(10) + u"1  "_s);
    EXPECT_EQ(cols(t[3], 3, 15), u"A0    12  3  "_s);

    // A race with nothing: each section its caption line, then the next.
    v.codigo = u"A0"_s;
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"V0"_s}});
    v.codigo = u"V0"_s;
    const Exportacion vacia = tir();
    EXPECT_EQ(vacia.lineas.size(), 6);
    EXPECT_TRUE(vacia.lineas[2].startsWith(u"*P"_s));
    EXPECT_TRUE(vacia.lineas[3].startsWith(u"*D"_s));
    EXPECT_TRUE(vacia.lineas[4].startsWith(u"*T"_s));
    EXPECT_EQ(vacia.mensajes, (QStringList{u"Cuncurso Grabado"_s, u"No Hay PalClub"_s,
                                           u"No Hay Palomas"_s, u"No Hay Prescintos"_s}));
    EXPECT_EQ(vacia.escritos, 0);
}

TEST_F(ExportarTest, TheBarOfEveryRaceMovesRowByRowThroughEachSection) {
    v.codigo = u"T"_s;
    v.club = u"Todo"_s;
    std::vector<std::pair<int, int>> pasos;
    exportar::Progreso p;
    p.paso = [&](int valor, int maximo) { pasos.emplace_back(valor, maximo); };
    const Exportacion x = exportar::exportarConcursoTir(pal(), e, v, p);
    ASSERT_FALSE(pasos.empty());
    // Within a section each step one row more, never past its total; a new
    // section starts again from its first row.
    for (size_t i = 0; i < pasos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(pasos[i].first, pasos[i].second);
        if (i > 0 && pasos[i].second == pasos[i - 1].second && pasos[i].first > 1) {
            EXPECT_EQ(pasos[i].first, pasos[i - 1].first + 1);
        }
    }
    // The pigeon rows' section counts every row of the file.
    const qsizetype filas = seccion(x.lineas, u"*D"_s).size() - 1;
    ASSERT_GT(filas, 1);
    EXPECT_NE(std::find(pasos.begin(), pasos.end(), std::make_pair(int(filas), int(filas))),
              pasos.end());
}

TEST_F(ExportarTest, AMemberIsFoundByHisWholeLicenceBlanksAndCaseAside) {
    pal().execute(u"update socios set slicencia = ' a75 ' where slicencia = 'A75'"_s);
    const QStringList d = seccion(tir().lineas, u"*D"_s);
    EXPECT_EQ(cols(d[1], 9, 18), u"A75       "_s);
    EXPECT_EQ(cols(d[1], 239, 248), u"1234567Z  "_s);
    EXPECT_EQ(d[1][249], u'3');
    // The short-code set finds the member by the whole licence, not its first five.
    socio(u"ABCDE1"_s, {{u"snombre"_s, u"UNO"_s}});
    socio(u"ABCDE"_s, {{u"snombre"_s, u"OTRO"_s}});
    entrada(u"ABCDE1"_s, u"12"_s, u"24-9"_s);
    e.confano = u"2013"_s;
    const QStringList cd = seccion(corto().lineas, u"*D"_s);
    ASSERT_EQ(cd.size(), 5);
    const QString uno = cd.filter(u"24-9 "_s).value(0);
    EXPECT_EQ(cols(uno, 8, 12), u"ABCDE"_s);
    EXPECT_EQ(cols(uno, 117, 119), u"UNO"_s);
}

TEST_F(ExportarTest, ShortCodeFilesOfSeasonsUpTo2013) {
    e.confano = u"2013"_s;
    v.letra = v.porClub = true;
    v.club = u"Todo"_s;
    const Exportacion x = corto();
    const QStringList c = seccion(x.lineas, u"*C"_s), p = seccion(x.lineas, u"*P"_s),
                      d = seccion(x.lineas, u"*D"_s);
    EXPECT_TRUE(seccion(x.lineas, u"*T"_s).isEmpty()); // no baskets, though the race has them
    EXPECT_EQ(c[0].size(), 139);
    EXPECT_EQ(p[0].size(), 28);
    EXPECT_EQ(d[0].size(), 211);
    EXPECT_EQ(c[1].size(), 151);
    EXPECT_EQ(c[1].mid(129, 10), u"3.1.7 2013"_s);
    // The options do not apply: every club row and entry, clubs as stored.
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[1], u" PR1   12  3  30  01:0000:30"_s);
    ASSERT_EQ(d.size(), 4);
    for (qsizetype i = 1; i < d.size(); ++i)
        EXPECT_EQ(d[i].size(), 218);
    const QString a = d[1];
    EXPECT_EQ(cols(a, 1, 36), u" DR1   A75  12  24-0000001  09:10:11"_s);
    EXPECT_EQ(cols(a, 117, 156), u" PEPE PEREZ "_s.leftJustified(40)); // as stored
    EXPECT_EQ(cols(a, 157, 166), u"kr-00n75  "_s);                     // five wide, in their case
    EXPECT_EQ(cols(a, 198, 205), u"__/__/__"_s);
    EXPECT_EQ(x.lineas.last(), u"*10/05/2026"_s.leftJustified(218));
    EXPECT_EQ(x.mensajes, (QStringList{u"AConcR1   TODO.Tir"_s}));
    // Empty club and pigeon sections are each said, and no name follows.
    pal().execute(u"delete from palclub"_s);
    pal().execute(u"delete from coldeta"_s);
    EXPECT_EQ(corto().mensajes, (QStringList{u"No Hay Fichero"_s, u"No Hay Fichero"_s}));
}

TEST_F(ExportarTest, ThePreviewListsTheRaceAndItsPigeons) {
    socio(u"TT"_s,
          {{u"snombre"_s, u"SOLO"_s}, {u"standen"_s, u"Si"_s}, {u"snotanden"_s, u"PAREJA"_s}});
    socio(u"TV"_s, {{u"snombre"_s, u"SIN PAREJA"_s}, {u"standen"_s, u"Si"_s}});
    socio(u"LL"_s, {{u"snombre"_s, QString(45, u'N')}});
    entrada(u"TT"_s, u"12"_s, u"24-ANILLA-LARGA"_s, {{u"comprobacion"_s, u"00:00:00"_s}});
    entrada(u"TV"_s, u"12"_s, u"24-5"_s);
    entrada(u"LL"_s, u"12"_s, u"24-6"_s);
    e.regional = {u',', u'.'};
    exportar::Vista w = vista();
    ASSERT_EQ(w.concurso.size(), 1u);
    EXPECT_EQ(w.concurso[0].tag, u"R1    "_s);
    EXPECT_EQ(w.concurso[0].columnas,
              (QStringList{u"R1    "_s, u"VUELTA"_s.leftJustified(30), u"05/06/2024"_s,
                           u"05.06.2024"_s, u"4612345,50"_s, u"512345,25 "_s, u"30"_s, u"2 "_s,
                           u"06:30"_s, u"21:45"_s, u"07:15"_s, u"N,A, "_s, u"12  "_s, u"6"_s}));
    ASSERT_EQ(w.palomas.size(), 6u);
    EXPECT_EQ(w.palomas[0].columnas,
              (QStringList{u"A75"_s, u" PEPE PEREZ "_s.leftJustified(40), u"12"_s, u"E"_s,
                           u"24-0000001"_s, u"RS1"_s, u"09:10:11"_s, u"1"_s, u"4600000,13"_s,
                           u"500000,00"_s, u"30"_s, u"250123"_s, u"3"_s, u" "_s}));
    const auto de = [&w](const QString& licencia) {
        for (const exportar::FilaVista& f : w.palomas)
            if (f.tag == licencia)
                return f.columnas;
        return QStringList();
    };
    EXPECT_EQ(de(u"TT"_s)[1].trimmed(), u"PAREJA"_s);
    EXPECT_EQ(de(u"TV"_s)[1].trimmed(), u"SIN PAREJA"_s);
    EXPECT_EQ(de(u"LL"_s)[1], QString(40, u'N'));
    EXPECT_EQ(de(u"TT"_s)[4], u"24-ANILLA-LA"_s);
    EXPECT_EQ(de(u"Z99"_s)[1], QString()); // no member: his columns empty
    EXPECT_EQ(de(u"Z99"_s)[8], QString());
    EXPECT_EQ(w.horac, u"Si"_s);
    // "00:00:00" is no arrival.
    pal().execute(u"update coldeta set comprobacion = '00:00:00' where socio = 'A75'"_s);
    EXPECT_EQ(vista().horac, u"No"_s);
    // Designated ones in Brezalia: an exact "D", shown in the last column.
    e.comunidad = u"Brezalia"_s;
    v.designadas = true;
    w = vista();
    ASSERT_EQ(w.palomas.size(), 1u);
    EXPECT_EQ(w.palomas[0].columnas.last(), u"D"_s);
    // The club filter by the trimmed code; nothing listed: no horac.
    v.designadas = false;
    v.porClub = true;
    v.club = u"0034 "_s;
    EXPECT_EQ(vista().palomas.size(), 1u);
    v.club = u"Todo"_s;
    w = vista();
    EXPECT_TRUE(w.palomas.empty());
    EXPECT_EQ(w.horac, QString());
    EXPECT_EQ(w.concurso[0].columnas.last(), u"40  "_s);
    // A race code longer than 6 is listed, and tagged, cut to 6.
    insertar(u"concurso"_s, {{u"cocodigo"_s, u"ABCDEFGH"_s}});
    entrada(u"A75"_s, u"12"_s, u"24-7"_s, {{u"codigo"_s, u"ABCDEFGH"_s}});
    v = {};
    v.codigo = u"abcdefgh"_s;
    w = vista();
    EXPECT_EQ(w.concurso[0].tag, u"ABCDEF"_s);
    EXPECT_EQ(w.concurso[0].columnas.first(), u"ABCDEF"_s);
    EXPECT_EQ(w.palomas.size(), 1u);
}

TEST_F(ExportarTest, NpCountsEveryRow) {
    pal().begin();
    for (int i = 0; i < 10'000; ++i)
        entrada(u"B20"_s, u"12"_s, u"M"_s + QString::number(i));
    pal().commit();
    EXPECT_EQ(vista().concurso[0].columnas.last(), u"10003"_s);
}

TEST_F(ExportarTest, TheCsvFileHoldsThePreviewsRows) {
    const exportar::Vista w = vista();
    e.hoy = QDate(2025, 1, 2);
    v.codigo = u"R1"_s;
    Exportacion x = exportar::exportarConcursoCsv(pal(), e, v, w);
    ASSERT_EQ(x.lineas.size(), 5);
    EXPECT_EQ(x.lineas[0].size(), 163);
    EXPECT_EQ(x.lineas[1],
              u"24-0000001;R1    ;A75       ;12  ;E  ;09:10:11   ;1 ;RS1            ;0        ;"
              u"0      ;0  ;2025;"_s +
                  u" PEPE PEREZ "_s.leftJustified(40) + u';' + u"CLUB DOCE"_s.leftJustified(30) +
                  u";1"_s.leftJustified(252 - 167));
    EXPECT_EQ(x.lineas[2].mid(137, 30), u"CLUB 34"_s.leftJustified(30));
    EXPECT_EQ(x.lineas[3].mid(168).trimmed(), u"3"_s);
    EXPECT_EQ(x.lineas[4], u"*****"_s);
    EXPECT_TRUE(x.mensajes.isEmpty());
    for (const QString& l : x.lineas.mid(1, 3))
        EXPECT_EQ(l.size(), 252);

    // A tenth line is still 252 wide; ";" in a name is written ",".
    pal().execute(u"update socios set snombre = 'PEÑA;AMIGOS' where slicencia = 'B20'"_s);
    for (int i = 0; i < 8; ++i)
        entrada(u"B20"_s, u"0099"_s, u"M"_s + QString::number(i));
    x = csv();
    ASSERT_EQ(x.lineas.size(), 13);
    EXPECT_EQ(x.lineas[10].size(), 252);
    EXPECT_EQ(x.lineas[10].mid(168).trimmed(), u"10"_s);
    EXPECT_EQ(x.lineas[2].mid(96, 11), u"PEÑA,AMIGOS"_s);
    EXPECT_EQ(x.lineas[3].mid(137, 30), QString(30, u' ')); // a club of no row

    // An empty list: the end line alone.
    EXPECT_EQ(exportar::exportarConcursoCsv(pal(), e, v, {}).lineas, QStringList{u"*****"_s});
}

} // namespace
