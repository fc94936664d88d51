/*
 * Keeps the first warnings and counts every one; lineas() works out its closing line from the gap
 * between total and list, so clear() resets both together.
 */
#include "platform/text/AvisosLineas.h"

#include "platform/vb/Format.h"

using namespace Qt::StringLiterals;

namespace text {

void AvisosLineas::append(const QString& aviso) {
    if (nombrados_.size() < kNombrados)
        nombrados_ << aviso;
    ++total_;
}

void AvisosLineas::clear() {
    nombrados_.clear();
    total_ = 0;
}

QStringList AvisosLineas::lineas() const {
    QStringList r = nombrados_;
    if (total_ > nombrados_.size())
        r << u"... y %1 avisos m\u00e1s"_s.arg(
            vb::Format(double(total_ - nombrados_.size()), u"#,##0"_s));
    return r;
}

} // namespace text
