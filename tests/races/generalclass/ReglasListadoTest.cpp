/*
 * Tests the rules behind the listing and the race summary on plain values, without a database.
 * Most checks walk a table that holds inputs beside the expected result. Coefficients and points
 * pass through vb::Format before most comparisons, so rounding and the decimal comma are part of
 * what is expected. The summary test keeps one DatosResumen and changes it step by step, so its
 * later blocks depend on values set in the earlier ones.
 */
#include "races/generalclass/ReglasListado.h"
#include "platform/vb/Format.h"
#include "races/flight/GruposSocio.h"
#include "races/generalclass/ResumenConcurso.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace clasifgeneral;

TEST(ReglasListado, TimesCountsCoefficientsPointsAndNames) {
    const struct {
        const char *entrada, *centesimas, *segundos;
    } horas[] = {{"10253512", "10:25:35.12", "1025:35:12"},
                 {"102535", "  :10:25.35", "10:25:35"},
                 {"93015", "  : 9:30.15", " 9:30:15"},
                 {"10:25:35", "   10:25:35", "10:25:35"}};
    // The masks fill from the right. "93015" has five characters for the eight places of the
    // hundredths mask, so three blanks lead: "  : 9:30.15". "10253512" has two too many for the
    // six places of the seconds mask, and the surplus goes in front: "1025:35:12". A text that
    // already has its colons is only padded to the width.
    for (const auto& h : horas) {
        const QString t = QString::fromUtf8(h.entrada);
        EXPECT_EQ(horaListado(t, MascaraHora::Centesimas), QString::fromUtf8(h.centesimas))
            << h.entrada;
        EXPECT_EQ(horaListado(t, MascaraHora::Segundos), QString::fromUtf8(h.segundos))
            << h.entrada;
    }
    // Any other arrival text is laid as Format lays it into the same masks.
    for (const char* e : {"", "7", "12:3", "1:2:3", "12:34:56.789", "123456789012345", "ab:cd"}) {
        const QString t = QString::fromUtf8(e);
        // A colon as third character marks a text that is already separated, which takes a mask
        // without punctuation. "12:3" and "ab:cd" count as separated; "1:2:3" does not, as its
        // third character is "2". For "" and "7" mid() is empty, so they take the punctuated mask.
        const bool separada = t.mid(2, 1) == u":";
        EXPECT_EQ(horaListado(t, MascaraHora::Centesimas),
                  vb::Format(t, separada ? u"@@@@@@@@@@@"_s : u"@@:@@:@@.@@"_s))
            << e;
        EXPECT_EQ(horaListado(t, MascaraHora::Segundos),
                  vb::Format(t, separada ? u"@@@@@@@@"_s : u"@@:@@:@@"_s))
            << e;
    }
    // Halves go to the even number: 25 % of 10 is 2.5 and gives 2, 35 % is 3.5 and gives 4, 30 %
    // of 25 is 7.5 and gives 8, and 30 % of 15 is 4.5 and gives 4. A zero percentage gives 0 here,
    // although the listing still shows one row for it.
    EXPECT_EQ(clasificadasListado(25, 10), 2);
    EXPECT_EQ(clasificadasListado(35, 10), 4);
    EXPECT_EQ(clasificadasListado(0, 10), 0);
    EXPECT_EQ(clasificadasListado(30, 25), 8);
    EXPECT_EQ(clasificadasListado(30, 15), 4);

    // All cases are for place 3. In class "N" 600 and 800 pigeons give the same 0.0240, or 0.0080
    // a place, while 400 give 0.0300. A distance or a pigeon count of zero gives 0.
    const struct {
        const char* letra;
        double distancia, palomas;
        const char* coef;
    } coefs[] = {{"N", 250000, 600, "0,0240"}, {"N", 250000, 400, "0,0300"},
                 {"A", 250000, 600, "0,0200"}, {"N", 0, 600, "0,0000"},
                 {"A", 0, 600, "0,0000"},      {"S", 250000, 0, "0,0000"},
                 {"N", 250000, 0, "0,0000"},   {"N", 250000, 800, "0,0240"}};
    for (const auto& c : coefs) {
        EXPECT_EQ(
            vb::Format(coeficienteListado(QString::fromUtf8(c.letra), 3, c.distancia, c.palomas),
                       u"0.0000"_s),
            QString::fromUtf8(c.coef))
            << c.letra << c.distancia << ' ' << c.palomas;
    }
    // Points are the speed as a share of the best, times 1000: 1150.25 / 1200.5 is 0.95814, so
    // 958,14. The best row itself gets 1000.
    EXPECT_EQ(vb::Format(puntosListado(1150.25, 1200.5), u"0.00"_s), u"958,14"_s);
    EXPECT_EQ(vb::Format(puntosListado(1200.5, 1200.5), u"0.00"_s), u"1000,00"_s);
    // A best speed of zero gives 0 points instead of a division by zero.
    EXPECT_EQ(puntosListado(1200.5, 0), 0);

    // Exacto accepts only the spelling "Si", so "SI" falls back to the member's own name, while
    // Mayusculas takes any case. A blank tandem name falls back too. Either name comes out in
    // capitals, accents included, and the member's trailing blank is kept.
    const struct {
        const char *standen, *tandem;
        PruebaTandem prueba;
        const char* nombre;
    } nombres[] = {{"SI", "Los Dos", PruebaTandem::Mayusculas, "LOS DOS"},
                   {"SI", "Los Dos", PruebaTandem::Exacto, "PÉREZ "},
                   {"Si", "Los Dos", PruebaTandem::Exacto, "LOS DOS"},
                   {"si", "Los Dos", PruebaTandem::Mayusculas, "LOS DOS"},
                   {"Si", "  ", PruebaTandem::Exacto, "PÉREZ "},
                   {"No", "Los Dos", PruebaTandem::Mayusculas, "PÉREZ "}};
    for (const auto& n : nombres) {
        EXPECT_EQ(nombreSocioListado(QString::fromUtf8(n.standen), QString::fromUtf8(n.tandem),
                                     u"Pérez "_s, n.prueba),
                  QString::fromUtf8(n.nombre))
            << n.standen;
    }
    EXPECT_EQ(textoOrden(2, 5), u"2/5"_s);
    // A null order leaves the part before the slash empty; it is not shown as 0.
    EXPECT_EQ(textoOrden(QVariant(), 0), u"/0"_s);
    // Both parts are trimmed before they are joined; inner blanks would otherwise make keys of the
    // same group differ.
    EXPECT_EQ(claveGrupo(u" Z1 "_s, u"B "_s), u"Z1B"_s);
    EXPECT_EQ(claseCarrera(u" n "_s), u"N"_s);
    // A null class is accepted and counts as neither national nor regional.
    EXPECT_FALSE(esNacionalRegional(claseCarrera(QVariant())));
}

