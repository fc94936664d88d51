// The club's import of a race file its federation sends, on the generated
// federation season with its pigeon rows table cut to 300,000 rows: a race
// of 30,000 pigeon rows in the current column set, 20 club lines and 50
// baskets, read, checked and stored beside its floor: the same file's lines
// cut at their columns, the same keys read and the same rows written with
// plain SQLite in one transaction (rings, times and decimal marks read as
// the import reads them). The rows both sides wrote are compared before the
// rounds.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "core/Instalacion.h"
#include "exchange/clubimport/ImportarClub.h"
#include "exchange/clubimport/ImportarConcurso.h"
#include "exchange/export/ExportarConcurso.h"
#include "exchange/export/Salida.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace ficherosprueba;

namespace {

using benchkit::Plain;

// Times the club's race import against a floor written by hand in SQL, both reading one text file
// and writing to one season file. A shared Copia carries the copied season, the two connections,
// the race file and the options into the closures of a pass: the set-back runs, then a side, and
// that side's rows are read back to be compared. The file of every race is written by this program
// started a second time with a switch. main does that job, takes one memory measure, or registers
// the two timed passes.
constexpr int kFilas = 30000;

// Held through a shared_ptr that the closures of a pass capture, so both connections stay open
// until the last closure is gone. Both are open on the same season, and SQLite lets one connection
// write at a time, so a side has to end its transaction before the other starts.
struct Copia {
    db::Database pal;
    std::unique_ptr<Plain> plano;
    // The rows a side adds, deleted before each side by a connection of
    // neither side.
    std::unique_ptr<benchkit::SetBack> antes;
    QString ruta;
    clubimport::OpcionesConcurso o;
    QString file; // the season
};

// The race's lines: rings of its own, members and clubs of the season.
QStringList fichero(db::Database& pal) {
    FicheroCarrera f;
    f.concursos = {lineaC({.codigo = u"Z99"_s})};
    QStringList licencias, clubes;
    db::Reader r = pal.read(u"select slicencia, sclub from socios"_s);
    while (r.next()) {
        // A D line gives the licence ten columns (suelo cuts it at column 9, width 10), so a
        // longer one is shortened here. Both lists grow together, so one index gives a member and
        // that member's own club.
        licencias << r.text(0).trimmed().left(10);
        clubes << r.text(1).trimmed();
    }
    QStringList lineas;
    for (int i = 0; i < kFilas; ++i) {
        // The members are used again from the first when there are fewer than 30,000; the season
        // needs at least one. The rings run from 26-1000000 to 26-1029999, none twice and none
        // with a zero before its number, so anillaLeida gives them back as written.
        QString l = lineaD({.licencia = licencias[i % licencias.size()],
                            .club = clubes[i % clubes.size()],
                            .anilla = u"26-%1"_s.arg(1000000 + i),
                            .hora = u"10:15:30"_s,
                            .dia = u"1"_s,
                            .tireal = u"  180.25"_s,
                            .velocidad = u"1250.3333"_s});
        // Writes the race code over columns 3 to 5, as corte counts them. Three characters replace
        // three, so the columns after them keep their places.
        l.replace(2, 3, u"Z99"_s);
        f.filas << l;
    }
    QSet<QString> vistos;
    for (const QString& c : clubes) {
        // The first 20 different clubs in member order, or fewer if the season has fewer. A club
        // repeated here would add no row, as suelo skips a pair of club and race it has seen.
        if (f.palclub.size() < 20 && !vistos.contains(c)) {
            vistos.insert(c);
            QString l = lineaP(c, u" 12"_s, u"  80"_s);
            l.replace(2, 3, u"Z99"_s);
            f.palclub << l;
        }
    }
    // Numbered 1 to 50 under one club, so the keys run from "1101|Z99|1" to "1101|Z99|50" and none
    // is dropped as a repeat.
    for (int i = 0; i < 50; ++i)
        f.cestas << lineaT(u"Z99"_s, u"1101"_s, QString::number(i + 1), u"S"_s);
    return lineasFichero(f);
}

std::shared_ptr<Copia> copia() {
    const QString folder = benchkit::copyInstallation(u"clubimport-race"_s);
    const QString file = benchkit::seasonIn(folder);
    auto c = std::make_shared<Copia>();
    c->file = file;
    c->plano = std::make_unique<Plain>(file);
    // The inner query gives the rowid of the 300,000th row, and the rows after it go. With fewer
    // rows it gives NULL, the comparison is not true for any row and nothing is deleted.
    c->plano->exec("DELETE FROM coldeta WHERE rowid > (SELECT rowid FROM coldeta ORDER BY rowid "
                   "LIMIT 1 OFFSET 299999)");
    c->antes = std::make_unique<benchkit::SetBack>(file);
    // The four tables suelo inserts into. With one left out, its rows would still be there in the
    // next round and be skipped as already stored, so less would be written than in the first.
    for (const char* tabla : {"coldeta", "concurso", "palclub", "cesta"})
        c->antes->dropAdded(tabla);
    c->pal = db::Database::open(file);
    // The lookup's index is made once per season, by the first import.
    c->pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    c->ruta = folder + u"/AConc0Z99   1101.TIR"_s;
    text::writeLines(c->ruta, fichero(c->pal));
    c->o.confano = u"2024"_s;
    c->o.version = u"3.1.7"_s;
    c->o.comunidad = u"Dalmia"_s;
    c->o.prescinto = true;
    c->o.coma = true;
    return c;
}

// desde counts from 1: corte(l, 3, 6) takes the characters at indexes 2 to 7 and trims them. A
// line that ends before desde gives an empty text, not an error.
QString corte(const QString& l, int desde, int ancho) {
    return l.mid(desde - 1, ancho).trimmed();
}

// A number of the file, its decimal mark "." or "," (the federation's
// regional one).
void bindNumero(sqlite3_stmt* s, int i, const QString& t) {
    if (t.isEmpty())
        sqlite3_bind_null(s, i);
    else
        sqlite3_bind_double(s, i, QString(t).replace(u',', u'.').toDouble());
}

// A ring as the rows store it: its year, "-" and its number without the
// zeros before it ("24-00102399" is "24-102399"); as written for a country
// whose rings keep their form, or a ring of no year and number.
QString anillaLeida(const QString& t, const QString& pais) {
    for (const char16_t* p : {u"SK", u"Ck", u"TR", u"DE", u"PL", u"S"})
        if (pais.startsWith(QStringView(p)))
            return t;
    // The first two characters are taken as the year unchecked. Blanks and at most one "-" or "/"
    // after them are passed over, so "24-00102399", "24 /00102399" and "2400102399" all give
    // "24-102399".
    qsizetype i = 2;
    while (i < t.size() && t[i] == u' ')
        ++i;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'/'))
        ++i;
    QString numero;
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] < u'0' || t[k] > u'9')
            return t;
        // A zero is kept once a digit stands before it, or when it is the last character:
        // "24-0100" gives "24-100", and "24-000" gives "24-0" instead of a ring without a number.
        if (!numero.isEmpty() || t[k] != u'0' || k + 1 == t.size())
            numero += t[k];
    }
    return t.size() < 3 ? t : t.left(2) + u'-' + numero;
}

