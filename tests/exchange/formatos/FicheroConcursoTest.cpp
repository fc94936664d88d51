#include "exchange/formatos/FicheroConcurso.h"

#include "app/schema/Catalogue.h"

#include "platform/text/RecordReader.h"
#include "platform/text/TextFile.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using formatos::JuegoColumnas;

namespace {

const formatos::FicheroConcurso& juego(JuegoColumnas j) {
    return formatos::ficheroConcurso(j);
}

QStringList fixture(const char16_t* nombre) {
    return text::readLines(testenv::fixture(u"exchange/"_s + QString::fromUtf16(nombre)));
}

text::Record leer(const text::RecordLayout& l, const QString& linea) {
    return text::RecordReader(l).read(linea, 2);
}

TEST(FicheroConcurso, CaptionLinesAreTheSectionsCaptionsUnfilled) {
    const struct {
        JuegoColumnas juego;
        int c, p, d, t;
    } casos[] = {
        {JuegoColumnas::Actual, 147, 29, 252, 75},
        {JuegoColumnas::CodigoCorto, 139, 28, 211, 0},
        {JuegoColumnas::FilaAntigua, 147, 29, 248, 75},
        {JuegoColumnas::AnillaDiez, 147, 29, 246, 75},
    };
    for (const auto& c : casos) {
        const auto& f = juego(c.juego);
        EXPECT_EQ(f.concursos.captionLine().size(), c.c);
        EXPECT_EQ(f.palclub.captionLine().size(), c.p);
        EXPECT_EQ(f.datos.captionLine().size(), c.d);
        EXPECT_EQ(f.cestas.captionLine().size(), c.t);
    }
    // The hand-made files carry the same caption lines.
    const QStringList actual = fixture(u"actual.Tir");
    const auto& a = juego(JuegoColumnas::Actual);
    EXPECT_EQ(a.concursos.captionLine(), actual[0]);
    EXPECT_EQ(a.palclub.captionLine(), actual[2]);
    EXPECT_EQ(a.datos.captionLine(), actual[4]);
    EXPECT_EQ(a.cestas.captionLine(), actual[6]);
    const QStringList corto = fixture(u"corto.Tir");
    const auto& c = juego(JuegoColumnas::CodigoCorto);
    EXPECT_EQ(c.concursos.captionLine(), corto[0]);
    EXPECT_EQ(c.palclub.captionLine(), corto[2]);
    EXPECT_EQ(c.datos.captionLine(), corto[4]);
    EXPECT_EQ(juego(JuegoColumnas::AnillaDiez).datos.captionLine().mid(18, 14),
              u"ClubAnilla----"_s);
}

TEST(FicheroConcurso, TheColumnSetIsToldFromTheCaptionLines) {
    EXPECT_EQ(formatos::juegoColumnas(fixture(u"actual.Tir")), JuegoColumnas::Actual);
    EXPECT_EQ(formatos::juegoColumnas(fixture(u"corto.Tir")), JuegoColumnas::CodigoCorto);
    EXPECT_EQ(formatos::juegoColumnas(fixture(u"antigua.Tir")), JuegoColumnas::FilaAntigua);
    EXPECT_EQ(formatos::juegoColumnas(fixture(u"actual.Tir"), true), JuegoColumnas::AnillaDiez);
    EXPECT_EQ(formatos::juegoColumnas(fixture(u"corto.Tir"), true), JuegoColumnas::CodigoCorto);
    // The eighth character is taken whatever its case.
    QStringList minusculas = fixture(u"actual.Tir");
    minusculas[0][7] = u'o';
    EXPECT_EQ(formatos::juegoColumnas(minusculas), JuegoColumnas::Actual);
    // The short-code pigeon caption is never taken for the current one.
    QStringList mezcla = fixture(u"actual.Tir");
    mezcla[4] = juego(JuegoColumnas::CodigoCorto).datos.captionLine();
    EXPECT_EQ(formatos::juegoColumnas(mezcla), JuegoColumnas::FilaAntigua);
}

TEST(FicheroConcurso, EachSetReadsItsHandMadeFileAtItsOwnColumns) {
    const struct {
        const char16_t* fichero;
        JuegoColumnas juego;
        const char16_t *codigo, *version, *ano, *socio, *anilla, *comprobacion, *snombre, *desigc;
    } casos[] = {
        {u"actual.Tir", JuegoColumnas::Actual, u"24001", u"1.0.0", u"2024", u"A75", u"24-0012345",
         u"12345678901", u"JOSÉ GARCÍA", u"D"},
        {u"antigua.Tir", JuegoColumnas::FilaAntigua, u"24001", u"1.0.0", u"2024", u"A75",
         u"24-0012345", u"1234567", u"JOSÉ GARCÍA", u"D"},
        {u"corto.Tir", JuegoColumnas::CodigoCorto, u"13001", u"0.9.9", u"2013", u"a75",
         u"13-0012345", u"1234567", u"JOSÉ GARCÍA", u""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QString::fromUtf16(c.fichero).toStdString());
        const QStringList lineas = fixture(c.fichero);
        const auto& f = juego(formatos::juegoColumnas(lineas));
        const text::Record carrera = leer(f.concursos, lineas[1]);
        EXPECT_EQ(carrera.text(u"cocodigo"_s), QString::fromUtf16(c.codigo));
        EXPECT_EQ(carrera.text(u"version"_s), QString::fromUtf16(c.version));
        EXPECT_EQ(carrera.text(u"ano"_s), QString::fromUtf16(c.ano));
        EXPECT_EQ(carrera.number(u"coordenada"_s), 4398761.25);
        EXPECT_EQ(carrera.date(u"cofecha"_s), QDate(QString::fromUtf16(c.ano).toInt(), 6, 6));
        const text::Record club = leer(f.palclub, lineas[3]);
        EXPECT_EQ(club.text(u"pcclub"_s), u"0101"_s);
        EXPECT_EQ(club.integer(u"pcpaloma"_s), 250);
        EXPECT_EQ(club.text(u"pcrema"_s), u"01:00"_s);
        const text::Record paloma = leer(f.datos, lineas[5]);
        EXPECT_EQ(paloma.text(u"marca"_s), u" D"_s);
        EXPECT_EQ(paloma.text(u"socio"_s), QString::fromUtf16(c.socio));
        EXPECT_EQ(paloma.text(u"anilla"_s), QString::fromUtf16(c.anilla));
        EXPECT_EQ(paloma.text(u"comprobacion"_s), QString::fromUtf16(c.comprobacion));
        EXPECT_EQ(paloma.text(u"dia"_s), u"1"_s);
        EXPECT_EQ(paloma.number(u"desviacion1"_s), 0.5);
        EXPECT_EQ(paloma.number(u"distancia"_s), 412345);
        EXPECT_EQ(paloma.number(u"tireal"_s), 380.25);
        EXPECT_EQ(paloma.number(u"velocidad"_s), 1084.5678);
        EXPECT_EQ(paloma.text(u"snombre"_s), QString::fromUtf16(c.snombre));
        EXPECT_EQ(paloma.text(u"lectura"_s), u"L"_s);
        if (f.datos.indexOf(u"desigc"_s) >= 0) {
            EXPECT_EQ(paloma.text(u"desigc"_s), QString::fromUtf16(c.desigc));
        }
        if (f.cestas.size() > 0) {
            const text::Record cesta = leer(f.cestas, lineas[7]);
            EXPECT_EQ(cesta.text(u"ncesta"_s), u"7"_s);
            EXPECT_EQ(cesta.text(u"p4"_s), u"P-4"_s);
        }
    }
}

// One race with a pigeon and a basket in the current set.
struct Carrera {
    text::Record concurso, club, paloma, cesta;
};

Carrera carreraActual() {
    const auto& f = juego(JuegoColumnas::Actual);
    Carrera c{text::Record(f.concursos), text::Record(f.palclub), text::Record(f.datos),
              text::Record(f.cestas)};
    c.concurso.set(u"cocodigo"_s, u"24001"_s);
    c.concurso.set(u"conombre"_s, u"GRAN PREMIO PEÑAFIEL"_s);
    c.concurso.set(u"coenceste"_s, u"05/06/2024"_s);
    c.concurso.set(u"cofecha"_s, QDate(2024, 6, 5));
    c.concurso.set(u"coordenada"_s, 4398761.25);
    c.concurso.set(u"codias"_s, 1.0);
    c.concurso.set(u"cosuelta"_s, u"07:15"_s);
    c.concurso.set(u"cociento"_s, 20);
    c.concurso.set(u"version"_s, u"1.0.0"_s);
    c.concurso.set(u"ano"_s, u"2024"_s);
    c.concurso.set(u"nsector"_s, u"2"_s);
    c.concurso.set(u"comunidad"_s, u"Kor"_s);
    c.club.set(u"pcccodigo"_s, u"24001"_s);
    c.club.set(u"pcclub"_s, u"0101"_s);
    c.club.set(u"pcpaloma"_s, 250);
    c.paloma.set(u"codigo"_s, u"24001"_s);
    c.paloma.set(u"socio"_s, u"A75"_s);
    c.paloma.set(u"anilla"_s, u"24-0012345"_s);
    c.paloma.set(u"comprobacion"_s, u"12345678901"_s);
    c.paloma.set(u"distancia"_s, 412345.9);
    c.paloma.set(u"tireal"_s, 380.254);
    c.paloma.set(u"velocidad"_s, 1084.5678);
    c.paloma.set(u"snombre"_s, u"JOSÉ GARCÍA"_s);
    c.paloma.set(u"cesta"_s, u"12"_s);
    c.paloma.set(u"desigc"_s, u"D"_s);
    c.paloma.set(u"carrera"_s, u"V"_s);
    c.cesta.set(u"codigo"_s, u"24001"_s);
    c.cesta.set(u"ncesta"_s, u"7"_s);
    c.cesta.set(u"p1"_s, u"P-1"_s);
    return c;
}

TEST(FicheroConcurso, TheCurrentSetIsWrittenAtItsColumnsAndReadBack) {
    const auto& f = juego(JuegoColumnas::Actual);
    const Carrera c = carreraActual();
    const text::WriteOptions opciones{text::RecordStyle::Fixed, true, {u',', u'/'}};
    QTemporaryDir dir;
    const QString ruta = dir.filePath(u"AConc24001 0101.Tir"_s);
    text::TextFileWriter fichero(ruta);
    const std::pair<const text::RecordLayout*, const text::Record*> secciones[] = {
        {&f.concursos, &c.concurso},
        {&f.palclub, &c.club},
        {&f.datos, &c.paloma},
        {&f.cestas, &c.cesta}};
    for (const auto& [layout, record] : secciones) {
        const text::RecordWriter w(*layout, opciones);
        fichero.writeLine(w.captionLine());
        fichero.writeLine(w.line(*record));
    }
    fichero.writeLine(formatos::lineaFin(f, QDate(2024, 6, 7), opciones.regional));
    fichero.close();

    const QStringList l = text::readLines(ruta);
    ASSERT_EQ(l.size(), 9);
    const QList<qsizetype> largos{147, 154, 29, 30, 252, 252, 75, 82, 82};
    for (qsizetype i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].size(), largos[i]) << i;
    EXPECT_EQ(l[1].left(9), u" C24001 G"_s);
    EXPECT_EQ(l[1].mid(63, 30), u"05/06/202405/06/20244398761,25"_s);
    EXPECT_EQ(l[1].mid(105, 2), u"1 "_s);
    EXPECT_EQ(l[1].mid(124, 3), u"20 "_s);
    EXPECT_EQ(l[1].mid(130, 17), u"1.0.0 20241  2Kor"_s); // no coefficient: "1"
    EXPECT_EQ(l[3], u" P24001 0101   250            "_s);
    EXPECT_EQ(l[5].mid(34, 11), u"12345678901"_s);
    EXPECT_EQ(l[5].mid(56, 24), u"412345 380,25  1084,5678"_s);
    EXPECT_EQ(l[5].mid(125, 11), u"JOSÉ GARCÍA"_s);
    EXPECT_EQ(l[5].mid(216, 8), u"__/__/__"_s);
    EXPECT_EQ(l[5].mid(235, 3), u"12 "_s);
    EXPECT_EQ(l[5].right(2), u"DV"_s);
    EXPECT_EQ(l[7].left(18), u" T24001     7  P-1"_s);
    EXPECT_EQ(l[8], u"*07/06/2024"_s.leftJustified(82));

