// Storing a clock import: 1,500 staged rows of the largest race (1,200 of
// rings the race holds, rewritten, and 300 of rings it does not, added) into
// the federation season through the store both import windows call. The
// floor does the same reads and writes with plain SQLite: the staged rows
// once, the members' group columns a few hundred licences per query, the
// clubs' zones once, per row one lookup of the race's row by the same index
// and one insert or one update by key, all in one transaction. The race's
// rows both sides left, their values' types included, are compared before
// the rounds.

#include "bench/Made.h"
#include "bench/harness/Harness.h"
#include "clocks/arrivals/GrabarImportacion.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "races/entry/PalomasSocio.h"

#include <QFileInfo>
#include <QSet>
#include <array>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using benchkit::Plain;

constexpr int kReescritas = 1200;
constexpr int kNuevas = 300;

// The staged columns, as the readings fill them.
const QStringList kEscenario{u"socio"_s,       u"anilla"_s, u"pais"_s,      u"comprobacion"_s,
                             u"dia"_s,         u"club"_s,   u"distancia"_s, u"desviacion1"_s,
                             u"desviacion2"_s, u"macom"_s,  u"Norva"_s,     u"palenv"_s,
                             u"palreg"_s,      u"rosor"_s,  u"ordenadas"_s, u"abcisas"_s,
                             u"huso"_s,        u"tireal"_s, u"velocidad"_s};

// The columns the store writes on a row, new rows with licreg and cesta too.
const QStringList kEscritas{
    u"codigo"_s,  u"socio"_s,  u"anilla"_s,       u"pais"_s,   u"desviacion1"_s, u"desviacion2"_s,
    u"macom"_s,   u"Norva"_s,  u"comprobacion"_s, u"dia"_s,    u"club"_s,        u"distancia"_s,
    u"nreloj"_s,  u"palenv"_s, u"palreg"_s,       u"rosor"_s,  u"huso"_s,        u"ordenadas"_s,
    u"abcisas"_s, u"tireal"_s, u"velocidad"_s,    u"nasofe"_s, u"adujov"_s,      u"mcampto"_s,
    u"lectura"_s, u"grupon"_s, u"grupor"_s,       u"grupos"_s, u"apertura"_s};

struct Copia {
    db::Database pal, informe;
    std::unique_ptr<Plain> plano, planoInforme;
    llegadas::ContextoCarrera carrera;
    // Before each side the 300 added rows go and the 1,200 rewritten ones
    // take back what they held, written by a connection of neither side.
    std::unique_ptr<benchkit::SetBack> antes;
};

