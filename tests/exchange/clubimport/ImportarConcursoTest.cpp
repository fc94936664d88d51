/*
 * Checks that race files, flight plans and the club's two single-table files reach the season's
 * tables, or are refused without storing anything. Builders lay out lines for each column set,
 * lineas joins them into a file, and the fixtures write that file, run the import and query the
 * tables. Later fixtures feed the race export's output back in and drive the import window through
 * its controls. The tables keep their rows between two imports of one test, so tests that loop
 * over cases empty them or use other codes.
 */
#include "exchange/clubimport/ImportarConcurso.h"

#include "exchange/clubimport/ComprobarSocios.h"
#include "exchange/clubimport/IdatosTir.h"
#include "exchange/export/PlanVuelo.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/ui/ListView.h"
#include "tests/exchange/export/ExportarFixture.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <map>

using namespace Qt::StringLiterals;
using clubimport::ImportarConcurso;
using clubimport::OpcionesConcurso;
using clubimport::ResultadoConcurso;
using ficherosprueba::enColumnas;

namespace {

const QString kVersion = u"3.1.7"_s;

// The column sets a race file can have. Actual and FilaAntigua both have six-character race codes
// and share their race and club columns; they differ in the pigeon rows. Cinco and Cuatro are
// named for their shorter codes, which pull the following fields to the left.
enum class Juego { Actual, FilaAntigua, Cinco, Cuatro };

using Campos = std::map<QString, QString>;

// Where each column set puts a value, 1-based, as the writers of each set
// lay their lines out.
const std::map<QString, int>& columnasC(Juego j) {
    // The code fills 3 to 8, so the name starts at 9. This set alone has coef and sector. The
    // stamp at 131 is six wide and ends right before the year at 137.
    static const std::map<QString, int> seis{
        {u"codigo"_s, 3},   {u"nombre"_s, 9},     {u"provincia"_s, 39},  {u"enceste"_s, 64},
        {u"fecha"_s, 74},   {u"ordenada"_s, 84},  {u"abcisa"_s, 94},     {u"huso"_s, 104},
        {u"dias"_s, 106},   {u"amanecer"_s, 108}, {u"atardecer"_s, 113}, {u"suelta"_s, 118},
        {u"censo"_s, 123},  {u"ciento"_s, 125},   {u"nasofe"_s, 128},    {u"adujov"_s, 129},
        {u"campto"_s, 130}, {u"version"_s, 131},  {u"ano"_s, 137},       {u"coef"_s, 141},
        {u"sector"_s, 144}};
    // One character less of code moves each later field one place left: the name from 9 to 8, the
    // year from 137 to 136.
    static const std::map<QString, int> cinco{
        {u"codigo"_s, 3},   {u"nombre"_s, 8},     {u"provincia"_s, 38},  {u"enceste"_s, 63},
        {u"fecha"_s, 73},   {u"ordenada"_s, 83},  {u"abcisa"_s, 93},     {u"huso"_s, 103},
        {u"dias"_s, 105},   {u"amanecer"_s, 107}, {u"atardecer"_s, 112}, {u"suelta"_s, 117},
        {u"censo"_s, 122},  {u"ciento"_s, 124},   {u"nasofe"_s, 127},    {u"adujov"_s, 128},
        {u"campto"_s, 129}, {u"version"_s, 130},  {u"ano"_s, 136}};
    // Not a further shift but another order: the date comes right after the name, and adujov
    // stands before nasofe. There is no province, enceste or campto here, so lineaC must not set
    // them. The stamp and year stay where the five-character set has them.
    static const std::map<QString, int> cuatro{
        {u"codigo"_s, 3},    {u"nombre"_s, 7},     {u"fecha"_s, 37},    {u"dias"_s, 47},
        {u"ordenada"_s, 49}, {u"abcisa"_s, 59},    {u"suelta"_s, 69},   {u"huso"_s, 74},
        {u"amanecer"_s, 76}, {u"atardecer"_s, 81}, {u"censo"_s, 86},    {u"ciento"_s, 88},
        {u"adujov"_s, 90},   {u"nasofe"_s, 91},    {u"version"_s, 130}, {u"ano"_s, 136}};
    // Both six-character sets fall to the last branch, since their race lines are the same.
    return j == Juego::Cinco ? cinco : j == Juego::Cuatro ? cuatro : seis;
}

// Each character less in the code moves the rest of the line one place left, so the club stands at
// 9, 8 or 7 and the rema at 25, 24 or 23.
const std::map<QString, int>& columnasP(Juego j) {
    static const std::map<QString, int> seis{{u"codigo"_s, 3},   {u"club"_s, 9},  {u"socios"_s, 13},
                                             {u"palomas"_s, 16}, {u"tice"_s, 20}, {u"rema"_s, 25}};
    static const std::map<QString, int> cinco{{u"codigo"_s, 3},  {u"club"_s, 8},
                                              {u"socios"_s, 12}, {u"palomas"_s, 15},
                                              {u"tice"_s, 19},   {u"rema"_s, 24}};
    static const std::map<QString, int> cuatro{{u"codigo"_s, 3},  {u"club"_s, 7},
                                               {u"socios"_s, 11}, {u"palomas"_s, 14},
                                               {u"tice"_s, 18},   {u"rema"_s, 23}};
    return j == Juego::Cinco ? cinco : j == Juego::Cuatro ? cuatro : seis;
}

// The old pigeon rows; the current ones put every column after the check
// field three places further right.
const std::map<QString, int>& columnasD(Juego j) {
    // The check field at 35 has eight characters here, which puts the day at 43. This table has to
    // stay free of "carrera", which the current rows alone have.
    static const std::map<QString, int> antigua{
        {u"codigo"_s, 3},   {u"socio"_s, 9},      {u"club"_s, 19},      {u"anilla"_s, 23},
        {u"hora"_s, 35},    {u"dia"_s, 43},       {u"nreloj"_s, 45},    {u"d1"_s, 46},
        {u"d2"_s, 50},      {u"distancia"_s, 54}, {u"tireal"_s, 61},    {u"velocidad"_s, 69},
        {u"pen"_s, 78},     {u"pre"_s, 81},       {u"macom"_s, 84},     {u"norva"_s, 85},
        {u"nasofe"_s, 86},  {u"adujov"_s, 87},    {u"pais"_s, 88},      {u"ordenada"_s, 91},
        {u"abcisa"_s, 101}, {u"huso"_s, 111},     {u"rosor"_s, 113},    {u"licreg"_s, 163},
        {u"licnac"_s, 173}, {u"campto"_s, 183},   {u"apertura"_s, 222}, {u"lectura"_s, 224},
        {u"grupon"_s, 225}, {u"grupor"_s, 228},   {u"grupos"_s, 231},   {u"cesta"_s, 233},
        {u"letra"_s, 246},  {u"desigc"_s, 248}};
    // Built from the older table so that the two can't drift apart. The time itself stays at 35
    // and everything beyond it moves by three: the day from 43 to 46, the desigc from 248 to 251.
    // The race letter then goes in at 252. The lambda can use the older table without a capture
    // because that table is a static local.
    static const std::map<QString, int> actual = [] {
        std::map<QString, int> m;
        for (const auto& [k, v] : antigua)
            m[k] = v > 35 ? v + 3 : v;
        m[u"carrera"_s] = 252;
        return m;
    }();
    // Besides the shorter code, the member field is narrower here: the club follows five places
    // after the member, not ten. The regional and national licences at 157 and 162 are also five
    // apart, so longer values would run into the next field.
    static const std::map<QString, int> cinco{
        {u"codigo"_s, 3},   {u"socio"_s, 8},      {u"club"_s, 13},      {u"anilla"_s, 17},
        {u"hora"_s, 29},    {u"dia"_s, 37},       {u"nreloj"_s, 39},    {u"d1"_s, 40},
        {u"d2"_s, 44},      {u"distancia"_s, 48}, {u"tireal"_s, 55},    {u"velocidad"_s, 63},
        {u"pen"_s, 72},     {u"pre"_s, 75},       {u"macom"_s, 78},     {u"norva"_s, 79},
        {u"nasofe"_s, 80},  {u"adujov"_s, 81},    {u"pais"_s, 82},      {u"ordenada"_s, 85},
        {u"abcisa"_s, 95},  {u"huso"_s, 105},     {u"rosor"_s, 107},    {u"licreg"_s, 157},
        {u"licnac"_s, 162}, {u"campto"_s, 167},   {u"apertura"_s, 206}, {u"lectura"_s, 208}};
    // Derived from the five-character set: the code stays at 3 and the other fields move one place
    // left, so the club goes from 13 to 12. Fields beyond 105 are dropped, which makes the huso,
    // at 104, the last one. A value for rosor or the licences has no place in such a row.
    static const std::map<QString, int> cuatro = [] {
        std::map<QString, int> m;
        for (const auto& [k, v] : cinco) {
            if (v <= 105)
                m[k] = v == 3 ? 3 : v - 1;
        }
        return m;
    }();
    switch (j) {
    case Juego::Actual:
        return actual;
    case Juego::FilaAntigua:
        return antigua;
    case Juego::Cinco:
        return cinco;
    case Juego::Cuatro:
        break;
    }
    return cuatro;
}

// Lays the values over a line of blanks, turning each 1-based column into an offset. A value
// replaces as many characters as it has, so the line keeps its length while the values fit inside
// it. The map goes by field name and not by column, so a value longer than its field may cover a
// neighbour or be covered by it.
QString linea(const QString& marca, const std::map<QString, int>& columnas, const Campos& c,
              int largo) {
    QString l = enColumnas({{1, marca}}, largo);
    for (const auto& [campo, valor] : c) {
        const auto it = columnas.find(campo);
        // A name that the set lacks fails the test here. A value silently left out would make the
        // file look right and the assertion on the table fail far from the cause.
        if (it == columnas.end())
            ADD_FAILURE() << "no column " << campo.toStdString();
        else
            l.replace(it->second - 1, valor.size(), valor);
    }
    return l;
}

// A race line with its stamps; `c` adds or overrides.
QString lineaC(Juego j, Campos c = {}) {
    Campos base{{u"codigo"_s, u"R1"_s},        {u"nombre"_s, u"GRAN PREMIO"_s},
                {u"fecha"_s, u"12/05/2024"_s}, {u"ordenada"_s, u"4612345.50"_s},
                {u"abcisa"_s, u"512345.25"_s}, {u"huso"_s, u"30"_s},
                {u"dias"_s, u" 2"_s},          {u"amanecer"_s, u"06:30"_s},
                {u"atardecer"_s, u"21:45"_s},  {u"suelta"_s, u"07:15"_s},
                {u"censo"_s, u"S"_s},          {u"ciento"_s, u"25"_s},
                {u"nasofe"_s, u"A"_s},         {u"adujov"_s, u"J"_s},
                {u"version"_s, kVersion},      {u"ano"_s, u"2024"_s}};
    // The four-character set has no columns for these three, and setting them would trip the check
    // in linea.
    if (j != Juego::Cuatro) {
        base[u"provincia"_s] = u"SORIA"_s;
        base[u"enceste"_s] = u"11/05/2024"_s;
        base[u"campto"_s] = u"v"_s;
    }
    // The overrides come last, so a caller can replace a default, blank it with spaces, or add a
    // field such as coef that the defaults leave out.
    for (const auto& [k, v] : c)
        base[k] = v;
    return linea(u" C"_s, columnasC(j), base, 154);
}

// The defaults are padded to their fields, " 12" for three characters and "  80" for four. A
// caller that wants an empty count has to pass blanks of the same width.
QString lineaP(Juego j, const QString& club, const QString& socios = u" 12"_s,
               const QString& palomas = u"  80"_s, const QString& codigo = u"R1"_s) {
    return linea(u" P"_s, columnasP(j),
                 {{u"codigo"_s, codigo},
                  {u"club"_s, club},
                  {u"socios"_s, socios},
                  {u"palomas"_s, palomas},
                  {u"tice"_s, u"01:00"_s},
                  {u"rema"_s, u"00:30"_s}},
                 30);
}

// A pigeon row of member 735 of club 0034 clocked on the first day.
QString lineaD(Juego j, Campos c = {}) {
    // The ring is written with its leading zeros, "24-0000735", and stored as "24-735". The tests
    // look the row up by the short form.
    Campos base{{u"codigo"_s, u"R1"_s},        {u"socio"_s, u"735"_s},
                {u"club"_s, u"0034"_s},        {u"anilla"_s, u"24-0000735"_s},
                {u"hora"_s, u"10:15:30"_s},    {u"dia"_s, u"1"_s},
                {u"nreloj"_s, u"1"_s},         {u"d1"_s, u"  -2"_s},
                {u"d2"_s, u"   3"_s},          {u"distancia"_s, u" 250123"_s},
                {u"tireal"_s, u"  180.25"_s},  {u"velocidad"_s, u"1389.5833"_s},
                {u"pen"_s, u"  5"_s},          {u"pre"_s, u"  4"_s},
                {u"macom"_s, u"M"_s},          {u"norva"_s, u"I"_s},
                {u"nasofe"_s, u"A"_s},         {u"adujov"_s, u"J"_s},
                {u"pais"_s, u"ESP"_s},         {u"ordenada"_s, u"4600000.12"_s},
                {u"abcisa"_s, u"500000.00"_s}, {u"huso"_s, u"29"_s}};
    // These fields lie beyond the end of the four-character row.
    if (j != Juego::Cuatro) {
        base[u"rosor"_s] = u"R1"_s;
        base[u"licreg"_s] = u"12345"_s;
        base[u"licnac"_s] = u"N735"_s;
        base[u"campto"_s] = u"v"_s;
        base[u"apertura"_s] = u"AR"_s;
        base[u"lectura"_s] = u"L"_s;
    }
    // The groups, the basket, the letter and the desigc exist in both six-character rows; the race
    // letter, added further down, exists in the current one alone.
    if (j == Juego::Actual || j == Juego::FilaAntigua) {
        base[u"grupon"_s] = u"1"_s;
        base[u"grupor"_s] = u"2"_s;
        base[u"grupos"_s] = u"3"_s;
        base[u"cesta"_s] = u"4"_s;
        base[u"letra"_s] = u"a"_s;
        base[u"desigc"_s] = u"d"_s;
    }
    if (j == Juego::Actual)
        base[u"carrera"_s] = u"B"_s;
    for (const auto& [k, v] : c)
        base[k] = v;
    // The current row needs 252 characters, since the race letter is its last column. The others
    // are padded to 250, past the end of their last field.
    return linea(u" D"_s, columnasD(j), base, j == Juego::Actual ? 252 : 250);
}

// The four seals stand fifteen places apart, at 16, 31, 46 and 61. The first one is a parameter,
// so that a test can tell which of two lines for the same basket was stored.
QString lineaT(const QString& club, const QString& cesta, const QString& p1,
               const QString& codigo = u"R1"_s) {
    return enColumnas({{1, u" T"_s},
                       {3, codigo},
                       {9, club},
                       {13, cesta},
                       {16, p1},
                       {31, u"P2"_s},
                       {46, u"P3"_s},
                       {61, u"P4"_s}},
                      82);
}

// Describes a whole file by its sections. What is left empty still gives a readable file: without
// races lineas puts in the default one, while empty clubs, rows and baskets leave just their
// captions.
struct Fichero {
    Juego juego = Juego::Actual;
    QStringList concursos;
    QStringList palclub;
    QStringList filas;
    QStringList cestas;
    bool cierre = true;
    QString primera; // line 1 when given
};

QStringList lineas(const Fichero& f) {
    const bool seis = f.juego == Juego::Actual || f.juego == Juego::FilaAntigua;
    QString primera = f.primera;
    // The first caption tells the length of the code: "*CCodigo" has an o in column 8, "*CCodig"
    // stops one letter short of it, and "*CCodi" two.
    if (primera.isEmpty())
        primera = f.juego == Juego::Cinco    ? u"*CCodigNombre------------------------"_s
                  : f.juego == Juego::Cuatro ? u"*CCodiDescripcion-------------------"_s
                                             : u"*CCodigoNombre------------------------"_s;
    QStringList r{primera};
    r << (f.concursos.isEmpty() ? QStringList{lineaC(f.juego)} : f.concursos);
    r << u"*PConcurClubSocPaloTicesHrema"_s << f.palclub;
    // For six-character codes the caption at 35 separates the two kinds of pigeon row: eleven
    // letters, "Comprobacio", for the wide check field and eight, "Comproba", for the narrow one.
    r << enColumnas(
        {{1, u"*DCodCon"_s}, {35, f.juego == Juego::Actual ? u"Comprobacio"_s : u"Comproba"_s}},
        60);
    r << f.filas;
    // The short-code files have no basket section, not even its caption.
    if (seis)
        r << u"*Tcodigo"_s << f.cestas;
    if (f.cierre)
        r << u"*12/05/2024"_s;
    return r;
}

// Opens a season for each test and runs the import straight on its database, without a window. The
// options in o start out matching the default lines and can be changed by a test between two
// imports.
class ClubImportConcurso : public testenv::ProgramTest {
protected:
    // The year and the version equal those lineaC writes, so a default file passes both checks.
    // The region is one whose files do not set the desigc; the tests that need the other one
    // change it.
    void SetUp() override {
        abrirTemporada(state(), datos());
        o.confano = u"2024"_s;
        o.version = kVersion;
        o.comunidad = u"Dalmia"_s;
    }
    db::Database& pal() { return state().dbPal; }
    QString ruta() const { return datos() + u"ACONC001R1    0034.TIR"_s; }

