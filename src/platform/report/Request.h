#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace report {

// Which folder under reportes/Reportes<CodRegion>/ holds the template.
enum class Folder {
    Region,       // reportes/Reportes<CodRegion>/
    Nacionales14, // .../Nacionales14/ (national championships from 2014)
    Nacionales,   // .../Nacionales/ (national championships up to 2013)
    Regionales,   // .../Regionales/ (regional championships)
    Root,         // reportes/ itself (templates shared by every region)
};

enum class Destination { Preview, Printer, PdfFile };

// A named text a print hands to the template ("Formulas" of the old control).
struct Formula {
    QString name;
    QString text;
};

// Everything a print hands to the report engine.
struct Request {
    QString programFolder;          // RutaPrograma
    QString region;                 // CodRegion ("Zir", "Kor", ...)
    Folder folder = Folder::Region; // where below the region folder
    QString reportFile;             // "clasifgen14.rpt"; any letter case
    QString dataFile;               // the staging database
    QString windowTitle;            // preview window title, as the print passes it
    Destination destination = Destination::Preview;
    QString pdfFile;          // for Destination::PdfFile
    QString selectionFormula; // optional: {campo} = "valor" and ...
    QList<Formula> formulas;  // optional texts the template shows as {@Nombre}
    QDateTime generatedAt;    // the program clock's now, for the page footer

    QString formula(const QString& name) const;
};

// "Informe generado: dd/mm/aaaa hh:mm", the footer of every page.
QString generatedFooter(const QDateTime& at);

} // namespace report
