#include <QString>

#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

#include "exchange/fedimport/ImportarClubes.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/formatos/LecturaCenso.h"

#include "platform/db/Database.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Temporada.h"

using namespace Qt::StringLiterals;
using fedimport::ActualizarClubFNacSexo;
using fedimport::ActualizarRelojNumero;
using fedimport::ActualizarZonas;
using fedimport::ImportarSocios;
using fedimport::ImportarSociosClub;
using fedimport::OpcionesSocios;
using ficherosprueba::enColumnas;
using importacion::ResultadoSocios;

namespace {

// A federation season with a normal club 0034, a one-loft venue 0012 and
// a member census file written line by line.
class ImportarSociosTest : public testenv::ProgramTest {
protected:
    // The kinds of the two clubs steer the licence rule: at 0034, a normal club, the letter is
    // dropped from the key, at 0012 it stays. The rule also needs the Federacion installation,
    // which is why o is set here and changed by the one test that tries the other value.
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into club (ccodigo, ntipo) values ('0034', 'Normal')"_s);
        pal().execute(u"insert into club (ccodigo, ntipo) values ('0012', 'Colombodromo')"_s);
        o.instalacion = core::Instalacion::Federacion;
        ruta = datos() + u"SOCIOS260034.TIR"_s;
    }
    db::Database& pal() { return state().dbPal; }
    // A member line: licence and club, then the columns given.
    static QString linea(const QString& licencia, const QString& club,
                         std::initializer_list<std::pair<int, QString>> mas = {}, int largo = 475) {
        // The given texts overwrite the line in place, column c being index c - 1.
        // QString::replace lengthens the line when a text runs past its end, so a text has to fit
        // in largo: {340, "0"} with largo 340 fills the very last character.
        QString l = enColumnas({{1, licencia}, {41, club}}, largo);
        for (const auto& [c, t] : mas)
            l.replace(c - 1, t.size(), t);
        return l;
    }
    // Stored rows stay between calls, so a second call within a test is a re-import over the
    // members of the first.
    ResultadoSocios importar(const QStringList& lineas) {
        ficherosprueba::escribir(
            ruta, QStringList{formatos::cabeceraDe(formatos::ClaseCenso::Socios)} + lineas);
        return ImportarSocios::run(pal(), ruta, o);
    }
    ResultadoSocios relojes(const QStringList& lineas) {
        ficherosprueba::escribir(
            ruta, QStringList{formatos::cabeceraDe(formatos::ClaseCenso::Socios)} + lineas);
        return ActualizarRelojNumero::run(pal(), ruta, o);
    }
    QString campo(const QString& licencia, const QString& c) {
        db::Reader r =
            pal().read(u"select %1 from socios where slicencia = ?"_s.arg(c), {licencia});
        return r.next() ? (r.value(0).isNull() ? u"<null>"_s : r.text(0)) : u"<none>"_s;
    }
    qint64 cuantos() {
        db::Reader r = pal().read(u"select count(*) from socios"_s);
        r.next();
        return r.value(0).toLongLong();
    }
    OpcionesSocios o;
    QString ruta;
};

// In a normal club the key is the number alone: 75, A75, A-75, a75 and 075 all become 75. At 0012
// and at the unknown 0099 the letter stays.
TEST_F(ImportarSociosTest, LicenciasDeClubNormalPierdenLaLetra) {
    struct Caso {
        QString licencia, club, clave;
    } casos[] = {
        {u"75"_s, u"0034"_s, u"75"_s},   {u"A75"_s, u"0034"_s, u"75"_s},
        {u"A-75"_s, u"0034"_s, u"75"_s}, {u"075"_s, u"0034"_s, u"75"_s},
        {u"a75"_s, u"0034"_s, u"75"_s},  {u"A75"_s, u"0012"_s, u"A75"_s},
        {u"A75"_s, u"0099"_s, u"A75"_s},
    };
    for (const Caso& c : casos) {
        // Cleared so that the count of 2 means member 1 and the case's own key, both new in this
        // pass.
        pal().execute(u"delete from socios"_s);
        // An unknown club after a normal one gets no club kind.
        ASSERT_TRUE(importar({linea(u"1"_s, u"0034"_s), linea(c.licencia, c.club)}).ok());
        EXPECT_EQ(campo(c.clave, u"sclub"_s), c.club) << c.licencia.toStdString();
        EXPECT_EQ(cuantos(), 2);
    }
    // With the Club installation A75 keeps its letter although 0034 is a normal club, so both
    // conditions are needed for it to go.
    o.instalacion = core::Instalacion::Club;
    pal().execute(u"delete from socios"_s);
    ASSERT_TRUE(importar({linea(u"A75"_s, u"0034"_s)}).ok());
    EXPECT_EQ(campo(u"A75"_s, u"sclub"_s), u"0034"_s);
}

