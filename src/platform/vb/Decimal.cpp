#include "platform/vb/Decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vb::detail {

namespace {

constexpr int kPrecision = 15;

__extension__ typedef unsigned __int128 Wide; // 128-bit products, a compiler extension

// The 15 significant digits of the common values (1E-7 up to 2^52) from the
// double's exact binary value in 128-bit integers: the same digits the text
// conversion gives (the nearest, a half to the even one), at a fraction of
// its cost. False for the values it leaves to the text conversion.
bool scientificExact(double v, char (&digits)[kPrecision], int& exponent) {
    if (!(v >= 1e-7 && v < 4503599627370496.0))
        return false;
    int binary = 0;
    const double fraction = std::frexp(v, &binary); // v = fraction * 2^binary
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - binary; // v = mantissa / 2^shift, shift in 1..77
    static constexpr std::uint64_t kPow19 = 10000000000000000000ull;
    static const Wide pow10[] = {1ull,
                                 10ull,
                                 100ull,
                                 1000ull,
                                 10000ull,
                                 100000ull,
                                 1000000ull,
                                 10000000ull,
                                 100000000ull,
                                 1000000000ull,
                                 10000000000ull,
                                 100000000000ull,
                                 1000000000000ull,
                                 10000000000000ull,
                                 100000000000000ull,
                                 1000000000000000ull,
                                 10000000000000000ull,
                                 100000000000000000ull,
                                 1000000000000000000ull,
                                 kPow19,
                                 Wide(kPow19) * 10,
                                 Wide(kPow19) * 100,
                                 Wide(kPow19) * 1000};
    // floor(log10(2^(binary - 1))): the decimal exponent or one below it.
    int e = ((binary - 1) * 78913) >> 18;
    for (int tries = 0; tries < 3; ++tries) {
        const int scale = kPrecision - 1 - e;
        if (scale < 0 || scale > 22)
            return false;
        const Wide scaled = Wide(mantissa) * pow10[scale]; // v * 10^scale * 2^shift
        const Wide whole = scaled >> shift;
        if (whole < pow10[kPrecision - 1]) {
            --e;
            continue;
        }
        if (whole >= pow10[kPrecision]) {
            ++e;
            continue;
        }
        const Wide rest = scaled - (whole << shift);
        const Wide half = Wide(1) << (shift - 1);
        auto n = static_cast<std::uint64_t>(whole);
        if (rest > half || (rest == half && (n & 1)))
            ++n;
        if (n == static_cast<std::uint64_t>(pow10[kPrecision])) { // 9.99...95 up to 10
            n /= 10;
            ++e;
        }
        for (int i = kPrecision - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        exponent = e;
        return true;
    }
    return false;
}

// The 15 significant digits and the exponent of a positive finite value,
// written into digits (no heap: every formatted number comes through here).
void scientific(double absValue, char (&digits)[kPrecision], int& exponent) {
    if (scientificExact(absValue, digits, exponent))
        return;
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
