// Every reader of every fixed-column and CSV file the program reads (the
// imports of both installations, their previews and stores, and the batch)
// takes each file as its writer wrote it and again with every line's
// trailing blanks taken off, as an editor leaves it. The two store the same
// rows, byte for byte, but for the fields listed with a reader: those where
// the format gives that reader a value of its own for a line that ends
// before them. And the reader counts the lines the editor made shorter than
// their record.

#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/clubimport/ImportarClub.h"
#include "exchange/clubimport/ImportarConcurso.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/fedimport/ImportarClubes.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ImportarEnceste.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/fedimport/ListadoPalomas.h"
#include "exchange/fedimport/ListadosSocios.h"
#include "exchange/fedimport/VistaConcurso.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/FilasConcurso.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ImportarTablaUnica.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/RecordWriter.h"
#include "tests/exchange/fedbatch/LotePrueba.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Temporada.h"

#include <QDate>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Serves both as the stamp written into the fixtures' `version` fields and as the version the
// club's options and previews are given, so the two agree. If they were changed apart, a reader
// that compares them would judge the fixture and not the trimming.
const QString kVersion = u"3.1.7"_s;

using Valores = std::initializer_list<std::pair<const char16_t*, QVariant>>;

// A record of `l` as its writer writes it: its fields padded, the line
// filled with blanks to the record's length.
QString escrita(const text::RecordLayout& l, Valores valores) {
    // Values are set by field name, so the order in which a fixture lists them does not matter. A
    // field left out stays unset; the last one named in the layout's order therefore decides where
    // the text of the line ends, and the blanks after it are what the trimmed run loses.
    text::Record r(l);
    for (const auto& [campo, valor] : valores)
        r.set(QString::fromUtf16(campo), valor);
    return text::RecordWriter(l).line(r);
}

// Takes off spaces at the end and nothing else: leading blanks stay, because moving them would
// shift every fixed column, and tabs or other white space stay too. `QString::trimmed` would not
// do here.
QString sinBlancosFinales(const QString& t) {
    // `n` walks back over the blanks: for "80  " it goes 4, 3, 2 and the result is "80". The test
    // of `n > 0` stops it on a line of blanks alone, which becomes the empty text, and on an empty
    // line.
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}

// What one reader made of a file: the rows it stored (or listed), each as
// its "field=value" texts, and the lines it counted shorter than their
// record.
struct Leido {
    // Empty when the reader took the file; the test stops on any other text. Readers that give
    // warnings or a store's error instead of a refusal put those here, and a few previews pass an
    // empty text, so for them the rows and the count are the check.
    QString rechazo;
    // For a reader that previews and then stores, the listed rows come first and the table's rows
    // after them, in one list. Both halves are then compared by position.
    QList<QStringList> filas;
    qsizetype cortas = 0;
};

// A value the format gives the reader for a field a trimmed line ends
// before: row `fila` of what it stored holds `valor` ("column=value")
// instead of the whole line's.
struct Propio {
    // Counts from 0 in the order of `Leido::filas`. For a table that order includes the rows
    // `sembrar` put in before the reader ran, so changing the seeded rows moves these numbers.
    int fila;
    QString valor;
};

// The fixture seeds the season and turns stored rows into comparable text. The test runs each
// reader twice from the same seeded state, and a reader's result is the whole of its tables, so a
// change to a row or column that the reader should have left alone shows too.
class Recortadas : public testenv::ProgramTest {
protected:
    // The database has to be open before the test body starts: the body looks up column positions
    // in `socios` and `club` while it is still building its table of readers.
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }

    // The season as every run finds it: the members the updates change and
    // the pigeons' owner, their normal club, no other club, pigeon, race or
    // condition.
    void sembrar() {
        // Emptying comes before the inserts, so that rows stored from the whole file are not there
        // when the trimmed one is read. Otherwise an import that skips what it already finds could
        // pass by leaving the first run's rows in place.
        for (const char* t : {"socios", "club", "paloma", "concurso", "palclub", "coldeta"})
            pal().execute(u"delete from %1"_s.arg(QString::fromLatin1(t)));
        // The order fixes the rows' places: 80, 81, 82 and 4455 are rows 0 to 3 of `socios`. The
        // stored name, groups and registry differ from what the files hold ('99' against 7 or 3,
        // 'VIEJO' against REG-80), so a value that a reader wrote can be told from one it left.
        for (const char* l : {"80", "81", "82", "4455"})
            pal().execute(u"insert into socios (slicencia, snombre, sclub, grupon, gruposGF, "
                          u"registro) values (?, 'GUARDADO', '0034', '99', '99', 'VIEJO')"_s,
                          {QString::fromLatin1(l)});
        // This club is row 0 of `club`, so the clubs a file adds start at row 1. It is also the
        // club that the member and pigeon fixtures refer to.
        pal().execute(u"insert into club (ccodigo, cnombre, ntipo) values ('0034', 'GUARDADO', "
                      u"'Normal')"_s);
    }

    // Every row of `tabla` in the order stored.
    QList<QStringList> tabla(const QString& tabla) {
        // Reads all the columns, not just those a reader is known to write. The cells keep their
        // blanks, so a value stored with padding differs from the same value stored without it.
        QList<QStringList> filas;
        // Without the order by rowid the database could return the rows in another sequence, and
        // both the comparison of the two runs and the row numbers in `Propio` depend on it.
        db::Reader r = pal().read(u"select * from %1 order by rowid"_s.arg(tabla));
        while (r.next()) {
            QStringList f;
            // Each cell carries its column's position, so a null in column 3 reads "3=(nulo)" and
            // an empty text "3=". A trimmed line that stored null where the whole one stored an
            // empty text is thereby a difference. The value goes in last, so a percent sign inside
            // it is not taken for a place to fill.
            for (int i = 0; i < r.fieldCount(); ++i)
                f << u"%1=%2"_s.arg(i).arg(r.value(i).isNull() ? u"(nulo)"_s
                                                               : r.value(i).toString());
            filas << f;
        }
        return filas;
    }

    // `nombre` is the bare file name; the reader gets the full path as a separate argument. Both
    // have to name the same file.
    clubimport::OpcionesCenso club(const QString& nombre) {
        return {.nombre = nombre, .confano = 2026, .version = kVersion};
    }
    fedimport::OpcionesSocios federacion() {
        fedimport::OpcionesSocios o;
        o.instalacion = core::Instalacion::Federacion;
        return o;
    }
};

