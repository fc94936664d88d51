/*
 * Exercises copying a race, its club conditions and its pigeon rows from one race code to another,
 * first by calling copiarConcurso and then from the keyboard in the Ccncs window. All the fixtures
 * start from one seeded race, R6, so the expected counts and values trace back to the rows
 * inserted in SetUp. The direct tests cover field rules, class and season rules, a repeated copy
 * and a failed one; the window tests cover typing, refusals, a busy season file and an empty race
 * table. Expected messages are queued before the key or press that raises them.
 */
#include "exchange/utilities/CopiaConcurso.h"
#include "exchange/utilities/Ccncs.h"
#include "platform/db/Error.h"
#include "tests/exchange/utilities/Utilidades.h"
#include "tests/support/ArchivoOcupado.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace {

// Race R6 "VUELTA", a social race of sector 3 with halves to round, no
// coefficient and no type; two clubs' conditions; two pigeon rows of ring
// 26-1 (member A1 first) and one of 26-2.
class CopiaConcurso : public utilidades_test::Utilidades {
protected:
    void SetUp() override {
        Utilidades::SetUp();
        // The insert names neither coef, cotipo nor cofecha, so the race has no value there and
        // the copy has to apply its rule for missing data.
        pal().execute(u"insert into concurso (cocodigo, conombre, conasofe, cociento, copalclasf, "
                      u"nsector, coprovincia, latcg, loncew, edi, codias, cosuelta) values "
                      u"('R6', 'VUELTA', 'S', 30.5, 32, '3', 'LEON', '42', 'W', 'E1', 2, "
                      u"'07:00')"_s);
        // 30.5 and 31.5 pin the rounding as a pair: halves to even give 30 and 32, while rounding
        // up would give 31 and 32, and cutting off the decimals 30 and 31.
        pal().execute(u"insert into palclub (pcccodigo, pcclub, pcpaloma, pcnsocio, pctice) "
                      u"values ('R6', '0001', 30.5, 3, '00:30'), ('R6', '0002', 31.5, NULL, "
                      u"NULL)"_s);
        // The second row of 26-1 differs in member, club and palreg, so a test can tell which of
        // the two was kept. The three speeds also differ from each other, which lets a later test
        // build a unique index on velocidad.
        pal().execute(u"insert into coldeta (codigo, anilla, socio, club, macom, Norva, grupon, "
                      u"grupor, grupos, cesta, palreg, apertura, rosor, velocidad, nasofe) values "
                      u"('R6', '26-1', 'A1', '0001', 'X', 'Y', 'A1', 'B2', 'C3', '7', 30.5, NULL, "
                      u"NULL, 1234.5, 'S'), "
                      u"('R6', '26-2', 'A1', '0001', 'X', 'Y', 'A1', 'B2', 'C3', '8', 31.5, "
                      u"'AR', 'CHIP', 1000, 'S'), "
                      u"('R6', '26-1', 'OTRO', '0002', 'X', 'Y', 'A1', 'B2', 'C3', '9', 1, NULL, "
                      u"NULL, 999, 'S')"_s);
    }
    // Copies R6 to R7, the code campo reads back. With no arguments the class is A and the season
    // 2026.
    utilities::ResultadoCopia copiar(const QString& letra = u"A"_s, int ano = 2026) {
        return utilities::copiarConcurso(pal(), u"R6"_s, u"R7"_s, letra, ano);
    }
    // Reads one column of an R7 row. The key column follows the table name: cocodigo for concurso,
    // pcccodigo for palclub, and codigo for anything else, which serves coldeta. A donde of
    // "anilla = '26-1'" gives "where codigo = 'R7' and anilla = '26-1'". Both columna and donde
    // are joined in as SQL text, while p carries the bound values.
    QVariant campo(const QString& tabla, const QString& columna, const QString& donde = {},
                   const db::Params& p = {}) {
        const QString clave = tabla == u"concurso"_s  ? u"cocodigo"_s
                              : tabla == u"palclub"_s ? u"pcccodigo"_s
                                                      : u"codigo"_s;
        return valor(u"select "_s + columna + u" from "_s + tabla + u" where "_s + clave +
                         u" = 'R7'"_s + (donde.isEmpty() ? QString() : u" and "_s + donde),
                     p);
    }
};

