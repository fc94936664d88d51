/*
 * Lays out a clock's member file as fixed-column text and sets up the season databases that the
 * arrival import tests run against. SetUp opens the season, creates the report database and stores
 * the club and its two races before a test body runs. A test then adds what it needs on top:
 * members, the configuration row, the Tipes clock database or staged rows. These all go through
 * one insert helper, which writes to dbPal unless it is given another database. Results are read
 * back from coldeta as joined strings, so a test compares whole rows at once.
 */
#pragma once

#include "clocks/arrivals/CarreraImportacion.h"
#include "core/ProgramState.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

#include <QFile>
#include <QStringList>
#include <QVariantMap>

// A pigeon line of a member file: ring (1-15), sex, code (17-24), time
// (25-30), day (31-32), race code (33-36), designation flags (37-42), mark (47).
inline QString lineaPaloma(const QString& anilla, const QString& rosor, const QString& hora,
                           const QString& dia, const QString& carrera, const QString& flags,
                           QChar marca) {
    // The true argument cuts a value that is too long as well as padding a short one, so no field
    // can push the next out of place. The widths add up to 15 + 1 + 8 + 6 + 2 + 4 + 6 + 4 = 46,
    // which puts the mark in column 47.
    return anilla.leftJustified(15, u' ', true) + u'M' + rosor.leftJustified(8, u' ', true) +
           hora.leftJustified(6, u' ', true) + dia.leftJustified(2, u' ', true) +
           carrera.leftJustified(4, u' ', true) + flags.leftJustified(6, u' ', true) +
           QStringLiteral("    ") + marca;
}

