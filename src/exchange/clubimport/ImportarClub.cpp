/*
 * Tells from a file's name which kind of federation file it is, reads the file into a preview, and
 * saves the loft registry's numbers into the members. `elegir` and `claseGrabar` walk one ordered
 * table of kinds. The `abrir...` functions open the file, gather notices and stamp in a `Vista`,
 * and leave the rows in a model that reads a line when its row is asked for; the `ver...`
 * functions call them and copy the rows into `filas`. A view's `grabar` tells whether the import
 * may go on. Only `grabarRegistros` writes to the database, in one transaction.
 */
#include "exchange/clubimport/ImportarClub.h"

#include "exchange/common/Sellos.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/CensoCsv.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "exchange/formatos/LecturaCenso.h"
#include "exchange/formatos/LecturaConcurso.h"
#include "exchange/importacion/ImportarDatos.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/text/TextFile.h"

#include <QStringView>

#include <QDir>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace clubimport {

namespace {

bool empieza(const QString& nombre, QStringView inicio) {
    return nombre.startsWith(inicio, Qt::CaseInsensitive);
}

// The text after the name's first ".", as written.
QString extension(const QString& nombre) {
    // The first "." counts, not the last: "CENSO.TIR" gives "TIR", but "a.b.csv" gives "b.csv" and
    // so does not pass for a CSV file.
    const qsizetype punto = nombre.indexOf(u'.');
    return punto < 0 ? QString() : nombre.mid(punto + 1);
}

// The name's first "." and the three characters after it read ".TIR".
bool tir(const QString& nombre) {
    const qsizetype punto = nombre.indexOf(u'.');
    return punto >= 0 && nombre.mid(punto, 4).compare(u".TIR"_s, Qt::CaseInsensitive) == 0;
}

// The characters `desde` (1-based) to `hasta` of an entry's name.
QString deNombre(const QString& nombre, int desde, int hasta) {
    // Both ends are included, so 9 to 12 becomes mid(8, 4). A name that ends earlier gives the
    // characters it has, or an empty text.
    return nombre.mid(desde - 1, hasta - desde + 1);
}

// One row of the kinds' table: the prefixes, the name's club code and the
// preview frame's caption.
struct Tipo {
    Clase clase;
    QList<QStringView> prefijos;
    // Positions in the name, counted from 1; a zero `clubDesde` marks a kind whose name carries no
    // club code.
    int clubDesde = 0, clubHasta = 0;
    const char16_t* marco = u"";
};

// The order of the rows matters, since both walks go from top to bottom: PalomasCsv has to stand
// before Palomas, or `elegir` could not see that the CSV row has already acted.
const QList<Tipo>& tipos() {
    // Built once and handed out by reference. The prefixes are views that own no text, so they
    // must point at literals, which last as long as the program.
    static const QList<Tipo> t{
        {Clase::Socios, {u"Socios"}, 9, 12, u"Fichero de Socios"},
        {Clase::Tanden, {u"Tanden"}, 9, 12, u"Fichero de Socios"},
        {Clase::PalomasCsv, {}, 10, 13, u"Fichero de Palomas"},
        {Clase::Palomas, {u"PALOMAS", u"CENSO"}, 10, 13, u"Fichero de Palomas"},
        {Clase::Concurso, {u"ACONC", u"ECONC", u"RCONC"}, 12, 15, u"Datos de Concursos"},
        {Clase::PlanVuelo, {u"VCONC"}},
        {Clase::Club, {u"ACLUB"}},
        {Clase::Registro, {u"Regis"}},
        {Clase::PalClub, {u"Palclub.Tir"}},
        {Clase::DatConc, {u"DatConc.Tir"}},
    };
    return t;
}

// A row with no prefixes matches no name here, which is why `elegir` lets PalomasCsv past this
// test and judges it by its extension.
bool tienePrefijo(const Tipo& t, const QString& nombre) {
    return std::any_of(t.prefijos.begin(), t.prefijos.end(),
                       [&](QStringView p) { return empieza(nombre, p); });
}

// Whether the kind takes the entry, past its prefix.
bool admite(Clase c, const QString& nombre, bool dobleClic) {
    switch (c) {
    case Clase::PalomasCsv:
        // Enter never takes the CSV row; `elegir` turns its pigeon files into that kind at its end
        // instead.
        return dobleClic && extension(nombre) == u"csv"_s;
    case Clase::Club:
    case Clase::Registro:
        return tir(nombre);
    case Clase::PalClub:
    case Clase::DatConc:
        // Both prefixes are themselves 11 characters long, so prefix and length together admit
        // just that full name, in any letter case.
        return nombre.size() == 11;
    default:
        return true;
    }
}

// The census file read as a file of `clase` into the view; false (with the
// refusal) when it is refused.
bool abrirCenso(const QString& ruta, formatos::ClaseCenso clase, formatos::LineasFichero& lineas,
                Vista& v) {
    formatos::LecturaCenso l = formatos::leerCenso(ruta, clase);
    // Tested first because this notice is put together here with the file's path, while the other
    // refusals bring their own text. After either one the view has no model and `grabar` stays
    // false.
    if (l.estado == formatos::EstadoLectura::Vacio) {
        v.avisos << u"%1: %2"_s.arg(QString::fromUtf16(kVacio), QDir::toNativeSeparators(ruta));
        return false;
    }
    if (!l.ok()) {
        v.avisos << l.rechazo;
        return false;
    }
    lineas = std::move(l.lineas);
    v.lineas = lineas.size();
    v.cortas = l.cortas.size();
    return true;
}

void avanzar(const Progreso& p, qsizetype hecho, qsizetype total) {
    if (p)
        p(hecho, total);
}

QString pais(const QString& v) {
    // Blanks and letter case are dropped first, so " es" becomes "ESP"; a code that is none of the
    // three Spanish forms is only trimmed and put in capitals.
    const QString p = v.trimmed().toUpper();
    return p == u"ES"_s || p == u"SP"_s || p == u"E"_s ? u"ESP"_s : p;
}

// The last record's stamp decides "Grabar"; the rows stay either way.
void comprobarSello(Vista& v, const QString& version, const char16_t* incompatible) {
    // Rows may be in the model or already copied to `filas`, so both are looked at. A view without
    // rows cannot be saved either, and gets the same incompatibility notice as a wrong stamp.
    const bool filas = v.modelo ? v.modelo->rowCount() > 0 : !v.filas.isEmpty();
    v.grabar = filas && intercambio::sellosCoinciden(v.sello, version);
    if (!v.grabar)
        v.avisos << QString::fromUtf16(incompatible);
}

} // namespace

