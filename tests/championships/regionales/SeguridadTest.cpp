#include "championships/regionales/Seguridad.h"

#include "championships/comun/DatosTemporada.h"
#include "tests/support/Campeonato.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

// The regional members of the championship fixture (1001 zone 1 grupor
// A..E; 1002 zone 2 with a Null grupor; 1003 a tandem "si" with 1004), with
// races and prized rows of each test's own.
class Seguridad : public testenv::ProgramTest {
protected:
    void SetUp() override {
        campeonato_test::prepararRegional(state(), datos());
        pal().execute(u"delete from coldeta"_s);
        pal().execute(u"delete from concurso"_s);
    }
    db::Database& pal() { return state().dbPal; }
    db::Database& campre() { return state().campeonato.dbCampre; }

    void carrera(const QString& codigo, const QString& mcampto, const QString& nasofe = u"A"_s,
                 const QString& nsector = u"1"_s, double copalomas = 0, double cociento = 0,
                 const QVariant& coef = {}, const QString& fecha = u"#2026-05-02#"_s) {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, conasofe, mcampto, "
                      u"nsector, copalomas, cociento, coef, comodalidad) values (?, ?, "_s +
                          fecha + u", ?, ?, ?, ?, ?, ?, 'Fondo  ')"_s,
                      {codigo, QString(u"Carrera "_s + codigo), nasofe, mcampto, nsector, copalomas,
                       cociento, coef});
    }

    struct Fila {
        QString codigo{}, socio{};
        double velocidad = 1000;
        QString grupor{};
        QString veinte = u"S"_s;
        QVariant palenv{};
        QString nasofe = u"A"_s, mcampto = u"V"_s, desid = u"D"_s, desigc = u"D"_s;
        double coeficiente = 0.1;
        int provi = 1;
        QVariant palreg = 2;
        QString adujov = u"A"_s;
    };
    void fila(const Fila& f) {
        pal().execute(
            u"insert into coldeta (codigo, socio, club, comprobacion, velocidad, grupor, grupos, "
            u"veinte, nasofe, adujov, mcampto, desid, desigc, coeficiente, distancia, provi, "
            u"palenv, palreg) values (?, ?, '0001', '10:00:00', ?, ?, '', ?, ?, ?, ?, ?, ?, ?, "
            u"300000, ?, ?, ?)"_s,
            {f.codigo, f.socio, f.velocidad, f.grupor, f.veinte, f.nasofe, f.adujov, f.mcampto,
             f.desid, f.desigc, f.coeficiente, f.provi, f.palenv, f.palreg});
    }

    ResultadoSeguridad correr(AjustesSeguridad a) {
        a.ano = a.ano == 0 ? 2026 : a.ano;
        if (a.zczs.isNull()) {
            a.zczs = u"N"_s;
        }
        return calcularSeguridad(pal(), campre(), a, leerDatosTemporada(pal()));
    }

    // The named columns of every row of a table, in its order, joined by blanks.
    QStringList leer(const QString& tabla, const QString& columnas,
                     const QString& orden = u"rowid"_s) {
        QStringList r;
        db::Reader rd =
            campre().read(u"select "_s + columnas + u" from "_s + tabla + u" order by "_s + orden);
        while (rd.next()) {
            QStringList c;
            for (int i = 0; i < rd.fieldCount(); ++i) {
                const QVariant v = rd.value(i);
                c << (v.isNull()                         ? u"-"_s
                      : v.typeId() == QMetaType::Double  ? QString::number(v.toDouble())
                      : v.typeId() == QMetaType::QString ? u'[' + v.toString() + u']'
                                                         : v.toString());
            }
            r << c.join(u' ');
        }
        return r;
    }
};

AjustesSeguridad kordia(double csega, double nvuelos) {
    AjustesSeguridad a;
    a.kor = true;
    a.csega = csega;
    a.nvuelos = nvuelos;
    return a;
}

