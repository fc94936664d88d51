#include "clocks/tipes/TraspasoTipes.h"
#include "core/InstallSettings.h"

#include "clocks/importacion/LecturaTipesDos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "tests/clocks/tipes/TraspasoFixture.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using relojes::ArchivoTraspaso;
using relojes::Chips;
using relojes::PalomaTraspaso;

namespace {

QString ceros(int n) {
    return QString(n, u'0');
}

ArchivoTraspaso archivo() {
    return {.nombreArchivo = u"03010712.055"_s,
            .nombre = u"JUAN PÉREZ"_s,
            .poblacion = u"VILLAVERDE"_s,
            .codpostal = u"28001"_s,
            .provincia = u"MADRID"_s,
            .numeroReloj = u"12345678"_s};
}

// The 35 lines before the pigeons, as TipesDos reads them.
TEST(LineasTraspaso, TheHeaderHoldsTheClockTheMemberAndTheZeroLines) {
    const QStringList l = relojes::lineasTraspaso(archivo(), {}, Chips());
    ASSERT_EQ(l.size(), 35);
    EXPECT_EQ(l[0], u"GCC1.00          12345678000000000000"_s);
    EXPECT_EQ(l[0].size(), 37);
    EXPECT_EQ(l[1], u"03010712055JUAN PÉREZ          VILLAVERDE           28001MADRID        "
                    u"ESP00000000000000"_s);
    EXPECT_EQ(l[1].size(), 88);
    EXPECT_EQ(l[1].mid(8, 3), u"055"_s); // the clock licence where the readers take it
    EXPECT_EQ(l[2], ceros(72));
    for (int i = 3; i < 34; ++i) {
        EXPECT_EQ(l[i], ceros(32)) << i + 1;
    }
    EXPECT_EQ(l[34], ceros(28));

    // Boxes longer than their columns are cut; a shorter name keeps its dot.
    ArchivoTraspaso a = archivo();
    a.nombre = u"NOMBRE DE VEINTICINCO LET"_s;
    a.numeroReloj = u"1234567890"_s;
    a.provincia = u"UNA PROVINCIA MUY LARGA"_s;
    a.nombreArchivo = u"0300712.055"_s;
    const QStringList m = relojes::lineasTraspaso(a, {}, Chips());
    EXPECT_EQ(m[0], u"GCC1.00          12345678000000000000"_s);
    EXPECT_EQ(m[1], u"0300712.55NOMBRE DE VEINTICIN VILLAVERDE           28001UNA PROVINCIA "
                    u"ESP00000000000000"_s);
}

// A pigeon's line: three blanks, fill, country, ring, sex, chip, 23 zeros.
TEST(LineasTraspaso, APigeonLineStandsCountryAndRingRightAlignedBeforeSexAndChip) {
    Chips chips;
    chips.anadir(u"09-1"_s, u"ABCDEFGHIJ"_s);
    chips.anadir(u"09-2"_s, u"ABC"_s);
    chips.anadir(u"09-4"_s, u""_s);
    const QString z = ceros(23);
    const struct {
        const char* caso;
        PalomaTraspaso p;
        bool pais, chip;
        QString linea;
    } casos[] = {
        {"9-character ring unticked",
         {u"09-123456"_s, u"ESP"_s, u"Macho"_s},
         false,
         true,
         u"      09-123456 FFFFFFFF"_s + z},
        {"10-character ring with ESP",
         {u"09-1234567"_s, u"ESP"_s, u"Hembra"_s},
         true,
         true,
         u"   ESP09-1234567HFFFFFFFF"_s + z},
        {"ESPA beside a 9-character ring",
         {u"09-123456"_s, u"ESPA"_s, u""_s},
         true,
         true,
         u"   ESPA09-123456 FFFFFFFF"_s + z},
        {"ESPA beside a 10-character ring",
         {u"09-1234567"_s, u"ESPA"_s, u""_s},
         true,
         true,
         u"   ESP09-1234567 FFFFFFFF"_s + z},
        {"hembra in small letters",
         {u"09-7"_s, u" ESP "_s, u"hembra"_s},
         true,
         true,
         u"        ESP09-7 FFFFFFFF"_s + z},
        {"HEMBRA", {u"09-7"_s, u""_s, u"HEMBRA"_s}, true, true, u"           09-7HFFFFFFFF"_s + z},
        {"chip of 10",
         {u" 09-1 "_s, u"ESP"_s, u"Macho"_s},
         true,
         true,
         u"        ESP09-1 ABCDEFGH"_s + z},
        {"chip of 3",
         {u"09-2"_s, u"ESP"_s, u"Macho"_s},
         true,
         true,
         u"        ESP09-2 ABC     "_s + z},
        {"no chip in the store",
         {u"09-3"_s, u"ESP"_s, u"Macho"_s},
         true,
         true,
         u"        ESP09-3 FFFFFFFF"_s + z},
        {"an empty chip in the store",
         {u"09-4"_s, u"ESP"_s, u"Macho"_s},
         true,
         true,
         u"        ESP09-4 FFFFFFFF"_s + z},
        {"chips unticked",
         {u"09-1"_s, u"ESP"_s, u"Macho"_s},
         true,
         false,
         u"        ESP09-1 FFFFFFFF"_s + z},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        ArchivoTraspaso a = archivo();
        a.ponerPais = k.pais;
        a.mantenerChip = k.chip;
        const QStringList l = relojes::lineasTraspaso(a, {k.p}, chips);
        ASSERT_EQ(l.size(), 36);
        EXPECT_EQ(l[35], k.linea);
    }
    // Beside a 10-character ring: sex in column 17, chip in 18-25, 48 long.
    ArchivoTraspaso a = archivo();
    const QString l =
        relojes::lineasTraspaso(a, {{u"09-1234567"_s, u"ESP"_s, u"Hembra"_s}}, chips)[35];
    EXPECT_EQ(l.mid(3, 3), u"ESP"_s);
    EXPECT_EQ(l.mid(6, 10), u"09-1234567"_s);
    EXPECT_EQ(l.mid(16, 1), u"H"_s);
    EXPECT_EQ(l.size(), 48);
}

// The rings of a member's Tipes file as the store keeps them.
TEST(ChipsDeArchivo, RingsLoseTheirCountryAndLeadingZerosAndOddOnesKeepNoChip) {
    const auto linea = [](const QString& anilla, const QString& chip) -> QString {
        return anilla.leftJustified(15, u' ') + u'H' + chip.rightJustified(8, u' ') + ceros(23);
    };
    const QStringList lineas{
        linea(u" 09-001"_s, u"C1"_s), // line 1 and 2 are the header and member
        linea(u" 09-002"_s, u"C2"_s),
        linea(u" 09-007"_s, u"A1"_s),
        linea(u" 09/007"_s, u"A2"_s),
        linea(u" 09007"_s, u"A3"_s),
        linea(u"   ESP09-007"_s, u"A4"_s),
        linea(u" ES09-107"_s, u"A5"_s),
        linea(u" 85-007"_s, u"A6"_s),
        linea(u"085-008"_s, u"NO"_s), // not a pigeon line
        linea(u" ESPABC"_s, u"N1"_s), // no digit
        linea(u" ES"_s, u"N2"_s),     // cannot lose its country
        linea(u" "_s, u"N3"_s),
        linea(u" 09-12345678901"_s, u"N4"_s), // over 10 characters
        linea(u" 09-007"_s, u"A7"_s),         // a ring twice
        u" 10-5"_s,                           // a line cut short
    };
    QStringList leidas;
    for (const relojes::FilaChip& f : relojes::chipsDeArchivo(lineas)) {
        leidas << f.anilla + u'=' + f.chip;
    }
    EXPECT_EQ(leidas, (QStringList{u"09-7=A1"_s, u"09-7=A2"_s, u"09-7=A3"_s, u"09-7=A4"_s,
                                   u"09-107=A5"_s, u"85-7=A6"_s, u"09-7=A7"_s, u"10-5="_s}));
}

class ChipStore : public TraspasoTest {
protected:
    QString base() const { return relojes::rutaBaseChip(programFolder()); }
    static QStringList filas(db::Database& b) {
        QStringList r;
        db::Reader t = b.read(u"select anilla, chip, pais from Chip order by rowid"_s);
        while (t.next()) {
            r << t.text(0) + u'|' + t.text(1) + u'|' + t.text(2);
        }
        return r;
    }
};

// Chip.mdb: made once with its table, then emptied and filled for each
// member whole, and never left half filled.
TEST_F(ChipStore, IsMadeOnceAndRefilledWholeFromEachMemberFile) {
    relojes::crearBaseChip(base());
    db::Database chip = db::Database::open(base());
    const db::TableDef def = chip.tableDef(u"Chip"_s);
    ASSERT_EQ(def.fields().size(), 3);
    EXPECT_EQ(def.fields()[0].name, u"anilla"_s);
    EXPECT_EQ(def.fields()[0].size, 10);
    EXPECT_EQ(def.fields()[1].size, 15);
    EXPECT_EQ(def.fields()[2].name, u"pais"_s);
    chip.execute(u"insert into Chip (anilla, chip) values ('01-1', 'VIEJO')"_s);
    relojes::crearBaseChip(base()); // there already: left as it is
    EXPECT_EQ(filas(chip), QStringList{u"01-1|VIEJO|"_s});

    // A first transfer has no member file: the store is emptied, silently.
    // What it gives back is the chips of the pigeons sent alone.
    const QList<PalomaTraspaso> enviadas{{u"01-1"_s, u"ESP"_s, u"Macho"_s},
                                         {u"09-7"_s, u"ESP"_s, u"Macho"_s}};
    Chips c = relojes::cargarChips(chip, state().files(), u"A:03010712.055"_s, enviadas);
    EXPECT_TRUE(filas(chip).isEmpty());
    EXPECT_EQ(c.columna(u"01-1"_s), u"FFFFFFFF"_s);

    const QString ruta = disco() + u"03010712.055"_s;
    text::writeLines(ruta, {u"cabecera"_s, u"socio"_s});
    chip.execute(u"insert into Chip (anilla, chip) values ('01-1', 'VIEJO')"_s);
    relojes::cargarChips(chip, state().files(), u"A:03010712.055"_s, enviadas);
    EXPECT_TRUE(filas(chip).isEmpty()) << "a file under three lines";

    text::writeLines(ruta, {u"cabecera"_s, u"socio"_s, u" 09-007        H  CHIP01"_s,
                            u" 09/007        H  CHIP02"_s, u" 09-8          H  CHIP08"_s});
    c = relojes::cargarChips(chip, state().files(), u"A:03010712.055"_s, enviadas);
    EXPECT_EQ(filas(chip), (QStringList{u"09-7|CHIP01|"_s, u"09-7|CHIP02|"_s, u"09-8|CHIP08|"_s}));
    EXPECT_EQ(c.columna(u"09-7"_s), u"CHIP01  "_s) << "the first row of a ring";
    EXPECT_EQ(c.columna(u"09-8"_s), u"FFFFFFFF"_s) << "a pigeon not sent";

    // A store that fails half-way keeps what it held.
    text::writeLines(ruta, {u"cabecera"_s, u"socio"_s, u" 09-8          H  CHIP03"_s});
    testenv::otraCopia(base(), "create trigger roto before insert on Chip begin "
                               "select raise(abort, 'roto'); end");
    EXPECT_THROW(relojes::cargarChips(chip, state().files(), u"A:03010712.055"_s, enviadas),
                 db::Error);
    EXPECT_EQ(filas(chip), (QStringList{u"09-7|CHIP01|"_s, u"09-7|CHIP02|"_s, u"09-8|CHIP08|"_s}));
}

// Another kind of file where the member's file should be is refused naming
// its line, and neither the store nor the file changes: the transfer would
// replace it.
TEST_F(ChipStore, AFileThatIsNoMembersFileIsRefusedAndLeftAsItIs) {
    relojes::crearBaseChip(base());
    db::Database chip = db::Database::open(base());
    chip.execute(u"insert into Chip (anilla, chip) values ('01-1', 'VIEJO')"_s);
    const QString ruta = disco() + u"03010712.055"_s;
    const auto bytes = [&] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no se lee>");
    };
    struct Caso {
        const char* que;
        QStringList lineas;
        QString motivo;
    } casos[] = {
        {"vac\u00edo", {}, u"est\u00e1 vac\u00edo"_s},
        {"un fichero de concursos",
         {u"*CCodigo-Nombre"_s, u" AF0012GRAN PREMIO"_s, u" DF0012       735003424-00042"_s},
         u"la l\u00ednea 3 no es una l\u00ednea del archivo de Tipes de un socio"_s},
        {"una paloma sin anilla",
         {u"cabecera"_s, u"socio"_s, u" 09-007        H  CHIP01"_s, u"               H  CHIP02"_s},
         u"la l\u00ednea 4 no es"_s},
        {"una anilla que no lee entera",
         {u"cabecera"_s, u"socio"_s, u" 09 - 27       H  CHIP01"_s},
         u"la l\u00ednea 3 no es"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        text::writeLines(ruta, c.lineas);
        const QByteArray antes = bytes();
        try {
            relojes::cargarChips(chip, state().files(), u"A:03010712.055"_s, {});
            ADD_FAILURE() << "read as a member's file";
        } catch (const text::FileError& e) {
            EXPECT_TRUE(e.path().endsWith(u"03010712.055"_s));
            EXPECT_TRUE(e.problem().contains(c.motivo)) << e.problem().toStdString();
        }
        EXPECT_EQ(filas(chip), QStringList{u"01-1|VIEJO|"_s});
        EXPECT_EQ(bytes(), antes);
    }
    // The lines the clock program writes besides its pigeons are passed over,
    // and a ring may carry its country, a slash or no separator.
    text::writeLines(ruta, {u"cabecera"_s, u"socio"_s, ceros(72), u"   ESP09/007   H  CHIP01"_s,
                            u" 09007         H  CHIP02"_s});
    relojes::cargarChips(chip, state().files(), u"A:03010712.055"_s, {});
    EXPECT_EQ(filas(chip), (QStringList{u"09-7|CHIP01|"_s, u"09-7|CHIP02|"_s}));
}

// The file this transfer writes loads back the chips it carries, and is
// where the arrivals import looks for the member's file: under a bare
// drive and under a folder alike.
TEST_F(ChipStore, AFileWrittenHereIsFoundAndReadBack) {
    state().settings().setText(Setting::UnidadC, programFolder() + u"/C"_s);
    QDir().mkpath(programFolder() + u"/C/Tipes"_s);
    relojes::crearBaseChip(base());
    db::Database chip = db::Database::open(base());
    Chips chips;
    chips.anadir(u"09-7"_s, u"CHIP7"_s);
    chips.anadir(u"21-1234567"_s, u"LARGO"_s);
    const QList<PalomaTraspaso> palomas{{u"09-7"_s, u"ESP"_s, u"Hembra"_s},
                                        {u"21-1234567"_s, u"ES"_s, u"Macho"_s},
                                        {u"21-1234568"_s, u""_s, u"Macho"_s}};
    const QString nombre = relojes::nombreTraspaso(u" 301 "_s, u"07"_s, u"12 "_s, u" 055 "_s);
    EXPECT_EQ(nombre, u"03010712.055"_s);
    for (const QString& carpeta : {u"A:"_s, u"C:\\Tipes\\"_s}) {
        SCOPED_TRACE(carpeta.toStdString());
        relojes::escribirTraspaso(state().files(), carpeta + nombre,
                                  relojes::lineasTraspaso(archivo(), palomas, chips));
        importacion::OpcionesTipesDos o;
        o.carpeta = carpeta;
        o.region = u"301"_s;
        o.ta = u"07"_s;
        o.club = u"12"_s;
        const importacion::BusquedaTipesDos b = importacion::busquedaTipesDos(o);
        EXPECT_EQ(state().files().list(b.carpeta, b.patron), QStringList{nombre});

        const Chips leidos = relojes::cargarChips(chip, state().files(), carpeta + nombre, palomas);
        EXPECT_EQ(leidos.columna(u"09-7"_s), u"CHIP7   "_s);
        EXPECT_EQ(leidos.columna(u"21-1234567"_s), u"LARGO   "_s);
        EXPECT_EQ(leidos.columna(u"21-1234568"_s), u"FFFFFFFF"_s);
    }
    // Bytes: CP1252, CRLF after every line, the last one too.
    QFile f(programFolder() + u"/C/Tipes/03010712.055"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.contains("JUAN P\xC9REZ"));
    EXPECT_TRUE(bytes.endsWith(QByteArray(QByteArray("FFFFFFFF") + QByteArray(23, '0') + "\r\n")));
    EXPECT_EQ(bytes.count("\r\n"), 38);
    EXPECT_EQ(bytes.count('\n'), 38);
}

// A failed write names the file and leaves what was there.
TEST_F(ChipStore, AFailedWriteNamesTheFileAndKeepsTheOldOne) {
    const QStringList lineas = relojes::lineasTraspaso(archivo(), {}, Chips());
    try {
        relojes::escribirTraspaso(state().files(), u"A:\\NoHay\\03010712.055"_s, lineas);
        FAIL() << "written";
    } catch (const text::FileError& e) {
        EXPECT_TRUE(e.path().endsWith(u"03010712.055"_s));
    }
    // A drive whose disk is not in.
    state().settings().setText(Setting::UnidadE, programFolder() + u"-SinDisco"_s);
    EXPECT_THROW(relojes::escribirTraspaso(state().files(), u"E:03010712.055"_s, lineas),
                 text::FileError);
    // The member's file name taken by a folder: it stays.
    QDir().mkpath(disco() + u"03010712.055"_s);
    EXPECT_THROW(relojes::escribirTraspaso(state().files(), u"A:03010712.055"_s, lineas),
                 text::FileError);
    EXPECT_TRUE(QFileInfo(disco() + u"03010712.055"_s).isDir());
}

} // namespace
