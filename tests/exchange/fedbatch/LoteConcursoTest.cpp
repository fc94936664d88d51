/*
 * Runs the two batch imports of a race file, the basketing and the results, against a season's
 * database and checks what they store. A test builds a FicheroCarrera from line structs, the
 * fixture writes it to disk and calls the import, and SQL reads the stored rows back as values
 * joined by "|". The results import mostly completes rows that a basketing has stored, so those
 * tests import the basketing first. Where nothing may change, a volcado() taken before the import
 * is compared with one taken after it. The database and the options "o" are shared by the imports
 * of a test, so a change to either holds for the calls after it.
 */
#include "tests/exchange/fedbatch/LotePrueba.h"

using namespace Qt::StringLiterals;
using namespace loteprueba;
using fedbatch::ImportarEncesteAnilla12;
using fedbatch::ImportarLlegadasAnilla12;

namespace {

class LoteConcurso : public Temporada {
protected:
    // A club's race file of the code `codigo`: its race line, the club
    // conditions of 0034 and the pigeon rows given, each under that code.
    FicheroCarrera fichero(const QString& codigo, const QList<LineaD>& filas,
                           LineaC c = deLaTemporada()) {
        // The race line is taken by value, so setting its code here leaves the caller's copy
        // alone. The argument wins over a code already set in "c": to get a second code into a
        // file, a test appends another race line itself.
        FicheroCarrera f;
        c.codigo = codigo;
        f.concursos = {lineaC(c)};
        f.palclub = {conCodigo(lineaP(u"0034"_s, u"  3"_s, u"  12"_s), codigo)};
        for (const LineaD& d : filas)
            f.filas << conCodigo(lineaD(d), codigo);
        // Basket 1 of club 0034 carries the seal S1. The results tests look for that seal to tell
        // a basket that came from the file from one stored earlier.
        f.cestas = {lineaT(codigo, u"0034"_s, u"  1"_s, u"S1"_s)};
        return f;
    }
    fedbatch::ResultadoLote enceste(const FicheroCarrera& f) {
        return ImportarEncesteAnilla12(pal(), o,
                                       escribe(u"EConc000034C001.Tir"_s, lineasFichero(f)));
    }
    fedbatch::ResultadoLote llegadas(const FicheroCarrera& f) {
        return ImportarLlegadasAnilla12(pal(), o,
                                        escribe(u"RConc000034C001.Tir"_s, lineasFichero(f)));
    }
    // Ordering by rowid gives the rows as they were inserted, so the expected lists follow the
    // order of the pigeon rows in the file.
    QStringList filas() {
        return lista(u"select codigo, socio, anilla from coldeta order by rowid"_s);
    }
};

// The chip defaults to R1 because the basketing stores only pigeons that have one. Passing {}
// gives a null string, which makes a row without a chip.
LineaD pichon(const QString& licencia, const QString& anilla, const QString& rosor = u"R1"_s) {
    LineaD d;
    d.licencia = licencia;
    d.anilla = anilla;
    d.rosor = rosor;
    return d;
}

// ---- The basketing file

TEST_F(LoteConcurso, ANewRaceTakesItsCoefficientSectorAndDatesByThePlatformsRule) {
    struct Caso {
        QString coef, comunidad, enceste, esperado;
    };
    // A blank coefficient is expected as 1 and 1.2 as "1,2", with a decimal comma. A date with
    // dots comes back with slashes, and both cases that give no basketing date expect 12/05/2024,
    // whichever comunidad is set.
    for (const Caso& k : {Caso{u"   "_s, u"Zir"_s, u"11/05/2024"_s, u"1|11/05/2024"_s},
                          Caso{u"1.2"_s, u"Zir"_s, u"11.05.2024"_s, u"1,2|11/05/2024"_s},
                          Caso{u"1.2"_s, u"Brezalia"_s, QString(), u"1,2|12/05/2024"_s},
                          // The empty date mask the exports write is no date.
                          Caso{u"   "_s, u"Zir"_s, u"__/__/____"_s, u"1|12/05/2024"_s}}) {
        // A stored race is left as it is by a later import, so without this delete each case would
        // read back the values of the first one.
        pal().execute(u"delete from concurso"_s);
        o.comunidad = k.comunidad;
        LineaC c = deLaTemporada();
        c.coef = k.coef;
        c.enceste = k.enceste;
        // No pigeon rows are given: the race line alone is enough for the import to succeed and
        // store the race.
        ASSERT_TRUE(enceste(fichero(u"A12"_s, {}, c)).ok());
        EXPECT_EQ(uno(u"select coef, coenceste from concurso"_s), k.esperado)
            << k.coef.toStdString();
    }
    // This reads the race left by the last case of the loop, since the delete runs only at the
    // start of each pass.
    EXPECT_EQ(uno(u"select cocodigo, conombre, mcampto, nsector, cosuelta, coordenada, "
                  u"cociento, conasofe, coadujov from concurso"_s),
              u"A12|GRAN PREMIO|V|3|__:__|0|25|A|A"_s);
}

// A race date that is no day refuses the file by its line and field, as
// the club's import and the federation's window refuse it.
TEST_F(LoteConcurso, ARaceDateThatIsNoDayRefusesTheFile) {
    // The first date has the right shape but February has no day 31; in the second, day and month
    // are both out of range.
    for (const QString& fecha : {u"31/02/2026"_s, u"99/99/9999"_s}) {
        SCOPED_TRACE(fecha.toStdString());
        LineaC c = deLaTemporada();
        c.enceste = fecha;
        const QStringList antes = volcado();
        const fedbatch::ResultadoLote r = enceste(fichero(u"A12"_s, {}, c));
        EXPECT_TRUE(r.rechazo.endsWith(
            u"l\u00ednea 2, campo coenceste: \"%1\" no es una fecha"_s.arg(fecha)))
            << r.rechazo.toStdString();
        EXPECT_EQ(volcado(), antes);
    }
}

TEST_F(LoteConcurso, AStoredRaceClubAndRowAreLeftAsTheyAreAndASecondImportAddsNothing) {
    censo({u"22-0000735"_s});
    // The race is stored beforehand with a name of its own. The import must keep PROPIO and still
    // add the club conditions and the pigeon row that are not there yet.
    pal().execute(u"insert into concurso (cocodigo, conombre) values ('A12', 'PROPIO')"_s);
    ASSERT_TRUE(enceste(fichero(u"A12"_s, {pichon(u"735"_s, u"22-0000735"_s)})).ok());
    EXPECT_EQ(lista(u"select conombre from concurso"_s), QStringList{u"PROPIO"_s});
    EXPECT_EQ(lista(u"select pcccodigo, pcclub, pcnsocio, pcpaloma from palclub"_s),
              QStringList{u"A12|0034|3|12"_s});
    // The ring 22-0000735 is stored as 22-735. The clock time and the day stay empty here, as it
    // is the results import that fills them.
    EXPECT_EQ(uno(u"select codigo, socio, club, anilla, comprobacion, dia, palreg, rosor, nasofe, "
                  u"adujov from coldeta"_s),
              u"A12|735|0034|22-735|||10|R1|A|A"_s);
    // The snapshot is taken after the first import, so equality shows that the same file again
    // neither duplicates a row nor alters one.
    const QStringList antes = volcado();
    ASSERT_TRUE(enceste(fichero(u"A12"_s, {pichon(u"735"_s, u"22-0000735"_s)})).ok());
    EXPECT_EQ(volcado(), antes);
}

TEST_F(LoteConcurso, LicencesOfANormalClubGiveTheirNumberAndAVenuesStayText) {
    censo({u"22-1"_s, u"22-2"_s, u"22-3"_s});
    // By the rule of the other two rows, where B-407 gives 407 and 007 gives 7, this licence would
    // become 987. The row's own club, 0012, is what keeps it as text, although the file is that of
    // club 0034.
    LineaD venue = pichon(u"A00987"_s, u"22-3"_s);
    venue.club = u"0012"_s;
    ASSERT_TRUE(enceste(fichero(u"A12"_s, {pichon(u"B-407"_s, u"22-1"_s),
                                           pichon(u"007"_s, u"22-2"_s), venue}))
                    .ok());
    EXPECT_EQ(filas(), (QStringList{u"A12|407|22-1"_s, u"A12|7|22-2"_s, u"A12|A00987|22-3"_s}));
}

TEST_F(LoteConcurso, ARowNeedsItsMemberCensusChipAndAge) {
    censo({u"24-1"_s, u"25-2"_s, u"24-3"_s, u"24-4"_s});
    LineaC j = deLaTemporada();
    j.adujov = u"J"_s;
    // The first row is good and each of the others has a single defect, so every reason is counted
    // once: ring 25-2 is of the wrong year, 24-3 has no chip, 999 is no member and 24-5 is not in
    // the census. Such rows are left out one by one and the file is still accepted.
    const fedbatch::ResultadoLote r = enceste(fichero(
        u"A12"_s,
        {pichon(u"735"_s, u"24-1"_s), pichon(u"735"_s, u"25-2"_s), pichon(u"735"_s, u"24-3"_s, {}),
         pichon(u"999"_s, u"24-4"_s), pichon(u"735"_s, u"24-5"_s)},
        j));
    ASSERT_TRUE(r.ok());
    // Season 2025: a young bird's race takes the rings of 24 only.
    EXPECT_EQ(filas(), QStringList{u"A12|735|24-1"_s});
    EXPECT_EQ(r.omitidas, 4);
    // Each row left out is counted by why and named for the log.
    EXPECT_EQ(r.filas.resumen(),
              (QStringList{u"Filas de palomas grabadas: 1; sin grabar: 4"_s,
                           u"Sin grabar porque su socio no est\u00e1 en la temporada: 1"_s,
                           u"Sin grabar porque la anilla no est\u00e1 en el censo: 1"_s,
                           u"Sin grabar porque la anilla no es de la edad del concurso: 1"_s,
                           u"Sin grabar porque la fila no trae chip y el enceste solo graba las "
                           u"palomas con chip: 1"_s}));
    // The named rows come in the order of the file, while the summary above lists its reasons in a
    // fixed order: member, census, age, chip.
    EXPECT_EQ(
        r.filas.nombradas(),
        (QStringList{u"Licencia 735, anilla 25-2: la anilla no es de la edad del concurso"_s,
                     u"Licencia 735, anilla 24-3: la fila no trae chip y el enceste solo graba las "
                     u"palomas con chip"_s,
                     u"Licencia 999, anilla 24-4: su socio no est\u00e1 en la temporada"_s,
                     u"Licencia 735, anilla 24-5: la anilla no est\u00e1 en el censo"_s}));
}

// A club's file of every race is refused as the import window refuses it,
// basketing and results alike, and the log says why.
TEST_F(LoteConcurso, AFileOfMoreThanOneRaceIsRefused) {
    censo({u"22-1"_s});
    FicheroCarrera f = fichero(u"A12"_s, {pichon(u"735"_s, u"22-1"_s)});
    LineaC otra = deLaTemporada();
    otra.codigo = u"B99"_s;
    // Only the race line is added. The pigeon rows all stay under A12, so the second race line
    // alone is enough for the refusal.
    f.concursos << lineaC(otra);
    const QStringList antes = volcado();
    const QString motivo = u"trae m\u00e1s de un concurso (A12 y B99)"_s;
    EXPECT_TRUE(enceste(f).rechazo.endsWith(motivo));
    EXPECT_TRUE(llegadas(f).rechazo.endsWith(motivo));
    // No file is written for this call: it is given just the name and relies on the file that
    // llegadas(f) wrote above, so it has to come after it.
    const fedbatch::PasoLote p =
        fedbatch::importarEntrada(pal(), o, correo(), u"RConc000034C001.Tir"_s);
    // After the line that names the race its name and race line give.
    EXPECT_EQ(p.registro.mid(1),
              (QStringList{u"RConc000034C001.Tir No Grabado"_s,
                           u"No se ha importado nada del fichero "_s +
                               QDir::toNativeSeparators(ruta(u"RConc000034C001.Tir"_s)) + u": "_s +
                               motivo}));
    EXPECT_EQ(volcado(), antes);
}

TEST_F(LoteConcurso, AMemberOfAnotherZoneIsFiledUnderItsZonesRaceButForTCodes) {
    censo({u"22-1"_s, u"22-2"_s, u"22-3"_s});
    LineaC n = deLaTemporada();
    n.nasofe = u"N"_s;
    ASSERT_TRUE(enceste(fichero(u"N2A001"_s,
                                {pichon(u"300"_s, u"22-1"_s), pichon(u"301"_s, u"22-2"_s),
                                 pichon(u"735"_s, u"22-3"_s)},
                                n))
                    .ok());
    // Zone 3 in a club of zone 2; an empty zone and the club's zone keep the code.
    EXPECT_EQ(filas(),
              (QStringList{u"N3A001|300|22-1"_s, u"N2A001|301|22-2"_s, u"N2A001|735|22-3"_s}));
    // The table is emptied so that ring 22-1 can be basketed again and filas() shows only the next
    // two imports. The zone digit is replaced where it stands: member 300 of zone 3 turns 101 into
    // 301, as N2A001 became N3A001, while T01 stays whole.
    pal().execute(u"delete from coldeta"_s);
    ASSERT_TRUE(enceste(fichero(u"101"_s, {pichon(u"300"_s, u"22-1"_s)})).ok());
    ASSERT_TRUE(enceste(fichero(u"T01"_s, {pichon(u"300"_s, u"22-1"_s)})).ok());
    EXPECT_EQ(filas(), (QStringList{u"301|300|22-1"_s, u"T01|300|22-1"_s}));
}

// ---- The result file

// A pigeon that arrived: its clock time, day, distance and flight values.
LineaD llegado(const QString& licencia, const QString& anilla, const QString& dia,
               const QString& distancia = u"  86420"_s) {
    // The values are in the form of the file, with a decimal point, and are stored with a comma:
    // 180.50 becomes "180,5". A distance other than zero is kept as the file gives it; the tests
    // pass a padded 0 to make the import work it out.
    LineaD d = pichon(licencia, anilla);
    d.hora = u"10:15:30.25"_s;
    d.dia = dia;
    d.distancia = distancia;
    d.tireal = u"180.50"_s;
    d.velocidad = u"1200.1234"_s;
    return d;
}

// The member of a row is its licence as written, then the letter rule's
// number; the results keep the row's own licences, or the member's.
TEST_F(LoteConcurso, TheLicenceAsWrittenFirstAndTheRowsOwnLicences) {
    // This member makes the licence B-12 exist as written, so it is found before the letter rule
    // could turn it into 12. No member is stored as B-735, so that row falls through to 735.
    socio(u"B-12"_s, u"0034"_s, u"2"_s);
    censo({u"22-1"_s, u"22-2"_s});
    ASSERT_TRUE(
        enceste(fichero(u"A12"_s, {pichon(u"B-12"_s, u"22-1"_s), pichon(u"B-735"_s, u"22-2"_s)}))
            .ok());
    EXPECT_EQ(filas(), (QStringList{u"A12|B-12|22-1"_s, u"A12|735|22-2"_s}));
    // The basketing stores the member's licences where the row gives none.
    EXPECT_EQ(lista(u"select socio, licreg, licnac from coldeta order by rowid"_s),
              (QStringList{u"B-12|RB-12|NB-12"_s, u"735|R735|N735"_s}));
    // Only this row brings licences of its own, and they replace RB-12 and NB-12. The other row
    // leaves them blank and must keep R735 and N735 from the member.
    LineaD propia = llegado(u"B-12"_s, u"22-1"_s, u" 1"_s);
    propia.licreg = u"R502628"_s;
    propia.licnac = u"N-1"_s;
    const fedbatch::ResultadoLote r =
        llegadas(fichero(u"A12"_s, {propia, llegado(u"B-735"_s, u"22-2"_s, u" 1"_s)}));
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(lista(u"select socio, licreg, licnac from coldeta order by rowid"_s),
              (QStringList{u"B-12|R502628|N-1"_s, u"735|R735|N735"_s}));
    EXPECT_EQ(r.filas.grabadas(), 2);
}

TEST_F(LoteConcurso, ResultsCompleteTheBasketedRowsByTheArrivalRule) {
    censo({u"22-1"_s, u"22-2"_s, u"22-3"_s});
    LineaC c = deLaTemporada();
    // With two race days, an arrival on day 3 falls outside the race: ring 22-2 gets no clock time
    // or day and zeros for its flight values, yet its distance of 86420 is stored.
    c.dias = u" 2"_s;
    // With a loft at 0, 0 these release coordinates make a distance easy to check: the root of
    // 4000 squared plus 3000 squared is 5000, expected for ring 22-3, whose row gives 0.
    c.ordenada = u"4000.00"_s;
    c.abcisa = u"3000.00"_s;
    ASSERT_TRUE(enceste(fichero(u"A12"_s,
                                {pichon(u"735"_s, u"22-1"_s), pichon(u"735"_s, u"22-2"_s),
                                 pichon(u"735"_s, u"22-3"_s)},
                                c))
                    .ok());
    // The basket has the same code, club and number as the one in the file but another seal. The
    // single PROPIO expected below shows that S1 neither replaces it nor is added beside it.
    pal().execute(u"insert into cesta (codigo, club, ncesta, p1) values ('A12', '0034', '1', "
                  u"'PROPIO')"_s);
    // A marker value, set after the basketing, so that finding 01:00 at the end can only come from
    // the results import.
    pal().execute(u"update palclub set pctice = 'xx'"_s);
    const fedbatch::ResultadoLote r = llegadas(
        fichero(u"A12"_s,
                {llegado(u"735"_s, u"22-1"_s, u" 2"_s), llegado(u"735"_s, u"22-2"_s, u" 3"_s),
                 llegado(u"735"_s, u"22-3"_s, u" 1"_s, u"      0"_s)},
                c));
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    EXPECT_EQ(lista(u"select anilla, comprobacion, dia, tireal, velocidad, distancia from "
                    u"coldeta order by anilla"_s),
              (QStringList{u"22-1|10:15:30.25|2|180,5|1200,1234|86420"_s, u"22-2|||0|0|86420"_s,
                           u"22-3|10:15:30.25|1|180,5|1200,1234|5000"_s}));
    // The club conditions are rewritten, the stored basket keeps its seals.
    EXPECT_EQ(uno(u"select pctice from palclub"_s), u"01:00"_s);
    EXPECT_EQ(lista(u"select p1 from cesta"_s), QStringList{u"PROPIO"_s});
}

// The distance a result needs is worked out from the member's stored loft;
// a coordinate of it or of the release that is blank or no number gives
// none: the row keeps what it held, is still stored and is named.
TEST_F(LoteConcurso, ALoftOrReleaseWithoutACoordinateMakesNoDistanceUp) {
    struct Caso {
        const char* nombre;
        // A default QVariant is bound as SQL NULL, while u""_s is an empty text. Both count as a
        // missing coordinate, whereas a stored 0.0 is a valid one.
        QVariant norte, este; // the member's stored loft
        QString ordenadaSuelta, distancia;
        QString guardada; // distancia, ordenadas, abcisas as stored
        bool nombrada;
    };
    const Caso casos[] = {
        {"the member's loft", 0.0, 0.0, u"4000.00"_s, u"      0"_s, u"5000|0|0"_s, false},
        {"no northing stored", QVariant(), 0.0, u"4000.00"_s, u"      0"_s, u"0|0|0"_s, true},
        {"a blank easting", 0.0, u""_s, u"4000.00"_s, u"      0"_s, u"0|0|0"_s, true},
        {"an easting that is no number", 0.0, u"12x"_s, u"4000.00"_s, u"      0"_s, u"0|0|0"_s,
         true},
        {"a blank release northing", 0.0, 0.0, QString(), u"      0"_s, u"0|0|0"_s, true},
        {"the file's own distance", QVariant(), QVariant(), QString(), u"  86420"_s, u"86420|0|0"_s,
         false},
    };
    censo({u"22-1"_s});
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        pal().execute(u"delete from coldeta"_s);
        // The loft is put back to 0, 0 before the basketing, so each case starts from a row that
        // holds 0|0|0. That is what the cases without a distance expect to find unchanged.
        pal().execute(u"update socios set sordenada = 0, sabcisa = 0"_s);
        LineaC c = deLaTemporada();
        c.ordenada = k.ordenadaSuelta;
        c.abcisa = u"3000.00"_s;
        ASSERT_TRUE(enceste(fichero(u"A12"_s, {pichon(u"735"_s, u"22-1"_s)}, c)).ok());
        // The loft changes only after the basketing, so the results import has to read it from the
        // member and not rely on the row.
        pal().execute(u"update socios set sordenada = ?, sabcisa = ? where slicencia = '735'"_s,
                      {k.norte, k.este});
        const fedbatch::ResultadoLote r =
            llegadas(fichero(u"A12"_s, {llegado(u"735"_s, u"22-1"_s, u" 1"_s, k.distancia)}, c));
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(uno(u"select comprobacion from coldeta"_s), u"10:15:30.25"_s);
        EXPECT_EQ(uno(u"select distancia, ordenadas, abcisas from coldeta"_s), k.guardada);
        EXPECT_EQ(r.filas.grabadas(), 1);
        // The last case has no usable coordinate at all but is not named, because the file's own
        // distance leaves nothing to work out.
        EXPECT_EQ(r.filas.sinDistancia(), k.nombrada ? 1 : 0);
    }
    // A row a T race gains is added without a distance.
    pal().execute(u"update socios set sordenada = null, sabcisa = 0 where slicencia = '735'"_s);
    const fedbatch::ResultadoLote r =
        llegadas(fichero(u"T01"_s, {llegado(u"735"_s, u"22-1"_s, u" 1"_s, u"      0"_s)}));
    ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
    // This row was not basketed, so it has no earlier values to keep: the distance and the missing
    // northing are null, while the easting, known to be 0, is stored.
    EXPECT_EQ(lista(u"select codigo, distancia is null, ordenadas is null, abcisas from coldeta "
                    u"where codigo = 'T01'"_s),
              QStringList{u"T01|1|1|0"_s});
    EXPECT_EQ(r.filas.sinDistancia(), 1);
}

