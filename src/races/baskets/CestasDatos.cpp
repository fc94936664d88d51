/*
 * Reads and writes a race's baskets in cesta, counts and lists its pigeon rows in coldeta, and
 * fills enceste with the rows of two prints. The functions keep no data between calls: each works
 * on the database it is given. Changes to cesta go through filaCesta, whose recordset the caller
 * then edits, adds to or deletes from. The reads of coldeta treat a Null basket as "0", so
 * counting, listing and printing agree on which pigeons share a basket. Both prints run inside
 * escribirPorClub, which empties enceste, calls back once per club and commits at the end.
 */
#include "races/baskets/CestasDatos.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Vb.h"
#include "races/clubconditions/PalclubDatos.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace cestas {

namespace {

// A seal as the baskets and seals window shows it: a blank one as " ".
QString precintoMostrado(const QString& p) {
    // Only the test trims: a seal with spaces around it is shown with them.
    return vb::Trim(p).isEmpty() ? u" "_s : p;
}

// The three values are compared as given, so a caller with typed text trims it first. With no
// match the recordset is at eof, and the two save functions still add their new row through it.
db::Recordset filaCesta(db::Database& pal, const QString& codigo, const QString& club,
                        const QString& ncesta) {
    return pal.openRecordset(u"select * from cesta where codigo = ? and club = ? and ncesta = ?"_s,
                             {codigo, club, ncesta});
}

// Members' names by trimmed licence, the first of a repeated one.
QHash<QString, QString> nombresSocios(db::Database& pal) {
    QHash<QString, QString> nombres;
    for (db::Reader r = pal.read(u"select slicencia, snombre from socios"_s); r.next();) {
        const QString k = vb::Trim(r.text(0));
        // QHash::insert replaces the value of a key already there, so without this test a repeated
        // licence would end up with its last name. The query sets no order, so which row comes
        // first is up to the database.
        if (!nombres.contains(k)) {
            nombres.insert(k, r.text(1));
        }
    }
    return nombres;
}

// Its three marks are bound as race, club and basket, in that order. Binding "0" finds the rows
// stored as "0" and the Null ones alike, which matches how cestasClub groups them; a plain cesta =
// ? would miss the Null ones.
const QString kDondeCesta = u"codigo = ? and club = ? and nz(cesta, '0') = ?"_s;

} // namespace

QList<FilaCesta> filasCestasConcurso(db::Database& pal, const QString& codigo) {
    // Read once before the loop, so that the rows need no query each for their club's name.
    const QHash<QString, QString> nombres = condicionesclub::nombresClubes(pal);
    QList<FilaCesta> filas;
    for (db::Reader r = pal.read(u"select club, ncesta, p1, p2, p3, p4 from cesta "
                                 u"where codigo = ? order by p1"_s,
                                 {codigo});
         r.next();) {
        const QString club = r.text(0);
        filas << FilaCesta{club,
                           {club, nombres.value(vb::Trim(club)), r.text(1),
                            precintoMostrado(r.text(2)), precintoMostrado(r.text(3)),
                            precintoMostrado(r.text(4)), precintoMostrado(r.text(5))}};
    }
    return filas;
}

bool hayCestas(db::Database& pal) {
    return !pal.openRecordset(u"select top 1 codigo from cesta"_s).eof();
}

bool existeCesta(db::Database& pal, const QString& codigo, const QString& club,
                 const QString& ncesta) {
    // filaCesta does not trim, so typed keys are trimmed here to match what guardarCesta stores.
    return !filaCesta(pal, codigo, vb::Trim(club), vb::Trim(ncesta)).eof();
}

