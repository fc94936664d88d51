#include "platform/net/Correo.h"

#include "platform/net/Aparte.h"
#include "platform/net/Curl.h"

#include <QUuid>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace net {

namespace {

constexpr int kIntentos = 3;

QString enUnaLinea(const QString& t) {
    QString r = t;
    r.replace(u'\r', u' ').replace(u'\n', u' ');
    return r;
}

bool esAscii(const QString& t) {
    for (QChar c : t) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            return false;
        }
    }
    return true;
}

// RFC 2047 words of UTF-8 in base64, each whole characters and within the
// line's length, joined by folding.
QByteArray palabrasCodificadas(const QString& t) {
    QByteArray r;
    QByteArray trozo;
    const auto cerrar = [&] {
        if (trozo.isEmpty()) {
            return;
        }
        if (!r.isEmpty()) {
            r += "\r\n ";
        }
        r += "=?UTF-8?B?" + trozo.toBase64() + "?=";
        trozo.clear();
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        qsizetype n = 1;
        if (t[i].isHighSurrogate() && i + 1 < t.size()) {
            n = 2;
        }
        const QByteArray c = t.mid(i, n).toUtf8();
        if (trozo.size() + c.size() > 45) {
            cerrar();
        }
        trozo += c;
        i += n - 1;
    }
    cerrar();
    return r;
}

QByteArray cabecera(const QString& t) {
    const QString limpio = enUnaLinea(t);
    return esAscii(limpio) ? limpio.toLatin1() : palabrasCodificadas(limpio);
}

QByteArray nombreVisible(const QString& t) {
    const QString limpio = enUnaLinea(t).trimmed();
    if (limpio.isEmpty()) {
        return {};
    }
    if (!esAscii(limpio)) {
        return palabrasCodificadas(limpio) + ' ';
    }
    QString entre = limpio;
    entre.replace(u"\\"_s, u"\\\\"_s).replace(u"\""_s, u"\\\""_s);
    return '"' + entre.toLatin1() + "\" ";
}

bool direccionValida(const QString& d) {
    if (d.isEmpty() || !d.contains(u'@')) {
        return false;
    }
    for (QChar c : d) {
        if (c.isSpace() || c == u'<' || c == u'>' || c == u',' || c == u';' || c.unicode() < 0x20) {
            return false;
        }
    }
    return true;
}

struct Destino {
    QByteArray url;
    bool valido = false;
};

Destino destino(const QString& servidor) {
    QString host = servidor.trimmed();
    QString puerto = u"25"_s;
    const qsizetype dos = host.lastIndexOf(u':');
    if (dos > 0) {
        bool ok = false;
        const int n = host.mid(dos + 1).toInt(&ok);
        if (!ok || n <= 0 || n > 65535) {
            return {};
        }
        puerto = QString::number(n);
        host.truncate(dos);
    }
    if (host.isEmpty()) {
        return {};
    }
    for (QChar c : host) {
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_') || c.unicode() > 0x7e) {
            return {};
        }
    }
    return {(u"smtp://"_s + host + u':' + puerto).toLatin1(), true};
}

// What a try tells as it goes; called in the transfer's thread.
struct Avisos {
    std::function<void(int)> progreso;
    std::function<void(const QString&)> estado;
};

// What the session was at: the command the server's reply answers.
enum class Etapa {
    Sesion,       // the greeting, EHLO, STARTTLS
    Cuenta,       // the log-in
    Remitente,    // MAIL FROM
    Destinatario, // RCPT TO
    Texto,        // DATA and the text's end
};

struct Intento {
    QByteArray mensaje;
    qsizetype leido = 0;
    bool datos = false; // the library began to send the text
    Etapa etapa = Etapa::Sesion;
    QByteArray rechazo;                 // the server's last reply that refused something
    Etapa etapaRechazo = Etapa::Sesion; // what it refused
    int porcentaje = -1;
    const Avisos* avisos = nullptr;
};

// The stage a command the library sends opens; only its verb is looked at,
// the rest may carry the log-in.
std::optional<Etapa> etapaDeOrden(const QByteArray& linea) {
    const QByteArray verbo = linea.left(linea.indexOf(' ')).trimmed().toUpper();
    if (verbo == "AUTH") {
        return Etapa::Cuenta;
    }
    if (verbo == "MAIL") {
        return Etapa::Remitente;
    }
    if (verbo == "RCPT") {
        return Etapa::Destinatario;
    }
    if (verbo == "DATA") {
        return Etapa::Texto;
    }
    if (verbo == "EHLO" || verbo == "HELO" || verbo == "STARTTLS") {
        return Etapa::Sesion;
    }
    return std::nullopt; // the log-in's own lines, QUIT
}