// Missing values do not share one rule. coef becomes 1, cotipo, pctice and rosor become empty
// text, apertura becomes a single space, and cofecha and pcnsocio stay Null. A change to one
// column's default should leave the others as they are.
TEST_F(CopiaConcurso, LaCopiaLlevaCadaCampoPorSuReglaYNoRepiteAnillas) {
    const utilities::ResultadoCopia r = copiar();
    EXPECT_TRUE(r.concurso);
    EXPECT_EQ(r.clubes, 2);
    EXPECT_EQ(r.palomas, 2); // two rows of ring 26-1 give one: the first

    EXPECT_EQ(campo(u"concurso"_s, u"conombre"_s), u"VUELTA"_s);
    EXPECT_EQ(campo(u"concurso"_s, u"conasofe"_s), u"A"_s);
    EXPECT_EQ(campo(u"concurso"_s, u"cociento"_s).toInt(), 30); // 30.5, halves to even
    EXPECT_EQ(campo(u"concurso"_s, u"copalclasf"_s).toInt(), 32);
    EXPECT_EQ(campo(u"concurso"_s, u"coef"_s).toDouble(), 1.0); // none in the origin
    EXPECT_EQ(campo(u"concurso"_s, u"cotipo"_s), u""_s);        // Null becomes ""
    // A null QString compares equal to an empty one, so the line above alone would not prove that
    // the Null was replaced.
    EXPECT_FALSE(campo(u"concurso"_s, u"cotipo"_s).isNull());
    EXPECT_TRUE(campo(u"concurso"_s, u"cofecha"_s).isNull()); // required, Null kept
    // The release point and the sector go with the race.
    for (const auto& [columna, esperado] :
         {std::pair{u"nsector"_s, u"3"_s}, std::pair{u"coprovincia"_s, u"LEON"_s},
          std::pair{u"latcg"_s, u"42"_s}, std::pair{u"loncew"_s, u"W"_s},
          std::pair{u"edi"_s, u"E1"_s}, std::pair{u"cosuelta"_s, u"07:00"_s}}) {
        EXPECT_EQ(campo(u"concurso"_s, columna), esperado) << columna.toStdString();
    }

    EXPECT_EQ(campo(u"palclub"_s, u"pcpaloma"_s, u"pcclub = '0001'"_s).toInt(), 30);
    EXPECT_EQ(campo(u"palclub"_s, u"pcpaloma"_s, u"pcclub = '0002'"_s).toInt(), 32);
    EXPECT_EQ(campo(u"palclub"_s, u"pctice"_s, u"pcclub = '0002'"_s), u""_s);
    EXPECT_TRUE(campo(u"palclub"_s, u"pcnsocio"_s, u"pcclub = '0002'"_s).isNull());

    // A1 shows that the first 26-1 row won; the skipped one would have given OTRO here and a
    // palreg of 1 below.
    EXPECT_EQ(campo(u"coldeta"_s, u"socio"_s, u"anilla = '26-1'"_s), u"A1"_s);
    EXPECT_EQ(campo(u"coldeta"_s, u"nasofe"_s, u"anilla = '26-1'"_s), u"A"_s);
    EXPECT_EQ(campo(u"coldeta"_s, u"palreg"_s, u"anilla = '26-1'"_s).toInt(), 30);
    EXPECT_EQ(campo(u"coldeta"_s, u"palreg"_s, u"anilla = '26-2'"_s).toInt(), 32);
    // The same Null origin gives a space in apertura but empty text in rosor, and a value that is
    // present, such as AR, passes unchanged.
    EXPECT_EQ(campo(u"coldeta"_s, u"apertura"_s, u"anilla = '26-1'"_s), u" "_s);
    EXPECT_EQ(campo(u"coldeta"_s, u"apertura"_s, u"anilla = '26-2'"_s), u"AR"_s);
    EXPECT_EQ(campo(u"coldeta"_s, u"rosor"_s, u"anilla = '26-1'"_s), u""_s);
    EXPECT_FALSE(campo(u"coldeta"_s, u"rosor"_s, u"anilla = '26-1'"_s).isNull());
    EXPECT_EQ(campo(u"coldeta"_s, u"velocidad"_s, u"anilla = '26-1'"_s).toDouble(), 1234.5);
    // The origin is untouched.
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo = 'R6'"_s), 3);
    EXPECT_EQ(valor(u"select conasofe from concurso where cocodigo = 'R6'"_s), u"S"_s);
}

