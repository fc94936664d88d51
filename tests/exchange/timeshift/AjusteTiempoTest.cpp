/*
 * Checks the moving of arrival times by an amount, first as plain functions on text, then against
 * a season database, then through the window. The database tests share one path: rows go into
 * coldeta, a listing works out the new hour of each row without writing, and a separate store step
 * saves the listed hours and recomputes flight time and speed. The window tests inherit that
 * season and drive the same path by keys and clicks. Because listing and storing are separate
 * steps, many checks pin what happens between them: a repeated listing, a changed race, a refused
 * batch or an unsaved exit.
 */
#include "exchange/timeshift/AjusteTiempo.h"
#include "exchange/timeshift/AnadirT.h"
#include "platform/ui/ListView.h"
#include "platform/vb/Format.h"
#include "tests/support/Controls.h"
#include "tests/support/Temporada.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;
using timeshift::Sentido;

TEST(DesplazamientoHora, MueveLaHoraEnSegundosEnterosYSeNiegaFueraDelDia) {
    struct Caso {
        QString hora;
        QString cantidad;
        Sentido sentido;
        // Still filled in when the result leaves the day: 23:30:00 plus an hour reads 24:30:00,
        // and 00:10:00 minus twenty minutes reads -00:10:00. The text alone therefore does not
        // tell whether the hour can be stored.
        QString nueva;
        // True when the shifted hour falls before 00:00:00 or past the end of the day.
        bool fuera;
    };
    const Caso casos[] = {
        {u"10:15:30"_s, u"01:00:00"_s, Sentido::Anadir, u"11:15:30"_s, false},
        {u"10:00:13"_s, u"00:00:00"_s, Sentido::Anadir, u"10:00:13"_s, false},
        {u"10:15:30"_s, u"00:15:31"_s, Sentido::Quitar, u"09:59:59"_s, false},
        {u"10:15:30.50"_s, u"00:00:01"_s, Sentido::Anadir, u"10:15:31"_s, false},
        {u"23:30:00"_s, u"01:00:00"_s, Sentido::Anadir, u"24:30:00"_s, true},
        {u"00:10:00"_s, u"00:20:00"_s, Sentido::Quitar, u"-00:10:00"_s, true},
        {u""_s, u"01:00:00"_s, Sentido::Anadir, u""_s, false},
        {u" "_s, u"01:00:00"_s, Sentido::Anadir, u""_s, false},
        {u"00:00:00"_s, u"01:00:00"_s, Sentido::Anadir, u""_s, false},
        {u"  :  :  "_s, u"01:00:00"_s, Sentido::Quitar, u""_s, false},
    };
    for (const Caso& c : casos) {
        const auto a = timeshift::segundosCantidad(c.cantidad);
        // Stops the test before the amount is dereferenced below; an amount that cannot be read
        // has no value.
        ASSERT_TRUE(a) << c.cantidad.toStdString();
        const timeshift::HoraNueva n = timeshift::desplazarHora(c.hora, *a, c.sentido);
        EXPECT_EQ(n.hora, c.nueva) << c.hora.toStdString();
        EXPECT_EQ(n.fuera, c.fuera) << c.hora.toStdString();
    }
}

TEST(DesplazamientoHora, LaCantidadSeEscribeHhmmssYSoloLeeDigitosConMinutosYSegundosBajo60) {
    EXPECT_EQ(timeshift::reescribirCantidad(u"013000"_s), u"01:30:00"_s);
    EXPECT_EQ(timeshift::reescribirCantidad(u"01:30:00"_s), u"01:30:00"_s);
    // An empty amount stays empty instead of turning into 00:00:00, which would be a valid shift
    // of zero.
    EXPECT_EQ(timeshift::reescribirCantidad(u""_s), u""_s);
    // 1 x 3600 + 30 x 60 = 5400 seconds.
    EXPECT_EQ(timeshift::segundosCantidad(u"01:30:00"_s), 5400);
    EXPECT_EQ(timeshift::segundosCantidad(timeshift::reescribirCantidad(u"013000"_s)), 5400);
    // Each text passes through the rewriting first, as a typed amount does, so the rewriting must
    // not turn a bad one into a good one. The list covers minutes and seconds of 60 or more,
    // letters, a one-digit hour, a blank in place of a digit and too few digits.
    for (const QString& malo : {u""_s, u"01:75:00"_s, u"01:30:60"_s, u"ab:cd:ef"_s, u"1:30:00"_s,
                                u"01:3 :00"_s, u"0130"_s}) {
        EXPECT_FALSE(timeshift::segundosCantidad(timeshift::reescribirCantidad(malo)))
            << malo.toStdString();
    }
    EXPECT_EQ(timeshift::mensajeCantidadNoValida(u"01:75:00"_s),
              u"El tiempo 01:75:00 no es válido (hhmmss)"_s);
}

