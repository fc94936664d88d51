/*
 * Checks the text builder by its content, its length and the room it holds, which grows in whole
 * chunks. The cases of the first test each run on a new builder with chunks of 4 characters, small
 * enough to follow the room by hand. The other tests cover the starting state and the search,
 * where positions count from 1 although Insert and Remove count from 0.
 */
#include "clocks/topigeon/cStringBuilder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using topigeon::cStringBuilder;
using Comparacion = cStringBuilder::Comparacion;

namespace {

struct Caso {
    const char16_t* nombre;
    std::function<void(cStringBuilder&)> pasos; // on a builder of 4-character chunks
    QString contenido;
    // Room in characters after the steps, a multiple of the chunk: 10 characters in chunks of 4
    // need 12.
    int capacidad;
};

TEST(cStringBuilder, GrowsByWholeChunksAndKeepsItsContent) {
    const Caso casos[] = {
        {u"append", [](auto& b) { b.Append(u"abc"_s); }, u"abc"_s, 4},
        {u"append past one chunk takes the chunks at once",
         [](auto& b) { b.Append(u"0123456789"_s); }, u"0123456789"_s, 12},
        {u"append by value and with a line end",
         [](auto& b) {
             b.AppendByVal(u"a"_s);
             // The line end counts as two characters, so "ab\r\n" fills the single chunk exactly
             // and no second one is taken.
             b.AppendNL(u"b"_s);
         },
         u"ab\r\n"_s, 4},
        {u"the string replaces the content, the room stays",
         [](auto& b) {
             b.Append(u"0123456789"_s);
             b.TheString(u"xy"_s);
         },
         u"xy"_s, 12},
        {u"the string grows the room", [](auto& b) { b.TheString(u"hello"_s); }, u"hello"_s, 8},
        {u"an empty string empties the room",
         [](auto& b) {
             b.Append(u"abc"_s);
             // Unlike a shorter text, which keeps the room, an empty one gives it all up, as Clear
             // does.
             b.TheString(QString());
         },
         QString(), 0},
        {u"clear",
         [](auto& b) {
             b.Append(u"abc"_s);
             b.Clear();
         },
         QString(), 0},
        {u"insert at the start, inside and at the end",
         [](auto& b) {
             b.Append(u"abc"_s);
             b.Insert(0, u"X"_s);
             b.InsertByVal(2, u"Y"_s);
             // Position 5 equals the length of "XaYbc", so this insert appends. The fifth
             // character, "Y", had already taken the room from 4 to 8.
             b.Insert(5, u"Z"_s);
         },
         u"XaYbcZ"_s, 8},
        {u"insert past one chunk takes the chunks at once",
         [](auto& b) {
             b.Append(u"ab"_s);
             b.Insert(1, u"0123456789"_s);
         },
         u"a0123456789b"_s, 12},
        {u"remove keeps the room",
         [](auto& b) {
             b.Append(u"abcde"_s);
             b.Remove(1, 2);
             // Removing nothing at the very end is allowed: 3 is the length of "ade".
             b.Remove(3, 0);
         },
         u"ade"_s, 8},
        {u"a position outside the content changes nothing",
         [](auto& b) {
             b.Append(u"abc"_s);
             EXPECT_THROW(b.Insert(-1, u"X"_s), topigeon::FueraDeRango);
             EXPECT_THROW(b.Insert(4, u"X"_s), topigeon::FueraDeRango);
             EXPECT_THROW(b.Remove(-1, 1), topigeon::FueraDeRango);
             EXPECT_THROW(b.Remove(1, -1), topigeon::FueraDeRango);
             // The start is valid but the range is not: 2 plus 2 goes past the 3 characters. The
             // checks after the steps then prove that content and room survived all five refusals.
             EXPECT_THROW(b.Remove(2, 2), topigeon::FueraDeRango);
         },
         u"abc"_s, 4},
        {u"three chunks of spare room shrink to one",
         [](auto& b) {
             b.Append(u"0123456789abcdef"_s);
             b.Remove(0, 12);
             // 16 characters filled four chunks; with 4 left, 12 are spare. One spare chunk is
             // kept, so the room becomes 8 and not 4.
             b.HeapMinimize();
         },
         u"cdef"_s, 8},
        {u"one chunk of spare room or less stays",
         [](auto& b) {
             b.Append(u"0123456789"_s);
             b.Remove(0, 2);
             // 8 characters in a room of 12 leave exactly one chunk spare, which is not enough to
             // shrink.
             b.HeapMinimize();
         },
         u"23456789"_s, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nombre).toStdString());
        cStringBuilder b;
        // Set before the steps, because the expected room is worked out in chunks of 4.
        b.ChunkSize(4);
        c.pasos(b);
        EXPECT_EQ(b.toString(), c.contenido);
        EXPECT_EQ(b.Length(), c.contenido.size());
        EXPECT_EQ(b.Capacity(), c.capacidad);
        EXPECT_EQ(b.ChunkSize(), 4);
    }
}

TEST(cStringBuilder, StartsEmptyWithChunksOf8192Characters) {
    cStringBuilder b;
    EXPECT_EQ(b.toString(), QString());
    EXPECT_EQ(b.Length(), 0);
    EXPECT_EQ(b.Capacity(), 0);
    EXPECT_EQ(b.ChunkSize(), 8192);
    b.Append(u"a"_s);
    EXPECT_EQ(b.Capacity(), 8192);
    // A refused size must leave the old one in force, as the next line checks.
    EXPECT_THROW(b.ChunkSize(0), std::invalid_argument);
    EXPECT_EQ(b.ChunkSize(), 8192);
}

// A result of 0 means not found, and a start below 1 counts as 1. In "abca" the search for "a"
// from 2 gives 4, while "C" is found at 3 only when case is ignored.
TEST(cStringBuilder, FindsOnlyWithinTheContent) {
    cStringBuilder b;
    b.ChunkSize(4);
    b.Append(u"abcab"_s);
    b.Remove(4, 1); // "abca", a stale "b" behind it
    const struct {
        QString buscado;
        int inicio;
        Comparacion comparacion;
        int posicion;
    } casos[] = {
        {u"a"_s, 1, Comparacion::Exacta, 1},
        {u"a"_s, 2, Comparacion::Exacta, 4}, // the last character
        {u"a"_s, 0, Comparacion::Exacta, 1},
        {u"a"_s, -3, Comparacion::Exacta, 1},
        {u"ab"_s, 2, Comparacion::Exacta, 0}, // would run into the spare room
        {u"C"_s, 1, Comparacion::Exacta, 0},
        {u"C"_s, 1, Comparacion::SinMayusculas, 3},
        {u"x"_s, 1, Comparacion::Exacta, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.buscado.toStdString() + " " + std::to_string(c.inicio));
        EXPECT_EQ(b.Find(c.buscado, c.inicio, c.comparacion), c.posicion);
    }
}

} // namespace
