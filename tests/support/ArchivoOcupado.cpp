/*
 * Imitates a second program locking a database file, through a separate SQLite connection with an
 * open transaction, and checks how the refusal is reported. The lock lasts from constructor to
 * destructor, and the busy timeout of the program's open connection is shortened over the same
 * span so that blocked calls fail quickly.
 */
#include "tests/support/ArchivoOcupado.h"

#include "platform/db/Connection.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace testenv {

namespace {

void esperaDelPrograma(const QString& archivo, int ms) {
    if (auto c = db::Connection::findOpen(archivo)) {
        sqlite3_busy_timeout(c->handle(), ms);
    }
}

} // namespace

ArchivoOcupado::ArchivoOcupado(const QString& archivo, bool lectura) : archivo_(archivo) {
    esperaDelPrograma(archivo_, 50);
    EXPECT_EQ(sqlite3_open_v2(archivo.toUtf8().constData(), &otra_, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(otra_, lectura ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE", nullptr, nullptr,
                           &error),
              SQLITE_OK)
        << error;
    sqlite3_free(error);
}

ArchivoOcupado::~ArchivoOcupado() {
    sqlite3_exec(otra_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(otra_);
    esperaDelPrograma(archivo_, 5000);
}

void rechazoPorOcupado(ui::ScriptedDialogs& dialogos, const QString& archivo,
                       const std::function<void()>& accion) {
    ArchivoOcupado otra(archivo);
    // Queued dialogs end up recorded too: with 2 already recorded and 1 queued, the extra notice
    // makes 4.
    const qsizetype esperadas = dialogos.records().size() + dialogos.pending() + 1;
    // The notice has no queued answer, so the hook that fails the test is muted while the action
    // runs.
    dialogos.setFailureHook([](const QString&) {});
    accion();
    dialogos.setFailureHook(failTest);
    EXPECT_EQ(dialogos.pending(), 0);
    // A mismatch ends the function here, because last() needs a non-empty list.
    ASSERT_EQ(dialogos.records().size(), esperadas);
    const ui::DialogRecord& rechazo = dialogos.records().last();
    EXPECT_TRUE(rechazo.text.contains(archivo.section(u'/', -1))) << rechazo.text.toStdString();
    // The window's own notice, not the program's box for an error nobody handled.
    EXPECT_EQ(rechazo.title, u"Aviso"_s);
    EXPECT_NE(rechazo.icon, ui::Icon::Critical) << rechazo.text.toStdString();
}

} // namespace testenv
