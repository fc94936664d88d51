// The federation's readers of race files given files far larger than any
// club sends: the peak resident memory of each, in a process of its own, on
// a generated 200 MB race file (a race's pigeon rows repeated with rings of
// their own) and on a file whose middle is one 200 MB line; and the
// federation's race import given the file of every race of the season (the
// national season's is about 1 GB). Each is stored or refused; the row is
// the process's peak from the moment its file is written (goal under
// 300 MB).
//
//   tirsel_largefiles_bench --memory   every row, each reading in a child
//   tirsel_largefiles_bench --one <n>  the n-th reading alone: prints its peak

#include "bench/harness/Harness.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/utilities/CodigoFichero.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/fs/Files.h"
#include "platform/fs/PathResolver.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <string>

using namespace Qt::StringLiterals;
using namespace ficherosprueba;

namespace {

constexpr qint64 kTamano = 200LL * 1024 * 1024;

// A member of the season whose licence the import looks up as its number.
std::pair<QString, QString> socio(db::Database& pal) {
    db::Reader r = pal.read(u"select slicencia, sclub from socios"_s);
    while (r.next()) {
        const QString licencia = r.text(0).trimmed();
        if (!licencia.isEmpty() && licencia.front() != u'0' &&
            std::all_of(licencia.begin(), licencia.end(), [](QChar c) { return c.isDigit(); }))
            return {licencia, r.text(1).trimmed()};
    }
    qFatal("the season has no member with a numeric licence");
}

// A race file of race A12 whose pigeon rows fill about 200 MB, each ring of its
// own; with `larga`, the rows' place holds one line of 200 MB instead.
void escribirFichero(const QString& ruta, const std::pair<QString, QString>& s, bool larga) {
    FicheroCarrera f;
    f.concursos = {lineaC({.ano = u"2026"_s})};
    f.palclub = {lineaP(s.second, u" 12"_s, u"  80"_s)};
    const LineaD fila{.licencia = s.first,
                      .club = s.second,
                      .anilla = u"26-0000001"_s,
                      .hora = u"10:15:30"_s,
                      .dia = u"1"_s,
                      .tireal = u"  180.25"_s,
                      .velocidad = u"1250.3333"_s};
    f.filas = {lineaD(fila)};
    f.cestas = {lineaT(u"A12"_s, s.second, u"1"_s, u"S"_s)};
    const QStringList lineas = lineasFichero(f);
    const qsizetype donde = lineas.indexOf(f.filas.first());
    QFile out(ruta);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qUtf8Printable(ruta));
    const auto poner = [&](const QString& l) { out.write(l.toLatin1() + "\r\n"); };
    for (qsizetype i = 0; i < donde; ++i)
        poner(lineas[i]);
    if (larga) {
        const QByteArray trozo(1 << 20, '7');
        out.write(" D");
        for (qint64 n = 0; n < kTamano; n += trozo.size())
            out.write(trozo);
        out.write("\r\n");
    } else {
        for (qint64 n = 1; out.pos() < kTamano; ++n) {
            LineaD d = fila;
            d.anilla = u"26-"_s + QString::number(n).rightJustified(7, u'0');
            poner(lineaD(d));
        }
    }
    for (qsizetype i = donde + 1; i < lineas.size(); ++i)
        poner(lineas[i]);
}

fedimport::OpcionesConcurso opcionesCarrera(const QString& ruta, const QString& club) {
    fedimport::OpcionesConcurso o;
    o.ruta = ruta;
    o.codigo = u"A12"_s;
    o.enceste = u"11/05/2026"_s;
    o.suelta = u"12/05/2026"_s;
    o.nasofe = u"A"_s;
    o.adujov = u"A"_s;
    o.hsuelta = u"07:15"_s;
    o.dias = u"1"_s;
    o.club = club;
    o.comunidad = u"Dalmia"_s;
    o.temporada = u"26"_s;
    return o;
}

