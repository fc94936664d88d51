/*
 * Works the race record window as a user would: it opens in add, modify or consult mode, boxes are
 * filled and left, and Aceptar stores the race. Checks on a box run as it loses the focus, so
 * moving the focus is part of each step. The messages a step will raise are registered before it,
 * with the answer to give. Saving can also shift the days of the recorded arrivals and recompute
 * their times, so the tests read both concurso and coldeta afterwards.
 */
#include "races/racerecord/Concursos.h"
#include "races/racerecord/GuardadoConcurso.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using fichaconcurso::Concursos;
using testenv::findControl;

namespace {

class FichaConcurso : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        state().services.dialogs = &dialogs();
        state().services.windows = &windows();
        state().SeparadorFecha = u"/"_s;
        // The config table has to exist before configurar() fills it, and a window is opened after
        // both.
        state().dbConfig = db::Database::create(datos() + u"Config.mdb"_s);
        state().dbConfig.execute(
            u"create table config (confano text(4), comunidad text(30), confutm yesno)"_s);
        configurar(u"2026"_s);
    }
    void TearDown() override {
        // The window goes before the check on messages, while the state it was built on still
        // exists.
        w_.reset();
        dialogs().verifyDrained();
    }
    // Replaces the single config row and opens the recordset again, so that the next window works
    // with this year. Call it before abrir().
    void configurar(const QString& ano) {
        state().dbConfig.execute(u"delete from config"_s);
        state().dbConfig.execute(u"insert into config values (?, 'Ustrava', true)"_s, {ano});
        state().rsConfig = state().dbConfig.openRecordset(u"select * from config"_s);
    }
    // Each call builds a new window and destroys the previous one, so pointers taken from caja()
    // or combo() do not outlive the next abrir(). The window is made active because
    // QApplication::focusWidget() reports the focus of the active window.
    Concursos& abrir(listas::Modo modo, const QString& codigo) {
        w_ = std::make_unique<Concursos>(state());
        w_->abrir(modo, codigo);
        w_->show();
        QApplication::setActiveWindow(w_.get());
        return *w_;
    }
    QLineEdit* caja(const QString& n) { return findControl<QLineEdit>(w_.get(), n); }
    QComboBox* combo(const QString& n) { return findControl<QComboBox>(w_.get(), n); }
    // Types into a box and leaves it for the name box.
    void teclear(const QString& n, const QString& texto) {
        caja(n)->setFocus();
        caja(n)->setText(texto);
        // setText() does not emit textEdited, which real typing does, so the signal is sent by
        // hand.
        caja(n)->textEdited(texto);
        caja(u"Text5"_s)->setFocus();
    }
    void aceptar() { findControl<QPushButton>(w_.get(), u"Command1"_s)->click(); }
    db::Database& pal() { return state().dbPal; }
    // The race is released on 10 May 2026, the date literal having the month first. Pigeon a
    // arrived on day 2 and b on day 1; dias() returns them in that order.
    void carrera() {
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, coamanecer, "
                      u"coatardecer) values ('7', 'SUR', #05/10/2026#, '06:00', '21:00')"_s);
        pal().execute(u"insert into coldeta (codigo, anilla, dia) values ('7', 'a', '2'), "
                      u"('7', 'b', '1')"_s);
    }
    QStringList dias() {
        QStringList r;
        auto rs = pal().openRecordset(u"select dia from coldeta order by anilla"_s);
        for (; !rs.eof(); rs.moveNext()) {
            r << rs.text(u"dia"_s);
        }
        return r;
    }
    std::unique_ptr<Concursos> w_;
};

TEST_F(FichaConcurso, AddModeShowsTheInitialTexts) {
    abrir(listas::Modo::Alta, u"AB12"_s);
    EXPECT_EQ(caja(u"Text1"_s)->text(), u"AB12"_s);
    EXPECT_EQ(caja(u"Text3"_s)->text(), u"2"_s);
    EXPECT_EQ(caja(u"Text4"_s)->text(), u"100"_s);
    EXPECT_EQ(caja(u"Text2(3)"_s)->text(), u"30"_s);
    EXPECT_EQ(caja(u"Text2(1)"_s)->text(), u"0"_s);
    // Empty date and time boxes are not empty strings: they hold the blanks and separators of
    // their mask.
    EXPECT_EQ(caja(u"Text6"_s)->text(), u"__/__/____"_s);
    EXPECT_EQ(caja(u"Suelta"_s)->text(), u"__:__"_s);
    EXPECT_EQ(combo(u"Combo2"_s)->currentText(), u"Nacional"_s);
    EXPECT_EQ(combo(u"Combo3"_s)->currentText(), u"Adulto"_s);
    EXPECT_EQ(combo(u"Combo4"_s)->currentText(), u"Velocidad"_s);
    EXPECT_EQ(caja(u"Text2(0)"_s)->maxLength(), 50);
}

