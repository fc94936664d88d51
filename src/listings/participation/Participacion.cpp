/*
 * Reads a season's participation from its database and lays it out as text documents, printed
 * pages, report rows and the electoral census sheet. The reading functions return rows as a key
 * with a list of texts, and the layout functions take those texts by position, so a column order
 * is an agreement between both sides. Text lines pass through lineaDocumento, which cuts or pads
 * each cell to its width. The database functions open nothing themselves and work on the
 * connection they are given.
 */
#include "listings/participation/Participacion.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/report/LinePrinter.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QHash>
#include <cmath>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

QString raya(int n) {
    return QString(n, u'-');
}

// A stored number as whole digits: any decimals are dropped, not rounded.
QString numero(const QVariant& v) {
    return QString::number(qint64(db::numberOf(v)));
}

} // namespace

// ---- The frame

std::optional<QString> digitosTemporada(const QString& tecleado) {
    // The length is checked before the digits, so "2024" gives "24" while "24" or a year with a
    // blank beside it gives nothing. The comparison takes only 0 to 9, where QChar's own digit
    // test would accept numerals of other scripts.
    if (tecleado.size() != 4) {
        return std::nullopt;
    }
    for (QChar c : tecleado) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    return tecleado.mid(2, 2);
}

Celda blancos(int n) {
    return {QString(n, u' '), n};
}

Celda cuenta(qint64 n, int ancho) {
    const QString t = QString::number(n);
    // The cell grows with the number, because lineaDocumento would cut it and show a wrong count.
    // 12345 in a width of 4 takes 5, and the rest of the line moves one place to the right.
    return {t, std::max(ancho, int(t.size()))};
}

QString lineaDocumento(const QList<Celda>& celdas) {
    // The letters as typed: the print shows them whole, and the text file's
    // writer puts a letter it cannot hold as the nearest and names its line.
    QString linea;
    for (const Celda& c : celdas) {
        // A width of 0 means the text's own length, neither cut nor padded.
        const int ancho = c.ancho > 0 ? c.ancho : int(c.texto.size());
        QString t = c.texto.left(ancho);
        // A line break inside a stored text would split the row in two. Each is replaced by one
        // blank after the cut, so the width holds.
        t.replace(u'\r', u' ').replace(u'\n', u' ');
        linea += t.leftJustified(ancho, u' ');
    }
    return linea;
}

// Only the left side is padded: 20 letters in a width of 80 get 30 blanks before them and none
// after. A text longer than the width gets none and is kept whole.
QString centrado(const QString& texto, int ancho) {
    const int c = int(vb::Round((ancho - double(texto.size())) / 2));
    return QString(std::max(c, 0), u' ') + texto;
}

// ---- Members who flew

QString tituloSocios(Categoria c) {
    switch (c) {
    case Categoria::Nacionales:
        return u"Listado de Socios que han Volado en los Concursos Nacionales"_s;
    case Categoria::Regionales:
        return u"Listado de Socios que han Volado en los Concursos Regionales"_s;
    case Categoria::Todos:
        return u"Listado de Socios que han Volado en cualquier Concurso"_s;
    case Categoria::Electoral:
        // The electoral title is the return after the switch, which also gives the function a
        // result for every path.
        break;
    }
    return u"Listado de Socios que han Volado en Concurso Nacionales o Regionales"_s;
}

QString nombreDocumentoSocios(Categoria c, const QString& temporada) {
    // The codes are picked by the enumerator's number, so they must follow the order of Categoria
    // and a new category needs its entry here. Code N with season "2024" gives
    // "sovuelanN2024.txt".
    static const char16_t* codigos[] = {u"N", u"R", u"T", u"CE"};
    return u"sovuelan"_s + QString::fromUtf16(codigos[int(c)]) + temporada + u".txt"_s;
}

