#include "app/config/FilaLicencia.h"
#include "platform/db/FieldReader.h"

#include "app/config/FilaUnica.h"
#include "core/Temporada.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

using namespace Qt::StringLiterals;

namespace config {

namespace {

QString cantidad(const db::Recordset& rs, const QString& nombre) {
    const QVariant v = db::fieldOrEmpty(rs, nombre);
    if (!v.isValid() || v.isNull()) {
        return {};
    }
    if (vb::holdsNumber(v)) {
        return vb::CStr(v.toDouble());
    }
    return v.toString();
}

QVariant valorImporte(const QString& tecleado) {
    const QString t = importe(tecleado);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

DatosLicencia leerLicencia(const db::Recordset& rs) {
    DatosLicencia d;
    if (!hayFila(rs)) {
        return d;
    }
    d.lnaca = cantidad(rs, u"lnaca"_s);
    d.lnacj = cantidad(rs, u"lnacj"_s);
    d.lnaci = cantidad(rs, u"lnaci"_s);
    d.cuotan = cantidad(rs, u"cuotan"_s);
    d.lrega = cantidad(rs, u"lrega"_s);
    d.lregj = cantidad(rs, u"lregj"_s);
    d.lregi = cantidad(rs, u"lregi"_s);
    d.cuota = cantidad(rs, u"cuota"_s);
    d.seguro = cantidad(rs, u"seguro"_s);
    d.panilla = cantidad(rs, u"panilla"_s);
    return d;
}

QString importe(const QString& tecleado) {
    if (tecleado.trimmed().isEmpty()) {
        return {};
    }
    bool ok = false;
    const double valor = vb::parseSpanishNumber(tecleado, &ok);
    return ok ? vb::Format(valor, u"0.00"_s) : QString();
}

void guardarLicencia(db::Recordset& rs, const DatosLicencia& d) {
    editarFila(rs, [&] {
        // The text of two decimals is what the column receives, as typed in
        // the program's form, so a price reads back as it was entered.
        rs.setValue(u"lnaca"_s, valorImporte(d.lnaca));
        rs.setValue(u"lnacj"_s, valorImporte(d.lnacj));
        rs.setValue(u"lnaci"_s, valorImporte(d.lnaci));
        rs.setValue(u"lrega"_s, valorImporte(d.lrega));
        rs.setValue(u"lregj"_s, valorImporte(d.lregj));
        rs.setValue(u"lregi"_s, valorImporte(d.lregi));
        rs.setValue(u"seguro"_s, valorImporte(d.seguro));
        rs.setValue(u"cuota"_s, valorImporte(d.cuota));
        rs.setValue(u"cuotan"_s, valorImporte(d.cuotan));
        rs.setValue(u"panilla"_s, valorImporte(d.panilla));
    });
}

} // namespace config
