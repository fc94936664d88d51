/*
 * Rebuilds a totals table from a per-race detail table and numbers its rows. hacerTotales turns a
 * Totales description into one select and one insert, gathers the rows of each key in a Grupo, and
 * writes one row per finished group. The columns read and the values written are matched by
 * position alone, so lists built in one place must be followed in the same order elsewhere.
 * numerarPuestos is a separate pass for a table already filled, and gives each row its overall
 * place and its place in its zone.
 */
#include "championships/comun/Totales.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/DatosTemporada.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QHash>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// A blank or empty mark counts; any other text, such as "Q", leaves the row out of the sums.
bool contada(const db::Reader& r, int quitado) {
    return r.text(quitado).trimmed().isEmpty();
}

double redondear(double v, int decimales) {
    return redondearDecimales(v, decimales);
}

} // namespace

// Negative decimals mean no rounding at all. Otherwise the absolute value is rounded as digits and
// the sign put back: 12.347 to 2 decimals becomes the digits 1235 and then 12.35.
double redondearDecimales(double v, int decimales) {
    if (decimales < 0) {
        return v;
    }
    if (!std::isfinite(v)) {
        // Infinity and NaN have no digits to lay out, so they go through the text pattern, "0.00"
        // for 2 decimals.
        return vb::parseSpanishNumber(
            vb::Format(v, decimales == 0 ? u"0"_s : u"0."_s + QString(decimales, u'0')));
    }
    // The digits the pattern lays out, read back without a text in between:
    // a row of a season's results is rounded several times.
    const double r =
        vb::detail::fromDigits(vb::detail::fixedDigits(std::abs(v), decimales, false), -decimales);
    return v < 0 && r > 0 ? -r : r; // a value that rounds to zero has no sign
}

namespace {

// One key's figures while its rows are read.
struct Grupo {
    // Values of the key's first row for the leading columns, in the order the insert binds them.
    db::Params primera;
    QString clave, zona, carrera;
    std::vector<double> sumas;
    QVariantList copias;
    std::vector<qint64> cuentas;
    // Counts every row of the key, also those left out of the sums.
    int filas = 0;
    int contadas = 4; // Mejores: how many of the key's first rows count
    qint64 carreras = 0;
};

} // namespace

