/*
 * Checks what is printed from the club list and the member list: the club listing, a club's budget
 * and invoice, the census summary and the register of pigeons. Most tests press buttons in the
 * window that the Socios fixture supplies, then read the rows staged in the report database and
 * the template of the captured document; the arithmetic and the register's rows are also tested by
 * direct calls. Censos puts prices, ring ranges and templates in the season, and Registro adds
 * members with pigeons on top. A recordset held in the shared state has to be reopened when a test
 * changes its table.
 */
#include "listings/members/CensosSocios.h"
#include "listings/members/Presupuesto.h"
#include "tests/listings/members/Socios.h"

#include "core/BasesDeTrabajo.h"

using namespace Qt::StringLiterals;
using namespace soclub_test;

namespace {

// The member list's season with the season's prices, club 0001's ring ranges
// (150 rings) and 0003's (3), and every census template.
class Censos : public Socios {
protected:
    void SetUp() override {
        Socios::SetUp();
        copiarPlantillas(programFolder(), {u"Comun/clubfeder.rpt"_s, u"Comun/Factura.rpt"_s,
                                           u"Comun/modcn4.rpt"_s, u"Comun/modcn4reg.rpt"_s,
                                           u"Comun/modcn4rreg.rpt"_s, u"Comun/Rfcenso.rpt"_s,
                                           u"Comun/RfcensoF.rpt"_s, u"Comun/RfcensoR.rpt"_s});
        db::Database& pal = state().dbPal;
        // The infants' prices of 99 lie far from the others, so a total that used them would stand
        // out. The ring price is text with a decimal comma.
        pal.execute(u"insert into licencia (lnaca, lnacj, lnaci, lrega, lregj, lregi, seguro, "
                    u"cuota, cuotan, panilla) values (30, 20, 99, 15, 10, 99, 2.5, 40, 60, "
                    u"'0,35')"_s);
        reabrirPrecios();
        pal.execute(u"insert into aniclub (club, adesde, ahasta, cantidad) values "
                    u"('0001', '1', '100', 100), ('0001', '101', '150', 50), "
                    u"('0003', '1', '3', 3)"_s);
    }
    // The state keeps an open recordset on the prices. Call this after changing licencia and
    // before the window computes, so that it works from the new rows.
    void reabrirPrecios() {
        state().rsLicencia = state().dbPal.openRecordset(u"select * from licencia"_s);
    }
    db::Database& informe() { return core::abrirInforme(state()); }
    QStringList tabla(const QString& t, const QString& columna) {
        return columnaInforme(informe(), t, columna);
    }
    QLineEdit* caja(const QString& n) { return w_->caja(n); }
    // A negative i means the latest document. With nothing printed the name is empty, so a
    // comparison fails instead of indexing an empty list.
    QString plantilla(int i = -1) {
        return impresos_.vistos.isEmpty()
                   ? QString()
                   : impresos_.vistos.at(i < 0 ? impresos_.vistos.size() - 1 : i).templateName;
    }
    void elegir(int fila) { w_->lista()->selectRow(w_->lista()->row(fila)); }
};

TEST_F(Censos, TheClubListingStagesTheTickedClubsAsShown) {
    state().CodRegion = u"Ote"_s; // as an older window left it
    norte();
    marcar(3);
    marcar(1);
    boton(u"Command3"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(plantilla(), u"clubfeder.rpt"_s);
    // Ticked as 3 then 1, staged as 0002 then 0004: the list's order decides, not the order of
    // ticking.
    EXPECT_EQ(socio(u"licen"_s), (QStringList{u"0002"_s, u"0004"_s}));
    EXPECT_EQ(socio(u"licreg"_s), (QStringList{u"07"_s, QString()}));
    // The staging columns do not hold what they are called here: socio carries the club's name and
    // club the federation's, in capitals.
    EXPECT_EQ(socio(u"socio"_s), (QStringList{u"CLUB B"_s, u"CLUB D"_s}));
    EXPECT_EQ(socio(u"ordenada"_s), (QStringList{u"0 - 0"_s, u"12 - 0"_s}));
    EXPECT_EQ(socio(u"licnac"_s), (QStringList{u"0 - 0"_s, u"12 - 0"_s}));
    EXPECT_EQ(socio(u"club"_s), QStringList(2, u"FEDERACION NORTE"_s));
    EXPECT_EQ(socio(u"fede"_s), QStringList(2, u"Federación Norte"_s));
    EXPECT_EQ(socio(u"dni"_s), QStringList(2, QString()));
    // No register number: one blank.
    EXPECT_EQ(socio(u"registro"_s), (QStringList{u" "_s, u"R-4"_s}));
    EXPECT_EQ(state().CodRegion, u"Ote"_s);
    EXPECT_EQ(w_->lista()->selectedRow(), w_->lista()->row(3));

    // Every club, in the list's order, with its cells.
    c<QCheckBox>(u"todo"_s)->click();
    boton(u"Command3"_s)->click();
    // Four rows after a run that staged two, so each run replaces the table's contents instead of
    // adding to them.
    EXPECT_EQ(socio(u"licen"_s), (QStringList{u"0001"_s, u"0002"_s, u"0003"_s, u"0004"_s}));
    EXPECT_EQ(socio(u"licnac"_s).value(0), u"2 - 3"_s);
    EXPECT_EQ(socio(u"categoria"_s).value(0), u"0 - 1"_s);
    EXPECT_EQ(socio(u"abcisa"_s).value(0), u"1 - 0"_s);
    EXPECT_EQ(socio(u"ordenada"_s).value(0), u"3 - 4"_s);
    EXPECT_EQ(socio(u"registro"_s).value(0), u"R-1"_s);
    EXPECT_GE(impresos_.vistos.last().pages[0].rowContaining(u"0001 | 07 | CLUB A | 2 - 3"_s), 0);

    // None ticked: an empty table, and the listing still printed.
    c<QCheckBox>(u"todo"_s)->click();
    boton(u"Command3"_s)->click();
    EXPECT_EQ(impresos_.vistos.size(), 3);
    EXPECT_TRUE(socio(u"licen"_s).isEmpty());
}

TEST_F(Censos, TheBudgetSplitsTheCountsAndChargesInsuranceOnRegionalLicencesOnly) {
    listados::PreciosLicencia p;
    p.lnaca = 30;
    p.lnacj = 20;
    p.lrega = 15;
    p.lregj = 10;
    p.seguro = 2.5;
    p.cuotan = 60;
    p.cuota = 40;
    p.panilla = u"0,35"_s;
    // Blanks around the numbers are ignored; infants count with the juveniles.
    auto b = listados::presupuesto(u" 3 -2 "_s, u"1 - 0"_s, u"0 - 1"_s, p, 0);
    // Each text holds national then regional licences: " 3 -2 " puts 3 in Text1 and 2 in Text7.
    // The second and third texts are added together, so "1 - 0" and "0 - 1" give 1 national in
    // Text4 and 1 regional in Text14.
    EXPECT_EQ(b[u"Text1"_s], u"3"_s);
    EXPECT_EQ(b[u"Text4"_s], u"1"_s);
    EXPECT_EQ(b[u"Text7"_s], u"2"_s);
    EXPECT_EQ(b[u"Text14"_s], u"1"_s);
    // Five national and three regional licences: insurance on three.
    b = listados::presupuesto(u"5 - 3"_s, u"0 - 0"_s, u"0 - 0"_s, p, 3);
    // 3 x 2,5; charging all eight licences would give 20.
    EXPECT_EQ(b[u"Text9"_s], u"7,5"_s);
    EXPECT_EQ(b[u"Text13"_s], u"210"_s);  // 5 x 30 + 60
    EXPECT_EQ(b[u"Text18"_s], u"92,5"_s); // 3 x 15 + 7,5 + 40
    EXPECT_EQ(b[u"Text23"_s], u"1,05"_s);
    // The insurance price goes into two boxes; the panel test finds Text19 hidden.
    EXPECT_EQ(b[u"Text19"_s], u"2,5"_s);
    EXPECT_EQ(b[u"Text20"_s], u"2,5"_s);

    // The base adds the unrounded totals and the ring amount rounded to cents.
    listados::PreciosLicencia q;
    q.lnaca = 10.004;
    q.lrega = 0.003;
    q.panilla = u"0,335"_s;
    b = listados::presupuesto(u"1 - 1"_s, u"0 - 0"_s, u"0 - 0"_s, q, 1);
    EXPECT_EQ(b[u"Text3"_s], u"10,004"_s);
    EXPECT_EQ(b[u"Text13"_s], u"10,004"_s);
    EXPECT_EQ(b[u"Text18"_s], u"0,003"_s);
    EXPECT_EQ(b[u"Text23"_s], u"0,34"_s);
    // 10.004 + 0.003 + 0.34 is 10.347, hence 10,35. Rounding both totals first, or leaving the
    // ring amount at 0.335, would end at 10,34.
    EXPECT_EQ(b[u"Text24"_s], u"10,35"_s);
    EXPECT_EQ(b[u"Text25"_s], u"0"_s);
    EXPECT_EQ(b[u"Text26"_s], u"10,35"_s);
    // No ring price: 0 and no amount.
    q.panilla.clear();
    b = listados::presupuesto(u"0 - 0"_s, u"0 - 0"_s, u"0 - 0"_s, q, 7);
    EXPECT_EQ(b[u"Text22"_s], u"0"_s);
    EXPECT_EQ(b[u"Text23"_s], u"0"_s);
    EXPECT_EQ(b[u"Text24"_s], u"0,00"_s);
}

TEST_F(Censos, TheBudgetPanelShowsTheSelectedClubsFigures) {
    norte();
    elegir(0); // 2 - 3, 0 - 1, 1 - 0 and 150 rings
    boton(u"Command12"_s)->click();
    ASSERT_TRUE(mostrado(u"Frame5"_s));
    EXPECT_EQ(c<QLabel>(u"Label8"_s)->text(), u"Presupuesto/Factura del Club : 0001"_s);
    // Worked through: national 2 x 30 + 1 x 20 + 60 = 140; regional 3 x 15 + 1 x 10 + 4 x 2,5 of
    // insurance + 40 = 105; rings 150 x 0,35 = 52,5; base 140 + 105 + 52,5 = 297,50. The counts 0
    // - 1 and 1 - 0 are added, which puts 1 in both Text4 and Text14. The 150 rings are club
    // 0001's two ranges, 100 and 50.
    const struct {
        const char16_t* caja;
        const char16_t* texto;
    } casos[] = {
        {u"Text1", u"2"},     {u"Text2", u"30"},      {u"Text3", u"60"},   {u"Text4", u"1"},
        {u"Text5", u"20"},    {u"Text6", u"20"},      {u"Text8", u"60"},   {u"Text13", u"140"},
        {u"Text7", u"3"},     {u"Text10", u"15"},     {u"Text11", u"45"},  {u"Text14", u"1"},
        {u"Text15", u"10"},   {u"Text16", u"10"},     {u"Text17", u"40"},  {u"Text20", u"2,5"},
        {u"Text9", u"10"},    {u"Text18", u"105"},    {u"Text21", u"150"}, {u"Text22", u"0,35"},
        {u"Text23", u"52,5"}, {u"Text24", u"297,50"}, {u"Text25", u"0"},   {u"Text26", u"297,50"},
        {u"Text12", u""},
    };
    QStringList antes;
    for (const auto& k : casos) {
        EXPECT_EQ(caja(QString::fromUtf16(k.caja))->text(), QString::fromUtf16(k.texto))
            << QString::fromUtf16(k.caja).toStdString();
        antes << caja(QString::fromUtf16(k.caja))->text();
    }
    EXPECT_EQ(w_->focusWidget(), caja(u"Text27"_s));
    EXPECT_FALSE(caja(u"Text19"_s)->isVisible());
    EXPECT_EQ(caja(u"Text27"_s)->maxLength(), 20);
    EXPECT_EQ(caja(u"Text2"_s)->maxLength(), 15);

    // The infants' own prices change nothing.
    state().dbPal.execute(u"update licencia set lnaci = 1000, lregi = 1000"_s);
    reabrirPrecios();
    boton(u"Command12"_s)->click();
    QStringList despues;
    for (const auto& k : casos) {
        despues << caja(QString::fromUtf16(k.caja))->text();
    }
    EXPECT_EQ(despues, antes);

    // No ring ranges; three rings at 0,35.
    elegir(1);
    boton(u"Command12"_s)->click();
    EXPECT_EQ(caja(u"Text21"_s)->text(), u"0"_s);
    EXPECT_EQ(caja(u"Text23"_s)->text(), u"0"_s);
    elegir(2);
    boton(u"Command12"_s)->click();
    EXPECT_EQ(caja(u"Text23"_s)->text(), u"1,05"_s);

    // A season without prices shows no other club's figures and invoices nothing.
    state().dbPal.execute(u"delete from licencia"_s);
    reabrirPrecios();
    elegir(3);
    dialogs().expectMessage(u"No hay precios de licencias en esta temporada"_s);
    boton(u"Command12"_s)->click();
    EXPECT_EQ(c<QLabel>(u"Label8"_s)->text(), u"Presupuesto/Factura del Club : 0004"_s);
    // All these boxes must be blank because the panel was last filled for club 0003, and leftovers
    // would read as this club's budget.
    for (const auto& k : casos) {
        EXPECT_EQ(caja(QString::fromUtf16(k.caja))->text(), QString())
            << QString::fromUtf16(k.caja).toStdString();
    }
    EXPECT_FALSE(boton(u"Command15"_s)->isEnabled());
    boton(u"Command13"_s)->click();
    EXPECT_FALSE(mostrado(u"Frame5"_s));
}

TEST_F(Censos, TheInvoiceStoresTheBoxesAsTheyStand) {
    state().dbConfig.execute(u"update config set codfed = 'FN'"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    state().dbPal.execute(
        u"insert into federaciones (ccodigo, cnombre, Nif, ccalle, cpoblacion, cprovincia, "
        u"ccodpostal) values ('FN', 'Norte', 'G123', ?, 'Soria', 'Soria', '42001')"_s,
        {u"Calle de la Federación número 12, bajo"_s});
    state().dbPal.execute(u"update club set cdni = 'C99', ccalle = 'Mayor 1', cnombre = ? "
                          u"where ccodigo = '0001'"_s,
                          {u"Sociedad Colombófila de los Altos del Moncayo"_s}); // 45
    norte();
    elegir(0);
    boton(u"Command12"_s)->click();
    caja(u"Text27"_s)->setText(u"F-1"_s);
    // Typed over after the panel was computed. The invoice takes the text trimmed, as 99, and
    // recalculates nothing: the base stored below is still 297,50, which came from a price of 30.
    caja(u"Text2"_s)->setText(u" 99 "_s);
    boton(u"Command15"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(plantilla(), u"Factura.rpt"_s);
    const auto f = [this](const char16_t* c) { return tabla(u"factura"_s, QString::fromUtf16(c)); };
    EXPECT_EQ(f(u"Fact"), QStringList{u"F-1"_s});
    EXPECT_EQ(f(u"lna"), QStringList{u"99"_s});
    EXPECT_EQ(f(u"tlna"), QStringList{u"2"_s});
    EXPECT_EQ(f(u"club"), QStringList{u"0001"_s});
    // The first 40 of the name's 45 characters.
    EXPECT_EQ(f(u"nclub"), QStringList{u"Sociedad Colombófila de los Altos del Mo"_s});
    EXPECT_EQ(f(u"Nifc"), QStringList{u"C99"_s});
    EXPECT_EQ(f(u"NifF"), QStringList{u"G123"_s});
    // Cut at 30 characters, which keeps the blank after "número": the value is not trimmed after
    // the cut.
    EXPECT_EQ(f(u"callef"), QStringList{u"Calle de la Federación número "_s});
    EXPECT_EQ(f(u"codpostalf"), QStringList{u"42001"_s});
    EXPECT_EQ(f(u"fede"), QStringList{u"Federación Norte"_s});
    EXPECT_EQ(f(u"cseguro"), QStringList{u"2,5"_s});
    EXPECT_EQ(f(u"canilla"), QStringList{u"150"_s});
    EXPECT_EQ(f(u"anilla"), QStringList{u"0,35"_s});
    EXPECT_EQ(f(u"bimp"), QStringList{u"297,50"_s});
    EXPECT_EQ(f(u"iva"), QStringList{u"0"_s});
    EXPECT_EQ(f(u"total"), QStringList{u"297,50"_s});
    // A null marks a column the invoice does not write, as opposed to the ones written empty when
    // federation and club are not found.
    EXPECT_EQ(f(u"tlni"), QStringList{u"<null>"_s});

    // Twice: one row, the second.
    caja(u"Text27"_s)->setText(u"F-2"_s);
    boton(u"Command15"_s)->click();
    EXPECT_EQ(f(u"Fact"), QStringList{u"F-2"_s});

    // Federation and club not found: their columns empty.
    state().dbConfig.execute(u"update config set codfed = 'ZZ'"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    state().dbPal.execute(u"delete from club where ccodigo = '0001'"_s);
    boton(u"Command15"_s)->click();
    for (const char16_t* c : {u"NifF", u"callef", u"Poblacionf", u"Nifc", u"callec", u"nclub"}) {
        EXPECT_EQ(f(c), QStringList{QString()}) << QString::fromUtf16(c).toStdString();
    }
    // The code is still stored although the club's row is gone, so it comes from what the window
    // already holds and not from the club table.
    EXPECT_EQ(f(u"club"), QStringList{u"0001"_s});
}

TEST_F(Censos, SummaryPigeonsAreHalvedInATandem) {
    // Only the exact text "Si" halves the count, and a half goes to the even neighbour: 5 gives
    // 2.5 and so 2, 7 gives 3.5 and so 4, 1 gives 0.5 and so 0. Lower case, a trailing blank or an
    // empty text leave the count whole.
    const struct {
        const char16_t* pal;
        const char16_t* standen;
        int palomas;
    } casos[] = {
        {u"5", u"Si", 2}, {u"7", u"Si", 4}, {u"1", u"Si", 0},  {u"6", u"Si", 3},
        {u"0", u"No", 0}, {u"5", u"si", 5}, {u"5", u"Si ", 5}, {u"7", u"", 7},
    };
    for (const auto& k : casos) {
        EXPECT_EQ(
            listados::palomasResumen(QString::fromUtf16(k.pal), QString::fromUtf16(k.standen)),
            k.palomas)
            << QString::fromUtf16(k.pal).toStdString() << " "
            << QString::fromUtf16(k.standen).toStdString();
    }
}

TEST_F(Censos, TheCensusSummaryPrintsEveryRowInTheModelChosen) {
    state().dbPal.execute(u"update socios set callep = 'Finca/Mayor 3', poblap = 'Soria' "
                          u"where slicencia = '10'"_s);
    state().CodRegion = u"Ote"_s;
    // "Otras" prints from the folder of "Zir".
    QDir().mkpath(programFolder() + u"/reportes/ReportesZir"_s);
    // Moved, not copied: with the template gone from Comun, the print has to find it in
    // ReportesZir.
    QFile::rename(programFolder() + u"/reportes/Comun/modcn4.rpt"_s,
                  programFolder() + u"/reportes/ReportesZir/modcn4.rpt"_s);
    clubA();
    marcar(2);
    boton(u"Command4"_s)->click();
    // Command5 in Frame1 prints either the summary or the register forms. BotonPulsado holds the
    // button that led there, Command4 here and Command9 in the last test.
    EXPECT_EQ(state().BotonPulsado, u"Command4"_s);
    ASSERT_TRUE(mostrado(u"Frame1"_s));
    boton(u"Command5"_s)->click();
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(plantilla(), u"modcn4.rpt"_s);
    // The summary leaves the model frame open, and the second half of the test prints again from
    // it; the register forms close it.
    EXPECT_TRUE(mostrado(u"Frame1"_s));
    EXPECT_EQ(state().CodRegion, u"Ote"_s);
    const auto r = [this](const char16_t* c) {
        return tabla(u"resumencenso"_s, QString::fromUtf16(c));
    };
    // Every row, ticked or not, in the list's order.
    EXPECT_EQ(r(u"socio"), (QStringList{u"LUIS GIL"_s, u"ANA RUIZ"_s, u"EVA SANZ"_s, u"PACO DIAZ"_s,
                                        u"ROSA VILA"_s, u"TEO LUNA"_s, u"JUAN MORA"_s}));
    // A member without a national licence gets one blank, as a club without a register number does
    // in the club listing. Licences are text, so X passes through as it stands.
    EXPECT_EQ(r(u"lsocio"),
              (QStringList{u" "_s, u"N10"_s, u" "_s, u" "_s, u"X"_s, u"5"_s, u"1"_s}));
    // 9 has none; 11 flies its tandem's three: credited two.
    EXPECT_EQ(r(u"palomas").mid(0, 3), (QStringList{u"0"_s, u"2"_s, u"2"_s}));
    // The tandem's three pigeons halve to 1.5 and round to 2, the rule of palomasResumen().
    EXPECT_EQ(r(u"npalomas").mid(0, 3), (QStringList{u"0"_s, u"2"_s, u"2"_s}));
    EXPECT_EQ(r(u"nclub"), QStringList(7, u"7"_s));
    EXPECT_EQ(r(u"club"), QStringList(7, u"CLUB A"_s));
    EXPECT_EQ(r(u"fede"), QStringList(7, u"REAL FEDERACION COLOMBOFILA ESPA\u00d1OLA"_s));
    // The loft's street goes in whole, slash included, whereas the register keeps only what
    // follows the slash. The loft's town goes to ppalomar.
    EXPECT_EQ(r(u"poblacion").value(1), u"Finca/Mayor 3"_s);
    EXPECT_EQ(r(u"ppalomar").value(1), u"Soria"_s);
    // The selection ends on the last row although row 2 was the one ticked, in keeping with a run
    // over the whole list.
    EXPECT_EQ(w_->lista()->selectedRow(), w_->lista()->row(6));

    // Regional, no federation name configured: regional licences, empty fede.
    c<QRadioButton>(u"Option4"_s)->click();
    boton(u"Command5"_s)->click();
    EXPECT_EQ(plantilla(), u"modcn4reg.rpt"_s);
    EXPECT_EQ(r(u"fede"), QStringList(7, QString()));
    // The second member's regional licence is 007, as the register test reads it for the partner
    // 10; the summary shows it as 7.
    EXPECT_EQ(r(u"lsocio").mid(0, 4), (QStringList{u" "_s, u"7"_s, u"12"_s, u"0"_s}));
    state().dbConfig.execute(u"update config set federacion = 'Fed. del Norte'"_s);
    state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    boton(u"Command5"_s)->click();
    EXPECT_EQ(r(u"fede").value(0), u"FED. DEL NORTE"_s);
    boton(u"Command6"_s)->click();
    EXPECT_FALSE(mostrado(u"Frame1"_s));
}

TEST_F(Censos, TheRegisterSummaryPrintsAtOnceWithTheModelHeld) {
    state().TipoInstalacion = core::Instalacion::Federacion;
    clubA();
    boton(u"Command14"_s)->click();
    EXPECT_EQ(state().BotonPulsado, u"Command14"_s);
    ASSERT_EQ(impresos_.vistos.size(), 1);
    EXPECT_EQ(plantilla(), u"modcn4rreg.rpt"_s);
    EXPECT_FALSE(mostrado(u"Frame1"_s));
    const auto r = [this](const char16_t* c) {
        return tabla(u"resumencenso"_s, QString::fromUtf16(c));
    };
    EXPECT_EQ(r(u"fede").value(0), u"REAL FEDERACION COLOMBOFILA ESPA\u00d1OLA"_s);
    // No frame asked for a model, so the one the window holds applies: the national licence N10 is
    // stored, not the regional 7.
    EXPECT_EQ(r(u"lsocio").value(1), u"N10"_s);
    // This form puts the register number, the same on every row, where the other summary has the
    // loft's town.
    EXPECT_EQ(r(u"ppalomar"), QStringList(7, u"REG-1"_s));
}

// Members 70 (70 pigeons: three of 2024, a colour of 15 characters, the
// partner 10), 71 (two of 2023, a partner no member holds), 72 (pigeons, but
// "Pal" 0 in its row) and 73 to 76 (one pigeon each, the loft streets).
class Registro : public Censos {
protected:
    void SetUp() override {
        Censos::SetUp();
        db::Database& pal = state().dbPal;
        // Names go in with a leading blank, which the register is expected to trim. The loft
        // street and the partner may be null.
        const auto alta = [&](const QString& lic, const QVariant& callep, const QVariant& pareja) {
            pal.execute(u"insert into socios (slicencia, snombre, sclub, licnac, licreg, sdni, "
                        u"callep, poblap, provinp, liccon2) values (?, ?, '0001', ?, ?, ?, ?, "
                        u"'Soria', 'SO', ?)"_s,
                        {lic, QString(u" socio "_s + lic), QString(u"N"_s + lic),
                         QString(u"R"_s + lic), QString(lic + u"X"_s), callep, pareja});
        };
        alta(u"70"_s, u"Finca/Calle Mayor 1"_s, u"10"_s);
        alta(u"71"_s, u"Plaza 2"_s, u"999"_s);
        alta(u"72"_s, QVariant(), QVariant());
        const QString calles[] = {u"A/B"_s, u"/B"_s, u"A/"_s, u"AB"_s};
        for (int i = 0; i < 4; ++i) {
            alta(QString::number(73 + i), calles[i], QVariant());
        }
        const auto paloma = [&](const QString& lic, const QString& anilla, const QString& color) {
            pal.execute(u"insert into paloma (psocio, panilla, pais, pcolor, psexo) "
                        u"values (?, ?, 'E', ?, 'Macho')"_s,
                        {lic, anilla, color});
        };
        // Rings 1 to 3 are of 24 and 4 to 70 of 23, padded to seven digits, so sorting by ring
        // starts at 23-0000004 and reaches 24-0000001 at index 67, after the 67 older ones. The
        // long colour sits on ring 4 and therefore lands in the first row.
        for (int i = 1; i <= 70; ++i) {
            paloma(u"70"_s,
                   QString((i <= 3 ? u"24-"_s : u"23-"_s) + u"%1"_s.arg(i, 7, 10, QChar(u'0'))),
                   i == 4 ? u"Azul martillado"_s : u"Rodado"_s);
        }
        paloma(u"71"_s, u"23-0000001"_s, u"Rojo"_s);
        paloma(u"71"_s, u"23-0000002"_s, u"Rojo"_s);
        paloma(u"72"_s, u"24-0000009"_s, u"Rojo"_s);
        for (int i = 0; i < 4; ++i) {
            paloma(QString::number(73 + i), u"24-000010"_s + QString::number(i), u"Gris"_s);
        }
    }
    // Builds a list row with every column present but empty, so that columns can be read by index;
    // only the key and the pigeon count matter to these tests.
    static listados::FilaSocios fila(const QString& clave, const QString& pal) {
        listados::FilaSocios f;
        f.clave = clave;
        for (int i = 0; i < listados::kColumnasSocio; ++i) {
            f.columnas << QString();
        }
        f.columnas[listados::cPalomas] = pal;
        return f;
    }
    // Writes the census from the rows given, without the window. ano is the season: unless
    // pichones is set, the census is dated the year before it.
    void censos(bool nacional, bool pichones, int ano, const std::vector<listados::FilaSocios>& f) {
        listados::Censos c;
        c.nacional = nacional;
        c.pichones = pichones;
        c.confano = ano;
        listados::escribirCensos(informe(), state().dbPal, c, f);
    }
    QStringList censo(const char16_t* columna) {
        return tabla(u"censo"_s, QString::fromUtf16(columna));
    }
};

TEST_F(Registro, PagesOfSixtyFourLinesUpToTheSeventh) {
    const int casos[][2] = {{1, 1},   {64, 1},  {65, 2},  {128, 2}, {129, 3},
                            {384, 6}, {385, 7}, {448, 7}, {449, 7}, {5000, 7}};
    for (const auto& k : casos) {
        EXPECT_EQ(listados::paginaRegistro(k[0]), k[1]) << k[0];
    }
}

TEST_F(Registro, EveryPigeonOfTheMembersWithPigeonsInRingOrder) {
    // Member 72 owns a pigeon, but the count of 0 in its row leaves it out, and 9 is out with an
    // empty count. The blanks around 71's count are ignored. That makes 70 + 2 = 72 rows, members
    // in the order passed in.
    censos(true, false, 2024,
           {fila(u"72"_s, u"0"_s), fila(u"70"_s, u"70"_s), fila(u"71"_s, u" 2 "_s),
            fila(u"9"_s, u""_s)});
    const QStringList orden = censo(u"orden");
    ASSERT_EQ(orden.size(), 72);
    EXPECT_EQ(orden.value(0), u"1"_s);
    EXPECT_EQ(orden.value(69), u"70"_s);
    EXPECT_EQ(orden.value(70), u"1"_s); // the next member starts again
    const QStringList pag = censo(u"pag");
    EXPECT_EQ(pag.value(63), u"1"_s);
    EXPECT_EQ(pag.value(64), u"2"_s);
    EXPECT_EQ(pag.value(70), u"1"_s);
    // Each row repeats its own member's total: index 69 is member 70's last pigeon, 70 and 71 are
    // the two of member 71.
    EXPECT_EQ(censo(u"total").mid(69, 3), (QStringList{u"70"_s, u"2"_s, u"2"_s}));
    // By ring: the 2023 rings first.
    EXPECT_EQ(censo(u"numero").value(0), u"0000004"_s);
    EXPECT_EQ(censo(u"año").value(0), u"23"_s);
    EXPECT_EQ(censo(u"año").value(67), u"24"_s);
    EXPECT_EQ(censo(u"numero").value(67), u"0000001"_s);
    EXPECT_EQ(censo(u"color").value(0), u"Azul martill"_s);
    EXPECT_EQ(censo(u"sexo").value(0), u"M"_s);
    EXPECT_EQ(censo(u"pais").value(0), u"E"_s);
    EXPECT_EQ(censo(u"ordenp").value(0), u"0"_s);
    // "Normal" is the census of the year before.
    EXPECT_EQ(censo(u"añoc").value(0), u"2023"_s);
    EXPECT_EQ(censo(u"fecha").value(0), u"En Soria a 31 de Diciembre de 2023"_s);
    // The national model: both licences national; the partner 10.
    EXPECT_EQ(censo(u"lsocio1").value(0), u"N70"_s);
    EXPECT_EQ(censo(u"nsocio1").value(0), u"socio 70"_s);
    EXPECT_EQ(censo(u"DNI1").value(0), u"70X"_s);
    EXPECT_EQ(censo(u"lsocio2").value(0), u"N10"_s);
    EXPECT_EQ(censo(u"nsocio2").value(0), u"ana ruiz"_s);
    EXPECT_EQ(censo(u"DNI2").value(0), u"123X"_s);
    EXPECT_EQ(censo(u"club").value(0), u"Club A"_s);
    EXPECT_EQ(censo(u"calle").value(0), u"Calle Mayor 1"_s);
    EXPECT_EQ(censo(u"provincia").value(0), u"SO"_s);
    // A partner no member holds: empty.
    EXPECT_EQ(censo(u"lsocio2").value(70), QString());
    EXPECT_EQ(censo(u"nsocio2").value(70), QString());
    EXPECT_EQ(censo(u"DNI2").value(70), QString());

    censos(false, false, 2024, {fila(u"70"_s, u"70"_s)});
    EXPECT_EQ(censo(u"lsocio1").value(0), u"R70"_s);
    // The model decides the partner's licence as well as the member's.
    EXPECT_EQ(censo(u"lsocio2").value(0), u"007"_s);
}

TEST_F(Registro, PichonesKeepsTheSeasonsRingsNumberedWithoutGaps) {
    censos(true, true, 2024, {fila(u"70"_s, u"70"_s), fila(u"71"_s, u"2"_s)});
    // Member 71's rings are all of 23 and give no row. The three kept are numbered after the
    // filtering, yet total still says 70, the member's whole count.
    EXPECT_EQ(censo(u"orden"), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(censo(u"año"), QStringList(3, u"24"_s));
    EXPECT_EQ(censo(u"total"), QStringList(3, u"70"_s));
    EXPECT_EQ(censo(u"añoc"), QStringList(3, u"2024"_s));
    EXPECT_EQ(censo(u"fecha").value(0), u"En Soria a 31 de Diciembre de 2024"_s);
}

TEST_F(Registro, TheStreetIsWhatFollowsTheFirstSlash) {
    censos(true, false, 2026,
           {fila(u"73"_s, u"1"_s), fila(u"74"_s, u"1"_s), fila(u"75"_s, u"1"_s),
            fila(u"76"_s, u"1"_s)});
    // "A/" gives an empty street and does not fall back to the whole text; only a text without a
    // slash, like "AB", is taken whole.
    EXPECT_EQ(censo(u"calle"), (QStringList{u"B"_s, u"B"_s, QString(), u"AB"_s}));
}

TEST_F(Registro, TheFormsArePrintedFromTheWindowByInstallationModelAndSignature) {
    // The regional model prints RfcensoR whatever the installation or signature. In the national
    // model RfcensoF needs both a federation installation and the signature box; a club with the
    // box ticked, or a federation without it, gets Rfcenso.
    const struct {
        core::Instalacion inst;
        const char16_t* region;
        bool regional, firma;
        const char16_t* plantilla;
    } casos[] = {
        {core::Instalacion::Club, u"Kor", false, true, u"Rfcenso.rpt"},
        {core::Instalacion::Club, u"Zir", true, false, u"RfcensoR.rpt"},
        {core::Instalacion::Federacion, u"Kor", false, true, u"RfcensoF.rpt"},
        {core::Instalacion::Federacion, u"Kor", false, false, u"Rfcenso.rpt"},
        {core::Instalacion::Federacion, u"Kor", true, true, u"RfcensoR.rpt"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(QString::fromUtf16(k.plantilla).toStdString());
        state().TipoInstalacion = k.inst;
        state().CodRegion = QString::fromUtf16(k.region);
        clubA();
        c<QCheckBox>(u"Check3"_s)->setChecked(k.firma);
        // The path to the forms has two frames: Command9 opens Frame4, Command10 there swaps it
        // for Frame1, and Command5 prints and closes that one too.
        boton(u"Command9"_s)->click();
        EXPECT_EQ(state().BotonPulsado, u"Command9"_s);
        ASSERT_TRUE(mostrado(u"Frame4"_s));
        boton(u"Command10"_s)->click();
        EXPECT_FALSE(mostrado(u"Frame4"_s));
        ASSERT_TRUE(mostrado(u"Frame1"_s));
        if (k.regional) {
            // Clicked in the regional cases only. The third case follows a regional one and still
            // expects a national form, so it relies on clubA() to bring the choice back to
            // national.
            c<QRadioButton>(u"Option4"_s)->click();
        }
        // Documents pile up over the whole loop, so the count is measured from here.
        const qsizetype antes = impresos_.vistos.size();
        boton(u"Command5"_s)->click();
        ASSERT_EQ(impresos_.vistos.size(), antes + 1);
        EXPECT_EQ(plantilla(), QString::fromUtf16(k.plantilla));
        EXPECT_FALSE(mostrado(u"Frame1"_s));
        // The season 2026's "Normal" census: the members with pigeons, 10 to 76.
        EXPECT_EQ(censo(u"añoc").value(0), u"2025"_s);
        EXPECT_GE(censo(u"orden").size(), 70);
    }
}

} // namespace
