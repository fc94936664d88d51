/*
 * Reads the entry rows of a season's database into memory and turns them into list rows, text
 * documents and rows of the enceste table. There are two parallel paths: enviosSocios groups the
 * rows by member and then race, and zonasConcursos by race and then zone. The document and enceste
 * functions take those vectors as they are and never go back to the season's database. The
 * category picks the letter that filters the queries, the titles and the short race numbers.
 */
#include "listings/participation/Envios.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// How the season's lookups find a code: blanks around it and letter case aside.
QString llave(const QString& codigo) {
    return codigo.trimmed().toUpper();
}

// The first row of each key in the query's order: key, then its values.
QHash<QString, QStringList> primeros(db::Database& pal, const QString& sql, int valores) {
    QHash<QString, QStringList> r;
    db::Reader rd = pal.read(sql);
    while (rd.next()) {
        const QString k = llave(rd.text(0));
        if (!r.contains(k)) {
            QStringList v;
            for (int i = 1; i <= valores; ++i) {
                v << rd.text(i);
            }
            r.insert(k, v);
        }
    }
    return r;
}

// Stands in for a name or class that was not found or is empty, so its column holds one blank
// instead of an empty text.
QString oBlanco(const QString& t) {
    return t.isEmpty() ? u" "_s : t;
}

// The head both documents share: the owner, the title, their rules and blanks.
QStringList cabecera(const QString& propietario, const QString& titulo) {
    const QString raya(80, u'-'), blanco(80, u' ');
    return {centrado(propietario.trimmed(), 80),
            raya,
            blanco,
            blanco,
            centrado(titulo, 80),
            raya,
            blanco,
            blanco};
}

} // namespace

// The same letter is compared with nasofe in coldeta and with conasofe in concurso.
QString letraCategoria(CategoriaEnvio c) {
    return c == CategoriaEnvio::Regional ? u"A"_s : u"N"_s;
}

QString tituloEnvios(CategoriaEnvio c) {
    return c == CategoriaEnvio::Regional
               ? u"Listado de Socios que han participado en algun vuelo Reg/Fed"_s
               : u"Listado de Socios que han participado en algun vuelo Nacional"_s;
}

QString federacionEnvios(CategoriaEnvio c) {
    return c == CategoriaEnvio::Regional ? u"Regional/Fedetativo"_s : u"Nacional"_s;
}

// Positions count from 0: "12345" gives "5" for Nacional and "45" otherwise. A code too short for
// the position gives an empty text.
QString numeroCorto(const QString& codigo, CategoriaEnvio c) {
    return c == CategoriaEnvio::Nacional ? codigo.mid(4, 1) : codigo.mid(3, 2);
}

