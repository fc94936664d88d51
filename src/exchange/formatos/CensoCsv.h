#pragma once

// The census CSV files, the members' and the pigeons', read into their
// named fields: each line after the caption split at its ";" separators as a
// spreadsheet writes them (text::splitCsv), every field its cell's text as
// it stands; a member line as the census export writes it, its separators
// at their columns, is read by those columns, every value as written.

#include "exchange/formatos/LecturaCenso.h"
#include "platform/text/AvisosLineas.h"
#include "platform/text/RecordLayout.h"
#include "platform/text/RecordReader.h"

#include <QStringList>

#include <optional>

namespace formatos {

// A census line left out for a value it cannot give or its column cannot
// take, named with its line, field and why: "Línea 3, campo sdni: ... no
// cabe en su columna de 10 caracteres, no se guarda".
QString noSeGuarda(const text::RecordError& e);

// The reader of the lines of a CSV file of `clase` (SociosCsv or
// PalomasCsv). A member line carries at least its licence, the fields it
// lacks read as the format gives them for a line that ends before them; a
// pigeon line every field up to the owner's name, its year being optional.
// `lector` names the reader whose values past a line's end it takes
// (kLectorSociosCsvLote...).
class LectorCsv {
public:
    explicit LectorCsv(ClaseCenso clase, QStringView lector = {});
    // The record of line `numero`; none when it lacks fields or a quote
    // one of its cells opens is never closed, the line named in `faltan`:
    // "Línea 7: trae 5 de los 7 campos, no se guarda", "Línea 7, campo
    // sdomicilio: abre unas comillas que no se cierran, no se guarda".
    std::optional<text::Record> leer(const QString& linea, qsizetype numero,
                                     text::AvisosLineas& faltan) const;

private:
    const text::RecordLayout& layout_;
    qsizetype minimo_ = 0;
    text::RecordReader lector_;
};

} // namespace formatos
