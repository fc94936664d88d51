#include "venue/llegadas/GrabarLlegadas.h"

#include "tests/support/ArchivoOcupado.h"
#include "tests/venue/llegadas/LlegadasFixture.h"

using namespace Qt::StringLiterals;
using Fin = relojes::ResultadoGrabacion::Fin;

namespace {

class GrabarLlegadas : public LlegadasTest {
protected:
    relojes::ResultadoGrabacion grabar(const QString& codigo = u"N1"_s,
                                       QList<int>* pasos = nullptr) {
        const colombodromo::MarcoLlegadas m{codigo, u" T "_s, u"D"_s, u"A"_s};
        return colombodromo::GrabarLlegadas(informe(), pal(), m, [pasos](int n) {
            if (pasos) {
                *pasos << n;
            }
        });
    }
};

// Every staged row of the race: a bare number goes by the letter, the
// member's count of staged rows on each of his rows, no arrival stored as a
// blank with an empty day and zeros, an arrival before the release with its
// negative time and speed, named.
TEST_F(GrabarLlegadas, StoresEveryStagedRowOfTheRace) {
    llegada(u"N1"_s, u"123"_s, u"26-1"_s);
    llegada(u"N1"_s, u"T9"_s, u"26-2"_s,
            {{u"comprobacion"_s, u" "_s},
             {u"dia"_s, u" "_s},
             {u"tireal"_s, u"0,00"_s},
             {u"velocidad"_s, u"0,0000"_s}});
    llegada(u"N1"_s, u"123"_s, u"26-3"_s,
            {{u"comprobacion"_s, u"06:45:00"_s},
             {u"tireal"_s, u"-15,00"_s},
             {u"velocidad"_s, u"-26666,6667"_s}});
    llegada(u"N1"_s, u" 45 "_s, u"26-4"_s);
    llegada(u"N1"_s, u"12A"_s, u"26-5"_s);
    llegada(u"N1"_s, u"123"_s, u"26-6"_s,
            {{u"comprobacion"_s, u"07:00:00"_s},
             {u"tireal"_s, u"0,00"_s},
             {u"velocidad"_s, u"0,0000"_s}});
    llegada(u"S1"_s, u"T9"_s, u"26-7"_s);

    QList<int> pasos;
    const auto r = grabar(u"N1"_s, &pasos);
    ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
    EXPECT_EQ(r.grabadas, 6);
    EXPECT_EQ(pasos, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(r.tiemposNegativos, QStringList{u"26-3"_s});
    EXPECT_EQ(r.tiemposNoPositivos, QStringList{u"26-6"_s});
    EXPECT_TRUE(r.aviso().contains(u"26-3"_s));
    EXPECT_EQ(temporada(u"codigo, socio, anilla, comprobacion, dia, club, distancia, nreloj, "
                        "palenv, palreg, rosor, ordenadas, abcisas, huso, tireal, velocidad, "
                        "nasofe, adujov, cesta, lectura, licreg, pais"_s),
              (QStringList{
                  u"N1|12A|26-5|15:30:30|1|0001|400000|1|1|10|CHIP-26-5|1000,5|2000|30|510,5|"
                  "783,5455|D|A|0|E||"_s,
                  u"N1|T123|26-1|15:30:30|1|0001|400000|1|3|10|CHIP-26-1|1000,5|2000|30|510,5|"
                  "783,5455|D|A|0|E||"_s,
                  u"N1|T123|26-3|06:45:00|1|0001|400000|1|3|10|CHIP-26-3|1000,5|2000|30|-15|"
                  "-26666,6667|D|A|0|E||"_s,
                  u"N1|T123|26-6|07:00:00|1|0001|400000|1|3|10|CHIP-26-6|1000,5|2000|30|0|0|D|A|"
                  "0|E||"_s,
                  u"N1|T45|26-4|15:30:30|1|0001|400000|1|1|10|CHIP-26-4|1000,5|2000|30|510,5|"
                  "783,5455|D|A|0|E||"_s,
                  // T9 has a row of S1 staged as well: two in all.
                  u"N1|T9|26-2| ||0001|400000|1|2|10|CHIP-26-2|1000,5|2000|30|0|0|D|A|0|E||"_s}));
}

// A row the race holds is rewritten in place: its basket, country, regional
// licence and what the readers never fill stay, and so does every field the
// store does not write. Storing again adds no row.
TEST_F(GrabarLlegadas, RewritesTheRowTheRaceHolds) {
    insertar(u"coldeta"_s, {{u"codigo"_s, u"N1"_s},
                            {u"socio"_s, u"T123"_s},
                            {u"anilla"_s, u"26-1"_s},
                            {u"cesta"_s, u"7"_s},
                            {u"pais"_s, u"ESP"_s},
                            {u"licreg"_s, u"R55"_s},
                            {u"desviacion1"_s, 4.0},
                            {u"macom"_s, u"M"_s},
                            {u"Norva"_s, u"N"_s},
                            {u"provi"_s, 3},
                            {u"comprobacion"_s, u"08:00:00"_s}});
    llegada(u"N1"_s, u"123"_s, u"26-1"_s);
    llegada(u"N1"_s, u"123"_s, u"26-2"_s, {{u"pais"_s, u"POR"_s}});
    const QString columnas =
        u"socio, anilla, cesta, pais, licreg, desviacion1, macom, Norva, provi, comprobacion, "
        "palenv, lectura"_s;
    const QStringList esperado{u"T123|26-1|7|ESP|R55|4|M|N|3|15:30:30|2|E"_s,
                               u"T123|26-2|0|POR||||||15:30:30|2|E"_s};
    for (int vez = 0; vez < 2; ++vez) {
        const auto r = grabar();
        ASSERT_EQ(r.fin, Fin::Grabada) << r.mensaje.toStdString();
        EXPECT_EQ(r.grabadas, 2);
        EXPECT_EQ(temporada(columnas), esperado) << "store " << vez + 1;
    }
}

// A value its column cannot take, a staged figure that is no number or the
// database refusing: nothing is stored and the ring is named.
TEST_F(GrabarLlegadas, AFailingRowStoresNothing) {
    const struct {
        const char* nombre;
        QVariantMap malo;
        QString campo;
    } casos[] = {
        {"member code longer than socio", {{u"socio"_s, u"1234567890"_s}}, u"socio"_s},
        {"club longer than the season's", {{u"club"_s, u"00001"_s}}, u"club"_s},
        {"speed no number", {{u"velocidad"_s, u"rapida"_s}}, u"velocidad"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        informe().execute(u"delete from coldeta"_s);
        llegada(u"N1"_s, u"5"_s, u"26-1"_s);
        llegada(u"N1"_s, u"12"_s, u"26-2"_s, c.malo);
        const auto r = grabar();
        EXPECT_EQ(r.fin, Fin::Rechazada);
        EXPECT_EQ(r.grabadas, 0);
        EXPECT_TRUE(r.mensaje.contains(u"26-2"_s)) << r.mensaje.toStdString();
        EXPECT_TRUE(r.mensaje.contains(c.campo)) << r.mensaje.toStdString();
        EXPECT_TRUE(temporada(u"anilla"_s).isEmpty());
    }

    informe().execute(u"delete from coldeta"_s);
    llegada(u"N1"_s, u"5"_s, u"26-1"_s);
    {
        const testenv::ArchivoOcupado ocupado(pal().path());
        const auto r = grabar();
        EXPECT_EQ(r.fin, Fin::Error);
        EXPECT_TRUE(r.mensaje.contains(u"26-1"_s)) << r.mensaje.toStdString();
    }
    EXPECT_TRUE(temporada(u"anilla"_s).isEmpty());

    // The race in the box has no staged row (changed after the reading).
    const auto r = grabar(u"S1"_s);
    EXPECT_EQ(r.fin, Fin::Rechazada);
    EXPECT_EQ(r.mensaje, colombodromo::sinLlegadas(u"S1"_s));
    EXPECT_TRUE(temporada(u"anilla"_s).isEmpty());
}

} // namespace