QString guardarCesta(db::Database& pal, const QString& codigo, const Cesta& c,
                     const std::optional<std::pair<QString, QString>>& anterior) {
    const QString club = vb::Trim(c.club), ncesta = vb::Trim(c.ncesta);
    // The empty tests come first, so the club is looked up only when both keys hold something.
    if (club.isEmpty() || ncesta.isEmpty() || !condicionesclub::nombreClub(pal, club)) {
        return u"No Existe el Club"_s;
    }
    // Saving a basket under its own number must not count as a repeat. Changing only the seals of
    // club "12", basket "3" gives true and skips the search; renumbering it to "4" gives false,
    // and basket "4" is searched for. The old pair is compared untrimmed, so it should come as
    // stored.
    const bool misma = anterior && db::collation::compare(anterior->first, club) == 0 &&
                       db::collation::compare(anterior->second, ncesta) == 0;
    if (!misma && existeCesta(pal, codigo, club, ncesta)) {
        return u"Club Existente "_s;
    }
    db::Recordset rs;
    if (anterior) {
        // Searched by the old keys, since the row does not carry the new ones until they are set
        // below.
        rs = filaCesta(pal, codigo, anterior->first, anterior->second);
        if (rs.eof()) {
            throw db::recordDeleted(); // by another copy: never added back
        }
        rs.edit();
    } else {
        // existeCesta has just found no such row, so this search only serves to open a recordset
        // to add to.
        rs = filaCesta(pal, codigo, club, ncesta);
        rs.addNew();
    }
    rs.setValue(u"codigo"_s, codigo);
    rs.setValue(u"club"_s, club);
    rs.setValue(u"ncesta"_s, ncesta);
    const char16_t* campos[] = {u"p1", u"p2", u"p3", u"p4"};
    for (int i = 0; i < 4; ++i) {
        QString p = vb::Trim(c.precintos[i]);
        // Only the first two seals get the "0": four seals typed as "", "5", "", "7" are stored as
        // "0", "5", "", "7".
        if (i < 2 && p.isEmpty()) {
            p = u"0"_s;
        }
        rs.setValue(QString::fromUtf16(campos[i]), p);
    }
    rs.update();
    // An empty text means stored; both refusals return a message.
    return {};
}

void borrarCesta(db::Database& pal, const QString& codigo, const QString& club,
                 const QString& ncesta) {
    db::Recordset rs = filaCesta(pal, codigo, club, ncesta);
    // A basket that is no longer there is not an error: nothing is deleted.
    if (!rs.eof()) {
        rs.deleteRecord();
    }
}

int ponerCestasCero(db::Database& pal, const QString& codigo) {
    // Rows that already have a basket do not match, so a second run returns 0.
    return static_cast<int>(pal.execute(
        u"update coldeta set cesta = '0' where codigo = ? and cesta is null"_s, {codigo}));
}

QList<ClubConcurso> clubesConcurso(db::Database& pal, const QString& codigo) {
    const QHash<QString, QString> nombres = condicionesclub::nombresClubes(pal);
    QList<ClubConcurso> clubes;
    // count(distinct) leaves Nulls out, so without nz a club whose pigeons all lack a basket would
    // show none. Baskets "1", "1" and Null count as 2; "0" and Null together as 1.
    for (db::Reader r = pal.read(u"select club, count(*) as palomas, count(distinct socio) "
                                 u"as socios, count(distinct nz(cesta, '0')) as cestas "
                                 u"from coldeta where codigo = ? group by club order by club"_s,
                                 {codigo});
         r.next();) {
        const QString club = r.text(0);
        // The query gives pigeons before members and the struct wants members first, hence column
        // 2 before column 1.
        clubes << ClubConcurso{club, nombres.value(vb::Trim(club)), static_cast<int>(r.number(2)),
                               static_cast<int>(r.number(1)), static_cast<int>(r.number(3))};
    }
    return clubes;
}

// Joins two reads in memory: the seals from cesta and the pigeon counts from coldeta. The second
// one decides the list, so a basket with a cesta row but no pigeons does not appear.
QList<CestaClub> cestasClub(db::Database& pal, const QString& codigo, const QString& club) {
    // The seals of the club's baskets in one read, the first row of a basket.
    QList<std::pair<QString, Precintos>> sellos;
    for (db::Reader r =
             pal.read(u"select ncesta, p1, p2, p3, p4 from cesta where codigo = ? and club = ?"_s,
                      {codigo, vb::Trim(club)});
         r.next();) {
        sellos.append({r.text(0), {r.text(1), r.text(2), r.text(3), r.text(4)}});
    }
    // Basket numbers compare as the engine compares them.
    auto deCesta = [&sellos](const QString& n) {
        // Searched in reading order so that the first row of a repeated basket wins. A hash on the
        // text would match by exact characters instead of by the engine's rule.
        for (const auto& [ncesta, p] : sellos) {
            if (db::collation::equal(ncesta, n)) {
                return p;
            }
        }
        // A basket without a cesta row gets four empty seals.
        return Precintos{};
    };
    QList<CestaClub> lista;
    for (db::Reader r = pal.read(u"select nz(cesta, '0') as n, count(*) as palomas from coldeta "
                                 u"where codigo = ? and club = ? group by nz(cesta, '0') "
                                 u"order by nz(cesta, '0')"_s,
                                 {codigo, vb::Trim(club)});
         r.next();) {
        const QString n = r.text(0);
        lista << CestaClub{n, static_cast<int>(r.number(1)), deCesta(n)};
    }
    return lista;
}

