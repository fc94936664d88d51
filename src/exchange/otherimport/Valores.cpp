/*
 * Gathers the values of one row as pairs of field name and value, then writes them to a recordset
 * in the order given. Texts, numbers and dates are checked against the table's definition as they
 * are added; a failed check leaves by an exception before its pair is appended. Values of the
 * program's own go in without a check.
 */
#include "exchange/otherimport/Valores.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/text/RecordReader.h"
#include "platform/vb/Dates.h"

using namespace Qt::StringLiterals;

namespace otherimport {

Rechazo::Rechazo(const QString& mensaje)
    : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}

FilaValores::FilaValores(const db::TableDef& tabla, QString donde)
    : tabla_(tabla), donde_(std::move(donde)) {}

const db::Field& FilaValores::campo(const QString& nombre) const {
    return tabla_.field(nombre);
}

void FilaValores::rechazar(const QString& origen, const QString& campo, const QString& valor,
                           const QString& porque) const {
    const QString de = origen.isEmpty() ? donde_ : donde_ + u", "_s + origen;
    throw Rechazo(u"No se ha grabado nada: en %1 el valor '%2' %3 para el campo %4 de %5."_s.arg(
        de, valor, porque, campo, tabla_.name()));
}

// Counts UTF-16 units and trims nothing, so blanks at the ends count; a text of exactly the
// field's size passes.
void FilaValores::texto(const QString& nombre, const QString& valor, const QString& origen) {
    const db::Field& f = campo(nombre);
    if (f.type == db::FieldType::Text && valor.size() > f.size)
        rechazar(origen, f.name, valor, u"pasa de %1 caracteres"_s.arg(f.size));
    valores_.append({f.name, valor});
}

void FilaValores::numero(const QString& nombre, const QString& valor, const QString& origen) {
    const db::Field& f = campo(nombre);
    bool ok = false;
    const std::optional<double> n = text::leerNumero(valor, &ok);
    if (!ok)
        rechazar(origen, f.name, valor, u"no es un número"_s);
    // Stays an invalid QVariant for a blank text, and the pair is appended all the same, so poner
    // still sets that field.
    QVariant v;
    if (n) {
        try {
            v = db::convertForField(f, *n);
        } catch (const db::Error&) {
            // The database error becomes a Rechazo, which names the row, the field and the value.
            rechazar(origen, f.name, valor, u"no cabe"_s);
        }
    }
    valores_.append({f.name, v});
}

void FilaValores::fecha(const QString& nombre, const QString& valor, const QString& origen) {
    const db::Field& f = campo(nombre);
    if (!vb::IsDate(valor.trimmed()))
        rechazar(origen, f.name, valor, u"no es una fecha"_s);
    valores_.append({f.name, vb::CDate(valor.trimmed())});
}

void FilaValores::valor(const QString& nombre, const QVariant& valor) {
    valores_.append({campo(nombre).name, valor});
}

QVariant FilaValores::operator[](const QString& campo) const {
    for (const auto& [nombre, v] : valores_) {
        if (nombre.compare(campo, Qt::CaseInsensitive) == 0)
            return v;
    }
    // A name that was not added gives the same invalid QVariant as a blank number.
    return {};
}

void FilaValores::poner(db::Recordset& rs) const {
    for (const auto& [nombre, v] : valores_)
        rs.setValue(nombre, v);
}

} // namespace otherimport
