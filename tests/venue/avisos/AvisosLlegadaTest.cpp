/*
 * Runs the arrival notices of a race over a venue file and checks both the messages that leave and
 * what the rows keep afterwards. A test inserts rows, fills the settings with entrada, and calls
 * pasoAvisos with a Cartero that either records messages in a Buzon or talks to a scripted mail
 * server. A row starts as N, is E while a pass has claimed it, and ends as S, whether its notice
 * was sent, refused or held back; fallo keeps the reason. Since that state lives in the file,
 * later passes and a second copy of the program must respect it.
 */
#include "venue/avisos/AvisosLlegada.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/net/Correo.h"
#include "tests/support/Campeonato.h"
#include "tests/support/ServidorHttp.h"
#include "tests/support/ServidorSmtp.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using colombodromo::Ventana;

namespace {

// A row is pending unless the test gives another envio, so most lists stop at the address. The
// place is text, as in the table.
struct Fila {
    QString anilla, licencia, orden, correo, envio = u"N"_s;
};

// Sends nothing: keeps each message and answers as told.
struct Buzon {
    // Holds the attempts in order, the failed ones included, so a message tried in four passes
    // appears four times.
    QList<net::Correo> enviados;
    QHash<QString, QString> rechazos; // recipient → the server's reply
    bool caido = false;               // the server cannot be reached
    // Runs while a message is being sent, before its outcome is returned, so a test can act when
    // the row is claimed but not yet marked.
    std::function<void(const net::Correo&)> durante;
    // The returned Cartero points back to this Buzon and to the given list, so both must outlive
    // it. It carries no set of refused accounts.
    colombodromo::Cartero cartero(QStringList* lineas = nullptr) {
        colombodromo::Cartero c;
        c.enviar = [this](const net::Correo& m) {
            enviados << m;
            if (durante) {
                durante(m);
            }
            net::ResultadoCorreo r;
            // An unreachable server wins over a refused address: nothing is known about the
            // recipient until the server answers.
            r.desenlace = caido                               ? net::Desenlace::Espera
                          : rechazos.contains(m.destinatario) ? net::Desenlace::Rechazado
                                                              : net::Desenlace::Enviado;
            r.explicacion =
                caido ? u"no se pudo conectar con el servidor"_s : rechazos.value(m.destinatario);
            return r;
        };
        // Without a list the status callback stays empty, so pasoAvisos has to cope with a Cartero
        // that has none.
        if (lineas) {
            c.estado = [lineas](const QString& l) { *lineas << l; };
        }
        return c;
    }
    QStringList destinatarios() const {
        QStringList r;
        for (const net::Correo& m : enviados) {
            r << m.destinatario;
        }
        return r;
    }
};

class Avisos : public testenv::ProgramTest {
protected:
    // The file is made afresh for each test, so claims and marks never pass from one test to the
    // next.
    void SetUp() override {
        venue_ = campeonato_test::crearBase(u"Colombodromo.json"_s, datos() + u"Cmega.mdb"_s);
    }
    // Inserts the rows with one fixed arrival and day and an empty fallo; only the fields of Fila
    // and the race code vary.
    void filas(std::initializer_list<Fila> fs, const QString& codigo = u"AB12"_s) {
        for (const Fila& f : fs) {
            venue_.execute(u"insert into pderoru (codigo, anilla, licencia, nsocio, orden, "_s
                           u"llegada, diall, correo, envio, fallo) "_s
                           u"values (?, ?, ?, 'Socio', ?, '12:34:56', '15/06/18', ?, ?, '')"_s,
                           {codigo, f.anilla, f.licencia, f.orden, f.correo, f.envio});
        }
    }
    // Each row of the race as "ring envio fallo".
    QStringList estado(const QString& codigo = u"AB12"_s) {
        // Rings sort as text, so 26-10 comes before 26-9. A row with no reason yet ends in a
        // space, as in "26-1 N ".
        QStringList r;
        db::Reader rs = venue_.read(
            u"select anilla, envio, fallo from pderoru where codigo = ? order by anilla"_s,
            {codigo});
        while (rs.next()) {
            r << rs.text(0) + u' ' + rs.text(1) + u' ' + rs.text(2);
        }
        return r;
    }
    // Gives complete settings that a test then spoils or redirects. The code, the switch and the
    // sender's name carry spaces on purpose: the rows hold a plain AB12 and must still be found.
    // Mail and SMS have different accounts, so a test can tell which one was used.
    colombodromo::EntradaAvisos entrada(Ventana v) {
        colombodromo::EntradaAvisos e;
        e.ventana = v;
        e.codigo = u" AB12 "_s;
        e.ajustes.enviar = u" si "_s;
        e.ajustes.server = u"smtp.venue.es"_s;
        e.ajustes.usuario = u"venue"_s;
        e.ajustes.pass = u"clave"_s;
        e.ajustes.de = u"avisos@venue.es"_s;
        e.ajustes.asunto = u"Llegada"_s;
        e.ajustes.ede = u" Colombodromo "_s;
        e.ajustes.nenviar = u"T"_s;
        e.ajustes.serversms = u"smtp.sms.es"_s;
        e.ajustes.usuariosms = u"sms"_s;
        e.ajustes.passsms = u"clave-sms"_s;
        e.ajustes.desms = u"sms@venue.es"_s;
        e.dominioSms = u"sms.pasarela.es"_s;
        return e;
    }
    db::Database venue_;
};

TEST(TextoAviso, TellsRingPlaceDayAndTime) {
    // The ring, place and time arrive padded and must be trimmed, while the space before each
    // comma belongs to the wording.
    EXPECT_EQ(colombodromo::textoAviso(u" 18-1234 "_s, u"3 "_s, u"15/06/18"_s, u" 12:34:56"_s),
              u"Su Paloma nº 18-1234 ,ha regresado en el puesto 3; el dia 15/06/18 ,a las "
              u"12:34:56"_s);
}

// Row 26-9 is inserted first, yet 26-10 must leave first. The second pass sees two finished rows
// and one new one, so it sends a single message.
TEST_F(Avisos, TheDeroruNoticesGoByRingOverTheServerAndALaterPassOnlyTheNewRing) {
    pruebas::ServidorSmtp servidor(u"venue"_s, u"clave"_s);
    net::EnvioCorreo envio;
    envio.setAutoridades(servidor.autoridad());
    colombodromo::Cartero c;
    c.enviar = [&](const net::Correo& m) { return envio.enviar(m); };
    colombodromo::EntradaAvisos e = entrada(Ventana::Deroru);
    e.ajustes.server = servidor.servidor();
    filas({{u"26-9"_s, u"10"_s, u"2"_s, u"ana@x.es"_s},
           {u"26-10"_s, u"10"_s, u"1"_s, u"ana@x.es"_s}});
    // The same ring and owner in another race: a pass that forgot to filter by race code would
    // send this one too.
    filas({{u"26-9"_s, u"10"_s, u"2"_s, u"ana@x.es"_s}}, u"OTRA"_s);
    const colombodromo::ResultadoAvisos r = colombodromo::pasoAvisos(venue_, e, c);
    EXPECT_TRUE(r.activos);
    EXPECT_EQ(r.enviados, 2);
    EXPECT_EQ(estado(),
              (QStringList{u"26-10 S Enviado Correctamente"_s, u"26-9 S Enviado Correctamente"_s}));
    EXPECT_EQ(estado(u"OTRA"_s), QStringList{u"26-9 N "_s});
    QList<pruebas::ServidorSmtp::Mensaje> m = servidor.mensajes();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].cuerpo.trimmed(), u"Su Paloma nº 26-10 ,ha regresado en el puesto 1; el dia "
                                     u"15/06/18 ,a las 12:34:56"_s);
    EXPECT_EQ(m[0].para, QStringList{u"ana@x.es"_s});
    EXPECT_EQ(m[0].de, u"avisos@venue.es"_s);
    EXPECT_EQ(m[0].from, u"Colombodromo <avisos@venue.es>"_s);
    EXPECT_EQ(m[0].subject, u"Llegada"_s);
    EXPECT_TRUE(m[1].cuerpo.startsWith(u"Su Paloma nº 26-9 ,ha"_s));

    filas({{u"26-11"_s, u"20"_s, u"1"_s, u"bea@x.es"_s}});
    EXPECT_EQ(colombodromo::pasoAvisos(venue_, e, c).enviados, 1);
    m = servidor.mensajes();
    // The server keeps its messages from both passes, so three in total means the first two were
    // not repeated.
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(m[2].para, QStringList{u"bea@x.es"_s});
}

