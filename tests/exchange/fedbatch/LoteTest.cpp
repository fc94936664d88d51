#include "exchange/formatos/LecturaCenso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "tests/exchange/fedbatch/LotePrueba.h"

#include "platform/fs/Files.h"
#include "tests/support/TestEnv.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace loteprueba;
using fedbatch::Editable;
using fedbatch::Listado;

namespace {

class Lote : public Temporada {
protected:
    // The mail folder of the files clubs send, lower-case and single-pass
    // names among them, and a folder.
    void buzon() {
        for (const QString& n :
             {u"EConc000034C001.Tir"_s, u"RConc000034C001.Tir"_s, u"SOCIOS25C001.csv"_s,
              u"CENSOS25C001.csv"_s, u"PALOMAS25C001.TIR"_s, u"econc000034C001.tir"_s,
              u"AConc000034C001.Tir"_s, u"SOCIOS25C001.TIR"_s, u"Notas.csv"_s,
              u".EConc000099C001.Tir"_s})
            escribe(n, {u"*"_s});
        QDir().mkpath(correo() + u"EConc000035C001.Tir"_s);
    }
    QStringList listar(Listado l, const QString& rutacorreo) {
        const fedbatch::ListaCorreo r = fedbatch::listarCorreo(state().files(), rutacorreo, l);
        aviso = r.aviso;
        return r.nombres;
    }
    fedbatch::PasoLote paso(const QString& nombre) {
        return fedbatch::importarEntrada(pal(), o, correo(), nombre);
    }
    void carrera(const QString& codigo, const QVariant& edi) {
        pal().execute(u"insert into concurso (cocodigo, edi) values (?, ?)"_s, {codigo, edi});
    }
    // The basketing file of race 000034 and its result file, in which the
    // ring arrives on day 1 with the distance given; `recortada` cuts the
    // result's row short of its record.
    void ficheros(const QString& anilla, const QString& distancia = u"   1000"_s,
                  bool recortada = false) {
        LineaC c = deLaTemporada();
        c.codigo = u"000034"_s;
        FicheroCarrera f;
        f.concursos = {lineaC(c)};
        LineaD d;
        d.anilla = anilla;
        f.filas = {conCodigo(lineaD(d), c.codigo)};
        escribe(u"EConc000034C001.Tir"_s, lineasFichero(f));
        d.hora = u"10:15:30.25"_s;
        d.dia = u" 1"_s;
        d.distancia = distancia;
        const QString fila = conCodigo(lineaD(d), c.codigo);
        f.filas = {recortada ? fila.left(200) : fila};
        escribe(u"RConc000034C001.Tir"_s, lineasFichero(f));
    }
    QString aviso;
};

TEST_F(Lote, EachListingGivesItsFilesByPatternLetterCaseAsideAndFirstLetterAsWritten) {
    buzon();
    const QString r = correo();
    EXPECT_EQ(listar(Listado::Concursos, r),
              (QStringList{u"EConc000034C001.Tir"_s, u"RConc000034C001.Tir"_s}));
    EXPECT_EQ(listar(Listado::SociosCsv, r), QStringList{u"SOCIOS25C001.csv"_s});
    EXPECT_EQ(listar(Listado::Socios, u"  "_s + r + u" "_s), QStringList{u"SOCIOS25C001.TIR"_s});
    EXPECT_EQ(listar(Listado::CensoCsv, r), QStringList{u"CENSOS25C001.csv"_s});
    EXPECT_EQ(listar(Listado::CensoPalomas, r), QStringList{u"PALOMAS25C001.TIR"_s});
    EXPECT_TRUE(aviso.isEmpty());
}

TEST_F(Lote, AnEmptyFolderListsNothingAndAMissingOneOrNoneSaysSo) {
    EXPECT_TRUE(listar(Listado::Concursos, correo()).isEmpty());
    EXPECT_TRUE(aviso.isEmpty());
    EXPECT_TRUE(listar(Listado::Concursos, u"   "_s).isEmpty());
    EXPECT_TRUE(aviso.contains(u"rutacorreo"_s)) << aviso.toStdString();
    EXPECT_TRUE(listar(Listado::Concursos, correo() + u"Falta/"_s).isEmpty());
    EXPECT_EQ(aviso, u"No se encuentra la carpeta del correo "_s +
                         QDir::toNativeSeparators(correo() + u"Falta/"_s) + u" (rutacorreo)"_s);
}

TEST_F(Lote, TheEditableTestByTheRaceOfTheName) {
    struct Caso {
        QString codigo;
        QVariant edi;
        Editable esperado;
    };
    for (const Caso& k : {Caso{u"000001"_s, u"No"_s, Editable::NoEditable},
                          Caso{u"000002"_s, u"NO"_s, Editable::NoEditable},
                          Caso{u"000003"_s, u"no"_s, Editable::NoGrabado},
                          Caso{u"000004"_s, u""_s, Editable::NoGrabado},
                          Caso{u"000005"_s, QVariant(), Editable::Importar},
                          Caso{u"000006"_s, u"Si"_s, Editable::Importar},
                          Caso{u"A1"_s, u"No"_s, Editable::NoEditable}}) {
        carrera(k.codigo, k.edi);
        EXPECT_EQ(fedbatch::pruebaEditable(pal(), k.codigo), k.esperado) << k.codigo.toStdString();
    }
    EXPECT_EQ(fedbatch::pruebaEditable(pal(), u"000099"_s), Editable::Importar);
    EXPECT_EQ(fedbatch::codigoDeNombre(u"EConcA1    C001.Tir"_s), u"A1"_s);
}

TEST_F(Lote, ARaceClosedToChangesIsUntickedAndLogged) {
    carrera(u"000034"_s, u"No"_s);
    const fedbatch::PasoLote p = paso(u"EConc000034C001.Tir"_s);
    EXPECT_FALSE(p.marcado);
    EXPECT_EQ(p.registro, (QStringList{u"EConc000034C001.Tir No Grabado"_s,
                                       u"EConc000034C001.Tir No Editable"_s}));
    pal().execute(u"update concurso set edi = 'no'"_s);
    EXPECT_EQ(paso(u"RConc000034C001.Tir"_s).registro,
              QStringList{u"RConc000034C001.Tir No Grabado"_s});
}

// The closed-race test reads the race of the file's own race line: a results
// file renamed after an open race still finds its closed one, and the
// disagreement is logged.
TEST_F(Lote, TheClosedRaceIsTheOneOfTheFilesRaceLine) {
    carrera(u"000034"_s, u"No"_s);
    LineaC c = deLaTemporada();
    c.codigo = u"000034"_s;
    FicheroCarrera f;
    f.concursos = {lineaC(c)};
    escribe(u"RConc000077C001.Tir"_s, lineasFichero(f));
    const fedbatch::PasoLote p = paso(u"RConc000077C001.Tir"_s);
    EXPECT_FALSE(p.marcado);
    EXPECT_EQ(
        p.registro,
        (QStringList{u"RConc000077C001.Tir: el nombre dice el concurso 000077 y su l\u00ednea "
                     u"del concurso 000034"_s,
                     u"RConc000077C001.Tir No Grabado"_s, u"RConc000077C001.Tir No Editable"_s}));
    EXPECT_EQ(uno(u"select count(*) from coldeta"_s), u"0"_s);
}

// A race file whose race line is of another season stores nothing, though
// the working season has an open race of its code; the log says why, naming
// the file and both years. The same file of the working season is stored.
TEST_F(Lote, ARaceFileOfAnotherSeasonStoresNothingAndSaysWhy) {
    censo({u"22-1"_s});
    carrera(u"000034"_s, QVariant());
    const QStringList antes = volcado();
    for (const QString& ano : {u"2024"_s, u"2026"_s}) {
        for (const QChar letra : {u'E', u'R'}) {
            const QString nombre = letra + u"Conc000034C001.Tir"_s;
            SCOPED_TRACE(QString(nombre + u' ' + ano).toStdString());
            LineaC c = deLaTemporada();
            c.codigo = u"000034"_s;
            c.ano = ano;
            FicheroCarrera f;
            f.concursos = {lineaC(c)};
            f.palclub = {conCodigo(lineaP(u"0034"_s, u"  1"_s, u"   1"_s), c.codigo)};
            LineaD d;
            d.anilla = u"22-1"_s;
            if (letra == u'R')
                d.hora = u"10:15:30.25"_s;
            f.filas = {conCodigo(lineaD(d), c.codigo)};
            escribe(nombre, lineasFichero(f));
            const fedbatch::PasoLote p = paso(nombre);
            EXPECT_EQ(p.registro,
                      (QStringList{nombre + u" No Grabado"_s,
                                   u"El Concurso es de un a\u00f1o distinto: el fichero "_s +
                                       QDir::toNativeSeparators(ruta(nombre)) + u" es de "_s + ano +
                                       u" y la temporada de 2025"_s}));
            EXPECT_EQ(volcado(), antes);
            if (ano == u"2026"_s && letra == u'E') {
                // Of the working season, the same file is stored.
                c.ano = kAno;
                f.concursos = {lineaC(c)};
                escribe(nombre, lineasFichero(f));
                EXPECT_EQ(paso(nombre).registro.value(0), nombre + u" Grabado"_s);
                EXPECT_EQ(uno(u"select count(*) from coldeta"_s), u"1"_s);
                pal().execute(u"delete from coldeta"_s);
                pal().execute(u"delete from palclub"_s);
                EXPECT_EQ(volcado(), antes);
            }
        }
    }
}

TEST_F(Lote, TheBasketingOfANewRaceThenItsResultsAreBothImported) {
    censo({u"22-1"_s});
    ficheros(u"22-1"_s);
    EXPECT_EQ(paso(u"EConc000034C001.Tir"_s).registro,
              (QStringList{u"EConc000034C001.Tir Grabado"_s,
                           u"  Filas de palomas grabadas: 1; sin grabar: 0"_s}));
    const fedbatch::PasoLote r = paso(u"RConc000034C001.Tir"_s);
    EXPECT_TRUE(r.marcado);
    EXPECT_EQ(r.registro, (QStringList{u"RConc000034C001.Tir Grabado"_s,
                                       u"  Filas de palomas grabadas: 1; sin grabar: 0"_s}));
    EXPECT_EQ(uno(u"select codigo, comprobacion from coldeta"_s), u"000034|10:15:30.25"_s);
}

TEST_F(Lote, AResultStoredWithoutItsDistanceIsNamedInTheLog) {
    censo({u"22-1"_s});
    pal().execute(u"update socios set sordenada = null where slicencia = '735'"_s);
    ficheros(u"22-1"_s, u"      0"_s);
    ASSERT_EQ(paso(u"EConc000034C001.Tir"_s).registro.value(0), u"EConc000034C001.Tir Grabado"_s);
    EXPECT_EQ(paso(u"RConc000034C001.Tir"_s).registro,
              (QStringList{u"RConc000034C001.Tir Grabado"_s,
                           u"  Filas de palomas grabadas: 1; sin grabar: 0"_s,
                           u"  Grabadas sin distancia: 1"_s,
                           u"  Licencia 735, anilla 22-1: grabada sin distancia, la fila no la "
                           u"trae y su palomar no tiene ordenada o abscisa"_s}));
    EXPECT_EQ(uno(u"select comprobacion, distancia from coldeta"_s), u"10:15:30.25|0"_s);
}

// The log of a census file and of a result file names the lines shorter
// than their record; a file of whole lines says nothing of them.
TEST_F(Lote, TheLogCountsTheTrimmedLines) {
    censo({u"22-1"_s});
    const QString paloma = u"25-1        407"_s.leftJustified(176);
    const QString csv = lineaPalomaCsv(u"25-2"_s, u"ESP"_s, u"407"_s, u"0034"_s);
    for (const bool recortada : {false, true}) {
        SCOPED_TRACE(recortada);
        pal().execute(u"delete from paloma where panilla <> '22-1'"_s);
        pal().execute(u"delete from coldeta"_s);
        const QString cortas =
            recortada ? u"; 1 l\u00ednea m\u00e1s corta que su registro"_s : QString();
        escribe(u"PALOMAS25C001.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Palomas),
                                         recortada ? paloma.trimmed() : paloma});
        EXPECT_EQ(paso(u"PALOMAS25C001.TIR"_s).registro,
                  (QStringList{u"PALOMAS25C001.TIR Grabado"_s,
                               u"  Filas grabadas: 1; l\u00edneas sin grabar: 0"_s + cortas}));
        // A CSV line without its last cell.
        escribe(
            u"CENSOS25C001.csv"_s,
            {kCabeceraPalomasCsv, recortada ? csv.left(csv.lastIndexOf(u';')) : csv, u"*****"_s});
        EXPECT_EQ(paso(u"CENSOS25C001.csv"_s).registro,
                  (QStringList{u"CENSOS25C001.csv Grabado"_s,
                               u"  Filas grabadas: 1; l\u00edneas sin grabar: 0"_s + cortas}));
        ficheros(u"22-1"_s, u"   1000"_s, recortada);
        ASSERT_EQ(paso(u"EConc000034C001.Tir"_s).registro.value(0),
                  u"EConc000034C001.Tir Grabado"_s);
        QStringList registro{u"RConc000034C001.Tir Grabado"_s,
                             u"  Filas de palomas grabadas: 1; sin grabar: 0"_s};
        if (recortada)
            registro << u"  "_s + cortas.mid(2);
        EXPECT_EQ(paso(u"RConc000034C001.Tir"_s).registro, registro);
    }
}