size_t leer(char* destino, size_t tam, size_t n, void* p) {
    auto* i = static_cast<Intento*>(p);
    i->datos = true;
    const qsizetype quedan = i->mensaje.size() - i->leido;
    const qsizetype bytes = std::min<qsizetype>(quedan, static_cast<qsizetype>(tam * n));
    std::memcpy(destino, i->mensaje.constData() + i->leido, static_cast<size_t>(bytes));
    i->leido += bytes;
    return static_cast<size_t>(bytes);
}

int depurar(CURL*, curl_infotype tipo, char* datos, size_t n, void* p) {
    auto* i = static_cast<Intento*>(p);
    const QByteArray lineas(datos, static_cast<qsizetype>(n));
    // What the program sends carries the log-in: it only moves the stage.
    if (tipo == CURLINFO_HEADER_OUT) {
        if (const std::optional<Etapa> e = etapaDeOrden(lineas)) {
            i->etapa = *e;
        }
        return 0;
    }
    if (tipo != CURLINFO_HEADER_IN) {
        return 0;
    }
    for (const QByteArray& linea : lineas.split('\n')) {
        const QByteArray l = linea.trimmed();
        if (!l.isEmpty()) {
            if (l.size() >= 3 && (l[0] == '4' || l[0] == '5')) {
                i->rechazo = l;
                i->etapaRechazo = i->etapa;
            }
            i->avisos->estado(QString::fromUtf8(l));
        }
    }
    return 0;
}

int avance(void* p, curl_off_t, curl_off_t, curl_off_t total, curl_off_t hecho) {
    auto* i = static_cast<Intento*>(p);
    if (total > 0) {
        const int pct = static_cast<int>(hecho * 100 / total);
        if (pct != i->porcentaje) {
            i->porcentaje = pct;
            i->avisos->progreso(pct);
        }
    }
    return 0;
}

QString explicar(CURLcode e, int segundos) {
    switch (e) {
    case CURLE_OPERATION_TIMEDOUT:
        return u"el servidor no ha respondido en %1 segundos"_s.arg(segundos);
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return u"no se pudo conectar con el servidor"_s;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
        return u"el certificado del servidor no es válido"_s;
    case CURLE_LOGIN_DENIED:
        return u"el servidor no ha aceptado el usuario y la contraseña"_s;
    default:
        return falloConexion(e);
    }
}

// What a failed try means for the message.
Desenlace desenlaceDe(CURLcode e, const Intento& i) {
    if (i.rechazo.startsWith('4')) {
        return Desenlace::Espera;
    }
    if (i.rechazo.startsWith('5')) {
        return i.etapaRechazo == Etapa::Destinatario || i.etapaRechazo == Etapa::Texto
                   ? Desenlace::Rechazado
                   : Desenlace::CuentaRechazada;
    }
    if (e == CURLE_LOGIN_DENIED) {
        return Desenlace::CuentaRechazada;
    }
    // Without the text's end the server cannot have taken the message.
    if (i.datos && i.leido == i.mensaje.size()) {
        return Desenlace::SinConfirmacion;
    }
    return Desenlace::Espera;
}

struct Opciones {
    QString autoridades;
    int segundos = 30;
    int espera = 2;
};

// One try; `intento` keeps what it saw.
CURLcode probar(const Correo& c, const Destino& d, const Opciones& o, Intento& intento) {
    CURL* h = curl_easy_init();
    if (!h) {
        return CURLE_FAILED_INIT;
    }
    const QByteArray de = "<" + c.remitente.trimmed().toUtf8() + ">";
    const QByteArray para = "<" + c.destinatario.trimmed().toUtf8() + ">";
    curl_slist* destinatarios = curl_slist_append(nullptr, para.constData());
    const QByteArray usuario = c.usuario.toUtf8();
    const QByteArray clave = c.clave.toUtf8();
    const QByteArray autoridades = o.autoridades.toLocal8Bit();
    curl_easy_setopt(h, CURLOPT_URL, d.url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp");
    curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!autoridades.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_CAINFO, autoridades.constData());
    }
    if (!usuario.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(h, CURLOPT_PASSWORD, clave.constData());
    }
    curl_easy_setopt(h, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(h, CURLOPT_MAIL_RCPT, destinatarios);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, leer);
    curl_easy_setopt(h, CURLOPT_READDATA, &intento);
    curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(intento.mensaje.size()));
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, avance);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &intento);
    curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, depurar);
    curl_easy_setopt(h, CURLOPT_DEBUGDATA, &intento);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, static_cast<long>(o.segundos));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, static_cast<long>(o.segundos));
    const CURLcode e = curl_easy_perform(h);
    curl_slist_free_all(destinatarios);
    curl_easy_cleanup(h);
    return e;
}