// The limit is counted per licence, taking that owner's birds by place. Under "1" owner 10 gets
// the notice for 26-2 in place 2, and 26-1 in place 10 is closed as over the limit. Places must
// compare as numbers, since as text "10" would come before "2". A limit that is not a number, such
// as "x2", acts like "T" and holds nothing back, while "0" holds back everything.
TEST_F(Avisos, TheMegaOwnersLimitCountsOverTheRaceByPlace) {
    const struct {
        QString nenviar;
        QStringList destinos;
        QStringList estado;
    } casos[] = {
        {u"1"_s,
         {u"a@x.es"_s, u"b@x.es"_s},
         {u"26-1 S No enviado: límite por socio"_s, u"26-2 S Enviado Correctamente"_s,
          u"26-3 S Enviado Correctamente"_s}},
        {u"T"_s,
         {u"a@x.es"_s, u"a@x.es"_s, u"b@x.es"_s},
         {u"26-1 S Enviado Correctamente"_s, u"26-2 S Enviado Correctamente"_s,
          u"26-3 S Enviado Correctamente"_s}},
        {u"x2"_s,
         {u"a@x.es"_s, u"a@x.es"_s, u"b@x.es"_s},
         {u"26-1 S Enviado Correctamente"_s, u"26-2 S Enviado Correctamente"_s,
          u"26-3 S Enviado Correctamente"_s}},
        {u"0"_s,
         {},
         {u"26-1 S No enviado: límite por socio"_s, u"26-2 S No enviado: límite por socio"_s,
          u"26-3 S No enviado: límite por socio"_s}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nenviar.toStdString());
        // The cases share one file, and rows finished by the previous case would not be sent
        // again.
        venue_.execute(u"delete from pderoru"_s);
        // Owner 10's best place is 26-2 (place 2 before place 10).
        filas({{u"26-1"_s, u"10"_s, u"10"_s, u"a@x.es"_s},
               {u"26-2"_s, u"10"_s, u"2"_s, u"a@x.es"_s},
               {u"26-3"_s, u"20"_s, u"5"_s, u"b@x.es"_s}});
        Buzon b;
        colombodromo::EntradaAvisos e = entrada(Ventana::Mega);
        e.ajustes.nenviar = caso.nenviar;
        colombodromo::pasoAvisos(venue_, e, b.cartero());
        // Under "T" the order is a, a, b although 26-3 has place 5 and 26-1 place 10: one owner's
        // notices go out together before the next owner's.
        EXPECT_EQ(b.destinatarios(), caso.destinos);
        EXPECT_EQ(estado(), caso.estado);
    }
    // An owner told once already in this race is not told again.
    filas({{u"26-4"_s, u"20"_s, u"7"_s, u"b@x.es"_s}});
    Buzon b;
    colombodromo::EntradaAvisos e = entrada(Ventana::Mega);
    e.ajustes.nenviar = u"1"_s;
    // The last case, "0", closed 26-3 without sending it. This turns it into a notice really sent,
    // so owner 20 has already used the single one allowed when 26-4 comes up.
    venue_.execute(u"update pderoru set envio = 'S', fallo = 'Enviado Correctamente' "
                   u"where anilla = '26-3'"_s);
    colombodromo::pasoAvisos(venue_, e, b.cartero());
    EXPECT_TRUE(b.enviados.isEmpty());
    EXPECT_EQ(estado().last(), u"26-4 S No enviado: límite por socio"_s);
}

