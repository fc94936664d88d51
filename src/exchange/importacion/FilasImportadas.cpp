/*
 * Rows are written to a database table by two routes: free functions that build their SQL on every
 * call, and FilasDeTabla, which keeps its prepared writers from one row to the next. Both run the
 * write inside porLinea, so a text the engine finds too long surfaces as a text::RecordError
 * carrying the row's line. enTransaccion encloses a whole batch of such writes and turns that
 * error into the refusal text of the result. Other database errors pass through both layers
 * unchanged.
 */
#include "exchange/importacion/FilasImportadas.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/text/RecordLayout.h"
#include "platform/text/RecordReader.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace importacion {

SocioGuardado::SocioGuardado(db::Database& pal) : pal_(pal) {
    pal_.ensureIndex(u"socios"_s, u"slicencia"_s);
}

std::optional<qint64> SocioGuardado::operator()(const QString& licencia) const {
    db::Reader r = pal_.read(u"select min(rowid) from socios where slicencia = ?"_s, {licencia});
    // An aggregate without grouping yields one row even when no member matches, holding null, so
    // the null test is what detects an absent licence.
    if (!r.next() || r.value(0).isNull())
        return std::nullopt;
    return r.value(0).toLongLong();
}

namespace {

// The statement's failure on a too long text as the refusal of the row's
// line in the record reader's words: the field, its value and the width of
// its column.
template <class F>
auto porLinea(db::Database& pal, const QString& tabla, const Fila& f, F&& escribir) {
    try {
        return escribir();
    } catch (const db::Error& e) {
        if (e.number() != db::Error::FieldTooSmall)
            throw;
        // The widths are compared here to find the culprit: the first text longer than its column
        // is named, such as 12 characters where the size is 10. A size of 0 counts as no limit,
        // and columns the definition lacks are passed over.
        const db::TableDef def = pal.tableDef(tabla);
        for (qsizetype i = 0; i < f.campos.size() && i < f.valores.size(); ++i) {
            if (!def.hasField(f.campos[i]))
                continue;
            const db::Field& c = def.field(f.campos[i]);
            const QString valor = f.valores[i].toString();
            if ((c.type == db::FieldType::Text || c.type == db::FieldType::Memo) && c.size > 0 &&
                valor.size() > c.size)
                throw text::RecordError(f.linea, f.campos[i], text::noCabe(valor, c.size));
        }
        // No value could be singled out, so the refusal keeps the line, leaves the field empty and
        // carries the engine's own description.
        throw text::RecordError(f.linea, QString(), e.description());
    }
}

QString sqlAnadir(const QString& tabla, const QStringList& campos) {
    return u"insert into %1 (%2) values (%3)"_s.arg(
        tabla, campos.join(u", "_s), QStringList(campos.size(), u"?"_s).join(u", "_s));
}

// The row's values, then its rowid.
QString sqlCambiar(const QString& tabla, const QStringList& campos) {
    QStringList asignar;
    for (const QString& c : campos)
        asignar.append(c + u" = ?"_s);
    return u"update %1 set %2 where rowid = ?"_s.arg(tabla, asignar.join(u", "_s));
}

void insertar(db::Database& pal, const QString& tabla, const Fila& f) {
    pal.execute(sqlAnadir(tabla, f.campos), f.valores);
}

} // namespace

FilasDeTabla::FilasDeTabla(db::Database& pal, QString tabla)
    : pal_(pal), tabla_(std::move(tabla)) {}

// A writer is reused only for the same operation and the same columns in the same order, since
// values are bound by position. The reference points into the vector, so it holds only until
// another call adds a form; callers bind and run at once.
db::Writer& FilasDeTabla::escritor(const Fila& f, bool cambio) {
    for (Escritor& e : escritores_) {
        if (e.cambio == cambio && e.campos == f.campos)
            return e.w;
    }
    escritores_.push_back(
        {cambio, f.campos,
         pal_.writer(cambio ? sqlCambiar(tabla_, f.campos) : sqlAnadir(tabla_, f.campos))});
    return escritores_.back().w;
}

void FilasDeTabla::anadir(const Fila& f) {
    porLinea(pal_, tabla_, f, [&] {
        db::Writer& w = escritor(f, false);
        w.bindAll(f.valores);
        w.run();
    });
}

void FilasDeTabla::cambiar(const Fila& f, qint64 rowid) {
    porLinea(pal_, tabla_, f, [&] {
        db::Writer& w = escritor(f, true);
        for (qsizetype i = 0; i < f.valores.size(); ++i)
            w.bind(int(i), f.valores[i]);
        // The rowid takes the last placeholder of sqlCambiar: with three columns, the values go to
        // 0, 1 and 2 and the rowid to 3.
        w.bind(int(f.valores.size()), rowid);
        w.run();
    });
}

void anadirFila(db::Database& pal, const QString& tabla, const Fila& f) {
    porLinea(pal, tabla, f, [&] { insertar(pal, tabla, f); });
}

qint64 escribirFila(db::Database& pal, const QString& tabla, const Fila& f,
                    std::optional<qint64> rowid) {
    return porLinea(pal, tabla, f, [&]() -> qint64 {
        if (rowid) {
            db::Params p = f.valores;
            p.append(*rowid);
            pal.execute(sqlCambiar(tabla, f.campos), p);
            return *rowid;
        }
        insertar(pal, tabla, f);
        // The new row is taken to be the one with the highest rowid, so this must directly follow
        // the insert.
        db::Reader id = pal.read(u"select max(rowid) from %1"_s.arg(tabla));
        id.next();
        return id.value(0).toLongLong();
    });
}

void enTransaccion(db::Database& pal, const QString& ruta, ResultadoSocios& r,
                   const std::function<void()>& escribir) {
    try {
        // The transaction lives inside the try block, so an exception destroys it uncommitted
        // before the handler fills in the result.
        db::Transaction t(pal);
        escribir();
        t.commit();
    } catch (const text::RecordError& e) {
        r.rechazo = e.message(QDir::toNativeSeparators(ruta));
        // `escribir` may have counted rows and gathered warnings before it failed; none of them
        // hold once the batch is undone.
        r.grabados = 0;
        r.avisos.clear();
    }
}

QString textoAvisos(const text::AvisosLineas& avisos) {
    if (avisos.isEmpty())
        return {};
    return u"No se ha guardado:\n"_s + avisos.join(u'\n');
}

} // namespace importacion