TEST_F(LoteConcurso, OnlyARaceOfATCodeGainsRows) {
    censo({u"22-1"_s});
    // The file is accepted although its pigeon was never basketed under 101. The row is passed
    // over without a refusal, and the file's basket is still stored, as the last check shows.
    ASSERT_TRUE(llegadas(fichero(u"101"_s, {llegado(u"735"_s, u"22-1"_s, u" 1"_s)})).ok());
    EXPECT_TRUE(filas().isEmpty());
    ASSERT_TRUE(llegadas(fichero(u"T01"_s, {llegado(u"735"_s, u"22-1"_s, u" 1"_s)})).ok());
    EXPECT_EQ(filas(), QStringList{u"T01|735|22-1"_s});
    // The cesta of the file is added.
    EXPECT_EQ(lista(u"select codigo, club, ncesta, p1 from cesta order by rowid"_s),
              (QStringList{u"101|0034|1|S1"_s, u"T01|0034|1|S1"_s}));
}

TEST_F(LoteConcurso, RowsBasketedUnderTheZonesRaceOrWithZerosAreFound) {
    censo({u"22-0000735"_s, u"22-1"_s});
    LineaC n = deLaTemporada();
    n.nasofe = u"N"_s;
    o.comunidad = u"Brezalia"_s;
    ASSERT_TRUE(
        enceste(fichero(u"N2A001"_s,
                        {pichon(u"735"_s, u"22-0000735"_s), pichon(u"300"_s, u"22-1"_s)}, n))
            .ok());
    // The ring the file writes with zeros takes its normal form.
    ASSERT_EQ(filas(), (QStringList{u"N2A001|735|22-735"_s, u"N3A001|300|22-1"_s}));
    // The results file gives the club's code N2A001 for both pigeons and the ring with its zeros.
    // The import must find the second row under N3A001 and the first as 22-735, and add no rows of
    // its own.
    ASSERT_TRUE(llegadas(fichero(u"N2A001"_s,
                                 {llegado(u"735"_s, u"22-0000735"_s, u" 1"_s),
                                  llegado(u"300"_s, u"22-1"_s, u" 1"_s)},
                                 n))
                    .ok());
    // Each row keeps its code and ring and takes its arrival and the
    // national designation.
    EXPECT_EQ(
        lista(u"select codigo, anilla, comprobacion, desigc, licreg from coldeta "
              u"order by rowid"_s),
        (QStringList{u"N2A001|22-735|10:15:30.25|D|R735"_s, u"N3A001|22-1|10:15:30.25|D|R300"_s}));
}