// A census line the batch cannot store (a value too long for its column, a
// ring that does not read, a quote never closed) is left out alone and
// named in the log with its line, field and why; the lines before and
// after it are stored, and each line is counted once: a line left out for
// its quote holds all its cells and is not also counted short.
TEST_F(Lote, ACensusLineThatCannotBeStoredIsLeftOutAloneAndNamed) {
    // Saved again from a spreadsheet: every cell without its blanks, the
    // cell of `campo` (when given) holding `valor`.
    const auto guardada = [](const text::RecordLayout& l, const QString& linea,
                             const QString& campo = {}, const QString& valor = {}) {
        QStringList c = linea.split(u';');
        for (QString& t : c)
            t = t.trimmed();
        if (!campo.isEmpty())
            c[l.indexOf(campo)] = valor;
        return c.join(u';');
    };
    const text::RecordLayout& socios = formatos::ficheroSociosCsv();
    const auto socio = [&](const QString& licencia, const QString& campo = {},
                           const QString& valor = {}) {
        return guardada(socios,
                        lineaSocioCsv({{"slicencia", licencia},
                                       {"nombre", u"JUAN"_s},
                                       {"apellidos", u"PEREZ"_s},
                                       {"sclub", u"0034"_s},
                                       {"sdni", u"12345678Z"_s},
                                       {"reloj", u"TIPES"_s}}),
                        campo, valor);
    };
    const QString sociosCsv = u"SOCIOS25C001.csv"_s;
    const QStringList miembros{socio(u"A71"_s), socio(u"A73"_s)};
    const QString guardados =
        u"select slicencia from socios where slicencia in ('71', '72', '73') order by 1"_s;
    const text::RecordLayout& palomasCsv = formatos::ficheroPalomasCsv();
    const auto palomaCsv = [&](const QString& anilla, const QString& campo = {},
                               const QString& valor = {}) {
        return guardada(palomasCsv, lineaPalomaCsv(anilla, u"ESP"_s, u"407"_s, u"0034"_s), campo,
                        valor);
    };
    const QString censoCsv = u"CENSOS25C001.csv"_s;
    const text::RecordWriter fija(formatos::ficheroPalomas());
    const auto palomaFija = [&](const QString& anilla) {
        text::Record p(formatos::ficheroPalomas());
        p.set(u"panilla"_s, anilla);
        p.set(u"psocio"_s, u"407"_s);
        p.set(u"pclub"_s, u"0034"_s);
        return fija.line(p);
    };
    const QString censoFijo = u"PALOMAS25C001.TIR"_s;
    const QString anillas = u"select panilla from paloma order by 1"_s;
    const QStringList unaYTres{u"25-1"_s, u"25-3"_s};
    const QStringList setentaYUnoYTres{u"71"_s, u"73"_s};

    struct Caso {
        const char* que;
        QString nombre;
        QStringList lineas; // the lines of the file, its caption and end line among them
        QString aviso;
    };
    // In place of a CSV line's separator, which leaves it short of a cell:
    // left out, it is not also counted short.
    const auto conNul = [](QString linea) {
        const qsizetype i = linea.indexOf(u';');
        linea[i >= 0 ? i : 20] = QChar(0);
        return linea;
    };
    const QString deControl = u"L\u00ednea 3: tiene un car\u00e1cter de control, no se guarda"_s;
    const auto miembrosCon = [&](const QString& mala) {
        return QStringList{cabeceraSociosCsv(), miembros[0], mala, miembros[1]};
    };
    const auto censoCsvCon = [&](const QString& mala) {
        return QStringList{kCabeceraPalomasCsv, palomaCsv(u"25-1"_s), mala, palomaCsv(u"25-3"_s),
                           u"*****"_s};
    };
    const Caso casos[] = {
        {"member CSV, a DNI too long for its column", sociosCsv,
         miembrosCon(socio(u"A72"_s, u"sdni"_s, u"12.345.678-Z"_s)),
         u"L\u00ednea 3, campo sdni: \"12.345.678-Z\" no cabe en su columna de 10 "
         u"caracteres, no se guarda"_s},
        {"member CSV, a clock name too long for its column", sociosCsv,
         miembrosCon(socio(u"A72"_s, u"reloj"_s, u"TIPES ELECTRONI"_s)),
         u"L\u00ednea 3, campo reloj: \"TIPES ELECTRONI\" no cabe en su columna de 10 "
         u"caracteres, no se guarda"_s},
        {"member CSV, a quote never closed", sociosCsv,
         miembrosCon(socio(u"A72"_s, u"apellidos"_s, u"\"PEREZ"_s)),
         u"L\u00ednea 3, campo apellidos: abre unas comillas que no se cierran, no se guarda"_s},
        {"pigeon CSV, a licence too long for its column", censoCsv,
         censoCsvCon(palomaCsv(u"25-2"_s, u"slicencia"_s, u"12.345.678-Z"_s)),
         u"L\u00ednea 3, campo psocio: \"12.345.678-Z\" no cabe en su columna de 10 "
         u"caracteres, no se guarda"_s},
        {"pigeon CSV, a quote never closed", censoCsv,
         censoCsvCon(palomaCsv(u"25-2"_s, u"pcolor"_s, u"\"AZUL"_s)),
         u"L\u00ednea 3, campo pcolor: abre unas comillas que no se cierran, no se guarda"_s},
        {"fixed-column pigeon census, a ring that does not read",
         censoFijo,
         {formatos::cabeceraDe(formatos::ClaseCenso::Palomas), palomaFija(u"25-1"_s),
          palomaFija(u"25 - 2"_s), palomaFija(u"25-3"_s)},
         u"L\u00ednea 3, campo panilla: la anilla \"25 - 2\" no se lee entera como a\u00f1o, "
         u"separador y n\u00famero, no se guarda"_s},
        // A NUL, as a disc leaves a damaged block, in a line of each kind.
        {"member CSV, a NUL", sociosCsv, miembrosCon(conNul(socio(u"A72"_s))), deControl},
        {"pigeon CSV, a NUL", censoCsv, censoCsvCon(conNul(palomaCsv(u"25-2"_s))), deControl},
        {"fixed-column pigeon census, a NUL",
         censoFijo,
         {formatos::cabeceraDe(formatos::ClaseCenso::Palomas), palomaFija(u"25-1"_s),
          conNul(palomaFija(u"25-2"_s)), palomaFija(u"25-3"_s)},
         deControl},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        pal().execute(u"delete from socios where slicencia in ('71', '72', '73')"_s);
        pal().execute(u"delete from paloma"_s);
        escribe(c.nombre, c.lineas);
        EXPECT_EQ(paso(c.nombre).registro.join(u'\n'),
                  c.nombre + u" Grabado\n  Filas grabadas: 2; l\u00edneas sin grabar: 1\n  "_s +
                      c.aviso);
        // The lines before and after the one left out are stored.
        EXPECT_EQ(lista(c.nombre == sociosCsv ? guardados : anillas),
                  c.nombre == sociosCsv ? setentaYUnoYTres : unaYTres);
    }
}

