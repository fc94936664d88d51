#include "clocks/deroru/ListadoDeroru.h"

#include "clocks/common/DiaCarrera.h"
#include "platform/text/Cp1252.h"

#include <QDate>
#include <algorithm>
#include <optional>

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

// The row's time and race day; a ring whose day and month make no date goes
// to `sinFecha`.
void horaYDia(const RegistroPaloma& r, const QDate& concurso, FilaDeroru& f,
              QStringList& sinFecha) {
    // A time of fillers or of zeros: the pigeon was not clocked.
    if (!soloCifras(r.hora, 6) || r.hora == u"000000"_s) {
        f.dia = u" "_s;
        return;
    }
    f.hora = r.hora.left(2) + u":"_s + r.hora.mid(2, 2) + u":"_s + r.hora.mid(4, 2);
    const QDate llegada = fechaLlegada(concurso, r.fecha);
    if (llegada.isValid() && concurso.isValid()) {
        f.dia = QString::number(diaCarrera(concurso, llegada));
    } else {
        f.dia = u" "_s;
        sinFecha << f.anilla;
    }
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
        horaYDia(r, concurso, f, l.sinFecha);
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

QString anillaArchivo(const QString& registro) {
    const QString campo = pos(registro, 2, 11);
    const qsizetype blanco = campo.lastIndexOf(u' ');
    const QString numero = blanco < 0 ? campo : campo.mid(blanco + 1);
    // The number is read from its first seven characters: leading zeros go,
    // and so does anything from the first character that is not a digit.
    qlonglong valor = 0;
    for (const QChar c : numero.left(7)) {
        if (!c.isDigit()) {
            break;
        }
        valor = valor * 10 + c.digitValue();
    }
    return pos(registro, 2, 2) + u"-"_s + QString::number(valor);
}

ListadoDeroru listarArchivo(const relojes::Lineas& lineas, const PeticionArchivo& p,
                            const std::function<bool(const QString&)>& enCenso,
                            const std::function<void(int)>& avance) {
    ListadoDeroru l;
    qsizetype i = 0;
    // A first line marked at position 40 is a title: the records start at the
    // next line long enough to be one.
    if (!lineas.isEmpty() && pos(lineas.first(), 40, 1) == u"*"_s) {
        i = 1;
        while (i < lineas.size() && lineas[i].size() < 40) {
            ++i;
        }
    }
    const QDate concurso = fechaConcurso(p.fechaConcurso);
    QString numero;
    QString fecha;
    for (; i < lineas.size(); ++i) {
        const QString& t = lineas[i];
        if (t.isEmpty()) {
            break;
        }
        const QString club = t.left(3);
        if (club == p.club) {
            const QString n = pos(t, 55, 2);
            const QString f = pos(t, 58, 5);
            if (pos(t, 25, 1) != u"*"_s && !n.trimmed().isEmpty() && !f.trimmed().isEmpty()) {
                numero = n;
                fecha = f;
            }
            continue;
        }
        // An empty box names no race.
        if (fecha != p.suelta || numero.isEmpty() ||
            (numero != p.carrera1 && numero != p.carrera2)) {
            continue;
        }
        const RegistroPaloma r = registroPaloma(t);
        FilaDeroru f;
        f.orden = QString::number(l.filas.size() + 1);
        f.pais = r.marca == u"B"_s ? u"Esp"_s : QString();
        f.anilla = anillaArchivo(t);
        f.carrera = numero;
        f.rosor = r.chip;
        horaYDia(r, concurso, f, l.sinFecha);
        if (!enCenso(f.anilla)) {
            f.observ = u"No Censado"_s;
        }
        l.filas << f;
        if (avance) {
            avance(std::min(static_cast<int>(l.filas.size()), kMaximoProgresoArchivo));
        }
    }
    return l;
}

std::optional<QString> nombreArchivoEscrito(const QString& primerRegistro) {
    const QString club = pos(primerRegistro, 1, 3).trimmed();
    const QString licencia = pos(primerRegistro, 5, 6).trimmed();
    const QString nombre = club + licencia;
    // The name comes from the clock's bytes: only letters, digits and blanks
    // may make a file name in the program's folder.
    const bool limpio = std::all_of(nombre.cbegin(), nombre.cend(), [](QChar c) {
        return (c.isLetterOrNumber() && c.unicode() < 128) || c == u' ';
    });
    if (nombre.trimmed().isEmpty() || !limpio) {
        return std::nullopt;
    }
    return nombre + u".Txt"_s;
}

QString nombreArchivoBuscado(const QString& text5, const QString& licencia) {
    return text5.trimmed() + licencia.trimmed() + u".txt"_s;
}

QString licenciaArchivo(const QString& marcaReloj, const QString& licenciaReloj,
                        const QString& licenciaSocio) {
    const QString marca = marcaReloj.trimmed();
    return (marca.isEmpty() || marca == u"V"_s ? licenciaReloj : licenciaSocio).trimmed();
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
