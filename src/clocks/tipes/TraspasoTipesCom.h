#pragma once

// Sending one member's pigeons to the TipesCom clock program: the pigeons
// his fancier in the TipesCom database lacks become rows of its Tauben
// table, all in one go. The database itself is reached through
// vendor::BaseTipesCom.

#include "clocks/tipes/TraspasoTipes.h"
#include "platform/Fwd.h"
#include "platform/vendor/TipesCom.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace relojes {

// The TipesCom database at the configuration's path (rutat, blanks around it
// aside); db::Error naming it when it does not open.
std::unique_ptr<vendor::BaseTipesCom> abrirTipesCom(const fs::Files& files, const QString& rutat);

// The refusal of a database this program can only read.
QString soloLecturaTipesCom(const QString& rutat);

// The fancier of the member's clock licence (Text8): the first in id order
// whose Znr has the licence's value, his id as a number. None for a licence
// of value 0.
std::optional<double> colombofiloTipesCom(const QList<vendor::ColombofiloTipesCom>& zuechter,
                                          const QString& licenciaReloj);

// The ring key of a ring in the program's form: the year, blanks, and the
// number ending at the 12th character (09-345: "09", seven blanks, "345").
// Empty when the number passes 10 characters.
QString claveTipesCom(const QString& panilla);

// The rows to add for the member's pigeons, or why none can be.
struct PlanTipesCom {
    QString rechazo;
    QList<vendor::PalomaTipesCom> filas;
};
PlanTipesCom planTipesCom(double zuechterid, const QList<vendor::ClaveTipesCom>& claves,
                          const QList<PalomaTraspaso>& palomas);

inline const QString kSocioNoExisteTipesCom =
    QStringLiteral("El Socio No Existe en el programa Tipescom");

} // namespace relojes