// The address here is a bare telephone number. It becomes a mail address only when joined to the
// gateway's domain, so without the domain the row must stay pending and not be closed as failed.
TEST_F(Avisos, AnSmsGoesToTheGatewayWithTheSmsLogInAndWaitsWithoutItsDomain) {
    pruebas::ServidorSmtp sms(u"sms"_s, u"clave-sms"_s);
    net::EnvioCorreo envio;
    envio.setAutoridades(sms.autoridad());
    colombodromo::Cartero c;
    c.enviar = [&](const net::Correo& m) { return envio.enviar(m); };
    QStringList lineas;
    c.estado = [&](const QString& l) { lineas << l; };
    colombodromo::EntradaAvisos e = entrada(Ventana::Mega);
    // Only the SMS server is redirected to the test; a message that arrives there proves that the
    // SMS settings were used and not the mail ones.
    e.ajustes.serversms = sms.servidor();
    e.dominioSms.clear();
    filas({{u"26-1"_s, u"10"_s, u"1"_s, u"34600111222"_s}});
    colombodromo::pasoAvisos(venue_, e, c);
    EXPECT_EQ(estado(), QStringList{u"26-1 N "_s});
    EXPECT_TRUE(sms.mensajes().isEmpty());
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_TRUE(lineas[0].contains(u"el dominio de la pasarela"_s)) << lineas[0].toStdString();

    // Completing the setting is enough: the next pass picks up the same untouched row and sends
    // it.
    e.dominioSms = u"sms.pasarela.es"_s;
    colombodromo::pasoAvisos(venue_, e, c);
    EXPECT_EQ(estado(), QStringList{u"26-1 S Enviado Correctamente"_s});
    const QList<pruebas::ServidorSmtp::Mensaje> m = sms.mensajes();
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].para, QStringList{u"34600111222@sms.pasarela.es"_s});
    EXPECT_EQ(m[0].usuario, u"sms"_s);
    EXPECT_EQ(m[0].de, u"sms@venue.es"_s);
}

