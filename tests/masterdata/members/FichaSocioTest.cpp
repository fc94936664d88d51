/*
 * Tests the member record as data, without a window: a Ficha maps control names such as Text3 to
 * their texts, and free functions fill, validate and save it. The fixture wraps them in cargar and
 * guardar, so a test goes from a database row to a record, or from a record through validation to
 * a row. The configured season decides which columns are read and written, and the working mode,
 * UTM or geographic, decides which coordinates are stored. The last test converts coordinates
 * within a record and needs no rows.
 */
#include "masterdata/members/FichaSocio.h"
#include "platform/db/Error.h"
#include "tests/masterdata/members/Socios.h"

using namespace Qt::StringLiterals;
using socios::Ficha;

namespace {

class FichaSocio : public SociosTest {
protected:
    // Starts from the default record and lays the member's row over it, so a Null column can leave
    // its default standing. For a new member there is no row; modificar is then false and the
    // licence passed in is the one shown.
    Ficha cargar(const QString& lic, bool modificar = true) {
        Ficha f = socios::fichaInicial(u'/');
        auto rs = pal().openRecordset(u"select * from socios where slicencia = ?"_s, {lic});
        socios::cargarSocio(f, pal(), rs, socios::ajustes(state()), modificar, lic, u'/');
        return f;
    }
    // Saves only when validation gives no message, and turns a database error into a message too,
    // so a refusal looks the same to a test from either stage. pareja is the partner the member
    // had before the edit, which the save needs in order to release that member's row.
    socios::Reaccion guardar(const Ficha& f, bool modificar = true, const QString& pareja = {}) {
        socios::Reaccion r = socios::validarSocio(pal(), f, socios::ajustes(state()));
        if (r.mensajes.isEmpty()) {
            try {
                socios::guardarSocio(pal(), f, socios::ajustes(state()), modificar, f(u"Text3"_s),
                                     pareja);
            } catch (const db::Error& e) {
                r.mensajes << socios::Mensaje{e.description()};
            }
        }
        return r;
    }
    // The row mixes lower case, a date with dashes, a birth date made of blanks and columns left
    // unset, and loading has to bring them into the form the record shows.
    void completo() {
        club(u"C1"_s, {}, {}, u"3"_s);
        socio({{u"slicencia", u"7"_s},
               {u"licreg", u"R7"_s},
               {u"licnac", u"N7"_s},
               {u"registro", u"REG"_s},
               {u"grupon", u"1"_s},
               {u"ZonaS", u"2"_s},
               {u"sclub", u"C1"_s},
               {u"snombre", u"pérez"_s},
               {u"nombre", u"ana"_s},
               {u"apellidos", u"pérez"_s},
               {u"cosms", u"C"_s},
               {u"sordenada", 712.5},
               {u"santiguedad", u"12-01-1999"_s},
               {u"fnac", u"   "_s},
               {u"scenso", u""_s},
               {u"standen", u"No"_s},
               {u"apellidos2", u"gil"_s}});
    }
};

TEST_F(FichaSocio, LoadBySeasonAndNullRules) {
    completo();
    // The seasons sit in pairs around each limit: 2008 and 2009 for the licences, 2013 and 2014
    // for the sectors, 2020 and 2021 for the registry value.
    const struct {
        int ano;
        const char16_t *licreg, *registro;
        bool sectores;
    } casos[] = {
        {2008, u"", u"", false},  {2009, u"R7", u"", false}, {2013, u"R7", u"", false},
        {2014, u"R7", u"", true}, {2020, u"R7", u"", true},  {2021, u"R7", u"REG", true},
    };
    for (const auto& c : casos) {
        config(c.ano, true);
        const Ficha f = cargar(u"7"_s);
        EXPECT_EQ(f(u"Text11"_s), QString::fromUtf16(c.licreg)) << c.ano;
        EXPECT_EQ(f(u"Text14"_s), c.ano > 2008 ? u"N7"_s : QString()) << c.ano;
        EXPECT_EQ(f(u"Text43"_s), QString::fromUtf16(c.registro)) << c.ano;
        EXPECT_EQ(f.visible(u"Frame8"_s), c.sectores) << c.ano;
        EXPECT_EQ(f(u"Text19"_s), c.sectores ? u"1"_s : QString()) << c.ano;
        EXPECT_EQ(f(u"Text23"_s), c.sectores ? u"2"_s : QString()) << c.ano;
    }
    // The season is still 2021, the last one of the loop, so the fields tied to a season are in
    // use here.
    const Ficha f = cargar(u"7"_s);
    EXPECT_EQ(f(u"Text1(1)"_s), u"PÉREZ"_s);
    EXPECT_EQ(f(u"Option1"_s), u"1"_s);
    EXPECT_EQ(f(u"Option2"_s), QString());
    // Both dates follow the slash passed to the load: dashes are replaced, and a text of blanks
    // becomes the empty mask.
    EXPECT_EQ(f(u"Alta"_s), u"12/01/1999"_s);
    EXPECT_EQ(f(u"FNac"_s), u"__/__/____"_s);
    EXPECT_EQ(f(u"Text1(3)"_s), u"712,50"_s);
    EXPECT_EQ(f(u"Text1(4)"_s), u"0"_s); // Null keeps the default
    EXPECT_EQ(f(u"Text1(5)"_s), u"30"_s);
    EXPECT_EQ(f(u"Combo2"_s), u"No"_s);
    EXPECT_EQ(f(u"Combo4"_s), u"Hombre"_s);
    EXPECT_EQ(f(u"Text4"_s), u"Club C1"_s);
    EXPECT_EQ(f.frame8, u"Zona Club : 3"_s);
    EXPECT_FALSE(f.visible(u"Text15"_s));
    // licreg Null: Text11 emptied and Text14 not written.
    pal().execute(u"update socios set licreg = null, standen = 'Si', sclub = 'ZZ'"_s);
    // licnac still holds N7, yet Text14 stays empty, because it is filled only when licreg has a
    // value. Club ZZ has no row, so the zone label ends after its prefix.
    const Ficha g = cargar(u"7"_s);
    EXPECT_EQ(g(u"Text11"_s), QString());
    EXPECT_EQ(g(u"Text14"_s), QString());
    EXPECT_TRUE(g.visible(u"Text15"_s));
    EXPECT_EQ(g.frame8, u"Zona Club : "_s);
    // New mode: the typed licence and the defaults.
    const Ficha n = cargar(u"NUEVA"_s, false);
    EXPECT_EQ(n(u"Text3"_s), u"NUEVA"_s);
    EXPECT_EQ(n(u"Combo1"_s), u"Infantil"_s);
    EXPECT_EQ(n(u"Text41"_s), u"N"_s);
    EXPECT_TRUE(n.visible(u"Text15"_s));
    EXPECT_EQ(n.frame8, u"Sectores y Zzona de Influencia"_s);
}

TEST_F(FichaSocio, SaveGatesNamesAndZones) {
    Ficha f = socios::fichaInicial(u'/');
    f[u"Text3"_s] = u"n1"_s;
    // value(0) gives an empty message when the list is empty, so a missing refusal shows up as a
    // failed comparison and not as an access out of range.
    EXPECT_EQ(guardar(f, false).mensajes.value(0).texto,
              u"Debes rellenar el Nombre y los Apellidos del Socio"_s);
    EXPECT_EQ(cuenta(u"socios"_s, u"1 = 1"_s), 0);
    // The surname alone is enough to pass. Its blanks and lower case put the clean-up to the test:
    // the text is stored as GIL.
    f[u"Text17"_s] = u" gil "_s;
    f[u"Text11"_s] = u"r1"_s;
    f[u"Text24"_s] = u" calle "_s;
    f[u"Text43"_s] = u"REG"_s;
    f[u"Text20"_s] = u"05"_s;
    f[u"Text23"_s] = u"0"_s;
    f[u"Text1(3)"_s] = u"12,345"_s;
    // An invalid QVariant stands for a column left Null, an empty string for one written as empty
    // text. The grupos value also serves for ZonaS, where the typed 0 is stored as empty text.
    const struct {
        int ano;
        QVariant licreg, callep, registro, grupos, ecrclub;
    } casos[] = {
        {2008, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {2014, u"R1"_s, QVariant(), QVariant(), u""_s, u"N"_s},
        {2017, u"R1"_s, QVariant(), QVariant(), u""_s, u"N"_s},
        {2018, u"R1"_s, u"CALLE"_s, QVariant(), u""_s, u"N"_s},
        {2020, u"R1"_s, u"CALLE"_s, QVariant(), u""_s, u"N"_s},
        {2021, u"R1"_s, u"CALLE"_s, u"REG"_s, u""_s, u"N"_s},
    };
    for (const auto& c : casos) {
        // Each season inserts the member anew; a row kept from the season before could hide that a
        // column is not written in this one.
        pal().execute(u"delete from socios"_s);
        config(c.ano, true);
        EXPECT_TRUE(guardar(f, false).mensajes.isEmpty()) << c.ano;
        EXPECT_EQ(campo(u"N1"_s, u"licreg"_s), c.licreg) << c.ano;
        EXPECT_EQ(campo(u"N1"_s, u"callep"_s), c.callep) << c.ano;
        EXPECT_EQ(campo(u"N1"_s, u"registro"_s), c.registro) << c.ano;
        EXPECT_EQ(campo(u"N1"_s, u"grupos"_s), c.grupos) << c.ano;
        EXPECT_EQ(campo(u"N1"_s, u"ZonaS"_s), c.grupos) << c.ano;
        EXPECT_EQ(campo(u"N1"_s, u"ecrclub"_s), c.ecrclub) << c.ano;
    }
    EXPECT_EQ(campo(u"N1"_s, u"apellidos"_s), u"GIL"_s);
    // The typed 12,345 is rounded to two decimals for the UTM ordinate.
    EXPECT_EQ(campo(u"N1"_s, u"sordenada"_s), 12.35);
    EXPECT_EQ(campo(u"N1"_s, u"shuso"_s), u"30"_s);
    EXPECT_EQ(campo(u"N1"_s, u"fnac"_s), u"__/__/____"_s);
    EXPECT_EQ(campo(u"N1"_s, u"cosms"_s), u""_s);
    EXPECT_EQ(campo(u"N1"_s, u"anillas"_s), 0);
    EXPECT_EQ(campo(u"N1"_s, u"spaloma"_s), QVariant());
    // Geographic working keeps the whole part of a decimal comma in the Lambert pair.
    config(2021, false);
    // Starts from an empty table, so the Null in sordenada below comes from this save and not from
    // a row that the UTM runs stored.
    pal().execute(u"delete from socios"_s);
    guardar(f, false);
    EXPECT_EQ(campo(u"N1"_s, u"sordenadl"_s), 12.0);
    EXPECT_EQ(campo(u"N1"_s, u"shuso"_s), u"0"_s);
    EXPECT_EQ(campo(u"N1"_s, u"sordenada"_s), QVariant());
}

TEST_F(FichaSocio, RefusedWritesStoreNothing) {
    Ficha f = socios::fichaInicial(u'/');
    f[u"Text3"_s] = u"1"_s;
    f[u"Text16"_s] = u"ANA"_s;
    f[u"Text1(11)"_s] = u"1234567890"_s; // the fax column holds 9
    // Ten characters against a width of nine give one message, whichever stage refuses them.
    auto r = guardar(f, false);
    ASSERT_EQ(r.mensajes.size(), 1);
    // Each bad value is put right before the next one goes in, so a refusal can be traced to one
    // field.
    f[u"Text1(11)"_s].clear();
    f[u"Text1(4)"_s] = u"abc"_s;
    r = guardar(f, false);
    EXPECT_EQ(r.foco, u"Text1(4)"_s);
    f[u"Text1(4)"_s] = u"0"_s;
    f[u"Combo3"_s] = u"Si"_s;
    // The partner given is the member's own licence with a blank in front; the refusal sends the
    // focus to that box.
    f[u"Text15"_s] = u" 1"_s;
    r = guardar(f, false);
    EXPECT_EQ(r.foco, u"Text15"_s);
    EXPECT_EQ(cuenta(u"socios"_s, u"1 = 1"_s), 0);
}

TEST_F(FichaSocio, TandemSavesKeepBothRowsNamingEachOther) {
    // B alone stands at ordinate 5, which lets the checks tell whose position was stored.
    for (const QString& l : {u"A"_s, u"B"_s, u"C"_s}) {
        socio({{u"slicencia", l},
               {u"nombre", u"N"_s},
               {u"standen", u"No"_s},
               {u"sordenada", l == u"B"_s ? 5.0 : 1.0},
               {u"sabcisa", 2.0},
               {u"shuso", u"29"_s}});
    }
    // con is the partner typed, grabada the licence the pair is recorded under and antes the
    // partner before this save; an empty con sets the pair to No. Each call reloads A from the
    // database, so the steps build on one another and cannot be reordered. The typed ordinate 7
    // differs from the stored 1 and 5.
    auto pareja = [&](const QString& con, const QString& grabada, const QString& antes) {
        Ficha f = cargar(u"A"_s);
        f[u"Combo3"_s] = con.isEmpty() ? u"No"_s : u"Si"_s;
        f[u"Text15"_s] = con;
        f[u"Text1(14)"_s] = grabada;
        f[u"Text1(15)"_s] = u"par"_s;
        f[u"Text1(3)"_s] = u"7"_s;
        return guardar(f, true, antes);
    };
    // A with B recorded as B: A takes B's loft.
    EXPECT_TRUE(pareja(u"B"_s, u"B"_s, {}).mensajes.isEmpty());
    EXPECT_EQ(campo(u"B"_s, u"liccon2"_s), u"A"_s);
    EXPECT_EQ(campo(u"B"_s, u"standen"_s), u"Si"_s);
    EXPECT_EQ(campo(u"B"_s, u"slitanden"_s), u"B"_s);
    EXPECT_EQ(campo(u"B"_s, u"snotanden"_s), u"PAR"_s);
    // The 5 of B replaces the 7 typed for A, because the pair is recorded under B.
    EXPECT_EQ(campo(u"A"_s, u"sordenada"_s), 5.0);
    EXPECT_EQ(campo(u"A"_s, u"shuso"_s), u"29"_s);
    // Recorded as A: A keeps its own position.
    pareja(u"B"_s, u"A"_s, u"B"_s);
    EXPECT_EQ(campo(u"A"_s, u"sordenada"_s), 7.0);
    // B's row has to follow the change too, or the two members would name different licences for
    // the same pair.
    EXPECT_EQ(campo(u"B"_s, u"slitanden"_s), u"A"_s);
    // A moved to C: B is released, C names A.
    pareja(u"C"_s, u"A"_s, u"B"_s);
    EXPECT_EQ(campo(u"C"_s, u"liccon2"_s), u"A"_s);
    // B is reached through the earlier partner passed as antes, since A's new data names only C.
    EXPECT_EQ(campo(u"B"_s, u"standen"_s), u"No"_s);
    EXPECT_EQ(campo(u"B"_s, u"liccon2"_s), u""_s);
    // A set to "No": C is released and A's pair columns emptied.
    pareja({}, {}, u"C"_s);
    EXPECT_EQ(campo(u"C"_s, u"standen"_s), u"No"_s);
    EXPECT_EQ(campo(u"C"_s, u"slitanden"_s), u""_s);
    EXPECT_EQ(campo(u"A"_s, u"liccon2"_s), u""_s);
}

TEST_F(FichaSocio, UtmToGeographicAlwaysInZone30) {
    // The zone typed is 29, 31 or none, yet the longitudes are those of zone 30: easting 500000
    // lies on its central meridian, 3 degrees west. Degrees, minutes and seconds carry the minus
    // sign where they are not zero, next to the letter W. An empty lat means that the latitude is
    // not compared, as in the row whose abscissa is 0.
    const struct {
        const char16_t *x, *y, *huso;
        QStringList lat, lon;
    } casos[] = {
        {u"300000",
         u"4000000",
         u"29",
         {u"36"_s, u"7"_s, u"24,36"_s, u"N"_s},
         {u"-5"_s, u"-13"_s, u"-20,18"_s, u"W"_s}},
        {u"500000",
         u"4000000",
         u"",
         {u"36"_s, u"8"_s, u"38,59"_s, u"N"_s},
         {u"-3"_s, u"0"_s, u"0,00"_s, u"W"_s}},
        {u"600000",
         u"4000000",
         u"31",
         {u"36"_s, u"8"_s, u"20,03"_s, u"N"_s},
         {u"-1"_s, u"-53"_s, u"-18,90"_s, u"W"_s}},
        {u"0", u"4000000", u"30", {}, {u"0"_s, u"0"_s, u"0.00"_s, u""_s}},
    };
    for (const auto& c : casos) {
        Ficha f = socios::fichaInicial(u'/');
        f[u"Text1(4)"_s] = QString::fromUtf16(c.x);
        f[u"Text1(3)"_s] = QString::fromUtf16(c.y);
        f[u"Text1(5)"_s] = QString::fromUtf16(c.huso);
        socios::UtmAGeograficas(f);
        if (!c.lat.isEmpty()) {
            EXPECT_EQ((QStringList{f(u"Text35"_s), f(u"Text36"_s), f(u"Text37"_s), f(u"Text41"_s)}),
                      c.lat);
        }
        EXPECT_EQ((QStringList{f(u"Text38"_s), f(u"Text39"_s), f(u"Text40"_s), f(u"Text42"_s)}),
                  c.lon);
    }
    // A negative ordinate leaves the hemisphere letter empty, even beside an abscissa that
    // converts.
    Ficha f = socios::fichaInicial(u'/');
    f[u"Text1(4)"_s] = u"300000"_s;
    f[u"Text1(3)"_s] = u"-5"_s;
    socios::UtmAGeograficas(f);
    EXPECT_EQ(f(u"Text41"_s), QString());
}

} // namespace
