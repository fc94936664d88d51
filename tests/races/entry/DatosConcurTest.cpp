#include "races/entry/DatosConcur.h"
#include "core/VentanaPendiente.h"
#include "platform/db/FileErrors.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Dates.h"
#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/ArchivoOcupado.h"
#include "tests/support/Controls.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using entrada::DatosConcur;
using testenv::findControl;

namespace {

// The race "R1" (regional, two days, release 07:30 on 11/05/2026, basketed
// 10/05/2026, today) and the member "100" of club 0001, 3000 m south and
// 4000 m west of the release point.
class VentanaDatos : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().services.status = &status();
        state().services.clock = &clock();
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(
            u"create table config (confano text(4), comunidad text(30), confutm yesno, "
            u"confsalto text(2), zczs text(1), pais text(3), confdesE text(1), "
            u"confdes1 text(1), confdes2 text(1), tcampto text(1))"_s);
        configurar(u"2021"_s);
        pal().execute(u"delete from concurso"_s);
        concurso(u"R1"_s, u"10/05/2026"_s);
        insertar(u"club"_s,
                 {{u"ccodigo"_s, u"0001"_s}, {u"ntipo"_s, u"Normal"_s}, {u"czona"_s, u"3"_s}});
        insertar(u"Palclub"_s, {{u"pcccodigo"_s, u"R1"_s},
                                {u"pcclub"_s, u"0001"_s},
                                {u"pctice"_s, u"10:00"_s},
                                {u"pcrema"_s, u"48:00"_s}});
        insertar(u"socios"_s, {{u"slicencia"_s, u"100"_s},
                               {u"snombre"_s, u"GARCIA LOPEZ, ANTONIO"_s},
                               {u"sclub"_s, u"0001"_s},
                               {u"licreg"_s, u"R100"_s},
                               {u"licnac"_s, u"N100"_s},
                               {u"slicenreloj"_s, u"100"_s},
                               {u"sordenada"_s, 3997000},
                               {u"sabcisa"_s, 496000},
                               {u"shuso"_s, u"30"_s},
                               {u"grupon"_s, u"A"_s},
                               {u"grupor"_s, u"B"_s},
                               {u"grupos"_s, u"C"_s},
                               {u"reloj"_s, u"Bricon"_s},
                               {u"modelo"_s, u"S"_s}});
    }
    void TearDown() override {
        ventana_.reset();
        dialogs().verifyDrained();
        windows().verifyDrained();
        windows().closeAll();
    }
    void configurar(const QString& ano, const QString& comunidad = u"Ustrava"_s) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(
            u"insert into config values (?, ?, true, '30', 'N', 'ESP', 'E', 'X', 'Y', 'N')"_s,
            {ano, comunidad});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    void concurso(const QString& codigo, const QString& enceste, const QString& clase = u"A"_s) {
        insertar(u"concurso"_s, {{u"cocodigo"_s, codigo},
                                 {u"conombre"_s, u"TALAVERA"_s},
                                 {u"cofecha"_s, vb::toSerial(QDate(2026, 5, 11))},
                                 {u"coenceste"_s, enceste},
                                 {u"cosuelta"_s, u"07:30"_s},
                                 {u"coamanecer"_s, u"06:30"_s},
                                 {u"coatardecer"_s, u"21:00"_s},
                                 {u"codias"_s, 2},
                                 {u"coordenada"_s, 4000000},
                                 {u"coabcisa"_s, 500000},
                                 {u"cohuso"_s, u"30"_s},
                                 {u"conasofe"_s, clase},
                                 {u"coadujov"_s, u"A"_s},
                                 {u"mcampto"_s, u"V"_s},
                                 {u"coconcens"_s, u"No"_s}});
    }
    // A row of member 100 in R1.
    void filaR1(const QVariantMap& valores) {
        QVariantMap v{{u"codigo"_s, u"R1"_s}, {u"socio"_s, u"100"_s}, {u"pais"_s, u"ESP"_s}};
        v.insert(valores);
        insertar(u"coldeta"_s, v);
    }
    DatosConcur& abrir() {
        ventana_ = std::make_unique<DatosConcur>(state());
        windows().track(ventana_.get());
        ventana_->show();
        QApplication::setActiveWindow(ventana_.get());
        ventana_->activateWindow();
        caja(u"Text1"_s)->setFocus();
        return *ventana_;
    }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(ventana_.get(), n); }
    QString texto(const QString& n) { return caja(n)->text(); }
    QWidget* foco() { return QApplication::focusWidget(); }
    void teclear(const QString& t) { QTest::keyClicks(foco(), t); }
    void enter() { QTest::keyClick(foco(), Qt::Key_Return); }
    void ctrl(int tecla, Qt::KeyboardModifiers mod = Qt::ControlModifier) {
        // After a modal dialog the offscreen platform may leave no focus widget.
        QWidget* w = foco() ? foco() : ventana_->lista();
        QTest::keyClick(w, static_cast<Qt::Key>(tecla), mod);
    }
    QStringList habilitados() {
        QStringList r;
        for (int i = 1; i <= 15; ++i) {
            QAction* a = ventana_->boton(u"col"_s + QString::number(i));
            if (a && a->isEnabled() && a->isVisible()) {
                r << a->objectName();
            }
        }
        return r;
    }
    // Chooses race and member by keyboard and closes the member step.
    void elegir(const QString& carrera = u"r1"_s) {
        teclear(carrera);
        enter();
        ASSERT_EQ(foco(), caja(u"Text3"_s));
        teclear(u"100"_s);
        for (int i = 0; i < 8 && foco() != ventana_->lista(); ++i) {
            enter();
        }
        ASSERT_EQ(foco(), ventana_->lista());
    }
    QStringList linea(int i) {
        QStringList r;
        for (int c = 0; c < 12; ++c) {
            r << ventana_->lista()->row(i)->text(c);
        }
        return r;
    }
    std::unique_ptr<DatosConcur> ventana_;
};

