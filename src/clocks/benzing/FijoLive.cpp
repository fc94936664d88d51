#include "clocks/benzing/FijoLive.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Columns counted from 1, as the file's layout gives them.
QString columnas(const QString& linea, int desde, int hasta) {
    return linea.mid(desde - 1, hasta - desde + 1);
}

bool lineaCarrera(const QString& linea) {
    return linea.startsWith(u'F');
}

bool lineaPaloma(const QString& linea) {
    return !linea.trimmed().isEmpty() && !lineaCarrera(linea);
}

// Marks a row as not arrived: one blank for its time and its day.
void sinLlegada(FilaBenzing& f) {
    f.comprobacion = u" "_s;
    f.dia = u" "_s;
}

void avanzar(const std::function<void(int)>& avance, qsizetype filas, qsizetype linea,
             qsizetype lineas) {
    if (avance) {
        avance(progresoBenzing(static_cast<int>(filas), linea, lineas));
    }
}

// The day a d61 arrival's day of the month gives: in the race's month from
// the race's day on, in the next month before it. None when the text is no
// day of that month.
std::optional<QDate> llegadaD61(const QDate& concurso, const QString& texto) {
    bool ok = false;
    const int dia = texto.toInt(&ok);
    if (!ok || texto.contains(u'+') || texto.contains(u'-')) {
        return std::nullopt;
    }
    int mes = concurso.month();
    int ano = concurso.year();
    if (dia < concurso.day() && ++mes > 12) {
        mes = 1;
        ++ano;
    }
    if (!QDate::isValid(ano, mes, dia)) {
        return std::nullopt;
    }
    return fechaDeDia(concurso, dia);
}

// The ring fields of a pigeon line: a year and a number of digits.
void comprobarAnilla(const QString& linea, int n, int ano, int numero, int hasta) {
    if (!soloCifras(columnas(linea, ano, ano + 1).trimmed()) ||
        !soloCifras(columnas(linea, numero, hasta).trimmed())) {
        throw LineaNoValida{n, motivoAnilla(columnas(linea, ano, hasta))};
    }
}

// A D00 pigeon line: long enough for its time, a ring, and a time of six
// digits or its filler "------".
void comprobarD00(const QString& linea, int n) {
    if (linea.size() < 30) {
        throw LineaNoValida{n, motivoCorta(30)};
    }
    comprobarAnilla(linea, n, 5, 11, 17);
    const QString hora = columnas(linea, 25, 30);
    if (hora != u"------"_s &&
        !(soloCifras(hora) && flight::horaLlegadaValida(hora.left(2) + u':' + hora.mid(2, 2) +
                                                        u':' + hora.mid(4, 2)))) {
        throw LineaNoValida{n, motivoHora(hora)};
    }
}

// The time of a d61 pigeon line as a number HHMMSS (0: no arrival); it must
// be up to six digits that make a time of the day.
int horaD61(const QString& linea, int n) {
    if (linea.size() < 30) {
        throw LineaNoValida{n, motivoCorta(30)};
    }
    comprobarAnilla(linea, n, 9, 14, 19);
    const QString hora = columnas(linea, 25, 30).trimmed();
    if (hora.isEmpty()) {
        return 0;
    }
    if (!soloCifras(hora)) {
        throw LineaNoValida{n, motivoHora(columnas(linea, 25, 30))};
    }
    const int valor = static_cast<int>(vb::Val(hora));
    if (!flight::horaLlegadaValida(vb::Format(static_cast<double>(valor), u"00:00:00"_s))) {
        throw LineaNoValida{n, motivoHora(columnas(linea, 25, 30))};
    }
    return valor;
}

} // namespace

