#pragma once

#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A fresh database file in a temporary folder for each test.
class DbTest : public ::testing::Test {
protected:
    DbTest() : db(db::Database::create(path(u"test.mdb"))) {}

    QString path(const char16_t* name) const {
        return dir.path() + u'/' + QStringView(name).toString();
    }

    QTemporaryDir dir;
    db::Database db;
};

// Expects `statement` to raise db::Error with `number`; returns its description.
#define EXPECT_DB_ERROR(statement, expectedNumber)                                                 \
    [&]() -> QString {                                                                             \
        try {                                                                                      \
            statement;                                                                             \
        } catch (const db::Error& e) {                                                             \
            EXPECT_EQ(e.number(), expectedNumber) << e.what();                                     \
            return e.description();                                                                \
        }                                                                                          \
        ADD_FAILURE() << "no db::Error raised by " #statement;                                     \
        return QString();                                                                          \
    }()
