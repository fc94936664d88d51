/*
 * Turns the prized rows of one race into one counted row per member, and stages those rows for the
 * printed report. A single walk over coldeta does the counting, so it relies on the rows arriving
 * sorted by socio. The marks it compares come from the configuration and the names from socios,
 * joined in memory by a normalised licence key. The same vector of rows then feeds the list,
 * through its text columns, and the refill of desig, so screen and paper agree.
 */
#include "listings/designation/ListaDesignacion.h"

#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/flight/TiempoVuelo.h"
#include "races/generalclass/ListarClasificacion.h"
#include "races/generalclass/ReglasListado.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace designacion {

namespace {

QString texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// Letters match exactly and in capitals. leerCarrera capitalises whatever comes back, so "S"
// reaches the window as "SOCIAL" and an unknown "x" as "X".
QString nombreClase(const QString& conasofe) {
    if (conasofe == u"N") {
        return u"Nacional"_s;
    }
    if (conasofe == u"S") {
        return u"Social"_s;
    }
    if (conasofe == u"F") {
        return u"Federativo"_s;
    }
    if (conasofe == u"P") {
        return u"Pichones"_s;
    }
    return conasofe;
}

QString nombreEdad(const QString& coadujov) {
    if (coadujov == u"A") {
        return u"Adultas"_s;
    }
    if (coadujov == u"J") {
        return u"Jovenes"_s;
    }
    if (coadujov == u"P") {
        return u"Pal Año"_s;
    }
    return coadujov;
}

// The code is compared as given, so the caller trims and capitalises it first. With no such race
// the default object goes back, hallada false and its texts empty; a Null column also reads as
// empty text.
CarreraDesignacion leerCarrera(db::Database& pal, const QString& codigo) {
    CarreraDesignacion c;
    db::Recordset rs = pal.openRecordset(
        u"select conombre, cofecha, conasofe, coadujov from concurso where cocodigo = ?"_s,
        {codigo});
    if (rs.eof()) {
        return c;
    }
    c.hallada = true;
    c.nombre = vb::UCase(texto(rs.value(u"conombre"_s)));
    c.fecha = vb::Format(rs.value(u"cofecha"_s), u"dd/mm/yyyy"_s);
    c.clase = vb::UCase(nombreClase(texto(rs.value(u"conasofe"_s))));
    c.edad = vb::UCase(nombreEdad(texto(rs.value(u"coadujov"_s))));
    return c;
}

bool hayConcursos(db::Database& pal) {
    return !pal.openRecordset(u"select top 1 cocodigo from concurso"_s).eof();
}

// The order follows the fields of Marcas: listarDesignacion sets the first against desid, the
// second against macom and the third against Norva.
Marcas leerMarcas(const db::Recordset& rsConfig) {
    return {db::fieldOrEmpty(rsConfig, u"confdesE"_s), db::fieldOrEmpty(rsConfig, u"confdes1"_s),
            db::fieldOrEmpty(rsConfig, u"confdes2"_s)};
}

// Both sides are compared as text, so a numeric 1 in the row meets a setting of "1". The Null test
// comes first because a Null would otherwise turn into empty text and match an empty setting.
bool cuentaMarca(const QVariant& valor, const QVariant& marca) {
    if (valor.isNull() || marca.isNull()) {
        return false;
    }
    return valor.toString() == marca.toString();
}

// The order must stay that of the columns Lisdesig sets up; its licence search also counts on
// licencia being at index 1.
QStringList FilaDesignacion::columnas() const {
    return {QString::number(orden),
            licencia,
            nombre,
            QString::number(nacional),
            QString::number(social1),
            QString::number(social2),
            QString::number(clasificadas),
            QString::number(enviadas),
            porcentaje};
}

std::vector<FilaDesignacion> listarDesignacion(db::Database& pal, const QString& codigo,
                                               const Marcas& marcas) {
    // Only the parameters of this condition are bound below, so text joined around its SQL must
    // not bring placeholders of its own.
    const clasifgeneral::CondicionCarrera carrera =
        clasifgeneral::condicionCarrera(pal, vb::Trim(codigo));
    db::Recordset rs = pal.openRecordset(
        u"select socio, desid, macom, Norva, palenv from coldeta where "_s + carrera.sql +
            u" and veinte = 'S' and "_s + flight::condicionLlegada() + u" order by socio"_s,
        carrera.params);
    std::vector<FilaDesignacion> filas;
    if (rs.eof()) {
        return filas;
    }

    // Names by the licence as the listings find members: the first in
    // licence order when two read alike.
    QHash<QString, QString> nombres;
    for (db::Recordset rsn = pal.openRecordset(u"select slicencia, snombre from socios "
                                               u"order by slicencia"_s);
         !rsn.eof(); rsn.moveNext()) {
        // Names are stored under the same key that groups the race rows; changing the key on one
        // side only would leave members without a name.
        const QString k = clasifgeneral::claveCodigo(rsn.text(u"slicencia"_s));
        if (!nombres.contains(k)) {
            nombres.insert(k, rsn.text(u"snombre"_s));
        }
    }

    QString clave;
    for (; !rs.eof(); rs.moveNext()) {
        const QString socio = rs.text(u"socio"_s);
        const QString k = clasifgeneral::claveCodigo(socio);
        // Only neighbouring rows are compared, which is enough because of the sort by socio. The
        // empty test opens the first row even if its key equals the still empty clave. Rows of
        // members A, A, B give two entries, orden 1 with two prized pigeons and orden 2 with one.
        if (filas.empty() || k != clave) {
            clave = k;
            FilaDesignacion f;
            f.orden = static_cast<int>(filas.size()) + 1;
            f.licencia = vb::Trim(socio);
            f.nombre = nombres.value(k);
            filas.push_back(f);
        }
        FilaDesignacion& f = filas.back();
        ++f.clasificadas;
        f.nacional += cuentaMarca(rs.value(u"desid"_s), marcas.nacional) ? 1 : 0;
        f.social1 += cuentaMarca(rs.value(u"macom"_s), marcas.social1) ? 1 : 0;
        f.social2 += cuentaMarca(rs.value(u"Norva"_s), marcas.social2) ? 1 : 0;
        const QVariant palenv = rs.value(u"palenv"_s);
        // Each row overwrites the figure instead of adding to it: three rows holding 7 leave 7,
        // not 21. The last row read decides, and a Null there leaves 0.
        f.enviadas = palenv.isNull() ? 0 : static_cast<qint64>(vb::CDbl(palenv));
    }

    for (FilaDesignacion& f : filas) {
        if (f.enviadas == 0) {
            continue; // no percentage of nothing sent
        }
        // Multiplying by 100.0 first keeps the division out of integers: 3 prized of 7 sent is
        // 42.857..., listed as "42,86" and kept in ciento as 42.86.
        f.porcentaje =
            vb::Format(f.clasificadas * 100.0 / static_cast<double>(f.enviadas), u"0.00"_s);
        // The value printed is the one the list shows.
        f.ciento = vb::CDbl(f.porcentaje);
    }
    return filas;
}

void escribirDesig(db::Database& informe, const CabeceraDesignacion& c,
                   const std::vector<FilaDesignacion>& filas) {
    // The delete and the inserts share one transaction, so a failing insert does not leave desig
    // emptied or half filled.
    db::Transaction t(informe);
    informe.execute(u"delete from desig"_s);
    for (const FilaDesignacion& f : filas) {
        // Values are bound by position, so the two lists must change together. The licence goes to
        // licen and the member's name to socio; ciento is Null for a member who sent none.
        informe.execute(u"insert into desig (fede, licen, socio, orden, nac, soci1, soci2, clasif, "
                        u"penv, ciento, ncodigo, fecha, categ, adujov, codigoc) "
                        u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                        {c.fede, f.licencia, f.nombre, f.orden, QString::number(f.nacional),
                         QString::number(f.social1), QString::number(f.social2),
                         QString::number(f.clasificadas), QString::number(f.enviadas),
                         f.ciento ? QVariant(*f.ciento) : QVariant(), vb::Trim(c.ncodigo),
                         vb::Trim(c.fecha), vb::Trim(c.categ), vb::Trim(c.adujov), QString()});
    }
    t.commit();
}

} // namespace designacion
