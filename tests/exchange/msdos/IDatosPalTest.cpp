#include "exchange/msdos/IDatosPal.h"

#include "platform/db/Database.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"
#include "tests/support/TablaDbf.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using msdos::IDatosPal;
using testenv::CampoDbf;
using testenv::findControl;
using testenv::RegistroDbf;

namespace {

const QList<CampoDbf> kClub{{"codigo", FTString, 4}, {"nombre", FTString, 40}};
const QList<CampoDbf> kSocio{{"codigo", FTString, 10}, {"nombre", FTString, 40}};

class IDatosPalTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        QDir().mkpath(unidadA());
    }
    void TearDown() override {
        w_.reset();
        dialogs().verifyDrained();
    }
    QString unidadA() { return programFolder() + u"/unidades/A"_s; }
    void enA(const QString& nombre, const QList<CampoDbf>& campos,
             const QList<RegistroDbf>& registros) {
        testenv::escribirDbf(unidadA() + u'/' + nombre, campos, registros, nullptr);
    }
    void clubes(int n, const QString& nombre = u"COLCLUB.DBF"_s) {
        QList<RegistroDbf> r;
        for (int i = 1; i <= n; ++i)
            r.append({{QByteArray::number(i).rightJustified(4, '0'), "CLUB"}});
        enA(nombre, kClub, r);
    }
    // The window opened, asking for the diskette, then saying `luego`.
    void abrir(const QString& luego = {}) {
        dialogs().expectMessage(u"Introduzca el Diskett en la Unidad A"_s).title(u"Aviso"_s);
        if (!luego.isEmpty())
            dialogs().expectMessage(luego).title(u"Aviso"_s);
        w_ = std::make_unique<IDatosPal>(state());
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
        // What the count boxes show, one text after another.
        for (const char* n : {"Text3", "Text5"}) {
            const QString nombre = QString::fromLatin1(n);
            QObject::connect(c(nombre), &QLineEdit::textChanged, w_.get(),
                             [this, nombre](const QString& t) { mostrado[nombre] << t; });
        }
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return findControl<T>(w_.get(), nombre);
    }
    QListWidget* lista() { return c<QListWidget>(u"List1"_s); }
    QStringList listado() {
        QStringList t;
        for (int i = 0; i < lista()->count(); ++i)
            t << lista()->item(i)->text();
        return t;
    }
    void tecla(const QString& texto, int key) {
        const auto items = lista()->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << texto.toStdString();
        lista()->setCurrentItem(items.first());
        lista()->setFocus();
        QTest::keyClick(lista(), Qt::Key(key));
        QCoreApplication::processEvents();
    }
    void enter(const QString& texto) { tecla(texto, Qt::Key_Return); }
    void dobleClic(const QString& texto) {
        const auto items = lista()->findItems(texto, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << texto.toStdString();
        lista()->setCurrentItem(items.first());
        w_->List1_DblClick();
        QCoreApplication::processEvents();
    }
    qlonglong cuantos(const QString& tabla) {
        db::Reader r = state().dbPal.read(u"select count(*) from "_s + tabla);
        return r.next() ? r.value(0).toLongLong() : -1;
    }
    void pasados(const QString& texto) { dialogs().expectMessage(texto).title(u"Aviso"_s); }
    QProgressBar* barra() { return c<QProgressBar>(u"ProgressBar1"_s); }

    std::unique_ptr<IDatosPal> w_;
    QMap<QString, QStringList> mostrado;
};

// The kinds of the predecessor's files on the diskette, by name in any
// letter case and in name order; other names are not listed.
TEST_F(IDatosPalTest, ListsTheKindsOfThePredecessorFilesOnDriveA) {
    clubes(1);
    clubes(1, u"colpalo.dbf"_s);
    clubes(1, u"COLXYZ.DBF"_s);
    clubes(1, u"Socios.dbf"_s);
    abrir();
    EXPECT_EQ(w_->windowTitle(), u"Imp.  Datos Generales  de Msdos"_s);
    EXPECT_EQ(c<QLabel>(u"Label6"_s)->text(), u"Ficheros en A"_s);
    EXPECT_EQ(listado(), (QStringList{u"Club"_s, u"Palomas"_s}));
    EXPECT_EQ(lista()->currentRow(), 0);
    EXPECT_FALSE(barra()->isVisible());
    EXPECT_TRUE(testenv::controlNameProblems(w_.get()).isEmpty());
    // Nothing typed: Esc leaves.
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_FALSE(w_->isVisible());
}

