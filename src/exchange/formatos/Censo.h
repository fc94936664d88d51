#pragma once

// The member files of the census export: the member census file
// ("SOCIOS....TIR"), its CSV form for the regional federation, the tandem file
// ("Tanden....TIR") and the national federation's member file. Field names
// are the columns of socios, save "version" (the program's stamp), "letral"
// (the venue letter of the member's club), "fed" (the regional federation's
// code) and "ccodfed" (the club's code in the federation).

#include "platform/text/RecordLayout.h"

#include <functional>

namespace formatos {

// The readers of these files that take, for a field a line ends before, a
// value of their own (text::ReadOptions::reader): every other reader reads
// there the blanks the line lacks.
// The federation's member import: the birth date "__/__/____".
inline constexpr QStringView kLectorSociosFederacion =
    u"importaci\u00f3n de socios de la federaci\u00f3n";
// The federation's update of the members' zones and groups: a group code "0".
inline constexpr QStringView kLectorZonasFederacion = u"zonas de los socios de la federaci\u00f3n";
// The federation's batch import of the member CSV: the birth date "__/__/____".
inline constexpr QStringView kLectorSociosCsvLote = u"socios CSV del lote";
// The club's import of the club file: the coordinates 0, the zone "30".
inline constexpr QStringView kLectorClubesClub = u"clubes del club";

// Caption line 447 characters (the captions and one blank), records 475.
const text::RecordLayout& ficheroSocios();
// CSV: each field followed by ";" but the last, each at its column
// (withCsvColumns), a ";" in the address written ","; caption line 406,
// records 450.
const text::RecordLayout& ficheroSociosCsv();
// The older member census file: licences five characters wide, the
// coordinates of the loft's second location at 162 and 169; every field
// read as it stands.
const text::RecordLayout& ficheroSociosAntiguo();
// The older member census file a club installation takes: records of 386
// columns, licences five characters wide, the stamp at 314 ("version"), the
// surnames in one field; each field read as the import stores it.
const text::RecordLayout& ficheroSociosSello314();
// Caption line 97, records 110; licences five characters wide.
const text::RecordLayout& ficheroTanden();
// Caption line 185, records 450.
const text::RecordLayout& ficheroSociosRfce();
// The pigeon census file: caption line 174, records 176 (17 columns and two
// blanks). "nombre" is the pigeon's or its owner's name, "letral" the venue
// letter of the pigeon's club.
const text::RecordLayout& ficheroPalomas();
// A field of a pigeon line of the pigeon census (or of its older form) as
// its previews and the federation's batch take it, `leido` giving each field
// as the reader reads it: a regional licence ("plicreg") the line leaves
// empty, blank or past its end, is the owner's ("psocio"); an empty national
// licence, second owner or DNI ("plicnac", "psocio2", "sdni") a single blank.
QString campoPaloma(const QString& campo, const std::function<QString(const QString&)>& leido);
// Its CSV form for the regional federation: caption line 86, records padded to
// 120; the owner's club as stored (a ";" in it written ","), "ano" the season
// year; the fields at their columns (withCsvColumns) but for the club's width.
const text::RecordLayout& ficheroPalomasCsv();
// The older pigeon census file that the federation lists under the owners'
// regional licences: licences five characters wide; the chip (118, 15)
// runs over the first four characters of the regional licence (129). Every
// field read trimmed.
const text::RecordLayout& ficheroPalomasAntiguo();
// The national federation's pigeon census: caption line 106 (its captions from
// the ring year on two places right of their fields), records 170.
const text::RecordLayout& ficheroCensoRfce();

// The loft registry file ("Registro....TIR"): caption line 140, records 190
// (the eleven fields and 50 blanks); "cregistro" is the club's registration.
const text::RecordLayout& ficheroRegistro();

// The national census printout, read by line number: the first holder's
// line (8) and the second's (9) each "titular" (15, 40), "dni" (120, 12) and
// "licencia" (157, 12); the street (12: "calle" at 20, 50), the town (13:
// "localidad" at 30, 50), the postcode and date (14: "codigoPostal" at 35,
// 50 and "fecha" at 180, 50), and the pigeon count (15: "palomas" at 35, 50,
// or "palomasLista" at 59, 4, as the census listing reads it); then one
// pigeon a line from line 17. Fields of a line are named, other lines hold
// none.
inline constexpr int kImpresoTitular1 = 8, kImpresoTitular2 = 9, kImpresoCalle = 12,
                     kImpresoLocalidad = 13, kImpresoPostal = 14, kImpresoPalomas = 15,
                     kImpresoPrimeraPaloma = 17;
const text::RecordLayout& lineaImpresa(int linea);
// A pigeon line: "pais" (23, 3), "anilla" (40, 7), "ano" (58, 2), "sexo"
// (79, 1) and "color" (93, 17).
const text::RecordLayout& palomaImpresa();
// Field `nombre` of a printout's line as printed: the characters of its
// columns that the line holds, fewer or none where it ends inside or before
// them (a blank is printed, never made up).
QString impreso(const QString& linea, const text::RecordLayout& l, const QString& nombre);

// The club file ("AClub....Tir"): field names are the columns of club;
// "codigo" is the first column (the club's code, or its federation code for
// the national federation). Header and lines 435 characters, "Fed" at 55.
const text::RecordLayout& ficheroClubes();

} // namespace formatos