// Both lines give key 75, so the second overwrites what the first has just written and SEGUNDO
// remains. The stored 075 is there to show that overwriting goes by the exact key and not by the
// number's value.
TEST_F(ImportarSociosTest, UnSocioGuardadoSeSobrescribeYGuardaSuNombreDeClub) {
    pal().execute(u"insert into socios (slicencia, sclub, snombclu, modelo, stipo1, stipo4, "
                  u"sobservaciones) values ('75', '0034', 'PENYA', 'X', 'S', 'S', 'nota')"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('075', '0034')"_s);
    const QString largo = linea(u"A-75"_s, u"0034"_s,
                                {{11, u"PRIMERO"_s},
                                 {55, u"12.05.2001"_s},
                                 {258, u"A-75"_s},
                                 {350, u"B75"_s},
                                 {412, u"07"_s},
                                 {414, u" 7"_s},
                                 {416, u"A7"_s},
                                 {420, u"7A"_s}});
    const QString segundo = linea(u"75"_s, u"0034"_s,
                                  {{11, u"SEGUNDO"_s},
                                   {55, u"12/05/2001"_s},
                                   {258, u"A-75"_s},
                                   {350, u"B75"_s},
                                   {412, u"07"_s},
                                   {414, u" 7"_s},
                                   {416, u"A7"_s},
                                   {420, u"7A"_s}});
    const ResultadoSocios r = importar({largo, segundo});
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(cuantos(), 2); // 075 is another member
    // The name is stored at its full width: seven letters and 23 blanks fill the 30 columns from
    // 11 up to the club at 41.
    EXPECT_EQ(campo(u"75"_s, u"snombre"_s), u"SEGUNDO" + QString(23, u' '));
    // snombclu and sobservaciones survive the overwrite, while modelo, stipo1 and stipo4 are
    // emptied.
    EXPECT_EQ(campo(u"75"_s, u"snombclu"_s), u"PENYA"_s);
    EXPECT_EQ(campo(u"75"_s, u"sobservaciones"_s), u"nota"_s);
    for (const char16_t* vacio : {u"modelo", u"stipo1", u"stipo4"})
        EXPECT_EQ(campo(u"75"_s, QString::fromUtf16(vacio)), QString());
    EXPECT_EQ(campo(u"75"_s, u"santiguedad"_s), u"12/05/2001"_s);
    // These licence columns follow the normal club's rule too, so A-75 and B75 both become 75.
    // licreg is blank in the line and takes the key.
    EXPECT_EQ(campo(u"75"_s, u"slitanden"_s), u"75"_s);
    EXPECT_EQ(campo(u"75"_s, u"liccon2"_s), u"75"_s);
    EXPECT_EQ(campo(u"75"_s, u"licreg"_s), u"75"_s);
    // This row was inserted without a name, so the null shows that no line reached it.
    EXPECT_EQ(campo(u"075"_s, u"snombre"_s), u"<null>"_s);
    // The digits at the start give the group: 07 and " 7" give 7, and so does 7A. A7 starts with a
    // letter and gives 0, as does a blank column.
    struct Grupo {
        const char16_t* campo;
        QString valor;
    } grupos[] = {{u"grupon", u"7"_s},
                  {u"grupor", u"7"_s},
                  {u"grupos", u"0"_s},
                  {u"gruponF", u"7"_s},
                  {u"gruposGF", u"0"_s}};
    for (const Grupo& g : grupos)
        EXPECT_EQ(campo(u"75"_s, QString::fromUtf16(g.campo)), g.valor);
}

// A club's member file writes its members with their letters: each is
// found as written, then by the letter rule, and keeps the licences the
// file gives; a second import of the club's edited file adds nobody.
TEST_F(ImportarSociosTest, LosSociosConLetraSeEncuentranYNoSeDoblan) {
    // A-3 is found by its exact text, although the letter rule would make it 3. A-5 has no exact
    // match and finds 5, A-9 finds neither and is added as 9, and a7 of club 0012 finds A7 once
    // raised to upper case.
    pal().execute(u"insert into socios (slicencia, sclub, snombre) values ('A-3', '0034', "
                  u"'VIEJO'), ('5', '0034', 'OTRO'), ('A7', '0012', 'SEDE')"_s);
    const auto fichero = [&](const QString& nombre) {
        return QStringList{
            linea(u"A-3"_s, u"0034"_s, {{11, nombre}, {286, u"R500003"_s}, {296, u"n3"_s}}),
            linea(u"A-5"_s, u"0034"_s, {{11, u"CINCO"_s}, {286, u"R500005"_s}}),
            linea(u"A-9"_s, u"0034"_s, {{11, u"NUEVO"_s}}),
            linea(u"a7"_s, u"0012"_s, {{11, u"SEDE"_s}, {286, u"R7"_s}}),
            // A normal club's licence that gives no number is no member "0".
            linea(u"X"_s, u"0034"_s, {{11, u"EQUIS"_s}}),
            linea(u"3A0B"_s, u"0034"_s, {{11, u"OTRO"_s}})};
    };
    // Between the passes only the name of A-3 changes. Key 9 is stored by the second one, so A-9
    // has to find it there: four written and four members both times.
    for (const QString& nombre : {u"GARC\u00cdA"_s, u"GARC\u00cdA L\u00d3PEZ"_s}) {
        const ResultadoSocios r = importar(fichero(nombre));
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.grabados, 4);
        EXPECT_EQ(cuantos(), 4);
        EXPECT_EQ(r.avisos.lineas(),
                  (QStringList{
                      u"L\u00ednea 6: la licencia \"X\" no da n\u00famero de socio, no se guarda"_s,
                      u"L\u00ednea 7: la licencia \"3A0B\" no da n\u00famero de socio, no se "
                      u"guarda"_s}));
        EXPECT_EQ(campo(u"A-3"_s, u"snombre"_s).trimmed(), nombre);
        EXPECT_EQ(campo(u"A-3"_s, u"licreg"_s), u"R500003"_s);
        // licreg and licnac are raised to upper case but keep their letter even in a normal club,
        // unlike slitanden and liccon2.
        EXPECT_EQ(campo(u"A-3"_s, u"licnac"_s), u"N3"_s);
        EXPECT_EQ(campo(u"5"_s, u"snombre"_s).trimmed(), u"CINCO"_s);
        EXPECT_EQ(campo(u"5"_s, u"licreg"_s), u"R500005"_s);
        // A licence the file leaves blank is the key on a normal club's line.
        EXPECT_EQ(campo(u"5"_s, u"licnac"_s), u"5"_s);
        EXPECT_EQ(campo(u"9"_s, u"snombre"_s).trimmed(), u"NUEVO"_s);
        EXPECT_EQ(campo(u"A7"_s, u"licreg"_s), u"R7"_s);
    }
}