TEST_F(IDatosPalTest, ADriveWithoutItsFolderHasNoFiles) {
    QDir(unidadA()).removeRecursively();
    abrir(u"No existen Ficheros"_s);
    EXPECT_EQ(lista()->count(), 0);
}

TEST_F(IDatosPalTest, ADiskWithoutPredecessorFilesListsNothingAndSaysNothing) {
    clubes(1, u"OTRO.DBF"_s);
    abrir();
    EXPECT_EQ(lista()->count(), 0);
    // Enter on an empty list does nothing.
    lista()->setFocus();
    QTest::keyClick(lista(), Qt::Key_Return);
}

// Five clubs of which two are stored: the count of the file, the bar over
// it up to the three added, the closing count, the boxes emptied after.
TEST_F(IDatosPalTest, ClubsCountTheFileAndTheRowsPassed) {
    state().dbPal.execute(u"insert into club (ccodigo, cnombre) values ('0002', 'DOS'), "
                          u"('0004', 'CUATRO')"_s);
    clubes(5);
    abrir();
    pasados(u"Pasados 3 Club"_s);
    dobleClic(u"Club"_s);
    EXPECT_EQ(mostrado[u"Text3"_s], (QStringList{u"5"_s, QString()}));
    EXPECT_EQ(mostrado[u"Text5"_s], (QStringList{u"3"_s, QString()}));
    EXPECT_EQ(c(u"Text1"_s)->text(), u"0001"_s);
    EXPECT_EQ(barra()->maximum(), 5);
    EXPECT_EQ(barra()->value(), 3);
    EXPECT_FALSE(barra()->isVisible());
    EXPECT_EQ(cuantos(u"club"_s), 5);
    db::Reader r = state().dbPal.read(u"select cnombre from club where ccodigo = '0004'"_s);
    ASSERT_TRUE(r.next());
    EXPECT_EQ(r.text(0), u"CUATRO"_s);
    EXPECT_TRUE(lista()->hasFocus());

    // The same kind again reads from the first row and adds nothing.
    pasados(u"Pasados 0 Club"_s);
    enter(u"Club"_s);
    EXPECT_EQ(cuantos(u"club"_s), 5);
}

// Enter does what a double-click does; another key does nothing.
TEST_F(IDatosPalTest, EnterImportsAndOtherKeysDoNothing) {
    QList<RegistroDbf> r;
    for (int i = 1; i <= 10; ++i)
        r.append({{QByteArray::number(100 + i), "SOCIO"}});
    enA(u"COLSOCI.DBF"_s, kSocio, r);
    for (const char* l : {"101", "103", "105", "107"})
        state().dbPal.execute(u"insert into socios (slicencia) values (?)"_s,
                              {QString::fromLatin1(l)});
    abrir();
    tecla(u"Socios"_s, Qt::Key_S);
    tecla(u"Socios"_s, Qt::Key_Space);
    EXPECT_EQ(cuantos(u"socios"_s), 4);
    EXPECT_TRUE(mostrado[u"Text3"_s].isEmpty());
    pasados(u"Pasados 6 Socios"_s);
    enter(u"Socios"_s);
    EXPECT_EQ(mostrado[u"Text3"_s], (QStringList{u"10"_s, QString()}));
    EXPECT_EQ(barra()->maximum(), 10);
    EXPECT_EQ(barra()->value(), 6);
    EXPECT_EQ(cuantos(u"socios"_s), 10);
}

// A file without rows shows its 0 and does nothing more.
TEST_F(IDatosPalTest, AnEmptyFileShowsItsZeroRows) {
    enA(u"COLSOCI.DBF"_s, kSocio, {{{"1"}, true}});
    abrir();
    dobleClic(u"Socios"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"0"_s);
    EXPECT_EQ(cuantos(u"socios"_s), 0);
}

// A file read only in part: its kind's message, the count box emptied,
// nothing written.
TEST_F(IDatosPalTest, ATruncatedFileIsInBadConditionAndWritesNothing) {
    clubes(3);
    enA(u"COLSOCI.DBF"_s, kSocio, {{{"1", "A"}}, {{"2", "B"}}});
    for (const QString& n : {u"COLCLUB.DBF"_s, u"COLSOCI.DBF"_s}) {
        QFile f(unidadA() + u'/' + n);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(f.size() - 20));
    }
    abrir();
    // The reader's own words follow, naming the record it could not read.
    const auto danado = [&](const QString& n, int registro) {
        return u"El archivo '%1' está dañado: no se puede leer su registro %2."_s.arg(
            QDir::toNativeSeparators(unidadA() + u'/' + n), QString::number(registro));
    };
    dialogs().expectMessage(u"El Fichero en malas Codiciones"_s).title(u"Aviso"_s);
    dialogs().expectMessage(danado(u"COLCLUB.DBF"_s, 3)).title(u"Aviso"_s);
    dobleClic(u"Club"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), QString());
    dialogs().expectMessage(u"Fichero en malas Codiciones"_s).title(u"Aviso"_s);
    dialogs().expectMessage(danado(u"COLSOCI.DBF"_s, 2)).title(u"Aviso"_s);
    enter(u"Socios"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), QString());
    EXPECT_EQ(cuantos(u"club"_s), 0);
    EXPECT_EQ(cuantos(u"socios"_s), 0);
}

