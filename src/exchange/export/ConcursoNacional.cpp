/*
 * Turns one race, its concurso row and its coldeta arrivals, into a preview, a classification
 * workbook and three text files. Each export starts with empezar(), which settles name and path
 * and ends the work when no race has the code. In the two national files the race line comes
 * before the arrivals, since porCarrera() returns the release date from which the arrival dates
 * are counted. One Recortes an export gathers what its writers cut or replace, to be noted in the
 * messages. The workbook is filled from the preview by column number, so the two must change
 * together.
 */
#include "exchange/export/ConcursoNacional.h"

#include "exchange/export/Recortes.h"
#include "exchange/export/Salida.h"
#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Reader.h"
#include "platform/fs/Destino.h"
#include "platform/sheet/WorkbookWriter.h"
#include "platform/text/RecordWriter.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Numbers.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace exportar {

namespace {

// A code or licence as the look-ups compare it: blanks around it and letter
// case aside.
QString clave(const QString& t) {
    // Applied to both sides of a look-up: the keys of the maps and the code sought, and also the
    // codes bound in queries.
    return t.trimmed().toUpper();
}

bool nulo(const QVariant& v) {
    return !v.isValid() || v.isNull();
}

QString texto(const QVariant& v) {
    return nulo(v) ? QString() : db::textOf(v);
}

QString recortado(const QVariant& v) {
    return texto(v).trimmed();
}

// A value held at a width: cut, or filled with blanks.
QString ranura(const QString& valor, int ancho) {
    // With width 4, "AB" gives "AB" and two blanks, "ABCDE" gives "ABCD".
    return valor.left(ancho).leftJustified(ancho);
}

// Both callbacks are optional; this and paso() do nothing when the caller gave none.
void estado(const Progreso& p, const QString& t) {
    if (p.estado)
        p.estado(t);
}

void paso(const Progreso& p, int valor, int maximo) {
    if (p.paso)
        p.paso(valor, maximo);
}

// ---- Values as the files and lists write them

QString conRegional(const text::Field& f, const QVariant& v, const Entorno& e) {
    // No value and blank text both become empty here, before the codec has to make a number or
    // date of them.
    if (nulo(v) || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return QString();
    try {
        return text::RecordWriter::valueText(f, v, e.regional);
    } catch (const text::RecordError&) {
        // A stored text that is no valid number or date is shown as it stands, so one bad value
        // does not stop the list or file.
        return texto(v).trimmed();
    }
}

// "0.00" with the regional decimal mark; empty for no value.
QString dosDecimales(const QVariant& v, const Entorno& e) {
    // Made on the first call and kept, since the preview asks for it twice a pigeon row.
    static const text::Field f = [] {
        text::Field x(u"n"_s, 0, text::Align::Left, text::FieldKind::Decimal);
        x.withDecimals(2);
        return x;
    }();
    return conRegional(f, v, e);
}

// A number in its plain text, the regional decimal mark for a fraction; a
// text as stored.
QString plano(const QVariant& v, const Entorno& e) {
    static const text::Field f(u"n"_s, 0, text::Align::Left, text::FieldKind::Decimal);
    // A text is returned untouched, so "007" keeps its zeros and any blanks around it.
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return conRegional(f, v, e);
}

// Day, month and four-digit year joined by the date separator; a point
// separator written as "/" when `barra`. The unfilled entry mask as stored.
QString fecha(const QVariant& v, const Entorno& e, bool barra = false) {
    // Two fields, as the slash option belongs to the field and not to the call.
    static const text::Field f(u"f"_s, 10, text::Align::Left, text::FieldKind::Date);
    static const text::Field g = [] {
        text::Field x(u"f"_s, 10, text::Align::Left, text::FieldKind::Date);
        x.withSlashForPointDates();
        return x;
    }();
    return conRegional(barra ? g : f, v, e);
}

QDate fechaDe(const QVariant& v) {
    if (nulo(v))
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    // A text that is no date gives an invalid QDate, which llegada() later turns into an empty
    // arrival.
    return vb::IsDate(t) ? vb::DateValue(t) : QDate();
}

// A whole number read from a text; none when it is no number.
std::optional<int> entero(const QVariant& v) {
    const QString t = recortado(v);
    bool ok = false;
    const double d = t.toDouble(&ok);
    // "3" and "3.0" pass, "2.5" does not. The limit of a million keeps the cast to int and the day
    // sum in range.
    if (!ok || d != std::floor(d) || std::abs(d) > 1e6)
        return std::nullopt;
    return static_cast<int>(d);
}

// The release date plus (dia - 1) days; empty for an empty dia or one that
// is no number.
QString llegada(const QDate& suelta, const QVariant& dia, const Entorno& e) {
    const std::optional<int> d = entero(dia);
    if (!d || !suelta.isValid())
        return QString();
    // A release on 10 May with dia 1 arrives on 10 May, with dia 3 on 12 May.
    return fecha(suelta.addDays(*d - 1), e);
}

// The arrival dates of a race's rows, each made once per day text.
class Llegadas {
public:
    Llegadas(const QDate& suelta, const Entorno& e) : suelta_(suelta), e_(e) {}
    const QString& operator()(const QVariant& dia) {
        // Keyed by the text as stored, so "1" and " 1" are two entries with the same date.
        const QString t = texto(dia);
        auto it = hechas_.constFind(t);
        if (it == hechas_.cend())
            it = hechas_.insert(t, llegada(suelta_, dia, e_));
        // The reference points into the hash, and a later call may insert and move it, so use or
        // copy it before the next one.
        return *it;
    }

private:
    QDate suelta_;
    // Held by reference: the Entorno must outlive this object.
    const Entorno& e_;
    QHash<QString, QString> hechas_;
};

// Whole metres, the fraction dropped.
QString metros(const QVariant& v) {
    // A number goes straight to floor(): 123456.78 gives "123456".
    if (vb::holdsNumber(v))
        return QString::number(static_cast<qint64>(std::floor(v.toDouble())));
    if (nulo(v) || recortado(v).isEmpty())
        return QString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    // A text that is no number comes back trimmed instead of empty, so the stored value stays
    // visible.
    return ok ? QString::number(static_cast<qint64>(std::floor(d))) : recortado(v);
}

// The number a text begins with (blanks aside), in its plain text: "000123"
// is 123, a text beginning with no digit 0.
QString numeroInicial(const QString& t) {
    const double d = vb::Val(t);
    // A whole number below 1e15 goes through qint64, which writes all its digits and no exponent;
    // the rest get up to 15 significant digits, so "12.5" gives "12.5".
    if (d == std::floor(d) && std::abs(d) < 1e15)
        return QString::number(static_cast<qint64>(d));
    return QString::number(d, 'g', 15);
}

// ---- Members and clubs, each read once

struct Socio {
    QVariant licnac, licreg;
    QString snombre, standen, snotanden, liccon2, sclub;
    // A tanden pair: standen exactly "Si" and a pair's name.
    bool tanden() const { return standen == u"Si"_s && !snotanden.trimmed().isEmpty(); }
    const QString& nombre() const { return nombre_; }
    // The number the national licence begins with; empty without one.
    const QString& numeroNacional() const { return numero_; }

    // Filled by leerSocios() after the rest, from values already read; a Socio made elsewhere
    // would have both empty.
    QString nombre_, numero_; // made once, for the rows of every race
};

// Every member by licence, the first of a licence kept.
QHash<QString, Socio> leerSocios(db::Database& pal) {
    QHash<QString, Socio> r;
    db::Reader rd = pal.read(u"select "_s +
                             db::presentColumns(pal, u"socios"_s,
                                                {u"slicencia", u"licnac", u"licreg", u"snombre",
                                                 u"standen", u"snotanden", u"liccon2", u"sclub"}) +
                             u" from socios"_s);
    // A column the table lacks gets -1 and then reads as no value, so a season with fewer columns
    // still loads.
    const auto campo = [&](const QString& n) { return rd.hasField(n) ? rd.fieldIndex(n) : -1; };
    const int lic = campo(u"slicencia"_s), nac = campo(u"licnac"_s), reg = campo(u"licreg"_s),
              nom = campo(u"snombre"_s), tan = campo(u"standen"_s), not_ = campo(u"snotanden"_s),
              c2 = campo(u"liccon2"_s), club = campo(u"sclub"_s);
    const auto valor = [&](int i) { return i < 0 ? QVariant() : rd.value(i); };
    while (rd.next()) {
        const QString k = clave(texto(valor(lic)));
        if (r.contains(k))
            continue;
        Socio m{valor(nac),
                valor(reg),
                texto(valor(nom)),
                texto(valor(tan)),
                texto(valor(not_)),
                texto(valor(c2)),
                texto(valor(club)),
                {},
                {}};
        m.nombre_ = (m.tanden() ? m.snotanden : m.snombre).trimmed();
        // No value leaves numero_ empty, while an empty text would give "0", as numeroInicial()
        // reads a text without digits as 0.
        if (!nulo(m.licnac))
            m.numero_ = numeroInicial(texto(m.licnac));
        r.insert(k, m);
    }
    return r;
}

// The federation code of every club by its code.
QHash<QString, QString> leerFederaciones(db::Database& pal) {
    QHash<QString, QString> r;
    db::Reader rd = pal.read(u"select * from club"_s);
    // Without the column each club still has an entry, with an empty code; a club that is not in
    // the map gives a null pointer from buscar().
    const bool hay = rd.hasField(u"ccodfed"_s);
    while (rd.next()) {
        const QString k = clave(rd.text(u"ccodigo"_s));
        if (!r.contains(k))
            r.insert(k, hay ? texto(rd.value(u"ccodfed"_s)) : QString());
    }
    return r;
}

// The columns of a reader's rows, each found once by its name before the
// rows are read; a column the season's table lacks (-1) reads as no value.
class Fila {
public:
    explicit Fila(const db::Reader& r) : r_(r) {}
    int indice(const QString& nombre) const {
        return r_.hasField(nombre) ? r_.fieldIndex(nombre) : -1;
    }
    QVariant operator()(int i) const { return i < 0 ? QVariant() : r_.value(i); }
    // The value as text, empty for no value (texto()).
    QString texto(int i) const { return i < 0 ? QString() : r_.text(i); }
    // The value as text into the field `campo` of a line, a stored text laid
    // straight from its bytes.
    void copiar(text::LineWriter& l, qsizetype campo, int i) const {
        // Bytes are taken as they lie when the value is stored as text; a number or no value goes
        // through texto().
        QByteArrayView b;
        if (guardado(i, b))
            l.setUtf8(campo, b);
        else
            l.setText(campo, texto(i));
    }
    // The UTF-8 bytes of a value stored as text (Reader::storedText()).
    bool guardado(int i, QByteArrayView& b) const { return i >= 0 && r_.storedText(i, b); }
    // A number column's value as plano() writes it, a stored number read
    // without a QVariant.
    QString plano(int i, const Entorno& e) const {
        double x = 0.0;
        // Only a value stored as a number takes this way; a text falls to the general plano(),
        // which leaves it as stored.
        if (i >= 0 && r_.storedNumber(i, x))
            return exportar::plano(QVariant(x), e);
        return exportar::plano((*this)(i), e);
    }

private:
    const db::Reader& r_;
};

// The national and regional licences of every member by his licence, the
// first of a licence kept: what the fancier file takes from a member.
class Licencias {
public:
    struct De {
        QString licnac, licreg;
    };

    explicit Licencias(db::Database& pal) {
        db::Reader r =
            pal.read(u"select "_s +
                     db::presentColumns(pal, u"socios"_s, {u"slicencia", u"licnac", u"licreg"}) +
                     u" from socios"_s);
        const Fila c(r);
        const int lic = c.indice(u"slicencia"_s), nac = c.indice(u"licnac"_s),
                  reg = c.indice(u"licreg"_s);
        while (r.next()) {
            // Keys are UTF-8 bytes, so a stored licence can be looked up without first becoming a
            // QString.
            const QByteArray k = clave(c.texto(lic)).toUtf8();
            if (!porClave_.contains(k))
                porClave_.insert(k, De{c.texto(nac), c.texto(reg)});
        }
    }

    // The member the column `i` of a row names; none when he is no member.
    const De* operator()(const Fila& c, int i) const {
        QByteArrayView b;
        // fromRawData() copies nothing: the key borrows the row's bytes and is used within this
        // look-up only, while the reader still stands on the row. A licence that clave() would
        // change, such as "ab12", takes the slower way.
        const auto it = c.guardado(i, b) && esClave(b)
                            ? porClave_.constFind(QByteArray::fromRawData(b.data(), b.size()))
                            : porClave_.constFind(clave(c.texto(i)).toUtf8());
        // The pointer stays good as long as this object, whose hash is not changed after the
        // constructor.
        return it == porClave_.cend() ? nullptr : &*it;
    }

private:
    // Whether a stored licence is already as clave() makes it (plain ASCII,
    // no small letters, no blanks around it): looked up as it is stored.
    static bool esClave(QByteArrayView b) {
        // Space and the codes from tab to carriage return, the ASCII blanks that trimmed()
        // removes.
        const auto blanco = [](char x) { return x == ' ' || (x >= '\t' && x <= '\r'); };
        if (!b.isEmpty() && (blanco(b.front()) || blanco(b.back())))
            return false;
        return std::none_of(b.begin(), b.end(), [](char x) {
            // A byte from 0x80 up is part of a letter or blank that toUpper() or trimmed() might
            // change, so it is left to clave().
            return static_cast<unsigned char>(x) >= 0x80 || (x >= 'a' && x <= 'z');
        });
    }

    QHash<QByteArray, De> porClave_;
};

template <class Mapa>
const typename Mapa::mapped_type* buscar(const Mapa& m, const QVariant& codigo) {
    // The result points into the map and is null when the code is unknown, so the map must outlive
    // it unchanged.
    const auto it = m.constFind(clave(texto(codigo)));
    return it == m.cend() ? nullptr : &*it;
}

// The entry of the code of each row, looked up again only when the code is
// not the row before's (the rows come by member).
template <class Mapa> class Ultimo {
public:
    explicit Ultimo(const Mapa& m) : m_(m) {}
    const typename Mapa::mapped_type* operator()(const QString& codigo) {
        // `hay_` makes the first call count as a change even when its code is the empty text that
        // codigo_ starts with. The raw texts are compared: "A1" and "a1" cost a new look-up but
        // find the same entry.
        cambiado_ = !hay_ || codigo != codigo_;
        if (cambiado_) {
            codigo_ = codigo;
            // An unknown code is remembered as well: its null result is returned until the code
            // changes.
            valor_ = buscar(m_, codigo);
            hay_ = true;
        }
        return valor_;
    }
    // Whether the last code was not the one before.
    bool cambiado() const { return cambiado_; }

private:
    const Mapa& m_;
    QString codigo_;
    const typename Mapa::mapped_type* valor_ = nullptr;
    bool hay_ = false, cambiado_ = false;
};

// ---- Fixed-column lines through the record codec, every value as text

struct Columna {
    const char16_t* titulo; // the caption: the name made up with "-" to the width
    int ancho;
    text::Align alineacion = text::Align::Left;
    const char16_t* leyenda = nullptr; // a caption that is not the title
};

// The members' and the clubs' federations' names an arrival line carries,
// each looked up once while the rows, in member order, repeat it.
struct Nombres {
    explicit Nombres(db::Database& pal)
        : socios(leerSocios(pal)), federaciones(leerFederaciones(pal)) {}
    const QHash<QString, Socio> socios;
    const QHash<QString, QString> federaciones;
    // These refer to the two hashes, which are declared first because members are built in that
    // order.
    Ultimo<QHash<QString, Socio>> socio{socios};
    Ultimo<QHash<QString, QString>> federacion{federaciones};
};

// A writer of text columns; a letter the code page lacks is written as the
// nearest and noted in `recortes`.
text::RecordWriter escritor(std::initializer_list<Columna> columnas, int longitud,
                            Recortes& recortes) {
    text::RecordLayout l;
    for (const Columna& c : columnas) {
        text::Field f(QString::fromUtf16(c.titulo), c.ancho, c.alineacion);
        if (c.leyenda)
            f.withCaption(QString::fromUtf16(c.leyenda));
        l.add(f);
    }
    l.withRecordLength(longitud);
    return text::RecordWriter(l, recortes.en({text::RecordStyle::Fixed, true, {}}));
}

// A line of texts, one per field.
QString linea(const text::RecordWriter& w, std::initializer_list<QString> valores) {
    // Values go to the fields by position, so a list must follow the order of the columns given to
    // escritor().
    text::LineWriter l(w);
    qsizetype i = 0;
    for (const QString& v : valores)
        l.setText(i++, v);
    return l.line();
}

// The race's rows read by its code.
db::Reader carreras(db::Database& pal, const QString& codigo) {
    return pal.read(u"select * from concurso where cocodigo = ? order by cocodigo"_s,
                    {clave(codigo)});
}

// A field of the row a walk stands on, by name.
using Valor = std::function<QVariant(const QString&)>;

// Each race row of `codigo` handed to `fila`, the numbers it cut noted with
// the race's code and the progress moved by rows; the last row's release date.
QDate porCarrera(db::Database& pal, const QString& codigo, Recortes& recortes,
                 QStringList& mensajes, const Progreso& p,
                 const std::function<void(const Valor&)>& fila) {
    // Stays invalid when no race row is found, and arrival dates then come out empty.
    QDate suelta;
    db::Reader r = carreras(pal, codigo);
    int n = 0;
    while (r.next()) {
        // Reads from the row the reader stands on, so `fila` must not keep it after returning.
        const Valor c = [&](const QString& nombre) { return r.value(nombre); };
        suelta = fechaDe(c(u"cofecha"_s));
        fila(c);
        // Comes after `fila`, so what that call cut is noted under this race's code.
        recortes.anotar(mensajes,
                        [&]() -> QString { return u"concurso "_s + recortado(c(u"cocodigo"_s)); });
        ++n;
        // The total is not counted beforehand, so each row reports itself as the last.
        paso(p, n, n);
    }
    return suelta;
}

qint64 cuantas(db::Database& pal, const QString& tabla, const QString& columna,
               const QString& codigo, const QString& mas = {}, const db::Params& extra = {}) {
    // `tabla`, `columna` and `mas` become SQL text; values belong in `extra`, bound after the code
    // in the order `mas` names them.
    db::Params p{clave(codigo)};
    p.append(extra);
    db::Reader r =
        pal.read(u"select count(*) from "_s + tabla + u" where "_s + columna + u" = ?"_s + mas, p);
    return r.next() ? static_cast<qint64>(r.number(0)) : 0;
}

// The opening of every file of this window: its name and path (given to
// `salida`), and sinConcurso when no race has the code of the box (an empty
// one none).
Exportacion empezar(db::Database& pal, const Entorno& e, const QString& destino,
                    const QString& nombre, const QString& codigo, Salida* salida) {
    Exportacion x;
    x.nombre = nombre;
    x.ruta = rutaDestino(destino, e.rutaPrograma, nombre);
    // The path is given before the race is looked for, so `salida` has it even when the export
    // ends with sinConcurso.
    if (salida)
        salida->nombrar(x.ruta);
    // An empty code is settled without a query.
    x.sinConcurso =
        clave(codigo).isEmpty() || cuantas(pal, u"concurso"_s, u"cocodigo"_s, codigo) == 0;
    return x;
}

} // namespace

std::optional<CarreraNacional> carreraNacional(db::Database& pal, const QString& codigo) {
    db::Reader r = carreras(pal, codigo);
    if (!r.next())
        return std::nullopt;
    CarreraNacional c;
    c.nombre = texto(r.value(u"conombre"_s));
    c.conasofe = texto(r.value(u"conasofe"_s));
    // A sector that is no whole number leaves the struct's own default.
    if (const std::optional<int> n = entero(r.value(u"nsector"_s)))
        c.nsector = *n;
    return c;
}

// ---- Preview

VistaNacional cargarConcursoNacional(db::Database& pal, const Entorno& e, const QString& codigo,
                                     const Progreso& p) {
    VistaNacional vista;
    QDate suelta;
    {
        db::Reader r = carreras(pal, codigo);
        int n = 0;
        while (r.next()) {
            const auto c = [&](const QString& nombre) { return r.value(nombre); };
            const QString cod = ranura(texto(c(u"cocodigo"_s)), 6);
            suelta = fechaDe(c(u"cofecha"_s));
            const auto corto = [](const QString& t, int ancho) { return ranura(t, ancho); };
            // llenarLibroNacional() takes these by index: 1 the name, 4 the release date, 5 and 6
            // the coordinates, 9 to 11 coamanecer, coatardecer and cosuelta, 12 the three flags,
            // 13 and 14 the counts. Index 12 joins first letters, so "Si", "No" and "G" give
            // "S,N,G".
            QStringList col{
                cod,
                corto(texto(c(u"conombre"_s)), 30),
                corto(recortado(c(u"coprovincia"_s)), 25),
                corto(fecha(c(u"coenceste"_s), e, true), 10),
                corto(fecha(c(u"cofecha"_s), e), 10),
                corto(dosDecimales(c(u"coordenada"_s), e), 10),
                corto(dosDecimales(c(u"coabcisa"_s), e), 10),
                corto(texto(c(u"cohuso"_s)), 2),
                corto(plano(c(u"codias"_s), e), 2),
                corto(texto(c(u"coamanecer"_s)), 5),
                corto(texto(c(u"coatardecer"_s)), 5),
                corto(texto(c(u"cosuelta"_s)), 5),
                (texto(c(u"conasofe"_s)).left(1) + u',' + texto(c(u"coadujov"_s)).left(1) + u',' +
                 texto(c(u"mcampto"_s)).left(1)),
                // The counts are shown whole: the list and the workbook's
                // heading have room for any.
                plano(c(u"consocios"_s), e),
                plano(c(u"copalomas"_s), e),
            };
            vista.concurso.push_back({cod, col});
            ++n;
            paso(p, n, n);
        }
    }
    estado(p, u"Datos Concursos"_s);
    // Counted first: it is the progress total and the space reserved, and with none the members
    // and clubs are not read at all.
    const int total = static_cast<int>(cuantas(pal, u"coldeta"_s, u"codigo"_s, codigo));
    if (total > 0) {
        const QHash<QString, Socio> socios = leerSocios(pal);
        const QHash<QString, QString> federaciones = leerFederaciones(pal);
        // Only the columns this season's table has are selected; the others get index -1 below and
        // show as empty.
        const QString campos = db::presentColumns(
            pal, u"coldeta"_s,
            {u"socio", u"carrera", u"Ord", u"club", u"pais", u"anilla", u"rosor", u"comprobacion",
             u"dia", u"ordenadas", u"abcisas", u"distancia", u"desviacion1", u"mcampto"});
        db::Reader r =
            pal.read(u"select "_s + campos +
                         u" from coldeta where codigo = ? order by socio, carrera, Ord"_s,
                     {clave(codigo)});
        Fila c(r);
        const int cSocio = c.indice(u"socio"_s), cClub = c.indice(u"club"_s),
                  cOrd = c.indice(u"Ord"_s), cPais = c.indice(u"pais"_s),
                  cAnilla = c.indice(u"anilla"_s), cRosor = c.indice(u"rosor"_s),
                  cComprobacion = c.indice(u"comprobacion"_s), cDia = c.indice(u"dia"_s),
                  cOrdenadas = c.indice(u"ordenadas"_s), cAbcisas = c.indice(u"abcisas"_s),
                  cDistancia = c.indice(u"distancia"_s), cDesviacion = c.indice(u"desviacion1"_s),
                  cClase = c.indice(u"mcampto"_s);
        Ultimo federacion(federaciones);
        Llegadas llegadas(suelta, e);
        int n = 0, grupo = 0, mayor = 0;
        QString anterior;
        QVariant clase;
        vista.palomas.reserve(static_cast<size_t>(total));
        while (r.next()) {
            const QString socio = recortado(c(cSocio));
            const Socio* m = buscar(socios, socio);
            const QString* fed = federacion(c.texto(cClub));
            const QString licnac = m ? recortado(m->licnac) : QString();
            QString d;
            // Ord "3" becomes "3AN" and "6" becomes "6AO"; an empty Ord, one that is no number or
            // a missing column leaves the last column empty.
            if (cOrd >= 0) {
                const QString ord = recortado(c(cOrd));
                if (!ord.isEmpty()) {
                    bool ok = false;
                    const double o = ord.toDouble(&ok);
                    if (ok)
                        d = ord + (o < 6 ? u"AN"_s : u"AO"_s);
                }
            }
            // These positions feed the workbook too: 1 the partner's licence, 2 the name, 3 the
            // federation code, 5 the ring, 7 comprobacion, 8 the arrival date, 11 the distance, 13
            // the Ord text. A socio with no member row keeps his pigeon in the list, with the
            // first three columns empty.
            QStringList col{
                licnac.left(10),
                m && m->tanden() ? m->liccon2.trimmed().left(10) : QString(),
                m ? ranura(m->nombre(), 40) : QString(),
                fed ? fed->trimmed().left(4) : QString(),
                recortado(c(cPais)).left(3),
                recortado(c(cAnilla)).left(10),
                recortado(c(cRosor)).left(10),
                recortado(c(cComprobacion)).left(8),
                llegadas(c(cDia)),
                dosDecimales(c(cOrdenadas), e).left(10),
                dosDecimales(c(cAbcisas), e).left(10),
                metros(c(cDistancia)).left(7),
                plano(c(cDesviacion), e).trimmed().left(4),
                d.left(6),
            };
            // The tag is the national licence uncut, while the column shows ten characters of it;
            // the workbook groups its rows by the tag.
            vista.palomas.push_back({licnac, col});
            paso(p, ++n, total);
            // Starts the count again for a new socio. The order by socio makes each run his total:
            // rows A, A, B give 1, 2, 1 and `mayor` 2.
            if (n == 1 || socio != anterior)
                grupo = 0;
            anterior = socio;
            mayor = std::max(mayor, ++grupo);
            // The last row read decides, so one class is taken for the whole race.
            if (cClase >= 0)
                clase = c(cClase);
        }
        // Five pigeons a member are accepted for class "G" and ten otherwise: the sixth, or the
        // eleventh, sets the notice. The list stays complete either way.
        if (texto(clase) == u"G"_s) {
            if (mayor > 5)
                vista.aviso = u"Socio con mas de 5 Palomas"_s;
        } else if (mayor > 10) {
            vista.aviso = u"Socio con mas de 10 Palomas"_s;
        }
    }
    estado(p, QString());
    return vista;
}

// ---- The national race file

Exportacion exportarConcursoNacional(db::Database& pal, const Entorno& e, const ValoresNacional& v,
                                     const Progreso& p, Salida* salida) {
    // For code "ab1" and federation "12" the parts are "AConc", "AB1" with three blanks, "F", "12"
    // and ".Txt", before nombreSeguro() goes over the two typed ones.
    const QString nombre = u"AConc"_s + fs::nombreSeguro(ranura(clave(v.codigo), 6)) + u"F"_s +
                           fs::nombreSeguro(v.codfed.trimmed()) + u".Txt"_s;
    Exportacion x = empezar(pal, e, v.destino, nombre, v.codigo, salida);
    if (x.sinConcurso)
        return x;
    Lineas lineas(salida, x.lineas);
    Recortes recortes;
    const text::RecordWriter wc = escritor({{u"*C", 2},
                                            {u"Codigo", 6},
                                            {u"Nombre", 30},
                                            {u"Provincia", 25},
                                            {u"Fenceste", 10},
                                            {u"FechSuelta", 10},
                                            {u"Ordenada", 10},
                                            {u"Abcisa", 10},
                                            {u"Hu", 2},
                                            {u"DC", 2},
                                            {u"Amane", 5},
                                            {u"Atard", 5},
                                            {u"HSuta", 5},
                                            {u"C", 1},
                                            {u"M", 1},
                                            {u"MC", 1, text::Align::Left, u"C"},
                                            {u"TSoc", 4},
                                            {u"TPal", 4}},
                                           155, recortes);
    lineas << wc.captionLine();
    // Must come before the arrivals: the release date it returns is the base of their dates.
    const QDate suelta = porCarrera(pal, v.codigo, recortes, x.mensajes, p, [&](const Valor& c) {
        const QString dias = plano(c(u"codias"_s), e), socios = plano(c(u"consocios"_s), e),
                      palomas = plano(c(u"copalomas"_s), e);
        lineas << linea(wc, {u" C"_s, texto(c(u"cocodigo"_s)), texto(c(u"conombre"_s)),
                             recortado(c(u"coprovincia"_s)), fecha(c(u"coenceste"_s), e, true),
                             fecha(c(u"cofecha"_s), e), dosDecimales(c(u"coordenada"_s), e),
                             dosDecimales(c(u"coabcisa"_s), e), texto(c(u"cohuso"_s)), dias,
                             texto(c(u"coamanecer"_s)), texto(c(u"coatardecer"_s)),
                             texto(c(u"cosuelta"_s)), texto(c(u"conasofe"_s)),
                             texto(c(u"coadujov"_s)), texto(c(u"mcampto"_s)), socios, palomas});
        // The numbers are field positions in `wc`: 9 is "DC", 16 "TSoc" and 17 "TPal". A column
        // added before them shifts all three.
        recortes.numero(wc, 9, dias);
        recortes.numero(wc, 16, socios);
        recortes.numero(wc, 17, palomas);
    });
    estado(p, u"Datos Concursos"_s);
    const text::RecordWriter wd = escritor({{u"*D", 2},
                                            {u"Codigo", 6},
                                            {u"Licencia1", 10},
                                            {u"Licencia2", 10},
                                            {u"NombreSocio", 40},
                                            {u"CFed", 4},
                                            {u"Pai", 3},
                                            {u"Anilla", 12},
                                            {u"Rosor", 10},
                                            {u"Comproba", 8},
                                            {u"DiaLLegada", 10},
                                            {u"Distanc", 7}},
                                           237, recortes);
    lineas << wd.captionLine();
    const int total = static_cast<int>(cuantas(pal, u"coldeta"_s, u"codigo"_s, v.codigo));
    // With no arrivals the lines still hold both captions and the closing line, kNoHayFichero is
    // added to the messages, and `escritos` stays as empezar() left it.
    if (total == 0) {
        x.mensajes << QString::fromUtf16(kNoHayFichero);
    } else {
        Nombres nombres(pal);
        const QString campos =
            db::presentColumns(pal, u"coldeta"_s,
                               {u"codigo", u"socio", u"club", u"pais", u"anilla", u"rosor",
                                u"comprobacion", u"dia", u"distancia"});
        // The order by socio lets Nombres answer a member's later rows without a new look-up, so
        // his fields below are laid once.
        db::Reader r =
            pal.read(u"select "_s + campos + u" from coldeta where codigo = ? order by socio"_s,
                     {clave(v.codigo)});
        Fila c(r);
        const int cCodigo = c.indice(u"codigo"_s), cSocio = c.indice(u"socio"_s),
                  cClub = c.indice(u"club"_s), cPais = c.indice(u"pais"_s),
                  cAnilla = c.indice(u"anilla"_s), cRosor = c.indice(u"rosor"_s),
                  cComprobacion = c.indice(u"comprobacion"_s), cDia = c.indice(u"dia"_s),
                  cDistancia = c.indice(u"distancia"_s);
        Llegadas llegadas(suelta, e);
        text::LineWriter l(wd);
        // Laid once: `l` keeps its fields from one line to the next, so a field that changes must
        // be set again, with an empty text too.
        l.setText(0, u" D");
        int n = 0;
        while (r.next()) {
            // The member's and the club's fields stay from the row before
            // while they are the same.
            const Socio* m = nombres.socio(c.texto(cSocio));
            // cambiado() speaks of the look-up just made, so it must be asked after that call and
            // before the next one.
            if (n == 0 || nombres.socio.cambiado()) {
                const bool tanden = m && m->tanden();
                l.setText(2, m ? m->numeroNacional() : QString());
                // The second licence belongs to a pair; for any other member the field is emptied,
                // as the one before may have had a partner.
                l.setText(3, tanden ? m->liccon2.trimmed() : QString());
                l.setText(4, m ? m->nombre() : QString());
            }
            const QString* fed = nombres.federacion(c.texto(cClub));
            if (n == 0 || nombres.federacion.cambiado())
                l.setText(5, fed ? *fed : QString());
            c.copiar(l, 1, cCodigo);
            c.copiar(l, 6, cPais);
            c.copiar(l, 7, cAnilla);
            c.copiar(l, 8, cRosor);
            l.setText(9, c.texto(cComprobacion).left(8));
            l.setText(10, llegadas(c(cDia)));
            const QString distancia = metros(c(cDistancia));
            l.setText(11, distancia);
            lineas << l.line();
            // Checked after the line is made, with the same text that was laid in field 11,
            // "Distanc".
            recortes.numero(wd, 11, distancia);
            // The row is named by race, member and ring, taken while the reader still stands on
            // it.
            recortes.anotar(x.mensajes, [&]() -> QString {
                return filaPaloma(c.texto(cCodigo), c.texto(cSocio), c.texto(cAnilla));
            });
            paso(p, ++n, total);
        }
        // Reached only with arrivals: the file's name closes the messages and the file counts as
        // written.
        x.mensajes << nombre;
        x.escritos = 1;
    }
    // The closing line is "*" and today's date, filled with blanks to the record length of the
    // arrival lines, 237.
    lineas << ranura(u"*"_s + fecha(e.hoy, e), 237);
    estado(p, QString());
    return x;
}

// ---- The national race summary file

QString coma(const QString& numero, bool excel) {
    // With `excel` "1234.56" becomes "1234,56"; without it "1234,56" becomes "1234.56".
    const QChar de = excel ? u'.' : u',', a = excel ? u',' : u'.';
    // A number that already has the wanted mark, or has neither, is returned as it is, so
    // indexOf() below is sure to find a position.
    if (numero.contains(a) || !numero.contains(de))
        return numero;
    QString r = numero;
    r[r.indexOf(de)] = a;
    return r;
}

Exportacion exportarResumenNacional(db::Database& pal, const Entorno& e, const ValoresNacional& v,
                                    const Progreso& p, Salida* salida) {
    // Filled to six characters because it serves in the file's name and in the last field of the
    // race line.
    const QString codigo6 = ranura(clave(v.codigo), 6);
    const QString fed = v.codfed.trimmed();
    const QString nombre = u"Nac"_s + fs::nombreSeguro(fed) + fs::nombreSeguro(codigo6) + u".Txt"_s;
    Exportacion x = empezar(pal, e, v.destino, nombre, v.codigo, salida);
    if (x.sinConcurso)
        return x;
    Lineas lineas(salida, x.lineas);
    Recortes recortes;
    const text::RecordWriter w1 = escritor({{u"*", 1},
                                            {u"FechaSuelt", 10},
                                            {u"NombreSuelta", 20},
                                            {u"H-Suelta", 8},
                                            {u"Federacion", 20},
                                            {u"TPal-", 5},
                                            {u"DS", 2},
                                            {u"Amanecer", 8},
                                            {u"Atardede", 8},
                                            {u"CodigoCoc", 9}},
                                           155, recortes);
    const text::RecordWriter w2 = escritor({{u"*", 1},
                                            {u"NombreSuelta", 20},
                                            {u"Ordenada", 11},
                                            {u"Abscisa", 11},
                                            {u"Latitud", 11},
                                            {u"Lonjitud", 11}},
                                           155, recortes);
    const text::RecordWriter w3 = escritor({{u"*", 1},
                                            {u"FechaSelt", 10},
                                            {u"lsuelta", 20},
                                            {u"Anilla", 12},
                                            {u"licnac", 8},
                                            {u"Clu", 3},
                                            {u"Socio", 30},
                                            {u"Adelan", 6},
                                            {u"DiaLLegada", 10},
                                            {u"Comproba", 8},
                                            {u"DI", 2, text::Align::Right},
                                            {u"Distanc", 7, text::Align::Right},
                                            {u"Car", 235 - 117, text::Align::Left, u"Car"}},
                                           235, recortes);
    lineas << w1.captionLine();
    // Kept from the race line for the coordinates line and the arrival lines; with several race
    // rows the last one stands.
    QString fechaSuelta, nombreSuelta, ordenada, abcisa;
    const QDate suelta = porCarrera(pal, v.codigo, recortes, x.mensajes, p, [&](const Valor& c) {
        fechaSuelta = fecha(c(u"cofecha"_s), e);
        nombreSuelta = texto(c(u"conombre"_s));
        // The coordinates always with a decimal point.
        ordenada = coma(dosDecimales(c(u"coordenada"_s), e), false);
        abcisa = coma(dosDecimales(c(u"coabcisa"_s), e), false);
        const QString palomas = plano(c(u"copalomas"_s), e);
        // A cosuelta of "07:30" gives "07:30:00" and an mcampto of "G" gives "EG". The last field
        // keeps nine characters of federation, code and ".Txt": "12" with "AB1" gives "12AB1",
        // three blanks and a point.
        lineas << linea(w1, {u"1"_s, fechaSuelta, nombreSuelta,
                             ranura(texto(c(u"cosuelta"_s)), 5) + u":00"_s, v.federacion, palomas,
                             u"E"_s + texto(c(u"mcampto"_s)), texto(c(u"coamanecer"_s)) + u":00"_s,
                             texto(c(u"coatardecer"_s)) + u":00"_s,
                             QString(fed + codigo6 + u".Txt"_s).left(9)});
        recortes.numero(w1, 5, palomas);
    });
    lineas << w2.captionLine();
    // The coordinates line repeats the race's name; the latitude and longitude fields are left
    // empty.
    lineas << linea(w2, {u"2"_s, nombreSuelta, ordenada, abcisa, QString(), QString()});
    // This line is written after porCarrera() has ended, so what was replaced or cut in it is
    // noted here, before the arrival rows name their own.
    recortes.anotar(x.mensajes, [&]() -> QString { return u"concurso "_s + v.codigo.trimmed(); });
    estado(p, u"Datos Concursos"_s);
    lineas << w3.captionLine();
    const int total = static_cast<int>(cuantas(pal, u"coldeta"_s, u"codigo"_s, v.codigo));
    if (total == 0) {
        x.mensajes << QString::fromUtf16(kNoHayFichero);
    } else {
        Nombres nombres(pal);
        const QString campos = db::presentColumns(
            pal, u"coldeta"_s,
            {u"socio", u"club", u"anilla", u"comprobacion", u"dia", u"distancia", u"carrera"});
        db::Reader r = pal.read(u"select "_s + campos +
                                    u" from coldeta where codigo = ? order by socio, carrera"_s,
                                {clave(v.codigo)});
        Fila c(r);
        const int cSocio = c.indice(u"socio"_s), cClub = c.indice(u"club"_s),
                  cAnilla = c.indice(u"anilla"_s), cComprobacion = c.indice(u"comprobacion"_s),
                  cDia = c.indice(u"dia"_s), cDistancia = c.indice(u"distancia"_s),
                  cCarrera = c.indice(u"carrera"_s);
        Llegadas llegadas(suelta, e);
        // Each distinct carrera text is read once; "03" and "3" are two keys that give the same
        // number.
        QHash<QString, QString> numeros; // the number of each carrera text
        text::LineWriter l(w3);
        // Fields 0, 1, 2 and 7 are the same in all arrival lines and are laid once.
        l.setText(0, u"3");
        l.setText(1, fechaSuelta);
        l.setText(2, nombreSuelta);
        l.setText(7, u"+00:00");
        int n = 0;
        while (r.next()) {
            // The member's and the club's fields stay from the row before
            // while they are the same.
            const Socio* m = nombres.socio(c.texto(cSocio));
            if (n == 0 || nombres.socio.cambiado()) {
                // Cut to its column as every value is, and named when it is.
                const QString numero =
                    m && !recortado(m->licnac).isEmpty() ? m->numeroNacional() : QString();
                // An empty licence gives an empty field here, not the "0" that numeroInicial()
                // would make of it.
                l.setText(4, numero);
                recortes.numero(w3, 4, numero);
                l.setText(6, m ? m->nombre() : QString());
            }
            const QString* cf = nombres.federacion(c.texto(cClub));
            if (n == 0 || nombres.federacion.cambiado()) {
                QString clu = cf ? cf->trimmed() : QString();
                // Two characters are brought to the three of the column: "12" gives "012". Other
                // lengths stay as they are.
                if (clu.size() == 2)
                    clu.prepend(u'0');
                l.setText(5, clu);
            }
            const QString carrera = recortado(c(cCarrera));
            auto numero = numeros.constFind(carrera);
            // The iterator from insert() serves like the one from constFind(), and nothing is
            // added to the hash before its use below.
            if (numero == numeros.cend())
                numero = numeros.insert(carrera, numeroInicial(carrera));
            // "23-123456" gives "2023-123456"; the cut to twelve is the width of the "Anilla"
            // column.
            l.setText(3, QString(u"20"_s + c.texto(cAnilla)).left(12));
            l.setText(8, llegadas(c(cDia)));
            l.setText(9, recortado(c(cComprobacion)));
            l.setText(10, recortado(c(cDia)));
            const QString distancia = metros(c(cDistancia));
            l.setText(11, distancia);
            l.setText(12, *numero);
            lineas << l.line();
            recortes.numero(w3, 11, distancia);
            recortes.anotar(x.mensajes, [&]() -> QString {
                return filaPaloma(v.codigo, c.texto(cSocio), c.texto(cAnilla));
            });
            paso(p, ++n, total);
        }
        x.mensajes << nombre;
        x.escritos = 1;
    }
    // 235 is the record length of the arrival lines.
    lineas << ranura(u"*"_s + fecha(e.hoy, e), 235);
    estado(p, QString());
    return x;
}

// ---- The national classification workbook

bool llenarLibroNacional(sheet::SheetWriter& hoja, const DatosLibroNacional& d,
                         const VistaNacional& vista) {
    // Without a race row the sheet is left untouched and the caller learns it from the result.
    if (vista.concurso.empty())
        return false;
    const QStringList& c = vista.concurso.front().columnas;
    // Trimmed because most of the preview's race columns are filled with blanks to their list
    // widths.
    const auto poner = [&](int fila, int columna, const QString& v) {
        hoja.setText({fila, columna}, v.trimmed());
    };
    hoja.setText({1, 1}, u"Concurso de la : "_s + d.federacion.trimmed() + u" Codigo N\u00ba "_s +
                             d.codigo);
    hoja.setText({2, 1}, u"A\u00f1o : "_s + d.confano.trimmed());
    poner(2, 4, d.codfed);
    poner(4, 4, c.value(12));
    poner(6, 4, c.value(1));
    // The release date with a two-digit year.
    const QString suelta = c.value(4).trimmed();
    // "12/05/2024" gives "12/05/24"; a text of another length, such as an empty one, goes in as it
    // is.
    poner(4, 8, suelta.size() == 10 ? suelta.left(6) + suelta.right(2) : suelta);
    poner(10, 12, c.value(11));
    poner(6, 13, c.value(9));
    poner(8, 13, c.value(10));
    // 13 and 14 are consocios and copalomas, 6 and 5 the coordinates, in the preview's order of
    // columns.
    poner(12, 6, c.value(13));
    poner(10, 6, c.value(14));
    poner(8, 6, c.value(6));
    poner(6, 6, c.value(5));
    int fila = 15;
    for (size_t i = 0; i < vista.palomas.size(); ++i) {
        const FilaVista& f = vista.palomas[i];
        const QStringList& p = f.columnas;
        // The tag and not column 0, which is cut to ten characters.
        poner(fila, 1, f.tag);
        poner(fila, 2, p.value(2));
        poner(fila, 4, p.value(3));
        poner(fila, 5, p.value(11));
        poner(fila, 6, p.value(5));
        poner(fila, 7, p.value(8));
        poner(fila, 8, p.value(7));
        poner(fila, 10, p.value(13));
        poner(fila, 13, p.value(1));
        ++fila;
        // One row is left free between members: tags 10, 10, 12 fill rows 15, 16 and 18, and the
        // "*" falls on 19. Neighbours whose tag is empty count as one member.
        if (i + 1 < vista.palomas.size() && vista.palomas[i + 1].tag != f.tag)
            ++fila;
    }
    // With no pigeons this is row 15.
    hoja.setText({fila, 1}, u"*"_s);
    hoja.setDate({fila, 2}, d.hoy);
    return true;
}

// ---- The fancier race file

Exportacion exportarConcursoSocio(db::Database& pal, const Entorno& e, const ValoresSocio& v,
                                  const Progreso& p, Salida* salida) {
    const bool todos = v.socio == u"T"_s;
    const QString nombre = u"Conc"_s + fs::nombreSeguro(ranura(v.codigo, 6)) +
                           (todos ? u"Todos.Pal"_s : fs::nombreSeguro(v.socio) + u".Pal"_s);
    Exportacion x = empezar(pal, e, v.destino, nombre, v.codigo, salida);
    // The national files add no message in this case; here kNoHayFichero goes with the flag.
    if (x.sinConcurso) {
        x.mensajes << QString::fromUtf16(kNoHayFichero);
        return x;
    }
    const QString codigo = clave(v.codigo);
    // The race's total of pigeons over every club's conditions.
    QString total;
    {
        db::Reader r = pal.read(
            u"select count(*), sum(coalesce(pcpaloma, 0)) from palclub where pcccodigo = ?"_s,
            {codigo});
        // The count tells no conditions at all, which leaves the total empty, from conditions that
        // add up to 0, which write "0".
        if (r.next() && r.number(0) > 0)
            total = QString::number(static_cast<qint64>(r.number(1)));
    }
    db::Reader rc = carreras(pal, codigo);
    // The result is not tested because empezar() has found a race row by this same code.
    rc.next();
    Lineas lineas(salida, x.lineas);
    Recortes recortes;
    const text::RecordWriter wc = escritor({{u"Codigo", 6},
                                            {u"Nombre", 30},
                                            {u"Fecha", 10},
                                            {u"D-", 2},
                                            {u"Ordenada", 10},
                                            {u"Abcisa", 10},
                                            {u"Suelt", 5},
                                            {u"Hu", 2},
                                            {u"Amane", 5},
                                            {u"Atard", 5},
                                            {u"C", 1},
                                            {u"Ps--", 4},
                                            {u"tice-", 5},
                                            {u"Trema", 5},
                                            {u"Pt--", 4},
                                            {u"Provincia", 25, text::Align::Left, u"Provincia"}},
                                           150, recortes);
    lineas << wc.captionLine();
    // The club conditions: the club's row, or without a club the race's first.
    QString ps, tice, trema;
    {
        // `v.club` decides whether a club is wanted and `v.clus` is the text compared with pcclub;
        // when no row answers, the three values stay empty.
        const bool porClub = !v.club.trimmed().isEmpty();
        db::Reader r =
            pal.read(porClub ? u"select * from palclub where pcccodigo = ? and trim(pcclub) = ?"_s
                             : u"select * from palclub where pcccodigo = ?"_s,
                     porClub ? db::Params{codigo, v.clus.trimmed()} : db::Params{codigo});
        if (r.next()) {
            ps = plano(r.value(u"pcpaloma"_s), e);
            tice = texto(r.value(u"pctice"_s));
            trema = texto(r.value(u"pcrema"_s));
        }
    }
    {
        const auto c = [&](const QString& n) { return rc.value(n); };
        const QString dias = plano(c(u"codias"_s), e);
        lineas << linea(wc, {recortado(c(u"cocodigo"_s)), texto(c(u"conombre"_s)),
                             fecha(c(u"cofecha"_s), e), dias, dosDecimales(c(u"coordenada"_s), e),
                             dosDecimales(c(u"coabcisa"_s), e), texto(c(u"cosuelta"_s)),
                             texto(c(u"cohuso"_s)), texto(c(u"coamanecer"_s)),
                             texto(c(u"coatardecer"_s)), texto(c(u"conasofe"_s)), ps, tice, trema,
                             total, texto(c(u"coprovincia"_s))});
        // Positions in `wc`: 3 is "D-", 11 "Ps--" and 14 "Pt--".
        recortes.numero(wc, 3, dias);
        recortes.numero(wc, 11, ps);
        recortes.numero(wc, 14, total);
        recortes.anotar(x.mensajes, [&]() -> QString { return u"concurso "_s + codigo.trimmed(); });
        paso(p, 1, 1);
    }
    // The same condition and value serve the count and the row query, so the progress total fits
    // the rows. `v.socio` chooses, `v.lics` is compared.
    const QString filtro = todos ? QString() : u" and trim(socio) = ?"_s;
    const db::Params extra = todos ? db::Params{} : db::Params{v.lics.trimmed()};
    const int filas =
        static_cast<int>(cuantas(pal, u"coldeta"_s, u"codigo"_s, codigo, filtro, extra));
    // Without rows the race line alone makes the file, which still counts as written.
    if (filas > 0) {
        const Licencias licencias(pal);
        const text::RecordWriter wd = escritor({{u"Codigo", 6},
                                                {u"Socio", 10},
                                                {u"Anilla", 10},
                                                {u"Comproba", 8},
                                                {u"D-", 2},
                                                {u"De1-", 4},
                                                {u"Pen", 3},
                                                {u"Pai", 3},
                                                {u"Ord", 3},
                                                {u"C", 1},
                                                {u"OrP", 3},
                                                {u"LicNa", 10},
                                                {u"Licre", 10}},
                                               150, recortes);
        lineas << wd.captionLine();
        db::Params params{codigo};
        params.append(extra);
        const QString campos =
            db::presentColumns(pal, u"coldeta"_s,
                               {u"codigo", u"socio", u"anilla", u"comprobacion", u"dia",
                                u"desviacion1", u"palenv", u"pais", u"provi", u"veinte"});
        // The row number becomes the "OrP" field, so this order gives each pigeon its place; with
        // one member chosen it is the place among his own pigeons.
        db::Reader r = pal.read(u"select "_s + campos + u" from coldeta where codigo = ?"_s +
                                    filtro + u" order by tireal"_s,
                                params);
        Fila c(r);
        const int cCodigo = c.indice(u"codigo"_s), cSocio = c.indice(u"socio"_s),
                  cAnilla = c.indice(u"anilla"_s), cComprobacion = c.indice(u"comprobacion"_s),
                  cDia = c.indice(u"dia"_s), cDesviacion = c.indice(u"desviacion1"_s),
                  cPalenv = c.indice(u"palenv"_s), cPais = c.indice(u"pais"_s),
                  cProvi = c.indice(u"provi"_s), cVeinte = c.indice(u"veinte"_s);
        text::LineWriter l(wd);
        int n = 0;
        // Every row holds the race's code, but for letter case and blanks:
        // laid again only when its stored text is not the row before's.
        QByteArray codigoAntes;
        bool codigoGuardado = false;
        while (r.next()) {
            const Licencias::De* m = licencias(c, cSocio);
            ++n;
            QByteArrayView b;
            const bool guardado = c.guardado(cCodigo, b);
            // A code not stored as text gives no bytes to compare, so it is laid for that row and
            // again for the next.
            if (n == 1 || !guardado || !codigoGuardado || b != codigoAntes) {
                l.setText(0, c.texto(cCodigo).trimmed());
                // A deep copy, to outlast the reader's move to the next row.
                codigoAntes = b.toByteArray();
                codigoGuardado = guardado;
            }
            c.copiar(l, 1, cSocio);
            c.copiar(l, 2, cAnilla);
            c.copiar(l, 3, cComprobacion);
            c.copiar(l, 4, cDia);
            // Made as texts first, since each goes both into the line and to the check on cut
            // numbers.
            const QString desviacion = c.plano(cDesviacion, e), enviadas = c.plano(cPalenv, e),
                          orden = c.plano(cProvi, e), puesto = QString::number(n);
            l.setText(5, desviacion);
            l.setText(6, enviadas);
            c.copiar(l, 7, cPais);
            l.setText(8, orden);
            c.copiar(l, 9, cVeinte);
            l.setText(10, puesto);
            // Emptied for a row without a member, or the licences of the row before would stay in
            // the line.
            l.setText(11, m ? m->licnac : QString());
            l.setText(12, m ? m->licreg : QString());
            lineas << l.line();
            // The positions are those of `wd`: 5 is "De1-", 6 "Pen", 8 "Ord" and 10 "OrP".
            recortes.numero(wd, 5, desviacion);
            recortes.numero(wd, 6, enviadas);
            recortes.numero(wd, 8, orden);
            recortes.numero(wd, 10, puesto);
            recortes.anotar(x.mensajes, [&]() -> QString {
                return filaPaloma(c.texto(cCodigo), c.texto(cSocio), c.texto(cAnilla));
            });
            paso(p, n, filas);
        }
    }
    x.mensajes << nombre;
    x.escritos = 1;
    return x;
}

} // namespace exportar
