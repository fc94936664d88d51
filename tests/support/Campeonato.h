#pragma once

// A small season for the championships: two clubs in zones 1 and 2, members
// with five group sets, a tandem whose partner has no national licence, a
// member without one, races of kinds N, A and S and classes V, F, G and J
// with their sectors, arrivals stamped with their group keys (ties and a
// row that never arrived among them), and an empty Campna.mdb. The season
// can be copied under other years for the runs over several seasons.
//
// The regional season (prepararRegional) adds the members' regional and
// social groups (one with a Null grupor, one left out of the club
// championship), races of kinds R and F, a regional long-distance race with
// its stamped grupor and grupos keys, designations and sent and regularity
// counts, the season's championship settings, the configuration row of a
// region and an empty Campre.mdb.

#include "app/schema/Catalogue.h"
#include "championships/comun/ImpresionNacional.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/report/Presenter.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace campeonato_test {

using namespace Qt::StringLiterals;

// The documents a print hands the preview.
struct Grabadora : report::Presenter {
    void preview(const report::Document& d) override { docs.push_back(d); }
    void print(const report::Document& d) override { docs.push_back(d); }
    std::vector<report::Document> docs;
};

// A staged row's field, or "(sin campo)".
inline QVariant campo(const campeonatos::FilaInforme& f, const QString& nombre) {
    for (const auto& [k, v] : f) {
        if (k == nombre) {
            return v;
        }
    }
    return QStringLiteral("(sin campo)");
}

// A query's rows as "a|b|c", doubles with four decimals.
inline QStringList filas(db::Database& base, const QString& sql) {
    QStringList r;
    db::Reader rd = base.read(sql);
    while (rd.next()) {
        QStringList c;
        for (int i = 0; i < rd.fieldCount(); ++i) {
            const QVariant v = rd.value(i);
            c << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 4)
                                                  : rd.text(i));
        }
        r << c.join(u'|');
    }
    return r;
}