TEST_F(Avisos, ARefusedOrAddresslessRowEndsOnItsOwn) {
    // The refusal itself comes from the server, cut with "Fallo:" to 50.
    pruebas::ServidorSmtp servidor(u"venue"_s, u"clave"_s, {u"nadie@x.es"_s});
    net::EnvioCorreo envio;
    envio.setAutoridades(servidor.autoridad());
    colombodromo::Cartero c;
    c.enviar = [&](const net::Correo& m) { return envio.enviar(m); };
    colombodromo::EntradaAvisos e = entrada(Ventana::Deroru);
    e.ajustes.server = servidor.servidor();
    filas({{u"26-1"_s, u"10"_s, u"1"_s, u""_s},
           {u"26-2"_s, u"20"_s, u"2"_s, u"nadie@x.es"_s},
           {u"26-3"_s, u"30"_s, u"3"_s, u"ana@x.es"_s}});
    colombodromo::pasoAvisos(venue_, e, c);
    // The limit of 50 includes the six characters of "Fallo:", so 44 are left for the server's
    // reply and the text ends at "Recipient address re".
    const QString rechazo = u"Fallo:550 5.1.1 <nadie@x.es>: Recipient address rejected: User"
                            u" unknown here"_s.left(50);
    EXPECT_EQ(rechazo.size(), 50);
    EXPECT_EQ(estado(), (QStringList{u"26-1 S Fallo:Sin dirección"_s, u"26-2 S "_s + rechazo,
                                     u"26-3 S Enviado Correctamente"_s}));
    // The row without an address is closed before anything is sent, and neither failure stops the
    // row after it.
    ASSERT_EQ(servidor.mensajes().size(), 1);
    EXPECT_EQ(servidor.mensajes()[0].para, QStringList{u"ana@x.es"_s});
}