// Deleting the old totals and inserting the new ones share one transaction, so the old rows are
// gone for good only at the commit. Returns the number of totals rows written, which can be less
// than the number of keys.
qint64 hacerTotales(db::Database& campre, const Totales& t, const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    campre.execute(u"delete from "_s + t.totales);

    QStringList leidas = t.primeras;
    // The key must be read even when it is not among the first columns, since the grouping depends
    // on it.
    if (!leidas.contains(t.clave, Qt::CaseInsensitive)) {
        leidas.prepend(t.clave);
    }
    const int nPrimeras = static_cast<int>(leidas.size());
    for (const Suma& s : t.sumas) {
        leidas << s.origen;
    }
    // Each position is the list's length just before its column is added, so a column moved or
    // inserted must keep its position taken right before it. When the column is not added, the
    // position is not used.
    const int quitado = static_cast<int>(leidas.size());
    if (t.contadas != FilasContadas::Todas) {
        leidas << u"quitado"_s;
    }
    if (t.contadas == FilasContadas::Mejores) {
        // Must come straight after quitado: empezar reads it at quitado + 1.
        leidas << u"distancia"_s;
    }
    const int posCopias = static_cast<int>(leidas.size());
    for (const Totales::Copia& c : t.copias) {
        leidas << c.origen;
    }
    const int posCuenta = static_cast<int>(leidas.size());
    if (!t.columnaCuenta.isEmpty()) {
        leidas << t.columnaCuenta;
    }
    const int posCarrera = static_cast<int>(leidas.size());
    if (!t.carrera.isEmpty()) {
        leidas << t.carrera;
    }
    // The brackets go into a copy because leidas is searched below by plain column name.
    QStringList lectura;
    for (const QString& c : leidas) {
        lectura << u'[' + c + u']';
    }
    QString sql = u"select "_s + lectura.join(u", "_s) + u" from "_s + t.detalle;
    if (!t.filtro.isEmpty()) {
        sql += u" where "_s + t.filtro;
    }
    // Closing with rowid gives tied rows a fixed order, which decides which row is a key's first
    // and which ones count.
    const QString orden = t.ordenFilas.isEmpty() ? u"rowid"_s : t.ordenFilas + u", rowid"_s;
    // Sorting by key helps only where groups are runs of neighbouring rows; the map finds its keys
    // in any order, and CadaFila makes each row its own group.
    const bool porClave = t.porClave && t.agrupar != AgruparTotales::PorTexto &&
                          t.agrupar != AgruparTotales::CadaFila;
    sql +=
        porClave ? QString(u" order by "_s + t.clave + u", "_s + orden) : u" order by "_s + orden;

    // The order of these columns is a contract with escribir, which appends its values in the same
    // sequence; a change here needs the same change there.
    QStringList escritas;
    for (int i = 0; i < nPrimeras; ++i) {
        escritas << u'[' + leidas[i] + u']';
    }
    for (const Suma& s : t.sumas) {
        escritas << u'[' + s.destino + u']';
    }
    if (!t.vuelos.isEmpty()) {
        escritas << u'[' + t.vuelos + u']';
    }
    if (!t.columnaZona.isEmpty()) {
        escritas << u'[' + t.columnaZona + u']';
    }
    for (const Totales::Copia& c : t.copias) {
        escritas << u'[' + c.destino + u']';
    }
    for (const QString& d : t.destinosCuenta) {
        escritas << u'[' + d + u']';
    }
    if (!t.carreras.isEmpty()) {
        escritas << u'[' + t.carreras + u']';
    }
    QList<qsizetype> sumaPorcentaje;
    for (const Totales::Porcentaje& p : t.porcentajes) {
        escritas << u'[' + p.destino + u']';
        // Finds the sum whose target column the percentage names; an index equal to the number of
        // sums means there is none.
        qsizetype i = 0;
        while (i < t.sumas.size() && t.sumas[i].destino != p.suma) {
            ++i;
        }
        sumaPorcentaje << i;
    }
    for (const auto& [columna, valor] : t.fijas) {
        escritas << u'[' + columna + u']';
    }
    if (t.miembros) {
        escritas << u'[' + t.columnaNombre + u']' << u'[' + t.columnaClub + u']';
    }
    const QString insertar = u"insert into "_s + t.totales + u" ("_s + escritas.join(u',') +
                             u") values ("_s + QStringList(escritas.size(), u"?"_s).join(u',') +
                             u')';
    // A column that is not read gives -1, and the zone and member lookups test for that before
    // using it.
    const int posClave = static_cast<int>(leidas.indexOf(t.clave));
    const int posLicencia = static_cast<int>(leidas.indexOf(u"licencia"_s));
    const int posClub = static_cast<int>(leidas.indexOf(u"club"_s));
    const auto nombre = t.nombre ? t.nombre : nombreTitular;
    const qsizetype nCuentas = t.destinosCuenta.size();

    // One statement for every totals row: a season's rings are many.
    db::Writer escritor = campre.writer(insertar);
    qint64 hechas = 0;
    const auto escribir = [&](const Grupo& g) {
        // An empty group is skipped, which covers both the call before the first key and a detail
        // table without rows.
        if (g.filas == 0 || (t.soloConZona && g.zona.trimmed().isEmpty())) {
            return;
        }
        // Here a key must have at least one row in every count; a single zero drops it.
        if (t.todasLasCuentas &&
            std::find(g.cuentas.begin(), g.cuentas.end(), 0) != g.cuentas.end()) {
            return;
        }
        db::Params valores = g.primera;
        for (qsizetype i = 0; i < t.sumas.size(); ++i) {
            const Suma& s = t.sumas[i];
            // A cadaPaso sum was already rounded at each addition. The two ways differ: 0.004
            // twice to 2 decimals gives 0 by steps, but 0.01 when rounded once here.
            valores.append(s.cadaPaso ? g.sumas[static_cast<size_t>(i)]
                                      : redondear(g.sumas[static_cast<size_t>(i)], s.decimales));
        }
        if (!t.vuelos.isEmpty()) {
            valores.append(g.filas);
        }
        if (!t.columnaZona.isEmpty()) {
            valores.append(g.zona);
        }
        valores.append(g.copias);
        for (const qint64 n : g.cuentas) {
            valores.append(n);
        }
        if (!t.carreras.isEmpty()) {
            valores.append(g.carreras);
        }
        for (const qsizetype i : sumaPorcentaje) {
            const double base = i < t.sumas.size() ? g.sumas[static_cast<size_t>(i)] : 0.0;
            // The group's rows as a percentage of the named sum, taken before its final rounding:
            // 8 rows against a sum of 40 give 20.
            valores.append(redondear(100.0 * g.filas / base, 2));
        }
        for (const auto& [columna, valor] : t.fijas) {
            valores.append(valor);
        }
        if (t.miembros) {
            // An unknown licence still gets its totals row, with an empty name.
            const SocioCampeonato* s =
                posLicencia >= 0 ? t.miembros->socio(g.primera[posLicencia].toString()) : nullptr;
            valores.append(s ? nombre(*s) : QString());
            valores.append(posClub >= 0 ? t.miembros->club(g.primera[posClub].toString())
                                        : QString());
        }
        escritor.bindAll(valores);
        escritor.run();
        ++hechas;
        if (t.avance) {
            t.avance(hechas);
        }
    };
    // A key's first row: its fields, its zone, and its figures from nothing.
    const auto empezar = [&](Grupo& g, const db::Reader& r, const QString& k) {
        g.clave = k;
        g.filas = 0;
        g.carreras = 0;
        g.carrera.clear();
        g.sumas.assign(static_cast<size_t>(t.sumas.size()), 0.0);
        g.cuentas.assign(static_cast<size_t>(nCuentas), 0);
        g.copias.clear();
        for (qsizetype i = 0; i < t.copias.size(); ++i) {
            g.copias.append(r.value(posCopias + static_cast<int>(i)));
        }
        g.primera.clear();
        for (int i = 0; i < nPrimeras; ++i) {
            // The key is stored trimmed, as it was compared; the other columns keep the value
            // read.
            g.primera.append(i == posClave ? QVariant(k) : r.value(i));
        }
        g.contadas = 4;
        // Only the key's first row decides between 4 and 5 counted rows, so the reading order
        // matters here too.
        if (t.contadas == FilasContadas::Mejores && r.text(quitado).trimmed() == u"Q"_s &&
            r.number(quitado + 1) == 700) {
            g.contadas = 5;
        }
        g.zona.clear();
        if (t.zona == ZonaTotales::Socio && posLicencia >= 0) {
            if (const SocioTemporada* s = temporada.socio(r.text(posLicencia))) {
                g.zona = s->grupos.zonas.trimmed();
            }
        } else if (t.zona == ZonaTotales::Club && posClub >= 0) {
            // Club stores the zone trimmed, and ClubComoEsta below stores it as the season gives
            // it.
            g.zona = temporada.zona(r.text(posClub)).trimmed();
        } else if (t.zona == ZonaTotales::ClubComoEsta && posClub >= 0) {
            g.zona = temporada.zona(r.text(posClub));
        }
    };
    // A row added to its key.
    const auto sumar = [&](Grupo& g, const db::Reader& r) {
        // Counted before any row is turned away below, so a dropped row still adds to the flights
        // and the percentages.
        ++g.filas;
        for (qsizetype i = 0; i < t.copias.size(); ++i) {
            // Copies marked ultima end with the key's last row; the others keep the first row's
            // value.
            if (t.copias[i].ultima) {
                g.copias[i] = r.value(posCopias + static_cast<int>(i));
            }
        }
        if (!t.columnaCuenta.isEmpty()) {
            const double v = r.number(posCuenta);
            const qsizetype nValores = std::min(t.valoresCuenta.size(), nCuentas);
            bool yaContada = false;
            for (qsizetype i = 0; i < nValores; ++i) {
                // With cuentaResto a row enters one count at most, and one matching no value goes
                // to the last. For values 1 and 2 with three counts, a 2 adds to the second and a
                // 5 to the third. Without it, a value listed twice adds to both.
                if (t.valoresCuenta[i] == v && !(t.cuentaResto && yaContada)) {
                    ++g.cuentas[static_cast<size_t>(i)];
                    yaContada = true;
                }
            }
            if (t.cuentaResto && !yaContada && nCuentas > 1) {
                ++g.cuentas[static_cast<size_t>(nCuentas - 1)];
            }
        }
        bool otraCarrera = false;
        if (!t.carrera.isEmpty()) {
            const QString c = r.text(posCarrera);
            // Only a change from the previous row is noticed: A, A, B makes 2 races but A, B, A
            // makes 3, so a race's rows must be read together. The zero test lets a first race
            // with empty text count.
            if (g.carreras == 0 || c != g.carrera) {
                g.carrera = c;
                ++g.carreras;
                otraCarrera = true;
            }
        }
        if (t.contadas == FilasContadas::SinQuitar && !contada(r, quitado)) {
            return;
        }
        // Rows past the limit are not summed, so ordenFilas must bring the best ones first.
        if (t.contadas == FilasContadas::Mejores && g.filas > g.contadas) {
            return;
        }
        for (qsizetype i = 0; i < t.sumas.size(); ++i) {
            const Suma& s = t.sumas[i];
            // A value repeated on all the rows of a race is added only on the row that begins it.
            if (s.porCarrera && !otraCarrera) {
                continue;
            }
            double& suma = g.sumas[static_cast<size_t>(i)];
            const double termino = r.number(nPrimeras + static_cast<int>(i)) / s.divisor;
            suma = s.cadaPaso ? redondear(suma + termino, s.decimales) : suma + termino;
        }
    };

    if (t.agrupar == AgruparTotales::PorTexto) {
        // Keys need not be neighbours here, at the cost of holding all groups until the read ends.
        // They differ by case, and the totals are written in key order.
        std::map<QString, Grupo> grupos;
        {
            db::Reader r = campre.read(sql);
            while (r.next()) {
                const QString k = r.text(posClave).trimmed();
                auto it = grupos.find(k);
                if (it == grupos.end()) {
                    it = grupos.try_emplace(k).first;
                    empezar(it->second, r, k);
                }
                sumar(it->second, r);
            }
        }
        for (const auto& [k, g] : grupos) {
            escribir(g);
        }
    } else {
        Grupo g;
        {
            db::Reader r = campre.read(sql);
            while (r.next()) {
                const QString k = r.text(posClave).trimmed();
                // The first row always opens a group. For the keys AB, ab, CD, SeguidasExacta
                // makes three groups and the comparison in capitals makes two. A key that comes
                // back after another one starts a new totals row.
                const bool otra = g.filas == 0 || t.agrupar == AgruparTotales::CadaFila ||
                                  (t.agrupar == AgruparTotales::SeguidasExacta
                                       ? k != g.clave
                                       : k.toUpper() != g.clave.toUpper());
                if (otra) {
                    // The finished group must be written before empezar clears it for the next
                    // key.
                    escribir(g);
                    empezar(g, r, k);
                }
                sumar(g, r);
            }
        }
        // No later key follows the last one to push it out, so it is written here.
        escribir(g);
    }
    tr.commit();
    return hechas;
}

