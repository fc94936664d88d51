#include "app/dbadmin/SchemaPass.h"

#include "app/dbadmin/SchemaProbes.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FileCheck.h"

#include <QDateTime>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace dbadmin {

db::Field textField(const QString& name, int size) {
    db::Field f;
    f.name = name;
    f.type = db::FieldType::Text;
    f.size = size;
    return f;
}

db::Field doubleField(const QString& name) {
    db::Field f;
    f.name = name;
    f.type = db::FieldType::Double;
    f.size = db::defaultSize(db::FieldType::Double);
    return f;
}

db::Field longField(const QString& name) {
    db::Field f;
    f.name = name;
    f.type = db::FieldType::Long;
    f.size = db::defaultSize(db::FieldType::Long);
    return f;
}

namespace {

// What the file system says of a file without opening it: any commit, and
// any other file put in its place, changes it.
QByteArray firmaArchivo(const QString& path) {
    const QFileInfo f(path);
    if (!f.isFile()) {
        return {};
    }
    return f.canonicalFilePath().toUtf8() + '/' + QByteArray::number(f.size()) + '/' +
           QByteArray::number(f.lastModified().toMSecsSinceEpoch()) + '/' +
           QByteArray::number(f.metadataChangeTime().toMSecsSinceEpoch());
}

QString claveFirma(const QString& stampKey) {
    return u"archivo|"_s + stampKey;
}

} // namespace

SchemaPass::SchemaPass(ProgramState& state, const QString& fileName)
    : state_(state), fileName_(fileName), path_(datosPath(state, fileName)) {
    state_.probe.ruta = path_;
    state_.probe.Bdatos = fileName_;
}

bool SchemaPass::isOpen() {
    open();
    return db_.isOpen();
}

db::Database& SchemaPass::database() {
    open();
    return db_;
}

void SchemaPass::open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    try {
        db_ = db::Database::open(path_);
    } catch (const db::Error&) {
        // A read-only file may well be current: its probes still run, and a
        // statement it needs is refused and reported then.
        try {
            db_ = db::Database::open(path_, db::Database::Mode::ReadOnly);
        } catch (const db::Error& e) {
            if (core::baseInservible(e)) {
                unusable(e.number() == db::Error::UnrecognizedFormat ? core::archivoAjeno(path_)
                                                                     : e);
            } else {
                refused(e.description());
            }
            return;
        }
    }
    // Another program's database (an Access file, a season of some other
    // program) gets no statement, and one message says what it is rather
    // than one per table it lacks.
    try {
        if (!db::isOwnFile(db_)) {
            unusable(core::archivoAjeno(path_));
        }
    } catch (const db::Error& e) {
        unusable(e);
    }
}

void SchemaPass::unusable(const db::Error& e) {
    refused_ = true;
    db_.close();
    core::avisarUnaVez(state_, e);
}

SchemaPass::~SchemaPass() {
    if (stampKey_.isEmpty() || refused_ || !db_.isOpen()) {
        return;
    }
    try {
        state_.probe.passStamps.insert(stampKey_, db_.schemaStamp());
        state_.probe.passStamps.insert(claveFirma(stampKey_), firmaArchivo(path_));
    } catch (const db::Error&) {
        // Not kept: the next run looks again.
    }
}

bool SchemaPass::unchangedSinceLastRun(const QString& pass) {
    const QString key = pass + u'|' + path_;
    // Not even opened when the file is as the pass left it: the activation
    // runs every pass after each window.
    if (!opened_) {
        const QByteArray firma = firmaArchivo(path_);
        if (!firma.isEmpty() && state_.probe.passStamps.value(claveFirma(key)) == firma) {
            return true;
        }
    }
    if (!isOpen()) {
        return false;
    }
    stampKey_ = key;
    try {
        const QByteArray stamp = db_.schemaStamp();
        return !stamp.isEmpty() && state_.probe.passStamps.value(stampKey_) == stamp;
    } catch (const db::Error&) {
        return false;
    }
}

void SchemaPass::refused(const QString& what) {
    refused_ = true;
    reportOnce(state_, path_ + u'|' + what,
               u"No se ha podido actualizar la base de datos "_s + fileName_ + u": "_s + what,
               ui::Icon::Exclamation, u"Aviso"_s);
}

bool SchemaPass::execute(const QString& statement) {
    if (state_.probe.statementLog) {
        state_.probe.statementLog(path_, statement);
    }
    try {
        database().execute(statement);
        return true;
    } catch (const db::Error& e) {
        refused(e.description());
        return false;
    }
}

void SchemaPass::addWhenMissing(const QString& table, const QString& column,
                                const QString& statement) {
    if (!isOpen()) {
        return;
    }
    // A table that cannot be read was reported by the probe; the engine would
    // only refuse the statement.
    if (probeColumn(state_, path_, table, column) == ColumnProbe::Missing) {
        execute(statement);
    }
}

void SchemaPass::widenWhenAtOldWidth(const QString& table, const QString& column,
                                     const QString& expectedName, int oldWidth,
                                     const QString& statement, NameTest test) {
    if (!isOpen() || probeColumn(state_, path_, table, column) != ColumnProbe::Found) {
        return;
    }
    Actu_campos(state_, path_, table, column);
    const core::ProbeFields& p = state_.probe;
    const bool nameMatches = test == NameTest::Exact
                                 ? p.cnombrec == expectedName
                                 : p.cnombrec.toUpper() == expectedName.toUpper();
    if (nameMatches && p.clonc == oldWidth) {
        execute(statement);
    }
}

void SchemaPass::addOrWiden(const QString& table, const QString& column, int oldWidth,
                            const QString& widenStatement, const QString& addStatement) {
    if (!isOpen()) {
        return;
    }
    switch (probeColumn(state_, path_, table, column)) {
    case ColumnProbe::Missing:
        execute(addStatement);
        break;
    case ColumnProbe::Found:
        Actu_campos(state_, path_, table, column);
        if (state_.probe.cnombrec == column && state_.probe.clonc == oldWidth) {
            execute(widenStatement);
        }
        break;
    case ColumnProbe::Unreadable:
        break;
    }
}

bool SchemaPass::tableGuard(const QString& table) {
    state_.probe.btabla = table;
    return isOpen() && TableExiste(state_, fileName_, table);
}

void SchemaPass::createWhenMissing(const QString& table, const QList<db::Field>& fields) {
    if (!isOpen()) {
        return;
    }
    state_.probe.existe = TableExiste(state_, fileName_, table);
    if (state_.probe.existe) {
        return;
    }
    db::TableDef def = database().createTableDef(table);
    QStringList columns;
    for (const db::Field& f : fields) {
        def.append(f);
        columns << (f.type == db::FieldType::Text ? u"%1 text(%2)"_s.arg(f.name).arg(f.size)
                                                  : f.name);
    }
    if (state_.probe.statementLog) {
        state_.probe.statementLog(path_,
                                  u"CREATE TABLE %1 (%2)"_s.arg(table, columns.join(u", "_s)));
    }
    try {
        database().appendTableDef(def);
    } catch (const db::Error& e) {
        refused(e.description());
    }
}

} // namespace dbadmin
