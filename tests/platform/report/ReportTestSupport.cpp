#include "tests/platform/report/ReportTestSupport.h"

#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace reporttest {

report::MemoryDataSource stagingTables() {
    report::MemoryDataSource data;
    // The report staging database and the national and regional championships'
    // staging tables (crclub of Campre.mdb is the club revision's).
    for (const QString& schema : {u"Informe.json"_s, u"Campna.json"_s, u"Campre.json"_s}) {
        QFile file(testenv::sourceDir() + u"/resources/schema/"_s + schema);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no schema " << schema.toStdString();
            return data;
        }
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        for (const QJsonValue& t : root.value(u"tables"_s).toArray()) {
            const QString name = t.toObject().value(u"name"_s).toString();
            if ((schema == u"Campna.json"_s && name != u"camptonac"_s) ||
                (schema == u"Campre.json"_s && name != u"camptos"_s && name != u"crclub"_s)) {
                continue;
            }
            QStringList columns;
            for (const QJsonValue& c : t.toObject().value(u"columns"_s).toArray()) {
                columns << c.toObject().value(u"name"_s).toString();
            }
            data.addTable(name, columns);
        }
    }
    return data;
}

void writeFile(const QString& folder, const QString& relativePath, const QByteArray& content) {
    const QString path = folder + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

void installTemplates(const QString& programFolder) {
    const QString from = testenv::sourceDir() + u"/resources/reportes"_s;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        writeFile(programFolder + u"/reportes"_s, QDir(from).relativeFilePath(path),
                  file.readAll());
    }
}

report::Request request(const QString& programFolder, const QString& reportFile) {
    report::Request r;
    r.programFolder = programFolder;
    r.region = u"Zir"_s;
    r.reportFile = reportFile;
    r.dataFile = programFolder + u"/datos/informe.mdb"_s;
    r.windowTitle = u"Informe generado: - "_s;
    r.generatedAt = QDateTime(QDate(2026, 5, 10), QTime(10, 0, 0));
    return r;
}

QVariantMap clasifgRow(int n) {
    const QString number = QString::number(n);
    return {
        {u"fede"_s, u"Federación Colombófila de Zirconia"_s},
        {u"conc"_s, u"ALMADÉN"_s},
        {u"tipo"_s, u"VELOCIDAD"_s},
        {u"fecha"_s, u"09/05/2026"_s},
        {u"modalidad"_s, u"Velocidad   "_s},
        {u"cercano"_s, u"312.455"_s},
        {u"clubpar"_s, u"4"_s},
        {u"Pal"_s, u"812"_s},
        {u"socp"_s, u"57"_s},
        {u"ciento"_s, u"25"_s},
        {u"codigo"_s, u"SOC0012"_s},
        {u"hsuelta"_s, u"08:30"_s},
        {u"ordenada"_s, u"4287650"_s},
        {u"abcisa"_s, u"356120"_s},
        {u"huso"_s, u"30"_s},
        {u"ciento1"_s, u"203"_s},
        {u"tclasi"_s, u"S"_s},
        {u"titulo"_s, u"ALMADÉN   SOC0012   09/05/2026"_s},
        {u"anilla"_s, QString(u"25-"_s + QString::number(1000000 + n * 37))},
        {u"pais"_s, u"ES"_s},
        {u"orsoc"_s, QString(QString::number((n - 1) % 3 + 1) + u"/3"_s)},
        {u"d"_s, QString()},
        {u"socio"_s, QString(u"Socio número "_s + number)},
        {u"club"_s, QString(n % 2 ? u"C.D. La Paloma Mensajera"_s : u"Club Colombófilo Alcudia"_s)},
        {u"comprob"_s, QString(u"11:"_s + QString::number(10 + n % 50) + u":05"_s)},
        {u"dia"_s, u"1"_s},
        {u"distancia"_s, u"315.210"_s},
        {u"velocidad"_s, QString(QString::number(1500 - n) + u",125"_s)},
        {u"puntosv"_s, QString::number(qMax(0, 100 - n))},
        {u"coef"_s, u"0,5"_s},
        {u"s"_s, QString(n % 3 == 1 ? u"S"_s : QString())},
        {u"s1"_s, QString()},
        {u"nasofe"_s, u"S"_s},
        {u"nclub"_s, QString()},
        {u"pcoef"_s, u"P"_s},
    };
}

QVariantMap censoRow(int n, int total) {
    return {
        {u"club"_s, u"C.D. La Paloma Mensajera"_s},
        {u"lsocio1"_s, u"ZI-004512"_s},
        {u"nsocio1"_s, u"Martín Ruiz, Ana"_s},
        {u"lsocio2"_s, u"ZI-004513"_s},
        {u"nsocio2"_s, u"Martín Ruiz, Pedro"_s},
        {u"provincia"_s, u"Ciudad Real"_s},
        {u"DNI1"_s, u"12345678Z"_s},
        {u"DNI2"_s, u"87654321X"_s},
        {u"calle"_s, u" Mayor 5"_s},
        {u"poblacion"_s, u"Almadén"_s},
        {u"pais"_s, u"ES"_s},
        {u"color"_s, QString(n % 2 ? u"AZUL"_s : u"ROJA"_s)},
        {u"sexo"_s, QString(n % 2 ? u"M"_s : u"H"_s)},
        {u"numero"_s, QString(QString::number(2000 + n))},
        {u"año"_s, u"25"_s},
        {u"añoc"_s, u"2025"_s},
        {u"ordenp"_s, n},
        {u"fecha"_s, u"En Almadén a 31 de Diciembre de 2025"_s},
        {u"total"_s, total},
        {u"pag"_s, qMin(7, (n - 1) / 64 + 1)},
    };
}

} // namespace reporttest
