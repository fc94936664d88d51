#include "clocks/bricon/GrabarBricon.h"

#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using entrada::Modo;
using relojes::LlegadaReloj;
using Fin = relojes::ResultadoGrabacion::Fin;

namespace {

// Member 100 of race C1 released at 07:00 (sunrise 07:00, sunset 21:00, one
// day) at 300000 metres, 12 pigeons sent; he has ring 21-7 in the race
// already, basketed in basket 4 and clocked at 08:00:00 with race number 09.
class GrabarBricon : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        existente();
    }
    void existente() {
        pal().execute(u"delete from coldeta"_s);
        fila({{u"socio"_s, u"100"_s},
              {u"anilla"_s, u"21-7"_s},
              {u"cesta"_s, u"4"_s},
              {u"carrera"_s, u"09"_s},
              {u"rosor"_s, u"OLD"_s},
              {u"comprobacion"_s, u"08:00:00"_s}});
    }
    relojes::ContextoGrabacion contexto(Modo modo = Modo::Comprobar, int temporada = 2026) {
        relojes::ContextoGrabacion c;
        entrada::MarcoSocio& m = c.marco;
        m.codigo = u" C1 "_s;
        m.fsuelta = u"11/05/26"_s;
        m.club = u"0001"_s;
        m.palenv = u"12"_s;
        m.palreg = u"10"_s;
        m.huso = u"30"_s;
        m.zona = u"3"_s;
        m.gn = u"A"_s;
        m.gr = u"B"_s;
        m.gs = u"C"_s;
        m.socio = u"100"_s;
        m.distancia = 300000;
        c.modo = modo;
        c.horario = {u"07:00"_s, u"07:00"_s, u"21:00"_s, 1, {}, {}};
        c.mcampto = u"V"_s;
        c.temporada = temporada;
        return c;
    }
    static LlegadaReloj llegada(const QString& anilla, const QString& hora,
                                const QString& carrera) {
        return relojes::llegadaBricon(
            {u"1"_s, u"Esp"_s, anilla, u"CHIP"_s, hora, u"1"_s, carrera, u"H,1"_s});
    }
    QVariant col(const QString& anilla, const QString& c) {
        return valor(u"coldeta"_s, c, u"anilla = ? and socio = '100'"_s, {anilla});
    }
};

