#pragma once

#include <QSet>
#include <QString>

namespace text {

// One text for each of the few values a column takes (a colour, a sex),
// however many rows show it.
class TextosComunes {
public:
    const QString& operator()(const QString& texto) { return *textos_.insert(texto); }

private:
    QSet<QString> textos_;
};

} // namespace text
