/*
 * Runs the preview, the basketing and the race header import of a pigeon race file against a small
 * season database and checks what they answer and what they store. The fixture keeps one set of
 * options that stands for the boxes of the screen; a test changes it, and a helper then writes the
 * race file to the path in those options and calls the import on it. An import answers with a
 * text: empty means it went through, otherwise it is the whole message of the refusal. The tests
 * then read the race, club and pigeon tables back as lines of text. Tables and options carry over
 * from one call to the next within a test, so the loops clear the tables they compare.
 */
#include <QString>

#include <ostream>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

#include "exchange/fedimport/ImportarEnceste.h"
#include "exchange/fedimport/VistaConcurso.h"

#include "platform/db/Database.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/Temporada.h"

#include <QDateTime>
#include <QDir>

using namespace Qt::StringLiterals;
using fedimport::OpcionesConcurso;
using namespace ficherosprueba;

namespace {

// A small season: a normal club 0034 and a one-loft venue 0012, members of
// each, and a licence that only another club has.
class ImportarEncesteTest : public testenv::ProgramTest {
protected:
    // The season is opened first, because the inserts after it go through the state's database.
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into club (ccodigo, ntipo) values ('0034', 'Normal')"_s);
        pal().execute(u"insert into club (ccodigo, ntipo) values ('0012', 'Colombodromo')"_s);
        // The members differ on purpose: 735 has zone C, 987 has zone 2 and 4711 has none; A00987
        // belongs to the venue. 77 belongs to 0099, a club that gets no row here.
        socio(u"735"_s, u"0034"_s, u"C"_s);
        socio(u"987"_s, u"0034"_s, u"2"_s);
        socio(u"4711"_s, u"0034"_s, QString());
        socio(u"A00987"_s, u"0012"_s, QString());
        socio(u"77"_s, u"0099"_s, QString());
        // These defaults make a plain import succeed. Several expected values below come straight
        // from them, such as the race code A12 and the race date of 12 May 2024.
        o.ruta = datos() + u"EConc000804T.TIR"_s;
        o.codigo = u"A12"_s;
        o.enceste = u"11/05/2024"_s;
        o.suelta = u"12/05/2024"_s;
        o.nasofe = u"A"_s;
        o.adujov = u"A"_s;
        o.hsuelta = u"07:15"_s;
        o.dias = u"1"_s;
        o.comunidad = u"Zir"_s;
        o.temporada = u"24"_s;
    }
    db::Database& pal() { return state().dbPal; }
    // An empty zone is stored as NULL, not as empty text, which the preview's zone column relies
    // on. The regional licence is the licence with an R before it, so 735 gives R735, and the
    // national one is left NULL.
    void socio(const QString& licencia, const QString& club, const QString& zona) {
        pal().execute(u"insert into socios (slicencia, sclub, zonas, licreg, licnac) "
                      u"values (?, ?, ?, ?, ?)"_s,
                      db::Params{licencia, club, zona.isEmpty() ? QVariant() : QVariant(zona),
                                 QString(u"R"_s + licencia), QVariant()});
    }
    // Sets the layout option from the same object that shapes the file, so the two cannot
    // disagree. The file is overwritten on each call.
    QString escribe(const FicheroCarrera& f) {
        escribir(o.ruta, lineasFichero(f));
        o.filasNuevas = f.nuevas;
        return o.ruta;
    }
    // Gives back the import's message, so a comparison with QString() means success.
    QString enceste(const FicheroCarrera& f) {
        escribe(f);
        return fedimport::importarEnceste(pal(), o);
    }
    QString cabecera(const FicheroCarrera& f) {
        escribe(f);
        return fedimport::importarCabecera(pal(), o);
    }
    // Copies the code, the zone option and the rest from the import's options, so that preview and
    // import look for the same race. The row layout is not handed over; the preview has to tell it
    // from the file.
    fedimport::VistaConcurso ver(const FicheroCarrera& f, bool censo = false) {
        escribe(f);
        fedimport::OpcionesVista v;
        v.ruta = o.ruta;
        v.codigo = o.codigo;
        v.nasofe = o.nasofe;
        v.controlCenso = censo;
        v.segunZona = o.segunZona;
        v.instalacion = o.instalacion;
        return fedimport::verFicheroConcurso(pal(), v);
    }
    // A row that is too short gives an empty text here instead of stopping the test, so a missing
    // column shows up as "" in the failed comparison.
    QStringList columna(const fedimport::VistaConcurso& v, int c) {
        QStringList r;
        for (const auto& f : v.filas)
            r << f.columnas.value(c);
        return r;
    }
    // The first row of a query, read by the names of its columns.
    db::Reader fila(const QString& select) {
        // ASSERT cannot be used in a function that returns a value, so an empty result is recorded
        // as a failure and the test runs on. The reader comes back already standing on its first
        // row.
        db::Reader r = pal().read(select);
        EXPECT_TRUE(r.next()) << select.toStdString();
        return r;
    }
    // Gives one text for each row with the fields joined by bars. An empty field leaves nothing
    // beside its bar, as in "24-2|735|R735|".
    QStringList lista(const QString& select) {
        QStringList r;
        db::Reader rd = pal().read(select);
        while (rd.next()) {
            QStringList v;
            for (int i = 0; i < rd.fieldCount(); ++i)
                v << db::textOf(rd.value(i));
            r << v.join(u'|');
        }
        return r;
    }
    // The three tables the basketing writes, row by row.
    QStringList volcado() {
        // Rows come in the order they were inserted, so two dumps are equal only if nothing was
        // added, changed or put elsewhere. Three empty tables give an empty list, which the tests
        // of refusals compare with.
        QStringList r;
        for (const QString& t : {u"concurso"_s, u"palclub"_s, u"coldeta"_s})
            r << lista(u"select * from "_s + t + u" order by rowid"_s);
        return r;
    }
    // The start of a refusal's message; the reason follows it. The path is shown with the
    // platform's own separators, so it is converted here too.
    QString nada() const {
        return u"No se ha importado nada del fichero "_s + QDir::toNativeSeparators(o.ruta) +
               u": "_s;
    }
    // GoogleTest builds a new fixture for each test, so changes to these options last to the end
    // of a test but do not reach the next one.
    OpcionesConcurso o;
};

