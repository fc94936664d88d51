#include "app/dbadmin/WorkDatabaseRules.h"

namespace dbadmin {

namespace {

constexpr WorkRule widen(QStringView table, QStringView column, int from, int to) {
    return {table, column, from, to, {}};
}
constexpr WorkRule add(QStringView table, QStringView column, QStringView type) {
    return {table, column, 0, 0, type};
}

// Member licences 5 to 10, rings 10 to 15, race codes 5 to 6 and then to 8
// (the season's width), group keys 2 to 3 (a zone and two letters).
constexpr WorkRule campna[] = {
    widen(u"aspalfo1", u"licencia", 5, 10),
    widen(u"aspalfo1", u"anilla", 10, 15),
    widen(u"aspalfo1gf", u"anilla", 10, 15),
    widen(u"aspalfon", u"anilla", 10, 15),
    widen(u"aspalfongf", u"licencia", 5, 10),
    widen(u"aspalfongf", u"anilla", 10, 15),
    widen(u"camptonac", u"lsocio", 5, 10),
    widen(u"camptonac", u"lsociot", 5, 10),
    widen(u"camptonac", u"codigo", 5, 6),
    widen(u"camptonac", u"codigo", 6, 8),
    add(u"camptonac", u"tcien", u"text(6)"),
    add(u"camptonac", u"Zinf", u"text(3)"),
    widen(u"camptonac", u"Zinf", 2, 3),
    add(u"camptonac", u"Velocidad", u"double"),
    add(u"camptonac", u"Velo1", u"double"),
    add(u"camptonac", u"Porcentaje", u"double"),
    widen(u"nadulta1", u"licencia", 5, 10),
    add(u"nadulta1", u"puntostv", u"double"),
    widen(u"nadulta1gf", u"licencia", 5, 10),
    widen(u"nadultas", u"anilla", 10, 15),
    widen(u"nadultas", u"Codigo", 5, 6),
    widen(u"nadultas", u"Codigo", 6, 8),
    add(u"nadultas", u"puntosv", u"double"),
    add(u"nadultas", u"ZInf", u"text(3)"),
    widen(u"nadultas", u"ZInf", 2, 3),
    add(u"nadultas", u"velo1", u"double"),
    widen(u"nadultasgf", u"anilla", 10, 15),
    widen(u"naespaña", u"licencia", 5, 10),
    widen(u"nalagdist", u"Licencia", 5, 10),
    widen(u"napichon", u"anilla", 10, 15),
    add(u"napichon", u"puntosv", u"double"),
    add(u"napichon", u"ZInf", u"text(3)"),
    widen(u"napichon", u"ZInf", 2, 3),
    add(u"napichon", u"velo1", u"double"),
    widen(u"naprest2", u"anilla", 10, 15),
    widen(u"naprest3", u"anilla", 10, 15),
    widen(u"naprestgf2", u"anilla", 10, 15),
    widen(u"naprestgf3", u"anilla", 10, 15),
    widen(u"narey", u"anilla", 10, 15),
    widen(u"narey", u"zinf", 2, 3),
    widen(u"naseguridad", u"anilla", 10, 15),
    widen(u"naseguridad", u"Codigo", 5, 6),
    widen(u"naseguridad", u"Codigo", 6, 8),
    add(u"naseguridad", u"Puntosv", u"double"),
    add(u"naseguridad", u"Velocidad", u"double"),
    add(u"naseguridad", u"Velo1", u"double"),
    add(u"naseguridad", u"ZInf", u"text(3)"),
    widen(u"naseguridad", u"ZInf", 2, 3),
    widen(u"nespaña1", u"licencia", 5, 10),
    widen(u"nlargdist1", u"licencia", 5, 10),
    widen(u"npichon1", u"licencia", 5, 10),
    widen(u"nprest12", u"anilla", 10, 15),
    add(u"nprest12", u"A1", u"long"),
    add(u"nprest12", u"A2", u"long"),
    widen(u"nprest13", u"anilla", 10, 15),
    add(u"nprest13", u"A1", u"long"),
    add(u"nprest13", u"A2", u"long"),
    add(u"nprest13", u"A3", u"long"),
    widen(u"nprestgf12", u"anilla", 10, 15),
    add(u"nprestgf12", u"A1", u"long"),
    add(u"nprestgf12", u"A2", u"long"),
    widen(u"nprestgf13", u"anilla", 10, 15),
    add(u"nprestgf13", u"A1", u"long"),
    add(u"nprestgf13", u"A2", u"long"),
    add(u"nprestgf13", u"A3", u"long"),
    widen(u"nprov", u"licencia", 5, 10),
    widen(u"nrey1", u"licencia", 5, 10),
    widen(u"nseguridad1", u"licencia", 5, 10),
    add(u"nseguridad1", u"Puntostv", u"double"),
    widen(u"puntosterr", u"socio", 5, 10),
    widen(u"puntosterr1", u"socio", 5, 10),
};

constexpr WorkRule campre[] = {
    widen(u"cabsolutoa", u"licencia", 5, 10),   widen(u"cabsolutoa1", u"licencia", 5, 10),
    widen(u"cajovenes", u"licencia", 5, 10),    widen(u"cajovenes", u"lic2", 5, 10),
    widen(u"cajovenes1", u"licencia", 5, 10),   widen(u"cajovenes1", u"lic2", 5, 10),
    add(u"cajovenes1", u"Vuelos", u"long"),     widen(u"camptos", u"lsocio", 5, 10),
    add(u"camptos", u"velo1", u"double"),       add(u"camptos", u"nconc", u"text(50)"),
    add(u"camptos", u"vuelo", u"text(2)"),      add(u"camptos", u"puntosvc", u"double"),
    add(u"camptos", u"zona", u"text(2)"),       add(u"camptos", u"velocidad", u"double"),
    widen(u"camptos", u"lsocio2", 5, 10),       widen(u"craspalfondo", u"licencia", 5, 10),
    widen(u"craspalfondo", u"Anilla", 10, 15),  widen(u"craspalfondo1", u"licencia", 5, 10),
    widen(u"craspalfondo1", u"Anilla", 10, 15), widen(u"crclub", u"licencia1", 5, 10),
    widen(u"crclub", u"licencia2", 5, 10),      widen(u"crclub", u"licencia3", 5, 10),
    widen(u"crfondo", u"licencia", 5, 10),      widen(u"crfondo1", u"licencia", 5, 10),
    widen(u"crprest2", u"licencia", 5, 10),     widen(u"crprest21", u"licencia", 5, 10),
    add(u"crprest21", u"A1", u"long"),          add(u"crprest21", u"A2", u"long"),
    widen(u"crprest3", u"licencia", 5, 10),     widen(u"crprest31", u"licencia", 5, 10),
    add(u"crprest31", u"A1", u"long"),          add(u"crprest31", u"A2", u"long"),
    add(u"crprest31", u"A3", u"long"),          widen(u"crsegfondo", u"licencia", 5, 10),
    widen(u"crsegfondo1", u"licencia", 5, 10),  widen(u"crseguridad", u"licencia", 5, 10),
    widen(u"crseguridad", u"lic2", 5, 10),      widen(u"crseguridad1", u"licencia", 5, 10),
    widen(u"crseguridad1", u"lic2", 5, 10),     widen(u"crvelo", u"licencia", 5, 10),
    widen(u"crvelo", u"lic2", 5, 10),           add(u"crvelo", u"zinf", u"text(3)"),
    add(u"crvelo", u"velo1", u"double"),        add(u"crvelo", u"velocidad", u"double"),
    widen(u"crvelo1", u"licencia", 5, 10),      widen(u"crvelo1", u"lic2", 5, 10),
    add(u"crvelo1", u"sumaveloc", u"double"),   widen(u"crvelor", u"licencia", 5, 10),
    widen(u"crvelor", u"lic2", 5, 10),          add(u"crvelor", u"velo1", u"double"),
    add(u"crvelor", u"puntosc", u"double"),     widen(u"rayon", u"licencia", 5, 10),
    widen(u"rayon1", u"licencia", 5, 10),
};

} // namespace

const std::span<const WorkRule> kCampnaRules = campna;
const std::span<const WorkRule> kCampreRules = campre;

} // namespace dbadmin
