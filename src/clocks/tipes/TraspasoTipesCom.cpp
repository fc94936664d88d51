/*
 * Works out which of a member's pigeons have to be added to a TipesCom database, without writing
 * any row itself. The licence is matched to a fancier first, since his id selects the keys he
 * already has and is stamped on the new rows. Each ring then becomes a fixed-width key, used both
 * to spot pigeons already there and as the value stored.
 */
#include "clocks/tipes/TraspasoTipesCom.h"

#include "platform/db/Error.h"
#include "platform/fs/Files.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace relojes {

std::unique_ptr<vendor::BaseTipesCom> abrirTipesCom(const fs::Files& files, const QString& rutat) {
    const QString ruta = rutat.trimmed();
    const QString local = files.resolve(ruta);
    if (local.isEmpty()) {
        throw db::Error(db::Error::FileNotFound,
                        u"No se encuentra la base de datos de TipesCom '%1'."_s.arg(ruta));
    }
    return vendor::abrirBaseTipesCom(local);
}

QString soloLecturaTipesCom(const QString& rutat) {
    return u"La base de datos "_s + rutat.trimmed() +
           u" de TipesCom solo se puede leer desde este programa"_s;
}

std::optional<double> colombofiloTipesCom(const QList<vendor::ColombofiloTipesCom>& zuechter,
                                          const QString& licenciaReloj) {
    const double n = vb::Val(licenciaReloj);
    // vb::Val gives 0 for blank or non-numeric text, so without this stop an empty licence would
    // match a fancier whose Znr holds no number.
    if (n == 0) {
        return std::nullopt;
    }
    for (const vendor::ColombofiloTipesCom& z : zuechter) {
        if (vb::Val(z.znr) == n) {
            return vb::Val(z.id.trimmed());
        }
    }
    return std::nullopt;
}

QString claveTipesCom(const QString& panilla) {
    const QString numero = panilla.mid(3);
    // Empty is the refusal signal planTipesCom looks for; a key that fits has 12 characters and
    // cannot be mistaken for it.
    if (numero.size() > 10) {
        return {};
    }
    return vb::LSet(panilla.trimmed().left(2), 2) + vb::Space(10 - numero.size()) + numero;
}

PlanTipesCom planTipesCom(double zuechterid, const QList<vendor::ClaveTipesCom>& claves,
                          const QList<PalomaTraspaso>& palomas) {
    PlanTipesCom plan;
    QSet<QString> tiene;
    for (const vendor::ClaveTipesCom& c : claves) {
        if (vb::Val(c.zuechterid) == zuechterid) {
            tiene.insert(c.verbandint.toCaseFolded());
        }
    }
    for (const PalomaTraspaso& p : palomas) {
        const QString clave = claveTipesCom(p.anilla);
        if (clave.isEmpty()) {
            // One ring too long voids the whole plan: rows gathered before it are dropped, so
            // `rechazo` and `filas` are never both filled.
            plan.filas.clear();
            plan.rechazo = u"La anilla %1 tiene un número de más de 10 caracteres, que TipesCom "
                           u"no admite. No se ha pasado ninguna paloma."_s.arg(p.anilla.trimmed());
            return plan;
        }
        if (tiene.contains(clave.toCaseFolded())) {
            continue;
        }
        // Each planned key joins the set at once, so a ring listed twice yields one row.
        tiene.insert(clave.toCaseFolded());
        vendor::PalomaTipesCom f;
        f.zuechterid = zuechterid;
        f.land = p.pais.left(2);
        f.jahrgang = vb::Val(clave.left(2));
        f.verbandint = clave;
        f.geschlecht = p.sexo.startsWith(u'H') ? u"h"_s : u"m"_s;
        plan.filas.append(f);
    }
    return plan;
}

} // namespace relojes