// Each line tries another rule. The dotted start date of 75 is not taken and leaves the empty
// mask, and the licences of A77 are trimmed and raised to upper case, " r77 " giving R77.
TEST_F(ImportarSociosTest, FechasLicenciasSegundasYLineasEnBlanco) {
    const ResultadoSocios r = importar({
        linea(u"75"_s, u"0034"_s, {{55, u"12.05.2001"_s}}),
        linea(u"76"_s, u"0034"_s, {{340, u"02/03/1960"_s}}),
        linea(u"A77"_s, u"0012"_s, {{286, u" r77 "_s}, {350, u"b77"_s}}),
        linea(QString(), QString(), {{11, u"SIN LICENCIA"_s}}),
        linea(u"78"_s, u"0012"_s),
    });
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.avisos.size(), 1);
    // The line with no licence comes fifth, after the caption, 75, 76 and A77. It is skipped with
    // a warning and the import goes on to 78.
    EXPECT_TRUE(r.avisos.value(0).contains(u"5"_s));
    EXPECT_EQ(cuantos(), 4);
    EXPECT_EQ(campo(u"75"_s, u"santiguedad"_s), u"__/__/____"_s);
    EXPECT_EQ(campo(u"75"_s, u"fnac"_s), QString(10, u' '));
    EXPECT_EQ(campo(u"76"_s, u"fnac"_s), u"02/03/1960"_s);
    EXPECT_EQ(campo(u"75"_s, u"snombclu"_s), u"<null>"_s);
    EXPECT_EQ(campo(u"A77"_s, u"licreg"_s), u"R77"_s);
    EXPECT_EQ(campo(u"A77"_s, u"liccon2"_s), u"B77"_s);
    // At 0012 a licence column left blank stays empty; it does not take the key as on a normal
    // club's line.
    EXPECT_EQ(campo(u"78"_s, u"liccon2"_s), QString());
    EXPECT_EQ(campo(u"75"_s, u"sordenadl"_s), u"0"_s);
}

