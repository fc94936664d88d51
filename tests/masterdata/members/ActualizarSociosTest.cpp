/*
 * Runs the yearly pass over the members table and checks what it rewrites: licences, sectors,
 * zone, address, names, dates, categories and pigeon counts. Each test seeds members, clubs and
 * dependent rows with the helpers of the base fixture, runs the pass with a season year and
 * options, and reads the tables back. Results depend on the season year, on the kind of club and
 * on today's date as given by the fixture's clock, so expected ages hold for that date only.
 */
#include "masterdata/members/ActualizarSocios.h"
#include "tests/masterdata/members/Socios.h"

using namespace Qt::StringLiterals;

namespace {

class Actualizar : public SociosTest {
protected:
    // The defaults describe a federation installation, no choice of name order and no filter. The
    // where text and its values v go together: the text holds the placeholders that v fills.
    socios::ResultadoActualizacion pasar(int ano, bool federacion = true,
                                         const QString& nombre = {}, const QString& where = {},
                                         const db::Params& v = {}) {
        return socios::actualizarSocios(pal(), where, v, {federacion, ano, nombre}, clock());
    }
};

TEST_F(Actualizar, LicencesLoseTheirLetterOnlyInOrdinaryClubsOfAFederation) {
    club(u"N1"_s, {}, u"Normal"_s);
    club(u"V1"_s, {}, u"Colombodromo"_s);
    // N1 is an ordinary club, V1 a Colombodromo, and X9 has no club row at all. Only the N1
    // members lose their letter, and A-306 loses its hyphen too, ending as 306.
    const std::pair<QString, QString> socios[] = {
        {u"A305"_s, u"N1"_s}, {u"A-306"_s, u"N1"_s}, {u"307"_s, u"N1"_s},
        {u"A308"_s, u"V1"_s}, {u"A309"_s, u"X9"_s},
    };
    for (const auto& [l, c] : socios) {
        socio({{u"slicencia", l}, {u"sclub", c}});
    }
    // The pass without the federation flag runs first, while A305 still has a letter to lose;
    // after the second pass this check would prove nothing.
    pasar(2026, false);
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = 'A305'"_s), 1); // club installation
    pasar(2026);
    for (const QString& l : {u"305"_s, u"306"_s, u"307"_s, u"A308"_s, u"A309"_s}) {
        EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = ?"_s, {l}), 1) << l.toStdString();
    }
}

TEST_F(Actualizar, AStrippedLicenceMovesWithItsRowsOrIsKeptWhenHeld) {
    club(u"N1"_s, {}, u"Normal"_s);
    socio({{u"slicencia", u"A5"_s}, {u"sclub", u"N1"_s}, {u"snombre", u"UNO"_s}});
    socio({{u"slicencia", u"B6"_s}, {u"sclub", u"N1"_s}});
    // Holds the number that B6 would become. The pass must then leave B6 as it is, because two
    // members cannot share a licence.
    socio({{u"slicencia", u"6"_s}, {u"sclub", u"N2"_s}});
    insertar(u"paloma"_s, {{u"psocio", u"A5"_s}, {u"panilla", u"1"_s}});
    insertar(u"paloma"_s, {{u"psocio", u"A5"_s}, {u"panilla", u"2"_s}});
    insertar(u"coldeta"_s, {{u"socio", u"A5"_s}});
    insertar(u"anisoci"_s, {{u"socio", u"A5"_s}});
    const auto r = pasar(2026);
    // The member whose licence was refused still counts as processed, and is reported as "old ->
    // new".
    EXPECT_EQ(r.socios, 3);
    EXPECT_EQ(r.noCambiadas, QStringList{u"B6 -> 6"_s});
    EXPECT_EQ(campo(u"5"_s, u"spaloma"_s), 2);
    // Member 5 has pigeon and ring rows and reads Si; B6 has neither and reads No with a count of
    // 0, so the rest of the pass still reached it.
    EXPECT_EQ(campo(u"5"_s, u"scenso"_s), u"Si"_s);
    EXPECT_EQ(cuenta(u"coldeta"_s, u"socio = '5'"_s) + cuenta(u"anisoci"_s, u"socio = '5'"_s), 2);
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = 'B6'"_s), 1);
    EXPECT_EQ(campo(u"B6"_s, u"scenso"_s), u"No"_s);
    EXPECT_EQ(campo(u"B6"_s, u"spaloma"_s), 0);
}

TEST_F(Actualizar, SectorsBySeason) {
    socio({{u"slicencia", u"1"_s},
           {u"grupon", u"3"_s},
           {u"gruponF", QVariant()},
           {u"gruponGF", u"0"_s},
           {u"grupor", u""_s},
           {u"grupos", u""_s},
           {u"gruposF", u"2x"_s},
           {u"gruposGF", u""_s}});
    // For 2021 a null or "0" in the F and GF columns takes the base sector, here 3. An empty
    // grupor becomes 0 but an empty grupos becomes 1, and "2x" is cut to its leading number, 2.
    pasar(2021);
    const std::pair<const char16_t*, const char16_t*> esperado2021[] = {
        {u"grupon", u"3"}, {u"gruponF", u"3"}, {u"gruponGF", u"3"},
        {u"grupor", u"0"}, {u"gruporF", u"0"}, {u"gruporGF", u"0"},
        {u"grupos", u"1"}, {u"gruposF", u"2"}, {u"gruposGF", u"1"}};
    for (const auto& [c, v] : esperado2021) {
        EXPECT_EQ(campo(u"1"_s, QString::fromUtf16(c)), QString::fromUtf16(v))
            << QString::fromUtf16(c).toStdString();
    }
    pal().execute(u"update socios set gruponF = null, grupon = '3'"_s);
    // For 2022 the same base 3 turns into 1, the null gruponF gives 1 as well, and grupor, left at
    // 0 by the pass before, also ends as 1.
    pasar(2022);
    EXPECT_EQ(campo(u"1"_s, u"grupon"_s), u"1"_s);
    EXPECT_EQ(campo(u"1"_s, u"gruponF"_s), u"1"_s);
    EXPECT_EQ(campo(u"1"_s, u"grupor"_s), u"1"_s);
}

TEST_F(Actualizar, ZoneLoftAddressNamesDatesAndCategories) {
    club(u"1"_s, {}, {}, u"B"_s);
    // today is 10/05/2026
    const struct {
        // The stored input. nullptr means a null column, which is kept apart from an empty string
        // and from a single blank because the pass may treat them differently.
        const char16_t *lic, *zona, *callep, *nombre, *ap1, *ap2, *fnac;
        // The expected results. The name has one result for each order: snombreR with the given
        // name first, for option N, and snombreS with the surnames first, for option S.
        const char16_t *zonaR, *callepR, *snombreR, *snombreS, *fnacR, *catR;
    } casos[] = {
        {u"1", u"", nullptr, u"JUAN", u"GARCIA", u"LOPEZ", u"10/05/2013", u"B", u"CALLE",
         u"JUAN GARCIA LOPEZ", u"GARCIA LOPEZ JUAN", u"10/05/2013", u"Infantil"},
        {u"2", u"A", u" ", u"JUAN", u"GARCIA", u"", u"10.05.2012", u"A", u" ", u"JUAN GARCIA ",
         u"GARCIA  JUAN", u"10/05/2012", u"Juvenil"},
        {u"3", nullptr, u"", u"", u"", nullptr, u"11/05/2008", u"B", u"CALLE", u"VIEJO", u"VIEJO",
         u"11/05/2008", u"Juvenil"},
        {u"4", u" ", nullptr, nullptr, nullptr, nullptr, nullptr, u"B", u"CALLE", u"VIEJO",
         u"VIEJO", u"__/__/____", u"Adulto"},
        {u"5", u"", nullptr, nullptr, nullptr, nullptr, u"1.2.1980", u"B", u"CALLE", u"VIEJO",
         u"VIEJO", u"1.2.1980", u"Adulto"},
        {u"6", u"", nullptr, nullptr, nullptr, nullptr, u"10/05/2008", u"B", u"CALLE", u"VIEJO",
         u"VIEJO", u"10/05/2008", u"Adulto"},
        {u"7", u"", nullptr, nullptr, nullptr, nullptr, u"01/01/2030", u"B", u"CALLE", u"VIEJO",
         u"VIEJO", u"01/01/2030", u"Sin"},
    };
    auto v = [](const char16_t* t) { return t ? QVariant(QString::fromUtf16(t)) : QVariant(); };
    // Ages are counted to the day: 10/05/2013 is 13 today and Infantil, 10/05/2012 is 14 and
    // Juvenil, 11/05/2008 is still 17 and Juvenil, 10/05/2008 is 18 and Adulto. A missing date
    // gives Adulto, and a birth date in the future leaves the old category, Sin.
    for (const auto& c : casos) {
        socio({{u"slicencia", v(c.lic)},
               {u"sclub", u" 1 "_s},
               {u"ZonaS", v(c.zona)},
               {u"callep", v(c.callep)},
               {u"sdomicilio", u"CALLE"_s},
               {u"nombre", v(c.nombre)},
               {u"apellidos", v(c.ap1)},
               {u"apellidos2", v(c.ap2)},
               {u"fnac", v(c.fnac)},
               {u"snombre", u"VIEJO"_s},
               {u"scategoria", u"Sin"_s}});
    }
    // The second round works on rows the first has already rewritten, so it also shows that
    // running the pass again changes nothing but the name order.
    for (const QString& nombre : {u"N"_s, u"S"_s}) {
        pasar(2017, true, nombre);
        for (const auto& c : casos) {
            const QString l = QString::fromUtf16(c.lic);
            EXPECT_EQ(campo(l, u"ZonaS"_s), v(c.zonaR)) << QString::fromUtf16(c.lic).toStdString();
            EXPECT_EQ(campo(l, u"sclub"_s), u"1"_s);
            // A null or empty callep is filled from sdomicilio, while a single blank counts as
            // filled in and stays.
            EXPECT_EQ(campo(l, u"callep"_s), v(c.callepR))
                << QString::fromUtf16(c.lic).toStdString();
            // Parts are joined with a blank even when one is empty: without a second surname the
            // results are "JUAN GARCIA " and "GARCIA  JUAN". With no parts at all the old name,
            // VIEJO, is kept.
            EXPECT_EQ(campo(l, u"snombre"_s), v(nombre == u"S"_s ? c.snombreS : c.snombreR))
                << QString::fromUtf16(c.lic).toStdString();
            // 10.05.2012 is rewritten with slashes, but 1.2.1980, with its single digits, stays as
            // typed. A null date becomes the empty mask.
            EXPECT_EQ(campo(l, u"fnac"_s), v(c.fnacR)) << QString::fromUtf16(c.lic).toStdString();
            EXPECT_EQ(campo(l, u"scategoria"_s), v(c.catR))
                << QString::fromUtf16(c.lic).toStdString();
            EXPECT_EQ(campo(l, u"santiguedad"_s), u"__/__/____"_s);
            EXPECT_EQ(campo(l, u"standen"_s), u"No"_s);
            EXPECT_EQ(campo(l, u"stipo1"_s), u""_s);
            EXPECT_EQ(campo(l, u"liccon2"_s), u""_s);
        }
    }
    pal().execute(u"update socios set callep = null"_s);
    // For season 2016 the address is not copied, so a null callep stays null.
    pasar(2016);
    EXPECT_EQ(campo(u"1"_s, u"callep"_s), QVariant());
}

TEST_F(Actualizar, TandemCountsUnderTheRecordedLicenceAndTheFilterLimitsThePass) {
    socio({{u"slicencia", u"1"_s},
           {u"standen", u"Si"_s},
           {u"slitanden", u" 2 "_s},
           {u"sclub", u"A"_s}});
    socio({{u"slicencia", u"2"_s},
           {u"standen", u"Si"_s},
           {u"slitanden", u"2"_s},
           {u"sclub", u"A"_s}});
    socio({{u"slicencia", u"3"_s}, {u"sclub", u"B"_s}, {u"standen", u"  "_s}});
    for (const QString& a : {u"1"_s, u"2"_s, u"3"_s}) {
        // The three pigeons are stored under " 2" with a leading blank, and none under member 1.
        // Both members record 2 as the licence of the pair, so each must count all three.
        insertar(u"paloma"_s, {{u"psocio", u" 2"_s}, {u"panilla", a}});
    }
    const auto r = pasar(2026, true, {}, u"trim(sclub) = ?"_s, {u"A"_s});
    EXPECT_EQ(r.socios, 2);
    EXPECT_EQ(campo(u"1"_s, u"spaloma"_s), 3);
    EXPECT_EQ(campo(u"2"_s, u"spaloma"_s), 3);
    EXPECT_EQ(campo(u"3"_s, u"standen"_s), u"  "_s); // outside the filter
}

} // namespace