// A census file whose lines hold control characters (a binary file after
// a census caption) is no text: refused whole, nothing of it stored.
TEST_F(Lote, ACensusFileOfControlCharactersIsRefusedWhole) {
    QStringList lineas{cabeceraSociosCsv()};
    for (const char* licencia : {"A71", "A72", "A73"}) {
        QString l =
            lineaSocioCsv({{"slicencia", QString::fromLatin1(licencia)}, {"sclub", u"0034"_s}});
        l[20] = QChar(1);
        lineas << l;
    }
    escribe(u"SOCIOS25C001.csv"_s, lineas);
    const QStringList antes = volcado();
    const QStringList registro = paso(u"SOCIOS25C001.csv"_s).registro;
    ASSERT_EQ(registro.size(), 2) << registro.join(u'\n').toStdString();
    EXPECT_EQ(registro[0], u"SOCIOS25C001.csv No Grabado"_s);
    EXPECT_TRUE(registro[1].contains(u"la l\u00ednea 2 tiene un car\u00e1cter de control"_s))
        << registro[1].toStdString();
    EXPECT_EQ(volcado(), antes);
}

// A store the database refuses for itself, not for a value of the line,
// stores nothing of the file, and the log names the file.
TEST_F(Lote, ACensusStoreTheDatabaseRefusesStoresNothingOfTheFile) {
    testenv::otraCopia(pal().path(),
                       "create trigger bloqueo before insert on socios when new.slicencia = '73' "
                       "begin select raise(abort, 'bloqueado'); end");
    const auto socio = [](const char* licencia) {
        return lineaSocioCsv({{"slicencia", QString::fromLatin1(licencia)}, {"sclub", u"0034"_s}});
    };
    escribe(u"SOCIOS25C001.csv"_s, {cabeceraSociosCsv(), socio("A71"), socio("A73")});
    const QStringList antes = volcado();
    const QStringList registro = paso(u"SOCIOS25C001.csv"_s).registro;
    ASSERT_EQ(registro.size(), 2) << registro.join(u'\n').toStdString();
    EXPECT_EQ(registro[0], u"SOCIOS25C001.csv No Grabado"_s);
    EXPECT_TRUE(registro[1].startsWith(formatos::rechazoFichero(ruta(u"SOCIOS25C001.csv"_s))))
        << registro[1].toStdString();
    EXPECT_EQ(volcado(), antes);
}

