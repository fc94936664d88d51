#include "app/ArchivoConfig.h"

#include "platform/fs/FileLock.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace app {

namespace {

const QString kEof = u"eof"_s;
constexpr qint64 kMaxLog = 1000000;
// Places 1 to 101 of CfgLines, the end marker two places after the last entry.
constexpr qsizetype kPlaces = 101;

// The bytes of the file `from` added to `to`, piece by piece. WriteError
// naming `to` when they cannot be read.
void putContents(fs::WholeFile& to, const QString& from) {
    QFile in(from);
    const auto unreadable = [&] {
        throw fs::WriteError(QDir::toNativeSeparators(to.path()),
                             u"no se puede leer el archivo "_s + QDir::toNativeSeparators(from));
    };
    if (!in.open(QIODevice::ReadOnly))
        unreadable();
    while (!in.atEnd()) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty() && in.error() != QFileDevice::NoError)
            unreadable();
        to.put(piece);
    }
}

} // namespace

config::config(ui::Dialogs& dialogs, const vb::Clock& clock) : dialogs_(dialogs), clock_(clock) {}

config::~config() {
    CloseCfgFile();
}

QString config::sello() const {
    return clock_.now().toString(u"yyMMdd HHmm"_s);
}

void config::avisoNoGrabado(const QString& path, const QString& reason) {
    dialogs_.message(text::notWrittenMessage(path, reason), ui::Buttons::Ok, ui::Icon::Critical);
}

void config::WriteLog(const QString& LogEntry) {
    const QString stamp = sello() + u"  "_s;
    if (LogFileName_.isEmpty()) {
        dialogs_.message(u"Du måste specifiera ett logfilnamn innan du kan skriva till logfilen"_s,
                         ui::Buttons::Ok);
        return;
    }
    // The old log stays beside the log, whatever the length of its name.
    const QFileInfo log(LogFileName_);
    const QString name = log.fileName();
    const QString oldName =
        log.dir().filePath((name.size() >= 4 ? name.left(name.size() - 4) : name) + u".old"_s);
    const QByteArray line = (stamp + LogEntry + u"\r\n"_s).toUtf8();
    // Copies of the program writing one log write in turn: each adds its
    // line whole at the log's end, and the log rolls over once, into a copy
    // of itself and a new log made whole, so that a write that fails leaves
    // the log and the old log as they were.
    try {
        const fs::FileLock lock(LogFileName_);
        const QFileInfo now(LogFileName_); // as another copy may have left it
        if (now.exists() && now.size() <= kMaxLog) {
            fs::appendWhole(LogFileName_, line);
            return;
        }
        if (now.exists()) {
            fs::WholeFile old(oldName);
            putContents(old, LogFileName_);
            old.commit();
        }
        fs::WholeFile out(LogFileName_);
        out.put(QByteArray((stamp + u"Skapar ny logfil.\r\n"_s).toUtf8() + line));
        out.commit();
    } catch (const fs::WriteError& e) {
        avisoNoGrabado(e.path(), e.reason());
    }
}

bool config::OpenCfgFile(Modo modo) {
    if (ConfigFileName_.isEmpty()) {
        dialogs_.message(u"Specifiera ett config filnamn"_s, ui::Buttons::Ok);
        return false;
    }
    // As the file is now: one another copy made since it was last looked
    // for is not made again over its settings.
    CfgNewFile = !QFileInfo::exists(ConfigFileName_);
    if (modo == Modo::Leer)
        return !CfgNewFile;
    if (!CfgFileOpen) {
        try {
            file_ = std::make_unique<fs::WholeFile>(ConfigFileName_);
        } catch (const fs::WriteError& e) {
            avisoNoGrabado(e.path(), e.reason());
            return false;
        }
        CfgFileOpen = true;
    }
    return true;
}

void config::CloseCfgFile() {
    // A write not committed is dropped, the earlier file kept.
    file_.reset();
    CfgFileOpen = false;
}

