/*
 * Checks how Benzing Live export files become staged arrivals and then stored ones. A test puts
 * basketed pigeons into coldeta with cesta, writes CSV files with exportacion and runs comenzar,
 * which matches each record to a basketed ring and stages it with day, flight time and speed. The
 * later tests take the staged rows on to the store in coldeta and to the lists shown per member.
 * Pigeons must be basketed before the reading, since a ring that is not in the race is not staged.
 */
#include "clocks/importacion/LecturaBenzingLive.h"

#include "clocks/arrivals/GrabarImportacion.h"
#include "clocks/arrivals/ListasImportacion.h"
#include "core/ProgramState.h"
#include "tests/clocks/arrivals/ImportacionFixture.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using importacion::ResultadoBenzingLive;

namespace {

// One export record: order, country, the ring's three parts, arrival.
QString registro(const QString& orden, const QString& pais, const QString& ano,
                 const QString& media, const QString& numero, const QString& llegada) {
    // The arrival is the tenth field. The twelfth holds a comma inside quotes, so a reader that
    // split at every comma would find one field too many; the rest is filled up to 22 fields, two
    // more than the header names.
    QStringList v{orden,     pais,
                  ano,       media,
                  numero,    u"R"_s,
                  u"H"_s,    {},
                  {},        u"\""_s + llegada + u"\""_s,
                  u"Juan"_s, u"\"Pérez, hijo\""_s};
    while (v.size() < 22) {
        v << u"x"_s;
    }
    return v.join(u',');
}

class LecturaBenzingLive : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        // Ends in a slash because exportacion joins file names to it directly.
        carpeta_ = programFolder() + u"/live/"_s;
        QDir().mkpath(carpeta_);
        socio(u"35"_s, u"035"_s, u"V"_s, 301000, 2000);
        socio(u"120"_s, u"120"_s, u"V"_s, 5000, 6000);
    }
    // A pigeon basketed for a race, N1 unless told otherwise. The reading copies the distance,
    // rosor, palenv and desid of this row to the staged one, which is why the expected rows below
    // repeat AZ, 7 and D.
    void cesta(const QString& socio, const QString& anilla, const QVariant& distancia,
               const QString& codigo = u"N1"_s) {
        insertar(u"coldeta"_s, {{u"codigo"_s, codigo},
                                {u"socio"_s, socio},
                                {u"anilla"_s, anilla},
                                {u"distancia"_s, distancia},
                                {u"rosor"_s, u"AZ"_s},
                                {u"palenv"_s, 7},
                                {u"desid"_s, u"D"_s},
                                {u"cesta"_s, u"4"_s}});
    }
    // Writes a header line and the records, parted by CRLF. The only letter outside ASCII in the
    // records is é, which has the same byte in Latin-1 and Windows-1252.
    void exportacion(const QString& nombre, const QStringList& registros,
                     const QByteArray& cola = "\r\n") {
        QFile f(carpeta_ + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QStringList cabecera;
        for (int i = 1; i <= 20; ++i) {
            cabecera << u"C"_s + QString::number(i);
        }
        // Windows-1252, as the clock program writes it.
        f.write((QStringList{cabecera.join(u',')} + registros).join(u"\r\n"_s).toLatin1() + cola);
    }
    ResultadoBenzingLive comenzar() {
        importacion::OpcionesBenzingLive o;
        o.carpeta = carpeta_;
        o.club = u"0001"_s;
        return importacion::ComenzarBenzingLive(state(), contexto(u"N1"_s), o);
    }
    QString carpeta_;
};

// Both forms of the ring are basketed, so either choice gives one row and only its ring tells
// which was taken. DE and Ck use all three parts, 19-12-345; ESP and ck drop the middle one,
// 19-345. The year comes with blanks around it, " 19 ", and has to be trimmed before it can match.
TEST_F(LecturaBenzingLive, RingFormByTheCountryCodeExactCase) {
    cesta(u"35"_s, u"19-12-345"_s, 1000.0);
    cesta(u"35"_s, u"19-345"_s, 1000.0);
    const struct {
        QString pais, anilla;
    } casos[] = {{u"DE"_s, u"19-12-345"_s},
                 {u"ESP"_s, u"19-345"_s},
                 {u"Ck"_s, u"19-12-345"_s},
                 {u"ck"_s, u"19-345"_s}};
    for (const auto& c : casos) {
        const QByteArray contenido =
            (QStringList(20, u"c"_s).join(u',') + u"\n"_s +
             registro(u"1"_s, c.pais, u" 19 "_s, u"12"_s, u"345"_s, u" 30.05.2026 09:15:30"_s))
                .toLatin1();
        const importacion::ExportacionLive e = importacion::CargarArchivoBenzingLive(
            relojes::lineasDe(contenido), pal(), contexto(u"N1"_s), u"0001"_s);
        ASSERT_EQ(e.filas.size(), 1) << c.pais.toStdString();
        EXPECT_EQ(e.filas[0].anilla, c.anilla) << c.pais.toStdString();
        EXPECT_EQ(e.filas[0].pais, c.pais);
    }
}

