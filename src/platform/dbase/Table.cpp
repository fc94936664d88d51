#include "platform/dbase/Table.h"

#include "platform/text/RecordReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <shapefil.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace dbase {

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
    if (!cp)
        return std::nullopt;
    const QString t = QString::fromLatin1(cp);
    if (!t.startsWith(u"LDID/"_s))
        return std::nullopt;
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
            qsizetype n = raw.size();
            while (n > 0 && (raw.at(n - 1) == ' ' || raw.at(n - 1) == '\0'))
                --n;
            return decode(raw.left(n), page_);
        }
        }
    }

private:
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
    std::unique_ptr<DBFInfo, Closer> h(DBFOpen(QFile::encodeName(path).constData(), "rb"));
    if (!h)
        throw Error(u"El archivo '%1' no es una tabla dBASE que se pueda leer."_s.arg(shown));

    Table t;
    t.path_ = path;
    t.codePage_ = marcada(h.get()).value_or(unmarked);
    const int nFields = DBFGetFieldCount(h.get());
    QList<int> offsets;
    int offset = 1; // after the deletion mark
    for (int i = 0; i < nFields; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        DBFGetFieldInfo(h.get(), i, name, &width, &decimals);
        t.fields_.append({QString::fromLatin1(name).trimmed(), DBFGetNativeFieldType(h.get(), i),
                          width, decimals});
        offsets.append(offset);
        offset += width;
    }

    const Lector lector(path, t.fields_, t.codePage_);
    const int records = DBFGetRecordCount(h.get());
    for (int r = 0; r < records; ++r) {
        const char* tuple = DBFReadTuple(h.get(), r);
        if (!tuple)
            throw Error(u"El archivo '%1' está dañado: no se puede leer su registro %2."_s.arg(
                shown, QString::number(r + 1)));
        if (tuple[0] == '*')
            continue;
        QList<QVariant> row;
        row.reserve(nFields);
        for (int i = 0; i < nFields; ++i) {
            Fault fault;
            row.append(
                lector.leer(QByteArray(tuple + offsets[i], t.fields_[i].width), i, r, fault));
            if (!fault.message.isEmpty()) {
                if (bad == BadValues::Refuse)
                    throw Error(fault.message);
                fault.row = static_cast<int>(t.rows_.size());
                fault.field = i;
                t.faults_.append(std::move(fault));
            }
        }
        t.rows_.append(std::move(row));
    }
    return t;
}

int Table::fieldIndex(const QString& name) const {
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant Table::value(int row, const QString& field) const {
    const int i = fieldIndex(field);
    return i < 0 ? QVariant() : rows_.at(row).at(i);
}

} // namespace dbase