// Places run without ties, equal rows following their rowid. For rows in zones 1, 2, 1 taken in
// order of merit, orden is 1, 2, 3 and ozona 1, 1, 2.
void numerarPuestos(db::Database& campre, const QString& totales, const QString& criterio) {
    QList<qint64> orden;
    QList<QPair<qint64, qint32>> ozona;
    {
        db::Reader r = campre.read(u"select rowid from "_s + totales + u" order by "_s + criterio +
                                   u", rowid"_s);
        while (r.next()) {
            orden.append(r.value(0).toLongLong());
        }
    }
    {
        db::Reader r = campre.read(u"select rowid, zona from "_s + totales + u" order by zona, "_s +
                                   criterio + u", rowid"_s);
        QString zona;
        qint32 n = 0;
        while (r.next()) {
            const QString z = r.text(1);
            // The numbering restarts when the zone's text changes; the empty-list test covers a
            // first zone that is blank.
            n = (ozona.isEmpty() || z != zona) ? 1 : n + 1;
            zona = z;
            ozona.append({r.value(0).toLongLong(), n});
        }
    }
    // Both positions of a row written together, by one statement.
    QHash<qint64, qint32> enZona;
    // The two reads list the same rows in different orders, so the zone places are looked up by
    // rowid.
    enZona.reserve(ozona.size());
    for (const auto& [fila, n] : ozona) {
        enZona.insert(fila, n);
    }
    db::Transaction t(campre);
    db::Writer poner =
        campre.writer(u"update "_s + totales + u" set orden = ?, ozona = ? where rowid = ?"_s);
    for (qsizetype i = 0; i < orden.size(); ++i) {
        poner.bindAll({static_cast<qint32>(i + 1), enZona.value(orden[i]), orden[i]});
        poner.run();
    }
    t.commit();
}

} // namespace campeonatos
