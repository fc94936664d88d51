/*
 * Takes the listed rows, and the count and basketing date held in label texts, and hands them to
 * the common clock store with the Mega profile. The label readers cut at fixed positions, so they
 * depend on the exact wording written by the ArchivoMega readers.
 */
#include "clocks/mega/GrabarMega.h"

#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace relojes {

QList<LlegadaReloj> llegadasMega(const QList<FilaMega>& filas) {
    QList<LlegadaReloj> l;
    l.reserve(filas.size());
    for (const FilaMega& f : filas) {
        l << LlegadaReloj{f.pais, f.anilla, f.hora, f.dia, QString(), f.chip};
    }
    return l;
}

QString etiquetaCesto(const QString& label60, const QString& label66) {
    return label60.startsWith(u"Palomas Encestadas:"_s) ? label60 : label66;
}

int cestoMega(const QString& etiqueta) {
    QString cifras;
    // "Palomas Encestadas: " is 20 characters long; the Label66 wording has one blank more, which
    // the trim removes.
    for (const QChar c : etiqueta.mid(20).trimmed()) {
        if (c == u' ') {
            continue;
        }
        // Nine digits at most, so the value fits an int.
        if (c < u'0' || c > u'9' || cifras.size() == 9) {
            break;
        }
        cifras += c;
    }
    return static_cast<int>(vb::Val(cifras));
}

QString encesteMega(const QString& label59) {
    // "Enceste : " takes the first 10 characters.
    return label59.mid(10);
}

ResultadoGrabacion grabarListaMega(db::Database& pal, const QList<FilaMega>& filas,
                                   const ContextoGrabacion& c, int cesto,
                                   const QString& encesteLectura) {
    return GrabarLlegadasReloj(pal, llegadasMega(filas), c, perfilMega(cesto, encesteLectura));
}

} // namespace relojes