TEST_F(LecturaBenzingLive, ListsLowerCaseEAndReadsLowerCaseCsvWithTwoUnderscores) {
    cesta(u"35"_s, u"19-1"_s, 1000.0);
    cesta(u"120"_s, u"19-2"_s, 1000.0);
    cesta(u"120"_s, u"19-3"_s, 1000.0);
    cesta(u"120"_s, u"19-4"_s, 1000.0);
    const QString hora = u" 30.05.2026 09:15:30"_s;
    exportacion(u"e_0123_x.csv"_s, {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"1"_s, hora)});
    exportacion(u"x_0456_y.csv"_s, {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"2"_s, hora)});
    exportacion(u"e_0789_y.CSV"_s, {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"3"_s, hora)});
    exportacion(u"e_1.csv"_s, {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"4"_s, hora)});
    // Listing and reading choose files by different rules. The list takes names starting with a
    // lower-case e, whatever the case of the extension. The reading takes a lower-case csv with
    // two underscores, whatever the first letter. So x_0456_y.csv is read but not listed, while
    // e_0789_y.CSV and e_1.csv are listed but not read, and the notice says nothing of them.
    EXPECT_EQ(importacion::ListarArchivosBenzingLive(state().files(), carpeta_),
              (QStringList{u"e_0123_x.csv"_s, u"e_0789_y.CSV"_s, u"e_1.csv"_s}));
    const ResultadoBenzingLive r = comenzar();
    ASSERT_FALSE(r.detenida);
    EXPECT_EQ(filas(u"anilla"_s), (QStringList{u"19-1"_s, u"19-2"_s}));
    EXPECT_TRUE(r.aviso().isEmpty()) << r.aviso().toStdString();
    // A second reading starts from an empty table.
    comenzar();
    EXPECT_EQ(filas(u"anilla"_s).size(), 2);
}

// Release 07:30 on 30 May, sunrise 06:40, sunset 21:10, two days.
TEST_F(LecturaBenzingLive, StagedRowsWithFlightTimeSpeedAndDay) {
    // From 07:30 to 09:15:30 is 105.5 minutes, and 600432.4 / 105.5 gives the 5691,2986 expected
    // below.
    cesta(u"35"_s, u"19-1"_s, 600432.4);
    cesta(u"35"_s, u"19-2"_s, 850000.0);
    cesta(u"35"_s, u"19-3"_s, 850000.0);
    cesta(u"35"_s, u"19-4"_s, 850000.0);
    cesta(u"35"_s, u"19-5"_s, 850000.0);
    cesta(u"77"_s, u"19-6"_s, 850000.0);        // no member: no loft
    cesta(u"35"_s, u"19-7"_s, 1000.0, u"S1"_s); // another race only
    cesta(u"35"_s, u"19-8"_s, 1000.0);
    // Two late arrivals share one time. Flying stops counting thirty minutes after sunset, at
    // 21:40, which is 850 minutes after release: 21:40 is just on it and 22:05 is held to it. The
    // pigeon clocked at 05:50 next day, before sunrise, gets 850 minutes plus one second, shown as
    // 850,02, so it ranks just behind them.
    exportacion(u"e_0035_a.csv"_s,
                {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"1"_s, u" 30.05.2026 09:15:30"_s),
                 registro(u"2"_s, u"ESP"_s, u"19"_s, {}, u"2"_s, u" 30.05.2026 22:05:00"_s),
                 registro(u"3"_s, u"ESP"_s, u"19"_s, {}, u"3"_s, u" 30.05.2026 21:40:00"_s),
                 registro(u"4"_s, u"ESP"_s, u"19"_s, {}, u"4"_s, u" 31.05.2026 05:50:00"_s),
                 registro(u"5"_s, u"ESP"_s, u"19"_s, {}, u"5"_s, u"Not clocked"_s),
                 registro(u"6"_s, u"ESP"_s, u"19"_s, {}, u"6"_s, u" 30.05.2026 10:00:00"_s),
                 registro(u"7"_s, u"ESP"_s, u"19"_s, {}, u"7"_s, u" 30.05.2026 10:00:00"_s),
                 registro({}, u"ESP"_s, u"19"_s, {}, u"1"_s, u" 30.05.2026 10:00:00"_s),
                 registro(u"9"_s, u"ESP"_s, u"19"_s, {}, u"8"_s, u" 30.05.2026 07:30:00"_s)});
    const ResultadoBenzingLive r = comenzar();
    // "Not clocked" stays as text in comprobacion, with day, time and speed left empty. Ring 19-6
    // has no member, so its coordinates are empty, yet its speed is still worked out from the
    // basketed distance. Ring 19-7 is missing because it was basketed only for S1. The record
    // without an order number is passed over, so 19-1 keeps 09:15:30 and not 10:00:00.
    EXPECT_EQ(filas(u"codigo, socio, anilla, pais, club, comprobacion, dia, ordenadas, abcisas, "
                    "huso, distancia, rosor, desid, palenv, nreloj, palreg, tireal, velocidad"_s),
              (QStringList{
                  u"N1|35|19-1|ESP|0001|09:15:30|1|301000,00|2000,00|30|600432,4|AZ|D|7|1|10|"
                  "105,50|5691,2986"_s,
                  u"N1|35|19-2|ESP|0001|22:05:00|1|301000,00|2000,00|30|850000|AZ|D|7|1|10|"
                  "850,00|1000,0000"_s,
                  u"N1|35|19-3|ESP|0001|21:40:00|1|301000,00|2000,00|30|850000|AZ|D|7|1|10|"
                  "850,00|1000,0000"_s,
                  u"N1|35|19-4|ESP|0001|05:50:00|2|301000,00|2000,00|30|850000|AZ|D|7|1|10|"
                  "850,02|999,9804"_s,
                  u"N1|35|19-5|ESP|0001|Not clocked||301000,00|2000,00|30|850000|AZ|D|7|1|10||"_s,
                  u"N1|77|19-6|ESP|0001|10:00:00|1||||850000|AZ|D|7|1|10|150,00|5666,6667"_s,
                  u"N1|35|19-8|ESP|0001|07:30:00|1|301000,00|2000,00|30|1000|AZ|D|7|1|10|0,00|"
                  "0,0000"_s}));
    // An arrival at the very moment of release would mean dividing by zero; time and speed are
    // staged as 0 and the notice names the member and ring.
    EXPECT_EQ(r.aviso(), u"Palomas con tiempo de vuelo nulo (tiempo y velocidad 0): 35 19-8"_s);
}

