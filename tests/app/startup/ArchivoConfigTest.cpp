/*
 * Checks how app::config keeps its settings file and its log, by running it on real files and
 * comparing every byte left on disk. The fixture fixes the clock, so the stamps in those bytes are
 * constant, and hands out config objects bound to a folder. Two tests are tables whose rows each
 * get a folder of their own; one row is played step by step against one object, or against a
 * second one standing for a later run. A message must be announced to the dialogs object before
 * the call that shows it. The two-copies test starts another test of this program in separate
 * processes and passes it the log's path in an environment variable.
 */
#include "app/ArchivoConfig.h"
#include "platform/text/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A file that can't be opened reads as "(missing)", so a test can tell it from an empty one: the
// empty settings file row expects "", while a failed first write expects "(missing)".
QByteArray leer(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Replaces the whole content, since WriteOnly truncates. The file is closed on return, so the
// bytes are on disk before a config object looks at them. A failed ASSERT leaves only this helper;
// the calling test records the failure and goes on.
void escribir(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// `n` lines "K1 = 1"... and then `blancas` empty lines.
QByteArray claves(int n, int blancas = 0) {
    QByteArray out;
    for (int i = 1; i <= n; ++i)
        out += "K" + QByteArray::number(i) + " = " + QByteArray::number(i) + "\r\n";
    // The blank lines count as lines of the file but not as entries: claves(60, 40) gives 100
    // lines with 60 settings, which the table must still accept, whereas claves(100) has 100
    // settings and is refused.
    for (int i = 0; i < blancas; ++i)
        out += "\r\n";
    return out;
}

class ArchivoConfig : public testenv::ProgramTest {
protected:
    // Gives the stamp "260307 0905" seen in the expected bytes. The copies started by the
    // two-copies test build this fixture too, so their lines carry the same stamp and can be
    // predicted exactly.
    ArchivoConfig() { clock().set(QDateTime(QDate(2026, 3, 7), QTime(9, 5))); }

    // A config object over `folder`: what one run of the program would make.
    std::unique_ptr<app::config> nuevo(const QString& folder) {
        // Both names are set before the object is handed out, because reading, writing or logging
        // without them only shows a message. Two calls with the same folder give independent
        // objects on the same files, which is how a later run is played.
        auto cfg = std::make_unique<app::config>(dialogs(), clock());
        cfg->setConfigFileName(folder + u"/tirsel.cfg"_s);
        cfg->setLogFileName(folder + u"/tirsel.log"_s);
        return cfg;
    }
    // Callers pass a different number for each row, so no row finds files left by the one before.
    QString carpeta(int i) {
        const QString f = programFolder() + u"/caso"_s + QString::number(i);
        QDir().mkpath(f);
        return f;
    }
};

// One step of a row. Put: PutCfg(valor, param); Get: GetCfg(param) gives
// valor; OtraVez: a new object from here on (the program run again); Fuera:
// the file written with `bytes` by someone else; Aviso: the next step shows
// the message `valor` ("%F" the settings file as named, "%N" in the system's
// form).
struct Paso {
    // The defaults on the fields below let a row write only what its step uses, as in
    // {Paso::OtraVez}.
    enum Tipo { Put, Get, OtraVez, Fuera, Aviso } tipo;
    QString param = {};
    // Stored by Put, compared by Get and used as the message by Aviso. In a Get step, a null
    // QString expects an empty result, as the two compare equal in Qt.
    QString valor = {};
    QByteArray bytes = {};
};

struct Forma {
    const char* caso;
    // An optional holding "" is not nullopt: it creates a file of zero bytes, a case with a
    // different outcome from no file at all.
    std::optional<QByteArray> antes; // nullopt: no settings file
    std::vector<Paso> pasos;
    QByteArray despues;
};

TEST_F(ArchivoConfig, SettingsFileForms) {
    // The first two of the four lines a new file gets; the setting and an empty line follow.
    const QByteArray creado = "#Configfile created 260307 0905\r\n\r\n";
    const QString noTexto =
        u"No es un archivo de texto (la línea 2 tiene un carácter de control): %F"_s;
    const QString demasiadas = u"El archivo tiene más de 99 entradas: %F"_s;
    const QString lineEnd = u"No se ha podido grabar el archivo %N: la entrada lleva un salto de "
                            u"línea, y cada entrada del archivo es una línea"_s;
    // Some literals are split, as in "\xF1" "a", because a hex escape would otherwise swallow a
    // following letter that is a hex digit. The last row gives the length 27 (15 bytes for the
    // first line, 12 for the second) because its text holds a zero byte, where a plain C string
    // would end. In the row on longer keys, "ruta" gives C:\Datos and not D:\Otra: RutaDatos
    // contains the key and comes first, and the comment line above it is passed over.
    const std::vector<Forma> formas = {
        {"a missing file is made with its four lines",
         std::nullopt,
         {{Paso::Put, u"Puerto"_s, u"COM1"_s}, {Paso::Get, u"puerto"_s, u"COM1"_s}},
         creado + "Puerto = COM1\r\n\r\n"},
        {"the object that made it replaces its line in the four",
         std::nullopt,
         {{Paso::Put, u"Puerto"_s, u"COM1"_s}, {Paso::Put, u"Puerto"_s, u"COM2"_s}},
         creado + "Puerto = COM2\r\n\r\n"},
        {"another run writes the empty place after the last entry",
         std::nullopt,
         {{Paso::Put, u"Puerto"_s, u"COM1"_s},
          {Paso::OtraVez},
          {Paso::Put, u"Puerto"_s, u"COM2"_s}},
         creado + "Puerto = COM2\r\n\r\n\r\n"},
        {"a replaced line: the first setting holding the key, comments skipped",
         "#Puerto comment\r\nPuerto = COM1\r\nVelocidad = 9600\r\n",
         {{Paso::Put, u"puerto"_s, u"COM2"_s}},
         "#Puerto comment\r\npuerto = COM2\r\nVelocidad = 9600\r\n\r\n"},
        {"an added line has two blanks before its equals sign",
         "Puerto = COM1\r\n",
         {{Paso::Put, u"Paridad"_s, u"N"_s}, {Paso::Get, u"paridad"_s, u"N"_s}},
         "Puerto = COM1\r\n\r\nParidad  = N\r\n\r\n"},
        {"a key is found inside a longer one; a value ends after its first blank",
         "# Ruta = comentario\r\nRutaDatos = C:\\Datos\r\nRuta = D:\\Otra\r\nNombre = Club Uno\r\n",
         {{Paso::Get, u"ruta"_s, u"C:\\Datos"_s},
          {Paso::Get, u"Nombre"_s, u"Club "_s},
          {Paso::Get, u"falta"_s, QString()}},
         "# Ruta = comentario\r\nRutaDatos = C:\\Datos\r\nRuta = D:\\Otra\r\nNombre = Club "
         "Uno\r\n"},
        {"entries are delimited fields: a comma ends one, quotes around it go",
         "\"Citado = si\"\r\nLista = a,b = c\r\n",
         {{Paso::Get, u"citado"_s, u"si"_s},
          {Paso::Get, u"lista"_s, u"a"_s},
          {Paso::Get, u"b"_s, u"c"_s}},
         "\"Citado = si\"\r\nLista = a,b = c\r\n"},
        {"a value holding a comma is written in quotes and reads back whole",
         "Puerto = COM1\r\n",
         {{Paso::Put, u"Velocidad"_s, u"9600,N,8,1"_s},
          {Paso::OtraVez},
          {Paso::Get, u"velocidad"_s, u"9600,N,8,1"_s}},
         "Puerto = COM1\r\n\r\n\"Velocidad  = 9600,N,8,1\"\r\n\r\n"},
        {"a quoted line keeps its quotes when the file is rewritten",
         "\"Velocidad = 9600,N,8,1\"\r\nPuerto = COM1\r\n",
         {{Paso::Put, u"Puerto"_s, u"COM2"_s}, {Paso::Get, u"velocidad"_s, u"9600,N,8,1"_s}},
         "\"Velocidad = 9600,N,8,1\"\r\nPuerto = COM2\r\n\r\n"},
        {"an empty file has no end marker: nothing is written",
         "",
         {{Paso::Put, u"Clave"_s, u"1"_s}},
         ""},
        {"a file typed in CP1252 reads as typed and is saved in UTF-8",
         "Club = Pe\xF1"
         "a\r\n",
         {{Paso::Get, u"club"_s, u"Peña"_s}, {Paso::Put, u"Ave"_s, u"Ñandú"_s}},
         "Club = Pe\xC3\xB1"
         "a\r\n\r\nAve  = \xC3\x91"
         "and\xC3\xBA\r\n\r\n"},
        {"a file another copy made since it was missing is not made again",
         std::nullopt,
         {{Paso::Get, u"puerto"_s, QString()},
          {Paso::Fuera, {}, {}, "Puerto = COM1\r\n"},
          {Paso::Put, u"Paridad"_s, u"N"_s}},
         "Puerto = COM1\r\n\r\nParidad  = N\r\n\r\n"},
        {"empty lines filling the table are left out, and the setting added",
         claves(60, 40),
         {{Paso::Put, u"Nueva"_s, u"x"_s}, {Paso::Get, u"nueva"_s, u"x"_s}},
         claves(60) + "\r\nNueva  = x\r\n\r\n"},
        {"more entries than the table holds: named, the file kept",
         claves(100),
         {{Paso::Aviso, {}, demasiadas},
          {Paso::Get, u"K1"_s, QString()},
          {Paso::Aviso, {}, demasiadas},
          {Paso::Put, u"Nueva"_s, u"x"_s}},
         claves(100)},
        {"a setting with no place left to add it: named, the file kept",
         claves(98),
         {{Paso::Get, u"K98"_s, u"98"_s},
          {Paso::Aviso, {}, u"No se ha podido grabar el archivo %N: no caben más entradas"_s},
          {Paso::Put, u"Nueva"_s, u"x"_s}},
         claves(98)},
        {"a value or key holding a line end: refused and named, no other setting changed",
         "Clave = 1\r\nOtra = 2\r\n",
         {{Paso::Aviso, {}, lineEnd},
          {Paso::Put, u"Clave"_s, u"x\nOtra = robado"_s},
          {Paso::Aviso, {}, lineEnd},
          {Paso::Put, u"Clave"_s, u"x\rOtra = robado"_s},
          {Paso::Aviso, {}, lineEnd},
          {Paso::Put, u"1"_s, u"Clave\r\nOtra = robado"_s},
          {Paso::Get, u"otra"_s, u"2"_s}},
         "Clave = 1\r\nOtra = 2\r\n"},
        {"a file that is no text: named, never written over",
         QByteArray("Puerto = COM1\r\nClave\0 = 1\r\n", 27),
         {{Paso::Aviso, {}, noTexto},
          {Paso::Get, u"puerto"_s, QString()},
          {Paso::Aviso, {}, noTexto},
          {Paso::Put, u"Puerto"_s, u"COM2"_s}},
         QByteArray("Puerto = COM1\r\nClave\0 = 1\r\n", 27)},
    };
    int i = 0;
    for (const Forma& f : formas) {
        SCOPED_TRACE(f.caso);
        const QString folder = carpeta(++i);
        // Made before the row's file is written, so the rows also rely on the file being read when
        // a setting is asked for or stored, not when the name is set.
        auto cfg = nuevo(folder);
        const QString path = cfg->ConfigFileName();
        if (f.antes)
            escribir(path, *f.antes);
        for (const Paso& p : f.pasos) {
            switch (p.tipo) {
            case Paso::Put:
                // The value goes first and the key second, the reverse of the order in a Paso.
                cfg->PutCfg(p.valor, p.param);
                break;
            case Paso::Get: {
                // Starts with a text no row expects, so a GetCfg that leaves its argument
                // untouched fails even where an empty value is right.
                QString value = u"sin leer"_s;
                cfg->GetCfg(value, p.param);
                EXPECT_EQ(value, p.valor) << p.param.toStdString();
                break;
            }
            case Paso::OtraVez:
                // The path stays the same, as the folder does; only what the earlier object held
                // in memory is lost.
                cfg = nuevo(folder);
                break;
            case Paso::Fuera:
                // The current object is kept on purpose: it has already found the file missing and
                // must notice that this is no longer so.
                escribir(path, p.bytes);
                break;
            case Paso::Aviso:
                // Replaced in a copy, since replace() changes the string it is called on and the
                // row is const.
                dialogs().expectMessage(QString(p.valor)
                                            .replace(u"%F"_s, path)
                                            .replace(u"%N"_s, QDir::toNativeSeparators(path)));
                break;
            }
        }
        EXPECT_EQ(leer(path), f.despues);
        // Catches a message that was announced but never shown; without it a silent refusal would
        // pass.
        EXPECT_EQ(dialogs().pending(), 0);
    }
}

TEST_F(ArchivoConfig, MissingNamesAreReportedInSwedish) {
    // Built directly and not through nuevo(), so that neither name is set.
    app::config empty(dialogs(), clock());
    dialogs().expectMessage(
        u"Du måste specifiera ett logfilnamn innan du kan skriva till logfilen"_s);
    empty.WriteLog(u"x"_s);
    dialogs().expectMessage(u"Specifiera ett config filnamn"_s);
    QString value = u"sin leer"_s;
    empty.GetCfg(value, u"x"_s);
    // The value is emptied even though no file could be read, so a caller doesn't go on with its
    // earlier content.
    EXPECT_TRUE(value.isEmpty());
    dialogs().expectMessage(u"Specifiera ett config filnamn"_s);
    empty.PutCfg(u"1"_s, u"x"_s);
}

TEST_F(ArchivoConfig, LogRollsOverPastAMillionBytes) {
    auto cfg = nuevo(programFolder());
    const QString log = cfg->LogFileName();
    const QString old = programFolder() + u"/tirsel.old"_s;
    cfg->WriteLog(u"uno"_s);
    cfg->WriteLog(u"dos"_s);
    // The heading appears once, before the first entry; the second call finds the log there and
    // only appends.
    EXPECT_EQ(leer(log),
              "260307 0905  Skapar ny logfil.\r\n260307 0905  uno\r\n260307 0905  dos\r\n");

    escribir(old, "older");
    // The size that counts is the one before the entry is added. At 1000000 the 16 bytes of the
    // next line still go in, giving 1000016, and only the entry after that rolls the log over.
    escribir(log, QByteArray(1000000, 'x'));
    cfg->WriteLog(u"a"_s); // exactly the limit: appended to
    const QByteArray lineA = "260307 0905  a\r\n";
    EXPECT_EQ(leer(log), QByteArray(1000000, 'x') + lineA);
    EXPECT_EQ(leer(old), "older");

    cfg->WriteLog(u"b"_s); // now past it: the older file is replaced
    // The old log holds the whole previous log, its last entry included, and nothing of "older":
    // one earlier log is kept, not a series.
    EXPECT_EQ(leer(old), QByteArray(1000000, 'x') + lineA);
    EXPECT_EQ(leer(log), "260307 0905  Skapar ny logfil.\r\n260307 0905  b\r\n");

    // A log whose name is shorter than the four characters it loses keeps its old
    // log beside it.
    cfg->setLogFileName(programFolder() + u"/lg"_s);
    // One byte past the limit, so the next entry rolls it over.
    escribir(cfg->LogFileName(), QByteArray(1000001, 'y'));
    cfg->WriteLog(u"c"_s);
    EXPECT_EQ(leer(programFolder() + u"/lg.old"_s), QByteArray(1000001, 'y'));
}

constexpr const char* kCopyLog = "TIRSEL_LOG_COPY";
// Used by the writing copies and by the test that counts their lines, which must agree on it.
constexpr int kEntries = 300;

// A copy of the program, started by the test below: writes its entries to
// the log.
TEST_F(ArchivoConfig, ACopyWritesItsEntries) {
    // In an ordinary run the variable is not set and the test is skipped; only the processes
    // started below go on to write.
    const QString log = qEnvironmentVariable(kCopyLog);
    if (log.isEmpty())
        GTEST_SKIP() << "started only by the two-copies test";
    app::config cfg(dialogs(), clock());
    cfg.setLogFileName(log);
    for (int i = 0; i < kEntries; ++i)
        cfg.WriteLog(u"%1 %2"_s.arg(QCoreApplication::applicationPid()).arg(i));
}

// Two copies writing one log at once, across its roll-over: every entry of
// each is there once, on a line of its own, and the new log starts once.
TEST_F(ArchivoConfig, TwoCopiesWritingOneLogKeepEveryLine) {
    const QString log = programFolder() + u"/tirsel.log"_s;
    const QString old = programFolder() + u"/tirsel.old"_s;
    // It rolls over after some 200 entries.
    escribir(log, QByteArray(1000000 - 200 * 20, 'x') + "\r\n");
    std::vector<std::unique_ptr<QProcess>> copies;
    // Both are started before either is waited for, so that their writing overlaps.
    for (int i = 0; i < 2; ++i)
        copies.push_back(
            testenv::otroPrograma(u"ArchivoConfig.ACopyWritesItsEntries"_s, {{kCopyLog, log}}));
    // Expected line to times seen. The process id and the index make each line unique, so a count
    // tells a lost entry (0) from a repeated one (2).
    QHash<QByteArray, int> entries;
    for (auto& copy : copies) {
        // The id must be read after the start and before the wait for the end: QProcess gives 0
        // when no process is running.
        ASSERT_TRUE(copy->waitForStarted(-1));
        for (int i = 0; i < kEntries; ++i)
            entries.insert("260307 0905  " + QByteArray::number(copy->processId()) + ' ' +
                               QByteArray::number(i),
                           0);
    }
    for (auto& copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(-1));
        // A failed check inside a copy shows up here as a nonzero exit code, with the copy's own
        // output as the explanation.
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAll().toStdString();
    }
    int started = 0, strange = 0;
    // Read together, because the entries written before the roll-over are in the old log. Had
    // there been none, "(missing)" would be joined to the filler line and counted as strange.
    for (const QByteArray& line : QByteArray(leer(old) + leer(log)).split('\n')) {
        // Splitting at '\n' leaves the '\r' on each line, which the expected texts lack.
        const QByteArray text = line.chopped(line.endsWith('\r') ? 1 : 0);
        if (text.endsWith("Skapar ny logfil."))
            ++started;
        else if (entries.contains(text))
            ++entries[text];
        else if (!text.isEmpty() && text.count('x') != text.size())
            ++strange;
    }
    // The filler was written without a heading, so a second one would mean that both copies rolled
    // the log over.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(strange, 0);
    // Counts the lines seen exactly once, so a loss and a repetition can't cancel each other out
    // as they would in a sum: 600 are needed.
    EXPECT_EQ(std::count(entries.cbegin(), entries.cend(), 1), 2 * kEntries);
}

// A write that fails: the message names the file and why, and the settings
// file, the log and the old log are as they were.
TEST_F(ArchivoConfig, AFailedWriteKeepsTheEarlierFiles) {
    enum Fallo { DiscoLleno, SoloLectura };
    struct Caso {
        const char* caso;
        Fallo fallo;
        qint64 sitio; // room left on the full disk
        // The contents beforehand. An empty one means the file isn't created, and that it must
        // still be absent after the failure.
        QByteArray cfg, log, old;
        std::function<void(app::config&)> accion;
        QString archivo;     // the file the message names
        QByteArray oldAfter; // the old log afterwards
    };
    // Past the limit by one byte, so the next entry has to roll the log over first.
    const QByteArray grande(1000001, 'x');
    const auto put = [](app::config& c) { c.PutCfg(u"COM2"_s, u"Puerto"_s); };
    const auto log = [](app::config& c) { c.WriteLog(u"dos"_s); };
    // The two roll-over rows differ in the room left. With none, the old log can't be written: the
    // message names tirsel.old and "older" stays. With exactly the log's size, the old log takes
    // the full copy and the new log fails: the message names tirsel.log, which still holds its
    // bytes, so they are in both files and nothing is lost.
    const std::vector<Caso> casos = {
        {"settings rewritten on a full disk",
         DiscoLleno,
         0,
         "Puerto = COM1\r\n",
         {},
         {},
         put,
         u"tirsel.cfg"_s,
         {}},
        {"settings made on a full disk", DiscoLleno, 0, {}, {}, {}, put, u"tirsel.cfg"_s, {}},
        {"settings in a read-only folder",
         SoloLectura,
         0,
         "Puerto = COM1\r\n",
         {},
         {},
         put,
         u"tirsel.cfg"_s,
         {}},
        {"log appended to on a full disk",
         DiscoLleno,
         0,
         {},
         "260307 0905  uno\r\n",
         {},
         log,
         u"tirsel.log"_s,
         {}},
        {"log rolled over on a full disk",
         DiscoLleno,
         0,
         {},
         grande,
         "older",
         log,
         u"tirsel.old"_s,
         "older"},
        {"log rolled over, the new log not made",
         DiscoLleno,
         grande.size(),
         {},
         grande,
         "older",
         log,
         u"tirsel.log"_s,
         grande},
        {"log in a read-only folder",
         SoloLectura,
         0,
         {},
         "260307 0905  uno\r\n",
         {},
         log,
         u"tirsel.log"_s,
         {}},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QString folder = carpeta(++i);
        auto cfg = nuevo(folder);
        const QString oldPath = folder + u"/tirsel.old"_s;
        if (!c.cfg.isEmpty())
            escribir(cfg->ConfigFileName(), c.cfg);
        if (!c.log.isEmpty())
            escribir(cfg->LogFileName(), c.log);
        if (!c.old.isEmpty())
            escribir(oldPath, c.old);
        // Taken once the row's files are in place and before the failure. Hidden files are listed
        // too, so a leftover temporary with a dotted name would be seen.
        const QStringList antes = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        const auto esperar = [&](const QString& why) {
            dialogs().expectMessage(text::notWrittenMessage(folder + u'/' + c.archivo, why));
        };
        if (c.fallo == DiscoLleno) {
            // Destroyed at the end of this block, before the files are compared below.
            const testenv::DiscoLleno lleno(c.sitio);
            esperar(u"no queda espacio en el disco"_s);
            c.accion(*cfg);
        } else {
            const testenv::CarpetaSoloLectura soloLectura(folder);
            // If the folder stays writable the write would succeed and the expected message would
            // never come, so the row is reported as failed and its action isn't run.
            if (!soloLectura.hecha()) {
                ADD_FAILURE() << "no folder can be made read-only here";
                continue;
            }
            esperar(u"la carpeta es de solo lectura para este usuario"_s);
            c.accion(*cfg);
        }
        EXPECT_EQ(dialogs().pending(), 0);
        EXPECT_EQ(leer(cfg->ConfigFileName()), c.cfg.isEmpty() ? "(missing)" : c.cfg);
        EXPECT_EQ(leer(cfg->LogFileName()), c.log.isEmpty() ? "(missing)" : c.log);
        EXPECT_EQ(leer(oldPath), c.oldAfter.isEmpty() ? "(missing)" : c.oldAfter);
        // The listing must be unchanged, except for an old log the row creates. Appending it keeps
        // the name order of entryList, as "tirsel.old" sorts after the .cfg and .log names.
        QStringList despues = antes;
        if (!c.oldAfter.isEmpty() && !antes.contains(u"tirsel.old"_s))
            despues << u"tirsel.old"_s;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), despues); // no temporary left
    }
}

} // namespace