namespace {

struct Socio {
    QString licreg, licnac, nombre, dni, provincia, club, tanden, lic2;
};

// The values fill the fields of Socio by position. All are strings, so a change of order in either
// place would compile and silently swap columns.
Socio socioDe(const db::Reader& r) {
    return {r.text(u"licreg"_s),  r.text(u"licnac"_s),     r.text(u"snombre"_s),
            r.text(u"sdni"_s),    r.text(u"sprovincia"_s), r.text(u"sclub"_s),
            r.text(u"standen"_s), r.text(u"liccon2"_s)};
}

// Builds the query whose order sociosQueVolaron depends on: it takes equal licences as one member
// only while they follow each other. rowid settles ties in stored order. The text holds one
// parameter when conClub is true and none otherwise, and the caller must pass values to match.
QString seleccionSocios(Categoria c, bool conClub) {
    QString donde;
    // Licences beginning with a letter are all worth 0: the trimmed licence
    // after the value keeps each member's rows together, one run each.
    QString orden = u"val(socio), trim(socio), rowid"_s;
    switch (c) {
    case Categoria::Nacionales:
        donde = u"nasofe = 'N'"_s;
        if (!conClub) {
            orden = u"socio, rowid"_s;
        }
        break;
    case Categoria::Regionales:
        donde = u"nasofe = 'A'"_s;
        if (!conClub) {
            orden = u"socio desc, rowid"_s;
        }
        break;
    case Categoria::Todos:
        donde = u"1 = 1"_s;
        // A condition that always holds gives the club's "and" something to follow.
        break;
    case Categoria::Electoral:
        donde = u"(nasofe = 'N' or nasofe = 'A')"_s;
        orden = u"socio, rowid"_s;
        break;
    }
    if (conClub) {
        donde += u" and club = ?"_s;
    }
    return u"select socio from coldeta where "_s + donde + u" order by "_s + orden;
}

} // namespace

// Turns the participation rows into one row per member. The licences are read in order first, then
// each run of equal ones is consumed as a unit and its member looked up. Without `pasada` a row
// carries just licence, name, club and number; with it, the remaining columns, the partner's data
// and the exclusions below apply too. `avance` hears how many licences of the total are consumed.
std::vector<Fila> sociosQueVolaron(db::Database& pal, Categoria c, const QString& club, bool pasada,
                                   const std::function<void(int, int)>& avance) {
    const QString codigo = club.trimmed();
    QStringList seleccion;
    {
        db::Reader r = codigo.isEmpty() ? pal.read(seleccionSocios(c, false))
                                        : pal.read(seleccionSocios(c, true), {codigo});
        while (r.next()) {
            seleccion << r.text(0);
        }
    }
    // Members and clubs looked up by one pass each; the first in licence
    // (or code) order wins.
    QHash<QString, Socio> porLicencia;
    // The electoral census knows a member by licreg, so it needs two steps: from licreg to the
    // licence, and from the licence to the member in porLicencia.
    QHash<QString, QString> licenciaPorLicReg;
    {
        db::Reader r = pal.read(u"select * from socios order by slicencia"_s);
        while (r.next()) {
            const QString lic = r.text(u"slicencia"_s);
            if (!porLicencia.contains(lic)) {
                porLicencia.insert(lic, socioDe(r));
            }
            const QString reg = r.text(u"licreg"_s);
            if (!licenciaPorLicReg.contains(reg)) {
                licenciaPorLicReg.insert(reg, lic);
            }
        }
    }
    // Full club names by code, as sclub in the member's record holds only the code.
    QHash<QString, QString> clubes;
    {
        db::Reader r = pal.read(u"select ccodigo, cnombre from club order by ccodigo"_s);
        while (r.next()) {
            if (!clubes.contains(r.text(0))) {
                clubes.insert(r.text(0), r.text(1));
            }
        }
    }
    std::vector<Fila> filas;
    // The index advances inside the body, by a whole run at a time. That happens before any
    // `continue`, so a member left out cannot make the loop repeat.
    for (qsizetype i = 0; i < seleccion.size();) {
        const QString l = seleccion[i].trimmed();
        const qsizetype primera = i;
        const auto igual = [&](const QString& socio) {
            // With `pasada` the stored licence must equal the trimmed one exactly; without it
            // blanks and capitals are ignored. "a12" and "A12 " in succession make one run in the
            // second case and two in the first.
            return pasada ? socio == l : socio.trimmed().toUpper() == l.toUpper();
        };
        while (i < seleccion.size() && igual(seleccion[i])) {
            ++i;
            if (avance) {
                avance(int(i), int(seleccion.size()));
            }
        }
        if (i == primera) { // a stored licence with blanks around it is a run of its own
            ++i;
        }
        QStringList col(kColumnasSvuelan);
        if (!pasada) {
            const Socio s = porLicencia.value(l);
            col[sLicencia] = l;
            col[sSocio] = s.nombre;
            col[sClub] = clubes.value(s.club);
            // Numbers the listed members one after another, unlike the `pasada` rows further down.
            col[sNumero] = QString::number(filas.size() + 1);
            filas.push_back({l, col});
            continue;
        }
        QString mostrada = l;
        Socio s;
        // An empty licence looks nobody up, yet it still produces a row with the member's columns
        // empty.
        if (!l.isEmpty()) {
            if (c == Categoria::Electoral) {
                // One leading T is taken off and then one leading R, in that order: "TR123" and
                // "R123" both become "123", but "RT5" becomes "T5".
                QString k = l.startsWith(u'T') ? l.mid(1) : l;
                k = k.startsWith(u'R') ? k.mid(1) : k;
                const auto it = licenciaPorLicReg.constFind(k);
                if (it == licenciaPorLicReg.cend()) {
                    // A licence whose licreg no member has is left out of the census altogether.
                    // The other categories keep such a row with empty member data.
                    continue;
                }
                s = porLicencia.value(*it);
                mostrada = k;
            } else {
                s = porLicencia.value(l);
                // DNI and province are kept for the electoral census alone, so the other listings
                // show these columns empty.
                s.dni.clear();
                s.provincia.clear();
            }
        }
        // Licence "0" makes no row. The test comes after the prefixes are removed, so a census
        // licence "R0" that finds a member is left out as well.
        if (mostrada == u"0"_s) {
            continue;
        }
        col[sLicencia] = mostrada;
        col[sLicReg] = s.licreg;
        col[sLicNac] = s.licnac;
        col[sSocio] = s.nombre;
        col[sDni] = s.dni;
        col[sClub] = clubes.value(s.club);
        col[sProv] = s.provincia;
        // The position of the run's first row among all the participation rows, not a count of
        // members: runs of 3 and 2 rows are numbered 1 and 4.
        col[sNumero] = QString::number(primera + 1);
        col[sTanden] = s.tanden;
        // The partner's columns are filled only for a member marked exactly "Si". A partner
        // licence that matches no member leaves a single blank as the name, and a blank licence
        // leaves the name empty.
        if (s.tanden == u"Si"_s) {
            col[sLic2] = s.lic2;
            if (!s.lic2.trimmed().isEmpty()) {
                const auto it = porLicencia.constFind(s.lic2);
                col[sNombre2] = it == porLicencia.cend() ? u" "_s : it->nombre;
            }
        }
        filas.push_back({mostrada, col});
    }
    return filas;
}

