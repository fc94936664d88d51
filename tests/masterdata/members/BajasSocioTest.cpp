/*
 * Checks that deleting a member or changing a licence reaches every table that names it, and that
 * a failure half way leaves the database unchanged. The fixture builds a pair, A and B, with one
 * row each in the pigeon, ring and race tables, plus a single member C. Tests call the functions
 * and then count rows or compare snapshots of the tables.
 */
#include "masterdata/members/BajasSocio.h"
#include "masterdata/members/ActualizarSocios.h"
#include "platform/db/Error.h"
#include "tests/masterdata/members/Socios.h"

#include <QScopeGuard>
#include <functional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class BajasSocio : public SociosTest {
protected:
    // A pair A-B recorded under B, each with a pigeon, a ring range and a race row.
    void SetUp() override {
        // The base set-up has to run first, since the inserts below need the database it prepares.
        SociosTest::SetUp();
        for (const QString& l : {u"A"_s, u"B"_s}) {
            const QString otro = l == u"A"_s ? u"B"_s : u"A"_s;
            socio({{u"slicencia", l},
                   {u"snombre", QString(u"Socio "_s + l)},
                   {u"standen", u"Si"_s},
                   {u"liccon2", otro},
                   {u"slitanden", u"B"_s},
                   {u"snotanden", u"PAR"_s}});
            insertar(u"paloma"_s,
                     {{u"psocio", l}, {u"panilla", QString(l + u"-1"_s)}, {u"psocio2", otro}});
            insertar(u"anisoci"_s, {{u"socio", l}, {u"cantidad", 5}});
            insertar(u"coldeta"_s, {{u"socio", l}, {u"codigo", u"C1"_s}});
        }
        socio({{u"slicencia", u"C"_s}});
    }
    // Counts the rows that belong to a licence across the four tables: 4 for A or B as seeded, 1
    // for C. Rows that name it only as a partner are not counted.
    qint64 filas(const QString& l) {
        return cuenta(u"paloma"_s, u"psocio = ?"_s, {l}) +
               cuenta(u"anisoci"_s, u"socio = ?"_s, {l}) +
               cuenta(u"coldeta"_s, u"socio = ?"_s, {l}) +
               cuenta(u"socios"_s, u"slicencia = ?"_s, {l});
    }
};

TEST_F(BajasSocio, DeletionCascadesAndFreesThePartner) {
    EXPECT_TRUE(socios::tieneConcursos(pal(), u"A"_s));
    // A has a row in coldeta and C has none.
    EXPECT_FALSE(socios::tieneConcursos(pal(), u"C"_s));
    socios::borrarSocio(pal(), u"A"_s);
    EXPECT_EQ(filas(u"A"_s), 0);
    EXPECT_EQ(filas(u"B"_s), 4); // the partner's own rows stay
    EXPECT_EQ(campo(u"B"_s, u"standen"_s), u"No"_s);
    for (const QString& c : {u"liccon2"_s, u"slitanden"_s, u"snotanden"_s}) {
        EXPECT_EQ(campo(u"B"_s, c), QString()) << c.toStdString();
    }
}

TEST_F(BajasSocio, SeveralDeletionsAreWholeOrNothing) {
    // Deleting B together with C also frees A, the partner left behind.
    socios::borrarSocios(pal(), {u"B"_s, u"C"_s});
    EXPECT_EQ(filas(u"B"_s) + filas(u"C"_s), 0);
    EXPECT_EQ(campo(u"A"_s, u"standen"_s), u"No"_s);
    // A failing step (here a table gone) undoes the deletions before it.
    pal().execute(u"drop table anisoci"_s);
    EXPECT_THROW(socios::borrarSocios(pal(), {u"A"_s}), db::Error);
    EXPECT_EQ(cuenta(u"socios"_s, u"slicencia = 'A'"_s), 1);
    EXPECT_EQ(cuenta(u"coldeta"_s, u"socio = 'A'"_s), 1);
}