TEST_F(VentanaDatos, OpeningDisablesTheMainWindowItemsAndClosingClassifies) {
    abrir();
    for (const QString& m :
         {u"boton15"_s, u"m1salir"_s, u"boton4"_s, u"m4concursos"_s, u"boton5"_s, u"m5datos"_s}) {
        EXPECT_FALSE(state().menus.isEnabled(m)) << m.toStdString();
    }
    EXPECT_EQ(habilitados(), (QStringList{u"col10"_s, u"col13"_s}));
    EXPECT_FALSE(findControl<QLabel>(ventana_.get(), u"Label39"_s)->isVisible());
    EXPECT_TRUE(findControl<QRadioButton>(ventana_.get(), u"Option4"_s)->isChecked());
    EXPECT_FALSE(findControl<QGroupBox>(ventana_.get(), u"dsocios"_s)->isEnabled());
    elegir();
    // Ctrl+1 while adding, then Ctrl+7 or the close box: the half-typed
    // pigeon is not dropped without a question, and Enter keeps it.
    ctrl(Qt::Key_1);
    EXPECT_EQ(foco(), caja(u"Text21"_s));
    teclear(u"21-555"_s);
    const QString pregunta = u"¿Desea salir sin guardar los cambios?"_s;
    dialogs().expectMessage(pregunta).byEnter();
    ctrl(Qt::Key_7);
    dialogs().expectMessage(pregunta).byEnter();
    ventana_->close();
    EXPECT_TRUE(ventana_->isVisible());
    EXPECT_EQ(texto(u"Text21"_s), u"21-555"_s);
    EXPECT_EQ(state().reloj.ConcursoReloj, QString()); // not classified yet
    // Sí: nothing stored, the race classified.
    dialogs().expectMessage(pregunta, ui::Answer::Yes);
    ctrl(Qt::Key_7);
    EXPECT_FALSE(ventana_->isVisible());
    EXPECT_EQ(valor(u"coldeta"_s, u"anilla"_s, u"anilla = '21-555'"_s), QVariant(u"<no row>"_s));
    EXPECT_EQ(state().reloj.ConcursoReloj, u"R1"_s);
    EXPECT_TRUE(state().menus.isEnabled(u"m5datos"_s));
}

TEST_F(VentanaDatos, ClosingOnACodeThatNamesNoRaceSaysNothing) {
    // The clock context never keeps the race of an earlier window.
    for (const QString& codigo : {u"9999"_s, QString()}) {
        state().reloj.ConcursoReloj = u"R1"_s;
        abrir();
        teclear(u" "_s + codigo);
        ctrl(Qt::Key_7);
        EXPECT_FALSE(ventana_->isVisible());
        EXPECT_TRUE(state().menus.isEnabled(u"boton4"_s));
        EXPECT_EQ(state().reloj.ConcursoReloj, codigo);
        EXPECT_TRUE(valor(u"concurso"_s, u"copalclasf"_s, u"cocodigo = 'R1'"_s).isNull());
    }
}

