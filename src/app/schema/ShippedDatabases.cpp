#include "app/schema/ShippedDatabases.h"

#include "platform/fs/MoveToNew.h"

#include "app/schema/Catalogue.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace schema {

namespace {

struct Shipped {
    const char16_t* catalogue; // catalogue file name without ".json"
    const char16_t* target;    // relative to the program folder
};

// The shared databases of the data folder.
constexpr Shipped kShared[] = {
    {u"Config", u"Datos/Config.mdb"},
    {u"Reloj", u"Datos/Reloj.mdb"},
    {u"Puertos", u"Datos/Puertos.mdb"},
    {u"comuzona", u"Datos/comuzona.mdb"},
    {u"Federaciones", u"Datos/Federaciones.mdb"},
    {u"Informe", u"Datos/Informe.mdb"},
    {u"Campna", u"Datos/Campna.mdb"},
    {u"Campre", u"Datos/Campre.mdb"},
    {u"LicFed", u"Datos/LicFed.mdb"},
    {u"Etiquetas", u"Datos/Etiquetas.mdb"},
    {u"Colombodromo", u"Datos/CDerOru.mdb"},
    {u"Colombodromo", u"Datos/Cmega.mdb"},
};

// The one-shot templates the start-up applies and then deletes. They are only
// shipped into a folder that has never been set up: staging them again later
// would reset the user's configuration at the next start.
constexpr Shipped kTemplates[] = {
    {u"Pal", u"Palxxx.mdb"},
    {u"Config", u"Configxxx.mdb"},
};

bool createFrom(const QString& catalogueFolder, const Shipped& s, const QString& path,
                QString& error) {
    Catalogue catalogue;
    if (!loadCatalogue(catalogueFolder + u'/' + QString::fromUtf16(s.catalogue) + u".json"_s,
                       catalogue, error)) {
        return false;
    }
    // Build beside the target and rename, so an interrupted build never
    // leaves a half-made database where the program would open it.
    const QString partial = path + u".partial"_s;
    QFile::remove(partial);
    try {
        db::Database database = db::Database::create(partial);
        const bool ok = createTables(database, catalogue, error);
        database.close();
        if (!ok) {
            QFile::remove(partial);
            return false;
        }
    } catch (const db::Error& e) {
        error = e.description();
        QFile::remove(partial);
        return false;
    }
    if (!fs::moveToNew(partial, path)) {
        error = u"No se pudo crear "_s + path;
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace

bool stageShippedDatabases(const QString& programFolder, const QString& catalogueFolder,
                           QStringList& created, QString& error) {
    const QDir root(programFolder);
    if (!root.mkpath(u"Datos"_s)) {
        error = u"No se pudo crear la carpeta "_s + root.filePath(u"Datos"_s);
        return false;
    }
    const bool freshFolder = !QFileInfo::exists(root.filePath(u"Datos/Config.mdb"_s));
    auto stage = [&](const Shipped& s) {
        const QString path = root.filePath(QString::fromUtf16(s.target));
        if (QFileInfo::exists(path)) {
            return true;
        }
        if (!createFrom(catalogueFolder, s, path, error)) {
            return false;
        }
        created << path;
        return true;
    };
    if (freshFolder) {
        for (const auto& t : kTemplates) {
            if (!stage(t)) {
                return false;
            }
        }
    }
    for (const auto& s : kShared) {
        if (!stage(s)) {
            return false;
        }
    }
    return true;
}

} // namespace schema
