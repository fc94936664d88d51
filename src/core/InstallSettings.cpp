#include "core/InstallSettings.h"

#include "platform/fs/Files.h"
#include "platform/fs/WholeFile.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct KeyDef {
    Setting key;
    const char16_t* name;
    // Default value; "%P" stands for the program folder.
    const char16_t* fallback;
};

constexpr std::array kKeys{
    KeyDef{Setting::TipoInstalacion, u"Instalacion/TipoInstalacion", u"Club"},
    KeyDef{Setting::RelojDeroruActivo, u"Instalacion/RelojDeroruActivo", u"No"},
    KeyDef{Setting::RelojMegaActivo, u"Instalacion/RelojMegaActivo", u"No"},
    KeyDef{Setting::UsuarioWeb, u"RelojWeb/UsuarioWeb", u""},
    KeyDef{Setting::ClaveWeb, u"RelojWeb/ClaveWeb", u""},
    KeyDef{Setting::DireccionWeb, u"RelojWeb/DireccionWeb", u""},
    KeyDef{Setting::CorreoSoporte, u"Soporte/Correo", u""},
    KeyDef{Setting::TelefonoSoporte, u"Soporte/Telefono", u""},
    KeyDef{Setting::NombreColombodromo, u"Colombodromo/Nombre", u""},
    KeyDef{Setting::SeparadorDecimal, u"Regional/SeparadorDecimal", u","},
    KeyDef{Setting::ClaveBaseFerlan, u"Ferlan/ClaveBaseFerlan", u"wumzed"},
    KeyDef{Setting::RemitentePorDefecto, u"Colombodromo/RemitentePorDefecto", u"Colombodromo"},
    KeyDef{Setting::DominioSms, u"Colombodromo/DominioSms", u""},
    KeyDef{Setting::TamanoVentana, u"Ventana/Principal", u""},
    KeyDef{Setting::UnidadA, u"Unidades/A", u"%P/unidades/A"},
    KeyDef{Setting::UnidadB, u"Unidades/B", u"%P/unidades/B"},
    KeyDef{Setting::UnidadC, u"Unidades/C", u"%P/unidades/C"},
    KeyDef{Setting::UnidadD, u"Unidades/D", u"%P/unidades/D"},
    KeyDef{Setting::UnidadE, u"Unidades/E", u"%P/unidades/E"},
    KeyDef{Setting::UnidadF, u"Unidades/F", u"%P/unidades/F"},
    KeyDef{Setting::UnidadG, u"Unidades/G", u"%P/unidades/G"},
    KeyDef{Setting::UnidadH, u"Unidades/H", u"%P/unidades/H"},
    KeyDef{Setting::UnidadI, u"Unidades/I", u"%P/unidades/I"},
    KeyDef{Setting::UnidadJ, u"Unidades/J", u"%P/unidades/J"},
    KeyDef{Setting::UnidadK, u"Unidades/K", u"%P/unidades/K"},
};

const KeyDef& def(Setting key) {
    for (const auto& k : kKeys) {
        if (k.key == key) {
            return k;
        }
    }
    Q_UNREACHABLE();
}

// Older installations write tirsel.ini in Windows-1252, and the settings are
// read as UTF-8, where "Federación" would be another word. A file that is not
// UTF-8 is written again in UTF-8 before it is read; the path to read it from
// comes back. When it cannot be written again (a folder the user may only
// read) a UTF-8 copy in `copy` is read instead.
QString inUtf8(const QString& iniPath, std::unique_ptr<QTemporaryFile>& copy) {
    QFile in(iniPath);
    if (!in.open(QIODevice::ReadOnly)) {
        return iniPath;
    }
    const QByteArray bytes = in.readAll();
    in.close();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes); // decoding is what sets hasError()
    if (!utf8.hasError()) {
        return iniPath;
    }
    const QByteArray recoded = text::decodeCp1252(bytes).toUtf8();
    if (fs::writeWhole(iniPath, recoded)) {
        fs::restrictToOwner(iniPath);
        return iniPath;
    }
    copy = std::make_unique<QTemporaryFile>();
    if (copy->open() && copy->write(recoded) == recoded.size() && copy->flush()) {
        copy->close();
        return copy->fileName();
    }
    return iniPath;
}

} // namespace

InstallSettings::InstallSettings(const QString& iniPath)
    : programFolder_(QFileInfo(iniPath).absolutePath()),
      ini_(std::make_unique<QSettings>(inUtf8(iniPath, utf8Copy_), QSettings::IniFormat)) {}

InstallSettings::~InstallSettings() = default;

QString InstallSettings::keyName(Setting key) {
    return QString::fromUtf16(def(key).name);
}

QString InstallSettings::text(Setting key) const {
    const auto& d = def(key);
    QString fallback = QString::fromUtf16(d.fallback);
    fallback.replace(u"%P"_s, programFolder_);
    const QVariant v = ini_->value(QString::fromUtf16(d.name), fallback);
    // A value written by hand with a comma and no quotes ("SeparadorDecimal=,")
    // is taken by the file's syntax as a list of its parts: it is read as
    // written.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(u',');
    return v.toString();
}

void InstallSettings::setText(Setting key, const QString& value) {
    ini_->setValue(keyName(key), value);
}

QString InstallSettings::driveFolder(const QString& drive) const {
    const QString letter = drive.trimmed().left(1).toUpper();
    static const std::array<std::pair<char16_t, Setting>, 11> drives{{
        {u'A', Setting::UnidadA},
        {u'B', Setting::UnidadB},
        {u'C', Setting::UnidadC},
        {u'D', Setting::UnidadD},
        {u'E', Setting::UnidadE},
        {u'F', Setting::UnidadF},
        {u'G', Setting::UnidadG},
        {u'H', Setting::UnidadH},
        {u'I', Setting::UnidadI},
        {u'J', Setting::UnidadJ},
        {u'K', Setting::UnidadK},
    }};
    for (const auto& [l, key] : drives) {
        if (letter == QChar(l)) {
            const QString folder = text(key).trimmed();
            return folder.isEmpty()
                       ? QString()
                       : QDir::cleanPath(QDir(programFolder_).absoluteFilePath(folder));
        }
    }
    return {};
}

QString InstallSettings::serialDevice(int number) const {
    return ini_->value(u"Puertos/COM"_s + QString::number(number)).toString().trimmed();
}

void InstallSettings::setSerialDevice(int number, const QString& device) {
    ini_->setValue(u"Puertos/COM"_s + QString::number(number), device);
}

namespace {

QString secretKey(const QString& file, const QString& field) {
    return u"Claves/"_s + file.toLower() + u'.' + field;
}

} // namespace

QString InstallSettings::secret(const QString& file, const QString& field) const {
    return ini_->value(secretKey(file, field)).toString();
}

void InstallSettings::setSecret(const QString& file, const QString& field, const QString& value) {
    ini_->setValue(secretKey(file, field), value);
}

QString InstallSettings::iniPath() const {
    return ini_->fileName();
}

void InstallSettings::sync() {
    ini_->sync();
    fs::restrictToOwner(ini_->fileName());
}

core::Instalacion InstallSettings::installationKind(bool* known) const {
    const QString kind = text(Setting::TipoInstalacion).trimmed();
    const bool club = kind.compare(u"Club"_s, Qt::CaseInsensitive) == 0;
    const bool federation = kind.compare(u"Federación"_s, Qt::CaseInsensitive) == 0 ||
                            kind.compare(u"Federacion"_s, Qt::CaseInsensitive) == 0;
    if (known) {
        *known = club || federation;
    }
    return federation ? core::Instalacion::Federacion : core::Instalacion::Club;
}
