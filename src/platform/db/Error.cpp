/*
 * Builds the layer's errors and the Spanish sentences that go with them; the read-only and
 * locked-file texts come back as plain strings, and both name the file or table through one
 * helper.
 */
#include "platform/db/Error.h"
#include "platform/db/FileErrors.h"
#include "platform/fs/WholeFile.h"

using namespace Qt::StringLiterals;

namespace db {

// utf8_ is made from the member description_, since the parameter has been moved from by then;
// this relies on the class declaring description_ before utf8_.
Error::Error(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toUtf8()) {}

Error fieldTooSmall(const QString& field) {
    return Error(Error::FieldTooSmall,
                 u"El campo '%1' es demasiado pequeño para aceptar la cantidad de datos que "
                 u"intentó agregar. Intente insertar o pegar menos datos."_s.arg(field));
}

namespace {

QString place(const QString& file, const QString& table) {
    const QString f = u"'%1'"_s.arg(file);
    return table.isEmpty() ? f : u"la tabla '%1' de %2"_s.arg(table, f);
}

} // namespace

QString readOnlyText(const QString& file, const QString& table) {
    return u"No se puede actualizar %1: %2."_s.arg(place(file, table),
                                                   fs::writeProblem(fs::kReadOnlyFile));
}

QString lockedText(const QString& file, const QString& table, bool writing) {
    // Without a table the verb is "usar", whatever `writing` says.
    const QString verbo = table.isEmpty() ? u"usar"_s : writing ? u"actualizar"_s : u"leer"_s;
    // Both texts go in through one arg call, so a file name that itself contains "%2" is left as
    // it is.
    return u"No se pudo %1 %2: el archivo está bloqueado por otro usuario o programa. "
           u"Inténtelo de nuevo cuando lo deje libre."_s.arg(verbo, place(file, table));
}

Error recordDeleted() {
    return Error(Error::RecordDeleted, u"El registro se ha eliminado."_s);
}

QString errorText(const std::exception& e) {
    if (const auto* d = dynamic_cast<const Error*>(&e)) {
        return d->description();
    }
    return QString::fromUtf8(e.what());
}

} // namespace db
