#include "clocks/benzing/ArchivoBenzing.h"

#include "clocks/common/DiaCarrera.h"
#include "platform/text/TextFile.h"
#include "races/entry/LineaEntrada.h"

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Columns counted from 1, as the file's layout gives them.
QString columnas(const QString& linea, int desde, int hasta) {
    return linea.mid(desde - 1, hasta - desde + 1);
}

} // namespace

QString rutaArchivoBenzing(const QString& rutaPrograma, const QString& fechaConcurso,
                           const QString& club, const QString& licenciaReloj) {
    const QDate fecha = relojes::fechaConcurso(fechaConcurso);
    const QString carpeta = fecha.isValid() ? fecha.toString(u"ddMMyyyy"_s) : QString();
    return rutaPrograma + u"\\Bencing\\"_s + carpeta + u"\\0"_s + club.trimmed() +
           licenciaReloj.trimmed() + u".txt"_s;
}

LecturaArchivoBenzing leerLineasBenzing(const QStringList& lineas, db::Database& pal,
                                        const QStringList& carreras, const QString& fechaConcurso,
                                        const std::function<void(int)>& avance) {
    LecturaArchivoBenzing l;
    if (lineas.isEmpty()) {
        return l;
    }
    const QString& cabecera = lineas.first();
    l.licencia = columnas(cabecera, 1, 10);
    l.nombre = columnas(cabecera, 11, 40).trimmed();

    QStringList elegidas;
    for (const QString& c : carreras) {
        if (!c.isEmpty()) {
            elegidas << c;
        }
    }
    const QDate concurso = relojes::fechaConcurso(fechaConcurso);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& linea = lineas[i];
        if (linea.isEmpty()) {
            break;
        }
        const QString carrera = columnas(linea, 50, 51);
        if (!elegidas.contains(carrera)) {
            continue;
        }
        FilaBenzing f;
        f.orden = QString::number(l.filas.size() + 1);
        f.pais = columnas(linea, 5, 7);
        f.anilla = columnas(linea, 8, 17).trimmed();
        f.comprobacion = columnas(linea, 30, 37).trimmed();
        if (f.comprobacion.isEmpty()) {
            f.dia = u" "_s;
        } else {
            // An arrival whose date is no date gets day 0, as the clock's own
            // records without a date.
            const QDate llegada = relojes::fechaConcurso(columnas(linea, 40, 49));
            f.dia = llegada.isValid() ? QString::number(diaCarrera(concurso, llegada)) : u"0"_s;
        }
        f.carrera = carrera;
        f.observ = entrada::anillaEnCenso(pal, f.anilla) ? u"  "_s : u"NC"_s;
        f.rosor = columnas(linea, 18, 29).trimmed();
        l.filas << f;
        if (avance) {
            avance(progresoBenzing(static_cast<int>(l.filas.size())));
        }
    }
    return l;
}

LecturaArchivoBenzing leerArchivoBenzing(const QString& rutaLocal, db::Database& pal,
                                         const QStringList& carreras, const QString& fechaConcurso,
                                         const std::function<void(int)>& avance) {
    return leerLineasBenzing(text::readLines(rutaLocal), pal, carreras, fechaConcurso, avance);
}

} // namespace relojes
