/*
 * Turns a CN1 listing or a workbook sheet into FilaLicencia rows, and writes such rows into the
 * table `socios`. Positions mean different things by source: position 1 is the clock in a listing
 * row but the licence number in a workbook row, so each kind of list must go to its own store
 * function. Both stores check column widths over the whole list before opening one transaction,
 * and collect the rows they name as passed over in the result's notices.
 */
#include "clocks/licencias/LicenciasSocios.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/sheet/Workbook.h"

#include <QSet>
#include <optional>

using namespace Qt::StringLiterals;

namespace relojes {

namespace {

// Characters `desde` to `hasta` of a line, counted from 1: what the line
// holds of them.
QString columnas(const QString& linea, int desde, int hasta) {
    // Both ends are included: 51 to 54 becomes mid(50, 4). A line that ends earlier gives a
    // shorter or empty string, so comparisons on short lines fail without a length check.
    return linea.mid(desde - 1, hasta - desde + 1);
}

bool esLineaClub(const QString& linea) {
    return columnas(linea, 51, 54) == u"Club"_s;
}

// The sheet's columns read, in the order they enter a row.
constexpr int kColumnasLibro[] = {3, 4, 6, 7, 8, 15, 16, 17, 18};
constexpr int kPrimeraFilaLibro = 6;

// The widths of the members' columns, to check a row before anything is stored.
class Anchos {
public:
    explicit Anchos(db::Database& pal) : socios_(pal.tableDef(u"socios"_s)) {}

    // A field the table lacks, or one with no positive size, sets no limit. With a width of 10,
    // ten characters pass and eleven throw.
    void comprobar(int fila, const QString& campo, const QString& valor) const {
        if (!socios_.hasField(campo)) {
            return;
        }
        const int ancho = socios_.field(campo).size;
        if (ancho > 0 && valor.size() > ancho) {
            throw ValorDemasiadoLargo(
                u"La fila %1 no cabe: \"%2\" tiene %3 caracteres y el campo %4 admite %5. "
                "No se ha grabado nada."_s.arg(fila)
                    .arg(valor)
                    .arg(valor.size())
                    .arg(campo)
                    .arg(ancho));
        }
    }

private:
    db::TableDef socios_;
};

// The stored key of the member whose licence, trimmed, is `licencia`.
std::optional<QString> socioDe(db::Database& pal, const QString& licencia) {
    // Returns the key as stored, not trimmed, because the updates compare `slicencia` exactly: a
    // key stored as "123 " is found by "123" but has to be updated as "123 ". When several members
    // match, the first one read is taken.
    db::Reader r =
        pal.read(u"select slicencia from socios where trim(slicencia) = ?"_s, {licencia});
    if (r.next()) {
        return r.text(0);
    }
    return std::nullopt;
}

std::optional<QString> clubDe(db::Database& pal, const QString& codigoFederacion) {
    db::Reader r =
        pal.read(u"select ccodigo from club where trim(ccodfed) = ?"_s, {codigoFederacion});
    if (r.next()) {
        return r.text(0);
    }
    return std::nullopt;
}

// What a workbook row stores.
struct Licencia {
    // Counted from 1 in the list, not the row of the sheet.
    int fila = 0;
    QString numero;   // position 1 trimmed
    QString licencia; // position 2 trimmed, with its mark
    QString codigo;   // position 3 trimmed: the club's federation code
    QString nombre;   // position 5 trimmed
};

// Both inputs are trimmed before the mark is worked out, so a blank ahead of the "T" or "X" does
// not hide it.
Licencia licenciaDe(const FilaLicencia& f, int fila) {
    Licencia l;
    l.fila = fila;
    l.numero = f.posicion(1).trimmed();
    l.licencia = licenciaMarcada(f.posicion(2).trimmed(), l.numero).trimmed();
    l.codigo = f.posicion(3).trimmed();
    l.nombre = f.posicion(5).trimmed();
    return l;
}

} // namespace

// what() carries the message as UTF-8; `mensaje_` keeps the QString for the dialogs.
ValorDemasiadoLargo::ValorDemasiadoLargo(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}

QString clubListadoCN1(const Lineas& lineas) {
    QString club;
    for (const QString& l : lineas) {
        if (esLineaClub(l)) {
            // No break, so a later club line replaces an earlier one. The 50 characters are kept
            // with their padding.
            club = columnas(l, 57, 106);
        }
    }
    return club;
}

QList<FilaLicencia> leerListadoCN1(const Lineas& lineas,
                                   const std::function<void(qsizetype, qsizetype)>& avance) {
    QList<FilaLicencia> filas;
    QString licencia, reloj, numero;
    bool relojDelBloque = false;
    // The first line is skipped, so progress runs from 1 to size - 1.
    const qsizetype total = lineas.size() - 1;
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QString& l = lineas[i];
        if (columnas(l, 5, 12) == u"licencia"_s) {
            licencia = columnas(l, 28, 32);
            // Only the flag is reset; `reloj` and `numero` keep the previous member's values until
            // the next "Reloj" line. The flag is what lets the store tell such carried values from
            // the licence's own.
            relojDelBloque = false;
        }
        if (columnas(l, 1, 5) == u"Reloj"_s) {
            reloj = columnas(l, 8, 15).trimmed();
            numero = columnas(l, 24, 31).trimmed();
            relojDelBloque = true;
        }
        // A licence line followed by its "Reloj" line gives two rows, the first flagged false and
        // the second true; further lines of the block repeat the second. A licence line shorter
        // than 28 characters empties `licencia` and stops the rows until the next one.
        if (!licencia.isEmpty()) {
            filas.append({licencia, {reloj, numero}, relojDelBloque});
        }
        if (avance) {
            avance(i, total);
        }
    }
    return filas;
}

