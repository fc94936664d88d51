/*
 * Runs a Python mail server as a child process and deals with it through files in a temporary
 * folder. The constructor starts the script, which makes its own certificate, and waits for the
 * line that tells its port. After that the test steers it through the file "modo", which the
 * script reads anew for each recipient and message, and learns what arrived from "mensajes.jsonl",
 * where the script adds one JSON object per message.
 */
#include "tests/support/ServidorSmtp.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pruebas {

namespace {

// Its arguments are, in order, the folder, the user, the password, the port and then the refused
// addresses. In mode "corta" the message is already on file when the connection is aborted, so the
// client gets no reply for a message that was kept; the mode file is removed first, so the next
// message goes through normally. The port line is flushed because Python holds back output that
// goes to a pipe.
const char* const kGuion = R"PY(
import asyncio, json, os, ssl, subprocess, sys, email, email.header, email.policy
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

carpeta, usuario, clave = sys.argv[1], sys.argv[2].encode(), sys.argv[3].encode()
puerto = int(sys.argv[4])
rechazados = set(sys.argv[5:])

def modo():
    try:
        with open(carpeta + "/modo", encoding="utf-8") as f:
            return f.read().strip()
    except FileNotFoundError:
        return ""

subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                "-keyout", carpeta + "/clave.pem", "-out", carpeta + "/cert.pem", "-days", "2",
                "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
               check=True, capture_output=True)
contexto = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexto.load_cert_chain(carpeta + "/cert.pem", carpeta + "/clave.pem")

def autenticar(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == usuario \
        and auth_data.password == clave
    return AuthResult(success=ok, handled=False, auth_data=auth_data)

class Buzon:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if modo() == "ocupado":
            return "451 4.3.0 Temporary local problem, try again later"
        if address in rechazados:
            return "550 5.1.1 <" + address + ">: Recipient address rejected: User unknown here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        m = email.message_from_bytes(envelope.original_content, policy=email.policy.default)
        fila = {
            "de": envelope.mail_from, "para": envelope.rcpt_tos,
            "usuario": session.auth_data.login.decode()
                if isinstance(session.auth_data, LoginPassword) else "",
            "tls": session.ssl is not None,
            "from": str(m["From"] or ""), "subject": str(m["Subject"] or ""),
            "date": str(m["Date"] or ""), "messageId": str(m["Message-ID"] or ""),
            "to": str(m["To"] or ""),
            "cuerpo": m.get_content(),
            "crudo": envelope.original_content.decode("latin-1"),
        }
        with open(carpeta + "/mensajes.jsonl", "a", encoding="utf-8") as f:
            f.write(json.dumps(fila) + "\n")
        if modo() == "corta":
            os.remove(carpeta + "/modo")
            server.transport.abort()
        return "250 Message accepted for delivery"

async def principal():
    bucle = asyncio.get_running_loop()
    servidor = await bucle.create_server(
        lambda: SMTP(Buzon(), hostname="127.0.0.1", tls_context=contexto,
                     authenticator=autenticar, auth_required=True, auth_require_tls=True),
        "127.0.0.1", puerto)
    print("PUERTO", servidor.sockets[0].getsockname()[1], flush=True)
    await servidor.serve_forever()

asyncio.run(principal())
)PY";

} // namespace

ServidorSmtp::ServidorSmtp(const QString& usuario, const QString& clave,
                           const QStringList& rechazados, int puerto)
    : proceso_(std::make_unique<QProcess>()) {
    // Keeps error output away from the search for the port line, and lets it be quoted if the
    // start fails.
    proceso_->setProcessChannelMode(QProcess::SeparateChannels);
    proceso_->start(u"/usr/bin/python3"_s,
                    QStringList{u"-c"_s, QString::fromUtf8(kGuion), dir_.path(), usuario, clave,
                                QString::number(puerto)} +
                        rechazados);
    // Lines already buffered are looked at before waiting, as waitForReadyRead() reports only new
    // data. It gives up when 20 s pass without output or when the script ends, and puerto_ then
    // stays 0. From "PUERTO 40123" the first seven characters are dropped, which leaves 40123.
    while (puerto_ == 0 && (proceso_->canReadLine() || proceso_->waitForReadyRead(20000))) {
        while (proceso_->canReadLine()) {
            const QByteArray linea = proceso_->readLine().trimmed();
            if (linea.startsWith("PUERTO ")) {
                puerto_ = linea.mid(7).toInt();
            }
        }
    }
    if (puerto_ == 0) {
        throw std::runtime_error("the test mail server did not start: " +
                                 proceso_->readAllStandardError().toStdString());
    }
}

ServidorSmtp::~ServidorSmtp() {
    proceso_->kill();
    // Waits for the child to end, up to 5 s, because dir_ and the files the script uses are
    // removed right after.
    proceso_->waitForFinished(5000);
}

QString ServidorSmtp::servidor() const {
    return u"127.0.0.1:"_s + QString::number(puerto_);
}

QString ServidorSmtp::autoridad() const {
    return dir_.filePath(u"cert.pem"_s);
}

void ServidorSmtp::setModo(Modo m) {
    QFile f(dir_.filePath(u"modo"_s));
    // Normal mode is the absence of the file: the script takes a missing "modo" as an empty text,
    // which matches no special case.
    if (m == Modo::Normal) {
        f.remove();
        return;
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(m == Modo::Ocupado ? "ocupado" : "corta") < 0) {
        throw std::runtime_error("the test mail server's mode could not be set");
    }
}

QList<ServidorSmtp::Mensaje> ServidorSmtp::mensajes() const {
    QList<Mensaje> r;
    QFile f(dir_.filePath(u"mensajes.jsonl"_s));
    // The script creates the file with its first message, so none yet means an empty list.
    if (!f.open(QIODevice::ReadOnly)) {
        return r;
    }
    // The whole file is read at each call, so the result holds every message since the start. A
    // line break inside a message is escaped in JSON, so one message is one line; the break after
    // the last one leaves an empty piece, skipped below.
    for (const QByteArray& linea : f.readAll().split('\n')) {
        if (linea.trimmed().isEmpty()) {
            continue;
        }
        const QJsonObject o = QJsonDocument::fromJson(linea).object();
        Mensaje m;
        m.de = o[u"de"].toString();
        for (const auto& p : o[u"para"].toArray()) {
            m.para << p.toString();
        }
        m.usuario = o[u"usuario"].toString();
        m.tls = o[u"tls"].toBool();
        m.from = o[u"from"].toString();
        m.subject = o[u"subject"].toString();
        m.date = o[u"date"].toString();
        m.messageId = o[u"messageId"].toString();
        m.to = o[u"to"].toString();
        m.cuerpo = o[u"cuerpo"].toString();
        // The script turned each byte into the Latin-1 character of the same value, so this gives
        // the exact bytes back: byte 0xE9 travels as U+00E9 and returns as 0xE9.
        m.crudo = o[u"crudo"].toString().toLatin1();
        r << m;
    }
    return r;
}

} // namespace pruebas
