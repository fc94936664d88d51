#pragma once

#include <QStringView>

// Text comparison as the engine did it: letter case and accents do not count
// (ñ does: it is its own letter, after n), trailing blanks do not count, and
// the order is the Spanish one (blanks and signs, then digits, then letters).
namespace db::collation {

// The sort weight of one character (case and accent folded).
quint32 weight(char32_t c);

// Compare two UTF-8 texts (SQLite hands the collation raw bytes).
int compareUtf8(const char* a, int na, const char* b, int nb);
int compare(QStringView a, QStringView b);
inline bool equal(QStringView a, QStringView b) {
    return compare(a, b) == 0;
}

// The engine's LIKE: "*" any run, "?" one character, "#" one digit, "[a-c]"
// a class, "[!x]" a negated class, "[*]" a literal; compared as above.
bool like(QStringView value, QStringView pattern);

} // namespace db::collation
