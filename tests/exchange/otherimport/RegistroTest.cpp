#include "exchange/otherimport/Registro.h"

#include "exchange/export/CensoLibros.h"

#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/sheet/Workbook.h"
#include "tests/exchange/otherimport/Libros.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using libros::Celdas;
using libros::escribirLibro;
using otherimport::FilaRegistro;
using otherimport::LecturaRegistro;

namespace {

class RegistroTest : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    sheet::Workbook libro(const Celdas& c) {
        escribirLibro(datos() + u"registro.xlsx"_s, c);
        return sheet::Workbook::open(datos() + u"registro.xlsx"_s);
    }
    // The layout the loft registry export writes, `desde` rows lower.
    Celdas exportado(int desde = 0) {
        const auto f = [&](int r) { return QString::number(r + desde); };
        return {{u"A"_s + f(4), u"0012"_s},     {u"B"_s + f(4), u" NORTE "_s},
                {u"C"_s + f(4), u"R-77"_s},     {u"A"_s + f(6), 4711.0},
                {u"B"_s + f(6), u"Ana Ruiz"_s}, {u"C"_s + f(6), u"ES-123"_s},
                {u"D"_s + f(6), u"Cuenca"_s},   {u"E"_s + f(6), 4412345.0},
                {u"F"_s + f(6), 512345.0},      {u"G"_s + f(6), u"30"_s},
                {u"A"_s + f(7), u"502"_s},      {u"B"_s + f(7), u"luis"_s},
                {u"A"_s + f(8), u"*"_s},        {u"B"_s + f(8), u"01/03/2026"_s},
                {u"A"_s + f(9), u"999"_s}};
    }
    QString socio(const QString& licencia, const QString& campo) {
        db::Reader r = pal().read(u"select * from socios where slicencia = ?"_s, {licencia});
        return r.next() ? r.text(campo) : u"(ninguno)"_s;
    }
};

// "Hoja Nueva" reads the export's layout to the "*" row, never listing it.
TEST_F(RegistroTest, NewSheetListsTheMembersUpToTheStarRow) {
    const LecturaRegistro l = otherimport::LeerRegistroExcel(libro(exportado()), true, 6);
    EXPECT_EQ(l.club, u"0012"_s);
    EXPECT_EQ(l.nombreClub, u"NORTE"_s);
    EXPECT_EQ(l.registroClub, u"R-77"_s);
    ASSERT_EQ(l.filas.size(), 2);
    EXPECT_EQ(l.filas[0].columnas(),
              (QStringList{u"1"_s, u"4711"_s, u"ANA RUIZ "_s, u"ES-123 "_s, u"Cuenca "_s,
                           u"4412345 "_s, u"512345 "_s, u"30 "_s}));
    EXPECT_EQ(l.filas[1].licencia, u"502"_s);
    EXPECT_EQ(l.filas[1].socio, u"LUIS "_s);
}

// "Hoja Antigua" takes its header a row lower and its members from the
// first-row box; a licence that is no whole number is never listed.
TEST_F(RegistroTest, OldSheetHeaderIsOneRowLowerAndMembersStartAtTheFirstRowBox) {
    Celdas c = exportado(1);
    c += Celdas{{u"A6"_s, u"T-5"_s}, {u"A10"_s, 47.5}};
    const LecturaRegistro l = otherimport::LeerRegistroExcel(libro(c), false, 6);
    EXPECT_EQ(l.club, u"0012"_s);
    ASSERT_EQ(l.filas.size(), 2);
    EXPECT_EQ(l.filas[0].orden, u"1"_s);
    EXPECT_EQ(l.filas[0].licencia, u"4711"_s);
    EXPECT_EQ(l.filas[1].orden, u"2"_s);

    // The first member row empty: nothing listed.
    EXPECT_TRUE(otherimport::LeerRegistroExcel(libro(exportado()), true, 5).filas.isEmpty());
}

// The same layout in the old binary workbook format.
TEST_F(RegistroTest, ReadsTheExportsLayoutFromAnOldFormatWorkbook) {
    const LecturaRegistro l = otherimport::LeerRegistroExcel(
        sheet::Workbook::open(testenv::fixture(u"otherimport/registro.xls"_s)), true, 6);
    EXPECT_EQ(l.club, u"0012"_s);
    EXPECT_EQ(l.nombreClub, u"C.D. NORTE"_s);
    ASSERT_EQ(l.filas.size(), 3);
    EXPECT_EQ(l.filas[0].licencia, u"4711"_s);
    EXPECT_EQ(l.filas[1].licencia, u"0502"_s);
    EXPECT_EQ(l.filas[1].socio, u"LUIS PEÑA "_s);
    EXPECT_EQ(l.filas[1].poblacion, u"Tarancón "_s);
    EXPECT_EQ(l.filas[2].licencia, u"503"_s);
    otherimport::GrabarRegistro(pal(), l.filas, l.club);
    EXPECT_EQ(socio(u"502"_s, u"snombre"_s), u"LUIS PEÑA"_s);
}

