/*
 * Answers questions about regions from fixed names and three-letter codes, without keeping any
 * state between calls. codigoRegion builds on codigoComunidad and narrows its result to the few
 * codes that have rules.
 */
#include "core/ReglasConfiguracion.h"

using namespace Qt::StringLiterals;

namespace core {

const QStringList& regiones() {
    static const QStringList lista{u"Kordia"_s,  u"Vesperia"_s, u"Brezalia"_s, u"Dalmira Alta"_s,
                                   u"Nolmara"_s, u"Brevanda"_s, u"Ustrava"_s,  u"Otras"_s};
    return lista;
}

const QStringList& tiposCampeonato() {
    static const QStringList lista{u"Peninsular"_s, u"Insular"_s};
    return lista;
}

QString codigoComunidad(const QString& comunidad) {
    if (comunidad.trimmed() == u"Otras") {
        return u"Zir"_s;
    }
    // "Kordia" gives "Kor"; "Brevanda" gives "Bre", a code without rules that codigoRegion turns
    // into "Zir". A name under three letters comes back whole.
    return comunidad.left(3);
}

QString codigoRegion(const QString& comunidad) {
    static const QStringList conReglas{u"Kor"_s, u"Dal"_s, u"Ust"_s, u"Ves"_s};
    const QString codigo = codigoComunidad(comunidad);
    return conReglas.contains(codigo) ? codigo : u"Zir"_s;
}

QString tipoCampeonatoDeRegion(const QString& comunidad, const QString& tipoElegido) {
    const QString region = comunidad.trimmed();
    if (region.isEmpty()) {
        return {};
    }
    if (region == u"Brevanda") {
        return u"Insular"_s;
    }
    if (region == u"Kordia" || region == u"Dalmira Alta") {
        return u"Peninsular"_s;
    }
    return tipoElegido.trimmed();
}

bool nacionalEditable(Instalacion tipoInstalacion, const QString& codRegion) {
    if (tipoInstalacion != Instalacion::Club) {
        return true;
    }
    // So a club whose code is "Dal", "Ust" or "Ves" may edit.
    return codRegion != u"Zir" && codRegion != u"Kor";
}

} // namespace core