// A race of three days released at 07:00, sunrise 07:30 and sunset 21:00;
// club 0001 with basket 10:00 and interval 48:00, club 0002 without conditions;
// a one-day race C2 of the same times.
class AjusteTiempoTest : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        for (const auto& [codigo, dias] : {std::pair{u"C1"_s, 3}, std::pair{u"C2"_s, 1}}) {
            pal().execute(
                u"insert into concurso (cocodigo, conombre, cosuelta, coamanecer, "
                u"coatardecer, codias) values (?, 'VUELTA', '07:00', '07:30', '21:00', ?)"_s,
                {codigo, dias});
            // Conditions are given to club 0001 alone, in both races. Rows of another club find
            // none, which the tests of missing conditions depend on.
            pal().execute(u"insert into palclub (pcccodigo, pcclub, pctice, pcrema) values "
                          u"(?, '0001', '10:00', '48:00')"_s,
                          {codigo});
        }
    }
    db::Database& pal() { return state().dbPal; }

    // Inserts one arrival into coldeta. The defaults describe clock 1 without deviation and 210000
    // metres, so that a 10:30 arrival after the 07:00 release gives 210 minutes and a round 1000
    // metres per minute.
    void fila(const QString& anilla, const QString& hora, const QString& dia,
              const QVariantMap& mas = {}) {
        QVariantMap m = {{u"codigo"_s, u"C1"_s},   {u"club"_s, u"0001"_s},    {u"socio"_s, u"A1"_s},
                         {u"anilla"_s, anilla},    {u"comprobacion"_s, hora}, {u"dia"_s, dia},
                         {u"distancia"_s, 210000}, {u"nreloj"_s, u"1"_s},     {u"desviacion1"_s, 0},
                         {u"desviacion2"_s, 0}};
        for (auto i = mas.cbegin(); i != mas.cend(); ++i) {
            // Replaces a default of the same name or adds a further column, such as tireal, which
            // has no default here.
            m.insert(i.key(), i.value());
        }
        // One placeholder per column. QVariantMap returns keys() and values() in the same key
        // order, so each value lands in its own column whatever was added.
        QStringList marcas(m.size(), u"?"_s);
        pal().execute(u"insert into coldeta ("_s + m.keys().join(u',') + u") values ("_s +
                          marcas.join(u',') + u")"_s,
                      m.values());
    }
    timeshift::Listado listar(const QString& cantidad = u"00:00:00"_s,
                              Sentido sentido = Sentido::Anadir, const QString& club = u"0001"_s,
                              const QString& concurso = u"C1"_s) {
        // The flag chooses the search: false lists by club, true by member. The field not searched
        // by is left empty.
        return timeshift::listarHorasNuevas(pal(), {concurso, false, club, {}}, cantidad, sentido);
    }
    flight::ResultadoRecalculo grabar(const timeshift::Listado& l,
                                      const QString& concurso = u"C1"_s) {
        // Passes on just the rows, so an error in the listing is not seen here; a refused amount
        // looks like an empty list.
        return timeshift::grabarHorasNuevas(pal(), concurso, l.filas);
    }
    // Looks a row up by its ring alone, so a test must not reuse a ring, even in another race. The
    // column name is joined into the SQL and has to be a literal. A missing row gives an invalid
    // QVariant, which reads as 0 or as empty text.
    QVariant campo(const QString& anilla, const QString& columna) {
        db::Reader rs =
            pal().read(u"select "_s + columna + u" from coldeta where anilla = ?"_s, {anilla});
        return rs.next() ? rs.value(0) : QVariant();
    }
    QString tiempo(const QString& anilla) {
        return vb::Format(campo(anilla, u"tireal"_s).toDouble(), u"0.00"_s);
    }
};

