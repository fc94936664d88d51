/*
 * Matches a loft's census lines against the pigeons and members of a Ferlan database, using read
 * queries alone. Both passes turn a line into its key with claveFerlan and ask guardadaPor which
 * member keeps that key. RevisarCensoFerlan turns the answers into marked lines to look at;
 * planFerlan turns them into rows to store or a single refusal. Codes are compared with
 * db::collation::equal, so they match by the database's rules rather than character by character.
 */
#include "exchange/census/Ferlan.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/vb/Format.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace census {

namespace {

const QString kNoExiste = u"No existe este socio darlo primero de Alta"_s;

struct MiembroFerlan {
    QString club, nombre;
};

// A member of the Ferlan program by his code.
std::optional<MiembroFerlan> miembroFerlan(db::Database& ferlan, const QString& codigo) {
    db::Reader r = ferlan.read(u"select club, Nombre, Apellidos from [Maestro de Socios] "
                               u"where codigo = ? order by codigo"_s,
                               {codigo});
    if (!r.next()) {
        return std::nullopt;
    }
    return MiembroFerlan{r.text(0).trimmed(), r.text(1).trimmed() + u' ' + r.text(2).trimmed()};
}

// The code of the member who keeps a ring there; nullopt when none does.
std::optional<QString> guardadaPor(db::Database& ferlan, const QString& anilla) {
    db::Reader r =
        ferlan.read(u"select socio from Palomas where anilla = ? order by anilla"_s, {anilla});
    if (!r.next()) {
        return std::nullopt;
    }
    return r.text(0).trimmed();
}

int contar(db::Database& ferlan, const QString& sql, const db::Params& p = {}) {
    db::Reader r = ferlan.read(sql, p);
    return r.next() ? r.value(0).toInt() : 0;
}

} // namespace

ClaveFerlan claveFerlan(const FilaCenso& f) {
    ClaveFerlan k;
    k.pais = f.pais.trimmed().left(3);
    const QString numero = f.anilla.trimmed();
    // 81507 becomes 0081507. An empty number stays empty instead of being formatted, because
    // planFerlan skips a line by that emptiness.
    k.numero = numero.isEmpty() ? QString() : vb::Format(numero, u"0000000"_s);
    const QString ano = f.ano.trimmed();
    // 24 becomes 2024. Every length but four gets the prefix, so an empty year yields just 20.
    k.ano = ano.size() == 4 ? ano : u"20"_s + ano;
    k.anilla = k.pais + u'-' + k.numero + u'-' + k.ano;
    k.sexo = f.sexo.trimmed().left(1).toUpper();
    return k;
}

QString rutaFerlan(db::Database& reloj, const QString& club) {
    db::Reader r =
        reloj.read(u"select rutau from rderoru where club = ? order by club"_s, {club.trimmed()});
    return r.next() ? r.text(0).trimmed() : QString();
}

QStringList LineaRevision::columnas() const {
    return {pais + u' ', numero + u' ', ano + u' ', socio + u' ', nombre + u' ', marca + u' '};
}

Revision RevisarCensoFerlan(db::Database& ferlan, db::Database& pal, const QList<FilaCenso>& filas,
                            const QString& licencia1, const QString& socio) {
    Revision r;
    const QString codigo = socio.trimmed();
    const std::optional<MiembroFerlan> miembro = miembroFerlan(ferlan, codigo);
    if (!miembro) {
        return r;
    }
    r.socioExiste = true;
    r.club = miembro->club;
    const std::optional<SocioCenso> titular = socioCenso(pal, licencia1);
    const QString codigoReloj = titular ? titular->licenciaReloj.trimmed() : QString();
    // Asked once, before the loop: it covers the whole table, not this member's pigeons, and
    // decides which of the two marks the lines can get.
    const bool vacia = contar(ferlan, u"select count(*) from Palomas"_s) == 0;
    QHash<QString, QString> nombres;
    // Remembers names by case-folded code, so a loft of many lines costs one query per different
    // member. A code that is not found is remembered too, as an empty name.
    const auto nombre = [&](const QString& c) {
        const QString clave = c.toCaseFolded();
        if (!nombres.contains(clave)) {
            const std::optional<MiembroFerlan> m = miembroFerlan(ferlan, c);
            nombres.insert(clave, m ? m->nombre : QString());
        }
        return nombres.value(clave);
    };
    int orden = 0;
    for (const FilaCenso& f : filas) {
        const ClaveFerlan k = claveFerlan(f);
        // Numbered by place in the list, not by the line's own `orden`. Lines without a ring
        // number are listed as well.
        LineaRevision l{++orden, k.pais, k.numero, k.ano, {}, {}, {}};
        if (vacia) {
            l.socio = codigoReloj;
            if (!db::collation::equal(codigo, codigoReloj)) {
                l.marca = u"*"_s;
            }
        } else if (const std::optional<QString> d = guardadaPor(ferlan, k.anilla)) {
            l.socio = *d;
            if (!db::collation::equal(codigo, *d)) {
                l.marca = u"Re*"_s;
            }
        } else {
            l.socio = codigo;
        }
        l.nombre = nombre(l.socio);
        r.marcada = r.marcada || !l.marca.isEmpty();
        r.lineas.append(l);
    }
    return r;
}

PlanFerlan planFerlan(db::Database& ferlan, db::Database& pal, const QList<FilaCenso>& filas,
                      const QString& licencia1, const QString& socio) {
    PlanFerlan p;
    const QString codigo = socio.trimmed();
    const std::optional<MiembroFerlan> miembro = miembroFerlan(ferlan, codigo);
    // Both sides must know the member: the season by his licence and the Ferlan database by his
    // code.
    if (!socioCenso(pal, licencia1) || !miembro) {
        p.rechazo = kNoExiste;
        return p;
    }
    p.palomasSocio = contar(ferlan, u"select count(*) from Palomas where socio = ?"_s, {codigo});
    QSet<QString> vistas;
    for (const FilaCenso& f : filas) {
        const ClaveFerlan k = claveFerlan(f);
        if (k.numero.isEmpty()) {
            continue;
        }
        // Compared after the key is formed, so 81507 and 0081507 of one country and year count as
        // the same pigeon.
        if (vistas.contains(k.anilla.toCaseFolded())) {
            p.rechazo = u"La paloma %1 est\u00e1 dos veces en el censo"_s.arg(k.anilla);
            // A refused plan carries no rows, though `suyas` may hold the keys met before the
            // refusal; `rechazo` has to be looked at first.
            p.filas.clear();
            return p;
        }
        vistas.insert(k.anilla.toCaseFolded());
        if (const std::optional<QString> d = guardadaPor(ferlan, k.anilla)) {
            if (!db::collation::equal(*d, codigo)) {
                p.rechazo = u"Esta Paloma esta Grabada en el socio "_s + *d;
                p.filas.clear();
                return p;
            }
            // A pigeon he already keeps is noted here and still gets its row below, so `suyas` is
            // a subset of the keys in `filas`.
            p.suyas.append(k.anilla);
        }
        p.filas.append({k.anilla, codigo, miembro->club, k.sexo, k.ano});
    }
    return p;
}

QString soloLecturaFerlan(const QString& ruta) {
    return u"La base de datos "_s + ruta.trimmed() +
           u" de Ferlan solo se puede leer desde este programa"_s;
}

} // namespace census
