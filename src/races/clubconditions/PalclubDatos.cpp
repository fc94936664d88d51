/*
 * Reads, checks and stores the palclub rows, keyed by race code (pcccodigo) and club code
 * (pcclub). filasPalclub supplies the list, small queries answer the checks made before a row is
 * stored or deleted, and horaPalclub and minimoUno bring typed text to its stored form.
 * guardarPalclub reports a club already present as returned text but a vanished row as a thrown
 * database error, so its caller must handle both.
 */
#include "races/clubconditions/PalclubDatos.h"

#include "core/ProgramState.h"
#include "platform/db/Collation.h"
#include "platform/db/Error.h"
#include "platform/vb/Vb.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace condicionesclub {

QHash<QString, QString> nombresClubes(db::Database& pal) {
    QHash<QString, QString> nombres;
    for (auto c = pal.openRecordset(u"select ccodigo, cnombre from club"_s); !c.eof();
         c.moveNext()) {
        // Codes are trimmed here and again in filasPalclub, so padding on either side does not
        // prevent a match.
        const QString k = vb::Trim(c.text(u"ccodigo"_s));
        // insert would replace the earlier name, hence the test that keeps the first.
        if (!nombres.contains(k)) {
            nombres.insert(k, c.text(u"cnombre"_s));
        }
    }
    return nombres;
}

QList<FilaPalclub> filasPalclub(ProgramState& s, const QString& codigo) {
    s.rsPalclub = s.dbPal.openRecordset(
        u"select * from palclub where pcccodigo = ? order by pcclub"_s, {codigo});
    const QHash<QString, QString> nombres = nombresClubes(s.dbPal);
    QList<FilaPalclub> filas;
    // The loop moves the shared recordset itself, not a copy, so rsPalclub is at its end when this
    // returns.
    for (db::Recordset& rs = s.rsPalclub; !rs.eof(); rs.moveNext()) {
        const QString club = rs.text(u"pcclub"_s);
        // The order matters: palclub::EditarPalclub fills its boxes from these columns by
        // position, starting at the name.
        filas << FilaPalclub{club,
                             {club, nombres.value(vb::Trim(club)), rs.text(u"pcnsocio"_s),
                              rs.text(u"pcpaloma"_s), rs.text(u"pctice"_s), rs.text(u"pcrema"_s)}};
    }
    return filas;
}

bool existeClubEnConcurso(db::Database& pal, const QString& codigo, const QString& club) {
    return !pal.openRecordset(u"select pcclub from palclub where pcccodigo = ? and pcclub = ?"_s,
                              {codigo, club})
                .eof();
}

std::optional<QString> nombreClub(db::Database& pal, const QString& club) {
    auto rs = pal.openRecordset(u"select cnombre from club where ccodigo = ?"_s, {club});
    if (rs.eof()) {
        return std::nullopt;
    }
    return rs.text(u"cnombre"_s);
}

bool clubConPalomas(db::Database& pal, const QString& codigo, const QString& club) {
    return !pal.openRecordset(u"select top 1 codigo from coldeta where codigo = ? and club = ?"_s,
                              {codigo, club})
                .eof();
}

std::optional<QString> horaPalclub(const QString& texto, bool ceroInvalido) {
    QString t = texto;
    // Without a colon in third place one is put in: "0930" becomes "09:30". "930" becomes "93:0",
    // too short, and is refused, as is "12:3". Longer text is cut, so "12:305" gives "12:30".
    if (t.size() < 3 || t[2] != u':') {
        t = t.left(2) + u':' + t.mid(2, 2);
    }
    if (t.size() < 5) {
        return std::nullopt;
    }
    t = t.left(5);
    const QString horas = t.left(2), minutos = t.mid(3, 2);
    auto digitos = [](const QString& x) {
        return std::all_of(x.begin(), x.end(), [](QChar c) { return c.isDigit(); });
    };
    // Hours have no upper limit, because these are durations: "48:00" passes while "12:75" does
    // not.
    if (!digitos(horas) || !digitos(minutos) || minutos.toInt() > 59) {
        return std::nullopt;
    }
    if (ceroInvalido && horas.toInt() == 0 && minutos.toInt() == 0) {
        return std::nullopt;
    }
    return t;
}

QString minimoUno(const QString& texto) {
    const QString t = texto.trimmed();
    // The test is on the numeric value, so "000" gives "1" too, while " 12 " gives "12".
    return t.isEmpty() || vb::Val(t) == 0 ? u"1"_s : t;
}

db::Recordset filaPalclub(db::Database& pal, const QString& codigo, const QString& club) {
    return pal.openRecordset(u"select * from palclub where pcccodigo = ? and pcclub = ?"_s,
                             {codigo, club});
}

QString guardarPalclub(db::Database& pal, const QString& codigo, const QString& anterior,
                       const DatosPalclub& d, db::Recordset* fila) {
    const bool alta = anterior.isEmpty();
    // A modification that keeps its club skips the duplicate check, which would otherwise find the
    // row being modified. The database's collation decides whether two codes are the same.
    const bool otroClub = alta || db::collation::compare(anterior, d.club) != 0;
    if (otroClub && existeClubEnConcurso(pal, codigo, d.club)) {
        return u"Club Existente "_s;
    }
    // A modification without a kept row is looked up by the old code, since d.club may be the new
    // one. For an addition the recordset only serves to receive the new row.
    auto rs = !alta && fila ? *fila : filaPalclub(pal, codigo, alta ? d.club : anterior);
    if (alta) {
        rs.addNew();
        rs.setValue(u"pcccodigo"_s, codigo);
    } else if (rs.eof()) {
        throw db::recordDeleted(); // by another copy: never added back
    } else {
        rs.edit();
    }
    rs.setValue(u"pcclub"_s, d.club);
    rs.setValue(u"pcnsocio"_s, minimoUno(d.socios));
    rs.setValue(u"pcpaloma"_s, minimoUno(d.palomas));
    // The times are stored as given, unlike the two counts above, so the caller must have passed
    // them through horaPalclub.
    rs.setValue(u"pctice"_s, d.tice);
    rs.setValue(u"pcrema"_s, d.rema);
    rs.update();
    return {};
}

void borrarPalclub(db::Database& pal, const QString& codigo, const QString& club) {
    // Nothing is checked here: palclub::anular first calls clubConPalomas and asks the user.
    // Deleting an absent row changes nothing.
    pal.execute(u"delete from palclub where pcccodigo = ? and pcclub = ?"_s, {codigo, club});
}

} // namespace condicionesclub