// The same reads and writes with plain SQLite: the file's lines found once
// and each read from it as its turn comes (the file is not held whole), each
// race's stored rings read once when its rows come.
void suelo(Plain& p, const QString& ruta) {
    const text::TextIndex lineas(ruta);
    // codigos, pares and cestas hold the keys of their whole tables and take in those added from
    // the file, so a repeated line is skipped too. filas holds the stored rings of one race at a
    // time.
    QSet<QString> codigos, pares, cestas, filas;
    sqlite3_stmt* s = p.prepare("SELECT cocodigo FROM concurso");
    while (benchkit::step(s) == SQLITE_ROW)
        codigos.insert(benchkit::columnText(s, 0).trimmed());
    sqlite3_finalize(s);
    s = p.prepare("SELECT pcclub, pcccodigo FROM palclub");
    // Club first and code second, the order in which par is put together below. Without the "|",
    // club "110" with code "1A" and club "1101" with code "A" would make the same key.
    while (benchkit::step(s) == SQLITE_ROW)
        pares.insert(benchkit::columnText(s, 0) + u'|' + benchkit::columnText(s, 1));
    sqlite3_finalize(s);
    s = p.prepare("SELECT club, codigo, ncesta FROM cesta");
    while (benchkit::step(s) == SQLITE_ROW)
        cestas.insert(benchkit::columnText(s, 0) + u'|' + benchkit::columnText(s, 1) + u'|' +
                      benchkit::columnText(s, 2));
    sqlite3_finalize(s);
    sqlite3_stmt* claves = p.prepare("SELECT rowid, anilla FROM coldeta WHERE codigo = ?");
    QString carrera;

    // One transaction for the whole file; without it SQLite would commit each row on its own and
    // the floor would be far slower.
    p.exec("BEGIN");
    // The date is a constant in the statement, as are the two zeros, so the C line is not read for
    // them. Races the season already holds are skipped and get no row from here.
    s = p.prepare("INSERT INTO concurso (cocodigo, conombre, coprovincia, cofecha, coordenada, "
                  "coabcisa, cohuso, codias, coamanecer, coatardecer, cosuelta, coconcens, "
                  "cociento, conasofe, coadujov, coordenadl, coabcisl, coef, nsector, coenceste, "
                  "mcampto) VALUES (?, ?, ?, 45424, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, "
                  "?, ?, ?, ?)");
    sqlite3_stmt* pc = p.prepare("INSERT INTO palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, "
                                 "pctice, pcrema) VALUES (?, ?, ?, ?, ?, ?)");
    // licloc and orsoc are written as '' and NULL and take no parameter. From rosor on, a
    // parameter's number is one below its column's place in the list, and from grupon on two
    // below: cesta is the 34th column and parameter 32.
    sqlite3_stmt* fila = p.prepare(
        "INSERT INTO coldeta (codigo, socio, club, anilla, comprobacion, dia, nreloj, "
        "desviacion1, desviacion2, distancia, tireal, velocidad, palenv, palreg, macom, Norva, "
        "nasofe, adujov, pais, ordenadas, abcisas, huso, licreg, licnac, licloc, rosor, mcampto, "
        "apertura, lectura, orsoc, grupon, grupor, grupos, cesta, carrera) VALUES (?, ?, ?, "
        "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, NULL, ?, "
        "?, ?, ?, ?)");
    sqlite3_stmt* cesta = p.prepare("INSERT INTO cesta (codigo, club, ncesta, p1, p2, p3, p4) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?)");
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString l = lineas.line(i);
        // The first two characters, a blank and a letter, tell a line's kind. A line that is not
        // C, P, D or T falls through the four tests and is passed over.
        if (l.startsWith(u" C")) {
            const QString codigo = corte(l, 3, 6);
            if (codigos.contains(codigo))
                continue;
            codigos.insert(codigo);
            benchkit::bindText(s, 1, codigo);
            benchkit::bindText(s, 2, corte(l, 9, 30));
            benchkit::bindText(s, 3, corte(l, 39, 25));
            bindNumero(s, 4, corte(l, 84, 10));
            bindNumero(s, 5, corte(l, 94, 10));
            benchkit::bindText(s, 6, corte(l, 104, 2));
            bindNumero(s, 7, corte(l, 106, 2));
            benchkit::bindText(s, 8, corte(l, 108, 5));
            benchkit::bindText(s, 9, corte(l, 113, 5));
            benchkit::bindText(s, 10, corte(l, 118, 5));
            benchkit::bindText(s, 11, corte(l, 123, 2));
            bindNumero(s, 12, corte(l, 125, 3));
            benchkit::bindText(s, 13, corte(l, 128, 1));
            benchkit::bindText(s, 14, corte(l, 129, 1));
            bindNumero(s, 15, corte(l, 141, 3));
            benchkit::bindText(s, 16, corte(l, 144, 1));
            benchkit::bindText(s, 17, corte(l, 64, 10));
            benchkit::bindText(s, 18, corte(l, 130, 1));
            benchkit::step(s);
            // SQLite refuses new bindings on a stepped statement until it is reset. The reset
            // leaves the old values bound, so each row has to bind all the parameters again.
            sqlite3_reset(s);
        } else if (l.startsWith(u" P")) {
            const QString codigo = corte(l, 3, 6);
            const QString par = corte(l, 9, 4) + u'|' + codigo;
            if (pares.contains(par))
                continue;
            pares.insert(par);
            benchkit::bindText(pc, 1, codigo);
            benchkit::bindText(pc, 2, corte(l, 9, 4));
            bindNumero(pc, 3, corte(l, 13, 3));
            bindNumero(pc, 4, corte(l, 16, 4));
            benchkit::bindText(pc, 5, corte(l, 20, 5));
            benchkit::bindText(pc, 6, corte(l, 25, 5));
            benchkit::step(pc);
            sqlite3_reset(pc);
        } else if (l.startsWith(u" D")) {
            const QString codigo = corte(l, 3, 6);
            // The stored rings are read at each change of code, so this stays cheap while a race's
            // lines stand together. A race that comes back later also finds the rows written here
            // before, as claves reads on the same connection.
            if (codigo != carrera) {
                carrera = codigo;
                filas.clear();
                benchkit::bindText(claves, 1, codigo);
                while (benchkit::step(claves) == SQLITE_ROW)
                    filas.insert(benchkit::columnText(claves, 1));
                sqlite3_reset(claves);
            }
            const QString anilla = anillaLeida(corte(l, 23, 12), corte(l, 91, 3));
            // filas is not added to as rows are written: it holds the rings stored before this
            // block of the race began, so a ring that stands twice in the block is written twice.
            if (filas.contains(anilla))
                continue;
            // A row not clocked (its time all blanks and colons, or
            // "00:00:00") keeps no time, day or figures.
            const QString hora = corte(l, 35, 11);
            // all_of is true for an empty text, so a blank column counts as not clocked as well.
            // "10:15:30" passes both tests, ":  :" fails the second.
            const bool llego = hora != u"00:00:00"_s &&
                               !std::all_of(hora.begin(), hora.end(),
                                            [](QChar x) { return x == u' ' || x == u':'; });
            const QString texto[] = {
                codigo,         corte(l, 9, 10),          corte(l, 19, 4),
                anilla,         llego ? hora : QString(), llego ? corte(l, 46, 2) : QString(),
                corte(l, 48, 1)};
            for (int i = 0; i < 7; ++i)
                benchkit::bindText(fila, i + 1, texto[i]);
            bindNumero(fila, 8, corte(l, 49, 4));
            bindNumero(fila, 9, corte(l, 53, 4));
            bindNumero(fila, 10, corte(l, 57, 7));
            // A row not clocked binds the text "0" and so stores the number 0; an empty text would
            // store NULL.
            bindNumero(fila, 11, llego ? corte(l, 64, 8) : u"0"_s);
            bindNumero(fila, 12, llego ? corte(l, 72, 9) : u"0"_s);
            bindNumero(fila, 13, corte(l, 81, 3));
            bindNumero(fila, 14, corte(l, 84, 3));
            // Each entry is a parameter, its first column and its width: {19, 91, 3} binds columns
            // 91 to 93 to pais. Parameters 20 to 22 are bound apart, two being numbers and the
            // zone having a default.
            const int textos[][3] = {{15, 87, 1},  {16, 88, 1},   {17, 89, 1},   {18, 90, 1},
                                     {19, 91, 3},  {23, 166, 10}, {24, 176, 10}, {25, 116, 10},
                                     {26, 186, 1}, {27, 225, 2},  {28, 227, 1},  {29, 228, 3},
                                     {30, 231, 3}, {31, 234, 2},  {32, 236, 3},  {33, 252, 1}};
            for (const auto& [i, desde, ancho] : textos)
                benchkit::bindText(fila, i, corte(l, desde, ancho));
            // A row without its loft's zone takes zone 30.
            const QString huso = corte(l, 114, 2);
            benchkit::bindText(fila, 22, huso.isEmpty() ? u"30"_s : huso);
            bindNumero(fila, 20, corte(l, 94, 10));
            bindNumero(fila, 21, corte(l, 104, 10));
            benchkit::step(fila);
            sqlite3_reset(fila);
        } else if (l.startsWith(u" T")) {
            const QString clave = corte(l, 9, 4) + u'|' + corte(l, 3, 6) + u'|' + corte(l, 13, 3);
            if (cestas.contains(clave))
                continue;
            cestas.insert(clave);
            const QString v[] = {corte(l, 3, 6),   corte(l, 9, 4),   corte(l, 13, 3),
                                 corte(l, 16, 15), corte(l, 31, 15), corte(l, 46, 15),
                                 corte(l, 61, 15)};
            for (int i = 0; i < 7; ++i)
                benchkit::bindText(cesta, i + 1, v[i]);
            benchkit::step(cesta);
            sqlite3_reset(cesta);
        }
    }
    // The statements are closed first, so none can still be writing when the COMMIT comes. The
    // COMMIT belongs to the floor's timed work, as it is what makes the rows permanent.
    sqlite3_finalize(s);
    sqlite3_finalize(claves);
    sqlite3_finalize(pc);
    sqlite3_finalize(fila);
    sqlite3_finalize(cesta);
    p.exec("COMMIT");
}

