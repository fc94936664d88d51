#pragma once

// The Ferlan program's pigeon database as the program writes into it: the
// pigeons (Palomas) of one of its members. Its members ([Maestro de
// Socios]) are only read, and the reading is the caller's, through the
// program's database layer.

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace vendor {

// A pigeon row to add; colour 1 and an empty chip (" ") are the writer's.
struct PalomaFerlan {
    QString anilla; // "ESP-0081507-2024"
    QString socio;  // the member's code in the Ferlan program
    QString club;
    QString sexo; // "M" or "H"
    QString ano;  // the ring's year in four digits
};

class BaseFerlan {
public:
    virtual ~BaseFerlan() = default;

    // False for a file this program can only read (the Access file the
    // Ferlan program keeps): nothing is ever written into it.
    virtual bool escribible() const = 0;
    // In one transaction: the pigeons of `socio` deleted when `borrarSocio`,
    // then the rows added. When a row's ring is kept there already (after the
    // deletion), nothing at all is written and the code of the member who
    // keeps it comes back. db::Error: nothing written.
    virtual std::optional<QString> grabar(const QString& socio, bool borrarSocio,
                                          const QList<PalomaFerlan>& filas) = 0;
};

// The database at `rutaLocal` through the program's database layer: an
// SQLite file is written, an Access file only read (its reader needs no
// password, so `clave` only travels with the file). db::Error when it does
// not open.
std::unique_ptr<BaseFerlan> abrirBaseFerlan(const QString& rutaLocal, const QString& clave);

} // namespace vendor
