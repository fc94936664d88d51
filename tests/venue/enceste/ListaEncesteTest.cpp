#include "venue/enceste/ListaEnceste.h"

#include "core/ProgramState.h"
#include "platform/text/Cp1252.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Temporada.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using colombodromo::LecturaEnceste;

namespace {

// A pigeon line: the place at 1-4 (not read here), the ring field at 46-58
// and the time at 62-69.
QString linea(const QString& anilla, const QString& hora) {
    return u"1"_s.leftJustified(45, u' ') + anilla.leftJustified(16, u' ') + hora;
}

// Pigeons of Zamora (member 100), Alonso (member 200) and of a member the
// census no longer has (300).
class ListaEnceste : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().dbPal.execute(u"insert into socios (slicencia, snombre) values ('100', 'Zamora'), "
                              u"('200', 'Alonso')"_s);
        state().dbPal.execute(u"insert into paloma (panilla, psocio, psnombre) values "
                              u"('21-35', '100', 'Zamora'), ('19-7', '200', 'alonso'), "
                              u"('22-8', '300', 'Ido'), ('22-9', '200', null)"_s);
    }
    void escribir(const QStringList& lineas) {
        QFile f(programFolder() + u"/Enceste.TXT"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString texto = lineas.join(u"\r\n"_s) + u"\r\n"_s;
        f.write(text::encodeCp1252(texto));
    }
    LecturaEnceste leer(const QString& aleer = u"enceste.txt"_s) {
        return colombodromo::leerEnceste(state().dbPal, state().files(), aleer);
    }
    static QStringList filas(const LecturaEnceste& r) {
        QStringList t;
        for (const auto& f : r.filas) {
            t << f.pais + u'|' + f.anilla + u'|' + f.socio;
        }
        return t;
    }
};

TEST_F(ListaEnceste, ListsEveryRegisteredPigeonByOwnerBlanksFirst) {
    escribir({linea(u"ES21-035"_s, u"08:00:01"_s), linea(u"es22-0000009"_s, u"08:00:02"_s), u""_s,
              // Blanks inside the field go before its characters are counted.
              linea(u"  BE19-000007"_s, u"08:00:03"_s), linea(u"PT20-0001234"_s, u"08:00:04"_s),
              linea(u"ES22-0000008"_s, u"08:00:05"_s), linea(u"ES21-0000099"_s, u"        "_s),
              linea(u"ES21-0000035"_s, u""_s)});
    int ultima = 0;
    const LecturaEnceste r = colombodromo::leerEnceste(
        state().dbPal, state().files(), u"ENCESTE.txt"_s, [&](int n, int) { ultima = n; });
    ASSERT_EQ(r.fin, LecturaEnceste::Fin::Leida);
    EXPECT_EQ(r.lineas, 8);
    EXPECT_EQ(ultima, 8);
    // Not in the census (a blank) or without a name first, in the file's
    // order; then the names as the list orders them, letter case aside; a
    // pigeon whose member is gone: "No Censada".
    EXPECT_EQ(filas(r), (QStringList{u"Esp|22-9|"_s, u"PT|20-1234| "_s, u"BE|19-7|alonso"_s,
                                     u"Esp|22-8|No Censada"_s, u"Esp|21-35|Zamora"_s}));
}

TEST_F(ListaEnceste, AMissingFileListsNothing) {
    for (const QString& aleer : {QString(), u"otro.txt"_s}) {
        const LecturaEnceste r = leer(aleer);
        EXPECT_EQ(r.fin, LecturaEnceste::Fin::SinArchivo);
        EXPECT_TRUE(r.filas.isEmpty());
    }
}

TEST_F(ListaEnceste, ASecondReadingGivesTheSameListAndChangesNoTable) {
    escribir({linea(u"ES21-035"_s, u"08:00:01"_s), linea(u"ES19-7"_s, u"08:00:02"_s)});
    const auto contar = [&] {
        return state().dbPal.openRecordset(u"select count(*) from paloma"_s).value(0).toInt() *
                   1000 +
               state().dbPal.openRecordset(u"select count(*) from socios"_s).value(0).toInt();
    };
    const int antes = contar();
    const QStringList primera = filas(leer());
    EXPECT_EQ(primera, (QStringList{u"Esp|19-7|alonso"_s, u"Esp|21-35|Zamora"_s}));
    EXPECT_EQ(filas(leer()), primera);
    EXPECT_EQ(contar(), antes);
}

} // namespace
