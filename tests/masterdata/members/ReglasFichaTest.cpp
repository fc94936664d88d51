/*
 * Checks the rules that run when the user leaves a box of the member record, with no window
 * involved. Each test writes values into a `Ficha`, lets `alSalir` or `puedeSalir` act on one
 * control key, and compares the boxes, messages and flags that result. The form lives as long as
 * the test, so a later step sees what earlier steps left in it. The rules also read `state()`,
 * which the base fixture fills with the configuration row, clubs and members.
 */
#include "masterdata/members/FichaSocio.h"
#include "tests/masterdata/members/Socios.h"

using namespace Qt::StringLiterals;
using socios::Ficha;

namespace {

class Reglas : public SociosTest {
protected:
    Ficha f = socios::fichaInicial(u'/');
    // Types `texto` into box `k` and leaves it. Only the message texts are returned, in order, so
    // comparing with a list checks their number as well; the whole reaction stays in `ultima`
    // until the next call.
    QStringList salir(const QString& k, const QString& texto) {
        f[k] = texto;
        ultima = socios::alSalir(f, k, state());
        QStringList r;
        for (const auto& m : ultima.mensajes) {
            r << m.texto;
        }
        return r;
    }
    socios::Reaccion ultima;
};

TEST_F(Reglas, FullNameIsComposedOnLeavingTheSecondSurname) {
    // These two parts go straight into the form and only Text21 passes through the leaving rule,
    // which is why the result mixes "n a" with an upper-case "B".
    f[u"Text16"_s] = u" n "_s;
    f[u"Text17"_s] = u"a"_s;
    salir(u"Text21"_s, u" b "_s);
    EXPECT_EQ(f(u"Text1(1)"_s), u"n a B"_s); // the parts as typed, trimmed
    // With "S" in the Nombre column the surnames come first. The empty second surname still leaves
    // its separator, hence the two blanks in "A  N".
    config(2026, true, u"S"_s);
    salir(u"Text17"_s, u"a"_s);
    salir(u"Text16"_s, u"n"_s);
    salir(u"Text21"_s, u""_s);
    EXPECT_EQ(f(u"Text1(1)"_s), u"A  N"_s);
    salir(u"Text1(6)"_s, u"calle"_s); // any box of the array tidies the full name
    EXPECT_EQ(f(u"Text1(1)"_s), u"A  N"_s);
}

TEST_F(Reglas, DniCoordinatesAndZoneOnLeavingAnyBoxOfTheArray) {
    // A missing letter is added, a wrong one is replaced and lower case is raised. 40000000 mod 23
    // is 10, which gives the letter X; X0000000 counts as 0, which gives T.
    const std::pair<QString, QString> dni[] = {{u"40000000"_s, u"40000000X"_s},
                                               {u"40000000B"_s, u"40000000X"_s},
                                               {u"x0000000t"_s, u"X0000000T"_s}};
    for (const auto& [typed, nif] : dni) {
        salir(u"Text1(2)"_s, typed);
        EXPECT_EQ(f(u"Text1(2)"_s), nif);
    }
    // Text1(7) is the box left, yet these three are put in order: an empty coordinate becomes "0",
    // "12,5" gets two decimals, and the empty zone becomes "30", the same value `config()` stores
    // in confsalto.
    f[u"Text1(3)"_s] = QString();
    f[u"Text1(4)"_s] = u"12,5"_s;
    f[u"Text1(5)"_s] = QString();
    salir(u"Text1(7)"_s, u"x"_s);
    EXPECT_EQ(f(u"Text1(3)"_s), u"0"_s);
    EXPECT_EQ(f(u"Text1(4)"_s), u"12,50"_s);
    EXPECT_EQ(f(u"Text1(5)"_s), u"30"_s);
    EXPECT_EQ(ultima.estado, u"Mantenimiento de Socios"_s);
}

TEST_F(Reglas, ClubCheckAndVenueCopy) {
    club(u"V1"_s, {}, u"Colombodromo"_s, u"4"_s);
    club(u"V2"_s, {}, u"colombodromo"_s);
    // There is no where clause, so V1 and V2 hold the same coordinates and clock. What V2 fails to
    // copy below can then only be due to its kind.
    pal().execute(u"update club set cordenada = 4000000.5, abcisa = 300000, huso = '29', "
                  u"reloj = 'TIPES', nreloj = '77'"_s);
    // Filled beforehand so that the failed club look-up can be seen to empty them.
    f[u"Text18"_s] = f[u"Text19"_s] = u"1"_s;
    EXPECT_EQ(salir(u"Text2"_s, u"  "_s),
              QStringList{u"ATENCIÓN:El club de codigo Nª  no existe"_s});
    EXPECT_TRUE(ultima.pitido);
    EXPECT_EQ(ultima.mensajes[0].titulo, QString());
    EXPECT_EQ(f.frame8, u"Zona :"_s);
    EXPECT_EQ(f(u"Text19"_s) + f(u"Text18"_s) + f(u"Text4"_s), QString());
    EXPECT_TRUE(salir(u"Text2"_s, u"v2"_s).isEmpty());
    EXPECT_EQ(f(u"Text1(3)"_s), u"0"_s); // a kind in other letters copies nothing
    // The code is found in spite of the trailing blank, as "v2" was in spite of its letter case.
    salir(u"Text2"_s, u"V1 "_s);
    EXPECT_EQ(f.frame8, u"Zona : 4"_s);
    EXPECT_EQ(f(u"Text4"_s), u"Club V1"_s);
    EXPECT_EQ((QStringList{f(u"Text1(3)"_s), f(u"Text1(4)"_s), f(u"Text1(5)"_s), f(u"Text13"_s),
                           f(u"Text12"_s)}),
              (QStringList{u"4000000,50"_s, u"300000,00"_s, u"29"_s, u"TIPES"_s, u"77"_s}));
    // After F1 the pick is not checked until the box is left again.
    socios::prepararAyudaClub(state());
    EXPECT_EQ(state().FormOrigen, u"Socios"_s);
    EXPECT_TRUE(salir(u"Text2"_s, u"NADA"_s).isEmpty());
}

TEST_F(Reglas, TandemLookUpsStayInTheMembersClub) {
    socio({{u"slicencia", u"P1"_s}, {u"sclub", u"C1"_s}, {u"snombre", u"PAREJA"_s}});
    socio({{u"slicencia", u"P2"_s}, {u"sclub", u"C2"_s}});
    f[u"Text2"_s] = u"C1"_s;
    f[u"Combo3"_s] = u"Si"_s;
    EXPECT_TRUE(salir(u"Text15"_s, u" p1"_s).isEmpty());
    EXPECT_EQ(f(u"Label44"_s), u"PAREJA"_s);
    EXPECT_TRUE(f.visible(u"Label44"_s));
    // P2 exists, but in club C2, while the form is in C1. The refusal empties the box, hides its
    // label and asks for the focus to go back.
    EXPECT_EQ(salir(u"Text1(14)"_s, u"P2"_s), QStringList{u"Licencia Inexistente "_s});
    EXPECT_TRUE(ultima.volver);
    EXPECT_EQ(f(u"Text1(14)"_s), QString());
    EXPECT_FALSE(f.visible(u"Label45"_s));
    salir(u"Combo3"_s, u"No"_s);
    EXPECT_EQ(f(u"Text15"_s), QString());
    EXPECT_FALSE(f.visible(u"Text15"_s));
    salir(u"Combo3"_s, u"Si"_s);
    EXPECT_TRUE(f.visible(u"Label39"_s));
    EXPECT_EQ(ultima.foco, u"Text15"_s);
}

TEST_F(Reglas, JoiningYearAndCategories) {
    // The program clock stands at 10/05/2026.
    EXPECT_TRUE(salir(u"Alta"_s, u"31/12/2026"_s).isEmpty());
    // The limit is the year and not the day: 31/12/2026 passes although it lies after the clock's
    // date. The unfilled date mask passes too.
    EXPECT_EQ(salir(u"Alta"_s, u"01/01/2027"_s), QStringList{u"Año Incorrecto"_s});
    EXPECT_TRUE(ultima.volver);
    EXPECT_TRUE(salir(u"Alta"_s, u"__/__/____"_s).isEmpty());
    // "Elegida" is a marker that shows when a rule leaves the category alone, as for the birth
    // date in the future. For someone aged exactly 10 the two rules differ: leaving the date gives
    // "Infantil", leaving the category gives "Juvenil".
    const struct {
        const char16_t *fnac, *alSalirFecha, *alSalirCategoria;
    } casos[] = {
        {u"10/05/2016", u"Infantil", u"Juvenil"},
        {u"10/05/2009", u"Juvenil", u"Juvenil"},
        {u"__/__/____", u"Adulto", u"Adulto"},
        {u"10/05/2030", u"Elegida", u"Elegida"},
    };
    for (const auto& c : casos) {
        f[u"FNac"_s] = QString::fromUtf16(c.fnac);
        salir(u"Combo1"_s, u"Elegida"_s);
        EXPECT_EQ(f(u"Combo1"_s), QString::fromUtf16(c.alSalirCategoria));
        // Put back because the first rule may have replaced it; the second must start from the
        // same category.
        f[u"Combo1"_s] = u"Elegida"_s;
        salir(u"FNac"_s, QString::fromUtf16(c.fnac));
        EXPECT_EQ(f(u"Combo1"_s), QString::fromUtf16(c.alSalirFecha));
    }
}

TEST_F(Reglas, ZoneRulesAndChecksBeforeLeaving) {
    const QString cero = u"La zona de Influencia Nac debe ser distinta de 0"_s;
    // `queda` is the text left in the box, which tells a correction from a mere warning: Text18
    // turns "2" into "1", while Text20 warns about "12" and keeps it. "02" in Text20 fails two
    // checks, so both messages are expected, in that order.
    const struct {
        const char16_t *caja, *texto, *queda;
        QStringList mensajes;
    } casos[] = {
        {u"Text19", u"", u"1", {cero}},
        {u"Text18", u"2", u"1", {u"Esta zona solo puede ser 1"_s}},
        {u"Text18", u"3", u"3", {}},
        {u"Text20", u"12", u"12", {u"Debe poner un digito"_s}},
        {u"Text20", u"02", u"1", {u"Debe poner un digito"_s, u"Esta zona solo puede ser 1"_s}},
        {u"Text25", u"", u"", {cero}},
        {u"Text30", u"0", u"0", {cero}},
        {u"Text44", u"", u"", {}},
        {u"Text44", u"5", u"5", {u"Esta zona solo puede ser o 1 o 2 o 3 o 4 "_s}},
        {u"Text45", u"6", u"6", {u"Esta zona solo puede ser o 1 o 2 o 3 o 4 0 5 "_s}},
        {u"Text49", u"6", u"6", {u"Esta zona solo puede ser o 1 o 2 o 3 o 4 o 5"_s}},
        {u"Text47", u"0", u"0", {cero}},
    };
    for (const auto& c : casos) {
        const QString k = QString::fromUtf16(c.caja);
        EXPECT_EQ(salir(k, QString::fromUtf16(c.texto)), c.mensajes) << k.toStdString();
        EXPECT_EQ(f(k), QString::fromUtf16(c.queda)) << k.toStdString();
    }
    socios::Reaccion r;
    for (const QString& t : {u"0"_s, u"2"_s, u"x"_s}) {
        f[u"Text19"_s] = t;
        EXPECT_FALSE(socios::puedeSalir(f, u"Text19"_s, r)) << t.toStdString();
    }
    f[u"Text19"_s] = u"1"_s;
    EXPECT_TRUE(socios::puedeSalir(f, u"Text19"_s, r));
    f[u"Text3"_s] = QString();
    // Starts from an empty reaction, so that index 0 below is the licence message and not one from
    // the zone checks above.
    r = {};
    EXPECT_FALSE(socios::puedeSalir(f, u"Text3"_s, r));
    EXPECT_EQ(r.mensajes[0].titulo, u"Licencia"_s);
    EXPECT_FALSE(r.mensajes[0].informacion);
}

} // namespace