// The rows a preview lists, by their cells.
QList<QStringList> celdas(const QList<clubimport::Fila>& filas) {
    // These cells are the bare text of the listing, without the position that `tabla` puts before
    // each value. A `Propio` finds its cell by that position, so it suits readers whose rows come
    // from a table.
    QList<QStringList> r;
    for (const clubimport::Fila& f : filas)
        r << f.columnas;
    return r;
}
QList<QStringList> celdas(const std::shared_ptr<formatos::FilasConcurso>& filas) {
    QList<QStringList> r;
    // The pointer is tested in the loop's condition, so a reader that returned no model gives an
    // empty list. For a reader that adds no table rows, the test then stops at its check for empty
    // rows instead of following a null pointer.
    for (int i = 0; filas && i < filas->rowCount(); ++i)
        r << filas->fila(i);
    return r;
}

// The rows have to be read after the import has run. The callers see to it by running the reader
// in a statement of its own and reading the table in the arguments of this call.
Leido deCenso(const importacion::ResultadoSocios& r, QList<QStringList> filas) {
    return {r.rechazo, std::move(filas), r.cortas};
}
// The batch has a result type of its own with the same three things to report, so its rows go
// through the same comparison as those of the other imports.
Leido deLote(const fedbatch::ResultadoLote& r, QList<QStringList> filas) {
    return {r.rechazo, std::move(filas), r.cortas};
}

// The cells where two listings differ, for a failure's message.
std::string diferencias(const QList<QStringList>& a, const QList<QStringList>& b) {
    // `a` is what was got and `b` what was expected. This builds the message and does not decide
    // the verdict, which comes from comparing the two lists whole.
    QStringList d;
    if (a.size() != b.size())
        d << u"%1 filas en vez de %2"_s.arg(a.size()).arg(b.size());
    // Goes over the rows both lists have; a difference in their number is told by the line before.
    // Within a row it runs to the longer one, since `value(j)` gives an empty text past the end
    // where an index would fail.
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i)
        for (qsizetype j = 0; j < std::max(a[i].size(), b[i].size()); ++j)
            if (a[i].value(j) != b[i].value(j))
                d << u"fila %1: [%2] en vez de [%3]"_s.arg(i).arg(a[i].value(j), b[i].value(j));
    return d.join(u'\n').toStdString();
}

// One way of reading a file. `leer` takes no arguments: it expects the seeded season and the file
// already on disk at the path it captured, and returns what it read and stored.
struct Lector {
    const char* que;
    // The functions capture the test's locals and the fixture by reference, so they can be called
    // only while the test body is running. Their paths, options and table readers must be declared
    // before them.
    std::function<Leido()> leer;
    QList<Propio> propios = {};
};

// A file's lines as its writer leaves them, with the readers that take it. Each reader gets its
// own pair of runs, so one reader's result does not depend on those listed before it.
struct Fichero {
    const char* que;
    // Has to be the name whose path the readers capture further down. If the two differed, the
    // test would write one file and the readers would open another.
    QString nombre;
    QStringList lineas; // the caption line and the records, as written
    QList<Lector> lectores;
    // The lines shorter than their record once trimmed; -1: every line after
    // the first. A CSV line keeps its every cell, which is its record.
    qsizetype cortas = -1;
};

