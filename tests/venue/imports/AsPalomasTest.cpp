#include "venue/imports/AsPalomas.h"

#include "platform/db/Database.h"
#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using venue::ClasificacionAsPalomas;
using venue::OrdenAsPalomas;

namespace {

// Venue club V1 with three Derby races (D02 stored with a trailing blank,
// 999 m), a non-Derby race and another club's rows. A1 (zeta) and A2
// (Álvaro) placed in all three, A2 faster; A3 (Álvaro) placed once, its place
// 0 in D01 left out; A4 (the member without a licence) without rows; A5 of
// an owner who is no member.
class AsPalomas : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().CodRegion = u"Zir"_s;
        abrirTemporada(state(), datos());
        pal().execute(u"insert into club (ccodigo, cnombre) values ('V1', 'Colombódromo Uno'), "
                      u"('X2', 'Otro')"_s);
        pal().execute(u"insert into concurso (cocodigo, conasofe) values ('D01', 'D'), "
                      u"('D02', 'D'), ('D03', 'D'), ('N01', 'A')"_s);
        pal().execute(u"insert into socios (slicencia, snombre, sclub) values "
                      u"('10', 'zeta', 'V1'), ('20', 'Álvaro', 'V1'), ('', 'Sin Licencia', 'V1'), "
                      u"('99', 'Fuera', 'X2')"_s);
        pal().execute(
            u"insert into paloma (panilla, pais, psocio, pclub) values "
            u"('A1', 'E', '10', 'V1'), ('A2', 'E', '20', 'V1'), ('A3', null, '20', 'V1'), "
            u"('A4', 'P', '', 'V1'), ('A5', 'E', '99', 'V1'), (' ', 'E', '10', 'V1'), "
            u"('B1', 'E', '10', 'X2')"_s);
        pal().execute(
            u"insert into coldeta (codigo, nasofe, club, anilla, distancia, provi, velocidad) "
            u"values ('D01', 'D', 'V1', 'A1', 452870, 3, 1200), "
            u"('D01', 'D', 'V1', 'A2', 452870, 1, 1300), ('D01', 'D', 'V1', 'A3', 452870, 0, 999), "
            u"('D02 ', 'D', 'V1', 'A1', 999, 2, 1100), ('D02 ', 'D', 'V1', 'A2', 999, 5, 1000), "
            u"('D02 ', 'D', 'V1', 'A3', 999, 4, 1500), ('D03', 'D', 'V1', 'A1', 300000, 1, 1000), "
            u"('D03', 'D', 'V1', 'A2', 300000, 2, 1100), ('N01', 'A', 'V1', 'A4', 1000, 1, 900), "
            u"('D01', 'D', 'X2', 'A4', 1000, 1, 900)"_s);
    }
    void TearDown() override { dialogs().verifyDrained(); }
    db::Database& pal() { return state().dbPal; }
    ClasificacionAsPalomas clasificar(OrdenAsPalomas orden = OrdenAsPalomas::Total,
                                      const QString& filtro = {}, bool filtrar = false) {
        return venue::clasificarAsPalomas(pal(), u" V1 "_s, filtro, filtrar, orden);
    }
    static QStringList anillas(const ClasificacionAsPalomas& c) {
        QStringList r;
        for (const auto& f : c.filas) {
            r << f.anilla;
        }
        return r;
    }
};

TEST_F(AsPalomas, HeadingsPlacesCountsAndMeans) {
    const ClasificacionAsPalomas c = clasificar();
    ASSERT_FALSE(c.sinRegistros);
    EXPECT_EQ(c.club, u"V1"_s);
    EXPECT_EQ(c.nombreClub, u"Colombódromo Uno"_s);
    const std::array<QString, 9> titulos{u"452K"_s, u"0K"_s, u"300K"_s, u" "_s, u" "_s,
                                         u" "_s,    u" "_s,  u" "_s,    u" "_s};
    EXPECT_EQ(c.titulos, titulos);
    EXPECT_TRUE(c.carrerasFuera.isEmpty());
    EXPECT_EQ(venue::avisoCarrerasFuera(c), u""_s);
    EXPECT_EQ(anillas(c), (QStringList{u"A2"_s, u"A1"_s, u"A3"_s, u"A4"_s, u"A5"_s}));

    const auto& a2 = c.filas[0];
    EXPECT_EQ(a2.equipo, u"Álvaro"_s);
    EXPECT_EQ(a2.pais, u"E"_s);
    EXPECT_EQ(a2.puestos[0], u"1"_s);
    EXPECT_EQ(a2.puestos[1], u"5"_s);
    EXPECT_EQ(a2.puestos[2], u"2"_s);
    for (int i = 3; i < 9; ++i) {
        EXPECT_EQ(a2.puestos[i], u"-"_s) << i;
    }
    EXPECT_EQ(a2.totalTexto(), u"3"_s);
    EXPECT_EQ(a2.mediaTexto(), u"1133,33"_s);
    EXPECT_EQ(c.filas[1].mediaTexto(), u"1100,00"_s);

    // Place 0 is no place: neither counted nor in the mean.
    const auto& a3 = c.filas[2];
    EXPECT_EQ(a3.puestos[0], u"-"_s);
    EXPECT_EQ(a3.puestos[1], u"4"_s);
    EXPECT_EQ(a3.total, 1);
    EXPECT_EQ(a3.mediaTexto(), u"1500,00"_s);
    EXPECT_EQ(a3.pais, u""_s);

    // No Derby row of the club: every cell "-"; another race kind and
    // another club's rows count for nothing.
    const auto& a4 = c.filas[3];
    EXPECT_EQ(a4.equipo, u"Sin Licencia"_s);
    for (const QString& p : a4.puestos) {
        EXPECT_EQ(p, u"-"_s);
    }
    EXPECT_EQ(a4.totalTexto(), u"0"_s);
    EXPECT_EQ(a4.mediaTexto(), u"0,00"_s);
    EXPECT_EQ(c.filas[4].equipo, u" "_s);
}