    EXPECT_EQ(formatos::juegoColumnas(l), JuegoColumnas::Actual);
    const text::Record concurso = leer(f.concursos, l[1]);
    EXPECT_EQ(concurso.text(u"conombre"_s), u"GRAN PREMIO PEÑAFIEL"_s);
    EXPECT_EQ(concurso.number(u"coordenada"_s), 4398761.25);
    EXPECT_EQ(concurso.date(u"coenceste"_s), QDate(2024, 6, 5));
    EXPECT_EQ(concurso.number(u"coef"_s), 1.0);
    EXPECT_EQ(concurso.text(u"nsector"_s), u"2"_s);
    EXPECT_EQ(leer(f.palclub, l[3]).integer(u"pcpaloma"_s), 250);
    const text::Record paloma = leer(f.datos, l[5]);
    EXPECT_EQ(paloma.number(u"distancia"_s), 412345.0);
    EXPECT_EQ(paloma.number(u"tireal"_s), 380.25);
    for (const auto* campo :
         {u"socio", u"anilla", u"comprobacion", u"snombre", u"cesta", u"desigc"})
        EXPECT_EQ(paloma.text(QString::fromUtf16(campo)), c.paloma.text(QString::fromUtf16(campo)));
    EXPECT_EQ(leer(f.cestas, l[7]).text(u"p1"_s), u"P-1"_s);

