/*
 * Opens a dBASE file, lists its live records and turns their fixed-width fields into values on
 * request. Table::open works out each field's offset and which records count as rows; value and
 * faults then go through readRow, which holds one decoded row at a time, and readRecord, which
 * cuts the record up for Lector. Rows and records are numbered apart: records_ leads from the
 * first to the second. The file stays open through handle_, because later reads need it.
 */
#include "platform/dbase/Table.h"

#include "platform/text/RecordReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace dbase {

// The base class holds the message as UTF-8 for what(); message_ keeps the QString for showing.
Error::Error(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

namespace {

struct Closer {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};

// The code page the header's language driver byte marks (shapelib gives it
// as "LDID/<byte>"), when it is one of ours.
std::optional<CodePage> marcada(DBFHandle h) {
    const char* cp = DBFGetCodePage(h);
    // No mark, one in another form and one not listed below all end the same way: the caller's own
    // choice of page applies.
    if (!cp)
        return std::nullopt;
    const QString t = QString::fromLatin1(cp);
    if (!t.startsWith(u"LDID/"_s))
        return std::nullopt;
    // The text after "LDID/" is decimal, while the cases are in hexadecimal: "LDID/87" is 0x57 and
    // gives Cp1252.
    switch (t.mid(5).toInt()) {
    case 0x01:
        return CodePage::Cp437;
    case 0x02:
        return CodePage::Cp850;
    case 0x03:
    case 0x57: // the "ANSI" mark some writers put
        return CodePage::Cp1252;
    default:
        return std::nullopt;
    }
}

// Holds references to the table's path and fields, so it is made for one record and must not
// outlive them.
class Lector {
public:
    Lector(const QString& path, const QList<Field>& fields, CodePage page)
        : path_(path), fields_(fields), page_(page) {}

    // The value, or Null with `fault` set to why it does not read.
    QVariant leer(const QByteArray& raw, int field, int record, Fault& fault) const {
        const Field& f = fields_.at(field);
        switch (f.type) {
        case 'N':
        case 'F': {
            const QString t = QString::fromLatin1(raw).trimmed();
            // Blanks, and a field filled with asterisks (dBASE's mark for a number too wide for
            // it), are Null without a fault.
            if (t.isEmpty() || t.count(u'*') == t.size())
                return {};
            const std::optional<double> v = text::leerNumero(t);
            if (!v)
                return falla(f, record, t, u"no es un número"_s, fault);
            return *v;
        }
        case 'D': {
            const QString t = QString::fromLatin1(raw).trimmed();
            if (t.isEmpty() || t == u"00000000"_s)
                return {};
            const QDate d = QDate::fromString(t, u"yyyyMMdd"_s);
            // Eight characters are required besides a real day, so 20090230 is a fault, not a Null
            // passed over.
            if (t.size() != 8 || !d.isValid())
                return falla(f, record, t, u"no es una fecha"_s, fault);
            return d;
        }
        case 'L': {
            const char c = raw.isEmpty() ? ' ' : raw.at(0);
            if (QByteArrayView("TtYy").contains(c))
                return true;
            if (QByteArrayView("FfNn").contains(c))
                return false;
            if (c == '?' || c == ' ')
                return {};
            return falla(f, record, QString::fromLatin1(raw), u"no es un valor lógico"_s, fault);
        }
        default: {
            // Only the right padding goes, spaces and zero bytes alike; leading spaces belong to
            // the text.
            qsizetype n = raw.size();
            while (n > 0 && (raw.at(n - 1) == ' ' || raw.at(n - 1) == '\0'))
                --n;
            return decode(raw.left(n), page_);
        }
        }
    }

private:
    // A message that is not empty is what tells readRecord of the fault. Row and field are filled
    // in there; the message counts records from 1.
    QVariant falla(const Field& f, int record, const QString& valor, const QString& porque,
                   Fault& fault) const {
        fault.value = valor;
        fault.reason = porque;
        fault.message = u"El valor '%1' del campo %2 del registro %3 de '%4' %5."_s.arg(
            valor, f.name, QString::number(record + 1), QDir::toNativeSeparators(path_), porque);
        return {};
    }

    const QString& path_;
    const QList<Field>& fields_;
    CodePage page_;
};

} // namespace

Table Table::open(const QString& path, CodePage unmarked, BadValues bad) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        throw Error(u"No se encuentra el archivo '%1'."_s.arg(shown));
    // Owned from the start, so an error before handle_ takes over still closes the file.
    std::unique_ptr<DBFInfo, Closer> h(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!h)
        throw Error(u"El archivo '%1' no es una tabla dBASE que se pueda leer."_s.arg(shown));

    Table t;
    t.path_ = path;
    t.codePage_ = marcada(h.get()).value_or(unmarked);
    const int nFields = DBFGetFieldCount(h.get());
    int offset = 1; // after the deletion mark
    for (int i = 0; i < nFields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        DBFGetFieldInfo(h.get(), i, name, &width, &decimals);
        t.fields_.append({QString::fromLatin1(name).trimmed(), DBFGetNativeFieldType(h.get(), i),
                          width, decimals});
        // Widths of 10 and 8 give offsets 1 and 11, and a third field would start at 19.
        t.offsets_.append(offset);
        offset += width;
    }
    // Copies of the table share this handle, and the last one to go closes it.
    t.handle_ = std::shared_ptr<void>(h.release(), [](void* p) { DBFClose(DBFHandle(p)); });

    // Every record read once for its deletion mark and, when a value that
    // does not read refuses the table, for its values; none is kept.
    const int records = DBFGetRecordCount(DBFHandle(t.handle_.get()));
    for (int r = 0; r < records; ++r) {
        const char* tuple = DBFReadTuple(DBFHandle(t.handle_.get()), r);
        if (!tuple)
            throw Error(u"El archivo '%1' está dañado: no se puede leer su registro %2."_s.arg(
                shown, QString::number(r + 1)));
        if (tuple[0] == '*')
            continue;
        const int row = static_cast<int>(t.records_.size());
        // With record 1 of 0, 1, 2 deleted, records_ is {0, 2}: row 1 is record 2.
        t.records_.append(r);
        // Under Keep no value is decoded here; faults come to light when their row is read.
        if (bad == BadValues::Refuse) {
            QList<Fault> faults;
            t.readRecord(r, row, faults);
            if (!faults.isEmpty())
                throw Error(faults.first().message);
        }
    }
    return t;
}

