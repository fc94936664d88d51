#pragma once

// A census printout as the federation prints it: holders on lines 8 and 9,
// the count on line 15 (columns 59 to 62), one line per pigeon from 17.

#include "platform/text/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace impreso {

struct Paloma {
    QString pais, numero, ano, sexo, color;
};

// `texto` from column `desde` of the line, blanks before it as needed.
inline void poner(QString& linea, int desde, const QString& texto) {
    if (linea.size() < desde - 1 + texto.size())
        linea = linea.leftJustified(desde - 1 + texto.size(), u' ');
    linea.replace(desde - 1, texto.size(), texto);
}

inline void escribir(const QString& ruta, const QList<Paloma>& palomas,
                     const QString& licencia1 = QStringLiteral("4711"),
                     const QString& licencia2 = {}) {
    QStringList ls(16);
    poner(ls[7], 15, QStringLiteral("ANA MU\u00d1OZ"));
    poner(ls[7], 157, licencia1);
    poner(ls[8], 157, licencia2);
    poner(ls[14], 59, QString::number(palomas.size()).rightJustified(4, u' '));
    for (const Paloma& p : palomas) {
        QString l;
        poner(l, 23, p.pais);
        poner(l, 40, p.numero);
        poner(l, 58, p.ano);
        poner(l, 79, p.sexo);
        poner(l, 93, p.color);
        ls << l;
    }
    text::TextFileWriter w(ruta);
    for (const QString& l : ls)
        w.writeLine(l);
    w.close();
}

} // namespace impreso
