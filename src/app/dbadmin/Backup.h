#pragma once

#include <QDate>
#include <QHash>
#include <QStringList>
#include <functional>

class ProgramState;

namespace dbadmin {

// The backup copies: the databases of Datos, and the program folder's own
// databases and executable, copied into a folder named by the day, on the
// program's drive ("C:"), on one of the drives "E:" to "K:" grouped by year,
// or (working season, configuration and clocks only) onto drive "A:". Drive
// letters are the folders the installation settings give them.
class Backup {
public:
    struct Result {
        QStringList copied;
        QStringList failed;              // file names that could not be copied
        QHash<QString, QString> reasons; // why, by file name, where known
    };

    // `drive` is the option chosen ('A', 'C', 'E'...'K'); `anoTrabajo` the
    // working season's two digits (the diskette copy takes its database).
    Backup(ProgramState& state, QChar drive, QString anoTrabajo);

    // Day, month and four-digit year: 15 December 2026 gives "15122026".
    static QString backupDay(const QDate& date);
    // Where the program folder's files go, and where those of Datos go, as the
    // program writes the paths.
    QString dayFolder(const QDate& date) const;
    QString datosFolder(const QDate& date) const;

    // Copies everything, going on past a file that fails (each failure is
    // said as it happens); `progress` is told each file as it is copied.
    // When the backup folders cannot be made, that is said once and no copy
    // is tried.
    Result run(const QDate& date, const std::function<void(const QString&)>& progress = {});

    // The closing message: the copy is called right only when every file was
    // copied; otherwise the files left out are named.
    void report(const Result& result) const;
    // The closing text of a copy that left files out, naming them, each
    // with why where known.
    static QString failureText(const QStringList& failed,
                               const QHash<QString, QString>& reasons = {});
    // A failed copy's own message followed by why ("...incorrecta: no queda
    // espacio en el disco").
    static QString withReason(const QString& failure, const QString& why);

private:
    ProgramState& state_;
    QChar drive_;
    QString anoTrabajo_;
};

} // namespace dbadmin
