#pragma once

// The warnings of the faulty lines (or records) of a file read in, for the
// one notice that follows its import. The first ones are kept word for word
// and the rest only counted: a file whose every line is faulty neither fills
// the memory with its warnings nor makes a notice nobody could read.

#include <QString>
#include <QStringList>

namespace text {

class AvisosLineas {
public:
    // How many a notice names before it counts the rest.
    static constexpr qsizetype kNombrados = 100;

    AvisosLineas& operator<<(const QString& aviso) {
        append(aviso);
        return *this;
    }
    void append(const QString& aviso);
    void clear();

    // Every warning added, named or only counted.
    qsizetype size() const { return total_; }
    bool isEmpty() const { return total_ == 0; }
    // The named ones, in the order they came.
    const QStringList& nombrados() const { return nombrados_; }
    const QString& operator[](qsizetype i) const { return nombrados_[i]; }
    QString value(qsizetype i) const { return nombrados_.value(i); }

    // The named ones, then, when some were only counted, "... y 12.345 avisos más".
    QStringList lineas() const;
    QString join(QChar separador) const { return lineas().join(separador); }
    QString join(const QString& separador) const { return lineas().join(separador); }

    bool operator==(const AvisosLineas&) const = default;
    bool operator==(const QStringList& otras) const { return lineas() == otras; }

private:
    QStringList nombrados_;
    qsizetype total_ = 0;
};

} // namespace text