TEST(ReglasListado, GroupFieldByClassSectorAndRegion) {
    using flight::CampoGrupo;
    using flight::ReglaListado;
    using R = std::optional<CampoGrupo>;
    // The empty optional means that no group field applies, which is different from CampoGrupo{0,
    // 0}, a real field.
    const R nada;
    // In the expected field the first number follows the race letter: 0 for "N", 1 for "A" and
    // "F", 2 for "S". The second follows the class or, by sector, is the sector less one, so
    // sector 4 of an "N" race gives {0, 3}. Sectors 0 and 6 lie outside the range and give no
    // field. Years come in pairs on either side of a change of rule: class "E" of an "N" race has
    // {0, 0} in 2017 and nothing in 2018.
    const struct {
        ReglaListado regla;
        const char* letra;
        bool nr;
        int ano;
        const char* clase;
        bool puntos;
        int sector;
        R campo;
    } casos[] = {
        // By class, national and regional races.
        {ReglaListado::PorClase, "N", true, 2018, "V", false, 0, CampoGrupo{0, 0}},
        {ReglaListado::PorClase, "N", true, 2018, "J", false, 0, CampoGrupo{0, 0}},
        {ReglaListado::PorClase, "N", true, 2018, "F", false, 0, CampoGrupo{0, 1}},
        {ReglaListado::PorClase, "N", true, 2018, "G", false, 0, CampoGrupo{0, 2}},
        {ReglaListado::PorClase, "N", true, 2018, "C", false, 0, CampoGrupo{0, 2}},
        {ReglaListado::PorClase, "N", true, 2018, "E", false, 0, nada},
        {ReglaListado::PorClase, "N", true, 2017, "E", false, 0, CampoGrupo{0, 0}},
        {ReglaListado::PorClase, "A", true, 2017, "C", false, 0, CampoGrupo{1, 2}},
        {ReglaListado::PorClase, "A", true, 2016, "G", false, 0, CampoGrupo{1, 0}},
        // By class, the other kinds only with "Poner Puntos".
        {ReglaListado::PorClase, "F", false, 2016, "M", true, 0, CampoGrupo{1, 0}},
        {ReglaListado::PorClase, "F", false, 2016, "P", true, 0, CampoGrupo{1, 0}},
        {ReglaListado::PorClase, "S", false, 2016, "G", true, 0, CampoGrupo{2, 2}},
        {ReglaListado::PorClase, "S", false, 2016, "G", false, 0, nada},
        // By sector, whatever the class.
        {ReglaListado::PorSector, "N", true, 2022, "G", false, 1, CampoGrupo{0, 0}},
        {ReglaListado::PorSector, "N", true, 2022, "C", false, 4, CampoGrupo{0, 3}},
        {ReglaListado::PorSector, "A", true, 2022, "V", false, 2, CampoGrupo{1, 1}},
        {ReglaListado::PorSector, "S", false, 2022, "V", true, 5, CampoGrupo{2, 4}},
        {ReglaListado::PorSector, "F", false, 2022, "V", true, 5, CampoGrupo{1, 4}},
        {ReglaListado::PorSector, "F", false, 2022, "V", false, 5, nada},
        {ReglaListado::PorSector, "N", true, 2022, "V", false, 0, nada},
        {ReglaListado::PorSector, "N", true, 2022, "V", false, 6, nada},
        // Brezalia: by sector from 2018 (national) and 2017 (regional).
        {ReglaListado::Brezalia, "N", true, 2017, "V", false, 3, CampoGrupo{0, 0}},
        {ReglaListado::Brezalia, "A", true, 2017, "V", false, 3, CampoGrupo{1, 2}},
        {ReglaListado::Brezalia, "A", true, 2016, "V", false, 3, CampoGrupo{1, 0}},
        {ReglaListado::Brezalia, "N", true, 2022, "V", false, 3, CampoGrupo{0, 2}},
        {ReglaListado::Brezalia, "N", true, 2019, "V", false, 0, nada},
    };
    for (const auto& c : casos) {
        // The members are filled by position, so their order here has to match the struct; two
        // neighbouring numbers swapped would still compile.
        const flight::EntradaCampoGrupo e{QString::fromUtf8(c.letra), c.nr,     c.ano,
                                          QString::fromUtf8(c.clase), c.puntos, c.sector};
        EXPECT_EQ(flight::campoGrupoListado(c.regla, e), c.campo)
            << static_cast<int>(c.regla) << c.letra << c.ano << c.clase << c.sector;
    }
}

