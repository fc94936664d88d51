// Every value a reader builds from several fields of a line (a ring, a full
// name, a key) is built from what each field holds as its reader reads it:
// for a line as its writer wrote it, the same line with its trailing blanks
// taken off by an editor, and an empty line, where no field holds anything.

#include "exchange/census/Censo.h"
#include "exchange/census/Ferlan.h"
#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/clubimport/ImportarConcurso.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedbatch/LotePrueba.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/Temporada.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QString kVersion = u"3.1.7"_s;
// What a reader gives for a line it leaves out, and for a file it refuses.
const QString kNinguno = u"(ninguno)"_s, kRehusado = u"(rehusado)"_s;

QString sinBlancosFinales(const QString& t) {
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ')
        --n;
    return t.left(n);
}

// A record of `l` as its writer writes it.
QString escrita(const text::RecordLayout& l,
                std::initializer_list<std::pair<const char16_t*, QVariant>> valores) {
    text::Record r(l);
    for (const auto& [campo, valor] : valores)
        r.set(QString::fromUtf16(campo), valor);
    return text::RecordWriter(l).line(r);
}

// `texto` from column `desde` of the line, blanks before it as needed.
void poner(QString& linea, int desde, const QString& texto) {
    if (linea.size() < desde - 1 + texto.size())
        linea = linea.leftJustified(desde - 1 + texto.size(), u' ');
    linea.replace(desde - 1, texto.size(), texto);
}

// A census printout of one holder and the one pigeon line `paloma`.
QStringList impreso(const QString& paloma) {
    QStringList ls(16);
    poner(ls[7], 15, u"ANA MU\u00d1OZ"_s);
    poner(ls[7], 157, u"4711"_s);
    poner(ls[14], 59, u"   1"_s);
    return ls << paloma;
}

class Compuestos : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // The first row's values of `select`, joined by "|"; kNinguno for none.
    QString fila(const QString& select) {
        db::Reader r = pal().read(select);
        if (!r.next())
            return kNinguno;
        QStringList v;
        for (int i = 0; i < r.fieldCount(); ++i)
            v << r.text(i);
        return v.join(u'|');
    }
    using ImportarCenso = std::function<clubimport::ResultadoCenso(
        db::Database&, const QString&, const clubimport::OpcionesCenso&)>;
    // The club's import of a venue's census file `nombre` (the licence
    // letter asked for), then the values `select` finds.
    std::function<QString(const QString&)> delClub(ImportarCenso importar, const QString& nombre,
                                                   const QString& select) {
        return [=, this](const QString& ruta) {
            const clubimport::ResultadoCenso r =
                importar(pal(), ruta,
                         {.nombre = nombre, .letra = true, .confano = 2026, .version = kVersion});
            EXPECT_TRUE(r.rechazo.isEmpty()) << r.rechazo.toStdString();
            return fila(select);
        };
    }
};

struct Compuesto {
    const char* que; // the value and the reader that builds it
    QString nombre;  // the file's name
    // The file's lines around the line under test.
    std::function<QStringList(const QString& linea)> fichero;
    QString linea; // as its writer writes it
    // The value built from the line read from the file at `ruta`.
    std::function<QString(const QString& ruta)> valor;
    QString entero; // of the line whole or trimmed
    QString vacio;  // of an empty line
};

