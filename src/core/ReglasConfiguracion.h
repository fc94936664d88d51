#pragma once

#include "core/Instalacion.h"

#include <QString>
#include <QStringList>

// The rules the configuration row carries: regions, their codes and the
// championship type each region imposes.
namespace core {

// The regions the configuration window offers, in its order.
const QStringList& regiones();
// The championship types, in the window's order.
const QStringList& tiposCampeonato();

// The region code of a stored region: its first three letters, except "Otras",
// which stands for every region without rules of its own and gives "Zir".
QString codigoComunidad(const QString& comunidad);

// The code whose rules apply: "Kor", "Dal", "Ust" or "Ves", else "Zir".
QString codigoRegion(const QString& comunidad);

// The championship type stored with a region: "Brevanda" is insular, "Kordia"
// and "Dalmira Alta" peninsular, no region no type; otherwise the one chosen.
// Both are taken trimmed.
QString tipoCampeonatoDeRegion(const QString& comunidad, const QString& tipoElegido);

// Whether the national settings are the installation's to edit: a federation
// installation always, a club unless its region code is "Zir" or "Kor".
bool nacionalEditable(Instalacion tipoInstalacion, const QString& codRegion);

} // namespace core