// Enter goes through the boxes as they are laid out, frame by frame:
// from "Observaciones" to the dates typed next, and "Aceptar" after the last.
TEST_F(FichaConcurso, EnterFollowsTheBoxesAsTheyAreLaidOut) {
    abrir(listas::Modo::Alta, u"AB12"_s);
    // A box that refuses its contents keeps the focus, which would end the walk, so the dates and
    // times get acceptable values first.
    caja(u"Text18"_s)->setText(u"09/05/2026"_s);
    caja(u"Text6"_s)->setText(u"10/05/2026"_s);
    caja(u"amanecer"_s)->setText(u"06:30"_s);
    caja(u"Atardecer"_s)->setText(u"21:30"_s);
    caja(u"Suelta"_s)->setText(u"08:00"_s);
    caja(u"Text2(0)"_s)->setFocus();
    QStringList recorrido{u"Text2(0)"_s};
    // The walk ends at the first button. It takes 25 presses, and the limit of 40 turns a box that
    // Enter cannot leave into a failure instead of an endless loop.
    for (int i = 0; i < 40 && !qobject_cast<QPushButton*>(QApplication::focusWidget()); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* f = QApplication::focusWidget();
        // The edit inside a combo box stands for its box.
        if (qobject_cast<QComboBox*>(f->parentWidget())) {
            f = f->parentWidget();
        }
        recorrido << f->objectName();
    }
    EXPECT_EQ(recorrido.join(u' ').toStdString(),
              "Text2(0) Text7 Text5 Text13 Text18 Text6 Text26 Text2(1) Text2(2) Text2(3) "
              "Combo2 Combo3 Combo4 Text3 amanecer Atardecer Suelta Text4 Combo1 Text16 "
              "Text17 Text10 Text9 Text11 Text12 Command1");
}

TEST_F(FichaConcurso, BoxesCheckWhatIsTyped) {
    abrir(listas::Modo::Alta, u"7"_s);
    // Dusk typed as a morning hour is moved on by twelve hours: 08:30 becomes 20:30 and, by the
    // same step, 12:15 becomes 24:15.
    teclear(u"Atardecer"_s, u"08:30"_s);
    EXPECT_EQ(caja(u"Atardecer"_s)->text(), u"20:30"_s);
    teclear(u"Atardecer"_s, u"12:15"_s);
    EXPECT_EQ(caja(u"Atardecer"_s)->text(), u"24:15"_s);
    dialogs().expectMessage(u"Hora incorrecta"_s).title(u"Aviso"_s);
    teclear(u"Atardecer"_s, u"25:00"_s);
    // A refused hour brings the focus back to its box. It is then given a valid hour, since
    // leaving it with 25:00 would raise the message again.
    EXPECT_EQ(QApplication::focusWidget(), caja(u"Atardecer"_s));
    caja(u"Atardecer"_s)->setText(u"21:00"_s);
    dialogs().expectMessage(u"Minimo Dos Dias  "_s);
    teclear(u"Text3"_s, u"1"_s);
    // One day is too few and is put right to 2 by the window itself, unlike the refusals below,
    // which keep the typed text.
    EXPECT_EQ(caja(u"Text3"_s)->text(), u"2"_s);
    // More days than an arrival's day can say, or no number: refused, the
    // typing kept to be mended.
    for (const QString& dias : {u"1915"_s, u"3a"_s}) {
        // The expected text comes from the same function the window's module offers; the check
        // after the loop fixes its wording for "1915".
        dialogs().expectMessage(fichaconcurso::rechazoDias(dias)).title(u"Aviso"_s);
        teclear(u"Text3"_s, dias);
        EXPECT_EQ(QApplication::focusWidget(), caja(u"Text3"_s));
        EXPECT_EQ(caja(u"Text3"_s)->text(), dias);
    }
    EXPECT_EQ(fichaconcurso::rechazoDias(u"1915"_s), u"Un Concurso dura como maximo 99 Dias"_s);
    // 99 is the highest number of days accepted, so the focus may move on without a message.
    caja(u"Text3"_s)->setText(u"99"_s);
    caja(u"Text5"_s)->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), caja(u"Text5"_s));
    // The season's year decides what leaving the kind at "Nacional" puts into Text4: 30 for 2013,
    // 100 for 2014. The 55 set first shows that the value is overwritten.
    for (const auto& [ano, ciento] : {std::pair{u"2013"_s, u"30"_s}, {u"2014"_s, u"100"_s}}) {
        configurar(ano);
        abrir(listas::Modo::Alta, u"7"_s);
        caja(u"Text4"_s)->setText(u"55"_s);
        combo(u"Combo2"_s)->setFocus();
        combo(u"Combo2"_s)->setEditText(u"Nacional"_s);
        caja(u"Text5"_s)->setFocus();
        EXPECT_EQ(caja(u"Text4"_s)->text(), ciento);
    }
}

