/*
 * Builds the small season that the transfer tests share, and the helpers that add clubs, members,
 * pigeons and registry rows to it. SetUp() opens the databases, makes the diskette folder and
 * leaves TipesDos configured; a test then adds its own rows, and calls configurar() again to
 * change program. The rows pass through insertar(), which binds their values. The state belongs to
 * the test environment, and the helpers write straight into its databases. baseTipesCom() stands
 * apart: it makes a separate database file at the path it is given.
 */
#pragma once

#include "core/InstallSettings.h"
#include "tests/clocks/registro/Reloj.h"
#include "tests/support/Temporada.h"

#include <QDir>
#include <QVariantMap>

// A season of club "0001" (Tipes numbers 301, 07, 12 in folder "A:", a
// diskette folder of the test) and club "0002" without a registry row; the
// installation's Tipes program chosen by configurar().
class TraspasoTest : public testenv::ProgramTest {
protected:
    // The order matters: club() and registro() write into databases that abrirTemporada() and
    // abrirReloj() prepare, so the rows come after both.
    void SetUp() override {
        abrirTemporada(state(), datos());
        // Ends in a slash because the tests append file names to it directly. As the setting for
        // unit A it is where a route of "A:" leads, so "A:03010712.055" is written as
        // disquete/03010712.055.
        disco_ = programFolder() + QStringLiteral("/disquete/");
        QDir().mkpath(disco_);
        state().settings().setText(Setting::UnidadA, disco_);
        abrirReloj(state(), datos());
        club(QStringLiteral("0001"), QStringLiteral("Club Uno"));
        club(QStringLiteral("0002"), QStringLiteral("Club Dos"));
        registro(QStringLiteral("0001"), QStringLiteral("301"), QStringLiteral("07"),
                 QStringLiteral("12"), QStringLiteral("A:"));
        configurar(true);
    }

    db::Database& pal() { return state().dbPal; }
    QString disco() const { return disco_; }

    // Column names go into the text and values are bound to question marks: a club gives "insert
    // into club (ccodigo,cnombre) values (?,?)". The map hands out keys() and values() in the same
    // key order, so each value meets its column. The map must not be empty.
    void insertar(db::Database& base, const QString& tabla, const QVariantMap& valores) {
        QStringList marcas(valores.size(), QStringLiteral("?"));
        base.execute(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") +
                         valores.keys().join(u',') + QStringLiteral(") values (") +
                         marcas.join(u',') + QStringLiteral(")"),
                     valores.values());
    }
    void club(const QString& codigo, const QString& nombre) {
        insertar(pal(), QStringLiteral("club"),
                 {{QStringLiteral("ccodigo"), codigo}, {QStringLiteral("cnombre"), nombre}});
    }
    // Mind the names: the program's club code goes into column tclub, while the argument tclub,
    // the Tipes number, goes into column Club. An empty region is stored as an empty text, not
    // left out as socio() does.
    void registro(const QString& club, const QString& region, const QString& ta,
                  const QString& tclub, const QString& ruta) {
        insertar(state().dbReloj, QStringLiteral("reltipe"),
                 {{QStringLiteral("tclub"), club},
                  {QStringLiteral("Region"), region},
                  {QStringLiteral("Ta"), ta},
                  {QStringLiteral("Club"), tclub},
                  {QStringLiteral("rutat"), ruta}});
    }
    // A member with his loft's town and clock; an empty value stays unset.
    void socio(const QString& licencia, const QString& club, const QString& reloj,
               const QString& nreloj = QStringLiteral("12345678"),
               const QString& poblacion = QStringLiteral("Villaverde")) {
        // Members share name, postcode and province, so tests tell them apart by licence, club and
        // clock.
        QVariantMap v{{QStringLiteral("slicencia"), licencia},
                      {QStringLiteral("sclub"), club},
                      {QStringLiteral("snombre"), QStringLiteral("Juan Pérez")},
                      {QStringLiteral("scodpostal"), QStringLiteral("28001")},
                      {QStringLiteral("sprovincia"), QStringLiteral("Madrid")}};
        // Only a truly empty value is left out of the insert; one made of blanks is stored.
        if (!reloj.isEmpty()) {
            v.insert(QStringLiteral("slicenreloj"), reloj);
        }
        if (!nreloj.isEmpty()) {
            v.insert(QStringLiteral("snreloj"), nreloj);
        }
        if (!poblacion.isEmpty()) {
            v.insert(QStringLiteral("spoblacion"), poblacion);
        }
        insertar(pal(), QStringLiteral("socios"), v);
    }
    // The ring is year, dash and number, as in "09-345". A pigeon carries its own club, which may
    // differ from its owner's.
    void paloma(const QString& anilla, const QString& socio, const QString& club,
                const QString& pais = QStringLiteral("ESP"),
                const QString& sexo = QStringLiteral("Macho")) {
        insertar(pal(), QStringLiteral("paloma"),
                 {{QStringLiteral("panilla"), anilla},
                  {QStringLiteral("psocio"), socio},
                  {QStringLiteral("pclub"), club},
                  {QStringLiteral("pais"), pais},
                  {QStringLiteral("psexo"), sexo}});
    }
    // The configuration row: TipesDos or TipesCom, and TipesCom's database.
    void configurar(bool tipesDos, const QString& rutat = QStringLiteral("C:\\")) {
        // The table is made on the first call only. Later calls replace its row, so there is one
        // configuration at a time, and exactly one of the two programs is marked "S".
        if (!pal().hasTable(QStringLiteral("config"))) {
            pal().execute(QStringLiteral(
                "create table config (tipedos text(1), tipecom text(1), rutat text(50))"));
        }
        pal().execute(QStringLiteral("delete from config"));
        pal().execute(QStringLiteral("insert into config values (?, ?, ?)"),
                      {tipesDos ? QStringLiteral("S") : QStringLiteral("N"),
                       tipesDos ? QStringLiteral("N") : QStringLiteral("S"), rutat});
        // Opened again after the insert, so that the state holds the new row and not the one just
        // deleted. A window opened before this call has to be opened anew.
        state().rsConfig = pal().openRecordset(QStringLiteral("select * from config"));
    }
    // A TipesCom database of ours at `ruta`: fanciers (id, Znr) and the
    // pigeons table with every field the transfer writes.
    static void baseTipesCom(const QString& ruta,
                             const QList<std::pair<QString, QString>>& zuechter) {
        // The connection closes on return, leaving the file free for the program and for the
        // tests' own readers.
        db::Database b = db::Database::create(ruta);
        b.execute(QStringLiteral("create table Zuechter (id long, Znr text(10))"));
        b.execute(QStringLiteral(
            "create table Tauben (zuechterid double, Land text(3), jahrgang double, verband "
            "integer, lfdnr integer, verbandint text(12), geschlecht text(1), ering text(10), "
            "ringinfo text(10), color text(10), tqualified integer, tzuord text(8), gtaube "
            "integer)"));
        // The rows go in as listed, so a test can store the ids out of order. Znr is text: "7" and
        // "07" remain different there and are equal only by value.
        for (const auto& [id, znr] : zuechter) {
            b.execute(QStringLiteral("insert into Zuechter values (?, ?)"), {id, znr});
        }
    }

private:
    // Set by SetUp(), with its closing slash; empty before that.
    QString disco_;
};
