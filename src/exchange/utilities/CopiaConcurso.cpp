/*
 * Copies a race by reading its rows from concurso, palclub and coldeta and inserting them again
 * under the new code. Tables of fields say which columns travel, and a rule for each column says
 * what becomes of a Null, an empty text or a fraction. Plan joins such a table with the origin's
 * reader into one insert statement and value lists in the same order. Three passes, one for each
 * database table, run inside a single transaction and add only what their check finds missing at
 * the destination. The lookups between kind names and letters work from a fixed list and need no
 * database.
 */
#include "exchange/utilities/CopiaConcurso.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "races/entry/PalomasSocio.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace utilities {

namespace {

// What the copy writes into a field from the origin's value.
enum class Regla {
    Guardado,    // the value as stored; Null stays Null
    Texto,       // Null becomes the empty text
    Redondeado,  // taken to the nearest whole number, halves to the even one
    Coeficiente, // 1 when Null or the empty text
    Apertura,    // one blank when Null or the empty text
    Blanco,      // always one blank
};

// One column to copy. The name must be the database's own, since it is both looked up in the
// origin and written into the insert.
struct Campo {
    const char16_t* nombre;
    Regla regla;
};

// A number is not empty even when it is 0, so a stored coefficient of 0 travels as 0 and only a
// missing one becomes 1.
bool vacio(const QVariant& v) {
    return v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

// The value that goes into the copy. Each rule decides for itself what a Null turns into; a rule
// that doesn't name Null lets it through.
QVariant valor(const QVariant& v, Regla r) {
    switch (r) {
    case Regla::Guardado:
        return v;
    case Regla::Texto:
        return v.isNull() ? QVariant(u""_s) : v;
    case Regla::Redondeado:
        return v.isNull() ? v : QVariant(static_cast<qint64>(vb::Round(v.toDouble())));
    case Regla::Coeficiente:
        return vacio(v) ? QVariant(1.0) : v;
    case Regla::Apertura:
        return vacio(v) ? QVariant(u" "_s) : v;
    case Regla::Blanco:
        return QVariant(u" "_s);
    }
    return v;
}

// The race row's fields in the order they are set; the code and the kind are
// the copy's own.
const Campo camposConcurso[] = {
    {u"conombre", Regla::Texto},
    {u"cofecha", Regla::Guardado},
    {u"codias", Regla::Guardado},
    {u"copalomas", Regla::Guardado},
    {u"copalreales", Regla::Guardado},
    {u"coclubreales", Regla::Guardado},
    {u"cocercano", Regla::Guardado},
    {u"colejano", Regla::Guardado},
    {u"cotipo", Regla::Texto},
    {u"consocios", Regla::Guardado},
    {u"cociento", Regla::Redondeado},
    {u"coamanecer", Regla::Texto},
    {u"coatardecer", Regla::Texto},
    {u"cosuelta", Regla::Texto},
    {u"cohuso", Regla::Texto},
    {u"coordenada", Regla::Guardado},
    {u"coordenadl", Regla::Guardado},
    {u"coabcisa", Regla::Guardado},
    {u"coabcisl", Regla::Guardado},
    {u"coconcens", Regla::Texto},
    {u"comodalidad", Regla::Texto},
    {u"coobservaciones", Regla::Texto},
    {u"copalclasf", Regla::Redondeado},
    {u"coadujov", Regla::Texto},
    {u"coenceste", Regla::Guardado},
    {u"mcampto", Regla::Guardado},
    {u"coef", Regla::Coeficiente},
    // The release point's province, sector and coordinates go with the race:
    // a copy of a sector-3 race is grouped as sector 3.
    {u"coprovincia", Regla::Guardado},
    {u"nsector", Regla::Guardado},
    {u"edi", Regla::Guardado},
    {u"latcg", Regla::Guardado},
    {u"latcm", Regla::Guardado},
    {u"latcs", Regla::Guardado},
    {u"latcns", Regla::Guardado},
    {u"longcg", Regla::Guardado},
    {u"loncm", Regla::Guardado},
    {u"loncs", Regla::Guardado},
    {u"loncew", Regla::Guardado},
};

// The race code is not listed, because the pass supplies it as its own first value; listing it too
// would name the column twice in the insert.
const Campo camposPalclub[] = {
    {u"pcclub", Regla::Guardado}, {u"pcnsocio", Regla::Guardado}, {u"pcpaloma", Regla::Redondeado},
    {u"pctice", Regla::Texto},    {u"pcrema", Regla::Texto},
};

// The code, the kind, and the marks macom and Norva are left out: copiarColdeta adds them itself,
// as their values depend on the copy's code and kind.
const Campo camposColdeta[] = {
    {u"socio", Regla::Texto},
    {u"club", Regla::Guardado},
    {u"nreloj", Regla::Guardado},
    {u"distancia", Regla::Guardado},
    {u"anilla", Regla::Guardado},
    {u"comprobacion", Regla::Guardado},
    {u"dia", Regla::Guardado},
    {u"desviacion1", Regla::Guardado},
    {u"desviacion2", Regla::Guardado},
    {u"velocidad", Regla::Guardado},
    {u"tireal", Regla::Guardado},
    {u"coeficiente", Regla::Guardado},
    {u"provi", Regla::Guardado},
    {u"veinte", Regla::Guardado},
    {u"desid", Regla::Guardado},
    {u"desip", Regla::Guardado},
    {u"desir", Regla::Guardado},
    {u"palenv", Regla::Guardado},
    {u"adujov", Regla::Guardado},
    {u"mcampto", Regla::Guardado},
    {u"palreg", Regla::Redondeado},
    {u"rosor", Regla::Texto},
    {u"licreg", Regla::Texto},
    {u"licnac", Regla::Texto},
    {u"apertura", Regla::Apertura},
    {u"lectura", Regla::Texto},
    // A whole number: an empty one stays empty rather than a text in it.
    {u"orsoc", Regla::Guardado},
};

// Travels only in seasons after 2013.
const Campo camposGrupos[] = {
    {u"grupon", Regla::Texto},
    {u"grupor", Regla::Texto},
    {u"grupos", Regla::Texto},
    {u"cesta", Regla::Guardado},
};

// The columns one pass writes, taken once from the origin's reader: the
// pass's own values first, then each copied field the origin has, by its place.
class Plan {
public:
    // `propias` names the columns whose values the pass gives itself. Their order must be the
    // order of the `propios` later handed to valores.
    explicit Plan(QStringList propias) : columnas_(std::move(propias)) {}

    // A field the origin lacks is left out of both lists together, so the insert never names a
    // column without a value for it. The place is looked up once here and reused for every row.
    void anadir(const db::Reader& rs, const QString& nombre, Regla regla) {
        if (rs.hasField(nombre)) {
            columnas_.append(nombre);
            copiados_.append({rs.fieldIndex(nombre), regla});
        }
    }
    void anadir(const db::Reader& rs, const Campo& c) {
        anadir(rs, QString::fromUtf16(c.nombre), c.regla);
    }
    // The insert of a row into `tabla`; the rows of one pass share it.
    QString sentencia(const QString& tabla) const {
        // One mark for each column: two own columns and three copied ones give five. The values
        // are bound, never written into the statement.
        QStringList marcas;
        for (qsizetype i = 0; i < columnas_.size(); ++i) {
            marcas.append(u"?"_s);
        }
        return u"insert into "_s + tabla + u" ("_s + columnas_.join(u", "_s) + u") values ("_s +
               marcas.join(u", "_s) + u')';
    }
    // The values of the reader's current row, after the pass's own.
    db::Params valores(const db::Reader& rs, const db::Params& propios) const {
        // Own values come first because the constructor put their columns first. The reader must
        // stand on a row, and `propios` must hold as many values as there were own columns, or the
        // values slide under the wrong names.
        db::Params v;
        v.reserve(columnas_.size());
        v.append(propios);
        for (const Copiado& c : copiados_) {
            v.append(valor(rs.value(c.indice), c.regla));
        }
        return v;
    }

private:
    struct Copiado {
        int indice;
        Regla regla;
    };
    QStringList columnas_;
    QList<Copiado> copiados_;
};

// Gives false both when the destination code is taken and when the origin is not found. A race
// already there keeps its own row whole, name and kind included; the other two passes still run
// after it.
bool copiarFilaConcurso(db::Database& pal, const QString& origen, const QString& destino,
                        const QString& letra) {
    if (pal.exists(u"select cocodigo from concurso where cocodigo = ?"_s, {destino})) {
        return false;
    }
    db::Reader rs = pal.read(u"select * from concurso where cocodigo = ?"_s, {origen});
    if (!rs.next()) {
        return false;
    }
    Plan plan({u"cocodigo"_s, u"conasofe"_s});
    for (const Campo& c : camposConcurso) {
        plan.anadir(rs, c);
    }
    // The reader already stands on the origin's row from the next() above. The two own values
    // follow the plan's order: code, then kind letter.
    pal.execute(plan.sentencia(u"concurso"_s), plan.valores(rs, {destino, letra}));
    return true;
}

// Reads all the origin's rows into memory, then inserts. Source and target are the same table, so
// the reader is closed at the end of the inner block before the first insert is made.
qint64 copiarPalclub(db::Database& pal, const QString& origen, const QString& destino) {
    QList<db::Params> filas;
    QStringList clubes;
    QString insercion;
    {
        db::Reader rs = pal.read(u"select * from palclub where pcccodigo = ?"_s, {origen});
        Plan plan({u"pcccodigo"_s});
        for (const Campo& c : camposPalclub) {
            plan.anadir(rs, c);
        }
        insercion = plan.sentencia(u"palclub"_s);
        const int club = rs.fieldIndex(u"pcclub"_s);
        while (rs.next()) {
            filas.append(plan.valores(rs, {destino}));
            clubes.append(rs.text(club));
        }
    }
    qint64 n = 0;
    // Each row is checked right before its own insert, so the check also sees rows this loop has
    // added: a club found twice in the origin is written once, from the first row read. `filas`
    // and `clubes` run in step, index by index.
    for (qsizetype i = 0; i < filas.size(); ++i) {
        if (pal.exists(u"select pcclub from palclub where pcccodigo = ? and pcclub = ?"_s,
                       {destino, clubes[i]})) {
            continue;
        }
        pal.execute(insercion, filas[i]);
        ++n;
    }
    return n;
}

// Works like copiarPalclub, with the ring as the key in place of the club. The kind letter goes
// into every row added, whatever kind the origin's row had.
qint64 copiarColdeta(db::Database& pal, const QString& origen, const QString& destino,
                     const QString& letra, int ano, const AvanceCopia& avance) {
    // For a copy of kind F, N or R the marks macom and Norva are written as one blank; for the
    // other kinds they travel as stored. It is the copy's kind that counts, not the origin's.
    const bool blancos = letra == u"F"_s || letra == u"N"_s || letra == u"R"_s;
    QList<db::Params> filas;
    QList<QVariant> anillas;
    QString insercion;
    {
        // The order settles which of two rows with one ring is kept: the one with the lower rowid.
        db::Reader rs =
            pal.read(u"select * from coldeta where codigo = ? order by rowid"_s, {origen});
        Plan plan({u"codigo"_s, u"nasofe"_s});
        for (const Campo& c : camposColdeta) {
            plan.anadir(rs, c);
        }
        // The season 2013 itself still leaves these fields out, even when the origin has them;
        // 2014 is the first to carry them.
        if (ano > 2013) {
            for (const Campo& c : camposGrupos) {
                plan.anadir(rs, c);
            }
        }
        for (const QString& marca : {u"macom"_s, u"Norva"_s}) {
            plan.anadir(rs, marca, blancos ? Regla::Blanco : Regla::Guardado);
        }
        insercion = plan.sentencia(u"coldeta"_s);
        const int anilla = rs.fieldIndex(u"anilla"_s);
        const db::Params propios{destino, letra};
        while (rs.next()) {
            filas.append(plan.valores(rs, propios));
            anillas.append(rs.value(anilla));
        }
    }
    qint64 n = 0;
    const qint64 total = filas.size();
    for (qsizetype i = 0; i < filas.size(); ++i) {
        // Reports the rows looked at, not the rows added. With 600 rows the calls are 0, 250, 500
        // and then the closing 600 of 600. An origin without rows gives the single call 0 of 0, so
        // a receiver must not divide by the total unchecked.
        if (avance && i % 250 == 0) {
            avance(i, total);
        }
        if (pal.exists(u"select anilla from coldeta where codigo = ? and anilla = ?"_s,
                       {destino, anillas[i]})) {
            continue;
        }
        pal.execute(insercion, filas[i]);
        ++n;
    }
    if (avance) {
        avance(total, total);
    }
    return n;
}

} // namespace

// The list is built on the first call and lives as long as the program, so callers may keep the
// reference.
const QList<ClaseCopia>& clasesCopia() {
    static const QList<ClaseCopia> clases{
        {u"Nacional"_s, u"N"_s}, {u"Social"_s, u"S"_s},        {u"Federativo"_s, u"F"_s},
        {u"Pichon"_s, u"P"_s},   {u"Regional"_s, u"A"_s},      {u"Exposicion"_s, u"E"_s},
        {u"Rayon"_s, u"R"_s},    {u"InterNacional"_s, u"M"_s}, {u"InterClub"_s, u"I"_s},
    };
    return clases;
}

// "Pichon" gives "P", but "Pichones", the name nombreClaseOrigen shows for the same letter, gives
// nothing.
std::optional<QString> letraCopia(const QString& nombre) {
    for (const ClaseCopia& c : clasesCopia()) {
        if (c.nombre == nombre) {
            return c.letra;
        }
    }
    return std::nullopt;
}

// No letter stands twice in the list, so the first match is the only one.
QString nombreCopia(const QString& letra) {
    for (const ClaseCopia& c : clasesCopia()) {
        if (c.letra == letra) {
            return c.nombre;
        }
    }
    return {};
}

// "P" is taken out before the list is asked, since the list would answer "Pichon". An empty answer
// from the list becomes nothing.
std::optional<QString> nombreClaseOrigen(const QString& letra) {
    if (letra == u"P"_s) {
        return u"Pichones"_s;
    }
    const QString n = nombreCopia(letra);
    return n.isEmpty() ? std::nullopt : std::optional(n);
}

bool hayConcursos(db::Database& pal) {
    return pal.exists(u"select cocodigo from concurso"_s);
}

// The two texts are read by place, so the columns of the select must stay in this order: name,
// then kind.
std::optional<ConcursoOrigen> buscarConcurso(db::Database& pal, const QString& codigo) {
    db::Reader rs =
        pal.read(u"select conombre, conasofe from concurso where cocodigo = ?"_s, {codigo});
    if (!rs.next()) {
        return std::nullopt;
    }
    return ConcursoOrigen{rs.text(0), rs.text(1)};
}

// The three results are independent. When the destination race exists, `concurso` is false while
// `clubes` and `palomas` still count the rows added to it.
ResultadoCopia copiarConcurso(db::Database& pal, const QString& origen, const QString& destino,
                              const QString& letra, int ano, const AvanceCopia& avance) {
    // The lookups of a destination row by race and ring use this index.
    entrada::prepararIndices(pal);
    ResultadoCopia r;
    // Opened once the indexes are prepared. An error raised in any pass leaves before the commit,
    // so the three tables change together or not at all.
    db::Transaction t(pal);
    r.concurso = copiarFilaConcurso(pal, origen, destino, letra);
    r.clubes = copiarPalclub(pal, origen, destino);
    r.palomas = copiarColdeta(pal, origen, destino, letra, ano, avance);
    t.commit();
    return r;
}

} // namespace utilities
