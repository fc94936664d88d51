#pragma once

// Benzing library records built field by field, and a simulated clock file
// holding them, for the Benzing tests.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace pruebas_benzing {

inline QByteArray campo(QByteArray valor, int ancho) {
    valor.truncate(ancho);
    return valor.leftJustified(ancho, ' ');
}

// A system record: the holder's name (field 2) and licence (field 8).
inline QByteArray sistema(const QByteArray& nombre, const QByteArray& licencia) {
    return campo("004711", 6) + campo(nombre, 25) + campo("00123", 5) + campo({}, 6) +
           campo("260510080000", 12) + campo({}, 12) + campo("260510081500", 12) +
           campo(licencia, 6) + campo({}, 32);
}

// An evaluation record: country mark, ring year, field 4, "Sx", race number,
// stamp YYMMDDhhmmss and the eight-character code.
inline QByteArray evaluacion(const QByteArray& pais, const QByteArray& ano,
                             const QByteArray& numero, const QByteArray& carrera,
                             const QByteArray& sello, const QByteArray& rosor = "CHIP0001",
                             const QByteArray& sx = "M") {
    return campo(pais, 1) + campo(ano, 2) + campo({}, 4) + campo(numero, 7) + campo(sx, 1) +
           campo(carrera, 2) + campo(sello, 13) + campo({}, 52) + campo(rosor, 8) + campo({}, 16);
}

struct Respuesta {
    int estado;
    QByteArray registro;
};

// The simulator's file: the clock on `puerto`, its system record and its
// evaluation answers in order.
inline void escribirReloj(const QString& ruta, int puerto, const QByteArray& registroSistema,
                          const QList<Respuesta>& evaluaciones) {
    QByteArray texto =
        "puerto|" + QByteArray::number(puerto) + "|\nsistema|0|" + registroSistema + "\n";
    for (const Respuesta& r : evaluaciones) {
        texto += "evaluacion|" + QByteArray::number(r.estado) + "|" + r.registro + "\n";
    }
    QFile f(ruta);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(texto);
    }
}

} // namespace pruebas_benzing
