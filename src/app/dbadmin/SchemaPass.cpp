#include "app/dbadmin/SchemaPass.h"

#include "app/dbadmin/SchemaProbes.h"
#include "core/BasesDeTrabajo.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/FileCheck.h"
#include "platform/fs/WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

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

// What the file says of itself without opening it as a database: any other
// file put in its place changes its times, and every commit its change
// counter (the file's times alone can miss two commits a few milliseconds
// apart that leave its size as it was).
QByteArray firmaArchivo(const QString& path) {
    // The change counter and the schema cookie of the database header.
    const QByteArray header = db::fileHeader(path, 100);
    if (header.size() < 100) {
        return {};
    }
    const QByteArray contador = header.mid(24, 4).toHex() + header.mid(40, 4).toHex();
#ifdef Q_OS_UNIX
    // One status call: every pass asks at every activation. The device and
    // inode tell another file put at this path, through a link turned
    // elsewhere too.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    auto ns = [](const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return QFileInfo(path).absoluteFilePath().toUtf8() + '/' + contador + '/' +
           QByteArray::number(qint64(st.st_size)) + '/' + QByteArray::number(ns(st.st_mtim)) + '/' +
           QByteArray::number(ns(st.st_ctim)) + '.' + QByteArray::number(quint64(st.st_dev)) + '.' +
           QByteArray::number(quint64(st.st_ino));
#else
    const QFileInfo f(path);
    if (!f.isFile()) {
        return {};
    }
    return f.canonicalFilePath().toUtf8() + '/' + contador + '/' + QByteArray::number(f.size()) +
           '/' + QByteArray::number(f.lastModified().toMSecsSinceEpoch()) + '/' +
           QByteArray::number(f.metadataChangeTime().toMSecsSinceEpoch());
#endif
}

constexpr QStringView kPrefijoFirma = u"archivo|";

QString claveFirma(const QString& stampKey) {
    return kPrefijoFirma + stampKey;
}

// The build of the program that ran the passes: another build may have
// passes of its own, so it trusts none of these signatures.
QByteArray identidadPrograma() {
    static const QByteArray id = []() -> QByteArray {
        const QFileInfo exe(QCoreApplication::applicationFilePath());
        return "pasadas " + QByteArray::number(exe.size()) + ' ' +
               QByteArray::number(exe.lastModified().toMSecsSinceEpoch());
    }();
    return id;
}

// The signatures to keep, one "key<TAB>signature" line each, in key order.
QByteArray firmasParaGuardar(const QHash<QString, QByteArray>& stamps) {
    QList<QByteArray> lines;
    for (auto it = stamps.cbegin(); it != stamps.cend(); ++it) {
        const QByteArray key = it.key().toUtf8();
        if (it.key().startsWith(kPrefijoFirma) && !it.value().isEmpty() && !key.contains('\t') &&
            !key.contains('\n') && !it.value().contains('\n')) {
            lines << key + '\t' + it.value();
        }
    }
    std::sort(lines.begin(), lines.end());
    return lines.join('\n');
}

// The file a signature names: its canonical path, before header, size and
// times.
QString rutaDeFirma(const QByteArray& firma) {
    qsizetype end = firma.size();
    for (int i = 0; i < 4 && end > 0; ++i) {
        end = firma.lastIndexOf('/', end - 1);
    }
    return end > 0 ? QString::fromUtf8(firma.left(end)) : QString();
}

// Kept beside the stamps under keys no pass makes (a pass's key starts with
// its name): where they are kept between runs, and what that file holds as
// this run last read or wrote it (present once read).
const QString kGuardadasEn = u"|guardadas en"_s;
const QString kGuardadas = u"|guardadas"_s;

} // namespace

void keepPassStampsIn(ProgramState& state, const QString& file) {
    state.probe.passStamps.insert(kGuardadasEn, file.toUtf8());
}

void loadPassStamps(ProgramState& state) {
    QHash<QString, QByteArray>& stamps = state.probe.passStamps;
    const QString path = QString::fromUtf8(stamps.value(kGuardadasEn));
    if (path.isEmpty() || stamps.contains(kGuardadas)) {
        return;
    }
    stamps.insert(kGuardadas, {});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != identidadPrograma()) {
        return;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype tab = lines[i].indexOf('\t');
        const QString key = QString::fromUtf8(lines[i].left(tab));
        const QByteArray firma = lines[i].mid(tab + 1);
        if (tab <= 0 || !key.startsWith(kPrefijoFirma) || stamps.contains(key) ||
            !QFileInfo::exists(rutaDeFirma(firma))) {
            continue;
        }
        stamps.insert(key, firma);
    }
    stamps.insert(kGuardadas, firmasParaGuardar(stamps));
}

void savePassStamps(ProgramState& state) {
    QHash<QString, QByteArray>& stamps = state.probe.passStamps;
    const QString path = QString::fromUtf8(stamps.value(kGuardadasEn));
    if (path.isEmpty()) {
        return;
    }
    const QByteArray body = firmasParaGuardar(stamps);
    if (stamps.contains(kGuardadas) && body == stamps.value(kGuardadas)) {
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (fs::writeWhole(path, identidadPrograma() + '\n' + body)) {
        stamps.insert(kGuardadas, body);
    }
}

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