// The server down, busy, refusing the account, refusing one address and
// cutting the line after a message's text, over the same notices: each
// notice the server could take reaches it once, in order, however many
// passes the server was down; the refused address is told and ends there.
TEST_F(Avisos, EveryNoticeReachesTheServerOnceWhateverItAnswersOnTheWay) {
    using Modo = pruebas::ServidorSmtp::Modo;
    const QString rechazo = u"550 5.1.1 <nadie@x.es>: Recipient address rejected: User unknown "
                            u"here"_s;
    // One pass or ten with the server down must lead to the same end: waiting has no limit of
    // tries.
    for (int caido : {1, 10}) {
        SCOPED_TRACE(caido);
        venue_.execute(u"delete from pderoru"_s);
        filas({{u"26-1"_s, u"10"_s, u"1"_s, u"a@x.es"_s},
               {u"26-2"_s, u"20"_s, u"2"_s, u"nadie@x.es"_s},
               {u"26-3"_s, u"30"_s, u"3"_s, u"c@x.es"_s},
               {u"26-4"_s, u"30"_s, u"4"_s, u"d@x.es"_s}});
        // The port is chosen while nothing listens on it, and the server is later started there,
        // so the settings stay the same when it comes back.
        const int puerto = pruebas::puertoCerrado();
        net::EnvioCorreo envio;
        envio.setPlazos(5, 0);
        // Kept outside the passes and handed over by pointer, so that an account refused in one
        // pass is still known in the next.
        QSet<QByteArray> rechazadas;
        QStringList lineas;
        colombodromo::Cartero c;
        c.enviar = [&](const net::Correo& m) { return envio.enviar(m); };
        c.estado = [&](const QString& l) { lineas << l; };
        c.cuentasRechazadas = &rechazadas;
        colombodromo::EntradaAvisos e = entrada(Ventana::Deroru);
        e.ajustes.server = u"127.0.0.1:"_s + QString::number(puerto);
        const QStringList pendientes{u"26-1 N "_s, u"26-2 N "_s, u"26-3 N "_s, u"26-4 N "_s};
        // Only the first row carries a reason: the pass stops at the first notice the server could
        // not take, which also keeps the order.
        const QStringList abajo{u"26-1 N Fallo:no se pudo conectar con el servidor"_s, u"26-2 N "_s,
                                u"26-3 N "_s, u"26-4 N "_s};

        for (int i = 0; i < caido; ++i) {
            colombodromo::pasoAvisos(venue_, e, c);
            EXPECT_EQ(estado(), abajo);
        }
        EXPECT_EQ(lineas.filter(u"se intentará de nuevo en el próximo pase"_s).size(), caido);

        pruebas::ServidorSmtp servidor(u"venue"_s, u"clave"_s, {u"nadie@x.es"_s}, puerto);
        envio.setAutoridades(servidor.autoridad());
        // A busy server answers with a temporary 451, so the notice stays N and only its reason
        // changes.
        servidor.setModo(Modo::Ocupado);
        colombodromo::pasoAvisos(venue_, e, c);
        EXPECT_EQ(
            estado().first(),
            u"26-1 N "_s +
                QString(u"Fallo:451 4.3.0 Temporary local problem, try again later"_s).left(50));
        EXPECT_EQ(estado().mid(1), pendientes.mid(1));
        servidor.setModo(Modo::Normal);

        // A refused log-in is told once, and its notices wait for other settings.
        e.ajustes.pass = u"mala"_s;
        lineas.clear();
        for (int i = 0; i < 2; ++i) {
            colombodromo::pasoAvisos(venue_, e, c);
            EXPECT_EQ(estado().mid(1), pendientes.mid(1));
        }
        // Two passes ran with the wrong password but only the first one says so, thanks to the
        // remembered account.
        ASSERT_EQ(lineas.filter(u"No se envían los avisos"_s).size(), 1)
            << lineas.join(u'\n').toStdString();
        EXPECT_TRUE(lineas.filter(u"No se envían los avisos"_s)[0].startsWith(
            u"No se envían los avisos: el servidor ha rechazado la cuenta de correo (535 "_s));
        EXPECT_TRUE(servidor.mensajes().isEmpty());

        e.ajustes.pass = u"clave"_s;
        // The line is cut once the server has the text but before it confirms. The notice may have
        // arrived, so the row is closed as sent without confirmation; leaving it pending could
        // deliver it twice.
        servidor.setModo(Modo::CortaTrasTexto);
        lineas.clear();
        colombodromo::pasoAvisos(venue_, e, c);
        EXPECT_EQ(estado(), (QStringList{u"26-1 S Enviado, sin confirmación del servidor"_s,
                                         u"26-2 S "_s + QString(u"Fallo:"_s + rechazo).left(50),
                                         u"26-3 S Enviado Correctamente"_s,
                                         u"26-4 S Enviado Correctamente"_s}));
        // The status line gives the server's reply in full, while the row holds only its first
        // part.
        EXPECT_TRUE(lineas.contains(u"No se ha enviado el aviso de la paloma 26-2: "_s + rechazo))
            << lineas.join(u'\n').toStdString();
        // One more pass over finished rows, which must add nothing to the list below.
        colombodromo::pasoAvisos(venue_, e, c);

        QStringList llegados;
        for (const pruebas::ServidorSmtp::Mensaje& m : servidor.mensajes()) {
            llegados << m.para;
        }
        EXPECT_EQ(llegados, (QStringList{u"a@x.es"_s, u"c@x.es"_s, u"d@x.es"_s}));
    }
}

