/*
 * Tests the import of printed classifications without a window: leerImpreso splits the text lines
 * into rows, concursoImpreso decides whether a race can be used, and grabarImpreso adds missing
 * pigeons under the member who owns the clock number. The reading tests need only strings, while
 * the others run against a season database filled by the fixture. Rows pass from reader to store
 * as FilaImpresa values, which the store test builds by hand so that each outcome has its own row.
 */
#include "clocks/deroru/ImpresoDeroru.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/Temporada.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace relojes::deroru;

namespace {

// Pigeon line n of a printout: the ordinal right-aligned in 6 + digits(n)
// columns, the ring field, the member's clock number, the time, the day.
QString lineaImpresa(int n, const QString& anillo = u"ESP0123456-2023"_s,
                     const QString& soc = u"017"_s, const QString& hora = u"14:30:15"_s) {
    const QString orden = QString::number(n);
    return orden.rightJustified(6 + orden.size()) + anillo + soc + u"  "_s + hora + u"2"_s +
           u"  1234.567 m/m"_s;
}

QStringList cabecera() {
    QStringList l;
    for (int i = 1; i <= 16; ++i) {
        // Each title has a dash and a colon like a pigeon line, so a reader that started too early
        // would not discard it for lacking them.
        l << u"Clasificacion - linea %1: de titulo"_s.arg(i);
    }
    return l;
}

TEST(ImpresoDeroru, RaceCodesAreTakenAsFourCapitals) {
    // Blanks at both ends go first, then the code is put in capitals and cut or padded to four: "
    // r1 " becomes "R1  ", and a blank box becomes four blanks.
    const struct {
        QString tecleado, codigo;
    } casos[]{{u"00123"_s, u"0012"_s},
              {u" r1 "_s, u"R1  "_s},
              {u"abcdefg"_s, u"ABCD"_s},
              {u"   "_s, u"    "_s}};
    for (const auto& c : casos) {
        EXPECT_EQ(codigoImpreso(c.tecleado), c.codigo) << c.tecleado.toStdString();
    }
}

TEST(ImpresoDeroru, TheRingFieldMovesOnWithTheDigitsOfTheLineNumber) {
    QStringList lineas = cabecera();
    for (int n = 1; n <= 1000; ++n) {
        lineas << lineaImpresa(n);
    }
    const Impreso l = leerImpreso(lineas);
    ASSERT_EQ(l.filas.size(), 1000);
    EXPECT_TRUE(l.saltadas.isEmpty());
    // These are the lines on both sides of each change in width, 9 to 10, 99 to 100 and 999 to
    // 1000, where a wrong offset would cut the country or the ring.
    for (int n : {1, 9, 10, 99, 100, 999, 1000}) {
        EXPECT_EQ(l.filas[n - 1].columnas(),
                  (QStringList{QString::number(n), u"ESP"_s, u"23-0123456"_s, u"14:30:15"_s, u"2"_s,
                               u"017"_s}))
            << n;
    }
}

TEST(ImpresoDeroru, LinesThatCannotBeReadAreSkippedAndAnEmptyLineEndsTheList) {
    QStringList lineas = cabecera();
    // The ring is turned round from number-year to year-number: "  98765-2022" becomes "22-
    // 98765".
    lineas << lineaImpresa(1, u"BEL  98765-2022"_s, u"5 1"_s)
           << u"      2 ESP0123456 2023017  14.30.15"_s // no "-" nor ":"
           << lineaImpresa(3).left(25)                  // cut before the time
           << u"      4ESP-2023017  14:30:152"_s        // a ring without number
           << lineaImpresa(5, u"ESP0000042-2024"_s) << u""_s << lineaImpresa(7);
    const Impreso l = leerImpreso(lineas);
    ASSERT_EQ(l.filas.size(), 2);
    // Kept as printed, blanks inside the ring too; values trimmed at both ends.
    EXPECT_EQ(l.filas[0].anilla, u"22-  98765"_s);
    EXPECT_EQ(l.filas[0].pais, u"BEL"_s);
    EXPECT_EQ(l.filas[0].soc, u"5 1"_s);
    // Skipped lines leave no gap in the rows but keep their numbers, so the second row carries
    // ordinal 5.
    EXPECT_EQ(l.filas[1].orden, u"5"_s);
    EXPECT_EQ(l.filas[1].anilla, u"24-0000042"_s);
    EXPECT_EQ(l.saltadas, (QList<int>{2, 3, 4}));

    // The 17th line empty: nothing; no empty line at the end: read to the end.
    EXPECT_TRUE(leerImpreso(cabecera() << u""_s << lineaImpresa(2)).filas.isEmpty());
    EXPECT_EQ(leerImpreso(cabecera() << lineaImpresa(1)).filas.size(), 1);
    // A text shorter than its sixteen title lines gives no rows and must not be read past its end.
    EXPECT_TRUE(leerImpreso(QStringList{u"short"_s}).filas.isEmpty());
}

class ConcursosImpreso : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        concurso(u"0012"_s);
        // Each race from here on differs from the sound one in the fields that a single case
        // needs: another zone, no zone, no release time or date and an unknown kind, and a zero in
        // the geographic point.
        concurso(u"H31"_s, {{u"cohuso"_s, u"31"_s}});
        concurso(u"SINH"_s, {{u"cohuso"_s, QVariant()}});
        concurso(
            u"NOHO"_s,
            {{u"cosuelta"_s, u"__:__"_s}, {u"cofecha"_s, QVariant()}, {u"conasofe"_s, u"X"_s}});
        concurso(u"GEO0"_s, {{u"coordenadl"_s, 0.0}});
    }
    // A race released at 07:30 on 02/05/26 from a sound point, but for `cambios`.
    void concurso(const QString& codigo, const QVariantMap& cambios = {}) {
        QVariantMap c{{u"cocodigo"_s, codigo},
                      {u"conombre"_s, u"Soria"_s},
                      {u"cosuelta"_s, u"07:30"_s},
                      {u"cofecha"_s, QDate(2026, 5, 2)},
                      {u"conasofe"_s, u"F"_s},
                      {u"coordenada"_s, 4600000.5},
                      {u"coabcisa"_s, 540000.0},
                      {u"cohuso"_s, u"30"_s},
                      {u"coordenadl"_s, 41.5},
                      {u"coabcisl"_s, -2.5},
                      {u"codias"_s, 1},
                      {u"coamanecer"_s, u"06:40"_s},
                      {u"coatardecer"_s, u"21:30"_s}};
        // Inserting one map into another replaces the values of equal keys, so the changes win
        // over the defaults.
        c.insert(cambios);
        QStringList marcas(c.size(), u"?"_s);
        // keys() and values() of a map come in the same order, which keeps each value with its
        // column.
        pal().execute(u"insert into concurso ("_s + c.keys().join(u", "_s) + u") values ("_s +
                          marcas.join(u", "_s) + u")"_s,
                      c.values());
    }
    db::Database& pal() { return state().dbPal; }
    QStringList textos(const ConcursoImpreso& c) {
        QStringList t;
        for (const entrada::Mensaje& m : c.mensajes) {
            t << m.texto;
        }
        return t;
    }
};

