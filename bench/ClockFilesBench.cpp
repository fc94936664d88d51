// Each clock make's reader given files far larger than any clock writes:
// the peak resident memory of each, in a process of its own, on a generated
// 200 MB file (the make's header and one well-formed record line repeated)
// and on a file of the make's header followed by one 200 MB line without a
// line end. Each is read or refused; the row is the process's peak from the
// moment its file is written (goal under 300 MB).
//
//   tirsel_clockfiles_bench --memory   every row, each reading in a child
//   tirsel_clockfiles_bench --one <n>  the n-th reading alone: prints its peak

#include "bench/harness/Harness.h"
#include "clocks/benzing/ArchivoBenzing.h"
#include "clocks/benzing/CsvLive.h"
#include "clocks/bricon/ArchivoRelojBricon.h"
#include "clocks/common/ArchivoNoValido.h"
#include "clocks/importacion/LecturaBenzingLive.h"
#include "clocks/importacion/LecturaTauris.h"
#include "clocks/mega/ArchivoMega.h"
#include "clocks/tipes/ArchivoTipes.h"
#include "platform/db/Database.h"
#include "platform/fs/Files.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "tests/clocks/benzing/LiveFixtures.h"
#include "tests/clocks/mega/ArchivosMega.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// 209,715,200 bytes. It is the size escribir writes up to, not an exact length: a file of records
// ends on a whole block of lines and so goes a little past it.
constexpr qint64 kTamano = 200LL * 1024 * 1024;

// What a reading made of its file: "read, n rows" or "refused: why".
using Lector =
    std::function<QString(db::Database& pal, const QString& carpeta, const QString& ruta)>;

// One reader under test with what is needed to make its file. The file of one long line uses the
// header and leaves registro out; both files go through the same leer.
struct Marca {
    std::string nombre;
    // May hold a subfolder, as "A/03010712.055" does; escribir makes the folders on the way.
    QString fichero;      // under the reading's folder
    QStringList cabecera; // the lines before the records
    QString registro;     // one well-formed record line
    Lector leer;
};

QString leidas(qsizetype n) {
    return u"read, %1 rows"_s.arg(n);
}

// The text of whatever a reader throws for a file it refuses.
QString refusado(const std::function<QString()>& f) {
    // These three types become a "refused" text, which counts as a normal result. An exception of
    // another type is not caught here and goes on up to the caller.
    try {
        return f();
    } catch (const relojes::LineaNoValida& e) {
        return u"refused: line %1: %2"_s.arg(e.linea).arg(e.motivo);
    } catch (const text::FileError& e) {
        return u"refused: "_s + e.problem();
    } catch (const importacion::FalloLive& e) {
        return u"refused: "_s + e.motivo;
    }
}

QString benzingPaloma() {
    return u"P001ESP10-84210 CHIP1       14:30:05  16/05/201001SABC"_s;
}

QString taurisPaloma() {
    // Fixed columns, 46 characters in all: 1 + 14 + 2 + 12 + 4 + 4 + 6 + 3. The ring number is
    // padded on the left, so "1205" starts at offset 33 and "101112" at 37; a piece of another
    // width would shift all that follow it.
    return u"3"_s + QString(14, u'.') + u"26"_s + u"12345"_s.rightJustified(12) + u"H..1"_s +
           u"1205"_s + u"101112"_s + u"XYZ"_s;
}

QString tipesPaloma() {
    // Also fixed columns, 47 characters: the padded ring fills offsets 1 to 14, the chip 16 to 23,
    // the time starts at 24 and the closing "!" stands at 46.
    return u" "_s + u"19-0004711"_s.leftJustified(14) + u"H"_s + u"CHIP1"_s.leftJustified(8) +
           u"091530"_s + u"28"_s + u"0003"_s + u"1"_s + u"    "_s + u" "_s + u"    "_s + u"!"_s;
}

// The arrival falls on 12 May 2026, the same day the "Live CSV reading" entry hands to
// leerCsvLive.
QString liveRegistro() {
    return pruebas_live::registroCsv({.orden = u"1"_s,
                                      .pais = u"ES"_s,
                                      .ano = u"26"_s,
                                      .media = u"0"_s,
                                      .numero = u"12345"_s,
                                      .rosor = u"CHIP1"_s,
                                      .sx = u"H"_s,
                                      .llegada = u"12.05.2026 10:11:12"_s});
}

QString briconRegistro() {
    // The padding to 51 makes offsets 0 to 50 exist before they are written. Each replace puts in
    // as many characters as it takes out (38 to 43, then 44 to 49), so the last mark stays at 50.
    QString r = u"PCHIP0001ES 21-0000520"_s.leftJustified(51, u' ');
    r[30] = u'3';
    r.replace(38, 6, u"180526"_s);
    r.replace(44, 6, u"101112"_s);
    r[50] = u'1';
    return r;
}