// What the loft-register export writes reads back as "Hoja Nueva": its
// club, its members to the "*" row, their registry numbers and towns.
TEST_F(RegistroTest, ReadsBackWhatTheLoftRegisterExportWrites) {
    pal().execute(u"insert into socios (slicencia, snombre, sclub, registro, spoblacion, "
                  "sordenada, sabcisa, shuso) values ('10', 'Peña', '0001', 'R-10', 'Soria', "
                  "4398761.25, 345678.5, '30'), ('11', 'Gil', '0001', 'R-11', 'Ágreda', "
                  "null, null, null)"_s);
    exportar::DatosLibro d;
    d.federacion = u"Federación Kordiana"_s;
    d.confano = u"2026"_s;
    d.codigo = u"0001"_s;
    d.nombre = u"Los Arcos"_s;
    d.registroClub = u"REG-1"_s;
    d.hoyTexto = u"10/05/2026"_s;
    sheet::WorkbookWriter w;
    sheet::SheetWriter& h = w.addSheet(u"Hoja1"_s);
    exportar::llenarLibroRegistro(
        pal(), h, d, {{u"10"_s, QStringList(8, QString())}, {u"11"_s, QStringList(8, QString())}});
    w.save(datos() + u"exportado.xlsx"_s);

    const LecturaRegistro l = otherimport::LeerRegistroExcel(
        sheet::Workbook::open(datos() + u"exportado.xlsx"_s), true, 6);
    EXPECT_EQ(l.club, u"0001"_s);
    EXPECT_EQ(l.nombreClub, u"Los Arcos"_s);
    EXPECT_EQ(l.registroClub, u"REG-1"_s);
    ASSERT_EQ(l.filas.size(), 2);
    EXPECT_EQ(l.filas[0].columnas(),
              (QStringList{u"1"_s, u"10"_s, u"PEÑA "_s, u"R-10 "_s, u"Soria "_s, u"4398761,25 "_s,
                           u"345678,5 "_s, u"30 "_s}));
    EXPECT_EQ(l.filas[1].poblacion, u"Ágreda "_s);
}

// The store: a member found by value (leading zeros aside) gets only its
// registry number and town; a licence twice adds one member and updates it.
TEST_F(RegistroTest, StoresRegistryAndTownMatchingLicencesByValueAndAddsTheMissingOnce) {
    pal().execute(u"insert into socios (slicencia, snombre, sclub, registro, spoblacion) values "
                  "('0004711', 'ANA', '0099', 'viejo', 'Toledo')"_s);
    QList<FilaRegistro> filas = otherimport::LeerRegistroExcel(libro(exportado()), true, 6).filas;
    FilaRegistro otra = filas[1];
    otra.registro = u"ES-999 "_s;
    filas.append(otra);
    otherimport::GrabarRegistro(pal(), filas, u"0012"_s);

    EXPECT_EQ(socio(u"0004711"_s, u"registro"_s), u"ES-123"_s);
    EXPECT_EQ(socio(u"0004711"_s, u"spoblacion"_s), u"Cuenca"_s);
    EXPECT_EQ(socio(u"0004711"_s, u"snombre"_s), u"ANA"_s);
    EXPECT_EQ(socio(u"0004711"_s, u"sclub"_s), u"0099"_s);
    EXPECT_EQ(socio(u"4711"_s, u"snombre"_s), u"(ninguno)"_s);
    // Added once, the second row's registry number last.
    db::Reader n = pal().read(u"select count(*) from socios"_s);
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toInt(), 2);
    EXPECT_EQ(socio(u"502"_s, u"snombre"_s), u"LUIS"_s);
    EXPECT_EQ(socio(u"502"_s, u"sclub"_s), u"0012"_s);
    EXPECT_EQ(socio(u"502"_s, u"registro"_s), u"ES-999"_s);
}

// A value longer than its field is refused naming the row; nothing stored.
TEST_F(RegistroTest, AValueTooLongForItsFieldStoresNothing) {
    QList<FilaRegistro> filas = otherimport::LeerRegistroExcel(libro(exportado()), true, 6).filas;
    filas[1].registro = QString(16, u'R');
    try {
        otherimport::GrabarRegistro(pal(), filas, u"0012"_s);
        ADD_FAILURE() << "stored";
    } catch (const otherimport::Rechazo& e) {
        EXPECT_TRUE(e.mensaje().contains(u"la fila 2 de la lista, Registro"_s))
            << e.mensaje().toStdString();
    }
    db::Reader n = pal().read(u"select count(*) from socios"_s);
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toInt(), 0);
}

} // namespace