// Stores with a shift of zero, so the hours stay put and only time and speed are worked out. The
// expected minutes fit a flying day of 07:00 to 21:30, 870 minutes long. B, at 08:00 on day 2, is
// 870 + 60 = 930; D, at 22:00 on day 1, stops at 870; E and F both reach two full days, 1740. C
// arrives before day 2 opens and comes out just above 870.
TEST_F(AjusteTiempoTest, ElTiempoDeVueloEsElDeLaReglaUnicaDeLosConcursos) {
    struct Caso {
        QString anilla, hora, dia;
        QVariantMap mas;
        QString tiempo;
    };
    // G to N cover the clock correction. For G, -30 seconds adds 0.5 x (210 + 600) / 2880 = 0.14
    // minutes, with 600 and 2880 being the club's 10:00 and 48:00. Positive deviations do not
    // follow that proportion: 120 adds nothing and 600 adds one minute. The clock number picks the
    // deviation column, so J on clock 2 ignores desviacion1 while M uses desviacion2; a blank
    // clock number, as in K and L, applies no correction.
    const Caso casos[] = {
        {u"A"_s, u"10:30:00"_s, u"1"_s, {}, u"210,00"_s},
        {u"B"_s, u"08:00:00"_s, u"2"_s, {}, u"930,00"_s},
        {u"C"_s, u"05:00:00"_s, u"2"_s, {}, u"870,02"_s},
        {u"D"_s, u"22:00:00"_s, u"1"_s, {}, u"870,00"_s},
        {u"E"_s, u"22:00:00"_s, u"2"_s, {}, u"1740,00"_s},
        {u"F"_s, u"21:30:00"_s, u"2"_s, {}, u"1740,00"_s},
        {u"G"_s, u"10:30:00"_s, u"1"_s, {{u"desviacion1"_s, -30}}, u"210,14"_s},
        {u"H"_s, u"10:30:00"_s, u"1"_s, {{u"desviacion1"_s, 600}}, u"211,00"_s},
        {u"I"_s, u"10:30:00"_s, u"1"_s, {{u"desviacion1"_s, 120}}, u"210,00"_s},
        {u"J"_s,
         u"10:30:00"_s,
         u"1"_s,
         {{u"nreloj"_s, u"2"_s}, {u"desviacion1"_s, 600}},
         u"210,00"_s},
        {u"K"_s,
         u"10:30:00"_s,
         u"1"_s,
         {{u"nreloj"_s, u""_s}, {u"desviacion1"_s, 600}},
         u"210,00"_s},
        {u"L"_s,
         u"10:30:00"_s,
         u"1"_s,
         {{u"nreloj"_s, u" "_s}, {u"desviacion1"_s, 600}},
         u"210,00"_s},
        {u"M"_s,
         u"10:30:00"_s,
         u"1"_s,
         {{u"nreloj"_s, u"2"_s}, {u"desviacion2"_s, 600}},
         u"211,00"_s},
        {u"N"_s, u"10:30:00"_s, u"1"_s, {{u"desviacion1"_s, 0}}, u"210,00"_s},
    };
    for (const Caso& c : casos) {
        fila(c.anilla, c.hora, c.dia, c.mas);
    }
    const flight::ResultadoRecalculo r = grabar(listar());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.filas, 14);
    EXPECT_TRUE(r.clubesSinCondiciones.isEmpty());
    for (const Caso& c : casos) {
        EXPECT_EQ(tiempo(c.anilla), c.tiempo) << c.anilla.toStdString();
        // A shift of zero must hand back the same hour and day, including the arrivals outside the
        // flying day, whose limits affect the time but not the stored hour.
        EXPECT_EQ(campo(c.anilla, u"comprobacion"_s).toString(), c.hora);
        EXPECT_EQ(campo(c.anilla, u"dia"_s).toString(), c.dia);
    }
    // 210000 metres / 210 minutes.
    EXPECT_EQ(vb::Format(campo(u"A"_s, u"velocidad"_s).toDouble(), u"0.0000"_s), u"1000,0000"_s);
}

