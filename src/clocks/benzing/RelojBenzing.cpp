/*
 * Requests evaluation records from the clock library one by one and cuts each into a list row by
 * fixed character positions. leerEvaluacion drives the loop, fila builds a row, and
 * anillaEvaluacion and paisEvaluacion supply its ring and country. The record is decoded from
 * Windows-1252 first, one character per byte, so the positions hold for names with accents too.
 * The licence, label and progress helpers keep no state and can be called on their own.
 */
#include "clocks/benzing/RelojBenzing.h"

#include "clocks/common/DiaCarrera.h"
#include "platform/text/Cp1252.h"
#include "platform/vendor/Benzing.h"
#include "races/entry/LineaEntrada.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// A filler of the stamp's digits: no date or time.
bool relleno(QChar c) {
    return c == u'-' || c == QChar(0xFF);
}

// Separators count as filler, so "--/--/--" passes, and so does the "//" that a record too short
// for the stamp leaves. A single real digit makes it fail.
bool todoRelleno(const QString& t) {
    return std::all_of(t.cbegin(), t.cend(),
                       [](QChar c) { return c == u'/' || c == u':' || relleno(c); });
}

// The row of one evaluation record. `bucle`: a record of the request loop
// (country by the three known marks, census mark by race kind); otherwise
// the single row of a reading ended at once.
FilaBenzing fila(const QString& r, bool bucle, bool censo, db::Database& pal,
                 const QDate& concurso) {
    FilaBenzing f;
    const QString marca = r.mid(0, 1);
    const QString sx = r.mid(14, 1);
    const QString carrera = r.mid(15, 2);
    const QString sello = r.mid(17, 13);
    const QString rosor = r.mid(82, 8);

    f.anilla = anillaEvaluacion(r);
    f.pais = paisEvaluacion(marca, bucle);

    // The stamp runs year, month, day, hour, minute, second, two digits each: "210605143015" gives
    // "05/06/21" and "14:30:15".
    const QString fecha = sello.mid(4, 2) + u"/"_s + sello.mid(2, 2) + u"/"_s + sello.mid(0, 2);
    const QString hora = sello.mid(6, 2) + u":"_s + sello.mid(8, 2) + u":"_s + sello.mid(10, 2);
    const QDate llegada = todoRelleno(fecha) ? QDate() : fechaConcurso(fecha);
    f.dia = llegada.isValid() ? QString::number(diaCarrera(concurso, llegada)) : u"0"_s;
    f.comprobacion = todoRelleno(hora) ? QString() : hora;
    f.carrera = carrera;
    f.sx = sx;
    if (bucle && censo) {
        f.observ = entrada::anillaEnCenso(pal, f.anilla) ? u"  "_s : u"NC"_s;
    }
    f.rosor = rosor;
    return f;
}

} // namespace

QString anillaEvaluacion(const QString& registro) {
    // The number is what follows the last ":" of its field.
    const QString campo4 = registro.mid(7, 7);
    // Without a ":" lastIndexOf gives -1, and adding 1 starts at 0, which takes the whole field.
    // Year "05" and field "12:3456" give "05-3456".
    return registro.mid(1, 2) + u"-"_s + campo4.mid(campo4.lastIndexOf(u':') + 1);
}

QString paisEvaluacion(const QString& marca, bool bucle) {
    if (marca == u"<"_s) {
        return u"Esp"_s;
    }
    if (!bucle) {
        return marca;
    }
    return marca == u"2"_s ? u"BEL"_s : marca == u";"_s ? u"POR"_s : QString();
}

int progresoBenzing(int n) {
    return std::clamp(n, 0, kMaximoProgresoBenzing);
}

int progresoBenzing(int n, qsizetype linea, qsizetype lineas) {
    if (lineas <= kMaximoProgresoBenzing) {
        return progresoBenzing(n);
    }
    return progresoBenzing(static_cast<int>(linea * kMaximoProgresoBenzing / lineas));
}

// "12 34A5" gives 1234: the blank is skipped and the letter ends the number. The limit is tested
// before multiplying, so the value never passes 15 digits and cannot overflow qint64.
qint64 valorLicencia(const QString& texto) {
    qint64 v = 0;
    for (const QChar c : texto) {
        if (c == u' ') {
            continue;
        }
        if (c < u'0' || c > u'9' || v > 99'999'999'999'999LL) {
            break;
        }
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

QString etiquetaTitular(const QString& licencia, const QString& nombre) {
    return QString::number(valorLicencia(licencia)) + u"  "_s + nombre;
}

QString textoLeidas(int leidas) {
    return QString::number(leidas) + u" Palomas Leidas "_s;
}

bool titularEsSocio(const QString& licenciaTitular, const QString& licenciaSocio,
                    const QString& licenciaRelojSocio) {
    const qint64 titular = valorLicencia(licenciaTitular);
    return titular == valorLicencia(licenciaSocio) || titular == valorLicencia(licenciaRelojSocio);
}

TitularBenzing titularSistema(const QByteArray& registroSistema) {
    const QString r = text::decodeCp1252(registroSistema);
    return {r.mid(78, 6), r.mid(6, 25)};
}

LecturaBenzing leerEvaluacion(vendor::BenzingLibrary& biblioteca, db::Database& pal,
                              const PeticionBenzing& p, const std::function<void(int)>& avance) {
    LecturaBenzing l;
    const QDate concurso = fechaConcurso(p.fechaConcurso);
    const QString inicial = p.clase.left(1);
    const bool censo = inicial == u"N"_s || inicial == u"F"_s || inicial == u"S"_s;
    // Empty boxes are dropped because a record too short to hold a race number yields an empty
    // text, which would match an empty entry.
    QStringList carreras;
    for (const QString& c : p.carreras) {
        if (!c.isEmpty()) {
            carreras << c;
        }
    }

    l.indice = 1;
    // The first answer is kept apart, since r is overwritten in the loop and the single-row case
    // below still needs that record.
    const vendor::RespuestaBenzing primera = biblioteca.get_evaluation_task(p.puerto);
    vendor::RespuestaBenzing r = primera;
    while (r.estado == 0) {
        const QString registro = text::decodeCp1252(r.registro);
        if (carreras.contains(registro.mid(15, 2))) {
            FilaBenzing f = fila(registro, true, censo, pal, concurso);
            f.orden = QString::number(l.filas.size() + 1);
            l.filas << f;
        }
        // Counts records of other races too, so indice can be higher than the number of rows, and
        // the bar moves even when nothing is listed.
        ++l.indice;
        r = biblioteca.get_evaluation_data(p.puerto);
        if (avance) {
            avance(progresoBenzing(l.indice));
        }
    }
    l.estado = r.estado;
    l.leidas = static_cast<int>(l.filas.size());
    // indice is still 1 only if the loop never ran. The row is added after leidas was set, so
    // leidas stays 0.
    if (l.indice == 1) {
        FilaBenzing f = fila(text::decodeCp1252(primera.registro), false, false, pal, concurso);
        f.orden = u"1"_s;
        l.filas << f;
    }
    return l;
}

} // namespace relojes
