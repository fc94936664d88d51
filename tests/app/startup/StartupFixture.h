#pragma once

#include "app/SecuenciaCarga.h"
#include "platform/db/Database.h"
#include "tests/support/TestEnv.h"

#include <QString>
#include <QStringList>

namespace startup_test {

// The main window as the load sequence sees it, recording what it is given.
class MarcoGrabado : public app::MarcoPrincipal {
public:
    QSize screen{800, 600};
    QString resolucion;
    QString fondo;
    QString titulo;

    QSize pantalla() const override { return screen; }
    void ponerResolucion(const QString& text) override { resolucion = text; }
    void ponerFondo(const QString& picturePath) override { fondo = picturePath; }
    void ponerTitulo(const QString& caption) override { titulo = caption; }
};

// A program folder with databases of the shipped layout, built in the test.
class StartupTest : public testenv::ProgramTest {
protected:
    // Creates Datos/<file> with the tables of the catalogue entry `database`.
    db::Database crear(const QString& database, const QString& file);
    // Config.mdb with one row (confano `confano`, or no row when `withRow` is false).
    db::Database crearConfig(const QVariant& confano, bool withRow = true);
    // Puertos, comuzona, Federaciones, Reloj, Informe, Campna and Campre.
    void crearCompartidas();
    // Pal<yy>.mdb.
    db::Database crearTemporada(const QString& yy);
    // The whole shipped installation: configuration (season `confano`), the
    // shared databases and the season databases of `seasons`.
    void instalar(const QVariant& confano, const QStringList& seasons);

    // Sets one column of the configuration row.
    void ponerConfig(const QString& column, const QVariant& value);
    QVariant leerConfig(const QString& column);

    MarcoGrabado marco;
};

} // namespace startup_test