Eleccion elegir(const QString& nombre, bool dobleClic) {
    Eleccion e;
    for (const Tipo& t : tipos()) {
        // The CSV row has no prefix to match, so it is tried for every name that gets this far
        // down the table.
        if (t.clase != Clase::PalomasCsv && !tienePrefijo(t, nombre))
            continue;
        if (t.clase == Clase::Palomas && e.clase == Clase::PalomasCsv)
            break; // a CENSOS....csv meets both rows: the CSV one has acted
        if (!admite(t.clase, nombre, dobleClic))
            continue;
        // A double-click imports the census straight away, so the extension must be exactly "TIR"
        // in capitals. "CENSO.txt" returns here with `clase` still Ninguna. Enter only previews
        // and skips this test.
        if (t.clase == Clase::Palomas && dobleClic && extension(nombre) != u"TIR"_s) {
            e.noValido = true;
            return e;
        }
        e.clase = t.clase;
        if (t.clubDesde)
            e.club = deNombre(nombre, t.clubDesde, t.clubHasta).trimmed();
        e.marco = QString::fromUtf16(t.marco);
        // Assigned afresh by each row that acts, so a later row that replaces the CSV one also
        // replaces its `enSeguida`.
        e.enSeguida = t.clase == Clase::Club ||
                      (dobleClic && (t.clase == Clase::Palomas || t.clase == Clase::PalomasCsv));
        // The CSV row was chosen by extension alone, so the walk goes on and a row with a matching
        // prefix may still take its place. "ACONC....csv" on a double-click ends as Concurso,
        // while "x.csv" keeps PalomasCsv.
        if (t.clase != Clase::PalomasCsv)
            break;
    }
    // Enter lists a pigeon CSV file by its fields, without importing it.
    if (!dobleClic && e.clase == Clase::Palomas && extension(nombre) == u"csv"_s)
        e.clase = Clase::PalomasCsv;
    return e;
}

