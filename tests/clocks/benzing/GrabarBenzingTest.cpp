/*
 * Stores a simulated Benzing reading through grabarListaBenzing and reads the rows of coldeta back
 * with SQL. The helper lectura turns a scripted clock file into rows by way of leerEvaluacion,
 * contexto supplies the race and member they belong to, and col fetches one stored column by ring.
 * The tests vary the region, the class and the tick for designations, then feed in stamps that
 * cannot be read and finally an empty list. Rows seeded before the call show what storing
 * overwrites and what it leaves alone.
 */
#include "clocks/benzing/GrabarBenzing.h"

#include "platform/vendor/Benzing.h"
#include "tests/clocks/benzing/RegistrosBenzing.h"
#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using namespace pruebas_benzing;

namespace {

// Race C1 released 16/05/26 at 07:00 (sunrise 07:00, sunset 21:00, one day);
// member 100 at 300000 metres has the ring 19-0084210 basketed, stored in
// the region's form, designated and with an old regional licence.
class GrabarBenzing : public CarreraTest {
protected:
    // Region and class are the two inputs the cases vary; everything else stays constant, so a
    // difference in the stored rows comes from those two or from the tick.
    relojes::ContextoGrabacion contexto(const QString& comunidad, const QString& clase) {
        relojes::ContextoGrabacion c;
        entrada::MarcoSocio& m = c.marco;
        m.codigo = u"C1"_s;
        m.fsuelta = u"16/05/26"_s;
        m.clase = clase;
        // The blanks around R77 are deliberate: the tests expect a stored licence of "R77", which
        // holds only if it is trimmed on the way.
        m.licreg = u" R77 "_s;
        m.club = u"0001"_s;
        m.socio = u"100"_s;
        m.distancia = 300000;
        m.comunidad = comunidad;
        c.modo = entrada::Modo::Comprobar;
        // Release and sunrise coincide and sunset is hours after the 14:05:30 arrival, so no night
        // falls inside the flight and its time is a plain subtraction.
        c.horario = {u"07:00"_s, u"07:00"_s, u"21:00"_s, 1, {}, {}};
        c.temporada = 2026;
        return c;
    }
    // The clock's two pigeons of race 01: one clocked at 14:05:30 on the
    // race date, one without arrival.
    QList<relojes::FilaBenzing> lectura() {
        const QString ruta = programFolder() + u"/reloj.txt"_s;
        escribirReloj(ruta, 1, sistema("GARCIA", "100"),
                      {{0, evaluacion("<", "19", "0084210", "01", "260516140530", "CHIPA")},
                       {0, evaluacion("2", "19", "0004711", "01", "------------", "CHIPB")}});
        vendor::SimuladorBenzing reloj;
        EXPECT_TRUE(reloj.cargar(ruta));
        // The reading is asked for race 01 and class Social, whatever class contexto carries
        // later; the class that matters for the designation is the one given when storing.
        return relojes::leerEvaluacion(reloj, pal(), {1, {u"01"_s}, u"16/05/26"_s, u"Social"_s})
            .filas;
    }
    // The ring is compared as exact text, so callers must pass it in the form the region stores:
    // "19-84210" and "19-0084210" are different keys here.
    QVariant col(const QString& anilla, const QString& c) {
        return valor(u"coldeta"_s, c, u"anilla = ? and socio = '100'"_s, {anilla});
    }
};

// Each case gives the ring forms and the designation expected for one mix of region, class and
// tick. Dalmacia drops the leading zeros of the number, so 0084210 becomes 84210, while "dalmacia"
// keeps them because the region name is matched by case. The D survives in just one case, where
// Brezalia, Regional and the tick come together.
TEST_F(GrabarBenzing, TheReadingIsStoredByTheRegionsRules) {
    const struct {
        const char* nombre;
        QString comunidad, clase;
        bool marcada;
        QString anillaA, anillaB, desig;
    } casos[] = {
        {"Dal region", u"Dalmacia"_s, u"Regional"_s, true, u"19-84210"_s, u"19-4711"_s, u""_s},
        {"Brezalia, ticked", u"Brezalia"_s, u"Regional"_s, true, u"19-0084210"_s, u"19-0004711"_s,
         u"D"_s},
        {"Brezalia, not ticked", u"Brezalia"_s, u"Regional"_s, false, u"19-0084210"_s,
         u"19-0004711"_s, u""_s},
        {"Brezalia, national", u"Brezalia"_s, u"Nacional"_s, true, u"19-0084210"_s, u"19-0004711"_s,
         u""_s},
        {"region written otherwise", u"dalmacia"_s, u"Regional"_s, true, u"19-0084210"_s,
         u"19-0004711"_s, u""_s},
    };
    // One reading serves all the cases, so the rows go in with the clock's full seven-digit number
    // each time and any shortening happens while storing.
    const QList<relojes::FilaBenzing> filas = lectura();
    ASSERT_EQ(filas.size(), 2);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this the rows of the previous case would stay, and as the ring form changes
        // between cases the count of two would no longer hold.
        pal().execute(u"delete from coldeta"_s);
        // The seeded row uses the region's ring form so that storing finds and updates it. Its
        // cesta must survive, its licence must be replaced, and its D must be blanked in the cases
        // that expect no designation.
        fila({{u"socio"_s, u"100"_s},
              {u"anilla"_s, c.anillaA},
              {u"cesta"_s, u"5"_s},
              {u"desigc"_s, u"D"_s},
              {u"licreg"_s, u"OLD"_s}});
        const relojes::ResultadoGrabacion r =
            relojes::grabarListaBenzing(pal(), filas, contexto(c.comunidad, c.clase), c.marcada);
        ASSERT_EQ(r.fin, relojes::ResultadoGrabacion::Fin::Grabada) << r.mensaje.toStdString();
        EXPECT_EQ(relojes::textoGrabadas(r.grabadas), u"Palomas Grabadas: 2"_s);
        // Two rows mean that ring A was updated in place and ring B inserted; a third would show
        // that A was not recognised in its stored form.
        EXPECT_EQ(pal().openRecordset(u"select * from coldeta where socio = '100'"_s).recordCount(),
                  2);
        for (const QString& a : {c.anillaA, c.anillaB}) {
            EXPECT_EQ(col(a, u"licreg"_s).toString(), u"R77"_s) << a.toStdString();
            EXPECT_EQ(col(a, u"desigc"_s).toString(), c.desig) << a.toStdString();
            // Both rows carry the size of the whole reading, including the pigeon without arrival.
            EXPECT_EQ(col(a, u"palenv"_s).toInt(), 2);
            EXPECT_EQ(col(a, u"carrera"_s).toString(), u"01"_s);
            EXPECT_EQ(col(a, u"lectura"_s).toString(), u"E"_s);
        }
        EXPECT_EQ(col(c.anillaA, u"cesta"_s).toString(), u"5"_s);
        EXPECT_EQ(col(c.anillaA, u"pais"_s).toString(), u"Esp"_s);
        // The chip code keeps its padding to eight characters, so CHIPA is followed by three
        // blanks.
        EXPECT_EQ(col(c.anillaA, u"rosor"_s).toString(), u"CHIPA   "_s);
        EXPECT_EQ(col(c.anillaA, u"comprobacion"_s).toString(), u"14:05:30"_s);
        EXPECT_EQ(col(c.anillaA, u"dia"_s).toString(), u"1"_s);
        // From 07:00 to 14:05:30 is 7 h 5 min 30 s, that is 7 * 60 + 5 + 0.5 = 425.5 minutes.
        EXPECT_NEAR(col(c.anillaA, u"tireal"_s).toDouble(), 425.5, 1e-9);
        // 300000 / 425.5 = 705.05287..., expected as 705.0529. The tolerance of 1e-9 makes the
        // rounding to four decimals part of the check.
        EXPECT_NEAR(col(c.anillaA, u"velocidad"_s).toDouble(), 705.0529, 1e-9);
        // The stamp without arrival: no arrival, nothing computed.
        EXPECT_EQ(col(c.anillaB, u"cesta"_s).toString(), u"0"_s);
        EXPECT_EQ(col(c.anillaB, u"pais"_s).toString(), u"BEL"_s);
        EXPECT_EQ(col(c.anillaB, u"comprobacion"_s).toString(), u""_s);
        EXPECT_EQ(col(c.anillaB, u"dia"_s).toString(), u"0"_s);
        EXPECT_DOUBLE_EQ(col(c.anillaB, u"tireal"_s).toDouble(), 0);
        EXPECT_DOUBLE_EQ(col(c.anillaB, u"velocidad"_s).toDouble(), 0);
    }
}

