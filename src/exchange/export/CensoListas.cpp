/*
 * Builds the rows of the census lists from the paloma, socios and club tables. Both pigeon lists
 * go through palomas(), which takes the owners from a hash made beforehand and lays the rows in
 * ring order; both member lists turn a socios row into fourteen columns with columnasSocio() and
 * then adjust or reorder them. Each fill composes its SQL first, because the same text and values
 * serve the count behind the progress and the reading itself. Column positions are a contract: the
 * seniority order and the federation list pick columns by number.
 */
#include "exchange/export/CensoListas.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// Orders by number before text, so "9" comes before "10"; the text then settles licences of equal
// value, such as "07" and "7".
const QString kOrdenLicencia = u" order by val(slicencia), slicencia"_s;

// A group column shows a blank when it has no value.
QString oBlanco(const QString& v) {
    return v.isEmpty() ? u" "_s : v;
}

// A pigeon's owner as its list row shows it.
struct Dueno {
    QString nombre, club, pareja;
};

// Letter case is ignored but blanks are not: "Si" counts, "SI " does not.
bool esTanden(const QString& standen) {
    return standen.compare(u"SI"_s, Qt::CaseInsensitive) == 0;
}

// Every member by licence, the first of each licence kept, with the name,
// club and tandem partner its pigeons' rows show: worked out once a member,
// not once a pigeon.
QHash<QString, Dueno> duenos(db::Database& pal) {
    struct Fila {
        QString snombre, sclub, standen, snotanden, liccon2;
    };
    // Read whole before any owner is made, because liccon2 may name a member whose licence sorts
    // later.
    QHash<QString, Fila> leidos;
    db::Reader rd =
        pal.read(u"select slicencia, snombre, sclub, standen, snotanden, liccon2 from socios "
                 u"order by slicencia"_s);
    while (rd.next()) {
        const QString lic = rd.text(0);
        if (!leidos.contains(lic))
            leidos.insert(lic, {rd.text(1), rd.text(2), rd.text(3), rd.text(4), rd.text(5)});
    }
    QHash<QString, Dueno> r;
    r.reserve(leidos.size());
    for (auto d = leidos.cbegin(); d != leidos.cend(); ++d) {
        const bool tanden = esTanden(d->standen);
        Dueno s;
        s.nombre =
            vb::UCase(tanden && !vb::Trim(d->snotanden).isEmpty() ? d->snotanden : d->snombre);
        s.club = d->sclub;
        s.pareja = u" "_s;
        // The partner column takes the partner's own snombre; without a tandem, or when liccon2
        // finds no member, the single blank stays.
        if (tanden) {
            if (auto p = leidos.constFind(d->liccon2); p != leidos.cend())
                s.pareja = p->snombre;
        }
        r.insert(d.key(), std::move(s));
    }
    return r;
}

// With season year 24, ring year 23 is of Adultas and 24 of Pichones. A ring year above the
// season's belongs to neither, and a ring with no leading digit has year 0 and so counts as
// Adultas in any season year above 0.
bool deLaEdad(const QString& anilla, Edad edad, int ano) {
    switch (edad) {
    case Edad::Todas:
        return true;
    case Edad::Adultas:
        return anoAnilla(anilla) < ano;
    case Edad::Pichones:
        return anoAnilla(anilla) == ano;
    }
    return true;
}

