#pragma once

// Benzing Live exports written by the tests, field by field at the columns
// and value places the readers take them from.

#include <QString>
#include <QStringList>

namespace pruebas_live {

using namespace Qt::StringLiterals;

// A CSV value in quotes.
inline QString q(const QString& v) {
    return u"\""_s + v + u"\""_s;
}

// The heading record: 20 values.
inline QString cabeceraCsv() {
    QStringList v;
    for (int i = 1; i <= 20; ++i) {
        v << q(u"Campo"_s + QString::number(i));
    }
    return v.join(u',');
}

struct RegistroCsv {
    QString orden, pais, ano, media, numero, rosor, sx, llegada;
    QString nombre = u"Juan"_s, apellido = u"Ruiz"_s, observ = u"ok"_s;
};

// A pigeon record: its 22 values, quoted, on one line.
inline QString registroCsv(const RegistroCsv& r) {
    QStringList v{r.orden, r.pais, r.ano,  r.media,   r.numero, r.rosor,
                  r.sx,    u"x"_s, u"y"_s, r.llegada, r.nombre, r.apellido};
    while (v.size() < 21) {
        v << u"z"_s;
    }
    v << r.observ;
    for (QString& s : v) {
        s = q(s);
    }
    return v.join(u',');
}

// D00 heading: the holder's name at 7-26, the basketing date YYMMDD at 43-48.
inline QString cabeceraD00(const QString& nombre, const QString& enceste) {
    return u"HEAD  "_s + nombre.leftJustified(20) + QString(16, u' ') + enceste;
}

inline QString carreraD00(const QString& numero) {
    return u"F "_s + numero.leftJustified(15);
}

struct PalomaD00 {
    QString pais, ano, media, numero, sx, fecha, hora;
    QString rosor = u"CHIP1"_s, observ = u"OB1 "_s;
};

inline QString palomaD00(const PalomaD00& p) {
    return u"P "_s + p.pais.leftJustified(2) + p.ano.leftJustified(2) + p.media.leftJustified(4) +
           p.numero.leftJustified(7) + p.sx.leftJustified(1) + p.fecha.leftJustified(6) +
           p.hora.leftJustified(6) + u"    "_s + p.rosor.leftJustified(8) + p.observ;
}

// A d61 holder line: number at 2-6, name at 10-29.
inline QString titularD61(const QString& numero, const QString& nombre) {
    return u" "_s + numero.leftJustified(5) + u"   "_s + nombre.leftJustified(20);
}

struct PalomaD61 {
    QString pais, ano, media, numero, dia, hora;
    QString rosor = u"CHIP6"_s;
};

// Country 7-8, year 9-10, middle 11-13, number 15-19, day 21-22, time
// 25-30, code 81-88.
inline QString palomaD61(const PalomaD61& p) {
    return u"    1 "_s + p.pais.leftJustified(2) + p.ano.leftJustified(2) +
           p.media.leftJustified(3) + u" "_s + p.numero.rightJustified(5) + u" "_s +
           p.dia.rightJustified(2) + u"  "_s + p.hora.rightJustified(6) + QString(50, u' ') +
           p.rosor.leftJustified(8);
}

} // namespace pruebas_live
