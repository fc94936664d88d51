#include "tests/app/config/ConfigFixture.h"

#include "app/schema/Catalogue.h"
#include "core/ProgramState.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace config_test {

ConfigTest::ConfigTest() {
    ProgramState& st = state();
    st.TipoInstalacion = core::Instalacion::Club;
    st.dbConfig = crear(u"Config"_s, u"Config.mdb"_s);
    st.dbConfig.execute(
        u"insert into config (confano, confnosist, comunidad, tcampto) values (?, ?, ?, ?)"_s,
        {u"2026"_s, u"CLUB"_s, u"Kordia"_s, u"Peninsular"_s});
    reabrirConfig();
    st.dbPal = crear(u"Pal"_s, u"Pal26.mdb"_s);
    st.dbPuertos = crear(u"Puertos"_s, u"Puertos.mdb"_s);
    st.dbFederaciones = crear(u"Federaciones"_s, u"Federaciones.mdb"_s);
    st.AnoTrabajo = u"26"_s;
    st.AnoActual = u"26"_s;
    st.CodRegion = u"Kor"_s;
}

db::Database ConfigTest::crear(const QString& database, const QString& file) {
    schema::Catalogue c;
    QString error;
    const QString path =
        schema::catalogueFolder(testenv::sourceDir()) + u'/' + database + u".json"_s;
    EXPECT_TRUE(schema::loadCatalogue(path, c, error)) << error.toStdString();
    db::Database d = db::Database::create(datos() + file);
    EXPECT_TRUE(schema::createTables(d, c, error)) << error.toStdString();
    return d;
}

void ConfigTest::crearTemporada(const QString& file) {
    QFile f(datos() + file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

void ConfigTest::ponerConfig(const QString& column, const QVariant& value) {
    state().dbConfig.execute(u"update config set ["_s + column + u"] = ?"_s, {value});
    reabrirConfig();
}

QVariant ConfigTest::leerConfig(const QString& column) {
    db::Recordset rs = state().dbConfig.openRecordset(u"select * from config"_s);
    return rs.eof() ? QVariant() : rs.value(column);
}

QVariant ConfigTest::leerPal(const QString& table, const QString& column) {
    db::Recordset rs = state().dbPal.openRecordset(u"select * from "_s + table);
    return rs.eof() ? QVariant() : rs.value(column);
}

int ConfigTest::filasPal(const QString& table) {
    db::Recordset rs = state().dbPal.openRecordset(u"select * from "_s + table);
    return int(rs.recordCount());
}

void ConfigTest::reabrirConfig() {
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config order by confano"_s);
}

void ConfigTest::mostrar(QWidget* w) {
    w->show();
    QApplication::setActiveWindow(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    asentar();
}

void ConfigTest::asentar() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

void ConfigTest::teclear(const QString& texto) {
    QWidget* w = foco();
    ASSERT_NE(w, nullptr);
    QLineEdit* caja = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        caja = combo->lineEdit();
    }
    if (caja) {
        caja->selectAll();
        caja->del();
    }
    QTest::keyClicks(w, texto);
}

void ConfigTest::tecla(Qt::Key k, Qt::KeyboardModifiers mods) {
    QWidget* w = foco();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, k, mods);
    asentar();
}

void ConfigTest::entrada(const QString& texto) {
    teclear(texto);
    tecla(Qt::Key_Return);
}

void ConfigTest::pulsar(QWidget* boton) {
    QTest::mouseClick(boton, Qt::LeftButton);
    asentar();
}

void ConfigTest::enfocar(QWidget* w) {
    w->setFocus(Qt::TabFocusReason);
    asentar();
}

} // namespace config_test