std::shared_ptr<Copia> copia() {
    static std::shared_ptr<Copia> c = [] {
        const QString folder = benchkit::copyInstallation(u"llegadas"_s);
        const QString datos = folder + u"/Datos/"_s;
        const QString file = benchkit::seasonIn(folder);
        auto k = std::make_shared<Copia>();
        k->pal = db::Database::open(file);
        k->informe = db::Database::open(datos + u"Informe.mdb"_s);
        entrada::prepararIndices(k->pal); // the store's indexes, there for both sides

        const QString codigo = benchkit::largestRace(k->pal);
        db::Reader cr = k->pal.read(
            u"select cocodigo, conasofe, coadujov, mcampto from concurso where cocodigo = ?"_s,
            {codigo});
        if (cr.next()) {
            k->carrera.codigo = cr.text(0).trimmed();
            k->carrera.clase = cr.text(1);
            k->carrera.social = cr.text(1) == u"S"_s;
            k->carrera.edad = cr.text(2);
            k->carrera.campeonato = cr.text(3).trimmed();
        }

        // The staged rows: the race's first rows as a reading gives them, the
        // last 300 under rings the race does not hold.
        k->informe.execute(u"delete from coldeta"_s);
        db::Reader rd = k->pal.read(u"select "_s + kEscenario.join(u", "_s) +
                                        u" from coldeta where codigo = ? order by rowid limit ?"_s,
                                    {codigo, kReescritas + kNuevas});
        const QString insertar = u"insert into coldeta (codigo, "_s + kEscenario.join(u", "_s) +
                                 u") values (?"_s + u", ?"_s.repeated(kEscenario.size()) + u")"_s;
        db::Transaction t(k->informe);
        for (int n = 0; rd.next(); ++n) {
            db::Params v{codigo};
            for (int i = 0; i < kEscenario.size(); ++i) {
                // Figures as the readings stage them: "301000,00".
                const bool cifra = i >= kEscenario.indexOf(u"ordenadas"_s) &&
                                   kEscenario[i] != u"huso"_s && !rd.value(i).isNull();
                v << (cifra
                          ? QVariant(
                                QString::number(rd.value(i).toDouble(), 'f', 2).replace(u'.', u','))
                          : rd.value(i));
            }
            if (n >= kReescritas) {
                v[2] = u"99-%1"_s.arg(900000 + n);
            }
            v[4] = u"%1:%2:%3"_s.arg(10 + n / 3600)
                       .arg((n / 60) % 60, 2, 10, QChar(u'0'))
                       .arg(n % 60, 2, 10, QChar(u'0'));
            k->informe.execute(insertar, v);
        }
        t.commit();
        k->plano = std::make_unique<Plain>(file);
        k->planoInforme = std::make_unique<Plain>(datos + u"Informe.mdb"_s);
        k->antes = std::make_unique<benchkit::SetBack>(file);
        k->antes->dropAdded("coldeta");
        k->antes->keepWhere("coldeta", kEscritas.join(u", "_s).toStdString(),
                            "rowid IN (SELECT rowid FROM coldeta WHERE codigo = ? ORDER BY rowid "
                            "LIMIT " +
                                std::to_string(kReescritas) + ")",
                            {codigo});
        return k;
    }();
    return c;
}

void capa(Copia& c) {
    llegadas::OpcionesGrabarImportadas o;
    o.zczs = u"N"_s;
    const llegadas::ResultadoGrabarImportadas r =
        llegadas::GrabarLlegadasImportadas(c.informe, c.pal, c.carrera, o);
    if (r.error || r.grabadas != kReescritas + kNuevas) {
        qFatal("store failed: %s (%d rows)", qPrintable(r.mensaje), r.grabadas);
    }
}

// A value as the store binds it: a staged number as a number, a text as a
// text, and the readings' formatted figures ("301000,00") as the numbers the
// season's columns keep.
struct Valor {
    int tipo = SQLITE_NULL;
    qint64 entero = 0;
    double real = 0;
    QString texto;

    static Valor de(sqlite3_stmt* s, int i, bool cifra) {
        Valor v;
        v.tipo = sqlite3_column_type(s, i);
        if (v.tipo == SQLITE_INTEGER) {
            v.entero = sqlite3_column_int64(s, i);
        } else if (v.tipo == SQLITE_FLOAT) {
            v.real = sqlite3_column_double(s, i);
        } else if (v.tipo != SQLITE_NULL) {
            v.tipo = SQLITE_TEXT;
            v.texto = benchkit::columnText(s, i);
            if (cifra) {
                const QString t = v.texto.trimmed();
                v.tipo = t.isEmpty() ? SQLITE_NULL : SQLITE_FLOAT;
                v.real = QString(t).replace(u',', u'.').toDouble();
            }
        }
        return v;
    }
    static Valor de(const QString& t) {
        Valor v;
        v.tipo = SQLITE_TEXT;
        v.texto = t;
        return v;
    }
    void poner(sqlite3_stmt* s, int i) const {
        switch (tipo) {
        case SQLITE_INTEGER:
            sqlite3_bind_int64(s, i, entero);
            break;
        case SQLITE_FLOAT:
            sqlite3_bind_double(s, i, real);
            break;
        case SQLITE_TEXT:
            benchkit::bindText(s, i, texto);
            break;
        default:
            sqlite3_bind_null(s, i);
        }
    }
};

