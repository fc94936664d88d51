/*
 * Derives the working season from confano, the year held in the configuration row, and serves that
 * season's database: its path, its recordsets and its indexes. The functions keep nothing of their
 * own between calls; what lasts is in the ProgramState or the database passed in.
 * reabrirRecordsets and indicesDeOrden are tied together, since the indexes serve the order by
 * clauses of the queries.
 */
#include "core/Temporada.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/db/DeferredKeys.h"
#include "platform/db/Error.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Files.h"

using namespace Qt::StringLiterals;

namespace core {

QString textoErrorBase(const db::Error& e) {
    if (e.number() != db::Error::UnrecognizedFormat) {
        return e.description();
    }
    return e.description() +
           u" Si la base de datos está dañada, sustitúyala por la de la última copia hecha con "
           u"\"Copia de Seguridad\"."_s;
}

int valorAno(const QVariant& confano) {
    const QString text = confano.isValid() ? confano.toString() : QString();
    int value = 0;
    for (const QChar c : text) {
        // isDigit also accepts the digits of other scripts; the second test drops those above '9',
        // so the subtraction below yields 0 to 9.
        if (!c.isDigit() || c.unicode() > u'9') {
            break;
        }
        // Tested before multiplying: from at most 100000000 the next step reaches at most
        // 1000000009, which fits an int.
        if (value > 100000000) {
            break; // far past any season; keeps the number from overflowing
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

QString anoTrabajoDe(const QVariant& confano, const QDate& today) {
    const QString text = confano.isValid() ? confano.toString() : QString();
    if (text.isEmpty()) {
        return today.toString(u"yy"_s);
    }
    return text.mid(2, 2);
}

bool temporadaAbierta(const ProgramState& state) {
    return state.AnoTrabajo == state.AnoActual;
}

void reabrirRecordsets(ProgramState& state) {
    db::Database& pal = state.dbPal;
    // As after every window: the big tables' keys are read when first walked.
    const db::DeferredKeys diferidas;
    // Both guards are locals declared ahead of the openings, so they last through all six and end
    // with the function.
    const db::SharedRead lectura(pal);
    state.rsClub = pal.openRecordset(u"select * from club order by ccodigo"_s);
    state.rsSocios = pal.openRecordset(u"select * from socios order by slicencia"_s);
    state.rsConcurso = pal.openRecordset(u"select * from concurso order by cocodigo"_s);
    state.rsPalclub = pal.openRecordset(u"select * from Palclub order by pcccodigo,pcclub"_s);
    state.rsPaloma = pal.openRecordset(u"select * from Paloma order by panilla"_s);
    state.rsColdeta = pal.openRecordset(u"select * from coldeta order by codigo"_s);
}

QVariant confanoActual(const ProgramState& state) {
    return db::fieldOrEmpty(state.rsConfig, u"confano"_s);
}

QString rutaTemporada(const ProgramState& state, const QString& yy) {
    return state.RutaPrograma + u"/Datos/Pal"_s + yy + u".mdb"_s;
}

bool existeTemporada(ProgramState& state, const QString& yy) {
    return state.files().fileExists(rutaTemporada(state, yy));
}

QString textoVersion(int major, int minor, int revision) {
    return u"%1.%2.%3"_s.arg(major).arg(minor).arg(revision);
}

QString versionPrograma() {
    return textoVersion(TIRSEL_VERSION_MAJOR, TIRSEL_VERSION_MINOR, TIRSEL_VERSION_PATCH);
}

// The index has the name the layer gives its lookup indexes, so either one
// serves both. Best effort: a database that cannot take it still opens, only
// slower.
void indicesDeOrden(db::Database& db) {
    // Each pair repeats the table and the order by column of a query in reabrirRecordsets; a new
    // order there needs the same change here.
    const std::pair<const char16_t*, const char16_t*> orden[] = {
        {u"socios", u"slicencia"},
        {u"paloma", u"panilla"},
        {u"coldeta", u"codigo"},
    };
    for (const auto& [table, column] : orden) {
        const QString t = QString::fromUtf16(table);
        const QString c = QString::fromUtf16(column);
        // The try sits inside the loop so that a failure on one table still lets the next ones get
        // their index.
        try {
            if (db.hasTable(t) && db.tableDef(t).hasField(c)) {
                db.ensureIndex(t, c);
            }
        } catch (const db::Error&) {
            // The season opens without it, only slower.
        }
    }
}

} // namespace core
