/*
 * Builds the Spanish championship by reading the season's prized national results from pal and
 * writing its tables in campna. A single pass over the results, sorted by member and race, folds
 * each run of rows with the same member and race into one detail row; the shared Totales
 * computation then sums those rows per licence. The two steps run in that order in one
 * transaction, because the totals are taken from the detail. The listing functions touch no
 * database and only set rows handed to them as text.
 */
#include "championships/nacionales/CampeonatoEspana.h"

#include "championships/comun/Clasificacion.h"
#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ListadoTexto.h"
#include "championships/comun/Totales.h"
#include "championships/nacionales/CalculoNacional.h"
#include "platform/db/Database.h"
#include "platform/db/Reader.h"
#include "platform/db/Transaction.h"
#include "races/flight/TiempoVuelo.h"

#include <QDate>
#include <QHash>

using namespace Qt::StringLiterals;

namespace campeonatos {

namespace {

// Race codes are matched without regard to case or outer spaces, both when the index is filled and
// when it is searched.
QString clave(const QString& t) {
    return t.trimmed().toUpper();
}

struct Carrera {
    QVariant ano;
    QString modalidad;
};

QHash<QString, Carrera> leerCarreras(db::Database& pal) {
    QHash<QString, Carrera> c;
    db::Reader r = pal.read(u"select cocodigo, cofecha, comodalidad from concurso"_s);
    while (r.next()) {
        const QString k = clave(r.text(0));
        // A code that occurs twice keeps its first race; a null date leaves a null year, which
        // detalleEspana replaces by anoSinFecha.
        if (!c.contains(k)) {
            const QVariant f = r.value(1);
            c.insert(k,
                     {f.isNull() ? QVariant() : QVariant(f.toDate().year()), r.text(2).trimmed()});
        }
    }
    return c;
}

} // namespace

qint64 detalleEspana(db::Database& pal, db::Database& campna, const QVariant& anoSinFecha) {
    qint64 escritas = 0;
    campna.execute(u"delete from [naespa\u00f1a]"_s);
    const QHash<QString, Carrera> carreras = leerCarreras(pal);
    // The sort is what makes the grouping below work: a group ends as soon as licence or code
    // changes, so the rows of one race must stand together.
    db::Reader sel = pal.read(u"select socio, club, codigo, desid, coeficiente, velocidad, "
                              u"distancia from coldeta where veinte = 'S' and nasofe = 'N' and "_s +
                              flight::condicionLlegada() + u" order by socio, codigo"_s);
    const QString alta = u"insert into [naespa\u00f1a] (licencia, club, codigo, modalidad, "
                         u"distancia, punto, coef, veinte, sumavelo, ano) "
                         u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s;
    QString licencia, club, codigo;
    qint64 puntos = 0, premios = 0;
    double coef = 0, velocidad = 0, distancia = 0;
    bool abierto = false;
    const auto cerrar = [&] {
        if (!abierto || puntos == 0) {
            return; // a race without a designated pigeon scores nothing
        }
        const Carrera c = carreras.value(clave(codigo));
        campna.execute(alta, {licencia, club, codigo, c.modalidad, distancia, puntos, coef, premios,
                              velocidad, c.ano.isNull() ? anoSinFecha : c.ano});
        ++escritas;
    };
    while (sel.next()) {
        const QString lic = sel.text(0).trimmed();
        const QString cod = sel.text(2);
        // The first row opens a group even when its licence is empty and so equals the initial
        // one.
        const bool otroSocio = !abierto || lic != licencia;
        if (otroSocio || cod != codigo) {
            cerrar();
            abierto = true;
            if (otroSocio) {
                licencia = lic;
                // The club of the member's first selected row serves all his races.
                club = sel.text(1);
            }
            codigo = cod;
            puntos = premios = 0;
            coef = velocidad = 0;
        }
        // With three prized pigeons, two of them designated with coefficients 1.5 and 2.25, the
        // race gets punto 2, coef 3.75 and veinte 3.
        if (sel.text(3) == u"D"_s) {
            ++puntos;
            coef += sel.number(4);
            velocidad += sel.number(5);
        }
        ++premios;
        distancia = sel.number(6);
    }
    // No change of group follows the last row, so its race is written here; without rows nothing
    // is.
    cerrar();
    return escritas;
}

namespace {

qint64 hacerTotalesEspana(db::Database& pal, db::Database& campna, int ano) {
    const Miembros m = leerMiembros(pal, ano);
    Totales t;
    t.detalle = u"[naespa\u00f1a]"_s;
    t.totales = u"[nespa\u00f1a1]"_s;
    t.agrupar = AgruparTotales::PorTexto;
    t.primeras = {u"licencia"_s, u"club"_s, u"ano"_s};
    t.sumas = {Suma{u"punto"_s, u"puntos"_s}, Suma{u"coef"_s, u"Coef"_s}};
    t.columnaZona.clear();
    t.zona = ZonaTotales::Ninguna;
    // Only the address is kept, so m must live until hacerTotales returns.
    t.miembros = &m;
    return hacerTotales(campna, t, DatosTemporada{});
}

} // namespace

ResultadoEspana calcularEspana(db::Database& pal, db::Database& campna, int ano) {
    ResultadoEspana res;
    db::Transaction t(campna);
    res.detalle = detalleEspana(pal, campna);
    res.totales = hacerTotalesEspana(pal, campna, ano);
    t.commit();
    return res;
}

QString nombreListadoEspana(const QString& confano) {
    // A confano of "2008" gives cespaña08.txt.
    return u"cespa\u00f1a"_s + confano.mid(2, 2) + u".txt"_s;
}

QStringList lineasEspana(const QString& fede, const QString& titulo, const QString& confano,
                         const QList<QStringList>& filas) {
    const QString blancos(kAnchoListado, u' ');
    QStringList l = {centrar(fede),
                     raya(),
                     blancos,
                     blancos,
                     centrar(titulo + u' ' + confano),
                     raya(),
                     blancos,
                     blancos,
                     u"  Ord Licencia     Socio                         Club              "
                     u"Puntos      Coef."_s,
                     raya()};
    for (const QStringList& f : filas) {
        l << u"  "_s + columnaTexto(f.value(0), 3) + u"  "_s + columnaTexto(f.value(1), 5) +
                 u"  "_s + columnaTexto(f.value(2), 30) + u"   "_s + columnaTexto(f.value(3), 12) +
                 QString(11, u' ') + columnaNumero(f.value(4), 2) + QString(7, u' ') +
                 columnaTexto(f.value(5), 6);
    }
    return l;
}

} // namespace campeonatos
