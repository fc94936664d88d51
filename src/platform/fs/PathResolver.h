#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace fs {

// The folder that stands for a drive letter ('A', 'C', 'E'...), or empty text
// when the program has none for it. The installation settings supply it.
using DriveFolders = std::function<QString(QChar letter)>;

// Turns a path as the program writes it into a path on this machine:
// - "\" separators become "/";
// - "A:", "C:", "E:".."K:" at the start stand for the folders the drive map
//   gives; a drive without a folder makes the path unresolvable (empty text);
// - a path starting with a single "\" is taken from the root of drive C:;
//   other relative paths from the base folder (the program folder);
// - each existing component is found whatever its letter case, so
//   "\datos\informe.mdb" finds "Datos/Informe.mdb". Components that do not
//   exist yet are kept as written, so the result can name a file to create.
class PathResolver {
public:
    explicit PathResolver(QString baseFolder, DriveFolders drives = {});

    QString resolve(const QString& path) const;
    QString baseFolder() const { return base_; }
    // Why `path` names nothing here, naming the path and its drive ("La ruta
    // M:\SOCIOS.TIR está en la unidad M:, que no tiene carpeta en esta
    // instalación"); "Ruta no válida: <path>" for an empty one; empty text
    // when it resolves.
    QString whyUnresolved(const QString& path) const;
    // The folder of this machine that stands for the drive a path starts
    // with ("A:..." the folder of A:, "\..." that of C:); empty text for a
    // path of this machine's own form or a drive without a folder.
    QString driveRoot(const QString& path) const;

private:
    QString base_;
    DriveFolders drives_;
};

// The name of a file without its folder, whichever separator ("\\" or "/")
// the folder was written with; a bare drive ("A:Datos.tir") is left out too.
QString fileTitle(const QString& path);

// The existing entry of `folder` named `name` letter case aside (the exact
// spelling first), or empty text.
QString findEntry(const QString& folder, const QString& name);

// The names of `folder`'s entries but "." and "..", in no order; without
// `folders` those that are folders are left out (a link counts as what it
// points to). Empty when the folder cannot be read.
QStringList entryNames(const QString& folder, bool folders);

// While one of these lives on a thread, a folder read there is read again only
// when its status has changed since (a run of steps that each look for their
// file in the same folder, as the start-up's passes do). What this program
// removes, renames or makes there is forgotten at once (forgetListings).
class SameListings {
public:
    SameListings();
    ~SameListings();
    SameListings(const SameListings&) = delete;
    SameListings& operator=(const SameListings&) = delete;
};
void forgetListings();

} // namespace fs