    QFile bytes(ruta);
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes.readAll().mid(136, 4), QByteArray("A\xf1oc"));
}

TEST(FicheroConcurso, NumbersAndDatesTakeTheRegionalMarks) {
    const auto& f = juego(JuegoColumnas::Actual);
    const Carrera c = carreraActual();
    const struct {
        QChar decimal, fecha;
        const char16_t *encestado, *suelta, *ordenada, *fin;
    } casos[] = {
        {u',', u'/', u"05/06/2024", u"05/06/2024", u"4398761,25", u"*07/06/2024"},
        {u'.', u'/', u"05/06/2024", u"05/06/2024", u"4398761.25", u"*07/06/2024"},
        {u',', u'.', u"05/06/2024", u"05.06.2024", u"4398761,25", u"*07.06.2024"},
        {u'.', u'-', u"05-06-2024", u"05-06-2024", u"4398761.25", u"*07-06-2024"},
    };
    for (const auto& k : casos) {
        const text::Regional regional{k.decimal, k.fecha};
        const QString linea =
            text::RecordWriter(f.concursos, {text::RecordStyle::Fixed, true, regional})
                .line(c.concurso);
        EXPECT_EQ(linea.mid(63, 10), QString::fromUtf16(k.encestado));
        EXPECT_EQ(linea.mid(73, 10), QString::fromUtf16(k.suelta));
        EXPECT_EQ(linea.mid(83, 10), QString::fromUtf16(k.ordenada));
        EXPECT_EQ(formatos::lineaFin(f, QDate(2024, 6, 7), regional).trimmed(),
                  QString::fromUtf16(k.fin));
        // Whatever the marks, the line reads back to the same values.
        const text::Record r = leer(f.concursos, linea);
        EXPECT_EQ(r.number(u"coordenada"_s), 4398761.25);
        EXPECT_EQ(r.date(u"cofecha"_s), QDate(2024, 6, 5));
    }
    text::Record sinFecha = c.concurso;
    sinFecha.set(u"coenceste"_s, u"__/__/____"_s);
    sinFecha.set(u"coef"_s, 1.25);
    const QString linea = text::RecordWriter(f.concursos).line(sinFecha);
    EXPECT_EQ(linea.mid(63, 10), u"__/__/____"_s);
    EXPECT_EQ(linea.mid(140, 3), u"1.2"_s);
}