// The birth date of a line that ends before it (column 340) is the empty
// date's mask; a line that reaches it keeps what it holds, blanks included
// (the ones the line lacks too);
// the lines short of their record are counted, and a short line's missing
// group columns give 0.
TEST_F(ImportarSociosTest, UnaLineaQueAcabaAntesDeLaFechaDeNacimientoTomaSuMascara) {
    // Member 80 is not deleted between the cases, so each pass overwrites the birth date and group
    // of the one before. The lengths lie around column 340: 339 stops short of the date, 340 holds
    // its first character, which is padded to ten, and 360 holds it whole.
    const struct {
        const char* que;
        QString linea, fnac, grupon;
    } casos[] = {
        {"ends before it", linea(u"80"_s, u"0034"_s, {}, 339), u"__/__/____"_s, u"0"_s},
        {"ends at it", linea(u"80"_s, u"0034"_s, {{340, u"0"_s}}, 340), u"0         "_s, u"0"_s},
        {"blanks in it", linea(u"80"_s, u"0034"_s, {}, 360), QString(10, u' '), u"0"_s},
        {"a value", linea(u"80"_s, u"0034"_s, {{340, u"02/03/1960"_s}, {412, u" 7"_s}}),
         u"02/03/1960"_s, u"7"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const ResultadoSocios r = importar({c.linea, linea(u"81"_s, u"0034"_s)});
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        // The line of member 81 is full, so the count depends on the case alone: 339, 340 and 360
        // are under 475, the last case is not.
        EXPECT_EQ(r.cortas, c.linea.size() < 475 ? 1 : 0);
        EXPECT_EQ(campo(u"80"_s, u"fnac"_s), c.fnac);
        EXPECT_EQ(campo(u"80"_s, u"grupon"_s), c.grupon);
        // This full line follows the short one, and its ten blanks show that the mask is decided
        // line by line.
        EXPECT_EQ(campo(u"81"_s, u"fnac"_s), QString(10, u' '));
    }
}

TEST_F(ImportarSociosTest, CoordenadasNumerosYTextosDemasiadoLargos) {
    pal().execute(u"insert into socios (slicencia, sclub, sordenada) values ('75', '0034', 5)"_s);
    ResultadoSocios r = importar({linea(u"75"_s, u"0034"_s, {{145, u"12a"_s}, {155, u"4.5"_s}}),
                                  linea(u"76"_s, u"0034"_s, {{145, u"4612345.50"_s}})});
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].contains(u"sordenada"_s) && r.avisos[0].contains(u"2"_s));
    EXPECT_EQ(campo(u"75"_s, u"sordenada"_s), u"5"_s);
    db::Reader n = pal().read(u"select sabcisa from socios where slicencia = '75'"_s);
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toDouble(), 4.5);
    // A blank sabcisa of a new member stays null, unlike sordenadl, which is stored as 0.
    EXPECT_EQ(campo(u"76"_s, u"sabcisa"_s), u"<null>"_s);

    // A clock make longer than its column refuses the file whole.
    r = importar(
        {linea(u"80"_s, u"0034"_s), linea(u"81"_s, u"0034"_s, {{306, u"MARCA MUY LARGA"_s}})});
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.rechazo.contains(u"SOCIOS260034.TIR"_s)) << r.rechazo.toStdString();
    // In the record reader's words, never the engine's.
    EXPECT_TRUE(r.rechazo.endsWith(
        u"l\u00ednea 3, campo reloj: \"MARCA MUY LARGA\" no cabe en su columna de 10 caracteres"_s))
        << r.rechazo.toStdString();
    EXPECT_FALSE(r.rechazo.contains(u"Intente insertar"_s));
    // Member 80 comes before the refused line and has nothing wrong with it, yet it is not stored
    // either: the count stays at 75 and 76.
    EXPECT_EQ(cuantos(), 2);
    EXPECT_EQ(campo(u"80"_s, u"sclub"_s), u"<none>"_s);
}

