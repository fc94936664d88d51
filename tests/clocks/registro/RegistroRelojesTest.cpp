/*
 * Checks the functions that read, store, list and delete the entries of the four clock registries,
 * without any window. Each test fills the registry tables with plain SQL, calls one or more of the
 * functions and compares the results or the rows read back by filas. Club names come from the
 * season database and the entries from the registry database, so both are opened in SetUp. The
 * rule for the separator at the end of a folder is tested apart, as it needs no database.
 */
#include "clocks/registro/RegistroRelojes.h"
#include "platform/db/Database.h"
#include "tests/clocks/registro/Reloj.h"
#include "tests/support/Temporada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace registro;

namespace {

class Registros : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        abrirReloj(state(), datos());
        // Club 0027 lends its name to the code "tipe" in the Benzing registry; AB12 is there to be
        // matched by codes written in other cases.
        pal().execute(u"insert into club (ccodigo, cnombre) values ('0027', 'VENUE TIPES')"_s);
        pal().execute(u"insert into club (ccodigo, cnombre) values ('AB12', 'CLUB AB')"_s);
    }
    db::Database& reloj() { return state().dbReloj; }
    db::Database& pal() { return state().dbPal; }
    // Joins the columns of each row in the order the query gives them. For "select *" that is the
    // table's own order, which need not be the order of the values in an Entrada.
    QStringList filas(const QString& sql) {
        QStringList r;
        for (db::Reader rs = reloj().read(sql); rs.next();) {
            QStringList c;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                c << rs.text(i);
            }
            r << c.join(u'|');
        }
        return r;
    }
};

TEST_F(Registros, AClubsSettingsAreItsFirstRowWhateverTheLetterCase) {
    reloj().execute(u"insert into relbenci (bclub, rutab) values ('tipe', 'C:\\venue.mdb')"_s);
    reloj().execute(u"insert into reltipe (tclub, rutat) values ('AB12', 'C:\\b\\')"_s);
    reloj().execute(u"insert into reltipe (tclub, rutat) values ('ab12', 'C:\\a\\')"_s);
    struct Caso {
        Registro r;
        QString buscado, campo, esperado;
    };
    // The last code holds quotes and is compared as a plain value. Were it made part of the SQL
    // text, the condition would be true for the stored rows and a folder would come back instead
    // of nothing.
    const Caso casos[] = {
        {Registro::Benzing, u"TIPE"_s, u"rutab"_s, u"C:\\venue.mdb"_s},
        {Registro::Benzing, u"Tipe"_s, u"rutab"_s, u"C:\\venue.mdb"_s},
        {Registro::Tipes, u"Ab12"_s, u"rutat"_s, u"C:\\b\\"_s}, // the first of two rows
        {Registro::Mega, u"AB12"_s, u"rutam"_s, {}},            // no row: no settings
        {Registro::Tipes, u"' or ''='"_s, u"rutat"_s, {}},
    };
    for (const Caso& c : casos) {
        db::Recordset rs = ajustesClub(reloj(), c.r, c.buscado);
        // With no row there is nothing to read a field from, so eof is asked first and counts as
        // an empty setting.
        EXPECT_EQ(rs.eof() ? QString() : rs.text(c.campo), c.esperado) << c.buscado.toStdString();
    }
}

