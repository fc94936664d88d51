/*
 * Keeps the ring ranges of federations, clubs and members with one set of functions: tablaRangos
 * gives the table and field names of each kind of owner, and the queries are built from them. A
 * caller brings typed limits to one form with NormalizarLimite, checks them with limiteValido and
 * rechazoRango, and then stores them with guardarRango, which checks nothing itself. guardarRango
 * and borrarRango call escribirTotal before they commit, so the range and the owner's total belong
 * to one transaction.
 */
#include "masterdata/pigeons/RangosAnillas.h"

#include "common/anillas/Anillas.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Vb.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace pigeons {

// The values are positional and must follow the field order of TablaRangos. They go into the SQL
// text as they stand, so they have to be fixed names and not typed text.
TablaRangos tablaRangos(Dueno dueno) {
    switch (dueno) {
    case Dueno::Federacion:
        return {u"anifed"_s, u"codigof"_s,      u"desde"_s,  u"hasta"_s,
                true,        u"federaciones"_s, u"ccodigo"_s};
    case Dueno::Club:
        return {u"aniclub"_s, u"club"_s, u"adesde"_s, u"ahasta"_s, false, u"club"_s, u"ccodigo"_s};
    case Dueno::Socio:
        break;
    }
    return {u"anisoci"_s, u"socio"_s, u"adesde"_s, u"ahasta"_s, false, u"socios"_s, u"slicencia"_s};
}

// Both 24123 and 24/123 become 24-123. A text with no number, such as 24, becomes 24- and is left
// for limiteValido to refuse.
QString NormalizarLimite(const QString& tecleado) {
    const QString t = tecleado.trimmed();
    if (t.isEmpty()) {
        return t;
    }
    const bool separador = t.size() >= 3 && !t.at(2).isDigit();
    return t.left(2) + u'-' + t.mid(separador ? 3 : 2);
}

bool limiteValido(const QString& t) {
    static const QRegularExpression forma(u"^[0-9]{2}-[0-9]{1,7}$"_s);
    return forma.match(t).hasMatch();
}

// Mid counts from 1, so it takes up to seven characters from the fourth on, the number after the
// dash. From 24-100 to 24-150 gives 150 - 100 + 1 = 51, with both ends counted.
qint32 cantidadRango(const QString& desde, const QString& hasta) {
    auto numero = [](const QString& r) {
        return anillas::ValorNumerico(vb::Mid(r, 4, 7)).toLongLong();
    };
    return qint32(numero(hasta) - numero(desde) + 1);
}

namespace {

// A ring's place among the rings: its year, then its number.
using Lugar = std::pair<QString, qint64>;

// Pairs compare the year first and then the number, so 23-900 comes before 24-5. The number is
// compared as a value, which puts 24-5 before 24-10.
Lugar lugar(const QString& anilla) {
    return {anilla.left(2), anillas::ValorNumerico(anilla.mid(3)).toLongLong()};
}

QString nombreDueno(Dueno d) {
    switch (d) {
    case Dueno::Federacion:
        return u"de la Federacion"_s;
    case Dueno::Club:
        return u"del Club"_s;
    case Dueno::Socio:
        break;
    }
    return u"del Socio"_s;
}

// The reverse of tablaRangos, by the name of the owner table: a name changed there must be changed
// here too.
Dueno duenoDe(const TablaRangos& t) {
    return t.tablaDueno == u"federaciones"_s ? Dueno::Federacion
           : t.tablaDueno == u"club"_s       ? Dueno::Club
                                             : Dueno::Socio;
}

} // namespace

