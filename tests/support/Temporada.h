/*
 * Builds the season's tables from the source tree's Pal.json in a new database file, left open in
 * the given state.
 */
#pragma once

#include "app/schema/Catalogue.h"
#include "core/ProgramState.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// A season database with every table of the catalogue, open as dbPal.
inline void abrirTemporada(ProgramState& s, const QString& datos) {
    schema::Catalogue cat;
    QString error;
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + QStringLiteral("/Pal.json"), cat, error))
        << error.toStdString();
    s.dbPal = db::Database::create(datos + QStringLiteral("Pal26.mdb"));
    ASSERT_TRUE(schema::createTables(s.dbPal, cat, error)) << error.toStdString();
    s.AnoTrabajo = QStringLiteral("26");
    s.AnoActual = QStringLiteral("26");
}