// The race's rows each side wrote, in key order.
QStringList escritas(const Copia& c) {
    return made::raceRows(c.file, u"Z99"_s);
}

// Both sides write the same file, which is why the last two closures are alike: each reads the
// rows of the side that ran last, so it has to be called before the next set-back.
benchkit::Pair importarCarrera() {
    auto c = copia();
    return {[c] { (*c->antes)(); },
            [c] {
                const clubimport::ResultadoConcurso r =
                    clubimport::ImportarConcurso::run(c->pal, c->ruta, c->o);
                if (!r.aviso.isEmpty())
                    qFatal("%s", qUtf8Printable(r.aviso));
                // The file's 30,000 rings are all different, so another count means that lines
                // were dropped or older rows were left behind, and the run ends.
                db::Reader n = c->pal.read(u"select count(*) from coldeta where codigo = 'Z99'"_s);
                if (!n.next() || n.number(0) != kFilas)
                    qFatal("the import stored %g rows", n.number(0));
            },
            [c] { suelo(*c->plano, c->ruta); },
            0,
            [c] { return escritas(*c); },
            [c] { return escritas(*c); }};
}

// ---- Every race of the season: the federation's race file of every race
// ("T", about 975,000 pigeon rows) stored into a season whose pigeon rows
// table is empty, and its preview.

