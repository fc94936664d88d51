/*
 * Checks the lookup from clock error codes to a message's text, icon and title, and then the call
 * that shows such a message. The first test reads the lookup's result directly, which is empty for
 * a code without a message; the second runs the call against scripted dialogs and counts the
 * boxes.
 */
#include "clocks/benzing/MensajeErrorReloj.h"

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ui::Icon;

namespace {

TEST(MensajeErrorReloj, TheLibrarysCodesAsTheUserReadsThem) {
    const struct {
        int codigo;
        QString texto;
        Icon icono;
        QString titulo;
    } casos[] = {
        {149,
         u" El puerto no esta habilitado, seleccione el puerto correcto\r\n"
         u"Por favor mire la conexion"_s,
         Icon::Critical, u"Error"_s},
        {151, u"Sin respuesta del reloj!\r\nPor favor mire la conexion"_s, Icon::Critical,
         u"Error"_s},
        {99, u"Palomas Tranferidas"_s, Icon::Information, u"Information"_s},
        {97, u"Taube doppelt!"_s, Icon::None, u"error"_s},
        {104, u"Ring ID doppelt!"_s, Icon::None, u"error"_s},
        {148, u"No Ring found!"_s, Icon::Exclamation, u"Error"_s},
        {32, u"General comunication Error!\r\nVer la Coneccion!"_s, Icon::Critical, u"Error"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        const auto m = relojes::mensajeErrorReloj(c.codigo);
        // Stops at an empty result, since the next three lines read through it.
        ASSERT_TRUE(m);
        EXPECT_EQ(m->texto, c.texto);
        EXPECT_EQ(m->icono, c.icono);
        EXPECT_EQ(m->titulo, c.titulo);
    }
    EXPECT_EQ(relojes::mensajeErrorReloj(148)->texto, relojes::mensajeErrorReloj(103)->texto);

    // Over the codes from -5 to 400, 99 has to be the one with the Information icon. The && keeps
    // an empty result from being read and counts it as 0.
    int informativos = 0;
    for (int codigo = -5; codigo <= 400; ++codigo) {
        const auto m = relojes::mensajeErrorReloj(codigo);
        informativos += m && m->icono == Icon::Information ? 1 : 0;
    }
    EXPECT_EQ(informativos, 1);
    // 150 and 152 sit on either side of 151, which has a message: codes match exactly, not by
    // range.
    for (const int sinMensaje : {0, -1, 1, 150, 152, 201}) {
        EXPECT_FALSE(relojes::mensajeErrorReloj(sinMensaje)) << sinMensaje;
    }
}

TEST(MensajeErrorReloj, ShowsOneOkBoxOrNothing) {
    ui::ScriptedDialogs d([](const QString& p) { ADD_FAILURE() << p.toStdString(); });
    d.expectMessage(u"Sin respuesta del reloj!\r\nPor favor mire la conexion"_s)
        .buttons(ui::Buttons::Ok)
        .icon(Icon::Critical)
        .title(u"Error"_s);
    relojes::MensajeErrorReloj(d, 151);
    // 150 has no message, so the count stays at the one box from 151.
    relojes::MensajeErrorReloj(d, 150);
    EXPECT_EQ(d.records().size(), 1);
    d.verifyDrained();
}

} // namespace