TEST_F(AjusteTiempoTest, LaVelocidadDivideLosMetrosEnterosYUnConcursoDeUnDiaCuentaTMenosR) {
    // The half metre tells the two divisions apart: 246802 / 210 is 1175.2476, while 246802.5 /
    // 210 would be 1175.2500. The listing still shows the distance with its decimals.
    fila(u"A"_s, u"10:30:00"_s, u"1"_s, {{u"distancia"_s, 246802.5}});
    // Same club but another race, so the first listing must leave it out and return one row.
    fila(u"B"_s, u"10:30:00"_s, u"1"_s, {{u"codigo"_s, u"C2"_s}});
    const timeshift::Listado l = listar();
    ASSERT_EQ(l.filas.size(), 1);
    EXPECT_EQ(timeshift::textoDistancia(l.filas[0].distancia), u"246802,50"_s);
    ASSERT_TRUE(grabar(l).ok);
    EXPECT_EQ(vb::Format(campo(u"A"_s, u"velocidad"_s).toDouble(), u"0.0000"_s), u"1175,2476"_s);
    ASSERT_TRUE(grabar(listar(u"00:00:00"_s, Sentido::Anadir, u"0001"_s, u"C2"_s), u"C2"_s).ok);
    EXPECT_EQ(tiempo(u"B"_s), u"210,00"_s);
}

TEST_F(AjusteTiempoTest, GrabaLasHorasListadasUnaVezSinTocarElDiaNiLasFilasSinLlegada) {
    fila(u"A"_s, u"10:15:30"_s, u"2"_s);
    // Begins with a time and a speed although it has no arrival, to show that storing resets both
    // to 0.
    fila(u"B"_s, u"00:00:00"_s, u"1"_s, {{u"tireal"_s, 5}, {u"velocidad"_s, 7}});
    fila(u"C"_s, u""_s, u""_s);
    // Belongs to a club that is not listed, so its hour must survive the store.
    fila(u"D"_s, u"09:00:00"_s, u"1"_s, {{u"club"_s, u"0009"_s}});
    // The result is dropped on purpose. If listing wrote anything, the second listing would start
    // at 11:15:30 and show 12:15:30.
    listar(u"01:00:00"_s);
    const timeshift::Listado l = listar(u"01:00:00"_s);
    ASSERT_EQ(l.filas.size(), 3);
    EXPECT_EQ(l.filas[0].horaNueva, u"11:15:30"_s);
    EXPECT_EQ(l.filas[0].dia, u"2"_s);
    EXPECT_EQ(l.filas[1].horaNueva, u""_s);
    // The list shows day 0 for a row without arrival, yet the stored day remains 1, as checked
    // after the store.
    EXPECT_EQ(l.filas[1].dia, u"0"_s);
    const flight::ResultadoRecalculo r = grabar(l);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(campo(u"A"_s, u"comprobacion"_s).toString(), u"11:15:30"_s);
    EXPECT_EQ(campo(u"A"_s, u"dia"_s).toString(), u"2"_s);
    EXPECT_EQ(campo(u"B"_s, u"comprobacion"_s).toString(), u""_s);
    EXPECT_EQ(campo(u"B"_s, u"dia"_s).toString(), u"1"_s);
    EXPECT_EQ(campo(u"B"_s, u"tireal"_s).toDouble(), 0);
    EXPECT_EQ(campo(u"B"_s, u"velocidad"_s).toDouble(), 0);
    EXPECT_EQ(campo(u"D"_s, u"comprobacion"_s).toString(), u"09:00:00"_s);
    // A listing made after the store starts from the stored hour, so storing that new listing
    // would move the row another hour.
    EXPECT_EQ(listar(u"01:00:00"_s).filas[0].hora, u"11:15:30"_s);
}

TEST_F(AjusteTiempoTest, UnaListaVaciaNoGrabaNadaYUnaCantidadMalaNoLista) {
    // The 5 is a marker: recomputing this row would replace it with 210.
    fila(u"A"_s, u"10:30:00"_s, u"1"_s, {{u"tireal"_s, 5}});
    const flight::ResultadoRecalculo r = grabar(timeshift::Listado{});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.filas, 0);
    EXPECT_EQ(campo(u"A"_s, u"tireal"_s).toDouble(), 5);
    const timeshift::Listado l = listar(u"01:61:00"_s);
    EXPECT_EQ(l.error, u"El tiempo 01:61:00 no es válido (hhmmss)"_s);
    EXPECT_TRUE(l.filas.isEmpty());
}

