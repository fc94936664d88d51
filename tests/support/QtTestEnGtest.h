#pragma once

// QtTest's checks (QVERIFY, QCOMPARE, QFAIL and the QTRY_ waits made of them)
// give their verdict to QtTest's own runner, which these tests do not run
// under: alone, a failed check or a wait that never came would only leave
// the test early, and the test would pass. Given to every test source
// before its own lines, so that here a failed check fails the test.
#include <QTest>
#include <gtest/gtest.h>

#undef QVERIFY
#define QVERIFY(statement)                                                                         \
    do {                                                                                           \
        if (!static_cast<bool>(statement)) {                                                       \
            ADD_FAILURE_AT(__FILE__, __LINE__) << "QVERIFY(" #statement ")";                       \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#undef QVERIFY2
#define QVERIFY2(statement, description)                                                           \
    do {                                                                                           \
        if (!static_cast<bool>(statement)) {                                                       \
            ADD_FAILURE_AT(__FILE__, __LINE__) << "QVERIFY(" #statement "): " << (description);    \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#undef QCOMPARE
#define QCOMPARE(actual, expected)                                                                 \
    do {                                                                                           \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__)) {          \
            ADD_FAILURE_AT(__FILE__, __LINE__) << "QCOMPARE(" #actual ", " #expected ")";          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

#undef QFAIL
#define QFAIL(message)                                                                             \
    do {                                                                                           \
        ADD_FAILURE_AT(__FILE__, __LINE__) << (message);                                           \
        return;                                                                                    \
    } while (false)
