/*
 * Checks how a venue club and a race are chosen, and how the web and mail settings of a venue are
 * stored. The selection tests send one entry through elegirClub or seleccionarConcurso and compare
 * the outcome, fields and messages that come back. The settings tests save through guardarWeb or
 * guardarCorreo, then look both at the raw row of the venue file and at leerWeb or leerCorreo,
 * which join that row with the passwords kept in the installation's settings. The Ventana value
 * passed in picks the rules of the Deroru or the Mega window.
 */
#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "tests/support/Campeonato.h"
#include "tests/support/Temporada.h"
#include "venue/common/BaseColombodromo.h"
#include "venue/common/ClubColombodromo.h"
#include "venue/common/SeleccionColombodromo.h"

#include <QFile>
#include <functional>

using namespace Qt::StringLiterals;
using namespace colombodromo;

namespace {

// A season with the venue club "9" (Deroru clock), a Mega venue "8", a plain
// club "1", and races: AB12 (the loft's example distance), ABCDE, Z31 (zone
// 31), SINH (no time), SINF (no date), SINP (no club conditions), FUT
// (released after today) and ENT (training, kind "D").
class SeleccionColombodromo : public testenv::ProgramTest {
protected:
    void SetUp() override {
        abrirTemporada(state(), datos());
        // Club 7 has a null type, and club 8 differs from club 9 in the capital of its type and in
        // its Mega clock. Only club 9 joins the venue type with another clock.
        pal().execute(u"insert into club (ccodigo, cnombre, ntipo, cordenada, abcisa, huso, reloj, "
                      u"nreloj) values ('9', 'Venue', 'colombodromo', 100, 200, '30', 'UNICON', "
                      u"'55'), ('8', 'Mega', 'Colombodromo', 1, 2, '30', 'Mega', '1'), "
                      u"('7', 'Sin tipo', null, 1, 2, '30', 'U', '1'), "
                      u"('1', 'Normal', 'Normal', 1, 2, '30', 'U', '1')"_s);
        // The eleven placeholders follow the column order, with the days, sunrise and sunset fixed
        // after the date. The literal 2 is what a chosen race shows in Text11.
        const char* sql =
            "insert into concurso (cocodigo, conombre, cosuelta, cofecha, codias, coamanecer, "
            "coatardecer, mcampto, conasofe, coadujov, coordenada, coabcisa, cohuso, coenceste) "
            "values (?, ?, ?, ?, 2, '06:30', '21:10', ?, ?, ?, ?, ?, ?, ?)";
        // One day before the hoy set in entrada(), so races with this date count as released.
        const QDate ayer(2026, 5, 9);
        struct Carrera {
            const char16_t* codigo;
            const char16_t* suelta;
            QVariant fecha;
            const char16_t *mcampto, *conasofe;
            double y, x;
            const char16_t* huso;
        };
        // AB12 has its class and kind in lower case, yet the captions Velocidad and Nacional are
        // expected, so the letters must match in either case.
        const Carrera carreras[] = {
            {u"AB12", u"08:00", ayer, u"v", u"n", 130.25, 240.75, u"30"},
            {u"ABCDE", u"08:00", ayer, u"M", u"F", 130.25, 240.75, u"30"},
            {u"Z31", u"08:00", ayer, u"F", u"S", 130.25, 240.75, u"31"},
            {u"SINH", u"__:__", ayer, u"G", u"P", 130.25, 240.75, u"30"},
            {u"SINF", u"08:00", QVariant(), u"V", u"A", 130.25, 240.75, u"30"},
            {u"SINP", u"08:00", ayer, u"V", u"R", 130.25, 240.75, u"30"},
            {u"FUT", u"08:00", QDate(2026, 5, 20), u"V", u"E", 130.25, 240.75, u"30"},
            {u"ENT", u"08:00", ayer, u"E", u"D", 130.25, 240.75, u"30"},
        };
        for (const Carrera& c : carreras) {
            pal().execute(QString::fromLatin1(sql),
                          {QString::fromUtf16(c.codigo),
                           QString(u"Suelta "_s + QString::fromUtf16(c.codigo)),
                           QString::fromUtf16(c.suelta), c.fecha, QString::fromUtf16(c.mcampto),
                           QString::fromUtf16(c.conasofe), u"a"_s, c.y, c.x,
                           QString::fromUtf16(c.huso), u"18/05/2026"_s});
            // SINP gets no palclub row, which is what makes its choice fail. For the others club 2
            // goes in before club 1, so a frame showing 3 and 02:00 proves that the rows are read
            // in club order and not in insertion order.
            if (QString::fromUtf16(c.codigo) != u"SINP"_s) {
                pal().execute(u"insert into palclub (pcccodigo, pcclub, pcnsocio, pcpaloma, "
                              u"pctice, pcrema) values (?, '2', 4, 40, '01:00', '00:30'), "
                              u"(?, '1', 3, 30, '02:00', '00:15')"_s,
                              {QString::fromUtf16(c.codigo), QString::fromUtf16(c.codigo)});
            }
        }
    }
    db::Database& pal() { return state().dbPal; }