// The heading and the rules are made for 80 columns, while the member rows run wider. The closing
// total is the number of rows given.
QStringList documentoSocios(const QString& propietario, const QString& titulo,
                            const QString& temporada, const std::vector<Fila>& filas) {
    const QString linea80 = raya(80), blanco80(80, u' ');
    QStringList l;
    l << centrado(propietario.trimmed(), 80) << linea80 << blanco80 << blanco80;
    const QString t = titulo.trimmed();
    // The season is added after centring, so it hangs to the right without moving the title.
    l << centrado(t, 80) + u"  "_s + temporada.trimmed();
    l << linea80 << blanco80 << blanco80;
    // The captions of the three licences stand over their columns.
    constexpr int lic = kAnchoLicencia;
    l << u"LConc"_s.leftJustified(lic + 2) + u"LicReg"_s.leftJustified(lic + 3) +
             u"LicNac"_s.leftJustified(lic + 4) +
             u"Socio                           DNI        Club                     Provincia   "
             u"Tanden       Socio2    "_s;
    l << linea80;
    for (const Fila& f : filas) {
        const auto v = [&](int i) { return f.columnas.value(i).trimmed(); };
        l << lineaDocumento({blancos(2), {v(sLicencia), lic}, blancos(2), {v(sLicReg), lic},
                             blancos(2), {v(sLicNac), lic},   blancos(2), {v(sSocio), 30},
                             blancos(2), {v(sDni), 10},       blancos(2), {v(sClub), 25},
                             blancos(2), {v(sProv), 10},      blancos(2), {v(sTanden), 2},
                             blancos(2), {v(sLic2), 0},       blancos(2), {v(sNombre2), 30}});
    }
    l << u"  Total de Socios   "_s + QString::number(filas.size()) + u" "_s;
    return l;
}