    // Writes and imports through one fixed path, so each call replaces the file of the call
    // before. A refusal comes back in the result's aviso and has to be looked at by the caller.
    ResultadoConcurso importar(const QStringList& l) {
        ficherosprueba::escribir(ruta(), l);
        return ImportarConcurso::run(pal(), ruta(), o);
    }
    ResultadoConcurso importar(const Fichero& f) { return importar(lineas(f)); }
    // Imports and expects it stored.
    void grabar(const Fichero& f) {
        const ResultadoConcurso r = importar(f);
        // A fatal failure leaves this helper and not the test that called it, so the assertions
        // after the call still run and may fail as well.
        ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
    }

    // Returns the first column of the first row. With no row it returns a marker text, so that an
    // absent row is not taken for a row holding null.
    QVariant valor(const QString& sql, const db::Params& p = {}) {
        db::Reader r = pal().read(sql, p);
        return r.next() ? r.value(0) : QVariant(u"<ninguna fila>"_s);
    }
    // The column name is joined into the text because SQL can bind values but not names. The code
    // is bound, and it has to be given exactly as stored, blanks included.
    QVariant concurso(const QString& campo, const QString& codigo = u"R1"_s) {
        return valor(u"select "_s + campo + u" from concurso where cocodigo = ?"_s, {codigo});
    }
    // Looks a pigeon up by race and ring together, as the same ring may be stored in more than one
    // race. The ring has to be given in its stored form.
    QVariant fila(const QString& campo, const QString& anilla, const QString& codigo = u"R1"_s) {
        return valor(u"select "_s + campo + u" from coldeta where codigo = ? and anilla = ?"_s,
                     {codigo, anilla});
    }
    qint64 cuenta(const QString& tabla) {
        return valor(u"select count(*) from "_s + tabla).toLongLong();
    }