TEST(FicheroConcurso, TheShortCodeSetKeepsItsOwnWidths) {
    const auto& f = juego(JuegoColumnas::CodigoCorto);
    text::Record concurso(f.concursos);
    concurso.set(u"cocodigo"_s, u"1300123"_s);
    concurso.set(u"version"_s, u"1.0.0"_s);
    concurso.set(u"ano"_s, u"2013"_s);
    text::Record club(f.palclub);
    club.set(u"pcclub"_s, u"01  "_s);
    text::Record paloma(f.datos);
    paloma.set(u"comprobacion"_s, u"12345678901"_s);
    paloma.set(u"lectura"_s, u"L"_s);
    const QString c = text::RecordWriter(f.concursos).line(concurso);
    const QString p = text::RecordWriter(f.palclub).line(club);
    const QString d = text::RecordWriter(f.datos).line(paloma);
    EXPECT_EQ(c.size(), 151);
    EXPECT_EQ(c.left(8), u" C13001 "_s);
    EXPECT_EQ(c.mid(129, 10), u"1.0.0 2013"_s);
    EXPECT_EQ(p.size(), 28);
    EXPECT_EQ(d.size(), 218);
    EXPECT_EQ(d.mid(28, 9), u"12345678 "_s);
    EXPECT_EQ(d.mid(197, 11), u"__/__/__  L"_s);
    EXPECT_EQ(formatos::lineaFin(f, QDate(2013, 6, 7), {}).size(), 218);
    EXPECT_EQ(f.cestas.size(), 0);
}