// Without the window's memory of refused accounts each pass tries again.
TEST_F(Avisos, ANoticeWaitsInOrderAndARefusedAddressEndsOnItsOwn) {
    filas({{u"26-1"_s, u"10"_s, u"1"_s, u"a@x.es"_s},
           {u"26-2"_s, u"20"_s, u"2"_s, u"b@x.es"_s},
           {u"26-3"_s, u"30"_s, u"3"_s, u"c@x.es"_s}});
    Buzon b;
    b.caido = true;
    // This refusal is hidden while the server is down and shows only in the pass after it returns.
    b.rechazos[u"a@x.es"_s] = u"550 no such user"_s;
    QStringList lineas;
    const colombodromo::EntradaAvisos e = entrada(Ventana::Deroru);
    for (int i = 0; i < 4; ++i) {
        colombodromo::pasoAvisos(venue_, e, b.cartero(&lineas));
    }
    EXPECT_EQ(estado(), (QStringList{u"26-1 N Fallo:no se pudo conectar con el servidor"_s,
                                     u"26-2 N "_s, u"26-3 N "_s}));
    // Four passes tried 26-1 and nothing else, so the later notices waited behind it.
    EXPECT_EQ(b.destinatarios(), QStringList(4, u"a@x.es"_s));
    EXPECT_EQ(lineas.last(), u"No se ha enviado el aviso de la paloma 26-1 (no se pudo conectar "
                             u"con el servidor); se intentará de nuevo en el próximo pase"_s);
    b.caido = false;
    colombodromo::pasoAvisos(venue_, e, b.cartero(&lineas));
    // A refusal ends its own row and the pass goes on, whereas an unreachable server holds the
    // whole queue.
    EXPECT_EQ(estado(),
              (QStringList{u"26-1 S Fallo:550 no such user"_s, u"26-2 S Enviado Correctamente"_s,
                           u"26-3 S Enviado Correctamente"_s}));
    EXPECT_EQ(lineas.last(), u"No se ha enviado el aviso de la paloma 26-1: 550 no such user"_s);
}

