#include "clocks/benzing/CsvLive.h"

#include "clocks/common/DiaCarrera.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "races/flight/TiempoVuelo.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

bool blanco(QChar c) {
    return c == u' ' || c == u'\t';
}

// The values of one line.
void valoresLinea(const QString& linea, QStringList& valores) {
    const qsizetype n = linea.size();
    qsizetype i = 0;
    while (true) {
        while (i < n && blanco(linea[i])) {
            ++i;
        }
        QString valor;
        if (i < n && linea[i] == u'"') {
            const qsizetype cierre = linea.indexOf(u'"', i + 1);
            const qsizetype fin = cierre < 0 ? n : cierre;
            valor = linea.mid(i + 1, fin - i - 1);
            i = fin;
            while (i < n && linea[i] != u',') {
                ++i;
            }
        } else {
            const qsizetype coma = linea.indexOf(u',', i);
            const qsizetype fin = coma < 0 ? n : coma;
            valor = linea.mid(i, fin - i);
            i = fin;
        }
        valores << valor;
        if (i >= n) {
            return;
        }
        ++i; // the comma
    }
}

} // namespace

QStringList valoresCsv(const QString& texto) {
    QStringList valores;
    for (const QString& linea : text::splitLines(texto)) {
        if (!linea.trimmed().isEmpty()) {
            valoresLinea(linea, valores);
        }
    }
    return valores;
}

RegistrosCsv registrosCsv(const QStringList& valores, int cabecera, int porRegistro) {
    RegistrosCsv r;
    r.cabecera = valores.size() >= cabecera;
    if (!r.cabecera) {
        return r;
    }
    qsizetype i = cabecera;
    for (; i + porRegistro <= valores.size(); i += porRegistro) {
        r.registros << valores.mid(i, porRegistro);
    }
    r.incompleto = i < valores.size();
    return r;
}

LecturaLive leerCsvLive(const QByteArray& contenido, const QDate& concurso,
                        const std::function<void(int)>& avance) {
    LecturaLive l;
    const RegistrosCsv r = registrosCsv(valoresCsv(text::decodeCp1252(contenido)));
    if (!r.cabecera || r.registros.isEmpty()) {
        l.error = u"El archivo es más corto que su cabecera y una paloma"_s;
        return l;
    }
    l.incompleto = r.incompleto;
    int contador = 1;
    for (const QStringList& v : r.registros) {
        l.titular = v[10].trimmed() + u" "_s + v[11].trimmed();
        const QString& orden = v[0];
        if (orden.isEmpty()) {
            // The export ends here; what follows is no part of it.
            l.incompleto = false;
            break;
        }
        if (orden == u"0"_s) {
            continue;
        }
        FilaBenzing f;
        f.orden = orden;
        f.pais = v[1];
        f.anilla = anillaLive(v[1], ConjuntoPaises::Primero, v[2], v[3], v[4]);
        const QString& llegada = v[9];
        f.comprobacion = llegada.mid(12, 10);
        if (llegada.startsWith(u"Not"_s) || flight::sinLlegada(f.comprobacion)) {
            f.comprobacion = u" "_s;
            f.dia = u" "_s;
        } else {
            const QDate fecha = fechaConcurso(llegada.mid(1, 10).replace(u'.', u'/'));
            if (!fecha.isValid()) {
                ++l.sinFecha;
                continue;
            }
            f.dia = QString::number(diaCarrera(concurso, fecha));
        }
        f.carrera = u"01"_s;
        f.sx = v[6] == u"H"_s ? u"H"_s : u"M"_s;
        f.observ = v[21].trimmed();
        f.rosor = v[5].trimmed();
        l.filas << f;
        if (avance) {
            avance(progresoBenzing(contador));
        }
        ++contador;
    }
    return l;
}

} // namespace relojes