// `where` is SQL text put into both queries, so `valores` is bound once to each and must fit both.
// An age other than Todas drops rows after reading, since the ring year is worked out here and not
// in the query.
std::vector<FilaCenso> palomas(db::Database& pal, const QString& where, const db::Params& valores,
                               Edad edad, int ano, bool marcar, const AvanceLista& avance = {}) {
    const QHash<QString, Dueno> socios = duenos(pal);
    TextosComunes colores;
    // The list is in ring order, but the ring index gives the pigeons in no
    // order of the file: walked row by row it reads a page per pigeon once
    // the census outgrows the page cache. So the index gives each pigeon's
    // place (its own pages alone, in its order), and the table is read as it
    // lies, each row laid at its place.
    const QString sql =
        u"select rowid, pais, panilla, psocio, chip, psexo, pcolor from paloma"_s + where;
    // The total counts the rows of `where` before the age is looked at, so the walk below tells
    // each row it reads, listed or not.
    Avance paso = Avance::de(pal, sql, valores, avance);
    db::Reader rd = pal.read(sql, valores);
    // Standing on its first row, the table's reader holds the file's read
    // lock, so the places are those of the rows it reads.
    bool hay = rd.next();
    struct Lugar {
        qint64 fila;
        quint32 puesto;
    };
    std::vector<Lugar> lugares;
    {
        db::Reader ix = pal.read(
            u"select rowid, panilla from paloma"_s + where + u" order by panilla"_s, valores);
        while (ix.next()) {
            // The size before the insertion is the place: the first pigeon kept gets 0, and one of
            // another age takes no number, so the places have no gaps.
            if (deLaEdad(ix.text(1), edad, ano))
                lugares.push_back({static_cast<qint64>(ix.number(0)), quint32(lugares.size())});
        }
    }
    // The walk below goes forward through both sides at once, so the places must ascend by rowid
    // as the table's rows do.
    std::sort(lugares.begin(), lugares.end(),
              [](const Lugar& a, const Lugar& b) { return a.fila < b.fila; });
    // Every row laid where it stays, none moved as the list fills.
    std::vector<FilaCenso> filas(lugares.size());
    auto lugar = lugares.cbegin();
    for (; hay; hay = rd.next()) {
        paso();
        const auto fila = static_cast<qint64>(rd.number(0));
        // With places for rowids 3 and 7, table row 5 moves on to 7, finds no match and is
        // skipped; row 7 then matches.
        while (lugar != lugares.cend() && lugar->fila < fila)
            ++lugar;
        if (lugar == lugares.cend() || lugar->fila != fila)
            continue; // not of the age listed
        const QString anilla = rd.text(2);
        FilaCenso& f = filas[lugar->puesto];
        f.clave = rd.text(1);
        f.marcada = marcar;
        const auto d = socios.constFind(rd.text(3));
        // A pigeon whose psocio is no member still gets a row, with empty name and club and a
        // blank partner.
        const bool conDueno = d != socios.cend();
        // Only a capital H at the start gives "H"; an empty sex or another letter is shown as "M".
        const QString sexo = rd.text(5).startsWith(u'H') ? u"H"_s : u"M"_s;
        f.columnas =
            text::TextosFila::de({f.clave, vb::UCase(vb::Trim(anilla)),
                                  conDueno ? QStringView(d->nombre) : QStringView(),
                                  conDueno ? QStringView(d->club) : QStringView(), rd.text(4), sexo,
                                  colores(rd.text(6)), conDueno ? QStringView(d->pareja) : u" "});
    }
    return filas;
}

// The order is fixed: 0 is the licence, used as the row's tag, 1 and 2 the regional and national
// licences, 10 to 12 the groups, 13 the registration date. The reader must come from kCamposSocio,
// as the fields are fetched by name.
QStringList columnasSocio(const db::Reader& rd) {
    return {vb::Trim(rd.text(u"slicencia"_s)),
            vb::UCase(vb::Trim(rd.text(u"licreg"_s))),
            vb::Trim(rd.text(u"licnac"_s)),
            rd.text(u"snombre"_s),
            vb::Trim(rd.text(u"sclub"_s)),
            rd.text(u"fnac"_s),
            vb::Left(rd.text(u"scategoria"_s), 1),
            rd.text(u"sordenada"_s),
            rd.text(u"sabcisa"_s),
            rd.text(u"shuso"_s),
            oBlanco(rd.text(u"grupon"_s)),
            oBlanco(rd.text(u"grupor"_s)),
            oBlanco(rd.text(u"grupos"_s)),
            rd.text(u"santiguedad"_s)};
}

const QString kCamposSocio =
    u"select slicencia, licreg, licnac, snombre, sclub, fnac, scategoria, sordenada, sabcisa, "
    u"shuso, grupon, grupor, grupos, santiguedad from socios"_s;

