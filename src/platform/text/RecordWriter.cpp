#include "platform/text/RecordWriter.h"

#include "platform/text/Cp1252.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace text {

namespace {

[[noreturn]] void unsuitable(const Field& field, const QVariant& value, const QString& what) {
    throw RecordError(0, field.name, u'"' + value.toString() + u"\" no es "_s + what);
}

double numberOf(const Field& field, const QVariant& value) {
    if (vb::holdsNumber(value))
        return value.toDouble();
    const std::optional<double> v = leerNumero(value.toString());
    if (!v)
        unsuitable(field, value, u"un número"_s);
    return *v;
}

QString withMark(QString s, QChar decimal) {
    return s.replace(u',', decimal);
}

// "0", "0.0", "0.00"...: made once for the usual places, not per value.
QString decimalPattern(int places) {
    static const QString usual[] = {u"0"_s, u"0.0"_s, u"0.00"_s, u"0.000"_s, u"0.0000"_s};
    if (places < int(std::size(usual)))
        return usual[places];
    return u"0."_s + QString(places, u'0');
}

bool isEmpty(const QVariant& value) {
    return !value.isValid() || value.isNull() ||
           (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

} // namespace

namespace {

// Letters with no decomposition to take marks off, as the letter they are
// written as where a file cannot hold them.
constexpr std::pair<char16_t, char16_t> kPlainLetters[] = {
    {u'Đ', u'D'}, {u'đ', u'd'}, {u'Ħ', u'H'}, {u'ħ', u'h'}, {u'ı', u'i'}, {u'ĸ', u'k'},
    {u'Ł', u'L'}, {u'ł', u'l'}, {u'Ŋ', u'N'}, {u'ŋ', u'n'}, {u'Ŧ', u'T'}, {u'ŧ', u't'},
    {u'ƀ', u'b'}, {u'Ɓ', u'B'}, {u'Ɔ', u'O'}, {u'Ɖ', u'D'}, {u'Ɗ', u'D'}, {u'Ɛ', u'E'},
    {u'Ɨ', u'I'}, {u'Ƙ', u'K'}, {u'ƙ', u'k'}, {u'Ɲ', u'N'}, {u'Ʋ', u'V'}, {u'Ƴ', u'Y'},
    {u'ƴ', u'y'}, {u'Ƶ', u'Z'}, {u'ƶ', u'z'}, {u'Ǥ', u'G'}, {u'ǥ', u'g'}, {u'Ƀ', u'B'},
    {u'ɓ', u'b'}, {u'ɔ', u'o'}, {u'ɖ', u'd'}, {u'ɗ', u'd'}, {u'ɛ', u'e'}, {u'ɨ', u'i'},
    {u'ɲ', u'n'}, {u'ʋ', u'v'}, {u'ẞ', u'ß'}, {u'‐', u'-'}, {u'‑', u'-'}, {u'−', u'-'},
};

char16_t plainLetter(char32_t c) {
    for (const auto& [letter, plain] : kPlainLetters)
        if (letter == c)
            return plain;
    return 0;
}

// The nearest character to `c` a CP1252 file holds, 0 where none is near.
char16_t nearestCp1252(char32_t c) {
    if (const char16_t p = plainLetter(c))
        return p;
    const QString d = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    if (d.isEmpty() || d.front().isMark() || d.front().isSurrogate())
        return 0;
    const QChar base = d.front();
    if (!fitsCp1252(base))
        return plainLetter(base.unicode());
    // The letter with one of its marks, where the code page has it so.
    for (qsizetype i = 1; i < d.size(); ++i) {
        const QString one = QString(QString(base) + d[i]).normalized(QString::NormalizationForm_C);
        if (one.size() == 1 && fitsCp1252(one.front()))
            return one.front().unicode();
    }
    return base.unicode();
}

} // namespace

QString fitCp1252(const QString& value, bool* changed) {
    if (changed)
        *changed = false;
    // Plain ASCII, and any text of the code page's characters alone, is
    // composed and in the code page as it stands.
    if (std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 0x80; }) ||
        std::all_of(value.cbegin(), value.cend(), [](QChar c) { return fitsCp1252(c); }))
        return value;
    QString s = value.normalized(QString::NormalizationForm_C);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (fitsCp1252(c)) {
            out += c;
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, s[++i]);
        const char16_t near = nearestCp1252(code);
        out += near ? QChar(near) : QChar(u'?');
        if (changed)
            *changed = true;
    }
    return out;
}