bool config::ReadCfgFile() {
    if (!OpenCfgFile(Modo::Leer))
        return CfgNewFile && !ConfigFileName_.isEmpty();
    try {
        // Entries as delimited fields: a comma or the line's end ends one,
        // quotes around it are removed.
        QStringList entries;
        for (const QString& line : text::readText(ConfigFileName_).lines)
            entries += text::splitCsv(line, u',');
        // Each rewrite may leave one more empty line; they hold nothing, so a
        // file that would leave no room for another entry is read without them.
        if (entries.size() + 4 > kPlaces)
            entries.removeAll(QString());
        if (entries.size() + 2 > kPlaces) {
            throw text::FileError(ConfigFileName_,
                                  u"El archivo tiene más de %1 entradas"_s.arg(kPlaces - 2));
        }
        if (!entries.isEmpty()) {
            for (qsizetype i = 0; i < entries.size(); ++i)
                CfgLines[size_t(i + 1)] = entries[i];
            CfgLines[size_t(entries.size() + 2)] = kEof;
        }
    } catch (const text::FileError& e) {
        dialogs_.message(QString::fromStdString(e.what()), ui::Buttons::Ok);
        return false;
    }
    return true;
}

void config::WriteCfgFile() {
    if (!OpenCfgFile(Modo::Escribir))
        return;
    QString lines;
    for (size_t i = 1; i < CfgLines.size(); ++i) {
        if (i > 1 && CfgLines[i] == kEof)
            break;
        // Quoted where reading would split it or take its quotes away.
        lines += text::csvCell(CfgLines[i], u',') + u"\r\n"_s;
    }
    try {
        file_->put(lines.toUtf8());
        file_->commit();
    } catch (const fs::WriteError& e) {
        avisoNoGrabado(e.path(), e.reason());
    }
    CloseCfgFile();
}

void config::GetCfg(QString& Value, const QString& Param) {
    Value.clear();
    ReadCfgFile();
    const QString wanted = Param.toUpper();
    for (size_t i = 1; i <= 100; ++i) {
        const QString& line = CfgLines[i];
        if (line.startsWith(u'#') || !line.toUpper().contains(wanted))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        Value = (eq < 0 ? line : line.mid(eq + 1)).trimmed();
        const qsizetype blank = Value.indexOf(u' ');
        if (blank >= 0)
            Value = Value.left(blank + 1);
        return;
    }
}

void config::PutCfg(const QString& Value, const QString& Param) {
    if (!ReadCfgFile())
        return;
    // Each entry is one line of the file: one cut in two would read as two.
    const auto lineEnd = [](const QString& t) { return t.contains(u'\n') || t.contains(u'\r'); };
    if (lineEnd(Value) || lineEnd(Param)) {
        avisoNoGrabado(ConfigFileName_, u"la entrada lleva un salto de línea, y cada entrada del "
                                        u"archivo es una línea"_s);
        return;
    }
    if (CfgNewFile) {
        CfgLines[1] = u"#Configfile created "_s + sello();
        CfgLines[3] = Param + u" = "_s + Value;
        CfgLines[5] = kEof;
        WriteCfgFile();
        CfgNewFile = false;
        return;
    }
    const QString wanted = Param.toUpper();
    for (size_t i = 1; i <= 100 && CfgLines[i] != kEof; ++i) {
        if (!CfgLines[i].startsWith(u'#') && CfgLines[i].toUpper().contains(wanted)) {
            CfgLines[i] = Param + u" = "_s + Value;
            WriteCfgFile();
            return;
        }
    }
    for (size_t i = 1; i <= 100; ++i) {
        if (CfgLines[i] != kEof)
            continue;
        if (i + 2 > size_t(kPlaces)) {
            avisoNoGrabado(ConfigFileName_, u"no caben más entradas"_s);
            return;
        }
        CfgLines[i] = Param + u"  = "_s + Value;
        CfgLines[i + 2] = kEof;
        WriteCfgFile();
        return;
    }
}

} // namespace app