// One pass over the rows sorted by member and race, starting a new entry whenever either changes.
// Both breaks rely on the query's order. The member's club is the one on their first row.
std::vector<SocioEnvios> enviosSocios(db::Database& pal, CategoriaEnvio c) {
    const auto socios =
        primeros(pal, u"select slicencia, snombre from socios order by slicencia"_s, 1);
    const auto clubes = primeros(pal, u"select ccodigo, cnombrea from club order by ccodigo"_s, 1);
    const auto concursos =
        primeros(pal, u"select cocodigo, conombre, conasofe from concurso order by cocodigo"_s, 2);
    std::vector<SocioEnvios> r;
    db::Reader rd = pal.read(
        u"select socio, club, codigo from coldeta where nasofe = ? order by socio, codigo"_s,
        {letraCategoria(c)});
    QString licencia, codigo;
    SocioEnvios* socio = nullptr;
    Fila* concurso = nullptr;
    QStringList cortos, cuentas;
    // Writes the gathered race numbers and counts into the member's two summary columns. Regional
    // races 12345 with 3 rows and 12346 with 2 give " 45 46" and " 3 2". The first call finds no
    // member and only clears the lists.
    const auto cerrarSocio = [&] {
        if (socio) {
            socio->socio.columnas[eConcursos] = cortos.join(QString());
            socio->socio.columnas[ePalomas] = cuentas.join(QString());
        }
        cortos.clear();
        cuentas.clear();
    };
    while (rd.next()) {
        const QString l = rd.text(0).trimmed();
        const QString k = rd.text(2).trimmed();
        if (!socio || l != licencia) {
            // Must come before r grows: push_back may move the elements, and `socio` would then
            // point at freed memory.
            cerrarSocio();
            licencia = l;
            const QString club = rd.text(1).trimmed();
            r.push_back({{l,
                          {l, oBlanco(socios.value(llave(l)).value(0)), club,
                           oBlanco(clubes.value(llave(club)).value(0)), QString(), QString()}},
                         {}});
            socio = &r.back();
            // Forces a new race entry even when this member's first race has the same code as the
            // last race of the member before.
            concurso = nullptr;
        }
        if (!concurso || k != codigo) {
            codigo = k;
            const QStringList datos = concursos.value(llave(k));
            socio->concursos.push_back(
                {k, {k, oBlanco(datos.value(0)), oBlanco(datos.value(1)), QString()}});
            concurso = &socio->concursos.back();
            cortos << u" "_s + numeroCorto(k, c);
            cuentas << QString();
        }
        // Each row counts as one pigeon. The column starts empty, which reads as 0, so the first
        // row makes it 1; the last entry of `cuentas` is rewritten to keep step.
        const qint64 n = concurso->columnas[ecPalomas].toLongLong() + 1;
        concurso->columnas[ecPalomas] = QString::number(n);
        cuentas.back() = u" "_s + QString::number(n);
    }
    // The loop closes a member only when the next one begins, so the last one is closed here.
    cerrarSocio();
    return r;
}

QString nombreDocumentoEnvios(const QString& temporada) {
    return u"socclubconc"_s + temporada + u".txt"_s;
}

// One block per member: a line for the member, one line per race with its code, name and class,
// then a rule. The pigeon counts are not part of the text.
QStringList documentoEnvios(const QString& propietario, const QString& temporada,
                            const std::vector<SocioEnvios>& socios) {
    const QString raya(80, u'-'), blanco(80, u' ');
    QStringList l =
        cabecera(propietario,
                 u"Listado de Socio/Club que Participan en cada Concurso del año  "_s + temporada);
    for (const SocioEnvios& s : socios) {
        const auto v = [&](int i) { return s.socio.columnas.value(i).trimmed(); };
        l << blanco;
        l << lineaDocumento({blancos(2),
                             {s.socio.clave, 4},
                             blancos(2),
                             {v(eNombre), 25},
                             blancos(3),
                             {v(eClub), 12},
                             blancos(3),
                             {v(eNombreClub), 1}});
        l << blanco;
        for (const Fila& f : s.concursos) {
            l << lineaDocumento({blancos(2),
                                 {f.clave, 4},
                                 blancos(2),
                                 {f.columnas.value(ecNombre).trimmed(), 30},
                                 blancos(3),
                                 {f.columnas.value(ecClase).trimmed(), 2}});
        }
        l << raya;
    }
    return l;
}