QString fitLineCp1252(const QString& line, bool* changed) {
    if (changed)
        *changed = false;
    QString out;
    out.reserve(line.size());
    qsizetype owed = 0;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype end = i + 1;
        if (line[i].isHighSurrogate() && end < line.size() && line[end].isLowSurrogate())
            ++end;
        while (end < line.size() && line[end].isMark())
            ++end;
        if (owed > 0 && line[i] == u' ') {
            out += QString(owed, u' ');
            owed = 0;
        }
        bool near = false;
        const QString fitted = fitCp1252(line.mid(i, end - i), &near);
        if (near && changed)
            *changed = true;
        owed += (end - i) - fitted.size();
        out += fitted;
        i = end;
    }
    if (owed > 0)
        out += QString(owed, u' ');
    return out;
}

QString nearLettersNote(const QString& where, const ChangedText& c) {
    return u"Letras cambiadas en "_s + where +
           (c.field.isEmpty() ? QString() : u", campo "_s + c.field) + u": \""_s +
           c.whole.trimmed() + u"\" escrito \""_s + c.written.trimmed() + u'"';
}

RecordWriter::RecordWriter(RecordLayout layout, WriteOptions options)
    : layout_(std::move(layout)), options_(options) {}

QString RecordWriter::captionLine() const {
    if (options_.style == RecordStyle::Fixed)
        return layout_.captionLine();
    QString line;
    const auto& fields = layout_.fields();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        line += fields[i].captionText();
        if (options_.separatorAfterLast || i + 1 < fields.size())
            line += u';';
    }
    return line;
}

QString RecordWriter::valueText(const Field& field, const QVariant& value,
                                const Regional& regional) {
    if (!value.isValid() || value.isNull())
        return QString();
    // A blank text stands for no value in a number or date column too.
    if (field.kind != FieldKind::Text && value.typeId() == QMetaType::QString &&
        value.toString().trimmed().isEmpty())
        return QString();
    switch (field.kind) {
    case FieldKind::Text:
        return value.toString();
    case FieldKind::Integer: {
        const double d = numberOf(field, value);
        if (d != std::trunc(d) || !std::isfinite(d) || std::abs(d) > 9.0e15)
            unsuitable(field, value, u"un número entero"_s);
        return QString::number(static_cast<qlonglong>(d));
    }
    case FieldKind::WholeMetres: {
        const double d = vb::Fix(numberOf(field, value));
        if (!std::isfinite(d) || std::abs(d) > 9.0e15)
            unsuitable(field, value, u"un número"_s);
        return QString::number(static_cast<qlonglong>(d));
    }
    case FieldKind::Decimal: {
        const double v = numberOf(field, value);
        if (field.decimals < 0)
            return withMark(vb::CStr(v), regional.decimal);
        return withMark(vb::Format(v, decimalPattern(field.decimals)), regional.decimal);
    }
    case FieldKind::Date: {
        const QChar sep =
            field.slashForPointDates && regional.date == u'.' ? QChar(u'/') : regional.date;
        if (value.typeId() == QMetaType::QDate)
            return vb::Format(value.toDate(), field.datePattern, sep);
        if (value.typeId() == QMetaType::QDateTime)
            return vb::Format(value.toDateTime(), field.datePattern, sep);
        // A text that is no date (an entry mask left half filled) is the
        // stored value: written as it stands, cut to the field, rather than
        // stopping the whole file.
        const QString s = value.toString().trimmed();
        if (!vb::IsDate(s))
            return s;
        return vb::Format(vb::CDate(s), field.datePattern, sep);
    }
    }
    return QString();
}

