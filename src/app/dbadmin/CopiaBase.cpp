#include "app/dbadmin/CopiaBase.h"

#include "platform/db/Database.h"
#include "platform/fs/Files.h"

namespace dbadmin {

bool copiarBase(const fs::Files& files, const QString& from, const QString& to, QString* error) {
    const QString source = files.resolve(from);
    const QString target = files.resolve(to);
    bool wasOpen = false;
    if (!source.isEmpty() && !target.isEmpty() &&
        db::Database::copyOpenFile(source, target, wasOpen, error)) {
        return true;
    }
    return !wasOpen && files.copyFile(from, to, error);
}

} // namespace dbadmin
