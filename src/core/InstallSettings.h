#pragma once

#include "core/Instalacion.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Installation settings kept in tirsel.ini in the program folder. Every key the
// program reads is listed once, with its type and default, in InstallSettings.cpp;
// nothing else in the program touches the file.
enum class Setting {
    TipoInstalacion,   // "Federación" or "Club"
    RelojDeroruActivo, // "Si" or "No"
    RelojMegaActivo,   // "Si" or "No"
    UsuarioWeb,        // default account of the web clock service
    ClaveWeb,          // its password (never shown or logged)
    DireccionWeb,      // the service's address (scheme and host)
    CorreoSoporte,     // support contact shown by the about box
    TelefonoSoporte,
    NombreColombodromo, // the one-loft venue's name the championship menu shows
    SeparadorDecimal,   // the decimal mark of the numbers in the files we write: "," or "."
    ClaveBaseFerlan, // the password of the Ferlan program's pigeon database (never shown or logged)
    RemitentePorDefecto, // the sender's name of the venue's notices to owners when none is given
    DominioSms,          // the SMS gateway's mail domain: an SMS goes to <number>@<domain>
    TamanoVentana,       // the main window's size as the user left it ("1016x600")
    UnidadA,             // folders that stand for the drive letters the program names
    UnidadB,
    UnidadC,
    UnidadD,
    UnidadE,
    UnidadF,
    UnidadG,
    UnidadH,
    UnidadI,
    UnidadJ,
    UnidadK,
};

// The file is read by the one rule of every text the program reads (a line
// an old editor left in CP1252 among UTF-8 ones is read as written), line
// by line: a line that is no text's line (a control character in it, or
// longer than any settings file) is left out and named, the others read. No
// more than kMaxBytes of it is read, whatever its size. A value reads as a
// Windows ini is typed; a file an earlier version saved reads as it saved
// it (InstallSettings.cpp names each author's form). It is only ever
// written whole by sync(): each line as it was read, in UTF-8, but for the
// lines of the keys changed since and of the values read in another form
// than a person's, written again in this version's, so that no setting's
// text is altered by a save; its first line says that it is in this
// version's form. A change stays in memory until sync().
class InstallSettings {
public:
    // A save that failed: the file is as it was before it.
    class SaveError : public std::runtime_error {
    public:
        SaveError(const QString& path, const QString& reason);
        const QString& path() const { return path_; }
        const QString& reason() const { return reason_; }
        // "No se ha podido grabar el archivo <path>: <reason>", as what().
        QString message() const;

    private:
        QString path_;
        QString reason_;
    };

    // More than any settings file holds: the lines past it are not read.
    static constexpr qint64 kMaxBytes = 1 << 20;

    explicit InstallSettings(const QString& iniPath);
    ~InstallSettings();

    QString text(Setting key) const;
    void setText(Setting key, const QString& value);
    bool isSi(Setting key) const { return text(key) == u"Si"; }

    // What of the file could not be read when it was read last, as the start
    // says it: "No se ha podido leer ..." naming the file and why; empty when
    // it was read whole or is not there.
    QString readProblem() const;
    // The settings of a file that does not say who wrote it read as an
    // earlier version wrote them, where a person's reading would differ,
    // each in words with the text taken ("... la carpeta de la unidad A,
    // "C:\Tirsel" ..."), a password's not shown; empty when none.
    QString readingNote() const;
    // Both, the first time they are asked for, empty after until a read
    // finds others: what the start tells once.
    QString readProblemToTell();
    // The key is in no line that was read, and part of the file could not be
    // read: its text is the default, but the file may hold another.
    bool unread(Setting key) const;

    // The kind of installation, "Club" or "Federación", read without regard
    // to letter case or accents; `known` is false for any other value, which
    // is taken as "Club" (the kind when the key is absent), and when the key
    // is unread().
    core::Instalacion installationKind(bool* known = nullptr) const;

    // The folder that stands for a drive letter ("A:", "c", "E:\\"...); empty
    // when the program has no folder for that letter. A relative folder
    // ("E=Datos") is taken from the program folder.
    QString driveFolder(const QString& drive) const;

    // The device set for serial port COM<number> ("Puertos/COM3 = /dev/ttyUSB0");
    // empty when none is set.
    QString serialDevice(int number) const;
    void setSerialDevice(int number, const QString& device);

    // A password the program keeps for one of its files (a one-loft venue's
    // settings), by the file's name (any letter case) and the field it stands
    // for: kept here, readable by the owner only, never in the file itself.
    QString secret(const QString& file, const QString& field) const;
    void setSecret(const QString& file, const QString& field, const QString& value);

    // The first line of every file this version saves: it says that the
    // file's values are in this version's form.
    static QString formMark();

    // The key as written in the file ("Instalacion/TipoInstalacion").
    static QString keyName(Setting key);

    QString iniPath() const { return path_; }
    // Reads the file again as it is now on the disk (another copy of the
    // program, or a hand, may have changed it) and writes the changes made
    // since the last save into it, if there are any: whole
    // or not at all, readable by its owner only (it holds the web clock
    // account). SaveError when it cannot: the file as it was, the changes
    // kept to be saved again. A file that is there but could not be read
    // whole is never written over. The read and the write are made holding
    // a lock file beside it, so that a change another copy of the program
    // saves meanwhile is kept; a save waits its turn as fs::FileLock says,
    // and one that cannot have the lock is a SaveError giving the reason.
    void sync();

private:
    QString path_;
    QString programFolder_;
    QStringList lines_;              // the file's lines as read, with the changes made since
    QString lineEnd_;                // the file's own, or the system's for a new file
    QHash<QString, qsizetype> keys_; // the line of each key, by its name in one letter case
    QStringList earlierRead_;        // the settings readingNote() names
    // Why what is there could not be read: the file as a whole (`whole_`) or
    // the lines left out ("la línea 3 tiene un carácter de control").
    QStringList unread_;
    bool whole_ = false;
    QString told_; // the readProblem() told last
    // The changes not yet saved, by key, in the order they were made.
    QList<std::pair<QString, QString>> pending_;

    void read();
    QString value(const QString& key, const QString& fallback) const;
    void set(const QString& key, const QString& value);
};