// Passing over the CSV row means that a pigeon census ending in ".csv" is answered as Palomas;
// whoever uses the result has to tell the two forms apart by the name.
Clase claseGrabar(const QString& nombre) {
    for (const Tipo& t : tipos()) {
        if (t.clase == Clase::PalomasCsv || !tienePrefijo(t, nombre))
            continue;
        if (t.clase == Clase::Club)
            return Clase::Ninguna; // imported when chosen
        if ((t.clase == Clase::PalClub || t.clase == Clase::DatConc) && nombre.size() != 11)
            continue;
        return t.clase;
    }
    return Clase::Ninguna;
}

namespace {

// The rows of the view's model listed in its `filas`, each keyed by its
// first cell, and the model dropped.
void listarModelo(Vista& v, const Progreso& p) {
    // A refused file leaves no model, so the `ver...` functions can call this without looking at
    // the outcome of the opening.
    if (!v.modelo)
        return;
    const int n = v.modelo->rowCount();
    for (int i = 0; i < n; ++i) {
        QStringList celdas = v.modelo->fila(i);
        // The key is copied out before the cells are moved into the row. In the census views it is
        // the row's number, in the flight plan the race's code.
        const QString clave = celdas.value(0);
        v.filas.append({clave, std::move(celdas)});
        // Counts one step beyond the rows on both sides: three rows report 2, 3 and 4 of 4, so the
        // last row fills the bar.
        avanzar(p, i + 2, n + 1);
    }
    v.modelo.reset();
}

// The census file's lines `lineas` (from 1) listed in the view's model, the
// cells of each by `celdas` from its line and its row's number as text,
// which comes first; the rows are read from the file as they are shown.
using CeldasCenso = std::function<QStringList(const QString& linea, const QString& numero)>;
void listarCenso(Vista& v, const formatos::LineasFichero& l, QList<qsizetype> lineas, int columnas,
                 CeldasCenso celdas) {
    // The model keeps the index, the line numbers and the cell builder, and builds cells after the
    // caller has returned. Whatever `celdas` holds by reference must therefore outlive the view.
    v.modelo = std::make_shared<formatos::FilasConcurso>(
        l.indice(), std::move(lineas), columnas,
        [celdas = std::move(celdas)](const QString& x, int fila) {
            return celdas(x, QString::number(fila + 1));
        });
}

// Every record after the caption line, lines 2 to the last, but those left
// out for a control character, named in the view's notices in one message.
QList<qsizetype> registros(const formatos::LineasFichero& l, Vista& v) {
    QList<qsizetype> lineas;
    // An empty file would give -1 here, hence the lower bound of 0.
    lineas.reserve(std::max<qsizetype>(l.size() - 1, 0));
    text::AvisosLineas apartadas;
    for (qsizetype i = 1; i < l.size(); ++i)
        if (!formatos::apartarDeControl(l, i, apartadas))
            lineas << i + 1;
    if (!apartadas.isEmpty())
        v.avisos << apartadas.join(u'\n');
    return lineas;
}

// The stamp of the last record, field `campo` of `capa` trimmed; the
// refusal when the file can no longer be read.
bool selloFinal(const formatos::LineasFichero& l, const text::RecordLayout& capa, Vista& v,
                const QString& ruta) {
    // With only a caption there is no record to take a stamp from. This is no refusal: the stamp
    // stays empty, and the check that follows finds no rows.
    if (l.size() < 2)
        return true;
    try {
        // Indexing reads the line from the file at this moment, so it can fail even though the
        // file was opened without trouble.
        v.sello = formatos::columna(l[l.size() - 1], capa, u"version"_s).trimmed();
    } catch (const text::FileError& e) {
        v.avisos << formatos::ficheroIlegible(ruta, e);
        return false;
    }
    return true;
}

} // namespace

// Opens the pigeon census in fixed columns. The stamp is read before the rows are listed, so a
// read failure returns a view with its notice, no model and `grabar` false.
Vista abrirPalomas(const QString& ruta, const QString& version) {
    Vista v;
    formatos::LineasFichero l;
    if (!abrirCenso(ruta, formatos::ClaseCenso::Palomas, l, v))
        return v;
    const text::RecordLayout& c = formatos::ficheroPalomas();
    if (!selloFinal(l, c, v, ruta))
        return v;
    // The layout is all that the lambda captures, because it runs each time a row is built, long
    // after `l` and `v` of this function are gone. The 13 announced columns must match the cells
    // returned below.
    listarCenso(v, l, registros(l, v), 13, [&c](const QString& x, const QString& n) {
        const auto r = [&](const QString& campo) {
            return formatos::columna(x, c, campo).trimmed();
        };
        const auto l = [&](const QString& campo) { return formatos::campoPaloma(campo, r); };
        return QStringList{n,
                           r(u"panilla"_s),
                           r(u"psocio"_s),
                           r(u"nombre"_s),
                           r(u"pclub"_s),
                           r(u"psexo"_s),
                           r(u"pcolor"_s),
                           pais(r(u"pais"_s)),
                           r(u"chip"_s),
                           l(u"plicreg"_s),
                           l(u"plicnac"_s),
                           l(u"psocio2"_s),
                           l(u"sdni"_s)};
    });
    comprobarSello(v, version, kPalomasIncompatible);
    return v;
}

