#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

// The rows of a season that name a member or a ring that no longer exists:
// pigeons, race rows and ring ranges of a licence no member holds, tandem
// partners no member holds, race rows of a ring no pigeon holds. Each as
// "table: value", so a failing test says which.
inline QStringList filasHuerfanas(db::Database& pal) {
    const struct {
        const char* tabla;
        const char* sql;
    } comprobaciones[] = {
        {"paloma", "select psocio from paloma p where trim(psocio) <> '' and not exists "
                   "(select 1 from socios s where s.slicencia = p.psocio)"},
        {"coldeta", "select socio from coldeta c where not exists "
                    "(select 1 from socios s where s.slicencia = c.socio)"},
        {"anisoci", "select socio from anisoci a where not exists "
                    "(select 1 from socios s where s.slicencia = a.socio)"},
        {"socios", "select liccon2 from socios o where trim(liccon2) <> '' and not exists "
                   "(select 1 from socios s where s.slicencia = o.liccon2)"},
        {"coldeta", "select anilla from coldeta c where not exists "
                    "(select 1 from paloma p where p.panilla = c.anilla)"},
    };
    QStringList r;
    for (const auto& c : comprobaciones) {
        for (auto rs = pal.openRecordset(QString::fromLatin1(c.sql)); !rs.eof(); rs.moveNext()) {
            r << QString::fromLatin1(c.tabla) + QStringLiteral(": ") + rs.value(0).toString();
        }
    }
    return r;
}
