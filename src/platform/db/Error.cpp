#include "platform/db/Error.h"

using namespace Qt::StringLiterals;

namespace db {

Error::Error(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toUtf8()) {}

Error fieldTooSmall(const QString& field) {
    return Error(Error::FieldTooSmall,
                 u"El campo '%1' es demasiado pequeño para aceptar la cantidad de datos que "
                 u"intentó agregar. Intente insertar o pegar menos datos."_s.arg(field));
}

QString errorText(const std::exception& e) {
    if (const auto* d = dynamic_cast<const Error*>(&e)) {
        return d->description();
    }
    return QString::fromUtf8(e.what());
}

} // namespace db
