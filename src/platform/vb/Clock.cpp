#include "platform/vb/Clock.h"

namespace vb {

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

} // namespace vb
