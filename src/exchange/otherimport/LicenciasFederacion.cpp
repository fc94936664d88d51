/*
 * Reads the licence rows of one federative club from a workbook and replaces the table licfed with
 * them. Rows pass through the list as texts by position, so columnas and deColumnas must keep the
 * same order. Storing looks up each row's club in the season database and prepares every value
 * before the first write to the licence database.
 */
#include "exchange/otherimport/LicenciasFederacion.h"

#include "exchange/otherimport/Celdas.h"
#include "exchange/otherimport/Valores.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/sheet/Workbook.h"

using namespace Qt::StringLiterals;

namespace otherimport {

QStringList FilaLicencia::columnas() const {
    return {numero, licreg, club, nclub, socio, sexo, fnac};
}

FilaLicencia FilaLicencia::deColumnas(const QStringList& c) {
    const auto at = [&](int i) { return i < c.size() ? c[i] : QString(); };
    return {at(0), at(1), at(2), at(3), at(4), at(5), at(6)};
}

QList<FilaLicencia> LeerLicenciasExcel(const sheet::Workbook& libro,
                                       const QString& codigoFederativo, const Avance& avance) {
    const sheet::Sheet& h = libro.sheet(u"Hoja1"_s);
    const QString codigo = codigoFederativo.trimmed();
    // Only the scale for the progress report; the loop itself stops at the empty licence.
    const int maximo = std::max(ultimaFila(h), 2);
    QList<FilaLicencia> filas;
    // The sheet ends at the first row whose licence is empty; that row is
    // no licence and is not listed.
    for (int r = 2; !h.value(r, 9).isEmpty(); ++r) {
        if (h.value(r, 2).toText().trimmed() == codigo) {
            FilaLicencia f;
            // Counts the rows kept, not sheet rows: matches in rows 2 and 5 are numbered 1 and 2.
            f.numero = QString::number(filas.size() + 1);
            f.licreg = h.value(r, 9).toText();
            f.club = h.value(r, 2).toText();
            f.nclub = h.value(r, 3).toText();
            f.socio = h.value(r, 4).toText();
            // Anything but "H", an empty cell included, reads as "Mujer".
            f.sexo = h.value(r, 1).toText().trimmed() == u"H"_s ? u"Hombre"_s : u"Mujer"_s;
            f.fnac = textoFecha(h.value(r, 8));
            filas.append(f);
        }
        if (avance)
            avance(r, maximo);
    }
    return filas;
}

// With licence "123", club "T01" gives "T123", "X01" gives "123" and "0456" gives "0456".
QString licenciaNacional(const QString& club, const QString& licreg) {
    const QString c = club.trimmed();
    if (club.startsWith(u'T', Qt::CaseInsensitive))
        return u'T' + licreg.trimmed();
    if (club.startsWith(u'X', Qt::CaseInsensitive))
        return licreg.trimmed();
    return c;
}

void GrabarLicencias(db::Database& licFed, db::Database& pal, const QList<FilaLicencia>& filas) {
    // Must come before the delete, which would otherwise leave the table empty.
    if (filas.isEmpty())
        throw Rechazo(u"No hay licencias en la lista: no se ha grabado nada y la tabla de "
                      "licencias sigue como estaba."_s);
    const db::TableDef def = licFed.tableDef(u"licfed"_s);
    QList<FilaValores> valores;
    for (int i = 0; i < filas.size(); ++i) {
        const FilaLicencia& f = filas[i];
        const QString clubfed = f.club.trimmed();
        QString club;
        db::Reader r = pal.read(
            u"select ccodigo from club where trim(ccodfed) = ? order by ccodigo"_s, {clubfed});
        // With no matching club the row is still stored, its club empty.
        if (r.next())
            club = r.text(0);
        FilaValores v(def, u"la fila %1 de la lista"_s.arg(i + 1));
        v.texto(u"licreg"_s, f.licreg.trimmed(), u"LReg"_s);
        v.texto(u"licnac"_s, licenciaNacional(f.club, f.licreg), u"LReg"_s);
        v.texto(u"club"_s, club);
        v.texto(u"clubfed"_s, clubfed, u"Club"_s);
        v.texto(u"nclub"_s, f.nclub.trimmed(), u"NClub"_s);
        v.texto(u"nombre"_s, f.socio.trimmed(), u"Socio"_s);
        valores.append(v);
    }
    // The delete and the inserts share one commit, so the old licences are not given up without
    // the new ones. The recordset opens after the delete and serves only to append.
    db::Transaction t(licFed);
    licFed.execute(u"delete from licfed"_s);
    db::Recordset rs = licFed.openRecordset(u"select * from licfed order by licreg"_s);
    for (const FilaValores& v : valores) {
        rs.addNew();
        v.poner(rs);
        rs.update();
    }
    t.commit();
}

} // namespace otherimport
