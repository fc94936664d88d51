#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;

namespace dbadmin {

// The renewal of a season database from the template BDV\Palxxx.mdb: the
// season is saved under Tabla, the template put in its place, and every table
// of the saved season that the template also has is copied back row by row,
// a column the old table lacks getting its type's default (empty text, 0,
// False). The season database is never deleted unless its saved copy exists.
class SeasonRenewal {
public:
    explicit SeasonRenewal(ProgramState& state) : state_(state) {}

    // The working season's database as the Datos folder lists it (the
    // template's name, "XXX" at characters 4 to 6, is left out).
    QStringList seasonDatabases(const QString& anoTrabajo) const;

    // Renews each database; `rowsCopied` is told the running count of the
    // current table. Returns false after a failed copy (reported).
    bool
    RenovarBaseDatos(const QStringList& databases,
                     const std::function<void(const QString& table, qint64 rows)>& rowsCopied = {});

    // "Si" when the database at the path has a table CAMPTOS (any letter case).
    static QString BuscarCamptos(const QString& path);

    // The calculator: dividend / divisor to 8 decimal places, halves to even,
    // in the Spanish number form; empty text when it cannot be worked out.
    static QString dividir(const QString& dividend, const QString& divisor);

private:
    bool renew(const QString& name, const std::function<void(const QString&, qint64)>& rowsCopied);

    ProgramState& state_;
};

} // namespace dbadmin
