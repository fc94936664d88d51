/*
 * Describes the record layouts of the member, tandem, pigeon, loft registry and club files, and
 * the columns of a printed census. Small helpers build a Field with its caption, kind and value
 * for short lines; one builder per format strings the fields together in file order, so the order
 * of a list and its widths decide where each later field falls. The public functions hand out a
 * static layout built on the first call. Two pieces work on values instead: campoPaloma fills in
 * empty pigeon fields and impreso cuts a named field out of a printed line.
 */
#include "exchange/formatos/Censo.h"

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;
using text::Field;
using text::FieldKind;
using text::RecordLayout;

namespace formatos {

namespace {

// The caption word made up with "-" to the field's width.
Field texto(const char16_t* nombre, int ancho, const char16_t* titulo) {
    // "Licen" over a field of 10 becomes "Licen-----", so captions stand over their columns. A
    // caption as long as the field or longer is left as it is, and a longer one would push the
    // captions after it to the right.
    QString t = QString::fromUtf16(titulo);
    if (t.size() < ancho)
        t += QString(ancho - t.size(), u'-');
    return Field(QString::fromUtf16(nombre), ancho).withCaption(t);
}

// A caption of its own width over a narrower value (the CSV's one-character
// fields under two-character words).
Field estrecho(const char16_t* nombre, int ancho, const char16_t* titulo) {
    // No filling and no cutting: "Ta" over a field of width 1 stays two characters. That suits
    // separated columns, but in a fixed-column layout it would move the captions that follow.
    return Field(QString::fromUtf16(nombre), ancho).withCaption(QString::fromUtf16(titulo));
}

// "0.00" with the regional decimal mark.
Field dosDecimales(const char16_t* nombre, int ancho, const char16_t* titulo) {
    // The field starts as texto makes it, so the caption is filled to the width as well. The width
    // covers the whole number with its mark and both decimals: 10 leaves seven places before the
    // mark.
    Field f = texto(nombre, ancho, titulo);
    f.kind = FieldKind::Decimal;
    return f.withDecimals(2);
}

// "DD/MM/YYYY" with the regional date separator.
Field fecha(const char16_t* nombre, const char16_t* titulo) {
    // Ten is the length of "DD/MM/YYYY", so the width is fixed here and not left to the caller.
    Field f = texto(nombre, 10, titulo);
    f.kind = FieldKind::Date;
    return f;
}

// The member's birth date: for the reader `lector` the empty date's mask on
// a line that ends before it (an older writer's line, or one an editor
// trimmed).
Field nacimiento(QStringView lector) {
    return fecha(u"fnac", u"Fnac").pastLineEnd(lector, u"__/__/____"_s);
}

// A member's group code: 0 on a line that ends before it for the
// federation's zone update.
Field grupo(const char16_t* nombre, const char16_t* titulo) {
    // The value for short lines is tied to kLectorZonasFederacion. The member CSV does not use
    // this helper: its group codes are one character wide and made by estrecho.
    return texto(nombre, 2, titulo).pastLineEnd(kLectorZonasFederacion, u"0"_s);
}

// The fields of `partes` one after the other.
RecordLayout unir(std::initializer_list<QList<Field>> partes) {
    // The parts are joined in the order given, and fields without a column of their own follow one
    // another. Swapping two parts or changing one width moves everything behind it.
    RecordLayout l;
    for (const QList<Field>& parte : partes)
        for (const Field& f : parte)
            l.add(f);
    return l;
}

// The member's address, loft coordinates and telephone, alike in the
// fixed-column and the CSV member files.
QList<Field> domicilio() {
    // The eight fields take 111 columns. After the 64 columns that open the fixed-column member
    // file they stand at 65 to 175, so a change of width here moves the rest of that file and also
    // changes the CSV.
    return {
        texto(u"sdomicilio", 30, u"Domicilio"),
        texto(u"spoblacion", 30, u"Poblacion"),
        texto(u"sprovincia", 15, u"Provincia"),
        texto(u"scodpostal", 5, u"Cpost"),
        dosDecimales(u"sordenada", 10, u"Ordenada"),
        dosDecimales(u"sabcisa", 10, u"Abcisa"),
        texto(u"shuso", 2, u"Hu"),
        texto(u"stelefono", 9, u"Telefono"),
    };
}

// The same in the member CSV: a ";" in the address is written ",".
QList<Field> domicilioCsv() {
    // first() must remain the address: a field put before it in domicilio() would get the
    // replacement in its place. A ";" left in the address would read as the end of its column.
    QList<Field> d = domicilio();
    d.first().withSeparatorAsComma();
    return d;
}

RecordLayout socios() {
    // The fields end at column 446 of a 475-column record. Birth date and group codes stand near
    // the end, at 340 to 349 and from 412 on, and they are the fields with a value for lines that
    // end early. A new field belongs after `registro`, since one put earlier would shift the
    // columns of existing files.
    RecordLayout l = unir({{
                               texto(u"slicencia", 10, u"Licen"),
                               texto(u"snombre", 30, u"Nombre"),
                               texto(u"sclub", 4, u"Club"),
                               texto(u"sdni", 10, u"Dni"),
                               texto(u"santiguedad", 10, u"Antiguedad"),
                           },
                           domicilio(),
                           {
                               texto(u"stelefon1", 9, u"Telefono1"),
                               texto(u"stelefon2", 9, u"Telefono2"),
                               texto(u"sfax", 9, u"Fax"),
                               texto(u"scoelect", 20, u"Correoelect"),
                               texto(u"slicenreloj", 3, u"LRT"),
                               texto(u"snotanden", 30, u"Ntanden"),
                               texto(u"scenso", 2, u"Ce"),
                               texto(u"slitanden", 10, u"Litan"),
                               texto(u"standen", 2, u"Ta"),
                               texto(u"scategoria", 8, u"Categori"),
                               texto(u"snreloj", 8, u"N\u00barelojt"),
                               texto(u"licreg", 10, u"Lireg"),
                               texto(u"licnac", 10, u"LiNac"),
                               texto(u"reloj", 15, u"Reloj"),
                               texto(u"modelo", 1, u"M"),
                               texto(u"stipo1", 1, u"1"),
                               texto(u"stipo2", 1, u"2"),
                               texto(u"stipo3", 1, u"3"),
                               texto(u"stipo4", 1, u"4"),
                               texto(u"sexo", 6, u"Sexo"),
                               texto(u"minusvalia", 2, u"Mi"),
                               texto(u"version", 6, u"Versio"),
                               nacimiento(kLectorSociosFederacion),
                               texto(u"liccon2", 10, u"Licc2"),
                               texto(u"nombre", 10, u"Nombre"),
                               texto(u"apellidos", 20, u"Apellido1"),
                               texto(u"apellidos2", 20, u"Apellido2"),
                               texto(u"correo", 1, u"C"),
                               texto(u"cosms", 1, u"S"),
                               grupo(u"grupon", u"Gn"),
                               grupo(u"grupor", u"Gr"),
                               grupo(u"grupos", u"Gs"),
                               texto(u"letral", 1, u"L"),
                               texto(u"zonas", 1, u"Z"),
                               grupo(u"gruponF", u"NF"),
                               grupo(u"gruponGF", u"NG"),
                               grupo(u"gruporF", u"RF"),
                               grupo(u"gruporGF", u"RG"),
                               grupo(u"gruposF", u"SF"),
                               grupo(u"gruposGF", u"SG"),
                               texto(u"registro", 15, u"Registro"),
                           }});
    // The caption line is taken from the finished fields, so this must come after unir(); a field
    // added later would be missing from it. One blank is put after the last caption.
    l.withCaptionLine(l.captionLine() + u' ');
    return l.withRecordLength(475);
}

// The licence has five characters here against ten in socios(), and two further coordinates of
// seven, sordenadl and sabcisl, stand before the telephone. That puts stelefono at column 176,
// while sociosSello314() has it at 162. The layouts are therefore not interchangeable, even though
// they share most field names.
RecordLayout sociosAntiguo() {
    RecordLayout l;
    // The first entry spells out std::pair and the list takes its type from it, so the others can
    // be bare braces. An entry placed before it works the same way as long as one of them still
    // names the type. The fields are added without captions.
    for (const auto& [nombre, ancho] :
         {std::pair{u"slicencia", 5}, {u"snombre", 30},    {u"sclub", 4},       {u"sdni", 10},
          {u"santiguedad", 10},       {u"sdomicilio", 30}, {u"spoblacion", 30}, {u"sprovincia", 15},
          {u"scodpostal", 5},         {u"sordenada", 10},  {u"sabcisa", 10},    {u"shuso", 2},
          {u"sordenadl", 7},          {u"sabcisl", 7},     {u"stelefono", 9},   {u"stelefon1", 9},
          {u"stelefon2", 9},          {u"sfax", 9},        {u"scoelect", 20},   {u"slicenreloj", 3},
          {u"snotanden", 30},         {u"scenso", 2},      {u"slitanden", 5},   {u"standen", 2},
          {u"scategoria", 8},         {u"snreloj", 8}})
        l.add(Field(QString::fromUtf16(nombre), ancho).read(text::ReadRule::AsRead));
    return l;
}

// Begins like sociosAntiguo() without its two short coordinates and goes on after the clock number
// with licences, clock, types and personal data. The surnames are one field of 40 here, where
// socios() has two of 20.
RecordLayout sociosSello314() {
    using R = text::ReadRule;
    RecordLayout l;
    // Each entry is name, width and reading rule. The rules differ by field: the licence is
    // trimmed, most fields are taken as read, and those put in capitals lie from `reloj` on, mixed
    // with others that are not. A new entry has to choose its rule, as there is no default in this
    // list.
    for (const auto& [nombre, ancho, regla] : {std::tuple{u"slicencia", 5, R::Trimmed},
                                               {u"snombre", 30, R::AsRead},
                                               {u"sclub", 4, R::AsRead},
                                               {u"sdni", 10, R::AsRead},
                                               {u"santiguedad", 10, R::AsRead},
                                               {u"sdomicilio", 30, R::AsRead},
                                               {u"spoblacion", 30, R::AsRead},
                                               {u"sprovincia", 15, R::AsRead},
                                               {u"scodpostal", 5, R::AsRead},
                                               {u"sordenada", 10, R::AsRead},
                                               {u"sabcisa", 10, R::AsRead},
                                               {u"shuso", 2, R::AsRead},
                                               {u"stelefono", 9, R::AsRead},
                                               {u"stelefon1", 9, R::AsRead},
                                               {u"stelefon2", 9, R::AsRead},
                                               {u"sfax", 9, R::AsRead},
                                               {u"scoelect", 20, R::AsRead},
                                               {u"slicenreloj", 3, R::AsRead},
                                               {u"snotanden", 30, R::AsRead},
                                               {u"scenso", 2, R::AsRead},
                                               {u"slitanden", 5, R::AsRead},
                                               {u"standen", 2, R::AsRead},
                                               {u"scategoria", 8, R::AsRead},
                                               {u"snreloj", 8, R::AsRead},
                                               {u"licreg", 5, R::AsRead},
                                               {u"licnac", 5, R::AsRead},
                                               {u"reloj", 15, R::Upper},
                                               {u"modelo", 1, R::Upper},
                                               {u"stipo1", 1, R::AsRead},
                                               {u"stipo2", 1, R::AsRead},
                                               {u"stipo3", 1, R::Upper},
                                               {u"stipo4", 1, R::Upper},
                                               {u"sexo", 6, R::AsRead},
                                               {u"minusvalia", 2, R::AsRead},
                                               {u"version", 6, R::AsRead},
                                               {u"fnac", 10, R::Upper},
                                               {u"liccon2", 5, R::Upper},
                                               {u"nombre", 10, R::Upper},
                                               {u"apellidos", 40, R::Upper},
                                               {u"correo", 1, R::Upper},
                                               {u"cosms", 1, R::Upper}})
        l.add(Field(QString::fromUtf16(nombre), ancho).read(regla));
    return l;
}

RecordLayout sociosCsv() {
    // The name comes in three parts, nombre, apellidos and apellidos2, and there is no snombre as
    // in the fixed-column file. Several fields of that file, among them the second telephones, the
    // fax and the mail address, are absent, while each group letter has five codes in place of
    // three. Code that serves both files has to look fields up by name and not by position.
    RecordLayout l = unir({{
                               texto(u"slicencia", 10, u"Licen"),
                               texto(u"nombre", 20, u"Nombre"),
                               texto(u"apellidos", 20, u"Apellido1"),
                               texto(u"apellidos2", 20, u"Apellido2"),
                               texto(u"sclub", 4, u"Club"),
                               texto(u"sdni", 10, u"Dni"),
                               texto(u"santiguedad", 10, u"FAlta"),
                           },
                           domicilioCsv(),
                           {
                               texto(u"slicenreloj", 3, u"LRT"),
                               texto(u"snotanden", 30, u"Ntanden"),
                               texto(u"slitanden", 10, u"Litan"),
                               estrecho(u"standen", 1, u"Ta"),
                               texto(u"scategoria", 8, u"Categori"),
                               texto(u"snreloj", 8, u"N\u00barelojt"),
                               texto(u"licreg", 10, u"Lireg"),
                               texto(u"licnac", 10, u"LiNac"),
                               texto(u"reloj", 15, u"Reloj"),
                               texto(u"sexo", 6, u"Sexo"),
                               estrecho(u"minusvalia", 1, u"Mi"),
                               nacimiento(kLectorSociosCsvLote),
                               texto(u"liccon2", 10, u"Licc2"),
                               texto(u"letral", 1, u"L"),
                               estrecho(u"grupon", 1, u"N1"),
                               estrecho(u"gruponF", 1, u"N2"),
                               estrecho(u"gruponGF", 1, u"N3"),
                               estrecho(u"grupons4", 1, u"N4"),
                               estrecho(u"grupons5", 1, u"N5"),
                               estrecho(u"grupor", 1, u"R1"),
                               estrecho(u"gruporF", 1, u"R2"),
                               estrecho(u"gruporGF", 1, u"R3"),
                               estrecho(u"grupors4", 1, u"R4"),
                               estrecho(u"grupors5", 1, u"R5"),
                               texto(u"zonas", 1, u"Z"),
                               texto(u"registro", 15, u"Registro"),
                           }});
    // The widths add up to 354, short of the 450 set as record length. withCsvColumns() marks the
    // layout as separated columns, which is what allows captions wider than their fields.
    return l.withRecordLength(450).withCsvColumns();
}

// The licence fields are five characters wide here against ten in socios(), so the two layouts
// cannot share these fields. The widths add up to 97 in a record of 110.
RecordLayout tanden() {
    RecordLayout l{
        texto(u"slicencia", 5, u"Lconc"),     texto(u"licreg", 5, u"Lireg"),
        texto(u"licnac", 5, u"Linac"),        texto(u"snombre", 30, u"Nombre"),
        texto(u"sclub", 4, u"Club"),          texto(u"standen", 2, u"Ta"),
        texto(u"snotanden", 30, u"Notanden"), texto(u"slitanden", 5, u"LGrab"),
        texto(u"liccon2", 5, u"Lcon2"),       texto(u"version", 6, u"Versio"),
    };
    return l.withRecordLength(110);
}

RecordLayout sociosRfce() {
    // The member is identified by licnac under the caption "Licen", and the club by ccodfed under
    // "Club"; there is no slicencia or sclub to look up. In the same way the caption "ZI" stands
    // over grupon. The caption is what the file shows, while the name is what code asks for.
    RecordLayout l{
        texto(u"fed", 3, u"Fed"),
        texto(u"licnac", 10, u"Licen"),
        texto(u"snombre", 30, u"Nombre"),
        texto(u"ccodfed", 4, u"Club"),
        texto(u"sdni", 10, u"Dni"),
        texto(u"sexo", 6, u"Sexo"),
        fecha(u"fnac", u"FechaNac"),
        texto(u"scategoria", 8, u"Categori"),
        dosDecimales(u"sordenada", 10, u"Ordenada"),
        dosDecimales(u"sabcisa", 10, u"Abscisa"),
        texto(u"shuso", 2, u"Hu"),
        texto(u"sdomicilio", 30, u"Domicilio"),
        texto(u"spoblacion", 30, u"Poblacion"),
        texto(u"sprovincia", 15, u"Provincia"),
        texto(u"scodpostal", 5, u"Cpost"),
        texto(u"grupon", 2, u"ZI"),
    };
    return l.withRecordLength(450).withCsvColumns();
}

RecordLayout palomas() {
    // The fields end at column 174 of a 176-column record. plicreg, plicnac, psocio2 and sdni can
    // come out empty, and campoPaloma gives the values to use then.
    RecordLayout l{
        texto(u"panilla", 12, u"Anilla"),    texto(u"psocio", 10, u"Socio"),
        texto(u"nombre", 30, u"Nombre"),     texto(u"pclub", 4, u"Club"),
        texto(u"psexo", 6, u"Sexo"),         texto(u"pcolor", 15, u"Color"),
        texto(u"ppadre", 12, u"Padre"),      texto(u"pmadre", 12, u"Madre"),
        texto(u"pfechanac", 8, u"FechaNac"), texto(u"pais", 3, u"Pai"),
        texto(u"chip", 15, u"Chip"),         texto(u"version", 6, u"Versio"),
        texto(u"plicreg", 10, u"Lireg"),     texto(u"plicnac", 10, u"linac"),
        texto(u"psocio2", 10, u"Soci2"),     texto(u"sdni", 10, u"Dni"),
        texto(u"letral", 1, u"L"),
    };
    return l.withRecordLength(176);
}

RecordLayout palomasAntiguo() {
    RecordLayout l;
    // Each entry is name, first column and width, the column counted from 1. The columns are
    // written out because the fields do not follow on from one another: psexo ends at 57 and
    // pcolor begins at 59, so a layout by widths alone would read the colour one column too early.
    // Moving an entry within the list does not move its field.
    for (const auto& [nombre, inicio, ancho] : {std::tuple{u"panilla", 1, 12},
                                                {u"psocio", 13, 5},
                                                {u"nombre", 18, 30},
                                                {u"pclub", 48, 4},
                                                {u"psexo", 52, 6},
                                                {u"pcolor", 59, 15},
                                                {u"pais", 105, 3},
                                                {u"chip", 118, 15},
                                                {u"plicreg", 129, 5},
                                                {u"plicnac", 134, 5},
                                                {u"psocio2", 139, 5}})
        l.add(Field(QString::fromUtf16(nombre), ancho).from(inicio));
    return l;
}

RecordLayout palomasCsv() {
    // The member's fields are named slicencia, sclub and snombre here, where palomas() has psocio
    // and pclub, and the sex is one character instead of six. Lookups by name must use the names
    // of the layout at hand.
    RecordLayout l{
        texto(u"panilla", 12, u"Anilla"),
        texto(u"pais", 3, u"Pai"),
        texto(u"slicencia", 10, u"Licencia"),
        // The club as stored, however long: it ends at its separator.
        estrecho(u"sclub", Field::kAsWide, u"Club").withSeparatorAsComma(),
        texto(u"psexo", 1, u"S"),
        texto(u"pcolor", 15, u"Color"),
        texto(u"snombre", 30, u"NSocio"),
        texto(u"ano", 4, u"A\u00f1o"),
    };
    return l.withRecordLength(120).withCsvColumns();
}

RecordLayout censoRfce() {
    // The easting, sabcisa, comes before the northing, sordenada, the reverse of the other layouts
    // with both. Copying the usual order here would exchange the two coordinates without any
    // error, as both are ten wide.
    RecordLayout l{
        Field(u"fed"_s, 3),      Field(u"licnac"_s, 8),     Field(u"snombre"_s, 40),
        Field(u"pais"_s, 4),     Field(u"panilla"_s, 12),   Field(u"ano"_s, 2),
        Field(u"ccodfed"_s, 4),  Field(u"pcolor"_s, 10),    Field(u"psexo"_s, 1),
        Field(u"sabcisa"_s, 10), Field(u"sordenada"_s, 10),
    };
    // These fields have no captions of their own, so the line is written out in one piece. It does
    // not follow a changed width: whoever alters a field has to alter this text too.
    l.withCaptionLine(u"XNrLicenciaNombreSocio-----------------------------InicNr-Anilla-----"
                      u"AoClb-Colorp----XCoordx-,--Coordy-,--"_s);
    return l.withRecordLength(170);
}

// A number in its plain text form with the regional decimal mark, cut.
Field numero(const char16_t* nombre, int ancho, const char16_t* titulo) {
    // Like dosDecimales() but with no count of decimals set, so the number keeps as many as it
    // has.
    Field f = texto(nombre, ancho, titulo);
    f.kind = FieldKind::Decimal;
    return f;
}

RecordLayout registro() {
    // Two registry numbers are in the record: cregistro, captioned for the club, at columns 45 to
    // 59, and registro at 126 to 140. The latter is the eleventh field, index 10, the same place
    // from which FilaRegistro::registro() takes its cell.
    RecordLayout l{
        texto(u"slicencia", 10, u"Licen"),
        texto(u"snombre", 30, u"Nombre"),
        texto(u"sclub", 4, u"Club"),
        texto(u"cregistro", 15, u"RegistroClub"),
        texto(u"scategoria", 8, u"Categori"),
        texto(u"sexo", 6, u"Sexo"),
        texto(u"spoblacion", 30, u"Poblacion"),
        dosDecimales(u"sordenada", 10, u"Ordenada"),
        dosDecimales(u"sabcisa", 10, u"Abcisa"),
        texto(u"shuso", 2, u"Hu"),
        texto(u"registro", 15, u"Registro"),
    };
    return l.withRecordLength(190);
}

RecordLayout clubes() {
    // The widths add up to 435, exactly the record length, so a wider field needs a longer record.
    // The coordinates begin at column 387; for kLectorClubesClub a line that stops before them
    // gives 0, 0 and zone "30". The caption shared by the last two fields has 27 characters, their
    // 12 and 15 together, and the empty caption of cregistro keeps it from being followed by a
    // second one.
    RecordLayout l{
        texto(u"codigo", 4, u"Codi"),
        texto(u"cnombre", 50, u"Nombre"),
        texto(u"ccodfed", 3, u"Fed"),
        texto(u"ctelefono", 9, u"Telefono"),
        texto(u"ccalle", 50, u"Calle"),
        texto(u"cpoblacion", 50, u"Poblacion"),
        texto(u"cprovincia", 50, u"Provincia"),
        texto(u"ccodpostal", 5, u"cPost"),
        texto(u"cobser", 50, u"Observaciones"),
        texto(u"cdni", 10, u"DNI"),
        texto(u"czona", 1, u"Z"),
        texto(u"cfax", 9, u"Fax"),
        texto(u"ccorreo", 50, u"Correo"),
        texto(u"cnombrea", 15, u"NombreL"),
        texto(u"nreloj", 15, u"N\u00baReloj"),
        texto(u"reloj", 15, u"Reloj"),
        // A line that ends before the coordinates places the club at 0 in
        // the zone of most of the country.
        numero(u"cordenada", 10, u"Coordenada").pastLineEnd(kLectorClubesClub, 0.0),
        numero(u"abcisa", 10, u"Abcisa").pastLineEnd(kLectorClubesClub, 0.0),
        texto(u"huso", 2, u"Hu").pastLineEnd(kLectorClubesClub, u"30"_s),
        // One caption over the club type and the registry number.
        Field(QStringLiteral("ntipo"), 12)
            .withCaption(QStringLiteral("ClaseClu----Registro-------")),
        Field(QStringLiteral("cregistro"), 15).withCaption(QString()),
    };
    return l.withRecordLength(435);
}

} // namespace

const RecordLayout& ficheroSocios() {
    // Built on the first call and then shared: the language guarantees a single initialisation
    // even when threads arrive together. The returned reference stays valid while the program
    // runs, so callers need no copy. The other layout functions work in the same way.
    static const RecordLayout l = socios();
    return l;
}

const RecordLayout& ficheroSociosCsv() {
    static const RecordLayout l = sociosCsv();
    return l;
}

const RecordLayout& ficheroTanden() {
    static const RecordLayout l = tanden();
    return l;
}

const RecordLayout& ficheroSociosRfce() {
    static const RecordLayout l = sociosRfce();
    return l;
}

QString campoPaloma(const QString& campo, const std::function<QString(const QString&)>& leido) {
    const QString v = leido(campo);
    // The test is for an empty value and not for a blank one: a plicreg of " " is returned as it
    // stands, while an empty one is replaced by psocio.
    if (!v.isEmpty())
        return v;
    // `leido` is asked a second time, for the member's licence. If that is empty too, the result
    // is empty.
    if (campo == u"plicreg"_s)
        return leido(u"psocio"_s);
    // One blank stands for "none" in these three fields. Other fields keep their empty value, so
    // the caller must still expect one.
    if (campo == u"plicnac"_s || campo == u"psocio2"_s || campo == u"sdni"_s)
        return u" "_s;
    return v;
}

const RecordLayout& ficheroPalomas() {
    static const RecordLayout l = palomas();
    return l;
}

const RecordLayout& ficheroPalomasCsv() {
    static const RecordLayout l = palomasCsv();
    return l;
}

const RecordLayout& ficheroPalomasAntiguo() {
    static const RecordLayout l = palomasAntiguo();
    return l;
}

const RecordLayout& ficheroCensoRfce() {
    static const RecordLayout l = censoRfce();
    return l;
}

const RecordLayout& ficheroRegistro() {
    static const RecordLayout l = registro();
    return l;
}

const RecordLayout& ficheroSociosSello314() {
    static const RecordLayout l = sociosSello314();
    return l;
}

const RecordLayout& ficheroSociosAntiguo() {
    static const RecordLayout l = sociosAntiguo();
    return l;
}

const RecordLayout& ficheroClubes() {
    static const RecordLayout l = clubes();
    return l;
}

namespace {

// The fields of a printout's line, each at its 1-based column.
RecordLayout enColumnas(std::initializer_list<std::tuple<const char16_t*, int, int>> campos) {
    RecordLayout l;
    // The order is name, column, width, and not name, width as in the member lists above. Both
    // numbers are int, so exchanging them compiles and reads the wrong part of the line.
    for (const auto& [nombre, desde, ancho] : campos)
        l.add(Field(QString::fromUtf16(nombre), ancho).from(desde));
    return l;
}

} // namespace

const RecordLayout& lineaImpresa(int linea) {
    // The two holder lines share this layout: holder at 15 to 54, identity number at 120 to 131,
    // licence at 157 to 168. What tells the lines apart is the number the caller passes.
    static const RecordLayout titular =
        enColumnas({{u"titular", 15, 40}, {u"dni", 120, 12}, {u"licencia", 157, 12}});
    static const RecordLayout calle = enColumnas({{u"calle", 20, 50}});
    static const RecordLayout localidad = enColumnas({{u"localidad", 30, 50}});
    static const RecordLayout postal = enColumnas({{u"codigoPostal", 35, 50}, {u"fecha", 180, 50}});
    // palomasLista, at 59 to 62, lies within the reach of palomas, 35 to 84. The text cut for
    // palomas therefore contains it on a line that is long enough.
    static const RecordLayout palomas =
        enColumnas({{u"palomas", 35, 50}, {u"palomasLista", 59, 4}});
    // Lines without fields get this empty layout, so the function can return a reference for any
    // number. Its result has no names to look up, and impreso must not be called with it.
    static const RecordLayout ninguno;
    switch (linea) {
    case kImpresoTitular1:
    case kImpresoTitular2:
        return titular;
    case kImpresoCalle:
        return calle;
    case kImpresoLocalidad:
        return localidad;
    case kImpresoPostal:
        return postal;
    case kImpresoPalomas:
        return palomas;
    default:
        return ninguno;
    }
}

const RecordLayout& palomaImpresa() {
    // A pigeon's row has its own function because it is not tied to one line number as the heading
    // lines are. The ring stands at 40 to 46 and the year apart from it at 58 and 59, so a full
    // ring has to be put together from both and the country at 23 to 25.
    static const RecordLayout l = enColumnas({{u"pais", 23, 3},
                                              {u"anilla", 40, 7},
                                              {u"ano", 58, 2},
                                              {u"sexo", 79, 1},
                                              {u"color", 93, 17}});
    return l;
}

QString impreso(const QString& linea, const RecordLayout& l, const QString& nombre) {
    const qsizetype i = l.indexOf(nombre);
    // The name must be a field of `l`. Q_ASSERT checks this in debug builds alone; in a release
    // build a wrong name would go on with an invalid index.
    Q_ASSERT(i >= 0);
    // Layout columns count from 1 and mid() from 0, hence the - 1: the ring at column 40, width 7,
    // is mid(39, 7). A line of 42 characters gives its last three, and a shorter one than 40 gives
    // an empty text. Blanks are kept, so the caller trims.
    return linea.mid(l.start(i) - 1, l.field(i).width);
}

} // namespace formatos