Vista verPalomas(const QString& ruta, const QString& version, const Progreso& p) {
    Vista v = abrirPalomas(ruta, version);
    listarModelo(v, p);
    return v;
}

// The CSV form has no stamp check: one listed record is enough for `grabar`. Every record is
// parsed on opening to learn which ones can be listed, and parsed again when its row is shown.
Vista abrirPalomasCsv(const QString& ruta) {
    Vista v;
    formatos::LineasFichero l;
    if (!abrirCenso(ruta, formatos::ClaseCenso::PalomasCsv, l, v))
        return v;
    // Shared so that the cell builder keeps the reader alive after this function returns.
    const auto lector =
        std::make_shared<const formatos::LectorCsv>(formatos::ClaseCenso::PalomasCsv);
    // The records listed: those with all their fields and a ring.
    text::AvisosLineas faltan;
    QList<qsizetype> lineas;
    try {
        for (qsizetype i = 1; i < l.size(); ++i) {
            if (formatos::apartarDeControl(l, i, faltan))
                continue;
            const std::optional<text::Record> d = lector->leer(l[i], i + 1, faltan);
            // A record that has its fields but a blank ring is dropped here without adding a
            // notice.
            if (d && !d->text(u"panilla"_s).trimmed().isEmpty())
                lineas << i + 1;
        }
    } catch (const text::FileError& e) {
        // A failure halfway discards the lines gathered so far: the view returns without a model
        // and cannot be saved.
        v.avisos << formatos::ficheroIlegible(ruta, e);
        return v;
    }
    // The lines the list leaves out for lacking fields or a control
    // character, in one message.
    if (!faltan.isEmpty())
        v.avisos << faltan.join(u'\n');
    // Has to come before the call below, which moves `lineas` away and leaves nothing to test.
    v.grabar = !lineas.isEmpty();
    listarCenso(v, l, std::move(lineas), 9, [lector](const QString& x, const QString& n) {
        // Takes the reader's messages and is thrown away, because the opening pass has already
        // reported them; that is also why the line number passed is 0.
        text::AvisosLineas faltan;
        const std::optional<text::Record> d = lector->leer(x, 0, faltan);
        const auto c = [&](const char16_t* campo) {
            return d ? d->text(QString::fromUtf16(campo)).trimmed() : QString();
        };
        return QStringList{n,           c(u"slicencia"), c(u"panilla"), c(u"snombre"),
                           c(u"sclub"), c(u"psexo"),     c(u"pcolor"),  pais(c(u"pais")),
                           QString()};
    });
    return v;
}

Vista verPalomasCsv(const QString& ruta, const Progreso& p) {
    Vista v = abrirPalomasCsv(ruta);
    listarModelo(v, p);
    return v;
}

