/*
 * Builds a championship's standings rows from its totals table, resolving each row's licence to
 * the member or tandem that holds it. leerMiembros loads members and clubs once; clasificar then
 * runs one query over the totals, passes each row through titular and leaves the columns after the
 * position to the caller's function. Licences and club codes are looked up trimmed and in
 * capitals, the form in which leerMiembros stores them. buscarPalabra searches finished rows and
 * touches no database.
 */
#include "championships/comun/Clasificacion.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

bool letraDePalabra(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

const SocioCampeonato* Miembros::socio(const QString& licencia) const {
    const auto it = socios.find(clave(licencia));
    // The pointer leads into the hash itself, so it holds only while the Miembros lives and its
    // socios stay unchanged.
    return it == socios.end() ? nullptr : &*it;
}

QString Miembros::club(const QString& codigo) const {
    return clubes.value(clave(codigo));
}

Miembros leerMiembros(db::Database& pal, int ano) {
    Miembros m;
    db::Reader r = pal.read(
        u"select slicencia, licnac, sclub, snombre, standen, snotanden, liccon2 from socios"_s);
    while (r.next()) {
        const QString k = clave(r.text(0));
        if (m.socios.contains(k)) {
            continue; // the first of a repeated licence, as a find gives it
        }
        m.socios.insert(k, {r.text(1), r.text(2), r.text(3), r.text(4), r.text(5), r.text(6)});
    }
    db::Reader c = pal.read(u"select ccodigo, cnombre, cnombrea from club"_s);
    while (c.next()) {
        const QString k = clave(c.text(0));
        if (!m.clubes.contains(k)) {
            // Before 2004 a name of 17 characters or fewer comes out empty, and what remains of a
            // longer one is not trimmed.
            m.clubes.insert(k, ano >= 2004 ? c.text(2).trimmed() : c.text(1).mid(17));
        }
    }
    return m;
}

QString nombreTotales(const QString& standen, const QString& snombre, const QString& snotanden) {
    if (standen.trimmed().toUpper() == u"SI"_s && !snotanden.trimmed().isEmpty()) {
        return snotanden.toUpper();
    }
    return snombre.toUpper();
}

QString nombreTitular(const SocioCampeonato& s) {
    return nombreTotales(s.standen, s.snombre, s.snotanden);
}

Titular titular(const Miembros& m, const QString& licencia, const QString& clubFila) {
    Titular t;
    const SocioCampeonato* s = m.socio(licencia);
    if (!s) {
        t.lnac = u" "_s;
        t.nombre = u" "_s;
        t.ln2 = u"  "_s;
        t.codigoClub = clubFila;
    } else {
        t.socio = true;
        t.lnac = s->licnac;
        t.codigoClub = s->sclub;
        if (s->standen.toUpper() == u"SI"_s) {
            const QString pareja = s->liccon2.trimmed();
            const SocioCampeonato* p = pareja.isEmpty() ? nullptr : m.socio(pareja);
            t.ln2 = p ? p->licnac : u" "_s;
            t.nombre = s->snotanden.trimmed().isEmpty() ? s->snombre : s->snotanden;
        } else {
            t.ln2 = u" "_s;
            t.nombre = s->snombre;
        }
        // Only a partner found among the members with an empty national licence gets here empty; a
        // partner licence that matches nobody stays a blank.
        if (t.ln2.isEmpty()) {
            t.ln2 = u"*"_s;
        }
    }
    t.club = m.club(t.codigoClub);
    return t;
}

QString zonaFiltro(const QString& entrada) {
    if (entrada.isEmpty() || entrada.startsWith(u'-')) {
        return {};
    }
    return entrada.left(1);
}

QList<FilaClasificacion> clasificar(db::Database& campna, const ConsultaClasificacion& c,
                                    const QString& zona, const Miembros& m,
                                    const ColumnasFila& columnas) {
    QString sql = u"select * from "_s + c.tabla;
    db::Params p;
    if (!zona.isEmpty()) {
        sql += u" where "_s + c.zona + u" = ?"_s;
        p.append(zona);
    }
    sql += u" order by "_s + (!zona.isEmpty() && !c.ordenZona.isEmpty() ? c.ordenZona : c.orden);
    QList<FilaClasificacion> filas;
    db::Reader r = campna.read(sql, p);
    const int iLicencia = r.fieldIndex(c.licencia);
    const int iClub = r.fieldIndex(c.club);
    int puesto = 0;
    while (r.next()) {
        ++puesto;
        const QString licencia = r.text(iLicencia).trimmed();
        const Titular t = titular(m, licencia, r.text(iClub));
        // A licence that is no member's has a blank, not an empty, lnac, so its row is still
        // listed.
        if (c.soloConLicencia && !t.listado()) {
            continue;
        }
        FilaClasificacion f;
        // If the second of three rows is left out, the third gets 3 with huecos and 2 without, as
        // filas.size() counts listed rows only.
        f.clave = QString::number(c.huecos ? puesto : filas.size() + 1);
        f.licencia = licencia;
        f.columnas << f.clave << columnas(r, t);
        filas.append(f);
    }
    return filas;
}

bool muestraPalabra(const QStringList& fila, const QString& texto) {
    if (texto.isEmpty()) {
        return false;
    }
    for (qsizetype c = 1; c < fila.size(); ++c) {
        const QString& t = fila[c];
        // "sol" finds "Sol y Mar" but not "Solana": the character after the match must not be a
        // letter, digit or underscore. A word further inside the column is not found.
        if (t.startsWith(texto, Qt::CaseInsensitive) &&
            (t.size() == texto.size() || !letraDePalabra(t[texto.size()]))) {
            return true;
        }
    }
    return false;
}

int buscarPalabra(const QList<QStringList>& filas, const QString& texto) {
    for (int i = 0; i < filas.size(); ++i) {
        if (muestraPalabra(filas[i], texto)) {
            return i;
        }
    }
    return -1;
}

} // namespace campeonatos
