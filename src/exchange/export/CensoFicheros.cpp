#include "exchange/export/CensoFicheros.h"

#include "core/ProgramState.h"
#include "exchange/common/Sellos.h"
#include "exchange/export/ExportarConcurso.h"
#include "exchange/export/Recortes.h"
#include "exchange/export/RegistroPalomar.h"
#include "exchange/export/Salida.h"
#include "exchange/formatos/Censo.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/text/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"

#include <QDir>
#include <QHash>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// A condition of the dispatch table: the box ticked, not ticked, or any.
enum class C { Si, No, Igual };

// For Si and No the condition holds when "is it Si" equals the box: No with an unticked box
// compares false with false and holds.
bool cumple(C c, bool v) {
    return c == C::Igual || (c == C::Si) == v;
}

// One row of the dispatch table. The rows are tried from the top and the first that fits wins, so
// their order counts: in pigeon mode with no box ticked and no code, the CensoPalomas row is met
// before the Ninguno row, which would fit as well. With rfce ticked and no code, the Ninguno row
// is the first to fit.
struct Despacho {
    bool palomas, socios, tanden; // the modes the row serves
    C csv, excel, rfce, codigo;
    Escritor escritor;
};

// CSV beats workbook beats the text files; an empty code box writes nothing,
// save in pigeon mode, where it stands for every club as its label says.
constexpr std::array<Despacho, 12> kDespacho{{
    {true, false, false, C::Si, C::Igual, C::Igual, C::Igual, Escritor::CensoPalomasCsv},
    {false, true, true, C::Si, C::Igual, C::Igual, C::Igual, Escritor::SociosCsv},
    {true, false, false, C::No, C::Si, C::Igual, C::Igual, Escritor::CensoExcel},
    {false, true, true, C::No, C::Si, C::Si, C::Igual, Escritor::LicenciasExcel},
    {false, true, true, C::No, C::Si, C::No, C::Igual, Escritor::SociosExcel},
    {true, false, false, C::No, C::No, C::No, C::No, Escritor::CensoPalomas},
    {true, true, true, C::No, C::No, C::Igual, C::No, Escritor::Ninguno},
    {true, false, false, C::No, C::No, C::Si, C::Si, Escritor::CensoRfce},
    {true, false, false, C::No, C::No, C::No, C::Si, Escritor::CensoPalomas},
    {false, true, false, C::No, C::No, C::Si, C::Si, Escritor::SociosRfce},
    {false, true, false, C::No, C::No, C::No, C::Si, Escritor::Socios},
    {false, false, true, C::No, C::No, C::Igual, C::Si, Escritor::Tanden},
}};

// A mode outside the three serves no row, so escritorCenso ends in Ninguno for it.
bool sirve(const Despacho& d, ModoCenso m) {
    switch (m) {
    case ModoCenso::Palomas:
        return d.palomas;
    case ModoCenso::Socios:
        return d.socios;
    case ModoCenso::Tanden:
        return d.tanden;
    }
    return false;
}

struct Club {
    QString letral, ccodfed;
};

// Read once per export, so the row loops look a club up without another query. Of a repeated code
// the first row read stays.
QHash<QString, Club> clubes(db::Database& pal) {
    QHash<QString, Club> r;
    db::Reader rd = pal.read(u"select ccodigo, letral, ccodfed from club"_s);
    while (rd.next())
        if (!r.contains(rd.text(0)))
            r.insert(rd.text(0), {rd.text(1), rd.text(2)});
    return r;
}

// A birth date as the file writes it: a date, or blanks for any text that is
// none (the unfilled entry mask included), which no reader could take back.
QVariant fechaNacimiento(const QVariant& v) {
    // A value the database layer already gives as a date goes through untouched; anything else is
    // judged by its text.
    if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v;
    // Blanks around the text do not matter, and a time of day written after the date is dropped.
    const QString t = vb::Trim(v.toString());
    return !v.isNull() && vb::IsDate(t) ? QVariant(vb::CDate(t).date()) : QVariant();
}

// The layout's fields among a reader's columns, each found once before the
// rows are read: the place of the column of each field's name, -1 for none.
class Columnas {
public:
    // Both arguments are kept by reference, so the layout and the reader must outlive this object.
    // The places stay good for the whole query, while lector() gives the values of the row the
    // reader stands on.
    Columnas(const text::RecordLayout& l, const db::Reader& rd) : l_(l), rd_(rd) {
        for (const text::Field& f : l.fields())
            de_.push_back(rd.hasField(f.name) ? rd.fieldIndex(f.name) : -1);
    }
    const text::RecordLayout& layout() const { return l_; }
    const db::Reader& lector() const { return rd_; }
    // The index is not checked: campo must be a field of the layout, from 0 to its size less one.
    int de(qsizetype campo) const { return de_[size_t(campo)]; }

private:
    const text::RecordLayout& l_;
    const db::Reader& rd_;
    std::vector<int> de_;
};

