// What each census format gives a field that a line does not reach (a line
// an editor trimmed, or an older writer's shorter one), read through every
// reader of that format: the imports of both installations, the batch and
// the previews. Each table's lines end before each ruled field, just at it,
// hold blanks in it or a value.

#include "exchange/clubimport/ImportarCenso.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/fedimport/ImportarClubes.h"
#include "exchange/fedimport/ImportarSocios.h"
#include "exchange/fedimport/ListadoPalomas.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "exchange/importacion/ImportarTablaUnica.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "tests/exchange/fedbatch/LotePrueba.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/support/Temporada.h"

#include <QDate>

using namespace Qt::StringLiterals;
using ficherosprueba::enColumnas;

namespace {

const QString kVersion = u"3.1.7"_s;

class FinDeLinea : public testenv::ProgramTest {
protected:
    void SetUp() override { abrirTemporada(state(), datos()); }
    db::Database& pal() { return state().dbPal; }
    // The file `nombre` of the caption line and `lineas`.
    QString fichero(const QString& nombre, const QString& cabecera, const QStringList& lineas) {
        ficherosprueba::escribir(datos() + nombre, QStringList{cabecera} + lineas);
        return datos() + nombre;
    }
    // The text of `campo` of the first row `where` finds: "(nulo)" for no
    // value, "(ninguno)" for no row.
    QString valor(const QString& tabla, const QString& campo, const QString& where) {
        db::Reader r = pal().read(u"select %1 from %2 where %3"_s.arg(campo, tabla, where));
        if (!r.next())
            return u"(ninguno)"_s;
        return r.value(0).isNull() ? u"(nulo)"_s : r.value(0).toString();
    }
    clubimport::OpcionesCenso club(const QString& nombre) {
        return {.nombre = nombre, .confano = 2026, .version = kVersion};
    }
};

using Columnas = std::initializer_list<std::pair<int, QString>>;

// A line of `largo` characters: the given columns over blanks.
QString linea(Columnas campos, int largo) {
    return enColumnas(campos, largo);
}

// A record of `ancho` characters, the columns `fijas` and then `mas` over
// blanks, cut to `largo`.
QString registro(int ancho, Columnas fijas, Columnas mas, int largo) {
    QString l = enColumnas(fijas, ancho);
    for (const auto& [c, t] : mas)
        l.replace(c - 1, t.size(), t);
    return l.left(largo);
}

// ---- The member census file: the federation's import gives the birth
// date the empty date's mask (column 340) where the line ends before it, its
// zone update a group code 0 (412 to 431); the federation reads the groups as
// numbers (blanks are 0 too). The club reads the columns a line lacks as the
// blanks an editor took from it: its stored birth date and groups are the
// whole line's.

TEST_F(FinDeLinea, TheMemberCensusFile) {
    // Licence 80 and the stamp, then what each case holds.
    const auto socio = [](Columnas mas, int largo) {
        return registro(475, {{1, u"80"_s}, {41, u"0034"_s}, {334, kVersion}}, mas, largo);
    };
    const QString fecha = u"02/03/1960"_s;
    const QString blanca(10, u' ');
    const struct {
        const char* que;
        QString linea;
        // The birth date the federation stores, then the club's.
        QString fnac, fnacClub;
        // The federation's groups, then the club's.
        QStringList grupos, gruposClub;
    } casos[] = {
        {"ends before the birth date",
         socio({}, 339),
         u"__/__/____"_s,
         blanca,
         {u"0"_s, u"0"_s, u"0"_s},
         {QString(), QString()}},
        {"ends at the birth date",
         socio({{340, u"0"_s}}, 340),
         u"0         "_s,
         u"0         "_s,
         {u"0"_s, u"0"_s, u"0"_s},
         {QString(), QString()}},
        {"ends before the groups",
         socio({{340, fecha}}, 411),
         fecha,
         fecha,
         {u"0"_s, u"0"_s, u"0"_s},
         {QString(), QString()}},
        {"ends at the first group",
         socio({{340, fecha}, {412, u"7"_s}}, 412),
         fecha,
         fecha,
         {u"7"_s, u"0"_s, u"0"_s},
         {u"7"_s, QString()}},
        {"ends before the last group",
         socio({{340, fecha}, {416, u"12"_s}}, 429),
         fecha,
         fecha,
         {u"0"_s, u"12"_s, u"0"_s},
         {QString(), QString()}},
        {"blanks",
         socio({}, 475),
         blanca,
         blanca,
         {u"0"_s, u"0"_s, u"0"_s},
         {QString(), QString()}},
        {"values",
         socio({{340, fecha}, {412, u" 7"_s}, {416, u"12"_s}, {430, u"3"_s}}, 475),
         fecha,
         fecha,
         {u"7"_s, u"12"_s, u"3"_s},
         {u"7"_s, u"3"_s}},
    };
    const QString cabecera = formatos::ficheroSocios().captionLine();
    fedimport::OpcionesSocios federacion;
    federacion.instalacion = core::Instalacion::Federacion;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = fichero(u"SOCIOS260034.TIR"_s, cabecera, {c.linea});
        const QString w = u"slicencia = '80'"_s;
        pal().execute(u"delete from socios"_s);
        const auto grupos = [&](const QStringList& campos) {
            QStringList v;
            for (const QString& g : campos)
                v << valor(u"socios"_s, g, w);
            return v;
        };
        const QStringList fed{u"grupon"_s, u"grupos"_s, u"gruposGF"_s};
        // The federation's member import.
        ASSERT_TRUE(fedimport::ImportarSocios::run(pal(), ruta, federacion).ok());
        EXPECT_EQ(valor(u"socios"_s, u"fnac"_s, w), c.fnac);
        EXPECT_EQ(grupos(fed), c.grupos);
        // The federation's zone update.
        pal().execute(u"update socios set grupon = '99', grupos = '99', gruposGF = '99'"_s);
        ASSERT_TRUE(fedimport::ActualizarZonas::run(pal(), ruta, federacion).ok());
        EXPECT_EQ(grupos(fed), c.grupos);
        // The club's member import.
        pal().execute(u"delete from socios"_s);
        const clubimport::ResultadoCenso r =
            clubimport::importarSocios(pal(), ruta, club(u"SOCIOS260034.TIR"_s));
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.cortas, c.linea.size() < 475 ? 1 : 0);
        EXPECT_EQ(valor(u"socios"_s, u"fnac"_s, w), c.fnacClub);
        EXPECT_EQ(grupos({u"grupon"_s, u"gruposGF"_s}), c.gruposClub);
        // The club's preview shows the birth date as the import stores it.
        const clubimport::Vista v = clubimport::verSocios(ruta, kVersion);
        ASSERT_EQ(v.filas.size(), 1);
        EXPECT_EQ(v.filas[0].columnas.value(7), c.fnacClub);
    }
}

