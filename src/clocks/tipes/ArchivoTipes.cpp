#include "clocks/tipes/ArchivoTipes.h"

#include "clocks/common/ArchivoNoValido.h"
#include "clocks/common/DiaCarrera.h"
#include "clocks/window/LecturaReloj.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

QString sinBlancosDelante(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') {
        ++i;
    }
    return s.mid(i);
}

// Columns `desde` (1-based) to `desde + n - 1` of a line; short lines give
// what they have.
QString columnas(const QString& linea, qsizetype desde, qsizetype n) {
    return linea.mid(desde - 1, n);
}

} // namespace

QString nombreArchivoTipes(const QString& region, const QString& ta, const QString& club,
                           const QString& licencia) {
    return u"0"_s + region + ta + club + u"."_s + licencia.trimmed();
}

QStringList FilaTipes::columnas(int orden) const {
    return {QString::number(orden), anilla, comprob, dia, s1, s2, sx, observaciones, rosor};
}

QString LecturaTipes::aviso() const {
    if (ilegibles.isEmpty()) {
        return {};
    }
    return u"Palomas llegadas con el día o la hora ilegibles, no listadas: "_s +
           ilegibles.join(u", "_s);
}

QString horaTipes(const QString& hhmmss) {
    const QString t = sinBlancosDelante(hhmmss);
    if (t.size() != 6 || !soloCifras(t)) {
        return {};
    }
    return t.left(2) + u':' + t.mid(2, 2) + u':' + t.mid(4, 2);
}

int diaTipes(const QDate& fecha, const QString& diaDelMes) {
    const QString t = diaDelMes.trimmed();
    if (!soloCifras(t) || t.size() > 2) {
        return 0;
    }
    return diaCarrera(fecha, fechaDeDia(fecha, t.toInt()));
}

QStringList carrerasTipes(const FiltroTipes& f) {
    const QString c = f.clase.left(1);
    QStringList cajas;
    if (c == u"P"_s || c == u"S"_s) {
        if (f.text9 == u"1"_s) {
            cajas = {f.text12};
        } else if (f.text9 == u"2"_s) {
            cajas = {f.text12, f.text13};
        } else if (f.text9 == u"3"_s) {
            cajas = {f.text12, f.text13, f.text21};
        }
    } else if (c == u"A"_s || c == u"R"_s) {
        cajas = {f.text12, f.text13};
    } else if (c == u"F"_s) {
        cajas = {f.text12, f.text13, f.text21};
    } else if (c == u"N"_s) {
        cajas = {f.text12};
    }
    QStringList codigos;
    for (const QString& caja : cajas) {
        codigos << u"00"_s + caja;
    }
    return codigos;
}

namespace {

// The lines held (QStringList) or walked through the file's index.
template <class Lineas> LecturaTipes leerTipes(const Lineas& lineas, const FiltroTipes& f) {
    LecturaTipes r;
    const QStringList carreras = carrerasTipes(f);
    const QString c = f.clase.left(1);
    const bool social = (c == u"P"_s || c == u"S"_s) && f.desigSociales;
    const qsizetype colDesig = f.marca.isEmpty() || f.marca.startsWith(u'V') ? 37 : 42;
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString l = lineas[i];
        const QString estado = columnas(l, 47, 1).trimmed();
        if (!l.startsWith(u' ') || (estado != u"*"_s && estado != u"!"_s)) {
            continue;
        }
        const QString carrera = sinBlancosDelante(columnas(l, 33, 4));
        if (!carreras.contains(carrera)) {
            continue;
        }
        FilaTipes fila;
        fila.anilla = columnas(l, 1, 15).trimmed();
        fila.sx = columnas(l, 16, 1) == u"H"_s ? u"H"_s : u"M"_s;
        fila.rosor = columnas(l, 17, 8).trimmed();
        fila.observaciones = carrera;
        if (estado == u"!"_s) {
            fila.comprob = horaTipes(columnas(l, 25, 6));
            const int dia = diaTipes(f.fecha, columnas(l, 31, 2));
            if (fila.comprob.isEmpty() || dia < 1) {
                r.ilegibles << fila.anilla;
                continue;
            }
            fila.dia = QString::number(dia);
        } else {
            fila.comprob = u" "_s;
            fila.dia = u" "_s;
        }
        const bool marcada = sinBlancosDelante(columnas(l, colDesig, 1)) == u"1"_s;
        fila.s1 = social && marcada ? f.confdes1 : QString();
        r.filas << fila;
    }
    return r;
}

} // namespace

LecturaTipes leerLineasTipes(const QStringList& lineas, const FiltroTipes& f) {
    return leerTipes(lineas, f);
}

ArchivoTipes leerArchivoTipes(const fs::Files& files, const ParametrosArchivoTipes& p) {
    ArchivoTipes r;
    r.carpeta = rutaTipesComprobada(p.unidadC, p.rutat);
    r.ruta = r.carpeta + nombreArchivoTipes(p.region, p.ta, p.club, p.licencia);
    const QString local = files.resolve(r.ruta);
    if (local.isEmpty() || !files.fileExists(r.ruta)) {
        r.fin = ArchivoTipes::Fin::NoPasado;
        r.mensaje = kRelojNoPasado;
        return r;
    }
    try {
        // Walked through its index, never held whole.
        const std::shared_ptr<const text::TextIndex> lineas = relojes::indiceDeTexto(local);
        if (lineas->isEmpty()) {
            r.fin = ArchivoTipes::Fin::NoPasado;
            r.mensaje = kRelojNoPasado;
            return r;
        }
        r.lectura = leerTipes(*lineas, p.filtro);
    } catch (const text::FileError& e) {
        r.fin = ArchivoTipes::Fin::NoSeLee;
        r.mensaje = u"No se puede leer el archivo '%1': %2"_s.arg(r.ruta, e.problem());
        r.lectura = {};
    }
    return r;
}

} // namespace relojes
