/*
 * Builds the fixed-column layouts of race files and flight plans from small field makers and
 * shared runs of fields, and finds which set a file's lines need. A field stands right after the
 * one before it unless from() pins it, so the order of the fields is the order of the columns. A
 * reader gives its lines to juegoColumnas, takes the set from ficheroConcurso and wraps the race
 * layout in lecturaFechas before fechasConcurso turns the two dates into days. The shared layouts
 * are function-local statics, handed out by reference for the program's whole life.
 */
#include "exchange/formatos/FicheroConcurso.h"

#include "platform/vb/Format.h"
#include "races/racerecord/GuardadoConcurso.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using text::Field;
using text::FieldKind;
using text::ReadRule;
using text::RecordLayout;

namespace formatos {

namespace {

// The two characters that open a section's lines: "*C" on the caption line, " C" on the data
// lines. Read as it stands, since the blank in front belongs to the value.
Field marca(char16_t seccion) {
    return Field(u"marca"_s, 2)
        .withCaption(u"*"_s + QChar(seccion))
        .withDefault(QString(u" "_s + QChar(seccion)))
        .read(ReadRule::AsRead);
}

Field texto(const char16_t* nombre, int ancho, const char16_t* titulo) {
    return Field(QString::fromUtf16(nombre), ancho).withCaption(QString::fromUtf16(titulo));
}

// The alignment has to be given to reach the kind after it; numbers and dates therefore start at
// the left of their slots.
Field de(const char16_t* nombre, int ancho, const char16_t* titulo, FieldKind clase) {
    return Field(QString::fromUtf16(nombre), ancho, text::Align::Left, clase)
        .withCaption(QString::fromUtf16(titulo));
}

// "0.00"
Field dosDecimales(const char16_t* nombre, int ancho, const char16_t* titulo) {
    return de(nombre, ancho, titulo, FieldKind::Decimal).withDecimals(2);
}

// The number in its plain text form, cut to its slot.
Field comoTexto(const char16_t* nombre, int ancho, const char16_t* titulo) {
    return de(nombre, ancho, titulo, FieldKind::Decimal);
}

Field entero(const char16_t* nombre, int ancho, const char16_t* titulo) {
    return de(nombre, ancho, titulo, FieldKind::Integer);
}

// A club's count of members or pigeons: 0 on a line that ends before it.
Field cuenta(const char16_t* nombre, int ancho, const char16_t* titulo) {
    return entero(nombre, ancho, titulo).pastLineEnd(qlonglong(0));
}

Field fecha(const char16_t* nombre, const char16_t* titulo) {
    return de(nombre, 10, titulo, FieldKind::Date);
}

// The race line's fields up to the season year.
RecordLayout camposConcurso(bool corto) {
    // The six-character form adds up to 140, so what a caller adds starts at column 141; the short
    // form, its code one narrower, ends at 139. A change of width here moves the columns of both
    // race lines and of the flight plan.
    return RecordLayout{
        marca(u'C'),
        texto(u"cocodigo", corto ? 5 : 6, corto ? u"Codig" : u"Codigo"),
        texto(u"conombre", 30, u"Nombre------------------------"),
        texto(u"coprovincia", 25, u"Provincia----------------"),
        fecha(u"coenceste", u"Fenceste--").withSlashForPointDates(),
        fecha(u"cofecha", u"Fecha-----"),
        dosDecimales(u"coordenada", 10, u"Ordenada--"),
        dosDecimales(u"coabcisa", 10, u"Abcisa----"),
        texto(u"cohuso", 2, u"Hu"),
        comoTexto(u"codias", 2, u"D-"),
        texto(u"coamanecer", 5, u"Amane"),
        texto(u"coatardecer", 5, u"Atard"),
        texto(u"cosuelta", 5, u"Suelt"),
        texto(u"coconcens", 2, u"Ce"),
        entero(u"cociento", 3, u"T%-"),
        texto(u"conasofe", 1, u"C"),
        texto(u"coadujov", 1, u"M"),
        texto(u"mcampto", 1, u"M"),
        texto(u"version", 6, u"Versio"),
        texto(u"ano", 4, u"A\u00f1oc"),
    };
}

// The race line: the current one, or the short-code one with five-character
// codes and no coefficient, sector or region.
RecordLayout concursos(bool corto) {
    RecordLayout l = camposConcurso(corto);
    // 139 characters of fields filled to 151. With no coef or nsector in the layout,
    // coeficienteConcurso and sectorConcurso give their 1.
    if (corto)
        return l.withRecordLength(151);
    // Columns 141 to 143, then nsector at 144 and comunidad at 145 to 147; the last seven of the
    // 154 are filler.
    l.add(comoTexto(u"coef", 3, u"CoeS").withDefault(u"1"_s));
    l.add(texto(u"nsector", 1, u""));
    l.add(texto(u"comunidad", 3, u"Com"));
    return l.withRecordLength(154);
}

// The club lines of the race codes `ancho` wide.
RecordLayout palclub(int ancho) {
    // The caption is cut with the code: "Concur", "Concu" or "Conc". The fields take 23 + `ancho`
    // characters, which is the whole line for the narrow codes (28 and 27); the six-character line
    // is 30, one more than its 29.
    return RecordLayout{
        marca(u'P'),
        Field(u"pcccodigo"_s, ancho).withCaption(u"Concur"_s.left(ancho)),
        texto(u"pcclub", 4, u"Club"),
        cuenta(u"pcnsocio", 3, u"Soc"),
        cuenta(u"pcpaloma", 4, u"Palo"),
        texto(u"pctice", 5, u"Tices"),
        texto(u"pcrema", 5, u"Hrema"),
    }
        .withRecordLength(ancho == 6 ? 30 : 23 + ancho);
}

// The fields of every pigeon row from the arrival day to the ring's country.
void delDiaAlPais(RecordLayout& l) {
    // 48 characters in all. The pigeon rows of the sets and of the single tables share this run,
    // so a new width here shifts their later columns, save those pinned with from().
    for (Field f : {
             texto(u"dia", 2, u"D-"),
             texto(u"nreloj", 1, u"R"),
             comoTexto(u"desviacion1", 4, u"De1-"),
             comoTexto(u"desviacion2", 4, u"Dv2-"),
             de(u"distancia", 7, u"Distanc", FieldKind::WholeMetres),
             dosDecimales(u"tireal", 8, u"Tire----"),
             comoTexto(u"velocidad", 9, u"Velocidad"),
             entero(u"palenv", 3, u"Pen"),
             entero(u"palreg", 3, u"Pre"),
             texto(u"macom", 1, u"M"),
             texto(u"Norva", 1, u"I"),
             texto(u"nasofe", 1, u"N"),
             texto(u"adujov", 1, u"A"),
             texto(u"pais", 3, u"Pai"),
         })
        l.add(f);
}

// The fields of every pigeon row from the arrival day to the member's name.
void delDiaAlNombre(RecordLayout& l) {
    delDiaAlPais(l);
    // 72 characters more, which makes the run from the arrival day 120 wide.
    for (Field f : {
             dosDecimales(u"sordenada", 10, u"Ordenada--"),
             dosDecimales(u"sabcisa", 10, u"Abcisa----"),
             texto(u"sHuso", 2, u"Hu"),
             texto(u"rosor", 10, u"Rosor-----"),
             texto(u"snombre", 40, u"NombreSocio-----------------------------"),
         })
        l.add(f);
}

// The fields of every pigeon row from the championship class to the reading
// flag.
void delCampeonatoALaLectura(RecordLayout& l) {
    for (Field f : {
             texto(u"mcampto", 1, u"M"),
             texto(u"Reloj", 15, u"Reloj----------"),
             texto(u"snreloj", 15, u"Numero---------"),
             texto(u"fllegada", 8, u"FLLegada").withDefault(u"__/__/__"_s),
             texto(u"apertura", 2, u"AR"),
             texto(u"lectura", 1, u"L"),
         })
        l.add(f);
}

// The pigeon rows of the six-character sets: the ring and the check field of
// the set, the career only in the current one.
RecordLayout datos(int anchoAnilla, int anchoComprobacion, bool actual) {
    // Behind a ring of twelve, 34 characters (2 + 6 + 10 + 4 + 12) come before the check field, so
    // its caption starts at column 35, where marcaFilas reads it.
    const bool anillaDiez = anchoAnilla == 10;
    RecordLayout l{
        marca(u'D'),
        texto(u"codigo", 6, u"CodCon"),
        texto(u"socio", 10, u"Socio-----"),
        texto(u"club", 4, u"Club"),
        texto(u"anilla", anchoAnilla, anillaDiez ? u"Anilla----" : u"Anilla------"),
        texto(u"comprobacion", anchoComprobacion, actual ? u"Comprobacio" : u"Comproba"),
    };
    delDiaAlNombre(l);
    l.add(texto(u"licreg", 10, u"Lireg-----"));
    l.add(texto(u"licnac", 10, u"LiNac-----"));
    delCampeonatoALaLectura(l);
    for (Field f : {
             texto(u"grupon", 3, u"Gn-"),
             texto(u"grupor", 3, u"Gr-"),
             texto(u"grupos", 2, u"Gs"),
             texto(u"cesta", 3, u"Cta").storedIn(2),
             texto(u"sdni", 10, u"DNI-------"),
             texto(u"letral", 1, u"LZ"),
             texto(u"zonas", 1, u""),
             texto(u"desigc", 1, u"D"),
         })
        l.add(f);
    if (actual)
        l.add(texto(u"carrera", 1, u"C"));
    // This set's caption line is a text of its own, not the fields' captions joined: it has
    // "Codigo" where the field says "CodCon", and "Linac" for "LiNac".
    if (anillaDiez)
        l.withCaptionLine(
            u"*DCodigoSocio-----ClubAnilla----ComprobaD-RDe1-Dv2-DistancTire----VelocidadPenPreMINA"
            u"PaiOrdenada--Abcisa----HuRosor-----NombreSocio-----------------------------Lireg-----"
            u"Linac-----MReloj----------Numero---------FllegadaARLGn-Gr-GsCtaDNI-------LZD"_s);
    // No filler: the length is the sum of the widths, 252 for the current rows, 248 for the old
    // ones and 246 with the ring of ten.
    return l.withRecordLength(l.recordWidth());
}

// The pigeon rows of the short codes up to their check field: race code,
// five-character licence, club, ring (of twelve, or of ten).
RecordLayout filaCorta(int anchoCodigo, const char16_t* tituloCodigo,
                       const char16_t* tituloComprobacion, bool anillaDiez = false) {
    // 36 characters for the short-code set. Code 4 with ring 12 and code 6 with ring 10 both come
    // to 35, so their arrival day starts at the same column, 36.
    return RecordLayout{
        marca(u'D'),
        texto(u"codigo", anchoCodigo, tituloCodigo),
        texto(u"socio", 5, u"Socio"),
        texto(u"club", 4, u"Club"),
        anillaDiez ? texto(u"anilla", 10, u"Anilla----") : texto(u"anilla", 12, u"Anilla------"),
        texto(u"comprobacion", 8, tituloComprobacion),
    };
}

// The rows of five-character licences from the arrival day to the reading flag.
void delDiaALaLecturaCorta(RecordLayout& l) {
    delDiaAlNombre(l);
    l.add(texto(u"licreg", 5, u"Lireg"));
    l.add(texto(u"licnac", 5, u"LiNac"));
    delCampeonatoALaLectura(l);
}

RecordLayout datosCortos() {
    // 36 characters to the check field, 120 to the name, 10 of licences and 42 to the reading flag
    // make 208; the other 10 of the 218 are filler.
    RecordLayout l = filaCorta(5, u"Codig", u"Comprobacio");
    delDiaALaLecturaCorta(l);
    return l.withRecordLength(218);
}

RecordLayout cestas() {
    // 75 characters of fields filled to 82, the length conDatos also gives the end line.
    return RecordLayout{
        marca(u'T'),
        texto(u"codigo", 6, u"codigo"),
        texto(u"club", 4, u"Club"),
        texto(u"ncesta", 3, u"Cta"),
        texto(u"p1", 15, u"prescinto1-----"),
        texto(u"p2", 15, u"prescinto2-----"),
        texto(u"p3", 15, u"prescinto3-----"),
        texto(u"p4", 15, u"prescinto4-----"),
    }
        .withRecordLength(82);
}

// The three six-character sets differ in their pigeon rows alone; the rest is built here. The rows
// come by value so that a layout made in the call is moved into the set.
FicheroConcurso conDatos(RecordLayout pigeonRows) {
    return {concursos(false), palclub(6), std::move(pigeonRows), cestas(), 82};
}

} // namespace

const FicheroConcurso& ficheroConcurso(JuegoColumnas juego) {
    // All four sets are built on the first call, whichever is asked for; the language runs the
    // start of a local static once, even with several threads.
    static const FicheroConcurso actual = conDatos(datos(12, 11, true));
    // The empty braces leave the basket layout without fields, the sign that the set has no such
    // section. The end line is as long as the pigeon rows.
    static const FicheroConcurso corto{concursos(true), palclub(5), datosCortos(), {}, 218};
    static const FicheroConcurso antigua = conDatos(datos(12, 8, false));
    static const FicheroConcurso anillaDiez = conDatos(datos(10, 8, false));
    switch (juego) {
    case JuegoColumnas::Actual:
        return actual;
    case JuegoColumnas::CodigoCorto:
        return corto;
    case JuegoColumnas::FilaAntigua:
        return antigua;
    case JuegoColumnas::AnillaDiez:
        return anillaDiez;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new set is left out.
    return actual;
}

namespace {

// The race line of the files with short codes that no part of the program
// writes: code, name, release date, days, release point, release time, zone,
// sunrise, sunset, census code, percentage, age class and race kind.
// The race's fields from the sunrise to the championship classes.
RecordLayout delAmanecerAlCampeonato(RecordLayout l) {
    // Not the order of camposConcurso: here coadujov comes before conasofe, and the percentage is
    // two characters wide, not three. 16 characters in all.
    for (Field f : {
             texto(u"coamanecer", 5, u"Amane"),
             texto(u"coatardecer", 5, u"Atard"),
             texto(u"coconcens", 2, u"Ce"),
             entero(u"cociento", 2, u"T%"),
             texto(u"coadujov", 1, u"M"),
             texto(u"conasofe", 1, u"C"),
         })
        l.add(f);
    return l;
}

RecordLayout concursoSinProvincia(int anchoCodigo, const char16_t* titulo) {
    // 71 + `anchoCodigo` characters up to the zone and 16 from the shared run: 92 for a code of
    // five, 91 for one of four. The release date is a plain text here, not a Date field.
    return delAmanecerAlCampeonato({
        marca(u'C'),
        texto(u"cocodigo", anchoCodigo, titulo),
        texto(u"conombre", 30, u"Nombre"),
        texto(u"cofecha", 10, u"Fecha"),
        comoTexto(u"codias", 2, u"D-"),
        dosDecimales(u"coordenada", 10, u"Ordenada--"),
        dosDecimales(u"coabcisa", 10, u"Abcisa----"),
        texto(u"cosuelta", 5, u"Suelt"),
        texto(u"cohuso", 2, u"Hu"),
    });
}

} // namespace

const RecordLayout& concursoCincoCaracteres() {
    // The 92 characters before it put the basketing date at column 93.
    static const RecordLayout l =
        concursoSinProvincia(5, u"Codig").add(texto(u"coenceste", 10, u"Fenceste--"));
    return l;
}

const FicheroConcurso& ficheroCodigoCuatro() {
    static const FicheroConcurso f = [] {
        RecordLayout concurso = concursoSinProvincia(4, u"Codi");
        // Pinned because the fields so far end at 91 and columns 92 to 129 belong to none. The
        // year then follows at 136 without a pin.
        concurso.add(texto(u"version", 6, u"Versio").from(130));
        concurso.add(texto(u"ano", 4, u"A\u00f1oc"));
        RecordLayout datos = filaCorta(4, u"Codi", u"Comproba");
        delDiaAlPais(datos);
        for (Field c : {
                 dosDecimales(u"sordenada", 10, u"Ordenada--"),
                 dosDecimales(u"sabcisa", 10, u"Abcisa----"),
                 texto(u"sHuso", 2, u"Hu"),
             })
            datos.add(c);
        // The rows end at 35 + 48 + 22 = 105, which is the end line's length too.
        return FicheroConcurso{std::move(concurso), palclub(4), std::move(datos), {}, 105};
    }();
    return f;
}

const RecordLayout& filaLicenciaCinco() {
    static const RecordLayout l = [] {
        RecordLayout r = filaCorta(6, u"CodCon", u"Comproba", true);
        delDiaALaLecturaCorta(r);
        // 207 characters come before, so 208 is the next column anyway. The pins matter for the
        // two that follow: each group is read two wide, and columns 210 and 213 are passed over.
        r.add(texto(u"grupon", 2, u"Gn").from(208));
        r.add(texto(u"grupor", 2, u"Gr").from(211));
        r.add(texto(u"grupos", 2, u"Gs").from(214));
        return r;
    }();
    return l;
}

namespace {

RecordLayout tablaUnicaDe(TablaUnica tabla, bool cinco) {
    // Each of these files holds one kind of record, so no layout here begins with marca and the
    // race code starts at column 1.
    const int codigo = cinco ? 5 : 4;
    switch (tabla) {
    case TablaUnica::Concurso:
        return delAmanecerAlCampeonato({
            texto(u"cocodigo", codigo, u"Codi"),
            texto(u"conombre", 30, u"Nombre"),
            fecha(u"cofecha", u"Fecha"),
            comoTexto(u"codias", 2, u"D-"),
            dosDecimales(u"coordenada", 10, u"Ordenada--"),
            dosDecimales(u"coabcisa", 10, u"Abcisa----"),
            texto(u"cosuelta", 5, u"Suelt"),
            texto(u"cohuso", 2, u"Hu"),
            comoTexto(u"coordenadl", 7, u"Ordenl-"),
            comoTexto(u"coabcisl", 7, u"Abcisl-"),
        });
    case TablaUnica::Palclub:
        return RecordLayout{
            texto(u"pcccodigo", codigo, u"Conc"), texto(u"pcclub", 4, u"Club"),
            cuenta(u"pcnsocio", 3, u"Soc"),       cuenta(u"pcpaloma", 4, u"Palo"),
            texto(u"pctice", 5, u"Tices"),        texto(u"pcrema", 5, u"Hrema"),
        };
    // Both ring widths use the layout built after the switch and part only at the ring field.
    case TablaUnica::DatConc:
    case TablaUnica::DatConcAnillaDiez:
        break;
    }
    RecordLayout l{
        texto(u"codigo", codigo, u"Codi"),
        texto(u"socio", 5, u"Socio"),
        texto(u"club", 4, u"Club"),
        tabla == TablaUnica::DatConcAnillaDiez ? texto(u"anilla", 10, u"Anilla----")
                                               : texto(u"anilla", 12, u"Anilla------"),
        texto(u"comprobacion", 8, u"Comproba").read(ReadRule::AsRead),
    };
    delDiaAlPais(l);
    // The position goes by ordenadas, abcisas and huso here, not by the sordenada, sabcisa and
    // sHuso of the sectioned files; a reader has to ask for it by these names.
    for (Field f : {
             dosDecimales(u"ordenadas", 10, u"Ordenada--"),
             dosDecimales(u"abcisas", 10, u"Abcisa----"),
             texto(u"huso", 2, u"Hu"),
         })
        l.add(f);
    // At column 105 with a ring of twelve, as 5 + 5 + 4 + 12 + 8 + 48 + 22 = 104 come before it,
    // and at 103 with a ring of ten.
    if (cinco)
        l.add(texto(u"rosor", 10, u"Rosor-----"));
    return l;
}

} // namespace

bool codigoCincoTablaUnica(TablaUnica tabla, const QString& cabecera) {
    // A line too short to have a fifth character counts as the four-character form.
    if (cabecera.size() < 5)
        return false;
    // The fifth character either ends the code's caption or begins the next one: "Codig" gives G,
    // "Codi" before "Nombre" gives N; in the club table "Concu" gives U, "Conc" before "Club"
    // gives C.
    return cabecera[4].toUpper() == (tabla == TablaUnica::Palclub ? u'U' : u'G');
}

const RecordLayout& tablaUnica(TablaUnica tabla, bool codigoCinco) {
    // The first index is the enumerator's value, so the rows must stand in the order of
    // TablaUnica, and a new enumerator needs its own row or the index runs past the table. The
    // second is 0 for codes of four, 1 for five.
    static const RecordLayout l[4][2] = {
        {tablaUnicaDe(TablaUnica::Concurso, false), tablaUnicaDe(TablaUnica::Concurso, true)},
        {tablaUnicaDe(TablaUnica::Palclub, false), tablaUnicaDe(TablaUnica::Palclub, true)},
        {tablaUnicaDe(TablaUnica::DatConc, false), tablaUnicaDe(TablaUnica::DatConc, true)},
        {tablaUnicaDe(TablaUnica::DatConcAnillaDiez, false),
         tablaUnicaDe(TablaUnica::DatConcAnillaDiez, true)},
    };
    return l[static_cast<int>(tabla)][codigoCinco ? 1 : 0];
}

JuegoColumnas juegoColumnas(const QStringList& lineas, bool anillaDiez) {
    // An empty list gives an empty text here, which its length then sends to the short-code set.
    const QString primera = lineas.value(0);
    // The national file's first line is "*F" and what its writer adds, no
    // race caption: its race line (line 2) is in the six-character columns
    // whatever that line says.
    const bool nacional = primera.startsWith(u"*F"_s);
    // Behind "*C" the eighth character is the last of "Codigo", but after "Codig" it is the N of
    // "Nombre". The length is tested first because the index needs eight characters.
    if (!nacional && (primera.size() < 8 || primera[7].toUpper() != u'O'))
        return JuegoColumnas::CodigoCorto;
    // Has to come before the caption test: with a ring of ten the check field's caption starts at
    // column 33, not at 35.
    if (anillaDiez)
        return JuegoColumnas::AnillaDiez;
    // An old caption is eight wide and the slice runs on into the next ones, giving "ComprobaD-R",
    // which does not match. Lines without a "*D" caption give an empty text and count as old too.
    return marcaFilas(lineas) == u"Comprobacio"_s ? JuegoColumnas::Actual
                                                  : JuegoColumnas::FilaAntigua;
}

QString marcaFilas(const QStringList& lineas) {
    for (const QString& l : lineas) {
        // Data rows begin " D", so only a caption matches, and the first one found decides.
        if (l.startsWith(u"*D"_s))
            return l.mid(34, 11).trimmed();
    }
    return {};
}

double coeficienteConcurso(const text::Record& concurso) {
    const QString coef = u"coef"_s;
    // has() is asked first because the short-code layout has no such field. Only a missing value
    // becomes 1; a number in the line is returned as it reads.
    if (!concurso.has(coef) || concurso.value(coef).isNull())
        return 1.0;
    return concurso.number(coef);
}

QString sectorConcurso(const text::Record& concurso) {
    const QString nsector = u"nsector"_s;
    // A layout without the field and a blank in the field both end as an empty text, so one test
    // gives "1" for either.
    const QString s = concurso.has(nsector) ? concurso.text(nsector).trimmed() : QString();
    return s.isEmpty() ? u"1"_s : s;
}

namespace {

// A date's text with "/", "-" and "." made the separator.
QString conSeparador(const QString& texto, QChar sep) {
    // Trimmed first, since the rules that follow go by character position.
    QString t = texto.trimmed();
    for (QChar& c : t) {
        if (c == u'/' || c == u'-' || c == u'.')
            c = sep;
    }
    return t;
}

// The separator a day and month written without it lack (12/052024).
QString conSegundoSeparador(const QString& t, QChar sep) {
    // "12/052024" becomes "12/05", the separator and "2024". The size test guards the sixth
    // character, and a text of five or fewer gets the separator at its end. An empty text stays
    // empty, as that means no date.
    if (!t.isEmpty() && (t.size() < 6 || t[5] != sep))
        return t.left(5) + sep + t.mid(5);
    return t;
}

// Shared by fechasConcurso and lecturaFechas, which must agree on the fields that are read as
// text.
const QString kFecha = u"cofecha"_s;
const QString kEnceste = u"coenceste"_s;

// The empty date mask, whatever its separators: no date.
bool mascaraVacia(const QString& t) {
    // all_of is true of an empty range, so the empty text is ruled out separately.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) {
        return c == u'_' || c == u'/' || c == u'-' || c == u'.';
    });
}

// The day a date's text by the rule names; none for a blank one, RecordError
// for one that is no day.
std::optional<QDate> dia(const text::Record& r, const QString& campo, const QString& t, QChar sep) {
    if (t.isEmpty())
        return std::nullopt;
    // `t` must already have `sep` between its parts, the separator it is parsed with. The error
    // therefore quotes the reworked text, not the line's own.
    const std::optional<QDate> d = fichaconcurso::fechaDeCaja(t, sep);
    if (!d)
        throw text::RecordError(r.lineNumber(), campo, u"\"%1\" no es una fecha"_s.arg(t));
    return d;
}

} // namespace

