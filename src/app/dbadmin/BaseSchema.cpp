#include "app/dbadmin/BaseSchema.h"

#include "app/dbadmin/SchemaProbes.h"
#include "app/dbadmin/SeasonUpgrade.h"
#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/fs/Files.h"

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace dbadmin {

namespace {

using db::FieldType;

struct Col {
    const char16_t* name;
    FieldType type;
    int size; // text only
};

constexpr FieldType T = FieldType::Text;
constexpr FieldType L = FieldType::Long;
constexpr FieldType D = FieldType::Double;

void createTable(db::Database& d, const QString& name, std::initializer_list<Col> cols) {
    db::TableDef def = d.createTableDef(name);
    for (const Col& c : cols) {
        def.appendField(QString::fromUtf16(c.name), c.type, c.type == T ? c.size : 0);
    }
    d.appendTableDef(def);
}

// Creates the file with its tables, unless a file of that name is there.
template <typename Tables>
void createDatabase(ProgramState& state, const QString& fileName, Tables tables) {
    if (!state.files().list(state.RutaDatos, fileName).isEmpty()) {
        return;
    }
    db::Database d = db::Database::create(datosPath(state, fileName));
    tables(d);
    d.close();
}

void seasonTables(db::Database& d) {
    createTable(
        d, u"Club"_s,
        {{u"Ccodigo", T, 4}, {u"cNombre", T, 50},    {u"ctelefono", T, 9},   {u"ccodfed", T, 2},
         {u"ccalle", T, 50}, {u"cpoblacion", T, 50}, {u"cprovincia", T, 50}, {u"ccodpostal", T, 5},
         {u"cobser", T, 50}, {u"anillas", L, 0},     {u"cdni", T, 10},       {u"czona", T, 1},
         {u"csocio", L, 0},  {u"cfax", T, 9},        {u"ccorreo", T, 50},    {u"cnombrea", T, 15},
         {u"ntipo", T, 12},  {u"cordenada", D, 0},   {u"abcisa", D, 0},      {u"huso", L, 0},
         {u"reloj", T, 10},  {u"nreloj", T, 10},     {u"letral", T, 1}});
    createTable(d, u"Socios"_s, {{u"slicencia", T, 5},    {u"sNombre", T, 50},
                                 {u"sdni", T, 10},        {u"sclub", T, 4},
                                 {u"santiguedad", T, 10}, {u"sdomicilio", T, 50},
                                 {u"spoblacion", T, 50},  {u"sprovincia", T, 25},
                                 {u"scodpostal", T, 5},   {u"stelefono", T, 10},
                                 {u"scategoria", T, 10},  {u"sordenada", D, 0},
                                 {u"sabcisa", D, 0},      {u"snreloj", T, 10},
                                 {u"slicenreloj", T, 3},  {u"snombclu", T, 50},
                                 {u"shuso", T, 2},        {u"sordenadl", D, 0},
                                 {u"sabcisl", D, 0},      {u"anillas", L, 0},
                                 {u"snotanden", T, 50},   {u"sobservaciones", T, 50},
                                 {u"scenso", T, 2},       {u"slitanden", T, 5},
                                 {u"sfax", T, 9},         {u"scoelect", T, 50},
                                 {u"stelefon1", T, 10},   {u"stelefon2", T, 10},
                                 {u"stipo1", T, 1},       {u"stipo2", T, 1},
                                 {u"stipo3", T, 1},       {u"stipo4", T, 1},
                                 {u"spaloma", L, 0},      {u"standen", T, 2}});
    createTable(d, u"Palomas"_s,
                {{u"psocio", T, 5},
                 {u"pclub", T, 4},
                 {u"psexo", T, 10},
                 {u"pcolor", T, 25},
                 {u"ppadre", T, 10},
                 {u"pmadre", T, 10},
                 {u"pobserv", T, 50},
                 {u"panilla", T, 10},
                 {u"psnombre", T, 50},
                 {u"pfechanac", T, 10},
                 {u"pais", T, 3}});
    createTable(d, u"concurso"_s,
                {{u"Cocodigo", T, 4},
                 {u"coNombre", T, 50},
                 {u"cofecha", FieldType::Date, 0},
                 {u"codias", FieldType::Single, 0},
                 {u"copalomas", L, 0},
                 {u"copalreales", L, 0},
                 {u"coclubreales", L, 0},
                 {u"cocercano", L, 0},
                 {u"colejano", L, 0},
                 {u"cotipo", T, 50},
                 {u"consocios", L, 0},
                 {u"cociento", L, 0},
                 {u"coamanecer", T, 5},
                 {u"coatardecer", T, 5},
                 {u"cosuelta", T, 5},
                 {u"cohuso", T, 2},
                 {u"coordenada", D, 0},
                 {u"coabcisa", D, 0},
                 {u"coconcens", T, 2},
                 {u"comodalidad", T, 12},
                 {u"coobservaciones", T, 50},
                 {u"copalclasf", FieldType::Integer, 0},
                 {u"coordenadl", D, 0},
                 {u"coabcisl", D, 0},
                 {u"coadujov", T, 1},
                 {u"conasofe", T, 1},
                 {u"coprovincia", T, 25}});
    createTable(d, u"palclub"_s,
                {{u"pcccodigo", T, 4},
                 {u"pcclub", T, 4},
                 {u"pcpaloma", L, 0},
                 {u"pcnsocio", L, 0},
                 {u"pctice", T, 5},
                 {u"pcrema", T, 5}});
    // The race rows' first layout: the race code as wide as in the race
    // table, and the ring, licence and arrival columns at the widths the
    // start-up widens from.
    createTable(d, u"coldeta"_s,
                {{u"codigo", T, 4},
                 {u"socio", T, 5},
                 {u"anilla", T, 10},
                 {u"comprobacion", T, 8},
                 {u"licreg", T, 5},
                 {u"licnac", T, 5}});
}

void relojTables(db::Database& d) {
    const std::initializer_list<Col> tipes = {
        {u"Ta", T, 2}, {u"Club", T, 2}, {u"Region", T, 3}, {u"rutat", T, 50}, {u"tclub", T, 4}};
    createTable(d, u"Reltipe"_s, tipes);
    createTable(d, u"Relbenci"_s, {{u"Rutab", T, 50}, {u"bClub", T, 4}});
    createTable(d, u"Relderoru"_s, tipes);
}

void configTable(db::Database& d) {
    constexpr FieldType B = FieldType::Boolean;
    createTable(d, u"Config"_s,
                {{u"Confclave", T, 3},
                 {u"confano", T, 4},
                 {u"confnosist", T, 50},
                 {u"conflanbert", B, 0},
                 {u"confutm", B, 0},
                 {u"confpapel", T, 10},
                 {u"confsalto", T, 5},
                 {u"confdesE", T, 1},
                 {u"confdes1", T, 1},
                 {u"confdes2", T, 1},
                 {u"conflistad", B, 0},
                 {u"confmsdos", T, 50},
                 {u"conftipo", B, 0},
                 {u"confcoclu", B, 0},
                 {u"confcosoc", B, 0},
                 {u"confcocon", B, 0},
                 {u"confnoclu", B, 0},
                 {u"confnosoc", B, 0},
                 {u"confnocon", B, 0}});
}

} // namespace

void CrearBasesDatos(ProgramState& state) {
    createDatabase(state, u"Pal"_s + anoActual(state) + u".mdb"_s, seasonTables);
    createDatabase(state, u"Reloj.mdb"_s, relojTables);
    createDatabase(state, u"Config.mdb"_s, configTable);
}

} // namespace dbadmin
