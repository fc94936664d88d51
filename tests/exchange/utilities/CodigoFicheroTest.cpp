#include "exchange/utilities/CodigoFichero.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/formatos/Secciones.h"
#include "exchange/utilities/CcConA.h"
#include "platform/text/TextFile.h"
#include "tests/exchange/fedimport/FicherosPrueba.h"
#include "tests/exchange/utilities/Utilidades.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {

const QString original = u"AConc000034C001.Tir"_s;
const QString cambiado = u"Aconc12    C001.Tir"_s;

QString fijo(const QString& nombre) {
    return testenv::sourceDir() + u"/tests/fixtures/exchange/codigo/"_s + nombre;
}

QByteArray bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
}

// The golden file (two pigeon rows of race 000034, one basket, a social race
// of coefficient 1.2) copied into a folder of its own.
class CodigoFichero : public utilidades_test::Utilidades {
protected:
    void SetUp() override {
        Utilidades::SetUp();
        carpeta_ = programFolder() + u"/A"_s;
        QDir().mkpath(carpeta_);
        ASSERT_TRUE(QFile::copy(fijo(original), ruta(original)));
    }
    QString ruta(const QString& nombre) const { return carpeta_ + u'/' + nombre; }
    QStringList lineas(const QString& nombre) { return text::readLines(ruta(nombre)); }
    void escribir(const QString& nombre, const QStringList& l) {
        text::writeLines(ruta(nombre), l);
    }
    utilities::CambioFichero cambiar(const QString& nombre, const QString& codigo,
                                     const QString& letra) {
        return utilities::cambiarCodigoFichero(state().files(), ruta(nombre), codigo, letra,
                                               QDate(2026, 5, 10), u'/');
    }
    QStringList ficheros() const { return QDir(carpeta_).entryList(QDir::Files, QDir::Name); }

    // The golden file saved again in UTF-8, its first pigeon row's member
    // named "ȘTEFAN ŁUKASZ"; its lines.
    QStringList enUtf8ConNombre(const QString& nombre = u"ȘTEFAN ŁUKASZ"_s) {
        QStringList l = text::readLines(fijo(original));
        l[fila(l)].replace(desdeNombre(), nombre.size(), nombre);
        QFile f(ruta(original));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((l.join(u"\r\n"_s) + u"\r\n"_s).toUtf8());
        return l;
    }
    static const text::RecordLayout& datos() {
        return formatos::ficheroConcurso(formatos::JuegoColumnas::Actual).datos;
    }
    static qsizetype fila(const QStringList& l) { return l.indexOf(l.filter(u" D"_s).value(0)); }
    static int desdeNombre() { return datos().start(datos().indexOf(u"snombre"_s)) - 1; }
    // That member named with his row under race 12.
    static QString nombrado(const QStringList& l) {
        const auto campo = [&](const QString& n) {
            return formatos::campoLinea(l[fila(l)], datos(), n);
        };
        return u"Letras cambiadas en concurso 12, licencia "_s + campo(u"socio"_s) +
               u", anilla "_s + campo(u"anilla"_s) +
               u", campo snombre: \"ȘTEFAN ŁUKASZ\" escrito \"STEFAN LUKASZ\""_s;
    }
    QString carpeta_;
};

TEST_F(CodigoFichero, ElFicheroDeOroSaleConSuNombreYSusBytes) {
    const utilities::CambioFichero c = cambiar(original, u"12"_s, u"N"_s);
    ASSERT_EQ(c.error, u""_s);
    EXPECT_EQ(c.nombreNuevo, cambiado);
    EXPECT_EQ(ficheros(), QStringList{cambiado}); // the chosen file is gone
    // Every row under the new code, the kind N in the race line and the
    // pigeon rows, the national coefficient 0 in place of the race's 1.2, the
    // three fixed captions and today's date at the end, CP1252 and CRLF.
    EXPECT_EQ(bytes(ruta(cambiado)), bytes(fijo(u"Aconc12-N.Tir"_s)));
}