// ---- The preview

TEST_F(ImportarEncesteTest, ThePreviewSaysTheLongestRunOfOneLicence) {
    // Turns pairs of licence and count into rows. The ring number runs on across the pairs, so 12
    // rows of 735 and 3 of 987 get the rings 24-1 to 24-15 and no ring is repeated.
    const auto filas = [](std::initializer_list<std::pair<QString, int>> rachas) {
        QStringList r;
        int n = 0;
        for (const auto& [licencia, cuantas] : rachas) {
            for (int i = 0; i < cuantas; ++i)
                r << lineaD({.licencia = licencia, .anilla = u"24-"_s + QString::number(++n)});
        }
        return r;
    };
    // The maximum is the longest unbroken run, not the total of a licence. In the second case 735
    // has 7 + 5 = 12 rows, but the row of 987 parts them and the answer is 7.
    const struct {
        QStringList filas;
        qint64 maximo;
    } casos[] = {
        {filas({{u"735"_s, 12}, {u"987"_s, 3}}), 12},
        {filas({{u"735"_s, 7}, {u"987"_s, 1}, {u"735"_s, 5}}), 7},
        {{}, 0},
    };
    for (const auto& k : casos) {
        const auto v = ver({.filas = k.filas});
        EXPECT_FALSE(v.error);
        EXPECT_EQ(v.maximo, k.maximo);
        EXPECT_EQ(v.filas.size(), k.filas.size());
    }
    EXPECT_EQ(fedimport::textoMaximo(0), u"Palomas maximas por Socio  0  Palomas "_s);
}

