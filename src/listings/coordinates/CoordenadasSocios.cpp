#include "listings/coordinates/CoordenadasSocios.h"

#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/fs/Destino.h"
#include "platform/vb/Numbers.h"

#include <QHash>
#include <cmath>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

// A licence without value shows, and is printed as, one blank.
QString oBlanco(const QString& t) {
    return t.isEmpty() ? u" "_s : t;
}

// The short name of each club by its trimmed code, the first in code order.
QHash<QString, QString> nombresCortos(db::Database& pal) {
    QHash<QString, QString> r;
    db::Reader rd = pal.read(u"select ccodigo, cnombrea from club order by ccodigo"_s);
    while (rd.next()) {
        const QString k = rd.text(0).trimmed();
        if (!r.contains(k)) {
            r.insert(k, rd.text(1));
        }
    }
    return r;
}

} // namespace

std::vector<FilaCoordenadas> filasPorClub(db::Database& pal, const QString& codigo) {
    const bool todos = codigo.isEmpty();
    const QHash<QString, QString> clubes =
        codigo.trimmed().isEmpty() ? QHash<QString, QString>() : nombresCortos(pal);
    db::Reader rd =
        todos ? pal.read(u"select * from socios order by snombre"_s)
              : pal.read(u"select * from socios where sclub = ? order by snombre"_s, {codigo});
    std::vector<FilaCoordenadas> filas;
    while (rd.next()) {
        const bool tanden = rd.text(u"standen"_s) == u"Si";
        FilaCoordenadas f;
        f.clave = rd.text(u"slicencia"_s);
        const QString club = clubes.value(rd.text(u"sclub"_s).trimmed());
        f.columnas = {f.clave,
                      oBlanco(rd.text(u"licreg"_s)),
                      oBlanco(rd.text(u"licnac"_s)),
                      rd.text(u"snombre"_s),
                      club.isEmpty() ? u" "_s : club,
                      vb::CStr(rd.number(u"sabcisa"_s)),
                      vb::CStr(rd.number(u"sordenada"_s)),
                      rd.text(u"shuso"_s),
                      rd.text(u"standen"_s),
                      tanden ? rd.text(u"liccon2"_s) : u" "_s,
                      tanden ? rd.text(u"slitanden"_s) : u" "_s,
                      tanden ? rd.text(u"snotanden"_s) : u" "_s};
        filas.push_back(std::move(f));
    }
    return filas;
}

void escribirListadoSocios(db::Database& informe, const CabeceraCoordenadas& c,
                           const std::vector<FilaCoordenadas>& filas) {
    // A coordinate at full precision is staged with the decimals its column holds.
    const db::TableDef socio = informe.tableDef(u"socio"_s);
    const int anchoAbcisa = socio.field(u"abcisa"_s).size;
    const int anchoOrdenada = socio.field(u"ordenada"_s).size;
    db::Transaction t(informe);
    informe.execute(u"delete from socio"_s);
    for (const FilaCoordenadas& f : filas) {
        const QStringList& k = f.columnas;
        informe.execute(u"insert into socio (fede, licen, licreg, licnac, club, nclub, tlist, "
                        u"socio, abcisa, ordenada, huso, [año]) "
                        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                        {c.fede, f.clave, k.value(1), k.value(2), c.club, k.value(4), c.tlist,
                         k.value(3), vb::CStrEnAncho(k.value(5), anchoAbcisa),
                         vb::CStrEnAncho(k.value(6), anchoOrdenada), k.value(7), c.ano});
    }
    t.commit();
}

QString numeroArchivo(double valor) {
    if (!std::isfinite(valor)) {
        return u"0"_s;
    }
    // Fifteen significant digits first, then written out in full.
    const double v = QString::number(valor, 'g', 15).toDouble();
    if (v == 0) {
        return u"0"_s;
    }
    const int magnitud = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const int decimales = std::max(0, 14 - magnitud);
    QString t = QString::number(v, 'f', decimales);
    if (t.contains(u'.')) {
        while (t.endsWith(u'0')) {
            t.chop(1);
        }
        if (t.endsWith(u'.')) {
            t.chop(1);
        }
    }
    return t;
}

QString lineaGrupo(const QString& apellidos, const QString& apellidos2, double abcisa,
                   double ordenada) {
    const QString identificador =
        QString(apellidos.trimmed() + apellidos2.trimmed().left(1)).trimmed();
    return identificador + u' ' + numeroArchivo(abcisa) + u' ' + numeroArchivo(ordenada) + u" 0"_s;
}

std::vector<FilaCoordenadas> filasGrupo(db::Database& pal, const QString& zona) {
    db::Reader rd =
        pal.read(u"select * from socios where zonas = ? order by sclub, slicencia"_s, {zona});
    std::vector<FilaCoordenadas> filas;
    while (rd.next()) {
        const double abcisa = rd.number(u"sabcisa"_s);
        const double ordenada = rd.number(u"sordenada"_s);
        FilaCoordenadas f;
        f.clave = rd.text(u"slicencia"_s).trimmed();
        f.columnas = {
            f.clave,
            rd.text(u"licreg"_s).toUpper().trimmed(),
            rd.text(u"licnac"_s).trimmed(),
            rd.text(u"snombre"_s),
            rd.text(u"sclub"_s).trimmed(),
            numeroArchivo(abcisa),
            numeroArchivo(ordenada),
            rd.text(u"shuso"_s),
            lineaGrupo(rd.text(u"Apellidos"_s), rd.text(u"apellidos2"_s), abcisa, ordenada)};
        filas.push_back(std::move(f));
    }
    return filas;
}

QString nombreArchivoGrupo(const QString& nombreZona) {
    return u"CoordGrupo "_s + fs::nombreSeguro(nombreZona.trimmed()) + u".TXT"_s;
}

QStringList lineasArchivoGrupo(const QStringList& lineas) {
    QStringList r;
    r.reserve(lineas.size());
    for (const QString& l : lineas) {
        r << l.trimmed().leftJustified(50, u' ', true);
    }
    return r;
}

} // namespace listados
