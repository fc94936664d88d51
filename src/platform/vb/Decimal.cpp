#include "platform/vb/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vb::detail {

namespace {

constexpr int kPrecision = 15;

// The 15 significant digits and the exponent of a positive finite value.
void scientific(double absValue, std::string& digits, int& exponent) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, absValue, std::chars_format::scientific,
                             kPrecision - 1);
    std::string text(buf, res.ptr);
    // d.dddddddddddddde+XX
    digits.clear();
    digits += text[0];
    const auto e = text.find('e');
    digits.append(text, 2, e - 2);
    exponent = std::atoi(text.c_str() + e + 1);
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
    std::string digits;
    int exponent = 0;
    scientific(absValue, digits, exponent);
    const int keep = exponent + 1 + decimals; // digits left of the cut
    std::string kept;
    if (keep >= kPrecision) {
        kept = digits + std::string(static_cast<std::size_t>(keep - kPrecision), '0');
    } else if (keep >= 0) {
        kept = digits.substr(0, static_cast<std::size_t>(keep));
        const char next = digits[static_cast<std::size_t>(keep)];
        bool restNonZero = false;
        for (std::size_t i = static_cast<std::size_t>(keep) + 1; i < digits.size(); ++i)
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

double fromDigits(const std::string& digits, int exponent10) {
    std::string text = digits + "e" + std::to_string(exponent10);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace vb::detail