TEST_F(VentanaDatos, WithoutRacesEveryKeyInTheCodeBoxSaysSo) {
    pal().execute(u"delete from concurso"_s);
    abrir();
    dialogs().expectMessage(u"No Hay Concursos "_s).title(u"Aviso"_s);
    QTest::keyClick(caja(u"Text1"_s), Qt::Key_A);
    dialogs().expectMessage(u"No Hay Concursos "_s);
    QTest::keyClick(caja(u"Text1"_s), Qt::Key_F1); // and no lookup opens
    EXPECT_EQ(texto(u"Text1"_s), QString());
    ventana_->close();
}

TEST_F(VentanaDatos, ARingOutsideTheCensusAndAWrongTimeAreRefused) {
    pal().execute(u"update concurso set coconcens = 'Si', coenceste = '09/05/2026'"_s);
    insertar(u"Paloma"_s, {{u"panilla"_s, u"21-5"_s}, {u"psocio"_s, u"100"_s}});
    abrir();
    elegir();
    ctrl(Qt::Key_1);
    dialogs().expectMessage(u"Paloma no Censada"_s).title(u"Aviso"_s);
    teclear(u"21-6"_s);
    enter();
    EXPECT_EQ(foco(), caja(u"Text21"_s));
    EXPECT_EQ(texto(u"Text21"_s), QString());
    teclear(u"21-5"_s);
    enter();
    EXPECT_EQ(foco(), caja(u"Text22"_s));
    dialogs().expectMessage(u"Hora erronea"_s).title(u"Aviso"_s);
    teclear(u"25:00:00"_s);
    enter();
    EXPECT_EQ(foco(), caja(u"Text22"_s));
    EXPECT_EQ(texto(u"Text22"_s), QString());
    QTest::keyClick(caja(u"Text22"_s), Qt::Key_Tab);
    // The pigeon typed without its time is given up.
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    ventana_->close();
}

TEST_F(VentanaDatos, SectorBoxFrom2022) {
    for (const auto& [ano, visible] : {std::pair{u"2021"_s, false}, std::pair{u"2022"_s, true}}) {
        configurar(ano);
        abrir();
        EXPECT_EQ(caja(u"Text39"_s)->isVisible(), visible) << ano.toStdString();
        EXPECT_EQ(findControl<QLabel>(ventana_.get(), u"Label39"_s)->isVisible(), visible);
        ventana_->close();
    }
}

