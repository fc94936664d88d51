// The generated season the benchmarks score: every arrival is measured
// against the arrivals of its own group in each championship family, as in a
// secretary's season, by the season's sectors and by the classes of a season
// before 2022.

#include "app/schema/Catalogue.h"
#include "bench/season/SeasonGenerator.h"
#include "championships/comun/ClaveGrupo.h"
#include "championships/comun/DatosTemporada.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "tests/support/TestEnv.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace campeonatos;

namespace {

struct Puntuadas {
    qint64 llegadas = 0;
    qint64 sinReferencia = 0;
    qint64 mejores = 0; // the fastest of their group: a group of one scores 1000
};

// Each arrival scored as the table scores it, against the stored keys.
Puntuadas puntuar(db::Database& pal, int ano, TablaGrupos tabla, const QString& clase) {
    const DatosTemporada d = leerDatosTemporada(pal);
    VelocidadesReferencia refs(pal, tabla == TablaGrupos::Adultas ? ColumnaClave::Grupon
                                                                  : columnaClaveRegional(clase));
    Puntuadas p;
    db::Reader r = pal.read(
        u"select socio, codigo, velocidad from coldeta where velocidad > 0 order by socio, codigo"_s);
    while (r.next()) {
        const SocioTemporada* socio = d.socio(r.text(0).trimmed().toUpper());
        const ConcursoTemporada* k = d.concurso(r.text(1).trimmed());
        EntradaClave e = entradaRegional(d, socio, k ? k->mcampto : QString(),
                                         k ? k->nsector : QString(), ano, QVariant(), clase);
        const QString clave = claveResultado(tabla, e, QString());
        const PuntosVelocidad v = refs.puntos(r.text(1), clave, r.number(2));
        ++p.llegadas;
        p.mejores += !v.sinReferencia && v.puntos == 1000;
    }
    p.sinReferencia = refs.sinReferencia();
    return p;
}

TEST(TemporadaGenerada, CadaLlegadaPuntuaFrenteASuGrupo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    seasongen::Options options;
    ASSERT_TRUE(seasongen::presetSizes(u"small"_s, options.sizes));
    seasongen::Summary summary;
    QString error;
    ASSERT_TRUE(seasongen::generateInstallation(
        dir.path(), schema::catalogueFolder(testenv::sourceDir()), options, summary, error))
        << error.toStdString();
    db::Database pal = db::Database::open(summary.seasonFile);
    for (int ano : {2026, 2021}) {
        if (ano != options.year) {
            // A season before 2022 keys its results by the race's class.
            seasongen::stampGroups(pal, ano);
        }
        const struct {
            const char* que;
            TablaGrupos tabla;
            QString clase;
        } casos[] = {{"national", TablaGrupos::Adultas, QString()},
                     {"regional", TablaGrupos::Regional, u"A"_s},
                     {"social", TablaGrupos::Regional, u"S"_s}};
        for (const auto& c : casos) {
            const Puntuadas p = puntuar(pal, ano, c.tabla, c.clase);
            SCOPED_TRACE(std::to_string(ano) + " " + c.que);
            EXPECT_GT(p.llegadas, 100);
            EXPECT_EQ(p.sinReferencia, 0);
            // Groups of many lofts: few results are their group's fastest.
            EXPECT_LT(p.mejores * 5, p.llegadas);
        }
    }
}

} // namespace
