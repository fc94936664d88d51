/*
 * Reads member rows and matches a pigeon's owner licence to a member. MapaSocios loads the whole
 * table once and then answers from memory, while leerSocio queries one row at each call; both use
 * the same column list and row reader.
 */
#include "masterdata/pigeons/Propietarios.h"

#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

const QString kCampos = u"select slicencia, snombre, sclub, standen, snotanden, liccon2, "
                        u"slitanden, licnac, licreg, sdni, sdomicilio, spoblacion, sprovincia "
                        u"from socios"_s;

// The values fill Socio by position, so their order must follow its field declarations; all are
// strings, and a swap would compile unnoticed.
Socio leer(db::Recordset& rs) {
    return {rs.text(u"slicencia"_s), rs.text(u"snombre"_s),    rs.text(u"sclub"_s),
            rs.text(u"standen"_s),   rs.text(u"snotanden"_s),  rs.text(u"liccon2"_s),
            rs.text(u"slitanden"_s), rs.text(u"licnac"_s),     rs.text(u"licreg"_s),
            rs.text(u"sdni"_s),      rs.text(u"sdomicilio"_s), rs.text(u"spoblacion"_s),
            rs.text(u"sprovincia"_s)};
}

// Insertions and lookups both pass through here, which makes the map ignore letter case.
QString clave(const QString& licencia) {
    return licencia.toUpper();
}

} // namespace

QString Socio::nombreMostrado() const {
    if (tanden() && !snotanden.trimmed().isEmpty()) {
        return snotanden.trimmed();
    }
    return snombre;
}

MapaSocios::MapaSocios(db::Database& pal) {
    auto rs = pal.openRecordset(kCampos + u" order by slicencia"_s);
    for (; !rs.eof(); rs.moveNext()) {
        Socio so = leer(rs);
        // The first in licence order wins, as a find does: a later licence
        // that differs only in letter case or blanks never replaces it.
        const QString k = clave(so.slicencia);
        if (!socios_.contains(k)) {
            socios_.insert(k, so);
        }
        // Licence " 12" is also filed under "12", unless an earlier member already has that key.
        if (const QString t = clave(so.slicencia.trimmed()); t != k && !socios_.contains(t)) {
            socios_.insert(t, so);
        }
    }
}

// The pointer refers into the map, so it must not outlive it; null means no such member.
const Socio* MapaSocios::buscar(const QString& licencia) const {
    const auto it = socios_.constFind(clave(licencia));
    return it == socios_.constEnd() ? nullptr : &it.value();
}

// The licence as it stands is tried first: "00123" finds a member 00123 before a member 123.
const Socio* MapaSocios::propietario(const QString& psocio) const {
    if (const Socio* so = buscar(psocio.trimmed())) {
        return so;
    }
    return licenciaNumerica(psocio) ? buscar(anillas::ValorNumerico(psocio)) : nullptr;
}

// A blank licence is not numeric, and a sign, a decimal point or an inner blank also makes it
// fail.
bool licenciaNumerica(const QString& licencia) {
    const QString t = licencia.trimmed();
    if (t.isEmpty()) {
        return false;
    }
    for (const QChar c : t) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

// A licence that is not numeric, or is already held, comes back untouched, outer blanks included.
QString licenciaGuardada(const QString& psocio, const MapaSocios& socios) {
    if (!licenciaNumerica(psocio) || socios.buscar(psocio.trimmed())) {
        return psocio;
    }
    return anillas::ValorNumerico(psocio);
}

std::optional<Socio> leerSocio(db::Database& pal, const QString& licencia) {
    auto rs = pal.openRecordset(kCampos + u" where slicencia = ?"_s, {licencia});
    if (rs.eof()) {
        return std::nullopt;
    }
    return leer(rs);
}

} // namespace pigeons
