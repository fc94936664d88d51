/*
 * Checks the path of federation licences from a workbook to the licfed table. LeerLicenciasExcel
 * lists the rows of one federative club code, licenciaNacional derives the national licence from
 * the club value, and GrabarLicencias replaces the table with the list, looking up each row's
 * season club in a second database. Listed rows keep the blanks of their cells; the trimming shows
 * in what is stored.
 */
#include "exchange/otherimport/LicenciasFederacion.h"

#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/sheet/Workbook.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/Temporada.h"

#include <QDate>

using namespace Qt::StringLiterals;
using libros::Celdas;
using otherimport::FilaLicencia;

namespace {

// Holds two databases: the season's, opened first because the club is inserted there, and a new
// licfed table to store into.
class LicenciasFederacionTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        licfed_ = db::Database::create(datos() + u"LicFed.mdb"_s);
        licfed_.execute(u"create table licfed (licreg text(10), licnac text(11), club text(4), "
                        "clubfed text(10), nclub text(50), nombre text(50))"_s);
        // The federative code has a blank in front, so it matches the "7 " of a listed row only
        // when both sides are trimmed.
        state().dbPal.execute(
            u"insert into club (ccodigo, cnombre, ccodfed) values ('0012', 'NORTE', ' 7')"_s);
    }
    sheet::Workbook libro(const Celdas& c) {
        libros::escribirLibro(datos() + u"licencias.xlsx"_s, c);
        return sheet::Workbook::open(datos() + u"licencias.xlsx"_s);
    }
    // Rows 2 and 4 belong to club 0123, row 3 holds the number 123 and row 5 the code T0123. Row 6
    // has the club's code but no licence, and it is not listed.
    Celdas hoja() {
        return {{u"A1"_s, u"Sexo"_s},
                {u"I1"_s, u"Licencia"_s},
                {u"A2"_s, u"H"_s},
                {u"B2"_s, u" 0123 "_s},
                {u"C2"_s, u"C.D. NORTE"_s},
                {u"D2"_s, u"ANA"_s},
                {u"H2"_s, QDate(1970, 4, 5)},
                {u"I2"_s, u" 7301 "_s},
                {u"A3"_s, u"h"_s},
                {u"B3"_s, 123.0},
                {u"I3"_s, u"7302"_s},
                {u"A4"_s, u"M"_s},
                {u"B4"_s, u"0123"_s},
                {u"I4"_s, 40718.0},
                {u"B5"_s, u"T0123"_s},
                {u"I5"_s, u"7305"_s},
                {u"A6"_s, u"H"_s},
                {u"B6"_s, u"0123"_s}};
    }
    db::Database licfed_;
};

// Rows whose trimmed club code is the club's (letter case and leading zeros
// counting), up to the ending row, which is not listed.
TEST_F(LicenciasFederacionTest, ListsTheClubsRowsUpToTheEndingRow) {
    // The code is passed with a blank behind it and B2 has blanks on both sides; they still match.
    // The licence and club texts come back untrimmed.
    const QList<FilaLicencia> f = otherimport::LeerLicenciasExcel(libro(hoja()), u"0123 "_s);
    ASSERT_EQ(f.size(), 2);
    EXPECT_EQ(f[0].columnas(), (QStringList{u"1"_s, u" 7301 "_s, u" 0123 "_s, u"C.D. NORTE"_s,
                                            u"ANA"_s, u"Hombre"_s, u"05/04/1970"_s}));
    // A licence held as a number is listed as its text and does not end the sheet.
    EXPECT_EQ(f[1].numero, u"2"_s);
    EXPECT_EQ(f[1].licreg, u"40718"_s);
    EXPECT_EQ(f[1].sexo, u"Mujer"_s);
    EXPECT_EQ(f[1].fnac, QString());

    // The number 123 is the code 123, never 0123; "h" is a woman.
    const QList<FilaLicencia> n = otherimport::LeerLicenciasExcel(libro(hoja()), u"123"_s);
    ASSERT_EQ(n.size(), 1);
    EXPECT_EQ(n[0].licreg, u"7302"_s);
    EXPECT_EQ(n[0].sexo, u"Mujer"_s);
}

TEST_F(LicenciasFederacionTest, NationalLicenceFollowsTheClubValuesFirstLetter) {
    // A club value starting with T, in either case, puts a capital T before the trimmed licence.
    // Another letter, as in "x1", gives the licence alone. A value of digits gives itself,
    // trimmed, and the licence is not used.
    EXPECT_EQ(otherimport::licenciaNacional(u"T0123"_s, u" 7305 "_s), u"T7305"_s);
    EXPECT_EQ(otherimport::licenciaNacional(u"t9"_s, u"7305"_s), u"T7305"_s);
    EXPECT_EQ(otherimport::licenciaNacional(u"x1"_s, u" 7305"_s), u"7305"_s);
    EXPECT_EQ(otherimport::licenciaNacional(u" 0123 "_s, u"7305"_s), u"0123"_s);
}

// The store replaces the table whole, each row with its season club; an
// empty list is refused and the table kept.
TEST_F(LicenciasFederacionTest, StoreReplacesTheTableAndAnEmptyListKeepsIt) {
    // This old row has to be gone after the store.
    licfed_.execute(u"insert into licfed (licreg) values ('viejo')"_s);
    QList<FilaLicencia> filas = otherimport::LeerLicenciasExcel(libro(hoja()), u"0123"_s);
    filas.append({u"3"_s, u"8000"_s, u"7 "_s, u"NORTE"_s, u"LUIS"_s, u"Hombre"_s, QString()});
    otherimport::GrabarLicencias(licfed_, state().dbPal, filas);
    // licreg is a text field, so the order is by characters: "40718" comes before "7301".
    db::Reader r = licfed_.read(u"select * from licfed order by licreg"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"licreg"_s), u"40718"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"licreg"_s), u"7301"_s);
    // The club value 0123 is all digits, so it becomes the national licence in place of 7301.
    EXPECT_EQ(r.text(u"licnac"_s), u"0123"_s);
    // No season club has that federative code.
    EXPECT_EQ(r.text(u"club"_s), QString());
    EXPECT_EQ(r.text(u"clubfed"_s), u"0123"_s);
    EXPECT_EQ(r.text(u"nclub"_s), u"C.D. NORTE"_s);
    EXPECT_EQ(r.text(u"nombre"_s), u"ANA"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(u"licreg"_s), u"8000"_s);
    EXPECT_EQ(r.text(u"club"_s), u"0012"_s);
    EXPECT_EQ(r.text(u"clubfed"_s), u"7"_s);
    EXPECT_FALSE(r.next());

    try {
        otherimport::GrabarLicencias(licfed_, state().dbPal, {});
        // Reached only when nothing was thrown; without it a store that accepted the empty list
        // would pass this block.
        ADD_FAILURE() << "stored";
    } catch (const otherimport::Rechazo& e) {
        EXPECT_EQ(e.mensaje(), u"No hay licencias en la lista: no se ha grabado nada y la tabla "
                               "de licencias sigue como estaba."_s);
    }
    db::Reader n = licfed_.read(u"select count(*) from licfed"_s);
    ASSERT_TRUE(n.next());
    // The three rows stored above are still there, so the refusal leaves no deletion behind.
    EXPECT_EQ(n.value(0).toInt(), 3);
}

} // namespace