TEST_F(Avisos, OffOrIncompleteSettingsSendNothingAndKeepEveryRowPending) {
    filas({{u"26-1"_s, u"10"_s, u"1"_s, u"a@x.es"_s}, {u"26-2"_s, u"20"_s, u"2"_s, u"b@x.es"_s}});
    const struct {
        const char* caso;
        std::function<void(colombodromo::AjustesCorreo&)> cambio;
        bool activos;
        QString falta;
    } casos[] = {
        {"off", [](auto& a) { a.enviar = u"No"_s; }, false, {}},
        {"no row", [](auto& a) { a = colombodromo::AjustesCorreo{}; }, false, {}},
        {"no password", [](auto& a) { a.pass.clear(); }, true, u"la contraseña"_s},
        {"no server and sender",
         [](auto& a) {
             // A server of blanks counts as missing, just like an empty one.
             a.server = u"  "_s;
             a.de.clear();
         },
         true, u"el servidor, el remitente"_s},
    };
    for (Ventana v : {Ventana::Deroru, Ventana::Mega}) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.caso);
            Buzon b;
            QStringList lineas;
            colombodromo::EntradaAvisos e = entrada(v);
            caso.cambio(e.ajustes);
            // activos tells only that the switch is on: it stays true with the password missing,
            // although nothing is sent.
            EXPECT_EQ(colombodromo::pasoAvisos(venue_, e, b.cartero(&lineas)).activos,
                      caso.activos);
            EXPECT_TRUE(b.enviados.isEmpty());
            EXPECT_EQ(estado(), (QStringList{u"26-1 N "_s, u"26-2 N "_s}));
            if (caso.falta.isEmpty()) {
                EXPECT_TRUE(lineas.isEmpty());
            } else {
                ASSERT_EQ(lineas.size(), 1);
                EXPECT_TRUE(lineas[0].contains(caso.falta)) << lineas[0].toStdString();
                // The line may name the missing setting but must not show a password; both the
                // mail and the SMS one contain this word.
                EXPECT_FALSE(lineas[0].contains(u"clave"_s));
            }
        }
    }
}

// Row 26-1 starts as claimed, and nobody can tell whether its message left, so it is closed as
// interrupted without being sent. The claim also divides the work of two copies: each sends only
// the rows it managed to claim.
TEST_F(Avisos, ANoticeGoesOnceEvenWhenAPassDiedOrASecondCopyReads) {
    // A pass killed between its claim and its mark left 26-1 claimed.
    filas({{u"26-1"_s, u"10"_s, u"1"_s, u"a@x.es"_s, u"E"_s},
           {u"26-2"_s, u"20"_s, u"2"_s, u"b@x.es"_s},
           {u"26-3"_s, u"30"_s, u"3"_s, u"c@x.es"_s}});
    // While this copy sends 26-2, a second copy with the same file runs its
    // own pass over the race.
    db::Database otra = db::Database::open(datos() + u"Cmega.mdb"_s);
    Buzon segunda;
    Buzon b;
    bool una = false;
    // The hook fires while 26-2 is claimed, so the second pass has to leave it alone and take
    // 26-3. The flag lets that pass run only once.
    b.durante = [&](const net::Correo&) {
        if (!una) {
            una = true;
            colombodromo::pasoAvisos(otra, entrada(Ventana::Deroru), segunda.cartero());
        }
    };
    colombodromo::pasoAvisos(venue_, entrada(Ventana::Deroru), b.cartero());
    // Back in the first pass, 26-3 is already finished and must not go out again.
    EXPECT_EQ(b.destinatarios(), QStringList{u"b@x.es"_s});
    EXPECT_EQ(segunda.destinatarios(), QStringList{u"c@x.es"_s});
    EXPECT_EQ(estado(),
              (QStringList{u"26-1 S Fallo:Envío interrumpido"_s, u"26-2 S Enviado Correctamente"_s,
                           u"26-3 S Enviado Correctamente"_s}));
    // With no row left pending or claimed, a further pass has nothing to send.
    Buzon luego;
    colombodromo::pasoAvisos(venue_, entrada(Ventana::Deroru), luego.cartero());
    EXPECT_TRUE(luego.enviados.isEmpty());
}

} // namespace
