// Race files as they come from outside, sound and damaged, through every
// import and preview that reads them: the club side, the federation side
// and the batch. A sound file stores what it holds, whatever its encoding; a
// damaged one stores nothing and each reader says so once, naming the file
// and the line. A file an editor saved without its trailing blanks is sound.

#include "exchange/clubimport/ImportarClub.h"
#include "exchange/clubimport/ImportarConcurso.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/fedimport/ImportarConcurso.h"
#include "exchange/fedimport/ImportarEnceste.h"
#include "exchange/fedimport/VistaConcurso.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/utilities/CodigoFichero.h"
#include "platform/db/Reader.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedimport/FicheroCarreraPrueba.h"
#include "tests/support/Temporada.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ficherosprueba;

namespace {

// A sound race file of the current layout: line 1 "*C", 2 the race, 3 "*P",
// 4 a club, 5 "*D", 6 a pigeon row, 7 "*T", 8 a basket, 9 the end line.
FicheroCarrera sano(const QString& nombre = u"GRAN PREMIO"_s) {
    FicheroCarrera f;
    f.concursos = {lineaC({.nombre = nombre})};
    f.palclub = {lineaP(u"0034"_s, u" 12"_s, u"  80"_s)};
    f.filas = {lineaD({})};
    f.cestas = {lineaT(u"A12"_s, u"0034"_s, u"1"_s, u"S1"_s)};
    return f;
}

QByteArray cp1252(const QStringList& lineas) {
    QStringEncoder e(QStringEncoder::Latin1);
    return QByteArray(e(lineas.join(u"\r\n"_s) + u"\r\n"_s));
}

QByteArray binario() {
    QByteArray b("*C");
    b.append('\0');
    b.append("\x01\x02\xff garbage\r\n");
    return b;
}

struct Caso {
    const char* que;
    QByteArray bytes;
    // The tail of every reader's refusal; empty: a sound file.
    QString rechazo;
    bool nuevas = true; // the pigeon rows' layout the window was told
    QString nombre = u"GRAN PREMIO"_s;
};

QList<Caso> casos() {
    const QStringList l = lineasFichero(sano());
    const auto con = [&](qsizetype i, const QString& linea) {
        QStringList r = l;
        r.insert(i, linea);
        return cp1252(r);
    };
    // An editor that drops every line's trailing blanks leaves the file whole.
    QStringList recortada = l;
    for (QString& x : recortada) {
        while (x.endsWith(u' '))
            x.chop(1);
    }
    QByteArray cortadaAlFinal = cp1252(l);
    cortadaAlFinal.chop(5); // "2024" of the end line's date, and its CR LF
    QStringList sinFin = l;
    sinFin.removeLast();
    const QString acentos = u"CA\u00d1ADA \u00c1VILA"_s;
    const QString utf8 = lineasFichero(sano(acentos)).join(u"\r\n"_s) + u"\r\n"_s;
    QByteArray utf16("\xff\xfe", 2);
    for (const QChar c : utf8) {
        utf16.append(char(c.unicode() & 0xff));
        utf16.append(char(c.unicode() >> 8));
    }
    FicheroCarrera antigua = sano();
    antigua.filas = {lineaD({}, false)};
    antigua.nuevas = false;
    antigua.conCestas = false;
    return {
        {"sound", cp1252(l), {}},
        {"UTF-8 with accents", utf8.toUtf8(), {}, true, acentos},
        {"UTF-16", utf16, {}, true, acentos},
        {"older layout without baskets", cp1252(lineasFichero(antigua)), {}, false},
        {"binary", binario(), u"No es un archivo de texto"_s},
        {"empty", {}, u"est\u00e1 vac\u00edo"_s},
        {"caption only", cp1252({l.first()}),
         u"el fichero termina en la l\u00ednea 1 sin la l\u00ednea final"_s},
        {"trailing blanks trimmed", cp1252(recortada), {}},
        {"cut in the last line", cortadaAlFinal,
         u"la l\u00ednea 9 est\u00e1 cortada: es la \u00faltima y no termina en un fin de "
         u"l\u00ednea"_s},
        {"no end line", cp1252(sinFin),
         u"el fichero termina en la l\u00ednea 8 sin la l\u00ednea final"_s},
        {"blank line among the races", con(2, {}), u"la l\u00ednea 3 est\u00e1 en blanco"_s},
        {"blank line among the clubs", con(4, u"   "_s), u"la l\u00ednea 5 est\u00e1 en blanco"_s},
        {"blank line among the pigeon rows", con(6, {}), u"la l\u00ednea 7 est\u00e1 en blanco"_s},
        {"blank line among the baskets", con(8, {}), u"la l\u00ednea 9 est\u00e1 en blanco"_s},
        // Longer than any record: refused without being held whole.
        {"one line of 2 MB among the pigeon rows", con(6, u" D"_s + QString(2 << 20, u'7')),
         u"(la l\u00ednea 7 es demasiado larga)"_s},
        {"another kind's file",
         cp1252({u"Licen-----Nombre------------------------"_s, u"0000000735PEREZ"_s}),
         u"no es un fichero de concursos"_s},
    };
}

class FicherosConcursoDanados : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        pal().execute(u"insert into club (ccodigo, cnombre, ntipo) values ('0034', 'NORTE', "
                      u"'Normal')"_s);
        pal().execute(u"insert into socios (slicencia, sclub, licreg, licnac) values ('735', "
                      u"'0034', 'R735', 'N735')"_s);
    }
    db::Database& pal() { return state().dbPal; }
    qint64 cuenta(const char* tabla) {
        db::Reader r = pal().read(u"select count(*) from "_s + QString::fromLatin1(tabla));
        return r.next() ? r.value(0).toLongLong() : -1;
    }
    QString nombre(const char* tabla) {
        db::Reader r = pal().read(u"select conombre from "_s + QString::fromLatin1(tabla));
        return r.next() ? r.text(0).trimmed() : QString();
    }
    void vaciar() {
        for (const char* t : {"concurso", "palclub", "coldeta", "cesta"})
            pal().execute(u"delete from "_s + QString::fromLatin1(t));
    }
    fedimport::OpcionesConcurso federacion(const QString& ruta, bool nuevas) {
        fedimport::OpcionesConcurso o = opcionesCarrera(ruta);
        o.filasNuevas = nuevas;
        return o;
    }
};

