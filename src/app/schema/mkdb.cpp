// Build-time tool: stages the files a new installation ships with into a
// program folder: the databases, from the schema catalogue, and the main
// window's background picture. Never touches an existing file.
#include "app/schema/ShippedDatabases.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A quiet vertical gradient, the size the picture is meant for.
bool writeBackground(const QString& path) {
    QImage image(1024, 768, QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        const int t = 255 * y / (image.height() - 1);
        const QRgb colour = qRgb(224 - t / 4, 236 - t / 6, 248 - t / 10);
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            line[3 * x] = uchar(qRed(colour));
            line[3 * x + 1] = uchar(qGreen(colour));
            line[3 * x + 2] = uchar(qBlue(colour));
        }
    }
    return image.save(path, "BMP");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "uso: tirsel_mkdb <carpeta del programa> <carpeta del catálogo>\n");
        return 2;
    }
    QStringList created;
    QString error;
    if (!schema::stageShippedDatabases(args.at(1), args.at(2), created, error)) {
        std::fprintf(stderr, "tirsel_mkdb: %s\n", qPrintable(error));
        return 1;
    }
    const QString background = args.at(1) + u"/Pal1024.bmp"_s;
    if (!QFileInfo::exists(background)) {
        if (!writeBackground(background)) {
            std::fprintf(stderr, "tirsel_mkdb: no se pudo crear %s\n", qPrintable(background));
            return 1;
        }
        created << background;
    }
    for (const QString& file : created) {
        std::printf("creada %s\n", qPrintable(file));
    }
    return 0;
}