// A number that does not read in one record is no bad file: every record is
// passed and the notice after the count names the record and field.
TEST_F(IDatosPalTest, AValueThatDoesNotReadIsNamedAndItsRowPassed) {
    enA(u"COLPACL.DBF"_s,
        {{"codigo", FTString, 8}, {"club", FTString, 4}, {"palomas", FTInteger, 5}},
        {{{"C1", "0001", "12"}}, {{"C1", "0002", "ab"}}});
    abrir();
    pasados(u"Pasados 2 Registros"_s);
    dialogs()
        .expectMessage(u"Del fichero %1 no se ha pasado todo:\n"
                       u"Registro 2, campo palomas: el valor 'ab' no es un número; queda sin "
                       u"valor."_s.arg(QDir::toNativeSeparators(unidadA() + u"/COLPACL.DBF"_s)))
        .title(u"Aviso"_s);
    dobleClic(u"Palomas/Club"_s);
    EXPECT_EQ(cuantos(u"palclub"_s), 2);
}

// The race rows show their count growing as they are added.
TEST_F(IDatosPalTest, RaceRowsShowTheirCountAsTheyPass) {
    QList<RegistroDbf> r;
    for (const char* a : {"09-1", "09-2", "09-3"})
        r.append({{"C1", "100", a, "081502"}});
    enA(u"COLDETA.DBF"_s,
        {{"codigo", FTString, 8},
         {"licencia", FTString, 10},
         {"anilla", FTString, 15},
         {"Comprobac", FTString, 6}},
        r);
    abrir();
    EXPECT_EQ(listado(), (QStringList{u"Datos Concurso"_s}));
    pasados(u"Pasados 3 Registros"_s);
    dobleClic(u"Datos Concurso"_s);
    EXPECT_EQ(mostrado[u"Text5"_s], (QStringList{u"1"_s, u"2"_s, u"3"_s, QString()}));
}

// A value too long is named after the closing count, its row stored; a key
// too long is named and not counted.
TEST_F(IDatosPalTest, RefusedValuesAreNamedAfterTheCount) {
    enA(u"COLCLUB.DBF"_s, {{"codigo", FTString, 6}, {"nombre", FTString, 60}},
        {{{"0001", QByteArray(60, 'N')}}, {{"12345", "LARGO"}}});
    abrir();
    pasados(u"Pasados 1 Club"_s);
    const QString f = QDir::toNativeSeparators(unidadA() + u"/COLCLUB.DBF"_s);
    dialogs()
        .expectMessage(u"Del fichero %1 no se ha pasado todo:\n"
                       u"Registro 1, campo nombre: El campo 'cnombre' es demasiado peque\u00f1o "
                       u"para aceptar la cantidad de datos que intent\u00f3 agregar. Intente "
                       u"insertar o pegar menos datos.\n"
                       u"Registro 2, campo codigo: El campo 'ccodigo' es demasiado peque\u00f1o "
                       u"para aceptar la cantidad de datos que intent\u00f3 agregar. Intente "
                       u"insertar o pegar menos datos. No se ha grabado."_s.arg(f))
        .title(u"Aviso"_s);
    dobleClic(u"Club"_s);
    EXPECT_EQ(cuantos(u"club"_s), 1);
}

// A season that refuses the write: the error shown once, naming the file,
// nothing stored, the count boxes empty.
TEST_F(IDatosPalTest, ARefusedWriteStoresNothingAndIsShown) {
    clubes(3);
    abrir();
    testenv::rechazoPorOcupado(dialogs(), state().dbPal.path(), [&] { enter(u"Club"_s); });
    EXPECT_EQ(cuantos(u"club"_s), 0);
    EXPECT_EQ(c(u"Text3"_s)->text(), QString());
    EXPECT_FALSE(barra()->isVisible());
    EXPECT_TRUE(w_->isVisible());
}

} // namespace
