#include "clocks/common/DiaCarrera.h"

namespace relojes {

namespace {

// The number in characters [desde, desde + n) of `t`, only digits; -1 otherwise.
int cifras(const QString& t, qsizetype desde, qsizetype n) {
    const QString parte = t.mid(desde, n);
    if (parte.size() != n) {
        return -1;
    }
    int v = 0;
    for (const QChar c : parte) {
        if (c < u'0' || c > u'9') {
            return -1;
        }
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// The date, carrying a day past the month's end into the next month.
QDate conAcarreo(int ano, int mes, int dia) {
    if (mes > 12) {
        ano += (mes - 1) / 12;
        mes = (mes - 1) % 12 + 1;
    }
    const QDate primero(ano, mes, 1);
    return dia >= 1 ? primero.addDays(dia - 1) : QDate();
}

} // namespace

QDate fechaConcurso(const QString& texto) {
    const QString t = texto.trimmed();
    const int dia = cifras(t, 0, 2);
    const int mes = cifras(t, 3, 2);
    int ano = cifras(t, 6, 4);
    if (ano < 0 || t.size() != 10) {
        ano = t.size() == 8 ? cifras(t, 6, 2) : -1;
        if (ano >= 0) {
            ano += 2000;
        }
    }
    if (dia < 0 || mes < 0 || ano < 0) {
        return {};
    }
    return QDate(ano, mes, dia);
}

int diaCarrera(const QDate& concurso, const QDate& llegada) {
    if (!concurso.isValid() || !llegada.isValid()) {
        return 0;
    }
    return static_cast<int>(concurso.daysTo(llegada)) + 1;
}

QDate fechaDeDia(const QDate& concurso, int dia) {
    if (!concurso.isValid() || dia < 1 || dia > 31) {
        return {};
    }
    const int mes = dia >= concurso.day() ? concurso.month() : concurso.month() + 1;
    return conAcarreo(concurso.year(), mes, dia);
}

QDate fechaDeDiaMes(const QDate& concurso, int dia, int mes) {
    if (!concurso.isValid() || mes < 1 || mes > 12 || dia < 1 || dia > 31) {
        return {};
    }
    // A month before the race's is of the next year: a December race's
    // arrivals in January.
    return conAcarreo(concurso.year() + (mes < concurso.month() ? 1 : 0), mes, dia);
}

bool mismaFecha(const QString& a, const QString& b) {
    const QDate fa = fechaConcurso(a);
    return fa.isValid() && fa == fechaConcurso(b);
}

} // namespace relojes