TEST_F(LecturaBenzingLive, AFileThatFailsStagesNoneOfItsRowsAndIsNamed) {
    cesta(u"35"_s, u"19-1"_s, 1000.0);
    cesta(u"35"_s, u"19-2"_s, 1000.0);
    cesta(u"35"_s, u"19-3"_s, 1000.0);
    const QString bien = u" 30.05.2026 09:15:30"_s;
    // The first record is good and only the second is cut short, yet 19-1 must not be staged.
    // Every name here has two underscores and a lower-case csv; otherwise the file would be
    // skipped in silence and the test would prove nothing.
    exportacion(u"e_1_cortado.csv"_s,
                {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"1"_s, bien), u"2,ESP,19"_s});
    exportacion(u"e_2_fecha.csv"_s,
                {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"2"_s, bien),
                 registro(u"2"_s, u"ESP"_s, u"19"_s, {}, u"2"_s, u" 31.13.2026 09:15:30"_s)});
    exportacion(u"e_3_bien.csv"_s, {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"3"_s, bien)});
    // A ring or a time of another form refuses its file, naming the line.
    exportacion(u"e_4_anilla.csv"_s, {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"1"_s, bien),
                                      registro(u"2"_s, u"ESP"_s, u"19"_s, {}, u"A2"_s, bien)});
    exportacion(u"e_5_hora.csv"_s,
                {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"2"_s, u" 30.05.2026 25:61:00"_s)});
    const ResultadoBenzingLive r = comenzar();
    EXPECT_EQ(filas(u"anilla"_s), (QStringList{u"19-3"_s}));
    EXPECT_EQ(r.aviso(), u"No se ha leído ninguna paloma de estos archivos:\n"
                         "e_1_cortado.csv: su último registro está incompleto\n"
                         "e_2_fecha.csv: el registro 2 tiene una fecha de llegada no válida "
                         "( 31.13.2026 09:15:30)\n"
                         "e_4_anilla.csv: línea 3: anilla no válida (\"19,,A2\")\n"
                         "e_5_hora.csv: línea 2: hora de llegada no válida "
                         "(\" 30.05.2026 25:61:00\")"_s);
}

