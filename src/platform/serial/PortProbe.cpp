#include "platform/serial/PortProbe.h"

#include "platform/serial/PortNames.h"

namespace serial {

QList<int> PortProbe::presentPorts() const {
    QList<int> out;
    for (int n = kFirstPort; n <= kLastPort; ++n) {
        if (isPresent(n)) {
            out.append(n);
        }
    }
    return out;
}

} // namespace serial
