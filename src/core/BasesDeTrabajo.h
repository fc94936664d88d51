#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <functional>
#include <memory>

class ProgramState;
class QTimer;
namespace db {
class Error;
class FileCheck;
} // namespace db

namespace core {

// 3343, naming the file: it is no database of this program (another
// program's database, a picture, a zip...).
db::Error archivoAjeno(const QString& path);

// Opens a database of the program's own to work on it: a file that is not
// one (foreign, or unreadable as a database) raises archivoAjeno; a damaged
// one raises db::damagedFile. With `comprobar` the whole file is checked
// first (SQLite's quick_check), once per file and schema in a run of the
// program, so damage is said before anything is written into it.
db::Database abrirBaseDeTrabajo(ProgramState& state, const QString& path, bool comprobar,
                                db::Database::Mode modo = db::Database::Mode::ReadWrite);

// Informe.mdb, where every print is staged, open and checked in
// state.dbInforme (opened by the first print of the run).
db::Database& abrirInforme(ProgramState& state);

// Whether the error says the file cannot be worked on at all: not a database
// of this program, or a damaged one.
bool baseInservible(const db::Error& e);

// Shows the error in a message once in a run of the program (the start-up
// repeats at every activation of the main window and would say it again).
void avisarUnaVez(ProgramState& state, const db::Error& e);

// The check of the working season's file (`pal`, just opened), once per file
// and schema in a run. A file smaller than comprobarEnSegundoPlanoDesde is
// checked at once: true when it is whole, so the caller goes on. A larger one
// (a federation season takes seconds) is checked in the background, its
// progress in the status bar, and false comes back: meanwhile every change to
// the file is refused with a message saying why, and `sana` runs once the
// check has passed (the opening's own writes wait for it). A damaged file is
// said once (avisarUnaVez), its changes stay refused, and `danada` runs
// (the caller closes the season); at once, that gives false too.
bool comprobarTemporada(ProgramState& state, db::Database& pal, std::function<void()> sana,
                        std::function<void()> danada);

// The size from which a season is checked in the background (64 MB: a
// second's work or more).
void comprobarEnSegundoPlanoDesde(ProgramState& state, qint64 bytes);
// Whether a background check of the state's season is running.
bool comprobacionEnCurso(const ProgramState& state);
// Stops and forgets what the checks keep for the state (its destructor).
void soltarComprobaciones(const ProgramState& state);

// A background check of the season file in progress.
class ComprobacionTemporada {
public:
    ComprobacionTemporada(ProgramState& state, db::Database pal, QByteArray sello);
    ~ComprobacionTemporada();
    ComprobacionTemporada(const ComprobacionTemporada&) = delete;
    ComprobacionTemporada& operator=(const ComprobacionTemporada&) = delete;

    const QString& ruta() const { return ruta_; }
    bool terminada() const { return terminada_; }
    // What runs when it ends whole or damaged (the last caller's).
    void alTerminar(std::function<void()> sana, std::function<void()> danada);

private:
    void mirar();

    ProgramState& state_;
    db::Database pal_; // keeps the file's connection, and its refusal, while checking
    QString ruta_;
    QByteArray sello_;
    QString textoAntes_;
    bool terminada_ = false;
    std::unique_ptr<db::FileCheck> check_;
    std::unique_ptr<QTimer> timer_;
    std::function<void()> sana_;
    std::function<void()> danada_;
};

} // namespace core