// Every race of the category is returned, in code order, even when it ends up without zones.
// `zonas` and `conClase` run parallel to r, and porCodigo gives a race's index in all three.
std::vector<ConcursoZonas> zonasConcursos(db::Database& pal, CategoriaEnvio c) {
    std::vector<ConcursoZonas> r;
    QHash<QString, size_t> porCodigo;
    {
        db::Reader rd = pal.read(
            u"select cocodigo, conombre from concurso where conasofe = ? order by cocodigo"_s,
            {letraCategoria(c)});
        while (rd.next()) {
            const QString k = rd.text(0).trimmed();
            // The index is taken before the push, so it is that of the race about to be added. If
            // two codes fold to the same key, the later race receives the rows.
            porCodigo.insert(llave(k), r.size());
            r.push_back({{k, {k, rd.text(1)}}, {}});
        }
    }
    // Per race, its zones (grupon trimmed, alike as the engine compares
    // texts) with their distinct licences, and whether a row of the
    // category's kind came. The rows are read as the race index gives them
    // and grouped here: sorting a season's rows by zone costs the engine
    // more than reading them.
    struct Zona {
        QString nombre;
        std::unordered_set<std::string> socios;
    };
    struct Zonas {
        QHash<QByteArray, size_t> porClave;
        std::vector<Zona> lista;
    };
    std::vector<Zonas> zonas(r.size());
    std::vector<bool> conClase(r.size(), false);
    const QString letra = letraCategoria(c);
    const QByteArray letraBytes = letra.toUtf8();
    // The filter is on the race's kind, not the row's, so rows with another nasofe come too and
    // their members are counted.
    db::Reader rd = pal.read(u"select codigo, grupon, socio, nasofe from coldeta where codigo in "
                             u"(select cocodigo from concurso where conasofe = ?)"_s,
                             {letra});
    // A race's rows come together, and mostly a zone's: the last of each is
    // looked up again only when it changes.
    QByteArray codigo, grupo;
    size_t carrera = 0;
    Zona* zona = nullptr;
    bool primera = true, enCarrera = false;
    // A value stored as text is read in place; another (Null, a number) as
    // its text.
    std::array<QByteArray, 4> otros;
    // One slot per column in `otros`, so a view of one column survives the reading of the others;
    // the next row reuses the slots, which is why `codigo` and `grupo` hold copies.
    const auto bytes = [&](int i) {
        QByteArrayView b;
        if (rd.storedText(i, b)) {
            return b;
        }
        otros[size_t(i)] = rd.text(i).toUtf8();
        return QByteArrayView(otros[size_t(i)]);
    };
    std::string socio;
    while (rd.next()) {
        const QByteArrayView k = bytes(0);
        // `codigo` starts empty, so without `primera` a blank code on the first row would look
        // unchanged and skip the lookup.
        if (primera || k != QByteArrayView(codigo)) {
            primera = false;
            codigo = k.toByteArray();
            const auto it = porCodigo.constFind(llave(QString::fromUtf8(k)));
            enCarrera = it != porCodigo.cend();
            carrera = enCarrera ? *it : 0;
            // Two races may follow each other with the same zone text; without this reset the
            // second race's members would be added to the first one's zone.
            zona = nullptr;
        }
        if (!enCarrera) {
            continue;
        }
        const QByteArrayView g = bytes(1);
        if (zona == nullptr || g != QByteArrayView(grupo)) {
            grupo = g.toByteArray();
            const QString nombre = QString::fromUtf8(g).trimmed();
            Zonas& z = zonas[carrera];
            // Names that collate alike share a key and so one zone, shown with the spelling met
            // first. A blank grupon makes a zone of its own.
            const QByteArray clave = db::collation::key(nombre);
            auto it = z.porClave.constFind(clave);
            if (it == z.porClave.cend()) {
                it = z.porClave.insert(clave, z.lista.size());
                z.lista.push_back({nombre, {}});
            }
            // Taken after the push_back, which may move the zones. It is looked up again at the
            // next change of zone or race, before the list can grow again.
            zona = &z.lista[*it];
        }
        const QByteArrayView l = bytes(2);
        socio.assign(l.data(), size_t(l.size()));
        // Both branches trim blanks at the two ends, so a licence counts once however it is
        // padded. Plain ASCII is trimmed byte by byte; other text goes through QString, which also
        // knows the blanks outside ASCII. Letter case is kept, so "a1" and "A1" are two members.
        if (std::any_of(socio.cbegin(), socio.cend(), [](char x) { return x & 0x80; })) {
            socio = QString::fromUtf8(l).trimmed().toStdString();
        } else {
            const auto blanco = [](char x) { return x == ' ' || (x >= '\t' && x <= '\r'); };
            while (!socio.empty() && blanco(socio.back())) {
                socio.pop_back();
            }
            const auto primero = std::find_if_not(socio.cbegin(), socio.cend(), blanco);
            socio.erase(socio.cbegin(), primero);
        }
        zona->socios.insert(socio);
        if (!conClase[carrera] && bytes(3) == QByteArrayView(letraBytes)) {
            conClase[carrera] = true;
        }
    }
    for (size_t i = 0; i < r.size(); ++i) {
        // A race where no row has the category's letter in nasofe stays in the result with an
        // empty zone list.
        if (!conClase[i]) {
            continue;
        }
        std::vector<Zona>& lista = zonas[i].lista;
        std::sort(lista.begin(), lista.end(), [](const Zona& a, const Zona& b) {
            return db::collation::compare(a.nombre, b.nombre) < 0;
        });
        for (const Zona& z : lista) {
            // Counts distinct licences, not rows: 12 rows from 9 members give "9" and the mark,
            // while 10 members give "10" and a blank.
            const auto n = qsizetype(z.socios.size());
            r[i].zonas.push_back(
                {z.nombre, {z.nombre, QString::number(n), n < 10 ? u"*"_s : u" "_s}});
        }
    }
    return r;
}

