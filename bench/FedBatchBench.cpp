// The regional federation's batch import of the census files its clubs
// mail, on the generated season: a member CSV of every member of the season
// and as many new ones, and a pigeon CSV of a fifth of the census as many
// lines, half of them rings the season holds, each stored beside its floor:
// the same file read once, each line cut, its member or ring found among the
// season's read once, and each row the import writes written once with plain
// SQLite in one transaction. Both files grow with the season, so each pass
// gives its lines as the rows it grows with. The rows both sides left are
// compared before the rounds.

#include "bench/CensoPorFormas.h"
#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "exchange/fedbatch/Lote.h"
#include "exchange/formatos/Censo.h"
#include "exchange/formatos/LecturaCenso.h"
#include "platform/db/Database.h"
#include "platform/text/RecordWriter.h"
#include "platform/text/TextFile.h"

#include <QDate>
#include <QHash>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

text::WriteOptions csv() {
    text::WriteOptions w;
    w.style = text::RecordStyle::Csv;
    w.separatorAfterLast = false;
    return w;
}

// ---- The member census CSV: a line for every member of the season under
// his licence as stored, with new values, and as many new members of the
// same clubs.

// The columns the import writes of a member it finds, and besides those of
// one it adds.
const char* const kEditadas[] = {
    "snombre",     "nombre",     "apellidos",  "apellidos2", "sclub",      "sdni",
    "santiguedad", "sdomicilio", "spoblacion", "sprovincia", "scodpostal", "sordenada",
    "sabcisa",     "shuso",      "stelefono",  "scategoria", "snreloj",    "reloj",
    "sexo",        "minusvalia", "fnac",       "liccon2",    "snotanden",  "grupon",
    "gruponF",     "gruponGF",   "grupor",     "gruporF",    "gruporGF",   "zonas",
    "registro",    "licreg",     "licnac"};
const char* const kAnadidas[] = {"slicencia",   "stelefon1", "stelefon2", "sfax",    "scoelect",
                                 "slicenreloj", "scenso",    "stipo1",    "stipo2",  "stipo3",
                                 "stipo4",      "modelo",    "slitanden", "standen", "sordenadl",
                                 "sabcisl",     "grupos",    "gruposF",   "gruposGF"};

QByteArray columnas(bool anadida) {
    QByteArrayList c;
    for (const char* n : kEditadas)
        c << n;
    if (anadida)
        for (const char* n : kAnadidas)
            c << n;
    return c.join(", ");
}

// A row's values as the program left them, each with its storage class:
// texts kept as texts, so that the floor binds them as any store of a file's
// texts does.
using Valores = std::vector<QVariant>;

QVariant valor(sqlite3_stmt* s, int k) {
    switch (sqlite3_column_type(s, k)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(s, k)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, k));
    default:
        return benchkit::columnText(s, k);
    }
}

void enlazar(sqlite3_stmt* s, int i, const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        sqlite3_bind_null(s, i);
        break;
    case QMetaType::LongLong:
        sqlite3_bind_int64(s, i, v.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_bind_double(s, i, v.toDouble());
        break;
    default:
        benchkit::bindText(s, i, v.toString());
    }
}

struct Socios {
    QString file, ruta;
    db::Database pal;
    std::unique_ptr<Plain> plano;
    std::unique_ptr<benchkit::SetBack> antes;
    fedbatch::OpcionesLote o;
    qint64 lineas = 0; // the file's member lines
    qint64 ultima = 0; // the season's last member row before the import
    // The program's values of the rows it wrote, taken after its first run:
    // by row for the members it found, in order for those it added.
    std::unordered_map<qint64, Valores> editadas;
    std::vector<Valores> anadidas;
};