TEST_F(LoteConcurso, AFileCutShortOrOfFiveCharacterCodesStoresNothing) {
    censo({u"22-1"_s});
    const QStringList antes = volcado();
    QStringList cortado = lineasFichero(fichero(u"A12"_s, {pichon(u"735"_s, u"22-1"_s)}));
    // Dropping the end of the file takes the closing line with it. The refusal gives the number of
    // the last line left, which equals the count of lines kept.
    cortado = cortado.mid(0, cortado.size() - 3);
    const QString ruta = escribe(u"EConc000034C001.Tir"_s, cortado);
    const fedbatch::ResultadoLote r = ImportarEncesteAnilla12(pal(), o, ruta);
    EXPECT_EQ(r.rechazo,
              u"No se ha importado nada del fichero "_s + QDir::toNativeSeparators(ruta) +
                  u": el fichero termina en la l\u00ednea %1 sin la l\u00ednea final"_s.arg(
                      cortado.size()));
    // The same path goes to the results import, which gives the same refusal: the function called
    // decides the kind of import, not the E in the file name.
    EXPECT_EQ(ImportarLlegadasAnilla12(pal(), o, ruta).rechazo, r.rechazo);
    LineaD mala = pichon(u"735"_s, u"22-1"_s);
    // A field that cannot be read refuses the whole file, unlike a row whose member or ring is
    // unknown, which is only left out.
    mala.desviacion1 = u"xx"_s;
    EXPECT_FALSE(enceste(fichero(u"A12"_s, {mala})).ok());
    // These two lines have no closing line either, yet the refusal speaks of the five characters,
    // so the code's heading is what gets reported. The one snapshot from the start covers every
    // refusal in this test.
    escribir(ruta, {u"*CCodig"_s, u" C123  GRAN PREMIO"_s});
    EXPECT_TRUE(ImportarEncesteAnilla12(pal(), o, ruta).rechazo.contains(u"cinco caracteres"_s));
    EXPECT_EQ(volcado(), antes);
}

TEST_F(LoteConcurso, AFileOfTheOlderPigeonRowsIsReadAtItsOwnColumns) {
    censo({u"22-735"_s});
    FicheroCarrera f = fichero(u"A12"_s, {});
    // This flag and the "false" passed to lineaD() must agree, or the file would announce one
    // layout and hold rows of the other. The rows are set here because fichero() builds them in
    // the newer layout.
    f.nuevas = false;
    LineaD d = pichon(u"735"_s, u"22-0000735"_s, u"R9"_s);
    f.filas = {lineaD(d, false)};
    ASSERT_TRUE(enceste(f).ok());
    EXPECT_EQ(uno(u"select codigo, anilla, rosor, pais from coldeta"_s), u"A12|22-735|R9|ESP"_s);
}

} // namespace
