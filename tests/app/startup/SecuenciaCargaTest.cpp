/*
 * Runs the load sequence on databases laid out in the test's program folder and checks what it
 * leaves behind: paths and season in the state, open or closed recordsets, default rows, messages
 * and the background picture. A test prepares the files, spoils or changes one of them, and calls
 * cargar(). Many call it a second time on the same state, since the sequence has to cope with what
 * its previous run left open. Two parameterised suites cover the choice of season and the
 * recordsets that depend on its year.
 */
#include "app/SecuenciaCarga.h"
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "tests/app/startup/StartupFixture.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;
using startup_test::StartupTest;

namespace {

class SecuenciaCarga : public StartupTest {
protected:
    // Each call uses the same state and the same marco, so a second call within a test meets the
    // results of the first.
    void cargar() { app::ejecutarSecuenciaCarga(state(), marco); }
};

TEST_F(SecuenciaCarga, SetsPathsSeasonsVersionAndResolution) {
    instalar(u"2025"_s, {u"25"_s, u"26"_s});
    // A small screen: no picture is asked for, so the background stays empty and no message is
    // expected. On a wide screen a missing picture is reported.
    marco.screen = QSize(800, 600);
    cargar();
    // The working season is the end of confano, "25" from 2025, while AnoActual and AnoCompleto
    // follow the calendar year, 2026.
    EXPECT_EQ(state().AnoTrabajo, u"25"_s);
    EXPECT_EQ(state().AnoActual, u"26"_s);
    EXPECT_EQ(state().AnoCompleto, u"2026"_s);
    EXPECT_EQ(state().RutaProgramaBarra, state().RutaPrograma + u'/');
    EXPECT_EQ(state().RutaDatos, state().RutaPrograma + u"/Datos/"_s);
    EXPECT_EQ(state().SeparadorFecha, u"/"_s);
    EXPECT_EQ(state().SeparadorDecimal, u","_s);
    EXPECT_EQ(marco.resolucion, u"800 X 600"_s);
    EXPECT_TRUE(marco.fondo.isEmpty());
    // Two dots mean a version of three parts, such as 3.1.25, without tying the test to a certain
    // number.
    EXPECT_EQ(state().VersionPrograma.count(u'.'), 2);
    EXPECT_EQ(state().TipoInstalacion, core::Instalacion::Club);
    EXPECT_EQ(state().RelojDeroruActivo, u"No"_s);
    EXPECT_EQ(state().RelojMegaActivo, u"No"_s);
    ASSERT_TRUE(state().dbPal.isOpen());
    EXPECT_TRUE(state().dbPal.path().endsWith(u"Pal25.mdb"_s));
    EXPECT_TRUE(state().rsClub.isOpen());
    EXPECT_TRUE(state().rsColdeta.isOpen());
}

TEST_F(SecuenciaCarga, TheDecimalMarkComesFromTheSettingsAndAnyOtherIsSaid) {
    instalar(u"2025"_s, {u"25"_s});
    // Each pair is the mark in the settings and the mark the program must use. Comma and point are
    // kept; the semicolon falls back to the comma, and only this round announces a message.
    for (const auto& [puesto, tomado] :
         {std::pair{u"."_s, u"."_s}, std::pair{u","_s, u","_s}, std::pair{u";"_s, u","_s}}) {
        state().settings().setText(Setting::SeparadorDecimal, puesto);
        if (puesto == u";"_s) {
            dialogs().expectMessage(
                u"El separador decimal \";\" de tirsel.ini no es \",\" ni \".\": se usa \",\"."_s);
        }
        cargar();
        EXPECT_EQ(state().SeparadorDecimal, tomado);
    }
}

// "SeparadorDecimal=," written by hand, without quotes, is the comma, with
// nothing said.
TEST_F(SecuenciaCarga, AHandWrittenDecimalMarkIsTakenAsWritten) {
    instalar(u"2025"_s, {u"25"_s});
    for (const auto& [escrito, tomado] :
         {std::pair{",", u","_s}, std::pair{".", u"."_s}, std::pair{"\",\"", u","_s}}) {
        {
            // The file object lives in its own block, so the bytes are written and the file closed
            // before the settings are read again.
            QFile f(state().settings().iniPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray("[Regional]\nSeparadorDecimal=") + escrito + "\n");
        }
        // The file was changed behind the back of the settings object, so it has to read it again
        // or cargar() would work with the old values.
        state().settings().sync();
        cargar();
        EXPECT_EQ(state().SeparadorDecimal, tomado) << escrito;
    }
}

// tirsel.ini edited once in a UTF-8 editor and once in an old Windows one:
// the installation starts as the federation it is, nothing said, and the
// start leaves the file as it was.
TEST_F(SecuenciaCarga, ASettingsFileOfUtf8AndCp1252LinesStartsAsWritten) {
    instalar(u"2025"_s, {u"25"_s});
    // The same kind of letter in two encodings: \xc3\xb3 is ó in UTF-8 and \xf1 is ñ in code page
    // 1252. The literal is split before "a" because a hex escape takes every hex digit that
    // follows, and \xf1a would be read as one value too large for a byte.
    const QByteArray escrito = "[Instalacion]\r\nTipoInstalacion=Federaci\xc3\xb3n\r\n"
                               "[Colombodromo]\r\nNombre=Pe\xf1"
                               "a\r\n";
    {
        QFile f(state().settings().iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(escrito);
    }
    state().settings().sync(); // read again as a start reads it
    // Two runs, so that a rewrite of the file by the first would show in the kind the second one
    // reads or in the final comparison, which is byte for byte, line ends included.
    for (int vez = 0; vez < 2; ++vez) {
        cargar();
        EXPECT_EQ(state().TipoInstalacion, core::Instalacion::Federacion) << vez;
    }
    QFile f(state().settings().iniPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), escrito);
}

// A federation's tirsel.ini with one line that cannot be read starts as a
// federation, the line named once; where the kind itself cannot be read
// (a binary file) that is said, not taken for a club without a word.
TEST_F(SecuenciaCarga, ASettingsFileThatCannotBeReadWholeIsNamedOnce) {
    instalar(u"2025"_s, {u"25"_s});
    const QString ini = state().settings().iniPath();
    // Closes the file before the sync, since the settings could otherwise read it while bytes are
    // still waiting to be written.
    const auto escribir = [&](const QByteArray& bytes) {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        state().settings().sync(); // read again as a start reads it
    };
    escribir(QByteArray("[Instalacion]\r\nTipoInstalacion=Federaci\xc3\xb3n\r\nA=\0\r\n", 47));
    dialogs().expectMessage(u"No se ha podido leer todo el archivo %1: la línea 3 tiene un "
                            u"carácter de control. Lo que no se ha podido leer no se tiene en "
                            u"cuenta y el archivo no se grabará mientras siga así."_s.arg(
                                QDir::toNativeSeparators(ini)));
    // One message is scripted for two runs: the second has to keep silent about the same file.
    for (int vez = 0; vez < 2; ++vez) {
        cargar();
        EXPECT_EQ(state().TipoInstalacion, core::Instalacion::Federacion) << vez;
    }
    escribir(QByteArray("\x7f\x45LF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0", 24));
    dialogs().expectMessage(
        u"No se ha podido leer todo el archivo %1: la línea 1 tiene un "
        u"carácter de control. Lo que no se ha podido leer no se tiene en "
        u"cuenta y el archivo no se grabará mientras siga así. No se ha podido "
        u"leer el tipo de instalación: se usa Club."_s.arg(QDir::toNativeSeparators(ini)));
    cargar();
    EXPECT_EQ(state().TipoInstalacion, core::Instalacion::Club);
}

// A tirsel.ini its user marked read-only stays so through the start, which
// only keeps others from reading it.
TEST_F(SecuenciaCarga, AReadOnlySettingsFileStaysReadOnly) {
    instalar(u"2025"_s, {u"25"_s});
    const QString ini = state().settings().iniPath();
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Instalacion]\nTipoInstalacion=Club\n");
    }
    ASSERT_TRUE(QFile::setPermissions(ini, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther));
    cargar();
    // Qt's "User" flags describe what the user running the test may do, and so repeat one of the
    // other groups. They are masked out, leaving ReadOwner alone: group and others have lost their
    // read permission and the owner has gained no write permission.
    const QFileDevice::Permissions user =
        QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(ini) & ~user, QFileDevice::ReadOwner);
}

