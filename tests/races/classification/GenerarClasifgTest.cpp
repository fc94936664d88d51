/*
 * Checks how the printed classification is built, from single values up to the rows of the clasifg
 * table. The first tests call the functions for summary, percentage, coefficient and texts
 * directly. The later ones fill a race header and a row, turn them into column lists and pass
 * these to EscritorClasifg, which writes them to a temporary database. A run counts only once
 * terminar has been called; an error before that leaves the table as it was.
 */
#include "races/classification/GenerarClasifg.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "tests/support/Informe.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace clasificacion;

// The mean is (0 + 300000 + 10000.2) / 3 = 103333.4, cut to 103333. It divides by all three rows,
// including the one at 0 m that the nearest distance ignores.
TEST(GenerarClasifg, RaceSummaryAndModality) {
    CabeceraCarrera c;
    resumenCarrera(c, {0, 300000, 10000.2});
    EXPECT_EQ(c.wpalomasr, 3);
    EXPECT_EQ(c.wcercana, 10000); // the row at 0 m is passed over, decimals dropped
    EXPECT_EQ(c.wmedia, 103333);  // but counts in the mean
    EXPECT_EQ(c.wmodalidad.trimmed(), u"Velocidad"_s);

    // Each bound belongs to the band it opens: 699999 is still Fondo and 700000 is Gran Fondo.
    // Below 10000 there is no modality.
    const struct {
        qint64 media;
        const char* modalidad;
    } casos[] = {{9999, ""},
                 {10000, "Velocidad"},
                 {300000, "Medio Fondo"},
                 {699999, "Fondo"},
                 {700000, "Gran Fondo"}};
    for (const auto& k : casos) {
        EXPECT_EQ(modalidadClasifg(k.media).trimmed(), QString::fromUtf8(k.modalidad)) << k.media;
    }
    EXPECT_EQ(tituloCarrera(u" VUELTA A "_s, u"0007"_s, QDate(2026, 5, 3)),
              u"VUELTA A   0007   03/05/2026"_s);
}

// The percentage applies to kind S; N and A classify everyone, so 20 percent of 350 gives 70 for S
// and 350 for N. The coefficient is r * 1000000 / (palomas * d), and N counts at most 500 pigeons:
// 3000000 / (500 * 500000) = 0.012, while A divides by the full 700. A zero distance or no pigeons
// gives 0 instead of a division by zero.
TEST(GenerarClasifg, CountsCoefficientsAndForms) {
    const struct {
        const char* nasofe;
        qint32 cociento, palomas, r;
        double d;
        qint32 clasificadas;
        double coef;
    } casos[] = {
        {"N", 20, 350, 1, 0, 350, 0},
        {"S", 20, 350, 1, 0, 70, 0},
        {"S", 25, 10, 1, 0, 2, 0}, // 2.5 to the even neighbour
        {"N", 20, 700, 3, 500000, 700, 0.012},
        {"A", 20, 700, 3, 500000, 700, 3000.0 / 350000.0},
        {"S", 100, 600, 3, 500000, 600, 0.01},
        {"N", 20, 0, 1, 500000, 0, 0},
    };
    for (const auto& k : casos) {
        const QString nasofe = QString::fromUtf8(k.nasofe);
        const qint32 ciento = cientoCarrera(nasofe, k.cociento);
        EXPECT_EQ(clasificadasCarrera(ciento, k.palomas), k.clasificadas) << k.nasofe;
        EXPECT_DOUBLE_EQ(coeficienteClasifg(nasofe, k.r, k.d, k.palomas), k.coef) << k.nasofe;
    }
    // Kind F takes the first form from 2013 on. The kind is compared with its letter case, so a
    // small n does not match.
    EXPECT_TRUE(primeraForma(u"F"_s, 2013));
    EXPECT_FALSE(primeraForma(u"F"_s, 2012));
    EXPECT_FALSE(primeraForma(u"n"_s, 2020));
    EXPECT_FALSE(primeraForma(u"S"_s, 2020));
}

// With the flag S the last three characters of the trimmed ring become asterisks. A ring of 5
// characters stays whole, one of 7 is masked, and with N or an empty flag nothing is hidden.
TEST(GenerarClasifg, RingsAndCheckTimes) {
    const struct {
        const char *anilla, *asterisco, *texto;
    } anillas[] = {{" 123456789 ", "S", "123456***"},
                   {"1234567", "S", "1234***"},
                   {"12345", "S", "12345"},
                   {"123456789", "N", "123456789"},
                   {"123456789", "", "123456789"}};
    for (const auto& k : anillas) {
        EXPECT_EQ(textoAnilla(QString::fromUtf8(k.anilla), QString::fromUtf8(k.asterisco)),
                  QString::fromUtf8(k.texto))
            << k.anilla;
    }
    // All three results are 11 characters wide, so the times line up in print. Six characters are
    // first set to the right of eight, which leaves the hour blank; a time that already has colons
    // only gets three blanks in front.
    EXPECT_EQ(textoComprobacion(u"ABCDEFGH"_s), u"AB:CD:EF.GH"_s);
    EXPECT_EQ(textoComprobacion(u"ABCDEF"_s), u"  :AB:CD.EF"_s);
    EXPECT_EQ(textoComprobacion(u"09:15:12"_s), u"   09:15:12"_s);
}

