/*
 * Exercises the choice of a member by licence for a race that is already selected. SetUp stores a
 * club, its conditions for race C1 and member 100; a test adds further rows, adjusts the input
 * built by entrada and passes it to elegir. The selection goes from the member to a tandem partner
 * if there is one, then to the club, the conditions and the loft, and ends with the distance. Some
 * notices let it go on, while others end in Fallo without a context even though the boxes may
 * already be filled.
 */
#include "races/entry/SeleccionSocio.h"
#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using entrada::Modo;
using Fin = entrada::SeleccionSocio::Fin;

namespace {

// Race C1's release point is taken 3000 m north and 4000 m east of the loft.
class EligeSocio : public CarreraTest {
protected:
    // The base SetUp runs first because the inserts need the database it prepares. Club 0001 is
    // the one club with conditions for C1, so a member of another club cannot pass the clock check
    // here.
    void SetUp() override {
        CarreraTest::SetUp();
        club(u"0001"_s, u"Normal"_s, u"3"_s);
        insertar(u"Palclub"_s, {{u"pcccodigo"_s, u"C1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pctice"_s, u"10:00"_s},
                                {u"pcrema"_s, u"48:00"_s}});
        socio(u"100"_s, {});
    }
    // Entries in mas replace equal keys or add columns, which is how a test gives a club its own
    // coordinates. The type is a QVariant so that it can be null.
    void club(const QString& codigo, const QVariant& tipo, const QString& zona,
              const QVariantMap& mas = {}) {
        QVariantMap v{{u"ccodigo"_s, codigo}, {u"ntipo"_s, tipo}, {u"czona"_s, zona}};
        v.insert(mas);
        insertar(u"club"_s, v);
    }
    // The regional and national licences get the prefixes R and N, so a test can tell from a box
    // which column and which member it was filled from.
    void socio(const QString& lic, const QVariantMap& cambios) {
        QVariantMap v{{u"slicencia"_s, lic},
                      {u"snombre"_s, QString(u"Socio "_s + lic)},
                      {u"sclub"_s, u"0001"_s},
                      {u"licreg"_s, QString(u"R"_s + lic)},
                      {u"licnac"_s, QString(u"N"_s + lic)},
                      {u"slicenreloj"_s, lic},
                      {u"sordenada"_s, 1000},
                      {u"sabcisa"_s, 2000},
                      {u"shuso"_s, u"30"_s},
                      {u"grupon"_s, u"A"_s},
                      {u"grupor"_s, u"B"_s},
                      {u"grupos"_s, u"C"_s},
                      {u"reloj"_s, u"Bricon"_s},
                      {u"modelo"_s, u"S"_s}};
        v.insert(cambios);
        insertar(u"socios"_s, v);
    }
    // The release point is given twice, as box text with decimals and as the plain wordcon and
    // wabccon. Against the default loft at 1000 / 2000 the differences are 3000 and 4000, so the
    // distance is the root of 9,000,000 + 16,000,000, which is 5000.
    entrada::EntradaSocio entrada(const QString& lic, Modo modo = Modo::Comprobar) {
        entrada::EntradaSocio e;
        e.texto = lic;
        e.modo = modo;
        e.zczs = u"N"_s;
        e.ano = 2021;
        e.codRegion = u"Zir"_s;
        e.codigo = u"C1"_s;
        e.clase = u"Federativo"_s;
        e.mcampto = u"V"_s;
        e.ordenadaConcurso = u"4000,00"_s;
        e.abcisaConcurso = u"6000,00"_s;
        e.wordcon = u"4000"_s;
        e.wabccon = u"6000"_s;
        return e;
    }
    entrada::SeleccionSocio elegir(const entrada::EntradaSocio& e) {
        return entrada::seleccionarSocio(pal(), e);
    }
};

TEST_F(EligeSocio, ALicenceNotFoundFailsAndKeepsNoContext) {
    for (const QString& t : {u"999"_s, u" 99 "_s}) {
        const auto s = elegir(entrada(t));
        EXPECT_EQ(s.fin, Fin::Fallo);
        EXPECT_TRUE(s.vaciarLicencia && s.focoLicencia);
        EXPECT_FALSE(s.contexto.has_value());
        ASSERT_EQ(s.mensajes.size(), 1);
        EXPECT_EQ(s.mensajes[0].texto, u"ATENCIÓN:El socio no existe"_s);
        EXPECT_TRUE(s.mensajes[0].pitido);
    }
    // Empty or blank text is no attempt to choose, so it ends in Nada and not in the failure of an
    // unknown licence.
    EXPECT_EQ(elegir(entrada(u""_s)).fin, Fin::Nada);
    EXPECT_EQ(elegir(entrada(u"   "_s)).fin, Fin::Nada);
}

TEST_F(EligeSocio, AMemberWithoutRowsFillsTheFrame) {
    const auto s = elegir(entrada(u"  100 "_s));
    ASSERT_EQ(s.fin, Fin::Exito);
    EXPECT_TRUE(s.mensajes.isEmpty());
    EXPECT_FALSE(s.focoLicencia);
    const auto& c = s.cajas;
    EXPECT_EQ(s.contexto->SocioActual, u"100"_s);
    EXPECT_EQ(s.contexto->LicenciaRelojSocio, u"100"_s);
    EXPECT_EQ(c.Text4, u"Socio 100"_s);
    EXPECT_EQ(c.Text30, u"R100"_s);
    EXPECT_EQ(c.Label40, u"Normal"_s);
    EXPECT_EQ(c.Text33, u"3"_s);
    EXPECT_EQ((QStringList{c.Text34, c.Text35, c.Text36}), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(c.Text17, u"1000"_s); // the check passed: plain numbers
    EXPECT_EQ(c.Text19, u"5000"_s);
    EXPECT_DOUBLE_EQ(s.contexto->DistanciaSocio, 5000);
    EXPECT_EQ(*c.Text9, u"10:00"_s);
    EXPECT_EQ(*s.contexto->ValorPcrema, u"48:00"_s);
    // With no race rows for the member, the clock number starts at 1 and the other boxes at 0.
    EXPECT_EQ((QStringList{c.Text11, c.Text12_0, c.Text12_1, c.Text12_2, c.Text14}),
              (QStringList{u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s}));
}

TEST_F(EligeSocio, TheMembersRaceValuesComeFromItsRow) {
    fila({{u"socio"_s, u"100"_s},
          {u"anilla"_s, u"21-1"_s},
          {u"nreloj"_s, u"2"_s},
          {u"desviacion1"_s, -12},
          {u"palenv"_s, 7}});
    const auto s = elegir(entrada(u"100"_s));
    EXPECT_EQ((QStringList{s.cajas.Text11, s.cajas.Text12_0, s.cajas.Text12_1, s.cajas.Text12_2,
                           s.cajas.Text14}),
              (QStringList{u"2"_s, u"-12"_s, u"0"_s, u"7"_s, u"10"_s}));
}

TEST_F(EligeSocio, DistanceKeepsItsFractionAndTheBoxItsWholeMetres) {
    auto e = entrada(u"100"_s);
    // The ordinates are now equal, so the distance is 6999,9 - 2000 = 4999.9. The box cuts this to
    // 4999 instead of rounding to 5000, while the context keeps the fraction for later use. The
    // race boxes still say 4000 and 6000, so the clock check must be reading wordcon and wabccon.
    e.wordcon = u"1000"_s;
    e.wabccon = u"6999,9"_s;
    const auto s = elegir(e);
    EXPECT_EQ(s.cajas.Text19, u"4999"_s);
    EXPECT_NEAR(s.contexto->DistanciaSocio, 4999.9, 1e-9);
}

TEST_F(EligeSocio, ATandemTakesThePartnersLoftAndLicences) {
    // The partner's record replaces the member's for the licence box, the loft and SocioActual.
    // The name comes trimmed from snotanden, and the clock licence stays that of the member who
    // was typed in.
    socio(u"101"_s,
          {{u"standen"_s, u"si"_s}, {u"slitanden"_s, u"102"_s}, {u"snotanden"_s, u" Pareja "_s}});
    socio(u"102"_s, {{u"sordenada"_s, 2000}});
    // The region changes just the regional licence: with Kor it is the partner's, with Zir it
    // stays the member's own.
    for (const QString& region : {u"Kor"_s, u"Zir"_s}) {
        auto e = entrada(u"101"_s);
        e.codRegion = region;
        const auto s = elegir(e);
        ASSERT_EQ(s.fin, Fin::Exito);
        EXPECT_EQ(s.cajas.Text3, u"102"_s);
        EXPECT_EQ(s.cajas.Text4, u"Pareja"_s);
        EXPECT_EQ(s.contexto->SocioActual, u"102"_s);
        EXPECT_EQ(s.contexto->LicenciaRelojSocio, u"101"_s);
        EXPECT_EQ(s.cajas.Text30, region == u"Kor"_s ? u"R102"_s : u"R101"_s);
        EXPECT_EQ(s.cajas.Text17, u"2000"_s);
    }
    // The tandem mark is matched whatever its case. A partner licence without a record fails the
    // selection, with no fallback to the member's own loft.
    socio(u"103"_s, {{u"standen"_s, u"SI"_s}, {u"slitanden"_s, u"777"_s}});
    EXPECT_EQ(elegir(entrada(u"103"_s)).fin, Fin::Fallo);
}

TEST_F(EligeSocio, NoticesThatLetTheSelectionGoOn) {
    socio(u"110"_s, {{u"licnac"_s, u""_s}});
    auto e = entrada(u"110"_s);
    e.clase = u"Nacional"_s;
    auto s = elegir(e);
    EXPECT_EQ(s.fin, Fin::Exito);
    EXPECT_EQ(s.mensajes, entrada::Mensajes{entrada::aviso(u"No tiene Licencia Nacional"_s)});

    // A zone of one blank counts as missing. That notice alone does not end the selection; the
    // failure below comes from the absent palclub row.
    club(u"0002"_s, u"Normal"_s, u" "_s);
    socio(u"120"_s, {{u"sclub"_s, u"0002"_s}});
    s = elegir(entrada(u"120"_s));
    EXPECT_TRUE(s.focoLicencia);
    ASSERT_GE(s.mensajes.size(), 1);
    EXPECT_EQ(s.mensajes[0], entrada::aviso(u"No existe la Zona y debes ponerla en Club"_s));
    // ...and that club has no conditions for the race.
    ASSERT_EQ(s.mensajes.size(), 2);
    EXPECT_EQ(s.mensajes[1].texto, u"ATENCIÓN:No Existe Pal/Club para ese Club 0002 no existe"_s);
    EXPECT_TRUE(s.vaciarLicencia);
    // Without his club's conditions the member is not chosen, though shown.
    EXPECT_EQ(s.fin, Fin::Fallo);
    EXPECT_FALSE(s.contexto.has_value());
    EXPECT_TRUE(s.cajasHalladas);
    EXPECT_EQ(s.cajas.Text5, u"0002"_s);
    // Basketing does not look at the conditions.
    s = elegir(entrada(u"120"_s, Modo::Encestar));
    EXPECT_EQ(s.fin, Fin::Exito);
    EXPECT_EQ(s.contexto->SocioActual, u"120"_s);
}

TEST_F(EligeSocio, LoftChecksAndVenues) {
    socio(u"130"_s, {{u"sordenada"_s, 0}});
    auto s = elegir(entrada(u"130"_s));
    EXPECT_EQ(s.fin, Fin::Fallo);
    EXPECT_EQ(s.mensajes[0].texto, u"Ordenada o Abcisa o Huso Inexistente "_s);
    EXPECT_FALSE(s.contexto.has_value());
    // Basketing: no check, the distance is 0 since the loft reads "0,00".
    s = elegir(entrada(u"130"_s, Modo::Encestar));
    EXPECT_EQ(s.fin, Fin::Exito);
    EXPECT_EQ(s.cajas.Text17, u"0,00"_s);
    EXPECT_EQ(s.cajas.Text19, u"0"_s);

    // The club's coordinates replace the member's loft: 4000 - 4000 = 0 and 6000 - 3000 = 3000, so
    // the distance is 3000, where the member's own loft would give 5000. Clubs 0003 and 0004 have
    // no conditions for C1, so just the boxes are checked.
    club(u"0003"_s, u"Colombodromo"_s, u"5"_s, {{u"cordenada"_s, 4000}, {u"abcisa"_s, 3000}});
    socio(u"140"_s, {{u"sclub"_s, u"0003"_s}});
    EXPECT_EQ(elegir(entrada(u"140"_s)).cajas.Text19, u"3000"_s);
    // A club without a type: the member's own loft.
    club(u"0004"_s, QVariant(), u"5"_s, {{u"cordenada"_s, 4000}, {u"abcisa"_s, 3000}});
    socio(u"150"_s, {{u"sclub"_s, u"0004"_s}});
    s = elegir(entrada(u"150"_s));
    // Without a type the zone is not shown either, although the club row holds 5.
    EXPECT_EQ(s.cajas.Label40, u""_s);
    EXPECT_EQ(s.cajas.Text33, u""_s);
    EXPECT_EQ(s.cajas.Text19, u"5000"_s);
    // Basketing measures between the boxes.
    s = elegir(entrada(u"100"_s, Modo::Encestar));
    EXPECT_EQ(s.cajas.Text17, u"1000,00"_s);
    EXPECT_EQ(s.cajas.Text19, u"5000"_s);
    // The value from pctice belongs to the clock check, so while basketing its box holds no value
    // at all.
    EXPECT_FALSE(s.cajas.Text9.has_value());
}

TEST_F(EligeSocio, GeographicWorkingMeasuresOnTheLambertGrid) {
    // The loft has both grids, and the expected distance fits just the Lambert one: 3100 - 100 =
    // 3000 and 4200 - 200 = 4000 give 5000. The degrees are for display, with 37 + 30/60 shown as
    // 37,5, and the result is the same in both modes.
    socio(u"160"_s, {{u"sordenadl"_s, 100},
                     {u"sabcisl"_s, 200},
                     {u"latg"_s, u"37"_s},
                     {u"latm"_s, u"30"_s},
                     {u"lats"_s, u"0"_s},
                     {u"latns"_s, u"N"_s}});
    for (const Modo m : {Modo::Comprobar, Modo::Encestar}) {
        auto e = entrada(u"160"_s, m);
        e.utm = false;
        e.wordcon = u"3100"_s;
        e.wabccon = u"4200"_s;
        const auto s = elegir(e);
        EXPECT_EQ(s.cajas.Text17, u"37,5"_s);
        EXPECT_EQ(s.cajas.Text19, u"5000"_s);
    }
}

} // namespace
