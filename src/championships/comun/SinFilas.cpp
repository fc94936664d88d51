/*
 * Builds the Spanish sentences that explain an empty championship list. motivoSinFilas picks the
 * reason, asking hayConcursos whether the season has races of the kind at all, and textoSinFilas
 * wraps it into the full message. listaAnos stands apart and only joins years.
 */
#include "championships/comun/SinFilas.h"

#include "championships/comun/DatosTemporada.h"
#include "platform/db/Database.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

QString textoSinFilas(const QString& motivo) {
    return u"No hay nada que listar: "_s + motivo + u'.';
}

QString nombreConcursos(const QString& clase) {
    // The kind is trimmed but compared with its case, so "n" falls through to the general wording.
    const QString c = clase.trimmed();
    if (c == u"N"_s) {
        return u"los concursos nacionales"_s;
    }
    if (c == u"A"_s) {
        return u"los concursos regionales"_s;
    }
    if (c == u"S"_s) {
        return u"los concursos sociales"_s;
    }
    return u"los concursos de clase "_s + c;
}

bool hayConcursos(db::Database& pal, const DatosTemporada& temporada, const QString& clase) {
    const QString c = clase.trimmed();
    // The races already in memory are tried first; the database is asked only when none matches.
    for (const ConcursoTemporada& k : temporada.concursos) {
        if (k.conasofe.trimmed() == c) {
            return true;
        }
    }
    // Results may carry a kind that no race in the list has, and they too count as having races.
    return pal.exists(u"select codigo from coldeta where trim(nasofe) = ?"_s, {c});
}

QString motivoSinFilas(db::Database& pal, const DatosTemporada& temporada, const QString& clase) {
    const QString nombre = nombreConcursos(clase);
    if (!hayConcursos(pal, temporada, clase)) {
        // All the names from nombreConcursos begin with "los ", and this cut depends on it: "los
        // concursos sociales" becomes "concursos sociales".
        return u"la temporada no tiene "_s + nombre.mid(4); // without "los "
    }
    return u"ningún resultado de "_s + nombre + u" ha puntuado"_s;
}

QString motivoSinFilas(db::Database& pal, const DatosTemporada& temporada, const QString& clase,
                       const QString& zona) {
    // Once a zone is given, the reason speaks of the zone alone and the season's races are not
    // looked up.
    if (zona.trimmed().isEmpty()) {
        return motivoSinFilas(pal, temporada, clase);
    }
    return u"ningún resultado de la "_s + zona.trimmed() + u" ha puntuado"_s;
}

QString listaAnos(const QStringList& anos) {
    // An empty list gives an empty text and a single year gives itself, so last() below is only
    // reached with two or more.
    if (anos.size() < 2) {
        return anos.value(0);
    }
    return anos.mid(0, anos.size() - 1).join(u", "_s) + u" y "_s + anos.last();
}

} // namespace campeonatos