TEST(GenerarClasifg, RowValuesOfNationalAndRegionalRaces) {
    // Up to 2003 the name is cut from the first text after its 17th character; from 2004 the
    // second text is used, trimmed.
    EXPECT_EQ(nombreClubClasifg(2003, u"12345678901234567CLUB LARGO"_s, u"CORTO"_s),
              u"CLUB LARGO"_s);
    EXPECT_EQ(nombreClubClasifg(2004, u"12345678901234567CLUB LARGO"_s, u" CORTO "_s), u"CORTO"_s);
    EXPECT_EQ(textoOrsoc(2, 3), u"2/3"_s);
    EXPECT_EQ(textoOrsoc(1, 0), u"1/0"_s);
    EXPECT_DOUBLE_EQ(puntosGrupo(1200, 1200), 1000);
    // Points are the share of the best speed out of 1000: 1150.5 / 1200 * 1000 = 958.75. A best
    // speed of 0 gives 0 points.
    EXPECT_DOUBLE_EQ(puntosGrupo(1150.5, 1200), 958.75);
    EXPECT_DOUBLE_EQ(puntosGrupo(1150.5, 0), 0);
    // The mark disappears when both the name and kind A match; changing either one keeps it.
    EXPECT_EQ(marcaDesignado(u"D"_s, u"Brezalia"_s, u"A"_s), QString());
    EXPECT_EQ(marcaDesignado(u"D"_s, u"Brezalia"_s, u"N"_s), u"D"_s);
    EXPECT_EQ(marcaDesignado(u"D"_s, u"Otra"_s, u"A"_s), u"D"_s);
}

class ClasifgFilas : public ::testing::Test {
protected:
    void SetUp() override {
        informe = crearInforme(dir.path() + u"/Informe.mdb"_s);
        c.wcodig = u"0007"_s;
        c.wnombrec = u" VUELTA A "_s;
        c.wfecha = QDate(2026, 5, 3);
        c.wsuelta = QTime(9, 5);
        c.wpalomas = 600;
        c.wciento = 100;
        c.wclub = u"3"_s;
        // Longer than the 50 characters the table receives, so that the cut can be checked.
        c.titulo = QString(60, u'x');
        c.Asterisco = u"S"_s;
        c.nombclub = u"CLUB UNO"_s;
        f.anilla = u"123456789"_s;
        f.club = u"CLUB UNO"_s;
        f.d = u"D"_s;
        f.orsoc = u"1/2"_s;
        f.comprob = textoComprobacion(u"09:15:12"_s);
    }
    // Reads the first row, so a test that checks columns replaces the table contents on each write
    // instead of appending.
    QVariant valor(const QString& columna) {
        db::Recordset rs = informe.openRecordset(u"select * from clasifg"_s);
        return rs.eof() ? QVariant() : rs.value(columna);
    }
    qint64 filas() {
        return informe.openRecordset(u"select count(*) as n from clasifg"_s)
            .value(u"n"_s)
            .toLongLong();
    }
    // The rows through the writer every print of clasifg uses: empty, or
    // the reason the whole run was undone.
    QString escribirClasifg(db::Database& d, const std::vector<ColumnasClasifg>& filas,
                            bool vaciar) {
        // The writer lives inside the try block, so after an error it is destroyed before the
        // handler returns the text. Since terminar was not reached, the emptying and the rows
        // already written are undone.
        try {
            EscritorClasifg w(d, vaciar);
            for (const ColumnasClasifg& fila : filas) {
                w.escribir(fila);
            }
            w.terminar();
            return {};
        } catch (const db::Error& e) {
            return e.description();
        }
    }
    // Declared before the database: members are destroyed in reverse order, so the file is closed
    // before its directory is removed.
    QTemporaryDir dir;
    db::Database informe;
    CabeceraCarrera c;
    FilaClasifg f;
};

