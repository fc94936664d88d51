/*
 * Feeds hand-built clock data to a reader for each make and compares the pigeon rows that come
 * back, in the order country, ring, sex, colour, chip. Small builders lay out most of the records
 * at fixed offsets, which are the format the readers expect. The Tipes, TipesCom and Mega readers
 * take the member's licence and list nothing for another owner. The Benzing, Deroru and Bricon
 * readers instead return what the data says about its holder along with the rows.
 */
#include "clocks/existencias/LecturasExistencias.h"

#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vendor/Benzing.h"
#include "platform/vendor/Mega.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using existencias::FilaExistencia;

namespace {

// ---- Tipes member file

// A pigeon line: ring field (15), sex, chip.
QString lineaTipes(const QString& anilla, const QString& sexo, const QString& chip) {
    // Five blanks and the ring fill columns 0 to 14, the sex stands at 15 and the chip at 16 to
    // 23. The ring 12-0047815 fills its ten columns exactly; a longer one would not be cut and
    // would shift the later fields.
    return QString(u"     "_s + anilla).leftJustified(15) + sexo + chip.leftJustified(8) +
           u"0930152200003"_s;
}

QStringList archivoTipes(const QString& licencia) {
    return {u"CABECERA"_s,
            u"00000000"_s + licencia + u"PEREZ GARCIA"_s,
            lineaTipes(u"ESP05-047"_s, u"H"_s, u"0A1B2C3D"_s),
            u"X OTRO REGISTRO"_s, // another kind: skipped, not counted
            lineaTipes(u"B 98-310"_s, u"h"_s, u"00000001"_s),
            lineaTipes(u"12-0047815"_s, u"M"_s, u""_s)};
}

TEST(LeerLineasTipes, ListsThePigeonLinesOfTheMembersFile) {
    // The file says 008 and the member 8, so the licences have to be compared by value.
    const auto l = existencias::leerLineasTipes(archivoTipes(u"008"_s), u"8"_s);
    EXPECT_EQ(l.fin, existencias::LecturaTipes::Fin::Leido);
    EXPECT_EQ(l.leidas, 3);
    EXPECT_EQ(l.lineas, 6);
    // Letters before the year become the country, with the blank of "B " kept, and a ring without
    // letters gets an empty one. An empty chip field comes back as its eight blanks.
    const QList<FilaExistencia> esperadas{
        {u"ESP"_s, u"05-047"_s, u"Hembra"_s, u" "_s, u"0A1B2C3D"_s},
        {u"B "_s, u"98-310"_s, u"Macho"_s, u" "_s, u"00000001"_s}, // "h" is no hen
        {u""_s, u"12-0047815"_s, u"Macho"_s, u" "_s, u"        "_s},
    };
    EXPECT_EQ(l.filas, esperadas);
}

TEST(LeerLineasTipes, AnotherMembersFileListsNothing) {
    for (const QString& otra : {u"009"_s, u"   "_s}) {
        const auto l = existencias::leerLineasTipes(archivoTipes(otra), u"008"_s);
        EXPECT_EQ(l.fin, existencias::LecturaTipes::Fin::OtroSocio);
        EXPECT_EQ(l.mensaje, u"El Socio No coincide "_s);
        EXPECT_TRUE(l.filas.isEmpty());
        // The pigeon lines are still counted although none is listed.
        EXPECT_EQ(l.leidas, 3);
    }
}

class ArchivoTipesExistencias : public ::testing::Test {
protected:
    // Must stand before files, whose initialiser reads dir.path(), because members are initialised
    // in declaration order.
    QTemporaryDir dir;
    fs::Files files{fs::PathResolver(dir.path(), [this](QChar d) {
        return d == u'A' || d == u'C' ? dir.path() + u'/' + d : QString();
    })};
    // 204, 31 and 07 behind a leading 0 give the file name 02043107, and the clock licence is its
    // extension. The last value is the folder used when leerArchivoTipes is called with true; with
    // false it reads from A:.
    existencias::RegistroTipes reg{u"204"_s, u"31"_s, u"07"_s, u"C:\\TIPES\\"_s};
    void SetUp() override {
        QDir(dir.path()).mkpath(u"A"_s);
        QDir(dir.path()).mkpath(u"C/TIPES"_s);
    }
};

TEST_F(ArchivoTipesExistencias, TheFileIsNamedByTheRegistryAndTheClockLicence) {
    // Written for drive C alone, so the read from A: finds no file and reports NoPasado, still
    // naming the path it tried.
    text::writeLines(dir.path() + u"/C/TIPES/02043107.008"_s, archivoTipes(u"008"_s));
    const auto c = existencias::leerArchivoTipes(files, reg, true, u"008"_s);
    EXPECT_EQ(c.ruta, u"C:\\TIPES\\02043107.008"_s);
    EXPECT_EQ(c.filas.size(), 3);
    const auto a = existencias::leerArchivoTipes(files, reg, false, u"008"_s);
    EXPECT_EQ(a.ruta, u"A:02043107.008"_s);
    EXPECT_EQ(a.fin, existencias::LecturaTipes::Fin::NoPasado);
    EXPECT_EQ(a.mensaje, u"El Reloj de este Socio no ha sido pasado"_s);
    // A member without a clock licence: the file ends in ".0".
    EXPECT_EQ(existencias::leerArchivoTipes(files, reg, true, u"0"_s).ruta,
              u"C:\\TIPES\\02043107.0"_s);
}

// ---- TipesCom database

class TipesComExistencias : public ::testing::Test {
protected:
    // Declared before stamm so that the database object is destroyed before the directory is
    // deleted.
    QTemporaryDir dir;
    db::Database stamm;
    void SetUp() override {
        stamm = db::Database::create(dir.path() + u"/Stamm.mdb"_s);
        stamm.execute(u"create table Zuechter (id text(10), ZNr text(10))"_s);
        stamm.execute(u"create table Tauben (id integer, Zuechterid text(10), VerbandInt "
                      "text(20), jahrgang text(4), LAnD text(4), geschlecht text(2), color "
                      "text(20), ERing text(20))"_s);
        // The id ' 21 ' has to meet both '021' and '21' in Tauben, so fancier and pigeon are
        // linked by value too. The numbers 0 and blank are ones a member without a licence could
        // wrongly match.
        stamm.execute(u"insert into Zuechter values (' 21 ', '7'), ('30', '0'), ('40', '')"_s);
        // Pigeon 2 goes in ahead of pigeon 1, so the expected order, 1 then 2, does not follow the
        // inserts. Pigeon 4 belongs to a fancier that is not in Zuechter.
        stamm.execute(u"insert into Tauben values "
                      "(2, '021', '5 0478', '5', 'ESP', 'h', null, null), "
                      "(1, '21', '98  1234', '98', 'POR', 'H', 'AZUL', 'E1'), "
                      "(3, '30', '19123', '19', 'ESP', 'H', '', ''), "
                      "(4, '22', '19124', '19', 'ESP', 'H', '', '')"_s);
    }
};

TEST_F(TipesComExistencias, ListsTheFancierOfTheClockLicenceByValue) {
    const auto l = existencias::leerTipesCom(stamm, u"007"_s);
    ASSERT_EQ(l.fin, existencias::LecturaTipesCom::Fin::Leida);
    // VerbandInt repeats the year before the number: jahrgang 98 with '98  1234' gives 98-1234,
    // and jahrgang 5 with '5 0478' gives 05-0478. Null colour and chip become empty strings.
    const QList<FilaExistencia> esperadas{
        {u"POR"_s, u"98-1234"_s, u"Hembra"_s, u"AZUL"_s, u"E1"_s},
        {u"ESP"_s, u"05-0478"_s, u"Macho"_s, u""_s, u""_s}, // a one-digit year; "h" no hen
    };
    EXPECT_EQ(l.filas, esperadas);
}

TEST_F(TipesComExistencias, NoFancierOrNoLicenceHasNoPigeons) {
    // Fancier 30 has number 0 and pigeons: a member without a licence never
    // gets them.
    for (const QString& lic : {u"0"_s, u""_s, u"55"_s}) {
        const auto l = existencias::leerTipesCom(stamm, lic);
        EXPECT_EQ(l.fin, existencias::LecturaTipesCom::Fin::SinPalomas);
        EXPECT_EQ(l.mensaje, u"No existen Palomas"_s);
        EXPECT_TRUE(l.filas.isEmpty());
    }
}

TEST(TipesComArchivo, AMissingDatabaseIsNamed) {
    QTemporaryDir dir;
    // Each drive letter leads to the empty directory, so there is no database to open; the message
    // gives the path as configured, not as resolved.
    const fs::Files files{fs::PathResolver(dir.path(), [&](QChar) { return dir.path(); })};
    const auto l = existencias::leerTipesCom(files, u"C:\\TIPES\\Stamm.mdb"_s, u"7"_s);
    EXPECT_EQ(l.fin, existencias::LecturaTipesCom::Fin::NoSeLee);
    EXPECT_TRUE(l.mensaje.contains(u"C:\\TIPES\\Stamm.mdb"_s));
    // No path set: the setting is named, not an empty file.
    const auto sinRuta = existencias::leerTipesCom(files, u"  "_s, u"7"_s);
    EXPECT_EQ(sinRuta.fin, existencias::LecturaTipesCom::Fin::NoSeLee);
    // A path of blanks counts as not set and gets its own message.
    EXPECT_EQ(sinRuta.mensaje,
              u"No está configurada la ruta de la base de TipesCom: Configuración, «Ruta Stamm»"_s);
}

// ---- Benzing

// A pigeon-stock record: country mark, year, ring field (7), sex, chip, colour.
QByteArray registroBenzing(char pais, const char* ano, const char* numero, char sexo,
                           const char* chip, const char* color) {
    // The ring takes bytes 7 to 13, the chip 82 to 89 and the colour 90 to 93. The year must have
    // two characters and the colour four, since replace with a text of another length would change
    // the record's size.
    QByteArray r(vendor::kBenzingEvaluacion, ' ');
    r[0] = pais;
    r.replace(1, 2, ano);
    r.replace(7, 7, QByteArray(numero).rightJustified(7, ' '));
    r[14] = sexo;
    r.replace(82, 8, QByteArray(chip).leftJustified(8, ' '));
    r.replace(90, 4, color);
    return r;
}

// Plays a clock that answers on one port and hands out its stock one record at a time, with code 0
// for a record and 1 for the end.
class BenzingStock final : public vendor::BenzingLibrary {
public:
    int puerto = 3;
    QList<QByteArray> stock;
    QByteArray sistema = QByteArray(vendor::kBenzingSistema, ' ');
    qsizetype pos = 0;
    // The port is checked here alone; the stock calls ignore theirs, so a reader that skipped this
    // code would list pigeons from a refused port.
    vendor::RespuestaBenzing get_system_data(int p) override {
        return {sistema, p == puerto ? 0 : vendor::kBenzingPuertoNoHabilitado};
    }
    vendor::RespuestaBenzing get_evaluation_task(int) override { return {{}, 1}; }
    vendor::RespuestaBenzing get_evaluation_data(int) override { return {{}, 1}; }
    // Starting the task rewinds the list and already returns the first record, so a reader that
    // dropped this answer would lose a pigeon.
    vendor::RespuestaBenzing get_pigeon_stock_task(int) override {
        pos = 0;
        return get_pigeon_stock(0);
    }
    vendor::RespuestaBenzing get_pigeon_stock(int) override {
        if (pos < stock.size()) {
            return {stock[pos++], 0};
        }
        return {QByteArray(vendor::kBenzingEvaluacion, ' '), 1};
    }
};

TEST(LeerBenzing, ReadsTheHolderAndEveryStockRecord) {
    BenzingStock lib;
    // The name takes 25 bytes from 6 and the licence 6 bytes from 78. bsocio keeps the zeros of
    // 001234; the title drops them but keeps the name's padding.
    lib.sistema.replace(6, 25, QByteArray("GARCIA").leftJustified(25, ' '));
    lib.sistema.replace(78, 6, "001234");
    lib.stock = {registroBenzing('<', "15", "::::417", '1', "0A0B0C0D", "::::"),
                 registroBenzing(';', "16", "0047815", '2', "", "AZUL"),
                 registroBenzing('2', "17", ":12", '0', "", "ROJO"),
                 registroBenzing('X', "18", "1", '0', "", "::::")};
    const auto l = existencias::leerBenzing(lib, 3);
    EXPECT_FALSE(l.puertoNoHabilitado);
    EXPECT_EQ(l.bsocio, u"001234"_s);
    EXPECT_EQ(existencias::titularBenzing(l), u"1234  GARCIA                   "_s);
    // Fill colons go, so ::::417 becomes 417 and a colour of four colons becomes 0, but blanks
    // without a colon stay, as in 18-      1. The marks <, ; and 2 give ESP, POR and BEL, and X an
    // empty country. Sex stays a code, which grabarPalomasReloj turns into a word.
    const QList<FilaExistencia> esperadas{
        {u"ESP"_s, u"15-417"_s, u"1"_s, u"0"_s, u"0A0B0C0D"_s},
        {u"POR"_s, u"16-0047815"_s, u"2"_s, u"AZUL"_s, u"        "_s},
        {u"BEL"_s, u"17-12"_s, u"0"_s, u"ROJO"_s, u"        "_s},
        {u""_s, u"18-      1"_s, u"0"_s, u"0"_s, u"        "_s},
    };
    EXPECT_EQ(l.filas, esperadas);
    EXPECT_EQ(l.ordenes, (QList<int>{1, 2, 3, 4}));
}

TEST(LeerBenzing, APortNotEnabledReadsNothing) {
    BenzingStock lib;
    lib.stock = {registroBenzing('<', "15", "1", '1', "", "::::")};
    const auto l = existencias::leerBenzing(lib, 4);
    EXPECT_TRUE(l.puertoNoHabilitado);
    EXPECT_TRUE(l.filas.isEmpty());
    EXPECT_EQ(existencias::kPuertoNoHabilitado, u"El Puerto no está Habilitado "_s);
}

TEST(LeerBenzing, NumbersSkipEveryOtherAfter999) {
    BenzingStock lib;
    for (int i = 0; i < 1003; ++i) {
        lib.stock << registroBenzing('<', "15", "1", '1', "", "::::");
    }
    const auto l = existencias::leerBenzing(lib, 3);
    ASSERT_EQ(l.ordenes.size(), 1003);
    // After 999 the number grows by two, so record 1000 gets 1001 and record 1003 gets 999 + 2 x 4
    // = 1007.
    EXPECT_EQ(l.ordenes.mid(997), (QList<int>{998, 999, 1001, 1003, 1005, 1007}));
}

// ---- Mega

QByteArray registroMega(const QByteArray& anilla, char sexo, const QByteArray& chip) {
    // The ring has bytes 0 to 12, the sex 13 and the chip 14 to 18. The true argument cuts a
    // longer chip to five, so the record keeps its 19 bytes.
    QByteArray r(19, '\0');
    r.replace(0, anilla.size(), anilla);
    r[13] = sexo;
    r.replace(14, 5, chip.leftJustified(5, '\0', true));
    return r;
}

QByteArray duenoMega(const QByteArray& licencia, const QByteArray& nombre) {
    QByteArray r(49, '\0');
    r.replace(0, licencia.size(), licencia);
    r.replace(9, nombre.size(), nombre);
    return r;
}

TEST(LeerMega, ListsTheStockOfTheMembersClock) {
    vendor::SimuladorMega mega(QString(), "3");
    mega.existencias(duenoMega("0000057", "PEREZ"),
                     {registroMega("ES1500417", 0, QByteArray(5, '\0')),
                      registroMega("PT16123", 1, QByteArray("\x01\x02\x03\x04\x05", 5)),
                      registroMega("ES17", 7, QByteArray("\x00\x0a\xbc\x01\xff", 5))});
    const auto l = existencias::leerMega(mega, u"3"_s, u"57"_s);
    EXPECT_FALSE(l.otroSocio);
    EXPECT_EQ(l.licencia, u"0000057"_s);
    EXPECT_EQ(l.nombre, u"PEREZ"_s);
    // ES becomes ESP while PT gives no country, and ES17 leaves a ring without a number. Sex 0 is
    // Hembra; 1 and 7 are both Macho. Chip bytes turn into unpadded hex, except that a zero byte
    // gives two digits: 00 0a bc 01 ff reads 00, A, BC, 1, FF. Five zero bytes give eight zeros,
    // not ten.
    const QList<FilaExistencia> esperadas{
        {u"ESP"_s, u"15-00417"_s, u"Hembra"_s, u""_s, u"00000000"_s},
        {u""_s, u"16-123"_s, u"Macho"_s, u""_s, u"12345"_s},
        {u"ESP"_s, u"17-"_s, u"Macho"_s, u""_s, u"00ABC1FF"_s},
    };
    EXPECT_EQ(l.filas, esperadas);
    EXPECT_EQ(mega.llamadas().first(), u"openMega 3 1 "_s);
    EXPECT_EQ(mega.llamadas().last(), u"closeMega"_s);
}

TEST(LeerMega, AnotherOwnerOrNoClockListsNothing) {
    vendor::SimuladorMega mega(QString(), "3");
    mega.existencias(duenoMega("58", "GOMEZ"), {registroMega("ES1500417", 0, "")});
    const auto otro = existencias::leerMega(mega, u"3"_s, u"57"_s);
    EXPECT_TRUE(otro.otroSocio);
    EXPECT_TRUE(otro.filas.isEmpty());
    // The port is closed even when the owner is refused, or it would stay open.
    EXPECT_EQ(mega.llamadas().last(), u"closeMega"_s);
    // No clock on the port: the port is named and nothing is listed.
    const auto nadie = existencias::leerMega(mega, u"4"_s, u"57"_s);
    EXPECT_FALSE(nadie.otroSocio);
    EXPECT_TRUE(nadie.filas.isEmpty());
    EXPECT_EQ(nadie.error, u"Error al abrir la comunicación con el reloj en el puerto COM4"_s);
    vendor::MegaSinReloj ninguno;
    EXPECT_EQ(existencias::leerMega(ninguno, QString(), u"57"_s).error,
              u"Error al abrir la comunicación con el reloj: no se ha elegido puerto COM"_s);
}

// ---- Deroru

QByteArray trama(const QByteArray& datos) {
    return QByteArray("\x02\x81") + datos + QByteArray("\xd9\x80\x03");
}

// A stock record: country mark, year, ring number (7, blank-filled), sex mark.
QByteArray registroDeroru(char pais, const char* ano, const char* numero, char sexo) {
    // Each record has 1 + 1 + 2 + 2 + 7 + 1 + 11 = 25 bytes, so two can follow each other in one
    // frame.
    return QByteArray("Z") + pais + ano + "00" + QByteArray(numero).rightJustified(7, ' ') + sexo +
           QByteArray(11, ' ');
}

QByteArray respuestaDeroru(const QByteArray& s3) {
    // The club is the three digits after S2, returned as 0015, and the licence follows S3 and
    // seven other characters. The last frame holds two records, so frames cannot be counted as
    // pigeons.
    return trama("S1XXXXXXXXXX") + trama("S2015YYYY") + trama(s3) +
           trama(registroDeroru('B', "15", "417", 'W')) +
           trama(registroDeroru('X', "16", "12345", 'X') + registroDeroru('B', "17", "1", 'W')) +
           QByteArray("\x04");
}

TEST(LeerStockDeroru, ParsesClubLicenceAndRecords) {
    const QList<FilaExistencia> esperadas{
        {u"Esp"_s, u"15-417"_s, u"Macho"_s, u" "_s, u""_s},
        {u""_s, u"16-12345"_s, u"Hembra"_s, u" "_s, u""_s},
        {u"Esp"_s, u"17-1"_s, u"Macho"_s, u" "_s, u""_s},
    };
    const auto st = existencias::leerStockDeroru(respuestaDeroru("S3XXXXXXX008YYY"));
    EXPECT_TRUE(st.valido);
    EXPECT_EQ(st.club, u"0015"_s);
    EXPECT_EQ(st.licencia, u"008"_s);
    EXPECT_EQ(st.filas, esperadas);

    // The sections are found anywhere in the text, not only where a frame
    // begins: here S2 follows S1 in one frame and the records do not open theirs.
    const QByteArray r = trama("S1XXXXXXXXXXS2015YYYY") + trama("S3XXXXXXX008") +
                         trama("  " + registroDeroru('B', "15", "417", 'W') +
                               registroDeroru('X', "16", "12345", 'X')) +
                         trama(registroDeroru('B', "17", "1", 'W')) + "\x04";
    const auto junto = existencias::leerStockDeroru(r);
    EXPECT_TRUE(junto.valido);
    EXPECT_EQ(junto.club, u"0015"_s);
    EXPECT_EQ(junto.licencia, u"008"_s);
    EXPECT_EQ(junto.filas, esperadas);
}

TEST(LeerStockDeroru, AReplyWithoutItsSectionsListsNothing) {
    // S2 and a readable record are present, so the lack of S3 alone makes the reply invalid.
    const QByteArray sinS3 = trama("S2015") + trama(registroDeroru('B', "15", "417", 'W')) + "\x04";
    const auto st = existencias::leerStockDeroru(sinS3);
    EXPECT_FALSE(st.valido);
    EXPECT_TRUE(st.filas.isEmpty());
    EXPECT_FALSE(existencias::leerStockDeroru(QByteArray()).valido);
    // S3 before S2: no club or licence can be taken.
    const QByteArray alReves = trama("S3XXXXXXX008") + trama("S2015YYYY") +
                               trama(registroDeroru('B', "15", "417", 'W')) + "\x04";
    EXPECT_FALSE(existencias::leerStockDeroru(alReves).valido);
    EXPECT_TRUE(existencias::leerStockDeroru(alReves).filas.isEmpty());
}

// ---- Bricon

QByteArray registroBricon(const QByteArray& pais, const QByteArray& anilla, char sexo) {
    // The ring takes bytes 11 to 20 and the sex 21. Expected rows have an empty chip, so CHIP0001
    // must not appear in them.
    QByteArray r(128, '\0');
    r.replace(0, 8, "CHIP0001");
    r.replace(8, 2, pais);
    r.replace(11, anilla.size(), anilla);
    r[21] = sexo;
    return r;
}

TEST(LeerArchivoBricon, BothLayoutsFindTheirRecordsAfterTheFiller) {
    // The literal is split because \0 directly before 15 would be read as the octal escape \015.
    // The length 10 is given since the text would otherwise end at the zero byte, which the reader
    // turns into a blank: 11-0047 15.
    const QByteArray r1 = registroBricon("es",
                                         QByteArray("11-0047\0"
                                                    "15",
                                                    10),
                                         'H');
    const QByteArray r2 = registroBricon("PT", "12-0000001", 'M');

    // After 256 bytes of header come 63 of filler ending in df, so the records start at 319. That
    // is no multiple of 128, so their place has to be found from the filler.
    QByteArray bri(256, ' ');
    bri.replace(0, 20, "bri SPEEDY CLOCK    ");
    bri.replace(128, 27, "V1.02.03LIC 0008 PEREZ     ");
    bri += QByteArray("\x01 ") + QByteArray("0").leftJustified(60, 'x') + "\xdf";
    bri += r1 + r2 + QByteArray(44, 'z'); // a last part short of a record

    // A header one byte longer and 58 bytes of filler ending in 1e put the records at 315. The
    // zero byte inside the detail comes back as a blank.
    QByteArray llano(257, ' ');
    llano.replace(0, 20, "CLOCK 2             ");
    llano.replace(128, 30, QByteArray("V2.00.00LIC 0009\0GOMEZ", 22).leftJustified(30, '\0'));
    llano += QByteArray("0").leftJustified(56, 'x') + " \x1e" + r1 + r2;

    const QList<FilaExistencia> esperadas{
        {u"Esp"_s, u"11-0047 15"_s, u"Hembra"_s, u" "_s, u""_s},
        {u"PT"_s, u"12-0000001"_s, u"Macho"_s, u" "_s, u""_s},
    };
    const auto a = existencias::leerArchivoBricon(bri);
    EXPECT_EQ(a.firma, u"bri SPEEDY CLOCK    "_s);
    EXPECT_EQ(a.numero, u"V1.02.03"_s);
    EXPECT_EQ(a.detalle, u"LIC 0008 PEREZ     "_s);
    EXPECT_EQ(a.filas, esperadas);

    const auto b = existencias::leerArchivoBricon(llano);
    EXPECT_EQ(b.numero, u"V2.00.00"_s);
    EXPECT_EQ(b.detalle, u"LIC 0009 GOMEZ        "_s);
    EXPECT_EQ(b.filas, esperadas);
}

TEST(LeerArchivoBricon, AFileThatEndsInItsFillerListsNothing) {
    // The bytes after the header are blanks to the end, so no record start is found; empty input
    // gives the same empty list.
    QByteArray f(300, ' ');
    f.replace(0, 3, "BRI");
    EXPECT_TRUE(existencias::leerArchivoBricon(f).filas.isEmpty());
    EXPECT_TRUE(existencias::leerArchivoBricon(QByteArray()).filas.isEmpty());
}

} // namespace