TEST_F(ImportarEncesteTest, ThePreviewTellsArrivalsByTheArrivalRuleInBothLayouts) {
    // A day alone makes a row an arrival, even with no time. A time of zeros or of bare colons
    // does not count when the day is blank.
    const struct {
        QString hora, dia;
        bool llegadas;
    } casos[] = {
        {{}, {}, false},
        {u"09:10:11"_s, u"1"_s, true},
        {u"00:00:00"_s, {}, false},
        {u"  :  :  "_s, {}, false},
        {{}, u"1"_s, true},
    };
    for (bool nuevas : {true, false}) {
        for (const auto& k : casos) {
            SCOPED_TRACE(QString(k.hora + u'/' + k.dia).toStdString());
            // The first row is never timed, so the answer must come from the second: one arrival
            // among the rows is enough.
            const auto v =
                ver({.filas = {lineaD({}), lineaD({.hora = k.hora, .dia = k.dia}, nuevas)},
                     .nuevas = nuevas});
            EXPECT_EQ(v.llegadas, k.llegadas);
            EXPECT_EQ(v.marca, nuevas ? u"Comprobacio"_s : u"Comproba"_s);
        }
    }
    // The older rows' time, day and distance at their own columns.
    const auto v =
        ver({.filas = {lineaD({.hora = u"09:10:11"_s, .dia = u"2"_s}, false)}, .nuevas = false});
    // Stops the test here if the row is missing, since the next line indexes it.
    ASSERT_EQ(v.filas.size(), 1);
    // Columns 4 to 9 are compared as the file gives them: the ring keeps its zeros and the numbers
    // keep their leading blanks.
    EXPECT_EQ(v.filas[0].columnas.mid(4, 6), (QStringList{u"22-0000735"_s, u"09:10:11"_s, u"2"_s,
                                                          u"R1"_s, u"  -2"_s, u"   1000"_s}));
}

TEST_F(ImportarEncesteTest, ThePreviewChecksEachRowAgainstTheSeason) {
    // The pigeon is given its owner as well as its ring, because the preview's census check looks
    // at both.
    pal().execute(u"insert into paloma (panilla, psocio) values ('22-0000735', '735')"_s);
    // One timed row of each case.
    FicheroCarrera f{.filas = {lineaD({}), lineaD({.licencia = u"77"_s}),
                               lineaD({.licencia = u"A-00987"_s}),
                               lineaD({.licencia = u"0004711"_s, .anilla = u"22-0000736"_s}),
                               lineaD({.licencia = u"A00987"_s, .club = u"0012"_s}),
                               lineaD({.licencia = u"555"_s, .club = u"0777"_s})}};
    auto v = ver(f, true);
    ASSERT_EQ(v.filas.size(), 6);
    // The preview shows each licence as written, even where the member is found under another
    // form.
    EXPECT_EQ(columna(v, 0),
              (QStringList{u"735"_s, u"77"_s, u"A-00987"_s, u"0004711"_s, u"A00987"_s, u"555"_s}));
    EXPECT_EQ(v.filas[0].clave, u"735"_s);
    // Shows which member was found: A-00987 leads to 987 and 0004711 to 4711, while A00987 at the
    // venue is found as written. 77 and 555 find no member for their clubs and stay blank.
    EXPECT_EQ(columna(v, 1),
              (QStringList{u"R735"_s, u" "_s, u"R987"_s, u"R4711"_s, u"RA00987"_s, u" "_s}));
    // Five of the six rows carry the ring 22-0000735, yet only the one of its owner 735 gets Si.
    EXPECT_EQ(columna(v, 14), (QStringList{u"Si"_s, u"No"_s, u"No"_s, u"No"_s, u"No"_s, u"No"_s}));
    // Nothing has been basketed yet, so no row is found among the stored pigeons.
    EXPECT_EQ(columna(v, 15), QStringList(6, u"No"_s));
    // The star marks a licence that exists but in another club: 77 is entered for 0034 and belongs
    // to 0099. 555 exists nowhere, so it gets no star, though both get No in column 17.
    EXPECT_EQ(columna(v, 16), (QStringList{u" "_s, u"*"_s, u" "_s, u" "_s, u" "_s, u" "_s}));
    EXPECT_EQ(columna(v, 17), (QStringList{u" "_s, u"No"_s, u" "_s, u" "_s, u" "_s, u"No"_s}));
    EXPECT_EQ(columna(v, 18), (QStringList(6, u" "_s)));
    // The member's zone in the newer rows; Null shows a blank, no member nothing.
    EXPECT_EQ(columna(v, 19), (QStringList{u"C"_s, u""_s, u"2"_s, u" "_s, u" "_s, u""_s}));
    // Without the census option the column stays blank, which is not the same as No.
    v = ver(f, false);
    EXPECT_EQ(columna(v, 14), QStringList(6, u" "_s));
}