TEST_F(ClasifgFilas, TheTwoRowFormsAndTheSaveRule) {
    c.wnasofe = u"N"_s;
    // Without an arrival day the column list comes back empty, which is how a row is kept out of
    // the table.
    valoresLlegada(f, c, QVariant(), 500000.4, -12.5, 3, 500000);
    EXPECT_TRUE(columnasClasifg(c, f, 2013, u"FED"_s, 500000).isEmpty()); // no arrival day
    valoresLlegada(f, c, 2, 500000.4, -12.5, 3, 500000);
    // The points are set by the caller, and the next valoresLlegada call keeps them, as the 958,75
    // below shows.
    f.puntos = 958.754;
    valoresLlegada(f, c, 2, 500000.4, -12.5, 3, 500000);
    ASSERT_TRUE(
        escribirClasifg(informe, {columnasClasifg(c, f, 2013, u"FED"_s, 500000)}, true).isEmpty());
    EXPECT_EQ(valor(u"anilla"_s).toString(), u"123456***"_s);
    EXPECT_EQ(valor(u"titulo"_s).toString().size(), 50);
    EXPECT_EQ(valor(u"hsuelta"_s).toString(), u"09:05"_s);
    EXPECT_EQ(valor(u"club"_s).toString(), u"CLUB UNO"_s);
    EXPECT_EQ(valor(u"d"_s).toString(), u"D"_s);
    // The first form shows a negative speed as a blank; the second form below prints the same
    // value as -12,5000.
    EXPECT_EQ(valor(u"velocidad"_s).toString(), u" "_s);
    EXPECT_EQ(valor(u"distancia"_s).toString(), u"500000"_s);
    // The 600 pigeons entered count as 500 for kind N: 3 * 1000000 / (500 * 500000) = 0.012. It is
    // stored as text with a decimal comma and four decimals.
    EXPECT_EQ(valor(u"coef"_s).toString(), u"0,0120"_s);
    EXPECT_EQ(valor(u"puntos"_s).toString(), u"958,75"_s);
    EXPECT_EQ(valor(u"conc"_s).toString(), u"VUELTA A"_s);
    EXPECT_EQ(valor(u"pcoef"_s).toString(), u"P"_s);

    // Up to 2012 the second form: number of clubs, no designation, blanks in s and s1.
    ASSERT_TRUE(
        escribirClasifg(informe, {columnasClasifg(c, f, 2012, u"FED"_s, 500000)}, true).isEmpty());
    // The same header and row as before; only the year has changed, and the column now holds wclub
    // instead of the club name.
    EXPECT_EQ(valor(u"club"_s).toString(), u"3"_s);
    EXPECT_EQ(valor(u"d"_s).toString(), QString());
    EXPECT_EQ(valor(u"s"_s).toString(), u" "_s);
    EXPECT_EQ(valor(u"velocidad"_s).toString(), u"-12,5000"_s);
    EXPECT_TRUE(valor(u"puntos"_s).isNull());
}

TEST_F(ClasifgFilas, AppendsOrReplacesWholeOrNotAtAll) {
    c.wnasofe = u"S"_s;
    valoresLlegada(f, c, 2, 500000, 1200, 1, 500000);
    const ColumnasClasifg fila = columnasClasifg(c, f, 2020, u"FED"_s, 500000);
    ASSERT_TRUE(escribirClasifg(informe, {fila, fila}, true).isEmpty());
    ASSERT_TRUE(escribirClasifg(informe, {fila}, false).isEmpty()); // appended
    EXPECT_EQ(filas(), 3);
    ColumnasClasifg mala = fila;
    // A column that clasifg does not have makes the second row fail after the table was emptied
    // and the first row written, so the undo has to cover both.
    mala.append({u"nohay"_s, 1});
    EXPECT_FALSE(escribirClasifg(informe, {fila, mala}, true).isEmpty());
    EXPECT_EQ(filas(), 3); // a failed run leaves the table as it was
}

TEST_F(ClasifgFilas, EachRowCarriesItsOwnRacesHeader) {
    // One writer over several races: a race's header values are set once for
    // its rows, so a row must never keep those of the race before it.
    c.wnasofe = u"S"_s;
    valoresLlegada(f, c, 2, 500000, 1200, 1, 500000);
    // Both races share these values, so only the header can tell their rows apart.
    const ColumnasClasifg propias = columnasPropias(c, f, 2020, 500000);
    ColumnasClasifg primera = columnasCabecera(c, u"FED"_s);
    c.wnombrec = u"OTRA"_s;
    const ColumnasClasifg segunda = columnasCabecera(c, u"FED"_s);
    ColumnasClasifg cambiada = primera;
    // Position 1 of the list is the race name, stored in conc.
    cambiada[1].second = u"CAMBIADA"_s; // the same list changed in place
    ColumnasClasifg completa = columnasFila(segunda, c, f, 2020, 500000);
    completa[1].second = u"COMPLETA"_s;
    try {
        EscritorClasifg w(informe, true);
        w.escribir(primera, propias);
        w.escribir(primera, propias);
        w.escribir(segunda, propias);
        // A complete row brings its own header values. The segunda row after it must set its own
        // again, or it would be stored as COMPLETA.
        w.escribir(completa);
        w.escribir(segunda, propias);
        // The same list object now holds other contents. A writer that knew a header only by its
        // address would go on storing the old name here.
        primera = cambiada;
        w.escribir(primera, propias);
        w.terminar();
    } catch (const db::Error& e) {
        FAIL() << qPrintable(e.description());
    }
    QStringList carreras;
    // The order by rowid gives the rows as they were written, so the list below can be matched
    // with the calls one by one.
    for (db::Reader r = informe.read(u"select conc, anilla from clasifg order by rowid"_s);
         r.next();) {
        carreras << r.text(0);
        EXPECT_EQ(r.text(1), u"123456***"_s);
    }
    EXPECT_EQ(carreras, (QStringList{u"VUELTA A"_s, u"VUELTA A"_s, u"OTRA"_s, u"COMPLETA"_s,
                                     u"OTRA"_s, u"CAMBIADA"_s}));
}