// A member file: a header, the member line with the clock licence, the pigeons.
inline void archivoSocio(const QString& ruta, const QString& licencia, const QStringList& palomas) {
    QFile f(ruta);
    // A failed ASSERT leaves this helper only. The calling test goes on, and would then read a
    // file that was not written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Two lines stand before the pigeons, so palomas[0] is the third line of the file.
    const QStringList lineas =
        QStringList{QStringLiteral("CABECERA TIPES"),
                    QStringLiteral("00000000") + licencia + QStringLiteral("Socio del reloj")} +
        palomas;
    // Latin-1 gives one byte per character, which keeps byte positions equal to the columns laid
    // out above. The join puts line ends between lines only, so the last one is added here.
    f.write(lineas.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
}

// A season of club "0001" with a national race "N1" and a social race "S1",
// both released on 30 May 2026 at 07:30 (sunrise 06:40, sunset 21:10, two
// days) from 1000 / 2000, the club's conditions for both, and Informe.mdb.
class ImportacionTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbInforme = crearInforme(datos() + QStringLiteral("Informe.mdb"));
        insertar(QStringLiteral("club"), {{QStringLiteral("ccodigo"), QStringLiteral("0001")},
                                          {QStringLiteral("cnombre"), QStringLiteral("Club Uno")}});
        concurso(QStringLiteral("N1"), QStringLiteral("N"));
        concurso(QStringLiteral("S1"), QStringLiteral("S"));
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& informe() { return state().dbInforme; }

    // Column names and values come from the same map, and QVariantMap returns both in key order,
    // so the n-th name belongs to the n-th value. Table and column names become part of the SQL
    // text, and only the values are bound. A null base means dbPal.
    void insertar(const QString& tabla, const QVariantMap& valores, db::Database* base = nullptr) {
        // One placeholder for each value: a map of three columns gives "?,?,?".
        QStringList marcas(valores.size(), QStringLiteral("?"));
        (base ? *base : pal())
            .execute(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") +
                         valores.keys().join(u',') + QStringLiteral(") values (") +
                         marcas.join(u',') + QStringLiteral(")"),
                     valores.values());
    }
    // Stores a race and the club's conditions for it under the same code. The class, "N" or "S" in
    // SetUp, goes to conasofe; everything else is equal for both races, so a difference between
    // them in a test comes from the code or the class.
    void concurso(const QString& codigo, const QString& clase) {
        insertar(QStringLiteral("concurso"),
                 {{QStringLiteral("cocodigo"), codigo},
                  {QStringLiteral("conombre"), QVariant(QStringLiteral("Carrera ") + codigo)},
                  {QStringLiteral("cofecha"), QVariant(QDate(2026, 5, 30))},
                  {QStringLiteral("coenceste"), QStringLiteral("29/05/2026")},
                  {QStringLiteral("cosuelta"), QStringLiteral("07:30")},
                  {QStringLiteral("coamanecer"), QStringLiteral("06:40")},
                  {QStringLiteral("coatardecer"), QStringLiteral("21:10")},
                  {QStringLiteral("codias"), QVariant(2)},
                  {QStringLiteral("coordenada"), QVariant(1000)},
                  {QStringLiteral("coabcisa"), QVariant(2000)},
                  {QStringLiteral("cohuso"), QStringLiteral("30")},
                  {QStringLiteral("conasofe"), clase},
                  {QStringLiteral("coadujov"), QStringLiteral("A")}});
        // Without this row the race would have no conditions for club 0001. The list tests expect
        // these two values, 10:00 and 48:00, beside a member of the club.
        insertar(QStringLiteral("palclub"), {{QStringLiteral("pcccodigo"), codigo},
                                             {QStringLiteral("pcclub"), QStringLiteral("0001")},
                                             {QStringLiteral("pctice"), QStringLiteral("10:00")},
                                             {QStringLiteral("pcrema"), QStringLiteral("48:00")}});
    }
    // The coordinates are variants, so a test can store a number, a text or a null. The name is
    // derived from the licence: licence "5" becomes "Socio 5".
    void socio(const QString& licencia, const QString& reloj, const QString& modelo,
               const QVariant& ordenada, const QVariant& abcisa,
               const QString& club = QStringLiteral("0001")) {
        insertar(QStringLiteral("socios"),
                 {{QStringLiteral("slicencia"), licencia},
                  {QStringLiteral("snombre"), QVariant(QStringLiteral("Socio ") + licencia)},
                  {QStringLiteral("sclub"), club},
                  {QStringLiteral("slicenreloj"), reloj},
                  {QStringLiteral("modelo"), modelo},
                  {QStringLiteral("sordenada"), ordenada},
                  {QStringLiteral("sabcisa"), abcisa},
                  {QStringLiteral("shuso"), QStringLiteral("30")}});
    }
    // The configuration row the import windows read.
    void configurar(const QString& comunidad, const QString& tipedos = QStringLiteral("S"),
                    const QString& tipecom = QStringLiteral("N"),
                    const QString& adesig = QStringLiteral("N")) {
        // The table is created on the first call only, so a test may call this again to change the
        // configuration.
        if (!pal().hasTable(QStringLiteral("config"))) {
            pal().execute(QStringLiteral("create table config (confutm yesno, comunidad text(50), "
                                         "confdes1 text(1), tipedos text(1), tipecom text(1), "
                                         "adesig text(1))"));
        }
        // Clearing first keeps the table at one row, whatever number of calls came before.
        pal().execute(QStringLiteral("delete from config"));
        // No column names are given, so the values must stay in the order of the create statement:
        // confutm, comunidad, confdes1, tipedos, tipecom, adesig.
        pal().execute(QStringLiteral("insert into config values (?, ?, ?, ?, ?, ?)"),
                      {true, comunidad, QStringLiteral("D"), tipedos, tipecom, adesig});
        // Opened again at each call, after the insert, so that the recordset is selected from the
        // row just written.
        state().rsConfig = pal().openRecordset(QStringLiteral("select * from config"));
    }
    // Reloj.mdb open as dbReloj, with club 0001's Tipes numbers.
    void relojTipes(const QString& ruta) {
        // The tables come from the catalogue in the source tree rather than from SQL written here,
        // so reltipe has the catalogue's columns. Each ASSERT returns from this helper alone, not
        // from the test that calls it.
        schema::Catalogue cat;
        QString error;
        ASSERT_TRUE(schema::loadCatalogue(schema::catalogueFolder(testenv::sourceDir()) +
                                              QStringLiteral("/Reloj.json"),
                                          cat, error));
        // The database must be in place before its address is passed to insertar below, and its
        // tables must exist before the row goes in.
        state().dbReloj = db::Database::create(datos() + QStringLiteral("Reloj.mdb"));
        ASSERT_TRUE(schema::createTables(state().dbReloj, cat, error));
        insertar(QStringLiteral("reltipe"),
                 {{QStringLiteral("tclub"), QStringLiteral("0001")},
                  {QStringLiteral("Region"), QStringLiteral("1")},
                  {QStringLiteral("Ta"), QStringLiteral("02")},
                  {QStringLiteral("Club"), QStringLiteral("03")},
                  {QStringLiteral("rutat"), ruta}},
                 &state().dbReloj);
    }
    // A staged row.
    void staged(const QVariantMap& valores) {
        // The database has to be named, since insertar would otherwise write to dbPal.
        insertar(QStringLiteral("coldeta"), valores, &informe());
    }

    // Reads the race as club 0001 with 31 May 2026, the day after the release, and keeps only the
    // context part of the result.
    llegadas::ContextoCarrera contexto(const QString& codigo) {
        return llegadas::leerConcurso(pal(), codigo, QStringLiteral("0001"), true,
                                      QDate(2026, 5, 31))
            .contexto;
    }
    // Columns of the staged rows, in stored order, joined by "|".
    QStringList filas(const QString& columnas) {
        return filas(informe(), columnas, QStringLiteral("rowid"));
    }
    // Columns of a coldeta in `orden`, joined by "|".
    static QStringList filas(db::Database& base, const QString& columnas, const QString& orden) {
        // Both the columns and the order are pasted into the select as they come, so they must be
        // valid SQL. A row with codigo N1 and socio 100, asked for "codigo,socio", is returned as
        // "N1|100".
        QStringList r;
        db::Reader rd = base.read(QStringLiteral("select ") + columnas +
                                  QStringLiteral(" from coldeta order by ") + orden);
        while (rd.next()) {
            QStringList v;
            for (int i = 0; i < rd.fieldCount(); ++i) {
                v << rd.text(i);
            }
            r << v.join(u'|');
        }
        return r;
    }
};