// The every-race file, written once into the kept installation's folder (not
// its Datos, which every pass copies) by a process of its own (the export's memory is not the
// import's).
QString ficheroTodas() {
    // A file that is already there is used without a look at its contents. After a change to the
    // export or the season it has to be deleted to be written anew.
    const QString ruta = benchkit::installation().programFolder + u"/AConcTodas 1101.TIR"_s;
    if (QFileInfo::exists(ruta))
        return ruta;
    // The child is this same program, which main sends to escribirTodas. The wait has no time
    // limit, and an exit code other than 0 or a missing file ends the run.
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedChannels);
    hijo.start(QCoreApplication::applicationFilePath(), {u"--write-every-race"_s, ruta});
    if (!hijo.waitForFinished(-1) || hijo.exitCode() != 0 || !QFileInfo::exists(ruta))
        qFatal("the every-race file was not written");
    return ruta;
}

int escribirTodas(const QString& ruta) {
    const QString folder = benchkit::copyInstallation(u"clubimport-export"_s);
    db::Database pal = db::Database::open(benchkit::seasonIn(folder));
    fs::Files files{fs::PathResolver(folder)};
    exportar::Entorno e;
    e.comunidad = u"Dalmia"_s;
    e.confano = u"2026"_s;
    e.instalacion = core::Instalacion::Federacion;
    e.codRegion = u"Dal"_s;
    e.version = u"3.1.7"_s;
    e.regional = {u',', u'/'};
    e.hoy = QDate(2026, 5, 10);
    exportar::Valores v;
    v.codigo = u"T"_s;
    v.club = u"Todo"_s;
    // The export is given a folder and not a file name, so it gets one to itself and its file is
    // found by listing it. Anything but one file there counts as a failure.
    const QString salida = folder + u"/salida/"_s;
    QDir().mkpath(salida);
    v.destino = salida;
    exportar::SalidaFichero f(files, salida, {});
    const exportar::Exportacion x = exportar::exportarConcursoTir(pal, e, v, {}, &f);
    f.terminar(x.ruta);
    const QFileInfoList escritos = QDir(salida).entryInfoList(QDir::Files);
    if (escritos.size() != 1) {
        std::fprintf(stderr, "the every-race export wrote %lld files (%s)\n",
                     qlonglong(escritos.size()), qUtf8Printable(x.ruta));
        return 1;
    }
    // QFile::rename does not replace an existing file, so an old one has to go first.
    QFile::remove(ruta);
    return QFile::rename(escritos.first().absoluteFilePath(), ruta) ? 0 : 1;
}

