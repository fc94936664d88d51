#pragma once

// The member files of the census export: the member census file
// ("SOCIOS....TIR"), its CSV form for the regional federation, the tandem file
// ("Tanden....TIR") and the national federation's member file. Field names
// are the columns of socios, save "version" (the program's stamp), "letral"
// (the venue letter of the member's club), "fed" (the regional federation's
// code) and "ccodfed" (the club's code in the federation).

#include "platform/text/RecordLayout.h"

namespace formatos {

// Caption line 447 characters (the captions and one blank), records 475.
const text::RecordLayout& ficheroSocios();
// CSV: each field followed by ";" but the last; caption line 406, records 450.
const text::RecordLayout& ficheroSociosCsv();
// Caption line 97, records 110; licences five characters wide.
const text::RecordLayout& ficheroTanden();
// Caption line 185, records 450.
const text::RecordLayout& ficheroSociosRfce();

} // namespace formatos