TEST_F(Seguridad, StandardRowsCountPrizedPigeonsAgainstTheSentOrTheRows) {
    // Five regional races, one social; 1001 (group key 1A) in three of them.
    for (const QString& c : {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s}) {
        carrera(c, u"V"_s);
    }
    carrera(u"S1"_s, u"V"_s, u"S"_s);
    // A1: two prized of palenv 5; the group's fastest is 1250 (an unprized row).
    fila({.codigo = u"A1"_s,
          .socio = u"1001"_s,
          .velocidad = 1250,
          .grupor = u"1A"_s,
          .veinte = u"N"_s});
    fila(
        {.codigo = u"A1"_s, .socio = u"1001"_s, .velocidad = 1250, .grupor = u"1A"_s, .palenv = 5});
    fila({.codigo = u"A1"_s,
          .socio = u"1001"_s,
          .velocidad = 625,
          .grupor = u"1A"_s,
          .palenv = 5,
          .coeficiente = 0.25});
    // A2: palenv Null then 0: the member's three rows, prized or not.
    fila({.codigo = u"A2"_s, .socio = u"1001"_s, .grupor = u"1A"_s, .palenv = QVariant()});
    fila({.codigo = u"A2"_s, .socio = u"1001"_s, .grupor = u"1A"_s, .palenv = 0});
    fila({.codigo = u"A2"_s, .socio = u"1001"_s, .grupor = u"1A"_s, .veinte = u"N"_s});
    // A3: 3 of 5 sent; a social row never counts.
    for (int i = 0; i < 3; ++i) {
        fila({.codigo = u"A3"_s, .socio = u"1001"_s, .grupor = u"1A"_s, .palenv = 5});
    }
    fila({.codigo = u"S1"_s, .socio = u"1001"_s, .grupor = u"1A"_s, .nasofe = u"S"_s});
    const ResultadoSeguridad r = correr({});
    EXPECT_EQ(r.filas, 3);
    EXPECT_EQ(leer(u"crseguridad"_s,
                   u"codigo, modalidad, Clasif, enviadas, Porcentaje, puntos, puntosv, CoefS, "
                   u"tanden, lic2, ano, seguridad"_s),
              (QStringList{u"[A1] [V] 2 5 40 2 1500 0.35 [N] [ ] 2026 2"_s,
                           u"[A2] [V] 2 3 66.67 2 2000 0.2 [N] [ ] 2026 2"_s,
                           u"[A3] [V] 3 5 60 3 3000 0.3 [N] [ ] 2026 2"_s}));
    // The mean over the five regional races, rounded at each step: 8, 21.33, 33.33.
    EXPECT_EQ(leer(u"crseguridad1"_s,
                   u"licencia, club, clasif, Coefs, porcentaje, seguridad, puntosv, zona, orden"_s),
              (QStringList{u"[1001] [0001] 7 0.85 33.33 6 6500 [1] -"_s}));
}

TEST_F(Seguridad, StandardTotalsAreTheRoundedMeanAndNoRaceGivesNothing) {
    // 40, 50, 60 over five races: 8.00 + 10.00 + 12.00.
    for (const QString& c : {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s}) {
        carrera(c, u"V"_s);
    }
    const struct {
        QString codigo;
        int premiadas;
    } carreras[] = {{u"A1"_s, 2}, {u"A2"_s, 5}, {u"A3"_s, 3}};
    const int enviadas[] = {5, 10, 5};
    int k = 0;
    for (const auto& c : carreras) {
        for (int i = 0; i < c.premiadas; ++i) {
            fila(
                {.codigo = c.codigo, .socio = u"1001"_s, .grupor = u"1A"_s, .palenv = enviadas[k]});
        }
        ++k;
    }
    correr({});
    EXPECT_EQ(leer(u"crseguridad1"_s, u"porcentaje"_s), QStringList{u"30"_s});

    // A race whose kind changed after its rows were marked: no race of the
    // kind is left, the mean is 0 rather than a division by none.
    pal().execute(u"update concurso set conasofe = 'S'"_s);
    correr({});
    EXPECT_EQ(leer(u"crseguridad1"_s, u"clasif, porcentaje"_s), QStringList{u"10 0"_s});
}

