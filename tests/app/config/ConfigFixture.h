#pragma once

#include "platform/db/Database.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QString>
#include <QVariant>
#include <QWidget>

namespace config_test {

// A program folder whose Datos holds the databases the settings windows edit,
// built from the shipped layout: Config.mdb with one configuration row, the
// season database Pal26.mdb, Puertos.mdb and Federaciones.mdb, open in the
// program state as the start-up leaves them.
class ConfigTest : public testenv::ProgramTest {
protected:
    ConfigTest();

    // Creates Datos/<file> with the tables of the catalogue entry `database`.
    db::Database crear(const QString& database, const QString& file);
    // An empty file standing for a season database.
    void crearTemporada(const QString& file);

    // One column of the configuration row, written and read straight in the file.
    void ponerConfig(const QString& column, const QVariant& value);
    QVariant leerConfig(const QString& column);
    // The first row of a table of the season database (no value when it has none).
    QVariant leerPal(const QString& table, const QString& column);
    int filasPal(const QString& table);
    // Reopens rsConfig as the start-up does.
    void reabrirConfig();

    // Shows a window, makes it active and lets its first events run.
    static void mostrar(QWidget* w);
    static void asentar();
    static QWidget* foco() { return QApplication::focusWidget(); }
    // Types over the whole text of the focused control.
    static void teclear(const QString& texto);
    static void tecla(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
    // Types and leaves with Enter.
    static void entrada(const QString& texto);
    static void pulsar(QWidget* boton);
    static void enfocar(QWidget* w);
};

} // namespace config_test
