#include "platform/ui/Guard.h"
#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FileErrors.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/FormBehaviour.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <sqlite3.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

class Guardia : public testenv::ProgramTest {
protected:
    void SetUp() override {
        archivo = datos() + u"Prueba.mdb"_s;
        base = db::Database::create(archivo);
        base.execute(u"create table t (a long)"_s);
        base.execute(u"insert into t (a) values (1)"_s);
    }
    qint64 filas() {
        auto rs = base.openRecordset(u"select count(*) as n from t"_s);
        return rs.value(u"n"_s).toLongLong();
    }
    int profundidad() { return db::Connection::findOpen(archivo)->transactionDepth(); }
    void esperarMensaje(const QString& texto) {
        dialogs().expectMessage(texto).title(u"Aviso"_s).icon(ui::Icon::Critical);
    }
    QString archivo;
    db::Database base;
};

// Whatever the action throws, it is said once, the action stops, and what it
// began and left open is undone; a transaction begun before the action stays.
TEST_F(Guardia, AnErrorIsShownOnceAndWhatTheActionBeganIsRolledBack) {
    struct Caso {
        std::function<void()> lanzar;
        QString texto;
    };
    const Caso casos[] = {
        {[] { throw db::Error(3218, u"bloqueado"_s); }, u"bloqueado"_s},
        {[] { throw std::runtime_error("sin memoria"); }, u"sin memoria"_s},
    };
    for (const Caso& c : casos) {
        base.begin(); // an outer piece of work, open before the action
        base.execute(u"insert into t (a) values (2)"_s);
        esperarMensaje(c.texto);
        bool siguio = false;
        const bool ok = ui::guard(&dialogs(), [&] {
            base.begin(); // left open by the action, without a guard of its own
            base.execute(u"insert into t (a) values (3)"_s);
            c.lanzar();
            siguio = true;
        });
        EXPECT_FALSE(ok);
        EXPECT_FALSE(siguio);
        EXPECT_EQ(profundidad(), 1);
        EXPECT_EQ(filas(), 2); // the outer insert only
        base.rollback();
        EXPECT_EQ(filas(), 1);
    }
    EXPECT_TRUE(ui::guard(&dialogs(), [] {}));
}

// A commit the busy file refuses leaves no transaction open behind it: the
// row is not stored, and the next store works once the file is free.
TEST_F(Guardia, ACommitRefusedByABusyFileLeavesNothingHalfDone) {
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open_v2(archivo.toUtf8().constData(), &otra, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // The other copy is in the middle of reading: the file cannot be written now.
    sqlite3_stmt* lectura = nullptr;
    sqlite3_exec(otra, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(otra, "SELECT a FROM t", -1, &lectura, nullptr);
    ASSERT_EQ(sqlite3_step(lectura), SQLITE_ROW);
    sqlite3_busy_timeout(db::Connection::findOpen(archivo)->handle(), 50);

    esperarMensaje(db::lockedText(archivo, {}, true));
    EXPECT_FALSE(ui::guard(&dialogs(), [&] {
        db::Transaction t(base);
        base.execute(u"insert into t (a) values (5)"_s);
        t.commit();
    }));
    EXPECT_EQ(profundidad(), 0);
    EXPECT_EQ(filas(), 1);

    sqlite3_finalize(lectura);
    sqlite3_exec(otra, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(otra);
    EXPECT_TRUE(ui::guard(&dialogs(), [&] {
        db::Transaction t(base);
        base.execute(u"insert into t (a) values (6)"_s);
        t.commit();
    }));
    EXPECT_EQ(filas(), 2);
}

// An error message names the file, and the table when the statement names one.
TEST_F(Guardia, ABusyOrReadOnlyFileIsNamedWithItsTable) {
    {
        testenv::ArchivoOcupado ocupado(archivo);
        try {
            base.execute(u"update t set a = 9"_s);
            ADD_FAILURE() << "stored into a busy file";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.description(),
                      u"No se pudo actualizar la tabla 't' de '"_s + archivo +
                          u"': el archivo está bloqueado por otro usuario o programa. "
                          u"Inténtelo de nuevo cuando lo deje libre."_s);
        }
    }
    const QString copia = datos() + u"Copia.mdb"_s;
    ASSERT_TRUE(QFile::copy(archivo, copia));
    QFile::setPermissions(copia, QFile::ReadOwner);
    db::Database soloLectura = db::Database::open(copia, db::Database::Mode::ReadOnly);
    try {
        auto rs = soloLectura.openRecordset(u"t"_s);
        rs.edit();
        ADD_FAILURE() << "edited a read-only file";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.description(), u"No se puede actualizar la tabla 't' de '"_s + copia +
                                       u"': el archivo es de sólo lectura."_s);
    }
    EXPECT_EQ(filas(), 1);
}

// What gets past every guard reaches the application's last net: the same
// message, a line in the log with the action's name, and the program goes on.
TEST_F(Guardia, TheLastNetShowsTheErrorLogsTheActionAndTheProgramGoesOn) {
    ASSERT_NE(qobject_cast<ui::Application*>(QCoreApplication::instance()), nullptr);
    QWidget ventana;
    ventana.setObjectName(u"Prueba"_s);
    auto* caja = new QLineEdit(&ventana);
    caja->setObjectName(u"Text1"_s);
    (new QVBoxLayout(&ventana))->addWidget(caja);
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    caja->setFocus();

    // A key whose handler lets a database error out, once.
    struct Lanza : QObject {
        int veces = 1;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress && veces-- > 0) {
                throw db::Error(3218, u"No se pudo actualizar 'Pal26.mdb'"_s);
            }
            return false;
        }
    } lanza;
    caja->installEventFilter(&lanza);
    esperarMensaje(u"No se pudo actualizar 'Pal26.mdb'"_s);
    QTest::keyClick(caja, Qt::Key_A);
    QTest::keyClick(caja, Qt::Key_B);
    EXPECT_EQ(caja->text(), u"b"_s); // the window goes on taking keys

    // A timer with nobody to catch for it.
    esperarMensaje(u"sin disco"_s);
    QTimer::singleShot(0, &ventana, [] { throw std::runtime_error("sin disco"); });
    QTRY_COMPARE(dialogs().pending(), 0);
    EXPECT_TRUE(ventana.isVisible());

    QFile log(programFolder() + u"/tirsel.log"_s);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_TRUE(lineas[0].endsWith(u"\tPrueba/Text1/KeyPress\tNo se pudo actualizar 'Pal26.mdb'"_s))
        << lineas[0].toStdString();
    EXPECT_TRUE(lineas[1].endsWith(u"\tsin disco"_s)) << lineas[1].toStdString();
}

