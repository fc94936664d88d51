#pragma once

#include <QLatin1String>
#include <array>

// Every window's name, declared once. A window class takes its name from here
// (its static Nombre, also its objectName); the catalogue registers it under
// that name, and callers open it, find it open or write into it by the same
// constant, never by a literal. The lookups compare FormOrigen, exactly and
// with letter case, with their tables of callers written with these names.
// Names outside plain ASCII are Latin-1 escapes.
namespace core::ventanas {

// Main window, configuration and database administration
inline constexpr QLatin1String DOREdodavi{"DOREdodavi"};
inline constexpr QLatin1String Aplica{"Aplica"};
inline constexpr QLatin1String CACLAVE{"CACLAVE"};
inline constexpr QLatin1String Configuracion{"Configuraci\xf3n"};
inline constexpr QLatin1String Ayuano{"Ayua\xf1o"};
inline constexpr QLatin1String puertos{"puertos"};
inline constexpr QLatin1String ConfCamptos{"ConfCamptos"};
inline constexpr QLatin1String PLicenc{"PLicenc"};
inline constexpr QLatin1String Copseg{"Copseg"};
inline constexpr QLatin1String CierreAno{"Cierrea\xf1o"};
inline constexpr QLatin1String Form1{"Form1"};
inline constexpr QLatin1String GeoLamb{"GeoLamb"};
inline constexpr QLatin1String lamutm{"lamutm"};
inline constexpr QLatin1String formConvertToPDF{"formConvertToPDF"};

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
inline constexpr QLatin1String PLReloj{"PLReloj"};
inline constexpr QLatin1String Informe{"Informe"};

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
inline constexpr QLatin1String LReloja1{"LReloja1"};
inline constexpr QLatin1String Bricon{"Bricon"};

// Clocks and vendor programs
inline constexpr QLatin1String Relojelect{"Relojelect"};
inline constexpr QLatin1String relojT{"relojT"};
inline constexpr QLatin1String relojTauri{"relojTauri"};
inline constexpr QLatin1String reloBL{"reloBL"};
inline constexpr QLatin1String relojTC{"relojTC"};
inline constexpr QLatin1String RTipe{"RTipe"};
inline constexpr QLatin1String RBenci{"RBenci"};
inline constexpr QLatin1String RMega{"RMega"};
inline constexpr QLatin1String rderoru{"rderoru"};
// A member's web clock account; no window opens it yet.
inline constexpr QLatin1String MTopigeon{"MTopigeon"};
inline constexpr QLatin1String Idatose{"Idatose"};
// The direct Deroru reader; the utilities hub opens it.
inline constexpr QLatin1String Unicon{"Unicon"};
inline constexpr QLatin1String Ipaltipe{"Ipaltipe"};
inline constexpr QLatin1String Ipalbenc{"Ipalbenc"};
inline constexpr QLatin1String IpalUnik{"IpalUnik"};
inline constexpr QLatin1String Ppaltipe{"Ppaltipe"};
// A Benzing clock read into a reading file, and the clocks and licences of a
// CN1 listing or member workbook; no window opens them.
inline constexpr QLatin1String RABencing{"RABencing"};
inline constexpr QLatin1String Idatorcn1{"Idatorcn1"};

// Exports, imports, listings, championships, venue
inline constexpr QLatin1String ImpExp{"ImpExp"};
inline constexpr QLatin1String Camptos{"Camptos"};
inline constexpr QLatin1String Camptos10{"Camptos10"};
inline constexpr QLatin1String Camptos14{"Camptos14"};
// The windows the championship menus open.
inline constexpr QLatin1String CADULTAS14{"CADULTAS14"};
inline constexpr QLatin1String CADULTAS{"CADULTAS"};
inline constexpr QLatin1String CEspana{"CEspa\xf1"
                                       "a"};
inline constexpr QLatin1String Cnjovenes14{"Cnjovenes14"};
inline constexpr QLatin1String Cnjovenes{"Cnjovenes"};
inline constexpr QLatin1String Cnaspalf14{"Cnaspalf14"};
inline constexpr QLatin1String Cnaspalf{"Cnaspalf"};
inline constexpr QLatin1String Cnlargad{"Cnlargad"};
inline constexpr QLatin1String Cnpres142{"Cnpres142"};
inline constexpr QLatin1String Cnpres2{"Cnpres2"};
inline constexpr QLatin1String Cnpres143{"Cnpres143"};
inline constexpr QLatin1String Cnpres3{"Cnpres3"};
inline constexpr QLatin1String Cnseguridad14{"Cnseguridad14"};
inline constexpr QLatin1String Cnseguridad{"Cnseguridad"};
inline constexpr QLatin1String CNTerri14{"CNTerri14"};
inline constexpr QLatin1String CNTerri{"CNTerri"};
inline constexpr QLatin1String Csmrey14{"Csmrey14"};
inline constexpr QLatin1String Csmrey{"Csmrey"};
inline constexpr QLatin1String CAvelmf{"CAvelmf"};
inline constexpr QLatin1String CAFondGF{"CAFondGF"};
// Opened by no menu.
inline constexpr QLatin1String Cnprov{"Cnprov"};
inline constexpr QLatin1String Craspalv{"Craspalv"};
inline constexpr QLatin1String Crpres2{"Crpres2"};
inline constexpr QLatin1String Crpres3{"Crpres3"};
inline constexpr QLatin1String crclub{"crclub"};
inline constexpr QLatin1String CRClub18{"CRClub18"};
inline constexpr QLatin1String CRseguridad{"CRseguridad"};
inline constexpr QLatin1String CRsegFGF{"CRsegFGF"};
inline constexpr QLatin1String CABSKOR{"CABSKOR"};
inline constexpr QLatin1String Cajovenes{"Cajovenes"};
inline constexpr QLatin1String CRfondo{"CRfondo"};
inline constexpr QLatin1String CRKordiano{"CRKordiano"};
inline constexpr QLatin1String McenF{"McenF"};
inline constexpr QLatin1String McenD{"McenD"};
inline constexpr QLatin1String Mclub{"Mclub"};
inline constexpr QLatin1String MclasF{"MclasF"};
inline constexpr QLatin1String MclasFE{"MclasFE"};
inline constexpr QLatin1String Mconsoc{"Mconsoc"};
inline constexpr QLatin1String Idatosex{"Idatosex"};
inline constexpr QLatin1String Idatosexc{"Idatosexc"};
// The utilities hub's imports, exports and race tools.
inline constexpr QLatin1String AnadirT{"A\xf1"
                                       "adirT"};
inline constexpr QLatin1String IdatosTir{"IdatosTir"};
inline constexpr QLatin1String IdatosTirF{"IdatosTirF"};
inline constexpr QLatin1String IdatosTirFKor{"IdatosTirFKor"};
inline constexpr QLatin1String IdatosTormel{"IdatosTormel"};
inline constexpr QLatin1String Iregexcel{"Iregexcel"};
inline constexpr QLatin1String Idatosocio{"Idatosocio"};
inline constexpr QLatin1String IDatosPal{"IDatosPal"};
inline constexpr QLatin1String CcConA{"CcConA"};
inline constexpr QLatin1String CSPalA{"CSPalA"};
inline constexpr QLatin1String MCcclub{"MCcclub"};
inline constexpr QLatin1String IdatosColT{"IdatosColT"};
inline constexpr QLatin1String IdatosColB{"IdatosColB"};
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

// Windows not built yet: the catalogue opens a stand-in that names them. A
// name leaves this list when its window is registered.
inline constexpr std::array<QLatin1String, 0> pendientes{};

} // namespace core::ventanas