// The every-race file the club import's bench writes into the kept
// installation's folder, written by that program when it is not there yet.
QString ficheroTodas() {
    const QString ruta = benchkit::installation().programFolder + u"/AConcTodas 1101.TIR"_s;
    if (QFileInfo::exists(ruta))
        return ruta;
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::ForwardedChannels);
    hijo.start(QCoreApplication::applicationDirPath() + u"/tirsel_clubimport_bench"_s,
               {u"--write-every-race"_s, ruta});
    if (!hijo.waitForFinished(-1) || hijo.exitCode() != 0 || !QFileInfo::exists(ruta))
        qFatal("the every-race file was not written");
    return ruta;
}

enum class Lector { Federacion, Enceste, Llegadas, Codigo };

struct Lectura {
    std::string nombre;
    Lector lector;
    bool larga = false; // the file of one 200 MB line
    bool todas = false; // the every-race file
};

const std::vector<Lectura>& lecturas() {
    static const std::vector<Lectura> l{
        {"federation race import, 200 MB file", Lector::Federacion},
        {"federation race import, one 200 MB line", Lector::Federacion, true},
        {"batch basketing file, 200 MB file", Lector::Enceste},
        {"batch basketing file, one 200 MB line", Lector::Enceste, true},
        {"batch results file, 200 MB file", Lector::Llegadas},
        {"batch results file, one 200 MB line", Lector::Llegadas, true},
        {"race code rewrite, 200 MB file", Lector::Codigo},
        {"race code rewrite, one 200 MB line", Lector::Codigo, true},
        {"federation race import of the every-race file", Lector::Federacion, false, true},
    };
    return l;
}

// One reading in this process: its file written, the peak counted again,
// the reader run; the peak in MB.
double leer(const Lectura& x) {
    const QString folder = benchkit::copyInstallation(u"largefiles"_s);
    db::Database pal = db::Database::open(benchkit::seasonIn(folder));
    const auto s = socio(pal);
    QString ruta = folder + u"/AConc0008041101.TIR"_s;
    if (x.todas)
        ruta = ficheroTodas();
    else
        escribirFichero(ruta, s, x.larga);
    benchkit::resetPeakMemory();
    QString fallo;
    switch (x.lector) {
    case Lector::Federacion:
        fallo = fedimport::RaceFileImport::run(pal, opcionesCarrera(ruta, s.second));
        break;
    case Lector::Enceste:
    case Lector::Llegadas: {
        fedbatch::OpcionesLote o;
        o.comunidad = u"Dalmia"_s;
        o.temporada = u"26"_s;
        fallo = (x.lector == Lector::Enceste ? fedbatch::ImportarEncesteAnilla12(pal, o, ruta)
                                             : fedbatch::ImportarLlegadasAnilla12(pal, o, ruta))
                    .rechazo;
        break;
    }
    case Lector::Codigo: {
        const fs::Files files{fs::PathResolver(folder)};
        fallo = utilities::cambiarCodigoFichero(files, ruta, u"15"_s, {}, QDate(2026, 5, 10), u'/')
                    .error;
        break;
    }
    }
    const double pico = benchkit::peakMemoryMb();
    std::fprintf(stderr, "%s: %s\n", x.nombre.c_str(),
                 fallo.isEmpty() ? "stored" : qUtf8Printable(u"refused: "_s + fallo.left(200)));
    QDir(folder).removeRecursively();
    return pico;
}

// The reading in a child process of its own, so that no other reading's
// pages count.
double enHijo(int n) {
    QProcess hijo;
    hijo.setProcessChannelMode(QProcess::SeparateChannels);
    hijo.setReadChannel(QProcess::StandardOutput);
    hijo.start(QCoreApplication::applicationFilePath(), {u"--one"_s, QString::number(n)});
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
        const int n = std::atoi(argv[2]);
        std::printf("%.1f\n", leer(lecturas().at(n)));
        return 0;
    }
    // Without --memory the program has nothing to time: bench/run measures
    // its rows with the other memory rows.
    if (modo == "--memory") {
        for (int n = 0; n < int(lecturas().size()); ++n)
            benchkit::addMeasure(lecturas()[n].nombre + ": peak memory", "MB",
                                 benchkit::kPeakMemoryMb, [n] { return enHijo(n); });
        argv[1] = argv[0];
        return benchkit::runMain(argc - 1, argv + 1);
    }
    return benchkit::runMain(argc, argv);
}