// A lettered licence the season holds as written is its member's, in the
// preview as in the import; the list after the import finds its row.
TEST_F(ImportarEncesteTest, ThePreviewFindsTheMemberTheImportStoresUnder) {
    // A-00987 is reduced to 987 elsewhere, but here the season holds the written form itself, and
    // that one must win over a reduction to 12.
    socio(u"B-12"_s, u"0034"_s, u"2"_s);
    const FicheroCarrera f{.filas = {lineaD({.licencia = u"B-12"_s})}};
    ASSERT_EQ(enceste(f), QString());
    EXPECT_EQ(lista(u"select socio from coldeta"_s), QStringList{u"B-12"_s});
    const auto v = ver(f);
    EXPECT_EQ(columna(v, 1), QStringList{u"RB-12"_s});
    EXPECT_EQ(columna(v, 15), QStringList{u"Si"_s});
    EXPECT_EQ(columna(v, 17), QStringList{u" "_s});
}

TEST_F(ImportarEncesteTest, ThePreviewRefusesWhatIsNoRaceFile) {
    const QString fichero = QDir::toNativeSeparators(o.ruta);
    const QString nada = u"No se ha importado nada del fichero "_s + fichero + u": "_s;
    struct Caso {
        QStringList lineas;
        QString error;
    };
    const Caso casos[] = {
        {{}, u"El fichero "_s + fichero + u" est\u00e1 vac\u00edo"_s},
        {{u"*CCodigo"_s, lineaC({}), u"*PConcur"_s},
         nada + u"el fichero termina en la l\u00ednea 3 sin la l\u00ednea final"_s},
        {{u"Licen-----Nombre"_s, u"0000000735PEREZ"_s},
         u"El fichero "_s + fichero + u" no es un fichero de concursos"_s},
    };
    for (const Caso& c : casos) {
        // Written directly and not through escribe, which would build a well formed race file.
        escribir(o.ruta, c.lineas);
        fedimport::OpcionesVista v;
        v.ruta = o.ruta;
        const auto r = fedimport::verFicheroConcurso(pal(), v);
        // The error is dereferenced next, so the test must stop here if there is none.
        ASSERT_TRUE(r.error);
        EXPECT_EQ(r.error->mensaje, c.error);
        EXPECT_TRUE(r.filas.isEmpty());
    }
}

// ---- The basketing

