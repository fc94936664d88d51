#pragma once

// What the floors of the passes that look a file's rings up in the census
// share: the census holds a ring as a file writes it or with the zeros
// before its number that an older import kept, and the census rule finds it
// either way, one index lookup a ring over all its forms.

#include "bench/harness/Harness.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace formascenso {

// The census forms of a ring: as written and, for a number that does not
// begin with a zero, with the zeros the file rule may have put before it (up
// to eight digits).
inline QStringList formas(const QString& anilla) {
    QStringList f{anilla};
    const QString numero = anilla.mid(3);
    if (anilla.size() < 4 || anilla[2] != u'-' || numero[0] == u'0' ||
        !std::all_of(numero.begin(), numero.end(), [](QChar ch) { return ch.isDigit(); }))
        return f;
    for (qsizetype ceros = 1; numero.size() + ceros <= 8; ++ceros)
        f << anilla.left(3) + QString(ceros, u'0') + numero;
    return f;
}

// Whether the census holds a ring in one of its forms: one prepared
// statement for each count of forms, on the floor's connection.
class EnCenso {
public:
    explicit EnCenso(benchkit::Plain& p) : p_(p) {}
    ~EnCenso() {
        for (sqlite3_stmt* s : porCuenta_)
            sqlite3_finalize(s);
    }
    EnCenso(const EnCenso&) = delete;
    EnCenso& operator=(const EnCenso&) = delete;

    bool operator()(const QString& anilla) {
        const QStringList f = formas(anilla);
        while (porCuenta_.size() < std::size_t(f.size())) {
            const QByteArray sql = "SELECT 1 FROM paloma WHERE panilla IN (?" +
                                   QByteArray(", ?").repeated(qsizetype(porCuenta_.size())) + ")";
            porCuenta_.push_back(p_.prepare(sql.constData()));
        }
        sqlite3_stmt* s = porCuenta_[std::size_t(f.size()) - 1];
        for (qsizetype i = 0; i < f.size(); ++i)
            benchkit::bindText(s, int(i + 1), f[i]);
        const bool hay = benchkit::step(s) == SQLITE_ROW;
        sqlite3_reset(s);
        return hay;
    }

private:
    benchkit::Plain& p_;
    std::vector<sqlite3_stmt*> porCuenta_;
};

} // namespace formascenso