// The club's switches for the every-race file: its season and stamp.
clubimport::OpcionesConcurso opcionesTodas(const QString& ruta) {
    const QStringList cabeza = [&] {
        QFile f(ruta);
        f.open(QIODevice::ReadOnly);
        // A braced list is evaluated from left to right, so entry 0 is the file's first line and
        // entry 1 its second, where the season and the version are read.
        return QStringList{QString::fromLatin1(f.readLine()), QString::fromLatin1(f.readLine())};
    }();
    const formatos::FicheroConcurso& fichero =
        formatos::ficheroConcurso(formatos::JuegoColumnas::Actual);
    clubimport::OpcionesConcurso o;
    o.confano = formatos::campoLinea(cabeza[1], fichero.concursos, u"ano"_s);
    o.version = formatos::campoLinea(cabeza[1], fichero.concursos, u"version"_s);
    o.comunidad = u"Dalmia"_s;
    o.prescinto = true;
    o.coma = true;
    return o;
}

std::shared_ptr<Copia> copiaTodas() {
    auto c = std::make_shared<Copia>();
    c->ruta = ficheroTodas();
    const QString folder = benchkit::copyInstallation(u"clubimport-all"_s);
    const QString file = benchkit::seasonIn(folder);
    c->file = file;
    c->plano = std::make_unique<Plain>(file);
    // Of the tables suelo writes, this one alone is emptied and set back. Races, club lines and
    // baskets the season holds stay, so suelo finds their keys and skips those lines.
    c->plano->exec("DELETE FROM coldeta");
    c->antes = std::make_unique<benchkit::SetBack>(file);
    c->antes->dropAdded("coldeta");
    c->pal = db::Database::open(file);
    c->pal.ensureIndex(u"coldeta"_s, QStringList{u"codigo"_s, u"anilla"_s});
    c->o = opcionesTodas(c->ruta);
    return c;
}