TEST_F(Registros, EntriesAreStoredWithTheFolderRuleOrRefused) {
    struct Caso {
        Registro r;
        // Empty for a new entry; otherwise the code of the row to be changed, matched in any
        // letter case.
        QString anterior;
        Entrada e;
        Rechazo rechazo;
        QStringList tabla; // the table's rows after the store
    };
    reloj().execute(u"insert into relmega (mclub, rutam) values ('0001', 'D:\\mega\\')"_s);
    reloj().execute(u"insert into relmega (mclub, rutam) values ('0002', 'E:\\mega\\')"_s);
    // Fifty characters fill the folder field by themselves; the added backslash makes 51, which is
    // one too many.
    const QString cincuenta(50, u'x');
    // The cases run in this order on one database, and tabla counts the rows left by the earlier
    // ones. Moving, adding or removing a case changes what the later ones must expect.
    const Caso casos[] = {
        // Tipes: the folder gets its backslash, one that has it keeps it, an empty one stays empty.
        {Registro::Tipes,
         {},
         {u"0001"_s, {u"1"_s, u"2"_s, u"3"_s, u"C:\\t"_s}},
         Rechazo::Ninguno,
         {u"2|3|1|C:\\t\\|0001"_s}},
        {Registro::Tipes,
         {},
         {u" 0002"_s, {{}, {}, {}, u"C:\\u\\"_s}},
         Rechazo::Ninguno,
         {u"2|3|1|C:\\t\\|0001"_s, u"|||C:\\u\\|0002"_s}},
        {Registro::Tipes,
         {},
         {u"0003"_s, {{}, {}, {}, {}}},
         Rechazo::Ninguno,
         {u"2|3|1|C:\\t\\|0001"_s, u"|||C:\\u\\|0002"_s, u"||||0003"_s}},
        // A folder that fits only without the backslash is refused; one shorter fits.
        {Registro::Tipes,
         {},
         {u"0004"_s, {{}, {}, {}, cincuenta}},
         Rechazo::CarpetaLarga,
         {u"2|3|1|C:\\t\\|0001"_s, u"|||C:\\u\\|0002"_s, u"||||0003"_s}},
        {Registro::Tipes,
         {},
         {u"0001"_s, {}},
         Rechazo::Existente,
         {u"2|3|1|C:\\t\\|0001"_s, u"|||C:\\u\\|0002"_s, u"||||0003"_s}},
        {Registro::Tipes,
         {},
         {u"  "_s, {}},
         Rechazo::CodigoVacio,
         {u"2|3|1|C:\\t\\|0001"_s, u"|||C:\\u\\|0002"_s, u"||||0003"_s}},
        // Benzing and Deroru: the path as typed, blanks and all.
        {Registro::Benzing,
         {},
         {u"tipe"_s, {u" C:\\v.mdb "_s}},
         Rechazo::Ninguno,
         {u" C:\\v.mdb |tipe|"_s}},
        {Registro::Benzing,
         {},
         {u"TIPE"_s, {u"x"_s}},
         Rechazo::Existente,
         {u" C:\\v.mdb |tipe|"_s}},
        {Registro::Deroru,
         {},
         {u"0001"_s, {u"C:\\Ferlan\\Palomas.mdb"_s}},
         Rechazo::Ninguno,
         {u"0001|C:\\Ferlan\\Palomas.mdb"_s}},
        // A change: onto another row's code it is refused; its own code in
        // another case is its own; the row keeps its place.
        {Registro::Mega,
         u"0001"_s,
         {u"0002"_s, {u"F:\\m"_s}},
         Rechazo::Existente,
         {u"0001|D:\\mega\\"_s, u"0002|E:\\mega\\"_s}},
        {Registro::Mega,
         u"0001"_s,
         {u"0009"_s, {u"F:\\m"_s}},
         Rechazo::Ninguno,
         {u"0009|F:\\m\\"_s, u"0002|E:\\mega\\"_s}},
        {Registro::Benzing, u"TIPE"_s, {u"Tipe"_s, {u"y"_s}}, Rechazo::Ninguno, {u"y|Tipe|"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.e.codigo.toStdString());
        EXPECT_EQ(guardarEntrada(reloj(), c.r, c.anterior, c.e), c.rechazo);
        // The table is compared after a refusal as well, so a store that wrote something before
        // refusing would be noticed.
        EXPECT_EQ(filas(u"select * from "_s + tablaRegistro(c.r).tabla), c.tabla);
    }
}

TEST_F(Registros, ListsTakeTheClubNamesInOneQueryAndTheirOwnOrder) {
    reloj().execute(u"insert into reltipe (tclub, region) values ('ZZ', '9')"_s);
    reloj().execute(u"insert into reltipe (tclub, region) values ('ab12', '1')"_s);
    reloj().execute(u"insert into relmega (mclub, rutam) values ('ZZ', 'z')"_s);
    reloj().execute(u"insert into relmega (mclub, rutam) values ('AB12', 'a')"_s);
    reloj().execute(u"insert into relbenci (bclub, rutab) values ('TIPE', 't')"_s);
    // Writes each row as its key, an equals sign and its columns, so that one comparison covers
    // the order, the key and the club name.
    auto texto = [](const QList<FilaRegistro>& f) {
        QStringList r;
        for (const FilaRegistro& x : f) {
            r << x.clave + u'=' + x.columnas.join(u'|');
        }
        return r;
    };
    // The Tipes list is sorted by code without regard to case: by character value "ZZ" would come
    // before "ab12". The name of AB12 is found for "ab12", and ZZ, which is no club, stays in the
    // list with an empty name.
    EXPECT_EQ(texto(filasRegistro(reloj(), pal(), Registro::Tipes)),
              (QStringList{u"ab12=ab12|CLUB AB|1|||"_s, u"ZZ=ZZ||9|||"_s}));
    // As stored: a row added later comes last.
    EXPECT_EQ(texto(filasRegistro(reloj(), pal(), Registro::Mega)),
              (QStringList{u"ZZ=ZZ||z"_s, u"AB12=AB12|CLUB AB|a"_s}));
    // The list names a "TIPE" row under its own code; the box beside a typed code under 0027.
    EXPECT_EQ(texto(filasRegistro(reloj(), pal(), Registro::Benzing)),
              (QStringList{u"TIPE=TIPE||t"_s}));
    // Only Benzing turns the code "tipe" into club 0027; for Mega the same text is a code that no
    // club has.
    EXPECT_EQ(nombreClub(pal(), Registro::Benzing, u"tipe"_s), u"VENUE TIPES"_s);
    EXPECT_EQ(nombreClub(pal(), Registro::Mega, u"tipe"_s), QString());
    EXPECT_EQ(nombreClub(pal(), Registro::Tipes, u"ab12"_s), u"CLUB AB"_s);
    // Without a season the names are empty.
    pal().close();
    EXPECT_EQ(texto(filasRegistro(reloj(), pal(), Registro::Mega)),
              (QStringList{u"ZZ=ZZ||z"_s, u"AB12=AB12||a"_s}));
}

TEST_F(Registros, ADeletionTakesTheFirstRowOfItsBoundCodeOnly) {
    reloj().execute(u"insert into rderoru (club, rutau) values ('0001', 'uno')"_s);
    reloj().execute(u"insert into rderoru (club, rutau) values ('0001', 'dos')"_s);
    reloj().execute(u"insert into rderoru (club, rutau) values ('0002', 'tres')"_s);
    // False means that no row had this code. The quotes are part of the value, so the text matches
    // nothing and all three rows remain.
    EXPECT_FALSE(borrarEntrada(reloj(), Registro::Deroru, u"' or ''='"_s));
    EXPECT_TRUE(borrarEntrada(reloj(), Registro::Deroru, u"0001"_s));
    // Two rows share the code 0001: "uno" was stored first and goes, "dos" stays until another
    // deletion.
    EXPECT_EQ(filas(u"select rutau from rderoru"_s), (QStringList{u"dos"_s, u"tres"_s}));
    EXPECT_TRUE(hayFilas(reloj(), Registro::Deroru));
    EXPECT_FALSE(hayFilas(reloj(), Registro::Mega));
}

// The separator a folder ends with is the one it is written with.
TEST(CarpetaGuardada, EndsWithTheFoldersOwnSeparator) {
    // "D:\a/b" holds both separators and gets a backslash although its last one is a slash, while
    // "C:/tipes" gets a slash in spite of its drive letter. An empty folder stays empty, since a
    // lone separator would name the root.
    const std::pair<QString, QString> casos[] = {{u"C:\\t"_s, u"C:\\t\\"_s},
                                                 {u"C:\\t\\"_s, u"C:\\t\\"_s},
                                                 {u"/srv/tipes"_s, u"/srv/tipes/"_s},
                                                 {u"/srv/tipes/"_s, u"/srv/tipes/"_s},
                                                 {u"C:/tipes"_s, u"C:/tipes/"_s},
                                                 {u"D:\\a/b"_s, u"D:\\a/b\\"_s},
                                                 {QString(), QString()}};
    for (const auto& [tecleada, guardada] : casos) {
        EXPECT_EQ(carpetaGuardada(Registro::Tipes, tecleada), guardada) << tecleada.toStdString();
    }
    // Deroru stores the path of a file, so nothing is added to its end.
    EXPECT_EQ(carpetaGuardada(Registro::Deroru, u"/datos/p.mdb"_s), u"/datos/p.mdb"_s);
}

} // namespace
