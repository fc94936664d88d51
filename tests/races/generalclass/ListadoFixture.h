#pragma once

#include "app/schema/Catalogue.h"
#include "races/generalclass/ListarClasificacion.h"
#include "tests/races/flight/CarreraFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// The report staging database Informe.mdb and the repository's templates in
// the test's program folder, as the build stages them.
inline void prepararInforme(const QString& programa, const QString& datos) {
    schema::Catalogue cat;
    QString error;
    ASSERT_TRUE(schema::loadCatalogue(schema::catalogueFolder(testenv::sourceDir()) +
                                          QStringLiteral("/Informe.json"),
                                      cat, error));
    db::Database informe = db::Database::create(datos + QStringLiteral("Informe.mdb"));
    ASSERT_TRUE(schema::createTables(informe, cat, error)) << error.toStdString();
    const QString origen = testenv::sourceDir() + QStringLiteral("/resources/reportes");
    for (QDirIterator it(origen, {QStringLiteral("*.rpt")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString f = it.next();
        const QString destino =
            programa + QStringLiteral("/reportes/") + QDir(origen).relativeFilePath(f);
        QDir().mkpath(QFileInfo(destino).path());
        QFile::copy(f, destino);
    }
}

// Race C1 with members, clubs and clocked rows for the classification listings.
class ListadoTest : public CarreraTest {
protected:
    void socio(const QString& licencia, const QString& nombre, const QVariantMap& mas = {}) {
        QVariantMap v = mas;
        v.insert(QStringLiteral("slicencia"), licencia);
        v.insert(QStringLiteral("snombre"), nombre);
        insertar(QStringLiteral("socios"), v);
    }
    void club(const QString& codigo, const QString& nombre, const QString& zona) {
        insertar(QStringLiteral("club"), {{QStringLiteral("ccodigo"), codigo},
                                          {QStringLiteral("cnombrea"), nombre},
                                          {QStringLiteral("czona"), zona}});
    }
    // A clocked row of C1: ring, member, club, speed, arrival and more columns.
    void llegada(const QString& anilla, const QString& socio, double velocidad,
                 const QVariantMap& mas = {}) {
        QVariantMap v = mas;
        v.insert(QStringLiteral("anilla"), anilla);
        v.insert(QStringLiteral("socio"), socio);
        v.insert(QStringLiteral("velocidad"), velocidad);
        if (!v.contains(QStringLiteral("club"))) {
            v.insert(QStringLiteral("club"), QStringLiteral("0001"));
        }
        if (!v.contains(QStringLiteral("comprobacion"))) {
            v.insert(QStringLiteral("comprobacion"), QStringLiteral("10:00:00"));
        }
        if (!v.contains(QStringLiteral("distancia"))) {
            v.insert(QStringLiteral("distancia"), 250000);
        }
        fila(v);
    }
    clasifgeneral::EntradaListado entrada(const QString& clase, double palomas, double ciento,
                                          int ano = 2018) {
        clasifgeneral::EntradaListado e;
        e.clase = clase;
        e.wnasofe = clase;
        e.wpalomas = palomas;
        e.wciento = ciento;
        e.ano = ano;
        e.zczs = QStringLiteral("N");
        return e;
    }
    clasifgeneral::Listado listar(const clasifgeneral::EntradaListado& e) {
        return clasifgeneral::listarClasificacion(
            e, clasifgeneral::leerCarrera(pal(), QStringLiteral("C1")));
    }
    // The column `col` of every listed row.
    static QStringList columna(const clasifgeneral::Listado& l, int col) {
        QStringList c;
        for (const auto& f : l.filas) {
            c << f.columnas.value(col);
        }
        return c;
    }
};
