#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Text comparison as the engine did it: letter case does not count (for
// accented letters and ñ either), accents do ("acción" is not "accion"), and
// trailing blanks do not count. The order is the Spanish one: blanks and
// signs, then digits, then letters with ñ its own letter after n; an accented
// letter sorts with its plain one ("Álamo" after "alamo", before "alba").
namespace db::collation {

// The sort weight of one character (case and accent folded), and its accent
// mark (0 for none), which decides only between texts of equal weights.
quint32 weight(char32_t c);
quint32 accent(char32_t c);

// Compare two UTF-8 texts (SQLite hands the collation raw bytes).
int compareUtf8(const char* a, int na, const char* b, int nb);
int compare(QStringView a, QStringView b);
inline bool equal(QStringView a, QStringView b) {
    return compare(a, b) == 0;
}

// A key for hashing: two texts have the same key exactly when they compare
// equal (the same weights and accents, trailing blanks aside).
QByteArray key(QStringView text);

// The engine's LIKE: "*" any run, "?" one character, "#" one digit, "[a-c]"
// a class, "[!x]" a negated class, "[*]" a literal; compared as above.
bool like(QStringView value, QStringView pattern);

// A typed text as a pattern that matches only itself: "*", "?", "#" and "["
// become classes of one letter.
QString likeLiteral(QStringView text);
// The pattern of a search for texts that start with `text`.
QString likeStartsWith(QStringView text);

} // namespace db::collation
