/*
 * Checks how the staged arrivals of one race are moved into the season's coldeta. fila() stages
 * rows in informe(), grabar() runs the store for a race and championship, and temporada() reads
 * the season back as text for comparison. The tests cover which rows are taken, how groups are
 * formed, how a row already held is rewritten, and what is left out or refused. Staged rows and
 * season rows both stay between calls within a test, so repeated stores work on what the last one
 * left.
 */
#include "clocks/arrivals/GrabarImportacion.h"

#include "tests/clocks/arrivals/ImportacionFixture.h"

using namespace Qt::StringLiterals;

namespace {

class GrabarImportacion : public ImportacionTest {
protected:
    // Club 0001 already exists after the base SetUp, so it is updated, while 0002 is inserted. The
    // zones 3 and 4 and the different letters of members 5 and 12 make each group show whose data
    // it came from.
    void SetUp() override {
        ImportacionTest::SetUp();
        pal().execute(u"update club set czona = '3' where ccodigo = '0001'"_s);
        insertar(u"club"_s, {{u"ccodigo"_s, u"0002"_s}, {u"czona"_s, u"4"_s}});
        miembro(u"5"_s, u"0001"_s, u"A"_s, u"F"_s);
        miembro(u"12"_s, u"0002"_s, u"B"_s, u"G"_s);
    }
    // ZonaS is 9 for each member, unlike the club zones 3 and 4, so a group that starts with 9 can
    // only have used the member's zone.
    void miembro(const QString& licencia, const QString& club, const QString& grupon,
                 const QString& gruponF) {
        insertar(u"socios"_s, {{u"slicencia"_s, licencia},
                               {u"sclub"_s, club},
                               {u"ZonaS"_s, u"9"_s},
                               {u"grupon"_s, grupon},
                               {u"grupor"_s, u"R"_s},
                               {u"gruponF"_s, gruponF}});
    }
    // Stages a complete arrival in which several numbers are text with a decimal comma and the
    // club has a trailing space; the store is expected to convert and trim them.
    void fila(const QString& codigo, const QString& socio, const QString& anilla,
              const QString& hora = u"09:15:30"_s, const QVariantMap& otros = {}) {
        QVariantMap v{{u"codigo"_s, codigo},
                      {u"socio"_s, socio},
                      {u"anilla"_s, anilla},
                      {u"comprobacion"_s, hora},
                      {u"dia"_s, u"1"_s},
                      {u"club"_s, u"0001 "_s},
                      {u"distancia"_s, 300000.0},
                      {u"palenv"_s, 3},
                      {u"palreg"_s, 10},
                      {u"nreloj"_s, u"1"_s},
                      {u"rosor"_s, u"AB12"_s},
                      {u"ordenadas"_s, u"301000,00"_s},
                      {u"abcisas"_s, u"2000,50"_s},
                      {u"huso"_s, u"30"_s},
                      {u"tireal"_s, u"105,50"_s},
                      {u"velocidad"_s, u"2843,6019"_s}};
        // Inserted after the defaults, because a key present in both maps takes the value from
        // otros.
        v.insert(otros);
        staged(v);
    }
    llegadas::ResultadoGrabarImportadas grabar(const QString& codigo = u"N1"_s,
                                               const QString& campeonato = u"V"_s,
                                               llegadas::OpcionesGrabarImportadas o = {}) {
        llegadas::ContextoCarrera c = contexto(codigo);
        c.campeonato = campeonato;
        return llegadas::GrabarLlegadasImportadas(informe(), pal(), c, o);
    }
    // Gives each season row as its columns joined with '|', so an empty field leaves nothing
    // between two bars. Licences sort as text, which is why 12 comes before 5 in the expected
    // lists.
    QStringList temporada(const QString& columnas) {
        QStringList r;
        db::Reader rd =
            pal().read(u"select "_s + columnas + u" from coldeta order by codigo, socio, anilla"_s);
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

// New rows get every staged value; the race's rows elsewhere are kept.
TEST_F(GrabarImportacion, StoresTheRaceRowsAndOnlyThem) {
    fila(u"N1"_s, u"12"_s, u"15-1"_s);
    // The blank time mask marks a bird that has not arrived. The row is stored with an empty time
    // and with 0 for tireal and velocidad, although 105,50 and 2843,6019 were staged, and the ring
    // 8-306 becomes 08-306.
    fila(u"N1"_s, u"5"_s, u"8-306"_s, u"  :  :  "_s, {{u"macom"_s, u"D"_s}});
    fila(u"S1"_s, u"5"_s, u"15-9"_s);
    llegadas::OpcionesGrabarImportadas o;
    // With this option set, the rows are expected with 'E' in lectura and a blank apertura; the
    // update test leaves it unset and expects "Si" in apertura.
    o.encestar = true;
    const auto r = grabar(u"N1"_s, u"V"_s, o);
    ASSERT_FALSE(r.error) << r.mensaje.toStdString();
    EXPECT_EQ(r.texto(), u"Palomas Grabadas : 2"_s);
    EXPECT_TRUE(r.aviso().isEmpty());
    EXPECT_EQ(
        temporada(u"codigo, socio, anilla, comprobacion, dia, club, distancia, nreloj, "
                  "macom, palenv, palreg, rosor, ordenadas, abcisas, huso, tireal, "
                  "velocidad, nasofe, adujov, mcampto, lectura, cesta, licreg, apertura"_s),
        (QStringList{u"N1|12|15-1|09:15:30|1|0001|300000|1||3|10|AB12|301000|2000,5|30|105,5|"
                     "2843,6019|N|A|V|E|0|| "_s,
                     // Not arrived: no time, no flight.
                     u"N1|5|08-306||1|0001|300000|1|D|3|10|AB12|301000|2000,5|30|0|0|N|A|V|E|0||"
                     " "_s}));
}

// Groups: the zone first (the club's, or the member's by zczs), then the
// letters of the race class.
TEST_F(GrabarImportacion, GroupsByClassAndZoneSetting) {
    fila(u"N1"_s, u"5"_s, u"15-1"_s);
    fila(u"N1"_s, u"12"_s, u"15-2"_s);
    struct {
        const char* nombre;
        QString campeonato;
        // Being optional, it keeps a setting that is absent, which goes with the club's zone as N
        // does, apart from one that is present but empty.
        std::optional<QString> zczs;
        QStringList esperado;
    } const casos[] = {
        // Licence 12 (club 0002, zone 4) sorts before 5 (club 0001, zone 3).
        {"V, no zczs: club zone", u"V"_s, std::nullopt, {u"4B|4R|4"_s, u"3A|3R|3"_s}},
        {"V, zczs N", u"V"_s, u"N"_s, {u"4B|4R|4"_s, u"3A|3R|3"_s}},
        {"F: second set", u"F"_s, u"N"_s, {u"4G|4|4"_s, u"3F|3|3"_s}},
        {"J: the zone alone", u"J"_s, u"N"_s, {u"4|4|4"_s, u"3|3|3"_s}},
        {"zczs S: the member's zone", u"V"_s, u"S"_s, {u"9B|9R|9"_s, u"9A|9R|9"_s}},
        {"zczs empty: the member's zone", u"J"_s, u""_s, {u"9|9|9"_s, u"9|9|9"_s}},
    };
    for (const auto& c : casos) {
        llegadas::OpcionesGrabarImportadas o;
        o.zczs = c.zczs;
        // The season is not cleared between cases. The two rows of the previous case are rewritten
        // with the new groups, so each list still has two entries.
        const auto r = grabar(u"N1"_s, c.campeonato, o);
        ASSERT_FALSE(r.error) << r.mensaje.toStdString();
        // For member 5 under V, the zone 3 of the club goes before A and R, which gives 3A and 3R,
        // and stands alone as 3 in grupos. Under F the letter comes from gruponF, so 3F, and
        // grupor is left with the zone.
        EXPECT_EQ(temporada(u"grupon, grupor, grupos"_s), c.esperado) << c.nombre;
        EXPECT_EQ(temporada(u"mcampto"_s).value(0), c.campeonato) << c.nombre;
    }
}

// A row the race holds is rewritten, never doubled: its basket, regional
// licence and what the reading left unfilled stay; a second store rewrites
// the same rows; rings differing in the year's zero are one row.
TEST_F(GrabarImportacion, UpdatesTheRowTheRaceHolds) {
    insertar(u"coldeta"_s, {{u"codigo"_s, u"N1"_s},
                            {u"socio"_s, u"5"_s},
                            {u"anilla"_s, u"08-306"_s},
                            {u"cesta"_s, u"7"_s},
                            {u"licreg"_s, u"R55"_s},
                            {u"pais"_s, u"ESP"_s},
                            {u"desviacion1"_s, 4.0},
                            {u"Norva"_s, u"N"_s},
                            {u"macom"_s, u"M"_s},
                            {u"comprobacion"_s, u"08:00:00"_s}});
    // Both staged rows land on the one season row 08-306, in turn. The second wins with 09:20:00
    // and adds desviacion2, while desviacion1, pais and macom, which neither row stages, keep what
    // the season had.
    fila(u"N1"_s, u"5"_s, u"8-306"_s, u"09:10:00"_s);
    fila(u"N1"_s, u"5"_s, u"08-306"_s, u"09:20:00"_s, {{u"desviacion2"_s, 2.0}});
    const QString columnas =
        u"socio, anilla, cesta, licreg, pais, desviacion1, desviacion2, Norva, macom, "
        "comprobacion, apertura"_s;
    const QStringList esperado{u"5|08-306|7|R55|ESP|4|2|N|M|09:20:00|Si"_s};
    for (int vez = 0; vez < 2; ++vez) {
        const auto r = grabar();
        ASSERT_FALSE(r.error) << r.mensaje.toStdString();
        // Counts staged rows handled, not season rows: two were stored although the season holds
        // one.
        EXPECT_EQ(r.grabadas, 2);
        EXPECT_EQ(temporada(columnas), esperado) << "store " << vez + 1;
    }
}

// A licence that is no member's and a member whose club is missing are left
// out and named; the rows after them take their own groups.
TEST_F(GrabarImportacion, RowsWithoutMemberOrClubAreNamedNotStored) {
    // Licence 8 is a member, but there is no club 0099; licence 7 below is no member at all. Both
    // end up in the same list.
    miembro(u"8"_s, u"0099"_s, u"X"_s, u"X"_s);
    fila(u"N1"_s, u"5"_s, u"15-1"_s);
    fila(u"N1"_s, u"7"_s, u"15-2"_s);
    fila(u"N1"_s, u"8"_s, u"15-3"_s);
    fila(u"N1"_s, u"12"_s, u"15-4"_s);
    const auto r = grabar();
    // Leaving rows out is not an error: the store succeeds and reports them through sinSocio and
    // aviso().
    ASSERT_FALSE(r.error) << r.mensaje.toStdString();
    EXPECT_EQ(r.grabadas, 2);
    EXPECT_EQ(r.sinSocio, (QStringList{u"7 15-2"_s, u"8 15-3"_s}));
    EXPECT_TRUE(r.aviso().startsWith(u"Palomas Grabadas : 2\n"_s));
    EXPECT_TRUE(r.aviso().contains(u"7 15-2, 8 15-3"_s));
    EXPECT_EQ(temporada(u"socio, grupon"_s), (QStringList{u"12|4B"_s, u"5|3A"_s}));
}

// A value the season cannot take stops the store before anything is written.
TEST_F(GrabarImportacion, ARefusedValueStoresNothing) {
    // The season already holds the first bird at 08:00:00. Its staged row says 09:15:30, so a
    // partial store would show in the time.
    insertar(u"coldeta"_s, {{u"codigo"_s, u"N1"_s},
                            {u"socio"_s, u"5"_s},
                            {u"anilla"_s, u"15-1"_s},
                            {u"comprobacion"_s, u"08:00:00"_s}});
    struct {
        const char* nombre;
        QVariantMap malo;
        QString campo;
    } const casos[] = {
        {"club longer than the season's", {{u"club"_s, u"00001"_s}}, u"club"_s},
        {"speed not a number", {{u"velocidad"_s, u"rapida"_s}}, u"velocidad"_s},
    };
    for (const auto& c : casos) {
        // Empties the staging table, or the bad row of the previous case would still be there and
        // could be the one refused.
        informe().execute(u"delete from coldeta"_s);
        fila(u"N1"_s, u"5"_s, u"15-1"_s);
        // The bad row is staged after a good one, so the test also shows that the good one is not
        // written before the refusal.
        fila(u"N1"_s, u"12"_s, u"15-2"_s, u"09:00:00"_s, c.malo);
        const auto r = grabar();
        EXPECT_TRUE(r.error) << c.nombre;
        EXPECT_EQ(r.grabadas, 0) << c.nombre;
        // The message has to name both the column and the ring, so that the user can find the
        // value.
        EXPECT_TRUE(r.mensaje.contains(c.campo)) << r.mensaje.toStdString();
        EXPECT_TRUE(r.mensaje.contains(u"15-2"_s)) << c.nombre;
        EXPECT_EQ(temporada(u"socio, anilla, comprobacion"_s), QStringList{u"5|15-1|08:00:00"_s})
            << c.nombre;
    }
}

} // namespace
