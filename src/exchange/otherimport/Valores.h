#pragma once

// The values an import stores, checked against their fields before anything
// is written: a text longer than its field, a number or a date that does not
// read are refused with a message naming where the value came from.

#include "platform/db/TableDef.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace db {
class Recordset;
}

namespace otherimport {

// A value refused before the store began; the message is the user's.
class Rechazo : public std::runtime_error {
public:
    explicit Rechazo(const QString& mensaje);
    const QString& mensaje() const { return mensaje_; }

private:
    QString mensaje_;
};

// The values of one row of `tabla`, in the order given. `donde` names the
// row in the messages ("la fila 3 de la lista").
class FilaValores {
public:
    FilaValores(const db::TableDef& tabla, QString donde);

    // A text as it stands.
    void texto(const QString& campo, const QString& valor, const QString& origen = {});
    // A number as the exchange files write it ("1234,5" or "1234.5"); a
    // blank text is no value.
    void numero(const QString& campo, const QString& valor, const QString& origen = {});
    // A date in the Spanish form ("01/03/2024").
    void fecha(const QString& campo, const QString& valor, const QString& origen = {});
    // A value of the program's own (a number, a fixed text).
    void valor(const QString& campo, const QVariant& valor);

    const QList<QPair<QString, QVariant>>& valores() const { return valores_; }
    QVariant operator[](const QString& campo) const;
    // Writes every value into the recordset's current edit.
    void poner(db::Recordset& rs) const;

private:
    const db::Field& campo(const QString& nombre) const;
    [[noreturn]] void rechazar(const QString& origen, const QString& campo, const QString& valor,
                               const QString& porque) const;

    db::TableDef tabla_;
    QString donde_;
    QList<QPair<QString, QVariant>> valores_;
};

} // namespace otherimport
