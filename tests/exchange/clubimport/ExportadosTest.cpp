// The files our own exports write, previewed by the club's import window's
// readers: every value written comes back in its column.

#include "exchange/clubimport/ImportarClub.h"
#include "exchange/common/Regional.h"
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/PlanVuelo.h"
#include "platform/db/Reader.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/export/CensoFixture.h"
#include "tests/exchange/export/ExportarFixture.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace clubimport;

namespace {

// Given both to the exports and to the readers, so the stamp in a file matches the running version
// and the preview does not take it for an old one.
const QString kVersion = u"3.1.7"_s;

// The preview's row of key `clave`; the test fails naming it when absent.
QStringList fila(const Vista& v, const QString& clave) {
    // The search goes by key and not by position, so a test does not depend on the order of the
    // preview.
    for (const Fila& f : v.filas)
        if (f.clave == clave)
            return f.columnas;
    // ADD_FAILURE does not stop the test, so callers read the empty list with mid and value, which
    // accept missing columns.
    ADD_FAILURE() << "no row " << clave.toStdString();
    return {};
}

// Writes a small club with the export code and reads the files back with the import previews, so a
// change of layout on one side alone shows up here. It holds two members and a pigeon for each.
class ExportadosCenso : public CensoTest {
protected:
    exportar::EntornoCenso entorno{
        .confano = u"2024"_s, .version = kVersion, .megaActivo = true, .regional = {u'.', u'/'}};