// Two independent rules are crossed here. Classes N, F and R blank the marks macom and Norva,
// while A and S keep X and Y. The groups depend on the season: class S keeps them in 2014 and
// loses them in 2013, so that pair of cases fixes the boundary.
TEST_F(CopiaConcurso, LasMarcasYLosGruposSiguenALaClaseYALaTemporada) {
    struct Caso {
        const char16_t* clase;
        int ano;
        const char16_t* macom; // and Norva
        // Covers cesta as well as the three group columns; the four are kept or dropped together.
        bool grupos;
    };
    const Caso casos[] = {
        {u"N", 2026, u" ", true}, {u"F", 2026, u" ", true}, {u"R", 2026, u" ", true},
        {u"A", 2026, u"X", true}, {u"S", 2014, u"X", true}, {u"S", 2013, u"X", false},
    };
    for (const Caso& k : casos) {
        const QString clase = QString::fromUtf16(k.clase);
        SCOPED_TRACE(clase.toStdString() + " " + std::to_string(k.ano));
        // A copy adds nothing to rows that already exist, so without these deletes the later cases
        // would read back the values left by the first one.
        pal().execute(u"delete from concurso where cocodigo = 'R7'"_s);
        pal().execute(u"delete from coldeta where codigo = 'R7'"_s);
        copiar(clase, k.ano);
        const QString donde = u"anilla = '26-1'"_s;
        EXPECT_EQ(campo(u"concurso"_s, u"conasofe"_s), clase);
        EXPECT_EQ(campo(u"coldeta"_s, u"macom"_s, donde), QString::fromUtf16(k.macom));
        EXPECT_EQ(campo(u"coldeta"_s, u"Norva"_s, donde),
                  k.macom == std::u16string_view(u"X") ? u"Y"_s : u" "_s);
        for (const auto& [columna, esperado] :
             {std::pair{u"grupon"_s, u"A1"_s}, std::pair{u"grupor"_s, u"B2"_s},
              std::pair{u"grupos"_s, u"C3"_s}, std::pair{u"cesta"_s, u"7"_s}}) {
            const QVariant v = campo(u"coldeta"_s, columna, donde);
            if (k.grupos) {
                EXPECT_EQ(v, esperado) << columna.toStdString();
            } else {
                // Dropped groups are Null, unlike the dropped marks, which become a space.
                EXPECT_TRUE(v.isNull()) << columna.toStdString();
            }
        }
    }
}

// The copy can be repeated: the second call finds R7 complete, reports no race and zero clubs and
// pigeons, and leaves two rows in each detail table. The second half checks that a copy is stored
// whole or not at all.
TEST_F(CopiaConcurso, UnaSegundaCopiaNoAnadeNadaYUnFalloNoDejaNada) {
    copiar();
    const utilities::ResultadoCopia otra = copiar();
    EXPECT_FALSE(otra.concurso);
    EXPECT_EQ(otra.clubes, 0);
    EXPECT_EQ(otra.palomas, 0);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo = 'R7'"_s), 2);
    EXPECT_EQ(cuenta(u"select count(*) from palclub where pcccodigo = 'R7'"_s), 2);

    // A pigeon row that cannot be stored: the race row and the conditions
    // written before it go too.
    for (const QString& t :
         {u"concurso where cocodigo"_s, u"palclub where pcccodigo"_s, u"coldeta where codigo"_s}) {
        pal().execute(u"delete from "_s + t + u" = 'R7'"_s);
    }
    // The index can be built because the R7 rows are gone and the three speeds left, 1234.5, 1000
    // and 999, are distinct. Copying to R8 then repeats a speed already stored under R6, so the
    // pigeon insert fails after the race and its conditions were written.
    pal().execute(u"create unique index unavelocidad on coldeta (velocidad)"_s);
    EXPECT_THROW(utilities::copiarConcurso(pal(), u"R6"_s, u"R8"_s, u"A"_s, 2026), db::Error);
    EXPECT_EQ(cuenta(u"select count(*) from concurso where cocodigo = 'R8'"_s), 0);
    EXPECT_EQ(cuenta(u"select count(*) from palclub where pcccodigo = 'R8'"_s), 0);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo = 'R8'"_s), 0);
}

// Class P has two names. The one offered for a copy is Pichon, which letraCopia accepts, while an
// origin of that class is shown as Pichones, which letraCopia does not know. An unknown name or
// letter gives a result that tests as false.
TEST(ClasesCopia, LosNombresDanSuLetraYLaClaseDelOrigenSuNombre) {
    EXPECT_EQ(utilities::letraCopia(u"Regional"_s), u"A"_s);
    EXPECT_EQ(utilities::letraCopia(u"Pichon"_s), u"P"_s);
    EXPECT_EQ(utilities::letraCopia(u"InterClub"_s), u"I"_s);
    EXPECT_FALSE(utilities::letraCopia(u"regional"_s)); // letter case counts
    EXPECT_FALSE(utilities::letraCopia(u"Pichones"_s));
    EXPECT_EQ(utilities::nombreClaseOrigen(u"P"_s), u"Pichones"_s);
    EXPECT_EQ(utilities::nombreClaseOrigen(u"A"_s), u"Regional"_s);
    EXPECT_FALSE(utilities::nombreClaseOrigen(u"Z"_s));
    EXPECT_EQ(utilities::nombreCopia(u"P"_s), u"Pichon"_s);
}

