#include "platform/vb/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace vb::detail {

namespace {

constexpr int kPrecision = 15;

// The 15 significant digits and the exponent of a positive finite value,
// written into digits (no heap: every formatted number comes through here).
void scientific(double absValue, char (&digits)[kPrecision], int& exponent) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific,
                                   kPrecision - 1);
    // d.dddddddddddddde+XX
    digits[0] = buf[0];
    std::memcpy(digits + 1, buf + 2, kPrecision - 1);
    const char* e = buf + 2 + (kPrecision - 1) + 1; // past the 'e'
    const bool negative = *e == '-';
    int x = 0;
    for (const char* p = e + 1; p < res.ptr; ++p)
        x = x * 10 + (*p - '0');
    exponent = negative ? -x : x;
}

void scientific(double absValue, std::string& digits, int& exponent) {
    char d[kPrecision];
    scientific(absValue, d, exponent);
    digits.assign(d, kPrecision);
}

void increment(std::string& digits) {
    for (auto i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

} // namespace

Significant significant(double absValue) {
    Significant s;
    if (absValue == 0 || !std::isfinite(absValue)) {
        s.digits = "0";
        return s;
    }
    scientific(absValue, s.digits, s.exponent);
    while (s.digits.size() > 1 && s.digits.back() == '0')
        s.digits.pop_back();
    return s;
}

std::string fixedDigits(double absValue, int decimals, bool halfEven) {
    const std::size_t minSize = static_cast<std::size_t>(decimals) + 1;
    if (absValue == 0 || !std::isfinite(absValue))
        return std::string(minSize, '0');
    char digits[kPrecision];
    int exponent = 0;
    scientific(absValue, digits, exponent);
    const int keep = exponent + 1 + decimals; // digits left of the cut
    std::string kept;
    if (keep >= kPrecision) {
        kept.reserve(static_cast<std::size_t>(keep));
        kept.assign(digits, kPrecision);
        kept.append(static_cast<std::size_t>(keep - kPrecision), '0');
    } else if (keep >= 0) {
        kept.assign(digits, static_cast<std::size_t>(keep));
        const char next = digits[keep];
        bool restNonZero = false;
        for (int i = keep + 1; i < kPrecision; ++i)
            restNonZero = restNonZero || digits[i] != '0';
        const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 == 1;
        const bool up = next > '5' || (next == '5' && (restNonZero || !halfEven || lastOdd));
        if (kept.empty())
            kept = "0";
        if (up)
            increment(kept);
    }
    auto firstNonZero = kept.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        kept.clear();
    else
        kept.erase(0, firstNonZero);
    if (kept.size() < minSize)
        kept.insert(0, minSize - kept.size(), '0');
    return kept;
}

bool roundDecimals(double absValue, int decimals, bool halfEven, double& rounded) {
    if (absValue == 0 || !std::isfinite(absValue))
        return false;
    char digits[kPrecision];
    int exponent = 0;
    scientific(absValue, digits, exponent);
    const int keep = exponent + 1 + decimals; // digits left of the cut
    if (keep >= kPrecision)
        return false;
    if (keep < 0) {
        rounded = 0;
        return true;
    }
    // The kept digits after a leading '0' that takes a carry ("999" -> "1000").
    char text[kPrecision + 1 + 16];
    text[0] = '0';
    std::memcpy(text + 1, digits, static_cast<std::size_t>(keep));
    const char next = digits[keep];
    bool restNonZero = false;
    for (int i = keep + 1; i < kPrecision; ++i)
        restNonZero = restNonZero || digits[i] != '0';
    const bool lastOdd = keep > 0 && (digits[keep - 1] - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (restNonZero || !halfEven || lastOdd))) {
        int i = keep;
        while (text[i] == '9')
            text[i--] = '0';
        ++text[i];
    }
    char* end = text + 1 + keep;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, -decimals).ptr;
    rounded = 0;
    std::from_chars(text, end, rounded);
    return true;
}

double fromDigits(const std::string& digits, int exponent10) {
    std::string text = digits + "e" + std::to_string(exponent10);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace vb::detail
