/*
 * Checks, by tables of values, three free functions that decide what the entry form allows.
 * disponibles turns an Estado into the set of enabled buttons and the legend flag, atajoDeTecla
 * turns a key press into an Atajo, and atajoPosible tells whether that Atajo can run with what is
 * loaded. The functions take only values, so a key press is first decoded and then checked against
 * a Situacion, with no window or database involved.
 */
#include "races/entry/EstadoDatosConcur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using entrada::Atajo;
using entrada::Estado;

namespace {

TEST(EstadoDatosConcur, ButtonsAndLegendByState) {
    struct {
        Estado estado;
        QSet<QString> botones;
        bool leyenda;
    } const casos[] = {
        {Estado::EligiendoConcurso, {u"col10"_s, u"col13"_s}, false},
        {Estado::EligiendoSocio, {u"col10"_s, u"col13"_s}, false},
        {Estado::Viendo,
         {u"col1"_s, u"col3"_s, u"col5"_s, u"col7"_s, u"col9"_s, u"col10"_s, u"col13"_s,
          u"col15"_s},
         true},
        {Estado::Anadiendo, {u"col10"_s}, false},
        {Estado::Modificando, {u"col10"_s, u"col15"_s}, false},
        {Estado::LeyendoReloj, {u"col10"_s, u"col13"_s, u"col15"_s}, false},
    };
    for (const auto& c : casos) {
        const auto d = entrada::disponibles(c.estado);
        // The cast makes a failure print the number of the state, since a scoped enum has no
        // stream output of its own.
        EXPECT_EQ(d.botones, c.botones) << int(c.estado);
        EXPECT_EQ(d.leyenda, c.leyenda) << int(c.estado);
        // Kept apart from the table, so col11 stays barred in each of these states even if a row
        // is edited to list it.
        EXPECT_FALSE(d.botones.contains(u"col11"_s));
    }
}

// Modifiers must equal Ctrl exactly; testing for the Ctrl bit would let Ctrl+Shift+1 or a keypad
// Ctrl+1 through as Anadir. The digits 6, 9 and 0 map to nothing.
TEST(EstadoDatosConcur, ShortcutsAreMainRowDigitsWithCtrlAlone) {
    struct {
        int key;
        Qt::KeyboardModifiers mods;
        Atajo esperado;
    } const casos[] = {
        {Qt::Key_1, Qt::ControlModifier, Atajo::Anadir},
        {Qt::Key_2, Qt::ControlModifier, Atajo::Anular},
        {Qt::Key_3, Qt::ControlModifier, Atajo::Modificar},
        {Qt::Key_4, Qt::ControlModifier, Atajo::Buscar},
        {Qt::Key_5, Qt::ControlModifier, Atajo::Socio},
        {Qt::Key_7, Qt::ControlModifier, Atajo::Salir},
        {Qt::Key_8, Qt::ControlModifier, Atajo::LeerReloj},
        {Qt::Key_6, Qt::ControlModifier, Atajo::Ninguno},
        {Qt::Key_9, Qt::ControlModifier, Atajo::Ninguno},
        {Qt::Key_0, Qt::ControlModifier, Atajo::Ninguno},
        {Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier, Atajo::Ninguno},
        {Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, Atajo::Ninguno},
        {Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, Atajo::Ninguno},
        {Qt::Key_1, Qt::NoModifier, Atajo::Ninguno},
        {Qt::Key_Control, Qt::ControlModifier, Atajo::Ninguno},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(entrada::atajoDeTecla(c.key, c.mods), c.esperado) << c.key << " " << c.mods;
    }
}

TEST(EstadoDatosConcur, AShortcutWithoutWhatItNeedsDoesNothing) {
    const entrada::Situacion nada;
    // Each Situacion from here on sets one flag more than the one before: race, then member, then
    // line.
    const entrada::Situacion concurso{true, false, false};
    const entrada::Situacion socio{true, true, false};
    const entrada::Situacion linea{true, true, true};
    EXPECT_FALSE(entrada::atajoPosible(Atajo::Anadir, concurso));
    EXPECT_TRUE(entrada::atajoPosible(Atajo::Anadir, socio));
    EXPECT_FALSE(entrada::atajoPosible(Atajo::LeerReloj, concurso));
    EXPECT_TRUE(entrada::atajoPosible(Atajo::LeerReloj, socio));
    // These three act on an existing line, so race and member alone are not enough.
    for (const Atajo a : {Atajo::Anular, Atajo::Modificar, Atajo::Buscar}) {
        EXPECT_FALSE(entrada::atajoPosible(a, socio));
        EXPECT_TRUE(entrada::atajoPosible(a, linea));
    }
    EXPECT_FALSE(entrada::atajoPosible(Atajo::Socio, nada));
    EXPECT_TRUE(entrada::atajoPosible(Atajo::Socio, concurso));
    EXPECT_TRUE(entrada::atajoPosible(Atajo::Salir, nada));
}

} // namespace
