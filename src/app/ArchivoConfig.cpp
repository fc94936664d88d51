#include "app/ArchivoConfig.h"

#include "platform/text/Cp1252.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Clock.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace app {

namespace {

const QString kEof = u"eof"_s;
constexpr qint64 kMaxLog = 1000000;

// The entries of a settings file as delimited fields: a comma or a line end
// ends one, quotes around it are removed and leading blanks skipped.
QStringList campos(const QString& text) {
    QStringList out;
    QString field;
    bool quoted = false;
    bool started = false;
    bool closedQuote = false;
    auto end = [&] {
        out << field;
        field.clear();
        quoted = started = closedQuote = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                quoted = false;
                closedQuote = true;
            } else {
                field += c;
            }
            continue;
        }
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            end();
            continue;
        }
        if (c == u',') {
            end();
            continue;
        }
        if (!started && (c == u' ' || c == u'\t')) {
            continue;
        }
        if (!started && c == u'"') {
            started = true;
            quoted = true;
            continue;
        }
        started = true;
        if (!closedQuote) {
            field += c;
        }
    }
    if (started || !field.isEmpty()) {
        out << field;
    }
    return out;
}

} // namespace

config::config(ui::Dialogs& dialogs, const vb::Clock& clock) : dialogs_(dialogs), clock_(clock) {}

config::~config() {
    CloseCfgFile();
}

QString config::sello() const {
    return clock_.now().toString(u"yyMMdd HHmm"_s);
}

void config::WriteLog(const QString& LogEntry) {
    const QString stamp = sello() + u"  "_s;
    if (LogFileName_.isEmpty()) {
        dialogs_.message(u"Du måste specifiera ett logfilnamn innan du kan skriva till logfilen"_s,
                         ui::Buttons::Ok);
        return;
    }
    const QString oldName = LogFileName_.left(LogFileName_.size() - 4) + u".old"_s;
    bool nueva = !QFileInfo::exists(LogFileName_);
    if (!nueva && QFileInfo(LogFileName_).size() > kMaxLog) {
        if (QFileInfo::exists(oldName)) {
            QFile::remove(oldName);
        }
        QFile::rename(LogFileName_, oldName);
        nueva = true;
    }
    QFile log(LogFileName_);
    if (!log.open(QIODevice::Append)) {
        return;
    }
    QString lines;
    if (nueva) {
        lines += stamp + u"Skapar ny logfil.\r\n"_s;
    }
    lines += stamp + LogEntry + u"\r\n"_s;
    log.write(text::encodeCp1252(lines));
}

bool config::OpenCfgFile(Modo modo) {
    if (ConfigFileName_.isEmpty()) {
        dialogs_.message(u"Specifiera ett config filnamn"_s, ui::Buttons::Ok);
        return false;
    }
    if (!QFileInfo::exists(ConfigFileName_)) {
        CfgNewFile = true;
        if (modo == Modo::Leer) {
            return false;
        }
    }
    if (!CfgFileOpen) {
        file_ = std::make_unique<QFile>(ConfigFileName_);
        const auto mode =
            modo == Modo::Leer ? QIODevice::ReadOnly : QIODevice::WriteOnly | QIODevice::Truncate;
        if (!file_->open(mode)) {
            file_.reset();
            return false;
        }
        ++CfgFileNumber;
        CfgFileOpen = true;
    }
    return true;
}

void config::CloseCfgFile() {
    if (CfgFileOpen && file_) {
        file_->close();
        file_.reset();
    }
    CfgFileOpen = false;
}

void config::ReadCfgFile() {
    if (!OpenCfgFile(Modo::Leer)) {
        return;
    }
    const QByteArray bytes = file_->readAll();
    if (!bytes.isEmpty()) {
        const QStringList entries = campos(text::decodeCp1252(bytes));
        const qsizetype last = entries.size(); // the last place read
        if (last + 2 > 101) {
            dialogs_.message(u"Subscript out of range"_s, ui::Buttons::Ok);
            CloseCfgFile();
            return;
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            CfgLines[size_t(i + 1)] = entries[i];
        }
        CfgLines[size_t(last + 2)] = kEof;
    }
    CloseCfgFile();
}

void config::WriteCfgFile() {
    if (!OpenCfgFile(Modo::Escribir)) {
        return;
    }
    QString lines;
    for (size_t i = 1; i < CfgLines.size(); ++i) {
        if (i > 1 && CfgLines[i] == kEof) {
            break;
        }
        lines += CfgLines[i] + u"\r\n"_s;
    }
    file_->write(text::encodeCp1252(lines));
    CloseCfgFile();
}

void config::GetCfg(QString& Value, const QString& Param) {
    Value.clear();
    ReadCfgFile();
    const QString wanted = Param.toUpper();
    for (size_t i = 1; i <= 100; ++i) {
        const QString& line = CfgLines[i];
        if (line.startsWith(u'#') || !line.toUpper().contains(wanted)) {
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        Value = (eq < 0 ? line : line.mid(eq + 1)).trimmed();
        const qsizetype blank = Value.indexOf(u' ');
        if (blank >= 0) {
            Value = Value.left(blank + 1);
        }
        return;
    }
}

void config::PutCfg(const QString& Value, const QString& Param) {
    ReadCfgFile();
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
        if (CfgLines[i] == kEof && i + 2 < CfgLines.size()) {
            CfgLines[i] = Param + u"  = "_s + Value;
            CfgLines[i + 2] = kEof;
            WriteCfgFile();
            return;
        }
    }
}

} // namespace app
