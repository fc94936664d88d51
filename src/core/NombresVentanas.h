#pragma once

#include <QLatin1String>

// Window names as the lookups know their callers. A caller stores its name in
// FormOrigen and the lookup compares it, exactly and with letter case, with
// its table of callers; both sides use these constants (and the windows take
// them as their objectName), so they cannot drift apart.
namespace core::ventanas {

// Lookups and search dialogs
inline constexpr QLatin1String AyuClub1{"AyuClub1"};
inline constexpr QLatin1String Ayuclub{"Ayuclub"};
inline constexpr QLatin1String ASocio1{"ASocio1"};
inline constexpr QLatin1String AConcurso1{"AConcurso1"};
inline constexpr QLatin1String AZona{"AZona"};
inline constexpr QLatin1String BuscaA{"BuscaA"};
inline constexpr QLatin1String BuscarL{"BuscarL"};
inline constexpr QLatin1String BuscaC{"BuscaC"};

// Master data
inline constexpr QLatin1String Club1{"Club1"};
inline constexpr QLatin1String Club{"Club"};
inline constexpr QLatin1String Feder1{"Feder1"};
inline constexpr QLatin1String Feder{"Feder"};
inline constexpr QLatin1String czona{"czona"};
inline constexpr QLatin1String Socios{"Socios"};
inline constexpr QLatin1String Socio1{"Socio1"};
// The pigeon record window: one name for every caller and lookup.
inline constexpr QLatin1String palomas{"palomas"};
inline constexpr QLatin1String Palomas1{"Palomas1"};
inline constexpr QLatin1String AnillaC{"AnillaC"};
inline constexpr QLatin1String AnillaF{"AnillaF"};
inline constexpr QLatin1String AnillaS{"AnillaS"};
inline constexpr QLatin1String Qcero{"Qcero"};
inline constexpr QLatin1String palsocio{"palsocio"};
inline constexpr QLatin1String listpalo{"listpalo"};
inline constexpr QLatin1String Soclub{"Soclub"};

// Races and race documents
inline constexpr QLatin1String Concurso1{"Concurso1"};
inline constexpr QLatin1String Concursos{"Concursos"};
inline constexpr QLatin1String Clasifg{"Clasifg"};
inline constexpr QLatin1String Clasifg14{"Clasifg14"};
inline constexpr QLatin1String palclub{"palclub"};
inline constexpr QLatin1String DatosConcur{"DatosConcur"};
inline constexpr QLatin1String pcesta{"pcesta"};
inline constexpr QLatin1String Lidaconf{"Lidaconf"};
inline constexpr QLatin1String Listenc{"Listenc"};
inline constexpr QLatin1String Lidacon{"Lidacon"};
inline constexpr QLatin1String Lisdesig{"Lisdesig"};
inline constexpr QLatin1String lisclaclub{"lisclaclub"};
inline constexpr QLatin1String Ccncs{"Ccncs"};
inline constexpr QLatin1String QuitaPR{"QuitaPR"};
inline constexpr QLatin1String csocvuelo{"csocvuelo"};

// Clocks and vendor programs
inline constexpr QLatin1String relojT{"relojT"};
inline constexpr QLatin1String relojTauri{"relojTauri"};
inline constexpr QLatin1String reloBL{"reloBL"};
inline constexpr QLatin1String relojTC{"relojTC"};
inline constexpr QLatin1String RTipe{"RTipe"};
inline constexpr QLatin1String RBenci{"RBenci"};
inline constexpr QLatin1String RMega{"RMega"};
inline constexpr QLatin1String rderoru{"rderoru"};
inline constexpr QLatin1String Idatose{"Idatose"};
inline constexpr QLatin1String Ipaltipe{"Ipaltipe"};
inline constexpr QLatin1String Ipalbenc{"Ipalbenc"};
inline constexpr QLatin1String IpalUnik{"IpalUnik"};
inline constexpr QLatin1String Ppaltipe{"Ppaltipe"};

// Exports, imports, listings, championships, venue
inline constexpr QLatin1String McenF{"McenF"};
inline constexpr QLatin1String McenD{"McenD"};
inline constexpr QLatin1String Mclub{"Mclub"};
inline constexpr QLatin1String MclasF{"MclasF"};
inline constexpr QLatin1String MclasFE{"MclasFE"};
inline constexpr QLatin1String Mconsoc{"Mconsoc"};
inline constexpr QLatin1String Idatosex{"Idatosex"};
inline constexpr QLatin1String Listado{"Listado"};
inline constexpr QLatin1String ListGener{"ListGener"};
inline constexpr QLatin1String ListDist{"ListDist"};
inline constexpr QLatin1String Lisconc{"Lisconc"};
inline constexpr QLatin1String Etiqclub{"Etiqclub"};
inline constexpr QLatin1String Etiqsocio{"Etiqsocio"};
inline constexpr QLatin1String Lisconcd{"Lisconcd"};
inline constexpr QLatin1String Svuelan{"Svuelan"};
inline constexpr QLatin1String cvuelan{"cvuelan"};
inline constexpr QLatin1String Lpvuelan{"Lpvuelan"};
inline constexpr QLatin1String CvuelanC{"CvuelanC"};
inline constexpr QLatin1String CvuelanZ{"CvuelanZ"};
inline constexpr QLatin1String crclubb{"crclubb"};
inline constexpr QLatin1String Epterrit{"Epterrit"};
inline constexpr QLatin1String RColUni{"RColUni"};
inline constexpr QLatin1String RColmega{"RColmega"};
inline constexpr QLatin1String LiParcol{"LiParcol"};

} // namespace core::ventanas