// Newest registration first; a text that is no date after every date, in
// the order it came.
void porAntiguedad(std::vector<FilaCenso>& filas) {
    auto fecha = [](const FilaCenso& f) {
        const QString t = vb::Trim(f.columnas.value(13));
        return vb::IsDate(t) ? vb::CDate(t).date() : QDate();
    };
    std::vector<std::pair<QDate, FilaCenso>> conFecha;
    conFecha.reserve(filas.size());
    // fecha(f) yields its own QDate before the pair takes over the row, since std::move by itself
    // moves nothing.
    for (FilaCenso& f : filas)
        conFecha.emplace_back(fecha(f), std::move(f));
    std::stable_sort(conFecha.begin(), conFecha.end(), [](const auto& a, const auto& b) {
        // Dates 2020, none, 2022 come out as 2022, 2020, none. Two rows without a date compare as
        // equal, and the stable sort leaves them in the order they came.
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        return a.first > b.first;
    });
    filas.clear();
    for (auto& [d, f] : conFecha)
        filas.push_back(std::move(f));
}

} // namespace

ModoCenso modoCenso(const QString& opcionElegida) {
    if (opcionElegida == u"Exportar Censo")
        return ModoCenso::Palomas;
    if (opcionElegida == u"Exportar Tanden")
        return ModoCenso::Tanden;
    return ModoCenso::Socios;
}

bool esTodos(const QString& codigo) {
    return vb::UCase(vb::Trim(codigo)) == u"T";
}

// "23-12345" gives 23. Only the first character is tested for a digit, so "2A" gives 2 by Val;
// "ES" gives 0.
int anoAnilla(const QString& anilla) {
    const QString dos = vb::Left(anilla, 2);
    if (dos.isEmpty() || !dos[0].isDigit())
        return 0;
    return static_cast<int>(vb::Val(dos));
}

// "2024" gives 24, the same two-digit form as anoAnilla(), so the two can be compared. Mid counts
// from 1.
int anoTemporada(const QString& confano) {
    return static_cast<int>(vb::Val(vb::Mid(confano, 3, 2)));
}

std::vector<FilaCenso> filasPalomas(db::Database& pal, const PeticionPalomas& p,
                                    const AvanceLista& avance) {
    const QString codigo = vb::Trim(p.codigo);
    // The code box's label offers an empty code for every pigeon, as "T".
    if (codigo == u"T" || codigo.isEmpty())
        return palomas(pal, QString(), {}, Edad::Todas, p.ano, p.marcar, avance);
    return palomas(pal, u" where pclub = ?"_s, {codigo}, p.edad, p.ano, p.marcar, avance);
}

std::vector<FilaCenso> filasPalomasFederacion(db::Database& pal, const PeticionPalomas& p,
                                              const AvanceLista& avance) {
    // The code chooses no club here: "T" merely lifts the age class, and p.marcar is not looked
    // at.
    const Edad edad = vb::Trim(p.codigo) == u"T" ? Edad::Todas : p.edad;
    return palomas(pal, QString(), {}, edad, p.ano, true, avance);
}

qint64 registrosDe(db::Database& pal, const QString& sql, const db::Params& valores) {
    db::Reader n = pal.read(u"select count(*) from ("_s + sql + u")"_s, valores);
    return n.next() ? qint64(n.number(0)) : 0;
}

Avance Avance::de(db::Database& pal, const QString& sql, const db::Params& valores,
                  const AvanceLista& oyente) {
    // Without a listener the count query is not run. The result keeps a reference to `oyente`,
    // which must therefore outlive it.
    return {oyente, oyente ? registrosDe(pal, sql, valores) : 0};
}

