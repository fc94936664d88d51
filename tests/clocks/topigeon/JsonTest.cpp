/*
 * Checks the lenient JSON reader against tables of texts, each with the tree it must yield and the
 * exact diagnostics it must report. A reading gives back a root value and an error text side by
 * side, so damaged input can still leave a partial tree. To compare trees, the tests flatten them
 * to one line with a recursive helper. Access by key and by position, and the conversion of number
 * texts to decimals, are tested apart.
 */
#include "clocks/topigeon/Json.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using topigeon::LeerJson;
using topigeon::ValorJson;

namespace {

// A tree in one line: {"key":value}, [values], "text", digits, true, false,
// null, and ~ for the empty value; an unread top value gives nothing.
QString arbol(const ValorJson& v) {
    // There is no default branch: a type not handled here falls out of the switch and prints as
    // nothing, which would show up as a mismatch in the table.
    switch (v.tipo()) {
    case ValorJson::Tipo::Vacio:
        return u"~"_s;
    case ValorJson::Tipo::Nulo:
        return u"null"_s;
    case ValorJson::Tipo::Texto:
        // Inner quotes and tabs are printed raw, not escaped, so a text made of a quote and a
        // slash appears as ""/" in the expected trees.
        return u'"' + v.texto() + u'"';
    case ValorJson::Tipo::Numero:
        return v.texto();
    case ValorJson::Tipo::Logico:
        return v.logico() ? u"true"_s : u"false"_s;
    case ValorJson::Tipo::Objeto: {
        QStringList m;
        const auto* o = v.objeto();
        // Object members are numbered from 0 here, while list elements below run from 1 to Count()
        // inclusive.
        for (int i = 0; i < o->Count(); ++i) {
            m << u'"' + o->Keys()[i] + u"\":"_s + arbol(o->valor(i));
        }
        return u'{' + m.join(u',') + u'}';
    }
    case ValorJson::Tipo::Lista: {
        QStringList m;
        for (int i = 1; i <= v.Count(); ++i) {
            m << arbol(v[i]);
        }
        return u'[' + m.join(u',') + u']';
    }
    }
    return {};
}

// `apertura` repeated n times, then closed.
QString anidado(const QString& apertura, int n) {
    // Walks the opening text backwards and appends the closer of each bracket, innermost first;
    // keys and colons are passed over. Two repeats of {"a":[ become {"a":[{"a":[]}]}. The start
    // index is taken before the text grows, so the appended closers are not visited.
    QString t = apertura.repeated(n);
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        if (t[i] == u'[') {
            t += u']';
        } else if (t[i] == u'{') {
            t += u'}';
        }
    }
    return t;
}

const QString kRepetida = u"Esta clave ya está asociada a un elemento de esta colección"_s;

// "Invalid JSON" is the exception to the line endings: it stands alone, with no CR LF after it,
// when no object or list could be read.
struct Caso {
    const char16_t* nombre;
    QString texto;
    QString arbol;   // "" for no object
    QString errores; // lines joined with CR LF after each
};

