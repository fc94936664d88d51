#pragma once

#include <QString>
#include <stdexcept>

namespace vb {

// A run-time error of the value rules, carrying the number the program's
// messages and error handlers know it by.
class Error : public std::runtime_error {
public:
    enum Number {
        InvalidProcedureCall = 5,
        Overflow = 6,
        TypeMismatch = 13,
        InvalidUseOfNull = 94,
    };

    explicit Error(int number);
    Error(int number, const QString& detail);

    int number() const { return number_; }

    // The Spanish description of an error number ("Desbordamiento" for 6).
    static QString description(int number);

private:
    int number_;
};

} // namespace vb
