#pragma once

#include <QList>

namespace serial {

// Says whether port COMn exists on this computer. Nothing is sent to the port.
class PortProbe {
public:
    virtual ~PortProbe() = default;
    virtual bool isPresent(int number) const = 0;
    // The ports COM1..COM16 that exist, in increasing order.
    virtual QList<int> presentPorts() const;
};

} // namespace serial
