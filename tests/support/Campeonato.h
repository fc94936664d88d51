#pragma once

// A small season for the championships: two clubs in zones 1 and 2, members
// with five group sets, a tandem whose partner has no national licence, a
// member without one, races of kinds N, A and S and classes V, F, G and J
// with their sectors, arrivals stamped with their group keys (ties and a
// row that never arrived among them), and an empty Campna.mdb. The season
// can be copied under other years for the runs over several seasons.

#include "app/schema/Catalogue.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace campeonato_test {

using namespace Qt::StringLiterals;

// Campna.mdb with every table of its catalogue, empty.
inline db::Database crearCampna(const QString& archivo) {
    schema::Catalogue cat;
    QString error;
    if (!schema::loadCatalogue(schema::catalogueFolder(testenv::sourceDir()) +
                                   QStringLiteral("/Campna.json"),
                               cat, error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    db::Database campna = db::Database::create(archivo);
    EXPECT_TRUE(schema::createTables(campna, cat, error)) << error.toStdString();
    return campna;
}

inline void sembrar(db::Database& pal) {
    const auto exec = [&](const char16_t* sql, const db::Params& p = {}) {
        pal.execute(QString::fromUtf16(sql), p);
    };
    exec(u"insert into club (ccodigo, cnombre, cnombrea, czona) values "
         u"('0001', 'Sociedad Colombofila Norte', 'NORTE', '1'), "
         u"('0002', 'Sociedad Colombofila Sur', 'SUR', '2')");
    // Licence, club, national licence, name, tandem flag, tandem name,
    // partner, own zone, grupon, gruponF, gruponGF, grupons4, grupons5.
    const char16_t* socios =
        u"insert into socios (slicencia, sclub, licnac, snombre, standen, snotanden, liccon2, "
        u"ZonaS, grupon, gruponF, gruponGF, grupons4, grupons5) values "
        u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    const QVariant nulo;
    exec(socios, {u"1001"_s, u"0001"_s, u"N1001"_s, u"Ana Uno"_s, u"NO"_s, u""_s, u""_s, u"1"_s,
                  u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    exec(socios, {u"1002"_s, u"0002"_s, u"N1002"_s, u"Benito Dos"_s, u"NO"_s, u""_s, u""_s, u"2"_s,
                  u"1"_s, u"3"_s, u"2"_s, u"5"_s, nulo});
    exec(socios, {u"1003"_s, u"0002"_s, u"N1003"_s, u"Carmen Tres"_s, u"si"_s, u"PAREJA TRES"_s,
                  u"1004"_s, u"2"_s, u"1"_s, u"3"_s, u"2"_s, u"5"_s, nulo});
    exec(socios, {u"1004"_s, u"0002"_s, u""_s, u"Diego Cuatro"_s, u"NO"_s, u""_s, u""_s, u"2"_s,
                  u"1"_s, u"3"_s, u"2"_s, u"5"_s, nulo});
    exec(socios, {u"1005"_s, u"0001"_s, nulo, u"Elena Cinco"_s, u"NO"_s, u""_s, u""_s, u"1"_s,
                  u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});
    exec(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, mcampto, nsector, "
         u"copalomas, consocios, cociento) values "
         u"('N01', 'Nacional Uno', #2026-05-02#, 'N', 'F', '3', 35, 5, 30), "
         u"('N02', 'Nacional Dos', #2026-05-09#, 'N', 'V', '1', 45, 5, 30), "
         u"('A01', 'Regional Uno', #2026-05-16#, 'A', 'G', '2', 25, 5, 30), "
         u"('S01', 'Social Uno', #2026-05-23#, 'S', 'J', '', 20, 5, 30)");
    // Race, member, club, ring, check time, speed, stored key, place,
    // coefficient, distance.
    const char16_t* filas =
        u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, grupon, "
        u"provi, coeficiente, distancia, veinte, nasofe, adujov, desid, desip) values "
        u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'S', ?, 'A', 'D', '')";
    const struct {
        const char16_t *codigo, *socio, *club, *anilla, *llegada;
        double velocidad;
        const char16_t* grupon;
        int provi;
        double coef, distancia;
        const char16_t* nasofe;
    } llegadas[] = {
        // In N01 (class F, sector 3) the group 23 flew 1300 unarrived, 1250, 1200, 1100.5.
        {u"N01", u"1004", u"0002", u"26-0001234", u"", 1300.0, u"23", 0, 0, 512000, u"N"},
        {u"N01", u"1003", u"0002", u"26-0000077", u"10:00:00", 1250.0, u"23", 1, 0.0417, 512100,
         u"N"},
        {u"N01", u"1002", u"0002", u"26-76", u"10:05:00", 1200.0, u"23", 4, 0.2083, 512340, u"N"},
        {u"N01", u"1002", u"0002", u"26-000", u"10:07:00", 1100.5, u"23", 5, 0.25, 512340, u"N"},
        {u"N01", u"1001", u"0001", u"26-0001001", u"10:03:00", 1210.0, u"12", 2, 0.1, 498000, u"N"},
        {u"N01", u"1005", u"0001", u"26-0001005", u"10:03:00", 1210.0, u"12", 2, 0.1, 498000, u"N"},
        // N02 (class V, sector 1): members' grupon.
        {u"N02", u"1002", u"0002", u"26-0000076", u"11:00:00", 1400.0, u"21", 1, 0.05, 300000,
         u"N"},
        {u"N02", u"1001", u"0001", u"26-0001001", u"11:02:00", 1350.0, u"11", 2, 0.1, 290000, u"N"},
        {u"A01", u"1001", u"0001", u"26-0001001", u"12:00:00", 1000.0, u"13", 1, 0.1, 400000, u"A"},
        {u"S01", u"1002", u"0002", u"26-0000076", u"09:00:00", 1500.0, u"2", 1, 0.1, 100000, u"S"},
    };
    for (const auto& l : llegadas) {
        exec(filas, {QString::fromUtf16(l.codigo), QString::fromUtf16(l.socio),
                     QString::fromUtf16(l.club), QString::fromUtf16(l.anilla),
                     QString::fromUtf16(l.llegada), l.velocidad, QString::fromUtf16(l.grupon),
                     l.provi, l.coef, l.distancia, QString::fromUtf16(l.nasofe)});
    }
}

// The working season (dbPal, season 2026) sown, Campna.mdb open as dbCampna.
inline void prepararCampeonato(ProgramState& s, const QString& datos) {
    abrirTemporada(s, datos);
    sembrar(s.dbPal);
    s.campeonato.dbCampna = crearCampna(datos + QStringLiteral("Campna.mdb"));
}

// The working season's file copied as another season's (Pal<YY>.mdb).
inline void copiarComoTemporada(const QString& datos, int ano) {
    const QString destino = datos + QStringLiteral("Pal%1.mdb").arg(ano % 100, 2, 10, QChar(u'0'));
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(datos + QStringLiteral("Pal26.mdb"), destino));
}

} // namespace campeonato_test
