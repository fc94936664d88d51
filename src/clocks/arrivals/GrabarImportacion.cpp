/*
 * Moves the staged arrivals of one race into the season's coldeta, in two passes under one
 * transaction. The first pass reads the staged rows, looks up members and club zones in bulk, and
 * builds each row's columns and values in memory, checking figures and text lengths on the way.
 * The second pass runs the inserts and updates in that same order and then commits. A refusal in
 * either pass returns an error result with its counts cleared, while rows whose member or club
 * zone is not found are left out and listed.
 */
#include "clocks/arrivals/GrabarImportacion.h"

#include "clocks/arrivals/LecturaPorClaves.h"
#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "races/entry/PalomasSocio.h"
#include "races/flight/GruposSocio.h"
#include "races/flight/TiempoVuelo.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace llegadas {

namespace {

// The staged columns the store reads.
const QStringList kEscenario{u"socio"_s,       u"anilla"_s, u"pais"_s,      u"comprobacion"_s,
                             u"dia"_s,         u"club"_s,   u"distancia"_s, u"desviacion1"_s,
                             u"desviacion2"_s, u"macom"_s,  u"Norva"_s,     u"palenv"_s,
                             u"palreg"_s,      u"rosor"_s,  u"ordenadas"_s, u"abcisas"_s,
                             u"huso"_s,        u"tireal"_s, u"velocidad"_s};

// One staged row. The index operator looks up the column's position in kEscenario, so v must hold
// its values in that order and the name asked for must be in the list: an unknown one gives
// position -1, which v cannot serve.
struct Escenario {
    QString socio, anilla;
    double orden = 0;  // the licence as a number, for the order of the store
    QList<QVariant> v; // the staged columns, as kEscenario names them
    const QVariant& operator[](const QString& columna) const {
        return v[kEscenario.indexOf(columna)];
    }
};

// The staged rows of the race, licences in numeric order, stored order within.
QList<Escenario> leerEscenario(db::Database& informe, const QString& codigo) {
    const QStringList& columnas = kEscenario;
    QList<Escenario> filas;
    db::Reader rd = informe.read(u"select "_s + columnas.join(u", "_s) +
                                     u" from coldeta where codigo = ? order by rowid"_s,
                                 {codigo});
    while (rd.next()) {
        Escenario e;
        e.v.reserve(columnas.size());
        for (int i = 0; i < columnas.size(); ++i) {
            e.v.append(rd.value(i));
        }
        // Positions 0 and 1 are socio and anilla because kEscenario begins with them; reordering
        // that list means changing these reads too. The store writes these adjusted copies, while
        // v keeps the values as staged.
        e.socio = rd.text(0).trimmed();
        // Val reads the leading number, so "9" sorts before "10", which a text order would
        // reverse. A licence that begins with no number counts as 0.
        e.orden = vb::Val(e.socio);
        e.anilla = anillas::AnoDosCifras(rd.text(1));
        filas.append(std::move(e));
    }
    // Stability matters when a ring is staged twice: the later row must still be written last,
    // because its values replace those of the earlier one.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Escenario& a, const Escenario& b) { return a.orden < b.orden; });
    return filas;
}

// The season's members of these licences, a few hundred per query.
QHash<QString, flight::SocioGrupos> socios(db::Database& pal, const QStringList& licencias) {
    QHash<QString, flight::SocioGrupos> r;
    leerPorTandas(
        pal, licencias,
        [](const QString& marcas) -> QString {
            return u"select slicencia, "_s + flight::columnasSocioGrupos() +
                   u" from socios where slicencia in ("_s + marcas + u") order by slicencia"_s;
        },
        [&](db::Reader& rd) {
            const QString k = clave(rd.text(0));
            // Two licences can be equal under clave, within a batch or across two; the first one
            // read stays.
            if (!r.contains(k)) {
                r.insert(k, flight::leerSocioGrupos(rd));
            }
        });
    return r;
}

// Reads the whole club table once, which spares the store a query per row. Codes equal under clave
// keep the zone of the first one read.
QHash<QString, QString> zonasClub(db::Database& pal) {
    QHash<QString, QString> r;
    db::Reader rd = pal.read(u"select ccodigo, czona from club order by ccodigo"_s);
    while (rd.next()) {
        const QString k = clave(rd.text(0));
        if (!r.contains(k)) {
            r.insert(k, rd.text(1));
        }
    }
    return r;
}

// A row ready to be written. columnas and valores grow together through set, and position i of one
// belongs to position i of the other: the SQL text comes from the names and its marks are filled
// from the values.
struct Fila {
    QString socio, anilla;
    bool nueva = true;
    QStringList columnas;
    db::Params valores;
    void set(const QString& c, const QVariant& v) {
        columnas << c;
        valores << v;
    }
};

const QString kNoGrabada = u"No se ha grabado ninguna paloma. Socio %1, anilla %2: %3"_s;

} // namespace