// An import: what it says (empty when stored).
using Importar = std::function<QString(const QString& ruta, bool nuevas)>;

TEST_F(FicherosConcursoDanados, EveryImportStoresASoundFileAndNothingOfADamagedOne) {
    const std::pair<const char*, Importar> importaciones[] = {
        {"club side",
         [&](const QString& ruta, bool) {
             clubimport::OpcionesConcurso o;
             o.confano = u"2024"_s;
             o.version = u"3.1.7"_s;
             o.comunidad = u"Zir"_s;
             return clubimport::ImportarConcurso::run(pal(), ruta, o).aviso;
         }},
        {"federation one pass",
         [&](const QString& ruta, bool nuevas) {
             return fedimport::RaceFileImport::run(pal(), federacion(ruta, nuevas));
         }},
        {"federation basketing",
         [&](const QString& ruta, bool nuevas) {
             return fedimport::importarEnceste(pal(), federacion(ruta, nuevas));
         }},
        {"batch basketing",
         [&](const QString& ruta, bool) {
             fedbatch::OpcionesLote o;
             o.temporada = u"24"_s;
             o.comunidad = u"Zir"_s;
             return fedbatch::ImportarEncesteAnilla12(pal(), o, ruta).rechazo;
         }},
    };
    const QString ruta = datos() + u"AConc000804T.TIR"_s;
    for (const Caso& c : casos()) {
        for (const auto& [quien, importar] : importaciones) {
            SCOPED_TRACE(std::string(c.que) + " / " + quien);
            vaciar();
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
            f.close();
            const QString dicho = importar(ruta, c.nuevas);
            if (c.rechazo.isEmpty()) {
                EXPECT_TRUE(dicho.isEmpty()) << dicho.toStdString();
                EXPECT_EQ(cuenta("concurso"), 1);
                EXPECT_EQ(nombre("concurso"), c.nombre);
                EXPECT_EQ(cuenta("palclub"), 1);
            } else {
                EXPECT_TRUE(dicho.contains(formatos::nativo(ruta))) << dicho.toStdString();
                EXPECT_TRUE(dicho.endsWith(c.rechazo) || dicho.contains(c.rechazo + u" ("_s))
                    << dicho.toStdString();
                for (const char* t : {"concurso", "palclub", "coldeta", "cesta"})
                    EXPECT_EQ(cuenta(t), 0) << t;
            }
        }
    }
}

