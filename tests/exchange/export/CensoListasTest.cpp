#include "exchange/export/CensoListas.h"

#include "tests/exchange/export/CensoFixture.h"

using namespace Qt::StringLiterals;
using namespace exportar;

namespace {

QStringList claves(const std::vector<FilaCenso>& filas) {
    QStringList r;
    for (const FilaCenso& f : filas)
        r << f.clave;
    return r;
}

// A member fill's request: the code, the clubs (zones) the season has, the
// seniority order and the flag it finds.
PeticionSocios pedir(const QString& codigo, qsizetype grupos, bool antiguedad = false,
                     const QString& altas = {}) {
    PeticionSocios p;
    p.codigo = codigo;
    p.grupos = grupos;
    p.antiguedad = antiguedad;
    p.altasCompletas = altas;
    return p;
}

QStringList columna(const std::vector<FilaCenso>& filas, int c) {
    QStringList r;
    for (const FilaCenso& f : filas)
        r << f.columnas.value(c);
    return r;
}

TEST(CensoModo, TheHubsChoiceGivesTheMode) {
    EXPECT_EQ(modoCenso(u"Exportar Censo"_s), ModoCenso::Palomas);
    EXPECT_EQ(modoCenso(u"Exportar Socios"_s), ModoCenso::Socios);
    EXPECT_EQ(modoCenso(u"Exportar Tanden"_s), ModoCenso::Tanden);
    EXPECT_EQ(anoTemporada(u"2024"_s), 24);
    const struct {
        const char16_t* anilla;
        int ano;
    } anos[] = {{u"23-517", 23}, {u"98-517", 98}, {u"AB-517", 0}, {u"5-1", 5}, {u"", 0}};
    for (const auto& a : anos)
        EXPECT_EQ(anoAnilla(QString::fromUtf16(a.anilla)), a.ano)
            << QString::fromUtf16(a.anilla).toStdString();
}

TEST_F(CensoTest, PigeonsAreListedByAgeClassAndRingWithTheirOwners) {
    socio(u"1"_s, u"0001"_s,
          {{u"snombre"_s, u"Ana Ruiz"_s},
           {u"standen"_s, u"si"_s},
           {u"snotanden"_s, u"Hnos Ruiz"_s},
           {u"liccon2"_s, u"2"_s}});
    socio(u"2"_s, u"0001"_s, {{u"snombre"_s, u"Eva Ruiz"_s}, {u"standen"_s, u"Si"_s}});
    paloma(u"24-517"_s, u"1"_s, u"0001"_s, {{u"psexo"_s, u"Hembra"_s}});
    paloma(u"23-517"_s, u"2"_s, u"0001"_s, {{u"psexo"_s, u"hembra"_s}});
    paloma(u"98-517"_s, u"9"_s, u"0001"_s);
    paloma(u"ab-1"_s, u"1"_s, u"0001"_s, {{u"psexo"_s, u""_s}});
    paloma(u"23-900"_s, u"1"_s, u"0002"_s);

    PeticionPalomas p{.codigo = u"0001"_s, .edad = Edad::Todas, .ano = 24, .marcar = true};
    std::vector<FilaCenso> f = filasPalomas(pal(), p);
    EXPECT_EQ(columna(f, 1), (QStringList{u"23-517"_s, u"24-517"_s, u"98-517"_s, u"AB-1"_s}));
    EXPECT_EQ(columna(f, 5), (QStringList{u"M"_s, u"H"_s, u"M"_s, u"M"_s}));
    EXPECT_TRUE(std::all_of(f.begin(), f.end(), [](const FilaCenso& x) { return x.marcada; }));
    // A tandem ("si" too) shows its tandem's name and its partner; one with
    // no tandem name its own; an owner not found nothing.
    EXPECT_EQ(f[1].columnas, (QStringList{u"E"_s, u"24-517"_s, u"HNOS RUIZ"_s, u"0001"_s, u""_s,
                                          u"H"_s, u""_s, u"Eva Ruiz"_s}));
    EXPECT_EQ(f[0].columnas.value(2), u"EVA RUIZ"_s);
    EXPECT_EQ(f[0].columnas.value(7), u" "_s);
    EXPECT_EQ(f[2].columnas.mid(2, 2), (QStringList{u""_s, u""_s}));
    EXPECT_EQ(f[2].columnas.value(7), u" "_s);

    p.edad = Edad::Adultas;
    EXPECT_EQ(columna(filasPalomas(pal(), p), 1), (QStringList{u"23-517"_s, u"AB-1"_s}));
    p.edad = Edad::Pichones;
    p.marcar = false;
    f = filasPalomas(pal(), p);
    EXPECT_EQ(columna(f, 1), QStringList{u"24-517"_s});
    EXPECT_FALSE(f[0].marcada);
    // "T" lists every pigeon whatever the age class.
    p.codigo = u"T"_s;
    p.edad = Edad::Adultas;
    EXPECT_EQ(filasPalomas(pal(), p).size(), 5u);
    // So does an empty code, as the code box's label says; the fill tells
    // each record read of all the selection.
    p.codigo = u"  "_s;
    QList<std::pair<qint64, qint64>> avance;
    f = filasPalomas(pal(), p, [&](qint64 leidos, qint64 total) {
        avance.append({leidos, total});
    });
    EXPECT_EQ(f.size(), 5u);
    EXPECT_EQ(avance, (QList<std::pair<qint64, qint64>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    // The federation's list: every club, the age class still applies.
    p.codigo = u"01"_s;
    f = filasPalomasFederacion(pal(), p);
    EXPECT_EQ(columna(f, 1), (QStringList{u"23-517"_s, u"23-900"_s, u"AB-1"_s}));
    EXPECT_TRUE(f[0].marcada);
    p.codigo = u"0003"_s;
    EXPECT_TRUE(filasPalomas(pal(), p).empty());
}

// The rows are read as the table holds them and laid in ring order: rings
// stored out of order, of one ring in two spellings (kept in the order they
// were stored), and of another age class left out wherever they lie.
TEST_F(CensoTest, PigeonsStoredInAnyOrderAreListedByRing) {
    socio(u"1"_s, u"0001"_s, {{u"snombre"_s, u"Ana Ruiz"_s}});
    const struct {
        const char16_t* anilla;
        const char16_t* chip;
    } guardadas[] = {{u"23-90", u"a"}, {u"ab-1", u"b"},  {u"24-5", u"c"}, {u"23-100", u"d"},
                     {u"AB-1 ", u"e"}, {u"23-09", u"f"}, {u"22-7", u"g"}, {u"Ab-1", u"h"}};
    for (const auto& g : guardadas)
        paloma(QString::fromUtf16(g.anilla), u"1"_s, u"0001"_s,
               {{u"chip"_s, QString::fromUtf16(g.chip)}});
    PeticionPalomas p{.codigo = u"T"_s, .edad = Edad::Todas, .ano = 24, .marcar = true};
    EXPECT_EQ(columna(filasPalomas(pal(), p), 4),
              (QStringList{u"g"_s, u"f"_s, u"d"_s, u"a"_s, u"c"_s, u"b"_s, u"e"_s, u"h"_s}));
    p.codigo = u"0001"_s;
    p.edad = Edad::Adultas;
    const std::vector<FilaCenso> f = filasPalomas(pal(), p);
    EXPECT_EQ(columna(f, 4), (QStringList{u"g"_s, u"f"_s, u"d"_s, u"a"_s, u"b"_s, u"e"_s, u"h"_s}));
    EXPECT_EQ(columna(f, 2), QStringList(7, u"ANA RUIZ"_s));
}

TEST_F(CensoTest, MembersComeByTheNumberOfTheirLicence) {
    socio(u"10"_s, u"0001"_s, {{u"snombre"_s, u"Ana"_s}, {u"grupon"_s, u"3"_s}});
    socio(u"9"_s, u"0001"_s, {{u"snombre"_s, u"Bea"_s}, {u"licreg"_s, u" r-9 "_s}});
    socio(u"A5"_s, u"0001"_s, {{u"snombre"_s, u"Carla"_s}});
    socio(u"7"_s, u"0002"_s, {{u"snombre"_s, u"Dora"_s}});
    PeticionSocios p = pedir(u"0001"_s, 2);
    p.marcar = true;
    ListaCenso l = filasSocios(pal(), p);
    EXPECT_EQ(claves(l.filas), (QStringList{u"A5"_s, u"9"_s, u"10"_s}));
    EXPECT_EQ(l.altasCompletas, u"S"_s);
    EXPECT_FALSE(l.vaciar);
    EXPECT_EQ(l.filas[1].columnas.value(1), u"R-9"_s);
    EXPECT_EQ(columna(l.filas, 10), (QStringList{u" "_s, u" "_s, u"3"_s}));
    EXPECT_EQ(l.filas[0].columnas.size(), 14);
    // "T": every member; in name order when "Todas" is not chosen.
    p.codigo = u"T"_s;
    EXPECT_EQ(claves(filasSocios(pal(), p).filas), (QStringList{u"A5"_s, u"7"_s, u"9"_s, u"10"_s}));
    p.porLicencia = false;
    EXPECT_EQ(claves(filasSocios(pal(), p).filas), (QStringList{u"10"_s, u"9"_s, u"A5"_s, u"7"_s}));
    // One club: every member, and the list is emptied even with none.
    p = pedir(u"0002"_s, 1);
    l = filasSocios(pal(), p);
    EXPECT_EQ(l.filas.size(), 4u);
    EXPECT_TRUE(l.vaciar);
    EXPECT_FALSE(l.filas[0].marcada);
    p = pedir(u"0009"_s, 2);
    EXPECT_TRUE(filasSocios(pal(), p).filas.empty());
}

TEST_F(CensoTest, TheSeniorityOrderIsTakenOnlyWhenEveryMemberHasARegistrationDate) {
    socio(u"1"_s, u"0001"_s, {{u"santiguedad"_s, u"01/02/2010"_s}, {u"zonas"_s, u"N"_s}});
    socio(u"2"_s, u"0001"_s, {{u"santiguedad"_s, u"15/06/2021"_s}, {u"zonas"_s, u"N"_s}});
    socio(u"3"_s, u"0002"_s, {{u"santiguedad"_s, u"03/03/2015"_s}, {u"zonas"_s, u"N"_s}});
    socio(u"4"_s, u"0002"_s, {{u"santiguedad"_s, u"01/01/2000"_s}, {u"zonas"_s, u"S"_s}});
    PeticionSocios p = pedir(u"0001"_s, 2, true, u"S"_s);
    EXPECT_EQ(claves(filasSocios(pal(), p).filas), (QStringList{u"2"_s, u"1"_s}));
    // A zone: by club and licence, or by seniority across its clubs.
    p = pedir(u"N"_s, 2);
    p.porZona = true;
    EXPECT_EQ(claves(filasSocios(pal(), p).filas), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    p.antiguedad = true;
    p.altasCompletas = u"S"_s;
    EXPECT_EQ(claves(filasSocios(pal(), p).filas), (QStringList{u"2"_s, u"3"_s, u"1"_s}));

    // A mask in santiguedad: the flag falls to "N", and with it refused the
    // same members come again in licence order.
    pal().execute(u"update socios set santiguedad = '__/__/____' where slicencia = '1'"_s);
    p = pedir(u"0001"_s, 2, true, u"S"_s);
    ListaCenso l = filasSocios(pal(), p);
    EXPECT_EQ(l.altasCompletas, u"N"_s);
    p.altasCompletas = l.altasCompletas;
    EXPECT_EQ(claves(filasSocios(pal(), p).filas), (QStringList{u"1"_s, u"2"_s}));
    p.altasCompletas.clear();
    EXPECT_EQ(claves(filasSocios(pal(), p).filas), (QStringList{u"1"_s, u"2"_s}));
}

TEST_F(CensoTest, TheFederationListHeadsEachClubsRunAndSkipsLettersInLicences) {
    socio(u"12B"_s, u"0002"_s);
    socio(u"5"_s, u"0001"_s, {{u"licnac"_s, u" n-5"_s}, {u"grupor"_s, u"2"_s}});
    socio(u"6"_s, u"0009"_s);
    const PeticionSocios p = pedir(u"01"_s, 2);
    const std::vector<FilaCenso> f = filasSociosFederacion(pal(), p);
    ASSERT_EQ(f.size(), 5u);
    EXPECT_EQ(claves(f), (QStringList{u"Socios del Club"_s, u"5"_s, u"Socios del Club"_s,
                                      u"Socios del Club"_s, u"6"_s}));
    EXPECT_EQ(f[0].columnas,
              (QStringList{u"Socios del Club"_s, u"Club"_s, u"01"_s, u"Los Arcos"_s, u""_s, u""_s,
                           u""_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u" "_s, u""_s}));
    EXPECT_FALSE(f[0].marcada);
    EXPECT_TRUE(f[1].marcada);
    EXPECT_EQ(f[1].columnas.value(1), u"N-5"_s);
    EXPECT_EQ(f[1].columnas.value(11), u" "_s);
    // 12B's club keeps its header; a club that does not exist shows blanks.
    EXPECT_EQ(f[2].columnas.value(3), u"El Pinar"_s);
    EXPECT_EQ(f[3].columnas.mid(2, 2), (QStringList{u" "_s, u" "_s}));
}

} // namespace

namespace {

// Every fill tells the records it reads against their total from the first:
// the members of the club or of every club, the national federation's
// members (header rows are no records) and pigeons.
TEST_F(CensoTest, EveryFillTellsItsRecordsFromTheFirstToTheirTotal) {
    socio(u"1"_s, u"0001"_s);
    socio(u"2"_s, u"0001"_s);
    socio(u"A3"_s, u"0002"_s);
    paloma(u"24-1"_s, u"1"_s, u"0001"_s);
    paloma(u"23-2"_s, u"2"_s, u"0002"_s);
    const PeticionPalomas palomas{.codigo = u"T"_s, .edad = Edad::Todas, .ano = 24};
    using Llenar = std::function<qsizetype(const AvanceLista&)>;
    const struct {
        const char* que;
        Llenar llenar;
        qint64 total;
    } casos[] = {
        {"socios del club",
         [&](const AvanceLista& a) {
             return qsizetype(filasSocios(pal(), pedir(u"0001"_s, 2), a).filas.size());
         },
         2},
        {"todos los socios",
         [&](const AvanceLista& a) {
             return qsizetype(filasSocios(pal(), pedir(u"T"_s, 2), a).filas.size());
         },
         3},
        {"socios de la federacion",
         [&](const AvanceLista& a) {
             return qsizetype(filasSociosFederacion(pal(), pedir(u"T"_s, 2), a).size());
         },
         3},
        {"palomas de la federacion",
         [&](const AvanceLista& a) {
             return qsizetype(filasPalomasFederacion(pal(), palomas, a).size());
         },
         2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QList<std::pair<qint64, qint64>> avance;
        const qsizetype filas = c.llenar([&](qint64 hechos, qint64 total) {
            avance.append({hechos, total});
        });
        QList<std::pair<qint64, qint64>> esperado;
        for (qint64 i = 1; i <= c.total; ++i)
            esperado.append({i, c.total});
        EXPECT_EQ(avance, esperado);
        // Nobody listening: the same rows.
        EXPECT_EQ(c.llenar({}), filas);
    }
}

} // namespace