// Licences moved in one pass: a pair whose both members lose their letter, a
// licence freed by one member and taken by the next, one held already, and
// rows naming the licences with other letter case or blanks.
TEST_F(Actualizar, MovedLicencesReachEveryRowThatNamesThem) {
    club(u"N1"_s, {}, u"Normal"_s);
    club(u"V1"_s, {}, u"Colombodromo"_s);
    socio({{u"slicencia", u"A10"_s},
           {u"sclub", u"N1"_s},
           {u"snombre", u"PAR UNO"_s},
           {u"licreg", u"R10"_s},
           {u"standen", u"Si"_s},
           {u"liccon2", u"C11"_s},
           {u"slitanden", u"A10"_s}});
    socio({{u"slicencia", u"C11"_s},
           {u"sclub", u"N1"_s},
           {u"snombre", u"PAR DOS"_s},
           {u"standen", u"Si"_s},
           {u"liccon2", u"A10 "_s},
           {u"slitanden", u"a10"_s}});
    // B5 becomes 5 and so frees its number for AB5, which loses only its first letter and becomes
    // B5. Rows of the old B5 must end under 5 and those of AB5 under B5; mixing the two steps
    // would carry all of them to 5.
    socio({{u"slicencia", u"B5"_s}, {u"sclub", u"N1"_s}});
    socio({{u"slicencia", u"AB5"_s}, {u"sclub", u"N1"_s}, {u"snombre", u"CADENA"_s}});
    socio({{u"slicencia", u"D6"_s}, {u"sclub", u"N1"_s}});
    socio({{u"slicencia", u"6"_s}, {u"sclub", u"V1"_s}});
    socio({{u"slicencia", u"E7"_s}, {u"sclub", u"V1"_s}});
    // Pigeon owner and partner, ringed 1 to 8 in this order. They name the licences exactly, with
    // a trailing blank, with a leading blank and in small letters.
    const std::pair<const char16_t*, const char16_t*> palomas[] = {
        {u"A10", u"C11"}, {u"A10 ", u"C11"}, {u" A10", u""}, {u"c11", u"A10"},
        {u"B5", u""},     {u"AB5", u""},     {u"AB5", u""},  {u"D6", u""}};
    int anilla = 0;
    for (const auto& [l, l2] : palomas) {
        insertar(u"paloma"_s, {{u"psocio", QString::fromUtf16(l)},
                               {u"psocio2", QString::fromUtf16(l2)},
                               {u"panilla", QString::number(++anilla)}});
    }
    for (const QString& l : {u"A10"_s, u"B5"_s, u"AB5"_s, u"D6"_s}) {
        insertar(u"coldeta"_s, {{u"socio", l}});
        insertar(u"anisoci"_s, {{u"socio", l}});
    }

    const auto r = pasar(2026);
    EXPECT_EQ(r.noCambiadas, QStringList{u"D6 -> 6"_s});
    QStringList licencias;
    for (auto rs = pal().openRecordset(u"select slicencia from socios order by slicencia"_s);
         !rs.eof(); rs.moveNext()) {
        licencias << rs.text(u"slicencia"_s);
    }
    // Sorted as text, so 10 and 11 come before 5. D6 stays because 6 is held, and 6 and E7 belong
    // to the Colombodromo, where nothing is stripped.
    EXPECT_EQ(licencias.join(u','), u"10,11,5,6,B5,D6,E7"_s);
    const struct {
        const char16_t *lic, *liccon2, *slitanden;
        // Both members of the pair expect 3, the count under their recorded licence A10: rings 1,
        // 2 and 3, blanks aside.
        int spaloma;
    } socios[] = {{u"10", u"11", u"10", 3}, {u"11", u"10", u"10", 3}, {u"5", u"", u"", 1},
                  {u"B5", u"", u"", 2},     {u"D6", u"", u"", 1},     {u"E7", u"", u"", 0}};
    for (const auto& s : socios) {
        const QString l = QString::fromUtf16(s.lic);
        EXPECT_EQ(campo(l, u"liccon2"_s).toString(), QString::fromUtf16(s.liccon2))
            << l.toStdString();
        EXPECT_EQ(campo(l, u"slitanden"_s).toString(), QString::fromUtf16(s.slitanden))
            << l.toStdString();
        EXPECT_EQ(campo(l, u"spaloma"_s), s.spaloma) << l.toStdString();
    }
    QStringList filas;
    for (auto rs = pal().openRecordset(u"select * from paloma order by val(panilla)"_s); !rs.eof();
         rs.moveNext()) {
        filas << rs.text(u"psocio"_s) + u'/' + rs.text(u"psocio2"_s) + u'/' +
                     rs.text(u"psnombre"_s) + u'/' + rs.text(u"plicreg"_s);
    }
    // Moving ignores trailing blanks and letter case ("A10 " and c11 follow their members) but not
    // a leading blank, so " A10" stays as it was. Moved pigeons also take the member's name and
    // licreg. The extra parentheses keep the commas of the list from splitting the macro's
    // arguments.
    EXPECT_EQ(filas, (QStringList{u"10/11/PAR UNO/R10"_s, u"10/11/PAR UNO/R10"_s, u" A10///"_s,
                                  u"11/10/PAR DOS/"_s, u"5///"_s, u"B5//CADENA/"_s,
                                  u"B5//CADENA/"_s, u"D6///"_s}));
    for (const QString& t : {u"coldeta"_s, u"anisoci"_s}) {
        QStringList socio;
        for (auto rs = pal().openRecordset(u"select socio from "_s + t + u" order by socio"_s);
             !rs.eof(); rs.moveNext()) {
            socio << rs.text(u"socio"_s);
        }
        EXPECT_EQ(socio.join(u','), u"10,5,B5,D6"_s) << t.toStdString();
    }
}
