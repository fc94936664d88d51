#include "clocks/topigeon/LibroTopigeon.h"

#include "platform/sheet/SheetError.h"
#include "platform/sheet/Workbook.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace topigeon {

namespace {

constexpr int A = 1, B = 2, C = 3, D = 4, F = 6, G = 7, H = 8;

QString texto(const sheet::Sheet& h, int fila, int columna) {
    return h.value(fila, columna).toText();
}

// Characters 1 to 10 of a clocked date and time ("16/05/2021 10:15:30") as
// "DD/MM/YYYY"; what is no date is kept for the store to refuse by name.
QString fecha(const QString& fechaHora) {
    const QString t = fechaHora.left(10).trimmed();
    for (const QString& forma :
         {u"dd/MM/yyyy"_s, u"d/M/yyyy"_s, u"dd-MM-yyyy"_s, u"dd.MM.yyyy"_s, u"yyyy-MM-dd"_s}) {
        const QDate f = QDate::fromString(t, forma);
        if (f.isValid()) {
            return f.toString(u"dd/MM/yyyy"_s);
        }
    }
    return t;
}

} // namespace

QString comprobarTipoLibro(const QString& titulo, bool enceste) {
    const qsizetype guion = titulo.indexOf(u'_');
    const QString prefijo = guion < 0 ? QString() : titulo.left(guion);
    if (enceste) {
        return prefijo == u"Basketing"_s && guion >= 0 ? QString()
                                                       : u"No es un arcivo de Enceste"_s;
    }
    return prefijo == u"Final"_s && guion >= 0 ? QString() : u"No es un archivo de Comprobacion"_s;
}

LecturaLibro leerLibroTopigeon(const QString& ruta, const QString& titulo, bool enceste,
                               const QString& licencia) {
    LecturaLibro r;
    const qsizetype punto = titulo.indexOf(u'.');
    const QString hoja = punto < 0 ? titulo : titulo.left(punto);
    try {
        const sheet::Workbook libro = sheet::Workbook::open(ruta);
        const sheet::Sheet& h = libro.sheet(hoja);
        if (enceste) {
            const QString carrera = texto(h, 4, B) + u' ';
            for (int fila = 6;; ++fila) {
                const QString socio = texto(h, fila, B);
                if (socio == licencia && !socio.isEmpty()) {
                    const std::optional<double> orden = h.value(fila, A).toNumber();
                    if (!orden || *orden != static_cast<long long>(*orden)) {
                        r.filas.clear();
                        r.error = u"La fila %1 de la hoja %2 de %3 no tiene un número de orden "
                                  u"en la columna A."_s.arg(fila)
                                      .arg(hoja, ruta);
                        return r;
                    }
                    FilaTopigeon f;
                    f.orden = QString::number(static_cast<long long>(*orden));
                    f.anilla = texto(h, fila, C);
                    f.chip = texto(h, fila, D);
                    f.carrera = carrera;
                    f.observ = texto(h, fila, F) + u' ';
                    r.filas << f;
                }
                if (socio.isEmpty() || h.value(fila + 1, C).isEmpty()) {
                    break;
                }
            }
        } else {
            // The eight characters after "Final_", into the extension when
            // the title is short.
            const QString carrera = titulo.mid(6, 8) + u' ';
            int n = 1;
            for (int fila = 8; !h.value(fila, B).isEmpty(); ++fila) {
                if (texto(h, fila, B) != licencia) {
                    continue;
                }
                const QString fechaHora = texto(h, fila, D);
                FilaTopigeon f;
                f.orden = QString::number(n++);
                f.anilla = texto(h, fila, C);
                f.chip = texto(h, fila, H) + u' ';
                f.hora = fechaHora.mid(11, 12);
                f.dia = fecha(fechaHora);
                f.carrera = carrera;
                f.observ = texto(h, fila, G) + u' ';
                r.filas << f;
            }
        }
    } catch (const sheet::SheetError& e) {
        r.filas.clear();
        r.error = e.message();
    }
    return r;
}

} // namespace topigeon
