/*
 * Copies the staged arrivals of one race from the report database into the season's coldeta in two
 * passes. The first pass turns each staged row into a Fila and checks its figures and text sizes
 * without writing to the season, so a bad value stops the store while nothing has changed. The
 * second pass runs in one transaction and updates or inserts row by row. Both passes report
 * through the same result, which is cleared on failure so that no partial count gets out.
 */
#include "venue/llegadas/GrabarLlegadas.h"

#include "clocks/arrivals/GrabarImportacion.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/entry/PalomasSocio.h"
#include "races/flight/TiempoVuelo.h"
#include "venue/common/LicenciaColombodromo.h"
#include "venue/llegadas/ListasLlegadas.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace colombodromo {

namespace {

using Resultado = relojes::ResultadoGrabacion;

// The staged columns the store reads.
const QStringList kEscenario{u"socio"_s,       u"anilla"_s,    u"pais"_s,      u"comprobacion"_s,
                             u"dia"_s,         u"club"_s,      u"distancia"_s, u"desviacion1"_s,
                             u"desviacion2"_s, u"macom"_s,     u"Norva"_s,     u"palreg"_s,
                             u"rosor"_s,       u"ordenadas"_s, u"abcisas"_s,   u"huso"_s,
                             u"velocidad"_s,   u"tireal"_s};

// What the readers never fill: a row the race holds keeps its own.
const QStringList kSinLeer{u"pais"_s, u"desviacion1"_s, u"desviacion2"_s, u"macom"_s, u"Norva"_s};

// The figures staged as texts in the program's notation.
const QStringList kCifras{u"ordenadas"_s, u"abcisas"_s, u"velocidad"_s, u"tireal"_s};

// v runs parallel to kEscenario, and operator[] finds a column by its position there. The name
// must be spelled exactly as in that list, letter case included ("Norva"): an unknown one gives
// index -1, outside the list.
struct Escenario {
    QString socio, anilla;
    double orden = 0;
    QList<QVariant> v;
    const QVariant& operator[](const QString& columna) const {
        return v[kEscenario.indexOf(columna)];
    }
};

// The staged rows of the race, licences in numeric order, stored order within.
QList<Escenario> leerEscenario(db::Database& informe, const QString& codigo) {
    QList<Escenario> filas;
    db::Reader rd = informe.read(u"select "_s + kEscenario.join(u", "_s) +
                                     u" from coldeta where codigo = ? order by rowid"_s,
                                 {codigo});
    while (rd.next()) {
        Escenario e;
        e.v.reserve(kEscenario.size());
        for (int i = 0; i < kEscenario.size(); ++i) {
            e.v.append(rd.value(i));
        }
        // Positions 0 and 1 are socio and anilla because kEscenario begins with them; reordering
        // that list means changing these two lines.
        e.socio = rd.text(0);
        e.anilla = rd.text(1);
        e.orden = vb::Val(e.socio);
        filas.append(std::move(e));
    }
    // Stability decides the outcome when a licence has the same ring staged twice: the row later
    // in rowid order is written last, and its values are the ones that remain.
    std::stable_sort(filas.begin(), filas.end(),
                     [](const Escenario& a, const Escenario& b) { return a.orden < b.orden; });
    return filas;
}

// One row ready to write, as two pairs of parallel lists. What set adds goes into both an insert
// and an update, what setNueva adds goes into an insert only. Names and values must be added
// together, since their positions become the order of the placeholders.
struct Fila {
    QString socio, anilla;
    QStringList columnas; // every row's
    db::Params valores;
    QStringList nuevas; // a new row's only
    db::Params valoresNuevos;
    void set(const QString& c, const QVariant& v) {
        columnas << c;
        valores << v;
    }
    void setNueva(const QString& c, const QVariant& v) {
        nuevas << c;
        valoresNuevos << v;
    }
};

const QString kNoGrabada = u"No se ha grabado ninguna paloma. Anilla %1: %2"_s;

} // namespace

QString sinLlegadas(const QString& codigo) {
    return u"No hay palomas leídas del concurso "_s + codigo;
}

