/*
 * Runs GrabarPaloma against the fixture's database and reads the stored coldeta row back column by
 * column. The line, the member's frame, the mode and the shared state st go in; a Fin, and on
 * refusal a box name and message, come out. The mode decides whether arrival data is stored or
 * blanked, and st.wmodif whether a row is added or the loaded one rewritten. A modify therefore
 * needs the loaded key in st beforehand, which is what cargar sets.
 */
#include "races/entry/GrabarPaloma.h"
#include "tests/races/flight/CarreraFixture.h"

using namespace Qt::StringLiterals;
using entrada::Modo;
using Fin = entrada::Grabacion::Fin;

namespace {

// Supplies a complete, valid line and frame, so that each test changes just the values it is
// about. GoogleTest builds a new object per test, so st starts from its defaults each time.
class Grabar : public CarreraTest {
protected:
    // Numbers are text with a decimal comma, as in the form's boxes: 150,70 has to reach the
    // database as 150.7.
    entrada::LineaEntrada linea(const QString& anilla = u"21-5"_s) {
        entrada::LineaEntrada l;
        l.orden = u"3"_s;
        l.pais = u"ESP"_s;
        l.anilla = anilla;
        l.rosor = u"CHIP1"_s;
        l.cesta = u"1"_s;
        l.hora = u"09:30:42"_s;
        l.dia = u"1"_s;
        l.desigc = u"D"_s;
        l.macom = u"S"_s;
        l.tireal = u"150,70"_s;
        l.velocidad = u"1234,5678"_s;
        return l;
    }
    // The blanks around codigo and licreg are there to be trimmed, and the fraction in distancia
    // to be cut off. The empty palenv and palreg exercise the stored defaults.
    entrada::MarcoSocio marco() {
        entrada::MarcoSocio m;
        m.codigo = u" C1 "_s;
        m.fsuelta = u"11/05/26"_s;
        m.enceste = u"10/05/26"_s;
        m.clase = u"Regional"_s;
        m.licreg = u" R1 "_s;
        m.club = u"0001"_s;
        m.nreloj = u"1"_s;
        m.desviacion1 = u"-12"_s;
        m.desviacion2 = u"0"_s;
        m.palenv = u""_s;
        m.palreg = u""_s;
        m.ordenada = u"1000,5"_s;
        m.abcisa = u"2000"_s;
        m.huso = u"30"_s;
        m.zona = u"3"_s;
        m.gn = u"A"_s;
        m.gr = u""_s;
        m.gs = u"C"_s;
        m.socio = u"100"_s;
        m.distancia = 186050.9;
        m.comunidad = u"Otra"_s;
        return m;
    }
    // Works in both directions: the tests set wmodif, wencont, mcampto and lectura before a call,
    // and read apertura after it.
    entrada::EstadoDatosConcur st;
    QVariant col(const QString& anilla, const QString& c) { return deAnilla(anilla, c); }
    int filas() { return int(pal().openRecordset(u"select * from coldeta"_s).recordCount()); }
    // Puts st in the condition of a row of race C1 and member 100 being edited. These three loaded
    // values, not the ones in the line, identify the row to rewrite.
    void cargar(const QString& anilla) {
        st.wmodif = true;
        st.codigoCargado = u"C1"_s;
        st.socioCargado = u"100"_s;
        st.anillaCargada = anilla;
    }
};

// The line carries a full arrival, yet Encestar must drop it: time, day, speed and distance are
// blanked both in the row and in the cells handed back for the list.
TEST_F(Grabar, BasketingAddStoresNoArrival) {
    st.mcampto = u"V"_s;
    const auto g = entrada::GrabarPaloma(pal(), linea(), marco(), Modo::Encestar, st);
    // Stops here on failure, because the column checks below need the stored row; the message
    // shows why it was not added.
    ASSERT_EQ(g.fin, Fin::Anadida) << g.mensaje.toStdString();
    EXPECT_EQ(g.linea.celdas[5], u""_s);
    EXPECT_EQ(g.linea.celdas[10], u"0,00"_s);
    EXPECT_EQ(g.linea.celdas[11], u"0,0000"_s);
    for (const QString& c : {u"comprobacion"_s, u"dia"_s, u"desigc"_s}) {
        EXPECT_EQ(col(u"21-5"_s, c).toString(), u""_s) << c.toStdString();
    }
    for (const QString& c :
         {u"velocidad"_s, u"tireal"_s, u"distancia"_s, u"ordenadas"_s, u"abcisas"_s, u"palenv"_s}) {
        EXPECT_EQ(col(u"21-5"_s, c).toDouble(), 0) << c.toStdString();
    }
    // An empty palreg is stored as 10, while the equally empty palenv above becomes 0.
    EXPECT_EQ(col(u"21-5"_s, u"palreg"_s).toInt(), 10);
    EXPECT_EQ(col(u"21-5"_s, u"apertura"_s).toString(), u"No"_s);
    EXPECT_EQ(col(u"21-5"_s, u"lectura"_s).toString(), u"M"_s);
    EXPECT_TRUE(col(u"21-5"_s, u"fecha"_s).isNull());
    // st.mcampto holds V, but basketing leaves the column null; the clock check test stores it.
    EXPECT_TRUE(col(u"21-5"_s, u"mcampto"_s).isNull());
    // The zone is put before the group: 3 and A give 3A, and with the empty gr just 3 remains.
    // With an empty zone the next test gets plain A.
    EXPECT_EQ(col(u"21-5"_s, u"grupon"_s).toString(), u"3A"_s);
    EXPECT_EQ(col(u"21-5"_s, u"grupor"_s).toString(), u"3"_s);
    EXPECT_EQ(col(u"21-5"_s, u"licreg"_s).toString(), u"R1"_s);
    EXPECT_EQ(col(u"21-5"_s, u"codigo"_s).toString(), u"C1"_s);
    // The opening mark is returned through st as well as written to the row.
    EXPECT_EQ(st.apertura, u"No"_s);
}

// Same line as in the basketing test, but Comprobar keeps the arrival, takes the release date as
// fecha and marks apertura as Si.
TEST_F(Grabar, ClockCheckAddStoresTheArrival) {
    st.mcampto = u"V"_s;
    auto m = marco();
    m.palenv = u"7"_s;
    m.palreg = u"7"_s;
    m.zona = u""_s;
    ASSERT_EQ(entrada::GrabarPaloma(pal(), linea(), m, Modo::Comprobar, st).fin, Fin::Anadida);
    EXPECT_EQ(col(u"21-5"_s, u"comprobacion"_s).toString(), u"09:30:42"_s);
    EXPECT_EQ(col(u"21-5"_s, u"dia"_s).toString(), u"1"_s);
    EXPECT_DOUBLE_EQ(col(u"21-5"_s, u"tireal"_s).toDouble(), 150.7);
    EXPECT_DOUBLE_EQ(col(u"21-5"_s, u"velocidad"_s).toDouble(), 1234.5678);
    // The distance is truncated, not rounded: 186050.9 is stored as 186050, where rounding would
    // give 186051.
    EXPECT_DOUBLE_EQ(col(u"21-5"_s, u"distancia"_s).toDouble(), 186050);
    EXPECT_DOUBLE_EQ(col(u"21-5"_s, u"ordenadas"_s).toDouble(), 1000.5);
    EXPECT_DOUBLE_EQ(col(u"21-5"_s, u"desviacion1"_s).toDouble(), -12);
    EXPECT_EQ(col(u"21-5"_s, u"palenv"_s).toInt(), 7);
    EXPECT_EQ(col(u"21-5"_s, u"palreg"_s).toInt(), 7);
    EXPECT_EQ(col(u"21-5"_s, u"fecha"_s).toString(), u"11/05/26"_s);
    EXPECT_EQ(col(u"21-5"_s, u"mcampto"_s).toString(), u"V"_s);
    EXPECT_EQ(col(u"21-5"_s, u"apertura"_s).toString(), u"Si"_s);
    EXPECT_EQ(col(u"21-5"_s, u"grupon"_s).toString(), u"A"_s);
    // With the region Otra, the D of the line is not stored on an add and the column stays null.
    EXPECT_TRUE(col(u"21-5"_s, u"desigc"_s).isNull());
}

// A zero time, a blank and an empty input mask all count as no arrival. The day, tireal and speed
// typed in the line then have to go too, or the row would hold a speed without a time.
TEST_F(Grabar, TextsThatMeanNoArrivalStoreNone) {
    int i = 0;
    for (const QString& h : {u"00:00:00"_s, u" "_s, u"  :  :  "_s}) {
        // A new ring for each pass (21-1, 21-2, 21-3), since a repeated one would end as Nada
        // instead of Anadida.
        const QString anilla = u"21-%1"_s.arg(++i);
        auto l = linea(anilla);
        l.hora = h;
        ASSERT_EQ(entrada::GrabarPaloma(pal(), l, marco(), Modo::Comprobar, st).fin, Fin::Anadida);
        EXPECT_EQ(col(anilla, u"comprobacion"_s).toString(), u""_s) << h.toStdString();
        EXPECT_EQ(col(anilla, u"dia"_s).toString(), u""_s);
        EXPECT_EQ(col(anilla, u"tireal"_s).toDouble(), 0);
        EXPECT_EQ(col(anilla, u"velocidad"_s).toDouble(), 0);
    }
}

// Separates a silent stop (Nada) from a refusal that names the box to correct (Rechazada). The
// ring is already held by member 200, so the duplicate check spans the race and not just the
// member of the frame.
TEST_F(Grabar, AddingARingTheRaceHoldsOrAnEmptyRingStoresNothing) {
    fila({{u"socio"_s, u"200"_s}, {u"anilla"_s, u"21-5"_s}});
    EXPECT_EQ(entrada::GrabarPaloma(pal(), linea(), marco(), Modo::Comprobar, st).fin, Fin::Nada);
    // The flag alone blocks the add: ring 21-6 is not in the race.
    st.wencont = true;
    EXPECT_EQ(entrada::GrabarPaloma(pal(), linea(u"21-6"_s), marco(), Modo::Encestar, st).fin,
              Fin::Nada);
    st.wencont = false;
    EXPECT_EQ(entrada::GrabarPaloma(pal(), linea(u""_s), marco(), Modo::Encestar, st).fin,
              Fin::Nada);
    // The same empty ring that ends silently when basketing is reported in the clock check.
    const auto g = entrada::GrabarPaloma(pal(), linea(u""_s), marco(), Modo::Comprobar, st);
    EXPECT_EQ(g.fin, Fin::Rechazada);
    EXPECT_EQ(g.caja, u"Text15"_s);
    EXPECT_EQ(g.mensaje, u"Anilla o Comprobacion Incorrectos"_s);
    // Only the row seeded at the start is there after four attempts.
    EXPECT_EQ(filas(), 1);
}

// Conversion of all numbers has to come before the write, or a bad box would leave a partly filled
// row. Both modes are covered, each with its own offending box.
TEST_F(Grabar, ANonNumberIsRefusedBeforeAnythingIsWritten) {
    auto m = marco();
    m.palenv = u"siete"_s;
    auto g = entrada::GrabarPaloma(pal(), linea(), m, Modo::Encestar, st);
    EXPECT_EQ(g.fin, Fin::Rechazada);
    EXPECT_EQ(g.caja, u"Text12_2"_s);
    m = marco();
    m.desviacion2 = u"1.5"_s;
    g = entrada::GrabarPaloma(pal(), linea(), m, Modo::Comprobar, st);
    EXPECT_EQ(g.caja, u"Text12_1"_s);
    EXPECT_EQ(filas(), 0);
}

// The row is found by the loaded ring 21-5 and renamed to 21-50, so searching by the typed ring
// would miss it. Two saves follow, first basketing, then clock check.
TEST_F(Grabar, ModifyRewritesTheLoadedRowEvenWithAChangedRing) {
    fila({{u"socio"_s, u"100"_s}, {u"anilla"_s, u"21-5"_s}, {u"Ord"_s, u"9"_s}});
    fila({{u"socio"_s, u"200"_s}, {u"anilla"_s, u"21-8"_s}});
    cargar(u"21-5"_s);
    st.lectura = u"E"_s;
    auto l = linea(u"21-8"_s); // another member's ring must stay untouched
    l.anilla = u"21-50"_s;
    l.hora = u"  :  :  "_s;
    ASSERT_EQ(entrada::GrabarPaloma(pal(), l, marco(), Modo::Encestar, st).fin, Fin::Modificada);
    // Basketing keeps the stored order 9 although the line says 3; the clock check further down
    // does overwrite it.
    EXPECT_EQ(col(u"21-50"_s, u"Ord"_s).toString(), u"9"_s);
    EXPECT_EQ(col(u"21-50"_s, u"lectura"_s).toString(), u"E"_s);
    EXPECT_EQ(col(u"21-50"_s, u"comprobacion"_s).toString(), u""_s);
    // Unlike a basketing add, which stores 0, a basketing modify writes the distance, while the
    // coordinates stay 0.
    EXPECT_DOUBLE_EQ(col(u"21-50"_s, u"distancia"_s).toDouble(), 186050);
    EXPECT_EQ(col(u"21-50"_s, u"ordenadas"_s).toDouble(), 0);
    EXPECT_EQ(col(u"21-50"_s, u"desigc"_s).toString(), u""_s);
    EXPECT_EQ(col(u"21-8"_s, u"socio"_s).toString(), u"200"_s);
    EXPECT_EQ(filas(), 2);

    // Clock check on the same row, now under its new ring.
    cargar(u"21-50"_s);
    auto m = marco();
    // In this region the designation is stored, so the D of the line shows up in desigc below.
    m.comunidad = u"Brezalia"_s;
    ASSERT_EQ(entrada::GrabarPaloma(pal(), linea(u"21-50"_s), m, Modo::Comprobar, st).fin,
              Fin::Modificada);
    EXPECT_EQ(col(u"21-50"_s, u"Ord"_s).toString(), u"3"_s);
    EXPECT_EQ(col(u"21-50"_s, u"lectura"_s).toString(), u"M"_s);
    EXPECT_EQ(col(u"21-50"_s, u"comprobacion"_s).toString(), u"09:30:42"_s);
    EXPECT_EQ(col(u"21-50"_s, u"desigc"_s).toString(), u"D"_s);
}

// A modify that matches no row ends as Perdida with a message. It must neither fall back to an add
// nor touch the row of the same ring under another member.
TEST_F(Grabar, ModifyOfARowThatIsGoneWritesNothing) {
    fila({{u"socio"_s, u"200"_s}, {u"anilla"_s, u"21-5"_s}});
    cargar(u"21-5"_s); // loaded for member 100, but only member 200 has the ring
    const auto g = entrada::GrabarPaloma(pal(), linea(), marco(), Modo::Comprobar, st);
    EXPECT_EQ(g.fin, Fin::Perdida);
    EXPECT_FALSE(g.mensaje.isEmpty());
    EXPECT_EQ(col(u"21-5"_s, u"comprobacion"_s).toString(), u""_s);
}

} // namespace
