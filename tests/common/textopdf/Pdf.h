#pragma once

// Reading back the PDFs of the text listing writer: the pages' shown lines
// and numbers, and qpdf's check of the whole file.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

namespace textopdf_test {

struct Pagina {
    QList<QByteArray> lineas; // the shown strings, without their CR LF
    QByteArray numero;        // the page number at its foot
};

inline QByteArray leer(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return f.readAll();
}

inline QList<Pagina> paginas(const QByteArray& pdf) {
    QList<Pagina> r;
    qsizetype desde = 0;
    for (;;) {
        const qsizetype a = pdf.indexOf("stream\rBT\r", desde);
        if (a < 0) {
            break;
        }
        const qsizetype b = pdf.indexOf("ET\rendstream\r", a);
        if (b < 0) {
            ADD_FAILURE() << "stream without its end at " << a;
            break;
        }
        const QByteArray s = pdf.mid(a, b - a);
        Pagina p;
        for (qsizetype i = s.indexOf("T* ("); i >= 0; i = s.indexOf("T* (", i)) {
            const qsizetype j = s.indexOf("\r\n) Tj\r", i);
            p.lineas << s.mid(i + 4, j - i - 4);
            i = j;
        }
        const qsizetype k = s.indexOf(" 25 Tm\r(");
        p.numero = s.mid(k + 8, s.indexOf(") Tj", k) - k - 8);
        r << p;
        desde = b;
    }
    return r;
}

// qpdf finds the file sound: structure, cross-reference table, streams. Its
// one remark is allowed: the format ends every line, the "stream" keyword's
// too, with a lone carriage return, where readers expect one followed by a
// line feed (they all accept it).
inline void pasaQpdf(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
    if (!p.waitForFinished(120000)) {
        ADD_FAILURE() << "qpdf did not run (scripts/install-deps installs it): "
                      << p.errorString().toStdString();
        return;
    }
    const QString salida = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(p.exitCode() == 0 || p.exitCode() == 3) << path.toStdString() << "\n"
                                                        << salida.toStdString();
    for (const QString& linea : salida.split(u'\n')) {
        if (linea.contains(QStringLiteral("WARNING"))) {
            EXPECT_TRUE(
                linea.contains(QStringLiteral("stream keyword followed by carriage return only")))
                << linea.toStdString();
        }
    }
}

} // namespace textopdf_test
