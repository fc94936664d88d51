/*
 * Reads and writes the rows of federaciones for the list and the record window. filasFederaciones
 * and buscarNombreFederacion both reopen the shared s.rsFederaciones, the first running it to its
 * end and the second leaving it on the match, so a position held there does not outlive either
 * call. The other functions look a row up by its code in a recordset of their own, except that
 * guardarFederacion can edit the one its caller read. No transaction is opened here.
 */
#include "masterdata/federations/FederacionDatos.h"

#include "core/ProgramState.h"
#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <optional>

using namespace Qt::StringLiterals;

namespace federaciones {

QString consulta(Orden orden) {
    // Codes are text, so val() is what puts "9" before "10"; plain text order would reverse them.
    return orden == Orden::Codigo ? u"select * from federaciones order by val(ccodigo)"_s
                                  : u"select * from federaciones order by cnombre"_s;
}

// A federation code as the database compares it: letter case and trailing
// blanks (kept by older files) do not count.
QString claveFederacion(const QString& codigo) {
    // "A1  " and "a1" both give "a1".
    return vb::RTrim(codigo).toCaseFolded();
}

// Clubs per federation code (by claveFederacion), in one grouped query.
QHash<QString, qint64> clubesPorFederacion(db::Database& pal) {
    QHash<QString, qint64> n;
    auto rs = pal.openRecordset(u"select cfede, count(*) as n from club group by cfede"_s);
    for (; !rs.eof(); rs.moveNext()) {
        // The sum matters: groups the query returns apart may fold to the same key here, and a
        // plain assignment would keep just the last count.
        n[claveFederacion(rs.text(u"cfede"_s))] += static_cast<qint64>(rs.number(u"n"_s));
    }
    return n;
}

QList<FilaFederacion> filasFederaciones(ProgramState& s, Orden orden) {
    QList<FilaFederacion> filas;
    s.rsFederaciones = s.dbPal.openRecordset(consulta(orden));
    // Stays without a value when the count fails, which leaves the column blank; a federation
    // without clubs shows "0" instead.
    std::optional<QHash<QString, qint64>> clubes;
    try {
        clubes = clubesPorFederacion(s.dbPal);
    } catch (const db::Error&) {
        // no club table in this season: the column stays empty
    }
    // The telephone is right-aligned with blanks to this width: a number of 7 characters gets 2 in
    // code order and 3 in name order. Empty and longer ones are left as they are.
    const int ancho = orden == Orden::Codigo ? 9 : 10;
    for (; !s.rsFederaciones.eof(); s.rsFederaciones.moveNext()) {
        const db::Recordset& rs = s.rsFederaciones;
        const QString codigo = db::textOrEmpty(rs, u"ccodigo"_s);
        const QString tel = db::textOrEmpty(rs, u"ctelefono"_s);
        // The key is the code as stored, not its folded form, because the other functions look the
        // row up with it.
        filas << FilaFederacion{
            codigo,
            {codigo, vb::UCase(db::textOrEmpty(rs, u"cnombre"_s)),
             tel.isEmpty() || tel.size() >= ancho ? tel : QString(ancho - tel.size(), u' ') + tel,
             clubes ? QString::number(clubes->value(claveFederacion(codigo))) : QString(),
             db::textOrEmpty(rs, u"anillas"_s) + u' '}};
    }
    return filas;
}

bool existeFederacion(db::Database& pal, const QString& codigo) {
    return !pal.openRecordset(u"select ccodigo from federaciones where ccodigo = ?"_s, {codigo})
                .eof();
}

QString buscarNombreFederacion(ProgramState& s, const QString& texto) {
    s.rsFederaciones = s.dbPal.openRecordset(consulta(Orden::Nombre));
    const QString patron = u'*' + db::collation::likeLiteral(texto.trimmed()) + u'*';
    // eof() is tested first, so no search is started on an empty table.
    if (s.rsFederaciones.eof() || !s.rsFederaciones.findFirst(u"cnombre like ?"_s, {patron})) {
        return {};
    }
    return s.rsFederaciones.text(u"cnombre"_s);
}

void cambiarCodigoFederacion(db::Database& pal, const QString& anterior, const QString& nuevo) {
    // With no row under `anterior` nothing is written.
    auto rs = pal.openRecordset(u"select * from federaciones where ccodigo = ?"_s, {anterior});
    if (!rs.eof()) {
        rs.edit();
        rs.setValue(u"ccodigo"_s, nuevo);
        rs.update();
    }
}

void borrarFederacion(db::Database& pal, const QString& codigo) {
    pal.execute(u"delete from federaciones where ccodigo = ?"_s, {codigo});
}

db::Recordset leerFilaFederacion(db::Database& pal, const QString& codigo) {
    return pal.openRecordset(u"select * from federaciones where ccodigo = ?"_s, {codigo});
}

Federacion leerFederacion(db::Database& pal, const QString& codigo) {
    return leerFederacion(
        pal.openRecordset(u"select * from federaciones where ccodigo = ?"_s, {codigo}));
}

Federacion leerFederacion(const db::Recordset& rs) {
    if (rs.eof()) {
        // A missing row gives a Federacion with every field empty, so an empty codigo tells the
        // caller there was none.
        return {};
    }
    // Capitals are applied on reading as well as on saving, so a row stored in small letters is
    // shown as it will be saved.
    auto m = [&](const char16_t* c) { return vb::UCase(rs.text(QString::fromUtf16(c))); };
    // Values go in by position and all are QString: a swapped pair would still compile, so this
    // order must follow the struct's fields.
    return {rs.text(u"ccodigo"_s),
            m(u"cnombre"),
            m(u"ccalle"),
            m(u"cpoblacion"),
            rs.text(u"ccodpostal"_s),
            m(u"cprovincia"),
            m(u"ccorreo"),
            m(u"ctelefono"),
            m(u"Nif")};
}

void guardarFederacion(db::Database& pal, const QString& anterior, const Federacion& f,
                       db::Recordset* fila) {
    const bool alta = anterior.isEmpty();
    // `fila` counts only for a change; a new row opens its own recordset even when one is given.
    auto rs = !alta && fila ? *fila
                            : pal.openRecordset(u"select * from federaciones where ccodigo = ?"_s,
                                                {alta ? f.codigo.trimmed() : anterior});
    if (alta) {
        rs.addNew();
        // The code is written for a new row alone. On a change, a different f.codigo has no
        // effect; cambiarCodigoFederacion is the way to alter it.
        rs.setValue(u"ccodigo"_s, f.codigo.trimmed());
    } else {
        if (rs.eof()) {
            return; // removed meanwhile: nothing to change
        }
        rs.edit();
    }
    rs.setValue(u"cnombre"_s, vb::UCase(f.nombre));
    rs.setValue(u"ccalle"_s, vb::UCase(f.calle));
    rs.setValue(u"cpoblacion"_s, vb::UCase(f.poblacion));
    rs.setValue(u"ccodpostal"_s, f.codpostal);
    rs.setValue(u"cprovincia"_s, vb::UCase(f.provincia));
    rs.setValue(u"ccorreo"_s, vb::UCase(f.correo));
    rs.setValue(u"ctelefono"_s, vb::UCase(f.telefono));
    rs.setValue(u"Nif"_s, vb::UCase(f.nif));
    rs.update();
}

} // namespace federaciones