TEST_F(BajasSocio, LicenceChangeCarriesEveryRowAndThePair) {
    // Each refusal returns false and writes nothing: the same licence, one held by another member
    // once blanks and case are ignored (" c " is C), and a blank one.
    EXPECT_FALSE(socios::cambiarLicencia(pal(), u"B"_s, u"B"_s));   // its own
    EXPECT_FALSE(socios::cambiarLicencia(pal(), u"B"_s, u" c "_s)); // another's, letter case aside
    EXPECT_FALSE(socios::cambiarLicencia(pal(), u"B"_s, u"  "_s));
    EXPECT_EQ(filas(u"B"_s), 4);
    // Padded on purpose: the change copies name and licreg to the pigeons, and must trim them
    // there.
    pal().execute(u"update socios set licreg = ' R ', snombre = 'Nuevo ' where slicencia = 'B'"_s);
    // Both licences are trimmed before use, so "B " finds B and the new one is stored as Z.
    ASSERT_TRUE(socios::cambiarLicencia(pal(), u"B "_s, u" Z "_s));
    EXPECT_EQ(filas(u"B"_s), 0);
    EXPECT_EQ(filas(u"Z"_s), 4);
    auto pal1 = pal().openRecordset(u"select * from paloma where psocio = 'Z'"_s);
    EXPECT_EQ(pal1.text(u"psnombre"_s), u"Nuevo"_s);
    EXPECT_EQ(pal1.text(u"plicreg"_s), u"R"_s);
    EXPECT_EQ(pal1.text(u"psocio2"_s), u"A"_s);
    // The partner and the pair keep naming each other.
    EXPECT_EQ(campo(u"A"_s, u"liccon2"_s), u"Z"_s);
    EXPECT_EQ(campo(u"A"_s, u"slitanden"_s), u"Z"_s);
    // The pair was recorded under B itself, so the recorded licence has to change in both members'
    // rows.
    EXPECT_EQ(campo(u"Z"_s, u"slitanden"_s), u"Z"_s);
    EXPECT_EQ(cuenta(u"paloma"_s, u"psocio = 'A' and psocio2 = 'Z'"_s), 1);
}

TEST_F(BajasSocio, LicenceWritesStoppedHalfWayLeaveEveryTableAsItWas) {
    // Flattens the four tables into one list of strings. Each query is ordered, so two snapshots
    // can be compared item by item. santiguedad and scategoria are included because the yearly
    // pass writes them even when no licence changes.
    const auto estado = [this] {
        QStringList r;
        for (const QString& sql :
             {u"select slicencia & '|' & liccon2 & '|' & slitanden & '|' & santiguedad & '|' & "
              u"scategoria from socios order by slicencia"_s,
              u"select psocio & '|' & psocio2 from paloma order by panilla"_s,
              u"select socio from coldeta order by socio"_s,
              u"select socio from anisoci order by socio"_s}) {
            for (auto rs = pal().openRecordset(sql); !rs.eof(); rs.moveNext()) {
                r << rs.value(0).toString();
            }
        }
        return r;
    };
    const QStringList antes = estado();
    const struct {
        const char* nombre;
        std::function<void()> hacer;
    } casos[] = {
        // Stopped after the first member's row was rewritten.
        {"actualizarSocios",
         [&] {
             socios::actualizarSocios(pal(), {}, {}, {true, 2026, {}}, clock(),
                                      [](int) { throw std::runtime_error("corte"); });
         }},
        // The pigeons and race rows move first; the rings' table cannot follow.
        {"cambiarLicencia",
         [&] {
             pal().execute(u"alter table anisoci rename to anisoci_"_s);
             // Gives the table its name back while the exception unwinds, before estado() reads it
             // again.
             const auto devolver =
                 qScopeGuard([&] { pal().execute(u"alter table anisoci_ rename to anisoci"_s); });
             socios::cambiarLicencia(pal(), u"B"_s, u"Z"_s);
         }},
    };
    for (const auto& c : casos) {
        EXPECT_ANY_THROW(c.hacer()) << c.nombre;
        // Comparing with the same first snapshot each time also ensures that the second case
        // starts from untouched data.
        EXPECT_EQ(estado(), antes) << c.nombre;
    }
}

} // namespace