void escribirSvuelan(db::Database& informe, const QString& titulo, const QString& fede,
                     const QString& temporada, const std::vector<Fila>& filas) {
    // The old rows go and the new ones come in one transaction, so a failed insert does not leave
    // the report with part of a listing.
    db::Transaction tx(informe);
    informe.execute(u"delete from svuelan"_s);
    // Drops the 11 characters of "Listado de ", so the report's type reads "Socios que han
    // Volado...". The titles of tituloSocios must keep that beginning.
    const QString tipo = titulo.mid(11).trimmed();
    for (const Fila& f : filas) {
        informe.execute(u"insert into svuelan (licencia, licreg, licnac, tipo, socio, fede, club, "
                        u"año) values (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                        {f.columnas.value(sLicencia), f.columnas.value(sLicReg),
                         f.columnas.value(sLicNac), tipo, f.columnas.value(sSocio), fede,
                         f.columnas.value(sClub), temporada});
    }
    tx.commit();
}

void llenarCensoElectoral(sheet::SheetWriter& hoja, const QString& temporada,
                          const std::vector<Fila>& filas) {
    // With no members the sheet is left as it was, without even the year.
    if (filas.empty()) {
        return;
    }
    hoja.setText({2, 1}, u"Año : "_s + temporada.trimmed());
    // The order of the sheet's columns, from the first to the tenth. The loop's limit of 10 is the
    // length of this table, so a column added here must be counted there too.
    static const int columnas[] = {sLicencia, sLicReg, sLicNac, sSocio, sDni,
                                   sClub,     sProv,   sTanden, sLic2,  sNombre2};
    // Members start on row 4, so the third one stands on row 6.
    int fila = 4;
    for (const Fila& f : filas) {
        for (int c = 0; c < 10; ++c) {
            hoja.setText({fila, c + 1}, f.columnas.value(columnas[c]).trimmed());
        }
        ++fila;
    }
}

// ---- Pigeons sent per club

QString tituloClubes(Clase c) {
    switch (c) {
    case Clase::Nacionales:
        return u"Listado de Club que han Volado en los Concursos Nacionales"_s;
    case Clase::Regionales:
        return u"Listado de Socios que han Volado en los Concursos Regionales"_s;
    case Clase::Todos:
        return u"Listado de Socios que han Volado en cualquier Concurso"_s;
    case Clase::Federativos:
        break;
    }
    return u"Listado de Socios que han Volado en cualquier Concurso Federativos"_s;
}

// The suffixes follow the enumerator's number, like the codes of the members' document. The name
// holds no season, so documents of the same class from two seasons share it.
QString nombreDocumentoClubes(Clase c) {
    static const char16_t* sufijos[] = {u"Nac", u"Reg", u"Tod", u"Fed"};
    return u"PalomasClub"_s + QString::fromUtf16(sufijos[int(c)]) + u".txt"_s;
}

std::vector<Fila> concursosDeClase(db::Database& pal, Clase c) {
    // The null entry means every kind: the query then has no condition and takes no parameter.
    // Both choices below test the same pointer, which keeps the statement and its values in step.
    static const char16_t* letras[] = {u"N", u"A", nullptr, u"F"};
    const char16_t* letra = letras[int(c)];
    const QString sql = u"select cocodigo, conombre, copalomas from concurso"_s +
                        (letra ? u" where conasofe = ?"_s : QString()) + u" order by cocodigo"_s;
    db::Reader r = letra ? pal.read(sql, {QString::fromUtf16(letra)}) : pal.read(sql);
    std::vector<Fila> filas;
    while (r.next()) {
        const QString codigo = r.text(0).trimmed();
        filas.push_back({codigo, {codigo, r.text(1), numero(r.value(2))}});
    }
    return filas;
}

