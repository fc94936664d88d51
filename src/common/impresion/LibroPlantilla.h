#pragma once

// A workbook of the program from one of its sheet layouts: the layout in the
// program folder's "Plantillas", its sheet filled by the caller, saved as a
// new workbook where the user says and left open for the user. Every
// workbook built on a layout goes through here, so a missing layout and a
// failure read the same everywhere.

#include <QString>
#include <functional>

class ProgramState;
namespace sheet {
class SheetWriter;
}

namespace impresion {

inline constexpr char16_t kSinPlantilla[] = u"Hoja de Calculo no encontrada";

// "Plantillas/<name>.json" in the program folder.
QString rutaPlantilla(const QString& rutaPrograma, const QString& libro);

// "Hoja de Calculo no encontrada: " and the layout looked for, as this
// machine writes paths.
QString sinPlantilla(const QString& ruta);

enum class ResultadoLibro { SinPlantilla, Vacio, Cancelado, Fallo, Escrito };

// When the user is asked where the workbook goes: once its sheet is filled
// (nothing is asked for an empty one), or first, for a sheet whose rows go
// to the disk as they are made (SheetWriter::completeRowsBefore), so that
// they are made beside the workbook's own file.
enum class Lugar { TrasLlenar, AntesDeLlenar };

// The layout is looked for first (the missing layout told, naming it), then
// `llenar` fills its sheet (false: nothing worth keeping, no workbook), the
// user chooses where the workbook goes (`libro` proposed, in the documents
// folder; before the filling with Lugar::AntesDeLlenar) and it is saved
// whole and opened for the user. A database or
// spreadsheet error is shown once, naming its file.
// `propuesto`: the name proposed instead of `libro`'s (a race code added);
// `grabado`, when given, takes the path the workbook was saved under.
ResultadoLibro escribirLibro(ProgramState& s, const QString& libro,
                             const std::function<bool(sheet::SheetWriter&)>& llenar,
                             const QString& propuesto = {}, QString* grabado = nullptr,
                             Lugar lugar = Lugar::TrasLlenar);

} // namespace impresion