TEST_F(AsPalomas, TeamOrderIsTheDatabasesTextOrderThenMeanSpeed) {
    const ClasificacionAsPalomas c = clasificar(OrdenAsPalomas::Equipo);
    EXPECT_EQ(anillas(c), (QStringList{u"A5"_s, u"A3"_s, u"A2"_s, u"A4"_s, u"A1"_s}));
}

TEST_F(AsPalomas, TheFilterTakesAnOwnersLicence) {
    struct Caso {
        QString filtro;
        bool filtrar;
        QStringList anillas;
    };
    const Caso casos[] = {
        {u"10"_s, true, {u"A1"_s}},  {u"  20 "_s, true, {u"A2"_s, u"A3"_s}},
        {u"   "_s, true, {u"A4"_s}}, // only owners without a licence
        {u"77"_s, true, {}},         {u""_s, false, {u"A2"_s, u"A1"_s, u"A3"_s, u"A4"_s, u"A5"_s}},
    };
    for (const Caso& k : casos) {
        const ClasificacionAsPalomas c = clasificar(OrdenAsPalomas::Total, k.filtro, k.filtrar);
        EXPECT_FALSE(c.sinRegistros);
        EXPECT_EQ(anillas(c), k.anillas) << k.filtro.toStdString();
    }
}

TEST_F(AsPalomas, NoDerbyRowOrNoDerbyRaceListsNothing) {
    EXPECT_TRUE(
        venue::clasificarAsPalomas(pal(), u"X9"_s, {}, false, OrdenAsPalomas::Total).sinRegistros);
    pal().execute(u"update concurso set conasofe = 'A'"_s);
    const ClasificacionAsPalomas c = clasificar();
    EXPECT_TRUE(c.sinRegistros);
    EXPECT_TRUE(c.filas.isEmpty());
}

TEST_F(AsPalomas, RacesPastTheNinthAreNamedAndNotCounted) {
    pal().execute(u"insert into concurso (cocodigo, conasofe) values ('D04', 'D'), ('D05', 'D'), "
                  u"('D06', 'D'), ('D07', 'D'), ('D08', 'D'), ('D09', 'D'), ('D10', 'D')"_s);
    pal().execute(u"insert into coldeta (codigo, nasofe, club, anilla, distancia, provi, "
                  u"velocidad) values ('D09', 'D', 'V1', 'A4', 100000, 7, 800), "
                  u"('D10', 'D', 'V1', 'A4', 200000, 1, 2000)"_s);
    const ClasificacionAsPalomas c = clasificar();
    EXPECT_EQ(c.carrerasFuera, QStringList{u"D10"_s});
    EXPECT_EQ(venue::avisoCarrerasFuera(c),
              u"Solo se clasifican los nueve primeros concursos Derby; quedan fuera: D10"_s);
    EXPECT_EQ(c.titulos[8], u"100K"_s);
    const auto a4 = std::find_if(c.filas.begin(), c.filas.end(),
                                 [](const auto& f) { return f.anilla == u"A4"_s; });
    ASSERT_NE(a4, c.filas.end());
    EXPECT_EQ(a4->puestos[8], u"7"_s);
    EXPECT_EQ(a4->total, 1);
    EXPECT_EQ(a4->mediaTexto(), u"800,00"_s);
}

