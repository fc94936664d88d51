/*
 * Checks the continuous reading of the clock, where a timer starts passes and each reading ends in
 * a cycle. empezar checks the interval and keeps the settings, tick emits pase unless a pass or
 * another reading is running, and ciclo or finPase ends the pass so that a later tick can start
 * the next. The tests call tick themselves instead of waiting for the timer, and use a
 * CicloSustituido to see what the cycle receives.
 */
#include "venue/common/LecturaContinua.h"

#include "tests/support/TestEnv.h"

#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;
using colombodromo::CicloSustituido;
using colombodromo::LecturaContinua;
using colombodromo::PaseEnVivo;
using colombodromo::ResultadoCiclo;

namespace {

// Blanks around a whole number are allowed; signs, decimals and units are not, and 0 comes with a
// message. The upper limit is that of int: 2147483 seconds are 2147483000 ms, below 2147483647,
// while 2147484 seconds would pass it.
TEST(LecturaContinua, IntervaloDeTLectura) {
    const struct {
        QString tlectura;
        int ms;
    } casos[] = {
        {u"30"_s, 30000},
        {u" 30 "_s, 30000},
        {u"1"_s, 1000},
        {u"2147483"_s, 2147483000},
        {u"0"_s, 0},
        {u""_s, 0},
        {u"   "_s, 0},
        {u"-5"_s, 0},
        {u"1.5"_s, 0},
        {u"1,5"_s, 0},
        {u"30 s"_s, 0},
        {u"2147484"_s, 0},
        {u"+3"_s, 0},
        {u"abc"_s, 0},
        {u"99999999999999999999"_s, 0},
    };
    for (const auto& c : casos) {
        const colombodromo::IntervaloLectura i = colombodromo::intervaloLectura(c.tlectura);
        EXPECT_EQ(i.ms, c.ms) << c.tlectura.toStdString();
        EXPECT_EQ(i.mensaje.contains(u"T. Lectura en segundo del Reloj"_s), c.ms == 0)
            << c.tlectura.toStdString();
    }
}

class Continua : public testenv::ProgramTest {
protected:
    colombodromo::AjustesWeb ajustes(const QString& tlectura) {
        colombodromo::AjustesWeb a;
        a.tlectura = tlectura;
        a.servidor = u"ftp.venue.es"_s;
        a.rasubir = u"C:\\web\\vivo.html"_s;
        a.raremoto = u"/vivo.html"_s;
        return a;
    }
    // Declared before lectura, which is built with it. Members are destroyed in reverse order, so
    // the timer outlives its user.
    QTimer timer;
    LecturaContinua lectura{state(), timer};
};

TEST_F(Continua, UnTLecturaNoValidoNoEmpiezaNada) {
    // empezar returns the text of the refusal, so an empty result means that the reading started.
    EXPECT_FALSE(lectura.empezar(ajustes(u"0"_s)).isEmpty());
    EXPECT_FALSE(lectura.empezar(ajustes({})).isEmpty());
    EXPECT_FALSE(timer.isActive());
    EXPECT_FALSE(lectura.activa());
    QSignalSpy pases(&lectura, &LecturaContinua::pase);
    lectura.tick();
    EXPECT_EQ(pases.count(), 0);

    // A refusal after a start leaves the running reading as it was.
    EXPECT_TRUE(lectura.empezar(ajustes(u"30"_s)).isEmpty());
    EXPECT_FALSE(lectura.empezar(ajustes(u"x"_s)).isEmpty());
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 30000);
    EXPECT_EQ(lectura.ajustes().tlectura, u"30"_s);
}