// A value of confano, the season digits it must lead to, and whether that season's database opens.
struct ConfanoCase {
    const char* name;
    QVariant confano;
    QString anoTrabajo;
    bool seasonOpened;
    bool told = false; // a confano that is no year is said
};

class ConfanoSeasons : public SecuenciaCarga, public ::testing::WithParamInterface<ConfanoCase> {};

TEST_P(ConfanoSeasons, TakeTheWorkingSeasonFromConfano) {
    const ConfanoCase& c = GetParam();
    // Seasons 25 and 26 are both installed, so a season that stays closed is due to confano and
    // not to a file nobody made.
    instalar(c.confano, {u"25"_s, u"26"_s});
    if (c.told) {
        dialogs().expectMessage(
            u"El año de trabajo de la configuración (Config.mdb, tabla config, campo confano) no "
            u"es un año: '%1'. No se abre ninguna temporada."_s.arg(c.confano.toString()));
    }
    cargar();
    EXPECT_EQ(state().AnoTrabajo, c.anoTrabajo);
    EXPECT_EQ(state().AnoActual, u"26"_s);
    EXPECT_EQ(state().rsClub.isOpen(), c.seasonOpened);
    EXPECT_EQ(state().dbPal.isOpen(), c.seasonOpened);
}

// The season is what follows the first two characters: "2025" gives "25", "25" gives nothing and
// "20x5" gives "x5". An empty or null confano is not an error: the current season, "26", is used
// and nothing is said.
INSTANTIATE_TEST_SUITE_P(
    Confano, ConfanoSeasons,
    ::testing::Values(ConfanoCase{"FourDigits", u"2025"_s, u"25"_s, true},
                      // Two characters leave the season's digits empty: Pal.mdb is not found.
                      ConfanoCase{"TwoDigits", u"25"_s, QString(), false, true},
                      ConfanoCase{"NotAYear", u"20x5"_s, u"x5"_s, false, true},
                      ConfanoCase{"Empty", u""_s, u"26"_s, true},
                      ConfanoCase{"NoValue", QVariant(), u"26"_s, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecuenciaCarga, ASeasonThatIsAFolderIsSaidAndNothingOpensThere) {
    instalar(u"2025"_s, {u"26"_s});
    // A folder that bears the very name of the season's database. Only season 26 is installed, so
    // the name is still free.
    const QString carpeta = state().RutaPrograma + u"/Datos/Pal25.mdb"_s;
    ASSERT_TRUE(QDir().mkpath(carpeta));
    dialogs().expectMessage(
        u"No se puede abrir la temporada: '%1' es una carpeta y no una base de datos."_s.arg(
            carpeta));
    cargar();
    EXPECT_EQ(state().AnoTrabajo, u"25"_s);
    EXPECT_FALSE(state().dbPal.isOpen());
    EXPECT_FALSE(state().rsClub.isOpen());
}

// Installed a hundred characters deeper than anywhere else, with a
// configuration from before the data folder was recorded in it: the start
// records it and says nothing.
TEST_F(SecuenciaCarga, AProgramFolderOfAnyDepthStartsWithoutAMessage) {
    instalar(u"2026"_s, {u"26"_s});
    // Without the column the sequence has to add it before it can record the data folder.
    db::Database::open(datos() + u"Config.mdb"_s)
        .execute(u"ALTER TABLE config DROP COLUMN rutapal"_s);
    QString carpeta = programFolder();
    // Each round adds 27 characters, so the loop stops after the fourth, at 108; three rounds
    // would give just 81.
    while (carpeta.size() < programFolder().size() + 100) {
        carpeta += u"/Programas de la Federacion"_s;
    }
    ASSERT_TRUE(QDir().mkpath(carpeta + u"/Datos"_s));
    for (const QString& f : QDir(datos()).entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(datos() + f, carpeta + u"/Datos/"_s + f)) << f.toStdString();
    }
    // A second program state on the deep folder, sharing the services of the first, so messages
    // still reach the same script.
    ProgramState hondo(carpeta, state().services);
    app::ejecutarSecuenciaCarga(hondo, marco);
    ASSERT_TRUE(hondo.dbPal.isOpen());
    db::Database config = db::Database::open(hondo.RutaDatos + u"Config.mdb"_s);
    db::Recordset rs = config.openRecordset(u"select rutapal from config"_s);
    EXPECT_EQ(rs.value(u"rutapal"_s).toString(), QDir::toNativeSeparators(hondo.RutaDatos));
}

TEST_F(SecuenciaCarga, EmptyConfigTableGetsARowForTheCalendarYear) {
    // A config table with no row at all. The pieces are created one by one here, as instalar()
    // would put a row in.
    crearConfig({}, false);
    crearCompartidas();
    crearTemporada(u"26"_s);
    cargar();
    EXPECT_EQ(state().AnoTrabajo, u"26"_s);
    EXPECT_EQ(leerConfig(u"confano"_s).toString(), u"2026"_s);
    EXPECT_EQ(leerConfig(u"tcampto"_s).toString(), u" "_s);
    EXPECT_EQ(leerConfig(u"comunidad"_s).toString(), u" "_s);
    // An empty and a null text are equal to QString(), so both would pass. tcampto and comunidad
    // differ: they are given one blank.
    EXPECT_EQ(leerConfig(u"confclave"_s).toString(), QString());
    EXPECT_EQ(leerConfig(u"confnosist"_s).toString(), QString());
    EXPECT_EQ(state().rsConfig.recordCount(), 1);
    EXPECT_EQ(state().rsConfig.text(u"confano"_s), u"2026"_s);
}

TEST_F(SecuenciaCarga, MissingSharedDatabasesAreReportedInOrderAndSkipped) {
    crearConfig(u"2026"_s);
    crearTemporada(u"26"_s);
    // The shared databases were never created, and the messages are scripted in the order in which
    // the sequence must report them. None of them stops it: the season's own recordsets are open
    // at the end.
    for (const auto& text :
         {u"La Base de Datos Puerto.mdb,No Existe"_s, u"La Base de Datos Comuzona.mdb,No Existe"_s,
          u"La Base de Datos Federaciones.mdb,No Existe"_s,
          u"La Base de Datos Reloj.mdb,No Existe"_s}) {
        dialogs().expectMessage(text).title(u"Aviso"_s).icon(ui::Icon::Information);
    }
    cargar();
    EXPECT_FALSE(state().rsPuertos.isOpen());
    EXPECT_FALSE(state().rsZona.isOpen());
    EXPECT_FALSE(state().rsRelbenci.isOpen());
    EXPECT_TRUE(state().rsSocios.isOpen());
    EXPECT_TRUE(state().rsConcurso.isOpen());
}

TEST_F(SecuenciaCarga, MissingBackgroundPictureIsReportedOnWideScreens) {
    instalar(u"2026"_s, {u"26"_s});
    marco.screen = QSize(1280, 1024);
    dialogs().expectMessage(u"El Archivo Pal1024.bmp no existe "_s).title(u"Aviso"_s);
    cargar();
    EXPECT_EQ(marco.resolucion, u"1280 X 1024"_s);
    EXPECT_TRUE(marco.fondo.isEmpty());

    // An empty file is enough, and its spelling differs from the Pal1024.bmp of the message: it is
    // found whatever the case of its letters, and fondo keeps the name as it is on disk. This
    // second run announces no message.
    QFile picture(programFolder() + u"/pal1024.BMP"_s);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    cargar();
    EXPECT_TRUE(marco.fondo.endsWith(u"pal1024.BMP"_s));
}

// A season year with its two digits, and what must hold for it: whether rsLicencia opens, and
// whether the federations come from the season's database.
struct LicenceCase {
    const char* name;
    QString confano;
    QString yy;
    bool licencia;
    bool federacionesInSeason;
};

class SeasonRecordsets : public SecuenciaCarga,
                         public ::testing::WithParamInterface<LicenceCase> {};

TEST_P(SeasonRecordsets, FollowTheSeasonYear) {
    const LicenceCase& c = GetParam();
    instalar(c.confano, {c.yy, u"26"_s});
    cargar();
    EXPECT_EQ(state().rsLicencia.isOpen(), c.licencia);
    ASSERT_TRUE(state().rsFederaciones.isOpen());
    // The season database holds no federation rows of its own; Federaciones.mdb one.
    db::Database fed = db::Database::open(datos() + u"Federaciones.mdb"_s);
    // One row is added to Federaciones.mdb after the load, and the recordset is read again. A
    // count of 1 shows that it stands on that file, and 0 that it stands on the season's own
    // table.
    fed.execute(u"INSERT INTO Federaciones (ccodigo) VALUES ('F1')"_s);
    state().rsFederaciones.requery();
    EXPECT_EQ(state().rsFederaciones.recordCount(), c.federacionesInSeason ? 0 : 1);
}

// The cases lie on both sides of two limits: licences begin with 2016, and the federations move to
// the season's database with 2018.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonRecordsets,
                         ::testing::Values(LicenceCase{"S2015", u"2015"_s, u"15"_s, false, false},
                                           LicenceCase{"S2016", u"2016"_s, u"16"_s, true, false},
                                           LicenceCase{"S2017", u"2017"_s, u"17"_s, true, false},
                                           LicenceCase{"S2018", u"2018"_s, u"18"_s, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SecuenciaCarga, SeasonWithoutRacesLosesItsRaceRows) {
    instalar(u"2026"_s, {u"26"_s});
    db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
    // The rows name race C1, but the concurso table is empty, so all 40 of them and the three of
    // Palclub must go.
    for (int i = 0; i < 40; ++i) {
        pal.execute(u"INSERT INTO coldeta (codigo, anilla) VALUES ('C1', ?)"_s,
                    {u"26-%1"_s.arg(i)});
    }
    for (int i = 0; i < 3; ++i) {
        pal.execute(u"INSERT INTO Palclub (pcccodigo, pcclub) VALUES ('C1', ?)"_s,
                    {QString::number(i)});
    }
    cargar();
    EXPECT_EQ(state().rsColdeta.recordCount(), 0);
    EXPECT_EQ(state().rsPalclub.recordCount(), 0);
    // Read through the test's own connection, which shows that the rows were deleted from the file
    // and not just left out of the recordset.
    EXPECT_TRUE(pal.openRecordset(u"select * from coldeta"_s).eof());
}

TEST_F(SecuenciaCarga, SeasonWithARaceKeepsEveryRaceRow) {
    instalar(u"2026"_s, {u"26"_s});
    db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
    pal.execute(u"INSERT INTO concurso (cocodigo) VALUES ('C1')"_s);
    // These rows belong to a race that does not exist, and are kept all the same: the clean-up
    // asks whether the season has any race, not whether each row has its own.
    pal.execute(u"INSERT INTO coldeta (codigo, anilla) VALUES ('OTRA', '26-1')"_s);
    pal.execute(u"INSERT INTO Palclub (pcccodigo, pcclub) VALUES ('OTRA', '1')"_s);
    cargar();
    EXPECT_EQ(state().rsColdeta.recordCount(), 1);
    EXPECT_EQ(state().rsPalclub.recordCount(), 1);
}

TEST_F(SecuenciaCarga, EmptyCamptosGetsTheDefaultRow) {
    instalar(u"2026"_s, {u"26"_s});
    cargar();
    db::Recordset rs = state().rsCamptos;
    ASSERT_EQ(rs.recordCount(), 1);
    // The row is checked column by column below, so the recordset is first placed on it.
    rs.moveFirst();
    const std::pair<const char*, const char*> expected[] = {
        {"nv", "5"},   {"nm", "5"},  {"nf", "5"},   {"ngf", "3"}, {"np", "5"},   {"npa", "5"},
        {"nr", "3"},   {"rv", "10"}, {"rm", "10"},  {"rf", "10"}, {"rgf", "10"}, {"rp", "10"},
        {"rpa", "10"}, {"rpe", "3"}, {"uvmf", "S"}, {"c13", "N"}, {"c14", "S"},
    };
    for (const auto& [column, value] : expected) {
        EXPECT_EQ(rs.text(QString::fromLatin1(column)), QString::fromLatin1(value)) << column;
    }
    EXPECT_FALSE(rs.value(u"quitar"_s).toBool());
    EXPECT_FALSE(rs.value(u"unir"_s).toBool());
    cargar(); // a second run adds nothing
    EXPECT_EQ(state().rsCamptos.recordCount(), 1);
}

TEST_F(SecuenciaCarga, CamptosRpeIsFilledOnlyWhenEmpty) {
    instalar(u"2026"_s, {u"26"_s});
    db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
    // The row exists, so just the empty rpe is filled, with 3, and nv keeps its 7. In the second
    // half rpe is already 5 and stays, and nm, never set, remains empty: the defaults of a new row
    // are not spread over an old one.
    pal.execute(u"INSERT INTO camptos (nv, rpe) VALUES ('7', '')"_s);
    cargar();
    EXPECT_EQ(state().rsCamptos.text(u"rpe"_s), u"3"_s);
    EXPECT_EQ(state().rsCamptos.text(u"nv"_s), u"7"_s);

    pal.execute(u"UPDATE camptos SET rpe = '5'"_s);
    cargar();
    EXPECT_EQ(state().rsCamptos.text(u"rpe"_s), u"5"_s);
    EXPECT_EQ(state().rsCamptos.text(u"nm"_s), QString());
}

TEST_F(SecuenciaCarga, NextRunGivesASharedRecordsetBackItsStartupQuery) {
    instalar(u"2026"_s, {u"26"_s});
    db::Database pal = db::Database::open(datos() + u"Pal26.mdb"_s);
    // Entered so that the two orders disagree: by name the first club is 0002 (A), by code it is
    // 0001 (B). The code of the current row therefore tells which query the recordset has.
    pal.execute(u"INSERT INTO club (ccodigo, cnombre) VALUES ('0002', 'A')"_s);
    pal.execute(u"INSERT INTO club (ccodigo, cnombre) VALUES ('0001', 'B')"_s);
    cargar();
    state().rsClub = state().dbPal.openRecordset(u"select * from club order by cnombre"_s);
    EXPECT_EQ(state().rsClub.text(u"ccodigo"_s), u"0002"_s);
    cargar();
    EXPECT_EQ(state().rsClub.text(u"ccodigo"_s), u"0001"_s);
}

// Windows must never write into the earlier season under the new one's name.
TEST_F(SecuenciaCarga, MissingSeasonLeavesNoEarlierSeasonOpen) {
    instalar(u"2026"_s, {u"26"_s});
    cargar();
    ASSERT_TRUE(state().dbPal.isOpen());
    // No database for season 24 exists. The second run has to close season 26, left open by the
    // first, before it finds that there is nothing to open instead.
    ponerConfig(u"confano"_s, u"2024"_s);
    cargar();
    EXPECT_EQ(state().AnoTrabajo, u"24"_s);
    EXPECT_FALSE(state().dbPal.isOpen());
    EXPECT_FALSE(state().rsSocios.isOpen());
    EXPECT_FALSE(state().rsColdeta.isOpen());
    // A write through the closed database must fail; if dbPal still pointed to season 26, this
    // would delete the members of that season.
    EXPECT_THROW(state().dbPal.execute(u"delete from socios"_s), db::Error);
    // The federations this run opened on Federaciones.mdb stay there.
    ASSERT_TRUE(state().rsFederaciones.isOpen());
    // The new row reaches the recordset after requery(), which proves that it reads
    // Federaciones.mdb although the season itself is missing.
    db::Database::open(datos() + u"Federaciones.mdb"_s)
        .execute(u"INSERT INTO Federaciones (ccodigo) VALUES ('F1')"_s);
    state().rsFederaciones.requery();
    EXPECT_EQ(state().rsFederaciones.recordCount(), 1);
}

} // namespace
