/*
 * Builds report rows as lists of column and value pairs, stages them in a database table and hands
 * that database to the printing code. imprimirNacional passes the staging as a callback, which
 * goes through escribirCamptonac to the general escribirPreparacion. That function replaces the
 * whole contents of the table in one transaction, so rows of an earlier print do not mix with the
 * new ones. filasPorClave stands apart and groups the rows of a query by their first column.
 */
#include "championships/comun/ImpresionNacional.h"

#include "championships/comun/DatosTemporada.h"
#include "championships/comun/ValoresInforme.h"
#include "common/impresion/ImprimirInforme.h"
#include "core/ProgramState.h"
#include "platform/db/Error.h"
#include "platform/db/Reader.h"
#include "platform/db/TableDef.h"
#include "platform/db/Transaction.h"
#include "platform/db/Writer.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"

#include <QHash>
#include <QSet>
#include <optional>

using namespace Qt::StringLiterals;

namespace campeonatos {

void carreraRevision(ResultadoRevision& r, const ConcursoTemporada* k, bool cociento) {
    r.palc = k ? k->copalomas : 0;
    // Without cociento the percentage is 30 even for a missing race; with it, a missing race gives
    // 0.
    r.porcentaje = !cociento ? 30.0 : k ? k->cociento : 0;
    r.ncodigo = k ? k->conombre : QString();
    r.fecconc = k ? fecha(k->cofecha) : QString();
}

// Column 0 of the list is not used. value() gives an empty text for a place the list does not
// have, so a short row is staged with blanks.
FilaInforme filaPuntosCoef(const QStringList& columnas, const QString& titulo, const QString& ano) {
    return {{u"lsocio"_s, columnas.value(1)},
            {u"socio"_s, columnas.value(2)},
            {u"club"_s, columnas.value(3)},
            {u"puntos"_s, columnas.value(4)},
            {u"Coef"_s, columnas.value(5)},
            {u"titulo"_s, titulo},
            {u"a\u00f1o"_s, ano}};
}

FilaInforme filaRevision(const CabeceraInforme& cab, const ResultadoRevision& r) {
    FilaInforme f = {
        {u"titulo"_s, cab.titulo},     {u"a\u00f1o"_s, cab.ano},
        {u"fede"_s, cab.fede},         {u"socio"_s, r.socio},
        {u"club"_s, r.club},           {u"nclub"_s, r.nclub},
        {u"orden"_s, r.orden},         {u"puntost"_s, r.puntost},
        {u"coeft"_s, r.coeft},         {r.columnaCoef, vb::Format(r.coef, u"0.0000"_s)},
        {u"anilla"_s, r.anilla},       {u"puesto"_s, r.puesto},
        {u"zona"_s, r.zona},           {u"codigo"_s, r.codigo},
        {u"modalidad"_s, r.modalidad}, {u"30cien"_s, treintaCien(r.palc, r.porcentaje)},
        {u"palc"_s, entero(r.palc)},   {u"ncodigo"_s, r.ncodigo},
        {u"fecconc"_s, r.fecconc}};
    // A row without the point has no puntos column at all, rather than a 0. Rows with and without
    // it therefore differ in shape, and escribirPreparacion prepares a new statement at each
    // change between them.
    if (r.punto) {
        f.append({u"puntos"_s, 1});
    }
    if (r.conZonaMostrada) {
        f.append({u"tzona"_s, cab.zona});
    }
    return f;
}

void escribirPreparacion(db::Database& base, const QString& nombreBase, const QString& tabla,
                         const QList<FilaInforme>& filas, const AvanceFilas& avance) {
    // The lambda only borrows filas, which is enough because the call that uses it ends before
    // this one returns.
    escribirPreparacion(
        base, nombreBase, tabla, filas.size(), [&](qint64 i) { return filas[i]; }, avance);
}

void escribirPreparacion(db::Database& base, const QString& nombreBase, const QString& tabla,
                         qint64 total, const std::function<FilaInforme(qint64)>& filaN,
                         const AvanceFilas& avance) {
    if (!base.isOpen()) {
        throw db::Error(db::Error::ObjectClosed,
                        u"La base de datos %1 no está abierta."_s.arg(nombreBase));
    }
    // A number staged in a text column reads as the screens write it.
    QSet<QString> textos;
    // Names are kept in small letters and looked up the same way, so "Coef" in a row finds its
    // column whatever case the table declares.
    for (const db::Field& f : base.tableDef(tabla).fields()) {
        if (f.type == db::FieldType::Text || f.type == db::FieldType::Memo) {
            textos.insert(f.name.toLower());
        }
    }
    // The delete and all the inserts belong to one transaction, and the commit comes after the
    // last row, so an exception on the way never reaches it. With a total of 0 the table is simply
    // emptied.
    db::Transaction t(base);
    base.execute(u"delete from "_s + tabla);
    // One statement for the rows that share their columns (a print's rows
    // all do): worked out again only when the columns change.
    QStringList nombres;
    QList<bool> enTexto;
    std::optional<db::Writer> escritor;
    db::Params valores;
    qint64 hechas = 0;
    for (qint64 n = 0; n < total; ++n) {
        const FilaInforme fila = filaN(n);
        bool mismas = fila.size() == nombres.size();
        for (qsizetype i = 0; mismas && i < fila.size(); ++i) {
            mismas = fila[i].first == nombres[i];
        }
        // Names are compared place by place, so the same columns in another order also count as a
        // change. The test on escritor makes the first row prepare a statement in every case.
        if (!mismas || !escritor) {
            nombres.clear();
            enTexto.clear();
            QStringList columnas;
            for (const auto& par : fila) {
                nombres << par.first;
                enTexto << textos.contains(par.first.toLower());
                // The brackets let names such as 30cien stand as columns. A row with columns a and
                // b gives "([a],[b]) values (?,?)", and the values must then be bound in that same
                // order.
                columnas << u'[' + par.first + u']';
            }
            escritor = base.writer(u"insert into "_s + tabla + u" ("_s + columnas.join(u',') +
                                   u") values ("_s +
                                   QStringList(columnas.size(), u"?"_s).join(u',') + u')');
        }
        valores.clear();
        for (qsizetype i = 0; i < fila.size(); ++i) {
            const QVariant& v = fila[i].second;
            const int tipo = v.typeId();
            // Only floating-point values bound for a text column are converted; whole numbers and
            // texts are bound as they come.
            if (enTexto[i] && (tipo == QMetaType::Double || tipo == QMetaType::Float)) {
                valores.append(vb::CStr(v.toDouble()));
            } else {
                valores.append(v);
            }
        }
        escritor->bindAll(valores);
        escritor->run();
        if (avance) {
            // hechas advances only when there is a callback, so it is no general row count. The
            // callback runs before the commit, while the rows are still pending.
            avance(++hechas, total);
        }
    }
    t.commit();
}

void escribirCamptonac(db::Database& campna, const QList<FilaInforme>& filas,
                       const AvanceFilas& avance) {
    escribirPreparacion(campna, u"Campna.mdb"_s, u"camptonac"_s, filas, avance);
}

bool imprimirNacional(ProgramState& s, const QString& plantilla, report::Folder carpeta,
                      const QList<FilaInforme>& filas, report::Presenter& presentador,
                      const AvanceFilas& avance) {
    impresion::Informe informe;
    informe.region = s.CodRegion;
    informe.plantilla = plantilla;
    // The slot has to be opened beforehand, as abrirCampna does: escribirPreparacion throws on a
    // closed database.
    informe.datos = &s.campeonato.dbCampna;
    informe.carpeta = carpeta;
    informe.errorPreparar = u"No se ha podido preparar el campeonato para imprimir: "_s;
    informe.errorImprimir = u"No se ha podido imprimir el campeonato: "_s;
    return impresion::imprimirInforme(
        s, informe, [&](db::Database& campna) { escribirCamptonac(campna, filas, avance); },
        presentador);
}

QHash<QString, QList<QVariantList>> filasPorClave(db::Database& base, const QString& sql,
                                                  bool mayusculas) {
    QHash<QString, QList<QVariantList>> filas;
    db::Reader r = base.read(sql);
    while (r.next()) {
        QVariantList v;
        // Starts at 1 because column 0 becomes the key: a select of key, a, b gives lists with a
        // at index 0 and b at 1.
        for (int i = 1; i < r.fieldCount(); ++i) {
            v << r.value(i);
        }
        const QString clave = r.text(0).trimmed();
        // Rows that share a key keep the order of the query. With mayusculas "x1" and "X1" fall
        // into one list, and the caller has to look it up in capitals.
        filas[mayusculas ? clave.toUpper() : clave].append(v);
    }
    return filas;
}

} // namespace campeonatos
