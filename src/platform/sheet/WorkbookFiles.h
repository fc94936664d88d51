#pragma once

#include <QString>

namespace ui {
class Dialogs;
}
namespace sys {
class ProcessLauncher;
}

namespace sheet {

// The name under which a workbook is written: the program writes .xlsx, so
// "Clasificacion.xls" becomes "Clasificacion.xlsx" and a name without that
// extension gets it.
QString workbookFileName(const QString& name);

// A file name made from any text (a race code, a club name) that every
// system accepts: \ / : * ? " < > | and control characters become "_",
// blanks and dots at the end go, a device name (CON, PRN, AUX, NUL, COM1-9,
// LPT1-9) gets a "_" after it, and an empty result is "Libro".
QString safeFileName(const QString& text);

// Asks where to write a workbook. The save dialog proposes `proposedName`
// made safe, as .xlsx, in `folder`. The chosen path gets ".xlsx" when it ends
// otherwise; when that changes the path and a file is already there, the user
// is asked before replacing it (the dialog itself asks for the path it
// returns) and "No" shows the dialog again. Empty text when cancelled.
QString chooseWorkbookPath(ui::Dialogs& dialogs, const QString& title, const QString& proposedName,
                           const QString& folder = {});

// The filter of the save dialog for workbooks.
QString workbookFilter();
// The question before replacing a file.
QString replaceQuestion(const QString& path);

// Leaves a written workbook open for the user in the desktop's spreadsheet
// program. When there is none, says so naming the file. True when it opened.
bool openForUser(sys::ProcessLauncher& launcher, ui::Dialogs& dialogs, const QString& path);
QString noHandlerMessage(const QString& path);

} // namespace sheet