// ---- The member census CSV: the birth date's mask when the line ends
// before it (column 334).

TEST_F(FinDeLinea, TheMemberCensusCsv) {
    const QString entera = loteprueba::lineaSocioCsv({{"slicencia", u"A60"_s},
                                                      {"nombre", u"JUAN"_s},
                                                      {"sclub", u"0034"_s},
                                                      {"fnac", QDate(1970, 1, 2)}});
    ASSERT_EQ(entera.mid(333, 10), u"02/01/1970"_s);
    QString blancos = entera;
    blancos.replace(333, 10, QString(10, u' '));
    const struct {
        const char* que;
        QString linea, fnac;
    } casos[] = {
        {"ends two before it", entera.left(332), u"__/__/____"_s},
        {"ends before it", entera.left(333), u"__/__/____"_s},
        {"ends at it", entera.left(334), u"0"_s},
        {"blanks", blancos, QString(10, u' ')},
        {"a value", entera, u"02/01/1970"_s},
    };
    fedbatch::OpcionesLote o;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta =
            fichero(u"SOCIOS26C001.csv"_s, loteprueba::cabeceraSociosCsv(), {c.linea});
        pal().execute(u"delete from socios"_s);
        // The batch stores it.
        const fedbatch::ResultadoLote r = fedbatch::ImportarSociosCsv(pal(), o, ruta);
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.grabadas, 1);
        EXPECT_EQ(valor(u"socios"_s, u"fnac"_s, u"slicencia = 'A60'"_s), c.fnac);
        // The federation's preview lists it.
        const importacion::LecturaCsv l = importacion::abrirSociosCsv(ruta, 7);
        ASSERT_FALSE(l.error);
        ASSERT_TRUE(l.filas);
        ASSERT_EQ(l.filas->rowCount(), 1);
        EXPECT_EQ(l.filas->fila(0).value(0), u"A60"_s);
    }
}