    // With no marked members the request leaves the choice to the export: the tandem test below
    // passes none and gets both members.
    exportar::PeticionFichero peticion(const QString& codigo, QStringList marcadas = {}) {
        exportar::PeticionFichero p;
        p.codigo = codigo;
        p.destino = datos();
        p.marcadas = std::move(marcadas);
        return p;
    }
    // The file written whole, as the export window does.
    QString escrito(const exportar::FicheroCenso& x) {
        // A refusal fails the test but does not end it. The path is returned so that the call can
        // stand directly inside a reader's.
        EXPECT_TRUE(x.rechazo.isEmpty()) << x.rechazo.toStdString();
        text::writeLines(x.ruta, x.lineas);
        return x.ruta;
    }
    void SetUp() override {
        // The base fixture prepares the database that socio and paloma fill, so it has to run
        // first.
        CensoTest::SetUp();
        socio(u"1001"_s, u"0001"_s,
              {{u"snombre"_s, u"GARCIA PEREZ ANA"_s},
               {u"licreg"_s, u"R-1001"_s},
               {u"licnac"_s, u"N-1001"_s},
               {u"sdni"_s, u"12345678Z"_s},
               {u"sordenada"_s, 4612345.5},
               {u"sabcisa"_s, 512345.25},
               {u"shuso"_s, u"30"_s},
               {u"sexo"_s, u"Mujer"_s},
               {u"scategoria"_s, u"Senior"_s},
               {u"spoblacion"_s, u"Soria"_s},
               {u"standen"_s, u"Si"_s},
               {u"snotanden"_s, u"LOPEZ RUIZ LUIS"_s},
               {u"slitanden"_s, u"1002"_s},
               {u"liccon2"_s, u"77"_s},
               {u"registro"_s, u"REG-9"_s}});
        // This member has little more than a name, so the files also carry a row of mostly blank
        // fields, which must not shift the columns after them.
        socio(u"1002"_s, u"0001"_s, {{u"snombre"_s, u"LOPEZ RUIZ LUIS"_s}});
        paloma(u"24-0012345"_s, u"1001"_s, u"0001"_s,
               {{u"psnombre"_s, u"GARCIA PEREZ ANA"_s},
                {u"psexo"_s, u"Hembra"_s},
                {u"pcolor"_s, u"Azul"_s},
                {u"pais"_s, u"ESP"_s},
                {u"chip"_s, u"CH-1"_s},
                {u"plicreg"_s, u"R-1001"_s},
                {u"plicnac"_s, u"N-1001"_s}});
        // Only the country is given besides the keys, and it differs from the other pigeon's, so
        // mixed-up rows would be noticed.
        paloma(u"23-0000007"_s, u"1002"_s, u"0001"_s, {{u"pais"_s, u"PT"_s}});
    }
};

TEST_F(ExportadosCenso, TheMemberAndTandemFilesPreviewAsWritten) {
    const Vista s =
        verSocios(escrito(exportar::exportarSocios(
                      pal(), entorno, peticion(u"0001"_s, {u"1001"_s, u"1002"_s}), false)),
                  kVersion);
    EXPECT_TRUE(s.avisos.isEmpty()) << s.avisos.join(u'|').toStdString();
    EXPECT_TRUE(s.grabar);
    EXPECT_FALSE(s.antigua);
    EXPECT_EQ(s.sello, kVersion);
    ASSERT_EQ(s.filas.size(), 2);
    const QStringList a = s.filas[0].columnas;
    // Column 7 is compared with itself: it has to exist, but its content is not checked here.
    // Column 0 is left out.
    EXPECT_EQ(a.mid(1, 7), (QStringList{u"1001"_s, u"R-1001"_s, u"N-1001"_s, u"GARCIA PEREZ ANA"_s,
                                        u"0001"_s, u"12345678Z"_s, a.value(7)}));
    // The coordinates are written with two decimals, so 4612345.5 comes back as 4612345.50. The
    // trim removes the padding of the field.
    EXPECT_EQ(a.value(10).trimmed(), u"4612345.50"_s);
    EXPECT_EQ(a.value(11).trimmed(), u"512345.25"_s);
    EXPECT_EQ(a.value(12), u"30"_s);
    EXPECT_EQ(a.value(13), u"Si"_s);
    EXPECT_EQ(a.value(14), u"1002"_s);
    EXPECT_EQ(s.filas[1].columnas.value(1), u"1002"_s);

    const Vista t =
        verTanden(escrito(exportar::exportarTanden(pal(), entorno, peticion(u"0001"_s))), kVersion);
    EXPECT_TRUE(t.avisos.isEmpty()) << t.avisos.join(u'|').toStdString();
    EXPECT_TRUE(t.grabar);
    ASSERT_EQ(t.filas.size(), 2);
    // Columns 1 to 7 are the whole rest of the row, so an extra column at the end would fail too.
    // The licence 1002 comes from slitanden and the closing 77 from liccon2.
    EXPECT_EQ(t.filas[0].columnas.mid(1),
              (QStringList{u"1001"_s, u"GARCIA PEREZ ANA"_s, u"0001"_s, u"Si"_s,
                           u"LOPEZ RUIZ LUIS"_s, u"1002"_s, u"77"_s}));
}

TEST_F(ExportadosCenso, ThePigeonCensusAndItsCsvPreviewAsWritten) {
    const Vista p = verPalomas(
        escrito(exportar::exportarCensoPalomas(pal(), entorno, peticion(u"0001"_s), false)),
        kVersion);
    EXPECT_TRUE(p.avisos.isEmpty()) << p.avisos.join(u'|').toStdString();
    EXPECT_TRUE(p.grabar);
    EXPECT_EQ(p.sello, kVersion);
    ASSERT_EQ(p.filas.size(), 2);
    QStringList ana, otra;
    // The rows are told apart by ring because their order is not part of the test; a row with
    // another ring lands in otra.
    for (const Fila& f : p.filas)
        (f.columnas.value(1) == u"24-0012345"_s ? ana : otra) = f.columnas;
    // ring, licence, name, club, sex, colour, country, chip, regional and
    // national licences
    EXPECT_EQ(ana.mid(1, 10),
              (QStringList{u"24-0012345"_s, u"1001"_s, u"GARCIA PEREZ ANA"_s, u"0001"_s,
                           u"Hembra"_s, u"Azul"_s, u"ESP"_s, u"CH-1"_s, u"R-1001"_s, u"N-1001"_s}));
    EXPECT_EQ(otra.value(1), u"23-0000007"_s);
    EXPECT_EQ(otra.value(7), u"PT"_s);

    // The last argument of the export chooses the CSV form. It is asked for with an empty club
    // code and still lists both pigeons.
    const Vista c = verPalomasCsv(
        escrito(exportar::exportarCensoPalomas(pal(), entorno, peticion(QString()), true)));
    EXPECT_TRUE(c.avisos.isEmpty()) << c.avisos.join(u'|').toStdString();
    EXPECT_TRUE(c.grabar);
    ASSERT_EQ(c.filas.size(), 2); // the closing line is no pigeon
    QStringList csv;
    // The ring is in column 2 here, after the licence, and not in column 1 as in the other form.
    // If no row matches, csv stays empty and the comparison below fails.
    for (const Fila& f : c.filas)
        if (f.columnas.value(2) == u"24-0012345"_s)
            csv = f.columnas;
    // The CSV form writes the sex's letter.
    EXPECT_EQ(csv.mid(1, 7), (QStringList{u"1001"_s, u"24-0012345"_s, u"GARCIA PEREZ ANA"_s,
                                          u"0001"_s, u"H"_s, u"Azul"_s, u"ESP"_s}));
}

TEST_F(ExportadosCenso, TheLoftRegistryPreviewsAndSavesAsWritten) {
    exportar::PeticionRegistro p;
    p.codigo = u"0001"_s;
    p.destino = datos();
    // The club's own register comes from the request and not from the member table; it returns in
    // column 4, apart from the member's REG-9 in column 11.
    p.registroClub = u"CLUB-1"_s;
    p.claves = {u"1001"_s, u"1002"_s};
    const Vista v = verRegistros(escrito(exportar::exportarRegistro(pal(), entorno, p)));
    EXPECT_TRUE(v.avisos.isEmpty()) << v.avisos.join(u'|').toStdString();
    EXPECT_TRUE(v.grabar);
    ASSERT_EQ(v.filas.size(), 2);
    const QStringList a = v.filas[0].columnas;
    EXPECT_EQ(a.value(1), u"1001"_s);
    EXPECT_EQ(a.value(2).trimmed(), u"GARCIA PEREZ ANA"_s);
    EXPECT_EQ(a.value(3), u"0001"_s);
    EXPECT_EQ(a.value(4).trimmed(), u"CLUB-1"_s);
    EXPECT_EQ(a.value(5).trimmed(), u"Senior"_s);
    EXPECT_EQ(a.value(6).trimmed(), u"Mujer"_s);
    EXPECT_EQ(a.value(7).trimmed(), u"Soria"_s);
    EXPECT_EQ(a.value(8).trimmed(), u"4612345.50"_s);
    EXPECT_EQ(a.value(9).trimmed(), u"512345.25"_s);
    EXPECT_EQ(a.value(10), u"30"_s);
    EXPECT_EQ(a.value(11).trimmed(), u"REG-9"_s);

    // Saved back, each member keeps the register it was written with.
    pal().execute(u"update socios set registro = 'OTRO'"_s);
    QList<QStringList> filas;
    // The whole rows go back to the saver, as registrosDeFilas picks its fields by their column.
    for (const Fila& f : v.filas)
        filas << f.columnas;
    EXPECT_EQ(grabarRegistros(pal(), registrosDeFilas(filas)).socios, 2);
    db::Reader r = pal().read(u"select slicencia, registro from socios order by slicencia"_s);
    QStringList registros;
    while (r.next())
        registros << r.text(u"registro"_s);
    // Member 1002 was exported without a register, so OTRO is replaced by an empty one: a blank in
    // the file is saved as well and does not mean "keep what is there".
    EXPECT_EQ(registros, (QStringList{u"REG-9"_s, QString()}));
}

class ExportadosPlan : public ExportarTest {};

TEST_F(ExportadosPlan, TheFlightPlanPreviewsAsWritten) {
    // The season year is the stamp of this file, where the member and pigeon files carry the
    // program version.
    e.confano = u"2025"_s;
    e.regional = {u'.', u'/'};
    exportar::PeticionPlan p;
    p.relleno = exportar::Relleno{false, u"Todo"_s};
    p.marcadas = {u"R1"_s};
    p.zona = u"Todo"_s;
    p.destino = datos();
    const exportar::Exportacion x = exportar::exportarPlanVuelo(pal(), e, p);
    // Without a contest to export there would be no plan to write or preview, so the test ends
    // here.
    ASSERT_FALSE(x.sinConcurso);
    text::writeLines(x.ruta, x.lineas);

    // The same file is read twice, first with an empty function, which leaves the numbers as
    // written, and then with one that puts a comma for the decimal dot: 4612345.50 becomes
    // 4612345,50.
    for (const bool marcada : {false, true}) {
        std::function<QString(const QString&)> coma;
        if (marcada)
            coma = [](const QString& t) { return intercambio::coma(t, true); };
        // The dash is the date separator of the preview: column 3 keeps 05/06/2024 as written and
        // column 4 shows 05-06-2024.
        const Vista v = verPlanVuelo(x.ruta, u"-"_s, coma);
        EXPECT_TRUE(v.avisos.isEmpty()) << v.avisos.join(u'|').toStdString();
        EXPECT_EQ(v.sello, u"2025"_s);
        ASSERT_EQ(v.filas.size(), 1);
        const QStringList r = fila(v, u"R1"_s);
        // Column 7 is again compared with itself, so only its presence counts.
        EXPECT_EQ(r.mid(0, 8), (QStringList{u"R1"_s, u"VUELTA"_s, u"SORIA"_s, u"05/06/2024"_s,
                                            u"05-06-2024"_s, u"N"_s, u"A"_s, r.value(7)}));
        EXPECT_EQ(r.value(8).trimmed(), marcada ? u"4612345,50"_s : u"4612345.50"_s);
        EXPECT_EQ(r.value(9).trimmed(), marcada ? u"512345,25"_s : u"512345.25"_s);
        // These columns must be the same in both passes: the comma conversion is for the
        // coordinates and leaves the times and the other numbers alone.
        EXPECT_EQ(r.mid(10), (QStringList{u"30"_s, u"2"_s, u"06:30"_s, u"21:45"_s, u"25"_s}));
    }
}

} // namespace