TEST_F(Seguridad, KordiaCapsTheScoringPigeonsAndDividesByItsSettings) {
    carrera(u"A1"_s, u"V"_s);
    carrera(u"A2"_s, u"V"_s);
    // csega 3: 1001 has 3 prized in A1 (100) and 2 in A2 (66.666...); 1005
    // (zone 1 too) 4 in A2; 7777, no member, one in A1.
    for (int i = 0; i < 3; ++i) {
        fila({.codigo = u"A1"_s, .socio = u"1001"_s, .grupor = u"1A"_s});
    }
    for (int i = 0; i < 2; ++i) {
        fila({.codigo = u"A2"_s, .socio = u"1001"_s, .grupor = u"1A"_s});
    }
    for (int i = 0; i < 4; ++i) {
        fila({.codigo = u"A2"_s, .socio = u"1005"_s, .grupor = u"1A"_s});
    }
    fila({.codigo = u"A1"_s, .socio = u"7777"_s, .grupor = u"1A"_s});
    correr(kordia(3, 10));
    const QStringList filas =
        leer(u"crseguridad"_s, u"licencia, codigo, Clasif, puntos, puntosv, Porcentaje"_s);
    ASSERT_EQ(filas.size(), 4);
    EXPECT_EQ(filas[0], u"[1001] [A1] 3 3 3000 100"_s);
    EXPECT_TRUE(filas[1].startsWith(u"[1001] [A2] 2 2 2000 66.666"_s)) << filas[1].toStdString();
    EXPECT_TRUE(filas[2].startsWith(u"[1005] [A2] 4 3 0 133.333"_s)) << filas[2].toStdString();
    // Totals over nvuelos 10: 10.00 then 16.67; positions by clasif, speed
    // points and coefficient, and from 1 in each zone with the empty one first.
    EXPECT_EQ(
        leer(u"crseguridad1"_s, u"licencia, clasif, porcentaje, orden, ozona"_s),
        (QStringList{u"[1001] 5 16.67 1 1"_s, u"[1005] 4 13.33 2 2"_s, u"[7777] 1 3.33 3 1"_s}));
}

TEST_F(Seguridad, KordiaWithoutItsSettingsIsRefusedNamingThem) {
    const struct {
        double csega, nvuelos;
        const char16_t* nombre;
    } casos[] = {{0, 10, u"csega"}, {3, 0, u"nvuelos"}, {-1, 0, u"csega"}};
    for (const auto& c : casos) {
        EXPECT_TRUE(
            comprobarAjustes(kordia(c.csega, c.nvuelos)).contains(QString::fromUtf16(c.nombre)));
    }
    EXPECT_TRUE(comprobarAjustes(kordia(3, 10)).isEmpty());
    EXPECT_TRUE(comprobarAjustes(AjustesSeguridad{}).isEmpty());
}

TEST_F(Seguridad, TheGroupKeyFollowsSectorClassNullBaseAndZoneSetting) {
    // Each case: the race, the season, zczs, the member, and the stored key
    // whose fastest (2000) makes the member's 1000 score 500 points; any
    // other key flew 1000 and would give 1000.
    const struct {
        QString mcampto, nsector;
        int ano;
        QString zczs, socio, clave;
    } casos[] = {
        {u"V"_s, u"2"_s, 2026, u"N"_s, u"1001"_s, u"1B"_s}, // sector 2 from 2022: gruporF
        {u"C"_s, u"1"_s, 2021, u"N"_s, u"1001"_s, u"1C"_s}, // class C before: gruporGF
        {u"F"_s, u"3"_s, 2026, u"N"_s, u"1002"_s, u"2"_s},  // Null grupor: the zone alone
        {u"V"_s, u"1"_s, 2026, u"S"_s, u"1003"_s, u"7A"_s}, // zczs S: the member's own zone
        {u"V"_s, u"1"_s, 2026, u"N"_s, u"1003"_s, u"2A"_s}, // zczs N: his club's
        {u"V"_s, u""_s, 2026, u"N"_s, u"1001"_s, u"1A"_s},  // no sector counts as 1
    };
    pal().execute(u"update socios set ZonaS = '7' where slicencia = '1003'"_s);
    for (const auto& c : casos) {
        pal().execute(u"delete from coldeta"_s);
        pal().execute(u"delete from concurso"_s);
        carrera(u"A1"_s, c.mcampto, u"A"_s, c.nsector);
        fila({.codigo = u"A1"_s,
              .socio = u"9999"_s,
              .velocidad = 2000,
              .grupor = c.clave,
              .veinte = u"N"_s});
        fila({.codigo = u"A1"_s,
              .socio = u"9998"_s,
              .velocidad = 1000,
              .grupor = u"ZZ"_s,
              .veinte = u"N"_s});
        fila({.codigo = u"A1"_s, .socio = c.socio, .velocidad = 1000, .grupor = c.clave});
        AjustesSeguridad a;
        a.ano = c.ano;
        a.zczs = c.zczs;
        correr(a);
        EXPECT_EQ(leer(u"crseguridad"_s, u"puntosv"_s), QStringList{u"500"_s})
            << c.mcampto.toStdString() << c.nsector.toStdString() << c.socio.toStdString();
    }
    // A race whose group flew no arrival: 0 points, counted as such.
    pal().execute(u"update coldeta set grupor = 'QQ'"_s);
    const ResultadoSeguridad r = correr({});
    EXPECT_EQ(leer(u"crseguridad"_s, u"Clasif, puntosv"_s), QStringList{u"1 0"_s});
    EXPECT_EQ(r.sinReferencia, 1);
}