// Whatever follows the letter in `valor` is dropped: "T45" with number " 123 " gives "T123", and
// "X45" gives "R123". An empty value matches neither letter and comes back empty.
QString licenciaMarcada(const QString& valor, const QString& numero) {
    const QChar primera = valor.isEmpty() ? QChar() : valor.front();
    if (primera == u'T' || primera == u't') {
        return u"T"_s + numero.trimmed();
    }
    if (primera == u'X' || primera == u'x') {
        return u"R"_s + numero.trimmed();
    }
    return valor;
}

QList<FilaLicencia> leerSociosExcel(db::Database& pal, const sheet::Workbook& libro,
                                    const std::function<void(int)>& avance) {
    const sheet::Sheet& hoja = libro.sheet(u"Hoja1"_s);
    QList<FilaLicencia> filas;
    // No upper bound: the first empty cell in column 3 ends the reading, even if filled rows
    // follow it.
    for (int r = kPrimeraFilaLibro;; ++r) {
        if (hoja.value(r, 3).toText().isEmpty()) {
            break;
        }
        FilaLicencia f;
        f.texto = QString::number(filas.size() + 1);
        for (int c : kColumnasLibro) {
            f.posiciones << hoja.value(r, c).toText();
        }
        const QString licencia = licenciaMarcada(f.posicion(2), f.posicion(1));
        // Appended after the nine columns, so it lands at position 10. grabarLicenciasSocios does
        // not read it and looks the member up itself.
        f.posiciones << (pal.exists(u"select 1 from socios where slicencia = ?"_s, {licencia})
                             ? u"S"_s
                             : u"N"_s);
        filas << f;
        if (avance) {
            avance(static_cast<int>(filas.size()));
        }
    }
    return filas;
}

QString textoAvisosLicencias(const text::AvisosLineas& avisos) {
    if (avisos.isEmpty()) {
        return {};
    }
    return u"No se ha grabado:\n"_s + avisos.join(u'\n');
}