// The fixtures are built first, then the table of files and readers, and the loop at the end does
// the work. Nothing is read from a file before that loop. To cover a new reader, add it to its
// file's list; to cover a new file, add its lines, its name and at least one reader.
TEST_F(Recortadas, EveryReaderStoresTheSameRowsForATrimmedFile) {
    const QString fecha = u"02/03/1960"_s;
    // ---- The member census file: a member of every field, one whose line
    // ends in its surname, one whose ends in its stamp (before the birth date).
    const text::RecordLayout& s = formatos::ficheroSocios();
    // The third member's stamp starts at column 334 and has five characters, so its trimmed line
    // is 338 long and stops short of the birth date at 340. The second one reaches the surnames at
    // 345 but not the groups at 412, so the two test different missing fields.
    const QStringList socios{
        s.captionLine(),
        escrita(s, {{u"slicencia", u"80"_s},
                    {u"snombre", u"JUAN PEREZ"_s},
                    {u"sclub", u"0034"_s},
                    {u"sordenada", 4612345.5},
                    {u"sabcisa", 512345.25},
                    {u"shuso", u"30"_s},
                    {u"reloj", u"TIPES"_s},
                    {u"snreloj", u"77"_s},
                    {u"sexo", u"Hombre"_s},
                    {u"minusvalia", u"No"_s},
                    {u"version", kVersion},
                    {u"fnac", fecha},
                    {u"nombre", u"JUAN"_s},
                    {u"apellidos", u"PEREZ"_s},
                    {u"grupon", u"7"_s},
                    {u"grupos", u"12"_s},
                    {u"zonas", u"3"_s},
                    {u"gruposGF", u"3"_s},
                    {u"registro", u"REG-80"_s}}),
        escrita(s, {{u"slicencia", u"81"_s},
                    {u"snombre", u"ANA SOLA"_s},
                    {u"sclub", u"0034"_s},
                    {u"sexo", u"Mujer"_s},
                    {u"version", kVersion},
                    {u"fnac", u"01/01/1970"_s},
                    {u"apellidos", u"SOLA"_s}}),
        escrita(s, {{u"slicencia", u"82"_s}, {u"sclub", u"0034"_s}, {u"version", kVersion}}),
    };
    // ---- The club file: a club of every field, one whose line ends in its
    // telephone, one whose ends in its coordinates (before the zone).
    const text::RecordLayout& c = formatos::ficheroClubes();
    // The zone starts at column 407. Clubs 0021 and 0022 both leave it blank and lose it when
    // trimmed; 0021 loses its coordinates at 387 and 397 as well. Missing and blank coordinates
    // are both stored as 0 by the club's import, so the zone alone needs a value of its own.
    const QStringList clubes{
        c.captionLine(),
        escrita(c, {{u"codigo", u"0020"_s},
                    {u"cnombre", u"C.D. EL VUELO"_s},
                    {u"ccodfed", u"01"_s},
                    {u"ctelefono", u"976123456"_s},
                    {u"czona", u"2"_s},
                    {u"cnombrea", u"VUELO"_s},
                    {u"cordenada", 4600000.0},
                    {u"abcisa", 512.0},
                    {u"huso", u"31"_s},
                    {u"ntipo", u"Normal"_s},
                    {u"cregistro", u"R-20"_s}}),
        escrita(c, {{u"codigo", u"0021"_s}, {u"cnombre", u"LA PAZ"_s}, {u"ctelefono", u"97"_s}}),
        escrita(c, {{u"codigo", u"0022"_s}, {u"cordenada", 4600001.0}, {u"abcisa", 7.0}}),
    };
    // ---- The pigeon census: a pigeon of every field, one whose line ends
    // in its stamp (before every licence).
    const text::RecordLayout& p = formatos::ficheroPalomas();
    // The second pigeon's stamp runs from column 128 to 132, and the regional licence starts at
    // 134. Its trimmed line therefore lacks the regional and national licences, the second owner
    // and the DNI at once.
    const QStringList palomas{
        p.captionLine(),
        escrita(p, {{u"panilla", u"26-1"_s},
                    {u"psocio", u"4455"_s},
                    {u"nombre", u"RAYO"_s},
                    {u"pclub", u"0034"_s},
                    {u"psexo", u"Macho"_s},
                    {u"pcolor", u"AZUL"_s},
                    {u"pais", u"ESP"_s},
                    {u"version", kVersion},
                    {u"plicreg", u"R1"_s},
                    {u"plicnac", u"N1"_s},
                    {u"psocio2", u"S1"_s},
                    {u"sdni", u"D1"_s},
                    {u"letral", u"L"_s}}),
        escrita(p, {{u"panilla", u"26-2"_s},
                    {u"psocio", u"4455"_s},
                    {u"pclub", u"0034"_s},
                    {u"version", kVersion}}),
    };
    // ---- The tandem file.
    const text::RecordLayout& t = formatos::ficheroTanden();
    const QStringList tandems{
        t.captionLine(),
        escrita(t, {{u"slicencia", u"80"_s},
                    {u"snombre", u"JUAN"_s},
                    {u"sclub", u"0034"_s},
                    {u"standen", u"Si"_s},
                    {u"snotanden", u"LOS DOS"_s},
                    {u"slitanden", u"81"_s},
                    {u"liccon2", u"81"_s},
                    {u"version", kVersion}}),
        escrita(t, {{u"slicencia", u"82"_s}, {u"version", kVersion}}),
    };
    // ---- The loft registry: a member of every field, one whose line ends
    // in its name (before its registry number).
    const text::RecordLayout& g = formatos::ficheroRegistro();
    const QStringList registros{
        g.captionLine(),
        escrita(g, {{u"slicencia", u"80"_s},
                    {u"snombre", u"JUAN"_s},
                    {u"sclub", u"0034"_s},
                    {u"sordenada", 4612345.5},
                    {u"shuso", u"30"_s},
                    {u"registro", u"REG-80"_s}}),
        escrita(g, {{u"slicencia", u"81"_s}, {u"snombre", u"ANA"_s}}),
    };
    // ---- The club conditions' single table: a line of every field, one
    // that ends in its members, one that ends in its club (before both counts).
    const text::RecordLayout& k = formatos::tablaUnica(formatos::TablaUnica::Palclub, false);
    // The third line ends with the club in column 8, before the members at 9 and the pigeons at
    // 12. A missing count is stored as 0, and since its reader lists no value of its own, a blank
    // count has to be stored the same way.
    const QStringList condiciones{
        u"ConcXClub"_s,
        escrita(k, {{u"pcccodigo", u"R123"_s},
                    {u"pcclub", u"0034"_s},
                    {u"pcnsocio", 12},
                    {u"pcpaloma", 80},
                    {u"pctice", u"01:00"_s},
                    {u"pcrema", u"00:30"_s}}),
        escrita(k, {{u"pcccodigo", u"R124"_s}, {u"pcclub", u"0034"_s}, {u"pcnsocio", 7}}),
        escrita(k, {{u"pcccodigo", u"R125"_s}, {u"pcclub", u"0034"_s}}),
    };
    // ---- The member census CSV: as the club's export writes it.
    const QStringList sociosCsv{
        loteprueba::cabeceraSociosCsv(),
        loteprueba::lineaSocioCsv({{"slicencia", u"A60"_s},
                                   {"nombre", u"JUAN"_s},
                                   {"apellidos", u"PEREZ"_s},
                                   {"sclub", u"0034"_s},
                                   {"fnac", QDate(1970, 1, 2)},
                                   {"zonas", u"3"_s},
                                   {"registro", u"REG"_s}}),
        loteprueba::lineaSocioCsv({{"slicencia", u"A61"_s}, {"sclub", u"0034"_s}}),
    };
    // ---- The pigeon census CSV, closed by its end line.
    const QStringList palomasCsv{
        loteprueba::kCabeceraPalomasCsv,
        loteprueba::lineaPalomaCsv(u"26-5"_s, u"ESP"_s, u"4455"_s, u"0034"_s),
        u"*****"_s,
    };

    // ---- The race file: a race, a club's conditions, a pigeon row and a
    // basket, and the flight plan of two races.
    ficherosprueba::LineaD fila;
    // Gives the pigeon row the licence of a member that `sembrar` puts in.
    fila.licencia = u"80"_s;
    // One record each of race, conditions, pigeon row and basket. The race file's entry expects 4
    // short lines, the number of these records, so a record added here has to be weighed there
    // too.
    const QStringList carrera = ficherosprueba::lineasFichero(
        {.concursos = {ficherosprueba::lineaC({})},
         .palclub = {ficherosprueba::lineaP(u"0034"_s, u" 12"_s, u"  80"_s)},
         .filas = {ficherosprueba::lineaD(fila)},
         .cestas = {ficherosprueba::lineaT(u"A12"_s, u"0034"_s, u"  1"_s, u"P1"_s)}});
    // The second race has its own code and leaves two fields empty, while the first keeps the
    // helper's defaults. The plan's entry expects 2 short lines, the number of races in it; the
    // caption and the closing date are not among them.
    ficherosprueba::LineaC segunda;
    segunda.codigo = u"A13"_s;
    segunda.coef = QString();
    segunda.sector = QString();
    const QStringList plan{u"*CCodigo-Nombre------------------------"_s, ficherosprueba::lineaC({}),
                           ficherosprueba::lineaC(segunda), u"*19/12/2024"_s};

    // ---- The older member file (stamp at 314, caption free): a member of
    // every field, one whose line ends in its stamp.
    const text::RecordLayout& a = formatos::ficheroSociosSello314();
    // The names are in small letters because the club's import of this layout stores them in
    // capitals: "juan" becomes "JUAN". The second member stops at the stamp at 314, before the
    // first name at 335 and the surnames at 345, which are then stored empty.
    const QStringList antiguos{
        u"c"_s,
        escrita(a, {{u"slicencia", u"80"_s},
                    {u"snombre", u"JUAN"_s},
                    {u"sclub", u"0034"_s},
                    {u"sordenada", u"4612345.5"_s},
                    {u"shuso", u"30"_s},
                    {u"snreloj", u"77"_s},
                    {u"version", kVersion},
                    {u"fnac", fecha},
                    {u"nombre", u"juan"_s},
                    {u"apellidos", u"perez sola"_s},
                    {u"correo", u"S"_s},
                    {u"cosms", u"N"_s}}),
        escrita(a, {{u"slicencia", u"81"_s}, {u"snombre", u"ANA"_s}, {u"version", kVersion}}),
    };
    // ---- The races' single table: a race of every field, one whose line
    // ends in its name.
    const text::RecordLayout& o = formatos::tablaUnica(formatos::TablaUnica::Concurso, false);
    const QStringList concursosTir{
        u"CodiNombre"_s,
        escrita(o, {{u"cocodigo", u"R1"_s},
                    {u"conombre", u"SORIA"_s},
                    {u"cofecha", QDate(2026, 5, 12)},
                    {u"codias", u"1"_s},
                    {u"coordenada", 4612345.5},
                    {u"coabcisa", 512345.25},
                    {u"cosuelta", u"07:15"_s},
                    {u"cohuso", u"30"_s},
                    {u"coamanecer", u"06:30"_s},
                    {u"coatardecer", u"21:45"_s},
                    {u"coconcens", u"S"_s},
                    {u"cociento", 25},
                    {u"coadujov", u"A"_s},
                    {u"conasofe", u"N"_s}}),
        escrita(o, {{u"cocodigo", u"R2"_s}, {u"conombre", u"TERUEL"_s}}),
    };
    // ---- The pigeon rows' single table of a club (rings of ten): a row of
    // every field, one whose line ends in its arrival (read as it stands).
    const text::RecordLayout& d =
        formatos::tablaUnica(formatos::TablaUnica::DatConcAnillaDiez, false);
    // The second row's arrival has no seconds, so "09:01" is shorter than the "09:00:00" above it.
    // Trimming then cuts inside the arrival field itself and not just after it.
    const QStringList datosTir{
        u"CodiSocio"_s,
        escrita(d, {{u"codigo", u"R1"_s},
                    {u"socio", u"80"_s},
                    {u"club", u"0034"_s},
                    {u"anilla", u"26-0000001"_s},
                    {u"comprobacion", u"09:00:00"_s},
                    {u"dia", u"1"_s},
                    {u"distancia", 100000.0},
                    {u"ordenadas", 4612345.5},
                    {u"abcisas", 512345.25},
                    {u"huso", u"30"_s}}),
        escrita(d, {{u"codigo", u"R1"_s},
                    {u"socio", u"80"_s},
                    {u"club", u"0034"_s},
                    {u"anilla", u"26-0000002"_s},
                    {u"comprobacion", u"09:01"_s}}),
    };

    // ---- The federation's older layouts: the member file of five-character
    // licences and the pigeon census it lists under the owners' regional
    // licences, each a line of every field and one cut short by the editor.
    const text::RecordLayout& m = formatos::ficheroSociosAntiguo();
    // The caption is trimmed like any other line, but one made of dashes has no blanks to lose and
    // reaches the reader at its full length in both runs.
    const QStringList antiguosFederacion{
        QString(290, u'-'),
        escrita(m, {{u"slicencia", u"80"_s},
                    {u"snombre", u"JUAN"_s},
                    {u"sclub", u"0034"_s},
                    {u"sordenada", u"12.5"_s},
                    {u"snreloj", u"77"_s}}),
        escrita(m, {{u"slicencia", u"81"_s}, {u"snombre", u"ANA"_s}, {u"sclub", u"0034"_s}}),
    };
    const text::RecordLayout& v = formatos::ficheroPalomasAntiguo();
    // The first pigeon's regional licence is that of the seeded member 4455, its owner; the second
    // leaves it blank, so trimming removes it.
    const QStringList palomasAntiguas{
        u"x"_s,
        escrita(v, {{u"panilla", u"26-1"_s},
                    {u"psocio", u"4455"_s},
                    {u"nombre", u"RAYO"_s},
                    {u"pclub", u"0034"_s},
                    {u"psexo", u"Macho"_s},
                    {u"pcolor", u"AZUL"_s},
                    {u"pais", u"ESP"_s},
                    {u"chip", u"CHIP1"_s},
                    {u"plicreg", u"4455"_s},
                    {u"plicnac", u"N1"_s},
                    {u"psocio2", u"S1"_s}}),
        escrita(v, {{u"panilla", u"26-2"_s}, {u"psocio", u"4455"_s}, {u"pclub", u"0034"_s}}),
    };

    const QString carpeta = datos();
    const auto ruta = [carpeta](const QString& nombre) { return carpeta + nombre; };
    // These repeat the names given to the files in the table below. The folder is joined to the
    // name with no separator between them, so `datos()` has to end in one.
    const QString rs = ruta(u"SOCIOS260034.TIR"_s), rc = ruta(u"AClubT.Tir"_s),
                  rp = ruta(u"PALOMAS260034.TIR"_s), rt = ruta(u"Tanden260034.TIR"_s),
                  rg = ruta(u"Registro260034.TIR"_s), rk = ruta(u"Palclub.Tir"_s),
                  rsc = ruta(u"SOCIOS26C001.csv"_s), rpc = ruta(u"CENSOS26C001.csv"_s),
                  ra = ruta(u"AConc000804T.TIR"_s), rv = ruta(u"VCONCTodo24.Tir"_s);
    // Every table a race import writes, one after the other.
    const auto carreras = [&] {
        // The tables are joined in a fixed order, and the column positions start again at 0 in
        // each. All four are read for each race reader, so one that should write a single table is
        // also held to leaving the others alike in both runs.
        return tabla(u"concurso"_s) + tabla(u"palclub"_s) + tabla(u"coldeta"_s) + tabla(u"cesta"_s);
    };
    const auto socio = [&] { return tabla(u"socios"_s); };
    const auto fed = federacion();
    const fedbatch::OpcionesLote lote;
    fedbatch::OpcionesLote loteCarrera;
    // The batch's race readers work in season 24, matching the 2024 given to the club's race and
    // plan imports. The census readers use 2026.
    loteCarrera.temporada = u"24"_s;
    // The birth date's column in a socios row, for the federation's mask.
    const int fnac = [&] {
        db::Reader r = pal().read(u"select * from socios"_s);
        return r.fieldIndex(u"fnac"_s);
    }();
    const int huso = [&] {
        db::Reader r = pal().read(u"select * from club"_s);
        return r.fieldIndex(u"huso"_s);
    }();
    // Builds a cell as `tabla` writes it: column 7 and value "30" give "7=30". The two forms must
    // stay the same, or the loop will not find the cell to replace.
    const auto en = [](int columna, const QString& valor) {
        return u"%1=%2"_s.arg(columna).arg(valor);
    };

    const QList<Fichero> ficheros{
        {"the member census file",
         u"SOCIOS260034.TIR"_s,
         socios,
         {
             {"the club's import",
              [&] {
                  // The club reads the columns a line lacks as blanks, so no value of its own is
                  // listed and all of the stored rows have to match.
                  const auto r = clubimport::importarSocios(pal(), rs, club(u"SOCIOS260034.TIR"_s));
                  return deCenso(r, socio());
              }},
             {"the club's preview",
              [&] {
                  // The warnings are joined into the refusal, so a single warning makes the test
                  // stop at this preview.
                  const auto v = clubimport::verSocios(rs, kVersion);
                  return Leido{v.avisos.join(u'\n'), celdas(v.filas), v.cortas};
              }},
             {"the federation's import",
              [&] {
                  // Member 82's line ends before the birth date. Whole, it gives ten blanks;
                  // trimmed, the federation stores the mask. That is row 2, since 80 and 81 come
                  // before it. Its groups need no entry: blank or missing, they are read as 0.
                  const auto r = fedimport::ImportarSocios::run(pal(), rs, fed);
                  return deCenso(r, socio());
              },
              {{2, en(fnac, u"__/__/____"_s)}}},
             {"the federation's zone update",
              [&] {
                  // The seeded '99' makes a written group visible. Members 81 and 82 have no
                  // groups, and 0 is stored for them from the whole line and from the trimmed one.
                  const auto r = fedimport::ActualizarZonas::run(pal(), rs, fed);
                  return deCenso(r, socio());
              }},
             {"the federation's club, birth date and sex update",
              [&] {
                  // This update also deals with the birth date, yet lists no mask. Member 82 has
                  // to end up with the same stored date from both files, unlike in the import
                  // above.
                  const auto r = fedimport::ActualizarClubFNacSexo::run(pal(), rs, fed);
                  return deCenso(r, socio());
              }},
             {"the federation's clock update",
              [&] {
                  const auto r = fedimport::ActualizarRelojNumero::run(pal(), rs, fed);
                  return deCenso(r, socio());
              }},
             {"the federation's coordinates preview and store",
              [&] {
                  // The store works on the model the preview returns, so the preview runs first
                  // and must have given one. The result then joins what was listed to what was
                  // stored, and a difference in either half is seen.
                  const auto v = fedimport::abrirCoordenadasSocios(
                      pal(), rs, core::Instalacion::Federacion, false);
                  const auto g = fedimport::grabarCoordenadasSocios(pal(), *v.filas,
                                                                    core::Instalacion::Federacion);
                  return Leido{g.error, celdas(v.filas) + socio(), v.cortas};
              }},
             {"the federation's tandem preview and store",
              [&] {
                  const auto v = fedimport::abrirTanden(pal(), rs);
                  const auto g =
                      fedimport::grabarTanden(pal(), *v.filas, core::Instalacion::Federacion);
                  return Leido{g.error, celdas(v.filas) + socio(), v.cortas};
              }},
         }},
        {"the club file",
         u"AClubT.Tir"_s,
         clubes,
         {
             {"the club's import",
              [&] {
                  // Rows 2 and 3 are clubs 0021 and 0022, after the seeded club and 0020. Their
                  // whole lines give a blank zone; their trimmed ones end before column 407 and
                  // get "30". Club 0020 holds "31" and reads the same in both.
                  const auto r = clubimport::importarClubes(pal(), rc, club(u"AClubT.Tir"_s));
                  return deCenso(r, tabla(u"club"_s));
              },
              {{2, en(huso, u"30"_s)}, {3, en(huso, u"30"_s)}}},
             {"the federation's import",
              [&] {
                  // No zone is listed for this reader because it does not store one: the column
                  // stays null however long the line is.
                  const auto r = fedimport::ImportarClubes::run(pal(), rc, {.ano = 2026});
                  return deCenso(r, tabla(u"club"_s));
              }},
             {"the batch",
              [&] {
                  const auto r = fedbatch::ImportarClubes(pal(), rc, 2026);
                  return deLote(r, tabla(u"club"_s));
              }},
         }},
        {"the pigeon census",
         u"PALOMAS260034.TIR"_s,
         palomas,
         {
             {"the club's import",
              [&] {
                  const auto r =
                      clubimport::importarPalomas(pal(), rp, club(u"PALOMAS260034.TIR"_s));
                  return deCenso(r, tabla(u"paloma"_s));
              }},
             {"the club's preview",
              [&] {
                  // For the second pigeon this preview shows the owner's licence, 4455, as the
                  // regional one, whether the field is blank or missing. The whole and the trimmed
                  // file therefore list the same cells.
                  const auto v = clubimport::verPalomas(rp, kVersion);
                  return Leido{QString(), celdas(v.filas), v.cortas};
              }},
             {"the federation's club-change preview and store",
              [&] {
                  const auto v = fedimport::abrirPalomasCambioClub(pal(), {.ruta = rp, .club = {}},
                                                                   false, u"2026"_s);
                  const auto g = fedimport::grabarPalomas(pal(), v, {});
                  return Leido{g.error, celdas(v.filas) + tabla(u"paloma"_s), v.cortas};
              }},
             {"the batch",
              [&] {
                  const auto r = fedbatch::ImportarPalomasTir(pal(), rp);
                  return deLote(r, tabla(u"paloma"_s));
              }},
         }},
        {"the tandem file",
         u"Tanden260034.TIR"_s,
         tandems,
         {
             {"the club's import",
              [&] {
                  const auto r = clubimport::importarTanden(pal(), rt, club(u"Tanden260034.TIR"_s));
                  return deCenso(r, socio());
              }},
             {"the club's preview",
              [&] {
                  const auto v = clubimport::verTanden(rt, kVersion);
                  return Leido{QString(), celdas(v.filas), v.cortas};
              }},
         }},
        {"the loft registry",
         u"Registro260034.TIR"_s,
         registros,
         {
             {"the club's preview and store",
              [&] {
                  const auto v = clubimport::abrirRegistros(rg);
                  const auto g = clubimport::grabarRegistros(pal(), *v.modelo);
                  return Leido{g.error, celdas(v.modelo) + socio(), v.cortas};
              }},
             {"the federation's preview and store",
              [&] {
                  const auto v = fedimport::abrirFicheroRegistros(rg);
                  const auto g = fedimport::grabarRegistros(pal(), *v.filas);
                  return Leido{g.error, celdas(v.filas) + socio(), v.cortas};
              }},
         }},
        {"the club conditions' table",
         u"Palclub.Tir"_s,
         condiciones,
         {
             {"the club's import",
              [&] {
                  const auto r = importacion::ImportarPalclubTir::run(pal(), rk);
                  return Leido{r.rechazo, tabla(u"palclub"_s), r.cortas};
              }},
         }},
        {"the member census CSV",
         u"SOCIOS26C001.csv"_s,
         sociosCsv,
         {
             {"the batch",
              [&] {
                  const auto r = fedbatch::ImportarSociosCsv(pal(), lote, rsc);
                  return deLote(r, socio());
              }},
             {"the federation's preview",
              [&] {
                  // When there is an error its message becomes the refusal. The message is read
                  // after testing that there is one, and `celdas` accepts a listing without a
                  // model, so a refused file fails with its reason.
                  const auto l = importacion::abrirSociosCsv(rsc, 7);
                  return Leido{l.error ? l.error->mensaje : QString(), celdas(l.filas), l.cortas};
              }},
         },
         0},
        {"the pigeon census CSV",
         u"CENSOS26C001.csv"_s,
         palomasCsv,
         {
             {"the club's import",
              [&] {
                  // The same function as for the fixed-column census, given the CSV's path and
                  // name here.
                  const auto r =
                      clubimport::importarPalomas(pal(), rpc, club(u"CENSOS26C001.csv"_s));
                  return deCenso(r, tabla(u"paloma"_s));
              }},
             {"the club's preview",
              [&] {
                  const auto v = clubimport::verPalomasCsv(rpc);
                  return Leido{QString(), celdas(v.filas), v.cortas};
              }},
             {"the batch",
              [&] {
                  const auto r = fedbatch::ImportarPalomasCsv(pal(), rpc);
                  return deLote(r, tabla(u"paloma"_s));
              }},
         },
         0},
    };

    // The second list is joined to the first in the loop's own header; the joined list is a
    // temporary that lives until the loop ends, so the references to files and readers taken in
    // the body stay valid.
    for (const Fichero& f :
         ficheros +
             QList<Fichero>{
                 {"the race file",
                  u"AConc000804T.TIR"_s,
                  carrera,
                  {
                      {"the club's import",
                       [&] {
                           clubimport::OpcionesConcurso o;
                           o.prescinto = true;
                           o.confano = u"2024"_s;
                           o.version = kVersion;
                           const auto r = clubimport::ImportarConcurso::run(pal(), ra, o);
                           return Leido{r.aviso, carreras(), r.cortas};
                       }},
                      {"the club's preview",
                       [&] {
                           const auto v = clubimport::verConcurso(ra, u"AConc000804T.TIR"_s);
                           return Leido{v.avisos.join(u'\n'), celdas(v.filas), v.cortas};
                       }},
                      {"the batch's basketing",
                       [&] {
                           const auto r = fedbatch::ImportarEncesteAnilla12(pal(), loteCarrera, ra);
                           return deLote(r, carreras());
                       }},
                      {"the batch's arrivals",
                       [&] {
                           const auto r =
                               fedbatch::ImportarLlegadasAnilla12(pal(), loteCarrera, ra);
                           return deLote(r, carreras());
                       }},
                      {"the federation's preview",
                       [&] {
                           const auto v = fedimport::verFicheroConcurso(
                               pal(), {.ruta = ra, .codigo = u"A12"_s, .nasofe = u"A"_s});
                           QList<QStringList> filas;
                           for (const auto& f : v.filas)
                               filas << f.columnas;
                           return Leido{v.error ? v.error->mensaje : QString(), filas, v.cortas};
                       }},
                      {"the federation's members' coordinates preview",
                       [&] {
                           const auto v = fedimport::leerCoordenadasSocios(
                               pal(), ra, true, core::Instalacion::Federacion, {}, {});
                           QList<QStringList> filas;
                           for (const auto& f : v.filas)
                               filas << f.columnas;
                           return Leido{v.error ? v.error->mensaje : QString(), filas, v.cortas};
                       }},
                      {"the federation's basketing import",
                       [&] {
                           qsizetype cortas = 0;
                           // This import returns its refusal as a text and hands back the short
                           // lines through the pointer. The counter starts at 0 so that it has a
                           // value even if the import returns before setting it, and it is read
                           // once the call is over.
                           const QString r = fedimport::importarEnceste(
                               pal(), ficherosprueba::opcionesCarrera(ra), {}, nullptr, &cortas);
                           return Leido{r, carreras(), cortas};
                       }},
                      {"the federation's header import",
                       [&] {
                           qsizetype cortas = 0;
                           const QString r = fedimport::importarCabecera(
                               pal(), ficherosprueba::opcionesCarrera(ra), {}, &cortas);
                           return Leido{r, carreras(), cortas};
                       }},
                      {"the federation's arrivals import",
                       [&] {
                           const auto r = fedimport::importarLlegadas(
                               pal(), ficherosprueba::opcionesCarrera(ra));
                           return Leido{r.rechazo, carreras(), r.cortas};
                       }},
                      {"the federation's import",
                       [&] {
                           // Reading and storing are two steps on the same object. The store runs
                           // only if reading gave no refusal, and the count of short lines is
                           // taken from the object afterwards.
                           fedimport::RaceFileImport i(pal(), ficherosprueba::opcionesCarrera(ra));
                           const QString r = i.leer();
                           if (r.isEmpty())
                               i.grabar();
                           return Leido{r, carreras(), i.cortas()};
                       }},
                  },
                  4},
                 {"the older member file",
                  u"SOCIOS11T.TIR"_s,
                  antiguos,
                  {
                      {"the club's import",
                       [&] {
                           const auto r = clubimport::importarSociosAntiguo(
                               pal(), ruta(u"SOCIOS11T.TIR"_s), club(u"SOCIOS11T.TIR"_s));
                           return deCenso(r, socio());
                       }},
                      {"the club's coordinates import",
                       [&] {
                           const auto r = clubimport::importarCoordenadasSocios(
                               pal(), ruta(u"SOCIOS11T.TIR"_s), club(u"SOCIOS11T.TIR"_s));
                           return deCenso(r, socio());
                       }},
                  }},
                 {"the federation's older member file",
                  u"SOCIO00034.TIR"_s,
                  antiguosFederacion,
                  {
                      {"the federation's import of a club",
                       [&] {
                           const auto r = fedimport::ImportarSociosClub::run(
                               pal(), ruta(u"SOCIO00034.TIR"_s), u"SOCIO00034.TIR"_s);
                           return deCenso(r, socio());
                       }},
                  }},
                 {"the older pigeon census",
                  u"PALOMAS11T.TIR"_s,
                  palomasAntiguas,
                  {
                      {"the federation's preview by regional licence and store",
                       [&] {
                           const auto v = fedimport::abrirPalomasLicReg(
                               pal(), {.ruta = ruta(u"PALOMAS11T.TIR"_s), .club = {}});
                           const auto g = fedimport::grabarPalomas(pal(), v, {});
                           return Leido{g.error, celdas(v.filas) + tabla(u"paloma"_s), v.cortas};
                       }},
                  }},
                 {"the races' table",
                  u"Concurso.Tir"_s,
                  concursosTir,
                  {
                      {"the import",
                       [&] {
                           const auto r = importacion::ImportarConcursoTir::run(
                               pal(), ruta(u"Concurso.Tir"_s));
                           return Leido{r.rechazo, tabla(u"concurso"_s), r.cortas};
                       }},
                  }},
                 {"the pigeon rows' table",
                  u"DatConc.Tir"_s,
                  datosTir,
                  {
                      {"the club's import",
                       [&] {
                           // Both pigeon rows belong to race R1, which `sembrar` does not put in.
                           // The reader adds it at each run, after the seeding; the next seeding
                           // empties `concurso`, so it is not added twice.
                           pal().execute(u"insert into concurso (cocodigo) values ('R1')"_s);
                           const auto r = importacion::ImportarDatConcTir::run(
                               pal(), ruta(u"DatConc.Tir"_s), {.club = true, .avance = {}});
                           return Leido{r.rechazo, tabla(u"coldeta"_s), r.cortas};
                       }},
                  }},
                 {"the flight plan",
                  u"VCONCTodo24.Tir"_s,
                  plan,
                  {
                      {"the club's preview",
                       [&] {
                           const auto v = clubimport::verPlanVuelo(rv, u"/"_s, {});
                           return Leido{v.avisos.join(u'\n'), celdas(v.filas), v.cortas};
                       }},
                      {"the club's import",
                       [&] {
                           const auto r = clubimport::ImportarPlanVuelo::run(
                               pal(), rv, {.confano = u"2024"_s});
                           return Leido{r.aviso, tabla(u"concurso"_s), r.cortas};
                       }},
                  },
                  2},
             }) {
        SCOPED_TRACE(f.que);
        QStringList recortadas;
        qsizetype cambiadas = 0;
        for (qsizetype i = 0; i < f.lineas.size(); ++i) {
            recortadas << sinBlancosFinales(f.lineas[i]);
            if (i > 0 && recortadas.last() != f.lineas[i])
                ++cambiadas;
        }
        // Every fixture has lines an editor shortens.
        ASSERT_GT(cambiadas, 0);
        // A file that states its number uses it, even 0: the CSV files lose blanks, so lines do
        // change, but none counts as short. With -1 the number is that of the records the trimming
        // changed.
        const qsizetype cortas = f.cortas >= 0 ? f.cortas : cambiadas;
        for (const Lector& l : f.lectores) {
            SCOPED_TRACE(l.que);
            // The order matters: seed, write, read. Both runs write to the same path, so the
            // reader sees the same name and folder and the lines are the one thing that differs.
            const auto correr = [&](const QStringList& lineas) {
                sembrar();
                ficherosprueba::escribir(ruta(f.nombre), lineas);
                return l.leer();
            };
            const Leido entero = correr(f.lineas);
            ASSERT_EQ(entero.rechazo, QString()) << entero.rechazo.toStdString();
            // Two empty results would be equal and prove nothing, so the whole file has to give
            // rows before the trimmed one is compared with it.
            ASSERT_FALSE(entero.filas.isEmpty());
            EXPECT_EQ(entero.cortas, 0);
            const Leido recortado = correr(recortadas);
            ASSERT_EQ(recortado.rechazo, QString()) << recortado.rechazo.toStdString();
            // The closing words count every line the editor shortened.
            EXPECT_EQ(recortado.cortas, cortas);
            // The expected rows start as a copy of the whole file's, and the replacements below
            // change the copy alone. What is not listed in `propios` has to match exactly.
            QList<QStringList> esperadas = entero.filas;
            for (const Propio& p : l.propios) {
                ASSERT_LT(p.fila, esperadas.size());
                // From "7=30" this takes "7" and puts the sign back, giving "7=". Without the
                // sign, a search for column 1 would also match columns 10 to 19.
                const QString campo = p.valor.section(u'=', 0, 0) + u'=';
                QStringList& fila = esperadas[p.fila];
                const auto c = std::find_if(fila.begin(), fila.end(),
                                            [&](const QString& v) { return v.startsWith(campo); });
                // The position must exist in that row: the next lines read and overwrite the cell
                // found, and doing so at the end of the list would be out of bounds.
                ASSERT_NE(c, fila.end());
                // The value the reader takes is its own, not the whole line's.
                EXPECT_NE(*c, p.valor);
                *c = p.valor;
            }
            // Compares number of rows, order and cells at once. The list of differences is built
            // when the comparison fails and gives the row, what was got and what was expected.
            EXPECT_EQ(recortado.filas, esperadas) << diferencias(recortado.filas, esperadas);
        }
    }
}

} // namespace