QString textoSuelta(const QString& texto, QChar sep) {
    QString t = conSeparador(texto, sep);
    if (t.size() >= 3) {
        // Copied out before replace changes the text. With "/" as separator, "12 05 2024" has a
        // blank in third place and becomes "12/05/2024". Going by position, the rule counts on a
        // day of two digits.
        const QChar tercero = t[2];
        t.replace(tercero, sep);
    }
    return conSegundoSeparador(t, sep);
}

QString textoEnceste(const QString& texto, QChar sep) {
    return conSegundoSeparador(conSeparador(texto, sep), sep);
}

FechasConcurso fechasConcurso(const text::Record& concurso, QChar sep) {
    // The mask is dropped before the rules see it; otherwise it would reach dia as a text that is
    // not empty and no day, and throw.
    const auto texto = [&](const QString& campo) {
        const QString t = concurso.has(campo) ? concurso.text(campo).trimmed() : QString();
        return mascaraVacia(t) ? QString() : t;
    };
    FechasConcurso f;
    f.suelta = textoSuelta(texto(kFecha), sep);
    f.fecha = dia(concurso, kFecha, f.suelta, sep);
    const QString enceste = textoEnceste(texto(kEnceste), sep);
    // Called for its exception alone: a basketing date that is no day stops the reading, but only
    // its text is kept.
    dia(concurso, kEnceste, enceste, sep);
    f.enceste = enceste.isEmpty() ? f.suelta : enceste;
    return f;
}

