/*
 * Turns a JSON layout into calls on a SheetWriter: widths, heights, styles, merges and then cell
 * values. load reads the bytes and hands them to parse, which stores them undecoded and tries them
 * out on a throwaway WorkbookWriter; applyTo decodes the same bytes again for the sheet it fills.
 * Faults in the content, found here or by the sheet writer, leave as BadValue errors that name the
 * layout.
 */
#include "platform/sheet/SheetLayout.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/WorkbookWriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace sheet {

namespace {

// The message begins with "La plantilla", which applyTo looks for to tell an error that already
// names the layout from one raised by the sheet writer.
[[noreturn]] void bad(const QString& shown, const QString& what) {
    throw SheetError(SheetError::Kind::BadValue,
                     u"La plantilla '%1' no es válida: %2"_s.arg(shown, what));
}

// Compares the lowercased text, so "Center" and "CENTER" give the same value; the names passed in
// must be lower case. A value that is not a string becomes the empty text, matches no name in the
// lists below and ends in bad.
template <typename E>
E pick(const QJsonValue& v, std::initializer_list<std::pair<const char16_t*, E>> names,
       const QString& shown, const QString& key) {
    const QString text = v.toString().toLower();
    for (const auto& [name, value] : names) {
        if (text == QStringView(name)) {
            return value;
        }
    }
    bad(shown, u"\"%1\" no admite \"%2\""_s.arg(key, v.toString()));
}

// Sets just the attributes whose keys are present; the rest stay unset and let earlier styles of
// the cell show through. "range" belongs to the caller and is skipped, and a key that no branch
// takes is an error, so a misspelt one cannot pass unnoticed.
Style styleOf(const QJsonObject& o, const QString& shown) {
    Style s;
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == u"range") {
            continue;
        }
        if (key == u"bold") {
            s.bold = v.toBool();
        } else if (key == u"italic") {
            s.italic = v.toBool();
        } else if (key == u"wrap") {
            s.wrap = v.toBool();
        } else if (key == u"font") {
            s.fontName = v.toString();
        } else if (key == u"size" && v.isDouble()) {
            // A "size" that is not a number misses this branch and is refused in the last one.
            s.fontSize = v.toDouble();
        } else if (key == u"format") {
            s.numberFormat = v.toString();
        } else if (key == u"align") {
            s.align = pick<Align>(v,
                                  {{u"general", Align::General},
                                   {u"left", Align::Left},
                                   {u"center", Align::Center},
                                   {u"right", Align::Right}},
                                  shown, key);
        } else if (key == u"valign") {
            s.verticalAlign = pick<VerticalAlign>(v,
                                                  {{u"bottom", VerticalAlign::Bottom},
                                                   {u"center", VerticalAlign::Center},
                                                   {u"top", VerticalAlign::Top}},
                                                  shown, key);
        } else if (key == u"border") {
            s.border = pick<Border>(v,
                                    {{u"none", Border::None},
                                     {u"thin", Border::Thin},
                                     {u"medium", Border::Medium},
                                     {u"thick", Border::Thick}},
                                    shown, key);
        } else {
            bad(shown, u"clave de estilo desconocida \"%1\""_s.arg(key));
        }
    }
    return s;
}

// Turns parseRange's nullopt into an error naming the layout, so callers get a Range they can use
// without a check.
Range rangeIn(const QString& text, const QString& shown) {
    const auto r = parseRange(text);
    if (!r) {
        bad(shown, u"\"%1\" no es un rango"_s.arg(text));
    }
    return *r;
}

} // namespace

SheetLayout SheetLayout::load(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw SheetError(SheetError::Kind::NotFound,
                         u"No se puede abrir la plantilla '%1'."_s.arg(shown));
    }
    return parse(file.readAll(), shown);
}

SheetLayout SheetLayout::parse(const QByteArray& json, const QString& shownName) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        bad(shownName, error.errorString());
    }
    SheetLayout layout;
    layout.shown_ = shownName;
    layout.json_ = json;
    // A missing or non-text "sheet" falls back on "Hoja1"; an empty text is kept and refused by
    // the check below.
    layout.sheetName_ = doc.object().value(u"sheet").toString(u"Hoja1"_s);
    if (!isValidSheetName(layout.sheetName_)) {
        bad(shownName, u"la hoja \"%1\""_s.arg(layout.sheetName_));
    }
    // Checks every entry at once, so a faulty layout fails on loading.
    WorkbookWriter probe;
    // The probe has no destination and is not saved, so this run writes nothing to disk.
    layout.addTo(probe);
    return layout;
}

// Styles are applied in file order, so a later entry wins over an earlier one where they overlap.
// The keys of "columns", "rows" and "cells" come in QJsonObject's sorted order instead, not in the
// file's.
void SheetLayout::applyTo(SheetWriter& sheet) const {
    const QJsonObject root = QJsonDocument::fromJson(json_).object();
    try {
        const QJsonObject columns = root.value(u"columns").toObject();
        for (auto it = columns.begin(); it != columns.end(); ++it) {
            // "B" splits into one part, which serves as both ends; "B:C" gives columns 2 and 3.
            // Three parts, as in "A:B:C", are refused.
            const QStringList ends = it.key().split(u':');
            const auto first = columnNumber(ends.first());
            const auto last = columnNumber(ends.last());
            if (!first || !last || ends.size() > 2 || !it.value().isDouble()) {
                bad(shown_, u"columna \"%1\""_s.arg(it.key()));
            }
            sheet.setColumnWidth(*first, *last, it.value().toDouble());
        }
        const QJsonObject rows = root.value(u"rows").toObject();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            bool ok = false;
            // An integer outside the sheet, such as 0, passes here and is refused by setRowHeight.
            const int row = it.key().toInt(&ok);
            if (!ok || !it.value().isDouble()) {
                bad(shown_, u"fila \"%1\""_s.arg(it.key()));
            }
            sheet.setRowHeight(row, it.value().toDouble());
        }
        for (const QJsonValue& v : root.value(u"styles").toArray()) {
            const QJsonObject o = v.toObject();
            sheet.setStyle(rangeIn(o.value(u"range").toString(), shown_), styleOf(o, shown_));
        }
        for (const QJsonValue& v : root.value(u"merges").toArray()) {
            sheet.merge(rangeIn(v.toString(), shown_));
        }
        const QJsonObject cells = root.value(u"cells").toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const auto at = parseCell(it.key());
            if (!at) {
                bad(shown_, u"\"%1\" no es una celda"_s.arg(it.key()));
            }
            // Text goes in as it stands, without the search for numbers and dates that
            // SheetWriter::enter does. Booleans, null, arrays and objects are refused.
            if (it.value().isDouble()) {
                sheet.setNumber(*at, it.value().toDouble());
            } else if (it.value().isString()) {
                sheet.setText(*at, it.value().toString());
            } else {
                bad(shown_, u"el valor de \"%1\""_s.arg(it.key()));
            }
        }
    } catch (const SheetError& e) {
        // Errors from bad go on unchanged; those of the sheet writer know nothing of the layout
        // and are wrapped. Row "0" ends as "La plantilla '...' no es válida: La celda (0, 1) está
        // fuera de la hoja."
        if (e.message().startsWith(u"La plantilla"_s)) {
            throw;
        }
        bad(shown_, e.message());
    }
}

// The sheet is added first, so when applyTo throws, the book keeps a sheet filled in part.
SheetWriter& SheetLayout::addTo(WorkbookWriter& book) const {
    SheetWriter& sheet = book.addSheet(sheetName_);
    applyTo(sheet);
    return sheet;
}

} // namespace sheet
