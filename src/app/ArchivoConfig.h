#pragma once

#include <QString>
#include <array>
#include <memory>

namespace fs {
class WholeFile;
}
namespace ui {
class Dialogs;
}
namespace vb {
class Clock;
}

namespace app {

// A key-and-value settings file and a time-stamped log that rolls over past
// 1,000,000 bytes. Nothing in the program uses it yet; its messages are
// Swedish, as it has always had them. The settings file is read by the
// program's text rule and written whole; the log is added to a whole line at
// a time, by copies of the program in turn. A write that fails keeps the
// earlier file and says which file and why.
class config {
public:
    config(ui::Dialogs& dialogs, const vb::Clock& clock);
    ~config();

    QString LogFileName() const { return LogFileName_; }
    void setLogFileName(const QString& vData) { LogFileName_ = vData; }
    QString ConfigFileName() const { return ConfigFileName_; }
    void setConfigFileName(const QString& vData) { ConfigFileName_ = vData; }

    void WriteLog(const QString& LogEntry);
    // Value of the first setting whose line holds `Param` (letter case aside),
    // up to and including its first blank; empty text when none.
    void GetCfg(QString& Value, const QString& Param);
    // A value or key holding a line end is refused, and said so.
    void PutCfg(const QString& Value, const QString& Param);

private:
    enum class Modo { Leer, Escribir };
    bool OpenCfgFile(Modo modo);
    void CloseCfgFile();
    // False when the file is there but could not be read (said so): it
    // must not be written over then.
    bool ReadCfgFile();
    void WriteCfgFile();
    QString sello() const; // "YYMMDD hhmm"
    void avisoNoGrabado(const QString& path, const QString& reason);

    ui::Dialogs& dialogs_;
    const vb::Clock& clock_;
    QString LogFileName_;
    QString ConfigFileName_;
    bool CfgFileOpen = false;
    std::array<QString, 102> CfgLines; // place 0 unused; "eof" ends the lines read
    bool CfgNewFile = false;
    std::unique_ptr<fs::WholeFile> file_; // the settings file being written
};

} // namespace app