ListaCenso filasSocios(db::Database& pal, const PeticionSocios& p, const AvanceLista& avance) {
    ListaCenso r;
    const QString codigo = vb::Trim(p.codigo);
    QString sql = kCamposSocio;
    db::Params valores;
    bool antiguedad = false;
    if (p.grupos <= 1) {
        r.vaciar = true;
        sql += p.porZona ? u" order by zonas, val(slicencia), slicencia"_s : kOrdenLicencia;
    } else if (codigo == u"T") {
        sql += p.porLicencia ? kOrdenLicencia : u" order by snombre"_s;
    } else {
        // With the seniority order refused the same members come by licence,
        // whatever another window left in the shared member set.
        antiguedad = p.antiguedad && p.altasCompletas == u"S";
        sql += p.porZona ? u" where zonas = ?"_s : u" where sclub = ?"_s;
        valores = {codigo};
        // A zone's members come grouped by club, unless the seniority order follows: then licence
        // order is the base that ties and missing dates keep.
        sql += p.porZona && !antiguedad ? u" order by sclub, val(slicencia), slicencia"_s
                                        : kOrdenLicencia;
    }
    r.altasCompletas = u"S"_s;
    Avance paso = Avance::de(pal, sql, valores, avance);
    db::Reader rd = pal.read(sql, valores);
    while (rd.next()) {
        paso();
        const QStringList columnas = columnasSocio(rd);
        FilaCenso f;
        f.columnas = columnas;
        f.clave = columnas.first();
        f.marcada = p.marcar;
        if (columnas.last() == QStringView(kMascaraAlta))
            r.altasCompletas = u"N"_s;
        r.filas.push_back(std::move(f));
    }
    if (antiguedad)
        porAntiguedad(r.filas);
    return r;
}

std::vector<FilaCenso> filasSociosFederacion(db::Database& pal, const PeticionSocios& p,
                                             const AvanceLista& avance) {
    struct Club {
        QString ccodfed, cnombre;
    };
    QHash<QString, Club> clubes;
    {
        db::Reader rd = pal.read(u"select ccodigo, ccodfed, cnombre from club"_s);
        while (rd.next())
            if (!clubes.contains(rd.text(0)))
                clubes.insert(rd.text(0), {rd.text(1), rd.text(2)});
    }
    QString sql = kCamposSocio;
    // In licence or name order the clubs can alternate: members of A, A, B, A give three headers,
    // for A, B and A. The last order keeps each club together.
    if (p.grupos <= 1 || (vb::Trim(p.codigo) == u"T" && p.porLicencia))
        sql += kOrdenLicencia;
    else if (vb::Trim(p.codigo) == u"T")
        sql += u" order by snombre"_s;
    else
        sql += u" order by sclub, val(slicencia), slicencia"_s;
    std::vector<FilaCenso> filas;
    Avance paso = Avance::de(pal, sql, {}, avance);
    db::Reader rd = pal.read(sql);
    // Needed because the first member's club may be the empty text, which equals the initial
    // `club` and would get no header.
    bool primero = true;
    QString club;
    while (rd.next()) {
        paso();
        const QString sclub = rd.text(u"sclub"_s);
        if (primero || sclub != club) {
            primero = false;
            club = sclub;
            const auto c = clubes.constFind(sclub);
            const QString blanco = u" "_s;
            FilaCenso h;
            h.clave = QString::fromUtf16(kCabeceraClub);
            h.columnas = {h.clave,
                          u"Club"_s,
                          c != clubes.cend() ? c->ccodfed : blanco,
                          c != clubes.cend() ? c->cnombre : blanco,
                          QString(),
                          QString(),
                          QString(),
                          blanco,
                          blanco,
                          blanco,
                          blanco,
                          blanco,
                          blanco,
                          QString()};
            filas.push_back(std::move(h));
        }
        // Tested after the header, so a club whose members have no numeric licence still shows its
        // header row.
        if (!vb::IsNumeric(vb::Trim(rd.text(u"slicencia"_s))))
            continue;
        QStringList columnas = columnasSocio(rd);
        FilaCenso f;
        f.clave = columnas.first();
        // Column 1 takes the national licence in place of the regional one, and grupor and grupos
        // are blanked.
        columnas[1] = vb::UCase(vb::Trim(rd.text(u"licnac"_s)));
        columnas[11] = u" "_s;
        columnas[12] = u" "_s;
        f.columnas = columnas;
        f.marcada = true;
        filas.push_back(std::move(f));
    }
    return filas;
}

} // namespace exportar