// Opens the member census in either layout. The first reading only finds out whether the caption
// belongs to another class; the second one reads with the layout chosen. Any other trouble, such
// as an empty file, keeps the current layout and is reported by `abrirCenso`.
Vista abrirSocios(const QString& ruta, const QString& version) {
    Vista v;
    formatos::LineasFichero l;
    // A caption other than the member census file's may be the older
    // layout's, which is free.
    const bool actual = formatos::leerCenso(ruta, formatos::ClaseCenso::Socios).estado !=
                        formatos::EstadoLectura::OtraClase;
    if (!abrirCenso(ruta,
                    actual ? formatos::ClaseCenso::Socios : formatos::ClaseCenso::SociosAntiguo, l,
                    v)) {
        // Added after the notice `abrirCenso` has left, so a refused member file shows two
        // messages in that order.
        v.avisos << QString::fromUtf16(kSociosIncompatible);
        return v;
    }
    if (l.size() < 2)
        v.avisos << QString::fromUtf16(kVacio);
    // Each layout's own columns: the older one has five-character licences
    // and its stamp twenty columns earlier.
    const text::RecordLayout& capa =
        actual ? formatos::ficheroSocios() : formatos::ficheroSociosSello314();
    if (!selloFinal(l, capa, v, ruta))
        return v;
    // Put in capitals before it is compared with the version, and stored that way in the view.
    v.sello = v.sello.toUpper();
    listarCenso(v, l, registros(l, v), 15, [&capa](const QString& x, const QString& n) {
        // `c` gives the column as it stands and `r` trims it. The one-letter fields use `c`, so a
        // blank first position shows as a blank instead of pulling the next character forward.
        const auto c = [&](const QString& campo) { return formatos::columna(x, capa, campo); };
        const auto r = [&](const QString& campo) { return c(campo).trimmed(); };
        return QStringList{n,
                           r(u"slicencia"_s),
                           r(u"licreg"_s),
                           r(u"licnac"_s),
                           r(u"snombre"_s),
                           r(u"sclub"_s),
                           r(u"sdni"_s),
                           c(u"fnac"_s),
                           c(u"sexo"_s).left(1),
                           c(u"scategoria"_s).left(1),
                           c(u"sordenada"_s),
                           c(u"sabcisa"_s),
                           r(u"shuso"_s),
                           r(u"standen"_s),
                           r(u"slitanden"_s)};
    });
    // An older file with rows and a matching stamp is marked `antigua` and may be saved. One that
    // fails goes on to `comprobarSello`, which fails on the same conditions and adds the notice.
    if (!actual && v.modelo->rowCount() > 0 && intercambio::sellosCoinciden(v.sello, version)) {
        v.antigua = true;
        v.grabar = true;
        return v;
    }
    comprobarSello(v, version, kSociosIncompatible);
    return v;
}

Vista verSocios(const QString& ruta, const QString& version, const Progreso& p) {
    Vista v = abrirSocios(ruta, version);
    listarModelo(v, p);
    return v;
}

// Follows the steps of `abrirSocios` with a single layout. A file with only its caption gets two
// notices: the empty-file one here, and the incompatibility one from `comprobarSello`, which finds
// no rows.
Vista abrirTanden(const QString& ruta, const QString& version) {
    Vista v;
    formatos::LineasFichero l;
    if (!abrirCenso(ruta, formatos::ClaseCenso::Tanden, l, v)) {
        v.avisos << QString::fromUtf16(kSociosIncompatible);
        return v;
    }
    if (l.size() < 2)
        v.avisos << QString::fromUtf16(kVacio);
    const text::RecordLayout& c = formatos::ficheroTanden();
    if (!selloFinal(l, c, v, ruta))
        return v;
    v.sello = v.sello.toUpper();
    listarCenso(v, l, registros(l, v), 8, [&c](const QString& x, const QString& n) {
        const auto r = [&](const QString& campo) {
            return formatos::columna(x, c, campo).trimmed();
        };
        return QStringList{n,
                           r(u"slicencia"_s),
                           r(u"snombre"_s),
                           r(u"sclub"_s),
                           r(u"standen"_s),
                           r(u"snotanden"_s),
                           r(u"slitanden"_s),
                           r(u"liccon2"_s)};
    });
    comprobarSello(v, version, kSociosIncompatible);
    return v;
}

Vista verTanden(const QString& ruta, const QString& version, const Progreso& p) {
    Vista v = abrirTanden(ruta, version);
    listarModelo(v, p);
    return v;
}

