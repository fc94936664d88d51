#pragma once

// A small HTTP server on 127.0.0.1 at a free port, for the tests of the
// program's web requests: it records each request's target (path and query)
// and answers every request with the reply set, or keeps silent.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace pruebas {

// A loopback port where nothing listens.
int puertoCerrado();

class ServidorHttp {
public:
    struct Respuesta {
        int estado = 200;
        QByteArray cuerpo;
        QByteArray tipo = "application/json";
        bool silencio = false; // accepts and reads the request, never answers
    };

    ServidorHttp();
    ~ServidorHttp();
    ServidorHttp(const ServidorHttp&) = delete;
    ServidorHttp& operator=(const ServidorHttp&) = delete;

    // "http://127.0.0.1:<port>"
    QString direccion() const;
    void responder(const Respuesta& r);
    void responder(int estado, const QByteArray& cuerpo,
                   const QByteArray& tipo = "application/json");
    // The targets received so far, in order ("/api/?act=...").
    QStringList peticiones() const;

private:
    void atender();

    int escucha_ = -1;
    int puerto_ = 0;
    std::atomic<bool> parar_{false};
    mutable std::mutex m_;
    Respuesta respuesta_;
    QStringList peticiones_;
    std::vector<int> silenciosas_;
    std::thread hilo_;
};

} // namespace pruebas