text::RecordLayout lecturaFechas(const text::RecordLayout& l) {
    text::RecordLayout r;
    for (qsizetype i = 0; i < l.size(); ++i) {
        Field f = l.field(i);
        // Pinned to its place in `l`. Without this a gap such as the one before the stamp in
        // ficheroCodigoCuatro would close and the later fields slide left.
        f.from(l.start(i));
        // As Date fields they would go through the record's own date reading before textoSuelta
        // and textoEnceste could complete a text like "01/052010".
        if (f.name == kFecha || f.name == kEnceste)
            f.kind = FieldKind::Text;
        r.add(f);
    }
    return r;
}

QString lineaFin(const FicheroConcurso& fichero, const QDate& hoy, const text::Regional& regional) {
    return lineaFin(fichero.anchoFin, hoy, regional);
}

QString lineaFin(int ancho, const QDate& hoy, const text::Regional& regional) {
    // Eleven characters, then blanks. leftJustified fills but does not cut, so a smaller `ancho`
    // leaves the text whole.
    return QString(u"*"_s + vb::Format(hoy, u"dd/mm/yyyy"_s, regional.date)).leftJustified(ancho);
}

const RecordLayout& planVuelo() {
    static const RecordLayout l = [] {
        // Built on camposConcurso and not on concursos, which would bring the sector, the region
        // and a length of 154. The fields end at 143 and eight blanks fill the line.
        RecordLayout r = camposConcurso(false);
        r.add(comoTexto(u"coef", 3, u"Coef").withDefault(u"1"_s));
        return r.withRecordLength(kLargoPlanVuelo);
    }();
    return l;
}