namespace {

// A field of a record line as it stands; empty when the file's column set
// has no such field (the four-character files carry no names or licences).
QString campoTal(const QString& x, const text::RecordLayout& l, const QString& campo) {
    // Asking for the position first lets one list of cells serve column sets that lack some of the
    // fields.
    return l.indexOf(campo) < 0 ? QString() : formatos::columna(x, l, campo);
}
QString campo(const QString& x, const text::RecordLayout& l, const QString& nombre) {
    return campoTal(x, l, nombre).trimmed();
}

// A pigeon row's cells as the preview lists them, its ring (the row's key)
// first, each field where the file's column set `d` places it.
QStringList celdasFila(const QString& x, const text::RecordLayout& d) {
    const auto tal = [&](const QString& c) { return campoTal(x, d, c); };
    const auto r = [&](const QString& c) { return campo(x, d, c); };
    // The order of these cells is the order of the preview's columns. The name is cut to 30
    // characters before it is trimmed, so two leading blanks leave at most 28 characters of it.
    return {tal(u"anilla"_s),
            r(u"socio"_s).toUpper(),
            tal(u"snombre"_s).left(kAnchoNombre).trimmed(),
            r(u"club"_s),
            r(u"comprobacion"_s),
            r(u"dia"_s),
            r(u"rosor"_s),
            tal(u"desviacion1"_s),
            tal(u"distancia"_s),
            r(u"tireal"_s),
            r(u"velocidad"_s),
            r(u"licreg"_s),
            r(u"licnac"_s),
            r(u"sdni"_s)};
}

// A row's ring as the list orders it, and its line.
struct Orden {
    // The ring is held inside the struct, up to 12 UTF-16 units, so that sorting a long file needs
    // no separate text for each row. `largo` tells how many units are in use.
    std::array<char16_t, 12> anilla{};
    quint8 largo = 0;
    qsizetype linea = 0;
    // Compares only the units in use, by code value; when one ring is the beginning of another,
    // the shorter comes first, so "12" goes before "123".
    bool operator<(const Orden& o) const {
        return std::lexicographical_compare(anilla.begin(), anilla.begin() + largo,
                                            o.anilla.begin(), o.anilla.begin() + o.largo);
    }
};

} // namespace

// Opens a race file in two passes: here each row is read just for its ring, to fix the order, and
// the model reads it again for its cells. `p` follows the first pass by line number.
VistaConcurso abrirConcurso(const QString& ruta, const QString& nombre, const Progreso& p) {
    VistaConcurso v;
    const formatos::LecturaConcurso l = formatos::leerFicheroConcurso(ruta);
    if (!l.ok()) {
        v.avisos << l.rechazo;
        return v;
    }
    v.lineas = l.lineas;
    v.cortas = l.cortas.size();
    const QChar letra = nombre.isEmpty() ? QChar() : nombre.front();
    // The header is filled only when the file has a race record and the entry's name begins with a
    // capital A, E or R. Without a header `grabar` stays false, though the rows are still listed.
    if (!l.concursos.isEmpty() && (letra == u'A' || letra == u'E' || letra == u'R')) {
        const QString x = l.texto(l.concursos.first());
        const text::RecordLayout& cc = l.fichero->concursos;
        const auto r = [&](const QString& c) { return campo(x, cc, c); };
        Cabecera& c = v.cabecera.emplace();
        c.codigo = r(u"cocodigo"_s);
        c.nombre = r(u"conombre"_s);
        c.enceste = r(u"coenceste"_s);
        c.fecha = r(u"cofecha"_s);
        c.nasofe = campoTal(x, cc, u"conasofe"_s);
        c.adujov = r(u"coadujov"_s);
        // Taken from the entry's name, characters 12 to 15, and not from the race record like the
        // other values.
        c.club = deNombre(nombre, 12, 15);
        c.suelta = r(u"cosuelta"_s);
        c.concens = campoTal(x, cc, u"coconcens"_s);
        c.ordenada = r(u"coordenada"_s);
        c.abcisa = r(u"coabcisa"_s);
        c.huso = r(u"cohuso"_s);
        c.dias = campoTal(x, cc, u"codias"_s);
        c.version = r(u"version"_s);
    }
    v.dcomp = l.marcaFilas;
    // The rows in ring order, each read once for its ring.
    const text::RecordLayout& filas = l.fichero->datos;
    std::vector<Orden> orden;
    orden.reserve(l.numeroDatos());
    l.porDato([&](const formatos::Linea& linea) {
        const QString anilla = formatos::columna(l.texto(linea), filas, u"anilla"_s);
        Orden e;
        // A longer ring is cut to the 12 units the key can hold, so two that differ only after
        // them count as equal in the sort.
        e.largo = quint8(std::min(anilla.size(), qsizetype(e.anilla.size())));
        std::copy(anilla.utf16(), anilla.utf16() + e.largo, e.anilla.begin());
        e.linea = linea.numero;
        orden.push_back(e);
        avanzar(p, linea.numero, l.lineas);
    });
    // Stable, so rows with the same ring stay in the order of the file.
    std::stable_sort(orden.begin(), orden.end());
    QList<qsizetype> lineas;
    lineas.reserve(qsizetype(orden.size()));
    for (const Orden& e : orden)
        lineas << e.linea;
    // `filas` is captured by copy, because the reading `l` it comes from ends with this function
    // while the model lives on.
    v.modelo = std::make_shared<formatos::FilasConcurso>(
        l.indice, std::move(lineas), formatos::FilasConcurso::kColumnas,
        [filas](const QString& x, int) { return celdasFila(x, filas); });
    v.grabar = v.cabecera && !v.cabecera->codigo.isEmpty();
    return v;
}