QString nombreDocumentoZonas(const QString& temporada) {
    return u"NSocioZInfconc"_s + temporada + u".txt"_s;
}

// Laid out like the members' document, with a block per race and a line per zone, and closed by
// the date. With no races it is just the heading and the date.
QStringList documentoZonas(const QString& propietario, const QString& temporada,
                           const std::vector<ConcursoZonas>& concursos, const QDate& hoy) {
    const QString raya(80, u'-'), blanco(80, u' ');
    QStringList l = cabecera(
        propietario,
        u"Numero de Socios en cada Zona de Inflencias por Concurso del año  "_s + temporada);
    for (const ConcursoZonas& c : concursos) {
        l << blanco;
        l << lineaDocumento({blancos(2),
                             {c.concurso.clave, 6},
                             blancos(2),
                             {c.concurso.columnas.value(1).trimmed(), 25}});
        l << blanco;
        for (const Fila& z : c.zonas) {
            l << lineaDocumento({blancos(2),
                                 {z.clave, 2},
                                 blancos(2),
                                 cuenta(z.columnas.value(zSocios).toLongLong(), 30),
                                 blancos(3),
                                 {z.columnas.value(zMarca).trimmed(), 2}});
        }
        l << raya;
    }
    l << vb::Format(hoy, u"dd/mm/yyyy"_s);
    return l;
}

// Replaces the whole content of enceste, with the delete and the inserts in one transaction. An
// empty list therefore leaves the table empty. The joined race numbers go to lineav and the
// matching counts to lineap.
void escribirEncesteSocios(db::Database& informe, CategoriaEnvio c, const QString& temporada,
                           const std::vector<SocioEnvios>& socios) {
    db::Transaction tx(informe);
    informe.execute(u"delete from enceste"_s);
    for (const SocioEnvios& s : socios) {
        const QStringList& v = s.socio.columnas;
        informe.execute(u"insert into enceste (federacion, lsocio, socio, lclub, club, lineav, "
                        u"lineap, año, orden) values (?, ?, ?, ?, ?, ?, ?, ?, 1)"_s,
                        {federacionEnvios(c), s.socio.clave, v.value(eNombre), v.value(eClub),
                         v.value(eNombreClub), v.value(eConcursos), v.value(ePalomas), temporada});
    }
    tx.commit();
}

// Uses the same table as the members' listing and empties it first, so it holds one listing at a
// time. A race fills the member columns: its code goes to lsocio and its name to socio.
void escribirEncesteZonas(db::Database& informe, CategoriaEnvio c, const QString& temporada,
                          const std::vector<ConcursoZonas>& concursos) {
    db::Transaction tx(informe);
    informe.execute(u"delete from enceste"_s);
    for (const ConcursoZonas& z : concursos) {
        informe.execute(
            u"insert into enceste (federacion, lsocio, socio, año, orden) values "
            u"(?, ?, ?, ?, 1)"_s,
            {federacionEnvios(c), z.concurso.clave, z.concurso.columnas.value(1), temporada});
    }
    tx.commit();
}

} // namespace listados
