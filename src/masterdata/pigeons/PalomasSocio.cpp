/*
 * Adds, edits and lists the pigeons kept under a member's key, and fills the census report table.
 * Both writers first resolve the key to a member and derive the owner fields from that row, so
 * callers pass just ring, country and sex. The census takes two steps: palomasCenso reads and
 * orders the rows and hands back the first one's club code, then llenarCenso turns both into
 * report rows. palomasDeSocio works through the shared cursor rsPaloma3 of ProgramState, while the
 * other functions open cursors of their own.
 */
#include "masterdata/pigeons/PalomasSocio.h"

#include "common/anillas/Anillas.h"
#include "core/ProgramState.h"
#include "masterdata/pigeons/BorrarPalomas.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Vb.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace pigeons {

namespace {

// Owner fields of a pigeon of the key's member.
struct Dueno {
    QString psocio, nombre, socio2, club;
};

// Without a matching member the key itself stays as the owner licence and the other fields are
// empty. For a member 100 with standen "Si" and slitanden 200, the pigeon goes to 200 under the
// pair's name; with slitanden blank it goes to 100 under the member's own name. The partner comes
// from liccon2 in both cases.
Dueno duenoDeClave(db::Database& pal, const QString& clave) {
    const auto so = socioDeClave(pal, clave);
    Dueno d;
    d.psocio = clave;
    if (!so) {
        return d;
    }
    d.club = so->sclub;
    if (so->standen == u"Si"_s) {
        d.socio2 = so->liccon2.trimmed();
        if (so->slitanden.trimmed().isEmpty()) {
            d.psocio = so->slicencia;
            d.nombre = so->snombre;
        } else {
            d.psocio = so->slitanden;
            d.nombre = so->snotanden;
        }
    } else {
        d.nombre = so->snombre;
    }
    if (d.psocio.trimmed().isEmpty()) {
        d.psocio = so->slicencia;
    }
    return d;
}

} // namespace

// A direct licence match wins over a pair's recording licence. The second query fetches just the
// licence, so the full row is read again through leerSocio.
std::optional<Socio> socioDeClave(db::Database& pal, const QString& clave) {
    if (auto so = leerSocio(pal, clave)) {
        return so;
    }
    auto rs = pal.openRecordset(
        u"select slicencia from socios where slitanden = ? and standen = 'Si'"_s, {clave});
    if (rs.eof()) {
        return std::nullopt;
    }
    return leerSocio(pal, rs.text(u"slicencia"_s));
}

// Replaces the shared cursor, so any earlier position in it is lost.
QList<FilaSocio> palomasDeSocio(ProgramState& s, const QString& clave) {
    s.rsPaloma3 =
        s.dbPal.openRecordset(u"select * from paloma where psocio = ? order by panilla"_s, {clave});
    QList<FilaSocio> r;
    for (db::Recordset& rs = s.rsPaloma3; !rs.eof(); rs.moveNext()) {
        const QString sexo = rs.text(u"psexo"_s);
        bool numero = false;
        // The conversion decides the case: "1" and " 1 " read as Hembra, "2" as Macho, while "H"
        // or an empty text fails to convert and is returned as stored.
        const double v = sexo.trimmed().toDouble(&numero);
        r << FilaSocio{rs.text(u"panilla"_s), vb::UCase(rs.text(u"pais"_s)),
                       numero ? (v == 1 ? u"Hembra"_s : u"Macho"_s) : sexo};
    }
    // The loop leaves the cursor past the end; it goes back to the first row so that it lines up
    // with the start of the list. With no rows there is nothing to move to.
    if (!r.isEmpty()) {
        s.rsPaloma3.moveFirst();
    }
    return r;
}

QString sexoEscrito(const QString& sexo) {
    if (sexo == u"M"_s || sexo == u"m"_s) {
        return u"Macho"_s;
    }
    if (sexo == u"H"_s || sexo == u"h"_s) {
        return u"Hembra"_s;
    }
    return sexo;
}