// A file without a single member line is a failure and not an empty success, for the clock update
// as well.
TEST_F(ImportarSociosTest, FicherosSinSociosNoCambianNada) {
    ficherosprueba::escribir(ruta, {formatos::cabeceraDe(formatos::ClaseCenso::Socios)});
    EXPECT_FALSE(ImportarSocios::run(pal(), ruta, o).ok());
    EXPECT_FALSE(ImportarSocios::run(pal(), datos() + u"NoEsta.TIR"_s, o).ok());
    EXPECT_FALSE(ActualizarRelojNumero::run(pal(), ruta, o).ok());
    EXPECT_EQ(cuantos(), 0);
}

// Here the lookup drops the letter but keeps the zeros: A075 finds 075, while a plain 75 does not.
// ImportarSocios, by contrast, makes 75 of 075.
TEST_F(ImportarSociosTest, RelojYNumeroSoloDeSociosGuardados) {
    pal().execute(u"insert into socios (slicencia, sclub, snombre, reloj, snreloj) "
                  u"values ('075', '0034', 'UNO', 'TIPES', '123')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, reloj, snreloj) "
                  u"values ('A9', '0012', 'X', '1')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, reloj, snreloj) "
                  u"values ('9', '0034', 'X', '1')"_s);
    // Nothing known: nothing written.
    ResultadoSocios r = relojes({linea(u"75"_s, u"0034"_s, {{306, u"BENZING"_s}})});
    ASSERT_TRUE(r.ok());
    // An unknown member is no failure: the result is ok with a count of 0.
    EXPECT_EQ(r.grabados, 0);
    EXPECT_EQ(campo(u"075"_s, u"reloj"_s), u"TIPES"_s);

    // A9 of club 0012 and A-9 of club 0034 are two members, as the first keeps its letter and the
    // second becomes 9.
    r = relojes({linea(u"A075"_s, u"0034"_s, {{278, u" 555 "_s}, {306, u" BENZING "_s}}),
                 linea(u"A9"_s, u"0012"_s), linea(u"A-9"_s, u"0034"_s, {{306, u"ZZ"_s}})});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.grabados, 3);
    EXPECT_EQ(campo(u"075"_s, u"reloj"_s), u"BENZING"_s);
    EXPECT_EQ(campo(u"075"_s, u"snreloj"_s), u"555"_s);
    EXPECT_EQ(campo(u"075"_s, u"snombre"_s), u"UNO"_s);
    // Blank clock columns are written too, as empty texts, so the stored X and 1 are gone.
    EXPECT_EQ(campo(u"A9"_s, u"reloj"_s), QString());
    EXPECT_EQ(campo(u"A9"_s, u"snreloj"_s), QString());
    EXPECT_EQ(campo(u"9"_s, u"reloj"_s), u"ZZ"_s);
}