// A row is stored only when its race number, as a number, is one that a box
// holds; a box or a row that reads as 0 names no race.
TEST_F(GrabarBricon, OnlyTheRowsOfTheTypedRaceNumbersAreStored) {
    struct Caso {
        QStringList cajas; // Text22, Text24, Text25
        QString carrera;   // the row's "conc"
        QVariant guardada; // carrera as stored, or none
    } const casos[] = {
        {{u"1"_s, u""_s, u""_s}, u"1"_s, u"1"_s},
        {{u"1"_s, u""_s, u""_s}, u"00000001"_s, u"1"_s},
        {{u"01"_s, u""_s, u""_s}, u" 1 "_s, u"1"_s},
        {{u"1"_s, u""_s, u""_s}, u"2"_s, {}},
        {{u"1"_s, u""_s, u""_s}, u"A"_s, {}},
        {{u"1"_s, u""_s, u""_s}, u"0"_s, {}},
        {{u"1"_s, u""_s, u""_s}, u""_s, {}},
        {{u"1"_s, u""_s, u""_s}, u"00000000"_s, {}},
        {{u""_s, u"3"_s, u""_s}, u"3"_s, u"3"_s},
        {{u""_s, u""_s, u"4"_s}, u"00000004"_s, u"4"_s},
        {{u"A"_s, u"0"_s, u""_s}, u"A"_s, {}},
        {{u"A"_s, u"0"_s, u""_s}, u"0"_s, {}},
        {{u""_s, u""_s, u""_s}, u""_s, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(
            QString(u"boxes "_s + k.cajas.join(u'|') + u" row "_s + k.carrera).toStdString());
        existente();
        const auto r = relojes::grabarListaBricon(
            pal(), {llegada(u"21-0000007"_s, u"14:05:30"_s, k.carrera)}, contexto(), k.cajas);
        ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
        if (k.guardada.isValid()) {
            EXPECT_EQ(r.grabadas, 1);
            EXPECT_EQ(col(u"21-7"_s, u"carrera"_s), k.guardada);
            EXPECT_EQ(col(u"21-7"_s, u"comprobacion"_s), u"14:05:30"_s);
        } else {
            EXPECT_EQ(r.grabadas, 0);
            EXPECT_EQ(col(u"21-7"_s, u"carrera"_s), u"09"_s);
            EXPECT_EQ(col(u"21-7"_s, u"comprobacion"_s), u"08:00:00"_s);
            EXPECT_EQ(col(u"21-7"_s, u"rosor"_s), u"OLD"_s);
        }
    }
}

// The existing ring keeps its basket and takes the computed flight; a new
// ring that did not arrive gets basket 0, no arrival and zero flight; both
// carry the pigeons-sent box and the groups, also in a season before 2014.
TEST_F(GrabarBricon, StoresTheListIntoTheMembersRows) {
    const auto r =
        relojes::grabarListaBricon(pal(),
                                   {llegada(u"21-0000007"_s, u"14:05:30"_s, u"00000001"_s),
                                    llegada(u"21/0000520"_s, u"00:00:00"_s, u"00000001"_s)},
                                   contexto(Modo::Comprobar, 2010), {u"1"_s, u""_s, u""_s});
    ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
    EXPECT_EQ(r.grabadas, 2);
    const struct {
        const char* anilla;
        QVariantMap columnas;
    } esperado[] = {
        {"21-7",
         {{u"cesta"_s, u"4"_s},
          {u"comprobacion"_s, u"14:05:30"_s},
          {u"tireal"_s, 425.5},
          {u"velocidad"_s, 705.0529},
          {u"apertura"_s, u"Si"_s},
          {u"rosor"_s, u"CHIP"_s},
          {u"pais"_s, u"Esp"_s},
          {u"palenv"_s, 12},
          {u"grupon"_s, u"3A"_s},
          {u"grupos"_s, u"3C"_s},
          {u"carrera"_s, u"1"_s},
          {u"lectura"_s, u"E"_s},
          {u"codigo"_s, u"C1"_s}}},
        {"21-520",
         {{u"cesta"_s, u"0"_s},
          {u"comprobacion"_s, u""_s},
          {u"tireal"_s, 0.0},
          {u"velocidad"_s, 0.0},
          {u"palenv"_s, 12},
          {u"grupor"_s, u"3B"_s}}},
    };
    for (const auto& e : esperado) {
        for (auto it = e.columnas.begin(); it != e.columnas.end(); ++it) {
            EXPECT_EQ(col(QString::fromLatin1(e.anilla), it.key()), it.value())
                << e.anilla << " " << it.key().toStdString();
        }
    }
}

// A ring whose number holds no digit names no pigeon: it is left out and
// named, never stored as 21-0, where two such pigeons would become one.
TEST_F(GrabarBricon, RingsWithoutNumberAreLeftOutAndNamed) {
    const auto r = relojes::grabarListaBricon(pal(),
                                              {llegada(u"21-ABCDEFG"_s, u"14:05:30"_s, u"1"_s),
                                               llegada(u"21/ XY"_s, u"14:06:00"_s, u"1"_s),
                                               llegada(u"21-0000007"_s, u"14:05:30"_s, u"1"_s)},
                                              contexto(), {u"1"_s, u""_s, u""_s});
    ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
    EXPECT_EQ(r.grabadas, 1);
    EXPECT_EQ(col(u"21-0"_s, u"comprobacion"_s), u"<no row>"_s);
    EXPECT_EQ(r.aviso(), u"Anillas sin número, no grabadas: 21-ABCDEFG, 21/ XY"_s);
}

TEST_F(GrabarBricon, WhileBasketingNoFlightIsComputed) {
    const auto r =
        relojes::grabarListaBricon(pal(), {llegada(u"21-0000007"_s, u"14:05:30"_s, u"1"_s)},
                                   contexto(Modo::Encestar), {u"1"_s, u""_s, u""_s});
    ASSERT_EQ(r.fin, Fin::Grabada);
    EXPECT_EQ(col(u"21-7"_s, u"comprobacion"_s), u"14:05:30"_s);
    EXPECT_EQ(col(u"21-7"_s, u"apertura"_s), u""_s);
    EXPECT_EQ(col(u"21-7"_s, u"tireal"_s), 0.0);
    EXPECT_EQ(col(u"21-7"_s, u"velocidad"_s), 0.0);
}

// Nothing is written when a value does not fit: a race number above 99, or a
// pigeons-sent box that is no number.
TEST_F(GrabarBricon, AValueThatDoesNotFitStoresNothing) {
    relojes::ContextoGrabacion malPalenv = contexto();
    malPalenv.marco.palenv = u"doce"_s;
    const struct {
        const char* nombre;
        QString carrera;
        relojes::ContextoGrabacion c;
        QString mensaje;
    } casos[] = {
        {"race 100", u"00000100"_s, contexto(),
         u"No se ha grabado ninguna paloma. Anilla 21-520: el campo carrera no admite \"100\""_s},
        {"palenv", u"100"_s, malPalenv,
         u"No se ha grabado ninguna paloma. Anilla 21/0000520: el campo palenv no admite "
         u"\"doce\""_s},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        existente();
        const auto r =
            relojes::grabarListaBricon(pal(),
                                       {llegada(u"21/0000520"_s, u"14:05:30"_s, k.carrera),
                                        llegada(u"21-0000007"_s, u"14:05:30"_s, k.carrera)},
                                       k.c, {u"100"_s, u""_s, u""_s});
        EXPECT_EQ(r.fin, Fin::Rechazada);
        EXPECT_EQ(r.mensaje, k.mensaje);
        EXPECT_EQ(col(u"21-7"_s, u"comprobacion"_s), u"08:00:00"_s);
        EXPECT_EQ(col(u"21-520"_s, u"comprobacion"_s), u"<no row>"_s);
    }
}

} // namespace