ResultadoCorreo transferir(const Correo& c, const Opciones& o, const Avisos& avisos) {
    iniciarCurl();
    ResultadoCorreo r;
    const Destino d = destino(c.servidor);
    if (!d.valido) {
        r.desenlace = Desenlace::CuentaRechazada;
        r.explicacion = u"el servidor de correo no es válido"_s;
        return r;
    }
    if (!direccionValida(c.remitente.trimmed())) {
        r.desenlace = Desenlace::CuentaRechazada;
        r.explicacion = u"la dirección del remitente no es válida"_s;
        return r;
    }
    if (!direccionValida(c.destinatario.trimmed())) {
        r.desenlace = Desenlace::Rechazado;
        r.explicacion = u"la dirección de correo no es válida"_s;
        return r;
    }
    const QByteArray mensaje = mensajeCorreo(c);
    for (int n = 1; n <= kIntentos; ++n) {
        Intento intento;
        intento.mensaje = mensaje;
        intento.avisos = &avisos;
        avisos.estado(u"Conectando con "_s + QString::fromLatin1(d.url.mid(7)));
        const CURLcode e = probar(c, d, o, intento);
        if (e == CURLE_OK) {
            r.desenlace = Desenlace::Enviado;
            r.explicacion.clear();
            return r;
        }
        r.desenlace = desenlaceDe(e, intento);
        r.explicacion = intento.rechazo.isEmpty() ? explicar(e, o.segundos)
                                                  : QString::fromUtf8(intento.rechazo);
        if (r.desenlace != Desenlace::Espera || intento.datos || n == kIntentos) {
            break;
        }
        avisos.estado(u"Nuevo intento en %1 segundos"_s.arg(o.espera));
        std::this_thread::sleep_for(std::chrono::seconds(o.espera));
    }
    return r;
}

} // namespace

QString ResultadoCorreo::texto() const {
    switch (desenlace) {
    case Desenlace::Enviado:
        return u"Enviado Correctamente"_s;
    case Desenlace::SinConfirmacion:
        return u"Enviado, sin confirmación del servidor"_s;
    default:
        return u"Fallo:"_s + explicacion;
    }
}

QByteArray mensajeCorreo(const Correo& c) {
    const QDateTime fecha = c.fecha.isValid() ? c.fecha : QDateTime::currentDateTime();
    const QString de = c.remitente.trimmed();
    const qsizetype arroba = de.lastIndexOf(u'@');
    const QString dominio = arroba >= 0 ? de.mid(arroba + 1) : u"localhost"_s;
    QByteArray m;
    m += "Date: " + fecha.toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + nombreVisible(c.nombreRemitente) + "<" + de.toUtf8() + ">\r\n";
    m += "To: <" + c.destinatario.trimmed().toUtf8() + ">\r\n";
    m += "Subject: " + cabecera(c.asunto) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" +
         dominio.toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n";
    m += "\r\n";
    QString cuerpo = c.cuerpo;
    cuerpo.replace(u"\r\n"_s, u"\n"_s).replace(u'\n', u"\r\n"_s);
    const QByteArray b = cuerpo.toUtf8().toBase64();
    for (qsizetype i = 0; i < b.size(); i += 76) {
        m += b.mid(i, 76) + "\r\n";
    }
    return m;
}

EnvioCorreo::EnvioCorreo(QObject* parent) : QObject(parent) {}

ResultadoCorreo EnvioCorreo::enviar(const Correo& c) {
    const Opciones o{autoridades_, segundos_, espera_};
    // What the transfer tells waits here for the caller's thread.
    std::mutex m;
    std::vector<std::pair<int, QString>> cola; // a percentage, or -1 and a status line
    const Avisos avisos{[&](int p) {
                            const std::lock_guard l(m);
                            cola.emplace_back(p, QString());
                        },
                        [&](const QString& linea) {
                            const std::lock_guard l(m);
                            cola.emplace_back(-1, linea);
                        }};
    const auto entregar = [&] {
        std::vector<std::pair<int, QString>> pasos;
        {
            const std::lock_guard l(m);
            pasos.swap(cola);
        }
        for (const auto& [p, linea] : pasos) {
            if (p < 0) {
                emit estado(linea);
            } else {
                emit progreso(p);
            }
        }
    };
    static bool enCurso = false;
    ResultadoCorreo r;
    if (!aparte(
            enCurso, [&] { r = transferir(c, o, avisos); }, entregar)) {
        r.explicacion = u"ya hay un envío de correo en curso"_s;
    }
    if (r.enviado()) {
        emit enviado();
    } else if (r.desenlace == Desenlace::SinConfirmacion) {
        emit sinConfirmacion();
    } else {
        emit fallo(r.explicacion);
    }
    return r;
}

} // namespace net