TEST_F(Seguridad, ATandemCarriesItsPartnerAndTotalsTakeTheMembersZone) {
    carrera(u"A1"_s, u"V"_s);
    pal().execute(u"update socios set standen = 'SI' where slicencia = '1003'"_s);
    fila({.codigo = u"A1"_s, .socio = u"1003"_s, .grupor = u"2A"_s});
    fila({.codigo = u"A1"_s, .socio = u"1002"_s, .grupor = u"2"_s});
    fila({.codigo = u"A1"_s, .socio = u"7777"_s, .grupor = u"2A"_s}); // no member
    correr({});
    EXPECT_EQ(leer(u"crseguridad1"_s, u"licencia, club, tanden, lic2, zona"_s),
              (QStringList{u"[1002] [0002] [N] [ ] [2]"_s, u"[1003] [0002] [S] [1004] [2]"_s,
                           u"[7777] [] [] [ ] []"_s}));
}

TEST_F(Seguridad, CategoriesScoreTheFirstPigeonsBySpeedOrPlace) {
    // Brezalia: four regional races of which F1 (200 pigeons, 25 %, coef 1)
    // and G1 are long distance.
    carrera(u"V1"_s, u"V"_s);
    carrera(u"M1"_s, u"M"_s);
    carrera(u"F1"_s, u"F"_s, u"A"_s, u"1"_s, 200, 25, 1.0);
    carrera(u"F2"_s, u"F"_s, u"A"_s, u"1"_s, 200, 25, QVariant());
    // 14 prized speed pigeons of 1001 at 1000.004, 1001.004 ...: the 10 fastest score.
    for (int i = 0; i < 14; ++i) {
        fila({.codigo = u"V1"_s, .socio = u"1001"_s, .velocidad = 1000.004 + i, .palenv = 28});
    }
    // Places 1 and 50 of F1; an undesignated pigeon at place 2.
    fila({.codigo = u"F1"_s,
          .socio = u"1002"_s,
          .velocidad = 1300,
          .palenv = 0,
          .mcampto = u"F"_s,
          .provi = 1});
    fila({.codigo = u"F1"_s,
          .socio = u"1002"_s,
          .velocidad = 1200,
          .palenv = 0,
          .mcampto = u"F"_s,
          .desigc = u""_s,
          .provi = 2});
    fila({.codigo = u"F1"_s,
          .socio = u"1002"_s,
          .velocidad = 900,
          .palenv = 0,
          .mcampto = u"F"_s,
          .provi = 50});
    // One designated unprized pigeon more: four designated in all.
    fila({.codigo = u"F1"_s, .socio = u"1002"_s, .veinte = u"N"_s, .mcampto = u"F"_s});
    fila({.codigo = u"F1"_s, .socio = u"1002"_s, .veinte = u"N"_s, .mcampto = u"F"_s});

    AjustesSeguridad a;
    a.forma = FormaSeguridad::Categoria;
    a.categoria = CategoriaSeguridad::Velocidad;
    correr(a);
    QStringList v = leer(u"crseguridad"_s, u"codigo, Clasif, puntos, puntosv, enviadas"_s);
    // 1004.00 + ... + 1013.00, each speed rounded from x.004 to two decimals.
    EXPECT_EQ(v, QStringList{u"[V1] 14 14 10085 28"_s});

    a.categoria = CategoriaSeguridad::Fondo;
    correr(a);
    EXPECT_EQ(leer(u"crseguridad"_s,
                   u"licencia, codigo, modalidad, Clasif, puntos, puntosv, enviadas, Porcentaje"_s),
              QStringList{u"[1002] [F1] [Fondo] 3 6 100 4 75"_s});
    // Designated only: the place-2 pigeon is not selected; 50 + 1 points.
    a.categoria = CategoriaSeguridad::FondoDesignadas;
    correr(a);
    EXPECT_EQ(leer(u"crseguridad"_s, u"Clasif, puntos, puntosv, enviadas, Porcentaje"_s),
              QStringList{u"2 4 51 4 50"_s});
    // The mean over the four races of the kind: 50 / 4.
    EXPECT_EQ(leer(u"crseguridad1"_s, u"porcentaje, zona, orden"_s), QStringList{u"12.5 [] -"_s});

    // A category without a selected row empties both tables.
    a.categoria = CategoriaSeguridad::MedioFondo;
    correr(a);
    EXPECT_TRUE(leer(u"crseguridad"_s, u"codigo"_s).isEmpty());
    EXPECT_TRUE(leer(u"crseguridad1"_s, u"licencia"_s).isEmpty());
}