TEST_F(Compuestos, EveryValueBuiltFromFieldsIsBuiltFromWhatTheyHold) {
    QString paloma;
    poner(paloma, 23, u"ESP"_s);
    poner(paloma, 40, u"    517"_s);
    poner(paloma, 58, u"21"_s);
    poner(paloma, 79, u"M"_s);
    poner(paloma, 93, u"AZUL"_s);
    paloma = paloma.leftJustified(109, u' ');

    const text::RecordLayout& d = formatos::ficheroConcurso(formatos::JuegoColumnas::Actual).datos;
    const text::RecordLayout& s = formatos::ficheroSocios();
    const text::RecordLayout& p = formatos::ficheroPalomas();
    const auto tras = [](const QStringList& antes) {
        return [antes](const QString& linea) { return antes + QStringList{linea}; };
    };

    const Compuesto compuestos[] = {
        {"the ring the census printout window lists", u"CENSO.PRN"_s, impreso, paloma,
         [](const QString& ruta) {
             const census::Censo c = census::LeerCensoTexto(ruta, census::CuentaTexto::CensoPRN);
             return c.filas.isEmpty() ? kNinguno : census::anillaListada(c.filas.first());
         },
         u"21-517"_s, u"-"_s},
        {"the census import window's ring key of the Ferlan program", u"CENSO.PRN"_s, impreso,
         paloma,
         [](const QString& ruta) {
             const census::Censo c = census::LeerCensoTexto(ruta);
             return c.filas.isEmpty() ? kNinguno : census::claveFerlan(c.filas.first()).anilla;
         },
         u"ESP-0000517-2021"_s, u"--20"_s},
        {"the batch's full name of a member CSV line", u"SOCIOS26C001.csv"_s,
         tras({loteprueba::cabeceraSociosCsv(),
               loteprueba::lineaSocioCsv({{"slicencia", u"A61"_s}, {"sclub", u"0034"_s}})}),
         loteprueba::lineaSocioCsv({{"slicencia", u"A60"_s},
                                    {"nombre", u"JUAN"_s},
                                    {"apellidos", u"PEREZ"_s},
                                    {"apellidos2", u"SOLA"_s},
                                    {"sclub", u"0034"_s}}),
         [this](const QString& ruta) {
             const fedbatch::ResultadoLote r =
                 fedbatch::ImportarSociosCsv(pal(), fedbatch::OpcionesLote{}, ruta);
             EXPECT_TRUE(r.rechazo.isEmpty()) << r.rechazo.toStdString();
             return fila(u"select snombre from socios where slicencia = 'A60'"_s);
         },
         u"JUAN PEREZ SOLA"_s, kNinguno},
        {"the club's venue member key, its letter and regional licence", u"SOCIOS260034.TIR"_s,
         tras({s.captionLine(), escrita(s, {{u"slicencia", u"81"_s},
                                            {u"licreg", u"R81"_s},
                                            {u"letral", u"B"_s},
                                            {u"sclub", u"0034"_s},
                                            {u"version", kVersion}})}),
         escrita(s, {{u"slicencia", u"80"_s},
                     {u"snombre", u"PRUEBA"_s},
                     {u"sclub", u"0034"_s},
                     {u"version", kVersion},
                     {u"licreg", u"R80"_s},
                     {u"letral", u"a"_s}}),
         delClub([](auto&&... a) { return clubimport::importarSocios(a...); },
                 u"SOCIOS260034.TIR"_s, u"select slicencia from socios where snombre = 'PRUEBA'"_s),
         u"AR80"_s, kNinguno},
        {"the club's venue pigeon owners, the letter and each licence", u"PALOMAS260034.TIR"_s,
         tras({p.captionLine(), escrita(p, {{u"panilla", u"26-8"_s},
                                            {u"psocio", u"4455"_s},
                                            {u"pclub", u"0034"_s},
                                            {u"version", kVersion},
                                            {u"plicreg", u"R44"_s},
                                            {u"letral", u"B"_s}})}),
         escrita(p, {{u"panilla", u"26-9"_s},
                     {u"psocio", u"4455"_s},
                     {u"pclub", u"0034"_s},
                     {u"version", kVersion},
                     {u"plicreg", u"R44"_s},
                     {u"psocio2", u"S2"_s},
                     {u"letral", u"A"_s}}),
         delClub([](auto&&... a) { return clubimport::importarPalomas(a...); },
                 u"PALOMAS260034.TIR"_s,
                 u"select psocio, psocio2 from paloma where panilla = '26-9'"_s),
         u"AR44|AS2"_s, kNinguno},
        {"the club's race import's venue member, the letter and the licence", u"AConc000804T.TIR"_s,
         [](const QString& linea) { return ficherosprueba::lineasFichero({.filas = {linea}}); },
         escrita(d, {{u"codigo", u"A12"_s},
                     {u"socio", u"80"_s},
                     {u"club", u"0034"_s},
                     {u"anilla", u"22-0000735"_s},
                     {u"pais", u"ESP"_s},
                     {u"letral", u"a"_s}}),
         [this](const QString& ruta) {
             clubimport::OpcionesConcurso o;
             o.letra = true;
             o.tipoClub = u"Colombodromo"_s;
             o.confano = u"2024"_s;
             o.version = kVersion;
             const clubimport::ResultadoConcurso r =
                 clubimport::ImportarConcurso::run(pal(), ruta, o);
             // A race file is stored whole or not at all.
             return r.aviso.isEmpty() ? fila(u"select socio from coldeta where anilla = '22-735'"_s)
                                      : kRehusado;
         },
         u"A80"_s, kRehusado},
    };
    for (const Compuesto& k : compuestos) {
        SCOPED_TRACE(k.que);
        // Every line under test is one an editor shortens.
        ASSERT_NE(sinBlancosFinales(k.linea), k.linea);
        for (const auto& [como, linea, esperado] :
             {std::tuple{"whole", k.linea, k.entero},
              {"trimmed", sinBlancosFinales(k.linea), k.entero},
              {"empty", QString(), k.vacio}}) {
            SCOPED_TRACE(como);
            for (const char* t : {"socios", "paloma", "concurso", "coldeta"})
                pal().execute(u"delete from %1"_s.arg(QString::fromLatin1(t)));
            const QString ruta = datos() + k.nombre;
            text::TextFileWriter w(ruta);
            for (const QString& l : k.fichero(linea))
                w.writeLine(l);
            w.close();
            EXPECT_EQ(k.valor(ruta).toStdString(), esperado.toStdString());
        }
    }
}

} // namespace