TEST(FicheroConcurso, TheOlderPigeonRowsStandLeftOfTheCurrentOnes) {
    const QStringList actual = fixture(u"actual.Tir");
    const text::Record a = leer(juego(JuegoColumnas::Actual).datos, actual[5]);
    const auto& antigua = juego(JuegoColumnas::FilaAntigua).datos;
    const auto& diez = juego(JuegoColumnas::AnillaDiez).datos;
    const struct {
        const char16_t* campo;
        int actual, antigua, diez;
    } casos[] = {
        {u"anilla", 23, 23, 23},     {u"comprobacion", 35, 35, 33}, {u"dia", 46, 43, 41},
        {u"snombre", 126, 123, 121}, {u"licnac", 176, 173, 171},    {u"cesta", 236, 233, 231},
        {u"desigc", 251, 248, 246},
    };
    const auto& actualDatos = juego(JuegoColumnas::Actual).datos;
    for (const auto& c : casos) {
        const QString campo = QString::fromUtf16(c.campo);
        EXPECT_EQ(actualDatos.start(actualDatos.indexOf(campo)), c.actual)
            << QString::fromUtf16(c.campo).toStdString();
        EXPECT_EQ(antigua.start(antigua.indexOf(campo)), c.antigua)
            << QString::fromUtf16(c.campo).toStdString();
        EXPECT_EQ(diez.start(diez.indexOf(campo)), c.diez)
            << QString::fromUtf16(c.campo).toStdString();
    }
    EXPECT_EQ(antigua.indexOf(u"carrera"_s), -1);
    EXPECT_EQ(a.text(u"carrera"_s), u"V"_s);
    // A ten-character-ring row of a season up to 2013 ends with its reading flag.
    text::Record r(diez);
    r.set(u"anilla"_s, u"24-0012345"_s);
    r.set(u"lectura"_s, u"L"_s);
    const QString corta = text::RecordWriter(diez).line(r).left(222);
    const text::Record leida = leer(diez, corta);
    EXPECT_EQ(leida.text(u"anilla"_s), u"24-0012345"_s);
    EXPECT_EQ(leida.text(u"lectura"_s), u"L"_s);
    EXPECT_EQ(leida.text(u"grupon"_s), u""_s);
}

TEST(FicheroConcurso, AValueLongerThanItsColumnRefusesTheLineNamingFileLineAndField) {
    QStringList l = fixture(u"actual.Tir");
    l[5].replace(235, 3, u"123"_s);
    try {
        text::RecordReader(juego(JuegoColumnas::Actual).datos).read(l[5], 6);
        FAIL() << "a three-character basket was taken for a two-character column";
    } catch (const text::RecordError& e) {
        EXPECT_EQ(e.message(u"AConc24001 0101.Tir"_s),
                  u"Fichero AConc24001 0101.Tir, línea 6, campo cesta: \"123\" no cabe en su "
                  u"columna de 2 caracteres"_s);
    }
}

TEST(FicheroConcurso, AWholeNumberTooWideForItsSlotIsRefusedNotCut) {
    const auto& f = juego(JuegoColumnas::Actual);
    text::Record c = carreraActual().concurso;
    c.set(u"cociento"_s, 1000);
    try {
        text::RecordWriter(f.concursos).line(c);
        FAIL() << "1000 was cut into a three-character slot";
    } catch (const text::RecordError& e) {
        EXPECT_EQ(e.fieldName(), u"cociento"_s);
    }
    text::Record p = carreraActual().paloma;
    p.set(u"distancia"_s, 12345678.0);
    EXPECT_THROW(text::RecordWriter(f.datos).line(p), text::RecordError);
}

} // namespace

namespace {

using text::FieldKind;

// The start column of every field of every section, as the column sets lay
// them out (0: the set has no such field).
struct Columna {
    const char16_t* campo;
    int actual, antigua, diez, corto;
};

void expectColumnas(const text::RecordLayout& l, const char16_t* campo, int columna,
                    const char* seccion, const char* juego) {
    SCOPED_TRACE(std::string(seccion) + " " + juego + " " +
                 QString::fromUtf16(campo).toStdString());
    const qsizetype i = l.indexOf(QString::fromUtf16(campo));
    if (columna == 0) {
        EXPECT_EQ(i, -1);
        return;
    }
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.start(i), columna);
}