TEST_F(ConcursosImpreso, ARaceIsAcceptedOnlyWithItsReleasePointTimeAndDate) {
    // The third argument chooses the UTM point or the geographic one to check; the fourth is the
    // kind now shown in its box.
    const ConcursoImpreso ok = concursoImpreso(pal(), u"0012"_s, true, u""_s);
    EXPECT_TRUE(ok.aceptado);
    EXPECT_TRUE(ok.mensajes.isEmpty());
    EXPECT_EQ(ok.Text3, u"Soria"_s);
    EXPECT_EQ(ok.Text4, u"07:30"_s);
    EXPECT_EQ(ok.Text5, u"Federativo"_s);
    EXPECT_EQ(ok.Text8, u"30"_s);
    EXPECT_EQ(ok.Text9, u"02/05/2026"_s);
    EXPECT_EQ(ok.Text14, u"06:40"_s);
    EXPECT_TRUE(concursoImpreso(pal(), u"GEO0"_s, true, u""_s).aceptado); // UTM only counts

    const struct {
        QString codigo;
        bool utm;
        QStringList mensajes;
    } casos[]{
        {u"H31 "_s, true, {u"Ordenada , Abcisa  o Huso <> 30 "_s}},
        {u"SINH"_s, true, {u"Ordenada , Abcisa o Huso inexistente"_s}},
        {u"NOHO"_s, true, {u"No hay Hora de Suelta"_s, u"Fecha Inexistente"_s}},
        {u"GEO0"_s, false, {u"Ordenada y/o Abcisa inexistente"_s}},
        {u"ZZZZ"_s, true, {u"ATENCIÓN:El Concurso de codigo Nª ZZZZ no existe"_s}},
    };
    for (const auto& c : casos) {
        const ConcursoImpreso r = concursoImpreso(pal(), c.codigo, c.utm, u"Social"_s);
        EXPECT_FALSE(r.aceptado) << c.codigo.toStdString();
        EXPECT_EQ(textos(r), c.mensajes) << c.codigo.toStdString();
    }
    const ConcursoImpreso noho = concursoImpreso(pal(), u"NOHO"_s, true, u"Social"_s);
    EXPECT_EQ(noho.Text5, u"Social"_s); // an unknown kind keeps the box
    EXPECT_EQ(noho.mensajes[0].titulo, u"Aviso"_s);
    EXPECT_TRUE(concursoImpreso(pal(), u"ZZZZ"_s, true, {}).mensajes[0].pitido);
}

