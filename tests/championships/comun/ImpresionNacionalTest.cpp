/*
 * Checks the national print from the rows handed over to the document shown. imprimirNacional
 * stages the rows in camptonac, replacing what was there, then finds the template in its folder
 * and passes the finished document to a presenter. The tests look at both ends: the table through
 * socios() and the document through Grabadora. Because staging comes first, a missing template
 * still leaves the new rows in the table, while a staging failure ends the print with the old rows
 * in place.
 */
#include "championships/comun/ImpresionNacional.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "platform/report/ReportError.h"
#include "tests/support/Campeonato.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// Stands in for the screen and the printer. Both ways out keep a copy of the document in one list,
// so a test can count what came out without caring which was used.
struct Grabadora : report::Presenter {
    void preview(const report::Document& d) override { docs.push_back(d); }
    void print(const report::Document& d) override { docs.push_back(d); }
    std::vector<report::Document> docs;
};

class ImpresionNacional : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararCampeonato(state(), datos());
        // The region code picks the template folder for report::Folder::Nacionales, here
        // ReportesZir/Nacionales; Nacionales14 is looked up under Comun whatever the region.
        state().CodRegion = u"Zir"_s;
    }
    // A template reading camptonac, in a folder below reportes/.
    void plantilla(const QString& carpeta, const QString& nombre) {
        // Opening a QFile for writing does not create folders, so the path has to exist first. The
        // file is flushed and closed when f goes out of scope, before the test prints.
        QDir().mkpath(programFolder() + u"/reportes/"_s + carpeta);
        QFile f(programFolder() + u"/reportes/"_s + carpeta + u'/' + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"page": {"size": "A4", "orientation": "portrait", "margins": [10, 10, 10, 10]},
                    "font": {"family": "Arial", "size": 8}, "table": "camptonac",
                    "title": [{"text": "{titulo}"}],
                    "columns": [{"field": "socio", "heading": "Socio", "width": 60},
                                {"field": "30cien", "heading": "Premios", "width": 20}]})");
    }
    // Reads without an order by, so the sequence of several rows is not promised; the tests
    // compare lists of one name.
    QStringList socios() {
        QStringList r;
        db::Reader rd = state().campeonato.dbCampna.read(u"select socio from camptonac"_s);
        while (rd.next()) {
            r << rd.text(0);
        }
        return r;
    }
    static QList<FilaInforme> filas(const QStringList& nombres) {
        QList<FilaInforme> f;
        for (const QString& n : nombres) {
            f.append({{u"socio"_s, n},
                      {u"titulo"_s, u"Nacional de Fondo"_s},
                      {u"30cien"_s, 10},
                      {u"a\u00f1o"_s, u"2026"_s}});
        }
        return f;
    }
};

TEST_F(ImpresionNacional, EachPrintReplacesTheStagedRowsAndFindsItsTemplateFolder) {
    const struct {
        report::Folder carpeta;
        QString ruta;
    } casos[] = {{report::Folder::Nacionales14, u"Comun/Nacionales14"_s},
                 {report::Folder::Nacionales, u"ReportesZir/Nacionales"_s},
                 {report::Folder::Root, u""_s}};
    // The template is saved in lower case and asked for as ADULTAS.rpt, so the lookup has to
    // ignore case.
    for (const auto& c : casos) {
        plantilla(c.ruta, u"adultas.rpt"_s);
        Grabadora g;
        EXPECT_TRUE(imprimirNacional(state(), u"ADULTAS.rpt"_s, c.carpeta,
                                     filas({u"ANA"_s, u"BENITO"_s}), g));
        ASSERT_EQ(g.docs.size(), 1u) << c.ruta.toStdString();
        EXPECT_GE(g.docs[0].pages.value(0).rowContaining(u"BENITO"_s), 0);
        // Without the removal, a later case could be served by the template of an earlier folder
        // and still pass.
        QFile::remove(programFolder() + u"/reportes/"_s + c.ruta + u"/adultas.rpt"_s);
    }
    plantilla(u"Comun/Nacionales14"_s, u"adultas.rpt"_s);
    Grabadora g;
    EXPECT_TRUE(imprimirNacional(state(), u"adultas.rpt"_s, report::Folder::Nacionales14,
                                 filas({u"CARMEN"_s}), g));
    // The loop left ANA and BENITO staged; one name here proves that the rows are replaced and not
    // added to.
    EXPECT_EQ(socios(), QStringList{u"CARMEN"_s});
}

