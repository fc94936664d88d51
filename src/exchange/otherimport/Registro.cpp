/*
 * Reads a club's registry sheet into text rows and later writes those rows to the table socios.
 * Licences are compared by their whole-number value, not their text, both to tell member rows from
 * other rows and to find members already stored. Storing first works out every row's values in
 * memory, then applies them in order within one transaction. The order matters, because a repeated
 * new licence is added by its first row and edited by the next.
 */
#include "exchange/otherimport/Registro.h"

#include "exchange/otherimport/Celdas.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/sheet/Workbook.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace otherimport {

QStringList FilaRegistro::columnas() const {
    return {orden, licencia, socio, registro, poblacion, ordenada, abcisa, huso};
}

// Positions follow columnas and the order in which the struct's members are declared. Missing
// columns give empty texts.
FilaRegistro FilaRegistro::deColumnas(const QStringList& c) {
    const auto at = [&](int i) { return i < c.size() ? c[i] : QString(); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7)};
}

std::optional<qint64> licenciaEntera(const QString& licencia) {
    const QString t = licencia.trimmed();
    // Any 18 digits fit in a qint64, so the conversion below cannot overflow.
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    // Accepts only the digits 0 to 9: "00123" gives 123, while "-5" and "12a" give nothing.
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return t.toLongLong();
}

namespace {

// A number cell holding a whole number reads as its digits.
std::optional<qint64> entera(const sheet::Value& v) {
    if (v.kind() == sheet::Value::Kind::Number) {
        const double n = v.toNumber().value_or(-1);
        // Below 1e15 a double holds whole numbers exactly, so the cast loses nothing. 123.0 gives
        // 123; 12.5 and negatives give nothing, as does the -1 used when no number is read.
        if (n >= 0 && n < 1e15 && std::floor(n) == n)
            return static_cast<qint64>(n);
        return std::nullopt;
    }
    return v.kind() == sheet::Value::Kind::Text ? licenciaEntera(v.toText()) : std::nullopt;
}

} // namespace

LecturaRegistro LeerRegistroExcel(const sheet::Workbook& libro, bool hojaNueva, int primeraFila,
                                  const Avance& avance) {
    const sheet::Sheet& h = libro.sheet(u"Hoja1"_s);
    LecturaRegistro l;
    const int cabecera = hojaNueva ? 4 : 5;
    l.club = h.value(cabecera, 1).toText().trimmed().left(4);
    l.nombreClub = h.value(cabecera, 2).toText().trimmed();
    l.registroClub = h.value(cabecera, 3).toText().trimmed();
    // Bounds the loop when no "*" or empty licence ends the list. A first row past the sheet's end
    // still gives one pass.
    const int maximo = std::max(ultimaFila(h), primeraFila);
    const auto blanco = [](const sheet::Value& v) -> QString { return v.toText() + u' '; };
    for (int r = primeraFila; r <= maximo; ++r) {
        const sheet::Value lic = h.value(r, 1);
        // The export's list ends with "*" in the row after its last member.
        if (lic.isEmpty() || lic.toText().trimmed() == u"*"_s)
            break;
        // A row whose licence is not a whole number is skipped without ending the list: "101",
        // "Total", "102", "*" lists 101 and 102, numbered 1 and 2.
        if (entera(lic)) {
            FilaRegistro f;
            f.orden = QString::number(l.filas.size() + 1);
            f.licencia = lic.toText();
            f.socio = h.value(r, 2).toText().toUpper() + u' ';
            f.registro = blanco(h.value(r, 3));
            f.poblacion = blanco(h.value(r, 4));
            f.ordenada = blanco(h.value(r, 5));
            f.abcisa = blanco(h.value(r, 6));
            f.huso = blanco(h.value(r, 7));
            l.filas.append(f);
        }
        if (avance)
            avance(r, maximo);
    }
    return l;
}

void GrabarRegistro(db::Database& pal, const QList<FilaRegistro>& filas, const QString& club) {
    // The members by their licence's value, the first in licence order.
    QHash<qint64, QString> porValor;
    {
        db::Reader r = pal.read(u"select slicencia from socios order by slicencia"_s);
        while (r.next()) {
            const QString lic = r.text(0);
            // "0123" and "123" share the value 123; the one that sorts first is kept and receives
            // the update.
            if (const std::optional<qint64> n = licenciaEntera(lic); n && !porValor.contains(*n))
                porValor.insert(*n, lic);
        }
    }
    const db::TableDef socios = pal.tableDef(u"socios"_s);
    struct Paso {
        QString existente; // the member's licence as stored; empty: a new member
        FilaValores valores;
    };
    QList<Paso> pasos;
    // New licences already met in this list, so that only the first row of each supplies the name
    // and club.
    QHash<qint64, bool> nuevos;
    for (int i = 0; i < filas.size(); ++i) {
        const FilaRegistro& f = filas[i];
        const std::optional<qint64> n = licenciaEntera(f.licencia);
        if (!n)
            continue;
        FilaValores v(socios, u"la fila %1 de la lista"_s.arg(i + 1));
        // Registry number and town are the only fields written for an existing member; name and
        // club stay as stored. The coordinates and huso in the list are not stored.
        v.texto(u"registro"_s, f.registro.trimmed(), u"Registro"_s);
        v.texto(u"spoblacion"_s, f.poblacion.trimmed(), u"Poblacion"_s);
        // Empty means no such member: a licence that has a value cannot be empty text.
        const QString existente = porValor.value(*n);
        if (existente.isEmpty() && !nuevos.contains(*n)) {
            // A new licence is stored from its value, so "00123" is written as "123".
            v.texto(u"slicencia"_s, QString::number(*n), u"licencia"_s);
            v.texto(u"snombre"_s, f.socio.trimmed(), u"socio"_s);
            v.texto(u"sclub"_s, club, u"Club"_s);
            nuevos.insert(*n, true);
        }
        pasos.append({existente.isEmpty() ? QString::number(*n) : existente, v});
    }

    db::Transaction t(pal);
    for (const Paso& p : pasos) {
        // Opened afresh for each step, so a second row of a new licence finds the member the first
        // one added and edits it instead of adding another.
        db::Recordset rs = pal.openRecordset(
            u"select * from socios where slicencia = ? order by slicencia"_s, {p.existente});
        if (rs.eof())
            rs.addNew();
        else
            rs.edit();
        p.valores.poner(rs);
        rs.update();
    }
    // Reached only when every step has been written, so the import is kept as a whole.
    t.commit();
}

} // namespace otherimport