namespace {

// A field's text as the line holds it, before padding: line ends (and where
// `comma` says, ";") replaced, cut to the field or, when it is a number,
// refused unless `cuts` takes it (every number cut is noted there).
void fitToField(QString& t, const Field& f, bool comma, QList<ChangedText>* cuts) {
    const bool breaks = std::any_of(t.cbegin(), t.cend(), [comma](QChar c) {
        return c == u'\r' || c == u'\n' || (comma && c == u';');
    });
    if (breaks) {
        t.replace(u'\r', u' ').replace(u'\n', u' ');
        if (comma)
            t.replace(u';', u',');
    }
    if (f.width != Field::kAsWide && t.size() > f.width) {
        const bool cut = f.kind == FieldKind::Text || f.kind == FieldKind::Date ||
                         (f.kind == FieldKind::Decimal && f.decimals < 0);
        if (!cut && !cuts)
            throw RecordError(0, f.name,
                              u'"' + t + u"\" no cabe en "_s + QString::number(f.width) +
                                  u" caracteres"_s);
        // A number in its plain text form is cut without a refusal, but
        // where cuts are noted it is noted as every number is.
        if (cuts && (!cut || f.kind == FieldKind::Decimal))
            cuts->append({f.name, t, t.left(f.width)});
        t.truncate(f.width);
    }
}

// A field's text as the line holds it, noted where it holds letters written
// otherwise and the options ask.
QString fieldText(const Field& f, const QVariant& v, const WriteOptions& o, bool comma) {
    const QString whole = RecordWriter::valueText(
        f, isEmpty(v) && f.defaultValue.isValid() ? f.defaultValue : v, o.regional);
    bool changed = false;
    QString t = fitCp1252(whole, &changed);
    fitToField(t, f, comma, o.cutNumbers);
    if (changed && o.nearLetters)
        o.nearLetters->append({f.name, whole, t});
    return t;
}

// A whole number's digits into `t`, in place of what it held: a whole
// number in a field of whole numbers or metres is laid without a text of
// its own (the same digits as QString::number).
bool wholeNumber(QString& t, const Field& f, const QVariant& v) {
    if (f.kind != FieldKind::Integer && f.kind != FieldKind::WholeMetres)
        return false;
    double d = v.toDouble();
    if (f.kind == FieldKind::WholeMetres)
        d = vb::Fix(d);
    if (d != std::trunc(d) || !std::isfinite(d) || std::abs(d) > 9.0e15)
        return false; // refused by the one rule
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(d));
    const qsizetype n = r.ptr - digits;
    t.resize(n);
    QChar* o = t.data();
    for (qsizetype k = 0; k < n; ++k)
        o[k] = QLatin1Char(digits[k]);
    return true;
}

void appendBlanks(QString& out, qsizetype n) {
    if (n > 0)
        out.resize(out.size() + n, u' ');
}

} // namespace

bool RecordWriter::comma(qsizetype i) const {
    return options_.style == RecordStyle::Csv &&
           (!layout_.csvColumns() || layout_.field(i).separatorAsComma);
}

void RecordWriter::lay(QString& out, qsizetype i, QStringView t) const {
    const Field& f = layout_.field(i);
    const bool csv = options_.style == RecordStyle::Csv;
    if (!csv) {
        const qsizetype at = layout_.start(i) - 1;
        if (out.size() < at)
            appendBlanks(out, at - out.size());
        else
            out.truncate(at);
    }
    const qsizetype pad = f.width == Field::kAsWide ? 0 : f.width - t.size();
    if (f.align == Align::Right)
        appendBlanks(out, pad);
    out.append(t);
    if (f.align == Align::Left)
        appendBlanks(out, pad);
    if (csv && (options_.separatorAfterLast || i + 1 < layout_.size()))
        out += u';';
}

void RecordWriter::start(QString& out) const {
    out.truncate(0);
    const bool csv = options_.style == RecordStyle::Csv;
    out.reserve(
        std::max(layout_.recordWidth() + (csv ? int(layout_.size()) : 0), layout_.recordLength()));
}

void RecordWriter::end(QString& out) const {
    appendBlanks(out, layout_.recordLength() - out.size());
}

QString RecordWriter::line(const Record& record) const {
    QString out;
    start(out);
    for (qsizetype i = 0; i < layout_.size(); ++i)
        lay(out, i, fieldText(layout_.field(i), record.value(i), options_, comma(i)));
    end(out);
    return out;
}

