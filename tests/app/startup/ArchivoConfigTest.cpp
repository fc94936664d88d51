#include "app/ArchivoConfig.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

class ArchivoConfig : public testenv::ProgramTest {
protected:
    ArchivoConfig() : cfg(dialogs(), clock()) {
        clock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 5)));
        cfg.setConfigFileName(programFolder() + u"/tirsel.cfg"_s);
        cfg.setLogFileName(programFolder() + u"/tirsel.log"_s);
    }
    QByteArray leer(const QString& name) {
        QFile f(programFolder() + u'/' + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    void escribir(const QString& name, const QByteArray& bytes) {
        QFile f(programFolder() + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString get(const QString& param) {
        QString value = u"sin leer"_s;
        cfg.GetCfg(value, param);
        return value;
    }

    app::config cfg;
};

TEST_F(ArchivoConfig, PutOnAMissingFileCreatesItsFourLines) {
    cfg.PutCfg(u"COM1"_s, u"Puerto"_s);
    EXPECT_EQ(leer(u"tirsel.cfg"_s),
              "#Configfile created 260307 0905\r\n\r\nPuerto = COM1\r\n\r\n");
    EXPECT_EQ(get(u"puerto"_s), u"COM1"_s);
}

TEST_F(ArchivoConfig, PutReplacesTheFirstMatchingLineOrAddsOne) {
    // The end marker goes two places after the last entry read, and the place
    // between is written as an empty line: each rewrite adds one.
    escribir(u"tirsel.cfg"_s, "#Puerto comment\r\nPuerto = COM1\r\nVelocidad = 9600\r\n");
    cfg.PutCfg(u"COM2"_s, u"Puerto"_s);
    EXPECT_EQ(leer(u"tirsel.cfg"_s),
              "#Puerto comment\r\nPuerto = COM2\r\nVelocidad = 9600\r\n\r\n");
    app::config other(dialogs(), clock());
    other.setConfigFileName(cfg.ConfigFileName());
    other.PutCfg(u"N"_s, u"Paridad"_s);
    EXPECT_EQ(leer(u"tirsel.cfg"_s), "#Puerto comment\r\nPuerto = COM2\r\nVelocidad = 9600\r\n\r\n"
                                     "\r\nParidad  = N\r\n\r\n");
    EXPECT_EQ(get(u"paridad"_s), u"N"_s);
}

TEST_F(ArchivoConfig, GetMatchesByContainmentAndKeepsTheFirstWord) {
    escribir(u"tirsel.cfg"_s, "# Ruta = comentario\r\nRutaDatos = C:\\Datos\r\nRuta = D:\\Otra\r\n"
                              "Nombre = Club Uno\r\n\"Citado = si\"\r\n");
    EXPECT_EQ(get(u"ruta"_s), u"C:\\Datos"_s); // the earlier, longer key holds "RUTA"
    EXPECT_EQ(get(u"Nombre"_s), u"Club "_s);
    EXPECT_EQ(get(u"citado"_s), u"si"_s);
    EXPECT_EQ(get(u"falta"_s), QString());
}

TEST_F(ArchivoConfig, EmptyExistingFileGetsNothingWritten) {
    escribir(u"tirsel.cfg"_s, "");
    cfg.PutCfg(u"1"_s, u"Clave"_s);
    EXPECT_EQ(leer(u"tirsel.cfg"_s), "");
}

TEST_F(ArchivoConfig, MissingNamesAreReportedInSwedish) {
    app::config empty(dialogs(), clock());
    dialogs().expectMessage(
        u"Du måste specifiera ett logfilnamn innan du kan skriva till logfilen"_s);
    empty.WriteLog(u"x"_s);
    dialogs().expectMessage(u"Specifiera ett config filnamn"_s);
    QString value;
    empty.GetCfg(value, u"x"_s);
    EXPECT_TRUE(value.isEmpty());
}

TEST_F(ArchivoConfig, LogStartsWithItsCreationLine) {
    cfg.WriteLog(u"uno"_s);
    cfg.WriteLog(u"dos"_s);
    EXPECT_EQ(leer(u"tirsel.log"_s),
              "260307 0905  Skapar ny logfil.\r\n260307 0905  uno\r\n260307 0905  dos\r\n");
}

TEST_F(ArchivoConfig, LogRollsOverPastAMillionBytes) {
    escribir(u"tirsel.old"_s, "older");
    escribir(u"tirsel.log"_s, QByteArray(1000000, 'x'));
    cfg.WriteLog(u"a"_s); // exactly the limit: appended to
    const qint64 line = qint64(sizeof("260307 0905  a\r\n")) - 1;
    EXPECT_EQ(QFileInfo(programFolder() + u"/tirsel.log"_s).size(), 1000000 + line);
    EXPECT_EQ(leer(u"tirsel.old"_s), "older");

    cfg.WriteLog(u"b"_s); // now past the limit: the older file is replaced
    EXPECT_EQ(QFileInfo(programFolder() + u"/tirsel.old"_s).size(), 1000000 + line);
    EXPECT_EQ(leer(u"tirsel.log"_s), "260307 0905  Skapar ny logfil.\r\n260307 0905  b\r\n");
}

} // namespace
