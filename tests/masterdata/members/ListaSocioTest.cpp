/*
 * Tests the member list, its searches and the detail panel against a database, with no window
 * involved. llenarLista takes a fill mode, a flag and a club filter and returns the rows with
 * their title and name width; detalleSocio returns the texts and visibility for the labels of the
 * panel. Both work on the shared application state: the first leaves its recordset there and the
 * second the selected licence. Listing is not purely a read, because the listn mode also rewrites
 * categories in the table.
 */
#include "masterdata/members/ListaSocio.h"
#include "masterdata/members/DetalleSocio.h"
#include "tests/masterdata/members/Socios.h"

using namespace Qt::StringLiterals;
using socios::ConsultaLista;
using socios::Relleno;

namespace {

class ListaSocio : public SociosTest {
protected:
    // Reduces a list to its licences in row order, so one comparison covers both order and
    // content.
    QStringList claves(const socios::ListaSocios& l) {
        QStringList r;
        for (const auto& f : l.filas) {
            r << f.clave;
        }
        return r;
    }
};

TEST_F(ListaSocio, LicenceOrderIsNumericWithLicencesWithoutDigitsFirst) {
    club(u"1"_s);
    // As plain text 10 would come before 9. The licence stored with a leading blank sorts as 2 and
    // comes back trimmed in its key.
    for (const QString& l : {u"10"_s, u"9"_s, u"A7"_s, u" 2"_s}) {
        socio({{u"slicencia", l}, {u"snombre", u"x"_s}});
    }
    const auto l = socios::llenarLista(state(), {Relleno::listc, true, u"Todos"_s});
    EXPECT_EQ(claves(l), (QStringList{u"A7"_s, u"2"_s, u"9"_s, u"10"_s}));
    EXPECT_FALSE(l.titulo.has_value()); // one club: no filter, title kept
    EXPECT_EQ(l.total, 4);
}

TEST_F(ListaSocio, RowsAndNameWidthAt20And21Members) {
    club(u"0001"_s, u" Corto "_s);
    club(u"0002"_s);
    // Twenty members is the last count with the narrower name column; the next one widens it by
    // 140, from 4460.0633 to 4600.0633.
    for (int i = 1; i <= 20; ++i) {
        socio({{u"slicencia", QString::number(i)}, {u"sclub", u"0001"_s}});
    }
    pal().execute(u"update socios set snombre = ' pérez ', sdni = '1X', scenso = null, "
                  u"spaloma = 3 where slicencia = '1'"_s);
    auto l = socios::llenarLista(state(), {Relleno::listc, true, u"Todos"_s});
    EXPECT_EQ(l.anchoNombre, 4460.0633);
    EXPECT_EQ(l.titulo, u"Mantenimiento de Socios "_s);
    EXPECT_EQ(l.filas[0].columnas,
              (QStringList{u"1"_s, u"PÉREZ"_s, u"Corto"_s, u"1X"_s, u""_s, u""_s, u"0"_s, u"3"_s}));
    // This member is given no club and still has to be counted.
    socio({{u"slicencia", u"21"_s}});
    l = socios::llenarLista(state(), {Relleno::listc, true, u"Todos"_s});
    EXPECT_EQ(l.anchoNombre, 4600.0633);
    EXPECT_EQ(l.total, 21);
}

TEST_F(ListaSocio, ListnRewritesExactCapitalCategoriesOfItsMembersOnly) {
    club(u"1"_s);
    club(u"2"_s);
    // Members 1 and 3 hold capital codes, member 2 a lower-case one that must not match, and
    // member 3 sits in the other club to fall outside the filter.
    socio({{u"slicencia", u"1"_s}, {u"scategoria", u"A"_s}, {u"sclub", u"1"_s}});
    socio({{u"slicencia", u"2"_s}, {u"scategoria", u"a"_s}, {u"sclub", u"1"_s}});
    socio({{u"slicencia", u"3"_s}, {u"scategoria", u"J"_s}, {u"sclub", u"2"_s}});
    auto l = socios::llenarLista(state(), {Relleno::listc, true, u"Todos"_s});
    EXPECT_EQ(l.filas[0].columnas[5], u"A"_s);
    // The listc fill shows the code and leaves the table as it was.
    EXPECT_EQ(campo(u"1"_s, u"scategoria"_s), u"A"_s);
    l = socios::llenarLista(state(), {Relleno::listn, false, u"1   Club 1"_s});
    EXPECT_EQ(l.titulo, u"Club : 1   Club 1"_s);
    EXPECT_EQ(campo(u"1"_s, u"scategoria"_s), u"Adulto"_s);
    EXPECT_EQ(campo(u"2"_s, u"scategoria"_s), u"a"_s);
    EXPECT_EQ(campo(u"3"_s, u"scategoria"_s), u"J"_s); // not in the list
    socios::llenarLista(state(), {Relleno::listn, false, u"Todos"_s});
    EXPECT_EQ(campo(u"3"_s, u"scategoria"_s), u"Juvenil"_s);
}

TEST_F(ListaSocio, ClubFilterTrimsForListcAndNotForListn) {
    club(u"07"_s);
    socio({{u"slicencia", u"1"_s}, {u"sclub", u"07"_s}});
    socio({{u"slicencia", u"2"_s}, {u"sclub", u" 07"_s}});
    socio({{u"slicencia", u"3"_s}, {u"sclub", u"08"_s}});
    // One club only: the filter is ignored.
    EXPECT_EQ(socios::llenarLista(state(), {Relleno::listc, true, u"07   Club 07"_s}).total, 3);
    // The second club row is what brings the filter into force. Its code is the part of the text
    // before the run of blanks, here 07.
    club(u"08"_s);
    EXPECT_EQ(claves(socios::llenarLista(state(), {Relleno::listc, true, u"07   Club 07"_s})),
              (QStringList{u"1"_s, u"2"_s}));
    // listn compares the club as stored, so the member whose club has a leading blank drops out,
    // although listc found it.
    EXPECT_EQ(claves(socios::llenarLista(state(), {Relleno::listn, true, u"07   Club 07"_s})),
              (QStringList{u"1"_s}));
    // The state holds the recordset of the last fill, with the club filter applied.
    EXPECT_EQ(state().rsSocios.recordCount(), 1);
}

TEST_F(ListaSocio, NewLicenceAndSearchesTakeTypedTextAsValues) {
    socio({{u"slicencia", u"12 "_s}, {u"snombre", u"GARCIA LOPEZ"_s}, {u"licnac", u"N9"_s}});
    socio({{u"slicencia", u"13"_s}, {u"snombre", u"O'NEIL"_s}});
    // The stored licence has a trailing blank and the typed one a leading blank, and they must
    // still match. A licence that merely begins with the typed text does not count, so 1 is free
    // beside 12.
    EXPECT_TRUE(socios::licenciaExiste(pal(), u" 12"_s));
    EXPECT_FALSE(socios::licenciaExiste(pal(), u"1"_s));
    EXPECT_EQ(socios::licenciaPorNacional(state(), u" n9 "_s), u"12"_s);
    // When nothing is found the typed text itself comes back, so the result alone does not tell a
    // match from a miss.
    EXPECT_EQ(socios::licenciaPorNacional(state(), u"N8"_s), u"N8"_s);
    // The pattern is tied to the start of the name and ignores case: gar finds GARCIA LOPEZ, while
    // lop needs an asterisk in front. The apostrophe in o'n has to reach the query as data and not
    // end a string.
    EXPECT_EQ(socios::nombrePorPatron(state(), u"gar"_s), u"GARCIA LOPEZ"_s);
    EXPECT_EQ(socios::nombrePorPatron(state(), u"*lop"_s), u"GARCIA LOPEZ"_s);
    EXPECT_EQ(socios::nombrePorPatron(state(), u"o'n"_s), u"O'NEIL"_s);
    EXPECT_FALSE(socios::nombrePorPatron(state(), u"lop"_s).has_value());
}

class Detalle : public SociosTest {
protected:
    void SetUp() override {
        SociosTest::SetUp();
        // Member 5 has a club row, a partner and both kinds of coordinates. Member 6 belongs to a
        // club without a row, which serves the cases where a link leads nowhere.
        club(u"1"_s, {}, {}, u"B"_s);
        socio({{u"slicencia", u"5"_s},
               {u"sclub", u"1"_s},
               {u"ZonaS", u"A"_s},
               {u"registro", u"R-7"_s},
               {u"grupon", u"1"_s},
               {u"licreg", u" R5 "_s},
               {u"licnac", u"N5"_s},
               {u"standen", u"Si"_s},
               {u"liccon2", u"6"_s},
               {u"sordenada", 4000000.5},
               {u"latg", u"40"_s},
               {u"latm", u"30"_s},
               {u"lats", u"0"_s},
               {u"latns", u"N"_s},
               {u"longg", u"3"_s},
               {u"lonm", u"15"_s},
               {u"lons", u"0"_s},
               {u"lonew", u"W"_s}});
        socio({{u"slicencia", u"6"_s}, {u"sclub", u"9"_s}, {u"licnac", u"N6"_s}});
    }
    // A label missing from the panel reads as empty text here, so tests that care about the
    // difference also call contains.
    QString t(const socios::Panel& p, const char16_t* l) {
        return p.textos.value(QString::fromUtf16(l));
    }
};

TEST_F(Detalle, SeasonGatesOfThePanel) {
    // A null licreg means that the panel must not mention the label at all, which is not the same
    // as setting it to empty text.
    const struct {
        int ano;
        const char16_t *registro, *nac, *licreg;
    } casos[] = {
        {2008, u"Registro", u"", nullptr},
        {2009, u"Registro", u"", u"R5"},
        {2013, u"Registro", u"", u"R5"},
        {2014, u"Registro", u"S Influencia Nac: 1 ;  ;  ;  ; ", u"R5"},
        {2020, u"Registro", u"S Influencia Nac: 1 ;  ;  ;  ; ", u"R5"},
        {2021, u"Registro: R-7", u"S Influencia Nac: 1 ;  ;  ;  ; ", u"R5"},
    };
    for (const auto& c : casos) {
        config(c.ano, true);
        // The licence is passed with blanks around it, and the state has to end up with the
        // trimmed 5.
        const auto p = socios::detalleSocio(state(), u" 5 "_s, socios::Refresco::Click);
        EXPECT_EQ(t(p, u"Label60"), QString::fromUtf16(c.registro)) << c.ano;
        EXPECT_EQ(t(p, u"Label55"), QString::fromUtf16(c.nac)) << c.ano;
        EXPECT_EQ(p.textos.contains(u"Label34"_s), c.licreg != nullptr) << c.ano;
        if (c.licreg) {
            EXPECT_EQ(t(p, u"Label34"), QString::fromUtf16(c.licreg));
        }
        EXPECT_EQ(t(p, u"Label57"), c.ano > 2013 ? u"S Influencia Soc:"_s : QString()) << c.ano;
        // The member's zone shows after a click from 2015 only.
        EXPECT_EQ(p.textos.contains(u"Label58"_s), c.ano > 2014) << c.ano;
    }
    EXPECT_EQ(state().ClaveSeleccionada, u"5"_s);
}

TEST_F(Detalle, CoordinatesPartnerAndZonesByRefresh) {
    auto p = socios::detalleSocio(state(), u"5"_s, socios::Refresco::Click);
    EXPECT_EQ(p.frame9, u"Coordenadas UTM"_s);
    EXPECT_EQ(t(p, u"Label24"), u"4000000,50"_s);
    EXPECT_EQ(t(p, u"Label54"), u"ZClub : B"_s);
    EXPECT_EQ(t(p, u"Label49"), u"6"_s);
    EXPECT_EQ(t(p, u"Label52"), u"N6"_s);
    EXPECT_TRUE(p.visibles.value(u"Label51"_s));
    config(2026, false);
    p = socios::detalleSocio(state(), u"5"_s, socios::Refresco::Click);
    EXPECT_EQ(p.frame9, u"Coordenadas Geograficas"_s);
    // Degrees, minutes and seconds become decimals: 40 + 30 / 60 = 40,5 and 3 + 15 / 60 = 3,25,
    // with no sign for west.
    EXPECT_EQ(t(p, u"Label24"), u"40,5"_s);
    EXPECT_EQ(t(p, u"Label25"), u"3,25"_s);
    // The default of true makes a label missing from the map fail the check, so the panel has to
    // hide it explicitly.
    EXPECT_FALSE(p.visibles.value(u"Label26"_s, true));
    // A member without a club row and without a partner row or latitude.
    pal().execute(u"update socios set liccon2 = '77', latg = null where slicencia = '6'"_s);
    // The partner licence 77 has no row, so the partner's text is empty and its label hidden,
    // where member 5 showed both.
    p = socios::detalleSocio(state(), u"6"_s, socios::Refresco::Click);
    EXPECT_EQ(t(p, u"Label54"), u"ZClub :"_s);
    EXPECT_EQ(t(p, u"Label58"), u"ZSocio: "_s);
    EXPECT_EQ(t(p, u"Label53"), u""_s);
    EXPECT_FALSE(p.visibles.value(u"Label51"_s, true));
    // The same member gets other label texts when reached by Abajo or Arriba than by Click. They
    // differ in spelling and blanks, so the comparisons are exact. Without a latitude the
    // coordinates stay empty and the frame title is not set.
    p = socios::detalleSocio(state(), u"6"_s, socios::Refresco::Abajo);
    EXPECT_EQ(t(p, u"Label58"), u"ZSosio:"_s);
    EXPECT_EQ(t(p, u"Label53"), u"__/__/____"_s);
    EXPECT_EQ(t(p, u"Label24"), u""_s);
    EXPECT_FALSE(p.frame9.has_value());
    p = socios::detalleSocio(state(), u"6"_s, socios::Refresco::Arriba);
    EXPECT_EQ(t(p, u"Label58"), u"ZSocio:"_s);
}

} // namespace
