#include "platform/ui/TextMask.h"

namespace ui {

TextMask::TextMask(const QString& mask, QChar prompt) : mask_(mask), prompt_(prompt) {}

bool TextMask::isDigitPlace(qsizetype pos) const {
    if (pos < 0 || pos >= mask_.size()) {
        return false;
    }
    const QChar m = mask_[pos];
    return m == u'#' || m == u'9' || m == prompt_;
}

qsizetype TextMask::nextPlace(qsizetype from) const {
    for (qsizetype i = std::max<qsizetype>(from, 0); i < mask_.size(); ++i) {
        if (isDigitPlace(i)) {
            return i;
        }
    }
    return -1;
}

QString TextMask::blank() const {
    QString out = mask_;
    for (qsizetype i = 0; i < out.size(); ++i) {
        if (isDigitPlace(i)) {
            out[i] = prompt_;
        }
    }
    return out;
}

QString TextMask::conform(const QString& text) const {
    if (mask_.isEmpty()) {
        return text;
    }
    QString out = blank();
    if (text.size() == mask_.size()) {
        for (qsizetype i = 0; i < out.size(); ++i) {
            if (isDigitPlace(i) && isAsciiDigit(text[i])) {
                out[i] = text[i];
            }
        }
        return out;
    }
    qsizetype place = nextPlace(0);
    for (const QChar c : text) {
        if (place < 0) {
            break;
        }
        if (isAsciiDigit(c)) {
            out[place] = c;
            place = nextPlace(place + 1);
        }
    }
    return out;
}

std::optional<TextMask::Edit> TextMask::type(const QString& text, qsizetype cursor, QChar c) const {
    const qsizetype place = nextPlace(cursor);
    if (!isAsciiDigit(c) || place < 0) {
        return std::nullopt;
    }
    Edit e{conform(text), place + 1};
    e.text[place] = c;
    while (e.cursor < mask_.size() && !isDigitPlace(e.cursor)) {
        ++e.cursor;
    }
    return e;
}

TextMask::Edit TextMask::insert(const QString& text, qsizetype cursor, const QString& typed) const {
    Edit e{conform(text), cursor};
    for (const QChar c : typed) {
        if (const auto next = type(e.text, e.cursor, c)) {
            e = *next;
        }
    }
    return e;
}

TextMask::Edit TextMask::clear(const QString& text, qsizetype from, qsizetype to) const {
    Edit e{conform(text), std::clamp<qsizetype>(from, 0, mask_.size())};
    for (qsizetype i = e.cursor; i < std::min(to, mask_.size()); ++i) {
        if (isDigitPlace(i)) {
            e.text[i] = prompt_;
        }
    }
    return e;
}

TextMask::Edit TextMask::backspace(const QString& text, qsizetype cursor) const {
    for (qsizetype i = std::min(cursor, mask_.size()) - 1; i >= 0; --i) {
        if (isDigitPlace(i)) {
            return clear(text, i, i + 1);
        }
    }
    return Edit{conform(text), cursor};
}

TextMask::Edit TextMask::erase(const QString& text, qsizetype cursor) const {
    const qsizetype place = nextPlace(cursor);
    Edit e = place < 0 ? Edit{conform(text), cursor} : clear(text, place, place + 1);
    e.cursor = cursor;
    return e;
}

} // namespace ui
