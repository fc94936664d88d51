#include "championships/comun/Totales.h"

#include "championships/comun/DatosTemporada.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

bool contada(const db::Reader& r, int quitado) {
    return r.text(quitado).trimmed().isEmpty();
}

double redondear(double v, int decimales) {
    return redondearDecimales(v, decimales);
}

} // namespace

double redondearDecimales(double v, int decimales) {
    if (decimales < 0) {
        return v;
    }
    if (!std::isfinite(v)) {
        return vb::parseSpanishNumber(
            vb::Format(v, decimales == 0 ? u"0"_s : u"0."_s + QString(decimales, u'0')));
    }
    // The digits the pattern lays out, read back without a text in between:
    // a row of a season's results is rounded several times.
    const double r =
        vb::detail::fromDigits(vb::detail::fixedDigits(std::abs(v), decimales, false), -decimales);
    return v < 0 && r > 0 ? -r : r; // a value that rounds to zero has no sign
}

void hacerTotales(db::Database& campre, const Totales& t, const DatosTemporada& temporada) {
    db::Transaction tr(campre);
    campre.execute(u"delete from "_s + t.totales);

    QStringList leidas = t.primeras;
    if (!leidas.contains(t.clave, Qt::CaseInsensitive)) {
        leidas.prepend(t.clave);
    }
    const int nPrimeras = static_cast<int>(leidas.size());
    for (const Suma& s : t.sumas) {
        leidas << s.origen;
    }
    const int quitado = static_cast<int>(leidas.size());
    if (t.contadas != FilasContadas::Todas) {
        leidas << u"quitado"_s;
    }
    if (t.contadas == FilasContadas::Mejores) {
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
    QStringList lectura;
    for (const QString& c : leidas) {
        lectura << u'[' + c + u']';
    }
    QString sql = u"select "_s + lectura.join(u", "_s) + u" from "_s + t.detalle;
    if (!t.filtro.isEmpty()) {
        sql += u" where "_s + t.filtro;
    }
    const QString orden = t.ordenFilas.isEmpty() ? u"rowid"_s : t.ordenFilas + u", rowid"_s;
    sql +=
        t.porClave ? QString(u" order by "_s + t.clave + u", "_s + orden) : u" order by "_s + orden;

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
    const QString insertar = u"insert into "_s + t.totales + u" ("_s + escritas.join(u',') +
                             u") values ("_s + QStringList(escritas.size(), u"?"_s).join(u',') +
                             u')';
    const int posClave = static_cast<int>(leidas.indexOf(t.clave));
    const int posLicencia = static_cast<int>(leidas.indexOf(u"licencia"_s));
    const int posClub = static_cast<int>(leidas.indexOf(u"club"_s));

    // The key's first row, its sums and its count, written when the key ends.
    db::Params primera;
    QString clave;
    QString zona;
    std::vector<double> sumas(static_cast<size_t>(t.sumas.size()), 0.0);
    QVariantList copias;
    std::vector<qint64> cuentas(static_cast<size_t>(t.valoresCuenta.size()), 0);
    int filas = 0;
    int contadas = 0; // Mejores: how many of the key's first rows count
    const auto escribir = [&] {
        if (filas == 0 || (t.soloConZona && zona.isEmpty())) {
            return;
        }
        if (t.todasLasCuentas && std::find(cuentas.begin(), cuentas.end(), 0) != cuentas.end()) {
            return;
        }
        db::Params valores = primera;
        for (qsizetype i = 0; i < t.sumas.size(); ++i) {
            const Suma& s = t.sumas[i];
            valores.append(s.cadaPaso ? sumas[static_cast<size_t>(i)]
                                      : redondear(sumas[static_cast<size_t>(i)], s.decimales));
        }
        if (!t.vuelos.isEmpty()) {
            valores.append(filas);
        }
        if (!t.columnaZona.isEmpty()) {
            valores.append(zona);
        }
        valores.append(copias);
        for (qsizetype i = 0; i < t.destinosCuenta.size(); ++i) {
            valores.append(cuentas.at(static_cast<size_t>(i)));
        }
        campre.execute(insertar, valores);
    };

    {
        db::Reader r = campre.read(sql);
        while (r.next()) {
            const QString k = r.text(posClave).trimmed();
            if (filas == 0 || k.toUpper() != clave.toUpper()) {
                escribir();
                clave = k;
                filas = 0;
                std::fill(sumas.begin(), sumas.end(), 0.0);
                std::fill(cuentas.begin(), cuentas.end(), 0);
                copias.clear();
                for (qsizetype i = 0; i < t.copias.size(); ++i) {
                    copias.append(r.value(posCopias + static_cast<int>(i)));
                }
                primera.clear();
                for (int i = 0; i < nPrimeras; ++i) {
                    primera.append(i == posClave ? QVariant(k) : r.value(i));
                }
                contadas = 4;
                if (t.contadas == FilasContadas::Mejores && r.text(quitado).trimmed() == u"Q"_s &&
                    r.number(quitado + 1) == 700) {
                    contadas = 5;
                }
                zona.clear();
                if (t.zona == ZonaTotales::Socio && posLicencia >= 0) {
                    if (const SocioTemporada* s = temporada.socio(r.text(posLicencia))) {
                        zona = s->grupos.zonas.trimmed();
                    }
                } else if (t.zona == ZonaTotales::Club && posClub >= 0) {
                    zona = temporada.zona(r.text(posClub)).trimmed();
                }
            }
            ++filas;
            for (qsizetype i = 0; i < t.copias.size(); ++i) {
                if (t.copias[i].ultima) {
                    copias[i] = r.value(posCopias + static_cast<int>(i));
                }
            }
            if (!t.columnaCuenta.isEmpty()) {
                const double v = r.number(posCuenta);
                for (qsizetype i = 0; i < t.valoresCuenta.size(); ++i) {
                    if (t.valoresCuenta[i] == v) {
                        ++cuentas[static_cast<size_t>(i)];
                    }
                }
            }
            if (t.contadas == FilasContadas::SinQuitar && !contada(r, quitado)) {
                continue;
            }
            if (t.contadas == FilasContadas::Mejores && filas > contadas) {
                continue;
            }
            for (qsizetype i = 0; i < t.sumas.size(); ++i) {
                const Suma& s = t.sumas[i];
                double& suma = sumas[static_cast<size_t>(i)];
                const double termino = r.number(nPrimeras + static_cast<int>(i)) / s.divisor;
                suma = s.cadaPaso ? redondear(suma + termino, s.decimales) : suma + termino;
            }
        }
    }
    escribir();
    tr.commit();
}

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
            n = (ozona.isEmpty() || z != zona) ? 1 : n + 1;
            zona = z;
            ozona.append({r.value(0).toLongLong(), n});
        }
    }
    db::Transaction t(campre);
    const QString ponerOrden = u"update "_s + totales + u" set orden = ? where rowid = ?"_s;
    for (qsizetype i = 0; i < orden.size(); ++i) {
        campre.execute(ponerOrden, {static_cast<qint32>(i + 1), orden[i]});
    }
    const QString ponerZona = u"update "_s + totales + u" set ozona = ? where rowid = ?"_s;
    for (const auto& [fila, n] : ozona) {
        campre.execute(ponerZona, {n, fila});
    }
    t.commit();
}

} // namespace campeonatos