// A national race line, by the letter chosen or its own, carries the
// coefficient "0" padded to its three columns; the sector at 144 and what
// follows stay, and so does the line's length.
TEST_F(CodigoFichero, UnConcursoNacionalLlevaElCoeficienteCero) {
    const QString antes = lineas(original)[1];
    ASSERT_EQ(antes.mid(140, 4), u"1.23"_s);
    struct Caso {
        QChar propia; // the race line's own letter at 128
        QString elegida;
        QString coeficiente; // columns 141-143 written
    };
    const Caso casos[] = {
        {u'S', u"N"_s, u"0  "_s}, {u'N', {}, u"0  "_s},     {u'S', u"S"_s, u"1.2"_s},
        {u'S', {}, u"1.2"_s},     {u'N', u"A"_s, u"1.2"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString(k.propia + u' ' + k.elegida).toStdString());
        QStringList l = text::readLines(fijo(original));
        l[1][127] = k.propia;
        QDir(carpeta_).removeRecursively();
        QDir().mkpath(carpeta_);
        escribir(original, l);
        const utilities::CambioFichero c = cambiar(original, u"12"_s, k.elegida);
        ASSERT_EQ(c.error, u""_s);
        const QString linea = lineas(c.nombreNuevo)[1];
        EXPECT_EQ(linea.mid(140, 3), k.coeficiente);
        EXPECT_EQ(linea.mid(143), antes.mid(143));
        EXPECT_EQ(linea.size(), antes.size());
        // The race-file reader takes the rewritten file whole.
        EXPECT_EQ(cambiar(c.nombreNuevo, u"13"_s, {}).error, u""_s);
    }
}

// A file saved in UTF-8 whose member holds letters CP1252 lacks: written
// with the nearest ones it holds, each field named with its row.
TEST_F(CodigoFichero, UnaLetraQueElFicheroNoGuardaSaleLaMasCercanaYSeNombra) {
    const QStringList l = enUtf8ConNombre();
    const utilities::CambioFichero c = cambiar(original, u"12"_s, {});
    ASSERT_EQ(c.error, u""_s);
    EXPECT_EQ(c.letras, QStringList{nombrado(l)});
    const QStringList escritas = lineas(c.nombreNuevo);
    ASSERT_EQ(escritas.size(), l.size());
    EXPECT_EQ(escritas[fila(l)].mid(desdeNombre(), 13), u"STEFAN LUKASZ"_s);
    EXPECT_EQ(escritas[fila(l)].size(), l[fila(l)].size());
}

// An accent typed apart from its letter composes with it: the room it took
// stays in the line, so every field after the name keeps its column.
TEST_F(CodigoFichero, UnAcentoApartePorSuLetraNoMueveLasColumnas) {
    const QStringList l = enUtf8ConNombre(u"JOSE\u0301 ŁUKASZA"_s);
    const utilities::CambioFichero c = cambiar(original, u"12"_s, {});
    ASSERT_EQ(c.error, u""_s);
    const QStringList escritas = lineas(c.nombreNuevo);
    ASSERT_EQ(escritas.size(), l.size());
    EXPECT_EQ(escritas[fila(l)].mid(desdeNombre(), 13), u"JOSÉ  LUKASZA"_s);
    EXPECT_EQ(escritas[fila(l)].mid(desdeNombre() + 13), l[fila(l)].mid(desdeNombre() + 13));
}

