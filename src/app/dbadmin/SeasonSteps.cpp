#include "app/dbadmin/ColumnSteps.h"

#include "app/dbadmin/SchemaPass.h"

namespace dbadmin {

void runSteps(SchemaPass& pass, std::span<const ColumnStep> steps) {
    for (const ColumnStep& s : steps) {
        const QString table = s.table.toString();
        const QString column = s.column.toString();
        switch (s.kind) {
        case ColumnStep::Add:
            pass.addWhenMissing(table, column, s.statement.toString());
            break;
        case ColumnStep::Widen:
            pass.widenWhenAtOldWidth(table, column, column, s.oldWidth, s.statement.toString(),
                                     NameTest::Exact);
            break;
        case ColumnStep::AddOrWiden:
            pass.addOrWiden(table, column, s.oldWidth, s.statement.toString(),
                            s.addStatement.toString());
            break;
        }
    }
}

namespace season {

namespace {

constexpr ColumnStep add(QStringView table, QStringView column, QStringView sql) {
    return {ColumnStep::Add, table, column, 0, sql, {}};
}
constexpr ColumnStep widen(QStringView table, QStringView column, int oldWidth, QStringView sql) {
    return {ColumnStep::Widen, table, column, oldWidth, sql, {}};
}
constexpr ColumnStep addOrWiden(QStringView table, QStringView column, int oldWidth,
                                QStringView widenSql, QStringView addSql) {
    return {ColumnStep::AddOrWiden, table, column, oldWidth, widenSql, addSql};
}

// The race rows' group keys: a zone and two group letters, three characters
// wide where they were two, and added where they are missing.
constexpr ColumnStep gruponColdeta =
    addOrWiden(u"coldeta", u"grupon", 2, u"ALTER TABLE coldeta alter COLUMN grupon text(3) ",
               u"ALTER TABLE coldeta ADD COLUMN grupon text(3) ");
constexpr ColumnStep gruporColdeta =
    addOrWiden(u"coldeta", u"grupor", 2, u"ALTER TABLE coldeta alter COLUMN grupor text(3) ",
               u"ALTER TABLE coldeta ADD COLUMN grupor text(3) ");
constexpr ColumnStep gruposColdeta =
    addOrWiden(u"coldeta", u"grupos", 2, u"ALTER TABLE coldeta alter COLUMN grupos text(3) ",
               u"ALTER TABLE coldeta ADD COLUMN grupos text(3) ");

constexpr ColumnStep club[] = {
    add(u"Club", u"ccodigo", u"ALTER TABLE Club ADD COLUMN ccodigo text(4) "),
    add(u"Club", u"cNombre", u"ALTER TABLE Club ADD COLUMN cNombre text(50) "),
    add(u"Club", u"ctelefono", u"ALTER TABLE Club ADD COLUMN ctelefono text(9) "),
    add(u"Club", u"ccodfed", u"ALTER TABLE Club ADD COLUMN ccodfed text(2) "),
    add(u"Club", u"ccalle", u"ALTER TABLE Club ADD COLUMN ccalle text(50) "),
    add(u"Club", u"cpoblacion", u"ALTER TABLE Club ADD COLUMN cpoblacion text(50) "),
    add(u"Club", u"cprovincia", u"ALTER TABLE Club ADD COLUMN cprovincia text(50) "),
    add(u"Club", u"ccodpostal", u"ALTER TABLE Club ADD COLUMN ccodpostal text(5) "),
    add(u"Club", u"cobser", u"ALTER TABLE Club ADD COLUMN cobser text(50) "),
    add(u"Club", u"anillas", u"ALTER TABLE Club ADD COLUMN anillas long "),
    add(u"Club", u"cdni", u"ALTER TABLE Club ADD COLUMN cdni text(10) "),
    add(u"Club", u"czona", u"ALTER TABLE Club ADD COLUMN czona text(1) "),
    add(u"Club", u"csocio", u"ALTER TABLE Club ADD COLUMN csocio long "),
    add(u"Club", u"cfax", u"ALTER TABLE Club ADD COLUMN cfax text(9) "),
    add(u"Club", u"ccorreo", u"ALTER TABLE Club ADD COLUMN ccorreo text(50) "),
    add(u"Club", u"cnombrea", u"ALTER TABLE Club ADD COLUMN cnombrea text(15) "),
    add(u"Club", u"ntipo", u"ALTER TABLE Club ADD COLUMN ntipo text(15) "),
    add(u"Club", u"cordenada", u"ALTER TABLE Club ADD COLUMN cordenada double "),
    add(u"Club", u"abcisa", u"ALTER TABLE Club ADD COLUMN abcisa double "),
    add(u"Club", u"huso", u"ALTER TABLE Club ADD COLUMN huso text(2) "),
    add(u"Club", u"nreloj", u"ALTER TABLE Club ADD COLUMN nreloj text(15) "),
    add(u"Club", u"reloj", u"ALTER TABLE Club ADD COLUMN reloj text(10) "),
    add(u"Club", u"letral", u"ALTER TABLE Club ADD COLUMN letral text(1) "),
    add(u"Club", u"cfede", u"ALTER TABLE Club ADD COLUMN cfede text(5) "),
    add(u"Club", u"cregistro", u"ALTER TABLE Club ADD COLUMN cregistro text(15) "),
    add(u"Club", u"nclubtop", u"ALTER TABLE Club ADD COLUMN nclubtop text(19) "),
};

constexpr ColumnStep camptos[] = {
    add(u"camptos", u"uvmf", u"ALTER TABLE camptos ADD COLUMN uvmf text(1) "),
    add(u"camptos", u"nvuelos", u"ALTER TABLE camptos ADD COLUMN nvuelos text(2) "),
    add(u"camptos", u"csega", u"ALTER TABLE camptos ADD COLUMN csega text(2) "),
    add(u"camptos", u"npa", u"ALTER TABLE camptos ADD COLUMN npa text(2) "),
    add(u"camptos", u"rpa", u"ALTER TABLE camptos ADD COLUMN rpa text(2) "),
    add(u"camptos", u"rpe", u"ALTER TABLE camptos ADD COLUMN rpe text(2) "),
    add(u"camptos", u"c13", u"ALTER TABLE camptos ADD COLUMN c13 text(1) "),
    add(u"camptos", u"Regsoc", u"ALTER TABLE camptos ADD COLUMN Regsoc text(1) "),
    add(u"camptos", u"c14", u"ALTER TABLE camptos ADD COLUMN c14 text(1) "),
    add(u"camptos", u"csp", u"ALTER TABLE camptos ADD COLUMN csp text(2) "),
    add(u"camptos", u"Qlic", u"ALTER TABLE camptos ADD COLUMN Qlic text(1) "),
    add(u"camptos", u"Qani", u"ALTER TABLE camptos ADD COLUMN Qani text(1) "),
};

constexpr ColumnStep socios[] = {
    add(u"socios", u"uname", u"ALTER TABLE socios ADD COLUMN uname text(50) "),
    add(u"socios", u"ukey", u"ALTER TABLE socios ADD COLUMN ukey text(20) "),
    add(u"socios", u"clubno", u"ALTER TABLE socios ADD COLUMN clubno text(20) "),
    add(u"socios", u"assotiacion", u"ALTER TABLE socios ADD COLUMN assotiacion text(20) "),
    add(u"socios", u"Apellidos2", u"ALTER TABLE socios ADD COLUMN Apellidos2 text(50) "),
    add(u"socios", u"LicConV", u"ALTER TABLE socios ADD COLUMN LicConV text(5) "),
    add(u"socios", u"ZonaS", u"ALTER TABLE socios ADD COLUMN ZonaS text(1) "),
    add(u"socios", u"grupon", u"ALTER TABLE socios ADD COLUMN grupon text(2) "),
    add(u"socios", u"grupor", u"ALTER TABLE socios ADD COLUMN grupor text(2) "),
    add(u"socios", u"grupos", u"ALTER TABLE socios ADD COLUMN grupos text(2) "),
    add(u"socios", u"gruponF", u"ALTER TABLE socios ADD COLUMN gruponF text(2) "),
    add(u"socios", u"gruporF", u"ALTER TABLE socios ADD COLUMN gruporF text(2) "),
    add(u"socios", u"gruposF", u"ALTER TABLE socios ADD COLUMN gruposF text(2) "),
    add(u"socios", u"gruponGF", u"ALTER TABLE socios ADD COLUMN gruponGF text(2) "),
    add(u"socios", u"gruporGF", u"ALTER TABLE socios ADD COLUMN gruporGF text(2) "),
    add(u"socios", u"gruposGF", u"ALTER TABLE socios ADD COLUMN gruposGF text(2) "),
    add(u"socios", u"grupons4", u"ALTER TABLE socios ADD COLUMN grupons4 text(2) "),
    add(u"socios", u"grupors4", u"ALTER TABLE socios ADD COLUMN grupors4 text(2) "),
    add(u"socios", u"gruposs4", u"ALTER TABLE socios ADD COLUMN gruposs4 text(2) "),
    add(u"socios", u"grupons5", u"ALTER TABLE socios ADD COLUMN grupons5 text(2) "),
    add(u"socios", u"grupors5", u"ALTER TABLE socios ADD COLUMN grupors5 text(2) "),
    add(u"socios", u"gruposs5", u"ALTER TABLE socios ADD COLUMN gruposs5 text(2) "),
    addOrWiden(u"socios", u"callep", 30, u"ALTER TABLE socios alter COLUMN callep text(50) ",
               u"ALTER TABLE socios ADD COLUMN callep text(50) "),
    addOrWiden(u"socios", u"poblap", 30, u"ALTER TABLE socios alter COLUMN poblap text(50) ",
               u"ALTER TABLE socios ADD COLUMN poblap text(50) "),
    add(u"socios", u"codpostp", u"ALTER TABLE socios ADD COLUMN codpostp text(5) "),
    add(u"socios", u"provinp", u"ALTER TABLE socios ADD COLUMN provinp text(15) "),
    addOrWiden(u"socios", u"latg", 2, u"ALTER TABLE socios alter COLUMN latg text(3) ",
               u"ALTER TABLE socios ADD COLUMN latg text(3) "),
    addOrWiden(u"socios", u"latm", 2, u"ALTER TABLE socios alter COLUMN latm text(3) ",
               u"ALTER TABLE socios ADD COLUMN latm text(3) "),
    addOrWiden(u"socios", u"lats", 5, u"ALTER TABLE socios alter COLUMN lats text(6) ",
               u"ALTER TABLE socios ADD COLUMN lats text(6) "),
    add(u"socios", u"latNS", u"ALTER TABLE socios ADD COLUMN latns text(1) "),
    addOrWiden(u"socios", u"longg", 2, u"ALTER TABLE socios alter COLUMN longg text(3) ",
               u"ALTER TABLE socios ADD COLUMN longg text(3) "),
    addOrWiden(u"socios", u"lonm", 2, u"ALTER TABLE socios alter COLUMN lonm text(3) ",
               u"ALTER TABLE socios ADD COLUMN lonm text(3) "),
    addOrWiden(u"socios", u"lons", 5, u"ALTER TABLE socios alter COLUMN lons text(6) ",
               u"ALTER TABLE socios ADD COLUMN lons text(6) "),
    add(u"socios", u"lonew", u"ALTER TABLE socios ADD COLUMN lonew text(1) "),
    widen(u"socios", u"slicencia", 5, u"ALTER TABLE socios alter COLUMN slicencia text(10) "),
    widen(u"socios", u"licreg", 5, u"ALTER TABLE socios alter COLUMN licreg text(10) "),
    widen(u"socios", u"licnac", 5, u"ALTER TABLE socios alter COLUMN licnac text(10) "),
    widen(u"socios", u"slitanden", 5, u"ALTER TABLE socios alter COLUMN slitanden text(10) "),
    widen(u"socios", u"liccon2", 5, u"ALTER TABLE socios alter COLUMN liccon2 text(10) "),
    widen(u"socios", u"slicenreloj", 3, u"ALTER TABLE socios alter COLUMN slicenreloj text(10) "),
    add(u"socios", u"nservi", u"ALTER TABLE socios ADD COLUMN nservi text(15) "),
    add(u"socios", u"Ecrclub", u"ALTER TABLE socios ADD COLUMN Ecrclub text(1) "),
    add(u"socios", u"registro", u"ALTER TABLE socios ADD COLUMN registro text(15) "),
};

constexpr ColumnStep races[] = {
    widen(u"cesta", u"codigo", 6, u"ALTER TABLE cesta alter COLUMN codigo text(8) "),
    widen(u"concurso", u"cocodigo", 6, u"ALTER TABLE concurso alter COLUMN cocodigo text(8) "),
    add(u"concurso", u"Coef", u"ALTER TABLE concurso ADD COLUMN coef double "),
    add(u"concurso", u"latcg", u"ALTER TABLE concurso ADD COLUMN latcg text(3) "),
    add(u"concurso", u"latcm", u"ALTER TABLE concurso ADD COLUMN latcm text(3) "),
    add(u"concurso", u"latcs", u"ALTER TABLE concurso ADD COLUMN latcs text(6) "),
    add(u"concurso", u"latcns", u"ALTER TABLE concurso ADD COLUMN latcns text(1) "),
    add(u"concurso", u"longcg", u"ALTER TABLE concurso ADD COLUMN longcg text(3) "),
    add(u"concurso", u"loncm", u"ALTER TABLE concurso ADD COLUMN loncm text(3) "),
    add(u"concurso", u"loncs", u"ALTER TABLE concurso ADD COLUMN loncs text(6) "),
    add(u"concurso", u"loncew", u"ALTER TABLE concurso ADD COLUMN loncew text(1) "),
    add(u"concurso", u"Edi", u"ALTER TABLE concurso ADD COLUMN edi text(2) "),
    add(u"concurso", u"nsector", u"ALTER TABLE concurso ADD COLUMN nsector text(1) "),
    widen(u"Palclub", u"pcccodigo", 6, u"ALTER TABLE Palclub alter COLUMN pcccodigo text(8) "),
    widen(u"coldeta", u"codigo", 6, u"ALTER TABLE coldeta alter COLUMN codigo text(8) "),
    add(u"coldeta", u"ord", u"ALTER TABLE coldeta add COLUMN Ord text(4) "),
    add(u"coldeta", u"carrera", u"ALTER TABLE coldeta ADD COLUMN carrera text(2) "),
    widen(u"coldeta", u"anilla", 10, u"ALTER TABLE coldeta alter COLUMN anilla text(15) "),
    add(u"coldeta", u"sexo", u"ALTER TABLE coldeta add COLUMN sexo text(1) "),
    add(u"coldeta", u"categ", u"ALTER TABLE coldeta add COLUMN categ text(1) "),
    widen(u"coldeta", u"socio", 5, u"ALTER TABLE coldeta alter COLUMN socio text(10) "),
    widen(u"coldeta", u"licreg", 5, u"ALTER TABLE coldeta alter COLUMN licreg text(10) "),
    widen(u"coldeta", u"licnac", 5, u"ALTER TABLE coldeta alter COLUMN licnac text(10) "),
    gruponColdeta,
    gruporColdeta,
    gruposColdeta,
    widen(u"coldeta", u"comprobacion", 8,
          u"ALTER TABLE coldeta alter COLUMN comprobacion text(11) "),
    add(u"coldeta", u"comprobaciond", u"ALTER TABLE coldeta ADD COLUMN comprobaciond text(11) "),
    add(u"coldeta", u"cesta", u"ALTER TABLE coldeta ADD COLUMN cesta text(2) "),
    add(u"coldeta", u"desigc", u"ALTER TABLE coldeta ADD COLUMN desigc text(1) "),
};

constexpr ColumnStep palomasYAnillas[] = {
    widen(u"paloma", u"psocio", 5, u"ALTER TABLE paloma alter COLUMN psocio text(10) "),
    widen(u"paloma", u"psocio2", 5, u"ALTER TABLE paloma alter COLUMN psocio2 text(10) "),
    widen(u"paloma", u"plicreg", 5, u"ALTER TABLE paloma alter COLUMN plicreg text(10) "),
    widen(u"paloma", u"plicnac", 5, u"ALTER TABLE paloma alter COLUMN plicnac text(10) "),
    widen(u"Paloma", u"ppadre", 10, u"ALTER TABLE Paloma alter COLUMN ppadre text(15) "),
    widen(u"Paloma", u"pmadre", 10, u"ALTER TABLE Paloma alter COLUMN pmadre text(15) "),
    widen(u"Paloma", u"panilla", 10, u"ALTER TABLE Paloma alter COLUMN panilla text(15) "),
    widen(u"aniclub", u"adesde", 11, u"ALTER TABLE aniclub alter COLUMN adesde text(15) "),
    widen(u"aniclub", u"ahasta", 11, u"ALTER TABLE aniclub alter COLUMN ahasta text(15) "),
    widen(u"anisoci", u"socio", 5, u"ALTER TABLE anisoci alter COLUMN socio text(10) "),
    widen(u"aniclub", u"club", 5, u"ALTER TABLE aniclub alter COLUMN club text(10) "),
    widen(u"anisoci", u"adesde", 11, u"ALTER TABLE anisoci alter COLUMN adesde text(15) "),
    widen(u"anisoci", u"ahasta", 11, u"ALTER TABLE anisoci alter COLUMN ahasta text(15) "),
};

constexpr ColumnStep anifed[] = {
    widen(u"anifed", u"desde", 11, u"ALTER TABLE anifed alter COLUMN desde text(15) "),
    widen(u"anifed", u"hasta", 11, u"ALTER TABLE anifed alter COLUMN hasta text(15) "),
};

constexpr ColumnStep equipos[] = {
    widen(u"crclub", u"licencia1", 5, u"ALTER TABLE crclub alter COLUMN licencia1 text(10) "),
    widen(u"crclub", u"licencia2", 5, u"ALTER TABLE crclub alter COLUMN licencia2 text(10) "),
    widen(u"crclub", u"licencia3", 5, u"ALTER TABLE crclub alter COLUMN licencia3 text(10) "),
    widen(u"eterritorial", u"licencia", 5,
          u"ALTER TABLE eterritorial alter COLUMN licencia text(10) "),
};

constexpr ColumnStep licencia[] = {
    widen(u"licencia", u"anilla", 10, u"ALTER TABLE licencia alter COLUMN anilla text(15) "),
    add(u"licencia", u"cuotan", u"ALTER TABLE licencia ADD COLUMN cuotan double "),
};

constexpr ColumnStep federaciones[] = {
    add(u"Federaciones", u"Nif", u"ALTER TABLE Federaciones ADD COLUMN Nif text(10) "),
    add(u"Federaciones", u"anillas", u"ALTER TABLE Federaciones ADD COLUMN anillas long "),
};

// The season before: older widths for the loft address and coordinates,
// which the calendar pass widens once the season comes round again.
constexpr ColumnStep anterior[] = {
    add(u"Club", u"letral", u"ALTER TABLE Club ADD COLUMN letral text(1) "),
    add(u"Club", u"cfede", u"ALTER TABLE Club ADD COLUMN cfede text(5) "),
    add(u"Club", u"cregistro", u"ALTER TABLE Club ADD COLUMN cregistro text(15) "),
    add(u"camptos", u"npa", u"ALTER TABLE camptos ADD COLUMN npa text(2) "),
    add(u"camptos", u"rpa", u"ALTER TABLE camptos ADD COLUMN rpa text(2) "),
    add(u"camptos", u"rpe", u"ALTER TABLE camptos ADD COLUMN rpe text(2) "),
    add(u"camptos", u"c13", u"ALTER TABLE camptos ADD COLUMN c13 text(1) "),
    add(u"camptos", u"uvmf", u"ALTER TABLE camptos ADD COLUMN uvmf text(1) "),
    add(u"camptos", u"c14", u"ALTER TABLE camptos ADD COLUMN c14 text(1) "),
    add(u"camptos", u"csp", u"ALTER TABLE camptos ADD COLUMN csp text(2) "),
    add(u"camptos", u"Qlic", u"ALTER TABLE camptos ADD COLUMN Qlic text(1) "),
    add(u"camptos", u"Qani", u"ALTER TABLE camptos ADD COLUMN Qani text(1) "),
    add(u"socios", u"grupon", u"ALTER TABLE socios ADD COLUMN grupon text(2) "),
    add(u"socios", u"gruponY", u"ALTER TABLE socios ADD COLUMN gruponY text(2) "),
    add(u"socios", u"gruponF", u"ALTER TABLE socios ADD COLUMN gruponF text(2) "),
    add(u"socios", u"gruponGF", u"ALTER TABLE socios ADD COLUMN gruponGF text(2) "),
    add(u"socios", u"grupor", u"ALTER TABLE socios ADD COLUMN grupor text(2) "),
    add(u"socios", u"gruporY", u"ALTER TABLE socios ADD COLUMN gruporY text(2) "),
    add(u"socios", u"gruporF", u"ALTER TABLE socios ADD COLUMN gruporF text(2) "),
    add(u"socios", u"gruporGF", u"ALTER TABLE socios ADD COLUMN gruporGF text(2) "),
    add(u"socios", u"grupos", u"ALTER TABLE socios ADD COLUMN grupos text(2) "),
    add(u"socios", u"gruposY", u"ALTER TABLE socios ADD COLUMN gruposY text(2) "),
    add(u"socios", u"gruposF", u"ALTER TABLE socios ADD COLUMN gruposF text(2) "),
    add(u"socios", u"gruposGF", u"ALTER TABLE socios ADD COLUMN gruposGF text(2) "),
    add(u"socios", u"callep", u"ALTER TABLE socios ADD COLUMN callep text(30) "),
    add(u"socios", u"poblap", u"ALTER TABLE socios ADD COLUMN poblap text(30) "),
    add(u"socios", u"codpostp", u"ALTER TABLE socios ADD COLUMN codpostp text(5) "),
    add(u"socios", u"provinp", u"ALTER TABLE socios ADD COLUMN provinp text(15) "),
    add(u"socios", u"latg", u"ALTER TABLE socios ADD COLUMN latg text(2) "),
    add(u"socios", u"latm", u"ALTER TABLE socios ADD COLUMN latm text(2) "),
    add(u"socios", u"lats", u"ALTER TABLE socios ADD COLUMN lats text(5) "),
    add(u"socios", u"latNS", u"ALTER TABLE socios ADD COLUMN latns text(1) "),
    add(u"socios", u"longg", u"ALTER TABLE socios ADD COLUMN longg text(2) "),
    add(u"socios", u"lonm", u"ALTER TABLE socios ADD COLUMN lonm text(2) "),
    add(u"socios", u"lons", u"ALTER TABLE socios ADD COLUMN lons text(5) "),
    add(u"socios", u"lonew", u"ALTER TABLE socios ADD COLUMN lonew text(1) "),
    add(u"socios", u"nservi", u"ALTER TABLE socios ADD COLUMN nservi text(15) "),
    add(u"socios", u"LicConV", u"ALTER TABLE socios ADD COLUMN LicConV text(5) "),
    add(u"socios", u"ZonaS", u"ALTER TABLE socios ADD COLUMN ZonaS text(1) "),
    add(u"socios", u"registro", u"ALTER TABLE socios ADD COLUMN registro text(15) "),
    add(u"coldeta", u"sexo", u"ALTER TABLE coldeta add COLUMN sexo text(1) "),
    add(u"coldeta", u"categ", u"ALTER TABLE coldeta add COLUMN categ text(1) "),
    add(u"coldeta", u"ord", u"ALTER TABLE coldeta add COLUMN Ord text(4) "),
    add(u"coldeta", u"carrera", u"ALTER TABLE coldeta ADD COLUMN carrera text(2) "),
    add(u"coldeta", u"comprobaciond", u"ALTER TABLE coldeta ADD COLUMN comprobaciond text(11) "),
    gruponColdeta,
    gruporColdeta,
    gruposColdeta,
    widen(u"coldeta", u"anilla", 10, u"ALTER TABLE coldeta alter COLUMN anilla text(15) "),
    add(u"socios", u"Apellidos2", u"ALTER TABLE socios ADD COLUMN Apellidos2 text(50) "),
    widen(u"concurso", u"cocodigo", 6, u"ALTER TABLE concurso alter COLUMN cocodigo text(8) "),
    add(u"socios", u"uname", u"ALTER TABLE socios ADD COLUMN uname text(50) "),
    add(u"socios", u"ukey", u"ALTER TABLE socios ADD COLUMN ukey text(20) "),
    add(u"socios", u"clubno", u"ALTER TABLE socios ADD COLUMN clubno text(20) "),
    add(u"socios", u"assotiacion", u"ALTER TABLE socios ADD COLUMN assotiacion text(20) "),
    widen(u"socios", u"slicencia", 5, u"ALTER TABLE socios alter COLUMN slicencia text(10) "),
    widen(u"socios", u"licreg", 5, u"ALTER TABLE socios alter COLUMN licreg text(10) "),
    widen(u"socios", u"licnac", 5, u"ALTER TABLE socios alter COLUMN licnac text(10) "),
    widen(u"socios", u"slitanden", 5, u"ALTER TABLE socios alter COLUMN slitanden text(10) "),
    widen(u"socios", u"liccon2", 5, u"ALTER TABLE socios alter COLUMN liccon2 text(10) "),
    add(u"socios", u"Ecrclub", u"ALTER TABLE socios ADD COLUMN Ecrclub text(1) "),
    add(u"concurso", u"nsector", u"ALTER TABLE concurso ADD COLUMN nsector text(1) "),
    widen(u"Palclub", u"pcccodigo", 6, u"ALTER TABLE Palclub alter COLUMN pcccodigo text(8) "),
    widen(u"coldeta", u"codigo", 6, u"ALTER TABLE coldeta alter COLUMN codigo text(8) "),
    widen(u"coldeta", u"socio", 5, u"ALTER TABLE coldeta alter COLUMN socio text(10) "),
    widen(u"paloma", u"psocio", 5, u"ALTER TABLE paloma alter COLUMN psocio text(10) "),
    widen(u"paloma", u"psocio2", 5, u"ALTER TABLE paloma alter COLUMN psocio2 text(10) "),
    widen(u"paloma", u"plicreg", 5, u"ALTER TABLE paloma alter COLUMN plicreg text(10) "),
    widen(u"paloma", u"plicnac", 5, u"ALTER TABLE paloma alter COLUMN plicnac text(10) "),
    widen(u"aniclub", u"club", 5, u"ALTER TABLE aniclub alter COLUMN club text(10) "),
    widen(u"anisoci", u"socio", 5, u"ALTER TABLE anisoci alter COLUMN socio text(10) "),
    widen(u"crclub", u"licencia1", 5, u"ALTER TABLE crclub alter COLUMN licencia1 text(10) "),
    widen(u"crclub", u"licencia2", 5, u"ALTER TABLE crclub alter COLUMN licencia2 text(10) "),
    widen(u"crclub", u"licencia3", 5, u"ALTER TABLE crclub alter COLUMN licencia3 text(10) "),
};

constexpr ColumnStep anteriorLicencia[] = {
    add(u"licencia", u"panilla", u"ALTER TABLE licencia ADD COLUMN panilla  text(15)"),
    add(u"licencia", u"anilla", u"ALTER TABLE licencia ADD COLUMN anilla  text(15)"),
};

} // namespace

const std::span<const ColumnStep> kClub = club;
const std::span<const ColumnStep> kCamptos = camptos;
const std::span<const ColumnStep> kSocios = socios;
const std::span<const ColumnStep> kRaces = races;
const std::span<const ColumnStep> kPalomasYAnillas = palomasYAnillas;
const std::span<const ColumnStep> kAnifed = anifed;
const std::span<const ColumnStep> kEquipos = equipos;
const std::span<const ColumnStep> kLicencia = licencia;
const std::span<const ColumnStep> kFederaciones = federaciones;
const std::span<const ColumnStep> kAnterior = anterior;
const std::span<const ColumnStep> kAnteriorLicencia = anteriorLicencia;

} // namespace season

} // namespace dbadmin