// The store of the Live rows: a pigeon without arrival stores none.
TEST_F(LecturaBenzingLive, StoredRowsTakeNoArrivalForTheExportsNotText) {
    cesta(u"35"_s, u"19-1"_s, 600432.4);
    cesta(u"35"_s, u"19-5"_s, 850000.0);
    exportacion(u"e_0035_a.csv"_s,
                {registro(u"1"_s, u"ESP"_s, u"19"_s, {}, u"1"_s, u" 30.05.2026 09:15:30"_s),
                 registro(u"5"_s, u"ESP"_s, u"19"_s, {}, u"5"_s, u"Not clocked"_s)});
    // The store works on the staged rows, so the reading has to run first.
    comenzar();
    llegadas::OpcionesGrabarImportadas o;
    o.live = true;
    const llegadas::ResultadoGrabarImportadas g =
        llegadas::GrabarLlegadasImportadas(informe(), pal(), contexto(u"N1"_s), o);
    ASSERT_FALSE(g.error) << g.mensaje.toStdString();
    // The pigeon that was not clocked counts as stored too, although it brings no arrival.
    EXPECT_EQ(g.grabadas, 2);
    QStringList r;
    db::Reader rd = pal().read(u"select anilla, comprobacion, dia, tireal, velocidad, cesta, "
                               "apertura, desid from coldeta order by anilla"_s);
    while (rd.next()) {
        QStringList v;
        for (int i = 0; i < rd.fieldCount(); ++i) {
            // Writes null as a word to tell it from empty text. For 19-5 comprobacion and dia are
            // empty, while tireal and velocidad are null; cesta and desid keep what the basketing
            // put there.
            v << (rd.value(i).isNull() ? u"null"_s : rd.text(i));
        }
        r << v.join(u'|');
    }
    EXPECT_EQ(r, (QStringList{u"19-1|09:15:30|1|105,5|5691,2986|4|Si|D"_s,
                              u"19-5|||null|null|4|Si|D"_s}));
}

TEST_F(LecturaBenzingLive, PigeonListFastestFirstWithFiveMarksAndTheRaceCode) {
    // The speeds are text with a decimal comma, and their order as text would be wrong: "900,5"
    // would come ahead of "1300" in a descending list.
    const QStringList velocidades{u"900,5"_s,   u""_s,    u"1200,1"_s, u"1000"_s,
                                  u"1100,25"_s, u"950"_s, u"1300"_s};
    for (int i = 0; i < velocidades.size(); ++i) {
        QVariantMap v{{u"codigo"_s, u"N1"_s},
                      {u"socio"_s, u"35"_s},
                      {u"pais"_s, u"ESP"_s},
                      {u"anilla"_s, QVariant(u"19-"_s + QString::number(i + 1))},
                      {u"desid"_s, u"X"_s},
                      {u"carre"_s, QVariant(u"C"_s + QString::number(i + 1))},
                      {u"velocidad"_s, QVariant(velocidades[i])}};
        // Removing the key leaves the column without a value, instead of putting an empty text in
        // it.
        if (velocidades[i].isEmpty()) {
            v.remove(u"velocidad"_s);
        }
        staged(v);
    }
    staged({{u"codigo"_s, u"N1"_s}, {u"socio"_s, u"120"_s}, {u"anilla"_s, u"19-9"_s}});
    QStringList r;
    // The race is passed as " n1 " and still finds N1, so blanks and case are evened out. The
    // pigeon of member 120 must not appear. The first five rows get a D, whatever mark was staged;
    // the sixth, at 900,5, gets none, and the row without speed comes last.
    for (const QStringList& l : importacion::ListarPalomasLlegadas(informe(), u" n1 "_s, u"35"_s)) {
        r << l[0] + u'|' + l[2] + u'|' + l[5] + u'|' + l[9] + u'|' + l[11];
    }
    EXPECT_EQ(r,
              (QStringList{u"1|19-7|D|1300,0000|N1"_s, u"2|19-3|D|1200,1000|N1"_s,
                           u"3|19-5|D|1100,2500|N1"_s, u"4|19-4|D|1000,0000|N1"_s,
                           u"5|19-6|D|950,0000|N1"_s, u"6|19-1||900,5000|N1"_s, u"7|19-2|||N1"_s}));
    // The arrow keys' fill: table order, the staged marks and race columns.
    QStringList flechas;
    for (const QStringList& l : llegadas::palomasImportacion(informe(), u"N1"_s, u"35"_s)) {
        flechas << l[2] + u'|' + l[5] + u'|' + l[11];
    }
    // The same staged rows by the other path: here the X and the C1 to C7 staged above come
    // through unchanged, in place of the D and the race code. The last row is 19-7, so member 120
    // is left out here as well.
    EXPECT_EQ(flechas.first(), u"19-1|X|C1"_s);
    EXPECT_EQ(flechas.last(), u"19-7|X|C7"_s);
}

} // namespace
