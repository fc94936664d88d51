#include "platform/report/PagePainter.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/TemplateParser.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestEnv.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using report::Document;
using report::ReportEngine;

namespace {

class RealTemplatesTest : public testenv::ProgramTest {
protected:
    RealTemplatesTest() : data_(reporttest::stagingTables()) {
        reporttest::installTemplates(programFolder());
    }

    report::MemoryDataSource data_;
};

TEST_F(RealTemplatesTest, EveryTemplateReadsOnlyFieldsOfItsStagingTable) {
    QDirIterator it(testenv::sourceDir() + u"/resources/reportes"_s, {u"*.rpt"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        SCOPED_TRACE(path.toStdString());
        const report::Template t = report::TemplateParser::load(path);
        const QStringList columns = data_.columns(t.table);
        for (const QString& field : t.fields()) {
            EXPECT_GE(report::columnIndex(columns, field), 0) << field.toStdString();
        }
        ++seen;
    }
    EXPECT_GE(seen, 2);
}

TEST_F(RealTemplatesTest, GeneralClassificationShowsRaceDataThenNumberedPigeonRows) {
    for (int n = 1; n <= 120; ++n) {
        data_.addRecord(u"clasifg"_s, reporttest::clasifgRow(n));
    }
    const Document doc =
        ReportEngine::prepare(reporttest::request(programFolder(), u"clasifgen14.rpt"_s), data_);

    ASSERT_GE(doc.pages.size(), 2);
    const QStringList p1 = doc.pages[0].textRows();
    EXPECT_EQ(p1.at(0), u"Federación Colombófila de Zirconia"_s);
    EXPECT_EQ(p1.at(1), u"CLASIFICACIÓN GENERAL"_s);
    EXPECT_EQ(p1.at(2), u"ALMADÉN   SOC0012   09/05/2026"_s);
    EXPECT_EQ(p1.at(3), u"Concurso: ALMADÉN | Código: SOC0012 | Fecha: 09/05/2026"_s);
    EXPECT_EQ(p1.at(6), u"Socios: 57 | Palomas: 812 | Premios: 203 palomas (25 %)"_s);
    EXPECT_EQ(p1.at(7), u"Nº | País | Anilla | O/T | S | S | Socio | Club | Hora | Día | "
                        u"Distancia | Mts/Min | Puntos | Coef."_s);
    EXPECT_EQ(p1.at(8),
              u"1 | ES | 25-1000037 | 1/3 | S | Socio número 1 | "
              u"C.D. La Paloma Mensajera | 11:11:05 | 1 | 315.210 | 1499,125 | 99 | 0,5"_s);

    // The rows go on in order across the page break, the numbering too.
    const QString lastOnPage1 = p1.at(p1.size() - 2);
    const int lastNumber = lastOnPage1.section(u" | "_s, 0, 0).toInt();
    EXPECT_GT(lastNumber, 50);
    const QStringList p2 = doc.pages[1].textRows();
    EXPECT_EQ(p2.at(0), u"Federación Colombófila de Zirconia | Clasificación general · "
                        u"ALMADÉN   SOC0012   09/05/2026"_s);
    EXPECT_TRUE(p2.at(1).startsWith(u"Nº | País | Anilla"_s));
    EXPECT_TRUE(p2.at(2).startsWith(QString::number(lastNumber + 1) + u" | ES | "_s));

    const QStringList last = doc.pages.last().textRows();
    EXPECT_EQ(last.at(last.size() - 2), u"Palomas clasificadas: 120"_s);
    for (qsizetype p = 0; p < doc.pages.size(); ++p) {
        EXPECT_EQ(doc.pages[p].textRows().last(),
                  u"Informe generado: 10/05/2026 10:00 | Página %1 de %2"_s.arg(p + 1).arg(
                      doc.pages.size()));
    }
}

// A championship print shows its points and coefficients with the decimals
// the standings show them with, staged as numbers or as the list's texts.
TEST_F(RealTemplatesTest, ChampionshipNumbersShowTheDecimalsOfTheirScreenColumns) {
    data_.addRecord(u"camptos"_s, {{u"anilla"_s, u"25-1000037"_s},
                                   {u"socio"_s, u"ANA"_s},
                                   {u"puntos"_s, u"3"_s},
                                   {u"puntosv"_s, u"2993,3"_s},
                                   {u"Coef"_s, 0.145},
                                   {u"titulo"_s, u"As Paloma"_s}});
    report::Request r = reporttest::request(programFolder(), u"craspalf.rpt"_s);
    r.folder = report::Folder::Regionales;
    const Document doc = ReportEngine::prepare(r, data_);
    ASSERT_FALSE(doc.pages.isEmpty());
    const qsizetype fila = doc.pages[0].rowContaining(u"ANA"_s);
    ASSERT_GE(fila, 0);
    const QString texto = doc.pages[0].textRows().value(fila);
    EXPECT_TRUE(texto.contains(u"| 2993,30 | 0,1450"_s)) << texto.toStdString();
}

// A classification whose rows name no club leaves the column out: its width
// goes to the members' names. One club named anywhere keeps it.
TEST_F(RealTemplatesTest, AnEmptyClubColumnGivesItsWidthToTheNames) {
    auto anchoSocio = [this](bool unClub) {
        report::MemoryDataSource datos(reporttest::stagingTables());
        for (int n = 1; n <= 3; ++n) {
            QVariantMap fila = reporttest::clasifgRow(n);
            fila[u"club"_s] = unClub && n == 3 ? u"CLUB"_s : QString();
            datos.addRecord(u"clasifg"_s, fila);
        }
        const Document doc = ReportEngine::prepare(
            reporttest::request(programFolder(), u"clasifgen14.rpt"_s), datos);
        const report::Page& p = doc.pages.front();
        EXPECT_EQ(p.rowContaining(u"| Club |"_s) >= 0, unClub);
        for (const report::TextItem& t : p.texts) {
            if (t.text == u"Socio número 1") {
                return t.width;
            }
        }
        ADD_FAILURE() << "no name printed";
        return 0.0;
    };
    const double conClub = anchoSocio(true);
    EXPECT_NEAR(anchoSocio(false) - conClub, 20, 0.01);
}

// A column too narrow for one of its texts is narrowed as a whole: its short
// texts are drawn at the size its long one takes, not at their own.
TEST(PagePainter, AColumnShowsOneSizeOfText) {
    auto altoCorto = [](bool conLargo) {
        Document doc;
        report::Page page;
        page.texts.append(report::TextItem{2, 2, 20, 6, u"HHH"_s});
        if (conLargo) {
            page.texts.append(report::TextItem{2, 10, 20, 6, u"HHHHHHHHHHHHHHHHHHHH"_s});
        }
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        report::paintPage(painter, doc, page, 10.0);
        painter.end();
        // The inked rows of the short text's box.
        int arriba = -1;
        int abajo = -1;
        for (int y = 20; y < 80; ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (qGray(img.pixel(x, y)) < 128) {
                    arriba = arriba < 0 ? y : arriba;
                    abajo = y;
                    break;
                }
            }
        }
        return abajo - arriba + 1;
    };
    const int solo = altoCorto(false);
    const int enColumna = altoCorto(true);
    EXPECT_GT(solo, 0);
    EXPECT_LE(enColumna, solo * 0.8);
}

TEST_F(RealTemplatesTest, CensusPrintsOneFormOfSixtyFourPigeonsPerPage) {
    // Staged in another order than printed: the template sorts by page and order.
    for (int n = 70; n >= 1; --n) {
        data_.addRecord(u"censo"_s, reporttest::censoRow(n, 70));
    }
    const Document doc =
        ReportEngine::prepare(reporttest::request(programFolder(), u"Rfcensou.rpt"_s), data_);

    ASSERT_EQ(doc.pages.size(), 2);
    for (qsizetype p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const QStringList rows = doc.pages[p].textRows();
        EXPECT_EQ(rows.at(0), u"CENSO DE PALOMAS · AÑO 2025"_s);
        EXPECT_EQ(rows.at(2), u"Club: C.D. La Paloma Mensajera | Hoja %1"_s.arg(p + 1));
        EXPECT_EQ(rows.at(3), u"Socio 1: ZI-004512  Martín Ruiz, Ana | D.N.I.: 12345678Z"_s);
        EXPECT_EQ(rows.at(5),
                  u"Domicilio:  Mayor 5 | Población: Almadén | Provincia: Ciudad Real"_s);
        EXPECT_EQ(rows.at(6), u"Nº | País | Año | Número de anilla | Sexo | Color"_s);
        EXPECT_EQ(rows.last(), u"Informe generado: 10/05/2026 10:00 | Página %1 de 2"_s.arg(p + 1));
    }
    const QStringList p1 = doc.pages[0].textRows();
    EXPECT_EQ(p1.at(7), u"1 | ES | 25 | 2001 | M | AZUL"_s);
    EXPECT_EQ(p1.at(70), u"64 | ES | 25 | 2064 | H | ROJA"_s);
    EXPECT_EQ(p1.at(71), u"Palomas en esta hoja: 64   Total del censo: 70 | "
                         u"En Almadén a 31 de Diciembre de 2025"_s);
    EXPECT_EQ(p1.at(72), u"Firma del socio | Sello y firma del club"_s);
    const QStringList p2 = doc.pages[1].textRows();
    EXPECT_EQ(p2.at(7), u"65 | ES | 25 | 2065 | M | AZUL"_s);
    EXPECT_EQ(p2.at(13), u"Palomas en esta hoja: 6   Total del censo: 70 | "
                         u"En Almadén a 31 de Diciembre de 2025"_s);
}

TEST_F(RealTemplatesTest, CensusOfTheLastSheetKeepsEveryPigeonPastTheSeventhPage) {
    // Rows past 448 all carry page 7: that sheet runs on over more pages.
    for (int n = 1; n <= 460; ++n) {
        data_.addRecord(u"censo"_s, reporttest::censoRow(n, 460));
    }
    const Document doc =
        ReportEngine::prepare(reporttest::request(programFolder(), u"Rfcensou.rpt"_s), data_);
    ASSERT_EQ(doc.pages.size(), 8);
    EXPECT_EQ(doc.pages[6].rowContaining(u"385 | ES | 25 | 2385"_s), 7);
    EXPECT_GE(doc.pages[7].rowContaining(u"460 | ES | 25 | 2460"_s), 0);
    EXPECT_GE(doc.pages[7].rowContaining(u"Palomas en esta hoja: 76"_s), 0);
}

TEST_F(RealTemplatesTest, SmallClassificationMatchesItsGoldenDump) {
    for (int n = 1; n <= 3; ++n) {
        data_.addRecord(u"clasifg"_s, reporttest::clasifgRow(n));
    }
    const Document doc =
        ReportEngine::prepare(reporttest::request(programFolder(), u"clasifgen14.rpt"_s), data_);
    QFile golden(testenv::fixture(u"report/clasifgen14-tres-filas.txt"_s));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << doc.dump().toStdString();
    EXPECT_EQ(doc.dump(), QString::fromUtf8(golden.readAll()));
}

TEST_F(RealTemplatesTest, CensusFormsMatchTheirGoldenDumps) {
    for (int n = 1; n <= 3; ++n) {
        data_.addRecord(u"censo"_s, reporttest::censoRow(n, 3));
    }
    for (const QString& plantilla : {u"Rfcensou"_s, u"RfcensoRu"_s}) {
        SCOPED_TRACE(plantilla.toStdString());
        const Document doc = ReportEngine::prepare(
            reporttest::request(programFolder(), plantilla + u".rpt"_s), data_);
        QFile golden(testenv::fixture(u"report/"_s + plantilla + u"-tres-filas.txt"_s));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << doc.dump().toStdString();
        EXPECT_EQ(doc.dump(), QString::fromUtf8(golden.readAll()));
    }
}

TEST_F(RealTemplatesTest, KorFederationFormsMatchTheirGoldenDumps) {
    // A zone listing of a national race: the designation and zone columns filled.
    for (int n = 1; n <= 3; ++n) {
        QVariantMap fila = reporttest::clasifgRow(n);
        fila[u"d"_s] = n == 1 ? u"D"_s : QString();
        fila[u"puntos"_s] = u"3B"_s;
        fila[u"s"_s] = QString();
        fila[u"coef"_s] = QString(QString::number(1000 - 12 * (n - 1)) + u",00"_s);
        fila[u"nasofe"_s] = u"N"_s;
        fila[u"nclub"_s] = u"Zona de Influencia 3B"_s;
        data_.addRecord(u"clasifg"_s, fila);
    }
    for (const QString& plantilla : {u"clasifgeng"_s, u"clasifgenT"_s}) {
        SCOPED_TRACE(plantilla.toStdString());
        report::Request r = reporttest::request(programFolder(), plantilla + u".rpt"_s);
        r.region = u"Kor"_s;
        r.formulas = {{u"TituloPuntos"_s, u"Puntos"_s}};
        const Document doc = ReportEngine::prepare(r, data_);
        ASSERT_EQ(doc.pages.size(), 1);
        if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty()) {
            const QSizeF mm = doc.pageSize;
            QImage img(qRound(mm.width() * 6), qRound(mm.height() * 6), QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            report::paintPage(p, doc, doc.pages.front(), 6.0);
            img.save(png + u'/' + plantilla + u".png"_s);
        }
        QFile golden(testenv::fixture(u"report/"_s + plantilla + u"-tres-filas.txt"_s));
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << doc.dump().toStdString();
        EXPECT_EQ(doc.dump(), QString::fromUtf8(golden.readAll()));
    }
}

} // namespace