// A race's file of more rows than its check keeps is read again as it is
// stored: a line changed on the disk in between refuses the file naming
// the line, and nothing of it is stored.
TEST_F(Lote, ARaceFileChangedOnTheDiskDuringItsStoreIsRefusedNamingTheLine) {
    censo({u"22-0000001"_s});
    LineaC c = deLaTemporada();
    c.codigo = u"000034"_s;
    FicheroCarrera f;
    f.concursos = {lineaC(c)};
    QList<LineaD> filas = anillasSeguidas(formatos::FilasFichero::kGuardadas + 1);
    for (const LineaD& d : filas)
        f.filas << conCodigo(lineaD(d), c.codigo);
    const QString ruta = escribe(u"EConc000034C001.Tir"_s, lineasFichero(f));
    const QStringList antes = volcado();
    // Row 5000 stands on line 5004, after the race's and the sections' captions.
    LineaD mala = filas[4999];
    mala.desviacion1 = u"  xx"_s;
    bool cambiado = false;
    const fedbatch::PasoLote p = fedbatch::importarEntrada(
        pal(), o, correo(), u"EConc000034C001.Tir"_s, [&](qint64, qint64) {
            if (!std::exchange(cambiado, true))
                cambiarEnDisco(ruta, f.filas[4999], conCodigo(lineaD(mala), c.codigo));
        });
    ASSERT_TRUE(cambiado);
    EXPECT_EQ(
        p.registro,
        (QStringList{u"EConc000034C001.Tir No Grabado"_s,
                     formatos::rechazoFichero(ruta) +
                         u"l\u00ednea 5004, campo desviacion1: \"xx\" no es un n\u00famero"_s}));
    EXPECT_EQ(volcado(), antes);
}

