#pragma once

#include <QByteArray>
#include <QString>

namespace sheet {

class SheetWriter;
class WorkbookWriter;

// The fixed part of a workbook (captions, widths, merges, looks) kept in a
// small JSON file of ours instead of a template workbook, so every export
// starts from it afresh and no earlier export's data can linger:
//
//   { "sheet": "Hoja1",
//     "columns": { "A": 6, "B:C": 30 },           widths in character units
//     "rows": { "14": 18 },                        heights in points
//     "styles": [ { "range": "A1:M3", "bold": true, "size": 12,
//                   "font": "Arial", "italic": false, "align": "center",
//                   "valign": "center", "wrap": true, "border": "thin",
//                   "format": "0.00" } ],
//     "merges": [ "A1:M1" ],
//     "cells": { "B6": "Fecha", "A14": "Nº", "C2": 2014 } }
//
// Every key is optional. A file that cannot be read, is not such a layout or
// names a cell, range or value the sheet cannot take throws SheetError naming
// the file.
class SheetLayout {
public:
    static SheetLayout load(const QString& path);
    static SheetLayout parse(const QByteArray& json, const QString& shownName);

    // The sheet name the layout asks for ("Hoja1" when it names none).
    const QString& sheetName() const { return sheetName_; }
    // Writes the layout into `sheet`.
    void applyTo(SheetWriter& sheet) const;
    // Adds the layout's sheet to `book` and writes the layout into it.
    SheetWriter& addTo(WorkbookWriter& book) const;

private:
    QString shown_;
    QString sheetName_;
    QByteArray json_;
};

} // namespace sheet