TEST_F(VentanaDatos, KeysAndLegend) {
    abrir();
    elegir();
    auto* leyenda = findControl<QGroupBox>(ventana_.get(), u"Frame4"_s);
    QTest::keyPress(foco(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(leyenda->isVisible());
    QTest::keyRelease(foco(), Qt::Key_Control);
    EXPECT_FALSE(leyenda->isVisible());
    // Shift, Alt or the keypad with Ctrl: nothing.
    ctrl(Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    ctrl(Qt::Key_1, Qt::ControlModifier | Qt::AltModifier);
    ctrl(Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_FALSE(findControl<QGroupBox>(ventana_.get(), u"Añadir"_s)->isVisible());
    ctrl(Qt::Key_1);
    EXPECT_TRUE(findControl<QGroupBox>(ventana_.get(), u"Añadir"_s)->isVisible());
    // Straight to the ring, the first pigeon has its country and order too.
    EXPECT_EQ(foco(), caja(u"Text21"_s));
    EXPECT_EQ(texto(u"Text15"_s), u"ESP"_s);
    EXPECT_EQ(texto(u"Text40"_s), u"1"_s);
    EXPECT_EQ(habilitados(), (QStringList{u"col10"_s}));
    EXPECT_FALSE(findControl<QLabel>(ventana_.get(), u"Label18_0"_s)->isEnabled());
    EXPECT_TRUE(findControl<QLabel>(ventana_.get(), u"Label32"_s)->isEnabled());
    // Ctrl+5 drops the line being entered and asks for another member; the
    // member frame keeps nothing of him, his clock neither.
    EXPECT_EQ(texto(u"Text28"_s), u"Bricon"_s);
    EXPECT_EQ(texto(u"Text11"_s), u"1"_s);
    ctrl(Qt::Key_5);
    EXPECT_FALSE(findControl<QGroupBox>(ventana_.get(), u"Añadir"_s)->isVisible());
    EXPECT_EQ(foco(), caja(u"Text3"_s));
    for (const QString& n : {u"Text4"_s, u"Text28"_s, u"Text32"_s, u"Text11"_s}) {
        EXPECT_EQ(texto(n), QString()) << n.toStdString();
    }
    EXPECT_EQ(habilitados(), (QStringList{u"col10"_s, u"col13"_s}));
    teclear(u"100"_s);
    for (int i = 0; i < 8 && foco() != ventana_->lista(); ++i) {
        enter();
    }
    ctrl(Qt::Key_1);
    // Esc in the ring box cancels the entry.
    QTest::keyClick(caja(u"Text21"_s), Qt::Key_Escape);
    EXPECT_FALSE(findControl<QGroupBox>(ventana_.get(), u"Añadir"_s)->isVisible());
    EXPECT_EQ(foco(), ventana_->lista());
    EXPECT_EQ(habilitados(), (QStringList{u"col1"_s, u"col3"_s, u"col5"_s, u"col7"_s, u"col9"_s,
                                          u"col10"_s, u"col13"_s, u"col15"_s}));
    ventana_->close();
}

TEST_F(VentanaDatos, BasketingByKeyboardStoresEachPigeonAndListsIt) {
    abrir();
    elegir();
    EXPECT_TRUE(findControl<QRadioButton>(ventana_.get(), u"Option3"_s)->isChecked());
    EXPECT_EQ(texto(u"Text2_0"_s), u"TALAVERA"_s);
    EXPECT_EQ(texto(u"Text8"_s), u"Regional"_s);
    EXPECT_EQ(texto(u"Text4"_s), u"GARCIA LOPEZ, ANTONIO"_s);
    EXPECT_EQ(texto(u"Text19"_s), u"5000"_s);
    EXPECT_EQ(state().SocioActual, u"100"_s);
    ventana_->ejecutar(u"col1"_s);
    EXPECT_EQ(foco(), caja(u"Text40"_s));
    EXPECT_EQ(texto(u"Text40"_s), u"1"_s); // proposed, selected: typing replaces it
    QApplication::processEvents();
    teclear(u"1"_s);
    enter(); // country: a fresh line
    EXPECT_EQ(texto(u"Text15"_s), u"ESP"_s);
    enter();
    teclear(u"21/0045678"_s);
    enter();
    EXPECT_EQ(texto(u"Text21"_s), u"21-45678"_s);
    teclear(u"CHIP1"_s);
    enter();
    enter(); // the basket box stores the pigeon
    EXPECT_EQ(deAnilla(u"21-45678"_s, u"cesta"_s).toString(), u"0"_s);
    EXPECT_EQ(deAnilla(u"21-45678"_s, u"rosor"_s).toString(), u"CHIP1"_s);
    EXPECT_EQ(deAnilla(u"21-45678"_s, u"grupon"_s).toString(), u"3A"_s);
    ASSERT_EQ(ventana_->lista()->rowCount(), 1);
    EXPECT_EQ(linea(0), (QStringList{u"1"_s,
                                     u"ESP"_s,
                                     u"21-45678"_s,
                                     u"CHIP1"_s,
                                     u"0"_s,
                                     {},
                                     {},
                                     {},
                                     {},
                                     {},
                                     u"0,00"_s,
                                     u"0,0000"_s}));
    EXPECT_EQ(foco(), caja(u"Text15"_s));
    EXPECT_EQ(texto(u"Text40"_s), u"2"_s); // the next pigeon's order
    // The same ring again: refused, nothing stored.
    enter();
    dialogs().expectMessage(u"Anilla Existente "_s).title(u"Aviso"_s);
    teclear(u"21-45678"_s);
    enter();
    EXPECT_EQ(texto(u"Text21"_s), QString());
    EXPECT_EQ(foco(), caja(u"Text21"_s));
    EXPECT_EQ(ventana_->lista()->rowCount(), 1);
    QTest::keyClick(caja(u"Text21"_s), Qt::Key_Escape);
    ventana_->close();
}

TEST_F(VentanaDatos, ClockCheckComputesStoresAndRefusesABadDay) {
    pal().execute(u"update concurso set coenceste = '09/05/2026'"_s);
    abrir();
    elegir();
    EXPECT_TRUE(findControl<QRadioButton>(ventana_.get(), u"Option4"_s)->isChecked());
    EXPECT_EQ(texto(u"Text9"_s), u"10:00"_s);
    ctrl(Qt::Key_1);
    teclear(u"21-7"_s);
    enter(); // Text25 and Text24 are off while clocking
    EXPECT_EQ(foco(), caja(u"Text22"_s));
    teclear(u"093042"_s);
    enter();
    EXPECT_EQ(texto(u"Text22"_s), u"09:30:42"_s);
    EXPECT_EQ(foco(), caja(u"Text23"_s));
    caja(u"Text23"_s)->setText(u"3"_s);
    enter();
    enter();
    dialogs().expectMessage(u"Dia erroneo"_s).title(u"Aviso"_s);
    enter(); // leaving Text7 computes
    EXPECT_EQ(foco(), caja(u"Text23"_s));
    EXPECT_EQ(valor(u"coldeta"_s, u"anilla"_s, u"anilla = '21-7'"_s), QVariant(u"<no row>"_s));
    caja(u"Text23"_s)->setText(u"1"_s);
    enter();
    enter();
    enter();
    EXPECT_EQ(deAnilla(u"21-7"_s, u"comprobacion"_s).toString(), u"09:30:42"_s);
    EXPECT_EQ(texto(u"Text26"_s), u"120,70"_s);
    EXPECT_EQ(deAnilla(u"21-7"_s, u"cesta"_s).toString(), u"1"_s);
    EXPECT_EQ(foco(), caja(u"Text40"_s));
    ASSERT_EQ(ventana_->lista()->rowCount(), 1);
    ventana_->close();
}

TEST_F(VentanaDatos, DeleteSearchAndModifyFromTheList) {
    for (const auto& [ord, anilla] : {std::pair{u"1"_s, u"21-1"_s}, std::pair{u"10"_s, u"21-10"_s},
                                      std::pair{u"2"_s, u"21-2"_s}}) {
        filaR1({{u"Ord"_s, ord}, {u"anilla"_s, anilla}});
    }
    abrir();
    elegir();
    ASSERT_EQ(ventana_->lista()->rowCount(), 3);
    EXPECT_EQ(linea(1)[2], u"21-10"_s);
    // Search: not found keeps the selection, found selects its line.
    ventana_->lista()->selectRow(ventana_->lista()->row(0));
    windows().expectWindow(u"BuscaA"_s, [this](QWidget*) {
        state().TextoBuscado = u"21-99"_s;
        state().BusquedaAceptada = true;
    });
    dialogs().expectMessage(u"No se ha hallado la anilla"_s).title(u"Busca Anilla"_s);
    ctrl(Qt::Key_4);
    EXPECT_EQ(ventana_->lista()->selectedRow(), ventana_->lista()->row(0));
    windows().expectWindow(u"BuscaA"_s, [this](QWidget*) {
        state().TextoBuscado = u"21-2"_s;
        state().BusquedaAceptada = true;
    });
    ctrl(Qt::Key_4);
    EXPECT_EQ(ventana_->lista()->selectedRow(), ventana_->lista()->row(2));
    // Delete: the row and the line go.
    dialogs().expectMessage(u"¿Deseas Borrar la Paloma?"_s, ui::Answer::Yes).title(u"Aviso"_s);
    ctrl(Qt::Key_2);
    EXPECT_EQ(ventana_->lista()->rowCount(), 2);
    EXPECT_EQ(valor(u"coldeta"_s, u"anilla"_s, u"anilla = '21-2'"_s), QVariant(u"<no row>"_s));
    // A line whose row is gone stays.
    pal().execute(u"delete from coldeta where anilla = '21-10'"_s);
    ventana_->lista()->selectRow(ventana_->lista()->row(1));
    dialogs().expectMessage(u"¿Deseas Borrar la Paloma?"_s, ui::Answer::Yes);
    ctrl(Qt::Key_2);
    EXPECT_EQ(ventana_->lista()->rowCount(), 2);
    // The modify button needs the selected ring's row; the key any row.
    ventana_->lista()->selectRow(ventana_->lista()->row(1));
    ventana_->ejecutar(u"col5"_s);
    EXPECT_FALSE(ventana_->estado().wmodif);
    ctrl(Qt::Key_3);
    EXPECT_TRUE(ventana_->estado().wmodif);
    EXPECT_EQ(findControl<QGroupBox>(ventana_.get(), u"Añadir"_s)->title(), u"Modificar"_s);
    EXPECT_EQ(texto(u"Text21"_s), u"21-10"_s);
    findControl<QPushButton>(ventana_.get(), u"cancelar"_s)->click();
    EXPECT_TRUE(ventana_->estado().wmodif);
    ventana_->close();
}

// The list shrinks under the entry frame as a pigeon is modified: the row
// being changed stays whole in sight, the lowest one shown as much as any.
TEST_F(VentanaDatos, TheRowBeingModifiedShowsWhole) {
    for (int i = 1; i <= 30; ++i)
        filaR1({{u"Ord"_s, QString::number(i)}, {u"anilla"_s, u"21-%1"_s.arg(i)}});
    abrir();
    elegir();
    ui::ListView* l = ventana_->lista();
    auto asentar = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    };
    asentar();
    // The lowest row wholly shown before the entry frame opens.
    int abajo = 0;
    while (abajo + 1 < l->rowCount() &&
           l->viewport()->rect().contains(l->visualItemRect(l->row(abajo + 1))))
        ++abajo;
    ASSERT_GT(abajo, 2);
    for (const int i : {abajo, l->rowCount() - 1}) {
        SCOPED_TRACE(i);
        l->scrollToItem(l->row(i));
        l->selectRow(l->row(i));
        asentar();
        ventana_->ejecutar(u"col5"_s);
        asentar();
        ASSERT_TRUE(ventana_->estado().wmodif);
        EXPECT_EQ(texto(u"Text21"_s), l->row(i)->text(2));
        if (const QString png = qEnvironmentVariable("TIRSEL_PNG"); !png.isEmpty())
            ventana_->grab().save(png + u"/DatosConcurFila%1.png"_s.arg(i));
        EXPECT_TRUE(l->viewport()->rect().contains(l->visualItemRect(l->row(i))))
            << "the row " << l->visualItemRect(l->row(i)).bottom() << " in a list of "
            << l->viewport()->height();
        findControl<QPushButton>(ventana_.get(), u"cancelar"_s)->click();
        asentar();
    }
    ventana_->close();
}

TEST_F(VentanaDatos, UnknownRaceAndTheClockHandOver) {
    abrir();
    dialogs().expectMessage(u"ATENCIÓN:El Concurso de codigo Nª 9999 no existe"_s);
    teclear(u"9999"_s);
    enter();
    EXPECT_EQ(foco(), caja(u"Text1"_s));
    EXPECT_EQ(texto(u"Text1"_s), QString());
    // Ctrl+8 before a member is complete does nothing.
    ctrl(Qt::Key_8);
    EXPECT_EQ(windows().openings().size(), 0);
    elegir();
    windows().setMaker(
        [](const QString& n, QWidget* p) { return new core::VentanaPendiente(n, p); });
    windows().expectWindow(u"LReloja1"_s);
    ctrl(Qt::Key_8);
    EXPECT_EQ(state().reloj.LicenciaReloj, u"100"_s);
    EXPECT_EQ(state().reloj.ClaseConcursoReloj, u"R"_s);
    EXPECT_EQ(state().reloj.CampeonatoReloj, u"V"_s);
    EXPECT_EQ(state().reloj.MarcaReloj, u"Bricon"_s);
    // The stand-in gives the buttons back when it closes.
    EXPECT_TRUE(ventana_->boton(u"col1"_s)->isEnabled());
    // The button hands over the same values.
    state().reloj.LicenciaReloj.clear();
    state().reloj.CampeonatoReloj.clear();
    windows().expectWindow(u"LReloja1"_s);
    ventana_->ejecutar(u"col15"_s);
    EXPECT_EQ(state().reloj.LicenciaReloj, u"100"_s);
    EXPECT_EQ(state().reloj.CampeonatoReloj, u"V"_s);
    EXPECT_EQ(state().reloj.NombreConcursoReloj, u"TALAVERA"_s);
    EXPECT_EQ(state().reloj.DistanciaReloj, u"5000"_s);
    ventana_->close();
}

TEST_F(VentanaDatos, LeavingPalSegRecomputesTheMembersRowsOnlyWhenClocking) {
    for (const auto& [enceste, recalcula] :
         {std::pair{u"10/05/2026"_s, false}, std::pair{u"09/05/2026"_s, true}}) {
        pal().execute(u"delete from coldeta"_s);
        pal().execute(u"update concurso set coenceste = ?"_s, {enceste});
        filaR1({{u"Ord"_s, u"1"_s},
                {u"anilla"_s, u"21-9"_s},
                {u"comprobacion"_s, u"09:30:00"_s},
                {u"dia"_s, u"1"_s},
                {u"nreloj"_s, u"1"_s},
                {u"tireal"_s, 0}});
        abrir();
        teclear(u" r1 "_s); // blanks around the code
        enter();
        teclear(u" 100"_s);
        for (int i = 0; i < 8 && foco() != ventana_->lista(); ++i) {
            enter();
        }
        ASSERT_EQ(foco(), ventana_->lista());
        EXPECT_EQ(deAnilla(u"21-9"_s, u"tireal"_s).toDouble() > 0, recalcula)
            << enceste.toStdString();
        ASSERT_EQ(ventana_->lista()->rowCount(), 1);
        ventana_->close();
    }
}

TEST_F(VentanaDatos, AMemberOfAClubWithoutConditionsIsNotChosen) {
    pal().execute(u"update concurso set coenceste = '09/05/2026'"_s);
    insertar(u"club"_s,
             {{u"ccodigo"_s, u"0002"_s}, {u"ntipo"_s, u"Normal"_s}, {u"czona"_s, u"4"_s}});
    insertar(u"socios"_s, {{u"slicencia"_s, u"200"_s},
                           {u"snombre"_s, u"PEREZ, LUIS"_s},
                           {u"sclub"_s, u"0002"_s},
                           {u"sordenada"_s, 3998000},
                           {u"sabcisa"_s, 497000},
                           {u"shuso"_s, u"30"_s}});
    insertar(u"coldeta"_s, {{u"codigo"_s, u"R1"_s},
                            {u"socio"_s, u"200"_s},
                            {u"club"_s, u"0002"_s},
                            {u"anilla"_s, u"21-200"_s},
                            {u"comprobacion"_s, u"09:30:00"_s},
                            {u"dia"_s, u"1"_s},
                            {u"nreloj"_s, u"1"_s},
                            {u"tireal"_s, 0}});
    abrir();
    elegir(); // member 100, whose club has "10:00" and "48:00"
    ASSERT_EQ(state().ValorPcrema, u"48:00"_s);
    ctrl(Qt::Key_5);
    ASSERT_EQ(foco(), caja(u"Text3"_s));
    dialogs().expectMessage(u"ATENCIÓN:No Existe Pal/Club para ese Club 0002 no existe"_s);
    teclear(u"200"_s);
    enter();
    EXPECT_EQ(foco(), caja(u"Text3"_s));
    EXPECT_EQ(texto(u"Text3"_s), QString());
    EXPECT_EQ(texto(u"Text9"_s), QString());
    EXPECT_EQ(texto(u"Text10"_s), QString());
    // Nothing of member 100 stays for the next computation.
    EXPECT_EQ(state().SocioActual, QString());
    EXPECT_EQ(state().ValorPctice, QString());
    EXPECT_EQ(state().ValorPcrema, QString());
    // Through the frame to its last box: no recompute, no pigeon frame.
    bool lista = false;
    for (int i = 0; i < 12; ++i) {
        enter();
        lista = lista || foco() == ventana_->lista();
    }
    EXPECT_FALSE(lista);
    EXPECT_FALSE(findControl<QGroupBox>(ventana_.get(), u"dPaloma"_s)->isEnabled());
    EXPECT_EQ(deAnilla(u"21-200"_s, u"tireal"_s).toDouble(), 0.0);
    EXPECT_EQ(deAnilla(u"21-200"_s, u"club"_s).toString(), u"0002"_s);
    ctrl(Qt::Key_1);
    EXPECT_FALSE(findControl<QGroupBox>(ventana_.get(), u"Añadir"_s)->isVisible());
    EXPECT_EQ(habilitados(), (QStringList{u"col10"_s, u"col13"_s}));
    // A member of a club with conditions is chosen again.
    for (int i = 0; i < 12 && foco() != caja(u"Text3"_s); ++i) {
        enter();
    }
    ASSERT_EQ(foco(), caja(u"Text3"_s));
    teclear(u"100"_s);
    for (int i = 0; i < 8 && foco() != ventana_->lista(); ++i) {
        enter();
    }
    EXPECT_EQ(foco(), ventana_->lista());
    EXPECT_EQ(texto(u"Text9"_s), u"10:00"_s);
    EXPECT_EQ(state().SocioActual, u"100"_s);
    EXPECT_EQ(state().ValorPcrema, u"48:00"_s);
    EXPECT_TRUE(findControl<QGroupBox>(ventana_.get(), u"dPaloma"_s)->isEnabled());
    ventana_->close();
}

// The window keeps its width while in use: choosing a member with a second
// clock shows the second deviation within the room it had.
TEST_F(VentanaDatos, TheWindowKeepsItsWidthWhileInUse) {
    abrir();
    auto asentar = [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
    };
    asentar();
    const int ancho = ventana_->width();
    elegir();
    asentar();
    EXPECT_EQ(ventana_->width(), ancho);
    caja(u"Text11"_s)->setFocus();
    caja(u"Text11"_s)->setText(u"2"_s);
    caja(u"Text12_0"_s)->setFocus();
    asentar();
    EXPECT_TRUE(caja(u"Text12_1"_s)->isVisible());
    EXPECT_EQ(ventana_->width(), ancho);
}

// Rendered at 1024x768 for a look (TIRSEL_PNG=<folder>).
TEST_F(VentanaDatos, Render) {
    const QString carpeta = qEnvironmentVariable("TIRSEL_PNG");
    if (carpeta.isEmpty()) {
        GTEST_SKIP();
    }
    filaR1({{u"Ord"_s, u"1"_s}, {u"anilla"_s, u"21-45678"_s}, {u"cesta"_s, u"3"_s}});
    configurar(u"2022"_s);
    abrir();
    ventana_->resize(1024, 768);
    elegir();
    ctrl(Qt::Key_1);
    ventana_->grab().save(carpeta + u"/DatosConcur.png"_s);

    QTest::keyPress(foco(), Qt::Key_Control, Qt::ControlModifier);
    ventana_->grab().save(carpeta + u"/DatosConcurLeyenda.png"_s);
    QTest::keyRelease(foco(), Qt::Key_Control);
    ventana_->close();
    // Clocking a Regional race in Brezalia: the designation box, a line modified.
    pal().execute(u"update concurso set coenceste = '09/05/2026'"_s);
    pal().execute(u"update coldeta set comprobacion = '09:30:42', dia = '1', tireal = 120.7, "
                  u"velocidad = 41.4254"_s);
    configurar(u"2022"_s, u"Brezalia"_s);
    abrir();
    ventana_->resize(1024, 768);
    elegir();
    ventana_->lista()->selectRow(ventana_->lista()->row(0));
    ventana_->ejecutar(u"col5"_s);
    ventana_->grab().save(carpeta + u"/DatosConcurModificar.png"_s);
    ventana_->close();
}

// The season held by another copy of the program as a pigeon is stored:
// the message names the file, the line keeps what was typed, nothing is
// stored, and the same key stores it once the file is free.
TEST_F(VentanaDatos, AStoreIntoABusySeasonKeepsTheLineTyped) {
    const QString temporada = datos() + u"Pal26.mdb"_s;
    abrir();
    elegir();
    ventana_->ejecutar(u"col1"_s);
    teclear(u"1"_s);
    enter();
    enter();
    teclear(u"21-45678"_s);
    enter();
    teclear(u"CHIP1"_s);
    enter();
    ASSERT_EQ(foco(), caja(u"Text24"_s));
    {
        testenv::ArchivoOcupado otra(temporada, true);
        dialogs().expectMessage(db::lockedText(temporada, u"coldeta"_s, false)).title(u"Aviso"_s);
        enter();
        EXPECT_TRUE(ventana_->isVisible());
        EXPECT_EQ(texto(u"Text21"_s), u"21-45678"_s);
        EXPECT_EQ(texto(u"Text25"_s), u"CHIP1"_s);
        EXPECT_EQ(ventana_->lista()->rowCount(), 0);
    }
    EXPECT_EQ(valor(u"coldeta"_s, u"anilla"_s, u"anilla = '21-45678'"_s), QVariant(u"<no row>"_s));
    caja(u"Text24"_s)->setFocus();
    enter();
    EXPECT_EQ(deAnilla(u"21-45678"_s, u"rosor"_s).toString(), u"CHIP1"_s);
    EXPECT_EQ(ventana_->lista()->rowCount(), 1);
    ventana_->close();
}

} // namespace