TEST_F(Lote, AFileThatFailsLogsWhyAndTheNextIsImported) {
    escribe(u"EConc000034C001.Tir"_s,
            {u"*CCodigo"_s, lineaC({.codigo = u"000034"_s, .ano = kAno})});
    escribe(u"SOCIOS25C001.TIR"_s, {u"Licen"_s, u"407"_s});
    escribe(u"PALOMAS25C001.TIR"_s, {formatos::cabeceraDe(formatos::ClaseCenso::Palomas),
                                     u"25-1        407"_s.leftJustified(176)});
    const QStringList antes = volcado();
    EXPECT_EQ(
        paso(u"EConc000034C001.Tir"_s).registro,
        (QStringList{u"EConc000034C001.Tir No Grabado"_s,
                     u"No se ha importado nada del fichero "_s +
                         QDir::toNativeSeparators(ruta(u"EConc000034C001.Tir"_s)) +
                         u": el fichero termina en la l\u00ednea 2 sin la l\u00ednea final"_s}));
    EXPECT_EQ(paso(u"SOCIOS25C001.TIR"_s).registro,
              (QStringList{u"SOCIOS25C001.TIR No Grabado"_s,
                           u"No se ha importado nada del fichero "_s +
                               QDir::toNativeSeparators(ruta(u"SOCIOS25C001.TIR"_s)) +
                               u": no es un fichero CSV de socios"_s}));
    EXPECT_TRUE(paso(u"Falta.csv"_s).registro.isEmpty());
    EXPECT_EQ(volcado(), antes);
    EXPECT_EQ(paso(u"PALOMAS25C001.TIR"_s).registro,
              (QStringList{u"PALOMAS25C001.TIR Grabado"_s,
                           u"  Filas grabadas: 1; l\u00edneas sin grabar: 0"_s}));
    EXPECT_EQ(uno(u"select panilla, psocio from paloma"_s), u"25-1|407"_s);
    EXPECT_EQ(paso(u"CENSOS25C009.csv"_s).registro.value(0), u"CENSOS25C009.csv No Grabado"_s);
}

// A pigeon CSV whose one line has no ring stores no pigeon: it was not
// imported, and the log says why, naming the line.
TEST_F(Lote, ACensusFileWithNothingToStoreIsLoggedAsNotStored) {
    escribe(u"CENSOS25C001.csv"_s,
            {kCabeceraPalomasCsv, u"            ;ESP;1101;Macho;AZUL;407;;"_s.leftJustified(120),
             u"*****"_s});
    EXPECT_EQ(paso(u"CENSOS25C001.csv"_s).registro.join(u'|').toStdString(),
              QString(u"CENSOS25C001.csv No Grabado|No se ha importado nada del fichero "_s +
                      QDir::toNativeSeparators(ruta(u"CENSOS25C001.csv"_s)) +
                      u": no tiene ninguna paloma que grabar|  L\u00ednea 2: sin anilla, no se "
                      u"guarda"_s)
                  .toStdString());
}

} // namespace