QString ResultadoGrabarImportadas::texto() const {
    return u"Palomas Grabadas : "_s + QString::number(grabadas);
}

QString ResultadoGrabarImportadas::aviso() const {
    if (sinSocio.isEmpty()) {
        return {};
    }
    return texto() + u"\nNo grabadas (licencia sin socio o socio sin club): "_s +
           sinSocio.join(u", "_s);
}

// Blanks are tested first, since a missing figure is valid and not a bad number. A numeric value
// passes as it is, and a text is read in Spanish notation, so "301000,00" gives 301000. salida is
// written even when the result is false and must not be used then.
bool cifraImportada(const QVariant& v, QVariant& salida) {
    if (v.isNull() || db::textOf(v).trimmed().isEmpty()) {
        salida = QVariant();
        return true;
    }
    if (vb::holdsNumber(v)) {
        salida = v.toDouble();
        return true;
    }
    bool ok = false;
    const double d = vb::parseSpanishNumber(db::textOf(v), &ok);
    salida = d;
    return ok;
}

int contarImportadas(db::Database& informe, const QString& codigo) {
    db::Reader rd = informe.read(u"select count(*) from coldeta where codigo = ?"_s, {codigo});
    return rd.next() ? static_cast<int>(rd.number(0)) : 0;
}