// One row per stored palclub row of the race, in stored order. The race code is compared as given,
// and a club without a known name shows a blank.
std::vector<Fila> clubesDeConcurso(db::Database& pal, const QString& concurso) {
    QHash<QString, QString> nombres;
    {
        db::Reader r = pal.read(u"select ccodigo, cnombre from club order by ccodigo"_s);
        while (r.next()) {
            const QString codigo = r.text(0).trimmed();
            // Of several clubs with the same trimmed code, the first in code order gives the name.
            if (!nombres.contains(codigo)) {
                nombres.insert(codigo, r.text(1));
            }
        }
    }
    db::Reader r = pal.read(u"select pcclub, pcpaloma, pcnsocio from palclub where pcccodigo = ? "
                            u"order by rowid"_s,
                            {concurso});
    std::vector<Fila> filas;
    while (r.next()) {
        // The running number is the row's key, so it stays unique even if a club appears twice in
        // the race.
        const QString orden = QString::number(filas.size() + 1);
        const QString club = r.text(0).trimmed();
        filas.push_back(
            {orden,
             {orden, club, nombres.value(club, u" "_s), numero(r.value(1)), numero(r.value(2))}});
    }
    return filas;
}

// Each race gets its own line and a rule, then its clubs. A race without clubs keeps that line and
// the rule but has no captions.
QStringList documentoClubes(const QString& propietario, const std::vector<ConcursoClubes>& cc) {
    const QString linea85 = raya(85), blanco85(85, u' ');
    QStringList l;
    l << centrado(propietario, 98) << linea85 << blanco85
      << u" Relacion de Palomas Mandadas por los Club en los vuelo Siguiente "_s << linea85
      << blanco85;
    for (const ConcursoClubes& c : cc) {
        const QStringList& r = c.concurso.columnas;
        l << lineaDocumento({blancos(2),
                             {r.value(0), kAnchoConcurso},
                             blancos(2),
                             {r.value(1), 40},
                             blancos(2),
                             cuenta(r.value(2).toLongLong(), 4)});
        l << linea85;
        if (!c.clubes.empty()) {
            l << u"  Ord     codigo        Club                              Palomas Nº Socios"_s;
        }
        for (const Fila& f : c.clubes) {
            const QStringList& v = f.columnas;
            l << lineaDocumento({blancos(2),
                                 cuenta(v.value(0).toLongLong(), 3),
                                 blancos(6),
                                 {v.value(1), 4},
                                 blancos(2),
                                 {v.value(2), 40},
                                 blancos(3),
                                 cuenta(v.value(3).toLongLong(), 3),
                                 blancos(5),
                                 cuenta(v.value(4).toLongLong(), 3)});
        }
        l << blanco85 << blanco85;
    }
    return l;
}

// Prints one race or member on a page: the owner's name, a bold line with the first three texts of
// `cabecera`, the column captions and the rows, each followed by an empty line. The rows must
// arrive already laid out.
report::Document impresoLineas(const QString& propietario, const QStringList& cabecera,
                               const QString& encabezado, const QStringList& filas) {
    report::LinePrinter p;
    p.setFont(u"Courier New"_s, 10);
    p.setBold(false);
    p.line();
    const QString nombre = propietario.trimmed();
    // The name is measured to centre it, so the font and weight must be set before this point; a
    // later change would put it off centre.
    p.line(nombre, p.pageWidth() / 2 - p.textWidth(nombre) / 2);
    p.line(raya(97));
    p.line();
    p.setBold(true);
    // The race's code or the member's licence, whole.
    p.line(lineaDocumento({blancos(2),
                           {cabecera.value(0), std::max(kAnchoConcurso, kAnchoLicencia)},
                           blancos(2),
                           {cabecera.value(1), 40},
                           blancos(15),
                           {cabecera.value(2), 4}}));
    p.line();
    // Bold is for the heading line alone and must be off before the rule and the rows.
    p.setBold(false);
    p.line(raya(97));
    p.line(encabezado);
    p.line();
    for (const QString& f : filas) {
        p.line(f);
        p.line();
    }
    p.line(raya(97));
    return p.end();
}

// Takes a row of clubesDeConcurso and leaves out its first text, the running number; the printed
// line starts with the club's code.
QString lineaImpresaClub(const QStringList& v) {
    return lineaDocumento({blancos(2),
                           {v.value(1), 4},
                           blancos(2),
                           {v.value(2), 40},
                           blancos(2),
                           cuenta(v.value(3).toLongLong(), 4),
                           blancos(6),
                           cuenta(v.value(4).toLongLong(), 3)});
}

QString encabezadoImpresoClubes() {
    return u" Codigo       Club                              Palomas   Nº Socios"_s;
}

