/*
 * Checks the probes that ask whether a table or column exists, and the pass that adds or widens
 * columns in one database. The fixture builds a small Pal26.mdb, and tests that need another file
 * create it themselves. Probes return an answer or leave findings in state().probe, while a pass
 * runs its statements on its own handle; the effect is read back with stored() or counted with
 * takeStatements(). Where a message is expected it is scripted before the call, and a lookup meant
 * to be silent is made with none scripted.
 */
#include "app/dbadmin/SchemaProbes.h"
#include "app/dbadmin/SchemaPass.h"
#include "platform/db/Database.h"
#include "tests/app/dbadmin/UpgradeTestBase.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dbadmin;
using namespace dbadmin_test;

namespace {

class SchemaProbes : public UpgradeTest {
protected:
    void SetUp() override {
        // Callep is stored with a capital and the tests ask for callep, so the mixed spelling
        // matters. The two literals join into a single statement.
        build(dato(u"Pal26.mdb"_s), QStringList{u"CREATE TABLE socios (slicencia text(5), "
                                                u"Callep text(30), latns text(1))"_s});
    }
};

TEST_F(SchemaProbes, FindColumnsWhateverTheirLetterCase) {
    const QString ruta = dato(u"Pal26.mdb"_s);
    EXPECT_TRUE(Comprobar_Campo(state(), ruta, u"SOCIOS"_s, u"callep"_s));
    EXPECT_TRUE(Comprobar_Campo(state(), ruta, u"socios"_s, u"latNS"_s));
    EXPECT_FALSE(Comprobar_Campo(state(), ruta, u"socios"_s, u"poblap"_s));

    state().probe.ruta = ruta;
    Actu_campos(state(), ruta, u"socios"_s, u"callep"_s);
    // The finding is the name as stored, not as asked for; the width, 30, comes with it.
    EXPECT_EQ(state().probe.cnombrec, u"Callep"_s);
    EXPECT_EQ(state().probe.clonc, 30);
    // A name that matches no column leaves the previous findings.
    Actu_campos(state(), ruta, u"socios"_s, u"nada"_s);
    EXPECT_EQ(state().probe.cnombrec, u"Callep"_s);
    EXPECT_EQ(state().probe.clonc, 30);
}

TEST_F(SchemaProbes, MissingTableOrDatabaseShowsTheEngineMessageAndAnswersFalse) {
    dialogs()
        .expectMessage(u"Elemento no encontrado en esta colección: la tabla 'cesta' no está en "
                       u"'Pal26.mdb'."_s)
        .icon(ui::Icon::Critical)
        .title(u"Aviso"_s);
    // A missing table gives the same answer as a missing column, false; the message is what tells
    // them apart.
    EXPECT_FALSE(Comprobar_Campo(state(), dato(u"Pal26.mdb"_s), u"cesta"_s, u"codigo"_s));

    // A damaged file: where to get its data back.
    QFile danada(dato(u"Reloj.mdb"_s));
    ASSERT_TRUE(danada.open(QIODevice::WriteOnly));
    danada.write(QByteArray(2048, 'x'));
    // Closed first, so that the probe finds the 2048 bytes in the file.
    danada.close();
    dialogs()
        .expectMessage(u"Formato de base de datos no reconocido '%1'. Si la base de datos está "
                       u"dañada, sustitúyala por la de la última copia hecha con \"Copia de "
                       u"Seguridad\"."_s.arg(dato(u"Reloj.mdb"_s)))
        .icon(ui::Icon::Critical);
    EXPECT_FALSE(Comprobar_Campo(state(), dato(u"Reloj.mdb"_s), u"rtipec"_s, u"club"_s));

    dialogs()
        .expectMessage(u"No se encontró el archivo '%1'."_s.arg(dato(u"Pal25.mdb"_s)))
        .icon(ui::Icon::Critical);
    // The fixture builds only Pal26.mdb, so this file does not exist.
    EXPECT_FALSE(Comprobar_Campo(state(), dato(u"Pal25.mdb"_s), u"socios"_s, u"callep"_s));
}

TEST_F(SchemaProbes, TableExisteLooksInDatosSilentlyAndAddsTheExtension) {
    build(dato(u"Reloj.mdb"_s), QStringList{u"CREATE TABLE rderoru (club text(4))"_s});
    EXPECT_TRUE(TableExiste(state(), u"Reloj"_s, u"RDERORU"_s));
    // The extension is added only when it is missing, and the file is found as reloj.mdb although
    // it was created as Reloj.mdb.
    EXPECT_TRUE(TableExiste(state(), u"reloj.mdb"_s, u"rderoru"_s));
    EXPECT_FALSE(TableExiste(state(), u"Reloj"_s, u"rtipec"_s));
    EXPECT_FALSE(TableExiste(state(), u"Informe"_s, u"factura"_s)); // no such file, no message
}

TEST_F(SchemaProbes, WideningActsOnlyOnTheOldWidthAndTheExpectedName) {
    build(dato(u"Pal25.mdb"_s),
          QStringList{u"CREATE TABLE socios (callep text(30), poblap text(40), Lats text(5))"_s});
    struct Case {
        const char16_t* column;
        int oldWidth;
        NameTest test;
        int expectedSize;
    };
    // The order matters: the third case must leave the column at 5, or the fourth would not find
    // the old width it widens from.
    const Case cases[] = {
        {u"callep", 30, NameTest::Exact, 50},   // old width, same name
        {u"poblap", 30, NameTest::Exact, 40},   // another width stays
        {u"lats", 5, NameTest::Exact, 5},       // stored as Lats: the exact test fails
        {u"lats", 5, NameTest::IgnoreCase, 50}, // letter case aside, widened
    };
    for (const Case& c : cases) {
        SchemaPass pass(state(), u"Pal25.mdb"_s);
        const QString column = QString::fromUtf16(c.column);
        // The column is passed twice, once to be looked up and once as the name its stored
        // spelling is tested against.
        pass.widenWhenAtOldWidth(u"socios"_s, column, column, c.oldWidth,
                                 u"ALTER TABLE socios alter COLUMN %1 text(50) "_s.arg(column),
                                 c.test);
        EXPECT_EQ(stored(dato(u"Pal25.mdb"_s), u"socios"_s, column).size, c.expectedSize)
            << column.toStdString();
    }
}

TEST_F(SchemaProbes, AnswerSeesTheStatementJustRunOnThePassHandle) {
    SchemaPass pass(state(), u"Pal26.mdb"_s);
    pass.addWhenMissing(u"socios"_s, u"poblap"_s,
                        u"ALTER TABLE socios ADD COLUMN poblap text(30) "_s);
    // Asked while the pass is still open, so the answer must already include the column it has
    // just added.
    EXPECT_TRUE(Comprobar_Campo(state(), pass.path(), u"socios"_s, u"POBLAP"_s));
    pass.addWhenMissing(u"socios"_s, u"poblap"_s,
                        u"ALTER TABLE socios ADD COLUMN poblap text(30) "_s);
    // Two requests, one statement: the second found the column and ran nothing.
    EXPECT_EQ(takeStatements().size(), 1);
}

TEST_F(SchemaProbes, RefusedStatementIsReportedOnceAndThePassGoesOn) {
    SchemaPass pass(state(), u"Pal26.mdb"_s);
    // Scripted once although the statement is refused twice, so a repeated message would have no
    // answer waiting.
    dialogs()
        .expectMessage(u"No se ha podido actualizar la base de datos Pal26.mdb: La tabla "
                       u"'camptos' no existe."_s)
        .title(u"Aviso"_s);
    EXPECT_FALSE(pass.execute(u"ALTER TABLE camptos ADD COLUMN uvmf text(1) "_s));
    EXPECT_FALSE(pass.execute(u"ALTER TABLE camptos ADD COLUMN uvmf text(1) "_s));
    // A refusal must not block what follows: this statement runs on the same pass and its column
    // is then found with width 50.
    EXPECT_TRUE(pass.execute(u"ALTER TABLE socios ADD COLUMN uname text(50) "_s));
    EXPECT_EQ(stored(dato(u"Pal26.mdb"_s), u"socios"_s, u"uname"_s).size, 50);
}

} // namespace