QString rechazoRango(db::Database& pal, const TablaRangos& t, const QString& clave,
                     const QString& desdeAnterior, const QString& desde, const QString& hasta) {
    const Lugar inicio = lugar(desde), fin = lugar(hasta);
    if (fin < inicio) {
        return u"La Anilla Hasta ("_s + hasta + u") es anterior a la Anilla Desde ("_s + desde +
               u')';
    }
    auto rs =
        pal.openRecordset(u"select %1, %2, %3 from %4"_s.arg(t.clave, t.desde, t.hasta, t.tabla));
    bool propioVisto = desdeAnterior.isEmpty();
    for (; !rs.eof(); rs.moveNext()) {
        const QString dueno = rs.text(t.clave).trimmed();
        const QString d = NormalizarLimite(rs.text(t.desde));
        const QString h = NormalizarLimite(rs.text(t.hasta));
        // The stored text is compared, not the normalised d, so desdeAnterior must be passed
        // exactly as stored.
        if (!propioVisto && dueno == clave && rs.text(t.desde) == desdeAnterior) {
            propioVisto = true; // the range being modified
            continue;
        }
        if (!limiteValido(d) || !limiteValido(h)) {
            continue; // a range stored unchecked holds no ring it can be compared by
        }
        // Two ranges overlap when each starts no later than the other ends: 24-100 to 24-150 meets
        // 24-150 to 24-200 in one ring, but not 24-151 to 24-200.
        if (inicio <= lugar(h) && lugar(d) <= fin) {
            return u"Las Anillas de "_s + desde + u" a "_s + hasta + u" estan ya en el rango "_s +
                   d + u" a "_s + h + u' ' + nombreDueno(duenoDe(t)) + u' ' + dueno;
        }
    }
    return {};
}

QList<Rango> rangosDe(db::Database& pal, const TablaRangos& t, const QString& clave) {
    QList<Rango> r;
    auto rs = pal.openRecordset(u"select * from %1 where %2 = ?"_s.arg(t.tabla, t.clave), {clave});
    for (; !rs.eof(); rs.moveNext()) {
        // The quantity field has the same name in the three range tables, so TablaRangos does not
        // carry it.
        r << Rango{rs.text(t.desde), rs.text(t.hasta), rs.text(u"cantidad"_s)};
    }
    return r;
}

void guardarRango(db::Database& pal, const TablaRangos& t, const QString& clave,
                  const QString& desdeAnterior, const QString& desde, const QString& hasta) {
    db::Transaction tr(pal);
    auto rs = pal.openRecordset(
        u"select * from %1 where %2 = ? and %3 = ?"_s.arg(t.tabla, t.clave, t.desde),
        {clave, desdeAnterior});
    // A range to be changed that is no longer stored is added as a new one.
    if (desdeAnterior.isEmpty() || rs.eof()) {
        rs.addNew();
    } else {
        rs.edit();
    }
    const qint32 cantidad = cantidadRango(desde, hasta);
    rs.setValue(t.clave, clave);
    rs.setValue(u"cantidad"_s,
                t.cantidadTexto ? QVariant(QString::number(cantidad)) : QVariant(cantidad));
    rs.setValue(t.desde, desde);
    rs.setValue(t.hasta, hasta);
    rs.update();
    // Comes after update, so that the sum takes in the row just written.
    escribirTotal(pal, t, clave);
    tr.commit();
}

bool borrarRango(db::Database& pal, const TablaRangos& t, const QString& clave,
                 const QString& desde) {
    auto rs = pal.openRecordset(
        u"select * from %1 where %2 = ? and %3 = ?"_s.arg(t.tabla, t.clave, t.desde),
        {clave, desde});
    if (rs.eof()) {
        return false;
    }
    db::Transaction tr(pal);
    rs.deleteRecord();
    escribirTotal(pal, t, clave);
    tr.commit();
    return true;
}

bool escribirTotal(db::Database& pal, const TablaRangos& t, const QString& clave) {
    auto rs =
        pal.openRecordset(u"select cantidad from %1 where %2 = ?"_s.arg(t.tabla, t.clave), {clave});
    if (rs.eof()) {
        return false;
    }
    qint64 total = 0;
    for (; !rs.eof(); rs.moveNext()) {
        total += qint64(rs.number(u"cantidad"_s));
    }
    pal.execute(u"update %1 set anillas = ? where %2 = ?"_s.arg(t.tablaDueno, t.claveDueno),
                {qint32(total), clave});
    return true;
}

} // namespace pigeons
