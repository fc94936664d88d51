#include "clocks/importacion/LecturaTipesDos.h"

#include "core/InstallSettings.h"
#include "tests/clocks/arrivals/ImportacionFixture.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using importacion::OpcionesTipesDos;
using importacion::ResultadoTipesDos;

namespace {

class LecturaTipesDos : public ImportacionTest {
protected:
    void SetUp() override {
        ImportacionTest::SetUp();
        configurar(u"Otra"_s);
        disco_ = programFolder() + u"/disquete/"_s;
        QDir().mkpath(disco_);
        state().settings().setText(Setting::UnidadA, disco_);
        socio(u"100"_s, u"045"_s, u"V"_s, 301000, 2000);
        socio(u"150"_s, u"045"_s, u"V"_s, 1000, 2000, u"0002"_s); // the same clock in another club
        socio(u"200"_s, u"046"_s, u"B"_s, 1000, 252000.5);
        socio(u"300"_s, u"047"_s, u"V"_s, 1000, QVariant());
    }
    void archivo(const QString& nombre, const QString& licencia, const QStringList& palomas) {
        archivoSocio(disco_ + nombre, licencia, palomas);
    }
    // The four member files of club 1-02-03 on the diskette.
    void archivosDelClub() {
        archivo(
            u"0102003.045"_s, u"045"_s,
            {lineaPaloma(u" ESP15-047"_s, u"R1"_s, u"091530"_s, u"30"_s, u"0005"_s, u"1"_s, u'!'),
             lineaPaloma(u" 15/047"_s, u"R2"_s, u"101010"_s, u"30"_s, u"0006"_s, {}, u'!'),
             lineaPaloma(u" 15 048"_s, u"R3"_s, {}, {}, u"0007"_s, {}, u'*'),
             lineaPaloma(u" 15049"_s, u"R4"_s, u"080000"_s, u"01"_s, u"0006"_s, {}, u'!'),
             lineaPaloma(u" 15-050"_s, u"R5"_s, u"090000"_s, u"30"_s, u"0008"_s, {}, u'!'),
             lineaPaloma(u" 15-051"_s, u"R6"_s, u"090000"_s, u"30"_s, u"0500"_s, {}, u'!'),
             lineaPaloma(u" 15-052"_s, u"R7"_s, u"090000"_s, u"30"_s, u"  00"_s, {}, u'!'),
             u"3"_s + lineaPaloma(u"15-053"_s, u"R8"_s, u"090000"_s, u"30"_s, u"0005"_s, {}, u'!'),
             lineaPaloma(u" 15-054"_s, u"R9"_s, u"090000"_s, u"30"_s, u"0005"_s, {}, u' ')});
        archivo(
            u"0102003.046"_s, u"046"_s,
            {lineaPaloma(u" 15/047"_s, u"S1"_s, u"120000"_s, u"30"_s, u"0005"_s, u"100000"_s, u'!'),
             lineaPaloma(u" 15 047"_s, u"S2"_s, {}, {}, u"0006"_s, {}, u'*')});
        archivo(u"0102003.047"_s, u"047"_s,
                {lineaPaloma(u" 15-070"_s, u"T1"_s, u"100000"_s, u"30"_s, u"0005"_s, {}, u'!')});
        archivo(u"0102003.099"_s, u"099"_s,
                {lineaPaloma(u" 15-060"_s, u"U1"_s, u"100000"_s, u"30"_s, u"0005"_s, {}, u'!')});
        // Another club's file.
        archivo(u"0102004.045"_s, u"045"_s,
                {lineaPaloma(u" 15-080"_s, u"V1"_s, u"100000"_s, u"30"_s, u"0005"_s, {}, u'!')});
    }
    OpcionesTipesDos opciones(const QStringList& codigos, bool comprobacion) {
        OpcionesTipesDos o;
        o.carpeta = u"A:"_s;
        o.region = u"1"_s;
        o.ta = u"02"_s;
        o.club = u"003"_s;
        o.codigos = codigos;
        o.comprobacion = comprobacion;
        o.desigSociales = true;
        o.clubCodigo = u"0001"_s;
        return o;
    }
    static QStringList lineas(const ResultadoTipesDos& r) {
        QStringList l;
        for (const importacion::ArchivoTipesDos& a : r.archivos) {
            l << a.linea();
        }
        return l;
    }
    QString disco_;
};

const QString kColumnas =
    u"codigo, socio, anilla, comprobacion, dia, club, distancia, palenv, palreg, nreloj, rosor, "
    "carre, ordenadas, abcisas, huso, tireal, velocidad, macom"_s;

// A national race read after its release: one row per member and ring of
// the race codes 05, 06 and 07, with distances, flight times and speeds.
TEST_F(LecturaTipesDos, NationalRaceFromTheClubsMemberFiles) {
    archivosDelClub();
    staged({{u"codigo"_s, u"S1"_s}, {u"socio"_s, u"9"_s}, {u"anilla"_s, u"14-1"_s}});
    const ResultadoTipesDos r = importacion::ComenzarTipesDos(
        state(), contexto(u"N1"_s), opciones({u"05"_s, u"06"_s, u"07"_s}, true));
    ASSERT_FALSE(r.detenida);
    EXPECT_EQ(filas(kColumnas),
              (QStringList{
                  u"N1|100|15-47|09:15:30|1|0001|300000|10|10|1|R1|05|301000,00|2000,00|30|"
                  "105,50|2843,6019|"_s,
                  u"N1|100|15-48| | |0001|300000|10|10|1|R3|07|301000,00|2000,00|30|0,00|0,0000|"_s,
                  // Day 01 of a race released on 30 May is its third day.
                  u"N1|100|15-49|08:00:00|3|0001|300000|10|10|1|R4|06|301000,00|2000,00|30|"
                  "1890,00|158,7302|"_s,
                  // 250 000.5 m: the half goes to the even metre.
                  u"N1|200|15-47|12:00:00|1|0001|250000|10|10|1|S1|05|1000,00|252000,50|30|"
                  "270,00|925,9259|"_s,
                  // A clock licence of no member: no loft, no distance, no flight time.
                  u"N1|099|15-60|10:00:00|1|0001||10|10|1|U1|05||||0,00|0,0000|"_s}));
    EXPECT_EQ(lineas(r),
              (QStringList{u"0102003.045  3"_s, u"0102003.046  1"_s,
                           u"0102003.047  No leido: el socio 300 no tiene las coordenadas del "
                           "palomar"_s,
                           u"0102003.099  1  Licencia de reloj 099 sin socio en el club"_s}));
    EXPECT_EQ(r.aviso(), u"No se ha grabado ninguna paloma de estos archivos:\n0102003.047: el "
                         "socio 300 no tiene las coordenadas del palomar"_s);
}

// A social race read while basketing, in a Kordia installation, after the
// national one: no row of the national race stays.
TEST_F(LecturaTipesDos, SocialRaceCarriesSentPigeonsAndDesignation) {
    archivosDelClub();
    configurar(u"Kordia"_s);
    ASSERT_FALSE(importacion::ComenzarTipesDos(state(), contexto(u"N1"_s),
                                               opciones({u"05"_s, u"06"_s, u"07"_s}, true))
                     .detenida);
    // The empty third box takes no line, not even those of code "  00".
    const ResultadoTipesDos r = importacion::ComenzarTipesDos(
        state(), contexto(u"S1"_s), opciones({u"05"_s, u"06"_s, u""_s}, false));
    EXPECT_EQ(filas(u"codigo, socio, anilla, comprobacion, dia, palenv, tireal, velocidad, "
                    "macom"_s),
              (QStringList{// Model "V": the first flag; every marked line of 05 and 06 is sent.
                           u"S1|100|15-47|09:15:30|1|3|0,00|0,0000|D"_s,
                           u"S1|100|15-49|08:00:00|3|3|0,00|0,0000|"_s,
                           // Model "B": the sixth flag.
                           u"S1|200|15-47|12:00:00|1|2|0,00|0,0000|"_s,
                           u"S1|099|15-60|10:00:00|1|1|0,00|0,0000|"_s}));
    EXPECT_EQ(lineas(r).mid(0, 2), (QStringList{u"0102003.045  2"_s, u"0102003.046  1"_s}));
}

// Kordia stages a national race's ring only when the census has it; the
// file's line counts every line of the race all the same.
TEST_F(LecturaTipesDos, KordiaKeepsNationalRingsOutsideTheCensusOut) {
    archivosDelClub();
    configurar(u"Kordia"_s);
    insertar(u"paloma"_s, {{u"panilla"_s, u"15-47"_s}});
    const ResultadoTipesDos r = importacion::ComenzarTipesDos(
        state(), contexto(u"N1"_s), opciones({u"05"_s, u"06"_s, u"07"_s}, true));
    EXPECT_EQ(filas(u"socio, anilla"_s), (QStringList{u"100|15-47"_s, u"200|15-47"_s}));
    EXPECT_EQ(lineas(r).mid(0, 2), (QStringList{u"0102003.045  3"_s, u"0102003.046  1"_s}));
}

// A file that fails stages none of its rows, the first of them included, and
// is named; the others are read.
TEST_F(LecturaTipesDos, AFileThatFailsStagesNothing) {
    archivo(u"0102003.045"_s, u"045"_s,
            {lineaPaloma(u" 15-1"_s, u"R1"_s, u"091530"_s, u"30"_s, u"0005"_s, {}, u'!'),
             lineaPaloma(u" 15-2"_s, u"R2"_s, u"091530"_s, u"3x"_s, u"0005"_s, {}, u'!')});
    archivo(u"0102003.046"_s, u"046"_s,
            {lineaPaloma(u" AB"_s, u"S1"_s, u"120000"_s, u"30"_s, u"0005"_s, {}, u'!')});
    QFile corto(disco_ + u"0102003.047"_s);
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    corto.write("CABECERA TIPES\r\n");
    corto.close();
    archivo(u"0102003.099"_s, u"099"_s,
            {lineaPaloma(u" 15-60"_s, u"U1"_s, u"100000"_s, u"30"_s, u"0005"_s, {}, u'!')});

    const ResultadoTipesDos r = importacion::ComenzarTipesDos(state(), contexto(u"N1"_s),
                                                              opciones({u"05"_s, {}, {}}, true));
    EXPECT_EQ(filas(u"socio, anilla"_s), QStringList{u"099|15-60"_s});
    EXPECT_EQ(lineas(r).mid(0, 3),
              (QStringList{u"0102003.045  No leido: la linea 4 tiene un dia de llegada no valido "
                           "(3x)"_s,
                           u"0102003.046  No leido: la linea 3 no tiene anilla"_s,
                           u"0102003.047  No leido: no tiene la linea del socio"_s}));
    EXPECT_TRUE(r.aviso().contains(u"0102003.047: no tiene la linea del socio"_s));
}

// A run in which no file reads whole, or that finds none, names what failed
// and keeps the earlier reading staged instead of emptying it.
TEST_F(LecturaTipesDos, ARunThatReadsNoFileKeepsTheEarlierReading) {
    staged({{u"codigo"_s, u"N1"_s}, {u"socio"_s, u"100"_s}, {u"anilla"_s, u"14-1"_s}});
    ResultadoTipesDos r = importacion::ComenzarTipesDos(state(), contexto(u"N1"_s),
                                                        opciones({u"05"_s, {}, {}}, true));
    EXPECT_TRUE(r.archivos.isEmpty());
    EXPECT_EQ(filas(u"socio, anilla"_s), QStringList{u"100|14-1"_s});

    archivo(u"0102003.045"_s, u"045"_s,
            {lineaPaloma(u" 15-2"_s, u"R2"_s, u"091530"_s, u"3x"_s, u"0005"_s, {}, u'!')});
    r = importacion::ComenzarTipesDos(state(), contexto(u"N1"_s),
                                      opciones({u"05"_s, {}, {}}, true));
    EXPECT_TRUE(r.aviso().contains(u"0102003.045"_s)) << r.aviso().toStdString();
    EXPECT_EQ(filas(u"socio, anilla"_s), QStringList{u"100|14-1"_s});
}

// A staging database that cannot be opened stops the run before anything.
TEST_F(LecturaTipesDos, AStagingTableThatCannotBeOpenedStopsTheRun) {
    archivosDelClub();
    state().dbInforme.close();
    QFile::remove(datos() + u"Informe.mdb"_s);
    QFile ajeno(datos() + u"Informe.mdb"_s);
    ASSERT_TRUE(ajeno.open(QIODevice::WriteOnly));
    ajeno.write("no es una base de datos");
    ajeno.close();
    const ResultadoTipesDos r = importacion::ComenzarTipesDos(state(), contexto(u"N1"_s),
                                                              opciones({u"05"_s, {}, {}}, true));
    EXPECT_TRUE(r.detenida);
    EXPECT_TRUE(r.mensaje.contains(u"Informe.mdb"_s)) << r.mensaje.toStdString();
    EXPECT_TRUE(r.archivos.isEmpty());
}

TEST(BusquedaTipesDos, FolderAndStemJoinedAsTheClockProgramNamesFiles) {
    struct Caso {
        QString carpeta, dir, patron;
    } const casos[] = {
        {u"A:"_s, u"A:"_s, u"0102003.*"_s},
        {u"C:\\tipes\\"_s, u"C:\\tipes\\"_s, u"0102003.*"_s},
        {u"C:\\tipes"_s, u"C:\\"_s, u"tipes0102003.*"_s},
    };
    for (const Caso& k : casos) {
        OpcionesTipesDos o;
        o.carpeta = k.carpeta;
        o.region = u"1"_s;
        o.ta = u"02"_s;
        o.club = u"003"_s;
        const importacion::BusquedaTipesDos b = importacion::busquedaTipesDos(o);
        EXPECT_EQ(b.carpeta, k.dir);
        EXPECT_EQ(b.patron, k.patron);
    }
}

} // namespace
