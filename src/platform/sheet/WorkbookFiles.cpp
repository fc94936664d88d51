/*
 * Settles the path a workbook is written under and opens the finished file for the user.
 * chooseWorkbookPath cleans the proposed name, shows the dialog and cleans the answer as well,
 * going round until there is a path to use or the user cancels.
 */
#include "platform/sheet/WorkbookFiles.h"

#include "platform/sys/ProcessLauncher.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace sheet {

QString workbookFileName(const QString& name) {
    if (name.endsWith(u".xlsx"_s, Qt::CaseInsensitive)) {
        return name;
    }
    // One letter completes the extension: "Acta.xls" becomes "Acta.xlsx".
    if (name.endsWith(u".xls"_s, Qt::CaseInsensitive)) {
        return name + u'x';
    }
    return name + u".xlsx"_s;
}

QString safeFileName(const QString& text) {
    static const QString bad = u"\\/:*?\"<>|"_s;
    QString name;
    for (const QChar ch : text) {
        name += (bad.contains(ch) || ch.unicode() < 0x20) ? u'_' : ch;
    }
    // Done before the device check, so that "NUL ." is still recognised as NUL.
    while (!name.isEmpty() && (name.endsWith(u' ') || name.endsWith(u'.'))) {
        name.chop(1);
    }
    name = name.trimmed();
    static const QRegularExpression device(u"^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    if (const auto m = device.match(name); m.hasMatch()) {
        // The mark goes between the device name and the extension: "con.txt" becomes "con_.txt".
        name.insert(m.capturedLength(1), u'_');
    }
    return name.isEmpty() ? u"Libro"_s : name;
}

QString workbookFilter() {
    return u"Libro de hoja de cálculo (*.xlsx)|*.xlsx"_s;
}

QString replaceQuestion(const QString& path) {
    return u"El archivo %1 ya existe. ¿Desea reemplazarlo?"_s.arg(QDir::toNativeSeparators(path));
}

QString chooseWorkbookPath(ui::Dialogs& dialogs, const QString& title, const QString& proposedName,
                           const QString& folder) {
    // The name is made safe before the extension goes on, so "Copa." gives "Copa.xlsx" and an
    // empty name "Libro.xlsx".
    const QString proposed = workbookFileName(safeFileName(proposedName));
    for (;;) {
        const QString chosen = dialogs.saveFile(title, workbookFilter(), folder, proposed);
        if (chosen.isEmpty()) {
            return {};
        }
        const QFileInfo info(chosen);
        const QString path = info.dir().filePath(workbookFileName(safeFileName(info.fileName())));
        if (path == QDir::cleanPath(chosen) || !QFileInfo::exists(path)) {
            return path;
        }
        if (dialogs.destructive(replaceQuestion(path), ui::Icon::Question, u"Pregunta"_s) ==
            ui::Answer::Yes) {
            return path;
        }
    }
}

QString noHandlerMessage(const QString& path) {
    return u"No hay ningún programa para abrir el libro %1. El libro está grabado."_s.arg(
        QDir::toNativeSeparators(path));
}

// A workbook that does not open is no error of the writing: the user is told so and the caller
// gets false.
bool openForUser(sys::ProcessLauncher& launcher, ui::Dialogs& dialogs, const QString& path) {
    if (launcher.openDocument(path)) {
        return true;
    }
    dialogs.message(noHandlerMessage(path), ui::Buttons::Ok, ui::Icon::Exclamation, u"Aviso"_s);
    return false;
}

} // namespace sheet