// A race line that reads as text either way ("Ñ…" is "х" in UTF-8), left
// in CP1252 among races an editor saved in UTF-8, is read as they are, one
// column short: the file is refused, and the refusal says which encoding the
// line was read in, so the user sees why its year or number does not read.
TEST_F(FicherosConcursoDanados, ARefusalNamesTheEncodingALineWasReadIn) {
    FicheroCarrera f = sano();
    f.concursos = {lineaC({.nombre = u"Ñ… GRAN PREMIO"_s}),
                   lineaC({.codigo = u"B12"_s, .nombre = u"ŁÓDŹ"_s}),
                   lineaC({.codigo = u"C12"_s, .nombre = u"ȘTEFAN BĂLAN"_s})};
    QByteArray bytes;
    for (const QString& x : lineasFichero(f))
        bytes += (x.contains(u'…') ? text::encodeCp1252(x) : x.toUtf8()) + "\r\n";
    const QString ruta = datos() + u"AConc000804T.TIR"_s;
    QFile fichero(ruta);
    ASSERT_TRUE(fichero.open(QIODevice::WriteOnly));
    fichero.write(bytes);
    fichero.close();
    clubimport::OpcionesConcurso o;
    o.confano = u"2024"_s;
    o.version = u"3.1.7"_s;
    o.comunidad = u"Zir"_s;
    const QString dichos[] = {clubimport::ImportarConcurso::run(pal(), ruta, o).aviso,
                              fedimport::RaceFileImport::run(pal(), federacion(ruta, true))};
    for (const QString& dicho : dichos) {
        EXPECT_TRUE(dicho.endsWith(u" (l\u00ednea le\u00edda como UTF-8)"_s))
            << dicho.toStdString();
        EXPECT_EQ(cuenta("concurso"), 0);
    }
}

TEST_F(FicherosConcursoDanados, EveryPreviewListsASoundFileAndNoRowOfADamagedOne) {
    const QString ruta = datos() + u"AConc000804T.TIR"_s;
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.que);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const clubimport::VistaConcurso club = clubimport::verConcurso(ruta, u"AConc000804T.TIR"_s);
        fedimport::OpcionesVista ov;
        ov.ruta = ruta;
        ov.codigo = u"A12"_s;
        const fedimport::VistaConcurso fed = fedimport::verFicheroConcurso(pal(), ov);
        const importacion::LecturaCabecera cabecera =
            importacion::leerCabecera(ruta, u"AConc000804T.TIR"_s, u"*C"_s);
        if (c.rechazo.isEmpty()) {
            EXPECT_TRUE(club.avisos.isEmpty()) << club.avisos.join(u'|').toStdString();
            EXPECT_EQ(club.filas.size(), 1);
            ASSERT_FALSE(fed.error) << fed.error->mensaje.toStdString();
            EXPECT_EQ(fed.filas.size(), 1);
            ASSERT_TRUE(cabecera.cabecera);
            EXPECT_EQ(cabecera.cabecera->nombre, c.nombre);
        } else {
            ASSERT_EQ(club.avisos.size(), 1);
            EXPECT_TRUE(club.avisos[0].contains(formatos::nativo(ruta)));
            EXPECT_TRUE(club.avisos[0].contains(c.rechazo)) << club.avisos[0].toStdString();
            EXPECT_TRUE(club.filas.isEmpty());
            EXPECT_FALSE(club.grabar);
            ASSERT_TRUE(fed.error);
            EXPECT_TRUE(fed.error->mensaje.contains(c.rechazo)) << fed.error->mensaje.toStdString();
            EXPECT_TRUE(fed.filas.isEmpty());
            ASSERT_TRUE(cabecera.error);
            EXPECT_TRUE(cabecera.error->mensaje.contains(c.rechazo));
            EXPECT_FALSE(cabecera.cabecera);
        }
    }
}

