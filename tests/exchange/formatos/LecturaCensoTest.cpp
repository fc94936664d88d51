#include "exchange/formatos/LecturaCenso.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using formatos::ClaseCenso;

namespace {

// A record of the kind's length: its number, then blanks.
QByteArray registro(ClaseCenso clase, int n) {
    return QByteArray::number(n).leftJustified(formatos::largoRegistro(clase), ' ') + "\r\n";
}

void escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The same bytes written again over `anterior` where it stands in the file.
void cambiar(const QString& ruta, const QByteArray& anterior, const QByteArray& nuevo) {
    ASSERT_EQ(anterior.size(), nuevo.size());
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qsizetype en = f.readAll().indexOf(anterior);
    ASSERT_GE(en, 0);
    f.seek(en);
    f.write(nuevo);
}

} // namespace

// A census file of thousands of records (a few megabytes) gives its caption
// and records and nothing after them, each line read from the file when it
// is asked: a record changed on disk after the reading reads changed, so no
// line was held.
TEST(LecturaCenso, TheLinesAreReadFromTheFileAsTheyAreAskedNeverHeldWhole) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"PALOMAS.TIR"_s);
    struct Caso {
        ClaseCenso clase;
        QByteArray cola; // what follows the last record
    };
    const Caso casos[] = {
        {ClaseCenso::Palomas, "\r\n\r\n"},
        {ClaseCenso::PalomasCsv, "*****\r\n"},
        {ClaseCenso::Socios, ""},
    };
    constexpr int kRegistros = 20000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(formatos::nombreClase(c.clase).toStdString());
        QByteArray bytes = formatos::cabeceraDe(c.clase).toLatin1() + "\r\n";
        for (int i = 1; i <= kRegistros; ++i)
            bytes += registro(c.clase, i);
        escribir(ruta, bytes + c.cola);
        const formatos::LecturaCenso l = formatos::leerCenso(ruta, c.clase);
        ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
        ASSERT_EQ(l.lineas.size(), kRegistros + 1);
        EXPECT_EQ(l.registros(), kRegistros);
        EXPECT_EQ(l.lineas.first(), formatos::cabeceraDe(c.clase));
        EXPECT_EQ(l.lineas[kRegistros / 2].trimmed(), QString::number(kRegistros / 2));

        cambiar(ruta, registro(c.clase, kRegistros), registro(c.clase, 99999));
        EXPECT_EQ(l.lineas[kRegistros].trimmed(), u"99999"_s);
    }
}

// The printout is every line, blank ones among them.
TEST(LecturaCenso, ThePrintoutIsEveryLine) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"censo.txt"_s);
    escribir(ruta, "CENSO NACIONAL\r\n\r\nlinea 3\r\n\r\n");
    const formatos::LecturaCenso l = formatos::leerCenso(ruta, ClaseCenso::CensoImpreso);
    ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
    ASSERT_EQ(l.lineas.size(), 4);
    EXPECT_EQ(l.lineas[2], u"linea 3"_s);
    EXPECT_EQ(l.lineas[3], QString());
}