// Used by the timed pass and by the memory measure, so both run the same import with the same
// checks. The number of rows depends on the season, hence a lower limit and not an exact count.
void importarTodas(Copia& c) {
    const clubimport::ResultadoConcurso r = clubimport::ImportarConcurso::run(c.pal, c.ruta, c.o);
    if (!r.aviso.isEmpty())
        qFatal("%s", qUtf8Printable(r.aviso));
    if (r.datos < 900000)
        qFatal("the every-race file holds %lld rows", r.datos);
}

benchkit::Pair importarTodasLasCarreras() {
    auto c = copiaTodas();
    // Every race's rows, a line a race: its code, rows and their digest.
    const auto escritas = [c] {
        // rowid settles the order of a ring stored twice in one race.
        return made::queryRows(c->file,
                               {"SELECT codigo, * FROM coldeta ORDER BY codigo, anilla, rowid"}, 1);
    };
    return {[c] { (*c->antes)(); },
            [c] { importarTodas(*c); },
            [c] { suelo(*c->plano, c->ruta); },
            0,
            escritas,
            escritas};
}

double memoriaImportacion() {
    auto c = copiaTodas();
    importarTodas(*c);
    return benchkit::peakMemoryMb();
}

double memoriaVista() {
    const QString ruta = ficheroTodas();
    const clubimport::VistaConcurso v = clubimport::abrirConcurso(ruta, u"AConcTodas 1101.TIR"_s);
    if (!v.modelo || v.modelo->rowCount() < 900000)
        qFatal("the every-race preview lists %d rows", v.modelo ? v.modelo->rowCount() : 0);
    QTreeView lista;
    // With uniform heights the view measures one row and works out the others, where it would
    // otherwise have to ask for the height of each.
    lista.setUniformRowHeights(true);
    lista.setRootIsDecorated(false);
    // The view does not own the model. v is declared before lista, so the model is still there
    // when the view is destroyed.
    lista.setModel(v.modelo.get());
    lista.resize(1000, 600);
    lista.show();
    // The events are worked off once at the top of the list and once at its end, so that the view
    // has handled both places before the peak is read.
    QCoreApplication::processEvents();
    lista.scrollToBottom();
    QCoreApplication::processEvents();
    return benchkit::peakMemoryMb();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view modo = argc > 1 ? argv[1] : "";
    // Without a path after it the switch is not taken and the timed passes are registered. This
    // mode makes its own application object because it returns before runMain.
    if (modo == "--write-every-race" && argc > 2) {
        QCoreApplication app(argc, argv);
        return escribirTodas(QString::fromLocal8Bit(argv[2]));
    }
    // Memory, each in a process of its own, so no floor's pages count.
    if (modo == "--memory") {
        benchkit::addMeasure("club race import of every race: peak memory", "MB", 300,
                             memoriaImportacion);
        // The program's name is moved over the switch, so "bench --memory --x" reaches the harness
        // as "bench --x", without an option that is main's own.
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    if (modo == "--memory-preview") {
        // Not measured together with the import: a process's peak does not go down again, so the
        // larger of the two would hide the other.
        benchkit::addMeasure("club preview of the every-race file: peak memory", "MB", 300,
                             memoriaVista);
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    benchkit::addPass("club race import: 30,000 rows on a 300,000-row coldeta",
                      benchkit::kNearFloor, importarCarrera);
    benchkit::addPass("club race import: every race of the season into an empty coldeta",
                      benchkit::kNearFloor, importarTodasLasCarreras, 3);
    return benchkit::runMain(argc, argv);
}
