#include "exchange/export/ConcursoNacional.h"

#include "exchange/export/Salida.h"
#include "platform/sheet/Workbook.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/export/ExportarFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using exportar::Exportacion;

namespace {

// Race R1 of the shared fixture as a national race of federation 15: club
// 12 of federation code 15, club 0034 of 7; member A75 with national
// licence 000123, B20 a tanden pair, Z99 not a member.
class NacionalTest : public ExportarTest {
protected:
    void SetUp() override {
        ExportarTest::SetUp();
        pal().execute(u"update club set ccodfed = '15' where ccodigo = '12'"_s);
        pal().execute(u"update club set ccodfed = '7' where ccodigo = '0034'"_s);
        pal().execute(u"update socios set licnac = '000123' where slicencia = 'A75'"_s);
        pal().execute(u"update socios set standen = 'Si', snotanden = ' PAREJA B ', "
                      "liccon2 = ' B21 ' where slicencia = 'B20'"_s);
        pal().execute(u"update coldeta set dia = '2', carrera = '12', Ord = '6', "
                      "comprobacion = '10:11:12' where socio = 'B20'"_s);
        pal().execute(u"update coldeta set carrera = '3', Ord = '5' where socio = 'A75'"_s);
        n.codigo = u"R1"_s;
        n.codfed = u" 15 "_s;
        n.federacion = u"FEDERACION QUINCE"_s;
        n.destino = datos();
    }
    Exportacion nacional() { return exportar::exportarConcursoNacional(pal(), e, n); }
    Exportacion resumen() { return exportar::exportarResumenNacional(pal(), e, n); }
    exportar::VistaNacional vistaN() {
        return exportar::cargarConcursoNacional(pal(), e, n.codigo);
    }
    Exportacion socio(const QString& licencia, const QString& club = {}) {
        exportar::ValoresSocio s;
        s.codigo = n.codigo;
        s.socio = licencia;
        s.lics = licencia == u"T"_s ? QString() : licencia;
        s.club = club;
        s.clus = club;
        s.destino = datos();
        return exportar::exportarConcursoSocio(pal(), e, s);
    }