// The window, by the keyboard.
class VentanaCcncs : public CopiaConcurso {
protected:
    QComboBox* clase() { return c<QComboBox>(u"Combo1"_s); }
};

// Walks the whole path of origin, destination, class, accept and close. Focus is checked after
// each entry because a user without a mouse depends on it moving to the next box.
TEST_F(VentanaCcncs, UnaCopiaPorTecladoConLaClaseDelOrigenDeInicio) {
    abrir<utilities::Ccncs>();
    // Titles, status texts and results are compared character by character, trailing spaces
    // included, so they have to match the window's own literals.
    EXPECT_EQ(ventana_->windowTitle(), u"Paso de un Concurso a Otro "_s);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text1"_s));
    EXPECT_EQ(status().text(), u"Escribir el Codigo del Concurso      <F1>   Ayuda Concurso "_s);
    EXPECT_FALSE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_EQ(c(u"Text1"_s)->maxLength(), 8);
    EXPECT_EQ(c(u"Text3"_s)->maxLength(), 8);

    teclear(u"Text1"_s, u"r6"_s);
    EXPECT_EQ(c(u"Text2"_s)->text(), u"VUELTA"_s);
    EXPECT_EQ(c(u"Text6"_s)->text(), u"Social"_s);
    EXPECT_EQ(QApplication::focusWidget(), c(u"Text3"_s));
    EXPECT_EQ(status().text(), u"Escribir el Codigo del Concurso Social"_s);
    QTest::keyClicks(c(u"Text3"_s), u"r7"_s);
    QTest::keyClick(c(u"Text3"_s), Qt::Key_Return);
    QCoreApplication::processEvents();
    // The destination was typed as "r7" and is put in capitals; its name box takes the name of the
    // origin race.
    EXPECT_EQ(c(u"Text3"_s)->text(), u"R7"_s);
    EXPECT_EQ(c(u"Text4"_s)->text(), u"VUELTA"_s);
    // The kind box starts with the origin's kind.
    EXPECT_EQ(QApplication::focusWidget(), clase());
    EXPECT_EQ(clase()->currentText(), u"Social"_s);
    // The box already holds "Social", so it is selected first and the typed name replaces it
    // instead of being added to it.
    QTest::keyClick(clase(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(clase(), u"Regional"_s);
    QTest::keyClick(clase(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>(u"Command1"_s));
    EXPECT_TRUE(c<QPushButton>(u"Command1"_s)->isEnabled());
    EXPECT_EQ(status().text(), u"Enpezar El Proceso"_s);
    // Return goes to whatever holds the focus, not to a named button, so a finished copy proves
    // that the keyboard alone can start it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Proceso Termimado"_s);
    EXPECT_EQ(QApplication::focusWidget(), c<QPushButton>(u"Command2"_s));
    EXPECT_EQ(valor(u"select conasofe from concurso where cocodigo = 'R7'"_s), u"A"_s);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo = 'R7' and nasofe = 'A'"_s), 2);

    // Again: nothing more.
    pulsar(u"Command1"_s);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo = 'R7'"_s), 2);
    pulsar(u"Command2"_s);
    EXPECT_EQ(status().text(), u"Importar/Exportar/Utilidades"_s);
    EXPECT_FALSE(ventana_->isVisible());
}

// The order of the checks decides the message. With "r6" in both boxes the origin keeps its small
// letter and the destination becomes "R6"; the texts differ, so the lookup finds an existing race.
// With "R6" as origin the texts match, and the repeated code is reported although the race exists
// too.
TEST_F(VentanaCcncs, ElDestinoQueEsElOrigenOUnConcursoSeRechaza) {
    struct Caso {
        const char16_t* origen;
        const char16_t* destino;
        const char16_t* mensaje;
    };
    // "r6" becomes "R6" in the destination box: not the origin's text, but a race.
    const Caso casos[] = {
        {u"r6", u"r6", u"El Concurso ya existe"},
        {u"R6", u"R6", u"Codigo Repetido "},
        {u"R6", u"r6", u"Codigo Repetido "},
    };
    abrir<utilities::Ccncs>();
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString::fromUtf16(k.origen).toStdString());
        teclear(u"Text1"_s, QString::fromUtf16(k.origen));
        // Queued before the destination is typed, because the refusal comes while teclear is still
        // running.
        dialogs().expectMessage(QString::fromUtf16(k.mensaje)).title(u"Aviso"_s);
        teclear(u"Text3"_s, QString::fromUtf16(k.destino));
        QCoreApplication::processEvents();
        // A refusal empties the destination, its name and the class and keeps the focus there. The
        // window stays open between cases, so the next one starts from these empty boxes.
        EXPECT_EQ(c(u"Text3"_s)->text(), u""_s);
        EXPECT_EQ(c(u"Text4"_s)->text(), u""_s);
        EXPECT_EQ(clase()->currentText(), u""_s);
        EXPECT_EQ(QApplication::focusWidget(), c(u"Text3"_s));
    }
    EXPECT_EQ(cuenta(u"select count(*) from concurso"_s), 1);
}

// Each of the three presses has one bad entry and two good ones, so the message can come from that
// entry alone. The last one, "Nacionales", differs from the accepted "Nacional" by its ending,
// which shows that near matches are refused.
TEST_F(VentanaCcncs, AceptarPideUnOrigenUnDestinoYUnaClaseDeLaLista) {
    abrir<utilities::Ccncs>();
    // An origin no race has.
    teclear(u"Text1"_s, u"ZZ"_s);
    teclear(u"Text3"_s, u"R7"_s);
    teclear(u"Combo1"_s, u"Nacional"_s);
    dialogs().expectMessage(u"Concurso Inexistente"_s);
    pulsar(u"Command1"_s);
    // No destination.
    teclear(u"Text1"_s, u"R6"_s);
    teclear(u"Text3"_s, u""_s);
    teclear(u"Combo1"_s, u"Nacional"_s);
    dialogs().expectMessage(u"Falta el Codigo del Concurso Destino"_s);
    pulsar(u"Command1"_s);
    // A kind none of the nine.
    teclear(u"Text3"_s, u"R7"_s);
    teclear(u"Combo1"_s, u"Nacionales"_s);
    dialogs().expectMessage(u"Elegir la Clase del Concurso de la lista"_s);
    pulsar(u"Command1"_s);
    EXPECT_EQ(cuenta(u"select count(*) from concurso"_s), 1);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo <> 'R6'"_s), 0);
}

TEST_F(VentanaCcncs, UnaTemporadaOcupadaSeDiceUnaVezYNoGuardaNada) {
    abrir<utilities::Ccncs>();
    teclear(u"Text1"_s, u"R6"_s);
    teclear(u"Text3"_s, u"R7"_s);
    teclear(u"Combo1"_s, u"Social"_s);
    // The press is passed as a callable so that it runs inside the helper, at the point the helper
    // chooses.
    testenv::rechazoPorOcupado(dialogs(), datos() + u"Pal26.mdb"_s,
                               [this] { pulsar(u"Command1"_s); });
    EXPECT_EQ(cuenta(u"select count(*) from concurso where cocodigo = 'R7'"_s), 0);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo = 'R7'"_s), 0);
    // After the refusal the result box is still empty and the destination is kept, so the user can
    // press again without typing anything; the last press below relies on that.
    EXPECT_EQ(c(u"Text5"_s)->text(), u""_s);
    EXPECT_EQ(c(u"Text3"_s)->text(), u"R7"_s);
    EXPECT_TRUE(ventana_->isVisible());
    // Once the file is free the same press copies.
    pulsar(u"Command1"_s);
    EXPECT_EQ(c(u"Text5"_s)->text(), u"Proceso Termimado"_s);
    EXPECT_EQ(cuenta(u"select count(*) from coldeta where codigo = 'R7'"_s), 2);
}

TEST_F(VentanaCcncs, SinConcursosCadaTeclaLoDice) {
    // Emptied before the window opens, so it never has a race to offer.
    pal().execute(u"delete from concurso"_s);
    abrir<utilities::Ccncs>();
    dialogs().expectMessage(u"No Hay Concursos "_s);
    QTest::keyClick(c(u"Text1"_s), Qt::Key_X);
    EXPECT_EQ(c(u"Text1"_s)->text(), u"x"_s); // the key still reaches the box
    // F1 raises the message as a letter does, so a second one has to be queued for it.
    dialogs().expectMessage(u"No Hay Concursos "_s);
    QTest::keyClick(c(u"Text1"_s), Qt::Key_F1);
}

} // namespace