// Missing conditions do not stop the store. The basket defaults to 12 hours, so 720 minutes enter
// the correction where club 0001 has 600, which gives 210,16 instead of 210,14.
TEST_F(AjusteTiempoTest, UnClubSinCondicionesCuentaConDoceYCuarentaYOchoHorasYSeNombra) {
    fila(u"A"_s, u"10:30:00"_s, u"1"_s, {{u"club"_s, u"0002"_s}, {u"desviacion1"_s, -30}});
    fila(u"B"_s, u"10:30:00"_s, u"1"_s, {{u"club"_s, u"0002"_s}});
    const flight::ResultadoRecalculo r = grabar(listar(u"00:00:00"_s, Sentido::Anadir, u"0002"_s));
    ASSERT_TRUE(r.ok);
    // -0.5 x (210 + 720) / 2880 minutes.
    EXPECT_EQ(tiempo(u"A"_s), u"210,16"_s);
    // Two rows of the club were stored, yet its code appears once.
    EXPECT_EQ(r.clubesSinCondiciones, QStringList{u"0002"_s});
}

TEST_F(AjusteTiempoTest, UnaFilaQueFallaDejaTodasComoEstaban) {
    fila(u"A"_s, u"10:30:00"_s, u"1"_s, {{u"tireal"_s, 5}});
    // One hour more makes 24:30:00, out of the day. A's new hour of 11:30:00 would be valid, but
    // the batch is stored whole or not at all.
    fila(u"B"_s, u"23:30:00"_s, u"1"_s, {{u"tireal"_s, 6}});
    flight::ResultadoRecalculo r = grabar(listar(u"01:00:00"_s));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, u"La hora nueva de la anilla B sale del día; no se ha grabado nada"_s);
    EXPECT_EQ(campo(u"A"_s, u"comprobacion"_s).toString(), u"10:30:00"_s);
    EXPECT_EQ(campo(u"A"_s, u"tireal"_s).toDouble(), 5);
}