TEST(FicheroConcurso, EveryFieldStartsAtItsColumnInEverySet) {
    const auto& actual = juego(JuegoColumnas::Actual);
    const auto& antigua = juego(JuegoColumnas::FilaAntigua);
    const auto& diez = juego(JuegoColumnas::AnillaDiez);
    const auto& corto = juego(JuegoColumnas::CodigoCorto);
    const Columna concursos[] = {
        {u"marca", 1, 1, 1, 1},
        {u"cocodigo", 3, 3, 3, 3},
        {u"conombre", 9, 9, 9, 8},
        {u"coprovincia", 39, 39, 39, 38},
        {u"coenceste", 64, 64, 64, 63},
        {u"cofecha", 74, 74, 74, 73},
        {u"coordenada", 84, 84, 84, 83},
        {u"coabcisa", 94, 94, 94, 93},
        {u"cohuso", 104, 104, 104, 103},
        {u"codias", 106, 106, 106, 105},
        {u"coamanecer", 108, 108, 108, 107},
        {u"coatardecer", 113, 113, 113, 112},
        {u"cosuelta", 118, 118, 118, 117},
        {u"coconcens", 123, 123, 123, 122},
        {u"cociento", 125, 125, 125, 124},
        {u"conasofe", 128, 128, 128, 127},
        {u"coadujov", 129, 129, 129, 128},
        {u"mcampto", 130, 130, 130, 129},
        {u"version", 131, 131, 131, 130},
        {u"ano", 137, 137, 137, 136},
        {u"coef", 141, 141, 141, 0},
        {u"nsector", 144, 144, 144, 0},
        {u"comunidad", 145, 145, 145, 0},
    };
    const Columna palclub[] = {
        {u"marca", 1, 1, 1, 1},        {u"pcccodigo", 3, 3, 3, 3},    {u"pcclub", 9, 9, 9, 8},
        {u"pcnsocio", 13, 13, 13, 12}, {u"pcpaloma", 16, 16, 16, 15}, {u"pctice", 20, 20, 20, 19},
        {u"pcrema", 25, 25, 25, 24},
    };
    const Columna datos[] = {
        {u"marca", 1, 1, 1, 1},
        {u"codigo", 3, 3, 3, 3},
        {u"socio", 9, 9, 9, 8},
        {u"club", 19, 19, 19, 13},
        {u"anilla", 23, 23, 23, 17},
        {u"comprobacion", 35, 35, 33, 29},
        {u"dia", 46, 43, 41, 37},
        {u"nreloj", 48, 45, 43, 39},
        {u"desviacion1", 49, 46, 44, 40},
        {u"desviacion2", 53, 50, 48, 44},
        {u"distancia", 57, 54, 52, 48},
        {u"tireal", 64, 61, 59, 55},
        {u"velocidad", 72, 69, 67, 63},
        {u"palenv", 81, 78, 76, 72},
        {u"palreg", 84, 81, 79, 75},
        {u"macom", 87, 84, 82, 78},
        {u"Norva", 88, 85, 83, 79},
        {u"nasofe", 89, 86, 84, 80},
        {u"adujov", 90, 87, 85, 81},
        {u"pais", 91, 88, 86, 82},
        {u"sordenada", 94, 91, 89, 85},
        {u"sabcisa", 104, 101, 99, 95},
        {u"sHuso", 114, 111, 109, 105},
        {u"rosor", 116, 113, 111, 107},
        {u"snombre", 126, 123, 121, 117},
        {u"licreg", 166, 163, 161, 157},
        {u"licnac", 176, 173, 171, 162},
        {u"mcampto", 186, 183, 181, 167},
        {u"Reloj", 187, 184, 182, 168},
        {u"snreloj", 202, 199, 197, 183},
        {u"fllegada", 217, 214, 212, 198},
        {u"apertura", 225, 222, 220, 206},
        {u"lectura", 227, 224, 222, 208},
        {u"grupon", 228, 225, 223, 0},
        {u"grupor", 231, 228, 226, 0},
        {u"grupos", 234, 231, 229, 0},
        {u"cesta", 236, 233, 231, 0},
        {u"sdni", 239, 236, 234, 0},
        {u"letral", 249, 246, 244, 0},
        {u"zonas", 250, 247, 245, 0},
        {u"desigc", 251, 248, 246, 0},
        {u"carrera", 252, 0, 0, 0},
    };
    const Columna cestas[] = {
        {u"marca", 1, 1, 1, 0},     {u"codigo", 3, 3, 3, 0}, {u"club", 9, 9, 9, 0},
        {u"ncesta", 13, 13, 13, 0}, {u"p1", 16, 16, 16, 0},  {u"p2", 31, 31, 31, 0},
        {u"p3", 46, 46, 46, 0},     {u"p4", 61, 61, 61, 0},
    };
    const struct {
        const char* nombre;
        const Columna* columnas;
        size_t n;
        const text::RecordLayout formatos::FicheroConcurso::*seccion;
    } secciones[] = {
        {"*C", concursos, std::size(concursos), &formatos::FicheroConcurso::concursos},
        {"*P", palclub, std::size(palclub), &formatos::FicheroConcurso::palclub},
        {"*D", datos, std::size(datos), &formatos::FicheroConcurso::datos},
        {"*T", cestas, std::size(cestas), &formatos::FicheroConcurso::cestas},
    };
    for (const auto& s : secciones) {
        qsizetype enActual = 0, enAntigua = 0, enDiez = 0, enCorto = 0;
        for (size_t k = 0; k < s.n; ++k) {
            const Columna& c = s.columnas[k];
            expectColumnas(actual.*s.seccion, c.campo, c.actual, s.nombre, "actual");
            expectColumnas(antigua.*s.seccion, c.campo, c.antigua, s.nombre, "antigua");
            expectColumnas(diez.*s.seccion, c.campo, c.diez, s.nombre, "diez");
            expectColumnas(corto.*s.seccion, c.campo, c.corto, s.nombre, "corto");
            enActual += c.actual > 0;
            enAntigua += c.antigua > 0;
            enDiez += c.diez > 0;
            enCorto += c.corto > 0;
        }
        // No field of a section is missing from the table.
        EXPECT_EQ((actual.*s.seccion).size(), enActual) << s.nombre;
        EXPECT_EQ((antigua.*s.seccion).size(), enAntigua) << s.nombre;
        EXPECT_EQ((diez.*s.seccion).size(), enDiez) << s.nombre;
        EXPECT_EQ((corto.*s.seccion).size(), enCorto) << s.nombre;
    }
}