// Takes a row of palomasDeSocio: number, ring and entries. The widths 4, 15 and 4 are repeated in
// encabezadoImpresoPalomas so that the captions stand over their columns, and must be changed in
// both.
QString lineaImpresaPaloma(const QStringList& v) {
    return lineaDocumento({blancos(2),
                           {v.value(0), 4},
                           blancos(2),
                           {v.value(1), 15},
                           blancos(2),
                           cuenta(v.value(2).toLongLong(), 4)});
}

QString encabezadoImpresoPalomas() {
    return lineaDocumento(
        {blancos(2), {u"O"_s, 4}, blancos(2), {u"Anilla"_s, 15}, blancos(2), {u"NºC"_s, 4}});
}

// ---- Pigeons flown per member

std::vector<Fila> sociosConPalomas(db::Database& pal, const QString& club) {
    // Different rings per licence over the whole season, counted in one query. The inner distinct
    // matters: a ring entered in three races counts once, so three entries of one pigeon are 1 and
    // not 3.
    QHash<QString, qint64> palomas;
    {
        db::Reader r = pal.read(u"select socio, count(*) from (select distinct socio, anilla "
                                u"from coldeta where nasofe = 'S') group by socio"_s);
        while (r.next()) {
            palomas.insert(r.text(0), qint64(r.number(1)));
        }
    }
    db::Reader r = pal.read(
        u"select slicencia, snombre from socios where sclub = ? order by slicencia"_s, {club});
    std::vector<Fila> filas;
    while (r.next()) {
        const QString lic = r.text(0).trimmed();
        // A licence without social entries is not in the table and gives 0, so it falls below the
        // minimum of two like a member with a single pigeon.
        const qint64 n = palomas.value(lic);
        if (n >= 2) {
            filas.push_back({lic, {lic, r.text(1), QString::number(n)}});
        }
    }
    return filas;
}

// The inner query finds the rings this member entered in social races. The outer one counts the
// social rows of those rings under whatever licence, so a ring with 3 rows of his and 1 of another
// member shows 4. A ring he never entered does not appear.
std::vector<Fila> palomasDeSocio(db::Database& pal, const QString& licencia) {
    db::Reader r = pal.read(
        u"select anilla, count(*) from coldeta where nasofe = 'S' and anilla in (select anilla "
        u"from coldeta where socio = ? and nasofe = 'S') group by anilla order by anilla"_s,
        {licencia});
    std::vector<Fila> filas;
    while (r.next()) {
        const QString orden = QString::number(filas.size() + 1);
        filas.push_back({orden, {orden, r.text(0).trimmed(), numero(r.value(1))}});
    }
    return filas;
}

// Shared by the document and by the progress text shown while it is being written, so both show a
// member alike.
QString lineaSocioPalomas(const QStringList& v) {
    return lineaDocumento({{v.value(0), kAnchoLicencia},
                           blancos(2),
                           {v.value(1), 40},
                           blancos(2),
                           cuenta(v.value(2).toLongLong(), 4)});
}

// Writes for each member his line, a rule and his rings. The rings are numbered here by position,
// and the number stored in the first column of each row is not used.
QStringList documentoPalomas(const QString& propietario, const QString& temporada,
                             const std::vector<SocioPalomas>& ss) {
    const QString linea85 = raya(85), blanco85(85, u' ');
    QStringList l;
    l << centrado(propietario, 98) << linea85 << blanco85
      << u" Relacion de Palomas Mandadas por los Socios en el Año : "_s + temporada << linea85
      << blanco85 << u"  Licencia   Socio                             Palomas"_s;
    for (const SocioPalomas& s : ss) {
        const QStringList& v = s.socio.columnas;
        l << u"  "_s + lineaSocioPalomas(v);
        l << linea85;
        qint64 k = 0;
        for (const Fila& p : s.palomas) {
            ++k;
            // The gap shrinks as the number grows, so that both always take 8 places up to 999 and
            // the rings line up: 7 takes 3 with its blanks plus 5, 42 takes 4 plus 4, and 100
            // takes 5 plus 3.
            const int hueco = k < 10 ? 5 : k < 100 ? 4 : 3;
            l << lineaDocumento({blancos(2),
                                 {u" "_s + QString::number(k) + u" "_s, 0},
                                 blancos(hueco),
                                 {p.columnas.value(1), kAnchoAnilla},
                                 blancos(5),
                                 cuenta(p.columnas.value(2).toLongLong(), 2)});
        }
        l << blanco85 << blanco85;
    }
    return l;
}

} // namespace listados
