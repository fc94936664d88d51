#pragma once

// Lines of the Mega reading files, written field by field at their columns.

#include "platform/text/TextFile.h"

#include <QString>
#include <QStringList>

namespace pruebas_mega {

// `texto` placed at column `desde` (1-based) of `linea`, widening it with blanks.
inline void poner(QString& linea, int desde, const QString& texto) {
    const qsizetype fin = desde - 1 + texto.size();
    if (linea.size() < fin) {
        linea = linea.leftJustified(fin, u' ');
    }
    linea.replace(desde - 1, texto.size(), texto);
}

// The race file's header: licence (9), holder (16), basketing and closing
// day and month ("1205"), the two times and the basketed count (4).
inline QString cabeceraCarrera(const QString& licencia, const QString& nombre,
                               const QString& enceste, const QString& cierre,
                               const QString& hora1 = QStringLiteral("100000"),
                               const QString& hora2 = QStringLiteral("100030"),
                               const QString& cesto = QStringLiteral("  18")) {
    QString l;
    poner(l, 1, licencia.rightJustified(9, u' '));
    poner(l, 10, nombre.leftJustified(16, u' '));
    poner(l, 50, enceste);
    poner(l, 62, cierre);
    poner(l, 67, hora1);
    poner(l, 79, hora2);
    poner(l, 86, cesto);
    return l;
}

// A pigeon line of the race file: ring block, day of month, time HHMMSS.
inline QString lineaCarrera(const QString& bloque, const QString& dia, const QString& hora) {
    QString l;
    poner(l, 1, QStringLiteral("00001"));
    poner(l, 15, bloque.leftJustified(13, u' '));
    poner(l, 29, dia);
    poner(l, 32, hora);
    return l;
}

// A program file's header: licence (5 at column 5), holder, basketing date "dd.mm.yy".
inline QString cabeceraPrograma(const QString& licencia, const QString& nombre,
                                const QString& enceste) {
    QString l;
    poner(l, 1, QStringLiteral("MEGA"));
    poner(l, 5, licencia);
    poner(l, 11, nombre.leftJustified(16, u' '));
    poner(l, 50, enceste);
    return l;
}

// A program file's pigeon line: number, country, ring and chip between
// commas; a clocking file's time at 34 and day of month at 43.
inline QString lineaPrograma(const QString& numero, const QString& pais, const QString& anilla,
                             const QString& chip, const QString& hora = {},
                             const QString& dia = {}) {
    QString l = numero.rightJustified(5, u' ') + u',' + pais + u',' + anilla + u',' + chip + u',';
    poner(l, 34, hora.isEmpty() ? QString(8, u' ') : hora);
    poner(l, 42, QStringLiteral(","));
    poner(l, 43, dia.isEmpty() ? QStringLiteral("  ") : dia);
    return l;
}

inline void escribir(const QString& ruta, const QStringList& lineas) {
    text::writeLines(ruta, lineas);
}

} // namespace pruebas_mega
