#include "platform/db/Error.h"

namespace db {

Error::Error(int number, QString description)
    : number_(number), description_(std::move(description)), utf8_(description_.toUtf8()) {}

} // namespace db