// The national race file (".TXT", the race file under "*F"), sound and
// damaged, through the federation's preview and its header boxes: a sound
// one lists its rows and gives its race line; a ".TXT" file under the race
// file's "*C" lists its rows and fills no box; a damaged one is named once
// and lists nothing.
TEST_F(FicherosConcursoDanados, TheNationalRaceFileIsPreviewedAndADamagedOneNamed) {
    const QString ruta = datos() + u"AConc000804T.TXT"_s;
    const auto nacional = [](QStringList l) {
        l[0].replace(0, 2, u"*F"_s);
        return l;
    };
    const QStringList l = nacional(lineasFichero(sano()));
    QStringList sinFin = l;
    sinFin.removeLast();
    QStringList blanco = l;
    blanco.insert(6, QString());
    const struct {
        const char* que;
        QByteArray bytes;
        QString rechazo; // empty: a sound file
        bool cabecera = true;
    } casos[] = {
        {"sound", cp1252(l), {}},
        {"under the race file's caption", cp1252(lineasFichero(sano())), {}, false},
        {"no end line", cp1252(sinFin),
         u"el fichero termina en la l\u00ednea 8 sin la l\u00ednea final"_s},
        {"blank line among the pigeon rows", cp1252(blanco),
         u"la l\u00ednea 7 est\u00e1 en blanco"_s},
        {"binary", binario(), u"No es un archivo de texto"_s},
        {"another kind's file", cp1252({u"*XCodigo"_s, u" C A12"_s}),
         u"no es un fichero de concursos"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        fedimport::OpcionesVista ov;
        ov.ruta = ruta;
        ov.codigo = u"A12"_s;
        const fedimport::VistaConcurso fed = fedimport::verFicheroConcurso(pal(), ov);
        const importacion::LecturaCabecera cabecera =
            importacion::leerCabecera(ruta, u"AConc000804T.TXT"_s, u"*F"_s);
        if (c.rechazo.isEmpty()) {
            ASSERT_FALSE(fed.error) << fed.error->mensaje.toStdString();
            EXPECT_EQ(fed.filas.size(), 1);
            EXPECT_EQ(fed.marca, u"Comprobacio"_s);
            EXPECT_FALSE(cabecera.error);
            ASSERT_EQ(cabecera.cabecera.has_value(), c.cabecera);
            if (c.cabecera) {
                EXPECT_EQ(cabecera.cabecera->nombre, u"GRAN PREMIO"_s);
            }
        } else {
            ASSERT_TRUE(fed.error);
            EXPECT_TRUE(fed.error->mensaje.contains(formatos::nativo(ruta)));
            EXPECT_TRUE(fed.error->mensaje.contains(c.rechazo)) << fed.error->mensaje.toStdString();
            EXPECT_TRUE(fed.filas.isEmpty());
            ASSERT_TRUE(cabecera.error);
            EXPECT_TRUE(cabecera.error->mensaje.contains(c.rechazo))
                << cabecera.error->mensaje.toStdString();
            EXPECT_FALSE(cabecera.cabecera);
        }
    }
    // A race file (".TIR") under "*F" is none.
    const QString tir = datos() + u"AConc000804T.TIR"_s;
    QFile f(tir);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(cp1252(l));
    f.close();
    fedimport::OpcionesVista ov;
    ov.ruta = tir;
    ASSERT_TRUE(fedimport::verFicheroConcurso(pal(), ov).error);
}

// The race-code rewrite reads the file as the imports do: a sound one is
// written again whole under the new code, one that reads wrong is named with
// its line and left as it was, nothing written beside it.
TEST_F(FicherosConcursoDanados, TheRaceCodeRewriteWritesASoundFileAndLeavesADamagedOneAsItIs) {
    const QString carpeta = datos() + u"codigo/"_s;
    const QString ruta = carpeta + u"AConc000804C034.Tir"_s;
    const QString nuevo = carpeta + u"Aconc15    C034.Tir"_s;
    for (const Caso& c : casos()) {
        SCOPED_TRACE(c.que);
        QDir(carpeta).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(carpeta));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const utilities::CambioFichero r = utilities::cambiarCodigoFichero(
            state().files(), ruta, u"15"_s, {}, QDate(2026, 5, 10), u'/');
        const QStringList hay = QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
        if (c.rechazo.isEmpty()) {
            EXPECT_EQ(r.error, u""_s);
            EXPECT_EQ(hay, QStringList{u"Aconc15    C034.Tir"_s});
            // The file written reads whole again, its race under the new code.
            const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(nuevo);
            ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
            ASSERT_EQ(l.concursos.size(), 1);
            const text::RecordLayout& carrera = l.fichero->concursos;
            EXPECT_EQ(formatos::campoLinea(l.concursos[0].texto, carrera, u"cocodigo"_s), u"15"_s);
            EXPECT_EQ(formatos::campoLinea(l.concursos[0].texto, carrera, u"conombre"_s), c.nombre);
            EXPECT_EQ(l.filas.size(), 1);
            EXPECT_TRUE(l.conCestas);
        } else {
            EXPECT_TRUE(r.error.contains(formatos::nativo(ruta))) << r.error.toStdString();
            EXPECT_TRUE(r.error.endsWith(c.rechazo) || r.error.contains(c.rechazo + u" ("_s))
                << r.error.toStdString();
            EXPECT_FALSE(r.error.contains(u"importado"_s)) << r.error.toStdString();
            EXPECT_TRUE(r.nuevo.isEmpty());
            EXPECT_EQ(hay, QStringList{u"AConc000804C034.Tir"_s});
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.bytes);
            f.close();
        }
    }
}

