#include "tests/app/startup/StartupFixture.h"

#include "app/schema/Catalogue.h"

using namespace Qt::StringLiterals;

namespace startup_test {

db::Database StartupTest::crear(const QString& database, const QString& file) {
    schema::Catalogue catalogue;
    QString error;
    const QString json =
        schema::catalogueFolder(testenv::sourceDir()) + u'/' + database + u".json"_s;
    if (!schema::loadCatalogue(json, catalogue, error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    db::Database db = db::Database::create(datos() + file);
    if (!schema::createTables(db, catalogue, error)) {
        ADD_FAILURE() << error.toStdString();
    }
    return db;
}

db::Database StartupTest::crearConfig(const QVariant& confano, bool withRow) {
    db::Database db = crear(u"Config"_s, u"Config.mdb"_s);
    if (withRow) {
        db.execute(u"INSERT INTO config (confano, confnosist, comunidad, tcampto, confclave, "
                   u"confutm) VALUES (?, ?, ?, ?, ?, ?)"_s,
                   {confano, u"Club Uno"_s, u"Kordia"_s, u"Peninsular"_s, QString(), true});
    }
    return db;
}

void StartupTest::crearCompartidas() {
    crear(u"Puertos"_s, u"Puertos.mdb"_s);
    crear(u"comuzona"_s, u"comuzona.mdb"_s);
    crear(u"Federaciones"_s, u"Federaciones.mdb"_s);
    crear(u"Reloj"_s, u"Reloj.mdb"_s);
    crear(u"Informe"_s, u"Informe.mdb"_s);
    crear(u"Campna"_s, u"Campna.mdb"_s);
    crear(u"Campre"_s, u"Campre.mdb"_s);
    crear(u"LicFed"_s, u"LicFed.mdb"_s);
    crear(u"Etiquetas"_s, u"Etiquetas.mdb"_s);
}

db::Database StartupTest::crearTemporada(const QString& yy) {
    return crear(u"Pal"_s, u"Pal"_s + yy + u".mdb"_s);
}

void StartupTest::instalar(const QVariant& confano, const QStringList& seasons) {
    crearConfig(confano);
    crearCompartidas();
    for (const QString& yy : seasons) {
        crearTemporada(yy);
    }
}

void StartupTest::ponerConfig(const QString& column, const QVariant& value) {
    db::Database db = db::Database::open(datos() + u"Config.mdb"_s);
    db.execute(u"UPDATE config SET ["_s + column + u"] = ?"_s, {value});
}

QVariant StartupTest::leerConfig(const QString& column) {
    db::Database db = db::Database::open(datos() + u"Config.mdb"_s);
    db::Recordset rs = db.openRecordset(u"select * from config order by confano"_s);
    return rs.eof() ? QVariant() : rs.value(column);
}

} // namespace startup_test