const std::vector<Marca>& marcas() {
    // Built at the first call and kept for the life of the process, so references into it stay
    // good. The order of the entries sets the numbers that --one takes: an entry put in the middle
    // moves those after it.
    static const std::vector<Marca> m{
        {"Benzing reading",
         u"benzing.txt"_s,
         {u"0000321   "_s + u"GARCIA PEREZ"_s.leftJustified(30) + u"012315/05/201015/05/2010"_s},
         benzingPaloma(),
         [](db::Database& pal, const QString&, const QString& ruta) -> QString {
             // The file is read inside the lambda, so what the reader throws is turned into a
             // refusal.
             return refusado([&] {
                 return leidas(
                     relojes::leerArchivoBenzing(ruta, pal, {u"01"_s, {}, {}}, u"16/05/10"_s)
                         .filas.size());
             });
         }},
        {"Mega race file",
         u"mega.txt"_s,
         {pruebas_mega::cabeceraCarrera(u"000000123"_s, u"GARCIA PEREZ"_s, u"1205"_s, u"1405"_s)},
         pruebas_mega::lineaCarrera(u"ES0900012"_s, u"12"_s, u"140530"_s),
         [](db::Database& pal, const QString&, const QString& ruta) -> QString {
             const relojes::CarreraMega r =
                 relojes::leerArchivoCarreraMega(ruta, pal, u"123"_s, u"12/05/26"_s);
             // This reader reports through its result, so refusado is not used. A failure is
             // looked at first; after it, a message that is not empty also counts as a refusal,
             // even with no failure set.
             if (r.fallo)
                 return u"refused: "_s + r.fallo->descripcion;
             const QString m = r.mensaje();
             return m.isEmpty() ? leidas(r.filas.size()) : u"refused: "_s + m;
         }},
        {"Live CSV reading",
         u"live.csv"_s,
         {pruebas_live::cabeceraCsv()},
         liveRegistro(),
         [](db::Database&, const QString&, const QString& ruta) -> QString {
             return refusado([&] {
                 // lineasDeArchivo runs inside the lambda too, so a file refused while its lines
                 // are being split is reported like one refused by the parser.
                 return leidas(
                     relojes::leerCsvLive(relojes::lineasDeArchivo(ruta), QDate(2026, 5, 12))
                         .filas.size());
             });
         }},
        {"Live CSV staging",
         u"live.csv"_s,
         {pruebas_live::cabeceraCsv()},
         liveRegistro(),
         [](db::Database& pal, const QString&, const QString& ruta) -> QString {
             return refusado([&] {
                 return leidas(importacion::CargarArchivoBenzingLive(relojes::lineasDeArchivo(ruta),
                                                                     pal, {}, u"0001"_s)
                                   .filas.size());
             });
         }},
        {"Tauris reading",
         u"tauris.txt"_s,
         {u"1BLOQUE18 "_s, u"SOC 7     NOMBRE DEL SOCIO"_s},
         taurisPaloma(),
         [](db::Database& pal, const QString&, const QString& ruta) -> QString {
             return refusado([&] {
                 return leidas(importacion::leerTauris(relojes::lineasDeArchivo(ruta), u"T"_s, pal,
                                                       {}, u"0001"_s, false)
                                   .filas.size());
             });
         }},
        {"Tipes member file",
         u"A/03010712.055"_s,
         {u"cabecera"_s, u"        055Socio"_s},
         tipesPaloma(),
         [](db::Database&, const QString& carpeta, const QString&) -> QString {
             // Drive A is mapped to the folder "A" under the reading's folder, where escribir has
             // put the file; another drive letter gets an empty path. The folder is captured by
             // value, so the resolver does not lean on the caller's reference.
             const fs::Files files{fs::PathResolver(carpeta, [carpeta](QChar d) {
                 return d == u'A' ? carpeta + u"/A"_s : QString();
             })};
             relojes::ParametrosArchivoTipes p;
             // These values repeat the digits of the file's name, "03010712.055": 301, 07, 12 and
             // the extension 055, which also stands in the second header line. Change them
             // together with fichero and cabecera.
             p.region = u"301"_s;
             p.ta = u"07"_s;
             p.club = u"12"_s;
             p.unidadC = false;
             p.licencia = u"055"_s;
             p.filtro.clase = u"S"_s;
             p.filtro.fecha = QDate(2026, 6, 28);
             const relojes::ArchivoTipes r = relojes::leerArchivoTipes(files, p);
             return r.fin == relojes::ArchivoTipes::Fin::Leido ? leidas(r.lectura.filas.size())
                                                               : u"refused: "_s + r.mensaje;
         }},
        {"Bricon .Bri reading file",
         u"lectura.Bri"_s,
         {u"HNombre del reloj,x,LIC 555"_s, u"skipped"_s},
         briconRegistro(),
         [](db::Database&, const QString&, const QString& ruta) -> QString {
             QFile f(ruta);
             if (!f.open(QIODevice::ReadOnly))
                 return u"refused: "_s + f.errorString();
             const relojes::ArchivoBri a =
                 relojes::leerArchivoBri(f, u"3.1.4"_s, QDate(2026, 5, 18), {3});
             // The problem is tested before the rows are counted, so a file with a bad record is
             // reported as refused, whatever rows came before it.
             if (a.problema)
                 return u"refused: line %1: %2"_s.arg(a.problema.registro).arg(a.problema.motivo);
             return leidas(a.filas.size());
         }},
        {"Topigeon text file shown",
         u"topigeon.txt"_s,
         {u"Carrera 12 - Palomas"_s},
         u"ES 26-0012345 M 12/05/2026 10:11:12"_s,
         [](db::Database&, const QString&, const QString& ruta) -> QString {
             return refusado([&] {
                 // The result here is text to show, with no records to count, so its length is
                 // given instead.
                 return u"read, %1 characters"_s.arg(relojes::textoDeArchivoReloj(ruta).size());
             });
         }},
    };
    return m;
}

