// Two copies of the program on one season: a record window keeps the row it
// showed, and its save never overwrites what the other copy changed since,
// nor adds back a row the other copy deleted, whether or not this copy wrote
// other rows of the table meanwhile.

#include "masterdata/members/FichaSocio.h"
#include "masterdata/pigeons/FichaPaloma.h"
#include "platform/db/Error.h"
#include "races/clubconditions/PalclubDatos.h"
#include "races/racerecord/GuardadoConcurso.h"
#include "tests/masterdata/members/Socios.h"

#include <functional>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// The other copy: its own connection on the season file.
void otraCopia(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a wrong path fails here instead of quietly creating an empty
    // file. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error), SQLITE_OK)
        << error;
    sqlite3_free(error);
    // The statement has committed on its own by now, and closing drops the connection, so it holds
    // no lock when this copy saves.
    sqlite3_close(db);
}

// One kind of row: how the window loads it and saves it, and what the other
// copy does to it.
struct Fila {
    const char* nombre;
    QString tabla;
    QString clave;        // the row's condition
    QString otra;         // another row of the same table
    QString renombrar;    // the other copy's change (SET part)
    QString renombrada;   // a condition true once that change is there
    QString escribirOtra; // this copy's write to the other row (SET part)
};

// Adds to the members' fixture the four kinds of row under test, each with a neighbour in the same
// table, and a way to load and save each one as its window would.
class DosCopias : public SociosTest {
protected:
    void SetUp() override {
        SociosTest::SetUp();
        club(u"C1"_s);
        club(u"C2"_s);
    }

    // Empties and refills the four tables. The tests call it before each case because they run
    // many cases on one database, and the earlier ones leave changed or deleted rows behind.
    void filas() {
        for (const char16_t* t : {u"socios", u"paloma", u"concurso", u"palclub"}) {
            pal().execute(u"delete from "_s + QString::fromUtf16(t));
        }
        // Row 7 is the one a window edits and row 8 its neighbour; both pigeons belong to member
        // 7.
        for (const QString& l : {u"7"_s, u"8"_s}) {
            socio({{u"slicencia", l},
                   {u"sclub", u"C1"_s},
                   {u"nombre", u"ANA"_s},
                   {u"apellidos", u"GIL"_s},
                   {u"standen", u"No"_s}});
            insertar(u"paloma"_s, {{u"panilla", QString(u"26-"_s + l)},
                                   {u"psocio", u"7"_s},
                                   {u"psnombre", u"AZUL"_s}});
            insertar(u"concurso"_s,
                     {{u"cocodigo", l}, {u"conombre", u"SUR"_s}, {u"cofecha", QDate(2026, 5, 10)}});
        }
        // Here the two rows share race 7 and differ by club, so C1 is the edited one and C2 the
        // neighbour.
        for (const QString& c : {u"C1"_s, u"C2"_s}) {
            insertar(u"palclub"_s, {{u"pcccodigo", u"7"_s}, {u"pcclub", c}, {u"pcnsocio", u"3"_s}});
        }
    }