    OpcionesConcurso o;
};

// ---- The member check of the older pigeon rows

// A pigeon row of the older layout: licence at 9, club at 14, ring at 18,
// the time at 28, the day at 36, the first deviation at 39, the distance at
// 47, the flight time at 54, the rosor at 106, the name at 116, the opening
// at 205, the reading at 207, the race kind pairs at 208, 211 and 214.
QString filaComprobacion(const QString& licencia, const QString& club, const QString& anilla) {
    QString l(218, u' ');
    // The three pairs at 208, 211 and 214 differ, so the pair that appears in the list shows which
    // race kind the check picked.
    for (const auto& [c, t] : {std::pair{1, u" D"_s},
                               {9, licencia},
                               {14, club},
                               {18, anilla},
                               {28, u"10:00:00"_s},
                               {36, u"1"_s},
                               {39, u"+001"_s},
                               {47, u"0123456"_s},
                               {54, u"00:10:00"_s},
                               {106, u"ROSSOR"_s},
                               {116, u"PEREZ"_s},
                               {205, u"AR"_s},
                               {207, u"L"_s},
                               {208, u"N1"_s},
                               {211, u"A2"_s},
                               {214, u"X3"_s}})
        l.replace(c - 1, t.size(), t);
    return l;
}

TEST_F(ClubImportConcurso, LaComprobacionDeSociosListaCadaFilaSinGrabar) {
    // The second member has the same licence with a blank in front, another club and another
    // national licence. It is there so that 735 is also found under club 0099.
    pal().execute(u"insert into socios (slicencia, sclub, licnac) values ('735', '0034', "
                  u"'N735'), (' 735', '0099', 'N999'), ('800', '0034', 'N800')"_s);
    // One ring is stored as a race row and the other as a pigeon of the census, so each of the two
    // yes-or-no columns has one ring that is found and one that is not.
    pal().execute(u"insert into coldeta (codigo, anilla) values ('R1', '24-0000001')"_s);
    pal().execute(u"insert into paloma (panilla) values ('24-0000002')"_s);
    // A race file of five-character codes; the row after the caption is never listed.
    const QStringList cabeza{u"*CCodigNombre"_s, lineaC(Juego::Cinco),
                             u"*PConcuClubSocPaloTicesHrema"_s, u"*D cabecera"_s};
    QStringList l = cabeza;
    // The first row is the one passed over. The other two are in descending order of licence, so
    // the list has to sort them.
    l << filaComprobacion(u"  999"_s, u"0034"_s, u"la que se salta"_s)
      << filaComprobacion(u"  800"_s, u"0034"_s, u"24-0000002"_s)
      << filaComprobacion(u"  735"_s, u"0034"_s, u"24-0000001"_s) << u"*12/05/2024"_s;
    ficherosprueba::escribir(ruta(), l);
    // Each kind picks its own pair from the row: N gives "N1", A gives "A2" and X gives "X3". With
    // the census check off, its column is blank for both pigeons and does not say "No".
    struct Caso {
        QChar clase;
        bool censo;
        QString par, censo800;
    } casos[] = {{u'N', true, u"N1"_s, u"Si"_s},
                 {u'A', false, u"A2"_s, u" "_s},
                 {u'X', true, u"X3"_s, u"Si"_s}};
    for (const Caso& k : casos) {
        const clubimport::Vista v =
            clubimport::comprobarDatosSocios(pal(), ruta(), {u"R1"_s, k.clase, k.censo});
        EXPECT_TRUE(v.avisos.isEmpty());
        ASSERT_EQ(v.filas.size(), 2);
        // Sorted by licence: 735 first; in its club and in another.
        const QStringList a = v.filas[0].columnas, b = v.filas[1].columnas;
        EXPECT_EQ(a[0], u"735"_s);
        EXPECT_EQ(a[1], u" "_s);
        EXPECT_EQ(a[2], u"PEREZ"_s);
        EXPECT_EQ(a[4], u"24-0000001"_s);
        EXPECT_EQ(QStringList(a.begin() + 5, a.begin() + 11),
                  (QStringList{u"10:00:00"_s, u"1"_s, u"ROSSOR"_s, u"+001"_s, u"0123456"_s,
                               u"00:10:00"_s}));
        EXPECT_EQ(a[11], k.par);
        EXPECT_EQ(a[12], u"AR"_s);
        EXPECT_EQ(a[13], u"L"_s);
        EXPECT_EQ(a[15], u"Si"_s);
        // Member 735 is marked with an asterisk and the other club, 0099, but keeps the national
        // licence of the entry in the row's own club, N735 and not N999.
        EXPECT_EQ(QStringList(a.begin() + 16, a.end()),
                  (QStringList{u"*"_s, u"0099"_s, u"N735"_s}));
        EXPECT_EQ(a[14], k.censo ? u"No"_s : u" "_s);
        EXPECT_EQ(b[0], u"800"_s);
        EXPECT_EQ(b[14], k.censo800);
        EXPECT_EQ(b[15], u"No"_s);
        // Member 800 has a single entry, so the mark and the other club are single blanks and not
        // empty strings.
        EXPECT_EQ(QStringList(b.begin() + 16, b.end()), (QStringList{u" "_s, u" "_s, u"N800"_s}));
    }
    // Still the row put in at the start: three checks have listed the ring without adding to the
    // table.
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    // No pigeon rows: said, nothing listed; a file that is no sound race
    // file is refused by the race-file reader.
    const QString fichero = QDir::toNativeSeparators(ruta());
    const std::pair<QStringList, QString> casosSin[] = {
        {QStringList(cabeza) << u"*12/05/2024"_s,
         u"El fichero "_s + fichero + u" no tiene filas de palomas"_s},
        {{u"*C"_s, u"linea"_s},
         u"No se ha importado nada del fichero "_s + fichero +
             u": la l\u00ednea 2 no es la cabecera de la secci\u00f3n que sigue"_s},
    };
    for (const auto& [sin, aviso] : casosSin) {
        ficherosprueba::escribir(ruta(), sin);
        const clubimport::Vista v =
            clubimport::comprobarDatosSocios(pal(), ruta(), {u"R1"_s, u'N', true});
        EXPECT_TRUE(v.filas.isEmpty());
        EXPECT_EQ(v.avisos, QStringList{aviso});
    }
}

// ---- The column set the file tells

TEST_F(ClubImportConcurso, ElJuegoDeColumnasLoDiceLaPrimeraLinea) {
    // The choice goes by single characters of the first caption. An o or O in column 8 means six
    // characters; without it, a g or G in column 7 means five; anything else, also a caption of
    // just six characters, means four. The words after that do not matter.
    struct Caso {
        const char* que;
        QString primera;
        Juego juego;
    } casos[] = {
        {"o en la columna 8", u"*CCodigo-Nombre"_s, Juego::Actual},
        {"O en la columna 8", u"*CCODIGO-NOMBRE"_s, Juego::FilaAntigua},
        {"N en la columna 8", u"*CCodigNombre"_s, Juego::Cinco},
        {"siete caracteres", u"*CCodig"_s, Juego::Cinco},
        {"g en la columna 7", u"*CCODIGNOMBRE"_s, Juego::Cinco},
        {"la columna 7 no es g", u"*CCodiDescripcion"_s, Juego::Cuatro},
        {"seis caracteres", u"*CCodi"_s, Juego::Cuatro},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A race that is already stored is not changed by an import, so without this the first
        // case would answer for the later ones.
        pal().execute(u"delete from concurso"_s);
        pal().execute(u"delete from coldeta"_s);
        Fichero f;
        f.juego = c.juego;
        f.primera = c.primera;
        f.filas = {lineaD(c.juego)};
        grabar(f);
        // The race name, the member and the huso lie far apart in their lines. All three come out
        // right when the whole column set was chosen well, not just its first fields.
        EXPECT_EQ(concurso(u"conombre"_s), u"GRAN PREMIO"_s);
        EXPECT_EQ(fila(u"socio"_s, u"24-735"_s), u"735"_s);
        EXPECT_EQ(fila(u"huso"_s, u"24-735"_s), u"29"_s);
    }
}

// ---- Season and stamp

TEST_F(ClubImportConcurso, OtraTemporadaUOtraVersionNoGrabanNada) {
    struct Caso {
        const char* que;
        QString ano, version, aviso;
    };
    const QString fichero =
        u"El Concurso es de un a\u00f1o distinto: el fichero "_s + QDir::toNativeSeparators(ruta());
    const QString otroAno = fichero + u" es de 2023 y la temporada de 2024"_s;
    // The year is looked at before the version: when both differ, the notice speaks of the year
    // alone. A blank year gets a wording of its own, as there is no year to quote.
    const Caso casos[] = {
        {"otro a\u00f1o", u"2023"_s, kVersion, otroAno},
        {"otro a\u00f1o y otra versi\u00f3n", u"2023"_s, u"3.1.6"_s, otroAno},
        {"sin a\u00f1o", u"    "_s, kVersion,
         fichero + u" no dice su a\u00f1o y la temporada es de 2024"_s},
        {"otra versi\u00f3n", u"2024"_s, u"3.1.6"_s, QString::fromUtf16(clubimport::kOtraVersion)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Fichero f;
        f.concursos = {lineaC(Juego::Actual, {{u"ano"_s, c.ano}, {u"version"_s, c.version}})};
        f.palclub = {lineaP(Juego::Actual, u"0034"_s)};
        f.filas = {lineaD(Juego::Actual), lineaD(Juego::Actual, {{u"anilla"_s, u"24-1"_s}})};
        f.cestas = {lineaT(u"0034"_s, u"1"_s, u"S1"_s)};
        // Baskets are switched on so that an empty basket table is due to the refusal and not to
        // the option.
        o.prescinto = true;
        const ResultadoConcurso r = importar(f);
        EXPECT_EQ(r.aviso, c.aviso);
        // The file was read to its end before it was refused, so the counts and the stamp describe
        // what it holds while the tables stay empty. A caller must go by the aviso and not by the
        // counts to know whether anything was stored.
        EXPECT_TRUE(r.leido);
        EXPECT_EQ(r.concursos, 1);
        EXPECT_EQ(r.palclub, 1);
        EXPECT_EQ(r.datos, 2);
        EXPECT_EQ(r.sello, c.version);
        for (const char* t : {"concurso", "palclub", "coldeta", "cesta"})
            EXPECT_EQ(cuenta(QString::fromLatin1(t)), 0) << t;
    }
}

TEST_F(ClubImportConcurso, UnFicheroQueNoSePuedeLeerLoNombra) {
    struct Caso {
        // No value means that no file is written at all, which differs from an empty list, where
        // an empty file exists.
        const char* que;
        std::optional<QStringList> lineas;
    } casos[] = {
        {"no existe", std::nullopt},
        {"vac\u00edo", QStringList{}},
        {"una l\u00ednea", QStringList{u"*CCodigo-Nombre"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The path is the same in each case, so a file left by an earlier one would otherwise be
        // imported in its place.
        QFile::remove(ruta());
        ResultadoConcurso r;
        if (c.lineas) {
            r = importar(*c.lineas);
        } else {
            r = ImportarConcurso::run(pal(), ruta(), o);
        }
        EXPECT_TRUE(r.aviso.contains(QDir::toNativeSeparators(ruta()))) << r.aviso.toStdString();
        // A file with nothing but its first caption counts as not read, like one that is empty or
        // does not exist.
        EXPECT_FALSE(r.leido);
        EXPECT_EQ(cuenta(u"concurso"_s), 0);
    }
}

// ---- Races

TEST_F(ClubImportConcurso, UnaCarreraNuevaTomaSusValoresYUnaGuardadaNoCambia) {
    // The stored code has blanks around it. The import still has to know it as R2 and leave it
    // alone, so the comparison can't be on the exact text.
    pal().execute(u"insert into concurso (cocodigo, conombre, coordenada) values "
                  u"(' R2 ', 'GUARDADA', 1)"_s);
    Fichero f;
    // Seven lines end as four new races. R2 is stored already, the blank code is passed over, and
    // the second line for R1 loses to the first. R1, R3, R4 and R5 go in and, with the stored R2,
    // make the 5 counted below.
    f.concursos = {
        lineaC(Juego::Actual, {{u"coef"_s, u"1.2"_s}, {u"sector"_s, u"3"_s}}),
        lineaC(Juego::Actual, {{u"codigo"_s, u"R2"_s}, {u"nombre"_s, u"OTRO"_s}}),
        lineaC(Juego::Actual, {{u"codigo"_s, u"      "_s}, {u"nombre"_s, u"EN BLANCO"_s}}),
        lineaC(Juego::Actual, {{u"nombre"_s, u"SEGUNDA VEZ"_s}}),
        lineaC(Juego::Actual, {{u"codigo"_s, u"R3"_s},
                               {u"enceste"_s, u"          "_s},
                               {u"fecha"_s, u"05.06.2023"_s}}),
        lineaC(Juego::Actual, {{u"codigo"_s, u"R4"_s}, {u"enceste"_s, u"12-05-2024"_s}}),
        lineaC(Juego::Actual, {{u"codigo"_s, u"R5"_s}, {u"fecha"_s, u"          "_s}}),
    };
    grabar(f);
    EXPECT_EQ(cuenta(u"concurso"_s), 5);
    EXPECT_EQ(concurso(u"conombre"_s), u"GRAN PREMIO"_s);
    EXPECT_EQ(concurso(u"coprovincia"_s), u"SORIA"_s);
    EXPECT_EQ(concurso(u"cofecha"_s).toDate(), QDate(2024, 5, 12));
    EXPECT_EQ(concurso(u"coenceste"_s), u"11/05/2024"_s);
    EXPECT_DOUBLE_EQ(concurso(u"coordenada"_s).toDouble(), 4612345.5);
    EXPECT_DOUBLE_EQ(concurso(u"coabcisa"_s).toDouble(), 512345.25);
    EXPECT_EQ(concurso(u"codias"_s).toInt(), 2);
    EXPECT_EQ(concurso(u"cociento"_s).toInt(), 25);
    EXPECT_EQ(concurso(u"cosuelta"_s), u"07:15"_s);
    EXPECT_EQ(concurso(u"conasofe"_s), u"A"_s);
    EXPECT_EQ(concurso(u"coadujov"_s), u"J"_s);
    // Written as a small "v" in the file and stored as a capital.
    EXPECT_EQ(concurso(u"mcampto"_s), u"V"_s);
    EXPECT_EQ(concurso(u"coordenadl"_s).toInt(), 0);
    EXPECT_EQ(concurso(u"coabcisl"_s).toInt(), 0);
    EXPECT_DOUBLE_EQ(concurso(u"coef"_s).toDouble(), 1.2);
    EXPECT_EQ(concurso(u"nsector"_s), u"3"_s);
    // Stored with blanks around its code: as it was.
    EXPECT_EQ(valor(u"select conombre from concurso where cocodigo = ' R2 '"_s), u"GUARDADA"_s);
    EXPECT_EQ(valor(u"select count(*) from concurso where conombre = 'EN BLANCO'"_s).toInt(), 0);
    // With a blank enceste the race date is used, rewritten from points to slashes. An enceste the
    // file does give is stored as it stands, which is why R4 keeps its dashes.
    EXPECT_EQ(concurso(u"coenceste"_s, u"R3"_s), u"05/06/2023"_s);
    EXPECT_EQ(concurso(u"cofecha"_s, u"R3"_s).toDate(), QDate(2023, 6, 5));
    // R3 leaves coef and sector blank and gets 1 for both, so neither is stored as zero or null.
    EXPECT_DOUBLE_EQ(concurso(u"coef"_s, u"R3"_s).toDouble(), 1.0);
    EXPECT_EQ(concurso(u"nsector"_s, u"R3"_s), u"1"_s);
    EXPECT_EQ(concurso(u"coenceste"_s, u"R4"_s), u"12-05-2024"_s);
    // A blank race date is allowed and stored as null; the race itself still goes in.
    EXPECT_TRUE(concurso(u"cofecha"_s, u"R5"_s).isNull());
}

TEST_F(ClubImportConcurso, LosCodigosCortosTomanSusColumnasSinCestas) {
    for (Juego j : {Juego::Cinco, Juego::Cuatro}) {
        SCOPED_TRACE(j == Juego::Cinco ? "cinco" : "cuatro");
        pal().execute(u"delete from concurso"_s);
        pal().execute(u"delete from palclub"_s);
        Fichero f;
        f.juego = j;
        f.concursos = {lineaC(j, {{u"codigo"_s, j == Juego::Cinco ? u"A1234"_s : u"A123"_s}})};
        const QString codigo = j == Juego::Cinco ? u"A1234"_s : u"A123"_s;
        // The blanks are as wide as the member and pigeon counts of the line and are stored as 0,
        // the same as in the six-character files.
        f.palclub = {lineaP(j, u"0034"_s, u"   "_s, u"    "_s, codigo)};
        // Baskets are asked for although these files have no such section, which must not make the
        // import fail.
        o.prescinto = true;
        grabar(f);
        EXPECT_EQ(concurso(u"conombre"_s, codigo), u"GRAN PREMIO"_s);
        EXPECT_EQ(concurso(u"coadujov"_s, codigo), u"J"_s);
        EXPECT_EQ(concurso(u"conasofe"_s, codigo), u"A"_s);
        EXPECT_EQ(concurso(u"cohuso"_s, codigo), u"30"_s);
        EXPECT_EQ(concurso(u"coatardecer"_s, codigo), u"21:45"_s);
        // These files have no column for coef or sector, and the race gets the same 1 for each
        // that a blank field gives in a six-character file.
        EXPECT_DOUBLE_EQ(concurso(u"coef"_s, codigo).toDouble(), 1.0);
        EXPECT_EQ(concurso(u"nsector"_s, codigo), u"1"_s);
        if (j == Juego::Cinco) {
            EXPECT_EQ(concurso(u"coprovincia"_s, codigo), u"SORIA"_s);
            EXPECT_EQ(concurso(u"coenceste"_s, codigo), u"11/05/2024"_s);
            EXPECT_EQ(concurso(u"mcampto"_s, codigo), u"V"_s);
        } else {
            // Of the three fields that the four-character line lacks, the province is stored as
            // empty text while the enceste and mcampto stay null. A query that looks for just one
            // of the two forms would overlook some of these races.
            EXPECT_EQ(concurso(u"coprovincia"_s, codigo), QString());
            EXPECT_TRUE(concurso(u"coenceste"_s, codigo).isNull());
            EXPECT_TRUE(concurso(u"mcampto"_s, codigo).isNull());
        }
        EXPECT_EQ(valor(u"select pcnsocio from palclub where pcccodigo = ?"_s, {codigo}).toInt(),
                  0);
        EXPECT_EQ(valor(u"select pcpaloma from palclub where pcccodigo = ?"_s, {codigo}).toInt(),
                  0);
    }
}

// The preview lists each column set's fields where that set places them:
// the ring, licence and club of a five- or four-character row are not the
// six-character row's columns.
TEST_F(ClubImportConcurso, LaVistaPreviaTomaLosCamposDeCadaJuego) {
    struct Caso {
        Juego juego;
        const char* nombre;
        QString hora, rosor, licreg, licnac, enceste;
    } casos[] = {
        {Juego::Actual, "actual", u"10:15:30"_s, u"R1"_s, u"12345"_s, u"N735"_s, u"11/05/2024"_s},
        {Juego::FilaAntigua, "antigua", u"10:15:30"_s, u"R1"_s, u"12345"_s, u"N735"_s,
         u"11/05/2024"_s},
        {Juego::Cinco, "cinco", u"10:15:30"_s, u"R1"_s, u"12345"_s, u"N735"_s, u"11/05/2024"_s},
        {Juego::Cuatro, "cuatro", u"10:15:30"_s, {}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Fichero f;
        f.juego = c.juego;
        // The ring ending in 999 is written first and has to come out second. Its licence, "12a",
        // is shown in capitals.
        f.filas = {lineaD(c.juego, {{u"anilla"_s, u"24-0000999"_s}, {u"socio"_s, u"12a"_s}}),
                   lineaD(c.juego)};
        ficherosprueba::escribir(ruta(), lineas(f));
        const clubimport::VistaConcurso v =
            clubimport::verConcurso(ruta(), QFileInfo(ruta()).fileName());
        ASSERT_TRUE(v.avisos.isEmpty()) << v.avisos.join(u'|').toStdString();
        ASSERT_EQ(v.filas.size(), 2);
        // In ring order.
        EXPECT_EQ(v.filas[1].columnas.value(1), u"12A"_s);
        const QStringList& x = v.filas[0].columnas;
        // The cells do not treat blanks alike: the ring is padded to twelve, the distance and the
        // first deviation keep their leading blanks, and the flight time loses them, from "
        // 180.25" to "180.25".
        EXPECT_EQ(x, (QStringList{u"24-0000735  "_s, u"735"_s, QString(), u"0034"_s, c.hora, u"1"_s,
                                  c.rosor, u"  -2"_s, u" 250123"_s, u"180.25"_s, u"1389.5833"_s,
                                  c.licreg, c.licnac, QString()}));
        ASSERT_TRUE(v.cabecera);
        EXPECT_EQ(v.cabecera->codigo, u"R1"_s);
        EXPECT_EQ(v.cabecera->nombre, u"GRAN PREMIO"_s);
        EXPECT_EQ(v.cabecera->fecha, u"12/05/2024"_s);
        EXPECT_EQ(v.cabecera->enceste, c.enceste);
        EXPECT_EQ(v.cabecera->ordenada, u"4612345.50"_s);
        EXPECT_EQ(v.cabecera->dias, u" 2"_s);
        EXPECT_EQ(v.cabecera->version, kVersion);
    }
}

// ---- Club conditions

TEST_F(ClubImportConcurso, UnaCondicionGuardadaNoCambiaYLaPrimeraGana) {
    // Its values differ from those lineaP writes, so overwriting it would show in the counts and
    // in the time.
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, pctice) values "
                  u"('R1', '0015', 7, 70, '02:00')"_s);
    Fichero f;
    // Club 0015 is stored already and stays as it was. Of the two lines for 0034 the first one
    // wins, with 12 members and not 9. Club 0040 has blank counts, which are stored as 0.
    f.palclub = {lineaP(Juego::Actual, u"0015"_s), lineaP(Juego::Actual, u"0034"_s),
                 lineaP(Juego::Actual, u"0034"_s, u"  9"_s),
                 lineaP(Juego::Actual, u"0040"_s, u"   "_s, u"    "_s)};
    grabar(f);
    const auto pc = [&](const char* campo, const char* club) {
        return valor(u"select "_s + QString::fromLatin1(campo) +
                         u" from palclub where pcccodigo = 'R1' and pcclub = ?"_s,
                     {QString::fromLatin1(club)});
    };
    EXPECT_EQ(cuenta(u"palclub"_s), 3);
    EXPECT_EQ(pc("pcnsocio", "0015").toInt(), 7);
    EXPECT_EQ(pc("pctice", "0015"), u"02:00"_s);
    EXPECT_EQ(pc("pcnsocio", "0034").toInt(), 12);
    EXPECT_EQ(pc("pcpaloma", "0034").toInt(), 80);
    EXPECT_EQ(pc("pcrema", "0034"), u"00:30"_s);
    EXPECT_EQ(pc("pcnsocio", "0040").toInt(), 0);
    EXPECT_EQ(pc("pcpaloma", "0040").toInt(), 0);
}

// ---- Pigeon rows

TEST_F(ClubImportConcurso, LasAnillasSeGuardanEnLaFormaDelPrograma) {
    // The ring is stored in its short form and the file spells it with zeros. Were the two not
    // taken as one ring, the race would end with an extra row.
    pal().execute(u"insert into coldeta (codigo, anilla, socio, grupon) values "
                  u"('R1', '07-58301', 'VIEJO', 'G')"_s);
    // The number loses its leading zeros but keeps at least one digit, so "07-0000000" becomes
    // "07-0". A slash, a blank, or a dash followed by a blank become a plain dash. Four digits
    // without a separator split in the middle, "2212" to "22-12". A ring with a country in front
    // stays as it is.
    struct Caso {
        QString leida, guardada;
    } casos[] = {
        {u"07-0058301"_s, u"07-58301"_s}, {u"07-0000000"_s, u"07-0"_s},
        {u"23/0045108"_s, u"23-45108"_s}, {u"07-58302"_s, u"07-58302"_s},
        {u"22 22"_s, u"22-22"_s},         {u"22- 17"_s, u"22-17"_s},
        {u"2212"_s, u"22-12"_s},          {u"DE-04-1234"_s, u"DE-04-1234"_s},
    };
    Fichero f;
    for (const Caso& c : casos)
        f.filas << lineaD(Juego::Actual, {{u"anilla"_s, c.leida}, {u"socio"_s, c.leida}});
    // The same ring again in the race, in the other spelling, and in another race.
    f.filas << lineaD(Juego::Actual, {{u"anilla"_s, u"07-58301"_s}, {u"socio"_s, u"ULTIMO"_s}})
            << lineaD(Juego::Actual, {{u"anilla"_s, u"07-0058301"_s},
                                      {u"codigo"_s, u"R2"_s},
                                      {u"socio"_s, u"OTRA"_s}});
    grabar(f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leida.toStdString());
        EXPECT_EQ(valor(u"select count(*) from coldeta where codigo = 'R1' and anilla = ?"_s,
                        {c.guardada})
                      .toInt(),
                  1);
    }
    // Eight rings in R1, one of them stored beforehand, and one in R2. The same ring in another
    // race is a row of its own.
    EXPECT_EQ(cuenta(u"coldeta"_s), 9);
    // For pigeons the last line wins, even over a stored row. Races and club conditions go the
    // other way: what is stored, or comes first, stays.
    EXPECT_EQ(fila(u"socio"_s, u"07-58301"_s), u"ULTIMO"_s);
    EXPECT_EQ(fila(u"grupon"_s, u"07-58301"_s), u"1"_s);
    EXPECT_EQ(fila(u"socio"_s, u"07-58301"_s, u"R2"_s), u"OTRA"_s);
}

// A ring the rule would cut is no other ring: the file is refused at its
// line and nothing of it is stored.
TEST_F(ClubImportConcurso, UnaAnillaQueNoSeLeeEnteraRechazaElFichero) {
    // Three ways a ring may fail: blanks on both sides of the dash, a letter inside the number,
    // and a second dash. Reading as far as possible would store another pigeon's ring.
    for (const QString& anilla : {u"22 - 27"_s, u"07-0A12345"_s, u"22-12-3"_s}) {
        SCOPED_TRACE(anilla.toStdString());
        Fichero f;
        // The first row is sound, so an empty table afterwards shows that the rows before the
        // refused one are not kept either.
        f.filas = {lineaD(Juego::Actual, {{u"anilla"_s, u"22-1"_s}}),
                   lineaD(Juego::Actual, {{u"anilla"_s, anilla}})};
        const ResultadoConcurso r = importar(f);
        EXPECT_TRUE(r.aviso.startsWith(u"No se ha importado nada del fichero "_s))
            << r.aviso.toStdString();
        // The ring is quoted exactly as the file has it, so that the user can find it there.
        EXPECT_TRUE(r.aviso.endsWith(u"campo anilla: la anilla \""_s + anilla +
                                     u"\" no se lee entera como a\u00f1o, separador y "
                                     u"n\u00famero"_s))
            << r.aviso.toStdString();
        EXPECT_EQ(cuenta(u"coldeta"_s), 0);
        EXPECT_EQ(cuenta(u"concurso"_s), 0);
    }
}

TEST_F(ClubImportConcurso, ElAvanceDeCadaSeccionCrecePasoAPasoHastaSuTotal) {
    Fichero f;
    f.palclub = {lineaP(Juego::Actual, u"0034"_s)};
    const int filas = 600; // more than two steps of the bar
    // The numbers start at 100000, which gives 600 different rings with no leading zeros; equal
    // rings would fall into one row and the count would not match.
    for (int i = 0; i < filas; ++i)
        f.filas << lineaD(Juego::Actual, {{u"anilla"_s, u"24-%1"_s.arg(100000 + i)}});
    ficherosprueba::escribir(ruta(), lineas(f));
    // Reports are collected by section name, because the import shows one bar after another with
    // the same callback. The order between sections is not kept here.
    std::map<QString, std::vector<std::pair<qint64, qint64>>> avance;
    const ResultadoConcurso r =
        ImportarConcurso::run(pal(), ruta(), o, [&](const QString& c, qint64 v, qint64 m) {
            avance[c].emplace_back(v, m);
        });
    ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
    EXPECT_EQ(cuenta(u"coldeta"_s), filas);
    const struct {
        QString concepto;
        qint64 total;
    } casos[] = {{u"Importando Concurso"_s, 1},
                 {u"Importando Pal/Club"_s, 1},
                 {u"Importando Datos"_s, filas}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.concepto.toStdString());
        const auto& pasos = avance[c.concepto];
        ASSERT_FALSE(pasos.empty());
        // Each section opens with a report of 0 and closes with exactly its total. In between the
        // value has to grow and the total must not change, so a bar never moves back or stands
        // still on a repeated report.
        EXPECT_EQ(pasos.front(), std::make_pair(qint64(0), c.total));
        EXPECT_EQ(pasos.back(), std::make_pair(c.total, c.total));
        for (size_t i = 1; i < pasos.size(); ++i) {
            EXPECT_GT(pasos[i].first, pasos[i - 1].first);
            EXPECT_EQ(pasos[i].second, c.total);
        }
    }
    EXPECT_GE(avance[u"Importando Datos"_s].size(), 3u);
}

TEST_F(ClubImportConcurso, UnaFilaActualTomaCadaColumna) {
    Fichero f;
    f.filas = {lineaD(Juego::Actual)};
    grabar(f);
    // The default line gives nearly every field its own value, so two swapped columns show up.
    // Numbers are expected as numbers, with "  -2" read as -2 and " 250123" as 250123; licloc has
    // no column in the file and is empty.
    const std::pair<const char*, QVariant> esperado[] = {
        {"socio", u"735"_s},      {"club", u"0034"_s},     {"comprobacion", u"10:15:30"_s},
        {"dia", u"1"_s},          {"nreloj", u"1"_s},      {"desviacion1", -2.0},
        {"desviacion2", 3.0},     {"distancia", 250123.0}, {"tireal", 180.25},
        {"velocidad", 1389.5833}, {"palenv", 5},           {"palreg", 4},
        {"macom", u"M"_s},        {"Norva", u"I"_s},       {"nasofe", u"A"_s},
        {"adujov", u"J"_s},       {"pais", u"ESP"_s},      {"ordenadas", 4600000.12},
        {"abcisas", 500000.0},    {"huso", u"29"_s},       {"rosor", u"R1"_s},
        {"licreg", u"12345"_s},   {"licnac", u"N735"_s},   {"licloc", QString()},
        {"mcampto", u"v"_s},      {"apertura", u"AR"_s},   {"lectura", u"L"_s},
        {"grupon", u"1"_s},       {"grupor", u"2"_s},      {"grupos", u"3"_s},
        {"cesta", u"4"_s},        {"carrera", u"B"_s},
    };
    for (const auto& [campo, v] : esperado) {
        const QVariant g = fila(QString::fromLatin1(campo), u"24-735"_s);
        // The expected value's type chooses the comparison. Comparing numbers as text would fail
        // on spelling alone, such as 5 against 5.0.
        if (v.typeId() == QMetaType::QString)
            EXPECT_EQ(g.toString(), v.toString()) << campo;
        else
            EXPECT_DOUBLE_EQ(g.toDouble(), v.toDouble()) << campo;
    }
    EXPECT_TRUE(fila(u"orsoc"_s, u"24-735"_s).isNull());
    // Outside Brezalia the designation is not the file's.
    EXPECT_TRUE(fila(u"desigc"_s, u"24-735"_s).isNull());
}

// A decimal point and a decimal comma are both read as 618.25, whatever the comma option says.
// Blanks differ by field: coordinates become 0, the huso becomes "30" and the distance stays null.
TEST_F(ClubImportConcurso, ComaBlancosYLlegadas) {
    struct Caso {
        const char* que;
        Campos campos;
        bool coma;
        const char* campo;
        QVariant esperado;
    } casos[] = {
        {"tiempo con coma", {{u"tireal"_s, u"  618.25"_s}}, true, "tireal", 618.25},
        {"velocidad con coma", {{u"velocidad"_s, u"1372.4831"_s}}, true, "velocidad", 1372.4831},
        {"tiempo sin coma", {{u"tireal"_s, u"  618.25"_s}}, false, "tireal", 618.25},
        {"tiempo ya con coma", {{u"tireal"_s, u"  618,25"_s}}, true, "tireal", 618.25},
        {"ordenada en blanco", {{u"ordenada"_s, u"          "_s}}, true, "ordenadas", 0.0},
        {"abcisa en blanco", {{u"abcisa"_s, u"          "_s}}, true, "abcisas", 0.0},
        {"huso en blanco", {{u"huso"_s, u"  "_s}}, false, "huso", u"30"_s},
        {"distancia en blanco", {{u"distancia"_s, u"       "_s}}, false, "distancia", QVariant()},
        {"sin llegada: hora", {{u"hora"_s, u"  :  :  "_s}}, false, "comprobacion", QString()},
        {"sin llegada: d\u00eda", {{u"hora"_s, u"00:00:00"_s}}, false, "dia", QString()},
        {"sin llegada: tiempo", {{u"hora"_s, u"        "_s}}, false, "tireal", 0.0},
        {"sin llegada: velocidad", {{u"hora"_s, u"  :  :  "_s}}, false, "velocidad", 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // The ring is the same in each case. Emptying the table makes each one a new row, so
        // nothing is left over from the case before.
        pal().execute(u"delete from coldeta"_s);
        o.coma = c.coma;
        Fichero f;
        f.filas = {lineaD(Juego::Actual, c.campos)};
        grabar(f);
        const QVariant g = fila(QString::fromLatin1(c.campo), u"24-735"_s);
        // In Qt 6 a QVariant that holds an empty QString is not null. An expected QVariant()
        // therefore asks for a null in the table, and an expected QString() is compared as text.
        if (c.esperado.isNull())
            EXPECT_TRUE(g.isNull());
        else if (c.esperado.typeId() == QMetaType::QString)
            EXPECT_EQ(g.toString(), c.esperado.toString());
        else
            EXPECT_DOUBLE_EQ(g.toDouble(), c.esperado.toDouble());
    }
}

// The club takes the arrivals by the one arrival rule, but stores every day
// its federation sent, also one past the race's two days, and a blank flight
// time or speed stays blank.
TEST_F(ClubImportConcurso, LasLlegadasSiguenLaReglaUnicaSinLimiteDeDias) {
    // An invalid QVariant, used in the table for a column that has to stay null.
    const QVariant nada;
    // Without a time there is no arrival: the day is cleared and the flight time and speed become
    // 0, even when the line gives them. With a time, blank values stay null and are not turned
    // into 0. A blank in front of the time is dropped, and day 3 is kept.
    const struct Caso {
        const char* que;
        Campos campos;
        QString hora, dia;
        QVariant tireal, velocidad;
    } casos[] = {
        {"tercer d\u00eda", {{u"dia"_s, u"3"_s}}, u"10:15:30"_s, u"3"_s, 180.25, 1389.5833},
        {"sin d\u00eda", {{u"dia"_s, u"  "_s}}, u"10:15:30"_s, QString(), 180.25, 1389.5833},
        {"sin tiempo ni velocidad",
         {{u"tireal"_s, u"        "_s}, {u"velocidad"_s, u"         "_s}},
         u"10:15:30"_s,
         u"1"_s,
         nada,
         nada},
        {"hora con blancos",
         {{u"hora"_s, u" 10:15:30"_s}},
         u"10:15:30"_s,
         u"1"_s,
         180.25,
         1389.5833},
        {"hora en blanco en el tercer d\u00eda",
         {{u"hora"_s, u"  :  :  "_s}, {u"dia"_s, u"3"_s}},
         QString(),
         QString(),
         0.0,
         0.0},
        {"sin hora", {{u"hora"_s, u"           "_s}}, QString(), QString(), 0.0, 0.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        pal().execute(u"delete from coldeta"_s);
        Fichero f;
        f.filas = {lineaD(Juego::Actual, c.campos)};
        grabar(f);
        EXPECT_EQ(fila(u"comprobacion"_s, u"24-735"_s).toString(), c.hora);
        EXPECT_EQ(fila(u"dia"_s, u"24-735"_s).toString(), c.dia);
        for (const auto& [campo, esperado] :
             {std::pair{u"tireal"_s, c.tireal}, std::pair{u"velocidad"_s, c.velocidad}}) {
            const QVariant g = fila(campo, u"24-735"_s);
            if (esperado.isNull())
                EXPECT_TRUE(g.isNull()) << campo.toStdString();
            else
                EXPECT_DOUBLE_EQ(g.toDouble(), esperado.toDouble()) << campo.toStdString();
        }
    }
}

// The letter A goes before the licence when the club type is exactly "Colombodromo", the option is
// on and the codes have six characters; a small c or a five-character file leaves the licence
// alone. The regional licence plays no part, whether it is blank, digits or "K1".
TEST_F(ClubImportConcurso, LetraDeLicenciaYDesignacion) {
    struct Caso {
        const char* que;
        QString tipo;
        bool letra;
        QString comunidad;
        Juego juego;
        Campos campos;
        QString socio;
        QVariant desigc;
    } casos[] = {
        {"licreg con cifra",
         u"Colombodromo"_s,
         true,
         u"Dalmia"_s,
         Juego::Actual,
         {{u"socio"_s, u"40718"_s}, {u"licreg"_s, u"12345"_s}},
         u"A40718"_s,
         u"D"_s},
        {"licreg en blanco",
         u"Colombodromo"_s,
         true,
         u"Dalmia"_s,
         Juego::Actual,
         {{u"socio"_s, u"40718"_s}, {u"licreg"_s, u"     "_s}},
         u"A40718"_s,
         u"D"_s},
        {"filas antiguas",
         u"Colombodromo"_s,
         true,
         u"Dalmia"_s,
         Juego::FilaAntigua,
         {{u"socio"_s, u"40718"_s}, {u"licreg"_s, u"K1"_s}},
         u"A40718"_s,
         u"D"_s},
        {"sin Check3",
         u"Colombodromo"_s,
         false,
         u"Dalmia"_s,
         Juego::Actual,
         {{u"socio"_s, u"40718"_s}},
         u"40718"_s,
         u"D"_s},
        {"club normal",
         u"Normal"_s,
         true,
         u"Dalmia"_s,
         Juego::Actual,
         {{u"socio"_s, u"40718"_s}},
         u"40718"_s,
         u"D"_s},
        {"c min\u00fascula",
         u"colombodromo"_s,
         true,
         u"Dalmia"_s,
         Juego::Actual,
         {{u"socio"_s, u"40718"_s}},
         u"40718"_s,
         u"D"_s},
        {"cinco caracteres",
         u"Colombodromo"_s,
         true,
         u"Brezalia"_s,
         Juego::Cinco,
         {{u"socio"_s, u"40718"_s}, {u"codigo"_s, u"R1"_s}},
         u"40718"_s,
         u"D"_s},
        {"Brezalia",
         u"Normal"_s,
         false,
         u"Brezalia"_s,
         Juego::Actual,
         {{u"desigc"_s, u"d"_s}},
         u"735"_s,
         u"D"_s},
        {"Brezalia sin designaci\u00f3n",
         u"Normal"_s,
         false,
         u"Brezalia"_s,
         Juego::FilaAntigua,
         {{u"desigc"_s, u" "_s}},
         u"735"_s,
         QString()},
        {"otra regi\u00f3n",
         u"Normal"_s,
         false,
         u"brezalia"_s,
         Juego::Actual,
         {{u"desigc"_s, u" "_s}},
         u"735"_s,
         u"D"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        pal().execute(u"delete from coldeta"_s);
        // The ring is stored beforehand with the desigc D. Outside Brezalia the import must leave
        // that value alone, and inside it a blank in the file has to clear it. "brezalia" with a
        // small b counts as another region.
        pal().execute(u"insert into coldeta (codigo, anilla, desigc) values "
                      u"('R1', '24-735', 'D')"_s);
        o.tipoClub = c.tipo;
        o.letra = c.letra;
        o.comunidad = c.comunidad;
        Fichero f;
        f.juego = c.juego;
        f.filas = {lineaD(c.juego, c.campos)};
        grabar(f);
        EXPECT_EQ(fila(u"socio"_s, u"24-735"_s), c.socio);
        EXPECT_EQ(fila(u"desigc"_s, u"24-735"_s), c.desigc);
        // The row was rewritten in place and not added a second time.
        EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    }
}

TEST_F(ClubImportConcurso, UnaFilaEditadaEscribeSoloLasColumnasDeSuJuego) {
    // Fills the columns of interest with values the default lines do not write, so after the
    // import each column shows whether it was overwritten, cleared or left. The race code is bound
    // for each case, because its length has to suit the column set.
    const QString guardada = u"insert into coldeta (codigo, anilla, socio, licreg, licnac, "
                             u"licloc, rosor, mcampto, apertura, lectura, orsoc, grupon, cesta, "
                             u"desigc, carrera, coeficiente) values (?, '24-735', 'X', 'LR', "
                             u"'LN', 'LL', 'RO', 'M', 'AP', 'Z', 9, 'G', 'C', 'D', 'K', 4.5)"_s;
    // despues names the columns whose outcome is worth checking for that set; the ones common to
    // all four are compared below.
    struct Caso {
        Juego juego;
        QString codigo;
        std::map<QString, QVariant> despues;
    } casos[] = {
        {Juego::Cuatro,
         u"A12"_s,
         {{u"licreg"_s, QString()},
          {u"licnac"_s, QString()},
          {u"licloc"_s, QString()},
          {u"rosor"_s, QString()},
          {u"mcampto"_s, QString()},
          {u"apertura"_s, u"AP"_s},
          {u"lectura"_s, u"Z"_s},
          {u"orsoc"_s, 9},
          {u"grupon"_s, u"G"_s},
          {u"cesta"_s, u"C"_s},
          {u"carrera"_s, u"K"_s}}},
        {Juego::Cinco,
         u"A1234"_s,
         {{u"licreg"_s, u"12345"_s},
          {u"licloc"_s, QString()},
          {u"rosor"_s, u"R1"_s},
          {u"apertura"_s, u"AR"_s},
          {u"orsoc"_s, QVariant()},
          {u"grupon"_s, u"G"_s},
          {u"cesta"_s, u"C"_s},
          {u"carrera"_s, u"K"_s}}},
        {Juego::FilaAntigua,
         u"R1"_s,
         {{u"grupon"_s, u"1"_s}, {u"cesta"_s, u"4"_s}, {u"carrera"_s, u"K"_s}}},
        {Juego::Actual, u"R1"_s, {{u"carrera"_s, u"B"_s}, {u"desigc"_s, u"D"_s}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString() + std::to_string(int(c.juego)));
        pal().execute(u"delete from coldeta"_s);
        pal().execute(guardada, {c.codigo});
        Fichero f;
        f.juego = c.juego;
        // The race line and the pigeon row need the same code as the stored row, or the import
        // would add a second row beside it.
        f.concursos = {lineaC(c.juego, {{u"codigo"_s, c.codigo}})};
        f.filas = {lineaD(c.juego, {{u"codigo"_s, c.codigo}})};
        grabar(f);
        EXPECT_EQ(cuenta(u"coldeta"_s), 1);
        EXPECT_EQ(fila(u"socio"_s, u"24-735"_s, c.codigo), u"735"_s);
        EXPECT_EQ(fila(u"comprobacion"_s, u"24-735"_s, c.codigo), u"10:15:30"_s);
        // No column set carries this one, so an import that replaced the row as a whole would lose
        // the 4.5.
        EXPECT_DOUBLE_EQ(fila(u"coeficiente"_s, u"24-735"_s, c.codigo).toDouble(), 4.5);
        for (const auto& [campo, v] : c.despues) {
            const QVariant g = fila(campo, u"24-735"_s, c.codigo);
            if (v.isNull())
                EXPECT_TRUE(g.isNull()) << campo.toStdString();
            else
                EXPECT_EQ(g.toString(), v.toString()) << campo.toStdString();
        }
    }
}

// ---- Baskets

TEST_F(ClubImportConcurso, LasCestasSeAnadenSoloConPrescinto) {
    pal().execute(u"insert into cesta (codigo, club, ncesta, p1) values "
                  u"('R1', '0034', '1', 'GUARDADO')"_s);
    // The first basket is stored already, the second comes twice, and the number 1 is used again
    // by another club. A basket is known by race, club and number together.
    Fichero f;
    f.cestas = {lineaT(u"0034"_s, u"1"_s, u"NUEVO"_s), lineaT(u"0034"_s, u"2"_s, u"S2"_s),
                lineaT(u"0034"_s, u"2"_s, u"OTRA VEZ"_s), lineaT(u"0015"_s, u"1"_s, u"S3"_s)};
    grabar(f);
    // Without the option the section is read over and the table keeps its single row. The import
    // still succeeds.
    EXPECT_EQ(cuenta(u"cesta"_s), 1);
    o.prescinto = true;
    grabar(f);
    const auto p1 = [&](const char* club, const char* n) {
        return valor(u"select p1 from cesta where codigo = 'R1' and club = ? and ncesta = ?"_s,
                     {QString::fromLatin1(club), QString::fromLatin1(n)});
    };
    // One stored and two added. The stored basket keeps its seal, and of the two lines for basket
    // 2 the first one wins.
    EXPECT_EQ(cuenta(u"cesta"_s), 3);
    EXPECT_EQ(p1("0034", "1"), u"GUARDADO"_s);
    EXPECT_EQ(p1("0034", "2"), u"S2"_s);
    EXPECT_EQ(p1("0015", "1"), u"S3"_s);
    EXPECT_EQ(valor(u"select p4 from cesta where club = '0015'"_s), u"P4"_s);

    // A basket caption alone before the end line.
    pal().execute(u"delete from cesta"_s);
    // A default file has the basket caption with no lines under it, which is accepted. The race is
    // the one stored by the imports above, so the count stays at 1.
    grabar(Fichero{});
    EXPECT_EQ(cuenta(u"cesta"_s), 0);
    EXPECT_EQ(cuenta(u"concurso"_s), 1);
}

// ---- What the file cannot hold

TEST_F(ClubImportConcurso, UnValorQueSuColumnaNoTomaRechazaElFichero) {
    struct Caso {
        const char* que;
        Fichero fichero;
        QString falta;
    };
    Fichero cesta;
    cesta.filas = {lineaD(Juego::Actual), lineaD(Juego::Actual, {{u"cesta"_s, u"123"_s}})};
    Fichero velocidad;
    // With a point for thousands and a comma for decimals the text is no readable number, and it
    // is refused rather than cut at the first separator.
    velocidad.filas = {lineaD(Juego::Actual, {{u"velocidad"_s, u"1.372,48"_s}})};
    Fichero fecha;
    fecha.concursos = {lineaC(Juego::Actual, {{u"fecha"_s, u"32/05/2024"_s}})};
    Fichero enceste;
    enceste.concursos = {lineaC(Juego::Actual, {{u"enceste"_s, u"31/02/2026"_s}})};
    Fichero encesteNueves;
    encesteNueves.concursos = {lineaC(Juego::Actual),
                               lineaC(Juego::Actual, {{u"enceste"_s, u"99/99/9999"_s}})};
    Fichero licencia;
    // Ten characters fill the field in the file and are fine by themselves. The A that the club
    // type puts in front makes eleven, one more than the licence can hold, so the check has to
    // come after the letter is added.
    licencia.filas = {lineaD(Juego::Actual, {{u"socio"_s, u"1234567890"_s}})};
    Fichero enBlanco;
    enBlanco.filas = {lineaD(Juego::Actual), QString(), lineaD(Juego::Actual)};
    Fichero otraSeccion;
    otraSeccion.filas = {lineaD(Juego::Actual), lineaP(Juego::Actual, u"0034"_s)};
    Caso casos[] = {
        {"cesta de tres", cesta, u"l\u00ednea 6, campo cesta"_s},
        {"velocidad que no se lee", velocidad, u"l\u00ednea 5, campo velocidad"_s},
        {"fecha que no es", fecha, u"l\u00ednea 2, campo cofecha"_s},
        {"enceste que no es", enceste,
         u"l\u00ednea 2, campo coenceste: \"31/02/2026\" no es una fecha"_s},
        {"enceste de nueves", encesteNueves, u"l\u00ednea 3, campo coenceste"_s},
        {"licencia con letra de once", licencia, u"l\u00ednea 5, campo socio"_s},
        {"l\u00ednea en blanco en *D", enBlanco, u"la l\u00ednea 6 est\u00e1 en blanco"_s},
        {"l\u00ednea de otra secci\u00f3n", otraSeccion, u"la l\u00ednea 6"_s},
    };
    // Needed by the case of the ten-character licence; without both settings no letter is added
    // and that file would be stored.
    o.tipoClub = u"Colombodromo"_s;
    o.letra = true;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const ResultadoConcurso r = importar(c.fichero);
        EXPECT_TRUE(r.aviso.contains(QDir::toNativeSeparators(ruta()))) << r.aviso.toStdString();
        // The notice has to lead the user to the place: it names the file, the line and, for a bad
        // value, the table's field.
        EXPECT_TRUE(r.aviso.contains(c.falta)) << r.aviso.toStdString();
        for (const char* t : {"concurso", "palclub", "coldeta", "cesta"})
            EXPECT_EQ(cuenta(QString::fromLatin1(t)), 0) << t;
    }
}

// A file without its end line cannot be told from a cut one: nothing of it
// is stored. Blank lines after the end line are no lines of the file.
TEST_F(ClubImportConcurso, SinLineaDeCierreNoSeGuardaNada) {
    struct Caso {
        Juego juego;
        bool cierre;
    } casos[] = {{Juego::Actual, false},
                 {Juego::Cinco, false},
                 {Juego::Cuatro, false},
                 {Juego::Cinco, true},
                 {Juego::Actual, true}};
    for (const Caso& c : casos) {
        pal().execute(u"delete from coldeta"_s);
        Fichero f;
        f.juego = c.juego;
        f.cierre = c.cierre;
        f.filas = {lineaD(c.juego, {{u"anilla"_s, u"24-1"_s}}), lineaD(c.juego)};
        // Without an end line the short-code files already stop at the last pigeon row. The
        // current layout still has its basket caption after it, and that is taken off below.
        QStringList l = lineas(f);
        // Without the "*T" section the file ends on the last pigeon row.
        if (c.juego == Juego::Actual && !c.cierre)
            l.removeLast();
        ASSERT_TRUE(c.cierre || l.last().startsWith(u" D"_s));
        // Two blank lines follow in each case, with and without an end line, so they can neither
        // be refused as blank lines nor stand in for the end.
        l << QString() << u"  "_s;
        const ResultadoConcurso r = importar(l);
        if (c.cierre) {
            ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
            EXPECT_EQ(fila(u"club"_s, u"24-735"_s), u"0034"_s);
            EXPECT_EQ(cuenta(u"coldeta"_s), 2);
        } else {
            // The notice gives the last line with text, so the two blank ones are taken off the
            // size: six lines and two blanks make 8, and the message says 6. arg works on the last
            // literal alone, before the joins, so the path is not searched for a place mark.
            const QString aviso = u"No se ha importado nada del fichero "_s +
                                  QDir::toNativeSeparators(ruta()) +
                                  u": el fichero termina en la l\u00ednea %1 sin la l\u00ednea "
                                  u"final"_s.arg(l.size() - 2);
            EXPECT_EQ(r.aviso.toStdString(), aviso.toStdString());
            EXPECT_EQ(cuenta(u"coldeta"_s), 0);
        }
    }
}

TEST_F(ClubImportConcurso, UnFalloAMitadDejaLasTablasComoEstaban) {
    pal().execute(u"insert into coldeta (codigo, anilla, socio) values ('R1', '24-735', 'X')"_s);
    // The trigger lets the race, the club and the first pigeon be written and stops the second
    // pigeon, so the failure falls in the middle of the import.
    testenv::otraCopia(pal().path(),
                       "create trigger fallo before insert on coldeta when new.anilla = '24-9' "
                       "begin select raise(abort, 'fila bloqueada'); end");
    Fichero f;
    f.palclub = {lineaP(Juego::Actual, u"0034"_s)};
    f.filas = {lineaD(Juego::Actual), lineaD(Juego::Actual, {{u"anilla"_s, u"24-9"_s}})};
    f.cestas = {lineaT(u"0034"_s, u"1"_s, u"S1"_s)};
    o.prescinto = true;
    ficherosprueba::escribir(ruta(), lineas(f));
    // A failure of the database comes out as an exception, unlike a fault in the file, which comes
    // back as a notice. The caller has to be ready for both.
    EXPECT_THROW(ImportarConcurso::run(pal(), ruta(), o), db::Error);
    EXPECT_EQ(cuenta(u"concurso"_s), 0);
    EXPECT_EQ(cuenta(u"palclub"_s), 0);
    EXPECT_EQ(cuenta(u"cesta"_s), 0);
    // The row of 24-735 had already been overwritten when the failure came. Finding the member X
    // again shows that changes are undone as well as additions.
    EXPECT_EQ(cuenta(u"coldeta"_s), 1);
    EXPECT_EQ(fila(u"socio"_s, u"24-735"_s), u"X"_s);
}

// ---- The flight plan

class ClubImportPlanVuelo : public ClubImportConcurso {
protected:
    // Writes a plan through the same path as the race files: a caption, race lines and an end
    // line, without club or pigeon sections. A test may pass another first line or leave out the
    // end.
    clubimport::ResultadoPlanVuelo plan(const QStringList& races, QString primera = {},
                                        bool cierre = true) {
        QStringList l{primera.isEmpty() ? u"*CCodigo-Nombre------------------------"_s : primera};
        l << races;
        if (cierre)
            l << u"*19/12/2026"_s;
        ficherosprueba::escribir(ruta(), l);
        return clubimport::ImportarPlanVuelo::run(pal(), ruta(), po);
    }
    // The code is set after the other fields, so it wins over a code inside them.
    QString carrera(const QString& codigo, Campos c = {}) {
        c[u"codigo"_s] = codigo;
        return lineaC(Juego::Actual, c);
    }
    clubimport::OpcionesPlanVuelo po{.coma = false, .confano = u"2024"_s};
};

TEST_F(ClubImportPlanVuelo, AnadeLasCarrerasQueFaltanYReescribeLasGuardadas) {
    const QStringList tres{carrera(u"R1"_s, {{u"coef"_s, u"1.5"_s}}), carrera(u"R2"_s),
                           carrera(u"R3"_s)};
    clubimport::ResultadoPlanVuelo r = plan(tres);
    ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
    // The count is of races added. The same plan a second time reports 0 although it rewrites all
    // three.
    EXPECT_EQ(r.texto(), u"3 Registros Grabados"_s);
    EXPECT_TRUE(concurso(u"nsector"_s).isNull()); // the plan carries no sector: unknown
    // Changes the name, the coef and the sector so that the second run shows which of them the
    // plan puts back. The first two come from the plan again, and R2 gets 1 for its blank coef.
    pal().execute(u"update concurso set conombre = 'CAMBIADO', coef = 7, nsector = '2'"_s);
    pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio) values ('R1', '0034', 5)"_s);
    pal().execute(u"insert into coldeta (codigo, anilla, socio) values ('R1', '24-1', 'X')"_s);
    pal().execute(
        u"insert into cesta (codigo, club, ncesta, p1) values ('R1', '0034', '1', 'S')"_s);
    r = plan(tres);
    EXPECT_EQ(r.texto(), u"0 Registros Grabados"_s);
    EXPECT_EQ(cuenta(u"concurso"_s), 3);
    EXPECT_EQ(concurso(u"conombre"_s), u"GRAN PREMIO"_s);
    EXPECT_DOUBLE_EQ(concurso(u"coef"_s).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(concurso(u"coef"_s, u"R2"_s).toDouble(), 1.0);
    EXPECT_EQ(concurso(u"nsector"_s), u"2"_s); // a rewritten race keeps its sector
    // The club conditions, pigeons and baskets of a rewritten race survive, so the race has to be
    // updated and not deleted and added again.
    EXPECT_EQ(valor(u"select pcnsocio from palclub"_s).toInt(), 5);
    EXPECT_EQ(valor(u"select socio from coldeta"_s), u"X"_s);
    EXPECT_EQ(valor(u"select p1 from cesta"_s), u"S"_s);
}

// The plan's race takes its sector from its race file, and nothing else of
// it; a sector known already stays.
TEST_F(ClubImportPlanVuelo, ElFicheroDelConcursoDaElSectorQueElPlanNoTrae) {
    ASSERT_TRUE(plan({carrera(u"R1"_s), carrera(u"R2"_s)}).aviso.isEmpty());
    pal().execute(u"update concurso set nsector = '2' where cocodigo = 'R2'"_s);
    Fichero f;
    // R1 has no sector yet and takes the 3. R2 has one already and keeps 2, although its line says
    // 4. The other name in the R1 line is ignored, as a race file does not change a stored race.
    f.concursos = {lineaC(Juego::Actual, {{u"nombre"_s, u"OTRO NOMBRE"_s}, {u"sector"_s, u"3"_s}}),
                   lineaC(Juego::Actual, {{u"codigo"_s, u"R2"_s}, {u"sector"_s, u"4"_s}})};
    grabar(f);
    EXPECT_EQ(concurso(u"nsector"_s), u"3"_s);
    EXPECT_EQ(concurso(u"conombre"_s), u"GRAN PREMIO"_s);
    EXPECT_EQ(concurso(u"nsector"_s, u"R2"_s), u"2"_s);
    // A later file of another sector leaves the one the first gave.
    f.concursos = {lineaC(Juego::Actual, {{u"sector"_s, u"5"_s}})};
    grabar(f);
    EXPECT_EQ(concurso(u"nsector"_s), u"3"_s);
    EXPECT_EQ(cuenta(u"concurso"_s), 2);
}

TEST_F(ClubImportPlanVuelo, CadaLineaDeCarrera) {
    pal().execute(u"insert into concurso (cocodigo, conombre) values ('R12', 'GUARDADA')"_s);
    po.coma = true;
    // " R12" is the stored race once its blank is dropped, so it is rewritten and not counted. N1
    // comes twice, counts once and keeps the second name. The blank code is passed over. N1, F1,
    // F2 and F3 make the 4 reported, and R12 brings the table to 5.
    const clubimport::ResultadoPlanVuelo r =
        plan({carrera(u" R12"_s, {{u"nombre"_s, u"REESCRITA"_s}}),
              carrera(u"N1"_s, {{u"nombre"_s, u"PRIMERA"_s}}),
              carrera(u"N1"_s, {{u"nombre"_s, u"SEGUNDA"_s}}),
              carrera(u"F1"_s, {{u"enceste"_s, u"          "_s},
                                {u"fecha"_s, u"05.06.2023"_s},
                                {u"ordenada"_s, u"4398761.25"_s}}),
              carrera(u"F2"_s, {{u"enceste"_s, u"12-05-2024"_s}}), carrera(u"      "_s),
              carrera(u"F3"_s)});
    ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
    EXPECT_EQ(r.texto(), u"4 Registros Grabados"_s);
    EXPECT_EQ(cuenta(u"concurso"_s), 5);
    EXPECT_EQ(concurso(u"conombre"_s, u"R12"_s), u"REESCRITA"_s);
    EXPECT_EQ(valor(u"select count(*) from concurso where cocodigo = ' R12'"_s).toInt(), 0);
    // In a plan the later line wins, since each line rewrites its race. In a race file the first
    // line would have won.
    EXPECT_EQ(concurso(u"conombre"_s, u"N1"_s), u"SEGUNDA"_s);
    EXPECT_EQ(concurso(u"cofecha"_s, u"F1"_s).toDate(), QDate(2023, 6, 5));
    EXPECT_EQ(concurso(u"coenceste"_s, u"F1"_s), u"05/06/2023"_s);
    EXPECT_DOUBLE_EQ(concurso(u"coordenada"_s, u"F1"_s).toDouble(), 4398761.25);
    EXPECT_EQ(concurso(u"coenceste"_s, u"F2"_s), u"12-05-2024"_s);
    EXPECT_EQ(concurso(u"coordenadl"_s, u"F2"_s).toInt(), 0);
    // The last race line, before the end line.
    EXPECT_EQ(concurso(u"conombre"_s, u"F3"_s), u"GRAN PREMIO"_s);
}

// Each plan is refused for a different reason, and the notice has to say which. The result still
// has its closing text, with a count of 0.
TEST_F(ClubImportPlanVuelo, UnPlanRechazadoDiceporQueYNoGrabaNada) {
    struct Caso {
        const char* que;
        QStringList lineas;
        QString primera;
        QString aviso;
    } casos[] = {
        {"otro a\u00f1o",
         {carrera(u"R1"_s, {{u"ano"_s, u"2023"_s}}), carrera(u"R2"_s)},
         {},
         u"El Concurso es de un a\u00f1o distinto: el fichero "_s +
             QDir::toNativeSeparators(ruta()) + u" es de 2023 y la temporada de 2024"_s},
        {"primera l\u00ednea *P",
         {carrera(u"R1"_s)},
         u"*PConcur"_s,
         u"ACONC001R1    0034.TIR no es un fichero de plan de vuelo"_s},
        {"l\u00ednea en blanco",
         {carrera(u"R1"_s), QString(), carrera(u"R2"_s)},
         {},
         u"la l\u00ednea 3 est\u00e1 en blanco"_s},
        {"coordenada que no se lee",
         {carrera(u"R1"_s, {{u"ordenada"_s, u"43987x1.25"_s}})},
         {},
         u"l\u00ednea 2, campo coordenada"_s},
        // Each race line is written as it is read: the ones before stay unstored.
        {"coordenada que no se lee tras otra carrera",
         {carrera(u"R1"_s), carrera(u"R2"_s, {{u"ordenada"_s, u"43987x1.25"_s}})},
         {},
         u"l\u00ednea 3, campo coordenada"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Each case starts from an empty table, as the case before it stored nothing.
        const clubimport::ResultadoPlanVuelo r = plan(c.lineas, c.primera);
        EXPECT_TRUE(r.aviso.contains(c.aviso)) << r.aviso.toStdString();
        EXPECT_EQ(r.texto(), u"0 Registros Grabados"_s);
        EXPECT_EQ(cuenta(u"concurso"_s), 0);
    }
}

// ---- The files the race export writes

class ImportarExportado : public ExportarTest {
protected:
    // Empties the four tables that an import fills, so that what a test finds afterwards can only
    // come from the file.
    void vaciar() {
        for (const char* t : {"concurso", "palclub", "coldeta", "cesta"})
            pal().execute(u"delete from "_s + QString::fromLatin1(t));
    }
    QVariant valor(const QString& sql) {
        db::Reader r = pal().read(sql);
        return r.next() ? r.value(0) : QVariant(u"<ninguna fila>"_s);
    }
    // The exported lines are already held in x and written out before the tables are emptied, so
    // clearing the source rows does not touch the file being tested.
    ResultadoConcurso importar(const exportar::Exportacion& x, const OpcionesConcurso& o) {
        const QString ruta = datos() + x.nombre;
        ficherosprueba::escribir(ruta, x.lineas);
        vaciar();
        return ImportarConcurso::run(pal(), ruta, o);
    }
    // The year and the version are taken from the export's own settings. With other values the
    // import would refuse the file before looking at its contents.
    OpcionesConcurso opciones() {
        OpcionesConcurso o;
        o.confano = e.confano;
        o.version = e.version;
        o.prescinto = true;
        return o;
    }
};

TEST_F(ImportarExportado, ElFicheroActualVuelveComoSeEscribio) {
    // With the comma option on, the numbers still have to come back as they were: 115.5, 1234.5678
    // and both coordinates.
    OpcionesConcurso o = opciones();
    o.coma = true;
    // The export writes the designation, the region takes it.
    e.comunidad = u"Brezalia"_s;
    o.comunidad = e.comunidad;
    const ResultadoConcurso r = importar(tir(), o);
    ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
    EXPECT_EQ(r.concursos, 1);
    const std::pair<const char*, QVariant> fila[] = {
        {"socio", u"A75"_s},      {"club", u"12"_s},     {"comprobacion", u"09:10:11"_s},
        {"dia", u"1"_s},          {"distancia", 250123}, {"tireal", 115.5},
        {"velocidad", 1234.5678}, {"rosor", u"RS1"_s},   {"grupon", u"7"_s},
        {"grupor", u"8"_s},       {"grupos", QString()}, {"cesta", u"4"_s},
        {"desigc", u"D"_s},       {"pais", u"E"_s},      {"licnac", u"N75"_s},
    };
    for (const auto& [campo, v] : fila) {
        const QVariant g = valor(u"select "_s + QString::fromLatin1(campo) +
                                 u" from coldeta where codigo = 'R1' and anilla = '24-1'"_s);
        // Texts are compared without the blanks at their ends, because the fields of the file are
        // fixed in width. What has to survive the trip is the value and not its padding.
        if (v.typeId() == QMetaType::QString)
            EXPECT_EQ(g.toString().trimmed(), v.toString()) << campo;
        else
            EXPECT_DOUBLE_EQ(g.toDouble(), v.toDouble()) << campo;
    }
    EXPECT_EQ(valor(u"select conombre from concurso where cocodigo = 'R1'"_s), u"VUELTA"_s);
    EXPECT_EQ(valor(u"select coprovincia from concurso"_s), u"SORIA"_s);
    EXPECT_EQ(valor(u"select nsector from concurso"_s), u"2"_s);
    EXPECT_EQ(valor(u"select coenceste from concurso"_s), u"05/06/2024"_s);
    EXPECT_EQ(valor(u"select cofecha from concurso"_s).toDate(), QDate(2024, 6, 5));
    EXPECT_DOUBLE_EQ(valor(u"select coordenada from concurso"_s).toDouble(), 4612345.5);
    EXPECT_DOUBLE_EQ(valor(u"select coabcisa from concurso"_s).toDouble(), 512345.25);
    EXPECT_EQ(valor(u"select pcpaloma from palclub where pcclub = '12'"_s).toInt(), 30);
    EXPECT_EQ(valor(u"select p1 from cesta where club = '12'"_s), u"S-1"_s);
}

// The options ask for baskets, but the short-code file has none to give. The three pigeons and the
// two clubs still arrive, and so do the province and the rosor, which the five-character set
// carries.
TEST_F(ImportarExportado, ElFicheroDeCodigosCortosVuelveSinCestas) {
    const ResultadoConcurso r = importar(corto(), opciones());
    ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
    EXPECT_EQ(r.datos, 3);
    EXPECT_EQ(valor(u"select count(*) from coldeta"_s).toInt(), 3);
    EXPECT_EQ(valor(u"select count(*) from cesta"_s).toInt(), 0);
    EXPECT_EQ(valor(u"select count(*) from palclub"_s).toInt(), 2);
    EXPECT_EQ(valor(u"select comprobacion from coldeta where anilla = '24-1'"_s), u"09:10:11"_s);
    EXPECT_DOUBLE_EQ(valor(u"select tireal from coldeta where anilla = '24-1'"_s).toDouble(),
                     115.5);
    EXPECT_EQ(valor(u"select rosor from coldeta where anilla = '24-1'"_s), u"RS1"_s);
    EXPECT_EQ(valor(u"select conombre from concurso"_s), u"VUELTA"_s);
    EXPECT_EQ(valor(u"select coprovincia from concurso"_s), u"SORIA"_s);
    EXPECT_EQ(valor(u"select cofecha from concurso"_s).toDate(), QDate(2024, 6, 5));
}

TEST_F(ImportarExportado, ElPlanDeVueloVuelveComoSeEscribio) {
    exportar::PeticionPlan pp;
    pp.relleno = {true, u"Todos"_s};
    pp.marcadas = {u"R1"_s};
    pp.zona = u"Todos"_s;
    pp.destino = datos();
    const exportar::Exportacion x = exportar::exportarPlanVuelo(pal(), e, pp);
    // The plan has to have found the marked race; otherwise the test would go on with a file that
    // proves nothing.
    ASSERT_FALSE(x.sinConcurso);
    const QString ruta = datos() + x.nombre;
    ficherosprueba::escribir(ruta, x.lineas);
    vaciar();
    clubimport::OpcionesPlanVuelo o{.coma = true, .confano = e.confano};
    const clubimport::ResultadoPlanVuelo r = clubimport::ImportarPlanVuelo::run(pal(), ruta, o);
    ASSERT_TRUE(r.aviso.isEmpty()) << r.aviso.toStdString();
    // The tables were emptied after the export, so the race counts as added and not as rewritten.
    EXPECT_EQ(r.texto(), u"1 Registros Grabados"_s);
    EXPECT_EQ(valor(u"select conombre from concurso where cocodigo = 'R1'"_s), u"VUELTA"_s);
    EXPECT_EQ(valor(u"select coprovincia from concurso"_s), u"SORIA"_s);
    EXPECT_EQ(valor(u"select coenceste from concurso"_s), u"05/06/2024"_s);
    EXPECT_EQ(valor(u"select cofecha from concurso"_s).toDate(), QDate(2024, 6, 5));
    EXPECT_DOUBLE_EQ(valor(u"select coordenada from concurso"_s).toDouble(), 4612345.5);
    EXPECT_EQ(valor(u"select cosuelta from concurso"_s), u"07:15"_s);
    EXPECT_EQ(valor(u"select conasofe from concurso"_s), u"N"_s);
    EXPECT_DOUBLE_EQ(valor(u"select coef from concurso"_s).toDouble(), 1.0);
}

// ---- Through "Grabar"

class GrabarConcurso : public testenv::ProgramTest {
protected:
    // The settings live in a small table of their own, opened as the configuration the window
    // reads. They agree with the year and version in the default lines. The folder unidades/A
    // under the program folder stands for drive A.
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().VersionPrograma = kVersion;
        state().SeparadorFecha = u"/"_s;
        auto& pal = state().dbPal;
        pal.execute(u"create table configimp (confcoma bit, confano text(4), letral text(1), "
                    u"comunidad text(20))"_s);
        pal.execute(u"insert into configimp values (0, '2024', 'S', 'Dalmia')"_s);
        state().rsConfig = pal.openRecordset(u"select * from configimp"_s);
        QDir().mkpath(programFolder() + u"/unidades/A"_s);
    }
    // The window works on state(), so it goes first, while the state is still there. The dialogs
    // are checked after that.
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    // Finds a control by its name inside the window. Line edits are the default type since most of
    // the checks read a text box.
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return testenv::findControl<T>(w_.get(), nombre);
    }
    // The file is written before the window is made, so the window can find it when it fills its
    // list. The handler of the double click is then called directly, and the pending events are
    // run so that the preview is done before a test looks at it.
    void elegir(const QString& nombre, const QStringList& lineas) {
        ficherosprueba::escribir(programFolder() + u"/unidades/A/"_s + nombre, lineas);
        w_ = std::make_unique<clubimport::IdatosTir>(state());
        w_->show();
        QCoreApplication::processEvents();
        auto* l = c<QListWidget>(u"List1"_s);
        l->setCurrentItem(l->findItems(nombre, Qt::MatchExactly).value(0));
        w_->List1_DblClick();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<clubimport::IdatosTir> w_;
};

// An editor that drops the rows' trailing blanks leaves the file whole: the
// rows are stored and counted after the closing words.
TEST_F(GrabarConcurso, LasFilasSinSusBlancosFinalesSeGrabanYSeCuentan) {
    const auto recortada = [](QString l) {
        while (l.endsWith(u' '))
            l.chop(1);
        return l;
    };
    Fichero f;
    f.palclub = {lineaP(Juego::Actual, u"0034"_s)};
    // The race letter is blank in both rows, so trimming takes at least that last column away.
    f.filas = {
        recortada(lineaD(Juego::Actual, {{u"carrera"_s, u" "_s}})),
        recortada(lineaD(Juego::Actual, {{u"anilla"_s, u"24-1"_s}, {u"carrera"_s, u" "_s}}))};
    // Makes sure the trimmed row really is shorter than its record; otherwise the test would pass
    // without trying a short line.
    ASSERT_LT(f.filas[0].size(),
              formatos::ficheroConcurso(formatos::JuegoColumnas::Actual).datos.recordLength());
    elegir(u"AConc0R1   0034.Tir"_s, lineas(f));
    dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
    c<QPushButton>(u"Command4"_s)->click();
    QCoreApplication::processEvents();
    // Short lines are accepted and stored, and the closing text tells how many there were.
    EXPECT_EQ(c(u"Text1"_s)->text(),
              u"Proceso Terminado; 2 l\u00edneas m\u00e1s cortas que su registro"_s);
    db::Reader r = state().dbPal.read(u"select count(*) from coldeta"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toInt(), 2);
}

TEST_F(GrabarConcurso, GrabarImportaElFicheroYTerminaConProcesoTerminado) {
    Fichero f;
    f.palclub = {lineaP(Juego::Actual, u"0034"_s)};
    f.filas = {lineaD(Juego::Actual), lineaD(Juego::Actual, {{u"anilla"_s, u"24-1"_s}})};
    elegir(u"AConc0R1   0034.Tir"_s, lineas(f));
    ASSERT_TRUE(c<QPushButton>(u"Command4"_s)->isEnabled());
    // The message has to be announced before the click, because the import asks for the disk while
    // the click is still being handled.
    dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
    c<QPushButton>(u"Command4"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_TRUE(c(u"Text1"_s)->isVisible());
    EXPECT_FALSE(c<QPushButton>(u"Command4"_s)->isEnabled());
    EXPECT_FALSE(c<QProgressBar>(u"ProgressBar1"_s)->isVisible());
    EXPECT_FALSE(c<QGroupBox>(u"Frame3"_s)->isVisible());
    // The boxes show one race, one club line and two pigeon rows. Text6 has the rows read and
    // Text9 the rows stored; the two agree here and part when a file is refused.
    EXPECT_EQ(c(u"Text4"_s)->text(), u"1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"1"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u"2"_s);
    EXPECT_EQ(c(u"Text9"_s)->text(), u"2"_s);
    EXPECT_EQ(c<QLabel>(u"Label8"_s)->text(), u"Importando Datos"_s);
    db::Reader r = state().dbPal.read(u"select count(*) from coldeta"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toInt(), 2);
}

TEST_F(GrabarConcurso, GrabarImportaElPlanDeVuelo) {
    QStringList l{u"*CCodigo-Nombre------------------------"_s};
    for (const char* codigo : {"R1", "R2"})
        l << lineaC(Juego::Actual, {{u"codigo"_s, QString::fromLatin1(codigo)}});
    l << u"*19/12/2026"_s;
    elegir(u"VCONCTodo24.Tir"_s, l);
    // No message about the disk is announced here, unlike in the race import.
    ASSERT_TRUE(c<QPushButton>(u"Command4"_s)->isEnabled());
    c<QPushButton>(u"Command4"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"2 Registros Grabados"_s);
    EXPECT_TRUE(c(u"Text1"_s)->isVisible());
    EXPECT_FALSE(c<QPushButton>(u"Command4"_s)->isEnabled());
    EXPECT_FALSE(c<QProgressBar>(u"ProgressBar1"_s)->isVisible());
    EXPECT_EQ(c<QLabel>(u"Label8"_s)->text(), u"Importando Concurso"_s);
}

TEST_F(GrabarConcurso, GrabarImportaPalclubTir) {
    // This stored condition has 5 members while the file says 7 for the same race and club, so
    // keeping it can be seen.
    state().dbPal.execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio) values "
                          u"('R9', '0034', 5)"_s);
    struct Caso {
        const char* que;
        QStringList lineas;
        QString aviso;                 // empty: stored
        std::map<QString, int> socios; // race and club: members
        QString cierre = {};           // what follows "Proceso Terminado"
    } casos[] = {
        {"cinco, U",
         {u"ConcUClub"_s, u"R1234003412   8001:0000:30"_s, u"R12340034 99  8001:0000:30"_s,
          u" R9  0034  7  8001:0000:30"_s, u"R12340015       01:00"_s},
         {},
         {{u"R1234|0034"_s, 12}, {u"R9|0034"_s, 5}, {u"R1234|0015"_s, 0}},
         u"; 1 l\u00ednea m\u00e1s corta que su registro"_s},
        {"cinco, u",
         {u"concuClub"_s, u"R77770034  3  30"_s},
         {},
         {{u"R7777|0034"_s, 3}},
         u"; 1 l\u00ednea m\u00e1s corta que su registro"_s},
        {"cuatro", {u"ConcXClub"_s, u"R1110034  4  4001:0000:30"_s}, {}, {{u"R111|0034"_s, 4}}},
        {"un n\u00famero que no se lee",
         {u"ConcUClub"_s, u"R55550034x12"_s},
         u"No se ha importado nada del fichero %1: l\u00ednea 2, campo pcnsocio: \"x12\" no es "
         u"un n\u00famero entero"_s,
         {{u"R5555|0034"_s, -1}}},
        {"s\u00f3lo la cabecera",
         {u"ConcUClub"_s},
         u"El Archivo de Importacion esta Vacio: %1"_s,
         {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        elegir(u"Palclub.Tir"_s, k.lineas);
        ASSERT_TRUE(c<QPushButton>(u"Command4"_s)->isEnabled());
        dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
        // A refused file brings a second message after the one about the disk; the messages are
        // announced in the order they appear.
        if (!k.aviso.isEmpty())
            dialogs()
                .expectMessage(k.aviso.arg(
                    QDir::toNativeSeparators(programFolder() + u"/unidades/A/Palclub.Tir"_s)))
                .title(u"Aviso"_s);
        c<QPushButton>(u"Command4"_s)->click();
        QCoreApplication::processEvents();
        if (k.aviso.isEmpty()) {
            EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s + k.cierre);
        }
        // The cases share one season and are not cleared between them, so each uses race codes of
        // its own.
        for (const auto& [clave, socios] : k.socios) {
            const QStringList p = clave.split(u'|');
            db::Reader r = state().dbPal.read(
                u"select pcnsocio from palclub where pcccodigo = ? and pcclub = ?"_s, {p[0], p[1]});
            if (socios < 0) {
                EXPECT_FALSE(r.next()) << clave.toStdString();
                continue;
            }
            ASSERT_TRUE(r.next()) << clave.toStdString();
            EXPECT_EQ(r.value(0).toInt(), socios) << clave.toStdString();
        }
    }
}

// A line of the club's "DatConc.Tir": each value at its five-character
// column, one place left in the four-character layout (the code at 1).
QString lineaDatConc(bool cinco, std::map<QString, QString> cambios = {}) {
    // The overrides go by the name of the column in the table. A value keeps the blanks it has
    // here, so its position inside the field can be tried as well, as with " 1200.25 ".
    const std::pair<const char*, std::pair<int, QString>> campos[] = {
        {"codigo", {1, u"R1234"_s}},
        {"socio", {6, u"00123"_s}},
        {"club", {11, u"0034"_s}},
        {"anilla", {15, u"05/0004711"_s}},
        {"comprobacion", {25, u"10:00:00"_s}},
        {"dia", {33, u" 1"_s}},
        {"distancia", {44, u"   1000"_s}},
        {"tireal", {51, u"   180.5"_s}},
        {"velocidad", {59, u" 1200.25 "_s}},
        {"nasofe", {76, u"N"_s}},
        {"pais", {78, u"ESP"_s}},
        {"ordenadas", {81, u"4398761.25"_s}},
        {"abcisas", {91, u"  600,00  "_s}},
        {"huso", {101, u"30"_s}},
        {"rosor", {103, u"  RX1     "_s}},
    };
    QString l(112, u' ');
    for (const auto& [nombre, sitio] : campos) {
        const QString n = QString::fromLatin1(nombre);
        const QString v = cambios.contains(n) ? cambios[n] : sitio.second;
        // In the four-character layout each field but the code moves one place left, so the member
        // goes from 6 to 5. The caller has to give a code of four characters, since the member's
        // field starts right after it.
        const int columna = sitio.first == 1 || cinco ? sitio.first : sitio.first - 1;
        l.replace(columna - 1, v.size(), v);
    }
    // The short layout ends after the huso at 100 and 101, so the rosor is cut off.
    return cinco ? l : l.left(101);
}

TEST_F(GrabarConcurso, GrabarImportaDatConcTir) {
    const QString ruta = QDir::toNativeSeparators(programFolder() + u"/unidades/A/DatConc.Tir"_s);
    // This ring is in the file as well, with a later time. It keeps its own time and its empty
    // flight data, as this import adds rows and does not rewrite them.
    state().dbPal.execute(u"insert into coldeta (codigo, socio, anilla, comprobacion) values "
                          u"('R1234', '9', '05-9', '09:00:00')"_s);
    // The rows are of races the season holds.
    for (const QString& codigo : {u"R1234"_s, u"R7777"_s, u"R777"_s})
        state().dbPal.execute(u"insert into concurso (cocodigo) values (?)"_s, {codigo});
    struct Caso {
        const char* que;
        QStringList lineas;
        bool coma;
        QString aviso; // after "Proceso Terminado"
        // ring: licence, rosor, arrival, flight time, ordinate
        std::map<QString, std::tuple<QString, QString, QString, double, double>> filas;
    } casos[] = {
        {"cinco, G",
         {u"CodiGxx"_s, lineaDatConc(true),
          lineaDatConc(true, {{u"anilla"_s, u"05-1004711"_s}, {u"socio"_s, u" A12 "_s}}),
          lineaDatConc(true, {{u"comprobacion"_s, u"11:00:00"_s}}),
          lineaDatConc(true, {{u"anilla"_s, u"05-0000009"_s}, {u"comprobacion"_s, u"12:00:00"_s}})},
         false,
         u"Estas l\u00edneas del fichero %1 tienen una licencia que no empieza por un "
         u"n\u00famero; se ha grabado como se lee:\nL\u00ednea 3: \"A12\""_s,
         {{u"05-4711"_s, {u"123"_s, u"RX1"_s, u"10:00:00"_s, 180.5, 4398761.25}},
          {u"05-1004711"_s, {u"A12"_s, u"RX1"_s, u"10:00:00"_s, 180.5, 4398761.25}},
          {u"05-9"_s, {u"9"_s, QString(), u"09:00:00"_s, 0.0, 0.0}}}},
        {"cinco, g, coma",
         {u"Codig"_s, lineaDatConc(true, {{u"codigo"_s, u"R7777"_s},
                                          {u"anilla"_s, u"06-0000042"_s},
                                          {u"tireal"_s, u"  180,75"_s}})},
         true,
         {},
         {{u"06-42"_s, {u"123"_s, u"RX1"_s, u"10:00:00"_s, 180.75, 4398761.25}}}},
        {"cuatro",
         {u"Codi"_s,
          lineaDatConc(false, {{u"codigo"_s, u"R777"_s}, {u"anilla"_s, u"06/0000043"_s}})},
         false,
         {},
         {{u"06-43"_s, {u"123"_s, QString(9, u' '), u"10:00:00"_s, 180.5, 4398761.25}}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        elegir(u"DatConc.Tir"_s, k.lineas);
        // Set after the file is chosen and before the click, as the import has to see the user's
        // choice at that moment.
        c<QCheckBox>(u"Check1"_s)->setChecked(k.coma);
        ASSERT_TRUE(c<QPushButton>(u"Command4"_s)->isEnabled());
        dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
        if (!k.aviso.isEmpty())
            dialogs().expectMessage(k.aviso.arg(ruta)).title(u"Aviso"_s);
        c<QPushButton>(u"Command4"_s)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
        for (const auto& [anilla, fila] : k.filas) {
            db::Reader r = state().dbPal.read(
                u"select socio, rosor, comprobacion, tireal, ordenadas from coldeta where "
                u"anilla = ?"_s,
                {anilla});
            ASSERT_TRUE(r.next()) << anilla.toStdString();
            const auto& [socio, rosor, llegada, tireal, ordenada] = fila;
            EXPECT_EQ(r.value(0).toString(), socio) << anilla.toStdString();
            EXPECT_EQ(r.value(1).toString(), rosor) << anilla.toStdString();
            EXPECT_EQ(r.value(2).toString(), llegada) << anilla.toStdString();
            EXPECT_EQ(r.value(3).toDouble(), tireal) << anilla.toStdString();
            EXPECT_EQ(r.value(4).toDouble(), ordenada) << anilla.toStdString();
            // A second row for the ring would mean that a repeated line had been added.
            EXPECT_FALSE(r.next()) << anilla.toStdString();
        }
    }
}

// Drive A holds files with the expected names but other contents, club 0034 and ring 07-1. The
// file chosen through the dialog has club 0099 and ring 07-2. Finding just those shows that with
// origin C: the path decides and not the name.
TEST_F(GrabarConcurso, ConCLasTablasUnicasLeenElFicheroDelDialogoSeaCualSeaSuNombre) {
    state().dbPal.execute(u"insert into concurso (cocodigo) values ('R1234')"_s);
    elegir(u"DatConc.Tir"_s, {u"CodiG"_s, lineaDatConc(true, {{u"anilla"_s, u"07-0000001"_s}})});
    ficherosprueba::escribir(programFolder() + u"/unidades/A/Palclub.Tir"_s,
                             {u"ConcUClub"_s, u"R12340034  7"_s});
    const QString otro = datos() + u"otro.txt"_s;
    state().RutaFichero = otro;
    clubimport::Peticion p;
    p.origen = u"C:"_s;
    ficherosprueba::escribir(otro, {u"ConcUClub"_s, u"R12340099  3"_s});
    w_->ImportarPalClub(p);
    // The same path now holds the other kind of file. Each of the two import functions reads the
    // path when it is called, so the file can be changed between the calls.
    ficherosprueba::escribir(otro,
                             {u"CodiG"_s, lineaDatConc(true, {{u"anilla"_s, u"07-0000002"_s}})});
    w_->ImportarDatConc(p);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"Proceso Terminado"_s);
    db::Reader r = state().dbPal.read(u"select pcclub from palclub"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"0099"_s);
    EXPECT_FALSE(r.next());
    db::Reader f = state().dbPal.read(u"select anilla from coldeta"_s);
    ASSERT_TRUE(f.next());
    EXPECT_EQ(f.text(0), u"07-2"_s);
    EXPECT_FALSE(f.next());
}

// A race file of the short codes on drive A whose pigeon rows are checked
// against the members: member 735's ring after a row the check passes over.
QString concursoViejo(const QString& programa) {
    // In the second row the licence 00735 fills 9 to 13, the club 0034 fills 14 to 17 and the ring
    // starts at 18. Both rows are padded to 218, the length filaComprobacion uses as well.
    const QString ruta = programa + u"/unidades/A/AConcViejo.Tir"_s;
    ficherosprueba::escribir(
        ruta, {u"*CCodigNombre"_s, lineaC(Juego::Cinco), u"*PConcuClubSocPaloTicesHrema"_s, u"*D"_s,
               u" D salta"_s.leftJustified(218),
               u" D      00735003424-0000001"_s.leftJustified(218), u"*12/05/2024"_s});
    return ruta;
}

TEST_F(GrabarConcurso, LaComprobacionDeSociosLlenaLaListaYNoOfreceGrabar) {
    state().dbPal.execute(u"insert into socios (slicencia, sclub, licnac) values ('735', "
                          u"'0034', 'N735')"_s);
    state().dbPal.execute(u"insert into coldeta (codigo, anilla) values ('R1', '24-0000001')"_s);
    // Choosing a file that can be saved first turns the button on. The check has to turn it off
    // again, or a click would save the earlier file while the list shows something else.
    elegir(u"DatConc.Tir"_s, {u"CodiG"_s, lineaDatConc(true)});
    ASSERT_TRUE(c<QPushButton>(u"Command4"_s)->isEnabled());
    const QString ruta = concursoViejo(programFolder());
    // The race code is given with blanks around it and still finds the stored row of R1, so it is
    // trimmed on the way.
    c(u"Text2"_s)->setText(u" R1 "_s);
    c(u"Text24"_s)->setText(u"No"_s);
    w_->ComprobarDatosSocios(ruta);
    QCoreApplication::processEvents();
    auto* l = c<ui::ListView>(u"ListView1"_s);
    ASSERT_EQ(l->rowCount(), 1);
    const QStringList f = l->rowTexts().value(0);
    // The licence is shown with its zeros as the file has it. The census answer was set to "No",
    // so that column is blank, and the ring is found in the race, which gives "Si".
    EXPECT_EQ(f.value(0), u"00735"_s);
    EXPECT_EQ(f.value(14), u" "_s);
    EXPECT_EQ(f.value(15), u"Si"_s);
    EXPECT_TRUE(l->hasFocus());
    EXPECT_FALSE(c<QPushButton>(u"Command4"_s)->isEnabled());
}

// A race file's rows have a list of their own: the check of its members
// that follows lists into the window's list again, on view.
TEST_F(GrabarConcurso, LaComprobacionDeSociosTrasVerUnConcursoSeVeEnLaLista) {
    state().dbPal.execute(u"insert into socios (slicencia, sclub, licnac) values ('735', "
                          u"'0034', 'N735')"_s);
    state().dbPal.execute(u"insert into coldeta (codigo, anilla) values ('R1', '24-0000001')"_s);
    Fichero carrera;
    carrera.concursos = {lineaC(Juego::Actual)};
    carrera.filas = {lineaD(Juego::Actual)};
    elegir(u"AConc0R1   0034.Tir"_s, lineas(carrera));
    auto* concurso = c<QTreeView>(u"ListaConcurso"_s);
    auto* l = c<ui::ListView>(u"ListView1"_s);
    // isHidden tells whether a widget was hidden itself, while isVisible also depends on its
    // parents. That suits two lists that take turns in the same place.
    ASSERT_FALSE(concurso->isHidden());
    ASSERT_TRUE(l->isHidden());
    const QString ruta = concursoViejo(programFolder());
    c(u"Text2"_s)->setText(u" R1 "_s);
    c(u"Text24"_s)->setText(u"No"_s);
    w_->ComprobarDatosSocios(ruta);
    EXPECT_FALSE(l->isHidden());
    EXPECT_TRUE(concurso->isHidden());
    // The check lists its one pigeon row, so the list on view has this result and not just the
    // space of the race's list.
    EXPECT_EQ(l->rowCount(), 1);
}

// At 1024x768 the race's rows show whole: rings, speeds and the other
// columns as wide as their values.
TEST_F(GrabarConcurso, LasFilasDelConcursoSeVenEnterasA1024) {
    Fichero carrera;
    carrera.concursos = {lineaC(Juego::Actual)};
    // The ring and the speed here are longer than the ones usual in these tests once shown, so
    // that narrow columns would cut them.
    carrera.filas = {
        lineaD(Juego::Actual, {{u"anilla"_s, u"22-1000735"_s}, {u"velocidad"_s, u"1507.7833"_s}})};
    elegir(u"AConc0R1   0034.Tir"_s, lineas(carrera));
    w_->resize(1024, 738);
    QCoreApplication::processEvents();
    auto* concurso = c<QTreeView>(u"ListaConcurso"_s);
    ASSERT_EQ(concurso->model()->rowCount(), 1);
    // Comparing the joined texts with an empty string makes a failure print the very values that
    // were cut.
    EXPECT_EQ(testenv::cutTexts(concurso).join(u" | "_s).toStdString(), "");
    // The picture is saved when the environment variable names a folder; a normal run writes
    // nothing.
    if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty())
        w_->grab().save(png + u"/IdatosTir-concurso.png"_s);
}

TEST_F(GrabarConcurso, UnFicheroDeOtraTemporadaSeAvisaYNoSeGraba) {
    Fichero f;
    f.concursos = {lineaC(Juego::Actual, {{u"ano"_s, u"2023"_s}})};
    f.filas = {lineaD(Juego::Actual)};
    elegir(u"AConc0R1   0034.Tir"_s, lineas(f));
    dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
    dialogs()
        .expectMessage(
            u"El Concurso es de un a\u00f1o distinto: el fichero "_s +
            QDir::toNativeSeparators(programFolder() + u"/unidades/A/AConc0R1   0034.Tir"_s) +
            u" es de 2023 y la temporada de 2024"_s)
        .title(u"Aviso"_s);
    c<QPushButton>(u"Command4"_s)->click();
    QCoreApplication::processEvents();
    // After a refusal the button stays on, unlike after a finished import.
    EXPECT_TRUE(c<QPushButton>(u"Command4"_s)->isEnabled());
    // One row was read and none stored, which is where the two boxes part.
    EXPECT_EQ(c(u"Text6"_s)->text(), u"1"_s);
    EXPECT_EQ(c(u"Text9"_s)->text(), u"0"_s);
    db::Reader r = state().dbPal.read(u"select count(*) from concurso"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.value(0).toInt(), 0);
}

} // namespace
