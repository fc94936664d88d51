#include "common/listas/VentanaListaBase.h"
#include "platform/db/Error.h"
#include "platform/ui/ListView.h"
#include "tests/support/Controls.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>

using namespace Qt::StringLiterals;
using testenv::findControl;

namespace {

// A list over a plain table of codes and names, to drive the shared behaviour.
class ListaPrueba : public listas::VentanaListaBase {
public:
    QList<std::pair<QString, QString>> filas;
    QStringList panel;
    QStringList cambios;
    int borrados = 0;

    QList<std::pair<int, bool>> ejecutados; // entry number, from a key
    bool soloAnotar = false;                // actions are noted, not run
    bool mayusculas = false;                // codes are stored in capitals
    bool sinBase = false;                   // the existence test fails

    ListaPrueba(ProgramState& st, QList<std::pair<QString, QString>> f,
                listas::DisposicionLista d = disposicion())
        : VentanaListaBase(st, std::move(d), nullptr), filas(std::move(f)) {
        construir(true);
        abrir();
    }
    static listas::DisposicionLista disposicion() {
        listas::DisposicionLista d;
        d.nombre = u"Prueba1"_s;
        d.titulo = u"Mantenimiento de Prueba"_s;
        d.caption = u"Prueba Año :20"_s;
        d.tituloRegistro = u"Mantenimiento de Prueba"_s;
        d.nombreRegistro = u"Prueba"_s;
        const char16_t* claves[] = {u"so1",  u"so3",  u"so5",  u"so7", u"so9",
                                    u"so12", u"so14", u"so16", u"so18"};
        for (int i = 0; i < 9; ++i) {
            auto& a = d.acciones.emplace_back();
            a.clave = QString::fromUtf16(claves[i]);
            a.leyenda = QString::number(i + 1);
            a.deTemporada = i == 1 || i == 2 || i == 3 || i == 7;
            a.conFilas = i != 1 && i != 8;
            a.conTecla = i != 6;
        }
        d.columnas = {{u"codigo"_s, 700}, {u"Nombre"_s, 4000}};
        d.mascaraCodigo = u"00000"_s;
        d.existente = u"Prueba Existente"_s;
        d.avisoAlta = u"Escribir el Codigo"_s;
        d.menusOcupados = {u"m1salir"_s, u"boton15"_s};
        return d;
    }
    void clistc() override { llenar(); }
    void clistn() override { llenar(); }
    void llenar() {
        lista()->clearRows();
        for (const auto& [c, n] : filas) {
            lista()->addRow(c, {c, n});
        }
        seleccionarIndice();
    }

protected:
    void mostrarDetalle(const QString& clave) override { panel << clave; }
    QString nombreBuscado(const QString&) override { return {}; }
    bool existeCodigo(const QString& c) override {
        if (sinBase) {
            throw db::Error(3044, u"Ruta no valida"_s);
        }
        return std::any_of(filas.begin(), filas.end(), [&](const auto& f) { return f.first == c; });
    }
    QString codigoNuevo(const QString& t) const override {
        return mayusculas ? t.trimmed().toUpper() : t.trimmed();
    }
    void cambiarCodigo(const QString& a, const QString& n) override { cambios << a + u'>' + n; }
    void borrar() override { ++borrados; }
    void ejecutar(int numero) override {
        ejecutados.append({numero, porTecla()});
        if (!soloAnotar) {
            VentanaListaBase::ejecutar(numero);
        }
    }
};

class VentanaListaBase : public testenv::ProgramTest {
protected:
    void SetUp() override {
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().AnoTrabajo = u"26"_s;
        state().AnoActual = u"26"_s;
    }
    void TearDown() override {
        dialogs().verifyDrained();
        windows().verifyDrained();
    }
    static QStringList habilitados(ListaPrueba& l) {
        QStringList on;
        for (int i = 1; i <= 9; ++i) {
            if (l.accion(i)->isEnabled()) {
                on << l.accion(i)->objectName();
            }
        }
        return on;
    }
    static void mostrar(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
    }
    const QList<std::pair<QString, QString>> tres{
        {u"2"_s, u"DOS"_s}, {u"12"_s, u"DOCE"_s}, {u"123"_s, u"CIENTO"_s}};
};

TEST_F(VentanaListaBase, ToolbarAtOpeningFollowsRowsAndSeason) {
    struct Caso {
        bool filas;
        bool abierta;
        QStringList on;
    };
    const QList<Caso> casos = {
        {true,
         true,
         {u"so1"_s, u"so3"_s, u"so5"_s, u"so7"_s, u"so9"_s, u"so12"_s, u"so14"_s, u"so16"_s,
          u"so18"_s}},
        {true, false, {u"so1"_s, u"so9"_s, u"so12"_s, u"so14"_s, u"so18"_s}},
        {false, true, {u"so3"_s, u"so18"_s}},
        {false, false, {u"so18"_s}},
    };
    for (const Caso& c : casos) {
        state().AnoActual = c.abierta ? u"26"_s : u"27"_s;
        ListaPrueba l(state(), c.filas ? tres : QList<std::pair<QString, QString>>{});
        EXPECT_EQ(habilitados(l), c.on) << c.filas << c.abierta;
        EXPECT_FALSE(state().menus.isEnabled(u"m1salir"_s));
        EXPECT_EQ(l.windowTitle(), u"Prueba Año :2026"_s);
    }
    EXPECT_TRUE(state().menus.isEnabled(u"m1salir"_s)); // given back on closing
}

TEST_F(VentanaListaBase, CtrlDigitActsOnlyWhileItsButtonIsEnabled) {
    state().AnoActual = u"27"_s; // a past season stays closed to deleting
    ListaPrueba l(state(), tres);
    mostrar(l);
    QTest::keyClick(l.lista(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(l.borrados, 0);
    state().AnoActual = u"26"_s;
    l.habilitarPorTemporada();
    QTest::keyClick(l.lista(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(l.borrados, 1);
    // With a frame open every button is off, and so is its key.
    auto* busqueda = findControl<QGroupBox>(&l, u"Frame1"_s);
    QTest::keyClick(l.lista(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_TRUE(busqueda->isVisible());
    QTest::keyClick(l.lista(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(l.borrados, 1);
    // Ctrl+5 leaves the search frame's caption as it stands; the button sets it.
    EXPECT_EQ(busqueda->title(), u"&Patron de Busqueda"_s);
    findControl<QPushButton>(&l, u"Command2"_s)->click();
    l.accion(5)->trigger();
    findControl<QPushButton>(&l, u"Command2"_s)->click();
    l.findChild<QRadioButton*>(u"Option2"_s)->setChecked(true);
    QTest::keyClick(l.lista(), Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(busqueda->title(), u"Patron de Busqueda por Codigo"_s);
}

TEST_F(VentanaListaBase, TakesMoreThanNineActionsSeparatorsAndKeysThatAlwaysAct) {
    listas::DisposicionLista d = ListaPrueba::disposicion();
    d.acciones = {
        {.clave = u"p1"_s, .leyenda = u"1 Uno"_s, .conFilas = true},
        {.clave = u"p2"_s, .separador = true},
        {.clave = u"p3"_s, .leyenda = u"2 Tres"_s, .deTemporada = true, .digito = 2},
        {.clave = u"p4"_s,
         .leyenda = u"3 Cuatro"_s,
         .deTemporada = true,
         .digito = 3,
         .teclaSiempre = true},
        {.clave = u"p5"_s, .separador = true},
        {.clave = u"p6"_s, .texto = u"Seis"_s},
        {.clave = u"p7"_s},
        {.clave = u"p8"_s},
        {.clave = u"p9"_s},
        {.clave = u"p10"_s, .leyenda = u"0 Diez"_s, .conTecla = false},
        {.clave = u"p11"_s, .leyenda = u"9 Once"_s, .digito = 9},
        {.clave = u"p12"_s, .leyenda = u"Doce"_s},
    };
    state().AnoActual = u"27"_s; // p3 and p4 off
    ListaPrueba l(state(), tres, d);
    l.soloAnotar = true;
    mostrar(l);
    EXPECT_EQ(l.findChildren<QToolBar*>().value(0)->actions().size(), 12);
    EXPECT_TRUE(l.accion(2)->isSeparator());
    EXPECT_EQ(l.accion(2)->objectName(), u"p2"_s);
    EXPECT_EQ(l.accion(u"p12"_s), l.accion(12));
    EXPECT_EQ(l.accion(6)->text(), u"Seis"_s);
    EXPECT_FALSE(l.accion(3)->isEnabled());
    EXPECT_FALSE(l.accion(4)->isEnabled());
    QTest::keyClick(l.lista(), Qt::Key_2, Qt::ControlModifier); // follows its button: nothing
    QTest::keyClick(l.lista(), Qt::Key_3, Qt::ControlModifier); // acts although its button is off
    QTest::keyClick(l.lista(), Qt::Key_9, Qt::ControlModifier);
    QTest::keyClick(l.lista(), Qt::Key_1, Qt::ControlModifier);
    l.accion(12)->trigger();
    const QList<std::pair<int, bool>> esperado{{4, true}, {11, true}, {1, true}, {12, false}};
    EXPECT_EQ(l.ejecutados, esperado);
    // The legend has the lines of the actions that have one.
    auto* leyenda = findControl<QGroupBox>(&l, u"Frame2"_s);
    EXPECT_EQ(leyenda->findChildren<QLabel*>().size(), 6);
}

TEST_F(VentanaListaBase, LegendShowsWhileCtrlIsHeld) {
    ListaPrueba l(state(), tres);
    mostrar(l);
    auto* leyenda = findControl<QGroupBox>(&l, u"Frame2"_s);
    QTest::keyPress(l.lista(), Qt::Key_Control);
    EXPECT_TRUE(leyenda->isVisible());
    QTest::keyRelease(l.lista(), Qt::Key_Control);
    EXPECT_FALSE(leyenda->isVisible());
    QTest::keyClick(l.lista(), Qt::Key_7, Qt::ControlModifier); // no action of its own
    EXPECT_FALSE(leyenda->isVisible());
}

// An arrow shows in the panel the row it moves to, the row the list then
// selects; with no row selected either arrow goes to the first row.
TEST_F(VentanaListaBase, ArrowKeysShowTheRowTheyMoveTo) {
    struct Caso {
        int desde; // the selected row, -1 for none
        Qt::Key tecla;
        QString fila;
    };
    const QList<Caso> casos = {
        {-1, Qt::Key_Down, u"2"_s}, {-1, Qt::Key_Up, u"2"_s}, {0, Qt::Key_Down, u"12"_s},
        {0, Qt::Key_Up, u"2"_s},    {2, Qt::Key_Up, u"12"_s}, {2, Qt::Key_Down, u"123"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.desde << (c.tecla == Qt::Key_Down ? " down" : " up"));
        ListaPrueba l(state(), tres);
        mostrar(l);
        l.lista()->setFocus();
        l.lista()->clearSelection();
        l.lista()->setCurrentItem(nullptr);
        if (c.desde >= 0) {
            l.lista()->selectRow(l.lista()->row(c.desde));
        }
        l.panel.clear();
        QTest::keyClick(l.lista(), c.tecla);
        EXPECT_EQ(l.panel.value(l.panel.size() - 1), c.fila);
        EXPECT_EQ(state().ClaveSeleccionada.toString(), c.fila);
        ASSERT_NE(l.lista()->selectedRow(), nullptr);
        EXPECT_EQ(ui::ListView::key(l.lista()->selectedRow()), c.fila);
    }
}

TEST_F(VentanaListaBase, CodeSearchMatchesTheWholeCode) {
    ListaPrueba l(state(), tres);
    mostrar(l);
    l.accion(5)->trigger();
    auto* caja = findControl<QLineEdit>(&l, u"Text1"_s);
    EXPECT_EQ(caja->text(), u"00000"_s);
    EXPECT_EQ(findControl<QGroupBox>(&l, u"Frame1"_s)->title(), u"Patron de Busqueda por Codigo"_s);
    caja->setText(u" 12 "_s);
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_EQ(ui::ListView::key(l.lista()->selectedRow()), u"12"_s);
    EXPECT_FALSE(findControl<QGroupBox>(&l, u"Frame1"_s)->isVisible());
    EXPECT_TRUE(l.accion(3)->isEnabled());

    l.accion(5)->trigger();
    dialogs().expectMessage(u"No se ha encontrado"_s).icon(ui::Icon::Information);
    caja->setText(u"1"_s);
    findControl<QPushButton>(&l, u"Command1"_s)->click();
    EXPECT_EQ(ui::ListView::key(l.lista()->selectedRow()), u"12"_s);
    EXPECT_TRUE(findControl<QGroupBox>(&l, u"Frame1"_s)->isVisible());
    EXPECT_FALSE(l.accion(1)->isEnabled());
}

TEST_F(VentanaListaBase, AddAndCodeChangeRefuseCodesInUse) {
    ListaPrueba l(state(), tres);
    mostrar(l);
    l.accion(2)->trigger();
    EXPECT_FALSE(state().Modificar.toBool());
    EXPECT_TRUE(state().Alta.toBool());
    auto* nuevo = findControl<QLineEdit>(&l, u"Text2"_s);
    dialogs().expectMessage(u"Codigo Incorrecto"_s).title(u"aviso"_s);
    findControl<QPushButton>(&l, u"Command3"_s)->click();
    nuevo->setText(u"12"_s);
    dialogs().expectMessage(u"Prueba Existente"_s).title(u"Aviso"_s);
    findControl<QPushButton>(&l, u"Command3"_s)->click();
    EXPECT_TRUE(nuevo->text().isEmpty());
    nuevo->setText(u"7"_s);
    windows().expectWindow(u"Prueba"_s);
    findControl<QPushButton>(&l, u"Command3"_s)->click();
    EXPECT_EQ(habilitados(l).size(), 9);

    l.lista()->selectRow(l.lista()->row(0));
    l.accion(8)->trigger();
    EXPECT_EQ(findControl<QLineEdit>(&l, u"Text3"_s)->text(), u"2"_s);
    auto* cambio = findControl<QLineEdit>(&l, u"Text4"_s);
    cambio->setText(u"2"_s);
    dialogs().expectMessage(u"Prueba Existente"_s);
    findControl<QPushButton>(&l, u"Command5"_s)->click();
    cambio->setText(u"9"_s);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::No);
    findControl<QPushButton>(&l, u"Command5"_s)->click();
    EXPECT_TRUE(l.cambios.isEmpty());
    l.accion(8)->trigger();
    cambio->setText(u"9"_s);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::Yes);
    findControl<QPushButton>(&l, u"Command5"_s)->click();
    EXPECT_EQ(l.cambios, QStringList{u"2>9"_s});
}

// At the keyboard: Ctrl+8, a new code, Enter to "&Aceptar" and Enter on it.
// Answering No changes nothing, and the list is filled again all the same
// (what another copy added shows) on the row it stood on.
TEST_F(VentanaListaBase, NoToTheCodeChangeRefillsTheList) {
    ListaPrueba l(state(), tres);
    mostrar(l);
    l.lista()->selectRow(l.lista()->row(1));
    state().ClaveSeleccionada = u"12"_s;
    l.lista()->setFocus();
    QTest::keyClick(l.lista(), Qt::Key_8, Qt::ControlModifier);
    auto* cambio = findControl<QLineEdit>(&l, u"Text4"_s);
    ASSERT_TRUE(cambio->hasFocus());
    QTest::keyClicks(cambio, u"9"_s);
    QTest::keyClick(cambio, Qt::Key_Return);
    auto* aceptar = findControl<QPushButton>(&l, u"Command5"_s);
    ASSERT_TRUE(aceptar->hasFocus());
    l.filas.append({u"50"_s, u"CINCUENTA"_s});
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::No).title(u"Aviso"_s);
    QTest::keyClick(aceptar, Qt::Key_Return);
    EXPECT_TRUE(l.cambios.isEmpty());
    EXPECT_FALSE(findControl<QGroupBox>(&l, u"Frame5"_s)->isVisible());
    EXPECT_EQ(l.lista()->rowCount(), 4);
    EXPECT_EQ(ui::ListView::key(l.lista()->selectedRow()), u"12"_s);
    EXPECT_EQ(QApplication::focusWidget(), l.lista());
}

// Typed as a keyboard does, letters beyond ASCII too.
void teclear(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Codes go into the exchange files, Windows-1252 text: what those cannot carry
// is refused, naming the box, before anything is looked up or stored.
TEST_F(VentanaListaBase, CodesThatTheExchangeFilesCannotCarryAreRefused) {
    auto d = ListaPrueba::disposicion();
    d.etiquetaAlta = u"Licencia"_s;
    d.largoAlta = 10;
    d.largoCodigoNuevo = 10;
    ListaPrueba l(state(), tres, d);
    mostrar(l);
    const auto refused = [](const char16_t* caja) {
        return u"El campo \"%1\" tiene caracteres que no se pueden grabar en los ficheros de "
               u"intercambio. Escríbalo sin ellos."_s.arg(QString::fromUtf16(caja));
    };
    const QString cases[] = {u"A"_s + QChar(0) + u"B"_s,
                             u"A\tB"_s,
                             u"A\x1b"_s,
                             u"A\u0081"_s,
                             u"\u03a9MEGA"_s,
                             u"R\U0001F600"_s};
    l.lista()->selectRow(l.lista()->row(0));
    for (const QString& typed : cases) {
        l.accion(8)->trigger();
        findControl<QLineEdit>(&l, u"Text4"_s)->setText(typed);
        dialogs().expectMessage(refused(u"Codigo Nuevo")).title(u"Aviso"_s);
        findControl<QPushButton>(&l, u"Command5"_s)->click();
        findControl<QPushButton>(&l, u"Command6"_s)->click();

        l.accion(2)->trigger();
        findControl<QLineEdit>(&l, u"Text2"_s)->setText(typed);
        dialogs().expectMessage(refused(u"Licencia")).title(u"Aviso"_s);
        findControl<QPushButton>(&l, u"Command3"_s)->click();
        findControl<QPushButton>(&l, u"Command4"_s)->click();
    }
    EXPECT_TRUE(l.cambios.isEmpty());

    // Through the keyboard: the message comes as the box is left, and the
    // code goes through once it is written without them.
    l.lista()->selectRow(l.lista()->row(0));
    l.accion(8)->trigger();
    auto* cambio = findControl<QLineEdit>(&l, u"Text4"_s);
    teclear(cambio, u"Ω1"_s);
    dialogs().expectMessage(refused(u"Codigo Nuevo"));
    QTest::keyClick(cambio, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cambio);
    teclear(cambio, u"Ñ€1"_s);               // all within the code page
    QTest::keyClick(cambio, Qt::Key_Return); // on to "Aceptar"
    auto* aceptar = findControl<QPushButton>(&l, u"Command5"_s);
    ASSERT_EQ(QApplication::focusWidget(), aceptar);
    dialogs().expectMessage(u"¿Deseas Cambiar de Codigo?"_s, ui::Answer::Yes);
    QTest::keyClick(aceptar, Qt::Key_Space);
    EXPECT_EQ(l.cambios, QStringList{u"2>Ñ€1"_s});
}

TEST_F(VentanaListaBase, AListNamesItsControlsItsSecondOrderAndTheFormOfItsCodes) {
    auto d = ListaPrueba::disposicion();
    d.nombres = {{u"Frame6"_s, u"Frame8"_s}};
    d.tituloPanel = u"Otros Datos "_s;
    d.segundoOrden = u"Fecha"_s;
    d.mascaraNombre = u"  /  /    "_s;
    ListaPrueba l(state(), tres, d);
    l.mayusculas = true;
    mostrar(l);
    EXPECT_EQ(l.findChild<QGroupBox*>(u"Frame6"_s), nullptr);
    EXPECT_EQ(findControl<QGroupBox>(&l, u"Frame8"_s)->title(), u"Otros Datos "_s);
    auto* fecha = findControl<QRadioButton>(&l, u"Option2"_s);
    EXPECT_EQ(fecha->text(), u"&Fecha"_s);
    QTest::mouseClick(fecha, Qt::LeftButton);
    l.accion(5)->trigger();
    EXPECT_EQ(findControl<QGroupBox>(&l, u"Frame1"_s)->title(), u"Patron de Busqueda por Fecha"_s);
    EXPECT_EQ(findControl<QLineEdit>(&l, u"Text1"_s)->text(), u"  /  /    "_s);
    findControl<QPushButton>(&l, u"Command2"_s)->click();
    EXPECT_EQ(QApplication::focusWidget(), l.lista()); // back in the list

    // A code is tested, stored and shown in the list's form.
    l.accion(2)->trigger();
    auto* nuevo = findControl<QLineEdit>(&l, u"Text2"_s);
    QTest::keyClicks(nuevo, u" x7 "_s);
    windows().expectWindow(u"Prueba"_s,
                           [this](QWidget*) { EXPECT_EQ(state().ClaveSeleccionada, u"X7"_s); });
    findControl<QPushButton>(&l, u"Command3"_s)->click();
    EXPECT_EQ(nuevo->text(), u"X7"_s);
    // A code that cannot be tested is not taken.
    l.sinBase = true;
    l.accion(2)->trigger();
    nuevo->setText(u"8"_s);
    dialogs().expectMessage(u"Ruta no valida"_s).icon(ui::Icon::Exclamation).title(u"Aviso"_s);
    findControl<QPushButton>(&l, u"Command3"_s)->click();
    EXPECT_TRUE(findControl<QGroupBox>(&l, u"Frame4"_s)->isVisible());
    findControl<QPushButton>(&l, u"Command4"_s)->click();
}

// The real message box takes the focus from the window when it opens and
// gives it back when it closes; the scripted one shows no window, so this one
// sends the focus events a desktop sends.
class DialogosConFoco : public ui::Dialogs {
public:
    explicit DialogosConFoco(ui::Dialogs& d) : d_(d) {}
    ui::Answer message(const QString& text, ui::Buttons b, ui::Icon i,
                       const QString& title) override {
        QWidget* foco = QApplication::focusWidget();
        if (foco) {
            QFocusEvent fuera(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(foco, &fuera);
        }
        const ui::Answer r = d_.message(text, b, i, title);
        if (foco) {
            QFocusEvent dentro(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(foco, &dentro);
        }
        return r;
    }
    QString input(const QString& p, const QString& t, const QString& d, bool m) override {
        return d_.input(p, t, d, m);
    }
    QString openFile(const QString& t, const QString& f, const QString& i) override {
        return d_.openFile(t, f, i);
    }
    QString saveFile(const QString& t, const QString& f, const QString& i,
                     const QString& n) override {
        return d_.saveFile(t, f, i, n);
    }

private:
    ui::Dialogs& d_;
};

TEST_F(VentanaListaBase, OtherWindowsTakingTheFocusNeitherLeaveNorEnterTheBoxes) {
    DialogosConFoco dialogos(dialogs());
    state().services.dialogs = &dialogos;
    ListaPrueba l(state(), tres);
    mostrar(l);
    l.accion(2)->trigger();
    auto* nuevo = findControl<QLineEdit>(&l, u"Text2"_s);
    nuevo->setText(u"12"_s);
    // Another window of the desktop comes and goes: no message, the code stays.
    QFocusEvent fuera(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(nuevo, &fuera);
    QFocusEvent dentro(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(nuevo, &dentro);
    EXPECT_EQ(nuevo->text(), u"12"_s);
    // Leaving it for a button of the window: one message, though the box still
    // held the code while the message took the focus.
    dialogs().expectMessage(u"Prueba Existente"_s).title(u"Aviso"_s);
    findControl<QPushButton>(&l, u"Command4"_s)->setFocus();
    EXPECT_TRUE(nuevo->hasFocus());
    EXPECT_TRUE(nuevo->text().isEmpty());
    EXPECT_EQ(status().text(), u"Escribir el Codigo"_s);

    // The search box keeps what was typed while a message is open.
    findControl<QPushButton>(&l, u"Command4"_s)->click();
    l.accion(5)->trigger();
    auto* patron = findControl<QLineEdit>(&l, u"Text1"_s);
    patron->setText(u"77"_s);
    dialogs().expectMessage(u"No se ha encontrado"_s);
    QTest::keyClick(patron, Qt::Key_Return);
    EXPECT_EQ(patron->text(), u"77"_s);
}

TEST_F(VentanaListaBase, RecordWindowGetsModeKeyAndCaption) {
    ListaPrueba l(state(), tres);
    mostrar(l);
    l.lista()->selectRow(l.lista()->row(1));
    windows().expectWindow(u"Prueba"_s, [this](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Prueba-Consulta"_s);
        EXPECT_TRUE(state().Consulta.toBool());
        EXPECT_EQ(state().ClaveSeleccionada.toString(), u"12"_s);
    });
    QTest::keyClick(l.lista(), Qt::Key_Return);
    EXPECT_FALSE(state().Consulta.toBool());
    windows().expectWindow(u"Prueba"_s, [](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Mantenimiento de Prueba-Modificar"_s);
    });
    l.accion(4)->trigger();
    // Leaving with Ctrl+9 writes the program's text into the status bar.
    QTest::keyClick(l.lista(), Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(status().text(), u"Federación Colombófila Kordiana"_s);
    EXPECT_FALSE(l.isVisible());
    EXPECT_TRUE(state().menus.isEnabled(u"boton15"_s));
}

} // namespace