TEST_F(ImpresionNacional, AMissingTemplateIsSaidWithTheRowsStagedAndNothingPrinted) {
    // Expected dialogs are set up before the call that raises them.
    dialogs().expectMessage(report::missingTemplateMessage()).title(u"Aviso"_s);
    Grabadora g;
    EXPECT_FALSE(imprimirNacional(state(), u"adultasr.rpt"_s, report::Folder::Nacionales14,
                                  filas({u"ANA"_s}), g));
    EXPECT_TRUE(g.docs.empty());
    EXPECT_EQ(socios(), QStringList{u"ANA"_s});
}

TEST_F(ImpresionNacional, ARowThatCannotBeStagedLeavesTheTableAsItWas) {
    escribirCamptonac(state().campeonato.dbCampna, filas({u"ANA"_s}));
    QList<FilaInforme> mal = filas({u"BENITO"_s});
    // The bad row comes second on purpose: BENITO is valid and goes ahead of it, so finding just
    // ANA afterwards shows that neither the removal of the old rows nor the first insert was kept.
    mal.append({{u"socio"_s, u"CARMEN"_s}, {u"codigo"_s, u"123456789"_s}}); // wider than 8
    QString motivo;
    try {
        escribirCamptonac(state().campeonato.dbCampna, mal);
        ADD_FAILURE() << "a code wider than its column was staged";
    } catch (const db::Error& e) {
        // The text is kept because the second attempt below fails on the same row, and its message
        // box must end with this same reason.
        motivo = db::errorText(e);
    }
    EXPECT_EQ(socios(), QStringList{u"ANA"_s});

    Grabadora g;
    dialogs()
        .expectMessage(u"No se ha podido preparar el campeonato para imprimir: "_s + motivo)
        .icon(ui::Icon::Critical);
    // No template exists in this test either, yet the message is about staging: that step fails
    // before the template is looked for.
    EXPECT_FALSE(imprimirNacional(state(), u"adultas.rpt"_s, report::Folder::Nacionales14, mal, g));
    EXPECT_TRUE(g.docs.empty());
    EXPECT_EQ(socios(), QStringList{u"ANA"_s});
}

// A number staged in a text column reads with the decimal comma the list
// shows, and the print shows it so, under the users' locale as under C.
TEST_F(ImpresionNacional, NumbersAreStagedAndPrintedWithTheDecimalComma) {
    QDir().mkpath(programFolder() + u"/reportes/Comun/Nacionales14"_s);
    QFile f(programFolder() + u"/reportes/Comun/Nacionales14/cifras.rpt"_s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"page": {"size": "A4", "orientation": "portrait", "margins": [10, 10, 10, 10]},
                "font": {"family": "Arial", "size": 8}, "table": "camptonac",
                "columns": [{"field": "socio", "heading": "Socio", "width": 40},
                            {"field": "puntos", "heading": "Puntos", "width": 20},
                            {"field": "Coef", "heading": "Coef", "width": 20},
                            {"field": "coeft", "heading": "Total", "width": 20}]})");
    // f stays in scope during the print, so it is closed by hand to get the template onto disk
    // first.
    f.close();
    Grabadora g;
    EXPECT_TRUE(imprimirNacional(state(), u"cifras.rpt"_s, report::Folder::Nacionales14,
                                 {{{u"socio"_s, u"ANA"_s},
                                   {u"puntos"_s, 2995.25},
                                   {u"Coef"_s, 0.145},
                                   {u"coeft"_s, 110.7842}}},
                                 g));
    // puntos and Coef are text columns, so 2995.25 is stored as "2995,25". coeft is numeric and
    // keeps 110.7842 as a number; its comma appears when the report prints it.
    db::Reader r = state().campeonato.dbCampna.read(u"select puntos, Coef, coeft from camptonac"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"2995,25"_s);
    EXPECT_EQ(r.text(1), u"0,145"_s);
    EXPECT_DOUBLE_EQ(r.number(2), 110.7842);
    ASSERT_EQ(g.docs.size(), 1u);
    const QStringList filas = g.docs[0].pages.value(0).textRows();
    const qsizetype ana = g.docs[0].pages.value(0).rowContaining(u"ANA"_s);
    ASSERT_GE(ana, 0);
    EXPECT_TRUE(filas.value(ana).contains(u"2995,25"_s)) << filas.value(ana).toStdString();
    EXPECT_TRUE(filas.value(ana).contains(u"0,145"_s)) << filas.value(ana).toStdString();
    EXPECT_TRUE(filas.value(ana).contains(u"110,7842"_s)) << filas.value(ana).toStdString();
    // Rules out a decimal point and also a thousands separator: "2.995,25" would fail here.
    EXPECT_FALSE(filas.value(ana).contains(u'.')) << filas.value(ana).toStdString();
}

} // namespace
