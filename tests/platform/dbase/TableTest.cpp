#include "platform/dbase/Table.h"

#include "tests/support/TablaDbf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using testenv::CampoDbf;
using testenv::escribirDbf;
using testenv::RegistroDbf;

namespace {

class DbaseTable : public ::testing::Test {
protected:
    QString ruta(const QString& nombre = u"hipal.dbf"_s) const { return dir_.filePath(nombre); }
    QTemporaryDir dir_;
};

const QList<CampoDbf> kCampos = {{"NOMBRE", FTString, 12},
                                 {"KM", FTDouble, 10, 3},
                                 {"FECHA", FTDate, 8},
                                 {"PAGADO", FTLogical, 1},
                                 {"ORDEN", FTInteger, 4}};

// Three records and a deleted one between them: rows in file order, the
// deleted left out, each kind of field as its value, blanks as Null.
TEST_F(DbaseTable, ReadsTheRowsNotDeletedInFileOrderWithEachKindOfValue) {
    escribirDbf(ruta(), kCampos,
                {{{"  Ana  ", "123.456", "20240301", "T", "7"}},
                 {{"BORRADA", "1", "20240101", "F", "1"}, true},
                 {{"Luis", "-0.5", "", "N", ""}},
                 {{"", "", "", "?", "12"}}});
    const dbase::Table t = dbase::Table::open(ruta());
    ASSERT_EQ(t.rowCount(), 3);
    ASSERT_EQ(t.fields().size(), 5);
    EXPECT_EQ(t.fields()[1].type, 'N');
    EXPECT_EQ(t.fields()[1].width, 10);
    EXPECT_EQ(t.fields()[1].decimals, 3);

    // C keeps its leading blanks and loses its right padding.
    EXPECT_EQ(t.value(0, u"NOMBRE"_s), QVariant(u"  Ana"_s));
    EXPECT_EQ(t.value(0, u"km"_s), QVariant(123.456));
    EXPECT_EQ(t.value(0, u"Fecha"_s), QVariant(QDate(2024, 3, 1)));
    EXPECT_EQ(t.value(0, u"pagado"_s), QVariant(true));
    EXPECT_EQ(t.value(0, u"ORDEN"_s), QVariant(7.0));

    EXPECT_EQ(t.value(1, u"NOMBRE"_s), QVariant(u"Luis"_s));
    EXPECT_EQ(t.value(1, u"KM"_s), QVariant(-0.5));
    EXPECT_FALSE(t.value(1, u"FECHA"_s).isValid());
    EXPECT_EQ(t.value(1, u"PAGADO"_s), QVariant(false));
    EXPECT_FALSE(t.value(1, u"ORDEN"_s).isValid());

    EXPECT_EQ(t.value(2, u"NOMBRE"_s), QVariant(QString()));
    for (const char* f : {"KM", "FECHA", "PAGADO"})
        EXPECT_FALSE(t.value(2, QString::fromLatin1(f)).isValid()) << f;
    EXPECT_EQ(t.value(2, u"ORDEN"_s), QVariant(12.0));

    // A field the table lacks is Null, as is any missing value.
    EXPECT_FALSE(t.hasField(u"HIVEL"_s));
    EXPECT_FALSE(t.value(0, u"HIVEL"_s).isValid());
}

// Texts by the code page the header marks; an unmarked table in the
// caller's page.
TEST_F(DbaseTable, DecodesTextsByTheHeadersCodePageOrTheCallersForAnUnmarkedTable) {
    struct Caso {
        const char* ldid;
        QByteArray bytes;
        dbase::CodePage delLlamador;
        dbase::CodePage leida;
    };
    // "Muñoz Peña" in each page: ñ is 0xA4 in CP437 and CP850, 0xF1 in CP1252.
    const Caso casos[] = {
        {"LDID/1",
         "Mu\xa4oz Pe\xa4"
         "a",
         dbase::CodePage::Cp1252, dbase::CodePage::Cp437},
        {"LDID/2",
         "Mu\xa4oz Pe\xa4"
         "a",
         dbase::CodePage::Cp1252, dbase::CodePage::Cp850},
        {"LDID/3",
         "Mu\xf1oz Pe\xf1"
         "a",
         dbase::CodePage::Cp850, dbase::CodePage::Cp1252},
        {nullptr,
         "Mu\xf1oz Pe\xf1"
         "a",
         dbase::CodePage::Cp1252, dbase::CodePage::Cp1252},
        {nullptr,
         "Mu\xa4oz Pe\xa4"
         "a",
         dbase::CodePage::Cp850, dbase::CodePage::Cp850},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ldid ? c.ldid : "sin marca");
        escribirDbf(ruta(), {{"NOMBRE", FTString, 20}}, {{{c.bytes}}}, c.ldid);
        const dbase::Table t = dbase::Table::open(ruta(), c.delLlamador);
        EXPECT_EQ(t.codePage(), c.leida);
        EXPECT_EQ(t.value(0, u"NOMBRE"_s), QVariant(u"Mu\u00f1oz Pe\u00f1a"_s));
    }
    // Where the two DOS pages differ: 0xD1 is a box corner in CP437, Ð in CP850.
    EXPECT_EQ(dbase::decode("\xd1", dbase::CodePage::Cp437), u"\u2564"_s);
    EXPECT_EQ(dbase::decode("\xd1", dbase::CodePage::Cp850), u"\u00d0"_s);
}