VistaConcurso verConcurso(const QString& ruta, const QString& nombre, const Progreso& p) {
    VistaConcurso v = abrirConcurso(ruta, nombre, p);
    // Differs from `listarModelo` in keeping the model beside `filas` and in giving no progress
    // for the copy; `p` is only told of the pass in `abrirConcurso`.
    if (v.modelo) {
        for (int i = 0; i < v.modelo->rowCount(); ++i) {
            QStringList celdas = v.modelo->fila(i);
            const QString clave = celdas.value(0);
            v.filas.append({clave, std::move(celdas)});
        }
    }
    return v;
}

// Opens the flight plan. No version is compared: one race line is enough for `grabar`, and `sello`
// holds the year of the first race instead of a program stamp.
Vista abrirPlanVuelo(const QString& ruta, const QString& separador,
                     const std::function<QString(const QString&)>& coma) {
    Vista v;
    formatos::LecturaPlanVuelo l = formatos::leerPlanVuelo(ruta);
    if (!l.ok()) {
        v.avisos << l.rechazo;
        return v;
    }
    QList<qsizetype> lineas;
    lineas.reserve(l.concursos.size());
    l.concursos.forEach([&](qsizetype n) { lineas << n; });
    v.lineas = lineas.isEmpty() ? 0 : lineas.last() + 1;
    v.cortas = l.cortas.size();
    const text::RecordLayout& plan = formatos::planVuelo();
    if (!lineas.isEmpty()) {
        try {
            v.sello = campo(l.texto(lineas.first()), plan, u"ano"_s);
        } catch (const text::FileError& e) {
            v.avisos << formatos::ficheroIlegible(ruta, e);
            return v;
        }
    }
    // Must stay ahead of the model's construction, which moves `lineas` away.
    v.grabar = !lineas.isEmpty();
    // `separador` and `coma` are captured by copy because the cells are built after the caller's
    // arguments may be gone; the layout is held by reference and must outlive the model.
    v.modelo = std::make_shared<formatos::FilasConcurso>(
        l.indice, std::move(lineas), 15, [&plan, separador, coma](const QString& x, int) {
            const auto r = [&](const QString& c) { return campo(x, plan, c); };
            QString suelta = r(u"cofecha"_s);
            // The third character is taken as the file's own separator and every occurrence of it
            // is replaced: "05-06-2024" with "/" becomes "05/06/2024". A text under three
            // characters has none and stays as it is.
            if (suelta.size() >= 3)
                suelta.replace(suelta.at(2), separador);
            QString ord = campoTal(x, plan, u"coordenada"_s),
                    abs = campoTal(x, plan, u"coabcisa"_s);
            // An empty function converts nothing, and calling it would throw, hence the test.
            if (coma) {
                ord = coma(ord);
                abs = coma(abs);
            }
            return QStringList{r(u"cocodigo"_s),
                               r(u"conombre"_s),
                               r(u"coprovincia"_s),
                               r(u"coenceste"_s),
                               suelta,
                               r(u"conasofe"_s),
                               r(u"coadujov"_s),
                               r(u"mcampto"_s),
                               ord,
                               abs,
                               r(u"cohuso"_s),
                               r(u"codias"_s),
                               r(u"coamanecer"_s),
                               r(u"coatardecer"_s),
                               r(u"cociento"_s)};
        });
    return v;
}

Vista verPlanVuelo(const QString& ruta, const QString& separador,
                   const std::function<QString(const QString&)>& coma, const Progreso& p) {
    Vista v = abrirPlanVuelo(ruta, separador, coma);
    listarModelo(v, p);
    return v;
}

