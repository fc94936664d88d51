#include "exchange/common/FilasOmitidas.h"

#include "platform/vb/Format.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace intercambio {

namespace {

QString cifra(qint64 n) {
    return vb::Format(double(n), u"#,##0"_s);
}

} // namespace

QString textoOmision(Omision motivo) {
    switch (motivo) {
    case Omision::SinSocio:
        return u"su socio no est\u00e1 en la temporada"_s;
    case Omision::SinEnceste:
        return u"la paloma no est\u00e1 encestada en el concurso"_s;
    case Omision::FueraDeCenso:
        return u"la anilla no est\u00e1 en el censo"_s;
    case Omision::OtraEdad:
        return u"la anilla no es de la edad del concurso"_s;
    case Omision::SinChip:
        return u"la fila no trae chip y el enceste solo graba las palomas con chip"_s;
    }
    return {};
}

void FilasOmitidas::omitida(const QString& licencia, const QString& anilla, Omision motivo) {
    filas_.append({licencia.trimmed(), anilla.trimmed(), motivo});
}

void FilasOmitidas::sinDistancia(const QString& licencia, const QString& anilla) {
    sinDistancia_.append({licencia.trimmed(), anilla.trimmed()});
}

QStringList FilasOmitidas::resumen() const {
    QString cabeza = u"Filas de palomas grabadas: "_s + cifra(grabadas_) + u"; sin grabar: "_s +
                     cifra(omitidas());
    if (yaGrabadas_ > 0)
        cabeza += u"; ya grabadas antes: "_s + cifra(yaGrabadas_);
    QStringList r{cabeza};
    constexpr std::array motivos{Omision::SinSocio, Omision::SinEnceste, Omision::FueraDeCenso,
                                 Omision::OtraEdad, Omision::SinChip};
    for (const Omision m : motivos) {
        qint64 n = 0;
        for (const Fila& f : filas_)
            n += f.motivo == m;
        if (n > 0)
            r << u"Sin grabar porque "_s + textoOmision(m) + u": "_s + cifra(n);
    }
    if (!sinDistancia_.isEmpty())
        r << u"Grabadas sin distancia: "_s + cifra(sinDistancia());
    return r;
}

QStringList FilasOmitidas::nombradas(qsizetype maximo) const {
    QStringList r;
    for (const Fila& f : filas_) {
        if (maximo >= 0 && r.size() == maximo) {
            r << u"Y otras "_s + cifra(omitidas() - maximo) + u" filas sin grabar"_s;
            break;
        }
        r << u"Licencia %1, anilla %2: %3"_s.arg(f.licencia, f.anilla, textoOmision(f.motivo));
    }
    // The rows stored without their distance take what `maximo` leaves.
    const qsizetype quedan =
        maximo < 0 ? sinDistancia() : std::max<qsizetype>(0, maximo - r.size());
    for (qsizetype i = 0; i < sinDistancia(); ++i) {
        if (i == quedan) {
            r << u"Y otras "_s + cifra(sinDistancia() - quedan) + u" filas sin distancia"_s;
            break;
        }
        r << u"Licencia %1, anilla %2: grabada sin distancia, la fila no la trae y su palomar "
             u"no tiene ordenada o abscisa"_s.arg(sinDistancia_[i].first, sinDistancia_[i].second);
    }
    return r;
}

QString FilasOmitidas::aviso() const {
    if (omitidas() == 0 && sinDistancia() == 0)
        return {};
    // A notice the screen can hold: the first rows named, the rest counted.
    return (resumen() + QStringList{QString()} + nombradas(40)).join(u'\n');
}

} // namespace intercambio
