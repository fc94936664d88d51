// Writes a generated installation into a program folder:
//   tirsel_gen_season <program folder> <catalogue folder> [small|federation|national] [seed]
#include "bench/season/SeasonGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

// Turns positional arguments into generator options, runs the generator once and reports its
// summary on stdout. Errors go to stderr, with exit code 2 for bad arguments and 1 for a failed
// generation.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    seasongen::Options options;
    const QString preset = args.size() > 3 ? args.at(3) : QStringLiteral("federation");
    // The size counts the program's own name, so 3 means both folders were given. An unknown
    // preset name ends here too; a known one has filled options.sizes.
    if (args.size() < 3 || !seasongen::presetSizes(preset, options.sizes)) {
        std::fprintf(stderr, "usage: tirsel_gen_season <program folder> <catalogue folder> "
                             "[small|federation|national] [seed]\n");
        return 2;
    }
    // The seed is read by position, so giving one requires naming the preset as well; otherwise
    // Options keeps its default.
    if (args.size() > 4) {
        options.seed = args.at(4).toUInt();
    }
    QElapsedTimer timer;
    timer.start();
    seasongen::Summary s;
    QString error;
    if (!seasongen::generateInstallation(args.at(1), args.at(2), options, s, error)) {
        std::fprintf(stderr, "tirsel_gen_season: %s\n", qPrintable(error));
        return 1;
    }
    // Elapsed milliseconds are printed as seconds: 1500 gives 1.5.
    std::printf("%s: %lld clubs, %lld members, %lld pigeons, %lld races, %lld palclub rows, "
                "%lld race rows (%lld arrivals; largest race %s with %lld) in %.1f s\n",
                qPrintable(s.seasonFile), s.clubs, s.members, s.pigeons, s.races, s.palclub,
                s.raceRows, s.arrivals, qPrintable(s.largestRaceCode), s.largestRaceRows,
                double(timer.elapsed()) / 1000.0);
    return 0;
}
