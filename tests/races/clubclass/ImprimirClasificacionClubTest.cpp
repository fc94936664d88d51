/*
 * Checks the two steps that come before a club or zone classification is printed: turning the
 * listed rows into named report columns, and choosing the report template. For the first,
 * impresion() wraps a sample row in header values, filasImpresionClub maps it and campo() reads a
 * column back by name. For the second, the file and region from plantillaImpresionClub go to the
 * template locator, and the path it finds is compared.
 */
#include "races/clubclass/ImprimirClasificacionClub.h"

#include "platform/report/TemplateLocator.h"
#include "tests/races/generalclass/ListadoFixture.h"

#include <QDir>

using namespace Qt::StringLiterals;
using namespace clasifclub;
using clasificacion::ColumnasClasifg;

namespace {

// A column that was not staged gives "<unset>", which keeps it apart from one staged with an empty
// value. The cases rely on this: in the club's second layout d is staged empty, while puntos is
// not staged.
QString campo(const ColumnasClasifg& c, const QString& nombre) {
    for (const auto& [n, v] : c) {
        if (n == nombre) {
            return v.toString();
        }
    }
    return u"<unset>"_s;
}

// Both rows are the same except for the ring, which sits at index 3 in all four layouts; fila
// therefore needs at least four cells. The two ring lengths show that masking replaces the last
// three characters: 26-101 becomes 26-*** and 26-1234567 becomes 26-1234***.
ImpresionClub impresion(ListaClub lista, bool nr, QStringList fila) {
    ImpresionClub i;
    clasifgeneral::ValoresImpresion& v = i.v;
    v.fede = u"Federación Ustrava"_s;
    v.Label2 = u" GRAN PREMIO DE PRIMAVERA DE LA COSTA BRAVA CANTÁBRICA DEL NORTE "_s;
    // The blanks matter: this value and the title in Label2 are staged trimmed, while the " 2" of
    // Text13 keeps its blank.
    v.Label13 = u" 30 "_s;
    v.Label15 = u"VELOCIDAD"_s;
    v.Label16 = u"Socios Participantes"_s;
    v.Text1 = u"04/05/2014"_s;
    v.Text2 = u"Fondo       "_s;
    v.Text3 = u"150000"_s;
    v.Text4 = u"1"_s;
    v.Text5 = u"10"_s;
    v.Text6 = u"C1"_s;
    v.Text7 = u"07:00"_s;
    v.Text8 = u"1000"_s;
    v.Text9 = u"2000"_s;
    v.Text10 = u"30"_s;
    v.Text11 = u"3"_s;
    v.Text13 = u" 2"_s;
    v.ultimaColumna = u"Puntos"_s;
    v.filas = {fila, fila};
    v.filas[1][3] = u"26-1234567"_s;
    i.lista = lista;
    i.nacionalRegional = nr;
    i.wclub = u"0001"_s;
    // Only the initial reaches the report: nasofe is staged as R.
    i.Label18 = u"Rayon"_s;
    i.Text12 = u"CLUB UNO"_s;
    i.zona = u"3B"_s;
    return i;
}

TEST(ImprimirClasificacionClub, StagingRowsByTheLayoutTheListHolds) {
    // The same report columns are filled from different cells. In the national club layout the
    // group is cell 5 and the D mark cell 6; in the zone layout they change places, yet both must
    // end in puntos and d. The other layouts stage two marks in s and s1 and leave d empty. Club
    // rows take the window's club code for club, whereas zone rows carry the name in a cell of
    // their own, and nclub then names the zone.
    const struct {
        ListaClub lista;
        bool nr;
        QStringList fila;
        std::vector<std::pair<const char16_t*, const char16_t*>> campos;
    } casos[] = {
        {ListaClub::Club,
         true,
         {u"1"_s, u"1"_s, u"ES"_s, u"26-101"_s, u"1/3"_s, u"3B"_s, u"D"_s, u"ANA"_s, u"10:00:00"_s,
          u"1"_s, u"150000"_s, u"1400,0000"_s, u"1000,00"_s},
         {{u"pais", u"ES"},
          {u"orsoc", u"1/3"},
          {u"d", u"D"},
          {u"puntos", u"3B"},
          {u"socio", u"ANA"},
          {u"club", u"0001"},
          {u"comprob", u"10:00:00"},
          {u"dia", u"1"},
          {u"distancia", u"150000"},
          {u"velocidad", u"1400,0000"},
          {u"coef", u"1000,00"},
          {u"s", u"<unset>"},
          {u"nclub", u"CLUB UNO"}}},
        {ListaClub::Club,
         false,
         {u"1"_s, u"1"_s, u"ES"_s, u"26-101"_s, u"1/3"_s, u"3"_s, u"m"_s, u"v"_s, u"ANA"_s,
          u"10:00:00"_s, u"1"_s, u"150000"_s, u"1400,0000"_s, u"1000,00"_s},
         {{u"d", u""},
          {u"s", u"m"},
          {u"s1", u"v"},
          {u"puntos", u"<unset>"},
          {u"socio", u"ANA"},
          {u"club", u"0001"},
          {u"comprob", u"10:00:00"},
          {u"coef", u"1000,00"}}},
        // The zone listing: its own columns, the club's name into club.
        {ListaClub::Zona,
         true,
         {u"1"_s, u" "_s, u"ES"_s, u"26-101"_s, u"1/3"_s, u"D"_s, u"3B"_s, u"ANA"_s, u"CD LA PAZ"_s,
          u"10:00:00"_s, u"1"_s, u"150000"_s, u"1400,0000"_s, u"1000,00"_s},
         {{u"d", u"D"},
          {u"puntos", u"3B"},
          {u"socio", u"ANA"},
          {u"club", u"CD LA PAZ"},
          {u"comprob", u"10:00:00"},
          {u"dia", u"1"},
          {u"distancia", u"150000"},
          {u"velocidad", u"1400,0000"},
          {u"coef", u"1000,00"},
          {u"nclub", u"Zona de Influencia 3B"}}},
        {ListaClub::Zona,
         false,
         {u"1"_s, u""_s, u"ES "_s, u"26-101"_s, u"1/3"_s, u"3S"_s, u" "_s, u" "_s, u"ANA"_s,
          u"CD LA PAZ"_s, u"10:00:00"_s, u"1"_s, u"150000"_s, u"1400,0000"_s, u"1000,00"_s},
         {{u"pais", u"ES "},
          {u"d", u""},
          {u"s", u" "},
          {u"s1", u" "},
          {u"socio", u"ANA"},
          {u"club", u"CD LA PAZ"},
          {u"comprob", u"10:00:00"},
          {u"velocidad", u"1400,0000"},
          {u"coef", u"1000,00"}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila.size());
        ImpresionClub i = impresion(c.lista, c.nr, c.fila);
        const std::vector<ColumnasClasifg> filas = filasImpresionClub(i);
        ASSERT_EQ(filas.size(), 2u);
        for (const auto& [nombre, valor] : c.campos) {
            EXPECT_EQ(campo(filas[0], QString::fromUtf16(nombre)), QString::fromUtf16(valor))
                << QString::fromUtf16(nombre).toStdString();
        }
        for (const ColumnasClasifg& f : filas) {
            EXPECT_EQ(campo(f, u"fede"_s), u"Federación Ustrava"_s);
            EXPECT_EQ(campo(f, u"ciento"_s), u"30"_s);
            EXPECT_EQ(campo(f, u"socp"_s), u" 2"_s);
            EXPECT_EQ(campo(f, u"tclasi"_s), u"S"_s);
            EXPECT_EQ(campo(f, u"nasofe"_s), u"R"_s);
            EXPECT_EQ(campo(f, u"pcoef"_s), u"P"_s);
            // The whole title, past 50 characters.
            EXPECT_EQ(campo(f, u"titulo"_s),
                      u"GRAN PREMIO DE PRIMAVERA DE LA COSTA BRAVA CANTÁBRICA "
                      u"DEL NORTE   C1   04/05/2014"_s);
        }
        EXPECT_EQ(campo(filas[0], u"anilla"_s), u"26-101"_s);
        EXPECT_EQ(campo(filas[1], u"anilla"_s), u"26-1234567"_s);
        // The same object is staged again after the change, so masking and the last column's title
        // are read at each call. The title's initial decides pcoef: P for Puntos, C for Coef.
        i.v.asterisco = true;
        i.v.ultimaColumna = u"Coef"_s;
        const std::vector<ColumnasClasifg> ocultas = filasImpresionClub(i);
        EXPECT_EQ(campo(ocultas[0], u"anilla"_s), u"26-***"_s);
        EXPECT_EQ(campo(ocultas[1], u"anilla"_s), u"26-1234***"_s);
        EXPECT_EQ(campo(ocultas[0], u"pcoef"_s), u"C"_s); // coefficients, in any season
    }
}

class PlantillaClub : public testenv::ProgramTest {};

TEST_F(PlantillaClub, ByPaperFamilyClubSwitchAndRegion) {
    prepararInforme(programFolder(), datos());
    // With the club switch on, TipesC and DeroruC resolve to the Kor folder even when the region
    // is Zir, and General to the common clasifgen.rpt. With it off, the three families share
    // clasifgenclub.rpt. The family is compared in its exact case, so tipesc gives no template,
    // just like an empty or unknown name.
    const struct {
        const char16_t* papel;
        bool clubfed;
        const char16_t* region;
        const char16_t* ruta; // below the program folder; empty: nothing printed
    } casos[] = {
        {u"TipesC", true, u"Zir", u"reportes/ReportesKor/clasifgeng.rpt"},
        {u"TipesC", false, u"Zir", u"reportes/Comun/clasifgenclub.rpt"},
        {u"DeroruC", true, u"Zir", u"reportes/ReportesKor/clasifgenT.rpt"},
        {u"DeroruC", false, u"Kor", u"reportes/Comun/clasifgenclub.rpt"},
        {u"General", true, u"Kor", u"reportes/Comun/clasifgen.rpt"},
        {u"General", false, u"Kor", u"reportes/Comun/clasifgenclub.rpt"},
        {u"General", true, u"Zir", u"reportes/Comun/clasifgen.rpt"},
        {u"", true, u"Kor", u""},
        {u"tipesc", true, u"Kor", u""},
        {u"Otro", false, u"Zir", u""},
    };
    // A region's own copy is the one printed.
    QDir().mkpath(programFolder() + u"/reportes/ReportesZir"_s);
    // QFile::copy creates no folders, so the region's folder has to exist by now.
    QFile::copy(programFolder() + u"/reportes/Comun/clasifgenclub.rpt"_s,
                programFolder() + u"/reportes/ReportesZir/clasifgenclub.rpt"_s);
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.papel).toStdString());
        const auto p = plantillaImpresionClub(QString::fromUtf16(c.papel), c.clubfed,
                                              QString::fromUtf16(c.region));
        const QString ruta = QString::fromUtf16(c.ruta);
        ASSERT_EQ(p.has_value(), !ruta.isEmpty());
        if (!p) {
            continue;
        }
        report::Request r;
        r.programFolder = programFolder();
        r.region = p->region;
        r.reportFile = p->archivo;
        EXPECT_EQ(QDir(programFolder()).relativeFilePath(report::TemplateLocator::locate(r)), ruta);
    }
    // The name is asked for in capitals and the path comes back as the file is spelled on disk, so
    // the lookup ignores case.
    report::Request r;
    r.programFolder = programFolder();
    r.region = u"Zir"_s;
    r.reportFile = u"CLASIFGENCLUB.RPT"_s;
    EXPECT_EQ(QDir(programFolder()).relativeFilePath(report::TemplateLocator::locate(r)),
              u"reportes/ReportesZir/clasifgenclub.rpt"_s);
}

} // namespace