ResultadoLicencias grabarLicenciasSocios(db::Database& pal, const QList<FilaLicencia>& filas,
                                         const std::function<void(int)>& avance) {
    ResultadoLicencias r;
    if (filas.isEmpty()) {
        return r;
    }
    QList<Licencia> licencias;
    const Anchos anchos(pal);
    // First pass: works out and checks every row before the transaction opens, so a value too long
    // in the last row stops the store before the first is written.
    for (int i = 0; i < filas.size(); ++i) {
        const Licencia l = licenciaDe(filas[i], i + 1);
        anchos.comprobar(l.fila, u"slicencia"_s, l.licencia);
        anchos.comprobar(l.fila, u"licreg"_s, l.numero);
        // An added member with a "T" or "R" licence gets this part as `licreg`, and it can differ
        // from the number: the value "R999" is kept as it is, whatever position 1 holds.
        anchos.comprobar(l.fila, u"licreg"_s, l.licencia.mid(1));
        anchos.comprobar(l.fila, u"snombre"_s, l.nombre);
        licencias << l;
    }

    db::Transaction t(pal);
    for (const Licencia& l : licencias) {
        // Called before the checks below, so passed-over rows advance the progress too.
        if (avance) {
            avance(l.fila);
        }
        if (l.licencia.isEmpty()) {
            r.avisos << u"Fila %1: no tiene licencia"_s.arg(l.fila);
            continue;
        }
        const std::optional<QString> club = clubDe(pal, l.codigo);
        if (!club) {
            r.avisos << u"Fila %1 (licencia %2): ningún club tiene el código de federación \"%3\""_s
                            .arg(l.fila)
                            .arg(l.licencia, l.codigo);
            continue;
        }
        const bool t_ = l.licencia.startsWith(u'T');
        const bool r_ = l.licencia.startsWith(u'R');
        // Looked up row by row inside the transaction, so a licence repeated in the list is added
        // by its first row and updated by the next.
        if (const std::optional<QString> socio = socioDe(pal, l.licencia)) {
            QString sql = u"update socios set licreg = ?, sclub = ?, snombre = ?"_s;
            db::Params p{l.numero, *club, l.nombre};
            // `licnac` changes just for marked licences: "T" stores the part after the letter, "R"
            // blanks it, and any other licence leaves the member's value alone.
            if (t_ || r_) {
                sql += u", licnac = ?"_s;
                p.append(t_ ? QVariant(l.licencia.mid(1)) : QVariant(QString()));
            }
            // The key goes last, matching the final placeholder, whether or not `licnac` was
            // added.
            p.append(*socio);
            pal.execute(sql + u" where slicencia = ?"_s, p);
        } else {
            // "T123" gives `licreg` and `licnac` 123; "R123" gives `licreg` 123 and a blank
            // `licnac`; an unmarked licence takes the number and an invalid QVariant for `licnac`.
            const QString licreg = t_ || r_ ? l.licencia.mid(1) : l.numero;
            const QVariant licnac = t_   ? QVariant(l.licencia.mid(1))
                                    : r_ ? QVariant(QString())
                                         : QVariant();
            pal.execute(u"insert into socios (slicencia, licreg, licnac, sclub, snombre) "
                        "values (?, ?, ?, ?, ?)"_s,
                        {l.licencia, licreg, licnac, *club, l.nombre});
        }
        ++r.grabados;
    }
    t.commit();
    return r;
}

ResultadoLicencias grabarRelojesCN1(db::Database& pal, const QList<FilaLicencia>& filas,
                                    const std::function<void(int)>& avance) {
    ResultadoLicencias r;
    const Anchos anchos(pal);
    // Checks all rows, including those passed over later, so a carried clock that is too long also
    // stops the store.
    for (int i = 0; i < filas.size(); ++i) {
        anchos.comprobar(i + 1, u"reloj"_s, filas[i].posicion(1));
        anchos.comprobar(i + 1, u"snreloj"_s, filas[i].posicion(2));
    }
    // The licences whose own block holds a clock; the others keep theirs.
    QSet<QString> conReloj;
    // Needs its own pass: the rows between a licence line and its "Reloj" line come first with the
    // flag false, and would otherwise be named as having no clock.
    for (const FilaLicencia& f : filas) {
        if (f.relojDelBloque) {
            conReloj.insert(f.texto.trimmed());
        }
    }
    db::Transaction t(pal);
    QSet<QString> nombradas;
    for (int i = 0; i < filas.size(); ++i) {
        const FilaLicencia& f = filas[i];
        if (avance) {
            avance(i + 1);
        }
        const QString licencia = f.texto.trimmed();
        const std::optional<QString> socio = socioDe(pal, licencia);
        const bool sinReloj = !conReloj.contains(licencia);
        if (!socio || (!f.relojDelBloque && sinReloj)) {
            // The listing gives a row per line, so each licence is named once, with the number of
            // its first row.
            if (!nombradas.contains(licencia)) {
                nombradas.insert(licencia);
                r.avisos << (socio ? u"Fila %1: la licencia %2 no tiene reloj en el listado; "
                                     "el socio se deja como estaba"_s
                                   : u"Fila %1: ningún socio tiene la licencia %2"_s)
                                .arg(i + 1)
                                .arg(licencia);
            }
            continue;
        }
        // The licence does have a clock in another row, so this one is passed over without a
        // notice.
        if (!f.relojDelBloque) {
            continue;
        }
        if (f.posicion(1).isEmpty() && f.posicion(2).isEmpty()) {
            continue;
        }
        pal.execute(u"update socios set reloj = ?, snreloj = ? where slicencia = ?"_s,
                    {f.posicion(1).toUpper(), f.posicion(2).toUpper(), *socio});
        // Counts rows written, not members: a "Reloj" line and three more lines in its block add 4
        // for one member.
        ++r.grabados;
    }
    t.commit();
    return r;
}

} // namespace relojes
