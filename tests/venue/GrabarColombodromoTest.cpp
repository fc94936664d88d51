/*
 * Checks how GrabarLlegadasReloj turns clock readings into coldeta rows for one race. A reading is
 * matched by race, licence and ring, and then edits the row it finds or adds a new one. The
 * window's frame supplies what the reading lacks, such as club, coordinates and distance, and its
 * hours serve to work out flight time and speed. The result tells how many rows were stored and
 * which rings were repeated or flew for zero minutes or less; a busy database is reported there
 * too instead of being thrown.
 */
#include "venue/common/GrabarColombodromo.h"

#include "tests/races/flight/CarreraFixture.h"
#include "tests/support/ArchivoOcupado.h"

using namespace Qt::StringLiterals;
using relojes::LlegadaReloj;
using Fin = relojes::ResultadoGrabacion::Fin;

namespace {

// Race C1 stored from the venue "9": release 07:30, sunrise 06:45, sunset
// 21:15, three days, 487250 metres. Members 100 (regional R1, national N1)
// and 200.
class GrabarColombodromo : public CarreraTest {
protected:
    void SetUp() override {
        CarreraTest::SetUp();
        insertar(u"socios"_s,
                 {{u"slicencia"_s, u"100"_s}, {u"licreg"_s, u"R1"_s}, {u"licnac"_s, u"N1"_s}});
        insertar(u"socios"_s, {{u"slicencia"_s, u"200"_s}});
    }
    // The blanks around the club and the clock name must be gone in the stored row, and 1000,50
    // must arrive as 1000.5. horas takes release, days, sunrise and sunset in that order, as text.
    colombodromo::MarcoGrabacion marco() {
        colombodromo::MarcoGrabacion m;
        m.codigo = u"C1"_s;
        m.club = u" 9 "_s;
        m.Txt_fecha = u"11/05/26"_s;
        m.Txt_Distancia = u"487250"_s;
        m.Text5 = u"1000,50"_s;
        m.Text6 = u"2000,00"_s;
        m.Text7 = u"30"_s;
        m.Text8 = u"10/05/26"_s;
        m.Text18 = u" UNICON "_s;
        m.Text19 = u"55"_s;
        m.Text27 = u"Velocidad"_s;
        m.horas = {u"07:30"_s, u"3"_s, u"06:45"_s, u"21:15"_s};
        m.enceste = false;
        return m;
    }
    // The chip ends in the last two characters of the ring, so 21-0004567 gives CHIP67 and a
    // stored chip can be traced to its reading.
    static LlegadaReloj leida(const QString& anilla, const QString& hora, const QString& dia,
                              const QString& licencia) {
        LlegadaReloj l;
        l.pais = u"Esp"_s;
        l.anilla = anilla;
        l.hora = hora;
        l.dia = dia;
        l.chip = u"CHIP"_s + anilla.right(2);
        l.licencia = licencia;
        return l;
    }
    relojes::ResultadoGrabacion grabar(const QList<LlegadaReloj>& l) {
        return colombodromo::GrabarLlegadasReloj(pal(), l, marco());
    }
    // The ring is given in its stored form, without leading zeros: the reading 21-0004567 is found
    // as 21-4567.
    QVariant col(const QString& socio, const QString& anilla, const QString& c) {
        return valor(u"coldeta"_s, c, u"socio = ? and anilla = ?"_s, {socio, anilla});
    }
    int filas() { return int(pal().openRecordset(u"select * from coldeta"_s).recordCount()); }
};

TEST_F(GrabarColombodromo, EachRowIsItsOwnersWithTheVenueFields) {
    // The second reading has a blank licence and so no owner; it is left out, and three readings
    // give two rows. palenv is still 3, which matches the whole list.
    const auto r = grabar({leida(u"21-0004567"_s, u"13:05:00"_s, u"1"_s, u"100"_s),
                           leida(u"21-0000001"_s, u"10:00:00"_s, u"1"_s, u" "_s),
                           leida(u"21-0000002"_s, u"08:12:30"_s, u"123"_s, u"200"_s)});
    EXPECT_EQ(r.fin, Fin::Grabada);
    EXPECT_EQ(r.grabadas, 2);
    EXPECT_EQ(filas(), 2);
    // From 07:30 to 13:05 is 335 minutes, and 487250 / 335 is 1454.4776 when rounded to four
    // decimals. mcampto keeps only the first letter of the class in Text27.
    const struct {
        const char* columna;
        QVariant esperado;
    } campos[] = {
        {"pais", u"Esp"_s},
        {"comprobacion", u"13:05:00"_s},
        {"dia", u"1"_s},
        {"codigo", u"C1"_s},
        {"fecha", u"11/05/26"_s},
        {"club", u"9"_s},
        {"distancia", 487250},
        {"nreloj", u"1"_s},
        {"rosor", u"CHIP67"_s},
        {"palenv", 3},
        {"palreg", 0},
        {"ordenadas", 1000.5},
        {"abcisas", 2000.0},
        {"huso", u"30"_s},
        {"mcampto", u"V"_s},
        {"licreg", u"R1"_s},
        {"licnac", u"N1"_s},
        {"enceste", u"10/05/26"_s},
        {"reloj", u"UNICON"_s},
        {"numero", u"55"_s},
        {"lectura", u"E"_s},
        {"apertura", u"Si"_s},
        {"velocidad", 1454.4776},
        {"tireal", 335.0},
        {"cesta", u"0"_s},
    };
    for (const auto& c : campos) {
        SCOPED_TRACE(c.columna);
        const QVariant v = col(u"100"_s, u"21-4567"_s, QString::fromLatin1(c.columna));
        // Numbers are compared as doubles with a small tolerance, so the numeric type that the
        // column returns does not matter.
        if (c.esperado.typeId() == QMetaType::Double || c.esperado.typeId() == QMetaType::Int) {
            EXPECT_NEAR(v.toDouble(), c.esperado.toDouble(), 1e-9);
        } else {
            EXPECT_EQ(v.toString(), c.esperado.toString());
        }
    }
    // A member without regional and national licences; a day of three
    // characters stored blank while the flight still counts it.
    EXPECT_EQ(col(u"200"_s, u"21-2"_s, u"licreg"_s).toString(), QString());
    EXPECT_EQ(col(u"200"_s, u"21-2"_s, u"dia"_s).toString(), u" "_s);
    // 08:12:30 is 42.5 minutes after the release, and day 123 adds 122 days of 930 minutes. The
    // 510 taken from each 1440 are the night from 21:45 to 06:15, which starts half an hour after
    // sunset and ends half an hour before sunrise.
    EXPECT_NEAR(col(u"200"_s, u"21-2"_s, u"tireal"_s).toDouble(), 42.5 + 122 * (1440 - 510), 1e-9);
}

TEST_F(GrabarColombodromo, RowsAreFoundByRaceLicenceAndRing) {
    fila({{u"socio"_s, u"100"_s},
          {u"anilla"_s, u"21-4567"_s},
          {u"comprobacion"_s, u"09:00:00"_s},
          {u"tireal"_s, 90.0},
          {u"macom"_s, u"M"_s},
          {u"Norva"_s, u"X"_s},
          {u"cesta"_s, u"4"_s}});
    // The first two readings share a ring but not a licence, so the second must add a row and not
    // touch the one of member 100. The last two name one ring in long and short form, and they
    // meet only once the leading zeros are dropped.
    const auto r = grabar({leida(u"21-0004567"_s, QString(), u" "_s, u"100"_s),
                           leida(u"21-0004567"_s, QString(), u" "_s, u"200"_s),
                           leida(u"21-0000009"_s, u"13:05:00"_s, u"1"_s, u"100"_s),
                           leida(u"21-9"_s, u"21:50:00"_s, u"1"_s, u"100"_s)});
    EXPECT_EQ(r.fin, Fin::Grabada);
    EXPECT_EQ(filas(), 3); // the edited row, the other licence's, ring 21-9 once
    EXPECT_EQ(r.grabadas, 3);
    EXPECT_EQ(r.repetidas, QStringList{u"21-9"_s});
    // No arrival over one: the time emptied, the flight zeroed, the rest kept.
    EXPECT_EQ(col(u"100"_s, u"21-4567"_s, u"comprobacion"_s).toString(), QString());
    EXPECT_EQ(col(u"100"_s, u"21-4567"_s, u"tireal"_s).toDouble(), 0);
    EXPECT_EQ(col(u"100"_s, u"21-4567"_s, u"macom"_s).toString(), u"M"_s);
    EXPECT_EQ(col(u"100"_s, u"21-4567"_s, u"Norva"_s).toString(), u"X"_s);
    EXPECT_EQ(col(u"100"_s, u"21-4567"_s, u"cesta"_s).toString(), u"4"_s);
    EXPECT_EQ(col(u"200"_s, u"21-4567"_s, u"cesta"_s).toString(), u"0"_s);
    // The ring listed twice: its last reading.
    EXPECT_EQ(col(u"100"_s, u"21-9"_s, u"comprobacion"_s).toString(), u"21:50:00"_s);
    // 21:50 is past the end of the flying day at 21:45, so the flight is cut there: 14 hours and
    // 15 minutes from 07:30, or 855 minutes.
    EXPECT_NEAR(col(u"100"_s, u"21-9"_s, u"tireal"_s).toDouble(), 855.0, 1e-9);
}

TEST_F(GrabarColombodromo, AnArrivalBeforeTheReleaseIsStoredNegativeAndNamed) {
    // 06:40 is 50 minutes before the release, and 487250 / -50 gives the speed -9745. 07:30 is the
    // release itself: with a time of zero there is nothing to divide by, the speed is 0, and the
    // ring is listed as not positive but not as negative.
    const auto r = grabar({leida(u"21-0000001"_s, u"06:40:00"_s, u"1"_s, u"100"_s),
                           leida(u"21-0000002"_s, u"07:30:00"_s, u"1"_s, u"100"_s)});
    EXPECT_EQ(r.grabadas, 2);
    EXPECT_NEAR(col(u"100"_s, u"21-1"_s, u"tireal"_s).toDouble(), -50.0, 1e-9);
    EXPECT_NEAR(col(u"100"_s, u"21-1"_s, u"velocidad"_s).toDouble(), -9745.0, 1e-9);
    EXPECT_EQ(col(u"100"_s, u"21-2"_s, u"velocidad"_s).toDouble(), 0);
    EXPECT_EQ(r.tiemposNegativos, QStringList{u"21-1"_s});
    EXPECT_EQ(r.tiemposNoPositivos, QStringList{u"21-2"_s});
    EXPECT_TRUE(r.aviso().contains(u"antes de la suelta"_s)) << r.aviso().toStdString();
}

TEST_F(GrabarColombodromo, TheFrameDecidesOpeningClassAndRace) {
    const QList<LlegadaReloj> lista{leida(u"21-0000001"_s, u"13:05:00"_s, u"1"_s, u"100"_s)};
    colombodromo::MarcoGrabacion m = marco();
    m.enceste = true;
    m.Text27 = u"Entrenamiento"_s;
    EXPECT_EQ(colombodromo::GrabarLlegadasReloj(pal(), lista, m).grabadas, 1);
    EXPECT_EQ(col(u"100"_s, u"21-1"_s, u"apertura"_s).toString(), QString());
    EXPECT_EQ(col(u"100"_s, u"21-1"_s, u"mcampto"_s).toString(), u"E"_s);
    // Basketing still gives the flight of an arrival.
    EXPECT_NEAR(col(u"100"_s, u"21-1"_s, u"tireal"_s).toDouble(), 335.0, 1e-9);

    // A missing race code is a refusal with its own message, distinct from the Error outcome of a
    // failing database.
    m.codigo.clear();
    const auto r = colombodromo::GrabarLlegadasReloj(pal(), lista, m);
    EXPECT_EQ(r.fin, Fin::Rechazada);
    EXPECT_EQ(r.mensaje, u"No hay Concurso"_s);
}

TEST_F(GrabarColombodromo, MegaRowsCarryNoChipAndANewRowNoPigeonsSent) {
    // The old chip and the 9 make the edit visible: the chip becomes one blank and palenv becomes
    // 2, as many as the readings. The added row gets an empty chip and 0.
    fila({{u"socio"_s, u"100"_s},
          {u"anilla"_s, u"21-4567"_s},
          {u"rosor"_s, u"CHIP"_s},
          {u"palenv"_s, 9}});
    colombodromo::MarcoGrabacion m = marco();
    m.ventana = colombodromo::Ventana::Mega;
    LlegadaReloj editada = leida(u"21-0004567"_s, u"13:05:00"_s, u"1"_s, u"100"_s);
    LlegadaReloj nueva = leida(u"21-0000009"_s, u"13:05:00"_s, u"1"_s, u"100"_s);
    editada.chip.clear();
    nueva.chip.clear();
    for (const bool enceste : {false, true}) {
        SCOPED_TRACE(enceste ? "Enceste" : "Comprobacion");
        // Ring 21-9 must be new in both rounds. Left over from the first, it would be edited in
        // the second and come out with the values of an edited row.
        pal().execute(u"delete from coldeta where anilla = '21-9'"_s);
        m.enceste = enceste;
        EXPECT_EQ(colombodromo::GrabarLlegadasReloj(pal(), {editada, nueva}, m).grabadas, 2);
        const struct {
            const char* anilla;
            QVariant rosor, palenv;
        } filas[] = {{"21-4567", u" "_s, 2}, {"21-9", QString(), 0}};
        for (const auto& f : filas) {
            SCOPED_TRACE(f.anilla);
            const QString anilla = QString::fromLatin1(f.anilla);
            EXPECT_EQ(col(u"100"_s, anilla, u"rosor"_s).toString(), f.rosor.toString());
            EXPECT_EQ(col(u"100"_s, anilla, u"palenv"_s).toInt(), f.palenv.toInt());
            EXPECT_EQ(col(u"100"_s, anilla, u"apertura"_s).toString(),
                      enceste ? QString() : u"Si"_s);
        }
    }
}

TEST_F(GrabarColombodromo, AFailingRowStoresNothing) {
    const QList<LlegadaReloj> lista{leida(u"21-0000001"_s, u"13:05:00"_s, u"1"_s, u"100"_s),
                                    leida(u"21-0000002"_s, u"13:05:00"_s, u"1"_s, u"200"_s)};
    relojes::ResultadoGrabacion r;
    {
        // Holds the database file busy until the block ends. It has to be released before the rows
        // are counted and the same list is stored again, while r is declared outside so that the
        // result survives.
        const testenv::ArchivoOcupado ocupado(pal().path());
        EXPECT_NO_THROW(r = grabar(lista));
    }
    EXPECT_EQ(r.fin, Fin::Error);
    EXPECT_TRUE(r.mensaje.contains(pal().path())) << r.mensaje.toStdString();
    EXPECT_EQ(filas(), 0);
    EXPECT_EQ(grabar(lista).grabadas, 2);
    // The window's bar follows the rows as they are written.
    QList<int> avance;
    // Both rows exist by now, so this call edits them, and edited rows count in grabadas as well.
    EXPECT_EQ(colombodromo::GrabarLlegadasReloj(pal(), lista, marco(), [&](int n) { avance << n; })
                  .grabadas,
              2);
    EXPECT_EQ(avance, (QList<int>{1, 2}));
}

} // namespace
