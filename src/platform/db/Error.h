#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace db {

// A refusal of the database layer, with the number the program's error
// handlers test for (the numbers are those of the engine the program was
// written against, so "No current record" is still 3021).
class Error : public std::exception {
public:
    enum Number {
        InvalidArgument = 3001,
        UpdateWithoutEdit = 3020,
        NoCurrentRecord = 3021,
        FileNotFound = 3024,
        ReadOnly = 3027,
        LockedFile = 3045,
        AlreadyInUse = 3051,
        FewParameters = 3061,
        SyntaxError = 3075,
        SyntaxErrorInCriteria = 3077,
        TableNotFound = 3078,
        TableExists = 3010,
        FieldTooSmall = 3163,
        FieldNotUpdatable = 3164,
        RecordDeleted = 3167,
        DataChanged = 3197,
        DatabaseExists = 3204,
        NotSupported = 3251,
        ItemNotFound = 3265,
        FieldExists = 3380,
        NumericOverflow = 3349,
        UnrecognizedFormat = 3343,
        ObjectClosed = 3420,
        TypeMismatch = 3464,
        Unexpected = 3000,
    };

    Error(int number, QString description);

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray utf8_;
};

// 3163, naming the field a text too long was meant for.
Error fieldTooSmall(const QString& field);

// 3167: the row a save was to change is no longer there (another copy of the
// program deleted it since it was read).
Error recordDeleted();

// The text a message gives for any error: a database error's description,
// else what the error says.
QString errorText(const std::exception& e);

} // namespace db