TEST_F(ImportarEncesteTest, ABasketingAddsTheRaceItsClubsAndItsPigeonsOnce) {
    for (bool nuevas : {true, false}) {
        SCOPED_TRACE(nuevas);
        pal().execute(u"delete from concurso"_s);
        pal().execute(u"delete from palclub"_s);
        pal().execute(u"delete from coldeta"_s);
        // The row of 999 has no member and is left out without refusing the file: five rows go in
        // and four are stored. The first row enters 735 at the venue 0012 although its member
        // belongs to 0034, which tells the two layouts apart below.
        const FicheroCarrera f{
            .palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s), lineaP(u"0012"_s, {}, {})},
            .filas = {lineaD({.club = u"0012"_s}, nuevas),
                      lineaD({.licencia = u"A-00987"_s, .anilla = u"10-0004711"_s}, nuevas),
                      lineaD({.licencia = u"0004711"_s, .anilla = u"23-1"_s}, nuevas),
                      lineaD({.licencia = u"A00987"_s, .club = u"0012"_s, .anilla = u"24-9"_s},
                             nuevas),
                      lineaD({.licencia = u"999"_s, .anilla = u"24-8"_s}, nuevas)},
            .nuevas = nuevas};
        ASSERT_EQ(enceste(f), QString());
        const db::Reader c = fila(u"select * from concurso"_s);
        EXPECT_EQ(c.value(u"cocodigo"_s).toString(), u"A12"_s);
        EXPECT_EQ(c.value(u"conombre"_s).toString(), u"GRAN PREMIO"_s);
        EXPECT_EQ(c.value(u"cofecha"_s).toDateTime().date(), QDate(2024, 5, 12));
        EXPECT_EQ(c.value(u"coenceste"_s).toString(), u"11/05/2024"_s);
        // The basketing does not take the 07:15 of the box nor the coordinates of the race line;
        // it leaves an empty time mask and zero. The header import is what fills them.
        EXPECT_EQ(c.value(u"cosuelta"_s).toString(), u"__:__"_s);
        EXPECT_EQ(c.value(u"coordenada"_s).toDouble(), 0);
        EXPECT_EQ(c.value(u"cohuso"_s).toString(), u"30"_s);
        EXPECT_EQ(c.value(u"codias"_s).toInt(), 1);
        EXPECT_EQ(c.value(u"cociento"_s).toInt(), 25);
        EXPECT_EQ(c.value(u"conasofe"_s).toString(), u"A"_s);
        EXPECT_EQ(c.value(u"coef"_s).toDouble(), 2);
        EXPECT_EQ(c.value(u"nsector"_s).toString(), u"3"_s);
        // Blank counts on a club line are stored as 0, not refused.
        EXPECT_EQ(lista(u"select pcccodigo, pcclub, pcnsocio, pcpaloma, pctice from palclub "
                        u"order by rowid"_s),
                  (QStringList{u"A12|0034|1|2|01:00"_s, u"A12|0012|0|0|01:00"_s}));
        // The older rows take the member's club; every ring its normal form.
        const QString club = nuevas ? u"0012"_s : u"0034"_s;
        EXPECT_EQ(lista(u"select socio, club, anilla from coldeta order by rowid"_s),
                  (QStringList{u"735|"_s + club + u"|22-735"_s, u"987|0034|10-4711"_s,
                               u"4711|0034|23-1"_s, u"A00987|0012|24-9"_s}));
        const db::Reader d = fila(u"select * from coldeta where socio = '735'"_s);
        // A basketed pigeon has not arrived, so its time, day, distance and real time start empty
        // or at zero, while counts, chip and deviation come from the row.
        EXPECT_EQ(d.value(u"comprobacion"_s).toString(), QString());
        EXPECT_EQ(d.value(u"dia"_s).toString(), QString());
        EXPECT_EQ(d.value(u"distancia"_s).toDouble(), 0);
        EXPECT_EQ(d.value(u"tireal"_s).toDouble(), 0);
        EXPECT_EQ(d.value(u"palreg"_s).toInt(), 10);
        EXPECT_EQ(d.value(u"palenv"_s).toInt(), 5);
        EXPECT_EQ(d.value(u"desviacion1"_s).toDouble(), -2);
        EXPECT_EQ(d.value(u"rosor"_s).toString(), u"R1"_s);
        EXPECT_EQ(d.value(u"pais"_s).toString(), u"ESP"_s);
        EXPECT_EQ(d.value(u"ordenadas"_s).toDouble(), 400);
        EXPECT_EQ(d.value(u"nasofe"_s).toString(), u"A"_s);
        // A second import adds nothing and changes nothing.
        const QStringList antes = volcado();
        ASSERT_EQ(enceste(f), QString());
        EXPECT_EQ(volcado(), antes);
    }
}

// The basketed rows keep the licences the file gives; a row that leaves
// them blank takes its member's.
TEST_F(ImportarEncesteTest, ABasketedRowKeepsItsOwnLicencesOrItsMembers) {
    for (bool nuevas : {true, false}) {
        SCOPED_TRACE(nuevas);
        // The race of the first pass stays, so the second pass adds its pigeons to a stored race.
        pal().execute(u"delete from coldeta"_s);
        ASSERT_EQ(enceste({.filas = {lineaD({.anilla = u"24-1"_s,
                                             .licreg = u"R502628"_s,
                                             .licnac = u"N-77"_s},
                                            nuevas),
                                     lineaD({.anilla = u"24-2"_s}, nuevas)},
                           .nuevas = nuevas}),
                  QString());
        EXPECT_EQ(lista(u"select anilla, socio, licreg, licnac from coldeta order by rowid"_s),
                  (QStringList{u"24-1|735|R502628|N-77"_s, u"24-2|735|R735|"_s}));
    }
}

TEST_F(ImportarEncesteTest, AStoredRaceKeepsItsValuesAndTakesThePigeons) {
    // Name, time and coefficient all differ from what an import would write, so an overwritten
    // field would show.
    pal().execute(u"insert into concurso (cocodigo, conombre, cosuelta, coef) "
                  u"values ('A12', 'MIA', '08:00', 5)"_s);
    ASSERT_EQ(enceste({.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)}, .filas = {lineaD({})}}),
              QString());
    EXPECT_EQ(lista(u"select cocodigo, conombre, cosuelta, coef from concurso"_s),
              QStringList{u"A12|MIA|08:00|5"_s});
    EXPECT_EQ(lista(u"select codigo from coldeta"_s), QStringList{u"A12"_s});
    EXPECT_EQ(lista(u"select pcccodigo from palclub"_s), QStringList{u"A12"_s});
}