// ---- The club file: coordinates 0 when the line ends before them (column
// 387), the zone "30" when it ends before it (407). The federation and the
// batch read neither; they add the club all the same.

TEST_F(FinDeLinea, TheClubFile) {
    const struct {
        const char* que;
        QString linea, cordenada, abcisa, huso;
    } casos[] = {
        {"ends before the coordinates", linea({{1, u"0020"_s}}, 386), u"0"_s, u"0"_s, u"30"_s},
        {"ends at the coordinates", linea({{1, u"0020"_s}, {387, u"4"_s}}, 387), u"4"_s, u"0"_s,
         u"30"_s},
        {"ends before the zone", linea({{1, u"0020"_s}, {397, u"512"_s}}, 406), u"0"_s, u"512"_s,
         u"30"_s},
        {"ends at the zone", linea({{1, u"0020"_s}, {407, u"3"_s}}, 407), u"0"_s, u"0"_s, u"3"_s},
        {"blanks", linea({{1, u"0020"_s}}, 435), u"0"_s, u"0"_s, QString()},
        {"values",
         linea({{1, u"0020"_s}, {387, u"4600000"_s}, {397, u"512"_s}, {407, u"31"_s}}, 435),
         u"4600000"_s, u"512"_s, u"31"_s},
    };
    const QString cabecera = formatos::ficheroClubes().captionLine();
    const QString w = u"ccodigo = '0020'"_s;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = fichero(u"AClubT.Tir"_s, cabecera, {c.linea});
        // The club's import.
        pal().execute(u"delete from club"_s);
        const clubimport::ResultadoCenso r =
            clubimport::importarClubes(pal(), ruta, club(u"AClubT.Tir"_s));
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(r.cortas, c.linea.size() < 435 ? 1 : 0);
        EXPECT_EQ(valor(u"club"_s, u"cordenada"_s, w), c.cordenada);
        EXPECT_EQ(valor(u"club"_s, u"abcisa"_s, w), c.abcisa);
        EXPECT_EQ(valor(u"club"_s, u"huso"_s, w), c.huso);
        // The federation's import and the batch's.
        pal().execute(u"delete from club"_s);
        ASSERT_TRUE(fedimport::ImportarClubes::run(pal(), ruta, {.ano = 2026}).ok());
        EXPECT_EQ(valor(u"club"_s, u"huso"_s, w), u"(nulo)"_s);
        pal().execute(u"delete from club"_s);
        const fedbatch::ResultadoLote l = fedbatch::ImportarClubes(pal(), ruta, 2026);
        ASSERT_TRUE(l.ok()) << l.rechazo.toStdString();
        EXPECT_EQ(l.grabadas, 1);
    }
}

// ---- The pigeon census file: its previews and the batch show a regional
// licence the line leaves empty as the owner's (column 13), an empty
// national licence, second owner or DNI (134, 144, 154, 164) as a single
// blank; the club's import stores them as read.