// The layout's field `i` read from the member's row: a text trimmed unless
// taken as stored, a number as it is; no value without its column.
QVariant valorDe(const Columnas& c, qsizetype i, bool recortar) {
    // The missing column is caught first, as -1 is no place the reader could be asked for.
    if (c.de(i) < 0)
        return QVariant();
    QVariant v = c.lector().value(c.de(i));
    // Dates are settled before recortar is looked at, so a file that takes its texts as stored
    // still gets blanks for a birth date that is none.
    if (c.layout().field(i).kind == text::FieldKind::Date)
        v = fechaNacimiento(v);
    else if (recortar && v.typeId() == QMetaType::QString)
        v = vb::Trim(v.toString());
    return v;
}

// The layout's fields read from the member's row.
text::Record registro(const Columnas& c, bool recortar) {
    // The record holds the values themselves, not places in the reader: exportarRegistro keeps
    // such records and lays them out after its query is closed.
    text::Record r(c.layout());
    for (qsizetype i = 0; i < r.size(); ++i)
        r.set(i, valorDe(c, i, recortar));
    return r;
}

// The data line; a value that does not fit names the member's line.
QString linea(text::LineWriter& w, const text::Record& r, qsizetype numero) {
    try {
        for (qsizetype i = 0; i < r.size(); ++i)
            w.set(i, r.value(i));
        return w.line();
    } catch (const text::RecordError& e) {
        // The writer knows the field and the problem but not the line, so the error is raised
        // again with the number the caller gives. Callers pass the size of their list plus one:
        // with the caption and two members in it, the next line is the fourth.
        throw text::RecordError(numero, e.fieldName(), e.problem());
    }
}

// The start of a members' query for the code typed: "T", in either case and with blanks around it,
// takes everyone; another code is a zone or a club as porZona says.
QString seleccion(const PeticionFichero& p, db::Params& valores, const QString& orden,
                  const QString& columnas = u"*"_s) {
    const QString codigo = vb::UCase(vb::Trim(p.codigo));
    const QString desde = u"select "_s + columnas + u" from socios"_s;
    if (codigo == u"T")
        return desde + orden;
    // Filled for the one placeholder of the query below. For "T" the list stays as it came, so
    // callers must hand in an empty one.
    valores = {codigo};
    return desde + (p.porZona ? u" where zonas = ?"_s : u" where sclub = ?"_s) + orden;
}

// The layout's fields the members' table has, and the licence, as the list
// of a selection: a member's row is read no wider than its line.
QString columnasSocios(db::Database& pal, const text::RecordLayout& l) {
    // The condition 0 is false for every row, so this query brings no member, just the names of
    // the table's columns.
    const db::Reader tabla = pal.read(u"select * from socios where 0"_s);
    // The licence goes first whether or not the layout has it, since exportarSocios keys its lines
    // by it. The test below, blind to letter case, keeps it from being selected twice.
    QStringList columnas{u"slicencia"_s};
    for (const text::Field& f : l.fields())
        if (tabla.hasField(f.name) && !columnas.contains(f.name, Qt::CaseInsensitive))
            columnas << f.name;
    return columnas.join(u", "_s);
}