// A list's entry is chosen by a double-click or by Enter, told apart; every
// key first runs the key's action; an error of the choice is shown once and
// the list goes on taking keys and clicks.
TEST_F(Guardia, AListEntryIsChosenByADoubleClickOrEnter) {
    QWidget ventana;
    auto* lista = new QListWidget(&ventana);
    lista->addItems({u"SOCIOS23T.TIR"_s, u"PALOMAS23T.TIR"_s});
    auto* caja = new QLineEdit(&ventana);
    auto* capas = new QVBoxLayout(&ventana);
    capas->addWidget(lista);
    capas->addWidget(caja);
    ui::FormBehaviour::install(&ventana);
    QStringList hechos;
    bool fallar = false;
    ui::onChosen(
        lista, &dialogs(),
        [&](bool dobleClic) {
            hechos << (dobleClic ? u"doble "_s : u"enter "_s) + lista->currentItem()->text();
            if (fallar)
                throw db::Error(3218, u"bloqueado"_s);
        },
        [&] { hechos << u"tecla"_s; });
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    lista->setFocus();
    lista->setCurrentRow(1);
    const auto dobleClic = [lista] {
        const QRect r = lista->visualItemRect(lista->item(0));
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, r.center());
    };

    QTest::keyClick(lista, Qt::Key_Return);
    QTest::keyClick(lista, Qt::Key_Up);
    EXPECT_TRUE(lista->hasFocus()); // Enter chose without moving on
    dobleClic();
    EXPECT_EQ(hechos, (QStringList{u"tecla"_s, u"enter PALOMAS23T.TIR"_s, u"tecla"_s,
                                   u"doble SOCIOS23T.TIR"_s}));

    fallar = true;
    hechos.clear();
    esperarMensaje(u"bloqueado"_s);
    QTest::keyClick(lista, Qt::Key_Enter);
    esperarMensaje(u"bloqueado"_s);
    dobleClic();
    EXPECT_EQ(hechos,
              (QStringList{u"tecla"_s, u"enter SOCIOS23T.TIR"_s, u"doble SOCIOS23T.TIR"_s}));
}

// A check box's action takes the state the click left it in, whether it runs
// on its click or on each change of its state (the window's too); an error is
// shown once, the box keeps its state and the focus, and the next click runs
// the action again.
TEST_F(Guardia, ACheckBoxActionTakesItsStateUnderTheGuard) {
    using Enlace = void (*)(QAbstractButton*, ui::Dialogs*, std::function<void(bool)>);
    const struct {
        const char* nombre;
        Enlace enlazar;
        QList<bool> alMarcarlaLaVentana; // what setChecked runs
    } casos[] = {
        {"onClicked",
         [](QAbstractButton* b, ui::Dialogs* d, std::function<void(bool)> a) {
             ui::onClicked(b, d, std::move(a));
         },
         {}},
        {"onToggled", ui::onToggled, {true}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QWidget ventana;
        auto* casilla = new QCheckBox(u"Todos"_s, &ventana);
        new QVBoxLayout(&ventana);
        ventana.layout()->addWidget(casilla);
        ventana.layout()->addWidget(new QLineEdit(&ventana));
        QList<bool> vistos;
        bool fallar = false;
        c.enlazar(casilla, &dialogs(), [&](bool marcada) {
            vistos << marcada;
            if (fallar)
                throw db::Error(3218, u"bloqueado"_s);
        });
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        const QPoint marca(casilla->height() / 2, casilla->height() / 2); // on its box
        casilla->setChecked(true);
        EXPECT_EQ(vistos, c.alMarcarlaLaVentana);
        vistos.clear();
        fallar = true;
        esperarMensaje(u"bloqueado"_s);
        QTest::mouseClick(casilla, Qt::LeftButton, {}, marca);
        EXPECT_EQ(vistos, QList<bool>{false});
        EXPECT_FALSE(casilla->isChecked());
        EXPECT_TRUE(casilla->hasFocus());
        fallar = false;
        QTest::mouseClick(casilla, Qt::LeftButton, {}, marca);
        EXPECT_EQ(vistos, (QList<bool>{false, true}));
        dialogs().verifyDrained();
    }
}

} // namespace
