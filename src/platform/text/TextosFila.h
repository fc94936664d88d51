#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

namespace text {

// A row's texts in one block: their lengths, then the texts in UTF-8. A list
// of a whole census holds one allocation a row instead of a list and a text
// for each of its columns. It reads like a QStringList; writing one column
// lays the whole row again, so rows are best laid at once.
class TextosFila {
public:
    TextosFila() = default;
    TextosFila(const QStringList& textos);
    TextosFila(std::initializer_list<QString> textos);
    static TextosFila de(std::initializer_list<QStringView> textos);

    qsizetype size() const;
    bool isEmpty() const { return datos_.isEmpty(); }
    // An empty text past the end, as QStringList::value.
    QString value(qsizetype i) const;
    QString operator[](qsizetype i) const { return value(i); }
    QString first() const { return value(0); }
    QString last() const { return value(size() - 1); }
    QStringList mid(qsizetype desde, qsizetype n = -1) const;
    QStringList toList() const { return mid(0); }

    // One column written in place; past the end nothing changes.
    void replace(qsizetype i, const QString& texto);
    TextosFila& operator<<(const QString& texto);

    // A column to read or write, as QStringList's operator[].
    class Columna {
    public:
        Columna(TextosFila& fila, qsizetype i) : fila_(fila), i_(i) {}
        Columna& operator=(const QString& texto) {
            fila_.replace(i_, texto);
            return *this;
        }
        operator QString() const { return fila_.value(i_); }
        friend bool operator==(const Columna& a, const QString& b) {
            return a.fila_.value(a.i_) == b;
        }

    private:
        TextosFila& fila_;
        qsizetype i_;
    };
    Columna operator[](qsizetype i) { return {*this, i}; }

    friend bool operator==(const TextosFila& a, const TextosFila& b) {
        return a.datos_ == b.datos_;
    }
    friend bool operator==(const TextosFila& a, const QStringList& b) { return a.toList() == b; }

private:
    QByteArray datos_;
};

} // namespace text
