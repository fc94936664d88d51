#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

// A season database with the member fields the coordinate pass reads and writes.
inline db::Database crearTemporadaSocios(const QString& ruta) {
    db::Database d = db::Database::create(ruta);
    d.execute(QStringLiteral("create table socios (slicencia text(10), snombre text(40), "
                             "sabcisl double, sordenadl double, sabcisa double, "
                             "sordenada double, shuso text(2))"));
    return d;
}

inline void altaSocio(db::Database& d, const QString& licencia, const QVariant& x,
                      const QVariant& y, const QVariant& abcisa = {}, const QVariant& ordenada = {},
                      const QVariant& huso = {}) {
    d.execute(
        QStringLiteral("insert into socios (slicencia, snombre, sabcisl, sordenadl, "
                       "sabcisa, sordenada, shuso) values (?, ?, ?, ?, ?, ?, ?)"),
        {licencia, QString(QStringLiteral("Socio ") + licencia), x, y, abcisa, ordenada, huso});
}

struct FilaSocio {
    QVariant sabcisl, sordenadl, sabcisa, sordenada, shuso, snombre;
};

inline FilaSocio leerSocio(db::Database& d, const QString& licencia) {
    db::Recordset rs =
        d.openRecordset(QStringLiteral("select * from socios where slicencia = ?"), {licencia});
    if (rs.eof()) {
        return {};
    }
    return {rs.value(QStringLiteral("sabcisl")), rs.value(QStringLiteral("sordenadl")),
            rs.value(QStringLiteral("sabcisa")), rs.value(QStringLiteral("sordenada")),
            rs.value(QStringLiteral("shuso")),   rs.value(QStringLiteral("snombre"))};
}