    // The loft is at 100, 200 and the races are released at 130.25, 240.75. The offsets 30.25 and
    // 40.75 give the square root of 915.0625 + 1660.5625, which is 50.75. A fixed hoy keeps the
    // results independent of the day the tests run.
    EntradaSeleccion entrada(const QString& texto) const {
        EntradaSeleccion e;
        e.texto = texto;
        e.ano = 2026;
        e.ordenadaClub = u"100,00"_s;
        e.abcisaClub = u"200,00"_s;
        e.hoy = QDate(2026, 5, 10);
        return e;
    }
};

// Club 8 has the right type and fails on its clock, so its type, coordinate and clock are already
// filled when it is refused. Clubs 7 and 1 fail on the type and leave the other fields empty; the
// null type of 7 is reported as Normal.
TEST_F(SeleccionColombodromo, OnlyAVenueWithADeroruClockIsTaken) {
    struct Caso {
        QString codigo;
        ClubColombodromo::Fin fin;
        QString tipo, ordenada, reloj, mensaje;
    };
    // The code with quotes has to be compared as one plain value: it finds no club and comes back
    // whole in the message. A code of blanks is neither a choice nor an error, so it gives Nada
    // without a message.
    const Caso casos[] = {
        {u" 9 "_s,
         ClubColombodromo::Fin::Aceptado,
         u"colombodromo"_s,
         u"100,00"_s,
         u"UNICON"_s,
         {}},
        {u"8"_s, ClubColombodromo::Fin::NoValido, u"Colombodromo"_s, u"1,00"_s, u"Mega"_s,
         u"Club no valido para este Reloj"_s},
        {u"7"_s,
         ClubColombodromo::Fin::NoValido,
         u"Normal"_s,
         {},
         {},
         u"Club no valido para este Reloj"_s},
        {u"1"_s,
         ClubColombodromo::Fin::NoValido,
         u"Normal"_s,
         {},
         {},
         u"Club no valido para este Reloj"_s},
        {u"9' or '1'='1"_s,
         ClubColombodromo::Fin::NoExiste,
         {},
         {},
         {},
         u"ATENCIÓN:El club de codigo Nª 9' or '1'='1 no existe"_s},
        {u"   "_s, ClubColombodromo::Fin::Nada, {}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        const ClubColombodromo r = elegirClub(pal(), c.codigo, u"U"_s);
        EXPECT_EQ(r.fin, c.fin);
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_EQ(r.ordenada, c.ordenada);
        EXPECT_EQ(r.reloj, c.reloj);
        EXPECT_EQ(r.mensajes.isEmpty() ? QString() : r.mensajes.first().texto, c.mensaje);
        // Only club 9 gets here. Its coordinates come back as text with a decimal comma and two
        // places, 200 as 200,00.
        if (c.fin == ClubColombodromo::Fin::Aceptado) {
            EXPECT_EQ(r.abcisa, u"200,00"_s);
            EXPECT_EQ(r.huso, u"30"_s);
            EXPECT_EQ(r.nreloj, u"55"_s);
        }
    }
}

// A text of the frame can be unset, empty or filled, and the difference matters. EXPECT_FALSE asks
// that nothing was put in it, while a comparison with QString() asks that it was emptied, as Text3
// is after a refused race.
TEST_F(SeleccionColombodromo, TheRaceFrameOfEachEntry) {
    using Fin = MarcoConcurso::Fin;
    // ajuste runs for each case, so it must always be callable; nada serves where nothing changes.
    // revisar may be left empty, and then only the outcome and the messages are compared.
    struct Caso {
        QString texto;
        std::function<void(EntradaSeleccion&)> ajuste;
        Fin fin;
        QStringList mensajes;
        std::function<void(const MarcoConcurso&)> revisar;
    };
    const auto nada = [](EntradaSeleccion&) {};
    // Refused races also show how far the filling got, since fields read before the failing check
    // stay in the frame. At the end of the table, blanks ask to close, the same blanks with
    // ayudaConcurso set do nothing, and neither does an empty text.
    const Caso casos[] = {
        {u" ab12 "_s,
         nada,
         Fin::Elegido,
         {},
         [](const MarcoConcurso& m) {
             // The typed blanks stay in Text3 and only the letters change to capitals, while
             // codigoActual is trimmed. The Mega test expects Text3 trimmed too.
             EXPECT_EQ(m.Text3, u" AB12 "_s);
             EXPECT_EQ(m.codigoActual, u"AB12"_s);
             EXPECT_EQ(m.codigoMensajes, u"AB12"_s);
             EXPECT_EQ(m.Txt_lugar, u"Suelta AB12"_s);
             EXPECT_EQ(m.Txt_Distancia, u"50"_s); // 50.75 m cut to the metre
             EXPECT_EQ(m.Text20, u"130,25"_s);
             EXPECT_EQ(m.Text21, u"240,75"_s);
             EXPECT_EQ(m.Text27, u"Velocidad"_s);
             EXPECT_EQ(m.Label10, u"Nacional"_s);
             EXPECT_EQ(m.Label11, u"Adultas"_s);
             EXPECT_EQ(m.Txt_fecha, u"09/05/2026"_s);
             EXPECT_EQ(m.fechare, u"09.05"_s);
             EXPECT_EQ(m.Text8, u"18/05/2026"_s);
             EXPECT_EQ(m.Text11, u"2"_s);
             // The first conditions row in club order.
             EXPECT_EQ(m.Text14, u"3"_s);
             EXPECT_EQ(m.Text16, u"02:00"_s);
             // The release on 9 May is not after today, 10 May, so this is clocking. FUT, on 20
             // May, gives true.
             EXPECT_EQ(m.enceste, false);
             EXPECT_EQ(m.entrenamiento, false);
         }},
        {u"qq"_s,
         nada,
         Fin::Fallo,
         {u"ATENCIÓN:El Concurso de codigo Nª QQ    no existe"_s},
         [](const MarcoConcurso& m) {
             // The message above pads the code to five characters: QQ, three blanks, then the
             // blank that separates the words. ABCDEF is longer and gets no padding.
             EXPECT_EQ(m.Text3, QString());
             EXPECT_EQ(m.codigoActual, QString());
             EXPECT_FALSE(m.Txt_lugar);
             EXPECT_FALSE(m.Txt_Distancia);
             // Before any race read a date, clocking.
             EXPECT_EQ(m.enceste, false);
         }},
        // The whole entry, not its first five characters.
        {u"abcdef"_s,
         nada,
         Fin::Fallo,
         {u"ATENCIÓN:El Concurso de codigo Nª ABCDEF no existe"_s},
         {}},
        {u"abcde"_s,
         nada,
         Fin::Elegido,
         {},
         [](const MarcoConcurso& m) {
             // This race gives the refusal of ABCDEF its meaning: cut to five letters, that entry
             // would have found it.
             EXPECT_EQ(m.codigoActual, u"ABCDE"_s);
             EXPECT_EQ(m.Label10, u"Federativo"_s);
             EXPECT_EQ(m.Text27, u"Medio Fondo"_s);
         }},
        {u"Z31"_s,
         nada,
         Fin::Fallo,
         {u"Ordenada , Abcisa  o Huso <> 30 "_s},
         [](const MarcoConcurso& m) {
             // The zone is judged after the distance and the conditions were read, so 50 and 3
             // remain. The text and the current code are emptied all the same, and the race does
             // not stay selected.
             EXPECT_EQ(m.Text22, u"31"_s);
             EXPECT_EQ(m.Txt_Distancia, u"50"_s);
             EXPECT_EQ(m.Text14, u"3"_s);
             EXPECT_EQ(m.Text3, QString());
             EXPECT_EQ(m.codigoActual, QString());
         }},
        {u"SINH"_s,
         nada,
         Fin::Fallo,
         {u"No hay Hora de Suelta"_s},
         [](const MarcoConcurso& m) { EXPECT_EQ(m.Txt_hora, u"__:__"_s); }},
        {u"SINF"_s,
         [](EntradaSeleccion& e) { e.fenc = QDate(2026, 6, 1); },
         Fin::Fallo,
         {u"F Suelta Inexistente"_s},
         [](const MarcoConcurso& m) {
             // With no date of its own, SINF is judged by the 1 June in fenc, which is after 10
             // May and so means basketing.
             EXPECT_FALSE(m.Txt_fecha);
             EXPECT_FALSE(m.fechare);
             // The earlier race's date decides.
             EXPECT_EQ(m.enceste, true);
         }},
        {u"SINP"_s,
         nada,
         Fin::Fallo,
         {u"ATENCIÓN:Palomas/Club no existe"_s},
         [](const MarcoConcurso& m) {
             // The kind caption is already set when the missing conditions stop the choice.
             EXPECT_FALSE(m.Text14);
             EXPECT_EQ(m.Label10, u"Rayon"_s);
         }},
        {u"FUT"_s,
         nada,
         Fin::Elegido,
         {},
         [](const MarcoConcurso& m) {
             EXPECT_EQ(m.enceste, true);
             EXPECT_EQ(m.Label10, u"Exposicion"_s);
         }},
        // A kind not in the table leaves the caption; class "E" is a training.
        {u"ENT"_s,
         nada,
         Fin::Elegido,
         {},
         [](const MarcoConcurso& m) {
             EXPECT_FALSE(m.Label10);
             EXPECT_EQ(m.Text27, u"Entrenamiento"_s);
             EXPECT_EQ(m.entrenamiento, true);
         }},
        {u"AB12"_s,
         [](EntradaSeleccion& e) { e.ano = 2008; },
         Fin::Elegido,
         {},
         [](const MarcoConcurso& m) { EXPECT_FALSE(m.Text8); }},
        // No venue loft yet: no distance.
        {u"AB12"_s,
         [](EntradaSeleccion& e) { e.ordenadaClub.clear(); },
         Fin::Elegido,
         {},
         [](const MarcoConcurso& m) { EXPECT_EQ(m.Txt_Distancia, QString()); }},
        {u"   "_s, nada, Fin::Cerrar, {}, {}},
        {u"   "_s,
         [](EntradaSeleccion& e) { e.ayudaConcurso = true; },
         Fin::Nada,
         {},
         [](const MarcoConcurso& m) { EXPECT_FALSE(m.codigoActual); }},
        {QString(), nada, Fin::Nada, {}, [](const MarcoConcurso& m) { EXPECT_FALSE(m.Text3); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EntradaSeleccion e = entrada(c.texto);
        c.ajuste(e);
        const MarcoConcurso m = seleccionarConcurso(pal(), nullptr, nullptr, e);
        EXPECT_EQ(m.fin, c.fin);
        QStringList textos;
        // Before "::" the compiler looks only for namespaces, types and templates, so the
        // fixture's entrada() does not hide the namespace of the same name.
        for (const entrada::Mensaje& msg : m.mensajes) {
            textos << msg.texto;
        }
        EXPECT_EQ(textos, c.mensajes);
        if (c.revisar) {
            c.revisar(m);
        }
    }
}

// The folder comes from the clock database: the relmega row of club 8 gives C:\Mega\, and the race
// code and a closing backslash make it C:\Mega\AB12\. This window leaves fechare and entrenamiento
// unset.
TEST_F(SeleccionColombodromo, TheMegaWindowTakesKindIAndShowsTheRaceFolder) {
    db::Database reloj = campeonato_test::crearBase(u"Reloj.json"_s, datos() + u"Reloj.mdb"_s);
    reloj.execute(u"insert into relmega (mclub, rutam) values ('8', 'C:\\Mega\\')"_s);
    pal().execute(u"update concurso set conasofe = 'I' where cocodigo = 'AB12'"_s);
    EntradaSeleccion e = entrada(u" ab12 "_s);
    e.ventana = Ventana::Mega;
    e.club = u"8"_s;
    MarcoConcurso m = seleccionarConcurso(pal(), nullptr, &reloj, e);
    EXPECT_EQ(m.Text3, u"AB12"_s);
    EXPECT_EQ(m.Label10, u"InterClub"_s);
    EXPECT_EQ(m.Label13, u"Ruta : C:\\Mega\\AB12\\"_s);
    EXPECT_FALSE(m.fechare);
    EXPECT_FALSE(m.entrenamiento);
    EXPECT_EQ(m.borrarConcurso, true);
    // With the text emptied, borrarConcurso has to be set to false; left unset, it would not undo
    // the true of the race chosen before.
    e.texto.clear();
    m = seleccionarConcurso(pal(), nullptr, &reloj, e);
    EXPECT_EQ(m.borrarConcurso, false);
}

// The settings rows of a venue file and the installation's secrets.
class AjustesColombodromo : public testenv::ProgramTest {
protected:
    // Each test gets a new venue file. Its name matters as well, because the secrets are stored
    // under it.
    void SetUp() override {
        venue_ = campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"CDerOru.mdb"_s);
    }
    // The table name is joined into the SQL because a placeholder can stand only for a value.
    int filas(const QString& tabla) {
        return venue_.openRecordset(u"select count(*) as n from "_s + tabla).value(0).toInt();
    }
    // Reads the first row, which is enough while a table holds one. A null QString equals an empty
    // one, so a check against QString() accepts both.
    QString campo(const QString& tabla, const QString& c) {
        return venue_.openRecordset(u"select * from "_s + tabla).text(c);
    }
    db::Database venue_;
};

// guardarWeb is not told whether a row exists, so it must find out and then add or edit. Two saves
// have to leave one row with the second heading. For the Deroru window rasubir, ipse and refresco
// are stored in capitals, while the heading keeps its case.
TEST_F(AjustesColombodromo, TheFirstSaveAddsTheRowAndLaterOnesEditIt) {
    InstallSettings& ini = state().settings();
    AjustesWeb vacio = leerWeb(venue_, ini, Ventana::Deroru);
    EXPECT_EQ(vacio, AjustesWeb{});
    AjustesCorreo correo = leerCorreo(venue_, ini, Ventana::Deroru);
    EXPECT_EQ(correo.enviar, u"No"_s);
    EXPECT_EQ(correo.ede, u"Colombodromo"_s);

    AjustesWeb web;
    web.encabezado = u"Resultados"_s;
    web.servidor = u"ftp.venue.es"_s;
    web.contrasena = u"s3creta"_s;
    web.rasubir = u"c:\\web\\pag.html"_s;
    web.ipse = u"ip.venue"_s;
    web.refresco = u"30s"_s;
    guardarWeb(venue_, ini, Ventana::Deroru, web);
    web.encabezado = u"Otra"_s;
    guardarWeb(venue_, ini, Ventana::Deroru, web);
    EXPECT_EQ(filas(u"rcderoru"_s), 1);
    EXPECT_EQ(campo(u"rcderoru"_s, u"encabezado"_s), u"Otra"_s);
    EXPECT_EQ(campo(u"rcderoru"_s, u"rasubir"_s), u"C:\\WEB\\PAG.HTML"_s);
    EXPECT_EQ(campo(u"rcderoru"_s, u"ipse"_s), u"IP.VENUE"_s);
    EXPECT_EQ(campo(u"rcderoru"_s, u"refresco"_s), u"30S"_s);
    // The password is in the installation's secrets, not in the venue file.
    EXPECT_EQ(campo(u"rcderoru"_s, u"contraseña"_s), QString());
    EXPECT_EQ(leerWeb(venue_, ini, Ventana::Deroru).contrasena, u"s3creta"_s);
    // The raw bytes are searched because an empty column alone does not show that the password is
    // nowhere else in the file.
    QFile f(datos() + u"CDerOru.mdb"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("s3creta"));
    QFile ajustes(ini.iniPath());
    EXPECT_TRUE(ajustes.exists());
    EXPECT_EQ(ajustes.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    correo.de = u"venue@correo.es"_s;
    // An emptied ede is saved as Colombodromo, the same text that leerCorreo gives when there is
    // no row.
    correo.ede.clear();
    correo.pass = u"clave-smtp"_s;
    guardarCorreo(venue_, ini, Ventana::Deroru, correo);
    guardarCorreo(venue_, ini, Ventana::Deroru, correo);
    EXPECT_EQ(filas(u"cderoru"_s), 1);
    EXPECT_EQ(campo(u"cderoru"_s, u"ede"_s), u"Colombodromo"_s);
    EXPECT_EQ(campo(u"cderoru"_s, u"pass"_s), QString());
    EXPECT_EQ(leerCorreo(venue_, ini, Ventana::Deroru).pass, u"clave-smtp"_s);
}

TEST_F(AjustesColombodromo, AnOlderPasswordInTheFileIsReadAndMovedAtTheNextSave) {
    // Plain SQL puts the password in the column while the settings hold none, so leerCorreo must
    // fall back to the column. The save then stores the secret and empties the column, and the
    // last read can only get it from the settings.
    venue_.execute(
        u"insert into cderoru (enviar, server, pass) values ('Si', 'SMTP.x', 'vieja')"_s);
    InstallSettings& ini = state().settings();
    AjustesCorreo c = leerCorreo(venue_, ini, Ventana::Deroru);
    EXPECT_EQ(c.pass, u"vieja"_s);
    guardarCorreo(venue_, ini, Ventana::Deroru, c);
    EXPECT_EQ(campo(u"cderoru"_s, u"pass"_s), QString());
    EXPECT_EQ(leerCorreo(venue_, ini, Ventana::Deroru).pass, u"vieja"_s);
}

// The same object is saved twice because adding and editing differ here. Adding keeps version
// Normal and puts aleer in capitals; editing writes Derby although web.version still says Normal,
// trims rasubir and keeps the case of both paths.
TEST_F(AjustesColombodromo, TheMegaBlocksKeepTheirOwnRules) {
    venue_.close();
    venue_ = campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"Cmega.mdb"_s);
    InstallSettings& ini = state().settings();
    AjustesWeb web = leerWeb(venue_, ini, Ventana::Mega);
    EXPECT_EQ(web.version, u"Normal"_s);
    web.rasubir = u" c:\\pag.html "_s;
    web.aleer = u"c:\\lee.txt"_s;
    guardarWeb(venue_, ini, Ventana::Mega, web);
    EXPECT_EQ(campo(u"rcderoru"_s, u"version"_s), u"Normal"_s);
    EXPECT_EQ(campo(u"rcderoru"_s, u"aleer"_s), u"C:\\LEE.TXT"_s);
    guardarWeb(venue_, ini, Ventana::Mega, web);
    EXPECT_EQ(campo(u"rcderoru"_s, u"version"_s), u"Derby"_s);
    EXPECT_EQ(campo(u"rcderoru"_s, u"rasubir"_s), u"c:\\pag.html"_s);
    EXPECT_EQ(campo(u"rcderoru"_s, u"aleer"_s), u"c:\\lee.txt"_s);
    AjustesCorreo c = leerCorreo(venue_, ini, Ventana::Mega);
    EXPECT_EQ(c.nenviar, u"1"_s);
    // Without a mail row nenviar was 1 by default. Once cleared, it is stored as T and not as an
    // empty text.
    c.nenviar.clear();
    c.passsms = u"sms"_s;
    guardarCorreo(venue_, ini, Ventana::Mega, c);
    EXPECT_EQ(campo(u"cderoru"_s, u"nenviar"_s), u"T"_s);
    EXPECT_EQ(campo(u"cderoru"_s, u"passsms"_s), QString());
    EXPECT_EQ(leerCorreo(venue_, ini, Ventana::Mega).passsms, u"sms"_s);
    // Each file keeps its own secrets.
    EXPECT_EQ(ini.secret(u"CDerOru.mdb"_s, u"passsms"_s), QString());
}

// The row and the password live in two files, so a save that fails on either must leave both as
// they were, or new settings would go with an old password. The first failure comes from the row,
// the second from the settings file.
TEST_F(AjustesColombodromo, ARefusedSaveKeepsTheRowAndThePassword) {
    InstallSettings& ini = state().settings();
    AjustesWeb web;
    web.contrasena = u"primera"_s;
    guardarWeb(venue_, ini, Ventana::Deroru, web);
    web.contrasena = u"segunda"_s;
    web.alogo = u"12345"_s; // more than the column holds
    EXPECT_THROW(guardarWeb(venue_, ini, Ventana::Deroru, web), db::Error);
    EXPECT_EQ(leerWeb(venue_, ini, Ventana::Deroru).contrasena, u"primera"_s);
    EXPECT_EQ(filas(u"rcderoru"_s), 1);
    // The settings that cannot be saved refuse the row too, naming the file.
    web.alogo.clear();
    // web.contrasena still holds segunda, so this save has a changed password to write and needs
    // the settings file.
    web.encabezado = u"Nueva"_s;
    testenv::enDiscoLleno(dialogs(), ini.iniPath(), [&] {
        try {
            guardarWeb(venue_, ini, Ventana::Deroru, web);
            // Without this line the test would pass when nothing is thrown, since the checks in
            // the catch block would simply be skipped.
            ADD_FAILURE() << "saved on a full disk";
        } catch (const InstallSettings::SaveError& e) {
            EXPECT_EQ(e.path(), ini.iniPath());
            EXPECT_EQ(e.reason(), u"no queda espacio en el disco"_s);
        }
    });
    EXPECT_EQ(campo(u"rcderoru"_s, u"encabezado"_s), QString());
    EXPECT_EQ(leerWeb(venue_, ini, Ventana::Deroru).contrasena, u"primera"_s);
    // A second InstallSettings reads the file again, which shows that the disk holds primera and
    // not just the object in memory.
    EXPECT_EQ(InstallSettings(ini.iniPath()).secret(u"CDerOru.mdb"_s, u"contraseña"_s),
              u"primera"_s);
}

// The remote path is the server without its leading "ftp.", a slash and the bare file name,
// whichever slash the local path uses; "ftp" alone leaves nothing before the slash. The SMTP
// prefix is added unless it is there already in either case, so an empty server becomes the prefix
// alone.
TEST_F(AjustesColombodromo, TheRemotePathAndTheSmtpServer) {
    EXPECT_EQ(rutaRemota(u"ftp.venue.es"_s, u"C:\\web\\pag.html"_s), u"venue.es/pag.html"_s);
    EXPECT_EQ(rutaRemota(u"ftp"_s, u"/home/u/pag.html"_s), u"/pag.html"_s);
    EXPECT_EQ(servidorSmtp(u"correo.es"_s), u"SMTP.correo.es"_s);
    EXPECT_EQ(servidorSmtp(u"smtp.correo.es"_s), u"smtp.correo.es"_s);
    EXPECT_EQ(servidorSmtp(QString()), u"SMTP."_s);
}

} // namespace