    exportar::ValoresNacional n;
};

struct Columnas {
    int desde, hasta;
    QString valor;
};

void comprobar(const QString& linea, std::initializer_list<Columnas> columnas) {
    for (const Columnas& c : columnas)
        EXPECT_EQ(linea.mid(c.desde - 1, c.hasta - c.desde + 1), c.valor)
            << "columns " << c.desde << "-" << c.hasta << " of [" << linea.toStdString() << "]";
}

TEST_F(NacionalTest, TheNationalRaceFileLinesAndColumns) {
    const Exportacion x = nacional();
    EXPECT_EQ(x.nombre, u"AConcR1    F15.Txt"_s);
    ASSERT_EQ(x.lineas.size(), 7);
    EXPECT_EQ(x.lineas[0],
              u"*CCodigoNombre------------------------Provincia----------------"
              "Fenceste--FechSueltaOrdenada--Abcisa----HuDCAmaneAtardHSutaCMCTSocTPal"_s);
    EXPECT_EQ(x.lineas[1].size(), 155);
    comprobar(x.lineas[1], {{1, 8, u" CR1    "_s},
                            {9, 38, u"VUELTA"_s.leftJustified(30)},
                            {39, 63, u"SORIA"_s.leftJustified(25)},
                            {64, 83, u"05/06/202405/06/2024"_s},
                            {84, 103, u"4612345,50512345,25 "_s},
                            {104, 122, u"302 06:3021:4507:15"_s},
                            {123, 133, u"NA 12  40  "_s},
                            {134, 155, QString(22, u' ')}});
    EXPECT_EQ(x.lineas[2].size(), 122);
    EXPECT_EQ(x.lineas[2], u"*DCodigoLicencia1-Licencia2-NombreSocio-----------------------------"
                           "CFedPaiAnilla------Rosor-----ComprobaDiaLLegadaDistanc"_s);
    // Rows by licence: A75, B20, Z99 (not a member: blank member columns).
    const QString a = x.lineas[3], b = x.lineas[4], z = x.lineas[5];
    for (const QString& l : {a, b, z, x.lineas[6]})
        EXPECT_EQ(l.size(), 237);
    comprobar(a, {{1, 18, u" DR1    123       "_s},
                  {19, 28, QString(10, u' ')},
                  {29, 68, u"PEPE PEREZ"_s.leftJustified(40)},
                  {69, 75, u"15  E  "_s},
                  {76, 87, u"24-0000001  "_s},
                  {88, 97, u"RS1       "_s},
                  {98, 122, u"09:10:1105/06/2024250123 "_s}});
    // A tanden pair: its second licence and the pair's name, no national
    // licence blank; day 2 the next day.
    comprobar(b, {{9, 68, u"          B21       "_s + u"PAREJA B"_s.leftJustified(40)},
                  {69, 72, u"7   "_s},
                  {98, 115, u"10:11:1206/06/2024"_s}});
    comprobar(z, {{9, 68, QString(60, u' ')}, {106, 115, QString(10, u' ')}});
    EXPECT_EQ(x.lineas[6], u"*10/05/2026"_s.leftJustified(237));
    EXPECT_EQ(x.mensajes, QStringList{x.nombre});
    EXPECT_EQ(x.escritos, 1);
}

TEST_F(NacionalTest, TheNationalRaceFileEdgeCases) {
    // Day 2 across a month's and a year's end, a point date separator, an
    // eight-character code cut to six, a licence beginning with a letter.
    pal().execute(u"update concurso set cofecha = ?, cocodigo = 'R1234567'"_s,
                  {QDate(2024, 12, 31)});
    pal().execute(u"update coldeta set codigo = 'R1234567'"_s);
    pal().execute(u"update socios set licnac = 'X12' where slicencia = 'A75'"_s);
    e.regional = {u'.', u'.'};
    n.codigo = u"R1234567"_s;
    const Exportacion x = nacional();
    EXPECT_EQ(x.nombre, u"AConcR12345F15.Txt"_s);
    comprobar(x.lineas[1], {{3, 8, u"R12345"_s}, {64, 83, u"05/06/202431.12.2024"_s}});
    comprobar(x.lineas[3], {{3, 18,
                             u"R12345"
                             "0         "_s},
                            {106, 115, u"31.12.2024"_s}});
    comprobar(x.lineas[4], {{106, 115, u"01.01.2025"_s}});
    EXPECT_EQ(x.lineas.last().left(11), u"*10.05.2026"_s);

    // A day that is no number: a blank date, the row written.
    pal().execute(u"update coldeta set dia = 'x' where socio = 'B20'"_s);
    EXPECT_EQ(nacional().lineas[4].mid(105, 10), QString(10, u' '));

    // A race without pigeon rows: the whole file, said and not counted.
    pal().execute(u"delete from coldeta"_s);
    const Exportacion vacia = nacional();
    EXPECT_EQ(vacia.lineas.size(), 4);
    EXPECT_EQ(vacia.mensajes, QStringList{u"No Hay Fichero"_s});
    EXPECT_EQ(vacia.escritos, 0);
    n.codigo = u"NADA"_s;
    EXPECT_TRUE(nacional().sinConcurso);
    // An empty code box is no race, as for every file of the window.
    n.codigo = u"  "_s;
    EXPECT_TRUE(nacional().sinConcurso);
    EXPECT_TRUE(resumen().sinConcurso);
    EXPECT_TRUE(socio(u"T"_s).sinConcurso);
}

TEST_F(NacionalTest, TheSummaryFileLinesAndColumns) {
    // Two more rows of A75: carrera 10 comes before 2, as text.
    entrada(u"A75"_s, u"12"_s, u"19-7"_s, {{u"carrera"_s, u"2"_s}, {u"dia"_s, u"1"_s}});
    entrada(u"A75"_s, u"12"_s, u"19-8"_s, {{u"carrera"_s, u"10"_s}});
    pal().execute(u"update concurso set mcampto = 'V'"_s);
    const Exportacion x = resumen();
    EXPECT_EQ(x.nombre, u"Nac15R1    .Txt"_s);
    ASSERT_EQ(x.lineas.size(), 11);
    EXPECT_EQ(x.lineas[0], u"*FechaSueltNombreSuelta--------H-SueltaFederacion----------TPal-DS"
                           "AmanecerAtardedeCodigoCoc"_s);
    comprobar(x.lineas[1], {{1, 31, u"105/06/2024VUELTA              "_s},
                            {32, 59, u"07:15:00FEDERACION QUINCE   "_s},
                            {60, 91, u"40   EV06:30:0021:45:0015R1    ."_s}});
    EXPECT_EQ(x.lineas[2], u"*NombreSuelta--------Ordenada---Abscisa----Latitud----Lonjitud---"_s);
    // The coordinates with a decimal point though the system writes ",".
    comprobar(x.lineas[3], {{1, 43, u"2VUELTA              4612345.50 512345.25  "_s},
                            {44, 155, QString(112, u' ')}});
    EXPECT_EQ(x.lineas[4].size(), 120);
    for (int i : {1, 3})
        EXPECT_EQ(x.lineas[i].size(), 155);
    for (int i = 5; i < 11; ++i)
        EXPECT_EQ(x.lineas[i].size(), 235) << i;
    // A75's rows by carrera as text: 10, 2, 3; then B20, Z99.
    QStringList carreras;
    for (int i = 5; i < 10; ++i)
        carreras << x.lineas[i].mid(117).trimmed();
    EXPECT_EQ(carreras, (QStringList{u"10"_s, u"2"_s, u"3"_s, u"12"_s, u"0"_s}));
    comprobar(x.lineas[7], {{1, 31, u"305/06/2024VUELTA              "_s},
                            {32, 54, u"2024-0000001123     015"_s},
                            {55, 84, u"PEPE PEREZ"_s.leftJustified(30)},
                            {85, 117, u"+00:0005/06/202409:10:11 1 250123"_s}});
    // The ring year made four digits; no dia, no date; a one-character
    // federation code as it is; a tanden pair's name.
    comprobar(x.lineas[5], {{32, 43, u"2019-8      "_s}, {91, 110, QString(20, u' ')}});
    comprobar(x.lineas[8], {{52, 84, u"7  "_s + u"PAREJA B"_s.leftJustified(30)},
                            {91, 110, u"06/06/202410:11:12 2"_s}});
    comprobar(x.lineas[9], {{44, 84, QString(8, u' ') + u"015"_s + QString(30, u' ')}});
    EXPECT_EQ(x.lineas[10], u"*10/05/2026"_s.leftJustified(235));
}

TEST_F(NacionalTest, TheSummaryFileCodesAndEmptyCases) {
    struct Caso {
        QString fed, codigo, nombre, codigoCoc;
    } casos[] = {{u"151"_s, u"R12345"_s, u"Nac151R12345.Txt"_s, u"151R12345"_s},
                 {u"1515"_s, u"R12345"_s, u"Nac1515R12345.Txt"_s, u"1515R1234"_s},
                 {u"15"_s, u"R12345"_s, u"Nac15R12345.Txt"_s, u"15R12345."_s},
                 {u"15"_s, u"R1234567"_s, u"Nac15R12345.Txt"_s, u"15R12345."_s},
                 {u"15"_s, u"R123"_s, u"Nac15R123  .Txt"_s, u"15R123  ."_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString() + " " + c.fed.toStdString());
        pal().execute(u"update concurso set cocodigo = ?"_s, {c.codigo});
        n.codigo = c.codigo;
        n.codfed = c.fed;
        const Exportacion x = resumen();
        EXPECT_EQ(x.nombre, c.nombre);
        EXPECT_EQ(x.lineas[1].mid(82, 9), c.codigoCoc);
    }
    // The code box emptied after the preview: no race, no file.
    n.codigo = QString();
    EXPECT_TRUE(resumen().sinConcurso);
    // No result rows: six lines, said and not counted.
    n.codigo = u"R123"_s;
    const Exportacion vacia = resumen();
    EXPECT_EQ(vacia.lineas.size(), 6);
    EXPECT_EQ(vacia.mensajes, QStringList{u"No Hay Fichero"_s});
    EXPECT_EQ(vacia.escritos, 0);
}

TEST(NacionalComa, SetsTheDecimalMarkTheBoxAsks) {
    struct Caso {
        QString numero;
        bool excel;
        QString sale;
    } casos[] = {{u"4479000,50"_s, false, u"4479000.50"_s},
                 {u"4479000.50"_s, false, u"4479000.50"_s},
                 {u"1.234,50"_s, false, u"1.234,50"_s},
                 {u"12,3,4"_s, false, u"12.3,4"_s},
                 {u"4479000.50"_s, true, u"4479000,50"_s},
                 {u"1,234.50"_s, true, u"1,234.50"_s},
                 {QString(), false, QString()}};
    for (const Caso& c : casos)
        EXPECT_EQ(exportar::coma(c.numero, c.excel), c.sale) << c.numero.toStdString();
}

TEST_F(NacionalTest, ThePreviewListsTheRaceAndItsPigeons) {
    const exportar::VistaNacional w = vistaN();
    ASSERT_EQ(w.concurso.size(), 1u);
    EXPECT_EQ(w.concurso[0].tag, u"R1    "_s);
    const QStringList c = w.concurso[0].columnas;
    ASSERT_EQ(c.size(), 15);
    EXPECT_EQ(c[2], u"SORIA"_s.leftJustified(25));
    EXPECT_EQ(c.mid(3, 4),
              (QStringList{u"05/06/2024"_s, u"05/06/2024"_s, u"4612345,50"_s, u"512345,25 "_s}));
    EXPECT_EQ(c[12], u"N,A,"_s); // no championship class
    ASSERT_EQ(w.palomas.size(), 3u);
    const QStringList a = w.palomas[0].columnas, b = w.palomas[1].columnas,
                      z = w.palomas[2].columnas;
    ASSERT_EQ(a.size(), 14);
    EXPECT_EQ(w.palomas[0].tag, u"000123"_s);
    EXPECT_EQ(a[0], u"000123"_s);
    EXPECT_EQ(a[2], u"PEPE PEREZ"_s.leftJustified(40));
    EXPECT_EQ(a.mid(3, 5),
              (QStringList{u"15"_s, u"E"_s, u"24-0000001"_s, u"RS1"_s, u"09:10:11"_s}));
    EXPECT_EQ(a[8], u"05/06/2024"_s);
    EXPECT_EQ(a[11], u"250123"_s);
    EXPECT_EQ(a[13], u"5AN"_s);
    EXPECT_EQ(b[1], u"B21"_s);
    EXPECT_EQ(b[2], u"PAREJA B"_s.leftJustified(40));
    EXPECT_EQ(b[8], u"06/06/2024"_s);
    EXPECT_EQ(b[13], u"6AO"_s);
    // No member: empty licence (not the row before's), name and date.
    EXPECT_EQ(w.palomas[2].tag, QString());
    EXPECT_EQ(z[0] + z[2] + z[8] + z[13], QString());
    EXPECT_EQ(w.aviso, QString());
}

TEST_F(NacionalTest, ThePreviewWarnsOnceOfAMemberWithTooManyPigeons) {
    struct Caso {
        QString clase;
        int filas;
        QString aviso;
    } casos[] = {{u"V"_s, 10, {}},
                 {u"V"_s, 11, u"Socio con mas de 10 Palomas"_s},
                 {u"G"_s, 5, {}},
                 {u"G"_s, 6, u"Socio con mas de 5 Palomas"_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clase.toStdString() + " " + std::to_string(c.filas));
        pal().execute(u"delete from coldeta"_s);
        // Two members over the limit, listed first, then one of two rows.
        for (const QString& s : {u"A1"_s, u"A2"_s})
            for (int i = 0; i < c.filas; ++i)
                entrada(s, u"12"_s, s + QString::number(i), {{u"mcampto"_s, c.clase}});
        for (int i = 0; i < 2; ++i)
            entrada(u"Z"_s, u"12"_s, u"Z"_s + QString::number(i), {{u"mcampto"_s, c.clase}});
        EXPECT_EQ(vistaN().aviso, c.aviso);
    }
    // An Ord that is no number gives an empty "D"; the row is listed.
    pal().execute(u"update coldeta set Ord = 'x'"_s);
    const exportar::VistaNacional w = vistaN();
    EXPECT_EQ(w.palomas.front().columnas[13], QString());
}

// A number wider than its column is cut, and each writer's closing messages
// name it with its row, whole and as written.
TEST_F(NacionalTest, ANumberWiderThanItsColumnIsCutAndNamed) {
    pal().execute(u"update concurso set copalomas = 123456"_s);
    pal().execute(u"update coldeta set distancia = 123456789 where anilla = '24-0000001'"_s);
    pal().execute(u"update socios set licnac = '123456789' where slicencia = 'A75'"_s);
    const QString palomas = u"Recortado en concurso R1, campo %1: \"123456\" escrito \"%2\""_s;
    const QString distancia =
        u"Recortado en concurso R1, licencia A75, anilla 24-0000001, campo Distanc: "
        u"\"123456789\" escrito \"1234567\""_s;
    struct Caso {
        const char* escritor;
        Exportacion x;
        QStringList dichos;
    };
    const Caso casos[] = {
        {"national race file", nacional(), {palomas.arg(u"TPal", u"1234"), distancia}},
        {"summary file",
         resumen(),
         {palomas.arg(u"TPal-", u"12345"), distancia,
          u"Recortado en concurso R1, licencia A75, anilla 24-0000001, campo licnac: "
          u"\"123456789\" escrito \"12345678\""_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escritor);
        for (const QString& d : c.dichos)
            EXPECT_TRUE(c.x.mensajes.contains(d)) << c.x.mensajes.join(u'|').toStdString();
        EXPECT_EQ(c.x.escritos, 1);
    }
    // The fancier's file: the club's pigeons, a sum past its four columns.
    pal().execute(u"update palclub set pcpaloma = 98765 where pcclub = '12'"_s);
    const Exportacion f = socio(u"A75"_s, u"12"_s);
    EXPECT_TRUE(
        f.mensajes.contains(u"Recortado en concurso R1, campo Ps--: \"98765\" escrito \"9876\""_s))
        << f.mensajes.join(u'|').toStdString();
}

// A count is shown whole, in the list and in the workbook's heading alike.
TEST_F(NacionalTest, TheRacesCountsAreNeverCut) {
    pal().execute(u"update concurso set copalomas = 30000, consocios = 12345"_s);
    const exportar::VistaNacional w = vistaN();
    ASSERT_EQ(w.concurso.size(), 1u);
    EXPECT_EQ(w.concurso[0].columnas.mid(13, 2), (QStringList{u"12345"_s, u"30000"_s}));
    sheet::WorkbookWriter libro;
    exportar::DatosLibroNacional d{u"F"_s, u"2024"_s, u"R1"_s, u"15"_s, QDate(2026, 5, 10)};
    ASSERT_TRUE(exportar::llenarLibroNacional(libro.addSheet(u"Hoja1"_s), d, w));
    QTemporaryDir dir;
    libro.save(dir.filePath(u"n.xlsx"_s));
    const sheet::Workbook leido = sheet::Workbook::open(dir.filePath(u"n.xlsx"_s));
    const sheet::Sheet& h = leido.sheet(u"Hoja1"_s);
    EXPECT_EQ(h.value(sheet::Cell{10, 6}).toText(), u"30000"_s);
    EXPECT_EQ(h.value(sheet::Cell{12, 6}).toText(), u"12345"_s);
}

TEST_F(NacionalTest, TheWorkbookTakesTheHeadingAndThePigeonsFromThePreview) {
    entrada(u"A75"_s, u"12"_s, u"24-9"_s);
    entrada(u"A75"_s, u"12"_s, u"24-10"_s);
    const exportar::VistaNacional w = vistaN();
    exportar::DatosLibroNacional d{u" FEDERACION QUINCE "_s, u"2024"_s, u"R1 "_s, u"15"_s,
                                   QDate(2026, 5, 10)};
    sheet::WorkbookWriter libro;
    ASSERT_TRUE(exportar::llenarLibroNacional(libro.addSheet(u"Hoja1"_s), d, w));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"n.xlsx"_s);
    libro.save(ruta);
    const sheet::Workbook leido = sheet::Workbook::open(ruta);
    const sheet::Sheet& h = leido.sheet(u"Hoja1"_s);
    const auto t = [&](int f, int c) { return h.value(sheet::Cell{f, c}).toText(); };
    EXPECT_EQ(t(1, 1), u"Concurso de la : FEDERACION QUINCE Codigo N\u00ba R1 "_s);
    EXPECT_EQ(t(2, 1), u"A\u00f1o : 2024"_s);
    EXPECT_EQ(t(2, 4), u"15"_s);
    EXPECT_EQ(t(4, 4), u"N,A,"_s);
    EXPECT_EQ(t(6, 4), u"VUELTA"_s);
    EXPECT_EQ(t(4, 8), u"05/06/24"_s);
    EXPECT_EQ(QString(t(6, 6) + u"|"_s + t(8, 6) + u"|"_s + t(10, 6) + u"|"_s + t(12, 6)),
              u"4612345,50|512345,25|40|12"_s);
    EXPECT_EQ(QString(t(10, 12) + t(6, 13) + t(8, 13)), u"07:1506:3021:45"_s);
    // A75's three rows, a blank row, B20, Z99, the end.
    EXPECT_EQ(QString(t(15, 1) + t(16, 1) + t(17, 1)), u"000123000123000123"_s);
    EXPECT_EQ(t(15, 2), u"PEPE PEREZ"_s);
    // The rows without carrera first; the fixture's row last.
    EXPECT_EQ(QString(t(17, 4) + u"|"_s + t(17, 5) + u"|"_s + t(17, 6) + u"|"_s + t(17, 7) +
                      u"|"_s + t(17, 8) + u"|"_s + t(17, 10)),
              u"15|250123|24-0000001|05/06/2024|09:10:11|5AN"_s);
    EXPECT_EQ(t(18, 1), QString());
    EXPECT_EQ(QString(t(19, 2) + t(19, 13)), u"PAREJA BB21"_s);
    // B20 has no national licence and neither has Z99: one empty tag, so no
    // blank row between them.
    EXPECT_EQ(t(20, 6), u"24-0000003"_s);
    EXPECT_EQ(t(21, 1), u"*"_s);
    EXPECT_EQ(h.value(sheet::Cell{21, 2}).kind(), sheet::Value::Kind::Date);

    // Without a race row nothing is written.
    sheet::WorkbookWriter otro;
    EXPECT_FALSE(exportar::llenarLibroNacional(otro.addSheet(u"Hoja1"_s), d, {}));
}

TEST_F(NacionalTest, TheFancierFileLinesAndColumns) {
    pal().execute(u"update coldeta set tireal = 200, provi = 2, veinte = 'S', palenv = 3, "
                  "desviacion1 = 1.5 where socio = 'B20'"_s);
    pal().execute(u"update coldeta set tireal = 300 where socio = 'Z99'"_s);
    pal().execute(u"update palclub set pcpaloma = 5 where pcclub = '0034'"_s);
    const Exportacion x = socio(u"T"_s, u"0034"_s);
    EXPECT_EQ(x.nombre, u"ConcR1    Todos.Pal"_s);
    ASSERT_EQ(x.lineas.size(), 6);
    EXPECT_EQ(x.lineas[0], u"CodigoNombre------------------------Fecha-----D-Ordenada--Abcisa----"
                           "SueltHuAmaneAtardCPs--tice-TremaPt--Provincia"_s);
    EXPECT_EQ(x.lineas[1].size(), 150);
    comprobar(x.lineas[1], {{1, 48, u"R1    VUELTA                        05/06/20242 "_s},
                            {49, 86, u"4612345,50512345,25 07:153006:3021:45N"_s},
                            {87, 104, u"5"_s + QString(13, u' ') + u"35  "_s},
                            {105, 129, u"  SORIA "_s.leftJustified(25)}});
    EXPECT_EQ(x.lineas[2], u"CodigoSocio-----Anilla----ComprobaD-De1-PenPaiOrdCOrPLicNa-----"
                           "Licre-----"_s);
    // By flight time: A75 (115.5), B20 (200), Z99 (300), numbered.
    comprobar(x.lineas[3], {{1, 36, u"R1    A75       24-0000001"_s + u"09:10:111 "_s},
                            {51, 73, u"1  000123    kr-0000075"_s}});
    comprobar(x.lineas[4], {{7, 16, u"B20       "_s},
                            {35, 53, u"2 1,5 3     2  S2  "_s},
                            {54, 73, u"          KB20      "_s}});
    comprobar(x.lineas[5], {{51, 73, u"3  "_s + QString(20, u' ')}});
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(x.lineas[i].size(), 150);
    EXPECT_EQ(x.mensajes, QStringList{x.nombre});
    EXPECT_EQ(x.escritos, 1);
}

TEST_F(NacionalTest, TheFancierFileOfOneMemberAndItsEdgeCases) {
    // One member: his rows only, the file named by the licence as typed.
    const Exportacion a = socio(u"A75"_s);
    EXPECT_EQ(a.nombre, u"ConcR1    A75.Pal"_s);
    ASSERT_EQ(a.lineas.size(), 4);
    // No club: the first club conditions of the race.
    EXPECT_EQ(a.lineas[1].mid(86, 14), u"30  01:0000:30"_s);
    // A club without conditions for the race: blanks there.
    EXPECT_EQ(socio(u"A75"_s, u"99"_s).lineas[1].mid(86, 14), QString(14, u' '));
    // A member without rows: the race lines alone.
    EXPECT_EQ(socio(u"NADIE"_s).lineas.size(), 2);
    // A row's licence in small letters or with blanks around it is still
    // its member's; each row's race code is its own.
    pal().execute(u"update coldeta set socio = ' a75', codigo = 'r1 ' where socio = 'A75'"_s);
    const QStringList minusculas = socio(u"T"_s).lineas;
    ASSERT_EQ(minusculas.size(), 6);
    int propias = 0;
    for (qsizetype i = 3; i < minusculas.size(); ++i) {
        const QString& l = minusculas[i];
        const bool a75 = l.mid(6, 4) == u" a75"_s;
        propias += a75;
        EXPECT_EQ(l.left(6), a75 ? u"r1    "_s : u"R1    "_s) << l.toStdString();
        if (a75) {
            EXPECT_EQ(l.mid(53, 20), u"000123    kr-0000075"_s);
        }
    }
    EXPECT_EQ(propias, 1);
    // Every row is written; the ordinal keeps three characters.
    pal().execute(u"delete from coldeta"_s);
    for (int i = 1; i <= 1000; ++i)
        entrada(u"A75"_s, u"12"_s, QString::number(i), {{u"tireal"_s, i}});
    const Exportacion mil = socio(u"T"_s);
    ASSERT_EQ(mil.lineas.size(), 1003);
    EXPECT_EQ(mil.lineas[1001].mid(50, 3), u"999"_s);
    EXPECT_EQ(mil.lineas[1002].mid(50, 3), u"100"_s);
    // A total over its four columns is cut.
    pal().execute(u"update palclub set pcpaloma = 10000 where pcclub = '0034'"_s);
    EXPECT_EQ(mil.lineas[1].mid(100, 4), u"30  "_s);
    EXPECT_EQ(socio(u"T"_s).lineas[1].mid(100, 4), u"1003"_s);
    // A race gone: no file.
    pal().execute(u"delete from concurso"_s);
    const Exportacion ninguna = socio(u"T"_s);
    EXPECT_TRUE(ninguna.sinConcurso);
    EXPECT_EQ(ninguna.mensajes, QStringList{u"No Hay Fichero"_s});
}

TEST_F(NacionalTest, AFileIsWrittenWholeInCp1252OrNotAtAll) {
    pal().execute(u"update socios set snombre = 'PE\u00d1A' where slicencia = 'A75'"_s);
    QFile viejo(datos() + u"AConcR1    F15.Txt"_s);
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("viejo");
    viejo.close();
    {
        exportar::SalidaFichero f(state().files(), datos(), e.rutaPrograma);
        const Exportacion x = exportar::exportarConcursoNacional(pal(), e, n, {}, &f);
        EXPECT_TRUE(x.lineas.isEmpty()); // streamed, not held
        EXPECT_EQ(QDir(datos()).entryList({u"AConc*"_s}).size(), 1);
        f.terminar(x.ruta);
    }
    QFile hecho(datos() + u"AConcR1    F15.Txt"_s);
    ASSERT_TRUE(hecho.open(QIODevice::ReadOnly));
    const QByteArray bytes = hecho.readAll();
    EXPECT_EQ(bytes.count("\r\n"), 7);
    EXPECT_TRUE(bytes.contains("PE\xd1"
                               "A"));
    EXPECT_EQ(QDir(datos()).entryList({u"~*"_s}, QDir::Files | QDir::Hidden).size(), 0);
    // Abandoned: the older file stays whole and nothing else is left.
    {
        exportar::SalidaFichero f(state().files(), datos(), e.rutaPrograma);
        exportar::exportarConcursoNacional(pal(), e, n, {}, &f);
    }
    EXPECT_EQ(text::readLines(datos() + u"AConcR1    F15.Txt"_s).size(), 7);
    EXPECT_EQ(QDir(datos()).entryList(QDir::Files | QDir::Hidden).filter(u"~"_s).size(), 0);
    // A folder that is not there: said with the file's path.
    try {
        exportar::ValoresNacional otra = n;
        otra.destino = datos() + u"no/existe/"_s;
        exportar::SalidaFichero f(state().files(), otra.destino, e.rutaPrograma);
        exportar::exportarConcursoNacional(pal(), e, otra, {}, &f);
        ADD_FAILURE() << "made";
    } catch (const text::FileError& err) {
        EXPECT_EQ(exportar::mensajeFichero(err),
                  text::notWrittenMessage(datos() + u"no/existe/AConcR1    F15.Txt"_s,
                                          u"la carpeta no existe"_s));
    }
}

} // namespace
