#pragma once

#include <QString>

namespace serial {

// The data names serial ports "COM1".."COM16"; the port table keeps the number.
constexpr int kFirstPort = 1;
constexpr int kLastPort = 16;

// "COM" followed by the number, no blank: 3 gives "COM3".
QString portName(int number);

// The number of a port name: "COM3", "com3" and "COM 3" give 3. 0 when the
// text is not a port name of the range above.
int portNumber(const QString& name);

} // namespace serial
