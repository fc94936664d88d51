/*
 * Runs the notice step for one race: pending rows of pderoru are read into a list, then each is
 * checked, claimed, handed to the Cartero's sender and marked with its outcome. The envio column
 * carries the state, going from "N" to "E" to "S", or back from "E" to "N" when the failure is not
 * the notice's own. Each update names the state it expects, so two copies working on the same race
 * do not undo each other's claims. Claims left by an earlier pass are closed before the pending
 * rows are read.
 */
#include "venue/avisos/AvisosLlegada.h"

#include "core/InstallSettings.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/net/Correo.h"
#include "platform/vb/Numbers.h"

#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QStringList>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

// One pending row, copied out of the reader. Only correo is trimmed on loading; the other texts
// stay as stored and are trimmed where they are shown or compared.
struct Pendiente {
    QString anilla; // as stored: the row's key with the race
    QString licencia, orden, diall, llegada, correo;
};

// What stands for an account among the refused ones.
QByteArray huellaCuenta(const net::Correo& c) {
    // The zero byte after each field keeps the boundaries in the hash: without it, user "ab" with
    // password "c" would give the same digest as user "a" with password "bc". Fields are trimmed,
    // so changing only outer blanks does not make a new account.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString* campo : {&c.servidor, &c.usuario, &c.clave, &c.remitente}) {
        h.addData(campo->trimmed().toUtf8());
        h.addData(QByteArrayView("\0", 1));
    }
    return h.result();
}

// The owner's limit: none for "T" or a text without a leading number.
std::optional<int> limitePorSocio(const QString& nenviar) {
    // No value and zero mean different things to the caller: "T" gives no limit at all, "2" gives
    // two notices per owner, and "0" gives a limit that the first notice already meets.
    const QString t = nenviar.trimmed();
    if (t.isEmpty() || !t.front().isDigit()) {
        return std::nullopt;
    }
    return static_cast<int>(vb::Val(t));
}

// Tells an SMS number from a mail address. One character that is not a digit, even a blank or a
// plus sign inside the number, makes it a mail address; an empty text is neither.
bool soloCifras(const QString& t) {
    if (t.isEmpty()) {
        return false;
    }
    for (QChar c : t) {
        if (!c.isDigit()) {
            return false;
        }
    }
    return true;
}

// Gives the names, as the status line shows them, of the settings that are blank; an empty list
// means the account is complete. The mail and the SMS settings both go through it.
QStringList faltan(const QString& servidor, const QString& usuario, const QString& clave,
                   const QString& remitente) {
    QStringList f;
    const std::pair<const QString*, QString> campos[] = {{&servidor, u"el servidor"_s},
                                                         {&usuario, u"el usuario"_s},
                                                         {&clave, u"la contraseña"_s},
                                                         {&remitente, u"el remitente"_s}};
    for (const auto& [valor, nombre] : campos) {
        if (valor->trimmed().isEmpty()) {
            f << nombre;
        }
    }
    return f;
}

} // namespace

QString textoAviso(const QString& anilla, const QString& orden, const QString& diall,
                   const QString& llegada) {
    return u"Su Paloma nº "_s + anilla.trimmed() + u" ,ha regresado en el puesto "_s +
           orden.trimmed() + u"; el dia "_s + diall.trimmed() + u" ,a las "_s + llegada.trimmed();
}