TEST(LetraClaseFichero, LaClaseDaSuLetraPorLaTemporada) {
    struct Caso {
        const char16_t* clase;
        int ano;
        const char16_t* letra;
    };
    const Caso casos[] = {
        {u"Regional", 2013, u"A"},
        {u"Regional", 2012, u"R"},
        {u"Rayon", 2013, u"R"},
        {u"Rayon", 2012, u"R"},
        {u"InterNacional", 2026, u"M"},
        {u"InterClub", 2026, u"I"},
        {u"InterNacional", 2012, u"I"},
        {u"Nacional", 2026, u"N"},
        {u"Pichones", 2026, u"P"},
        {u"Exposicion", 2026, u"E"},
        {u"n", 2026, u"n"},
        {u"", 2026, u""},
    };
    for (const Caso& k : casos) {
        EXPECT_EQ(utilities::letraClaseFichero(QString::fromUtf16(k.clase), k.ano),
                  QString::fromUtf16(k.letra))
            << QString::fromUtf16(k.clase).toStdString() << " " << k.ano;
    }
    EXPECT_EQ(utilities::nombreClaseEscrita(u"P"_s), u"Pichones"_s);
    EXPECT_EQ(utilities::nombreClaseEscrita(u"n"_s), u"n"_s);
}

TEST_F(CodigoFichero, SinClaseCadaLineaGuardaLaSuyaYElMismoNombreSeReemplaza) {
    // A file already under code 12: the new name is the chosen one, letter
    // case aside, and the file is rewritten in place.
    ASSERT_EQ(cambiar(original, u"12"_s, u"N"_s).error, u""_s);
    const QString mismo = u"AConc12    C001.Tir"_s;
    ASSERT_TRUE(QFile::rename(ruta(cambiado), ruta(mismo)));
    const utilities::CambioFichero c = cambiar(mismo, u"12"_s, {});
    ASSERT_EQ(c.error, u""_s);
    EXPECT_EQ(ficheros(), QStringList{mismo});
    const QStringList l = lineas(mismo);
    EXPECT_EQ(l[1].mid(127, 1), u"N"_s);
    EXPECT_EQ(l[5].mid(88, 1), u"N"_s);

    // Under another code with no kind: the file's own letters.
    const utilities::CambioFichero otro = cambiar(mismo, u"abcdefgh"_s, {});
    ASSERT_EQ(otro.error, u""_s);
    EXPECT_EQ(otro.nombreNuevo, u"AconcabcdefC001.Tir"_s); // cut to 6
    const QStringList m = lineas(otro.nombreNuevo);
    EXPECT_EQ(m[1].left(8), u" Cabcdef"_s);
    EXPECT_EQ(m[1].mid(127, 1), u"N"_s);
    EXPECT_EQ(m[5].left(8), u" Dabcdef"_s);
}

// The rewrite counts the lines cut short of their record; a file of whole
// lines has none.
TEST_F(CodigoFichero, LasLineasCortadasSeCuentan) {
    ASSERT_EQ(cambiar(original, u"12"_s, u"N"_s).cortas, 0);
    QStringList l = lineas(cambiado);
    l[5] = l[5].left(120);
    escribir(original, l);
    const utilities::CambioFichero c = cambiar(original, u"12"_s, u"N"_s);
    ASSERT_EQ(c.error, u""_s);
    EXPECT_EQ(c.cortas, 1);
    EXPECT_EQ(lineas(cambiado)[5].left(8), u" D12    "_s);
}