// A file that is missing or no table, and a value that does not read, are
// refused with a message naming the file (and the record and field).
TEST_F(DbaseTable, RefusesAMissingFileANonTableAndAValueThatDoesNotRead) {
    const auto mensaje = [](const QString& ruta) -> QString {
        try {
            dbase::Table::open(ruta);
        } catch (const dbase::Error& e) {
            return e.message();
        }
        return {};
    };
    EXPECT_EQ(mensaje(ruta(u"falta.dbf"_s)), u"No se encuentra el archivo '%1'."_s.arg(
                                                 QDir::toNativeSeparators(ruta(u"falta.dbf"_s))));

    QFile basura(ruta(u"basura.dbf"_s));
    ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
    basura.write("esto no es una tabla");
    basura.close();
    EXPECT_TRUE(mensaje(ruta(u"basura.dbf"_s)).contains(u"no es una tabla dBASE"_s));

    escribirDbf(ruta(), kCampos, {{{"Ana", "1", "20240301"}}, {{"Luis", "1,2.3"}}});
    EXPECT_EQ(mensaje(ruta()),
              u"El valor '1,2.3' del campo KM del registro 2 de '%1' no es un número."_s.arg(
                  QDir::toNativeSeparators(ruta())));
    escribirDbf(ruta(), kCampos, {{{"Ana", "1", "20241301"}}});
    EXPECT_TRUE(mensaje(ruta()).contains(u"'20241301' del campo FECHA del registro 1"_s));
}

// Kept, a value that does not read is Null and named among the faults by
// its row, field and record; the rest of the table reads as before.
TEST_F(DbaseTable, KeepsARowWhoseValueDoesNotReadAndNamesIt) {
    escribirDbf(ruta(), kCampos,
                {{{"Ana", "1", "20240301", "T"}},
                 {{"Borrado"}, true},
                 {{"Luis", "ab", "20090230", "Q", "7"}},
                 {{"Eva", "2"}}});
    const dbase::Table t =
        dbase::Table::open(ruta(), dbase::CodePage::Cp1252, dbase::BadValues::Keep);
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(t.value(1, u"NOMBRE"_s), u"Luis"_s);
    EXPECT_TRUE(t.value(1, u"KM"_s).isNull());
    EXPECT_TRUE(t.value(1, u"FECHA"_s).isNull());
    EXPECT_TRUE(t.value(1, u"PAGADO"_s).isNull());
    EXPECT_EQ(t.value(1, u"ORDEN"_s).toDouble(), 7.0);
    EXPECT_EQ(t.value(2, u"KM"_s).toDouble(), 2.0);
    ASSERT_EQ(t.faults().size(), 3);
    QStringList vistos;
    for (const dbase::Fault& f : t.faults()) {
        EXPECT_EQ(f.row, 1);
        vistos << t.fields().at(f.field).name + u'=' + f.value + u' ' + f.reason;
    }
    EXPECT_EQ(vistos, (QStringList{u"KM=ab no es un número"_s, u"FECHA=20090230 no es una fecha"_s,
                                   u"PAGADO=Q no es un valor lógico"_s}));
    // The file's own record number, the deleted one counted.
    EXPECT_EQ(t.faults()[0].message,
              u"El valor 'ab' del campo KM del registro 3 de '%1' no es un número."_s.arg(
                  QDir::toNativeSeparators(ruta())));
}

} // namespace

namespace {

// A table of thousands of rows holds none of their values: a record changed
// on disk after the opening reads changed, and a row asked again after
// another reads as it is now.
TEST_F(DbaseTable, ReadsEachRowFromTheFileWhenItIsAsked) {
    QList<testenv::RegistroDbf> filas;
    for (int i = 0; i < 5000; ++i)
        filas.append({{QByteArray("N") + QByteArray::number(i), QByteArray::number(i)}});
    escribirDbf(ruta(), kCampos, filas);
    const dbase::Table t = dbase::Table::open(ruta());
    ASSERT_EQ(t.rowCount(), 5000);
    EXPECT_EQ(t.value(4999, u"NOMBRE"_s), u"N4999"_s);
    EXPECT_EQ(t.value(10, u"KM"_s).toDouble(), 10.0);

    QFile f(ruta());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const qsizetype en = f.readAll().indexOf("N4999");
    ASSERT_GE(en, 0);
    f.seek(en);
    f.write("X4999");
    f.close();
    EXPECT_EQ(t.value(0, u"NOMBRE"_s), u"N0"_s);
    EXPECT_EQ(t.value(4999, u"NOMBRE"_s), u"X4999"_s);
}

} // namespace