QList<PalomaCesta> palomasCesta(db::Database& pal, const QString& codigo, const QString& club,
                                const QString& ncesta) {
    const QHash<QString, QString> nombres = nombresSocios(pal);
    QList<PalomaCesta> palomas;
    for (db::Reader r = pal.read(u"select pais, anilla, socio, rosor from coldeta where "_s +
                                     kDondeCesta + u" order by anilla"_s,
                                 {codigo, vb::Trim(club), vb::Trim(ncesta)});
         r.next();) {
        // A licence that no member has leaves the name empty; the pigeon is listed all the same.
        // The chip comes from the rosor column.
        palomas << PalomaCesta{vb::UCase(vb::Trim(r.text(0))), r.text(1),
                               nombres.value(vb::Trim(r.text(2))), r.text(3)};
    }
    return palomas;
}

void guardarPrecintos(db::Database& pal, const QString& codigo, const QString& club,
                      const QString& ncesta, const Precintos& p) {
    // Only the race code is trimmed. Club and basket are searched for and stored as passed, so
    // they must be the keys the lists gave.
    const QString c = vb::Trim(codigo);
    db::Recordset rs = filaCesta(pal, c, club, ncesta);
    if (rs.eof()) {
        rs.addNew();
    } else {
        rs.edit();
    }
    rs.setValue(u"codigo"_s, c);
    rs.setValue(u"club"_s, club);
    rs.setValue(u"ncesta"_s, ncesta);
    const char16_t* campos[] = {u"p1", u"p2", u"p3", u"p4"};
    for (int i = 0; i < 4; ++i) {
        // Unlike in guardarCesta, an empty first or second seal is stored empty, not as "0".
        rs.setValue(QString::fromUtf16(campos[i]), vb::Trim(p[i]));
    }
    rs.update();
}

QString nombreClase(const QString& letra) {
    static const QHash<QString, QString> clases{
        {u"N"_s, u"Nacional"_s},   {u"A"_s, u"Regional"_s},  {u"R"_s, u"Rayon"_s},
        {u"S"_s, u"Social"_s},     {u"P"_s, u"Pichon"_s},    {u"F"_s, u"Federativo"_s},
        {u"E"_s, u"Exposicion"_s}, {u"T"_s, u"INacional"_s}, {u"I"_s, u"IClub"_s}};
    // The letter must match exactly: a lower case "n" gives an empty name.
    return clases.value(letra);
}

QString nombreEdad(const QString& letra) {
    static const QHash<QString, QString> edades{
        {u"A"_s, u"Adultas"_s}, {u"J"_s, u"Joven"_s}, {u"P"_s, u"P.A\u00f1o"_s}};
    return edades.value(letra);
}

QString anillaImpresa(const QString& anilla) {
    // Characters 1 and 2 are the year, the third is skipped and up to seven are taken from the
    // fourth on. "24-123456789" becomes "24-1234567" and two spaces to fill the 12.
    return vb::LSet(vb::Trim(vb::Left(anilla, 2)) + u'-' + vb::Trim(vb::Mid(anilla, 4, 7)), 12);
}