TEST_F(FinDeLinea, ThePigeonCensusFile) {
    // Ring 26-1 of owner 4455 and the stamp, then what each case holds.
    const auto paloma = [](Columnas mas, int largo) {
        return registro(176, {{1, u"26-1"_s}, {13, u"4455"_s}, {128, kVersion}}, mas, largo);
    };
    const QString r = u"R1"_s, n = u"N1"_s, s = u"S1"_s;
    const struct {
        const char* que;
        QString linea;
        // As shown (and stored by the batch), then as the club's import stores them.
        QStringList vistos, guardados;
    } casos[] = {
        {"ends before the regional licence",
         paloma({}, 133),
         {u"4455"_s, u" "_s, u" "_s, u" "_s},
         {QString(), QString(), QString()}},
        {"ends at the regional licence",
         paloma({{134, u"7"_s}}, 134),
         {u"7"_s, u" "_s, u" "_s, u" "_s},
         {u"7"_s, QString(), QString()}},
        {"ends before the national licence",
         paloma({{134, r}}, 143),
         {r, u" "_s, u" "_s, u" "_s},
         {r, QString(), QString()}},
        {"ends at the national licence",
         paloma({{134, r}, {144, u"8"_s}}, 144),
         {r, u"8"_s, u" "_s, u" "_s},
         {r, u"8"_s, QString()}},
        {"ends before the second owner",
         paloma({{134, r}, {144, n}}, 153),
         {r, n, u" "_s, u" "_s},
         {r, n, QString()}},
        {"ends at the second owner",
         paloma({{134, r}, {144, n}, {154, u"9"_s}}, 154),
         {r, n, u"9"_s, u" "_s},
         {r, n, u"9"_s}},
        {"ends before the DNI",
         paloma({{134, r}, {144, n}, {154, s}}, 163),
         {r, n, s, u" "_s},
         {r, n, s}},
        {"ends at the DNI",
         paloma({{134, r}, {144, n}, {154, s}, {164, u"D"_s}}, 164),
         {r, n, s, u"D"_s},
         {r, n, s}},
        {"blanks",
         paloma({}, 176),
         {u"4455"_s, u" "_s, u" "_s, u" "_s},
         {QString(), QString(), QString()}},
        {"values",
         paloma({{134, r}, {144, n}, {154, s}, {164, u"D1"_s}}, 176),
         {r, n, s, u"D1"_s},
         {r, n, s}},
    };
    const QString cabecera = formatos::ficheroPalomas().captionLine();
    // The one pigeon of the season.
    const QString w = u"1 = 1"_s;
    const auto guardados = [&] {
        return QStringList{valor(u"paloma"_s, u"ifnull(plicreg, '')"_s, w),
                           valor(u"paloma"_s, u"ifnull(plicnac, '')"_s, w),
                           valor(u"paloma"_s, u"ifnull(psocio2, '')"_s, w)};
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = fichero(u"PALOMAS260034.TIR"_s, cabecera, {c.linea});
        // The club's preview.
        const clubimport::Vista v = clubimport::verPalomas(ruta, kVersion);
        ASSERT_EQ(v.filas.size(), 1);
        EXPECT_EQ(v.filas[0].columnas.mid(9), c.vistos);
        // The federation's preview, whose rows its "Grabar" stores.
        const fedimport::ListadoPalomas l =
            fedimport::verPalomasCambioClub(pal(), {.ruta = ruta, .club = {}}, false, u"2026"_s);
        ASSERT_EQ(l.filas.size(), 1);
        EXPECT_EQ((QStringList{l.filas[0].licreg, l.filas[0].licnac, l.filas[0].socio2}),
                  c.vistos.mid(0, 3));
        // The batch.
        pal().execute(u"delete from paloma"_s);
        const fedbatch::ResultadoLote b = fedbatch::ImportarPalomasTir(pal(), ruta);
        ASSERT_TRUE(b.ok()) << b.rechazo.toStdString();
        EXPECT_EQ(guardados(), c.vistos.mid(0, 3));
        // The club's import.
        pal().execute(u"delete from paloma"_s);
        const clubimport::ResultadoCenso i =
            clubimport::importarPalomas(pal(), ruta, club(u"PALOMAS260034.TIR"_s));
        ASSERT_TRUE(i.ok()) << i.rechazo.toStdString();
        EXPECT_EQ(i.cortas, c.linea.size() < 176 ? 1 : 0);
        EXPECT_EQ(guardados(), c.guardados);
    }
}