std::shared_ptr<Socios> socios() {
    const QString folder = benchkit::copyInstallation(u"fedbatch-members"_s);
    auto c = std::make_shared<Socios>();
    c->file = benchkit::seasonIn(folder);
    c->plano = std::make_unique<Plain>(c->file);
    c->pal = db::Database::open(c->file);
    c->o.instalacion = core::Instalacion::Federacion;
    c->o.temporada = u"26"_s;
    const text::RecordLayout& l = formatos::ficheroSociosCsv();
    const text::RecordWriter w(l, csv());
    QStringList lineas{formatos::cabeceraDe(formatos::ClaseCenso::SociosCsv)};
    const auto linea = [&](const QString& licencia, const QString& club, qint64 i) {
        text::Record r(l);
        r.set(u"slicencia"_s, licencia);
        r.set(u"nombre"_s, u"JUAN %1"_s.arg(i));
        r.set(u"apellidos"_s, u"PEREZ"_s);
        r.set(u"apellidos2"_s, u"LOPEZ"_s);
        r.set(u"sclub"_s, club);
        r.set(u"sdni"_s, u"%1X"_s.arg(10000000 + i));
        r.set(u"santiguedad"_s, i % 7 == 0 ? u"01.02.2000"_s : u"01/02/2000"_s);
        r.set(u"sdomicilio"_s, u"CALLE MAYOR %1"_s.arg(i % 200));
        r.set(u"spoblacion"_s, u"VILLAVERDE"_s);
        r.set(u"sprovincia"_s, u"SORIA"_s);
        r.set(u"scodpostal"_s, u"42001"_s);
        r.set(u"sordenada"_s, 4612345.5 + double(i));
        r.set(u"sabcisa"_s, 512345.25 + double(i));
        r.set(u"shuso"_s, u"30"_s);
        r.set(u"stelefono"_s, u"600111222"_s);
        r.set(u"reloj"_s, u"TIPES"_s);
        r.set(u"sexo"_s, u"Hombre"_s);
        r.set(u"minusvalia"_s, i % 3 == 0 ? u"S"_s : u"N"_s);
        r.set(u"fnac"_s, QDate(1970, 1, 2).addDays(i % 9000));
        r.set(u"liccon2"_s, u"B-12"_s);
        r.set(u"snotanden"_s, u"HERMANOS PEREZ"_s);
        r.set(u"grupon"_s, u"3"_s);
        r.set(u"gruporGF"_s, u"4"_s);
        r.set(u"zonas"_s, u"2"_s);
        r.set(u"registro"_s, u"REG-%1"_s.arg(i));
        return w.line(r);
    };
    QStringList clubes;
    db::Reader s = c->pal.read(u"select slicencia, sclub, rowid from socios order by rowid"_s);
    qint64 i = 0;
    while (s.next()) {
        lineas << linea(s.text(0).trimmed(), s.text(1), i++);
        clubes << s.text(1);
        c->ultima = s.value(2).toLongLong();
    }
    for (qint64 n = clubes.size(), k = 0; k < n; ++k)
        lineas << linea(QString::number(700000 + k), clubes[k], i++);
    c->lineas = lineas.size() - 1;
    c->ruta = folder + u"/SOCIOS26C001.csv"_s;
    text::writeLines(c->ruta, lineas);
    c->antes = std::make_unique<benchkit::SetBack>(c->file);
    c->antes->keepRows("socios");
    return c;
}

// The program's values of the columns it wrote, kept for the floor.
void tomarValores(Socios& c) {
    Plain p(c.file);
    for (const bool anadida : {false, true}) {
        const QByteArray sql = "SELECT rowid, " + columnas(anadida) + " FROM socios WHERE rowid " +
                               (anadida ? ">" : "<=") + " ? ORDER BY rowid";
        sqlite3_stmt* s = p.prepare(sql.constData());
        sqlite3_bind_int64(s, 1, c.ultima);
        while (benchkit::step(s) == SQLITE_ROW) {
            Valores v;
            for (int k = 1; k < sqlite3_column_count(s); ++k)
                v.push_back(valor(s, k));
            if (anadida)
                c.anadidas.push_back(std::move(v));
            else
                c.editadas.emplace(sqlite3_column_int64(s, 0), std::move(v));
        }
        sqlite3_finalize(s);
    }
}

