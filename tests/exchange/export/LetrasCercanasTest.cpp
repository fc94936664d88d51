/*
 * Runs the census, race and flight plan exporters over names with letters outside the Windows-1252
 * code page and looks at the lines and the messages they return. SetUp plants the names in the
 * shared season, Escrito brings the two result types to one shape, and a table of cases pairs each
 * exporter with the words its messages must contain. A second test sends the race file to the disk
 * and parses it back, so the letters are also tested after encoding.
 */
#include "exchange/export/CensoFicheros.h"
#include "exchange/export/ClubFichero.h"
#include "exchange/export/ConcursoNacional.h"
#include "exchange/export/PlanVuelo.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "platform/db/Reader.h"
#include "tests/exchange/export/ExportarFixture.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace exportar;

namespace {

// The shared race season with names our CP1252 files cannot hold whole: the
// member A75, club 12 and race R1 carry a Romanian "Ș" and a Polish "Ł".
class LetrasCercanas : public ExportarTest {
protected:
    void SetUp() override {
        // The base rows come first: the updates below change them and would match nothing in an
        // empty season.
        ExportarTest::SetUp();
        // The fixture gives A75 no club. It is set to "12" here because the census requests in
        // socios() ask for that club's members.
        pal().execute(u"update socios set snombre = 'ȘTEFAN ŁUKASZ', nombre = 'ȘTEFAN', "
                      "sclub = '12' where slicencia = 'A75'"_s);
        pal().execute(u"update club set cnombre = 'CLUB ȘTEFAN' where ccodigo = '12'"_s);
        pal().execute(u"update concurso set conombre = 'SUELTA ȘTEFAN' where cocodigo = 'R1'"_s);
        // The ring is the one A75 entered in R1, so the pigeon census and the race rows speak of
        // the same pigeon.
        insertar(u"paloma"_s, {{u"panilla"_s, u"24-0000001"_s},
                               {u"psocio"_s, u"A75"_s},
                               {u"pclub"_s, u"12"_s},
                               {u"pais"_s, u"E"_s}});
    }
    EntornoCenso censo{.confano = u"2024"_s, .version = u"1.2"_s, .regional = {u',', u'/'}};
    // Marks A75 alone, the member whose name carries the letters in question.
    PeticionFichero socios() const {
        PeticionFichero p;
        p.codigo = u"12"_s;
        p.destino = datos();
        p.marcadas = {u"A75"_s};
        return p;
    }
};

// The common shape of the results: the lines written and the messages given with them.
struct Escrito {
    QStringList lineas, mensajes;
};

// Census results carry their messages in recortes, race results in mensajes; the two overloads
// hide that from the table of cases.
Escrito de(const FicheroCenso& x) {
    return {x.lineas, x.recortes};
}
Escrito de(const Exportacion& x) {
    return {x.lineas, x.mensajes};
}

// Every census and race file writes each letter as the nearest one the code
// page holds, the file whole, and its closing words name the row and the
// letters; the database keeps the names as typed.
TEST_F(LetrasCercanas, EveryExchangeFileWritesTheNearestLetterAndNamesTheRow) {
    ValoresNacional n{u"R1"_s, u"15"_s, u"FEDERACION"_s, datos()};
    ValoresSocio s{u"R1"_s, u"A75"_s, u"12"_s, u"A75"_s, u"12"_s, datos()};
    const auto plan = [&](bool csv) {
        PeticionPlan p;
        p.relleno = Relleno{false, u"Todo"_s};
        p.marcadas = {u"R1"_s};
        p.zona = u"Todo"_s;
        p.destino = datos();
        p.csv = csv;
        return de(exportarPlanVuelo(pal(), e, p));
    };
    // These openings tell which row a message must name: the member by licence, the pigeon by
    // ring, the race by code, and a race's pigeon row by all three.
    const QString socio = u"Letras cambiadas en socio A75, campo "_s;
    const QString anilla = u"Letras cambiadas en anilla 24-0000001, campo "_s;
    const QString concurso = u"Letras cambiadas en concurso R1, campo "_s;
    const QString fila = u"Letras cambiadas en concurso R1, licencia A75, anilla 24-0000001, "
                         u"campo "_s;
    // Each exporter is held as a function and runs inside the loop, not while the table is built.
    // The lambdas capture by reference, so the requests declared above have to outlive the loop.
    const struct {
        const char* que;
        std::function<Escrito()> escribir;
        QString dicho;
    } casos[] = {
        {"member file", [&] { return de(exportarSocios(pal(), censo, socios(), false)); }, socio},
        {"member CSV", [&] { return de(exportarSocios(pal(), censo, socios(), true)); }, socio},
        {"tandem file", [&] { return de(exportarTanden(pal(), censo, socios())); }, socio},
        {"national member file", [&] { return de(exportarSociosRfce(pal(), censo, socios())); },
         socio},
        {"pigeon census", [&] { return de(exportarCensoPalomas(pal(), censo, socios(), false)); },
         anilla},
        {"pigeon census CSV",
         [&] { return de(exportarCensoPalomas(pal(), censo, socios(), true)); }, anilla},
        {"loft register",
         [&] {
             return de(exportarRegistro(pal(), censo,
                                        PeticionRegistro{u"12"_s, datos(), u"R"_s, {u"A75"_s}}));
         },
         socio},
        {"club file",
         [&] {
             return de(exportarClubes(pal(), censo, PeticionClubes{u"12"_s, datos()}));
         },
         u"Letras cambiadas en club 12, campo "_s},
        {"race file", [&] { return de(tir()); }, concurso},
        {"race file's pigeon rows", [&] { return de(tir()); }, fila},
        {"short-code race file",
         [&] {
             // The short-code file is asked for with season 2013. The year goes back to 2024
             // before returning, because the cases after this one use the same e.
             e.confano = u"2013"_s;
             const Exportacion x = corto();
             e.confano = u"2024"_s;
             return de(x);
         },
         fila},
        {"regional CSV", [&] { return de(csv()); }, fila},
        {"national race file", [&] { return de(exportarConcursoNacional(pal(), e, n)); }, fila},
        {"national summary", [&] { return de(exportarResumenNacional(pal(), e, n)); }, concurso},
        {"fancier race file", [&] { return de(exportarConcursoSocio(pal(), e, s)); }, concurso},
        {"flight plan", [&] { return plan(false); }, concurso},
        {"flight plan CSV", [&] { return plan(true); }, concurso},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const Escrito x = c.escribir();
        const QString lineas = x.lineas.join(u'\n');
        // "ȘTEFAN" does not contain "STEFAN", so this holds just when the letter was replaced. The
        // next line rules out a question mark in its place and the untouched letter.
        EXPECT_TRUE(lineas.contains(u"STEFAN"_s)) << lineas.toStdString();
        EXPECT_FALSE(lineas.contains(u"?TEFAN"_s) || lineas.contains(u"Ș"_s));
        const QStringList dichos = x.mensajes.filter(c.dicho);
        // Without this, an exporter that says nothing would pass, since the loop below would have
        // no message to test.
        ASSERT_FALSE(dichos.isEmpty()) << x.mensajes.join(u'\n').toStdString();
        // A message has to show both spellings, the typed one and the written one, joined by the
        // word "escrito".
        for (const QString& d : dichos)
            EXPECT_TRUE(d.contains(u"ȘTEFAN"_s) && d.contains(u"\" escrito \""_s) &&
                        d.contains(u"STEFAN"_s) && !d.contains(u"?TEFAN"_s))
                << d.toStdString();
    }
    // Read after all the exporters have run, so a change to the stored name by one of them would
    // show here.
    db::Reader r = pal().read(u"select snombre from socios where slicencia = 'A75'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"ȘTEFAN ŁUKASZ"_s);
}

// The race file on the disk reads back whole, the member and the race with
// the letters it was written with.
TEST_F(LetrasCercanas, TheRaceFileReadsBackWithTheNearestLetters) {
    const Exportacion x = tir();
    // tir() returns lines in memory; this call puts them on the disk, where the reader finds them
    // under x.ruta.
    escribir(state(), x);
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(x.ruta);
    // Comes before the fields are read, because l.fichero is followed as a pointer below.
    ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
    ASSERT_EQ(l.concursos.size(), 1);
    EXPECT_EQ(formatos::campoLinea(l.concursos[0].texto, l.fichero->concursos, u"conombre"_s),
              u"SUELTA STEFAN"_s);
    QStringList nombres;
    l.filas.forEach([&](qsizetype n) {
        nombres << formatos::campoLinea(l.texto(n), l.fichero->datos, u"snombre"_s);
    });
    EXPECT_TRUE(nombres.contains(u"STEFAN LUKASZ"_s)) << nombres.join(u'|').toStdString();
    // The three entries of R1, Z99 without a member row among them.
    EXPECT_EQ(l.numeroDatos(), 3);
}

} // namespace