namespace {

// The columns both prints take from a club of the list.
QVariantMap filaClub(const CarreraImpresion& c, const ClubConcurso& club) {
    // The keys are column names of enceste, because insertar builds its statement from them.
    // Counts go in as text here: 7 baskets give tcesta "7" and two spaces.
    return {{u"nasofe"_s, c.clase},
            {u"cconcurso"_s, vb::Trim(c.codigo)},
            {u"concurso"_s, c.nombre},
            {u"tcesta"_s, vb::LSet(QString::number(club.cestas), 3)},
            {u"club"_s, vb::Trim(vb::Left(club.nombre, 30))},
            {u"lclub"_s, vb::Trim(vb::Left(club.club, 4))},
            {u"nsocio"_s, vb::Left(QString::number(club.socios), 3)},
            {u"npal"_s, vb::Left(QString::number(club.palomas), 4)}};
}

void insertar(db::Database& informe, const QVariantMap& fila) {
    // A QVariantMap is sorted by key, and keys() and values() run in the same order, so each mark
    // gets the value of its column. A row with club and cesta gives "(cesta,club) values (?,?)".
    QStringList marcas(fila.size(), u"?"_s);
    informe.execute(u"insert into enceste ("_s + fila.keys().join(u',') + u") values ("_s +
                        marcas.join(u',') + u')',
                    fila.values());
}

// Everything porClub inserts falls inside the one transaction. If it throws, the commit is not
// reached.
template <typename PorClub>
void escribirPorClub(db::Database& informe, const QList<ClubConcurso>& clubes,
                     const Progreso& progreso, PorClub porClub) {
    db::Transaction t(informe);
    informe.execute(u"delete from enceste"_s);
    const int n = static_cast<int>(clubes.size());
    for (int i = 0; i < n; ++i) {
        porClub(clubes[i]);
        // The callback is optional, and calling an empty std::function throws. The maximum is one
        // more than the clubs: with 3 of them the last call is (4, 3).
        if (progreso) {
            progreso(n + 1, i + 1);
        }
    }
    t.commit();
}

} // namespace

void escribirListaCestas(db::Database& informe, db::Database& pal, const CarreraImpresion& c,
                         const QList<ClubConcurso>& clubes, const Progreso& progreso) {
    const QHash<QString, QString> nombres = nombresSocios(pal);
    const QString codigo = vb::Trim(c.codigo);
    escribirPorClub(informe, clubes, progreso, [&](const ClubConcurso& club) {
        for (const CestaClub& cesta : cestasClub(pal, codigo, club.club)) {
            QVariantMap fila = filaClub(c, club);
            // A blank date is left out of the row, so the insert does not name that column at all.
            if (!vb::Trim(c.enceste).isEmpty()) {
                fila.insert(u"fecha"_s, c.enceste);
            }
            // The basket number is text in cesta and a number in the print: "12" goes in as 12.
            fila.insert(u"cesta"_s, vb::Val(cesta.ncesta));
            fila.insert(u"palenv"_s, cesta.palomas);
            for (int i = 0; i < 4; ++i) {
                fila.insert(u"presc"_s + QString::number(i + 1), vb::LSet(cesta.precintos[i], 10));
            }
            // The basket goes in as cestasClub returned it, so for "0" the Null rows are printed
            // too and the rows agree with the count in palenv.
            for (db::Reader r = pal.read(u"select socio, anilla from coldeta where "_s +
                                             kDondeCesta + u" order by anilla"_s,
                                         {codigo, vb::Trim(club.club), cesta.ncesta});
                 r.next();) {
                // The same map serves all the pigeons of the basket: only these three columns are
                // replaced from one insert to the next.
                fila.insert(u"lsocio"_s, r.text(0));
                fila.insert(u"socio"_s, vb::LSet(nombres.value(vb::Trim(r.text(0))), 30));
                fila.insert(u"anilla"_s, anillaImpresa(r.text(1)));
                insertar(informe, fila);
            }
        }
    });
}

void escribirActaSuelta(db::Database& informe, const CarreraImpresion& c,
                        const QList<ClubConcurso>& clubes, const Progreso& progreso) {
    escribirPorClub(informe, clubes, progreso, [&](const ClubConcurso& club) {
        QVariantMap fila = filaClub(c, club);
        fila.insert(u"desig"_s, vb::LSet(c.suelta, 5));
        if (!vb::Trim(c.fecha).isEmpty()) {
            fila.insert(u"fecha"_s, c.fecha);
        }
        // In this print cesta holds how many baskets the club has, not a basket number. It is read
        // back from the padded text, so "7" with its two spaces gives 7.
        fila.insert(u"cesta"_s, vb::Val(fila.value(u"tcesta"_s).toString()));
        fila.insert(u"provincia"_s, c.provincia);
        insertar(informe, fila);
    });
}

} // namespace cestas
