#pragma once

// The race file in CSV for the regional federation: one line per pigeon of
// the export's list, ";" between the padded fields, each line filled to 252
// characters, then the end line. Its caption words do not line up with the
// data. Field names: "anilla", "cocodigo", "socio", "club", "pais",
// "comprobacion", "dia", "rosor", "velocidad", "distancia", "cesta", "ano",
// "snombre", "cnombre", "linea".

#include "platform/text/RecordWriter.h"

namespace formatos {

const text::RecordLayout& concursoCsv();
// The writer's options for the CSV file: no ";" after the line number.
text::WriteOptions opcionesConcursoCsv(const text::Regional& regional);
inline constexpr char16_t kFinConcursoCsv[] = u"*****";

} // namespace formatos