TEST_F(CodigoFichero, UnFicheroQueNoEsDeUnConcursoSeRechazaSinEscribirNada) {
    const QStringList l = lineas(original);
    struct Caso {
        QString nombre;
        QStringList lineas;
        QString mensaje; // after "No se ha cambiado nada del fichero <ruta>: "
    };
    QStringList dos = l;
    dos.insert(2, l[1].left(2) + u"000035"_s + l[1].mid(8));
    QStringList sinCestas = l;
    sinCestas.removeAt(7);
    QStringList sinFin = l;
    sinFin.removeLast();
    // A short line is only trimmed in a whole file: without its end line the
    // file is cut.
    QStringList cortada = l;
    cortada[5] = cortada[5].left(120);
    cortada.removeLast();
    // The short codes of seasons up to 2013: their columns are not these.
    QStringList cinco = l;
    cinco[0] = u"*CCodigNombre"_s;
    const QList<Caso> casos{
        {u"AConc000034C003.Tir"_s, sinCestas,
         u"la l\u00ednea 8 no es la cabecera de la secci\u00f3n que sigue"_s},
        {u"AConc000034C004.Tir"_s, sinFin,
         u"el fichero termina en la l\u00ednea 9 sin la l\u00ednea final"_s},
        {u"AConc000034C006.Tir"_s, cortada,
         u"el fichero termina en la l\u00ednea 9 sin la l\u00ednea final"_s},
        {u"AConc000034C007.Tir"_s, cinco,
         u"es del formato antiguo, con c\u00f3digos de concurso de cinco caracteres"_s},
    };
    const auto quedaComoEstaba = [&](const QString& nombre, const QString& mensaje) {
        const QByteArray antes = bytes(ruta(nombre));
        const QStringList estaban = ficheros();
        EXPECT_EQ(cambiar(nombre, u"12"_s, u"N"_s).error, mensaje);
        EXPECT_EQ(ficheros(), estaban);
        EXPECT_EQ(bytes(ruta(nombre)), antes);
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre.toStdString());
        escribir(k.nombre, k.lineas);
        quedaComoEstaba(k.nombre, u"No se ha cambiado nada del fichero "_s +
                                      formatos::nativo(ruta(k.nombre)) + u": "_s + k.mensaje);
    }
    escribir(u"AConc000034C002.Tir"_s, dos);
    quedaComoEstaba(
        u"AConc000034C002.Tir"_s,
        u"El fichero AConc000034C002.Tir lleva m\u00e1s de un concurso; no se ha escrito nada"_s);
    escribir(u"AC1.Tir"_s, l);
    quedaComoEstaba(u"AC1.Tir"_s, u"El nombre del fichero AC1.Tir no lleva cuatro caracteres "
                                  u"antes del primer punto; no se ha escrito nada"_s);
    escribir(u"AConc000034C008.Tir"_s, {u"Licen-----Nombre"_s, u"0000000735PEREZ"_s});
    quedaComoEstaba(u"AConc000034C008.Tir"_s, u"El fichero "_s +
                                                  formatos::nativo(ruta(u"AConc000034C008.Tir"_s)) +
                                                  u" no es un fichero de concursos"_s);
}

TEST_F(CodigoFichero, UnNombreNuevoQueNoSePuedeEscribirDejaElElegidoComoEstaba) {
    // A folder stands where the new file would go: nothing is written in
    // its place and the chosen file is kept.
    ASSERT_TRUE(QDir().mkpath(ruta(cambiado)));
    const QByteArray antes = bytes(ruta(original));
    const utilities::CambioFichero c = cambiar(original, u"12"_s, u"N"_s);
    EXPECT_TRUE(c.error.contains(ruta(cambiado))) << c.error.toStdString();
    EXPECT_TRUE(c.nuevo.isEmpty());
    EXPECT_EQ(bytes(ruta(original)), antes);
    EXPECT_TRUE(QFileInfo(ruta(cambiado)).isDir());
    EXPECT_EQ(QDir(carpeta_).entryList(QDir::Files | QDir::Hidden), QStringList{original});
}