TEST_F(ImportarEncesteTest, TheMembersZoneGivesTheRowsRace) {
    // The zone replaces one character of the code. With N it is the second, so NA0012 and zone C
    // give NC0012; with F it is the first, so F0012 and zone 2 give 20012.
    const struct {
        QString codigo, nasofe, licencia, esperado;
    } casos[] = {
        {u"NA0012"_s, u"N"_s, u"735"_s, u"NC0012"_s},
        {u"F0012"_s, u"F"_s, u"987"_s, u"20012"_s},
        {u"F0012"_s, u"F"_s, u"4711"_s, u"F0012"_s}, // no zone: the box's code
    };
    o.segunZona = true;
    for (const auto& k : casos) {
        pal().execute(u"delete from concurso"_s);
        pal().execute(u"delete from palclub"_s);
        pal().execute(u"delete from coldeta"_s);
        o.codigo = k.codigo;
        o.nasofe = k.nasofe;
        ASSERT_EQ(enceste({.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)},
                           .filas = {lineaD({.licencia = k.licencia})}}),
                  QString());
        // Only the pigeon moves to the zone's code; the race and its club line keep the code of
        // the box.
        EXPECT_EQ(lista(u"select codigo from coldeta"_s), QStringList{k.esperado});
        EXPECT_EQ(lista(u"select cocodigo from concurso"_s), QStringList{k.codigo});
        EXPECT_EQ(lista(u"select pcccodigo from palclub"_s), QStringList{k.codigo});
    }
}

TEST_F(ImportarEncesteTest, TheCensusTheChipAndTheAgeClassChooseThePigeons) {
    // These pigeons have no owner, and 24-1 still passes the census below: unlike the preview, the
    // basketing does not need the ring to be registered to the member.
    pal().execute(u"insert into paloma (panilla) values ('24-1'), ('22-0000735')"_s);
    // The third pigeon has an empty chip; the other two keep the default one.
    const QList<LineaD> filas{
        {.anilla = u"24-1"_s}, {.anilla = u"23-2"_s}, {.anilla = u"24-3"_s, .rosor = {}}};
    // Clears the stored pigeons and imports the same three again under the options of the moment,
    // so each call shows the effect of the last change alone.
    const auto anillas = [&](bool nuevas) {
        pal().execute(u"delete from coldeta"_s);
        QStringList escritas;
        for (const auto& f : filas)
            escritas << lineaD(f, nuevas);
        EXPECT_EQ(enceste({.filas = escritas, .nuevas = nuevas}), QString());
        return lista(u"select anilla from coldeta order by rowid"_s);
    };
    // The newer rows want a chip; the older ones do not.
    EXPECT_EQ(anillas(true), (QStringList{u"24-1"_s, u"23-2"_s}));
    EXPECT_EQ(anillas(false), (QStringList{u"24-1"_s, u"23-2"_s, u"24-3"_s}));
    o.controlCenso = true;
    // 23-2 is dropped because the census does not hold it, and 24-3 is still dropped for its
    // missing chip.
    EXPECT_EQ(anillas(true), QStringList{u"24-1"_s});
    o.controlCenso = false;
    // The season's year, not the computer's, tells the young birds.
    o.temporada = u"24"_s;
    o.adujov = u"J"_s;
    // J takes the rings of the year before the season, so season 24 leaves 23-2. P takes those of
    // the season's own year, which leaves 24-1.
    EXPECT_EQ(anillas(true), QStringList{u"23-2"_s});
    o.adujov = u"P"_s;
    EXPECT_EQ(anillas(true), QStringList{u"24-1"_s});
    o.temporada = u"25"_s;
    o.adujov = u"J"_s;
    // One season later the same ring 24-1 has moved from P to J.
    EXPECT_EQ(anillas(true), QStringList{u"24-1"_s});
    o.adujov = u"x"_s;
    // An unknown class matches no pigeon, but the import still succeeds, as the check inside the
    // helper shows.
    EXPECT_EQ(anillas(true), QStringList());
}

