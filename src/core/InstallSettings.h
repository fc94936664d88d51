#pragma once

#include "core/Instalacion.h"

#include <QString>
#include <QVariant>
#include <memory>

class QSettings;
class QTemporaryFile;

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

class InstallSettings {
public:
    explicit InstallSettings(const QString& iniPath);
    ~InstallSettings();

    QString text(Setting key) const;
    void setText(Setting key, const QString& value);
    bool isSi(Setting key) const { return text(key) == u"Si"; }

    // The kind of installation, "Club" or "Federación", read without regard
    // to letter case or accents; `known` is false for any other value, which
    // is taken as "Club" (the kind when the key is absent).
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

    // The key as written in the file ("Instalacion/TipoInstalacion").
    static QString keyName(Setting key);

    QString iniPath() const;
    // Writes the file, readable by its owner only (it holds the web clock
    // account).
    void sync();

private:
    QString programFolder_;
    std::unique_ptr<QTemporaryFile> utf8Copy_; // read in place of a file in the old encoding
    std::unique_ptr<QSettings> ini_;
};