TEST_F(Seguridad, CategoryOfTheOptions) {
    using C = CategoriaSeguridad;
    const struct {
        bool o1, o2, o3, o4, separados;
        C esperada;
    } casos[] = {
        {false, false, false, false, true, C::Ninguna},
        {true, false, false, false, true, C::MedioFondo},
        {true, false, false, false, false, C::Ninguna},
        {false, true, false, false, true, C::Velocidad},
        {false, true, false, false, false, C::VelocidadMedio},
        {false, true, true, false, false, C::Fondo},
        {true, false, false, true, true, C::FondoDesignadas},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(categoriaElegida(c.o1, c.o2, c.o3, c.o4, c.separados), c.esperada);
    }
}

TEST_F(Seguridad, LongDistanceCountsPrizedRowsOfKindRAndTheDesignatedExactly) {
    carrera(u"R1"_s, u"V"_s, u"R"_s);
    carrera(u"R2"_s, u"F"_s, u"R"_s);
    carrera(u"R3"_s, u"G"_s, u"R"_s);
    carrera(u"A1"_s, u"F"_s, u"A"_s);
    // 1001: 12 in R1 (two undesignated, one "d"); 1002: 2, 3, 4 in R1-R3.
    for (int i = 0; i < 12; ++i) {
        fila({.codigo = u"R1"_s,
              .socio = u"1001"_s,
              .nasofe = u"R"_s,
              .desid = i == 0 ? u"d"_s : (i < 3 ? u""_s : u"D"_s),
              .palreg = 5});
    }
    int n = 2;
    for (const QString& c : {u"R1"_s, u"R2"_s, u"R3"_s}) {
        for (int i = 0; i < n; ++i) {
            fila({.codigo = c,
                  .socio = u"1002"_s,
                  .velocidad = 1000.0 - i,
                  .nasofe = u"R"_s,
                  .palreg = n});
        }
        ++n;
    }
    fila({.codigo = u"A1"_s, .socio = u"1002"_s});
    AjustesSeguridad a;
    a.forma = FormaSeguridad::Fondo;
    correr(a);
    EXPECT_EQ(leer(u"crseguridad"_s,
                   u"licencia, codigo, modalidad, Clasif, puntos, Porcentaje, CoefE, enviadas, "
                   u"puntosv"_s),
              (QStringList{u"[1001] [R1] [Fondo] 12 9 120 0.9 - -"_s,
                           u"[1002] [R1] [Fondo] 2 2 20 0.2 - -"_s,
                           u"[1002] [R2] [Fondo] 3 3 30 0.3 - -"_s,
                           u"[1002] [R3] [Fondo] 4 4 40 0.4 - -"_s}));
    EXPECT_EQ(
        leer(u"crseguridad1"_s,
             u"licencia, club, clasif, puntos, porcentaje, seguridad, Coefs, zona"_s),
        (QStringList{u"[1001] [0001] 12 9 120 5 1.2 -"_s, u"[1002] [0001] 9 9 90 9 0.9 -"_s}));
}

} // namespace