LineWriter::LineWriter(const RecordWriter& writer)
    : w_(writer), texts_(writer.layout().size()), empty_(writer.layout().size()) {
    const RecordLayout& l = writer.layout();
    // Fields one after the other, each in its own columns: a line is laid
    // straight into its room.
    sequential_ = writer.options_.style == RecordStyle::Fixed;
    int at = 1;
    for (qsizetype i = 0; i < l.size(); ++i) {
        empty_[i] = fieldText(l.field(i), QVariant(), writer.options_, writer.comma(i));
        texts_[i] = empty_[i];
        sequential_ = sequential_ && l.start(i) == at && l.field(i).width != Field::kAsWide;
        at = l.start(i) + l.field(i).width;
    }
    length_ = std::max(at - 1, l.recordLength());
    writer.start(line_);
}

void LineWriter::set(qsizetype i, const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        clear(i);
        return;
    }
    const Field& f = w_.layout().field(i);
    if (value.typeId() == QMetaType::QString) {
        setText(i, value.toString());
        return;
    }
    if (vb::holdsNumber(value) && wholeNumber(texts_[i], f, value)) {
        fitToField(texts_[i], f, false,
                   w_.options_.cutNumbers); // a number too wide: refused or cut
        return;
    }
    texts_[i] = fieldText(f, value, w_.options_, w_.comma(i));
}

void LineWriter::setText(qsizetype i, QStringView text) {
    const Field& f = w_.layout().field(i);
    const bool ascii =
        std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (f.defaultValue.isValid() && text.trimmed().isEmpty()) {
        clear(i);
        return;
    }
    if (f.kind != FieldKind::Text || !ascii) {
        texts_[i] = fieldText(f, QVariant(text.toString()), w_.options_, w_.comma(i));
        return;
    }
    QString& t = texts_[i];
    t.truncate(0);
    t.append(text);
    fitToField(t, f, w_.comma(i), w_.options_.cutNumbers);
}

void LineWriter::setUtf8(qsizetype i, QByteArrayView text) {
    const Field& f = w_.layout().field(i);
    bool ascii = true, blank = true;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        ascii = ascii && b < 0x80;
        blank = blank && (b == ' ' || (b >= 0x09 && b <= 0x0D));
    }
    if (f.defaultValue.isValid() && blank) {
        clear(i);
        return;
    }
    if (f.kind != FieldKind::Text || !ascii) {
        texts_[i] = fieldText(f, QVariant(QString::fromUtf8(text)), w_.options_, w_.comma(i));
        return;
    }
    // Plain ASCII is in the code page as it stands: laid straight in.
    const bool comma = w_.comma(i);
    const qsizetype n =
        f.width == Field::kAsWide ? text.size() : std::min<qsizetype>(text.size(), f.width);
    QString& t = texts_[i];
    t.resize(n);
    QChar* d = t.data();
    for (qsizetype k = 0; k < n; ++k) {
        char c = text[k];
        if (c == '\r' || c == '\n')
            c = ' ';
        else if (comma && c == ';')
            c = ',';
        d[k] = QLatin1Char(c);
    }
}

void LineWriter::clear(qsizetype i) {
    // An empty field keeps its room.
    if (empty_[i].isEmpty())
        texts_[i].truncate(0);
    else
        texts_[i] = empty_[i];
}

const QString& LineWriter::line() {
    if (!sequential_) {
        w_.start(line_);
        for (qsizetype i = 0; i < texts_.size(); ++i)
            w_.lay(line_, i, texts_[i]);
        w_.end(line_);
        return line_;
    }
    // Each text fits its field (cut or refused when set).
    line_.resize(length_);
    QChar* o = line_.data();
    const RecordLayout& l = w_.layout();
    for (qsizetype i = 0; i < texts_.size(); ++i) {
        const Field& f = l.field(i);
        const QString& t = texts_[i];
        const qsizetype pad = f.width - t.size();
        if (f.align == Align::Right) {
            std::fill_n(o, pad, u' ');
            o += pad;
        }
        std::copy_n(t.constData(), t.size(), o);
        o += t.size();
        if (f.align == Align::Left) {
            std::fill_n(o, pad, u' ');
            o += pad;
        }
    }
    std::fill(o, line_.data() + length_, u' ');
    return line_;
}

} // namespace text
