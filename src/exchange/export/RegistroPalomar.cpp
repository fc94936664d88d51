/*
 * Turns rows of the table socios into FilaCenso rows, a key and the trimmed cells of a list, with
 * one function for each list. The tandem and grouped lists ask through miembros, which adds a club
 * condition only when the code stands for one club; the other two put the club into their own
 * query. Cells are read by their position in the select, so a field list and the code that reads
 * it have to change together.
 */
#include "exchange/export/RegistroPalomar.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/vb/Strings.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

const QString kBlanco = u" "_s;

// The members of the club in the box (every member for the all-clubs entry)
// with `campos`, in `orden`.
db::Reader miembros(db::Database& pal, const QString& campos, const QString& codigo,
                    const QString& donde, const QString& orden, const QString& ordenTodos) {
    // The fields, donde and the orders are joined into the SQL as they stand, so only fixed text
    // belongs in them; the club code is bound. A tandem list of one club ends "where standen =
    // 'Si' and sclub = ? order by slicencia".
    QString sql = u"select "_s + campos + u" from socios"_s;
    db::Params valores;
    QStringList condiciones;
    if (!donde.isEmpty())
        condiciones << donde;
    if (!todosLosClubes(codigo)) {
        condiciones << u"sclub = ?"_s;
        valores.append(codigo);
    }
    if (!condiciones.isEmpty())
        sql += u" where "_s + condiciones.join(u" and "_s);
    sql += todosLosClubes(codigo) ? ordenTodos : orden;
    return pal.read(sql, valores);
}

QStringList textos(const db::Reader& rd, int columnas) {
    QStringList r;
    r.reserve(columnas + 1);
    for (int i = 0; i < columnas; ++i)
        r << vb::Trim(rd.text(i));
    return r;
}

// The first cell becomes the row's key, so columnas must hold at least one.
FilaCenso fila(const QStringList& columnas) {
    FilaCenso f;
    f.columnas = columnas;
    f.clave = columnas.first();
    return f;
}

// The member's registration as the lists show it: one blank for none.
QString registroDe(const db::Reader& rd, int i) {
    // Only NULL gives the blank; a registration stored as empty text stays an empty cell.
    return rd.value(i).isNull() ? kBlanco : vb::Trim(rd.text(i));
}

// Positions 0 to 6 are read by textos, 7 is the registration, and 8, the club, serves only the
// grouping and is not a cell of a member's row.
const QString kCamposRegistro =
    u"slicencia, snombre, scategoria, sexo, sordenada, sabcisa, shuso, registro, sclub"_s;
const QString kPorLicencia = u" order by slicencia"_s;

} // namespace

bool todosLosClubes(const QString& codigo) {
    return codigo.isEmpty() || codigo == u"T" || codigo == u"t";
}

bool modoTandenZona(const QString& opcionElegida) {
    return opcionElegida == u"Exportar Tanden y Z.Infl.";
}

std::vector<FilaCenso> filasTandenRegistro(db::Database& pal, const QString& codigo) {
    std::vector<FilaCenso> filas;
    QHash<QString, QString> nombres; // the partners sought among the same members
    db::Reader rd = miembros(pal, u"slicencia, snombre, standen, liccon2, slitanden, snotanden"_s,
                             codigo, u"standen = 'Si'"_s, kPorLicencia, kPorLicencia);
    // Two passes, since a partner may come later by licence: with 10 paired to 20, the name of 20
    // is still unread at row 10. Cell 4 is held empty here and filled once nombres is complete.
    while (rd.next()) {
        QStringList c = textos(rd, 4);
        if (!nombres.contains(rd.text(0)))
            nombres.insert(rd.text(0), c[1]);
        c << QString() << vb::Trim(rd.text(4)) << vb::Trim(rd.text(5));
        filas.push_back(fila(c));
    }
    for (FilaCenso& f : filas) {
        const auto p = nombres.constFind(f.columnas[3]);
        f.columnas[4] = p == nombres.cend() ? kBlanco : *p;
    }
    return filas;
}

std::vector<FilaCenso> filasRegistro(db::Database& pal, const QString& codigo) {
    std::vector<FilaCenso> filas;
    // Only the club's own members: the all-clubs entry is no club code here.
    db::Reader rd = pal.read(u"select "_s + kCamposRegistro +
                                 u" from socios where sclub = ? order by slicencia"_s,
                             {codigo});
    while (rd.next()) {
        QStringList c = textos(rd, 7);
        // NULL and empty text both come out as one blank; "77" comes out as " 77".
        c << (rd.value(7).isNull() ? kBlanco : kBlanco + vb::Trim(rd.text(7)));
        filas.push_back(fila(c));
    }
    return filas;
}

std::vector<FilaCenso> filasRegistroAgrupadas(db::Database& pal, const QString& codigo) {
    QHash<QString, QString> clubes;
    {
        db::Reader rd = pal.read(u"select ccodigo, cnombre from club"_s);
        while (rd.next())
            if (!clubes.contains(rd.text(0)))
                clubes.insert(rd.text(0), vb::Trim(rd.text(1)));
    }
    std::vector<FilaCenso> filas;
    db::Reader rd = miembros(pal, kCamposRegistro, codigo, QString(), kPorLicencia,
                             u" order by sclub, slicencia"_s);
    // A fresh QString equals an empty one, so without primero a first run of members with an empty
    // sclub would get no heading.
    bool primero = true;
    QString club;
    auto separador = [&filas] {
        FilaCenso s;
        s.clave = kBlanco;
        s.columnas = QStringList(8, kBlanco);
        filas.push_back(std::move(s));
    };
    while (rd.next()) {
        const QString sclub = rd.text(8);
        // A new run starts where sclub changes, which needs the rows ordered by club first.
        if (primero || sclub != club) {
            if (!primero)
                separador();
            primero = false;
            club = sclub;
            FilaCenso h;
            h.clave = vb::Trim(sclub);
            const auto c = clubes.constFind(sclub);
            QStringList cabecera(8, QString());
            cabecera[0] = h.clave;
            cabecera[1] = c == clubes.cend() ? kBlanco : *c;
            h.columnas = cabecera;
            filas.push_back(std::move(h));
        }
        QStringList f = textos(rd, 7);
        f << registroDe(rd, 7);
        filas.push_back(fila(f));
    }
    // Closes the last run; with no members nothing is added. Two members in one club and one in
    // the next give seven rows: heading, two, blank, heading, one, blank.
    if (!primero)
        separador();
    return filas;
}

std::vector<FilaCenso> filasZonaRegistro(db::Database& pal, const QString& codigo) {
    std::vector<FilaCenso> filas;
    // The zone groups are listed one club at a time.
    if (todosLosClubes(codigo))
        return filas;
    db::Reader rd =
        pal.read(u"select slicencia, snombre, grupon, grupor, grupos from socios where sclub = ? "
                 u"order by slicencia"_s,
                 {codigo});
    while (rd.next())
        filas.push_back(fila(textos(rd, 5)));
    return filas;
}

} // namespace exportar