ResultadoAvisos pasoAvisos(db::Database& venue, const EntradaAvisos& e, const Cartero& cartero) {
    ResultadoAvisos r;
    const AjustesCorreo& a = e.ajustes;
    const auto estado = [&](const QString& linea) {
        if (cartero.estado) {
            cartero.estado(linea);
        }
    };
    // Switched off, the step leaves before touching the table and with activos false, which tells
    // EnvioCorreo::terminar to leave the frame as it is.
    if (a.enviar.trimmed().compare(u"Si"_s, Qt::CaseInsensitive) != 0) {
        return r;
    }
    r.activos = true;
    // This check comes before any update, so an incomplete account leaves the rows exactly as they
    // were.
    if (const QStringList f = faltan(a.server, a.usuario, a.pass, a.de); !f.isEmpty()) {
        estado(u"No se envían los avisos: falta "_s + f.join(u", "_s) + u" del correo"_s);
        return r;
    }
    const QString codigo = e.codigo.trimmed();
    const bool mega = e.ventana == Ventana::Mega;

    // Claims of a pass that never ended: those notices may have gone.
    venue.execute(u"update pderoru set envio = 'S', fallo = ? "_s
                  u"where trim(codigo) = ? and trim(envio) = 'E'"_s,
                  {kAvisoInterrumpido, codigo});

    // The rows are collected first and the reader closed at the end of the block, because the loop
    // below updates the same table.
    QList<Pendiente> pendientes;
    {
        // The place is ordered by its number: as text, "10" would come before "2". With a limit
        // per owner this order decides which pigeons are told, the best places first.
        db::Reader rs =
            venue.read(u"select anilla, licencia, orden, diall, llegada, correo from pderoru "_s
                       u"where trim(codigo) = ? and trim(envio) = 'N' order by "_s +
                           (mega ? u"licencia, val(orden)"_s : u"anilla"_s),
                       {codigo});
        while (rs.next()) {
            pendientes.append({rs.text(u"anilla"_s), rs.text(u"licencia"_s), rs.text(u"orden"_s),
                               rs.text(u"diall"_s), rs.text(u"llegada"_s),
                               rs.text(u"correo"_s).trimmed()});
        }
    }
    if (pendientes.isEmpty()) {
        return r;
    }

    // The notices each owner has had in this race already.
    QHash<QString, int> avisados;
    const std::optional<int> limite = mega ? limitePorSocio(a.nenviar) : std::nullopt;
    // Rows closed for the limit or for a missing address used none of the allowance, so they are
    // left out; failed and interrupted ones do count. With a limit of 2, an owner with one notice
    // sent and one closed without an address has 1 counted and can still get another.
    if (limite) {
        db::Reader rs = venue.read(
            u"select licencia, count(*) as n from pderoru where trim(codigo) = ? "_s
            u"and trim(envio) in ('S', 'E') and fallo <> ? and fallo <> ? group by licencia"_s,
            {codigo, kAvisoLimite, kAvisoSinDireccion});
        while (rs.next()) {
            // Added rather than assigned, since licences that differ only in outer blanks are
            // separate groups in the query but one key here.
            avisados[rs.text(u"licencia"_s).trimmed()] += rs.value(u"n"_s).toInt();
        }
    }

    // Closes a row without sending it. The "N" condition leaves alone a row another copy has
    // claimed meanwhile, and the ring is compared untrimmed because it is the stored key.
    const auto marcar = [&](const Pendiente& p, const QString& fallo) {
        venue.execute(u"update pderoru set envio = 'S', fallo = ? "_s
                      u"where trim(codigo) = ? and anilla = ? and trim(envio) = 'N'"_s,
                      {fallo, codigo, p.anilla});
    };
    const QStringList faltaSms = faltan(a.serversms, a.usuariosms, a.passsms, a.desms);
    bool smsAvisado = false;
    // The order of the checks matters: rows without an address, waiting for SMS settings or
    // belonging to a refused account leave the loop before the limit is looked at, so they use up
    // none of the owner's allowance.
    for (const Pendiente& p : pendientes) {
        if (p.correo.isEmpty()) {
            marcar(p, kAvisoSinDireccion);
            continue;
        }
        const bool sms = mega && soloCifras(p.correo);
        // These rows keep their "N" and are looked at again in the next pass. The flag below keeps
        // the status to one line per pass, however many such rows there are.
        if (sms && (e.dominioSms.trimmed().isEmpty() || !faltaSms.isEmpty())) {
            if (!smsAvisado) {
                QStringList f = faltaSms;
                if (e.dominioSms.trimmed().isEmpty()) {
                    f.prepend(u"el dominio de la pasarela"_s);
                }
                estado(u"Los avisos por SMS esperan: falta "_s + f.join(u", "_s) + u" de SMS"_s);
                smsAvisado = true;
            }
            continue;
        }
        net::Correo c;
        c.servidor = sms ? a.serversms : a.server;
        c.usuario = sms ? a.usuariosms : a.usuario;
        c.clave = sms ? a.passsms : a.pass;
        c.remitente = sms ? a.desms : a.de;
        c.nombreRemitente = a.ede.trimmed();
        c.destinatario = sms ? p.correo + u'@' + e.dominioSms.trimmed() : p.correo;
        c.asunto = a.asunto;
        c.cuerpo = textoAviso(p.anilla, p.orden, p.diall, p.llegada);
        const QByteArray cuenta = huellaCuenta(c);
        // The row stays pending. Mail and SMS accounts have their own digests, so in later passes
        // a refused SMS account does not hold back the mail notices.
        if (cartero.cuentasRechazadas && cartero.cuentasRechazadas->contains(cuenta)) {
            continue;
        }
        if (limite) {
            // An owner not counted yet starts at 0. With a limit of 1 the first row finds 0,
            // raises it to 1 and goes on; the second finds 1 and is closed.
            int& n = avisados[p.licencia.trimmed()];
            if (n >= *limite) {
                marcar(p, kAvisoLimite);
                continue;
            }
            ++n;
        }
        // The claim: committed before the hand-over, and only one copy gets it.
        if (venue.execute(u"update pderoru set envio = 'E' "_s
                          u"where trim(codigo) = ? and anilla = ? and trim(envio) = 'N'"_s,
                          {codigo, p.anilla}) != 1) {
            continue;
        }
        // Called only once the claim is won, so the window is not disturbed for a row that will
        // not be sent.
        if (cartero.antesDeEnviar) {
            cartero.antesDeEnviar();
        }
        // If this call throws or the program ends here, the row remains "E" and the next pass
        // closes it as interrupted instead of sending it twice.
        const net::ResultadoCorreo enviado = cartero.enviar(c);
        ++r.enviados;
        const QString fallo = enviado.texto().left(50);
        const net::Desenlace d = enviado.desenlace;
        if (d == net::Desenlace::Espera || d == net::Desenlace::CuentaRechazada) {
            // Not this notice's fault: pending again, and the rest of the
            // pass waits rather than fail alike.
            venue.execute(u"update pderoru set envio = 'N', fallo = ? "_s
                          u"where trim(codigo) = ? and anilla = ? and trim(envio) = 'E'"_s,
                          {fallo, codigo, p.anilla});
            // Nothing is remembered for a temporary failure, so the next pass tries again. A
            // refused account is remembered by its digest and skipped until a changed setting
            // gives a different one.
            if (d == net::Desenlace::Espera) {
                estado(u"No se ha enviado el aviso de la paloma %1 (%2); se intentará de nuevo "
                       u"en el próximo pase"_s.arg(p.anilla.trimmed(), enviado.explicacion));
            } else {
                if (cartero.cuentasRechazadas) {
                    cartero.cuentasRechazadas->insert(cuenta);
                }
                estado(u"No se envían los avisos: el servidor ha rechazado la cuenta de %1 "
                       u"(%2); se enviarán cuando se cambie la configuración"_s.arg(
                           sms ? u"SMS"_s : u"correo"_s, enviado.explicacion));
            }
            // Ends the pass for mail and SMS rows alike. Going on would let later notices overtake
            // the one just put back.
            break;
        }
        if (d == net::Desenlace::Rechazado) {
            estado(u"No se ha enviado el aviso de la paloma %1: %2"_s.arg(p.anilla.trimmed(),
                                                                          enviado.explicacion));
        }
        // The outcome, also over the mark of another copy that took the
        // claim for one of a pass that died.
        venue.execute(u"update pderoru set envio = 'S', fallo = ? where trim(codigo) = ? "_s
                      u"and anilla = ? and (trim(envio) = 'E' or fallo = ?)"_s,
                      {fallo, codigo, p.anilla, kAvisoInterrumpido});
    }
    return r;
}

// The settings are read again at each call, so a change saved between two passes takes effect in
// the next one.
ResultadoAvisos avisarLlegadas(ProgramState& s, Ventana v, const QString& codigo,
                               const Cartero& cartero) {
    EntradaAvisos e;
    e.ventana = v;
    e.codigo = codigo;
    e.ajustes = leerCorreo(s.dbColombodromo, s.settings(), v);
    e.dominioSms = s.settings().text(Setting::DominioSms);
    return pasoAvisos(s.dbColombodromo, e, cartero);
}

} // namespace colombodromo