void suelo(Copia& c) {
    Plain& p = *c.plano;
    struct Fila {
        QString socio, anilla;
        std::vector<Valor> v;
    };
    std::vector<Fila> filas;
    const QByteArray escenario = (u"SELECT "_s + kEscenario.join(u", "_s) +
                                  u" FROM coldeta WHERE codigo = ? ORDER BY rowid"_s)
                                     .toUtf8();
    const qsizetype primeraCifra = kEscenario.indexOf(u"ordenadas"_s);
    sqlite3_stmt* s = c.planoInforme->prepare(escenario.constData());
    benchkit::bindText(s, 1, c.carrera.codigo);
    while (benchkit::step(s) == SQLITE_ROW) {
        Fila f;
        for (int i = 0; i < sqlite3_column_count(s); ++i) {
            f.v.push_back(Valor::de(s, i, i >= primeraCifra && kEscenario[i] != u"huso"_s));
        }
        f.socio = f.v[0].texto;
        f.anilla = f.v[1].texto;
        filas.push_back(std::move(f));
    }
    sqlite3_finalize(s);

    // Each licence once, by a set: the floor does no search the layer does not.
    QStringList licencias;
    QSet<QString> vistas;
    for (const Fila& f : filas) {
        if (!vistas.contains(f.socio)) {
            vistas.insert(f.socio);
            licencias << f.socio;
        }
    }
    // The clubs' zones once; each member's group keys: his club's zone in
    // front of his trimmed letters of the set the race's class picks ("M"
    // and "V" the first, "F" the second, "G" the third, any other none).
    QHash<QString, QString> zonas;
    sqlite3_stmt* z = p.prepare("SELECT ccodigo, czona FROM club");
    while (benchkit::step(z) == SQLITE_ROW) {
        const QString k = benchkit::columnText(z, 0).trimmed().toUpper();
        if (!zonas.contains(k))
            zonas.insert(k, benchkit::columnText(z, 1).trimmed());
    }
    sqlite3_finalize(z);
    const QString& clase = c.carrera.campeonato;
    const QString letras = clase == u"M"_s || clase == u"V"_s ? u", grupon, grupor, grupos"_s
                           : clase == u"F"_s                  ? u", gruponF, gruporF, gruposF"_s
                           : clase == u"G"_s                  ? u", gruponGF, gruporGF, gruposGF"_s
                                                              : QString();
    QHash<QString, std::array<Valor, 3>> grupos;
    for (qsizetype i = 0; i < licencias.size(); i += 400) {
        const QStringList tanda = licencias.mid(i, 400);
        const QByteArray sql =
            (u"SELECT slicencia, sclub"_s + letras + u" FROM socios WHERE slicencia IN ("_s +
             QStringList(tanda.size(), u"?"_s).join(u',') + u")"_s)
                .toUtf8();
        sqlite3_stmt* m = p.prepare(sql.constData());
        for (int j = 0; j < tanda.size(); ++j) {
            benchkit::bindText(m, j + 1, tanda[j]);
        }
        while (benchkit::step(m) == SQLITE_ROW) {
            const QString k = benchkit::columnText(m, 0).trimmed().toUpper();
            const auto zona = zonas.constFind(benchkit::columnText(m, 1).trimmed().toUpper());
            if (grupos.contains(k) || zona == zonas.cend())
                continue;
            std::array<Valor, 3> g;
            for (int j = 0; j < 3; ++j) {
                g[size_t(j)] = Valor::de(*zona + (letras.isEmpty()
                                                      ? QString()
                                                      : benchkit::columnText(m, 2 + j).trimmed()));
            }
            grupos.insert(k, g);
        }
        sqlite3_finalize(m);
    }
    const qsizetype primerGrupo = kEscritas.indexOf(u"grupon"_s);

    sqlite3_stmt* existe =
        p.prepare("SELECT 1 FROM coldeta WHERE codigo = ? AND socio = ? AND anilla = ?");
    QStringList asignaciones;
    for (const QString& col : kEscritas) {
        asignaciones << col + u" = ?"_s;
    }
    const QByteArray update = (u"UPDATE coldeta SET "_s + asignaciones.join(u", "_s) +
                               u" WHERE codigo = ? AND socio = ? AND anilla = ?"_s)
                                  .toUtf8();
    const QByteArray insert =
        (u"INSERT INTO coldeta ("_s + kEscritas.join(u',') + u", licreg, cesta) VALUES (?"_s +
         u", ?"_s.repeated(kEscritas.size() + 1) + u")"_s)
            .toUtf8();
    // What the store writes besides the staged values and the groups.
    const QHash<QString, Valor> fijos{{u"codigo"_s, Valor::de(c.carrera.codigo)},
                                      {u"nreloj"_s, Valor::de(u"1"_s)},
                                      {u"nasofe"_s, Valor::de(c.carrera.clase)},
                                      {u"adujov"_s, Valor::de(c.carrera.edad)},
                                      {u"mcampto"_s, Valor::de(c.carrera.campeonato)},
                                      {u"lectura"_s, Valor::de(u"E"_s)},
                                      {u"apertura"_s, Valor::de(u"Si"_s)}};
    sqlite3_stmt* upd = p.prepare(update.constData());
    sqlite3_stmt* ins = p.prepare(insert.constData());
    p.exec("BEGIN");
    for (const Fila& f : filas) {
        const auto g = grupos.constFind(f.socio.trimmed().toUpper());
        if (g == grupos.cend())
            continue; // no member of a club: the store leaves the row out
        benchkit::bindText(existe, 1, c.carrera.codigo);
        benchkit::bindText(existe, 2, f.socio);
        benchkit::bindText(existe, 3, f.anilla);
        const bool hay = benchkit::step(existe) == SQLITE_ROW;
        sqlite3_reset(existe);
        sqlite3_stmt* w = hay ? upd : ins;
        // The row's values: the staged ones where the store takes them, of
        // the types it stores, the race's and the computed ones as texts of
        // the same size.
        int n = 0;
        for (qsizetype k = 0; k < kEscritas.size(); ++k) {
            const QString& col = kEscritas[k];
            const qsizetype i = kEscenario.indexOf(col);
            if (k >= primerGrupo && k < primerGrupo + 3)
                (*g)[size_t(k - primerGrupo)].poner(w, ++n);
            else
                (i >= 0 ? f.v[size_t(i)] : fijos.value(col)).poner(w, ++n);
        }
        if (hay) {
            benchkit::bindText(w, ++n, c.carrera.codigo);
            benchkit::bindText(w, ++n, f.socio);
            benchkit::bindText(w, ++n, f.anilla);
        } else {
            benchkit::bindText(w, ++n, QString());
            benchkit::bindText(w, ++n, u"0"_s);
        }
        if (benchkit::step(w) != SQLITE_DONE) {
            qFatal("floor: %s", sqlite3_errmsg(p.handle()));
        }
        sqlite3_reset(w);
    }
    p.exec("COMMIT");
    sqlite3_finalize(existe);
    sqlite3_finalize(upd);
    sqlite3_finalize(ins);
}

// The race's rows each side left, in key order.
QStringList escritas(const Copia& c) {
    return made::queryRows(c.pal.path(),
                           {"SELECT * FROM coldeta WHERE codigo = '" +
                            c.carrera.codigo.toStdString() + "' ORDER BY socio, anilla, rowid"});
}

benchkit::Pair almacenar() {
    auto c = copia();
    return {[c] { (*c->antes)(); },       [c] { capa(*c); },           [c] { suelo(*c); }, 0,
            [c] { return escritas(*c); }, [c] { return escritas(*c); }};
}

} // namespace

int main(int argc, char** argv) {
    benchkit::addPass("clock import: 1,500 staged rows stored into the season",
                      benchkit::kNearFloor, almacenar);
    return benchkit::runMain(argc, argv);
}