TEST_F(CodigoFichero, LasFilasDePalomasAntiguasGuardanSuCabeceraYSuColumnaDeClase) {
    const QStringList l = lineas(original);
    const QString diez =
        formatos::ficheroConcurso(formatos::JuegoColumnas::AnillaDiez).datos.captionLine();
    const QString antigua = l[4].left(34) + u"Comproba"_s + l[4].mid(45);
    struct Caso {
        QString nombre;
        QString cabecera;
        int columna;
    };
    const Caso casos[] = {{u"AConc000034C010.Tir"_s, diez, 84},
                          {u"AConc000034C011.Tir"_s, antigua, 86}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre.toStdString());
        QStringList viejo = l;
        viejo[4] = k.cabecera;
        escribir(k.nombre, viejo);
        const utilities::CambioFichero c = cambiar(k.nombre, u"12"_s, u"N"_s);
        ASSERT_EQ(c.error, u""_s);
        const QStringList m = lineas(c.nombreNuevo);
        EXPECT_EQ(m[4], k.cabecera);
        for (int i : {5, 6}) {
            QString esperado = l[i].left(2) + u"12    "_s + l[i].mid(8);
            esperado[k.columna - 1] = u'N';
            EXPECT_EQ(m[i], esperado);
        }
    }
}

// The race shown is read where the file's column set places each field.
TEST(ConcursoDelFichero, CadaJuegoDeColumnasDaSusCampos) {
    using ficherosprueba::enColumnas;
    struct Caso {
        const char* que;
        QChar letra;
        QString cabecera;
        std::initializer_list<std::pair<int, QString>> linea;
    } casos[] = {
        {"seis caracteres",
         u'A',
         u"*CCodigoNombre"_s,
         {{1, u" C"_s}, {3, u"R1"_s}, {9, u"GRAN PREMIO"_s}, {74, u"12/05/2024"_s}, {128, u"S"_s}}},
        {"cinco caracteres",
         u'A',
         u"*CCodigNombre"_s,
         {{1, u" C"_s}, {3, u"R1"_s}, {8, u"GRAN PREMIO"_s}, {73, u"12/05/2024"_s}, {127, u"S"_s}}},
        {"cuatro caracteres",
         u'E',
         u"*CCodiDescripcion"_s,
         {{1, u" C"_s}, {3, u"R1"_s}, {7, u"GRAN PREMIO"_s}, {37, u"12/05/2024"_s}, {91, u"S"_s}}},
        {"Concurso.Tir de cuatro",
         u'C',
         u"CodiNombre"_s,
         {{1, u"R1"_s}, {5, u"GRAN PREMIO"_s}, {35, u"12/05/2024"_s}, {103, u"S"_s}}},
        {"Concurso.Tir de cinco",
         u'C',
         u"CodigNombre"_s,
         {{1, u"R1"_s}, {6, u"GRAN PREMIO"_s}, {36, u"12/05/2024"_s}, {104, u"S"_s}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        const utilities::ConcursoFichero c =
            utilities::concursoFichero({k.cabecera, enColumnas(k.linea)}, k.letra);
        EXPECT_EQ(c.codigo, u"R1"_s);
        EXPECT_EQ(c.nombre, u"GRAN PREMIO"_s);
        EXPECT_EQ(c.fecha, u"12/05/2024"_s);
        EXPECT_EQ(c.clase, u"S"_s);
    }
}

// The window: its chooser as it opens, the race shown by a double-click,
// the rewrite by "&Aceptar".
class VentanaCcConA : public CodigoFichero {
protected:
    QListWidget* lista() { return c<QListWidget>(u"List1"_s); }
    void abrirCon(const QString& elegido) {
        // Titled for a race file, race files offered first.
        dialogs().expectOpenFile(u"Abrir Archivo de Concurso"_s, elegido);
        abrir<utilities::CcConA>();
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs().records().last().filter,
                  u"Archivos de Concurso (*.Tir)|*.Tir|Todos los archivos (*.*)|*.*"_s);
    }
};

TEST_F(VentanaCcConA, ElFicheroElegidoSeMuestraYSeEscribeConElCodigoNuevo) {
    abrirCon(ruta(original));
    ASSERT_EQ(lista()->count(), 1);
    EXPECT_EQ(lista()->item(0)->text(), original);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    // Enter on the list shows the race, as a double-click does.
    lista()->setFocus();
    QTest::keyClick(lista(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text1"_s)->text(), u"000034"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"GRAN PREMIO PE\u00d1AFIEL"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u"06/06/2026"_s);
    EXPECT_EQ(c(u"Text7"_s)->text(), u"S"_s);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text3"_s));
    EXPECT_EQ(status().text(), u"Escribir el Codigo del Concurso a Cambiar en A"_s);
    EXPECT_EQ(c(u"Text3"_s)->maxLength(), 6);

    teclear(u"Text3"_s, u"12"_s);
    teclear(u"Combo1"_s, u"N"_s);
    EXPECT_EQ(c<QComboBox>(u"Combo1"_s)->currentText(), u"Nacional"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    pulsar(u"Command1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Proceso Termimado"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_EQ(ficheros(), QStringList{cambiado});
    EXPECT_EQ(lista()->item(0)->text(), cambiado);
    EXPECT_EQ(bytes(ruta(cambiado)), bytes(fijo(u"Aconc12-N.Tir"_s)));
}

TEST_F(VentanaCcConA, UnaLetraPequenaSeEscribeTalCualYUnFicheroDeClubNoSeReescribe) {
    abrirCon(ruta(original));
    teclear(u"Text3"_s, u"12"_s);
    teclear(u"Combo1"_s, u"n"_s);
    EXPECT_EQ(c<QComboBox>(u"Combo1"_s)->currentText(), u"n"_s);
    pulsar(u"Command1"_s);
    const QStringList m = lineas(cambiado);
    EXPECT_EQ(m[1].mid(127, 1), u"n"_s);
    EXPECT_EQ(m[6].mid(88, 1), u"n"_s);
    ventana_.reset();

    // The club program's file is shown but never rewritten.
    const QString club = u"CConc000034C001.Tir"_s;
    ASSERT_TRUE(QFile::copy(fijo(original), ruta(club)));
    abrirCon(ruta(club));
    teclear(u"Text3"_s, u"99"_s);
    teclear(u"Combo1"_s, u""_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u""_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_EQ(ficheros(), (QStringList{cambiado, club}));
}

TEST_F(VentanaCcConA, UnaLetraQueElFicheroNoGuardaSeDiceAlTerminar) {
    const QStringList l = enUtf8ConNombre();
    abrirCon(ruta(original));
    teclear(u"Text3"_s, u"12"_s);
    teclear(u"Combo1"_s, u""_s);
    dialogs()
        .expectMessage(u"Valores cambiados al escribir el fichero:\n"_s + nombrado(l))
        .title(u"Aviso"_s);
    QTest::mouseClick(c<QPushButton>(u"Command1"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Proceso Termimado"_s);
    EXPECT_EQ(ficheros(), QStringList{cambiado});
}

TEST_F(VentanaCcConA, UnElegidorCanceladoNoReescribeElUltimoFicheroDeOtraVentana) {
    state().RutaFichero = ruta(original);
    state().NombreFichero = original;
    abrirCon({});
    EXPECT_EQ(lista()->count(), 0);
    teclear(u"Text3"_s, u"12"_s);
    teclear(u"Combo1"_s, u""_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(ficheros(), QStringList{original});
}

TEST_F(VentanaCcConA, UnFicheroRechazadoSeNombraYQuedaComoEstaba) {
    QStringList l = lineas(original);
    l.removeLast();
    const QString cortado = u"AConc000034C005.Tir"_s;
    escribir(cortado, l);
    abrirCon(ruta(cortado));
    teclear(u"Text3"_s, u"12"_s);
    teclear(u"Combo1"_s, u""_s);
    dialogs().expectMessage(u"No se ha cambiado nada del fichero "_s +
                            formatos::nativo(ruta(cortado)) +
                            u": el fichero termina en la l\u00ednea 9 sin la l\u00ednea final"_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u""_s);
    EXPECT_EQ(ficheros(), (QStringList{original, cortado}));
    EXPECT_EQ(c(u"Text3"_s)->text(), u"12"_s);
}

} // namespace
