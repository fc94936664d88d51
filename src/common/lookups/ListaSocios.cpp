#include "common/lookups/ListaSocios.h"

#include "core/ProgramState.h"
#include "platform/db/Database.h"
#include "platform/vb/Vb.h"

using namespace Qt::StringLiterals;

namespace lookups {

QStringList opcionesClub(ProgramState& s) {
    QStringList r{u"Todos"_s};
    if (!s.rsClub.isOpen() || s.rsClub.recordCount() == 0) {
        return r;
    }
    for (s.rsClub.moveFirst(); !s.rsClub.eof(); s.rsClub.moveNext()) {
        r << s.rsClub.text(u"ccodigo"_s).trimmed() + u"  "_s +
                 s.rsClub.text(u"cnombre"_s).trimmed();
    }
    return r;
}

namespace {

QString nombreClub(ProgramState& s, const QString& sclub) {
    if (!s.rsClub.isOpen() || s.rsClub.recordCount() == 0) {
        return {};
    }
    if (!s.rsClub.findFirst(u"trim(ccodigo) = ?"_s, {sclub.trimmed()})) {
        return {};
    }
    return s.rsClub.text(u"cnombre"_s).mid(17);
}

} // namespace

QList<FilaSocio> filasSocios(ProgramState& s, OrdenSocios orden, const QString& club) {
    const bool porLicencia = orden == OrdenSocios::Licencia;
    const QString orderBy = porLicencia ? u" order by val(slicencia)"_s : u" order by snombre"_s;
    const bool filtrar =
        club != u"Todos"_s && !club.isEmpty() && s.rsClub.isOpen() && s.rsClub.recordCount() >= 2;
    if (filtrar) {
        reescribirCategorias(s.dbPal, u"trim(sclub) = ?"_s, {club.left(4).trimmed()});
        s.rsSocios = s.dbPal.openRecordset(
            u"select * from socios where trim(sclub) = ?"_s + orderBy, {club.left(4).trimmed()});
    } else {
        reescribirCategorias(s.dbPal);
        s.rsSocios = s.dbPal.openRecordset(u"select * from socios"_s + orderBy);
    }
    QList<FilaSocio> filas;
    for (; !s.rsSocios.eof(); s.rsSocios.moveNext()) {
        const QString lic = s.rsSocios.text(u"slicencia"_s);
        FilaSocio f;
        f.clave = porLicencia ? lic.trimmed() : lic;
        f.columnas = {vb::UCase(s.rsSocios.text(u"snombre"_s)),
                      nombreClub(s, s.rsSocios.text(u"sclub"_s)), s.rsSocios.text(u"sdni"_s),
                      s.rsSocios.text(u"stelefono"_s), s.rsSocios.text(u"scategoria"_s)};
        filas << f;
    }
    return filas;
}

void reescribirCategorias(db::Database& pal, const QString& filtro, const db::Params& valores) {
    // StrComp(..., 0) compares exactly: letter case and blanks count.
    const QString exacta = u"(strcomp(scategoria, 'A', 0) = 0 or strcomp(scategoria, 'I', 0) = 0 "
                           u"or strcomp(scategoria, 'J', 0) = 0)"_s;
    pal.execute(u"update socios set scategoria = iif(strcomp(scategoria, 'A', 0) = 0, 'Adulto', "
                u"iif(strcomp(scategoria, 'I', 0) = 0, 'Infantil', 'Juvenil')) where "_s +
                    exacta + (filtro.isEmpty() ? QString() : u" and ("_s + filtro + u')'),
                valores);
}

QString buscarNombreSocio(ProgramState& s, const QString& texto) {
    s.rsSocios = s.dbPal.openRecordset(u"select * from socios order by snombre"_s);
    if (s.rsSocios.eof() ||
        !s.rsSocios.findFirst(u"instr(1, snombre, ?) = 1"_s, {texto.trimmed()})) {
        return {};
    }
    return s.rsSocios.text(u"snombre"_s);
}

} // namespace lookups