struct Lectura {
    int marca;
    bool larga; // the file of one 200 MB line
};

// Two readings for each make, records first: reading n is make n / 2, with the long line when n is
// odd. So 5 is make 2, "Live CSV reading", with one 200 MB line. Parent and child both build this
// list, and the number means the same in each.
std::vector<Lectura> lecturas() {
    std::vector<Lectura> l;
    for (int i = 0; i < int(marcas().size()); ++i) {
        l.push_back({i, false});
        l.push_back({i, true});
    }
    return l;
}

std::string nombre(const Lectura& x) {
    return marcas()[size_t(x.marca)].nombre +
           (x.larga ? ", one 200 MB line" : ", 200 MB of records");
}

void escribir(const QString& ruta, const Marca& m, bool larga) {
    QDir().mkpath(QFileInfo(ruta).path());
    QFile out(ruta);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qUtf8Printable(ruta));
    for (const QString& l : m.cabecera)
        out.write(text::encodeCp1252(l) + "\r\n");
    if (larga) {
        // 200 pieces of 1 MiB with no line end, so a reader that gathers a whole line before
        // judging it would have to hold all of it.
        const QByteArray trozo(1 << 20, '7');
        for (qint64 n = 0; n < kTamano; n += trozo.size())
            out.write(trozo);
        return;
    }
    // Written a block of lines at a time.
    QByteArray bloque;
    const QByteArray linea = text::encodeCp1252(m.registro) + "\r\n";
    // The block ends with a whole line, so no record is cut. A Tauris line takes 48 bytes with its
    // line end: 21,846 of them make a block of 1,048,608 bytes.
    while (bloque.size() < (1 << 20))
        bloque += linea;
    // The position counts the header lines as well.
    while (out.pos() < kTamano)
        out.write(bloque);
}

// One reading in this process: its file written, the peak counted again,
// the reader run; the peak in MB.
double leer(const Lectura& x) {
    const Marca& m = marcas()[size_t(x.marca)];
    const QString folder = benchkit::copyInstallation(u"clockfiles"_s);
    db::Database pal = db::Database::open(benchkit::seasonIn(folder));
    const QString ruta = folder + u'/' + m.fichero;
    escribir(ruta, m, x.larga);
    // Must come after escribir and before the reader, or the memory used to open the season and
    // write the file could hide the reader's own peak.
    benchkit::resetPeakMemory();
    const QString r = m.leer(pal, folder, ruta);
    const double pico = benchkit::peakMemoryMb();
    // Goes to standard error because enHijo reads standard output as the number alone. The text is
    // cut to 200 characters, however long the refusal is.
    std::fprintf(stderr, "%s: %s\n", nombre(x).c_str(), qUtf8Printable(r.left(200)));
    QDir(folder).removeRecursively();
    return pico;
}

// The reading in a child process of its own, so that no other reading's
// pages count.
double enHijo(int n) {
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::SeparateChannels);
    // Starts this same program again. applicationFilePath() needs a living QCoreApplication, so
    // call this only while one exists.
    hijo.start(QCoreApplication::applicationFilePath(), {u"--one"_s, QString::number(n)});
    // -1 waits without a limit; the default of 30 seconds could cut off a slow reading.
    if (!hijo.waitForFinished(-1) || hijo.exitCode() != 0)
        qFatal("the reading %d failed: %s", n, hijo.readAllStandardError().constData());
    std::fputs(hijo.readAllStandardError().constData(), stderr);
    return hijo.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view modo = argc > 1 ? argv[1] : "";
    if (modo == "--one" && argc > 2) {
        QCoreApplication app(argc, argv);
        // at() throws for a number past the last reading, and a text that is no number counts as
        // reading 0. Standard output gets this one line and nothing else.
        std::printf("%.1f\n", leer(lecturas().at(size_t(std::atoi(argv[2])))));
        return 0;
    }
    // Without --memory the program has nothing to time: bench/run measures
    // its rows with the other memory rows.
    if (modo == "--memory") {
        const std::vector<Lectura> l = lecturas();
        // The lambda takes n by value, so each row keeps its own number after the loop has moved
        // on.
        for (int n = 0; n < int(l.size()); ++n)
            benchkit::addMeasure(nombre(l[size_t(n)]) + ": peak memory", "MB",
                                 benchkit::kPeakMemoryMb, [n] { return enHijo(n); });
        // Takes --memory out of the arguments: the program's name moves to its place and the list
        // starts one later, so "prog --memory x" reaches runMain as "prog x".
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    return benchkit::runMain(argc, argv);
}
