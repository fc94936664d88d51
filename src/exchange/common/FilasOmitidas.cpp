/*
 * Tallies the pigeon rows an import stored, found already there or left out, and turns the tallies
 * into Spanish text. The counting calls come row by row; resumen, nombradas and aviso then read
 * the counters and the two short lists of names. The counters run on after the lists are full, and
 * the difference between the two gives the "Y otras" lines.
 */
#include "exchange/common/FilasOmitidas.h"

#include "platform/text/AvisosLineas.h"
#include "platform/vb/Format.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace intercambio {

namespace {

// The pattern keeps one digit at least, so a count of zero still reads "0" in the heading of
// resumen.
QString cifra(qint64 n) {
    return vb::Format(double(n), u"#,##0"_s);
}

constexpr qsizetype kGuardadas = text::AvisosLineas::kNombrados;

// The order of the reason lines in resumen. A new reason needs its place here, its words in
// textoOmision and a larger porMotivo_, which is indexed by the value of the enum.
constexpr std::array kMotivos{Omision::SinSocio, Omision::SinEnceste, Omision::FueraDeCenso,
                              Omision::OtraEdad, Omision::SinChip};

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
    ++omitidas_;
    ++porMotivo_[static_cast<size_t>(motivo)];
    if (filas_.size() < kGuardadas)
        filas_.append({licencia.trimmed(), anilla.trimmed(), motivo});
}

void FilasOmitidas::sinDistancia(const QString& licencia, const QString& anilla) {
    ++sinDistancia_;
    if (sinDistanciaNombradas_.size() < kGuardadas)
        sinDistanciaNombradas_.append({licencia.trimmed(), anilla.trimmed()});
}

QStringList FilasOmitidas::resumen() const {
    QString cabeza = u"Filas de palomas grabadas: "_s + cifra(grabadas_) + u"; sin grabar: "_s +
                     cifra(omitidas());
    if (yaGrabadas_ > 0)
        cabeza += u"; ya grabadas antes: "_s + cifra(yaGrabadas_);
    QStringList r{cabeza};
    for (const Omision m : kMotivos) {
        if (const qint64 n = porMotivo_[static_cast<size_t>(m)]; n > 0)
            r << u"Sin grabar porque "_s + textoOmision(m) + u": "_s + cifra(n);
    }
    if (sinDistancia_ > 0)
        r << u"Grabadas sin distancia: "_s + cifra(sinDistancia());
    return r;
}

QStringList FilasOmitidas::nombradas(qsizetype maximo) const {
    QStringList r;
    const qsizetype tope = maximo < 0 ? kGuardadas : maximo;
    for (const Fila& f : filas_) {
        if (r.size() == tope)
            break;
        r << u"Licencia %1, anilla %2: %3"_s.arg(f.licencia, f.anilla, textoOmision(f.motivo));
    }
    // At this point r holds one line per named row, so the difference is what stays unnamed: 645
    // left out and 40 named give 605.
    if (omitidas() > r.size())
        r << u"Y otras "_s + cifra(omitidas() - r.size()) + u" filas sin grabar"_s;
    // The rows stored without their distance take what `maximo` leaves.
    const qsizetype quedan =
        std::min(sinDistanciaNombradas_.size(),
                 maximo < 0 ? kGuardadas : std::max<qsizetype>(0, maximo - r.size()));
    // With 40 asked for and 10 rows left out, r has 10 lines and up to 30 of these follow. A "Y
    // otras" line can take r past maximo, hence the floor of zero above.
    for (qsizetype i = 0; i < quedan; ++i) {
        r << u"Licencia %1, anilla %2: grabada sin distancia, la fila no la trae y su palomar "
             u"no tiene ordenada o abscisa"_s.arg(sinDistanciaNombradas_[i].first,
                                                  sinDistanciaNombradas_[i].second);
    }
    if (sinDistancia() > quedan)
        r << u"Y otras "_s + cifra(sinDistancia() - quedan) + u" filas sin distancia"_s;
    return r;
}

QString FilasOmitidas::aviso() const {
    // Rows stored without their distance call for the notice too, even when none was left out.
    if (omitidas() == 0 && sinDistancia() == 0)
        return {};
    // A notice the screen can hold: the first rows named, the rest counted.
    return (resumen() + QStringList{QString()} + nombradas(40)).join(u'\n');
}

} // namespace intercambio