    // Loads the row as its window does; the function returned saves it with
    // the window's typing.
    std::function<void()> cargar(const QString& tabla) {
        if (tabla == u"socios"_s) {
            // Held by shared_ptr because the returned function copies it and uses it after this
            // method has ended. The recordset carries the row as it was read, and the save
            // receives it to tell whether the row has changed since.
            auto rs = std::make_shared<db::Recordset>(
                pal().openRecordset(u"select * from socios where slicencia = ?"_s, {u"7"_s}));
            auto f = std::make_shared<socios::Ficha>(socios::fichaInicial(u'/'));
            socios::cargarSocio(*f, pal(), *rs, socios::ajustes(state()), true, u"7"_s, u'/');
            return [this, rs, f] {
                (*f)[u"Text17"_s] = u"GIL SANZ"_s;
                socios::guardarSocio(pal(), *f, socios::ajustes(state()), true, u"7"_s, {},
                                     rs.get());
            };
        }
        if (tabla == u"paloma"_s) {
            auto rs = std::make_shared<db::Recordset>(
                pal().openRecordset(u"select * from paloma where panilla = ?"_s, {u"26-7"_s}));
            // The form is built afresh with the stored values, and only observ is new, so there is
            // something to save.
            return [this, rs] {
                pigeons::Ficha f;
                f.anilla = u"26-7"_s;
                f.socio = u"7"_s;
                f.nombre = u"AZUL"_s;
                f.observ = u"nueva"_s;
                pigeons::guardarFicha(pal(), u"26-7"_s, f, rs.get());
            };
        }
        if (tabla == u"concurso"_s) {
            auto rs = std::make_shared<db::Recordset>(
                pal().openRecordset(u"select * from concurso where cocodigo = ?"_s, {u"7"_s}));
            return [this, rs] {
                fichaconcurso::CajasConcurso c;
                c.codigo = u"7"_s;
                c.nombre = u"SUR"_s;
                c.observaciones = u"nueva"_s;
                // The counter boxes hold text, and 0 is given for each of them.
                c.clasificadas = c.clubes = c.grabadas = c.socios = c.palomas = u"0"_s;
                fichaconcurso::guardarConcurso(pal(), c, {false, true, 2026, u'/'},
                                               QDate(2026, 5, 10), 0, rs.get());
            };
        }
        // Any other table name is taken to be palclub, the last of the four.
        auto rs =
            std::make_shared<db::Recordset>(condicionesclub::filaPalclub(pal(), u"7"_s, u"C1"_s));
        return [this, rs] {
            // This save returns a text, and an empty one means it was accepted. A conflict with
            // the other copy still arrives as an exception, as in the other saves.
            const QString r = condicionesclub::guardarPalclub(
                pal(), u"7"_s, u"C1"_s, {u"C1"_s, u"3"_s, u"9"_s, u"01:00"_s, u"00:10"_s},
                rs.get());
            EXPECT_EQ(r, QString());
        };
    }

    qint64 contar(const QString& tabla, const QString& donde) { return cuenta(tabla, donde); }
    QString rowid(const QString& tabla, const QString& donde) {
        return pal()
            .openRecordset(u"select rowid as r from "_s + tabla + u" where "_s + donde)
            .text(u"r"_s);
    }
};

// renombrar and renombrada hold the same text because an equality such as nombre = 'EVA' reads as
// an assignment after SET and as a condition after WHERE. escribirOtra touches a different column
// from renombrar, and goes to the neighbouring row.
const Fila kFilas[] = {
    {"member", u"socios"_s, u"slicencia = '7'"_s, u"slicencia = '8'"_s, u"nombre = 'EVA'"_s,
     u"nombre = 'EVA'"_s, u"sclub = 'C2'"_s},
    {"pigeon", u"paloma"_s, u"panilla = '26-7'"_s, u"panilla = '26-8'"_s, u"psnombre = 'ROJO'"_s,
     u"psnombre = 'ROJO'"_s, u"pcolor = 'GRIS'"_s},
    {"race", u"concurso"_s, u"cocodigo = '7'"_s, u"cocodigo = '8'"_s, u"conombre = 'NORTE'"_s,
     u"conombre = 'NORTE'"_s, u"coobservaciones = 'x'"_s},
    {"club conditions", u"palclub"_s, u"pcccodigo = '7' and pcclub = 'C1'"_s,
     u"pcccodigo = '7' and pcclub = 'C2'"_s, u"pctice = '02:00'"_s, u"pctice = '02:00'"_s,
     u"pcnsocio = '4'"_s},
};