void altaPalomaSocio(db::Database& pal, const QString& clave, const QString& anilla,
                     const QString& pais, const QString& sexo) {
    const Dueno d = duenoDeClave(pal, clave);
    // The condition matches no row: the cursor is opened for its columns, to append to.
    auto rs = pal.openRecordset(u"select * from paloma where 1 = 0"_s);
    rs.addNew();
    rs.setValue(u"psocio"_s, d.psocio);
    rs.setValue(u"psnombre"_s, d.nombre);
    rs.setValue(u"panilla"_s, anilla);
    rs.setValue(u"pais"_s, vb::UCase(pais));
    rs.setValue(u"pclub"_s, d.club);
    rs.setValue(u"pfechanac"_s, u"__/__/__"_s);
    rs.setValue(u"psexo"_s, sexoEscrito(sexo));
    rs.setValue(u"psocio2"_s, d.socio2);
    rs.update();
}

void cambiarPalomaSocio(db::Database& pal, const QString& clave, const QString& anterior,
                        const QString& anilla, const QString& pais, const QString& sexo) {
    const Dueno d = duenoDeClave(pal, clave);
    db::Transaction t(pal);
    // A ring that differs only in letter case or outer blanks does not count as changed, so
    // cambiarAnilla is skipped; the new spelling is still written to the pigeon below.
    if (anilla.trimmed().compare(anterior.trimmed(), Qt::CaseInsensitive) != 0) {
        cambiarAnilla(pal, anterior, anilla, pais);
    }
    // The search uses the new ring, so it must follow the ring change. If no row is found, the
    // throw leaves before the commit.
    auto rs = pal.openRecordset(u"select * from paloma where panilla = ?"_s, {anilla});
    if (rs.eof()) {
        throw db::Error(3021, u"No current record."_s);
    }
    // The club and the birth date are not among the fields written, so an edit keeps the stored
    // ones.
    rs.edit();
    rs.setValue(u"psocio"_s, d.psocio);
    rs.setValue(u"psnombre"_s, d.nombre);
    rs.setValue(u"panilla"_s, anilla);
    rs.setValue(u"pais"_s, pais);
    rs.setValue(u"psexo"_s, sexoEscrito(sexo));
    rs.setValue(u"psocio2"_s, d.socio2);
    rs.update();
    t.commit();
}

QList<FilaCenso> palomasCenso(db::Database& pal, const QString& clave, QString* clubPrimera) {
    const bool todos = clave.isEmpty();
    auto rs = todos ? pal.openRecordset(u"select * from paloma order by trim(panilla)"_s)
                    : pal.openRecordset(u"select * from paloma where psocio = ?"_s, {clave});
    // Keeps the sort keys and the club beside each row, so they move with it when the list is
    // sorted.
    struct Leida {
        FilaCenso fila;
        qint64 ano, numero;
        QString club;
    };
    QList<Leida> leidas;
    for (; !rs.eof(); rs.moveNext()) {
        const QString anilla = rs.text(u"panilla"_s);
        // Ring "24-1234567" gives year 24 from its first two characters and number 1234567 from
        // the fourth on. Comparing numbers puts 99 before 100, which text order would not.
        leidas << Leida{{rs.text(u"pais"_s), vb::UCase(anilla), letraSexo(rs.text(u"psexo"_s)),
                         rs.text(u"pcolor"_s)},
                        anillas::ValorNumerico(anilla.trimmed().left(2)).toLongLong(),
                        anillas::ValorNumerico(vb::Mid(anilla.trimmed(), 4)).toLongLong(),
                        rs.text(u"pclub"_s)};
    }
    if (!todos) {
        // By the ring's year, then by its number.
        std::stable_sort(leidas.begin(), leidas.end(), [](const Leida& a, const Leida& b) {
            // Rows equal in both keys keep the order in which they were read.
            return a.ano != b.ano ? a.ano < b.ano : a.numero < b.numero;
        });
    }
    // Taken after the sort, so it is the club of the first listed pigeon; a caller that does not
    // need it may pass null.
    if (clubPrimera) {
        *clubPrimera = leidas.isEmpty() ? QString() : leidas.first().club;
    }
    QList<FilaCenso> r;
    for (const Leida& l : leidas) {
        r << l.fila;
    }
    return r;
}