// The same store with plain SQLite: the clubs' kinds read once, the file
// read once and each line cut at its separators; its member found through
// the index by his licence as written, else by its number at a normal club,
// and rewritten, or added, with the program's values.
void sociosSuelo(Socios& c) {
    Plain& p = *c.plano;
    QHash<QString, QString> tipos;
    sqlite3_stmt* s = p.prepare("SELECT ccodigo, ntipo FROM club");
    while (benchkit::step(s) == SQLITE_ROW)
        tipos.insert(benchkit::columnText(s, 0), benchkit::columnText(s, 1));
    sqlite3_finalize(s);
    // Each line's member looked up through the index on the licence, as the
    // import finds him, the members it added among them.
    sqlite3_stmt* buscar =
        p.prepare("SELECT rowid FROM socios WHERE slicencia = ? ORDER BY slicencia, rowid LIMIT 1");
    const auto fila = [&](const QString& licencia) -> std::optional<qint64> {
        benchkit::bindText(buscar, 1, licencia);
        std::optional<qint64> r;
        if (benchkit::step(buscar) == SQLITE_ROW)
            r = sqlite3_column_int64(buscar, 0);
        sqlite3_reset(buscar);
        return r;
    };
    const qsizetype club = formatos::ficheroSociosCsv().indexOf(u"sclub"_s);
    QByteArray set;
    for (const char* n : kEditadas)
        set += QByteArray(set.isEmpty() ? "" : ", ") + n + " = ?";
    const int editadas = int(std::size(kEditadas));
    const int anadidas = editadas + int(std::size(kAnadidas));
    p.exec("BEGIN");
    sqlite3_stmt* editar =
        p.prepare(QByteArray("UPDATE socios SET " + set + " WHERE rowid = ?").constData());
    const QByteArray insert = "INSERT INTO socios (" + columnas(true) + ") VALUES (?" +
                              QByteArray(", ?").repeated(anadidas - 1) + ")";
    sqlite3_stmt* anadir = p.prepare(insert.constData());
    std::size_t nuevas = 0;
    const QStringList lineas = text::readLines(c.ruta);
    for (qsizetype i = 1; i < lineas.size(); ++i) {
        const QStringList campos = lineas[i].split(u';');
        const QString licencia = campos.value(0).trimmed().toUpper();
        QString numero = licencia;
        if (tipos.value(campos.value(club)).startsWith(u'N')) {
            while (!numero.isEmpty() && !numero.front().isDigit())
                numero.remove(0, 1);
            while (numero.size() > 1 && numero.front() == u'0')
                numero.remove(0, 1);
        }
        std::optional<qint64> f = fila(licencia);
        if (!f && numero != licencia)
            f = fila(numero);
        if (f) {
            const Valores& v = c.editadas.at(*f);
            for (int k = 0; k < editadas; ++k)
                enlazar(editar, k + 1, v[std::size_t(k)]);
            sqlite3_bind_int64(editar, editadas + 1, *f);
            benchkit::step(editar);
            sqlite3_reset(editar);
            continue;
        }
        const Valores& v = c.anadidas.at(nuevas++);
        for (int k = 0; k < anadidas; ++k)
            enlazar(anadir, k + 1, v[std::size_t(k)]);
        benchkit::step(anadir);
        sqlite3_reset(anadir);
    }
    sqlite3_finalize(buscar);
    sqlite3_finalize(editar);
    sqlite3_finalize(anadir);
    p.exec("COMMIT");
}

QStringList sociosDejados(const Socios& c) {
    return made::inBlocks(made::queryRows(c.file, {"SELECT * FROM socios ORDER BY rowid"}));
}

benchkit::Pair sociosCsv() {
    auto c = socios();
    return {[c] { (*c->antes)(); },
            [c] {
                const fedbatch::ResultadoLote r =
                    fedbatch::ImportarSociosCsv(c->pal, c->o, c->ruta);
                if (!r.ok() || r.grabadas != c->lineas)
                    benchkit::refused(u"the import stored %1 of %2 members: %3"_s.arg(r.grabadas)
                                          .arg(c->lineas)
                                          .arg(r.ok() ? r.avisos.join(u"; "_s) : r.rechazo));
            },
            [c] { sociosSuelo(*c); },
            c->lineas,
            [c] {
                if (c->editadas.empty())
                    tomarValores(*c);
                return sociosDejados(*c);
            },
            [c] { return sociosDejados(*c); }};
}

// ---- The pigeon census CSV: a fifth of the census as many lines, half of
// them rings the season holds (under their owners), half new rings of the
// same owners, and the writer's end line.

struct Palomas {
    QString file, ruta;
    db::Database pal;
    std::unique_ptr<Plain> plano;
    std::unique_ptr<benchkit::SetBack> antes;
    qint64 lineas = 0, nuevas = 0;
    qint64 ultima = 0; // the census's last row before the import
};

