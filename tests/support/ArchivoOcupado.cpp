#include "tests/support/ArchivoOcupado.h"

#include "platform/db/Connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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

} // namespace testenv
