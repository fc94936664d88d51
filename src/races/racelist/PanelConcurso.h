#pragma once

#include <QMap>
#include <QString>
#include <optional>

class ProgramState;

namespace listaconcursos {

// The texts of the race list's details panel, by value label name
// ("Label18" ... "Label52").
struct Panel {
    QMap<QString, QString> textos;
    bool conSector = false; // "Nº Sector" line shown (seasons after 2021)
};

// The race `codigo` as the panel shows it; `flecha` for the arrow-key twin
// (its age class "P" reads "Paño", the click's "PAño"). Leaves rsConcurso5 on
// the race; nothing when the race is no longer there.
std::optional<Panel> panelConcurso(ProgramState& s, const QString& codigo, int confano,
                                   bool flecha);

} // namespace listaconcursos
