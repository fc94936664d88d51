#include "clocks/deroru/ListadoDeroru.h"

#include "clocks/common/DiaCarrera.h"
#include "platform/text/Cp1252.h"

#include <QDate>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace relojes::deroru {

namespace {

// Characters `desde`..`desde + n - 1` counted from 1; fewer or none past the end.
QString pos(const QString& t, qsizetype desde, qsizetype n) {
    return t.mid(desde - 1, n);
}

bool soloCifras(const QString& t, qsizetype n) {
    return t.size() == n && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c.isDigit(); });
}

// The arrival date of a record's day and month, in the race's year (the next
// one for a month before the race's); invalid when they make no date.
QDate fechaLlegada(const QDate& concurso, const QString& ddmm) {
    if (!soloCifras(ddmm, 4)) {
        return {};
    }
    const int dia = ddmm.left(2).toInt();
    const int mes = ddmm.mid(2, 2).toInt();
    const QDate f = fechaDeDiaMes(concurso, dia, mes);
    // A day past the month's end is no date here, not the next month's.
    return f.isValid() && f.day() == dia && f.month() == mes ? f : QDate();
}

} // namespace

RegistroPaloma registroPaloma(const QString& registro) {
    RegistroPaloma r;
    r.marca = pos(registro, 1, 1);
    r.ano = pos(registro, 2, 2);
    // A field padded on the right still gives its number.
    const QString campo = pos(registro, 2, 11);
    qsizetype fin = campo.size();
    while (fin > 0 && campo[fin - 1] == u' ') {
        --fin;
    }
    const QString anilla = campo.left(fin);
    r.numero = anilla.mid(anilla.lastIndexOf(u' ') + 1);
    r.chip = pos(registro, 14, 10);
    r.hora = pos(registro, 25, 6);
    r.fecha = pos(registro, 31, 4);
    return r;
}

QString anillaDeroru(const RegistroPaloma& r) {
    return r.ano + u"-"_s + r.numero;
}

ListadoDeroru listarRegistros(const QList<QByteArray>& registros, const PeticionListado& p,
                              const std::function<bool(const QString&)>& enCenso,
                              const std::function<void(int)>& avance) {
    ListadoDeroru l;
    if (registros.isEmpty()) {
        return l;
    }
    QStringList textos;
    textos.reserve(registros.size());
    for (const QByteArray& r : registros) {
        textos << text::decodeCp1252(r);
    }
    const QString club = textos.first().left(3);
    const QChar clase = p.clase.isEmpty() ? QChar() : p.clase.front();
    const bool marcaCenso = clase == u'F' || clase == u'N' || clase == u'S';
    const QDate concurso = fechaConcurso(p.fechaConcurso);
    QStringList carreras = p.carreras;

    QString numero;
    QString fecha;
    for (const QString& t : std::as_const(textos)) {
        if (t.left(3) == club) {
            if (pos(t, 25, 1) != u"*"_s) {
                fecha = pos(t, 58, 5);
                if (!pos(t, 55, 2).isEmpty() && !fecha.isEmpty()) {
                    numero = pos(t, 55, 2);
                }
            }
            continue;
        }
        if (fecha != p.suelta) {
            continue;
        }
        if (clase == u'N' && carreras.size() > 1) {
            carreras[1].clear();
            l.vaciarText4 = true;
        }
        // An empty box names no race.
        if (numero.isEmpty() || !carreras.contains(numero)) {
            continue;
        }
        const RegistroPaloma r = registroPaloma(t);
        FilaDeroru f;
        f.orden = QString::number(l.filas.size() + 1);
        f.pais = r.marca == u"B"_s ? p.pais : QString();
        f.anilla = anillaDeroru(r);
        f.carrera = numero;
        f.rosor = r.chip;
        // A time of fillers or of zeros: the pigeon was not clocked.
        if (!soloCifras(r.hora, 6) || r.hora == u"000000"_s) {
            f.dia = u" "_s;
        } else {
            f.hora = r.hora.left(2) + u":"_s + r.hora.mid(2, 2) + u":"_s + r.hora.mid(4, 2);
            const QDate llegada = fechaLlegada(concurso, r.fecha);
            if (llegada.isValid() && concurso.isValid()) {
                f.dia = QString::number(diaCarrera(concurso, llegada));
            } else {
                f.dia = u" "_s;
                l.sinFecha << f.anilla;
            }
        }
        if (marcaCenso && !enCenso(f.anilla)) {
            f.observ = u"No Censado"_s;
        }
        l.filas << f;
        if (avance) {
            avance(std::min(static_cast<int>(l.filas.size()), kMaximoProgreso));
        }
    }
    return l;
}

QString textoLeidas(int leidas) {
    return u"Palomas Leidas : "_s + QString::number(leidas);
}

QString avisoSinFecha(const QStringList& anillas) {
    if (anillas.isEmpty()) {
        return {};
    }
    return u"Palomas con un día y mes de llegada que no forman fecha, listadas sin día: %1\n%2"_s
        .arg(anillas.size())
        .arg(anillas.join(u", "_s));
}

} // namespace relojes::deroru
