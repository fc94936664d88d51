#include "listings/members/ListaSocios.h"

#include "platform/db/Database.h"
#include "platform/db/FieldReader.h"
#include "platform/db/Transaction.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Numbers.h"
#include "platform/vb/Strings.h"
#include "races/generalclass/ListarClasificacion.h"

#include <QHash>
#include <functional>

using namespace Qt::StringLiterals;

namespace listados {

namespace {

const QString kMascaraFecha = u"__/__/____"_s;

QString texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

// A cell whose value cannot be made (a seniority that is no date) is left
// empty; the row is still listed.
QString celda(const std::function<QString()>& valor) {
    try {
        return valor();
    } catch (const vb::Error&) {
        return QString();
    }
}

// A group or register column: one blank when it has no value, a column the
// season lacks included.
QString campoOBlanco(const QVariant& v) {
    return v.isNull() ? u" "_s : v.toString();
}

QString fechaNacimiento(const QVariant& fnac) {
    const QString t = texto(fnac);
    if (vb::Trim(t).isEmpty() || t == kMascaraFecha) {
        return u" "_s;
    }
    return vb::Format(fnac, u"dd/mm/yyyy"_s);
}

QString antiguedad(const QVariant& santiguedad, int ano) {
    const QString t = texto(santiguedad);
    if (vb::Trim(t).isEmpty() || t == kMascaraFecha) {
        return u"0"_s;
    }
    return QString::number(ano - vb::CDate(t).date().year());
}

QString sqlOrden(OrdenSocios orden) {
    switch (orden) {
    case OrdenSocios::Licencia:
        return u" order by val(slicencia), slicencia"_s;
    case OrdenSocios::Nombre:
        return u" order by trim(snombre)"_s;
    case OrdenSocios::ClubNombre:
        break;
    }
    return u" order by sclub, trim(snombre)"_s;
}

// The pigeons of each holder, by the key members are found by: of the
// members of `club` and their tandem partners, or of every holder.
QHash<QString, qint64> palomasPorSocio(db::Database& pal, const QString& club) {
    QHash<QString, qint64> n;
    db::Recordset rs =
        club.isEmpty()
            ? pal.openRecordset(u"select psocio, count(*) as n from paloma group by psocio"_s)
            : pal.openRecordset(u"select psocio, count(*) as n from paloma where psocio in "
                                u"(select slicencia from socios where sclub = ?) or psocio in "
                                u"(select trim(slitanden) from socios where sclub = ?) "
                                u"group by psocio"_s,
                                {club, club});
    for (; !rs.eof(); rs.moveNext()) {
        n[clasifgeneral::claveCodigo(rs.text(u"psocio"_s))] +=
            static_cast<qint64>(rs.number(u"n"_s));
    }
    return n;
}

struct Cuentas {
    qint64 socios = 0;
    // National and regional, for A, J and I.
    qint64 nac[3] = {0, 0, 0};
    qint64 reg[3] = {0, 0, 0};
};

// Each club's members and their licences by class, in one grouped query. The
// class is the first letter exactly as stored ("adulta" is no adult), and a
// licence counts when it holds a character, blanks included.
QHash<QString, Cuentas> cuentasPorClub(db::Database& pal) {
    QString sql = u"select sclub, count(*) as n"_s;
    const char16_t* clases[] = {u"A", u"J", u"I"};
    for (int i = 0; i < 3; ++i) {
        const QString clase =
            u"strcomp(left(scategoria, 1), '"_s + QString::fromUtf16(clases[i]) + u"') = 0"_s;
        sql += u", sum(iif("_s + clase + u" and len(licnac) >= 1, 1, 0)) as n"_s +
               QString::number(i) + u", sum(iif("_s + clase +
               u" and len(licreg) >= 1, 1, 0)) as r"_s + QString::number(i);
    }
    sql += u" from socios group by sclub"_s;
    QHash<QString, Cuentas> r;
    for (db::Recordset rs = pal.openRecordset(sql); !rs.eof(); rs.moveNext()) {
        Cuentas& c = r[clasifgeneral::claveCodigo(rs.text(u"sclub"_s))];
        c.socios += static_cast<qint64>(rs.number(u"n"_s));
        for (int i = 0; i < 3; ++i) {
            c.nac[i] += static_cast<qint64>(rs.number(u"n"_s + QString::number(i)));
            c.reg[i] += static_cast<qint64>(rs.number(u"r"_s + QString::number(i)));
        }
    }
    return r;
}

QString par(qint64 nacional, qint64 regional) {
    return QString::number(nacional) + u" - "_s + QString::number(regional);
}

} // namespace

QString licenciaRegional(const QVariant& licreg) {
    if (licreg.isNull()) {
        return QString();
    }
    const QString t = licreg.toString();
    if (vb::Trim(t).isEmpty()) {
        return u" "_s;
    }
    return vb::CStr(vb::Val(t));
}

QString coordenada(const QVariant& valor) {
    if (valor.isNull()) {
        return vb::Space(10);
    }
    return vb::Format(vb::LSet(vb::CStr(vb::CDbl(valor)), 10), u"0.00"_s);
}

std::vector<FilaSocios> filasSocios(db::Database& pal, const QString& club, OrdenSocios orden,
                                    int ano) {
    const QString clave = vb::Trim(club);
    db::Recordset rs =
        clave.isEmpty() ? pal.openRecordset(u"select * from socios"_s + sqlOrden(orden))
                        : pal.openRecordset(
                              u"select * from socios where sclub = ?"_s + sqlOrden(orden), {clave});
    std::vector<FilaSocios> filas;
    if (rs.eof()) {
        return filas;
    }
    const QHash<QString, qint64> palomas = palomasPorSocio(pal, clave);
    for (; !rs.eof(); rs.moveNext()) {
        FilaSocios f;
        f.clave = vb::Trim(rs.text(u"slicencia"_s));
        QStringList& c = f.columnas;
        c.reserve(kColumnasSocio);
        c << f.clave;
        c << celda([&] { return licenciaRegional(rs.value(u"licreg"_s)); });
        c << celda([&] {
            const QVariant v = rs.value(u"licnac"_s);
            return vb::Trim(texto(v)).isEmpty() ? u" "_s : v.toString();
        });
        c << vb::UCase(rs.text(u"snombre"_s));
        c << rs.text(u"scategoria"_s);
        c << rs.text(u"sdni"_s);
        c << celda([&] { return coordenada(rs.value(u"sabcisa"_s)); });
        c << celda([&] { return coordenada(rs.value(u"sordenada"_s)); });
        c << vb::LSet(rs.text(u"shuso"_s), 2);
        c << vb::LSet(vb::Trim(rs.text(u"sexo"_s)), 1);
        c << celda([&] { return fechaNacimiento(rs.value(u"fnac"_s)); });
        c << celda([&] { return antiguedad(rs.value(u"santiguedad"_s), ano); });
        const QString titular = vb::Trim(rs.text(u"standen"_s)) == u"Si" ? rs.text(u"slitanden"_s)
                                                                         : rs.text(u"slicencia"_s);
        c << QString::number(palomas.value(clasifgeneral::claveCodigo(titular)));
        c << rs.text(u"grupon"_s);
        c << rs.text(u"grupor"_s);
        c << rs.text(u"grupos"_s);
        c << campoOBlanco(db::fieldOrEmpty(rs, u"grupons4"_s));
        c << campoOBlanco(db::fieldOrEmpty(rs, u"grupons5"_s));
        c << campoOBlanco(db::fieldOrEmpty(rs, u"registro"_s));
        filas.push_back(std::move(f));
    }
    return filas;
}

std::vector<FilaSocios> filasClubes(db::Database& pal, const QString& federacion) {
    const QString clave = vb::Trim(federacion);
    db::Recordset rs =
        clave.isEmpty()
            ? pal.openRecordset(u"select * from club order by ccodigo"_s)
            : pal.openRecordset(u"select * from club where cfede = ? order by ccodigo"_s, {clave});
    std::vector<FilaSocios> filas;
    if (rs.eof()) {
        return filas;
    }
    const QHash<QString, Cuentas> cuentas = cuentasPorClub(pal);
    for (; !rs.eof(); rs.moveNext()) {
        FilaSocios f;
        f.clave = vb::Trim(rs.text(u"ccodigo"_s));
        const Cuentas c = cuentas.value(clasifgeneral::claveCodigo(f.clave));
        f.socios = c.socios;
        const QString registro = vb::Trim(rs.text(u"cregistro"_s));
        f.columnas = {f.clave,
                      rs.text(u"ccodfed"_s),
                      vb::UCase(rs.text(u"cnombre"_s)),
                      par(c.nac[0], c.reg[0]),
                      par(c.nac[1], c.reg[1]),
                      par(c.nac[2], c.reg[2]),
                      par(c.nac[0] + c.nac[1] + c.nac[2], c.reg[0] + c.reg[1] + c.reg[2]),
                      vb::Trim(rs.text(u"anillas"_s)),
                      registro.isEmpty() ? u" "_s : registro};
        filas.push_back(std::move(f));
    }
    return filas;
}

int totalNacional(const QString& celda) {
    const qsizetype guion = celda.indexOf(u" - "_s);
    return static_cast<int>(vb::Val(guion < 0 ? celda : celda.left(guion)));
}

void vaciarSocio(db::Database& informe) {
    informe.execute(u"delete from socio"_s);
}

QString registroClub(db::Database& pal, const QString& club) {
    db::Recordset rs =
        pal.openRecordset(u"select cregistro from club where ccodigo = ?"_s, {vb::Trim(club)});
    return rs.eof() ? QString() : rs.text(u"cregistro"_s);
}

void escribirListadoSocios(db::Database& informe, const CabeceraListadoSocios& c,
                           const std::vector<FilaSocios>& filas) {
    db::Transaction t(informe);
    informe.execute(u"delete from socio"_s);
    for (const FilaSocios& f : filas) {
        const auto cel = [&f](int i) { return f.columnas.value(i); };
        informe.execute(
            u"insert into socio (fede, licen, licreg, licnac, socio, categoria, abcisa, "
            u"ordenada, huso, club, znac, zreg, zsoc, zS4, zS5, sexo, registro, nclub) "
            u"values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {c.fede, f.clave, cel(cLicReg), cel(cLicNac), cel(cNombre), cel(cCategoria),
             cel(cAbscisa), cel(cOrdenada), cel(cHuso), c.club, cel(cS1), cel(cS2), cel(cS3),
             cel(cS4), cel(cS5), cel(cSexo), cel(cRegistro), c.nclub});
    }
    t.commit();
}

void escribirClubesFederacion(db::Database& informe, const QString& fede, const QString& federacion,
                              const std::vector<FilaSocios>& filas) {
    db::Transaction t(informe);
    informe.execute(u"delete from socio"_s);
    for (const FilaSocios& f : filas) {
        const auto cel = [&f](int i) { return f.columnas.value(i); };
        informe.execute(u"insert into socio (fede, licen, licreg, licnac, club, socio, categoria, "
                        u"dni, abcisa, ordenada, registro) "
                        u"values (?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?)"_s,
                        {fede, f.clave, cel(cFederacion), cel(cAdultas), federacion,
                         cel(cNombreClub), cel(cJuvenil), cel(cInfantil), cel(cTotal),
                         cel(cRegistroClub)});
    }
    t.commit();
}

} // namespace listados
