#pragma once

// The staging table of the arrival imports: coldeta of Informe.mdb, one row
// per race, member and ring. Each reading empties it and fills it in one
// transaction; the first row of a (race, member, ring) wins, found by a
// lookup on an index of the layer's own (the table declares none).

#include "platform/Fwd.h"

#include <QString>
#include <optional>

namespace llegadas {

struct FilaImportacion {
    QString codigo;
    QString socio; // the member's licence, or the vendor's clock licence when no member matched
    QString anilla;
    QString comprobacion; // "hh:mm:ss", or a blank when the pigeon did not arrive
    QString dia;          // race day, or a blank
    QString club;
    std::optional<double> distancia; // metres; none without a member's loft
    std::optional<QString> macom;    // none: not written
    std::optional<QString> pais;     // none: not written
    std::optional<QString> desid;    // none: not written
    std::optional<int> palenv = 0;   // none: not written
    int palreg = 10;
    QString nreloj = QStringLiteral("1");
    QString rosor;
    QString carre;
    QString ordenadas, abcisas, huso; // "0.00" in the program's notation
    QString tireal;                   // "0.00"
    QString velocidad;                // "0.0000"
};

class TablaImportacion {
public:
    explicit TablaImportacion(db::Database& informe);

    // Deletes every row, whatever race it was for.
    void vaciar();
    bool existe(const QString& codigo, const QString& socio, const QString& anilla);
    void anadir(const FilaImportacion& f);
    db::Database& db() { return db_; }

private:
    db::Database& db_;
};

} // namespace llegadas
