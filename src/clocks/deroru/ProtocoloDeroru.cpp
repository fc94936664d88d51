#include "clocks/deroru/ProtocoloDeroru.h"

namespace relojes::deroru {

namespace {

// A byte below the first printable character is moved above 127.
char fueraDeControl(unsigned v) {
    return static_cast<char>(v < 32 ? v + 128 : v);
}

} // namespace

QByteArray checksum(const QByteArray& cadena) {
    if (cadena.isEmpty()) {
        return {};
    }
    unsigned suma = 0;
    for (const char c : cadena) {
        suma += static_cast<unsigned char>(c);
    }
    QByteArray r;
    r += fueraDeControl(suma % 256);
    r += fueraDeControl((suma / 256) % 256);
    return r;
}

QByteArray peticion(char comando) {
    QByteArray carga;
    carga += kPrefijo;
    carga += comando;
    QByteArray r;
    r += kStx;
    r += carga;
    r += checksum(carga);
    r += kEtx;
    return r;
}

void Intercambio::empezar(qint64 ahoraMs) {
    fase_ = Fase::Pidiendo;
    respuesta_.clear();
    // A byte left from an earlier reading must not pass for this one's ACK.
    ultimo_.clear();
    ultimoByteMs_ = ahoraMs;
}

void Intercambio::recibir(const QByteArray& trozo, qint64 ahoraMs) {
    if (trozo.isEmpty()) {
        return;
    }
    ultimo_ = trozo;
    ultimoByteMs_ = ahoraMs;
    if (enCurso()) {
        respuesta_ += trozo;
    }
}

QByteArray Intercambio::tick(qint64 ahoraMs) {
    if (!enCurso()) {
        return {};
    }
    if (ahoraMs - ultimoByteMs_ >= kSilencioMs) {
        fase_ = Fase::SinRespuesta;
        return {};
    }
    if (fase_ == Fase::Pidiendo) {
        if (ultimo_ != QByteArray(1, kAck)) {
            return peticion(comando_);
        }
        fase_ = Fase::Transfiriendo;
    }
    // The clock's EOT may come alone or closing the read that brought the
    // last frame: either way the reply is whole.
    if (ultimo_.endsWith(kEot)) {
        fase_ = Fase::Terminado;
        return {};
    }
    return QByteArray(1, kAck);
}

QList<QByteArray> cortarRegistros(const QByteArray& respuesta) {
    QList<QByteArray> registros;
    qsizetype p = respuesta.indexOf(kStx);
    if (p < 0) {
        return {};
    }
    while (p >= 0) {
        const qsizetype q = respuesta.indexOf(kStx, p + 2);
        // Between two STX: the byte after STX, the text, two checksum bytes
        // and ETX; the last frame ends with EOT as well.
        const qsizetype largo = (q >= 0 ? q : respuesta.size() - 1) - p - 5;
        if (largo < 0) {
            return {};
        }
        registros << respuesta.mid(p + 2, largo);
        p = q;
    }
    return registros;
}

} // namespace relojes::deroru