Vista abrirRegistros(const QString& ruta) {
    Vista v;
    formatos::LineasFichero l;
    if (!abrirCenso(ruta, formatos::ClaseCenso::Registro, l, v))
        return v;
    const text::RecordLayout& c = formatos::ficheroRegistro();
    // The row's number, the licence trimmed, then every other field as it stands.
    listarCenso(v, l, registros(l, v), int(c.size()) + 1, [&c](const QString& x, const QString& n) {
        QStringList columnas{n, formatos::columna(x, c, u"slicencia"_s).trimmed()};
        // Starts at 1 because the licence, already added, is taken to be the layout's field 0; if
        // it were moved, it would be listed twice and another field would be lost.
        for (qsizetype k = 1; k < c.size(); ++k)
            columnas << formatos::columna(x, c, c.field(k).name);
        return columnas;
    });
    v.grabar = v.modelo->rowCount() > 0;
    return v;
}

Vista verRegistros(const QString& ruta, const Progreso& p) {
    Vista v = abrirRegistros(ruta);
    listarModelo(v, p);
    return v;
}

namespace {

// Relies on the cell order of `abrirRegistros`: cell 1 is the licence and cell 11 is field 10 of
// the layout. This index has to follow any change of the columns, whereas `registroDeLinea` finds
// the field by name. A short row gives empty texts.
Registro registroDeFila(const QStringList& f) {
    return {f.value(1).trimmed(), f.value(11).trimmed()};
}

// The licence and the registry number of a record of the loft registry.
Registro registroDeLinea(const QString& linea) {
    const text::RecordLayout& c = formatos::ficheroRegistro();
    return {formatos::columna(linea, c, u"slicencia"_s).trimmed(),
            formatos::columna(linea, c, u"registro"_s).trimmed()};
}

// Writes the registers `siguiente` gives, until it gives none, telling `p`
// each member written against `total` rows and one.
Grabacion grabarCada(db::Database& pal, qsizetype total, const Progreso& p,
                     const std::function<std::optional<Registro>()>& siguiente) {
    Grabacion g;
    // Declared outside the `try` so that the error message can still name the member being written
    // when the database failed.
    QString licencia;
    try {
        db::Transaction t(pal);
        while (const std::optional<Registro> hay = siguiente()) {
            const Registro& r = *hay;
            licencia = r.licencia;
            // A row without a licence can belong to no member, so it is passed over without being
            // counted.
            if (r.licencia.isEmpty())
                continue;
            // An empty register is written as NULL, which clears the number the member had. Zero
            // rows changed means that no member has the licence; the row is skipped and is no
            // error. If a licence comes twice, both rows count and the later register stays.
            if (pal.execute(
                    u"update socios set registro = ? where slicencia = ?"_s,
                    {r.registro.isEmpty() ? QVariant() : QVariant(r.registro), r.licencia}) == 0)
                continue;
            ++g.socios;
            if (p)
                p(g.socios, total + 1);
        }
        // Reached only when every register has been taken without an exception, so a failure at
        // any row leaves the whole batch uncommitted; the handlers set the count back to 0 to
        // match.
        t.commit();
    } catch (const db::Error& e) {
        g.socios = 0;
        g.error =
            u"No se pueden grabar los registros (socio %1): %2"_s.arg(licencia, e.description());
    } catch (const text::FileError& e) {
        // `siguiente` may read the file while the transaction is open, so a read failure arrives
        // here and undoes the batch as a database error does.
        g.socios = 0;
        g.error =
            u"No se pueden grabar los registros: %1"_s.arg(formatos::ficheroIlegible(e.path(), e));
    }
    return g;
}

} // namespace

QList<Registro> registrosDeFilas(const QList<QStringList>& filas) {
    QList<Registro> r;
    r.reserve(filas.size());
    for (const QStringList& f : filas)
        r.append(registroDeFila(f));
    return r;
}

Grabacion grabarRegistros(db::Database& pal, const QList<Registro>& registros, const Progreso& p) {
    qsizetype i = 0;
    return grabarCada(pal, registros.size(), p, [&]() -> std::optional<Registro> {
        if (i == registros.size())
            return std::nullopt;
        return registros[i++];
    });
}

// Reads the raw line of each listed row and takes its two fields by name, without building the
// preview's cells. Rows left out of the list are therefore not written either.
Grabacion grabarRegistros(db::Database& pal, const formatos::FilasConcurso& filas,
                          const Progreso& p) {
    int i = 0;
    const int n = filas.rowCount();
    return grabarCada(pal, n, p, [&]() -> std::optional<Registro> {
        if (i == n)
            return std::nullopt;
        return registroDeLinea(filas.leerLinea(i++));
    });
}

} // namespace clubimport
