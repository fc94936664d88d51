#pragma once

#include <QString>
#include <QStringList>

class ProgramState;
class QWidget;

namespace campeonatos {

// A championship's text listing into the folder the user typed: written
// (a missing folder made only when the user says so: no, and nothing is
// written and false), "EL Archivo <name> ha sido Grabado", and
// "Quiere sacar el PDF", whose Yes hands the listing and its PDF beside it
// to the text-to-PDF window (a listing without a PDF copy is not asked).
// A file that cannot be written is said once, naming it, and nothing else
// follows; false then.
bool grabarListado(ProgramState& s, QWidget* parent, const QString& carpeta, const QString& nombre,
                   const QStringList& lineas, const QString& nombrePdf = {},
                   bool ofrecerPdf = true);

} // namespace campeonatos