const RecordLayout& planVueloCsv() {
    // The order here is the order of the CSV's columns. The kAsWide fields have no width of their
    // own, so it is the record length that makes the lines equal.
    static const RecordLayout l =
        RecordLayout{
            texto(u"clave", Field::kAsWide, u"Codigo"),
            texto(u"conombre", 30, u"Nombre------------------------"),
            texto(u"coprovincia", 25, u"Provincia----------------"),
            fecha(u"coenceste", u"Enceste---").withSlashForPointDates(),
            fecha(u"cofecha", u"Fecha-----"),
            texto(u"nsector", 1, u"S").withDefault(u"1"_s),
            dosDecimales(u"coordenada", 10, u"Ordenada--"),
            dosDecimales(u"coabcisa", 10, u"Abcisa----"),
            texto(u"cohuso", 2, u"Hu"),
            texto(u"conasofe", 1, u"N"),
            texto(u"coadujov", 1, u"A"),
            texto(u"mcampto", 1, u"C"),
            comoTexto(u"codias", 2, u"D-"),
            texto(u"coamanecer", 5, u"Amane"),
            texto(u"coatardecer", 5, u"Atard"),
            texto(u"cotipo", Field::kAsWide, u"Tipo"),
            texto(u"cosuelta", 5, u"Suelt"),
            entero(u"cociento", 3, u"T%-"),
            texto(u"coconcens", Field::kAsWide, u"Ce"),
            entero(u"consocios", Field::kAsWide, u"S--"),
            entero(u"copalomas", Field::kAsWide, u"P---"),
            texto(u"comodalidad", 1, u"M"),
            texto(u"e", 2, u"E").withDefault(u"No"_s),
            texto(u"r", 2, u"R").withDefault(u"No"_s),
            texto(u"c", Field::kAsWide, u"C"),
            // The caption line ends in ";", the data lines do not.
            texto(u"ano", 4, u"Ano;"),
        }
            .withRecordLength(kLargoPlanVueloCsv);
    return l;
}

} // namespace formatos