LecturaLive leerD00Live(const Lineas& lineas, const QString& serie, bool coincide,
                        const QDate& concurso, const QString& caja,
                        const std::function<void(int)>& avance) {
    LecturaLive l;
    if (lineas.size() < 3) {
        l.error = u"El archivo tiene menos de tres líneas"_s;
        return l;
    }
    const QString& cabecera = lineas[0];
    const QString nombre = columnas(cabecera, 7, 26).trimmed();
    const QString fechaEnceste = columnas(cabecera, 47, 48) + u"/"_s + columnas(cabecera, 45, 46) +
                                 u"/"_s + columnas(cabecera, 43, 44);
    l.titular = u"Socio : "_s + nombre + u"  ; Servidor : "_s + serie;
    CajaCarrera actual{caja, true};
    const ConjuntoPaises conjunto = coincide ? ConjuntoPaises::Segundo : ConjuntoPaises::Primero;

    auto carrera = [&](const QString& linea) {
        const QString numero = columnas(linea, 3, 17).trimmed();
        if (vb::Val(numero) > 0) {
            // The box holds two characters, as the race's column.
            actual = numero.size() == 1 ? CajaCarrera{u"0"_s + numero, false}
                                        : CajaCarrera{numero.left(2), true};
            l.caja = actual;
        }
        l.carrera = u"Carrera : "_s + numero;
        l.enceste = u"F Enceste : "_s + fechaEnceste;
    };
    // False when the pigeon is left out: its arrival date is no date.
    const qsizetype ultima = lineas.size() - 1;
    auto paloma = [&](const QString& linea, qsizetype i) {
        try {
            comprobarD00(linea, static_cast<int>(i) + 1);
        } catch (const LineaNoValida&) {
            if (i == ultima) {
                return false; // a closing line of another form is no pigeon
            }
            throw;
        }
        FilaBenzing f;
        f.orden = QString::number(l.filas.size() + 1);
        f.pais = columnas(linea, 3, 4);
        f.anilla = anillaLive(f.pais, conjunto, columnas(linea, 5, 6).trimmed(),
                              columnas(linea, 7, 10).trimmed(), columnas(linea, 11, 17).trimmed());
        const QString hora = columnas(linea, 25, 30);
        const QString fecha = columnas(linea, 19, 24).trimmed();
        f.comprobacion =
            columnas(hora, 1, 2) + u":"_s + columnas(hora, 3, 4) + u":"_s + columnas(hora, 5, 6);
        if (hora == u"------"_s || flight::sinLlegada(f.comprobacion)) {
            sinLlegada(f);
        } else if (fecha.startsWith(u'-')) {
            f.dia = u" "_s;
        } else {
            const QDate llegada =
                fechaConcurso(columnas(fecha, 5, 6) + u"/"_s + columnas(fecha, 3, 4) + u"/"_s +
                              columnas(fecha, 1, 2));
            if (!llegada.isValid()) {
                ++l.sinFecha;
                return false;
            }
            f.dia = QString::number(diaCarrera(concurso, llegada));
        }
        f.carrera = actual.texto;
        f.sx = columnas(linea, 18, 18) == u"H"_s ? u"H"_s : u"M"_s;
        f.observ = columnas(linea, 43, 46);
        f.rosor = columnas(linea, 35, 42).trimmed();
        l.filas << f;
        avanzar(avance, l.filas.size(), i + 1, lineas.size());
        return true;
    };

    if (coincide) {
        // From line 2 on; the last line is read but not looked at.
        for (qsizetype i = 1; i < ultima; ++i) {
            if (lineaCarrera(lineas[i])) {
                carrera(lineas[i]);
            } else if (lineaPaloma(lineas[i])) {
                paloma(lineas[i], i);
            }
        }
    } else {
        // Line 2 is only looked at as a race line, the last only as a pigeon.
        for (qsizetype i = 1; i <= ultima; ++i) {
            if (i >= 2 && lineaPaloma(lineas[i]) && paloma(lineas[i], i)) {
                l.titular = u"Socio : "_s + nombre;
            }
            if (i < ultima && lineaCarrera(lineas[i])) {
                carrera(lineas[i]);
            }
        }
    }
    return l;
}

LecturaLive leerD61Live(const Lineas& lineas, const QDate& concurso,
                        const std::function<void(int)>& avance) {
    LecturaLive l;
    if (lineas.size() < 5) {
        l.error = u"El archivo tiene menos de cinco líneas"_s;
        return l;
    }
    l.titular =
        columnas(lineas[1], 2, 6).trimmed() + u" "_s + columnas(lineas[1], 10, 29).trimmed();
    // Lines 4 to the last but one; the closing line is not looked at.
    for (qsizetype i = 3; i + 1 < lineas.size(); ++i) {
        const QString& linea = lineas[i];
        if (linea.trimmed().isEmpty()) {
            continue;
        }
        FilaBenzing f;
        f.orden = QString::number(l.filas.size() + 1);
        f.pais = columnas(linea, 7, 8);
        f.anilla = anillaLive(f.pais, ConjuntoPaises::Segundo, columnas(linea, 9, 10).trimmed(),
                              columnas(linea, 11, 14).trimmed(), columnas(linea, 14, 19).trimmed());
        const double hora = horaD61(linea, static_cast<int>(i) + 1);
        if (hora <= 0) {
            sinLlegada(f);
        } else if (!concurso.isValid()) {
            f.comprobacion = vb::Format(hora, u"00:00:00"_s);
            f.dia = u"0"_s;
        } else {
            const std::optional<QDate> llegada =
                llegadaD61(concurso, columnas(linea, 21, 22).trimmed());
            if (!llegada) {
                ++l.sinFecha;
                continue;
            }
            f.comprobacion = vb::Format(hora, u"00:00:00"_s);
            f.dia = QString::number(diaCarrera(concurso, *llegada));
        }
        f.carrera = u"01"_s;
        f.sx = u"M"_s;
        f.observ = u" "_s;
        f.rosor = columnas(linea, 81, 88).trimmed();
        l.filas << f;
        avanzar(avance, l.filas.size(), i + 1, lineas.size());
    }
    return l;
}

LecturaLive leerD00Live(const QByteArray& contenido, const QString& serie, bool coincide,
                        const QDate& concurso, const QString& caja,
                        const std::function<void(int)>& avance) {
    return leerD00Live(lineasDe(contenido), serie, coincide, concurso, caja, avance);
}

LecturaLive leerD61Live(const QByteArray& contenido, const QDate& concurso,
                        const std::function<void(int)>& avance) {
    return leerD61Live(lineasDe(contenido), concurso, avance);
}

} // namespace relojes