TEST_F(AsPalomas, StagingRowsFollowTheListOrder) {
    db::Database informe = crearInforme(datos() + u"Informe.mdb"_s);
    const ClasificacionAsPalomas c = clasificar(OrdenAsPalomas::Equipo);
    for (const bool ranking : {true, false}) {
        venue::llenarAspalob(informe, c, u" 2026 "_s, ranking);
        db::Reader r = informe.read(u"select * from aspalob"_s);
        QStringList orden;
        while (r.next()) {
            orden << r.text(u"anilla"_s);
            EXPECT_EQ(r.text(u"club"_s), u"V1"_s);
            EXPECT_EQ(r.text(u"nclub"_s), u"Colombódromo Uno"_s);
            EXPECT_EQ(r.text(u"puet1"_s), u"452K"_s);
            EXPECT_EQ(r.text(u"puet2"_s), u"0K"_s);
            for (int i = 4; i <= 9; ++i) {
                EXPECT_EQ(r.text(u"conc"_s + QString::number(i)), u"-"_s);
            }
            for (int i = 4; i <= 8; ++i) {
                EXPECT_EQ(r.text(u"puet"_s + QString::number(i)), u""_s);
            }
            EXPECT_EQ(r.text(u"puet9"_s), ranking ? u"-"_s : u""_s);
            EXPECT_EQ(r.text(u"Año"_s), u"2026"_s);
            if (r.text(u"anilla"_s) == u"A2"_s) {
                EXPECT_EQ(r.text(u"equipo"_s), u"Álvaro"_s);
                EXPECT_EQ(r.text(u"conc2"_s), u"5"_s);
                EXPECT_EQ(r.number(u"totalc"_s), 3);
                EXPECT_DOUBLE_EQ(r.number(u"veloc"_s), 1133.33);
            }
        }
        EXPECT_EQ(orden, (QStringList{u"A5"_s, u"A3"_s, u"A2"_s, u"A4"_s, u"A1"_s}));
    }
    // Numbers order the rows as the template orders them.
    db::Reader r = informe.read(u"select anilla from aspalob order by totalc desc, veloc desc"_s);
    QStringList orden;
    while (r.next()) {
        orden << r.text(0);
    }
    EXPECT_EQ(orden.mid(0, 3), (QStringList{u"A2"_s, u"A1"_s, u"A3"_s}));
}

TEST_F(AsPalomas, ThePrintStagesTheListOrderAndTheTemplateOrdersThePages) {
    prepararInforme(programFolder(), datos());
    InformesVistos impresos;
    state().SocioActual = u"10"_s; // the race data window's member stays its own
    const ClasificacionAsPalomas c = clasificar(OrdenAsPalomas::Equipo);
    ASSERT_TRUE(venue::grabarAsPalomas(state(), c, u"2026"_s, impresos));
    EXPECT_TRUE(impresos.vistos.isEmpty());
    ASSERT_TRUE(venue::imprimirAsPalomas(state(), c, u"2026"_s, impresos));
    db::Database informe = db::Database::open(datos() + u"Informe.mdb"_s);
    EXPECT_EQ(columnaInforme(informe, u"aspalob"_s, u"anilla"_s),
              (QStringList{u"A5"_s, u"A3"_s, u"A2"_s, u"A4"_s, u"A1"_s}));
    EXPECT_EQ(columnaInforme(informe, u"aspalob"_s, u"puet9"_s), QStringList(5, u"<null>"_s));
    ASSERT_EQ(impresos.vistos.size(), 1);
    EXPECT_EQ(impresos.vistos[0].windowTitle, u"Informe generado: - aspalob"_s);
    const QString pagina = impresos.vistos[0].dump();
    EXPECT_TRUE(pagina.contains(u"452K"_s)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(u"Colombódromo Uno"_s));
    QList<qsizetype> lugares;
    for (const QString& anilla : {u"A2"_s, u"A1"_s, u"A3"_s}) {
        lugares << pagina.indexOf(anilla);
    }
    EXPECT_GT(lugares[0], 0);
    EXPECT_LT(lugares[0], lugares[1]);
    EXPECT_LT(lugares[1], lugares[2]);
    EXPECT_TRUE(pagina.contains(u"1133,33"_s));
    EXPECT_EQ(state().SocioActual, u"10"_s);
}

TEST_F(AsPalomas, AMissingTemplateAsksForTheReports) {
    crearInforme(datos() + u"Informe.mdb"_s);
    InformesVistos impresos;
    dialogs().expectMessage(u"Actualice los Reportes "_s).title(u"Aviso"_s);
    EXPECT_FALSE(venue::imprimirAsPalomas(state(), clasificar(), u"2026"_s, impresos));
    EXPECT_TRUE(impresos.vistos.isEmpty());
}

} // namespace
