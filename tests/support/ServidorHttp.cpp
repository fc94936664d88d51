/*
 * Answers HTTP requests with a preset reply from a background thread, over plain POSIX sockets.
 * The constructor binds and listens before it starts the thread, so a client can connect as soon
 * as the object exists. The thread takes one connection at a time: it reads up to the blank line
 * that ends the headers, records the target, copies the reply set at that moment and sends it. The
 * reply and the recorded targets are shared with the test's thread under m_. Waits last 50 ms at
 * most, so that the loop soon notices the stop flag.
 */
#include "tests/support/ServidorHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pruebas {

// Port 0 in the zeroed address lets the system pick a free port. The socket closes without ever
// listening, so a connection is refused unless another process takes the port meanwhile.
int puertoCerrado() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

ServidorHttp::ServidorHttp() {
    escucha_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (escucha_ < 0) {
        throw std::runtime_error("socket");
    }
    const int si = 1;
    ::setsockopt(escucha_, SOL_SOCKET, SO_REUSEADDR, &si, sizeof si);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(escucha_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(escucha_, 8) != 0) {
        ::close(escucha_);
        throw std::runtime_error("bind");
    }
    socklen_t n = sizeof a;
    ::getsockname(escucha_, reinterpret_cast<sockaddr*>(&a), &n);
    puerto_ = ntohs(a.sin_port);
    hilo_ = std::thread([this] { atender(); });
}

ServidorHttp::~ServidorHttp() {
    // The flag comes first, or join() would never return; the sockets close only after the thread
    // using them has ended.
    parar_ = true;
    hilo_.join();
    for (int s : silenciosas_) {
        ::close(s);
    }
    ::close(escucha_);
}

QString ServidorHttp::direccion() const {
    return u"http://127.0.0.1:"_s + QString::number(puerto_);
}

void ServidorHttp::responder(const Respuesta& r) {
    std::lock_guard l(m_);
    respuesta_ = r;
}

void ServidorHttp::responder(int estado, const QByteArray& cuerpo, const QByteArray& tipo) {
    Respuesta r;
    r.estado = estado;
    r.cuerpo = cuerpo;
    r.tipo = tipo;
    responder(r);
}

QStringList ServidorHttp::peticiones() const {
    std::lock_guard l(m_);
    return peticiones_;
}

void ServidorHttp::atender() {
    while (!parar_) {
        pollfd p{escucha_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) {
            continue;
        }
        const int s = ::accept(escucha_, nullptr, nullptr);
        if (s < 0) {
            continue;
        }
        QByteArray pedido;
        char buf[4096];
        while (!pedido.contains("\r\n\r\n") && !parar_) {
            pollfd q{s, POLLIN, 0};
            if (::poll(&q, 1, 50) <= 0) {
                continue;
            }
            const ssize_t n = ::recv(s, buf, sizeof buf, 0);
            if (n <= 0) {
                break;
            }
            pedido.append(buf, n);
        }
        Respuesta r;
        {
            std::lock_guard l(m_);
            // "GET /api/?x=1 HTTP/1.1" splits at its spaces and entry 1 is "/api/?x=1"; value()
            // gives an empty target when the client sent nothing.
            const QList<QByteArray> linea = pedido.left(pedido.indexOf("\r\n")).split(' ');
            peticiones_ << QString::fromLatin1(linea.value(1));
            r = respuesta_;
        }
        if (r.silencio) {
            // Left open so that the client waits instead of seeing a close; the destructor closes
            // it.
            silenciosas_.push_back(s);
            continue;
        }
        const QByteArray salida = "HTTP/1.1 " + QByteArray::number(r.estado) +
                                  " X\r\nContent-Type: " + r.tipo +
                                  "\r\nContent-Length: " + QByteArray::number(r.cuerpo.size()) +
                                  "\r\nConnection: close\r\n\r\n" + r.cuerpo;
        qsizetype hecho = 0;
        // send() may take only part of the bytes, so each turn goes on from where the last one
        // stopped.
        while (hecho < salida.size()) {
            const ssize_t n = ::send(s, salida.constData() + hecho,
                                     static_cast<size_t>(salida.size() - hecho), MSG_NOSIGNAL);
            if (n <= 0) {
                break;
            }
            hecho += n;
        }
        ::close(s);
    }
}

} // namespace pruebas
