#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class ProgramState;

namespace dbadmin {

// The renewal of a season database from the template BDV\Palxxx.mdb: the
// season is saved under Tabla, its tables are made again as the template
// defines them and every table of the saved season is copied back row by
// row, a column the old table lacks getting its type's default (empty text,
// 0, False); a table the template lacks comes back as it was. The work is
// done inside the season's own file in one transaction, so the handles the
// program holds on it stay valid and a failure leaves the season as it was.
class SeasonRenewal {
public:
    explicit SeasonRenewal(ProgramState& state) : state_(state) {}

    // The working season's database as the Datos folder lists it (the
    // template's name, "XXX" at characters 4 to 6, is left out).
    QStringList seasonDatabases(const QString& anoTrabajo) const;

    using Progress = std::function<void(const QString& table, qint64 rows)>;

    // Renews each database; `tableStarts` is told each table with rows to
    // copy and their number, `rowsCopied` the running count of the current
    // table. Returns false after a failure (reported), stopping there.
    bool RenovarBaseDatos(const QStringList& databases, const Progress& rowsCopied = {},
                          const Progress& tableStarts = {});

    // "Si" when the database at the path has a table CAMPTOS (any letter case).
    static QString BuscarCamptos(const QString& path);

    // The calculator: dividend / divisor to 8 decimal places, halves to even,
    // in the Spanish number form; empty text when it cannot be worked out.
    static QString dividir(const QString& dividend, const QString& divisor);

private:
    bool renew(const QString& name, const Progress& rowsCopied, const Progress& tableStarts);

    ProgramState& state_;
};

} // namespace dbadmin