// A stamp or a file time that is no time is no arrival: the ring's row
// keeps what it held and the notice names it; a stamp before the release is
// stored with zeros and named.
TEST_F(GrabarBenzing, TimesThatDoNotReadAreLeftOutAndNamed) {
    const QString ruta = programFolder() + u"/reloj.txt"_s;
    // The first stamp has a letter in the hour, the second reads as hour 25 and minute 61, and the
    // third is a real time, 06:59:00, one minute before the 07:00 release.
    escribirReloj(ruta, 1, sistema("GARCIA", "100"),
                  {{0, evaluacion("<", "19", "0084210", "01", "2605161A0530", "CHIPA")},
                   {0, evaluacion("<", "19", "0004711", "01", "260516256100", "CHIPB")},
                   {0, evaluacion("<", "19", "0000005", "01", "260516065900", "CHIPC")}});
    vendor::SimuladorBenzing reloj;
    ASSERT_TRUE(reloj.cargar(ruta));
    QList<relojes::FilaBenzing> filas =
        relojes::leerEvaluacion(reloj, pal(), {1, {u"01"_s}, u"16/05/26"_s, u"Social"_s}).filas;
    // Built by hand because its time is already text with question marks, which has to be refused
    // just like an unreadable clock stamp.
    relojes::FilaBenzing archivo; // as the Benzing file lists it
    archivo.pais = u"Esp"_s;
    archivo.anilla = u"19-0000006"_s;
    archivo.comprobacion = u"??:??:??"_s;
    archivo.dia = u"1"_s;
    archivo.carrera = u"01"_s;
    filas << archivo;
    // This row is the first ring in Dalmacia's form, already holding a time, so that an overwrite
    // by the unreadable stamp would show.
    fila(
        {{u"socio"_s, u"100"_s}, {u"anilla"_s, u"19-84210"_s}, {u"comprobacion"_s, u"08:00:00"_s}});

    const relojes::ResultadoGrabacion r =
        relojes::grabarListaBenzing(pal(), filas, contexto(u"Dalmacia"_s, u"Regional"_s), false);
    ASSERT_EQ(r.fin, relojes::ResultadoGrabacion::Fin::Grabada) << r.mensaje.toStdString();
    EXPECT_EQ(relojes::textoGrabadas(r.grabadas), u"Palomas Grabadas: 1"_s);
    // The two rows are the seeded one and 19-5; the refused rings 4711 and 6 must not leave even
    // an empty row behind.
    EXPECT_EQ(pal().openRecordset(u"select * from coldeta where socio = '100'"_s).recordCount(), 2);
    EXPECT_EQ(col(u"19-84210"_s, u"comprobacion"_s).toString(), u"08:00:00"_s);
    EXPECT_EQ(col(u"19-5"_s, u"comprobacion"_s).toString(), u"06:59:00"_s);
    // 06:59 less 07:00 is minus one minute, so the time is kept but the speed is stored as 0
    // instead of a negative figure.
    EXPECT_DOUBLE_EQ(col(u"19-5"_s, u"velocidad"_s).toDouble(), 0);
    // Refused rings are named as the reading wrote them, with their zeros and in reading order,
    // while the stored one is named in its stored form, 19-5.
    EXPECT_EQ(r.aviso(),
              u"Palomas con hora o fecha que no se lee, no grabadas: 19-0084210, 19-0004711, "
              u"19-0000006\n"
              u"Palomas con tiempo de vuelo cero o negativo (velocidad 0): 19-5"_s);
}

// Nothing to store still ends as Grabada, with a count of 0, so a caller cannot take that ending
// alone as proof that rows were written.
TEST_F(GrabarBenzing, AnEmptyListStoresNothing) {
    const auto r =
        relojes::grabarListaBenzing(pal(), {}, contexto(u"Brezalia"_s, u"Regional"_s), true);
    EXPECT_EQ(r.fin, relojes::ResultadoGrabacion::Fin::Grabada);
    EXPECT_EQ(r.grabadas, 0);
    EXPECT_EQ(pal().openRecordset(u"select * from coldeta"_s).recordCount(), 0);
}

} // namespace