// The letter rule goes by the club in the line, not by the stored one: 075 is stored under 0034
// and its line says 12. Fields outside this update, such as snombre, stay as they were.
TEST_F(ImportarSociosTest, ClubFechaSexoYMinusvaliaDeSociosGuardados) {
    pal().execute(u"insert into club (ccodigo, ntipo) values ('12', 'Normal')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, fnac, sexo, snombre) "
                  u"values ('075', '0034', '01/01/1990', 'M', 'UNO')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, fnac) values ('76', '0034', "
                  u"'02/02/1980')"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('A77', '0012')"_s);
    const auto ejecutar = [&](const QStringList& lineas) {
        ficherosprueba::escribir(
            ruta, QStringList{formatos::cabeceraDe(formatos::ClaseCenso::Socios)} + lineas);
        return ActualizarClubFNacSexo::run(pal(), ruta, o);
    };
    // "12  " finds the normal club "12": A075 looks up 075.
    const ResultadoSocios r = ejecutar({
        linea(u"A075"_s, u"12"_s, {{326, u"H"_s}, {332, u"S"_s}, {340, u"03/03/1970"_s}}),
        linea(u"A-76"_s, u"0034"_s, {{326, u"Macho"_s}}),
        linea(u"A77"_s, u"0012"_s, {{340, u"12.05.2001"_s}}),
        linea(u"99"_s, u"0034"_s),
    });
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.grabados, 3);
    // The club is stored as read from its four columns, so 12 ends with two blanks. sexo and
    // minusvalia also keep their full widths, six and two.
    EXPECT_EQ(campo(u"075"_s, u"sclub"_s), u"12  "_s);
    EXPECT_EQ(campo(u"075"_s, u"sexo"_s), u"H     "_s);
    EXPECT_EQ(campo(u"075"_s, u"minusvalia"_s), u"S "_s);
    EXPECT_EQ(campo(u"075"_s, u"fnac"_s), u"03/03/1970"_s);
    EXPECT_EQ(campo(u"075"_s, u"snombre"_s), u"UNO"_s);
    // A birth date that is blank or dotted changes nothing: 76 keeps 02/02/1980 and A77 stays
    // null, though both lines count among the three written.
    EXPECT_EQ(campo(u"76"_s, u"fnac"_s), u"02/02/1980"_s);
    EXPECT_EQ(campo(u"76"_s, u"sexo"_s), u"Macho "_s);
    EXPECT_EQ(campo(u"A77"_s, u"fnac"_s), u"<null>"_s);
    // Licence 99 is not stored, and this update does not add it.
    EXPECT_EQ(cuantos(), 3);
}

// This update takes the licence as read, with no letter rule even at a normal club: the line for
// A75 changes A75 and leaves 75 with its Y.
TEST_F(ImportarSociosTest, ZonasYGruposPorLaLicenciaComoLeida) {
    pal().execute(u"insert into socios (slicencia, sclub, zonas, grupon) "
                  u"values ('A75', '0034', 'Z', '9')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, zonas) values ('75', '0034', 'Y')"_s);
    struct Caso {
        QString columna, valor;
    } casos[] = {{u"07"_s, u"7"_s},
                 {u" 7"_s, u"7"_s},
                 {u"  "_s, u"0"_s},
                 {u"A7"_s, u"0"_s},
                 {u"7A"_s, u"7"_s}};
    for (const Caso& c : casos) {
        ficherosprueba::escribir(
            ruta, {formatos::cabeceraDe(formatos::ClaseCenso::Socios),
                   linea(u"A75"_s, u"0034"_s, {{412, c.columna}, {430, c.columna}})});
        ASSERT_TRUE(ActualizarZonas::run(pal(), ruta, o).ok());
        // The row stays between the cases, so the third one meets the 7 of the second, and its 0
        // shows that a blank column overwrites.
        EXPECT_EQ(campo(u"A75"_s, u"grupon"_s), c.valor) << c.columna.toStdString();
        EXPECT_EQ(campo(u"A75"_s, u"gruposGF"_s), c.valor);
        EXPECT_EQ(campo(u"A75"_s, u"grupor"_s), u"0"_s);
        // The line holds nothing for zonas, and the stored Z gives way to a single blank.
        EXPECT_EQ(campo(u"A75"_s, u"zonas"_s), u" "_s);
        EXPECT_EQ(campo(u"75"_s, u"zonas"_s), u"Y"_s);
    }
}