TEST_F(FichaConcurso, MovingTheReleaseDateShiftsTheArrivalsWhenAnswered) {
    carrera();
    struct Caso {
        const char16_t* fecha;
        ui::Answer respuesta;
        const char16_t* pregunta;
        QStringList dias;
        QDate guardada;
    } casos[] = {
        {u"09/05/2026", ui::Answer::Yes, u"Sumaran 1", {u"3"_s, u"2"_s}, QDate(2026, 5, 9)},
        {u"10/05/2026", ui::Answer::No, u"Restaran 1", {u"3"_s, u"2"_s}, QDate(2026, 5, 9)},
    };
    // The cases build on each other. Moving the release from the 10th to the 9th adds a day to
    // each arrival, 2 and 1 becoming 3 and 2, so they stay on the same calendar day. The second
    // case starts from the 9th, and answering No leaves both the days and the stored date as they
    // were.
    for (const auto& c : casos) {
        abrir(listas::Modo::Modificar, u"7"_s);
        caja(u"Text6"_s)->setFocus();
        caja(u"Text6"_s)->setText(QString::fromUtf16(c.fecha));
        // Tells the window that the date was edited; the move to another box afterwards makes it
        // leave the date box.
        caja(u"Text6"_s)->textEdited({});
        caja(u"Text2(0)"_s)->setFocus();
        dialogs().expectMessage(u"Se ha modificado el Dia de Suelta y se "_s +
                                    QString::fromUtf16(c.pregunta) +
                                    u" Dia a las Palomas Grabadas , Desea Continuar"_s,
                                c.respuesta);
        aceptar();
        EXPECT_EQ(dias(), c.dias);
        EXPECT_EQ(
            pal().openRecordset(u"select cofecha from concurso"_s).value(u"cofecha"_s).toDate(),
            c.guardada);
    }
    // Two days later would leave an arrival on day 0: refused, window open.
    abrir(listas::Modo::Modificar, u"7"_s);
    caja(u"Text6"_s)->setFocus();
    caja(u"Text6"_s)->setText(u"11/05/2026"_s);
    caja(u"Text6"_s)->textEdited({});
    caja(u"Text2(0)"_s)->setFocus();
    // From the 9th to the 11th takes two days off: 3 becomes 1, but 2 becomes 0. One arrival out
    // of range is enough to refuse the change for both.
    dialogs().expectMessage(u"Se ha modificado el Dia de Suelta y se Restaran 2 Dia a las "
                            u"Palomas Grabadas , Desea Continuar"_s,
                            ui::Answer::Yes);
    dialogs().expectMessage(u"No se puede cambiar la Fecha de Suelta: quedarian Palomas "
                            u"Grabadas con un Dia anterior al de la Suelta"_s);
    aceptar();
    EXPECT_TRUE(w_->isVisible());
    EXPECT_EQ(dias(), (QStringList{u"3"_s, u"2"_s}));
    // The refused date is still in the window, so closing it asks about the unsaved change.
    dialogs().expectMessage(u"¿Desea salir sin guardar los cambios?"_s, ui::Answer::Yes);
    w_->close();
}