// Every row is built and checked before the first insert or update runs, so a bad figure in the
// last row is found while no arrival has been written. With nothing staged, both loops do nothing
// and grabadas stays 0.
ResultadoGrabarImportadas GrabarLlegadasImportadas(db::Database& informe, db::Database& pal,
                                                   const ContextoCarrera& c,
                                                   const OpcionesGrabarImportadas& o) {
    ResultadoGrabarImportadas r;
    const QString codigo = c.codigo;
    // Resets the whole result first, so a refused store reports neither stored rows nor left-out
    // ones. The caller returns it at once, without reaching the commit.
    const auto fallo = [&](const QString& socio, const QString& anilla, const QString& por) {
        r = {};
        r.error = true;
        r.mensaje = kNoGrabada.arg(socio, anilla, por);
        return r;
    };
    QList<Fila> escribir;
    // One transaction from the first look to the last write: a row another
    // copy of the program adds meanwhile cannot be added twice, and the
    // lookups share one lock instead of taking it row by row.
    std::optional<db::Transaction> t;
    try {
        // Started inside the try so that a failure here becomes a message like the others; t
        // itself is declared outside because the second pass needs it for the commit.
        t.emplace(pal);
        const QList<Escenario> filas = leerEscenario(informe, codigo);
        QStringList licencias;
        for (const Escenario& e : filas) {
            // Rows are in numeric licence order, so comparing with the last licence added drops a
            // member's repeats. Texts of equal number, such as "12" and "012", may alternate and
            // be listed twice; that costs a parameter and changes nothing, as socios keeps one
            // entry per key.
            if (licencias.isEmpty() || clave(licencias.back()) != clave(e.socio)) {
                licencias << e.socio;
            }
        }
        const QHash<QString, flight::SocioGrupos> miembros = socios(pal, licencias);
        const QHash<QString, QString> zonas = zonasClub(pal);
        // The text columns' sizes, by name as the database compares names.
        QHash<QString, std::pair<QString, int>> textos;
        // Names are folded here and again at the length check, so differences in letter case do
        // not hide a column's size. The pair keeps the table's own spelling for the message.
        for (const db::Field& campo : pal.tableDef(u"coldeta"_s).fields()) {
            if (campo.type == db::FieldType::Text) {
                textos.insert(campo.name.toCaseFolded(), {campo.name, campo.size});
            }
        }
        entrada::prepararIndices(pal);

        QHash<QString, bool> vistas; // rows this store already placed
        for (const Escenario& e : filas) {
            const auto m = miembros.constFind(clave(e.socio));
            // An unknown licence and a club missing from the table both end as zonas.cend(), so
            // one test covers them. The member is tested first because m->sclub needs a valid m.
            const auto z = m == miembros.cend() ? zonas.cend() : zonas.constFind(clave(m->sclub));
            if (z == zonas.cend()) {
                r.sinSocio << e.socio + u' ' + e.anilla.trimmed();
                continue;
            }
            flight::EntradaGrupos eg;
            eg.mcampto = c.campeonato;
            eg.zczs = o.zczs.value_or(u"N"_s);
            eg.socio = &*m;
            eg.zonaClub = *z;
            const flight::Grupos g =
                flight::CalcularGruposSocio(flight::ReglaGrupos::Importacion, eg);

            Fila f;
            f.columnas.reserve(32);
            f.valores.reserve(35);
            f.socio = e.socio;
            f.anilla = e.anilla;
            const QString k = clave(e.socio) + u'|' + clave(e.anilla);
            // A ring staged twice is not yet visible to the query, since this pass writes nothing.
            // vistas remembers the first row, so the second becomes an update that runs after that
            // insert; otherwise both would be inserts.
            f.nueva = !vistas.contains(k) &&
                      !pal.exists(u"select anilla from coldeta where codigo = ? and socio = ? "
                                  "and anilla = ?"_s,
                                  {codigo, e.socio, e.anilla});
            vistas.insert(k, true);

            const QString hora = db::textOf(e[u"comprobacion"_s]);
            // The "Not" prefix counts as no arrival just for live imports. A row without arrival
            // gets an empty comprobacion, so the staged wording is not stored.
            const bool llega = !flight::sinLlegada(hora) && !(o.live && hora.startsWith(u"Not"_s));
            f.set(u"codigo"_s, codigo);
            f.set(u"socio"_s, e.socio);
            f.set(u"anilla"_s, e.anilla);
            // What the readings leave unfilled is kept on a row the race holds.
            for (const QString& campo :
                 {u"pais"_s, u"desviacion1"_s, u"desviacion2"_s, u"macom"_s, u"Norva"_s}) {
                const QVariant& v = e[campo];
                if (f.nueva || !v.isNull()) {
                    f.set(campo, v);
                }
            }
            f.set(u"comprobacion"_s, llega ? hora : QString());
            f.set(u"dia"_s, o.live && !llega ? QVariant(QString()) : e[u"dia"_s]);
            // Starting values for an added row. An update leaves these columns out of its
            // statement, so what the race's row holds in them stays.
            if (f.nueva) {
                f.set(u"licreg"_s, QString());
                f.set(u"cesta"_s, u"0"_s);
            }
            f.set(u"club"_s, db::textOf(e[u"club"_s]).trimmed());
            f.set(u"distancia"_s, e[u"distancia"_s]);
            f.set(u"nreloj"_s, u"1"_s);
            for (const QString& campo : {u"palenv"_s, u"palreg"_s, u"rosor"_s, u"huso"_s}) {
                f.set(campo, e[campo]);
            }
            for (const QString& campo :
                 {u"ordenadas"_s, u"abcisas"_s, u"tireal"_s, u"velocidad"_s}) {
                QVariant n;
                // The figure is checked before the arrival is considered, so a velocidad of "abc"
                // refuses the whole store even on a row without arrival.
                if (!cifraImportada(e[campo], n)) {
                    return fallo(
                        e.socio, e.anilla,
                        u"el campo %1 no es un número: \"%2\""_s.arg(campo, db::textOf(e[campo])));
                }
                const bool tiempo = campo == u"tireal" || campo == u"velocidad";
                if (tiempo && o.live && !llega) {
                    f.set(campo, QVariant());
                    continue;
                }
                // Outside live imports, a row without arrival gets 0 in tireal and velocidad
                // whatever was staged. With an arrival, a Null becomes 0 and "1234,5" becomes
                // 1234.5. The coordinates keep a Null as Null.
                f.set(campo, tiempo && (!llega || n.isNull()) ? QVariant(0.0) : n);
            }
            f.set(u"nasofe"_s, c.clase);
            f.set(u"adujov"_s, c.edad);
            f.set(u"mcampto"_s, c.campeonato);
            f.set(u"lectura"_s, u"E"_s);
            f.set(u"grupon"_s, g.n);
            f.set(u"grupor"_s, g.r);
            f.set(u"grupos"_s, g.s);
            f.set(u"apertura"_s, o.encestar ? u" "_s : u"Si"_s);

            // A value its column cannot take stops the store before anything is written.
            for (qsizetype i = 0; i < f.columnas.size(); ++i) {
                const QVariant& v = f.valores[i];
                // Numbers and Nulls have no length to check. For a text column of size 10, a text
                // of 10 characters passes and one of 11 refuses the store.
                if (v.typeId() != QMetaType::QString) {
                    continue;
                }
                const auto campo = textos.constFind(f.columnas[i].toCaseFolded());
                if (campo != textos.cend() && v.toString().size() > campo->second) {
                    return fallo(e.socio, e.anilla,
                                 u"el campo %1 no admite \"%2\""_s.arg(campo->first, v.toString()));
                }
            }
            escribir << f;
        }
    } catch (const std::exception& ex) {
        r = {};
        r.error = true;
        r.mensaje = u"No se ha grabado ninguna paloma: "_s + db::errorText(ex);
        return r;
    }

    try {
        // The statements by the columns a row writes (a few shapes in all).
        QHash<QStringList, QString> inserciones, cambios;
        for (const Fila& f : escribir) {
            if (f.nueva) {
                // Rows with the same columns share one SQL text. The lookup adds an empty text for
                // a new column list, which marks it as still to be built; columns a and b give
                // "insert into coldeta (a,b) values (?,?)".
                QString& sql = inserciones[f.columnas];
                if (sql.isEmpty()) {
                    sql = u"insert into coldeta ("_s + f.columnas.join(u',') + u") values ("_s +
                          QStringList(f.columnas.size(), u"?"_s).join(u',') + u")"_s;
                }
                pal.execute(sql, f.valores);
            } else {
                QString& sql = cambios[f.columnas];
                if (sql.isEmpty()) {
                    // The join puts a mark after each name but the last, and the closing piece
                    // supplies that one: a and b give "a = ?, b = ? where ...".
                    sql = u"update coldeta set "_s + f.columnas.join(u" = ?, "_s) +
                          u" = ? where codigo = ? and socio = ? and anilla = ?"_s;
                }
                db::Params valores = f.valores;
                // The keys must follow the row's values in the order in which the where clause
                // names them, as the marks are filled by position.
                valores << codigo << f.socio << f.anilla;
                pal.execute(sql, valores);
            }
            ++r.grabadas;
            // Runs before the commit, so the count is progress and a later failure can still undo
            // it.
            if (o.paso) {
                o.paso(r.grabadas);
            }
        }
        t->commit();
    } catch (const std::exception& ex) {
        // grabadas rises after a row's statement succeeds, so it is also the index of the row that
        // failed: with 3 rows done, position 3 is the fourth. If the commit fails it equals the
        // number of rows, and the message carries no licence or ring.
        const Fila* f = r.grabadas < escribir.size() ? &escribir[r.grabadas] : nullptr;
        return fallo(f ? f->socio : QString(), f ? f->anilla : QString(), db::errorText(ex));
    }
    return r;
}

} // namespace llegadas