TEST_F(ImportarEncesteTest, TheCoefficientFollowsTheRaceLineInEveryRegion) {
    for (const QString& comunidad : {u"Brezalia"_s, u"Zir"_s}) {
        // A blank coefficient counts as 1, not 0, and the region makes no difference to either
        // case.
        for (const auto& [coef, esperado] : {std::pair{u"  2"_s, 2.0}, std::pair{u"   "_s, 1.0}}) {
            pal().execute(u"delete from concurso"_s);
            o.comunidad = comunidad;
            ASSERT_EQ(enceste({.concursos = {lineaC({.coef = coef})}}), QString());
            EXPECT_EQ(fila(u"select coef from concurso"_s).value(u"coef"_s).toDouble(), esperado);
        }
    }
}

TEST_F(ImportarEncesteTest, TheDateBoxesTakeTheSeparator) {
    const struct {
        QString suelta, enceste, cofecha, coenceste;
    } casos[] = {
        {u"12/05/2010"_s, u"01/052010"_s, u"12/05/2010"_s, u"01/05/2010"_s},
        {u"12-05-2014"_s, u"12.05.2014"_s, u"12/05/2014"_s, u"12/05/2014"_s},
        {u"12.05.2014"_s, {}, u"12/05/2014"_s, u"12/05/2014"_s}, // the release's
        // The release box gets the missing separator as the basketing box does.
        {u"01/052010"_s, {}, u"01/05/2010"_s, u"01/05/2010"_s},
        {u"01-052010"_s, u"30/042010"_s, u"01/05/2010"_s, u"30/04/2010"_s},
        {u"  01/052010 "_s, u"30/04/2010"_s, u"01/05/2010"_s, u"30/04/2010"_s},
    };
    for (const auto& k : casos) {
        pal().execute(u"delete from concurso"_s);
        o.suelta = k.suelta;
        o.enceste = k.enceste;
        // The file gets no pigeon rows from the test; the race is added all the same, with its
        // dates from the boxes.
        ASSERT_EQ(enceste({}), QString());
        const db::Reader c = fila(u"select cofecha, coenceste from concurso"_s);
        // The race date is stored as a date and read as one, while the basketing date is text, so
        // its slashes are compared as stored.
        EXPECT_EQ(c.value(u"cofecha"_s).toDateTime().date().toString(u"dd/MM/yyyy"_s), k.cofecha);
        EXPECT_EQ(c.value(u"coenceste"_s).toString(), k.coenceste);
    }
}

TEST_F(ImportarEncesteTest, ARefusedBasketingStoresNothing) {
    // A code of blanks counts as empty.
    o.codigo = u"  "_s;
    EXPECT_EQ(enceste({.filas = {lineaD({})}}),
              nada() + u"la caja \"Codigo Conc\" est\u00e1 vac\u00eda"_s);
    o.codigo = u"A12"_s;
    FicheroCarrera f{.palclub = {lineaP(u"0034"_s, u"  1"_s, u"   2"_s)},
                     .filas = {lineaD({}), lineaD({.anilla = u"22-736"_s, .pen = u"5x"_s})}};
    EXPECT_EQ(enceste(f), nada() + u"l\u00ednea 7, campo palenv: \"5x\" no es un n\u00famero "
                                   u"entero"_s);
    o.suelta = u"32/05/2024"_s;
    EXPECT_EQ(enceste({}), nada() + u"\"32/05/2024\" de la caja \"Suelta\" no es una fecha"_s);
    EXPECT_EQ(volcado(), QStringList());
}

TEST_F(ImportarEncesteTest, ThePreviewAfterTheBasketingFindsTheStoredPigeons) {
    // 735 has zone C, so its pigeon is stored under NC0012 while the box says NA0012. The preview
    // finds it only if it changes the code in the same way.
    o.segunZona = true;
    o.codigo = u"NA0012"_s;
    o.nasofe = u"N"_s;
    for (bool nuevas : {true, false}) {
        pal().execute(u"delete from coldeta"_s);
        const FicheroCarrera f{
            .filas = {lineaD({}, nuevas), lineaD({.licencia = u"555"_s}, nuevas)},
            .nuevas = nuevas};
        EXPECT_EQ(columna(ver(f), 15), (QStringList{u"No"_s, u"No"_s}));
        ASSERT_EQ(enceste(f), QString());
        // 555 has no member, so it was not stored and stays at No after the import.
        EXPECT_EQ(columna(ver(f), 15), (QStringList{u"Si"_s, u"No"_s}));
    }
}

