/*
 * Prepares the program state and databases for tests of that tab and opens the window on them.
 * SetUp fills the state, abrir builds the window over Datos and selects the tab, and lista returns
 * the rows then shown. Datos answers the window's questions with fixed values and records what the
 * window sends back, for the test to inspect.
 */
#pragma once

// The Topigeon tab of member 100's clock window (clock licence 123, club 0001
// with Topigeon number 77) over race R1, released on 13/10/21 at 07:00
// (sunrise 07:00, sunset 21:00, two days) at 300000 metres; working season
// 2021, the service's account "pepe" with its key.

#include "app/schema/Catalogue.h"
#include "clocks/window/LReloja1.h"
#include "core/InstallSettings.h"
#include "platform/serial/PortProbe.h"
#include "platform/ui/ListView.h"
#include "platform/vendor/Benzing.h"
#include "races/entry/EnlaceReloj.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QTreeWidgetItem>

namespace pruebas_topigeon {

using namespace Qt::StringLiterals;

class Datos final : public entrada::EnlaceReloj {
public:
    entrada::CajasReloj cajasReloj() const override {
        entrada::CajasReloj c;
        c.Text1 = u"R1"_s;
        c.Text3 = u"100"_s;
        c.Text2_1 = u"07:00"_s;
        c.Text2_5 = u"2"_s;
        c.Text2_6 = u"07:00"_s;
        c.Text2_7 = u"21:00"_s;
        c.Text2_8 = u"13/10/21"_s;
        c.Text19 = u"300000"_s;
        c.Text8 = u"Social"_s;
        c.Text5 = u"0001"_s;
        c.Text20 = u"123"_s;
        c.modo = modo;
        return c;
    }
    // Race, release date, club, member and distance repeat those of cajasReloj, with the distance
    // as a number instead of text; change both together or the window gets two different stories.
    entrada::MarcoSocio marcoSocio() const override {
        entrada::MarcoSocio m;
        m.codigo = u"R1"_s;
        m.fsuelta = u"13/10/21"_s;
        m.enceste = u"12/10/21"_s;
        m.clase = u"Social"_s;
        m.club = u"0001"_s;
        m.socio = u"100"_s;
        m.distancia = 300000;
        m.comunidad = u"Otra"_s;
        return m;
    }
    void ponerPalenv(const QString& p) override { palenv = p; }
    void palsoc() override { ++palsocs; }
    void habilitarTrasLectura() override {}

    entrada::Modo modo = entrada::Modo::Comprobar;
    // Starts as a text of its own so that a test can tell an empty text put by ponerPalenv from no
    // call at all.
    QString palenv = u"sin tocar"_s;
    int palsocs = 0;
};

class SinPuertos final : public serial::PortProbe {
public:
    // False for every port number, so the result does not depend on the machine running the tests.
    bool isPresent(int) const override { return false; }
};

// The checks are EXPECT because a fatal ASSERT returns without a value and does not compile in a
// function that returns one. A catalogue that fails to load therefore marks the test as failed,
// but the database is still created and returned.
inline db::Database crearBase(const QString& ruta, const QString& catalogo) {
    schema::Catalogue cat;
    QString error;
    EXPECT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/"_s + catalogo, cat, error))
        << error.toStdString();
    db::Database d = db::Database::create(ruta);
    EXPECT_TRUE(schema::createTables(d, cat, error)) << error.toStdString();
    return d;
}

class PestanaTopigeon : public testenv::ProgramTest {
protected:
    void SetUp() override {
        // Comes first: dbPal, which takes the club row below, is not created in this method.
        abrirTemporada(state(), datos());
        state().dbReloj = crearBase(datos() + u"Reloj.mdb"_s, u"Reloj.json"_s);
        state().dbPuertos = crearBase(datos() + u"Puertos.mdb"_s, u"Puertos.json"_s);
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(u"create table config (confano text(4), comunidad text(30))"_s);
        state().dbConfig.execute(u"insert into config values ('2021', 'Otra')"_s);
        // Opened after the insert, so that the recordset is made over a table that already has its
        // row.
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, nclubtop) values ('0001', 'LA PALOMA', '77')"_s);
        ProgramState::LecturaReloj& r = state().reloj;
        r.LicenciaReloj = u"100"_s;
        r.ConcursoReloj = u"R1"_s;
        r.ClubReloj = u"0001"_s;
        r.FechaConcursoReloj = u"13/10/21"_s;
        state().SocioActual = u"100"_s;
        state().UsuarioWeb = u"pepe"_s;
        state().ClaveWeb = u"C0FFEE0123456789"_s;
    }
    void TearDown() override {
        // The window goes before the two checks, so that whatever its closing does is covered by
        // them.
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    // The reference returned is good until the next call of abrir or TearDown, since both destroy
    // the window. The mode is stored before the window is built, so that its first question to
    // datos_ already gets it.
    relojes::LReloja1& abrir(entrada::Modo modo = entrada::Modo::Comprobar) {
        datos_.modo = modo;
        ventana_ =
            std::make_unique<relojes::LReloja1>(state(), &datos_, std::make_unique<SinPuertos>(),
                                                std::make_unique<vendor::BenzingSinReloj>());
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
        ventana_->elegirPestana(relojes::Pestana::Topigeon);
        return *ventana_;
    }
    // Needs a call of abrir first; until then ventana_ is null.
    QList<QStringList> lista() const { return ventana_->ListView7->rowTexts(); }

    Datos datos_;
    // Declared after datos_ so that it is destroyed before it: the window is given the address of
    // datos_.
    std::unique_ptr<relojes::LReloja1> ventana_;
};

} // namespace pruebas_topigeon