// ---- The older member file (stamp at 314): a line that ends before the
// first name (335) or the surnames (345) gives them the empty text.

TEST_F(FinDeLinea, TheOlderMemberFile) {
    const auto socio = [](Columnas mas, int largo) {
        return registro(386, {{1, u"5"_s}, {314, kVersion}}, mas, largo);
    };
    const struct {
        const char* que;
        QString linea, nombre, apellidos;
    } casos[] = {
        {"ends before the first name", socio({}, 334), QString(), QString()},
        {"ends at the first name", socio({{335, u"j"_s}}, 335), u"J"_s, QString()},
        {"ends before the surnames", socio({{335, u"juan"_s}}, 344), u"JUAN"_s, QString()},
        {"blanks", socio({}, 386), QString(), QString()},
        {"values", socio({{335, u"juan"_s}, {345, u"sola"_s}}, 386), u"JUAN"_s, u"SOLA"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        const QString ruta = fichero(u"SOCIOS11T.TIR"_s, u"c"_s, {c.linea});
        pal().execute(u"delete from socios"_s);
        const clubimport::ResultadoCenso r =
            clubimport::importarSociosAntiguo(pal(), ruta, club(u"SOCIOS11T.TIR"_s));
        ASSERT_TRUE(r.ok()) << r.rechazo.toStdString();
        EXPECT_EQ(valor(u"socios"_s, u"nombre"_s, u"slicencia = '5'"_s), c.nombre);
        EXPECT_EQ(valor(u"socios"_s, u"apellidos"_s, u"slicencia = '5'"_s), c.apellidos);
        // The club's preview lists it as a file of that layout.
        const clubimport::Vista v = clubimport::verSocios(ruta, kVersion);
        EXPECT_TRUE(v.antigua);
        ASSERT_EQ(v.filas.size(), 1);
        EXPECT_EQ(v.filas[0].columnas.value(1), u"5"_s);
    }
}

// ---- The club conditions' file ("Palclub.Tir", which both installations'
// windows import): a line that ends before a count gives it 0.

TEST_F(FinDeLinea, TheClubConditionsFile) {
    const auto condicion = [](Columnas mas, int largo) {
        return registro(25, {{1, u"A123"_s}, {5, u"0034"_s}}, mas, largo);
    };
    const struct {
        const char* que;
        QString linea, socios, palomas;
    } casos[] = {
        {"ends before the members", condicion({}, 8), u"0"_s, u"0"_s},
        {"ends at the members", condicion({{9, u"7"_s}}, 9), u"7"_s, u"0"_s},
        {"ends before the pigeons", condicion({{9, u" 12"_s}}, 11), u"12"_s, u"0"_s},
        {"ends at the pigeons", condicion({{9, u" 12"_s}, {12, u"5"_s}}, 12), u"12"_s, u"5"_s},
        {"values", condicion({{9, u" 12"_s}, {12, u"  80"_s}}, 25), u"12"_s, u"80"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pal().execute(u"delete from palclub"_s);
        const QString ruta = fichero(u"Palclub.Tir"_s, u"ConcXClub"_s, {c.linea});
        ASSERT_EQ(importacion::ImportarPalclubTir::run(pal(), ruta).rechazo, QString());
        const QString w = u"pcclub = '0034'"_s;
        EXPECT_EQ(valor(u"palclub"_s, u"pcnsocio"_s, w), c.socios);
        EXPECT_EQ(valor(u"palclub"_s, u"pcpaloma"_s, w), c.palomas);
    }
}

} // namespace