std::shared_ptr<Palomas> palomas() {
    const QString folder = benchkit::copyInstallation(u"fedbatch-pigeons"_s);
    auto c = std::make_shared<Palomas>();
    c->file = benchkit::seasonIn(folder);
    c->plano = std::make_unique<Plain>(c->file);
    c->pal = db::Database::open(c->file);
    const text::RecordLayout& l = formatos::ficheroPalomasCsv();
    const text::RecordWriter w(l, csv());
    const auto linea = [&](const QString& anilla, const QString& licencia, const QString& club) {
        text::Record r(l);
        r.set(u"panilla"_s, anilla);
        r.set(u"pais"_s, u"ESP"_s);
        r.set(u"slicencia"_s, licencia);
        r.set(u"sclub"_s, club);
        r.set(u"psexo"_s, u"M"_s);
        r.set(u"pcolor"_s, u"AZUL"_s);
        r.set(u"snombre"_s, u"PEREZ LOPEZ, JUAN"_s);
        r.set(u"ano"_s, u"2026"_s);
        return w.line(r);
    };
    db::Reader u = c->pal.read(u"select max(rowid), count(*) from paloma"_s);
    u.next();
    c->ultima = u.value(0).toLongLong();
    const qint64 mitad = u.value(1).toLongLong() / 10;
    QStringList lineas{formatos::cabeceraDe(formatos::ClaseCenso::PalomasCsv)};
    QList<std::pair<QString, QString>> duenos;
    db::Reader p = c->pal.read(u"select panilla, psocio, pclub from paloma order by rowid"_s);
    while (lineas.size() <= mitad && p.next()) {
        // A census ring in the form the file rule gives it.
        const QString anilla = p.text(0).trimmed();
        if (anilla.size() < 4 || anilla[2] != u'-' || anilla[3] == u'0')
            continue;
        lineas << linea(anilla, p.text(1).trimmed(), p.text(2).trimmed());
        duenos.append({p.text(1).trimmed(), p.text(2).trimmed()});
    }
    for (qsizetype i = 0; i < duenos.size(); ++i)
        lineas << linea(u"99-"_s + QString::number(100000 + i), duenos[i].first, duenos[i].second);
    c->nuevas = duenos.size();
    c->lineas = lineas.size() - 1;
    lineas << u"*****"_s;
    c->ruta = folder + u"/CENSOS26C001.csv"_s;
    text::writeLines(c->ruta, lineas);
    c->antes = std::make_unique<benchkit::SetBack>(c->file);
    c->antes->dropAdded("paloma");
    return c;
}

// The same store with plain SQLite: the file read once, each line cut at
// its separators, its ring looked up in the census through the index by
// the forms the census rule finds it in, and each ring the census lacks
// inserted with the fields the import writes, in one transaction.
void palomasSuelo(Palomas& c) {
    Plain& p = *c.plano;
    formascenso::EnCenso enCenso(p);
    sqlite3_stmt* s = nullptr;
    p.exec("BEGIN");
    s = p.prepare("INSERT INTO paloma (panilla, psnombre, pais, pclub, psexo, pcolor, psocio, "
                  "ppadre, pmadre, pobserv, chip, pfechanac, plicreg, plicnac, psocio2) VALUES "
                  "(?, NULL, ?, ?, ?, ?, ?, '', '', '', '', '__/__/__', ?, ?, ' ')");
    const QStringList lineas = text::readLines(c.ruta);
    for (qsizetype i = 1; i + 1 < lineas.size(); ++i) {
        const QStringList v = lineas[i].split(u';');
        const QString anilla = v.value(0).trimmed();
        if (enCenso(anilla))
            continue;
        const QString licencia = v.value(2);
        const QString t[] = {anilla,     v.value(1).toUpper(),
                             v.value(3), v.value(4),
                             v.value(5), licencia,
                             licencia,   licencia.isEmpty() ? u" "_s : licencia};
        for (int k = 0; k < 8; ++k)
            benchkit::bindText(s, k + 1, t[k]);
        benchkit::step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    p.exec("COMMIT");
}

// The pigeons each side added, in the order added.
QStringList palomasDejadas(const Palomas& c) {
    return made::inBlocks(made::queryRows(c.file, {"SELECT * FROM paloma WHERE rowid > " +
                                                   std::to_string(c.ultima) + " ORDER BY rowid"}));
}

benchkit::Pair palomasCsv() {
    auto c = palomas();
    return {[c] { (*c->antes)(); },
            [c] {
                const fedbatch::ResultadoLote r = fedbatch::ImportarPalomasCsv(c->pal, c->ruta);
                if (!r.ok() || r.grabadas != c->nuevas)
                    benchkit::refused(u"the import stored %1 of %2 pigeons: %3"_s.arg(r.grabadas)
                                          .arg(c->nuevas)
                                          .arg(r.ok() ? r.avisos.join(u"; "_s) : r.rechazo));
            },
            [c] { palomasSuelo(*c); },
            c->lineas,
            [c] { return palomasDejadas(*c); },
            [c] { return palomasDejadas(*c); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("regional batch: member CSV of every member and as many new",
                      benchkit::kNearFloor, sociosCsv);
    benchkit::addPass("regional batch: pigeon CSV of a fifth of the census, half new",
                      benchkit::kNearFloor, palomasCsv);
    return benchkit::runMain(argc, argv);
}
