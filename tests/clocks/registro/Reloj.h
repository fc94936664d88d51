#pragma once

#include "app/schema/Catalogue.h"
#include "core/ProgramState.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// The clock registry with the tables of the catalogue, open as dbReloj.
inline void abrirReloj(ProgramState& s, const QString& datos) {
    schema::Catalogue cat;
    QString error;
    ASSERT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + QStringLiteral("/Reloj.json"), cat, error))
        << error.toStdString();
    s.dbReloj = db::Database::create(datos + QStringLiteral("Reloj.mdb"));
    ASSERT_TRUE(schema::createTables(s.dbReloj, cat, error)) << error.toStdString();
}