Resultado GrabarLlegadas(db::Database& informe, db::Database& pal, const MarcoLlegadas& m,
                         const std::function<void(int)>& paso) {
    Resultado r;
    // Starts the result afresh before filling it, so rings or counts gathered up to the failure
    // are not reported as stored.
    const auto fallo = [&](Resultado::Fin fin, const QString& mensaje) {
        r = {};
        r.fin = fin;
        r.mensaje = mensaje;
        return r;
    };
    QList<Fila> escribir;
    QHash<QString, std::pair<QString, int>> textos;
    try {
        const QList<Escenario> filas = leerEscenario(informe, m.codigo);
        if (filas.isEmpty()) {
            return fallo(Resultado::Fin::Rechazada, sinLlegadas(m.codigo));
        }
        const QHash<QByteArray, int> enviadas = palomasEnviadas(informe);
        // The text columns' sizes, by name as the database compares names.
        for (const db::Field& campo : pal.tableDef(u"coldeta"_s).fields()) {
            // Only text columns are noted, so the length check below lets values of other columns
            // through. The name as the table spells it is kept for the message.
            if (campo.type == db::FieldType::Text) {
                textos.insert(campo.name.toCaseFolded(), {campo.name, campo.size});
            }
        }
        for (const Escenario& e : filas) {
            Fila f;
            f.socio = licenciaColombodromo(m.letra, e.socio);
            f.anilla = e.anilla;
            for (const QString& campo : kSinLeer) {
                // A Null here means the reader had nothing to say: a new row gets the Null, while
                // an existing row is left with the value it had. A staged value overwrites in both
                // cases.
                if (e[campo].isNull()) {
                    f.setNueva(campo, QVariant());
                } else {
                    f.set(campo, e[campo]);
                }
            }
            f.setNueva(u"licreg"_s, QString());
            // Both are starting values of an added row; storing the race again does not reset them
            // in a row that is already there.
            f.setNueva(u"cesta"_s, u"0"_s);
            f.set(u"comprobacion"_s, e[u"comprobacion"_s]);
            // The readers stage a single blank as the day of a pigeon not clocked, and trimming
            // stores it as empty text. The clock time above is stored as staged.
            f.set(u"dia"_s, vb::Trim(db::textOf(e[u"dia"_s])));
            f.set(u"club"_s, e[u"club"_s]);
            f.set(u"distancia"_s, e[u"distancia"_s]);
            f.set(u"nreloj"_s, u"1"_s);
            // Looked up by the staged licence, not by the one completed with the club's letter in
            // f.socio. A licence without an entry gives 0.
            f.set(u"palenv"_s, enviadas.value(db::collation::key(e.socio)));
            for (const QString& campo : {u"palreg"_s, u"rosor"_s, u"huso"_s}) {
                f.set(campo, e[campo]);
            }
            QVariant tiempo;
            for (const QString& campo : kCifras) {
                QVariant n;
                // Converts the staged text into n. One figure that fails rejects the whole race,
                // not just its row.
                if (!llegadas::cifraImportada(e[campo], n)) {
                    return fallo(Resultado::Fin::Rechazada,
                                 kNoGrabada.arg(e.anilla.trimmed(),
                                                u"el campo %1 no es un número: \"%2\""_s.arg(
                                                    campo, db::textOf(e[campo]))));
                }
                f.set(campo, n);
                if (campo == u"tireal") {
                    tiempo = n;
                }
            }
            f.set(u"nasofe"_s, m.nasofe);
            f.set(u"adujov"_s, m.adujov);
            f.set(u"lectura"_s, u"E"_s);

            // A value its column cannot take stops the store before anything is written.
            const auto cabe = [&](const QStringList& columnas, const db::Params& valores) {
                // Lengths are counted in characters: a column of size 15 takes 15 and rejects 16.
                // Null and columns that are not text pass. On failure the lambda fills r itself,
                // and the caller only returns it.
                for (qsizetype i = 0; i < columnas.size(); ++i) {
                    const QVariant& v = valores[i];
                    const auto campo = textos.constFind(columnas[i].toCaseFolded());
                    if (campo != textos.cend() && !v.isNull() &&
                        db::textOf(v).size() > campo->second) {
                        r = {};
                        r.fin = Resultado::Fin::Rechazada;
                        r.mensaje = kNoGrabada.arg(
                            e.anilla.trimmed(),
                            u"el campo %1 no admite \"%2\""_s.arg(campo->first, db::textOf(v)));
                        return false;
                    }
                }
                return true;
            };
            const QStringList clave{u"codigo"_s, u"socio"_s, u"anilla"_s};
            if (!cabe(clave, {m.codigo, f.socio, f.anilla}) || !cabe(f.columnas, f.valores) ||
                !cabe(f.nuevas, f.valoresNuevos)) {
                return r;
            }
            // Only a pigeon with an arrival and a flight time is sorted here. A time of -3.5 goes
            // to tiemposNegativos and 0 to tiemposNoPositivos; both are warnings, and the row is
            // still stored.
            if (!flight::sinLlegada(db::textOf(e[u"comprobacion"_s])) && !tiempo.isNull()) {
                const QString anilla = e.anilla.trimmed();
                if (tiempo.toDouble() < 0) {
                    r.tiemposNegativos << anilla;
                } else if (tiempo.toDouble() == 0) {
                    r.tiemposNoPositivos << anilla;
                }
            }
            escribir << std::move(f);
        }
    } catch (const std::exception& ex) {
        return fallo(Resultado::Fin::Error,
                     u"No se ha grabado ninguna paloma: "_s + db::errorText(ex));
    }

    // The list cannot be empty here, since a race without staged rows has already returned.
    // Starting at the first row gives the error message a ring even when the failure comes before
    // the loop.
    const Fila* actual = &escribir.first();
    try {
        // Every write to the season sits between here and the commit, which is what makes the
        // store whole or nothing.
        db::Transaction t(pal);
        entrada::prepararIndices(pal);
        // The statements by the columns a row writes (two shapes in all).
        QHash<QStringList, QString> inserciones, cambios;
        for (const Fila& f : escribir) {
            actual = &f;
            const db::Params clave{m.codigo, f.socio, f.anilla};
            // Looked up row by row: a ring staged twice rewrites the row it added.
            if (pal.exists(u"select anilla from coldeta where codigo = ? and socio = ? and "
                           "anilla = ?"_s,
                           clave)) {
                // The reference points into the hash, so the text built for the first row with
                // these columns serves the later ones. Columns dia and club would give "update
                // coldeta set dia = ?, club = ? where ...".
                QString& sql = cambios[f.columnas];
                if (sql.isEmpty()) {
                    sql = u"update coldeta set "_s + f.columnas.join(u" = ?, "_s) +
                          u" = ? where codigo = ? and socio = ? and anilla = ?"_s;
                }
                // The values follow the placeholders: the set list first, then the three key
                // columns of the where clause.
                pal.execute(sql, f.valores + clave);
            } else {
                const QStringList columnas =
                    QStringList{u"codigo"_s, u"socio"_s, u"anilla"_s} + f.columnas + f.nuevas;
                QString& sql = inserciones[columnas];
                if (sql.isEmpty()) {
                    sql = u"insert into coldeta ("_s + columnas.join(u',') + u") values ("_s +
                          QStringList(columnas.size(), u"?"_s).join(u',') + u")"_s;
                }
                // Here the key comes first, in the same order in which columnas was joined: key,
                // shared columns, new-row columns.
                pal.execute(sql, clave + f.valores + f.valoresNuevos);
            }
            // Counts rows written but not yet committed; if a later row fails, the caller gets a
            // cleared result although paso has already reported progress.
            ++r.grabadas;
            if (paso) {
                paso(r.grabadas);
            }
        }
        t.commit();
    } catch (const std::exception& ex) {
        return fallo(Resultado::Fin::Error,
                     kNoGrabada.arg(actual->anilla.trimmed(), db::errorText(ex)));
    }
    return r;
}

} // namespace colombodromo
