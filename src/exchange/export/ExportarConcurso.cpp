/*
 * Turns the tables of a season into the lines of a race file: a full fixed-width set, a short-code
 * set, and a CSV built from the on-screen preview. Each export first checks that the race exists,
 * then adds its sections in file order and ends with a closing line. Members and clubs are read
 * whole into hashes keyed by a normalised code, and the pigeon rows are matched against them in
 * memory. Where the file name depends on whether pigeons have arrived, it can be settled only
 * after the pigeon rows are read, or from the preview in the case of the CSV. Lines go out through
 * a Lineas, and the messages and the path come back in an Exportacion.
 */
#include "exchange/export/ExportarConcurso.h"

#include "core/ProgramState.h"
#include "exchange/common/Regional.h"
#include "exchange/export/Recortes.h"
#include "exchange/export/Salida.h"
#include "exchange/formatos/ConcursoCsv.h"
#include "exchange/formatos/FicheroConcurso.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/fs/Files.h"
#include "platform/text/TextFile.h"
#include "platform/vb/Clock.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>

using namespace Qt::StringLiterals;
using formatos::FicheroConcurso;
using formatos::JuegoColumnas;

namespace exportar {

namespace {

// A member or club code as the lookups compare it: blanks around it and
// letter case aside.
QString clave(const QString& codigo) {
    // " ab1 " and "AB1" both give "AB1". Hash keys and the codes looked up in them must both pass
    // through here, or equal codes would not meet.
    return codigo.trimmed().toUpper();
}

// A "T" in the race box, in either case and with blanks around it, stands for every race; the
// queries then carry no race condition.
bool todos(const Valores& v) {
    return clave(v.codigo) == u"T"_s;
}

// A value in a slot of `ancho` characters: cut, or filled with blanks.
QString ranura(const QString& valor, int ancho) {
    // The result has exactly `ancho` characters: with 4, "AB" becomes "AB" plus two blanks and
    // "ABCDE" becomes "ABCD".
    return valor.left(ancho).leftJustified(ancho);
}

// Covers both a database null and the invalid value that Columnas gives for a column the table
// lacks, so callers treat the two alike.
bool nulo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

QString texto(const QVariant& v) {
    return db::textOf(v);
}

QString recortado(const QVariant& v) {
    return nulo(v) ? QString() : texto(v).trimmed();
}

// The columns of a selection by name, each looked up once (by the name's
// text, remembered by its literal): -1 for a column the season's table
// lacks. The fields of a line are found the same way in its layout.
class Columnas {
public:
    // The layout may be left out when columns are only read; poner and copiar go through it and
    // need one. The reader is held by reference and has to outlive this object.
    explicit Columnas(const db::Reader& r, const text::RecordLayout* layout = nullptr)
        : r_(r), layout_(layout) {}
    // The cache is keyed by the address of the name, not by its text, so the pointer must stay
    // valid and unchanged as a literal does. The same text at another address only costs a second
    // lookup.
    QVariant operator()(const char16_t* nombre) {
        auto it = indices_.constFind(nombre);
        if (it == indices_.cend()) {
            const QString n = QString::fromUtf16(nombre);
            it = indices_.insert(nombre, r_.hasField(n) ? r_.fieldIndex(n) : -1);
        }
        return *it < 0 ? QVariant() : r_.value(*it);
    }
    // Sets the field `campo` of a line of the layout, when it has one.
    void poner(text::Record& r, const char16_t* campo, const QVariant& valor) {
        // The field's position is remembered even when it is -1. A field the layout lacks is
        // passed over without error, which lets one function build lines for both column sets.
        auto it = campos_.constFind(campo);
        if (it == campos_.cend())
            it = campos_.insert(campo, layout_->indexOf(QString::fromUtf16(campo)));
        if (*it >= 0)
            r.set(*it, valor);
    }
    // Copies the fields `nombres` from the row as stored.
    void copiar(text::Record& r, std::initializer_list<const char16_t*> nombres) {
        for (const char16_t* n : nombres)
            poner(r, n, (*this)(n));
    }

private:
    const db::Reader& r_;
    const text::RecordLayout* layout_;
    QHash<const char16_t*, int> indices_;
    QHash<const char16_t*, qsizetype> campos_;
};

// A member as the pigeon rows need it. Most columns stay variants so that null can still be told
// from empty text, a difference the group fields depend on.
struct Socio {
    QString licencia; // as stored
    QVariant snombre, sdni, zonas, sordenada, sabcisa, shuso, reloj, snreloj, licreg, licnac;
    // In the order of kGrupos: index g here, in kGrupos and in FilaDatos::grupos_ means the same
    // group.
    QVariant grupos[3];
    QString standen, snotanden;
};

struct Club {
    QVariant letral, cnombre, ntipo;
};

const char16_t* const kGrupos[3] = {u"grupon", u"grupor", u"grupos"};

// Every member of the season by licence, the first one of a licence kept.
QHash<QString, Socio> leerSocios(db::Database& pal) {
    // Only the columns this season's table has are selected; the others come back from Columnas as
    // invalid values and count as null from then on.
    QHash<QString, Socio> socios;
    db::Reader r = pal.read(
        u"select "_s +
        db::presentColumns(pal, u"socios"_s,
                           {u"slicencia", u"snombre", u"sdni", u"ZonaS", u"sordenada", u"sabcisa",
                            u"shuso", u"reloj", u"snreloj", u"licreg", u"licnac", u"grupon",
                            u"grupor", u"grupos", u"standen", u"snotanden"}) +
        u" from socios"_s);
    Columnas c(r);
    while (r.next()) {
        // Two licences that differ only in case or outer blanks share a key, so the later row is
        // dropped. The query sets no order, so "first" is whatever the database returns first.
        const QString k = clave(texto(c(u"slicencia")));
        if (socios.contains(k))
            continue;
        Socio m;
        m.licencia = texto(c(u"slicencia"));
        m.snombre = c(u"snombre");
        m.sdni = c(u"sdni");
        m.zonas = c(u"ZonaS");
        m.sordenada = c(u"sordenada");
        m.sabcisa = c(u"sabcisa");
        m.shuso = c(u"shuso");
        m.reloj = c(u"reloj");
        m.snreloj = c(u"snreloj");
        m.licreg = c(u"licreg");
        m.licnac = c(u"licnac");
        for (int g = 0; g < 3; ++g)
            m.grupos[g] = c(kGrupos[g]);
        // Trimmed because the preview compares it with the exact text "Si".
        m.standen = texto(c(u"standen")).trimmed();
        m.snotanden = texto(c(u"snotanden"));
        socios.insert(k, m);
    }
    return socios;
}

// Every club of the season by code, the first one of a code kept.
QHash<QString, Club> leerClubes(db::Database& pal) {
    QHash<QString, Club> clubes;
    db::Reader r = pal.read(u"select * from club"_s);
    Columnas c(r);
    while (r.next()) {
        const QString k = clave(texto(c(u"ccodigo")));
        if (!clubes.contains(k))
            clubes.insert(k, Club{c(u"letral"), c(u"cnombre"), c(u"ntipo")});
    }
    return clubes;
}

// The club filter: a row of another club than the box's is left out.
bool fueraDelClub(const Valores& v, const QVariant& club) {
    // Both sides are normalised before the comparison. With porClub clear no row is left out,
    // whatever the club box holds.
    return v.porClub && clave(texto(club)) != clave(v.club);
}

// The callback is optional: an export run with an empty Progreso simply reports nothing.
void estado(const Progreso& p, const QString& texto) {
    if (p.estado)
        p.estado(texto);
}

void paso(const Progreso& p, int valor, int maximo) {
    if (p.paso)
        p.paso(valor, maximo);
}

// The rows of a table for one race or every race: `columna` holds the race
// code; `mas` a further condition.
struct Condicion {
    // Starts at " from ", so the same text can follow either a count or a column list. The params
    // stand in the order of the question marks.
    QString sql;
    db::Params params;
};

// For race "a12 " with `mas` "desigc = 'D'" on coldeta this gives " from coldeta where codigo = ?
// and desigc = 'D'" bound to "A12". For "T" the race condition and its parameter are left out, and
// without `mas` there is no where clause at all.
Condicion condicion(const QString& tabla, const QString& columna, const Valores& v,
                    const QString& mas) {
    Condicion c{u" from "_s + tabla, {}};
    QStringList condiciones;
    if (!todos(v)) {
        condiciones << columna + u" = ?"_s;
        c.params.append(clave(v.codigo));
    }
    if (!mas.isEmpty())
        condiciones << mas;
    if (!condiciones.isEmpty())
        c.sql += u" where "_s + condiciones.join(u" and "_s);
    return c;
}

qint64 cuantos(db::Database& pal, const QString& tabla, const QString& columna, const Valores& v,
               const QString& mas = {}) {
    const Condicion c = condicion(tabla, columna, v, mas);
    db::Reader r = pal.read(u"select count(*)"_s + c.sql, c.params);
    return r.next() ? static_cast<qint64>(r.number(0)) : 0;
}

// The rows of a section counted first (for the progress), then read: every
// column, or the named ones the season's table has.
struct Seccion {
    qint64 filas = 0;
    db::Reader lector;
};

// Count and read use the same condition, so `filas` is the total the progress needs. With no rows
// no query is opened and `lector` stays as constructed, which is why the loops test `filas` before
// calling next(). An empty `nombres` selects every column.
Seccion seccion(db::Database& pal, const QString& tabla, const QString& columna, const Valores& v,
                const QString& orden, const QString& mas = {},
                const QList<const char16_t*>& nombres = {}) {
    Seccion s;
    s.filas = cuantos(pal, tabla, columna, v, mas);
    if (s.filas > 0) {
        const Condicion c = condicion(tabla, columna, v, mas);
        const QString lista =
            nombres.size() == 0 ? u"*"_s : db::presentColumns(pal, tabla, nombres);
        s.lector = pal.read(u"select "_s + lista + c.sql + u" order by "_s + orden, c.params);
    }
    return s;
}

QString sinBlancos(const QVariant& v) {
    return nulo(v) ? QString() : texto(v).trimmed();
}

// Adds the line `hacer` builds; a value that does not suit its field is
// refused with the number the line would have had in the file.
template <class Hacer> void anadir(Lineas& lineas, Hacer&& hacer) {
    try {
        lineas << hacer();
    } catch (const text::RecordError& e) {
        throw text::RecordError(lineas.size() + 1, e.fieldName(), e.problem());
    }
}

// A pigeon row of the reader as a message names it.
QString filaDe(const db::Reader& r, int codigo, int socio, int anilla) {
    // A negative index, meaning a column the table lacks, gives an empty text in the message
    // instead of a read.
    const auto de = [&r](int i) { return i < 0 ? QString() : r.text(i); };
    return filaPaloma(de(codigo), de(socio), de(anilla));
}

// The race line of the current row of `concurso`, current or short-code set.
QString lineaConcurso(const text::RecordWriter& w, Columnas& c, const Entorno& e) {
    // The race's own columns go in as stored, the code and province trimmed, while version, year
    // and region come from the installation and not from the row. The region is cut to three
    // characters: "Brezalia" is written as "Bre".
    text::Record r(w.layout());
    c.copiar(r, {u"conombre", u"coenceste", u"cofecha", u"coordenada", u"coabcisa", u"cohuso",
                 u"codias", u"coamanecer", u"coatardecer", u"cosuelta", u"coconcens", u"cociento",
                 u"conasofe", u"coadujov", u"mcampto"});
    c.poner(r, u"cocodigo", sinBlancos(c(u"cocodigo")));
    c.poner(r, u"coprovincia", sinBlancos(c(u"coprovincia")));
    c.poner(r, u"version", e.version);
    c.poner(r, u"ano", e.confano);
    c.poner(r, u"coef", c(u"coef"));
    c.poner(r, u"nsector", c(u"nsector"));
    c.poner(r, u"comunidad", e.comunidad.left(3));
    return w.line(r);
}

// The club line of the current row of `palclub`; the short-code set keeps
// the club as stored.
QString lineaPalclub(const text::RecordWriter& w, Columnas& c, bool corto) {
    text::Record r(w.layout());
    c.copiar(r, {u"pcnsocio", u"pcpaloma", u"pctice", u"pcrema"});
    c.poner(r, u"pcccodigo", sinBlancos(c(u"pcccodigo")));
    c.poner(r, u"pcclub", corto ? c(u"pcclub") : QVariant(sinBlancos(c(u"pcclub"))));
    return w.line(r);
}

// The race section and the club-condition section of a race file; the club
// lines of the short-code set keep their club as stored.
void concursosYCondiciones(db::Database& pal, const FicheroConcurso& f, const text::WriteOptions& o,
                           const Entorno& e, const Valores& v, const Progreso& p, Lineas& lineas,
                           QStringList& mensajes, Recortes& recortes) {
    // The short-code set is recognised by its layout having no basket fields; nothing else tells
    // this function which set it writes.
    const bool corto = f.cestas.size() == 0;
    {
        const text::RecordWriter w(f.concursos, o);
        Seccion sc = seccion(pal, u"concurso"_s, u"cocodigo"_s, v, u"cocodigo"_s);
        // The caption goes out before the rows and regardless of them, so an empty section still
        // has its heading line.
        lineas << w.captionLine();
        Columnas c(sc.lector, &w.layout());
        int n = 0;
        while (sc.filas > 0 && sc.lector.next()) {
            anadir(lineas, [&] { return lineaConcurso(w, c, e); });
            // Called while the reader still stands on the row just written, since the name for the
            // message is taken from that row.
            recortes.anotar(
                mensajes, [&]() -> QString { return u"concurso "_s + sinBlancos(c(u"cocodigo")); });
            paso(p, ++n, static_cast<int>(sc.filas));
        }
        // The short-code set tells only its empty sections.
        if (!corto)
            mensajes << u"Cuncurso Grabado"_s;
    }
    estado(p, u"Palomas/Club"_s);
    const text::RecordWriter w(f.palclub, o);
    Seccion sp = seccion(pal, u"palclub"_s, u"pcccodigo"_s, v, u"pcccodigo"_s);
    lineas << w.captionLine();
    if (sp.filas == 0)
        mensajes << (corto ? QString::fromUtf16(kNoHayFichero) : u"No Hay PalClub"_s);
    Columnas c(sp.lector, &w.layout());
    int n = 0;
    while (sp.filas > 0 && sp.lector.next()) {
        // Progress advances before the club filter because `filas` counts the rows of all clubs;
        // counting after the filter would leave the bar short.
        paso(p, ++n, static_cast<int>(sp.filas));
        if (fueraDelClub(v, c(u"pcclub")))
            continue;
        anadir(lineas, [&] { return lineaPalclub(w, c, corto); });
        recortes.anotar(mensajes, [&]() -> QString {
            return u"concurso "_s + sinBlancos(c(u"pcccodigo")) + u", club "_s +
                   sinBlancos(c(u"pcclub"));
        });
    }
}

bool ascii(QByteArrayView b) {
    // True for an empty text as well. Gates the byte-wise trim, which knows only the ASCII blanks.
    return std::all_of(b.begin(), b.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A text of plain ASCII without the blanks around it, as trimmed() leaves it.
QByteArrayView sinBlancosAscii(QByteArrayView b) {
    // Space and the codes from tab to carriage return, the ASCII characters QString::trimmed()
    // removes. Text beyond ASCII may be edged with other blanks, such as a no-break space, that
    // this test cannot see.
    const auto blanco = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!b.isEmpty() && blanco(b.front()))
        b = b.sliced(1);
    while (!b.isEmpty() && blanco(b.back()))
        b.chop(1);
    return b;
}

// The columns a pigeon row of a race file takes from its entry as stored.
const std::initializer_list<const char16_t*> kEntrada = {
    u"club",      u"anilla", u"comprobacion", u"dia",    u"nreloj",  u"desviacion1", u"desviacion2",
    u"distancia", u"tireal", u"velocidad",    u"palenv", u"palreg",  u"macom",       u"Norva",
    u"nasofe",    u"adujov", u"pais",         u"rosor",  u"mcampto", u"apertura",    u"lectura"};

// Every column the pigeon rows of a race file read.
QList<const char16_t*> columnasDatos() {
    // The entry columns plus those the loops handle apart. The query selects just these, so a
    // column newly used by the pigeon rows must be added here too, or it will be taken for one the
    // table lacks and written empty.
    QList<const char16_t*> c(kEntrada);
    c << u"codigo" << u"socio" << u"grupon" << u"grupor" << u"grupos" << u"cesta" << u"carrera"
      << u"desigc";
    return c;
}

// The pigeon rows of a race file laid into their lines: each column of the
// rows and each field of the line found once by its name (-1 for a column
// the season's table lacks or a field the layout lacks). Fields keep their
// values from one line to the next until set again.
class FilaDatos {
public:
    // Where a value comes from in the row and where it goes in the line; either half may be -1.
    struct Campo {
        int columna;
        qsizetype campo;
    };

    // Positions are looked up once here instead of once per row. The reader and the record writer
    // must outlive this object, as the reader and the layout are kept by reference.
    FilaDatos(const db::Reader& r, const text::RecordWriter& w)
        : r_(r), l_(w), layout_(w.layout()) {
        for (const char16_t* n : kEntrada)
            entrada_.push_back(campo(n));
        // This order must match the array `valores` in socio(), which pairs the two lists by
        // index.
        for (const char16_t* n : {u"sordenada", u"sabcisa", u"sHuso", u"Reloj", u"snreloj"})
            socio_.push_back(indice(n));
        for (int g = 0; g < 3; ++g)
            grupos_[g] = campo(kGrupos[g]);
    }

    int columna(const char16_t* nombre) const {
        const QString n = QString::fromUtf16(nombre);
        return r_.hasField(n) ? r_.fieldIndex(n) : -1;
    }
    qsizetype indice(const char16_t* nombre) const {
        return layout_.indexOf(QString::fromUtf16(nombre));
    }
    Campo campo(const char16_t* nombre) const { return {columna(nombre), indice(nombre)}; }

    // A field the layout lacks is ignored, so callers can set fields without knowing which column
    // set is in use.
    void poner(qsizetype campo, const QVariant& valor) {
        if (campo >= 0)
            l_.set(campo, valor);
    }
    void ponerTexto(qsizetype campo, QStringView valor) {
        if (campo >= 0)
            l_.setText(campo, valor);
    }
    // The column as stored.
    void copiar(const Campo& c) {
        // When the table lacks the column the field is cleared, not skipped, since the line still
        // holds the previous row's value. Stored text is passed on as its bytes; anything else
        // goes through a variant.
        if (c.campo < 0)
            return;
        QByteArrayView b;
        if (c.columna < 0)
            l_.clear(c.campo);
        else if (r_.storedText(c.columna, b))
            l_.setUtf8(c.campo, b);
        else
            l_.set(c.campo, r_.value(c.columna));
    }
    // The column without its blanks.
    void recortado(const Campo& c) {
        if (c.campo < 0)
            return;
        QByteArrayView b;
        // Plain ASCII text is trimmed in place without making a QString. Other text and values
        // that are not text take the slower way, which trims by the Unicode rules.
        if (c.columna >= 0 && r_.storedText(c.columna, b) && ascii(b))
            l_.setUtf8(c.campo, sinBlancosAscii(b));
        else
            l_.setText(c.campo, c.columna < 0 ? QString() : sinBlancos(r_.value(c.columna)));
    }
    // The column's first character.
    void primeraLetra(const Campo& c) {
        if (c.campo >= 0)
            l_.setText(c.campo, c.columna < 0 ? QString() : r_.text(c.columna).left(1));
    }
    // The fields every pigeon row takes from its entry as stored.
    void entrada() {
        for (const Campo& c : entrada_)
            copiar(c);
    }
    // The member's point and clock, empty without a member.
    void socio(const Socio* m) {
        // Pointers spare copying five variants. Without a member each field is set to an invalid
        // value; leaving them alone would carry the previous member's point and clock into this
        // line.
        const QVariant* valores[] = {m ? &m->sordenada : nullptr, m ? &m->sabcisa : nullptr,
                                     m ? &m->shuso : nullptr, m ? &m->reloj : nullptr,
                                     m ? &m->snreloj : nullptr};
        for (size_t i = 0; i < socio_.size(); ++i)
            poner(socio_[i], m ? *valores[i] : QVariant());
    }
    // The entry's groups, without their blanks, where the member has the
    // group too; empty otherwise.
    void grupos(const Socio* m) {
        // An entry's " 12 " is written as "12" when the member's own group is not null. If either
        // is null, or there is no member, the field is cleared so that it does not keep the group
        // of the row before.
        for (int g = 0; g < 3; ++g) {
            const Campo& c = grupos_[g];
            if (c.campo < 0)
                continue;
            const QVariant entrada = c.columna < 0 ? QVariant() : r_.value(c.columna);
            if (m && !nulo(m->grupos[g]) && !nulo(entrada))
                l_.setText(c.campo, sinBlancos(entrada));
            else
                l_.clear(c.campo);
        }
    }
    // The text belongs to the writer, so it has to be added to the file before the next row is
    // laid.
    const QString& linea() { return l_.line(); }

private:
    const db::Reader& r_;
    text::LineWriter l_;
    const text::RecordLayout& layout_;
    std::vector<Campo> entrada_;
    std::vector<qsizetype> socio_;
    Campo grupos_[3];
};

// The pointer leads into the map and holds as long as the map lives unchanged; null means the code
// is unknown. The code is normalised here, so callers pass it as stored.
template <class Mapa>
const typename Mapa::mapped_type* buscar(const Mapa& mapa, const QVariant& codigo) {
    auto it = mapa.constFind(clave(texto(codigo)));
    return it == mapa.cend() ? nullptr : &*it;
}

// Only region "Kor" names its files by arrivals, so elsewhere the name is known before any pigeon
// is read. The other two prefixes differ just in the case of one letter.
QString prefijo(const Entorno& e, bool llegadas) {
    if (e.codRegion == u"Kor"_s)
        return llegadas ? u"RConc"_s : u"EConc"_s;
    return e.instalacion == core::Instalacion::Federacion ? u"AConc"_s : u"Aconc"_s;
}

// The name key: the race field and the club box, ten characters.
QString claveNombre(const Valores& v) {
    const QString carrera = ranura(todos(v) ? u"Todos"_s : clave(v.codigo), 6);
    return ranura((carrera + v.club).toUpper(), 10);
}

// The file's name and path, given to `salida`.
Exportacion empezar(const Entorno& e, const Valores& v, const QString& nombre, Salida* salida) {
    Exportacion x;
    x.nombre = nombre;
    x.ruta = rutaDestino(v.destino, e.rutaPrograma, nombre);
    if (salida)
        salida->nombrar(x.ruta);
    return x;
}

// For every race, a single race in the season is enough.
bool hayConcurso(db::Database& pal, const Valores& v) {
    return cuantos(pal, u"concurso"_s, u"cocodigo"_s, v) > 0;
}

// The start of every race file: "Concurso" shown, and for a race the season
// does not hold the export that says so.
std::optional<Exportacion> sinConcurso(db::Database& pal, const Valores& v, const Progreso& p) {
    // An empty result means the export may go on. This comes before `salida` is named or given a
    // line, so a missing race starts no file.
    estado(p, u"Concurso"_s);
    if (hayConcurso(pal, v))
        return std::nullopt;
    Exportacion x;
    x.sinConcurso = true;
    return x;
}

} // namespace

// For callers with a reader of their own. The columns are looked up anew on each call, unlike in
// the section loops, which keep one Columnas for all rows.
QString lineaConcurso(const text::RecordWriter& w, const db::Reader& r, const Entorno& e) {
    Columnas c(r, &w.layout());
    return lineaConcurso(w, c, e);
}

// Copies what the exports need out of the program state, so the line builders depend on this value
// alone. The date comes from the clock service when there is one and from the system otherwise.
Entorno entorno(const ProgramState& s) {
    Entorno e;
    e.comunidad = db::textOrEmpty(s.rsConfig, u"comunidad"_s);
    e.confano = db::textOrEmpty(s.rsConfig, u"confano"_s);
    e.instalacion = s.TipoInstalacion;
    e.codRegion = s.CodRegion;
    e.version = s.VersionPrograma;
    e.rutaPrograma = s.RutaPrograma;
    e.regional = intercambio::regional(s);
    e.hoy = s.services.clock ? s.services.clock->today() : QDate::currentDate();
    return e;
}

// Gives "A:", then "D:" to "K:", then "C:\". The last keeps its backslash and so is not the bare
// "C:" that rutaDestino replaces.
QStringList unidades() {
    QStringList u{u"A:"_s};
    for (char16_t c = u'D'; c <= u'K'; ++c)
        u << QString(QChar(c)) + u':';
    return u << u"C:\\"_s;
}

QString rutaDestino(const QString& destino, const QString& rutaPrograma, const QString& nombre) {
    // A bare "C:" means the program's own folder; any other destination, "C:\" included, is passed
    // on as it is.
    return fs::destino(destino == u"C:"_s ? rutaPrograma : destino, nombre);
}

// The code is taken literally, so "T" does not mean every race here. The clubs come in the order
// the database returns them, trimmed, with repeats kept.
std::optional<DatosCarrera> datosCarrera(db::Database& pal, const QString& codigo) {
    db::Reader r = pal.read(u"select conombre from concurso where cocodigo = ?"_s, {clave(codigo)});
    if (!r.next())
        return std::nullopt;
    DatosCarrera d;
    d.nombre = r.text(0);
    db::Reader pc = pal.read(u"select pcclub from palclub where pcccodigo = ?"_s, {clave(codigo)});
    while (pc.next())
        d.clubes << pc.text(0).trimmed();
    return d;
}

std::optional<DatosClub> datosClub(db::Database& pal, const QString& codigo) {
    // All clubs are read so that the comparison ignores case and outer blanks on the stored side
    // as well as the typed one.
    const QHash<QString, Club> clubes = leerClubes(pal);
    const Club* c = buscar(clubes, codigo);
    if (!c)
        return std::nullopt;
    return DatosClub{texto(c->cnombre), texto(c->ntipo)};
}

// ---- Preview

bool vistaDe(const Vista& vista, const Valores& v) {
    // Tells whether a preview still answers the window's values. The club is compared only while
    // the filter is on, so typing in that box with the filter off does not outdate the preview.
    return vista.codigo == clave(v.codigo) && vista.porClub == v.porClub &&
           vista.designadas == v.designadas && (!v.porClub || vista.club == clave(v.club));
}

// Fills the race row first, then one row per pigeon, and last corrects the race row with the
// number of pigeons shown. The cells are the source of the CSV, which reads them by position.
Vista verDatosConcurso(db::Database& pal, const Entorno& e, const Valores& v, const Progreso& p) {
    const FicheroConcurso& f = formatos::ficheroConcurso(JuegoColumnas::Actual);
    const text::RecordLayout& lc = f.concursos;
    const text::RecordLayout& ld = f.datos;
    // Formats a value as the file's field would, so that the preview shows the text the file will
    // hold. `campo` has to name a field of `l`.
    const auto valor = [&](const text::RecordLayout& l, const QString& campo, const QVariant& x) {
        return text::RecordWriter::valueText(l.field(l.indexOf(campo)), x, e.regional);
    };
    Vista vista;
    // Kept normalised, as vistaDe compares them with normalised box values.
    vista.codigo = clave(v.codigo);
    vista.club = clave(v.club);
    vista.porClub = v.porClub;
    vista.designadas = v.designadas;

    QStringList concurso;
    {
        db::Reader r = pal.read(u"select * from concurso where cocodigo = ? order by cocodigo"_s,
                                {vista.codigo});
        Columnas c(r);
        int n = 0;
        while (r.next()) {
            ++n;
            paso(p, n, n);
            const QString codigo = ranura(texto(c(u"cocodigo")), 6);
            const QVariant mcampto = c(u"mcampto");
            // Fourteen cells padded to fixed widths; the point, zone and daylight cells stay
            // wholly empty when null. The twelfth joins three first letters: "Si", "No" and a null
            // give "S,N, ". The last holds the stored pigeon count until the real one replaces it.
            concurso = {
                codigo,
                ranura(texto(c(u"conombre")), 30),
                ranura(valor(lc, u"coenceste"_s, c(u"coenceste")), 10),
                ranura(valor(lc, u"cofecha"_s, c(u"cofecha")), 10),
                nulo(c(u"coordenada")) ? QString()
                                       : ranura(valor(lc, u"coordenada"_s, c(u"coordenada")), 10),
                nulo(c(u"coabcisa")) ? QString()
                                     : ranura(valor(lc, u"coabcisa"_s, c(u"coabcisa")), 10),
                nulo(c(u"cohuso")) ? QString() : ranura(texto(c(u"cohuso")), 2),
                ranura(texto(c(u"codias")), 2),
                nulo(c(u"coamanecer")) ? QString() : ranura(texto(c(u"coamanecer")), 5),
                nulo(c(u"coatardecer")) ? QString() : ranura(texto(c(u"coatardecer")), 5),
                ranura(texto(c(u"cosuelta")), 5),
                ranura(texto(c(u"conasofe")), 1) + u',' + ranura(texto(c(u"coadujov")), 1) + u',' +
                    ranura(texto(mcampto).trimmed(), 1),
                ranura(texto(c(u"consocios")), 4),
                ranura(texto(c(u"copalomas")), 4),
            };
            // Assigned, not appended: if several rows carried the code, the last one read would be
            // the one shown.
            vista.concurso = {{codigo, concurso}};
        }
    }

    const QHash<QString, Socio> socios = leerSocios(pal);
    QString sql = u" from coldeta where codigo = ?"_s;
    db::Params params{vista.codigo};
    if (v.porClub) {
        // The club is filtered in the query here, so the total for the progress counts only that
        // club's rows.
        sql += u" and trim(club) = ?"_s;
        params.append(v.club.trimmed());
    }
    if (v.designadas)
        sql += u" and desigc = 'D'"_s;
    estado(p, u"Datos Concursos"_s);
    // Only in this region does the last cell show the pigeon's designation; elsewhere it is a
    // single blank.
    const bool brezalia = e.comunidad == u"Brezalia"_s;
    int total = 0;
    {
        db::Reader n = pal.read(u"select count(*)"_s + sql, params);
        total = n.next() ? static_cast<int>(n.number(0)) : 0;
    }
    db::Reader r = pal.read(u"select *"_s + sql + u" order by codigo, socio"_s, params);
    Columnas c(r);
    bool llegadas = false;
    int leidas = 0;
    while (r.next()) {
        paso(p, ++leidas, total);
        const QVariant desigc = c(u"desigc");
        // The database takes a lower-case "d" for a designated pigeon.
        if (v.designadas && texto(desigc) != u"D"_s)
            continue;
        // Cut to ten characters first and trimmed after, so leading blanks use up part of the ten.
        // The member is looked up with the uncut code.
        const QString licencia = texto(c(u"socio")).left(10).trimmed();
        const Socio* m = buscar(socios, c(u"socio"));
        const QVariant comprobacion = c(u"comprobacion");
        if (flight::hayLlegada(comprobacion))
            llegadas = true;
        QString nombre;
        if (m) {
            // The alternative name is used only when it is not empty and standen says "Si";
            // otherwise the ordinary name. A row without a known member keeps an empty name, not
            // forty blanks.
            nombre =
                !m->snotanden.isEmpty() && m->standen == u"Si"_s ? m->snotanden : texto(m->snombre);
            nombre = ranura(nombre, 40);
        }
        // Both coordinates are formatted with the rules of sordenada, then cut to ten characters.
        // No member or a null gives an empty cell.
        const auto numero = [&](const QVariant& x) {
            return !m || nulo(x) ? QString() : valor(ld, u"sordenada"_s, x).left(10).trimmed();
        };
        // The order of the cells is a contract with exportarConcursoCsv, which takes 1 as the
        // name, 2 club, 3 country, 4 ring, 5 rosor, 6 comprobacion and 7 day. Moving a cell means
        // changing both places.
        vista.palomas.push_back(
            {licencia,
             {licencia, nombre, texto(c(u"club")).left(4).trimmed(),
              texto(c(u"pais")).left(3).trimmed(), texto(c(u"anilla")).left(12).trimmed(),
              recortado(c(u"rosor")).left(10).trimmed(), texto(comprobacion).left(11).trimmed(),
              texto(c(u"dia")).left(2).trimmed(), numero(m ? m->sordenada : QVariant()),
              numero(m ? m->sabcisa : QVariant()),
              m ? recortado(m->shuso).left(2).trimmed() : QString(),
              valor(ld, u"distancia"_s, c(u"distancia")).left(7).trimmed(),
              m ? recortado(m->zonas) : QString(),
              brezalia && !nulo(desigc) ? texto(desigc).trimmed() : u" "_s}});
    }
    // Without pigeons horac is left untouched and the race row keeps its stored count. With
    // pigeons but no race row, thirteen empty cells and the count make up a row of the usual
    // fourteen.
    if (!vista.palomas.empty()) {
        vista.horac = llegadas ? u"Si"_s : u"No"_s;
        if (!vista.concurso.empty())
            vista.concurso.front().columnas.last() = QString::number(vista.palomas.size());
        else
            vista.concurso = {
                {QString(), QStringList(13, QString()) << QString::number(vista.palomas.size())}};
    }
    estado(p, QString());
    return vista;
}

// ---- The race file, current column set

Exportacion exportarConcursoTir(db::Database& pal, const Entorno& e, const Valores& v,
                                const Progreso& p, Salida* salida) {
    if (std::optional<Exportacion> x = sinConcurso(pal, v, p))
        return *x;
    const FicheroConcurso& f = formatos::ficheroConcurso(JuegoColumnas::Actual);
    Recortes recortes;
    const text::WriteOptions o = recortes.en({text::RecordStyle::Fixed, true, e.regional});
    QStringList lista;
    // The lines go to `salida` when there is one and to `lista` otherwise. A local list is needed
    // because the Exportacion is made only once the name is known, after the pigeon rows.
    Lineas lineas(salida, lista);
    QStringList mensajes;
    // The name, by whether the rows carry arrivals. Where it is the same
    // either way the file is made under it from its first line, so that a
    // folder that takes no file is said of the file.
    const auto nombreDe = [&](bool llegadas) -> QString {
        return prefijo(e, llegadas) + fs::nombreSeguro(claveNombre(v)) + u".Tir"_s;
    };
    if (salida && nombreDe(false) == nombreDe(true))
        salida->nombrar(rutaDestino(v.destino, e.rutaPrograma, nombreDe(false)));

    concursosYCondiciones(pal, f, o, e, v, p, lineas, mensajes, recortes);

    estado(p, u"Datos Concursos"_s);
    bool llegadas = false;
    bool conPalomas = false;
    {
        const QHash<QString, Socio> socios = leerSocios(pal);
        const QHash<QString, Club> clubes = leerClubes(pal);
        const bool brezalia = e.comunidad == u"Brezalia"_s;
        const text::RecordWriter w(f.datos, o);
        Seccion sd = seccion(pal, u"coldeta"_s, u"codigo"_s, v, u"codigo, socio"_s,
                             v.designadas ? u"desigc = 'D'"_s : QString(), columnasDatos());
        lineas << w.captionLine();
        // Tells whether the query found rows, before the club filter in the loop; the message and
        // `escritos` below follow this value.
        conPalomas = sd.filas > 0;
        if (!conPalomas)
            mensajes << u"No Hay Palomas"_s;
        FilaDatos d(sd.lector, w);
        const int socio = d.columna(u"socio"), club = d.columna(u"club"),
                  desigc = d.columna(u"desigc"), comprobacion = d.columna(u"comprobacion");
        const FilaDatos::Campo codigo = d.campo(u"codigo"), cesta = d.campo(u"cesta"),
                               carrera = d.campo(u"carrera");
        const int anilla = d.columna(u"anilla");
        const qsizetype fSocio = d.indice(u"socio"), fLicreg = d.indice(u"licreg"),
                        fDesigc = d.indice(u"desigc"), fLetral = d.indice(u"letral"),
                        fSnombre = d.indice(u"snombre"), fLicnac = d.indice(u"licnac"),
                        fSdni = d.indice(u"sdni"), fZonas = d.indice(u"zonas");
        // The member's and club's fields are laid again only when the row's
        // member or club is not the one before (rows come by member).
        const Socio* m = nullptr;
        // letral outlives the row because the licence is built from it on each row, also when the
        // club has not changed and its field is not laid again.
        QString letral, socioAnterior, clubAnterior;
        // Without this flag a first row with an empty member or club code would equal the empty
        // initial text, and its fields would never be laid.
        bool primera = true;
        int n = 0;
        while (conPalomas && sd.lector.next()) {
            paso(p, ++n, static_cast<int>(sd.filas));
            // A null, a missing column or any other region gives a single blank, so the field is
            // never empty for those reasons.
            const QString designacion = brezalia && desigc >= 0 && !nulo(sd.lector.value(desigc))
                                            ? sd.lector.text(desigc)
                                            : u" "_s;
            // The query has already asked for 'D', but the database may match without regard to
            // case; this comparison is exact.
            if (v.designadas && designacion != u"D"_s)
                continue;
            const QString clubFila = club < 0 ? QString() : sd.lector.text(club);
            if (v.porClub && clave(clubFila) != clave(v.club))
                continue;
            const QString socioFila = socio < 0 ? QString() : sd.lector.text(socio);
            // Returns a reference so that the writer's line is added without an extra copy. Being
            // inside anadir, a refused value is reported with its line number.
            anadir(lineas, [&]() -> const QString& {
                if (primera || socioFila != socioAnterior) {
                    // m points into `socios`, so that hash must stay unchanged for the whole loop.
                    const auto it = socios.constFind(clave(socioFila));
                    m = it == socios.cend() ? nullptr : &*it;
                    d.socio(m);
                    d.ponerTexto(fSnombre, m ? sinBlancos(m->snombre) : QString());
                    d.ponerTexto(fLicnac, m ? texto(m->licnac).toUpper() : QString());
                    d.ponerTexto(fSdni, m ? sinBlancos(m->sdni) : QString());
                    d.ponerTexto(fZonas, m ? sinBlancos(m->zonas) : QString());
                    socioAnterior = socioFila;
                }
                if (primera || clubFila != clubAnterior) {
                    const auto it = clubes.constFind(clave(clubFila));
                    letral = it == clubes.cend() ? QString() : sinBlancos(it->letral);
                    d.ponerTexto(fLetral, letral);
                    clubAnterior = clubFila;
                }
                primera = false;
                // From here on the fields are laid for each row, as they can differ between two
                // pigeons of the same member.
                d.entrada();
                d.recortado(codigo);
                d.recortado(cesta);
                d.primeraLetra(carrera);
                d.ponerTexto(fDesigc, designacion);
                d.grupos(m);
                QString licencia, licreg;
                // An unknown member leaves both licence fields empty here; the code stored in the
                // row is not written in its place.
                if (m) {
                    licencia = socioFila.trimmed().toUpper().left(10);
                    licreg = texto(m->licreg).toUpper();
                }
                // With club letters "AB" and licreg "1234" both fields become "AB1234", cut to ten
                // characters. For an unknown member just the club's letters remain.
                if (v.letra) {
                    licencia = QString(letral + licreg).left(10);
                    licreg = licencia;
                }
                d.ponerTexto(fSocio, licencia);
                d.ponerTexto(fLicreg, licreg);
                // One arrival is enough and the answer never goes back, so the check stops after
                // the first. Rows dropped by the filters do not count.
                if (!llegadas && comprobacion >= 0 &&
                    flight::hayLlegada(sd.lector.value(comprobacion)))
                    llegadas = true;
                return d.linea();
            });
            recortes.anotar(mensajes,
                            [&] { return filaDe(sd.lector, codigo.columna, socio, anilla); });
        }
    }
    const QString nombre = nombreDe(llegadas);
    // In region "Kor" this is where `salida` first gets its name, after lines have already been
    // handed to it; elsewhere the same name is given again.
    Exportacion x = empezar(e, v, nombre, salida);
    if (conPalomas) {
        mensajes << nombre;
        x.escritos = 1;
    }

    estado(p, u"Prescinto"_s);
    {
        const text::RecordWriter w(f.cestas, o);
        // One race is ordered by its code, which leaves the baskets in no set order among
        // themselves; for every race the order is by basket number.
        Seccion st = seccion(pal, u"cesta"_s, u"codigo"_s, v, todos(v) ? u"ncesta"_s : u"codigo"_s);
        lineas << w.captionLine();
        if (st.filas == 0)
            mensajes << u"No Hay Prescintos"_s;
        Columnas c(st.lector, &w.layout());
        int n = 0;
        while (st.filas > 0 && st.lector.next()) {
            // The total is one more than the rows, so the bar does not reach its end in this loop.
            paso(p, ++n, static_cast<int>(st.filas) + 1);
            const QVariant club = c(u"club");
            if (fueraDelClub(v, club))
                continue;
            text::Record r(w.layout());
            c.copiar(r, {u"club", u"ncesta", u"p1", u"p2", u"p3", u"p4"});
            c.poner(r, u"codigo", sinBlancos(c(u"codigo")));
            anadir(lineas, [&] { return w.line(r); });
            recortes.anotar(mensajes, [&]() -> QString {
                return u"concurso "_s + sinBlancos(c(u"codigo")) + u", cesta "_s +
                       sinBlancos(c(u"ncesta"));
            });
        }
    }
    lineas << formatos::lineaFin(f, e.hoy, e.regional);
    estado(p, QString());
    // Moved only after the closing line, because `lineas` writes into this list until then.
    x.lineas = std::move(lista);
    x.mensajes = std::move(mensajes);
    return x;
}

// ---- The race file, short-code column set

Exportacion exportarConcursoCorto(db::Database& pal, const Entorno& e, const Valores& v,
                                  const Progreso& p, Salida* salida) {
    if (std::optional<Exportacion> x = sinConcurso(pal, v, p))
        return *x;
    const FicheroConcurso& f = formatos::ficheroConcurso(JuegoColumnas::CodigoCorto);
    Recortes recortes;
    const text::WriteOptions o = recortes.en({text::RecordStyle::Fixed, true, e.regional});
    const QString parte =
        ranura((ranura(todos(v) ? u"T"_s : clave(v.codigo), 5) + v.club).toUpper(), 9);
    const QString nombre = u"AConc"_s + fs::nombreSeguro(parte) + u".Tir"_s;
    // Arrivals play no part in this name, so the output is named before its first line.
    Exportacion x = empezar(e, v, nombre, salida);
    Lineas lineas(salida, x.lineas);

    // The window's options do not apply to this set.
    Valores sinOpciones;
    sinOpciones.codigo = v.codigo;
    concursosYCondiciones(pal, f, o, e, sinOpciones, p, lineas, x.mensajes, recortes);
    estado(p, u"Datos Concursos"_s);
    {
        const QHash<QString, Socio> socios = leerSocios(pal);
        const text::RecordWriter w(f.datos, o);
        Seccion sd =
            seccion(pal, u"coldeta"_s, u"codigo"_s, v, u"codigo"_s, QString(), columnasDatos());
        lineas << w.captionLine();
        if (sd.filas == 0)
            x.mensajes << QString::fromUtf16(kNoHayFichero);
        FilaDatos d(sd.lector, w);
        const int socio = d.columna(u"socio"), anilla = d.columna(u"anilla");
        const FilaDatos::Campo codigo = d.campo(u"codigo");
        const qsizetype fSocio = d.indice(u"socio"), fSnombre = d.indice(u"snombre"),
                        fLicreg = d.indice(u"licreg"), fLicnac = d.indice(u"licnac");
        int n = 0;
        while (sd.filas > 0 && sd.lector.next()) {
            paso(p, ++n, static_cast<int>(sd.filas));
            anadir(lineas, [&]() -> const QString& {
                const QString licencia = socio < 0 ? QString() : sd.lector.text(socio);
                // The member is looked up and laid on each row, since these rows are ordered by
                // race alone and one member's pigeons need not stand together.
                const Socio* m = buscar(socios, licencia);
                d.entrada();
                d.recortado(codigo);
                d.socio(m);
                // Here the row's own code is written even when no such member exists, trimmed but
                // neither cut nor upper-cased by this code.
                d.ponerTexto(fSocio, licencia.trimmed());
                // Name and licences go in as the member's row stores them; without a member they
                // are emptied so that the previous pigeon's do not remain.
                d.poner(fSnombre, m ? m->snombre : QVariant());
                d.poner(fLicreg, m ? m->licreg : QVariant());
                d.poner(fLicnac, m ? m->licnac : QVariant());
                return d.linea();
            });
            recortes.anotar(x.mensajes,
                            [&] { return filaDe(sd.lector, codigo.columna, socio, anilla); });
        }
        if (sd.filas > 0) {
            x.mensajes << nombre;
            x.escritos = 1;
        }
    }
    lineas << formatos::lineaFin(f, e.hoy, e.regional);
    estado(p, QString());
    return x;
}

// ---- The regional federation's CSV file

Exportacion exportarConcursoCsv(db::Database& pal, const Entorno& e, const Valores& v,
                                const Vista& vista, const Progreso& p, Salida* salida) {
    if (std::optional<Exportacion> x = sinConcurso(pal, v, p))
        return *x;
    // Arrivals are judged from cell 6 of the preview rows, not from the database, so the name
    // agrees with what the window shows.
    bool llegadas = false;
    for (const FilaVista& fila : vista.palomas)
        llegadas = llegadas || flight::hayLlegada(fila.columnas.value(6));
    Exportacion x =
        empezar(e, v, prefijo(e, llegadas) + fs::nombreSeguro(claveNombre(v)) + u".csv"_s, salida);
    Lineas lineas(salida, x.lineas);
    Recortes recortes;
    const text::RecordWriter w(formatos::concursoCsv(),
                               recortes.en(formatos::opcionesConcursoCsv(e.regional)));
    // An empty preview gives a file with only the closing line, without a caption.
    if (!vista.palomas.empty()) {
        const QHash<QString, Club> clubes = leerClubes(pal);
        // The year of today's date in four digits, not the season's configured year.
        const QString ano = QString::number(e.hoy.year()).rightJustified(4, u'0');
        // The tag is the code padded to six characters, so "AB1" arrives with three blanks after
        // it; without a race row it is empty.
        const QString codigo = vista.concurso.empty() ? QString() : vista.concurso.front().tag;
        lineas << w.captionLine();
        int n = 0;
        const int maximo = static_cast<int>(vista.palomas.size()) + 1;
        for (const FilaVista& fila : vista.palomas) {
            const QStringList& col = fila.columnas;
            text::Record r(w.layout());
            r.set(u"anilla"_s, col.value(4));
            r.set(u"cocodigo"_s, codigo);
            r.set(u"socio"_s, fila.tag);
            r.set(u"club"_s, col.value(2));
            r.set(u"pais"_s, col.value(3));
            r.set(u"comprobacion"_s, col.value(6));
            r.set(u"dia"_s, col.value(7));
            r.set(u"rosor"_s, col.value(5));
            r.set(u"ano"_s, ano);
            r.set(u"snombre"_s, col.value(1));
            // Looked up by the club as the preview shows it, cut to four characters; an unknown
            // club gives an empty name and the row is still written.
            const Club* cl = buscar(clubes, col.value(2));
            r.set(u"cnombre"_s, cl ? texto(cl->cnombre) : QString());
            // Numbers the pigeons from 1, without counting the caption; the same n then serves the
            // progress.
            r.set(u"linea"_s, ++n);
            anadir(lineas, [&] { return w.line(r); });
            recortes.anotar(x.mensajes, [&] { return filaPaloma(codigo, fila.tag, col.value(4)); });
            paso(p, n, maximo);
        }
    }
    lineas << QString::fromUtf16(formatos::kFinConcursoCsv);
    estado(p, QString());
    return x;
}

void escribir(ProgramState& s, const Exportacion& x) {
    escribir(s, x.ruta, x.lineas);
}

void escribir(ProgramState& s, const QString& ruta, const QStringList& lineas) {
    QString por;
    // Asks for the path that can really be written, which may differ from `ruta`. An empty answer
    // means refusal, with the reason in `por`; the error names the path the user chose.
    const QString aqui = s.files().forWriting(ruta, &por);
    if (aqui.isEmpty())
        throw text::FileError(ruta, por);
    text::TextFileWriter f(aqui);
    for (const QString& l : lineas)
        f.writeLine(l);
    f.close();
}

} // namespace exportar