TEST_F(AjusteTiempoTest, UnSocioSeBuscaEnMayusculasYUnConcursoInexistenteNoCuenta) {
    fila(u"A"_s, u"10:30:00"_s, u"1"_s, {{u"socio"_s, u"AB12"_s}});
    fila(u"B"_s, u"10:30:00"_s, u"1"_s, {{u"socio"_s, u"CD34"_s}});
    // Searches by member with the club left empty; the lower-case code has to find AB12 and leave
    // out CD34.
    const timeshift::Listado l = timeshift::listarHorasNuevas(pal(), {u"C1"_s, true, {}, u"ab12"_s},
                                                              u"00:00:00"_s, Sentido::Anadir);
    ASSERT_EQ(l.filas.size(), 1);
    EXPECT_EQ(l.filas[0].anilla, u"A"_s);
    // The rows come from C1 but are stored under a race that does not exist. The store must fail
    // before it gives A a flight time.
    const flight::ResultadoRecalculo r = grabar(l, u"XX"_s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(campo(u"A"_s, u"tireal"_s).toDouble(), 0);
}

// The window over the same season: club 0001 "CLUB UNO" and 0002 "CLUB DOS",
// member AB12 of club 0001, member SC1 of no club.
class AnadirTTest : public AjusteTiempoTest {
protected:
    void SetUp() override {
        AjusteTiempoTest::SetUp();
        pal().execute(u"insert into club (ccodigo, cnombre) values ('0001', 'CLUB UNO'), "
                      u"('0002', 'CLUB DOS')"_s);
        pal().execute(u"insert into socios (slicencia, snombre, sclub) values "
                      u"('AB12', 'PEPE', '0001'), ('SC1', 'SIN CLUB', '')"_s);
        fila(u"24-1"_s, u"10:15:30"_s, u"1"_s, {{u"socio"_s, u"AB12"_s}});
        fila(u"24-2"_s, u"10:30:00"_s, u"1"_s, {{u"socio"_s, u"CD34"_s}});
        // Set before any window opens, because the list shows distances with a decimal comma.
        state().SeparadorDecimal = u","_s;
    }
    void TearDown() override {
        // The window goes first, so a message raised while it is destroyed is still counted when
        // the expected dialogs are checked.
        w_.reset();
        dialogs().verifyDrained();
    }
    void abrir() {
        w_ = std::make_unique<timeshift::AnadirT>(state());
        w_->show();
        // Without an active window QApplication::focusWidget() returns null, and both the focus
        // checks and the typing helper rely on it.
        QApplication::setActiveWindow(w_.get());
        QCoreApplication::processEvents();
    }
    template <class T = QLineEdit> T* c(const QString& nombre) {
        return testenv::findControl<T>(w_.get(), nombre);
    }
    // Types into a box and leaves it by Enter.
    void teclear(const QString& caja, const QString& texto) {
        c(caja)->setFocus();
        QCoreApplication::processEvents();
        // Selecting the old text makes the typing replace it. Typing an empty text sends no key at
        // all, which is why that case presses Delete.
        c(caja)->selectAll();
        if (texto.isEmpty()) {
            QTest::keyClick(c(caja), Qt::Key_Delete);
        }
        QTest::keyClicks(c(caja), texto);
        // Goes to whichever control has the focus after the typing, which need not be the box that
        // was typed into.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void ver() {
        c<QPushButton>(u"Command1"_s)->click();
        QCoreApplication::processEvents();
    }
    void grabar() {
        // click() does nothing on a disabled button, so a test may call this after a store or on
        // an emptied list to show that nothing is written.
        c<QPushButton>(u"Command3"_s)->click();
        QCoreApplication::processEvents();
    }
    // Race C1, a club and an amount typed, then "Ver".
    void listarClub(const QString& club, const QString& cantidad) {
        teclear(u"Text5"_s, u"C1"_s);
        teclear(u"Text3"_s, club);
        teclear(u"Text7"_s, cantidad);
        ver();
    }
    ui::ListView* lista() { return c<ui::ListView>(u"ListView1"_s); }
    std::unique_ptr<timeshift::AnadirT> w_;
};

TEST_F(AnadirTTest, AbreConSusOpcionesYLosCodigosSeBuscanEnMayusculas) {
    abrir();
    EXPECT_EQ(w_->windowTitle(), u"A\u00f1adir Tiempo a un Vuelo"_s);
    EXPECT_TRUE(c<QRadioButton>(u"Option1"_s)->isChecked());
    // Checked together with Option1, so the two belong to separate choices: club or member, and
    // add or take away.
    EXPECT_TRUE(c<QRadioButton>(u"Option3"_s)->isChecked());
    EXPECT_FALSE(c<QGroupBox>(u"Frame2"_s)->isVisible());
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text5"_s));
    EXPECT_EQ(c(u"Text3"_s)->maxLength(), 4);

    // Choosing the search by member reveals Frame2, and Enter in the race box then leads to the
    // member box.
    c<QRadioButton>(u"Option2"_s)->click();
    EXPECT_TRUE(c<QGroupBox>(u"Frame2"_s)->isVisible());
    teclear(u"Text5"_s, u"c1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"C1"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));
    // The member's own record supplies the club: sclub 0001 fills the code, and the code brings
    // the name.
    teclear(u"Text1"_s, u"ab12"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"PEPE"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"0001"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"CLUB UNO"_s);

    // An unknown member empties the club code, while the club name from the previous member stays
    // on screen.
    teclear(u"Text1"_s, u"zz9"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"Socio Inexistente"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u""_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"CLUB UNO"_s);
    teclear(u"Text1"_s, u"sc1"_s);
    // This is the name stored for member SC1, not a notice. His club is empty, so the code box is
    // emptied and the older club name stays, as with an unknown member.
    EXPECT_EQ(c(u"Text2"_s)->text(), u"SIN CLUB"_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u""_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"CLUB UNO"_s);

    teclear(u"Text5"_s, u"x9"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u"Concurso Inexistente"_s);
    teclear(u"Text3"_s, u"0009"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"Club Inexistente"_s);
}

TEST_F(AnadirTTest, LaCantidadSeEscribeHhmmssYVerSoloConCantidad) {
    abrir();
    teclear(u"Text7"_s, u"013000"_s);
    EXPECT_EQ(c(u"Text7"_s)->text(), u"01:30:00"_s);
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    // The Enter that leaves the amount lands on "Ver", not on "Salir".
    EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>(u"Command1"_s));
    teclear(u"Text7"_s, u""_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());

    teclear(u"Text5"_s, u"C1"_s);
    teclear(u"Text3"_s, u"0001"_s);
    // Leaving the box only inserts the separators, giving 01:75:00. The range is checked when the
    // listing is asked for, which then leaves the list empty and storing disabled.
    teclear(u"Text7"_s, u"017500"_s);
    // Announced before the click, because the message opens while the click is being handled.
    dialogs().expectMessage(u"El tiempo 01:75:00 no es v\u00e1lido (hhmmss)"_s);
    ver();
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
}

TEST_F(AnadirTTest, VerListaYGrabarGuardaUnaVezLoListado) {
    abrir();
    teclear(u"Text5"_s, u"c1"_s);
    teclear(u"Text3"_s, u"0001"_s);
    teclear(u"Text7"_s, u"010000"_s);
    ver();
    // Listing twice must replace the rows, giving two and not four, and must start again from the
    // stored hours.
    ver();
    ASSERT_EQ(lista()->rowCount(), 2);
    // The columns are ring, hour, new hour, day, distance, clock and the two deviations.
    EXPECT_EQ(lista()->rowTexts()[0], (QStringList{u"24-1"_s, u"10:15:30"_s, u"11:15:30"_s, u"1"_s,
                                                   u"210000,00"_s, u"1"_s, u"0"_s, u"0"_s}));
    EXPECT_EQ(lista()->headerItem()->text(5), u"N\u00baR"_s);
    // The option only recaptions: the listed times are stored.
    c<QRadioButton>(u"Option4"_s)->click();
    EXPECT_EQ(c<QGroupBox>(u"Frame4"_s)->title(), u"Tiempo a Quitar hhmmss"_s);
    EXPECT_EQ(lista()->rowCount(), 2);
    ASSERT_TRUE(c<QPushButton>(u"Command3"_s)->isEnabled());
    grabar();
    EXPECT_EQ(c(u"Text8"_s)->text(), u"Proceso Terminado"_s);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    EXPECT_EQ(campo(u"24-1"_s, u"comprobacion"_s).toString(), u"11:15:30"_s);
    EXPECT_EQ(campo(u"24-2"_s, u"comprobacion"_s).toString(), u"11:30:00"_s);
    // 11:30 less the 07:00 release is 270 minutes, so the time was worked out from the new hour
    // and not from 10:30.
    EXPECT_EQ(tiempo(u"24-2"_s), u"270,00"_s);
    // "Grabar" again has nothing to store.
    grabar();
    EXPECT_EQ(campo(u"24-2"_s, u"comprobacion"_s).toString(), u"11:30:00"_s);
}

TEST_F(AnadirTTest, CambiarElConcursoTrasVerVaciaLaLista) {
    abrir();
    listarClub(u"0001"_s, u"010000"_s);
    ASSERT_EQ(lista()->rowCount(), 2);
    // The listed rows belong to C1. Emptying the list when the race changes keeps them from being
    // stored under C2.
    teclear(u"Text5"_s, u"C2"_s);
    EXPECT_EQ(lista()->rowCount(), 0);
    EXPECT_FALSE(c<QPushButton>(u"Command3"_s)->isEnabled());
    grabar();
    EXPECT_EQ(campo(u"24-1"_s, u"comprobacion"_s).toString(), u"10:15:30"_s);
}

TEST_F(AnadirTTest, UnClubSinCondicionesSeAvisaYUnaHoraFueraDelDiaNoGraba) {
    fila(u"24-3"_s, u"10:30:00"_s, u"1"_s, {{u"club"_s, u"0002"_s}});
    abrir();
    listarClub(u"0002"_s, u"000000"_s);
    ASSERT_EQ(lista()->rowCount(), 1);
    // A notice and not a refusal: the store still ends as finished.
    dialogs().expectMessage(u"Falta las condiciones del Club 0002"_s);
    grabar();
    EXPECT_EQ(c(u"Text8"_s)->text(), u"Proceso Terminado"_s);

    // 10:15:30 plus 14 hours is 24:15:30. Ring 24-2 would leave the day too, at 24:30:00, but the
    // message names 24-1.
    listarClub(u"0001"_s, u"140000"_s);
    dialogs().expectMessage(
        u"La hora nueva de la anilla 24-1 sale del d\u00eda; no se ha grabado nada"_s);
    grabar();
    // The finished text of the previous store must not remain after a refused one.
    EXPECT_EQ(c(u"Text8"_s)->text(), u""_s);
    EXPECT_EQ(campo(u"24-2"_s, u"comprobacion"_s).toString(), u"10:30:00"_s);
}

TEST_F(AnadirTTest, SalirConUnaListaSinGrabarPreguntaYNoEsLaRespuestaPorDefecto) {
    abrir();
    listarClub(u"0001"_s, u"010000"_s);
    // Answered No, so the window stays open with its list and the rows can still be stored.
    dialogs().expectMessage(u"\u00bfDesea salir sin guardar los cambios?"_s, ui::Answer::No);
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_TRUE(w_->isVisible());
    grabar();
    // After the store nothing is pending, so the same key closes the window and no question is
    // announced for it.
    QTest::keyClick(w_.get(), Qt::Key_Escape);
    EXPECT_FALSE(w_->isVisible());
}