QList<QVariant> Table::readRecord(int record, int row, QList<Fault>& faults) const {
    // Points into shapelib's buffer, good until the next record is read; each field is copied out
    // of it below.
    const char* tuple = DBFReadTuple(DBFHandle(handle_.get()), record);
    if (!tuple)
        throw Error(u"El archivo '%1' está dañado: no se puede leer su registro %2."_s.arg(
            QDir::toNativeSeparators(path_), QString::number(record + 1)));
    const Lector lector(path_, fields_, codePage_);
    QList<QVariant> values;
    values.reserve(fields_.size());
    for (int i = 0; i < fields_.size(); ++i) {
        Fault fault;
        // A value is added even when it is at fault, so positions in the list stay those of
        // fields_.
        values.append(
            lector.leer(QByteArray(tuple + offsets_[i], fields_[i].width), i, record, fault));
        if (!fault.message.isEmpty()) {
            fault.row = row;
            fault.field = i;
            faults.append(std::move(fault));
        }
    }
    return values;
}

void Table::readRow(int row) const {
    if (row == row_)
        return;
    QList<Fault> faults;
    // If the read throws, nothing has been assigned yet and the row held before stays whole; row_
    // is set last for the same reason.
    values_ = readRecord(records_.at(row), row, faults);
    rowFaults_ = std::move(faults);
    row_ = row;
}

// Asking for the fields of one row in turn costs a single read, while jumping between rows reads
// again each time. `row` must lie from 0 to rowCount() - 1.
QVariant Table::value(int row, int field) const {
    readRow(row);
    return values_.at(field);
}

QList<Fault> Table::faults(int row) const {
    readRow(row);
    return rowFaults_;
}

// Goes through every row in the file and leaves the last one held.
QList<Fault> Table::faults() const {
    QList<Fault> all;
    for (int row = 0; row < rowCount(); ++row)
        all += faults(row);
    return all;
}

// With repeated names the first field wins.
int Table::fieldIndex(const QString& name) const {
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Table::value(int row, const QString& field) const {
    const int i = fieldIndex(field);
    // A missing field gives Null without reading the row.
    if (i < 0)
        return {};
    return value(row, i);
}

} // namespace dbase