TEST(ResumenConcurso, ModalityNearestLoftPrizeCountAndNames) {
    // The cases sit at the edges of the ranges: 699999 is still "Fondo" and 700000 is "Gran
    // Fondo". Names are padded to 12 characters, and a short distance or an empty list gives 12
    // blanks, not an empty string.
    const struct {
        std::vector<double> distancias;
        const char* modalidad;
    } medias[] = {{{299999, 300000}, "Medio Fondo "}, {{9999}, "            "},
                  {{700000}, "Gran Fondo  "},         {{699999}, "Fondo       "},
                  {{10000, 0}, "            "},       {{}, "            "}};
    for (const auto& m : medias) {
        DatosResumen d;
        d.distancias = m.distancias;
        EXPECT_EQ(resumirConcurso(d, u"C1"_s, false, 0, Generacion::Actual).Text2,
                  QString::fromUtf8(m.modalidad));
    }
    DatosResumen d;
    d.distancias = {0, 150320.8, 200000};
    d.conasofe = u"S"_s;
    d.cociento = 25;
    d.copalomas = 125;
    d.coadujov = u"P"_s;
    d.coclubreales = 2;
    d.coordenadl = 123.456;
    d.coabcisl = 7;
    Resumen r = resumirConcurso(d, u"C1"_s, false, 0, Generacion::Actual);
    // The nearest loft is the smallest distance above zero, with the decimals cut off: 150320.8
    // gives 150320, where rounding would give 150321.
    EXPECT_EQ(r.Text3, u"150320"_s);
    // 25 % of 125 pigeons is 31.25; wpalcl keeps the fraction and Text11 shows the whole number.
    EXPECT_EQ(r.wpalcl, 31.25);
    EXPECT_EQ(r.Text11, u"31"_s);
    EXPECT_EQ(r.Label13, u"25"_s);
    EXPECT_EQ(r.Label16, u"Social"_s);
    EXPECT_EQ(r.Label18, u"P.Año"_s);
    EXPECT_EQ(r.Label17, u"Nº Sector = 0"_s);
    EXPECT_EQ(r.Text8, u"123,456"_s);
    EXPECT_EQ(r.Text10, u"0"_s);
    // An optional without a value does not equal QString(), so this also proves that a value is
    // set.
    EXPECT_EQ(r.nombclub, QString()); // two clubs: emptied

    d.conasofe = u"N"_s;
    d.coclubreales = 1;
    d.coordenada = 4000000.126;
    d.cohuso = 30;
    r = resumirConcurso(d, u"C1"_s, true, 3, Generacion::Actual);
    // An "N" race counts all 125 pigeons here, although cociento is still 25.
    EXPECT_EQ(r.Text11, u"125"_s);
    EXPECT_EQ(r.Text8, u"4000000,13"_s);
    EXPECT_EQ(r.Text10, u"30"_s);
    EXPECT_FALSE(r.nombclub.has_value()); // one club without a row: left as it was

    // The window up to 2013: 30 % for "N", no "Inter Club", "Jovenes" but for "A".
    d.copalomas = 7;
    // The 30 % replaces the stored 25: of 7 pigeons that is 2.1, shown as 2. The same coadujov "P"
    // that gave "P.Año" above now gives "Jovenes".
    r = resumirConcurso(d, u"C1"_s, true, 3, Generacion::Antigua);
    EXPECT_EQ(r.Label13, u"30"_s);
    EXPECT_EQ(r.Text11, u"2"_s);
    EXPECT_EQ(r.Label18, u"Jovenes"_s);
    EXPECT_TRUE(r.Label17.isEmpty());
    d.conasofe = u"I"_s;
    // For a letter it has no name for, the summary leaves Label16 without a value instead of
    // setting it to an empty text.
    EXPECT_FALSE(resumirConcurso(d, u"C1"_s, true, 3, Generacion::Antigua).Label16.has_value());
    EXPECT_EQ(resumirConcurso(d, u"C1"_s, true, 3, Generacion::Actual).Label16, u"Inter Club"_s);
    d.conasofe = u"D"_s;
    EXPECT_FALSE(resumirConcurso(d, u"C1"_s, true, 3, Generacion::Actual).Label16.has_value());
}
