#include "masterdata/pigeons/QuitarCeros.h"

#include "common/anillas/Anillas.h"
#include "masterdata/pigeons/Propietarios.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"

#include <QMap>
#include <QSet>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

QString clave(const QString& anilla) {
    return anilla.trimmed().toUpper();
}

// The distinct stored values of one column, read once forward (a dynaset
// would first copy them all into a table of its own).
QStringList distintos(db::Database& pal, const QString& tabla, const QString& campo) {
    QStringList r;
    db::Reader rs =
        pal.read(u"select distinct %1 as v from %2 where %1 is not null"_s.arg(campo, tabla));
    while (rs.next()) {
        r << rs.text(0);
    }
    return r;
}

void sinAviso(int, qint64, qint64) {}

} // namespace

ResultadoCeros quitarCeros(db::Database& pal,
                           const std::function<void(int, qint64, qint64)>& pasoDado) {
    const auto paso = pasoDado ? pasoDado : sinAviso;
    ResultadoCeros r;
    const MapaSocios socios(pal);
    pal.ensureIndex(u"paloma"_s, u"panilla"_s);
    pal.ensureIndex(u"coldeta"_s, u"anilla"_s);
    db::Transaction t(pal);
    // Census rings, grouped by the ring they stand for (blanks and letter
    // case aside): a group moves to its new form only while no other
    // group holds that form, nor a form an earlier group has moved to.
    QSet<QString> dejadas;
    {
        // In ring order, so the same ring wins every time. Most groups hold
        // one ring written as its key, which then shares the key's text.
        struct Grupo {
            QString primera;
            QStringList otras;
        };
        QMap<QString, Grupo> grupos;
        db::Reader rs =
            pal.read(u"select distinct panilla as v from paloma where panilla is not null"_s);
        while (rs.next()) {
            const QString a = rs.text(0);
            const QString k = clave(a);
            const auto g = grupos.find(k);
            if (g == grupos.end()) {
                grupos.insert(k, {a, {}});
            } else {
                g->otras << a;
            }
        }
        QSet<QString> tomadas;
        const auto ocupada = [&](const QString& k) {
            return grupos.contains(k) || tomadas.contains(k);
        };
        qint64 hecho = 0;
        for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
            paso(1, ++hecho, grupos.size());
            const Grupo& g = it.value();
            const QString nueva = anillas::QuitarCerosAnilla(g.primera.trimmed());
            if (clave(nueva) != it.key()) {
                if (ocupada(clave(nueva))) {
                    dejadas.insert(it.key());
                    r.sinCambiar << g.primera.trimmed();
                    continue;
                }
                tomadas.insert(clave(nueva));
            }
            const auto mover = [&](const QString& viejo) {
                if (viejo != nueva) {
                    r.anillasCenso += pal.execute(
                        u"update paloma set panilla = ? where panilla = ?"_s, {nueva, viejo});
                }
            };
            mover(g.primera);
            for (const QString& viejo : g.otras) {
                mover(viejo);
            }
        }
    }
    for (const QString& l : distintos(pal, u"paloma"_s, u"psocio"_s)) {
        const QString nueva = licenciaGuardada(l.trimmed(), socios);
        if (licenciaNumerica(l) && nueva != l) {
            pal.execute(u"update paloma set psocio = ? where psocio = ?"_s, {nueva, l});
        }
    }

    // Race rows: the census's rings that stayed stay here too; a race
    // that already holds the new form keeps the old one.
    const QStringList anillasCarrera = distintos(pal, u"coldeta"_s, u"anilla"_s);
    qint64 hecho = 0;
    for (const QString& viejo : anillasCarrera) {
        paso(2, ++hecho, anillasCarrera.size());
        const QString nueva = anillas::QuitarCerosAnilla(viejo.trimmed());
        if (nueva == viejo || dejadas.contains(clave(viejo))) {
            continue;
        }
        r.anillasConcursos +=
            pal.execute(u"update coldeta set anilla = ? where anilla = ? and codigo not in "
                        u"(select codigo from coldeta where anilla = ? and codigo is not null)"_s,
                        {nueva, viejo, nueva});
        if (clave(nueva) != clave(viejo) &&
            pal.exists(u"select anilla from coldeta where anilla = ?"_s, {viejo}) &&
            !r.sinCambiar.contains(viejo.trimmed())) {
            r.sinCambiar << viejo.trimmed();
        }
    }
    for (const QString& l : distintos(pal, u"coldeta"_s, u"socio"_s)) {
        const QString nueva = licenciaGuardada(l.trimmed(), socios);
        if (licenciaNumerica(l) && nueva != l) {
            pal.execute(u"update coldeta set socio = ? where socio = ?"_s, {nueva, l});
        }
    }
    t.commit();
    r.sinCambiar.sort();
    return r;
}

} // namespace pigeons