TEST_F(DosCopias, ASaveNeverOverwritesTheOtherCopysChangeNorAddsBackItsDeletion) {
    for (const Fila& fila : kFilas) {
        // Each kind of row goes through four cases: changed or deleted by the other copy, with or
        // without a write of this copy to the neighbour in between.
        for (const bool escribio : {false, true}) {
            for (const bool borra : {false, true}) {
                SCOPED_TRACE(std::string(fila.nombre) + (escribio ? ", other rows written" : "") +
                             (borra ? ", deleted" : ", changed"));
                filas();
                // The row must be loaded before the other copy writes; loaded afterwards, it would
                // already hold the change and there would be no conflict to find.
                const auto guardar = cargar(fila.tabla);
                // By rowid: the other connection has not the program's text collation.
                const QString donde = u" where rowid = "_s + rowid(fila.tabla, fila.clave);
                otraCopia(pal().path(), borra ? QString(u"delete from "_s + fila.tabla + donde)
                                              : QString(u"update "_s + fila.tabla + u" set "_s +
                                                        fila.renombrar + donde));
                // This write comes after the other copy's. It must not make the row that the
                // window holds pass for a current one.
                if (escribio) {
                    pal().execute(u"update "_s + fila.tabla + u" set "_s + fila.escribirOtra +
                                  u" where "_s + fila.otra);
                }
                try {
                    guardar();
                    // Reached only when the save raised nothing, which is the failure this test
                    // looks for.
                    ADD_FAILURE() << "saved over the other copy's change";
                } catch (const db::Error& e) {
                    EXPECT_EQ(e.number(),
                              borra ? db::Error::RecordDeleted : db::Error::DataChanged);
                }
                if (borra) {
                    // The deleted row must not have been inserted again by the save.
                    EXPECT_EQ(contar(fila.tabla, fila.clave), 0);
                } else {
                    // The other copy's value must still be there, so the refused save left the row
                    // as it found it.
                    EXPECT_EQ(contar(fila.tabla, fila.clave + u" and "_s + fila.renombrada), 1);
                }
                // The neighbouring row must survive in every case.
                EXPECT_EQ(contar(fila.tabla, fila.otra), 1);
            }
        }
    }
}

TEST_F(DosCopias, WithoutTheOtherCopyTheSaveGoesThroughAfterOtherWrites) {
    // The opposite check: a write to the neighbouring row alone must not be taken for a conflict.
    for (const Fila& fila : kFilas) {
        SCOPED_TRACE(fila.nombre);
        filas();
        const auto guardar = cargar(fila.tabla);
        pal().execute(u"update "_s + fila.tabla + u" set "_s + fila.escribirOtra + u" where "_s +
                      fila.otra);
        guardar();
        // The first save alters the row, so the recordset has to follow it; otherwise the window's
        // own change would look like someone else's here.
        guardar(); // the same window saving twice
        EXPECT_EQ(contar(fila.tabla, fila.clave), 1);
    }
}

TEST_F(DosCopias, ThePigeonWindowSavesThroughItsRowAfterARingChange) {
    filas();
    // Opened under the old ring 26-7, and kept for both saves although the first one changes the
    // key.
    db::Recordset rs = pal().openRecordset(u"select * from paloma where panilla = '26-7'"_s);
    pigeons::Ficha f;
    f.anilla = u"26-9"_s;
    f.socio = u"7"_s;
    // Saves ring 26-7 as 26-9, after which the recordset must stand for the row under its new
    // ring.
    pigeons::guardarFicha(pal(), u"26-7"_s, f, &rs);
    // The other copy now changes the same row, found by its new ring.
    otraCopia(pal().path(), u"update paloma set psnombre = 'ROJO' where rowid = "_s +
                                rowid(u"paloma"_s, u"panilla = '26-9'"_s));
    f.observ = u"nueva"_s;
    try {
        // The old key passed is now 26-9. The save must compare with the row as the first save
        // left it, and so notice the new name.
        pigeons::guardarFicha(pal(), u"26-9"_s, f, &rs);
        ADD_FAILURE() << "saved over the other copy's change";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), db::Error::DataChanged);
    }
    EXPECT_EQ(contar(u"paloma"_s, u"panilla = '26-9' and psnombre = 'ROJO'"_s), 1);
}

} // namespace