QString letraSexo(const QString& psexo) {
    bool numero = false;
    const double v = psexo.trimmed().toDouble(&numero);
    if (numero) {
        return v == 1 ? u"H"_s : u"M"_s;
    }
    return psexo.left(1);
}

// Only the first slash cuts: "Finca/Mayor 3/2" gives "Mayor 3/2".
QString calleCenso(const QString& sdomicilio) {
    const qsizetype barra = sdomicilio.indexOf(u'/');
    return barra < 0 ? sdomicilio : sdomicilio.mid(barra + 1);
}

QString licenciaCenso(const std::optional<Socio>& socio, bool nacional) {
    return socio ? (nacional ? socio->licnac : socio->licreg) : QString();
}

// Subtracting first keeps row 64 on page 1: 63 / 64 + 1 is 1, and row 65 gives 64 / 64 + 1, which
// is 2.
int paginaCenso(int n) {
    return (n - 1) / 64 + 1;
}

// A holder or club that is not found leaves its fields blank and does not stop the report. With no
// pigeons the table is still emptied.
void llenarCenso(db::Database& informe, db::Database& pal, const CabeceraCenso& cab,
                 const QString& clubPrimera, const QList<FilaCenso>& filas, bool nacional,
                 int confano) {
    const auto s1 = leerSocio(pal, cab.licencia1.trimmed());
    const auto s2 = leerSocio(pal, cab.licencia2.trimmed());
    QString club;
    {
        auto rs = pal.openRecordset(u"select cnombre from club where ccodigo = ?"_s, {clubPrimera});
        if (!rs.eof()) {
            club = rs.text(u"cnombre"_s);
        }
    }
    const QString calle = s1 ? calleCenso(s1->sdomicilio) : QString();
    const QString poblacion = s1 ? s1->spoblacion : QString();
    // The census is dated at the end of the year before the season: confano 2025 prints 2024.
    const QString ano = QString::number(confano - 1);
    db::Transaction tx(informe);
    // Deleting inside the transaction ties the removal of the old rows to the arrival of the new
    // ones.
    informe.execute(u"delete from censo"_s);
    auto rs = informe.openRecordset(u"select * from censo where 1 = 0"_s);
    for (int i = 0; i < filas.size(); ++i) {
        const FilaCenso& f = filas[i];
        rs.addNew();
        rs.setValue(u"club"_s, club);
        rs.setValue(u"lsocio1"_s, licenciaCenso(s1, nacional));
        rs.setValue(u"nsocio1"_s, cab.nombre1.trimmed());
        rs.setValue(u"lsocio2"_s, licenciaCenso(s2, nacional));
        rs.setValue(u"nsocio2"_s, cab.nombre2.trimmed());
        rs.setValue(u"provincia"_s, s1 ? s1->sprovincia : QString());
        rs.setValue(u"DNI1"_s, s1 ? s1->sdni : QString());
        rs.setValue(u"DNI2"_s, s2 ? s2->sdni : QString());
        rs.setValue(u"calle"_s, calle);
        rs.setValue(u"poblacion"_s, poblacion);
        rs.setValue(u"pais"_s, f.pais);
        rs.setValue(u"color"_s, f.color);
        rs.setValue(u"sexo"_s, f.sexo);
        // Ring "24-1234567" is split into number "1234567", at most nine characters from the
        // fourth, and year "24"; the separator is dropped.
        rs.setValue(u"numero"_s, vb::Mid(f.anilla, 4, 9));
        rs.setValue(u"añoc"_s, ano);
        rs.setValue(u"año"_s, f.anilla.left(2));
        rs.setValue(u"ordenp"_s, i + 1);
        rs.setValue(u"fecha"_s, QString(u"En "_s + poblacion + u" a 31 de Diciembre de "_s + ano));
        rs.setValue(u"total"_s, qint32(filas.size()));
        rs.setValue(u"pag"_s, paginaCenso(i + 1));
        rs.update();
    }
    tx.commit();
}

} // namespace pigeons