TEST(LeerJson, ReadsLenientTextsAndTellsWhatWentWrong) {
    // Positions count from 1: in {"a":tru the broken word starts at 6. The depth limit counts
    // objects and lists together: each {"a":[ is 6 characters and 2 levels, so 32 repeats fill 192
    // characters and 64 levels, and level 65 is met at position 193. A "Missing" message quotes at
    // most the last 20 characters of the text, here a quote and 19 digits. Past the depth limit no
    // "Missing" line is added for the levels left open.
    const Caso casos[] = {
        {u"empty text", u""_s, u""_s, u"Invalid JSON"_s},
        {u"blanks only", u" \t\r\n "_s, u""_s, u"Invalid JSON"_s},
        {u"a text at the top", u"\"x\""_s, u""_s, u"Invalid JSON"_s},
        {u"in parentheses", u"({\"a\":1})"_s, u"{\"a\":1}"_s, {}},
        {u"after a line comment", u"// reply\r\n{\"a\":1}"_s, u"{\"a\":1}"_s, {}},
        {u"after a block comment", u"/* reply */{\"a\":1}"_s, u"{\"a\":1}"_s, {}},
        {u"empty containers", u"[{},[]]"_s, u"[{},[]]"_s, {}},
        {u"what follows the top value is not read", u"{\"a\":1} {"_s, u"{\"a\":1}"_s, {}},
        {u"members without commas, a leading comma, bare keys, apostrophes",
         u"{,\"a\":1 b:'x' 'c':\"y\"}"_s,
         u"{\"a\":1,\"b\":\"x\",\"c\":\"y\"}"_s,
         {}},
        {u"leaves",
         u"[true,false,null,\"\",-0.50,1.5e2,12345678901234567890]"_s,
         u"[true,false,null,\"\",-0.50,150,12345678901234567890]"_s,
         {}},
        {u"blanks inside a quoted key go", u"{\" a b \":1}"_s, u"{\"ab\":1}"_s, {}},
        {u"an apostrophe in a key runs the key into the value", u"{\"it's\":1}"_s,
         u"{\"its:1}\":~}"_s, u"Missing '}': {\"it's\":1}\r\n"_s},
        {u"a key without its colon", u"{\"a\" 1}"_s, u"{\"a\":1}"_s,
         u"Invalid Key at position 6 : a\r\n"_s},
        {u"a repeated key stops every container up to the top", u"{\"x\":[{\"a\":1,\"a\":2},5]}"_s,
         u"{\"x\":[{\"a\":1}]}"_s,
         kRepetida + u": a\r\n"_s + kRepetida + u": },5]}\r\n"_s + kRepetida + u": x\r\n"_s},
        {u"an unquoted word is no value", u"{\"a\":1,\"b\":abc,\"c\":2}"_s, u"{\"a\":1}"_s,
         u"No coinciden los tipos: b\r\n"_s},
        {u"a comma before ]", u"[1,]"_s, u"[1]"_s, u"No coinciden los tipos: ]\r\n"_s},
        {u"a comma before } begins a key", u"{\"a\":1,}"_s, u"{\"a\":1,\"}\":~}"_s,
         u"Missing '}': {\"a\":1,}\r\n"_s},
        {u"a broken boolean in an object", u"{\"a\":tru,\"b\":2}"_s, u"{\"a\":false,\"tru,b\":2}"_s,
         u"Invalid Boolean at position 6 : tru,\"b\":2}\r\n"_s},
        {u"broken words in an array are stepped over", u"[tru,nul,1]"_s, u"[false,~,1]"_s,
         u"Invalid Boolean at position 2 : tru,nul,1]\r\n"
         u"Invalid null value at position 6 : nul,1]\r\n"_s},
        {u"a text running to the end", u"[\"abc"_s, u"[\"abc\"]"_s, u"Missing ']': [\"abc\r\n"_s},
        {u"a number running to the end", u"[12"_s, u"[~]"_s, u"Missing ']': [12\r\n"_s},
        {u"every open container says it is not closed", u"{\"a\":{\"b\":1"_s,
         u"{\"a\":{\"b\":~}}"_s,
         u"Missing '}': {\"a\":{\"b\":1\r\nMissing '}': {\"a\":{\"b\":1\r\n"_s},
        {u"the last 20 characters", u"[\"a\",\"0123456789012345678"_s,
         u"[\"a\",\"0123456789012345678\"]"_s, u"Missing ']': \"0123456789012345678\r\n"_s},
        {u"escapes",
         u"[\"a\\qb\",\"\\u0041\\u00e9\",\"\\u41zz|\",\"\\\"\\/\\t\",'say \"hi\"']"_s,
         u"[\"aqb\",\"Aé\",\"A|\",\"\"/\t\",\"say \"hi\"\"]"_s,
         {}},
        {u"a number past 96 bits", u"[79228162514264337593543950336]"_s, u"[]"_s,
         u"Desbordamiento: ]\r\n"_s},
        {u"64 levels are read", anidado(u"["_s, 64), anidado(u"["_s, 64), {}},
        {u"the 65th level ends the reading", anidado(u"["_s, 65), anidado(u"["_s, 64),
         u"Nesting deeper than 64 levels at position 65\r\n"_s},
        {u"a hundred thousand levels end it the same", u"{\"a\":["_s.repeated(100'000),
         anidado(u"{\"a\":["_s, 32), u"Nesting deeper than 64 levels at position 193\r\n"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.nombre).toStdString());
        const topigeon::LecturaJson r = LeerJson(c.texto);
        // An empty root is turned into an empty text instead of the ~ of arbol(), so that "nothing
        // read" differs from an empty member inside a tree.
        EXPECT_EQ(r.raiz.esVacio() ? QString() : arbol(r.raiz), c.arbol);
        EXPECT_EQ(r.errores, c.errores);
    }
}