TEST_F(ConcursosImpreso, MissingPigeonsAreAddedOnceWithTheOwnerOfTheClockNumber) {
    pal().execute(u"insert into club (ccodigo, cnombre) values ('0001', 'Club Uno')"_s);
    pal().execute(u"insert into socios (slicencia, sclub, snombre, slicenreloj) values "
                  u"('200', '0001', ' Ana Ruiz ', '017'), ('300', '0002', 'Luis', '020'), "
                  u"('301', '0003', 'Otro Luis', '020')"_s);
    pal().execute(u"insert into paloma (pais, panilla, psocio, psnombre, psexo) values "
                  u"('ESP', '23-0123456', '999', 'Quien Era', 'Macho')"_s);
    const auto fila = [](const QString& orden, const QString& pais, const QString& anilla,
                         const QString& soc) {
        return FilaImpresa{orden, pais, anilla, u"14:30:15"_s, u"1"_s, soc};
    };
    const QList<FilaImpresa> filas{
        fila(u"1"_s, u"ESP"_s, u"23-7777777"_s, u"017"_s), // before the selected row
        fila(u"2"_s, u"ESP"_s, u"23-0123456"_s, u"017"_s), // there already
        fila(u"3"_s, u"POR"_s, u"23-0123456"_s, u"017"_s), // another country
        fila(u"4"_s, u"ESP"_s, u"23-0000001"_s, u"017"_s),
        fila(u"5"_s, u"ESP"_s, u"23-0000001"_s, u"017"_s), // listed twice
        fila(u"6"_s, u"ESP"_s, u"23-0000002"_s, u"099"_s), // no member
        fila(u"7"_s, u"ESP"_s, u"23-0000003"_s, u"020"_s), // two members
    };
    int avance = 0;
    // The start is an index, so 1 leaves out the first row. Rows 3 and 4 are added; row 5 repeats
    // the ring just added and must find it there.
    const AltaImpreso r = grabarImpreso(pal(), filas, 1, [&](int n) { avance = n; });
    EXPECT_EQ(r.anadidas, 2);
    EXPECT_EQ(avance, 6);
    // Row 6 has no owner and row 7 has two. Neither is added, since the clock number does not
    // settle whose pigeon it is.
    ASSERT_EQ(r.sinSocio.size(), 2);
    EXPECT_TRUE(r.sinSocio[0].startsWith(u"6 "_s));
    EXPECT_TRUE(r.sinSocio[1].contains(u"23-0000003"_s));
    EXPECT_TRUE(avisoSinSocio(r.sinSocio).contains(r.sinSocio.join(u'\n')));
    // With nobody missing the text is empty, which lets a caller tell that there is nothing to
    // show.
    EXPECT_TRUE(avisoSinSocio({}).isEmpty());

    db::Recordset rs = pal().openRecordset(
        u"select pais, panilla, psocio, pclub, psnombre, pfechanac, psexo, pcolor, ppadre "
        u"from paloma order by panilla, pais"_s);
    QList<QStringList> t;
    for (; !rs.eof(); rs.moveNext()) {
        QStringList f;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            f << rs.value(i).toString();
        }
        t << f;
    }
    // Added pigeons take licence, club and trimmed name from the member, and an empty date mask as
    // birth date. The pigeon that was there keeps its owner, its sex and its empty club.
    EXPECT_EQ(t, (QList<QStringList>{
                     {u"ESP"_s, u"23-0000001"_s, u"200"_s, u"0001"_s, u"Ana Ruiz"_s, u"__/__/__"_s,
                      u""_s, u""_s, u""_s},
                     {u"ESP"_s, u"23-0123456"_s, u"999"_s, u""_s, u"Quien Era"_s, u""_s, u"Macho"_s,
                      u""_s, u""_s},
                     {u"POR"_s, u"23-0123456"_s, u"200"_s, u"0001"_s, u"Ana Ruiz"_s, u"__/__/__"_s,
                      u""_s, u""_s, u""_s},
                 }));
    const SocioImpreso s = socioImpreso(pal(), u"017"_s);
    EXPECT_EQ(s.nombreClub, u"Club Uno"_s);
    // Two members share 020. The display lookup still gives one name, unlike the store, which adds
    // nothing for such a number.
    EXPECT_EQ(socioImpreso(pal(), u"020"_s).nombre, u"Luis"_s);
}

} // namespace