// ---- The race header

TEST_F(ImportarEncesteTest, TheHeaderAddsANewRaceWithTheBoxesAndTheRaceLine) {
    // Two days in the box, no basketing date and a release date with dashes: the race must show 2
    // and, for both dates, 12/05/2014.
    o.dias = u"2"_s;
    o.enceste.clear();
    o.suelta = u"12-05-2014"_s;
    // Two race lines: the first alone is taken.
    ASSERT_EQ(
        cabecera({.concursos = {lineaC({}), lineaC({.codigo = u"A13"_s, .ordenada = u"9.00"_s})}}),
        QString());
    // The table must hold a single row, with 100 as its ordinate and not the 9.00 of the second
    // race line. The code, the days and the release time come from the boxes, the name and the
    // coordinates from the race line.
    EXPECT_EQ(lista(u"select cocodigo, conombre, codias, coordenada, coabcisa, cosuelta, cohuso, "
                    u"coordenadl, coamanecer, coatardecer, coconcens, cociento, conasofe, "
                    u"coadujov, coenceste, mcampto from concurso"_s),
              QStringList{u"A12|GRAN PREMIO|2|100|200|07:15|30|0|06:30|21:45|S|25|A|A|"
                          u"12/05/2014|V"_s});
    EXPECT_EQ(fila(u"select cofecha from concurso"_s).value(u"cofecha"_s).toDateTime().date(),
              QDate(2014, 5, 12));
    // A second race of the season with no basketing date: its release date too.
    o.codigo = u"A14"_s;
    ASSERT_EQ(cabecera({}), QString());
    EXPECT_EQ(lista(u"select coenceste from concurso where cocodigo = 'A14'"_s),
              QStringList{u"12/05/2014"_s});
    // The race A14 is stored by now, so the repeated import succeeds without adding it again.
    EXPECT_EQ(cabecera({}), QString());
    EXPECT_EQ(lista(u"select count(*) from concurso"_s), QStringList{u"2"_s});
}

TEST_F(ImportarEncesteTest, TheHeaderChangesAStoredRaceOnlyWhenAsked) {
    // Each value differs from those of the boxes and the race line, so the comparison shows field
    // by field what was replaced.
    pal().execute(u"insert into concurso (cocodigo, conombre, codias, cosuelta, cohuso, "
                  u"coordenada, coabcisa, coamanecer, cociento, coenceste, mcampto, conasofe) "
                  u"values ('A12', 'MIA', 3, '08:00', '29', 1, 2, '05:00', 10, '01/01/2024', "
                  u"'X', 'S')"_s);
    const QString campos = u"select conombre, codias, cosuelta, cohuso, coordenada, coabcisa, "
                           u"coamanecer, cociento, coenceste, mcampto, conasofe from concurso"_s;
    const QStringList antes = lista(campos);
    ASSERT_EQ(cabecera({}), QString());
    EXPECT_EQ(lista(campos), antes);
    o.cambiarCoord = true;
    ASSERT_EQ(cabecera({}), QString());
    // The option replaces the release time, the zone number and both coordinates, and the race
    // date checked next. The name, days, dawn, percentage, basketing date and the rest stay as
    // stored.
    EXPECT_EQ(lista(campos), QStringList{u"MIA|3|07:15|30|100|200|05:00|10|01/01/2024|X|S"_s});
    EXPECT_EQ(fila(u"select cofecha from concurso"_s).value(u"cofecha"_s).toDateTime().date(),
              QDate(2024, 5, 12));
}

TEST_F(ImportarEncesteTest, ARefusedHeaderStoresNothing) {
    o.dias = u"2a"_s;
    EXPECT_EQ(cabecera({}), nada() + u"\"2a\" de la caja \"Dia C\" no es un n\u00famero"_s);
    o.dias = u"1"_s;
    // The race line is the second line of the file, after the heading of its section.
    EXPECT_EQ(cabecera({.concursos = {lineaC({.ciento = u"2x5"_s})}}),
              nada() + u"l\u00ednea 2, campo cociento: \"2x5\" no es un n\u00famero entero"_s);
    // An empty code is no error for the header, unlike for the basketing: it answers with success
    // and stores nothing.
    o.codigo.clear();
    EXPECT_EQ(cabecera({}), QString());
    EXPECT_EQ(volcado(), QStringList());
}

} // namespace