TEST_F(Continua, CadaPaseTerminaEnElCicloConLosAjustesDelComienzo) {
    ASSERT_TRUE(lectura.empezar(ajustes(u"30"_s)).isEmpty());
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 30000);
    EXPECT_TRUE(lectura.activa());

    QList<PaseEnVivo> vistos;
    CicloSustituido ciclo([&](const PaseEnVivo& p) {
        vistos << p;
        ResultadoCiclo r;
        r.filas.append({u"1"_s, {u"Esp"_s, u"21-0004567"_s}});
        return r;
    });
    QSignalSpy pases(&lectura, &LecturaContinua::pase);
    for (const QByteArray& respuesta : {QByteArray("\x06uno\x04"), QByteArray("\x06dos\x04")}) {
        lectura.tick();
        EXPECT_TRUE(lectura.enPase());
        PaseEnVivo p;
        p.respuesta = respuesta;
        p.marco.codigo = u"AB12"_s;
        p.ajustes.servidor = u"otro"_s; // the start's settings count
        const ResultadoCiclo r = lectura.ciclo(p);
        ASSERT_EQ(r.filas.size(), 1);
        EXPECT_FALSE(lectura.enPase());
    }
    EXPECT_EQ(pases.count(), 2);
    ASSERT_EQ(ciclo.llamadas().size(), 2);
    EXPECT_EQ(ciclo.llamadas()[0].respuesta, QByteArray("\x06uno\x04"));
    EXPECT_EQ(ciclo.llamadas()[1].respuesta, QByteArray("\x06dos\x04"));
    EXPECT_EQ(ciclo.llamadas()[1].marco.codigo, u"AB12"_s);
    EXPECT_EQ(ciclo.llamadas()[1].ajustes, ajustes(u"30"_s));

    // Settings changed later in the venue file reach the cycle only through a new start.
    ASSERT_TRUE(lectura.empezar(ajustes(u"45"_s)).isEmpty());
    // A new start needs no parar first: it replaces the interval and the kept settings together.
    EXPECT_EQ(timer.interval(), 45000);
    lectura.ciclo({});
    EXPECT_EQ(ciclo.llamadas().back().ajustes.tlectura, u"45"_s);

    lectura.parar();
    EXPECT_FALSE(timer.isActive());
    // "Salir" stops the passes, the readings still end in the cycle.
    EXPECT_TRUE(lectura.activa());
}

TEST_F(Continua, UnTicDuranteUnPaseNoEmpiezaOtro) {
    ASSERT_TRUE(lectura.empezar(ajustes(u"30"_s)).isEmpty());
    QSignalSpy pases(&lectura, &LecturaContinua::pase);
    lectura.tick();
    lectura.tick(); // the transfer still runs
    EXPECT_EQ(pases.count(), 1);

    // Inside the cycle too (it lets events run while it uploads).
    CicloSustituido ciclo([&](const PaseEnVivo&) {
        // The pass must still count as running here. If ciclo closed it on entry, this tick would
        // start a second pass inside the first.
        lectura.tick();
        return ResultadoCiclo{};
    });
    lectura.ciclo({});
    EXPECT_EQ(pases.count(), 1);

    // A pass that read nothing ends as well.
    lectura.tick();
    EXPECT_EQ(pases.count(), 2);
    lectura.finPase();
    bool ocupada = true; // the window's own reading ("Leer Reloj") runs
    // The condition is asked at each tick and not stored once, so changing ocupada through the
    // captured reference is enough to let the next tick start a pass.
    lectura.ocupadaSi([&] { return ocupada; });
    lectura.tick();
    EXPECT_EQ(pases.count(), 2);
    ocupada = false;
    lectura.tick();
    EXPECT_EQ(pases.count(), 3);
}

TEST_F(Continua, SinCicloPublicadoNoSeListaNada) {
    ASSERT_TRUE(lectura.empezar(ajustes(u"30"_s)).isEmpty());
    PaseEnVivo p;
    // The literal is split because a hex escape takes all the hex digits that follow it; joined,
    // the 0 would become part of \x02.
    p.respuesta = "\x06\x02"
                  "0x\x03\x04";
    EXPECT_TRUE(lectura.ciclo(p).filas.isEmpty());
}

} // namespace
