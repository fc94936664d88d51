/*
 * Fills the report table for one member's pigeon census and checks its rows: one per pigeon, with
 * the owner, the tandem partner and the club repeated on each. The fixture seeds clubs, members
 * and pigeons in the season and creates the report database apart from it; llenarCensoSocio reads
 * the one and writes the other. The flag in that call picks national licences when true and
 * regional ones when false. Each fill replaces the one before, so a test can call it several times
 * on the same table.
 */
#include "listings/census/CensoSocio.h"

#include "tests/support/Informe.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;

namespace {

// Member 77 (tandem with " 1234") of club 0001 with three pigeons, the first
// in ring order of club 0001, the others of club 0002.
class Censo : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        informe_ = crearInforme(datos() + u"Informe.mdb"_s);
        pal().execute(u"insert into club (ccodigo, cnombre) values ('0001', 'UNO'), "
                      u"('0002', 'DOS')"_s);
        pal().execute(
            u"insert into socios (slicencia, snombre, licnac, licreg, sdni, sdomicilio, "
            u"spoblacion, sprovincia, standen, liccon2) values "
            u"('77', 'ANA', 'N77', 'R77', 'D77', 'Finca/Calle Mayor 3', 'Soria', 'SORIA', "
            u"'Si', ' 1234'), "
            u"('1234', 'LUIS', 'N1234', 'R1234', 'D1234', 'Sol 1', 'Agreda', 'SORIA', 'No', ''), "
            u"('88', 'EVA', 'N88', 'R88', 'D88', 'Luna 2', 'Almazan', 'SORIA', 'No', '77')"_s);
        // The rings go in out of order. They are expected back as 19-4080, 19-765, 20-15, which is
        // text order: as numbers, 765 would come before 4080.
        pal().execute(u"insert into paloma (panilla, psocio, pclub, pcolor, psexo, pais) values "
                      u"('20-15', '77', '0002', 'ROJO', 'Macho', 'E'), "
                      u"('19-4080', '77', '0001', 'AZUL', 'Hembra', 'E'), "
                      u"('19-765', '77', '0002', 'GRIS', 'M', 'P'), "
                      u"('19-1', '88', '0002', 'GRIS', 'M', 'E')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    // The same string serves as the select list and, split at ", ", as the column names to read,
    // so it must hold plain names parted by a comma and one blank.
    QStringList filas(const QString& campos) {
        QStringList r;
        for (auto rs =
                 informe_.openRecordset(u"select "_s + campos + u" from censo order by orden"_s);
             !rs.eof(); rs.moveNext()) {
            QStringList c;
            for (const QString& f : campos.split(u", "_s)) {
                c << rs.text(f);
            }
            r << c.join(u'|');
        }
        return r;
    }
    db::Database informe_;
};

TEST_F(Censo, OneRowPerPigeonInRingOrderAsText) {
    listados::llenarCensoSocio(informe_, pal(), u" 77 "_s, true, u"2019"_s);
    // The club is UNO on all three rows because the first pigeon in ring order has club 0001. Ring
    // 19-4080 splits into 19 and 4080, and 'Hembra' shortens to H.
    EXPECT_EQ(filas(u"orden, total, año, numero, sexo, color, pais, club, ordenp, pag"_s),
              (QStringList{u"1|3|19|4080|H|AZUL|E|UNO|1|"_s, u"2|3|19|765|M|GRIS|P|UNO|1|"_s,
                           u"3|3|20|15|M|ROJO|E|UNO|1|"_s}));
    // Only the part of the address after "/" is kept: 'Finca/Calle Mayor 3' gives "Calle Mayor 3".
    EXPECT_EQ(filas(u"añoc, fecha, calle, poblacion, provincia"_s).value(0),
              u"2019|En Soria a 31 de Diciembre de 2019|Calle Mayor 3|Soria|SORIA"_s);
    // The partner is found by the licence without its blanks.
    EXPECT_EQ(filas(u"lsocio1, nsocio1, DNI1, lsocio2, nsocio2, DNI2"_s).value(2),
              u"N77|ANA|D77|N1234|LUIS|D1234"_s);
}

TEST_F(Censo, RegionalLicencesNoPartnerAndASecondPrintReplaces) {
    listados::llenarCensoSocio(informe_, pal(), u"77"_s, false, u"2019"_s);
    EXPECT_EQ(filas(u"lsocio1, lsocio2"_s).value(0), u"R77|R1234"_s);
    // Not a tandem member: no partner, whatever liccon2 holds; an address
    // without "/" stays whole.
    listados::llenarCensoSocio(informe_, pal(), u"88"_s, false, u"2019"_s);
    // One row with total 1 also shows that the three rows of member 77 are gone.
    EXPECT_EQ(filas(u"lsocio1, lsocio2, nsocio2, DNI2, calle, total"_s),
              QStringList{u"R88||||Luna 2|1"_s});
    // A licence with no pigeons leaves the table empty.
    listados::llenarCensoSocio(informe_, pal(), u"1234"_s, true, u"2019"_s);
    EXPECT_TRUE(filas(u"orden"_s).isEmpty());
}

TEST_F(Censo, WhoHasPigeons) {
    EXPECT_TRUE(listados::tienePalomas(pal(), u" 77"_s));
    // Member 1234 is the tandem partner of 77, but pigeons entered under 77 do not count as his.
    EXPECT_FALSE(listados::tienePalomas(pal(), u"1234"_s));
    EXPECT_FALSE(listados::tienePalomas(pal(), u"   "_s)); // not the whole season
}

} // namespace