// A database with every table of a catalogue (Campna.json, ...), empty.
inline db::Database crearBase(const QString& catalogo, const QString& archivo) {
    schema::Catalogue cat;
    QString error;
    if (!schema::loadCatalogue(schema::catalogueFolder(testenv::sourceDir()) + u'/' + catalogo, cat,
                               error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    db::Database base = db::Database::create(archivo);
    EXPECT_TRUE(schema::createTables(base, cat, error)) << error.toStdString();
    return base;
}

inline db::Database crearCampna(const QString& archivo) {
    return crearBase(QStringLiteral("Campna.json"), archivo);
}

inline db::Database crearCampre(const QString& archivo) {
    return crearBase(QStringLiteral("Campre.json"), archivo);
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

// A member whose own zone (3) is not his club's (0001, zone 1), every group
// field "7", and two results of his, each the only one of its group in its
// race, keyed as the update pass stamps them under the zone setting `zczs`
// (17 with the club's zone: "N" or Null; 37 with his own): in N01 (class F,
// 500 km) an adult designated for the adults, in N02 (class V) a young bird
// designated for the young birds.
inline void socioZonaPropia(db::Database& pal, const QVariant& zczs) {
    pal.execute(QStringLiteral(
        "insert into socios (slicencia, sclub, licnac, snombre, standen, ZonaS, grupon, gruponF, "
        "gruponGF, grupons4, grupons5, grupor, gruporF, gruporGF, grupors4, grupors5) values "
        "('1006', '0001', 'N1006', 'Fausto Seis', 'NO', '3', '7', '7', '7', '7', '7', '7', '7', "
        "'7', '7', '7')"));
    const QString clave =
        zczs.isNull() || zczs.toString() == QStringLiteral("N") ? u"17"_s : u"37"_s;
    const QString alta = QStringLiteral(
        "insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, grupon, "
        "grupor, "
        "provi, coeficiente, distancia, veinte, nasofe, adujov, desid, desip, mcampto) values "
        "(?, '1006', '0001', ?, ?, ?, ?, ?, 3, 0.15, ?, 'S', 'N', ?, ?, ?, ?)");
    pal.execute(alta, {u"N01"_s, u"26-0001006"_s, u"10:04:00"_s, 1190.0, clave, clave, 500000.0,
                       u"A"_s, u"D"_s, u""_s, u"F"_s});
    pal.execute(alta, {u"N02"_s, u"26-0002006"_s, u"11:03:00"_s, 1300.0, clave, clave, 280000.0,
                       u"J"_s, u""_s, u"P"_s, u"V"_s});
}

// The working season (dbPal, season 2026) sown, Campna.mdb open as dbCampna.
inline void prepararCampeonato(ProgramState& s, const QString& datos) {
    abrirTemporada(s, datos);
    sembrar(s.dbPal);
    s.campeonato.dbCampna = crearCampna(datos + QStringLiteral("Campna.mdb"));
}

// The regions a configuration row can name for the regional rules.
inline const QVariant kKordia = QStringLiteral("Kordia");
inline const QVariant kBrezalia = QStringLiteral("Brezalia");
inline const QVariant kOtras = QStringLiteral("Otras");

// Config.mdb with one row (season 2026) open as dbConfig and rsConfig.
inline void configurar(ProgramState& s, const QString& datos, const QVariant& comunidad,
                       const QVariant& crcs = QVariant(),
                       const QVariant& zczs = QStringLiteral("N")) {
    s.rsConfig = db::Recordset();
    s.dbConfig.close();
    QFile::remove(datos + QStringLiteral("Config.mdb"));
    s.dbConfig = crearBase(QStringLiteral("Config.json"), datos + QStringLiteral("Config.mdb"));
    s.dbConfig.execute(QStringLiteral("insert into config (confano, comunidad, crcs, zczs) "
                                      "values ('2026', ?, ?, ?)"),
                       {comunidad, crcs, zczs});
    s.rsConfig = s.dbConfig.openRecordset(QStringLiteral("select * from config"));
}

inline void sembrarRegional(db::Database& pal) {
    const auto exec = [&](const char16_t* sql, const db::Params& p = {}) {
        pal.execute(QString::fromUtf16(sql), p);
    };
    const QVariant nulo;
    // Regional (grupor ...) and social (grupos ...) sets, sex, category,
    // partner and the club championship's exclusion.
    const char16_t* grupos =
        u"update socios set grupor = ?, gruporF = ?, gruporGF = ?, grupors4 = ?, grupors5 = ?, "
        u"grupos = ?, gruposF = ?, gruposGF = ?, gruposs4 = ?, gruposs5 = ?, sexo = ?, "
        u"scategoria = ?, ecrclub = ? where slicencia = ?";
    exec(grupos, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s,
                  u"M"_s, u"J"_s, u"N"_s, u"1001"_s});
    exec(grupos, {nulo, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"a"_s, u"b"_s, u"c"_s, nulo, nulo, u""_s,
                  u"S"_s, nulo, u"1002"_s});
    exec(grupos, {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, nulo, u"b"_s, u"c"_s, u"d"_s, u"e"_s,
                  u"H"_s, u"S"_s, u"S"_s, u"1003"_s});
    exec(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, coadujov, mcampto, "
         u"nsector, copalomas, consocios, cociento, coef) values "
         u"('A02', 'Regional Fondo', #2026-06-06#, 'A', 'A', 'F', '2', 200, 5, 25, 1.5), "
         u"('R01', 'Rayon Uno', #2026-06-13#, 'R', 'A', 'V', '1', 10, 2, 25, null), "
         u"('F01', 'Federativo Uno', #2026-06-20#, 'F', 'A', 'V', '1', 14, 2, 25, null)");
    // A02: zone 1 group B (1B) flew 1150 and 1100, zone 2 (1002's Null grupor
    // stamped as 2B by the pass) 1180; the social keys beside them.
    const char16_t* filas =
        u"insert into coldeta (codigo, socio, club, anilla, comprobacion, velocidad, grupon, "
        u"grupor, grupos, provi, coeficiente, distancia, veinte, nasofe, adujov, mcampto, desid, "
        u"desip, desigc, palenv, palreg) values "
        u"(?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, 'S', ?, 'A', ?, ?, '', ?, ?, ?)";
    const struct {
        const char16_t *codigo, *socio, *club, *anilla, *llegada;
        double velocidad;
        const char16_t *grupor, *grupos;
        int provi;
        double coef, distancia;
        const char16_t *nasofe, *mcampto, *desid, *desigc;
        int palenv, palreg;
    } llegadas[] = {
        {u"A02", u"1001", u"0001", u"26-0001001", u"13:00:00", 1150.0, u"1B", u"1b", 2, 0.02,
         601000, u"A", u"F", u"D", u"D", 4, 2},
        {u"A02", u"1001", u"0001", u"26-0001011", u"13:05:00", 1100.0, u"1B", u"1b", 3, 0.03,
         601000, u"A", u"F", u"", u"", 4, 2},
        {u"A02", u"1002", u"0002", u"26-0000076", u"12:58:00", 1180.0, u"2B", u"2b", 1, 0.01,
         605000, u"A", u"F", u"D", u"D", 0, 1},
        {u"A02", u"1003", u"0002", u"26-0000077", u"", 1300.0, u"2B", u"2b", 0, 0, 605000, u"A",
         u"F", u"", u"", 0, 0},
        {u"R01", u"1001", u"0001", u"26-0001001", u"08:00:00", 1400.0, u"1A", u"1a", 1, 0.5, 90000,
         u"R", u"V", u"D", u"D", 2, 1},
        {u"F01", u"1002", u"0002", u"26-0000076", u"08:30:00", 1350.0, u"2A", u"2a", 1, 0.5, 95000,
         u"F", u"V", u"D", u"D", 2, 1},
    };
    for (const auto& l : llegadas) {
        exec(filas,
             {QString::fromUtf16(l.codigo), QString::fromUtf16(l.socio), QString::fromUtf16(l.club),
              QString::fromUtf16(l.anilla), QString::fromUtf16(l.llegada), l.velocidad,
              QString::fromUtf16(l.grupor), QString::fromUtf16(l.grupos), l.provi, l.coef,
              l.distancia, QString::fromUtf16(l.nasofe), QString::fromUtf16(l.mcampto),
              QString::fromUtf16(l.desid), QString::fromUtf16(l.desigc), l.palenv, l.palreg});
    }
    exec(u"insert into camptos (quitar, unir, uvmf, Qlic, rv, rm, rf, rgf, rpa, csp, csega, "
         u"nvuelos, Regsoc) values (true, false, 'S', 'N', '10', '10', '3', '3', '5', '3', '8', "
         u"'10', '1')");
}

// The regional season: the national one sown, the regional rows added,
// Campre.mdb open as dbCampre and the configuration of `comunidad`.
inline void prepararRegional(ProgramState& s, const QString& datos,
                             const QVariant& comunidad = kKordia) {
    prepararCampeonato(s, datos);
    sembrarRegional(s.dbPal);
    s.campeonato.dbCampre = crearCampre(datos + QStringLiteral("Campre.mdb"));
    configurar(s, datos, comunidad);
}

// The working season's file copied as another season's (Pal<YY>.mdb).
inline void copiarComoTemporada(const QString& datos, int ano) {
    const QString destino = datos + QStringLiteral("Pal%1.mdb").arg(ano % 100, 2, 10, QChar(u'0'));
    QFile::remove(destino);
    ASSERT_TRUE(QFile::copy(datos + QStringLiteral("Pal26.mdb"), destino));
}

// Two earlier seasons (2025 and 2024) that share the working season's rings
// and race codes.
inline void temporadasAnteriores(const QString& datos) {
    copiarComoTemporada(datos, 2025);
    copiarComoTemporada(datos, 2024);
}

// A prestige season: Datos/Pal<YY>.mdb with two clubs (zones 1 and 2), four
// members (Benito racing as a tandem, Diego without national licence), the
// Fondo races F1 and F2 (sector 2) and the Gran Fondo G1 (sector 3) dated in
// that year, and F1's basketing (42 pigeons).
inline db::Database crearTemporadaPrestigio(const QString& datos, int ano) {
    db::Database pal =
        crearBase(QStringLiteral("Pal.json"),
                  datos + QStringLiteral("Pal%1.mdb").arg(ano % 100, 2, 10, QChar(u'0')));
    pal.execute(u"insert into club (ccodigo, cnombre, cnombrea, czona) values "
                u"('0001', 'Sociedad Colomb Norte', 'NORTE', '1'), "
                u"('0002', 'Sociedad Colomb Sur', 'SUR', '2')"_s);
    pal.execute(u"insert into socios (slicencia, sclub, licnac, snombre, standen, snotanden, "
                u"grupon, gruponF, gruponGF, grupons4, grupons5) values "
                u"('1001', '0001', 'N1', 'Ana Uno', 'NO', '', '1', '2', '3', '4', '5'), "
                u"('1002', '0001', 'N2', 'Benito Dos', 'si', 'Pareja Dos', '1', '2', '3', '4', "
                u"'5'), "
                u"('1003', '0002', 'N3', 'Carmen Tres', 'NO', '', '7', '8', '9', '4', '5'), "
                u"('1004', '0002', '', 'Diego Cuatro', 'NO', '', '7', '8', '9', '4', '5')"_s);
    const QString a = QString::number(ano);
    pal.execute(u"insert into concurso (cocodigo, conombre, cofecha, mcampto, nsector) values "
                u"('F1', 'Fondo Uno', #"_s +
                a + u"-05-02#, 'F', '2'), ('F2', 'Fondo Dos', #"_s + a +
                u"-06-02#, 'F', '2'), ('G1', 'Gran Fondo', #"_s + a + u"-07-02#, 'G', '3')"_s);
    pal.execute(u"insert into palclub (pcccodigo, pcclub, pcpaloma) values "
                u"('F1', '0001', 30), ('F1', '0002', 12)"_s);
    return pal;
}

// A result of a prestige season: prized national unless `premio` is false,
// arrived, with its stored group key; the class its race's unless given.
inline void premioPrestigio(db::Database& pal, const QString& codigo, const QString& socio,
                            const QString& anilla, double velocidad, const QString& grupon,
                            double coef = 0.1, const QString& mcampto = {}, bool premio = true) {
    QString clase = mcampto;
    if (clase.isEmpty()) {
        db::Reader r = pal.read(u"select mcampto from concurso where cocodigo = ?"_s, {codigo});
        clase = r.next() ? r.text(0) : u"F"_s;
    }
    const QString club = socio == u"1003"_s || socio == u"1004"_s ? u"0002"_s : u"0001"_s;
    pal.execute(
        u"insert into coldeta (codigo, socio, club, anilla, pais, comprobacion, "
        u"velocidad, grupon, provi, coeficiente, distancia, veinte, nasofe, mcampto) "
        u"values (?, ?, ?, ?, ' ES', '10:00:00', ?, ?, 3, ?, 500000, ?, 'N', ?)"_s,
        {codigo, socio, club, anilla, velocidad, grupon, coef, premio ? u"S"_s : u"N"_s, clase});
}

} // namespace campeonato_test