// A race file's rows are walked in the file's order before their check and
// after it: a race's file from the records its check kept, a larger one
// read from the file again.
TEST(FilasFichero, TheWalkAfterTheCheckGivesTheRowsItChecked) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const qsizetype n : {qsizetype(3), formatos::FilasFichero::kGuardadas + 1}) {
        FicheroCarrera f = sano();
        f.filas.clear();
        for (qsizetype i = 0; i < n; ++i)
            f.filas << lineaD({.anilla = u"22-%1"_s.arg(i + 1, 7, 10, QChar(u'0'))});
        const QString ruta = dir.filePath(u"AConc%1.TIR"_s.arg(n));
        text::writeLines(ruta, lineasFichero(f));
        const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta);
        ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
        qsizetype ajustes = 0;
        const formatos::FilasFichero filas(
            l, formatos::ficheroConcurso(formatos::JuegoColumnas::Actual).datos,
            [&ajustes](text::Record&) { ++ajustes; });
        const auto anillas = [&filas] {
            QStringList r;
            for (const text::Record& x : filas)
                r << x.text(u"anilla"_s) + u'@' + QString::number(x.lineNumber());
            return r;
        };
        const QStringList antes = anillas();
        ASSERT_EQ(antes.size(), n);
        EXPECT_EQ(antes.first(), u"22-0000001@6"_s);
        EXPECT_EQ(antes.last(), u"22-%1@%2"_s.arg(n, 7, 10, QChar(u'0')).arg(n + 5));
        filas.comprobar();
        EXPECT_EQ(anillas(), antes) << n;
        const bool guardadas = n <= formatos::FilasFichero::kGuardadas;
        EXPECT_EQ(ajustes, guardadas ? 2 * n : 3 * n) << n;
    }
}

} // namespace
