#pragma once

// Bricon clock replies and records made by hand for the tests.

#include <QByteArray>
#include <QString>

namespace bricontest {

inline QByteArray bytes(std::initializer_list<int> b) {
    QByteArray r;
    for (const int x : b) {
        r.append(static_cast<char>(x));
    }
    return r;
}

// A reply: 0x6C, the sequence byte, the command, L and what follows. For
// the identification and record replies L + 4 bytes in all, for the owner
// and end replies L + 3.
inline QByteArray respuesta(quint8 secuencia, quint8 orden, const QByteArray& resto,
                            bool corta = false) {
    QByteArray r = bytes({0x6C, secuencia, orden});
    r.append(static_cast<char>(resto.size() + (corta ? 1 : 0)));
    return r + resto;
}

// The identification reply naming the clock.
inline QByteArray nombre(quint8 secuencia, const QByteArray& n) {
    return respuesta(secuencia, 0x50, QByteArray(1, '\0') + n);
}
// The owner reply: version at bytes 6-10, licence at 14-43.
inline QByteArray propietario(quint8 secuencia, const QByteArray& version,
                              const QByteArray& licencia) {
    QByteArray d(1, '\0');
    d += version.leftJustified(5, ' ', true);
    d += "   ";
    d += licencia.leftJustified(30, ' ', true);
    return respuesta(secuencia, 0x51, d, true);
}
// A record reply holding `texto` from byte 7 (C) or byte 8 (P).
inline QByteArray registroC(quint8 secuencia, const QByteArray& texto) {
    return respuesta(secuencia, 0x5D, QByteArray(2, '\0') + texto);
}
inline QByteArray registroP(quint8 secuencia, const QByteArray& texto) {
    return respuesta(secuencia, 0x58, QByteArray(3, '\0') + texto);
}
// "No more records": a 5th byte other than 0.
inline QByteArray sinMas(quint8 secuencia, quint8 orden) {
    return respuesta(secuencia, orden, QByteArray(1, '\x01'));
}
inline QByteArray fin(quint8 secuencia) {
    return respuesta(secuencia, 0x56, QByteArray(), true);
}

// A P record's 128 characters: chip (1-8), country (9-11), ring (12-21),
// sex (22), race field (23-30), then from 39 the arrival date, time and
// status as the clock writes them.
inline QByteArray textoP(const QByteArray& chip, const QByteArray& pais, const QByteArray& anilla,
                         char sexo, const QByteArray& carrera, const QByteArray& llegada) {
    QByteArray r = chip.leftJustified(8, ' ', true) + pais.leftJustified(3, ' ', true) +
                   anilla.leftJustified(10, ' ', true) + QByteArray(1, sexo) +
                   carrera.leftJustified(8, ' ', true) + QByteArray(8, ' ') +
                   llegada.leftJustified(15, ' ', true);
    return r.leftJustified(128, ' ');
}

} // namespace bricontest
