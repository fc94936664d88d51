#pragma once

#include "app/schema/Catalogue.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/report/Presenter.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

// The report staging database: Informe.mdb with every table of its
// catalogue, empty, created at `archivo` and handed back open.
inline db::Database crearInforme(const QString& archivo) {
    schema::Catalogue cat;
    QString error;
    if (!schema::loadCatalogue(schema::catalogueFolder(testenv::sourceDir()) +
                                   QStringLiteral("/Informe.json"),
                               cat, error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    db::Database informe = db::Database::create(archivo);
    EXPECT_TRUE(schema::createTables(informe, cat, error)) << error.toStdString();
    return informe;
}

// The repository's report templates in the program folder's reportes/, as
// the build stages them: those named (paths below reportes/, such as
// "Comun/Listadodesig.rpt"), or every one.
inline void copiarPlantillas(const QString& programa, const QStringList& plantillas = {}) {
    const QString origen = testenv::sourceDir() + QStringLiteral("/resources/reportes");
    QStringList rutas = plantillas;
    if (rutas.isEmpty()) {
        for (QDirIterator it(origen, {QStringLiteral("*.rpt")}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            rutas << QDir(origen).relativeFilePath(it.next());
        }
    }
    for (const QString& r : rutas) {
        const QString destino = programa + QStringLiteral("/reportes/") + r;
        QDir().mkpath(QFileInfo(destino).path());
        QFile::copy(origen + u'/' + r, destino);
    }
}

// Informe.mdb in the data folder and every template: what a print needs.
inline void prepararInforme(const QString& programa, const QString& datos) {
    crearInforme(datos + QStringLiteral("Informe.mdb"));
    copiarPlantillas(programa);
}

// A presenter that keeps each report sent to the preview, for a test to read.
class InformesVistos final : public report::Presenter {
public:
    void preview(const report::Document& d) override { vistos.append(d); }
    void print(const report::Document&) override {}
    QList<report::Document> vistos;
};

// One column of a staging table in stored order, "<null>" for a Null.
inline QStringList columnaInforme(db::Database& informe, const QString& tabla,
                                  const QString& columna) {
    QStringList r;
    for (db::Recordset rs = informe.openRecordset(QStringLiteral("select * from ") + tabla);
         !rs.eof(); rs.moveNext()) {
        r << (rs.value(columna).isNull() ? QStringLiteral("<null>") : rs.value(columna).toString());
    }
    return r;
}