// This import replaces instead of merging: the stored members of the club go and those of the file
// come in.
TEST_F(ImportarSociosTest, UnClubAntiguoSustituyeSoloSusSocios) {
    pal().execute(u"insert into socios (slicencia, sclub) values ('1', '0012')"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('2', '0034')"_s);
    pal().execute(u"insert into socios (slicencia, sclub) values ('3', '0099')"_s);
    const QString antiguo = datos() + u"SOCIO00012.TIR"_s;
    // A narrower record than the census line: the licence has five columns, the name starts at 6,
    // the club at 36 and sordenadl at 162, within 290.
    const auto linea5 = [](const QString& licencia, const QString& nombre,
                           const QString& ordenadl) {
        return enColumnas({{1, licencia}, {6, nombre}, {36, u"0012"_s}, {162, ordenadl}}, 290);
    };
    ficherosprueba::escribir(antiguo, {QString(290, u'-'), linea5(u"3"_s, u"PRIMERO"_s, u"12.5"_s),
                                       linea5(u"3"_s, u"SEGUNDO"_s, QString()),
                                       linea5(u"A7"_s, u"OTRO"_s, u"1x"_s)});
    ResultadoSocios r = ImportarSociosClub::run(pal(), antiguo, u"SOCIO00012.TIR"_s);
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    // Of the two lines for licence 3 the first is kept, unlike in ImportarSocios, where the last
    // one wins. The 1x of A7 brings a warning but the member is still written, which makes two.
    EXPECT_EQ(r.grabados, 2);
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].contains(u"sordenadl"_s));
    EXPECT_EQ(cuantos(), 4); // 0034's 2 and 0099's 3 stay, 0012's 1 is gone
    EXPECT_EQ(campo(u"1"_s, u"sclub"_s), u"<none>"_s);
    // Licence 3 exists at 0099 as well, so the query needs the club; campo could read the other
    // row.
    db::Reader d = pal().read(
        u"select snombre, sordenadl, snombclu from socios where sclub = '0012' and slicencia = '3'"_s);
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.text(0), u"PRIMERO" + QString(23, u' '));
    EXPECT_EQ(d.value(1).toDouble(), 12.5);
    EXPECT_TRUE(d.value(2).isNull());
    EXPECT_FALSE(d.next());

    // A caption alone deletes nothing.
    ficherosprueba::escribir(antiguo, {QString(290, u'-')});
    EXPECT_FALSE(ImportarSociosClub::run(pal(), antiguo, u"SOCIO00012.TIR"_s).ok());
    EXPECT_EQ(cuantos(), 4);
    // A file of every club replaces every member.
    ficherosprueba::escribir(antiguo, {QString(290, u'-'), linea5(u"9"_s, u"UNO"_s, QString())});
    // The name in the third argument sets the scope, not the path. The file on disk is still
    // SOCIO00012.TIR, but run as SOCIO0T.TIR it also clears 0034 and 0099.
    ASSERT_TRUE(ImportarSociosClub::run(pal(), antiguo, u"SOCIO0T.TIR"_s).ok());
    EXPECT_EQ(cuantos(), 1);
}

// The club file: a caption with "Fed" at 55, then one club a line.
class ImportarClubesTest : public ImportarSociosTest {
protected:
    // AB takes two of the three columns before the telephone at 58. The registration at 421 is
    // blank unless a test gives one.
    static QString club(const QString& codigo, const QString& nombre, const QString& telefono,
                        const QString& registro = QString()) {
        return enColumnas(
            {{1, codigo}, {5, nombre}, {55, u"AB"_s}, {58, telefono}, {421, registro}}, 435);
    }
    // Index 54 is column 55, where the caption carries Fed; another text there makes a file to be
    // refused. The year goes to the importer as an option and bears on whether cregistro is
    // stored.
    ResultadoSocios clubes(const QStringList& lineas, int ano = 2026,
                           const QString& fed = u"Fed"_s) {
        const QString r = datos() + u"AClub0034.Tir"_s;
        const QString cabecera =
            formatos::cabeceraDe(formatos::ClaseCenso::Clubes).replace(54, 3, fed);
        ficherosprueba::escribir(r, QStringList{cabecera} + lineas);
        return fedimport::ImportarClubes::run(pal(), r, {ano});
    }
    QString deClub(const QString& codigo, const QString& c) {
        db::Reader r = pal().read(u"select %1 from club where ccodigo = ?"_s.arg(c), {codigo});
        return r.next() ? (r.value(0).isNull() ? u"<null>"_s : r.text(0)) : u"<none>"_s;
    }
    qint64 clubesGuardados() {
        db::Reader r = pal().read(u"select count(*) from club"_s);
        r.next();
        return r.value(0).toLongLong();
    }
};

// A line cut in the middle of its data is stored all the same and counted.
TEST_F(ImportarClubesTest, UnaLineaCortadaSeGuardaYSeCuenta) {
    // SetUp has put 0034 and 0012 in the table; they go so that the count shows the imported clubs
    // alone.
    pal().execute(u"delete from club"_s);
    const ResultadoSocios r = clubes(
        {club(u"0001"_s, u"UNO"_s, u"111"_s), club(u"0002"_s, u"DOS"_s, u"222"_s).left(217)});
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(clubesGuardados(), 2);
    EXPECT_EQ(r.cortas, 1);
    // The cut leaves 217 of 435 columns, and the telephone at 58 lies before it.
    EXPECT_EQ(deClub(u"0002"_s, u"ctelefono"_s), u"222"_s);
}