TEST(LeerJson, ReadsMembersByKeyAndElementsFromOne) {
    const topigeon::LecturaJson r =
        LeerJson(u"{\"Status\":\"OK\",\"Data\":[{\"raceno\":7,\"racename\":null}]}"_s);
    const ValorJson& datos = r.raiz[u"Data"_s];
    EXPECT_EQ(r.raiz[u"Status"_s].texto(), u"OK"_s);
    EXPECT_EQ(datos.Count(), 1);
    EXPECT_EQ(datos[1][u"raceno"_s].texto(), u"7"_s);
    // A null that is present and a key that is absent are different answers: esNulo() for the
    // first, esVacio() for the second.
    EXPECT_TRUE(datos[1][u"racename"_s].esNulo());
    // Absent keys, keys in another case and elements out of range are empty.
    EXPECT_TRUE(datos[1][u"racedate"_s].esVacio());
    EXPECT_TRUE(r.raiz[u"status"_s].esVacio());
    EXPECT_TRUE(datos[0].esVacio());
    EXPECT_TRUE(datos[2].esVacio());
}

// The failing text goes first: if errors were kept between readings, the good one after it would
// show them.
TEST(LeerJson, DiagnosticsBelongToTheirOwnReading) {
    EXPECT_EQ(LeerJson(u"x"_s).errores, u"Invalid JSON"_s);
    EXPECT_EQ(LeerJson(u"{}"_s).errores, QString());
}

struct CasoDecimal {
    QString texto;
    QString valor; // the number's text, or the refusal
};

TEST(DecimalJson, ReadsExactDecimalsWhateverTheLocale) {
    // A decimal holds a whole number of at most 96 bits with up to 28 decimals. Halves go to the
    // even digit: 2.5e-28 gives 2 in the last place and 3.5e-28 gives 4. Digits that do not fit
    // are rounded off: 7922816251426433759354395033.56 with one decimal would need
    // 79228162514264337593543950336, one over the maximum, so it becomes a whole number ending in
    // 034. Only a whole part that is too large overflows. Written zeros stay, as in 1.50.
    const CasoDecimal casos[] = {
        {u"12"_s, u"12"_s},
        {u"-0"_s, u"0"_s},
        {u"+1.50"_s, u"1.50"_s},
        {u".5"_s, u"0.5"_s},
        {u"1e3"_s, u"1000"_s},
        {u"1.5E-3"_s, u"0.0015"_s},
        {u"2.5e-28"_s, u"0.0000000000000000000000000002"_s},
        {u"3.5e-28"_s, u"0.0000000000000000000000000004"_s},
        {u"1e-40"_s, u"0.0000000000000000000000000000"_s},
        {u"79228162514264337593543950335"_s, u"79228162514264337593543950335"_s},
        {u"7922816251426433759354395033.56"_s, u"7922816251426433759354395034"_s},
        {u"79228162514264337593543950336"_s, u"Desbordamiento"_s},
        {u"1e29"_s, u"Desbordamiento"_s},
        {u"1e999999999"_s, u"Desbordamiento"_s},
        {u"1,5"_s, u"No coinciden los tipos"_s},
        {u""_s, u"No coinciden los tipos"_s},
        {u"-"_s, u"No coinciden los tipos"_s},
        {u"1e"_s, u"No coinciden los tipos"_s},
        {u"1.2.3"_s, u"No coinciden los tipos"_s},
        {u"1-2"_s, u"No coinciden los tipos"_s},
    };
    for (const CasoDecimal& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        const topigeon::ConversionDecimal d = topigeon::convertirDecimal(c.texto);
        // The single expected column serves both outcomes: the number's text when there is a
        // value, the refusal otherwise.
        EXPECT_EQ(d.valor ? d.valor->texto() : d.error, c.valor);
    }
}

} // namespace
