// Build-time tool: stages the databases a new installation ships with into a
// program folder, from the schema catalogue. Never touches an existing file.
#include "app/schema/ShippedDatabases.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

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
    for (const QString& file : created) {
        std::printf("creada %s\n", qPrintable(file));
    }
    return 0;
}