// A value that fills a field, different from its neighbours' values.
QVariant valorDe(const text::Field& f, qsizetype i) {
    const int ancho = f.columnWidth > 0 ? std::min(f.width, f.columnWidth) : f.width;
    switch (f.kind) {
    case FieldKind::Text: {
        const QString s = QString::number(i, 36).toUpper() +
                          u"ÑABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                          u"abcdefghijklmnopqrstuvwxyz"_s;
        return s.left(ancho);
    }
    case FieldKind::Integer:
        return qlonglong(ancho > 1 ? std::pow(10, ancho - 1) : 0) + i % 10;
    case FieldKind::Decimal:
        if (f.decimals == 2)
            return 1234.25 + i % 10;
        return ancho >= 3 ? 1.5 + i % 5 : double(i % 10);
    case FieldKind::WholeMetres:
        return double(std::pow(10, ancho - 1) + i % 10);
    case FieldKind::Date:
        return QDate(2024, 6, 1 + int(i % 28));
    }
    return QVariant();
}

TEST(FicheroConcurso, EverySectionOfEverySetReadsBackWhatWasWritten) {
    const struct {
        JuegoColumnas juego;
        int c, p, d, t, fin;
    } casos[] = {
        {JuegoColumnas::Actual, 154, 30, 252, 82, 82},
        {JuegoColumnas::CodigoCorto, 151, 28, 218, 0, 218},
        {JuegoColumnas::FilaAntigua, 154, 30, 248, 82, 82},
        {JuegoColumnas::AnillaDiez, 154, 30, 246, 82, 82},
    };
    const text::Regional marcas[] = {{u',', u'/'}, {u'.', u'-'}, {u',', u'.'}};
    for (const auto& caso : casos) {
        const auto& f = juego(caso.juego);
        for (const text::Regional& regional : marcas) {
            SCOPED_TRACE(int(caso.juego) * 100 + regional.decimal.unicode());
            const text::WriteOptions opciones{text::RecordStyle::Fixed, true, regional};
            QStringList fichero;
            const std::pair<const text::RecordLayout*, int> secciones[] = {{&f.concursos, caso.c},
                                                                           {&f.palclub, caso.p},
                                                                           {&f.datos, caso.d},
                                                                           {&f.cestas, caso.t}};
            for (const auto& [layout, largo] : secciones) {
                if (layout->size() == 0)
                    continue;
                text::Record r(*layout);
                for (qsizetype i = 0; i < layout->size(); ++i)
                    if (layout->field(i).name != u"marca"_s &&
                        layout->field(i).name != u"fllegada"_s)
                        r.set(i, valorDe(layout->field(i), i));
                const text::RecordWriter w(*layout, opciones);
                fichero << w.captionLine() << w.line(r);
                EXPECT_EQ(fichero.last().size(), largo);
                const text::Record leido = leer(*layout, fichero.last());
                for (qsizetype i = 0; i < layout->size(); ++i) {
                    const text::Field& campo = layout->field(i);
                    SCOPED_TRACE(campo.name.toStdString());
                    if (campo.name == u"marca"_s || campo.name == u"fllegada"_s)
                        EXPECT_EQ(leido.value(i), campo.defaultValue);
                    else if (campo.kind == FieldKind::Text)
                        EXPECT_EQ(leido.value(i).toString(), r.value(i).toString());
                    else if (campo.kind == FieldKind::Date)
                        EXPECT_EQ(leido.value(i).toDate(), r.value(i).toDate());
                    else
                        EXPECT_DOUBLE_EQ(leido.value(i).toDouble(), r.value(i).toDouble());
                }
            }
            fichero << formatos::lineaFin(f, QDate(2024, 6, 7), regional);
            EXPECT_EQ(fichero.last().size(), caso.fin);
            // A file written in a set is told as that set (the ten-character
            // ring only when the reader asks for it).
            EXPECT_EQ(formatos::juegoColumnas(fichero), caso.juego == JuegoColumnas::AnillaDiez
                                                            ? JuegoColumnas::FilaAntigua
                                                            : caso.juego);
            EXPECT_EQ(formatos::juegoColumnas(fichero, true),
                      caso.juego == JuegoColumnas::CodigoCorto ? JuegoColumnas::CodigoCorto
                                                               : JuegoColumnas::AnillaDiez);
        }
    }
}