TEST_F(ImportarClubesTest, AnadeYSobrescribeGuardandoRelojYTipo) {
    pal().execute(u"delete from club"_s);
    const QStringList tres{club(u"0001"_s, u"UNO"_s, u"111"_s), club(u"0002"_s, u"DOS"_s, u"222"_s),
                           club(u"0003"_s, u"TRES"_s, u"333"_s)};
    ASSERT_TRUE(clubes(tres).ok());
    EXPECT_EQ(clubesGuardados(), 3);
    // Set between two imports so that the second has something to keep. The clock, the
    // coordinates, huso and ntipo have to survive it, while cregistro has to give way to the
    // file's value.
    pal().execute(u"update club set nreloj = 'N1', reloj = 'R', cordenada = 1, abcisa = 2, "
                  u"huso = '30', ntipo = 'Normal', cregistro = 'VIEJO' where ccodigo = '0001'"_s);
    // 0001 comes twice and the last line wins: OTRO, with an empty telephone in place of 111. The
    // line with no code is left out without failing the file, so c012 is the fourth club.
    ASSERT_TRUE(clubes(tres + QStringList{club(u"0001"_s, u"OTRO"_s, QString(), u"REG9"_s),
                                          club(QString(), u"SIN CODIGO"_s, u"1"_s),
                                          club(u"c012"_s, u"MINUS"_s, u"9"_s)})
                    .ok());
    EXPECT_EQ(clubesGuardados(), 4);
    EXPECT_EQ(deClub(u"0001"_s, u"cnombre"_s), u"OTRO"_s);
    EXPECT_EQ(deClub(u"0001"_s, u"ctelefono"_s), QString());
    EXPECT_EQ(deClub(u"0001"_s, u"cregistro"_s), u"REG9"_s);
    for (const char16_t* f : {u"nreloj", u"reloj", u"huso", u"ntipo"})
        EXPECT_NE(deClub(u"0001"_s, QString::fromUtf16(f)), QString());
    EXPECT_EQ(deClub(u"0001"_s, u"cordenada"_s), u"1"_s);
}

TEST_F(ImportarClubesTest, CodigoEnMinusculasRegistroYCabecera) {
    // c012 has to find the stored C012 in spite of the case. The row keeps its kind and takes the
    // code as the file writes it.
    pal().execute(u"update club set ccodigo = 'C012' where ccodigo = '0012'"_s);
    ASSERT_TRUE(clubes({club(u"c012"_s, u"MINUS"_s, u"9"_s, u"REG"_s)}, 2020).ok());
    EXPECT_EQ(deClub(u"c012"_s, u"ntipo"_s), u"Colombodromo"_s);
    db::Reader r = pal().read(u"select ccodigo, cregistro from club where ccodigo = 'c012'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"c012"_s);
    // With the year 2020 the REG of the line is not stored; with 2021, just below, it is.
    EXPECT_TRUE(r.value(1).isNull());
    ASSERT_TRUE(clubes({club(u"0040"_s, u"NUEVO"_s, u"9"_s, u"REG"_s)}, 2021).ok());
    EXPECT_EQ(deClub(u"0040"_s, u"cregistro"_s), u"REG"_s);
    // The check of the caption minds the case: Fed passes, FED and fed do not.
    for (const QString& fed : {u"FED"_s, u"fed"_s}) {
        const ResultadoSocios n = clubes({club(u"0050"_s, u"NO"_s, u"9"_s)}, 2026, fed);
        EXPECT_TRUE(n.rechazo.startsWith(u"El fichero "_s) &&
                    n.rechazo.endsWith(u"AClub0034.Tir no es un fichero de clubes"_s))
            << n.rechazo.toStdString();
    }
    EXPECT_EQ(deClub(u"0050"_s, u"cnombre"_s), u"<none>"_s);
    // A federation code wider than its column refuses the file whole.
    const ResultadoSocios largo = clubes(
        {club(u"0060"_s, u"A"_s, u"1"_s), enColumnas({{1, u"0061"_s}, {55, u"ABC"_s}}, 435)});
    EXPECT_FALSE(largo.ok());
    EXPECT_TRUE(largo.rechazo.contains(u"3"_s));
    EXPECT_EQ(deClub(u"0060"_s, u"cnombre"_s), u"<none>"_s);
}

} // namespace
