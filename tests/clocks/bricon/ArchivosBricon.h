#pragma once

// Bricon clock files made by hand for the tests: a header, a filler area, a
// marker byte and 128-byte records.

#include <QByteArray>

namespace bricontest {

// One record: chip (0-7), country (8-9), ring (11-20), sex (21), race code
// (22-29), arrival date (38-43), time (44-49), status (50).
inline QByteArray registro(const QByteArray& chip, const QByteArray& pais, const QByteArray& anilla,
                           char sexo, const QByteArray& carrera, const QByteArray& fecha,
                           const QByteArray& hora, char estado) {
    QByteArray r = chip.leftJustified(8, ' ', true) + pais.leftJustified(2, ' ', true) + ' ' +
                   anilla.leftJustified(10, ' ', true) + QByteArray(1, sexo) +
                   carrera.leftJustified(8, ' ', true) + QByteArray(8, 'x') +
                   fecha.leftJustified(6, ' ', true) + hora.leftJustified(6, ' ', true) +
                   QByteArray(1, estado);
    return r.leftJustified(128, '.');
}

// A clock file: `nombre` at 0 (its first three characters choose the
// layout), version at 128, licence at 136, the filler from 256 (BRI) or 257
// (plain), then the marker and the records.
inline QByteArray archivoReloj(const QByteArray& nombre, bool bri, const QByteArray& relleno,
                               char marca, const QList<QByteArray>& registros) {
    QByteArray a = nombre.leftJustified(20, ' ', true);
    a = a.leftJustified(128, '\0');
    a += QByteArray("V 2.10  ");
    a += QByteArray(bri ? "LIC 555 GARCIA" : "LIC 555 GARCIA PLAIN")
             .leftJustified(bri ? 19 : 22, '\0');
    a = a.leftJustified(bri ? 256 : 257, '\x7f');
    a += relleno;
    a += marca;
    for (const QByteArray& r : registros) {
        a += r;
    }
    return a;
}

// A filler block: "0" and the rest of its `largo` bytes.
inline QByteArray bloque(int largo) {
    return QByteArray(1, '0') + QByteArray(largo - 1, 'z');
}

} // namespace bricontest