// By keyboard: a new release date, either answer to the day shift, then the
// recompute of the race as stored, naming each club without conditions once.
TEST_F(FichaConcurso, SavingRecomputesTheRaceAndNamesEachClubWithoutConditions) {
    const struct {
        ui::Answer respuesta;
        const char16_t* dia; // of the arrival of club 0001, stored on day 1
        double tireal;       // 10:00 after a 07:00 release; a day less the night on day 2
    } casos[] = {{ui::Answer::Yes, u"2", 1140}, {ui::Answer::No, u"1", 180}};
    for (const auto& c : casos) {
        // Both answers start from the same stored race, so the tables are emptied before each
        // pass.
        pal().execute(u"delete from concurso"_s);
        pal().execute(u"delete from coldeta"_s);
        pal().execute(u"delete from palclub"_s);
        pal().execute(u"insert into concurso (cocodigo, conombre, cofecha, cosuelta, coamanecer, "
                      u"coatardecer, codias) values ('7', 'SUR', #05/10/2026#, '07:00', '06:00', "
                      u"'21:00', 2)"_s);
        // Just club 0001 gets conditions, which is why the messages below name 0002 and 0003.
        pal().execute(u"insert into palclub (pcccodigo, pcclub, pctice, pcrema) "
                      u"values ('7', '0001', '10:00', '48:00')"_s);
        // Club 0002 has two rows and is named once; 0003's pigeon has not arrived.
        pal().execute(u"insert into coldeta (codigo, anilla, club, socio, comprobacion, dia, "
                      u"distancia, tireal) values ('7', 'a', '0001', '1', '10:00:00', '1', "
                      u"300000, 0), ('7', 'b', '0002', '2', '10:00:00', '1', 300000, 0), "
                      u"('7', 'c', '0003', '3', '', '', 300000, 0), "
                      u"('7', 'd', '0002', '4', '00:00:00', '', 300000, 0)"_s);
        abrir(listas::Modo::Modificar, u"7"_s);
        QWidget* foco = QApplication::focusWidget();
        // From the first box, Text6 is the fifth stop of Enter, so five presses are exactly
        // enough.
        for (int i = 0; i < 5 && foco != caja(u"Text6"_s); ++i) {
            QTest::keyClick(foco, Qt::Key_Return);
            foco = QApplication::focusWidget();
        }
        ASSERT_EQ(foco, caja(u"Text6"_s));
        // Digits alone are typed; the slashes come from the mask of the box.
        QTest::keyClicks(foco, u"09052026"_s);
        auto* aceptar = findControl<QPushButton>(w_.get(), u"Command1"_s);
        for (int i = 0; i < 40 && QApplication::focusWidget() != aceptar; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), aceptar);
        // The question about the days comes first, then one notice for each club without
        // conditions. Club 0003 is named although its pigeon has no arrival.
        dialogs().expectMessage(u"Se ha modificado el Dia de Suelta y se Sumaran 1 Dia a las "
                                u"Palomas Grabadas , Desea Continuar"_s,
                                c.respuesta);
        dialogs()
            .expectMessage(u"Falta las condiciones del Club 0002"_s)
            .title(u"Aviso"_s)
            .icon(ui::Icon::Information);
        dialogs().expectMessage(u"Falta las condiciones del Club 0003"_s).title(u"Aviso"_s);
        QTest::keyClick(aceptar, Qt::Key_Return);
        EXPECT_FALSE(w_->isVisible());
        auto fila = [this](const QString& anilla, const QString& campo) {
            return pal()
                .openRecordset(u"select * from coldeta where anilla = ?"_s, {anilla})
                .value(campo);
        };
        EXPECT_EQ(fila(u"a"_s, u"dia"_s).toString(), QString::fromUtf16(c.dia));
        // With No the release stays on the 10th at 07:00, and an arrival at 10:00 on day 1 gives
        // three hours, 180 minutes.
        EXPECT_DOUBLE_EQ(fila(u"a"_s, u"tireal"_s).toDouble(), c.tireal);
        // Computed with the defaults of a club without conditions, never 0001's.
        EXPECT_GT(fila(u"b"_s, u"tireal"_s).toDouble(), 0);
        // Neither an empty time nor 00:00:00 without a day counts as an arrival, so these flying
        // times stay 0.
        EXPECT_EQ(fila(u"c"_s, u"tireal"_s).toDouble(), 0);
        EXPECT_EQ(fila(u"d"_s, u"tireal"_s).toDouble(), 0);
    }
}

TEST_F(FichaConcurso, AceptarIsThereAsTheWindowOpensAndStoresWithoutTyping) {
    carrera();
    for (const auto& [modo, codigo] :
         {std::pair{listas::Modo::Alta, u"8"_s}, {listas::Modo::Modificar, u"7"_s}}) {
        abrir(modo, codigo);
        EXPECT_EQ(QApplication::focusWidget(), caja(u"Text2(0)"_s));
        EXPECT_TRUE(findControl<QPushButton>(w_.get(), u"Command1"_s)->isVisible());
    }
    bool guardado = false;
    // Connected after the loop, because each abrir() replaces the window. The one left open is
    // race 7 in modify mode.
    QObject::connect(w_.get(), &listas::VentanaRegistro::guardado, [&] { guardado = true; });
    aceptar();
    EXPECT_TRUE(guardado);
    EXPECT_FALSE(w_->isVisible());
}

TEST_F(FichaConcurso, ConsultStoresNothingAndAnEmptyDateIsRefused) {
    carrera();
    abrir(listas::Modo::Consulta, u"7"_s);
    EXPECT_TRUE(caja(u"Text2(0)"_s)->isReadOnly());
    // Entering a box in consult mode must not bring up Aceptar.
    caja(u"Text2(0)"_s)->setFocus();
    EXPECT_FALSE(findControl<QPushButton>(w_.get(), u"Command1"_s)->isVisible());
    w_->close();
    abrir(listas::Modo::Alta, u"8"_s);
    // The date box of a new race holds just its mask, which counts as no date. The count of 1
    // afterwards is race 7 alone.
    dialogs().expectMessage(u"Fecha de suelta inexistente"_s);
    aceptar();
    EXPECT_EQ(pal().openRecordset(u"select count(*) as n from concurso"_s).number(u"n"_s), 1);
    w_->close();
}

} // namespace