// The cast matters where char is signed: the byte 0xC3 would read as -61 and pass for a plain
// letter. An empty text counts as ASCII.
bool ascii(QByteArrayView t) {
    return std::all_of(t.begin(), t.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The options of every census file: a number wider than its column is cut,
// and a letter the code page lacks written as the nearest, noted in
// `recortes`.
text::WriteOptions opciones(const EntornoCenso& e, bool csv, Recortes& recortes) {
    // Each exporter declares its Recortes before the writer built from these options, so it is
    // destroyed after the writer; keep that order.
    text::WriteOptions o;
    o.regional = e.regional;
    if (csv) {
        o.style = text::RecordStyle::Csv;
        o.separatorAfterLast = false;
    }
    return recortes.en(o);
}

// A pigeon's owner, from the member whose trimmed licence is its psocio.
struct Dueno {
    // nombre is what most files show for the owner and snombre the member's own name; they differ
    // for a tandem that has a name. slicencia, sclub and licreg stay as stored, so users of them
    // trim where they need to; the other texts are trimmed on reading.
    QString slicencia, sclub, nombre, snombre, licreg, licnac, sdni, liccon2;
    QVariant sabcisa, sordenada;
    bool tanden = false;
};

QHash<QString, Dueno> duenos(db::Database& pal) {
    QHash<QString, Dueno> r;
    db::Reader rd =
        pal.read(u"select slicencia, sclub, snombre, standen, snotanden, liccon2, "
                 u"licreg, licnac, sdni, sabcisa, sordenada from socios order by slicencia"_s);
    while (rd.next()) {
        // Two licences that differ in their blanks alone come to the same key; the order of the
        // query decides which is kept.
        const QString lic = vb::Trim(rd.text(0));
        if (r.contains(lic))
            continue;
        Dueno d;
        d.slicencia = rd.text(0);
        d.sclub = rd.text(1);
        d.snombre = d.nombre = vb::Trim(rd.text(2));
        d.liccon2 = vb::Trim(rd.text(5));
        d.licreg = rd.text(6);
        d.licnac = vb::Trim(rd.text(7));
        d.sdni = vb::Trim(rd.text(8));
        d.sabcisa = rd.value(9);
        d.sordenada = rd.value(10);
        // The comparison is exact: "SI", or "Si" with blanks around it, makes no tandem.
        d.tanden = rd.text(3) == u"Si";
        // A tandem without a name of its own goes on under the member's name, already in nombre.
        if (d.tanden && !vb::Trim(rd.text(4)).isEmpty())
            d.nombre = vb::Trim(rd.text(4));
        r.insert(lic, d);
    }
    return r;
}

// The sex as the pigeon file writes it: a number 1 a hen, any other number a
// cock, a word as stored.
QString sexo(const QString& psexo) {
    // The first character decides whether it is a number: "1" and "01" give Hembra, "2" and "0"
    // give Macho, while "M" and an empty text come back unchanged. Two of the pigeon files take
    // just the first letter of the result.
    if (psexo.isEmpty() || !psexo.front().isDigit())
        return psexo;
    return vb::Val(psexo) == 1 ? u"Hembra"_s : u"Macho"_s;
}

// The text and its values travel together, so the progress pass and the reading pass run the same
// query.
struct Consulta {
    QString sql;
    db::Params valores;
};

// The pigeons of the club (an empty one every club) and selection, ordered by
// owner.
Consulta palomasElegidas(const EntornoCenso& e, SeleccionPalomas s, const QString& club,
                         bool descendente) {
    // The conditions and their values are added side by side, club first and year second, because
    // the placeholders are filled by position.
    QString sql = u"select * from paloma"_s;
    QStringList donde;
    db::Params valores;
    if (!club.isEmpty()) {
        donde << u"pclub = ?"_s;
        valores.append(club);
    }
    // The ring's two-digit year; 0 for a ring that does not begin with one.
    const QString ano = u"(case when substr(panilla, 1, 1) between '0' and '9' then "
                        u"cast(substr(panilla, 1, 2) as integer) else 0 end)"_s;
    // The season loses its first two characters: "2024" gives 24. Ring 23-100 is then an adult's
    // and 24-100 a young bird's; a ring beginning with a letter counts as 0 and falls among the
    // adults.
    if (s != SeleccionPalomas::Todas) {
        donde << ano + (s == SeleccionPalomas::Adultas ? u" < ?"_s : u" = ?"_s);
        valores.append(static_cast<int>(vb::Val(vb::Mid(e.confano, 3))));
    }
    if (!donde.isEmpty())
        sql += u" where "_s + donde.join(u" and "_s);
    sql += descendente ? u" order by psocio desc"_s : u" order by psocio"_s;
    return {sql, valores};
}

// The pass over a query's records.
Avance avanceDe(db::Database& pal, const Consulta& c, const AvanceLista& oyente) {
    return Avance::de(pal, c.sql, c.valores, oyente);
}

// A coordinate as the national file writes it: its integer digits in seven
// places, a comma whatever the regional mark, two decimals.
QString comaFija(const QVariant& v) {
    // A coordinate missing or blank keeps the shape of the column: seven blanks, the comma and two
    // blanks more.
    if (v.isNull() || vb::Trim(v.toString()).isEmpty())
        return u"       ,  "_s;
    // 'f' with two decimals rounds and gives a point whatever the locale, so the split below finds
    // one: 350.5 becomes "350.50" and then "350", four blanks and ",50". More than seven integer
    // digits are not cut here.
    const QString t = QString::number(v.toDouble(), 'f', 2);
    const qsizetype punto = t.indexOf(u'.');
    return t.left(punto).leftJustified(7, u' ') + u',' + t.mid(punto + 1);
}

// The end of a file whose lines follow its caption line: without any it is
// refused with `vacio`; else their count, the lines (closed by "*****" when
// `cierre`) and the path.
void terminar(FicheroCenso& x, QStringList& lineas, const char16_t* vacio, const QString& ruta,
              bool cierre = false) {
    // The list comes with its caption line in it, so a size of one means that no record was laid.
    if (lineas.size() == 1) {
        x.rechazo = QString::fromUtf16(vacio);
        return;
    }
    // Counted before the closing mark is added, so "*****" is not taken for a record.
    x.registros = lineas.size() - 1;
    if (cierre)
        lineas << u"*****"_s;
    x.lineas = std::move(lineas);
    x.ruta = ruta;
}

// The record a cut came from, as the closing words name it.
QString delSocio(const QString& licencia) {
    return u"socio "_s + vb::Trim(licencia);
}

QString deLaAnilla(const QString& anilla) {
    return u"anilla "_s + vb::Trim(anilla);
}

QString sufijoPalomas(SeleccionPalomas s) {
    switch (s) {
    case SeleccionPalomas::Adultas:
        return u"A"_s;
    case SeleccionPalomas::Pichones:
        return u"P"_s;
    default:
        return QString();
    }
}

} // namespace

QString preguntaPalomas(SeleccionPalomas s, bool csv) {
    QString que;
    switch (s) {
    case SeleccionPalomas::Todas:
        que = u"Todas las Palomas"_s;
        break;
    case SeleccionPalomas::Adultas:
        que = csv ? u"Solo las Palomas Adultas"_s : u"Solo laks Palomas Adultas"_s;
        break;
    case SeleccionPalomas::Pichones:
        que = u"Solo los Pichones del A\u00f1o"_s;
        break;
    }
    return u"\u00bfDeseas Empezar a Exportar : "_s + que + u" ?"_s;
}

// Makes the pigeon file in one pass over the birds, as CSV or as fixed text. Both forms share the
// query, the owner lookup and the ring, country and colour; the CSV branch lays its own short line
// and moves on, and the rest of the loop belongs to the text file.
FicheroCenso exportarCensoPalomas(db::Database& pal, const EntornoCenso& e,
                                  const PeticionFichero& p, bool csv, const AvanceLista& avance) {
    FicheroCenso x;
    const text::RecordLayout& l = csv ? formatos::ficheroPalomasCsv() : formatos::ficheroPalomas();
    Recortes recortes;
    const text::RecordWriter w(l, opciones(e, csv, recortes));
    text::LineWriter lw(w);
    const QHash<QString, Dueno> socios = duenos(pal);
    const QHash<QString, Club> club = csv ? QHash<QString, Club>() : clubes(pal);
    const QString sello = vb::Left(e.version, 6);
    // Stands for the owner when psocio names no member: the pigeon keeps its line, with the
    // owner's columns empty.
    const Dueno nadie;
    QStringList lineas{w.captionLine()};
    // An empty box is every club, named as "T" names them.
    const QString codigo = !csv && vb::Trim(p.codigo).isEmpty() ? u"T"_s : vb::UCase(p.codigo);
    // For the text file "T" becomes the empty club, which palomasElegidas takes as no filter;
    // another code is trimmed before it is compared.
    const Consulta c = palomasElegidas(e, p.palomas,
                                       csv                        ? codigo
                                       : vb::Trim(codigo) == u"T" ? QString()
                                                                  : vb::Trim(codigo),
                                       csv && p.palomas == SeleccionPalomas::Todas);
    // Built from the same query as the reader below, so that one step per row brings the bar to
    // its end.
    Avance paso = avanceDe(pal, c, avance);
    db::Reader rd = pal.read(c.sql, c.valores);
    while (rd.next()) {
        paso();
        const auto it = socios.constFind(vb::Trim(rd.text(u"psocio"_s)));
        const Dueno& d = it == socios.cend() ? nadie : *it;
        text::Record r(l);
        r.set(u"panilla"_s, rd.text(u"panilla"_s));
        r.set(u"pais"_s, rd.text(u"pais"_s));
        r.set(u"pcolor"_s, rd.text(u"pcolor"_s));
        const QString sx = sexo(rd.text(u"psexo"_s));
        if (csv) {
            r.set(u"slicencia"_s, d.slicencia);
            r.set(u"sclub"_s, d.sclub);
            r.set(u"psexo"_s, sx.left(1));
            r.set(u"snombre"_s, d.snombre);
            r.set(u"ano"_s, vb::Left(e.confano, 4));
            lineas << linea(lw, r, lineas.size() + 1);
            // Asked right after the line is laid, so that the cuts gathered in laying it are put
            // down to this ring.
            recortes.anotar(x.recortes, [&] { return deLaAnilla(rd.text(u"panilla"_s)); });
            continue;
        }
        const QString psnombre = rd.text(u"psnombre"_s);
        r.set(u"psocio"_s, vb::Trim(rd.text(u"psocio"_s)));
        // A name stored with the pigeon goes before the owner's, which for a named tandem is the
        // tandem's name.
        r.set(u"nombre"_s, vb::Trim(psnombre).isEmpty() ? d.nombre : psnombre);
        r.set(u"pclub"_s, rd.text(u"pclub"_s));
        r.set(u"psexo"_s, sx);
        r.set(u"ppadre"_s, rd.text(u"ppadre"_s));
        r.set(u"pmadre"_s, rd.text(u"pmadre"_s));
        r.set(u"pfechanac"_s, rd.text(u"pfechanac"_s));
        r.set(u"chip"_s, rd.text(u"chip"_s));
        r.set(u"version"_s, sello);
        QString licreg = rd.text(u"plicreg"_s);
        if (licreg.isEmpty())
            licreg = d.licreg;
        const QString licnac = vb::Trim(rd.text(u"plicnac"_s));
        r.set(u"plicnac"_s, licnac.isEmpty() ? d.licnac : licnac);
        QString socio2 = vb::Trim(rd.text(u"psocio2"_s));
        // The pigeon's own second member goes first; the owner's partner fills in when the pigeon
        // has none and the owner is a tandem.
        if (socio2.isEmpty() && d.tanden)
            socio2 = d.liccon2;
        r.set(u"sdni"_s, d.sdni);
        // A blank, not an empty text, when the club is unknown or has no letter: a licence put
        // after it still starts in second place, " 75" beside "A75".
        QString letra = u" "_s;
        if (auto c = club.constFind(vb::Trim(rd.text(u"pclub"_s))); c != club.cend()) {
            const QString t = vb::Trim(c->letral);
            if (!t.isEmpty())
                letra = t.left(1);
        }
        // The licence of the member gives way to the club's letter and the regional licence, ten
        // characters at most: A and 1204 give A1204. This comes after the fallbacks above, so an
        // owner's regional licence serves a pigeon that has none.
        if (p.letraSede) {
            licreg = vb::Trim(licreg);
            r.set(u"psocio"_s, QString(letra + licreg).left(10));
            // A second member not found blanks its own column only: the
            // club's letter stays, the importer reads it.
            const auto otro = socios.constFind(socio2);
            socio2 = socio2.isEmpty() || otro == socios.cend()
                         ? QString()
                         : QString(letra + vb::Trim(otro->licreg)).left(10);
        }
        r.set(u"plicreg"_s, licreg);
        r.set(u"psocio2"_s, socio2);
        r.set(u"letral"_s, letra);
        lineas << linea(lw, r, lineas.size() + 1);
        recortes.anotar(x.recortes, [&] { return deLaAnilla(rd.text(u"panilla"_s)); });
    }
    // The CSV form alone gets the closing mark here. The suffix letter keeps the adults' and the
    // young birds' files from landing on the file of all pigeons.
    terminar(x, lineas, kSinPalomas,
             csv ? rutaCenso(p.destino, u"CENSOS"_s, e.confano, codigo,
                             sufijoPalomas(p.palomas) + u".csv"_s)
                 : rutaCenso(p.destino, u"PALOMAS"_s, e.confano, codigo,
                             sufijoPalomas(p.palomas) + u".TIR"_s),
             csv);
    return x;
}

// Makes the national pigeon file: one line per bird with its owner's national licence, name,
// federation code of the club and coordinates.
FicheroCenso exportarCensoRfce(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                               const AvanceLista& avance) {
    FicheroCenso x;
    const text::RecordLayout& l = formatos::ficheroCensoRfce();
    Recortes recortes;
    const text::RecordWriter w(l, opciones(e, false, recortes));
    text::LineWriter lw(w);
    const QHash<QString, Dueno> socios = duenos(pal);
    const QHash<QString, Club> club = clubes(pal);
    // Three characters exactly: "ab" becomes "AB " and "ABCD" becomes "ABC". The file's name is
    // made from this text too.
    const QString fed = vb::UCase(p.codigo).left(3).leftJustified(3, u' ');
    QStringList lineas{w.captionLine()};
    // No club is passed, so the pigeons of all clubs go in; the code typed fills the fed column
    // and does not select.
    const Consulta consulta = palomasElegidas(e, p.palomas, QString(), false);
    Avance paso = avanceDe(pal, consulta, avance);
    db::Reader rd = pal.read(consulta.sql, consulta.valores);
    while (rd.next()) {
        paso();
        const auto it = socios.constFind(vb::Trim(rd.text(u"psocio"_s)));
        text::Record r(l);
        r.set(u"fed"_s, fed);
        r.set(u"pais"_s, rd.text(u"pais"_s));
        const QString anilla = rd.text(u"panilla"_s);
        r.set(u"panilla"_s, anilla);
        // The first two characters of the ring as they stand, "24" for 24-13299, with no test that
        // they are digits.
        r.set(u"ano"_s, anilla.left(2));
        r.set(u"pcolor"_s, rd.text(u"pcolor"_s));
        r.set(u"psexo"_s, sexo(rd.text(u"psexo"_s)).left(1));
        // Without an owner the coordinates are still set, to the blank form of comaFija, so that
        // their commas stand in the line; the name and licences stay empty.
        if (it == socios.cend()) {
            r.set(u"sabcisa"_s, comaFija(QVariant()));
            r.set(u"sordenada"_s, comaFija(QVariant()));
        } else {
            r.set(u"licnac"_s, it->licnac);
            r.set(u"snombre"_s, it->nombre);
            const auto c = club.constFind(vb::Trim(it->sclub));
            r.set(u"ccodfed"_s, c == club.cend() ? QString() : c->ccodfed);
            r.set(u"sabcisa"_s, comaFija(it->sabcisa));
            r.set(u"sordenada"_s, comaFija(it->sordenada));
        }
        lineas << linea(lw, r, lineas.size() + 1);
        recortes.anotar(x.recortes, [&] { return deLaAnilla(anilla); });
    }
    terminar(
        x, lineas, kSinPalomas,
        rutaCenso(p.destino, u"CENSOS"_s, e.confano, fed, sufijoPalomas(p.palomas) + u".TXT"_s),
        true);
    return x;
}

// The first row of the table that fits all five conditions gives the writer. Members with Excel
// and rfce ticked and CSV not pass over the SociosCsv and CensoExcel rows and stop at
// LicenciasExcel.
Escritor escritorCenso(const OpcionesExportar& o) {
    for (const Despacho& d : kDespacho)
        if (sirve(d, o.modo) && cumple(d.csv, o.csv) && cumple(d.excel, o.excel) &&
            cumple(d.rfce, o.rfce) && cumple(d.codigo, o.conCodigo))
            return d.escritor;
    return Escritor::Ninguno;
}

// True for the five writers of text files. A writer added to the enum gives false until it is
// listed here.
bool cierraConFin(Escritor e) {
    switch (e) {
    case Escritor::CensoRfce:
    case Escritor::CensoPalomas:
    case Escritor::SociosRfce:
    case Escritor::Socios:
    case Escritor::Tanden:
        return true;
    default:
        return false;
    }
}

QString rutaCenso(const QString& destino, const QString& prefijo, const QString& confano,
                  const QString& codigo, const QString& sufijo) {
    // SOCIOS, season 2024, code 012 and .TIR give SOCIOS24012.TIR in the destination. The code is
    // typed by hand, so it goes through nombreSeguro before it becomes part of a file name.
    return fs::destino(destino, prefijo + vb::Mid(confano, 3) + fs::nombreSeguro(codigo) + sufijo);
}

// Works in two steps: first the line of each member selected is made in one reading and kept by
// licence, then the ticked licences pick their lines. The file thus follows the order of the
// ticks, and a tick outside the selection is passed over.
FicheroCenso exportarSocios(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                            bool csv, const AvanceLista& avance) {
    FicheroCenso x;
    const text::RecordLayout& l = csv ? formatos::ficheroSociosCsv() : formatos::ficheroSocios();
    // The regional licences of every member, for the venue letter's tandem
    // and second licences.
    QHash<QString, QString> regionales;
    // Covers all members and not just the selection, because a tandem partner or second licence
    // may belong to another club or zone.
    if (p.letraSede) {
        db::Reader rd = pal.read(u"select slicencia, licreg from socios order by slicencia"_s);
        while (rd.next()) {
            const QString lic = vb::Trim(rd.text(0));
            if (!regionales.contains(lic))
                regionales.insert(lic, vb::Trim(rd.text(1)));
        }
    }
    const QHash<QString, Club> club = clubes(pal);
    Recortes recortes;
    const text::RecordWriter w(l, opciones(e, csv, recortes));
    const QString sello = intercambio::selloVersion(e.version);
    // Each member's line made as his row is read, kept by licence until the
    // ticked rows ask for it; a value that does not fit is told at the line
    // it would have had, when its member is ticked.
    struct Hecha {
        QString linea;
        std::optional<text::RecordError> error;
        QStringList recortes;
    };
    QHash<QString, Hecha> elegidos;
    {
        db::Params valores;
        db::Reader rd = pal.read(
            seleccion(p, valores, u" order by slicencia"_s, columnasSocios(pal, l)), valores);
        const Columnas c(l, rd);
        const int licencia = rd.fieldIndex(u"slicencia"_s);
        // The CSV and text layouts need not share their fields, so any of these can be -1; textoDe
        // and poner take that as an empty text and as nothing to do.
        const qsizetype fVersion = l.indexOf(u"version"_s), fCorreo = l.indexOf(u"correo"_s),
                        fCosms = l.indexOf(u"cosms"_s), fLetral = l.indexOf(u"letral"_s),
                        fSlicencia = l.indexOf(u"slicencia"_s), fSclub = l.indexOf(u"sclub"_s),
                        fLicreg = l.indexOf(u"licreg"_s);
        text::LineWriter lw(w);
        // One buffer serves all the rows. The fields not marked in directo are read anew for each
        // member, so nothing set for the one before is carried over.
        std::vector<QVariant> valor(size_t(l.size()));
        // The plain texts of the row, laid straight from their stored bytes;
        // the fields the member's line changes or reads go through `valor`.
        std::vector<char> directo(size_t(l.size()), 0);
        for (qsizetype i = 0; i < l.size(); ++i)
            directo[size_t(i)] = c.de(i) >= 0 && l.field(i).kind == text::FieldKind::Text;
        // A field that the loop below reads with textoDe or changes with poner must be in this
        // list. Left out, its slot in valor would not be filled from the row, and the stored text
        // would be written over the change.
        for (const qsizetype i : {fVersion, fCorreo, fCosms, fLetral, fSlicencia, fSclub, fLicreg,
                                  l.indexOf(u"slitanden"_s), l.indexOf(u"liccon2"_s)})
            if (i >= 0)
                directo[size_t(i)] = 0;
        // A field's value as the member's record holds it, as text.
        const auto textoDe = [&](qsizetype i) {
            return i < 0 || valor[size_t(i)].isNull() ? QString() : valor[size_t(i)].toString();
        };
        const auto poner = [&](qsizetype i, const QVariant& v) {
            if (i >= 0)
                valor[size_t(i)] = v;
        };
        while (rd.next()) {
            const QString lic = vb::Trim(rd.text(licencia));
            if (elegidos.contains(lic))
                continue;
            Hecha h;
            // A member whose value does not fit must not stop the export unless he is ticked, so
            // the error is kept with his licence and the reading goes on.
            try {
                for (qsizetype i = 0; i < l.size(); ++i)
                    if (!directo[size_t(i)])
                        valor[size_t(i)] = valorDe(c, i, true);
                QString letra = u" "_s;
                if (auto cl = club.constFind(textoDe(fSclub)); cl != club.cend()) {
                    const QString t = vb::Trim(cl->letral);
                    if (!t.isEmpty())
                        letra = t.left(1);
                }
                poner(fVersion, sello);
                // Without megaActivo the mail and cosms columns go out blank, whatever the member
                // has stored.
                if (!e.megaActivo && fCorreo >= 0) {
                    poner(fCorreo, QVariant());
                    poner(fCosms, QVariant());
                }
                if (p.letraSede) {
                    // Changes the column and not the key: the line is still kept under the
                    // member's own licence, which is what the ticks carry.
                    poner(fSlicencia, QString(letra + textoDe(fLicreg)).left(10));
                    // A licence naming no member blanks its own column only:
                    // the club's letter stays for the rest of the record.
                    for (const QString& campo : {u"slitanden"_s, u"liccon2"_s}) {
                        // The stored licence is looked up and its regional one written with this
                        // member's club letter: a partner 75 whose licreg is 1204 becomes A1204
                        // under letter A. A layout without the field gives an empty text and is
                        // skipped.
                        const qsizetype f = l.indexOf(campo);
                        const QString otra = vb::Trim(textoDe(f));
                        if (otra.isEmpty())
                            continue;
                        const auto reg = regionales.constFind(otra);
                        poner(f, reg == regionales.cend()
                                     ? QVariant()
                                     : QVariant(QString(letra + *reg).left(10)));
                    }
                }
                poner(fLetral, letra);
                // Three ways into the line: a field read or changed above comes from valor; a
                // plain text in ASCII is trimmed and laid from its stored bytes, without a QString
                // in between; the rest, accented names among them, goes through valorDe.
                for (qsizetype i = 0; i < l.size(); ++i) {
                    QByteArrayView b;
                    if (!directo[size_t(i)])
                        lw.set(i, valor[size_t(i)]);
                    else if (rd.storedText(c.de(i), b) && ascii(b))
                        lw.setUtf8(i, vb::TrimBytes(b));
                    else
                        lw.set(i, valorDe(c, i, true));
                }
                h.linea = lw.line();
                // The cuts are kept with the member's line, and reach the closing words if he is
                // ticked.
                recortes.anotar(h.recortes, [&] { return delSocio(lic); });
            } catch (const text::RecordError& err) {
                h.error = err;
            }
            elegidos.emplace(lic, std::move(h));
        }
    }
    // Refused when the code selects no member at all; the ticks are not looked at yet.
    if (elegidos.isEmpty()) {
        x.rechazo = QString::fromUtf16(kSinSocios);
        return x;
    }
    x.ruta = rutaCenso(p.destino, u"SOCIOS"_s, e.confano, p.codigo, csv ? u".csv"_s : u".TIR"_s);
    x.lineas << w.captionLine();
    Avance paso(avance, p.marcadas.size());
    for (const QString& tag : p.marcadas) {
        paso();
        const auto it = elegidos.constFind(vb::Trim(tag));
        if (it == elegidos.cend())
            continue;
        if (it->error)
            throw text::RecordError(x.lineas.size() + 1, it->error->fieldName(),
                                    it->error->problem());
        x.lineas << it->linea;
        x.recortes << it->recortes;
        ++x.registros;
    }
    return x;
}

// Makes the tandem file of the members selected, their texts taken as stored, without trimming.
FicheroCenso exportarTanden(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                            const AvanceLista& avance) {
    FicheroCenso x;
    const text::RecordLayout& l = formatos::ficheroTanden();
    Recortes recortes;
    const text::RecordWriter w(l, opciones(e, false, recortes));
    text::LineWriter lw(w);
    Consulta c;
    c.sql = seleccion(p, c.valores, u" order by slicencia"_s);
    Avance paso = avanceDe(pal, c, avance);
    db::Reader rd = pal.read(c.sql, c.valores);
    const Columnas columnas(l, rd);
    const int licencia = rd.fieldIndex(u"slicencia"_s);
    const QString sello = intercambio::selloVersion(e.version);
    QStringList lineas{w.captionLine()};
    // The file tells members by their licence's first five characters.
    QHash<QString, QString> porLconc;
    while (rd.next()) {
        paso();
        text::Record r = registro(columnas, false);
        r.set(u"version"_s, sello);
        const QString lic = rd.text(licencia);
        // Taken from the licence as stored: 12345A and 12345B both give 12345, and the second one
        // met refuses the whole file. The lines made so far are dropped with the local list.
        const QString lconc = lic.left(5);
        if (auto otra = porLconc.constFind(lconc); otra != porLconc.cend()) {
            x.rechazo = u"Los socios de licencia %1 y %2 empiezan por las mismas cinco letras "
                        u"(%3): el fichero de tándem no podría distinguirlos. Cambie una de las "
                        u"dos licencias."_s.arg(vb::Trim(*otra), vb::Trim(lic), lconc);
            return x;
        }
        porLconc.insert(lconc, lic);
        lineas << linea(lw, r, lineas.size() + 1);
        recortes.anotar(x.recortes, [&] { return delSocio(lic); });
    }
    terminar(x, lineas, kSinSocios,
             rutaCenso(p.destino, u"Tanden"_s, e.confano, p.codigo, u".TIR"_s));
    return x;
}

// Makes the national members' file from all the members; as in the national pigeon file, the code
// typed does not select, it fills fed and the file's name.
FicheroCenso exportarSociosRfce(db::Database& pal, const EntornoCenso& e, const PeticionFichero& p,
                                const AvanceLista& avance) {
    FicheroCenso x;
    const text::RecordLayout& l = formatos::ficheroSociosRfce();
    Recortes recortes;
    const text::RecordWriter w(l, opciones(e, false, recortes));
    text::LineWriter lw(w);
    const QHash<QString, Club> club = clubes(pal);
    // Trimmed and cut to three characters, with its letter case kept and no filling blanks.
    const QString fed = vb::Trim(p.codigo).left(3);
    const Consulta c{u"select * from socios order by slicencia"_s, {}};
    Avance paso = avanceDe(pal, c, avance);
    db::Reader rd = pal.read(c.sql);
    const Columnas columnas(l, rd);
    const int sclub = rd.fieldIndex(u"sclub"_s);
    QStringList lineas{w.captionLine()};
    while (rd.next()) {
        paso();
        text::Record r = registro(columnas, true);
        // Set after the record is read, so these two values win over a column of the same name in
        // the members' table.
        r.set(u"fed"_s, fed);
        const auto c = club.constFind(vb::Trim(rd.text(sclub)));
        r.set(u"ccodfed"_s, c == club.cend() ? QVariant() : QVariant(vb::Trim(c->ccodfed)));
        lineas << linea(lw, r, lineas.size() + 1);
        recortes.anotar(x.recortes, [&] { return delSocio(rd.text(u"slicencia"_s)); });
    }
    terminar(x, lineas, kSinSocios,
             rutaCenso(p.destino, u"SOCIOS"_s, e.confano, p.codigo, u".TIR"_s));
    return x;
}

// Makes the registry file: the records of the club's members are read first and kept by licence,
// then the licences in claves pick theirs, in the order given. The query must be done before the
// refusal below can tell that the club has no members.
FicheroCenso exportarRegistro(db::Database& pal, const EntornoCenso& e, const PeticionRegistro& p,
                              const AvanceLista& avance) {
    FicheroCenso x;
    const text::RecordLayout& l = formatos::ficheroRegistro();
    QHash<QString, text::Record> socios;
    {
        const bool todos = todosLosClubes(p.codigo);
        db::Reader rd = todos
                            ? pal.read(u"select * from socios order by slicencia"_s)
                            : pal.read(u"select * from socios where sclub = ? order by slicencia"_s,
                                       {vb::UCase(p.codigo)});
        const Columnas c(l, rd);
        const int licencia = rd.fieldIndex(u"slicencia"_s);
        while (rd.next()) {
            const QString lic = vb::Trim(rd.text(licencia));
            if (!socios.contains(lic))
                socios.insert(lic, registro(c, true));
        }
    }
    if (socios.isEmpty()) {
        x.rechazo = QString::fromUtf16(kSinSocios);
        return x;
    }
    Recortes recortes;
    const text::RecordWriter w(l, opciones(e, false, recortes));
    text::LineWriter lw(w);
    x.lineas << w.captionLine();
    const QString club = vb::Trim(p.registroClub);
    Avance paso(avance, p.claves.size());
    for (const QString& clave : p.claves) {
        paso();
        const auto it = socios.constFind(vb::Trim(clave));
        // A member stored without a licence sits in the table under the empty key, so a blank
        // clave has to be turned away by its own test.
        if (it == socios.cend() || vb::Trim(clave).isEmpty())
            continue;
        // A copy, so the record kept in the table stays as read when the registry club is put in.
        text::Record r = *it;
        r.set(u"cregistro"_s, club);
        x.lineas << linea(lw, r, x.lineas.size() + 1);
        recortes.anotar(x.recortes, [&] { return delSocio(clave); });
    }
    x.registros = p.claves.size();
    x.ruta = rutaCenso(p.destino, u"Registro"_s, e.confano, p.codigo, u".TIR"_s);
    return x;
}

// Writes the file and tells the user how it went: true once it is written, false after a file
// error has been shown. Errors of another kind go through to the caller.
bool escribirCenso(ProgramState& s, const QString& destino, const FicheroCenso& x) {
    try {
        escribir(s, x.ruta, x.lineas);
        // Comes after the writing, so the cuts are told just for a file that exists.
        avisarRecortes(*s.services.dialogs, x.recortes);
        return true;
    } catch (const text::FileError& e) {
        if (destino == u"A:")
            s.services.dialogs->aviso(u"No Hay Disco en la Unidad A"_s);
        else
            s.services.dialogs->message(text::notWrittenMessage(e.path(), e.problem()),
                                        ui::Buttons::Ok, ui::Icon::Critical, u"Aviso"_s);
        return false;
    }
}

QString registrosPasados(qsizetype filas) {
    return QString::number(filas) + u" Registros Pasados "_s;
}

} // namespace exportar