TEST(FicheroConcurso, ARaceAnImportAddsTakesItsCoefficientAndSectorFromTheLine) {
    const auto& f = juego(JuegoColumnas::Actual);
    const QString linea = fixture(u"actual.Tir")[1];
    const struct {
        const char16_t* columnas; // 141 to 144
        double coef;
        const char16_t* sector;
    } casos[] = {
        {u"    ", 1.0, u"1"}, {u"1.23", 1.2, u"3"}, {u"0,7 ", 0.7, u"1"},
        {u"0  2", 0.0, u"2"}, {u"2   ", 2.0, u"1"},
    };
    for (const auto& c : casos) {
        const text::Record r =
            leer(f.concursos, QString(linea).replace(140, 4, QString::fromUtf16(c.columnas)));
        EXPECT_DOUBLE_EQ(formatos::coeficienteConcurso(r), c.coef)
            << QString::fromUtf16(c.columnas).toStdString();
        EXPECT_EQ(formatos::sectorConcurso(r), QString::fromUtf16(c.sector))
            << QString::fromUtf16(c.columnas).toStdString();
    }
    // The short-code race line has neither.
    const text::Record corta =
        leer(juego(JuegoColumnas::CodigoCorto).concursos, fixture(u"corto.Tir")[1]);
    EXPECT_DOUBLE_EQ(formatos::coeficienteConcurso(corta), 1.0);
    EXPECT_EQ(formatos::sectorConcurso(corta), u"1"_s);
}

// No value of a race file is stored in a column too narrow for it: a text
// field wider than its season column carries that column's width, so that a
// longer value refuses the file instead of being cut or widening the column.
TEST(FicheroConcurso, NoTextFieldReadsWiderThanTheSeasonColumnItGoesInto) {
    schema::Catalogue pal;
    QString error;
    ASSERT_TRUE(schema::loadCatalogue(
        schema::catalogueFolder(testenv::sourceDir()) + u"/Pal.json"_s, pal, error))
        << error.toStdString();
    const struct {
        const char* tabla;
        const text::RecordLayout formatos::FicheroConcurso::*seccion;
    } secciones[] = {
        {"concurso", &formatos::FicheroConcurso::concursos},
        {"palclub", &formatos::FicheroConcurso::palclub},
        {"coldeta", &formatos::FicheroConcurso::datos},
        {"cesta", &formatos::FicheroConcurso::cestas},
    };
    for (const JuegoColumnas j : {JuegoColumnas::Actual, JuegoColumnas::CodigoCorto,
                                  JuegoColumnas::FilaAntigua, JuegoColumnas::AnillaDiez}) {
        for (const auto& s : secciones) {
            const schema::Table* tabla = pal.table(QString::fromLatin1(s.tabla));
            ASSERT_NE(tabla, nullptr) << s.tabla;
            for (const text::Field& f : (juego(j).*s.seccion).fields()) {
                // The member's clock make and number stand in a pigeon row
                // only to be shown; no import stores them from it.
                if (f.name == u"Reloj"_s || f.name == u"snreloj"_s)
                    continue;
                const schema::Column* columna = tabla->column(f.name);
                if (f.kind != FieldKind::Text || !columna || columna->size == 0)
                    continue;
                const int leido = f.columnWidth > 0 ? std::min(f.width, f.columnWidth) : f.width;
                EXPECT_LE(leido, columna->size)
                    << s.tabla << "." << f.name.toStdString() << " in set " << int(j);
            }
        }
    }
}

} // namespace
